#include "core/calc/members/SlabCalcS2.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/NumberFormat.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/members/GirderLength.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// One zone row as the layout reads it: two bars of diameter row, count-or-pitch, multiplier.
struct Zone {
    std::array<int32_t, 2> dia{}, number{}, multiplier{};
    uint8_t pitchMode = 0;
    int32_t inUse = 0;
    std::array<int32_t, 2> count{};  // the bars laid
};

// Zone rows 0..7: top centre end, top centre middle, top edge end, bottom centre end, bottom
// centre middle, bottom edge end, top edge middle, bottom edge middle.
constexpr std::array<bool, 8> kTop{true, true, true, false, false, false, true, false};
constexpr std::array<int, 8> kStarPair{0, 1, 2, 4, 5, 6, 3, 7};

IronRow& ZoneRow(MemberWork& m, int direction, int k) {
    const int base = direction == 1 ? 0 : 6;
    if (k < 6) return m.SlabRows[static_cast<std::size_t>(base + k)];
    return m.SlabGroup4Rows[static_cast<std::size_t>((direction == 1 ? 0 : 2) + k - 6)];
}

std::array<Zone, 8> PrepareZones(MemberWork& m, int direction) {
    std::array<Zone, 8> zones{};
    const auto& stars = m.SlabStarMultipliers[static_cast<std::size_t>(direction - 1)];
    for (int k = 0; k < 8; ++k) {
        IronRow& row = ZoneRow(m, direction, k);
        if (row.PitchMode == 1) row.Number2 = row.Number1;
        Zone& z = zones[static_cast<std::size_t>(k)];
        z.dia = {row.Dia1, row.Dia2};
        z.number = {row.Number1, row.Number2};
        z.multiplier = stars[static_cast<std::size_t>(kStarPair[static_cast<std::size_t>(k)])];
        z.pitchMode = row.PitchMode;
        z.inUse = row.NumberKind;
        if (z.dia[1] == z.dia[0]) {
            z.dia[1] = 0;
            z.multiplier[0] += z.multiplier[1];
        }
    }
    const auto align = [&](int ref, int k) {
        Zone& z = zones[static_cast<std::size_t>(k)];
        const int32_t d = zones[static_cast<std::size_t>(ref)].dia[0];
        if (d > 0 && d == z.dia[1]) {
            std::swap(z.dia[0], z.dia[1]);
            std::swap(z.number[0], z.number[1]);
            std::swap(z.multiplier[0], z.multiplier[1]);
        }
    };
    for (int k : {1, 2, 6}) align(0, k);
    for (int k : {4, 5, 7}) align(3, k);
    for (Zone& z : zones)
        for (std::size_t b = 0; b < 2; ++b)
            if (z.dia[b] == 0) z.number[b] = 0;
    return zones;
}

int32_t PitchOf(const Zone& z) { return z.number[0] < 1 ? z.number[1] : z.number[0]; }

// The counts of bar 1 and bar 2 for u positions.
void Share(Zone& z, int32_t u) {
    const auto times = [](int32_t n, int32_t by, int32_t otherwise) { return by < 1 ? otherwise : n * by; };
    z.count = {0, 0};
    if (z.pitchMode == 0) {
        z.count = {times(z.number[0], z.multiplier[0], z.number[0]),
                   times(z.number[1], z.multiplier[1], z.number[1])};
    } else if (z.pitchMode == 1 && z.inUse == 1) {
        z.count[0] = times(u, z.multiplier[0], u);
    } else if (z.pitchMode == 1 && z.inUse == 2) {
        z.count[1] = times(u, z.multiplier[1], u / 2);
        z.count[0] = times(u, z.multiplier[0], u - z.count[1]);
    }
}

struct Slot {
    int32_t* dia;
    int32_t* count;
};
Slot TopSlot(SlabBarTables& t, int s) {
    return {&t.TopBarDia[static_cast<std::size_t>(s)], &t.TopBarCount[static_cast<std::size_t>(s)]};
}
Slot BottomSlot(SlabBarTables& t, int s) {
    return {&t.BottomBarDia[static_cast<std::size_t>(s)], &t.BottomBarCount[static_cast<std::size_t>(s)]};
}
void Put(Slot s, int32_t dia, int32_t count) {
    *s.dia = dia;
    *s.count = count;
}

// Through, end-only and middle-only bars of a strip from its end and middle zone rows.
void MatchEndMiddle(SlabBarTables& t, bool top, const Zone& end, const Zone& middle, int through, int endOnly,
                    int middleOnly) {
    for (int b = 0; b < 2; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const auto slot = [&](int s) { return top ? TopSlot(t, s + b) : BottomSlot(t, s + b); };
        const int32_t e = end.count[i], m = middle.count[i];
        if (end.dia[i] != middle.dia[i]) {
            Put(slot(endOnly), end.dia[i], e);
            Put(slot(middleOnly), middle.dia[i], m);
        } else if (e == m) {
            Put(slot(through), end.dia[i], e);
        } else if (e < m) {
            Put(slot(through), end.dia[i], e);
            Put(slot(middleOnly), end.dia[i], m - e < 2 ? 0 : m - e);
        } else {
            Put(slot(through), end.dia[i], m);
            Put(slot(endOnly), end.dia[i], e - m < 2 ? 0 : e - m);
        }
    }
}

// MatchBendBars and its siblings: the end-only bars of one set bent into the middle-only bars of
// the other, into the bend slot of the first set.
void MatchBend(Slot endOnly, Slot middleOnly, Slot bend) {
    *bend.dia = *endOnly.dia;
    const int32_t e = *endOnly.count, m = *middleOnly.count;
    *bend.count = std::min(e, m);
    if (e <= m) Put(endOnly, 0, 0);
    if (m <= e) Put(middleOnly, 0, 0);
    if (e < m) *middleOnly.count = m - e;
    if (e > m) *endOnly.count = e - m;
}

void MatchBends(SlabBarTables& t, int endOnly, int middleOnly, int bendSlot, bool bendOn, bool reverseOn) {
    const auto pairs = [&](auto ends, auto middles) {
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                const Slot e = ends(endOnly + a), m = middles(middleOnly + b);
                if (*e.dia == *m.dia && *e.count > 0 && *m.count > 0) return true;
            }
        return false;
    };
    const auto top = [&](int s) { return TopSlot(t, s); };
    const auto bottom = [&](int s) { return BottomSlot(t, s); };
    const bool reverse = pairs(bottom, top);
    const bool bend = !reverse && pairs(top, bottom);
    const auto match = [&](auto ends, auto middles, Slot into) {
        for (const auto& [a, b] : {std::pair{0, 0}, {1, 1}, {0, 1}, {1, 0}}) {
            const Slot e = ends(endOnly + a), m = middles(middleOnly + b);
            if (*e.dia > 0 && *e.dia == *m.dia) MatchBend(e, m, into);
        }
    };
    if (bend && bendOn) match(top, bottom, TopSlot(t, bendSlot));
    if (reverse && reverseOn) match(bottom, top, BottomSlot(t, bendSlot));
}

using Cut = SlabBarTables::Cut;

// The position codes of a plan opening that cut zone row k, with those that cut it twice and
// those that cut the whole width of its strip.
struct CutCodes {
    std::initializer_list<int32_t> cuts, doubled, whole;
};
const CutCodes& CutCodesOf(int32_t direction, int k) {
    static const std::array<CutCodes, 4> kDirection1{{{{2, 8, 10, 12, 14}, {14}, {10, 12}},
                                                      {{5, 11, 14}, {}, {11}},
                                                      {{1, 3, 7, 9, 10, 12, 13, 15}, {10, 12, 13, 15}, {}},
                                                      {{4, 6, 11, 13, 15}, {11}, {}}}};
    static const std::array<CutCodes, 4> kDirection2{{{{4, 6, 11, 13, 15}, {11}, {13, 15}},
                                                      {{5, 11, 14}, {}, {14}},
                                                      {{1, 3, 7, 9, 10, 12, 13, 15}, {10, 12, 13, 15}, {}},
                                                      {{2, 8, 10, 12, 14}, {14}, {}}}};
    // Zone rows 0 and 3, 1 and 4, 2 and 5, 6 and 7 share their codes.
    constexpr std::array<std::size_t, 8> kGroup{0, 1, 2, 0, 1, 2, 3, 3};
    return (direction == 1 ? kDirection1 : kDirection2)[kGroup[static_cast<std::size_t>(k)]];
}
bool Holds(std::initializer_list<int32_t> codes, int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The lengths the openings' cuts need: across and along the bars of a plan opening, false when
// its size does not parse or it is too small to be deducted.
struct OpeningSize {
    float across = 0, along = 0;
};
bool PlanOpeningSize(CalcWork& w, const FszSlabRecord& slot, int i, int32_t direction, bool deductSmall,
                     OpeningSize& size) {
    const std::string text = slot.OpeningTexts[static_cast<std::size_t>(i)].Text();
    float area = 0;
    if (!SlabSizeValue(w, text, area)) return false;
    const std::size_t star = SizeStarsOf(text).first;
    if (star == std::string::npos) {
        ReportOncePerFloor(
            w, std::string(kMemberFormulaMessage) + SlabLabel(w) + " 「" + text + "」 " + kFormulaBadText);
        return false;
    }
    float x = 0, y = 0;
    if (!SlabSizeValue(w, text.substr(0, star), x) || !SlabSizeValue(w, text.substr(star + 1), y))
        return false;
    // A size beginning with S gives its sides the other way round.
    if (text[0] == 'S' || text[0] == 's') std::swap(x, y);
    if (!(area > 0.5f || deductSmall)) return false;
    size = direction == 1 ? OpeningSize{x, y} : OpeningSize{y, x};
    return true;
}

// The first free entry of a plan opening's record for both bars.
void AddPlanCut(std::array<std::array<Cut, 3>, 2>& record, const Zone& z, std::array<int32_t, 2> counts,
                float along) {
    for (std::size_t e = 0; e < 3; ++e) {
        if (record[0][e].Dia != 0 || record[1][e].Dia != 0 || record[0][e].Count != 0 ||
            record[1][e].Count != 0)
            continue;
        for (std::size_t b = 0; b < 2; ++b) record[b][e] = Cut{z.dia[b], counts[b], along};
        return;
    }
}

// The pitch share of u positions, none below 0.
std::array<int32_t, 2> PitchShare(Zone z, int32_t u) {
    z.pitchMode = 1;
    Share(z, std::max(u, 0));
    return z.count;
}

struct ZoneLengths {
    float endTop = 0, endBottom = 0, middleTop = 0, middleBottom = 0;
};

// The bars of zone row k cut by the plan and list openings; for a mesh (`mesh`) every opening
// that is deducted cuts the row wherever it lies.
void CutOpenings(CalcWork& w, SlabBarTables& t, const FszSlabRecord& slot, int32_t direction,
                 bool deductSmall, const Zone& z, int k, float width, const ZoneLengths& lengths, bool mesh) {
    if (z.inUse <= 0) return;
    const bool top = kTop[static_cast<std::size_t>(k)];
    const CutCodes& codes = CutCodesOf(direction, k);
    for (int i = 0; i < SlabPlanCount(w, slot.OpeningCount); ++i) {
        OpeningSize size;
        if (!PlanOpeningSize(w, slot, i, direction, deductSmall, size)) continue;
        const int32_t code = slot.OpeningPositions[static_cast<std::size_t>(i)];
        if (!mesh && !Holds(codes.cuts, code)) continue;
        if (!mesh && Holds(direction == 1 ? std::initializer_list<int32_t>{13, 14, 15}
                                          : std::initializer_list<int32_t>{10, 11, 12},
                           code)) {
            constexpr std::array<int, 8> kPart{0, 2, 0, 1,
                                               3, 1, 2, 3};  // end top, end bottom, middle top, middle bottom
            const std::array<float, 4> by{lengths.endTop, lengths.endBottom, lengths.middleTop,
                                          lengths.middleBottom};
            size.along = by[static_cast<std::size_t>(kPart[static_cast<std::size_t>(k)])];
        }
        if (!mesh && Holds(direction == 1 ? std::initializer_list<int32_t>{10, 11, 12}
                                          : std::initializer_list<int32_t>{13, 14, 15},
                           code))
            size.across = width;
        if (z.pitchMode != 1) continue;
        const int32_t u = BarCountByPitch(size.across, PitchOf(z), w) - 2;
        const int32_t number = slot.OpeningCounts[static_cast<std::size_t>(i)];
        std::array<int32_t, 2> counts = PitchShare(z, u);
        if (!mesh && Holds(codes.whole, code)) counts = PitchShare(z, u + 2);
        const int32_t times = !mesh && Holds(codes.doubled, code) ? 2 * number : number;
        for (int32_t& c : counts) c *= times;
        AddPlanCut((top ? t.TopPlanOpeningCuts : t.BottomPlanOpeningCuts)[static_cast<std::size_t>(i)], z,
                   counts, size.along);
    }
    const MemberWork& m = w.Member;
    // The list openings' letters by zone row group (rows 0 and 3, 1 and 4, 2 and 5, 6 and 7).
    const std::array<char, 4> letters =
        direction == 1 ? std::array<char, 4>{'A', 'B', 'C', 'D'} : std::array<char, 4>{'D', 'B', 'C', 'A'};
    constexpr std::array<std::size_t, 8> kGroup{0, 1, 2, 0, 1, 2, 3, 3};
    for (std::size_t j = 0; j < 5; ++j) {
        if (m.ListOpeningX[j] == 0 || !m.ListOpeningDeductBars[j]) continue;
        if (!mesh && m.ListOpeningPos[j] != std::string(1, letters[kGroup[static_cast<std::size_t>(k)]]))
            continue;
        const float x = QuantityValue(FloatToStr3(m.ListOpeningX[j])),
                    y = QuantityValue(FloatToStr3(m.ListOpeningY[j]));
        const float across = direction == 1 ? x : y, along = direction == 1 ? y : x;
        const std::array<int32_t, 2> counts = z.pitchMode == 1
                                                  ? PitchShare(z, BarCountByPitch(across, PitchOf(z), w) - 2)
                                                  : std::array<int32_t, 2>{};
        auto& record = (top ? t.TopListOpeningCuts : t.BottomListOpeningCuts)[j];
        for (std::size_t b = 0; b < 2; ++b) record[b] = Cut{z.dia[b], counts[b], along};
    }
}

// The ties across the slab's thickness (direction 1): one group over the whole slab when the
// four short tie groups agree (not on a void slab), else group by group over its cell, a group
// joining the next one of the same ties over the whole span.
void LayTies(CalcWork& w, SlabBarTables& t) {
    MemberWork& m = w.Member;
    std::array<IronRow*, 8> g{};
    for (std::size_t i = 0; i < 4; ++i) {
        g[i] = &m.SlabTieRows[0][i];
        g[i + 4] = &m.SlabTieRows[1][i];
    }
    for (IronRow* r : g)
        if (r->PitchMode == 1) r->Number2 = r->Number1;
    const auto pitch = [](const IronRow& r) { return r.Number1 < 1 ? r.Number2 : r.Number1; };
    const auto split = [](const IronRow& r, int32_t u) {
        if (r.NumberKind == 1) return std::array<int32_t, 2>{u, 0};
        if (r.NumberKind == 2) return std::array<int32_t, 2>{u - u / 2, u / 2};
        return std::array<int32_t, 2>{};
    };
    const auto sameTies = [](const IronRow& x, const IronRow& y) {
        return x.Dia1 == y.Dia1 && x.Dia2 == y.Dia2 && x.Number1 == y.Number1 && x.Number2 == y.Number2;
    };
    const auto put = [&](std::size_t group, const IronRow& r, std::array<int32_t, 2> counts, int32_t factor) {
        t.TieDia[2 * group] = r.Dia1;
        t.TieDia[2 * group + 1] = r.Dia2;
        t.TieCount[2 * group] = counts[0] * factor;
        t.TieCount[2 * group + 1] = counts[1] * factor;
    };
    const float L = m.SlabL, S = m.SlabS;
    const float a = EvalSpanFormula(w, m.SlabEndTexts[0]), b = EvalSpanFormula(w, m.SlabEndTexts[1]);
    const IronRow& first = *g[0];
    if (!m.VoidSlab && sameTies(first, *g[1]) && sameTies(first, *g[2]) && sameTies(first, *g[3]) &&
        first.NumberKind > 0) {
        const int32_t p = pitch(first);
        const std::array<int32_t, 2> counts =
            first.PitchMode == 0   ? std::array<int32_t, 2>{first.Number1, first.Number2}
            : first.PitchMode == 1 ? split(first, BarCountByPitch(S, p, w) * BarCountByPitch(L, p, w))
                                   : std::array<int32_t, 2>{};
        put(0, first, counts, 1);
        return;
    }
    struct Cell {
        float along;
        int32_t alongLess;
        float across;
        int32_t acrossLess;
        const IronRow* pitchRow;  // of the across pitch on a void slab
        int32_t factor;
    };
    std::array<Cell, 8> cells{{{a, 0, L - 2 * b, 0, &m.SlabRows[0], 2},
                               {S - 2 * a, 2, L - 2 * b, 0, &m.SlabRows[1], 1},
                               {a, 0, b, 1, &m.SlabRows[2], 4},
                               {S - 2 * a, 2, b, 1, &m.SlabGroup4Rows[0], 2},
                               {b, 0, S - 2 * a, 0, &m.SlabRows[6], 2},
                               {L - 2 * b, 2, S - 2 * a, 0, &m.SlabRows[7], 1},
                               {b, 0, a, 1, &m.SlabRows[8], 4},
                               {L - 2 * b, 2, a, 1, &m.SlabGroup4Rows[2], 2}}};
    std::array<bool, 8> emptied{};
    for (std::size_t i = 0; i < 8; i += 2) {
        const IronRow &x = *cells[i].pitchRow, &y = *cells[i + 1].pitchRow;
        if (!sameTies(*g[i], *g[i + 1]) ||
            !(m.VoidSlab || (x.Number1 == y.Number1 && x.PitchMode == 1 && y.PitchMode == 1)))
            continue;
        cells[i].along = i < 4 ? S : L;
        cells[i].factor = i == 0 || i == 4 ? 1 : 2;
        emptied[i + 1] = true;
    }
    const std::size_t groups = m.VoidSlab ? 8 : 4;
    for (std::size_t i = 0; i < groups; ++i) {
        const IronRow& r = *g[i];
        if (emptied[i] || (r.Dia1 <= 0 && r.Dia2 <= 0) || (r.Number1 < 1 && r.Number2 < 1) ||
            r.NumberKind <= 0)
            continue;
        const Cell& c = cells[i];
        std::array<int32_t, 2> counts{};
        if (r.PitchMode == 0) {
            counts = {r.Number1, r.Number2};
        } else if (r.PitchMode == 1) {
            const int32_t p = pitch(r);
            const int32_t along = std::max(BarCountByPitch(c.along, p, w) - c.alongLess, 0);
            const int32_t acrossPitch = !m.VoidSlab                  ? p
                                        : c.pitchRow->PitchMode == 1 ? c.pitchRow->Number1
                                                                     : p;
            const int32_t across =
                acrossPitch > 0 ? std::max(BarCountByPitch(c.across, acrossPitch, w) - c.acrossLess, 0) : 0;
            counts = split(r, along * across);
        }
        put(i, r, counts, c.factor);
    }
}

}  // namespace

float EvalSpanFormula(CalcWork& w, std::string_view text) {
    std::string t;
    for (const char c : text) t += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    std::string out;
    for (const char c : t)
        out += c == 'S'   ? FloatToStrUp2(w.Member.SlabS)
               : c == 'L' ? FloatToStrUp2(w.Member.SlabL)
                          : std::string(1, c);
    return static_cast<float>(EngineFormulaValue(w, out));
}

void SlabBarLayout(CalcWork& w, SlabDataSet& data, const FszSlabRecord& slab, int32_t direction,
                   bool deductSmall) {
    MemberWork& m = w.Member;
    std::array<Zone, 8> zones = PrepareZones(m, direction);
    SlabBarTables& t = data.Bars;
    t = SlabBarTables{};
    m.SlabMeshFlag = 0;
    const float spread = direction == 1 ? m.SlabL : m.SlabS;
    const float et = EvalSpanFormula(w, m.SlabEndTexts[direction == 1 ? 1 : 0]);
    const float eb = EvalSpanFormula(w, m.SlabEndTexts[direction == 1 ? 3 : 2]);
    const auto centre = [&](float end) {
        const float width = spread - 2 * end;
        if (width >= 0) return width;
        ReportOncePerFloor(w, kSlabNegativeWidthMessage + SlabLabel(w));
        return 0.0f;
    };
    const float ct = centre(et), cb = centre(eb);
    // Along the bars: the end parts and the middle part of the bar span.
    const float barSpan = direction == 1 ? m.SlabS : m.SlabL;
    ZoneLengths lengths;
    lengths.endTop = EvalSpanFormula(w, m.SlabEndTexts[direction == 1 ? 0 : 1]);
    lengths.endBottom = EvalSpanFormula(w, m.SlabEndTexts[direction == 1 ? 2 : 3]);
    lengths.middleTop = barSpan - 2 * lengths.endTop;
    lengths.middleBottom = barSpan - 2 * lengths.endBottom;

    const auto same = [&](std::initializer_list<int> rows) {
        const Zone& r = zones[static_cast<std::size_t>(*rows.begin())];
        return std::all_of(rows.begin(), rows.end(), [&](int k) {
            const Zone& z = zones[static_cast<std::size_t>(k)];
            return z.dia == r.dia && z.number == r.number && z.multiplier == r.multiplier;
        });
    };
    const bool mesh = same({0, 1, 2, 6}) && same({3, 4, 5, 7});
    if (mesh) {
        m.SlabMeshFlag = 1;
        for (const int k : {0, 3}) {
            Zone& z = zones[static_cast<std::size_t>(k)];
            if (z.inUse <= 0) continue;
            int32_t u = BarCountByPitch(spread, PitchOf(z), w);
            if (w.Setup.MeshNoPlusOne) --u;
            Share(z, u);
            const auto slot = [&](int s) {
                return kTop[static_cast<std::size_t>(k)] ? TopSlot(t, s) : BottomSlot(t, s);
            };
            Put(slot(kMeshSlot), z.dia[0], z.count[0]);
            Put(slot(kMeshSlot + 1), z.dia[1], z.count[1]);
            CutOpenings(w, t, slab, direction, deductSmall, z, k, spread, lengths, true);
        }
    } else {
        const std::array<float, 8> widths{ct, ct, et, cb, cb, eb, et, eb};
        for (int k = 0; k < 8; ++k) {
            Zone& z = zones[static_cast<std::size_t>(k)];
            if (z.inUse <= 0) continue;
            int32_t u = BarCountByPitch(widths[static_cast<std::size_t>(k)], PitchOf(z), w);
            if (k == 2 || k >= 5) u = std::max(u - 1, 0);
            Share(z, u);
            CutOpenings(w, t, slab, direction, deductSmall, z, k, widths[static_cast<std::size_t>(k)],
                        lengths, false);
        }
        const bool bendOn = m.SlabBends[direction == 1 ? 0 : 1] != 0;
        const bool reverseOn = m.SlabBends[direction == 1 ? 2 : 3] != 0;
        MatchEndMiddle(t, true, zones[2], zones[6], kEdgeThroughSlot, kEdgeEndSlot, kEdgeMiddleSlot);
        MatchEndMiddle(t, false, zones[5], zones[7], kEdgeThroughSlot, kEdgeEndSlot, kEdgeMiddleSlot);
        MatchBends(t, kEdgeEndSlot, kEdgeMiddleSlot, kEdgeBendSlot, bendOn, reverseOn);
        MatchEndMiddle(t, true, zones[0], zones[1], kCentreThroughSlot, kCentreEndSlot, kCentreMiddleSlot);
        MatchEndMiddle(t, false, zones[3], zones[4], kCentreThroughSlot, kCentreEndSlot, kCentreMiddleSlot);
        MatchBends(t, kCentreEndSlot, kCentreMiddleSlot, kCentreBendSlot, bendOn, reverseOn);
    }
    const IronRow& shoulder = m.SlabRows[direction == 1 ? 12 : 13];
    Put(TopSlot(t, kShoulderSlot), shoulder.Dia1, shoulder.Number1);
    Put(TopSlot(t, kShoulderSlot + 1), shoulder.Dia2, shoulder.Number2);
    for (int b = 0; !mesh && b < 2; ++b) {
        const int32_t s = t.TopBarCount[static_cast<std::size_t>(kShoulderSlot + b)];
        if (t.TopBarDia[static_cast<std::size_t>(kShoulderSlot + b)] <= 0 || s <= 0) continue;
        const auto take = [&](int slot) {
            const Slot x = TopSlot(t, slot + b);
            if (*x.dia <= 0 || *x.count <= 0) return false;
            *x.count = std::max(*x.count - s, 0);
            return true;
        };
        if (!take(kCentreThroughSlot)) {
            take(kCentreEndSlot);
            take(kCentreMiddleSlot);
        }
    }
    if (direction == 1) LayTies(w, t);
}

namespace {

// The anchorage sets of SlabAnchorTexts for the top layer; the bottom layer's follow each.
constexpr int kAnchorOuter = 0, kAnchorGS = 2, kAnchorBS = 4, kAnchorCantilever = 6, kAnchorInner = 8;

bool BeginsWith(std::string_view name, std::string_view start) {
    return name.substr(0, start.size()) == start;
}

// The text as a field of N bytes keeps it: a text of single bytes is cut at N, any other on a
// character boundary.
template <std::size_t N>
std::string Fitted(const std::string& text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return text.substr(0, N);
    FszStr<N> field;
    field.Set(text);
    return field.Text();
}

// One end of the bars: its anchorage set (top layer) and the width of the member carrying it.
struct BarEnd {
    int set = kAnchorCantilever;
    float width = 0;
};

BarEnd BarEndOf(const LineMemberScene& s, const SlabDataSet& data, int32_t support) {
    BarEnd end;
    const CalcFloorPlan& plan = s.Plans.Floors[static_cast<std::size_t>(s.Work.CalcFloor)];
    if (support < 0 || support > 5000 || static_cast<std::size_t>(support) >= plan.PlanSpans.size())
        return end;
    const std::string& name = SlabSegmentName(data, plan, support);
    if (name.empty()) return end;
    const auto g = static_cast<std::size_t>(support);
    const bool outer = data.OuterEnds && g < data.OuterEnds->size() && (*data.OuterEnds)[g].OuterEnd != 0;
    end.set = outer ? kAnchorOuter : kAnchorInner;
    std::string lower;
    for (const char c : name) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (BeginsWith(lower, "gs") || BeginsWith(lower, "fgs")) end.set = kAnchorGS;
    if (BeginsWith(lower, "bs") || BeginsWith(lower, "fbs")) end.set = kAnchorBS;
    const GirderLstRecord* girder = SlabGirderOfName(s, data, name);
    end.width = girder ? girder->Sections[1].Width : 0;
    return end;
}

struct RowFrame {
    LineMemberScene& s;
    const SlabDataSet& data;
    std::string prefix, pieces;
    std::array<BarEnd, 2> ends;
    int layer = 0;  // 0 top, 1 bottom: added to the anchorage set

    // The bar being written: its row name, diameter row, count, grade column and diameter.
    std::string name;
    int32_t row = 0, count = 0, column = 0, diameter = 0;

    CalcWork& w() { return s.Work; }

    // False for no bar or a full memo (named once); else the bar's values are set, its name
    // the parts given cut to the field.
    bool Start(std::initializer_list<std::string_view> parts, int32_t diaRow, int32_t bars) {
        CalcWork& x = w();
        if (diaRow < 1 || diaRow >= static_cast<int32_t>(Defaults().MxRangeData.DiaNames.size()) || bars < 1)
            return false;
        if (x.Member.RowNo >= kMemoBarRows) {
            ReportOncePerFloor(x, kSlabBarRowsFullMessage + SlabLabel(x));
            return false;
        }
        std::string text;
        for (const std::string_view p : parts) text += p;
        const auto [fitted, added] = data.FittedNames.try_emplace(text);
        if (added) fitted->second = Fitted<20>(text);
        name = fitted->second;
        row = diaRow;
        count = bars;
        column = std::clamp(GetKikakuNo(x, x.Setup.ShiyoKind, row), 0, kGradeColumns - 1);
        x.Setup.KikakuNo = column;
        diameter = DiameterOfRow(row);
        return true;
    }

    // Bar-count records of the markers the last length text left.
    void Record() {
        CalcWork& x = w();
        if (!x.Member.HonsuMarkers.empty())
            AddHonsuRecords(x, FloorSpansOf(s.Plans, x.CalcFloor), x.Member.MemberName, row, count, name);
    }
    // A length text of the bar in metres with the width standing for "g"; its bar-count markers
    // recorded when asked.
    float Length(std::string_view text, float width, bool record) {
        CalcWork& x = w();
        x.Setup.SlabLetterG = width;
        const float v = EvalLengthText(x, text, diameter);
        if (record) Record();
        return v;
    }
    // The value of a formula of numbers; the floor's bar rows repeat theirs, so each is parsed once.
    float Value(const std::string& text) {
        const auto [at, added] = data.FormulaValues.try_emplace(text, 0.0);
        if (added) at->second = EngineFormulaValue(w(), text);
        return static_cast<float>(at->second);
    }
    const std::string& AnchorText(const BarEnd& end) const {
        return s.Work.Setup
            .SlabAnchorTexts[static_cast<std::size_t>(column)][static_cast<std::size_t>(end.set + layer)];
    }
    std::string Extra() {
        return FloatToStrUp2(Length(s.Work.Setup.SpecHook[static_cast<std::size_t>(column)], 0, true));
    }

    // A bar anchored at both ends over the middle length.
    void Anchored(const char* family, int32_t diaRow, int32_t bars, float middle) {
        if (!Start({prefix, family, "両ア"}, diaRow, bars)) return;
        const std::string a1 = FloatToStrUp2(Length(AnchorText(ends[0]), ends[0].width, true));
        const std::string a2 = FloatToStrUp2(Length(AnchorText(ends[1]), ends[1].width, true));
        Finish(a2 + "+" + FloatToStrUp2(middle) + "+" + a1);
    }
    // An extra bar anchored at one end over the end length: the extra length's bar-count records
    // come before the anchorage's.
    void AtEnd(const char* family, const BarEnd& end, int32_t diaRow, int32_t bars, float length) {
        if (!Start({prefix, family, "ア"}, diaRow, bars)) return;
        CalcWork& x = w();
        const std::string anchor = FloatToStrUp2(Length(AnchorText(end), end.width, false));
        const std::string markers = x.Member.HonsuMarkers;
        const float widthLeft = x.Setup.SlabLetterG;
        const std::string extra = Extra();
        x.Member.HonsuMarkers = markers;
        x.Setup.SlabLetterG = widthLeft;
        Record();
        Finish(anchor + "+" + FloatToStrUp2(length) + "+" + extra);
    }
    // An extra bar of the middle part with its extra length, and its records, at both ends.
    void InMiddle(const char* family, int32_t diaRow, int32_t bars, float length) {
        if (!Start({prefix, family}, diaRow, bars)) return;
        const std::string extra = Extra();
        Record();
        Finish(extra + "+" + FloatToStrUp2(length) + "+" + extra);
    }

    // A tie across the thickness within the cover, hooked at both ends.
    void Tie(int32_t diaRow, int32_t bars, float cover) {
        if (!Start({"st巾止"}, diaRow, bars)) return;
        const std::string hook = FloatToStrUp2(EvalLengthText(w(), "12d", diameter));
        Finish(FloatToStrUp2(w().Member.SlabA - 2 * cover) + "+" + hook, false);
    }

    // The bars an opening cuts, deducted without joints.
    void Cut(const std::string& text, const SlabBarTables::Cut& cut) {
        if (!Start({text}, cut.Dia, cut.Count)) return;
        Finish("-" + FloatToStrUp2(cut.Length), false);
    }

    // The joints and laps when asked, count and value of the bar, into the next bar row.
    void Finish(const std::string& text, bool jointed = true) {
        CalcWork& x = w();
        std::string formula = Fitted<100>(text);
        const float length = Value(formula);
        uint8_t welded = 0;
        const auto c = static_cast<std::size_t>(column);
        const int32_t joints = jointed ? JointCount(row, x.Setup.SpecWeldFrom[c], welded, length) : 0;
        std::string lap = "0.00", weld;
        if (jointed && welded)
            weld = FloatToStrUp2(static_cast<float>(count) * static_cast<float>(joints) *
                                 static_cast<float>(x.Member.MemberPieces));
        else if (jointed)
            lap = FloatToStrUp2(EvalLengthText(x, x.Setup.SpecLap[c], diameter));
        float lapped = length;
        if (lap != "0.00" && joints > 0) {
            formula = Fitted<100>(formula + "+" + lap + "*" + FloatToStrUp2(static_cast<float>(joints)));
            lapped = Value(formula);
        }
        const std::string lengthText = FloatToStrUp2(lapped);
        const std::string countText = Fitted<20>(lengthText + "*" + std::to_string(count) + "*" + pieces);
        const std::string value = FloatToStrUp2(Value(countText));
        const std::string& dia = Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)];
        WriteBarRow(x, BarRowTexts{name, dia, formula, "=" + countText, weld, value});
    }
};

}  // namespace

void SlabBarRows(LineMemberScene& s, const SlabDataSet& data, const FszSlabRecord& slot, int32_t direction) {
    CalcWork& w = s.Work;
    const MemberWork& m = w.Member;
    const SlabOutlineWork& o = data.Outline;
    const SlabBarTables& t = data.Bars;
    RowFrame f{s, data, direction == 1 ? "*" : " ", std::to_string(m.MemberPieces), {}, 0, {}};
    const std::size_t first = direction == 1 ? 2 : 0;
    f.ends = {BarEndOf(s, data, o.SlabBarEnds[first]), BarEndOf(s, data, o.SlabBarEnds[first + 1])};
    const float span = direction == 1 ? m.SlabS : m.SlabL;
    const float bent = QuantityValue(FloatToStrUp2(span + m.SlabA));
    const auto at = [](const std::array<int32_t, kSlabBarSlots>& a, int i) {
        return a[static_cast<std::size_t>(i)];
    };
    for (int layer = 0; layer < 2; ++layer) {
        f.layer = layer;
        const bool top = layer == 0;
        const auto& dia = top ? t.TopBarDia : t.BottomBarDia;
        const auto& count = top ? t.TopBarCount : t.BottomBarCount;
        // The end part of the bars: "a" along S in direction 1, "b" along L in direction 2.
        const float end = EvalSpanFormula(
            w, m.SlabEndTexts[static_cast<std::size_t>((direction == 1 ? 0 : 1) + 2 * layer)]);
        float middle = span - 2 * end;
        if (middle < 0) {
            ReportOncePerFloor(w, kSlabNegativeMiddleMessage + SlabLabel(w));
            middle = 0;
        }
        for (int k = 0; k < 2; ++k) {
            int32_t mesh = at(count, kMeshSlot + k);
            if (top && at(t.TopBarDia, kShoulderSlot + k) > 0 && at(t.TopBarCount, kShoulderSlot + k) > 0)
                mesh -= at(t.TopBarCount, kShoulderSlot + k);
            f.Anchored(top ? "モチアミ上筋/" : "モチアミ下筋/", at(dia, kMeshSlot + k), mesh, span);
        }
        const auto anchored = [&](const char* name, int from, int times, float length) {
            for (int k = 0; k < 2; ++k)
                f.Anchored(name, at(dia, from + k), times * at(count, from + k), length);
        };
        const auto extras = [&](const char* endName, const char* middleName, int endSlot, int middleSlot,
                                int times) {
            for (const BarEnd& e : f.ends)
                for (int k = 0; k < 2; ++k)
                    f.AtEnd(endName, e, at(dia, endSlot + k), times * at(count, endSlot + k), end);
            for (int k = 0; k < 2; ++k)
                f.InMiddle(middleName, at(dia, middleSlot + k), times * at(count, middleSlot + k), middle);
        };
        anchored(top ? "(両端)上端筋/" : "(両端)下端筋/", kEdgeThroughSlot, 2, span);
        extras(top ? "(両端)ﾄｯﾌﾟ筋/" : "(両端)下ﾄｯﾌﾟ筋/", top ? "(両端)中央ﾄｯﾌﾟ筋" : "(両端)下中央ﾄｯﾌﾟ",
               kEdgeEndSlot, kEdgeMiddleSlot, 2);
        anchored(top ? "(両端)ベンド筋/" : "(両端)逆ベンド筋/", kEdgeBendSlot, 2, bent);
        anchored(top ? "(中央)上端筋/" : "(中央)下端筋/", kCentreThroughSlot, 1, span);
        extras(top ? "(中央)ﾄｯﾌﾟ筋/" : "(中央)下ﾄｯﾌﾟ筋/", top ? "(中央)中央ﾄｯﾌﾟ筋" : "(中央)下中央ﾄｯﾌﾟ筋",
               kCentreEndSlot, kCentreMiddleSlot, 1);
        anchored(top ? "(中央)ベンド筋/" : "(中央)逆ベンド筋/", kCentreBendSlot, 1, bent);
    }
    f.layer = 0;
    for (int k = 0; k < 2; ++k)
        f.Anchored("肩筋/", at(t.TopBarDia, kShoulderSlot + k), at(t.TopBarCount, kShoulderSlot + k), span);
    // The ties' cover is the wall page's of the floor, at the name page the slab's rule matched.
    float cover = 0;
    if (w.Shiyo) {
        const int spec = SpecFor(w.Shiyo->Types, ShiyoPage::Wall, w.CalcFloor);
        cover = w.Shiyo->Rules.At(ShiyoPage::Wall, 0, spec, w.Setup.ShiyoPageNo).Real(WallFields::Cover);
    }
    for (std::size_t i = 0; i < t.TieDia.size(); ++i) f.Tie(t.TieDia[i], t.TieCount[i], cover);
    // The bars the openings cut, as deductions: the plan's openings, then the list's.
    for (const bool top : {true, false}) {
        const SlabBarTables::PlanCuts& cuts = top ? t.TopPlanOpeningCuts : t.BottomPlanOpeningCuts;
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            std::string size = slot.OpeningTexts[i].Text();
            for (char& c : size)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            char code[16];
            std::snprintf(code, sizeof code, "%X", static_cast<unsigned>(slot.OpeningPositions[i]));
            const std::string name = "開口/" + size + "(" + code + (top ? ")上" : ")下");
            for (std::size_t e = 0; e < 3; ++e)
                for (std::size_t b = 0; b < 2; ++b) f.Cut(name, cuts[i][b][e]);
        }
    }
    for (const bool top : {true, false}) {
        const SlabBarTables::ListCuts& cuts = top ? t.TopListOpeningCuts : t.BottomListOpeningCuts;
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const std::string name = "開口/" + FloatToStr3(m.ListOpeningX[i]) + "*" +
                                     FloatToStr3(m.ListOpeningY[i]) + m.ListOpeningPos[i] +
                                     (top ? "上" : "下");
            for (std::size_t b = 0; b < 2; ++b) f.Cut(name, cuts[i][b]);
        }
    }
}

}  // namespace tesk
