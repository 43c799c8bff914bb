#pragma once
// The memo view of the calculation memo window: the result files of one member type and floor
// loaded into the work store, and the two grids shown from them (the level-1 formula lines and
// the level-2 member table with its column totals).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/CalcWork.h"

namespace tesk {

inline constexpr const char* kMemoNoDataMessage = "データがありません";
inline constexpr const char* kBukkenMainFile = "BukkenMain.tes";

// The level-2 file prefixes of a member type, in the order of the work's four level-2 lists:
// girders FG, FB, G, B; slabs S, Do; every other type its own prefix.
std::vector<std::string> MemoLevel2Prefixes(int32_t type);

// Appends the level-1 records of w.CalcType on w.CalcFloor to w.Level1List and its level-2
// records to the level-2 lists, and, when there are level-1 records to show, reads
// BukkenMain.tes into w.BukkenMainData. A missing result file adds nothing. False after the program's message
// naming the file when a result file is damaged or holds a quantity that is no number, or when BukkenMain.tes
// is missing or short, or when the results are those of a run that did not end; the lists are
// then emptied, so that nothing is shown from a part.
bool LoadLevelFiles(CalcWork& w, const std::filesystem::path& workDir);

// Empties the level-1 list and the four level-2 lists.
void ClearLevelLists(CalcWork& w);

// Whether the memo window starts with the scrap deduction shown: IsScrup.tes of the shared
// folder holds a byte other than 0.
bool ScrapShownAtStart(const std::filesystem::path& progDir);

// A grid as its texts, row 0 the header; every row as wide as the header.
struct MemoGrid {
    std::vector<std::vector<std::string>> Cells;
    std::vector<int32_t> Widths;  // of the columns, in pixels
};

// The level-1 lines of w.Level1List: a member's header line with its rows of asterisks, then
// every line that reports a result (neither empty nor "0.00") or a weld (neither empty nor
// "0.0"), and one empty row below the last.
MemoGrid MemoLevel1Grid(const CalcWork& w);

// The level-2 table of the four level-2 lists: member name and piece count, the concrete and
// formwork kinds and the bar rows and weld kinds whose column total is not zero, always the ten
// earthwork items, the below-member items of non-zero total; one row per record and the "合計"
// row. A connection-deduction record (piece count above 90000) shows only its formwork.
MemoGrid MemoLevel2Grid(const CalcWork& w);

}  // namespace tesk
