#include <gtest/gtest.h>

#include "core/shiyo/ShiyoJoint.h"
#include "core/shiyo/ShiyoWindow.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

class ShiyoWindowTest : public ::testing::Test {
  protected:
    ShiyoWindowTest() {
        std::filesystem::create_directories(dir.Path() / "work");
        std::filesystem::create_directories(dir.Path() / "prog");
        w.Folders = {dir.Path() / "work", dir.Path() / "prog", "本社ビル"};
    }
    test::TempDir dir;
    test::ScriptedMessages msgs;
    std::array<std::string, 101> grades{};
    ShiyoWindow w;
};

TEST_F(ShiyoWindowTest, OpensOnTheFirstShiyoFootingPageAndNamePageZero) {
    w.CurrentSpec = 3;
    w.CurrentNamePage = 4;
    OpenShiyoWindow(w, grades);
    EXPECT_EQ(w.CurrentSpec, 0);
    EXPECT_EQ(w.CurrentPage, ShiyoPage::Footing);
    EXPECT_EQ(w.CurrentNamePage, 0);
    EXPECT_EQ(w.SpecSource, static_cast<int>(ShiyoSource::Shared));
    EXPECT_EQ(ShiyoSourceCaption(w.SpecSource), "仕様設定( 共有仕様）");
    EXPECT_EQ(w.Coefficients.At(0, 0), "規格↓記号→");
}

TEST_F(ShiyoWindowTest, APageChangeResetsNamePageViewAndCopyLabel) {
    OpenShiyoWindow(w, grades);
    SelectShiyoPage(w, ShiyoPage::Beam);
    SelectShiyoNamePage(w, 4);
    ToggleTopBarView(w);
    w.ColumnCopy.Label = "SD345から";
    EXPECT_TRUE(w.TopBarView);
    EXPECT_EQ(w.Target().namePage, 4);
    SelectShiyoPage(w, ShiyoPage::Slab);
    EXPECT_EQ(w.CurrentNamePage, 0);
    EXPECT_FALSE(w.TopBarView);
    EXPECT_EQ(w.ColumnCopy.Label, "");
    ToggleTopBarView(w);  // no top bars on the slab page
    EXPECT_FALSE(w.TopBarView);
    // Showing the slab page gives it its layout distance.
    EXPECT_EQ(w.Data.Rules.At(ShiyoPage::Slab, 9, 0, 0).Text(SlabFields::LayoutDistance), "0.075");
}

TEST_F(ShiyoWindowTest, TheCoefficientGridFollowsTheShiyo) {
    OpenShiyoWindow(w, grades);
    w.Data.Symbols[2].Symbols[0] = "L1";
    SelectShiyoSpec(w, 2);
    EXPECT_EQ(w.Coefficients.At(1, 0), "L1");
    SelectShiyoSpec(w, 9);
    EXPECT_EQ(w.CurrentSpec, 4);
}

TEST_F(ShiyoWindowTest, DecliningBothSavesDropsTheEditsOfTheFootingJoints) {
    OpenShiyoWindow(w, grades);
    msgs.Answer({MsgResult::Yes, MsgResult::No});
    CloseShiyoWindow(w);  // the project's copy as it opened

    ShiyoWindow edited;
    edited.Folders = w.Folders;
    msgs.Answer({MsgResult::Yes});
    OpenShiyoWindow(edited, grades);
    SetStandardJointRule(edited.Joints[0]);
    edited.Data.Names.Names[0] = "変更";
    msgs.Answer({MsgResult::No, MsgResult::No});
    CloseShiyoWindow(edited);

    ShiyoWindow again;
    again.Folders = w.Folders;
    msgs.Answer({MsgResult::Yes});
    OpenShiyoWindow(again, grades);
    EXPECT_EQ(again.Joints[0], FootingJointRule{});
    EXPECT_EQ(again.Data.Names.Names[0], "仕様1");
}

TEST_F(ShiyoWindowTest, ClosingStoresTheCoefficientGridFirst) {
    OpenShiyoWindow(w, grades);
    w.Coefficients.At(1, 0) = "L9";
    msgs.Answer({MsgResult::Yes, MsgResult::No});
    CloseShiyoWindow(w);
    ShiyoWindow again;
    again.Folders = w.Folders;
    msgs.Answer({MsgResult::Yes});
    OpenShiyoWindow(again, grades);
    EXPECT_EQ(again.Data.Symbols[0].Symbols[0], "L9");
}

TEST_F(ShiyoWindowTest, RenamingShowsPlaceholdersAndKeepsTheFirstFive) {
    w.Data.Names = ShiyoNames::Defaults();
    w.Data.Names.Names[2] = "";
    std::array<std::string, kShiyoNameSlots> rows = BeginShiyoRename(w);
    EXPECT_EQ(rows[0], "仕様1");
    EXPECT_EQ(rows[2], "仕様 3");
    EXPECT_EQ(rows[7], "仕様 8");
    rows[1] = "";
    rows[4] = "とても長い仕様の名前です";
    EndShiyoRename(w, rows);
    EXPECT_EQ(w.Data.Names.Names[1], "");
    EXPECT_EQ(w.Data.Names.Names[2], "仕様 3");
    EXPECT_EQ(w.Data.Names.Names[4], "とても長い仕様の名前");
}

TEST_F(ShiyoWindowTest, HelpLinesStartWithTheCommonOnes) {
    const std::vector<std::string> footing = ShiyoPageHelp(ShiyoPage::Footing);
    ASSERT_GE(footing.size(), 10u);
    EXPECT_EQ(footing[0], "35d の時 35 と入力して[Enter]すると自動的に d が表示されます。");
    EXPECT_EQ(footing[7], "");
    EXPECT_EQ(footing[8], "《基礎》");
    EXPECT_EQ(footing[9], "");
    const std::vector<std::string> base = ShiyoPageHelp(ShiyoPage::BaseColumn);
    EXPECT_EQ(base[8], "《基礎柱》");
    EXPECT_EQ(base[12], "「主筋を基礎天端で止める」");
    EXPECT_EQ(base.back(), "継手は計上されない");
    const std::vector<std::string> beam = ShiyoPageHelp(ShiyoPage::Beam);
    EXPECT_EQ(beam[10], "【定着】");
    EXPECT_EQ(beam[12], "C (定着する柱の巾）");
}

}  // namespace
}  // namespace tesk
