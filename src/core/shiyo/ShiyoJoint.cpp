#include "core/shiyo/ShiyoJoint.h"

#include <algorithm>

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/Formula.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/state/MxRangeRecord.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr std::string_view kJointFormulaCharacters = "()*+-./0123456789DHLdhl";
constexpr std::size_t kLengthFormulaBytes = 30;
constexpr int32_t kMaxJointNumber = 30000;
constexpr float kMaxLimit = 99;

uint8_t DefaultPitchMode(JointGroup which) {
    return which == JointGroup::B2 || which == JointGroup::C2 ? 1 : 0;
}

const char* CountTitle(const JointBarGroup& g) { return g.PitchMode == 1 ? "　@" : "　本"; }

// A text with a character other than digits, "." and blanks, or without a digit.
bool IsNotPlainNumber(std::string_view text) {
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != '.' && c != ' ') {
            return true;
        }
    }
    return !digit;
}

// One number of a count or pitch text: 0 when it is no plain number (silently) or fails the
// integer check (after its message).
int32_t JointNumber(std::string_view text) {
    if (IsNotPlainNumber(text)) return 0;
    return CheckedInt(Trim(text), std::pair{0, kMaxJointNumber}).value_or(0);
}

std::string ReplaceFirst(std::string_view text, std::string_view what, std::string_view with) {
    std::string s(text);
    if (const std::size_t at = s.find(what); at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

void SetBars(JointBarGroup& g, DiaPair bars) {
    g.Dia1 = bars.dia1;
    g.Dia2 = bars.dia2;
    if (g.Dia1 == 0 && g.Dia2 == 0) {
        g.NumberKind = 0;
    } else if (g.Dia1 <= 0 || g.Dia2 <= 0) {
        g.NumberKind = 1;
    } else {
        g.NumberKind = 2;
    }
}

constexpr JointGroup kGroups[] = {JointGroup::A1, JointGroup::A2, JointGroup::B2, JointGroup::C2};

}  // namespace

std::optional<JointCell> JointCellAt(int grid, int row) {
    const int rows = grid == 1 ? kJointGrid1Rows : grid == 2 ? kJointGrid2Rows : 0;
    if (row < 1 || row > rows) return std::nullopt;
    const int group = (grid == 1 ? 0 : 1) + (row - 1) / 3;
    return JointCell{kGroups[group], static_cast<JointRow>((row - 1) % 3)};
}

JointBarGroup& GroupOf(FootingJointRule& rule, JointGroup group) {
    switch (group) {
        case JointGroup::A1:
            return rule.GroupA1;
        case JointGroup::A2:
            return rule.GroupA2;
        case JointGroup::B2:
            return rule.GroupB2;
        case JointGroup::C2:
            break;
    }
    return rule.GroupC2;
}

DiaPair ParseJointBarText(std::string_view text) {
    if (const int32_t exact = DiaRowOf(Defaults().MxRangeData.DiaNames, text, DiaMatch::Last))
        return {exact, 0};
    return ReadDiaText(text, 100, false);
}

std::string CheckJointFormula(std::string_view text) {
    TFormula formula;
    if (!FormulaCharactersAllowed(text, kJointFormulaCharacters) || !FormulaEvaluates(formula, text))
        return {};
    return std::string(text);
}

std::string ParseJointNumberText(std::string_view typed, JointBarGroup& g, JointGroup which) {
    if (g.PitchMode == 1) {
        g.Number1 = JointNumber(ReplaceFirst(typed, "@", " "));
        g.Number2 = 0;
    } else {
        const std::string text = ReplaceFirst(typed, "本", "  ");
        if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
            g.Number1 = JointNumber(std::string_view(text).substr(0, dot));
            g.Number2 = JointNumber(std::string_view(text).substr(dot + 1));
        } else {
            const int32_t n = JointNumber(text);
            g.Number1 = g.NumberKind == 0 ? 0 : g.NumberKind == 1 ? n : n - n / 2;
            g.Number2 = g.NumberKind == 2 ? n / 2 : 0;
        }
    }
    return FormatJointNumberText(g, which);
}

std::string FormatJointNumberText(JointBarGroup& g, JointGroup which) {
    std::string n, m;
    if (g.NumberKind == 1) {
        n = std::to_string(g.Number1);
    } else if (g.NumberKind == 2) {
        n = std::to_string(g.Number1);
        m = std::to_string(g.Number2);
    } else {
        g.PitchMode = DefaultPitchMode(which);
    }
    std::string s = (g.PitchMode == 1 ? "@" : "本") + n;
    if (!m.empty()) s += "." + m;
    return s;
}

JointRuleTexts ShowJointRule(FootingJointRule& rule) {
    JointRuleTexts t;
    t.Limits = {FloatToStrUp2(rule.Limit1), FloatToStrUp2(rule.Limit2), FloatToStrUp2(rule.Limit2),
                FloatToStrUp2(rule.Limit3)};
    const auto fill = [&rule](JointGroup which, std::string* titles, std::string* values) {
        JointBarGroup& g = GroupOf(rule, which);
        values[0] = DiaPairText({g.Dia1, g.Dia2});
        values[1] = g.LengthFormula;
        values[2] = FormatJointNumberText(g, which);
        titles[0] = which == JointGroup::B2 ? "縦Ｂ" : which == JointGroup::C2 ? "横Ｃ" : "縦Ａ";
        titles[1] = "長さ";
        titles[2] = CountTitle(g);
    };
    fill(JointGroup::A1, t.Titles1.data(), t.Values1.data());
    fill(JointGroup::A2, t.Titles2.data(), t.Values2.data());
    fill(JointGroup::B2, t.Titles2.data() + 3, t.Values2.data() + 3);
    fill(JointGroup::C2, t.Titles2.data() + 6, t.Values2.data() + 6);
    return t;
}

std::string EnterJointCell(FootingJointRule& rule, JointCell cell, std::string_view text) {
    JointBarGroup& g = GroupOf(rule, cell.group);
    switch (cell.row) {
        case JointRow::Bar: {
            const DiaPair bars = ParseJointBarText(text);
            SetBars(g, bars);
            return DiaPairText(bars);
        }
        case JointRow::Length:
            g.LengthFormula = SjisCut(CheckJointFormula(text), kLengthFormulaBytes);
            return g.LengthFormula;
        case JointRow::Count:
            break;
    }
    return ParseJointNumberText(text, g, cell.group);
}

std::string ToggleJointPitch(FootingJointRule& rule, JointGroup group) {
    JointBarGroup& g = GroupOf(rule, group);
    g.PitchMode = g.PitchMode == 1 ? 0 : 1;
    return g.PitchMode == 1 ? "ピッチ" : "  本";
}

std::optional<std::string> EnterJointLimit(FootingJointRule& rule, int edit, std::string_view typed) {
    const std::string_view text = Trim(typed);
    float value = 0;
    std::string shown(typed);
    if (!text.empty()) {
        const std::optional<double> v = ParseReal(text);
        if (!v) {
            Messages().Error(kReenterMessage);
            return std::nullopt;
        }
        value = static_cast<float>(*v);
    }
    if (value < 0 || value > kMaxLimit) {
        value = 0;
        shown = "0";
    }
    float* limits[] = {&rule.Limit1, &rule.Limit2, &rule.Limit2, &rule.Limit3};
    *limits[std::clamp(edit, 0, 3)] = value;
    return shown;
}

void SetStandardJointRule(FootingJointRule& rule) {
    const struct {
        JointGroup which;
        const char* bar;
        const char* length;
        int32_t number;
        uint8_t pitch;
    } standard[] = {
        {JointGroup::A1, "D13", "35d+D+H+0.15", 3, 0},
        {JointGroup::A2, "D13", "35d+D+H+0.15", 3, 0},
        {JointGroup::B2, "D10", "35d+D+35d", 250, 1},
        {JointGroup::C2, "D10", "35d+L+35d", 250, 1},
    };
    for (const auto& s : standard) {
        JointBarGroup& g = GroupOf(rule, s.which);
        const DiaPair bars = ParseJointBarText(s.bar);
        g.Dia1 = bars.dia1;
        g.Dia2 = bars.dia2;
        g.LengthFormula = s.length;
        g.Number1 = s.number;
        g.Number2 = 0;
        g.NumberKind = 1;
        g.PitchMode = s.pitch;
    }
    rule.Limit1 = 0;
    rule.Limit2 = 0.5F;
    rule.Limit3 = 1.0F;
}

void ClearJointRule(FootingJointRule& rule) {
    rule.Limit1 = rule.Limit2 = rule.Limit3 = 0;
    for (const JointGroup which : kGroups) {
        JointBarGroup& g = GroupOf(rule, which);
        const DiaPair bars = ParseJointBarText("D");
        g.Dia1 = bars.dia1;
        g.Dia2 = bars.dia2;
        g.LengthFormula.clear();
        g.Number1 = g.Number2 = g.NumberKind = 0;
        g.PitchMode = DefaultPitchMode(which);
    }
}

void DrawJointPicture(Canvas& c, int picture, int width, int height) {
    // The first picture in tenths of the height, the second (a section over a plan) in twentieths.
    const int parts = picture == 1 ? 10 : 20;
    const auto X = [width](int eighths) { return width * eighths / 8; };
    const auto Y = [height, parts](int n) { return height * n / parts; };
    // The section: base, column stub and beam; the second picture keeps it in its upper half.
    constexpr int base = 7, beamTop = 2, beamBottom = 4;
    const int baseBottom = picture == 1 ? 9 : 10;
    c.pen = CanvasPen{};
    c.brush.style = BrushStyle::Clear;
    c.font = CanvasFont{};
    c.pen.color = clBlue;
    c.Rectangle(X(1), Y(base), X(7), Y(baseBottom));     // the footing base
    c.Rectangle(X(3), Y(beamTop), X(5), Y(base));        // the column stub
    c.Rectangle(X(5), Y(beamTop), X(8), Y(beamBottom));  // the ground beam leaving it
    c.pen.style = PenStyle::Dot;
    c.MoveTo(X(1), Y(beamBottom));  // the height D above the base
    c.LineTo(X(5), Y(beamBottom));
    c.pen = CanvasPen{};
    const auto bar = [&](int x, const char* mark) {
        c.Polyline({{X(6), Y(beamTop) + 4},
                    {x, Y(beamTop) + 4},
                    {x, Y(baseBottom) - 4},
                    {x - X(1) / 2, Y(baseBottom) - 4}});
        c.TextOut(x + 3, Y(beamTop) + (Y(base) - Y(beamTop)) / 2, mark);
    };
    bar(X(4) + X(1) / 4, "A");
    if (picture == 2) bar(X(4) - X(1) / 4, "B");
    c.pen.color = clRed;
    c.brush = CanvasBrush{clRed, BrushStyle::Solid};
    for (int i = 0; i < 3; ++i) {
        const int x = X(5) + X(1) / 2 + i * X(1) * 3 / 4, y = Y(beamTop) + 6;
        c.Ellipse(x - 2, y - 2, x + 2, y + 2);
    }
    c.brush.style = BrushStyle::Clear;
    c.pen = CanvasPen{};
    if (picture == 2) {
        for (int i = 1; i <= 4; ++i) {  // the four horizontal bars C
            const int y = Y(base) + (Y(baseBottom) - Y(base)) * i / 5;
            c.MoveTo(X(1) + 4, y);
            c.LineTo(X(7) - 4, y);
        }
        c.TextOut(X(7) + 2, Y(base), "C");
        // The plan: bar C around the end of the beam, its length L.
        c.pen.color = clBlue;
        c.Rectangle(X(3), Y(13), X(5), Y(17));
        c.Rectangle(X(5), Y(14), X(8), Y(16));
        c.pen = CanvasPen{};
        c.Polyline({{X(7), Y(13) + 3}, {X(3) + 3, Y(13) + 3}, {X(3) + 3, Y(17) - 3}, {X(7), Y(17) - 3}});
        c.TextOut(X(5), Y(17), "L");
    }
    c.TextOut(X(0) + 2, Y(base), "H");
    c.TextOut(X(0) + 2, Y(beamBottom), "D");
    const int legend = picture == 1 ? Y(9) + 2 : Y(11);
    c.TextOut(X(0) + 2, legend, "H：ﾍﾞｰｽ高");
    c.TextOut(X(4), legend, "D：増ｺﾝ高");
}

}  // namespace tesk
