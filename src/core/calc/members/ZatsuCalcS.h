#pragma once
// The engines of the three miscellaneous groups: the slabs and walls the floor's slab and wall
// runs routed into the group, then the group's option entries.

#include <filesystem>

#include "core/calc/CalcMenu.h"

namespace tesk {

// The group of the store's type (9..11) on its floor; files of the work folder.
void ZatsuCalc(const std::filesystem::path& workDir);

// Stairs (type 8) and the three groups (9..11) into the engine table, on the work folder.
void RegisterStairAndZatsuEngines(TCalcMenu& menu, const std::filesystem::path& workDir);

}  // namespace tesk
