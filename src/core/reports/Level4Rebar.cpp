#include "core/reports/Level4Rebar.h"

#include <string>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/reports/RebarTables.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

double V(std::string_view text) { return TableValue(text, kTotalsFile); }
double V(const TotalCell& c) { return V(c.View()); }

struct RebarPages {
    const TCalcMenu& menu;
    const TotalTables& t;
    bool byFloor;
    RebarUnit unit;
    std::vector<std::string> rowKg, rowWelds;  // [row]
};

template <std::size_t N>
std::vector<double> Totals(const TotalTables::Row<N>& row, const std::vector<int32_t>& columns) {
    std::vector<double> out;
    for (int32_t c : columns) out.push_back(V(row[static_cast<std::size_t>(c - 1)]));
    return out;
}

RebarTable Table(const RebarPages& s, bool weld, const std::vector<int32_t>& columns,
                 const ReportRowSet& set) {
    RebarTable t;
    t.Weld = weld;
    t.Head = weld ? 25 : 0;
    t.Bottom = weld ? 43 : 23;
    if (!weld) {
        t.ShortFrom = 19;
        t.ShortTo = 22;
    }
    t.Columns = columns;
    std::vector<int32_t> rows;
    for (int32_t r = set.First; r <= set.Last; ++r) {
        rows.push_back(r);
        t.Labels.push_back(ReportRowName(s.byFloor, r));
        t.RowTotals.push_back(V((weld ? s.rowWelds : s.rowKg)[static_cast<std::size_t>(r)]));
    }
    if (weld) {
        FillRebarRows<kWeldSlots>(
            t, rows, [&](int32_t r) -> const auto& { return RowWelds(s.t, s.byFloor, r); });
        t.Base = V(s.t.WeldSum);
        t.TotalLabel = "　　計";
        t.ColumnTotals = Totals(s.t.WeldGrandTotal, columns);
    } else {
        FillRebarRows<kBarRowSlots>(
            t, rows, [&](int32_t r) -> const auto& { return RowBars(s.t, s.byFloor, r); });
        t.Base = V(s.t.RebarSumKg2);
        t.TotalLabel = std::string("鉄筋計") + (s.unit.Tons ? "(t)" : s.unit.Kg ? "(Kg)" : "(ｍ)");
        t.ColumnTotals = Totals(s.t.RebarGrandTotal, columns);
    }
    t.GrandTotal = t.Base;
    return t;
}

// The project's weights under the rebar table.
void WeightLines(const RebarPages& s, ReportPage& p, const std::vector<int32_t>& bars) {
    const TotalTables& t = s.t;
    RebarPut(p, 0, 18, 9, "単位重量(Kg)");
    RebarPut(p, 0, 19, 9, "Net重量");
    RebarPut(p, 0, 20, 9, " ロス率");
    RebarPut(p, 0, 21, 9, "ロス込み");
    RebarPut(p, 0, 22, 9, "計上重量");
    const RebarUnit plain{};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int32_t c = 2 + 2 * static_cast<int32_t>(i);
        const std::size_t at = static_cast<std::size_t>(bars[i] - 1);
        RebarPut(p, c, 18, 8, LeftPad(FloatToStr3(Defaults().MxRangeData.UnitWeights[at + 1]), 12));
        RebarCell(p, c, 19, V(t.RebarGrandKg[at]), s.unit);
        RebarPut(p, c, 20, 8, LeftPad(FloatToStrUp2(s.menu.LossRates[at + 1]) + "%", 12));
        RebarCell(p, c, 21, V(t.RebarGrandKgLoss[at]), s.unit);
        RebarCell(p, c, 22, V(t.RebarGrandTonsLoss[at]), plain);
    }
    RebarCell(p, 22, 19, V(t.RebarSumKg2), s.unit);
    RebarCell(p, 22, 21, V(t.RebarSumKgLoss), s.unit);
    RebarCell(p, 22, 22, V(t.RebarSumTonsLoss), plain);
}

}  // namespace

std::vector<ReportPage> PrintLevel4Rebar(TCalcMenu& menu, bool byFloor) {
    TotalTables& t = *menu.Totals;
    t.WeldSum = SumCells(t.WeldGrandTotal, 0, kWeldSlots - 1, SumForm::Float1, "0.0");
    RebarPages s{menu, t, byFloor, RebarUnitOf(menu), {}, {}};
    const int32_t rows = byFloor ? std::min(menu.FloorCount, kMaxFloors) : kReportRows - 1;
    s.rowKg.resize(static_cast<std::size_t>(rows + 1));
    s.rowWelds.resize(static_cast<std::size_t>(rows + 1));
    // Both sums in double precision: single precision spoils the second decimal of large weights.
    for (int32_t r = byFloor ? 1 : 0; r <= rows; ++r) {
        s.rowKg[static_cast<std::size_t>(r)] = RowWeight(RowBars(t, byFloor, r), s.unit.Kg, SumForm::Double2);
        s.rowWelds[static_cast<std::size_t>(r)] =
            SumCells(RowWelds(t, byFloor, r), 0, kWeldSlots - 1, byFloor ? SumForm::Float1 : SumForm::Double2,
                     byFloor ? "0.0" : "0.00");
    }
    const std::vector<std::vector<int32_t>> bars =
        Chunks(CountedBarRows(t.RebarGrandTotal), kRebarColumns, kRebarChunks);
    const std::vector<std::vector<int32_t>> welds =
        Chunks(WeldColumnOrder(t.WeldGrandTotal, menu.GasStrings.Labels), kRebarColumns, kRebarChunks);
    std::vector<ReportPage> pages;
    if (bars.empty()) return pages;
    const std::vector<int32_t> none;
    for (std::size_t e = 0; e < kRebarChunks && (e < bars.size() || e < welds.size()); ++e)
        for (const ReportRowSet& set : Level4RowPages(byFloor, menu.FloorCount)) {
            ReportPage p;
            p.Columns = 25;
            p.Rows = 44;
            p.HeadDivisor = 30;
            p.DataAsHead = true;
            p.Title = Building().ProjectHeader.Name + (byFloor ? "・階別総集計表" : "・部位別総集計表");
            p.Pen(4);
            const std::vector<int32_t>& barColumns = e < bars.size() ? bars[e] : none;
            DrawRebarTable(p, Table(s, false, barColumns, set), menu, s.unit);
            WeightLines(s, p, barColumns);
            if (e < welds.size()) DrawRebarTable(p, Table(s, true, welds[e], set), menu, s.unit);
            pages.push_back(std::move(p));
        }
    return pages;
}

}  // namespace tesk
