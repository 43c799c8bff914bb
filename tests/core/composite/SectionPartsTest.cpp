#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/composite/SectionParts.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using test::SectionFloors;
using Outline = std::vector<std::pair<float, float>>;

Outline OutlineOfPart(const SectionModel& model, int32_t floor, std::size_t part) {
    const SectionPartRecord& p = model.SectionPartLists[static_cast<std::size_t>(floor)].at(part);
    Outline o;
    for (int32_t k = p.FirstVertex; k < p.EndVertex; ++k) {
        const SectionVertexRecord& v =
            model.SectionVertexLists[static_cast<std::size_t>(floor)].at(static_cast<std::size_t>(k));
        o.emplace_back(v.X, v.Y);
    }
    return o;
}

void ExpectOutline(const Outline& got, const Outline& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(got[k].first, want[k].first, 1e-4);
        EXPECT_NEAR(got[k].second, want[k].second, 1e-4);
    }
}

// Builds the section of the line as the window does.
bool Build(SectionFloors& f, SectionModel& model, int32_t current, int32_t line, int32_t a, int32_t b) {
    const SectionSource source = f.Source(current, line);
    BuildSectionMembers(source, model.Line, model.SectionMemberLists);
    return BuildSectionParts(f.Store, source, model, a, b);
}

const SectionPartRecord& Part(const SectionModel& model, int32_t floor, std::size_t k) {
    return model.SectionPartLists[static_cast<std::size_t>(floor)].at(k);
}

constexpr float kMarker = 200;

// Floor 2 (L 3.0, T 6.5 when the range starts there): an unnamed line 1 through x 0, 6, 12, 18
// with 0.6 m columns at 6 and 12, 3.2 m high.
void LineWithColumns(SectionFloors& f, int32_t floor = 2) {
    f.AddLine(floor, 1, "", {{0, 0}, {6, 0}, {12, 0}, {18, 0}});
    f.AddColumn(floor, "C1", 1, 0.3f, 3.2f);
    f.AddColumn(floor, "C1", 2, 0.3f, 3.2f);
}

TEST(SectionPartsTest, ColumnsAndMarkersAtTheStations) {
    SectionFloors f;
    LineWithColumns(f);
    SectionModel model;
    ASSERT_TRUE(Build(f, model, 2, 1, 1, 3));
    // Unnamed: floors 2 and 3; floor 3 uses floor 2's stations and stands on it.
    EXPECT_TRUE(model.SectionPartLists[1].empty());
    ASSERT_EQ(model.SectionPartLists[2].size(), 4u);
    EXPECT_EQ(Part(model, 2, 0).Name, kNodeMarkerName);
    EXPECT_EQ(Part(model, 2, 0).Color, kMarkerPartColour);
    ExpectOutline(OutlineOfPart(model, 2, 0), {{0, -kMarker}, {0, kMarker}, {0, -kMarker}, {0, kMarker}});
    // Cut at x 5.7 and 6.3; from L(2) = H(1) = 3.0 to 3.0 + 3.2.
    EXPECT_EQ(Part(model, 2, 1).Ref, 1);
    EXPECT_EQ(Part(model, 2, 1).Color, kColumnPartColour);
    ExpectOutline(OutlineOfPart(model, 2, 1), {{5.7f, 6.2f}, {5.7f, 3.0f}, {6.3f, 3.0f}, {6.3f, 6.2f}});
    ExpectOutline(OutlineOfPart(model, 2, 2), {{11.7f, 6.2f}, {11.7f, 3.0f}, {12.3f, 3.0f}, {12.3f, 6.2f}});
    EXPECT_EQ(Part(model, 2, 3).Ref, 3);
    // Floor 3's marker at 6 stands on the column below it: its bottom corners at its top 6.2.
    ASSERT_EQ(model.SectionPartLists[3].size(), 4u);
    ExpectOutline(OutlineOfPart(model, 3, 1), {{6, -kMarker}, {6, 6.2f}, {6, 6.2f}, {6, kMarker}});
    ExpectOutline(OutlineOfPart(model, 3, 0), {{0, -kMarker}, {0, kMarker}, {0, -kMarker}, {0, kMarker}});
}

TEST(SectionPartsTest, BeamAlongTheLineBetweenColumns) {
    struct Case {
        const char* what;
        const char* name;
        float level2;
        int32_t colour;
        int32_t want;
        float farBottom;
    };
    // T(2) = 6.5, depth 0.8: bottom 5.7; a far end 0.2 lower runs its bottom down to 5.5.
    for (const Case& c : std::vector<Case>{{"level", "G1", 0, 0, kColumnPartColour, 5.7f},
                                           {"sloped", "G1", -0.2f, 0, kColumnPartColour, 5.5f},
                                           {"selected", "G1", 0, kSelectedColour, kSelectedColour, 5.7f},
                                           {"foundation", "FG1", 0, 0, kFootingPartColour, 5.7f}}) {
        SCOPED_TRACE(c.what);
        SectionFloors f;
        LineWithColumns(f);
        f.AddGirder(2, "G1", 0.8f);
        f.AddGirder(1, "FG1", 0.8f);
        f.AddAlong(2, 2, c.name, 1, 1, 1, 6.3f, 11.7f, 0, c.level2).Place.Colour = c.colour;
        SectionModel model;
        model.SelectedSectionPart = 77;
        ASSERT_TRUE(Build(f, model, 2, 1, 1, 3));
        ASSERT_EQ(model.SectionPartLists[2].size(), 5u);
        const SectionPartRecord& beam = Part(model, 2, 4);
        EXPECT_EQ(beam.Kind, kPartBeam);
        EXPECT_EQ(beam.Color, c.want);
        EXPECT_EQ(model.SelectedSectionPart, c.colour == kSelectedColour ? 4 : 77);
        ExpectOutline(OutlineOfPart(model, 2, 4),
                      {{6.3f, 6.5f}, {6.3f, 5.7f}, {11.7f, c.farBottom}, {11.7f, 6.5f + c.level2}});
    }
}

TEST(SectionPartsTest, BeamEndsBehindTheirGridPoints) {
    SectionFloors f;
    LineWithColumns(f);
    // The start face 0.2 before grid point 6, the far face 0.4 past grid point 12.
    f.AddAlong(2, 2, "G9", 1, 1, 1, 5.8f, 12.4f, 0, 0);
    SectionModel model;
    ASSERT_TRUE(Build(f, model, 2, 1, 2, 2));
    const Outline o = OutlineOfPart(model, 2, 4);
    EXPECT_NEAR(o[0].first, 5.8f, 1e-4);
    EXPECT_NEAR(o[3].first, 12.4f, 1e-4);
    // No list entry: depth 0.6.
    EXPECT_NEAR(o[0].second - o[1].second, 0.6f, 1e-4);
}

TEST(SectionPartsTest, WallsAlongTheLineFitBeamsAndEnds) {
    struct Case {
        const char* what;
        int32_t floor;
        bool columns;
        const char* beam;
        float height;
        Outline want;
    };
    const std::vector<Case> cases{
        // Floor 2, L 3.0, T 6.5; beam bottom 6.5 - 0.8 = 5.7; columns' faces at 6.3 and 11.7.
        {"full height under a beam",
         2,
         true,
         "G1",
         9999,
         {{6.3f, 5.7f}, {6.3f, 3.0f}, {11.7f, 3.0f}, {11.7f, 5.7f}}},
        {"2.0 high", 2, true, "G1", 2.0f, {{6.3f, 5.0f}, {6.3f, 3.0f}, {11.7f, 3.0f}, {11.7f, 5.0f}}},
        // Floor 1: L = H(0) = 0.5, T = 3.5; beam bottom 2.7; the wall hangs 1.5 from it and
        // its ends meet the markers at 6 and 12.
        {"floor 1 hanging", 1, false, "FG1", 1.5f, {{6, 2.7f}, {6, 1.2f}, {12, 1.2f}, {12, 2.7f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionFloors f;
        f.AddLine(c.floor, 1, "", {{0, 0}, {6, 0}, {12, 0}, {18, 0}});
        if (c.columns) {
            f.AddColumn(c.floor, "C1", 1, 0.3f, 3.2f);
            f.AddColumn(c.floor, "C1", 2, 0.3f, 3.2f);
        }
        f.AddGirder(c.floor, c.beam, 0.8f);
        f.AddAlong(c.floor, 2, c.beam, 1, 1, 1, 6.3f, 11.7f, 0, 0);
        f.AddAlong(c.floor, 5, "W1", 1, 1, 1, 6.3f, 11.7f, c.height, c.height, 0.075f);
        SectionModel model;
        ASSERT_TRUE(Build(f, model, c.floor, 1, 1, 3));
        const auto& parts = model.SectionPartLists[static_cast<std::size_t>(c.floor)];
        ASSERT_EQ(parts.back().Kind, kPartWall);
        EXPECT_EQ(parts.back().Color, kWallPartColour);
        ExpectOutline(OutlineOfPart(model, c.floor, parts.size() - 1), c.want);
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(model.SectionVertexLists[static_cast<std::size_t>(c.floor)]
                          .at(static_cast<std::size_t>(parts.back().FirstVertex + k))
                          .Corner,
                      k);
    }
}

TEST(SectionPartsTest, CrossingBeamAndWallCutsJoinAcrossFloors) {
    SectionFloors f;
    // Named line X1 on floors 2 and 3 with line Y1 crossing at x 6 on both.
    for (int32_t floor : {2, 3}) {
        f.AddLine(floor, 1, "X1", {{0, 0}, {6, 0}, {12, 0}});
        const int32_t low = f.AddPoint(floor, 6, -5), high = f.AddPoint(floor, 6, 5);
        f.AddSpan(floor, 2, "Y1", low, 1);
        f.AddSpan(floor, 2, "Y1", 1, high);
        f.AddObject(floor, 2, "G2", 2, {{5.85f, -5}, {6.15f, -5}, {6.15f, 5}, {5.85f, 5}}, 0, 0);
        f.AddObject(floor, 5, "W2", 2, {{5.9f, -5}, {6.1f, -5}, {6.1f, 5}, {5.9f, 5}}, 9999, 9999);
    }
    SectionModel model;
    ASSERT_TRUE(Build(f, model, 2, 1, 1, 3));
    // L(1) = 0.5, L(2) = 3.5, T(2) = L(3) = 7.0, T(3) = 11.0; depth 0.6 (not listed).
    ASSERT_EQ(model.SectionPartLists[2].size(), 4u);
    const SectionPartRecord& beam = Part(model, 2, 1);
    EXPECT_EQ(beam.CutKind, kCutCrossingBeam);
    EXPECT_EQ(beam.Crossing, 1);
    EXPECT_EQ(beam.Ref, 2);
    EXPECT_EQ(beam.Color, kCutPartColour);
    ExpectOutline(OutlineOfPart(model, 2, 1), {{5.85f, 7.0f}, {5.85f, 6.4f}, {6.15f, 6.4f}, {6.15f, 7.0f}});
    EXPECT_EQ(Part(model, 2, 2).CutKind, kCutCrossingWall);
    EXPECT_EQ(Part(model, 2, 2).Level1, 9999.0f);
    // Floor 2's wall: no beam cut below, up to its own beam's bottom.
    ExpectOutline(OutlineOfPart(model, 2, 2), {{5.9f, 6.4f}, {5.9f, 3.5f}, {6.1f, 3.5f}, {6.1f, 6.4f}});
    // Floor 3's wall: from floor 2's beam top to floor 3's beam bottom.
    ExpectOutline(OutlineOfPart(model, 3, 2), {{5.9f, 10.4f}, {5.9f, 7.0f}, {6.1f, 7.0f}, {6.1f, 10.4f}});
}

TEST(SectionPartsTest, FootingTopAndColumnAbove) {
    struct Case {
        float slope;
        Outline footing;
    };
    // Floor 1: T(1) = H(0) + H(1) = 3.5, level -1.5: base at 2.0, base height 0.5.
    const std::vector<Case> cases{
        {0.005f, {{4, 2.5f}, {4, 2.0f}, {6, 2.0f}, {6, 2.5f}}},
        // Raised 0.3 at the middle, then flattened under the column above (4.7 .. 5.3).
        {0.3f, {{4, 2.5f}, {4, 2.0f}, {6, 2.0f}, {6, 2.5f}, {5.3f, 2.8f}, {4.7f, 2.8f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        SectionFloors f;
        for (int32_t floor : {1, 2}) f.AddLine(floor, 1, "X1", {{0, 0}, {5, 0}, {10, 0}});
        f.AddColumn(1, "F1", 1, 1.0f, -1.5f);
        f.AddColumn(2, "C1", 1, 0.3f, 3.0f);
        f.AddFooting("F1", 0.5f, c.slope);
        SectionModel model;
        ASSERT_TRUE(Build(f, model, 1, 1, 1, 2));
        EXPECT_EQ(Part(model, 1, 1).Color, kFootingPartColour);
        ExpectOutline(OutlineOfPart(model, 1, 1), c.footing);
        // The column of floor 2 (L 3.5) stands on the footing's highest point.
        const float top = c.footing.back().second;
        ExpectOutline(OutlineOfPart(model, 2, 1), {{4.7f, 6.5f}, {4.7f, top}, {5.3f, top}, {5.3f, 6.5f}});
    }
}

TEST(SectionPartsTest, CircularColumnIsCutAsTwoHalves) {
    SectionFloors f;
    f.AddLine(2, 1, "", {{0, 0}, {5, 0}, {10, 0}});
    // A point on the circle of radius 0.4 round grid point 5.
    ComplexObjectRecord& c = f.AddObject(2, 1, "C2", 1, {{5, 0.4f}}, 3.0f, 3.0f);
    c.State = 12;
    ComplexVertexRecord& v = f.Store.VertexLists[2].back();
    v.ArcCentreX = 5;
    v.ArcCentreY = 0;
    v.ArcRadius = 0.4f;
    SectionModel model;
    ASSERT_TRUE(Build(f, model, 2, 1, 2, 2));
    ExpectOutline(OutlineOfPart(model, 2, 1), {{4.6f, 6.0f}, {4.6f, 3.0f}, {5.4f, 3.0f}, {5.4f, 6.0f}});
}

TEST(SectionPartsTest, ArcSectionMeasuresAlongTheArc) {
    // Floor 1 (L 0.5, T 3.5): a quarter circle of radius 10 round (0, 0) from (10, 0) to
    // (0, 10) in two spans, the middle station at 45 degrees, 2 pi 10 / 8 = 7.854 along.
    SectionFloors f;
    const float h = static_cast<float>(10 / std::numbers::sqrt2);
    const int32_t a = f.AddPoint(1, 10, 0), m = f.AddPoint(1, h, h), e = f.AddPoint(1, 0, 10);
    f.AddSpan(1, 1, "", a, m, 10, 0, 0);
    f.AddSpan(1, 1, "", m, e, 10, 0, 0);
    // A round column of radius 0.3 on the middle station: the arc meets it 2 asin(0.3 / 20)
    // of a radian either side, 10 * 0.0300011 = 0.300011 m of arc.
    ComplexObjectRecord& c = f.AddObject(1, 1, "C1", m, {{h, h + 0.3f}}, 3.0f, 3.0f);
    c.State = 12;
    f.Store.VertexLists[1].back().ArcCentreX = h;
    f.Store.VertexLists[1].back().ArcCentreY = h;
    f.Store.VertexLists[1].back().ArcRadius = 0.3f;
    // A beam on the arc from 5 to 85 degrees, 0.3 wide: its ends cross the arc at 10 * 5 pi / 180
    // and 10 * 85 pi / 180 along it.
    const auto polar = [](float r, float degrees) {
        const double t = degrees * std::numbers::pi / 180;
        return std::pair<float, float>(static_cast<float>(r * std::cos(t)),
                                       static_cast<float>(r * std::sin(t)));
    };
    ComplexObjectRecord& beam = f.AddObject(
        1, 2, "G1", 1, {polar(10.15f, 5), polar(10.15f, 85), polar(9.85f, 85), polar(9.85f, 5)}, 0, 0);
    beam.State = 2;
    beam.Place.SpanCount = 2;
    SectionModel model;
    ASSERT_TRUE(Build(f, model, 1, 1, 1, 1));
    ASSERT_EQ(model.SectionPartLists[1].size(), 4u);
    const float middle = static_cast<float>(std::numbers::pi * 2.5), half = 0.300011f;
    // L(1) = 0.5, column 3.0 high.
    ExpectOutline(
        OutlineOfPart(model, 1, 1),
        {{middle - half, 3.5f}, {middle - half, 0.5f}, {middle + half, 0.5f}, {middle + half, 3.5f}});
    const Outline g = OutlineOfPart(model, 1, 3);
    const float x1 = static_cast<float>(10 * 5 * std::numbers::pi / 180);
    const float x2 = static_cast<float>(10 * 85 * std::numbers::pi / 180);
    EXPECT_NEAR(g[0].first, x1, 1e-3);
    EXPECT_NEAR(g[3].first, x2, 1e-3);
    EXPECT_NEAR(g[0].second, 3.5f, 1e-5);
    EXPECT_EQ(model.SectionVertexLists[1].at(static_cast<std::size_t>(Part(model, 1, 3).FirstVertex)).Radius,
              10.0f);
    // The bottom corners meet the markers at the line's ends, 0 and 15.708.
    EXPECT_NEAR(g[1].first, 0, 1e-4);
    EXPECT_NEAR(g[2].first, 2 * middle, 1e-3);
}

TEST(SectionPartsTest, FloorRangeFollowsTheLine) {
    struct Case {
        const char* what;
        const char* name;
        int32_t current;
        std::vector<int32_t> withParts;
    };
    for (const Case& c : std::vector<Case>{{"unnamed on the top floor", "", 3, {3}},
                                           {"unnamed below", "", 1, {1, 2}},
                                           {"named", "X1", 1, {1, 2, 3}}}) {
        SCOPED_TRACE(c.what);
        SectionFloors f;
        for (int32_t floor : {1, 2, 3}) {
            f.AddLine(floor, 1, c.name, {{0, 0}, {6, 0}});
            f.AddAlong(floor, 2, "G1", 1, 0, 1, 0.3f, 5.7f, 0, 0);
        }
        SectionModel model;
        // A first build over everything leaves nothing behind.
        model.SectionPartLists[2].resize(3);
        ASSERT_TRUE(Build(f, model, c.current, 1, 1, 3));
        for (int32_t floor : {1, 2, 3}) {
            SCOPED_TRACE(floor);
            const bool parts = std::find(c.withParts.begin(), c.withParts.end(), floor) != c.withParts.end();
            EXPECT_EQ(!model.SectionPartLists[static_cast<std::size_t>(floor)].empty(), parts);
            // Beams along the line only where the line is the section's: named, or the current floor.
            const bool beam = parts && (c.name[0] != 0 || floor == c.current);
            EXPECT_EQ(
                parts && model.SectionPartLists[static_cast<std::size_t>(floor)].back().Kind == kPartBeam,
                beam);
        }
    }
}

TEST(SectionPartsTest, LostWallOutlineClearsTheSection) {
    SectionFloors f;
    SectionModel model;
    SectionPartRecord wall;
    wall.Kind = kPartWall;
    wall.FirstVertex = 4;
    model.SectionPartLists[1].push_back(wall);
    model.SectionVertex2Lists[1].resize(4);
    model.SectionPartLists[2].resize(2);
    EXPECT_FALSE(FitSectionParts(f.Source(1, 1), model, 1, 2));
    EXPECT_TRUE(model.SectionPartLists[1].empty());
    EXPECT_TRUE(model.SectionPartLists[2].empty());
}

TEST(SectionPartsTest, LineNamesAndCopies) {
    SectionFloors f;
    f.AddLine(2, 4, "X3", {{0, 0}, {6, 0}});
    EXPECT_EQ(GetLineName(f.Source(2, 4), 2, 4), "X3");
    EXPECT_EQ(GetLineName(f.Source(2, 4), 2, 5), "");
    EXPECT_EQ(GetLineName(f.Source(2, 4), 1, 4), "");
    LineWithColumns(f, 1);
    SectionModel model;
    ASSERT_TRUE(Build(f, model, 1, 1, 1, 1));
    CopySectionParts(model, f.FloorCount);
    const SectionPartRecord& copy = model.SectionPartCopyLists[1].at(1);
    EXPECT_EQ(copy.Name, "C1");
    const SectionVertexRecord& v =
        model.SectionVertexCopyLists[1].at(static_cast<std::size_t>(copy.FirstVertex));
    const SectionVertexRecord& w = model.SectionVertexLists[1].at(static_cast<std::size_t>(copy.FirstVertex));
    EXPECT_EQ(v.X, w.X);
    EXPECT_EQ(v.Y, w.Y);
}

}  // namespace
}  // namespace tesk
