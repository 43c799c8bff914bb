#include "core/calc/CalcLength.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "core/base/BaseSub.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kNoMarkerNote = 555;  // PlaceholderNoteOff: markers are replaced, not collected
constexpr std::size_t kMarkerCapacity = 20;
constexpr std::size_t kOperandCapacity = 100;  // of the part after "&" or "#"
constexpr int kExpandPasses = 100;
constexpr int kLetterLimit = 101;   // passes of the length texts' letters
constexpr int kReplaceLimit = 100;  // occurrences of an added formula's letter
constexpr int kParenPasses = 101;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The separators of a length text's tokens.
constexpr std::array<bool, 256> kIsLengthSeparator = [] {
    std::array<bool, 256> t{};
    for (const char c : std::string_view("#&()*+-/{}")) t[static_cast<unsigned char>(c)] = true;
    return t;
}();

// The position of the first `a` or `b`.
std::size_t FirstOf(std::string_view text, char a, char b) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == a || text[i] == b) return i;
    return std::string_view::npos;
}

// Replaces, left to right, up to `limit` characters `a` or `b` by value(). Where the
// replaced character stands next to a digit a "*" goes between, so that "2h" is 2 times h.
template <class Value>
std::string Substitute(std::string_view text, char a, char b, Value&& value, int limit) {
    if (FirstOf(text, a, b) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c != a && c != b) || limit <= 0) {
            out += c;
            continue;
        }
        --limit;
        if (!out.empty() && IsDigit(out.back())) out += '*';
        out += value();
        if (i + 1 < text.size() && IsDigit(text[i + 1])) out += '*';
    }
    return out;
}

// The text of a member value, formatted at its first use only.
struct ValueText {
    float value;
    std::string text;
    std::string_view operator()() {
        if (text.empty()) text = FloatToStrUp2(value);
        return text;
    }
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "g" of columns and walls: the value at the bar's side, 0 for neither side.
float BySide(int32_t side, float top, float foot) { return side == 1 ? top : side == 2 ? foot : 0.0f; }

std::string GradeNameOf(const CalcWork& w) {
    if (w.Setup.KikakuNo < 1 || w.Setup.KikakuNo > 9) return kNoGradeName;
    const auto& grades = w.Setup.ShiyoKind == static_cast<int32_t>(ShiyoPage::GroundBeam)
                             ? w.Setup.GroundBeamGrade
                             : w.Setup.SpecGrade;
    return grades[static_cast<std::size_t>(w.Setup.KikakuNo)];
}

// The general decimal text of a number (0.022 for 22 mm).
std::string GeneralText(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Splits at the operator at `at`: the part before and at most 100 characters after; an empty
// first part takes the second's text, an empty second part is "0".
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::size_t at) {
    std::string_view first = text.substr(0, at), second = text.substr(at + 1, kOperandCapacity);
    if (first.empty()) {
        first = second;
        second = {};
    }
    if (second.empty()) second = "0";
    return {first, second};
}

}  // namespace

double FormulaValue(TFormula& f, std::string_view text) {
    double value = 0;
    EvaluateFormula(f, text, value);
    return value;
}

bool ConfirmContinue(const std::string& text) {
    if (Messages().Show(MsgKind::Question, text, MsgButtons::YesCancel, MsgResult::Yes, kConfirmCaption) ==
        MsgResult::Yes)
        return true;
    AppState().CalcCancel = 1;
    return false;
}

std::string SubstLengthLetters(CalcWork& w, std::string_view text, bool withJ) {
    std::string s(text);
    auto put = [&](char letter, float value) {
        s = Substitute(s, letter, Upper(letter), ValueText{value, {}}, kLetterLimit);
    };
    switch (w.CalcType) {
        case kMemberFooting:
            put('h', w.Member.FootingBaseHeight);
            break;
        case kMemberBaseColumn:
        case kMemberColumn:
            put('g', BySide(w.Setup.BarSide, w.Member.GirderDepthAbove, w.Member.GirderDepthBelow));
            break;
        case kMemberGirder:
            put('l', w.Member.SpanL);
            put('c', w.Setup.LetterCG);
            put('h', w.Setup.GirderLetterH);
            put('a', w.Setup.GirderLetterA);
            put('g', w.Setup.LetterCG);
            put('w', w.Setup.GirderLetterW);
            break;
        case kMemberRPlate:
        case kMemberSlab: {
            put('h', w.Member.SlabA);
            // The first "g" takes the value; it is spent then.
            s = Substitute(
                s, 'g', 'G',
                [&] {
                    const std::string v = FloatToStrUp2(w.Setup.SlabLetterG);
                    w.Setup.SlabLetterG = 0;
                    return v;
                },
                kLetterLimit);
            break;
        }
        case kMemberWall:
            put('g', BySide(w.Setup.BarSide, w.Member.WallG1, w.Setup.WallG2));
            put('w', w.Member.SlabA);
            put('c', w.Setup.LetterCG);
            if (withJ) put('j', w.Setup.WallLetterJ);
            break;
        default:
            break;
    }
    return s;
}

namespace {

// LargerSmallerValue; `fault` (when given) takes the first fault of the evaluator among the
// parts.
float LargerSmaller(CalcWork& w, std::string_view text, bool withJ, std::optional<int32_t> expandDiameter,
                    FormulaOutcome* fault) {
    auto value = [&](std::string_view part) {
        std::string s = SubstLengthLetters(w, part, withJ);
        if (expandDiameter) s = ExpandBarToken(w, s, *expandDiameter);
        double v = 0;
        const FormulaOutcome outcome = EvaluateFormula(w.Formula1, s, v);
        if (fault && *fault == FormulaOutcome::Value) *fault = outcome;
        return static_cast<float>(v);
    };
    // The larger of the halves around the first "&".
    auto larger = [&](std::string_view part) {
        const std::size_t p = part.find('&');
        if (p == std::string_view::npos) return value(part);
        const auto [a, b] = SplitAt(part, p);
        const float va = value(a), vb = value(b);
        return va >= vb ? va : vb;
    };
    const std::size_t q = text.find('#');
    if (q == std::string_view::npos) return larger(text);
    const auto [a, b] = SplitAt(text, q);
    const float va = larger(a), vb = larger(b);
    return va >= vb ? vb : va;
}

}  // namespace

float LargerSmallerValue(CalcWork& w, std::string_view text, bool withJ,
                         std::optional<int32_t> expandDiameter) {
    return LargerSmaller(w, text, withJ, expandDiameter, nullptr);
}

float EvalLengthText(CalcWork& w, std::string_view text, int32_t diameter) {
    return EvalLengthText(w, text, diameter, nullptr);
}

float EvalLengthText(CalcWork& w, std::string_view text, int32_t diameter, FormulaOutcome* fault) {
    std::string s(text);
    w.Member.HonsuMarkers.clear();
    const bool collect = AppState().PlaceholderNoteOff != kNoMarkerNote;
    const bool anyMarker = s.find('N') != std::string::npos;
    for (char k = '0'; k <= '9' && anyMarker; ++k) {
        const char marker[2] = {'N', k};
        const std::size_t at = s.find(std::string_view(marker, 2));
        if (at == std::string::npos) continue;
        s.replace(at, 2, "0");
        if (collect && w.Member.HonsuMarkers.size() + 2 <= kMarkerCapacity)
            w.Member.HonsuMarkers.append(marker, 2);
    }

    for (int pass = 0; pass < kExpandPasses; ++pass) {
        std::string next;
        next.reserve(s.size() + 8);
        std::size_t start = 0;
        for (std::size_t i = 0; i <= s.size(); ++i) {
            if (i < s.size() && !kIsLengthSeparator[static_cast<unsigned char>(s[i])]) continue;
            next += ExpandBarToken(w, std::string_view(s).substr(start, i - start), diameter);
            if (i < s.size()) next += s[i];
            start = i + 1;
        }
        if (next == s) break;
        s = std::move(next);
    }
    return LargerSmaller(w, s, true, std::nullopt, fault);
}

std::string ExpandBarToken(CalcWork& w, std::string_view token, int32_t diameter) {
    std::string result;
    // A symbol name has at most kSymbolCapacity Shift-JIS bytes, each at most 3 bytes of UTF-8.
    if (w.Shiyo && w.Setup.ShiyoSet >= 0 && w.Setup.ShiyoSet < kShiyoSpecCount && !token.empty() &&
        token.size() <= 3 * kSymbolCapacity) {
        const ShiyoSymbolTable& table = w.Shiyo->Symbols[static_cast<std::size_t>(w.Setup.ShiyoSet)];
        for (std::size_t i = 0; i < table.Symbols.size(); ++i) {
            const std::string& held = table.Symbols[i];
            // A cheap look at the first character before the trim (only a blank may stand there).
            if (held.empty() || (held.front() != token.front() && held.front() != ' ')) continue;
            const std::string_view name = Trim(held);
            if (name.empty() || name != token) continue;
            const std::string grade = GradeNameOf(w);
            bool found = false;
            for (std::size_t row = 0; row < table.GradeRows.size() && !found; ++row) {
                if (table.GradeRows[row] != grade) continue;
                result = table.Values[i][row];
                found = true;
            }
            if (!found && AppState().CalcCancel == 0) {
                result = "0";
                ConfirmContinue(std::string(token) + "が" + grade + "の鉄筋に設定されていますが、\r" +
                                "仕様の係数登録がされていません。\r仕様" +
                                std::to_string(w.Setup.ShiyoSet + 1) +
                                "の係数登録を確認してください。\rこのまま計算を続けますか？");
            }
        }
    }
    if (!result.empty()) return result;

    std::string s(token);
    const std::size_t d = FirstOf(s, 'd', 'D');
    if (d != std::string::npos) {
        s.erase(d, 1);
        const std::string metres = GeneralText(diameter / 1000.0);
        // A lone "d" is one diameter.
        if (s.empty())
            s = metres;
        else
            s.insert(d, "*" + metres);
        s = FloatToStrUp2(static_cast<float>(FormulaValue(w.Formula1, s)));
    }
    const std::size_t m = FirstOf(s, 'm', 'M');
    if (m != std::string::npos) s.erase(m, 1);
    return s;
}

std::string SubstLetterValue(std::string_view text, char letter, float value) {
    const char lower = static_cast<char>(letter - 'A' + 'a');
    ValueText valueText{value, {}};
    const std::string upper = Substitute(text, letter, letter, valueText, kReplaceLimit);
    return Substitute(upper, lower, lower, valueText, kReplaceLimit);
}

std::string SubstMemberLetters(const CalcWork& w, std::string_view text) {
    std::string s(text);
    auto put = [&](char letter, float value) { s = SubstLetterValue(s, letter, value); };
    switch (w.CalcType) {
        case kMemberFooting:
            put('A', w.Member.FootingA);
            put('B', w.Member.FootingB);
            put('C', w.Member.FootingBaseHeight);
            break;
        case kMemberBaseColumn:
        case kMemberColumn:
            put('A', w.Member.SizeX);
            put('B', w.Member.SizeY);
            put('L', w.Member.ColumnHeight);
            put('E', w.Member.HoopSizeX);
            put('F', w.Member.HoopSizeY);
            if (w.CalcType == kMemberBaseColumn) {
                put('C', w.Member.ColumnHeight);
                put('G', w.Member.ColumnHeight + w.Member.FootingBaseHeight + w.Member.FootingSlopeHeight);
            } else {
                put('C', w.Member.ColumnHeight - w.Member.GirderDepthAbove);
                put('G', w.Member.GirderDepthAbove);
            }
            break;
        case kMemberGirder:
            put('A', w.Member.GirderA);
            put('B', w.Member.GirderB);
            put('L', w.Member.SpanL);
            put('E', w.Member.GirderE);
            put('F', w.Member.GirderF);
            break;
        case kMemberRPlate:
        case kMemberSlab:
            put('A', w.Member.SlabA);
            put('S', w.Member.SlabS);
            put('L', w.Member.SlabL);
            break;
        case kMemberWall:
            put('A', w.Member.SlabA);
            put('W', w.Member.SpanL);
            put('H', w.Member.WallH);
            break;
        default:
            break;
    }
    return s;
}

float EvalParenFormula(CalcWork& w, std::string_view text) {
    std::string s(text);
    for (int pass = 0; pass < kParenPasses; ++pass) {
        const std::size_t close = s.find(')');
        if (close == std::string::npos) break;
        const std::size_t open = s.rfind('(', close);
        if (open == std::string::npos) break;  // unbalanced: the whole text is worth 0
        const double v = FormulaValue(w.Formula1, std::string_view(s).substr(open + 1, close - open - 1));
        s.replace(open, close - open + 1, FloatToStr5(static_cast<float>(v)));
        const std::size_t minus = s.find("--");
        if (minus == 0)
            s.erase(0, 2);
        else if (minus != std::string::npos)
            s.replace(minus, 2, "+");
    }
    return static_cast<float>(FormulaValue(w.Formula1, s));
}

namespace {

// The digits of the row's name as a number, whole millimetres (none after a point); nullopt
// when it has none.
std::optional<int32_t> DigitsOfRow(int32_t row) {
    if (row < 1 || row > 100) return std::nullopt;
    const std::string_view name = Trim(Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)]);
    int64_t v = 0;
    bool any = false;
    for (const char c : name.substr(0, name.find('.'))) {
        if (!IsDigit(c)) continue;
        any = true;
        v = std::min<int64_t>(v * 10 + (c - '0'), INT32_MAX);
    }
    if (!any) return std::nullopt;
    return static_cast<int32_t>(v);
}

}  // namespace

int32_t DiameterOfRow(int32_t row) { return DigitsOfRow(row).value_or(0); }
int32_t DiameterOfRowOr100(int32_t row) { return DigitsOfRow(row).value_or(100); }

int32_t DiameterRowOfName(std::string_view name) {
    return DiaRowOf(Defaults().MxRangeData.DiaNames, name, DiaMatch::LastOrBlank);
}

int32_t GetKikakuNo(const CalcWork& w, int32_t shiyoKind, int32_t row) {
    if (row < 1 || row > 100) return 0;
    const std::string& grade = Defaults().BarGradeNames[static_cast<std::size_t>(row)];
    if (Trim(grade).empty()) return 0;
    const auto& columns = shiyoKind == static_cast<int32_t>(ShiyoPage::GroundBeam) ? w.Setup.GroundBeamGrade
                                                                                   : w.Setup.SpecGrade;
    for (std::size_t c = 1; c < columns.size(); ++c)
        if (columns[c] == grade) return static_cast<int32_t>(c);
    ProjectState& app = AppState();
    if (app.CalcCancel == 0 && app.NoKikakuAgreed == 0 &&
        ConfirmContinue(grade + "が" + Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)] +
                        "で入力されていますが,仕様にデータがありません。\r" +
                        "仕様に規格登録されていない鉄筋は、「規格なし]の仕様で計算してもよろしいですか？"))
        app.NoKikakuAgreed = 1;
    return 0;
}

}  // namespace tesk
