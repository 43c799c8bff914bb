#include <gtest/gtest.h>

#include "core/shiyo/ShiyoCoefficients.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::ScriptedMessages;

TEST(ShiyoCoefficientsTest, SymbolCells) {
    struct Case {
        int col, row;
        const char* text;
        const char* shown;
        const char* message;
    };
    const Case cases[] = {
        {0, 1, " SD345\t", "SD345", ""},
        {1, 0, "L1", "L1", ""},
        {2, 0, "L", "", "Lは単独では使用できませんL1,L2はＯＫ"},
        {2, 0, "w", "", "wは単独では使用できませんw1,w2はＯＫ"},
        {2, 0, "L3Hbxx", "L3Hbxx", ""},  // stored cut to five
        {1, 1, "40d", "40d", ""},
        {1, 2, "35d", "", "規格・記号が登録されていない欄には入力できません。"},  // row 2 has no grade
        {3, 1, "35d", "", "規格・記号が登録されていない欄には入力できません。"},  // column 3 has no symbol
        {0, 0, "x", "x", ""},
    };
    ShiyoSymbolTable t;
    for (const auto& c : cases) {
        ScriptedMessages msgs;
        EXPECT_EQ(StoreSymbolCell(t, c.col, c.row, c.text), c.shown) << c.text;
        EXPECT_EQ(msgs.LastText(), c.message) << c.text;
    }
    EXPECT_EQ(t.GradeRows[0], "SD345");
    EXPECT_EQ(t.Symbols[0], "L1");
    EXPECT_EQ(t.Symbols[1], "L3Hbx");
    EXPECT_EQ(t.Values[0][0], "40d");
    EXPECT_EQ(t.Values[0][1], "");
    EXPECT_EQ(t.Values[2][0], "");
}

TEST(ShiyoCoefficientsTest, StandardTable) {
    ShiyoSymbolTable t;
    t.Symbols[9] = "X9";
    t.GradeRows[20] = "old";
    SetStandardSymbols(t);
    EXPECT_EQ(t.GradeRows[0], "規格なし");
    EXPECT_EQ(t.GradeRows[7], "SD490");
    EXPECT_EQ(t.GradeRows[8], "");
    EXPECT_EQ(t.GradeRows[20], "");
    EXPECT_EQ(t.Symbols[6], "L3Hb");
    EXPECT_EQ(t.Symbols[9], "");
    EXPECT_EQ(t.Values[0][5], "40d");  // L1, SDR345
    EXPECT_EQ(t.Values[0][6], "45d");  // L1, SD390
    EXPECT_EQ(t.Values[5][7], "30d");  // L2H, SD490
    EXPECT_EQ(t.Values[3][0], "10d&0.15m");
    EXPECT_EQ(t.Values[0][8], "");
}

class ShiyoAutoSetTest : public ::testing::Test {
  protected:
    ShiyoAutoSetTest() { SetStandardSymbols(data.Symbols[2]); }
    ShiyoData data;
    ScriptedMessages msgs;
};

TEST_F(ShiyoAutoSetTest, NeedsLOneAndLTwo) {
    struct Case {
        std::vector<std::string> symbols;
        bool runs;
    };
    const Case cases[] = {{{"L1", "L2"}, true},
                          {{"L1", "L1"}, true},
                          {{"L1"}, false},
                          {{" L1", "L2 "}, false},
                          {{"L3", "L2"}, false}};
    for (const auto& c : cases) {
        ShiyoData d;
        for (std::size_t i = 0; i < c.symbols.size(); ++i) d.Symbols[0].Symbols[i] = c.symbols[i];
        msgs.shown.clear();
        EXPECT_EQ(AutoSetCoefficients(d, 0, std::nullopt), c.runs);
        EXPECT_EQ(d.Rules.At(ShiyoPage::Wall, 0, 0, 0).WeldFromRow(), c.runs ? 4 : 0);
        EXPECT_EQ(msgs.shown.size(), c.runs ? 0u : 1u);
    }
    EXPECT_EQ(msgs.LastText(),
              "係数の自動設定を実行するには、係数登録が必要です。\r\n係数登録を行った後、実行してください。");
}

TEST_F(ShiyoAutoSetTest, WritesTheStandardTextsIntoEveryGradeColumn) {
    auto& col9 = data.Rules.At(ShiyoPage::GroundBeam, 9, 2, 4);
    col9.SetFlag(kGroundBeamFields.topSameAsMain, 0);
    col9.SetText(kGroundBeamFields.anchor + 11, "keep");  // inner end: never set
    data.Rules.At(ShiyoPage::Column, 3, 2, 4).SetText(ColumnFields::StudUpper, "keep");
    ASSERT_TRUE(AutoSetCoefficients(data, 2, std::nullopt));

    struct Case {
        ShiyoPage page;
        std::size_t offset;
        const char* text;
    };
    const Case texts[] = {
        {ShiyoPage::Footing, shiyo_field::Lap, "L1"},
        {ShiyoPage::Footing, FootingFields::Extra + 55, "0"},
        {ShiyoPage::BaseColumn, BaseColumnFields::ExtraSub, "0.15m"},
        {ShiyoPage::RPlate, SlabFields::LowerOuter, "L2"},
        {ShiyoPage::Doma, SlabFields::ExtraTop, "15d"},
        {ShiyoPage::GroundBeam, 64 + 2 * 11, "C+L1"},
        {ShiyoPage::GroundBeam, 64 + 242 + 6 * 11, "c*2/3+0.2m"},
        {ShiyoPage::Beam, 49 + 21 * 11, "L2"},  // row 29
        {ShiyoPage::Beam, 49 + 20 * 11, "W+L1"},
        {ShiyoPage::Beam, kBeamFields.range + 11, "*"},
        {ShiyoPage::Column, ColumnFields::HeadExtension, "H/2"},
        {ShiyoPage::Wall, WallFields::Anchor + 5 * 22, "L2"},  // row 19
        {ShiyoPage::Wall, WallFields::Anchor + 11, ""},        // row 10, inner face
        {ShiyoPage::Wall, WallFields::Opening + 22, "L1"},
        {ShiyoPage::Wall, WallFields::Taper, "15d"},
    };
    for (const auto& c : texts)
        for (int g : {0, 5, 9}) {
            EXPECT_EQ(data.Rules.At(c.page, g, 2, 10).Text(c.offset), c.text) << c.offset << " column " << g;
            EXPECT_EQ(data.Rules.At(c.page, g, 2, 0).WeldFromRow(), 4);
        }
    // Grade column 9 gets the page values like the others, so the redraw shows what was written.
    EXPECT_EQ(col9.Flag(kGroundBeamFields.topSameAsMain), 1);
    EXPECT_EQ(col9.Text(kGroundBeamFields.anchor + 11), "keep");
    EXPECT_FLOAT_EQ(data.Rules.At(ShiyoPage::GroundBeam, 9, 2, 4).Real(kGroundBeamFields.gravelMargin), 0.1f);
    EXPECT_FLOAT_EQ(data.Rules.At(ShiyoPage::BaseColumn, 9, 2, 4).Real(BaseColumnFields::Cover), 0.06f);
    EXPECT_EQ(data.Rules.At(ShiyoPage::Column, 3, 2, 4).Text(ColumnFields::StudUpper), "keep");
    // Other shiyo sets stay empty.
    EXPECT_EQ(data.Rules.At(ShiyoPage::Footing, 0, 1, 0).WeldFromRow(), 0);
    EXPECT_EQ(data.Rules.At(ShiyoPage::Footing, 9, 3, 10).Text(shiyo_field::Lap), "");
}

TEST_F(ShiyoAutoSetTest, ShownPageOnly) {
    ASSERT_TRUE(AutoSetCoefficients(data, 2, ShiyoPageScope{ShiyoPage::Slab, 3}));
    for (int g = 0; g < kShiyoGradeColumns; ++g)
        EXPECT_EQ(data.Rules.At(ShiyoPage::Slab, g, 2, 3).Text(SlabFields::UpperCantilever), "0");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Slab, 0, 2, 2).Text(shiyo_field::Lap), "");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Doma, 0, 2, 3).Text(shiyo_field::Lap), "");
}

}  // namespace
}  // namespace tesk
