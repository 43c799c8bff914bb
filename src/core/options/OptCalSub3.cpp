#include "core/options/OptCalSub3.h"

#include <array>
#include <charconv>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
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
    if (OptItemRow* e = EarthRowOf(s, s.CurGrid, row)) return {&e->Formula, &e->Multiplier};
    return {};
}

template <std::size_t N>
bool StoreFormula(FszStr<N>* field, std::string_view text, std::size_t limit) {
    if (!field || text.size() > limit) return false;
    field->Set(text);
    return true;
}

// The bar row of the name into `dia`: empty or "D" none, an unknown name keeps it; the text of
// the stored bar.
std::string StoreBarName(int32_t& dia, std::string_view text) {
    const std::string_view name = Trim(text);
    if (name.empty() || name == "D")
        dia = 0;
    else if (const int32_t found = DiaRowOf(Defaults().MxRangeData.DiaNames, name, DiaMatch::Last))
        dia = found;
    return BarNameOf(dia);
}

std::optional<std::string> PutBarCount(int32_t& field, std::string_view text) {
    if (Trim(text).empty()) {
        field = 0;
        return "0";
    }
    const auto n = CheckedInt(text, std::nullopt);
    if (!n) return std::nullopt;
    field = *n;
    return std::to_string(*n);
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
    return StoreBarName(dia, text);
}

std::string BarNameOf(int32_t dia) {
    std::string text;
    BarDiaName(dia >= 0 && dia <= 100 ? dia : 0, 0, text);  // a broken row reads as none
    return text;
}

std::string PutBarName(OptCalState& s, std::string_view text) {
    return StoreBarName(s.WorkEntry.GasFromRow, text);
}

bool PutRowFormula(OptCalState& s, std::string_view text, int32_t row) {
    return StoreFormula(FieldsOf(s, row).Formula, text, kFormulaField);
}

bool PutRowCountFormula(OptCalState& s, std::string_view text, int32_t row) {
    return StoreFormula(FieldsOf(s, row).Count, text, kCountField);
}

std::optional<std::string> PutRowAnchorCount(OptCalState& s, std::string_view text, int32_t row) {
    return PutBarCount(s.WorkEntry.Rebar.at(static_cast<std::size_t>(row)).TeiCount, text);
}

std::optional<std::string> PutRowJointCount(OptCalState& s, std::string_view text, int32_t row) {
    return PutBarCount(s.WorkEntry.Rebar.at(static_cast<std::size_t>(row)).TsugiCount, text);
}

std::optional<std::string> PutRowExtraCount(OptCalState& s, std::string_view text, int32_t row) {
    return PutBarCount(s.WorkEntry.Rebar.at(static_cast<std::size_t>(row)).YoCount, text);
}

void PutRowMemo(OptCalState& s, std::string_view text, int32_t row) {
    if (OptTypedRow* t = TypedRow(s, row))
        t->Memo.Set(text);
    else if (s.CurGrid == kRebarGrid)
        s.WorkEntry.Rebar.at(static_cast<std::size_t>(row)).Memo.Set(text);
}

OptItemRow* EarthRowOf(OptCalState& s, int32_t grid, int32_t row) {
    const int32_t slot = EarthSlotOfGrid(grid);
    if (slot == 0) return nullptr;
    return &s.WorkEntry.Blocks.at(static_cast<std::size_t>(slot - 1)).at(static_cast<std::size_t>(row));
}

int32_t EarthSlotOfGrid(int32_t grid) {
    // grids 4..14 in slot order: 根伐 埋戻 残土 盛土 スキ取 捨コン 地業 ﾗｯﾌﾟﾙ 捨コン型枠 ﾗｯﾌﾟﾙ型枠
    for (int32_t slot = 1; slot <= kOptBlocks; ++slot)
        if (GridOfEarthSlot(slot) == grid) return slot;
    return 0;
}

int32_t GridOfEarthSlot(int32_t slot) {
    static constexpr std::array<int32_t, kOptBlocks> kGrids{4, 7, 6, 5, 11, 8, 9, 10, 13, 14};
    return slot >= 1 && slot <= kOptBlocks ? kGrids[static_cast<std::size_t>(slot - 1)] : 0;
}

}  // namespace tesk
