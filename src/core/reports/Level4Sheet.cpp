#include "core/reports/Level4Sheet.h"

#include <array>
#include <string>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/reports/ReportRows.h"
#include "core/results/CalcMemoView.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kCols = 39, kRows = 36, kMod = 36;

double V(const TotalCell& c) { return TableValue(c.View(), kTotalsFile); }
double V(std::string_view text) { return TableValue(text, kTotalsFile); }

// A bar column: its spec row, or the fold ("他") when row is 0.
struct Column {
    int32_t Row = 0;
    bool Fold = false;
};

// The values of the sheet: a project's own (menu), or the integrated print's (all), whose cells
// show the stored texts, one character wider, and whose headings stand on the data offset.
struct Sheet {
    const TCalcMenu* menu = nullptr;
    const AllPrintSums* all = nullptr;
    const TotalTables& t;
    Level4SheetOptions o{};
    RebarUnit unit{};
    int32_t barRows = kBarRowSlots;                   // spec rows 1..barRows
    int32_t width = 10;                               // of a quantity cell
    bool head = true;                                 // headings on the heading offset
    std::vector<Column> bars{}, welds{};              // welds: Row holds the kind
    std::size_t rebarFoldFrom = 0, weldFoldFrom = 0;  // 0-based cell indexes
    std::string foldQty{}, foldKg{}, foldKgLoss{}, foldTonsLoss{}, foldWeld{}, weldTotal{};
    std::vector<std::string> rowKg{};  // [row]
};

// A figure as the page shows it: the stored text on the integrated page, else formatted anew.
std::string Shown(const Sheet& s, std::string_view stored, bool rebar = false) {
    if (s.all) return std::string(stored);
    return rebar ? RebarText(s.unit, V(stored)) : QuantityText(V(stored));
}

void Put(ReportPage& p, int32_t column, int32_t line, int32_t size, std::string text, bool head = false) {
    p.Text({column}, line, kMod, head, size, std::move(text));
}
void PutAt(ReportPage& p, ReportX x, int32_t line, int32_t size, std::string text, bool head) {
    p.Text(x, line, kMod, head, size, std::move(text));
}
// A figure of a cell, at font 7 unless given.
void Figure(ReportPage& p, int32_t column, int32_t line, std::string text, int32_t size = 7) {
    p.Figure({column}, line, kMod, false, size, std::move(text));
}

// A quantity cell: nothing when the value is 0.
void Quantity(const Sheet& s, ReportPage& p, int32_t column, int32_t line, std::string_view stored,
              bool rebar = false) {
    if (V(stored) != 0) Figure(p, column, line, LeftPad(Shown(s, stored, rebar), s.width));
}
// A cell printed also when 0.
void Always(const Sheet& s, ReportPage& p, int32_t column, int32_t line, std::string_view stored,
            bool rebar = false) {
    Figure(p, column, line, LeftPad(Shown(s, stored, rebar), s.width));
}
// A ratio cell in quantity form: nothing over a concrete of 0 or for a ratio of 0.
void Ratio(const Sheet& s, ReportPage& p, int32_t column, int32_t line, double a, double concrete) {
    if (!(concrete > 0)) return;
    // The integrated page prints the raised ratio as it is.
    const std::string ratio =
        s.all ? FloatToStrUp2(static_cast<float>(a / concrete)) : RatioText(a, concrete);
    // A ratio of a thousand or more is in thousands form, no table text: its zero texts tell.
    if (NonZeroText(ratio)) Figure(p, column, line, LeftPad(ratio, s.width));
}
void Percent(ReportPage& p, int32_t column, int32_t line, double v, double whole) {
    if (v != 0 && whole != 0) Figure(p, column, line, LeftPad(PercentText(v, whole), 5));
}

// A weld cell from a table text: cut at ".0", font 6 when 6 bytes or longer.
void Weld(ReportPage& p, int32_t column, int32_t line, std::string_view text) {
    if (!(V(text) > 0)) return;
    const std::string cut = CutAtPointZero(text);
    Figure(p, column, line, LeftPad(cut, 5), SjisLength(cut) >= 6 ? 6 : 7);
}

void Prepare(Sheet& s) {
    const TotalTables& t = s.t;
    const int32_t last = s.barRows - 1;  // index of the last spec row
    int32_t rebarCount = 0, weldCount = 0;
    for (int32_t p = 1; p <= s.barRows; ++p)
        if (IsCountedTotal(t.RebarGrandTotal[static_cast<std::size_t>(p - 1)].View(), "0.00", kTotalsFile) &&
            ++rebarCount == 9)
            s.rebarFoldFrom = static_cast<std::size_t>(p - 1);
    for (int32_t k = 1; k <= kWeldSlots; ++k)
        if (IsCountedTotal(t.WeldGrandTotal[static_cast<std::size_t>(k - 1)].View(), "0.0", kTotalsFile) &&
            ++weldCount == 4)
            s.weldFoldFrom = static_cast<std::size_t>(k - 1);
    for (int32_t p = 1; p <= s.barRows && s.bars.size() < 9; ++p)
        if (V(t.RebarGrandTotal[static_cast<std::size_t>(p - 1)]) != 0) s.bars.push_back({p});
    if (rebarCount > 9 && s.bars.size() == 9) s.bars[8] = {0, true};
    for (int32_t k = 1; k <= kWeldSlots && s.welds.size() < 4; ++k)
        if (V(t.WeldGrandTotal[static_cast<std::size_t>(k - 1)]) > 0) s.welds.push_back({k});
    if (weldCount > 4 && s.welds.size() == 4) s.welds[3].Fold = true;
    if (rebarCount > 9) {
        s.foldQty = SumCells(t.RebarGrandTotal, s.rebarFoldFrom, last, SumForm::Double2, "0.00");
        s.foldKg = SumCells(t.RebarGrandKg, s.rebarFoldFrom, last, SumForm::Double2, "0.00");
        s.foldKgLoss = SumCells(t.RebarGrandKgLoss, s.rebarFoldFrom, last, SumForm::Double2, "0.00");
        s.foldTonsLoss =
            s.all ? SumCells(t.RebarGrandTonsLoss, s.rebarFoldFrom, last, SumForm::Double2, "0.00")
                  : SumCells(t.RebarGrandTonsLoss, s.rebarFoldFrom, last, SumForm::Double3, "0.000");
    }
    if (weldCount > 4)
        s.foldWeld = SumCells(t.WeldGrandTotal, s.weldFoldFrom, kWeldSlots - 1, SumForm::Float1, "0.0");
    s.weldTotal = SumCells(t.WeldGrandTotal, 0, kWeldSlots - 1, SumForm::Float1, "0.0");
    const bool byFloor = s.o.ByFloor;
    const int32_t rows = byFloor ? std::min(s.menu->FloorCount, kMaxFloors) : kReportRows - 1;
    const std::span<const float> weights =
        s.all ? std::span<const float>(s.all->AllPrintUnitWeights) : Defaults().MxRangeData.UnitWeights;
    s.rowKg.resize(static_cast<std::size_t>(rows + 1));
    for (int32_t r = byFloor ? 1 : 0; r <= rows; ++r)
        s.rowKg[static_cast<std::size_t>(r)] =
            RowWeight(RowBars(t, byFloor, r), s.unit.Kg, SumForm::Double2, weights);
}

std::string BarName(const Sheet& s, const Column& c) {
    if (c.Fold) return "他";
    if (s.all) return s.all->AllPrintBarName(c.Row);
    std::string name;
    BarDiaName(c.Row, 0, name);
    return name;
}

void UpperRuling(const Sheet& s, ReportPage& p) {
    for (int32_t c :
         {0, 2, 4, 5, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 29, 30, 31, 32, 33, 35, 36, 38, 39}) {
        const bool full = c == 0 || c == 2 || c == 5 || c == 8 || c == 29 || c == 33 || c == 36 || c == 39;
        const bool thick = full || c == 26;
        p.Rule(true, c, full ? 0 : 1, 18, thick ? 4 : 2);
    }
    for (int32_t r = 0; r <= 18; ++r) {
        const int32_t width = r == 0 || r == 1 || r == 2 || r == 17 || r == 18 ? 4 : 2;
        if (s.all)
            p.EdgeRule(false, r, 0, width, 0, 5);
        else
            p.Rule(false, r, 0, kCols, width);
    }
}

void UpperHeadings(const Sheet& s, ReportPage& p) {
    const char* unit = !s.unit.Kg ? "　(ｍ)" : s.unit.Tons ? "　(ton)" : "　(Kg)";
    const bool h = s.head;
    PutAt(p, {2, 0, false}, 0, 10, "コンクリート", h);
    PutAt(p, {6, 0, false}, 0, 10, "型 枠", h);
    PutAt(p, {16, 0, false}, 0, 10, std::string("鉄 　 　 筋") + unit, h);
    PutAt(p, {30, 0, false}, 0, 10, "圧　　接", h);
    PutAt(p, {33, 4, false}, 0, 10, "型枠/コン", h);
    PutAt(p, {36, 4, false}, 0, 10, "鉄筋/コン", h);
    PutAt(p, {2, 2, false}, 1, 10, "小計", h);
    PutAt(p, {4, 4, false}, 1, 10, "％", h);
    PutAt(p, {5, 2, false}, 1, 10, "小計", h);
    PutAt(p, {7, 4, false}, 1, 10, "％", h);
    for (std::size_t i = 0; i < s.bars.size(); ++i)
        Put(p, 8 + 2 * static_cast<int32_t>(i), 1, 10, LeftPad(BarName(s, s.bars[i]), 5), h);
    if (s.all)
        PutAt(p, {26, 0, false}, 1, 10, "  Kg計", h);
    else
        PutAt(p, {26, 2, false}, 1, 10, !s.unit.Kg ? "  Kg計" : s.unit.Tons ? "ton計" : "Kg計", h);
    PutAt(p, {28, 0, false}, 1, 10, " ％", h);
    for (std::size_t j = 0; j < s.welds.size(); ++j) {
        const int32_t kind = s.welds[j].Row;
        std::string label = s.all
                                ? s.all->AllPrintWeldLabel(kind)
                                : s.menu->GasStrings.Labels.Slots[static_cast<std::size_t>(kind - 1)].Text();
        // The integrated page keeps the label as stored.
        const std::size_t slash = s.all ? std::string::npos : label.find('/');
        const int32_t size = slash == std::string::npos ? 10 : 6;
        if (slash != std::string::npos) label.erase(slash, 1);
        PutAt(p, {29 + static_cast<int32_t>(j), 0, false}, 1, size, s.welds[j].Fold ? "他" : label, h);
    }
}

void DataLine(const Sheet& s, ReportPage& p, int32_t line, int32_t row) {
    const bool byFloor = s.o.ByFloor;
    const std::size_t r = static_cast<std::size_t>(row);
    const std::string name = ReportRowName(byFloor, row);
    Put(p, 0, line, SjisLength(name) > 8 ? 8 : 9, name);
    const std::string_view concreteText =
        (byFloor ? s.t.ConcreteSumByFloor[r] : s.t.ConcreteSumByType[r]).View();
    const std::string_view formworkText =
        (byFloor ? s.t.FormworkSumByFloor[r] : s.t.FormworkSumByType[r]).View();
    const double concrete = V(concreteText), formwork = V(formworkText);
    const double concreteSum = V(s.t.ConcreteSum), formworkSum = V(s.t.FormworkSum);
    Quantity(s, p, 2, line, concreteText);
    if (concreteSum > 0) Percent(p, 4, line, concrete, concreteSum);
    Quantity(s, p, 5, line, formworkText);
    if (formworkSum > 0) Percent(p, 7, line, formwork, formworkSum);
    const TotalTables::Row<kBarRowSlots>& bars = RowBars(s.t, byFloor, row);
    for (std::size_t i = 0; i < s.bars.size(); ++i)
        Quantity(s, p, 8 + 2 * static_cast<int32_t>(i), line,
                 s.bars[i].Fold ? SumCells(bars, s.rebarFoldFrom, static_cast<std::size_t>(s.barRows - 1),
                                           SumForm::Double2, "0.00")
                                : std::string(bars[static_cast<std::size_t>(s.bars[i].Row - 1)].View()),
                 true);
    const double kg = V(s.rowKg[r]);
    Quantity(s, p, 26, line, s.rowKg[r], true);
    if (V(s.t.RebarSumKg) != 0) Percent(p, 28, line, kg, V(s.t.RebarSumKg));
    const TotalTables::Row<kWeldSlots>& welds = RowWelds(s.t, byFloor, row);
    for (std::size_t j = 0; j < s.welds.size(); ++j)
        Weld(p, 29 + static_cast<int32_t>(j), line,
             s.welds[j].Fold ? SumCells(welds, s.weldFoldFrom, kWeldSlots - 1, SumForm::Float1, "0.0")
                             : std::string(welds[static_cast<std::size_t>(s.welds[j].Row - 1)].View()));
    Ratio(s, p, 33, line, formwork, concrete);
    Put(p, 35, line, 7, LeftPad("m2/m3", 5));
    Ratio(s, p, 36, line, kg, concrete);
    Put(p, 38, line, 7, LeftPad("Kg/m3", 5));
}

void TotalLine(const Sheet& s, ReportPage& p) {
    constexpr int32_t line = 17;
    PutAt(p, {0}, line, 8, s.all ? "タイプ別計" : "ﾀｲﾌﾟ別計", false);
    const double concreteSum = V(s.t.ConcreteSum);
    Always(s, p, 2, line, s.t.ConcreteSum.View());
    Figure(p, 4, line, LeftPad("100.0", 5));
    Always(s, p, 5, line, s.t.FormworkSum.View());
    Figure(p, 7, line, LeftPad("100.0", 5));
    for (std::size_t i = 0; i < s.bars.size(); ++i) {
        const Column& c = s.bars[i];
        Always(s, p, 8 + 2 * static_cast<int32_t>(i), line,
               c.Fold ? std::string_view(s.foldQty)
                      : s.t.RebarGrandTotal[static_cast<std::size_t>(c.Row - 1)].View(),
               true);
    }
    Always(s, p, 26, line, s.t.RebarSumKg.View(), true);
    Figure(p, 28, line, LeftPad("100.0", 5));
    for (std::size_t j = 0; j < s.welds.size(); ++j)
        Weld(p, 29 + static_cast<int32_t>(j), line,
             s.welds[j].Fold
                 ? s.foldWeld
                 : std::string(s.t.WeldGrandTotal[static_cast<std::size_t>(s.welds[j].Row - 1)].View()));
    Ratio(s, p, 33, line, V(s.t.FormworkSum), concreteSum);
    Ratio(s, p, 36, line, V(s.t.RebarSumKg), concreteSum);
    Put(p, 35, line, 7, LeftPad("m2/m3", 5));
    Put(p, 38, line, 7, LeftPad("Kg/m3", 5));
}

// A bar value of the summary block, printed also when 0.
void SummaryBars(const Sheet& s, ReportPage& p, int32_t line, const TotalTables::Row<kBarRowSlots>& grand,
                 const std::string& fold, bool tons) {
    for (std::size_t i = 0; i < s.bars.size(); ++i) {
        const Column& c = s.bars[i];
        Always(s, p, 8 + 2 * static_cast<int32_t>(i), line,
               c.Fold ? std::string_view(fold) : grand[static_cast<std::size_t>(c.Row - 1)].View(), tons);
    }
}

float LossRate(const Sheet& s, int32_t row) {
    return s.all ? s.all->AllPrintLossRates[static_cast<std::size_t>(row)]
                 : s.menu->LossRates[static_cast<std::size_t>(row)];
}
float UnitWeight(const Sheet& s, int32_t row) {
    return s.all ? s.all->AllPrintUnitWeights[static_cast<std::size_t>(row)]
                 : Defaults().MxRangeData.UnitWeights[static_cast<std::size_t>(row)];
}

void SummaryBlock(const Sheet& s, ReportPage& p) {
    const TotalTables& t = s.t;
    Put(p, 0, 18, 5, s.all ? "コンクリート総量" : "コンクリ総量");
    Always(s, p, 2, 18, t.ConcreteSum.View());
    Put(p, 4, 18, 7, "m3");
    Put(p, 5, 18, 9, " 単位重量(Kg)");
    for (std::size_t i = 0; i < s.bars.size(); ++i) {
        const Column& c = s.bars[i];
        Figure(p, 8 + 2 * static_cast<int32_t>(i), 18,
               LeftPad(c.Fold ? "*" : FloatToStr3(UnitWeight(s, c.Row)), s.width));
    }
    Put(p, 0, 19, 9, "型枠総量");
    Always(s, p, 2, 19, t.FormworkSum.View());
    Put(p, 4, 19, 7, "m2");
    Put(p, 5, 19, 9, " Net重量");
    SummaryBars(s, p, 19, t.RebarGrandKg, s.foldKg, true);
    Always(s, p, 26, 19, t.RebarSumKg2.View(), true);
    Put(p, 0, 20, s.all ? 8 : 9, "鉄筋総量");
    Always(s, p, 2, 20, t.RebarSumTons.View());
    Put(p, 4, 20, 7, " t");
    Put(p, 5, 20, 9, " ロス率");
    for (std::size_t i = 0; i < s.bars.size(); ++i)
        if (!s.bars[i].Fold)
            Figure(p, 8 + 2 * static_cast<int32_t>(i), 20,
                   LeftPad(FloatToStrUp2(LossRate(s, s.bars[i].Row)) + "%", 10));
    if (s.all) {
        Put(p, 0, 21, 8, "圧接ヶ所計");
        Figure(p, 2, 21, LeftPad(s.weldTotal, s.width));
    } else {
        Put(p, 0, 21, 9, "圧接総計");
        Figure(p, 2, 21, LeftPad(CutAtPointZero(s.weldTotal), 10));
    }
    Put(p, 4, 21, 7, " ヶ所");
    Put(p, 5, 21, 9, " ロス込み");
    SummaryBars(s, p, 21, t.RebarGrandKgLoss, s.foldKgLoss, true);
    Always(s, p, 26, 21, t.RebarSumKgLoss.View(), true);
    if (s.o.Scrap && !s.all) {
        Put(p, 0, 22, 7, "ｽｸﾗｯﾌﾟ控除");
        Figure(p, 2, 22, LeftPad(QuantityText(-0.7 * (V(t.RebarSumKgLoss) - V(t.RebarSumKg2)) / 1000), 10));
        Put(p, 4, 22, 7, " t");
    }
    Put(p, 5, 22, 9, " 計上重量(t)");
    SummaryBars(s, p, 22, t.RebarGrandTonsLoss, s.foldTonsLoss, false);
    Always(s, p, 26, 22, t.RebarSumTonsLoss.View());
    for (int32_t c : {0, 2, 4, 5, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}) {
        const bool shortLine = s.all && c <= 4;  // the integrated page leaves row 22 open there
        p.Rule(true, c, 18, shortLine ? 22 : 23,
               c == 0 || c == 2 || c == 5 || c == 8 || c == 26 || c == 28 ? 4 : 2);
    }
    for (int32_t r = 19; r <= 23; ++r) p.Rule(false, r, s.all && r == 23 ? 5 : 0, 28, 4, 5);
}

void EarthworkBlock(const Sheet& s, ReportPage& p) {
    const TotalTables& t = s.t;
    static constexpr std::array<const char*, kEarthItems> kHeads{
        "捨コン", "捨ｺﾝ型枠長", "地 業", "ﾗｯﾌﾟﾙコン", "ﾗｯﾌﾟﾙ型枠",
        "根 伐",  "盛 土",      "鋤 取", "埋 戻",     "残 土"};
    static constexpr std::array<ReportX, kEarthItems> kHeadX{
        ReportX{2, 2, false},  ReportX{5, 4, false},  ReportX{9, 0, false},  ReportX{11, 3, false},
        ReportX{14, 3, false}, ReportX{18, 0, false}, ReportX{21, 0, false}, ReportX{24, 0, false},
        ReportX{27, 0, false}, ReportX{30, 0, false}};
    for (std::size_t k = 0; k < kEarthItems; ++k) {
        const int32_t c = 3 * static_cast<int32_t>(k);
        if (s.all && k == 1)
            PutAt(p, {5, 0, false, 2}, 24, 10, "捨コン型枠長", false);
        else
            PutAt(p, kHeadX[k], 24, 10, kHeads[k], s.head);
        PutAt(p, {c + 2, 2, true}, 25, 10, "小計", s.head);
        PutAt(p, {c + 4, 4, true}, 25, 10, "％", s.head);
    }
    struct Group {
        const char* label;
        std::vector<int32_t> rows;
    };
    const std::array<Group, 7> groups{{{" 基　礎", {0}},
                                       {" 基礎柱", {1}},
                                       {" 耐圧版", {2}},
                                       {" 　梁", {3, 4, 6, 7}},
                                       {" 床/土間", {8, 9}},
                                       {" 　壁", {10}},
                                       {" その他", {11, 12, 13, 14}}}};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int32_t line = 26 + static_cast<int32_t>(g);
        PutAt(p, {0, 0, true, 4}, line, 9, groups[g].label, false);
        for (std::size_t k = 0; k < kEarthItems; ++k) {
            const auto& cells = t.EarthworkTypeTotals[k];
            std::string value;
            if (groups[g].rows.size() == 1) {
                value = std::string(cells[static_cast<std::size_t>(groups[g].rows[0])].View());
            } else {
                value = "0.00";
                for (int32_t r : groups[g].rows)
                    value = DoubleToStrUp2(V(value) + V(cells[static_cast<std::size_t>(r)]));
            }
            const int32_t c = 3 * static_cast<int32_t>(k);
            if (V(value) == 0) continue;
            Figure(p, c + 2, line, LeftPad(value, s.width));
            const double grand = V(t.EarthworkGrandTotals[k]);
            if (grand != 0) Figure(p, c + 4, line, LeftPad(PercentText(V(value), grand), 5));
        }
    }
    PutAt(p, {0, 0, true, 4}, 33, 8, " 土工事計", false);
    PutAt(p, {0, 0, true, 4}, 34, 9, " 比率", false);
    const double area = s.all ? V(s.all->AllPrintAreas[0])
                              : TableValue(s.menu->Work->BukkenMainData.BuildingArea.Text(), kBukkenMainFile);
    for (std::size_t k = 0; k < kEarthItems; ++k) {
        const int32_t c = 3 * static_cast<int32_t>(k);
        const std::string_view grand = t.EarthworkGrandTotals[k].View();
        if (V(grand) != 0) Figure(p, c + 2, 33, LeftPad(grand, s.width));
        if (area == 0) continue;
        const std::string ratio = FloatToStrUp2(static_cast<float>(V(grand) / area));
        if (V(ratio) != 0) Figure(p, c + 2, 34, LeftPad(ratio, s.width));
        Put(p, c + 4, 34, 7, k == 1 ? "m/建" : k == 4 ? "m2/建" : "m3/建");
    }
    for (int32_t c = 0; c <= 32; ++c) {
        const bool value = c % 3 == 2, percent = c % 3 == 1 && c >= 4;
        if (c != 0 && !value && !percent) continue;
        p.Rule(true, c, percent ? 25 : 24, 35, c == 0 || value ? 4 : 2);
    }
    for (int32_t r = 24; r <= 35; ++r)
        p.Rule(false, r, 0, 32, r == 24 || r == 25 || r == 26 || r == 33 || r == 35 ? 4 : 2, 5);
}

void BuildingBlock(const Sheet& s, ReportPage& p) {
    std::array<std::string, 3> texts;
    if (s.all) {
        texts = s.all->AllPrintAreas;
    } else {
        const BukkenMainRecord& b = s.menu->Work->BukkenMainData;
        texts = {b.BuildingArea.Text(), b.TotalFloorArea.Text(), b.ConstructionArea.Text()};
    }
    Put(p, 34, 19, 9, "     建築基礎データ");
    static constexpr std::array<const char*, 3> kAreas{"建築面積", "延床面積", "施工面積"};
    for (std::size_t i = 0; i < kAreas.size(); ++i) {
        const int32_t line = 20 + static_cast<int32_t>(i);
        Put(p, 34, line, 8, kAreas[i]);
        Figure(p, 36, line, LeftPad(texts[i], s.width));
        Put(p, 38, line, 7, "m2");
    }
    Put(p, 34, 24, 9, "      躯 体 比 率");
    const double floorArea = TableValue(texts[1], kBukkenMainFile);
    const double siteArea = TableValue(texts[2], kBukkenMainFile);
    const double concrete = V(s.t.ConcreteSum), formwork = V(s.t.FormworkSum), tons = V(s.t.RebarSumTonsLoss);
    struct Ratio {
        const char* label;
        double a, b;
        const char* unit;
    };
    const std::array<Ratio, 9> ratios{{{"ｺﾝｸﾘｰﾄ比率", concrete, floorArea, "m3/延"},
                                       {"ｺﾝｸﾘｰﾄ比率", concrete, siteArea, "m3/施"},
                                       {"型枠比率", formwork, floorArea, "m2/延"},
                                       {"型枠比率", formwork, siteArea, "m2/施"},
                                       {"型枠比率", formwork, concrete, "m2/m3"},
                                       {"鉄筋比率", tons, floorArea, "t/延"},
                                       {"鉄筋比率", tons, siteArea, "t/施"},
                                       {"鉄筋比率", tons, concrete, "t/m3"},
                                       {"圧接比率", V(s.weldTotal), tons, "ｹ所/t"}}};
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const int32_t line = 25 + static_cast<int32_t>(i);
        const Ratio& r = ratios[i];
        Put(p, 34, line, 7, r.label);
        if (r.b != 0 && r.a != 0)
            Figure(p, 36, line, LeftPad(FloatToStrUp2(static_cast<float>(r.a / r.b)), s.width));
        Put(p, 38, line, 7, r.unit);
    }
    for (int32_t c : {34, 39}) {
        p.Rule(true, c, 19, 23, 4);
        p.Rule(true, c, 24, 34, 4);
    }
    for (int32_t c : {36, 38}) {
        p.Rule(true, c, 20, 23, 4);
        p.Rule(true, c, 25, 34, 4);
    }
    for (int32_t r = 19; r <= 34; ++r) p.Rule(false, r, 34, 39, 4, 5);
}

ReportPage DrawSheet(const Sheet& s, const ReportRowSet& rows) {
    ReportPage p;
    p.Columns = kCols;
    p.Rows = kRows;
    p.HeadDivisor = 20;
    if (s.all)
        SetAllPrintHead(p);
    else
        p.Title = Building().ProjectHeader.Name + (s.o.ByFloor ? "・階別総集計表" : "・部位別総集計表");
    UpperRuling(s, p);
    p.Head();
    UpperHeadings(s, p);
    for (int32_t r = rows.First; r <= rows.Last; ++r) DataLine(s, p, 2 + r - rows.First, r);
    TotalLine(s, p);
    SummaryBlock(s, p);
    if (!s.o.ByFloor) EarthworkBlock(s, p);
    BuildingBlock(s, p);
    return p;
}

}  // namespace

std::vector<ReportPage> PrintLevel4Sheet(const TCalcMenu& menu, const Level4SheetOptions& o) {
    Sheet s{.menu = &menu, .t = *menu.Totals, .o = o, .unit = RebarUnitOf(menu)};
    Prepare(s);
    std::vector<ReportPage> pages;
    for (const ReportRowSet& rows : Level4RowPages(o.ByFloor, menu.FloorCount))
        pages.push_back(DrawSheet(s, rows));
    return pages;
}

std::vector<ReportPage> PrintLevel4Sheet(const AllPrintSums& integrated) {
    Sheet s{.all = &integrated,
            .t = *integrated.Totals,
            .unit = {integrated.AllPrintKgMode(), false},
            .barRows = kAllPrintBarRows,
            .width = 11,
            .head = false};
    Prepare(s);
    return {DrawSheet(s, Level4RowPages(false, 0).front())};
}

}  // namespace tesk
