#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/base/Geometry.h"

namespace tesk {
namespace {

constexpr float kHalfRoot3 = 0.8660254f;

// Compares a point; tol 0 asks for bit-exact coordinates.
void ExpectPoint(const GeoPoint& p, float x, float y, float tol, int row) {
    if (tol == 0) {
        EXPECT_EQ(p.x, x) << "row " << row;
        EXPECT_EQ(p.y, y) << "row " << row;
    } else {
        EXPECT_NEAR(p.x, x, tol) << "row " << row;
        EXPECT_NEAR(p.y, y, tol) << "row " << row;
    }
}

GeoArc Arc(float cx, float cy, float r, float sx, float sy, float ex, float ey) {
    return GeoArc{cx, cy, 0, 0, 0, r, sx, sy, ex, ey};
}

GeoArc Circle(float cx, float cy, float r) { return Arc(cx, cy, r, cx + r, cy, cx + r, cy); }

TEST(Geometry, Round3RoundsToThousandthsTiesToEven) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float v;
        float expected;
    } cases[] = {
        {1.2344f, 1.234f},   {1.2346f, 1.235f}, {-1.2346f, -1.235f},
        {0.0004f, 0.0f},     {0.0625f, 0.062f},  // 62.5 exactly: the even neighbour
        {0.1875f, 0.188f},                       // 187.5 exactly: the even neighbour
        {-0.0625f, -0.062f}, {3e38f, 3e38f},    {FLT_MAX, FLT_MAX},
        {9e15f, 9e15f},      {-9e15f, -9e15f},  // times 1000 just within 2^63, either sign
        {inf, 0.0f},         {-inf, 0.0f},      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(Round3(c.v), c.expected) << c.v;
    EXPECT_TRUE(std::signbit(Round3(-0.0004f)));  // a zero keeps its sign
    EXPECT_FALSE(std::signbit(Round3(0.0004f)));
}

TEST(Geometry, LineCrossPointRefusesEqualSlopes) {
    float x = -7, y = -7;
    EXPECT_FALSE(LineCrossPoint(0.5f, 1, 0.5f, 3, x, y));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -7);
    ASSERT_TRUE(LineCrossPoint(2, 1, -1, 4, x, y));
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 3);
}

TEST(Geometry, ArcAngleRatioMeasuresCounterClockwiseTurn) {
    struct Case {
        float sx, sy, cx, cy, px, py, r;
        float expected;
    } cases[] = {
        {1, 0, 0, 0, 1, 0, 1, 0.0f},
        {1, 0, 0, 0, 0, 1, 1, 0.25f},
        {1, 0, 0, 0, -1, 0, 1, 0.5f},
        {1, 0, 0, 0, 0, -1, 1, 0.75f},
        {1, 0, 0, 0, 0.5f, kHalfRoot3, 1, 1.0f / 6},
        // Within 0.002 of the start: 0 ahead of it, 1 a hair behind.
        {1, 0, 0, 0, 1, 0.0019f, 1, 0.0f},
        {1, 0, 0, 0, 1, -0.0019f, 1, 1.0f},
        // Start on the +y axis of a shifted centre.
        {2, 5, 2, 3, 0, 3, 2, 0.25f},
        {2, 5, 2, 3, 4, 3, 2, 0.75f},
        {2, 5, 2, 3, 2, 1, 2, 0.5f},
        // Start in the third quadrant, point in the opposite one either side of the antipode.
        {-1, -1, 0, 0, 1.4f, 0.2f, std::sqrt(2.0f), 0.3975836f},
        {-1, -1, 0, 0, 0.2f, 1.4f, std::sqrt(2.0f), 0.6024164f},
        {-1, -1, 0, 0, 1, 1, std::sqrt(2.0f), 0.5f},
        // A point level with the antipode in x (or y) counts as exactly opposite.
        {1, 0, 0, 0, -1, -0.01f, 1, 0.5f},
        {-1, 0, 0, 0, 1, 0.01f, 1, 0.5f},
        {0.6f, 0.8f, 0, 0, -0.61f, -0.8f, 1, 0.5f},
        // Same quadrant ahead and behind, quadrants 4 and 1.
        {0, -1, 0, 0, 0.6f, -0.8f, 1, 0.1024164f},
        {0, -1, 0, 0, -0.6f, -0.8f, 1, 0.8975836f},
        {0.6f, 0.8f, 0, 0, 0.8f, 0.6f, 1, 0.9548328f},
        // Start in quadrant 2, point in quadrant 4 short of and past the antipode.
        {-0.6f, 0.8f, 0, 0, 0.28f, -0.96f, 1, 0.4427509f},
        {-0.6f, 0.8f, 0, 0, 0.8f, -0.6f, 1, 0.5451672f},
    };
    int row = 0;
    for (const auto& c : cases) {
        EXPECT_NEAR(ArcAngleRatio(c.sx, c.sy, c.cx, c.cy, c.px, c.py, c.r), c.expected, 2e-6)
            << "row " << row;
        ++row;
    }
}

TEST(Geometry, ChordAngleRatioTurnsAVanishingApothemIntoHalfATurn) {
    int kind = 1;
    EXPECT_EQ(ChordAngleRatio(1, 0, -1, 0, 1, kind), 0.5f);
    EXPECT_EQ(kind, 2);
    kind = 3;
    EXPECT_NEAR(ChordAngleRatio(1, 0, 0, 1, 1, kind), 0.75f, 1e-6);
    EXPECT_EQ(kind, 3);
    kind = 1;
    EXPECT_EQ(ChordAngleRatio(0, 0, 0, 0, 0, kind), 0.5f);  // no radius at all
    EXPECT_EQ(kind, 2);
}

TEST(Geometry, ChordSnapDecidesWhenAShortChordCountsAsNone) {
    // Points just ahead of the start (1, 0) on the unit circle; h is half the chord.
    struct Case {
        float py;
        float within, rounded;
    };
    const Case cases[] = {
        {0.0008f, 0, 0},                                          // h 0.0004 rounds to 0: none either way
        {0.0016f, 0, 0.0008f / 3.14159265f},                      // h 0.0008: below the tolerance only
        {0.0030f, 0.0015f / 3.14159265f, 0.0015f / 3.14159265f},  // h 0.0015 counts either way
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ArcAngleRatio(1, 0, 0, 0, 1, c.py, 1), c.within, 1e-7) << c.py;
        EXPECT_NEAR(ArcAngleRatio(1, 0, 0, 0, 1, c.py, 1, ChordSnap::Rounded), c.rounded, 1e-7) << c.py;
    }
}

TEST(Geometry, CrossSegments) {
    struct Case {
        GeoSegment a, b;
        int32_t mode;
        bool expected;
        float x = 0, y = 0, tol = 0;
    } cases[] = {
        {{0, 0, 2, 2}, {0, 2, 2, 0}, kIntersectNormal, true, 1, 1, 1e-6f},
        // Shared end point counts only from 7000 on.
        {{0, 0, 1, 0}, {1, 0, 1, 1}, kIntersectNormal, false},
        {{0, 0, 1, 0}, {1, 0, 1, 1}, kIntersectVerticalPair, false},
        {{0, 0, 1, 0}, {1, 0, 1, 1}, kIntersectEnds, true, 1, 0, 0},
        {{0, 0, 1, 0}, {1, 0, 1, 1}, kIntersectEndsAlt, true, 1, 0, 0},
        {{0, 0, 1, 0}, {1, 0, 1, 1}, kIntersectSharedEnds, true, 1, 0, 0},
        // Vertical pairs.
        {{0, 0, 0, 2}, {0, 1, 0, 3}, kIntersectNormal, false},
        {{0, 0, 0, 2}, {0, 1, 0, 3}, kIntersectVerticalPair, true, 0, 1, 0},
        {{0, 0, 0, 2}, {0, 1, 0, 3}, kIntersectEnds, false},
        {{0, 0, 0, 2}, {0, 3, 0, 5}, kIntersectVerticalPair, false},
        {{0, 0, 0, 2}, {1, 0, 1, 2}, kIntersectVerticalPair, false},
        // A degenerate B tested against a line: the callers' point-on-line check.
        {{0, 0, 2, 1}, {1, 0.5f, 1, 0.5f}, kIntersectVerticalPair, true, 1, 0.5f, 0},
        {{0, 0, 2, 1}, {1, 0.6f, 1, 0.6f}, kIntersectVerticalPair, false},
        // One side vertical, either way round, and a horizontal partner.
        {{1, -1, 1, 1}, {0, 0, 2, 1}, kIntersectNormal, true, 1, 0.5f, 1e-6f},
        {{0, 0, 2, 1}, {1, -1, 1, 1}, kIntersectNormal, true, 1, 0.5f, 1e-6f},
        {{0, 0.5f, 2, 0.5f}, {1, 0, 1, 3}, kIntersectNormal, true, 1, 0.5f, 0},
        // Parallel and collinear lines never cross, whatever the mode.
        {{0, 0, 2, 1}, {0, 1, 2, 2}, kIntersectNormal, false},
        {{0, 0, 2, 2}, {1, 1, 3, 3}, kIntersectNormal, false},
        {{0, 0, 2, 2}, {1, 1, 3, 3}, kIntersectEnds, false},
        // The lines cross outside A, or inside A but outside B.
        {{0, 0, 1, 1}, {3, 0, 2, 1}, kIntersectNormal, false},
        {{0, 0, 4, 4}, {3, 0, 2, 1}, kIntersectNormal, false},
        // B stops 0.0005 short of the crossing: snapped onto its end and accepted; 0.0015 short
        // is too far.
        {{0, 0, 2, 2}, {0, 2, 0.9995f, 1.0005f}, kIntersectNormal, true, 0.9995f, 1.0005f, 0},
        {{0, 0, 2, 2}, {0, 2, 0.9985f, 1.0015f}, kIntersectNormal, false},
        {{0, 0, 2, 0}, {1, -1, 1, -0.0005f}, kIntersectNormal, true, 1, -0.0005f, 0},
        // Boxes 0.0008 apart still cross: the point snaps onto A's end, then onto B; 0.0012
        // apart is too far.
        {{0, 0, 1, 0}, {1.0008f, -1, 1.0008f, 1}, kIntersectNormal, true, 1.0008f, 0, 0},
        {{0, 0, 0, 1}, {-1, 1.0008f, 1, 1.0008f}, kIntersectNormal, true, 0, 1.0008f, 0},
        {{0, 0, 1, 0}, {1.0012f, -1, 1.0012f, 1}, kIntersectNormal, false},
        {{0, 0, 0, 1}, {-1, 1.0012f, 1, 1.0012f}, kIntersectEnds, false},
        // Coordinates within 0.001 of zero become exactly zero.
        {{-1, -0.9996f, 1, 1.0004f}, {-1, 1, 1, -1}, kIntersectNormal, true, 0, 0, 0},
        // Two lines ending on the same grid line give bit-equal points.
        {{1.2f, 0, 1.2f, 3}, {0, 0.1f, 1.2f, 0.7f}, kIntersectNormal, true, 1.2f, 0.7f, 0},
        {{1.2f, 0, 1.2f, 3}, {1.2f, 0.7f, 3, 2.5f}, kIntersectNormal, true, 1.2f, 0.7f, 0},
        {{0.3f, 0, 0.3f, 3}, {0.1f, 0.1f, 1.3f, 2.3f}, kIntersectNormal, true, 0.3f, 0.4666667f, 1e-6f},
        // 8888 answers with B's start when it lies in both boxes, on the line or not.
        {{0, 0, 2, 2}, {1, 0, 1, 5}, kIntersectTakeStartB, true, 1, 0, 0},
        {{0, 0, 2, 2}, {3, 0, 1, 5}, kIntersectTakeStartB, false},
        {{0, 0, 1, 0}, {1, 0, 1, 1}, kIntersectTakeStartB, true, 1, 0, 0},
    };
    int row = 0;
    for (const auto& c : cases) {
        GeoPoint p{-7, -7};
        EXPECT_EQ(CrossSegments(c.a, c.b, p, c.mode), c.expected) << "row " << row;
        if (c.expected) ExpectPoint(p, c.x, c.y, c.tol, row);
        ++row;
    }
}

// Lines along the axes far out on a plan, some drifted a hair off the axis as turned outlines
// are: steep lines have huge single-precision slopes and intercepts there, and their crossings
// must still land on the snapped end coordinates.
TEST(Geometry, CrossSegmentsAlongTheAxesFarFromTheOrigin) {
    struct Case {
        GeoSegment a, b;
        bool expected;
        float x = 0, y = 0, tol = 0;
    } cases[] = {
        // Drifted 0.0002 in x over 16 m across a column edge: x snaps to both ends of A in
        // turn, y to the edge.
        {{15.2001781f, -10, 15.2000017f, 6}, {14.7f, -0.3f, 15.3f, -0.3f}, true, 15.2000017f, -0.3f},
        {{1000.2002f, 0, 1000.2f, 16}, {999.7f, 0.3f, 1000.3f, 0.3f}, true, 1000.2f, 0.3f},
        {{500.2002f, 490, 500.2f, 506}, {499.7f, 499.7f, 500.3f, 499.7f}, true, 500.2f, 499.7f},
        {{1000.2002f, 990, 1000.2f, 1006}, {999.7f, 999.7f, 1000.3f, 999.7f}, true, 1000.2f, 999.7f},
        {{999.7f, 999.7f, 1000.3f, 999.7f}, {1000.2002f, 990, 1000.2f, 1006}, true, 1000.2f, 999.7f},
        // The edge stops 0.1 short of the line.
        {{1000.2002f, 990, 1000.2f, 1006}, {999.7f, 999.7f, 1000.1f, 999.7f}, false},
        // Drifted in y: the flat line was always exact.
        {{990, 1000.2002f, 1006, 1000.2f}, {999.7f, 999.7f, 999.7f, 1000.3f}, true, 999.7f, 1000.2f},
        {{0, 1000, 1000, 1000}, {700, 0, 700, 1000}, true, 700, 1000},
        // A steep line (dx 0.75 over dy 1000) meets x = 1000 at y = 1000 * 0.25 / 0.75.
        {{1000, 0, 1000, 1000}, {999.75f, 0, 1000.5f, 1000}, true, 1000, 333.33333f, 1e-4f},
        {{999.75f, 0, 1000.5f, 1000}, {1000, 0, 1000, 1000}, true, 1000, 333.33333f, 1e-4f},
        // Two steep lines mirrored about x = 1000: 999.75 + 0.00075 y = 1000.25 - 0.00075 y.
        {{999.75f, 0, 1000.5f, 1000}, {1000.25f, 0, 999.5f, 1000}, true, 1000, 333.33333f, 1e-4f},
        // Steep parallel and steep collinear overlapping lines never cross.
        {{1000, 0, 1000.5f, 1000}, {1001, 0, 1001.5f, 1000}, false},
        {{1000, 0, 1000.5f, 1000}, {1000.25f, 500, 1000.75f, 1500}, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        GeoPoint p{-7, -7};
        EXPECT_EQ(CrossSegments(c.a, c.b, p), c.expected) << "row " << row;
        if (c.expected) ExpectPoint(p, c.x, c.y, c.tol, row);
        ++row;
    }
}

// Offsets a hair either side of the snap (0.001) and vertical (0.0001) tolerances decide as
// the extended difference does; a level line's crossing keeps the line's own y, a negative
// zero included, since the snap onto A's end comes after the snap to zero.
TEST(Geometry, CrossSegmentsAtTheEdgeOfItsTolerances) {
    struct Case {
        GeoSegment a, b;
        bool expected;
        float x = 0, y = 0;
    } cases[] = {
        // 1.00099 - 1 = 0.00098991 snaps onto A's end, then back onto B: the point is B's x.
        {{0, 0, 1, 0}, {1.00099f, -1, 1.00099f, 1}, true, 1.00099f, 0},
        {{0, 0, 1, 0}, {1.00101f, -1, 1.00101f, 1}, false},
        {{0, 0, 0, 1}, {-1, 1.00099f, 1, 1.00099f}, true, 0, 1.00099f},
        {{0, 0, 0, 1}, {-1, 1.00101f, 1, 1.00101f}, false},
        // A tiny X: with 0.000099 across both lines count as vertical, which never cross; with
        // 0.000101 they meet at (0.0000505, 1), x snaps to zero, onto A's far end and onto B's.
        {{0, 0, 0.000099f, 2}, {0.000099f, 0, 0, 2}, false},
        {{0, 0, 0.000101f, 2}, {0.000101f, 0, 0, 2}, true, 0, 1},
        // Level lines 0.0005 apart, or on one line and overlapping, have equal slopes: none.
        {{0, 0, 2, 0}, {1, 0.0005f, 3, 0.0005f}, false},
        {{0, 0, 2, 0}, {1, 0, 3, 0}, false},
        {{0, 1234.567f, 3000, 1234.567f}, {-5, 1234.567f, 5, 1234.567f}, false},
        // Level lines at a negative zero and far out.
        {{-1, -0.0f, 1, -0.0f}, {0.5f, -1, 0.5f, 1}, true, 0.5f, -0.0f},
        {{0, 1234.567f, 3000, 1234.567f}, {2999.5f, 0, 2999.5f, 2000}, true, 2999.5f, 1234.567f},
        {{2999.5f, 0, 2999.5f, 2000}, {0, 1234.567f, 3000, 1234.567f}, true, 2999.5f, 1234.567f},
    };
    int row = 0;
    for (const auto& c : cases) {
        GeoPoint p{-7, -7};
        EXPECT_EQ(CrossSegments(c.a, c.b, p), c.expected) << "row " << row;
        if (c.expected) {
            ExpectPoint(p, c.x, c.y, 0, row);
            EXPECT_EQ(std::signbit(p.y), std::signbit(c.y)) << "row " << row;
        }
        ++row;
    }
}

// The crossing of a box's diagonals as CrossSegments finds it, bit for bit, from each corner
// either way round: boxes tall and wide (the steep lines' steps and the slopes'), about
// zero where the point snaps to it, at signed zeros, far out and unbounded, with sides about
// the 0.01 below which it leaves them to CrossSegments, and random ones.
TEST(Geometry, CrossBoxDiagonalsAsCrossSegmentsFinds) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float longSide = std::nextafter(0.01f, 1.0f);
    struct Box {
        float x0, y0, x1, y1;
        bool taken;
    };
    std::vector<Box> boxes = {
        {0, 0, 2, 2, true},
        {0, 0, 3, 1, true},
        {0, 0, 1, 3, true},
        {-1, -0.9996f, 1, 1.0004f, true},
        {-0.0f, -0.0f, 0.6f, 0.4f, true},
        {-0.0005f, 0.0005f, 0.0005f + longSide, 0.0005f + longSide, true},
        {-0.0105f, -0.02f, 0.0095f, 0.0002f, true},
        {1234.567f, 89.25f, 1240.125f, 95.5f, true},
        {123456.7f, -98765.4f, 123457.7f, -98700.1f, true},
        {1e30f, 1e30f, 3e30f, 2e30f, true},
        {-3e38f, -3e38f, 3e38f, 3e38f, true},
        {-inf, 0, 1, 2, true},
        {0, 0, longSide, longSide, true},
        {5, 5, 5 + 0.0100003f, 7, true},
        {0, 0, 0.01f, 2, false},
        {0, 0, 2, 0.01f, false},
        {0, 0, 0, 2, false},
        {1, 1, 1, 1, false},
        {0, std::nanf(""), 1, 1, false},
        {inf, 0, inf, 1, false},
    };
    std::mt19937 rng(20261230);
    std::uniform_real_distribution<float> at(-50, 50), side(0.005f, 12);
    for (int k = 0; k < 4000; ++k) {
        const float x = at(rng), y = at(rng);
        boxes.push_back(
            {x, y, x + (k % 2 ? side(rng) : -side(rng)), y + (k % 3 ? side(rng) : -side(rng)), false});
        // About zero, where the crossing snaps to it.
        const float w = side(rng), h = side(rng), dx = at(rng) / 20000, dy = at(rng) / 20000;
        boxes.push_back({dx - w, dy - h, dx + w, dy + h, false});
    }
    int taken = 0, crossed = 0;
    for (const Box& box : boxes) {
        const std::array<GeoPoint, 4> ring{
            {{box.x0, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}, {box.x1, box.y0}}};
        const bool expectTaken = std::fabs(box.x1 - box.x0) > 0.01f && std::fabs(box.y1 - box.y0) > 0.01f;
        if (box.taken) {
            EXPECT_TRUE(expectTaken) << box.x0 << " " << box.y0;
        }
        for (int first = 0; first < 4; ++first)
            for (const int step : {1, 3}) {
                std::array<GeoPoint, 4> c{};
                for (int k = 0; k < 4; ++k)
                    c[static_cast<std::size_t>(k)] = ring[static_cast<std::size_t>((first + step * k) % 4)];
                GeoPoint fast{-7, -7}, general{-7, -7};
                const auto answer = CrossBoxDiagonals(c, fast);
                ASSERT_EQ(answer.has_value(), expectTaken)
                    << box.x0 << " " << box.y0 << " " << box.x1 << " " << box.y1;
                if (!answer) continue;
                ++taken;
                const bool found = CrossSegments({c[0].x, c[0].y, c[2].x, c[2].y},
                                                 {c[1].x, c[1].y, c[3].x, c[3].y}, general);
                ASSERT_EQ(*answer, found) << box.x0 << " " << box.y0 << " " << box.x1 << " " << box.y1;
                if (!found) continue;
                ++crossed;
                ASSERT_EQ(std::bit_cast<uint32_t>(fast.x), std::bit_cast<uint32_t>(general.x))
                    << box.x0 << " " << box.y0;
                ASSERT_EQ(std::bit_cast<uint32_t>(fast.y), std::bit_cast<uint32_t>(general.y))
                    << box.x0 << " " << box.y0;
            }
    }
    EXPECT_GT(taken, 50000);
    EXPECT_GT(crossed, 50000);
    // Corners that make no box, a hair off one, are left to CrossSegments.
    GeoPoint p{};
    EXPECT_FALSE(CrossBoxDiagonals({{{0, 0}, {0, 2}, {2, 2}, {2, std::nextafter(0.0f, 1.0f)}}}, p));
    EXPECT_FALSE(CrossBoxDiagonals({{{0, 0}, {0, 2}, {2, 0}, {2, 2}}}, p));
    EXPECT_FALSE(CrossBoxDiagonals({{{0, 0}, {1, 2}, {3, 2}, {2, 0}}}, p));
    // The crossing about zero snaps to a zero of either sign as CrossSegments does.
    ASSERT_EQ(CrossBoxDiagonals({{{-1, -0.9996f}, {-1, 1.0004f}, {1, 1.0004f}, {1, -0.9996f}}}, p), true);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

// The snaps' ten tests in lanes answer as the tests one by one, at the tolerance exactly and a
// hair either side, at zeros of either sign, NaN and infinities, and on random points about
// the ends.
TEST(Geometry, ClearOfSnapsAsTheTestsOneByOneFind) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float t = 1.1f * 0.001f, above = std::nextafter(t, 1.0f), below = std::nextafter(t, 0.0f);
    auto oneByOne = [](const GeoSegment& a, const GeoSegment& b, GeoPoint p) {
        using geometry_detail::Clear;
        constexpr long double tol = kGeoTol<long double>;
        bool clear = Clear(p.x, 0, tol) && Clear(p.y, 0, tol);
        for (const GeoSegment& s : {a, b})
            clear = clear && Clear(p.x, s.x1, tol) && Clear(p.y, s.y1, tol) && Clear(p.x, s.x2, tol) &&
                    Clear(p.y, s.y2, tol);
        return clear;
    };
    const GeoSegment a{1, 2, 3, 4}, b{-1, -2, -3, -4};
    const float values[] = {t,         above,         below,     -t,   -above,  -below,  0,     -0.0f,
                            1 + t,     1 - t,         3 + above, 2.5f, 3.5f,    -1.5f,   -2.5f, 1 + below,
                            4 - above, std::nanf(""), inf,       -inf, 0.0011f, -0.0011f};
    int clear = 0, cases = 0;
    auto check = [&](const GeoSegment& s, const GeoSegment& r, GeoPoint p) {
        const bool expected = oneByOne(s, r, p);
        ASSERT_EQ(geometry_detail::ClearOfSnaps(s, r, p), expected) << p.x << " " << p.y;
        clear += expected;
        ++cases;
    };
    for (const float x : values)
        for (const float y : values) {
            check(a, b, {x, y});
            check(b, a, {x, y});
            // Ends at the point's own coordinates moved by the tolerance and a hair either side.
            for (const float d : {t, above, below, -t, -above, -below})
                check(a, {x + d, y, x, y - d}, {x, y});
        }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> end(-5, 5), near(-0.003f, 0.003f);
    for (int k = 0; k < 20000; ++k) {
        const GeoSegment s{end(rng), end(rng), end(rng), end(rng)}, r{end(rng), end(rng), end(rng), end(rng)};
        const GeoSegment& to = k % 2 ? s : r;
        check(s, r, {(k % 3 ? to.x1 : to.x2) + near(rng), (k % 5 ? to.y2 : to.y1) + near(rng)});
        check(s, r, {near(rng), end(rng)});
    }
    EXPECT_GT(clear, 10000);
    EXPECT_GT(cases - clear, 10000);
}

// The boxes' four tests in lanes answer as InBox one by one: on the bounds exactly and a hair
// outside, ends either way round, zeros of either sign, NaN and infinities, and random points.
TEST(Geometry, InBoxesAsInBoxOneByOneFinds) {
    using geometry_detail::InBox;
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    auto oneByOne = [](const GeoSegment& a, const GeoSegment& b, GeoPoint p) {
        return InBox(p.x, a.x1, a.x2) && InBox(p.y, a.y1, a.y2) && InBox(p.x, b.x1, b.x2) &&
               InBox(p.y, b.y1, b.y2);
    };
    const float ends[] = {0,   -0.0f, 1,    -1,  std::nextafter(1.0f, 2.0f), std::nextafter(-1.0f, 0.0f),
                          nan, inf,   -inf, 2.5f};
    int inside = 0, cases = 0;
    auto check = [&](const GeoSegment& a, const GeoSegment& b, GeoPoint p) {
        const bool expected = oneByOne(a, b, p);
        ASSERT_EQ(geometry_detail::InBoxes(a, b, p), expected)
            << a.x1 << " " << a.y1 << " " << a.x2 << " " << a.y2 << " / " << p.x << " " << p.y;
        inside += expected;
        ++cases;
    };
    for (const float e1 : ends)
        for (const float e2 : ends)
            for (const float v : ends) {
                const GeoSegment wide{-3, -3, 3, 3};
                check({e1, -3, e2, 3}, wide, {v, 0});
                check({-3, e1, 3, e2}, wide, {0, v});
                check(wide, {e2, -3, e1, 3}, {v, 0});
                check(wide, {-3, e2, 3, e1}, {0, v});
            }
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> at(-4, 4);
    for (int k = 0; k < 20000; ++k) {
        const GeoSegment a{at(rng), at(rng), at(rng), at(rng)}, b{at(rng), at(rng), at(rng), at(rng)};
        check(a, b, {at(rng) / 2, at(rng) / 2});
        check(a, b, {k % 2 ? a.x1 : b.x2, k % 3 ? b.y1 : a.y2});
    }
    EXPECT_GT(inside, 1000);
    EXPECT_GT(cases - inside, 1000);
}

TEST(Geometry, CourseOfASegment) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        GeoSegment s;
        GeoCourse course;
    } cases[] = {
        {{1, 0, 1, 2}, GeoCourse::Upright},
        {{1, 2, 1, 2}, GeoCourse::Upright},  // a point
        {{inf, 0, inf, 2}, GeoCourse::Upright},
        {{0, 3, 2, 3}, GeoCourse::Level},
        {{2, -0.0f, 0, 0}, GeoCourse::Level},
        {{0, 3, 0.00012f, 3}, GeoCourse::Level},
        // Shorter across than the vertical tolerance, or not finite: the general steps' case.
        {{0, 3, 0.0001f, 3}, GeoCourse::Slanted},
        {{0, 3, inf, 3}, GeoCourse::Slanted},
        {{0, inf, 2, inf}, GeoCourse::Slanted},
        {{0, 3, 2, 3.0000002f}, GeoCourse::Slanted},
        {{0, 0, 2, 1}, GeoCourse::Slanted},
    };
    int row = 0;
    for (const auto& c : cases) EXPECT_EQ(CourseOf(c.s), c.course) << "row " << row++;
}

// The normal mode and kIntersectEnds answer an upright and a level segment, and two upright
// or two level ones, without the general steps where they can. Only shared ends part the
// normal mode from kIntersectSharedEnds, which takes the general steps, and nothing parts
// kIntersectEnds from it: on pairs around every tolerance (the crossing at, inside and
// outside 0.001 of each end and of zero, ends either way round, either segment first) the
// modes give the same answer and the same point. Segments of one course never cross, and an
// upright and a level one cross within the drift of the upright's x and the level's y.
TEST(Geometry, CrossSegmentsOfUprightAndLevelLinesAsTheGeneralStepsFind) {
    const float offsets[] = {0,         0.0005f,  0.00089f,  0.0009f,  0.00099f, 0.001f,    0.00101f,
                             0.0011f,   0.00111f, 0.002f,    -0.0005f, -0.0009f, -0.00099f, -0.001f,
                             -0.00101f, -0.0011f, -0.00111f, -0.002f,  0.5f,     -0.5f};
    const float xs[] = {1, 0.0009f, 0.00105f, -0.0011f, 0.00112f, 0, 1234.5f};
    const float ys[] = {2, 0.0009f, -0.00101f, 0, -0.0f, 567.25f};
    auto bits = [](float v) { return std::signbit(v) ? -1 : 1; };
    int compared = 0, crossed = 0, sharedCrossed = 0;
    float drift = 0;
    auto check = [&](const GeoSegment& a, const GeoSegment& b) {
        const bool shared = SamePoint(a.x1, a.y1, b.x1, b.y1) || SamePoint(a.x1, a.y1, b.x2, b.y2) ||
                            SamePoint(a.x2, a.y2, b.x1, b.y1) || SamePoint(a.x2, a.y2, b.x2, b.y2);
        GeoPoint p{-7, -7}, q{-7, -7}, e{-7, -7};
        const bool general = CrossSegments(a, b, q, kIntersectSharedEnds);
        const bool ends = CrossSegments(a, b, e, kIntersectEnds);
        ASSERT_EQ(ends, general) << a.x1 << " " << a.y1 << " " << a.y2 << " / " << b.x1 << " " << b.x2 << " "
                                 << b.y1;
        if (ends) {
            ASSERT_EQ(e.x, q.x);
            ASSERT_EQ(e.y, q.y);
            ASSERT_EQ(bits(e.x), bits(q.x));
            ASSERT_EQ(bits(e.y), bits(q.y));
        }
        const bool normal = CrossSegments(a, b, p);
        if (shared) {
            EXPECT_FALSE(normal) << a.x1 << " " << a.y1 << " " << b.x1 << " " << b.y1;
            sharedCrossed += ends;
            return;
        }
        ++compared;
        crossed += general;
        ASSERT_EQ(normal, general) << a.x1 << " " << a.y1 << " " << a.y2 << " / " << b.x1 << " " << b.x2
                                   << " " << b.y1;
        const GeoCourse ca = CourseOf(a), cb = CourseOf(b);
        if (ca == cb && ca != GeoCourse::Slanted) {
            EXPECT_FALSE(normal);
        }
        if (!normal) return;
        if (ca != cb && ca != GeoCourse::Slanted && cb != GeoCourse::Slanted) {
            const GeoSegment& up = ca == GeoCourse::Upright ? a : b;
            const GeoSegment& level = ca == GeoCourse::Upright ? b : a;
            drift = std::max({drift, std::fabs(p.x - up.x1), std::fabs(p.y - level.y1)});
        }
        ASSERT_EQ(p.x, q.x);
        ASSERT_EQ(p.y, q.y);
        ASSERT_EQ(bits(p.x), bits(q.x));
        ASSERT_EQ(bits(p.y), bits(q.y));
    };
    auto turned = [](const GeoSegment& s) { return GeoSegment{s.x2, s.y2, s.x1, s.y1}; };
    // Lengths about the 0.0001 below which a segment counts as upright, and one whose ends both
    // snap in turn.
    const float shorts[] = {0.00009f, 0.0001f, 0.000105f, 0.00011f, 0.00012f, 0.0009f};
    for (const float x : xs)
        for (const float y : ys)
            for (const float dUp : offsets)
                for (const float dLevel : offsets)
                    for (const float far : {3.0f, -3.0f}) {
                        const GeoSegment up{x, y + dUp, x, y + far};
                        const GeoSegment level{x + dLevel, y, x - far, y};
                        for (const GeoSegment& u : {up, turned(up)})
                            for (const GeoSegment& l : {level, turned(level)}) {
                                check(u, l);
                                check(l, u);
                            }
                        // Parallel pairs: upright beside upright, level beside level, short
                        // level ones that count as upright among them.
                        check(up, {x + dLevel, y, x + dLevel, y - far});
                        check(level, {x + dUp, y + dLevel, x + far, y + dLevel});
                        for (const float d : shorts) {
                            check(level, {x + dUp, y + dLevel, x + dUp + d, y + dLevel});
                            check({x + dUp, y + dLevel, x + dUp + d, y + dLevel}, level);
                            check(up, {x + dLevel, y + dUp, x + dLevel + d, y + dUp});
                            check(up, {x + dLevel, y, x + dLevel + d, y});
                            check({x + dLevel, y, x + dLevel + d, y}, up);
                        }
                    }
    EXPECT_GT(compared, 10000);
    EXPECT_GT(crossed, 1000);
    EXPECT_GT(sharedCrossed, 1000);
    EXPECT_LE(drift, kUprightLevelDrift);
    EXPECT_GT(drift, 0.0017f);
}

// With a segment known level, the test of its course left out: what the general steps find
// wherever it answers, and CrossUprightLevel's answer for every level segment, bit for bit, at
// the tolerances' edges, on and off the ends, with zeros of either sign and infinities.
TEST(Geometry, CrossUprightKnownLevelAsTheGeneralStepsFind) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    const float t = 1.1f * 0.001f, above = std::nextafter(t, 1.0f), below = std::nextafter(t, 0.0f);
    const float offsets[] = {0, t, above, below, -t, -above, -below, 0.0005f, -0.0005f, 0.5f, -0.5f, 3, -3};
    const float places[] = {1, 0, -0.0f, t, above, below, -above, 1234.5f, inf, -inf, nan};
    auto bits = [](GeoPoint p) {
        return std::array{std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y)};
    };
    int answered = 0, crossed = 0;
    auto check = [&](const GeoSegment& up, const GeoSegment& level) {
        ASSERT_TRUE(geometry_detail::Level(level));
        GeoPoint known{-7, -7}, tested{-7, -7}, knownEnds{-7, -7}, testedEnds{-7, -7};
        const auto fast = CrossUprightKnownLevel(up, level, known);
        const auto fastEnds = CrossUprightKnownLevel<true>(up, level, knownEnds);
        ASSERT_EQ(fast, CrossUprightLevel(up, level, tested));
        ASSERT_EQ(fastEnds, CrossUprightLevel<true>(up, level, testedEnds));
        ASSERT_EQ(bits(known), bits(tested));
        ASSERT_EQ(bits(knownEnds), bits(testedEnds));
        for (const auto& [answer, p] : {std::pair{fast, known}, std::pair{fastEnds, knownEnds}}) {
            if (!answer) continue;
            ++answered;
            GeoPoint q{-7, -7};
            ASSERT_EQ(*answer, CrossSegments(up, level, q, kIntersectSharedEnds))
                << up.x1 << " " << up.y1 << " " << up.y2 << " / " << level.x1 << " " << level.x2 << " "
                << level.y1;
            if (!*answer) continue;
            ++crossed;
            ASSERT_EQ(bits(p), bits(q));
        }
    };
    for (const float x : places)
        for (const float y : places) {
            if (!std::isfinite(y)) continue;  // a level segment lies at a finite height
            for (const float dUp : offsets)
                for (const float dLevel : offsets)
                    for (const float far : {3.0f, -3.0f}) {
                        const GeoSegment up{x, y + dUp, x, y + far}, turned{x, y + far, x, y + dUp};
                        const float from = std::isfinite(x) ? x : 1;
                        const GeoSegment level{from + dLevel, y, from - far, y};
                        for (const GeoSegment& u : {up, turned}) {
                            check(u, level);
                            check(u, {level.x2, y, level.x1, y});
                        }
                    }
        }
    EXPECT_GT(answered, 10000);
    EXPECT_GT(crossed, 1000);
}

// Ends exactly on or a snap away from the other segment, as column edges meet a member's
// sides: kIntersectEnds keeps shared ends where the normal mode drops them, a point snapped
// onto an end is that end in the order the snaps come, and zeros keep the sign of the last
// end snapped to.
TEST(Geometry, CrossSegmentsOfUprightAndLevelLinesAtTheirEnds) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const GeoSegment up{2, 1, 2, 3};
    const struct {
        GeoSegment a, b;
        int32_t mode;
        bool expected;
        float x = 0, y = 0;
    } cases[] = {
        // A shared corner, and an end on the other's inside.
        {up, {2, 1, 4, 1}, kIntersectEnds, true, 2, 1},
        {{2, 1, 4, 1}, up, kIntersectEnds, true, 2, 1},
        {up, {2, 1, 4, 1}, kIntersectNormal, false},
        {up, {2, 2, 4, 2}, kIntersectEnds, true, 2, 2},
        {up, {1, 3, 3, 3}, kIntersectEnds, true, 2, 3},
        {{1, 3, 3, 3}, up, kIntersectNormal, true, 2, 3},
        // 0.0005 past an end: snapped onto it, and back onto the second segment.
        {up, {1, 3.0005f, 3, 3.0005f}, kIntersectEnds, true, 2, 3.0005f},
        {{1, 3.0005f, 3, 3.0005f}, up, kIntersectEnds, true, 2, 3},
        {up, {1, 0.9995f, 3, 0.9995f}, kIntersectEnds, true, 2, 0.9995f},
        {up, {2.0005f, 2, 4, 2}, kIntersectEnds, true, 2.0005f, 2},
        {{2.0005f, 2, 4, 2}, up, kIntersectEnds, true, 2, 2},
        {up, {4, 2, 2.0005f, 2}, kIntersectEnds, true, 2.0005f, 2},
        {up, {1, 3.0015f, 3, 3.0015f}, kIntersectEnds, false},
        // A level segment shorter across than the vertical tolerance is upright, or unbounded.
        {up, {2, 2, 2.00005f, 2}, kIntersectEnds, false},
        {up, {-inf, 2, inf, 2}, kIntersectEnds, false},
        // Zeros of either sign at the two ends.
        {{0, 1, -0.0f, 3}, {-1, 2, 1, 2}, kIntersectEnds, true, -0.0f, 2},
        {{0.5f, -1, 0.5f, 1}, {-1, 0, 1, -0.0f}, kIntersectEnds, true, 0.5f, -0.0f},
        // 8888 takes B's start, which lies off A.
        {{1, 2, 3, 2}, up, kIntersectTakeStartB, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        GeoPoint p{-7, -7};
        EXPECT_EQ(CrossSegments(c.a, c.b, p, c.mode), c.expected) << "row " << row;
        if (c.expected) {
            ExpectPoint(p, c.x, c.y, 0, row);
            EXPECT_EQ(std::signbit(p.x), std::signbit(c.x)) << "row " << row;
            EXPECT_EQ(std::signbit(p.y), std::signbit(c.y)) << "row " << row;
        }
        ++row;
    }
}

struct TwoPointCase {
    int32_t mode;
    bool found1, found2;
    GeoPoint p1, p2;
};

// Runs a two-point crossing and checks the protocol: a point is written only when found.
template <typename Fn>
void CheckTwoPoints(Fn cross, const TwoPointCase& c, float tol, int row) {
    const GeoPoint untouched{-7, -7};
    GeoPoint p1 = untouched, p2 = untouched;
    bool f1 = !c.found1, f2 = !c.found2;
    EXPECT_EQ(cross(f1, f2, p1, p2, c.mode), c.found1 || c.found2) << "row " << row;
    EXPECT_EQ(f1, c.found1) << "row " << row;
    EXPECT_EQ(f2, c.found2) << "row " << row;
    ExpectPoint(p1, c.found1 ? c.p1.x : untouched.x, c.found1 ? c.p1.y : untouched.y, c.found1 ? tol : 0,
                row);
    ExpectPoint(p2, c.found2 ? c.p2.x : untouched.x, c.found2 ? c.p2.y : untouched.y, c.found2 ? tol : 0,
                row);
}

TEST(Geometry, CrossArcSegment) {
    const GeoArc unit = Circle(0, 0, 1);
    const GeoArc quarter = Arc(0, 0, 1, 1, 0, 0, 1);
    const GeoArc upperHalf = Arc(2, 3, 2, 4, 3, 0, 3);
    // Quarter arc whose start lies 0.0005 of a turn before (1, 0).
    const GeoArc nudged = Arc(0, 0, 1, 0.99999507f, -0.00314159f, 0, 1);
    struct Case {
        GeoArc arc;
        GeoSegment seg;
        TwoPointCase expect;
    } cases[] = {
        // The circle's start (t = 0) counts only in end-point mode; the opposite point always.
        {unit, {-2, 0, 2, 0}, {kIntersectNormal, false, true, {}, {-1, 0}}},
        {unit, {-2, 0, 2, 0}, {kIntersectEnds, true, true, {1, 0}, {-1, 0}}},
        // Quarter arc: the lower candidate (t = 5/6) is off the arc.
        {quarter, {0.5f, -1, 0.5f, 2}, {kIntersectNormal, true, false, {0.5f, 0.866f}, {}}},
        {quarter, {-2, 0, 2, 0}, {kIntersectNormal, false, false, {}, {}}},
        {quarter, {-2, 0, 2, 0}, {kIntersectEnds, true, false, {1, 0}, {}}},
        // Tangent at the arc's end (t = e): only above 7000, and 7000 itself is not above.
        {quarter, {-2, 1, 2, 1}, {kIntersectNormal, false, false, {}, {}}},
        {quarter, {-2, 1, 2, 1}, {kIntersectSharedEnds, false, false, {}, {}}},
        {quarter, {-2, 1, 2, 1}, {kIntersectEnds, true, true, {0, 1}, {0, 1}}},
        {unit, {-2, 1, 2, 1}, {kIntersectNormal, true, true, {0, 1}, {0, 1}}},
        // The start snap is 0.0001 of a turn, so a point 0.0005 past it is inside.
        {nudged, {1, -1, 1, 1}, {kIntersectNormal, true, true, {1, 0}, {1, 0}}},
        // Diagonal segment: candidates rounded to 0.001, the larger x first.
        {unit, {-2, -2, 2, 2}, {kIntersectNormal, true, true, {0.707f, 0.707f}, {-0.707f, -0.707f}}},
        {unit, {2, 2, -2, -2}, {kIntersectNormal, true, true, {0.707f, 0.707f}, {-0.707f, -0.707f}}},
        // The first candidate is the circle's start.
        {unit, {0, -2, 2, 2}, {kIntersectNormal, false, true, {}, {0.6f, -0.8f}}},
        // Near-vertical and near-horizontal segments: the second candidate comes from the
        // second end.
        {unit, {0.5f, -1, 0.5008f, 2}, {kIntersectNormal, true, true, {0.5f, 0.866f}, {0.501f, -0.866f}}},
        {unit, {-2, 0, 2, 0.0008f}, {kIntersectNormal, false, true, {}, {-1, 0.001f}}},
        // Misses: vertical, horizontal and slanting.
        {unit, {1.5f, -1, 1.5f, 1}, {kIntersectNormal, false, false, {}, {}}},
        {unit, {-2, 1.5f, 2, 1.5f}, {kIntersectNormal, false, false, {}, {}}},
        {unit, {-2, 2, 2, 3}, {kIntersectNormal, false, false, {}, {}}},
        // Segment box with a 0.001 allowance.
        {unit, {-2, 0, 0, 0}, {kIntersectNormal, false, true, {}, {-1, 0}}},
        {unit, {-0.9995f, 0, 0, 0}, {kIntersectNormal, false, true, {}, {-1, 0}}},
        {unit, {-0.9985f, 0, 0, 0}, {kIntersectNormal, false, false, {}, {}}},
        // Shifted centre, upper half: the lower candidate is off the arc.
        {upperHalf, {3, 0, 3, 6}, {kIntersectNormal, true, false, {3, 4.732f}, {}}},
    };
    int row = 0;
    for (const auto& c : cases) {
        auto cross = [&](bool& f1, bool& f2, GeoPoint& p1, GeoPoint& p2, int32_t mode) {
            return CrossArcSegment(c.arc, c.seg, f1, f2, p1, p2, mode);
        };
        CheckTwoPoints(cross, c.expect, 0, row);
        ++row;
    }
}

TEST(Geometry, CrossArcs) {
    const GeoArc unit = Circle(0, 0, 1);
    const GeoArc upperHalf = Arc(0, 0, 1, 1, 0, -1, 0);
    const GeoArc nudged = Arc(0, 0, 1, 0.99999507f, -0.00314159f, 0.99999507f, -0.00314159f);
    struct Case {
        GeoArc a1, a2;
        TwoPointCase expect;
    } cases[] = {
        // Centres horizontally aligned.
        {unit, Circle(1, 0, 1), {kIntersectNormal, true, true, {0.5f, kHalfRoot3}, {0.5f, -kHalfRoot3}}},
        {upperHalf, Circle(1, 0, 1), {kIntersectNormal, true, false, {0.5f, kHalfRoot3}, {}}},
        {unit, Arc(1, 0, 1, 2, 0, 1, 1), {kIntersectNormal, false, false, {}, {}}},
        {unit, Circle(3, 0, 1), {kIntersectNormal, false, false, {}, {}}},
        // Touching circles give the same point twice.
        {Arc(0, 0, 1, 0, 1, 0, 1), Circle(2, 0, 1), {kIntersectNormal, true, true, {1, 0}, {1, 0}}},
        // Centres vertically aligned.
        {unit, Circle(0, 1, 1), {kIntersectNormal, true, true, {kHalfRoot3, 0.5f}, {-kHalfRoot3, 0.5f}}},
        // Within 0.005 of vertical alignment the radical line is taken as horizontal, from the
        // centres' y alone.
        {unit, Circle(0.004f, 1, 1), {kIntersectNormal, true, true, {kHalfRoot3, 0.5f}, {-kHalfRoot3, 0.5f}}},
        // General position: (1, 0) is the start of the first circle.
        {unit, Circle(1, 1, 1), {kIntersectNormal, false, true, {}, {0, 1}}},
        {unit, Circle(1, 1, 1), {kIntersectEnds, true, true, {1, 0}, {0, 1}}},
        // The start snap here is 0.001 of a turn: 0.0005 past the start counts as the start.
        {nudged, Circle(1, 1, 1), {kIntersectNormal, false, true, {}, {0, 1}}},
        // Concentric or nearly so.
        {unit, Circle(0, 0, 2), {kIntersectNormal, false, false, {}, {}}},
        {unit, Circle(0.004f, 0, 1), {kIntersectNormal, false, false, {}, {}}},
        {unit, Circle(0.003f, 0.003f, 1), {kIntersectNormal, false, false, {}, {}}},
        {unit, Circle(1, 1, 0.1f), {kIntersectNormal, false, false, {}, {}}},
    };
    int row = 0;
    for (const auto& c : cases) {
        auto cross = [&](bool& f1, bool& f2, GeoPoint& p1, GeoPoint& p2, int32_t mode) {
            return CrossArcs(c.a1, c.a2, f1, f2, p1, p2, mode);
        };
        CheckTwoPoints(cross, c.expect, 1e-6f, row);
        ++row;
    }
}

TEST(Geometry, ExtendSegment) {
    struct Case {
        float x1, y1, x2, y2, distance;
        float ex1, ey1, ex2, ey2;
    } cases[] = {
        {0, 0, 3, 4, 1, -0.6f, -0.8f, 3.6f, 4.8f},
        {3, 4, 0, 0, 1, 3.6f, 4.8f, -0.6f, -0.8f},
        {0, 0, -3, 4, 1, 0.6f, -0.8f, -3.6f, 4.8f},
        {0, 0, 3, 4, -1, 0.6f, 0.8f, 2.4f, 3.2f},
        // Vertical and horizontal, both senses; an x within 0.001 counts as vertical.
        {1, 5, 1, 2, 0.5f, 1, 5.5f, 1, 1.5f},
        {1, 2, 1, 5, 0.5f, 1, 1.5f, 1, 5.5f},
        {1, 0, 1.0005f, 3, 1, 1, -1, 1, 4},
        {4, 2, 1, 2, 1, 5, 2, 0, 2},
        {1, 2, 4, 2, 1, 0, 2, 5, 2},
        {1, 2, 4, 2.0005f, 1, 0, 2, 5, 2},
        // Ends within 0.005 take the first end's coordinate: a steep line, and a segment
        // shortened to its midpoint.
        {1, 0, 1.002f, 3, 1, 0.9993333f, -1, 0.9993333f, 4},
        {0, 0, 3, 4, -2.5f, 1.5f, 2, 1.5f, 2},
        {0, 0, 0.003f, 0.004f, -0.0025f, 0.0015f, 0.002f, 0.0015f, 0.002f},
    };
    int row = 0;
    for (const auto& c : cases) {
        const GeoSegment e = ExtendSegment(c.x1, c.y1, c.x2, c.y2, c.distance);
        EXPECT_NEAR(e.x1, c.ex1, 2e-6) << "row " << row;
        EXPECT_NEAR(e.y1, c.ey1, 2e-6) << "row " << row;
        EXPECT_NEAR(e.x2, c.ex2, 2e-6) << "row " << row;
        EXPECT_NEAR(e.y2, c.ey2, 2e-6) << "row " << row;
        if (c.ex1 == c.ex2) {
            EXPECT_EQ(e.x1, e.x2) << "row " << row;
        }
        if (c.ey1 == c.ey2) {
            EXPECT_EQ(e.y1, e.y2) << "row " << row;
        }
        ++row;
    }
}

}  // namespace
}  // namespace tesk
