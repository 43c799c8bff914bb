#include <gtest/gtest.h>

#include "core/options/Mice_Step.h"
#include "core/options/OptCalSub2.h"
#include "core/options/OptCalSub3.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

TEST(PitchBarCountTest, OneBarMoreThanThePitchesTheLastRoundedUp) {
    struct Case {
        float length;
        int32_t pitch, bars;
    };
    for (const Case& c : {
             Case{1.2f, 200, 7},         // 1200 / 200 = 6 pitches, 7 bars
             Case{3.4985712f, 150, 25},  // 3499 mm: 23 pitches and 49 mm, 25 bars
             Case{12.5f, 200, 64},       // 62.5 pitches: 63 and one
             Case{0.0625f, 1, 63},       // 62.5 mm is 62 (halves to even): 62 + 1
             Case{0.1875f, 1, 189},      // 187.5 mm is 188
             Case{0, 200, 1},
             Case{1.2f, 0, 0},
             Case{1.2f, -5, 0},
         }) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(PitchBarCount(c.length, c.pitch), c.bars);
    }
}

SectionBarRow Bar(int32_t dia1, int32_t dia2, int32_t count1, int32_t count2, uint8_t pitch, int32_t dias) {
    SectionBarRow b;
    b.Dia1 = dia1;
    b.Dia2 = dia2;
    b.Count1 = count1;
    b.Count2 = count2;
    b.PitchMode = pitch;
    b.DiaCount = dias;
    return b;
}

TEST(BarRowCountsTest, CountsAsTypedOrSpreadOverTheLength) {
    struct Case {
        const char* what;
        SectionBarRow bar;
        float length;
        BarRowResult result;
    };
    const Case cases[] = {
        {"no diameter", Bar(2, 3, 5, 6, 0, 0), 1.2f, {}},
        {"count, one diameter", Bar(2, 0, 5, 6, 0, 1), 1.2f, {2, 5, 0, 0}},
        {"count, two diameters", Bar(2, 3, 5, 6, 0, 2), 1.2f, {2, 5, 3, 6}},
        {"pitch, one diameter", Bar(2, 0, 200, 0, 1, 1), 1.2f, {2, 7, 0, 0}},
        // 7 bars: the first diameter takes the odd one.
        {"pitch, two diameters", Bar(2, 3, 200, 0, 1, 2), 1.2f, {2, 4, 3, 3}},
        {"pitch, one bar in all", Bar(2, 3, 200, 0, 1, 2), 0, {2, 1, 3, 0}},
        {"pitch, odd diameter count", Bar(2, 3, 200, 0, 1, 3), 1.2f, {2, 0, 0, 0}},
        {"unknown mode", Bar(2, 3, 200, 0, 2, 1), 1.2f, {2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BarRowCounts(c.bar, c.length), c.result);
    }
}

class PutFormulaCellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        test::SetDefaultStockLengths();
        Defaults().MxRangeData.KataNames[0] = "普通型枠";
        s.ConcreteNames[0] = "Fc21";
    }
    test::ScriptedMessages messages;
    OptCalState s;
};

TEST_F(PutFormulaCellTest, AConcreteRowIsStoredShownAndComputed) {
    PutFormulaCell(s, "*", 1, kTypeCell, 0);
    PutFormulaCell(s, "0.300*0.180*10/2*1.200", 1, kFormulaCell, 0);
    PutFormulaCell(s, "1", 1, kCountCell, 0);
    PutFormulaCell(s, "段部", 1, kMemoCell, 0);
    const OptTypedRow& r = s.WorkEntry.Concrete[0];
    EXPECT_EQ(r.Choice, 0);
    EXPECT_EQ(r.Formula.Text(), "0.300*0.180*10/2*1.200");
    EXPECT_EQ(r.Multiplier.Text(), "1");
    EXPECT_EQ(r.Memo.Text(), "段部");
    const OptGridCells& g = s.Grid(1);
    EXPECT_EQ(g.Cell(1, 1), "*");
    EXPECT_EQ(g.Cell(2, 1), "0.300*0.180*10/2*1.200");
    EXPECT_EQ(g.Cell(3, 1), "1");
    EXPECT_EQ(g.Cell(4, 1), "0.324");  // 0.3 x 0.18 x 10 / 2 x 1.2
    EXPECT_EQ(g.Cell(5, 1), "");       // the memo column is not touched

    PutFormulaCell(s, "1", 2, kTypeCell, 3);
    EXPECT_EQ(s.WorkEntry.Formwork[3].Choice, 1);
    EXPECT_EQ(s.Grid(2).Cell(1, 4), "1");
    EXPECT_TRUE(messages.shown.empty());
}

// 26 characters do not fit the 25 of a formula, 16 not the 15 of a count: nothing is stored,
// the cell stays empty and the row is named.
TEST_F(PutFormulaCellTest, ATextLongerThanItsFieldIsNotStoredCut) {
    PutFormulaCell(s, "0.300*0.180*10/2*1.200+0.5", 1, kFormulaCell, 1);
    EXPECT_TRUE(s.WorkEntry.Concrete[1].Formula.Empty());
    EXPECT_EQ(s.Grid(1).Cell(2, 2), "");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(kGeneratedTooLong) + "\r\nコンクリート 2行目");

    PutFormulaCell(s, "1234567890123456", 3, kCountCell, 4);
    EXPECT_TRUE(s.WorkEntry.Rebar[4].Count.Empty());
    EXPECT_EQ(s.Grid(3).Cell(6, 5), "");
    EXPECT_EQ(messages.LastText(), std::string(kGeneratedTooLong) + "\r\n鉄筋 5行目");

    messages.shown.clear();
    PutFormulaCell(s, "0.300*0.180*10/2*1.20000", 1, kFormulaCell, 1);  // 25: fits
    EXPECT_EQ(s.WorkEntry.Concrete[1].Formula.Text(), "0.300*0.180*10/2*1.20000");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PutFormulaCellTest, ARefusedFormulaLeavesTheCellEmpty) {
    PutFormulaCell(s, "0.9+40D", 3, kFormulaCell, 0);
    EXPECT_EQ(messages.LastText(), kFormulaBadCharacter);
    EXPECT_TRUE(s.WorkEntry.Rebar[0].Length.Empty());
    EXPECT_EQ(s.Grid(3).Cell(2, 1), "");
}

// D13 (row 2) takes stock up to 6 m: a 13 m bar has trunc(13 / 6) = 2 joints.
TEST_F(PutFormulaCellTest, ARebarFormulaGivesItsJoints) {
    PutFormulaCell(s, "D13", 3, kDiaCell, 0);
    PutFormulaCell(s, "13", 3, kFormulaCell, 0);
    PutFormulaCell(s, "1", 3, kCountCell, 0);
    EXPECT_EQ(s.WorkEntry.Rebar[0].DiaRow, 2);
    EXPECT_EQ(s.Grid(3).Cell(1, 1), "D13");
    EXPECT_EQ(s.WorkEntry.Rebar[0].TsugiCount, 2);
    EXPECT_EQ(s.Grid(3).Cell(4, 1), "2");
    EXPECT_EQ(s.Grid(3).Cell(7, 1), "13.000");  // no anchorage, extra or lap factors
}

// An unknown bar name keeps the stored bar and shows it; empty or "D" stores none.
TEST_F(PutFormulaCellTest, AnUnknownBarNameShowsTheStoredBar) {
    PutFormulaCell(s, "D16", 3, kDiaCell, 0);
    PutFormulaCell(s, "X99", 3, kDiaCell, 0);
    EXPECT_EQ(s.WorkEntry.Rebar[0].DiaRow, 3);
    EXPECT_EQ(s.Grid(3).Cell(1, 1), "D16");
    PutFormulaCell(s, "D", 3, kDiaCell, 0);
    EXPECT_EQ(s.WorkEntry.Rebar[0].DiaRow, 0);
    EXPECT_EQ(s.Grid(3).Cell(1, 1), "D");
}

TEST_F(PutFormulaCellTest, TypesThatAreNotRegisteredFallBack) {
    PutFormulaCell(s, "1", 1, kTypeCell, 0);
    EXPECT_EQ(s.WorkEntry.Concrete[0].Choice, 1);
    PutFormulaCell(s, "2", 1, kTypeCell, 0);
    EXPECT_EQ(s.WorkEntry.Concrete[0].Choice, 0);
    EXPECT_EQ(s.Grid(1).Cell(1, 1), "*");
    EXPECT_EQ(messages.LastText(), kUnknownConcreteType);
    PutFormulaCell(s, "5", 2, kTypeCell, 0);
    EXPECT_EQ(s.WorkEntry.Formwork[0].Choice, 1);
    EXPECT_EQ(messages.LastText(), kUnknownFormworkType);
}

// Tread 0.3, riser 0.18, 10 steps: the slope is sqrt(0.09 + 0.0324) x 10 = 3.4985712.
TEST_F(PutFormulaCellTest, AStairSectionGivesItsRows) {
    StepKindRecord& k = s.WorkStair;
    k.Tread = 0.3f;
    k.Riser = 0.18f;
    k.StepCount = 10;
    k.StairWidth = 1.2f;
    k.StepSlabThick = 0.15f;
    k.RailHeight = 0.9f;
    k.RailLength = 3.5f;
    k.Bars[0] = Bar(2, 0, 200, 0, 1, 1);  // D13 at 200 over the width: 7 bars
    k.Bars[0].Anchor1.Set("40d");
    k.Bars[0].Anchor2.Set("40d");
    k.Bars[3] = Bar(3, 0, 2, 0, 0, 1);  // 2 per step: 20 bars of the width
    MakeStepFormulas(s);
    EXPECT_TRUE(messages.shown.empty());

    const OptEntryRecord& e = s.WorkEntry;
    EXPECT_EQ(e.Concrete[0].Formula.Text(), "0.300*0.180*10/2*1.200");
    EXPECT_EQ(e.Concrete[0].Memo.Text(), "段部");
    EXPECT_EQ(e.Concrete[1].Formula.Text(), "3.499*0.150*1.200");
    EXPECT_EQ(e.Concrete[3].Formula.Text(), "0.000*0.900*3.500");
    EXPECT_EQ(e.Formwork[0].Formula.Text(), "0.3*10*1.2");
    EXPECT_EQ(e.Formwork[2].Formula.Text(), "3.499*1.2");
    // No stringer faces: 踊り場 and 手摺 move up to rows 3 and 4. The rail's two faces less
    // 0.3 x 0.18 / 2 x 10 + 3.4985712 x 0.15 = 0.795.
    EXPECT_EQ(e.Formwork[3].Memo.Text(), "踊り場");
    EXPECT_EQ(e.Formwork[4].Formula.Text(), "0.9*3.5*2-0.795");
    EXPECT_EQ(e.Formwork[4].Memo.Text(), "手摺");
    EXPECT_TRUE(e.Formwork[5].Formula.Empty());

    EXPECT_EQ(e.Rebar[0].DiaRow, 2);
    EXPECT_EQ(e.Rebar[0].Length.Text(), "3.499+40d+40d");
    EXPECT_EQ(e.Rebar[0].Count.Text(), "7");
    EXPECT_EQ(e.Rebar[0].Memo.Text(), "上主筋");
    // 3.499 + 2 x 40 x 0.013 = 4.539 m, 7 bars.
    EXPECT_EQ(s.Grid(kRebarGrid).Cell(7, 1), "31.773");
    EXPECT_EQ(e.Rebar[1].DiaRow, 3);
    EXPECT_EQ(e.Rebar[1].Length.Text(), "1.2");
    EXPECT_EQ(e.Rebar[1].Count.Text(), "20");
    EXPECT_EQ(e.Rebar[1].Memo.Text(), "段鼻筋");
    EXPECT_EQ(e.Rebar[2].DiaRow, 0);
}

TEST_F(PutFormulaCellTest, AStairOfZerosKeepsTheRowOrder) {
    s.WorkStair.StringerFaces = 0;
    MakeStepFormulas(s);
    const OptEntryRecord& e = s.WorkEntry;
    EXPECT_EQ(e.Concrete[0].Formula.Text(), "0.000*0.000*0/2*0.000");
    EXPECT_EQ(e.Formwork[0].Formula.Text(), "0*0*0");
    EXPECT_EQ(e.Formwork[3].Memo.Text(), "踊り場");
    EXPECT_EQ(e.Formwork[4].Choice, 1);  // only the type of the rail row
    EXPECT_TRUE(e.Formwork[4].Formula.Empty());
    EXPECT_EQ(e.Rebar[0].DiaRow, 0);

    OptCalState two;
    two.WorkStair.StringerFaces = 2;
    MakeStepFormulas(two);
    EXPECT_EQ(two.WorkEntry.Formwork[3].Memo.Text(), "ササラ桁");
    EXPECT_EQ(two.WorkEntry.Formwork[4].Memo.Text(), "ササラ桁");
    EXPECT_EQ(two.WorkEntry.Formwork[5].Memo.Text(), "踊り場");
}

TEST_F(PutFormulaCellTest, AParapetSectionGivesItsRows) {
    ParaKindRecord& p = s.WorkParapet;
    p.SizeA = 0.15f;
    p.SizeB = 0.8f;
    p.TotalLength = 12.5f;
    p.Bars[0] = Bar(2, 0, 200, 0, 1, 1);  // 12.5 m at 200: 64 bars
    p.Bars[5] = Bar(2, 3, 200, 0, 1, 2);  // 64 bars over the length: 32 and 32
    MakeParaFormulas(s);
    const OptEntryRecord& e = s.WorkEntry;
    EXPECT_EQ(e.Concrete[0].Formula.Text(), "0.800*0.150*12.500");
    EXPECT_EQ(e.Concrete[1].Formula.Text(), "(0+0)*0/2*12.5");
    EXPECT_EQ(e.Formwork[0].Formula.Text(), "0.8*12.5");
    EXPECT_EQ(e.Formwork[1].Formula.Text(), "(0.8+0)*12.5");
    EXPECT_EQ(e.Rebar[0].Length.Text(), "0.8");
    EXPECT_EQ(e.Rebar[0].Count.Text(), "64");
    EXPECT_EQ(e.Rebar[0].Memo.Text(), "外側縦筋");
    EXPECT_EQ(e.Rebar[1].Length.Text(), "12.5");
    EXPECT_EQ(e.Rebar[1].Count.Text(), "32");
    EXPECT_EQ(e.Rebar[2].DiaRow, 3);
    EXPECT_EQ(e.Rebar[2].Count.Text(), "32");
    EXPECT_EQ(e.Rebar[2].Memo.Text(), "横補強筋");
    EXPECT_EQ(e.Rebar[3].DiaRow, 0);
}

// The formula alphabet has only the lower-case d; one m and one M are taken off.
TEST_F(PutFormulaCellTest, AnchorageTextsBecomeTerms) {
    ParaKindRecord& p = s.WorkParapet;
    p.SizeB = 0.8f;
    p.TotalLength = 1.2f;
    p.Bars[1] = Bar(2, 0, 3, 0, 0, 1);
    p.Bars[1].Anchor1.Set("0.5m");
    p.Bars[1].Anchor2.Set("1.2M");
    p.Bars[2] = Bar(2, 0, 3, 0, 0, 1);
    p.Bars[2].Anchor1.Set("40D");
    MakeParaFormulas(s);
    EXPECT_EQ(s.WorkEntry.Rebar[0].Length.Text(), "0.8+0.5+1.2");
    EXPECT_TRUE(s.WorkEntry.Rebar[1].Length.Empty());
    EXPECT_EQ(s.WorkEntry.Rebar[1].Count.Text(), "3");
    EXPECT_EQ(messages.LastText(), kFormulaBadCharacter);
}

}  // namespace
}  // namespace tesk
