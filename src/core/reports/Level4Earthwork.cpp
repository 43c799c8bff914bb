#include "core/reports/Level4Earthwork.h"

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/results/CalcMemoView.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

double V(std::string_view text) { return TableValue(text, kTotalsFile); }

void Put(ReportPage& p, ReportX x, int32_t line, int32_t size, std::string text) {
    p.Text(x, line, kGroupRows, true, size, std::move(text));
}
void Figure(ReportPage& p, int32_t column, int32_t line, std::string text) {
    p.Figure({column}, line, kGroupRows, true, 7, std::move(text));
}

// A value with its share of `total`: nothing for 0, no share over a total of 0; the stored
// text on the integrated table.
void ValueCell(ReportPage& p, const GroupTable& t, int32_t c, int32_t line, const std::string& text,
               double total, const char* fixedShare) {
    const double v = V(text);
    if (v == 0) return;
    Figure(p, c, line, LeftPad(t.Integrated ? text : QuantityText(v), 11));
    if (total != 0) Figure(p, c + 2, line, LeftPad(fixedShare ? fixedShare : PercentText(v, total), 5));
}

std::string Label(bool byFloor, int32_t row, bool renamed, bool gbSeparate) {
    if (!byFloor && renamed) return PartName(row, gbSeparate, true);
    return ReportRowName(byFloor, row);
}

std::string BelowFloorTotal(const TotalTables& t, int32_t item, int32_t floor) {
    std::string sum = "0.00";
    for (int32_t b = 0; b < kReportRows; ++b)
        sum = DoubleToStrUp2(
            V(sum) + V(t.BelowItemByTypeFloor[static_cast<std::size_t>(item - 4)][static_cast<std::size_t>(b)]
                                             [static_cast<std::size_t>(floor)]
                                                 .View()));
    return sum;
}

// The earthwork group of an item (0..9) or of a below-member item (4..10, `below`).
TableGroup ItemGroup(const TotalTables& t, int32_t group, int32_t item, bool below,
                     const ReportRowSet& rows) {
    TableGroup g;
    g.Group = group;
    const std::size_t i = static_cast<std::size_t>(below ? item - 4 : item);
    g.Head = below ? Defaults().BelowItemNames[static_cast<std::size_t>(item)] : kEarthHeads[i];
    g.Total = std::string(below ? t.BelowItemGrandTotal[i].View() : t.EarthworkGrandTotals[i].View());
    g.Unit = !below && item == 1 ? "m/建" : !below && item == 4 ? "m2/建" : "m3/建";
    for (int32_t r = rows.First; r <= rows.Last; ++r) {
        const std::size_t at = static_cast<std::size_t>(r);
        std::string& v = g.Values.emplace_back();
        if (rows.ByFloor)
            v = below ? BelowFloorTotal(t, item, r) : std::string(t.EarthworkFloorTotals[i][at].View());
        else
            v = std::string(below ? t.BelowItemTypeTotal[i][at].View() : t.EarthworkTypeTotals[i][at].View());
    }
    return g;
}

GroupTable EarthTable(const TCalcMenu& menu, const EarthworkOptions& o, const ReportRowSet& rows,
                      bool renamed, int32_t offset) {
    GroupTable table;
    table.Offset = offset;
    table.Ratio = true;
    table.Height = 19;
    table.TotalLabel = "タイプ別計";
    table.Area = TableValue(menu.Work->BukkenMainData.BuildingArea.Text(), kBukkenMainFile);
    for (int32_t r = rows.First; r <= rows.Last; ++r)
        table.Labels.push_back(Label(rows.ByFloor, r, renamed, o.GBSeparate));
    return table;
}

std::optional<GroupTable> Continuation(const TCalcMenu& menu, const EarthworkOptions& o,
                                       const ReportRowSet& rows, bool renamed) {
    const std::vector<int32_t> below = BelowItems(*menu.Totals);
    if (below.size() <= 2) return std::nullopt;
    GroupTable table = EarthTable(menu, o, rows, renamed, kLowerTable);
    for (std::size_t j = 2; j < below.size(); ++j) {
        table.Groups.push_back(ItemGroup(*menu.Totals, static_cast<int32_t>(j - 2), below[j], true, rows));
        table.SubHeads.push_back(static_cast<int32_t>(j - 2));
    }
    return table;
}

std::vector<ReportPage> EarthworkPages(const TCalcMenu& menu, const EarthworkOptions& o, bool byFloor) {
    std::vector<ReportPage> pages;
    if (o.NoEarth) return pages;
    for (const ReportRowSet& rows : Level4RowPages(byFloor, menu.FloorCount)) {
        const std::optional<GroupTable> first = FirstEarthworkTable(menu, o, rows, true, 0);
        if (!first) return pages;
        ReportPage p = GroupPage(byFloor);
        DrawGroupTable(p, *first);
        if (const std::optional<GroupTable> next = Continuation(menu, o, rows, true))
            DrawGroupTable(p, *next);
        pages.push_back(std::move(p));
    }
    return pages;
}

}  // namespace

ReportPage GroupPage(bool byFloor) {
    ReportPage p;
    p.Columns = kGroupColumns;
    p.Rows = kGroupRows;
    p.HeadDivisor = 20;
    p.DataAsHead = true;
    p.Title = Building().ProjectHeader.Name + (byFloor ? "・階別総集計表" : "・部位別総集計表");
    return p;
}

void DrawGroupTable(ReportPage& p, const GroupTable& t) {
    const int32_t off = t.Offset, height = t.Height;
    for (int32_t c = 0; c <= t.Columns; ++c) {
        if (c == 1 || (c % 3 == 0 && c >= 3 && c <= 36)) continue;
        p.Rule(true, c, off + (c % 3 == 1 ? 1 : 0), off + height, 4);
    }
    for (int32_t i = 0; i <= height; ++i) p.Rule(false, off + i, 0, t.Columns, 4, t.Trim);
    if (off == 0) p.Head();
    for (const TableGroup& g : t.Groups) Put(p, {2 + 3 * g.Group, 0, true, 0, 10}, off, t.HeadSize, g.Head);
    for (int32_t g : t.SubHeads) {
        Put(p, {2 + 3 * g, 2, false}, off + 1, t.HeadSize, "小計");
        Put(p, {4 + 3 * g, 4, false}, off + 1, t.HeadSize, "％");
    }
    const auto label = [&p, off](int32_t line, const std::string& text) {
        Put(p, {0}, off + line, SjisLength(text) > 8 ? 8 : 9, text);
    };
    for (std::size_t r = 0; r < t.Labels.size(); ++r)
        if (!t.Labels[r].empty()) label(2 + static_cast<int32_t>(r), t.Labels[r]);
    label(t.TotalLine, t.TotalLabel);
    for (const TableGroup& g : t.Groups) {
        const int32_t c = 2 + 3 * g.Group;
        const double total = V(g.Total);
        for (std::size_t r = 0; r < g.Values.size(); ++r)
            ValueCell(p, t, c, off + 2 + static_cast<int32_t>(r), g.Values[r], total, nullptr);
        ValueCell(p, t, c, off + t.TotalLine, g.Total, total, "100.0");
    }
    if (!t.Ratio) return;
    label(18, " 比率");
    if (t.Area == 0) return;
    for (const TableGroup& g : t.Groups) {
        const int32_t c = 2 + 3 * g.Group;
        const std::string r = FloatToStrUp2(static_cast<float>(V(g.Total) / t.Area));
        if (V(r) != 0) Figure(p, c, off + 18, LeftPad(t.Integrated ? r : QuantityText(V(r)), 11));
        Put(p, {c + 2}, off + 18, 7, g.Unit);
    }
}

std::vector<int32_t> BelowItems(const TotalTables& t) {
    std::vector<int32_t> items;
    for (int32_t i = 4; i <= 10; ++i)
        if (V(t.BelowItemGrandTotal[static_cast<std::size_t>(i - 4)].View()) != 0) items.push_back(i);
    return items;
}

int32_t CountBelowItems(const TotalTables& t) { return static_cast<int32_t>(BelowItems(t).size()); }

std::optional<GroupTable> FirstEarthworkTable(const TCalcMenu& menu, const EarthworkOptions& o,
                                              const ReportRowSet& rows, bool renamed, int32_t offset) {
    if (o.NoEarth || !o.Earth) return std::nullopt;
    const TotalTables& t = *menu.Totals;
    GroupTable table = EarthTable(menu, o, rows, renamed, offset);
    for (int32_t k = 0; k < kEarthItems; ++k) table.Groups.push_back(ItemGroup(t, k, k, false, rows));
    const std::vector<int32_t> below = BelowItems(t);
    for (std::size_t j = 0; j < below.size() && j < 2; ++j)
        table.Groups.push_back(ItemGroup(t, kEarthItems + static_cast<int32_t>(j), below[j], true, rows));
    double sum = 0;
    for (const TableGroup& g : table.Groups) {
        sum += V(g.Total);
        table.SubHeads.push_back(g.Group);
    }
    if (sum == 0) return std::nullopt;
    return table;
}

GroupTable AllPrintEarthworkTable(const AllPrintSums& integrated) {
    static constexpr std::array<const char*, kEarthItems> kHeads{
        "捨コン", "捨ｺﾝ型枠長", "地 業", "ﾗｯﾌﾟﾙｺﾝ", "ﾗｯﾌﾟﾙ型枠", "根 伐", "盛 土", "鋤 取", "埋 戻", "残 土"};
    const ReportRowSet rows = Level4RowPages(false, 0).front();
    GroupTable table;
    table.Offset = kLowerTable;
    table.Ratio = true;
    table.Height = 19;
    table.TotalLabel = "タイプ別計";
    table.Area = V(integrated.AllPrintAreas[0]);
    table.Integrated = true;
    table.HeadSize = 10;
    table.Columns = 32;
    table.Trim = 5;
    for (int32_t r = rows.First; r <= rows.Last; ++r) table.Labels.push_back(ReportRowName(false, r));
    for (int32_t k = 0; k < kEarthItems; ++k) {
        table.Groups.push_back(ItemGroup(*integrated.Totals, k, k, false, rows));
        table.Groups.back().Head = kHeads[static_cast<std::size_t>(k)];
        table.SubHeads.push_back(k);
    }
    return table;
}

std::vector<ReportPage> PrintLevel4ByPartEarthwork(const TCalcMenu& menu, const EarthworkOptions& o) {
    return EarthworkPages(menu, o, false);
}

std::vector<ReportPage> PrintLevel4ByFloorEarthwork(const TCalcMenu& menu, const EarthworkOptions& o) {
    return EarthworkPages(menu, o, true);
}

}  // namespace tesk
