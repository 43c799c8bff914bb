#include "core/base/Geometry.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace tesk {

static_assert(kGeoTol<float> == 0.001f && kGeoTol<double> == 0.001 && kGeoTol<long double> == 0.001L);

namespace {

// Expressions are evaluated at extended precision and only the values named as Single are
// rounded to float; the tolerances are extended constants compared at that precision.
using Ext = long double;

constexpr Ext kSnapCoarse = 0.005L;
constexpr Ext kPi = std::numbers::pi_v<long double>;

Ext Sq(Ext v) { return v * v; }

using geometry_detail::Clear;
using geometry_detail::InBox;
using geometry_detail::kSnapFine;
using geometry_detail::Level;
using geometry_detail::LevelCourse;

// |v - bound| < tol, the difference taken at extended precision. The single-precision
// difference is off by less than a ten-millionth of itself, so only one within a tenth of
// the tolerance of it needs the extended one.
bool Within(float v, float bound, Ext tol) {
    if (Clear(v, bound, tol)) return false;
    if (std::fabs(v - bound) < 0.9f * static_cast<float>(tol)) return true;
    return std::fabs(Ext(v) - bound) < tol;
}

// Moves v onto the bound when it lies within the tolerance of it.
void SnapTo(float& v, float bound) {
    if (Within(v, bound, kGeoTol<Ext>)) v = bound;
}

// The box test of CrossArcSegment: a coordinate within the tolerance of a bound counts as inside.
bool InBoxLoose(float v, float a, float b) {
    const float lo = MinSingle(a, b);
    const float hi = MaxSingle(a, b);
    return (lo <= v && v <= hi) || std::fabs(Ext(v) - lo) < kGeoTol<Ext> ||
           std::fabs(Ext(v) - hi) < kGeoTol<Ext>;
}

// Whether the point lies on the arc; the arc's end points count only above
// kIntersectSharedEnds.
bool OnArc(const GeoArc& c, float x, float y, Ext snap, int32_t mode) {
    const bool full = c.startX == c.endX && c.startY == c.endY;
    const float e =
        full ? 1.0f : ArcAngleRatio(c.startX, c.startY, c.centreX, c.centreY, c.endX, c.endY, c.radius);
    float t = ArcAngleRatio(c.startX, c.startY, c.centreX, c.centreY, x, y, c.radius);
    if (std::fabs(Ext(t)) < snap) t = 0;
    if (std::fabs(Ext(t) - e) < snap) t = e;
    if (0 < t && t < e) return true;
    return mode > kIntersectSharedEnds && t <= e;
}

int Quadrant(float x, float y) {
    if (x > 0 && y >= 0) return 1;
    if (x <= 0 && y > 0) return 2;
    if (x < 0 && y <= 0) return 3;
    if (x >= 0 && y < 0) return 4;
    return 1;  // the zero offset
}

// 1: the point lies less than half a turn counter-clockwise from the start, 3: more,
// 2: exactly opposite. s and p are the offsets from the centre.
int TurnKind(float sx, float sy, float px, float py) {
    const int qs = Quadrant(sx, sy);
    const int qp = Quadrant(px, py);
    if (qs == qp) {
        const bool ahead = qs <= 2 ? px <= sx : px >= sx;
        return ahead ? 1 : 3;
    }
    if (qp == qs % 4 + 1) return 1;
    if (qs == qp % 4 + 1) return 3;
    const float ox = -sx;
    const float oy = -sy;
    if (qs <= 2) {
        if (px > ox) return 3;
        return px == ox || py == oy ? 2 : 1;
    }
    if (px > ox) return 1;
    return px == ox || py == oy ? 2 : 3;
}

// A line steeper than the diagonal. Its single-precision slope and intercept grow with its
// steepness and its distance from the origin until y = m x + c misses the crossing by more
// than the snaps take up; such lines are crossed from their end points instead.
bool Steep(const GeoSegment& s) { return std::fabs(Ext(s.y2) - s.y1) > std::fabs(Ext(s.x2) - s.x1); }

// The single-precision slope and intercept of the non-vertical segment.
std::pair<float, float> SlopeOf(const GeoSegment& s) {
    const auto m = static_cast<float>((Ext(s.y2) - s.y1) / (Ext(s.x2) - s.x1));
    return {m, static_cast<float>(s.y1 - Ext(s.x1) * m)};
}

// y of the line through the non-vertical segment at x, rounded to single. A level segment
// gives its own y without the slope: m is a zero and c is y1, so m x + c is y1 for every
// finite x but for the sign of a zero, which the caller's snap to zero takes away.
float YAt(const GeoSegment& s, float x) {
    if (Level(s) && std::isfinite(x)) return s.y1;
    if (Steep(s)) return static_cast<float>(s.y1 + (Ext(x) - s.x1) * (Ext(s.y2) - s.y1) / (Ext(s.x2) - s.x1));
    const auto [m, c] = SlopeOf(s);
    return static_cast<float>(Ext(m) * x + c);
}

// Crossing of the lines through the segments from their end points; false for parallel lines.
bool CrossLines(const GeoSegment& a, const GeoSegment& b, GeoPoint& p) {
    const Ext ax = Ext(a.x2) - a.x1, ay = Ext(a.y2) - a.y1;
    const Ext bx = Ext(b.x2) - b.x1, by = Ext(b.y2) - b.y1;
    const Ext across = ax * by - ay * bx;
    if (across == 0) return false;
    const Ext t = ((Ext(b.x1) - a.x1) * by - (Ext(b.y1) - a.y1) * bx) / across;
    p = {static_cast<float>(a.x1 + t * ax), static_cast<float>(a.y1 + t * ay)};
    return true;
}

// Whether the boxes of the segments lie too far apart for any crossing to pass the box tests
// of CrossSegments: the point found lies in A's box and, after snaps of less than 2 * kGeoTol,
// in B's. The boxes are bounded as InBox bounds them.
bool BoxesApart(const GeoSegment& a, const GeoSegment& b) {
    constexpr double kReach = 3 * kGeoTol<double>;
    auto apart = [](float a1, float a2, float b1, float b2) {
        return double(MinSingle(a1, a2)) > double(MaxSingle(b1, b2)) + kReach ||
               double(MinSingle(b1, b2)) > double(MaxSingle(a1, a2)) + kReach;
    };
    return apart(a.x1, a.x2, b.x1, b.x2) || apart(a.y1, a.y2, b.y1, b.y2);
}

// The general steps of CrossSegments for segments neither of which counts as vertical: the
// crossing of the lines, false for equal slopes.
[[gnu::always_inline]] inline bool CrossSlanted(const GeoSegment& a, const GeoSegment& b, GeoPoint& p) {
    if (Steep(a) || Steep(b)) return CrossLines(a, b, p);
    if (Level(a) && Level(b)) return false;  // equal slopes, as LineCrossPoint finds them
    const auto [mA, cA] = SlopeOf(a);
    const auto [mB, cB] = SlopeOf(b);
    return LineCrossPoint(mA, cA, mB, cB, p.x, p.y);
}

// The last steps of CrossSegments: the point snapped to zero and to the ends of A, tested
// against A's box, snapped to the ends of B and tested against B's.
[[gnu::always_inline]] inline bool SnapIntoBoxes(const GeoSegment& a, const GeoSegment& b, GeoPoint& p) {
    // The point mostly lies clear of zero and of every end, and then none of the snaps moves it.
    if (geometry_detail::ClearOfSnaps(a, b, p)) return geometry_detail::InBoxes(a, b, p);
    if (Within(p.x, 0, kGeoTol<Ext>)) p.x = 0;
    if (Within(p.y, 0, kGeoTol<Ext>)) p.y = 0;
    SnapTo(p.x, a.x1);
    SnapTo(p.y, a.y1);
    SnapTo(p.x, a.x2);
    SnapTo(p.y, a.y2);
    if (!InBox(p.x, a.x1, a.x2) || !InBox(p.y, a.y1, a.y2)) return false;

    SnapTo(p.x, b.x1);
    SnapTo(p.y, b.y1);
    SnapTo(p.x, b.x2);
    SnapTo(p.y, b.y2);
    return InBox(p.x, b.x1, b.x2) && InBox(p.y, b.y1, b.y2);
}

}  // namespace

float Round3(float v) {
    const Ext scaled = Ext(v) * 1000;
    if (!std::isfinite(scaled)) return 0;
    // Adding and taking away the power of two whose unit in the last place is 1 rounds to a
    // whole number as nearbyint does (ties to even in the default mode) without its costly
    // save of the floating-point state; larger magnitudes are whole already. The zero keeps
    // its sign.
    static const Ext kWhole = std::ldexp(Ext(1), std::numeric_limits<Ext>::digits - 1);
    Ext whole = scaled;
    if (std::fabs(scaled) < kWhole)
        whole = std::copysign(scaled >= 0 ? (scaled + kWhole) - kWhole : (scaled - kWhole) + kWhole, scaled);
    return static_cast<float>(whole / 1000);
}

bool SamePoint(float x1, float y1, float x2, float y2) { return x1 == x2 && y1 == y2; }

bool LineCrossPoint(float mA, float cA, float mB, float cB, float& x, float& y) {
    if (mA == mB) return false;
    x = static_cast<float>((Ext(cB) - cA) / (Ext(mA) - mB));
    y = static_cast<float>(Ext(mA) * x + cA);
    return true;
}

float ChordAngleRatio(float startX, float startY, float pointX, float pointY, float radius, int& kind,
                      ChordSnap snap) {
    const float mx = static_cast<float>((Ext(startX) + pointX) / 2);
    const float my = static_cast<float>((Ext(startY) + pointY) / 2);
    float h = static_cast<float>(std::sqrt(Sq(Ext(startX) - mx) + Sq(Ext(startY) - my)));
    if ((snap == ChordSnap::Within && h < kGeoTol<Ext>) || Round3(h) == 0) h = 0;
    float g = static_cast<float>(std::sqrt(std::fabs(Sq(radius) - Sq(h))));
    if (g == 0 || Round3(g) == 0) {
        g = 0;
        kind = 2;
    }
    switch (kind) {
        case 1:
            return static_cast<float>(std::atan(Ext(h) / g) / kPi);
        case 2:
            return 0.5f;
        default:
            return static_cast<float>(1 - std::atan(Ext(h) / g) / kPi);
    }
}

float ArcAngleRatio(float startX, float startY, float centreX, float centreY, float pointX, float pointY,
                    float radius, ChordSnap snap) {
    const float sx = static_cast<float>(Ext(startX) - centreX);
    const float sy = static_cast<float>(Ext(startY) - centreY);
    const float px = static_cast<float>(Ext(pointX) - centreX);
    const float py = static_cast<float>(Ext(pointY) - centreY);
    int kind = TurnKind(sx, sy, px, py);
    return ChordAngleRatio(startX, startY, pointX, pointY, radius, kind, snap);
}

bool CrossSegments(const GeoSegment& a, const GeoSegment& b, GeoPoint& p, int32_t mode) {
    if (mode == kIntersectNormal || mode == kIntersectEnds) {
        // Two upright lines, or two level ones that the general steps take as lines, never
        // cross in these modes; an upright and a level one mostly need no snapping.
        const bool aUp = a.x1 == a.x2, bUp = b.x1 == b.x2;
        if (aUp && bUp) return false;
        if (aUp || bUp) {
            const GeoSegment &up = aUp ? a : b, &level = aUp ? b : a;
            if (const auto crossed = mode == kIntersectEnds ? CrossUprightLevel<true>(up, level, p)
                                                            : CrossUprightLevel(up, level, p))
                return *crossed;
        } else if (LevelCourse(a) && LevelCourse(b)) {
            return false;
        }
    }
    if (BoxesApart(a, b)) return false;
    if (mode < kIntersectSharedEnds &&
        (SamePoint(a.x1, a.y1, b.x1, b.y1) || SamePoint(a.x1, a.y1, b.x2, b.y2) ||
         SamePoint(a.x2, a.y2, b.x1, b.y1) || SamePoint(a.x2, a.y2, b.x2, b.y2)))
        return false;

    const bool aVertical = Within(a.x1, a.x2, kSnapFine);
    const bool bVertical = Within(b.x1, b.x2, kSnapFine);
    if (aVertical && bVertical && mode != kIntersectTakeStartB && mode != kIntersectVerticalPair)
        return false;
    if (mode == kIntersectTakeStartB) {
        p = {b.x1, b.y1};
    } else if (aVertical && bVertical) {
        if (mode != kIntersectVerticalPair) return false;
        p = {b.x1, b.y1};
    } else if (aVertical) {
        p = {a.x1, YAt(b, a.x1)};
    } else if (bVertical) {
        p = {b.x1, YAt(a, b.x1)};
    } else if (!CrossSlanted(a, b, p)) {
        return false;
    }
    return SnapIntoBoxes(a, b, p);
}

std::optional<bool> CrossBoxDiagonals(const std::array<GeoPoint, 4>& corners, GeoPoint& p) {
    using geometry_detail::AllLanes;
    using geometry_detail::Lanes;
    // On sides this long no end is shared or within the vertical tolerance of another, the
    // boxes are one, and neither diagonal is upright or level: CrossSegments takes its
    // general steps from the crossing of the lines on. Tested in lanes: c1 and c3 against
    // (c0.x, c2.y) and (c2.x, c0.y) either way round, and c2 - c0 on both axes (c3 - c1 is
    // it on one axis and its negation on the other).
    constexpr float kLongSide = 0.01f;
    const auto [first, second] = std::bit_cast<std::array<Lanes, 2>>(corners);
    const Lanes laterals = __builtin_shufflevector(first, second, 2, 3, 6, 7);
    const Lanes across = second - first, longSide{kLongSide, kLongSide, kLongSide, kLongSide};
    if (!AllLanes(laterals == __builtin_shufflevector(first, second, 0, 5, 4, 1)) &&
        !AllLanes(laterals == __builtin_shufflevector(first, second, 4, 1, 0, 5)))
        return std::nullopt;
    if (!AllLanes((across > longSide) | (across < -longSide))) return std::nullopt;
    const GeoSegment a{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    const GeoSegment b{corners[1].x, corners[1].y, corners[3].x, corners[3].y};
    return CrossSlanted(a, b, p) && SnapIntoBoxes(a, b, p);
}

bool CrossArcSegment(const GeoArc& c, const GeoSegment& s, bool& found1, bool& found2, GeoPoint& p1,
                     GeoPoint& p2, int32_t mode) {
    const Ext cx = c.centreX;
    const Ext cy = c.centreY;
    const Ext r2 = Sq(c.radius);
    const Ext dx = Ext(s.x2) - s.x1;
    const Ext dy = Ext(s.y2) - s.y1;
    GeoPoint q1{kNoCrossing, kNoCrossing};
    GeoPoint q2{kNoCrossing, kNoCrossing};
    if (std::fabs(dx) < kGeoTol<Ext>) {
        if (Sq(cx - s.x1) <= r2) {
            q1 = {s.x1, static_cast<float>(cy + std::sqrt(std::fabs(r2 - Sq(cx - s.x1))))};
            q2 = {s.x2, static_cast<float>(cy - std::sqrt(std::fabs(r2 - Sq(cx - s.x2))))};
        }
    } else if (std::fabs(dy) < kGeoTol<Ext>) {
        if (Sq(cy - s.y1) <= r2) {
            q1 = {static_cast<float>(cx + std::sqrt(std::fabs(r2 - Sq(cy - s.y1)))), s.y1};
            q2 = {static_cast<float>(cx - std::sqrt(std::fabs(r2 - Sq(cy - s.y2)))), s.y2};
        }
    } else {
        const float m = static_cast<float>(dy / dx);
        const float k0 = static_cast<float>(s.y1 - Ext(s.x1) * m);
        const float qa = static_cast<float>(Sq(m) + 1);
        const float qb = static_cast<float>(-2 * cx + 2 * Ext(m) * k0 - 2 * cy * m);
        const float qk = static_cast<float>(Sq(cx) + Sq(k0) - 2 * cy * k0 + Sq(cy) - r2);
        const Ext disc = Sq(qb) - 4 * Ext(qa) * qk;
        if (disc >= 0) {
            q1.x = static_cast<float>((-Ext(qb) + std::sqrt(disc)) / (2 * Ext(qa)));
            q2.x = static_cast<float>((-Ext(qb) - std::sqrt(disc)) / (2 * Ext(qa)));
            q1.y = static_cast<float>(Ext(m) * q1.x + k0);
            q2.y = static_cast<float>(Ext(m) * q2.x + k0);
        }
    }
    // The miss marker goes through the same tests; it lies far outside any plan.
    q1 = {Round3(q1.x), Round3(q1.y)};
    q2 = {Round3(q2.x), Round3(q2.y)};

    auto accept = [&](const GeoPoint& q) {
        return InBoxLoose(q.x, s.x1, s.x2) && InBoxLoose(q.y, s.y1, s.y2) &&
               OnArc(c, q.x, q.y, kSnapFine, mode);
    };
    found1 = accept(q1);
    if (found1) p1 = q1;
    found2 = accept(q2);
    if (found2) p2 = q2;
    return found1 || found2;
}

bool CrossArcs(const GeoArc& c1, const GeoArc& c2, bool& found1, bool& found2, GeoPoint& p1, GeoPoint& p2,
               int32_t mode) {
    found1 = false;
    found2 = false;

    const Ext a = c1.centreX;
    const Ext b = c1.centreY;
    const Ext a2 = c2.centreX;
    const Ext c = c2.centreY;
    const Ext r1sq = Sq(c1.radius);
    const Ext r2sq = Sq(c2.radius);
    const float d = static_cast<float>(std::sqrt(Sq(a - a2) + Sq(b - c)));
    if (d < kSnapCoarse) return false;

    const Ext dsq = Sq(d);
    const float t = static_cast<float>(a - (r1sq - r2sq + dsq) * (a - a2) / (2 * dsq));
    GeoPoint q1{};
    GeoPoint q2{};
    if (std::fabs(a - a2) < kSnapCoarse) {
        const float w = static_cast<float>((r1sq - r2sq - Sq(b) + Sq(c)) / (2 * c - 2 * b));
        const float bb = static_cast<float>(-a);
        const float k = static_cast<float>(Sq(a) + Sq(w) - 2 * b * w + Sq(b) - r1sq);
        const float disc = static_cast<float>(Sq(bb) - k);
        if (disc < 0) return false;
        q1 = {static_cast<float>(a + std::sqrt(Ext(disc))), w};
        q2 = {static_cast<float>(a - std::sqrt(Ext(disc))), w};
    } else if (std::fabs(b - c) < kSnapCoarse) {
        const float k = static_cast<float>(Sq(b) + Sq(t - a) - r1sq);
        const float disc = static_cast<float>(Sq(b) - k);
        if (disc < 0) return false;
        q1 = {t, static_cast<float>(b + std::sqrt(Ext(disc)))};
        q2 = {t, static_cast<float>(b - std::sqrt(Ext(disc)))};
    } else {
        const float q = static_cast<float>((a - a2) / (b - c));
        const float yFoot = static_cast<float>(b + (b - c) * (t - a) / (a - a2));
        const float h = static_cast<float>(yFoot + Ext(t) * q);
        const float qa = static_cast<float>(Sq(q) + 1);
        const float qb = static_cast<float>(b * q - Ext(q) * h - a);
        const float k = static_cast<float>(Sq(a) + Sq(h) - 2 * b * h + Sq(b) - r1sq);
        const float disc = static_cast<float>(Sq(qb) - Ext(qa) * k);
        if (disc < 0) return false;
        q1.x = static_cast<float>((std::sqrt(Ext(disc)) - qb) / qa);
        q2.x = static_cast<float>((-Ext(qb) - std::sqrt(Ext(disc))) / qa);
        q1.y = static_cast<float>(h - Ext(q) * q1.x);
        q2.y = static_cast<float>(h - Ext(q) * q2.x);
    }

    auto accept = [&](const GeoPoint& p) {
        return OnArc(c1, p.x, p.y, kGeoTol<Ext>, mode) && OnArc(c2, p.x, p.y, kGeoTol<Ext>, mode);
    };
    found1 = accept(q1);
    if (found1) p1 = q1;
    found2 = accept(q2);
    if (found2) p2 = q2;
    return found1 || found2;
}

GeoSegment ExtendSegment(float x1, float y1, float x2, float y2, float distance) {
    GeoSegment e{};
    if (std::fabs(Ext(x1) - x2) < kGeoTol<Ext>) {
        e.x1 = e.x2 = x1;
        if (y1 > y2) {
            e.y1 = static_cast<float>(Ext(y1) + distance);
            e.y2 = static_cast<float>(Ext(y2) - distance);
        } else {
            e.y1 = static_cast<float>(Ext(y1) - distance);
            e.y2 = static_cast<float>(Ext(y2) + distance);
        }
        return e;
    }
    if (std::fabs(Ext(y1) - y2) < kGeoTol<Ext>) {
        e.y1 = e.y2 = y1;
        if (x1 > x2) {
            e.x1 = static_cast<float>(Ext(x1) + distance);
            e.x2 = static_cast<float>(Ext(x2) - distance);
        } else {
            e.x1 = static_cast<float>(Ext(x1) - distance);
            e.x2 = static_cast<float>(Ext(x2) + distance);
        }
        return e;
    }
    const float len = static_cast<float>(std::sqrt(Sq(Ext(x2) - x1) + Sq(Ext(y2) - y1)));
    const float r1 = ArcAngleRatio(static_cast<float>(Ext(x2) + len), y2, x2, y2, x1, y1, len);
    e.x1 = static_cast<float>(x1 + std::cos(2 * kPi * r1) * distance);
    e.y1 = static_cast<float>(y1 + std::sin(2 * kPi * r1) * distance);
    const float r2 = ArcAngleRatio(static_cast<float>(Ext(x1) + len), y1, x1, y1, x2, y2, len);
    e.x2 = static_cast<float>(x2 + std::cos(2 * kPi * r2) * distance);
    e.y2 = static_cast<float>(y2 + std::sin(2 * kPi * r2) * distance);
    if (std::fabs(Ext(e.x1) - e.x2) < kSnapCoarse) e.x2 = e.x1;
    if (std::fabs(Ext(e.y1) - e.y2) < kSnapCoarse) e.y2 = e.y1;
    return e;
}

}  // namespace tesk
