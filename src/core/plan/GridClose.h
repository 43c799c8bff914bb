#pragma once
// What the grid window does on closing, apart from the window itself and its close query:
// Grid.tes and the empty framing plans of every floor.

#include <array>
#include <filesystem>

#include "core/grid/GridModel.h"

namespace tesk {

// The per-floor files of a floor's plan besides Fsz<floor>.tes, prefix + floor + ".tes".
extern const std::array<const char*, 15> kFloorPlanPrefixes;

// Writes Grid.tes; writes the empty plan of floors 1..floorCount and FszVer.tes when no plan
// exists yet, or after the user agreed to reset the plans (deleting the plan files first);
// then clears the model.
void CloseGrid(const std::filesystem::path& workDir, GridModel& m, int floorCount);

}  // namespace tesk
