#include <gtest/gtest.h>

#include <memory>

#include "core/calc/members/GirderCalcS.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Two floors made in code; floor 1 (foundation) has a line of three nodes, floor 2 points at
// the same places. The header and input defaults the set-up reads are restored afterwards.
class GirderSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w->CalcFloor = 1;
        Building().ProjectHeader.FloorsBelow = 0;
        Building().ProjectHeader.FloorHeights[1] = -0.5f;
        Building().ProjectHeader.GroundLevels[1] = -0.1f;
    }
    void TearDown() override {
        Building() = building;
        Defaults() = defaults;
    }
    int Point(int floor, float x, const char* name, float level = kPlanUnset, float ground = kPlanUnset) {
        FszPointRecord p;
        p.X = x;
        p.Name.Set(name);
        p.Level = level;
        p.GroundLevel = ground;
        auto& points = plans->Floors[floor].PlanPoints;
        points.push_back(p);
        plans->Floors[floor].PlanRubble.push_back(kPlanUnset);
        return static_cast<int>(points.size()) - 1;
    }
    void Span(int start, int end, const char* name) {
        PlanSpanRecord r;
        r.Span.BeamStart = start;
        r.Span.BeamEnd = end;
        r.Span.BeamName.Set(name);
        plans->Floors[1].PlanSpans.push_back(r);
    }
    void Footing(const char* name, float vertical, float sloped, float level, int location) {
        FootingLstRecord f;
        f.Name.text = name;
        f.H1 = vertical;
        f.H2 = sloped;
        f.H3 = level;
        f.BelowLocation = static_cast<float>(location);
        f.CalcFormwork = 1;
        f.FormworkType = 4;
        lists->Footings.push_back(f);
    }

    const BuildingState building = Building();
    const InputDefaultsState defaults = Defaults();
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();
    LineMemberScene s{*w, *plans, *lists, 2};
    test::ScriptedMessages messages;
};

TEST_F(GirderSetupTest, MembersRunFromAPlanNodeToTheFirstRealEnd) {
    const int a = Point(1, 0, ""), b = Point(1, 4, ""), c = Point(1, 9, ""), d = Point(1, 12, "");
    Span(a, b - 10000, "G1");  // runs through b
    Span(b - 10000, c, "G1");
    Span(c, d, "G2");
    Span(a, b - 10000, "G3");  // a line whose run never ends
    plans->FszData[1].SpansPerLine = {3, 1};
    struct Case {
        int span;
        bool ok;
        GirderMemberFrame frame;
    };
    const Case cases[] = {
        {0, true, {0, 1, a, c}},
        {2, true, {2, 2, c, d}},
        {3, false, {3, 3, a, b - 10000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.span);
        messages.shown.clear();
        GirderMemberFrame f;
        EXPECT_EQ(GirderMemberFrameAt(s, k.span, f), k.ok);
        EXPECT_EQ(f.FirstSpan, k.frame.FirstSpan);
        EXPECT_EQ(f.LastSpan, k.frame.LastSpan);
        EXPECT_EQ(f.StartPoint, k.frame.StartPoint);
        EXPECT_EQ(f.EndPoint, k.frame.EndPoint);
        ASSERT_EQ(messages.shown.size(), k.ok ? 0u : 1u);
        if (!k.ok) {
            EXPECT_NE(messages.LastText().find("G3"), std::string::npos);
        }
    }
}

TEST_F(GirderSetupTest, EndNodesTakeTheirPointMembersHereAndAbove) {
    const int a = Point(1, 0, "F1", kPlanUnset, 0.2f), b = Point(1, 6, "C1", 0.1f);
    Point(2, 0, "C2", 3.0f);
    Point(2, 6.005f, "DummyN", 2.5f);
    w->Member.StartPoint = a;
    w->Member.EndPoint = b;
    FindEndNodeMembers(s);
    const MemberWork& m = w->Member;
    EXPECT_EQ(m.StartNodeName, "F1");
    EXPECT_EQ(m.StartNodeKind, 1);
    EXPECT_EQ(m.EndNodeName, "C1");
    EXPECT_EQ(m.EndNodeKind, 2);
    EXPECT_EQ(m.EndPointLevel, 0.1f);
    // Below the basement count + 2: the ground level, the header's where the plan has none.
    EXPECT_EQ(m.StartPointHeight, 0.2f);
    EXPECT_EQ(m.EndPointHeight, -0.1f);
    EXPECT_EQ(m.StartNodeNameAbove, "C2");
    EXPECT_EQ(m.StartNodeKindAbove, 2);
    EXPECT_EQ(m.StartPointLevelAbove, 3.0f);
    // A strip-footing node above has kind 1 and no name; its level is kept.
    EXPECT_EQ(m.EndNodeNameAbove, "");
    EXPECT_EQ(m.EndNodeKindAbove, 1);
    EXPECT_EQ(m.EndPointLevelAbove, 2.5f);

    // The top floor looks for nothing above.
    LineMemberScene top{*w, *plans, *lists, 1};
    FindEndNodeMembers(top);
    EXPECT_EQ(m.StartNodeNameAbove, "");
    EXPECT_EQ(m.StartPointLevelAbove, 0);
}

TEST_F(GirderSetupTest, FootingAndColumnEndsTakeTheirLevelsAndBelowItems) {
    InputDefaultsState& d = Defaults();
    d.BelowItemNames[1] = "捨コン";
    d.BelowItemNames[3] = "ﾗｯﾌﾟﾙ";
    d.BelowLayers[1].Items = {1, 3};
    d.BelowLayers[1].Thickness = {0.05f, 0.3f};
    d.BelowLayers[2].Items = {1};
    d.BelowLayers[2].Thickness = {0.05f};
    Footing("F1", 0.8f, 0.2f, -1.0f, 1);
    Footing("F2", 0.8f, 0.2f, -1.0f, 2);
    ColumnLstRecord c;
    c.Name.text = "C1";
    lists->Columns[1].push_back(c);
    struct Case {
        const char* start;
        float rubble;  // plan rubble at the start node
        float level, top, base;
    };
    // F1 without a plan level takes its own -1.0; its base lies under 捨コン and ﾗｯﾌﾟﾙ, the
    // plan's 0.5 replacing the row's 0.3, or added when the row has no ﾗｯﾌﾟﾙ (F2).
    const Case cases[] = {
        {"F1", kPlanUnset, -1.0f, -0.2f, -1.35f},
        {"F1", 0.5f, -1.0f, -0.2f, -1.55f},
        {"F2", 0.5f, -1.0f, -0.2f, -1.55f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.start) + " " + std::to_string(k.rubble));
        plans = std::make_unique<CalcFszInputs>();
        LineMemberScene scene{*w, *plans, *lists, 2};
        const int a = Point(1, 0, k.start), b = Point(1, 6, "C1");
        plans->Floors[1].PlanRubble[a] = k.rubble;
        w->Member.StartPoint = a;
        w->Member.EndPoint = b;
        FindEndNodeMembers(scene);
        LoadEndNodeSizes(scene);
        const MemberWork& m = w->Member;
        EXPECT_FLOAT_EQ(m.StartPointLevel, k.level);
        EXPECT_FLOAT_EQ(m.StartNodeTopLevel, k.top);
        EXPECT_FLOAT_EQ(m.StartFootingUpper, 0.2f);
        EXPECT_FLOAT_EQ(m.StartFootingHeight, 0.8f);
        EXPECT_NEAR(m.StartFootingBase, k.base, 1e-5f);
        EXPECT_EQ(m.StartFootingCode, 4);
        // The column without a plan level stands at the floor height.
        EXPECT_FLOAT_EQ(m.EndPointLevel, -0.5f);
        EXPECT_FLOAT_EQ(m.EndNodeTopLevel, -0.5f);
        EXPECT_EQ(m.EndFootingUpper, 0);
    }
}

TEST_F(GirderSetupTest, FootingFormworkKindOutsideTheSlotsIsReportedAndNotComputed) {
    Footing("F1", 0.8f, 0.2f, -1.0f, 0);
    lists->Footings[0].FormworkType = 120;
    w->Member.MemberName = "FG1";
    w->Member.StartPoint = Point(1, 0, "F1");
    w->Member.EndPoint = Point(1, 6, "");
    FindEndNodeMembers(s);
    LoadEndNodeSizes(s);
    EXPECT_EQ(w->Member.StartFootingCode, kNoFormworkSlot);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText().rfind(kFormworkSlotMessage, 0), 0u);
    EXPECT_NE(messages.LastText().find("FG1"), std::string::npos);
}

// A girder list entry with section A 0.5 x 0.9, B 0.4 x 0.8, C 0.45 x 0.85 and top level -0.05.
GirderLstRecord ListedGirder(const char* name, float shift = 0) {
    GirderLstRecord g;
    g.Name.text = name;
    g.Sections[0] = {0.5f + shift, 0.9f, 0.01f, 0.02f};
    g.Sections[1] = {0.4f + shift, 0.8f, 0.03f, 0.04f};
    g.Sections[2] = {0.45f + shift, 0.85f, 0.05f, 0.06f};
    g.Top = -0.05f;
    g.HaunchC.text = "1.5";
    for (int r = 0; r < 16; ++r) g.Rows[r].Dia1 = r + 1;  // each row told by its first diameter
    return g;
}

TEST_F(GirderSetupTest, MemberRecordTakesTheSectionsItsLettersName) {
    w->CalcFloor = 2;
    const int a = Point(2, 0, ""), b = Point(2, 6, "");
    PlanSpanRecord r;
    r.Span.BeamStart = a;
    r.Span.BeamEnd = b;
    r.Span.BeamName.Set("FG1");
    r.Span.BeamEndCodeStart.Set("a");
    r.Span.BeamEndCodeEnd.Set("C");
    r.Span.BeamLevelStart = 0.1f;  // the end keeps the unset 9999: the entry's top level
    plans->Floors[2].PlanSpans.push_back(r);
    plans->FszData[2].SpansPerLine = {1};
    // A foundation girder is looked up in floor 1's list; of two entries of a name the last.
    lists->Girders[1].push_back(ListedGirder("FG1", 1));
    lists->Girders[1].push_back(ListedGirder("FG1"));
    lists->Girders[2].push_back(ListedGirder("FG1", 2));
    MemberWork& m = w->Member;
    m.FirstSpan = m.LastSpan = 0;
    LoadGirderSpanPlan(s);
    ASSERT_TRUE(LoadGirderListEntry(s));
    EXPECT_EQ(m.MemberName, "FG1");
    EXPECT_EQ(m.StartLetter, "A");
    EXPECT_EQ(m.EndLetter, "C");
    EXPECT_EQ(m.GirderKind, 1);
    EXPECT_EQ(m.ListIndex, 1);
    EXPECT_FLOAT_EQ(m.GirderA, 0.4f);
    EXPECT_FLOAT_EQ(m.GirderB, 0.8f);
    EXPECT_FLOAT_EQ(m.WidthStart, 0.5f);
    EXPECT_FLOAT_EQ(m.DepthStart, 0.9f);
    EXPECT_FLOAT_EQ(m.WidthEnd, 0.45f);
    EXPECT_FLOAT_EQ(m.DimFEnd, 0.06f);
    // Section A has no haunch text but differs from the centre: L/4; C keeps its own.
    EXPECT_EQ(m.HaunchTextStart, "L/4");
    EXPECT_EQ(m.HaunchTextEnd, "1.5");
    EXPECT_FLOAT_EQ(m.TopLevelStart, 0.1f);
    EXPECT_FLOAT_EQ(m.BottomLevelStart, 0.1f - 0.9f);
    EXPECT_FLOAT_EQ(m.TopLevelEnd, -0.05f);
    EXPECT_FLOAT_EQ(m.BottomLevelEnd, -0.05f - 0.85f);
    EXPECT_EQ(m.TopBars[0].Dia1, 1);
    EXPECT_EQ(m.TopBars[1].Dia1, 2);
    EXPECT_EQ(m.TopBars[2].Dia1, 3);
    EXPECT_EQ(m.BottomBars[2].Dia1, 6);
    EXPECT_EQ(m.WebBars.Dia1, 7);
    EXPECT_EQ(m.Stirrups[0].Dia1, 11);
    EXPECT_EQ(m.StirrupReinforcement[2].Dia1, 16);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GirderSetupTest, GirderMissingFromItsListIsNotComputedAndReportedOncePerFloor) {
    PlanSpanRecord r;
    r.Span.BeamName.Set("G9");
    plans->Floors[1].PlanSpans.push_back(r);
    plans->FszData[1].SpansPerLine = {1};
    lists->Girders[1].push_back(ListedGirder("G1"));
    for (int i = 0; i < 2; ++i) {
        LoadGirderSpanPlan(s);
        EXPECT_FALSE(LoadGirderListEntry(s));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText().rfind(kGirderNotListedMessage, 0), 0u);
    EXPECT_NE(messages.LastText().find("G9"), std::string::npos);
}

TEST_F(GirderSetupTest, FloorWalkSetsUpEachMemberWithItsNextAndSumsTheClasses) {
    // Line 0: G1 over 6 m and B1 over 8 m between 0.6 columns; line 1: G9, not in the list,
    // and G3 without an end.
    const int p0 = Point(1, 0, "C1"), p1 = Point(1, 6, "C1"), p2 = Point(1, 14, "C1");
    FszPointRecord up;
    up.X = 0;
    up.Y = 5;
    up.Name.Set("C1");
    plans->Floors[1].PlanPoints.push_back(up);
    plans->Floors[1].PlanRubble.push_back(kPlanUnset);
    Span(p0, p1, "G1");
    Span(p1, p2, "B1");
    Span(p0, 3, "G9");
    Span(3, p2 - 10000, "G3");  // runs through its end and never ends: reported once
    plans->FszData[1].SpansPerLine = {2, 2};
    ColumnLstRecord c;
    c.Name.text = "C1";
    c.ShapeType = 1;
    c.Size3 = {0.6f, 0.6f, 0};
    lists->Columns[1].push_back(c);
    lists->Girders[1].push_back(ListedGirder("G1"));
    lists->Girders[1].push_back(ListedGirder("B1", -0.1f));
    LineMemberScene top{*w, *plans, *lists, 1};
    struct Seen {
        std::string name;
        float clear, nextClear, nextSize;
    };
    std::vector<Seen> seen;
    GirderClassTotals totals;
    WalkGirderFloor(top, totals, [&] {
        const MemberWork& m = w->Member;
        seen.push_back({m.MemberName, m.SpanL, m.NextClearLength, m.NextStartEndSize});
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "G1");
    EXPECT_FLOAT_EQ(seen[0].clear, 5.4f);
    EXPECT_FLOAT_EQ(seen[0].nextClear, 7.4f);
    EXPECT_NEAR(seen[0].nextSize, 0.6f, 1e-4f);
    EXPECT_EQ(seen[1].name, "B1");
    EXPECT_FLOAT_EQ(seen[1].clear, 7.4f);
    EXPECT_EQ(seen[1].nextClear, 0);  // the next span lies on another line
    EXPECT_EQ(seen[1].nextSize, 0);
    EXPECT_NEAR(totals.Axis[kClassG], 6, 1e-4f);
    EXPECT_NEAR(totals.Clear[kClassG], 5.4f, 1e-4f);
    EXPECT_NEAR(totals.Axis[kClassB], 8, 1e-4f);
    EXPECT_NEAR(totals.Clear[kClassB], 7.4f, 1e-4f);
    EXPECT_EQ(totals.Axis[kClassFG], 0);
    ASSERT_EQ(messages.shown.size(), 2u);
    // G9's look-ahead meets G3 first.
    EXPECT_EQ(messages.shown[0].text.rfind(kGirderNoEndMessage, 0), 0u);
    EXPECT_NE(messages.shown[0].text.find("G3"), std::string::npos);
    EXPECT_NE(messages.shown[1].text.find("G9"), std::string::npos);
}

TEST(GirderClassTest, NamesSortIntoTheFourClasses) {
    struct Case {
        const char* name;
        GirderClass c;
    };
    const Case cases[] = {{"FG1", kClassFG}, {"fg2", kClassFG}, {"F1G", kClassFG}, {"FB1", kClassFB},
                          {"G1", kClassG},   {"2g", kClassG},   {"B1", kClassB},   {"CB", kClassB}};
    for (const Case& k : cases) EXPECT_EQ(GirderClassOf(k.name), k.c) << k.name;
}

TEST_F(GirderSetupTest, MemoHeaderNamesTheLinesAndEndsOfTheMember) {
    // G1 on line Y1 from a footing F1 (column C3 above) at X1 to column C1 at X2.
    const int p0 = Point(1, 0, "F1"), p1 = Point(1, 6, "C1"), q0 = Point(1, 0, ""), q1 = Point(1, 6, "");
    plans->Floors[1].PlanPoints[q0].Y = 5;
    plans->Floors[1].PlanPoints[q1].Y = 5;
    Span(p0, p1, "G1");
    Span(q0, p0, "");
    Span(q1, p1, "");
    plans->FszData[1].SpansPerLine = {1, 1, 1};
    plans->FszData[1].StreetNames = {"Y1", "X1", "X2"};
    MemberWork& m = w->Member;
    m.MemberName = "G1";
    m.StartPoint = p0;
    m.EndPoint = p1;
    m.StartNodeName = "F1";
    m.StartNodeKind = 1;
    m.StartNodeNameAbove = "C3";
    m.EndNodeName = "C1";
    m.EndNodeKind = 2;
    m.TopLevelStart = -0.05f;
    m.TopLevelEnd = 0.1f;
    WriteGirderMemoHeader(s, 0);
    EXPECT_EQ(w->MemoWork.Name.Text(), "G1");
    EXPECT_EQ(w->MemoWork.Header.Text(), "0  Y1:X1～X2..   F1(C3)--C1左梁天-0.05m  右梁天0.10m");
    EXPECT_EQ(m.SegmentLabel, "Y1:X1～X2..[#1.1]");
    // Without point members the ends are the girders the end search found.
    m.StartNodeName.clear();
    m.StartNodeNameAbove.clear();
    m.EndNodeName = kStripFootingNode;
    m.StartMemberName = "G7";
    m.EndMemberName = "G8";
    WriteGirderMemoHeader(s, 12);
    EXPECT_EQ(w->MemoWork.Header.Text(), "12  Y1:X1～X2..   G7--G8左梁天-0.05m  右梁天0.10m");
}

TEST_F(GirderSetupTest, NeighboursOnTheLineGiveTheirJointSections) {
    // Line 0: G1, G2 (the member), G3; line 1: G4, not a neighbour of G3.
    const int p0 = Point(1, 0, ""), p1 = Point(1, 6, ""), p2 = Point(1, 12, ""), p3 = Point(1, 18, "");
    Span(p0, p1, "G1");
    Span(p1, p2, "G2");
    Span(p2, p3, "G3");
    Span(p3, p0, "G4");
    plans->FszData[1].SpansPerLine = {3, 1};
    auto& spans = plans->Floors[1].PlanSpans;
    spans[0].Span.BeamEndCodeEnd.Set("a");
    spans[0].Span.BeamEccMode = 1;
    spans[0].Span.BeamEccValue = 0.2f;
    spans[1].Span.BeamEccMode = 2;
    spans[1].Span.BeamEccValue = 0.1f;
    spans[2].Span.BeamEndCodeStart.Set("C");
    spans[2].Span.BeamEndCodeEnd.Set("A");
    spans[2].Span.BeamLevelStart = 0.2f;
    lists->Girders[1] = {ListedGirder("G1"), ListedGirder("G2"), ListedGirder("G3")};
    lists->Girders[1][2].HaunchC.text = "L/5";
    MemberWork& m = w->Member;
    m.FirstSpan = m.LastSpan = 1;
    m.GirderA = 0.4f;
    m.NextClearLength = 5;
    SetupGirderSpan(s);
    EXPECT_FLOAT_EQ(m.AxisOffset, 0.1f);
    EXPECT_FLOAT_EQ(m.FaceOffsetMinus, -0.1f);
    EXPECT_FLOAT_EQ(m.FaceOffsetPlus, 0.3f);
    EXPECT_EQ(m.PrevGirderName, "G1");
    EXPECT_FLOAT_EQ(m.PrevTopLevel, -0.05f);  // the plan gives none: the entry's
    EXPECT_FLOAT_EQ(m.PrevDepth, 0.8f);
    EXPECT_FLOAT_EQ(m.PrevBottomLevel, -0.85f);
    EXPECT_EQ(m.PrevTopBars[0], 1);  // section A at the joint
    EXPECT_EQ(m.PrevBottomBars[0], 4);
    EXPECT_FLOAT_EQ(m.PrevAxisOffset, 0);
    EXPECT_FLOAT_EQ(m.PrevFaceOffsetPlus, 0.2f);
    EXPECT_EQ(m.NextGirderName, "G3");
    EXPECT_EQ(m.NeighbourLetter, "C");
    EXPECT_EQ(m.NextEndLetter, "A");
    EXPECT_FLOAT_EQ(m.NextTopLevel, 0.2f);
    EXPECT_FLOAT_EQ(m.NextBottomLevel, 0.2f - 0.8f);
    EXPECT_EQ(m.NextTopBars[0], 3);  // section C at the joint
    EXPECT_EQ(m.NextBottomBars[0], 6);
    EXPECT_EQ(m.NextTopBarsCentre[0], 2);
    EXPECT_EQ(m.NextBottomBarsCentre[0], 5);
    EXPECT_EQ(m.NextTopBarsFar[0], 1);
    EXPECT_EQ(m.NextBottomBarsFar[0], 4);
    EXPECT_EQ(m.NextHaunchText, "L/5");
    EXPECT_FLOAT_EQ(m.NextHaunchLength, 1.0f);

    // The first member of a line has no previous girder, the last no next one.
    m.FirstSpan = m.LastSpan = 0;
    SetupGirderSpan(s);
    EXPECT_EQ(m.PrevGirderName, "");
    EXPECT_EQ(m.NextGirderName, "G2");
    m.FirstSpan = m.LastSpan = 2;
    SetupGirderSpan(s);
    EXPECT_EQ(m.PrevGirderName, "G2");
    EXPECT_EQ(m.NextGirderName, "");
}

}  // namespace
}  // namespace tesk
