#pragma once
// The point move: every grid point inside a rectangle of the plan moves by one shift on all
// floors, and the axes, member outlines, object locations, thickenings, slits and openings that
// hang on those points follow; every file it changes is written as one set.

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/base/Canvas.h"
#include "core/composite/ComplexStore.h"
#include "core/composite/Thickenings.h"

namespace tesk {

inline constexpr const char* kOriginPointMessage = "左下隅のポイントは変更できません。";

// Two corners of the rectangle in plan metres.
struct MoveRectangle {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The plan view: pixels per millimetre and the screen point of the plan origin.
struct PlanScreen {
    double Scale = 1;
    int OriginX = 0, OriginY = 0;
};
// The rubber band's two corners in screen pixels.
struct ScreenRectangle {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
inline constexpr Color kMoveFillColour = 0xFFFFF0;

// The band in plan metres, rounded to whole millimetres.
MoveRectangle PlanRectangle(const PlanScreen& view, const ScreenRectangle& band);

// The marks of the floor's moved points (drawn by the caller) and the band, filled and framed
// in red, drawn so that drawing it again restores the plan.
void DrawMoveRectangle(Canvas& canvas, ComplexStore& store, int32_t floor, const PlanScreen& view,
                       const ScreenRectangle& band, const std::function<void(int32_t point)>& drawPointMark);

// Moves by the shifts typed in millimetres (empty = 0). False when nothing moved: a shift that
// is not a number (its entry message shown, nothing saved) or the origin inside the rectangle
// (kOriginPointMessage, after the editor's records were saved). Throws FileError when the files
// cannot be written; none of them is replaced then.
bool MovePoints(ComplexStore& store, const MoveRectangle& rect, std::string_view xText,
                std::string_view yText, ThickeningEntry& e);

// Vertices of the object within 0.01 of another one in X (Y) take that one's X (Y).
void SnapObjectVertices(ComplexStore& store, int32_t floor, const ComplexObjectRecord& object);
// The object's centre at the middle of its vertices' bounding box.
void RecentreObject(ComplexStore& store, int32_t floor, ComplexObjectRecord& object);

}  // namespace tesk
