#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/composite/ComplexMouse.h"
#include "core/composite/ComplexStore.h"
#include "core/composite/ComplexThickPanel.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/ViewPanels.h"
#include "support/ComplexViews.h"
#include "support/ComplexWindowFixture.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using test::ComplexProject;
using test::RecordingCanvas;
using Calls = std::vector<std::string>;

ComplexGridPointRecord GridPoint(float x, float y) {
    ComplexGridPointRecord p;
    p.X = x;
    p.Y = y;
    return p;
}

// The zooms the mouse asks for, done as the window does them.
struct ZoomingView final : ComplexMouseView {
    explicit ZoomingView(ComplexMain& window) : w(window) {}
    void ZoomToBand(const PlanBand& /*band*/) override { tesk::ZoomToBand(w); }
    void ZoomPlanAt(int x, int y, int step) override { tesk::ZoomPlanAt(w, x, y, step); }
    ComplexMain& w;
};

// The fixture opened with four grid points on each floor and the plan at 10 pixels a metre
// (x = 10 X + 100, y = 500 - 10 Y).
struct PlanWindow : ComplexProject {
    PlanWindow() : w(Open()), view(w), mouse(w, view) {
        for (int f = 1; f <= 2; ++f)
            w.Store().GridPointLists[static_cast<std::size_t>(f)] = {GridPoint(3, 4), GridPoint(15, 30),
                                                                     GridPoint(0, 0), GridPoint(40, 0)};
        w.State().View = test::TenPixelsAMetre();
    }
    // VE; its panels refit the plan, which here stays at 10 pixels a metre.
    void EnterPointMoves() {
        w.Button22Click();
        w.State().View = test::TenPixelsAMetre();
    }
    // `released` tells whether the release fixed the point-move range.
    void Drag(MouseShift shift, int x1, int y1, int x2, int y2) {
        const bool fixedBefore = w.State().MoveRangeSet;
        mouse.PlanPress(x1, y1, shift);
        if (x2 != x1 || y2 != y1) mouse.PlanMove(canvas, x2, y2);
        mouse.PlanRelease(canvas, x2, y2);
        released = !fixedBefore && w.State().MoveRangeSet;
    }
    ComplexMain& w;
    ZoomingView view;
    ComplexMouse mouse;
    RecordingCanvas canvas;
    bool released = false;
    std::vector<std::string> notes;  // of the paints
};

TEST(ComplexViewEvents, APressRecordsWhatKindOfGestureItStarts) {
    struct Case {
        int32_t mode;
        MouseShift shift;
        bool zoom, modifierClick;
        int32_t kind;
        bool popup;
    };
    const Case cases[] = {
        {kModeIdle, kMouseLeft, false, false, 0, true},
        {kModeIdle, kMouseShift | kMouseLeft, false, false, 0, true},  // idle: Shift is a pick
        {kModeIdle, kMouseCtrl | kMouseLeft, true, false, 0, false},
        {kModeThickening, kMouseShift | kMouseLeft, false, true, 1, false},
        {kModeThickening, kMouseShift | kMouseAlt | kMouseLeft, false, true, 3, false},  // Alt wins
        {kModeOpenings, kMouseRight, false, false, 0, true},
        {kModePointMove, kMouseLeft, false, true, 0, true},
    };
    for (const Case& c : cases) {
        PlanWindow p;
        ComplexWindowState& s = p.w.State();
        s.ComplexMode = c.mode;
        s.Band.BandDrawn = true;
        s.Band.BandEndX = 7;
        const bool popup = p.mouse.PlanPress(120, 80, c.shift);
        EXPECT_EQ(s.ZoomBandActive, c.zoom) << c.shift;
        EXPECT_EQ(s.ModifierClick, c.modifierClick) << c.shift;
        EXPECT_EQ(s.ModifierKind, c.kind) << c.shift;
        EXPECT_EQ(popup, c.popup) << c.shift;
        EXPECT_EQ(s.MouseDownShift, c.shift);
        EXPECT_EQ(s.Band.MouseDownX, 120);
        EXPECT_EQ(s.Band.MouseDownY, 80);
        EXPECT_EQ(s.Band.BandEndX, 0);
        EXPECT_FALSE(s.Band.BandDrawn);
    }
}

TEST(ComplexViewEvents, ACtrlDragZoomsToItsBandWhicheverWayItIsDragged) {
    // The plan area is 900 x 500. A band of 100 x 100: factor min(9, 5) = 5, g = 50, zoom 5.
    // Centre (150, 150): shift (450 - 150, 250 - 150) = (300, 100); at zoom 5 the centre lies
    // at (750, 750) of the enlarged box, so the scroll is (750 - 150 - 300, 750 - 150 - 100).
    for (const auto& [x1, y1, x2, y2] : {std::array{100, 100, 200, 200}, std::array{200, 200, 100, 100}}) {
        PlanWindow p;
        p.Drag(kMouseCtrl | kMouseLeft, x1, y1, x2, y2);
        const ComplexWindowState& s = p.w.State();
        EXPECT_FLOAT_EQ(s.PlanZoom, 5.0f);
        EXPECT_TRUE(s.PlanZoomed);
        EXPECT_TRUE(s.PlanScrollBarsShown);
        EXPECT_EQ(s.PlanScrollX, 300);
        EXPECT_EQ(s.PlanScrollY, 500);
        EXPECT_FALSE(s.ZoomBandActive);
        EXPECT_EQ(s.MouseDownShift, 0);
        const PaintBoxRect box = PlanPaintBox(s);
        EXPECT_EQ(box.Width, 4500);
        EXPECT_EQ(box.Height, 2500);
        EXPECT_EQ(box.Left, -300);
        // Scroll bar: large round(900 x 0.7), small 900 div 10, max 4500 + 5 - 900.
        EXPECT_EQ(s.ScrollBar1.LargeChange, 630);
        EXPECT_EQ(s.ScrollBar1.SmallChange, 90);
        EXPECT_EQ(s.ScrollBar1.Max, 3605);
        EXPECT_EQ(s.ScrollBar1.Position, 300);
        EXPECT_EQ(s.ScrollBar2.Max, 2500 + 5 - 500);
    }
    // The band's corners were drawn with the inverting pen: the first outline once.
    PlanWindow p;
    p.Drag(kMouseCtrl | kMouseLeft, 100, 100, 200, 200);
    ASSERT_FALSE(p.canvas.calls.empty());
    EXPECT_EQ(p.canvas.calls[0].rfind("polyline 100,100 100,200 200,200 200,100 100,100", 0), 0u)
        << p.canvas.calls[0];
}

TEST(ComplexViewEvents, BandsTooLargeOrTooSmallGiveNoBandZoom) {
    // 800 x 450: factor min(1.125, 1.11) gives g = 11, below 12: no zoom at all (the band
    // gesture used up the Ctrl click).
    PlanWindow p;
    p.Drag(kMouseCtrl | kMouseLeft, 50, 20, 850, 470);
    EXPECT_FLOAT_EQ(p.w.State().PlanZoom, 1.0f);
    EXPECT_FALSE(p.w.State().PlanZoomed);

    // 20 pixels high is no band: the Ctrl click zooms one step at (115, 120): at zoom 1 the
    // point is (115, 120); at 1.2 it lies at (138, 144), so the scroll is (23, 24).
    PlanWindow q;
    q.Drag(kMouseCtrl | kMouseLeft, 100, 100, 115, 120);
    EXPECT_FLOAT_EQ(q.w.State().PlanZoom, 1.2f);
    EXPECT_EQ(q.w.State().PlanScrollX, 23);
    EXPECT_EQ(q.w.State().PlanScrollY, 24);
}

TEST(ComplexViewEvents, ZoomStepsAndTheWayBackToTheFittedPlan) {
    PlanWindow p;
    ComplexWindowState& s = p.w.State();
    ZoomPlanAt(p.w, 0, 0, 1);
    ZoomPlanAt(p.w, 0, 0, 1);
    EXPECT_FLOAT_EQ(s.PlanZoom, 1.4f);
    // Ctrl with the right button at 1.4 zooms out one step.
    p.Drag(kMouseCtrl | kMouseRight, 10, 10, 10, 10);
    EXPECT_FLOAT_EQ(s.PlanZoom, 1.2f);
    // Below 1.3 it goes back to the fitted plan: scroll bars gone, zoom 1.
    p.Drag(kMouseCtrl | kMouseRight, 10, 10, 10, 10);
    EXPECT_FLOAT_EQ(s.PlanZoom, 1.0f);
    EXPECT_FALSE(s.PlanZoomed);
    EXPECT_FALSE(s.PlanScrollBarsShown);
    EXPECT_EQ(s.PlanScrollX, 0);
    EXPECT_EQ(PlanPaintBox(s).Width, 900);
    // Both buttons with Ctrl: back to the fitted plan from any zoom.
    ZoomPlanAt(p.w, 0, 0, 60);
    p.Drag(kMouseCtrl | kMouseLeft | kMouseRight, 10, 10, 10, 10);
    EXPECT_FLOAT_EQ(s.PlanZoom, 1.0f);
    // One step out from the fitted plan itself.
    ZoomPlanAt(p.w, 0, 0, -1);
    EXPECT_FLOAT_EQ(s.PlanZoom, 0.8f);
    // Closing the section view, entering a mode or changing the floor refits the plan at zoom 1,
    // its scroll bars gone, whatever zoom and scroll it had.
    for (const auto& refit : {std::function<void()>([&] { HideSectionView(p.w); }),
                              std::function<void()>([&] { p.w.Button1Click(); }),
                              std::function<void()>([&] { p.w.ComboBox1Change(0); })}) {
        ZoomPlanAt(p.w, 400, 300, 40);
        ScrollBar1Scroll(p.w, 700);
        refit();
        EXPECT_FLOAT_EQ(s.PlanZoom, 1.0f);
        EXPECT_FALSE(s.PlanZoomed);
        EXPECT_FALSE(s.PlanScrollBarsShown);
        EXPECT_EQ(PlanPaintBox(s).Left, 0);
        EXPECT_EQ(PlanPaintBox(s).Width, 900);
    }
    // Steps out never reach a zoom of nothing.
    for (int i = 0; i < 10; ++i) ZoomPlanAt(p.w, 300, 200, -1);
    EXPECT_GT(s.PlanZoom, 0.1f);
}

TEST(ComplexViewEvents, TheWheelZoomsTheSectionOnlyOverItAndNeverBelowOne) {
    PlanWindow p;
    ComplexWindowState& s = p.w.State();
    p.host.sectionBoxWidth = 400;
    p.host.sectionBoxHeight = 200;
    ResetSectionBoxes(p.w);
    EXPECT_EQ(SectionPaintBox(s).Left, 0);
    EXPECT_EQ(SectionPaintBox(s).Width, 400);
    EXPECT_FALSE(FormMouseWheel(p.w, true, 0, 100));  // on the edge: not inside
    EXPECT_FALSE(FormMouseWheel(p.w, true, 200, 200));
    EXPECT_TRUE(FormMouseWheel(p.w, true, 200, 100));
    // 1.1: 440 x 220, centred at (400 - 440) div 2 = -20, (200 - 220) div 2 = -10.
    EXPECT_EQ(SectionPaintBox(s).Width, 440);
    EXPECT_EQ(SectionPaintBox(s).Height, 220);
    EXPECT_EQ(SectionPaintBox(s).Left, -20);
    EXPECT_EQ(SectionPaintBox(s).Top, -10);
    s.SectionZoom = 1.05f;
    EXPECT_TRUE(FormMouseWheel(p.w, false, 200, 100));
    EXPECT_FLOAT_EQ(s.SectionZoom, 1.0f);
    EXPECT_EQ(SectionPaintBox(s).Width, 400);
}

TEST(ComplexViewEvents, TheScrollBarsMoveThePlanAndTheSnapListSetsTheDivisions) {
    PlanWindow p;
    ComplexWindowState& s = p.w.State();
    ZoomPlanAt(p.w, 0, 0, 20);
    ScrollBar1Scroll(p.w, 120);
    ScrollBar2Scroll(p.w, 40);
    EXPECT_EQ(PlanPaintBox(s).Left, -120);
    EXPECT_EQ(PlanPaintBox(s).Top, -40);
    for (const auto& [index, divisions] :
         {std::pair{0, 10.0f}, std::pair{1, 100.0f}, std::pair{2, 1000.0f}}) {
        ComboBox2Change(p.w, index);
        EXPECT_EQ(s.SnapDivisions, divisions);
    }
}

TEST(ComplexViewEvents, ThePopupMarksOfTheSlabLabelsAndTheSectionChecksExcludeEachOther) {
    PlanWindow p;
    ComplexWindowState& s = p.w.State();
    const auto mark = [&](ComplexPopupCheck c) { return s.PopupChecks[static_cast<std::size_t>(c)]; };
    PopupCheckClick(p.w, ComplexPopupCheck::SlabLabels);
    PopupCheckClick(p.w, ComplexPopupCheck::RPlateLabels);
    EXPECT_FALSE(mark(ComplexPopupCheck::SlabLabels));
    EXPECT_TRUE(mark(ComplexPopupCheck::RPlateLabels));
    PopupCheckClick(p.w, ComplexPopupCheck::RPlateLabels);
    EXPECT_FALSE(mark(ComplexPopupCheck::RPlateLabels));
    PopupCheckClick(p.w, ComplexPopupCheck::MemberNames);
    EXPECT_TRUE(mark(ComplexPopupCheck::MemberNames));
    EXPECT_EQ(s.PopupCommand, kPopupMemberNames);

    s.RadioGroup1Index = 1;
    SectionCheckClick(p.w, 0);
    EXPECT_EQ(s.RadioGroup1Index, 0);
    SectionCheckClick(p.w, 1);
    EXPECT_EQ(s.SectionCheckMarks, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(s.PopupCommand, kPopupSectionPick);
    SectionCheckClick(p.w, 1);
    EXPECT_EQ(s.SectionCheckMarks, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(s.PopupCommand, 0);
}

TEST(ComplexViewEvents, TheRangeRowsShowTheCursorWithTheDigitStillOpen) {
    struct Case {
        int32_t snap;
        float cursor;
        std::array<std::string, 3> rows;
    };
    // 10mm: round(1.234 x 10) / 10 = 1.2, rows 10 x (1.1, 1.2, 1.3); 1mm on the line: 0 +- 1;
    // 100mm: round(2.6) = 3, rows 2, 3, 4.
    const Case cases[] = {{1, 1.234f, {"11x0", "12x0", "13x0"}},
                          {2, 0.0f, {"-1x", "0x", "1x"}},
                          {0, 2.6f, {"2x00", "3x00", "4x00"}}};
    for (const Case& c : cases) {
        PlanWindow p;
        ComplexWindowState& s = p.w.State();
        s.SnapIndex = c.snap;
        s.RangeLineX = 5;
        s.SectionCursorX = 5 + c.cursor;
        SetRangePanelRows(p.w);
        EXPECT_EQ(s.Thick.RangeRowTexts, c.rows) << c.snap;
    }
    PlanWindow p;
    p.w.State().SnapIndex = -1;  // a typed text: the rows stay
    p.w.State().Thick.RangeRowTexts[1] = "kept";
    SetRangePanelRows(p.w);
    EXPECT_EQ(p.w.State().Thick.RangeRowTexts[1], "kept");
    // Columns 20 wide with a grid line each: column 7 starts at 7 x 21.
    p.w.State().Thick.DigitColumnWidth = 20;
    MoveDigitMarker(p.w, 7);
    MoveDigitMarker(p.w, 10);
    MoveDigitMarker(p.w, -1);
    EXPECT_EQ(p.w.State().Thick.DigitMarkerLeft, 147);
}

// Each beam picked opens the range panel afresh, whatever the last range left in it; a strip of
// 537 pixels gives columns 537 div 10 = 53 wide. A mode entered closes it.
TEST(ComplexViewEvents, TheRangePanelOpensAfreshForEachBeam) {
    PlanWindow p;
    ThickeningPanelState& t = p.w.State().Thick;
    ThickeningEntry& e = p.w.State().Thickening;
    p.mouse.Fields().RangeClicked = true;
    e.RangeStartX = 1;
    e.RangeEndX = 2;
    t.RangeRow = 2;
    t.RangeRowTexts = {"2x00", "3x00", "4x00"};
    t.ClickedRangeLine = RangeLineKind::Grid;
    t.DigitMarkerLeft = 99;
    ShowRangePanel(p.mouse, 537);
    EXPECT_TRUE(t.RangePanelShown);
    EXPECT_FALSE(p.mouse.Fields().RangeClicked);
    EXPECT_EQ(e.RangeStartX, kRangeNotSet);
    EXPECT_EQ(e.RangeEndX, kRangeNotSet);
    EXPECT_EQ(t.RangeRow, 1);
    EXPECT_EQ(t.RangeRowTexts, (std::array<std::string, 3>{}));
    EXPECT_EQ(t.ClickedRangeLine, RangeLineKind::None);
    EXPECT_EQ(t.DigitColumnWidth, 53);
    EXPECT_EQ(t.DigitMarkerLeft, 0);
    HideRangePanel(p.w);
    EXPECT_FALSE(t.RangePanelShown);

    ShowRangePanel(p.mouse, -5);  // no room: no columns
    EXPECT_EQ(t.DigitColumnWidth, 0);
    p.w.Button1Click();
    EXPECT_EQ(p.w.State().ComplexMode, kModeThickening);
    EXPECT_FALSE(t.RangePanelShown);
}

// The window narrowed by the data table: a strip of 537 pixels becomes one of 384, its columns
// 38 wide; the marker on 7 moves with its column to 7 x 39, and the rows and the range stay.
TEST(ComplexViewEvents, TheDigitStripResizedKeepsItsDigitRowsAndRange) {
    PlanWindow p;
    ThickeningPanelState& t = p.w.State().Thick;
    ThickeningEntry& e = p.w.State().Thickening;
    ShowRangePanel(p.mouse, 537);
    MoveDigitMarker(p.w, 7);
    ASSERT_EQ(t.DigitMarkerLeft, 7 * 54);
    p.mouse.Fields().RangeClicked = true;
    e.RangeStartX = 1.27f;
    t.RangeRow = 2;
    t.RangeRowTexts = {"11x0", "12x0", "13x0"};
    ResizeDigitStrip(p.w, 384);
    EXPECT_EQ(t.DigitColumnWidth, 38);
    EXPECT_EQ(t.DigitMarkerLeft, 7 * 39);
    EXPECT_EQ(MarkedDigit(t), 7);
    EXPECT_TRUE(t.RangePanelShown);
    EXPECT_TRUE(p.mouse.Fields().RangeClicked);
    EXPECT_FLOAT_EQ(e.RangeStartX, 1.27f);
    EXPECT_EQ(t.RangeRow, 2);
    EXPECT_EQ(t.RangeRowTexts, (std::array<std::string, 3>{"11x0", "12x0", "13x0"}));
    ResizeDigitStrip(p.w, 537);  // wider again: back where it was
    EXPECT_EQ(t.DigitMarkerLeft, 7 * 54);
}

TEST(ComplexViewEvents, TheMoveAppliesToTheRectangleOfTheReleaseThatFixedTheRange) {
    PlanWindow p;
    ComplexWindowState& s = p.w.State();
    p.EnterPointMoves();
    // The band from (110, 480) to (160, 440): X 1 to 6 m, Y 2 to 6 m; it holds the point (3, 4).
    p.Drag(kMouseLeft, 110, 480, 160, 440);
    EXPECT_TRUE(p.released);
    ASSERT_TRUE(s.MoveRangeSet);
    EXPECT_EQ(p.w.Store().GridPointLists[1][0].State, 1);
    EXPECT_EQ(p.w.Store().GridPointLists[1][1].State, 0);
    // A later click at (300, 300) leaves the range: its band would hold (15, 30) instead.
    p.Drag(kMouseLeft, 300, 300, 300, 300);
    EXPECT_FALSE(p.released);
    s.MoveTextX = "1000";
    s.MoveTextY = "-500";
    BitBtn6msClick(p.w);
    for (std::size_t f : {1u, 2u}) {
        const auto& points = p.w.Store().GridPointLists[f];
        EXPECT_FLOAT_EQ(points[0].X + points[0].MoveX, 4.0f) << f;
        EXPECT_FLOAT_EQ(points[0].Y + points[0].MoveY, 3.5f) << f;
        EXPECT_FLOAT_EQ(points[1].X + points[1].MoveX, 15.0f) << f;
        EXPECT_FLOAT_EQ(points[1].Y + points[1].MoveY, 30.0f) << f;
        EXPECT_EQ(points[0].State, 0) << f;  // every mark cleared
    }
    EXPECT_FALSE(s.MoveRangeSet);
    EXPECT_TRUE(std::filesystem::exists(p.work / ComplexGridPointFileName(1)));
}

TEST(ComplexViewEvents, WithoutAFixedRangeTheMoveDoesNothing) {
    PlanWindow p;
    p.EnterPointMoves();
    p.w.State().MoveTextX = "1000";
    p.mouse.PlanPress(110, 480, kMouseLeft);  // a press alone fixes nothing
    BitBtn6msClick(p.w);
    EXPECT_FLOAT_EQ(p.w.Store().GridPointLists[1][0].X + p.w.Store().GridPointLists[1][0].MoveX, 3.0f);
    EXPECT_FALSE(std::filesystem::exists(p.work / ComplexGridPointFileName(1)));
    EXPECT_TRUE(p.messages.shown.empty());

    // 再指定 releases a fixed range and clears the floor's marks: 変更実行 then does nothing.
    p.Drag(kMouseLeft, 110, 480, 160, 440);
    BitBtn5msClick(p.w);
    EXPECT_EQ(p.w.Store().GridPointLists[1][0].State, 0);
    BitBtn6msClick(p.w);
    EXPECT_FALSE(std::filesystem::exists(p.work / ComplexGridPointFileName(1)));
    // So does VE entered again.
    p.Drag(kMouseLeft, 110, 480, 160, 440);
    p.EnterPointMoves();
    BitBtn6msClick(p.w);
    EXPECT_FALSE(std::filesystem::exists(p.work / ComplexGridPointFileName(1)));
}

TEST(ComplexViewEvents, APlanWithoutTheModesMembersLeavesTheModeWithItsMessage) {
    PlanWindow p;
    p.w.Button9Click();  // wall openings: the fixture has beams only
    RecordingCanvas canvas;
    EXPECT_FALSE(PaintPlan(p.w, canvas, p.notes));
    LeaveModeWithoutTargets(p.w);
    EXPECT_EQ(p.messages.LastText(), kNoTargetMembersMessage);
    EXPECT_EQ(p.w.State().ComplexMode, kModeIdle);
    EXPECT_FALSE(p.w.State().SidePanelShown);

    p.w.Button1Click();  // beams are there
    RecordingCanvas beams;
    EXPECT_TRUE(PaintPlan(p.w, beams, p.notes));
    // The ground first, over the whole paint box.
    ASSERT_FALSE(beams.calls.empty());
    EXPECT_EQ(beams.calls[0].rfind("fill 0,0 900,500", 0), 0u) << beams.calls[0];
}

// The plan of the opening mode shows the floor's opening labels only with 自動で拡大図を表示する,
// the selected one white on red; the slit mode always shows the slit labels ("H" for side 5).
TEST(ComplexViewEvents, ThePlanShowsTheOpeningAndSlitLabelsOfItsMode) {
    PlanWindow p;
    ComplexStore& store = p.w.Store();
    ComplexObjectRecord wall = test::ComplexBeam("W1", 2, 0);
    wall.Kind = 5;
    store.ObjectLists[1].push_back(wall);
    FixRecord fix;
    fix.Name.Set("AW1");
    fix.Reserved0 = 1;
    fix.WallObject = 2;
    store.FixLists[1] = {fix};
    SlitRecord slit;
    slit.Position = 5;
    slit.WallObject = 2;
    store.SlitLists[1] = {slit};
    const auto shown = [&](const std::string& text) {
        RecordingCanvas canvas;
        EXPECT_TRUE(PaintPlan(p.w, canvas, p.notes));
        return std::ranges::count_if(canvas.calls,
                                     [&](const std::string& c) { return c.find(text) != std::string::npos; });
    };
    p.w.Button9Click();
    p.w.State().CheckBox2Checked = false;
    EXPECT_EQ(shown("\"AW1\" font 8 FFFFFF"), 0);
    p.w.State().CheckBox2Checked = true;
    EXPECT_EQ(shown("\"AW1\" font 8 FFFFFF"), 1);
    EXPECT_EQ(shown("\"H\""), 0);
    p.w.Button3Click();
    p.w.Button2Click();
    EXPECT_EQ(shown("\"H\" font 8"), 1);
    EXPECT_EQ(shown("\"AW1\""), 0);
}

// The plan fitted to the grid's 40 x 30 m in 900 x 500 pixels: usable 760 x 400, 400 / 30000 =
// 0.01333 pixels a mm; origin x 450 - round(13.33 x 20) = 183, y 250 + round(13.33 x 15) = 450.
// G1's label point (3, 3) is pixel (223, 410), G2's (12, 6) pixel (343, 370), slab S1's (21, 15)
// pixel (463, 250), pressure slab F1's (30, 24) pixel (583, 130).
struct LabelledPlan : PlanWindow {
    LabelledPlan() {
        auto& objects = w.Store().ObjectLists[1];
        const auto place = [](ComplexObjectRecord& o, float x, float y, float level1, float level2) {
            o.Tail.LabelX = x;
            o.Tail.LabelY = y;
            o.Place.Level1 = level1;
            o.Place.Level2 = level2;
        };
        place(objects[0], 3, 3, 2.9f, 3.0f);
        place(objects[1], 12, 6, 9500, 3);
        ComplexObjectRecord slab = test::ComplexBeam("S1", 5, 0), plate = test::ComplexBeam("F1", 5, 0);
        slab.Kind = 4;
        plate.Kind = 3;
        place(slab, 21, 15, -0.05f, -0.05f);
        place(plate, 30, 24, 6500, 6500);  // a top above 6000: none
        objects.push_back(slab);
        objects.push_back(plate);
    }
    void Check(ComplexPopupCheck entry) { PopupCheckClick(w, entry); }
    // How often each text was written by a paint of the plan.
    std::vector<long> Written(const std::vector<std::string>& texts) {
        RecordingCanvas plan;
        EXPECT_TRUE(PaintPlan(w, plan, notes));
        std::vector<long> counts;
        for (const std::string& text : texts)
            counts.push_back(std::ranges::count(plan.calls, "text " + text + " font 8 000080"));
        return counts;
    }
};

// The member labels are those the hover over G1 listed (all beams, G1 by its name): the name
// " G1 " 4 bytes wide at 223 - 12, 410 - 4, or 10 up with the heights; the height " 2950 ",
// the mean of 2.9 and 3.0, at 223 - 18, 410 - 4 or 2 down with the names; G2 with a level over
// 9000 " * " at 343 - 9. The idle and thickening modes write them in their overlay and again on top; the
// slab labels " S1[ -50 ]" (10 bytes: 463 - 30, 250 - 4) and " F1[ * ]" (top above 6000: 583 -
// 24, 130 - 4) by their own entries.
TEST(ComplexViewEvents, ThePlanWritesTheLabelsThePopupsEntriesAskFor) {
    const std::vector<std::string> texts{
        "211,406 \" G1 \"", "331,366 \" G2 \"",   "211,400 \" G1 \"",       "205,412 \" 2950 \"",
        "334,372 \" * \"",  "205,406 \" 2950 \"", "433,246 \" S1[ -50 ]\"", "559,126 \" F1[ * ]\""};
    struct Case {
        const char* what;
        int32_t mode;
        std::vector<ComplexPopupCheck> checks;
        std::vector<long> counts;
    };
    using C = ComplexPopupCheck;
    const Case cases[] = {
        {"names, idle", kModeIdle, {C::MemberNames}, {2, 2, 0, 0, 0, 0, 0, 0}},
        {"names, 梁増打", kModeThickening, {C::MemberNames}, {2, 2, 0, 0, 0, 0, 0, 0}},
        {"names, VE: on top only", kModePointMove, {C::MemberNames}, {1, 1, 0, 0, 0, 0, 0, 0}},
        {"names and heights", kModeIdle, {C::MemberNames, C::HeightLabels}, {0, 0, 2, 2, 2, 0, 0, 0}},
        {"heights", kModeIdle, {C::HeightLabels}, {0, 0, 0, 0, 0, 2, 0, 0}},
        {"slabs", kModeIdle, {C::SlabLabels}, {0, 0, 0, 0, 0, 0, 1, 0}},
        {"pressure slabs", kModeIdle, {C::RPlateLabels}, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"nothing", kModeIdle, {}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        LabelledPlan p;
        if (c.mode == kModeThickening) p.w.Button1Click();
        if (c.mode == kModePointMove) p.EnterPointMoves();
        for (const C entry : c.checks) p.Check(entry);
        // What the hover over G1 does: every beam listed, G1 matching by name.
        MarkLabelledObjects(p.w, 2, 0, "G1", 2.95f);
        if (c.checks.empty() || c.checks[0] == C::SlabLabels || c.checks[0] == C::RPlateLabels)
            p.w.State().LabelledObjects = {{0, 0}, {0, 1}};  // listed, but no entry shows them
        EXPECT_EQ(p.Written(texts), c.counts) << c.what;
        EXPECT_TRUE(p.notes.empty()) << c.what;
    }

    // A listed object the floor does not have ends the labels with the message, after the paint;
    // the list is let go, so that the message comes once and no later paint labels from it.
    LabelledPlan p;
    p.Check(C::MemberNames);
    p.w.State().LabelledObjects = {{1, 0}, {0, 9}, {0, 1}};
    EXPECT_EQ(p.Written(texts), (std::vector<long>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.notes, std::vector<std::string>{"ShowAuDirected/addupmn^.num"});
    EXPECT_EQ(p.Written(texts), (std::vector<long>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.notes.size(), 1u);
}

// 梁増打 draws the floor's thickenings while its overlay is on: G1's over (3, 3) .. (6, 4),
// pixels x 183 + 40 = 223 and 183 + 80 = 263, y 450 - 40 = 410 and 450 - round(53.3) = 397, in
// the window's two triangles.
TEST(ComplexViewEvents, TheThickeningModeDrawsTheFloorsThickenings) {
    LabelledPlan p;
    MashiconRecord r;
    r.Shape = 0;
    r.ObjectIndex = 0;
    r.Colour = 0xFF0000;
    r.PolygonCounts[0] = 4;
    r.PolygonX[0] = {3, 6, 6, 3};
    r.PolygonY[0] = {3, 3, 4, 4};
    const Calls filled{"polygon 223,410 263,410 263,397 pen FF0000 brush FF0000",
                       "polygon 223,410 263,397 223,397 pen FF0000 brush FF0000"};
    const auto thickenings = [&] {
        RecordingCanvas plan;
        EXPECT_TRUE(PaintPlan(p.w, plan, p.notes));
        Calls drawn;
        std::ranges::copy_if(plan.calls, std::back_inserter(drawn),
                             [](const std::string& c) { return c.starts_with("polygon"); });
        return drawn;
    };
    p.w.Store().MashiconList = {r};
    EXPECT_TRUE(thickenings().empty());  // idle: none
    p.w.Button1Click();
    p.w.Store().MashiconList = {r};
    ASSERT_TRUE(p.w.State().ThickeningOverlay);
    EXPECT_EQ(thickenings(), filled);
    p.w.State().ThickeningOverlay = false;
    EXPECT_TRUE(thickenings().empty());
}

// A region of 型枠指定 from (6, 6) to (18, 15), pixels x 263 .. 423, y 370 .. 250, its bottom
// dimension of 12 m from B (6, 3) to D (18, 3) at y 410 with its extension lines from y 4 (397);
// a frame line from (6, 15) to (18, 6).
struct RegionPlan : PlanWindow {
    RegionPlan() {
        Building().ProjectHeader.FloorHeights[1] = 3.0f;
        w.Button5Click();
        FormworkModel& m = w.Formwork();
        const GeoPoint corners[] = {{6, 6}, {18, 6}, {18, 15}, {6, 15}};
        for (std::size_t k = 0; k < 4; ++k) {
            RegionSegmentRecord s;
            s.StartX = corners[k].x;
            s.StartY = corners[k].y;
            s.EndX = corners[(k + 1) % 4].x;
            s.EndY = corners[(k + 1) % 4].y;
            m.RegionSegmentList.push_back(s);
        }
        DimensionLineRecord d;
        d.Length = 12;
        d.Points = {GeoPoint{6, 4}, GeoPoint{6, 3}, GeoPoint{18, 4}, GeoPoint{18, 3}};
        m.DimensionLineList.push_back(d);
        FormworkRegionRecord region;
        region.Name = "LDK";
        region.EndPiece = 4;
        region.EndDimension = 1;
        m.FormworkRegionList.push_back(region);
        w.State().FixtureItems = {"LDK"};
        w.ListBox1Click(0);
        FrameLineRecord frame;
        frame.X1 = 6;
        frame.Y1 = 15;
        frame.X2 = 18;
        frame.Y2 = 6;
        frames.push_back(frame);
    }
    Calls Paint() {
        RecordingCanvas plan;
        EXPECT_TRUE(PaintPlan(w, plan, notes, {frames, 9999}));
        return plan.calls;
    }
    std::vector<FrameLineRecord> frames;
};

// Where each of `wanted` begins a call of `calls`, in that order; -1 for one not found after the
// one before.
std::vector<long> InOrder(const Calls& calls, const std::vector<std::string>& wanted) {
    std::vector<long> at;
    auto from = calls.begin();
    for (const std::string& w : wanted) {
        from = std::find_if(from, calls.end(), [&](const std::string& c) { return c.starts_with(w); });
        at.push_back(from == calls.end() ? -1 : from - calls.begin());
        if (from == calls.end()) from = calls.begin();
    }
    return at;
}

TEST(ComplexViewEvents, TheDesignationModeDrawsTheChosenRegionWithItsDimensions) {
    RegionPlan p;
    ComplexWindowState& s = p.w.State();
    s.CheckBox1Checked = true;  // the elevation asked for: the region's marker
    const std::vector<std::string> wanted{
        "line 263,250 423,370 pen 008000",  // the frame line, green
        "line 263,370 423,370 pen 000000",
        "line 423,370 423,250 pen 000000",  // the outline
        "line 423,250 263,250 pen 000000",
        "line 263,250 263,370 pen 000000",
        "text 258,360 \"▼\"",  // at the first piece's start, 5 left and 10 up
        "line 263,397 263,410 pen 000000",
        "line 423,397 423,410 pen 000000",  // the dimension
        "line 263,410 423,410 pen 000000",
        "text 328,411 \"12000\"",  // 5 bytes from the middle 343: 343 - 15, 410 + 1
    };
    const auto at = InOrder(p.Paint(), wanted);
    EXPECT_EQ(std::ranges::count(at, -1), 0) << ::testing::PrintToString(at);
    EXPECT_TRUE(std::ranges::is_sorted(at));

    // Without 寸法その他情報の表示 no dimension; without the elevation no marker.
    s.CheckBox10Checked = false;
    s.CheckBox1Checked = false;
    const Calls plain = p.Paint();
    EXPECT_EQ(InOrder(plain, {"line 263,370 423,370 pen 000000"})[0] >= 0, true);
    EXPECT_EQ(InOrder(plain, {"text 328,411"})[0], -1);
    EXPECT_EQ(InOrder(plain, {"text 258,360"})[0], -1);

    // Drawing the frame line from a grid point: the points marked instead of the region.
    s.CheckBox9Checked = true;
    const Calls marks = p.Paint();
    EXPECT_EQ(InOrder(marks, {"line 263,250 423,370 pen 008000"})[0] >= 0, true);
    EXPECT_EQ(InOrder(marks, {"line 263,370 423,370 pen 000000"})[0], -1);
    EXPECT_EQ(std::ranges::count_if(marks, [](const std::string& c) { return c.starts_with("ellipse"); }), 4);

    // The dimension lines widen the plan's extent while they are shown: one 5 m below the grid.
    s.CheckBox9Checked = false;
    s.CheckBox10Checked = true;
    p.w.Formwork().DimensionLineList[0].Points[1].y = -5;
    p.Paint();
    EXPECT_FLOAT_EQ(s.View.PlanExtent.MinY, -5);
    s.CheckBox10Checked = false;
    p.Paint();
    EXPECT_FLOAT_EQ(s.View.PlanExtent.MinY, 0);

    // No region chosen: nothing of it.
    s.CheckBox9Checked = false;
    s.FixtureIndex = -1;
    EXPECT_EQ(InOrder(p.Paint(), {"line 263,370 423,370 pen 000000"})[0], -1);
}

// With 自動で拡大図を表示する the plan is zoomed onto the region's frame: its box (6, 3) ..
// (18, 15) with the dimension, margin 12 / 7, from (4.29, 16.71) to (19.71, 1.29), pixels 240,
// 227 to 446, 433: 206 square in 900 x 500, round(10 x 500 / 206) = 24, zoom 2.4. The next paint
// finds the frame filling the box and zooms no further.
TEST(ComplexViewEvents, TheChosenRegionIsZoomedOntoOnce) {
    RegionPlan p;
    ComplexWindowState& s = p.w.State();
    p.w.CheckBox2Click(true);
    p.Paint();
    EXPECT_TRUE(s.PlanZoomed);
    EXPECT_FLOAT_EQ(s.PlanZoom, 2.4f);
    const int32_t scrollX = s.PlanScrollX, scrollY = s.PlanScrollY;
    p.Paint();
    EXPECT_FLOAT_EQ(s.PlanZoom, 2.4f);
    EXPECT_EQ(s.PlanScrollX, scrollX);
    EXPECT_EQ(s.PlanScrollY, scrollY);
    p.w.CheckBox2Click(false);
    EXPECT_FALSE(s.PlanZoomed);
}

// The elevation of 型枠指定 at 40 pixels a metre from (20, 60) on the section's 400 x 180: the
// column face from 0 to 1 m along, 3 m down to the slab below (y 60 .. 180). The slabs at levels
// 0 and -3; FL+CH 2.75 puts the ceiling at -0.25 (y 70), SL+FL 0 the floor finish at -3 (y 180),
// their texts at 400 - 20, 4 above the lines.
TEST(ComplexViewEvents, TheDesignationsSectionIsTheRegionsElevation) {
    RegionPlan p;
    ComplexWindowState& s = p.w.State();
    EXPECT_EQ(s.CeilingText, "3.000");  // the storey height, as the mode set it
    EXPECT_EQ(s.FinishText, "0");
    s.CeilingText = "2.75";
    OutlineRecord face;
    face.Kind = 1;
    face.Place.Colour = 0xEFEFEF;
    face.VertexCount = 4;
    face.X[0] = face.X[1] = 0;
    face.X[2] = face.X[3] = 1;
    face.Y[0] = face.Y[3] = 0;
    face.Y[1] = face.Y[2] = -3;
    p.w.Store().ExtraOutlineList = {face};
    s.CheckBox1Checked = true;
    s.View.SectionScale = 0.04f;
    s.View.SectionOriginX = 20;
    s.View.SectionOriginY = 60;
    s.SectionPaintWidth = s.SectionBoxWidth = 400;
    s.SectionPaintHeight = s.SectionBoxHeight = 180;
    const auto paint = [&] {
        RecordingCanvas section;
        std::vector<std::string> notes;
        PaintSection(p.w, section, notes);
        EXPECT_TRUE(notes.empty());
        return section.calls;
    };
    const std::string blue = " pen FF0000 w1";
    const auto at =
        InOrder(paint(), {"fill 0,0 400,180", "line 0,60 400,60" + blue, "line 0,180 400,180" + blue,
                          "line 20,0 20,170" + blue, "line 60,0 60,170" + blue, "text 16,52 \"▼\"",
                          "polyline 20,60 20,180 60,180 60,60 20,60 pen 000000", "line 0,70 400,70" + blue,
                          "text 380,66 \"C.H.\"", "line 0,180 400,180" + blue, "text 380,176 \"F.L.\""});
    EXPECT_EQ(std::ranges::count(at, -1), 0) << ::testing::PrintToString(at);
    EXPECT_TRUE(std::ranges::is_sorted(at));

    // Without 断面（起絵）を表示する only the ground.
    s.CheckBox1Checked = false;
    EXPECT_EQ(paint(), Calls{"fill 0,0 400,180 brush E9DBB8"});
}

}  // namespace
}  // namespace tesk
