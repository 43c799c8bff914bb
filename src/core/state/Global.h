#pragma once
// The routines of the project-wide tables: the bar-diameter text and the floor names.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/state/ProjectState.h"

namespace tesk {

// Bar text from the bar table: "D" for (0, 0), the row's name for (d, 0), both names joined
// by "." for (d1, d2). An index above 100 or a negative second index leaves `result` as it was.
void BarDiaName(int32_t dia1, int32_t dia2, std::string& result);

// Sets FloorCount and FloorNames 1..FloorCount from the floor counts of the header. Counts
// whose floors (foundation included) would pass the tables, or negative counts, are refused:
// the result is false and nothing changes.
bool BuildFloorNames(int32_t below, int32_t above, int32_t penthouse);

// Overrides the built names and the floor areas with FloorName.tes and KaiArea.tes of the
// work folder, where present. A short file leaves the rest of its table unchanged.
void ReadFloorNames(const std::filesystem::path& workDir);

}  // namespace tesk
