#pragma once
// The level-1 formula pages (各部位計算式詳細) of a floor and member type: each member's
// header line and the rows of the ticked item families, 59 lines a portrait page.

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/ReportFrame.h"
#include "core/results/Level1Csv.h"

namespace tesk {

// The rows to print from `rows`: the filled rows of the ticked families, each member's header
// row before its first one.
std::vector<Level1Record> Level1Selection(const std::vector<Level1Record>& rows, const Level1Items& items);

// The pages of the floor (1..FloorCount) and member type (1..11) from its level-1 file in
// `workDir`, which the work's Level1List then holds; nullopt after the message when the file is
// damaged.
std::optional<std::vector<ReportPage>> PrintLevel1(TCalcMenu& menu, int32_t floor, int32_t type,
                                                   const Level1Items& items,
                                                   const std::filesystem::path& workDir);

// A new formula page of the floor and member type: frame, column lines, head and column heads.
ReportPage BeginLevel1Page(int32_t floor, int32_t type);

}  // namespace tesk
