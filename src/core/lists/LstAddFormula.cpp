#include "core/lists/LstAddFormula.h"

#include <charconv>

#include "core/base/EntryCheck.h"
#include "core/base/Formula.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstCopy.h"
#include "core/lists/LstEntry.h"
#include "core/project/HeadData.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr double kLargestResult = 9999999;

// Operators and brackets of a formula: symbol names end at them, and a member letter must be
// followed by one of them. Braces are not among them: the evaluator has no braces, so a
// formula holding one is refused as a character, never taken to fail in the calculation.
constexpr std::string_view kSeparators = "()*+-/";
constexpr std::string_view kPlainCharacters = "()*+-./0123456789";
// Letters that stand for sizes of a placed member.
constexpr std::string_view kSizeLetters = "ABCEFGHLSWabcefghlsw";

bool Has(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

std::string_view MemberLetters(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return "ABCabcd";
        case kLstColumn:
        case kLstBaseColumn:
            return "ABCEFGLabcdefgl";
        case kLstGirder:
            return "ABEFLabdefl";
        case kLstRPlate:
        case kLstSlab:
            return "ALSadls";
        case kLstWall:
            return "AHWadhw";
        default:
            return {};
    }
}

// The line of a group of the working entry; nullptr outside kinds 1..7, grids 1..3, lines 0..9.
AddPartLine* LineOf(ListMenu& m, int32_t grid, int32_t line) {
    if (m.LstKind < kLstFooting || m.LstKind > kLstBaseColumn || line < 0 || line >= kAddLines)
        return nullptr;
    AddPartBlock* part = WorkingAddPart(m);
    if (!part) return nullptr;
    const auto i = static_cast<std::size_t>(line);
    switch (grid) {
        case kAddConcrete:
            return &part->Concrete[i];
        case kAddFormwork:
            return &part->Formwork[i];
        case kAddRebar:
            return &part->Rebar[i];
        default:
            return nullptr;
    }
}
const AddPartLine* LineOf(const ListMenu& m, int32_t grid, int32_t line) {
    return LineOf(const_cast<ListMenu&>(m), grid, line);
}

std::string ReplaceAll(std::string_view text, std::string_view letters, std::string_view with) {
    std::string out;
    for (const char c : text) {
        if (Has(letters, c))
            out += with;
        else
            out += c;
    }
    return out;
}

std::string DecimalText(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Column 1 as shown: the concrete or formwork kind ("*" for 0), or the rebar line's bar.
std::string KindCell(const AddPartLine& l, int32_t grid) {
    if (grid != kAddRebar) return l.Kind == 0 ? "*" : std::to_string(l.Kind);
    std::string name;
    BarDiaName(l.Kind, 0, name);
    return name;
}

}  // namespace

std::string SpecSymbolToOne(std::string_view token, const SpecSymbolNames& names) {
    if (token.empty()) return {};
    for (const auto& n : names)
        if (n == token) return "1";
    return std::string(token);
}

int32_t AddLineDiameter(const ListMenu& m, int32_t line) {
    const AddPartLine* l = LineOf(m, kAddRebar, line);
    if (!l || l->Kind < 1 || l->Kind > 100) return 0;
    std::string digits;
    for (const char c : Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(l->Kind)])
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
    return ParseInt32(digits).value_or(0);
}

std::string CheckAddFormula(const ListMenu& m, const SpecSymbolNames& names, int32_t grid, int32_t line,
                            std::string_view text) {
    // The symbols of the shiyo sets count as 1.
    std::string s, token;
    for (const char c : text) {
        if (Has(kSeparators, c)) {
            s += SpecSymbolToOne(token, names);
            s += c;
            token.clear();
        } else {
            token += c;
        }
    }
    s += SpecSymbolToOne(token, names);

    const std::string_view letters = MemberLetters(m.LstKind);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (Has(kPlainCharacters, c)) continue;
        const bool letter = Has(letters, c) && (c != 'd' || grid == kAddRebar);
        if (!letter || (i + 1 < s.size() && !Has(kSeparators, s[i + 1]))) {
            Messages().Error(kAddBadCharacter);
            return {};
        }
    }
    if (grid == kAddRebar) s = ReplaceAll(s, "d", "*" + DecimalText(AddLineDiameter(m, line) / 1000.0));
    s = ReplaceAll(s, kSizeLetters, "1");

    TFormula f;
    double value = 0;
    switch (EvaluateFormula(f, s, value)) {
        case FormulaOutcome::BadFormula:
            Messages().Error(kAddBadFormula);
            return {};
        case FormulaOutcome::DividedByZero:
            Messages().Error(kAddDivideByZero);
            return {};
        case FormulaOutcome::Value:
            break;
    }
    return std::string(text);
}

std::string EvalAddLine(ListMenu& m, int32_t grid, int32_t line) {
    AddPartLine* l = LineOf(m, grid, line);
    if (!l) return {};
    std::string formula = l->Formula.text, times = l->Multiplier.text;
    if (formula.find_first_of(kSizeLetters) != std::string::npos ||
        times.find_first_of(kSizeLetters) != std::string::npos) {
        l->Result = 0;
        return kAddOpenResult;
    }
    TFormula f;
    if (grid == kAddRebar) {
        f.SetVariable("t", AddLineDiameter(m, line) / 1000.0);
        formula = ReplaceAll(formula, "d", "*t");
        times = ReplaceAll(times, "d", "*t");
    }
    // A text the check never let through (read from a file) counts as 0, as the evaluator has it.
    double a = 0, b = 0;
    EvaluateFormula(f, formula, a);
    EvaluateFormula(f, times, b);
    const double product = a * b;
    if (product > kLargestResult) Messages().Error(kAddTooLarge);
    l->Result = static_cast<float>(product);
    return grid == kAddRebar ? FloatToStrUp2(l->Result) : FloatToStr3(l->Result);
}

void StoreAddCell(ListMenu& m, std::string_view text, int32_t grid, int32_t line, int32_t col) {
    AddPartLine* l = LineOf(m, grid, line);
    if (!l) return;
    switch (col) {
        case 1:
            if (grid != kAddRebar)
                l->Kind = text.empty() || text == "*" ? 0 : ParseInt32(text).value_or(l->Kind);
            break;
        case 2:
            l->Formula.text = SjisCut(text, 25);
            break;
        case 3:
            l->Multiplier.text = SjisCut(text, 15);
            break;
        case 5:
            l->Memo.text = SjisCut(text, 12);
            break;
        default:
            break;
    }
}

void StoreAddDiameter(ListMenu& m, int32_t index, int32_t line) {
    if (AddPartLine* l = LineOf(m, kAddRebar, line)) l->Kind = index;
}

AddLineCells ShowAddLine(ListMenu& m, int32_t grid, int32_t line) {
    const AddPartLine* l = LineOf(m, grid, line);
    if (!l) return {};
    AddLineCells cells{KindCell(*l, grid), l->Formula.text, l->Multiplier.text, {}, l->Memo.text};
    cells.Result = EvalAddLine(m, grid, line);
    return cells;
}

std::array<std::array<AddLineCells, kAddLines>, 3> ShowAddPart(ListMenu& m) {
    std::array<std::array<AddLineCells, kAddLines>, 3> grids;
    for (int32_t g = kAddConcrete; g <= kAddRebar; ++g)
        for (int32_t i = 0; i < kAddLines; ++i)
            grids[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(i)] = ShowAddLine(m, g, i);
    return grids;
}

AddEditModeLook ShowAddEditMode(uint8_t addPartEditMode) {
    if (addPartEditMode == 1) return {"追加部編集モード", true, 104, true};
    return {"通常モード[ESC]切替", false, 0, false};
}

AddTarget MoveAddEditor(int32_t col, int32_t row, int32_t dir, int32_t grid, bool memoShown) {
    const int32_t last = memoShown ? 5 : 3;
    // Next and previous column; the result column is passed while the memo column is shown.
    auto right = [&](int32_t c) { return c >= last ? 1 : c + 1 == 4 && memoShown ? 5 : c + 1; };
    auto left = [&](int32_t c) { return c <= 1 ? last : c - 1 == 4 && memoShown ? 3 : c - 1; };
    switch (dir) {
        case kNavEnter:
            if (col >= last && row >= kAddLines) {
                if (grid < kAddRebar) return {AddFocus::Grid, grid + 1, 0, 0};
                return {AddFocus::RegisterButton, 0, 0, 0};
            }
            return col >= last ? AddTarget{AddFocus::Cell, grid, 1, row + 1}
                               : AddTarget{AddFocus::Cell, grid, right(col), row};
        case kNavUp:
            return {AddFocus::Cell, grid, col, std::max(row - 1, 1)};
        case kNavDown:
            return {AddFocus::Cell, grid, col, std::min(row + 1, kAddLines)};
        case kNavLeft:
            return {AddFocus::Cell, grid, left(col), row};
        case kNavRight:
            return {AddFocus::Cell, grid, right(col), row};
        default:
            return {AddFocus::Cell, grid, col, row};
    }
}

TextSelection OpenAddEditor(std::string_view text, int32_t col, int32_t grid) {
    return col == 1 && grid == kAddRebar ? SelectIronNumber(text) : CaretAtEnd(text);
}

AddKeyResult AddEditKey(ListMenu& m, const AddEditContext& ctx, AddKey key, int32_t grid, int32_t col,
                        int32_t row, std::string_view text, bool caretAtStart, bool caretAtEnd) {
    const int32_t line = row - 1;
    AddPartLine* l = LineOf(m, grid, line);
    if (!l) return {};
    const bool memo = ctx.MemoShown[static_cast<std::size_t>(grid - 1)];
    auto move = [&](int32_t dir) { return AddKeyResult{MoveAddEditor(col, row, dir, grid, memo), false}; };
    switch (key) {
        case AddKey::Up:
            return move(kNavUp);
        case AddKey::Down:
            return move(kNavDown);
        case AddKey::Left:
            return caretAtStart ? move(kNavLeft) : AddKeyResult{};
        case AddKey::Right:
            return caretAtEnd ? move(kNavRight) : AddKeyResult{};
        case AddKey::ShiftDelete:
            *l = AddPartLine{};
            EvalAddLine(m, grid, line);
            return {std::nullopt, true};
        case AddKey::Enter:
            break;
        case AddKey::Other:
            return {};
    }

    if (col == 1 && grid == kAddRebar) {
        if (ctx.ReadDiameter) ctx.ReadDiameter(m, text, line);
    } else if (col == 1) {
        int32_t kind = 0;
        if (!text.empty() && text != "*") {
            const std::optional<int32_t> typed = CheckedInt(text, std::nullopt);
            if (!typed) return {};
            const bool known =
                grid == kAddConcrete ? *typed < ctx.ConcreteItems : *typed <= ctx.FormworkItems;
            kind = *typed > 0 && known ? *typed : 0;
        }
        StoreAddCell(m, kind == 0 ? "*" : std::to_string(kind), grid, line, col);
    } else if (col == 2 || col == 3) {
        if (CheckAddFormula(m, ctx.Symbols, grid, line, text).empty()) return {};
        if (grid == kAddRebar) {
            const std::string bar = KindCell(*l, grid);
            if (bar.empty() || bar == "D") {
                Messages().Error(kAddNoDiameter);
                return {};
            }
        }
        StoreAddCell(m, text, grid, line, col);
        EvalAddLine(m, grid, line);
    } else if (col == 5) {
        if (!IsSjisEncodable(text)) {
            Messages().Error(kUnencodableTextMessage);
            return {};
        }
        StoreAddCell(m, text, grid, line, col);
        EvalAddLine(m, grid, line);
    }
    return move(kNavEnter);
}

}  // namespace tesk
