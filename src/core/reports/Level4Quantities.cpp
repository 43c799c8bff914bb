#include "core/reports/Level4Quantities.h"

#include "core/reports/QuantityTables.h"
#include "core/reports/ReportRows.h"

namespace tesk {
namespace {

// A quantity of the level-4 tables: by member type over all floors, or by floor over all
// member types, against the building totals.
QuantitySource TableSource(const TotalTables& t, bool formwork, bool byFloor, bool ticked) {
    QuantitySource q;
    q.Formwork = formwork;
    const auto& grand = formwork ? t.FormworkGrandTotal : t.ConcreteGrandTotal;
    q.Kinds = KindList(grand);
    q.Shown = ticked && !q.Kinds.empty();
    const TotalTables* tables = &t;
    q.Cell = [tables, formwork, byFloor](int32_t row, int32_t kind) {
        const std::size_t r = static_cast<std::size_t>(row), k = static_cast<std::size_t>(kind);
        if (byFloor)
            return std::string(
                (formwork ? tables->FormworkFloorTotal : tables->ConcreteFloorTotal)[r][k].View());
        return std::string((formwork ? tables->FormworkTypeTotal : tables->ConcreteTypeTotal)[r][k].View());
    };
    q.RowSum = [tables, formwork, byFloor](int32_t row) {
        const std::size_t r = static_cast<std::size_t>(row);
        if (byFloor)
            return std::string(
                (formwork ? tables->FormworkSumByFloor : tables->ConcreteSumByFloor)[r].View());
        return std::string((formwork ? tables->FormworkSumByType : tables->ConcreteSumByType)[r].View());
    };
    q.KindTotal = [&grand](int32_t kind) {
        return std::string(grand[static_cast<std::size_t>(kind)].View());
    };
    q.Sum = std::string((formwork ? t.FormworkSum : t.ConcreteSum).View());
    return q;
}

QuantitySource Level4Source(const TCalcMenu& m, bool formwork, bool byFloor, bool ticked) {
    QuantitySource q = TableSource(*m.Totals, formwork, byFloor, ticked);
    q.Name = ProjectKindNames(m, formwork);
    return q;
}

std::vector<TableRows> Sets(const TCalcMenu& menu, bool byFloor) {
    std::vector<TableRows> sets;
    for (const ReportRowSet& s : Level4RowPages(byFloor, menu.FloorCount)) sets.push_back(RowsOf(s));
    return sets;
}

std::vector<ReportPage> Wide(const TCalcMenu& menu, const QuantityOptions& o, bool byFloor) {
    std::vector<ReportPage> pages;
    const std::vector<TableRows> sets = Sets(menu, byFloor);
    const auto page = [byFloor] { return GroupPage(byFloor); };
    WideQuantityPages(Level4Source(menu, false, byFloor, o.Concrete), sets, page,
                      byFloor ? "ｺﾝｸｰﾄ計" : "部位別計", pages);
    WideQuantityPages(Level4Source(menu, true, byFloor, o.Formwork), sets, page,
                      byFloor ? "型枠計" : "部位別計", pages);
    AppendPages(pages, byFloor ? PrintLevel4ByFloorEarthwork(menu, o.Earth)
                               : PrintLevel4ByPartEarthwork(menu, o.Earth));
    return pages;
}

bool IsWide(const TCalcMenu& menu, const QuantityOptions& o, bool byFloor) {
    return WideLayout(Level4Source(menu, false, byFloor, o.Concrete),
                      Level4Source(menu, true, byFloor, o.Formwork));
}

}  // namespace

std::vector<ReportPage> PrintLevel4ByPart(const TCalcMenu& menu, const QuantityOptions& o) {
    return IsWide(menu, o, false) ? Wide(menu, o, false) : PrintLevel4ByPartCompact(menu, o);
}

std::vector<ReportPage> PrintLevel4ByPartCompact(const TCalcMenu& menu, const QuantityOptions& o) {
    const ReportRowSet set = Level4RowPages(false, menu.FloorCount).front();
    std::vector<ReportPage> pages;
    ReportPage p = GroupPage(false);
    const std::optional<GroupTable> upper =
        CompactQuantityTable(Level4Source(menu, false, false, o.Concrete),
                             Level4Source(menu, true, false, o.Formwork), RowsOf(set), 0, "型 枠 計");
    if (upper) DrawGroupTable(p, *upper);
    const bool separatePage = CountBelowItems(*menu.Totals) >= 3;
    std::optional<GroupTable> lower;
    if (!separatePage) lower = FirstEarthworkTable(menu, o.Earth, set, false, kLowerTable);
    if (lower) {
        if (!upper) p.Head();
        DrawGroupTable(p, *lower);
    }
    if (upper || lower) pages.push_back(std::move(p));
    if (separatePage) AppendPages(pages, PrintLevel4ByPartEarthwork(menu, o.Earth));
    return pages;
}

std::vector<ReportPage> PrintLevel4ByPartCompact(const AllPrintSums& integrated) {
    const TableRows rows = RowsOf(Level4RowPages(false, 0).front());
    ReportPage p = GroupPage(false);
    SetAllPrintHead(p);
    GroupTable upper = QuantityTable(rows, 0);
    upper.TotalLabel = "タイプ別計";
    upper.Integrated = true;
    for (const bool formwork : {false, true}) {
        QuantitySource q = TableSource(*integrated.Totals, formwork, false, true);
        // Every covered slot in slot order, whatever its total.
        q.Kinds.clear();
        for (int32_t k = 0; k < kAllPrintKinds; ++k) q.Kinds.push_back(k);
        q.Name = [&integrated, formwork](int32_t k) {
            return formwork ? integrated.AllPrintFormworkName(k) : integrated.AllPrintConcreteName(k);
        };
        AddQuantityGroups(upper, q, q.Kinds, formwork ? 6 : 0, formwork ? 11 : 5, "部位別計", rows);
    }
    for (int32_t g = 0; g < 12; ++g) upper.SubHeads.push_back(g);
    DrawGroupTable(p, upper);
    DrawGroupTable(p, AllPrintEarthworkTable(integrated));
    return {std::move(p)};
}

std::vector<ReportPage> PrintLevel4ByFloor(const TCalcMenu& menu, const QuantityOptions& o) {
    return IsWide(menu, o, true) ? Wide(menu, o, true) : PrintLevel4ByFloorCompact(menu, o);
}

std::vector<ReportPage> PrintLevel4ByFloorCompact(const TCalcMenu& menu, const QuantityOptions& o) {
    const QuantitySource c = Level4Source(menu, false, true, o.Concrete),
                         f = Level4Source(menu, true, true, o.Formwork);
    std::vector<ReportPage> pages;
    const std::vector<TableRows> sets = Sets(menu, true);
    for (std::size_t n = 0; n < sets.size() && n < 10; n += 2) {
        ReportPage p = GroupPage(true);
        bool drawn = false;
        for (std::size_t half = 0; half < 2 && n + half < sets.size() && n + half < 10; ++half)
            if (const std::optional<GroupTable> table = CompactQuantityTable(
                    c, f, sets[n + half], static_cast<int32_t>(half) * kLowerTable, "型枠計")) {
                DrawGroupTable(p, *table);
                drawn = true;
            }
        if (drawn) pages.push_back(std::move(p));
    }
    AppendPages(pages, PrintLevel4ByFloorEarthwork(menu, o.Earth));
    return pages;
}

}  // namespace tesk
