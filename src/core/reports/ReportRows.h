#pragma once
// What the level-4 pages share: the rows by member type or by floor, the pages of 15 floors,
// the rebar unit of the figures and the running sums of a line of table cells.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/TotalTables.h"

namespace tesk {

// The file the total tables of a run are named by when a text in them is no number.
inline constexpr const char* kTotalsFile = "ResultOut4.tes";

// The rows of one page: member types (BuiIndex 0..14) or floors.
struct ReportRowSet {
    bool ByFloor = false;
    int32_t First = 0, Last = -1;  // inclusive
};

// By member type one page of rows 0..14; by floor pages of 15 floors from floor 1, at most 101
// pages, and one page without rows when there is no floor.
std::vector<ReportRowSet> Level4RowPages(bool byFloor, int32_t floors);

// The name of a row: the part name of the member type, or the floor's name.
std::string ReportRowName(bool byFloor, int32_t row);

// The bar and weld cells of a row: a member type's over all floors, or a floor's.
const TotalTables::Row<kBarRowSlots>& RowBars(const TotalTables& t, bool byFloor, int32_t row);
const TotalTables::Row<kWeldSlots>& RowWelds(const TotalTables& t, bool byFloor, int32_t row);

// The bar rows 1..100 whose column total counts as non-zero, in order.
std::vector<int32_t> CountedBarRows(const TotalTables::Row<kBarRowSlots>& totals);

// The weld kinds 1..57 whose column total counts as non-zero, in the order of their
// columns: by the bar row of the label's first bar name and then of its second (ties in kind
// order), then the kinds whose second name alone is a bar name, last those no bar name
// matches, in kind order.
std::vector<int32_t> WeldColumnOrder(const TotalTables::Row<kWeldSlots>& totals,
                                     const GasStringTable& labels);

// The first spec row 0..100 whose bar name (row 0: "D") is `name`.
std::optional<int32_t> BarRowOfName(std::string_view name);

// A list in chunks of `size`, at most `limit` chunks.
std::vector<std::vector<int32_t>> Chunks(const std::vector<int32_t>& list, std::size_t size,
                                         std::size_t limit);

// The rebar unit of the figures: kg (else metres), shown in tons.
struct RebarUnit {
    bool Kg = false;
    bool Tons = false;
};
RebarUnit RebarUnitOf(const TCalcMenu& menu);

// A rebar figure as a quantity, in tons when the unit says so.
std::string RebarText(const RebarUnit& u, double v);

// The running sum of cells from..to (indexes into the row), formatted again after every
// addition: by DoubleToStrUp2, FloatToStrUp2, FloatToStrUp1 or DoubleToStr3.
enum class SumForm { Double2, Float2, Float1, Double3 };
std::string FormatSum(SumForm form, double v);
template <std::size_t N>
std::string SumCells(const TotalTables::Row<N>& row, std::size_t from, std::size_t to, SumForm form,
                     const char* start);

// The weight of a line of bar rows 1..weights.size() - 1: each row's figure, times its unit
// weight (`weights`[row]) when the figures are metres, summed as SumCells does in `form`.
std::string RowWeight(const TotalTables::Row<kBarRowSlots>& rows, bool kg, SumForm form,
                      std::span<const float> weights);

}  // namespace tesk
