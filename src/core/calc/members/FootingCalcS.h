#pragma once
// The footing engine (member type 1). On a floor it computes one member for every placement of
// a footing-list name on the framing plan (the isolated pass), then one for every strip-footing
// segment the girder engine of the floor left (the strip pass), adds the deductions where
// girders and walls meet the footings, writes the floor's result files and its bar-count file.

#include <cstdint>
#include <filesystem>

#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/members/FootingCalcS2.h"

namespace tesk {

inline constexpr int32_t kFootingMaxSteps = 30001;
inline constexpr const char* kFootingName = "基礎";

// Enters CalcFootingFloor in the store's engine table as the engine of member type 1.
void RegisterFootingEngine(TCalcMenu& menu);

// The footings of the store's CalcFloor. The isolated pass stops with a message after
// `maxSteps` steps (a placement computed, or a move to the next entry); the files are still
// written. Throws FileError when a result file cannot be written.
void CalcFootingFloor(TCalcMenu& menu, int32_t maxSteps = kFootingMaxSteps);

// The footing rule of the member's name page: ShiyoKind, ShiyoSet, ShiyoPageNo and the rule
// values per grade column.
void SelectFootingSpec(TCalcMenu& menu);
// The values of the footing-list entry (none: the values stay) and the thicknesses of its
// below-member items, with the point's rubble height PlanBelowThickness.
void LoadFootingEntry(TCalcMenu& menu, const FootingLstRecord* entry);
// SizeX and SizeY: the base column named UpperColumnName on the floor above, widened on both
// sides by the enlargement of its rule; 0 without one.
void LoadFootingTop(TCalcMenu& menu);

// The strip-footing records of kStripFootingFile in `workDir` into the work's strip list (empty
// without the file). A file whose count does not fit its bytes is named in a message and
// gives no record.
void LoadStripFootings(CalcWork& w, const std::filesystem::path& workDir);

// The bar rows of the six groups of the member, each through WriteBarRow.
void CalcBaseXRows(FootingContext& c, const FloorSpans& plan);
void CalcBaseYRows(FootingContext& c, const FloorSpans& plan);
void CalcHakamaXRows(FootingContext& c, const FloorSpans& plan);
void CalcHakamaYRows(FootingContext& c, const FloorSpans& plan);
void CalcFootingDiaRows(FootingContext& c, const FloorSpans& plan);
void CalcFootingHoopRows(FootingContext& c, const FloorSpans& plan);

// The run options applied to the memo, its header, and the member close into the totals.
void CloseFootingMember(TCalcMenu& menu, const CalcRunSettings& run);

}  // namespace tesk
