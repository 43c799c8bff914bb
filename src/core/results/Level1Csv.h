#pragma once
// The level-1 rows (each member's formulas) of a range of floors and member types as CSV: one
// file per floor, only the quantity items the user ticked.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/calc/CalcMenu.h"

namespace tesk {

// The items of the level-1 choice list, in list order: concrete, formwork, blinding concrete,
// its formwork, foundation bed, rubble concrete, its formwork, excavation, fill, stripping,
// backfill, surplus soil, rebar.
inline constexpr int kLevel1Items = 13;
using Level1Items = std::array<bool, kLevel1Items>;

// The level-1 file of member type 1..11 and the floor: prefix + "-Level1_" + floor + ".tes".
std::string Level1FileName(int32_t type, int32_t floor);

// Appends the rows of the level-1 file of the member type and floor to the work's Level1List
// (not emptied first). A missing file or a type outside 1..11 appends nothing. False, after
// kResultBrokenMessage naming the file, when the file is shorter than its count: nothing is
// appended then.
bool ReadLevel1File(CalcWork& w, int32_t floor, int32_t type, const std::filesystem::path& workDir);

// The name of a floor's level-1 CSV: the floor name cut to 6 Shift-JIS bytes on a character
// boundary and before its first "/", then "部位別階別詳細レベル１.csv". A floor whose cut name
// equals that of another floor of 1..floors gets "_" + its number after the cut name, so that
// no floor's file replaces another's.
std::string Level1CsvName(int32_t floor, int32_t floors);

// One file per floor first..last of the rows of member type `type` (0: every type 1..11) whose
// item is ticked, each member's header row with them. The work's CalcType, CalcFloor and
// Level1List keep the last type and floor read. False after the message when a level-1 file is
// damaged or a file cannot be written; the floors written before keep their files.
bool WriteLevel1Csv(TCalcMenu& menu, int32_t type, int32_t first, int32_t last, const Level1Items& items,
                    const std::filesystem::path& workDir);

}  // namespace tesk
