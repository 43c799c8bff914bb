#include <gtest/gtest.h>

#include "core/shiyo/ShiyoCopy.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr ShiyoPage kPage = ShiyoPage::Beam;

class ShiyoCopyTest : public ::testing::Test {
  protected:
    ShiyoCopyTest() {
        data.Names = ShiyoNames::Defaults();
        for (int grade = 1; grade <= 3; ++grade) {
            ShiyoRule& r = data.Rules.At(kPage, grade, 0, 1);
            r.SetText(shiyo_field::GradeName, "SD" + std::to_string(grade));
            r.SetText(shiyo_field::Lap, "L" + std::to_string(grade));
        }
        data.Rules.At(kPage, 0, 0, 1).SetText(shiyo_field::Lap, "L0");
        data.Rules.PageName(kPage, 0, 1) = "G1";
    }
    std::string Lap(int grade, int spec = 0, int namePage = 1) const {
        return data.Rules.At(kPage, grade, spec, namePage).Text(shiyo_field::Lap);
    }
    std::string Grade(int grade, int spec = 0, int namePage = 1) const {
        return data.Rules.At(kPage, grade, spec, namePage).GradeName();
    }
    ShiyoData data;
    test::ScriptedMessages msgs;
};

TEST_F(ShiyoCopyTest, ColumnCopyPastesOverTargetsThatKeepTheirGradeNames) {
    GradeColumnCopy copy;
    CopyGradeColumn(copy, data, kPage, 0, 1, 4);  // grade column 2
    EXPECT_EQ(copy.Source, 2);
    ASSERT_TRUE(PasteGradeColumn(copy, data, kPage, 0, 1, 5));  // grade column 3
    data.Rules.At(kPage, 4, 0, 1).SetText(shiyo_field::GradeName, "SD4");
    ASSERT_TRUE(PasteGradeColumn(copy, data, kPage, 0, 1, 6));
    EXPECT_EQ(copy.Label, "SD2からSD3へコピーSD4へコピー");
    EXPECT_EQ(Lap(3), "L2");
    EXPECT_EQ(Grade(3), "SD3");
    EXPECT_EQ(Lap(4), "L2");
    EXPECT_EQ(Grade(4), "SD4");
    EXPECT_EQ(Lap(2), "L2");
}

TEST_F(ShiyoCopyTest, PasteWithoutACopyTakesTheNoGradeColumnAndTitleColumnsDoNothing) {
    GradeColumnCopy copy;
    ASSERT_TRUE(PasteGradeColumn(copy, data, kPage, 0, 1, 3));
    EXPECT_EQ(Lap(1), "L0");
    EXPECT_EQ(Grade(1), "SD1");
    EXPECT_EQ(copy.Label, "SD1へコピー");

    const ShiyoData before = data;
    for (int column : {0, 1, 12}) {
        CopyGradeColumn(copy, data, kPage, 0, 1, column);
        EXPECT_FALSE(PasteGradeColumn(copy, data, kPage, 0, 1, column)) << column;
        EXPECT_FALSE(DeleteGradeColumn(copy, data, kPage, 0, 1, column)) << column;
    }
    EXPECT_EQ(data, before);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(ShiyoCopyTest, DeletingAGradeColumnMovesTheLaterOnesLeft) {
    GradeColumnCopy copy{0, "x"};
    msgs.Answer({MsgResult::Yes});
    ASSERT_TRUE(DeleteGradeColumn(copy, data, kPage, 0, 1, 3));  // grade column 1
    EXPECT_EQ(msgs.LastText(), "SD1を削除してもいいですか？");
    EXPECT_EQ(msgs.shown.back().buttons, MsgButtons::YesCancel);
    EXPECT_EQ(copy.Label, "");
    EXPECT_EQ(Grade(1), "SD2");
    EXPECT_EQ(Lap(1), "L2");
    EXPECT_EQ(Grade(2), "SD3");
    for (int grade = 3; grade < kShiyoGradeColumns; ++grade) EXPECT_EQ(Lap(grade), "") << grade;
    EXPECT_EQ(Lap(0), "L0");
    EXPECT_EQ(Lap(1, 0, 0), "");  // another name page is untouched
}

TEST_F(ShiyoCopyTest, DeletingIsRefusedForTheNoGradeColumnAndOnCancel) {
    GradeColumnCopy copy;
    const ShiyoData before = data;
    EXPECT_FALSE(DeleteGradeColumn(copy, data, kPage, 0, 1, 2));
    EXPECT_TRUE(msgs.shown.empty());
    msgs.Answer({MsgResult::Cancel});
    EXPECT_FALSE(DeleteGradeColumn(copy, data, kPage, 0, 1, 4));
    EXPECT_EQ(data, before);
}

TEST_F(ShiyoCopyTest, SpecCopyTakesRulesNamesAndEgAndTheTableOnlyAfterTheSecondYes) {
    data.Symbols[0].Symbols[0] = "A";
    data.Symbols[2].Symbols[0] = "Z";
    data.EG[0].Rows[0].Upper = "35d";
    data.BigColumn.Beam[0] = "big";
    data.Names.Names[0] = "標準";
    data.Names.Names[2] = "特記";
    struct Case {
        MsgResult first, second;
        bool copied;
        const char* symbol;
    } cases[] = {{MsgResult::Yes, MsgResult::Yes, true, "A"},
                 {MsgResult::Yes, MsgResult::No, true, "Z"},
                 {MsgResult::No, MsgResult::Yes, false, "Z"}};
    for (const Case& c : cases) {
        ShiyoData d = data;
        msgs.shown.clear();
        msgs.Answer({c.first, c.second});
        EXPECT_EQ(CopyShiyoSpec(d, 2, 0), c.copied);
        EXPECT_EQ(msgs.shown.front().text, "特記　に標準　のデータをコピーしてもよろしいですか？");
        EXPECT_EQ(d.Symbols[2].Symbols[0], c.symbol);
        const std::string lap = c.copied ? "L3" : "";
        EXPECT_EQ(d.Rules.At(kPage, 3, 2, 1).Text(shiyo_field::Lap), lap);
        EXPECT_EQ(d.Rules.PageName(kPage, 2, 1), c.copied ? "G1" : "");
        EXPECT_EQ(d.EG[2].Rows[0].Upper, c.copied ? "35d" : "");
        EXPECT_EQ(d.Names.Names[2], "特記");
        EXPECT_EQ(d.BigColumn.Beam[2], "");
        EXPECT_EQ(msgs.shown.size(), c.copied ? 2u : 1u);
    }
}

TEST_F(ShiyoCopyTest, NamePageCopyTakesEveryGradeColumnButNotTheName) {
    msgs.Answer({MsgResult::Yes});
    ASSERT_TRUE(CopyShiyoNamePage(data, kPage, 0, 4, 1, "G4"));
    EXPECT_EQ(msgs.LastText(), "G4にG1　のデータをコピーしてもよろしいですか？");
    for (int grade = 0; grade <= 3; ++grade) EXPECT_EQ(Lap(grade, 0, 4), Lap(grade)) << grade;
    EXPECT_EQ(data.Rules.PageName(kPage, 0, 4), "");
    msgs.Answer({MsgResult::No});
    data.Rules.At(kPage, 0, 0, 1).SetText(shiyo_field::Lap, "new");
    EXPECT_FALSE(CopyShiyoNamePage(data, kPage, 0, 4, 1, "G4"));
    EXPECT_EQ(Lap(0, 0, 4), "L0");
}

}  // namespace
}  // namespace tesk
