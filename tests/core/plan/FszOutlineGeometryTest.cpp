#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/plan/FszOutlineGeometry.h"

namespace tesk {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

float HypotDistance(GeoPoint a, GeoPoint b) {
    return static_cast<float>(std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y));
}

TEST(FszOutlineGeometry, PlanDistanceIsHypotBitForBit) {
    const float values[] = {0.0f,       -0.0f, 1.0f,  -1.0f,  0.001f, -0.001f, 1e-40f, -1e-40f,
                            3.0f,       4.0f,  1e30f, -1e30f, 3e38f,  -3e38f,  0.1f,   123456.7f,
                            -98765.43f, kInf,  -kInf, kNaN,   -kNaN,  2.5e-7f, 7.0f,   -7.0f};
    for (const float ax : values)
        for (const float ay : values)
            for (const float bx : values)
                for (const float by : {ay, 0.0f, -0.0f, 4.0f, kNaN, -kNaN, kInf}) {
                    const GeoPoint a{ax, ay}, b{bx, by};
                    ASSERT_EQ(Bits(PlanDistance(a, b)), Bits(HypotDistance(a, b)))
                        << ax << ' ' << ay << ' ' << bx << ' ' << by;
                    ASSERT_EQ(Bits(PlanDistance(b, a)), Bits(HypotDistance(b, a)))
                        << ax << ' ' << ay << ' ' << bx << ' ' << by;
                }
}

// Segments along and across both axes, slanted ones and single points, with ends at the
// tolerances' bounds, at zero of either sign, far out and not finite.
std::vector<GeoSegment> Segments() {
    const float at[] = {-1.0f,   -0.0f,   0.0f,   0.0005f, 0.001f, 0.0011f, 0.002f, 0.003f,
                        0.0031f, 0.9969f, 0.997f, 0.999f,  1.0f,   1.0001f, 1.001f, 1.0029f,
                        1.003f,  1.0031f, 2.0f,   1e6f,    kNaN,   kInf};
    std::vector<GeoSegment> out;
    for (const float a : at)
        for (const float b : {-1.0f, 0.0f, 1.0f, 2.0f, 0.002f}) {
            out.push_back({1.0f, a, 1.0f, b});             // upright
            out.push_back({a, 1.0f, b, 1.0f});             // level
            out.push_back({a, 0.0f, b, 0.0f});             // level on the axis
            out.push_back({a, a, b, b + 0.5f});            // slanted
            out.push_back({a, 1.0f, a, 1.0f});             // a point
            out.push_back({a, 1.0f, a + 0.00005f, 2.0f});  // nearly upright
        }
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(at)) - 1);
    std::uniform_int_distribution<int> shape(0, 2);
    for (int i = 0; i < 300; ++i) {
        const float x1 = at[pick(rng)], y1 = at[pick(rng)], x2 = at[pick(rng)], y2 = at[pick(rng)];
        switch (shape(rng)) {
            case 0:
                out.push_back({x1, y1, x1, y2});
                break;
            case 1:
                out.push_back({x1, y1, x2, y1});
                break;
            default:
                out.push_back({x1, y1, x2, y2});
        }
    }
    return out;
}

template <bool kSharedEnds>
void ExpectSameAsTheSegmentTest(const std::vector<GeoSegment>& segments) {
    const int32_t mode = kSharedEnds ? kIntersectEnds : kIntersectNormal;
    int crossings = 0, pairs = 0;
    for (const GeoSegment& a : segments) {
        const BoxedSegment boxedA(a);
        for (const GeoSegment& b : segments) {
            GeoPoint p{-7, -7}, q{-7, -7};
            const bool fast = CrossBoxed<kSharedEnds>(boxedA, BoxedSegment(b), p);
            const bool general = CrossSegments(a, b, q, mode);
            ++pairs;
            ASSERT_EQ(fast, general) << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2 << " with " << b.x1
                                     << ' ' << b.y1 << ' ' << b.x2 << ' ' << b.y2;
            if (!general) continue;
            ++crossings;
            ASSERT_EQ(Bits(p.x), Bits(q.x)) << a.x1 << ' ' << a.y1 << " with " << b.x1 << ' ' << b.y1;
            ASSERT_EQ(Bits(p.y), Bits(q.y)) << a.x1 << ' ' << a.y1 << " with " << b.x1 << ' ' << b.y1;
        }
    }
    // The table holds crossings as well as misses of every kind.
    EXPECT_GT(crossings, pairs / 50);
    EXPECT_LT(crossings, pairs / 2);
}

TEST(FszOutlineGeometry, BoxedCrossingsAreTheSegmentTestsInTheNormalMode) {
    ExpectSameAsTheSegmentTest<false>(Segments());
}

TEST(FszOutlineGeometry, BoxedCrossingsAreTheSegmentTestsWithSharedEnds) {
    ExpectSameAsTheSegmentTest<true>(Segments());
}

TEST(FszOutlineGeometry, BoxesJustBeyondTheReachAreApart) {
    // Level segments at the bounds of the reach of three thousandths, on either side.
    const BoxedSegment up({1.0f, -1.0f, 1.0f, 1.0f});
    for (const float gap : {0.0029f, 0.003f, 0.0031f, 0.01f}) {
        const BoxedSegment right({1.0f + gap, 0.5f, 3.0f, 0.5f}), left({-3.0f, 0.5f, 1.0f - gap, 0.5f});
        const bool apart = static_cast<double>(1.0f + gap) > static_cast<double>(1.0f) + 0.003;
        EXPECT_EQ(up.FarFrom(right), apart) << gap;
        EXPECT_EQ(right.FarFrom(up), apart) << gap;
        EXPECT_EQ(up.FarFrom(left), static_cast<double>(1.0f) > static_cast<double>(1.0f - gap) + 0.003)
            << gap;
    }
    EXPECT_FALSE(up.FarFrom(BoxedSegment({kNaN, 0.5f, kNaN, 0.5f})));  // nothing is known apart from a NaN
}

}  // namespace
}  // namespace tesk
