#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/composite/Outline.h"
#include "support/RecordBytes.h"

namespace tesk {
namespace {

using Points = std::vector<std::pair<float, float>>;

template <class R>
R WithPoints(const Points& points) {
    R r;
    for (std::size_t k = 0; k < points.size(); ++k) {
        r.X[k] = points[k].first;
        r.Y[k] = points[k].second;
    }
    return r;
}

OutlineRecord OutlineOf(const Points& points) {
    OutlineRecord r = WithPoints<OutlineRecord>(points);
    r.VertexCount = static_cast<int32_t>(points.size());
    return r;
}

WorkPolygon PolygonOf(const Points& points) {
    WorkPolygon p = WithPoints<WorkPolygon>(points);
    p.Count = static_cast<int32_t>(points.size());
    return p;
}

float Area(const WorkTriangle& t) {
    return std::fabs((t.X[1] - t.X[0]) * (t.Y[2] - t.Y[0]) - (t.X[2] - t.X[0]) * (t.Y[1] - t.Y[0])) / 2;
}

const Points kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// 2 x 2 with the upper right 1 x 1 cut away: area 3.
const Points kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(OutlineTest, RecordsKeepEveryByte) {
    test::ExpectExactImage<ComplexObjectRecord>(80, 21);
    test::ExpectExactImage<ComplexVertexRecord>(40, 22);
    test::ExpectExactImage<ComplexGridPointRecord>(24, 23);
    const std::string b = test::PatternBytes(ComplexObjectRecord::Size, 24);
    const auto o = RecordFromImage<ComplexObjectRecord>(b);
    EXPECT_EQ(o.Place.PointOrLine, test::ValueAt<int32_t>(b, 28));
    EXPECT_EQ(o.Place.Colour, test::ValueAt<int32_t>(b, 48));
    EXPECT_EQ(o.FirstVertex, test::ValueAt<int32_t>(b, 52));
    EXPECT_EQ(test::Float32(o.Tail.LabelX), b.substr(64, 4));
}

TEST(OutlineTest, TrianglesCoverTheOutlineExactly) {
    struct Case {
        const Points* points;
        int triangles;
        float area;
    } cases[] = {{&kSquare, 2, 1}, {&kL, 4, 3}};
    for (const Case& c : cases) {
        WorkPolygon last;
        std::vector<WorkTriangle> tris;
        EXPECT_EQ(LoadOutlineWork(OutlineOf(*c.points), last, tris), c.triangles);
        ASSERT_EQ(tris.size(), static_cast<std::size_t>(c.triangles));
        EXPECT_EQ(last.Count, 3);
        float area = 0;
        const WorkPolygon whole = PolygonOf(*c.points);
        for (const WorkTriangle& t : tris) {
            area += Area(t);
            const float cx = (t.X[0] + t.X[1] + t.X[2]) / 3, cy = (t.Y[0] + t.Y[1] + t.Y[2]) / 3;
            EXPECT_EQ(PointInWorkPolygon(whole, cx, cy, kOutlineRay), 1) << cx << "," << cy;
        }
        EXPECT_NEAR(area, c.area, 1e-5);
    }
}

TEST(OutlineTest, EarsAreCutFromTheFirstVertexOn) {
    // Each pass takes the first diagonal (a, a + 2) that crosses no other edge and whose midpoint
    // is inside, and keeps a, c, c + 1, ...: the L gives a fan from (0, 0).
    // Pass 1: (0,0)-(2,1) passes x = 1 at y = 0.5, below the edge (1,1)-(1,2); midpoint (1, 0.5).
    // Pass 2 over (0,0) (2,1) (1,1) (1,2) (0,2): (0,0)-(1,1), midpoint (0.5, 0.5). Pass 3 over
    // (0,0) (1,1) (1,2) (0,2): (0,0)-(1,2). Pass 4: the triangle left.
    const Points want[] = {{{0, 0}, {2, 0}, {2, 1}},
                           {{0, 0}, {2, 1}, {1, 1}},
                           {{0, 0}, {1, 1}, {1, 2}},
                           {{0, 0}, {1, 2}, {0, 2}}};
    WorkPolygon last;
    std::vector<WorkTriangle> tris;
    ASSERT_EQ(LoadOutlineWork(OutlineOf(kL), last, tris), 4);
    for (std::size_t t = 0; t < 4; ++t)
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(tris[t].X[k], want[t][k].first) << t << "," << k;
            EXPECT_EQ(tris[t].Y[k], want[t][k].second) << t << "," << k;
        }
    EXPECT_EQ(last.Count, 3);
    EXPECT_EQ(last.X[1], 1);
    EXPECT_EQ(last.Y[1], 2);
}

TEST(OutlineTest, DeletedOrDegenerateOutlinesGiveNoTriangles) {
    WorkPolygon last;
    std::vector<WorkTriangle> tris(3);
    OutlineRecord deleted = OutlineOf(kSquare);
    deleted.State = -1;
    EXPECT_EQ(LoadOutlineWork(deleted, last, tris), 0);
    EXPECT_TRUE(tris.empty());
    EXPECT_EQ(LoadOutlineWork(OutlineOf({{0, 0}, {1, 0}}), last, tris), 0);
    OutlineRecord tooMany = OutlineOf(kSquare);
    tooMany.VertexCount = 100;
    EXPECT_EQ(LoadOutlineWork(tooMany, last, tris), 0);
}

TEST(OutlineTest, PointsInsideOutsideAndOnVertices) {
    const WorkPolygon square = PolygonOf(kSquare);
    struct Case {
        float x, y;
        int32_t mode;
        int inside;
    } cases[] = {
        {0.5f, 0.5f, 0, 1},
        {1.5f, 0.5f, 0, 0},
        {1.003f, 0.998f, 0, 1},                  // within 0.005 of the vertex (1, 1)
        {1.003f, 0.998f, kOutlineHoverTest, 0},  // the ray test: outside the square
        {0.5f, 0.5f, kOutlineHoverTest, 1},
        {0.5f, 1.0f, kOutlineHoverTest, 0},  // on the boundary
        {1.5f, 1.5f, 0, 0},                  // in the L's cut-away corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInWorkPolygon(square, c.x, c.y, kOutlineRay, c.mode), c.inside) << c.x;
    EXPECT_EQ(PointInWorkPolygon(PolygonOf(kL), 1.5f, 1.5f, kOutlineRay), 0);
    EXPECT_EQ(PointInWorkPolygon(PolygonOf(kL), 0.5f, 1.5f, kOutlineRay), 1);
}

// The inside test as the rule states it: every one of the 360 rays crosses an edge, the first
// crossing counting as none in the hover mode when it lies at the point.
int EveryRayInside(const WorkPolygon& p, float x, float y, int32_t mode) {
    if (mode < 9000)
        for (int i = 0; i < p.Count; ++i)
            if (std::fabs(p.X[i] - x) < 0.005f && std::fabs(p.Y[i] - y) < 0.005f) return 1;
    if (p.Count < 2) return 0;
    for (int j = 1; j <= 360; ++j) {
        const double angle = 2 * 3.14159265358979323846 * j / 360;
        const GeoSegment ray{x, y, static_cast<float>(x + kOutlineRay * std::cos(angle)),
                             static_cast<float>(y + kOutlineRay * std::sin(angle))};
        bool crossed = false;
        for (int i = 0; i < p.Count; ++i) {
            const int k = (i + 1) % p.Count;
            GeoPoint at{};
            if (!CrossSegments(ray, {p.X[i], p.Y[i], p.X[k], p.Y[k]}, at)) continue;
            crossed = !(mode > 9000 && std::fabs(at.x - x) < 0.005f && std::fabs(at.y - y) < 0.005f);
            break;
        }
        if (!crossed) return 0;
    }
    return 1;
}

Points RoundColumn(int sides, float radius) {
    Points p;
    for (int k = 0; k < sides; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / sides;
        p.emplace_back(static_cast<float>(10 + radius * std::cos(a)),
                       static_cast<float>(20 + radius * std::sin(a)));
    }
    return p;
}

TEST(OutlineTest, InsideTestAgreesWithEveryRayOnAndNearTheOutlines) {
    // A comb whose pockets are closed on three sides, a long thin wall, a triangle, an L and a
    // round column away from the origin.
    const Points comb{{0, 0}, {3, 0}, {3, 2},    {2.5f, 2},    {2.5f, 0.5f}, {2, 0.5f},
                      {2, 2}, {1, 2}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 2},    {0, 2}};
    const Points wall{{0, 0}, {5.4f, 0}, {5.4f, 0.15f}, {0, 0.15f}};
    const Points triangle{{0, 0}, {1, 0}, {0.5f, 0.002f}};
    const std::vector<Points> shapes{kSquare, kL, comb, wall, triangle, RoundColumn(12, 0.4f)};
    int compared = 0;
    for (const Points& shape : shapes) {
        const WorkPolygon p = PolygonOf(shape);
        float minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
        for (auto [x, y] : shape) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        std::vector<std::pair<float, float>> at;
        for (int i = -2; i <= 22; ++i)
            for (int j = -2; j <= 22; ++j)
                at.emplace_back(minX + (maxX - minX) * i / 20, minY + (maxY - minY) * j / 20);
        for (std::size_t k = 0; k < shape.size(); ++k) {  // on and just beside every edge
            const auto [x1, y1] = shape[k];
            const auto [x2, y2] = shape[(k + 1) % shape.size()];
            for (float t : {0.0f, 0.25f, 0.5f}) {
                const float x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
                for (float d : {0.0f, 0.0005f, 0.002f, 0.008f, 0.02f})
                    for (auto [dx, dy] : {std::pair{d, 0.0f}, {-d, 0.0f}, {0.0f, d}, {0.0f, -d}})
                        at.emplace_back(x + dx, y + dy);
            }
        }
        for (auto [x, y] : at)
            for (int32_t mode : {0, 9000, kOutlineHoverTest}) {
                ASSERT_EQ(PointInWorkPolygon(p, x, y, kOutlineRay, mode), EveryRayInside(p, x, y, mode))
                    << x << "," << y << " mode " << mode;
                ++compared;
            }
    }
    EXPECT_GT(compared, 10000);
}

TEST(OutlineTest, SegmentDirections) {
    EXPECT_FLOAT_EQ(SegmentAngle(1, 0, 1, 5), 0.25f);
    EXPECT_FLOAT_EQ(SegmentAngle(0, 2, 3, 2), 0);
    EXPECT_FLOAT_EQ(SegmentAngle(0, 0, 1, 1), 0.125f);  // atan 1 = pi / 4
    EXPECT_FLOAT_EQ(SegmentAngle(0, 0, 1, -1), -0.125f);
    EXPECT_FLOAT_EQ(SegmentAngle(1, 1, 0, 0), 0.125f);  // either way along the segment
}

TEST(OutlineTest, CircleCrossings) {
    // Through the centre: tangent probes at angle t cross the x axis within their half length r
    // while |tan t| <= 1, so the runs are 0..78, 236..392 and 550..628 hundredths: the points
    // lie at 628 (wrapped) and 314 hundredths of a radian, about (1, 0) and (-1, 0).
    const CircleCross through = CrossCircleWithSegment(1, 0, 0, {-2, 0, 2, 0});
    EXPECT_NEAR(through.X1, 1, 0.005);
    EXPECT_NEAR(through.X2, -1, 0.005);
    EXPECT_NEAR(through.Y1, 0, 0.005);
    EXPECT_EQ(through.Y1, through.Y2);  // closer than 0.005: both take their mean

    const CircleCross tiny = CrossCircleWithSegment(-0.0005f, 3, 4, {0, 0, 5, 5});
    EXPECT_EQ(tiny.X1, 3);
    EXPECT_EQ(tiny.Y1, 4);
    EXPECT_EQ(tiny.X2, 3);
    EXPECT_EQ(tiny.Y2, 4);

    const CircleCross miss = CrossCircleWithSegment(1, 0, 0, {5, 5, 6, 6});
    for (float v : {miss.X1, miss.Y1, miss.X2, miss.Y2}) EXPECT_EQ(v, 9999);
}

TEST(OutlineTest, CurvedMemberLabelAtTheMiddleOfItsAxis) {
    // A quarter ring round (0, 0) between radii 9.5 and 10.5; the inner arc runs backwards
    // (negative radius). Axis radius 10, start 0, extent a quarter: the label is at 45 degrees.
    OutlineRecord r = OutlineOf({{10.5f, 0}, {0, 10.5f}, {0, 9.5f}, {9.5f, 0}});
    r.ArcRadius[0] = 10.5f;
    r.ArcRadius[2] = -9.5f;
    CurvedOutlineMidpoint(r);
    EXPECT_NEAR(r.Tail.LabelX, 10 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(r.Tail.LabelY, 10 * std::sqrt(0.5), 1e-3);

    OutlineRecord straight = OutlineOf(kSquare);
    straight.Tail.LabelX = 7;
    CurvedOutlineMidpoint(straight);
    EXPECT_EQ(straight.Tail.LabelX, 7);
}

TEST(OutlineTest, CopyTakesTheObjectsVertices) {
    std::vector<ComplexVertexRecord> vertices(6);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        vertices[k].X = static_cast<float>(k);
        vertices[k].Y = static_cast<float>(10 + k);
        vertices[k].ArcRadius = static_cast<float>(20 + k);
        vertices[k].Mark = static_cast<int32_t>(30 + k);
    }
    ComplexObjectRecord o;
    o.Kind = 2;
    o.Name.Set("G1");
    o.Place.FirstSpan = 4;
    o.Tail.LabelX = 1.5f;
    o.FirstVertex = 2;
    o.EndVertex = 5;
    OutlineRecord w;
    ASSERT_TRUE(CopyObjectToWork(o, vertices, w));
    EXPECT_EQ(w.VertexCount, 3);
    EXPECT_EQ(w.Kind, 2);
    EXPECT_EQ(w.Name.Text(), "G1");
    EXPECT_EQ(w.Place.FirstSpan, 4);
    EXPECT_EQ(w.Tail.LabelX, 1.5f);
    EXPECT_EQ(w.X[0], 2);
    EXPECT_EQ(w.Y[2], 14);
    EXPECT_EQ(w.ArcRadius[1], 23);
    EXPECT_EQ(w.Mark[2], 34);

    const std::pair<int32_t, int32_t> bad[] = {{-1, 2}, {4, 3}, {2, 7}, {0, 100}};
    std::vector<ComplexVertexRecord> many(120);
    for (auto [first, end] : bad) {
        o.FirstVertex = first;
        o.EndVertex = end;
        OutlineRecord kept = w;
        EXPECT_FALSE(CopyObjectToWork(o, end == 100 ? many : vertices, kept)) << first << ".." << end;
        EXPECT_EQ(kept.VertexCount, 3);
    }
}

TEST(OutlineTest, PointMarksAreCleared) {
    PerFloor<ComplexGridPointRecord> floors;
    for (int f = 1; f <= 3; ++f)
        floors[static_cast<std::size_t>(f)].resize(2, ComplexGridPointRecord{1, 5, 0, 0, 0, 0});
    ClearFloorPointMarks(floors[2]);
    EXPECT_EQ(floors[2][1].State, 0);
    EXPECT_EQ(floors[2][1].Link, 5);
    EXPECT_EQ(floors[3][0].State, 1);
    ClearAllPointMarks(floors, 3);
    for (int f = 1; f <= 3; ++f)
        for (const auto& p : floors[static_cast<std::size_t>(f)]) EXPECT_EQ(p.State, 0);
}

}  // namespace
}  // namespace tesk
