#include "core/reports/Level1Pages.h"

#include <algorithm>

#include "core/base/EntryCheck.h"
#include "core/base/ShiftJis.h"
#include "core/results/CalcMemoView.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kRows = 61, kMod = 100, kLinesPerPage = 59;

// The family of the choice list a row's code belongs to.
std::optional<std::size_t> FamilyOf(int32_t code) {
    if (code == 101 || code == 102) return 0;
    if (code == 201 || code == 202) return 1;
    if (code == 2101 || code == 2102) return 12;
    if (code >= 502 && code <= 508) return 4;  // the below-member items go with 地業
    if (code >= 301 && code <= 1201 && code % 100 == 1) return static_cast<std::size_t>(code / 100 - 1);
    return std::nullopt;
}

bool Wanted(const Level1Record& r, const Level1Items& items) {
    const std::string result = r.Value.Text(), joint = r.Weld.Text();
    const bool filled = (!result.empty() && result != "0.00") || (!joint.empty() && joint != "0.0");
    const std::optional<std::size_t> family = FamilyOf(r.ItemCode);
    return filled && family && items[*family];
}

void Put(ReportPage& p, ReportX x, int32_t line, int32_t size, std::string text) {
    p.Text(x, line, kMod, true, size, std::move(text));
}

// A formula or a figure of a member's row: a long one is drawn smaller inside its cell.
void PutInCell(ReportPage& p, ReportX x, int32_t line, std::string text) {
    p.Figure(x, line, kMod, true, 8, std::move(text));
}

}  // namespace

std::vector<Level1Record> Level1Selection(const std::vector<Level1Record>& rows, const Level1Items& items) {
    std::vector<Level1Record> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ItemCode != 0) {
            if (Wanted(rows[i], items)) out.push_back(rows[i]);
            continue;
        }
        for (std::size_t k = i + 1; k < rows.size() && rows[k].ItemCode != 0; ++k)
            if (Wanted(rows[k], items)) {
                out.push_back(rows[i]);
                break;
            }
    }
    return out;
}

ReportPage BeginLevel1Page(int32_t floor, int32_t type) {
    ReportPage p;
    p.Portrait = true;
    p.Columns = 10;
    p.Rows = kRows;
    p.StartPen = 1;
    p.TitleSize = p.DateSize = 10;
    p.Title = Building().ProjectHeader.Name + "・各部位計算式詳細  [ " +
              Building().FloorNames[static_cast<std::size_t>(floor)] + "/" + MemberTypePartName(type) + " ]";
    p.Frame(2);
    for (int32_t k : {3, 7, 8, 9}) p.EdgeRule(true, k, 0, 1);
    for (int32_t k = 1; k <= kLinesPerPage; ++k) p.EdgeRule(false, k, 0, 1);
    p.Head();
    Put(p, {4}, 0, 8, "計  算  式");
    Put(p, {7}, 0, 8, "式値");
    Put(p, {8}, 0, 8, "結果");
    Put(p, {9}, 0, 8, "圧接");
    return p;
}

std::optional<std::vector<ReportPage>> PrintLevel1(TCalcMenu& menu, int32_t floor, int32_t type,
                                                   const Level1Items& items,
                                                   const std::filesystem::path& workDir) {
    std::vector<ReportPage> pages;
    if (floor < 1 || floor > std::min(menu.FloorCount, kMaxFloors) || type < 1 || type > kMemberTypeCount)
        return pages;
    CalcWork& w = *menu.Work;
    ClearLevelLists(w);
    w.Level1List.clear();
    if (!ReadLevel1File(w, floor, type, workDir)) return std::nullopt;
    const std::vector<Level1Record> selection = Level1Selection(w.Level1List, items);
    int32_t j = 0;
    for (const Level1Record& r : selection) {
        if (j == 0 || j == kLinesPerPage + 1) {
            pages.push_back(BeginLevel1Page(floor, type));
            j = 1;
        }
        ReportPage& p = pages.back();
        if (r.ItemCode == 0) {
            p.EdgeRule(false, j, 0, 1, 4);
            ReportOp& name = p.Ops.emplace_back();
            name.X = {0};
            name.Line = j;
            name.LineMod = kMod;
            name.HalfHead = true;
            name.Size = 9;
            name.Text = SjisCut(" " + r.ItemName.Text(), 21);
            Put(p, {3}, j, 8, r.Formula.Text());
            p.Ops.back().HalfHead = true;
        } else {
            Put(p, {0}, j, 8, r.ItemName.Text());
            Put(p, {1}, j, 8, r.Kind.Text());
            Put(p, {2, 2}, j, 8, LeftPad(r.Dia.Text(), 5));
            PutInCell(p, {3}, j, r.Formula.Text());
            PutInCell(p, {7}, j, r.Count.Text());
            PutInCell(p, {8}, j, r.Value.Text());
            PutInCell(p, {9}, j, r.Weld.Text());
        }
        ++j;
    }
    return pages;
}

}  // namespace tesk
