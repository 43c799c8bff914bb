#include "core/reports/Level3Rebar.h"

#include <algorithm>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/reports/Level3Quantities.h"
#include "core/reports/RebarTables.h"
#include "core/results/LevelTotals.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

double V(const TotalCell& c) { return TableValue(c.View(), kTotalsFile); }

template <std::size_t N>
std::vector<double> Totals(const TotalTables::Row<N>& row, const std::vector<int32_t>& columns) {
    std::vector<double> out;
    for (int32_t c : columns) out.push_back(V(row[static_cast<std::size_t>(c - 1)]));
    return out;
}

ReportPage RebarPage(int32_t rows, const std::string& suffix, const std::string& name) {
    ReportPage p;
    p.Columns = 25;
    p.Rows = rows;
    p.HeadDivisor = 30;
    p.DataAsHead = true;
    p.Title = Building().ProjectHeader.Name + suffix + "[ " + name + " ]";
    p.Pen(4);
    return p;
}

// The column sets of the sheets: spec rows and weld kinds in chunks of ten, from the column
// totals; the sheets run while either side has columns.
struct SheetColumns {
    std::vector<std::vector<int32_t>> bars, welds;
    std::size_t Sheets() const { return std::max(bars.size(), welds.size()); }
};
SheetColumns ColumnsOf(const TotalTables::Row<kBarRowSlots>& bars, const TotalTables::Row<kWeldSlots>& welds,
                       const TCalcMenu& menu) {
    return {Chunks(CountedBarRows(bars), kRebarColumns, kRebarChunks),
            Chunks(WeldColumnOrder(welds, menu.GasStrings.Labels), kRebarColumns, kRebarChunks)};
}

}  // namespace

std::vector<ReportPage> PrintLevel3FloorRebar(const TCalcMenu& menu, int32_t floor) {
    std::vector<ReportPage> pages;
    if (floor < 1 || floor > std::min(menu.FloorCount, kMaxFloors)) return pages;
    const TotalTables& t = *menu.Totals;
    const RebarUnit u = RebarUnitOf(menu);
    const std::size_t f = static_cast<std::size_t>(floor);
    const SheetColumns cols = ColumnsOf(t.RebarGrandTotal, t.WeldGrandTotal, menu);
    if (cols.bars.empty()) return pages;
    const double netWeight = TableValue(
        RowWeight(t.RebarFloorTotal[f], u.Kg, SumForm::Double2, Defaults().MxRangeData.UnitWeights),
        kTotalsFile);
    std::vector<int32_t> rows;
    for (int32_t b = 0; b < kReportRows; ++b) rows.push_back(b);
    const std::vector<int32_t> none;
    for (std::size_t s = 0; s < cols.Sheets(); ++s) {
        ReportPage p = RebarPage(44, "・階別集計表", Building().FloorNames[f]);
        RebarTable bars;
        bars.Bottom = 20;
        bars.ShortFrom = bars.ShortTo = 19;
        bars.HeadSize = 9;
        bars.Columns = s < cols.bars.size() ? cols.bars[s] : none;
        for (int32_t b : rows) {
            bars.Labels.push_back(PartName(b, true, true));
            bars.RowTotals.push_back(V(t.RebarSumByTypeFloor[static_cast<std::size_t>(b)][f]));
        }
        FillRebarRows<kBarRowSlots>(
            bars, rows, [&](int32_t b) -> const auto& {
                return t.RebarByTypeFloor[static_cast<std::size_t>(b)][f];
            });
        bars.Base = bars.GrandTotal = V(t.RebarSumByFloor[f]);
        bars.TotalLabel = std::string("鉄筋計") + (u.Tons ? "(t)" : u.Kg ? "(Kg)" : "(ｍ)");
        bars.ColumnTotals = Totals(t.RebarFloorTotal[f], bars.Columns);
        DrawRebarTable(p, bars, menu.GasStrings.Labels, u);
        RebarPut(p, 0, 18, 9, "単位重量(Kg)");
        RebarPut(p, 0, 19, 9, "Net重量");
        for (std::size_t i = 0; i < bars.Columns.size(); ++i) {
            const int32_t c = 2 + 2 * static_cast<int32_t>(i);
            const std::size_t d = static_cast<std::size_t>(bars.Columns[i]);
            const float weight = Defaults().MxRangeData.UnitWeights[d];
            RebarFigure(p, c, 18, 8, LeftPad(FloatToStr3(weight), 12));
            const double w = V(t.RebarFloorTotal[f][d - 1]);
            RebarCell(p, c, 19, u.Kg ? w : w * weight, u);
        }
        RebarCell(p, 22, 19, netWeight, u);
        if (s < cols.welds.size()) {
            RebarTable welds;
            welds.Weld = true;
            welds.Head = 25;
            welds.Bottom = 43;
            welds.HeadSize = 9;
            welds.Columns = cols.welds[s];
            for (int32_t b : rows) {
                welds.Labels.push_back(PartName(b, true, true));
                welds.RowTotals.push_back(V(t.WeldSumByTypeFloor[static_cast<std::size_t>(b)][f]));
            }
            FillRebarRows<kWeldSlots>(
                welds, rows, [&](int32_t b) -> const auto& {
                    return t.WeldByTypeFloor[static_cast<std::size_t>(b)][f];
                });
            welds.Base = welds.GrandTotal = V(t.WeldSumByFloor[f]);
            welds.TotalLabel = "　　計";
            welds.ColumnTotals = Totals(t.WeldFloorTotal[f], welds.Columns);
            DrawRebarTable(p, welds, menu.GasStrings.Labels, u);
        }
        pages.push_back(std::move(p));
    }
    return pages;
}

std::optional<std::vector<ReportPage>> PrintLevel3PartRebar(TCalcMenu& menu, int32_t type, int32_t firstFloor,
                                                            int32_t lastFloor, bool gbSeparate,
                                                            const std::filesystem::path& workDir) {
    std::vector<ReportPage> pages;
    const int32_t first = std::max(firstFloor, 1), last = std::min({lastFloor, menu.FloorCount, kMaxFloors});
    const std::vector<int32_t> rows = ReportRowsOfType(type, gbSeparate);
    // As the quantity sheets: one sum, when the tables are not current, serves every row.
    if (!rows.empty() && !EnsureLevel2Totals(menu, workDir)) return std::nullopt;
    const TotalTables& t = *menu.Totals;
    const RebarUnit u = RebarUnitOf(menu);
    for (int32_t b : rows) {
        const std::size_t bi = static_cast<std::size_t>(b);
        const bool anyRebar = std::any_of(t.RebarTypeTotal[bi].begin(), t.RebarTypeTotal[bi].end(),
                                          [](const TotalCell& c) { return NonZeroText(c.View()); });
        if (!anyRebar || first > last) continue;
        const SheetColumns cols = ColumnsOf(t.RebarTypeTotal[bi], t.WeldTypeTotal[bi], menu);
        const std::vector<int32_t> none;
        for (int32_t from = first; from <= last; from += 15) {
            std::vector<int32_t> floors;
            for (int32_t f = from; f <= std::min(from + 14, last); ++f) floors.push_back(f);
            for (std::size_t s = 0; s < cols.Sheets(); ++s) {
                ReportPage p = RebarPage(39, "・部位別集計表", PartName(b, true, false));
                RebarTable bars;
                bars.Bottom = 18;
                bars.HeadSize = 9;
                bars.FitLabels = true;
                bars.Columns = s < cols.bars.size() ? cols.bars[s] : none;
                RebarTable welds = bars;
                welds.Weld = true;
                welds.Head = 20;
                welds.Bottom = 38;
                welds.PositiveWelds = true;
                welds.Columns = s < cols.welds.size() ? cols.welds[s] : none;
                for (int32_t f : floors) {
                    const std::string& name = Building().FloorNames[static_cast<std::size_t>(f)];
                    bars.Labels.push_back(name);
                    welds.Labels.push_back(name);
                    bars.RowTotals.push_back(V(t.RebarSumByTypeFloor[bi][static_cast<std::size_t>(f)]));
                    welds.RowTotals.push_back(V(t.WeldSumByTypeFloor[bi][static_cast<std::size_t>(f)]));
                }
                FillRebarRows<kBarRowSlots>(
                    bars, floors, [&](int32_t f) -> const auto& {
                        return t.RebarByTypeFloor[bi][static_cast<std::size_t>(f)];
                    });
                FillRebarRows<kWeldSlots>(
                    welds, floors, [&](int32_t f) -> const auto& {
                        return t.WeldByTypeFloor[bi][static_cast<std::size_t>(f)];
                    });
                bars.Base = bars.GrandTotal = V(t.RebarSumByType[bi]);
                welds.Base = welds.GrandTotal = V(t.WeldSumByType[bi]);
                bars.TotalLabel = u.Tons ? "ton計" : u.Kg ? " Kg計" : " 計 m";
                welds.TotalLabel = " 計 ";
                bars.ColumnTotals = Totals(t.RebarTypeTotal[bi], bars.Columns);
                welds.ColumnTotals = Totals(t.WeldTypeTotal[bi], welds.Columns);
                DrawRebarTable(p, bars, menu.GasStrings.Labels, u);
                DrawRebarTable(p, welds, menu.GasStrings.Labels, u);
                pages.push_back(std::move(p));
            }
        }
    }
    return pages;
}

}  // namespace tesk
