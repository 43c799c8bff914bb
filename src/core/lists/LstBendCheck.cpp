#include "core/lists/LstBendCheck.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/base/Evaluate.h"
#include "core/base/Formula.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/lists/IronRowStore.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstEntry.h"

namespace tesk {

namespace {

bool IsSlabPage(const ListMenu& m) { return m.LstKind == kLstSlab || m.LstKind == kLstRPlate; }
SlabLstRecord& SlabOf(ListMenu& m) { return m.LstKind == kLstRPlate ? m.Work.RPlate : m.Work.Slab; }
const SlabVoidPartRecord& VoidPartOf(const ListMenu& m) {
    return m.LstKind == kLstRPlate ? m.Work.RPlateVoid : m.Work.SlabVoid;
}

// One position's bars of one layer: two sets (diameter, number, count-row multiplier).
struct BarSet {
    std::array<int32_t, 2> dia{}, number{}, times{};
    int32_t pitch = 0, kind = 0;
    bool operator==(const BarSet& o) const { return dia == o.dia && number == o.number && times == o.times; }
};

BarSet LoadSet(const ListMenu& m, int32_t barRow, int32_t starRow, bool voidSlab) {
    BarSet s;
    if (const IronRow* r = IronRowOf(m, barRow)) {
        s.dia = {r->Dia1, r->Dia2};
        s.number = {r->Number1, r->Number2};
        s.pitch = r->PitchMode;
        s.kind = r->NumberKind;
    }
    if (voidSlab)
        if (const auto* pair = StarPairOf(m, starRow)) s.times = *pair;
    if (s.pitch == 1) s.number[1] = s.number[0];
    if (s.dia[0] == s.dia[1]) s.dia[1] = 0;
    return s;
}

// Positions 2..4 whose second bar is position 1's first are read the other way round.
void Align(std::array<BarSet, 4>& sets) {
    for (std::size_t p = 1; p < 4; ++p) {
        BarSet& s = sets[p];
        if (s.dia[1] == 0 || s.dia[1] != sets[0].dia[0]) continue;
        std::swap(s.dia[0], s.dia[1]);
        std::swap(s.number[0], s.number[1]);
        std::swap(s.times[0], s.times[1]);
    }
}

int32_t Times(int32_t n, int32_t times) { return times >= 1 ? n * times : n; }

// The bars of both sets over a strip of the given width.
std::array<int32_t, 2> Counts(const BarSet& s, float width) {
    if (s.kind <= 0) return {0, 0};
    if (s.pitch != 1) return {Times(s.number[0], s.times[0]), Times(s.number[1], s.times[1])};
    const int32_t n = ZoneBarCount(width, s.number[0] >= 1 ? s.number[0] : s.number[1]);
    if (s.kind == 1) return {Times(n, s.times[0]), 0};
    const int32_t second = s.times[1] >= 1 ? n * s.times[1] : n / 2;
    return {s.times[0] >= 1 ? n * s.times[0] : n - second, second};
}

struct Extra {
    int32_t dia = 0, count = 0;
};
using Extras = std::array<std::array<Extra, 2>, 2>;  // [position 1, 2][set]

// What positions 1 and 2 have beyond the bars running through both.
Extras SplitThrough(const std::array<BarSet, 4>& sets, float width) {
    const auto c1 = Counts(sets[0], width), c2 = Counts(sets[1], width);
    Extras x{};
    for (std::size_t k = 0; k < 2; ++k) {
        const int32_t d1 = sets[0].dia[k], d2 = sets[1].dia[k];
        if (d1 != d2) {
            x[0][k] = {d1, c1[k]};
            x[1][k] = {d2, c2[k]};
        } else if (std::abs(c1[k] - c2[k]) >= 2) {
            x[c1[k] > c2[k] ? 0 : 1][k] = {d1, std::abs(c1[k] - c2[k])};
        }
    }
    return x;
}

bool SameBarExtra(const std::array<Extra, 2>& a, const std::array<Extra, 2>& b) {
    for (const Extra& x : a)
        for (const Extra& y : b)
            if (x.dia == y.dia && x.count > 0 && y.count > 0) return true;
    return false;
}

bool Uniform(const std::array<BarSet, 4>& sets) {
    return sets[1] == sets[0] && sets[2] == sets[0] && sets[3] == sets[0];
}

// The panel length across which a direction's bars are laid out.
float PanelLength(int32_t direction) { return direction == 1 ? kModelPanelL : kModelPanelS; }

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

std::string ReplaceLetter(std::string_view text, char letter, std::string_view value) {
    std::string s(text);
    for (int i = 0; i < 100; ++i) {
        const std::size_t at = s.find(letter);
        if (at == std::string::npos) break;
        s.replace(at, 1, value);
    }
    return s;
}

float EvalZoneFormula(std::string_view text) {
    std::string s = ReplaceLetter(Upper(text), 'S', FloatToStrUp2(kModelPanelS));
    s = ReplaceLetter(s, 'L', FloatToStrUp2(kModelPanelL));
    TFormula formula;
    try {
        formula.SetText(s);
    } catch (const TEEvaluateError&) {
        // A division by zero leaves the evaluator's value, which counts as the width.
    }
    return static_cast<float>(formula.Value());
}

int32_t ZoneBarCount(float width, int32_t pitch) {
    if (pitch == 0) return 0;
    const auto mm = static_cast<int32_t>(std::lround(static_cast<double>(width) * 1000));
    return mm / pitch + (mm % pitch != 0 ? 1 : 0) + 1;
}

int32_t FindSlabBendBars(const ListMenu& m, int32_t direction) {
    if (!IsSlabPage(m) || (direction != 1 && direction != 2)) return 0;
    // Grid rows of the direction: top bars and their count row, bottom bars and theirs.
    const int32_t top = direction == 1 ? 1 : 6, bottom = direction == 1 ? 3 : 8;
    const bool voidSlab = IsVoidSlabEntry(m);
    std::array<BarSet, 4> tops, bottoms;
    for (int32_t p = 1; p <= 4; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        tops[i] = LoadSet(m, SlabBarRow(top, p), SlabBarRow(top + 1, p), voidSlab);
        bottoms[i] = LoadSet(m, SlabBarRow(bottom, p), SlabBarRow(bottom + 1, p), voidSlab);
    }
    Align(tops);
    Align(bottoms);
    if (Uniform(tops) && Uniform(bottoms)) return 0;

    const auto& ends = VoidPartOf(m).EndTexts;
    const float panel = PanelLength(direction);
    const auto topBox = static_cast<std::size_t>(direction == 1 ? kEndTopB : kEndTopA);
    const auto bottomBox = static_cast<std::size_t>(direction == 1 ? kEndBottomB : kEndBottomA);
    const Extras topX = SplitThrough(tops, panel - 2 * EvalZoneFormula(ends[topBox].text));
    const Extras bottomX = SplitThrough(bottoms, panel - 2 * EvalZoneFormula(ends[bottomBox].text));

    int32_t result = 0;
    if (SameBarExtra(topX[0], bottomX[1])) result = 1;
    if (SameBarExtra(bottomX[0], topX[1])) result = 2;
    return result;
}

void CheckSlabBendBars(ListMenu& m, int32_t direction) {
    if (!IsSlabPage(m) || (direction != 1 && direction != 2)) return;
    const auto d = static_cast<std::size_t>(direction - 1);
    if (m.BendByHand[d]) return;
    auto& bend = SlabOf(m).Bend;  // short, long, short reverse, long reverse
    bend[d] = 0;
    bend[d + 2] = 0;
    const int32_t found = FindSlabBendBars(m, direction);
    if (found == 1) bend[d] = 1;
    if (found == 2) bend[d + 2] = 1;
}

void SetBendFlagByHand(ListMenu& m, int32_t flag, uint8_t value) {
    if (!IsSlabPage(m) || flag < 0 || flag > 3) return;
    SlabOf(m).Bend[static_cast<std::size_t>(flag)] = value;
    m.BendByHand[static_cast<std::size_t>(flag % 2)] = 1;
}

std::string CheckEndSetting(ListMenu& m, int32_t box, std::string_view typed) {
    std::string text = Upper(typed);
    bool refused = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == 'S' || c == 'L' ||
            std::string_view("()*+-./").find(c) != std::string_view::npos)
            continue;
        std::size_t n = 1;  // the whole character for the message
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        Messages().Notice(text.substr(i, n) + kEndCharRefused);
        text = kDefaultEndText;
        refused = true;
        break;
    }
    if (!refused) {
        const float v = EvalZoneFormula(text);
        const bool across = box == kEndTopB || box == kEndBottomB;  // short-side bars
        if (!(v > 0)) Messages().Notice(kEndZeroWarning);
        if (!(PanelLength(across ? 1 : 2) - 2 * v > 0)) Messages().Notice(kMiddleZeroWarning);
    }
    if (IsSlabPage(m) && box >= 0 && box <= 3) {
        auto& part = m.LstKind == kLstRPlate ? m.Work.RPlateVoid : m.Work.SlabVoid;
        part.EndTexts[static_cast<std::size_t>(box)].text = text.substr(0, 10);
    }
    return text;
}

}  // namespace tesk
