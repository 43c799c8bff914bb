#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/shiyo/ShiyoData.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/GirderFloorFixture.h"
#include "support/Level1Rows.h"

namespace tesk {
namespace {

constexpr int32_t kD25 = 6;
constexpr std::size_t kSlot = ShiyoRule::TextCapacity + 1;

GirderLstRecord Girder(const char* name, IronRow a, IronRow b, IronRow c) {
    GirderLstRecord g;
    g.Name.text = name;
    g.Sections = {GirderSection{0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}};
    g.Rows[0] = a;
    g.Rows[1] = b;
    g.Rows[2] = c;
    g.CalcConcrete = g.CalcFormwork = g.CalcEarthwork = 1;
    g.BelowLocation = 1;
    return g;
}

FszPointRecord Point(float x, float y, const char* name) {
    FszPointRecord p;
    p.X = x;
    p.Y = y;
    p.Name.Set(name);
    p.GroundLevel = -0.2f;
    return p;
}

// The rules of a shiyo page, grade column 0: lap 40d, hook 10d (no hooks), welds from D29.
void SetBarRules(ShiyoData& shiyo, ShiyoPage page) {
    const BeamFields& f = BeamFieldsOf(page);
    ShiyoRule& r = shiyo.Rules.At(page, 0, 0, 0);
    r.SetText(shiyo_field::Lap, "40d");
    r.SetText(shiyo_field::Hook, "10d");
    r.SetInt(shiyo_field::WeldFromRow, 7);
    const auto anchor = [&](int caption, const char* main, const char* top) {
        const auto i = static_cast<std::size_t>(kBeamAnchorOfRow[static_cast<std::size_t>(caption)]);
        r.SetText(f.anchor + i * kSlot, main);
        r.SetText(f.anchor + BeamFields::TopBarOffset + i * kSlot, top);
    };
    anchor(0, "30d", "24d");        // column, outer end
    anchor(1, "20d", "16d");        // column, inner end
    anchor(2, "40d+N1", "32d+N1");  // terminal end, marker N1
    r.SetText(f.extra, "20d");
    r.SetText(f.extra + kSlot, "12d");
    r.SetText(f.range, "l/4");
    r.SetText(f.range + kSlot, "*");
    r.SetText(f.range + 2 * kSlot, "l/5");
}

// The golden floor: floor 1 of two.
//   P0 (0, 0) footing F1 under column C1, P1 (5, 0), P2 (10, 0), P3 (15, 0), P4 (0, 6) and
//   P5 (6, 6) columns C1 (0.60 square) here and above; the ground at -0.20.
//   Y1: FG1 P0-P1, FG2 P1-P2, FG3 P2-P3; X1: FG4 P0-P4 with a wall W1 opened by AW1 carrying G1;
//   Y2: FG5 P4-P5 on the strip footing N1 (0.60 wide, 0.30 high).
struct GoldenFloor : test::GirderEngineWindow {
    GoldenFloor() {
        test::SetBarTable();
        for (auto& longest : Defaults().TeiRange[1]) longest = 17;  // 12 m
        InputDefaultsState& d = Defaults();
        d.BelowItemNames[1] = "捨コン";
        d.BelowItemNames[2] = "地業";
        d.BelowLayers[1].Items = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
        d.BelowLayers[1].Thickness = {0.05f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0};

        menu.FloorCount = 2;
        CalcFloorPlan& plan = menu.Plans->Floors[1];
        plan.PlanPoints = {Point(0, 0, "F1"),  Point(5, 0, "C1"), Point(10, 0, "C1"),
                           Point(15, 0, "C1"), Point(0, 6, "C1"), Point(6, 6, "C1")};
        plan.PlanRubble.assign(plan.PlanPoints.size(), kPlanUnset);
        menu.Plans->Floors[2].PlanPoints = plan.PlanPoints;
        menu.Plans->Floors[2].PlanPoints[0].Name.Set("C1");
        test::AddGirderSpanLine(menu, "Y1", {0, 1, 2, 3}, {"FG1", "FG2", "FG3"});
        test::AddGirderSpanLine(menu, "X1", {0, 4}, {"FG4"});
        test::AddGirderSpanLine(menu, "Y2", {4, 5}, {"FG5"});

        LstData& lists = menu.Lists.Lists;
        lists.Girders[1] = {Girder("FG1", test::Bars(kD25, 4), test::Bars(kD25, 0), test::Bars(kD25, 4)),
                            Girder("FG2", test::Bars(kD25, 4), test::Bars(kD25, 2), test::Bars(kD25, 4)),
                            Girder("FG3", test::Bars(kD25, 4), test::Bars(kD25, 1), test::Bars(kD25, 4)),
                            Girder("FG4", test::Bars(kD25, 3), test::Bars(kD25, 4), test::Bars(kD25, 3)),
                            Girder("FG5", test::Bars(kD25, 2), test::Bars(kD25, 2), test::Bars(kD25, 2)),
                            Girder("G1", test::Bars(kD25, 2), test::Bars(kD25, 2), test::Bars(kD25, 2))};
        lists.Girders[1][4].BelowLocation = 0;
        lists.Nunos[1].resize(lists.Girders[1].size());
        lists.Nunos[1][4].Name.text = "N1";
        FootingLstRecord& strip = lists.Footings.emplace_back();
        strip.Name.text = "N1";
        strip.Size3 = {0.6f, 0, 0};
        strip.H1 = 0.3f;
        ColumnLstRecord c;
        c.Name.text = "C1";
        c.ShapeType = 1;
        c.Size3 = {0.6f, 0.6f, 0};
        lists.Columns[1].push_back(c);
        lists.Columns[2].push_back(c);
        test::AddFootingUnderBaseColumn(menu);

        // A depth thickening of 0.10 on the top of FG2 over its length.
        MashiconRecord& t = menu.Composite->Thickenings[1].emplace_back();
        t.Street = 0;
        t.FirstSegment = 1;
        t.SegmentCount = 1;
        t.AddDepth = 0.1f;
        t.ThickeningType = 1;
        t.LengthText.text = "L";
        t.ConcreteOn = t.FormworkOn = 1;

        // W1 under FG4 with the opening AW1 (1.80 wide) carrying G1.
        FszSpanRecord& wall = plan.PlanSpans[3].Span;
        wall.WallName.Set("W1");
        wall.WallStart = 0;
        wall.WallEnd = 4;
        FixRecord& opening = menu.Composite->FixAllLists[1].emplace_back();
        opening.Name.Set("AW1G1");
        opening.Position = 200;
        opening.Street = 1;
        OpeningCalcRecord& type = menu.Lists.Openings.emplace_back();
        type.Name.Set("AW1");
        type.WallBeamName.Set("G1");
        type.Sizes[0].Set("1.8");

        ShiyoData& shiyo = menu.Shiyo.Shiyo;
        SetBarRules(shiyo, ShiyoPage::GroundBeam);
        SetBarRules(shiyo, ShiyoPage::Beam);
        shiyo.BigColumn.GroundBeam[0] = shiyo.BigColumn.Beam[0] = "1.0";
        shiyo.EG[0].Rows[0].Markers[1] = 1;
        shiyo.EG[0].Rows[0].Upper = "0.5";
        shiyo.Markers[1] = "AP";
        shiyo.Types.ConcreteNames[0] = "Fc24";
        d.MxRangeData.KataNames[0] = "普通型枠";
        d.MxRangeData.UnitWeights[kD25] = 3.98f;  // kg/m: the level-2 bars in kg
        Building().FloorNames[1] = "基礎";
        menu.Cond.ConCalc = menu.Cond.KataCalc = 1;
        menu.Cond.PanelMinus = 1;
    }
};

// A memo line as (formula, count, value).
struct LineText {
    std::string formula, count, value;
    bool operator==(const LineText&) const = default;
};
void PrintTo(const LineText& l, std::ostream* os) {
    *os << "{" << l.formula << " | " << l.count << " | " << l.value << "}";
}
LineText TextOf(const MemoLine& l) { return {l.Formula.Text(), l.Count.Text(), l.Value.Text()}; }

// An engine row (10..109) of the concrete or formwork part.
struct PartRow {
    std::size_t index;
    std::string name, formula, count, value;
    bool operator==(const PartRow&) const = default;
};
void PrintTo(const PartRow& r, std::ostream* os) {
    *os << "{" << r.index << " " << r.name << " | " << r.formula << " | " << r.count << " | " << r.value
        << "}";
}
std::vector<PartRow> EngineRows(const MemoPart& p) {
    std::vector<PartRow> rows;
    for (std::size_t i = kMemoAddedRows; i < kMemoRows; ++i)
        if (!p.RowFormulas[i].Empty())
            rows.push_back({i, p.RowNames[i].Text(), p.RowFormulas[i].Text(), p.RowCounts[i].Text(),
                            p.RowValues[i].Text()});
    return rows;
}

struct MemoExpect {
    std::string name, header;
    LineText concrete, formwork;
    std::vector<PartRow> concreteRows, formworkRows;
    LineText stecon, groundWork, excavation, backfill, surplus;
    std::vector<test::BarRowText> bars;
};

std::vector<test::BarRowText> BarRows(const MemoBlock& m) {
    std::vector<test::BarRowText> rows;
    for (std::size_t i = 0; i < kMemoBarRows && !m.BarNames[i].Empty(); ++i)
        rows.push_back(test::BarRowAt(m, i));
    return rows;
}

// Bar lengths: d = 25 mm for D25, so 40d (lap) 1.00, 32d 0.80, 30d 0.75, 24d 0.60, 20d 0.50,
// 12d 0.30; every bar is shorter than the 12 m stock length (no joint of its own).
// Clear lengths: Y1 spans 5 - 0.30 - 0.30 = 4.40 between the column faces (the column above F1
// at P0), X1 and Y2 6 - 0.60 = 5.40; the opening 1.80. Ranges l/4 at outer ends, l/5 at inner
// ends. Headers: the member number from 0, the line, the lines crossing it at its ends, the
// point members (F1 with the column above it in parentheses) and the list's top levels 0.
// Below a foundation girder: 捨コン 0.05 and 地業 0.10 over its width, between the faces of the
// members under it.
const std::vector<MemoExpect>& ExpectedMemos() {
    static const std::vector<MemoExpect> memos{
        // FG1 4/0/4: no through bars (T = 0); its start extras anchored (no girder before), its
        // far extras run on into FG2 (FG2's end section holds 4 >= 0 + 4). FG2 takes
        // min(4, 2, 4) = 2 through, so 4 - 2 = 2 carry on as main bars (loop J) and 2 stay end
        // bars (loop I).
        {"FG1",
         "0  Y1:X1～..   F1(C1)--C1左梁天0.00m  右梁天0.00m",
         // F1's top -1.00 + 0.50 = -0.50 lies 0.30 above the girder bottom over 1.00 - 0.30 =
         // 0.70: 0.40*0.30*0.70 = 0.084 off; 1.408 - 0.08 = 1.328.
         {"0.40*0.80*4.40-0.08", "=1.33*1", "1.33"},
         // Sides only (foundation girder), less 0.30*0.70*2 = 0.42: 7.04 - 0.42.
         {"0.80*2*4.40-0.42", "=6.62*1", "6.62"},
         {},
         {},
         // Under the girder from F1's face (x = 1.00) to the column face (4.70): 3.70.
         {"3.70*0.40*0.050", "=0.07*1", "0.07"},  // 0.074
         {"3.70*0.40*0.100", "=0.15*1", "0.15"},  // 0.148
         // Depth 0.75: ground -0.20 over the bottom -0.80 and the layers 0.15; margin 0.50 both
         // sides; the length less F1's own margin 0.50: 3.20.
         {"(0.40+0.50*2)*3.20*0.75", "=3.36*1", "3.36"},
         {"3.36-1.22", "=2.14*1", "2.14"},
         // Layers and the girder down to the ground: 0.15 + 0.07 + 1.33 * 0.60 / 0.80 (0.9975).
         {"0.15+0.07+1.00+0.00", "=1.22*1", "1.22"},
         {
             // Loop G at the terminal start: T. anchorage 32d+N1 (N1 flagged in the special
             // spec: "#" row), range 4.40/4, end top 20d.
             {"#AP/上端部左定着筋", "0.80+1.10+0.50", "=2.40*4*1", "", "9.60"},
             // Loop I: own end top and range 4.40/5, the column, FG2's inner range 0.88 and
             // end top.
             {"上端部/右通し筋", "0.50+0.88+0.60+0.88+0.50", "=3.36*2*1", "", "6.72"},
             // Loop J to FG2's mid-span 2.20, counter A 0 (even): L 1 (+0.25), S 1 (-0.25).
             {"上端部/右端部+主筋L", "0.50+0.88+0.60+2.45", "=4.43*1*1", "", "4.43"},
             {"上端部/右端部+主筋S", "0.50+0.88+0.60+1.95", "=3.93*1*1", "", "3.93"},
         }},
        // FG2 4/2/4 between FG1 and FG3 (4 at both joints): T = 2 continuous; FG3 takes
        // min(4, 1, 4) = 1 through, so 1 is carried (loop B) and 1 is a through bar (loop A);
        // its far extras 2 stay end bars (FG3 near extras 4 - 1 = 3 >= 2).
        {"FG2",
         "1  Y1:～..   C1--C1左梁天0.00m  右梁天0.00m",
         {"0.40*0.80*4.40", "=1.41*1", "1.41"},
         {"0.80*2*4.40", "=7.04*1", "7.04"},
         // The thickening 0.10 over the whole length on the top.
         {{10, "打増部ｺﾝｸﾘｰﾄ", "0.100*0.40*4.40", "=0.18*1", "0.18"}},
         {{10, "打増部型枠", "0.100*2*4.40", "=0.88*1", "0.88"}},
         {"4.40*0.40*0.050", "=0.09*1", "0.09"},  // 0.088
         {"4.40*0.40*0.100", "=0.18*1", "0.18"},  // 0.176
         {"(0.40+0.50*2)*4.40*0.75", "=4.62*1", "4.62"},
         {"4.62-1.33", "=3.29*1", "3.29"},
         // 1.41 * 0.75 = 1.0575; the thickening on the top lies above the ground: 0.00.
         {"0.18+0.09+1.06+0.00", "=1.33*1", "1.33"},
         {
             // Loop A: mid-span to FG3's mid-span, lapped once.
             {"上主筋/通し筋", "2.20+0.60+2.20+1.00*1.00", "=6.00*1*1", "", "6.00"},
             // Loop B into FG3's end zone (0.88 + 0.50), counter B 0 (even): L 0, S 1.
             {"上主筋/通し+端部筋S", "1.95+0.60+0.88+0.50+1.00*1.00", "=4.93*1*1", "", "4.93"},
             {"上端部/右通し筋", "0.50+0.88+0.60+0.88+0.50", "=3.36*2*1", "", "6.72"},
         }},
        // FG3 4/1/4 after FG2 (4 >= 1 + 3 at the joint), the line's last: its through bar and
        // its far extras 3 anchored at the column (outer end: 30d, T. 24d).
        {"FG3",
         "2  Y1:～..   C1--C1左梁天0.00m  右梁天0.00m",
         {"0.40*0.80*4.40", "=1.41*1", "1.41"},
         {"0.80*2*4.40", "=7.04*1", "7.04"},
         {},
         {},
         {"4.40*0.40*0.050", "=0.09*1", "0.09"},
         {"4.40*0.40*0.100", "=0.18*1", "0.18"},
         {"(0.40+0.50*2)*4.40*0.75", "=4.62*1", "4.62"},
         {"4.62-1.33", "=3.29*1", "3.29"},
         {"0.18+0.09+1.06+0.00", "=1.33*1", "1.33"},
         {
             // Loop F from mid-span, half a lap; counter B 1 (odd): L 1, S 0, both written.
             {"上主筋/右アンカ筋L", "2.45+0.75+1.00*0.50", "=3.70*1*1", "", "3.70"},
             {"上主筋/右アンカ筋S", "1.95+0.75+1.00*0.50", "=3.20*0*1", "", "0.00"},
             // Loop H: end top, outer range 4.40/4, T. anchorage 24d.
             {"上端部/右アンカ筋", "0.50+1.10+0.60", "=2.20*3*1", "", "6.60"},
         }},
        // FG4 3/4/3 alone on X1: its 3 through bars anchored at both ends (terminal 40d+N1 at F1,
        // column outer 30d), 1 centre top bar (loop K). 1.00 + 5.40 + 0.75 less the start's
        // special length 1.00 + 0.50 fits a stock length: N1 gives the special end rows, L and
        // S 0.25 longer and shorter, by counter A 0 (even: L 2, S 1), then the right-anchored
        // piece from 1.00 + 5.40 - 1.50 = 4.90 by counter A 3 (odd: L 1, S 2); half a lap each.
        {"FG4",
         "3  X1:Y1～Y2..   F1(C1)--C1左梁天0.00m  右梁天0.00m",
         {"0.40*0.80*5.40-0.08", "=1.65*1", "1.65"},  // 1.728 - 0.08
         {"0.80*2*5.40-0.42", "=8.22*1", "8.22"},
         {},
         {},
         {"4.70*0.40*0.050", "=0.09*1", "0.09"},  // 0.094
         {"4.70*0.40*0.100", "=0.19*1", "0.19"},  // 0.188
         {"(0.40+0.50*2)*4.20*0.75", "=4.41*1", "4.41"},
         {"4.41-1.52", "=2.89*1", "2.89"},
         {"0.19+0.09+1.24+0.00", "=1.52*1", "1.52"},  // 1.65 * 0.75 = 1.2375
         {
             {"#AP/上主筋左定着筋L", "1.00+0.75+1.00*0.50", "=2.25*2*1", "", "4.50"},
             {"#AP/上主筋左定着筋S", "1.00+0.25+1.00*0.50", "=1.75*1*1", "", "1.75"},
             {"上主筋/右アンカ筋L", "5.15+0.75+1.00*0.50", "=6.40*1*1", "", "6.40"},
             {"上主筋/右アンカ筋S", "4.65+0.75+1.00*0.50", "=5.90*2*1", "", "11.80"},
             // Centre top 12d at both ends of the rest 5.40 - 1.35 - 1.35.
             {"上中央/トップ筋", "0.30+2.70+0.30", "=3.30*1*1", "", "3.30"},
         }},
        // FG5 on N1: its depth above the footing 0.80 - 0.30 = 0.50; no layers of its own.
        // The earthwork is the footing's: the rows keep their formulas, not their values.
        {"FG5",
         "4  Y2:X1～..   C1--C1左梁天0.00m  右梁天0.00m",
         {"0.40*0.50*5.40", "=1.08*1", "1.08"},
         {"0.50*2*5.40", "=5.40*1", "5.40"},
         {},
         {},
         {"", "", "0.00"},
         {"", "", "0.00"},
         // N1's width, depth -0.20 - (-0.50 - 0.30) = 0.60, margin 0.50: 1.6 * 5.4 * 0.6 = 5.184.
         {"(0.60+0.50*2)*5.40*0.60", "=5.18*1", ""},
         {"5.18-1.08", "=4.10*1", ""},
         // Down to the ground 0.60 >= the girder 0.50: the whole girder.
         {"0.00+0.00+1.08+0.00", "=1.08*1", ""},
         // Alone on Y2 between columns: anchored at both outer ends (30d).
         {{"上主筋/両アンカ筋", "0.75+5.40+0.75", "=6.90*2*1", "", "13.80"}}},
        // The wall girder G1 over AW1: a girder of 1.80 between columns, anchored at both ends
        // (column outer 30d at its start A, inner 20d at its end C).
        {"G1",
         "(壁梁) AW1",
         {"0.40*0.80*1.80", "=0.58*1", "0.58"},
         {"0.80*2*1.80+1.80*0.40", "=3.60*1", "3.60"},
         {},
         {},
         {"", "", "0.00"},
         {"", "", "0.00"},
         {},
         {},
         {},
         {{"上主筋/両アンカ筋", "0.75+1.80+0.50", "=3.05*2*1", "", "6.10"}}},
    };
    return memos;
}

TEST(GirderGoldenFloorTest, MemoTexts) {
    GoldenFloor g;
    g.Run();
    const std::vector<MemoBlock>& list = g.menu.Work->MemoList;
    const std::vector<MemoExpect>& expected = ExpectedMemos();
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MemoBlock& m = list[i];
        const MemoExpect& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(m.Name.Text(), e.name);
        EXPECT_EQ(m.Header.Text(), e.header);
        EXPECT_EQ(TextOf(m.Concrete.Main), e.concrete);
        EXPECT_EQ(TextOf(m.Formwork.Main), e.formwork);
        EXPECT_EQ(EngineRows(m.Concrete), e.concreteRows);
        EXPECT_EQ(EngineRows(m.Formwork), e.formworkRows);
        EXPECT_EQ(TextOf(m.Stecon), e.stecon);
        EXPECT_EQ(TextOf(m.GroundWork), e.groundWork);
        EXPECT_EQ(TextOf(m.Excavation), e.excavation);
        EXPECT_EQ(TextOf(m.Backfill), e.backfill);
        EXPECT_EQ(TextOf(m.Surplus), e.surplus);
        EXPECT_EQ(BarRows(m), e.bars);
    }
    EXPECT_TRUE(g.messages.shown.empty());
}

// The head of every result row of the floor: girders (sort code 3) on floor 1.
ResultHead Head() {
    ResultHead h;
    h.MemberSortCode = 3;
    h.TypeName.Set("梁");
    h.Floor = 1;
    h.FloorName.Set("基礎");
    return h;
}

// The level-1 rows of the memos: the header row, then every line whose value is neither empty
// nor "0.00" under its item code, the concrete in Fc24 and the formwork in 普通型枠.
std::vector<Level1Record> ExpectedLevel1() {
    std::vector<Level1Record> rows;
    const auto row = [&](int32_t code, const std::string& item, const std::string& kind,
                         const std::string& dia, const std::string& formula, const std::string& count,
                         const std::string& value, const std::string& weld) {
        rows.push_back(test::Level1Row(code, item, kind, dia, formula, count, value, weld));
        rows.back().Head = Head();
    };
    const auto line = [&](int32_t code, const std::string& item, const std::string& kind, const LineText& l) {
        if (!l.value.empty() && l.value != "0.00") row(code, item, kind, "", l.formula, l.count, l.value, "");
    };
    for (const MemoExpect& e : ExpectedMemos()) {
        row(0, e.name, "", "", e.header, "", "", "");
        line(101, "コンクリート", "Fc24", e.concrete);
        for (const PartRow& r : e.concreteRows) line(102, r.name, "Fc24", {r.formula, r.count, r.value});
        line(201, "型枠", "普通型枠", e.formwork);
        for (const PartRow& r : e.formworkRows) line(202, r.name, "普通型枠", {r.formula, r.count, r.value});
        line(301, "捨コン", "", e.stecon);
        line(501, "地業", "", e.groundWork);
        line(801, "根伐", "", e.excavation);
        line(1101, "埋戻", "", e.backfill);
        line(1201, "残土", "", e.surplus);
        for (const test::BarRowText& b : e.bars)
            if (b.value != "0.00") row(2101, "鉄筋", b.name, "D25", b.formula, b.count, b.value, b.weld);
    }
    return rows;
}

// The totals of a girder of one piece: its concrete and formwork in type 0, the ten items
// (捨コン, 捨コン型枠, 地業, ラップル, ラップル型枠, 根伐, 盛土, 鋤取, 埋戻, 残土) and its D25
// bars (row 6); every other text "0.00".
Level2Record Level2Of(const char* name, const char* concrete, const char* formwork,
                      const std::array<const char*, kEarthItems>& earth, const char* d25) {
    Level2Record r;
    r.Head = Head();
    r.Name.Set(name);
    MemberQuantities& q = r.Q;
    q.Pieces = 1;
    for (auto* texts : {&q.Concrete, &q.Formwork})
        for (auto& t : *texts) t.Set("0.00");
    for (auto& t : q.Rebar) t.Set("0.00");
    for (auto& t : q.Welds) t.Set("0.00");
    for (auto& t : q.Below) t.Set("0.00");
    for (std::size_t i = 0; i < kEarthItems; ++i) q.Earthwork[i].Set(earth[i]);
    q.Concrete[0].Set(concrete);
    q.Formwork[0].Set(formwork);
    q.Rebar[kD25 - 1].Set(d25);
    return r;
}

template <std::size_t N, std::size_t K>
std::vector<std::string> Texts(const std::array<FszStr<N>, K>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t.Text());
    return out;
}

// The records of a level-2 file field by field (to show where they differ), then byte for byte.
void ExpectLevel2File(const std::string& bytes, const std::vector<Level2Record>& expected) {
    const std::vector<Level2Record> got = ReadCountedRecords<Level2Record>(bytes);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Level2Record& a = got[i];
        const Level2Record& e = expected[i];
        SCOPED_TRACE(e.Name.Text());
        EXPECT_EQ(a.Name.Text(), e.Name.Text());
        EXPECT_EQ(a.Head.FloorName.Text(), e.Head.FloorName.Text());
        EXPECT_EQ(a.Q.Pieces, e.Q.Pieces);
        EXPECT_EQ(Texts(a.Q.Concrete), Texts(e.Q.Concrete));
        EXPECT_EQ(Texts(a.Q.Formwork), Texts(e.Q.Formwork));
        EXPECT_EQ(Texts(a.Q.Earthwork), Texts(e.Q.Earthwork));
        EXPECT_EQ(Texts(a.Q.Rebar), Texts(e.Q.Rebar));
        EXPECT_EQ(Texts(a.Q.Welds), Texts(e.Q.Welds));
        EXPECT_EQ(Texts(a.Q.Below), Texts(e.Q.Below));
    }
    EXPECT_TRUE(bytes == CountedRecordsImage(expected));
}

std::string TwoSingles(float a, float b) {
    RecordWriter out;
    out.WriteSingle(a);
    out.WriteSingle(b);
    return out.Take();
}

TEST(GirderGoldenFloorTest, ResultFiles) {
    GoldenFloor g;
    g.Run();
    const test::TempDir& dir = g.dir;
    EXPECT_EQ(dir.Read("G-Level1_1.tes"), CountedRecordsImage(ExpectedLevel1()));

    const std::array<const char*, kEarthItems> none{"0.00", "0.00", "0.00", "0.00", "0.00",
                                                    "0.00", "0.00", "0.00", "0.00", "0.00"};
    // Main lines plus the over-pour rows; bars: the sums of each member's rows at 3.98 kg/m.
    const std::vector<Level2Record> fg{
        // (9.60 + 6.72 + 4.43 + 3.93) * 3.98 = 98.2264
        Level2Of("FG1", "1.33", "6.62",
                 {"0.07", "0.00", "0.15", "0.00", "0.00", "3.36", "0.00", "0.00", "2.14", "1.22"}, "98.23"),
        // 1.41 + 0.18, 7.04 + 0.88; (6.00 + 4.93 + 6.72) * 3.98 = 70.247
        Level2Of("FG2", "1.59", "7.92",
                 {"0.09", "0.00", "0.18", "0.00", "0.00", "4.62", "0.00", "0.00", "3.29", "1.33"}, "70.25"),
        // (3.70 + 0.00 + 6.60) * 3.98 = 40.994
        Level2Of("FG3", "1.41", "7.04",
                 {"0.09", "0.00", "0.18", "0.00", "0.00", "4.62", "0.00", "0.00", "3.29", "1.33"}, "40.99"),
        // (4.50 + 1.75 + 6.40 + 11.80 + 3.30) * 3.98 = 110.445
        Level2Of("FG4", "1.65", "8.22",
                 {"0.09", "0.00", "0.19", "0.00", "0.00", "4.41", "0.00", "0.00", "2.89", "1.52"}, "110.45"),
        // No item values; 13.80 * 3.98 = 54.924
        Level2Of("FG5", "1.08", "5.40", none, "54.92"),
    };
    ExpectLevel2File(dir.Read("FG-Level2_1.tes"), fg);
    // 6.10 * 3.98 = 24.278
    ExpectLevel2File(dir.Read("G-Level2_1.tes"), {Level2Of("G1", "0.58", "3.60", none, "24.28")});
    const std::string empty(4, '\0');
    EXPECT_EQ(dir.Read("FB-Level2_1.tes"), empty);
    EXPECT_EQ(dir.Read("B-Level2_1.tes"), empty);

    // The markers met: N1 of FG1's terminal top-bar anchorage (member 0 of Y1 from X1) and of
    // FG4's terminal main-bar anchorage (member 3 of X1 from Y1 to Y2).
    const auto count = [](const char* member, int32_t bars, const char* row, const char* place) {
        HonsuNumberRecord r;
        r.MemberName.Set(member);
        r.DiaRow = kD25;
        r.BarCount = bars;
        r.Marker = 1;
        r.BarRowName.Set(row);
        r.Place.Set(place);
        return r;
    };
    EXPECT_EQ(dir.Read("G-HonsuNumberData1.tes"),
              CountedRecordsImage(std::vector{count("FG1", 4, "上端部/左アンカ筋　外端", "No.0  Y1:X1～.."),
                                              count("FG4", 3, "上主筋左定着　外端", "No.3  X1:Y1～Y2..")}));
    // The special-spec bars: FG1's end row as it is, FG4's end rows with their special lengths
    // 0.50 + 0.25 and 0.50 - 0.25.
    const auto special = [](const char* member, int32_t bars, const char* formula, float length,
                            const char* text) {
        SpecialSpecBarRecord r;
        r.BarName.Set(member);
        r.DiaRow = kD25;
        r.BarCount = bars;
        r.Formula.Set(formula);
        r.Marker = 1;
        r.Length = length;
        r.Text.Set(text);
        return r;
    };
    EXPECT_EQ(dir.Read("G-EGLenShukei1.tes"),
              CountedRecordsImage(std::vector{special("FG1", 4, "0.80+1.10+0.50", 2.4f, "#AP/上端部左定着筋"),
                                              special("FG4", 2, "1.00+0.75", 1.75f, "#AP/上主筋左定着筋L"),
                                              special("FG4", 1, "1.00+0.25", 1.25f, "#AP/上主筋左定着筋S")}));

    // Foundation girders with a G: axes 5 + 5 + 5 + 6 + 6, clear lengths in walk order. The wall
    // girder is not walked.
    EXPECT_EQ(dir.Read("FGAreaLen_1.tes"), TwoSingles(27, 4.4f + 4.4f + 4.4f + 5.4f + 5.4f));
    for (const char* file : {"FBAreaLen_1.tes", "GAreaLen_1.tes", "BAreaLen_1.tes"})
        EXPECT_EQ(dir.Read(file), TwoSingles(0, 0)) << file;
    EXPECT_EQ(dir.Read("GirderSpiral1.tes"), "\r\n");

    // FG5's segment of N1 between the column faces, no strip footing at its ends: its excavation
    // runs over the whole 5.40.
    const std::vector<StripFootingRecord> segments =
        ReadCountedRecords<StripFootingRecord>(dir.Read(kStripFootingFile));
    ASSERT_EQ(segments.size(), 1u);
    const StripFootingRecord& n = segments[0];
    EXPECT_EQ(n.Name.Text(), "N1");
    EXPECT_EQ(n.Label.Text(), "Y2:X1～..[#3.1]");
    const float tol = 1e-5f;
    EXPECT_NEAR(n.Length, 5.4f, tol);
    EXPECT_NEAR(n.GrossLength, 5.4f, tol);
    EXPECT_NEAR(n.GirderWidth, 0.4f, tol);
    EXPECT_NEAR(n.GirderDepth, 0.5f, tol);
    EXPECT_NEAR(n.LevelDiff, -0.3f, tol);  // the bottom -0.50 under the ground -0.20
    EXPECT_NEAR(n.GirderConcrete, 1.08f, tol);
    EXPECT_NEAR(n.ClearLength, 5.4f, tol);
    EXPECT_NEAR(n.MeanLevel, -0.2f, tol);
    EXPECT_TRUE(g.messages.shown.empty());
}

// FG5 turned to run along y at x = 15 from P3 (15, 0) to P5 (15, 6): its start should be cut
// at the face of the column at P3 as its end is at P5, 6 - 0.30 - 0.30 = 5.40.
TEST(GirderGoldenFloorTest, AGirderAlongYAwayFromTheOriginStartsAtItsColumnFace) {
    GoldenFloor g;
    for (int floor : {1, 2}) {
        g.menu.Plans->Floors[floor].PlanPoints[5].X = 15;
        g.menu.Plans->Floors[floor].PlanPoints[5].Y = 6;
    }
    g.menu.Plans->Floors[1].PlanSpans[4].Span.BeamStart = 3;
    g.menu.Work->CalcFloor = 1;
    g.menu.Work->CalcType = kMemberGirder;
    g.menu.Work->Shiyo = &g.menu.Shiyo.Shiyo;
    LineMemberScene s{*g.menu.Work, *g.menu.Plans, g.menu.Lists.Lists, g.menu.FloorCount};
    GirderMemberFrame frame;
    ASSERT_TRUE(GirderMemberFrameAt(s, 4, frame));
    ASSERT_TRUE(SetupGirderMember(s, frame, true));
    EXPECT_FLOAT_EQ(g.menu.Work->Member.StartEndSize, 0.6f);
    EXPECT_NEAR(g.menu.Work->Member.SpanL, 5.4f, 1e-5f);
}

}  // namespace
}  // namespace tesk
