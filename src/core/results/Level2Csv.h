#pragma once
// The level-2 records (one line per member) of a range of floors and member types as CSV: a
// block per floor and part with its concrete, formwork, rebar, weld and earthwork sections.

#include <cstdint>
#include <filesystem>

#include "core/calc/CalcMenu.h"

namespace tesk {

inline constexpr const char* kLevel2CsvFile = "部位別階別集計レベル２.csv";

// Reloads every part of member type `type` (0: every type 1..11) on floors first..last from its
// level-2 file into the per-file total cells and writes kLevel2CsvFile. A rebar slot below zero
// is shown, as the line's total counts it. The work's CalcFloor, CalcType and Level2List keep
// the last part read. False after the message when a level-2 file cannot be summed (no file
// is written then) or the file cannot be written.
bool WriteLevel2Csv(TCalcMenu& menu, int32_t type, int32_t first, int32_t last,
                    const std::filesystem::path& workDir);

}  // namespace tesk
