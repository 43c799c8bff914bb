#pragma once
// The level-3 totals as CSV: by part (a line per floor for every part of the chosen member
// types) and by floor (a line per part for every floor of the range).

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/calc/CalcMenu.h"

namespace tesk {

inline constexpr const char* kLevel3PartFile = "部位別集計レベル３.csv";
inline constexpr const char* kLevel3FloorFile = "階別集計レベル３.csv";

// The texts of the two files from the total tables as they stand (SumLevel2Totals ran); the
// floor lines or blocks of first..last that the project has.
std::string Level3PartCsvText(const TCalcMenu& menu, int32_t type, int32_t first, int32_t last);
std::string Level3FloorCsvText(const TCalcMenu& menu, int32_t first, int32_t last);

// The total tables rebuilt from the level files, then the text written to its file in
// `workDir`. False after the message when the tables cannot be rebuilt (no file is written
// then) or the file cannot be written; false at once for a member type outside 0..11.
bool WriteLevel3PartCsv(TCalcMenu& menu, int32_t type, int32_t first, int32_t last,
                        const std::filesystem::path& workDir);
bool WriteLevel3FloorCsv(TCalcMenu& menu, int32_t first, int32_t last, const std::filesystem::path& workDir);

}  // namespace tesk
