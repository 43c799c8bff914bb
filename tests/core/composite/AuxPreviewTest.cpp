#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/composite/AuxPreview.h"
#include "support/ComplexViews.h"
#include "support/RecordingCanvas.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingCanvas;
using test::SectionFloors;
using test::TenPixelsAMetre;

// The wall W1 along y = 0 from 0 to 6 m, 0.3 m thick, and the plan line (0, 10)-(6, 10); a beam
// 0.4 m wide is placed from the wall's upper edge, measured from (0, 0) on the wall's line.
// Plan: x = 10 X + 100, y = 500 - 10 Y.
struct AuxFloor {
    SectionFloors f;
    ComplexPlanMode mode;
    AuxPlacement placement;
    AuxPreviewShown shown;
    AuxFloor() {
        f.AddAlong(1, 5, "W1", 0, 0, 1, 0, 6, 0, 3);
        f.AddLine(1, 1, "Y2", {{0, 10}, {6, 10}});
        mode.ComplexMode = kComplexModeAux;
        placement.AuxTargetKind = 2;
        placement.MemberWidth = 0.4f;
        placement.PickedObject = 0;
        placement.AuxStartEdge = {0, 0.15f, 6, 0.15f};
        placement.AuxRefSegment = {0, 0, 6, 0};
        placement.AuxRefDirection = {6, 0};
        placement.SnapDivisions = 100;
    }
    ComplexFloorData Floor() const {
        return {f.Store.ObjectLists[1], f.Store.VertexLists[1], f.Points[1], f.Spans[1]};
    }
};

TEST(AuxPreview, TheStartBandRunsFromThePickedEdgeAndTheDistanceToTheFootIsShown) {
    AuxFloor a;
    RecordingCanvas canvas;
    // The mouse (130, 450) is (3, 5): the foot on the edge (3, 0.15), on the reference (3, 0). The
    // band's sides 0.2 m either side: x 128 and 132, from y 498 (0.15 m) to 450.
    const auto label =
        DrawAuxStartPreview(canvas, TenPixelsAMetre(), a.mode, a.Floor(), a.placement, a.shown, 130, 450);
    ASSERT_TRUE(label.has_value());
    EXPECT_FLOAT_EQ(a.placement.AuxFoot.x, 3);
    EXPECT_FLOAT_EQ(a.placement.AuxFoot.y, 0);
    ASSERT_EQ(canvas.calls.size(), 1u + 4u + 1u + 4u + 3u);
    const std::string not_ = " pen 000000 w1 not";
    EXPECT_EQ(Calls(canvas.calls.begin() + 1, canvas.calls.begin() + 5),
              (Calls{"line 132,498 128,498" + not_, "line 128,498 128,450" + not_,
                     "line 128,450 132,450" + not_, "line 132,450 132,498" + not_}));
    EXPECT_EQ(canvas.calls[5], "line 100,500 160,500 pen 808080 w1");  // the reference
    // The first point (0, 0) and the foot as red circles of radius 3 and the line between them.
    EXPECT_EQ(
        Calls(canvas.calls.end() - 3, canvas.calls.end()),
        (Calls{"arc 97,497 104,504 104,500 104,500 pen 0000FF",
               "arc 127,497 134,504 134,500 134,500 pen 0000FF", "line 100,500 130,500 pen 0000FF w1"}));
    // 3 m: "3000" (4 bytes) centred on x 115: 115 - (3 x 9) div 2 = 102, 5 above y 500.
    EXPECT_EQ(label->Caption, "3000");
    EXPECT_EQ(label->Left, 102);
    EXPECT_EQ(label->Top, 495);
    EXPECT_TRUE(a.shown.PlanHighlightOn);

    // The next move draws the old guide and band once more first, which takes them away, and
    // paints the old foot mark over in the ground colour.
    const Calls first(canvas.calls.begin(), canvas.calls.begin() + 5);
    RecordingCanvas next;
    ASSERT_TRUE(
        DrawAuxStartPreview(next, TenPixelsAMetre(), a.mode, a.Floor(), a.placement, a.shown, 140, 450));
    EXPECT_EQ(Calls(next.calls.begin(), next.calls.begin() + 5), first);
    EXPECT_EQ(next.calls[10], "arc 127,497 134,504 134,500 134,500 pen E9DBB8");

    // Past the edge's end there is no foot: nothing is drawn.
    RecordingCanvas none;
    EXPECT_FALSE(
        DrawAuxStartPreview(none, TenPixelsAMetre(), a.mode, a.Floor(), a.placement, a.shown, 180, 450));
    EXPECT_TRUE(none.calls.empty());
}

TEST(AuxPreview, TheEndBandStandsSquareToTheReferenceUnlessAtAFreeAngle) {
    AuxFloor a;
    a.placement.AuxFoot = {3, 0};
    a.placement.PlanScrollX = 10;
    a.placement.PlanScrollY = 20;
    a.mode.ComplexSubMode = 2;
    AuxHover hover;
    RecordingCanvas canvas;
    // The mouse (150, 460) is (5, 4); square to the horizontal reference the member ends at (3, 4).
    const auto label =
        DrawAuxPreview(canvas, TenPixelsAMetre(), a.mode, a.Floor(), a.placement, a.shown, hover, 150, 460);
    ASSERT_TRUE(label.has_value());
    EXPECT_FLOAT_EQ(a.placement.AuxEndPoint.x, 3);
    EXPECT_FLOAT_EQ(a.placement.AuxEndPoint.y, 4);
    EXPECT_EQ(canvas.calls[1], "line 132,500 128,500 pen 000000 w1 not");
    EXPECT_EQ(Calls(canvas.calls.begin() + 10, canvas.calls.begin() + 12),
              (Calls{"arc 127,497 134,504 134,500 134,500 pen 0000FF",
                     "arc 127,457 134,464 134,460 134,460 pen 0000FF"}));
    // 4 m centred between y 500 and 460: 130 - 13 - 10, 480 - 5 - 20.
    EXPECT_EQ(label->Caption, "4000");
    EXPECT_EQ(label->Left, 107);
    EXPECT_EQ(label->Top, 455);
    a.placement.FreeAngle = true;
    DrawAuxEndPreview(canvas, TenPixelsAMetre(), a.mode, a.Floor(), a.placement, a.shown, 150, 460);
    EXPECT_FLOAT_EQ(a.placement.AuxEndPoint.x, 5);
    EXPECT_FLOAT_EQ(a.placement.AuxEndPoint.y, 4);
    // Other sub modes draw no preview.
    a.mode.ComplexSubMode = 0;
    RecordingCanvas none;
    EXPECT_FALSE(
        DrawAuxPreview(none, TenPixelsAMetre(), a.mode, a.Floor(), a.placement, a.shown, hover, 150, 460));
    EXPECT_TRUE(none.calls.empty());
}

TEST(AuxPreview, TheEdgeOrPlanLineUnderTheMouseIsLitAndTheLastOneRestored) {
    AuxFloor a;
    AuxHover hover;
    // (120, 497) is (2, 0.3): the probe of 3 pixels either way crosses the wall's upper edge.
    RecordingCanvas canvas;
    HighlightAuxEdge(canvas, TenPixelsAMetre(), a.Floor(), hover, 120, 497, true);
    EXPECT_EQ(canvas.calls, Calls{"line 100,498 160,498 pen 0000FF w1"});
    EXPECT_EQ(hover.AuxHoverItem, 0);
    EXPECT_EQ(hover.AuxHoverEdge, 0);
    EXPECT_FLOAT_EQ(hover.AuxEndEdge.x2, 6);
    // On the plan line: the edge back in black, the line lit.
    canvas.calls.clear();
    HighlightAuxEdge(canvas, TenPixelsAMetre(), a.Floor(), hover, 130, 400, true);
    EXPECT_EQ(canvas.calls,
              (Calls{"line 100,498 160,498 pen 000000 w1", "line 100,400 160,400 pen 0000FF w1"}));
    EXPECT_EQ(hover.AuxHoverItem, 0);
    EXPECT_EQ(hover.AuxHoverEdge, kAuxNoHover);
    // On nothing: the line back in grey; after the second click the item is forgotten.
    canvas.calls.clear();
    HighlightAuxEdge(canvas, TenPixelsAMetre(), a.Floor(), hover, 130, 300, true);
    EXPECT_EQ(canvas.calls, Calls{"line 100,400 160,400 pen 808080 w1"});
    EXPECT_EQ(hover.AuxHoverItem, kAuxNoHover);
    EXPECT_FALSE(hover.AuxHoverShown);
}

}  // namespace
}  // namespace tesk
