#pragma once
// The concrete and formwork tables of the level-4 and level-3 reports: a quantity's kind
// columns with their cells, laid out on wide pages of 22 kinds (11 in the upper and 11 in the
// lower table) or as the compact table with both quantities side by side.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/Level4Earthwork.h"

namespace tesk {

// A quantity of a table: its kind columns and where their texts come from (rows by their id:
// a member type or a floor).
struct QuantitySource {
    bool Formwork = false;
    bool Shown = false;  // its family is ticked and it has kinds
    std::vector<int32_t> Kinds;
    std::function<std::string(int32_t row, int32_t kind)> Cell;
    std::function<std::string(int32_t row)> RowSum;
    std::function<std::string(int32_t kind)> Name;       // the head of a kind's column
    std::function<std::string(int32_t kind)> KindTotal;  // the share base of a column, on the totals row
    std::string Sum;                                     // the share base of the row sums
};

// The kind names of the project's calculation run.
std::function<std::string(int32_t)> ProjectKindNames(const TCalcMenu& menu, bool formwork);

// The data rows of a table.
struct TableRows {
    std::vector<int32_t> Ids;
    std::vector<std::string> Labels;
};
TableRows RowsOf(const ReportRowSet& set);

// The kind slots 0..99 whose total is neither empty nor "0.00" (nor "-0.00").
std::vector<int32_t> KindList(const TotalTables::Row<kTypeSlots>& totals);
// Six kinds of either quantity ask for the wide pages.
bool WideLayout(const QuantitySource& concrete, const QuantitySource& formwork);

GroupTable QuantityTable(const TableRows& rows, int32_t offset);
// The kinds from group `first`, then the row sums in group `sumGroup` headed `sumHead`.
void AddQuantityGroups(GroupTable& table, const QuantitySource& q, const std::vector<int32_t>& kinds,
                       int32_t first, int32_t sumGroup, const char* sumHead, const TableRows& rows);
// The wide pages of a quantity: for every 22 kinds, one page per set of rows.
void WideQuantityPages(const QuantitySource& q, const std::vector<TableRows>& sets,
                       const std::function<ReportPage()>& newPage, const char* sumHead,
                       std::vector<ReportPage>& pages);
// The compact table of both quantities, or nullopt when neither is shown.
std::optional<GroupTable> CompactQuantityTable(const QuantitySource& concrete, const QuantitySource& formwork,
                                               const TableRows& rows, int32_t offset,
                                               const char* formworkHead);

void AppendPages(std::vector<ReportPage>& into, std::vector<ReportPage> more);

}  // namespace tesk
