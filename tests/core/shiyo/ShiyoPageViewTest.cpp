#include <gtest/gtest.h>

#include <map>

#include "core/shiyo/ShiyoCopy.h"
#include "core/shiyo/ShiyoPageView.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class ShiyoPageViewTest : public ::testing::Test {
  protected:
    ShiyoPageViewTest() {
        dia[1] = "D10";
        dia[4] = "D19";
    }
    std::string Cell(ShiyoPage page, int column, int row, bool topBar = false, int namePage = 0) const {
        return ShiyoGridCellText(data, {0, page, namePage, topBar}, column, row, dia);
    }
    ShiyoData data;
    std::array<std::string, 101> dia{};
    test::ScriptedMessages msgs;
};

TEST_F(ShiyoPageViewTest, RowsCarryTheirGroupLabelsAndCaptions) {
    const struct {
        ShiyoPage page;
        int row;
        bool topBar;
        const char* group;
        const char* caption;
    } cases[] = {
        {ShiyoPage::Wall, 0, false, "", "　規格　→"},
        {ShiyoPage::Slab, 1, false, "基本", "圧接(D)以上"},
        {ShiyoPage::Footing, 9, false, "余長(d,m)", "横ベース"},
        {ShiyoPage::Footing, 16, false, "有=1;無=0", "縦ベース"},
        {ShiyoPage::Footing, 8, false, "", "底かぶり長(m)"},
        {ShiyoPage::Column, 11, false, "間柱定着", "主筋上定着"},
        {ShiyoPage::GroundBeam, 5, false, "", "捨ｺﾝﾌｶｼ(m)"},
        {ShiyoPage::Beam, 5, false, "", "かぶり長(m)"},
        {ShiyoPage::Beam, 6, false, "", ""},  // the beam has no ground-work rows
        {ShiyoPage::Beam, 8, false, "定着. 主筋", "上筋柱へ/外端"},
        {ShiyoPage::Beam, 8, true, "定着.トップ筋", "T.上筋柱へ/外端"},
        {ShiyoPage::GroundBeam, 19, false, "", "上筋Ｇ梁へ/内端"},
        {ShiyoPage::GroundBeam, 29, true, "", "T.下筋片持先端壁へ"},
        {ShiyoPage::Beam, 33, false, "ﾄｯﾌﾟ筋範囲上筋", "外端"},
        {ShiyoPage::Beam, 39, false, "フック有無", "主筋上筋"},
        {ShiyoPage::Beam, 40, false, "有=1;無=0", "主筋下筋"},
        {ShiyoPage::Beam, 48, false, "", "補助str"},
        {ShiyoPage::Doma, 14, false, "余長(d,m)", "トップ筋"},
        {ShiyoPage::Wall, 30, false, "", "　　    　     　ピッチ@"},
        {ShiyoPage::Wall, 32, false, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShiyoRowGroup(c.page, c.row, c.topBar), c.group)
            << static_cast<int>(c.page) << "/" << c.row;
        EXPECT_EQ(ShiyoRowCaption(c.page, c.row, c.topBar), c.caption)
            << static_cast<int>(c.page) << "/" << c.row;
    }
}

TEST_F(ShiyoPageViewTest, GradeCellsShowTheirFieldsAndColumnZeroRowsShowStars) {
    ShiyoRule& c0 = data.Rules.At(ShiyoPage::Footing, 0, 0, 0);
    ShiyoRule& c1 = data.Rules.At(ShiyoPage::Footing, 1, 0, 0);
    c0.SetReal(FootingFields::Cover, 0.06F);
    c1.SetReal(FootingFields::Cover, 0.05F);
    c1.SetText(shiyo_field::GradeName, "SD345");
    c1.SetInt(shiyo_field::WeldFromRow, 4);
    c1.SetText(shiyo_field::Lap, "L1");
    c1.SetFlag(FootingFields::HookFlags + 1, 1);
    const struct {
        int column, row;
        const char* text;
    } cases[] = {
        {2, 0, "規格なし"}, {3, 0, "SD345"}, {2, 1, "なし"}, {3, 1, "D19"}, {3, 2, "L1"},
        {2, 7, "0.06"},     {2, 8, "0.05"},  {3, 8, "***"},  {3, 4, "***"}, {2, 4, "0.00"},
        {3, 16, "1"},       {3, 15, "0"},    {4, 0, ""},     {3, 21, ""},   {0, 1, "基本"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(ShiyoPage::Footing, c.column, c.row), c.text) << c.column << "/" << c.row;

    EXPECT_EQ(Cell(ShiyoPage::Slab, 2, 3), "***");  // the slab cover is shown nowhere
    EXPECT_EQ(Cell(ShiyoPage::Wall, 2, 26), "");
    EXPECT_EQ(Cell(ShiyoPage::Wall, 3, 26), "***");
    EXPECT_EQ(Cell(ShiyoPage::Beam, 4, 5), "***");
    EXPECT_EQ(Cell(ShiyoPage::GroundBeam, 4, 8), "");
}

TEST_F(ShiyoPageViewTest, BeamAnchorRowsFollowTheTopBarView) {
    ShiyoRule& r = data.Rules.At(ShiyoPage::Beam, 1, 0, 0);
    r.SetText(kBeamFields.anchor + 11 * 14, "main");
    r.SetText(kBeamFields.anchor + BeamFields::TopBarOffset + 11 * 14, "top");
    EXPECT_EQ(Cell(ShiyoPage::Beam, 3, 19), "main");
    EXPECT_EQ(Cell(ShiyoPage::Beam, 3, 19, true), "top");
}

TEST_F(ShiyoPageViewTest, StudRowsShowWhileTheOptionIsOnAsTheNoGradeColumnHoldsIt) {
    const ShiyoCellTarget target{0, ShiyoPage::Column, 0};
    for (int g = 0; g < 3; ++g) {
        data.Rules.At(ShiyoPage::Column, g, 0, 0).SetText(ColumnFields::StudUpper, "L2");
        if (g > 0)
            data.Rules.At(ShiyoPage::Column, g, 0, 0)
                .SetText(shiyo_field::GradeName, "SD" + std::to_string(g));
    }
    EXPECT_EQ(Cell(ShiyoPage::Column, 3, 11), "");  // off: empty, and the text is kept
    SetPageFlag(data, target, ColumnFields::StudHeight, 1);
    EXPECT_EQ(Cell(ShiyoPage::Column, 3, 11), "L2");
    EXPECT_EQ(PageValueRecord(data, target).Flag(ColumnFields::StudHeight), 1);

    // Removing a grade column empties the last one; the page's options stay on.
    GradeColumnCopy copy;
    msgs.Answer({MsgResult::Yes});
    ASSERT_TRUE(DeleteGradeColumn(copy, data, ShiyoPage::Column, 0, 0, 3));
    EXPECT_EQ(data.Rules.At(ShiyoPage::Column, 9, 0, 0).Flag(ColumnFields::StudHeight), 0);
    EXPECT_EQ(Cell(ShiyoPage::Column, 3, 11), "L2");
    EXPECT_EQ(Cell(ShiyoPage::Column, 2, 11), "L2");
}

TEST_F(ShiyoPageViewTest, ASlabPageShownWithoutADistanceGetsTheStandardOne) {
    const ShiyoCellTarget target{2, ShiyoPage::Doma, 3};
    PrepareShiyoPage(data, target);
    for (int g = 0; g < kShiyoGradeColumns; ++g)
        EXPECT_EQ(data.Rules.At(ShiyoPage::Doma, g, 2, 3).Text(SlabFields::LayoutDistance), "0.075") << g;
    EXPECT_EQ(data.Rules.At(ShiyoPage::Doma, 0, 2, 4).Text(SlabFields::LayoutDistance), "");
    SetPageText(data, target, SlabFields::LayoutDistance, "0.1");
    PrepareShiyoPage(data, target);
    EXPECT_EQ(PageValueRecord(data, target).Text(SlabFields::LayoutDistance), "0.1");
    const ShiyoCellTarget wall{2, ShiyoPage::Wall, 3};
    const ShiyoData before = data;
    PrepareShiyoPage(data, wall);
    EXPECT_EQ(data, before);
}

TEST_F(ShiyoPageViewTest, DesignatedNamesAreCutAndMustDifferAsStored) {
    const ShiyoPage page = ShiyoPage::Beam;
    EXPECT_TRUE(SetDesignatedName(data, page, 1, 2, "  G1\t"));
    EXPECT_EQ(data.Rules.PageName(page, 1, 2), "G1");
    EXPECT_FALSE(SetDesignatedName(data, page, 1, 3, "G1"));
    EXPECT_EQ(msgs.LastText(), "G1は重複しています");
    EXPECT_EQ(data.Rules.PageName(page, 1, 3), "");
    EXPECT_TRUE(SetDesignatedName(data, page, 1, 2, "G1"));  // its own name
    EXPECT_TRUE(SetDesignatedName(data, page, 2, 3, "G1"));  // another shiyo
    EXPECT_TRUE(SetDesignatedName(data, page, 1, 4, "ABCDEFG"));
    EXPECT_EQ(data.Rules.PageName(page, 1, 4), "ABCDEF");
    EXPECT_FALSE(SetDesignatedName(data, page, 1, 5, "ABCDEFH"));  // one name once cut
    EXPECT_TRUE(SetDesignatedName(data, page, 1, 6, "梁梁梁梁"));
    EXPECT_EQ(data.Rules.PageName(page, 1, 6), "梁梁梁");
    EXPECT_TRUE(SetDesignatedName(data, page, 1, 7, ""));
    EXPECT_TRUE(SetDesignatedName(data, page, 1, 8, " "));  // two empty names are allowed
}

class ShiyoGridEnterTest : public ShiyoPageViewTest {
  protected:
    ShiyoGridEnter Enter(ShiyoPage page, int column, int row, const char* typed, bool windowKey = false) {
        const ShiyoCellTarget target{0, page, 0};
        const auto cell = [&](int c, int r) {
            const auto it = shown.find({c, r});
            return it != shown.end() ? it->second : ShiyoGridCellText(data, target, c, r, dia);
        };
        return EnterShiyoGridCell(data, target, column, row, typed, cell, dia, windowKey);
    }
    std::map<std::pair<int, int>, std::string> shown;  // cells the user has typed over, not stored
};

TEST_F(ShiyoGridEnterTest, CopyMarksTakeTheNeighbourWhereThereIsOne) {
    shown[{2, 2}] = "35d";
    shown[{3, 1}] = "D19";
    shown[{4, 2}] = "40d";
    shown[{3, 3}] = "12.3d";
    const struct {
        int column, row;
        const char* typed;
        const char* stored;
    } cases[] = {
        {3, 2, "x<", "35d"},
        {3, 2, "35d>", "40d"},
        {3, 2, "1/", "12.3d"},
        {3, 3, "-", "12.3d"},  // the cell above, as stored by now
    };
    for (const auto& c : cases) {
        const ShiyoGridEnter r = Enter(ShiyoPage::Footing, c.column, c.row, c.typed);
        ASSERT_TRUE(r.Text) << c.typed;
        EXPECT_EQ(*r.Text, c.stored) << c.typed;
        EXPECT_EQ(r.NextRow, c.row + 1) << c.typed;
    }
    EXPECT_EQ(data.Rules.At(ShiyoPage::Footing, 1, 0, 0).Text(shiyo_field::Lap), "12.3d");
    // In the no-grade column "<" has no neighbour: the text is checked as typed.
    const ShiyoGridEnter typed = Enter(ShiyoPage::Footing, 2, 2, "35d<");
    ASSERT_TRUE(typed.Text);
    EXPECT_EQ(*typed.Text, "0");
    EXPECT_EQ(msgs.LastText().rfind("<は使用できません", 0), 0u) << msgs.LastText();
}

TEST_F(ShiyoGridEnterTest, StarAndHeadingRowsOnlyMoveDown) {
    const ShiyoData before = data;
    const ShiyoGridEnter stars = Enter(ShiyoPage::Footing, 3, 5, "0.2");
    EXPECT_FALSE(stars.Text);
    EXPECT_EQ(stars.NextRow, 6);
    const ShiyoGridEnter heading = Enter(ShiyoPage::Footing, 2, 21, "1");
    EXPECT_FALSE(heading.Text);
    EXPECT_EQ(data, before);
    // A "***" cell the grid shows typed over stores nothing either: the footing's two cover rows
    // would write the covers of grade columns 0 and 1.
    const struct {
        ShiyoPage page;
        int column, row;
    } typedOver[] = {{ShiyoPage::Footing, 3, 7}, {ShiyoPage::Footing, 3, 8}, {ShiyoPage::Footing, 11, 8},
                     {ShiyoPage::Wall, 5, 26},   {ShiyoPage::Slab, 2, 3},    {ShiyoPage::GroundBeam, 4, 7}};
    for (const auto& c : typedOver) {
        for (const char* typed : {"0.5", "abc"}) {
            shown[{c.column, c.row}] = typed;
            const ShiyoGridEnter r = Enter(c.page, c.column, c.row, typed);
            EXPECT_FALSE(r.Text) << c.column << "," << c.row << " " << typed;
            EXPECT_EQ(r.NextRow, c.row + 1) << c.column << "," << c.row;
        }
    }
    shown.clear();
    EXPECT_EQ(data, before);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
    EXPECT_EQ(Enter(ShiyoPage::Beam, 2, 48, "1").NextRow, 48);  // the last row keeps the caret
}

TEST_F(ShiyoGridEnterTest, RowsSkippedAfterEnterByKeySource) {
    const struct {
        ShiyoPage page;
        int row;
        bool windowKey;
        int next;
    } cases[] = {
        {ShiyoPage::Beam, 5, false, 8},      {ShiyoPage::Beam, 4, false, 5},    {ShiyoPage::Beam, 4, true, 8},
        {ShiyoPage::Footing, 6, true, 8},    {ShiyoPage::Footing, 6, false, 7}, {ShiyoPage::Slab, 2, true, 4},
        {ShiyoPage::BaseColumn, 4, true, 6}, {ShiyoPage::Column, 5, true, 7},
    };
    for (const auto& c : cases) {
        const ShiyoGridEnter r = Enter(c.page, 2, c.row, "1", c.windowKey);
        EXPECT_EQ(r.NextRow, c.next) << static_cast<int>(c.page) << "/" << c.row << "/" << c.windowKey;
    }
}

}  // namespace
}  // namespace tesk
