#pragma once
// The grand totals of the project as CSV: by part (a line per report row) or by floor.

#include <filesystem>

#include "core/calc/CalcMenu.h"

namespace tesk {

inline constexpr const char* kLevel4ByPartFile = "部位別総集計.csv";
inline constexpr const char* kLevel4ByFloorFile = "階別総集計.csv";

// The text of the level-4 file from the total tables as they stand (SumLevel2Totals ran):
// concrete, formwork, earthwork, rebar and weld sections with the project's kinds as columns.
std::string Level4CsvText(const TCalcMenu& menu, bool byFloor);

// Level4CsvText written to its file in `workDir`; false after the message when it cannot be.
bool WriteLevel4Csv(const TCalcMenu& menu, bool byFloor, const std::filesystem::path& workDir);

}  // namespace tesk
