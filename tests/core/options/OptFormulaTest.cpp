#include <gtest/gtest.h>

#include <string>

#include "core/options/OptCalSub2.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class OptFormulaTest : public ::testing::Test {
  protected:
    void SetUp() override { test::SetBarTable(); }
    test::ScriptedMessages messages;
    OptCalState s;
};

TEST_F(OptFormulaTest, TheCheckAcceptsOrNamesTheFault) {
    struct Case {
        int32_t grid;
        const char* text;
        const char* result;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {
        {1, "", "DEL", nullptr},
        {1, "1.2*0.6", "1.2*0.6", nullptr},
        {1, "A*b+c", "A*b+c", nullptr},
        {1, "1,2", "", kFormulaBadCharacter},
        {1, "1 2", "", kFormulaBadCharacter},
        {1, "2d", "", kFormulaBadCharacter},  // no diameter in concrete and formwork
        {2, "2d", "", kFormulaBadCharacter},
        {3, "2d", "2d", nullptr},
        {4, "40d+1", "40d+1", nullptr},
        {12, "t", "", kFormulaBadCharacter},
        {1, "(1.2+0.3", "", kFormulaBadText},
        {1, "1/0", "", kFormulaDivideByZero},
        // d after no operand reads *t: d*40 gives *t*40, which does not parse.
        {3, "d*40", "", kFormulaBadText},
        {3, "(d)", "", kFormulaBadText},
        {4, "d", "", kFormulaBadText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in grid " + std::to_string(c.grid));
        messages.shown.clear();
        s.CurGrid = c.grid;
        EXPECT_EQ(CheckOptionFormula(s, c.text), c.result);
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

// Entry: 定 40, 余 10, 継 40, welded from D19 (row 4). Rebar row 0: D13 (row 2) with 定 2, 余 0,
// 継 1.
class OptRebarRowTest : public OptFormulaTest {
  protected:
    void SetUp() override {
        OptFormulaTest::SetUp();
        s.CurGrid = kRebarGrid;
        s.WorkEntry.Tei = 40;
        s.WorkEntry.Yo = 10;
        s.WorkEntry.Tsugi = 40;
        s.WorkEntry.GasFromRow = 4;
        OptRebarRow& r = s.WorkEntry.Rebar[0];
        r.DiaRow = 2;
        r.TeiCount = 2;
        r.TsugiCount = 1;
    }
};

TEST_F(OptRebarRowTest, ARebarRowGetsItsAnchorageExtraAndLapTerms) {
    // 3.5+40*t*2+10*t*0+40*t*1 with t = 0.013: L = 3.5 + 1.04 + 0.52 = 5.06; 10 bars: 50.600.
    std::string formula = "3.5";
    EXPECT_EQ(EvalOptionRow(s, formula, "10", 0), "50.600");
    EXPECT_EQ(formula, "3.5+40*t*2+10*t*0+40*t*1");
    // D22 is not below D19: no lap term. L = 3.5 + 80 x 0.022 = 5.26; 52.600.
    s.WorkEntry.Rebar[0].DiaRow = 5;
    formula = "3.5";
    EXPECT_EQ(EvalOptionRow(s, formula, "10", 0), "52.600");
    // No bar: t = 0, L = 3.5.
    s.WorkEntry.Rebar[0].DiaRow = 0;
    formula = "3.5";
    EXPECT_EQ(EvalOptionRow(s, formula, "2", 0), "7.000");
}

TEST_F(OptRebarRowTest, ADividedRebarCountIsRoundedUpAndOtherCountsAreNot) {
    s.WorkEntry.Tei = s.WorkEntry.Yo = s.WorkEntry.Tsugi = 0;
    struct Case {
        int32_t grid;
        const char* count;
        const char* result;
    };
    for (const Case& c : {Case{3, "25/2", "13.000"}, Case{3, "24/2", "12.000"}, Case{3, "12.5", "12.500"},
                          Case{1, "25/2", "12.500"}}) {
        SCOPED_TRACE(c.count);
        s.CurGrid = c.grid;
        std::string formula = "1";
        EXPECT_EQ(EvalOptionRow(s, formula, c.count, 0), c.result);
    }
}

TEST_F(OptFormulaTest, AnOversizedResultIsWarnedAndStillGiven) {
    std::string formula = "5000";
    EXPECT_EQ(EvalOptionRow(s, formula, "2000", 0), "10000000.000");
    EXPECT_EQ(messages.LastText(), kOptValueTooLarge);
}

TEST_F(OptFormulaTest, TheNumeralsAreTheEntrysAndTheGridRowGetsItsResult) {
    s.WorkEntry.A = 2;
    s.WorkEntry.B = 3;
    s.WorkEntry.C = 0.5f;
    SetNumeralSymbols(s);
    OptGridCells& g = s.Grid(kConcreteGrid);
    g.Cell(2, 3) = "A*b*C";  // 3
    g.Cell(3, 3) = "4";
    EvalGridRow(s, 2);
    EXPECT_EQ(g.Cell(4, 3), "12.000");

    // An earthwork row: columns 1, 2 and 3.
    s.CurGrid = 7;
    s.Grid(7).Cell(1, 1) = "a+c";
    s.Grid(7).Cell(2, 1) = "2";
    EvalGridRow(s, 0);
    EXPECT_EQ(s.Grid(7).Cell(3, 1), "5.000");

    // A count accepted with A = 3 that divides by zero once A is 2 shows no result.
    g.Cell(3, 3) = "10/(A-2)";
    s.CurGrid = kConcreteGrid;
    g.Cell(4, 3) = "old";
    EvalGridRow(s, 2);
    EXPECT_EQ(g.Cell(4, 3), "");

    s.CurGrid = kWeldGrid;
    s.Grid(kWeldGrid).Cell(2, 1) = "3";
    EvalGridRow(s, 0);
    EXPECT_EQ(s.Grid(kWeldGrid).Cell(2, 1), "3");
}

TEST_F(OptRebarRowTest, TheDiametersOfTheBarRows) {
    EXPECT_EQ(RowBarDiameter(s, 0), 13);
    EXPECT_EQ(RowBarDiameter(s, 1), 0);  // no bar
    EXPECT_EQ(BarRowDiameter(4), 19);
    EXPECT_EQ(BarRowDiameter(0), 100);   // blank: every bar below 100 mm is lapped
    EXPECT_EQ(BarRowDiameter(50), 100);  // a row without a name
}

TEST_F(OptRebarRowTest, ABarNamedWithAPointCountsWholeMillimetres) {
    // D12.7 at row 8 is 12 mm: 1+40*t*1+10*t*0+40*t*0 with t = 0.012 gives 1 + 0.48 = 1.48
    // (127 mm would give 6.08); one bar.
    Defaults().MxRangeData.DiaNames[8] = "D12.7";
    OptRebarRow& r = s.WorkEntry.Rebar[1];
    r.DiaRow = 8;
    r.TeiCount = 1;
    s.WorkEntry.GasFromRow = 1;  // welded from D10 on: no lap term
    std::string formula = "1";
    EXPECT_EQ(EvalOptionRow(s, formula, "1", 1), "1.480");
}

}  // namespace
}  // namespace tesk
