#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/base/NumberFormat.h"
#include "core/calc/CalcRecords.h"
#include "core/composite/AuxPreview.h"
#include "core/composite/ComplexMouse.h"
#include "core/composite/ComplexMouseProc.h"
#include "core/composite/ComplexThickPanel.h"
#include "core/composite/ComplexViewEvents.h"
#include "support/ComplexViews.h"
#include "support/ComplexWindowFixture.h"
#include "support/FullDisk.h"
#include "support/RecordingCanvas.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using test::ComplexProject;
using test::ComplexSpan;
using test::RecordingCanvas;

// What the mouse asked of the window.
struct CountingMouseView final : ComplexMouseView {
    void ZoomToBand(const PlanBand& band) override {
        zooms.push_back("band " + std::to_string(band.BandEndX));
    }
    void ZoomPlanAt(int x, int y, int step) override {
        zooms.push_back("at " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(step));
    }
    void ShowRangePanel() override { ++rangePanels; }
    void SelectOpeningsInBand(const WorkPolygon& band) override { cutBands.push_back(band); }
    std::vector<WorkPolygon> cutBands;
    std::vector<std::string> zooms;
    int rangePanels = 0;
};

// Floor 1 (10 pixels a metre, plan origin (100, 500)): grid points 0 (0, 0), 1 (6, 0), 2 (0, 6),
// 3 (6, 6); line 0 from 0 to 1, line 1 from 0 to 2, line 2 from 2 to 3. Objects: 0 column C1
// round point 0 and 1 column C2 round point 1 (half 0.3); 2 beam G1 on line 0 (x 0.3 .. 5.7,
// y -0.2 .. 0.2); 3 wall W1 on line 1 (x -0.1 .. 0.1, y 0.3 .. 5.7); 4 beam G2 on line 2
// (y 5.8 .. 6.2). Storeys 3.0 m; beams 3.0 m high at their top.
struct MouseFloor : ::testing::Test {
    ComplexProject p;
    ComplexMain& w = p.Open();
    ComplexStore& store = w.Store();
    ComplexWindowState& s = w.State();
    CountingMouseView view;
    ComplexMouse mouse{w, view};
    RecordingCanvas canvas;

    MouseFloor() {
        Building().ProjectHeader.FloorHeights[0] = 0.5f;
        Building().ProjectHeader.FloorHeights[1] = 3.0f;
        Building().ProjectHeader.FloorHeights[2] = 3.0f;
        mouse.View = test::TenPixelsAMetre();
        mouse.View.SectionScale = 0.01f;  // 10 pixels a metre: x = 10 X + 50, y = 400 - 10 Y
        mouse.View.SectionOriginX = 50;
        mouse.View.SectionOriginY = 400;
        mouse.View.DetailOriginX = 200;
        mouse.View.DetailOriginY = 300;
        Points() = {Point(0, 0), Point(6, 0), Point(0, 6), Point(6, 6)};
        Spans() = {ComplexSpan(0, "X1", 0, 1), ComplexSpan(1, "Y1", 0, 2), ComplexSpan(2, "Y2", 2, 3)};
        Objects().clear();
        store.VertexLists[1].clear();
        Add(1, "C1", 0, {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, 3.0f);
        Add(1, "C2", 1, {{5.7f, -0.3f}, {6.3f, -0.3f}, {6.3f, 0.3f}, {5.7f, 0.3f}}, 3.0f);
        Add(2, "G1", 0, {{0.3f, 0.2f}, {5.7f, 0.2f}, {5.7f, -0.2f}, {0.3f, -0.2f}}, 3.0f).Place.SpanCount = 1;
        Add(5, "W1", 1, {{-0.1f, 0.3f}, {0.1f, 0.3f}, {0.1f, 5.7f}, {-0.1f, 5.7f}}, 3.0f).Place.SpanCount = 1;
        Add(2, "G2", 2, {{0.3f, 6.2f}, {5.7f, 6.2f}, {5.7f, 5.8f}, {0.3f, 5.8f}}, 3.0f).Place.SpanCount = 1;
    }

    // A mode button; its panels refit the plan, which here keeps the transforms above.
    void Enter(void (ComplexMain::*button)()) {
        const ComplexView kept = mouse.View;
        (w.*button)();
        mouse.View = kept;
    }

    static ComplexGridPointRecord Point(float x, float y) {
        ComplexGridPointRecord g;
        g.X = x;
        g.Y = y;
        return g;
    }
    std::vector<ComplexGridPointRecord>& Points() { return store.GridPointLists[1]; }
    std::vector<ComplexSpanRecord>& Spans() { return store.SpanLists[1]; }
    std::vector<ComplexObjectRecord>& Objects() { return store.ObjectLists[1]; }
    ComplexObjectRecord& Object(std::size_t i) { return Objects().at(i); }

    ComplexObjectRecord& Add(int32_t kind, const std::string& name, int32_t ref,
                             const std::vector<std::pair<float, float>>& outline, float level) {
        return test::AddOutlinedObject(store, 1, kind, name, ref, outline, level, level);
    }

    // W1's wall part in the section of floor 1: x 0.3 .. 5.7, 0.5 .. 3.5 (pixels 53 .. 107,
    // 395 .. 365), its corners numbered 0 to 3 from the top left, as the opening and slit
    // modes show it.
    void W1WallPart() {
        SectionPartRecord wall;
        wall.Kind = kPartWall;
        wall.Name = "W1";
        wall.Ref = 1;
        wall.SpanCount = 1;
        wall.Color = kUnpickedPartColour;
        wall.EndVertex = 4;
        mouse.Section.SectionPartLists[1] = {wall};
        mouse.Section.SectionVertexLists[1] = {
            {0, 0.3f, 3.5f, 0}, {1, 0.3f, 0.5f, 0}, {2, 5.7f, 0.5f, 0}, {3, 5.7f, 3.5f, 0}};
    }

    // Beam G1 from (3, 3) to (7, 3.4) alone on the floor, in the formwork mode with the kind
    // 1.普通 and no region chosen.
    void LoneBeamDesignation() {
        Objects().clear();
        store.VertexLists[1].clear();
        Add(2, "G1", 7, {{3, 3}, {7, 3}, {7, 3.4f}, {3, 3.4f}}, 3);
        Enter(&ComplexMain::Button5Click);
        s.FixtureIndex = -1;
        s.RegionKindItems[1] = "1.普通";
        s.RegionKindIndex = 1;
    }

    // A move to the point, then a press and a release there; a section area opened by the
    // click refits the plan, which here keeps the transforms above.
    void Click(int x, int y, MouseShift shift = kMouseLeft) {
        const ComplexView kept = mouse.View;
        mouse.PlanMove(canvas, x, y);
        mouse.PlanPress(x, y, shift);
        mouse.PlanRelease(canvas, x, y);
        mouse.View = kept;
    }
};

// --- hover ---

// G1 spans x 0.3 .. 5.7 and y -0.2 .. 0.2: pixel (110, 498) is (1.0, 0.2), on its outline;
// (110, 499) is (1.0, 0.1), inside. Where C1 (index 0) and G1 (index 2) overlap the higher
// index is reported.
TEST_F(MouseFloor, IdleHoverNeedsTheCursorInsideAndReportsTheHigherIndex) {
    mouse.HoverPlanObject(canvas, 110, 498);
    EXPECT_EQ(mouse.Fields().InfoText, "");
    EXPECT_EQ(mouse.Fields().InfoColour, clWhite);
    mouse.HoverPlanObject(canvas, 110, 499);
    EXPECT_EQ(s.HoveredObject, 2);
    EXPECT_EQ(mouse.Fields().InfoText, " 'No.0 0 1 G1 x 0");
    EXPECT_EQ(mouse.Fields().InfoColour, kGroupedColour);
    store.VertexLists[1][8].X = store.VertexLists[1][11].X = 0.1f;  // G1 from x 0.1, over C1
    mouse.HoverPlanObject(canvas, 102, 500);                        // (0.2, 0): in C1 and in G1
    EXPECT_EQ(s.HoveredObject, 2);
    mouse.HoverPlanObject(canvas, 99, 501);  // (-0.1, -0.1): C1 only
    EXPECT_EQ(s.HoveredObject, 0);
    mouse.HoverPlanObject(canvas, 300, 100);  // nothing there: white and empty
    EXPECT_EQ(mouse.Fields().InfoText, "");
    EXPECT_EQ(s.HoveredObject, 0);
}

// In the thickening mode only beams count; the hit is drawn red, the one before restored, and
// Edit1 keeps its text when nothing is hit.
TEST_F(MouseFloor, ModeHoverTakesTheModesMembersAndRedrawsThePreviousOne) {
    Enter(&ComplexMain::Button1Click);
    mouse.HoverModeMember(canvas, 130, 500);  // (3, 0) in G1
    EXPECT_EQ(s.HoveredObject, 2);
    EXPECT_EQ(mouse.Fields().PickedLine, 0);
    EXPECT_EQ(mouse.Fields().InfoText, " No.20G1 x 0   0");
    EXPECT_EQ(mouse.Fields().InfoColour, clYellow);
    EXPECT_EQ(Object(2).Place.Colour, 0);     // red only for the drawing
    mouse.HoverModeMember(canvas, 100, 470);  // (0, 3) in the wall W1: not a beam
    EXPECT_EQ(s.HoveredObject, 2);
    EXPECT_EQ(mouse.Fields().InfoText, " No.20G1 x 0   0");
    mouse.HoverModeMember(canvas, 130, 440);  // (3, 6) in G2
    EXPECT_EQ(s.HoveredObject, 4);
    EXPECT_EQ(mouse.Fields().PickedLine, 2);
}

// A plan line is hit within 3 pixels whatever the zoom; a span stored with -9995 as its end
// stands for grid point 5.
TEST_F(MouseFloor, LineHoverProbesThreePixelsAndReadsNegativePointIndexes) {
    Points().push_back(Point(20, 0));  // 4
    Points().push_back(Point(20, 6));  // 5
    Spans().push_back(ComplexSpan(3, "X3", 4, -9995));
    struct Case {
        float scale;
        int x, y;
        int32_t line;
    };
    for (const Case& c :
         std::vector<Case>{{0.01f, 303, 470, 3}, {0.01f, 130, 502, 0}, {0.05f, 102, 350, 1}}) {
        mouse.View.PlanScale = c.scale;
        mouse.Fields().PickedLine = -1;
        mouse.HoverPlanLine(canvas, c.x, c.y);
        EXPECT_EQ(mouse.Fields().PickedLine, c.line) << c.x;
        EXPECT_EQ(mouse.Fields().InfoText, std::to_string(c.line));
    }
    mouse.View.PlanScale = 0.01f;
    mouse.Fields().PickedLine = -1;
    mouse.HoverPlanLine(canvas, 304, 470);  // 4 pixels off X3
    EXPECT_EQ(mouse.Fields().PickedLine, -1);

    // Along one line nothing is drawn back grey; onto another the one before is.
    const auto grey = [&] {
        return std::ranges::count_if(
            canvas.calls, [](const std::string& c) { return c.find("808080") != std::string::npos; });
    };
    mouse.HoverPlanLine(canvas, 120, 500);
    mouse.HoverPlanLine(canvas, 140, 500);
    EXPECT_EQ(grey(), 0);
    mouse.HoverPlanLine(canvas, 100, 480);  // line 1
    EXPECT_GT(grey(), 0);
}

TEST_F(MouseFloor, GridPointHoverTakesPointsWithinThirtyCentimetresAtAnyZoom) {
    mouse.HoverGridPoint(canvas, 162, 500);  // (6.2, 0)
    EXPECT_EQ(s.HoveredObject, 1);
    EXPECT_TRUE(s.PlanHighlightOn);
    s.HoveredObject = kNoObject;
    s.PlanHighlightOn = false;
    mouse.HoverGridPoint(canvas, 163, 500);  // 0.3 m off: no point
    EXPECT_EQ(s.HoveredObject, kNoObject);
}

// A slab label is found within the open box of 0.5 m round the slab's centre (3, 3).
TEST_F(MouseFloor, SlabLabelHoverTakesTheSlabWithinHalfAMetre) {
    ComplexObjectRecord& slab =
        Add(4, "S1", 0, {{0.3f, 0.3f}, {5.7f, 0.3f}, {5.7f, 5.7f}, {0.3f, 5.7f}}, 2.5f);
    slab.Tail.LabelX = slab.Tail.LabelY = 3;
    mouse.HoverSlabLabel(canvas, 134, 470);  // (3.4, 3): slab labels not shown
    EXPECT_EQ(mouse.Fields().HoveredSlabLevel, 9999.0f);
    PopupCheckClick(w, ComplexPopupCheck::SlabLabels);  // スラブ名称・天端表示 ticked in the popup
    mouse.HoverSlabLabel(canvas, 134, 470);
    EXPECT_EQ(mouse.Fields().HoveredSlabLevel, 2.5f);
    EXPECT_FALSE(canvas.calls.empty());
    mouse.HoverSlabLabel(canvas, 135, 470);  // (3.5, 3): on the box's edge
    EXPECT_EQ(mouse.Fields().HoveredSlabLevel, 9999.0f);
}

// The segments of the region chosen: the one within 3 pixels, its three numbers in Edit1.
TEST_F(MouseFloor, RegionSegmentHoverReportsTheSegmentUnderTheCursor) {
    Enter(&ComplexMain::Button5Click);
    FormworkModel& m = mouse.Formwork;
    RegionSegmentRecord a, b;
    a.StartX = 0, a.StartY = 0, a.EndX = 6, a.EndY = 0;
    b.StartX = 6, b.StartY = 0, b.EndX = 6, b.EndY = 6;
    b.Group = 2, b.Kind = 5, b.Code = -1;
    m.RegionSegmentList = {a, a, b};
    FormworkRegionRecord region;
    region.FirstPiece = 1;
    region.EndPiece = 3;
    m.FormworkRegionList = {region};
    m.FormworkRegionItem = 0;
    s.ComplexSubMode = 1;
    mouse.PlanMove(canvas, 162, 470);  // (6.2, 3)
    EXPECT_EQ(mouse.Fields().PickedLine, 2);
    EXPECT_EQ(mouse.Fields().InfoText, "2 5 -1");
    EXPECT_EQ(s.HoveredObject, 0);
    mouse.PlanMove(canvas, 130, 502);  // (3, -0.2) on the first segment of the region
    EXPECT_EQ(mouse.Fields().PickedLine, 1);
}

// --- plan gestures ---

TEST_F(MouseFloor, CtrlDragZoomsToTheBandAndCtrlClicksStep) {
    mouse.PlanPress(100, 100, kMouseCtrl | kMouseLeft);
    mouse.PlanMove(canvas, 150, 160);
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_NE(canvas.calls.back().find(" not"), std::string::npos);  // the band by the inverting pen
    const std::string band = canvas.calls.back();
    mouse.PlanRelease(canvas, 150, 160);
    EXPECT_EQ(canvas.calls.back(), band);  // drawn once more: taken away
    EXPECT_EQ(view.zooms, (std::vector<std::string>{"band 150"}));
    EXPECT_FALSE(w.State().ZoomBandActive);

    struct Case {
        MouseShift buttons;
        float zoom;
        std::string zoomed;
    };
    for (const Case& c : std::vector<Case>{{kMouseLeft, 1, "at 10,10 1"},
                                           {kMouseRight, 2, "at 10,10 -1"},
                                           {kMouseRight, 1.2f, "at 10,10 0"},
                                           {kMouseLeft | kMouseRight, 2, "at 10,10 0"}}) {
        view.zooms.clear();
        s.PlanZoom = c.zoom;
        mouse.PlanPress(10, 10, kMouseCtrl | c.buttons);
        mouse.PlanMove(canvas, 15, 15);  // a band too small to zoom to
        mouse.PlanRelease(canvas, 15, 15);
        ASSERT_EQ(view.zooms.size(), 1u);
        EXPECT_EQ(view.zooms[0], c.zoomed.substr(0, 3) + "15,15" + c.zoomed.substr(8));
    }
}

// A Ctrl press never reaches the click actions.
TEST_F(MouseFloor, CtrlClickInTheThickeningModePicksNoBeam) {
    Enter(&ComplexMain::Button1Click);
    mouse.PlanMove(canvas, 130, 500);
    mouse.PlanPress(130, 500, kMouseCtrl | kMouseLeft);
    mouse.PlanRelease(canvas, 130, 500);
    EXPECT_EQ(s.RepresentativeBeam, kNoObject);
    EXPECT_EQ(Object(2).Place.Colour, 0);
}

// Point moves: a click without a move closes the rectangle with the paint box's corner; the
// rectangle then stays until 再指定.
TEST_F(MouseFloor, PointMoveClickClosesTheRectangleToTheTopLeftCorner) {
    Enter(&ComplexMain::Button22Click);
    Points().push_back(Point(-20, 40));     // 4: pixel (-100, 100), outside
    mouse.PlanPress(170, 400, kMouseLeft);  // (7, 10)
    mouse.PlanRelease(canvas, 170, 400);
    // The rectangle from (7, 10) to the corner (-10, 50): x -10 .. 7, y 10 .. 50 holds no point.
    EXPECT_TRUE(std::ranges::all_of(Points(), [](const ComplexGridPointRecord& g) { return g.State == 0; }));
    EXPECT_TRUE(w.State().MoveRangeSet);

    w.State().MoveRangeSet = false;
    mouse.PlanPress(170, 510, kMouseLeft);  // (7, -1): the rectangle to (-10, 50) holds points 0 to 3
    mouse.PlanRelease(canvas, 170, 510);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Points()[i].State, 1) << i;
    EXPECT_EQ(Points()[4].State, 0);
}

// A Shift click groups and ungroups the hovered beam; the representative stays with its message.
TEST_F(MouseFloor, ShiftClickTogglesTheGroupButKeepsTheRepresentative) {
    Enter(&ComplexMain::Button1Click);
    Click(130, 440);  // G2 becomes the representative
    ASSERT_EQ(s.RepresentativeBeam, 4);
    EXPECT_EQ(Object(4).Place.Colour, kSelectedColour);
    Click(130, 500, kMouseShift | kMouseLeft);  // G1 joins the group
    EXPECT_EQ(Object(2).Place.Colour, kGroupedColour);
    EXPECT_EQ(Object(2).Tail.GroupMark, 9999.0f);
    Click(130, 500, kMouseShift | kMouseLeft);  // and leaves it
    EXPECT_EQ(Object(2).Place.Colour, 0);
    EXPECT_EQ(Object(2).Tail.GroupMark, 0.0f);
    Click(130, 440, kMouseShift | kMouseLeft);
    EXPECT_EQ(p.messages.LastText(), "指定梁は断面表示中の代表梁です。グループから排除できません。");
    EXPECT_EQ(Object(4).Place.Colour, kSelectedColour);
}

// Where the hover keeps an edge's vertex (auxiliary members) or a grid point (formwork), a Shift
// click groups nothing; in the slit mode it takes the wall under the cursor.
TEST_F(MouseFloor, ShiftClickInModesWithoutMembersIsIgnoredAndInSlitsTakesTheWall) {
    struct Case {
        int32_t button;  // the mode button: 11 auxiliary, 5 formwork, 2 slits
        int x, y;
        int32_t hovered;  // what the mode's hover left
        std::vector<int32_t> colours;
    };
    const std::vector<Case> cases = {
        {11, 100, 505, 2, {0, 0, 0, 0, 0}},              // vertex 2 of C1, not G1
        {5, 100, 500, 2, {0, 0, 0, 0, 0}},               // grid point 0
        {2, 100, 470, 2, {0, 0, 0, kGroupedColour, 0}},  // (0, 3) in W1
    };
    for (const Case& c : cases) {
        for (ComplexObjectRecord& o : Objects()) o.Place.Colour = 0;
        if (c.button == 11) Enter(&ComplexMain::Button11Click);
        if (c.button == 5) Enter(&ComplexMain::Button5Click);
        if (c.button == 2) Enter(&ComplexMain::Button2Click);
        mouse.PlanPress(c.x, c.y, kMouseShift | kMouseLeft);
        s.HoveredObject = c.hovered;
        mouse.PlanRelease(canvas, c.x, c.y);
        std::vector<int32_t> colours;
        for (const ComplexObjectRecord& o : Objects()) colours.push_back(o.Place.Colour);
        EXPECT_EQ(colours, c.colours) << s.ComplexMode;
    }
}

TEST_F(MouseFloor, ShiftDragGroupsTheBeamsInTheBand) {
    Enter(&ComplexMain::Button1Click);
    mouse.PlanPress(90, 520, kMouseShift | kMouseLeft);  // (-1, -2)
    mouse.PlanMove(canvas, 170, 420);                    // (7, 8): G1 and G2 inside
    mouse.PlanRelease(canvas, 170, 420);
    EXPECT_EQ(Object(2).Place.Colour, kGroupedColour);
    EXPECT_EQ(Object(4).Place.Colour, kGroupedColour);
    EXPECT_EQ(Object(3).Place.Colour, 0);  // a wall
}

// An Alt click without a drag marks what lies between the click and the paint box's corner.
TEST_F(MouseFloor, AltClickMarksTheBandToTheTopLeftCorner) {
    Enter(&ComplexMain::Button2Click);
    Click(130, 470, kMouseAlt | kMouseLeft);  // (3, 3); the corner (0, 0) is (-10, 50)
    ASSERT_EQ(view.cutBands.size(), 1u);
    const WorkPolygon& band = view.cutBands[0];
    EXPECT_EQ(band.Count, 4);
    EXPECT_FLOAT_EQ(band.X[0], 3);
    EXPECT_FLOAT_EQ(band.Y[0], 3);
    EXPECT_FLOAT_EQ(band.X[2], -10);
    EXPECT_FLOAT_EQ(band.Y[2], 50);
    EXPECT_TRUE(
        std::ranges::all_of(Objects(), [](const ComplexObjectRecord& o) { return o.Place.Colour == 0; }));
}

// In idle mode a Shift click picks the object under the cursor, never the first one.
TEST_F(MouseFloor, IdleShiftClickPicksARepresentativeExceptTheFirstObject) {
    Click(99, 501, kMouseShift | kMouseLeft);  // C1, index 0
    EXPECT_EQ(s.RepresentativeBeam, 0);
    EXPECT_EQ(Object(0).Place.Colour, 0);
    EXPECT_EQ(p.host.SectionOpens(), 0);
    Object(3).Name.Set("耐震壁W1");  // the first 6 bytes on disk: 3 characters
    Click(100, 470, kMouseShift | kMouseLeft);
    EXPECT_EQ(s.RepresentativeBeam, 3);
    EXPECT_EQ(Object(3).Place.Colour, kSelectedColour);
    EXPECT_EQ(p.host.SectionOpens(), 1);
    EXPECT_EQ(s.CurrentWallName, "耐震壁");
    EXPECT_TRUE(s.SectionShown);
}

// In idle mode a plain click builds the section only while a section check is armed: with
// 断面確認（現階） on floor 1 over floors 1 and 2. A right click opens the popup and changes
// nothing.
TEST_F(MouseFloor, IdleClickBuildsTheSectionOnlyWithASectionCheck) {
    Click(130, 500);
    EXPECT_FALSE(s.SectionShown);
    EXPECT_TRUE(mouse.PlanPress(130, 500, kMouseRight));
    mouse.PlanRelease(canvas, 130, 500);
    EXPECT_EQ(s.RepresentativeBeam, kNoObject);
    EXPECT_EQ(Object(2).Place.Colour, 0);

    SectionCheckClick(w, 0);  // 断面確認（現階） from the popup arms the click
    ASSERT_TRUE(s.SectionCheckMarks[0]);
    Click(130, 502);  // on line 0 (y 0) within 3 pixels
    EXPECT_EQ(mouse.Fields().PickedLine, 0);
    EXPECT_TRUE(s.SectionShown);
    EXPECT_FALSE(mouse.Section.SectionPartLists[1].empty());
    EXPECT_EQ(p.host.SectionOpens(), 1);
}

// 通り壁入力: the click builds the section of the hovered line and changes no colours.
TEST_F(MouseFloor, LineWallClickBuildsTheLinesSectionWithoutColours) {
    Enter(&ComplexMain::Button9Click);
    s.RadioGroup1Index = 1;
    Click(100, 470);  // on line 1 (x 0)
    EXPECT_EQ(mouse.Fields().PickedLine, 1);
    EXPECT_TRUE(s.SectionShown);
    EXPECT_TRUE(
        std::ranges::all_of(Objects(), [](const ComplexObjectRecord& o) { return o.Place.Colour == 0; }));
    EXPECT_FALSE(mouse.Section.SectionPartLists[1].empty());
    EXPECT_FALSE(mouse.PlanPress(100, 470, kMouseShift | kMouseLeft));  // a group gesture: no popup
}

// --- auxiliary members ---

TEST_F(MouseFloor, FirstAuxClickTakesAColumnEdgeOrTheWholeBeamAxis) {
    Enter(&ComplexMain::Button11Click);
    mouse.View.PlanScale = 0.05f;  // 50 pixels a metre: x = 50 X + 100, y = 500 - 50 Y
    Click(115, 500);               // (0.3, 0): C1's edge from vertex 1 (0.3, -0.3) to 2 (0.3, 0.3)
    ASSERT_EQ(mouse.Fields().PickedLine, 0);
    ASSERT_EQ(s.HoveredObject, 1);
    const AuxClickState& aux = mouse.Fields().Aux;
    EXPECT_EQ(s.ComplexSubMode, 1);
    EXPECT_FLOAT_EQ(aux.Placement.AuxRefSegment.x1, 0.3f);
    EXPECT_FLOAT_EQ(aux.Placement.AuxRefSegment.y1, -0.3f);
    EXPECT_FLOAT_EQ(aux.Placement.AuxRefSegment.y2, 0.3f);
    EXPECT_FLOAT_EQ(aux.Placement.AuxFirstPoint.y, -0.3f);
    // The red dot round the start's pixel (115, 515).
    EXPECT_EQ(canvas.calls.back(), "ellipse 112,512 119,519 pen 0000FF brush FFFFFF");

    s.ComplexSubMode = 0;
    s.AuxTargetKind = 4;
    Click(250, 490);  // (3, 0.2) on G1's first edge
    ASSERT_EQ(mouse.Fields().PickedLine, 2);
    // The axis of G1 is its line from grid point 0 (0, 0) to 1 (6, 0); 耐圧版 becomes its chain.
    EXPECT_EQ(aux.Placement.AuxRefSegment.x1, 0);
    EXPECT_EQ(aux.Placement.AuxRefSegment.x2, 6);
    EXPECT_EQ(s.AuxTargetKind, 14);
}

TEST_F(MouseFloor, SecondAuxClickOnALineMovesTheFirstPointToTheCrossing) {
    Enter(&ComplexMain::Button11Click);
    s.ComplexSubMode = 1;
    AuxClickState& aux = mouse.Fields().Aux;
    aux.Placement.AuxRefSegment = {0, 0, 6, 0};
    aux.Hover.AuxHoverShown = true;
    aux.Hover.AuxHoverItem = 1;  // span 1, line Y1 from point 0 to point 2 (0, 6)...
    aux.Hover.AuxHoverEdge = 9000;
    Points()[0].MoveX = 2;  // ... point 0 moved to (2, 0): the lines cross there
    Click(0, 0);
    EXPECT_NEAR(aux.Placement.AuxFirstPoint.x, 2, 1e-5);
    EXPECT_NEAR(aux.Placement.AuxFirstPoint.y, 0, 1e-5);
    EXPECT_EQ(s.ComplexSubMode, 1);

    aux.Placement.AuxRefSegment = {0, 100, 6, 100};  // parallel far away: no crossing
    aux.Hover.AuxHoverItem = 0;
    Click(0, 0);
    EXPECT_EQ(p.messages.LastText(), "基準参照線と交差しません！");
    aux.Hover.AuxHoverShown = false;
    Click(0, 0);
    EXPECT_EQ(s.ComplexSubMode, 2);
}

// The third click from the column edge x = 0.3: the preview's band from the foot (0.3, 3) to
// (5, 3), 0.2 wide; its near corners lie on the start edge lengthened by 30 m and are snapped
// onto the edge's end when within 1 cm. A beam of type "G9" from the item "1G9 300x600".
struct AuxThirdClick : MouseFloor {
    AuxThirdClick() {
        Enter(&ComplexMain::Button11Click);
        s.RadioGroup7Index = 1;  // 梁
        s.AuxTargetKind = 2;
        s.FixtureItems = {"1G9 300x600"};
        s.FixtureIndex = 0;
        s.ComplexSubMode = 2;
        AuxClickState& aux = mouse.Fields().Aux;
        aux.Placement.AuxStartEdge = {0.3f, 3.1f, 0.3f, 2.8f};
        aux.Placement.AuxRefSegment = aux.Placement.AuxStartEdge;
        aux.Placement.AuxFoot = {0.3f, 3};
        aux.Placement.AuxEndPoint = {5, 3};
        aux.Shown.Band = {GeoPoint{0.31f, 2.9f}, GeoPoint{0.31f, 3.1f}, GeoPoint{5, 3.1f}, GeoPoint{5, 2.9f}};
        // Spans out of index order: the new line must lie above the largest, 7.
        Spans().insert(Spans().begin(), ComplexSpan(7, "X7", 0, 1));
    }
};

TEST_F(AuxThirdClick, WritesTwoPointsALineAboveTheLargestAndTheMember) {
    Click(0, 0);
    ASSERT_EQ(Points().size(), 6u);
    EXPECT_EQ(Points()[4].X, 0.3f);
    EXPECT_EQ(Points()[5].X, 5.0f);
    ASSERT_EQ(Spans().size(), 5u);
    const ComplexSpanRecord& line = Spans().back();
    EXPECT_EQ(line.LineIndex, 8);
    EXPECT_EQ(line.StartPoint, 4);
    EXPECT_EQ(line.EndPoint, 5);
    ASSERT_EQ(Objects().size(), 6u);
    const ComplexObjectRecord& o = Objects().back();
    EXPECT_EQ(o.Name.Text(), "G9");
    EXPECT_EQ(o.Kind, 2);
    EXPECT_EQ(o.Place.PointOrLine, 8);
    EXPECT_EQ(o.Place.SpanCount, 1);
    EXPECT_EQ(o.EndVertex - o.FirstVertex, 4);
    // The start edge's line x = 0.3 cuts the sides: corners 1 and 0 at x 0.3; corner 1 (0.3, 3.1)
    // is the edge's start: nothing to move.
    const ComplexVertexRecord& c0 = store.VertexLists[1][static_cast<std::size_t>(o.FirstVertex)];
    const ComplexVertexRecord& c1 = store.VertexLists[1][static_cast<std::size_t>(o.FirstVertex + 1)];
    EXPECT_NEAR(c0.X, 0.3f, 1e-5);
    EXPECT_NEAR(c0.Y, 2.9f, 1e-5);
    EXPECT_NEAR(c1.X, 0.3f, 1e-5);
    EXPECT_NEAR(c1.Y, 3.1f, 1e-5);
    EXPECT_EQ(s.ComplexSubMode, 0);
}

// The band's near side 5 mm above the start edge's end (0.3, 3.1): its corner on the edge's line
// lies within 1 cm of that end, so the whole band moves down 5 mm onto it.
TEST_F(AuxThirdClick, ANearCornerSnapsOntoTheBaseEdgesEndWithTheWholeBand) {
    mouse.Fields().Aux.Shown.Band = {GeoPoint{0.31f, 2.905f}, GeoPoint{0.31f, 3.105f}, GeoPoint{5, 3.105f},
                                     GeoPoint{5, 2.905f}};
    Click(0, 0);
    const ComplexObjectRecord& o = Objects().back();
    const auto corner = [&](int k) {
        return store.VertexLists[1][static_cast<std::size_t>(o.FirstVertex + k)];
    };
    EXPECT_NEAR(corner(1).X, 0.3f, 1e-5);
    EXPECT_NEAR(corner(1).Y, 3.1f, 1e-5);
    EXPECT_NEAR(corner(0).Y, 2.9f, 1e-5);
    EXPECT_NEAR(corner(2).X, 5.0f, 1e-5);
    EXPECT_NEAR(corner(2).Y, 3.1f, 1e-5);
    EXPECT_NEAR(corner(3).Y, 2.9f, 1e-5);
}

// A slab outline chain adds two grid points and a line per segment, no object, and goes on from
// the segment's end until a segment ends on a member edge.
TEST_F(AuxThirdClick, ASlabOutlineChainGoesOnUntilAMemberEdge) {
    s.AuxTargetKind = 13;
    Click(0, 0);
    EXPECT_EQ(Points().size(), 6u);
    EXPECT_EQ(Spans().size(), 5u);
    EXPECT_EQ(Objects().size(), 5u);
    EXPECT_EQ(s.ComplexSubMode, 2);
    const AuxClickState& aux = mouse.Fields().Aux;
    EXPECT_EQ(aux.Placement.AuxFoot.x, 5.0f);
    EXPECT_EQ(aux.Placement.AuxFirstPoint.x, 0.3f);
    EXPECT_EQ(aux.Placement.AuxStartEdge.x2, 5.0f);

    mouse.Fields().Aux.Placement.AuxEndPoint = {5, 6};
    mouse.Fields().Aux.Hover.AuxHoverShown = true;
    mouse.Fields().Aux.Hover.AuxHoverItem = 4;  // G2's edge from vertex 16
    mouse.Fields().Aux.Hover.AuxHoverEdge = 16;
    mouse.Fields().Aux.Hover.AuxEndEdge = {0.3f, 5.8f, 5.7f, 5.8f};
    Click(0, 0);
    EXPECT_EQ(Points().size(), 8u);
    EXPECT_EQ(Spans().back().LineIndex, 9);
    EXPECT_EQ(Objects().size(), 5u);
    EXPECT_EQ(s.ComplexSubMode, 0);
}

// The floor change reloads the grid points and spans: the new member's line must have reached
// the files first, and the close writes them too.
// The member's name drops the item's first character and ends before its first blank; an item
// without a blank gives the whole rest.
TEST_F(AuxThirdClick, TheMemberIsNamedFromItsTypeItem) {
    s.FixtureItems = {"★壁W9 200", "・EW12"};
    s.AuxTargetKind = 5;
    Click(0, 0);
    EXPECT_EQ(Objects().back().Name.Text(), "壁W9");
    EXPECT_EQ(Objects().back().Place.Level1, 9999.0f);  // a wall: the storey's height
    s.ComplexSubMode = 2;
    mouse.Fields().Aux.AuxMemberType = 1;
    s.FixtureIndex = 1;
    Click(0, 0);
    EXPECT_EQ(Objects().back().Name.Text(), "EW12");
}

TEST_F(AuxThirdClick, FloorChangeAndCloseKeepTheNewMembersLine) {
    Click(0, 0);
    w.ComboBox1Change(0);  // to 1F
    ASSERT_EQ(AppState().CurrentFloor, 2);
    const auto spans = ReadCountedRecords<ComplexSpanRecord>(p.work.Read(ComplexSpanFileName(1)));
    const auto points = ReadCountedRecords<ComplexGridPointRecord>(p.work.Read(ComplexGridPointFileName(1)));
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans.back().LineIndex, 8);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[5].X, 5.0f);
    w.ComboBox1Change(1);  // back: the member finds its line
    EXPECT_EQ(store.SpanLists[1].back().LineIndex, store.ObjectLists[1].back().Place.PointOrLine);

    Enter(&ComplexMain::Button11Click);  // the floor change left the mode
    s.AuxTargetKind = 2;
    s.ComplexSubMode = 2;
    mouse.Fields().Aux.Placement.AuxFoot = {1, 1};
    mouse.Fields().Aux.Placement.AuxEndPoint = {2, 2};
    Click(0, 0);
    ASSERT_TRUE(w.FormClose());
    EXPECT_EQ(ReadCountedRecords<ComplexSpanRecord>(p.work.Read(ComplexSpanFileName(1))).size(), 6u);
    EXPECT_EQ(ReadCountedRecords<ComplexGridPointRecord>(p.work.Read(ComplexGridPointFileName(1))).size(),
              8u);
}

// When the new lines cannot be written the floor stays, with them, and a later close writes them
// with the member.
// The floor's grid points grow to 104 (2,500 bytes) over a limit the thickening file (2,008
// bytes) stays under.
TEST_F(AuxThirdClick, AFailedWriteOfTheNewLinesKeepsTheFloor) {
    for (int i = 0; i < 98; ++i) Points().push_back(Point(static_cast<float>(i), 20));
    Click(0, 0);
    {
        test::FullDisk disk(2200);
        w.ComboBox1Change(0);
    }
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_FALSE(p.messages.Texts().empty());
    EXPECT_EQ(store.SpanLists[1].back().LineIndex, 8);
    // Nor does the close write the new member without its line: the project's two objects stay.
    {
        test::FullDisk disk(2200);
        EXPECT_FALSE(w.FormClose());
    }
    EXPECT_EQ(ReadCountedRecords<ComplexObjectRecord>(p.work.Read(ComplexObjectFileName(1))).size(), 2u);
    ASSERT_TRUE(w.FormClose());
    EXPECT_EQ(ReadCountedRecords<ComplexSpanRecord>(p.work.Read(ComplexSpanFileName(1))).back().LineIndex, 8);
    EXPECT_EQ(ReadCountedRecords<ComplexObjectRecord>(p.work.Read(ComplexObjectFileName(1))).size(), 6u);
}

// --- formwork ---

TEST_F(MouseFloor, FrameLineJoinsTwoClickedPointsAndASecondClickCancels) {
    Enter(&ComplexMain::Button5Click);
    s.CheckBox9Checked = true;
    Click(100, 500);  // point 0 (0, 0)
    EXPECT_EQ(Points()[0].State, 1);
    Click(160, 500);  // point 1 (6, 0)
    ASSERT_EQ(mouse.FrameLines.size(), 1u);
    EXPECT_EQ(mouse.FrameLines[0].X2, 6.0f);
    EXPECT_EQ(Points()[0].State, 0);
    EXPECT_EQ(Points()[1].State, 0);

    Click(100, 440);  // point 2 marked
    Click(100, 440);  // again: unmarked, no line
    EXPECT_EQ(Points()[2].State, 0);
    EXPECT_EQ(mouse.FrameLines.size(), 1u);
    Click(160, 440);  // starts afresh
    EXPECT_EQ(mouse.FrameLines.size(), 1u);
    EXPECT_EQ(Points()[3].State, 1);
}

// A beam G1 from (3, 3) to (7, 3.4) alone on the floor: a click above it traces the outline
// round the beam from its nearest edge, a new region; no beam point lies outside that outline,
// so it is 外部. Its number is the list's selection before it is added, + 1: 0 on an empty list.
TEST_F(MouseFloor, FormworkClickDesignatesARegionOnceAndThenSelectsIt) {
    LoneBeamDesignation();
    Click(150, 460);  // (5, 4)
    ASSERT_EQ(mouse.Formwork.FormworkRegionList.size(), 1u);
    const FormworkRegionRecord& region = mouse.Formwork.FormworkRegionList[0];
    EXPECT_EQ(region.EndPiece - region.FirstPiece, 4);
    EXPECT_EQ(region.Name, "No.0 外部");
    EXPECT_EQ(region.KindText, "1.普通");
    EXPECT_EQ(s.FixtureItems, (std::vector<std::string>{"No.0 外部"}));
    EXPECT_EQ(s.FixtureIndex, 0);
    EXPECT_EQ(s.ComplexSubMode, 10);
    Click(150, 460);  // the designated region is shown: clicks do nothing
    EXPECT_EQ(mouse.Formwork.FormworkRegionList.size(), 1u);

    Enter(&ComplexMain::Button5Click);
    s.RegionNameText.clear();
    Click(150, 480);  // (5, 2) below the beam: the same outline, selected, nothing added
    EXPECT_EQ(mouse.Formwork.FormworkRegionList.size(), 1u);
    EXPECT_EQ(s.FixtureIndex, 0);
    EXPECT_EQ(s.RegionNameText, "No.0 外部");
    EXPECT_EQ(s.RegionKindIndex, 1);
}

// A window that draws the placement preview and unfolds the region's faces as the composite
// window does, on a second mouse over the same floor.
struct PreviewMouseView final : ComplexMouseView {
    void DrawAuxPreview(int x, int y) override {
        AuxClickState& aux = mouse->Fields().Aux;
        label = tesk::DrawAuxPreview(canvas, mouse->View, mouse->PlanMode(), mouse->Floor(), aux.Placement,
                                     aux.Shown, aux.Hover, x, y);
    }
    void BuildFormworkFaces() override { BuildRegionFaces(*mouse, 660, 360); }
    ComplexMouse* mouse = nullptr;
    RecordingCanvas canvas;
    std::optional<AuxLengthLabel> label;
};

struct PreviewFloor : MouseFloor {
    PreviewMouseView preview;
    ComplexMouse drawn{w, preview};
    PreviewFloor() { preview.mouse = &drawn; }
    void ClickDrawn(int x, int y) {
        drawn.PlanMove(canvas, x, y);
        drawn.PlanPress(x, y, kMouseLeft);
        drawn.PlanRelease(canvas, x, y);
    }
};

// 50 pixels a metre (x = 50 X + 100, y = 500 - 50 Y). The base is C1's edge x 0.3 from (0.3, -0.3)
// (the first point) to (0.3, 0.3); the beam type G9 is 0.3 wide.
TEST_F(PreviewFloor, ThePreviewTakesTheTypesWidthTheFreeAngleTheSnapAndTheScroll) {
    GirderLstRecord g9;
    g9.Name.text = "G9";
    g9.Sections[2].Width = 0.3f;
    store.GirderLists[1] = {g9};
    s.RadioGroup7Index = 1;  // 梁
    Enter(&ComplexMain::Button11Click);
    ASSERT_EQ(s.FixtureIndex, 0);
    mouse.View.PlanScale = 0.05f;
    ClickDrawn(115, 500);
    ASSERT_EQ(s.ComplexSubMode, 1);
    s.PlanScrollX = 20;
    s.PlanScrollY = 10;

    // The mouse at (3, 0.1): the foot on the edge (0.3, 0.1), the band 0.15 to either side of
    // y 0.1; 0.4 from the first point: "400" centred over pixels (115, 515) .. (115, 495), at
    // 115 - (2 x 9) / 2 - 20 = 86 and 505 - 5 - 10 = 490.
    drawn.PlanMove(canvas, 250, 495);
    const AuxClickState& aux = drawn.Fields().Aux;
    EXPECT_FLOAT_EQ(aux.Placement.AuxFoot.x, 0.3f);
    EXPECT_FLOAT_EQ(aux.Placement.AuxFoot.y, 0.1f);
    EXPECT_NEAR(aux.Shown.Band[1].y, 0.25f, 1e-5);
    EXPECT_NEAR(aux.Shown.Band[0].y, -0.05f, 1e-5);
    ASSERT_TRUE(preview.label);
    EXPECT_EQ(preview.label->Caption, "400");
    EXPECT_EQ(preview.label->Left, 86);
    EXPECT_EQ(preview.label->Top, 490);

    // The start fixed; the end square to the base edge: (4, 2) gives (4, 0.1), 3.7 m, centred
    // over 115 .. 300 at 115 + 185 / 2 - (3 x 9) / 2 - 20 = 174.
    ClickDrawn(250, 495);
    ASSERT_EQ(s.ComplexSubMode, 2);
    drawn.PlanMove(canvas, 300, 400);
    EXPECT_FLOAT_EQ(aux.Placement.AuxEndPoint.y, 0.1f);
    ASSERT_TRUE(preview.label);
    EXPECT_EQ(preview.label->Caption, "3700");
    EXPECT_EQ(preview.label->Left, 174);
    EXPECT_EQ(preview.label->Top, 480);
    // At a free angle the end is the mouse: hypot(3.7, 1.9) = 4.159 m, to 0.1 m with "100mm".
    s.CheckBox9Checked = true;
    s.SnapDivisions = 10;
    drawn.PlanMove(canvas, 300, 400);
    EXPECT_FLOAT_EQ(aux.Placement.AuxEndPoint.y, 2.0f);
    EXPECT_EQ(preview.label->Caption, "4200");
}

// With 断面（起絵）を表示する the designation unfolds the new region round G1 (4 x 0.4 m): its
// perimeter 8.8 m on a 3.0 m floor fits 660 x 360 at min(600 / 8800, 300 / 3000) pixels a
// millimetre, centred: 330 - 4.4 x 68.18 = 30, 180 - 1.5 x 68.18 = 78.
TEST_F(PreviewFloor, TheDesignationWithTheElevationShownUnfoldsTheRegionsFaces) {
    LoneBeamDesignation();
    s.CheckBox1Checked = true;
    store.ExtraOutlineList.assign(3, OutlineRecord{});  // faces of an earlier region
    ClickDrawn(150, 460);
    ASSERT_EQ(drawn.Formwork.FormworkRegionList.size(), 1u);
    EXPECT_GT(s.Panels.SectionAreaHeight, 0);  // the area that holds the elevation is open
    const auto& faces = store.ExtraOutlineList;
    ASSERT_FALSE(faces.empty());
    float length = 0;
    for (const OutlineRecord& face : faces)
        if (face.Kind == 2 && face.Y[1] < -1) length += face.X[2] - face.X[0];
    EXPECT_NEAR(length, 8.8f, 1e-4);
    EXPECT_NEAR(mouse.View.SectionScale, 600.0f / 8800, 1e-6);
    EXPECT_EQ(mouse.View.SectionOriginX, 30);
    EXPECT_EQ(mouse.View.SectionOriginY, 78);
}

// --- section and detail views ---

// A column part of floor 1 from x 5.7 to 6.3 (pixels 107 .. 113), vertices 0 (5.7, 3) 1 (5.7, 0)
// 2 (6.3, 0) 3 (6.3, 3); the reference line of the floor at x 2 (pixel 70).
struct RangeHover : MouseFloor {
    RangeHover() {
        Enter(&ComplexMain::Button1Click);
        s.SectionShown = true;
        w.State().RangePickActive = true;
        SectionPartRecord column;
        column.Kind = kPartVertical;
        column.Name = "C2";
        column.FirstVertex = 0;
        column.EndVertex = 4;
        mouse.Section.SectionPartLists[1] = {SectionPartRecord{}, column};
        mouse.Section.SectionPartLists[1][0].Kind = kPartBeam;
        mouse.Section.SectionVertexLists[1] = {
            {0, 5.7f, 3, 0}, {0, 5.7f, 0, 0}, {0, 6.3f, 0, 0}, {0, 6.3f, 3, 0}};
        SectionMemberRecord ref;
        ref.Position = 2;
        mouse.Section.SectionMemberLists[1] = {ref};
        s.HoveredSectionPart = 0;  // the representative's part
    }
};

TEST_F(RangeHover, KeepsTheEdgesVertexApartFromTheSectionPart) {
    SectionMouseMoveDispatch(mouse, canvas, 107, 385);  // (5.7, 1.5) on the first side
    EXPECT_EQ(mouse.Fields().RangeHoverPart, 1);
    EXPECT_EQ(mouse.Fields().RangeHoverVertex, 0);
    EXPECT_EQ(s.HoveredSectionPart, 0);
    EXPECT_EQ(canvas.calls.back(), "line 107,370 107,400 pen 0000FF w1");
    SectionMouseMoveDispatch(mouse, canvas, 113, 385);  // the last side, from vertex 3 to 2
    EXPECT_EQ(mouse.Fields().RangeHoverVertex, 3);
    EXPECT_EQ(s.HoveredSectionPart, 0);
    SectionMouseUpDispatch(mouse, canvas, 113, 385);
    EXPECT_TRUE(mouse.Fields().RangeClicked);
    EXPECT_FLOAT_EQ(w.State().RangeLineX, 6.3f);
}

TEST_F(RangeHover, TheReferenceLineIsRedrawnDottedOnTheNextHit) {
    SectionMouseMoveDispatch(mouse, canvas, 70, 385);
    EXPECT_TRUE(mouse.Fields().RangeOnReferenceLine);
    EXPECT_EQ(mouse.Fields().RangeHoverPart, kNoObject);
    canvas.calls.clear();
    SectionMouseMoveDispatch(mouse, canvas, 107, 385);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0], "line 70,1400 70,-600 pen 000000 w1");
    EXPECT_FALSE(mouse.Fields().RangeOnReferenceLine);
}

// The range of G1 picked on the section once its face and thickness are entered: C1's right
// face (0.3) clicked, the cursor moved on to 1.5 m (1.2 m from the face, at the 10mm step the
// rows 10 x (1.2 -+ 0.1) with the 10-mm digit open), the digit 7 taken from row "12x0": the
// range starts 1270 mm from the face, at 1.57, 1570 mm from the range origin (0 here); the end
// typed; OK thickens G1.
TEST_F(MouseFloor, TheRangeIsPickedOnTheSectionOnceTheThicknessIsEntered) {
    Enter(&ComplexMain::Button1Click);
    Click(130, 500);  // (3, 0) in G1
    ASSERT_EQ(s.RepresentativeBeam, 2);
    ShowRangePanel(mouse, 210);  // what the window does for the beam picked: columns 21 wide
    ASSERT_TRUE(s.Thick.RangePanelShown);
    EXPECT_FALSE(s.RangePickActive);

    // Before the thickness nothing on the section answers the mouse.
    SectionMouseMoveDispatch(mouse, canvas, 53, 385);
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 53, 385);
    EXPECT_FALSE(s.SectionHighlightOn);
    EXPECT_FALSE(mouse.Fields().RangeClicked);

    // The bottom face, 2.4 m up (SL 3.0 - 0.6), made 100 deeper: -700 from SL.
    s.DetailCutShown = BuildDetailCut(mouse.Floor(), 2, {3.0f, 2.4f, 2.4f, 3.0f}, "G1");
    ASSERT_TRUE(s.DetailCutShown);
    store.WorkMashicon.FaceCodes[0] = 1;
    s.ThicknessText1 = "-700";
    EXPECT_EQ(ThicknessEnter(w, false), ThickFocus::RangeStart);
    EXPECT_EQ(store.WorkMashicon.FaceCount, 1);
    EXPECT_TRUE(s.RangePickActive);
    // A click where no range line is lit, the highlight flag left on by the detail view.
    s.SectionHighlightOn = true;
    SectionMouseMoveDispatch(mouse, canvas, 80, 385);
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 80, 385);
    EXPECT_FALSE(mouse.Fields().RangeClicked);

    canvas.calls.clear();
    SectionMouseMoveDispatch(mouse, canvas, 53, 385);  // C1's right face, 0.3
    ASSERT_TRUE(s.SectionHighlightOn);
    EXPECT_EQ(canvas.calls.back(), "line 53,365 53,395 pen 0000FF w1");  // red, 0.5 .. 3.5 up
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 53, 385);
    EXPECT_TRUE(mouse.Fields().RangeClicked);
    EXPECT_EQ(s.Thick.ClickedRangeLine, RangeLineKind::Frame);
    EXPECT_FLOAT_EQ(s.RangeLineX, 0.3f);
    SectionMouseMoveDispatch(mouse, canvas, 65, 385);  // 1.5 m
    EXPECT_EQ(s.Thick.RangeRowTexts, (std::array<std::string, 3>{"11x0", "12x0", "13x0"}));

    RangeRowHover(w, 1);
    DigitStripHover(w, 7 * 22 + 3);
    ASSERT_EQ(MarkedDigit(s.Thick), 7);
    EXPECT_EQ(DigitPicked(w), ThickFocus::RangeEnd);
    EXPECT_FLOAT_EQ(mouse.Thickening.RangeStartX, 1.57f);
    EXPECT_EQ(mouse.Thickening.StartText, "1570");
    EXPECT_TRUE(s.Thick.RangePanelShown);
    EXPECT_EQ(RangeEnter(w, "5700"), ThickFocus::Ok);  // C2's face

    ThickeningOk(w);
    ASSERT_EQ(store.MashiconList.size(), 2u);  // the fixture's thickening of object 0 and G1's
    const MashiconRecord& made = store.MashiconList[1];
    EXPECT_EQ(made.ObjectIndex, 2);
    EXPECT_FLOAT_EQ(made.RangeStartX, 1.57f);
    EXPECT_FLOAT_EQ(made.RangeEndX, 5.7f);
    EXPECT_NEAR(made.FaceThickness[0], 0.1f, 1e-5);
    // The entry is cleared for the next thickening: the range lines wait for its thickness.
    EXPECT_FALSE(s.RangePickActive);
    EXPECT_TRUE(s.Thick.RangePanelShown);
}

// G3 on the second span of X1, from point 1 (6, 0) to a point 4 at (12, 0): X1's section runs
// from point 0, so the start node of G3's first span lies 6 m along it. Once a thickness was
// entered, accepted or refused, the range is counted from there: 始点 500 is 6.5. The origin is
// shown as three red lines across the ruler at 10 x 6 + 50 = 110 and a red line across the
// section from level -100 to 100, until the next beam is picked or the entry is undone.
TEST_F(MouseFloor, TheThicknessEnterCountsTheRangeFromTheStartNodeOfTheBeamsSpan) {
    Points().push_back(Point(12, 0));
    ComplexSpanRecord second = ComplexSpan(0, "X1", 1, 4);
    second.PositionInLine = 1;
    Spans().insert(Spans().begin() + 1, second);
    ComplexObjectRecord& g3 =
        Add(2, "G3", 0, {{6.3f, 0.2f}, {11.7f, 0.2f}, {11.7f, -0.2f}, {6.3f, -0.2f}}, 3.0f);
    g3.Place.FirstSpan = 1;
    g3.Place.SpanCount = 1;
    Enter(&ComplexMain::Button1Click);
    Click(190, 500);  // (9, 0) in G3
    ASSERT_EQ(s.RepresentativeBeam, 5);
    ThickeningEntry& e = mouse.Thickening;
    EXPECT_FLOAT_EQ(e.BeamStartX, 6.3f);
    EXPECT_FALSE(e.OriginShown);

    struct Case {
        const char* what;
        bool side;
        int32_t face;
        const char* typed;
        int32_t faceCount;
    };
    const Case cases[] = {
        {"the bottom 100 deeper", false, 1, "-700", 1},
        {"the top below the beam's top: refused", false, 3, "-500", 0},
        {"a side thinner than nothing: refused", true, 0, "-50", 0},
    };
    for (const Case& c : cases) {
        e.RangeOriginX = e.LineOffsetX = 0;
        e.OriginShown = false;
        store.WorkMashicon.FaceCount = 0;
        store.WorkMashicon.FaceCodes = {c.face, MashiconRecord::kNoFace};
        s.DetailCutShown = BuildDetailCut(mouse.Floor(), 5, {3.0f, 2.4f, 2.4f, 3.0f}, "G3");
        ASSERT_TRUE(s.DetailCutShown) << c.what;
        (c.side ? s.ThicknessText2 : s.ThicknessText1) = c.typed;
        EXPECT_EQ(ThicknessEnter(w, c.side), ThickFocus::RangeStart) << c.what;
        EXPECT_EQ(store.WorkMashicon.FaceCount, c.faceCount) << c.what;
        EXPECT_FLOAT_EQ(e.RangeOriginX, 6) << c.what;
        EXPECT_FLOAT_EQ(e.LineOffsetX, 6) << c.what;
        EXPECT_TRUE(e.OriginShown) << c.what;
    }
    const auto redLines = [](const RecordingCanvas& drawn) {
        std::vector<std::string> red;
        std::ranges::copy_if(drawn.calls, std::back_inserter(red), [](const std::string& call) {
            return call.find("pen 0000FF") != std::string::npos;
        });
        return red;
    };
    RecordingCanvas ruler;
    PaintSectionRulerX(w, ruler, 20, std::nullopt);
    EXPECT_EQ(redLines(ruler),
              (std::vector<std::string>{"line 109,0 109,20 pen 0000FF w1", "line 110,0 110,20 pen 0000FF w1",
                                        "line 111,0 111,20 pen 0000FF w1"}));
    EXPECT_EQ(RangeEnter(w, "500"), ThickFocus::RangeEnd);
    EXPECT_FLOAT_EQ(e.RangeStartX, 6.5f);
    EXPECT_EQ(e.StartText, "500");

    const ComplexView kept = mouse.View;
    RecordingCanvas section;
    std::vector<std::string> notes;
    PaintSection(w, section, notes);
    const ComplexView& v = mouse.View;
    const std::string x = std::to_string(v.SectionX(6));
    const std::string marker = "line " + x + "," + std::to_string(v.SectionY(-100)) + " " + x + "," +
                               std::to_string(v.SectionY(100)) + " pen 0000FF w1";
    EXPECT_EQ(std::ranges::count(section.calls, marker), 1) << marker;
    mouse.View = kept;

    // Another beam picked: no origin shown until its thickness is entered.
    Click(130, 500);  // G1
    ASSERT_EQ(s.RepresentativeBeam, 2);
    EXPECT_FALSE(e.OriginShown);
    RecordingCanvas plain;
    PaintSectionRulerX(w, plain, 20, std::nullopt);
    EXPECT_TRUE(redLines(plain).empty());
    // UnDo takes it away too.
    s.DetailCutShown = BuildDetailCut(mouse.Floor(), 2, {3.0f, 2.4f, 2.4f, 3.0f}, "G1");
    store.WorkMashicon.FaceCodes[0] = 1;
    s.ThicknessText1 = "-700";
    ThicknessEnter(w, false);
    EXPECT_TRUE(e.OriginShown);
    EXPECT_FLOAT_EQ(e.RangeOriginX, 0);  // G1 begins at X1's start
    ThickeningUndo(w);
    EXPECT_FALSE(e.OriginShown);
}

// The range of G1 from 1.0 to 3.0 under its bottom face, entered 100 deeper: its detail outline
// from 2.4 down to 2.3. The section marks both ends over those levels in green, three pixels
// wide, with the length "L=2000" between them; with the end not yet set only the start.
TEST_F(MouseFloor, TheSectionMarksTheRangeOverTheEnteredFaces) {
    Enter(&ComplexMain::Button1Click);
    Click(130, 500);  // G1
    ASSERT_EQ(s.RepresentativeBeam, 2);
    MashiconRecord& work = store.WorkMashicon;
    work.FaceCount = 1;
    work.DetailCounts[0] = 4;
    work.DetailX[0] = {-0.2f, 0.2f, 0.2f, -0.2f};
    work.DetailY[0] = {2.4f, 2.4f, 2.3f, 2.3f};
    mouse.Thickening.RangeStartX = 1.0f;
    const auto green = [&] {
        RecordingCanvas section;
        std::vector<std::string> notes;
        PaintSection(w, section, notes);
        std::vector<std::string> marks;
        for (const std::string& c : section.calls)
            if (c.find("pen 008000") != std::string::npos || c.starts_with("text")) marks.push_back(c);
        return marks;
    };
    const auto mark = [&](float x) {
        std::vector<std::string> lines;
        const ComplexView& v = mouse.View;
        for (const int dx : {-1, 0, 1})
            lines.push_back("line " + std::to_string(v.SectionX(x) + dx) + "," +
                            std::to_string(v.SectionY(2.3f)) + " " + std::to_string(v.SectionX(x) + dx) +
                            "," + std::to_string(v.SectionY(2.4f)) + " pen 008000 w1");
        return lines;
    };
    const auto startOnly = green();
    const auto start = mark(1.0f);
    for (const std::string& line : start) EXPECT_EQ(std::ranges::count(startOnly, line), 1) << line;
    EXPECT_EQ(std::ranges::count_if(startOnly,
                                    [](const std::string& c) { return c.find("\"L=") != std::string::npos; }),
              0);
    mouse.Thickening.RangeEndX = 3.0f;
    const auto both = green();
    for (const std::string& line : mark(3.0f)) EXPECT_EQ(std::ranges::count(both, line), 1) << line;
    EXPECT_EQ(std::ranges::count_if(
                  both, [](const std::string& c) { return c.find("\"L=2000\"") != std::string::npos; }),
              1);
    // No face entered: no marks, and no length written at level 0.
    work.FaceCount = 0;
    EXPECT_EQ(std::ranges::count_if(green(),
                                    [](const std::string& c) {
                                        return c.find("pen 008000") != std::string::npos ||
                                               c.find("\"L=") != std::string::npos;
                                    }),
              0);
}

// The detail cut from D1 -0.2 to D2 0.2 and from 2.4 up to 3.0, 50 pixels a metre from (200,
// 300): x 190 .. 210, y 180 .. 150; edge 0 the first side, edge 1 the bottom. After a first face on a side
// only the bottom and the top are offered.
TEST_F(MouseFloor, DetailEdgesAfterASideAreOnlyTheBottomAndTheTop) {
    Enter(&ComplexMain::Button1Click);
    store.WorkMashicon.FaceCodes = {MashiconRecord::kNoFace, MashiconRecord::kNoFace};
    DetailCut cut;
    cut.D1 = -0.2f;
    cut.D2 = 0.2f;
    cut.Top = 3.0f;
    cut.Bottom = 2.4f;
    const std::optional<DetailCut> shown = cut;
    mouse.View.SectionScale = 0.05f;
    DetailMouseMoveDispatch(mouse, canvas, shown, 190, 165);  // the first side
    EXPECT_EQ(mouse.Fields().HoveredDetailEdge, 0);
    EXPECT_EQ(DetailMouseUpDispatch(mouse), ThickFocus::SideThickness);
    EXPECT_EQ(store.WorkMashicon.FaceCodes[0], 0);
    EXPECT_EQ(mouse.Fields().Label10, "SL -");  // a side leaves the caption of SL - as it was
    store.WorkMashicon.FaceCount = 1;           // the thickness entry accepted it
    mouse.Fields().HoveredDetailEdge = kNoObject;
    DetailMouseMoveDispatch(mouse, canvas, shown, 190, 165);
    EXPECT_EQ(mouse.Fields().HoveredDetailEdge, kNoObject);
    DetailMouseMoveDispatch(mouse, canvas, shown, 200, 180);  // the bottom
    EXPECT_EQ(mouse.Fields().HoveredDetailEdge, 1);
    EXPECT_EQ(DetailMouseUpDispatch(mouse), ThickFocus::TopOffset);
    EXPECT_EQ(store.WorkMashicon.FaceCodes[1], 1);
    EXPECT_EQ(mouse.Fields().Label10, "SL-");
    // Both faces taken: the click picks nothing and the focus stays.
    store.WorkMashicon.FaceCount = 2;
    EXPECT_EQ(DetailMouseUpDispatch(mouse), ThickFocus::Stay);
}

// A thickening entered with the mouse alone reaches the floor's thickening file: the beam
// picked on the plan, the range from the faces of the two columns clicked on the section, the
// bottom face clicked on the detail cut.
TEST_F(MouseFloor, ThickeningByMouseReachesTheFloorsFile) {
    Enter(&ComplexMain::Button1Click);
    Click(130, 500);  // (3, 0) in G1
    ASSERT_EQ(s.RepresentativeBeam, 2);
    EXPECT_EQ(Object(2).Place.Colour, kSelectedColour);
    EXPECT_EQ(view.rangePanels, 1);
    const auto& parts = mouse.Section.SectionPartLists[1];
    ASSERT_TRUE(s.HoveredSectionPart >= 0 && s.HoveredSectionPart < static_cast<int32_t>(parts.size()));
    EXPECT_EQ(parts[static_cast<std::size_t>(s.HoveredSectionPart)].Name, "G1");
    // G1 runs from the face of C1 at 0.3 to that of C2 at 5.7 along its line.
    EXPECT_FLOAT_EQ(mouse.Thickening.BeamStartX, 0.3f);
    EXPECT_FLOAT_EQ(mouse.Thickening.BeamEndX, 5.7f);

    // The faces at 1.5 m up: C1's right face 0.3 at pixel 53, C2's left face 5.7 at pixel 107.
    w.State().RangePickActive = true;
    for (const int x : {53, 107}) {
        SectionMouseMoveDispatch(mouse, canvas, x, 385);
        SectionPress(mouse, kMouseLeft);
        SectionMouseUpDispatch(mouse, canvas, x, 385);
        SetRangePoint(mouse.Thickening, w.State().RangeLineX);  // the range panel takes the line
    }
    EXPECT_FLOAT_EQ(mouse.Thickening.RangeStartX, 0.3f);
    EXPECT_FLOAT_EQ(mouse.Thickening.RangeEndX, 5.7f);

    // The cut at a third of G1 (x 2.1): from -0.2 to 0.2 across, 2.4 .. 3.0 high; 50 pixels a
    // metre from (200, 300): the bottom at y 180.
    mouse.View.SectionScale = 0.05f;
    const std::optional<DetailCut> cut = BuildDetailCut(mouse.Floor(), 2, {3.0f, 2.4f, 2.4f, 3.0f}, "G1");
    ASSERT_TRUE(cut);
    DetailMouseMoveDispatch(mouse, canvas, cut, mouse.View.DetailX((cut->D1 + cut->D2) / 2),
                            mouse.View.DetailY(cut->Bottom));
    DetailPress(mouse, kMouseLeft);
    DetailMouseUpDispatch(mouse);
    ASSERT_EQ(store.WorkMashicon.FaceCodes[0], 1);
    // The thickness entry accepts 100 under the bottom.
    store.WorkMashicon.FaceThickness[0] = 0.1f;
    store.WorkMashicon.FaceCount = 1;
    ApplyThickening(store, 1, mouse.Thickening, 0, [](MashiconRecord&) {});
    ASSERT_TRUE(w.SaveComplexData());

    test::ExpectG1BottomThickening(p.work);
}

// The face taken on G1's cut is filled in the thickening's colour, two triangles with its pen and
// brush, while the thickening overlay is on; without it only the cut is drawn.
TEST_F(MouseFloor, TheDetailCutFillsTheFacesTakenWhileTheOverlayIsOn) {
    Enter(&ComplexMain::Button1Click);
    Click(130, 500);  // (3, 0) in G1
    ASSERT_EQ(s.RepresentativeBeam, 2);
    RecordingCanvas section;
    std::vector<std::string> notes;
    PaintSection(w, section, notes);
    MashiconRecord& work = store.WorkMashicon;
    ASSERT_EQ(work.Colour, 32768);
    work.FaceCount = 1;
    work.DetailCounts = {4, 0};
    work.DetailX[0] = {-0.15f, -0.15f, 0.15f, 0.15f};
    work.DetailY[0] = {2.4f, 2.3f, 2.3f, 2.4f};
    for (const bool overlay : {true, false}) {
        s.ThickeningOverlay = overlay;
        RecordingCanvas detail;
        PaintDetail(w, detail, kDetailViewWidth, 180);
        ASSERT_TRUE(s.DetailCutShown);
        const auto filled = std::ranges::count_if(detail.calls, [](const std::string& c) {
            return c.find("pen 008000 brush 008000") != std::string::npos;
        });
        EXPECT_EQ(filled, overlay ? 2 : 0) << overlay;
    }
}

// G1 picked in the thickening mode opens the section area through the window's layout; the
// section's rulers then name what the section shows and the caption gives the cut's levels.
TEST_F(MouseFloor, ThePickedBeamsRulersAndCaptionNameItsLinesLevelsAndHeights) {
    Enter(&ComplexMain::Button1Click);
    RecordingCanvas ruler;
    PaintSectionRulerY(w, ruler, 44);
    EXPECT_TRUE(ruler.calls.empty());  // no section yet
    Click(130, 500);                   // (3, 0) in G1
    ASSERT_EQ(s.RepresentativeBeam, 2);
    EXPECT_EQ(p.host.SectionOpens(), 1);
    EXPECT_EQ(p.host.layouts.back().SectionAreaHeight, kSectionAreaHeight);
    EXPECT_EQ(p.host.layouts.back().DetailWidth, kDetailViewWidth);
    RecordingCanvas section, detail;
    std::vector<std::string> notes;
    PaintSection(w, section, notes);
    PaintDetail(w, detail, kDetailViewWidth, 180);

    // Along X1 only Y1 crosses, at its start: named, with no spacing; the clicked range line in
    // red across the ruler.
    RecordingCanvas upper;
    PaintSectionRulerX(w, upper, 20, std::nullopt);
    EXPECT_EQ(upper.texts, (std::vector<std::string>{"Y1"}));
    RecordingCanvas cursor;
    PaintSectionRulerX(w, cursor, 20, 0.3f);
    EXPECT_TRUE(std::ranges::any_of(
        cursor.calls, [](const std::string& c) { return c.find("pen 0000FF") != std::string::npos; }));

    // Floors 基礎 and 1F, 3 m each: floor 1's top named after 1F less its F, the 3 m storey
    // above it, and the roof.
    PaintSectionRulerY(w, ruler, 44);
    EXPECT_EQ(ruler.texts, (std::vector<std::string>{"3.000", " 1SL ", " RSL "}));

    // G1's part in the section runs from 5.9 up to 6.5 (the section starts at floor 0's 0.5);
    // the slab over floor 1 is floor 1's height, 3.0: top (6.5 - 3.0) x 1000 = 3500, bottom
    // (5.9 - 3.0) x 1000 = 2900.
    const auto& part = mouse.Section.SectionPartLists[1][static_cast<std::size_t>(s.HoveredSectionPart)];
    const auto& vertices = mouse.Section.SectionVertexLists[1];
    ASSERT_EQ(part.Name, "G1");
    for (int32_t v = part.FirstVertex; v < part.EndVertex; ++v) {
        const float level = vertices[static_cast<std::size_t>(v)].Y;
        ASSERT_TRUE(std::fabs(level - 6.5f) < 1e-4f || std::fabs(level - 5.9f) < 1e-4f) << level;
    }
    RecordingCanvas caption;
    PaintDetailCaption(w, caption);
    EXPECT_EQ(caption.texts, (std::vector<std::string>{"G1 梁天SL3500  梁底SL2900"}));
    PaintDetailCaption(w, caption);  // painted again: the same values
    EXPECT_EQ(caption.texts.back(), "G1 梁天SL3500  梁底SL2900");
}

// A 1 m square type (vertices ±0.5, Y downwards) on a wall part from x 0 to 4 and from 0 up
// to 3: pushed back inside at each side it crosses, the code by the sides it touches.
FixSizeRecord SquareType(const std::string& name, const std::string& w = "1000",
                         const std::string& h = "1000") {
    FixSizeRecord t;
    t.Name.Set(name);
    t.PointCount = 4;
    t.X = {-0.5f, -0.5f, 0.5f, 0.5f};
    t.Y = {-0.5f, 0.5f, 0.5f, -0.5f};
    t.MinX = t.MinY = -0.5f;
    t.MaxX = t.MaxY = 0.5f;
    t.Sizes[0].Set(w);
    t.Sizes[1].Set(h);
    return t;
}

TEST(OpeningPlacementTest, ClampsToTheWallPartAndCodesTheSidesTouched) {
    struct Case {
        std::string w, h;
        GeoPoint cursor;
        float x, y;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"1000", "1000", {2, 1.5f}, 2, 1.5f, 5},        {"1000", "1000", {0.2f, 1.5f}, 0.5f, 1.5f, 4},
        {"1000", "1000", {0.2f, 0.2f}, 0.5f, 0.5f, 1},  {"1000", "1000", {0.2f, 2.9f}, 0.5f, 2.5f, 7},
        {"1000", "1000", {3.9f, 1.5f}, 3.5f, 1.5f, 6},  {"1000", "1000", {2, 2.9f}, 2, 2.5f, 8},
        {"8888", "1000", {2, 1.5f}, 2, 1.5f, 11},       {"8888", "1000", {2, 0.2f}, 2, 0.5f, 10},
        {"8888", "1000", {2, 2.9f}, 2, 2.5f, 12},       {"8888", "8888", {0.2f, 1.5f}, 0.5f, 1.5f, 13},
        {"1000", "8888", {3.9f, 1.5f}, 3.5f, 1.5f, 15}, {"1000", "8888", {2, 0.2f}, 2, 0.5f, 14},
    };
    for (const Case& c : cases) {
        const OpeningPlacement p = PlaceOnWallPart(SquareType("AW1", c.w, c.h), c.cursor, 0, 4, 0, 3);
        EXPECT_NEAR(p.X, c.x, 1e-5) << c.cursor.x << "," << c.cursor.y;
        EXPECT_NEAR(p.Y, c.y, 1e-5) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(p.Code, c.code) << c.w << c.h << " " << c.cursor.x << "," << c.cursor.y;
    }
}

// W1 picked on the plan in the wall-opening mode turns yellow; its wall part in the section
// from x 0.3 to 5.7 and from 0.5 up to 3.5 (pixels 53 .. 107, 395 .. 365). A click on the wall
// places the chosen type there; a click inside it deletes it again.
TEST_F(MouseFloor, OpeningClickPlacesTheTypeAndAClickInsideDeletesIt) {
    Enter(&ComplexMain::Button9Click);
    s.RadioGroup1Index = 0;
    store.FixSizeList = {SquareType("AW1")};
    s.FixtureIndex = 0;
    Click(100, 470);  // (0, 3) in W1
    ASSERT_EQ(s.RepresentativeBeam, 3);
    EXPECT_EQ(Object(3).Place.Colour, kSelectedColour);
    ASSERT_TRUE(s.SectionShown);
    W1WallPart();

    SectionMouseMoveDispatch(mouse, canvas, 80, 385);  // (3, 1.5) on the wall
    EXPECT_EQ(w.State().SectionCursorX, 3.0f);
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 80, 385);
    ASSERT_EQ(store.FixLists[1].size(), 1u);
    const FixRecord& fix = store.FixLists[1][0];
    EXPECT_EQ(fix.WallObject, 3);
    EXPECT_EQ(OpeningTypeName(fix), "AW1");
    EXPECT_EQ(fix.Position, 5);
    EXPECT_FLOAT_EQ(fix.CompositeA, 3.0f);
    EXPECT_FLOAT_EQ(fix.CompositeB, 1.5f);

    SectionMouseMoveDispatch(mouse, canvas, 82, 383);  // (3.2, 1.7): inside the placed one
    SectionMouseUpDispatch(mouse, canvas, 82, 383);
    EXPECT_TRUE(store.FixLists[1].empty());
    EXPECT_EQ(s.OpeningGhost, 3);

    SectionMouseMoveDispatch(mouse, canvas, 54, 393);  // (0.4, 0.7): pushed inside, code 1
    SectionMouseUpDispatch(mouse, canvas, 54, 393);
    ASSERT_EQ(store.FixLists[1].size(), 1u);
    EXPECT_EQ(store.FixLists[1][0].Position, 1);
    EXPECT_FLOAT_EQ(store.FixLists[1][0].CompositeA, 0.8f);
    EXPECT_FLOAT_EQ(store.FixLists[1][0].CompositeB, 1.0f);
}

// The type's outline (a 1 m square round its centre) follows the section cursor with the
// window's ghost state: drawn only at first, then the last one erased and the new one drawn, the
// same inverting polyline each time; before another type is chosen it comes off, once.
TEST_F(MouseFloor, TheTypesOutlineFollowsTheCursorAndComesOffBeforeAnotherChoice) {
    Enter(&ComplexMain::Button9Click);
    s.SectionShown = true;
    s.RepresentativeBeam = 3;
    store.FixSizeList = {SquareType("AW1")};
    s.FixtureIndex = 0;
    W1WallPart();
    SectionMouseMoveDispatch(mouse, canvas, 80, 385);  // W1's part picked, AW1 to place
    ASSERT_EQ(s.PlacingFixSize, 0);
    // Round (3, 1.5): x 2.5 .. 3.5 is 75 .. 85; y 1.0 .. 2.0 is 390 .. 380. Round (3.2, 1.5): 77 .. 87.
    const std::string at3 = "polyline 75,380 75,390 85,390 85,380 75,380 pen 000000 not";
    const std::string at32 = "polyline 77,380 77,390 87,390 87,380 77,380 pen 000000 not";
    s.OpeningGhost = 1;
    canvas.calls.clear();
    const auto first = DragFixtureOutline(mouse, canvas, 80, 385);
    ASSERT_TRUE(first.has_value());
    EXPECT_FLOAT_EQ(first->x, 3.0f);
    EXPECT_EQ(canvas.calls, std::vector<std::string>{at3});
    EXPECT_EQ(s.OpeningGhost, 0);
    canvas.calls.clear();
    DragFixtureOutline(mouse, canvas, 82, 385);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{at3, at32}));

    canvas.calls.clear();
    EraseFixtureOutline(mouse, canvas);
    EXPECT_EQ(canvas.calls, std::vector<std::string>{at32});
    w.ListBox1Click(0);
    EXPECT_EQ(s.OpeningGhost, 1);
    canvas.calls.clear();
    EraseFixtureOutline(mouse, canvas);  // nothing on the section any more
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(mouse.Fields().Notes.empty());
}

// An opening whose type is no longer registered keeps only a stand-in size: it is no outline to
// be clicked, so the click places the chosen type instead of deleting it.
TEST_F(MouseFloor, AnOpeningOfAMissingTypeIsNoTargetOfTheClick) {
    Enter(&ComplexMain::Button9Click);
    s.SectionShown = true;
    s.RepresentativeBeam = 3;
    Object(3).Place.Colour = kSelectedColour;
    FixSizeRecord standIn = SquareType("ZZ");
    standIn.Placeholder = true;
    store.FixSizeList = {SquareType("AW1"), standIn};
    s.FixtureIndex = 0;
    W1WallPart();
    FixRecord missing;
    SetOpeningTypeName(missing, "ZZ");
    missing.WallObject = 3;
    missing.CompositeA = 3;
    missing.CompositeB = 1.5f;
    store.FixLists[1] = {missing};
    SectionMouseMoveDispatch(mouse, canvas, 80, 385);  // (3, 1.5): inside its stand-in outline
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 80, 385);
    ASSERT_EQ(store.FixLists[1].size(), 2u);
    EXPECT_EQ(OpeningTypeName(store.FixLists[1][0]), "ZZ");
    EXPECT_EQ(OpeningTypeName(store.FixLists[1][1]), "AW1");
}

// 任意開口: dragged open from the wall part's lower left corner (0.3, 0.5) to (2.3, 2.5) it is a
// 2 m square; dragged past the part's right end (5.7) it is as wide as the wall, "8888".
TEST_F(MouseFloor, FreeOpeningClickAddsItsSizeClampedToTheWall) {
    Enter(&ComplexMain::Button9Click);
    s.SectionShown = true;
    s.RepresentativeBeam = 3;
    s.CheckBox9Checked = true;
    store.FixSizeList = {SquareType("AW1")};
    W1WallPart();
    SectionMouseMoveDispatch(mouse, canvas, 73, 375);  // (2.3, 2.5)
    EXPECT_EQ(s.PlacingFixSize, -1);
    EXPECT_EQ(mouse.Fields().InfoText, "2.00*2.00");
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 73, 375);
    ASSERT_EQ(store.FixSizeList.size(), 2u);
    EXPECT_EQ(store.FixSizeList[1].Sizes[0].Text(), FloatToStr3(2.0f));
    EXPECT_EQ(store.FixSizeList[1].Sizes[1].Text(), FloatToStr3(2.0f));
    EXPECT_EQ(s.PlacingFixSize, 1);
    EXPECT_EQ(s.FixtureIndex, 1);
    EXPECT_FALSE(s.CheckBox9Checked);

    s.CheckBox9Checked = true;
    SectionMouseMoveDispatch(mouse, canvas, 60, 375);   // on the wall: picked
    SectionMouseMoveDispatch(mouse, canvas, 130, 375);  // (8, 2.5): beyond its end
    SectionMouseUpDispatch(mouse, canvas, 130, 375);
    ASSERT_EQ(store.FixSizeList.size(), 3u);
    EXPECT_EQ(store.FixSizeList[2].Sizes[0].Text(), "8888");
    EXPECT_EQ(store.FixSizeList[2].Sizes[1].Text(), FloatToStr3(2.0f));
}

// 個別壁入力: the next wall clicked takes over; the previous one goes back to no colour, and its
// line is drawn back grey.
TEST_F(MouseFloor, OpeningModeClickMovesTheRepresentativeToTheNextWall) {
    Spans().push_back(ComplexSpan(3, "X2", 1, 3));
    Add(5, "W2", 3, {{5.9f, 0.3f}, {6.1f, 0.3f}, {6.1f, 5.7f}, {5.9f, 5.7f}}, 3).Place.SpanCount = 1;
    Enter(&ComplexMain::Button9Click);
    s.RadioGroup1Index = 0;
    Click(100, 470);  // W1
    ASSERT_EQ(Object(3).Place.Colour, kSelectedColour);
    canvas.calls.clear();
    Click(160, 470);  // W2
    EXPECT_EQ(s.RepresentativeBeam, 5);
    EXPECT_EQ(Object(3).Place.Colour, 0);
    EXPECT_EQ(Object(5).Place.Colour, kSelectedColour);
    // Line 1 from (0, 0) to (0, 6): pixels (100, 500) to (100, 440), grey.
    EXPECT_TRUE(std::ranges::any_of(
        canvas.calls, [](const std::string& c) { return c.starts_with("line 100,500 100,440 pen 808080"); }));
}

TEST_F(MouseFloor, WithoutAnOpeningTypeTheSectionSaysSoOnce) {
    Enter(&ComplexMain::Button9Click);
    s.SectionShown = true;
    s.FixtureIndex = -1;
    SectionMouseMoveDispatch(mouse, canvas, 80, 385);
    SectionMouseMoveDispatch(mouse, canvas, 81, 385);
    EXPECT_EQ(mouse.Fields().Notes,
              (std::vector<std::string>{
                  "建具が登録されていません。建具リストを作成するか、任意の建具を作成してください！"}));
    EXPECT_TRUE(p.messages.Texts().empty());
}

// The slit mode over W1's wall part on floor 1: x 0.3 .. 5.7, 0.5 .. 3.5 (pixels 53 .. 107,
// 395 .. 365), its corners numbered 0 to 3 from the top left; the representative W1.
struct SlitSection : MouseFloor {
    SlitSection() {
        Enter(&ComplexMain::Button2Click);
        s.SectionShown = true;
        s.RepresentativeBeam = 3;
        Object(3).Place.Colour = kSelectedColour;
        store.FixSizeList = {SquareType("AW1")};
        W1WallPart();
    }
    void Hover(int x, int y) { SectionMouseMoveDispatch(mouse, canvas, x, y); }
};

// A 1 m opening against the wall's left border (code 4, centre (0.8, 2)): its left edge is the
// border (8), its right edge an inner side (6); elsewhere the wall's own edge gives its corner.
TEST_F(SlitSection, EdgesOfOpeningsAndOfTheWallGiveTheirSideCodes) {
    FixRecord fix;
    SetOpeningTypeName(fix, "AW1");
    fix.Position = 4;
    fix.CompositeA = 0.8f;
    fix.CompositeB = 2.0f;
    fix.Street = 1;
    fix.Segment = 0;
    fix.WallObject = 3;
    store.FixLists[1] = {fix};
    struct Case {
        int x, y;
        int32_t code;
    };
    for (const Case& c : std::vector<Case>{{53, 380, 8},
                                           {63, 380, 6},
                                           {58, 385, 5},
                                           {58, 375, 7},
                                           {53, 392, 0},
                                           {80, 395, 1},
                                           {107, 380, 2},
                                           {80, 365, 3}}) {
        Hover(c.x, c.y);
        EXPECT_EQ(mouse.Fields().SectionEdgeCode, c.code) << c.x << "," << c.y;
        EXPECT_TRUE(s.SectionHighlightOn);
        EXPECT_EQ(mouse.Fields().HoveredSlit, kNoObject);
    }
    Hover(80, 380);  // inside the wall, on nothing: the highlight is taken away
    EXPECT_FALSE(s.SectionHighlightOn);
    EXPECT_EQ(canvas.calls.back(), "line 107,365 53,365 pen 000000 w1");  // the top edge in black
}

TEST_F(SlitSection, ASlitIsHighlightedThickAndDeletedByAClick) {
    SlitRecord slit;
    slit.WallObject = 3;
    slit.Position = 2;
    slit.X1 = slit.X2 = 3;
    slit.Y1 = 0.5f;
    slit.Y2 = 3.5f;
    store.SlitLists[1] = {slit};
    Hover(80, 380);
    EXPECT_EQ(mouse.Fields().HoveredSlit, 0);
    EXPECT_EQ(mouse.Fields().SectionEdgeCode, 2);
    EXPECT_TRUE(s.SectionHighlightThick);
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 80, 380);
    EXPECT_TRUE(store.SlitLists[1].empty());
    EXPECT_FALSE(s.SectionHighlightOn);

    SectionPress(mouse, kMouseLeft);  // no highlight: nothing happens
    SectionMouseUpDispatch(mouse, canvas, 80, 380);
    EXPECT_TRUE(store.SlitLists[1].empty());
}

TEST_F(SlitSection, AClickOnTheWallsEdgeRegistersASlitThere) {
    Hover(107, 380);  // the right edge, corner 2
    SectionPress(mouse, kMouseLeft);
    SectionMouseUpDispatch(mouse, canvas, 107, 380);
    ASSERT_EQ(store.SlitLists[1].size(), 1u);
    const SlitRecord& r = store.SlitLists[1][0];
    EXPECT_EQ(r.Position, 2);
    EXPECT_EQ(r.WallObject, 3);
    EXPECT_FLOAT_EQ(r.X1, 5.7f);
    EXPECT_FLOAT_EQ(r.X2, 5.7f);
    // A right click is ignored.
    Hover(53, 380);
    SectionPress(mouse, kMouseRight);
    SectionMouseUpDispatch(mouse, canvas, 53, 380);
    EXPECT_EQ(store.SlitLists[1].size(), 1u);
}

}  // namespace
}  // namespace tesk
