#include <gtest/gtest.h>

#include <string>

#include "core/options/OptCal1.h"
#include "core/project/InputDefaults.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

class ZatsuNameTest : public ::testing::Test {
  protected:
    void SetUp() override { Defaults().ZatsuNames = {"雑１", "雑２", "雑３"}; }
    test::TempDir work, program;
    test::ScriptedMessages messages;
};

// 33 bytes: a length byte and 10 bytes per name; 雑１ is four Shift-JIS bytes.
TEST_F(ZatsuNameTest, TheNamesAreWrittenAndReadBack) {
    ASSERT_TRUE(RenameZatsuGroup(2, "パラペット笠木"));  // 14 bytes: cut after 5 characters
    ASSERT_TRUE(SaveZatsuNames(work.Path(), program.Path(), false));
    const std::string b = work.Read("ZatsuName.tes");
    ASSERT_EQ(b.size(), 33u);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[11], 10);
    EXPECT_EQ(b[22], 4);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(program / "ZatsuName.tes"));

    Defaults().ZatsuNames = {"x", "y", "z"};
    ASSERT_TRUE(ReadZatsuNames(work.Path()));
    EXPECT_EQ(Defaults().ZatsuNames[0], "雑１");
    EXPECT_EQ(Defaults().ZatsuNames[1], "パラペット");
    EXPECT_EQ(Defaults().ZatsuNames[2], "雑３");
}

TEST_F(ZatsuNameTest, AnEmptyNameKeepsTheOldOne) {
    EXPECT_FALSE(RenameZatsuGroup(3, ""));
    EXPECT_EQ(Defaults().ZatsuNames[2], "雑３");
    EXPECT_FALSE(RenameZatsuGroup(4, "x"));
}

TEST_F(ZatsuNameTest, EditedNamesAreSharedOnlyWithConsent) {
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        messages.Answer({answer});
        ASSERT_TRUE(SaveZatsuNames(work.Path(), program.Path(), true));
        EXPECT_EQ(messages.LastText(), kZatsuShareQuestion);
        EXPECT_EQ(std::filesystem::exists(program / "ZatsuName.tes"), answer == MsgResult::Yes);
    }
    EXPECT_EQ(program.Read("ZatsuName.tes"), work.Read("ZatsuName.tes"));
}

// The program folder may not be writable: its failure is named and the work folder's copy is
// written all the same.
TEST_F(ZatsuNameTest, AFolderThatCannotBeWrittenIsNamed) {
    const auto missing = program / "gone";
    messages.Answer({MsgResult::Yes});
    EXPECT_FALSE(SaveZatsuNames(work.Path(), missing, true));
    EXPECT_EQ(work.Read("ZatsuName.tes").size(), 33u);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[1].text.find((missing / "ZatsuName.tes").string()), std::string::npos);
    EXPECT_EQ(messages.shown[1].text.rfind("ファイルの書き込みに失敗しました。", 0), 0u);
}

// The member-list window stores its list kind; 7 (base columns) and 8 (void slabs) are not
// member types 7 and 8. The types without a list are stored past the list kinds, as 9..12.
TEST(OptMemberTypeTest, ListKindsAndMemberTypesMapEachWay) {
    const int32_t types[] = {1, 3, 4, 5, 6, 7, 2, 6, 8, 9, 10, 11};
    for (int32_t kind = 1; kind <= 12; ++kind) EXPECT_EQ(MemberTypeOfListKind(kind), types[kind - 1]) << kind;
    EXPECT_EQ(MemberTypeOfListKind(0), 1);
    EXPECT_EQ(MemberTypeOfListKind(13), 1);

    for (int32_t kind = 1; kind <= 7; ++kind)
        EXPECT_EQ(ListKindOfMemberType(MemberTypeOfListKind(kind), 0), kind) << kind;
    EXPECT_EQ(ListKindOfMemberType(6, 8), 5);  // slabs come back as slab lists
    for (int32_t type = 8; type <= 11; ++type) EXPECT_EQ(ListKindOfMemberType(type, 8), type + 1) << type;
    EXPECT_EQ(ListKindOfMemberType(0, 8), 8);
}

}  // namespace
}  // namespace tesk
