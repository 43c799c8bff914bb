#pragma once
// The input defaults, bar grades, concrete-type table and below-member table of a folder
// brought up to the current files: the work folder's own, or the shared ones of the program
// folder.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/shiyo/ShiyoRecords.h"
#include "core/state/MxRangeRecord.h"

namespace tesk {

inline constexpr const char* kRangeMaxBroken = "入力初期値データが壊れています。";

// RangeMaxNew.tes from the 344 bytes of RangeMax.tes: the same bytes, no joint flags.
std::string RangeMaxSecondImage(std::string_view first);
// The 360 bytes of RangeMaxNew.tes into `r`: bar rows 0..20, formwork types 0..4 and the
// fields that follow them; the rows the older file lacks become empty.
void TakeRangeMaxSecond(std::string_view second, MxRangeRecord& r);
// ShiyoTypeNew.tes from the 7236 bytes of ShiyoType.tes (RecordError on an index out of range).
ShiyoTypeRecord UpgradeShiyoType(std::string_view old);

// Each upgrades its folder and leaves MxRangeData, BarGradeNames, BelowItemNames,
// BelowItemUnits and BelowLayers as the new files hold them; the callers read the files again.
void MxRangeDataConvertForData(const std::filesystem::path& workDir);
void MxRangeDataConvertForProg(const std::filesystem::path& progDir);

}  // namespace tesk
