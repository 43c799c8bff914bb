#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/composite/ComplexDraw.h"
#include "support/ComplexViews.h"
#include "support/RecordingCanvas.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingCanvas;
using test::SectionFloors;
using test::TenPixelsAMetre;
using test::WindowSize;

ComplexFloorData Floor(const SectionFloors& f, int32_t floor = 1) {
    const auto at = static_cast<std::size_t>(floor);
    return {f.Store.ObjectLists[at], f.Store.VertexLists[at], f.Points[at], f.Spans[at]};
}

Calls Lines(const Calls& calls) {
    Calls lines;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(lines),
                 [](const std::string& c) { return c.rfind("line", 0) == 0; });
    return lines;
}

TEST(ComplexDraw, ExtentAndFitCentreThePlanWithItsOrigin) {
    // Paint box 1000 x 700: usable 1000 - 100 - 50 = 850 by 700 - 70 - 50 = 580 pixels. Both
    // plans are 12 m by 5 m: sx = 850 / 12000 = 0.0708333, sy = 580 / 5000 = 0.116, so the scale
    // is sx, 70.8333 pixels a metre, half the width 425 px and half the height 177 px.
    const struct {
        std::vector<std::pair<float, float>> points;
        PlanExtentBox extent;
        int originX, originY;
    } cases[] = {
        // All at positive X: MinX stays 0. The point stored at X -9988 counts at 12.
        // Origin x = 500 + 0 - 425 = 75; y = 350 + 177 - 0 = 527.
        {{{2, 1}, {10, 5}, {-9988, 0}}, {0, 12, 0, 5, 12, 5}, 75, 527},
        // Origin x = 500 + round(283.33) - 425 = 358; y = 350 + 177 - round(141.67) = 385.
        {{{-4, -2}, {8, 3}}, {-4, 8, -2, 3, 12, 5}, 358, 385},
    };
    for (const auto& c : cases) {
        SectionFloors f;
        for (const auto& [x, y] : c.points) f.AddPoint(1, x, y);
        ComplexView view;
        view.PlanExtent = ComputePlanExtent(Floor(f));
        EXPECT_FLOAT_EQ(view.PlanExtent.MinX, c.extent.MinX);
        EXPECT_FLOAT_EQ(view.PlanExtent.MaxX, c.extent.MaxX);
        EXPECT_FLOAT_EQ(view.PlanExtent.MinY, c.extent.MinY);
        EXPECT_FLOAT_EQ(view.PlanExtent.MaxY, c.extent.MaxY);
        EXPECT_FLOAT_EQ(view.PlanExtent.Width, 12);
        EXPECT_FLOAT_EQ(view.PlanExtent.Height, 5);
        FitPlanView(view, 1000, 700);
        EXPECT_NEAR(view.PlanScale, 850.0 / 12000, 1e-7);
        EXPECT_NEAR(view.PlanPixelsPerMetre, 70.8333, 1e-3);
        EXPECT_EQ(view.PlanOriginX, c.originX);
        EXPECT_EQ(view.PlanOriginY, c.originY);
        EXPECT_EQ(view.PlanX(c.extent.MinX), 75);  // 850 px centred in 1000
        EXPECT_EQ(view.PlanX(c.extent.MaxX), 925);
    }
}

TEST(ComplexDraw, AnEmptyFloorHasNoScaleAndTheOriginInTheMiddle) {
    SectionFloors f;
    ComplexView view;
    view.PlanExtent = ComputePlanExtent(Floor(f));
    FitPlanView(view, 801, 600);
    EXPECT_EQ(view.PlanScale, 0);
    EXPECT_EQ(view.PlanOriginX, 400);
    EXPECT_EQ(view.PlanOriginY, 300);
}

TEST(ComplexDraw, ObjectVerticesAndMovedPointsWidenTheExtent) {
    SectionFloors f;
    f.AddPoint(1, 1, 1, 2, -3);  // drawn at (3, -2)
    ComplexObjectRecord& gone = f.AddObject(1, 2, "G1", 0, {{-6, 0}, {-5, 7}});
    gone.State = -1;  // deleted objects count too
    const PlanExtentBox e = ComputePlanExtent(Floor(f), {{0, 0, 9, 0}});
    EXPECT_FLOAT_EQ(e.MinX, -6);
    EXPECT_FLOAT_EQ(e.MaxX, 9);
    EXPECT_FLOAT_EQ(e.MinY, -2);
    EXPECT_FLOAT_EQ(e.MaxY, 7);
    EXPECT_FLOAT_EQ(e.Width, 15);
    EXPECT_FLOAT_EQ(e.Height, 9);
}

// A column, a beam and a wall on floor 1, the beam red.
struct MixedFloor {
    SectionFloors f;
    MixedFloor() {
        f.AddLine(1, 0, "X1", {{0, 0}, {6, 0}});
        f.AddObject(1, 1, "C1", 0, {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}});
        f.AddAlong(1, 2, "G1", 0, 0, 1, 0, 6, 3, 3).Place.Colour = static_cast<int32_t>(clRed);
        f.AddObject(1, 5, "W1", 0, {{0, 1}, {6, 1}, {6, 1.2f}, {0, 1.2f}});
    }
};

TEST(ComplexDraw, TheModesKindsLieOnTopInTheirColoursTheOthersLightGrey) {
    MixedFloor m;
    const struct {
        int32_t mode;
        std::vector<std::string> pens;  // of the outlines in drawing order, four sides each
    } cases[] = {
        {kComplexModeIdle, {"000000", "0000FF", "000000"}},        // every object in its own colour, in order
        {kComplexModeThickening, {"EFEFEF", "EFEFEF", "0000FF"}},  // column, wall; then the beam
        {kComplexModeOpenings, {"EFEFEF", "EFEFEF", "000000"}},    // column, beam; then the wall
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        ComplexPlanMode mode;
        mode.ComplexMode = c.mode;
        ASSERT_TRUE(DrawPlan(canvas, TenPixelsAMetre(), mode, Floor(m.f), {}, {}, 800, 600));
        Calls lines = Lines(canvas.calls);
        ASSERT_EQ(lines.size(), 1u + 12u) << c.mode;                // the plan line, then three outlines
        EXPECT_EQ(lines[0], "line 100,500 160,500 pen 808080 w1");  // grey, dotted
        for (std::size_t k = 0; k < 12; ++k)
            EXPECT_NE(lines[1 + k].find("pen " + c.pens[k / 4]), std::string::npos)
                << c.mode << " " << lines[1 + k];
    }
}

TEST(ComplexDraw, TheSilverSubModeDrawsAxesAndOutlinesSilver) {
    MixedFloor m;
    ComplexAxisRecord axis;
    axis.X = 2;
    RecordingCanvas canvas;
    ComplexPlanMode mode;
    mode.ComplexMode = kComplexModeFormwork;
    mode.ComplexSubMode = kComplexSilverSubMode;
    ASSERT_TRUE(DrawPlan(canvas, TenPixelsAMetre(), mode, Floor(m.f), {axis}, {}, 800, 600));
    const Calls lines = Lines(canvas.calls);
    EXPECT_EQ(lines[0], "line 120,0 120,600 pen C0C0C0 w1");  // the X axis at 2 m over the height
    for (std::size_t k = 2; k < lines.size(); ++k) EXPECT_NE(lines[k].find("pen C0C0C0"), std::string::npos);
}

class CountingLayers final : public ComplexPlanLayers {
  public:
    void ModeOverlay() override { order += "o"; }
    void MemberLabels() override { order += "m"; }
    void SlabLabels() override { order += "s"; }
    std::string order;
};

TEST(ComplexDraw, AModeWithoutItsMembersDrawsNoOverlay) {
    SectionFloors f;
    f.AddLine(1, 0, "X1", {{0, 0}, {6, 0}});
    f.AddAlong(1, 2, "G1", 0, 0, 1, 0, 6, 3, 3);  // a beam, no wall
    for (const int32_t m : {kComplexModeOpenings, kComplexModeSlits}) {
        RecordingCanvas canvas;
        CountingLayers layers;
        ComplexPlanMode mode;
        mode.ComplexMode = m;
        EXPECT_FALSE(DrawPlan(canvas, TenPixelsAMetre(), mode, Floor(f), {}, {}, 800, 600, &layers));
        EXPECT_EQ(layers.order, "");
    }
    RecordingCanvas canvas;
    CountingLayers layers;
    ComplexPlanMode aux;
    aux.ComplexMode = kComplexModeAux;  // works on no kind of its own
    EXPECT_TRUE(DrawPlan(canvas, TenPixelsAMetre(), aux, Floor(f), {}, {}, 800, 600, &layers));
    EXPECT_EQ(layers.order, "oms");
}

TEST(ComplexDraw, TheSelectedMemberIsDrawnAgainOnTopWithItsDot) {
    SectionFloors f;
    f.AddLine(1, 0, "X1", {{0, 0}, {6, 0}});
    ComplexObjectRecord& beam = f.AddAlong(1, 2, "G1", 0, 0, 1, 0, 6, 3, 3, 0.2f);
    beam.Place.Colour = static_cast<int32_t>(clYellow);
    beam.Tail.LabelX = 3;
    beam.Tail.LabelY = 0;
    f.AddAlong(1, 2, "G2", 0, 0, 1, 0, 6, 3, 3, 0.5f);
    RecordingCanvas canvas;
    ComplexPlanMode mode;
    mode.ComplexMode = kComplexModeThickening;
    ASSERT_TRUE(DrawPlan(canvas, TenPixelsAMetre(), mode, Floor(f), {}, {}, 800, 600));
    // The centre (3, 0) is at (130, 500): the dot's box (128, 498)-(133, 503).
    const std::string dot = "ellipse 128,498 133,503 pen 00FFFF brush 00FFFF";
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), dot), 2);
    EXPECT_EQ(canvas.calls.back(), dot);
    EXPECT_EQ(canvas.calls[canvas.calls.size() - 2], "line 100,502 100,498 pen 00FFFF w1");  // last side
}

TEST(ComplexDraw, ABeamShortOfFourCornersIsDrawnByAllItsVertices) {
    SectionFloors f;
    ComplexObjectRecord& beam = f.AddObject(1, 2, "G1", 0, {{0, 0}, {6, 0}, {6, 1}, {3, 2}, {0, 1}});
    for (int32_t v = beam.FirstVertex; v < beam.EndVertex; ++v)
        f.Store.VertexLists[1][static_cast<std::size_t>(v)].Corner = v == 1 || v == 3 || v == 4;
    RecordingCanvas canvas;
    DrawPlanObject(canvas, TenPixelsAMetre(), {}, Floor(f), 0);
    EXPECT_EQ(canvas.calls, (Calls{"line 100,500 160,500 pen 000000 w1", "line 160,500 160,490 pen 000000 w1",
                                   "line 160,490 130,480 pen 000000 w1", "line 130,480 100,490 pen 000000 w1",
                                   "line 100,490 100,500 pen 000000 w1"}));
}

TEST(ComplexDraw, ArcSidedWallsAndArcEdgesTakeTheirDirectionFromTheSign) {
    SectionFloors f;
    // An arc-sided wall: P0-P1 round (0, 0) with radius 5, P2-P3 with radius -4.
    ComplexObjectRecord& wall = f.AddObject(1, 5, "W1", 0, {{5, 0}, {0, 5}, {0, 4}, {4, 0}});
    wall.State = 2;
    auto& v = f.Store.VertexLists[1];
    v[0].ArcRadius = 5;
    v[2].ArcRadius = -4;
    RecordingCanvas canvas;
    DrawPlanObject(canvas, TenPixelsAMetre(), {}, Floor(f), 0);
    // Radius 5 round (0, 0): the box (50, 550)-(150, 450), from P0 (150, 500) to P1 (100, 450).
    // Radius -4: from P3 (140, 500) to P2 (100, 460) in the box (60, 540)-(140, 460).
    EXPECT_EQ(canvas.calls,
              (Calls{"arc 50,550 150,450 150,500 100,450 pen 000000",
                     "arc 60,540 140,460 140,500 100,460 pen 000000", "line 150,500 140,500 pen 000000 w1",
                     "line 100,450 100,460 pen 000000 w1"}));
}

TEST(ComplexDraw, PlanLinesReadNegativeGridPointIndexesAndSkipOtherTypes) {
    SectionFloors f;
    for (int i = 0; i < 6; ++i) f.AddPoint(1, static_cast<float>(i), 0);
    f.AddSpan(1, 7, "Y1", 0, -9995);           // to grid point 5
    f.AddSpan(1, 7, "Y1", 0, 3).SpanType = 1;  // not drawn
    f.AddSpan(1, 7, "Y1", 0, 99);              // no such point
    f.AddSpan(1, 8, "Y2", 1, 2);
    RecordingCanvas canvas;
    DrawPickedLine(canvas, TenPixelsAMetre(), Floor(f), 7, clRed);
    EXPECT_EQ(canvas.calls, (Calls{"line 100,500 150,500 pen 0000FF w1"}));
}

TEST(ComplexDraw, GridPointMarksFollowTheMarkingMode) {
    SectionFloors f;
    f.AddPoint(1, 1, 2, 1, 0);  // drawn at (2, 2): (120, 480)
    f.AddPoint(1, 0, 0);
    f.Points[1][0].State = 1;
    RecordingCanvas canvas;
    DrawGridPointMark(canvas, TenPixelsAMetre(), Floor(f), 0, false);
    DrawAllGridPointMarks(canvas, TenPixelsAMetre(), Floor(f));
    DrawGridPointMark(canvas, TenPixelsAMetre(), Floor(f), 2, true);  // out of range: nothing
    EXPECT_EQ(canvas.calls, (Calls{"ellipse 118,478 123,483 pen 0000FF brush 0000FF",
                                   "ellipse 118,478 123,483 pen 00FFFF brush 00FFFF",
                                   "ellipse 98,498 103,503 pen FF0000 brush FF0000"}));
}

// A beam on the line X1 from (0, 0) to (6, 0) of two spans, its outline from the lower left
// corner anticlockwise between y = low and y = high.
struct BeamFloor {
    SectionFloors f;
    BeamFloor(float low, float high, float x1 = 0, float x2 = 6) {
        f.AddLine(1, 4, "X1", {{0, 0}, {3, 0}, {6, 0}});
        ComplexObjectRecord& beam =
            f.AddObject(1, 2, "G1", 4, {{x1, low}, {x2, low}, {x2, high}, {x1, high}});
        beam.Place.FirstSpan = 0;
        beam.Place.SpanCount = 2;
    }
};

TEST(ComplexDraw, TheDetailCutLiesAcrossTheBeamAtAThirdOfItsAxis) {
    // The axis (0, 0)-(6, 0) is cut at C = (2, 0) by the line x = 2; P on the first edge
    // (y = low), Q on the third (y = high). Both x differences are 0, so the y differences
    // C.y - P.y and C.y - Q.y give the sides.
    const struct {
        float low, high, d1, d2;
    } cases[] = {
        {-0.15f, 0.15f, -0.15f, 0.15f},  // 0.15 and -0.15: opposite sides, dP negated
        {0.1f, 0.4f, 0.1f, 0.4f},        // -0.1 and -0.4: one side, dP < dQ: kept
        {-0.4f, -0.1f, -0.4f, -0.1f},    // 0.4 and 0.1: one side, dP > dQ: both negated
    };
    for (const auto& c : cases) {
        BeamFloor b(c.low, c.high);
        const auto cut = BuildDetailCut(Floor(b.f), 0, {3.4f, 2.8f, 2.8f, 3.4f}, "G1");
        ASSERT_TRUE(cut) << c.low;
        EXPECT_NEAR(cut->D1, c.d1, 1e-5) << c.low;
        EXPECT_NEAR(cut->D2, c.d2, 1e-5) << c.low;
        EXPECT_EQ(cut->LineName, "X1");
    }
}

TEST(ComplexDraw, NoCutWithoutTwoCrossingsOrWithItsRecordsOutOfRange) {
    {
        BeamFloor b(-0.15f, 0.15f, 3, 6);  // the beam's outline starts beyond the cut at x = 2
        EXPECT_FALSE(BuildDetailCut(Floor(b.f), 0, {3.4f, 2.8f}, "G1"));
    }
    {
        BeamFloor b(-0.15f, 0.15f);
        b.f.Store.ObjectLists[1][0].Place.SpanCount = 3;  // one span beyond the floor's
        EXPECT_FALSE(BuildDetailCut(Floor(b.f), 0, {3.4f, 2.8f}, "G1"));
    }
    {
        BeamFloor b(-0.15f, 0.15f);
        b.f.Store.ObjectLists[1][0].EndVertex = 99;
        EXPECT_FALSE(BuildDetailCut(Floor(b.f), 0, {3.4f, 2.8f}, "G1"));
        EXPECT_FALSE(BuildDetailCut(Floor(b.f), 9999, {3.4f, 2.8f}, "G1"));  // no representative beam
    }
    RecordingCanvas canvas;
    DrawDetailView(canvas, ComplexView{}, std::nullopt, 3.45f, 400, 300);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(ComplexDraw, TheDetailViewFillsTheCutAndTheCaptionCountsFromTheSlab) {
    BeamFloor b(-0.15f, 0.15f);
    // Top = (3.40 + 3.40) / 2, bottom = (2.80 + 2.80) / 2; floors up to here 3.45 high:
    // top -50 and bottom -650 from the slab.
    const auto cut = BuildDetailCut(Floor(b.f), 0, {3.4f, 2.8f, 2.8f, 3.4f}, "G1");
    ASSERT_TRUE(cut);
    ComplexView view;
    view.SectionScale = 0.1f;  // 100 pixels a metre
    view.DetailOriginX = 200;
    view.DetailOriginY = 400;
    RecordingCanvas canvas;
    DrawDetailView(canvas, view, cut, 3.45f, 400, 300);
    // d1 -0.15 at x 185, d2 at 215; top 3.4 at y 60, bottom 2.8 at 120; the slab at 3.45: y 55.
    // The name " X1 " (4 bytes) at 200 - round(2 x 8 / 2) = 192, y = 300 - 4 - 10 = 286.
    EXPECT_EQ(canvas.calls, (Calls{"polygon 185,60 185,120 215,120 pen 00FFFF brush 00FFFF",
                                   "polyline 185,60 185,120 215,120 215,60 185,60 pen 000000",
                                   "polygon 185,60 215,120 215,60 pen 00FFFF brush 00FFFF",
                                   "polyline 185,60 185,120 215,120 215,60 185,60 pen 000000",
                                   "line 0,55 400,55 pen FF0000 w1", "line 200,0 200,300 pen FF0000 w1",
                                   "text 192,286 \" X1 \" font 8 000000"}));
    RecordingCanvas caption;
    DrawDetailCaption(caption, *cut, 3.45f);
    DrawDetailCaption(caption, *cut, 3.45f);  // painted again: the same values
    EXPECT_EQ(caption.calls, (Calls(2, "text 0,0 \"G1 梁天SL-50  梁底SL-650\" font 9 000000")));
}

// A wall piece 3.6 m wide and 3 m high in the section; 100 pixels a metre, level 0 at y 400.
struct WallSection {
    std::vector<SectionPartRecord> parts;
    std::vector<SectionVertexRecord> vertices{{0, 0, 0, 0}, {1, 3.6f, 0, 0}, {2, 3.6f, 3, 0}, {3, 0, 3, 0}};
    ComplexView view;
    WallSection() {
        SectionPartRecord wall;
        wall.Kind = kPartWall;
        wall.FirstVertex = 0;
        wall.EndVertex = 4;
        parts.push_back(wall);
        view.SectionScale = 0.1f;
        view.SectionOriginY = 400;
    }
};

TEST(ComplexDraw, AnOpeningWiderThan4000SpansItsWallPart) {
    WallSection s;
    std::vector<std::string> notes;
    RecordingCanvas canvas(400, 300);
    // Half the wall's width 1.8: the sides at x 0 and 360; centre level 1.5, half height 0.5:
    // levels 2.0 and 1.0 at y 200 and 300.
    DrawSetFixtureV(canvas, s.view, s.parts, s.vertices, 0, {WindowSize("9999", "1.0")}, 0,
                    {1.8f, 1.5f, false, true, 300}, notes);
    EXPECT_TRUE(notes.empty());
    // The name "AW1" (3 bytes) at 180 - round(12) = 168, 14 above the foot.
    EXPECT_EQ(canvas.calls, (Calls{"line 0,200 0,300 pen FFFFFF w1", "line 0,300 360,300 pen FFFFFF w1",
                                   "line 360,300 360,200 pen FFFFFF w1", "line 360,200 0,200 pen FFFFFF w1",
                                   "text 168,286 \"AW1\" font 8 000000"}));
}

TEST(ComplexDraw, AnOpeningOfAMissingTypeIsNotDrawn) {
    WallSection s;
    FixSizeRecord standIn = WindowSize("10000", "10000");
    standIn.Placeholder = true;
    std::vector<std::string> notes;
    RecordingCanvas canvas;
    DrawSetFixtureV(canvas, s.view, s.parts, s.vertices, 0, {standIn}, 0, {1.8f, 1.5f, true, true, 300},
                    notes);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(notes.empty());
}

TEST(ComplexDraw, PlacedOpeningsOutOfRangeLeaveTheirMessage) {
    WallSection s;
    const struct {
        int32_t part, index;
        std::string note;
    } cases[] = {
        {0, 1, "DrawSetFixtureV/fx"}, {0, -1, "DrawSetFixtureV/fx"}, {1, 0, "DrawSetFixtureV/objpt"}};
    for (const auto& c : cases) {
        std::vector<std::string> notes;
        RecordingCanvas canvas;
        DrawSetFixtureV(canvas, s.view, s.parts, s.vertices, c.part, {WindowSize("9999", "1.0")}, c.index,
                        {1.8f, 1.5f, false, false, 300}, notes);
        EXPECT_TRUE(canvas.calls.empty()) << c.note;
        EXPECT_EQ(notes, std::vector<std::string>{c.note});
    }
    // A wall part whose vertices run past the list: the box found so far, and the message.
    s.parts[0].EndVertex = 6;
    std::vector<std::string> notes;
    RecordingCanvas canvas;
    DrawSetFixtureV(canvas, s.view, s.parts, s.vertices, 0, {WindowSize("9999", "1.0")}, 0,
                    {1.8f, 1.5f, false, false, 300}, notes);
    EXPECT_EQ(notes, std::vector<std::string>{"DrawSetFixtureV/j"});
    EXPECT_EQ(canvas.calls.size(), 4u);
}

TEST(ComplexDraw, ACircleIsASectorOfItsRadiusAndAHighlightedOpeningIsFilled) {
    WallSection s;
    FixSizeRecord circle;
    circle.ShapeKind = 15;
    circle.PointCount = 1;
    circle.X = {0.3f, 0, 0.3f};
    circle.Sizes[0].Set("0.6");
    circle.Sizes[1].Set("9999");  // not read: a circle is as high as it is wide
    std::vector<std::string> notes;
    RecordingCanvas canvas;
    DrawSetFixtureV(canvas, s.view, s.parts, s.vertices, 0, {circle}, 0, {1, 1, true, false, 300}, notes);
    // Round (1, 1) with radius 0.3: the box (70, 330)-(130, 270); both radials to (130, 300).
    EXPECT_EQ(canvas.calls, (Calls{"pie 70,330 130,270 130,300 130,300 pen E9DBB8 brush E9DBB8"}));

    RecordingCanvas lit;
    DrawSetFixtureV(lit, s.view, s.parts, s.vertices, 0, {WindowSize("0.8", "1.0")}, 0,
                    {1, 1, true, false, 300}, notes);
    // Two filled triangles of the ground colour, then the sides black.
    ASSERT_EQ(lit.calls.size(), 6u);
    EXPECT_EQ(lit.calls[0].rfind("polygon", 0), 0u);
    EXPECT_NE(lit.calls[1].find("pen E9DBB8 brush E9DBB8"), std::string::npos);
    EXPECT_EQ(lit.calls[2], "line 60,250 60,350 pen 000000 w1");
    EXPECT_TRUE(notes.empty());
}

// Keeps the text of each call with whether its ground is lime.
class TextGrounds final : public RecordingCanvas {
  public:
    void TextOut(int, int, std::string_view text) override {
        grounds.emplace_back(std::string(text), brush.color == static_cast<Color>(kGroupedColour));
    }
    std::vector<std::pair<std::string, bool>> grounds;
};

TEST(ComplexDraw, MemberLabelsAreLitWhereTheirCodeMatched) {
    SectionFloors f;
    ComplexObjectRecord& column = f.AddObject(1, 1, "C1", 0, {{0, 0}});
    column.Place.Level1 = 1.2f;
    column.Place.Level2 = 3.0f;  // a column shows its first level
    column.Tail.LabelX = 2;      // at (120, 500)
    ComplexObjectRecord& high = f.AddObject(1, 2, "G1", 0, {{0, 0}});
    high.Place.Level1 = 9500;
    {
        // " C1 " is 4 bytes: x = 120 - 12, 10 above the centre; " 1200 " 6 bytes: x = 120 - 18,
        // 2 below it.
        RecordingCanvas canvas;
        std::vector<std::string> notes;
        ShowAuDirected(canvas, TenPixelsAMetre(), Floor(f), {{21, 0}}, true, true, notes);
        EXPECT_EQ(canvas.calls,
                  (Calls{"text 108,490 \" C1 \" font 8 000080", "text 102,502 \" 1200 \" font 8 000080"}));
    }
    const struct {
        int32_t code;
        bool name, height;
    } cases[] = {{21, true, true}, {20, false, true}, {300, false, false}, {1, true, true}};
    for (const auto& c : cases) {
        TextGrounds canvas;
        std::vector<std::string> notes;
        ShowAuDirected(canvas, TenPixelsAMetre(), Floor(f), {{c.code, 0}}, true, true, notes);
        EXPECT_EQ(canvas.grounds,
                  (std::vector<std::pair<std::string, bool>>{{" C1 ", c.name}, {" 1200 ", c.height}}))
            << c.code;
    }
    // A level above 9000 is a star; an entry beyond the objects ends the labels with its message.
    RecordingCanvas canvas;
    std::vector<std::string> notes;
    ShowAuDirected(canvas, TenPixelsAMetre(), Floor(f), {{300, 1}, {21, 7}, {21, 0}}, false, true, notes);
    EXPECT_EQ(canvas.calls, (Calls{"text 91,496 \" * \" font 8 000080"}));
    EXPECT_EQ(notes, std::vector<std::string>{"ShowAuDirected/addupmn^.num"});
}

TEST(ComplexDraw, SlabLabelsShowTheTopLevelOrAStar) {
    SectionFloors f;
    ComplexObjectRecord& slab = f.AddObject(1, 4, "S1", 0, {{0, 0}});
    slab.Place.Level1 = 3.2f;
    f.AddObject(1, 4, "S2", 0, {{0, 0}}).Place.Level1 = 6500;
    f.AddObject(1, 3, "F1", 0, {{0, 0}}).Place.Level1 = -0.5f;
    f.AddObject(1, 4, "S3", 0, {{0, 0}}).State = -1;
    TextGrounds canvas;
    DrawSlabLevelLabels(canvas, TenPixelsAMetre(), Floor(f), true, false, 3.2f);
    EXPECT_EQ(canvas.grounds,
              (std::vector<std::pair<std::string, bool>>{{" S1[ 3200 ]", true}, {" S2[ * ]", false}}));
    RecordingCanvas pressure;
    DrawSlabLevelLabels(pressure, TenPixelsAMetre(), Floor(f), false, true, 0);
    // " F1[ -500 ]" is 11 bytes: x = 100 - round(33) = 67.
    EXPECT_EQ(pressure.calls, (Calls{"text 67,496 \" F1[ -500 ]\" font 8 000080"}));
}

// Section parts of floors 1 and 2 for the section scale: on floor 1 a wall 0..6 m by 0..3 m
// and a yellow beam 2..4 m by 2.5..3.0 m; on floor 2 a column 7..7.4 m by 3..6.5 m.
struct ScaleSections {
    PerFloor<SectionPartRecord> parts{};
    PerFloor<SectionVertexRecord> vertices{};
    std::vector<float> heights = std::vector<float>(kMaxFloors + 1, 3.5f);

    void Add(int32_t floor, int32_t kind, int32_t colour, float x1, float x2, float z1, float z2,
             const std::string& name = "P") {
        auto& v = vertices[static_cast<std::size_t>(floor)];
        SectionPartRecord p;
        p.Kind = kind;
        p.Name = name;
        p.Color = colour;
        p.FirstVertex = static_cast<int32_t>(v.size());
        for (const auto& [x, z] : {std::pair{x1, z1}, {x2, z1}, {x2, z2}, {x1, z2}})
            v.push_back({0, x, z, 0});
        p.EndVertex = static_cast<int32_t>(v.size());
        parts[static_cast<std::size_t>(floor)].push_back(p);
    }
    ScaleSections() {
        heights[1] = 3.0f;
        Add(1, kPartWall, kWallPartColour, 0, 6, 0, 3);
        Add(1, kPartBeam, kSelectedColour, 2, 4, 2.5f, 3.0f);
        Add(1, 4, 0, -50, 50, -9, 9);  // a slab: never measured
        Add(2, kPartVertical, kColumnPartColour, 7, 7.4f, 3, 6.5f);
    }
    SectionScaleSource Source(int32_t mode, bool allFloors = false) const {
        SectionScaleSource s{mode, -1, allFloors, 1, 2, 1, heights, parts, vertices};
        return s;
    }
};

TEST(ComplexDraw, TheSectionScaleFollowsTheMode) {
    const ScaleSections s;
    // Paint box 680 x 460: 600 by 400 pixels to fill.
    const struct {
        const char* what;
        SectionScaleSource source;
        float scale;
        int originX, originY;
    } cases[] = {
        // Floor 1: 6 m by 3 m: sx = 600 / 6000 = 0.1 below sz = 400 / 3000.
        // x = 340 - round(3 x 100) = 40; y = 230 + round(1.5 x 100) = 380.
        {"idle, current floor", s.Source(kComplexModeIdle), 0.1f, 40, 380},
        // Both floors: 0..7.4 m by 0..6.5 m: sx = 600 / 7400 = 0.081081, sz = 400 / 6500 = 0.061538.
        // x = 340 - round(3.7 x 61.538) = 340 - 228 = 112; y = 230 + round(3.25 x 61.538) = 430.
        {"idle, all floors", s.Source(kComplexModeIdle, true), 400.0f / 6500, 112, 430},
        // The yellow beam 2..4 m widened by 0.5 m each side: 3 m; its 0.5 m height:
        // sx = 600 / 3000 = 0.2 below sz = 0.8. x = 340 - round(3 x 200) = -260;
        // y = 230 + round(2.75 x 200) = 780.
        {"thickening", s.Source(kComplexModeThickening), 0.2f, -260, 780},
        // Only the wall: as the idle floor.
        {"openings", s.Source(kComplexModeOpenings), 0.1f, 40, 380},
    };
    for (auto c : cases) {
        c.source.HoveredSectionPart = 1;
        ComplexView view;
        std::vector<std::string> notes;
        CrossSectionBestRatio(view, c.source, 680, 460, notes);
        EXPECT_NEAR(view.SectionScale, c.scale, 1e-6) << c.what;
        EXPECT_EQ(view.SectionOriginX, c.originX) << c.what;
        EXPECT_EQ(view.SectionOriginY, c.originY) << c.what;
        EXPECT_TRUE(notes.empty()) << c.what;
    }
}

TEST(ComplexDraw, ASectionWithoutWidthHasNoScaleAndRangeFaultsKeepThePreviousOne) {
    ScaleSections s;
    {
        ScaleSections column;
        column.parts[1].clear();
        column.vertices[1].clear();
        column.Add(1, kPartVertical, kColumnPartColour, 1, 1, 0, 3);  // a single vertical part
        ComplexView view;
        std::vector<std::string> notes;
        CrossSectionBestRatio(view, column.Source(kComplexModeIdle), 680, 460, notes);
        EXPECT_EQ(view.SectionScale, 0);
    }
    ComplexView view;
    view.SectionScale = 0.5f;
    std::vector<std::string> notes;
    SectionScaleSource hovered = s.Source(kComplexModeThickening);
    hovered.HoveredSectionPart = 9;
    CrossSectionBestRatio(view, hovered, 680, 460, notes);
    s.parts[1][0].EndVertex = 99;
    CrossSectionBestRatio(view, s.Source(kComplexModeIdle), 680, 460, notes);
    EXPECT_EQ(view.SectionScale, 0.5f);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"CrossSectionBestRatio/vmemnum", "CrossSectionBestRatio/j.stnum"}));
}

// Each call as its operation and pen colour.
Calls OpsAndPens(const Calls& calls) {
    Calls out;
    for (const std::string& c : calls) {
        const auto pen = c.find(" pen ");
        out.push_back(c.substr(0, c.find(' ')) +
                      (pen == std::string::npos ? "" : " " + c.substr(pen + 5, 6)));
    }
    return out;
}

TEST(ComplexDraw, TheSectionFillsWhatTheModeWorksOnAndRecoloursIt) {
    ScaleSections s;
    s.parts = {};
    s.vertices = {};
    s.Add(1, kPartWall, kWallPartColour, 0, 6, 0, 3);
    s.Add(1, kPartBeam, kCutPartColour, 0, 6, 2.5f, 3);
    s.Add(2, kPartBeam, kCutPartColour, 0, 6, 6, 6.5f);
    s.Add(2, kPartVertical, kColumnPartColour, 0, 0.4f, 3, 6.5f);
    s.Add(2, kPartBeam, kCutPartColour, 0, 6, 6, 6.5f, kNodeMarkerName);  // never drawn
    s.heights[2] = 3.5f;
    ComplexView view;
    view.SectionScale = 0.1f;
    view.SectionOriginX = 10;
    view.SectionOriginY = 700;
    const std::vector<SectionMemberRecord> lines;
    SectionDrawSource source{
        kComplexModeThickening, -1, false, false, false, 1, 2, s.heights, s.parts, s.vertices, lines};
    RecordingCanvas canvas;
    std::vector<std::string> notes;
    DrawSectionView(canvas, view, source, 680, 460, notes);
    // Floor 1: the beam (worked on: pale yellow, two triangles, outlined black), the wall
    // (white). Floor 2: its beam white, the column of the floor above filled in its own grey.
    // The level lines last, at 3.0 m (y 400) and 6.5 m (y 50).
    EXPECT_EQ(
        OpsAndPens(canvas.calls),
        (Calls{"polygon D9FFFF", "polygon D9FFFF", "polyline 000000", "polyline FFFFFF", "polyline FFFFFF",
               "polygon C0C0C0", "polygon C0C0C0", "polyline 000000", "line FF0000", "line FF0000"}));
    EXPECT_EQ(canvas.calls[2], "polyline 10,450 610,450 610,400 10,400 10,450 pen 000000");
    EXPECT_EQ(canvas.calls[8], "line 0,400 680,400 pen FF0000 w1");
    EXPECT_EQ(canvas.calls[9], "line 0,50 680,50 pen FF0000 w1");
    EXPECT_EQ(s.parts[1][1].Color, kUnpickedPartColour);
    EXPECT_EQ(s.parts[2][0].Color, kCutPartColour);  // not drawn active: keeps its colour
    EXPECT_TRUE(notes.empty());

    // Out of range: the part, then its first vertex; the rest is still drawn.
    s.parts[1][0].FirstVertex = 70;
    s.parts[1][0].EndVertex = 74;
    RecordingCanvas faulty;
    DrawUniPartV(faulty, view, source, 1, 9, notes);
    DrawUniPartV(faulty, view, source, 1, 0, notes);
    EXPECT_TRUE(faulty.calls.empty());
    EXPECT_EQ(notes, (std::vector<std::string>{"DrawUniPartV/objpt", "DrawUniPartV/vertpt/stnum"}));
}

// A wall part on line 3, span 0 of floor 1, from 0 to 6 m and 0 to 3 m high; 50 pixels a metre
// from (10, 400): x = 50 X + 10, y = 400 - 50 Z.
struct WallWithInserts {
    PerFloor<SectionPartRecord> parts{};
    PerFloor<SectionVertexRecord> vertices{};
    PerFloor<FixRecord> openings{};
    PerFloor<SlitRecord> slits{};
    std::vector<FixSizeRecord> sizes;
    std::vector<float> heights = std::vector<float>(kMaxFloors + 1, 3.0f);
    const std::vector<SectionMemberRecord> lines;
    ComplexView view;
    std::vector<std::pair<int32_t, int32_t>> placed;  // (floor, part) of each placing asked for

    FixRecord& Open(const std::string& name, int32_t pieces, float a, float b, int32_t line = 3) {
        FixRecord fix;
        fix.Name.Set(name);
        fix.Position = pieces;
        fix.CompositeA = a;
        fix.CompositeB = b;
        fix.Street = line;
        fix.Segment = 0;
        openings[1].push_back(fix);
        return openings[1].back();
    }
    WallWithInserts() {
        SectionPartRecord wall;
        wall.Kind = kPartWall;
        wall.Name = "W1";
        wall.Ref = 3;
        wall.EndVertex = 4;
        parts[1].push_back(wall);
        vertices[1] = {{0, 0, 0, 0}, {1, 6, 0, 0}, {2, 6, 3, 0}, {3, 0, 3, 0}};
        view.SectionScale = 0.05f;
        view.SectionOriginX = 10;
        view.SectionOriginY = 400;
        sizes.push_back(WindowSize("0.8", "1.0"));  // AW1, index 0
        FixSizeRecord standIn = WindowSize("8888", "8888");
        standIn.Name.Set("ZZ1");
        standIn.Placeholder = true;
        sizes.push_back(standIn);
        Open("AW1G1", 203, 1.5f, 1.5f);  // the type AW1: its name less the 2 bytes of the beam
        Open("XX9", 0, 9999, 9999);      // a type not registered
        Open("ZZ1", 0, 9999, 9999);      // kept with a stand-in size
        Open("AW1", 0, 2, 2, 4);         // on another line
        Open("AW1", 0, 9999, 9999);      // not yet placed in the section
    }
    SectionDrawSource Source(int32_t mode, int32_t setting) {
        SectionDrawSource s{mode, setting, false, false, false, 1, 2, heights, parts, vertices, lines};
        s.Openings = &openings;
        s.Slits = &slits;
        s.Sizes = &sizes;
        s.PlaceOpening = [this](int32_t floor, int32_t part, FixRecord& fix) {
            placed.emplace_back(floor, part);
            fix.CompositeA = 4.5f;
            fix.CompositeB = 1.0f;
        };
        s.PaintHeight = 300;
        return s;
    }
};

TEST(ComplexDraw, AWallPartShowsItsOpeningsButNoneOfATypeNotRegistered) {
    WallWithInserts w;
    SectionDrawSource source = w.Source(kComplexModeOpenings, 1);
    RecordingCanvas canvas;
    std::vector<std::string> notes;
    DrawUniPartV(canvas, w.view, source, 1, 0, notes);
    EXPECT_TRUE(notes.empty());
    // The wall: two triangles and its outline; then two openings of seven calls each.
    ASSERT_EQ(canvas.calls.size(), 3u + 7u + 7u);
    const Calls first(canvas.calls.begin() + 3, canvas.calls.begin() + 10);
    const Calls second(canvas.calls.begin() + 10, canvas.calls.end());
    // AW1 round (1.5, 1.5): corners 1.1 and 1.9 m (x 65, 105), levels 2.0 and 1.0 (y 300, 350),
    // filled and outlined black on the current floor; its name at 85 - 12 under it.
    const std::string black = " pen 000000 w1";
    EXPECT_EQ(first[0].rfind("polygon", 0), 0u);
    EXPECT_EQ(
        Calls(first.begin() + 2, first.end()),
        (Calls{"line 65,300 65,350" + black, "line 65,350 105,350" + black, "line 105,350 105,300" + black,
               "line 105,300 65,300" + black, "text 73,286 \"AW1\" font 8 000000"}));
    // The one not yet placed is placed by the window first: round (4.5, 1.0), x 215 .. 255,
    // y 325 .. 375, named at 235 - 12.
    EXPECT_EQ(
        Calls(second.begin() + 2, second.end()),
        (Calls{"line 215,325 215,375" + black, "line 215,375 255,375" + black, "line 255,375 255,325" + black,
               "line 255,325 215,325" + black, "text 223,286 \"AW1\" font 8 000000"}));
    // Only that one was placed: the unregistered types are neither placed nor drawn.
    EXPECT_EQ(w.placed, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
    EXPECT_FLOAT_EQ(w.openings[1][1].CompositeA, 9999);
    EXPECT_FLOAT_EQ(w.openings[1][2].CompositeA, 9999);
    EXPECT_FLOAT_EQ(w.sizes[0].X[0], -0.4f);  // the sizes keep their outlines
    EXPECT_EQ(w.sizes[1].Name.Text(), "ZZ1");
}

TEST(ComplexDraw, TheSlitModeThickensTheWallsSlitsTowardsTheirSide) {
    WallWithInserts w;
    w.openings[1].clear();
    SlitRecord slit;
    slit.Line = 3;
    slit.Position = 5;  // horizontal, thickened upwards
    slit.X1 = 0;
    slit.Y1 = 3;
    slit.X2 = 6;
    slit.Y2 = 3;
    w.slits[1].push_back(slit);
    slit.Line = 4;  // on another line
    w.slits[1].push_back(slit);
    const std::string green = " pen 008000 w1";
    for (const int32_t mode : {kComplexModeSlits, kComplexModeOpenings}) {
        SectionDrawSource source = w.Source(mode, 1);
        RecordingCanvas canvas;
        std::vector<std::string> notes;
        DrawUniPartV(canvas, w.view, source, 1, 0, notes);
        const Calls slitLines(canvas.calls.begin() + 3, canvas.calls.end());
        if (mode == kComplexModeSlits)
            EXPECT_EQ(slitLines, (Calls{"line 10,250 310,250" + green, "line 10,249 310,249" + green,
                                        "line 10,248 310,248" + green}));
        else
            EXPECT_TRUE(slitLines.empty());  // slits show in the slit mode only
    }
}

TEST(ComplexDraw, TheSlitModeOutlinesTheOpeningsOfTheFloorsItWorksOnBlack) {
    // Floor 1 seen from floor 2: floor by floor (階毎入力) its openings are outlined white and the
    // wall is not filled; with all floors (全階入力) they are filled and outlined black. No names
    // outside the opening mode.
    const struct {
        int32_t setting;
        std::size_t calls;
        std::string pen;
    } cases[] = {{0, 1u + 4u + 4u, "FFFFFF"}, {1, 3u + 6u + 6u, "000000"}};
    for (const auto& c : cases) {
        WallWithInserts w;
        SectionDrawSource source = w.Source(kComplexModeSlits, c.setting);
        source.CurrentFloor = 2;
        RecordingCanvas canvas;
        std::vector<std::string> notes;
        DrawUniPartV(canvas, w.view, source, 1, 0, notes);
        ASSERT_EQ(canvas.calls.size(), c.calls) << c.setting;
        EXPECT_EQ(canvas.calls.back(), "line 255,325 215,325 pen " + c.pen + " w1");
        EXPECT_TRUE(std::none_of(canvas.calls.begin(), canvas.calls.end(),
                                 [](const std::string& call) { return call.rfind("text", 0) == 0; }));
    }
}

TEST(ComplexDraw, TheSectionGridDrawsEveryFloorLevelAndTheNamedLines) {
    ScaleSections s;
    s.heights[2] = 3.5f;
    s.heights[3] = 4.0f;
    std::vector<SectionMemberRecord> lines(3);
    lines[0].Position = 0;
    lines[0].Label = "X1";
    lines[1].Position = 3;  // unnamed: no line
    lines[2].Position = 6;
    lines[2].Label = "setbk";
    ComplexView view;
    view.SectionScale = 0.05f;  // 50 pixels a metre
    view.SectionOriginX = 20;
    view.SectionOriginY = 600;
    SectionDrawSource source{kComplexModeIdle, -1,      false,      false, false, 1, 3,
                             s.heights,        s.parts, s.vertices, lines};
    RecordingCanvas canvas;
    DrawSectionGrid(canvas, view, source, 400, 300);
    // Levels 3.0, 6.5 and 10.5 m: y 450, 275 and 75; lines at 0 and 6 m: x 20 and 320.
    EXPECT_EQ(canvas.calls, (Calls{"line 0,450 400,450 pen FF0000 w1", "line 0,275 400,275 pen FF0000 w1",
                                   "line 0,75 400,75 pen FF0000 w1", "line 20,0 20,300 pen FF0000 w1",
                                   "line 320,0 320,300 pen FF0000 w1"}));
}

TEST(ComplexDraw, AnArcBeamIsCutAlongTheRadialThroughItsAxis) {
    // The axis: a quarter circle of radius 10 round (0, 0) from (10, 0) to (0, 10). A third of
    // the chord: C = (6.667, 3.333); the radial through it meets the axis at 10 (2, 1) / sqrt 5
    // = (8.944, 4.472), which becomes C. The beam 300 wide: outer edge r 10.15 from corner 1 to
    // 2, inner edge r 9.85 drawn back from corner 3 to 0 (negative radius). P, the farther
    // crossing, at 10.15 (2, 1) / sqrt 5 = (9.078, 4.539), Q at (8.810, 4.405); crossings are
    // snapped to the millimetre, so |C P| = |(0.134, 0.067)| = 0.14982 and |C Q| the same.
    // C.x - P.x = -0.134 and C.x - Q.x = 0.134 differ in sign: d1 = -0.14982, d2 = 0.14982.
    SectionFloors f;
    f.AddPoint(1, 10, 0);
    f.AddPoint(1, 0, 10);
    f.AddSpan(1, 4, "X1", 0, 1, 10, 0, 0);
    ComplexObjectRecord& beam =
        f.AddObject(1, 2, "G1", 4, {{9.85f, 0}, {10.15f, 0}, {0, 10.15f}, {0, 9.85f}});
    beam.State = 2;
    beam.Place.SpanCount = 1;
    auto& v = f.Store.VertexLists[1];
    v[1].ArcRadius = 10.15f;
    v[3].ArcRadius = -9.85f;
    const auto cut = BuildDetailCut(Floor(f), 0, {3.4f, 2.8f}, "G1");
    ASSERT_TRUE(cut);
    EXPECT_NEAR(cut->D1, -0.14982f, 2e-5);
    EXPECT_NEAR(cut->D2, 0.14982f, 2e-5);
}

TEST(ComplexDraw, TheRulersShowAxisSpacingsAndNameEachLineWhereItRuns) {
    SectionFloors f;
    f.AddLine(1, 0, "X1", {{0, 0}, {0, 3}, {0, 8}});  // up the plan: named above
    f.AddLine(1, 1, "Y1", {{0, 0}, {6, 0}});          // across: named beside
    f.AddLine(1, 2, "Z1", {{0, 0}, {5, 5}});          // equal extents: beside
    f.AddLine(1, 3, "", {{1, 0}, {1, 9}});            // unnamed: nothing
    std::vector<ComplexAxisRecord> axesX(3), axesY(2);
    axesX[1].X = 6;
    axesX[2].X = 13.5f;
    axesY[1].Y = 4;
    RecordingCanvas top, side;
    DrawPlanRulers(top, side, TenPixelsAMetre(), Floor(f), axesX, axesY);
    // Axes at x 100, 160, 235: "6000" (4 bytes) at (100 + 160) / 2 - 12 = 118, "7500" at
    // 197 - 12 = 185. "X1" ends at (0, 8): x 100 - 2 x 8 / 2 = 92. Font 10 pixels: 7.5 points,
    // to the even 8.
    EXPECT_EQ(top.calls, (Calls{"text 118,2 \"6000\" font 8 000000", "text 185,2 \"7500\" font 8 000000",
                                "text 92,2 \"X1\" font 8 000000"}));
    // Y axes at y 500 and 460: "4000" at 480 + 12. "Y1" and "Z1" start at y 500: 500 + 2 x 4 / 2.
    EXPECT_EQ(side.calls,
              (Calls{"text 2,492 \"4000\" font 8 000000 esc 900", "text 2,504 \"Y1\" font 8 000000 esc 900",
                     "text 2,504 \"Z1\" font 8 000000 esc 900"}));
    RecordingCanvas lone, none;
    DrawPlanRulers(lone, none, TenPixelsAMetre(), Floor(SectionFloors{}), {axesX[0]}, {});
    EXPECT_TRUE(lone.calls.empty());  // a single axis has no spacing
}

TEST(ComplexDraw, TheBandIsDrawnWithTheInvertingPenAndTheOldOneTakenAway) {
    RecordingCanvas canvas;
    PlanBand band{100, 200, 0, 0, false};
    DrawPlanBand(canvas, band, 150, 260);
    DrawPlanBand(canvas, band, 90, 180);
    EXPECT_EQ(canvas.calls, (Calls{"polyline 100,200 100,260 150,260 150,200 100,200 pen 000000 not",
                                   "polyline 100,200 100,260 150,260 150,200 100,200 pen 000000 not",
                                   "polyline 100,200 100,180 90,180 90,200 100,200 pen 000000 not"}));
    EXPECT_TRUE(band.BandDrawn);
    EXPECT_EQ(band.BandEndX, 90);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
}

TEST(ComplexDraw, TheBandBecomesAPolygonInWholeMillimetres) {
    ComplexView view = TenPixelsAMetre();
    view.PlanScale = 0.03f;  // 30 pixels a metre: a pixel is 33.33 mm
    view.PlanOriginX = 100;
    view.PlanOriginY = 500;
    // From (130, 470) to (101, 530) against the drag: 30 px = 1000 mm, 1 px = 33.333 -> 33 mm,
    // -30 px = -1000 mm.
    const WorkPolygon p = RectToWorkPolygon(view, {130, 470, 101, 530, true});
    EXPECT_EQ(p.Count, 4);
    const std::vector<std::pair<float, float>> expected{{1, 1}, {1, -1}, {0.033f, -1}, {0.033f, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(p.X[i], expected[i].first) << i;
        EXPECT_FLOAT_EQ(p.Y[i], expected[i].second) << i;
    }
    view.PlanScale = 0;  // an empty floor: no division by zero
    EXPECT_FLOAT_EQ(RectToWorkPolygon(view, {130, 470, 101, 530, true}).X[0], 0);
}

WorkPolygon Box(float x1, float y1, float x2, float y2) {
    WorkPolygon p;
    p.Count = 4;
    p.X = {x1, x1, x2, x2};
    p.Y = {y1, y2, y2, y1};
    return p;
}

TEST(ComplexDraw, TheBandTogglesGridPointMarksInside) {
    SectionFloors f;
    f.AddPoint(1, 1, 1);
    f.AddPoint(1, 3, 3, 2, 0);  // drawn at (5, 3): outside
    f.AddPoint(1, 2, 2);
    f.Points[1][2].Link = -1;  // unlinked: left alone
    f.AddPoint(1, 1.5f, 1.5f);
    f.Points[1][3].State = 1;
    EXPECT_EQ(ToggleGridPointsInBand(f.Points[1], Box(0, 0, 4, 4)), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(f.Points[1][0].State, 1);
    EXPECT_EQ(f.Points[1][1].State, 0);
    EXPECT_EQ(f.Points[1][2].State, 0);
    EXPECT_EQ(f.Points[1][3].State, 0);
}

TEST(ComplexDraw, TheAltBandSelectsTheOpeningsOrSlitsLabelledInsideIt) {
    WorkPolygon band;
    band.Count = 4;
    band.X = {0, 0, 5, 5};
    band.Y = {0, 5, 5, 0};
    std::vector<ComplexObjectRecord> walls(2);
    walls[1].Place.Colour = static_cast<int32_t>(clYellow);  // the representative takes no part
    // (wall, label x, label y, selected before, selected after)
    const struct {
        int32_t wall;
        float x, y;
        int32_t before, after;
    } cases[] = {
        {0, 1, 1, 0, 1},   // inside
        {1, 2, 2, 0, 0},   // on the representative wall
        {0, 7, 7, 0, 0},   // outside
        {0, 7, 7, 1, 1},   // outside, already selected: kept
        {99, 1, 2, 0, 0},  // its wall not on the floor
    };
    for (const int32_t mode : {kComplexModeOpenings, kComplexModeSlits}) {
        std::vector<FixRecord> openings;
        std::vector<SlitRecord> slits;
        for (const auto& c : cases) {
            FixRecord fix;
            fix.WallObject = c.wall;
            fix.X2 = c.x;
            fix.Y2 = c.y;
            fix.Reserved0 = c.before;
            openings.push_back(fix);
            SlitRecord slit;
            slit.WallObject = c.wall;
            slit.PlanX = c.x;
            slit.PlanY = c.y;
            slit.Reserved0 = c.before;
            slits.push_back(slit);
        }
        int32_t subMode = 0;
        EXPECT_TRUE(SelectOpeningsInBand(mode, band, walls, openings, slits, subMode));
        EXPECT_EQ(subMode, 1);
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const bool openingMode = mode == kComplexModeOpenings;
            EXPECT_EQ(openings[k].Reserved0, openingMode ? cases[k].after : cases[k].before) << k;
            EXPECT_EQ(slits[k].Reserved0, openingMode ? cases[k].before : cases[k].after) << k;
        }
    }
    // Over the representative's openings only: nothing selected, no Cut.
    std::vector<FixRecord> onRepresentative(1);
    onRepresentative[0].WallObject = 1;
    onRepresentative[0].X2 = onRepresentative[0].Y2 = 1;
    std::vector<SlitRecord> noSlits;
    int32_t subMode = 0;
    EXPECT_FALSE(SelectOpeningsInBand(kComplexModeOpenings, band, walls, onRepresentative, noSlits, subMode));
    EXPECT_EQ(onRepresentative[0].Reserved0, 0);
    EXPECT_EQ(subMode, 0);
}

TEST(ComplexDraw, TheBandGroupsMembersWhollyInsideElseThoseItCuts) {
    SectionFloors f;
    f.AddAlong(1, 2, "G1", 0, 0, 1, 1, 3, 3, 3);
    f.AddAlong(1, 2, "G2", 0, 0, 1, 1, 3, 3, 3, 0.5f);
    f.AddAlong(1, 2, "G3", 0, 0, 1, 1, 3, 3, 3, 0.3f).Place.Colour = static_cast<int32_t>(clYellow);
    f.AddAlong(1, 5, "W1", 0, 0, 1, 1, 3, 3, 3);  // another kind
    auto& objects = f.Store.ObjectLists[1];
    const auto& vertices = f.Store.VertexLists[1];
    EXPECT_EQ(ToggleGroupInBand(objects, vertices, Box(0, -1, 4, 1), 2), 2);
    EXPECT_EQ(objects[0].Place.Colour, kGroupedColour);
    EXPECT_EQ(objects[0].Tail.GroupMark, 9999);
    EXPECT_EQ(objects[2].Place.Colour, static_cast<int32_t>(clYellow));
    EXPECT_EQ(objects[3].Place.Colour, 0);
    EXPECT_EQ(ToggleGroupInBand(objects, vertices, Box(0, -1, 4, 1), 2), 2);  // again: ungrouped
    EXPECT_EQ(objects[1].Place.Colour, 0);
    EXPECT_EQ(objects[1].Tail.GroupMark, 0);
    // A band over the middle of the beams holds none of them wholly: G1 (0.3 wide), whose long
    // sides the band's ends cross, is grouped; G2 (1.0 wide) holds the band and is not cut.
    EXPECT_EQ(ToggleGroupInBand(objects, vertices, Box(1.5f, -0.2f, 2.5f, 0.2f), 2), 1);
    EXPECT_EQ(objects[0].Place.Colour, kGroupedColour);
    EXPECT_EQ(objects[1].Place.Colour, 0);
}

TEST(ComplexDraw, RangeMarksShowTheStartAloneThenTheBoxAndItsLength) {
    ComplexView view;
    view.SectionScale = 0.1f;  // 100 pixels a metre, level 0 at y 400
    view.SectionOriginY = 400;
    const std::vector<std::pair<float, float>> faces{{2.5f, 3.0f}};
    RecordingCanvas start;
    DrawRangeMarks(start, view, 1, 9999, faces);
    // At 1 m (x 100), three pixels wide, from 2.5 m (y 150) to 3.0 m (y 100).
    EXPECT_EQ(start.calls, (Calls{"line 99,150 99,100 pen 008000 w1", "line 100,150 100,100 pen 008000 w1",
                                  "line 101,150 101,100 pen 008000 w1"}));
    RecordingCanvas both;
    DrawRangeMarks(both, view, 1, 3, faces);
    ASSERT_EQ(both.calls.size(), 3u + 3u + 6u + 1u);
    EXPECT_EQ(both.calls[3], "line 299,150 299,100 pen 008000 w1");
    EXPECT_EQ(both.calls[6], "line 100,99 300,99 pen 008000 w1");
    EXPECT_EQ(both.calls[7], "line 100,149 300,149 pen 008000 w1");
    EXPECT_EQ(both.calls[11], "line 100,151 300,151 pen 008000 w1");
    // 2 m long: "L=2000" at x 100 + 200 / 2, y 100 + 50 / 2.
    EXPECT_EQ(both.calls[12], "text 200,125 \"L=2000\" font 9 000000");
}

TEST(ComplexDraw, AnAuxiliaryMemberEndsSquareToItsReferenceForEverySlope) {
    const GeoPoint foot{2, 1}, mouse{5, 4};
    const struct {
        const char* what;
        GeoPoint reference;
        float x, y;
    } cases[] = {
        {"vertical reference: horizontal member", {0, 3}, 5, 1},
        {"horizontal reference: vertical member", {4, 0}, 2, 4},
        // Across (-1, 1) / sqrt 2: (3, 3) . (-0.7071, 0.7071) = 0, so the end is the foot.
        {"45 degree reference", {1, 1}, 2, 1},
        // Across (-1, 2) / sqrt 5: (3, 3) . (-1, 2) / 5 = 0.6: (2 - 0.6, 1 + 1.2).
        {"2:1 reference", {2, 1}, 1.4f, 2.2f},
    };
    for (const auto& c : cases) {
        const GeoPoint q = AuxEndPoint(foot, c.reference, mouse, false);
        EXPECT_NEAR(q.x, c.x, 1e-5) << c.what;
        EXPECT_NEAR(q.y, c.y, 1e-5) << c.what;
    }
    const GeoPoint free = AuxEndPoint(foot, {1, 1}, mouse, true);
    EXPECT_FLOAT_EQ(free.x, 5);
    EXPECT_FLOAT_EQ(free.y, 4);
}

TEST(ComplexDraw, TheAuxBandHasTheMembersWidthAndIsTakenAwayByDrawingItAgain) {
    // A wall 0.18 thick from (0, 0) to (4, 0): half width 0.09 each side of the axis.
    const auto band = AuxBandCorners({0, 0}, {4, 0}, 0.09f);
    const std::vector<std::pair<float, float>> expected{{0, -0.09f}, {0, 0.09f}, {4, 0.09f}, {4, -0.09f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(band[i].x, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(band[i].y, expected[i].second, 1e-6) << i;
    }
    AuxPreviewShown shown{{-100, 0, 104, 0}, AuxBandCorners({0, 0}, {4, 0}, 1), true};
    RecordingCanvas canvas;
    DrawAuxGuideAndBand(canvas, TenPixelsAMetre(), shown);
    EraseAuxPreview(canvas, TenPixelsAMetre(), shown);
    // The guide at y 500 from -100 m (x -900) to 104 m (x 1140); the band 1 m each side: y 510
    // and 490 from x 100 to 140; all inverting, so that the second drawing erases the first.
    const Calls once{"line -900,500 1140,500 pen 000000 w1 not", "line 100,510 100,490 pen 000000 w1 not",
                     "line 100,490 140,490 pen 000000 w1 not", "line 140,490 140,510 pen 000000 w1 not",
                     "line 140,510 100,510 pen 000000 w1 not"};
    Calls twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(canvas.calls, twice);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
}

TEST(ComplexDraw, AnOpeningAtItsPlaceIsFilledOutlinedBlackAndNamedInFuchsia) {
    // Section: x = 10 X + 100, y = 500 - 10 Z. A 1 m by 0.6 m opening at (2, 1): its corners
    // (1.5, 0.7), (1.5, 1.3), (2.5, 1.3), (2.5, 0.7) are (115, 493), (115, 487), (125, 487),
    // (125, 493); the name "W1", two bytes at 8 pixels, starts at 120 - 8 and 300 - 14.
    ComplexView view;
    view.SectionScale = 0.01f;
    view.SectionOriginX = 100;
    view.SectionOriginY = 500;
    std::vector<FixSizeRecord> sizes(2);
    sizes[0].Name.Set("W1");
    sizes[0].ShapeKind = 14;  // arched: drawn as its polygon here
    sizes[0].PointCount = 4;
    sizes[0].X = {-0.5f, -0.5f, 0.5f, 0.5f, 0, 0, 0, 0};
    sizes[0].Y = {-0.3f, 0.3f, 0.3f, -0.3f, 0, 0, 0, 0};
    sizes[1] = sizes[0];
    sizes[1].Placeholder = true;
    RecordingCanvas canvas;
    DrawFixtureAtPlace(canvas, view, sizes, 0, {2, 1}, 300);
    Calls fills;
    std::copy_if(canvas.calls.begin(), canvas.calls.end(), std::back_inserter(fills),
                 [](const std::string& c) { return c.rfind("polygon", 0) == 0; });
    ASSERT_EQ(fills.size(), 2u);
    for (const std::string& f : fills) EXPECT_NE(f.find("pen E9DBB8 brush E9DBB8"), std::string::npos) << f;
    EXPECT_EQ(Lines(canvas.calls),
              (Calls{"line 115,493 115,487 pen 000000 w1", "line 115,487 125,487 pen 000000 w1",
                     "line 125,487 125,493 pen 000000 w1", "line 125,493 115,493 pen 000000 w1"}));
    EXPECT_EQ(canvas.calls.back(), "text 112,286 \"W1\" font 8 FF00FF");
    EXPECT_EQ(canvas.calls.size(), 7u);
    RecordingCanvas none;
    DrawFixtureAtPlace(none, view, sizes, 1, {2, 1}, 300);  // the stand-in of a missing type
    DrawFixtureAtPlace(none, view, sizes, 2, {2, 1}, 300);
    DrawFixtureAtPlace(none, view, sizes, -1, {2, 1}, 300);
    EXPECT_TRUE(none.calls.empty());
}

ComplexView SectionTenPixelsAMetre() {
    ComplexView v;
    v.SectionScale = 0.01f;
    v.SectionOriginX = 100;
    v.SectionOriginY = 500;
    return v;
}

TEST(ComplexDraw, TheUpperSectionRulerNamesTheLinesAndTheirSpacings) {
    // Section x = 10 X + 100; a ruler 20 high, its middle at 10; 6 pixels a byte of text.
    std::vector<SectionMemberRecord> lines(4);
    lines[0].Label = "A";
    lines[1].Label = "";  // skipped, and not counted in the spacings
    lines[1].Position = 1;
    lines[2].Label = "setbk";
    lines[2].Position = 2.5f;
    lines[3].Label = "B";
    lines[3].Position = 6;
    RecordingCanvas canvas;
    DrawSectionRulerX(canvas, SectionTenPixelsAMetre(), lines, 20, 3.0f);
    const std::string blue = " pen FF0000 w1", text = " font 8 000000";
    EXPECT_EQ(canvas.calls, (Calls{
                                "line 100,0 100,20" + blue,
                                "text 97,5 \"A\"" + text,
                                "line 125,0 125,20" + blue,
                                "line 100,10 125,10" + blue,
                                "text 100,5 \"2500\"" + text,  // (100 + 125) / 2 - 12
                                "text 122,5 \".\"" + text,
                                "line 160,0 160,20" + blue,
                                "line 125,10 160,10" + blue,
                                "text 130,5 \"3500\"" + text,  // 142 - 12
                                "text 157,5 \"B\"" + text,
                                // The range cursor at 3 m, x 130.
                                "line 129,0 129,20 pen 0000FF w1",
                                "line 130,0 130,20 pen 0000FF w1",
                                "line 131,0 131,20 pen 0000FF w1",
                            }));
}

TEST(ComplexDraw, TheSideSectionRulerShowsEachFloorLevelAndStoreyHeight) {
    // Floors of 3, 4 and 3.5 m: levels 3, 7 and 10.5 at y 470, 430 and 395; the storey heights
    // of floors 2 and 3 between them at x 2, y the midpoint less half their 5 bytes (2).
    const std::vector<std::string> names = {"", "1F", "2F/中2", "3f"};
    const std::vector<float> heights = {0, 3, 4, 3.5f};
    RecordingCanvas canvas;
    DrawSectionRulerY(canvas, SectionTenPixelsAMetre(), names, heights, 3, 40);
    const std::string blue = " pen FF0000 w1", text = " font 8 000000";
    EXPECT_EQ(canvas.calls, (Calls{
                                "line 0,470 40,470" + blue,
                                "line 20,470 20,430" + blue,
                                "text 2,448 \"4.000\"" + text,
                                "text 3,465 \" 2SL \"" + text,
                                "line 0,430 40,430" + blue,
                                "line 20,430 20,395" + blue,
                                "text 2,410 \"3.500\"" + text,
                                "text 3,425 \" 3SL \"" + text,
                                "line 0,395 40,395" + blue,
                                "text 3,390 \" RSL \"" + text,
                            }));
    // Floor counts past the heights stop at the last floor there is.
    RecordingCanvas short_;
    DrawSectionRulerY(short_, SectionTenPixelsAMetre(), {}, heights, 5, 40);
    EXPECT_EQ(Lines(short_.calls).size(), 3u + 3u);
}

TEST(ComplexDraw, MousePositionsSnapToTheDivisionsOfTheSection) {
    ComplexView view = SectionTenPixelsAMetre();
    view.SectionScale = 0.1f;  // 100 pixels a metre: x = 100 X + 100, y = 500 - 100 Z
    // x 226 is 1.26 m, 1.3 m on a tenth; y 375 is 1.25 m, 1.2 m (half to even).
    const auto p = SnappedSectionPoint(view, 226, 375, 10);
    ASSERT_TRUE(p.has_value());
    EXPECT_FLOAT_EQ(p->x, 1.3f);
    EXPECT_FLOAT_EQ(p->y, 1.2f);
    EXPECT_FALSE(SnappedSectionPoint(view, 226, 375, 0).has_value());
    view.SectionScale = 0;
    EXPECT_FALSE(SnappedSectionPoint(view, 226, 375, 10).has_value());
}

TEST(ComplexDraw, AFreeOpeningRunsFromTheWallCornerToTheMouseAndIsTakenAwayByTheNextMove) {
    // From the corner (0, 0) to (1.2, 0.8): reference (0.6, 0.4), half sizes 0.6 and 0.4, so the
    // corners (0, 0), (0, 0.8), (1.2, 0.8), (1.2, 0) at x = 10 X + 100, y = 500 - 10 Z.
    FreeOpeningDrag drag;
    drag.OpeningGhost = 1;
    RecordingCanvas canvas;
    EXPECT_EQ(DrawFreeOpeningV(canvas, SectionTenPixelsAMetre(), drag, {1.2f, 0.8f}, {0, 0}, 3), "1.20*0.80");
    const std::string first = "polyline 100,500 100,492 112,492 112,500 100,500 pen 000000 not";
    EXPECT_EQ(canvas.calls, Calls{first});
    EXPECT_EQ(drag.Work.Name.Text(), "Fx3");
    EXPECT_EQ(drag.Work.ShapeKind, 1);
    EXPECT_EQ(drag.Work.PointCount, 4);
    EXPECT_FLOAT_EQ(drag.Work.MaxX, 0.6f);
    EXPECT_FLOAT_EQ(drag.Work.MinY, -0.4f);
    EXPECT_FLOAT_EQ(drag.DragX, 0.6f);
    EXPECT_FLOAT_EQ(drag.DragY, 0.4f);
    EXPECT_EQ(drag.OpeningGhost, 0);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    // The next move takes the first outline away with the same call, then draws the new one; a
    // typed width of 2 m keeps the reference midway to the mouse.
    canvas.calls.clear();
    drag.TypedWidth = 2;
    EXPECT_EQ(DrawFreeOpeningV(canvas, SectionTenPixelsAMetre(), drag, {1.0f, 0.6f}, {0, 0}, 3), "2.00*0.60");
    EXPECT_EQ(canvas.calls, (Calls{first, "polyline 95,500 95,494 115,494 115,500 95,500 pen 000000 not"}));
    // Erasing only, and nothing at all for an opening 4000 m or more across.
    canvas.calls.clear();
    drag.OpeningGhost = 2;
    drag.TypedWidth = 8001;
    DrawFreeOpeningV(canvas, SectionTenPixelsAMetre(), drag, {1.0f, 0.6f}, {0, 0}, 3);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(ComplexDraw, ADraggedOpeningFollowsTheSnappedMouseAndSpansAWidePart) {
    // 100 pixels a metre: x = 100 X + 100, y = 500 - 100 Z; the mouse (226, 375) snaps to
    // (1.3, 1.2) on tenths. The wall part under it is 3.6 m wide and 3 m high, so the type of
    // W 9999 spans it: sides at -1.8 and 1.8 from 1.3, that is -0.5 and 3.1 m (x 50, 410); levels
    // 1.2 + 0.5 and 1.2 - 0.5 (y 330, 430).
    ComplexView view = SectionTenPixelsAMetre();
    view.SectionScale = 0.1f;
    std::vector<FixSizeRecord> sizes{WindowSize("9999", "1.0")};
    FixSizeRecord circle;
    circle.ShapeKind = 15;
    circle.PointCount = 1;
    circle.X = {0.3f, 0, 0.3f};
    circle.Sizes[0].Set("0.6");
    sizes.push_back(circle);
    std::vector<GeoPoint> picked;
    const auto pick = [&](GeoPoint at) {
        picked.push_back(at);
        return WallPartBox{0, 0, 3.6f, 3};
    };
    FreeOpeningDrag drag;
    drag.OpeningGhost = 1;  // nothing on the screen yet
    std::vector<std::string> notes;
    RecordingCanvas canvas;
    const auto at = DrawFixtureV(canvas, view, drag, 226, 375, 10, sizes, 0, pick, notes);
    ASSERT_TRUE(at.has_value());
    EXPECT_FLOAT_EQ(at->x, 1.3f);
    EXPECT_FLOAT_EQ(at->y, 1.2f);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_FLOAT_EQ(picked[0].x, 1.3f);
    const std::string wide = "polyline 50,330 50,430 410,430 410,330 50,330 pen 000000 not";
    EXPECT_EQ(canvas.calls, Calls{wide});
    EXPECT_FLOAT_EQ(sizes[0].MinX, -1.8f);
    EXPECT_FLOAT_EQ(sizes[0].MaxX, 1.8f);
    EXPECT_FLOAT_EQ(sizes[0].MaxY, 0.5f);
    EXPECT_EQ(drag.OpeningGhost, 0);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    // Erasing only: the same outline once more, which the inverting pen takes away.
    canvas.calls.clear();
    drag.OpeningGhost = 2;
    DrawFixtureV(canvas, view, drag, 300, 300, 10, sizes, 0, pick, notes);
    EXPECT_EQ(canvas.calls, Calls{wide});
    // Moved on to a part 2 m wide at (2.0, 2.0): the outline taken away is the one drawn, 3.6 m
    // wide; the new one spans 1.0 .. 3.0 (x 200 .. 400), 2.5 .. 1.5 high (y 250 .. 350).
    canvas.calls.clear();
    drag.OpeningGhost = 1;
    DrawFixtureV(canvas, view, drag, 226, 375, 10, sizes, 0, pick, notes);
    canvas.calls.clear();
    DrawFixtureV(
        canvas, view, drag, 300, 300, 10, sizes, 0,
        [](GeoPoint) {
            return WallPartBox{0, 0, 2, 3};
        },
        notes);
    EXPECT_EQ(canvas.calls, (Calls{wide, "polyline 200,250 200,350 400,350 400,250 200,250 pen 000000 not"}));
    // A circle of radius 0.3 round (1.3, 1.2): the box (1.0, 0.9)-(1.6, 1.5), both radials to
    // (1.6, 1.2); its W does not span the part.
    canvas.calls.clear();
    drag.OpeningGhost = 1;
    DrawFixtureV(canvas, view, drag, 226, 375, 10, sizes, 1, pick, notes);
    EXPECT_EQ(canvas.calls, Calls{"arc 200,410 260,350 260,380 260,380 pen 000000 not"});
    EXPECT_FLOAT_EQ(sizes[1].MaxX, 0);
    EXPECT_TRUE(notes.empty());
    // Faults: no snapping grid, an opening type outside the list.
    canvas.calls.clear();
    picked.clear();
    EXPECT_FALSE(DrawFixtureV(canvas, view, drag, 226, 375, 0, sizes, 0, pick, notes).has_value());
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(DrawFixtureV(canvas, view, drag, 226, 375, 10, sizes, 2, pick, notes).has_value());
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(notes, (std::vector<std::string>{"pixpermmv異常", "DrawFixtureV/fxobj"}));
}

TEST(ComplexDraw, ThePlanMarkerStandsAtTheDistanceAlongTheWallsLine) {
    // Line 3 from (0, 0) over (4, 0) to (10, 0); the wall on it. 1.5 m from the start is
    // (1.5, 0), that is (115, 500); -2 m measures from the end: (8, 0), that is (180, 500).
    SectionFloors f;
    f.AddSpan(1, 1, "X1", f.AddPoint(1, 0, 5), f.AddPoint(1, 9, 5));
    f.AddLine(1, 3, "Y1", {{0, 0}, {4, 0}, {10, 0}});
    f.AddAlong(1, 5, "W1", 3, 0, 2, 0, 10, 0, 3);
    std::optional<CanvasPoint> shown;
    RecordingCanvas canvas;
    DrawFixturePlanMarker(canvas, TenPixelsAMetre(), Floor(f), 0, 1.5f, shown);
    const std::string aqua = " pen FFFF00 brush FFFF00 xor";
    EXPECT_EQ(canvas.calls, Calls{"pie 113,498 118,503 118,500 118,500" + aqua});
    canvas.calls.clear();
    DrawFixturePlanMarker(canvas, TenPixelsAMetre(), Floor(f), 0, -2, shown);
    EXPECT_EQ(canvas.calls, (Calls{"pie 113,498 118,503 118,500 118,500" + aqua,
                                   "pie 178,498 183,503 183,500 183,500" + aqua}));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->x, 180);
    // Past the line's end, or without the wall, nothing is drawn and the dot stays.
    canvas.calls.clear();
    DrawFixturePlanMarker(canvas, TenPixelsAMetre(), Floor(f), 0, 12, shown);
    DrawFixturePlanMarker(canvas, TenPixelsAMetre(), Floor(f), 1, 1, shown);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(shown->x, 180);
}

}  // namespace
}  // namespace tesk
