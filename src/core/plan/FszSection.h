#pragma once
// Section sizes and eccentricities of the plan's members, looked up in the member lists the
// plan holds, and the resets of the plan's input state and of the loaded floor.

#include <string>
#include <string_view>

#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr float kDefaultGirderWidth = 0.3f;
inline constexpr float kDefaultGirderDepth = 0.6f;
inline constexpr float kDefaultWallThickness = 0.15f;
inline constexpr float kDefaultColumnSize = 0.5f;

// Column shapes (ColumnShape).
inline constexpr int32_t kColumnRect = 1;
inline constexpr int32_t kColumnRound = 2;
inline constexpr int32_t kColumnRectExtra = 3;
// The footing shape whose sizes are evened out after the lookup.
inline constexpr int32_t kFootingShape5 = 5;

// GirderWidthA..C, GirderDepthA..C, NoStripFooting, StripFootingValue, SectionHeight and
// GirderEntry of a beam name; names beginning with F are foundation girders of floor 1.
void LoadGirderSection(FszPlan& plan, std::string_view name);
// The continuous footing beside a foundation girder's entry; empty for none or "なし".
std::string GirderStripFootingName(const FszPlan& plan, std::string_view name);
// GirderWidthB := the wall's thickness; WallEntry.
void LoadWallSection(FszPlan& plan, std::string_view name);
// A footing name sets FootingShape, FootingSizes, SectionHeight and FootingEntry; a column name
// ColumnWidth, ColumnDepth, ColumnExtraDepth, ColumnShape and ColumnEntry, taken with
// UpperFloorMode from the base column under the floor above's column.
void LoadFCSection(FszPlan& plan, bool isColumn, std::string_view name);
// LoadFCSection in its two steps: the list entry the name finds (none: both null), then what
// the plan takes of it, so that a lookup once made can be taken again.
struct FszFCSection {
    const FootingLstRecord* footing = nullptr;
    const ColumnBody* column = nullptr;
};
FszFCSection FindFCSection(const FszPlan& plan, bool isColumn, std::string_view name);
void TakeFCSection(FszPlan& plan, bool isColumn, const FszFCSection& found);

struct FszPlanSize {
    float x = 0, y = 0;
};
// The plan extents of the footing or column LoadFCSection found last, for a point of the
// given quarter turn (a quarter or three quarters exchange them).
FszPlanSize FCPlanSize(const FszPlan& plan, bool isColumn, float quarterTurn);

// EccOffsetX and EccOffsetY of the footing or column at `point`. EccOffsetX is measured across
// the X direction, so with the member's extent in Y (extentY); EccOffsetY with that in X.
void CalcFCEccentricity(FszPlan& plan, int32_t point, float extentY, float extentX);
// EccOffsetX of the beam (MemberKind 2) or wall (5) on [street][segment] of the given width;
// while continuous footings are drawn, the beam's own centre width counts.
void CalcLineEccentricity(FszPlan& plan, int32_t street, int32_t segment, float width);

// Clears every mark and pick and ends the input step; repaints unless a caller asked to skip
// the full repaint once.
void ResetInputState(FszPlan& plan);
// Resets the loaded floor before another floor is read.
void ClearFloorPlan(FszPlan& plan);

}  // namespace tesk
