#pragma once
// Measures the outlines of bands and of what they meet take many times over.

#include <cstdint>
#include <optional>

#include "core/base/Geometry.h"

namespace tesk {

// The distance between the points, hypot of the differences in double rounded to single.
inline float PlanDistance(GeoPoint a, GeoPoint b) {
    return static_cast<float>(AxisHypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y));
}

// A straight segment met with many others, as a band's probes meet the edges of what stands at
// its ends: its course and box taken once, so that the pairs the segment test turns away by
// course or box alone are turned away without asking it.
struct BoxedSegment {
    GeoSegment seg{};
    GeoCourse course = GeoCourse::Slanted;
    GeoPoint lo{}, hi{};  // its box, bounded as the segment test bounds it

    BoxedSegment() = default;
    explicit BoxedSegment(const GeoSegment& s)
        : seg(s),
          course(CourseOf(s)),
          lo{MinSingle(s.x1, s.x2), MinSingle(s.y1, s.y2)},
          hi{MaxSingle(s.x1, s.x2), MaxSingle(s.y1, s.y2)} {}

    // Whether the boxes lie farther apart than the segment test reaches: a crossing it finds
    // lies in the first box and, after snaps of less than twice the tolerance, in the second.
    bool FarFrom(const BoxedSegment& o) const {
        constexpr double kReach = 3 * kGeoTol<double>;
        auto beyond = [](float low, float high) { return double(low) > double(high) + kReach; };
        return beyond(lo.x, o.hi.x) || beyond(o.lo.x, hi.x) || beyond(lo.y, o.hi.y) || beyond(o.lo.y, hi.y);
    }
};

// CrossSegments(a.seg, b.seg, p, mode) in kIntersectNormal, or with kSharedEnds in
// kIntersectEnds: two segments of one axis never cross in these modes, an upright and a level
// one mostly cross without the general steps, and boxes apart never cross.
template <bool kSharedEnds>
inline bool CrossBoxed(const BoxedSegment& a, const BoxedSegment& b, GeoPoint& p) {
    if (a.course == b.course && a.course != GeoCourse::Slanted) return false;
    std::optional<bool> crossed;
    if (a.course == GeoCourse::Upright && b.course == GeoCourse::Level)
        crossed = CrossUprightLevel<kSharedEnds>(a.seg, b.seg, p);
    else if (a.course == GeoCourse::Level && b.course == GeoCourse::Upright)
        crossed = CrossUprightLevel<kSharedEnds>(b.seg, a.seg, p);
    if (crossed) return *crossed;
    return !a.FarFrom(b) && CrossSegments(a.seg, b.seg, p, kSharedEnds ? kIntersectEnds : kIntersectNormal);
}

}  // namespace tesk
