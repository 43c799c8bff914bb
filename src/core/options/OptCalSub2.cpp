#include "core/options/OptCalSub2.h"

#include <cmath>

#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcLength.h"

namespace tesk {

namespace {

constexpr std::string_view kOptFormulaCharacters = "()*+-./0123456789ABCabcd";
constexpr float kLargestResult = 9999999;

bool IsEarthGrid(int32_t g) { return g >= 4 && g <= kOptGrids && g != kWeldGrid; }

// Every d replaced by `by`, left to right.
std::string SubstDiameter(std::string_view text, std::string_view by) {
    std::string s(text);
    for (std::size_t at = s.find('d'); at != std::string::npos; at = s.find('d', at + by.size()))
        s.replace(at, 1, by);
    return s;
}

std::string Term(int32_t factor, int32_t count) {
    return "+" + std::to_string(factor) + "d*" + std::to_string(count);
}

struct GridColumns {
    int32_t Formula, Count, Result;
};

GridColumns ColumnsOf(int32_t g) {
    if (g == kRebarGrid) return {2, 6, 7};
    if (IsEarthGrid(g)) return {1, 2, 3};
    return {2, 3, 4};
}

}  // namespace

std::string CheckOptionFormula(OptCalState& s, std::string_view text) {
    if (text.empty()) return "DEL";
    const bool noDiameter = s.CurGrid == kConcreteGrid || s.CurGrid == kFormworkGrid;
    const std::string_view allowed = noDiameter
                                         ? kOptFormulaCharacters.substr(0, kOptFormulaCharacters.size() - 1)
                                         : kOptFormulaCharacters;
    if (!FormulaCharactersAllowed(text, allowed) || !FormulaEvaluates(s.Formula1, SubstDiameter(text, "*0")))
        return {};
    return std::string(text);
}

std::string EvalOptionRow(OptCalState& s, std::string& formula, std::string_view count, int32_t row) {
    const bool rebar = s.CurGrid == kRebarGrid;
    if (rebar) {
        const OptEntryRecord& e = s.WorkEntry;
        const OptRebarRow& r = e.Rebar.at(static_cast<std::size_t>(row));
        const int32_t d = RowBarDiameter(s, row);
        s.Formula1.SetVariable("t", d / 1000.0);
        formula += Term(e.Tei, r.TeiCount) + Term(e.Yo, r.YoCount);
        if (d < BarRowDiameter(e.GasFromRow)) formula += Term(e.Tsugi, r.TsugiCount);
    }
    formula = SubstDiameter(formula, "*t");
    s.Formula1.SetText(formula);
    const double length = s.Formula1.Value();
    s.Formula1.SetText(count);
    const double n = s.Formula1.Value();
    double pieces = n;
    if (rebar && count.find('/') != std::string_view::npos && n - std::trunc(n) > 0)
        pieces = std::trunc(n) + 1;
    if (length * n > kLargestResult) Messages().Notice(kOptValueTooLarge);
    return FloatToStr3(static_cast<float>(length) * static_cast<float>(pieces));
}

void EvalGridRow(OptCalState& s, int32_t row) {
    if (s.CurGrid == kWeldGrid) return;
    OptGridCells& grid = s.Grid(s.CurGrid);
    const GridColumns c = ColumnsOf(s.CurGrid);
    std::string formula = grid.Cell(c.Formula, row + 1);
    std::string result;
    try {
        result = EvalOptionRow(s, formula, grid.Cell(c.Count, row + 1), row);
    } catch (const TEEvaluateError&) {
        result.clear();
    }
    grid.Cell(c.Result, row + 1) = result;
}

int32_t RowBarDiameter(const OptCalState& s, int32_t row) {
    return DiameterOfRow(s.WorkEntry.Rebar.at(static_cast<std::size_t>(row)).DiaRow);
}

int32_t BarRowDiameter(int32_t n) { return DiameterOfRowOr100(n); }

void SetNumeralSymbols(OptCalState& s) {
    const OptEntryRecord& e = s.WorkEntry;
    for (const auto& [name, value] :
         {std::pair{"A", e.A}, {"a", e.A}, {"B", e.B}, {"b", e.B}, {"C", e.C}, {"c", e.C}})
        s.Formula1.SetVariable(name, value);
}

}  // namespace tesk
