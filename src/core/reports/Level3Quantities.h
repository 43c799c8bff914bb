#pragma once
// The level-3 concrete, formwork and earthwork sheets: of one floor by report row, and of one
// member type's report rows by floor.

#include <filesystem>
#include <optional>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/Level4Quantities.h"

namespace tesk {

// The sheets of the floor (1..FloorCount; none for another); ReportTextError when a text is no
// number.
std::vector<ReportPage> PrintLevel3Floor(const TCalcMenu& menu, int32_t floor, const QuantityOptions& o);
std::vector<ReportPage> PrintLevel3FloorCompact(const TCalcMenu& menu, int32_t floor,
                                                const QuantityOptions& o);

// The sheets of every report row of the member type (1..11) over every floor, from the totals
// of the level-2 files of `workDir` (summed again unless current, EnsureLevel2Totals); nullopt
// when they cannot be (after the message).
std::optional<std::vector<ReportPage>> PrintLevel3Part(TCalcMenu& menu, int32_t type,
                                                       const QuantityOptions& o,
                                                       const std::filesystem::path& workDir);

// The report rows of a member type as the level-3 and level-2 pages visit them: without the
// girder switch only the ground girders and the girders.
std::vector<int32_t> ReportRowsOfType(int32_t type, bool gbSeparate);

}  // namespace tesk
