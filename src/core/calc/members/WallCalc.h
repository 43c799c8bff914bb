#pragma once
// The wall engine. The rules of the walls' own quantities are not known yet, so no wall of the
// plan becomes a member: a floor's wall files hold what the wall option entries give, with
// their slit rows, and the wall faces the footing, column, base-column and girder engines of
// the floor deduct start at 0.

#include <filesystem>

#include "core/calc/CalcMenu.h"

namespace tesk {

// The walls of the store's floor: the frame's prologue, the wall-connection areas of the floor
// set to 0, then the result levels with the option entries, the level, sub and group files,
// W-HonsuNumberData<floor>.tes, and WallSlitLength<floor>.tes and WallSlitLengthtmp<floor>.tes
// (each an int32 count and the slit records) in the work folder. Throws FileError when a file
// cannot be written.
void CalcWallFloor(TCalcMenu& menu, const std::filesystem::path& workDir);

// Enters the wall engine in the store's engine table as member type 7, as one that leaves the
// walls' own quantities uncomputed.
void RegisterWallEngine(TCalcMenu& menu, const std::filesystem::path& workDir);

}  // namespace tesk
