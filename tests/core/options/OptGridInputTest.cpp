#include <gtest/gtest.h>

#include <string>

#include "core/options/OptEntry.h"
#include "core/options/OptGridInput.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class OptGridInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        Defaults().MxRangeData.KataNames[0] = "普通";
        Defaults().MxRangeData.KataNames[1] = "打放";
        s.ConcreteNames[0] = "Fc21";
        s.CurMemberType = 1;
        ShowNewEntry(s);
    }
    // Opens the editor on (col, row) of `grid`, types `text` and presses Enter.
    OptCellKeyResult Enter(int32_t grid, int32_t col, int32_t row, std::string_view text) {
        s.CurGrid = grid;
        OpenCellEditor(s, col, row);
        return CellEditorKey(s, OptKey::Enter, text, text.size());
    }
    struct Cell {
        int32_t grid, col, row;
        bool operator==(const Cell&) const = default;
    };
    Cell Current() const { return {s.CurGrid, s.EditCol, s.EditRow}; }
    test::ScriptedMessages messages;
    OptCalState s;
};

TEST_F(OptGridInputTest, EnterMovesThroughTheColumnsAndOnToTheNextGrid) {
    struct Case {
        Cell from;
        bool memo;
        Cell to;
    };
    const Case cases[] = {
        {{1, 1, 1}, false, {1, 2, 1}},   {{1, 3, 1}, false, {1, 1, 2}},  // past the last column: the next row
        {{1, 3, 20}, false, {2, 1, 1}},                                  // the last cell: the formwork grid
        {{1, 3, 20}, true, {1, 5, 20}},  // memo shown: the result column is skipped
        {{1, 5, 20}, true, {2, 1, 1}},   {{3, 6, 30}, false, {12, 1, 1}},  // rebar -> welds -> 根伐 -> 埋戻
        {{12, 2, 10}, false, {4, 1, 1}}, {{4, 2, 10}, false, {7, 1, 1}},
        {{5, 2, 10}, false, {13, 1, 1}},  // 盛土 -> 捨コン型枠 -> 地業
        {{13, 2, 10}, false, {9, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.grid) + "," + std::to_string(c.from.col) + "," +
                     std::to_string(c.from.row));
        s.MemoShown = {c.memo, c.memo, c.memo};
        s.CurGrid = c.from.grid;
        s.EditCol = c.from.col;
        s.EditRow = c.from.row;
        EXPECT_FALSE(MoveCellCursor(s, 1));
        EXPECT_EQ(Current(), c.to);
    }
    // After the last cell of ﾗｯﾌﾟﾙ型枠 the input goes to the 登録 button.
    s.CurGrid = 14;
    s.EditCol = 2;
    s.EditRow = 10;
    EXPECT_TRUE(MoveCellCursor(s, 1));
}

TEST_F(OptGridInputTest, ArrowsWrapInTheRowAndStopAtTheEdges) {
    struct Case {
        Cell from;
        int32_t direction;
        Cell to;
    };
    const Case cases[] = {
        {{3, 6, 4}, 5, {3, 1, 4}},  // right on the last column: column 1 of the row
        {{3, 1, 4}, 4, {3, 6, 4}},   {{3, 3, 4}, 4, {3, 2, 4}}, {{3, 3, 1}, 2, {3, 3, 1}},
        {{3, 3, 30}, 3, {3, 3, 30}}, {{3, 3, 5}, 3, {3, 3, 6}}, {{4, 2, 5}, 5, {4, 1, 5}},
    };
    for (const Case& c : cases) {
        s.CurGrid = c.from.grid;
        s.EditCol = c.from.col;
        s.EditRow = c.from.row;
        MoveCellCursor(s, c.direction);
        EXPECT_EQ(Current(), c.to) << c.direction;
    }
}

TEST_F(OptGridInputTest, LeftAndRightMoveOnlyFromTheEndsOfTheText) {
    s.CurGrid = kConcreteGrid;
    OpenCellEditor(s, 2, 1);
    EXPECT_FALSE(CellEditorKey(s, OptKey::Left, "1.5", 1).Acted);
    EXPECT_EQ(Current(), (Cell{1, 2, 1}));
    EXPECT_TRUE(CellEditorKey(s, OptKey::Left, "1.5", 0).Moved);
    EXPECT_EQ(Current(), (Cell{1, 1, 1}));
    EXPECT_FALSE(CellEditorKey(s, OptKey::Right, "12", 1).Acted);
    EXPECT_TRUE(CellEditorKey(s, OptKey::Right, "12", 2).Moved);
    EXPECT_EQ(Current(), (Cell{1, 2, 1}));
}

TEST_F(OptGridInputTest, TheEditorOpensWithTheColumnsLook) {
    s.CurGrid = kRebarGrid;
    s.Grid(kRebarGrid).Cell(3, 2) = "1";
    const OptEditorLook look = OpenCellEditor(s, 3, 2);
    EXPECT_EQ(look, (OptEditorLook{2, false, true, "1"}));
    EXPECT_EQ(OpenCellEditor(s, 8, 2), (OptEditorLook{12, true, false, ""}));
    EXPECT_EQ(OpenCellEditor(s, 2, 2), (OptEditorLook{25, false, false, ""}));
    s.CurGrid = kConcreteGrid;
    EXPECT_EQ(OpenCellEditor(s, 1, 1).SelectAll, true);
}

TEST_F(OptGridInputTest, TypeCellsTakeRegisteredTypesOnly) {
    struct Case {
        int32_t grid;
        const char* text;
        const char* shown;
        int32_t stored;
        bool message;
    };
    const Case cases[] = {
        {1, "0", "*", 0, false}, {1, "*", "*", 0, false}, {1, "", "*", 0, false},
        {1, "1", "1", 1, false}, {1, "2", "*", 0, true},  {1, "101", "*", 0, true},
        {2, "", "1", 1, false},  {2, "2", "2", 2, false}, {2, "3", "1", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in grid " + std::to_string(c.grid));
        messages.shown.clear();
        Enter(c.grid, 1, 1, c.text);
        EXPECT_EQ(s.Grid(c.grid).Cell(1, 1), c.shown);
        const OptTypedRow& r = c.grid == 1 ? s.WorkEntry.Concrete[0] : s.WorkEntry.Formwork[0];
        EXPECT_EQ(r.Choice, c.stored);
        EXPECT_EQ(!messages.shown.empty(), c.message);
        EXPECT_EQ(Current(), (Cell{c.grid, 2, 1}));  // moved on either way
    }
}

TEST_F(OptGridInputTest, AFormulaIsCheckedStoredAndEvaluated) {
    Enter(1, 2, 1, "1.2*0.5");
    Enter(1, 3, 1, "3");
    // 1.2 * 0.5 * 3 = 1.8
    EXPECT_EQ(s.Grid(1).Cell(4, 1), "1.800");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "1.2*0.5");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Multiplier.Text(), "3");
    // A refused text keeps the editor on its cell and the stored formula.
    const OptCellKeyResult refused = Enter(1, 2, 1, "1.2*(0.5");
    EXPECT_TRUE(refused.Acted);
    EXPECT_FALSE(refused.Moved);
    EXPECT_EQ(Current(), (Cell{1, 2, 1}));
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "1.2*0.5");
    EXPECT_EQ(s.Grid(1).Cell(2, 1), "1.2*0.5");
    // An empty text is accepted and empties the formula.
    Enter(1, 2, 1, "");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "");
}

TEST_F(OptGridInputTest, EarthworkRowsAreStoredInTheirSlotsBlock) {
    Enter(7, 1, 2, "2*3");  // 埋戻, slot 2
    Enter(7, 2, 2, "2");
    EXPECT_EQ(s.WorkEntry.Blocks[1][1].Formula.Text(), "2*3");
    EXPECT_EQ(s.WorkEntry.Blocks[1][1].Multiplier.Text(), "2");
    EXPECT_EQ(s.Grid(7).Cell(3, 2), "12.000");
    Enter(12, 2, 1, "4");  // weld count
    EXPECT_EQ(s.WorkEntry.Welds[0].Count.Text(), "4");
}

TEST_F(OptGridInputTest, RebarCountsAndBarsAreStored) {
    Enter(3, 1, 1, "D13");
    EXPECT_EQ(s.WorkEntry.Rebar[0].DiaRow, 2);
    Enter(3, 1, 1, "X5");  // unknown: the stored bar stays and shows
    EXPECT_EQ(s.Grid(3).Cell(1, 1), "D13");
    EXPECT_EQ(s.WorkEntry.Rebar[0].DiaRow, 2);
    Enter(3, 3, 1, "2");
    EXPECT_EQ(s.WorkEntry.Rebar[0].TeiCount, 2);
    Enter(3, 4, 1, "");
    EXPECT_EQ(s.WorkEntry.Rebar[0].TsugiCount, 0);
    EXPECT_EQ(s.Grid(3).Cell(4, 1), "0");
    const OptCellKeyResult bad = Enter(3, 5, 1, "a");
    EXPECT_FALSE(bad.Moved);
    EXPECT_EQ(s.WorkEntry.Rebar[0].YoCount, 0);
    Enter(3, 8, 1, "あいうえおかきく");  // 16 bytes: the memo keeps 12
    EXPECT_EQ(s.WorkEntry.Rebar[0].Memo.Text(), "あいうえおか");
}

TEST_F(OptGridInputTest, EnterInAResultColumnStoresNothing) {
    s.MemoShown = {false, false, false};
    Enter(1, 4, 1, "99");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Multiplier.Text(), "");
    Enter(3, 7, 1, "99");
    EXPECT_EQ(s.WorkEntry.Rebar[0].Count.Text(), "");
}

TEST_F(OptGridInputTest, ShiftDeleteClearsTheRow) {
    Enter(3, 1, 2, "D16");
    Enter(3, 2, 2, "3.5");
    Enter(3, 3, 2, "2");
    Enter(3, 6, 2, "4");
    s.EditCol = 2;
    s.EditRow = 2;
    const OptCellKeyResult res = CellEditorKey(s, OptKey::ShiftDelete, "3.5", 3);
    EXPECT_EQ(res.EditorText, "");
    EXPECT_FALSE(res.Moved);
    const OptGridCells& g = s.Grid(3);
    EXPECT_EQ(g.Cell(1, 2), "D");
    EXPECT_EQ(g.Cell(2, 2), "");
    EXPECT_EQ(g.Cell(3, 2), "0");
    EXPECT_EQ(g.Cell(4, 2), "0");
    EXPECT_EQ(g.Cell(5, 2), "0");
    EXPECT_EQ(g.Cell(6, 2), "");
    EXPECT_EQ(g.Cell(7, 2), "0.000");  // the empty row's result
    EXPECT_EQ(s.WorkEntry.Rebar[1].DiaRow, 0);
    EXPECT_EQ(s.WorkEntry.Rebar[1].Length.Text(), "");
    EXPECT_EQ(s.WorkEntry.Rebar[1].TeiCount, 0);
    EXPECT_EQ(Current(), (Cell{3, 2, 2}));
}

TEST_F(OptGridInputTest, KeysWhileTheGridsAreSetUpDoNothing) {
    s.CurGrid = 1000;
    EXPECT_EQ(OpenCellEditor(s, 1, 1), OptEditorLook{});
    EXPECT_FALSE(CellEditorKey(s, OptKey::Enter, "1", 1).Acted);
    EXPECT_FALSE(MoveCellCursor(s, 1));
    s.CurGrid = kConcreteGrid;
    EXPECT_EQ(OpenCellEditor(s, 9, 1), OptEditorLook{});  // no such column
}

TEST_F(OptGridInputTest, ABrokenBarRowShowsNone) {
    s.WorkEntry.Rebar[0].DiaRow = 250;
    s.WorkEntry.Welds[0].DiaRow = -3;
    ShowEntryRows(s);
    EXPECT_EQ(s.Grid(kRebarGrid).Cell(1, 1), "D");
    EXPECT_EQ(s.Grid(kWeldGrid).Cell(1, 1), "D");
}

}  // namespace
}  // namespace tesk
