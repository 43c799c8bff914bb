#include "core/reports/Level4Quantities.h"

#include "core/reports/ReportRows.h"

namespace tesk {
namespace {

constexpr std::size_t kWideKinds = 11, kCompactKinds = 5;

// One quantity: its building totals per kind, its kind names and its cells per row.
struct Quantity {
    bool formwork = false;
    const TotalTables::Row<kTypeSlots>& grand;
    std::vector<int32_t> kinds;
    bool shown = false;
};

const TotalTables::Row<kTypeSlots>& RowCells(const TotalTables& t, bool formwork, const ReportRowSet& rows,
                                             int32_t row) {
    const std::size_t r = static_cast<std::size_t>(row);
    if (rows.ByFloor) return formwork ? t.FormworkFloorTotal[r] : t.ConcreteFloorTotal[r];
    return formwork ? t.FormworkTypeTotal[r] : t.ConcreteTypeTotal[r];
}

std::string_view SumCell(const TotalTables& t, bool formwork, const ReportRowSet& rows, int32_t row) {
    const std::size_t r = static_cast<std::size_t>(row);
    if (rows.ByFloor) return (formwork ? t.FormworkSumByFloor[r] : t.ConcreteSumByFloor[r]).View();
    return (formwork ? t.FormworkSumByType[r] : t.ConcreteSumByType[r]).View();
}

std::string KindName(const TCalcMenu& menu, bool formwork, int32_t slot) {
    const BukkenMainRecord& b = menu.Work->BukkenMainData;
    const std::size_t s = static_cast<std::size_t>(slot);
    return formwork ? b.FormworkNames[s].Text() : b.ConcreteNames[s].Text();
}

GroupTable QuantityTable(const ReportRowSet& rows, int32_t offset) {
    GroupTable table;
    table.Offset = offset;
    table.TotalLabel = "種類別計";
    for (int32_t r = rows.First; r <= rows.Last; ++r)
        table.Labels[static_cast<std::size_t>(r - rows.First)] = ReportRowName(rows.ByFloor, r);
    return table;
}

// The groups of `kinds` from group `first`, then the sum group at `sumGroup` headed `sumHead`.
void AddGroups(GroupTable& table, const TCalcMenu& menu, const Quantity& q, const std::vector<int32_t>& kinds,
               int32_t first, int32_t sumGroup, const char* sumHead, const ReportRowSet& rows) {
    const TotalTables& t = *menu.Totals;
    const auto rowValues = [&](TableGroup& g, const auto& cell) {
        for (int32_t r = rows.First; r <= rows.Last; ++r)
            g.Values[static_cast<std::size_t>(r - rows.First)] = std::string(cell(r));
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        TableGroup g;
        g.Group = first + static_cast<int32_t>(i);
        g.Head = KindName(menu, q.formwork, kinds[i]);
        g.Total = std::string(q.grand[static_cast<std::size_t>(kinds[i])].View());
        rowValues(g, [&](int32_t r) {
            return RowCells(t, q.formwork, rows, r)[static_cast<std::size_t>(kinds[i])].View();
        });
        table.Groups.push_back(std::move(g));
    }
    TableGroup sum;
    sum.Group = sumGroup;
    sum.Head = sumHead;
    sum.Total = std::string((q.formwork ? t.FormworkSum : t.ConcreteSum).View());
    rowValues(sum, [&](int32_t r) { return SumCell(t, q.formwork, rows, r); });
    table.Groups.push_back(std::move(sum));
}

std::vector<int32_t> Slice(const std::vector<int32_t>& list, std::size_t from, std::size_t count) {
    if (from >= list.size()) return {};
    return {list.begin() + static_cast<std::ptrdiff_t>(from),
            list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), from + count))};
}

Quantity Concrete(const TCalcMenu& m, const QuantityOptions& o) {
    Quantity q{false, m.Totals->ConcreteGrandTotal, KindList(m.Totals->ConcreteGrandTotal), false};
    q.shown = o.Concrete && !q.kinds.empty();
    return q;
}
Quantity Formwork(const TCalcMenu& m, const QuantityOptions& o) {
    Quantity q{true, m.Totals->FormworkGrandTotal, KindList(m.Totals->FormworkGrandTotal), false};
    q.shown = o.Formwork && !q.kinds.empty();
    return q;
}

bool Wide(const Quantity& c, const Quantity& f) {
    return c.kinds.size() > kCompactKinds || f.kinds.size() > kCompactKinds;
}

std::vector<int32_t> AllGroups() {
    std::vector<int32_t> g;
    for (int32_t i = 0; i < 12; ++i) g.push_back(i);
    return g;
}

// The wide pages of a quantity: 22 kinds a page over every set of rows.
void WidePages(const TCalcMenu& menu, const Quantity& q, bool byFloor, const char* sumHead,
               std::vector<ReportPage>& pages) {
    if (!q.shown) return;
    for (std::size_t from = 0; from < q.kinds.size(); from += 2 * kWideKinds)
        for (const ReportRowSet& rows : Level4RowPages(byFloor, menu.FloorCount)) {
            ReportPage p = GroupPage(byFloor);
            for (int32_t half = 0; half < 2; ++half) {
                const std::vector<int32_t> kinds =
                    Slice(q.kinds, from + static_cast<std::size_t>(half) * kWideKinds, kWideKinds);
                if (kinds.empty()) continue;
                GroupTable table = QuantityTable(rows, half * kLowerTable);
                AddGroups(table, menu, q, kinds, 0, 11, sumHead, rows);
                table.SubHeads = AllGroups();
                DrawGroupTable(p, table);
            }
            pages.push_back(std::move(p));
        }
}

// The compact table of both quantities for the rows, or nullopt when neither is shown.
std::optional<GroupTable> CompactTable(const TCalcMenu& menu, const Quantity& c, const Quantity& f,
                                       const ReportRowSet& rows, int32_t offset, const char* formworkHead) {
    if (!c.shown && !f.shown) return std::nullopt;
    GroupTable table = QuantityTable(rows, offset);
    if (c.shown) AddGroups(table, menu, c, c.kinds, 0, 5, "ｺﾝｸﾘｰﾄ計", rows);
    if (f.shown) AddGroups(table, menu, f, f.kinds, 6, 11, formworkHead, rows);
    for (int32_t g = c.shown ? 0 : 6; g < 12; ++g) table.SubHeads.push_back(g);
    return table;
}

void Append(std::vector<ReportPage>& into, std::vector<ReportPage> more) {
    for (ReportPage& p : more) into.push_back(std::move(p));
}

}  // namespace

std::vector<int32_t> KindList(const TotalTables::Row<kTypeSlots>& grand) {
    std::vector<int32_t> kinds;
    for (int32_t k = 0; k < kTypeSlots; ++k) {
        const std::string_view text = grand[static_cast<std::size_t>(k)].View();
        if (!text.empty() && text != "0.00" && text != "-0.00") kinds.push_back(k);
    }
    return kinds;
}

std::vector<ReportPage> PrintLevel4ByPart(const TCalcMenu& menu, const QuantityOptions& o) {
    const Quantity c = Concrete(menu, o), f = Formwork(menu, o);
    if (!Wide(c, f)) return PrintLevel4ByPartCompact(menu, o);
    std::vector<ReportPage> pages;
    WidePages(menu, c, false, "部位別計", pages);
    WidePages(menu, f, false, "部位別計", pages);
    Append(pages, PrintLevel4ByPartEarthwork(menu, o.Earth));
    return pages;
}

std::vector<ReportPage> PrintLevel4ByPartCompact(const TCalcMenu& menu, const QuantityOptions& o) {
    const Quantity c = Concrete(menu, o), f = Formwork(menu, o);
    const ReportRowSet rows = Level4RowPages(false, menu.FloorCount).front();
    std::vector<ReportPage> pages;
    ReportPage p = GroupPage(false);
    const std::optional<GroupTable> upper = CompactTable(menu, c, f, rows, 0, "型 枠 計");
    if (upper) DrawGroupTable(p, *upper);
    const bool separatePage = CountBelowItems(*menu.Totals) >= 3;
    std::optional<GroupTable> lower;
    if (!separatePage) lower = FirstEarthworkTable(menu, o.Earth, rows, false, kLowerTable);
    if (lower) {
        if (!upper) p.Head();
        DrawGroupTable(p, *lower);
    }
    if (upper || lower) pages.push_back(std::move(p));
    if (separatePage) Append(pages, PrintLevel4ByPartEarthwork(menu, o.Earth));
    return pages;
}

std::vector<ReportPage> PrintLevel4ByFloor(const TCalcMenu& menu, const QuantityOptions& o) {
    const Quantity c = Concrete(menu, o), f = Formwork(menu, o);
    if (!Wide(c, f)) return PrintLevel4ByFloorCompact(menu, o);
    std::vector<ReportPage> pages;
    WidePages(menu, c, true, "ｺﾝｸｰﾄ計", pages);
    WidePages(menu, f, true, "型枠計", pages);
    Append(pages, PrintLevel4ByFloorEarthwork(menu, o.Earth));
    return pages;
}

std::vector<ReportPage> PrintLevel4ByFloorCompact(const TCalcMenu& menu, const QuantityOptions& o) {
    const Quantity c = Concrete(menu, o), f = Formwork(menu, o);
    std::vector<ReportPage> pages;
    const std::vector<ReportRowSet> chunks = Level4RowPages(true, menu.FloorCount);
    for (std::size_t n = 0; n < chunks.size() && n < 10; n += 2) {
        ReportPage p = GroupPage(true);
        bool drawn = false;
        for (std::size_t half = 0; half < 2 && n + half < chunks.size() && n + half < 10; ++half)
            if (const std::optional<GroupTable> table = CompactTable(
                    menu, c, f, chunks[n + half], static_cast<int32_t>(half) * kLowerTable, "型枠計")) {
                DrawGroupTable(p, *table);
                drawn = true;
            }
        if (drawn) pages.push_back(std::move(p));
    }
    Append(pages, PrintLevel4ByFloorEarthwork(menu, o.Earth));
    return pages;
}

}  // namespace tesk
