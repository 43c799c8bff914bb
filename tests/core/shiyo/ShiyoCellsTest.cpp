#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/shiyo/ShiyoCells.h"
#include "core/shiyo/ShiyoCoefficients.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::ScriptedMessages;

const std::string kCharMsgTail = "は使用できません\r\n例　40d  0.15m";

ShiyoSymbolTable Standard() {
    ShiyoSymbolTable t;
    SetStandardSymbols(t);
    return t;
}

TEST(ShiyoCellsTest, LengthTexts) {
    struct Case {
        ShiyoPage page;
        const char* grade;
        const char* text;
        const char* result;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {ShiyoPage::Footing, "SD345", "35", "35d", {}},
        {ShiyoPage::Footing, "SD345", "0.15", "0.15d", {}},
        {ShiyoPage::Footing, "SD345", "", "d", {}},
        {ShiyoPage::Footing, "SD345", "0.15m", "0.15m", {}},
        {ShiyoPage::Footing, "SD345", "10d&0.15m", "10d&0.15m", {}},
        {ShiyoPage::Footing, "SD345", "L1", "L1", {}},  // replaced by 40d for the check only
        {ShiyoPage::GroundBeam, "SD390", "C+L1", "C+L1", {}},
        {ShiyoPage::GroundBeam, "SD345", "c*2/3+0.2m", "c*2/3+0.2m", {}},
        {ShiyoPage::Footing, "SD345", "N0", "N0", {}},
        {ShiyoPage::Footing, "SD345", "N0+35d", "N0+35d", {}},
        {ShiyoPage::Footing, "SD345", "N1*2", "0", {"N1は倍数できません。"}},
        {ShiyoPage::Footing, "SD345", "2*N1", "0", {"N1は倍数できません。"}},
        {ShiyoPage::Footing, "SD345", "35d/N3", "0", {"N3は除算できません。"}},
        {ShiyoPage::Footing, "SD345", "N0+N0", "0", {"N" + kCharMsgTail}},
        {ShiyoPage::GroundBeam, "SD345", "A+35d", "0", {"A" + kCharMsgTail}},
        {ShiyoPage::Footing, "SD345", "35ｄ", "0", {"ｄ" + kCharMsgTail}},
        // No grade row for the grade: the symbol stays and meets the character check.
        {ShiyoPage::Footing, "SD999", "L1", "0", {"L" + kCharMsgTail}},
        // A column without a grade name has no grade row either (empty rows are unused).
        {ShiyoPage::Footing, "", "L1", "0", {"L" + kCharMsgTail}},
        {ShiyoPage::Footing, "SD345", "0.3m+0.15m", "0", {"値を再入力してください!", "入力が不適切です"}},
        {ShiyoPage::BaseColumn, "SD345", "H", "0", {"H" + kCharMsgTail}},
        {ShiyoPage::Wall, "SD345", "J+L2", "J+L2", {}},
    };
    auto table = Standard();
    for (const auto& c : cases) {
        ScriptedMessages msgs;
        EXPECT_EQ(CheckLengthText(c.text, c.page, table, c.grade), c.result) << c.text;
        EXPECT_EQ(msgs.Texts(), c.messages) << c.text;
    }
}

TEST(ShiyoCellsTest, SymbolsAreReplacedLongestFirst) {
    ShiyoSymbolTable t;
    t.GradeRows[0] = "SD345";
    t.Symbols[0] = "L1";
    t.Symbols[1] = "L1H";
    t.Values[0][0] = "40d";
    t.Values[1][0] = "AX";  // refused characters: shows which symbol was replaced
    ScriptedMessages msgs;
    EXPECT_EQ(CheckLengthText("L1H", ShiyoPage::Footing, t, "SD345"), "0");
    EXPECT_EQ(msgs.LastText(), "A" + kCharMsgTail);
}

TEST(ShiyoCellsTest, ExtensionRangeAndRejections) {
    struct Case {
        std::string (*check)(std::string_view);
        const char* text;
        const char* result;
        const char* message;  // "" none
    };
    const Case cases[] = {
        {&CheckExtensionText, "H/2", "H/2", ""},
        {&CheckExtensionText, "H/2+C", "H/2+C", ""},
        {&CheckExtensionText, "2", "2m", ""},
        {&CheckExtensionText, "", "m", ""},
        {&CheckExtensionText, "0.5m", "0.5m", ""},
        {&CheckExtensionText, "0.5", "0.5m", ""},
        {&CheckExtensionText, "35d", "35d", ""},
        {&CheckExtensionText, "15d+0.1", "15d+0.1", ""},
        {&CheckExtensionText, "1/2", "1/2", ""},
        {&CheckExtensionText, "2*H", "0.00m", "*は使用できません\r\n例　H/2   2m"},
        {&CheckTopRangeText, "*", "*", ""},
        {&CheckTopRangeText, "L/4+D", "L/4+D", ""},
        {&CheckTopRangeText, "N1", "", "Nは使用できません\r\n例　L/4+D"},
        {&RejectMarkers, "N9+35d", "", "この欄では箇所指定は使用できません。"},
        {&RejectMarkers, "35d", "35d", ""},
    };
    for (const auto& c : cases) {
        ScriptedMessages msgs;
        EXPECT_EQ(c.check(c.text), c.result) << c.text;
        EXPECT_EQ(msgs.LastText(), c.message) << c.text;
    }
    ScriptedMessages msgs;
    EXPECT_EQ(RejectLetter("c+L1", 'C'), "");
    EXPECT_EQ(msgs.LastText(), "この欄ではCは使用できません。");
    EXPECT_EQ(RejectLetter("L1", 'W'), "L1");
}

TEST(ShiyoCellsTest, DigitsNumber) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {{"35d", "35 "},
                          {"dm", "0"},
                          {"0.3m+0.15m", "9999"},
                          {"10d&0.15m", "10 &0.15 "},
                          {"99999999999d", "9999"}};
    for (const auto& c : cases) EXPECT_EQ(CheckDigitsNumber(c.text), c.result) << c.text;
}

class ShiyoCellStoreTest : public ::testing::Test {
  protected:
    ShiyoCellStoreTest() {
        dia[1] = "D10";
        dia[2] = "D13";
        dia[3] = "D16";
        dia[4] = "D13";  // a duplicated name: the last row wins
        data.Symbols[1] = Standard();
    }
    std::string Store(ShiyoPage page, int col, int row, const char* text, bool top = false) {
        return StoreShiyoCell(data, {1, page, 2, top}, col, row, text, dia);
    }
    const ShiyoRule& Rule(ShiyoPage page, int g) { return data.Rules.At(page, g, 1, 2); }

    ShiyoData data;
    std::array<std::string, 101> dia;
    ScriptedMessages msgs;
};

TEST_F(ShiyoCellStoreTest, RowsStoreIntoTheirFields) {
    struct Case {
        ShiyoPage page;
        int col, row;
        const char* text;
        bool top;
        const char* shown;
        int grade;
        std::size_t offset;
        const char* stored;
    };
    const Case cases[] = {
        {ShiyoPage::Footing, 3, 2, "35", false, "35d", 1, shiyo_field::Lap, "35d"},
        {ShiyoPage::Footing, 4, 14, "N2", false, "N2", 2, FootingFields::Extra + 55, "N2"},
        {ShiyoPage::Footing, 2, 2, "N2", false, "", 0, shiyo_field::Lap, ""},  // markers refused on laps
        {ShiyoPage::Column, 2, 4, "2", false, "2m", 0, ColumnFields::FootExtension, "2m"},
        {ShiyoPage::Column, 2, 12, "35", false, "35d", 0, ColumnFields::StudLower, "35d"},
        {ShiyoPage::Slab, 2, 7, "L2", false, "L2", 0, SlabFields::LowerInner, "L2"},
        {ShiyoPage::Doma, 2, 14, "15", false, "15d", 0, SlabFields::ExtraTop, "15d"},
        // Row 19 is anchorage 14 ("上筋Ｇ梁へ/内端"), written into the top-bar set in that view.
        {ShiyoPage::GroundBeam, 5, 19, "35d", true, "35d", 3, 64 + 242 + 14 * 11, "35d"},
        {ShiyoPage::Beam, 5, 19, "35d", false, "35d", 3, 49 + 14 * 11, "35d"},
        {ShiyoPage::Beam, 2, 28, "W+L1", false, "W+L1", 0, 49 + 20 * 11, "W+L1"},
        {ShiyoPage::Beam, 2, 29, "C+L1", false, "", 0, 49 + 21 * 11, ""},
        {ShiyoPage::Beam, 2, 17, "W+L1", false, "", 0, 49 + 9 * 11, ""},
        {ShiyoPage::Beam, 2, 33, "L/4", false, "L/4", 0, 566, "L/4"},
        {ShiyoPage::Wall, 2, 26, "D13.D10", false, "D13.D10", 0, WallFields::UDiaVertical, "D13.D10"},
        {ShiyoPage::Wall, 2, 29, "D13.X", false, "D13", 0, WallFields::UDiaHorizontal, "D13"},
        {ShiyoPage::Wall, 2, 26, "D99", false, "", 0, WallFields::UDiaVertical, ""},
        {ShiyoPage::Wall, 2, 27, "200", false, "200", 0, WallFields::UPitchVertical, "200"},
        {ShiyoPage::Wall, 2, 30, "*", false, "*", 0, WallFields::UPitchHorizontal, "*"},
        {ShiyoPage::Wall, 2, 17, "C+L2", false, "C+L2", 0, WallFields::Anchor + 88, "C+L2"},
        {ShiyoPage::Wall, 2, 17, "G+L2", false, "", 0, WallFields::Anchor + 88, ""},
        {ShiyoPage::Footing, 3, 0, "SD345", false, "SD345", 1, shiyo_field::GradeName, "SD345"},
        // Eleven bytes that pass every check: refused by the length rule.
        {ShiyoPage::Footing, 3, 9, "10d&0.15m+1", false, "", 1, FootingFields::Extra, ""},
    };
    for (const auto& c : cases) {
        std::string shown = Store(c.page, c.col, c.row, c.text, c.top);
        EXPECT_EQ(shown, c.shown) << c.text << " row " << c.row;
        EXPECT_EQ(Rule(c.page, c.grade).Text(c.offset), c.stored) << c.text << " row " << c.row;
    }
}

TEST_F(ShiyoCellStoreTest, HeadingWeldNumbersAndFlags) {
    data.Rules.At(ShiyoPage::Footing, 0, 1, 2).SetText(shiyo_field::GradeName, "keep");
    EXPECT_EQ(Store(ShiyoPage::Footing, 2, 0, "SD345"), "規格なし");
    EXPECT_EQ(msgs.LastText(),
              "この欄には入力できません。この列の入力は規格が設定されていない場合に適用されます。");
    EXPECT_EQ(Rule(ShiyoPage::Footing, 0).GradeName(), "keep");

    EXPECT_EQ(Store(ShiyoPage::Beam, 4, 1, "D13"), "D13");
    EXPECT_EQ(Rule(ShiyoPage::Beam, 2).WeldFromRow(), 4);
    EXPECT_EQ(Store(ShiyoPage::Beam, 4, 1, "D22"), "なし");
    EXPECT_EQ(Rule(ShiyoPage::Beam, 2).WeldFromRow(), 0);

    // Footing covers: row 7 into grade column 0's record, row 8 into grade column 1's.
    EXPECT_EQ(Store(ShiyoPage::Footing, 2, 7, "0.05"), "0.05");
    EXPECT_EQ(Store(ShiyoPage::Footing, 2, 8, "0.07"), "0.07");
    EXPECT_FLOAT_EQ(Rule(ShiyoPage::Footing, 0).Real(FootingFields::Cover), 0.05f);
    EXPECT_FLOAT_EQ(Rule(ShiyoPage::Footing, 1).Real(FootingFields::Cover), 0.07f);

    msgs.shown.clear();
    EXPECT_EQ(Store(ShiyoPage::Wall, 2, 6, "abc"), "0.00");
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{"値を再入力してください!"});
    EXPECT_EQ(Store(ShiyoPage::Wall, 2, 8, "0.045"), "0.05");

    EXPECT_EQ(Store(ShiyoPage::Beam, 2, 48, "1"), "1");
    EXPECT_EQ(Rule(ShiyoPage::Beam, 0).Flag(kBeamFields.hookFlags + 9), 1);
    EXPECT_EQ(Store(ShiyoPage::Beam, 2, 48, "2"), "0");
    EXPECT_EQ(Rule(ShiyoPage::Beam, 0).Flag(kBeamFields.hookFlags + 9), 0);

    // Rows without a field store nothing.
    auto before = data.Rules.At(ShiyoPage::Beam, 0, 1, 2);
    EXPECT_EQ(Store(ShiyoPage::Beam, 2, 6, "35"), "35");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, 0, 1, 2), before);
}

TEST(ShiyoCellsTest, RowTableCoversEveryCaptionedRow) {
    struct Case {
        ShiyoPage page;
        int lastRow;
        std::vector<int> withoutField;
    };
    const Case cases[] = {
        {ShiyoPage::Footing, 20, {}},    {ShiyoPage::BaseColumn, 9, {}}, {ShiyoPage::RPlate, 14, {}},
        {ShiyoPage::GroundBeam, 48, {}}, {ShiyoPage::Column, 12, {}},    {ShiyoPage::Beam, 48, {6, 7}},
        {ShiyoPage::Slab, 14, {}},       {ShiyoPage::Doma, 14, {}},      {ShiyoPage::Wall, 31, {}},
    };
    for (const auto& c : cases) {
        std::set<std::pair<std::size_t, int>> seen;
        for (int r = 2; r <= c.lastRow; ++r) {
            auto f = ShiyoRowField(c.page, r, false);
            bool expected =
                std::find(c.withoutField.begin(), c.withoutField.end(), r) == c.withoutField.end();
            ASSERT_EQ(f.has_value(), expected) << static_cast<int>(c.page) << " row " << r;
            if (!f) continue;
            EXPECT_LT(f->offset, PageInfo(c.page).recordSize);
            EXPECT_TRUE(seen.insert({f->offset, f->gradeColumn}).second) << "row " << r << " shares a field";
        }
        EXPECT_FALSE(ShiyoRowField(c.page, c.lastRow + 1, false).has_value());
    }
}

}  // namespace
}  // namespace tesk
