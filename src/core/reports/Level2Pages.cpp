#include "core/reports/Level2Pages.h"

#include <algorithm>
#include <functional>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/reports/Level3Quantities.h"
#include "core/reports/ReportRows.h"
#include "core/results/LevelTotals.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kRecordsPerPage = 36, kTotalLine = 38;
constexpr std::size_t kGroupColumns = 11;

enum class Family { Quantity, Rebar, Earth };

// One pass of a sub-kind: its columns, their heads and texts.
struct Pass {
    Family family = Family::Quantity;
    std::string banner;
    bool formwork = false;  // deduction records show their values
    bool weldZero = false;  // "0.0" is blank too
    bool rowTotal = true;
    bool plainTotals = false;  // the totals line keeps the stored texts
    std::vector<int32_t> columns;
    std::function<std::string(int32_t)> head;                       // line 0 head of a column, or none
    std::function<std::string(int32_t)> subHead;                    // line 1 head of a column
    std::string totalHead;                                          // line 1, column 13
    std::function<std::string(const Level2Record&, int32_t)> cell;  // a record's text of a column
    std::function<std::string(int32_t)> floorTotal;
};

void Put(ReportPage& p, ReportX x, int32_t line, int32_t size, std::string text) {
    p.Text(x, line, line == kTotalLine ? 39 : 38, true, size, std::move(text));
}

std::string RowTotal(const Pass& pass, const std::function<std::string(int32_t)>& text) {
    std::string sum = "0.00";
    for (int32_t c : pass.columns)
        sum = DoubleToStrUp2(TableValue(sum, kTotalsFile) + TableValue(text(c), kTotalsFile));
    return sum;
}

std::string Blanked(const Pass& pass, const std::string& text) {
    return text == "0.00" || (pass.weldZero && text == "0.0") ? std::string() : text;
}

ReportPage StartPage(const Pass& pass, const std::vector<int32_t>& group, const std::string& title) {
    ReportPage p;
    p.Columns = pass.family == Family::Earth ? 12 : 14;
    p.Rows = 40;
    p.HeadDivisor = 20;
    p.DataAsHead = true;
    p.DateSize = 12;
    p.Title = title;
    p.Frame(4);
    for (int32_t k = 1; k < p.Columns; ++k) {
        const bool fromTop = pass.family == Family::Rebar ? k != 1 : k == 2;
        p.EdgeRule(true, k, fromTop ? 0 : 1, 4);
    }
    for (int32_t k = 1; k <= 38; ++k) p.EdgeRule(false, k, 0, 4);
    p.Pen(pass.family == Family::Earth ? 4 : 2);
    p.Head();
    const int32_t size0 = pass.family == Family::Earth ? 8 : 9;
    const int32_t size1 = pass.family == Family::Quantity ? 9 : 8;
    if (pass.family == Family::Quantity)
        Put(p, {6, 2, false}, 0, size0, pass.banner);
    else
        Put(p, {0}, 0, size0, pass.banner);
    Put(p, {1}, 1, size1, " 箇所数");
    const bool wideHeads = pass.family == Family::Quantity;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int32_t c = 2 + static_cast<int32_t>(i);
        if (pass.head) Put(p, {c}, 0, size0, LeftPad(pass.head(group[i]), 5));
        const std::string sub = pass.subHead(group[i]);
        if (!sub.empty()) Put(p, {c, 0, true, 0, wideHeads ? 10 : 60}, 1, size1, sub);
    }
    if (pass.rowTotal) Put(p, {13, 0, true, 0, wideHeads ? 10 : 60}, 1, size1, pass.totalHead);
    return p;
}

void ListPass(const Pass& pass, const std::vector<Level2Record>& records, const std::string& title,
              std::vector<ReportPage>& pages) {
    if (pass.columns.empty()) return;
    const int32_t size = pass.family == Family::Quantity ? 9 : 8;
    for (std::size_t from = 0; from < pass.columns.size(); from += kGroupColumns) {
        const std::vector<int32_t> group(
            pass.columns.begin() + static_cast<std::ptrdiff_t>(from),
            pass.columns.begin() +
                static_cast<std::ptrdiff_t>(std::min(pass.columns.size(), from + kGroupColumns)));
        int64_t pieces = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i % kRecordsPerPage == 0) pages.push_back(StartPage(pass, group, title));
            ReportPage& p = pages.back();
            const int32_t line = 2 + static_cast<int32_t>(i % kRecordsPerPage);
            const Level2Record& r = records[i];
            const bool deduction = r.Q.Pieces > 90000;
            if (deduction && !pass.formwork) continue;
            Put(p, {0}, line, size, r.Name.Text());
            if (!deduction) {
                Put(p, {1}, line, size, std::to_string(r.Q.Pieces));
                pieces += r.Q.Pieces;
            }
            for (std::size_t j = 0; j < group.size(); ++j) {
                const std::string text = Blanked(pass, pass.cell(r, group[j]));
                if (!text.empty()) Put(p, {2 + static_cast<int32_t>(j)}, line, size, LeftPad(text, 10));
            }
            if (pass.rowTotal)
                Put(p, {13}, line, size,
                    LeftPad(RowTotal(pass, [&](int32_t c) { return pass.cell(r, c); }), 10));
        }
        ReportPage& last = pages.back();
        Put(last, {0}, kTotalLine, size, "    計");
        Put(last, {1}, kTotalLine, size, std::to_string(pieces));
        for (std::size_t j = 0; j < group.size(); ++j) {
            const std::string stored = pass.floorTotal(group[j]);
            const std::string text = pass.plainTotals ? stored : Blanked(pass, stored);
            if (!text.empty()) Put(last, {2 + static_cast<int32_t>(j)}, kTotalLine, size, LeftPad(text, 10));
        }
        if (pass.rowTotal) Put(last, {13}, kTotalLine, size, LeftPad(RowTotal(pass, pass.floorTotal), 10));
    }
}

std::string Title(int32_t floor, const std::string& kind) {
    return Building().ProjectHeader.Name + "・部位別階別集計表  [ " +
           Building().FloorNames[static_cast<std::size_t>(floor)] + "/" + kind + " ]";
}

template <std::size_t N>
std::string Field(const std::array<FszStr<20>, N>& fields, int32_t i) {
    return fields[static_cast<std::size_t>(i)].Text();
}

// Every sub-kind of the member type read again from its file, then `print` with its report row
// and floor as indexes, the title (the part named with the girder switch `gbSeparate`) and its
// records.
using SubKindPrinter = std::function<void(std::size_t bui, std::size_t floor, const std::string& title,
                                          const std::vector<Level2Record>&, std::vector<ReportPage>&)>;
std::optional<std::vector<ReportPage>> EachSubKind(TCalcMenu& menu, int32_t floor, int32_t type,
                                                   bool gbSeparate, const std::filesystem::path& workDir,
                                                   const SubKindPrinter& print) {
    std::vector<ReportPage> pages;
    if (floor < 1 || floor > std::min(menu.FloorCount, kMaxFloors)) return pages;
    for (int32_t b : ReportRowsOfType(type, true)) {
        if (!ReadLevel2Totals(menu, b, floor, workDir)) return std::nullopt;
        const std::vector<Level2Record>& records = menu.Work->Level2List;
        if (!records.empty())
            print(static_cast<std::size_t>(b), static_cast<std::size_t>(floor),
                  Title(floor, PartName(b, gbSeparate, false)), records, pages);
    }
    return pages;
}

}  // namespace

std::optional<std::vector<ReportPage>> PrintLevel2Concrete(TCalcMenu& menu, int32_t floor, int32_t type,
                                                           const Level2PageOptions& o,
                                                           const std::filesystem::path& workDir) {
    const TotalTables& t = *menu.Totals;
    return EachSubKind(
        menu, floor, type, o.GBSeparate, workDir,
        [&](std::size_t bi, std::size_t f, const std::string& title, const auto& records, auto& pages) {
            const auto passOf = [&](bool formwork) {
                const auto& totals = (formwork ? t.FormworkByTypeFloor : t.ConcreteByTypeFloor)[bi][f];
                Pass pass;
                pass.formwork = formwork;
                pass.banner = formwork ? "型             枠" : "コ ン ク リ ー ト";
                for (int32_t k = 0; k < kTypeSlots; ++k)
                    if (NonZeroText(totals[static_cast<std::size_t>(k)].View())) pass.columns.push_back(k);
                const BukkenMainRecord& names = menu.Work->BukkenMainData;
                pass.subHead = [&names, formwork](int32_t k) {
                    const std::size_t s = static_cast<std::size_t>(k);
                    return formwork ? names.FormworkNames[s].Text() : names.ConcreteNames[s].Text();
                };
                pass.totalHead = "   計";
                pass.cell = [formwork](const Level2Record& r, int32_t k) {
                    return Field(formwork ? r.Q.Formwork : r.Q.Concrete, k);
                };
                pass.floorTotal = [&totals](int32_t k) {
                    return std::string(totals[static_cast<std::size_t>(k)].View());
                };
                return pass;
            };
            const Pass concrete = passOf(false), formwork = passOf(true);
            if (concrete.columns.empty() && formwork.columns.empty()) return;
            if (o.Concrete) ListPass(concrete, records, title, pages);
            if (o.Formwork) ListPass(formwork, records, title, pages);
        });
}

std::optional<std::vector<ReportPage>> PrintLevel2Rebar(TCalcMenu& menu, int32_t floor, int32_t type,
                                                        const Level2PageOptions& o,
                                                        const std::filesystem::path& workDir) {
    const TotalTables& t = *menu.Totals;
    return EachSubKind(
        menu, floor, type, o.GBSeparate, workDir,
        [&](std::size_t bi, std::size_t f, const std::string& title, const auto& records, auto& pages) {
            const auto& bars = t.RebarByTypeFloor[bi][f];
            const auto& welds = t.WeldByTypeFloor[bi][f];
            Pass rebar;
            rebar.family = Family::Rebar;
            rebar.banner = "      鉄  筋";
            rebar.weldZero = true;
            for (int32_t d = 1; d <= kBarRowSlots; ++d)
                if (NonZeroText(bars[static_cast<std::size_t>(d - 1)].View())) rebar.columns.push_back(d);
            rebar.head = [](int32_t d) {
                std::string name;
                BarDiaName(d, 0, name);
                return name;
            };
            rebar.subHead = [](int32_t d) {
                return LeftPad(
                    "(" + FloatToStr3(Defaults().MxRangeData.UnitWeights[static_cast<std::size_t>(d)]) + ")",
                    11);
            };
            rebar.totalHead = std::string("   計") + (menu.Cond.KgOutput == 1 ? " Kg" : " m");
            rebar.cell = [](const Level2Record& r, int32_t d) { return Field(r.Q.Rebar, d - 1); };
            rebar.floorTotal = [&bars](int32_t d) {
                return std::string(bars[static_cast<std::size_t>(d - 1)].View());
            };
            Pass weld = rebar;
            weld.banner = "      圧  接";
            weld.columns = WeldColumnOrder(welds, menu.GasStrings.Labels);
            const GasStringTable& labels = menu.GasStrings.Labels;
            weld.head = [&labels](int32_t k) { return labels.Slots[static_cast<std::size_t>(k - 1)].Text(); };
            weld.subHead = [](int32_t) { return std::string(); };
            weld.totalHead = "   計";
            weld.cell = [](const Level2Record& r, int32_t k) { return Field(r.Q.Welds, k - 1); };
            weld.floorTotal = [&welds](int32_t k) {
                return std::string(welds[static_cast<std::size_t>(k - 1)].View());
            };
            if (rebar.columns.empty() && weld.columns.empty()) return;
            if (o.Rebar) ListPass(rebar, records, title, pages);
            if (o.Welds) ListPass(weld, records, title, pages);
        });
}

std::optional<std::vector<ReportPage>> PrintLevel2Earthwork(TCalcMenu& menu, int32_t floor, int32_t type,
                                                            const std::filesystem::path& workDir) {
    static constexpr std::array<const char*, kEarthItems> kHeads{
        "　 捨コン", "捨コン型枠長", "　 地  業", " ﾗｯﾌﾟﾙコン", " ﾗｯﾌﾟﾙ型枠",
        "   根  伐", "   盛  土",    "   鋤  取", "   埋  戻",  "   残  土"};
    const TotalTables& t = *menu.Totals;
    return EachSubKind(
        menu, floor, type, true, workDir,
        [&](std::size_t bi, std::size_t f, const std::string& title, const auto& records, auto& pages) {
            Pass earth;
            earth.family = Family::Earth;
            earth.banner = "      土工事";
            earth.rowTotal = false;
            bool any = false;
            for (int32_t i = 0; i < kEarthItems; ++i) {
                earth.columns.push_back(i);
                any = any || NonZeroText(t.EarthworkByTypeFloor[static_cast<std::size_t>(i)][bi][f].View());
            }
            earth.subHead = [](int32_t i) { return std::string(kHeads[static_cast<std::size_t>(i)]); };
            earth.cell = [](const Level2Record& r, int32_t i) { return Field(r.Q.Earthwork, i); };
            earth.floorTotal = [&](int32_t i) {
                return std::string(t.EarthworkByTypeFloor[static_cast<std::size_t>(i)][bi][f].View());
            };
            if (any) ListPass(earth, records, title, pages);
            Pass below = earth;
            below.columns.clear();
            below.plainTotals = true;
            for (int32_t i = 4; i <= 10; ++i)
                if (NonZeroText(t.BelowItemByTypeFloor[static_cast<std::size_t>(i - 4)][bi][f].View()))
                    below.columns.push_back(i);
            below.subHead = [](int32_t i) { return Defaults().BelowItemNames[static_cast<std::size_t>(i)]; };
            below.cell = [](const Level2Record& r, int32_t i) { return Field(r.Q.Below, i - 4); };
            below.floorTotal = [&](int32_t i) {
                return std::string(t.BelowItemByTypeFloor[static_cast<std::size_t>(i - 4)][bi][f].View());
            };
            ListPass(below, records, title, pages);
        });
}

}  // namespace tesk
