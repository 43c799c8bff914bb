#include "core/lists/LstPictures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "core/base/NumberFormat.h"
#include "core/lists/LstEntry.h"

namespace tesk {
namespace {

constexpr int kMargin = 20;
// A damaged entry may hold any count: marks beyond this many lie on the same pixels anyway.
constexpr int64_t kMaxMarks = 2000;

// Ties to even, as every pixel position is rounded; absurd sizes are held far inside int so
// that adding offsets cannot overflow.
int Px(double v) {
    constexpr double kLimit = 1e8;
    if (v != v) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

// Trunc, with not-a-number as 0 and absurd values held inside int.
int Trunc(double v) { return v != v ? 0 : static_cast<int>(std::clamp(v, -1e8, 1e8)); }
// Trunc of a quotient of pixels; a zero divisor gives 0.
int TruncDiv(double a, double b) { return b == 0 ? 0 : Trunc(a / b); }
int RoundDiv(double a, double b) { return b == 0 ? 0 : Px(a / b); }
int64_t Loops(int64_t k) { return std::min(k, kMaxMarks); }

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Path(Canvas& c, std::initializer_list<CanvasPoint> points) {
    const CanvasPoint* p = points.begin();
    c.MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p) c.LineTo(p->x, p->y);
}

// A bar seen end-on: a 4 by 4 pixel dot, filled or a ring by the brush style.
void Dot(Canvas& c, int x, int y) { c.Ellipse(x, y, x + 4, y + 4); }

void DottedLine(Canvas& c, int x1, int y1, int x2, int y2) {
    c.pen.style = PenStyle::Dot;
    Line(c, x1, y1, x2, y2);
    c.pen.style = PenStyle::Solid;
}

void SetPen(Canvas& c, Color color) { c.pen.color = color; }
void SetPenBrush(Canvas& c, Color color, BrushStyle style) {
    c.pen.color = color;
    c.brush.color = color;
    c.brush.style = style;
}

// A size in metres as its dimension value in millimetres.
std::string MmText(float metres) { return FloatToStr0(metres * 1000); }

// The font created for a paint: 12 pixels high, the system's face; escapement 900 writes
// upward, 0 upright.
void UseCreatedFont(Canvas& c, int escapement) {
    c.font = CanvasFont{};
    c.font.name.clear();
    c.font.escapement = escapement;
}

struct Frame {
    int W, H, cx, cy;
};

Frame FrameOf(const Canvas& c) {
    const int w = std::max(c.PageWidth() - 2 * kMargin, 0), h = std::max(c.PageHeight() - 2 * kMargin, 0);
    return {w, h, w / 2 + kMargin, h / 2 + kMargin};
}

// The smaller of the ratios of the extents that can be fitted; 0 when neither can.
float FitScale(std::optional<float> sx, std::optional<float> sy) {
    if (sx && sy) return *sx < *sy ? *sx : *sy;
    return sx ? *sx : sy ? *sy : 0.0f;
}

std::optional<float> Ratio(int pixels, float extent, float k) {
    if (!(extent > 0)) return std::nullopt;
    return static_cast<float>(pixels) / (extent * k);
}

// ---- Footings ------------------------------------------------------------------------------

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Spacing of k bars over a span of S pixels, centred: bar i lies 2 + o + i · p from the start.
struct Spacing {
    int p = 0, o = 0;
};

Spacing SpacingOf(int64_t k, int span) {
    const int p = TruncDiv(span - 4, static_cast<double>(k));
    return {p, static_cast<int>((span - 4 - (k - 1) * p) / 2)};
}

}  // namespace

CanvasFont PictureBoxFont() {
    CanvasFont f;
    f.name = "ＭＳ Ｐゴシック";
    f.size = 9;
    return f;
}

int32_t FootingBarCount(const IronRow& row, float size) {
    if (row.NumberKind == 0) return 0;
    if (row.PitchMode == 0) return Clamp32(int64_t{row.Number1} + row.Number2);
    const int64_t pitch = row.Number1;
    if (pitch == 0) return 0;
    const std::string text = FloatToStr0(size * 1000);
    int64_t t = 0;
    std::from_chars(text.data(), text.data() + text.size(), t);
    return Clamp32(t / pitch + (t % pitch == 0 ? 1 : 2));
}

FootingPicValues SetFootingPicValues(const FootingLstRecord& f) {
    FootingPicValues v;
    const auto orDefault = [](float x) { return x == 0 ? 0.1f : x; };
    v.X = orDefault(f.Size3[0]);
    v.Y = orDefault(f.Size3[1]);
    v.H1 = orDefault(f.H1);
    v.H2 = f.H2;
    v.NegH3 = -f.H3;
    v.CountBaseX = FootingBarCount(f.Rows[0], f.Size3[1]);
    v.CountBaseY = FootingBarCount(f.Rows[1], f.Size3[0]);
    v.CountSkirtX = FootingBarCount(f.Rows[2], v.Y);
    v.CountSkirtY = FootingBarCount(f.Rows[3], v.X);
    v.CountHoop = FootingBarCount(f.Rows[5], v.X);
    return v;
}

void DrawFootingPlan(Canvas& c, const FootingPicValues& v) {
    const Frame fr = FrameOf(c);
    const float x = v.X, y = v.Y;
    const float s = FitScale(Ratio(fr.W, x, 100), Ratio(fr.H, y, 100));
    const int L = Px(fr.cx - x * s * 100 / 2), R = Px(fr.cx + x * s * 100 / 2);
    const int B = Px(fr.cy + y * s * 100 / 2), T = Px(fr.cy - y * s * 100 / 2);
    Path(c, {{L, B}, {R, B}, {R, T}, {L, T}, {L, B}});

    Line(c, L, B + 5, L, B + 15);
    Line(c, R, B + 5, R, B + 15);
    Line(c, L, B + 10, R, B + 10);
    c.TextOut(fr.cx - 10, B + 5, MmText(x));
    Line(c, L - 15, B, L - 5, B);
    Line(c, L - 15, T, L - 5, T);
    Line(c, L - 10, B, L - 10, T);
    UseCreatedFont(c, 900);
    c.TextOut(L - 16, fr.cy + 10, MmText(y));

    const int64_t cbx = v.CountBaseX, cby = v.CountBaseY, csx = v.CountSkirtX, csy = v.CountSkirtY;
    Spacing sy, sx;
    if (cbx > 0) sy = SpacingOf(cbx, B - T);
    if (cby > 0) sx = SpacingOf(cby, R - L);
    SetPen(c, clNavy);
    const bool skirt = csx > 0 || csy > 0;
    const int e = skirt ? (R - L) / 2 : sx.o + 2;
    const int64_t m = skirt ? cby / 2 : cby;
    for (int64_t i = 0; i < Loops(cbx); ++i) {
        const int yi = static_cast<int>(B - 2 - sy.o - i * sy.p);
        Line(c, L + sx.o + 2, yi, R - e, yi);
    }
    for (int64_t i = 0; i < Loops(m); ++i) {
        const int xi = static_cast<int>(L + 2 + sx.o + i * sx.p);
        Line(c, xi, B - sy.o - 2, xi, T + sy.o + 2);
    }

    if (csx > 0) sy = SpacingOf(csx, B - T);
    if (csy > 0) sx = SpacingOf(csy, R - L);
    SetPen(c, clMaroon);
    const int b = cbx > 0 || cby > 0 ? (R - L) / 2 : sx.o - 2;
    for (int64_t i = 0; i < Loops(csx); ++i) {
        const int yi = static_cast<int>(B - 2 - sy.o - i * sy.p);
        Line(c, L + b, yi, R - sx.o - 2, yi);
    }
    for (int64_t i = csy / 2; i < std::min(csy, csy / 2 + kMaxMarks); ++i) {
        const int xi = static_cast<int>(L + 2 + sx.o + i * sx.p);
        Line(c, xi, B - sy.o - 2, xi, T + sy.o + 2);
    }
    SetPen(c, clBlack);
}

void DrawFootingSection(Canvas& c, const FootingPicValues& v) {
    const Frame fr = FrameOf(c);
    const int boxW = c.PageWidth(), boxH = c.PageHeight();
    const float x = v.X, h1 = v.H1, h2 = v.H2, d = v.NegH3, t1 = v.LayerLow, t2 = v.LayerHigh, w = v.TopWidth;
    // A: the footing top at or below the S.L.; B: the S.L. below both layers; C: between.
    const bool caseA = h1 + h2 <= d;
    const bool caseB = !caseA && d < 0 && t1 + t2 < std::fabs(d);
    const float e = caseA ? t1 + t2 + d : caseB ? std::fabs(d) + h1 + h2 : t1 + t2 + h1 + h2;
    const float f = x + 0.2f;
    const float s = FitScale(Ratio(fr.W, f, 100), Ratio(fr.H, e, 100));

    const int XL = Px(fr.cx - f * 100 * s / 2), XR = Px(fr.cx + f * 100 * s / 2);
    // Case C keeps the layers on the bottom margin, as the extent fitted to the box expects.
    const int Y0 = caseB ? Px((d + t1 + t2) * 100 * s) + boxH - kMargin : boxH - kMargin;
    const int Y1 = Y0 - Px(t1 * 100 * s), Y2 = Y1 - Px(t2 * 100 * s);
    const int BL = XL + Px(10 * s), BR = XR - Px(10 * s), BB = Y2, BT = BB - Px(h1 * 100 * s);
    const int a = Px((x - w) * 100 / 2 * s);
    const int SL = BL + a, SR = BR - a, ST = BT - Px(h2 * 100 * s);
    const int SLY = caseB ? boxH - kMargin : BB - Px(d * 100 * s);

    for (auto [lo, hi] : {std::pair{Y0, Y1}, std::pair{Y1, Y2}})
        Path(c, {{XL, lo}, {XR, lo}, {XR, hi}, {XL, hi}, {XL, lo}});
    Path(c, {{BL, BB}, {BR, BB}, {BR, BT}, {BL, BT}, {BL, BB}});
    Line(c, BL, BT, SL, ST);
    Line(c, SR, ST, BR, BT);
    Line(c, SL, ST, SR, ST);
    DottedLine(c, SL, ST, SL, 15);
    DottedLine(c, SR, ST, SR, 15);
    Line(c, 5, SLY, boxW - 5, SLY);

    if (x > 0.01f) {
        Line(c, BL, boxH - 5, BL, boxH - 15);
        Line(c, BR, boxH - 5, BR, boxH - 15);
        Line(c, BL, boxH - 10, BR, boxH - 10);
        c.TextOut(BL + (BR - BL) / 2 - 10, boxH - 15, MmText(x));
    }
    const auto height = [&c](int lower, int upper, float size) {
        Line(c, 5, lower, 15, lower);
        Line(c, 5, upper, 15, upper);
        Line(c, 10, lower, 10, upper);
        c.TextOut(2, upper + (lower - upper) / 2 - 5, MmText(size));
    };
    if (h1 > 0.01f) height(BB, BT, h1);
    if (h2 > 0.01f) height(BT, ST, h2);
    // On the line: a font taller than the 12 pixels the caption is laid out for would reach
    // below it, into the h3 dimension drawn there next.
    c.TextOut(boxW - 25, SLY - c.TextHeight("S.L."), "S.L.");
    if (caseA) {
        Line(c, boxW - 15, BB, boxW - 5, BB);
        Line(c, boxW - 15, SLY, boxW - 5, SLY);
        Line(c, boxW - 10, BB, boxW - 10, SLY);
        c.TextOut(boxW - 25, SLY + (BB - SLY) / 2 - 5, MmText(std::fabs(d)));
    }

    int q = 4;  // inset of the skirt bar and the hoops
    if (const int64_t k = v.CountBaseY; k > 0) {
        const Spacing sp = SpacingOf(k, BR - BL);
        q = sp.o;
        SetPen(c, clNavy);
        c.brush.style = BrushStyle::Solid;  // in the box's own colour: rings
        for (int64_t i = 0; i < Loops(k); ++i) Dot(c, static_cast<int>(BL + 2 + sp.o + i * sp.p - 1), BB - 4);
    }
    if (v.CountSkirtX > 0) {
        SetPen(c, clMaroon);
        if (h2 > 0)
            Path(
                c,
                {{BL + q, BB}, {BL + q, BT}, {SL + q, ST + 3}, {SR - q, ST + 3}, {BR - q, BT}, {BR - q, BB}});
        else
            Path(c, {{BL + q, BB}, {BL + q, BT + 3}, {BR - q, BT + 3}, {BR - q, BB}});
    }
    if (const int64_t k = v.CountHoop; k > 0) {
        const int step = TruncDiv(BB - BT, static_cast<double>(k + 2));
        SetPen(c, clGreen);
        for (int64_t i = 1; i <= Loops(k); ++i) {
            const int yi = static_cast<int>(BB - 2 - q - i * step);
            Line(c, BL + q, yi, BR - q, yi);
        }
    }
    SetPen(c, clBlack);
}

// ---- Girders -------------------------------------------------------------------------------

GirderPicValues SetGirderPicValues(const GirderLstRecord& g, const std::string& nunoName, int32_t floor,
                                   const std::vector<FootingLstRecord>& footings) {
    GirderPicValues v;
    if (floor == 1)
        for (const FootingLstRecord& f : footings)
            if (f.Name.text == nunoName) {
                v.FootingFound = true;
                v.FootingWidth = f.Size3[0];
                v.FootingH1 = f.H1;
                v.FootingH2 = f.H2;
            }
    v.Sections = g.Sections;
    for (GirderSection& s : v.Sections)
        for (float* size : {&s.Width, &s.Depth, &s.StpWidth, &s.StpHeight})
            if (*size == 0) *size = 0.1f;
    v.TopLevel = g.Top;
    for (std::size_t i = 0; i < 3; ++i) {
        v.TopBars[i] = g.Rows[i];
        v.BottomBars[i] = g.Rows[3 + i];
        v.Stirrups[i] = g.Rows[10 + i];
        v.AuxStirrups[i] = g.Rows[13 + i];
    }
    v.WebBars = g.Rows[6];
    return v;
}

void DrawGirderSection(Canvas& c, const GirderPicValues& v, GirderSectionAt at) {
    const GirderSection& sec = v.Sections[static_cast<std::size_t>(at)];
    const float w = sec.Width, h = sec.Depth, sw = sec.StpWidth, sh = sec.StpHeight, t = v.TopLevel;
    const int PW = std::max(c.PageWidth() - 2 * kMargin, 0), PH = std::max(c.PageHeight() - 2 * kMargin, 0);
    const int cx = PW / 2 + kMargin;

    float ex = v.FootingWidth, ey = 0;
    {
        float widest = v.Sections[0].Width, deepest = v.Sections[0].Depth;
        for (const GirderSection& s : v.Sections) {
            widest = std::max(widest, s.Width);
            deepest = std::max(deepest, s.Depth);
        }
        ex += widest;
        ey = deepest;
    }
    std::optional<float> sx, sy;
    if (ex != 0) sx = static_cast<float>(PW) / (ex * 1000);
    if (ey != 0) sy = static_cast<float>(PH) / (ey * 1000);
    const float s = FitScale(sx, sy);

    const int XL = cx - Px(s * w * 1000 / 2), XR = cx + Px(s * w * 1000 / 2);
    const int YT = kMargin, YB = kMargin + Px(s * h * 1000);
    const int YSL = t == 0                    ? kMargin
                    : t < 0                   ? 15
                    : t > v.Sections[0].Depth ? YB + 9
                                              : kMargin + Px(s * t * 1000);
    const int FXL = cx - Px(s * v.FootingWidth * 1000 / 2), FXR = cx + Px(s * v.FootingWidth * 1000 / 2);
    const int FY1 = YB, FY2 = YB - Px(s * v.FootingH1 * 1000), FY3 = FY2 - Px(s * v.FootingH2 * 1000);
    const int SXL = XL, SXR = SXL + Px(s * sw * 1000);
    const int SYB = sh >= 0 ? YB : kMargin + Px(std::fabs(sh) * s * 1000);
    const int SYT = sh >= 0 ? kMargin + Px((h - sh) * s * 1000) : YT;

    Path(c, {{XL, YB}, {XR, YB}, {XR, YT}, {XL, YT}, {XL, YB}});
    Line(c, XR, YSL, PW + kMargin, YSL);
    c.TextOut(PW, YSL - 12, "S.L.");
    if (v.FootingFound) {
        Path(c, {{XL, FY3}, {FXL, FY2}, {FXL, FY1}, {XL, FY1}});
        Path(c, {{XR, FY3}, {FXR, FY2}, {FXR, FY1}, {XR, FY1}});
    }
    Path(c, {{SXL, SYB}, {SXR, SYB}, {SXR, SYT}, {SXL, SYT}, {SXL, SYB}});
    Line(c, XL, YB + 14, XL, YB + 4);
    Line(c, XR, YB + 14, XR, YB + 4);
    Line(c, XL, YB + 9, XR, YB + 9);
    c.TextOut(XL + (XR - XL) / 2 - 10, YB + 4, MmText(w));
    Line(c, XL - 14, YB, XL - 4, YB);
    Line(c, XL - 14, YT, XL - 4, YT);
    Line(c, XL - 9, YB, XL - 9, YT);
    UseCreatedFont(c, 900);
    c.TextOut(XL - 14, SYT + (YB - SYT) / 2 + 10, MmText(h));
    if (v.FootingFound) {
        Line(c, FXL - 14, FY3, FXL - 4, FY3);
        Line(c, FXL - 14, FY1, FXL - 4, FY1);
        Line(c, FXL - 9, FY3, FXL - 9, FY1);
        Line(c, FXL - 14, FY2, FXL - 4, FY2);
        c.TextOut(FXL - 24, FY2 + (FY1 - FY2) / 2 + 10, MmText(v.FootingH1));
        if (v.FootingH2 > 0) c.TextOut(FXL - 24, FY3 + (FY2 - FY3) / 2 + 10, MmText(v.FootingH2));
    }

    const int BXL = SXL + 6, BXR = SXR - 10, BYB = SYB - 10, BYT = SYT + 6;
    const std::size_t i = static_cast<std::size_t>(at);
    SetPenBrush(c, clNavy, BrushStyle::Solid);
    const IronRow &top = v.TopBars[i], &bottom = v.BottomBars[i];
    for (auto [dia, k, y] :
         {std::tuple{top.Dia1, top.Number1, BYT}, std::tuple{top.Dia2, top.Number2, BYT + 6},
          std::tuple{bottom.Dia1, bottom.Number1, BYB}, std::tuple{bottom.Dia2, bottom.Number2, BYB - 6}}) {
        if (dia <= 0 || k <= 0) continue;
        if (k == 1) {
            Dot(c, SXL + (SXR - SXL) / 2, y);
            continue;
        }
        const int p = TruncDiv(SXR - SXL - 6, k);
        Dot(c, BXL, y);
        Dot(c, BXR, y);
        for (int64_t j = 1; j <= Loops(int64_t{k} - 2); ++j) Dot(c, static_cast<int>(BXL + j * p + 2), y);
    }

    if (v.WebBars.Dia1 > 0 && v.WebBars.Number1 > 0) {
        SetPenBrush(c, clMaroon, BrushStyle::Clear);
        const int64_t total = int64_t{v.WebBars.Number1} + v.WebBars.Number2, pairs = total / 2;
        const int p = TruncDiv(SYB - SYT - 6, static_cast<double>((total + 2) / 2));
        const auto pair = [&](int y, int e) {
            Dot(c, BXL, y);
            Dot(c, BXR, y);
            DottedLine(c, BXL + 1, y - 1, BXR + e, y - 1);
        };
        if (pairs == 1) pair(SYT + (SYB - SYT) / 2, 2);
        if (pairs > 1) {
            pair(BYB - p, 2);
            pair(BYT + p, 3);
        }
        for (int64_t j = 1; j <= Loops(pairs - 2); ++j) pair(static_cast<int>(BYT + (j + 1) * p - 2), 3);
    }

    if (const IronRow& aux = v.AuxStirrups[i]; aux.Dia1 > 0 && aux.Number1 > 0 && aux.Multiplier > 0) {
        SetPen(c, clTeal);
        const int64_t m = aux.Multiplier;
        const int p = TruncDiv(SXR - SXL - 6, static_cast<double>(m + 2));
        const auto leg = [&](int64_t x) { Line(c, static_cast<int>(x), BYT, static_cast<int>(x), BYB + 4); };
        if (m == 1) leg(SXL + (SXR - SXL) / 2);
        if (m > 1) {
            leg(BXL + p);
            leg(BXR - p);
        }
        for (int64_t j = 1; j <= Loops(m - 2); ++j) leg(BXL + (j + 1) * p);
    }
    if (const IronRow& stp = v.Stirrups[i]; stp.Dia1 > 0 && stp.Number1 > 0) {
        SetPen(c, clTeal);
        Path(c, {{BXL - 2, BYB + 5},
                 {BXR + 5, BYB + 5},
                 {BXR + 5, BYT - 2},
                 {BXL - 2, BYT - 2},
                 {BXL - 2, BYB + 5}});
    }
    SetPen(c, clBlack);
}

// ---- Void slabs ----------------------------------------------------------------------------

void DrawVoidZonePic(Canvas& c, const VoidSlabLstRecord& slab, int32_t zone, std::string_view pitchText) {
    if (zone < 1 || zone > 6) return;
    const VoidSlabBlock& block = slab.Blocks[static_cast<std::size_t>(zone - 1)];
    const int64_t n = block.VoidsPerPitch;
    const float vw = block.Width, vs = block.Spacing;
    const Frame fr = FrameOf(c);
    const float ex = (vw + vs) * static_cast<float>(n);
    // A slab without a void depth is drawn as deep as 0.1 m.
    const float ey = slab.VoidDepth > 0 ? slab.VoidDepth : 0.1f;
    const float s = FitScale(Ratio(fr.W, ex, 100), Ratio(fr.H, ey, 100));
    const int L = Px(fr.cx - s * ex * 100 / 2), R = Px(fr.cx + s * ex * 100 / 2);
    const int B = Px(fr.cy + s * ey * 100 / 2), T = Px(fr.cy - s * ey * 100 / 2);
    const int hw = Px(s * vw * 100 / 2);
    const auto X = [&](int64_t i) { return Px((vw + vs) * s * static_cast<float>(i) * 100); };

    SetPen(c, clBlack);
    for (int64_t i = 0; i < Loops(n); ++i) {
        const int a = L + X(i), b = L + X(i + 1);
        Path(c, {{a, B}, {a + hw - 2, B}, {a + hw, B - 2}, {a + hw, T + 2}, {a + hw - 2, T}, {a - 1, T}});
        Path(c, {{b, B}, {b - hw + 2, B}, {b - hw, B - 2}, {b - hw, T + 2}, {b - hw + 2, T}, {b, T}});
    }
    const int y0 = c.PageHeight() / 6;
    Path(c, {{L, y0 + 3}, {L, y0}, {R, y0}, {R, y0 + 3}});
    c.TextOut(fr.cx - 10, y0 - 5, "@" + std::string(pitchText));
    if (n <= 0) return;

    struct Group {
        int64_t all, voids, ribs;
    };
    const auto groupOf = [](const VoidSlabBarRow& row) {
        const int64_t c1 = row.Words[10], c2 = row.Words[11], c3 = row.Words[12], c4 = row.Words[13];
        return c3 == 0 ? Group{c1 + c2 + c3 + c4, c2 + c4, c1} : Group{c1 + c2 + c3 + c4, c3 + c4, c1 + c2};
    };
    const auto overVoids = [&](int64_t count, int y) {
        SetPenBrush(c, clNavy, BrushStyle::Solid);
        const int64_t q = count / n;
        for (int64_t i = 0; i <= Loops(n); ++i) {
            const int xi = L + X(i);
            if ((q == 2 || q == 3) && i > 0) Dot(c, xi - hw + 6, y);
            if ((q == 2 || q == 3) && i < n) Dot(c, xi + hw - 8, y);
            if ((q == 1 || q == 3) && i < n) Dot(c, xi - 2, y);
        }
    };
    // Each rib gets its share of the set, the first ones one more, however many voids there are.
    const auto ribs = [&](int64_t count, int y) {
        SetPenBrush(c, clGreen, BrushStyle::Solid);
        for (int64_t i = 0; i < Loops(n); ++i) {
            const int64_t bars = count / n + (i < count % n ? 1 : 0);
            const int rib = L + hw + X(i) + Px(s * vs * 100) / 2;
            if (bars == 1 || bars == 3) Dot(c, rib, y);
            if (bars == 2 || bars == 3) {
                Dot(c, rib - 4, y);
                Dot(c, rib + 4, y);
            }
            if (bars > 3) c.TextOut(rib, y, std::to_string(bars));
        }
    };
    const Group top = groupOf(block.Bars[0]), bottom = groupOf(block.Bars[1]);
    const int topY = T - 4, bottomY = B + 2;
    if (zone <= 3) {
        overVoids(top.voids, topY);
        ribs(top.ribs, topY);
        ribs(bottom.all, bottomY);
    } else {
        ribs(top.all, topY);
        overVoids(bottom.voids, bottomY);
        ribs(bottom.ribs, bottomY);
    }
}

// ---- Columns -------------------------------------------------------------------------------

namespace {

int32_t ColumnBarCount(const IronRow& row) {
    return Clamp32(int64_t{row.Dia1 > 0 ? row.Number1 : 0} + (row.Dia2 > 0 ? row.Number2 : 0));
}

constexpr int kBarInset = 7, kBarRadius = 3, kHoopInset = 2, kTieInset = 3;

struct Rect {
    int l, r, b, t;  // b the larger y
};

// The outline and hoop rectangle of a section with its scale; `tr` ends the upper edge of a
// trapezoid and `apex` tops the cap of a capped rectangle.
struct ColumnFrame {
    int cx = 0, cy = 0;
    float s = 0;
    Rect o{}, hoop{};
    int tr = 0, apex = 0;
    float capR = 0;  // mm
};

float Quotient(float a, float b) { return b == 0 ? 0.0f : a / b; }

ColumnFrame ColumnFrameOf(const Canvas& c, const ColumnPicValues& v) {
    ColumnFrame f;
    const int w = c.PageWidth(), h = c.PageHeight();
    const int left = w / 2 - 50, right = w / 2 + 50, bottom = h - 20, top = bottom - 100;
    f.cx = (right - left) / 2 + left;
    f.cy = (bottom - top) / 2 + top;
    const float x = v.PicX, y = v.PicY, z = v.PicZ, hx = v.PicHoopX, hy = v.PicHoopY;
    const bool given = hx > 0 && hy > 0;
    const int cx = f.cx, cy = f.cy;
    switch (v.Shape) {
        case 1:
            f.s = std::min(Quotient(100, x), Quotient(100, y));
            break;
        case 3:
            f.s = std::min(Quotient(100, x), Quotient(100, y + z));
            break;
        case 4:
            f.s = std::min(z > x ? Quotient(100, z) : Quotient(100, x), Quotient(100, y));
            break;
        default:
            break;
    }
    const float s = f.s;
    const auto centred = [&](float sx, float sy) {
        return Rect{cx - Px(s * sx) / 2, cx + Px(s * sx) / 2, cy + Px(s * sy) / 2, cy - Px(s * sy) / 2};
    };
    switch (v.Shape) {
        case 1:
            f.o = centred(x, y);
            f.hoop = given ? centred(hx, hy) : f.o;
            break;
        case 2: {
            f.o = {cx - 50, cx + 50, cy + 50, cy - 50};
            const float k = Quotient(50, x);
            f.hoop = given ? Rect{cx - Px(k * hx / 2), cx + Px(k * hx / 2), cy + Px(k * hy / 2),
                                  cy - Px(k * hy / 2)}
                           : Rect{cx - 45, cx + 45, cy + 45, cy - 45};
            break;
        }
        case 3: {
            const int b = cy + Px((y + z) * s) / 2;
            f.o = {cx - Px(s * x) / 2, cx + Px(s * x) / 2, b, b - Px(s * y)};
            f.apex = cy - Px((y + z) * s) / 2;
            f.hoop = given ? Rect{cx - Px(s * hx) / 2, cx + Px(s * hx) / 2, b, b - Px(s * hy)} : f.o;
            f.capR = Quotient(z * z + x * x / 4, 2 * z);
            break;
        }
        case 4:
            f.o = centred(x, y);
            f.tr = f.o.l + Px(s * z);
            f.hoop = given ? Rect{f.o.l, f.o.l + Px(s * hx), cy + Px(s * hy) / 2, cy - Px(s * hy) / 2}
                           : Rect{f.o.l, f.o.l + Px(s * x), f.o.b, f.o.t};
            break;
        default:
            break;
    }
    return f;
}

void InsetRect(Canvas& c, const Rect& r, int d) {
    Path(
        c,
        {{r.l + d, r.b - d}, {r.r - d, r.b - d}, {r.r - d, r.t + d}, {r.l + d, r.t + d}, {r.l + d, r.b - d}});
}

void Bar(Canvas& c, int x, int y) {
    c.Ellipse(x - kBarRadius, y - kBarRadius, x + kBarRadius, y + kBarRadius);
}

// The cap of a capped rectangle: its circle of radius `radius` (mm) with the top at `top`,
// counter-clockwise from the right end of the chord to the left end.
void Cap(Canvas& c, const ColumnFrame& f, float radius, int top) {
    const int half = Px(radius * f.s);
    c.Arc(f.cx - half, top, f.cx + half, top + Px(2 * radius * f.s), f.o.r, f.o.t, f.o.l, f.o.t);
}

void OuterHoop(Canvas& c, const ColumnPicValues& v, const ColumnFrame& f) {
    const Rect& o = f.o;
    const bool nonZero = v.PicHoopX != 0 && v.PicHoopY != 0, given = v.PicHoopX > 0 && v.PicHoopY > 0;
    const int d = kHoopInset;
    switch (v.Shape) {
        case 1:
            if (nonZero)
                InsetRect(c, f.hoop, 0);
            else
                InsetRect(c, o, d);
            break;
        case 2:
            if (nonZero)
                InsetRect(c, f.hoop, 5);
            else
                c.Ellipse(o.l + d, o.t + d, o.r - d, o.b - d);
            break;
        case 3:
            if (given) {
                InsetRect(c, f.hoop, d);
                break;
            }
            Path(c, {{o.l + d, o.b - d}, {o.r - d, o.b - d}, {o.r - d, o.t + d}});
            Line(c, o.l + d, o.t + d, o.l + d, o.b - d);
            Cap(c, f, f.capR - Quotient(d, f.s), f.apex + d);
            break;
        case 4:
            if (given)
                InsetRect(c, f.hoop, d);
            else
                Path(c, {{o.l + d, o.b - d},
                         {o.r - d, o.b - d},
                         {f.tr - d, o.t + d},
                         {o.l + d, o.t + d},
                         {o.l + d, o.b - d}});
            break;
        default:
            break;
    }
}

// Positions of n ties between `lo` and `hi` (pixels): strictly inside an outer hoop, or on
// the hoop's own legs without one; a single tie lies on the centre line.
template <class F>
void TiePositions(int64_t n, bool hoop, int lo, int hi, int centre, F&& tie) {
    if (n == 1) tie(centre);
    if (n <= 1) return;
    if (hoop) {
        const int step = TruncDiv(hi - lo - 2 * kTieInset, static_cast<double>(n + 1));
        for (int64_t k = 1; k <= Loops(n); ++k) tie(static_cast<int>(lo + kTieInset + k * step));
        return;
    }
    const int step = TruncDiv(hi - lo - 2 * kTieInset, static_cast<double>(n - 1));
    for (int64_t k = 0; k <= Loops(n - 2); ++k) tie(static_cast<int>(lo + kTieInset + k * step));
    tie(hi - kTieInset);
}

void Ties(Canvas& c, const std::array<HoopRow, 2>& rows, bool hoop, const ColumnFrame& f) {
    int64_t across = 0, along = 0;
    for (const HoopRow& row : rows)
        if (row.Dia > 0 && row.Count > 0) {
            across += row.LegsAcross;
            along += row.LegsAlong;
        }
    const Rect& h = f.hoop;
    TiePositions(across, hoop, h.t, h.b, f.cy,
                 [&](int y) { Line(c, h.l + kTieInset, y, h.r - kTieInset, y); });
    TiePositions(along, hoop, h.l, h.r, f.cx,
                 [&](int x) { Line(c, x, h.t + kTieInset, x, h.b - kTieInset); });
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The cap of a capped rectangle: its length (mm), the angle it covers and the direction of
// the right end of its chord seen from its centre (degrees).
struct CapArc {
    int64_t length;
    double angle, start;
};

CapArc CapArcOf(const ColumnPicValues& v, float r) {
    const double pi = std::numbers::pi;
    if (r == v.PicZ) return {Trunc(pi * r), 180, 0};
    const double phi = std::atan(v.PicX / 2 / std::fabs(r - v.PicZ)) * 180 / pi;
    const auto trunc = [](double x) { return Trunc(x); };
    if (r > v.PicZ) return {trunc(2 * phi * pi * r / 180), 2 * phi, 90 - phi};
    return {trunc(2 * pi * r - 2 * phi * pi * r / 180), 360 - 2 * phi, 270 + phi};
}

// The bars of shapes 1, 3 and 4: the corners first, the rest spread over the faces by length.
void FaceBars(Canvas& c, const ColumnPicValues& v, const ColumnFrame& f, int64_t n) {
    const Rect& in = v.Shape == 1 ? f.hoop : f.o;
    const int x1 = in.l + kBarInset, x2 = in.r - kBarInset, y1 = in.b - kBarInset, y2 = in.t + kBarInset;
    const int x3 = f.tr - kBarInset;
    if (n >= 1) Bar(c, x1, y1);
    if (n >= 2 && v.Shape != 4) Bar(c, x2, y2);
    if (n >= 2 && v.Shape == 4 && v.PicZ > 0) Bar(c, x3, y2);
    if (n >= 3) Bar(c, x2, y1);
    if (n >= 4) Bar(c, x1, y2);
    // Every shape, a narrow trapezoid top too, spreads what is left after its four corners.
    const int64_t m = n - 4;
    if (m <= 0) return;

    const CapArc cap = v.Shape == 3 ? CapArcOf(v, f.capR) : CapArc{0, 0, 0};
    const int64_t l1 = Trunc(v.PicX), l3 = Trunc(v.PicY);
    const int64_t l4 = v.Shape == 4 ? Trunc(std::hypot(v.PicX - v.PicZ, v.PicY)) : l3;
    const int64_t l2 = v.Shape == 3 ? cap.length : v.Shape == 4 ? Trunc(v.PicZ) : l1;
    const int64_t sum = l1 + l2 + l3 + l4;
    if (sum == 0) return;
    const auto share = [&](int64_t len) { return int64_t{Trunc(static_cast<double>(m) * len / sum + 0.5)}; };
    const int64_t q1 = share(l1), q2 = share(l2);
    int64_t q3 = share(l3), q4 = m - q1 - q2 - q3;
    if (q4 < 0) {
        q3 += q4;
        q4 = 0;
    }
    if (v.Shape == 3) {
        UseCreatedFont(c, 0);
        c.TextOut(f.cx - 80, f.apex - 18, "R=" + FloatToStr0(f.capR) + "mm");
        c.TextOut(f.cx + 30, f.apex - 18, "Cf=" + std::to_string(cap.length) + "mm");
    }
    const auto along = [&](int64_t q, int from, int to, auto&& at) {
        const int step = RoundDiv(to - from, static_cast<double>(q + 1));
        for (int64_t i = 1; i <= Loops(q); ++i) at(i * step);
    };
    along(q1, x1, x2, [&](int64_t d) { Bar(c, static_cast<int>(x1 + d), y1); });
    if (v.Shape == 3) {
        const int delta = RoundDiv(cap.angle, static_cast<double>(q2 + 1));
        const int yc = Px(f.capR * f.s + f.apex);
        const double rho = f.capR * f.s - kBarInset;
        for (int64_t i = 1; i <= Loops(q2); ++i) {
            const double theta = Radians(cap.start + static_cast<double>(i * delta));
            Bar(c, f.cx + Px(std::cos(theta) * rho), yc - Px(std::sin(theta) * rho));
        }
    } else {
        along(q2, x1, v.Shape == 4 ? x3 : x2, [&](int64_t d) { Bar(c, static_cast<int>(x1 + d), y2); });
    }
    along(q3, y2, y1, [&](int64_t d) { Bar(c, x1, static_cast<int>(y1 - d)); });
    if (v.Shape == 4)
        // A trapezoid drawn no deeper than its insets has no slope to follow: those bars stand upright.
        along(q4, y2, y1, [&](int64_t d) {
            const int64_t dx = y1 == y2 ? 0 : (x2 - x3) * d / (y1 - y2);
            Bar(c, static_cast<int>(x2 - dx), static_cast<int>(y1 - d));
        });
    else
        along(q4, y2, y1, [&](int64_t d) { Bar(c, x2, static_cast<int>(y1 - d)); });
}

void RoundBars(Canvas& c, const ColumnFrame& f, int64_t n) {
    if (n == 0) return;
    const double a = 360.0f / static_cast<float>(n);
    for (int64_t i = 0; i < Loops(n); ++i) {
        const double angle = Radians(static_cast<double>(i) * a);
        Bar(c, f.cx + Px(std::cos(angle) * (50 - kBarInset)), f.cy + Px(std::sin(angle) * (50 - kBarInset)));
    }
}

void XDimension(Canvas& c, int l, int r, int b, int labelX, float mm) {
    Line(c, l, b + 5, l, b + 15);
    Line(c, r, b + 5, r, b + 15);
    Line(c, l, b + 10, r, b + 10);
    c.TextOut(labelX, b + 5, FloatToStr0(mm));
}

void YDimensionLines(Canvas& c, const Rect& o) {
    Line(c, o.l - 15, o.b, o.l - 5, o.b);
    Line(c, o.l - 15, o.t, o.l - 5, o.t);
    Line(c, o.l - 10, o.b, o.l - 10, o.t);
}

void YLabel(Canvas& c, int x, int y, float mm) {
    UseCreatedFont(c, 900);
    c.TextOut(x, y, FloatToStr0(mm));
}

void DrawColumnPicture(Canvas& c, const ColumnPicValues& v, bool hoop, const std::array<HoopRow, 2>& ties,
                       int64_t bars) {
    if (v.Shape < 1 || v.Shape > 4) return;
    const ColumnFrame f = ColumnFrameOf(c, v);
    const Rect& o = f.o;
    SetPen(c, clBlack);
    c.brush.style = BrushStyle::Clear;  // circles and arcs are outlines
    switch (v.Shape) {
        case 1:
            Path(c, {{o.l, o.b}, {o.r, o.b}, {o.r, o.t}, {o.l, o.t}, {o.l, o.b}});
            XDimension(c, o.l, o.r, o.b, f.cx - 10, v.PicX);
            YDimensionLines(c, o);
            break;
        case 2:
            c.Ellipse(o.l, o.t, o.r, o.b);
            XDimension(c, o.l, f.cx, o.b, f.cx - 10, v.PicRadius);
            RoundBars(c, f, bars);
            break;
        case 3:
            Path(c, {{o.l, o.b}, {o.r, o.b}, {o.r, o.t}});
            Line(c, o.l, o.t, o.l, o.b);
            XDimension(c, o.l, o.r, o.b, f.cx - 10, v.PicX);
            YDimensionLines(c, o);
            YLabel(c, o.l - 16, o.b - (o.b - o.t) / 2 + 10, v.PicY);
            Cap(c, f, f.capR, f.apex);
            Line(c, o.r + 15, o.t, o.r + 5, o.t);
            Line(c, o.r + 15, f.apex, o.r + 5, f.apex);
            Line(c, o.r + 10, o.t, o.r + 10, f.apex);
            UseCreatedFont(c, 0);
            c.TextOut(o.r + 15, o.t - (o.t - f.apex) / 2 - 5, FloatToStr0(v.PicZ));
            break;
        default:
            Path(c, {{o.l, o.b}, {o.r, o.b}, {f.tr, o.t}, {o.l, o.t}, {o.l, o.b}});
            XDimension(c, o.l, o.r, o.b, f.cx - 10, v.PicX);
            Line(c, o.l, o.t - 5, o.l, o.t - 15);
            Line(c, f.tr, o.t - 5, f.tr, o.t - 15);
            Line(c, o.l, o.t - 10, f.tr, o.t - 10);
            c.TextOut((f.tr - o.l) / 2 + o.l - 10, o.t - 15, FloatToStr0(v.PicZ));
            YDimensionLines(c, o);
            break;
    }
    if (hoop) {
        SetPen(c, clMaroon);
        OuterHoop(c, v, f);
    }
    SetPen(c, clGreen);
    Ties(c, ties, hoop, f);
    SetPen(c, clBlack);
    if (v.Shape == 1 || v.Shape == 4) YLabel(c, o.l - 16, f.cy + 10, v.PicY);
    if (v.Shape != 2) FaceBars(c, v, f, bars);
}

}  // namespace

ColumnPicValues SetColumnPicValues(const ListMenu& m) {
    ColumnPicValues v;
    v.Base = m.LstKind != kLstColumn;
    const ColumnBody& body = v.Base ? static_cast<const ColumnBody&>(m.Work.BaseColumn) : m.Work.Column;
    const ColumnAddRecord& add = v.Base ? m.Work.BaseAdd : m.Work.ColumnAdd;
    v.Shape = body.ShapeType;
    const auto mm = [](float metres, float orDefault) { return metres == 0 ? orDefault : metres * 1000; };
    v.PicX = mm(body.Size3[0], 100);
    v.PicY = mm(body.Size3[1], 10);
    v.PicZ = mm(body.Size3[2], 1);
    v.PicHoopX = body.HoopX * 1000;
    v.PicHoopY = body.HoopY * 1000;
    if (v.Shape == 2) v.PicRadius = body.Size3[0] * 1000;
    using R = ColumnBody;
    v.BarsA = Clamp32(int64_t{ColumnBarCount(body.Rows[R::kMainA])} + ColumnBarCount(add.Rows[0]) +
                      ColumnBarCount(add.Rows[1]));
    v.BarsB = ColumnBarCount(body.Rows[R::kMainB]);
    v.FootBars = ColumnBarCount(body.Rows[R::kFootReinf]);
    v.HeadBars = ColumnBarCount(body.Rows[R::kHeadReinf]);
    if (v.Base) {
        // A base column keeps its outer hoop where a column keeps the joint's.
        v.FootHoop = body.Rows[R::kGHoop].NumberKind > 0;
        v.FootTies = m.Work.BaseHoop.Rows;
    } else {
        v.FootHoop = body.Rows[R::kCHoop].NumberKind > 0;
        v.JointHoop = body.Rows[R::kGHoop].NumberKind > 0;
        v.FootTies = {m.Work.ColumnHoop.Rows[0], m.Work.ColumnHoop.Rows[1]};
        v.JointTies = {m.Work.ColumnHoop.Rows[2], m.Work.ColumnHoop.Rows[3]};
    }
    return v;
}

void DrawColumnSection(Canvas& c, const ColumnPicValues& v) {
    DrawColumnPicture(c, v, v.FootHoop, v.FootTies, int64_t{v.BarsA} + v.BarsB + v.FootBars);
}

void DrawColumnJointSection(Canvas& c, const ColumnPicValues& v) {
    if (v.Base) return;
    DrawColumnPicture(c, v, v.JointHoop, v.JointTies, int64_t{v.BarsA} + v.BarsB + v.HeadBars);
}

}  // namespace tesk
