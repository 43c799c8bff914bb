#include <gtest/gtest.h>

#include "core/shiyo/ShiyoCoefficientGrid.h"
#include "core/shiyo/ShiyoCoefficients.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class CoefficientGridTest : public ::testing::Test {
  protected:
    CoefficientGridTest() {
        SetStandardSymbols(table);  // grade rows 1..8, symbols L1..L3Hb in columns 1..7
        FillCoefficientGrid(grid, table);
    }
    void Caret(int column, int row) {
        grid.Column = column;
        grid.Row = row;
    }
    ShiyoSymbolTable table;
    CoefficientGrid grid;
    test::ScriptedMessages msgs;
};

TEST_F(CoefficientGridTest, FillShowsTheTableAndKeepsTheTenthSymbolHidden) {
    table.Symbols[9] = "LX";
    table.Values[9][0] = "9d";
    FillCoefficientGrid(grid, table);
    EXPECT_EQ(grid.At(0, 0), "規格↓記号→");
    EXPECT_EQ(grid.At(1, 0), "L1");
    EXPECT_EQ(grid.At(0, 4), "SD345");
    EXPECT_EQ(grid.At(4, 1), "10d&0.15m");
    EXPECT_EQ(grid.At(10, 0), "LX");
    ShiyoSymbolTable back;
    StoreCoefficientGrid(grid, back);
    EXPECT_EQ(back, table);
}

TEST_F(CoefficientGridTest, EnterAcrossGoesRightWhileThereAreSymbolsThenToTheNextRow) {
    Caret(6, 2);
    EnterCoefficientCell(grid, table, "31d");
    EXPECT_EQ(table.Values[5][1], "31d");
    EXPECT_EQ(grid.Column, 7);
    EnterCoefficientCell(grid, table, "16d");
    EXPECT_EQ(grid.Column, 1);  // column 8 has no symbol: next row, which has a grade name
    EXPECT_EQ(grid.Row, 3);
    Caret(7, 8);
    EnterCoefficientCell(grid, table, "15d");
    EXPECT_EQ(grid.Column, 0);  // row 9 has no grade name yet
    EXPECT_EQ(grid.Row, 9);
}

TEST_F(CoefficientGridTest, EnterInTheCornerTurnsToDownAndDownMovesOverNamedRows) {
    Caret(0, 0);
    EnterCoefficientCell(grid, table, "x");
    EXPECT_FALSE(grid.EntryAcross);
    EXPECT_EQ(grid.At(0, 0), "規格↓記号→");
    EXPECT_EQ(grid.Column, 0);  // down onto the first grade row
    EXPECT_EQ(grid.Row, 1);
    Caret(2, 7);
    EnterCoefficientCell(grid, table, "=");
    EXPECT_EQ(table.Values[1][6], "35d");  // the cell above
    EXPECT_EQ(grid.Row, 8);
    EnterCoefficientCell(grid, table, "40d");
    EXPECT_EQ(grid.Column, 3);  // row 9 has no name: the next column, from row 1
    EXPECT_EQ(grid.Row, 1);
    Caret(9, 8);
    EnterCoefficientCell(grid, table, "");
    EXPECT_EQ(grid.Column, 9);
    EXPECT_EQ(grid.Row, 0);  // column 9 has no symbol
    Caret(0, 3);
    EnterCoefficientCell(grid, table, "SD295B");
    EXPECT_TRUE(grid.EntryAcross);
}

TEST_F(CoefficientGridTest, ADashInRowOneIsCheckedAsTyped) {
    Caret(1, 1);
    EnterCoefficientCell(grid, table, "-");
    EXPECT_EQ(table.Values[0][0], "-");
}

TEST_F(CoefficientGridTest, RefusedValuesStoreNothing) {
    Caret(8, 2);  // no symbol in column 8
    EnterCoefficientCell(grid, table, "35d");
    EXPECT_EQ(msgs.LastText(), "規格・記号が登録されていない欄には入力できません。");
    EXPECT_EQ(grid.At(8, 2), "");
    EXPECT_EQ(table.Values[7][1], "");
}

TEST_F(CoefficientGridTest, DeletingARowMovesTheLaterRowsUpWithTheHiddenColumn) {
    for (int r = 0; r < kGradeRowCount; ++r) table.GradeRows[std::size_t(r)] = "G" + std::to_string(r + 1);
    table.Symbols[9] = "LX";
    table.Values[9][5] = "hidden6";
    FillCoefficientGrid(grid, table);
    Caret(3, 5);
    DeleteCoefficientRow(grid, table);
    EXPECT_EQ(table.GradeRows[4], "G6");
    EXPECT_EQ(table.GradeRows[28], "G30");
    EXPECT_EQ(table.GradeRows[29], "");
    EXPECT_EQ(table.Values[9][4], "hidden6");
    EXPECT_EQ(table.Symbols[0], "L1");  // the symbol row stays
    EXPECT_EQ(grid.Row, 30);
    EXPECT_EQ(grid.At(0, 30), "");

    Caret(2, 0);
    const ShiyoSymbolTable before = table;
    DeleteCoefficientRow(grid, table);
    EXPECT_EQ(table, before);
}

TEST_F(CoefficientGridTest, AGradeListItemGoesIntoTheCellUncheckedAndTheCaretMovesOn) {
    Caret(0, 9);
    PickGradeListItem(grid, "SD390");
    EXPECT_EQ(grid.At(0, 9), "SD390");
    EXPECT_EQ(table.GradeRows[8], "");  // stored with the grid
    EXPECT_EQ(grid.Column, 1);
    Caret(9, 3);
    PickGradeListItem(grid, "x");
    EXPECT_EQ(grid.Row, 4);
    EXPECT_EQ(grid.Column, 0);  // row 4 has its grade name
    StoreCoefficientGrid(grid, table);
    EXPECT_EQ(table.GradeRows[8], "SD390");
}

TEST_F(CoefficientGridTest, MarkerNamesAreCut) {
    ShiyoMarkerNames markers{};
    EXPECT_EQ(EnterMarkerName(markers, 1, "アンカー"), "アンカー");
    EXPECT_EQ(markers[0], "アンカー");
    EXPECT_EQ(EnterMarkerName(markers, 10, "ＡＢＣＤＥＦＧＨＩＪＫ"), "ＡＢＣＤＥＦＧＨＩＪ");
    EXPECT_EQ(EnterMarkerName(markers, 0, "x"), "");
    EXPECT_EQ(EnterMarkerName(markers, 11, "x"), "");
}

class GradeEntryTest : public ::testing::Test {
  protected:
    GradeEntryTest() {
        grades[1] = "SD295A";
        grades[2] = "SD345";
        grades[5] = "SD390";
    }
    ShiyoData data;
    std::array<std::string, 101> grades{};
    test::ScriptedMessages msgs;
    const ShiyoCellTarget target{1, ShiyoPage::Beam, 2};
};

TEST_F(GradeEntryTest, FirstStepListsThePagesGradesOnceAndAddsTheDefaultsOnYes) {
    msgs.Answer({MsgResult::Yes});
    EXPECT_EQ(BeginGradeEntry(data, target, grades), (std::vector<std::string>{"SD295A", "SD345", "SD390"}));
    EXPECT_EQ(msgs.LastText(), "「入力初期値設定」の鉄筋名称登録で入力されている規格を表示しますか？");

    data.Rules.At(ShiyoPage::Beam, 3, 1, 2).SetText(shiyo_field::GradeName, "SD345");
    data.Rules.At(ShiyoPage::Beam, 5, 1, 2).SetText(shiyo_field::GradeName, "SD345");
    data.Rules.At(ShiyoPage::Beam, 6, 1, 2).SetText(shiyo_field::GradeName, "SD490");
    msgs.Answer({MsgResult::No});
    EXPECT_EQ(BeginGradeEntry(data, target, grades), (std::vector<std::string>{"SD345", "SD490"}));
    EXPECT_EQ(msgs.LastText(), "「入力初期値設定」の鉄筋名称登録で入力されている規格を追加しますか？");

    for (int i = 10; i < 30; ++i) grades[std::size_t(i)] = "G" + std::to_string(i);
    msgs.Answer({MsgResult::Yes});
    EXPECT_EQ(BeginGradeEntry(data, target, grades).size(), 9u);  // nine grade columns
}

TEST_F(GradeEntryTest, SecondStepWritesThePageOrEveryPage) {
    std::array<std::string, kGradeEntryRows> rows{"SD345", "SD390"};
    msgs.Answer({MsgResult::No});
    EndGradeEntry(data, target, rows);
    EXPECT_EQ(msgs.LastText(), "この規格をすべての部位に適用してもいいですか？");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, 1, 1, 2).GradeName(), "SD345");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, 2, 1, 2).GradeName(), "SD390");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Wall, 1, 1, 2).GradeName(), "");

    msgs.Answer({MsgResult::Yes});
    EndGradeEntry(data, target, rows);
    EXPECT_EQ(data.Rules.At(ShiyoPage::Wall, 1, 1, 0).GradeName(), "SD345");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Footing, 2, 1, 10).GradeName(), "SD390");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Footing, 2, 0, 10).GradeName(), "");  // another shiyo

    msgs.Answer({MsgResult::No});
    EndGradeEntry(data, target, {});  // all rows empty
    for (int g = 1; g < kShiyoGradeColumns; ++g)
        EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, g, 1, 2).GradeName(), "");
}

TEST_F(GradeEntryTest, AutomaticSettingAsksFirst) {
    data.Names = ShiyoNames::Defaults();
    SetStandardSymbols(data.Symbols[1]);
    msgs.Answer({MsgResult::No});
    EXPECT_FALSE(AutoSetAllPages(data, 1));
    EXPECT_EQ(msgs.LastText(),
              "{仕様2}の仕様データの全部位に対し係数を自動設定します。\r\n実行してよろしいですか？");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, 0, 1, 2).Text(shiyo_field::Lap), "");
    msgs.Answer({MsgResult::Yes});
    EXPECT_TRUE(AutoSetShownPage(data, target));
    EXPECT_EQ(msgs.LastText(), "現在表示中のページに係数を自動設定します。\r\n実行してよろしいですか？");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, 0, 1, 2).Text(shiyo_field::Lap), "L1");
    EXPECT_EQ(data.Rules.At(ShiyoPage::Beam, 0, 1, 3).Text(shiyo_field::Lap), "");
}

}  // namespace
}  // namespace tesk
