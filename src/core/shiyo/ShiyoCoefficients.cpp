#include "core/shiyo/ShiyoCoefficients.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/base/BaseSub.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"

namespace tesk {

namespace {

// Member letters that the length texts use, so a symbol may not be one alone.
bool IsReservedLetter(const std::string& t) {
    if (t.size() != 1) return false;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[0])));
    return std::string_view("gdcwhlab").find(c) != std::string_view::npos;
}

}  // namespace

std::string StoreSymbolCell(ShiyoSymbolTable& table, int column, int row, std::string_view text) {
    std::string t(Trim(text, kBlankOrControl));
    if (column < 0 || column >= kSymbolCount || row < 0 || row > kGradeRowCount) return t;
    if (column == 0) {
        if (row > 0) table.GradeRows[static_cast<std::size_t>(row - 1)] = SjisCut(t, 10);
        return t;
    }
    auto symbol = static_cast<std::size_t>(column - 1);
    if (row == 0) {
        if (IsReservedLetter(t)) {
            Messages().Error(t + "は単独では使用できません" + t + "1," + t + "2はＯＫ");
            return {};
        }
        table.Symbols[symbol] = SjisCut(t, kSymbolCapacity);
        return t;
    }
    auto gradeRow = static_cast<std::size_t>(row - 1);
    if (table.GradeRows[gradeRow].empty() || table.Symbols[symbol].empty()) {
        Messages().Error("規格・記号が登録されていない欄には入力できません。");
        return {};
    }
    table.Values[symbol][gradeRow] = SjisCut(t, kSymbolValueCapacity);
    return t;
}

void SetStandardSymbols(ShiyoSymbolTable& table) {
    table.Clear();
    static constexpr std::array<const char*, 8> grades{"規格なし", "SD295A", "SD295B", "SD345",
                                                       "SDR295",   "SDR345", "SD390",  "SD490"};
    static constexpr std::array<const char*, 7> symbols{"L1", "L2", "L3b", "L3s", "L1H", "L2H", "L3Hb"};
    static constexpr std::array<const char*, 7> ordinary{"40d", "35d", "25d", "10d&0.15m",
                                                         "30d", "25d", "15d"};
    static constexpr std::array<const char*, 7> high{"45d", "40d", "25d", "10d&0.15m", "35d", "30d", "15d"};
    for (std::size_t r = 0; r < grades.size(); ++r) {
        table.GradeRows[r] = grades[r];
        const auto& values = r >= 6 ? high : ordinary;
        for (std::size_t c = 0; c < symbols.size(); ++c) table.Values[c][r] = values[c];
    }
    for (std::size_t c = 0; c < symbols.size(); ++c) table.Symbols[c] = symbols[c];
}

namespace {

void SetTexts(ShiyoRule& r, std::size_t first, int count, const char* text) {
    for (int i = 0; i < count; ++i) r.SetText(first + 11 * static_cast<std::size_t>(i), text);
}

void SetFlags(ShiyoRule& r, std::size_t first, int count, uint8_t v) {
    for (int i = 0; i < count; ++i) r.SetFlag(first + static_cast<std::size_t>(i), v);
}

void SetBeamAnchors(ShiyoRule& r, std::size_t base) {
    auto row = [&](int gridRow, const char* text) {
        r.SetText(
            base + 11 * static_cast<std::size_t>(kBeamAnchorOfRow[static_cast<std::size_t>(gridRow - 8)]),
            text);
    };
    for (int gridRow : {8, 11, 13, 16, 18, 20, 22, 24, 29}) row(gridRow, "L2");
    row(10, "C+L1");
    row(14, "c*2/3+0.2m");
    row(26, "0");
    row(27, "0");
    row(28, "W+L1");
}

void SetStandard(ShiyoRule& r) {
    using namespace shiyo_field;
    r.SetInt(WeldFromRow, 4);
    switch (r.Page()) {
        case ShiyoPage::Footing:
            r.SetText(Lap, "L1");
            r.SetText(Hook, "12.3d");
            for (auto off :
                 {FootingFields::LeanMargin, FootingFields::GravelMargin, FootingFields::RubbleMargin})
                r.SetReal(off, 0.1f);
            SetTexts(r, FootingFields::Extra, 6, "0");
            SetFlags(r, FootingFields::HookFlags, 6, 0);
            break;
        case ShiyoPage::BaseColumn:
            r.SetText(Lap, "L1");
            r.SetText(Hook, "12.3d");
            r.SetReal(BaseColumnFields::Margin, 0.0f);
            r.SetText(BaseColumnFields::ExtraMain, "0.15m");
            r.SetText(BaseColumnFields::ExtraSub, "0.15m");
            r.SetFlag(BaseColumnFields::HookMain, 0);
            r.SetFlag(BaseColumnFields::HookSub, 0);
            r.SetReal(BaseColumnFields::Cover, 0.06f);
            r.SetInt(BaseColumnFields::JointChoice, 0);
            break;
        case ShiyoPage::RPlate:
        case ShiyoPage::Slab:
        case ShiyoPage::Doma:
            r.SetText(Lap, "L1");
            r.SetText(SlabFields::ExtraTop, "15d");
            r.SetText(SlabFields::UpperOuter, "L2");
            r.SetText(SlabFields::LowerOuter, "L2");
            r.SetText(SlabFields::UpperCantilever, "0");
            r.SetText(SlabFields::LowerCantilever, "0");
            SetFlags(r, SlabFields::Flags, 4, 0);
            break;
        case ShiyoPage::GroundBeam:
        case ShiyoPage::Beam: {
            const auto& f = BeamFieldsOf(r.Page());
            r.SetText(Lap, "L1");
            r.SetText(Hook, "12.3d");
            r.SetText(f.webLap, "L1");
            if (r.Page() == ShiyoPage::GroundBeam) {
                r.SetReal(f.leanMargin, 0.1f);
                r.SetReal(f.gravelMargin, 0.1f);
            }
            SetBeamAnchors(r, f.anchor);
            SetBeamAnchors(r, f.anchor + BeamFields::TopBarOffset);
            SetTexts(r, f.extra, 3, "15d");
            static constexpr std::array<const char*, 6> ranges{"L/4", "*", "L/4", "L/4", "*", "L/4"};
            for (std::size_t i = 0; i < ranges.size(); ++i) r.SetText(f.range + 11 * i, ranges[i]);
            SetFlags(r, f.hookFlags, 10, 0);
            r.SetFlag(f.topSameAsMain, 1);
            r.SetFlag(f.fullAnchor, 0);
            break;
        }
        case ShiyoPage::Column:
            r.SetText(Lap, "L1");
            r.SetText(Hook, "12.3d");
            r.SetText(ColumnFields::FootExtension, "H/2");
            r.SetText(ColumnFields::HeadExtension, "H/2");
            r.SetText(ColumnFields::ExtraMain, "15d");
            r.SetText(ColumnFields::ExtraSub, "15d");
            SetFlags(r, ColumnFields::HookMain, 4, 0);  // both hooks and the options at 194, 195
            break;
        case ShiyoPage::Wall:
            r.SetText(WallFields::LapVertical, "L2");
            r.SetText(WallFields::LapHorizontal, "L2");
            r.SetText(WallFields::PressureLapVertical, "L1");
            r.SetText(WallFields::PressureLapHorizontal, "L1");
            r.SetReal(WallFields::LeanMargin, 0.1f);
            r.SetReal(WallFields::GravelMargin, 0.1f);
            for (int i = 0; i < 6; ++i)
                r.SetText(WallFields::Anchor + 22 * static_cast<std::size_t>(i), "L2");
            r.SetText(WallFields::FreeEnd, "0");
            SetTexts(r, WallFields::Opening, 3, "L1");
            r.SetText(WallFields::Taper, "15d");
            SetFlags(r, WallFields::Options, 3, 0);
            break;
    }
}

}  // namespace

bool AutoSetCoefficients(ShiyoData& data, int spec, std::optional<ShiyoPageScope> scope) {
    const auto& symbols = data.Symbols.at(static_cast<std::size_t>(spec)).Symbols;
    auto registered = std::count_if(symbols.begin(), symbols.end(),
                                    [](const std::string& s) { return s == "L1" || s == "L2"; });
    if (registered < 2) {
        Messages().Error(
            "係数の自動設定を実行するには、係数登録が必要です。\r\n係数登録を行った後、実行してください。");
        return false;
    }
    auto setPage = [&](ShiyoPage page, int namePage) {
        // Every grade column, the last one included: the page redraw shows the page values of
        // column 9, so it must hold what the setting wrote.
        for (int g = 0; g < kShiyoGradeColumns; ++g) SetStandard(data.Rules.At(page, g, spec, namePage));
    };
    if (scope) {
        setPage(scope->page, scope->namePage);
    } else {
        for (const auto& p : kShiyoPages)
            for (int n = 0; n < kShiyoNamePages; ++n) setPage(p.page, n);
    }
    return true;
}

}  // namespace tesk
