#pragma once
// The preview of an auxiliary member being placed on the plan: the band of its width from the
// picked edge, or from its fixed start, to the mouse, the distance that fixes it, and the member
// edge or plan line under the mouse highlighted.

#include <cstdint>
#include <string>

#include "core/base/Canvas.h"
#include "core/base/Geometry.h"
#include "core/composite/ComplexDraw.h"

namespace tesk {

inline constexpr int32_t kAuxNoHover = 9999;

// What the clicks of the placement fixed, and what the preview moves.
struct AuxPlacement {
    int32_t AuxTargetKind = 0;   // 2 beam, 5 wall; any other kind has a band without width
    float MemberWidth = 0;       // width of the beam or thickness of the wall chosen (m)
    int32_t PickedObject = -1;   // the object whose edge the first click took
    GeoSegment AuxStartEdge{};   // that edge
    GeoSegment AuxRefSegment{};  // the reference segment
    GeoPoint AuxFirstPoint{};
    GeoPoint AuxRefDirection{};  // of the reference segment
    GeoPoint AuxFoot{};          // where the member starts
    GeoPoint AuxEndPoint{};      // where it ends, after the second click
    bool FreeAngle = false;      // 自由角度で持ち出す
    float SnapDivisions = 0;     // a metre; 0 no rounding
    int32_t PlanScrollX = 0, PlanScrollY = 0;
};

// The member edge or plan line under the mouse, and whether it is lit on the screen.
struct AuxHover {
    int32_t AuxHoverItem = kAuxNoHover;  // object, or plan line
    int32_t AuxHoverEdge = kAuxNoHover;  // start vertex of the object edge; kAuxNoHover a plan line
    bool AuxHoverShown = false;
    GeoSegment AuxEndEdge{};  // the edge last hit after the second click
};

// The floating length label: its place over the plan and its text in millimetres.
struct AuxLengthLabel {
    int Left = 0, Top = 0;
    std::string Caption;
};

// After the first click: the band from the foot on the picked edge to the mouse, when it crosses
// the picked object's outline twice, the red distance from the first point to the foot on the
// reference (`AuxFoot`), and its length. None when nothing was drawn.
std::optional<AuxLengthLabel> DrawAuxStartPreview(Canvas& canvas, const ComplexView& view,
                                                  const ComplexPlanMode& mode, const ComplexFloorData& floor,
                                                  AuxPlacement& placement, AuxPreviewShown& shown, int x,
                                                  int y);

// After the second click: the band from the foot to the end the mouse gives (square to the
// reference unless at a free angle, `AuxEndPoint`), and its length.
AuxLengthLabel DrawAuxEndPreview(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
                                 const ComplexFloorData& floor, AuxPlacement& placement,
                                 AuxPreviewShown& shown, int x, int y);

// Lights in red the first member edge (footings, columns, beams, walls) or else the first plan
// line that a short diagonal through the mouse crosses, after restoring the one lit before.
// `keepEdge` (after the second click) keeps the hit in `AuxEndEdge` and forgets the item on a miss.
void HighlightAuxEdge(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor, AuxHover& hover,
                      int x, int y, bool keepEdge);

// The preview of the sub mode: 1 after the first click, 2 after the second; none otherwise.
std::optional<AuxLengthLabel> DrawAuxPreview(Canvas& canvas, const ComplexView& view,
                                             const ComplexPlanMode& mode, const ComplexFloorData& floor,
                                             AuxPlacement& placement, AuxPreviewShown& shown, AuxHover& hover,
                                             int x, int y);

}  // namespace tesk
