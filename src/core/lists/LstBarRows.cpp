#include "core/lists/LstBarRows.h"

#include <algorithm>
#include <array>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/lists/IronRowStore.h"
#include "core/lists/LstEntry.h"
#include "core/state/Global.h"

namespace tesk {

namespace {

constexpr std::string_view kHon = "本";
constexpr int32_t kMaxCount = 30000;

// Bar rows of the slab grid by grid row, positions 1..4.
constexpr std::array<std::array<int32_t, 4>, 12> kSlabGrid{{
    {1, 2, 3, 15},
    {19, 20, 21, 22},
    {4, 5, 6, 16},
    {23, 24, 25, 26},
    {35, 36, 37, 38},
    {7, 8, 9, 17},
    {27, 28, 29, 30},
    {10, 11, 12, 18},
    {31, 32, 33, 34},
    {39, 40, 41, 42},
    {13, 0, 0, 0},
    {14, 0, 0, 0},
}};

bool IsSlabKind(int32_t lstKind) { return lstKind == kLstSlab || lstKind == kLstRPlate; }
bool IsStarRow(int32_t lstKind, int32_t b) { return IsSlabKind(lstKind) && b >= 19 && b <= 34; }

// The main row whose NumberKind a "*" row takes: the row in the same position one grid row up.
int32_t MainRowOf(int32_t b) {
    const int32_t k = b - 19;
    return kSlabGrid[static_cast<std::size_t>(2 * (k / 4) + (k >= 8 ? 1 : 0))]
                    [static_cast<std::size_t>(k % 4)];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One number of a number cell: a text with stray characters is 0 without a message.
int32_t ReadCellNumber(std::string_view part) {
    if (CellTextNotNumber(part)) return 0;
    return CheckedInt(Trim(part), std::pair{0, kMaxCount}).value_or(0);
}

// The first row 1..lastRow named exactly `name`; 0 for none (an empty name names nothing).
int32_t FirstRowNamed(std::string_view name, int32_t lastRow) {
    if (name.empty()) return 0;
    for (int32_t i = 1; i <= lastRow; ++i)
        if (Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(i)] == name) return i;
    return 0;
}

}  // namespace

IronCellRef IronCellOf(int32_t lstKind, int32_t column, int32_t row) {
    auto plain = [&](int32_t rows, int32_t columns) -> IronCellRef {
        if (row < 1 || row > rows || column < 1 || column > columns) return {};
        return {column, row};
    };
    switch (lstKind) {
        case kLstFooting:
            return plain(6, 2);
        case kLstColumn:
        case kLstBaseColumn:
            return plain(12, 3);
        case kLstWall:
            return plain(10, 2);
        case kLstGirder: {
            if (row < 1 || row > 13 || column < 1 || column > 3) return {};
            if (row == 10) return column == 3 ? IronCellRef{} : IronCellRef{column, 13};
            // Per grid row: the cell kind and the bar row of column 1.
            constexpr std::array<std::array<int32_t, 2>, 13> kRows{{
                {kIronDiaCell, 1},
                {kIronNumberCell, 1},
                {kIronDiaCell, 4},
                {kIronNumberCell, 4},
                {kIronDiaCell, 7},
                {kIronNumberCell, 7},
                {kIronDiaCell, 10},
                {kIronNumberCell, 10},
                {kIronTimesCell, 10},
                {0, 0},
                {kIronDiaCell, 14},
                {kIronNumberCell, 14},
                {kIronTimesCell, 14},
            }};
            const auto& r = kRows[static_cast<std::size_t>(row - 1)];
            return {r[0], r[1] + column - 1};
        }
        case kLstRPlate:
        case kLstSlab: {
            if (row < 1 || row > 12 || column < 1 || column > 8) return {};
            const bool starRow = row == 2 || row == 4 || row == 7 || row == 9;
            const int32_t kind = starRow || column % 2 == 0 ? kIronNumberCell : kIronDiaCell;
            return {kind, SlabBarRow(row, (column + 1) / 2)};
        }
        default:
            return {};
    }
}

IronGridCell IronCellAt(int32_t lstKind, int32_t barRow, int32_t kind) {
    if (barRow < 1 || kind == kIronNoCell) return {};
    for (int32_t row = 1; row <= 13; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            const IronCellRef ref = IronCellOf(lstKind, column, row);
            if (ref.kind == kind && ref.barRow == barRow) return {column, row};
        }
    return {};
}

int32_t SlabBarRow(int32_t gridRow, int32_t position) {
    if (gridRow < 1 || gridRow > 12 || position < 1 || position > 4) return 0;
    return kSlabGrid[static_cast<std::size_t>(gridRow - 1)][static_cast<std::size_t>(position - 1)];
}

int32_t IronRuleMode(int32_t lstKind, int32_t b) {
    auto in = [b](int32_t lo, int32_t hi) { return b >= lo && b <= hi; };
    switch (lstKind) {
        case kLstColumn:
        case kLstBaseColumn:
            return in(7, 12);
        case kLstGirder:
            return in(7, 12) || in(14, 16);
        case kLstRPlate:
        case kLstSlab:
            return in(1, 12) || in(15, 18) || in(35, 42);
        case kLstWall:
            return in(1, 7);
        default:
            return 0;
    }
}

bool IsVoidSlabEntry(const ListMenu& m) {
    if (!IsSlabKind(m.LstKind)) return false;
    const std::string& name = WorkingName(m);
    return name.size() >= 2 && (name[0] == 'V' || name[0] == 'v') && (name[1] == 'S' || name[1] == 's');
}

std::string JoinIronNumberText(std::string_view first, std::string_view second, int32_t mode) {
    if (mode == 0) {
        std::string s = std::string(kHon) + std::string(first);
        if (!second.empty()) s += "." + std::string(second);
        return s;
    }
    return mode == 1 ? "@" + std::string(first) : std::string();
}

std::string FormatTimesCount(int32_t multiplier) {
    return multiplier == 0 ? "×" : "×" + std::to_string(multiplier);
}

std::string FormatIronCell(ListMenu& m, int32_t number1, int32_t number2, int32_t numberKind, int32_t mode,
                           int32_t barRow) {
    std::string s;
    switch (numberKind) {
        case 1:
            s = JoinIronNumberText(std::to_string(number1), "", mode);
            break;
        case 2:
            s = JoinIronNumberText(std::to_string(number1), std::to_string(number2), mode);
            break;
        case 0: {
            const int32_t rule = IronRuleMode(m.LstKind, barRow);
            s = JoinIronNumberText("", "", rule);
            SetIronPitchMode(m, barRow, rule);
            break;
        }
        default:
            s = JoinIronNumberText("", "", 0);
            break;
    }
    // A "*" row without bars of its own shows the bare count mark.
    if (IsStarRow(m.LstKind, barRow) && (s == "本0" || s == "本0.0")) s = kHon;
    return s;
}

bool CellTextNotNumber(std::string_view text) {
    bool numeric = false;
    for (char c : text) {
        if (IsDigit(c) || c == '.')
            numeric = true;
        else if (c != ' ')
            return true;
    }
    return !numeric;
}

std::string ParseIronNumberText(ListMenu& m, std::string_view typed, int32_t barRow) {
    const int32_t kind = GetIronNumberKind(m, barRow);
    const int32_t mode = GetIronPitchMode(m, barRow);
    std::string text(typed);
    int32_t n1 = 0, n2 = 0;
    if (mode == 1) {
        if (auto at = text.find('@'); at != std::string::npos) text[at] = ' ';
        n1 = ReadCellNumber(text);
    } else {
        if (auto hon = text.find(kHon); hon != std::string::npos) text.replace(hon, kHon.size(), "  ");
        if (auto dot = text.find('.'); dot != std::string::npos) {
            n1 = ReadCellNumber(std::string_view(text).substr(0, dot));
            n2 = ReadCellNumber(std::string_view(text).substr(dot + 1));
        } else if (kind == 1) {
            n1 = ReadCellNumber(text);
        } else if (kind == 2) {
            const int32_t n = ReadCellNumber(text);
            n2 = n / 2;
            n1 = n - n2;
        }
    }
    std::string shown = FormatIronCell(m, n1, n2, kind, mode, barRow);
    SetRowCounts(m, n1, n2, barRow);
    return shown;
}

DiaPair ReadDiaText(std::string_view text, int32_t lastRow, bool splitOnDot) {
    lastRow = std::clamp(lastRow, 0, 100);
    if (int32_t exact = FirstRowNamed(text, lastRow)) return {exact, 0};
    const std::size_t dot = text.find('.');
    if (splitOnDot && dot != std::string_view::npos) {
        const int32_t first = FirstRowNamed(text.substr(0, dot), lastRow);
        if (!first) return {};
        int32_t second = FirstRowNamed(text.substr(dot + 1, 100), lastRow);
        if (!second) second = ShortSecondDiaRow(Defaults().MxRangeData.DiaNames, text, first, lastRow);
        return {first, second};
    }
    // The first name found in table order, and the last one after it.
    int32_t a = 0, b = 0;
    for (int32_t i = 1; i <= lastRow; ++i) {
        const std::string& name = Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(i)];
        if (name.empty() || text.find(name) == std::string_view::npos) continue;
        (a ? b : a) = i;
    }
    if (!a) return {};
    if (!b) return {a, ShortSecondDiaRow(Defaults().MxRangeData.DiaNames, text, a, lastRow)};
    const auto at = [&](int32_t i) {
        return text.find(Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(i)]);
    };
    return at(b) < at(a) ? DiaPair{b, a} : DiaPair{a, b};
}

std::string DiaPairText(DiaPair p) {
    std::string s = "D";
    BarDiaName(p.dia1, p.dia2, s);
    return s;
}

std::string ParseIronDiaText(ListMenu& m, std::string_view text, int32_t barRow) {
    const DiaPair p = ReadDiaText(text);
    SetRowDiameters(m, p.dia1, p.dia2, barRow);
    return DiaPairText(p);
}

std::string ParseIronTimesText(ListMenu& m, std::string_view typed, int32_t barRow) {
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (IsDigit(c) || c == '.') {
            text += c;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            text += ' ';  // one blank per character, not per byte
        }
    }
    std::string_view number = Trim(text);
    const int32_t value = CheckedInt(number.empty() ? "0" : number, std::pair{0, kMaxCount}).value_or(0);
    SetRowMultiplier(m, value, barRow);
    return FormatTimesCount(value);
}

std::string ToggleIronPitch(ListMenu& m, int32_t barRow) {
    if (m.LstKind != kLstVoidSlab && !IsStarRow(m.LstKind, barRow)) {
        if (IronRow* r = IronRowOf(m, barRow)) {
            const bool switchable =
                IronRuleMode(m.LstKind, barRow) == 1 || (m.LstKind == kLstFooting && barRow <= 4);
            r->PitchMode = switchable && r->PitchMode == 0 ? 1 : 0;
        }
    }
    SetRowCounts(m, 0, 0, barRow);
    return GetIronPitchMode(m, barRow) == 1 ? "@" : std::string(kHon);
}

int32_t GetIronNumberKind(const ListMenu& m, int32_t barRow) {
    if (IsStarRow(m.LstKind, barRow)) barRow = MainRowOf(barRow);
    const IronRow* r = IronRowOf(m, barRow);
    return r ? r->NumberKind : 0;
}

int32_t GetIronMultiplier(const ListMenu& m, int32_t barRow) {
    const IronRow* r = IronRowOf(m, barRow);
    return r ? r->Multiplier : 0;
}

int32_t GetIronPitchMode(const ListMenu& m, int32_t barRow) {
    const IronRow* r = IronRowOf(m, barRow);
    return r ? r->PitchMode : 0;
}

void SetIronPitchMode(ListMenu& m, int32_t barRow, int32_t mode) {
    if (IronRow* r = IronRowOf(m, barRow)) r->PitchMode = static_cast<uint8_t>(mode);
}

bool IronRowHasNumber(const ListMenu& m, int32_t barRow) {
    int32_t last = 0;
    switch (m.LstKind) {
        case kLstFooting:
            last = 6;
            break;
        case kLstColumn:
        case kLstBaseColumn:
            last = 12;
            break;
        case kLstGirder:
            last = 16;
            break;
        case kLstRPlate:
        case kLstSlab:
            last = 14;
            break;
        case kLstWall:
            last = 10;
            break;
        default:
            break;
    }
    const IronRow* r = barRow <= last ? IronRowOf(m, barRow) : nullptr;
    return r && (r->Number1 != 0 || r->Number2 != 0);
}

std::string IronDiaText(const ListMenu& m, int32_t barRow) {
    const IronRow* r = IronRowOf(m, barRow);
    return r ? DiaPairText({r->Dia1, r->Dia2}) : "D";
}

std::string IronNumberText(ListMenu& m, int32_t barRow) {
    int32_t n1 = 0, n2 = 0;
    if (const auto* pair = StarPairOf(m, barRow)) {
        n1 = (*pair)[0];
        n2 = (*pair)[1];
    } else if (const IronRow* r = IronRowOf(m, barRow)) {
        n1 = r->Number1;
        n2 = r->Number2;
    }
    return FormatIronCell(m, n1, n2, GetIronNumberKind(m, barRow), GetIronPitchMode(m, barRow), barRow);
}

std::string GetLstEntryName(const ListMenu& m, int32_t i) {
    return m.LstKind == kLstVoidSlab ? std::string() : LstEntryName(m, AppState().CurrentFloor, i);
}

}  // namespace tesk
