#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/lists/LstEntry.h"
#include "core/lists/LstNavigation.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr NavFocus kSize = NavFocus::SizeGrid, kIron = NavFocus::IronGrid;
const NavTarget kRegister{NavFocus::RegisterButton, 0, 0};

class LstNavigationTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{5, 1, 2};
    test::ScriptedMessages messages;
    ListMenu m;

    // The size-grid cells Enter visits from the first one, as "col,row" texts, and the target
    // outside the size grid that ends the walk.
    std::pair<std::string, NavTarget> SizeEnterWalk() {
        std::string cells = "1,1";
        NavTarget t{kSize, 1, 1};
        for (int i = 0; i < 40; ++i) {
            t = MoveSizeEditor(m, t.Col, t.Row, kNavEnter);
            if (t.Focus != kSize) break;
            cells += " " + std::to_string(t.Col) + "," + std::to_string(t.Row);
        }
        return {cells, t};
    }
};

TEST_F(LstNavigationTest, EnterThroughTheSizeGrid) {
    const NavTarget bars{kIron, 1, 1};
    struct Case {
        int32_t kind, shape;
        const char* cells;
        NavTarget end;
    } const cases[] = {
        // z is passed unless the footing is of shape 5; shapes 2..4 go on in the cut-out grid.
        {kLstFooting, 1, "1,1 1,2 1,4 1,5 1,6", bars},
        {kLstFooting, 5, "1,1 1,2 1,3 1,4 1,5 1,6", bars},
        {kLstFooting, 3, "1,1 1,2 1,4 1,5 1,6", {NavFocus::CutOutGrid, 1, 1}},
        {kLstColumn, 2, "1,1", bars},
        {kLstColumn, 1, "1,1 1,2", bars},
        {kLstBaseColumn, 4, "1,1 1,2 1,3", bars},
        // 梁巾 A B C, 梁成 A B C, 梁天 A; haunches and stirrup sizes only by the arrow keys.
        {kLstGirder, 0, "1,1 2,1 3,1 1,2 2,2 3,2 1,4", bars},
        {kLstWall, 0, "1,1 1,2 1,3", bars},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        m.Work = {};
        m.Work.Footing.ShapeType = m.Work.Column.ShapeType = m.Work.BaseColumn.ShapeType = c.shape;
        EXPECT_EQ(SizeEnterWalk(), std::make_pair(std::string(c.cells), c.end))
            << c.kind << " shape " << c.shape;
    }
}

TEST_F(LstNavigationTest, EnterZeroesTheSizesItSkips) {
    m.LstKind = kLstFooting;
    m.Work.Footing.ShapeType = 1;
    m.Work.Footing.Size3 = {1, 2, 3};
    MoveSizeEditor(m, 1, 2, kNavEnter);
    EXPECT_EQ(m.Work.Footing.Size3, (std::array<float, 3>{1, 2, 0}));
    m.LstKind = kLstColumn;
    m.Work.Column.ShapeType = 2;
    m.Work.Column.Size3 = {1, 2, 3};
    MoveSizeEditor(m, 1, 1, kNavEnter);
    EXPECT_EQ(m.Work.Column.Size3, (std::array<float, 3>{1, 0, 0}));
    m.Work.Column.ShapeType = 3;
    m.Work.Column.Size3 = {1, 2, 3};
    MoveSizeEditor(m, 1, 3, kNavEnter);
    EXPECT_EQ(m.Work.Column.Size3, (std::array<float, 3>{1, 2, 3}));
    MoveSizeEditor(m, 1, 2, kNavDown);  // arrows change nothing
    EXPECT_EQ(m.Work.Column.Size3, (std::array<float, 3>{1, 2, 3}));
}

TEST_F(LstNavigationTest, ArrowsInTheSizeGrid) {
    struct Case {
        int32_t kind, col, row, dir;
        NavTarget want;
    } const cases[] = {
        {kLstGirder, 1, 1, kNavUp, {kSize, 1, 6}},   {kLstGirder, 3, 2, kNavRight, {kSize, 1, 2}},
        {kLstGirder, 1, 6, kNavDown, {kSize, 1, 1}}, {kLstGirder, 1, 2, kNavLeft, {kSize, 3, 2}},
        {kLstGirder, 2, 2, kNavDown, {kSize, 2, 5}},  // (2, 3) and (2, 4) passed
        {kLstGirder, 3, 5, kNavUp, {kSize, 3, 3}},    // row 3 is passed only by Enter
        {kLstGirder, 1, 4, kNavLeft, {kSize, 1, 4}},  // 梁天 B and C passed all round
        {kLstGirder, 1, 1, 6, {kSize, 2, 1}},         // 6 is Enter
        {kLstFooting, 1, 1, kNavUp, {kSize, 1, 6}},  {kLstFooting, 1, 2, kNavDown, {kSize, 1, 3}},
        {kLstColumn, 1, 3, kNavDown, {kSize, 1, 4}},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        EXPECT_EQ(MoveSizeEditor(m, c.col, c.row, c.dir), c.want)
            << c.kind << " " << c.col << "," << c.row << " " << c.dir;
    }
}

TEST_F(LstNavigationTest, MovesInTheRebarGrid) {
    struct Case {
        int32_t kind;
        bool voidSlab;
        int32_t col, row, dir;
        NavTarget want;
    } const cases[] = {
        {kLstColumn, false, 2, 9, kNavEnter, {kIron, 1, 10}},  // column 3 of row 9 passed
        {kLstColumn, false, 2, 10, kNavEnter, {kIron, 3, 10}},
        {kLstColumn, false, 3, 11, kNavEnter, {kIron, 1, 12}},
        {kLstColumn, false, 2, 12, kNavEnter, {NavFocus::HoopEdit, 0, 0}},
        {kLstColumn, false, 2, 1, kNavRight, {kIron, 1, 1}},
        {kLstColumn, false, 3, 5, kNavUp, {kIron, 3, 11}},        // up through row 1 to the last rows
        {kLstBaseColumn, false, 2, 4, kNavEnter, {kIron, 1, 8}},  // rows 5..7 passed
        {kLstBaseColumn, false, 3, 11, kNavEnter, kRegister},     // row 12 passed to the end
        {kLstFooting, false, 2, 3, kNavEnter, {kIron, 1, 4}},
        {kLstFooting, false, 2, 6, kNavEnter, kRegister},
        {kLstWall, false, 2, 10, kNavEnter, kRegister},
        {kLstGirder, false, 1, 1, kNavEnter, {kIron, 1, 2}},
        {kLstGirder, false, 1, 2, kNavEnter, {kIron, 2, 1}},
        {kLstGirder, false, 3, 2, kNavEnter, {kIron, 1, 3}},
        {kLstGirder, false, 2, 9, kNavEnter, {kIron, 3, 7}},
        {kLstGirder, false, 3, 9, kNavEnter, {kIron, 1, 10}},
        {kLstGirder, false, 2, 10, kNavEnter, {kIron, 1, 11}},  // (3, 10) passed
        {kLstGirder, false, 2, 13, kNavEnter, {kIron, 3, 11}},
        {kLstGirder, false, 3, 13, kNavEnter, kRegister},
        {kLstGirder, false, 3, 11, kNavDown, {kIron, 3, 12}},
        {kLstSlab, false, 8, 3, kNavEnter, {kIron, 1, 6}},
        {kLstSlab, true, 8, 3, kNavEnter, {kIron, 1, 4}},
        {kLstSlab, false, 8, 1, kNavEnter, {kIron, 1, 3}},
        {kLstSlab, false, 8, 5, kNavEnter, {kIron, 1, 6}},  // row 5 reached by the arrows
        {kLstSlab, false, 8, 8, kNavEnter, {kIron, 1, 11}},
        {kLstSlab, false, 3, 1, kNavEnter, {kIron, 4, 1}},
        {kLstSlab, false, 2, 11, kNavEnter, {kIron, 1, 12}},
        {kLstSlab, false, 2, 12, kNavEnter, kRegister},
        {kLstRPlate, true, 1, 2, kNavEnter, {kIron, 3, 2}},  // even columns of row 2 passed
        {kLstRPlate, true, 8, 10, kNavEnter, {kIron, 1, 11}},
        {kLstSlab, false, 1, 1, kNavDown, {kIron, 1, 3}},
        {kLstSlab, false, 4, 8, kNavDown, {kIron, 4, 1}},  // rows 9..12 passed in column 4
        {kLstSlab, false, 1, 1, kNavUp, {kIron, 1, 12}},
        {kLstSlab, false, 8, 3, kNavRight, {kIron, 1, 3}},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        m.Work.Slab.Name.text = m.Work.RPlate.Name.text = c.voidSlab ? "VS1" : "S1";
        EXPECT_EQ(MoveIronEditor(m, c.col, c.row, c.dir), c.want)
            << c.kind << (c.voidSlab ? " void " : " ") << c.col << "," << c.row << " " << c.dir;
    }
}

TEST_F(LstNavigationTest, PlacingOnAPassedOverCellMovesOn) {
    m.LstKind = kLstColumn;
    EXPECT_EQ(PlaceIronEditor(m, 3, 1, kNavEnter), (NavTarget{kIron, 1, 2}));
    EXPECT_EQ(PlaceIronEditor(m, 3, 10, kNavEnter), (NavTarget{kIron, 3, 10}));
    m.LstKind = kLstGirder;
    EXPECT_EQ(PlaceSizeEditor(m, 1, 5, kNavEnter), (NavTarget{kIron, 1, 1}));
    EXPECT_EQ(PlaceSizeEditor(m, 1, 5, kNavDown), (NavTarget{kSize, 1, 5}));
}

TEST_F(LstNavigationTest, SkipsABarRowLeftWithoutDiameter) {
    struct Case {
        int32_t kind;
        bool voidSlab;
        int32_t col, row, barRow;
        std::optional<NavTarget> want;
    } const cases[] = {
        {kLstGirder, false, 3, 1, 3, NavTarget{kIron, 1, 3}},  // 上端筋 C to 下端筋 A
        {kLstGirder, false, 1, 1, 1, NavTarget{kIron, 2, 1}},
        {kLstGirder, false, 1, 11, 13, NavTarget{kIron, 1, 12}},
        {kLstGirder, false, 3, 11, 16, kRegister},
        {kLstSlab, false, 7, 1, 15, NavTarget{kIron, 1, 3}},
        {kLstSlab, true, 7, 1, 15, NavTarget{kIron, 1, 2}},
        {kLstSlab, false, 3, 1, 2, NavTarget{kIron, 5, 1}},
        {kLstSlab, false, 7, 3, 16, NavTarget{kIron, 1, 6}},
        {kLstSlab, false, 1, 11, 13, NavTarget{kIron, 1, 12}},
        {kLstSlab, false, 1, 12, 14, kRegister},
        {kLstSlab, false, 7, 1, 38, NavTarget{kIron, 1, 6}},
        {kLstSlab, false, 7, 1, 1, std::nullopt},  // no next position to the right
        {kLstWall, false, 1, 3, 3, NavTarget{kIron, 1, 4}},
        {kLstWall, false, 1, 10, 10, kRegister},
        {kLstColumn, false, 1, 9, 11, NavTarget{kIron, 1, 10}},
        {kLstFooting, false, 1, 6, 6, kRegister},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        m.Work.Slab.Name.text = c.voidSlab ? "VS1" : "S1";
        EXPECT_EQ(SkipEmptyBarRow(m, c.col, c.row, c.barRow), c.want) << c.kind << " bar row " << c.barRow;
    }
}

TEST_F(LstNavigationTest, ABarRowWithDiameterStays) {
    const struct {
        int32_t kind, barRow;
        IronRow* row;
    } cases[] = {
        {kLstGirder, 3, &m.Work.Girder.Rows[2]},    {kLstGirder, 13, &m.Work.Girder.Rows[6]},
        {kLstColumn, 3, &m.Work.ColumnAdd.Rows[0]}, {kLstColumn, 12, &m.Work.Column.Rows[9]},
        {kLstSlab, 16, &m.Work.SlabVoid.Pos4[1]},   {kLstSlab, 42, &m.Work.SlabVoid.LongTies[3]},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        c.row->NumberKind = 1;
        EXPECT_EQ(SkipEmptyBarRow(m, 1, 1, c.barRow), std::nullopt) << c.kind << " bar row " << c.barRow;
        c.row->NumberKind = 0;
        EXPECT_NE(SkipEmptyBarRow(m, 1, 1, c.barRow), std::nullopt) << c.kind << " bar row " << c.barRow;
    }
}

TEST(LstNavigationGeometry, CellOffsetsInsideTheGrids) {
    LstGridLayouts grids;
    grids[0] = {{30, 40, 50}, {20, 18, 18, 18}, 1};
    grids[3] = {{10, 60}, {20, 18, 18, 18, 18, 18}, 4};  // scrolled to row 4
    EXPECT_EQ(GridCellLeft(grids, 0, 0), 0);
    EXPECT_EQ(GridCellLeft(grids, 2, 0), 31 + 41);
    EXPECT_EQ(GridCellTop(grids, 3, 0), 21 + 19 + 19);
    EXPECT_EQ(GridCellTop(grids, 4, 3), 21);  // the first visible row sits under the header
    EXPECT_EQ(GridCellTop(grids, 5, 3), 21 + 19);
    EXPECT_EQ(GridCellTop(grids, 2, 3), 21);  // above the view: at least the header
    EXPECT_EQ(GridCellLeft(grids, 1, 3), 11);
    EXPECT_EQ(GridCellLeft(grids, 2, 7), 0);
    EXPECT_EQ(GridCellTop(grids, 2, -1), 0);
}

TEST(LstNavigationText, SelectsTheNumberOfABarText) {
    const struct {
        const char* text;
        TextSelection want;
    } cases[] = {
        {"本12", {1, 2}}, {"@200", {1, 3}}, {"D13", {1, 2}}, {"D13.D10", {1, 6}},
        {"本", {1, 0}},   {"", {0, 0}},     {".5", {0, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(SelectIronNumber(c.text), c.want) << c.text;
}

TEST_F(LstNavigationTest, FloorUp) {
    struct Case {
        int32_t kind, from, wantFloor;
    } const cases[] = {
        {kLstGirder, 5, 1},     {kLstColumn, 5, 2},     {kLstColumn, 3, 4},
        {kLstGirder, 1, 2},     {kLstBaseColumn, 3, 2},  // the last floor with base columns: basements + 2
        {kLstBaseColumn, 2, 3},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        AppState().CurrentFloor = c.from;
        m.Data.Girders[c.wantFloor].resize(2);
        m.Data.Columns[c.wantFloor].resize(2);
        m.Data.BaseColumns[c.wantFloor].resize(2);
        m.Data.BaseColumns[c.wantFloor][1].Name.text = "FC2";
        ASSERT_EQ(StepListFloorUp(m), std::optional<int32_t>(5 - c.wantFloor))
            << c.kind << " from " << c.from;
        EXPECT_EQ(AppState().CurrentFloor, c.wantFloor);
        EXPECT_EQ(m.CopyFloor, c.wantFloor);
        // A new entry after the last; base columns open their last entry.
        EXPECT_EQ(m.LstIndex, c.kind == kLstBaseColumn ? 1 : 2);
        if (c.kind == kLstBaseColumn) {
            EXPECT_EQ(m.Work.BaseColumn.Name.text, "FC2");
        }
    }
    EXPECT_TRUE(messages.shown.empty());
    m.LstKind = kLstWall;
    EXPECT_EQ(StepListFloorUp(m), std::nullopt);
}

TEST_F(LstNavigationTest, FloorUpStoresARegisteredEntryOnly) {
    m.LstKind = kLstGirder;
    AppState().CurrentFloor = 2;
    m.Data.Girders[2].resize(1);
    m.Data.Nunos[2].resize(1);
    m.LstIndex = 1;  // a new entry: dropped
    m.Work.Girder.Name.text = "G9";
    StepListFloorUp(m);
    EXPECT_EQ(m.Data.Girders[2].size(), 1u);
    AppState().CurrentFloor = 2;
    m.LstIndex = 0;
    m.Work.Girder.Name.text = "G1";
    m.Work.Girder.Top = 0.1f;
    StepListFloorUp(m);
    ASSERT_EQ(m.Data.Girders[2].size(), 1u);
    EXPECT_EQ(m.Data.Girders[2][0].Top, 0.1f);
}

TEST_F(LstNavigationTest, FloorUpToBaseColumnsWithoutColumns) {
    m.LstKind = kLstBaseColumn;
    AppState().CurrentFloor = 3;
    EXPECT_EQ(StepListFloorUp(m), std::optional<int32_t>(3));
    EXPECT_EQ(m.LstIndex, 0);
    EXPECT_EQ(messages.LastText(), kNoColumnsForBase);
}

}  // namespace
}  // namespace tesk
