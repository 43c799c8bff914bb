#include "core/shiyo/ShiyoCells.h"

#include <cctype>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/state/MxRangeRecord.h"

namespace tesk {

namespace {

using K = ShiyoCellKind;
constexpr unsigned M = kRejectMarkers, W = kRejectW, G = kRejectG, H = kRejectH, C = kRejectC, J = kRejectJ;

constexpr std::size_t Step(std::size_t first, int row, int firstRow, std::size_t stride = 11) {
    return first + stride * static_cast<std::size_t>(row - firstRow);
}

std::optional<ShiyoCellField> FootingRow(int r) {
    if (r == 2 || r == 3) return ShiyoCellField{K::Length, Step(16, r, 2), M | H};
    if (r >= 4 && r <= 6) return ShiyoCellField{K::Number, Step(40, r, 4, 4)};
    if (r == 7 || r == 8) return ShiyoCellField{K::Number, FootingFields::Cover, 0, r - 7};
    if (r >= 9 && r <= 14) return ShiyoCellField{K::Length, Step(FootingFields::Extra, r, 9)};
    if (r >= 15 && r <= 20) return ShiyoCellField{K::Flag, Step(FootingFields::HookFlags, r, 15, 1)};
    return std::nullopt;
}

std::optional<ShiyoCellField> BaseColumnRow(int r) {
    switch (r) {
        case 2:
        case 3:
            return ShiyoCellField{K::Length, Step(16, r, 2), M | G};
        case 4:
            return ShiyoCellField{K::Number, BaseColumnFields::Margin};
        case 5:
            return ShiyoCellField{K::Number, BaseColumnFields::Cover};
        case 6:
            return ShiyoCellField{K::Length, BaseColumnFields::ExtraMain, G};
        case 7:
            return ShiyoCellField{K::Length, BaseColumnFields::ExtraSub, G};
        case 8:
            return ShiyoCellField{K::Flag, BaseColumnFields::HookMain};
        case 9:
            return ShiyoCellField{K::Flag, BaseColumnFields::HookSub};
        default:
            return std::nullopt;
    }
}

std::optional<ShiyoCellField> SlabRow(ShiyoPage page, int r) {
    using F = SlabFields;
    static constexpr std::array<std::size_t, 8> anchors{F::UpperOuter, F::LowerOuter, F::UpperInner,
                                                        F::LowerInner, F::UpperGS,    F::LowerGS,
                                                        F::UpperBS,    F::LowerBS};
    if (r == 2)
        return ShiyoCellField{K::Length, shiyo_field::Lap, page == ShiyoPage::Doma ? M | G : M | G | H};
    if (r == 3) return ShiyoCellField{K::Number, F::Cover};
    if (r >= 4 && r <= 11) return ShiyoCellField{K::Length, anchors[static_cast<std::size_t>(r - 4)]};
    if (r == 12) return ShiyoCellField{K::Length, F::UpperCantilever, G};
    if (r == 13) return ShiyoCellField{K::Length, F::LowerCantilever, G};
    if (r == 14) return ShiyoCellField{K::Length, F::ExtraTop, G};
    return std::nullopt;
}

std::optional<ShiyoCellField> BeamRow(ShiyoPage page, int r, bool topBarView) {
    const auto& f = BeamFieldsOf(page);
    bool ground = page == ShiyoPage::GroundBeam;
    switch (r) {
        case 2:
            return ShiyoCellField{K::Length, shiyo_field::Lap, M | W | C};
        case 3:
            return ShiyoCellField{K::Length, f.webLap, ground ? M | W | C : M | C};
        case 4:
            return ShiyoCellField{K::Length, shiyo_field::Hook, M | W | C};
        case 5:
            return ShiyoCellField{K::Number, ground ? f.leanMargin : f.cover};
        case 6:
            if (ground) return ShiyoCellField{K::Number, f.gravelMargin};
            return std::nullopt;
        case 7:
            if (ground) return ShiyoCellField{K::Number, f.cover};
            return std::nullopt;
        default:
            break;
    }
    if (r >= 8 && r <= 29) {
        std::size_t base = f.anchor + (topBarView ? BeamFields::TopBarOffset : 0);
        unsigned checks = r <= 17 ? W : r <= 27 ? W | C : C;
        return ShiyoCellField{
            K::Length,
            base + 11 * static_cast<std::size_t>(kBeamAnchorOfRow[static_cast<std::size_t>(r - 8)]), checks};
    }
    if (r >= 30 && r <= 32) return ShiyoCellField{K::Length, Step(f.extra, r, 30), W};
    if (r >= 33 && r <= 38) return ShiyoCellField{K::Range, Step(f.range, r, 33), M | W | C};
    if (r >= 39 && r <= 48) return ShiyoCellField{K::Flag, Step(f.hookFlags, r, 39, 1)};
    return std::nullopt;
}

std::optional<ShiyoCellField> ColumnRow(int r) {
    using F = ColumnFields;
    switch (r) {
        case 2:
            return ShiyoCellField{K::Length, shiyo_field::Lap, M | G};
        case 3:
            return ShiyoCellField{K::Length, shiyo_field::Hook, G};
        case 4:
            return ShiyoCellField{K::Extension, F::FootExtension, M};
        case 5:
            return ShiyoCellField{K::Extension, F::HeadExtension, M};
        case 6:
            return ShiyoCellField{K::Number, F::Cover};
        case 7:
            return ShiyoCellField{K::Length, F::ExtraMain, G};
        case 8:
            return ShiyoCellField{K::Length, F::ExtraSub, G};
        case 9:
            return ShiyoCellField{K::Flag, F::HookMain};
        case 10:
            return ShiyoCellField{K::Flag, F::HookSub};
        case 11:
            return ShiyoCellField{K::Length, F::StudUpper};
        case 12:
            return ShiyoCellField{K::Length, F::StudLower};
        default:
            return std::nullopt;
    }
}

std::optional<ShiyoCellField> WallRow(int r) {
    using F = WallFields;
    if (r >= 2 && r <= 5) return ShiyoCellField{K::Length, Step(16, r, 2), M | G | C | J};
    if (r == 6) return ShiyoCellField{K::Number, F::LeanMargin};
    if (r == 7) return ShiyoCellField{K::Number, F::GravelMargin};
    if (r == 8) return ShiyoCellField{K::Number, F::Cover};
    if (r >= 9 && r <= 25) {
        unsigned checks = (r == 9 || r == 10)    ? C | J
                          : (r == 13 || r == 14) ? C
                          : (r == 17 || r == 18) ? G | J
                                                 : G | C | J;
        return ShiyoCellField{K::Length, Step(F::Anchor, r, 9), checks};
    }
    switch (r) {
        case 26:
            return ShiyoCellField{K::Diameter, F::UDiaVertical};
        case 27:
            return ShiyoCellField{K::Pitch, F::UPitchVertical};
        case 28:
            return ShiyoCellField{K::Length, F::ULengthVertical, G | C | J};
        case 29:
            return ShiyoCellField{K::Diameter, F::UDiaHorizontal};
        case 30:
            return ShiyoCellField{K::Pitch, F::UPitchHorizontal};
        case 31:
            return ShiyoCellField{K::Length, F::ULengthHorizontal, G | C | J};
        default:
            return std::nullopt;
    }
}

const char* LengthCharacters(ShiyoPage page) {
    switch (page) {
        case ShiyoPage::Footing:
            return "#&*+-./0123456789DHdhm";
        case ShiyoPage::BaseColumn:
            return "#&*+-./0123456789Ddm";
        case ShiyoPage::RPlate:
        case ShiyoPage::Slab:
        case ShiyoPage::Doma:
            return "#&*+-./0123456789DGHdghm";
        case ShiyoPage::GroundBeam:
        case ShiyoPage::Beam:
            return "#&*+-./0123456789CDGHWcdghmw";
        case ShiyoPage::Column:
            return "#&*+-./0123456789DGdgm";
        case ShiyoPage::Wall:
            return "#&*+-./0123456789CDGJWcdgjmw";
    }
    return "";
}

// The first character of the text outside the set, as UTF-8; empty when every one belongs.
std::string ForeignCharacter(std::string_view text, std::string_view allowed) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (len > 1 || allowed.find(text[i]) == std::string_view::npos)
            return std::string(text.substr(i, len));
        i += len;
    }
    return {};
}

bool RefuseForeign(std::string_view text, std::string_view allowed, const char* example) {
    auto bad = ForeignCharacter(text, allowed);
    if (bad.empty()) return false;
    Messages().Error(bad + "は使用できません\r\n" + example);
    return true;
}

// The digits and points of the text in order, when they form one number (a whole number in
// the 32-bit range, or a decimal number); nullopt when they do not.
std::optional<std::string> JoinedNumber(std::string_view text) {
    std::string joined;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.') joined += c;
    if (joined.empty()) return joined;
    bool ok = joined.find('.') == std::string::npos ? ParseInt32(joined).has_value()
                                                    : ParseReal(joined).has_value();
    if (!ok) return std::nullopt;
    return joined;
}

bool OnlyDigitsAndPoints(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    return true;
}

std::string ApplyChecks(std::string text, unsigned checks) {
    if (checks & kRejectMarkers) text = RejectMarkers(text);
    static constexpr std::array<std::pair<unsigned, char>, 5> letters{
        {{kRejectW, 'W'}, {kRejectG, 'G'}, {kRejectH, 'H'}, {kRejectC, 'C'}, {kRejectJ, 'J'}}};
    for (auto [bit, letter] : letters)
        if (checks & bit) text = RejectLetter(text, letter);
    return text;
}

std::string DiameterText(std::string_view text, const std::array<std::string, 101>& diaNames) {
    if (text == "*") return "*";
    auto known = [&](std::string_view part) {
        part = Trim(part);
        return DiaRowOf(diaNames, part, DiaMatch::LastOrBlank) ? std::string(part) : std::string();
    };
    auto dot = text.find('.');
    std::string first = known(text.substr(0, dot));
    if (first.empty() || dot == std::string_view::npos) return first;
    std::string second = known(text.substr(dot + 1));
    return second.empty() ? first : first + "." + second;
}

}  // namespace

std::optional<ShiyoCellField> ShiyoRowField(ShiyoPage page, int row, bool topBarView) {
    switch (page) {
        case ShiyoPage::Footing:
            return FootingRow(row);
        case ShiyoPage::BaseColumn:
            return BaseColumnRow(row);
        case ShiyoPage::RPlate:
        case ShiyoPage::Slab:
        case ShiyoPage::Doma:
            return SlabRow(page, row);
        case ShiyoPage::GroundBeam:
        case ShiyoPage::Beam:
            return BeamRow(page, row, topBarView);
        case ShiyoPage::Column:
            return ColumnRow(row);
        case ShiyoPage::Wall:
            return WallRow(row);
    }
    return std::nullopt;
}

std::string CheckLengthText(std::string_view text, ShiyoPage page, const ShiyoSymbolTable& table,
                            std::string_view grade) {
    std::string kept(text);
    std::string work(text);
    for (int k = 0; k <= 9; ++k) {
        std::string marker = "N" + std::to_string(k);
        auto pos = work.find(marker);
        if (pos == std::string::npos) continue;
        char before = pos > 0 ? work[pos - 1] : '\0';
        char after = pos + 2 < work.size() ? work[pos + 2] : '\0';
        if (before == '*' || after == '*') {
            Messages().Error(marker + "は倍数できません。");
            return "0";
        }
        if (before == '/' || after == '/') {
            Messages().Error(marker + "は除算できません。");
            return "0";
        }
        work.replace(pos, 2, "0d");
    }

    // An empty grade-row name marks an unused row, never the row of a column without a grade.
    int gradeRow = -1;
    for (int r = 0; r < kGradeRowCount && !grade.empty(); ++r)
        if (table.GradeRows[static_cast<std::size_t>(r)] == grade) {
            gradeRow = r;
            break;
        }
    for (int round = 0; round < 10 && gradeRow >= 0; ++round) {
        int best = -1;
        std::size_t bestLength = 0;
        for (int s = 0; s < kSymbolCount; ++s) {
            auto symbol = Trim(table.Symbols[static_cast<std::size_t>(s)]);
            if (symbol.empty() || symbol.size() <= bestLength || work.find(symbol) == std::string::npos)
                continue;
            best = s;
            bestLength = symbol.size();
        }
        if (best < 0) break;
        auto symbol = Trim(table.Symbols[static_cast<std::size_t>(best)]);
        work.replace(work.find(symbol), symbol.size(),
                     table.Values[static_cast<std::size_t>(best)][static_cast<std::size_t>(gradeRow)]);
    }

    if (RefuseForeign(work, LengthCharacters(page), "例　40d  0.15m")) return "0";

    if (OnlyDigitsAndPoints(work)) {
        work += "d";
        kept = work;
    }

    if (!JoinedNumber(work)) {
        std::string digits;
        for (char c : work)
            if ((c >= '0' && c <= '9') || c == '.') digits += c;
        InputCheck check;
        check.InputIsInteger = digits.find('.') == std::string::npos ? 1 : 0;
        check.CheckNumberText(digits);
        Messages().Error("入力が不適切です");
        return "0";
    }
    return kept;
}

// The letters a number text may carry, blanked by CheckDigitsNumber: 'A' to 'z', with the six
// signs between the two cases.
constexpr char kBlankedFrom = 'A';
constexpr char kBlankedTo = 'z';

std::string CheckDigitsNumber(std::string_view text) {
    auto joined = JoinedNumber(text);
    if (!joined) return "9999";
    if (joined->empty()) return "0";
    std::string blanked(text);
    for (char& c : blanked)
        if (c >= kBlankedFrom && c <= kBlankedTo) c = ' ';
    return blanked;
}

std::string CheckExtensionText(std::string_view text) {
    if (RefuseForeign(text, "+-./0123456789CGHcdghm", "例　H/2   2m")) return "0.00m";
    if (text.find_first_of("Hh") != std::string_view::npos) return std::string(text);
    // Only a bare number is a length in m: "35d" is a length of its own.
    if (text.find('m') == std::string_view::npos && (text.empty() || ParseReal(text)))
        return std::string(text) + "m";
    return std::string(text);
}

std::string CheckTopRangeText(std::string_view text) {
    if (RefuseForeign(text, "&*+-./0123456789DLdlm", "例　L/4+D")) return {};
    return std::string(text);
}

float CellNumber(std::string_view text) {
    std::string t(text);
    InputCheck check;
    check.CheckNumberText(t);
    if (check.InputError != 0) return 0;
    return static_cast<float>(*ParseReal(t));
}

std::string RejectMarkers(std::string_view text) {
    for (int k = 0; k <= 9; ++k)
        if (text.find("N" + std::to_string(k)) != std::string_view::npos) {
            Messages().Error("この欄では箇所指定は使用できません。");
            return {};
        }
    return std::string(text);
}

std::string RejectLetter(std::string_view text, char letter) {
    for (char c : text)
        if (std::toupper(static_cast<unsigned char>(c)) == letter) {
            Messages().Error(std::string("この欄では") + letter + "は使用できません。");
            return {};
        }
    return std::string(text);
}

int32_t WeldRowOf(std::string_view text, const std::array<std::string, 101>& diaNames) {
    return DiaRowOf(diaNames, text, DiaMatch::LastOrBlank);
}

std::string WeldRowText(int32_t row, const std::array<std::string, 101>& diaNames) {
    if (row <= 0 || row > 100) return "なし";
    return diaNames[static_cast<std::size_t>(row)];
}

std::string StoreShiyoCell(ShiyoData& data, const ShiyoCellTarget& target, int gridColumn, int gridRow,
                           std::string_view text, const std::array<std::string, 101>& diaNames) {
    if (gridColumn == 2 && gridRow == 0) {
        Messages().Error(
            "この欄には入力できません。この列の入力は規格が設定されていない場合に適用されます。");
        return kNoGradeName;
    }
    int g = gridColumn - 2;
    if (g < 0 || g >= kShiyoGradeColumns) return std::string(text);
    auto& rule = data.Rules.At(target.page, g, target.spec, target.namePage);

    auto finish = [&](ShiyoRule& r, std::size_t offset, std::string final) {
        if (SjisLength(final) > ShiyoRule::TextCapacity) {
            Messages().Error("10バイト以内で入力してください");
            r.SetText(offset, "");
            return std::string();
        }
        r.SetText(offset, final);
        return final;
    };

    if (gridRow == 0) return finish(rule, shiyo_field::GradeName, std::string(text));
    if (gridRow == 1) {
        rule.SetInt(shiyo_field::WeldFromRow, WeldRowOf(text, diaNames));
        return WeldRowText(rule.WeldFromRow(), diaNames);
    }

    auto field = ShiyoRowField(target.page, gridRow, target.topBarView);
    if (!field) return std::string(text);
    auto& record = field->gradeColumn >= 0
                       ? data.Rules.At(target.page, field->gradeColumn, target.spec, target.namePage)
                       : rule;
    const auto& table = data.Symbols.at(static_cast<std::size_t>(target.spec));
    std::string grade = g == 0 ? std::string(kNoGradeName) : rule.GradeName();

    switch (field->kind) {
        case ShiyoCellKind::Number: {
            float v = CellNumber(text);
            record.SetReal(field->offset, v);
            return FloatToStrUp2(v);
        }
        case ShiyoCellKind::Flag:
            record.SetFlag(field->offset, text == "1" ? 1 : 0);
            return text == "1" ? "1" : "0";
        case ShiyoCellKind::Diameter:
            return finish(record, field->offset, DiameterText(text, diaNames));
        case ShiyoCellKind::Pitch: {
            if (text == "*") return finish(record, field->offset, "*");
            std::string t = CheckLengthText(text, target.page, table, grade);
            return finish(record, field->offset, t.substr(0, t.find('d')));
        }
        case ShiyoCellKind::Length:
            return finish(record, field->offset,
                          ApplyChecks(CheckLengthText(text, target.page, table, grade), field->checks));
        case ShiyoCellKind::Extension:
            return finish(record, field->offset, ApplyChecks(CheckExtensionText(text), field->checks));
        case ShiyoCellKind::Range:
            return finish(record, field->offset, ApplyChecks(CheckTopRangeText(text), field->checks));
    }
    return std::string(text);
}

}  // namespace tesk
