#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/plan/FszLines.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::ScriptedMessages;

using test::StreetPlan;
using Pt = test::PlanPt;

GeoPoint Pos(const FszPlan& p, int32_t i) { return FszPointPos(p, i); }

void ExpectNear(GeoPoint a, float x, float y) {
    EXPECT_NEAR(a.x, x, 1e-3);
    EXPECT_NEAR(a.y, y, 1e-3);
}

TEST(FszLinesTest, StraightLineSplitsCrossedStreetAndKeepsItsTablesInStep) {
    ScriptedMessages msgs;
    auto plan = StreetPlan({{0, 0}, {4, 0}, {2, -2}, {2, 2}, {8, 0}}, {{0, 1, 4}});
    FszSpanRecord& crossed = plan->Spans[0][0];
    crossed.BeamName.Set("G1");
    crossed.BeamLevelStart = -0.1f;
    crossed.WallName.Set("W1");
    plan->SlabSR[0][0].Excluded = 1;
    plan->RPlateSRDetail[0][0].OuterEnd = 1;
    plan->SlabSR[0][1].Excluded = 0;
    plan->RPlateSR[0][1].Excluded = 1;
    plan->Fixes.push_back(FixRecord{});
    plan->Fixes.back().Street = 0;
    plan->Fixes.back().Segment = 0;
    plan->Fixes.push_back(FixRecord{});
    plan->Fixes.back().Street = 0;
    plan->Fixes.back().Segment = 1;
    plan->FuncNo = kFszFuncStraightLine;
    plan->PickFirst = 2;
    plan->PickSecond = 3;

    AddPlanLine(*plan, FszLineJoin{});

    ASSERT_EQ(plan->PointCount, 6);
    EXPECT_EQ(plan->NodeCount, 6);
    ExpectNear(Pos(*plan, 5), 2, 0);
    EXPECT_EQ(plan->RaValues[5], kPlanUnset);
    // The crossed street: 0 -> 5 -> 1 -> 4, members run on through 5.
    ASSERT_EQ(plan->SpanCounts[0], 3);
    EXPECT_EQ(plan->SegmentCounts[0], 3);
    const auto& row = plan->Spans[0];
    EXPECT_EQ(plan->Segments[0][0].To, 5);
    EXPECT_EQ(plan->Segments[0][1].From, 5);
    EXPECT_EQ(plan->Segments[0][2].From, 1);
    EXPECT_EQ(row[0].BeamEnd, 5 - kRunContinues);
    EXPECT_EQ(row[0].WallEnd, 5 - kRunContinues);
    EXPECT_EQ(row[1].BeamStart, 5 - kRunContinues);
    EXPECT_EQ(row[1].WallArcStart, 5 - kRunContinues);
    EXPECT_EQ(row[1].BeamEnd, 1);
    EXPECT_EQ(row[0].BeamEndCodeEnd.Text(), "C");
    EXPECT_EQ(row[1].BeamEndCodeStart.Text(), "C");
    EXPECT_EQ(row[1].BeamName.Text(), "G1");
    EXPECT_EQ(row[1].WallName.Text(), "W1");
    EXPECT_EQ(row[1].BeamLevelStart, -0.1f);
    // Per-segment tables follow their segments; the halves share the split one's flags.
    EXPECT_EQ(plan->SlabSR[0][1].Excluded, 1);
    EXPECT_EQ(plan->RPlateSRDetail[0][1].OuterEnd, 1);
    EXPECT_EQ(plan->RPlateSR[0][2].Excluded, 1);
    EXPECT_EQ(plan->SlabSR[0][2].Excluded, 0);
    EXPECT_EQ(plan->Fixes[0].Segment, 0);
    EXPECT_EQ(plan->Fixes[1].Segment, 2);
    // The new street 2 -> 5 -> 3.
    ASSERT_EQ(plan->StreetCount, 2);
    EXPECT_EQ(plan->SpanLineCount, 2);
    ASSERT_EQ(plan->SpanCounts[1], 2);
    EXPECT_EQ(plan->Spans[1][0].BeamStart, 2);
    EXPECT_EQ(plan->Spans[1][0].BeamEnd, 5);
    EXPECT_EQ(plan->Spans[1][1].BeamEnd, 3);
    EXPECT_EQ(plan->Spans[1][0].BeamEndCodeStart.Text(), "A");
    EXPECT_EQ(plan->Spans[1][0].BeamEndCodeEnd.Text(), "C");
    EXPECT_EQ(plan->Spans[1][1].BeamEndCodeStart.Text(), "C");
    EXPECT_EQ(plan->Spans[1][1].BeamEndCodeEnd.Text(), "A");
    EXPECT_EQ(plan->Spans[1][0].BeamLevelStart, kPlanUnset);
    EXPECT_EQ(plan->Spans[1][0].WallEccMode, kEccCentre);
    EXPECT_EQ(plan->SlabSR[1][0].Excluded, 0);
}

TEST(FszLinesTest, LineThroughAnExistingPointUsesItWithoutSplitting) {
    auto plan = StreetPlan({{0, 0}, {2, 0}, {4, 0}, {2, -2}, {2, 2}}, {{0, 1, 2}});
    plan->FuncNo = kFszFuncStraightLine;
    plan->PickFirst = 3;
    plan->PickSecond = 4;
    AddPlanLine(*plan, FszLineJoin{});
    EXPECT_EQ(plan->PointCount, 5);
    EXPECT_EQ(plan->SpanCounts[0], 2);
    ASSERT_EQ(plan->SpanCounts[1], 2);
    EXPECT_EQ(plan->Spans[1][0].BeamEnd, 1);
    EXPECT_EQ(plan->Spans[1][1].BeamStart, 1);
}

TEST(FszLinesTest, StaleOutlinesExcludeEveryNewSegment) {
    for (const bool stale : {false, true}) {
        auto plan = StreetPlan({{0, 0}, {4, 0}, {2, -2}, {2, 2}}, {{0, 1}});
        plan->SlabCount = stale ? 3 - kStaleSlabOffset : 3;
        plan->FuncNo = kFszFuncStraightLine;
        plan->PickFirst = 2;
        plan->PickSecond = 3;
        AddPlanLine(*plan, FszLineJoin{});
        for (int v = 0; v < 2; ++v) {
            EXPECT_EQ(plan->SlabSR[1][v].Excluded, stale ? 1 : 0) << stale;
            EXPECT_EQ(plan->RPlateSR[1][v].Excluded, 0);
        }
    }
}

TEST(FszLinesTest, ArcPreviewOnEitherSide) {
    struct Case {
        const char* rise;
        int32_t side;
        float cx, cy, ax, ay, r;
        int32_t arcStart;  // point index the arc starts from, counter-clockwise
    };
    const Case cases[] = {
        {"1", 1, 2, -1.5f, 2, 1, 2.5f, 1},
        {"1", -1, 2, 1.5f, 2, -1, 2.5f, 0},
        {"2", 1, 2, 0, 2, 2, 2, 1},
        {"2", -1, 2, 0, 2, -2, 2, 0},
    };
    for (const Case& c : cases) {
        auto plan = StreetPlan({{0, 0}, {4, 0}}, {});
        plan->PickFirst = plan->ArcPick1 = 0;
        plan->PickSecond = plan->ArcPick2 = 1;
        plan->PlanArcSide = c.side;
        plan->Panel.cbxGBWR = c.rise;
        ASSERT_TRUE(MakePlanArc(*plan));
        const FszSpanRecord& pre = plan->Spans[0][0];
        EXPECT_EQ(pre.SegType, kSegArc);
        EXPECT_NEAR(pre.ArcRadius, c.r, 1e-4) << c.rise << c.side;
        EXPECT_NEAR(pre.ArcCentreX, c.cx, 1e-4);
        EXPECT_NEAR(pre.ArcCentreY, c.cy, 1e-4) << c.rise << c.side;
        EXPECT_NEAR(pre.ArcApexX, c.ax, 1e-4);
        EXPECT_NEAR(pre.ArcApexY, c.ay, 1e-4) << c.rise << c.side;
        EXPECT_EQ(pre.BeamArcStart, c.arcStart) << c.rise << c.side;
        EXPECT_EQ(pre.BeamArcEnd, 1 - c.arcStart);
        EXPECT_EQ(pre.BeamStart, 0);
        EXPECT_EQ(pre.BeamEnd, 1);
    }
}

TEST(FszLinesTest, ArcPreviewRefusesABadRiseText) {
    ScriptedMessages msgs;
    auto plan = StreetPlan({{0, 0}, {4, 0}}, {});
    plan->PickFirst = 0;
    plan->PickSecond = 1;
    plan->Panel.cbxGBWR = "1x";
    EXPECT_FALSE(MakePlanArc(*plan));
    EXPECT_EQ(plan->Spans[0][0].SegType, kSegStraight);
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST(FszLinesTest, ArcCrossingAStreetTwiceSplitsItInOrder) {
    // Half circle from (4,-1) counter-clockwise over (2,1) to (0,-1), across y = 0.
    auto plan = StreetPlan({{-1, 0}, {5, 0}, {0, -1}, {4, -1}}, {{0, 1}});
    plan->Spans[0][0].BeamName.Set("G2");
    plan->PickFirst = plan->ArcPick1 = 2;
    plan->PickSecond = plan->ArcPick2 = 3;
    plan->PlanArcSide = 1;
    plan->Panel.cbxGBWR = "2";
    ASSERT_TRUE(MakePlanArc(*plan));
    plan->FuncNo = kFszFuncArc;
    AddPlanLine(*plan, FszLineJoin{});

    ASSERT_EQ(plan->PointCount, 6);
    ASSERT_EQ(plan->SpanCounts[0], 3);
    float lastX = -2;
    for (int k = 0; k < 3; ++k) {
        const GeoPoint to = Pos(*plan, FszRunPoint(plan->Spans[0][k].BeamEnd));
        EXPECT_GT(to.x, lastX) << k;
        lastX = to.x;
        EXPECT_EQ(plan->Spans[0][k].BeamName.Text(), "G2");
    }
    ExpectNear(Pos(*plan, FszRunPoint(plan->Spans[0][0].BeamEnd)), 2 - std::sqrt(3.0f), 0);
    // The new arc street: three arc segments from its start round to its end.
    ASSERT_EQ(plan->SpanCounts[1], 3);
    EXPECT_EQ(plan->Spans[1][0].BeamArcStart, 3);
    EXPECT_EQ(plan->Spans[1][2].BeamArcEnd, 2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(plan->Spans[1][k].SegType, kSegArc);
        EXPECT_NEAR(plan->Spans[1][k].ArcRadius, 2, 1e-4);
    }
    // The middle piece's apex is the top of the circle.
    EXPECT_NEAR(plan->Spans[1][1].ArcApexX, 2, 1e-3);
    EXPECT_NEAR(plan->Spans[1][1].ArcApexY, 1, 1e-3);
    EXPECT_NEAR(plan->Segments[1][1].ApexY, 1, 1e-3);
}

TEST(FszLinesTest, PointsOnLine) {
    struct Case {
        int32_t mode;
        const char* value;
        std::vector<float> xs;  // new points along the line (0,0)-(8,0); empty: refused
    };
    const Case cases[] = {
        {1, "2", {2}},       {1, "-2", {6}},      {1, "8", {}},    {1, "-8", {}},
        {2, "3", {2, 4, 6}}, {2, "50", {}},       {2, "0.05", {}}, {0, "1", {}},
        {3, "2.5", {2.5f}},  {3, "-2.5", {5.5f}}, {3, "9", {}},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        auto plan = StreetPlan({{0, 0}, {8, 0}, {8, 5}}, {{0, 1, 2}});
        plan->Spans[0][0].BeamName.Set("G1");
        plan->Spans[0][0].BeamLevelEnd = 0.2f;
        plan->Fixes.push_back(FixRecord{});
        plan->Fixes.back().Segment = 1;
        plan->SlabSR[0][0].Excluded = 1;
        plan->RPlateSRDetail[0][1].OuterEnd = 1;
        plan->HoverStreet = 0;
        plan->HoverSegment = 0;
        plan->OnLineMode = c.mode;
        plan->Panel.cbxXingAddOnLine = c.value;
        const bool made = AddPointsOnLine(*plan);
        const int32_t k = static_cast<int32_t>(c.xs.size());
        EXPECT_EQ(made, k > 0) << c.mode << c.value;
        ASSERT_EQ(plan->PointCount, 3 + k) << c.mode << c.value;
        ASSERT_EQ(plan->SpanCounts[0], 2 + k);
        EXPECT_EQ(plan->Fixes[0].Segment, 1 + k);
        EXPECT_EQ(plan->RPlateSRDetail[0][1 + k].OuterEnd, 1);
        for (int32_t i = 0; i <= k; ++i) EXPECT_EQ(plan->SlabSR[0][i].Excluded, 1) << i;
        EXPECT_EQ(plan->SlabSR[0][1 + k].Excluded, 0);
        if (k == 0) {
            EXPECT_EQ(msgs.LastText(), kNoPointOnLineMessage);
            continue;
        }
        for (int32_t i = 0; i < k; ++i) {
            ExpectNear(Pos(*plan, 3 + i), c.xs[i], 0);
            EXPECT_EQ(plan->Spans[0][i].BeamEnd, 3 + i - kRunContinues);
            EXPECT_EQ(plan->Spans[0][i + 1].BeamStart, 3 + i - kRunContinues);
            EXPECT_EQ(plan->Spans[0][i + 1].BeamName.Text(), "G1");
            EXPECT_EQ(plan->Spans[0][i + 1].BeamLevelEnd, 0.2f);
        }
        EXPECT_EQ(plan->Spans[0][0].BeamStart, 0);
        EXPECT_EQ(plan->Spans[0][0].BeamEndCodeStart.Text(), "A");
        EXPECT_EQ(plan->Spans[0][k].BeamEnd, 1);
        EXPECT_EQ(plan->Spans[0][k].BeamEndCodeEnd.Text(), "C");
        EXPECT_EQ(plan->Spans[0][k + 1].BeamStart, 1);
        EXPECT_EQ(plan->Segments[0][k].To, 1);
    }
}

TEST(FszLinesTest, PointOnLineWithABadTextShowsTheEntryMessage) {
    ScriptedMessages msgs;
    auto plan = StreetPlan({{0, 0}, {8, 0}}, {{0, 1}});
    plan->HoverStreet = plan->HoverSegment = 0;
    plan->OnLineMode = 1;
    plan->Panel.cbxXingAddOnLine = "two";
    EXPECT_FALSE(AddPointsOnLine(*plan));
    EXPECT_EQ(plan->PointCount, 2);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_NE(msgs.LastText(), kNoPointOnLineMessage);
}

TEST(FszLinesTest, FreePointByOffsets) {
    struct Case {
        const char* dx;
        const char* dy;
        bool made;
    };
    const Case cases[] = {
        {"0.05", "0.05", false},  // too small an offset
        {"3", "0.05", false},     // on the line
        {"6.05", "0", false},     // next to point 1
        {"3", "0.5", true},      {"-2", "-2", true},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        auto plan = StreetPlan({{0, 0}, {6, 0}}, {{0, 1}});
        plan->Points[1].State = kMarkMarked;  // the lower index wins
        plan->Points[0].State = kMarkMarked;
        plan->Panel.cbxAddXingX = c.dx;
        plan->Panel.cbxAddXingY = c.dy;
        EXPECT_EQ(AddPointOffLine(*plan), c.made) << c.dx << " " << c.dy;
        EXPECT_EQ(plan->PointCount, c.made ? 3 : 2);
        if (c.made)
            ExpectNear(Pos(*plan, 2), std::stof(c.dx), std::stof(c.dy));
        else
            EXPECT_EQ(msgs.LastText(), kNoPointOffLineMessage);
        EXPECT_EQ(plan->SpanCounts[0], 1);
    }
}

TEST(FszLinesTest, FreePointAtAngle) {
    struct Case {
        const char* len;
        const char* angle;
        int32_t baseEnd;
        float x, y;
        const char* refusal;
    };
    const Case cases[] = {
        {"2", "0", 0, -2, 0, nullptr},
        {"2", "0", 1, 6, 0, nullptr},
        {"2", "90", 0, 0, 2, nullptr},
        {"-2", "90", 1, 4, -2, nullptr},
        {"0.1", "90", 0, 0, 0, kNoAnglePointMessage},
        {"", "90", 0, 0, 0, kNoAnglePointMessage},
        {"2", "180", 0, -2, 0, nullptr},
        {"2", "360", 0, 0, 0, kNoAnglePointMessage},  // on the line itself
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        auto plan = StreetPlan({{0, 0}, {4, 0}}, {{0, 1}});
        plan->HoverStreet = plan->HoverSegment = 0;
        plan->AngleBaseEnd = c.baseEnd;
        plan->Panel.cbxAngleLen = c.len;
        plan->Panel.cbxAngle = c.angle;
        const bool made = AddPointAtAngle(*plan);
        EXPECT_EQ(made, c.refusal == nullptr) << c.len << " " << c.angle;
        if (made) {
            ExpectNear(Pos(*plan, 2), c.x, c.y);
        } else {
            EXPECT_EQ(plan->PointCount, 2);
            EXPECT_EQ(msgs.LastText(), c.refusal);
            EXPECT_EQ(plan->Panel.FocusedControl, "cbxAngleLen");
        }
    }
}

TEST(FszLinesTest, SpanArcPointsFollowTheEnds) {
    auto plan = StreetPlan({{4, 0}, {0, 0}}, {{0, 1}});
    FszSpanRecord& s = plan->Spans[0][0];
    s.SegType = kSegArc;
    s.BeamArcStart = 0;
    s.BeamArcEnd = 1 - kRunContinues;
    s.ArcRadius = 2.5f;
    s.ArcCentreX = 2;
    s.ArcCentreY = -1.5f;
    SetSpanArcPoints(*plan, 0, 0, 0);
    EXPECT_NEAR(s.ArcApexX, 2, 1e-4);
    EXPECT_NEAR(s.ArcApexY, 1, 1e-4);
    EXPECT_NEAR(s.ArcRise, 1, 1e-4);
}

TEST(FszLinesTest, LineOverAHiddenStretchReusesIt) {
    for (const bool crossed : {false, true}) {
        ScriptedMessages msgs;
        auto plan =
            StreetPlan({{0, 0}, {3, 0}, {6, 0}, {4.5f, -2}, {4.5f, 2}, {9, 9}, {9, 12}},
                       {{0, 1, 2}, crossed ? std::vector<int32_t>{3, 4} : std::vector<int32_t>{5, 6}});
        plan->Segments[0][1].Type = kSegHidden;
        plan->Spans[0][1].SegType = kSegHidden;
        plan->Spans[0][0].BeamEndCodeEnd.Set(kEndCodeOuter);
        plan->FuncNo = kFszFuncStraightLine;
        plan->PickFirst = 2;
        plan->PickSecond = 1;
        FszLineJoin join;
        ASSERT_TRUE(CheckNewLine(*plan, join));
        ASSERT_EQ(join.JoinStreet, 0);
        ASSERT_EQ(join.JoinSegment, 1);
        AddPlanLine(*plan, join);
        EXPECT_EQ(plan->StreetCount, 2) << crossed;
        if (!crossed) {
            EXPECT_EQ(plan->SpanCounts[0], 2);
            EXPECT_EQ(plan->Spans[0][1].SegType, kSegStraight);
            continue;
        }
        ASSERT_EQ(plan->PointCount, 8);
        ASSERT_EQ(plan->SpanCounts[0], 3);
        EXPECT_EQ(plan->SegmentCounts[0], 3);
        EXPECT_EQ(plan->Segments[0][1].From, 1);
        EXPECT_EQ(plan->Segments[0][1].To, 7);
        EXPECT_EQ(plan->Spans[0][2].BeamStart, 7);
        EXPECT_EQ(plan->Spans[0][2].BeamEnd, 2);
        EXPECT_EQ(plan->Spans[0][2].BeamLevelEnd, kPlanUnset);
        EXPECT_EQ(plan->Spans[0][1].BeamEndCodeEnd.Text(), "C");
        EXPECT_EQ(plan->Spans[0][2].BeamEndCodeEnd.Text(), "A");
        EXPECT_EQ(plan->SpanCounts[1], 2);  // the crossed street is split
    }
}

TEST(FszLinesTest, PointsOnAnArc) {
    struct Case {
        int32_t mode;
        const char* value;
        std::vector<Pt> points;
    };
    const float pi = 3.14159265f;
    const std::string quarter = std::to_string(pi), back = "-" + quarter;
    const Case cases[] = {
        {2, "1", {{2, 2}}},
        {2, "3", {{2 + std::sqrt(2.0f), std::sqrt(2.0f)}, {2, 2}, {2 - std::sqrt(2.0f), std::sqrt(2.0f)}}},
        {1, quarter.c_str(), {{2, 2}}},
        {1, back.c_str(), {{2, 2}}},
        {3, "1", {{3, std::sqrt(3.0f)}}},
        {2, "100", {}},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        // The upper half circle round (2,0) from (4,0) counter-clockwise to (0,0).
        auto plan = StreetPlan({{4, 0}, {0, 0}}, {{0, 1}});
        StreetSegmentRecord& g = plan->Segments[0][0];
        g.Type = kSegArc;
        g.Radius = 2;
        g.CentreX = 2;
        plan->Spans[0][0].SetSegment(g);
        plan->HoverStreet = plan->HoverSegment = 0;
        plan->OnLineMode = c.mode;
        plan->Panel.cbxXingAddOnLine = c.value;
        const int32_t k = static_cast<int32_t>(c.points.size());
        EXPECT_EQ(AddPointsOnLine(*plan), k > 0) << c.mode << " " << c.value;
        ASSERT_EQ(plan->PointCount, 2 + k) << c.mode << " " << c.value;
        for (int32_t i = 0; i < k; ++i) ExpectNear(Pos(*plan, 2 + i), c.points[i].x, c.points[i].y);
        if (k == 0) continue;
        ASSERT_EQ(plan->SpanCounts[0], k + 1);
        const FszSpanRecord& first = plan->Spans[0][0];
        EXPECT_EQ(first.SegType, kSegArc);
        EXPECT_EQ(first.BeamArcEnd, 2 - kRunContinues);
        EXPECT_EQ(plan->Spans[0][k].BeamArcStart, 1 + k - kRunContinues);
        EXPECT_NEAR(plan->Spans[0][k].ArcRadius, 2, 1e-6);
        // Rise and apex follow the shorter pieces.
        const GeoPoint s = Pos(*plan, 0), e = Pos(*plan, 2);
        const GeoPoint mid{(s.x + e.x) / 2, (s.y + e.y) / 2};
        const float len = std::hypot(mid.x - 2, mid.y);
        ExpectNear({first.ArcApexX, first.ArcApexY}, 2 + (mid.x - 2) * 2 / len, mid.y * 2 / len);
        EXPECT_NEAR(first.ArcRise, 2 - len, 1e-4);
        EXPECT_NEAR(plan->Segments[0][0].ApexX, first.ArcApexX, 1e-4);
    }
}

TEST(FszLinesTest, FixtureFloorCutByALineAndAPointOnTheWall) {
    ScriptedMessages msgs;
    auto plan = test::FixturePlan();
    // Two free points left of X1 and right of X3, halfway up.
    for (const Pt p : {Pt{-1, 2.5f}, Pt{14, 2.5f}}) {
        plan->Panel.cbxAddXingX = std::to_string(p.x);
        plan->Panel.cbxAddXingY = std::to_string(p.y);
        plan->Points[0].State = kMarkMarked;
        ASSERT_TRUE(AddPointOffLine(*plan));
    }
    ASSERT_EQ(plan->PointCount, 8);
    plan->FuncNo = kFszFuncStraightLine;
    plan->PickFirst = 6;
    plan->PickSecond = 7;
    AddPlanLine(*plan, FszLineJoin{});

    ASSERT_EQ(plan->PointCount, 11);
    ASSERT_EQ(plan->StreetCount, 6);
    ASSERT_EQ(plan->SpanCounts[5], 4);
    const std::vector<float> xs{0, 6, 13, 14};
    for (int k = 0; k < 4; ++k) ExpectNear(Pos(*plan, plan->Spans[5][k].BeamEnd), xs[k], 2.5f);
    for (const int st : {test::kFixtureStreetX1, test::kFixtureStreetX2, test::kFixtureStreetX3}) {
        ASSERT_EQ(plan->SpanCounts[st], 2) << st;
        EXPECT_EQ(plan->Spans[st][1].BeamName.Text(), "G1");
        EXPECT_EQ(plan->Spans[st][1].BeamLevelEnd, -0.05f);
    }
    EXPECT_EQ(plan->SlabSR[test::kFixtureStreetX2][1].Excluded, 1);
    EXPECT_EQ(plan->RPlateSR[test::kFixtureStreetX2][1].Excluded, 1);
    EXPECT_EQ(plan->SlabSR[5][0].Excluded, 0);

    // A point 2 m into the wall's second span: the wall runs on over three pieces.
    plan->HoverStreet = test::kFixtureStreetY1;
    plan->HoverSegment = 1;
    plan->OnLineMode = 1;
    plan->Panel.cbxXingAddOnLine = "2";
    ASSERT_TRUE(AddPointsOnLine(*plan));
    ExpectNear(Pos(*plan, 11), 8, 0);
    const auto& y1 = plan->Spans[test::kFixtureStreetY1];
    ASSERT_EQ(plan->SpanCounts[test::kFixtureStreetY1], 3);
    EXPECT_EQ(y1[1].WallEnd, 11 - kRunContinues);
    EXPECT_EQ(y1[2].WallStart, 11 - kRunContinues);
    EXPECT_EQ(y1[2].WallName.Text(), "W15");
    EXPECT_EQ(y1[2].WallEccMode, kEccFace2);
    ASSERT_EQ(plan->Fixes.size(), 1u);
    EXPECT_EQ(plan->Fixes[0].Segment, 0);
    EXPECT_EQ(plan->SlabSRDetail[test::kFixtureStreetY1][0].OuterEnd, 1);
    EXPECT_EQ(plan->SlabSRDetail[test::kFixtureStreetY1][2].OuterEnd, 0);
}

}  // namespace
}  // namespace tesk
