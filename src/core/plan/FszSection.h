#pragma once
// Section sizes and eccentricities of the plan's members, looked up in the member lists the
// plan holds, and the resets of the plan's input state and of the loaded floor.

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

// GirderWidthA..C, GirderDepthA..C, NoStripFooting and StripFootingValue of a beam name.
void LoadGirderSection(FszPlan& plan, std::string_view name);
// GirderWidthB := the wall's thickness.
void LoadWallSection(FszPlan& plan, std::string_view name);
// ColumnWidth, ColumnDepth, ColumnExtraDepth and ColumnShape of a column (isColumn) or
// footing name.
void LoadFCSection(FszPlan& plan, bool isColumn, std::string_view name);
// EccOffsetX and EccOffsetY of the footing or column at `point` with its plan sizes.
void CalcFCEccentricity(FszPlan& plan, int32_t point, float sizeX, float sizeY);
// EccOffsetX of the beam (MemberKind 2) or wall (5) on [street][segment] of the given width.
void CalcLineEccentricity(FszPlan& plan, int32_t street, int32_t segment, float width);

// Clears every mark and pick and ends the input step; repaints unless a caller asked to skip
// the full repaint once.
void ResetInputState(FszPlan& plan);
// Resets the loaded floor before another floor is read.
void ClearFloorPlan(FszPlan& plan);

}  // namespace tesk
