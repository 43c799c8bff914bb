#pragma once
// The tables of twelve column groups the level-4 quantity and earthwork reports share (a value
// and its share of the column's building total per group, 18 or 19 rows at the top of the page
// or 20 rows lower), and the earthwork tables: the ten earthwork items and the below-member
// items with a building total, per member type or per floor.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/AllPrintRun.h"
#include "core/reports/ReportFrame.h"
#include "core/reports/ReportRows.h"

namespace tesk {

inline constexpr int32_t kGroupColumns = 38, kGroupRows = 40;
inline constexpr int32_t kLowerTable = 20;  // rows above the lower table of a page

// One column group: its head, the value of each data row (empty for none) and the building
// total the values are measured against, shown on the totals row.
struct TableGroup {
    int32_t Group = 0;
    std::string Head;
    std::vector<std::string> Values;
    std::string Total;
    std::string Unit;  // the ratio row's unit label
};

struct GroupTable {
    int32_t Offset = 0;               // 0 or kLowerTable
    int32_t Height = 18;              // ruled rows
    int32_t TotalLine = 17;           // the totals row
    bool Ratio = false;               // the earthwork tables' ratio row, on row 18
    std::vector<std::string> Labels;  // data rows from row 2; empty rows without label
    std::string TotalLabel;
    std::vector<TableGroup> Groups;
    std::vector<int32_t> SubHeads;  // the groups whose sub-head row is printed
    double Area = 0;                // the building area of the ratio row
    // The integrated print's table: the values and ratios as their stored texts, the heads and
    // sub-heads at `HeadSize`, ruled over `Columns` columns with the row lines `Trim` short.
    bool Integrated = false;
    int32_t HeadSize = 9;
    int32_t Columns = kGroupColumns;
    int32_t Trim = 0;
};

// The heads of the ten earthwork items.
inline constexpr std::array<const char*, kEarthItems> kEarthHeads{
    "  捨コン", "捨ｺﾝ型枠長", "   地業", "  ﾗｯﾌﾟﾙｺﾝ", " ﾗｯﾌﾟﾙ型枠",
    "  根伐",   "  盛土",     "  鋤取",  "  埋戻",    "  残土"};

// A page of the 38 x 40 grid with the title suffix.
ReportPage GroupPage(bool byFloor);
void DrawGroupTable(ReportPage& p, const GroupTable& t);

// The number of below-member items 4..10 whose building total is not 0, and those items.
int32_t CountBelowItems(const TotalTables& t);
std::vector<int32_t> BelowItems(const TotalTables& t);

struct EarthworkOptions {
    bool Earth = true;     // "土工事" of the families
    bool NoEarth = false;  // "総集計/階別集計で土工事集計を抜く"
    bool GBSeparate = true;
};

// The first earthwork table of the rows (member types 0..14, or the floors first..last) at
// the offset; nullopt when the earthwork is not printed.
std::optional<GroupTable> FirstEarthworkTable(const TCalcMenu& menu, const EarthworkOptions& o,
                                              const ReportRowSet& rows, bool renamed, int32_t offset);

// The integrated print's earthwork table below its quantities: the ten items of the summed
// tables by member type, against the summed building area.
GroupTable AllPrintEarthworkTable(const AllPrintSums& integrated);

std::vector<ReportPage> PrintLevel4ByPartEarthwork(const TCalcMenu& menu, const EarthworkOptions& o);
std::vector<ReportPage> PrintLevel4ByFloorEarthwork(const TCalcMenu& menu, const EarthworkOptions& o);

}  // namespace tesk
