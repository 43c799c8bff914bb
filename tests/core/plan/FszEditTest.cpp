#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/plan/FszEdit.h"
#include "core/plan/FszLines.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::ScriptedMessages;

using test::StreetPlan;
using Pt = test::PlanPt;

// The wall (or beam) run over segments first..last of the street goes on through the inner ends.
void SetRun(FszPlan& plan, int32_t street, int32_t first, int32_t last, bool wall, const char* name) {
    for (int32_t k = first; k <= last; ++k) {
        FszSpanRecord& s = plan.Spans[street][k];
        if (wall) {
            s.WallName.Set(name);
            if (k < last) s.WallEnd = s.WallArcEnd = FszRunPoint(s.WallEnd) - kRunContinues;
            if (k > first) s.WallStart = s.WallArcStart = FszRunPoint(s.WallStart) - kRunContinues;
        } else {
            s.BeamName.Set(name);
            if (k < last) s.BeamEnd = s.BeamArcEnd = FszRunPoint(s.BeamEnd) - kRunContinues;
            if (k > first) s.BeamStart = s.BeamArcStart = FszRunPoint(s.BeamStart) - kRunContinues;
        }
    }
}

FixRecord Opening(int32_t street, int32_t segment, const char* name) {
    FixRecord f;
    f.Street = street;
    f.Segment = segment;
    f.Name.Set(name);
    return f;
}

TEST(FszEditTest, PointDeletionRules) {
    struct Case {
        const char* what;
        int32_t point;
        bool deletable;
    };
    // 0-1-2 along y = 0, 2-3 turning up, 4 free, 5 on a crossing of two streets, 6 the end of a line.
    const Case cases[] = {
        {"point 0", 0, false},   {"collinear", 1, true}, {"corner", 2, false},
        {"free point", 4, true}, {"crossing", 5, false}, {"line end", 6, false},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}, {6, 3}, {9, 9}, {0, 5}, {-3, 5}},
                               {{0, 1, 2, 3}, {6, 5}, {0, 5}});
        plan->CursorPoint = c.point;
        plan->Points[c.point].State = kMarkMarked;
        EXPECT_EQ(MarkPointForDelete(*plan), c.deletable) << c.what;
        EXPECT_EQ(plan->Points[c.point].State, c.deletable ? kMarkDelete : 0) << c.what;
        EXPECT_EQ(msgs.shown.size(), c.deletable ? 0u : 1u) << c.what;
        if (!c.deletable) {
            EXPECT_EQ(msgs.LastText(), kPointNotDeletableMessage);
        }
    }
}

TEST(FszEditTest, TwoArcsJoinWhateverTheirCentres) {
    auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}}, {{0, 1, 2}});
    for (int k = 0; k < 2; ++k) {
        plan->Spans[0][k].SegType = kSegArc;
        plan->Spans[0][k].ArcCentreX = static_cast<float>(k);
    }
    plan->CursorPoint = 1;
    EXPECT_TRUE(MarkPointForDelete(*plan));
}

TEST(FszEditTest, DeletingAPointJoinsItsSegmentsAndKeepsTheWallsOpenings) {
    struct Case {
        bool wallRunsOn;  // one wall over both segments, or two walls meeting at the point
        std::size_t openingsLeft;
    };
    for (const Case& c : {Case{true, 3}, Case{false, 2}}) {
        auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}, {0, 3}, {6, 3}}, {{0, 1, 2}, {0, 3}, {2, 4}});
        if (c.wallRunsOn) {
            SetRun(*plan, 0, 0, 1, true, "W1");
        } else {
            SetRun(*plan, 0, 0, 0, true, "W1");
            SetRun(*plan, 0, 1, 1, true, "W2");
        }
        SetRun(*plan, 0, 0, 1, false, "G1");
        plan->Spans[0][1].BeamEndCodeEnd.Set(kEndCodeOuter);
        plan->SlabSR[0][0].Excluded = 1;
        plan->RPlateSRDetail[2][0].OuterEnd = 1;
        plan->RaValues[2] = 0.3f;
        plan->FszIronData[4].Dia1 = 7;
        plan->Points[4].Name.Set("C1");
        plan->Fixes = {Opening(0, 0, "A"), Opening(0, 1, "B"), Opening(2, 0, "C")};
        plan->CursorPoint = 1;
        ASSERT_TRUE(MarkPointForDelete(*plan));
        DeleteMarkedPoints(*plan);

        EXPECT_EQ(plan->PointCount, 4);
        EXPECT_EQ(plan->NodeCount, 4);
        ASSERT_EQ(plan->SpanCounts[0], 1);
        EXPECT_EQ(plan->SegmentCounts[0], 1);
        const FszSpanRecord& joined = plan->Spans[0][0];
        EXPECT_EQ(joined.BeamStart, 0);
        EXPECT_EQ(joined.BeamEnd, 1);  // old point 2
        EXPECT_EQ(joined.WallEnd, 1);
        EXPECT_EQ(plan->Segments[0][0].To, 1);
        EXPECT_EQ(joined.BeamName.Text(), "G1");
        EXPECT_EQ(joined.BeamEndCodeEnd.Text(), "A");
        EXPECT_EQ(plan->SlabSR[0][0].Excluded, 1);
        EXPECT_EQ(plan->Spans[0][1].SegType, kSegStraight);  // the freed slot is cleared
        EXPECT_EQ(plan->Spans[0][1].BeamName.Text(), "");
        // Every higher index dropped by one, in every street and table.
        EXPECT_EQ(plan->Spans[1][0].BeamEnd, 2);
        EXPECT_EQ(plan->Segments[2][0].From, 1);
        EXPECT_EQ(plan->Spans[2][0].WallEnd, 3);
        EXPECT_EQ(plan->RPlateSRDetail[2][0].OuterEnd, 1);
        EXPECT_EQ(plan->RaValues[1], 0.3f);
        EXPECT_EQ(plan->FszIronData[3].Dia1, 7);
        EXPECT_EQ(plan->Points[3].Name.Text(), "C1");
        EXPECT_FLOAT_EQ(plan->Points[1].X, 6);
        EXPECT_EQ(plan->Points[1].State, 0);
        ASSERT_EQ(plan->Fixes.size(), c.openingsLeft);
        EXPECT_EQ(plan->Fixes[0].Name.Text(), "A");
        EXPECT_EQ(plan->Fixes[0].Segment, 0);
        if (c.wallRunsOn) {
            EXPECT_EQ(plan->Fixes[1].Name.Text(), "B");
            EXPECT_EQ(plan->Fixes[1].Street, 0);
            EXPECT_EQ(plan->Fixes[1].Segment, 0);
        }
        EXPECT_EQ(plan->Fixes.back().Name.Text(), "C");
        EXPECT_EQ(plan->Fixes.back().Street, 2);
    }
}

TEST(FszEditTest, DeletingAPointBetweenTwoArcsRedrawsTheArc) {
    // Quarter arcs round (2,0): (4,0) -> (2,2) -> (0,0).
    auto plan = StreetPlan({{4, 0}, {2, 2}, {0, 0}}, {{0, 1, 2}});
    for (int k = 0; k < 2; ++k) {
        StreetSegmentRecord& g = plan->Segments[0][k];
        g.Type = kSegArc;
        g.Radius = 2;
        g.CentreX = 2;
        plan->Spans[0][k].SetSegment(g);
    }
    plan->CursorPoint = 1;
    ASSERT_TRUE(MarkPointForDelete(*plan));
    DeleteMarkedPoints(*plan);
    ASSERT_EQ(plan->SpanCounts[0], 1);
    const FszSpanRecord& s = plan->Spans[0][0];
    EXPECT_EQ(s.BeamArcStart, 0);
    EXPECT_EQ(s.BeamArcEnd, 1);
    EXPECT_NEAR(s.ArcApexX, 2, 1e-4);
    EXPECT_NEAR(s.ArcApexY, 2, 1e-4);
    EXPECT_NEAR(s.ArcRise, 2, 1e-4);
    EXPECT_NEAR(plan->Segments[0][0].ApexY, 2, 1e-4);
}

TEST(FszEditTest, DeletingAFreePointRenumbersOnly) {
    auto plan = StreetPlan({{0, 0}, {9, 9}, {3, 0}}, {{0, 2}});
    plan->Points[1].State = kMarkDelete;
    DeleteMarkedPoints(*plan);
    EXPECT_EQ(plan->PointCount, 2);
    EXPECT_EQ(plan->Spans[0][0].BeamEnd, 1);
    EXPECT_EQ(plan->Spans[0][0].WallArcEnd, 1);
    EXPECT_EQ(plan->StreetCount, 1);
}

TEST(FszEditTest, DeletingLines) {
    auto plan =
        StreetPlan({{0, 0}, {3, 0}, {6, 0}, {0, 3}, {3, 3}, {0, 6}, {3, 6}}, {{0, 1, 2}, {3, 4}, {5, 6}});
    plan->Spans[0][0].BeamState = kMarkLine;
    plan->Spans[0][0].BeamName.Set("G1");
    plan->Spans[1][0].BeamState = kMarkLine;
    plan->Spans[2][0].WallName.Set("W1");
    plan->RPlateSR[2][0].Excluded = 1;
    plan->SlabSRDetail[2][0].OuterEnd = 1;
    plan->Fixes = {Opening(0, 0, "A"), Opening(0, 1, "B"), Opening(1, 0, "C"), Opening(2, 0, "D")};
    DeleteMarkedLines(*plan);

    EXPECT_EQ(plan->Spans[0][0].SegType, kSegHidden);
    EXPECT_EQ(plan->Segments[0][0].Type, kSegHidden);
    EXPECT_EQ(plan->Spans[0][0].BeamState, 0);
    EXPECT_EQ(plan->Spans[0][0].BeamName.Text(), "");
    EXPECT_EQ(plan->Spans[0][1].BeamEndCodeStart.Text(), "A");
    // Street 1 is gone; street 2 moved down with its tables, name and opening.
    ASSERT_EQ(plan->StreetCount, 2);
    EXPECT_EQ(plan->SpanLineCount, 2);
    EXPECT_EQ(plan->StreetNames[1], "S2");
    EXPECT_EQ(plan->Spans[1][0].WallName.Text(), "W1");
    EXPECT_EQ(plan->RPlateSR[1][0].Excluded, 1);
    EXPECT_EQ(plan->SlabSRDetail[1][0].OuterEnd, 1);
    EXPECT_EQ(plan->SpanCounts[2], 0);
    EXPECT_EQ(plan->StreetNames[2], "");
    EXPECT_EQ(plan->RPlateSR[2][0].Excluded, 0);
    ASSERT_EQ(plan->Fixes.size(), 2u);
    EXPECT_EQ(plan->Fixes[0].Name.Text(), "B");
    EXPECT_EQ(plan->Fixes[1].Name.Text(), "D");
    EXPECT_EQ(plan->Fixes[1].Street, 1);
}

TEST(FszEditTest, MemberRunsAlternate) {
    auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}, {9, 0}}, {{0, 1, 2, 3}});
    SetRun(*plan, 0, 0, 1, false, "G1");
    SetRun(*plan, 0, 0, 0, true, "W1");
    SetRun(*plan, 0, 1, 2, true, "W2");
    plan->MemberKind = kFszBeam;
    MarkMemberRuns(*plan, 0);
    EXPECT_EQ(plan->Spans[0][0].BeamState, kMarkRunA);
    EXPECT_EQ(plan->Spans[0][1].BeamState, kMarkRunA);
    EXPECT_EQ(plan->Spans[0][2].BeamState, kMarkRunB);
    plan->MemberKind = kFszWall;
    MarkMemberRuns(*plan, 0);
    EXPECT_EQ(plan->Spans[0][0].WallState, kMarkRunA);
    EXPECT_EQ(plan->Spans[0][1].WallState, kMarkRunB);
    EXPECT_EQ(plan->Spans[0][2].WallState, kMarkRunB);
}

TEST(FszEditTest, MergingAndSplittingBeamRuns) {
    auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}, {9, 0}}, {{0, 1, 2, 3}});
    SetRun(*plan, 0, 0, 0, false, "G1");
    SetRun(*plan, 0, 1, 2, false, "G2");
    plan->Spans[0][0].BeamLevelStart = 0.1f;
    plan->Spans[0][0].BeamEccMode = kEccFace1;
    plan->MemberKind = kFszBeam;
    plan->Points[1].State = kMarkMarked;
    ASSERT_TRUE(MergeSpans(*plan, 0));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(plan->Spans[0][k].BeamName.Text(), "G1") << k;
    EXPECT_EQ(plan->Spans[0][0].BeamEnd, 1 - kRunContinues);
    EXPECT_EQ(plan->Spans[0][1].BeamStart, 1 - kRunContinues);
    EXPECT_EQ(plan->Spans[0][1].BeamLevelStart, 0.1f);
    EXPECT_EQ(plan->Spans[0][1].BeamEccMode, kEccFace1);
    EXPECT_EQ(plan->Spans[0][2].BeamState, kMarkRunA);

    // The same node again splits the run there.
    plan->Points[1].State = 0;
    plan->Points[2].State = kMarkMarked;
    ASSERT_TRUE(MergeSpans(*plan, 0));
    EXPECT_EQ(plan->Spans[0][1].BeamEnd, 2);
    EXPECT_EQ(plan->Spans[0][2].BeamStart, 2);
    EXPECT_EQ(plan->Spans[0][1].BeamState, kMarkRunA);
    EXPECT_EQ(plan->Spans[0][2].BeamState, kMarkRunB);
}

// The hidden span-merge entry passes the hovered street, which may be none.
TEST(FszEditTest, MergeOfAStreetThatIsNotThereDoesNothing) {
    auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}}, {{0, 1, 2}});
    SetRun(*plan, 0, 0, 0, false, "G1");
    SetRun(*plan, 0, 1, 1, false, "G2");
    plan->MemberKind = kFszBeam;
    plan->Points[1].State = kMarkMarked;
    for (int32_t street : {-1, 1, kNoPoint}) {
        EXPECT_FALSE(MergeSpans(*plan, street)) << street;
        EXPECT_EQ(plan->Spans[0][1].BeamName.Text(), "G2") << street;
    }
}

TEST(FszEditTest, MergingWallRunsKeepsTheOpenings) {
    auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}}, {{0, 1, 2}});
    SetRun(*plan, 0, 0, 0, true, "W1");
    SetRun(*plan, 0, 1, 1, true, "W2");
    plan->Spans[0][0].WallHeightEnd = 2.5f;
    plan->Fixes = {Opening(0, 1, "AW")};
    plan->MemberKind = kFszWall;
    plan->Points[1].State = kMarkMarked;
    ASSERT_TRUE(MergeSpans(*plan, 0));
    EXPECT_EQ(plan->Spans[0][1].WallName.Text(), "W1");
    EXPECT_EQ(plan->Spans[0][1].WallHeightEnd, 2.5f);
    EXPECT_EQ(plan->Spans[0][0].WallEnd, 1 - kRunContinues);
    ASSERT_EQ(plan->Fixes.size(), 1u);
    EXPECT_EQ(plan->Fixes[0].Segment, 1);
}

TEST(FszEditTest, MergeRefusals) {
    struct Case {
        const char* what;
        int32_t secondType;
        float secondEndY;
        float secondRadius;
        const char* message;
    };
    const Case cases[] = {
        {"kinds", kSegArc, 0, 3, kMergeKindMessage},
        {"angle", kSegStraight, 1, 0, kMergeAngleMessage},
        {"circle", kSegArc, 0, 4, kMergeCircleMessage},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        auto plan = StreetPlan({{0, 0}, {3, 0}, {6, c.secondEndY}, {9, 0}, {12, 0}}, {{3, 4, 0, 1, 2}});
        SetRun(*plan, 0, 0, 3, false, "G1");
        if (c.secondType == kSegArc && c.secondRadius == 4) {
            plan->Spans[0][2].SegType = kSegArc;
            plan->Spans[0][2].ArcRadius = 3;
        }
        plan->Spans[0][3].SegType = c.secondType;
        plan->Spans[0][3].ArcRadius = c.secondRadius;
        plan->MemberKind = kFszBeam;
        plan->Points[4].State = kMarkMarked;  // a split that stays
        plan->Points[1].State = kMarkMarked;
        EXPECT_FALSE(MergeSpans(*plan, 0)) << c.what;
        EXPECT_EQ(msgs.LastText(), c.message) << c.what;
        EXPECT_EQ(plan->Spans[0][0].BeamEnd, 4) << c.what;
        EXPECT_EQ(plan->Spans[0][2].BeamEnd, 1 - kRunContinues) << c.what;
    }
}

TEST(FszEditTest, MergingThreeStreetsIntoTheBase) {
    ScriptedMessages msgs;
    // A = 0-1-2 (base), B = 3-2 joins A's end turned round, C = 4-0 joins A's start, D touches nothing.
    auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}, {9, 0}, {-3, 0}, {0, 5}, {3, 5}},
                           {{0, 1, 2}, {3, 2}, {4, 0}, {5, 6}});
    FszSpanRecord& b = plan->Spans[1][0];
    b.BeamName.Set("GB");
    b.BeamLevelStart = 0.1f;
    b.BeamLevelEnd = 0.2f;
    b.BeamEccMode = kEccFace1;
    b.WallEccMode = kEccCentre;
    b.WallHeightStart = 3.0f;
    plan->SlabSR[1][0].Excluded = 1;
    plan->RPlateSRDetail[2][0].OuterEnd = 1;
    plan->Fixes = {Opening(1, 0, "B"), Opening(3, 0, "D"), Opening(0, 1, "A")};

    FszStreetChain chain;
    EXPECT_TRUE(SelectStreetForMerge(*plan, chain, 0));
    EXPECT_TRUE(SelectStreetForMerge(*plan, chain, 1));
    EXPECT_FALSE(SelectStreetForMerge(*plan, chain, 3));
    EXPECT_EQ(msgs.LastText(), kStreetNotJoinableMessage);
    EXPECT_EQ(plan->Spans[3][0].BeamState, 0);
    EXPECT_EQ(chain.ChainStart, 0);
    EXPECT_EQ(chain.ChainEnd, 3);
    EXPECT_TRUE(SelectStreetForMerge(*plan, chain, 2));
    EXPECT_EQ(chain.ChainStart, 4);
    EXPECT_EQ(chain.ChainCount, 3);
    EXPECT_EQ(plan->Spans[2][0].BeamState, kMarkLine);

    EXPECT_EQ(MarkBaseStreet(*plan, chain), "Base St. = [ S0 ]");
    EXPECT_EQ(plan->Spans[0][1].BeamState, kMarkShown);
    plan->Panel.cbxStreetName = "X1234567";
    ASSERT_TRUE(MergeStreets(*plan, chain));

    ASSERT_EQ(plan->StreetCount, 2);
    EXPECT_EQ(plan->SpanLineCount, 2);
    EXPECT_EQ(plan->StreetNames[0], "X12345");
    EXPECT_EQ(plan->StreetNames[1], "S3");
    ASSERT_EQ(plan->SpanCounts[0], 4);
    const std::vector<std::pair<int32_t, int32_t>> ends{{4, 0}, {0, 1}, {1, 2}, {2, 3}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(plan->Segments[0][k].From, ends[k].first) << k;
        EXPECT_EQ(plan->Segments[0][k].To, ends[k].second) << k;
        EXPECT_EQ(FszRunPoint(plan->Spans[0][k].BeamStart), ends[k].first) << k;
        EXPECT_EQ(plan->Spans[0][k].BeamState, 0);
    }
    const FszSpanRecord& turned = plan->Spans[0][3];
    EXPECT_EQ(turned.BeamName.Text(), "GB");
    EXPECT_EQ(turned.BeamLevelStart, 0.2f);
    EXPECT_EQ(turned.BeamLevelEnd, 0.1f);
    EXPECT_EQ(turned.BeamEccMode, kEccFace2);
    EXPECT_EQ(turned.WallEccMode, kEccCentre);
    EXPECT_EQ(turned.WallHeightEnd, 3.0f);
    EXPECT_EQ(plan->SlabSR[0][3].Excluded, 1);
    EXPECT_EQ(plan->RPlateSRDetail[0][0].OuterEnd, 1);
    EXPECT_EQ(plan->Spans[1][0].BeamStart, 5);
    ASSERT_EQ(plan->Fixes.size(), 3u);
    EXPECT_EQ(plan->Fixes[0].Street, 0);
    EXPECT_EQ(plan->Fixes[0].Segment, 3);
    EXPECT_EQ(plan->Fixes[1].Street, 1);
    EXPECT_EQ(plan->Fixes[2].Segment, 2);
}

TEST(FszEditTest, MergingABrokenChainIsRefused) {
    ScriptedMessages msgs;
    auto plan = StreetPlan({{0, 0}, {3, 0}, {6, 0}}, {{0, 1}, {1, 2}});
    FszStreetChain chain;
    ASSERT_TRUE(SelectStreetForMerge(*plan, chain, 0));
    ASSERT_TRUE(SelectStreetForMerge(*plan, chain, 1));
    chain.ChainOrders[1] = 102;
    EXPECT_FALSE(MergeStreets(*plan, chain));
    EXPECT_EQ(msgs.LastText(), kChainOrderMessage);
    EXPECT_EQ(chain.ChainCount, 0);
    EXPECT_EQ(plan->StreetCount, 2);
    EXPECT_EQ(plan->SpanCounts[1], 1);
    EXPECT_EQ(plan->StreetNames[0], "S0");
}

TEST(FszEditTest, FixtureWallSplitAndJoinedAgainKeepsItsDoor) {
    auto plan = test::FixturePlan();
    plan->MemberKind = kFszWall;
    plan->Points[1].State = kMarkMarked;
    const int st = test::kFixtureStreetY1;
    ASSERT_TRUE(MergeSpans(*plan, st));
    EXPECT_EQ(plan->Spans[st][0].WallEnd, 1);
    EXPECT_EQ(plan->Spans[st][1].WallStart, 1);
    EXPECT_EQ(plan->Spans[st][0].WallState, kMarkRunA);
    EXPECT_EQ(plan->Spans[st][1].WallState, kMarkRunB);
    plan->Spans[st][1].WallName.Set("W20");
    ASSERT_TRUE(MergeSpans(*plan, st));
    EXPECT_EQ(plan->Spans[st][1].WallName.Text(), "W15");
    EXPECT_EQ(plan->Spans[st][1].WallStart, 1 - kRunContinues);
    ASSERT_EQ(plan->Fixes.size(), 1u);
    EXPECT_EQ(plan->Fixes[0].Segment, 0);
    EXPECT_EQ(plan->Fixes[0].Name.Text(), "AD1");
}

}  // namespace
}  // namespace tesk
