#pragma once
// The level-3 rebar and pressure-weld sheets: of one floor by report row, and of one member
// type's report rows by floor.

#include <filesystem>
#include <optional>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/ReportFrame.h"

namespace tesk {

// The sheets of the floor (1..FloorCount; none for another); none without rebar in the
// building. ReportTextError when a text is no number.
std::vector<ReportPage> PrintLevel3FloorRebar(const TCalcMenu& menu, int32_t floor);

// The sheets of every report row of the member type over the floors first..last (kept within
// 1..FloorCount), from the totals of the level-2 files of `workDir` (summed again unless
// current, EnsureLevel2Totals); nullopt when they cannot be (after the message).
std::optional<std::vector<ReportPage>> PrintLevel3PartRebar(TCalcMenu& menu, int32_t type, int32_t firstFloor,
                                                            int32_t lastFloor, bool gbSeparate,
                                                            const std::filesystem::path& workDir);

}  // namespace tesk
