#pragma once
// The stair engine: stairs are option entries only.

#include <filesystem>

namespace tesk {

// The stair results of the store's floor from the stair option entries; files of the work
// folder.
void StairCalc(const std::filesystem::path& workDir);

}  // namespace tesk
