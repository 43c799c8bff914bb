#pragma once
// The wall slit and dowel reports over the files the wall engine writes per floor: the slit
// pieces (WallSlitLength<floor>.tes) summed into tables of walls by slit names, one per
// direction, and the walls' slits and dowel bars (WallSlitLengthtmp<floor>.tes) listed per
// floor and counted into a table of floors by bar rows. Each is written as CSV and printed.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/calc/CalcMenu.h"
#include "core/results/MemoTableSheet.h"

namespace tesk {

inline constexpr const char* kSlitLengthTotalFile = "スリット長総集計.csv";
inline constexpr const char* kSlitLengthFloorFile = "スリット長集計.csv";           // after the floor's name
inline constexpr const char* kSlitDetailFile = "スリット長及び差し筋本数詳細.csv";  // after the floor's name
inline constexpr const char* kSlitDowelFile = "スリット差し筋本数総集計.csv";

// The slit length table of `direction` (1 horizontal, 2 vertical) over every floor into `grid`:
// P + 2 columns by Q + 2 rows, slit names along row 0, wall names down column 0, the lengths
// summed per slit and wall, the column totals in row Q + 1 and the row totals in column P + 1.
// With `oneDirection` only that table is built and nothing written; otherwise the tables of
// both directions go into the grand-total CSV. False after the message.
bool BuildSlitLengthTotals(const TCalcMenu& menu, const std::filesystem::path& workDir, bool oneDirection,
                           int32_t direction, MemoTextGrid& grid);

// One length CSV per floor first..last, one detail CSV per floor of the project, the dowel
// CSV. False after the message; the floors written before keep their files.
bool WriteSlitLengthFloorCsv(const TCalcMenu& menu, const std::filesystem::path& workDir, int32_t first,
                             int32_t last);
bool WriteSlitDetailCsv(const TCalcMenu& menu, const std::filesystem::path& workDir);
bool WriteSlitDowelCsv(const TCalcMenu& menu, const std::filesystem::path& workDir);

// The printed sheets over every floor: the length tables of both directions, 36 walls by 12
// slits a sheet, each sheet a job of its own (`grid` holds the vertical table afterwards); the
// dowel counts, 36 floors by 12 bar rows a sheet, in one job. nullopt after the message.
std::optional<MemoPrintJobs> PrintSlitLengthTotals(const TCalcMenu& menu,
                                                   const std::filesystem::path& workDir, MemoTextGrid& grid);
std::optional<MemoPrintJobs> PrintSlitDowelTotals(const TCalcMenu& menu,
                                                  const std::filesystem::path& workDir);

}  // namespace tesk
