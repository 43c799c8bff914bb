#pragma once
// New plan lines and arcs, cut at every line they cross, new points on and off the lines,
// and the helpers that keep every per-segment table of a street in step when its segments
// are split, inserted or removed.

#include <cstdint>

#include "core/base/Geometry.h"
#include "core/plan/FszChecks.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kNoCentreMessage = "中心点を求められません";
inline constexpr const char* kConcentricMessage = "同心円です";
inline constexpr const char* kNoSolutionMessage = "解なしです（交点なし）";
inline constexpr const char* kNoPointOnLineMessage = "この指定では交点が生じません！";
inline constexpr const char* kNoPointOffLineMessage = "ここに交点は作成できません！";
inline constexpr const char* kNoAnglePointMessage = "ここに点は作成できません！";
inline constexpr const char* kAngleFromArcMessage = "円弧からは設定できません！";

// Functions of the points-and-lines kind.
inline constexpr FszFunc kFszFuncPointOnLine = 1;
inline constexpr FszFunc kFszFuncPointOffLine = 2;
inline constexpr FszFunc kFszFuncStraightLine = 3;
inline constexpr FszFunc kFszFuncArc = 4;
inline constexpr FszFunc kFszFuncAnglePoint = 100;

// A run end as stored (point, or point - 10000 for a run going on) taken back to the point.
inline int32_t FszRunPoint(int32_t stored) { return stored < 0 ? stored + kRunContinues : stored; }
// Position of a point: X + SetbackX, Y + SetbackY.
GeoPoint FszPointPos(const FszPlan& plan, int32_t point);

// Segments at..count-1 of the street move up k places with their span records, both outline
// flag tables, both outer-end tables and their openings; the counts grow by k. Slots
// at..at+k-1 keep what they held (copies of the segments that moved).
void OpenSegmentSlots(FszPlan& plan, int32_t street, int32_t at, int32_t k);
// Segment `from` of the street, with its span and every per-segment table, copied to `to`.
void CopySegmentSlot(FszPlan& plan, int32_t street, int32_t from, int32_t to);

// Rise and apex of the arc segments first..last of the street, recomputed from their ends,
// in Segments (intersection positions) and in Spans (point positions).
void SetStreetArcPoints(FszPlan& plan, int32_t street, int32_t first, int32_t last);
void SetSpanArcPoints(FszPlan& plan, int32_t street, int32_t first, int32_t last);

// The arc preview from PickFirst, PickSecond, the rise in cbxGBWR and PlanArcSide, written
// into segment 0 of the span-line slot SpanLineCount. False (after a message) when no centre
// can be found or the rise is not a number; the window draws the preview.
bool MakePlanArc(FszPlan& plan);

// Commits the new straight line PickFirst..PickSecond (FuncNo kFszFuncStraightLine) or the
// arc of the preview (kFszFuncArc): a point at every crossing, the crossed lines split there,
// and a new street from crossing to crossing (or the hidden stretch of `join` re-used).
void AddPlanLine(FszPlan& plan, const FszLineJoin& join);

// Points on the line under the mouse (HoverStreet, HoverSegment) by OnLineMode from the value
// in cbxXingAddOnLine; the street's segment is split at them. False when none was made.
bool AddPointsOnLine(FszPlan& plan);
// A free point at the offsets cbxAddXingX/cbxAddXingY from the first marked point.
bool AddPointOffLine(FszPlan& plan);
// A free point at the distance cbxAngleLen and angle cbxAngle from an end (AngleBaseEnd) of
// the straight line under the mouse.
bool AddPointAtAngle(FszPlan& plan);

}  // namespace tesk
