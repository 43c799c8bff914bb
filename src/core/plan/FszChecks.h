#pragma once
// Checks before a new line joins two picked intersections, the repair of member ends next to
// deleted lines, the rectangle choice of points, and the names of bar diameters.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kSamePickMessage = "同一交点間は線で結べません！";
inline constexpr const char* kOnExistingLineMessage = "既存線上に新たな線は追加できません！";
inline constexpr const char* kPointOnNewLineMessage = "追加しようとする線分上に交点があります！";

// False when a live intersection other than the two picks lies on the line PickFirst..PickSecond.
bool NewLineIsClear(const FszPlan& plan);

// Where a new line re-traces hidden segments of an existing street.
struct FszLineJoin {
    int32_t JoinStreet = kNoPoint;
    int32_t JoinSegment = kNoPoint;
};
// False, with a message, for a pick made twice and for a line on an existing straight line.
// A line over segments of a street that are all hidden revives them (join names the street
// and the first of them); true otherwise (the line becomes a street of its own).
bool CheckNewLine(FszPlan& plan, FszLineJoin& join);

// Beam and wall runs that continued through a deleted segment end (start) next to it.
void CloseSpanEndsAtDeleted(FszPlan& plan);

struct FszScreenRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // corners in either order
};
struct FszRectChoice {
    int32_t CurrentPoint = kNoPoint;  // the point nearest the mouse, or the previous choice
    int32_t Count = 0;                // points chosen
};
// The drag-rectangle choice of the wall end-bar function: every point strictly inside the
// rectangle is marked. With walls a previous choice outside it is released once something
// new was chosen. The window erases the rectangle and redraws the points.
FszRectChoice SelectPointsInRect(FszPlan& plan, const FszScreenRect& rect, int32_t mouseX, int32_t mouseY);

// The bar name of diameter index 0..100 of the project's diameter table; empty outside.
std::string FszDiameterName(int32_t index);
// "first/second" diameter indexes of a bar text such as "D13" or "D13.D10" ("0/0" when the
// text names no bar).
std::string ParseDiameterPair(std::string_view text);

}  // namespace tesk
