#include <gtest/gtest.h>

#include <functional>

#include "core/lists/IronRowStore.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstFills.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {

void PrintTo(const FilledCell& c, std::ostream* os) {
    *os << "{grid " << c.grid << " (" << c.column << "," << c.row << ") \"" << c.text << "\"}";
}

namespace {

constexpr int32_t kD10 = 1, kD13 = 2, kD16 = 3;

using Cells = std::vector<FilledCell>;
FilledCell Iron(int32_t column, int32_t row, const char* text) { return {kFillIronGrid, column, row, text}; }
FilledCell Size(int32_t column, int32_t row, const char* text) { return {kFillSizeGrid, column, row, text}; }

class LstFillsTest : public ::testing::Test {
  protected:
    LstFillsTest() {
        const char* names[] = {"", "D10", "D13", "D16", "D19"};
        for (std::size_t i = 0; i < std::size(names); ++i) Defaults().MxRangeData.DiaNames[i] = names[i];
        Defaults().MxRangeData.DiaNames[20] = "D51";
    }
    ListMenu& Page(int32_t kind) {
        m.LstKind = kind;
        ClearLstEntry(m);
        return m;
    }
    // A bar row as typed: its diameters, then its numbers in the given mode.
    void Bar(int32_t row, int32_t dia1, int32_t dia2, uint8_t pitch, const char* number) {
        SetRowDiameters(m, dia1, dia2, row);
        SetIronPitchMode(m, row, pitch);
        ParseIronNumberText(m, number, row);
    }
    // The fill of the cell that shows bar row `barRow` as a cell of `kind`.
    FillResult Empty(int32_t barRow, int32_t kind) {
        const IronGridCell at = IronCellAt(m.LstKind, barRow, kind);
        return FillEmptyIronCell(m, at.column, at.row, barRow, kind);
    }
    FillResult Spread(int32_t barRow, int32_t kind) {
        const IronGridCell at = IronCellAt(m.LstKind, barRow, kind);
        return SpreadIronCell(m, at.column, at.row, barRow, kind);
    }

    test::ListGlobals globals_{5, 1};
    test::ScriptedMessages shown_;
    ListMenu m;
};

TEST_F(LstFillsTest, SizeDefaults) {
    const char* v = "     0.400";
    struct Case {
        const char* what;
        int32_t kind, column, row;
        std::function<void(WorkingEntry&)> before;
        Cells cells;
        int32_t editorColumn, editorRow;
    } const cases[] = {
        {"width A fills five",
         kLstGirder,
         1,
         1,
         nullptr,
         {Size(2, 1, v), Size(3, 1, v), Size(1, 5, v), Size(2, 5, v), Size(3, 5, v)},
         3,
         1},
        {"width B given",
         kLstGirder,
         1,
         1,
         [](WorkingEntry& w) { w.Girder.Sections[1].Width = 0.3f; },
         {Size(3, 1, v), Size(1, 5, v), Size(2, 5, v), Size(3, 5, v)},
         3,
         1},
        {"stirrups given",
         kLstGirder,
         1,
         1,
         [](WorkingEntry& w) {
             for (auto& s : w.Girder.Sections) s.StpWidth = 0.3f;
         },
         {Size(2, 1, v), Size(3, 1, v)},
         3,
         1},
        {"only stirrup A empty",
         kLstGirder,
         1,
         1,
         [](WorkingEntry& w) {
             for (auto& s : w.Girder.Sections) s.StpWidth = s.Width = 0.3f;
             w.Girder.Sections[0].StpWidth = 0;
         },
         {Size(1, 5, v)},
         1,
         1},
        {"depth A",
         kLstGirder,
         1,
         2,
         nullptr,
         {Size(2, 2, v), Size(3, 2, v), Size(1, 6, v), Size(2, 6, v), Size(3, 6, v)},
         3,
         2},
        {"stirrup width A", kLstGirder, 1, 5, nullptr, {Size(2, 5, v), Size(3, 5, v)}, 3, 5},
        {"stirrup height A", kLstGirder, 1, 6, nullptr, {Size(2, 6, v), Size(3, 6, v)}, 3, 6},
        {"width B fills nothing", kLstGirder, 2, 1, nullptr, {}, 2, 1},
        {"wall top thickness", kLstWall, 1, 1, nullptr, {Size(1, 2, v)}, 1, 3},
        {"wall bottom given",
         kLstWall,
         1,
         1,
         [](WorkingEntry& w) { w.Wall.BottomThickness = 0.2f; },
         {},
         1,
         1},
        {"column", kLstColumn, 1, 1, nullptr, {}, 1, 1},
    };
    for (const auto& c : cases) {
        Page(c.kind);
        if (c.before) c.before(m.Work);
        StoreSizeValue(m, 0.4f, c.row, c.column);
        const FillResult r = FillSizeDefaults(m, 0.4f, c.column, c.row);
        EXPECT_EQ(r.cells, c.cells) << c.what;
        EXPECT_EQ(r.column, c.editorColumn) << c.what;
        EXPECT_EQ(r.row, c.editorRow) << c.what;
    }
    Page(kLstGirder);
    StoreSizeValue(m, 0.4f, 1, 1);
    FillSizeDefaults(m, 0.4f, 1, 1);
    for (const auto& s : m.Work.Girder.Sections) {
        EXPECT_EQ(s.Width, 0.4f);
        EXPECT_EQ(s.StpWidth, 0.4f);
    }
    EXPECT_EQ(m.Work.Girder.Sections[0].Depth, 0);
}

TEST_F(LstFillsTest, ColumnHoopsFromTheCHoop) {
    struct Case {
        uint8_t pitch;
        const char* cHoop;
        const char* gHoop;
    } const cases[] = {{1, "@100", "@150"}, {1, "@125", "@188"}, {0, "本4", "本4"}};
    for (const auto& c : cases) {
        Page(kLstColumn);
        Bar(7, kD10, 0, c.pitch, c.cHoop);
        EXPECT_EQ(Empty(8, kIronDiaCell).cells, (Cells{Iron(1, 8, "D10")})) << c.cHoop;
        EXPECT_EQ(Empty(8, kIronNumberCell).cells, (Cells{Iron(2, 8, c.gHoop)})) << c.cHoop;
        EXPECT_EQ(GetIronPitchMode(m, 8), c.pitch);
        // The base-column hoop takes the G-hoop as it is.
        EXPECT_EQ(Empty(12, kIronDiaCell).cells, (Cells{Iron(1, 12, "D10")}));
        EXPECT_EQ(Empty(12, kIronNumberCell).cells, (Cells{Iron(2, 12, c.gHoop)}));
    }
    EXPECT_EQ(Empty(10, kIronTimesCell).cells, (Cells{Iron(3, 10, "×1")}));
    EXPECT_EQ(GetIronMultiplier(m, 10), 1);
    EXPECT_TRUE(Empty(9, kIronNumberCell).cells.empty());

    Page(kLstBaseColumn);  // the column only
    Bar(7, kD10, 0, 1, "@100");
    EXPECT_TRUE(Empty(8, kIronNumberCell).cells.empty());
}

TEST_F(LstFillsTest, GirderEndsFromTheOuterEnd) {
    Page(kLstGirder);
    Bar(1, kD13, 0, 0, "本4");
    Bar(4, kD16, kD13, 0, "本3.2");
    EXPECT_EQ(Empty(2, kIronDiaCell).cells, (Cells{Iron(2, 1, "D13")}));
    EXPECT_EQ(Empty(2, kIronNumberCell).cells, (Cells{Iron(2, 2, "本4")}));
    EXPECT_EQ(Empty(6, kIronDiaCell).cells, (Cells{Iron(3, 3, "D16.D13")}));
    EXPECT_EQ(Empty(6, kIronNumberCell).cells, (Cells{Iron(3, 4, "本3.2")}));

    // Auxiliary stirrups A take the stirrups' pitch, only once they have a bar.
    Bar(7, kD10, 0, 1, "@200");
    EXPECT_TRUE(Empty(10, kIronNumberCell).cells.empty());
    SetRowDiameters(m, kD10, 0, 10);
    SetIronPitchMode(m, 10, 1);
    EXPECT_EQ(Empty(10, kIronNumberCell).cells, (Cells{Iron(1, 8, "@200")}));
    EXPECT_EQ(Empty(10, kIronTimesCell).cells, (Cells{Iron(1, 9, "×1")}));
}

TEST_F(LstFillsTest, WebBarsByTheMiddleStirrupHeight) {
    Defaults().MxRangeData.WebBarFrom = {0.6f, 0.9f, 0};
    Defaults().MxRangeData.WebBarTo = {0.9f, 1.2f};
    Defaults().MxRangeData.WebBarDia = {kD10, kD13, kD16, kD10};
    Defaults().MxRangeData.WebBarCount = {2, 4, 6, 2};
    struct Case {
        float height;
        const char* dia;
        const char* number;
    } const cases[] = {
        {0.5f, "D", "本"},    {0.7f, "D10", "本2"},       {0.9f, "D13", "本4"},
        {1.0f, "D13", "本4"}, {1.3f, "D16.D10", "本6.2"},
    };
    for (const auto& c : cases) {
        Page(kLstGirder);
        m.Work.Girder.Sections[1].StpHeight = c.height;
        EXPECT_EQ(Empty(13, kIronDiaCell).cells, (Cells{Iron(1, 10, c.dia)})) << c.height;
        EXPECT_EQ(Empty(13, kIronNumberCell).cells, (Cells{Iron(2, 10, c.number)})) << c.height;
    }
}

TEST_F(LstFillsTest, GirderTiesFromTheDefaultsSpreadToBAndC) {
    Defaults().MxRangeData.TieBarDia = kD10;
    Defaults().MxRangeData.TieBarPitch = 300;
    Page(kLstGirder);
    Bar(13, kD13, 0, 0, "本3");  // web bars: ties take half their count
    EXPECT_EQ(Empty(14, kIronDiaCell).cells,
              (Cells{Iron(1, 11, "D10"), Iron(2, 11, "D10"), Iron(3, 11, "D10")}));
    FillResult r = Empty(14, kIronNumberCell);
    EXPECT_EQ(r.cells, (Cells{Iron(1, 12, "@300"), Iron(2, 12, "@300"), Iron(3, 12, "@300")}));
    EXPECT_EQ(GetIronPitchMode(m, 16), 1);
    r = Empty(14, kIronTimesCell);
    EXPECT_EQ(r.cells, (Cells{Iron(1, 13, "×1"), Iron(2, 13, "×1"), Iron(3, 13, "×1")}));
    EXPECT_EQ(r.column, 3);
    EXPECT_EQ(r.row, 13);
    EXPECT_TRUE(r.toRegister);
}

TEST_F(LstFillsTest, WallOpeningBarCounts) {
    Page(kLstWall);
    m.Work.Wall.SingleDouble = 1;
    EXPECT_EQ(Empty(8, kIronNumberCell).cells, (Cells{Iron(2, 8, "本")}));  // no bar yet
    SetRowDiameters(m, kD13, 0, 9);
    EXPECT_EQ(Empty(9, kIronNumberCell).cells, (Cells{Iron(2, 9, "本1")}));
    m.Work.Wall.SingleDouble = 2;
    SetRowDiameters(m, kD13, 0, 10);
    EXPECT_EQ(Empty(10, kIronNumberCell).cells, (Cells{Iron(2, 10, "本2")}));
    EXPECT_TRUE(Empty(10, kIronNumberCell).cells.empty()) << "a row with a count keeps it";
    EXPECT_TRUE(Empty(1, kIronNumberCell).cells.empty());
}

TEST_F(LstFillsTest, GirderStirrupsSpread) {
    Page(kLstGirder);
    Bar(7, kD10, 0, 1, "@200");
    EXPECT_EQ(Spread(7, kIronDiaCell).cells, (Cells{Iron(2, 5, "D10"), Iron(3, 5, "D10")}));
    FillResult r = Spread(7, kIronNumberCell);
    EXPECT_EQ(r.cells, (Cells{Iron(2, 6, "@200"), Iron(3, 6, "@200")}));
    EXPECT_EQ(r.column, 3);
    EXPECT_EQ(r.row, 6);
    // B and C with values of their own stay.
    Bar(7, kD10, 0, 1, "@150");
    r = Spread(7, kIronNumberCell);
    EXPECT_TRUE(r.cells.empty());
    EXPECT_EQ(r.column, 1);
    EXPECT_EQ(IronNumberText(m, 8), "@200");
    // Only one of them: both take it.
    SetRowCounts(m, 0, 0, 9);
    EXPECT_EQ(Spread(7, kIronNumberCell).cells, (Cells{Iron(2, 6, "@150"), Iron(3, 6, "@150")}));

    Bar(10, kD10, 0, 1, "@200");
    ParseIronTimesText(m, "2", 10);
    r = Spread(10, kIronTimesCell);
    EXPECT_EQ(r.cells, (Cells{Iron(2, 9, "×2"), Iron(3, 9, "×2")}));
    EXPECT_EQ(r.column, 3);
    EXPECT_FALSE(r.toRegister);
    EXPECT_TRUE(Spread(4, kIronDiaCell).cells.empty());
}

TEST_F(LstFillsTest, UniformSlabsSpreadPositionOne) {
    Page(kLstSlab);
    m.Work.Slab.Mochi = 1;
    Bar(1, kD13, 0, 1, "@200");
    EXPECT_EQ(Spread(1, kIronDiaCell).cells,
              (Cells{Iron(3, 1, "D13"), Iron(5, 1, "D13"), Iron(7, 1, "D13")}));
    FillResult r = Spread(1, kIronNumberCell);
    EXPECT_EQ(r.cells, (Cells{Iron(4, 1, "@200"), Iron(6, 1, "@200"), Iron(8, 1, "@200")}));
    EXPECT_EQ(r.column, 8);
    EXPECT_EQ(IronNumberText(m, 15), "@200");

    Bar(35, kD10, 0, 1, "@250");
    Spread(35, kIronDiaCell);
    r = Spread(35, kIronNumberCell);
    EXPECT_EQ(r.cells, (Cells{Iron(4, 5, "@250"), Iron(6, 5, "@250"), Iron(8, 5, "@250"), Iron(2, 10, "@250"),
                              Iron(4, 10, "@250"), Iron(6, 10, "@250"), Iron(8, 10, "@250")}));
    EXPECT_EQ(IronDiaText(m, 42), "D10");
    // Ties counted by number clear the other seven.
    Bar(35, kD10, 0, 0, "本4");
    r = Spread(35, kIronNumberCell);
    ASSERT_EQ(r.cells.size(), 14u);
    EXPECT_EQ(r.cells[0], Iron(3, 5, "D"));
    EXPECT_EQ(r.cells[1], Iron(4, 5, "@"));
    EXPECT_EQ(IronDiaText(m, 39), "D");
    EXPECT_EQ(m.Work.SlabVoid.ShortTies[1].Number1, 0);
}

TEST_F(LstFillsTest, SlabPositionThreeFillsAnEmptyPositionFour) {
    Page(kLstSlab);
    Bar(3, kD13, 0, 1, "@250");
    EXPECT_EQ(Spread(3, kIronDiaCell).cells, (Cells{Iron(7, 1, "D13")}));
    FillResult r = Spread(3, kIronNumberCell);
    EXPECT_EQ(r.cells, (Cells{Iron(8, 1, "@250")}));
    EXPECT_EQ(r.column, 8);

    // Position 4 already holding @200 is not overwritten.
    Page(kLstRPlate);
    Bar(9, kD13, 0, 1, "@250");
    Bar(17, kD10, 0, 1, "@200");
    EXPECT_TRUE(Spread(9, kIronDiaCell).cells.empty());
    r = Spread(9, kIronNumberCell);
    EXPECT_TRUE(r.cells.empty());
    EXPECT_EQ(r.column, 6);
    EXPECT_EQ(IronNumberText(m, 17), "@200");

    Page(kLstSlab);
    m.Work.Slab.Name.text = "VS1";  // void slabs enter each position
    Bar(3, kD13, 0, 1, "@250");
    EXPECT_TRUE(Spread(3, kIronNumberCell).cells.empty());
}

TEST_F(LstFillsTest, EnteringTheEndStripsOfABottomRowChecksBendBars) {
    Page(kLstSlab);
    for (auto& t : m.Work.SlabVoid.EndTexts) t.text = "2";
    // Middle strip 6 m: 31 and 16 bars on top, 16 and 31 at the bottom.
    Bar(1, kD13, 0, 1, "@200");
    Bar(2, kD13, 0, 1, "@400");
    Bar(4, kD13, 0, 1, "@400");
    Bar(5, kD13, 0, 1, "@200");
    Bar(6, kD13, 0, 1, "@400");
    FillResult r = Spread(5, kIronNumberCell);  // position 2: no check yet
    EXPECT_EQ(r.bendChecked, 0);
    EXPECT_EQ(m.Work.Slab.Bend[0], 0);
    r = Spread(6, kIronNumberCell);
    EXPECT_EQ(r.column, 8);
    EXPECT_EQ(r.bendChecked, 1);
    EXPECT_EQ(m.Work.Slab.Bend, (std::array<uint8_t, 4>{1, 0, 0, 0}));

    Bar(12, kD13, 0, 1, "@400");
    EXPECT_EQ(Spread(12, kIronDiaCell).bendChecked, 2);
}

TEST_F(LstFillsTest, WallsSpreadToTheInnerFaceAndOpeningBars) {
    Page(kLstWall);
    m.Work.Wall.SingleDouble = 2;
    Bar(1, kD13, 0, 1, "@200");
    SetRowDiameters(m, kD10, 0, 2);
    // Both faces given: the opening bars take the bar after the largest, D13.
    EXPECT_EQ(Spread(1, kIronDiaCell).cells, (Cells{Iron(1, 8, "D16")}));
    FillResult r = Spread(1, kIronNumberCell);
    EXPECT_EQ(r.cells, (Cells{Iron(2, 2, "@200")}));
    EXPECT_EQ(r.column, 2);
    EXPECT_EQ(r.row, 2);

    Bar(3, kD10, 0, 1, "@200");
    EXPECT_EQ(Spread(3, kIronDiaCell).cells,
              (Cells{Iron(1, 4, "D10"), Iron(1, 9, "D13"), Iron(1, 10, "D16")}));

    // The opening bars go one size up, but not past the 20th bar.
    Page(kLstWall);
    Bar(1, 20, 0, 1, "@200");
    EXPECT_EQ(Spread(1, kIronDiaCell).cells, (Cells{Iron(1, 8, "D51")}));
}

TEST_F(LstFillsTest, SingleWallsPassTheRowsTheyDoNotUse) {
    const Cells cleared5{Iron(1, 5, "D"), Iron(2, 5, "@")};
    const Cells cleared67{Iron(1, 6, "D"), Iron(2, 6, "@"), Iron(1, 7, "D"), Iron(2, 7, "@")};
    Cells cleared567 = cleared5;
    cleared567.insert(cleared567.end(), cleared67.begin(), cleared67.end());
    struct Case {
        const char* what;
        int32_t walls, barRow;
        const char* taper;
        Cells cells;
        int32_t editorRow;
    } const cases[] = {
        {"single, no taper", 1, 3, "", cleared567, 7},
        {"single with taper", 1, 3, "H/2", cleared5, 5},
        {"double", 2, 3, "", {Iron(2, 4, "@")}, 4},  // the inner face has no bar yet {"ties, no taper", 2, 5,
                                                     // "", cleared67, 7},
        {"ties with taper", 1, 5, "H/2", {}, 5},
    };
    for (const auto& c : cases) {
        Page(kLstWall);
        m.Work.Wall.SingleDouble = c.walls;
        m.Work.Wall.TaperHeight.text = c.taper;
        Bar(c.barRow, kD10, 0, 1, "@200");
        Bar(6, kD10, 0, 1, "@300");
        Bar(7, kD10, 0, 1, "@300");
        const FillResult r = Spread(c.barRow, kIronNumberCell);
        EXPECT_EQ(r.cells, c.cells) << c.what;
        EXPECT_EQ(r.column, 2) << c.what;
        EXPECT_EQ(r.row, c.editorRow) << c.what;
    }
    EXPECT_EQ(IronDiaText(m, 6), "D10") << "a taper keeps its rows";
    EXPECT_TRUE(shown_.shown.empty());
}

}  // namespace
}  // namespace tesk
