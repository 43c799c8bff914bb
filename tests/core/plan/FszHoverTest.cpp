#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/plan/FszHover.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"

namespace tesk {
namespace {

using test::kFixtureStreetX1;
using test::kFixtureStreetY1;

// The fixture at 10 pixels a metre, (0, 0) at pixel (100, 300): point (X, Y) lies at
// (100 + 10 X, 300 - 10 Y).
class FszHoverTest : public ::testing::Test {
  protected:
    FszHoverTest() : plan(test::FixturePlan()) {
        plan->ScreenScale = 0.01f;
        plan->OriginX = 100;
        plan->OriginY = 300;
        for (int i = 0; i < plan->PointCount; ++i) {
            FszPointRecord& p = plan->Points[i];
            p.ScreenX = 100 + static_cast<int32_t>(std::lround(p.X * 10));
            p.ScreenY = 300 - static_cast<int32_t>(std::lround(p.Y * 10));
        }
        AppState().CurrentFloor = 2;
        Building().ProjectHeader.FloorHeights[2] = 3.5f;
    }

    std::unique_ptr<FszPlan> plan;
    FszHoverState hover;
    FszHoverOut out;
};

TEST_F(FszHoverTest, PointHoverMovesTheHighlight) {
    plan->MemberKind = kFszFootingColumn;
    plan->FuncNo = 1;
    struct Step {
        int32_t x, y;
        int32_t cursor;
        std::string caption;
        std::string name;  // cbxFCName
        int32_t state4, state5;
        bool panel;
    } steps[] = {
        {164, 246, 4, "[X2:Y2]#4 *=3.500", "C1", kMarkMarked, 0, true},   // (6, 5) within 4 pixels
        {400, 100, 4, "[X2:Y2]#4 *=3.500", "C1", kMarkMarked, 0, false},  // empty space keeps it
        {165, 250, 4, "[X2:Y2]#4 *=3.500", "C1", kMarkMarked, 0, false},  // 5 pixels off: no hit
        {230, 250, 5, "[X3:Y2]#5 *=3.500", "C1", 0, kMarkMarked, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.x);
        out = {};
        ShowPointHover(*plan, hover, s.x, s.y, out);
        EXPECT_EQ(plan->CursorPoint, s.cursor);
        EXPECT_EQ(plan->Panel.InfoCaption, s.caption);
        EXPECT_EQ(plan->Panel.cbxFCName, s.name);
        EXPECT_EQ(plan->Points[4].State, s.state4);
        EXPECT_EQ(plan->Points[5].State, s.state5);
        EXPECT_EQ(out.ShowPanel, s.panel);
    }
    EXPECT_EQ(out.PanelX, 230);
    EXPECT_EQ(out.PanelY, 250);
    EXPECT_EQ(out.Points, (std::vector<int32_t>{4, 5}));  // the old one and the new one redrawn

    // Two points within 5 pixels of each other: the lower number is found.
    plan->Points[3].ScreenX = plan->Points[2].ScreenX + 2;
    plan->Points[3].ScreenY = plan->Points[2].ScreenY;
    EXPECT_EQ(PointAt(*plan, plan->Points[2].ScreenX + 1, plan->Points[2].ScreenY), 2);
    plan->Points[2].NodeState = -1;  // a hidden intersection is passed over
    EXPECT_EQ(PointAt(*plan, plan->Points[2].ScreenX + 1, plan->Points[2].ScreenY), 3);
}

TEST_F(FszHoverTest, DeletePointsKeepsTheMark) {
    plan->MemberKind = kFszPointsLines;
    plan->FuncNo = 5;
    plan->Points[0].State = kMarkHover;
    ShowPointHover(*plan, hover, 100, 300, out);
    EXPECT_EQ(plan->Points[0].State, kMarkHover);
    ShowPointHover(*plan, hover, 160, 300, out);
    EXPECT_EQ(plan->Points[0].State, kMarkHover);
    EXPECT_EQ(plan->Points[1].State, kMarkMarked);
}

TEST_F(FszHoverTest, SegmentHoverFindsTheRun) {
    struct Case {
        FszKind kind;
        int32_t x, y;
        std::string caption;
        int32_t first, last;
    } cases[] = {
        // Beams: each span of Y1 is a run; the other streets are those through its ends.
        {kFszBeam, 130, 301, "(Y1:X1-X2)*6.000m", 0, 0},
        {kFszBeam, 195, 300, "(Y1:X2-X3)*7.000m", 1, 1},
        // The wall of Y1 is one run over both spans.
        {kFszWall, 130, 300, "(Y1:X1-X3)*13.000m", 0, 1},
        // Slab outline lines are single segments.
        {kFszSlab, 100, 280, "(X1:Y1-Y2)*5.000m", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        plan->MemberKind = c.kind;
        plan->FuncNo = 1;
        hover = {};
        out = {};
        ShowSegmentHover(*plan, hover, c.x, c.y, out);
        EXPECT_EQ(plan->Panel.InfoCaption, c.caption);
        EXPECT_EQ(hover.HoverRunFirst, c.first);
        EXPECT_EQ(hover.HoverRunLast, c.last);
        EXPECT_TRUE(out.ShowPanel);
        EXPECT_EQ(out.PanelX, c.x);
        // Reset the marks for the next case.
        for (int s = 0; s < plan->SpanLineCount; ++s)
            for (int k = 0; k < plan->SpanCounts[s]; ++k)
                plan->Spans[s][k].BeamState = plan->Spans[s][k].WallState = 0;
        plan->HoverStreet = plan->HoverSegment = kNoPoint;
    }
}

TEST_F(FszHoverTest, SegmentHoverClearsThePreviousRun) {
    plan->MemberKind = kFszBeam;
    plan->FuncNo = 3;  // marks the end points too
    ShowSegmentHover(*plan, hover, 130, 300, out);
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].BeamState, kMarkHover);
    EXPECT_EQ(plan->Points[0].State, -100);
    EXPECT_EQ(plan->Points[1].State, -101);
    EXPECT_EQ(plan->Panel.cbxSLSt, "-0.050");
    ShowSegmentHover(*plan, hover, 100, 280, out);  // onto X1
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].BeamState, 0);
    EXPECT_EQ(plan->Spans[kFixtureStreetX1][0].BeamState, kMarkHover);
    EXPECT_EQ(plan->Points[1].State, 0);
    EXPECT_EQ(plan->Points[0].State, -100);  // X1 starts at point 0 too
    EXPECT_EQ(plan->Points[3].State, -101);
    EXPECT_EQ(plan->HoverStreet, kFixtureStreetX1);

    // A marked line passed over stays marked.
    plan->MemberKind = kFszPointsLines;
    plan->FuncNo = 7;
    plan->Spans[kFixtureStreetY1][1].BeamState = kMarkOutline;
    hover = {};
    ShowSegmentHover(*plan, hover, 195, 300, out);
    ShowSegmentHover(*plan, hover, 130, 300, out);
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].BeamState, kMarkOutline);
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].BeamState, kMarkHover);
}

TEST_F(FszHoverTest, SlabHoverByLabel) {
    plan->MemberKind = kFszSlab;
    plan->FuncNo = 2;
    plan->Slabs[1].LabelX = 9.5f;
    plan->Slabs[1].LabelY = 2.5f;
    ShowSlabHover(*plan, hover, 131, 276, out);  // S1's label at (130, 275)
    EXPECT_EQ(plan->Panel.InfoCaption, "スラブ : #1");
    EXPECT_EQ(plan->Panel.cbxSLevel, "-0.050");
    EXPECT_EQ(plan->Slabs[0].State, kMarkMarked);
    EXPECT_EQ(plan->Spans[kFixtureStreetX1][0].BeamState, -1);
    EXPECT_EQ(out.PanelX, 130);

    out = {};
    ShowSlabHover(*plan, hover, 195, 275, out);
    EXPECT_EQ(plan->Panel.InfoCaption, "スラブ : #2");
    EXPECT_EQ(plan->Panel.cbxSLevel, "*");
    EXPECT_EQ(plan->Slabs[0].State, 0);
    EXPECT_EQ(plan->Slabs[1].State, kMarkMarked);
    EXPECT_EQ(plan->Spans[kFixtureStreetX1][0].BeamState, 0);  // S1's outline goes back
    EXPECT_EQ(hover.HoverSlab, 1);
    EXPECT_EQ(SlabCaption(kFszRPlate, 0), "耐圧版 : #1");
}

TEST_F(FszHoverTest, SplitPointsOfTheHoveredStreet) {
    plan->MemberKind = kFszBeam;
    plan->FuncNo = 26;
    plan->HoverStreet = kFixtureStreetY1;
    ShowSplitPointHover(*plan, hover, 100, 250, out);  // point 3 is not on Y1
    EXPECT_EQ(plan->CursorPoint, kNoPoint);
    ShowSplitPointHover(*plan, hover, 160, 300, out);
    EXPECT_EQ(plan->CursorPoint, 1);
    EXPECT_EQ(plan->Panel.InfoCaption, "[X2:Y1]");
    EXPECT_EQ(plan->Panel.pnInfoMsg1, "交点変更 [左ﾏｳｽ]");
    EXPECT_TRUE(out.ShowPanel);
    out = {};
    ShowSplitPointHover(*plan, hover, 161, 300, out);  // already under the cursor: no new panel
    EXPECT_FALSE(out.ShowPanel);
    EXPECT_EQ(StreetCaption(*plan, kFixtureStreetY1, 1), "(Y1)  [#1,2]");
}

TEST_F(FszHoverTest, StreetHoverMovesFromStreetToStreet) {
    plan->MemberKind = kFszPointsLines;
    plan->FuncNo = 11;
    plan->Spans[kFixtureStreetY1][1].BeamState = kMarkOutline;
    ShowStreetHover(*plan, hover, 130, 300, out);
    EXPECT_EQ(plan->Panel.InfoCaption, "(Y1)  [#1,1]");
    EXPECT_EQ(plan->Panel.pnInfoMsg1, "統 合  ［左ﾏｳｽ］");
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].BeamState, kMarkHover);
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].BeamState, kMarkOutline);
    EXPECT_TRUE(out.ShowPanel);

    out = {};
    ShowStreetHover(*plan, hover, 195, 300, out);  // the same street: no new caption
    EXPECT_FALSE(out.ShowPanel);

    ShowStreetHover(*plan, hover, 100, 280, out);
    EXPECT_EQ(plan->Panel.InfoCaption, "(X1)  [#3,1]");
    EXPECT_EQ(plan->HoverStreet, kFixtureStreetX1);
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].BeamState, 0);
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].BeamState, kMarkOutline);
    EXPECT_EQ(plan->Spans[kFixtureStreetX1][0].BeamState, kMarkHover);
}

TEST_F(FszHoverTest, SlopePointsAreTheMarkedCrossings) {
    plan->MemberKind = kFszPointsLines;
    plan->FuncNo = 22;
    for (int i = 0; i < plan->PointCount; ++i) plan->Points[i].State = 10000;
    plan->Points[4].State = 10003;
    ShowSlopePointHover(*plan, hover, 100, 250, out);  // point 3 is no candidate
    EXPECT_EQ(plan->CursorPoint, kNoPoint);
    ShowSlopePointHover(*plan, hover, 161, 251, out);
    EXPECT_EQ(plan->CursorPoint, 4);
    EXPECT_EQ(plan->Panel.InfoCaption, "(X2:Y2) *=3.500");
    EXPECT_EQ(plan->Panel.cbxSlantHigh, "3.000");
    EXPECT_EQ(out.Candidate, 4);
    EXPECT_EQ(plan->Points[4].State, 10003);  // drawn negated, kept
    out = {};
    ShowSlopePointHover(*plan, hover, 160, 250, out);
    EXPECT_FALSE(out.ShowPanel);
}

TEST(FszHoverCaption, EachEndNamesTheStreetThroughIt) {
    // S0 runs from point 0 to point 1; S1 ends at point 1 and S2 at point 0, so the start is
    // named after S2 though S1 comes first in street order.
    auto plan = test::StreetPlan({{0, 0}, {4, 0}, {0, 3}, {4, 3}}, {{0, 1}, {1, 3}, {0, 2}});
    for (FszKind kind : {kFszBeam, kFszWall}) {
        plan->MemberKind = kind;
        EXPECT_EQ(RunCaption(*plan, 0, 0, 1, 4.0f), "(S0:S2-S1)*4.000m") << kind;
        EXPECT_EQ(RunCaption(*plan, 1, 1, 3, 3.0f), "(S1:S0- )*3.000m") << kind;  // nothing at point 3
    }
}

}  // namespace
}  // namespace tesk
