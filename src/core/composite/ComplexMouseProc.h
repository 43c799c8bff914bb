#pragma once
// The clicks of the auxiliary-member and formwork modes on the plan, and the mouse on the
// section and detail views: the thickening's range lines and faces, the slit targets.

#include "core/composite/ComplexMouse.h"
#include "core/composite/ComplexThickPanel.h"

namespace tesk {

// The plain click of the auxiliary-member mode by its step: the base edge, the start on the
// reference segment (or the start moved to a crossing line), the end; the third click writes
// two grid points, a plan line and, for members, the object with its four vertices.
void AuxClick(ComplexMouse& mouse, Canvas& canvas);

// What the placement preview takes from the window before each move: the target and the
// member type's width (the beam's or the wall's of the chosen list line), the free angle, the
// snap step and the plan's scroll offsets.
void TakeAuxSettings(ComplexMouse& mouse);

// The plain click of the formwork mode: a frame helper line between two clicked grid points
// with フレーム用補助線を引く, else the region round the click designated.
void FormworkClick(ComplexMouse& mouse, int x, int y);

// After the first or the second click of an auxiliary member the preview follows the mouse.
bool AuxPreviewing(const ComplexWindowState& s);

// An Alt band in 壁開口 or 構造スリット: the openings or slits in it marked for the popup's cut,
// which is offered once one is; the plan repainted to show the marks.
void MarkOpeningsInBand(ComplexMouse& mouse, const WorkPolygon& band);

// The faces of the current formwork region unfolded for the section view of width x height
// pixels: the window's face list (the store's extra outlines) built anew and the section
// transform set to the elevation's; scale 0 when the region has nothing to show.
void BuildRegionFaces(ComplexMouse& mouse, int32_t width, int32_t height);

// Gives an opening not yet placed in the section its place on the wall part `part` of `floor`,
// in the section of the picked line.
void PlaceOpeningOnSection(ComplexMouse& mouse, int32_t floor, int32_t part, FixRecord& fix);

// The section view's events.
void SectionPress(ComplexMouse& mouse, MouseShift shift);
void SectionMouseMoveDispatch(ComplexMouse& mouse, Canvas& canvas, int x, int y);
void SectionMouseUpDispatch(ComplexMouse& mouse, Canvas& canvas, int x, int y);
void HoverRangeLine(ComplexMouse& mouse, Canvas& canvas, int x, int y);
void HoverSectionSlitTarget(ComplexMouse& mouse, Canvas& canvas, int x, int y);

// Moves the outline of the opening type being placed (PlacingFixSize) to the section pixel
// (x, y), snapped, on the wall part the cursor picked, as the window's OpeningGhost says; the
// section point it went to, none after a fault (its message among the notes).
std::optional<GeoPoint> DragFixtureOutline(ComplexMouse& mouse, Canvas& canvas, int x, int y);
// Takes the outline of the opening type off the section when one is drawn (OpeningGhost 0).
void EraseFixtureOutline(ComplexMouse& mouse, Canvas& canvas);

// The detail view's events; `cut` is the detail cut shown.
void DetailPress(ComplexMouse& mouse, MouseShift shift);
void DetailMouseMoveDispatch(ComplexMouse& mouse, Canvas& canvas, const std::optional<DetailCut>& cut, int x,
                             int y);
void HoverDetailEdge(ComplexMouse& mouse, Canvas& canvas, const std::optional<DetailCut>& cut, int x, int y);
// The release takes the edge under the mouse as the face of the pick being entered; the
// entry its thickness is typed into takes the focus: W = for a side, SL - for the bottom or top.
ThickFocus DetailMouseUpDispatch(ComplexMouse& mouse);

// Where an opening type dragged to the section cursor lands on the wall part's box L..R, B..T
// (it is pushed back inside at each side it crosses), and its placement code from the sides it
// touches; a type of the wall's whole width (W "8888") or height (H "8888") gets the codes of
// those.
struct OpeningPlacement {
    float X = 0, Y = 0;
    int32_t Code = 5;
};
OpeningPlacement PlaceOnWallPart(const FixSizeRecord& size, GeoPoint cursor, float L, float R, float B,
                                 float T);

// The four edges of the detail cut: 0 the first side, 1 the bottom, 2 the other side, 3 the top.
std::array<GeoSegment, 4> DetailEdges(const DetailCut& cut);

}  // namespace tesk
