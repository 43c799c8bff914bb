#include "core/calc/members/ColumnHoops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

#include "core/base/CsvField.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/members/ColumnCalcS2.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int32_t kSpiralKind = 1;
constexpr int32_t kSpiralTurns = 3;  // extra turns of a spiral over the C zone
constexpr std::size_t kFormulaBytes = 100, kCountBytes = 20;

std::string F2(float x) { return FloatToStrUp2(x); }

// Millimetres of a length in m, halves to even.
std::string Millimetres(float metres) {
    const double mm = std::nearbyint(static_cast<double>(metres) * 1000.0);
    return std::to_string(std::fabs(mm) < 1e15 ? static_cast<long long>(mm) : 0LL);
}

bool ShapeKnown(const MemberWork& c) { return c.SectionShape >= 1 && c.SectionShape <= 4; }

const std::string& DiaName(int32_t row) {
    static const std::string none;
    const auto& names = Defaults().MxRangeData.DiaNames;
    return row >= 0 && static_cast<std::size_t>(row) < names.size() ? names[static_cast<std::size_t>(row)]
                                                                    : none;
}

// The section the hoops go round: the hoop sizes in place of X and Y, rectangular when either
// is given.
struct HoopSection {
    float X = 0, Y = 0, Z = 0, c = 0;
    int32_t s = 0;
};

HoopSection SectionOf(const CalcWork& w) {
    const MemberWork& m = w.Member;
    const bool hoopSize = m.HoopSizeX > 0 || m.HoopSizeY > 0;
    return {m.HoopSizeX > 0 ? m.HoopSizeX : m.SizeX, m.HoopSizeY > 0 ? m.HoopSizeY : m.SizeY, m.SizeZ,
            w.Setup.SpecCover[0], hoopSize ? 1 : m.SectionShape};
}

// One turn of the hoop inside the cover.
float InnerHoopLength(const HoopSection& k) {
    const float X = k.X, Y = k.Y, Z = k.Z, c = k.c;
    switch (k.s) {
        case 1:
            return 2 * (X - 2 * c) + 2 * (Y - 2 * c);
        case 2:
            return (X - c) * kTwoPi;
        case 3: {
            const float arc = std::fabs(Z) < c ? X - 2 * c : CircularArcLength(X - 2 * c, Z - c);
            return (X - 2 * c) + 2 * (Y - c) + arc;
        }
        case 4:
            return std::sqrt((X - Z) * (X - Z) + (Y - 2 * c) * (Y - 2 * c)) + (X - 2 * c) + (Y - 2 * c) +
                   (Z - 2 * c);
        default:
            return 0;
    }
}

// The outer and inner sizes of a spiral line.
std::string OuterSize(const HoopSection& k) {
    switch (k.s) {
        case 1:
            return Millimetres(k.X) + "x" + Millimetres(k.Y);
        case 2:
            return Millimetres(kTwoPi * k.X);
        case 3:
            return Millimetres(k.X + 2 * k.Y + CircularArcLength(k.X, k.Z));
        case 4:
            return Millimetres(std::sqrt((k.X - k.Z) * (k.X - k.Z) + k.Y * k.Y) + k.X + k.Y + k.Z);
        default:
            return {};
    }
}

std::string InnerSize(const HoopSection& k) {
    switch (k.s) {
        case 1:
            return Millimetres(k.X - 2 * k.c) + "x" + Millimetres(k.Y - 2 * k.c);
        case 2:
            return Millimetres((k.X - k.c) * kTwoPi);
        default:
            return Millimetres(InnerHoopLength(k));
    }
}

// The spiral line of a hoop row: `height` the zone it winds over, `row` the list row it came
// from, `turns` the count of the call.
std::string SpiralLine(const CalcWork& w, float height, const IronRow& row, int32_t turns) {
    const HoopSection k = SectionOf(w);
    const std::array<std::string, 10> fields{Millimetres(k.c),
                                             CsvField(w.Member.MemberName),
                                             Millimetres(height),
                                             std::to_string(row.Number1),
                                             std::to_string(turns),
                                             DiaName(row.Dia1),
                                             std::to_string(w.Member.SectionShape),
                                             OuterSize(k),
                                             InnerSize(k),
                                             F2(InnerHoopLength(k))};
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : ",") + f;
    return line + "\r\n";
}

// The bar of diameter row `row`: its grade column set, the text of a hook for it.
class HoopBar {
  public:
    HoopBar(CalcWork& w, int32_t row) : w_(w), row_(row) {
        w.Setup.KikakuNo = GetKikakuNo(w, w.Setup.ShiyoKind, row);
        d_ = DiameterOfRow(row);
    }

    std::string Hook(std::string_view text) const { return F2(EvalLengthText(w_, text, d_)); }

    // One bar row: the formula's value times `n` times the pieces.
    void Write(std::string_view name, const std::string& formula, int32_t n, const std::string& weld) const {
        const std::string f = SjisCut(formula, kFormulaBytes);
        const auto v = static_cast<float>(EngineFormulaValue(w_, f));
        const std::string count = SjisCut(
            F2(v) + "*" + std::to_string(n) + "*" + std::to_string(w_.Member.MemberPieces), kCountBytes);
        const auto total = static_cast<float>(EngineFormulaValue(w_, count));
        WriteBarRow(w_, {name, DiaName(row_), f, "=" + count, weld, F2(total)});
    }

  private:
    CalcWork& w_;
    int32_t row_;
    int32_t d_ = 0;
};

// Counts of a damaged list stay counts: no overflow.
int32_t Saturate(int64_t n) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool Writable(int32_t row, int32_t n) { return row >= 1 && row <= kBarRowSlots && n > 0; }

bool Welded(int32_t kind) { return kind >= 2 && kind <= 7; }

std::string WeldText(const CalcWork& w, int32_t kind, int32_t n) {
    return DoubleToStr0(static_cast<double>(kind - 1) * n * w.Member.MemberPieces);
}

// The tag of a kind in a row name: standard, spiral as `spiral`, welded with the number of
// welds; in brackets or bare; nothing for another kind.
std::string KindTag(int32_t kind, std::string_view spiral, bool bracketed) {
    const auto wrap = [bracketed](const std::string& t) { return bracketed ? "(" + t + ")" : t; };
    if (kind == 0) return wrap("標準");
    if (kind == kSpiralKind) return std::string(spiral);
    if (Welded(kind)) return wrap("溶接" + std::to_string(kind - 1));
    return {};
}

// How the hoop rows of one driver are written.
struct HoopStyle {
    std::string Name;  // with its tag
    int32_t Kind = 0;
    bool SpiralTurns = false;  // the C zone's spiral: three turns more and a 74d hook
    uint8_t* WeldFlag = nullptr;
    std::string* SpiralText = nullptr;
    float SpiralHeight = 0;
    const IronRow* Row = nullptr;  // the list row, for the spiral line
};

void AddHoopRow(CalcWork& w, const HoopStyle& st, int32_t row, int32_t n, float x) {
    if (!Writable(row, n)) return;
    const HoopBar bar(w, row);
    const std::string X = F2(x);
    if (st.Kind == kSpiralKind) {
        const int32_t turns = st.SpiralTurns ? Saturate(int64_t{n} + kSpiralTurns) : n;
        if (st.SpiralTurns)
            bar.Write(st.Name, X + "*" + std::to_string(turns) + "+" + bar.Hook("74d"), 1, {});
        else
            bar.Write(st.Name, X, n, {});
        *st.SpiralText += SpiralLine(w, st.SpiralHeight, *st.Row, turns);
        return;
    }
    std::string weld;
    if (Welded(st.Kind)) {
        weld = WeldText(w, st.Kind, n);
        *st.WeldFlag = 1;
    }
    bar.Write(st.Name, st.Kind == 0 ? X + "+" + bar.Hook("12d") : X, n, weld);
}

// How the matrix rows of one driver are written.
struct MatrixStyle {
    std::string Name;
    int32_t Kind = 0;
    bool SpiralTurns = false;  // the closed perimeter hoop winds as the C zone's spiral
    uint8_t* WeldFlag = nullptr;
};

// The length texts of a hoop-matrix row: the closed perimeter hoop, the closed inner hoops
// across and along with their corrections, and the straight legs across and along.
std::array<std::string, 5> MatrixTexts(const HoopRow& h, float width, float depth) {
    std::array<std::string, 5> t;
    int32_t Y = h.LegsAcross, T = h.LegsAlong, YP = h.CorrAcrossPlaces, TP = h.CorrAlongPlaces;
    float YM = h.CorrAcross, TM = h.CorrAlong;
    const std::string W = F2(width), D = F2(depth);
    if (Y >= 2 && T >= 2) {
        t[0] = "(" + W + "+" + D + ")*2";
        Y -= 2;
        T -= 2;
    }
    // A closed hoop of one direction, then its straight legs.
    const auto direction = [](std::string& closed, std::string& legs, const std::string& side, int32_t& n,
                              int32_t& places, float& corr) {
        if (places >= 2 && corr > 0 && n >= 2) {
            closed = "(" + side + "+" + F2(corr) + ")*2";
            places -= 2;
            if (places == 0) corr = 0;
            n -= 2;
            if (n == 0 && places > 0) {
                closed += "+" + F2(corr) + "*" + std::to_string(places);
                places = 0;
                corr = 0;
            }
        }
        if (n > 0 || places > 0) {
            legs = side + "*" + std::to_string(n);
            if (places > 0) legs += "+" + F2(corr) + "*" + std::to_string(places);
        }
    };
    direction(t[1], t[2], W, Y, YP, YM);
    direction(t[3], t[4], D, T, TP, TM);
    return t;
}

void AddMatrixRows(CalcWork& w, const MatrixStyle& st, const HoopRow& h, int32_t n, float width,
                   float depth) {
    if (!Writable(h.Dia, n)) return;
    const HoopBar bar(w, h.Dia);
    const std::array<std::string, 5> texts = MatrixTexts(h, width, depth);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) continue;
        if (st.Kind == kSpiralKind) {
            if (i == 0 && st.SpiralTurns) {
                n = Saturate(int64_t{n} + kSpiralTurns);
                bar.Write(st.Name, texts[i] + "*" + std::to_string(n) + "+" + bar.Hook("74d"), 1, {});
            } else {
                bar.Write(st.Name, texts[i], n, {});
            }
            continue;
        }
        std::string weld;
        if (Welded(st.Kind) && *st.WeldFlag == 0) {
            weld = WeldText(w, st.Kind, n);
            *st.WeldFlag = 1;
        }
        bar.Write(st.Name, st.Kind == 0 ? texts[i] + "+" + bar.Hook("12d") : texts[i], n, weld);
    }
}

// Diamond bars and ties: hooked always, `times` bars a count.
void AddPlainRow(CalcWork& w, std::string_view name, std::string_view hook, int32_t times, int32_t row,
                 int32_t n, float x) {
    if (!Writable(row, n)) return;
    const HoopBar bar(w, row);
    bar.Write(name, F2(x) + "+" + bar.Hook(hook), Saturate(int64_t{times} * n), {});
}

// The counts of the first and the second diameter of a list row over `zone` m. A pitch over a
// zone of exactly 0 gives no bars when `noneOverZero`.
struct RowCounts {
    int32_t First = 0, Second = 0;
};

RowCounts CountsOf(const CalcWork& w, const IronRow& r, float zone, bool noneOverZero = false) {
    if (r.PitchMode == 0) return {r.Number1, r.Number2};
    if (r.PitchMode != 1) return {};
    const int32_t n = noneOverZero && zone == 0 ? 0 : BarCountByPitch(zone, r.Number1, w);
    if (r.NumberKind != 2) return {n, 0};
    return {n - n / 2, n / 2};
}

// The row routine for the first diameter and, with two diameters, for the second.
template <class Add>
void Serve(const IronRow& r, const RowCounts& n, const Add& add) {
    add(r.Dia1, n.First);
    if (r.NumberKind == 2) add(r.Dia2, n.Second);
}

int32_t MatrixCount(const CalcWork& w, const HoopRow& h, float zone) {
    if (h.PitchFlag == 0) return h.Count;
    if (h.PitchFlag == 1) return BarCountByPitch(zone, h.Count, w);
    return 0;
}

// The matrix rows' inner width and depth.
void MatrixSides(const HoopSection& k, float& width, float& depth) {
    width = k.s == 2 ? 2 * (k.X - k.c) : k.X - 2 * k.c;
    depth = k.s == 2 ? width : k.Y - 2 * k.c;
}

void MatrixDriver(CalcWork& w, const MatrixStyle& st, std::size_t firstSlot, float zone, int32_t less) {
    if (!ShapeKnown(w.Member)) return;
    float width = 0, depth = 0;
    MatrixSides(SectionOf(w), width, depth);
    for (std::size_t i = firstSlot; i < firstSlot + 2; ++i) {
        const HoopRow& h = w.Member.HoopRows[i];
        if (h.InUse != 1) continue;
        AddMatrixRows(w, st, h, Saturate(int64_t{MatrixCount(w, h, zone)} - less), width, depth);
    }
}

float DiamondLength(const CalcWork& w) {
    const MemberWork& m = w.Member;
    const HoopSection k = SectionOf(w);
    if (m.SectionShape == 2 && !(m.HoopSizeX > 0) && !(m.HoopSizeY > 0)) return 2 * m.SizeX - 2 * k.c;
    return std::sqrt((k.X - 2 * k.c) * (k.X - 2 * k.c) + (k.Y - 2 * k.c) * (k.Y - 2 * k.c));
}

void DiamondDriver(CalcWork& w, float zone) {
    const IronRow& r = w.Member.DiaRow;
    if (!ShapeKnown(w.Member) || r.NumberKind == 0) return;
    const float x = DiamondLength(w);
    Serve(r, CountsOf(w, r, zone),
          [&](int32_t row, int32_t n) { AddPlainRow(w, "ダイヤ筋", "15d", 2, row, n, x); });
}

void TieDriver(CalcWork& w, const IronRow& r, std::string_view name, float zone, float x, bool noneOverZero) {
    if (!ShapeKnown(w.Member) || r.NumberKind == 0) return;
    RowCounts n = CountsOf(w, r, zone, noneOverZero);
    n.First = Saturate(int64_t{n.First} * r.Multiplier);
    n.Second = Saturate(int64_t{n.Second} * r.Multiplier);
    Serve(r, n, [&](int32_t row, int32_t k) { AddPlainRow(w, name, "12d", 1, row, k, x); });
}

// Column zones: L less the girder zone (all of L on a stud column), and the girder zone.
float CZone(const CalcWork& w) {
    const MemberWork& c = w.Member;
    return w.Setup.SpecStudColumn ? c.ColumnHeight : c.ColumnHeight - c.GirderDepthAbove;
}

float TieZone(const CalcWork& w) {
    const MemberWork& c = w.Member;
    if (w.Setup.SpecStudColumn) return c.ColumnHeight;
    switch (c.ColumnRows[6].Multiplier - 100) {
        case 1:
            return c.ColumnHeight - c.GirderDepthAbove;
        case 2:
            return c.GirderDepthAbove;
        default:
            return c.ColumnHeight;
    }
}

// The base-column zone: down through the footing to its bottom cover.
float BaseZone(const CalcWork& w) {
    const MemberWork& c = w.Member;
    return c.ColumnHeight + c.FootingBaseHeight + c.FootingSlopeHeight - w.Setup.BaseFootingCover;
}

std::string GZoneText(const CalcWork& w) { return FloatToStr3(w.Member.GirderDepthAbove) + ">"; }

// Tie lengths: the side less the covers; a round column without a hoop size across its
// diameter.
float TieLength(const CalcWork& w, float side, bool hoopSize) {
    const MemberWork& c = w.Member;
    const float c2 = 2 * w.Setup.SpecCover[0];
    return c.SectionShape == 2 && !hoopSize ? 2 * c.SizeX - c2 : side - c2;
}

}  // namespace

int32_t CHoopKind(int32_t code) { return code >= 11 ? code / 100 - 1 : code; }

int32_t GHoopKind(int32_t code) {
    if (code >= 11) return code % 100 - 1;
    return code == 1 ? 0 : code;
}

void CalcCHoopRows(CalcWork& w) {
    MemberWork& c = w.Member;
    const IronRow& r = c.ColumnRows[6];
    if (!ShapeKnown(c) || r.NumberKind == 0) return;
    const int32_t kind = CHoopKind(c.HoopKind);
    const HoopStyle st{
        "Cフープ" + KindTag(kind, "(sprl)", true), kind, true, &c.CHoopWelded, &w.Setup.ColumnSpiralText,
        c.ColumnHeight - c.GirderDepthAbove,       &r};
    const float x = InnerHoopLength(SectionOf(w));
    Serve(r, CountsOf(w, r, CZone(w)), [&](int32_t row, int32_t n) { AddHoopRow(w, st, row, n, x); });
}

void CalcCHoopMatrixRows(CalcWork& w) {
    MemberWork& c = w.Member;
    const int32_t kind = CHoopKind(c.HoopKind);
    MatrixDriver(
        w, {"Cフープ" + KindTag(kind, "(***)", true), kind, c.ColumnRows[6].NumberKind == 0, &c.CHoopWelded},
        0, CZone(w), 0);
}

void CalcGHoopRows(CalcWork& w) {
    MemberWork& c = w.Member;
    const IronRow& r = c.GHoopRow;
    if (!ShapeKnown(c) || r.NumberKind == 0 || w.Setup.SpecStudColumn) return;
    const int32_t kind = GHoopKind(c.HoopKind);
    const std::string tag = KindTag(kind, "(sprl)", false);
    const HoopStyle st{"Gフープ" + tag + (tag.empty() ? "" : "<") + GZoneText(w),
                       kind,
                       false,
                       &c.GHoopWelded,
                       &w.Setup.ColumnSpiralText,
                       c.GirderDepthAbove,
                       &r};
    RowCounts n = CountsOf(w, r, c.GirderDepthAbove);
    if (n.Second > 0 && n.First == n.Second)
        --n.Second;
    else
        n.First = Saturate(int64_t{n.First} - 1);
    const float x = InnerHoopLength(SectionOf(w));
    Serve(r, n, [&](int32_t row, int32_t k) { AddHoopRow(w, st, row, k, x); });
}

void CalcGHoopMatrixRows(CalcWork& w) {
    MemberWork& c = w.Member;
    const int32_t kind = GHoopKind(c.HoopKind);
    const std::string tag = KindTag(kind, "(***)", false);
    MatrixDriver(w, {"Gﾌｰﾌﾟ" + tag + (tag.empty() ? "" : "<") + GZoneText(w), kind, false, &c.GHoopWelded}, 2,
                 c.GirderDepthAbove, 1);
}

void CalcDiaBarRows(CalcWork& w) { DiamondDriver(w, CZone(w)); }

void CalcTieXRows(CalcWork& w) {
    const MemberWork& c = w.Member;
    const float side = c.HoopSizeX > 0 ? c.HoopSizeX : c.SizeX;
    TieDriver(w, c.TieRowX, "巾止筋X", TieZone(w), TieLength(w, side, c.HoopSizeX > 0), false);
}

void CalcTieYRows(CalcWork& w) {
    const MemberWork& c = w.Member;
    const float side = c.HoopSizeY > 0 ? c.HoopSizeY : c.SizeY;
    TieDriver(w, c.TieRowY, "巾止筋Y", TieZone(w), TieLength(w, side, c.HoopSizeY > 0), false);
}

void CalcColumnHoopRows(CalcWork& w) {
    w.Member.CHoopWelded = 0;
    w.Member.GHoopWelded = 0;
    CalcCHoopRows(w);
    CalcCHoopMatrixRows(w);
    CalcGHoopRows(w);
    CalcGHoopMatrixRows(w);
    CalcDiaBarRows(w);
    CalcTieXRows(w);
    CalcTieYRows(w);
}

void CalcBaseHoopRows(CalcWork& w) {
    MemberWork& c = w.Member;
    const IronRow& r = c.BaseHoopRow;
    if (!ShapeKnown(c) || r.NumberKind == 0) return;
    const int32_t kind = GHoopKind(c.HoopKind);
    const float zone = BaseZone(w);
    const HoopStyle st{"フープ" + KindTag(kind, "(sprl)", true),
                       kind,
                       false,
                       &c.GHoopWelded,
                       &w.Setup.BaseColumnSpiralText,
                       zone,
                       &r};
    const float x = InnerHoopLength(SectionOf(w));
    Serve(r, CountsOf(w, r, zone), [&](int32_t row, int32_t n) { AddHoopRow(w, st, row, n, x); });
}

void CalcBaseHoopMatrixRows(CalcWork& w) {
    MemberWork& c = w.Member;
    const int32_t kind = GHoopKind(c.HoopKind);
    MatrixDriver(w, {"Gﾌｰﾌﾟ" + KindTag(kind, "(sprl)", true), kind, false, &c.GHoopWelded}, 2, BaseZone(w),
                 0);
}

void CalcBaseDiaBarRows(CalcWork& w) { DiamondDriver(w, BaseZone(w)); }

void CalcBaseTieXRows(CalcWork& w) {
    const MemberWork& c = w.Member;
    const float side = c.HoopSizeX > 0 ? c.HoopSizeX : c.SizeX;
    // A round base column's X ties cross the diameter, of the hoop size when it has one.
    const float x = (c.SectionShape == 2 ? 2 * side : side) - 2 * w.Setup.SpecCover[0];
    TieDriver(w, c.TieRowX, "巾止筋X", BaseZone(w), x, true);
}

void CalcBaseTieYRows(CalcWork& w) {
    const MemberWork& c = w.Member;
    const float side = c.HoopSizeY > 0 ? c.HoopSizeY : c.SizeY;
    TieDriver(w, c.TieRowY, "巾止筋Y", BaseZone(w), TieLength(w, side, false), true);
}

void CalcBaseColumnHoopRows(CalcWork& w) {
    w.Member.GHoopWelded = 0;
    CalcBaseHoopRows(w);
    CalcBaseHoopMatrixRows(w);
    CalcBaseDiaBarRows(w);
    CalcBaseTieXRows(w);
    CalcBaseTieYRows(w);
}

}  // namespace tesk
