#include "core/options/OptCalSub3.h"

#include <charconv>

#include "core/base/BaseSub.h"
#include "core/base/Messages.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr std::size_t kFormulaField = 25, kCountField = 15;

std::optional<int32_t> WholeNumber(std::string_view text) {
    text = Trim(text);
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

OptTypedRow* TypedRow(OptCalState& s, int32_t row) {
    const auto r = static_cast<std::size_t>(row);
    if (s.CurGrid == kConcreteGrid) return &s.WorkEntry.Concrete.at(r);
    if (s.CurGrid == kFormworkGrid) return &s.WorkEntry.Formwork.at(r);
    return nullptr;
}

// The formula and count fields of the row of the current grid.
struct RowFields {
    FszStr<25>* Formula = nullptr;
    FszStr<15>* Count = nullptr;
};

RowFields FieldsOf(OptCalState& s, int32_t row) {
    const auto r = static_cast<std::size_t>(row);
    if (OptTypedRow* t = TypedRow(s, row)) return {&t->Formula, &t->Multiplier};
    if (s.CurGrid == kRebarGrid) return {&s.WorkEntry.Rebar.at(r).Length, &s.WorkEntry.Rebar.at(r).Count};
    if (s.CurGrid == kWeldGrid) return {nullptr, &s.WorkEntry.Welds.at(r).Count};
    return {};
}

template <std::size_t N>
bool StoreFormula(FszStr<N>* field, std::string_view text, std::size_t limit) {
    if (!field || text.size() > limit) return false;
    field->Set(text);
    return true;
}

}  // namespace

std::string PutConcreteType(OptCalState& s, std::string_view text, int32_t row) {
    OptTypedRow& r = *TypedRow(s, row);
    r.Choice = 0;
    if (Trim(text).empty() || Trim(text) == "*" || Trim(text) == "0") return "*";
    const auto n = WholeNumber(text);
    if (n && *n >= 1 && *n <= kConcreteTypeCount &&
        !Trim(s.ConcreteNames[static_cast<std::size_t>(*n - 1)]).empty()) {
        r.Choice = *n;
        return std::to_string(*n);
    }
    Messages().Error(kUnknownConcreteType);
    return "*";
}

std::string PutFormworkType(OptCalState& s, std::string_view text, int32_t row) {
    OptTypedRow& r = *TypedRow(s, row);
    const auto& names = Defaults().MxRangeData.KataNames;
    std::optional<int32_t> n = Trim(text).empty() ? std::optional<int32_t>(1) : WholeNumber(text);
    if (!n || *n < 1 || *n > static_cast<int32_t>(names.size()) ||
        Trim(names[static_cast<std::size_t>(*n - 1)]).empty()) {
        Messages().Notice(kUnknownFormworkType);
        n = 1;
    }
    r.Choice = *n;
    return std::to_string(*n);
}

std::string PutBarName(OptCalState& s, std::string_view text, int32_t row) {
    int32_t& dia = s.CurGrid == kWeldGrid ? s.WorkEntry.Welds.at(static_cast<std::size_t>(row)).DiaRow
                                          : s.WorkEntry.Rebar.at(static_cast<std::size_t>(row)).DiaRow;
    const std::string_view name = Trim(text);
    if (name.empty() || name == "D")
        dia = 0;
    else if (const int32_t found = DiaRowOf(Defaults().MxRangeData.DiaNames, name, DiaMatch::Last))
        dia = found;
    std::string shown;
    BarDiaName(dia, 0, shown);
    return shown;
}

bool PutRowFormula(OptCalState& s, std::string_view text, int32_t row) {
    return StoreFormula(FieldsOf(s, row).Formula, text, kFormulaField);
}

bool PutRowCountFormula(OptCalState& s, std::string_view text, int32_t row) {
    return StoreFormula(FieldsOf(s, row).Count, text, kCountField);
}

std::optional<std::string> PutRowAnchorCount(OptCalState&, std::string_view, int32_t) { return {}; }
std::optional<std::string> PutRowJointCount(OptCalState&, std::string_view, int32_t) { return {}; }
std::optional<std::string> PutRowExtraCount(OptCalState&, std::string_view, int32_t) { return {}; }
void PutRowMemo(OptCalState&, std::string_view, int32_t) {}

}  // namespace tesk
