#pragma once
// The slab and pressure-slab outlines of the loaded floor: every closed region of the plan's
// lines that is bounded only by lines taking part in outlines of that kind. The outlines are
// found anew whenever lines or points changed; the properties the user gave an outline follow
// it to the new outline with the same cycle of corners. Also the marks of the outline-line and
// outer-end functions.

#include <cstdint>
#include <filesystem>

#include "core/plan/FszModel.h"

namespace tesk {

// Function numbers of the slab kinds that work on outline lines.
inline constexpr FszFunc kFszFuncOutlineLines = 6;  // 再構
inline constexpr FszFunc kFszFuncOuterEnds = 11;    // 外端

// Finds the outlines of the kind anew, writes FszSlabLoc<floor>.tes (FszRPlateLoc<floor>.tes)
// of floor CurrentFloor into `dir`, carries the old properties over and sets the count, which
// is then current (not negative). The old corner coordinates come from the same file.
void RebuildSlabOutlines(FszPlan& plan, const std::filesystem::path& dir);
void RebuildRPlateOutlines(FszPlan& plan, const std::filesystem::path& dir);

// Marks the outlines of each kind that has a named outline stale (count - 10000), once.
void MarkOutlinesStale(FszPlan& plan);

// True when fewer than two segment ends (of any segment, hidden or excluded ones included)
// lie on the point.
bool IsDanglingPoint(const FszPlan& plan, int32_t point);

// The marks (kMarkOutline in BeamState) of the outline-line function (kFszFuncOutlineLines)
// and the outer-end function (kFszFuncOuterEnds) of the current kind (kFszRPlate, kFszSlab);
// other kinds are left alone. Show marks the excluded lines, or in the outer-end function
// the lines that are not outer ends; the window draws them. Commit takes the marks back into
// the tables of the kind and clears them; the outer-end commit keeps the marks.
void ShowSlabEdgeMarks(FszPlan& plan);
void CommitSlabEdgeMarks(FszPlan& plan);
void CommitOuterEndMarks(FszPlan& plan);

// The automatic outer-end setting (外端自動設定) of the current kind: every segment's tally is
// the number of named outlines that have it as an edge, and a segment is an outer end exactly
// when one outline uses it.
void SetOuterEndsAutomatically(FszPlan& plan);

}  // namespace tesk
