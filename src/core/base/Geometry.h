#pragma once
// Plane computations on straight and circular lines: crossings, the position of a point round
// an arc, lengthened segments. Everything runs in single precision with fixed snapping
// tolerances so that points computed from different lines that should coincide come out
// bit-for-bit equal and can be compared with == afterwards; stored plan data depend on that.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tesk {

struct GeoPoint {
    float x;
    float y;
};

// A straight segment from (x1, y1) to (x2, y2).
struct GeoSegment {
    float x1;
    float y1;
    float x2;
    float y2;
};

// A circular arc running counter-clockwise from its start to its end point round the centre;
// start equal to end (both coordinates exactly) is the full circle. rise and the apex are
// carried along for the callers and not read by the routines here.
struct GeoArc {
    float centreX;
    float centreY;
    float rise;
    float apexX;
    float apexY;
    float radius;
    float startX;
    float startY;
    float endX;
    float endY;
};
static_assert(sizeof(GeoArc) == 40, "GeoArc is stored as 40 bytes");

// Modes of the crossing routines CrossSegments, CrossArcSegment and CrossArcs.
inline constexpr int32_t kIntersectNormal = 0;
// A pair of vertical segments answers with B's start.
inline constexpr int32_t kIntersectVerticalPair = 5555;
// From here on end points shared by the two lines count as crossings.
inline constexpr int32_t kIntersectSharedEnds = 7000;
inline constexpr int32_t kIntersectEnds = 7777;
inline constexpr int32_t kIntersectEndsAlt = 77777;
// The answer is B's start point (also counts as kIntersectSharedEnds).
inline constexpr int32_t kIntersectTakeStartB = 8888;

// Coordinates and lengths (m) and directions (fractions of a turn) closer than this are the
// same; taken in the precision of the values it is compared with.
template <class T>
inline constexpr T kGeoTol = static_cast<T>(0.001L);

// Candidate coordinate of CrossArcSegment when the line misses the circle.
inline constexpr float kNoCrossing = 99999.0f;

// v rounded to 0.001 (ties to even); 0 when v * 1000 is not a finite number.
float Round3(float v);

// Exact equality of both coordinates.
bool SamePoint(float x1, float y1, float x2, float y2);

inline float MinSingle(float a, float b) { return a < b ? a : b; }
inline float MaxSingle(float a, float b) { return a > b ? a : b; }

// hypot(dx, dy), which along an axis is the other difference itself exactly: the sides of
// upright outlines need no call. A NaN goes to hypot, which keeps its sign as fabs does not.
template <class T>
T AxisHypot(T dx, T dy) {
    if (dy == 0 && !std::isnan(dx)) return std::fabs(dx);
    if (dx == 0 && !std::isnan(dy)) return std::fabs(dy);
    return std::hypot(dx, dy);
}

// Crossing of the lines y = mA x + cA and y = mB x + cB; false for equal slopes (parallel or
// the same line), and then x and y are not written.
bool LineCrossPoint(float mA, float cA, float mB, float cB, float& x, float& y);

// When a half chord counts as none (the point on the start): below the tolerance or rounding to
// 0 at 0.001 (Within), or only when it rounds to 0 (Rounded, the rule of the grid window).
enum class ChordSnap { Within, Rounded };

// Turn, as a fraction of a full turn, spanned by the chord from the start to the point on a
// circle of the radius: kind 1 takes the shorter way round, 3 the longer, 2 exactly opposite.
// A chord whose apothem vanishes turns the kind into 2 (the result 0.5).
float ChordAngleRatio(float startX, float startY, float pointX, float pointY, float radius, int& kind,
                      ChordSnap snap = ChordSnap::Within);

// Counter-clockwise turn from the start point to the point round the centre as a fraction of
// a full turn, 0 <= value < 1 (with Within, a point within 0.002 of the start gives 0 or 1).
float ArcAngleRatio(float startX, float startY, float centreX, float centreY, float pointX, float pointY,
                    float radius, ChordSnap snap = ChordSnap::Within);

// How the normal mode of CrossSegments takes a segment: upright (x1 == x2), level (y1 == y2 in
// finite coordinates, x1 and x2 more than the vertical tolerance apart) or neither. Two segments
// of the same course never cross in that mode; an upright and a level one found crossing cross
// within kUprightLevelDrift of (the upright's x, the level's y) on each axis, where the snaps
// can move the point.
enum class GeoCourse : uint8_t { Slanted = 0, Upright = 1, Level = 2 };
inline GeoCourse CourseOf(const GeoSegment& s);  // below, in place: asked of every edge searched
inline constexpr float kUprightLevelDrift = 0.002f;

// True when the segments cross; P is meaningful only then (a rejected candidate may be left
// in it). Shared end points count only from kIntersectSharedEnds on. A line steeper than the
// diagonal is crossed from its end points rather than its single-precision slope, which
// loses the crossing on lines far from the origin.
bool CrossSegments(const GeoSegment& a, const GeoSegment& b, GeoPoint& p, int32_t mode = kIntersectNormal);

// CrossSegments of the diagonals (c0, c2) and (c1, c3) in the normal mode when the corners are
// those of an upright box in turn, more than 0.01 apart on each axis, as most outlines are:
// without the tests those corners pass. nullopt for other corners.
std::optional<bool> CrossBoxDiagonals(const std::array<GeoPoint, 4>& corners, GeoPoint& p);

namespace geometry_detail {

// |v - bound| > 1.1 tol in single precision, which no difference within the tolerance gives.
inline bool Clear(float v, float bound, long double tol) {
    return std::fabs(v - bound) > 1.1f * static_cast<float>(tol);
}

inline bool InBox(float v, float a, float b) { return MinSingle(a, b) <= v && v <= MaxSingle(a, b); }

// A level segment of finite coordinates, whose slope is a zero.
inline bool Level(const GeoSegment& s) {
    return s.y1 == s.y2 && std::isfinite(s.y1) && std::isfinite(s.x1) && std::isfinite(s.x2);
}

// The vertical tolerance of the general steps.
inline constexpr long double kSnapFine = 0.0001L;

// A level segment whose ends lie farther apart than the vertical tolerance: the general steps
// take it as a line, not as upright.
[[gnu::always_inline]] inline bool LevelCourse(const GeoSegment& s) {
    return Level(s) && Clear(s.x1, s.x2, kSnapFine);
}

// Clear of the end, or with kSharedEnds exactly on it, where no snap moves it.
template <bool kSharedEnds>
inline bool OffEnd(float v, float end) {
    return Clear(v, end, kGeoTol<long double>) || (kSharedEnds && v == end);
}

using Lanes = float __attribute__((vector_size(16)));

// Whether every lane of a comparison's mask holds.
template <class Mask>
inline bool AllLanes(Mask m) {
    const auto halves = std::bit_cast<std::array<uint64_t, 2>>(m);
    return (halves[0] & halves[1]) == ~uint64_t{0};
}

// Clear (at the tolerance) of zero and of every end of both segments on each axis, where no
// snap of CrossSegments moves the point: its ten tests in three comparisons of four lanes,
// |d| > t taken as d > t or d < -t, which a NaN fails as it fails the first.
inline bool ClearOfSnaps(const GeoSegment& a, const GeoSegment& b, GeoPoint p) {
    const float t = 1.1f * static_cast<float>(kGeoTol<long double>);
    const Lanes at{p.x, p.y, p.x, p.y}, high{t, t, t, t};
    auto clear = [&](Lanes d) { return (d > high) | (d < -high); };
    return AllLanes(clear(at) & clear(at - Lanes{a.x1, a.y1, a.x2, a.y2}) &
                    clear(at - Lanes{b.x1, b.y1, b.x2, b.y2}));
}

// The point in the boxes of both segments as InBox bounds them, the four tests in lanes: a
// lane's low bound is its first end where that is less, as MinSingle takes it (the second
// for a NaN), and its high bound likewise.
inline bool InBoxes(const GeoSegment& a, const GeoSegment& b, GeoPoint p) {
    const Lanes first{a.x1, a.y1, b.x1, b.y1}, second{a.x2, a.y2, b.x2, b.y2}, at{p.x, p.y, p.x, p.y};
    const Lanes low = first < second ? first : second, high = first > second ? first : second;
    return AllLanes((low <= at) & (at <= high));
}

}  // namespace geometry_detail

inline GeoCourse CourseOf(const GeoSegment& s) {
    if (s.x1 == s.x2) return GeoCourse::Upright;
    return geometry_detail::LevelCourse(s) ? GeoCourse::Level : GeoCourse::Slanted;
}

// CrossSegments of an upright segment and a level one in the normal mode, the pair a plan
// mostly holds, when it needs none of the general steps: the point is (up x, level y) as
// either order of the pair finds it, and lying clear of zero and of every end it is snapped
// nowhere and shares no end, so that the two boxes alone decide (a level segment too short
// to reach across the upright, or counted as upright itself, misses it either way).
// nullopt for the general steps. Inline for the searches that ask it of many pairs whose
// courses they know. With kSharedEnds (kIntersectEnds, whose general steps differ only in
// keeping shared ends) the point may also lie exactly on an end. This one takes `level` as
// Level, as a search that knows it of the segment's Level course need not test it again;
// CrossUprightLevel below tests it first.
template <bool kSharedEnds = false>
inline std::optional<bool> CrossUprightKnownLevel(const GeoSegment& up, const GeoSegment& level,
                                                  GeoPoint& p) {
    using geometry_detail::Clear;
    using geometry_detail::InBox;
    using geometry_detail::OffEnd;
    if (!std::isfinite(up.x1)) return std::nullopt;
    const float x = up.x1, y = level.y1;
    constexpr long double tol = kGeoTol<long double>;
    if (!Clear(x, 0, tol) || !Clear(y, 0, tol) || !OffEnd<kSharedEnds>(y, up.y1) ||
        !OffEnd<kSharedEnds>(y, up.y2) || !OffEnd<kSharedEnds>(x, level.x1) ||
        !OffEnd<kSharedEnds>(x, level.x2))
        return std::nullopt;
    p = {x, y};
    return InBox(y, up.y1, up.y2) && InBox(x, level.x1, level.x2);
}

template <bool kSharedEnds = false>
inline std::optional<bool> CrossUprightLevel(const GeoSegment& up, const GeoSegment& level, GeoPoint& p) {
    if (!geometry_detail::Level(level)) return std::nullopt;
    return CrossUprightKnownLevel<kSharedEnds>(up, level, p);
}

// Up to two crossings of the arc and the segment; P1 (P2) is written only when found1
// (found2) is true. The arc's own end points count only with a mode above
// kIntersectSharedEnds.
bool CrossArcSegment(const GeoArc& c, const GeoSegment& s, bool& found1, bool& found2, GeoPoint& p1,
                     GeoPoint& p2, int32_t mode = kIntersectNormal);

// Up to two crossings of two arcs, with the output convention of CrossArcSegment.
bool CrossArcs(const GeoArc& c1, const GeoArc& c2, bool& found1, bool& found2, GeoPoint& p1, GeoPoint& p2,
               int32_t mode = kIntersectNormal);

// The segment lengthened by the distance at each end (a negative distance shortens it).
GeoSegment ExtendSegment(float x1, float y1, float x2, float y2, float distance);

}  // namespace tesk
