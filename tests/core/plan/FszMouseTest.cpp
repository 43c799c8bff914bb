#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/plan/FszApply.h"
#include "core/plan/FszApplyLine.h"
#include "core/plan/FszFaces.h"
#include "core/plan/FszHover.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszMouse.h"
#include "core/plan/FszOutline.h"
#include "core/plan/FzCtoV.h"
#include "core/plan/FzDraw.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::kFixtureStreetX1;
using test::kFixtureStreetX2;
using test::kFixtureStreetY1;
using test::kFixtureStreetY2;
using test::ScriptedMessages;

// The host that records what the mouse asked of the panels.
struct RecordingHost final : FszMouseHost {
    void FillInfoPanel() override { ++fills; }
    void ShowInfoPanelAt(int32_t x, int32_t y, const std::string& caption) override {
        shownAt = {x, y};
        captions.push_back(caption);
    }
    void InputReset() override { ++resets; }
    void MarkSameMembers() override { ++sameMarks; }
    void ShowSection(int32_t street) override { section = street; }
    int fills = 0, resets = 0, sameMarks = 0;
    int32_t section = -1;
    std::pair<int32_t, int32_t> shownAt{};
    std::vector<std::string> captions;
};

// The fixture plan at 10 pixels a metre, (0, 0) at pixel (50, 150): the points of Y1 lie at
// x = 50, 110, 180 on y = 150, those of Y2 at y = 100.
struct MouseRig {
    MouseRig(FszKind kind, FszFunc func, const std::filesystem::path& dir = {})
        : plan(test::FixturePlan()), mouse(*plan, functions, host, dir) {
        FszPlan& p = *plan;
        p.ScreenScale = 0.01f;
        p.OriginX = 50;
        p.OriginY = 150;
        for (int i = 0; i < p.PointCount; ++i) {
            p.Points[i].ScreenX = 50 + static_cast<int32_t>(p.Points[i].X * 10);
            p.Points[i].ScreenY = 150 - static_cast<int32_t>(p.Points[i].Y * 10);
        }
        p.MemberKind = kind;
        p.FuncNo = func;
        mouse.s.DragRectEnabled = 1;
    }
    void Click(bool right, int32_t x, int32_t y) {
        mouse.PlanMouseMove(x, y);
        mouse.PlanMouseDown(right, x, y);
        mouse.PlanMouseUp(x, y);
    }
    void Drag(bool right, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        mouse.PlanMouseDown(right, x0, y0);
        mouse.PlanMouseMove(x1, y1);
        mouse.PlanMouseUp(x1, y1);
    }
    int32_t PointState(int i) const { return plan->Points[i].State; }
    int32_t Beam(int s, int k) const { return plan->Spans[s][k].BeamState; }
    int32_t Wall(int s, int k) const { return plan->Spans[s][k].WallState; }

    RecordingHost host;
    FszFunctionState functions;
    std::unique_ptr<FszPlan> plan;
    FszMouse mouse;
};

TEST(FszMouseTest, HoverTableByKindAndFunction) {
    struct Case {
        FszKind kind;
        FszFunc func;
        int32_t page;
        FszHover hover;
    };
    const Case cases[] = {
        {kFszFootingColumn, 1, 0, FszHover::Point},
        {kFszFootingColumn, 9, 0, FszHover::Point},
        {kFszFootingColumn, 10, 0, FszHover::None},
        {kFszFootingColumn, 11, 0, FszHover::Point},
        {kFszBeam, 4, 0, FszHover::Segment},
        {kFszBeam, 6, 0, FszHover::Street},
        {kFszBeam, 26, 0, FszHover::SplitPoint},
        {kFszBeam, 5, 0, FszHover::None},
        {kFszRPlate, 6, 0, FszHover::Segment},
        {kFszSlab, 11, 0, FszHover::Segment},
        {kFszRPlate, 1, 0, FszHover::RPlate},
        {kFszSlab, 3, 0, FszHover::Slab},
        {kFszWall, 6, 0, FszHover::Street},
        {kFszWall, 26, 0, FszHover::SplitPoint},
        {kFszWall, 11, 0, FszHover::Point},
        {kFszWall, 4, 0, FszHover::Segment},
        {kFszWall, 1, kFszExtraPage, FszHover::Point},
        {kFszPointsLines, 1, 0, FszHover::Segment},
        {kFszPointsLines, 7, 0, FszHover::Segment},
        {kFszPointsLines, 100, 0, FszHover::Segment},
        {kFszPointsLines, 2, 0, FszHover::Point},
        {kFszPointsLines, 6, 0, FszHover::Point},
        {kFszPointsLines, 13, 0, FszHover::Street},
        {kFszPointsLines, 22, 0, FszHover::SlopePoint},
        {kFszPointsLines, 9, 0, FszHover::None},
        {kFszPointsLines, 21, 0, FszHover::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoverOf(c.kind, c.func, c.page), c.hover) << c.kind << "/" << c.func << "/" << c.page;
}

TEST(FszMouseTest, PressByKindAndFunction) {
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        bool right;
        int32_t pickFirst;  // after the press, with point 1 under the cursor
        uint8_t rubberOn, panelOpen;
        const char* focus;
    };
    const Case cases[] = {
        {"footing: the rubber from the point", kFszFootingColumn, kFszFuncName, false, 1, 1, 0, ""},
        {"beam: nothing but the drag", kFszBeam, kFszFuncName, false, kNoPoint, 0, 0, ""},
        {"straight line: first pick", kFszPointsLines, kFszFuncStraightLine, true, 1, 1, 0, ""},
        {"arc: first pick", kFszPointsLines, kFszFuncArc, false, 1, 1, 0, ""},
        {"on-line point: the distance box", kFszPointsLines, kFszFuncPointOnLine, false, kNoPoint, 0, 1,
         "cbxXingAddOnLine"},
        {"angle point: the length box", kFszPointsLines, kFszFuncAnglePoint, false, kNoPoint, 0, 1,
         "cbxAngleLen"},
        {"delete points: nothing on the press", kFszPointsLines, kFszFuncDeletePoints, false, kNoPoint, 0, 0,
         ""},
    };
    for (const Case& c : cases) {
        MouseRig r(c.kind, c.func);
        r.plan->CursorPoint = 1;
        r.plan->PickFirst = kNoPoint;
        r.mouse.PlanMouseDown(c.right, 60, 70);
        EXPECT_EQ(r.mouse.s.RightButton, c.right ? 1 : 0) << c.what;
        EXPECT_EQ(r.mouse.s.ClickX, 60) << c.what;
        EXPECT_EQ(r.plan->PickFirst, c.pickFirst) << c.what;
        EXPECT_EQ(r.mouse.s.RubberOn, c.rubberOn) << c.what;
        EXPECT_EQ(r.mouse.s.PanelOpen, c.panelOpen) << c.what;
        EXPECT_EQ(r.plan->Panel.FocusedControl, c.focus) << c.what;
        if (c.rubberOn) {
            EXPECT_EQ(r.mouse.s.RubberStartX, 110) << c.what;
            EXPECT_EQ(r.mouse.s.RubberStartY, 150) << c.what;
            EXPECT_EQ(r.mouse.s.RubberLabel, "→") << c.what;
        }
    }
}

TEST(FszMouseTest, BeamLevelHoverMarksTheRunEnds) {
    MouseRig r(kFszBeam, kFszFuncLineLevels);
    r.mouse.PlanMouseMove(80, 150);  // Y1's first beam, 0..1
    EXPECT_EQ(r.PointState(0), kMarkOutline);
    EXPECT_EQ(r.PointState(1), kFzMarkFirstEnd);
    r.mouse.PlanMouseMove(145, 150);  // the second, 1..2: the first's ends go back
    EXPECT_EQ(r.PointState(0), 0);
    EXPECT_EQ(r.PointState(1), kMarkOutline);
    EXPECT_EQ(r.PointState(2), kFzMarkFirstEnd);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), 0);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 1), kMarkHover);
    EXPECT_EQ(r.host.captions.back(), "(Y1:X2-X3)*7.000m");
}

TEST(FszMouseTest, PressMoveReleaseKeepTheDragAndItsEnd) {
    MouseRig r(kFszPointsLines, kFszFuncZoom);
    FszMouse& m = r.mouse;
    m.PlanMouseDown(true, 30, 40);
    EXPECT_EQ(m.s.RightButton, 1);
    EXPECT_TRUE(m.TimerRunning());
    EXPECT_EQ(m.s.DragRect, (std::array<int32_t, 4>{30, 40, 30, 40}));
    EXPECT_EQ(m.s.ClickX, 30);
    m.PlanMouseMove(70, 20);
    EXPECT_EQ(m.s.DragRect, (std::array<int32_t, 4>{30, 40, 70, 20}));
    EXPECT_EQ(r.plan->MouseX, 70);
    EXPECT_TRUE(m.DragFrameShown());
    m.Viewport = {0, 0, 300, 300, 300, 300};
    m.PlanMouseUp(70, 20);
    EXPECT_FALSE(m.TimerRunning());
    EXPECT_EQ(m.s.ClickX, 70);
    EXPECT_EQ(m.s.ClickY, 20);
    EXPECT_EQ(m.s.RightButton, 1);  // kept until the next press
    EXPECT_FALSE(m.DragFrameShown());
    // A release after a press that ended the input ends where it is.
    m.PlanMouseUp(90, 95);
    EXPECT_EQ(m.s.ClickX, 90);
    EXPECT_EQ(r.plan->MouseY, 95);
}

TEST(FszMouseTest, NoDragFrameWhileALineIsAdded) {
    for (FszFunc f : {kFszFuncStraightLine, kFszFuncArc}) {
        MouseRig r(kFszPointsLines, f);
        r.mouse.PlanMouseDown(false, 10, 10);
        r.mouse.PlanMouseMove(40, 40);
        EXPECT_FALSE(r.mouse.DragFrameShown()) << f;
    }
    MouseRig r(kFszFootingColumn, kFszFuncName);
    r.mouse.s.DragRectEnabled = 0;
    r.mouse.PlanMouseDown(false, 10, 10);
    EXPECT_FALSE(r.mouse.DragFrameShown());
}

TEST(FszMouseTest, TimerScrollsTowardsTheCursorWhileADragRuns) {
    struct Case {
        int32_t cx, cy;
        ScrollStep step;
    };
    // The scroll box's client area is 200 x 100.
    const Case cases[] = {
        {50, 50, {0, 0}},   {0, 0, {0, 0}},       {200, 100, {0, 0}},  // inside, edges included
        {-5, 50, {-20, 0}}, {250, 120, {20, 20}}, {100, -1, {0, -20}}, {-1, 101, {-20, 20}},
    };
    for (const Case& c : cases) {
        MouseRig r(kFszFootingColumn, kFszFuncName);
        r.mouse.Viewport = {-40, -30, 600, 400, 200, 100};
        EXPECT_EQ(r.mouse.TimerStep(c.cx, c.cy).dx, 0);  // no press, no timer
        r.mouse.PlanMouseDown(false, 60, 60);
        const ScrollStep step = r.mouse.TimerStep(c.cx, c.cy);
        EXPECT_EQ(step.dx, c.step.dx) << c.cx << "," << c.cy;
        EXPECT_EQ(step.dy, c.step.dy) << c.cx << "," << c.cy;
    }
    // After the scroll the drag's end is the cursor; without a drag nothing moves.
    MouseRig r(kFszFootingColumn, kFszFuncName);
    r.mouse.AfterAutoScroll(5, 5);
    EXPECT_EQ(r.mouse.s.DragRect, (std::array<int32_t, 4>{}));
    r.mouse.PlanMouseDown(false, 60, 60);
    r.mouse.AfterAutoScroll(15, 80);
    EXPECT_EQ(r.mouse.s.DragRect, (std::array<int32_t, 4>{60, 60, 15, 80}));
}

TEST(FszMouseTest, PointHoverMovesTheHighlightAndKeepsItOverEmptySpace) {
    Building().ProjectHeader.FloorHeights[1] = 3.5f;
    AppState().CurrentFloor = 1;
    MouseRig r(kFszFootingColumn, kFszFuncName);
    FszMouse& m = r.mouse;
    m.PlanMouseMove(113, 147);  // within 5 pixels of point 1
    EXPECT_EQ(r.plan->CursorPoint, 1);
    EXPECT_EQ(r.PointState(1), kMarkMarked);
    // Y1 is found first and X2 second through point 1: the second comes first.
    ASSERT_FALSE(r.host.captions.empty());
    EXPECT_EQ(r.host.captions.back(), "[X2:Y1]#1 *=3.500");
    EXPECT_EQ(r.host.shownAt, (std::pair<int32_t, int32_t>{110, 150}));
    m.Ops.clear();
    m.PlanMouseMove(115, 150);  // 5 pixels off: no hit, nothing changes
    EXPECT_EQ(r.plan->CursorPoint, 1);
    EXPECT_EQ(r.PointState(1), kMarkMarked);
    EXPECT_TRUE(m.Ops.empty());
    m.PlanMouseMove(180, 100);
    EXPECT_EQ(r.plan->CursorPoint, 5);
    EXPECT_EQ(r.PointState(1), 0);
    EXPECT_EQ(r.PointState(5), kMarkMarked);
    const std::vector<FszDrawOp> expected = {
        {FszDrawOp::Kind::Point, 1, 0, 0, 0},
        {FszDrawOp::Kind::FCPoint, 1, 0, 0, 0},
        {FszDrawOp::Kind::Point, 5, 0, 0, kMarkMarked},
        {FszDrawOp::Kind::FCPoint, 5, 0, 0, kMarkMarked},
    };
    EXPECT_EQ(m.Ops, expected);
}

TEST(FszMouseTest, TheHoverFollowsTheWindowsMemberPage) {
    // Walls: the extra page's functions work on points, the main page's on the wall runs.
    struct Case {
        int32_t page;
        int32_t point1, wallY1;
    } cases[] = {
        {kFszMainPage, 0, kMarkHover},
        {kFszExtraPage, kMarkMarked, 0},
    };
    for (const Case& c : cases) {
        MouseRig r(kFszWall, kFszFuncName);
        r.functions.MemberPage = c.page;
        r.mouse.PlanMouseMove(80, 150);  // on the wall of Y1
        EXPECT_EQ(r.Wall(kFixtureStreetY1, 0), c.wallY1) << c.page;
        r.mouse.PlanMouseMove(110, 150);  // point 1
        EXPECT_EQ(r.PointState(1), c.point1) << c.page;
    }
}

TEST(FszMouseTest, SameMembersFollowTheHover) {
    // Points 0 to 2 are F1, 3 to 5 C1. With 同 ticked the others of the name under the cursor
    // are marked (7); moving on takes the old ones off and redraws the plan.
    MouseRig r(kFszFootingColumn, kFszFuncName);
    r.plan->Panel.cbComrade = true;
    r.mouse.PlanMouseMove(110, 150);  // point 1
    EXPECT_EQ(r.PointState(0), 7);
    EXPECT_EQ(r.PointState(2), 7);
    EXPECT_EQ(r.host.captions.back(), "同　* 3");
    EXPECT_EQ(r.host.sameMarks, 0);
    r.mouse.Ops.clear();
    r.mouse.PlanMouseMove(180, 100);  // point 5
    const int32_t states[] = {0, 0, 0, 7, 7, kMarkMarked};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.PointState(i), states[i]) << i;
    EXPECT_EQ(r.host.sameMarks, 1);
    EXPECT_EQ(r.host.captions.back(), "同　* 3");
    EXPECT_TRUE(std::count(r.mouse.Ops.begin(), r.mouse.Ops.end(), FszDrawOp{}) > 0);
}

TEST(FszMouseTest, OpenPanelFreezesTheHover) {
    MouseRig r(kFszFootingColumn, kFszFuncName);
    r.Click(false, 110, 150);
    ASSERT_EQ(r.mouse.s.PanelOpen, 1);
    r.mouse.PlanMouseMove(180, 100);
    EXPECT_EQ(r.plan->CursorPoint, 1);
    EXPECT_EQ(r.PointState(5), 0);
}

TEST(FszMouseTest, PointSelectionOfARelease) {
    struct Case {
        const char* what;
        int32_t hover;  // point under the cursor before the drag, -1 none
        std::array<int32_t, 4> drag;
        std::vector<int32_t> chosen;
        int32_t ref;
        int32_t count;
    };
    const Case cases[] = {
        {"click on the hovered point", 1, {110, 150, 110, 150}, {1}, 1, 1},
        {"drag over 0 and 1, hovered 2 let go", 2, {40, 140, 120, 160}, {0, 1}, 1, 2},
        {"the mirrored drag, reference nearest its end", -1, {120, 160, 40, 140}, {0, 1}, 0, 2},
        {"a point on the border is outside", -1, {50, 140, 120, 160}, {1}, 1, 1},
        {"click into empty space", -1, {80, 120, 80, 120}, {}, kNoPoint, 0},
    };
    for (const Case& c : cases) {
        MouseRig r(kFszFootingColumn, kFszFuncFCHeight);
        if (c.hover >= 0)
            r.mouse.PlanMouseMove(r.plan->Points[c.hover].ScreenX, r.plan->Points[c.hover].ScreenY);
        r.mouse.PlanMouseDown(false, c.drag[0], c.drag[1]);
        r.mouse.PlanMouseMove(c.drag[2], c.drag[3]);
        r.mouse.PlanMouseUp(c.drag[2], c.drag[3]);
        std::vector<int32_t> chosen;
        for (int i = 0; i < r.plan->PointCount; ++i)
            if (r.PointState(i) == kMarkMarked) chosen.push_back(i);
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_EQ(r.mouse.s.RefPoint, c.ref) << c.what;
        EXPECT_EQ(r.mouse.s.SelectedCount, c.count) << c.what;
        EXPECT_EQ(r.mouse.s.PanelOpen, c.count > 0 ? 1 : 0) << c.what;
    }
}

TEST(FszMouseTest, FootingFunctionsOfTheLeftClick) {
    struct Case {
        const char* what;
        int32_t floor;
        FszFunc func;
        std::array<int32_t, 4> drag;
        const char* message;  // nullptr: the panel opens
        const char* focus;
        std::string name;  // cbxFCName afterwards
    };
    const Case cases[] = {
        {"name on floor 1", 1, kFszFuncName, {100, 140, 120, 160}, nullptr, "cbxFCName", "F"},
        {"name on floor 2", 2, kFszFuncName, {100, 140, 120, 160}, nullptr, "cbxFCName", "C"},
        {"level of F1 and C1", 1, kFszFuncFCHeight, {40, 90, 60, 160}, kMixedLevelMessage, "edDumyDel", ""},
        {"level of two footings", 1, kFszFuncFCHeight, {40, 140, 120, 160}, nullptr, "cbxFCHeight", ""},
        {"ground level with a column",
         1,
         kFszFuncFCGroundLevel,
         {40, 90, 60, 110},
         kColumnGroundMessage,
         "edDumyDel",
         ""},
        {"rubble with a column",
         1,
         kFszFuncFCRubble,
         {40, 90, 60, 160},
         kColumnGroundMessage,
         "edDumyDel",
         ""},
        {"ground level of a footing", 1, kFszFuncFCGroundLevel, {40, 140, 60, 160}, nullptr, "cbxGL", ""},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        AppState().CurrentFloor = c.floor;
        MouseRig r(kFszFootingColumn, c.func);
        r.Drag(false, c.drag[0], c.drag[1], c.drag[2], c.drag[3]);
        if (c.message) {
            EXPECT_EQ(msgs.Texts(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(r.mouse.s.PanelOpen, 0) << c.what;
            for (int i = 0; i < r.plan->PointCount; ++i) EXPECT_EQ(r.PointState(i), 0) << c.what;
        } else {
            EXPECT_TRUE(msgs.shown.empty()) << c.what;
            EXPECT_EQ(r.mouse.s.PanelOpen, 1) << c.what;
        }
        EXPECT_EQ(r.plan->Panel.FocusedControl, c.focus) << c.what;
        EXPECT_EQ(r.plan->Panel.cbxFCName, c.name) << c.what;
    }
}

// A release that lets the hovered member go shows the values of the member it chose (the one
// nearest the release); the eccentricities show the reference member even when the hovered
// one stays chosen.
TEST(FszMouseTest, PanelShowsTheChosenMemberNotTheHoveredOne) {
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        std::array<int32_t, 2> hover;
        std::array<int32_t, 4> drag;
        std::function<void(FszPlan&)> setup;
        std::function<std::string(const FszPlan&)> shown;
        std::string expected;
    };
    const auto fcName = [](const FszPlan& p) { return p.Panel.cbxFCName; };
    const Case cases[] = {
        {"footing name: hovered 2, chosen 0 and 1",
         kFszFootingColumn,
         kFszFuncName,
         {180, 150},
         {40, 140, 120, 160},
         [](FszPlan& p) {
             p.Points[1].Name.Set("F7");
             p.Points[2].Name.Set("F2");
         },
         fcName,
         "F7"},
        {"footing name: the hovered 0 chosen with 1 keeps its own",
         kFszFootingColumn,
         kFszFuncName,
         {50, 150},
         {40, 140, 120, 160},
         [](FszPlan& p) {
             p.Points[0].Name.Set("F4");
             p.Points[1].Name.Set("F7");
         },
         fcName,
         "F4"},
        {"column level: hovered 5, chosen 4",
         kFszFootingColumn,
         kFszFuncFCHeight,
         {180, 100},
         {100, 90, 120, 110},
         [](FszPlan& p) { p.Points[4].Level = 2.5f; },
         [](const FszPlan& p) { return p.Panel.cbxFCHeight + p.Panel.lbFCHeight; },
         "2.500SL+柱高"},
        {"reference face: hovered 3 chosen too, reference 4",
         kFszFootingColumn,
         kFszFuncFCEccentricity,
         {50, 100},
         {40, 90, 120, 110},
         [](FszPlan& p) { p.Points[3].EccX = 0.2f; },
         [](const FszPlan& p) { return p.Panel.cbxFCRefFace1; },
         "0.100"},
        {"beam name: hovered Y2, chosen Y1",
         kFszBeam,
         kFszFuncName,
         {80, 100},
         {40, 140, 120, 160},
         [](FszPlan& p) { p.Spans[kFixtureStreetY1][0].BeamName.Set("G5"); },
         [](const FszPlan& p) { return p.Panel.cbxGName; },
         "G5"},
        {"beam levels: hovered Y2, chosen Y1",
         kFszBeam,
         kFszFuncLineLevels,
         {80, 100},
         {40, 140, 120, 160},
         [](FszPlan& p) {
             p.Spans[kFixtureStreetY1][0].BeamLevelStart = 0.3f;
             p.Spans[kFixtureStreetY1][0].BeamLevelEnd = 0.4f;
         },
         [](const FszPlan& p) { return p.Panel.cbxSLSt + "|" + p.Panel.cbxSLEd; },
         "0.300|0.400"},
        {"beam reference face: hovered Y2, chosen Y1",
         kFszBeam,
         kFszFuncLineEccentricity,
         {80, 100},
         {40, 140, 120, 160},
         [](FszPlan& p) { p.Spans[kFixtureStreetY1][0].BeamEccValue = 0.15f; },
         [](const FszPlan& p) { return p.Panel.cbxGRefFace; },
         "0.150"},
        {"slab level: hovered 0, chosen 1",
         kFszSlab,
         kFszFuncSlabLevel,
         {82, 124},
         {140, 120, 150, 130},
         [](FszPlan& p) {
             p.Slabs[1].LabelX = 9.5f;
             p.Slabs[1].LabelY = 2.5f;
         },
         [](const FszPlan& p) { return p.Panel.cbxSLevel; },
         "*"},
    };
    for (const Case& c : cases) {
        AppState().CurrentFloor = 2;
        MouseRig r(c.kind, c.func);
        c.setup(*r.plan);
        r.mouse.PlanMouseMove(c.hover[0], c.hover[1]);
        r.Drag(false, c.drag[0], c.drag[1], c.drag[2], c.drag[3]);
        EXPECT_EQ(r.mouse.s.PanelOpen, 1) << c.what;
        EXPECT_EQ(c.shown(*r.plan), c.expected) << c.what;
    }
    // The caption names the chosen member too: beam Y1 from X1 to X2, slab 2, point 1.
    struct Caption {
        FszKind kind;
        FszFunc func;
        std::array<int32_t, 2> hover;
        std::array<int32_t, 4> drag;
        std::string caption;
    };
    const Caption captions[] = {
        {kFszBeam, kFszFuncName, {80, 100}, {40, 140, 120, 160}, "(Y1:X1-X2)*6.000m"},
        {kFszSlab, kFszFuncSlabLevel, {82, 124}, {140, 120, 150, 130}, "スラブ : #2"},
        {kFszFootingColumn, kFszFuncName, {180, 150}, {40, 140, 120, 160}, "[X2:Y1]#1 *=0.000"},
    };
    for (const Caption& c : captions) {
        MouseRig r(c.kind, c.func);
        r.plan->Slabs[1].LabelX = 9.5f;
        r.plan->Slabs[1].LabelY = 2.5f;
        r.mouse.PlanMouseMove(c.hover[0], c.hover[1]);
        const std::string hovered = r.host.captions.back();
        r.Drag(false, c.drag[0], c.drag[1], c.drag[2], c.drag[3]);
        EXPECT_EQ(r.host.captions.back(), c.caption) << hovered;
        EXPECT_NE(r.host.captions.back(), hovered);
    }
    // The keys and the list of the panel work on the chosen member too.
    MouseRig r(kFszFootingColumn, kFszFuncName);
    r.mouse.PlanMouseMove(180, 150);
    r.Drag(false, 40, 140, 120, 160);
    EXPECT_EQ(r.mouse.InfoTarget().Point, 1);
    EXPECT_EQ(r.host.fills, 2);  // the hover's, then the chosen member's
    // Once the input ends the panel follows the hover again.
    r.mouse.ResetInput();
    r.mouse.PlanMouseMove(180, 150);
    EXPECT_EQ(r.mouse.InfoTarget().Point, 2);
}

TEST(FszMouseTest, SetbackShowsTheBeamsAtTheChosenPoint) {
    MouseRig r(kFszFootingColumn, kFszFuncFCSetback);
    r.Drag(false, 100, 140, 120, 160);  // point 1: Y1's two spans and X2 meet there
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), kMarkMarked);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 1), kMarkMarked);
    EXPECT_EQ(r.Beam(kFixtureStreetX2, 0), kMarkMarked);
    EXPECT_EQ(r.Beam(kFixtureStreetY2, 0), 0);
    EXPECT_EQ(r.Beam(kFixtureStreetX1, 0), 0);
    EXPECT_EQ(r.plan->Panel.FocusedControl, "cbxSetBackX");
}

TEST(FszMouseTest, RotationCandidatesOfOnePoint) {
    struct Case {
        int32_t point;
        std::vector<int32_t> candidates;
    };
    // Point 0: Y1's first span (horizontal) and X1's; point 1: Y1's two spans in one line and X2.
    const Case cases[] = {
        {0, {kAxisSingle + kFixtureStreetY1 * 1000, kAxisSingle + kFixtureStreetX1 * 1000}},
        {1, {kAxisPair + kFixtureStreetY1 * 1000, kAxisSingle + kFixtureStreetX2 * 1000}},
    };
    for (const Case& c : cases) {
        MouseRig r(kFszFootingColumn, kFszFuncRotation);
        const int32_t x = r.plan->Points[c.point].ScreenX, y = r.plan->Points[c.point].ScreenY;
        r.Drag(false, x - 3, y - 3, x + 3, y + 3);
        std::vector<int32_t> got(r.plan->AxisCandidates.begin(),
                                 r.plan->AxisCandidates.begin() + r.plan->AxisCandidateCount);
        EXPECT_EQ(got, c.candidates) << c.point;
        EXPECT_EQ(r.plan->AxisCandidateIndex, 0);
        EXPECT_EQ(r.mouse.s.AxisListReady, 1);
        EXPECT_EQ(r.mouse.s.PanelOpen, 1);
        for (int s = 0; s < r.plan->SpanLineCount; ++s)
            for (int k = 0; k < r.plan->SpanCounts[s]; ++k) EXPECT_EQ(r.Beam(s, k), 0) << s << "/" << k;
        // The panel's axis button steps through the list built here.
        NextRotationAxis(*r.plan, c.point);
        EXPECT_EQ(r.plan->AxisCandidateIndex, 1);
    }
}

TEST(FszMouseTest, RotationOfAPointOnObliqueLinesStartsWithTheXDirection) {
    auto plan = test::StreetPlan({{0, 0}, {3, 4}, {-4, 3}}, {{0, 1}, {0, 2}});
    RecordingHost host;
    FszFunctionState functions;
    FszMouse m(*plan, functions, host, {});
    plan->MemberKind = kFszFootingColumn;
    plan->FuncNo = kFszFuncRotation;
    plan->Points[0].ScreenX = 100;
    plan->Points[0].ScreenY = 100;
    plan->Points[1].ScreenX = plan->Points[2].ScreenX = 500;
    m.PlanMouseDown(false, 95, 95);
    m.PlanMouseMove(105, 105);
    m.PlanMouseUp(105, 105);
    ASSERT_EQ(plan->AxisCandidateCount, 3);
    EXPECT_EQ(plan->AxisCandidates[0], kHorizontalAxis);
    EXPECT_EQ(plan->AxisCandidates[1], kAxisSingle);
    EXPECT_EQ(plan->AxisCandidates[2], kAxisSingle + 1000);
    FszDrawOp line{FszDrawOp::Kind::AxisLine};
    line.x1 = -1;
    line.x2 = 1;
    EXPECT_EQ(m.Ops.back(), line);
}

TEST(FszMouseTest, RotationOfPointsOnOneStreetTakesItAsTheAxis) {
    MouseRig r(kFszFootingColumn, kFszFuncRotation);
    r.Drag(false, 40, 140, 190, 160);  // all of Y1
    EXPECT_EQ(r.plan->AxisCandidateIndex, kFixtureStreetY1);
    EXPECT_EQ(r.mouse.s.PanelOpen, 1);
    EXPECT_EQ(r.mouse.s.RefPoint, kNoPoint);
}

TEST(FszMouseTest, RotationOfPointsOnTwoStreetsIsRefused) {
    ScriptedMessages msgs;
    // Two parallel streets of three spans each; all eight points chosen.
    auto plan = test::StreetPlan({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}, {1, 2}, {2, 2}, {3, 2}},
                                 {{0, 1, 2, 3}, {4, 5, 6, 7}});
    RecordingHost host;
    FszFunctionState functions;
    FszMouse m(*plan, functions, host, {});
    plan->MemberKind = kFszFootingColumn;
    plan->FuncNo = kFszFuncRotation;
    for (int i = 0; i < plan->PointCount; ++i) {
        plan->Points[i].ScreenX = 100 + static_cast<int32_t>(plan->Points[i].X * 20);
        plan->Points[i].ScreenY = 200 - static_cast<int32_t>(plan->Points[i].Y * 20);
    }
    m.PlanMouseDown(false, 90, 210);
    m.PlanMouseMove(170, 150);
    m.PlanMouseUp(170, 150);
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{kBadRotationMessage});
    for (int i = 0; i < plan->PointCount; ++i) EXPECT_EQ(plan->Points[i].State, 0) << i;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(plan->Spans[1][k].BeamState, 0) << k;
    EXPECT_EQ(m.s.PanelOpen, 0);
    ASSERT_FALSE(m.Ops.empty());
    EXPECT_EQ(m.Ops.back().kind, FszDrawOp::Kind::Repaint);
}

TEST(FszMouseTest, SegmentSelectionOfARelease) {
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        std::array<int32_t, 4> drag;
        std::vector<std::pair<int, int>> chosen;  // street, segment of the kind's state -2
        std::vector<int32_t> ends;                // points marked -100 and -101
    };
    const Case cases[] = {
        {"both ends inside", kFszBeam, kFszFuncName, {40, 140, 120, 160}, {{kFixtureStreetY1, 0}}, {}},
        {"a beam running out is not chosen", kFszBeam, kFszFuncName, {100, 90, 120, 140}, {}, {}},
        {"crossing a beam", kFszBeam, kFszFuncName, {70, 140, 90, 160}, {{kFixtureStreetY1, 0}}, {}},
        // A wall runs on its own fields: the Y1 wall spans both segments as one run.
        {"crossing a wall",
         kFszWall,
         kFszFuncName,
         {70, 140, 90, 160},
         {{kFixtureStreetY1, 0}, {kFixtureStreetY1, 1}},
         {}},
        {"crossing a wall's far span",
         kFszWall,
         kFszFuncName,
         {140, 140, 160, 160},
         {{kFixtureStreetY1, 0}, {kFixtureStreetY1, 1}},
         {}},
        {"no crossing for the eccentricity", kFszBeam, kFszFuncLineEccentricity, {70, 140, 90, 160}, {}, {}},
        {"wall heights mark the run's ends",
         kFszWall,
         kFszFuncLineLevels,
         {70, 140, 90, 160},
         {{kFixtureStreetY1, 0}, {kFixtureStreetY1, 1}},
         {0, 2}},
        {"beam ends never by containment", kFszBeam, kFszFuncBeamEnds, {40, 140, 120, 160}, {}, {}},
    };
    for (const Case& c : cases) {
        MouseRig r(c.kind, c.func);
        r.Drag(false, c.drag[0], c.drag[1], c.drag[2], c.drag[3]);
        std::vector<std::pair<int, int>> chosen;
        for (int s = 0; s < r.plan->SpanLineCount; ++s)
            for (int k = 0; k < r.plan->SpanCounts[s]; ++k)
                if ((c.kind == kFszWall ? r.Wall(s, k) : r.Beam(s, k)) == kMarkMarked)
                    chosen.emplace_back(s, k);
        EXPECT_EQ(chosen, c.chosen) << c.what;
        std::vector<int32_t> ends;
        for (int i = 0; i < r.plan->PointCount; ++i)
            if (r.PointState(i) == kMarkOutline || r.PointState(i) == kFzMarkFirstEnd) ends.push_back(i);
        EXPECT_EQ(ends, c.ends) << c.what;
        if (!c.ends.empty()) {
            EXPECT_EQ(r.PointState(c.ends[0]), kMarkOutline);
            EXPECT_EQ(r.PointState(c.ends[1]), kFzMarkFirstEnd);
        }
    }
}

// The placer the window gives the mouse: every marker asked for, as (index, segment or
// direction, face); a point's segment field is its direction.
struct RecordingPlacer final : FszFacePlacer {
    void SetFCRefFace(int32_t point, int32_t facePos, int32_t direction) override {
        calls.push_back({point, direction, facePos});
    }
    void SetLineRefFace(int32_t street, int32_t span, int32_t facePos) override {
        calls.push_back({street, span, facePos});
    }
    std::vector<std::array<int32_t, 3>> calls;
};

// The eccentricity panels the hover fills place the markers of the hovered member's faces;
// the other functions place none.
TEST(FszMouseTest, HoverPlacesTheReferenceFaceMarkers) {
    using Calls = std::vector<std::array<int32_t, 3>>;
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        int32_t x, y;
        Calls calls;
    } cases[] = {
        // Point 4 (6, 5): face 1 across X, centred across Y.
        {"footing/column",
         kFszFootingColumn,
         kFszFuncFCEccentricity,
         110,
         100,
         {{4, 1, kEccFace1}, {4, 2, kEccCentre}}},
        {"footing name", kFszFootingColumn, kFszFuncName, 110, 100, {}},
        // Y1's wall stands with its face 2 on the street.
        {"wall", kFszWall, kFszFuncLineEccentricity, 80, 150, {{kFixtureStreetY1, 0, kEccFace2}}},
        {"beam", kFszBeam, kFszFuncLineEccentricity, 150, 150, {{kFixtureStreetY1, 1, kEccCentre}}},
        {"wall heights", kFszWall, kFszFuncLineLevels, 80, 150, {}},
    };
    for (const Case& c : cases) {
        MouseRig r(c.kind, c.func);
        RecordingPlacer placer;
        r.mouse.FacePlacer = &placer;
        r.mouse.PlanMouseMove(c.x, c.y);
        EXPECT_EQ(placer.calls, c.calls) << c.what;
    }
}

TEST(FszMouseTest, SegmentHoverHighlightsTheRunAndItsCaption) {
    MouseRig r(kFszWall, kFszFuncName);
    r.plan->Spans[kFixtureStreetY1][0].WallName = {};  // unnamed: the click offers the prefix
    r.mouse.PlanMouseMove(80, 150);                    // on the wall Y1, 0..2
    EXPECT_EQ(r.plan->HoverStreet, kFixtureStreetY1);
    EXPECT_EQ(r.Wall(kFixtureStreetY1, 0), kMarkHover);
    EXPECT_EQ(r.Wall(kFixtureStreetY1, 1), kMarkHover);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), 0);
    // From point 0 (X1) to point 2 (X3), 13 m.
    EXPECT_EQ(r.host.captions.back(), "(Y1:X1-X3)*13.000m");
    // A click selects the whole highlighted run, the name box offers W.
    r.mouse.PlanMouseDown(false, 80, 150);
    r.mouse.PlanMouseUp(80, 150);
    EXPECT_EQ(r.Wall(kFixtureStreetY1, 0), kMarkMarked);
    EXPECT_EQ(r.Wall(kFixtureStreetY1, 1), kMarkMarked);
    EXPECT_EQ(r.plan->Panel.cbxWName, "W");
    EXPECT_EQ(r.plan->Panel.FocusedControl, "cbxWName");
}

TEST(FszMouseTest, BeamNameOffersTheFloorsPrefix) {
    for (int32_t floor : {1, 2}) {
        AppState().CurrentFloor = floor;
        MouseRig r(kFszBeam, kFszFuncName);
        r.plan->Spans[kFixtureStreetY1][0].BeamName = {};
        r.Click(false, 80, 150);
        EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), kMarkMarked);
        EXPECT_EQ(r.Beam(kFixtureStreetY1, 1), 0);
        EXPECT_EQ(r.mouse.s.RefStreet, kFixtureStreetY1);
        EXPECT_EQ(r.plan->Panel.cbxGName, floor == 1 ? "FG" : "G");
    }
    // A named beam shows its own name.
    MouseRig r(kFszBeam, kFszFuncName);
    r.Click(false, 145, 150);
    EXPECT_EQ(r.plan->Panel.cbxGName, r.plan->Spans[kFixtureStreetY1][1].BeamName.Text());
    EXPECT_FALSE(r.plan->Panel.cbxGName.empty());
}

TEST(FszMouseTest, SlabHoverAndSelection) {
    AppState().CurrentFloor = 2;
    MouseRig r(kFszSlab, kFszFuncName);
    r.plan->Slabs[0].Name = r.plan->Slabs[1].Name = {};  // unnamed: the selection offers the prefix
    r.plan->Slabs[1].LabelX = 9.5f;
    r.plan->Slabs[1].LabelY = 2.5f;
    r.mouse.PlanMouseMove(82, 124);  // slab 0's label at (3, 2.5): pixel (80, 125)
    EXPECT_EQ(r.plan->Slabs[0].State, kMarkMarked);
    EXPECT_EQ(r.mouse.s.Hover.HoverSlab, 0);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), -1);
    EXPECT_EQ(r.Beam(kFixtureStreetX1, 0), -1);
    EXPECT_EQ(r.host.captions.back(), "スラブ : #1");
    // A drag over slab 1's label (145, 125) lets the hovered slab 0 go with its outline.
    r.Drag(false, 140, 120, 150, 130);
    EXPECT_EQ(r.plan->Slabs[0].State, 0);
    EXPECT_EQ(r.plan->Slabs[1].State, kMarkMarked);
    EXPECT_EQ(r.mouse.s.RefPoint, 1);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), 0);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 1), -1);
    EXPECT_EQ(r.plan->Panel.cbxSName, "S");
}

TEST(FszMouseTest, SlabNameBoxByKindAndFloor) {
    struct Case {
        FszKind kind;
        int32_t floor;
        int32_t x, y;
        const char* name;
    };
    const Case cases[] = {
        {kFszSlab, 1, 80, 125, "DS"},
        {kFszSlab, 2, 80, 125, "S"},
        {kFszRPlate, 1, 80, 125, ""},
        {kFszSlab, 2, 10, 10, ""},  // nothing under the cursor: no panel
    };
    for (const Case& c : cases) {
        AppState().CurrentFloor = c.floor;
        MouseRig r(c.kind, kFszFuncName);
        r.plan->RPlates[0].LabelX = 3;
        r.plan->RPlates[0].LabelY = 2.5f;
        r.plan->Slabs[0].Name = r.plan->RPlates[0].Name = {};  // unnamed: the prefix is offered
        r.Click(false, c.x, c.y);
        const std::string expected = c.kind == kFszRPlate ? "FS" : c.name;
        EXPECT_EQ(r.plan->Panel.cbxSName, c.x == 10 ? "" : expected) << c.kind << "/" << c.floor;
        EXPECT_EQ(r.mouse.s.PanelOpen, c.x == 10 ? 0 : 1);
    }
}

TEST(FszMouseTest, RightClickWithoutItsEntryDoesNothing) {
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        std::string FszPanel::*box;  // left empty; the other boxes hold "1"
    };
    const Case cases[] = {
        {"on-line distance", kFszPointsLines, kFszFuncPointOnLine, &FszPanel::cbxXingAddOnLine},
        {"angle length", kFszPointsLines, kFszFuncAnglePoint, &FszPanel::cbxAngleLen},
        {"off-line X", kFszPointsLines, kFszFuncPointOffLine, &FszPanel::cbxAddXingX},
        {"off-line Y", kFszPointsLines, kFszFuncPointOffLine, &FszPanel::cbxAddXingY},
        {"wall opening", kFszWall, kFszFuncWallFixes, &FszPanel::edSPWFormulaEntry},
        {"slab opening", kFszSlab, kFszFuncSlabOpening, &FszPanel::edSPWFormulaEntry},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        MouseRig r(c.kind, c.func);
        for (auto box : {&FszPanel::cbxXingAddOnLine, &FszPanel::cbxAngleLen, &FszPanel::cbxAddXingX,
                         &FszPanel::cbxAddXingY})
            r.plan->Panel.*box = "1";
        r.plan->Panel.*c.box = "";
        r.mouse.PlanMouseMove(80, 150);
        const int32_t points = r.plan->PointCount, streets = r.plan->SpanLineCount;
        const std::size_t fixes = r.plan->Fixes.size();
        r.mouse.PlanMouseDown(true, 80, 150);
        r.mouse.PlanMouseUp(80, 150);
        EXPECT_EQ(r.host.resets, 0) << c.what;
        EXPECT_EQ(r.plan->PointCount, points) << c.what;
        EXPECT_EQ(r.plan->SpanLineCount, streets) << c.what;
        EXPECT_EQ(r.plan->Fixes.size(), fixes) << c.what;
        EXPECT_TRUE(msgs.shown.empty()) << c.what;
    }
}

TEST(FszMouseTest, OffLinePointFromTheTypedOffsets) {
    struct Case {
        const char* x;
        const char* y;
        std::vector<std::string> messages;
        int32_t points;
    };
    const Case cases[] = {
        {"abc", "1", {kReenterMessage}, 6},
        {"1", "1e", {kReenterMessage}, 6},
        {"2", "1", {}, 7},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        MouseRig r(kFszPointsLines, kFszFuncPointOffLine);
        r.Click(false, 110, 100);  // point 4 is the base
        ASSERT_EQ(r.mouse.s.PanelOpen, 1);
        r.plan->Panel.cbxAddXingX = c.x;
        r.plan->Panel.cbxAddXingY = c.y;
        r.mouse.PlanMouseDown(true, 110, 100);
        r.mouse.PlanMouseUp(110, 100);
        EXPECT_EQ(msgs.Texts(), c.messages) << c.x << "," << c.y;
        ASSERT_EQ(r.plan->PointCount, c.points) << c.x << "," << c.y;
        if (c.points == 7) {
            EXPECT_FLOAT_EQ(r.plan->Points[6].X, 8.0f);
            EXPECT_FLOAT_EQ(r.plan->Points[6].Y, 6.0f);
        }
    }
}

TEST(FszMouseTest, OutlineLinesToggleThenStoreAndRebuild) {
    test::TempDir dir;
    AppState().CurrentFloor = 2;
    MouseRig r(kFszSlab, kFszFuncOutlineLines, dir.Path());
    FszPlan* plan = r.plan.get();
    ShowSlabEdgeMarks(*plan);  // as the function's button does: X2 is left out of the outlines
    ASSERT_EQ(plan->Spans[kFixtureStreetX2][0].BeamState, kMarkOutline);
    r.Click(false, 110, 125);  // X2 taken back into the outlines
    EXPECT_EQ(plan->Spans[kFixtureStreetX2][0].BeamState, 0);
    r.Click(false, 145, 150);  // Y1's second span left out
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].BeamState, kMarkOutline);
    r.Click(true, 145, 150);
    EXPECT_EQ(plan->SlabSR[kFixtureStreetX2][0].Excluded, 0);
    EXPECT_EQ(plan->SlabSR[kFixtureStreetY1][1].Excluded, 1);
    EXPECT_GE(plan->SlabCount, 0);  // rebuilt, so current
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "FszSlabLoc2.tes"));
    // The stored lines are shown again.
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].BeamState, kMarkOutline);
    EXPECT_EQ(plan->Spans[kFixtureStreetX2][0].BeamState, 0);
}

struct PixelPoint {
    int32_t x, y;
};

// Where an opening click chooses a member: the wall on Y1 beside its first point, or the label of
// the first slab or pressure slab.
PixelPoint OpeningClickPoint(const MouseRig& r) {
    const FszPlan& p = *r.plan;
    if (p.MemberKind == kFszWall) return {84, 151};
    const FszSlabRecord& slab = p.MemberKind == kFszRPlate ? p.RPlates[0] : p.Slabs[0];
    return {SlabLabelX(p, slab), SlabLabelY(p, slab)};
}

TEST(FszMouseTest, OpeningPlacementOffersTheFormulaPrefix) {
    struct Case {
        FszKind kind;
        FszFunc func;
        int32_t slot;
        const char* formula;
    };
    const Case cases[] = {
        {kFszWall, kFszFuncWallFixes, 5, ""},      {kFszWall, kFszFuncWallFixes, 10, "W*"},
        {kFszWall, kFszFuncWallFixes, 13, "H*"},   {kFszSlab, kFszFuncSlabOpening, 9, ""},
        {kFszSlab, kFszFuncSlabOpening, 12, "L*"}, {kFszRPlate, kFszFuncSlabStep, 15, "S*"},
    };
    for (const Case& c : cases) {
        MouseRig r(c.kind, c.func);
        r.plan->OpeningPosition = c.slot;
        const PixelPoint at = OpeningClickPoint(r);
        r.Click(false, at.x, at.y);
        EXPECT_EQ(r.plan->Panel.edSPWFormulaEntry, c.formula) << c.kind << "/" << c.slot;
        EXPECT_EQ(r.plan->Panel.FocusedControl, "edSPWFormulaEntry");
        EXPECT_EQ(r.mouse.s.PlaceX, at.x);
        EXPECT_EQ(r.mouse.s.PlaceY, at.y);
        EXPECT_EQ(r.mouse.s.PanelOpen, 1);
    }
}

// A click beside every wall or slab chooses nothing: the input stays free, so that the hover
// still shows the entry of the member the mouse comes to next.
TEST(FszMouseTest, OpeningClickBesideTheMembersOpensNothing) {
    const std::pair<FszKind, FszFunc> cases[] = {{kFszWall, kFszFuncWallFixes},
                                                 {kFszSlab, kFszFuncSlabOpening}};
    for (const auto& [kind, func] : cases) {
        MouseRig r(kind, func);
        r.Click(false, 400, 400);
        EXPECT_EQ(r.mouse.s.PanelOpen, 0) << kind;
        EXPECT_NE(r.plan->Panel.FocusedControl, "edSPWFormulaEntry") << kind;
        const PixelPoint at = OpeningClickPoint(r);
        r.Click(false, at.x, at.y);
        EXPECT_EQ(r.mouse.s.PanelOpen, 1) << kind;
        EXPECT_EQ(r.plan->Panel.FocusedControl, "edSPWFormulaEntry") << kind;
    }
}

TEST(FszMouseTest, StraightLineFromPressToRelease) {
    ScriptedMessages msgs;
    MouseRig r(kFszPointsLines, kFszFuncStraightLine);
    // No point under the cursor yet: nothing is added.
    r.mouse.PlanMouseDown(false, 80, 120);
    r.mouse.PlanMouseUp(80, 120);
    EXPECT_EQ(r.plan->SpanLineCount, 5);
    ASSERT_FALSE(r.mouse.Ops.empty());
    EXPECT_EQ(r.mouse.Ops.back().kind, FszDrawOp::Kind::Repaint);
    // From point 0 to point 4 across the left bay.
    r.mouse.PlanMouseMove(50, 150);
    r.mouse.PlanMouseDown(false, 50, 150);
    EXPECT_TRUE(r.mouse.RubberShown());
    EXPECT_EQ(r.PointState(0), kMarkMarked);
    r.mouse.PlanMouseMove(110, 100);
    r.mouse.PlanMouseUp(110, 100);
    EXPECT_FALSE(r.mouse.RubberShown());
    EXPECT_TRUE(msgs.shown.empty());
    ASSERT_EQ(r.plan->SpanLineCount, 6);
    EXPECT_EQ(FszRunPoint(r.plan->Spans[5][0].BeamStart), 0);
    EXPECT_EQ(FszRunPoint(r.plan->Spans[5][r.plan->SpanCounts[5] - 1].BeamEnd), 4);
    // A drag that ends on the point it started from is refused.
    r.mouse.PlanMouseMove(180, 150);
    r.mouse.PlanMouseDown(false, 180, 150);
    r.mouse.PlanMouseMove(300, 300);
    r.mouse.PlanMouseUp(300, 300);
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{kSamePickMessage});
    EXPECT_EQ(r.plan->SpanLineCount, 6);
}

TEST(FszMouseTest, StraightLinesTheChecksRefuse) {
    struct Case {
        int32_t from, to;
        const char* message;
    };
    const Case cases[] = {
        {3, 5, kPointOnNewLineMessage},  // over point 4
        {0, 1, kOnExistingLineMessage},  // Y1's first span again
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        MouseRig r(kFszPointsLines, kFszFuncStraightLine);
        const FszPointRecord &a = r.plan->Points[c.from], &b = r.plan->Points[c.to];
        r.mouse.PlanMouseMove(a.ScreenX, a.ScreenY);
        r.mouse.PlanMouseDown(false, a.ScreenX, a.ScreenY);
        r.mouse.PlanMouseMove(b.ScreenX, b.ScreenY);
        r.mouse.PlanMouseUp(b.ScreenX, b.ScreenY);
        EXPECT_EQ(msgs.Texts(), std::vector<std::string>{c.message}) << c.from << "-" << c.to;
        EXPECT_EQ(r.plan->SpanLineCount, 5);
        EXPECT_EQ(r.PointState(c.from), 0);
    }
}

TEST(FszMouseTest, ArcInFourSteps) {
    ScriptedMessages msgs;
    MouseRig r(kFszPointsLines, kFszFuncArc);
    FszMouse& m = r.mouse;
    // The same point twice is no arc.
    r.Click(false, 50, 100);
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{kFullCircleMessage});
    EXPECT_EQ(m.s.Hover.ArcSecondPicked, 0);
    // First point 3, second point 4 (the upper side of the left bay).
    m.PlanMouseMove(50, 100);
    m.PlanMouseDown(false, 50, 100);
    EXPECT_EQ(r.plan->ArcPick1, 3);
    m.PlanMouseMove(110, 100);
    m.PlanMouseUp(110, 100);
    EXPECT_EQ(r.plan->ArcPick2, 4);
    EXPECT_EQ(m.s.Hover.ArcSecondPicked, 1);
    EXPECT_EQ(m.s.PanelOpen, 1);
    EXPECT_EQ(r.plan->Panel.FocusedControl, "cbxGBWR");
    // Bad rises change nothing.
    struct Rise {
        const char* text;
        const char* message;
    };
    for (const Rise& bad : {Rise{"abc", kReenterMessage}, Rise{"0.1", kNoCircleMessage}}) {
        r.plan->Panel.cbxGBWR = bad.text;
        m.RiseEntered();
        EXPECT_EQ(msgs.LastText(), bad.message) << bad.text;
        EXPECT_EQ(m.s.ArcShown, 0) << bad.text;
        EXPECT_EQ(m.s.PickReady, 1) << bad.text;
    }
    r.plan->Panel.cbxGBWR = "1";
    m.RiseEntered();
    EXPECT_EQ(m.s.ArcShown, 1);
    EXPECT_EQ(m.s.ArcReady, 1);
    EXPECT_EQ(m.s.PickReady, 0);
    EXPECT_EQ(m.s.PanelOpen, 0);
    test::RecordingCanvas preview;
    m.DrawOverlays(preview);
    // Chord 6 m, rise 1 m: radius (1 + 9) / 2 = 5 m (50 pixels) round (3, 1), pixel (80, 140),
    // counter-clockwise from point 4 to point 3 over the top.
    EXPECT_EQ(preview.calls, std::vector<std::string>{"arc 30,90 130,190 110,100 50,100 pen 00FFFF"});
    const float apexY = r.plan->Spans[5][0].ArcApexY;
    // A left press flips the arc to the other side of the chord (y = 5, rise 1).
    m.PlanMouseDown(false, 80, 60);
    m.PlanMouseUp(80, 60);
    EXPECT_EQ(r.plan->PlanArcSide, -1);
    EXPECT_FLOAT_EQ(r.plan->Spans[5][0].ArcApexY + apexY, 10.0f);
    // A right press adds the arc shown.
    m.PlanMouseDown(true, 80, 60);
    m.PlanMouseUp(80, 60);
    EXPECT_EQ(m.s.PickReady, 1);
    EXPECT_EQ(m.s.ArcShown, 0);
    EXPECT_GE(r.plan->SpanLineCount, 6);
}

// Enter in the rise box runs through the panel's keys; the arc they made is the one the
// right press adds, and only once both points are picked.
TEST(FszMouseTest, ArcFromTheRiseKeys) {
    struct Keys final : FszKeyHost {
        explicit Keys(FszMouse& m) : mouse(m) {}
        void RefreshInfoPanel() override {}
        void MergeStreets() override {}
        void ArcReady() override { mouse.ArcMade(); }
        void RestoreWholeView() override {}
        FszMouse& mouse;
    };
    ScriptedMessages msgs;
    MouseRig r(kFszPointsLines, kFszFuncArc);
    FszMouse& m = r.mouse;
    Keys keys(m);
    m.ArcMade();  // nothing picked yet
    EXPECT_EQ(m.s.ArcReady, 0);
    m.PlanMouseMove(50, 100);
    m.PlanMouseDown(false, 50, 100);
    m.PlanMouseMove(110, 100);
    m.PlanMouseUp(110, 100);
    r.plan->Panel.cbxGBWR = "1";
    InfoPanelKeyDown(*r.plan, keys, kKeyEnter, kFieldFirst, m.InfoTarget());
    EXPECT_EQ(m.s.ArcReady, 1);
    EXPECT_EQ(m.s.ArcShown, 1);
    EXPECT_EQ(m.s.PanelOpen, 0);
    // The right press adds the arc; its release is still the right button's and asks nothing.
    m.PlanMouseDown(true, 110, 100);
    m.PlanMouseUp(110, 100);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
    // The fixture's five streets and at least one more, holding the arc.
    ASSERT_GE(r.plan->SpanLineCount, 6);
    bool arc = false;
    for (int st = 5; st < r.plan->SpanLineCount; ++st)
        for (int k = 0; k < r.plan->SpanCounts[st]; ++k) arc = arc || r.plan->Spans[st][k].SegType == kSegArc;
    EXPECT_TRUE(arc);
}

TEST(FszMouseTest, RightPressOnAShownArcWithoutRise) {
    ScriptedMessages msgs;
    MouseRig r(kFszPointsLines, kFszFuncArc);
    r.mouse.s.PickReady = 0;
    r.mouse.s.ArcShown = 1;
    r.mouse.PlanMouseDown(true, 10, 10);
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{kNoRiseMessage});
    EXPECT_EQ(r.mouse.s.ArcShown, 1);
}

TEST(FszMouseTest, DeleteLinesMarksAndUnmarks) {
    MouseRig r(kFszPointsLines, kFszFuncDeleteLines);
    r.Click(false, 110, 125);  // X2
    EXPECT_EQ(r.Beam(kFixtureStreetX2, 0), kMarkOutline);
    r.mouse.PlanMouseMove(80, 150);  // Y1's first span lit, X2 stays marked
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), kMarkHover);
    EXPECT_EQ(r.Beam(kFixtureStreetX2, 0), kMarkOutline);
    r.mouse.Ops.clear();
    r.mouse.PlanMouseMove(110, 125);  // a marked segment is drawn as lit and keeps its mark
    const std::vector<std::pair<int32_t, int32_t>> lit = {{kFixtureStreetX2, 0}};
    EXPECT_EQ(r.mouse.s.Hover.LitMarked, lit);
    for (const FszDrawOp& op : r.mouse.Ops) EXPECT_NE(op.mark, kFzMarkXorOnce);
    // Drawn over the picture: the overlay leaves the mark as it was.
    test::RecordingCanvas canvas;
    r.mouse.DrawOverlays(canvas);
    EXPECT_EQ(r.Beam(kFixtureStreetX2, 0), kMarkOutline);
    EXPECT_FALSE(canvas.calls.empty());
    EXPECT_EQ(r.Beam(kFixtureStreetX2, 0), kMarkOutline);
    r.mouse.PlanMouseDown(false, 110, 125);
    r.mouse.PlanMouseUp(110, 125);
    EXPECT_EQ(r.Beam(kFixtureStreetX2, 0), 0);
    r.mouse.PlanMouseMove(111, 125);  // unmarked under the cursor: lit again
    EXPECT_EQ(r.Beam(kFixtureStreetX2, 0), kMarkHover);
    EXPECT_TRUE(r.mouse.s.Hover.LitMarked.empty());
    // Mark it again and delete.
    r.mouse.PlanMouseMove(80, 150);
    r.Click(false, 110, 125);
    ASSERT_EQ(r.Beam(kFixtureStreetX2, 0), kMarkOutline);
    r.mouse.PlanMouseDown(true, 110, 125);
    r.mouse.PlanMouseUp(110, 125);
    // X2 had one span: the street goes and X3 moves down.
    EXPECT_EQ(r.plan->SpanLineCount, 4);
    EXPECT_EQ(r.plan->StreetNames[kFixtureStreetX2], "X3");
}

TEST(FszMouseTest, StaleIndexesDoNothing) {
    struct Case {
        FszKind kind;
        FszFunc func;
        bool right;
    };
    const Case cases[] = {
        {kFszPointsLines, kFszFuncDeletePoints, false},
        {kFszPointsLines, kFszFuncDeleteLines, false},
        {kFszPointsLines, kFszFuncStreetNames, false},
        {kFszPointsLines, kFszFuncStreetNames, true},
        {kFszPointsLines, kFszFuncSlope, false},
        {kFszPointsLines, kFszFuncSection, false},
        {kFszBeam, kFszFuncSpans, false},
        {kFszWall, kFszFuncSpanSplit, false},
        {kFszSlab, kFszFuncOutlineLines, false},
        {kFszFootingColumn, kFszFuncFCEccentricity, false},
    };
    for (const Case& c : cases) {
        MouseRig r(c.kind, c.func);
        r.plan->CursorPoint = kNoPoint;
        r.plan->HoverStreet = 7777;
        r.plan->HoverSegment = kNoPoint;
        r.mouse.s.RefPoint = 4444;
        r.mouse.PlanMouseDown(c.right, 10, 10);
        r.mouse.PlanMouseUp(10, 10);
        EXPECT_EQ(r.plan->FuncNo, c.func) << c.kind << "/" << c.func;
        EXPECT_EQ(r.host.section, -1);
        for (int s = 0; s < r.plan->SpanLineCount; ++s)
            for (int k = 0; k < r.plan->SpanCounts[s]; ++k) EXPECT_EQ(r.Beam(s, k), 0);
    }
}

TEST(FszMouseTest, StreetMergeInTwoSteps) {
    MouseRig r(kFszPointsLines, kFszFuncStreetNames);
    r.Click(false, 80, 150);  // Y1 chosen
    EXPECT_EQ(r.mouse.s.Chain.ChainCount, 1);
    r.mouse.PlanMouseDown(true, 80, 150);
    r.mouse.PlanMouseUp(80, 150);
    EXPECT_EQ(r.plan->FuncNo, kFszFuncStreetMerge);
    EXPECT_EQ(r.plan->Panel.cbxStreetName, "Y1");
    EXPECT_EQ(r.host.captions.back(), "Base St. = [ Y1 ]");
    // Only the right button acts in the second step.
    r.plan->Panel.cbxStreetName = "YA";
    r.mouse.PlanMouseDown(false, 80, 150);
    r.mouse.PlanMouseUp(80, 150);
    EXPECT_EQ(r.plan->FuncNo, kFszFuncStreetMerge);
    r.mouse.PlanMouseDown(true, 80, 150);
    r.mouse.PlanMouseUp(80, 150);
    EXPECT_EQ(r.plan->FuncNo, kFszFuncStreetNames);
    EXPECT_EQ(r.plan->StreetNames[kFixtureStreetY1], "YA");
    EXPECT_EQ(r.mouse.s.Chain.ChainCount, 0);
}

TEST(FszMouseTest, SlopeStreetsThenPoints) {
    MouseRig r(kFszPointsLines, kFszFuncSlope);
    r.Click(false, 80, 150);  // Y1
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), kMarkOutline);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 1), kMarkOutline);
    r.Click(false, 50, 125);  // X1
    EXPECT_EQ(r.Beam(kFixtureStreetX1, 0), kMarkOutline);
    r.mouse.PlanMouseDown(true, 50, 125);
    r.mouse.PlanMouseUp(50, 125);
    EXPECT_EQ(r.plan->FuncNo, kFszFuncSlopePoints);
    // Point 0 is where both chosen streets meet.
    EXPECT_GT(r.PointState(0), kSlopeMarked);
    r.mouse.PlanMouseMove(50, 150);
    EXPECT_EQ(r.plan->CursorPoint, 0);
    EXPECT_EQ(r.mouse.Ops.back(), (FszDrawOp{FszDrawOp::Kind::Point, 0, 0, 0, -r.PointState(0)}));
    r.Click(false, 50, 150);
    EXPECT_EQ(r.plan->Panel.FocusedControl, "cbxSlantHigh");
    EXPECT_EQ(r.plan->FuncNo, kFszFuncSlopePoints);
}

TEST(FszMouseTest, SpanFunctionStepsAndBack) {
    MouseRig r(kFszBeam, kFszFuncSpans);
    r.mouse.PlanMouseMove(80, 150);
    EXPECT_EQ(r.plan->HoverStreet, kFixtureStreetY1);
    r.mouse.PlanMouseDown(false, 80, 150);
    r.mouse.PlanMouseUp(80, 150);
    EXPECT_EQ(r.plan->FuncNo, kFszFuncSpanSplit);
    // Point 1 between Y1's spans; the click joins the two beams into one run.
    r.mouse.PlanMouseMove(110, 150);
    EXPECT_EQ(r.plan->CursorPoint, 1);
    EXPECT_EQ(r.PointState(1), kMarkMarked);
    r.mouse.PlanMouseDown(false, 110, 150);
    r.mouse.PlanMouseUp(110, 150);
    EXPECT_LT(r.plan->Spans[kFixtureStreetY1][0].BeamEnd, 0);
    r.mouse.PlanMouseDown(true, 110, 150);
    r.mouse.PlanMouseUp(110, 150);
    EXPECT_EQ(r.plan->FuncNo, kFszFuncSpans);
    EXPECT_EQ(r.host.resets, 1);
}

TEST(FszMouseTest, SectionShowsTheStreet) {
    MouseRig r(kFszPointsLines, kFszFuncSection);
    r.Click(false, 180, 125);  // X3
    EXPECT_EQ(r.host.section, test::kFixtureStreetX3);
}

TEST(FszMouseTest, ZoomOfClicksAndDrags) {
    struct Case {
        const char* what;
        std::array<int32_t, 4> rect;
        bool right;
        int32_t mouseX, mouseY;
        FszPlanViewport view;
        ZoomResult::Kind kind;
        int width, height, scrollX, scrollY;
    };
    // View 800 x 600; 10 pixels a metre.
    const Case cases[] = {
        // 1.2 about (100, 50): the point moves to (120, 60), scrolled back by (20, 10).
        {"click",
         {100, 50, 100, 50},
         false,
         100,
         50,
         {0, 0, 800, 600, 800, 600},
         ZoomResult::Kind::Resize,
         960,
         720,
         20,
         10},
        // Scrolled to (-100, -50) already: 1.2 * 300 - (300 - 100) = 160, 1.2 * 200 - 150 = 90.
        {"click when scrolled",
         {300, 200, 300, 200},
         false,
         300,
         200,
         {-100, -50, 1000, 800, 800, 600},
         ZoomResult::Kind::Resize,
         1200,
         960,
         160,
         90},
        {"a drag of 20 is a click",
         {100, 100, 120, 300},
         false,
         120,
         300,
         {0, 0, 800, 600, 800, 600},
         ZoomResult::Kind::Resize,
         960,
         720,
         24,
         60},
        // 200 x 100 fits by 4 (8 across would not fit down); centre (200, 150):
        // 4 * 200 - 200 + (200 - 400) = 400, 4 * 150 - 150 + (150 - 300) = 300.
        {"drag fills the view",
         {300, 200, 100, 100},
         false,
         100,
         100,
         {0, 0, 800, 600, 800, 600},
         ZoomResult::Kind::Resize,
         3200,
         2400,
         400,
         300},
        {"right click below the view fits",
         {100, 50, 100, 50},
         true,
         100,
         50,
         {0, 0, 800, 600, 800, 600},
         ZoomResult::Kind::Fit,
         0,
         0,
         0,
         0},
        {"right click on an enlarged plan",
         {100, 50, 100, 50},
         true,
         100,
         50,
         {0, 0, 2000, 1500, 800, 600},
         ZoomResult::Kind::Resize,
         1600,
         1200,
         -20,
         -10},
        {"past thirty times nothing",
         {100, 50, 100, 50},
         false,
         100,
         50,
         {0, 0, 20000, 15000, 800, 600},
         ZoomResult::Kind::Unchanged,
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        const ZoomResult z = ZoomPlan({c.rect, c.right, c.mouseX, c.mouseY, 0.01f, c.view});
        EXPECT_EQ(z.kind, c.kind) << c.what;
        EXPECT_EQ(z.width, c.width) << c.what;
        EXPECT_EQ(z.height, c.height) << c.what;
        EXPECT_EQ(z.scrollX, c.scrollX) << c.what;
        EXPECT_EQ(z.scrollY, c.scrollY) << c.what;
    }
}

TEST(FszMouseTest, ZoomReleaseLeavesTheZoomAndClearsTheDrag) {
    MouseRig r(kFszPointsLines, kFszFuncZoom);
    r.mouse.Viewport = {0, 0, 800, 600, 800, 600};
    r.Click(false, 100, 50);
    ASSERT_TRUE(r.mouse.PendingZoom);
    EXPECT_EQ(r.mouse.PendingZoom->width, 960);
    EXPECT_EQ(r.mouse.s.DragRect, (std::array<int32_t, 4>{}));
}

TEST(FszMouseTest, RightClickAppliesTheBeamLevelAndResets) {
    MouseRig r(kFszBeam, kFszFuncLineLevels);
    r.Click(false, 80, 150);
    r.plan->Panel.cbxSLSt = "-0.1";
    r.plan->Panel.cbxSLEd = "-0.2";
    r.mouse.PlanMouseDown(true, 80, 150);
    r.mouse.PlanMouseUp(80, 150);
    EXPECT_FLOAT_EQ(r.plan->Spans[kFixtureStreetY1][0].BeamLevelStart, -0.1f);
    EXPECT_FLOAT_EQ(r.plan->Spans[kFixtureStreetY1][0].BeamLevelEnd, -0.2f);
    EXPECT_FLOAT_EQ(r.plan->Spans[kFixtureStreetY1][1].BeamLevelStart, -0.05f);
    EXPECT_EQ(r.Beam(kFixtureStreetY1, 0), 0);
    EXPECT_EQ(r.mouse.s.PanelOpen, 0);
    EXPECT_EQ(r.host.resets, 1);
}

TEST(FszMouseTest, BadTypedLevelChangesNothing) {
    ScriptedMessages msgs;
    MouseRig r(kFszBeam, kFszFuncLineLevels);
    r.Click(false, 80, 150);
    r.plan->Panel.cbxSLSt = "x1";
    r.plan->Panel.cbxSLEd = "-0.2";
    r.mouse.PlanMouseDown(true, 80, 150);
    r.mouse.PlanMouseUp(80, 150);
    EXPECT_EQ(msgs.LastText(), kReenterMessage);
    EXPECT_FLOAT_EQ(r.plan->Spans[kFixtureStreetY1][0].BeamLevelStart, -0.05f);
    EXPECT_FLOAT_EQ(r.plan->Spans[kFixtureStreetY1][0].BeamLevelEnd, -0.05f);
}

}  // namespace
}  // namespace tesk
