#include <gtest/gtest.h>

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
