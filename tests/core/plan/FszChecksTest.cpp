#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/base/Geometry.h"
#include "core/plan/FszChecks.h"
#include "core/state/Global.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using Pt = test::PlanPt;
using test::StreetPlan;

// 0 1 2 on a line, 3 off it; one street 0-1-2 and one 0-3.
std::unique_ptr<FszPlan> Row() {
    return StreetPlan({{0, 0}, {5, 0}, {10, 0}, {5, 4}, {0, 8}}, {{0, 1, 2}, {0, 3}});
}

TEST(FszChecksTest, NewLineIsClearOfIntersections) {
    struct Case {
        const char* what;
        int first, second;
        int32_t middleState;
        bool clear;
    };
    const Case cases[] = {
        {"over a live intersection", 0, 2, 0, false},
        {"over a hidden intersection", 0, 2, -1, true},
        {"between neighbours", 0, 1, 0, true},
        {"vertical line over nothing", 1, 3, 0, true},
        {"slanted line", 1, 4, 0, true},
        {"slanted over 3", 4, 2, 0, false},  // (0,8)-(10,0) passes (5,4)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = Row();
        plan->Nodes[1].State = c.middleState;
        plan->PickFirst = c.first;
        plan->PickSecond = c.second;
        EXPECT_EQ(NewLineIsClear(*plan), c.clear);
    }
}

TEST(FszChecksTest, CheckNewLine) {
    struct Case {
        const char* what;
        int first, second;
        std::vector<int> hidden;  // segments of street 0 hidden first
        bool ok;
        const char* message;
        int32_t joinStreet, joinSegment;
    };
    const Case cases[] = {
        {"same pick", 1, 1, {}, false, kSamePickMessage, kNoPoint, kNoPoint},
        {"on an existing line", 0, 2, {}, false, kOnExistingLineMessage, kNoPoint, kNoPoint},
        {"the other way round", 2, 1, {}, false, kOnExistingLineMessage, kNoPoint, kNoPoint},
        {"re-traces hidden segments", 2, 0, {0, 1}, true, nullptr, 0, 0},
        {"re-traces one of them", 1, 2, {1}, true, nullptr, 0, 1},
        {"a new street", 2, 3, {}, true, nullptr, kNoPoint, kNoPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedMessages messages;
        auto plan = Row();
        for (int k : c.hidden) plan->Segments[0][k].Type = plan->Spans[0][k].SegType = kSegHidden;
        plan->PickFirst = c.first;
        plan->PickSecond = c.second;
        FszLineJoin join{1, 1};
        EXPECT_EQ(CheckNewLine(*plan, join), c.ok);
        EXPECT_EQ(messages.LastText(), c.message ? c.message : "");
        EXPECT_EQ(join.JoinStreet, c.joinStreet);
        EXPECT_EQ(join.JoinSegment, c.joinSegment);
        for (int k : c.hidden) {
            EXPECT_EQ(plan->Segments[0][k].Type, kSegStraight);
            EXPECT_EQ(plan->Spans[0][k].SegType, kSegStraight);
        }
        EXPECT_EQ(plan->Panel.RepaintRequests, c.message || c.joinStreet != kNoPoint ? 1 : 0);
    }
    // A street that passes by the picks with a live slanted segment does not decide.
    test::ScriptedMessages messages;
    auto plan = StreetPlan({{0, 0}, {5, 2}, {10, 0}}, {{0, 1, 2}});
    plan->Segments[0][0].Type = kSegHidden;
    plan->PickFirst = 0;
    plan->PickSecond = 2;
    FszLineJoin join;
    EXPECT_TRUE(CheckNewLine(*plan, join));
    EXPECT_EQ(join.JoinStreet, kNoPoint);
    EXPECT_EQ(plan->Segments[0][0].Type, kSegHidden);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(FszChecksTest, RunsEndNextToDeletedSpans) {
    struct Case {
        const char* what;
        bool wall;
        bool arc;
    };
    const Case cases[] = {{"beam", false, false}, {"wall", true, false}, {"arc beam", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A run 0..2 over points 0 1 2 3, and a run of its own on span 3.
        auto plan = StreetPlan({{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}}, {{0, 1, 2, 3, 4}});
        auto& row = plan->Spans[0];
        for (int k = 0; k < 4; ++k) {
            if (c.arc) row[k].SegType = kSegArc;
            int32_t& start = c.wall ? row[k].WallStart : row[k].BeamStart;
            int32_t& end = c.wall ? row[k].WallEnd : row[k].BeamEnd;
            int32_t& arcStart = c.wall ? row[k].WallArcStart : row[k].BeamArcStart;
            int32_t& arcEnd = c.wall ? row[k].WallArcEnd : row[k].BeamArcEnd;
            start = arcStart = k == 0 || k == 3 ? k : k - kRunContinues;
            end = arcEnd = k >= 2 ? k + 1 : k + 1 - kRunContinues;
        }
        row[1].SegType = kSegHidden;
        CloseSpanEndsAtDeleted(*plan);
        const int32_t expected[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(c.wall ? row[k].WallStart : row[k].BeamStart, expected[k][0]);
            EXPECT_EQ(c.wall ? row[k].WallEnd : row[k].BeamEnd, expected[k][1]);
            EXPECT_EQ(c.wall ? row[k].WallArcStart : row[k].BeamArcStart, expected[k][0]);
            EXPECT_EQ(c.wall ? row[k].WallArcEnd : row[k].BeamArcEnd, expected[k][1]);
        }
    }
    // Without a deleted neighbour a run goes on.
    auto plan = StreetPlan({{0, 0}, {5, 0}, {10, 0}}, {{0, 1, 2}});
    plan->Spans[0][0].BeamEnd = 1 - kRunContinues;
    plan->Spans[0][1].BeamStart = 1 - kRunContinues;
    CloseSpanEndsAtDeleted(*plan);
    EXPECT_EQ(plan->Spans[0][0].BeamEnd, 1 - kRunContinues);
    EXPECT_EQ(plan->Spans[0][1].BeamStart, 1 - kRunContinues);
}

TEST(FszChecksTest, SelectPointsInRect) {
    struct Case {
        const char* what;
        FszKind kind;
        FszScreenRect rect;
        int previous;  // point marked before, -1 none
        std::vector<int> chosen;
        int32_t current;
        int32_t count;
    };
    // Screen positions: 0 (10,10), 1 (20,10), 2 (30,10), 3 (20,30) hidden, 4 (50,50).
    const Case cases[] = {
        {"two inside, nearest current", kFszWall, {15, 0, 35, 20}, -1, {1, 2}, 2, 2},
        {"corners in any order", kFszWall, {35, 20, 15, 0}, -1, {1, 2}, 2, 2},
        {"on the border is outside", kFszWall, {10, 10, 30, 20}, -1, {}, kNoPoint, 0},
        {"previous released", kFszWall, {15, 0, 35, 20}, 4, {1, 2}, 2, 2},
        {"previous inside stays", kFszWall, {15, 0, 60, 60}, 4, {1, 2, 4}, 2, 3},
        {"empty rectangle keeps the previous", kFszWall, {100, 100, 120, 120}, 4, {4}, 4, 1},
        {"other kinds keep earlier choices", kFszFootingColumn, {15, 0, 35, 20}, 4, {1, 2, 4}, 2, 2},
        {"hidden point not chosen", kFszWall, {15, 25, 25, 35}, -1, {}, kNoPoint, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{0, 0}, {1, 0}, {2, 0}, {1, 2}, {4, 4}}, {});
        const int xy[5][2] = {{10, 10}, {20, 10}, {30, 10}, {20, 30}, {50, 50}};
        for (int i = 0; i < 5; ++i) {
            plan->Points[i].ScreenX = xy[i][0] - 2;
            plan->Points[i].ScreenY = xy[i][1];
            plan->Points[i].ScreenOffsetX = 2;
        }
        plan->Points[3].NodeState = -1;
        plan->MemberKind = c.kind;
        if (c.previous >= 0) plan->Points[c.previous].State = kMarkMarked;
        const FszRectChoice r = SelectPointsInRect(*plan, c.rect, 31, 12);
        EXPECT_EQ(r.CurrentPoint, c.current);
        EXPECT_EQ(r.Count, c.count);
        std::vector<int> marked;
        for (int i = 0; i < 5; ++i)
            if (plan->Points[i].State == kMarkMarked) marked.push_back(i);
        EXPECT_EQ(marked, c.chosen);
    }
}

TEST(FszChecksTest, DiameterNames) {
    test::ListGlobals globals(3, 0);
    for (auto& n : Defaults().MxRangeData.DiaNames) n.clear();
    Defaults().MxRangeData.DiaNames[10] = "D10";
    Defaults().MxRangeData.DiaNames[13] = "D13";
    Defaults().MxRangeData.DiaNames[16] = "D16";
    Defaults().MxRangeData.DiaNames[20] = "S10";
    Defaults().MxRangeData.DiaNames[30] = "D13";  // a second D13: the exact name takes the last
    EXPECT_EQ(FszDiameterName(13), "D13");
    EXPECT_EQ(FszDiameterName(0), "");
    EXPECT_EQ(FszDiameterName(101), "");
    EXPECT_EQ(FszDiameterName(-1), "");
    struct Case {
        const char* text;
        const char* pair;
    };
    const Case cases[] = {
        {"D13", "30/0"},     {"D13.D10", "13/10"},  // split names take the first equal entry
        {"D16.10", "16/10"},                        // the tail .10 finds D10, same first letter as D16
        {"S10.10", "20/20"},                        // ... or S10 when the left name begins with S
        {"D16.99", "16/0"},  {"X1.D10", "0/0"},    {"D99", "0/0"}, {"", "0/0"}, {"D16.", "16/0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDiameterPair(c.text), c.pair) << c.text;
}

}  // namespace
}  // namespace tesk
