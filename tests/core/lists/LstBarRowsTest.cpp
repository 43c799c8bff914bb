#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/lists/EasyTategu.h"
#include "core/lists/IronRowStore.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

const std::string kRange = RangeMessage("0", "30000");

class LstBarRowsTest : public ::testing::Test {
  protected:
    LstBarRowsTest() {
        const char* names[] = {"", "D10", "D13", "D16", "D19", "D22", "D25", "S10"};
        for (std::size_t i = 0; i < std::size(names); ++i) Defaults().MxRangeData.DiaNames[i] = names[i];
        Defaults().MxRangeData.DiaNames[21] = "D51";
    }
    ListMenu Menu(int32_t kind) {
        ListMenu m;
        m.LstKind = kind;
        return m;
    }
    test::ListGlobals globals_{5, 1};
    test::ScriptedMessages shown_;
};

TEST_F(LstBarRowsTest, GridCellsNameTheirBarRows) {
    struct Case {
        int32_t lstKind, column, row, kind, barRow;
    } const cases[] = {
        {kLstFooting, 1, 1, kIronDiaCell, 1},
        {kLstFooting, 2, 6, kIronNumberCell, 6},
        {kLstFooting, 3, 1, kIronNoCell, 0},
        {kLstColumn, 3, 10, kIronTimesCell, 10},
        {kLstBaseColumn, 2, 12, kIronNumberCell, 12},
        {kLstGirder, 2, 2, kIronNumberCell, 2},
        {kLstGirder, 3, 4, kIronNumberCell, 6},
        {kLstGirder, 1, 9, kIronTimesCell, 10},
        {kLstGirder, 2, 10, kIronNumberCell, 13},
        {kLstGirder, 3, 10, kIronNoCell, 0},
        {kLstGirder, 3, 13, kIronTimesCell, 16},
        {kLstGirder, 1, 5, kIronDiaCell, 7},
        {kLstSlab, 7, 1, kIronDiaCell, 15},
        {kLstSlab, 8, 1, kIronNumberCell, 15},
        {kLstSlab, 3, 2, kIronNumberCell, 20},
        {kLstRPlate, 7, 9, kIronNumberCell, 34},
        {kLstSlab, 1, 5, kIronDiaCell, 35},
        {kLstSlab, 8, 10, kIronNumberCell, 42},
        {kLstSlab, 5, 8, kIronDiaCell, 12},
        {kLstSlab, 3, 11, kIronDiaCell, 0},
        {kLstSlab, 2, 12, kIronNumberCell, 14},
        {kLstWall, 2, 10, kIronNumberCell, 10},
        {kLstWall, 1, 11, kIronNoCell, 0},
        {kLstVoidSlab, 1, 1, kIronNoCell, 0},
    };
    for (const auto& c : cases) {
        const IronCellRef ref = IronCellOf(c.lstKind, c.column, c.row);
        EXPECT_EQ(ref.kind, c.kind) << c.lstKind << " (" << c.column << "," << c.row << ")";
        EXPECT_EQ(ref.barRow, c.barRow) << c.lstKind << " (" << c.column << "," << c.row << ")";
    }
}

TEST_F(LstBarRowsTest, RuleModes) {
    struct Case {
        int32_t lstKind, row, mode;
    } const cases[] = {
        {kLstFooting, 1, 0}, {kLstColumn, 6, 0}, {kLstColumn, 7, 1}, {kLstGirder, 13, 0}, {kLstGirder, 14, 1},
        {kLstGirder, 9, 1},  {kLstSlab, 12, 1},  {kLstSlab, 13, 0},  {kLstRPlate, 18, 1}, {kLstSlab, 19, 0},
        {kLstSlab, 35, 1},   {kLstWall, 7, 1},   {kLstWall, 8, 0},   {kLstSlab, 43, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IronRuleMode(c.lstKind, c.row), c.mode) << c.lstKind << " row " << c.row;
}

TEST_F(LstBarRowsTest, NumberCells) {
    struct Case {
        int32_t lstKind, row, dia1, dia2;
        uint8_t mode;
        const char* typed;
        const char* shown;
        int32_t n1, n2;
        std::string message;
    } const cases[] = {
        {kLstGirder, 1, 2, 1, 0, "本7", "本4.3", 4, 3, ""},
        {kLstGirder, 1, 2, 0, 0, "4.3", "本4", 4, 3, ""},
        {kLstGirder, 1, 2, 0, 0, "@150", "本0", 0, 0, ""},
        {kLstWall, 1, 2, 0, 1, "150", "@150", 150, 0, ""},
        {kLstWall, 1, 2, 0, 1, "@ 200", "@200", 200, 0, ""},
        {kLstGirder, 1, 2, 0, 0, "30001", "本0", 0, 0, kRange},
        {kLstWall, 1, 2, 0, 1, "30001", "@0", 0, 0, kRange},
        {kLstGirder, 1, 2, 0, 0, "本x", "本0", 0, 0, ""},
        {kLstGirder, 1, 2, 0, 0, "4.3.2", "本4", 4, 0, kReenterMessage},
        {kLstFooting, 1, 2, 1, 0, "本 5 ", "本3.2", 3, 2, ""},
        {kLstFooting, 1, 0, 0, 0, "本5", "本", 0, 0, ""},
        {kLstWall, 2, 0, 0, 0, "本5", "@", 0, 0, ""},  // an empty pitch row shows "@"
    };
    for (const auto& c : cases) {
        ListMenu m = Menu(c.lstKind);
        SetRowDiameters(m, c.dia1, c.dia2, c.row);
        IronRow& r = *IronRowOf(m, c.row);
        r.PitchMode = c.mode;
        shown_.shown.clear();
        EXPECT_EQ(ParseIronNumberText(m, c.typed, c.row), c.shown) << c.typed;
        EXPECT_EQ(r.Number1, c.n1) << c.typed;
        EXPECT_EQ(r.Number2, c.n2) << c.typed;
        EXPECT_EQ(shown_.LastText(), c.message) << c.typed;
    }
}

TEST_F(LstBarRowsTest, EmptyRowsShowAndResetTheirRule) {
    ListMenu m = Menu(kLstWall);
    m.Work.Wall.Rows[0].PitchMode = 0;  // a pitch row left in count mode
    m.Work.Wall.Rows[8].PitchMode = 1;  // a count row left in pitch mode
    EXPECT_EQ(IronNumberText(m, 1), "@");
    EXPECT_EQ(IronNumberText(m, 9), "本");
    EXPECT_EQ(m.Work.Wall.Rows[0].PitchMode, 1);
    EXPECT_EQ(m.Work.Wall.Rows[8].PitchMode, 0);
    // A row with a diameter keeps the mode it has.
    SetRowDiameters(m, 2, 0, 1);
    m.Work.Wall.Rows[0].PitchMode = 0;
    EXPECT_EQ(IronNumberText(m, 1), "本0");
    EXPECT_EQ(m.Work.Wall.Rows[0].PitchMode, 0);
    EXPECT_EQ(IronDiaText(m, 1), "D13");
    EXPECT_EQ(IronDiaText(m, 2), "D");
}

TEST_F(LstBarRowsTest, StarRowsTakeTheMainRowsDiameters) {
    struct Case {
        int32_t mainDia1, mainDia2;
        const char* typed;
        const char* shown;
        std::array<int32_t, 2> pair;
    } const cases[] = {
        {0, 0, "本3", "本", {0, 0}},      {2, 0, "本3", "本3", {3, 0}}, {2, 0, "0", "本", {0, 0}},
        {2, 1, "本2.1", "本2.1", {2, 1}}, {2, 1, "0.0", "本", {0, 0}},  {2, 1, "5", "本3.2", {3, 2}},
    };
    for (const auto& c : cases) {
        ListMenu m = Menu(kLstSlab);
        m.Work.Slab.Name.text = "VS1";
        SetRowDiameters(m, c.mainDia1, c.mainDia2, 10);  // the main row of 31
        EXPECT_EQ(ParseIronNumberText(m, c.typed, 31), c.shown) << c.typed;
        EXPECT_EQ(m.Work.SlabVoid.LongStarPairs[4], c.pair) << c.typed;
        EXPECT_EQ(GetIronNumberKind(m, 31), m.Work.Slab.Rows[9].NumberKind);
        EXPECT_EQ(GetIronPitchMode(m, 31), 0);
    }
}

TEST_F(LstBarRowsTest, DiameterCells) {
    struct Case {
        const char* typed;
        const char* shown;
        int32_t dia1, dia2, kind;
    } const cases[] = {
        {"D13", "D13", 2, 0, 1},        {"D13.10", "D13.D10", 2, 1, 2}, {"D13.D10", "D13.D10", 2, 1, 2},
        {"D10D13", "D10.D13", 1, 2, 2}, {"D13D10", "D13.D10", 2, 1, 2}, {"X", "D", 0, 0, 0},
        {"D99.D10", "D", 0, 0, 0},      {"D13.X", "D13", 2, 0, 1},      {"", "D", 0, 0, 0},
        {"D51", "D51", 21, 0, 1},
    };
    for (const auto& c : cases) {
        ListMenu m = Menu(kLstGirder);
        m.Work.Girder.Rows[0].Number1 = 4;
        EXPECT_EQ(ParseIronDiaText(m, c.typed, 1), c.shown) << c.typed;
        const IronRow& r = m.Work.Girder.Rows[0];
        EXPECT_EQ(r.Dia1, c.dia1) << c.typed;
        EXPECT_EQ(r.Dia2, c.dia2) << c.typed;
        EXPECT_EQ(r.NumberKind, c.kind) << c.typed;
        EXPECT_EQ(r.Number1, 4) << "counts stay";
    }
    EXPECT_TRUE(shown_.shown.empty()) << "a diameter that names no bar gives no message";
}

TEST_F(LstBarRowsTest, MultiplierCells) {
    struct Case {
        int32_t lstKind, row;
        const char* typed;
        const char* shown;
        int32_t stored;
        std::string message;
    } const cases[] = {
        {kLstColumn, 10, "×2", "×2", 2, ""}, {kLstColumn, 11, "×2.5", "×", 0, kReenterMessage},
        {kLstGirder, 16, "", "×", 0, ""},    {kLstGirder, 10, "30001", "×", 0, kRange},
        {kLstGirder, 13, "3", "×3", 0, ""},  // web bars have no multiplier
    };
    for (const auto& c : cases) {
        ListMenu m = Menu(c.lstKind);
        shown_.shown.clear();
        EXPECT_EQ(ParseIronTimesText(m, c.typed, c.row), c.shown) << c.typed;
        EXPECT_EQ(GetIronMultiplier(m, c.row), c.stored) << c.typed;
        EXPECT_EQ(shown_.LastText(), c.message) << c.typed;
    }
}

TEST_F(LstBarRowsTest, SpaceSwitchesThePitch) {
    struct Case {
        int32_t lstKind, row;
        uint8_t before;
        const char* shown;
        int32_t after;
    } const cases[] = {
        {kLstWall, 1, 1, "本", 0},    {kLstWall, 1, 0, "@", 1},    {kLstFooting, 4, 0, "@", 1},
        {kLstFooting, 5, 1, "本", 0}, {kLstGirder, 1, 1, "本", 0}, {kLstSlab, 13, 1, "本", 0},
        {kLstSlab, 35, 1, "本", 0},   {kLstColumn, 12, 0, "@", 1},
    };
    for (const auto& c : cases) {
        ListMenu m = Menu(c.lstKind);
        IronRow& r = *IronRowOf(m, c.row);
        r.PitchMode = c.before;
        r.Number1 = 200;
        r.Number2 = 3;
        EXPECT_EQ(ToggleIronPitch(m, c.row), c.shown) << c.lstKind << " row " << c.row;
        EXPECT_EQ(r.PitchMode, c.after) << c.lstKind << " row " << c.row;
        EXPECT_EQ(r.Number1, 0);
        EXPECT_EQ(r.Number2, 0);
    }
    ListMenu m = Menu(kLstSlab);
    m.Work.SlabVoid.ShortStarPairs[0] = {2, 1};
    EXPECT_EQ(ToggleIronPitch(m, 19), "本");
    EXPECT_EQ(m.Work.SlabVoid.ShortStarPairs[0], (std::array<int32_t, 2>{0, 0}));
}

TEST_F(LstBarRowsTest, Queries) {
    ListMenu m = Menu(kLstSlab);
    m.Work.Slab.Rows[13].Number1 = 2;
    m.Work.SlabVoid.Pos4[0].Number1 = 2;
    EXPECT_TRUE(IronRowHasNumber(m, 14));
    EXPECT_FALSE(IronRowHasNumber(m, 15)) << "slab rows past 14 are never asked";
    EXPECT_FALSE(IronRowHasNumber(m, 0));
    m.LstKind = kLstGirder;
    m.Work.Girder.Rows[9].Number2 = 1;  // ties C
    EXPECT_TRUE(IronRowHasNumber(m, 16));

    EXPECT_FALSE(CellTextNotNumber(" 12 "));
    EXPECT_FALSE(CellTextNotNumber("."));
    EXPECT_TRUE(CellTextNotNumber("  "));
    EXPECT_TRUE(CellTextNotNumber("1a"));
    EXPECT_TRUE(CellTextNotNumber(""));

    EXPECT_EQ(JoinIronNumberText("4", "", 0), "本4");
    EXPECT_EQ(JoinIronNumberText("4", "3", 1), "@4");
    EXPECT_EQ(JoinIronNumberText("4", "3", 2), "");

    m.LstKind = kLstWall;
    m.Data.Walls.resize(2);
    m.Data.Walls[1].Name.text = "W2";
    EXPECT_EQ(GetLstEntryName(m, 1), "W2");
    EXPECT_EQ(GetLstEntryName(m, 2), "");
    m.LstKind = kLstVoidSlab;
    m.Data.VoidSlabs.resize(1);
    m.Data.VoidSlabs[0].Name.text = "V1";
    EXPECT_EQ(GetLstEntryName(m, 0), "");

    m.LstKind = kLstRPlate;
    m.Work.RPlate.Name.text = "vs2";
    EXPECT_TRUE(IsVoidSlabEntry(m));
    m.Work.RPlate.Name.text = "SV2";
    EXPECT_FALSE(IsVoidSlabEntry(m));
}

TEST_F(LstBarRowsTest, BatchOpeningCells) {
    struct DiaCase {
        const char* typed;
        const char* shown;
        int32_t dia1, dia2;
    } const dias[] = {
        {"D13", "D13", 2, 0},        {"D13.D10", "D13.D10", 2, 1}, {"D13.10", "D13.D10", 2, 1},
        {"D10D13", "D10.D13", 1, 2}, {"D51", "D", 0, 0},           {"D13.D51", "D13", 2, 0},
    };
    for (const auto& c : dias) {
        const EasyTateguDia d = EasyTategu_DiaParse(c.typed);
        EXPECT_EQ(d.Text, c.shown) << c.typed;
        EXPECT_EQ(d.Dia1, c.dia1) << c.typed;
        EXPECT_EQ(d.Dia2, c.dia2) << c.typed;
    }
    struct CountCase {
        const char* typed;
        int32_t dia1, dia2;
        std::array<int32_t, 2> counts;
    } const counts[] = {
        {"本5", 2, 1, {3, 2}}, {"本3.2", 2, 0, {3, 2}}, {"本4", 0, 0, {4, 0}},
        {"", 2, 1, {0, 0}},    {"本4.", 0, 0, {0, 0}},  {"本6.0", 2, 1, {3, 3}},
        {"本x", 2, 0, {0, 0}}, {"本3.x", 2, 1, {2, 1}}, {"本", 2, 0, {0, 0}},
    };
    for (const auto& c : counts)
        EXPECT_EQ(EasyTategu_CountParse(c.typed, c.dia1, c.dia2), c.counts) << c.typed;
    EXPECT_TRUE(shown_.shown.empty());
    EXPECT_EQ(EasyTategu_CountText(3, 2), "本3.2");
    EXPECT_EQ(EasyTategu_CountText(0, 2), "本");
    EXPECT_EQ(EasyTategu_CountText(4, 0), "本4");
}

}  // namespace
}  // namespace tesk
