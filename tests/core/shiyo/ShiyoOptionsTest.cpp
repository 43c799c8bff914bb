#include <gtest/gtest.h>

#include "core/shiyo/ShiyoOptions.h"
#include "core/shiyo/ShiyoPageView.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class ShiyoOptionsTest : public ::testing::Test {
  protected:
    uint8_t Flag(ShiyoPage page, int grade, std::size_t offset, int namePage = 3) const {
        return data.Rules.At(page, grade, 1, namePage).Flag(offset);
    }
    ShiyoData data;
    test::ScriptedMessages msgs;
};

TEST_F(ShiyoOptionsTest, EachPageShowsItsOwnOptions) {
    const ShiyoOptionBand column = OptionBandOf(ShiyoPage::Column, "");
    EXPECT_EQ(column.Captions[1], "柱高を上下の梁間とする（間柱）");
    EXPECT_TRUE(column.TopStopChoice);
    EXPECT_EQ(column.Height, 110);
    const ShiyoOptionBand slab = OptionBandOf(ShiyoPage::Doma, "0.1");
    EXPECT_FALSE(slab.Shown[0]);
    EXPECT_TRUE(slab.Shown[3]);
    EXPECT_EQ(slab.Captions[3], "端部から0.1mの位置まで割り付ける →値変更=");
    const ShiyoOptionBand beam = OptionBandOf(ShiyoPage::GroundBeam, "");
    EXPECT_EQ(beam.Captions[0], "鉄筋は全定着とする");
    EXPECT_FALSE(beam.Shown[2]);
    EXPECT_TRUE(beam.BeamPanel);
    const ShiyoOptionBand footing = OptionBandOf(ShiyoPage::Footing, "");
    EXPECT_EQ(footing.Shown, (std::array<bool, 4>{}));
    EXPECT_EQ(footing.Height, 60);
    EXPECT_TRUE(OptionBandOf(ShiyoPage::BaseColumn, "").BaseColumnControls);
    EXPECT_TRUE(OptionBandOf(ShiyoPage::Wall, "").WallPanel);
}

TEST_F(ShiyoOptionsTest, ATickWritesEveryGradeColumnOfThatNamePageOnly) {
    ShiyoCellTarget target{1, ShiyoPage::GroundBeam, 3};
    ASSERT_TRUE(ClickOption(data, target, ShiyoOption::Option1, true));
    for (int g = 0; g < kShiyoGradeColumns; ++g) EXPECT_EQ(Flag(ShiyoPage::GroundBeam, g, 768), 1) << g;
    EXPECT_EQ(Flag(ShiyoPage::GroundBeam, 0, 768, 2), 0);
    EXPECT_TRUE(OptionTicked(data, target, ShiyoOption::Option1));
    EXPECT_FALSE(ClickOption(data, target, ShiyoOption::Option3, true));  // not on this page
    EXPECT_FALSE(ClickOption(data, target, ShiyoOption::StopAtFooting, true));
}

TEST_F(ShiyoOptionsTest, OptionTwoResetsTheTopBarView) {
    ShiyoCellTarget target{1, ShiyoPage::Beam, 3, true};
    ASSERT_TRUE(ClickOption(data, target, ShiyoOption::Option2, true));
    EXPECT_FALSE(target.topBarView);
    EXPECT_EQ(Flag(ShiyoPage::Beam, 9, 760), 1);
}

TEST_F(ShiyoOptionsTest, TheTopStopChoiceFollowsItsOption) {
    ShiyoCellTarget target{1, ShiyoPage::Column, 3};
    EXPECT_FALSE(TopStopChoiceEnabled(data, target));
    ClickOption(data, target, ShiyoOption::Option3, true);
    EXPECT_TRUE(TopStopChoiceEnabled(data, target));
    ASSERT_TRUE(ClickChoice(data, target, ShiyoChoice::TopStop, 0));
    EXPECT_EQ(Flag(ShiyoPage::Column, 5, ColumnFields::TopStopLowest), 1);
    EXPECT_EQ(ChoiceIndex(data, target, ShiyoChoice::TopStop), 0);
    ClickChoice(data, target, ShiyoChoice::TopStop, 1);
    EXPECT_EQ(Flag(ShiyoPage::Column, 5, ColumnFields::TopStopLowest), 0);
    EXPECT_FALSE(ClickChoice(data, target, ShiyoChoice::BaseColumnJoint, 2));
}

TEST_F(ShiyoOptionsTest, WallOpeningSettingsGoToTheNoGradeColumnOnly) {
    const ShiyoCellTarget target{1, ShiyoPage::Wall, 3};
    data.Rules.At(ShiyoPage::Wall, 4, 1, 3).SetInt(WallFields::UMode, 7);
    ASSERT_TRUE(ClickChoice(data, target, ShiyoChoice::WallUBars, 2));
    EXPECT_EQ(data.Rules.At(ShiyoPage::Wall, 0, 1, 3).Int(WallFields::UMode), 2);
    EXPECT_EQ(data.Rules.At(ShiyoPage::Wall, 4, 1, 3).Int(WallFields::UMode), 7);
    EXPECT_EQ(WallOpeningsTicked(data, target), (std::array<bool, 5>{}));  // empty reads as 00000
    StoreWallOpenings(data, target, {true, false, true, false, false});
    EXPECT_EQ(data.Rules.At(ShiyoPage::Wall, 0, 1, 3).Text(WallFields::UOpenings), "10100");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Wall, 1, 1, 3).Text(WallFields::UOpenings), "");
    EXPECT_EQ(WallOpeningsTicked(data, target), (std::array<bool, 5>{true, false, true, false, false}));
}

TEST_F(ShiyoOptionsTest, TopBarsSameAsMainCopiesTheAnchoragesAndUntickingKeepsThem) {
    ShiyoCellTarget target{1, ShiyoPage::Beam, 3};
    const std::size_t a = kBeamFields.anchor;
    for (int g : {0, 7}) {
        data.Rules.At(ShiyoPage::Beam, g, 1, 3).SetText(a + 11 * 5, "L2");
        data.Rules.At(ShiyoPage::Beam, g, 1, 3).SetText(a + BeamFields::TopBarOffset + 11 * 5, "old");
    }
    ClickOption(data, target, ShiyoOption::TopSameAsMain, true);
    for (int g : {0, 7}) {
        EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, g, 1, 3).Text(a + BeamFields::TopBarOffset + 11 * 5), "L2");
        EXPECT_EQ(Flag(ShiyoPage::Beam, g, kBeamFields.topSameAsMain), 1);
    }
    ClickOption(data, target, ShiyoOption::TopSameAsMain, false);
    EXPECT_EQ(Flag(ShiyoPage::Beam, 7, kBeamFields.topSameAsMain), 0);
    EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, 7, 1, 3).Text(a + BeamFields::TopBarOffset + 11 * 5), "L2");
}

TEST_F(ShiyoOptionsTest, TheEdgeDistanceIsStoredUncheckedAndShownWithItsStandard) {
    const ShiyoCellTarget target{1, ShiyoPage::Slab, 3};
    EXPECT_EQ(EdgeDistanceText(data, target), "0.075");
    StoreEdgeDistance(data, target, "0.1abcdefghij");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Slab, 6, 1, 3).Text(SlabFields::LayoutDistance), "0.1abcdefg");
    EXPECT_EQ(EdgeDistanceText(data, target), "0.1abcdefg");
    EXPECT_EQ(EdgeDistanceCaption("0.1", true), "端部から0.1mから割り付ける");
}

TEST_F(ShiyoOptionsTest, TheLargeColumnConditionTakesTwelveBytes) {
    const ShiyoCellTarget ground{2, ShiyoPage::GroundBeam, 0};
    const ShiyoCellTarget beam{2, ShiyoPage::Beam, 0};
    EXPECT_TRUE(EnterBigColumnCondition(data, ground, "123456789012"));
    EXPECT_EQ(data.BigColumn.GroundBeam[2], "123456789012");
    EXPECT_FALSE(EnterBigColumnCondition(data, ground, "1234567890123"));
    EXPECT_EQ(msgs.LastText(), "１２バイト以内で入力してください");
    EXPECT_EQ(BigColumnConditionText(data, ground), "123456789012");
    EXPECT_FALSE(EnterBigColumnCondition(data, beam, ""));
    EXPECT_TRUE(EnterBigColumnCondition(data, beam, "L1*2"));
    EXPECT_EQ(data.BigColumn.Beam[2], "L1*2");
    EXPECT_FALSE(EnterBigColumnCondition(data, {2, ShiyoPage::Wall, 0}, "x"));
}

TEST_F(ShiyoOptionsTest, TheSpecialSettingsAreStoredTogether) {
    ShiyoEGRecord record;
    record.Rows[0].Unused = {"keep", "this"};
    SpecialSpecPanel panel;
    panel.Upper = {"L/4", "C+0.123456789"};
    panel.Lower = {"", "L/5"};
    panel.Markers[0][0] = true;
    panel.Markers[1][9] = true;
    StoreSpecialSpec(record, panel);
    EXPECT_EQ(record.Rows[0].Upper, "L/4");
    EXPECT_EQ(record.Rows[1].Upper, "C+0.123456");
    EXPECT_EQ(record.Rows[0].Markers[0], 1);
    EXPECT_EQ(record.Rows[1].Markers[9], 1);
    EXPECT_EQ(record.Rows[0].Unused[0], "keep");
    const SpecialSpecPanel shown = ShowSpecialSpec(record);
    EXPECT_EQ(shown.Upper[1], "C+0.123456");
    EXPECT_TRUE(shown.Markers[1][9]);
    EXPECT_FALSE(shown.Markers[1][8]);
}

}  // namespace
}  // namespace tesk
