#include "core/reports/ReportRows.h"

#include <algorithm>

#include "core/base/NumberFormat.h"
#include "core/reports/ReportFrame.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

std::vector<ReportRowSet> Level4RowPages(bool byFloor, int32_t floors) {
    if (!byFloor) return {{false, 0, kReportRows - 1}};
    std::vector<ReportRowSet> pages;
    const int32_t last = std::min(floors, kMaxFloors);
    int32_t first = 1;
    do {
        pages.push_back({true, first, std::min(first + 14, last)});
        first += 15;
    } while (first <= last && pages.size() < 101);
    return pages;
}

std::string ReportRowName(bool byFloor, int32_t row) {
    if (!byFloor) return PartName(row, true, true);
    return row >= 1 && row <= kMaxFloors ? Building().FloorNames[static_cast<std::size_t>(row)]
                                         : std::string();
}

const TotalTables::Row<kBarRowSlots>& RowBars(const TotalTables& t, bool byFloor, int32_t row) {
    return byFloor ? t.RebarFloorTotal[static_cast<std::size_t>(row)]
                   : t.RebarTypeTotal[static_cast<std::size_t>(row)];
}

const TotalTables::Row<kWeldSlots>& RowWelds(const TotalTables& t, bool byFloor, int32_t row) {
    return byFloor ? t.WeldFloorTotal[static_cast<std::size_t>(row)]
                   : t.WeldTypeTotal[static_cast<std::size_t>(row)];
}

std::vector<int32_t> CountedBarRows(const TotalTables::Row<kBarRowSlots>& totals) {
    std::vector<int32_t> rows;
    for (int32_t p = 1; p <= kBarRowSlots; ++p)
        if (IsCountedTotal(totals[static_cast<std::size_t>(p - 1)].View(), "0.00", kTotalsFile))
            rows.push_back(p);
    return rows;
}

std::optional<int32_t> BarRowOfName(std::string_view name) {
    for (int32_t a = 0; a <= kBarRowSlots; ++a) {
        std::string bar;
        BarDiaName(a, 0, bar);
        if (bar == name) return a;
    }
    return std::nullopt;
}

std::vector<int32_t> WeldColumnOrder(const TotalTables::Row<kWeldSlots>& totals,
                                     const GasStringTable& labels) {
    constexpr int32_t kSecondOnly = 110000, kNoName = 220000;
    std::vector<std::pair<int32_t, int32_t>> keyed;  // (key, kind)
    for (int32_t k = 1; k <= kWeldSlots; ++k) {
        if (!IsCountedTotal(totals[static_cast<std::size_t>(k - 1)].View(), "0.0", kTotalsFile)) continue;
        const std::string label = labels.Slots[static_cast<std::size_t>(k - 1)].Text();
        const std::size_t slash = label.find('/');
        const std::string_view whole(label);
        const std::optional<int32_t> a = BarRowOfName(whole.substr(0, slash));
        const std::optional<int32_t> b =
            slash == std::string::npos ? std::nullopt : BarRowOfName(whole.substr(slash + 1));
        const int32_t key = a ? 1000 * *a + b.value_or(0) : b ? kSecondOnly + *b : kNoName;
        keyed.emplace_back(key, k);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<int32_t> kinds;
    for (const auto& [key, k] : keyed) kinds.push_back(k);
    return kinds;
}

std::vector<std::vector<int32_t>> Chunks(const std::vector<int32_t>& list, std::size_t size,
                                         std::size_t limit) {
    std::vector<std::vector<int32_t>> chunks;
    for (std::size_t i = 0; i < list.size() && chunks.size() < limit; i += size)
        chunks.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(i),
                            list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), i + size)));
    return chunks;
}

RebarUnit RebarUnitOf(const TCalcMenu& menu) {
    const bool kg = menu.Cond.KgOutput == 1;
    return {kg, kg && menu.TonDisplay == 1};
}

std::string RebarText(const RebarUnit& u, double v) { return u.Tons ? TonText(v) : QuantityText(v); }

std::string FormatSum(SumForm form, double v) {
    switch (form) {
        case SumForm::Double2:
            return DoubleToStrUp2(v);
        case SumForm::Float2:
            return FloatToStrUp2(static_cast<float>(v));
        case SumForm::Float1:
            return FloatToStrUp1(static_cast<float>(v));
        case SumForm::Double3:
            break;
    }
    return DoubleToStr3(v);
}

template <std::size_t N>
std::string SumCells(const TotalTables::Row<N>& row, std::size_t from, std::size_t to, SumForm form,
                     const char* start) {
    std::string sum = start;
    for (std::size_t i = from; i <= to && i < N; ++i)
        sum = FormatSum(form, TableValue(sum, kTotalsFile) + TableValue(row[i].View(), kTotalsFile));
    return sum;
}
template std::string SumCells(const TotalTables::Row<kBarRowSlots>&, std::size_t, std::size_t, SumForm,
                              const char*);
template std::string SumCells(const TotalTables::Row<kWeldSlots>&, std::size_t, std::size_t, SumForm,
                              const char*);

std::string RowWeight(const TotalTables::Row<kBarRowSlots>& rows, bool kg, SumForm form,
                      std::span<const float> weights) {
    std::string sum = "0.00";
    for (std::size_t i = 0; i + 1 < weights.size() && i < rows.size(); ++i) {
        const double cell = TableValue(rows[i].View(), kTotalsFile);
        sum = FormatSum(form, TableValue(sum, kTotalsFile) + (kg ? cell : cell * weights[i + 1]));
    }
    return sum;
}

}  // namespace tesk
