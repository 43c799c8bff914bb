#include "core/reports/Level3Quantities.h"

#include <algorithm>

#include "core/reports/QuantityTables.h"
#include "core/reports/ReportRows.h"
#include "core/results/LevelTotals.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

using Cells = std::array<std::array<TotalTables::Row<kTypeSlots>, TotalTables::kFloors>, kReportRows>;
using Sums = std::array<TotalTables::Row<TotalTables::kFloors>, kReportRows>;

std::string Text(const TotalCell& c) { return std::string(c.View()); }

ReportPage Level3Page(const std::string& suffix, const std::string& name) {
    ReportPage p = GroupPage(false);
    p.Title = Building().ProjectHeader.Name + suffix + "[ " + name + " ]";
    return p;
}

// The quantity of one floor by report row, against the floor's totals.
QuantitySource FloorSource(const TCalcMenu& m, bool formwork, int32_t floor, bool ticked) {
    const TotalTables* t = m.Totals.get();
    const std::size_t f = static_cast<std::size_t>(floor);
    QuantitySource q;
    q.Formwork = formwork;
    q.Name = ProjectKindNames(m, formwork);
    q.Kinds = KindList(formwork ? t->FormworkGrandTotal : t->ConcreteGrandTotal);
    q.Shown = ticked && !q.Kinds.empty();
    const Cells& cells = formwork ? t->FormworkByTypeFloor : t->ConcreteByTypeFloor;
    const Sums& sums = formwork ? t->FormworkSumByTypeFloor : t->ConcreteSumByTypeFloor;
    const auto& floorTotal = (formwork ? t->FormworkFloorTotal : t->ConcreteFloorTotal)[f];
    q.Cell = [&cells, f](int32_t b, int32_t k) {
        return Text(cells[static_cast<std::size_t>(b)][f][static_cast<std::size_t>(k)]);
    };
    q.RowSum = [&sums, f](int32_t b) { return Text(sums[static_cast<std::size_t>(b)][f]); };
    q.KindTotal = [&floorTotal](int32_t k) { return Text(floorTotal[static_cast<std::size_t>(k)]); };
    q.Sum = Text((formwork ? t->FormworkSumByFloor : t->ConcreteSumByFloor)[f]);
    return q;
}

// The quantity of one report row by floor, against the row's totals over all floors.
QuantitySource PartSource(const TCalcMenu& m, bool formwork, int32_t bui, bool ticked) {
    const TotalTables* t = m.Totals.get();
    const std::size_t b = static_cast<std::size_t>(bui);
    QuantitySource q;
    q.Formwork = formwork;
    q.Name = ProjectKindNames(m, formwork);
    const auto& rowTotal = (formwork ? t->FormworkTypeTotal : t->ConcreteTypeTotal)[b];
    q.Kinds = KindList(rowTotal);
    q.Shown = ticked && !q.Kinds.empty();
    const Cells& cells = formwork ? t->FormworkByTypeFloor : t->ConcreteByTypeFloor;
    const Sums& sums = formwork ? t->FormworkSumByTypeFloor : t->ConcreteSumByTypeFloor;
    q.Cell = [&cells, b](int32_t f, int32_t k) {
        return Text(cells[b][static_cast<std::size_t>(f)][static_cast<std::size_t>(k)]);
    };
    q.RowSum = [&sums, b](int32_t f) { return Text(sums[b][static_cast<std::size_t>(f)]); };
    q.KindTotal = [&rowTotal](int32_t k) { return Text(rowTotal[static_cast<std::size_t>(k)]); };
    q.Sum = Text((formwork ? t->FormworkSumByType : t->ConcreteSumByType)[b]);
    return q;
}

// The earthwork table of the ten items over the rows: cell(item, row), item totals.
template <class Cell, class Total>
std::optional<GroupTable> EarthworkSheet(const QuantityOptions& o, const TableRows& rows, int32_t height,
                                         int32_t totalLine, const Cell& cell, const Total& total) {
    if (o.Earth.NoEarth || !o.Earth.Earth) return std::nullopt;
    double sum = 0;
    for (int32_t i = 0; i < kEarthItems; ++i) sum += TableValue(total(i), kTotalsFile);
    if (sum == 0) return std::nullopt;
    GroupTable table;
    table.Height = height;
    table.TotalLine = totalLine;
    table.TotalLabel = "タイプ別計";
    table.Labels = rows.Labels;
    for (int32_t i = 0; i < kEarthItems; ++i) {
        TableGroup g;
        g.Group = i;
        g.Head = kEarthHeads[static_cast<std::size_t>(i)];
        g.Total = total(i);
        for (int32_t r : rows.Ids) g.Values.push_back(cell(i, r));
        table.Groups.push_back(std::move(g));
        table.SubHeads.push_back(i);
    }
    return table;
}

bool FloorInRange(const TCalcMenu& menu, int32_t floor) {
    return floor >= 1 && floor <= std::min(menu.FloorCount, kMaxFloors);
}

std::vector<ReportPage> FloorEarthwork(const TCalcMenu& menu, int32_t floor, const QuantityOptions& o) {
    const TotalTables& t = *menu.Totals;
    const std::size_t f = static_cast<std::size_t>(floor);
    const std::optional<GroupTable> table = EarthworkSheet(
        o, RowsOf(Level4RowPages(false, 0).front()), 19, 17,
        [&](int32_t i, int32_t b) {
            return Text(t.EarthworkByTypeFloor[static_cast<std::size_t>(i)][static_cast<std::size_t>(b)][f]);
        },
        [&](int32_t i) { return Text(t.EarthworkFloorTotals[static_cast<std::size_t>(i)][f]); });
    if (!table) return {};
    ReportPage p = Level3Page("・階別集計表", Building().FloorNames[f]);
    DrawGroupTable(p, *table);
    return {std::move(p)};
}

// Floors 1..FloorCount in sets of `size`.
std::vector<TableRows> FloorSets(const TCalcMenu& menu, int32_t size) {
    std::vector<TableRows> sets;
    const int32_t last = std::min(menu.FloorCount, kMaxFloors);
    for (int32_t first = 1; first <= last && sets.size() < 101; first += size)
        sets.push_back(RowsOf({true, first, std::min(first + size - 1, last)}));
    return sets;
}

void PartSheets(const TCalcMenu& menu, int32_t b, bool wide, const QuantityOptions& o,
                std::vector<ReportPage>& pages) {
    const TotalTables& t = *menu.Totals;
    const std::size_t bi = static_cast<std::size_t>(b);
    const std::string label = PartName(b, true, false);
    const auto page = [&label] { return Level3Page("・部位別集計表", label); };
    const auto earthCell = [&](int32_t i, int32_t f) {
        return Text(t.EarthworkByTypeFloor[static_cast<std::size_t>(i)][bi][static_cast<std::size_t>(f)]);
    };
    const auto earthTotal = [&](int32_t i) {
        return Text(t.EarthworkTypeTotals[static_cast<std::size_t>(i)][bi]);
    };
    if (wide) {
        const std::vector<TableRows> sets = FloorSets(menu, 15);
        WideQuantityPages(PartSource(menu, false, b, o.Concrete), sets, page, "階別計", pages);
        WideQuantityPages(PartSource(menu, true, b, o.Formwork), sets, page, "階別計", pages);
        for (const TableRows& rows : sets)
            if (const std::optional<GroupTable> table =
                    EarthworkSheet(o, rows, 19, 17, earthCell, earthTotal)) {
                ReportPage p = page();
                DrawGroupTable(p, *table);
                pages.push_back(std::move(p));
            }
        return;
    }
    QuantitySource c = PartSource(menu, false, b, true), f = PartSource(menu, true, b, true);
    const bool sheets = (o.Concrete && !c.Kinds.empty()) || (o.Formwork && !f.Kinds.empty());
    const std::vector<TableRows> sets = FloorSets(menu, 30);
    // The ruled rows follow the chunk's last floor number: min(last + 3, 33).
    const auto height = [](const TableRows& rows) { return std::min(rows.Ids.back() + 3, 33); };
    if (sheets)
        for (const TableRows& rows : sets) {
            std::optional<GroupTable> table = CompactQuantityTable(c, f, rows, 0, "型 枠 計");
            if (!table) continue;
            table->Height = height(rows);
            table->TotalLine = table->Height - 1;
            table->SubHeads.clear();
            for (int32_t g = 0; g < 12; ++g) table->SubHeads.push_back(g);
            ReportPage p = page();
            DrawGroupTable(p, *table);
            pages.push_back(std::move(p));
        }
    for (const TableRows& rows : sets)
        if (const std::optional<GroupTable> table =
                EarthworkSheet(o, rows, height(rows), height(rows) - 1, earthCell, earthTotal)) {
            ReportPage p = page();
            DrawGroupTable(p, *table);
            pages.push_back(std::move(p));
        }
}

}  // namespace

std::vector<ReportPage> PrintLevel3Floor(const TCalcMenu& menu, int32_t floor, const QuantityOptions& o) {
    if (!FloorInRange(menu, floor)) return {};
    const QuantitySource c = FloorSource(menu, false, floor, o.Concrete),
                         f = FloorSource(menu, true, floor, o.Formwork);
    if (!WideLayout(c, f)) return PrintLevel3FloorCompact(menu, floor, o);
    std::vector<ReportPage> pages;
    const std::string name = Building().FloorNames[static_cast<std::size_t>(floor)];
    const auto page = [&name] { return Level3Page("・階別集計表", name); };
    const std::vector<TableRows> sets{RowsOf(Level4RowPages(false, 0).front())};
    WideQuantityPages(c, sets, page, "部位別計", pages);
    WideQuantityPages(f, sets, page, "部位別計", pages);
    AppendPages(pages, FloorEarthwork(menu, floor, o));
    return pages;
}

std::vector<ReportPage> PrintLevel3FloorCompact(const TCalcMenu& menu, int32_t floor,
                                                const QuantityOptions& o) {
    if (!FloorInRange(menu, floor)) return {};
    std::vector<ReportPage> pages;
    const std::optional<GroupTable> table = CompactQuantityTable(
        FloorSource(menu, false, floor, o.Concrete), FloorSource(menu, true, floor, o.Formwork),
        RowsOf(Level4RowPages(false, 0).front()), 0, "型 枠 計");
    if (table) {
        ReportPage p = Level3Page("・階別集計表", Building().FloorNames[static_cast<std::size_t>(floor)]);
        DrawGroupTable(p, *table);
        pages.push_back(std::move(p));
    }
    AppendPages(pages, FloorEarthwork(menu, floor, o));
    return pages;
}

std::vector<int32_t> ReportRowsOfType(int32_t type, bool gbSeparate) {
    if (type < 1 || type > kMemberTypeCount) return {};
    std::vector<int32_t> rows = MemberTypePasses(type);
    if (!gbSeparate) std::erase_if(rows, [](int32_t b) { return b == 4 || b == 7; });
    return rows;
}

std::optional<std::vector<ReportPage>> PrintLevel3Part(TCalcMenu& menu, int32_t type,
                                                       const QuantityOptions& o,
                                                       const std::filesystem::path& workDir) {
    const bool wide = WideLayout(FloorSource(menu, false, 1, true), FloorSource(menu, true, 1, true));
    const std::vector<int32_t> rows = ReportRowsOfType(type, o.Earth.GBSeparate);
    // The sheets write nothing into the tables: one sum, when they are not current, serves
    // every report row.
    if (!rows.empty() && !EnsureLevel2Totals(menu, workDir)) return std::nullopt;
    std::vector<ReportPage> pages;
    for (int32_t b : rows) PartSheets(menu, b, wide, o, pages);
    return pages;
}

}  // namespace tesk
