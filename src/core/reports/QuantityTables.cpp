#include "core/reports/QuantityTables.h"

namespace tesk {
namespace {

constexpr std::size_t kWideKinds = 11, kCompactKinds = 5;

std::vector<int32_t> Slice(const std::vector<int32_t>& list, std::size_t from, std::size_t count) {
    if (from >= list.size()) return {};
    return {list.begin() + static_cast<std::ptrdiff_t>(from),
            list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), from + count))};
}

}  // namespace

std::function<std::string(int32_t)> ProjectKindNames(const TCalcMenu& menu, bool formwork) {
    const BukkenMainRecord* b = &menu.Work->BukkenMainData;
    return [b, formwork](int32_t slot) {
        const std::size_t s = static_cast<std::size_t>(slot);
        return formwork ? b->FormworkNames[s].Text() : b->ConcreteNames[s].Text();
    };
}

TableRows RowsOf(const ReportRowSet& set) {
    TableRows rows;
    for (int32_t r = set.First; r <= set.Last; ++r) {
        rows.Ids.push_back(r);
        rows.Labels.push_back(ReportRowName(set.ByFloor, r));
    }
    return rows;
}

std::vector<int32_t> KindList(const TotalTables::Row<kTypeSlots>& totals) {
    std::vector<int32_t> kinds;
    for (int32_t k = 0; k < kTypeSlots; ++k)
        if (NonZeroText(totals[static_cast<std::size_t>(k)].View())) kinds.push_back(k);
    return kinds;
}

bool WideLayout(const QuantitySource& concrete, const QuantitySource& formwork) {
    return concrete.Kinds.size() > kCompactKinds || formwork.Kinds.size() > kCompactKinds;
}

GroupTable QuantityTable(const TableRows& rows, int32_t offset) {
    GroupTable table;
    table.Offset = offset;
    table.TotalLabel = "種類別計";
    table.Labels = rows.Labels;
    return table;
}

void AddQuantityGroups(GroupTable& table, const QuantitySource& q, const std::vector<int32_t>& kinds,
                       int32_t first, int32_t sumGroup, const char* sumHead, const TableRows& rows) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        TableGroup g;
        g.Group = first + static_cast<int32_t>(i);
        g.Head = q.Name(kinds[i]);
        g.Total = q.KindTotal(kinds[i]);
        for (int32_t r : rows.Ids) g.Values.push_back(q.Cell(r, kinds[i]));
        table.Groups.push_back(std::move(g));
    }
    TableGroup sum;
    sum.Group = sumGroup;
    sum.Head = sumHead;
    sum.Total = q.Sum;
    for (int32_t r : rows.Ids) sum.Values.push_back(q.RowSum(r));
    table.Groups.push_back(std::move(sum));
}

void WideQuantityPages(const QuantitySource& q, const std::vector<TableRows>& sets,
                       const std::function<ReportPage()>& newPage, const char* sumHead,
                       std::vector<ReportPage>& pages) {
    if (!q.Shown) return;
    for (std::size_t from = 0; from < q.Kinds.size(); from += 2 * kWideKinds)
        for (const TableRows& rows : sets) {
            ReportPage p = newPage();
            for (int32_t half = 0; half < 2; ++half) {
                const std::vector<int32_t> kinds =
                    Slice(q.Kinds, from + static_cast<std::size_t>(half) * kWideKinds, kWideKinds);
                if (kinds.empty()) continue;
                GroupTable table = QuantityTable(rows, half * kLowerTable);
                AddQuantityGroups(table, q, kinds, 0, 11, sumHead, rows);
                for (int32_t g = 0; g < 12; ++g) table.SubHeads.push_back(g);
                DrawGroupTable(p, table);
            }
            pages.push_back(std::move(p));
        }
}

std::optional<GroupTable> CompactQuantityTable(const QuantitySource& concrete, const QuantitySource& formwork,
                                               const TableRows& rows, int32_t offset,
                                               const char* formworkHead) {
    if (!concrete.Shown && !formwork.Shown) return std::nullopt;
    GroupTable table = QuantityTable(rows, offset);
    if (concrete.Shown) AddQuantityGroups(table, concrete, concrete.Kinds, 0, 5, "ｺﾝｸﾘｰﾄ計", rows);
    if (formwork.Shown) AddQuantityGroups(table, formwork, formwork.Kinds, 6, 11, formworkHead, rows);
    for (int32_t g = concrete.Shown ? 0 : 6; g < 12; ++g) table.SubHeads.push_back(g);
    return table;
}

void AppendPages(std::vector<ReportPage>& into, std::vector<ReportPage> more) {
    for (ReportPage& p : more) into.push_back(std::move(p));
}

}  // namespace tesk
