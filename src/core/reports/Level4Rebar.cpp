#include "core/reports/Level4Rebar.h"

#include <string>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/reports/ReportRows.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kCols = 25, kRows = 44;
constexpr std::size_t kPerChunk = 10, kChunks = 11;

double V(std::string_view text) { return TableValue(text, kTotalsFile); }
double V(const TotalCell& c) { return V(c.View()); }

struct RebarPages {
    const TCalcMenu& menu;
    const TotalTables& t;
    bool byFloor;
    RebarUnit unit;
    std::vector<std::string> rowKg, rowWelds;  // [row]
};

void Put(ReportPage& p, int32_t column, int32_t line, int32_t size, std::string text) {
    p.Text({column}, line, line <= 26 ? 40 : 44, true, size, std::move(text));
}

// A value cell of the rebar half: nothing for 0.
void Value(ReportPage& p, int32_t column, int32_t line, double v, const RebarUnit& u) {
    if (v != 0) Put(p, column, line, 8, LeftPad(RebarText(u, v), 12));
}

void WeldValue(ReportPage& p, int32_t column, int32_t line, double v) {
    if (v != 0) Put(p, column, line, 8, LeftPad(WeldCountText(v), 12));
}

void Grid(ReportPage& p, int32_t top, int32_t bottom, bool shortRows) {
    for (int32_t c = 0; c <= 24; c += 2) p.Rule(true, c, c == 24 ? top + 1 : top, bottom, 4);
    p.Rule(true, 25, top, bottom, 4);
    for (int32_t r = top; r <= bottom; ++r) p.Rule(false, r, 0, shortRows && r >= 19 && r <= 22 ? 24 : 25, 4);
}

void RebarHalf(const RebarPages& s, ReportPage& p, const std::vector<int32_t>& bars, int32_t first,
               int32_t last) {
    const TotalTables& t = s.t;
    const InputDefaultsState& d = Defaults();
    Grid(p, 0, 23, true);
    p.Head();
    Put(p, 0, 0, 9, "鉄   筋");
    Put(p, 22, 1, 9, s.unit.Tons ? "   Ton計" : "   Kg計");
    Put(p, 24, 1, 9, " ％");
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int32_t c = 2 + 2 * static_cast<int32_t>(i);
        const std::size_t row = static_cast<std::size_t>(bars[i]);
        std::string name;
        BarDiaName(bars[i], 0, name);
        Put(p, c, 0, 8, LeftPad(d.BarGradeNames[row], 8));
        Put(p, c, 1, 8, LeftPad(name, 7));
    }
    const double sumKg2 = V(t.RebarSumKg2);
    for (int32_t r = first; r <= last; ++r) {
        const int32_t line = 2 + r - first;
        Put(p, 0, line, 9, ReportRowName(s.byFloor, r));
        const TotalTables::Row<kBarRowSlots>& cells = RowBars(t, s.byFloor, r);
        for (std::size_t i = 0; i < bars.size(); ++i)
            Value(p, 2 + 2 * static_cast<int32_t>(i), line, V(cells[static_cast<std::size_t>(bars[i] - 1)]),
                  s.unit);
        const double kg = V(s.rowKg[static_cast<std::size_t>(r)]);
        if (kg == 0) continue;
        Value(p, 22, line, kg, s.unit);
        if (sumKg2 != 0) Put(p, 24, line, 8, LeftPad(PercentText(kg, sumKg2), 5));
    }
    Put(p, 0, 17, 9, std::string("鉄筋計") + (s.unit.Tons ? "(t)" : s.unit.Kg ? "(Kg)" : "(ｍ)"));
    Put(p, 0, 18, 9, "単位重量(Kg)");
    Put(p, 0, 19, 9, "Net重量");
    Put(p, 0, 20, 9, " ロス率");
    Put(p, 0, 21, 9, "ロス込み");
    Put(p, 0, 22, 9, "計上重量");
    const RebarUnit plain{};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int32_t c = 2 + 2 * static_cast<int32_t>(i);
        const std::size_t at = static_cast<std::size_t>(bars[i] - 1);
        Value(p, c, 17, V(t.RebarGrandTotal[at]), s.unit);
        Put(p, c, 18, 8, LeftPad(FloatToStr3(d.MxRangeData.UnitWeights[at + 1]), 12));
        Value(p, c, 19, V(t.RebarGrandKg[at]), s.unit);
        Put(p, c, 20, 8, LeftPad(FloatToStrUp2(s.menu.LossRates[at + 1]) + "%", 12));
        Value(p, c, 21, V(t.RebarGrandKgLoss[at]), s.unit);
        Value(p, c, 22, V(t.RebarGrandTonsLoss[at]), plain);
    }
    if (sumKg2 != 0) {
        Value(p, 22, 17, sumKg2, s.unit);
        Put(p, 24, 17, 8, LeftPad("100.0", 5));
    }
    Value(p, 22, 19, sumKg2, s.unit);
    Value(p, 22, 21, V(t.RebarSumKgLoss), s.unit);
    Value(p, 22, 22, V(t.RebarSumTonsLoss), plain);
}

void WeldHalf(const RebarPages& s, ReportPage& p, const std::vector<int32_t>& kinds, int32_t first,
              int32_t last) {
    const TotalTables& t = s.t;
    Grid(p, 25, 43, false);
    Put(p, 0, 25, 9, "圧   接");
    Put(p, 22, 26, 9, "   計");
    Put(p, 24, 26, 9, " ％");
    for (std::size_t j = 0; j < kinds.size(); ++j) {
        const int32_t c = 2 + 2 * static_cast<int32_t>(j);
        const std::string label =
            s.menu.GasStrings.Labels.Slots[static_cast<std::size_t>(kinds[j] - 1)].Text();
        if (label.find('/') == std::string::npos)
            if (const std::optional<int32_t> a = BarRowOfName(label))
                Put(p, c, 25, 8, LeftPad(Defaults().BarGradeNames[static_cast<std::size_t>(*a)], 8));
        Put(p, c, 26, 8, LeftPad(label, 7));
    }
    const double weldSum = V(t.WeldSum);
    for (int32_t r = first; r <= last; ++r) {
        const int32_t line = 27 + r - first;
        Put(p, 0, line, 9, ReportRowName(s.byFloor, r));
        const TotalTables::Row<kWeldSlots>& cells = RowWelds(t, s.byFloor, r);
        for (std::size_t j = 0; j < kinds.size(); ++j)
            WeldValue(p, 2 + 2 * static_cast<int32_t>(j), line,
                      V(cells[static_cast<std::size_t>(kinds[j] - 1)]));
        const double welds = V(s.rowWelds[static_cast<std::size_t>(r)]);
        if (welds == 0) continue;
        WeldValue(p, 22, line, welds);
        if (weldSum != 0) Put(p, 24, line, 8, LeftPad(PercentText(welds, weldSum), 5));
    }
    Put(p, 0, 42, 9, "　　計");
    for (std::size_t j = 0; j < kinds.size(); ++j)
        WeldValue(p, 2 + 2 * static_cast<int32_t>(j), 42,
                  V(t.WeldGrandTotal[static_cast<std::size_t>(kinds[j] - 1)]));
    if (weldSum != 0) {
        WeldValue(p, 22, 42, weldSum);
        Put(p, 24, 42, 8, LeftPad("100.0", 5));
    }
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
    const std::vector<std::vector<int32_t>> bars = Chunks(CountedBarRows(t), kPerChunk, kChunks);
    const std::vector<std::vector<int32_t>> welds =
        Chunks(WeldColumnOrder(t, menu.GasStrings.Labels), kPerChunk, kChunks);
    std::vector<ReportPage> pages;
    if (bars.empty()) return pages;
    const std::vector<int32_t> none;
    for (std::size_t e = 0; e < kChunks && (e < bars.size() || e < welds.size()); ++e)
        for (const ReportRowSet& set : Level4RowPages(byFloor, menu.FloorCount)) {
            ReportPage p;
            p.Columns = kCols;
            p.Rows = kRows;
            p.HeadDivisor = 30;
            p.DataAsHead = true;
            p.Title = Building().ProjectHeader.Name + (byFloor ? "・階別総集計表" : "・部位別総集計表");
            p.Pen(4);
            RebarHalf(s, p, e < bars.size() ? bars[e] : none, set.First, set.Last);
            if (e < welds.size()) WeldHalf(s, p, welds[e], set.First, set.Last);
            pages.push_back(std::move(p));
        }
    return pages;
}

}  // namespace tesk
