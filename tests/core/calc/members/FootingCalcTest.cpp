#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/members/FootingCalcS.h"
#include "support/FootingFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::FootingFloor;

std::string Text(const auto& field) { return field.Text(); }

const MemoBlock& MemoOf(const FootingFloor& f, std::size_t i) { return f.menu.Work->MemoList.at(i); }

const MemberTotalRecord* TotalOf(const FootingFloor& f, const std::string& name) {
    for (const MemberTotalRecord& t : f.menu.Work->TotalList)
        if (t.Name.Text() == name) return &t;
    return nullptr;
}

void WriteStripFile(const FootingFloor& f, const std::vector<StripFootingRecord>& records, int32_t count) {
    RecordWriter out;
    out.WriteInt32(count);
    WriteRecords(out, records);
    f.dir.Write(kStripFootingFile, out.Take());
}

class FootingCalcTest : public ::testing::Test {
  protected:
    test::ScriptedMessages messages;
    FootingFloor f;
    MemberWork& m = f.menu.Work->Member;
};

TEST_F(FootingCalcTest, ShapeTextsByShape) {
    m.FootingCorners = {0.2f, 0.3f, 0, 0, 0, 0, 0, 0};  // K = 0.03, doubled for shape 3
    struct Case {
        int32_t shape;
        const char *volume, *area, *perimeter;
    };
    const Case cases[] = {
        {1, "2.00*1.50*0.40", "2.00*1.50", "(2.00*2+1.50*2)*0.40"},
        {2, "(2.00*1.50-0.03)*0.40", "2.00*1.50-0.03", "(2.00*2+1.50*2-0.50+0.36)*0.40"},
        {3, "(2.00*1.50-0.06)*0.40", "2.00*1.50-0.06", "(2.00*2+1.50*2)*0.40"},
        {4, "(2.00*1.50-0.03)*0.40", "2.00*1.50-0.03", "(2.00*2+1.50*2-0.50+0.36)*0.40"},
        {5, "3.00/2*1.50*0.40", "3.00/2*1.50", "(2.00+1.50+1.00+1.80)*0.40"},  // sqrt(1 + 2.25)
        {0, "", "", ""},
        {6, "", "", ""},
    };
    for (const Case& c : cases) {
        m.FootingShape = c.shape;
        EXPECT_EQ(FootingVolumeText(m, "2.00", "1.50", "0.40", "1.00"), c.volume) << c.shape;
        EXPECT_EQ(FootingAreaText(m, "2.00", "1.50", "1.00"), c.area) << c.shape;
        EXPECT_EQ(FootingPerimeterText(m, "2.00", "1.50", "0.40", "1.00"), c.perimeter) << c.shape;
    }
    m.FootingShape = 1;
    EXPECT_EQ(FootingPerimeterText(m, "2.00", "1.50", "sute", "1.00"), "2.00*2+1.50*2");
}

// A sloped footing A 2.0 x B 1.5, h1 0.4, h2 0.6 under a base column 1.0 x 0.5.
struct SlopeCase {
    float c2, topX, topY;
    const char *concrete, *concreteCount, *formwork, *formworkSub;
};

TEST_F(FootingCalcTest, ConcreteAndFormworkOfASlopedFooting) {
    const SlopeCase cases[] = {
        {0.6f, 1.0f, 0.5f, "2.00*1.50*0.40+0.95", "=2.15*1", "(2.00*2+1.50*2)*0.40+3.90",
         "(2.00*2+1.50*2)*0.40A(2.00+1.00)/2*0.78*2+B(1.50+0.50)/2*0.78*2"},
        // The top as wide as the base in x: sloped faces along x only.
        {0.6f, 2.0f, 0.5f, "2.00*1.50*0.40+1.20", "=2.40*1", "(2.00*2+1.50*2)*0.40+3.12",
         "(2.00*2+1.50*2)*0.40A(2.00+2.00)/2*0.78*2+B"},
        // A slope of exactly 0.3 needs no formwork; its volume still counts.
        {0.15f, 1.0f, 0.5f, "2.00*1.50*0.40+0.24", "=1.44*1", "(2.00*2+1.50*2)*0.40",
         "(2.00*2+1.50*2)*0.40A"},
        {0, 1.0f, 0.5f, "2.00*1.50*0.40", "=1.20*1", "(2.00*2+1.50*2)*0.40", "(2.00*2+1.50*2)*0.40A"},
    };
    FootingContext c{*f.menu.Work, 0, 0, ""};
    for (const SlopeCase& k : cases) {
        f.menu.Work->MemoWork = MemoBlock{};
        m.FootingShape = 1;
        m.FootingA = 2.0f;
        m.FootingB = 1.5f;
        m.FootingBaseHeight = 0.4f;
        m.FootingSlopeHeight = k.c2;
        m.SizeX = k.topX;
        m.SizeY = k.topY;
        m.MemberPieces = 1;
        m.MemberConOn = m.MemberKataOn = 1;
        CalcFootingConcrete(c);
        CalcFootingFormwork(c);
        const MemoBlock& memo = f.menu.Work->MemoWork;
        EXPECT_EQ(Text(memo.Concrete.Main.Formula), k.concrete) << k.c2;
        EXPECT_EQ(Text(memo.Concrete.Main.Count), k.concreteCount) << k.c2;
        EXPECT_EQ(Text(memo.Formwork.Main.Formula), k.formwork) << k.c2 << " " << k.topX;
        EXPECT_EQ(Text(f.menu.Work->SubWork.FormworkParts), k.formworkSub) << k.c2 << " " << k.topX;
    }
    EXPECT_EQ(Text(f.menu.Work->MemoWork.Concrete.Main.Value), "1.20");
    // The example's prismoid, as the concrete part of the sub record shows it.
    m.FootingSlopeHeight = 0.6f;
    CalcFootingConcrete(c);
    EXPECT_EQ(Text(f.menu.Work->SubWork.ConcreteParts),
              "2.00*1.50*0.40A((2*2.00+1.00)*1.50+B(2*1.00+2.00)*0.50)*0.60/6");
}

// A footing A = B = 2.0, h1 0.5 on 捨コン 0.05, 地業 0.1 and a user item (m3) 0.1, bottom at
// -1.0: the ground level decides which of its parts are buried.
TEST_F(FootingCalcTest, SurplusSoilIsMeasuredFromTheWholeDepthOfTheBelowItems) {
    FootingFloor::SetLayer(1, 1, 1, 0.05f);
    FootingFloor::SetLayer(1, 2, 2, 0.1f);
    FootingFloor::SetLayer(1, 3, 4, 0.1f);
    FootingLstRecord& e = f.AddEntry("F1", 1, 2.0f, 2.0f, 0.5f);
    e.BelowLocation = 1;
    struct Case {
        float groundLevel;
        const char *excavation, *surplus, *surplusValue, *fill;
    };
    const Case cases[] = {
        // Everything buried: user items + rubble + ground work + levelling + concrete.
        {0, "(2.00+0.30*2)*(2.00+0.30*2)*1.25", "0.40+0.00+0.40+0.20+2.00", "3.00", ""},
        // The ground cuts the base 0.3 above its bottom: 0.3 / 0.5 of the concrete.
        {-0.7f, "(2.00+0.30*2)*(2.00+0.30*2)*0.55", "0.40+0.00+0.40+0.20+1.20", "2.20", ""},
        // 0.03 of the 0.05 of levelling concrete.
        {-1.02f, "(2.00+0.30*2)*(2.00+0.30*2)*0.23", "0.40+0.00+0.40+0.12", "0.92", ""},
        // 0.05 of the 0.1 of ground work.
        {-1.1f, "(2.00+0.30*2)*(2.00+0.30*2)*0.15", "0.40+0.00+0.20", "0.60", ""},
        // Within the user item: its share 0.05 / 0.1.
        {-1.2f, "(2.00+0.30*2)*(2.00+0.30*2)*0.05", "0.20", "0.20", ""},
        // The bottom 0.05 above the ground: fill with the ground-work margin.
        {-1.3f, "", "", "", "(2.00+0.00*2)*(2.00+0.00*2)*0.05"},
    };
    CalcVars().YoboriPattern = 4;
    CalcVars().YoboriFix = "0.3";
    for (const Case& c : cases) {
        f.menu.Plans->Floors[1].PlanPoints.clear();
        f.menu.Plans->Floors[1].PlanRubble.clear();
        f.AddPoint(1, "F1", 0, 0, -1.0f, c.groundLevel);
        f.Run();
        ASSERT_EQ(f.menu.Work->MemoList.size(), 1u) << c.groundLevel;
        const MemoBlock& memo = MemoOf(f, 0);
        EXPECT_EQ(Text(memo.Stecon.Formula), "2.00*2.00*0.050");
        EXPECT_EQ(Text(memo.GroundWork.Formula), "2.00*2.00*0.100");
        EXPECT_EQ(Text(memo.BelowFormulas[0]), "2.00*2.00*0.100");
        EXPECT_EQ(Text(memo.Excavation.Formula), c.excavation) << c.groundLevel;
        EXPECT_EQ(Text(memo.Surplus.Formula), c.surplus) << c.groundLevel;
        EXPECT_EQ(Text(memo.Surplus.Value), c.surplusValue) << c.groundLevel;
        EXPECT_EQ(Text(memo.Fill.Formula), c.fill) << c.groundLevel;
    }
    f.menu.Plans->Floors[1].PlanPoints.clear();
    f.menu.Plans->Floors[1].PlanRubble.clear();
    f.AddPoint(1, "F1", 0, 0, -1.0f, 0);
    f.Run();
    const MemoBlock& memo = MemoOf(f, 0);
    EXPECT_EQ(Text(memo.Excavation.Value), "8.45");  // 2.6 * 2.6 * 1.25
    EXPECT_EQ(Text(memo.Backfill.Formula), "8.45-3.00");
    EXPECT_EQ(Text(memo.Backfill.Count), "=5.45*1");
}

// h3 is the level of the bottom: 1.5 typed for a depth of 1.5 puts the bottom 1.5 above the
// ground 0, so the depth is 0 - 1.5 + 0 < 0 and the footing is filled under, 1.0 x 1.0 x 1.50,
// with no margin without layers; it digs, surplus and backfill nothing.
TEST_F(FootingCalcTest, ABottomLevelTypedAsADepthIsFilledUnder) {
    FootingLstRecord& e = f.AddEntry("F1", 1, 1.0f, 1.0f, 0.4f, 0.2f);
    e.H3 = 1.5f;
    f.AddPoint(1, "F1", 0, 0, kPlanUnset, 0);
    f.Run();
    ASSERT_EQ(f.menu.Work->MemoList.size(), 1u);
    const MemoBlock& memo = MemoOf(f, 0);
    EXPECT_EQ(Text(memo.Fill.Formula), "(1.00+0.00*2)*(1.00+0.00*2)*1.50");
    EXPECT_EQ(Text(memo.Fill.Value), "1.50");
    EXPECT_TRUE(memo.Excavation.Formula.Empty());
    EXPECT_TRUE(memo.Backfill.Formula.Empty());
}

// Three placements of F1 among other points; the header names each point and its bottom.
TEST_F(FootingCalcTest, EveryPlacementOfANameIsOneMemberOfItsTotals) {
    f.AddEntry("F1", 1, 2.0f, 1.5f, 0.4f).H3 = -1.5f;
    f.AddEntry("F1", 1, 1.0f, 1.0f, 0.5f).H3 = -2.0f;  // the last entry of a name gives the values
    f.AddEntry("", 1, 1.0f, 1.0f, 0.5f);
    f.AddPoint(1, "F1", 0, 0);                 // 0
    f.AddPoint(1, "f1", 1, 0);                 // 1: another name
    f.AddPoint(1, "F1 ", 2, 0);                // 2: another name
    f.AddPoint(1, "F1", 3, 0, -1.2f);          // 3
    f.AddPoint(1, "F1", 4, 0).NodeState = -1;  // 4: not on the grid
    f.AddPoint(1, "", 5, 0);                   // 5
    f.AddPoint(1, "F1", 6, 0);                 // 6
    f.Run();
    ASSERT_EQ(f.menu.Work->MemoList.size(), 3u);
    const char* headers[] = {"0  ベース底  -2.00 m    ", "3  ベース底  -1.20 m    ",
                             "6  ベース底  -2.00 m    "};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(MemoOf(f, i).Header), headers[i]);
        EXPECT_EQ(Text(MemoOf(f, i).Name), "F1");
        EXPECT_EQ(Text(MemoOf(f, i).Concrete.Main.Formula), "1.00*1.00*0.50");
    }
    const MemberTotalRecord* t = TotalOf(f, "F1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Q.Pieces, 3);
    EXPECT_EQ(Text(t->Q.Concrete[0]), "1.50");
    EXPECT_EQ(Text(t->Q.Formwork[0]), "6.00");
    EXPECT_EQ(f.menu.Plans->Floors[1].PlanPoints[1].State, 9999);
    EXPECT_EQ(f.menu.Plans->Floors[1].PlanPoints[3].State, 0);
}

TEST_F(FootingCalcTest, ConnectionDeductionsCloseTheFloorWhenFormworkIsComputed) {
    f.menu.Work->GirderFootingDeduction[0] = 1.25f;
    f.menu.Work->GirderFootingDeduction[2] = -0.5f;
    f.menu.Work->WallFootingDeduction[1] = 0.3f;
    f.Run();
    const auto& totals = f.menu.Work->TotalList;
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(Text(totals[0].Name), "梁接続");
    EXPECT_EQ(Text(totals[1].Name), "壁接続");
    EXPECT_EQ(totals[0].Q.Pieces, kDeductionPieces);
    EXPECT_EQ(Text(totals[0].Q.Formwork[0]), "-1.25");
    EXPECT_EQ(Text(totals[0].Q.Formwork[2]), "0.00");
    EXPECT_EQ(f.menu.Work->GirderFootingDeduction[2], 0.0f);
    EXPECT_EQ(Text(totals[1].Q.Formwork[1]), "-0.30");
    EXPECT_EQ(Text(totals[1].Q.Concrete[5]), "0.00");
    EXPECT_EQ(Text(totals[1].Q.Rebar[99]), "0.00");
    // Every floor writes its bar-count file, empty here.
    EXPECT_EQ(f.dir.Read("F-HonsuNumberData1.tes"), std::string(4, '\0'));

    f.menu.Cond.KataCalc = 0;
    f.Run();
    EXPECT_TRUE(f.menu.Work->TotalList.empty());
}

// A pass that would go on past its steps says so; what it computed is still written.
TEST_F(FootingCalcTest, AnIsolatedPassPastItsStepsStopsWithAMessage) {
    f.AddEntry("F1", 1, 1.0f, 1.0f, 0.5f);
    for (int i = 0; i < 3; ++i) f.AddPoint(1, "F1", static_cast<float>(i), 0);
    CalcFootingFloor(f.menu, 2);
    EXPECT_EQ(f.menu.Work->MemoList.size(), 2u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("基礎"), std::string::npos);
    EXPECT_EQ(messages.LastText().find("基礎の基礎"), 0u);  // the floor, then the member type
    EXPECT_FALSE(f.dir.Read("F-Level2_1.tes").empty());

    messages.shown.clear();
    CalcFootingFloor(f.menu, 4);  // three placements and the move past the last entry
    EXPECT_EQ(f.menu.Work->MemoList.size(), 3u);
    EXPECT_TRUE(messages.shown.empty());
}

IronRow Bars(int32_t dia1, int32_t number1, int32_t kind, uint8_t pitch = 0, int32_t dia2 = 0,
             int32_t number2 = 0) {
    IronRow r;
    r.Dia1 = dia1;
    r.Dia2 = dia2;
    r.Number1 = number1;
    r.Number2 = number2;
    r.PitchMode = pitch;
    r.NumberKind = kind;
    return r;
}

// A = B = 2.0, h1 0.5, without slope; cover 0.07, bottom cover 0.05. Rows 1..5: D10, D13, D16,
// D19, D22; D22 and up are welded.
TEST_F(FootingCalcTest, TheSixBarGroupsOfAFooting) {
    FootingLstRecord& e = f.AddEntry("F1", 1, 2.0f, 2.0f, 0.5f);
    e.Rows = {Bars(3, 200, 1, 1), Bars(3, 200, 2, 1, 4),  Bars(2, 4, 1),
              Bars(5, 2, 1, 0),   Bars(2, 2, 1, 0, 9, 9), Bars(1, 3, 2, 0, 2, 1)};
    e.Rows[1].Number2 = 7;  // a second count is not read by pitch
    f.Rule(0).SetReal(FootingFields::Cover, 0.07f);
    f.Rule(1).SetReal(FootingFields::Cover, 0.05f);
    f.Rule(0).SetInt(shiyo_field::WeldFromRow, 5);
    f.Rule(0).SetText(FootingFields::Extra, "10d+N1");
    f.Rule(0).SetText(shiyo_field::Hook, "10d");
    f.Rule(0).SetFlag(FootingFields::HookFlags + 2, 1);
    f.Rule(0).SetText(shiyo_field::Lap, "40d");
    f.AddPoint(1, "F1", 0, 0);
    f.Run();
    ASSERT_EQ(f.menu.Work->MemoList.size(), 1u);
    const MemoBlock& memo = MemoOf(f, 0);
    struct Row {
        const char *name, *dia, *formula, *count, *weld, *value;
    };
    const Row rows[] = {
        // 11 bars by a pitch of 200 over 2.0 m, the extra length 10d at both ends.
        {"横ベース筋", "D16", "1.86+0.16*2", "=2.18*11*1", "", "23.98"},
        // Two diameters by pitch: the first takes the odd bar.
        {"縦ベース筋", "D16", "1.86", "=1.86*6*1", "", "11.16"},
        {"縦ベース筋", "D19", "1.86", "=1.86*5*1", "", "9.30"},
        // Two legs of h1 less the bottom cover, the hook of 10d at both ends.
        {"横ハカマ筋", "D13", "0.45*2+1.86+0.13*2", "=3.02*4*1", "", "12.08"},
        {"縦ハカマ筋", "D22", "0.45*2+1.86", "=2.76*2*1", "0", "5.52"},  // welded, no joint
        {"ダイヤ筋", "D13", "2.63", "=2.63*2*1", "", "5.26"},
        {"フープ筋", "D10", "7.44", "=7.44*3*1", "", "22.32"},
        {"フープ筋", "D13", "7.44", "=7.44*1*1", "", "7.44"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(Text(memo.BarNames[i]), rows[i].name) << i;
        EXPECT_EQ(Text(memo.BarDias[i]), rows[i].dia) << i;
        EXPECT_EQ(Text(memo.BarFormulas[i]), rows[i].formula) << i;
        EXPECT_EQ(Text(memo.BarCounts[i]), rows[i].count) << i;
        EXPECT_EQ(Text(memo.BarWelds[i]), rows[i].weld) << i;
        EXPECT_EQ(Text(memo.BarValues[i]), rows[i].value) << i;
    }
    EXPECT_TRUE(memo.BarNames[std::size(rows)].Empty());
    // The marker of the extra length counts both ends of every bar of its row.
    const auto& honsu = f.menu.Work->HonsuList;
    ASSERT_EQ(honsu.size(), 1u);
    EXPECT_EQ(Text(honsu[0].MemberName), "F1");
    EXPECT_EQ(honsu[0].BarCount, 22);
    EXPECT_EQ(honsu[0].Marker, 1);
    EXPECT_EQ(Text(honsu[0].BarRowName), "横ベース筋");
    EXPECT_EQ(f.dir.Read("F-HonsuNumberData1.tes").size(), 4 + HonsuNumberRecord::Size);
    // Rebar per diameter row: D10 22.32, D13 12.08 + 5.26 + 7.44, D16 23.98 + 11.16.
    const MemberTotalRecord* t = TotalOf(f, "F1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Text(t->Q.Rebar[0]), "22.32");
    EXPECT_EQ(Text(t->Q.Rebar[1]), "24.78");
    EXPECT_EQ(Text(t->Q.Rebar[2]), "35.14");
    EXPECT_EQ(Text(t->Q.Rebar[4]), "5.52");
}

TEST_F(FootingCalcTest, ALongBarIsLappedOrWeldedByItsDiameter) {
    FootingLstRecord& e = f.AddEntry("F1", 1, 13.0f, 1.0f, 0.5f);
    e.Rows[0] = Bars(3, 2, 2, 0, 5, 3);  // D16 lapped, D22 welded; 12.86 m over a 12 m stock
    f.Rule(0).SetReal(FootingFields::Cover, 0.07f);
    f.Rule(0).SetInt(shiyo_field::WeldFromRow, 5);
    f.Rule(0).SetText(shiyo_field::Lap, "40d");
    f.AddPoint(1, "F1", 0, 0);
    f.Run();
    const MemoBlock& memo = MemoOf(f, 0);
    EXPECT_EQ(Text(memo.BarFormulas[0]), "12.86+0.64*1");
    EXPECT_EQ(Text(memo.BarCounts[0]), "=13.50*2*1");
    EXPECT_EQ(Text(memo.BarWelds[0]), "");
    EXPECT_EQ(Text(memo.BarFormulas[1]), "12.86");
    EXPECT_EQ(Text(memo.BarWelds[1]), "3");  // one joint on each of three bars
}

// Bar rows that would pass the last row of the memo stop the member with the writer's message.
TEST_F(FootingCalcTest, BarRowsPastTheMemoStopTheMember) {
    f.AddEntry("F1", 1, 2.0f, 2.0f, 0.5f).Rows[5] = Bars(1, 3, 2, 0, 2, 1);
    f.AddPoint(1, "F1", 0, 0);
    m.MemberName = "F1";
    SelectFootingSpec(f.menu);
    LoadFootingEntry(f.menu, &f.menu.Lists.Lists.Footings[0]);
    m.MemberPieces = 1;
    m.RowNo = kMemoBarRows - 1;
    FootingContext c{*f.menu.Work, 0, 0, ""};
    const FloorSpans plan{};
    EXPECT_THROW(CalcFootingHoopRows(c, plan), MemberStopped);
    EXPECT_EQ(Text(f.menu.Work->MemoWork.BarNames[kMemoBarRows - 1]), "フープ筋");
    EXPECT_EQ(m.RowNo, kMemoBarRows);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("151"), std::string::npos);
}

// Strip records of entry N1 (A 0.8, h1 0.3, h2 0.2) under a girder 0.4 wide and 0.8 deep.
StripFootingRecord StripOf(const std::string& name, float length, const std::string& label) {
    StripFootingRecord r;
    r.Name.Set(name);
    r.Length = length;
    r.GrossLength = length + 0.5f;
    r.GirderWidth = 0.4f;
    r.GirderDepth = 0.8f;
    r.LevelDiff = -0.6f;
    r.GirderConcrete = 1.6f;
    r.ClearLength = 4.5f;
    r.MeanLevel = 0.1f;
    r.Label.Set(label);
    return r;
}

TEST_F(FootingCalcTest, StripFootingsFollowTheirGirders) {
    FootingLstRecord& e = f.AddEntry("N1", 3, 0.8f, 9.0f, 0.3f, 0.2f);  // computed as a rectangle
    e.Rows[0] = Bars(2, 200, 1, 1);
    e.Rows[1] = Bars(1, 4, 1);
    e.Rows[4] = Bars(1, 2, 1);  // no diagonal bars in a strip
    f.Rule(0).SetReal(FootingFields::Cover, 0.05f);
    WriteStripFile(f, {StripOf("N1", 5.0f, "X1"), StripOf("N9", 5.0f, "X2"), StripOf("N1", 0, "X3")}, 3);
    f.Run();
    ASSERT_EQ(f.menu.Work->MemoList.size(), 2u);  // N9 has no entry
    const MemoBlock& a = MemoOf(f, 0);
    EXPECT_EQ(Text(a.Header), "(布) X1  ベース底  -1.00 m    ");
    EXPECT_EQ(Text(a.Concrete.Main.Formula), "(0.800*0.30+0.12)*5.00");
    EXPECT_EQ(Text(a.Concrete.Main.Count), "=1.80*1");
    EXPECT_EQ(Text(a.Formwork.Main.Formula), "(0.30+0.28)*5.00*2");
    EXPECT_TRUE(f.menu.Work->SubList[0].ConcreteParts.Empty());
    // Pit along the girder's clear length, depth h1 + h2 + 0.6; 3/4 of the girder is buried.
    EXPECT_EQ(Text(a.Excavation.Formula), "(0.80+0.50*2)*4.50*1.10");
    EXPECT_EQ(Text(a.Surplus.Formula), "0.00+0.00+0.00+1.80+1.20");
    EXPECT_EQ(Text(a.Backfill.Formula), "8.91-3.00");
    // Across the strip 0.8 less the covers by pitch along 5 m; along it the gross length.
    EXPECT_EQ(Text(a.BarNames[0]), "ベース筋");
    EXPECT_EQ(Text(a.BarFormulas[0]), "0.70");
    EXPECT_EQ(Text(a.BarCounts[0]), "=0.70*26*1");
    EXPECT_EQ(Text(a.BarNames[1]), "配力筋");
    EXPECT_EQ(Text(a.BarFormulas[1]), "5.50");
    EXPECT_TRUE(a.BarNames[2].Empty());

    const MemoBlock& b = MemoOf(f, 1);
    EXPECT_EQ(Text(b.Concrete.Main.Formula), "(0.800*0.30+0.12)*0");
    EXPECT_EQ(Text(b.Formwork.Main.Formula), "(0.30+0.28)*0.00*2");
    const MemberTotalRecord* t = TotalOf(f, "N1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Q.Pieces, 2);
}

TEST_F(FootingCalcTest, AStripFileWithABadCountIsRefused) {
    f.AddEntry("N1", 1, 0.8f, 1.0f, 0.3f);
    WriteStripFile(f, {StripOf("N1", 5.0f, "X1")}, 2);
    f.Run();
    EXPECT_TRUE(f.menu.Work->MemoList.empty());
    EXPECT_TRUE(f.menu.Work->StripFootings.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find(kStripFootingFile), std::string::npos);
}

// The run options empty the lines the run does not compute before the totals take them.
TEST_F(FootingCalcTest, TheCloseKeepsOnlyWhatTheRunComputes) {
    FootingFloor::SetLayer(2, 1, 1, 0.05f);
    FootingFloor::SetLayer(2, 2, 2, 0.1f);
    FootingFloor::SetLayer(2, 3, 3, 0.2f);
    FootingLstRecord& e = f.AddEntry("F1", 1, 2.0f, 2.0f, 0.5f);
    e.BelowLocation = 2;
    e.Rows[5] = Bars(1, 2, 1);
    f.AddPoint(1, "F1", 0, 0, -1.0f, 0);
    struct Case {
        const char* what;
        std::function<void(CalcConditions&)> set;
        bool concrete, formwork, bars, levelling, excavation, surplus;
    };
    const Case cases[] = {
        {"all", [](CalcConditions&) {}, true, true, true, true, true, true},
        {"no concrete", [](CalcConditions& c) { c.ConCalc = 0; }, false, true, true, true, true, true},
        {"no formwork", [](CalcConditions& c) { c.KataCalc = 0; }, true, false, true, true, true, true},
        {"no bars", [](CalcConditions& c) { c.IronCalc = 0; }, true, true, false, true, true, true},
        {"no levelling", [](CalcConditions& c) { c.SuteChiCalc = "0"; }, true, true, true, false, true, true},
        {"surplus only", [](CalcConditions& c) { c.EarthMode = 1; }, true, true, true, true, false, true},
        {"no earthwork", [](CalcConditions& c) { c.EarthMode = 2; }, true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        f.menu.Cond = CalcConditions{};
        c.set(f.menu.Cond);
        f.Run();
        ASSERT_EQ(f.menu.Work->MemoList.size(), 1u) << c.what;
        const MemoBlock& memo = MemoOf(f, 0);
        const MemberQuantities& q = TotalOf(f, "F1")->Q;
        EXPECT_EQ(!memo.Concrete.Main.Value.Empty(), c.concrete) << c.what;
        EXPECT_EQ(Text(q.Concrete[0]), c.concrete ? "2.00" : "0.00") << c.what;
        EXPECT_EQ(!memo.Formwork.Main.Value.Empty(), c.formwork) << c.what;
        EXPECT_EQ(!memo.BarNames[0].Empty(), c.bars) << c.what;
        EXPECT_EQ(Text(q.Rebar[0]), c.bars ? "16.00" : "0.00") << c.what;  // two D10 hoops of 8.00
        EXPECT_EQ(!memo.Stecon.Value.Empty(), c.levelling) << c.what;
        EXPECT_EQ(!memo.GroundWork.Value.Empty(), c.levelling) << c.what;
        EXPECT_EQ(Text(memo.Rubble.Value), "0.80") << c.what;  // 2.00*2.00*0.20 stays
        EXPECT_EQ(!memo.Excavation.Value.Empty(), c.excavation) << c.what;
        EXPECT_EQ(!memo.Backfill.Value.Empty(), c.excavation) << c.what;
        // The surplus counts levelling and ground work even when they are not reported.
        EXPECT_EQ(Text(memo.Surplus.Value), c.surplus ? "3.40" : "") << c.what;
    }
}

TEST_F(FootingCalcTest, TheLongestPageNameThatBeginsTheNameGivesTheRule) {
    ShiyoRuleStore& rules = f.menu.Shiyo.Shiyo.Rules;
    rules.PageName(ShiyoPage::Footing, 0, 1) = "F";
    rules.PageName(ShiyoPage::Footing, 0, 2) = "F1";
    rules.PageName(ShiyoPage::Footing, 0, 5) = "F1";
    rules.At(ShiyoPage::Footing, 0, 0, 2).SetReal(FootingFields::Cover, 0.08f);
    rules.At(ShiyoPage::Footing, 1, 0, 2).SetReal(FootingFields::Cover, 0.06f);
    rules.At(ShiyoPage::Footing, 3, 0, 2).SetText(FootingFields::Extra + 11 * 5, "20d");
    struct Case {
        const char* name;
        int32_t page;
    };
    for (const Case& c : {Case{"F12", 2}, Case{"F2", 1}, Case{"G1", 0}}) {
        m.MemberName = c.name;
        SelectFootingSpec(f.menu);
        EXPECT_EQ(f.menu.Work->Setup.ShiyoPageNo, c.page) << c.name;
    }
    m.MemberName = "F1";
    SelectFootingSpec(f.menu);
    const MemberSetup& s = f.menu.Work->Setup;
    EXPECT_EQ(s.ShiyoKind, 1);
    EXPECT_EQ(s.SpecCover[0], 0.08f);
    EXPECT_EQ(s.SpecCover[1], 0.06f);
    EXPECT_EQ(s.SpecFootingExtra[3][5], "20d");
}

// The base column standing on the footing widens the top of its slope by its enlargement.
TEST_F(FootingCalcTest, TheTopOfTheSlopeIsTheBaseColumnAbove) {
    f.AddEntry("F1", 1, 2.0f, 2.0f, 0.5f, 0.3f);
    f.AddPoint(1, "F1", 6.0f, 5.0f);
    f.AddPoint(1, "F1", 12.0f, 5.0f);
    f.AddPoint(2, "X9", 6.02f, 5.0f);     // 2 cm off
    f.AddPoint(2, "C1", 6.005f, 4.995f);  // over the first footing
    f.AddPoint(2, "C2", 6.0f, 5.0f);      // over it too, but later in the list
    f.AddPoint(2, "C1", 12.02f, 5.0f);    // 2 cm off: not over the second
    BaseColumnLstRecord& b = f.menu.Lists.Lists.BaseColumns[2].emplace_back();
    b.Name.text = "C1";
    b.Size3 = {0.6f, 0.5f, 0};
    f.menu.Shiyo.Shiyo.Rules.At(ShiyoPage::BaseColumn, 0, 0, 0).SetReal(BaseColumnFields::Margin, 0.05f);
    f.Run();
    ASSERT_EQ(f.menu.Work->MemoList.size(), 2u);
    // ((2A + A')B + (A + 2A')B') h2 / 6 = ((4 + 0.7) * 2 + (2 + 1.4) * 0.6) * 0.05 = 0.572.
    EXPECT_EQ(Text(MemoOf(f, 0).Concrete.Main.Formula), "2.00*2.00*0.50+0.57");
    EXPECT_EQ(Text(MemoOf(f, 1).Concrete.Main.Formula),
              "2.00*2.00*0.50+0.40");  // to a point: 4A * B * h2 / 6
}

// Damaged entries compute what they can and never read past the tables.
TEST_F(FootingCalcTest, DamagedEntriesComputeWhatTheyCan) {
    FootingFloor::SetLayer(15, 1, 1, 0.05f);
    FootingFloor::SetLayer(15, 2, 11, 0.1f);  // no such item
    FootingFloor::SetLayer(15, 3, -2, 0.1f);
    FootingFloor::SetLayer(15, 4, 6, 0.1f);  // an item without a name
    struct Case {
        int32_t location, slot, item;
    };
    for (const Case& c : {Case{15, 1, 1}, Case{15, 2, 0}, Case{15, 3, 0}, Case{15, 4, 0}, Case{16, 1, 0},
                          Case{0, 1, 0}, Case{-3, 1, 0}, Case{15, 0, 0}, Case{15, 11, 0}})
        EXPECT_EQ(BelowItemAt(c.location, c.slot), c.item) << c.location << " " << c.slot;
    EXPECT_EQ(BelowThicknessAt(16, 1), 0.0f);

    FootingLstRecord& e = f.AddEntry("F1", 9, 2.0f, 2.0f, 0.5f);  // no such shape
    e.BelowLocation = 99.0f;
    e.Rows[0] = Bars(101, 2, 2, 0, -1, 2);  // diameter rows outside the bar table
    e.Rows[5] = Bars(1, 2, 1);
    f.AddPoint(1, "F1", 0, 0);
    f.Run();
    ASSERT_EQ(f.menu.Work->MemoList.size(), 1u);
    const MemoBlock& memo = MemoOf(f, 0);
    EXPECT_EQ(Text(memo.Concrete.Main.Formula), "");
    EXPECT_EQ(Text(memo.Concrete.Main.Value), "0.00");
    EXPECT_EQ(Text(memo.BarNames[0]), "フープ筋");  // the only row
    EXPECT_TRUE(memo.BarNames[1].Empty());
    EXPECT_TRUE(messages.shown.empty());
}

// The ground level cuts the slope: what lies below it of the sloped part counts as surplus.
TEST_F(FootingCalcTest, SurplusOfAFootingWhoseSlopeTheGroundCuts) {
    FootingContext c{*f.menu.Work, 0, 3, ""};
    m.MemberPieces = 1;
    m.MemberEarthOn = 1;
    m.FootingShape = 1;
    m.FootingA = 2.0f;
    m.FootingB = 2.0f;
    m.FootingBaseHeight = 0.5f;
    m.FootingSlopeHeight = 0.4f;
    m.SizeX = m.SizeY = 1.0f;
    m.GroundLevel = 0;
    m.FootingBottomLevel = -0.7f;  // 0.2 of the 0.4 slope below the ground
    InitMemoWork(*f.menu.Work);
    MemoBlock& memo = f.menu.Work->MemoWork;
    memo.Concrete.Main.Value.Set("2.93");  // the base 2.00 and the prismoid 0.93
    CalcFootingEarthwork(c);
    // The slope cut at 1.5 x 1.5: ((2A + 1.5)B + (3.0 + A)1.5) * 0.2 / 6 = 0.617.
    EXPECT_EQ(Text(memo.Surplus.Formula), "0.00+0.00+0.00+2.00+0.62");
    EXPECT_EQ(Text(memo.Excavation.Formula), "(2.00+0.50*2)*(2.00+0.50*2)*0.70");
    EXPECT_EQ(Text(memo.Backfill.Formula), "6.30-2.62");

    // A strip 0.8 wide on a girder 0.4 wide whose bottom is 0.1 above the ground: 0.1 of its
    // 0.2 slope is buried, 0.9 + 0.1 * 2 / 2 wide at the ground, and none of the girder.
    m.StripFootingPass = 1;
    m.FootingA = 0.8f;
    m.FootingBaseHeight = 0.3f;
    m.FootingSlopeHeight = 0.2f;
    m.StripGirderWidth = 0.4f;
    m.StripGirderDepth = 0.8f;
    m.StripGirderConcrete = 1.6f;
    m.StripLength = 5.0f;
    m.StripClearLength = 4.5f;
    m.StripLevelDiff = 0.1f;
    InitMemoWork(*f.menu.Work);
    memo.Concrete.Main.Value.Set("1.80");
    CalcFootingEarthwork(c);
    EXPECT_EQ(Text(memo.Surplus.Formula), "0.00+0.00+0.00+(0.24+0.07)*5.00+0.00");
    EXPECT_EQ(Text(memo.Surplus.Value), "1.55");
}

// The levelling concrete with the margin 0.1 and, where the run asks for it, its formwork.
TEST_F(FootingCalcTest, LevellingConcreteAndItsFormwork) {
    m.MemberPieces = 2;
    m.FootingShape = 1;
    m.FootingA = 2.0f;
    m.FootingB = 1.5f;
    f.menu.Work->Setup.SpecLevellingMargin[0] = 0.1f;
    struct Case {
        uint8_t panel;
        float thickness;
        uint8_t strip;
        const char *concrete, *formwork, *formworkCount;
    };
    const Case cases[] = {
        {1, 0.05f, 0, "2.20*1.70*0.050", "2.20*2+1.70*2", "=7.80*2"},
        {0, 0.05f, 0, "2.20*1.70*0.050", "", ""},
        {1, 0, 0, "2.20*1.70*0.000", "", ""},
        {1, 0.05f, 1, "2.20*5.00*0.050", "5.00*2", "=10.00*1"},
    };
    for (const Case& k : cases) {
        FootingContext c{*f.menu.Work, k.panel, 0, ""};
        InitMemoWork(*f.menu.Work);
        m.LevellingThickness = k.thickness;
        m.StripFootingPass = k.strip;
        m.StripLength = 5.0f;
        CalcLevellingConcrete(c);
        CalcLevellingFormwork(c);
        const MemoBlock& memo = f.menu.Work->MemoWork;
        EXPECT_EQ(Text(memo.Stecon.Formula), k.concrete) << k.concrete;
        EXPECT_EQ(Text(memo.SteconFormwork.Formula), k.formwork) << k.concrete;
        EXPECT_EQ(Text(memo.SteconFormwork.Count), k.formworkCount) << k.concrete;
    }
}

// Cut corners and a trapezoid shorten the mean bars and change the hoop; A = B = 2.0, no cover,
// corner a 0.4 x 0.5, z 1.0.
TEST_F(FootingCalcTest, BarLengthsFollowTheShape) {
    struct Case {
        int32_t shape;
        const char *base, *hoop;
    };
    const Case cases[] = {
        {1, "2.00", "8.00"}, {2, "1.95", "7.74"},  // 2 * 3.9 / 4; 8 - 0.9 + sqrt(0.41)
        {3, "1.90", "8.00"},                       // the corner counted twice
        {4, "2.00", "7.74"}, {5, "1.50", "7.24"},  // 2 * (3 / 2 * 2) / 4; 2 + 2 + 1 + sqrt(1 + 4)
    };
    for (const Case& c : cases) {
        f.menu.Lists.Lists.Footings.clear();
        f.menu.Plans->Floors[1].PlanPoints.clear();
        f.menu.Plans->Floors[1].PlanRubble.clear();
        FootingLstRecord& e = f.AddEntry("F1", c.shape, 2.0f, 2.0f, 0.5f);
        e.Size3[2] = 1.0f;
        e.CutOut[0] = {0.4f, 0.5f};
        e.Rows[0] = Bars(1, 1, 1);
        e.Rows[5] = Bars(1, 1, 1);
        f.AddPoint(1, "F1", 0, 0);
        f.Run();
        const MemoBlock& memo = MemoOf(f, 0);
        EXPECT_EQ(Text(memo.BarFormulas[0]), c.base) << c.shape;
        EXPECT_EQ(Text(memo.BarFormulas[1]), c.hoop) << c.shape;
    }
}

}  // namespace
}  // namespace tesk
