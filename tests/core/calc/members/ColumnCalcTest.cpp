#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/calc/members/ColumnCalcS2.h"
#include "core/state/ProjectState.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/CalcPlanPoints.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr double kPi = std::numbers::pi;

// Three floors made in code: the foundation (footings and ground girders), 1F and 2F, with
// points placed by the tests.
struct ColumnFloors {
    ColumnFloors() {
        Building().FloorCount = 3;
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        Building().FloorNames[3] = "2F";
        Building().ProjectHeader.FloorHeights[1] = 1.0f;
        Building().ProjectHeader.FloorHeights[2] = 3.5f;
        Building().ProjectHeader.FloorHeights[3] = 3.0f;
        m->FloorCount = 3;
    }

    CalcWork& W() { return *m->Work; }
    MemberWork& C() { return m->Work->Member; }

    int32_t Point(int32_t floor, const char* name, float x, float y, float level = kPlanUnset) {
        test::AddPlanPoint(*m, floor, name, x, y, level);
        return static_cast<int32_t>(m->Plans->Floors[static_cast<std::size_t>(floor)].PlanPoints.size() - 1);
    }
    void Span(int32_t floor, const char* beam, int32_t start, int32_t end, float levelStart, float levelEnd,
              const char* codeStart = "A", const char* codeEnd = "C") {
        PlanSpanRecord r;
        r.Span.BeamName.Set(beam);
        r.Span.BeamStart = start;
        r.Span.BeamEnd = end;
        r.Span.BeamLevelStart = levelStart;
        r.Span.BeamLevelEnd = levelEnd;
        r.Span.BeamEndCodeStart.Set(codeStart);
        r.Span.BeamEndCodeEnd.Set(codeEnd);
        m->Plans->Floors[static_cast<std::size_t>(floor)].PlanSpans.push_back(r);
    }
    // Every section of the girder the same.
    void Girder(int32_t floor, const char* name, float width, float depth, float top = 0) {
        GirderLstRecord g;
        g.Name.text = name;
        for (GirderSection& s : g.Sections) s = {width, depth, 0, 0};
        g.Top = top;
        m->Lists.Lists.Girders[static_cast<std::size_t>(floor)].push_back(g);
    }
    // A column with its companions (and a base column under it on its floor).
    ColumnLstRecord& Column(int32_t floor, const char* name, int32_t shape, float x, float y, float z = 0) {
        LstData& l = m->Lists.Lists;
        const auto f = static_cast<std::size_t>(floor);
        ColumnLstRecord c;
        c.Name.text = name;
        c.ShapeType = shape;
        c.Size3 = {x, y, z};
        c.CalcConcrete = c.CalcFormwork = 1;
        l.Columns[f].push_back(c);
        l.ColumnAdds[f].emplace_back();
        l.ColumnHoops[f].emplace_back();
        BaseColumnLstRecord b;
        b.Name.text = name;
        b.TopLevel = kNotSet;
        b.BarRise = kNotSet;
        l.BaseColumns[f].push_back(b);
        l.BaseAdds[f].emplace_back();
        return l.Columns[f].back();
    }

    test::ScriptedMessages messages;
    std::unique_ptr<TCalcMenu> m = std::make_unique<TCalcMenu>(0);
};

// The foundation: footing F1 at (0, 0), ground girder FG1 (0.4 × 0.8) to (6, 0) with top -0.05;
// 1F: column C1 at (0, 0).
struct FootingColumn : ColumnFloors {
    FootingColumn() {
        Point(1, "F1", 0, 0);
        Point(1, "F1", 6, 0);
        Span(1, "FG1", 0, 1, -0.05f, -0.05f);
        Girder(1, "FG1", 0.4f, 0.8f, -0.05f);
        FootingLstRecord footing;
        footing.Name.text = "F1";
        footing.H3 = -1.5f;
        m->Lists.Lists.Footings.push_back(footing);
        Column(2, "C1", 1, 0.6f, 0.6f);
        Point(2, "C1", 0, 0);
        W().CalcFloor = 2;
        C().MemberName = "C1";
    }
};

TEST(ColumnPlacement, OnAFootingTheColumnRisesFromTheGroundGirdersOrTheBaseColumnTop) {
    struct Case {
        float baseTop;
        bool computed;
        float lowerHeight, height;
    };
    for (const Case& k :
         {Case{kNotSet, true, -0.05f, 3.55f}, Case{0.5f, true, 0.5f, 3.0f}, Case{4.0f, false, 0, 0}}) {
        FootingColumn t;
        t.m->Lists.Lists.BaseColumns[2][0].TopLevel = k.baseTop;
        int32_t from = 0;
        ASSERT_EQ(FindNextColumnPlacement(*t.m, from), k.computed) << k.baseTop;
        EXPECT_EQ(t.m->Plans->Floors[2].PlanPoints[0].State, 0) << "taken either way";
        if (!k.computed) continue;
        MemberWork& c = t.C();
        EXPECT_EQ(c.LowerMemberName, "F1");
        EXPECT_EQ(c.HeightFromFloor, 1);
        EXPECT_FLOAT_EQ(c.GirderDepthBelow, 0.8f);
        EXPECT_FLOAT_EQ(c.LowerHeight, k.lowerHeight);
        LoadLowerMember(*t.m);
        EXPECT_FLOAT_EQ(c.FootingBottomLevel, -1.5f) << "the footing's h3 without a height on the plan";
        ApplyColumnSetBack(c, 0);
        EXPECT_NEAR(c.ColumnHeight, k.height, 1e-5) << k.baseTop;
    }
}

// The page option is read in the loop over the grade columns: the last one's flag stands.
TEST(ColumnPlacement, AColumnOnAFootingTakesTheBaseColumnPageWhenPlaced) {
    struct Case {
        int flagged;  // the grade column holding the stop flag
        uint8_t stop;
    };
    for (const Case& k : {Case{0, 0}, Case{kGradeColumns - 1, 1}}) {
        FootingColumn t;
        ShiyoRuleStore& rules = t.m->Shiyo.Shiyo.Rules;
        rules.At(ShiyoPage::BaseColumn, k.flagged, 0, 0).SetFlag(BaseColumnFields::StopAtFooting, 1);
        rules.At(ShiyoPage::BaseColumn, 0, 0, 0).SetText(BaseColumnFields::ExtraMain, "0.2");
        int32_t from = 0;
        ASSERT_TRUE(FindNextColumnPlacement(*t.m, from));
        EXPECT_EQ(t.W().Setup.BaseSpecStopAtFooting, k.stop) << k.flagged;
        EXPECT_EQ(t.W().Setup.BaseSpecExtraMain[0], "0.2");
    }
}

TEST(ColumnPlacement, OnlyUntakenPointsOfTheNameWithoutTheBaseOnlyMarkAreTaken) {
    ColumnFloors t;
    t.Column(2, "C1", 1, 0.6f, 0.6f);
    t.Point(2, "C1", 0, 0, -5555);  // base column only
    t.Point(2, "C10", 1, 0);
    const int32_t cut = t.Point(2, "C1", 2, 0);
    t.m->Plans->Floors[2].PlanPoints[static_cast<std::size_t>(cut)].NodeState = -1;
    const int32_t taken = t.Point(2, "C1", 3, 0, 2.8f);
    t.W().CalcFloor = 2;
    t.C().MemberName = "C1";
    int32_t from = 0;
    ASSERT_TRUE(FindNextColumnPlacement(*t.m, from));
    EXPECT_EQ(t.C().PointIndex, taken);
    EXPECT_EQ(t.C().HeightFromFloor, 0);
    EXPECT_FLOAT_EQ(t.C().ColumnHeight, 2.8f);
    EXPECT_TRUE(t.C().LowerMemberName.empty());
    EXPECT_FALSE(FindNextColumnPlacement(*t.m, from));
}

// Girders G1 (through the point, 0.4 × 0.8 at the centre) and G2 (0.3 × 0.6, end C at the
// point) at the head of C1.
TEST(ColumnPlacement, TheGirderZoneFollowsTheRangeModeAndTheDeductionThePanelRule) {
    struct Case {
        int32_t mode;
        float level2;
        int32_t panelMinus;
        float depthAbove, deduct;
    };
    for (const Case& k : {Case{0, 0, 2, 0.8f, 0}, Case{1, 0, 2, 0.8f, 0}, Case{1, -0.3f, 2, 0.9f, 0},
                          Case{2, -0.3f, 1, 0.5f, 0.5f}, Case{2, 0, 2, 0.6f, 0}}) {
        ColumnFloors t;
        t.Column(2, "C1", 1, 0.6f, 0.6f);
        t.Point(2, "C1", 0, 0);
        t.Point(2, "", 6, 0);
        t.Point(2, "", 0, 6);
        GirderLstRecord g1;
        g1.Name.text = "G1";
        g1.Sections[1] = {0.4f, 0.8f, 0, 0};  // only the centre is set
        t.m->Lists.Lists.Girders[2].push_back(g1);
        t.Girder(2, "G2", 0.3f, 0.6f);
        t.Span(2, "G1", 0 - 10000, 1, 0, 0, "A", "A");
        t.Span(2, "G2", 2, 0, k.level2, k.level2);
        t.m->Cond.GRangeMode = k.mode;
        t.m->Cond.PanelMinus = k.panelMinus;
        t.W().CalcFloor = 2;
        t.C().MemberName = "C1";
        int32_t from = 0;
        ASSERT_TRUE(FindNextColumnPlacement(*t.m, from));
        EXPECT_NEAR(t.C().GirderDepthAbove, k.depthAbove, 1e-5) << k.mode << " " << k.level2;
        EXPECT_NEAR(t.C().JointDeductArea, k.deduct, 1e-5) << k.mode << " " << k.level2;
    }
}

TEST(ColumnPlacement, AGirderNameMissingFromItsListGivesZeros) {
    ColumnFloors t;
    t.Girder(2, "G1", 0.4f, 0.8f, 0.2f);
    const GirderEnd found = GirderEndSection(*t.m, "G1", "c", 2);
    EXPECT_FLOAT_EQ(found.Depth, 0.8f);
    EXPECT_FLOAT_EQ(found.Top, 0.2f);
    const GirderEnd code = GirderEndSection(*t.m, "G1", "X", 2);
    EXPECT_EQ(code.Depth, 0);
    EXPECT_FLOAT_EQ(code.Top, 0.2f);
    const GirderEnd missing = GirderEndSection(*t.m, "G9", "A", 2);
    EXPECT_EQ(missing.Width, 0);
    EXPECT_EQ(missing.Depth, 0);
    EXPECT_EQ(missing.Top, 0);
    EXPECT_EQ(GirderEndSection(*t.m, "FG1", "A", 2).Depth, 0)
        << "ground beams come from the foundation's list";
}

TEST(ColumnPlacement, TheColumnAboveAndItsRowsComeFromTheFloorAbove) {
    ColumnFloors t;
    t.Column(2, "C1", 1, 0.6f, 0.6f);
    ColumnLstRecord& up = t.Column(3, "C2", 1, 0.5f, 0.5f);
    up.Rows[ColumnBody::kMainA].Dia1 = 7;
    t.m->Lists.Lists.ColumnAdds[3][0].Rows[1].Dia1 = 9;
    t.Point(2, "C1", 0, 0);
    t.Point(3, "C2", 0.005f, 0);
    t.W().CalcFloor = 2;
    t.C().MemberName = "C1";
    int32_t from = 0;
    ASSERT_TRUE(FindNextColumnPlacement(*t.m, from));
    EXPECT_EQ(t.C().UpperColumnName, "C2");
    LoadUpperColumn(*t.m);
    EXPECT_EQ(t.C().UpperRows[0].Dia1, 7);
    EXPECT_EQ(t.C().UpperRows[3].Dia1, 9);
    // The top floor has no floor above.
    t.W().CalcFloor = 3;
    t.C().MemberName = "C2";
    from = 0;
    ASSERT_TRUE(FindNextColumnPlacement(*t.m, from));
    EXPECT_TRUE(t.C().UpperColumnName.empty());
    EXPECT_EQ(t.C().LowerMemberName, "C1");
}

TEST(ColumnPlacement, AnIndexPastTheListLeavesNothingOfTheMemberBefore) {
    ColumnFloors t;
    ColumnLstRecord& e = t.Column(2, "C1", 1, 0.6f, 0.6f);
    e.Rows[ColumnBody::kMainA].Dia1 = 7;
    e.Rows[ColumnBody::kCHoop].Dia1 = 3;
    e.Rows[ColumnBody::kTieX].Dia1 = 2;
    e.HoopShapes = 101;
    t.m->Lists.Lists.ColumnHoops[2][0].Rows[0].Dia = 4;
    t.W().CalcFloor = 2;
    t.C().MemberIndex = 0;
    LoadColumnEntry(*t.m);
    ASSERT_EQ(t.C().SectionShape, 1);
    ASSERT_EQ(t.C().ColumnRows[6].Dia1, 3);
    t.C().MemberIndex = 1;
    LoadColumnEntry(*t.m);
    EXPECT_EQ(t.C().SectionShape, 0);
    EXPECT_EQ(t.C().SizeX, 0);
    EXPECT_EQ(t.C().HoopKind, 0);
    EXPECT_EQ(t.C().ColumnRows[0].Dia1, 0);
    EXPECT_EQ(t.C().ColumnRows[6].Dia1, 0);
    EXPECT_EQ(t.C().TieRowX.Dia1, 0);
    EXPECT_EQ(t.C().HoopRows[0].Dia, 0);
    EXPECT_EQ(t.C().BaseColumnTop, kNotSet);
}

TEST(ColumnSetBack, TheHeadSetBackMakesAVerticalPartThenAnInclinedOne) {
    MemberWork c;
    c.ColumnHeight = 3.0f;
    c.SetBackX = 0.3f;
    c.SetBackRise = 1.0f;
    ApplyColumnSetBack(c, 0);
    EXPECT_NEAR(c.ColumnHeight, 1.0 + std::sqrt(4.0 + 0.09), 1e-5);
    c.ColumnHeight = 3.0f;
    c.LowerSetBackX = 0.3f;  // the column below has set back as much
    ApplyColumnSetBack(c, 0);
    EXPECT_NEAR(c.ColumnHeight, 3.0, 1e-5);
}

TEST(ColumnSections, ArcsAndSegmentsOfTheRoundSide) {
    EXPECT_NEAR(CircularSegmentArea(2, 1), kPi / 2, 1e-5);  // a half circle
    EXPECT_NEAR(CircularSegmentArea(2, 0.5f), 1.5625 * std::atan(1 / 0.75) - 0.75, 1e-5);
    const double R = 13.0 / 12;  // rise beyond the half chord: the larger part of the circle
    EXPECT_NEAR(CircularSegmentArea(2, 1.5f), kPi * R * R - (R * R * std::atan(1 / (1.5 - R)) - (1.5 - R)),
                1e-4);
    EXPECT_EQ(CircularSegmentArea(2, 0), 0);
    EXPECT_NEAR(CircularArcLength(2, 1), kPi, 1e-5);
    EXPECT_NEAR(CircularArcLength(2, 0.5f), 2 * 1.25 * std::atan(1 / 0.75), 1e-5);
    EXPECT_FLOAT_EQ(CircularArcLength(2, 0.0005f), 2);
}

TEST(ColumnSections, ConcreteAndFormworkLinesByShape) {
    struct Case {
        int32_t shape;
        float b, d, z, h, j;
        const char *concrete, *concreteValue, *formwork, *formworkValue;
    };
    const Case cases[] = {
        {1, 0.6f, 0.6f, 0, 3.5f, 0, "0.60*0.60*3.50", "1.26", "(0.60*2+0.60*2)*3.50-0.00", "8.40"},
        {2, 0.3f, 0, 0, 3.0f, 0, "0.28*3.00", "0.84", "2*3.14*0.30*3.00-0.00", "5.65"},
        {3, 0.6f, 0.4f, 0, 3.0f, 0, "(0.24+0.00)*3.00", "0.72", "(0.60+0.40*2+0.60)*3.00-0.00", "6.00"},
        {4, 0.6f, 0.5f, 0.4f, 3.0f, 0, "0.50*0.50*3.00", "0.75", "2.04*3.00", "6.12"},
        {4, 0.6f, 0.5f, 0.4f, 3.0f, 0.32f, "0.50*0.50*3.00", "0.75", "2.04*3.00-0.32", "5.80"},
        {5, 0.6f, 0.5f, 0.4f, 3.0f, 0, "", "", "", ""},
    };
    for (const Case& k : cases) {
        CalcWork w;
        w.Member.SectionShape = k.shape;
        w.Member.SizeX = k.b;
        w.Member.SizeY = k.d;
        w.Member.SizeZ = k.z;
        w.Member.ColumnHeight = k.h;
        w.Member.JointDeductArea = k.j;
        w.Member.MemberPieces = 1;
        w.Member.MemberConOn = w.Member.MemberKataOn = 1;
        w.MemoWork.Concrete.Main.Value.Set("0.00");  // as a fresh memo holds it
        w.MemoWork.Formwork.Main.Value.Set("0.00");
        TFormula f;
        ColumnConcrete(w, f);
        ColumnFormwork(w, f);
        const MemoLine& c = w.MemoWork.Concrete.Main;
        const MemoLine& fw = w.MemoWork.Formwork.Main;
        EXPECT_EQ(c.Formula.Text(), k.concrete) << k.shape;
        EXPECT_EQ(c.Value.Text(), k.concreteValue) << k.shape;
        EXPECT_EQ(fw.Formula.Text(), k.formwork) << k.shape;
        EXPECT_EQ(fw.Value.Text(), k.formworkValue) << k.shape;
        if (k.shape == 1) {
            EXPECT_EQ(c.Count.Text(), "=1.26*1");
        }
    }
}

TEST(ColumnSections, TheEntrySwitchesLeaveTheirLinesWithoutAValue) {
    CalcWork w;
    w.Member.SectionShape = 1;
    w.Member.SizeX = w.Member.SizeY = 0.6f;
    w.Member.ColumnHeight = 3;
    w.Member.MemberPieces = 2;
    w.Member.MemberKataOn = 1;
    w.MemoWork.Concrete.Main.Value.Set("0.00");
    TFormula f;
    ColumnConcrete(w, f);
    ColumnFormwork(w, f);
    EXPECT_TRUE(w.MemoWork.Concrete.Main.Value.Empty());
    EXPECT_EQ(w.MemoWork.Formwork.Main.Count.Text(), "=7.20*2");
    EXPECT_EQ(w.MemoWork.Formwork.Main.Value.Text(), "14.40");
}

TEST(ColumnCarry, TheJointHeightFileGivesItsValueOrTheStart) {
    struct Case {
        std::string bytes;
        float height;
    };
    RecordWriter held, zero;
    held.WriteSingle(0.8f);
    zero.WriteSingle(0);
    for (const Case& k : {Case{held.Bytes(), 0.8f}, Case{zero.Bytes(), 0.5f}, Case{"\x01\x02", 0.5f}}) {
        test::TempDir dir;
        dir.Write(kColumnJointHeightFile, k.bytes);
        EXPECT_FLOAT_EQ(LoadColumnJointHeight(dir.Path()), k.height);
    }
    test::TempDir none;
    EXPECT_FLOAT_EQ(LoadColumnJointHeight(none.Path()), 0.5f);
}

TEST(ColumnCarry, TheFloorBelowGivesItsRecordsByPointUpToItsPointCount) {
    ColumnFloors t;
    for (int i = 0; i < 3; ++i) t.Point(2, "C1", static_cast<float>(i), 0);
    for (int i = 0; i < 2; ++i) t.Point(3, "C2", static_cast<float>(i), 0);
    test::TempDir dir;
    RecordWriter two;  // floor 2 held two points when it was written
    for (int32_t v : {1, 2, 3, 4}) two.WriteInt32(v);
    dir.Write("ColumnS&E2.tes", two.Bytes());
    t.W().CalcFloor = 3;
    LoadColumnCarry(*t.m, dir.Path());
    const auto& below = t.W().Setup.CarryBelowList;
    ASSERT_EQ(below.size(), 3u);
    EXPECT_EQ(below[1].StartTally, 3);
    EXPECT_EQ(below[1].EndTally, 4);
    EXPECT_EQ(below[2].StartTally, 0);
    EXPECT_EQ(t.W().Setup.CarryFloorList.size(), 2u);
    // Floor 2 starts from zeros whatever files there are; no file gives none.
    dir.Write("ColumnS&E1.tes", two.Bytes());
    t.W().CalcFloor = 2;
    LoadColumnCarry(*t.m, dir.Path());
    EXPECT_EQ(t.W().Setup.CarryBelowList.size(), 0u) << "the foundation has no points here";
    test::TempDir empty;
    t.W().CalcFloor = 3;
    LoadColumnCarry(*t.m, empty.Path());
    EXPECT_TRUE(t.W().Setup.CarryBelowList.empty());
}

TEST(ColumnPlacement, TheLoopThatRunsOutOfPassesSaysSoWithTheFloorAndType) {
    ColumnFloors t;
    MemberWork c;
    int computed = 0;
    int32_t left = 5;  // the first entry has five placements
    const auto nameOf = [](int32_t i) { return std::string(i == 1 ? "" : "C1"); };
    const auto findNext = [&](int32_t&) { return c.MemberIndex == 0 && left-- > 0; };
    EXPECT_FALSE(WalkPlacements(
        c, 3, nameOf, findNext, [&] { ++computed; }, 2, "柱", 4));
    EXPECT_EQ(computed, 4);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_NE(t.messages.shown[0].text.find("1F"), std::string::npos);
    EXPECT_NE(t.messages.shown[0].text.find("柱"), std::string::npos);
    // Enough passes: every entry done, nothing shown.
    left = 5;
    computed = 0;
    EXPECT_TRUE(WalkPlacements(
        c, 3, nameOf, findNext, [&] { ++computed; }, 2, "柱", 9));
    EXPECT_EQ(computed, 5);
    EXPECT_EQ(t.messages.shown.size(), 1u);
}

TEST(ColumnTotals, TheWallJointRecordTakesTheFacesAsDeductions) {
    ColumnFloors t;
    AddWallJointRecord(*t.m);
    EXPECT_TRUE(t.W().TotalList.empty()) << "no faces";
    t.W().Setup.WallColumnJointAreas[1] = 2.5f;
    t.m->Cond.KataCalc = 0;
    AddWallJointRecord(*t.m);
    EXPECT_TRUE(t.W().TotalList.empty()) << "no formwork computed";
    t.m->Cond.KataCalc = 1;
    AddWallJointRecord(*t.m);
    ASSERT_EQ(t.W().TotalList.size(), 1u);
    const MemberTotalRecord& r = t.W().TotalList[0];
    EXPECT_EQ(r.Name.Text(), "壁接続");
    EXPECT_EQ(r.Q.Pieces, kDeductionPieces);
    EXPECT_EQ(r.Q.Formwork[1].Text(), "-2.50");
    EXPECT_EQ(r.Q.Formwork[0].Text(), "0.00");
    EXPECT_EQ(r.Q.Rebar[99].Text(), "0.00");
}

TEST(ColumnTotals, AQuantityTextWithoutANumberIsNamedWithItsMemberAndCountsNothing) {
    ColumnFloors t;
    test::TempDir dir;
    t.W().CalcFloor = 2;
    t.W().CalcType = kMemberColumn;
    t.C().MemberName = "C1";
    t.C().MemberPieces = 1;
    t.W().MemoWork.Concrete.Main.Value.Set("1.26");
    t.W().MemoWork.Formwork.Main.Value.Set("-");
    CloseColumnMember(*t.m, t.m->RunSettings(dir.Path()));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, std::string(kQuantityTextMessage) + "\r階：1F　部材：C1\r-");
    ASSERT_EQ(t.W().TotalList.size(), 1u);
    EXPECT_EQ(t.W().TotalList[0].Q.Concrete[0].Text(), "1.26");
    EXPECT_EQ(t.W().TotalList[0].Q.Formwork[0].Text(), "0.00");
}

// Bar lengths go to the rows of their diameters, also when a diameter comes back after
// another; a diameter no row names and a row without a value add nothing.
TEST(ColumnTotals, BarRowsAddToTheRowsOfTheirDiameters) {
    ColumnFloors t;
    Defaults().MxRangeData.DiaNames[1] = "D10";
    Defaults().MxRangeData.DiaNames[2] = "D13";
    auto memo = std::make_unique<MemoBlock>();
    const std::pair<const char*, const char*> rows[] = {{"D10", "1.50"}, {"D13", "2.25"}, {"D13", "0.25"},
                                                        {"D10", "1.00"}, {"D99", "7.00"}, {"D13", ""}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        memo->BarDias[i].Set(rows[i].first);
        memo->BarValues[i].Set(rows[i].second);
    }
    memo->AddedDias[0].Set("D13");
    memo->AddedValues[0].Set("0.50");
    auto a = std::make_unique<MemberAmounts>();
    AddMemoBarAmounts(t.W(), *memo, t.m->GasStrings, false, *a);
    EXPECT_FLOAT_EQ(a->Rebar[0], 2.5f);  // 1.50 + 1.00
    EXPECT_FLOAT_EQ(a->Rebar[1], 3.0f);  // 2.25 + 0.25 + 0.50
    for (std::size_t r = 2; r < a->Rebar.size(); ++r) EXPECT_EQ(a->Rebar[r], 0.0f) << r;
}

TEST(ColumnFloor, AFloorOfColumnsWritesItsMemosTotalsAndFiles) {
    ColumnFloors t;
    test::TempDir dir;
    t.Column(2, "C1", 1, 0.6f, 0.6f);
    t.Column(2, "", 1, 0.6f, 0.6f);
    t.Column(2, "C2", 2, 0.3f, 0);
    for (int i = 0; i < 3; ++i) t.Point(2, "C1", static_cast<float>(i), 0);
    t.Point(2, "C9", 5, 0);  // not in the list
    t.Point(2, "C2", 6, 0);
    t.W().CalcFloor = 2;
    t.W().CalcType = kMemberColumn;
    CalcColumnFloor(*t.m, dir.Path());

    const CalcWork& w = t.W();
    ASSERT_EQ(w.MemoList.size(), 4u);
    EXPECT_EQ(w.MemoList[0].Header.Text(), "0  角柱   柱高 = 3.50 m   ↑梁成 = 0.00 m");
    EXPECT_EQ(w.MemoList[3].Header.Text(), "4  円柱   柱高 = 3.50 m   ↑梁成 = 0.00 m");
    ASSERT_EQ(w.TotalList.size(), 2u);
    EXPECT_EQ(w.TotalList[0].Name.Text(), "C1");
    EXPECT_EQ(w.TotalList[0].Q.Pieces, 3);
    EXPECT_EQ(w.TotalList[0].Q.Concrete[0].Text(), "3.78");  // 3 × 1.26
    EXPECT_FLOAT_EQ(test::ValueAt<float>(dir.Read("CAreaLen_2.tes"), 0), 14.0f);
    EXPECT_EQ(dir.Read("ColumnS&E2.tes").size(), 5u * 8);
    EXPECT_EQ(dir.Read("ColumnSpiral2.tes"), "\r\n");
    EXPECT_EQ(test::ValueAt<int32_t>(dir.Read("C-HonsuNumberData2.tes"), 0), 0);
    EXPECT_TRUE(t.messages.shown.empty());
    // A second run takes every placement again.
    CalcColumnFloor(*t.m, dir.Path());
    EXPECT_EQ(t.W().MemoList.size(), 4u);
}

// Spiral hoops give a line each in the floor's spiral file; a name holding a comma or a quote
// is one quoted field there.
TEST(ColumnFloor, TheSpiralFileHoldsALinePerSpiralRowWithTheNameAsOneField) {
    ColumnFloors t;
    test::TempDir dir;
    test::SetBarTable();
    float x = 0;
    for (const char* name : {"C,1", "C\"2", "C3"}) {
        ColumnLstRecord& c = t.Column(2, name, 1, 0.6f, 0.6f);
        c.HoopShapes = 1;  // spiral C hoops
        IronRow& hoops = c.Rows[ColumnBody::kCHoop];
        hoops.Dia1 = 2;  // D13
        hoops.Number1 = 100;
        hoops.PitchMode = 1;
        hoops.NumberKind = 1;
        t.Point(2, name, x++, 0);
    }
    t.W().CalcFloor = 2;
    t.W().CalcType = kMemberColumn;
    // No cover in an empty shiyo; 3.5 m without girders: 36 hoops, 39 turns of 2.40 m.
    const std::string tail = ",3500,100,39,D13,1,600x600,600x600,2.40\r\n";
    const std::string expected = "0,\"C,1\"" + tail + "0,\"C\"\"2\"" + tail + "0,C3" + tail + "\r\n";
    CalcColumnFloor(*t.m, dir.Path());
    EXPECT_EQ(dir.Read("ColumnSpiral2.tes"), expected);
    EXPECT_EQ(t.W().MemoList.at(0).BarFormulas[0].Text(), "2.40*39+0.96");
    // A second run starts the floor's lines afresh.
    CalcColumnFloor(*t.m, dir.Path());
    EXPECT_EQ(dir.Read("ColumnSpiral2.tes"), expected);
}

TEST(ColumnFloor, TheFoundationComputesNoColumnsButWritesItsFiles) {
    ColumnFloors t;
    test::TempDir dir;
    t.Point(1, "C1", 0, 0);
    t.Column(1, "C1", 1, 0.6f, 0.6f);
    t.W().CalcFloor = 1;
    t.W().CalcType = kMemberColumn;
    CalcColumnFloor(*t.m, dir.Path());
    EXPECT_TRUE(t.W().MemoList.empty());
    EXPECT_FLOAT_EQ(test::ValueAt<float>(dir.Read("CAreaLen_1.tes"), 0), 0.0f);
    EXPECT_EQ(dir.Read("ColumnSpiral1.tes"), "\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ColumnS&E1.tes"));
}

using test::Bars;

// Groups as (group, slot, diameter row, bars) for every slot that holds bars.
using Slots = std::vector<std::array<int32_t, 4>>;
Slots Filled(const ColumnBarGroups& g) {
    Slots out;
    for (int32_t k = 0; k < ColumnBarGroups::kGroups; ++k)
        for (int32_t s = 0; s < 2; ++s) {
            const auto gi = static_cast<std::size_t>(k), si = static_cast<std::size_t>(s);
            if (g.Bars[gi][si] != 0 || g.Dia[gi][si] != 0)
                out.push_back({k, s, g.Dia[gi][si], g.Bars[gi][si]});
        }
    return out;
}

TEST(ColumnMainBars, TheColumnsBarsAreSplitByWhatIsBelowAndAbove) {
    struct Case {
        const char* what;
        IronRow below, column, above;
        Slots groups;
    };
    const Case cases[] = {
        {"same below and above", Bars(5, 8), Bars(5, 8), Bars(5, 8), {{0, 0, 5, 8}}},
        {"top of the stack", Bars(5, 8), Bars(5, 8), {}, {{2, 0, 5, 8}}},
        {"first of the stack", {}, Bars(3, 5), Bars(3, 5), {{3, 0, 3, 5}}},
        {"alone", {}, Bars(3, 4), {}, {{1, 0, 3, 4}}},
        // Below is turned to the column's order; two more bars here, none above.
        {"more bars here",
         Bars(6, 4, 5, 2),
         Bars(5, 4, 6, 4),
         {},
         {{1, 0, 5, 2}, {2, 0, 5, 2}, {2, 1, 6, 4}}},
        // Fewer here than below, fewer above: two run through, four end.
        {"fewer up the stack", Bars(5, 8), Bars(5, 6), Bars(5, 2), {{0, 0, 5, 2}, {2, 0, 5, 4}}},
        {"equal diameters merge", Bars(5, 4, 5, 4), Bars(5, 8), Bars(5, 3, 5, 5), {{0, 0, 5, 8}}},
    };
    for (const Case& k : cases) {
        MemberWork c;
        c.LowerRows[0] = k.below;
        c.ColumnRows[0] = k.column;
        c.UpperRows[0] = k.above;
        EXPECT_EQ(Filled(PrepareColumnBarGroups(c)), k.groups) << k.what;
    }
    // The second row fills groups 4..7.
    MemberWork c;
    c.ColumnRows[1] = Bars(4, 2);
    EXPECT_EQ(Filled(PrepareColumnBarGroups(c)), (Slots{{5, 0, 4, 2}}));
}

TEST(ColumnMainBars, TheTopOfAStackHooksItsCornerBarsByTheHookMode) {
    struct Case {
        int32_t mode;
        Slots groups;
    };
    // Six ending bars (D22 4, D25 2) and three alone.
    ColumnBarGroups start;
    start.Dia[2] = {5, 6};
    start.Bars[2] = {4, 2};
    start.Dia[1] = {5, 0};
    start.Bars[1] = {3, 0};
    for (const Case& k : {Case{0, {{1, 0, 5, 3}, {2, 1, 6, 2}, {8, 0, 5, 4}}},
                          Case{1, {{8, 0, 5, 4}, {8, 1, 6, 2}, {9, 0, 5, 3}}},
                          Case{2, {{1, 0, 5, 3}, {2, 0, 5, 4}, {2, 1, 6, 2}}}}) {
        ColumnBarGroups g = start;
        TakeCornerBars(g, k.mode);
        EXPECT_EQ(Filled(g), k.groups) << k.mode;
    }
    // Mode 0 takes the missing corners from the independent bars; fewer than four move whole.
    ColumnBarGroups g;
    g.Dia[2] = {5, 0};
    g.Bars[2] = {1, 0};
    g.Dia[1] = {3, 0};
    g.Bars[1] = {5, 0};
    TakeCornerBars(g, 0);
    EXPECT_EQ(Filled(g), (Slots{{1, 0, 3, 2}, {8, 0, 5, 1}, {9, 0, 3, 3}}));
    ColumnBarGroups few;
    few.Dia[2] = {5, 0};
    few.Bars[2] = {3, 0};
    TakeCornerBars(few, 0);
    EXPECT_EQ(Filled(few), (Slots{{8, 0, 5, 3}}));
}

// A column of D22 bars (row 5) 3.5 m high with a lap of 40d and a hook of 10d, rows written
// into a fresh memo.
struct MainBarColumn : ColumnFloors {
    MainBarColumn() {
        test::SetBarTable();
        W().CalcFloor = 2;
        C().MemberName = "C1";
        C().MemberPieces = 1;
        C().ColumnHeight = 3.5f;
        C().GirderDepthBelow = 0.6f;
        MemberSetup& s = W().Setup;
        s.SpecLap[0] = "40d";
        s.SpecHook[0] = "10d";
        s.SpecCover[0] = 0.05f;
        s.SpecExtraMain[0] = "0.1";
        s.SpecExtraOther[0] = "0";
    }
    using Row = test::BarRowText;
    std::vector<Row> Rows(int32_t pass = 0) {
        ColumnBarGroups g = PrepareColumnBarGroups(C());
        CalcColumnMainBars(*m, g, {hookMode, jointLen, 0.5f, pass});
        const MemoBlock& memo = W().MemoWork;
        for (int32_t r = 0; r < C().RowNo; ++r) {
            const auto i = static_cast<std::size_t>(r);
            if (!memo.BarNames[i].Empty()) {
                EXPECT_EQ(memo.BarDias[i].Text(), "D22");
            }
        }
        return test::BarRowsOf(memo, C().RowNo);
    }
    int32_t hookMode = 0;
    float jointLen = 0;
};
using Row = MainBarColumn::Row;

// Through bars take one joint per floor and those of their length: the lap is added whether
// or not the bar ends are hooked.
TEST(ColumnMainBars, ThroughBarsTakeTheLapOrTheWeldOfTheirJoints) {
    struct Case {
        const char* what;
        uint8_t hook, noFloorJoint;
        int32_t weldFrom;
        const char* lap;
        Row row;
    };
    const Case cases[] = {
        {"lap", 0, 0, 0, "40d", {"通し主筋", "3.50+0.88*2.00", "=5.26*8*1", "", "42.08"}},
        {"hooked", 1, 0, 0, "40d", {"通し主筋", "3.50+0.22*2+0.88*2.00", "=5.70*8*1", "", "45.60"}},
        {"welded", 0, 0, 5, "40d", {"通し主筋", "3.50", "=3.50*8*1", "16.00", "28.00"}},
        {"no lap", 0, 0, 0, "0", {"通し主筋", "3.50", "=3.50*8*1", "", "28.00"}},
        {"no floor joint", 0, 1, 0, "40d", {"通し主筋", "3.50+0.88*1.00", "=4.38*8*1", "", "35.04"}},
    };
    for (const Case& k : cases) {
        MainBarColumn t;
        MemberSetup& s = t.W().Setup;
        s.SpecHookMain[0] = k.hook;
        s.SpecNoFloorJoint = k.noFloorJoint;
        s.SpecWeldFrom[0] = k.weldFrom;
        s.SpecLap[0] = k.lap;
        t.C().LowerRows[0] = t.C().ColumnRows[0] = t.C().UpperRows[0] = Bars(5, 8);
        t.C().UpperColumnName = "C2";
        EXPECT_EQ(t.Rows(), std::vector<Row>{k.row}) << k.what;
    }
}

TEST(ColumnMainBars, StartingBarsSplitInHalvesJointingByTheTallysParity) {
    for (int32_t tally : {0, 1}) {
        MainBarColumn t;
        t.C().ColumnRows[0] = t.C().UpperRows[0] = Bars(5, 5);
        t.C().UpperColumnName = "C2";
        t.C().LowerMemberName = "C0";  // a column below without these bars
        t.C().CarryTallyStart = tally;
        // Three bars joint 0.5 m higher than two on an even tally, lower on an odd one.
        const char* three = tally == 0 ? "1.00" : "0.50";
        const char* two = tally == 0 ? "0.50" : "1.00";
        const float l3 = tally == 0 ? 1.7f : 1.2f, l2 = tally == 0 ? 1.2f : 1.7f;
        const auto count = [](float l, int n) {
            return "=" + FloatToStrUp2(l) + "*" + std::to_string(n) + "*1";
        };
        const std::vector<Row> expected{
            {"発生主筋", std::string("0.10+0.60+") + three, count(l3, 3), "", FloatToStrUp2(l3 * 3)},
            {"通し主筋", "3.50+0.88*2.00", "=5.26*3*1", "", "15.78"},
            {"発生主筋", std::string("0.10+0.60+") + two, count(l2, 2), "", FloatToStrUp2(l2 * 2)},
            {"通し主筋", "3.50+0.88*2.00", "=5.26*2*1", "", "10.52"},
        };
        EXPECT_EQ(t.Rows(), expected) << tally;
        EXPECT_EQ(t.C().CarryTallyStart, tally + 5);
    }
}

TEST(ColumnMainBars, AStackTopEndsItsBarsWithHookedCornersByTheHookMode) {
    struct Case {
        int32_t mode, pass;
        std::vector<std::string> names;
    };
    const std::string corner = "終了主筋(４隅）", end = "終了主筋", all = "終了主筋(終端フ）";
    for (const Case& k : {Case{0, 0, {corner, corner, end, end}}, Case{1, 0, {all, all}},
                          Case{2, 0, {end, end}}, Case{0, 1, {end, end}}}) {
        MainBarColumn t;
        t.hookMode = k.mode;
        t.C().LowerRows[0] = t.C().ColumnRows[0] = Bars(5, 8);
        t.C().LowerMemberName = "C0";
        std::vector<std::string> names;
        for (const Row& r : t.Rows(k.pass)) names.push_back(r.name);
        EXPECT_EQ(names, k.names) << k.mode << " " << k.pass;
        EXPECT_EQ(t.C().CarryTallyEnd, 8);
    }
    // Mode 0: two corner bars at each height, then two plain ones at each, the cover off the top.
    MainBarColumn t;
    t.C().LowerRows[0] = t.C().ColumnRows[0] = Bars(5, 8);
    t.C().LowerMemberName = "C0";
    const std::vector<Row> expected{
        {corner, "3.45-1.00+0.22+0.88*1.00", "=3.55*2*1", "", "7.10"},
        {corner, "3.45-0.50+0.22+0.88*1.00", "=4.05*2*1", "", "8.10"},
        {end, "3.45-1.00+0.88*1.00", "=3.33*2*1", "", "6.66"},
        {end, "3.45-0.50+0.88*1.00", "=3.83*2*1", "", "7.66"},
    };
    EXPECT_EQ(t.Rows(), expected);
}

TEST(ColumnMainBars, DiameterRowsOutsideTheBarTableWriteNoRow) {
    for (int32_t row : {0, 101, -3}) {
        MainBarColumn t;
        t.C().ColumnRows[0] = Bars(row, 4);
        t.C().ColumnRows[4] = Bars(row, 2);
        EXPECT_TRUE(t.Rows().empty()) << row;
        CalcColumnEndBars(*t.m);
        EXPECT_EQ(t.C().RowNo, 0) << row;
    }
}

TEST(ColumnMainBars, AStudColumnWritesOnlyMainBarsBetweenItsAnchorages) {
    MainBarColumn t;
    t.W().Setup.SpecStudColumn = 1;
    t.W().Setup.SpecStudBottom[0] = "0.3";
    t.W().Setup.SpecStudTop[0] = "0.4";
    t.jointLen = 100;  // ignored
    t.C().ColumnRows[0] = Bars(5, 4);
    EXPECT_EQ(t.Rows(), (std::vector<Row>{{"主筋", "0.30+3.50+0.40+0.88*2.00", "=5.96*4*1", "", "23.84"}}));
}

TEST(ColumnMainBars, IndependentBarsBelowTheJointLengthHaveNoJoint) {
    MainBarColumn t;
    t.jointLen = 10;
    t.C().ColumnRows[0] = Bars(5, 4);
    t.C().UpperColumnName = "C2";  // without these bars
    // No member below: 余長 for 補強筋 at the foot; 余長 for 主筋 into the column above.
    EXPECT_EQ(t.Rows(), (std::vector<Row>{{"単独主筋", "0.00+0.60+3.50+0.10", "=4.20*4*1", "", "16.80"}}));
    // At the top of the stack they are the hooked corners, the cover off the top.
    MainBarColumn top;
    top.jointLen = 10;
    top.C().ColumnRows[0] = Bars(5, 4);
    EXPECT_EQ(top.Rows(),
              (std::vector<Row>{{"単独主筋(４隅）", "0.10+0.60+3.45+0.22", "=4.37*4*1", "", "17.48"}}));
}

TEST(ColumnEndBars, TheExtensionTextTakesTheClearHeightGirderZoneAndLargerSide) {
    MainBarColumn t;
    MemberWork& c = t.C();
    c.ColumnHeight = 3.0f;
    c.GirderDepthAbove = 0.7f;
    c.SizeX = 0.6f;
    c.SizeY = 0.8f;
    EXPECT_FLOAT_EQ(EvalEndBarExtension(t.W(), "H/2+C", 22), 2.30f / 2 + 0.80f);
    t.W().Setup.SpecStudColumn = 1;
    EXPECT_FLOAT_EQ(EvalEndBarExtension(t.W(), "h-g", 22), 2.3f) << "a stud column's whole height";
    EXPECT_EQ(EvalEndBarExtension(t.W(), "", 22), 0);
}

TEST(ColumnEndBars, FootAndHeadRowsOfEachPairTheFootBlankOnAFooting) {
    for (const char* below : {"C0", "F1"}) {
        MainBarColumn t;
        MemberWork& c = t.C();
        MemberSetup& s = t.W().Setup;
        c.ColumnHeight = 3.0f;
        c.GirderDepthAbove = 0.7f;
        c.SizeX = 0.6f;
        c.SizeY = 0.8f;
        c.LowerMemberName = below;
        c.UpperColumnName = "C2";
        c.ColumnFootDepth = 1.2f;
        s.SpecFootExt[0] = "0.5";
        s.SpecHeadExt[0] = "H/2+C";
        s.BaseSpecExtraMain[0] = "0.2";
        c.ColumnRows[4] = Bars(5, 4);
        c.ColumnRows[5] = Bars(5, 2, 4, 2);
        CalcColumnEndBars(*t.m);
        ASSERT_EQ(c.RowNo, 3) << below;
        const MemoBlock& memo = t.W().MemoWork;
        if (std::string(below) == "C0") {
            // 0.00 + 0.60 + 0.50 + 0.00: below the joint length of 3.5 m, no lap.
            EXPECT_EQ(memo.BarNames[0].Text(), "脚補強筋");
            EXPECT_EQ(memo.BarFormulas[0].Text(), "0.00+0.60+0.50+0.00");
            EXPECT_EQ(memo.BarCounts[0].Text(), "=1.10*4*1");
        } else {
            EXPECT_TRUE(memo.BarNames[0].Empty());
            EXPECT_TRUE(memo.BarFormulas[0].Empty());
            EXPECT_TRUE(memo.BarValues[0].Empty());
        }
        EXPECT_EQ(memo.BarNames[1].Text(), "頭補強筋");
        EXPECT_EQ(memo.BarFormulas[1].Text(), "0.00+1.95+0.70+0.00");
        EXPECT_EQ(memo.BarValues[1].Text(), "5.30");
        EXPECT_EQ(memo.BarDias[2].Text(), "D19");
    }
}

// A wrapped base: the column's bars from the footing up, the cover of its own page off the top
// whatever the stop at the girder bottoms, and no joint per floor.
TEST(ColumnWrappedBars, TheBarsRiseFromTheFootingWithTheirOwnJointsOnly) {
    struct Case {
        const char* what;
        const char* below;
        const char* lap;
        uint8_t hook;
        float topGirderBottom;
        Row row;
    };
    const Case cases[] = {
        // 3.90 m is over the 3.5 m stock: one joint.
        {"lapped", "F1", "40d", 0, 0, {"主筋(根巻き用)", "0.75+3.15+1.00*1.00", "=4.90*4*1", "", "19.60"}},
        {"no lap", "F1", "0", 0, 0, {"主筋(根巻き用)", "0.75+3.15", "=3.90*4*1", "", "15.60"}},
        {"girder stop", "F1", "0", 0, -0.3f, {"主筋(根巻き用)", "0.75+3.15", "=3.90*4*1", "", "15.60"}},
        {"not on a footing", "C0", "0", 1, 0, {"主筋(根巻き用)", "+0.25", "=0.25*4*1", "", "1.00"}},
    };
    for (const Case& k : cases) {
        MainBarColumn t;
        MemberSetup& s = t.W().Setup;
        t.C().ColumnHeight = 3.2f;
        t.C().LowerMemberName = k.below;
        s.SpecExtraMain[0] = "30d";
        s.SpecLap[0] = k.lap;
        s.SpecHookMain[0] = k.hook;
        s.TopGirderBottomLevel = k.topGirderBottom;
        t.C().ColumnRows[1] = Bars(6, 4);
        CalcWrappedColumnBars(*t.m);
        EXPECT_EQ(test::BarRowsOf(t.W().MemoWork, t.C().RowNo), std::vector<Row>{k.row}) << k.what;
    }
}

TEST(ColumnFloor, AColumnStoppingAtTheFootingTopWritesItsWrappedBars) {
    for (const uint8_t stop : {0, 1}) {
        FootingColumn t;
        test::TempDir dir;
        test::SetBarTable();
        ShiyoRuleStore& rules = t.m->Shiyo.Shiyo.Rules;
        for (int k = 0; k < kGradeColumns; ++k) {
            rules.At(ShiyoPage::BaseColumn, k, 0, 0).SetFlag(BaseColumnFields::StopAtFooting, stop);
            rules.At(ShiyoPage::Column, k, 0, 0).SetText(ColumnFields::ExtraMain, "0.1");
        }
        t.m->Lists.Lists.Columns[2][0].Rows[ColumnBody::kMainA] = Bars(5, 4);
        t.W().CalcType = kMemberColumn;
        CalcColumnFloor(*t.m, dir.Path());
        ASSERT_EQ(t.W().MemoList.size(), 1u);
        const MemoBlock& memo = t.W().MemoList[0];
        if (stop) {
            // From the footing 0.1 + the column's 3.55 m: one joint, no lap text.
            EXPECT_EQ(test::BarRowAt(memo, 0),
                      (Row{"主筋(根巻き用)", "0.10+3.55", "=3.65*4*1", "", "14.60"}));
            EXPECT_TRUE(memo.BarNames[1].Empty());
        } else {
            bool any = false;
            for (std::size_t r = 0; r < 8; ++r) {
                EXPECT_NE(memo.BarNames[r].Text(), "主筋(根巻き用)");
                any = any || !memo.BarNames[r].Empty();
            }
            EXPECT_TRUE(any) << "its main bars instead";
        }
    }
}

// Markers of the 余長, anchorage and hooked-top texts count the slot's bars times the pieces
// under the row they go into; laps and through bars count none.
TEST(ColumnBarCounts, MainBarsRecordTheMarkersOfTheirEndTexts) {
    using Count = test::CountRecord;
    struct Case {
        const char* what;
        std::function<void(MainBarColumn&)> set;
        std::vector<Count> records;
    };
    const Case cases[] = {
        {"starting bars",
         [](MainBarColumn& t) {
             t.C().LowerMemberName = "C0";
             t.C().UpperColumnName = "C2";
             t.C().ColumnRows[0] = t.C().UpperRows[0] = Bars(5, 5);
         },
         {{2, 5, 10, "発生主筋"}}},
        {"through bars",
         [](MainBarColumn& t) {
             t.C().UpperColumnName = "C2";
             t.C().LowerRows[0] = t.C().ColumnRows[0] = t.C().UpperRows[0] = Bars(5, 8);
         },
         {}},
        {"hooked corners",
         [](MainBarColumn& t) {
             t.C().LowerMemberName = "C0";
             t.C().LowerRows[0] = t.C().ColumnRows[0] = Bars(5, 8);
         },
         {{3, 5, 8, "終了主筋(４隅）"}}},
        {"independent bars whole",
         [](MainBarColumn& t) {
             t.jointLen = 10;
             t.C().UpperColumnName = "C2";
             t.C().ColumnRows[0] = Bars(5, 4);
         },
         {{2, 5, 8, "単独主筋"}, {4, 5, 8, "単独主筋"}}},
        {"independent bars split",
         [](MainBarColumn& t) {
             t.C().UpperColumnName = "C2";
             t.C().ColumnRows[0] = Bars(5, 4);
         },
         {{4, 5, 8, "単独主筋下"}, {2, 5, 8, "単独主筋上"}}},
        {"stud column",
         [](MainBarColumn& t) {
             t.W().Setup.SpecStudColumn = 1;
             t.C().ColumnRows[0] = Bars(5, 4);
         },
         {{1, 5, 8, "主筋"}, {6, 5, 8, "主筋"}}},
    };
    for (const Case& k : cases) {
        MainBarColumn t;
        MemberSetup& s = t.W().Setup;
        t.W().CalcType = kMemberColumn;
        t.C().MemberPieces = 2;
        s.SpecExtraMain[0] = "0.1+N2";
        s.SpecExtraOther[0] = "0+N4";
        s.SpecHook[0] = "10d+N3";
        s.SpecLap[0] = "40d+N5";
        s.SpecStudBottom[0] = "0.3+N1";
        s.SpecStudTop[0] = "0.4+N6";
        k.set(t);
        t.Rows();
        EXPECT_EQ(test::CountRecordsOf(t.W().HonsuList), k.records) << k.what;
        for (const HonsuNumberRecord& r : t.W().HonsuList) {
            EXPECT_EQ(r.MemberName.Text(), "C1");
        }
    }
}

TEST(ColumnBarCounts, EndAndWrappedBarsRecordTheMarkersOfTheirExtraLengths) {
    MainBarColumn t;
    MemberSetup& s = t.W().Setup;
    t.W().CalcType = kMemberColumn;
    t.C().MemberPieces = 2;
    t.C().LowerMemberName = "C0";
    s.SpecExtraOther[0] = "0+N7";
    s.SpecExtraMain[0] = "30d+N6";
    t.C().ColumnRows[4] = Bars(5, 4);
    t.C().ColumnRows[5] = Bars(5, 2);
    CalcColumnEndBars(*t.m);
    using Count = test::CountRecord;
    EXPECT_EQ(test::CountRecordsOf(t.W().HonsuList),
              (std::vector<Count>{{7, 5, 8, "脚補強筋"}, {7, 5, 4, "頭補強筋"}}));
    // The wrapped bars from the footing count the row's bars, not times the pieces.
    t.W().HonsuList.clear();
    t.C().LowerMemberName = "F1";
    t.C().ColumnRows[0] = Bars(6, 4);
    CalcWrappedColumnBars(*t.m);
    EXPECT_EQ(test::CountRecordsOf(t.W().HonsuList), (std::vector<Count>{{6, 6, 4, "主筋(根巻き用)"}}));
}

}  // namespace
}  // namespace tesk
