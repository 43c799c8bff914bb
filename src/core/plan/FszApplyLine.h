#pragma once
// Applying the panel's values to beams and walls: names, eccentricities, beam levels and wall
// heights along a run, beam ends, wall openings and the end bars of walls. Entered through
// ApplyInputValues (FszApply.h), which has the rules these cases share.

#include <cstdint>
#include <optional>

#include "core/plan/FszApply.h"

namespace tesk {

// Function numbers of beams and walls.
inline constexpr FszFunc kFszFuncLineEccentricity = 2;
inline constexpr FszFunc kFszFuncLineLevels = 3;
inline constexpr FszFunc kFszFuncBeamEnds = 4;
inline constexpr FszFunc kFszFuncWallEndBars = 11;

inline constexpr const char* kOpeningMissedMessage = "開口部取り付け近くでマウスをクリックしてください";
inline constexpr const char* kBeamNameJoin = "...";

// The beam (kind 2) case of ApplyInputValues for FuncNo.
void ApplyBeamValues(FszPlan& plan);
// The wall (kind 5) case of ApplyInputValues for FuncNo.
void ApplyWallValues(FszPlan& plan, FszApplyPainter* painter);

// The first and last segments of the beam run, or the wall run, that holds [street][segment].
// The run fields read (straight or arc) follow the segment's own type. nullopt when no run
// start lies before it or no run end after it.
struct FszLineRun {
    int32_t First = 0, Last = 0;
};
std::optional<FszLineRun> FindLineRun(const FszPlan& plan, int32_t street, int32_t segment, bool wall);

}  // namespace tesk
