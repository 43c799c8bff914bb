#include "core/calc/CalcFormulas.h"

#include <cmath>

#include "core/base/NumberFormat.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLevels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr std::size_t kFormulaCapacity = 100;
constexpr std::size_t kCountCapacity = 20;
constexpr std::string_view kIronSeparators = "()*+-/{}";

// JointFlags, byte by byte.
enum JointFlag : std::size_t {
    kColumnJotL,
    kGirderJotL,
    kRplateJotL,
    kRplateJotS,
    kSlabJotL,
    kSlabJotS,
    kWallJotW,
    kWallJotH,
    kFootingJot,
    kColumnJot,
    kGirderJot,
    kRplateJot,
    kSlabJot,
    kWallJot,
};

bool Has(std::string_view text, std::string_view any) {
    return text.find_first_of(any) != std::string_view::npos;
}

std::string Cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

// A multiplier as a formula shows it: "2", or "1.500" when it has decimals.
std::string TimesText(float v) {
    std::string s = FloatToStr3(v);
    return s.find(".000") == std::string::npos ? s : FloatToStr0(v);
}

// The count, value and stored count of a row: "=" and the count text.
struct RowCount {
    std::string Count, Value;
};
RowCount CountRow(CalcWork& w, const std::string& countText) {
    const std::string text = Cut(countText, kCountCapacity);
    const std::string value = FloatToStrUp2(static_cast<float>(FormulaValue(w.Formula1, text)));
    return {Cut("=" + text, kCountCapacity), value};
}

void CalcAddAreaFormulas(CalcWork& w, const std::array<AddPartLine, 10>& lines, MemoPart& part) {
    const std::string pieces = std::to_string(w.Member.MemberPieces);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const AddPartLine& line = lines[k];
        if (line.Formula.text.empty()) continue;
        const std::string f = SubstMemberLetters(w, line.Formula.text);
        const float m =
            static_cast<float>(FormulaValue(w.Formula1, SubstMemberLetters(w, line.Multiplier.text)));
        const std::string formula = Cut("(" + f + ")*" + TimesText(m), kFormulaCapacity);
        const float v = EvalParenFormula(w, formula);
        const RowCount c = CountRow(w, FloatToStrUp2(v) + "*" + pieces);
        part.RowFormulas[k].Set(formula);
        part.RowCounts[k].Set(c.Count);
        part.RowValues[k].Set(c.Value);
        part.RowTypes[k] = line.Kind;
        part.RowNames[k].Set(line.Memo.text);
    }
}

// Whether joints are added to an added bar of the member type, by what its length formula holds.
bool JointsApply(int32_t calcType, std::string_view length) {
    const auto& flag = Defaults().MxRangeData.JointFlags;
    auto on = [&](JointFlag f) { return flag[f] != 0; };
    const bool hasL = Has(length, "lL"), hasW = Has(length, "wW"), hasH = Has(length, "hH"),
               hasS = Has(length, "sS");
    const bool plain = !hasL && !hasW && !hasH && !hasS;
    switch (calcType) {
        case kMemberFooting:
            return on(kFootingJot) && plain;
        case kMemberBaseColumn:
        case kMemberColumn:
            return (on(kColumnJot) && plain) || (on(kColumnJotL) && hasL);
        case kMemberGirder:
            return (on(kGirderJot) && plain) || (on(kGirderJotL) && hasL);
        case kMemberRPlate:
            return (on(kRplateJot) && plain) || (on(kRplateJotL) && hasL) || (on(kRplateJotS) && hasS);
        case kMemberSlab:
            return (on(kSlabJot) && plain) || (on(kSlabJotL) && hasL) || (on(kSlabJotS) && hasS);
        case kMemberWall:
            return (on(kWallJot) && plain) || (on(kWallJotH) && hasH) || (on(kWallJotW) && hasW);
        default:
            return false;
    }
}

std::string ReplaceAllD(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == 'd')
            out += "*t";
        else
            out += c;
    }
    return out;
}

}  // namespace

void CalcAddConFormulas(CalcWork& w, MemoBlock& memo) {
    CalcAddAreaFormulas(w, w.Setup.AddPart.Concrete, memo.Concrete);
}

void CalcAddKataFormulas(CalcWork& w, MemoBlock& memo) {
    CalcAddAreaFormulas(w, w.Setup.AddPart.Formwork, memo.Formwork);
}

void CalcAddIronFormulas(CalcWork& w, MemoBlock& memo) {
    const std::string pieces = std::to_string(w.Member.MemberPieces);
    for (std::size_t k = 0; k < w.Setup.AddPart.Rebar.size(); ++k) {
        const AddPartLine& line = w.Setup.AddPart.Rebar[k];
        const int32_t row = line.Kind;
        if (line.Formula.text.empty() || row < 1 || row > 100) continue;
        const int32_t d = DiameterOfRow(row);
        w.Setup.KikakuNo = GetKikakuNo(w, w.Setup.ShiyoKind, row);
        const auto grade = static_cast<std::size_t>(w.Setup.KikakuNo);

        std::string shown = ExpandIronFormula(w, line.Formula.text, d);
        const bool letterCount = Has(line.Multiplier.text, "lLwWhHCcGgAaBbsS/");
        const std::string count = ExpandIronFormula(w, line.Multiplier.text, d);

        memo.AddedDias[k].Set(Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)]);
        w.Formula1.SetVariable("t", static_cast<float>(d) / 1000.0f);
        std::string evaluated = Cut(ReplaceAllD(shown), kFormulaCapacity);
        float len = static_cast<float>(FormulaValue(w.Formula1, evaluated));

        int32_t joints = 0;
        uint8_t welded = 0;
        const bool apply = JointsApply(w.CalcType, line.Formula.text);
        if (apply) {
            joints = JointCount(row, w.Setup.GasFromRow[grade], welded, len);
            const std::string lap =
                welded != 0 ? "0.00" : FloatToStrUp2(EvalLengthText(w, w.Setup.LapText[grade], d));
            if (welded == 0 && joints > 0) {
                const std::string laps = "+" + lap + "*" + std::to_string(joints);
                evaluated += laps;
                len = static_cast<float>(FormulaValue(w.Formula1, evaluated));
                shown += laps;
            }
        }
        memo.AddedFormulas[k].Set(Cut(shown, kFormulaCapacity));

        float c = static_cast<float>(FormulaValue(w.Formula1, count));
        // A count worked out from the member's sizes is a whole number of bars.
        if (letterCount && c != std::trunc(c)) c = std::trunc(c) + 1;
        const RowCount rc = CountRow(w, FloatToStrUp2(len) + "*" + TimesText(c) + "*" + pieces);
        memo.AddedCounts[k].Set(rc.Count);
        memo.AddedValues[k].Set(rc.Value);
        memo.AddedNames[k].Set(line.Memo.text);
        if (apply && welded != 0 && joints > 0)
            memo.AddedWelds[k].Set(
                FloatToStrUp2(static_cast<float>(w.Member.MemberPieces) * static_cast<float>(joints) * c));
    }
}

void CalcAddFormulasByPageRule(CalcWork& w) {
    CalcAddConFormulas(w, w.MemoWork);
    CalcAddKataFormulas(w, w.MemoWork);
    for (std::size_t k = 0; k < kGradeColumns; ++k) {
        w.Setup.GasFromRow[k] = w.Setup.SpecWeldFrom[k];
        w.Setup.LapText[k] = w.Setup.SpecLap[k].substr(0, 5);
    }
    CalcAddIronFormulas(w, w.MemoWork);
}

void LoadPageJointRule(MemberSetup& s, std::size_t k, const ShiyoRule& r, std::size_t coverAt) {
    s.SpecGrade[k] = r.GradeName();
    s.SpecCover[k] = r.Real(coverAt);
    s.SpecWeldFrom[k] = r.WeldFromRow();
    s.SpecLap[k] = r.Text(shiyo_field::Lap);
    s.SpecHook[k] = r.Text(shiyo_field::Hook);
}

std::string ExpandIronFormula(CalcWork& w, std::string_view formula, int32_t diameter) {
    std::string s;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= formula.size(); ++i) {
        if (i < formula.size() && kIronSeparators.find(formula[i]) == std::string_view::npos) continue;
        const std::string token =
            ExpandMinMaxToken(w, ExpandBarToken(w, formula.substr(start, i - start), diameter), diameter);
        s += token;
        if (i < formula.size()) s += formula[i];
        CheckUnresolvedLetters(w, token);
        start = i + 1;
    }
    return SubstMemberLetters(w, s);
}

std::string ExpandMinMaxToken(CalcWork& w, std::string_view token, int32_t diameter) {
    if (Has(token, "&#")) return FloatToStrUp2(LargerSmallerValue(w, token, false, diameter));
    std::string s(token);
    const std::size_t m = s.find_first_of("mM");
    if (m != std::string::npos) s.erase(m, 1);
    return ExpandBarToken(w, s, diameter);
}

void CheckUnresolvedLetters(const CalcWork& w, std::string_view token) {
    std::string upper(token);
    bool letter = false, digit = false;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        letter = letter || std::string_view("ABCGHLSW").find(c) != std::string_view::npos;
        digit = digit || (c >= '0' && c <= '9');
    }
    if (!letter || !digit || AppState().CalcCancel != 0) return;
    std::string typeName;
    MemberTypeName(w.CalcType, typeName);
    ConfirmContinue(
        typeName + "リスト部追加式(鉄筋)で" + upper +
        "が使用されていますが、\r指定された仕様の係数に登録されていません\rこのまま計算を続けますか？");
}

}  // namespace tesk
