#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/grid/GridModel.h"
#include "core/plan/FszComplex.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMain.h"
#include "core/plan/FszSection.h"
#include "core/state/ProjectState.h"
#include "support/FullDisk.h"
#include "support/PlanFixture.h"
#include "support/PlanWindowFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

int32_t IntAt(const std::string& b, std::size_t at) {
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
float FloatAt(const std::string& b, std::size_t at) {
    float v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void PutInt(std::string& b, std::size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }
void PutFloat(std::string& b, std::size_t at, float v) { std::memcpy(b.data() + at, &v, 4); }

// A list file read back: its count and its records of `size` bytes, the size checked.
std::vector<std::string> Records(const std::string& bytes, std::size_t size) {
    EXPECT_GE(bytes.size(), 4u);
    if (bytes.size() < 4) return {};
    const int32_t n = IntAt(bytes, 0);
    EXPECT_EQ(bytes.size(), 4 + static_cast<std::size_t>(n) * size);
    std::vector<std::string> r;
    for (int32_t i = 0; i < n && 4 + (i + 1) * size <= bytes.size(); ++i)
        r.push_back(bytes.substr(4 + i * size, size));
    return r;
}

std::string Name12(const std::string& object) {
    return object.substr(13, static_cast<unsigned char>(object[12]));
}

MemberOutlineRecord Outline(int32_t kind, std::vector<OutlineVertex> v, int32_t shape = 0) {
    MemberOutlineRecord o;
    o.Kind = kind;
    o.Shape = shape;
    o.Vertices = std::move(v);
    return o;
}

// --- outlines ------------------------------------------------------------------------------

// A 2 x 1 rectangle: diagonals cross at (1, 0.5), area 2 x 1 = 2.
// An L of three unit squares: area 3 from its triangles.
TEST(FszComplexOutline, AreaAndLabelOfRectanglesAndPolygons) {
    MemberOutlineRecord rect = Outline(kComplexSlab, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    EXPECT_FLOAT_EQ(FinishOutline(rect), 2.0f);
    EXPECT_FLOAT_EQ(rect.LabelX, 1.0f);
    EXPECT_FLOAT_EQ(rect.LabelY, 0.5f);

    MemberOutlineRecord ell = Outline(kComplexSlab, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_NEAR(FinishOutline(ell), 3.0f, 1e-5f);
    // The label is the centroid of a largest triangle: inside the L.
    EXPECT_TRUE(
        PointInOutline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 300, ell.LabelX, ell.LabelY));

    // A parallelogram is no rectangle: triangles, area base 2 x height 1.
    MemberOutlineRecord slanted = Outline(kComplexSlab, {{0, 0}, {2, 0}, {3, 1}, {1, 1}});
    EXPECT_NEAR(FinishOutline(slanted), 2.0f, 1e-5f);
}

// A corner off its rectangle by less than the vertex tolerance, as measured from the crossing
// of the diagonals, still makes a rectangle: its area from the rounded-up sides 2 and 1. One
// farther off makes a trapezoid cut into triangles: its exact area.
TEST(FszComplexOutline, ACornerWithinTheToleranceStillMakesARectangle) {
    const struct { float off, area; } cases[] = {{0.008f, 2.0f}, {0.012f, 2.006f}, {-0.012f, 1.994f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        MemberOutlineRecord o = Outline(kComplexSlab, {{0, 0}, {2, 0}, {2, 1}, {-c.off, 1}});
        EXPECT_NEAR(FinishOutline(o), c.area, 1e-5f);
    }
}

TEST(FszComplexOutline, TrianglesOfAConcaveOutlineCoverItOnce) {
    // A U of five unit squares: 3 wide, 2 high, the middle top square cut out.
    const std::vector<GeoPoint> u{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto t = TriangulateOutline(u);
    ASSERT_EQ(t.size(), 6u);  // n - 2
    float area = 0;
    for (const auto& tri : t) area += TriangleArea(tri.A, tri.B, tri.C);
    EXPECT_NEAR(area, 5.0f, 1e-5f);
    GeoPoint c{};
    ASSERT_TRUE(TriangleCentroid({0, 0}, {3, 0}, {0, 3}, c));
    EXPECT_NEAR(c.x, 1.0f, 1e-5f);
    EXPECT_NEAR(c.y, 1.0f, 1e-5f);
    EXPECT_FALSE(PointInOutline(u, 300, 1.5f, 1.5f));  // in the cut-out
    EXPECT_TRUE(PointInOutline(u, 300, 0.5f, 1.5f));
}

// A quarter ring between radii 1 and 2 round the origin, corners (2, 0), (0, 2), (0, 1),
// (1, 0): the outer face runs counter-clockwise (+2), the inner one back (-1). Each face gets
// its midpoint (r cos 45°, r sin 45°) and both halves of a face keep its centre and radius.
TEST(FszComplexOutline, ArcMidpointsGoIntoEveryVertexList) {
    MemberOutlineRecord o =
        Outline(kFszBeam, {{2, 0, 0, 0, 2}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, -1}, {1, 0, 0, 0, 0}}, kSegArc);
    FinishOutline(o);
    ASSERT_EQ(o.Vertices.size(), 6u);
    const float h = std::sqrt(0.5f);
    const struct {
        float x, y, r;
    } want[] = {{2, 0, 2}, {2 * h, 2 * h, 2}, {0, 2, 0}, {0, 1, -1}, {h, h, -1}, {1, 0, 0}};
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(o.Vertices[k].X, want[k].x, 1e-3f);  // crossings come to the millimetre
        EXPECT_NEAR(o.Vertices[k].Y, want[k].y, 1e-3f);
        EXPECT_FLOAT_EQ(o.Vertices[k].ArcRadius, want[k].r);
        EXPECT_FLOAT_EQ(o.Vertices[k].ArcCentreX, 0.0f);
    }

    // Written: the corner flags and the arc data on the vertices they belong to; the label on
    // the middle radius 1.5 at 45°.
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    build.OutlineObjects.push_back(o);
    build.BuildVertexList();
    const auto& v = build.OutlineVertices;
    ASSERT_EQ(v.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(v[k].Corner, 1);
        EXPECT_EQ(v[k].EdgeType, want[k].r != 0 ? 2 : 0);
        EXPECT_FLOAT_EQ(v[k].ArcRadius, want[k].r);
    }
    EXPECT_NEAR(build.OutlineObjects[0].LabelX, 1.5f * h, 1e-4f);
    EXPECT_NEAR(build.OutlineObjects[0].LabelY, 1.5f * h, 1e-4f);
}

// A beam whose band holds three distinct corners and a column whose outline holds two are no
// outlines: the build keeps only the square column taken before them, as it was.
TEST(FszComplexOutline, OutlinesOfTooFewCornersAreLeftOut) {
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    const float square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 12; ++k) {
        plan->FCOutlineX[static_cast<std::size_t>(k)] = square[std::min(k, 3)][0];
        plan->FCOutlineY[static_cast<std::size_t>(k)] = square[std::min(k, 3)][1];
    }
    FszCollectedOutline column;
    column.Kind = kCollectPointMember;
    column.Name = "C1";
    build.CollectMemberOutline(column);
    ASSERT_EQ(build.OutlineObjects.size(), 1u);

    // The band: corners 0..2 at (0, 0), 3..5 at (2, 0), 6 and 7 at (2, 0.3).
    const float band[8][2] = {{0, 0}, {0, 0}, {0, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0.3f}, {2, 0.3f}};
    for (int k = 0; k < 8; ++k) {
        plan->SpanOutlineX[static_cast<std::size_t>(k)] = band[k][0];
        plan->SpanOutlineY[static_cast<std::size_t>(k)] = band[k][1];
    }
    FszCollectedOutline beam;
    beam.Kind = kFszBeam;
    beam.Name = "G1";
    beam.CentreX = beam.CentreY = kCollectNoCentre;
    build.CollectMemberOutline(beam);
    // The column's outline with corners 1..11 at (1, 0): two distinct corners.
    for (int k = 1; k < 12; ++k) {
        plan->FCOutlineX[static_cast<std::size_t>(k)] = 1;
        plan->FCOutlineY[static_cast<std::size_t>(k)] = 0;
    }
    build.CollectMemberOutline(column);

    ASSERT_EQ(build.OutlineObjects.size(), 1u);
    const MemberOutlineRecord& kept = build.OutlineObjects[0];
    EXPECT_EQ(kept.Name, "C1");
    ASSERT_EQ(kept.Vertices.size(), 4u);
    EXPECT_FLOAT_EQ(kept.Vertices[2].X, 1);
    EXPECT_FLOAT_EQ(kept.Vertices[2].Y, 1);
    EXPECT_NEAR(kept.Area, 1, 1e-6f);  // 1 x 1, each side rounded up to the centimetre
}

// A round column of radius 0.3 at (5, 4): one vertex at (4.7, 4) with its full-circle edge;
// it is no crossing partner, and gets no crossings itself.
TEST(FszComplexOutline, CircleStartsLeftOfItsCentreAndNeverCrosses) {
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    FszCollectedOutline column;
    column.ShapeFlag = kCollectRoundShape;
    column.Kind = kCollectPointMember;
    column.Name = "C1";
    column.First = column.Last = 1;
    column.Radius = 0.3f;
    column.CentreX = 5;
    column.CentreY = 4;
    build.CollectMemberOutline(column);
    ASSERT_EQ(build.OutlineObjects.size(), 1u);
    const MemberOutlineRecord& c = build.OutlineObjects[0];
    ASSERT_EQ(c.Vertices.size(), 1u);
    EXPECT_FLOAT_EQ(c.Vertices[0].X, 4.7f);
    EXPECT_FLOAT_EQ(c.Vertices[0].Y, 4.0f);
    EXPECT_NEAR(c.Area, 3.14159265f * 0.09f, 1e-5f);

    // A beam running through the column.
    build.OutlineObjects.push_back(Outline(kFszBeam, {{4, 3.8f}, {6, 3.8f}, {6, 4.2f}, {4, 4.2f}}));
    build.BuildVertexList();
    const auto& v = build.OutlineVertices;
    ASSERT_EQ(v.size(), 5u);  // the circle's one vertex, the beam's four corners
    EXPECT_EQ(v[0].EdgeType, 2);
    EXPECT_FLOAT_EQ(v[0].X, 4.7f);
    EXPECT_FLOAT_EQ(v[0].ArcCentreX, 5.0f);
    EXPECT_FLOAT_EQ(v[0].ArcCentreY, 4.0f);
    EXPECT_FLOAT_EQ(v[0].ArcRadius, 0.3f);
    for (std::size_t k = 1; k < 5; ++k) EXPECT_EQ(v[k].Corner, 1);
}

// A wall 0..4 x 0..0.2 crossed by a beam 1.9..2.1 x -1..1: the wall's two long edges each get
// the crossings at x 1.9 and 2.1 in the order along the edge, flagged 0 with the beam's kind.
TEST(FszComplexOutline, CrossingsAreInsertedInOrderAlongEachEdge) {
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    build.OutlineObjects.push_back(Outline(kFszWall, {{0, 0}, {4, 0}, {4, 0.2f}, {0, 0.2f}}));
    build.OutlineObjects.push_back(Outline(kFszBeam, {{1.9f, -1}, {2.1f, -1}, {2.1f, 1}, {1.9f, 1}}));
    // A far beam that the box test passes over.
    build.OutlineObjects.push_back(Outline(kFszBeam, {{50, 50}, {51, 50}, {51, 51}, {50, 51}}));
    build.BuildVertexList();
    const MemberOutlineRecord& wall = build.OutlineObjects[0];
    ASSERT_EQ(wall.EndVertex - wall.FirstVertex, 8);
    const struct {
        float x, y;
        uint8_t corner;
        int32_t kind;
    } want[] = {{0, 0, 1, kFszWall},       {1.9f, 0, 0, kFszBeam}, {2.1f, 0, 0, kFszBeam},
                {4, 0, 1, kFszWall},       {4, 0.2f, 1, kFszWall}, {2.1f, 0.2f, 0, kFszBeam},
                {1.9f, 0.2f, 0, kFszBeam}, {0, 0.2f, 1, kFszWall}};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const ComplexVertexRecord& v = build.OutlineVertices[static_cast<std::size_t>(wall.FirstVertex + k)];
        EXPECT_NEAR(v.X, want[k].x, 1e-5f);
        EXPECT_NEAR(v.Y, want[k].y, 1e-5f);
        EXPECT_EQ(v.Corner, want[k].corner);
        EXPECT_EQ(v.Kind, want[k].kind);
    }
    // The beam is crossed by the wall's two long edges on each of its long edges.
    const MemberOutlineRecord& beam = build.OutlineObjects[1];
    EXPECT_EQ(beam.EndVertex - beam.FirstVertex, 8);
    EXPECT_EQ(build.OutlineObjects[2].EndVertex - build.OutlineObjects[2].FirstVertex, 4);
}

// The wall 0..4 x 1..5 (edges from (0, 1): level, upright at x 4, level, upright) and a beam:
// a face flush with a corner of the wall, or nearer to it than 0.01, gives no crossing there;
// one farther off does, on the upright and on the level edge alike; so does a slanted face that
// starts by the corner but crosses further along.
TEST(FszComplexOutline, FacesByACornerCrossOnlyClearOfIt) {
    const struct {
        std::vector<OutlineVertex> beam;
        int edge;
        std::vector<GeoPoint> crossings;  // along the wall's edge
    } cases[] = {
        // The beam's upper face at y 5 - d across the upright edge, and at 4.002 (near x 4).
        {{{3.5f, 4.5f}, {8, 4.5f}, {8, 5}, {3.5f, 5}}, 1, {{4, 4.5f}}},
        {{{3.5f, 4.5f}, {8, 4.5f}, {8, 4.995f}, {3.5f, 4.995f}}, 1, {{4, 4.5f}}},
        {{{3.5f, 4.5f}, {8, 4.5f}, {8, 4.9905f}, {3.5f, 4.9905f}}, 1, {{4, 4.5f}}},
        {{{3.5f, 4.5f}, {8, 4.5f}, {8, 4.9895f}, {3.5f, 4.9895f}}, 1, {{4, 4.5f}, {4, 4.9895f}}},
        {{{3.5f, 3.5f}, {8, 3.5f}, {8, 4.002f}, {3.5f, 4.002f}}, 1, {{4, 3.5f}, {4, 4.002f}}},
        // The beam's right face at x 4 - d across the level edge, and at 1.002 (near y 1).
        {{{3.7f, -2}, {4, -2}, {4, 1.5f}, {3.7f, 1.5f}}, 0, {{3.7f, 1}}},
        {{{3.695f, -2}, {3.995f, -2}, {3.995f, 1.5f}, {3.695f, 1.5f}}, 0, {{3.695f, 1}}},
        {{{3.6905f, -2}, {3.9905f, -2}, {3.9905f, 1.5f}, {3.6905f, 1.5f}}, 0, {{3.6905f, 1}}},
        {{{3.6895f, -2}, {3.9895f, -2}, {3.9895f, 1.5f}, {3.6895f, 1.5f}}, 0, {{3.6895f, 1}, {3.9895f, 1}}},
        {{{1.002f, -2}, {1.3f, -2}, {1.3f, 1.5f}, {1.002f, 1.5f}}, 0, {{1.002f, 1}, {1.3f, 1}}},
        // Slanted faces, the upper one starting 0.003 below the corner's y.
        {{{3, 4.997f}, {5, 4.197f}, {5, 4.097f}, {3, 4.897f}}, 1, {{4, 4.497f}, {4, 4.597f}}},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(row++);
        auto plan = std::make_unique<FszPlan>();
        FszComplexBuild build(*plan);
        build.OutlineObjects.push_back(Outline(kFszWall, {{0, 1}, {4, 1}, {4, 5}, {0, 5}}));
        build.OutlineObjects.push_back(Outline(kFszBeam, c.beam));
        build.BuildVertexList();
        const MemberOutlineRecord& wall = build.OutlineObjects[0];
        std::vector<GeoPoint> found;
        int corners = 0;
        for (int32_t k = wall.FirstVertex; k < wall.EndVertex; ++k) {
            const ComplexVertexRecord& v = build.OutlineVertices[static_cast<std::size_t>(k)];
            corners += v.Corner;
            if (v.Corner == 0 && corners == c.edge + 1) found.push_back({v.X, v.Y});
        }
        ASSERT_EQ(found.size(), c.crossings.size());
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_NEAR(found[k].x, c.crossings[k].x, 1e-4f);
            EXPECT_NEAR(found[k].y, c.crossings[k].y, 1e-4f);
        }
    }
}

// The vertex list of outline 0 among the others: slanted edges of it crossed by level faces;
// the straight edges of a wall crossed by a beam's arc edge where the arc bulges past its chord;
// a place where a beam and a wall both cross, which takes the kind of the one earlier in the
// list though the search meets the other first (it spreads over the cells before).
TEST(FszComplexOutline, CrossingsOfSlantedAndArcEdgesAndOfTwoPartnersAtOnePlace) {
    const float r = std::sqrt(2.0f);  // the arc from (0, 0) to (2, 0) round (1, 1), down to y -0.41
    const struct {
        std::vector<MemberOutlineRecord> outlines;
        std::vector<std::tuple<float, float, int32_t>> want;  // x, y, kind; corners are of kind 0
    } cases[] = {
        {{Outline(kFszWall, {{0, 0}, {4, 0}, {5, 1}, {1, 1}}),
          Outline(kFszBeam, {{-1, 0.4f}, {6, 0.4f}, {6, 0.6f}, {-1, 0.6f}})},
         {{0, 0, 0},
          {4, 0, 0},
          {4.4f, 0.4f, kFszBeam},
          {4.6f, 0.6f, kFszBeam},
          {5, 1, 0},
          {1, 1, 0},
          {0.6f, 0.6f, kFszBeam},
          {0.4f, 0.4f, kFszBeam}}},
        {{Outline(kFszWall, {{0, -0.3f}, {2, -0.3f}, {2, -0.2f}, {0, -0.2f}}),
          Outline(kFszBeam, {{0, 0, 1, 1, r}, {2, 0}, {2, 1}, {0, 1}})},
         {{0, -0.3f, 0},
          {1 - std::sqrt(0.31f), -0.3f, kFszBeam},
          {1 + std::sqrt(0.31f), -0.3f, kFszBeam},
          {2, -0.3f, 0},
          {2, -0.2f, 0},
          {1 + std::sqrt(0.56f), -0.2f, kFszBeam},
          {1 - std::sqrt(0.56f), -0.2f, kFszBeam},
          {0, -0.2f, 0}}},
        {{Outline(kFszWall, {{0, 0}, {12, 0}, {12, 0.2f}, {0, 0.2f}}),
          Outline(kFszBeam, {{10, -1}, {10.3f, -1}, {10.3f, 1}, {10, 1}}),
          Outline(kFszWall, {{1, -1}, {10, -1}, {10, 1}, {1, 1}})},
         {{0, 0, 0},
          {1, 0, kFszWall},
          {10, 0, kFszBeam},
          {10.3f, 0, kFszBeam},
          {12, 0, 0},
          {12, 0.2f, 0},
          {10.3f, 0.2f, kFszBeam},
          {10, 0.2f, kFszBeam},
          {1, 0.2f, kFszWall},
          {0, 0.2f, 0}}},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(row++);
        auto plan = std::make_unique<FszPlan>();
        FszComplexBuild build(*plan);
        build.OutlineObjects = c.outlines;
        build.BuildVertexList();
        const MemberOutlineRecord& o = build.OutlineObjects[0];
        ASSERT_EQ(static_cast<std::size_t>(o.EndVertex - o.FirstVertex), c.want.size());
        for (std::size_t k = 0; k < c.want.size(); ++k) {
            SCOPED_TRACE(k);
            const auto [x, y, kind] = c.want[k];
            const ComplexVertexRecord& v = build.OutlineVertices[static_cast<std::size_t>(o.FirstVertex) + k];
            EXPECT_NEAR(v.X, x, 1e-3f);  // crossings of an arc come to the millimetre
            EXPECT_NEAR(v.Y, y, 1e-3f);
            EXPECT_EQ(v.Corner, kind == 0 ? 1 : 0);
            EXPECT_EQ(v.Kind, kind == 0 ? kFszWall : kind);
        }
    }
}

// The crossings on the wall's outline of the beam's, both written as for upright edges: as they
// stand when `upright`, else with x and y swapped, the crossings swapped back.
std::vector<GeoPoint> WallCrossings(const std::vector<GeoPoint>& wall, const std::vector<GeoPoint>& beam,
                                    bool upright) {
    auto outline = [upright](int32_t kind, const std::vector<GeoPoint>& corners) {
        std::vector<OutlineVertex> v;
        for (const GeoPoint& p : corners)
            v.push_back(upright ? OutlineVertex{p.x, p.y} : OutlineVertex{p.y, p.x});
        return Outline(kind, v);
    };
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    build.OutlineObjects.push_back(outline(kFszWall, wall));
    build.OutlineObjects.push_back(outline(kFszBeam, beam));
    build.BuildVertexList();
    const MemberOutlineRecord& o = build.OutlineObjects[0];
    std::vector<GeoPoint> crossings;
    for (int32_t k = o.FirstVertex; k < o.EndVertex; ++k)
        if (const ComplexVertexRecord& v = build.OutlineVertices[static_cast<std::size_t>(k)]; v.Corner == 0)
            crossings.push_back(upright ? GeoPoint{v.X, v.Y} : GeoPoint{v.Y, v.X});
    return crossings;
}

// Crossings take the coordinates of corners within 0.01, corner after corner in list order; the
// crossings on the wall's upright edge at x 4 (level edge at y 4) and its corner at x (y) `near`.
TEST(FszComplexOutline, CrossingsTakeTheCoordinatesOfNearCorners) {
    const struct { float near, want; } cases[] = {{4.008f, 4.008f}, {3.992f, 3.992f}, {4.012f, 4}, {4, 4}};
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(row++);
        for (const bool upright : {true, false}) {
            SCOPED_TRACE(upright);
            const std::vector<GeoPoint> crossings =
                WallCrossings({{0, 1}, {4, 1}, {4, 5}, {c.near, 5.5f}, {0, 5.5f}},
                              {{3.5f, 2.9f}, {8, 2.9f}, {8, 3.1f}, {3.5f, 3.1f}}, upright);
            ASSERT_EQ(crossings.size(), 2u);
            for (const GeoPoint& q : crossings) EXPECT_EQ(q.x, c.want);
            EXPECT_FLOAT_EQ(crossings[0].y, 2.9f);
            EXPECT_FLOAT_EQ(crossings[1].y, 3.1f);
        }
    }
}

// The coordinates of the crossings on the wall's upright edge at x `edge` (level edge at y), as
// crossed by a beam's faces at 2.9 and 3.1, when the wall has further corners at `xs` (ys) far
// along the other axis: each coordinate takes, corner after corner in list order, that of a
// corner within 0.01 of it on its axis, to the bit (a corner's -0 too), the later corners
// weighed against the coordinate taken.
TEST(FszComplexOutline, CrossingsTakeNearCornersCoordinatesToTheBit) {
    const float tie = 0.01f, past = std::nextafter(0.01f, 1.0f);
    const struct {
        float edge;
        std::vector<float> xs;
    } cases[] = {
        {4, {4.008f}},
        {4, {1, 2, 3, 2, 4.008f}},  // the near corner in the second group of four
        {4, {1, 2, 3, 2, 1, 2, 3, 2, 3.991f}},
        {4, {4.012f, 1, 2, 3, 3.5f, 4.011f}},
        {4, {1, 4.008f, 2, 4.016f, 3, 4.024f}},  // each near the last taken, not the crossing
        {4, {1, 2, 3, 2, 4.016f, 4.008f}},       // the second taken only: the first is then too far
        {0, {-1, -2, -1, -2, tie}},
        {0, {-1, -2, -1, -2, -tie}},
        {0, {-1, -2, -1, -2, past, -past}},
        {0, {-1, -2, -1, -2, -0.0f}},
        {-0.0f, {-1, -2, -1, -2, 0.0f}},
        {4, {1, std::numeric_limits<float>::quiet_NaN(), 2, 3, 4}},
    };
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(row++);
        // The wall's corners, the further ones after its edge's end at y 5.
        auto wallOf = [&c](const std::vector<float>& xs) {
            std::vector<GeoPoint> wall{{c.edge - 6, 1}, {c.edge, 1}, {c.edge, 5}};
            for (std::size_t k = 0; k < xs.size(); ++k)
                wall.push_back({xs[k], 5.5f + static_cast<float>(k) * 0.25f});
            wall.push_back({c.edge - 6, 9});
            return wall;
        };
        const std::vector<GeoPoint> beam{
            {c.edge - 0.5f, 2.9f}, {c.edge + 4, 2.9f}, {c.edge + 4, 3.1f}, {c.edge - 0.5f, 3.1f}};
        for (const bool upright : {true, false}) {
            SCOPED_TRACE(upright);
            // As crossed with no corner near, then taken corner after corner.
            const std::vector<GeoPoint> clear = WallCrossings(wallOf({}), beam, upright);
            ASSERT_EQ(clear.size(), 2u);
            const std::vector<GeoPoint> got = WallCrossings(wallOf(c.xs), beam, upright);
            ASSERT_EQ(got.size(), 2u);
            for (std::size_t k = 0; k < 2; ++k) {
                float want = clear[k].x;
                for (const GeoPoint& p : wallOf(c.xs))
                    if (std::fabs(want - p.x) <= 0.01f) want = p.x;
                EXPECT_EQ(bits(got[k].x), bits(want)) << got[k].x << " " << want;
                EXPECT_EQ(bits(got[k].y), bits(clear[k].y));
            }
        }
    }
}

// An outline of 98 corners crossed many times keeps its corners and takes only one crossing.
TEST(FszComplexOutline, CrossingsStopAtTheOutlinesRoom) {
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    std::vector<OutlineVertex> comb;
    for (int k = 0; k < 49; ++k) comb.push_back({k * 0.1f, 0});
    for (int k = 48; k >= 0; --k) comb.push_back({k * 0.1f, 1});
    build.OutlineObjects.push_back(Outline(kFszWall, comb));
    for (int k = 0; k < 10; ++k) {
        const float x = 0.05f + k * 0.4f;
        build.OutlineObjects.push_back(Outline(kFszBeam, {{x, -1}, {x + 0.02f, -1}, {x + 0.02f, 2}, {x, 2}}));
    }
    build.BuildVertexList();
    const MemberOutlineRecord& wall = build.OutlineObjects[0];
    EXPECT_EQ(wall.EndVertex - wall.FirstVertex, kOutlineVertexRoom);
    int corners = 0;
    for (int32_t k = wall.FirstVertex; k < wall.EndVertex; ++k)
        corners += build.OutlineVertices[static_cast<std::size_t>(k)].Corner;
    EXPECT_EQ(corners, 98);
}

// The fixture project's floor 1, its outlines collected.
class FszCollectedFloor : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WritePlanProject(dir.Path());
        ReloadGridForFloor(*plan, dir.Path());
        ASSERT_TRUE(ReadFloorPlan(*plan, dir.Path()));
        build.CollectFloorOutlines();
    }
    test::TempDir dir;
    std::unique_ptr<FszPlan> plan = test::FixturePlan();
    FszComplexBuild build{*plan};
};

// The build keeps its vertex lists from floor to floor: a second collection of the floor gives
// the outlines of the first, vertex for vertex.
TEST_F(FszCollectedFloor, EachCollectionStartsFromEmptyVertexLists) {
    const std::vector<MemberOutlineRecord> first = build.OutlineObjects;
    ASSERT_GT(first.size(), 5u);
    build.CollectFloorOutlines();
    ASSERT_EQ(build.OutlineObjects.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].Name);
        const auto& again = build.OutlineObjects[i].Vertices;
        ASSERT_EQ(again.size(), first[i].Vertices.size());
        for (std::size_t k = 0; k < again.size(); ++k) {
            EXPECT_EQ(again[k].X, first[i].Vertices[k].X);
            EXPECT_EQ(again[k].Y, first[i].Vertices[k].Y);
            EXPECT_EQ(again[k].ArcRadius, first[i].Vertices[k].ArcRadius);
        }
    }
}

// The vertex list of a floor (which looks only at outlines near each other) is the one that
// comparing every outline with every other gives, crossings included.
TEST_F(FszCollectedFloor, TheNearSearchFindsWhatTheWholeSearchFinds) {
    // A far wall on its own, away from everything else.
    build.OutlineObjects.push_back(Outline(kFszWall, {{80, 80}, {81, 80}, {81, 80.2f}, {80, 80.2f}}));
    build.BuildVertexList();
    const std::vector<ComplexVertexRecord> near = build.OutlineVertices;
    std::size_t crossings = 0;
    for (const ComplexVertexRecord& v : near) crossings += v.Corner == 0 && v.Kind != 0;
    EXPECT_GT(crossings, 20u);

    build.OutlineVertices.clear();
    for (std::size_t i = 0; i < build.OutlineObjects.size(); ++i) {
        const int32_t kind = build.OutlineObjects[i].Kind;
        if (kind == kFszBeam)
            build.AddMemberVertices(i, kCollectPointMember, kFszBeam, kFszWall);
        else if (kind == kComplexSlab || kind == kComplexRPlate)
            build.AddSlabVertices(i);
        else
            build.AddMemberVertices(i, kFszBeam, kFszWall, 0);
    }
    ASSERT_EQ(build.OutlineVertices.size(), near.size());
    for (std::size_t k = 0; k < near.size(); ++k) {
        SCOPED_TRACE(k);
        const ComplexVertexRecord &a = near[k], &b = build.OutlineVertices[k];
        EXPECT_EQ(a.X, b.X);
        EXPECT_EQ(a.Y, b.Y);
        EXPECT_EQ(a.Corner, b.Corner);
        EXPECT_EQ(a.Kind, b.Kind);
        EXPECT_EQ(a.EdgeType, b.EdgeType);
    }
}

// --- the export of the plan window --------------------------------------------------------

class FszComplexExport : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WritePlanProject(dir.Path());
        InstallComplexSlots();
    }
    void TearDown() override { CompositeSlots() = {}; }

    // The plan window's batch run on the project as it is on disk; true when the plan's derived
    // data are up to date afterwards.
    bool Run(uint8_t all, uint8_t grid) {
        AppState().ComplexBuildAll = all;
        AppState().ComplexBuildGrid = grid;
        AppState().PlanDataDirty = 0;
        test::HeadlessPlanWindow w;
        w.main.FormShow();
        AppState().ComplexBuildAll = AppState().ComplexBuildGrid = 0;
        return AppState().PlanDataDirty == 0;
    }
    // Floor 1 changed on disk by `edit`.
    template <class F>
    void EditFloor1(F edit) {
        AppState().CurrentFloor = 1;
        auto p = std::make_unique<FszPlan>();
        ClearFloorPlan(*p);
        ReloadGridForFloor(*p, dir.Path());
        ASSERT_TRUE(ReadFloorPlan(*p, dir.Path()));
        edit(*p);
        WriteFloorPlan(*p, dir.Path());
    }
    std::vector<std::string> Objects() { return Records(dir.Read("Complex1.tes"), 80); }

    test::TempDir dir;
    test::ScriptedMessages messages;
};

// The fixture floor: footings F1 on points 0..2, columns C1 on 3..5, beams G1 on the seven
// spans as seven runs, the wall W15 over both spans of Y1, two slabs and a pressure slab.
TEST_F(FszComplexExport, EveryFileOfTheFloorIsWrittenAndReadsBack) {
    ASSERT_TRUE(Run(1, 0));
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();

    const auto gx = Records(dir.Read("ComplexGX1.tes"), 24);
    ASSERT_EQ(gx.size(), 6u);
    const float xs[] = {0, 6, 13, 0, 6, 13}, ys[] = {0, 0, 0, 5, 5, 5};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(FloatAt(gx[i], 8), xs[i]);
        EXPECT_FLOAT_EQ(FloatAt(gx[i], 12), ys[i]);
    }

    // Streets Y1, Y2 with two spans, X1..X3 with one: seven records, street and span numbered.
    const auto gl = Records(dir.Read("ComplexGL1.tes"), 56);
    ASSERT_EQ(gl.size(), 7u);
    EXPECT_EQ(IntAt(gl[1], 8), 0);
    EXPECT_EQ(IntAt(gl[1], 12), 1);
    EXPECT_EQ(gl[1].substr(16, 3), std::string("\x02Y1", 3));
    EXPECT_EQ(IntAt(gl[6], 8), 4);
    EXPECT_EQ(gl[6].substr(16, 3), std::string("\x02X3", 3));

    // Floor 2 is the floor 1F of a project without floors below ground: the axes come with it.
    // X axes X1..X3 are streets 2..4 at crossings 0..2; Y axes Y1, Y2 streets 0, 1 at 0 and 3.
    const auto bgx = Records(dir.Read("ComplexBGX.tes"), 32);
    ASSERT_EQ(bgx.size(), 3u);
    EXPECT_EQ(bgx[2].substr(8, 3), std::string("\x02X3", 3));
    EXPECT_FLOAT_EQ(FloatAt(bgx[2], 16), 13.0f);
    const auto bgy = Records(dir.Read("ComplexBGY.tes"), 32);
    ASSERT_EQ(bgy.size(), 2u);
    EXPECT_EQ(bgy[1].substr(8, 3), std::string("\x02Y2", 3));
    EXPECT_FLOAT_EQ(FloatAt(bgy[1], 20), 5.0f);

    // Six points, seven beams, one wall, one pressure slab, two slabs, and the columns of the
    // floor above standing on the three columns, moved to the end.
    const auto objects = Objects();
    const auto pts = Records(dir.Read("ComplexPt1.tes"), 40);
    const auto locs = Records(dir.Read("ComplexPLoc1.tes"), 20);
    ASSERT_EQ(objects.size(), 20u);
    ASSERT_EQ(locs.size(), objects.size());
    std::vector<int32_t> kinds;
    for (const auto& o : objects) kinds.push_back(IntAt(o, 8));
    EXPECT_EQ(kinds,
              (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 5, 3, 4, 4, 1991, 1991, 1991}));
    // The vertex ranges follow each other in the order of the build, where the column above
    // point 3 came right after the column at point 3.
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string& o = objects[i];
        ranges.emplace_back(IntAt(o, 52), IntAt(o, 56));
        EXPECT_GT(IntAt(o, 56), IntAt(o, 52));
        EXPECT_EQ(IntAt(locs[i], 0), IntAt(o, 8));
        EXPECT_FLOAT_EQ(FloatAt(o, 72), -1.0f);
    }
    EXPECT_EQ(IntAt(objects[17], 52), IntAt(objects[3], 56));
    EXPECT_EQ(Name12(objects[17]), "C1");
    EXPECT_EQ(IntAt(objects[17], 28), 3);
    std::sort(ranges.begin(), ranges.end());
    int32_t end = 0;
    for (const auto& [first, last] : ranges) {
        EXPECT_EQ(first, end);
        end = last;
    }
    EXPECT_EQ(static_cast<std::size_t>(end), pts.size());

    // Footing on point 1 (6, 0): first 0, its reference position the point.
    EXPECT_EQ(Name12(objects[1]), "F1");
    EXPECT_EQ(IntAt(objects[1], 28), 1);
    EXPECT_EQ(IntAt(objects[1], 32), 0);
    EXPECT_FLOAT_EQ(FloatAt(locs[1], 4), 6.0f);
    EXPECT_EQ(IntAt(objects[3], 32), 1);  // a column
    // The wall over both spans of Y1 from (0, 0) to (13, 0), heights 2.8.
    const std::string& wall = objects[13];
    EXPECT_EQ(Name12(wall), "W15");
    EXPECT_EQ(IntAt(wall, 28), 0);
    EXPECT_EQ(IntAt(wall, 32), 0);
    EXPECT_EQ(IntAt(wall, 36), 2);
    EXPECT_FLOAT_EQ(FloatAt(wall, 40), 2.8f);
    EXPECT_FLOAT_EQ(FloatAt(locs[13], 12), 13.0f);
    // The left slab 0..6 x 0..5: its label the centre of its box, its vertices flagged 0.
    const std::string& slab = objects[15];
    EXPECT_EQ(Name12(slab), "S1");
    EXPECT_EQ(IntAt(slab, 32), -1);
    EXPECT_FLOAT_EQ(FloatAt(slab, 64), 3.0f);
    EXPECT_FLOAT_EQ(FloatAt(slab, 68), 2.5f);
    for (int32_t k = IntAt(slab, 52); k < IntAt(slab, 56); ++k)
        EXPECT_EQ(pts[static_cast<std::size_t>(k)][8], 0);

    // The door on the wall's first segment names the wall object.
    const auto fixes = Records(dir.Read("FixAll1.tes"), 72);
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(IntAt(fixes[0], 44), 13);
}

// An opening on the second segment of the two-segment wall run belongs to that wall.
TEST_F(FszComplexExport, OpeningsOnLaterSegmentsAreLinkedToTheirWallRun) {
    EditFloor1([](FszPlan& p) {
        FixRecord later = p.Fixes[0];
        later.Segment = 1;
        later.X = later.X2 = 9;
        later.WallObject = 3;  // a stale link of an earlier build
        p.Fixes.push_back(later);
    });
    ASSERT_TRUE(Run(1, 0));
    const auto fixes = Records(dir.Read("FixAll1.tes"), 72);
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_EQ(IntAt(fixes[0], 44), 13);
    EXPECT_EQ(IntAt(fixes[1], 44), 13);
    EXPECT_EQ(IntAt(fixes[1], 52), 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

// Wall runs on street 0 over segments 0..1 and on street 2 over 3..5: openings on segments of
// those runs name them; one on street 1, or past a run's last segment, is on no collected
// wall and goes, with the number in the message.
TEST_F(FszComplexExport, OpeningsOnNoCollectedWallAreDropped) {
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    for (auto [street, first, count] : {std::tuple{0, 0, 2}, std::tuple{2, 3, 3}}) {
        MemberOutlineRecord wall = Outline(kFszWall, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        wall.Index = street;
        wall.First = first;
        wall.SegmentCount = count;
        build.OutlineObjects.push_back(Outline(kFszBeam, {}));
        build.OutlineObjects.push_back(wall);
    }
    const struct {
        int32_t street, segment, wallObject;
    } openings[] = {{0, 1, 1}, {2, 5, 3}, {2, 3, 3}, {1, 0, kNoWallObject}, {2, 6, kNoWallObject}, {0, 0, 1}};
    for (const auto& o : openings) {
        FixRecord f;
        f.Street = o.street;
        f.Segment = o.segment;
        plan->Fixes.push_back(f);
    }
    AtomicFileSet files;
    build.WriteFixAll(files, dir.Path(), 1);
    files.Commit();
    const auto fixes = Records(dir.Read("FixAll1.tes"), 72);
    ASSERT_EQ(fixes.size(), 4u);
    std::size_t k = 0;
    for (const auto& o : openings) {
        if (o.wallObject == kNoWallObject) continue;
        EXPECT_EQ(IntAt(fixes[k], 44), o.wallObject) << k;
        EXPECT_EQ(IntAt(fixes[k], 52), o.segment) << k;
        ++k;
    }
    EXPECT_EQ(plan->Fixes.size(), 4u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"伏図の変更により2個の開口が消去されました。(1F)"});
}

// Thickenings follow their beam through a renumbering; those of a moved beam go.
TEST_F(FszComplexExport, ThickeningsAndSlitsFollowTheirMembers) {
    ASSERT_TRUE(Run(1, 0));
    // Beam objects 6.. (Y1 span 0 is object 6, Y1 span 1 object 7), the wall object 13.
    std::string thick(2004, '\x5a');
    PutInt(thick, 8, 7);
    PutInt(thick, 32, 99);
    std::string moved = thick;
    PutInt(moved, 8, 6);
    std::string slit(104, '\x33');
    PutInt(slit, 36, 13);
    auto file = [](std::initializer_list<std::string> records) {
        std::string b(4, '\0');
        PutInt(b, 0, static_cast<int32_t>(records.size()));
        for (const auto& r : records) b += r;
        return b;
    };
    dir.Write("ComplexMashiconGNew1.tes", file({thick, moved}));
    dir.Write("ComplexRegSlit1.tes", file({slit}));
    // The footing of point 2 taken away renumbers every later object by one; the start point
    // of the first beam (and of the wall) moves by a centimetre.
    EditFloor1([](FszPlan& p) {
        p.Points[2].Name.Set("");
        p.Points[0].X = 0.01f;
    });
    ASSERT_TRUE(Run(1, 0));
    const auto kept = Records(dir.Read("ComplexMashiconGNew1.tes"), 2004);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(IntAt(kept[0], 8), 6);
    EXPECT_EQ(IntAt(kept[0], 32), test::kFixtureStreetY1);
    EXPECT_EQ(IntAt(kept[0], 36), 1);
    EXPECT_EQ(IntAt(kept[0], 40), 1);
    EXPECT_EQ(kept[0].substr(12, 20), thick.substr(12, 20));
    EXPECT_EQ(kept[0].substr(44), thick.substr(44));
    // The wall starts at the moved point: its slit goes too.
    EXPECT_TRUE(Records(dir.Read("ComplexRegSlit1.tes"), 104).empty());
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"伏図の変更により1個の梁打ち増しが消去されました。(1F)",
                                        "伏図の変更により1個の構造スリットが消去されました。(1F)"}));
}

// 64-bit FNV-1a of a file image.
uint64_t Fingerprint(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

struct FileBytes {
    const char* name;
    std::size_t size;
    uint64_t fingerprint;
};

void ExpectFileBytes(const test::TempDir& dir, std::initializer_list<FileBytes> files) {
    for (const FileBytes& f : files) {
        SCOPED_TRACE(f.name);
        const std::string bytes = dir.Read(f.name);
        EXPECT_EQ(bytes.size(), f.size);
        EXPECT_EQ(Fingerprint(bytes), f.fingerprint);
    }
}

// Every file of both fixture floors, thickenings and slits relinked after a renumbering, keeps
// its exact bytes: the layouts are shared with the composite window and the calculation, and
// a field moved by a byte shows here.
TEST_F(FszComplexExport, TheFloorsFilesKeepTheirBytes) {
    ASSERT_TRUE(Run(1, 0));
    std::string thick(2004, '\x5a');
    PutInt(thick, 8, 7);
    std::string slit(104, '\x33');
    PutInt(slit, 36, 13);
    auto file = [](const std::string& record) {
        std::string b(4, '\0');
        PutInt(b, 0, 1);
        return b + record;
    };
    dir.Write("ComplexMashiconGNew1.tes", file(thick));
    dir.Write("ComplexRegSlit1.tes", file(slit));
    EditFloor1([](FszPlan& p) { p.Points[2].Name.Set(""); });
    ASSERT_TRUE(Run(1, 0));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});

    ExpectFileBytes(dir, {
                             {"Complex1.tes", 1524, 0xd3c3840d131e131cull},
                             {"ComplexPt1.tes", 5644, 0x391bd1cac478c141ull},
                             {"ComplexPLoc1.tes", 384, 0x965c8439e72d7d12ull},
                             {"ComplexGX1.tes", 148, 0xcd7fd0634ee56d73ull},
                             {"ComplexGL1.tes", 396, 0x3877972adc893a28ull},
                             {"FixAll1.tes", 76, 0x7552314d242f6abbull},
                             {"ComplexMashiconGNew1.tes", 2008, 0xa606b0c06f22b4caull},
                             {"ComplexRegSlit1.tes", 108, 0xca9f4647516bd68cull},
                             {"Complex2.tes", 4, 0x4d25767f9dce13f5ull},
                             {"ComplexPt2.tes", 4, 0x4d25767f9dce13f5ull},
                             {"ComplexPLoc2.tes", 4, 0x4d25767f9dce13f5ull},
                             {"ComplexGX2.tes", 148, 0xcd7fd0634ee56d73ull},
                             {"ComplexGL2.tes", 396, 0x3877972adc893a28ull},
                             {"FixAll2.tes", 4, 0x4d25767f9dce13f5ull},
                             {"ComplexBGX.tes", 100, 0x7ac2df932767491full},
                             {"ComplexBGY.tes", 68, 0x3bf0b2acda44bb74ull},
                         });
}

// The same for the arc and circle data the fixture floors lack: a quarter ring beam on an arc
// line (its halves with centre and signed radius), a round column and a named slab.
TEST_F(FszComplexExport, ArcAndCircleObjectsKeepTheirBytes) {
    auto plan = std::make_unique<FszPlan>();
    FszComplexBuild build(*plan);
    MemberOutlineRecord ring =
        Outline(kFszBeam, {{2, 0, 0, 0, 2}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, -1}, {1, 0, 0, 0, 0}}, kSegArc);
    ring.Name = "大梁G12";
    ring.Index = 3;
    ring.First = 1;
    ring.SegmentCount = 2;
    ring.LevelStart = -0.05f;
    ring.LevelEnd = 0.25f;
    FinishOutline(ring);
    build.OutlineObjects.push_back(ring);
    FszCollectedOutline column;
    column.ShapeFlag = kCollectRoundShape;
    column.Kind = kCollectPointMember;
    column.Name = "C1";
    column.Index = 2;
    column.First = column.Last = 1;
    column.Radius = 0.3f;
    column.CentreX = 1;
    column.CentreY = 1.5f;
    build.CollectMemberOutline(column);
    MemberOutlineRecord slab = Outline(kComplexSlab, {{0, 0}, {3, 0}, {3, 2}, {0, 2}});
    slab.Name = "S1";
    slab.First = -1;
    slab.SegmentCount = -3;
    FinishOutline(slab);
    build.OutlineObjects.push_back(slab);
    AtomicFileSet files;
    build.WriteComplexObjects(files, dir.Path(), 1);
    files.Commit();

    ExpectFileBytes(dir, {
                             {"Complex1.tes", 244, 0x40299feb9d634b5full},
                             {"ComplexPt1.tes", 444, 0xcd8baf32a12962b3ull},
                             {"ComplexPLoc1.tes", 64, 0xbb3bb381b71915a1ull},
                         });
}

// A damaged thickening file (its count past its records, a real that is no number) is named
// and left as it is for the composite window to report; the slits still follow their wall.
TEST_F(FszComplexExport, ADamagedThickeningFileIsLeftAsItIs) {
    ASSERT_TRUE(Run(1, 0));
    std::string thick(2004, '\x5a');
    PutInt(thick, 8, 7);
    std::string nan = thick;
    PutFloat(nan, 48, std::numeric_limits<float>::quiet_NaN());  // the beam's start level
    std::string slit(104, '\x33');
    PutInt(slit, 36, 13);
    auto file = [](int32_t count, const std::string& record) {
        std::string b(4, '\0');
        PutInt(b, 0, count);
        return b + record;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"count past the records", file(2, thick)}, {"no number", file(1, nan)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("ComplexMashiconGNew1.tes", c.bytes);
        dir.Write("ComplexRegSlit1.tes", file(1, slit));
        // The footing of point 2 taken away renumbers the wall from 13 to 12.
        EditFloor1([](FszPlan& p) { p.Points[2].Name.Set(""); });
        messages.shown.clear();
        ASSERT_TRUE(Run(1, 0));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kComplexBrokenMessage) +
                                                             "\r\nComplexMashiconGNew1.tes"});
        EXPECT_EQ(dir.Read("ComplexMashiconGNew1.tes"), c.bytes);
        const auto slits = Records(dir.Read("ComplexRegSlit1.tes"), 104);
        ASSERT_EQ(slits.size(), 1u);
        EXPECT_EQ(IntAt(slits[0], 36), 12);
        EditFloor1([](FszPlan& p) { p.Points[2].Name.Set("F1"); });
        ASSERT_TRUE(Run(1, 0));
    }
}

// Each floor is told as its build starts, its name cut before the "/"; the way back builds
// nothing and tells nothing.
TEST_F(FszComplexExport, EachFloorIsToldAsItIsBuilt) {
    ASSERT_EQ(Building().FloorCount, 2);
    Building().FloorNames[1] = "基礎";
    Building().FloorNames[2] = "1F/一階";
    std::vector<std::string> told;
    ComplexBuildProgress() = [&told](std::string_view text) { told.emplace_back(text); };
    ASSERT_TRUE(Run(1, 0));
    EXPECT_EQ(told, (std::vector<std::string>{"作成中 基礎", "作成中 1F"}));
    told.clear();
    Run(0, 1);
    EXPECT_TRUE(told.empty());
    ComplexBuildProgress() = {};
}

// A floor whose files cannot be written leaves the folder marked, and the composite window
// refuses its input files until a build ends; the files kept with the window's stay as they were.
TEST_F(FszComplexExport, AFailedFloorLeavesTheFolderMarkedAndTheDirtyFlag) {
    ASSERT_TRUE(Run(1, 0));
    const auto before = test::FilesOf(dir.Path());
    EditFloor1([](FszPlan& p) { p.Points[0].X = 0.01f; });
    const std::string plan = dir.Read("Fsz1.tes");
    {
        // Larger than the plan file, smaller than the vertex file (155 vertices x 40 bytes).
        test::FullDisk full(6000);
        EXPECT_FALSE(Run(1, 0));
    }
    EXPECT_EQ(AppState().PlanDataDirty, 1);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.LastText().find("ComplexPt1.tes"), std::string::npos) << messages.LastText();
    EXPECT_EQ(dir.Read("ComplexPLoc1.tes"), before.at("ComplexPLoc1.tes"));
    EXPECT_EQ(dir.Read("Fsz1.tes"), plan);
    EXPECT_TRUE(RunUnfinished(dir.Path()));
    ASSERT_TRUE(Run(1, 0));
    EXPECT_FALSE(RunUnfinished(dir.Path()));
}

// The composite editor moved point 1 by 0.25 in X and the X axis X2 with it: the plan and
// VEGrid.tes take the moves (X span 1 = (13 - 6.25) x 1000 = 6750 mm).
TEST_F(FszComplexExport, TheWayBackTakesMovedPointsAndAxes) {
    ASSERT_TRUE(Run(1, 0));
    std::string gx = dir.Read("ComplexGX1.tes");
    PutFloat(gx, 4 + 24 + 8, 6.25f);
    dir.Write("ComplexGX1.tes", gx);
    std::string bgx = dir.Read("ComplexBGX.tes");
    PutFloat(bgx, 4 + 32 + 16, 6.25f);
    dir.Write("ComplexBGX.tes", bgx);
    std::string gl = dir.Read("ComplexGL1.tes");
    PutFloat(gl, 4 + 48, 3.5f);  // the arc centre of Y1 span 0
    dir.Write("ComplexGL1.tes", gl);
    Run(0, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();

    AppState().CurrentFloor = 1;
    auto p = std::make_unique<FszPlan>();
    ReloadGridForFloor(*p, dir.Path());
    ASSERT_TRUE(ReadFloorPlan(*p, dir.Path()));
    EXPECT_FLOAT_EQ(p->Points[1].X, 6.25f);
    EXPECT_FLOAT_EQ(p->Spans[0][0].ArcCentreX, 3.5f);
    auto grid = std::make_unique<GridModel>();
    ReadGridBytes(dir.Read(kVEGridFile), *grid);
    EXPECT_FLOAT_EQ(grid->GridCrosses[1].X, 6.25f);
    EXPECT_FLOAT_EQ(grid->AxisSpansX[0], 6250.0f);
    EXPECT_FLOAT_EQ(grid->AxisSpansX[1], 6750.0f);
}

// A point file one record short, a point whose X is no number, or a span record naming no
// span: the floor keeps its plan.
TEST_F(FszComplexExport, TheWayBackKeepsAFloorWhoseFilesDoNotFit) {
    ASSERT_TRUE(Run(1, 0));
    const std::string plan = dir.Read("Fsz1.tes");
    const std::string gl = dir.Read("ComplexGL1.tes");
    std::string shortGX = dir.Read("ComplexGX1.tes");
    PutInt(shortGX, 0, 5);
    shortGX.resize(4 + 5 * 24);
    std::string nanGX = dir.Read("ComplexGX1.tes");
    PutFloat(nanGX, 4 + 24 + 8, std::numeric_limits<float>::quiet_NaN());
    std::string badGL = gl;
    PutInt(badGL, 4 + 12, 7);
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {{"ComplexGX1.tes", shortGX}, {"ComplexGX1.tes", nanGX}, {"ComplexGL1.tes", badGL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string kept = dir.Read(c.file);
        dir.Write(c.file, c.bytes);
        messages.shown.clear();
        Run(0, 1);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kComplexBrokenMessage) + "\r\n1F"});
        EXPECT_EQ(dir.Read("Fsz1.tes"), plan);
        dir.Write(c.file, kept);
    }
}

}  // namespace
}  // namespace tesk
