#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/composite/ThickeningDraw.h"
#include "support/ComplexViews.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingCanvas;
using test::TenPixelsAMetre;

// A filled thickening over the plan rectangle (1, 1) .. (3, 2) on beam `beam`.
MashiconRecord Filled(int32_t beam, int32_t colour, int32_t status = 0) {
    MashiconRecord r;
    r.Status = status;
    r.Shape = kFilledThickening;
    r.ObjectIndex = beam;
    r.Colour = colour;
    r.PolygonCounts[0] = 4;
    r.PolygonX[0] = {1, 3, 3, 1};
    r.PolygonY[0] = {1, 1, 2, 2};
    return r;
}

TEST(ThickeningDraw, StoredThickeningsOfTheFloorsBeamsAreFilledAndMarkedOnesLime) {
    // x = 10 X + 100, y = 500 - 10 Y: the corners at (110, 490), (130, 490), (130, 480), (110, 480);
    // the window's triangulation cuts the rectangle into (0, 1, 2) and (0, 2, 3).
    const std::vector<MashiconRecord> stored{Filled(0, 0x0000FF, 1), Filled(5, 0x0000FF),
                                             Filled(-1, 0x0000FF), Filled(2, 0xFF0000)};
    MashiconRecord work = Filled(9, 0x008000);
    RecordingCanvas canvas;
    DrawThickeningsInPlan(canvas, TenPixelsAMetre(), stored, work, 1, 3);
    const std::string lime = " pen 00FF00 brush 00FF00", blue = " pen FF0000 brush FF0000",
                      green = " pen 008000 brush 008000";
    EXPECT_EQ(canvas.calls, (Calls{
                                // Marked: lime, although stored red; beams 5 and -1 are not the floor's.
                                "polygon 110,490 130,490 130,480" + lime,
                                "polygon 110,490 130,480 110,480" + lime,
                                "polygon 110,490 130,490 130,480" + blue,
                                "polygon 110,490 130,480 110,480" + blue,
                                // The one being entered, on the representative beam 1.
                                "polygon 110,490 130,490 130,480" + green,
                                "polygon 110,490 130,480 110,480" + green,
                            }));
    EXPECT_EQ(stored[0].Colour, 0x0000FF);  // drawing keeps the stored colours
    RecordingCanvas none;
    DrawThickeningsInPlan(none, TenPixelsAMetre(), {}, work, -1, 3);  // no representative beam
    DrawThickeningsInPlan(none, TenPixelsAMetre(), {}, work, 3, 3);
    EXPECT_TRUE(none.calls.empty());
}

TEST(ThickeningDraw, AnOutlinedThickeningRunsItsArcsByTheirSignAndMarksItsCurvedEdge) {
    // Round the centre (0, 0), pixel (100, 500): edge 0 the arc of radius 2 from (2, 0) to (0, 2),
    // edge 1 straight up to (0, 3), edge 2 of radius -3 from (0, 3) back to (3, 0), so drawn from
    // (3, 0) to (0, 3), edge 3 straight to (2, 0). The mark on edge 0: the chord's middle (1, 1)
    // pushed out to radius 2, (1.414, 1.414), that is pixel (114, 486).
    MashiconRecord r;
    r.Shape = kOutlinedThickening;
    r.Colour = 0x0000FF;
    r.PolygonCounts[0] = 4;
    r.PolygonX[0] = {2, 0, 0, 3};
    r.PolygonY[0] = {0, 2, 3, 0};
    r.EdgeRadii[0] = {2, 0, -3, 0};
    RecordingCanvas canvas;
    DrawThickeningShape(canvas, TenPixelsAMetre(), r);
    EXPECT_EQ(canvas.calls, (Calls{
                                "arc 80,520 120,480 120,500 100,480 pen 0000FF",
                                "line 100,480 100,470 pen 0000FF w2",
                                "arc 70,530 130,470 130,500 100,470 pen 0000FF",
                                "line 130,500 120,500 pen 0000FF w2",
                                "ellipse 112,484 117,489 pen 0000FF brush 0000FF",
                            }));
    EXPECT_EQ(canvas.pen.width, 1);
    // Without a curved edge there is no mark; other shape types draw nothing.
    r.EdgeRadii[0] = {0, 0, 0, 0};
    EXPECT_FALSE(ThickenedEdgePoint(r).has_value());
    r.Shape = 1;
    RecordingCanvas none;
    DrawThickeningShape(none, TenPixelsAMetre(), r);
    EXPECT_TRUE(none.calls.empty());
}

TEST(ThickeningDraw, TheDetailViewFillsThePickedFacesInTheThickeningsColour) {
    // 100 pixels a metre from (90, 200): x = 100 X + 90, y = 200 - 100 Z. Face 0 from 0.15 to
    // 0.25 between levels 1.0 and 0.8: x 105 .. 115, y 100 .. 120.
    ComplexView view;
    view.SectionScale = 0.1f;
    view.DetailOriginX = 90;
    view.DetailOriginY = 200;
    MashiconRecord work;
    work.Colour = 0x008000;
    work.FaceCount = 3;  // at most the two faces a record holds
    work.DetailCounts = {4, 4};
    work.DetailX[0] = {0.15f, 0.15f, 0.25f, 0.25f};
    work.DetailY[0] = {1.0f, 0.8f, 0.8f, 1.0f};
    work.DetailX[1] = {-0.25f, -0.25f, 0.25f, 0.25f};
    work.DetailY[1] = {0.8f, 0.7f, 0.7f, 0.8f};
    RecordingCanvas canvas;
    DrawDetailThickeningFaces(canvas, view, work);
    const std::string green = " pen 008000 brush 008000";
    EXPECT_EQ(canvas.calls, (Calls{
                                "polygon 105,100 105,120 115,120" + green,
                                "polygon 105,100 115,120 115,100" + green,
                                "polygon 65,120 65,130 115,130" + green,
                                "polygon 65,120 115,130 115,120" + green,
                            }));
    // In the detail view the faces lie over the cut, before the level and axis lines.
    DetailCut cut;
    cut.D1 = -0.15f;
    cut.D2 = 0.15f;
    cut.Top = 1;
    cut.Bottom = 0.8f;
    RecordingCanvas detail;
    DrawDetailView(detail, view, cut, 1, 200, 300, &work);
    ASSERT_EQ(detail.calls.size(), 4u + 4u + 3u);
    EXPECT_EQ(detail.calls[4], "polygon 105,100 105,120 115,120" + green);
    RecordingCanvas plain;
    DrawDetailView(plain, view, cut, 1, 200, 300);
    EXPECT_EQ(plain.calls.size(), 4u + 3u);
}

}  // namespace
}  // namespace tesk
