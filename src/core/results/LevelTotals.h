#pragma once
// The project's total tables built from the level-2 files of every floor and report row.

#include <array>
#include <cstdint>
#include <filesystem>

#include "core/base/Files.h"
#include "core/calc/CalcMenu.h"

namespace tesk {

// The level-2 file prefix of each report row (BuiIndex 0..14).
inline constexpr std::array<const char*, kReportRows> kLevel2Prefixes{
    "F", "BC", "R", "FG", "FB", "C", "G", "B", "S", "Do", "W", "Str", "Z1", "Z2", "Z3"};

// The level-2 file of the row and floor: prefix + "-Level2_" + floor + ".tes".
std::string Level2FileName(int32_t bui, int32_t floor);

// Loads the level-2 file of report row `bui` (0..14) and floor (1..100) from `workDir` into
// the work's Level2List (emptied first; a missing file leaves it empty) and sums its records
// into the tables' per-file cells of that row and floor. An empty quantity in a record becomes
// "0.00" ("0.0" for welds) in the list. False, after kResultBrokenMessage naming the file,
// when the file is damaged or a quantity is no number: the cells are then partly filled. The
// file is found as FindFileNoCase finds it (through a FolderListingScope's listing if one is kept).
bool ReadLevel2Totals(TCalcMenu& menu, int32_t bui, int32_t floor, const std::filesystem::path& workDir);
// The same in a work folder listed before, for callers that read many files of it.
bool ReadLevel2Totals(TCalcMenu& menu, int32_t bui, int32_t floor, const FolderListing& workDir);

// Every total table rebuilt from the level-2 files of floors 1..FloorCount. The loss rates are
// set to 0 first (nothing else sets them), so the loss tables repeat the net figures. Rebar
// sums are in kg or metres as the run wrote them (Cond.KgOutput); weights by the unit weights
// of the bar rows. False, after the message, when a file cannot be summed.
bool SumLevel2Totals(TCalcMenu& menu, const std::filesystem::path& workDir);

// Whether the tables hold exactly what the last SumLevel2Totals left in them and its level-2
// files, floor count, output unit and unit weights are unchanged, so a new sum would change
// nothing. Any other write into the tables, or a level-2 file replaced or written, makes it
// false.
bool Level2TotalsCurrent(const TCalcMenu& menu, const std::filesystem::path& workDir);
// SumLevel2Totals unless the tables are current; the work's Level2List is then left as it is.
bool EnsureLevel2Totals(TCalcMenu& menu, const std::filesystem::path& workDir);

// The level-2 file prefixes of the stock-length order of the report rows, in which rows 9..13
// are walls, stairs and the miscellaneous groups and slabs on grade are row 14.
inline constexpr std::array<const char*, kReportRows> kStockRowPrefixes{
    "F", "BC", "R", "FG", "FB", "C", "G", "B", "S", "W", "Str", "Z1", "Z2", "Z3", "Do"};

// The rebar and weld cells of row `row` (0..14, stock-length order) and floor from its level-2
// file, which is loaded into the work's Level2List. False after kResultBrokenMessage naming
// the file when it is damaged or a quantity is no number.
bool ReadLevel2RebarTotals(TCalcMenu& menu, int32_t row, int32_t floor, const FolderListing& workDir);

// The per-file rebar and weld cells of every floor and RebarTypeTotal, RebarFloorTotal and
// RebarGrandTotal rebuilt in the stock-length row order; they stay in that order until the next
// SumLevel2Totals. False after the message when a file cannot be summed; the tables are then
// partly filled and must not be shown.
bool SumLevel2RebarTotals(TCalcMenu& menu, const std::filesystem::path& workDir);

// Enters SumLevel2Totals over `workDir` as the run's totals step.
void RegisterLevelTotals(TCalcMenu& menu, const std::filesystem::path& workDir);

}  // namespace tesk
