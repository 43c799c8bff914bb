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

// The pages' values: a project's, or with `all` those of the integrated print, whose figures
// are the stored texts and whose weights and loss rates are the first project's.
struct RebarPages {
    const TotalTables& t;
    const GasStringTable& labels;
    std::span<const float> lossRates, unitWeights;  // [row]
    const AllPrintSums* all;
    bool byFloor;
    RebarUnit unit;
    std::vector<std::string> rowKg{}, rowWelds{};  // [row]
};

template <std::size_t N>
std::vector<std::string> Texts(const TotalTables::Row<N>& row, const std::vector<int32_t>& columns) {
    std::vector<std::string> out;
    for (int32_t c : columns) out.emplace_back(row[static_cast<std::size_t>(c - 1)].View());
    return out;
}

template <std::size_t N>
std::vector<double> Totals(const TotalTables::Row<N>& row, const std::vector<int32_t>& columns) {
    std::vector<double> out;
    for (int32_t c : columns) out.push_back(V(row[static_cast<std::size_t>(c - 1)]));
    return out;
}

RebarTable Table(const RebarPages& s, bool weld, const std::vector<int32_t>& columns,
                 const ReportRowSet& set) {
    RebarTable t;
    t.Integrated = s.all != nullptr;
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
        const std::string& total = (weld ? s.rowWelds : s.rowKg)[static_cast<std::size_t>(r)];
        t.RowTotals.push_back(V(total));
        if (s.all) t.RowTotalTexts.push_back(total);
    }
    if (s.all)
        for (int32_t c : columns)
            t.Names.push_back(weld ? s.all->AllPrintWeldLabel(c) : s.all->AllPrintBarName(c));
    if (weld) {
        FillRebarRows<kWeldSlots>(
            t, rows, [&](int32_t r) -> const auto& { return RowWelds(s.t, s.byFloor, r); });
        t.Base = V(s.t.WeldSum);
        t.TotalLabel = "　　計";
        t.ColumnTotals = Totals(s.t.WeldGrandTotal, columns);
        if (s.all) {
            t.ColumnTotalTexts = Texts(s.t.WeldGrandTotal, columns);
            t.GrandTotalText = s.t.WeldSum.View();
        }
    } else {
        FillRebarRows<kBarRowSlots>(
            t, rows, [&](int32_t r) -> const auto& { return RowBars(s.t, s.byFloor, r); });
        t.Base = V(s.t.RebarSumKg2);
        t.TotalLabel = std::string("鉄筋計") + (s.unit.Tons ? "(t)" : s.unit.Kg ? "(Kg)" : "(ｍ)");
        t.ColumnTotals = Totals(s.t.RebarGrandTotal, columns);
        if (s.all) {
            t.ColumnTotalTexts = Texts(s.t.RebarGrandTotal, columns);
            t.GrandTotalText = s.t.RebarSumKg2.View();
        }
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
    // A weight as the page shows it: the integrated page prints the stored text.
    const auto weight = [&](int32_t c, int32_t line, const TotalCell& cell, const RebarUnit& u) {
        if (!s.all) return RebarCell(p, c, line, V(cell), u);
        if (V(cell) != 0) RebarFigure(p, c, line, 8, LeftPad(cell.View(), 12));
    };
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int32_t c = 2 + 2 * static_cast<int32_t>(i);
        const std::size_t at = static_cast<std::size_t>(bars[i] - 1);
        RebarFigure(p, c, 18, 8, LeftPad(FloatToStr3(s.unitWeights[at + 1]), 12));
        weight(c, 19, t.RebarGrandKg[at], s.unit);
        RebarFigure(p, c, 20, 8, LeftPad(FloatToStrUp2(s.lossRates[at + 1]) + "%", 12));
        weight(c, 21, t.RebarGrandKgLoss[at], s.unit);
        weight(c, 22, t.RebarGrandTonsLoss[at], plain);
    }
    weight(22, 19, t.RebarSumKg2, s.unit);
    weight(22, 21, t.RebarSumKgLoss, s.unit);
    weight(22, 22, t.RebarSumTonsLoss, plain);
}

ReportPage RebarPage(bool integrated, bool byFloor) {
    ReportPage p;
    p.Columns = 25;
    p.Rows = 44;
    p.DataAsHead = true;
    if (integrated) {
        p.HeadDivisor = 20;
        SetAllPrintHead(p);
    } else {
        p.HeadDivisor = 30;
        p.Title = Building().ProjectHeader.Name + (byFloor ? "・階別総集計表" : "・部位別総集計表");
    }
    return p;
}

}  // namespace

std::vector<ReportPage> PrintLevel4Rebar(TCalcMenu& menu, bool byFloor) {
    TotalTables& t = *menu.Totals;
    t.WeldSum = SumCells(t.WeldGrandTotal, 0, kWeldSlots - 1, SumForm::Float1, "0.0");
    RebarPages s{t,       menu.GasStrings.Labels, menu.LossRates, Defaults().MxRangeData.UnitWeights, nullptr,
                 byFloor, RebarUnitOf(menu)};
    const int32_t rows = byFloor ? std::min(menu.FloorCount, kMaxFloors) : kReportRows - 1;
    s.rowKg.resize(static_cast<std::size_t>(rows + 1));
    s.rowWelds.resize(static_cast<std::size_t>(rows + 1));
    // Both sums in double precision: single precision spoils the second decimal of large weights.
    for (int32_t r = byFloor ? 1 : 0; r <= rows; ++r) {
        s.rowKg[static_cast<std::size_t>(r)] =
            RowWeight(RowBars(t, byFloor, r), s.unit.Kg, SumForm::Double2, s.unitWeights);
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
            ReportPage p = RebarPage(false, byFloor);
            p.Pen(4);
            const std::vector<int32_t>& barColumns = e < bars.size() ? bars[e] : none;
            DrawRebarTable(p, Table(s, false, barColumns, set), s.labels, s.unit);
            WeightLines(s, p, barColumns);
            if (e < welds.size()) DrawRebarTable(p, Table(s, true, welds[e], set), s.labels, s.unit);
            pages.push_back(std::move(p));
        }
    return pages;
}

std::vector<ReportPage> PrintLevel4Rebar(AllPrintSums& integrated) {
    TotalTables& t = *integrated.Totals;
    t.WeldSum = SumCells(t.WeldGrandTotal, 0, kWeldSlots - 1, SumForm::Float1, "0.0");
    GasStringTable labels;
    labels.Slots = integrated.First().WeldLabels;
    RebarPages s{t,           labels, integrated.AllPrintLossRates,        integrated.AllPrintUnitWeights,
                 &integrated, false,  {integrated.AllPrintKgMode(), false}};
    s.rowKg.resize(kReportRows);
    s.rowWelds.resize(kReportRows);
    for (int32_t r = 0; r < kReportRows; ++r) {
        s.rowKg[static_cast<std::size_t>(r)] =
            RowWeight(RowBars(t, false, r), s.unit.Kg, SumForm::Double2, s.unitWeights);
        s.rowWelds[static_cast<std::size_t>(r)] =
            SumCells(RowWelds(t, false, r), 0, kWeldSlots - 1, SumForm::Double2, "0.00");
    }
    std::vector<int32_t> barRows, weldKinds;
    for (int32_t row : CountedBarRows(t.RebarGrandTotal))
        if (row <= kAllPrintBarRows) barRows.push_back(row);
    // The welds in kind order, not sorted by bar size.
    for (int32_t k = 1; k <= kWeldSlots; ++k)
        if (IsCountedTotal(t.WeldGrandTotal[static_cast<std::size_t>(k - 1)].View(), "0.0", kTotalsFile) &&
            V(t.WeldGrandTotal[static_cast<std::size_t>(k - 1)]) > 0)
            weldKinds.push_back(k);
    const std::vector<std::vector<int32_t>> bars = Chunks(barRows, kRebarColumns, 2);
    const std::vector<std::vector<int32_t>> welds = Chunks(weldKinds, kRebarColumns, 6);
    std::vector<ReportPage> pages;
    if (bars.empty()) return pages;
    const ReportRowSet set = Level4RowPages(false, 0).front();
    for (std::size_t e = 0; e < bars.size() || e < welds.size(); ++e) {
        ReportPage p = RebarPage(true, false);
        // A page without bars has no rebar half and so no title.
        if (e < bars.size()) {
            DrawRebarTable(p, Table(s, false, bars[e], set), s.labels, s.unit);
            WeightLines(s, p, bars[e]);
        }
        if (e < welds.size()) DrawRebarTable(p, Table(s, true, welds[e], set), s.labels, s.unit);
        pages.push_back(std::move(p));
    }
    return pages;
}

}  // namespace tesk
