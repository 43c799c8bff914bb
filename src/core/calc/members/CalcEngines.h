#pragma once
// Every member engine built so far, entered in the store's engine table as the calculation
// window does when it opens.

#include <filesystem>

#include "core/calc/CalcMenu.h"

namespace tesk {

void RegisterCalcEngines(TCalcMenu& menu, const std::filesystem::path& workDir);

}  // namespace tesk
