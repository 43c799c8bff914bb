#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <vector>

#include "core/composite/FormworkFaces.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using test::SectionFloors;

struct Seg {
    int32_t object, group, kind;
    float sx, sy, ex, ey;
};

// A 6 x 4 region on floor 1 (height 3.0): its bottom three walls in a row, then the right, top
// and left walls; then the given beam pieces.
struct Region {
    SectionFloors f;
    SectionSource source = f.Source(1, 0);
    FormworkFloor floor{f.Store.ObjectLists[1], f.Store.VertexLists[1], source};
    FormworkModel model;

    explicit Region(const std::vector<Seg>& beams = {}) {
        f.AddObject(1, 5, "W1", 0, {});
        f.AddObject(1, 2, "G7", 0, {});
        f.AddObject(1, 2, "B9", 0, {});
        std::vector<Seg> all{{0, 0, 5, 0, 0, 2, 0}, {0, 0, 5, 2, 0, 5, 0}, {0, 0, 5, 5, 0, 6, 0},
                             {0, 0, 5, 6, 0, 6, 4}, {0, 0, 5, 6, 4, 0, 4}, {0, 0, 5, 0, 4, 0, 0}};
        all.insert(all.end(), beams.begin(), beams.end());
        for (const Seg& s : all) {
            RegionSegmentRecord p;
            p.ObjectIndex = s.object;
            p.Group = s.group;
            p.Kind = s.kind;
            p.StartX = s.sx;
            p.StartY = s.sy;
            p.EndX = s.ex;
            p.EndY = s.ey;
            model.RegionSegmentList.push_back(p);
        }
        FormworkRegionRecord region;
        region.KindText = "1居室";
        region.EndPiece = static_cast<int32_t>(all.size());
        model.FormworkRegionList.push_back(region);
        model.FormworkRegionItem = 0;
    }
};

TEST(FormworkFacesTest, StraightRunsUnfoldIntoFaces) {
    // The top wall (6 m, the fifth piece) is met by a beam piece running back along it.
    Region r({{1, 1, 2, 0, 4, 6, 4}});
    std::vector<OutlineRecord> faces;
    const FaceView view = BuildFormworkFaces(r.floor, r.model, faces, 660, 360);
    // Perimeter 6 + 4 + 6 + 4 = 20; the bottom's three walls make one face.
    EXPECT_FLOAT_EQ(view.FaceTotalLength, 20.0f);
    EXPECT_FLOAT_EQ(view.FaceHeight, 3.0f);
    ASSERT_EQ(faces.size(), 5u);
    const float want[4][2] = {{0, 6}, {6, 10}, {10, 16}, {16, 20}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(faces[k].Kind, 5);
        EXPECT_EQ(faces[k].Place.Colour, 0x00FAFAFA);
        EXPECT_EQ(faces[k].Name.Text(), "1居室");
        EXPECT_EQ(faces[k].VertexCount, 4);
        EXPECT_FLOAT_EQ(faces[k].X[0], want[k][0]);
        EXPECT_FLOAT_EQ(faces[k].X[2], want[k][1]);
        EXPECT_FLOAT_EQ(faces[k].Y[1], -3.0f);
        EXPECT_FLOAT_EQ(faces[k].Y[3], 0.0f);
    }
    // The beam's band: 0.6 deep at the top wall's place, 2 + 3 + 1 + 4 = 10 along.
    EXPECT_EQ(faces[4].Kind, 2);
    EXPECT_EQ(faces[4].Place.Colour, 0x00EFEFEF);
    EXPECT_FLOAT_EQ(faces[4].X[0], 10.0f);
    EXPECT_FLOAT_EQ(faces[4].X[2], 16.0f);
    EXPECT_FLOAT_EQ(faces[4].Y[1], -0.6f);
    // 660 x 360: min(600 / 20000, 300 / 3000) = 0.03 px/mm; origins 180 - 45 and 330 - 300.
    EXPECT_FLOAT_EQ(view.FaceScale, 0.03f);
    EXPECT_EQ(view.FaceOriginY, 135);
    EXPECT_EQ(view.FaceOriginX, 30);
}

TEST(FormworkFacesTest, NoHeightDrawsNothing) {
    Region r;
    r.f.Heights[1] = 0;
    std::vector<OutlineRecord> faces;
    const FaceView view = BuildFormworkFaces(r.floor, r.model, faces, 660, 360);
    EXPECT_EQ(view.FaceScale, 0.0f);
    EXPECT_TRUE(faces.empty());
}

TEST(FormworkFacesTest, FaceColoursByKind) {
    struct Case {
        int32_t kind, colour;
    };
    for (const Case& c : std::vector<Case>{{1, 0x00EFEFEF},
                                           {5, 0x00FAFAFA},
                                           {20, 0x00E9DBB8},
                                           {55, 0x00C8DCB8},
                                           {2, 0x00EFEFEF},
                                           {7, 0x00EFEFEF}})
        EXPECT_EQ(FaceColour(c.kind), c.colour) << c.kind;
}

TEST(FormworkFacesTest, DimensionLinesRoundTheRegion) {
    Region r;
    BuildDimensionLines(r.model);
    // Box 0 .. 6 x 0 .. 4, W 6: extension lines from 0.3 out (W / 20) to 1.2 out (W / 5) at
    // the four corners; the sides of the box 0.75 out (W / 8) take two each, one overall
    // dimension per side, measured between the lines' outer ends.
    struct Want {
        int32_t side;
        float length;
        GeoPoint firstStart, firstEnd, lastStart, lastEnd;
    };
    const std::vector<Want> want{{0, 6, {0, -0.3f}, {0, -1.2f}, {6, -0.3f}, {6, -1.2f}},
                                 {1, 4, {6.3f, 0}, {7.2f, 0}, {6.3f, 4}, {7.2f, 4}},
                                 {2, 6, {6, 4.3f}, {6, 5.2f}, {0, 4.3f}, {0, 5.2f}},
                                 {3, 4, {-0.3f, 4}, {-1.2f, 4}, {-0.3f, 0}, {-1.2f, 0}}};
    const auto& lines = r.model.DimensionLineList;
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].Side, want[k].side);
        EXPECT_EQ(lines[k].Kind, kDimensionKind);
        EXPECT_NEAR(lines[k].Length, want[k].length, 1e-5);
        const GeoPoint pts[4] = {want[k].firstStart, want[k].firstEnd, want[k].lastStart, want[k].lastEnd};
        for (std::size_t q = 0; q < 4; ++q) {
            EXPECT_NEAR(lines[k].Points[q].x, pts[q].x, 1e-5);
            EXPECT_NEAR(lines[k].Points[q].y, pts[q].y, 1e-5);
        }
    }
    // Two corners give the same line once: eight lines for four corners.
    EXPECT_EQ(r.model.ExtensionLineList.size(), 8u);
    EXPECT_EQ(r.model.FormworkRegionList[0].FirstDimension, 0);
    EXPECT_EQ(r.model.FormworkRegionList[0].EndDimension, 4);
}

TEST(FormworkFacesTest, StepInTheOutlineGivesPartialDimensions) {
    // An L: 6 wide at the bottom, 3 wide above y 2. Extension lines at x 0, 3, 6 above, at y 0,
    // 2, 4 left and right: three on each of those sides, so partial dimensions between them.
    Region r;
    const std::vector<std::array<float, 4>> outline{{0, 0, 6, 0}, {6, 0, 6, 2}, {6, 2, 3, 2},
                                                    {3, 2, 3, 4}, {3, 4, 0, 4}, {0, 4, 0, 0}};
    r.model.RegionSegmentList.resize(outline.size());
    for (std::size_t k = 0; k < outline.size(); ++k) {
        RegionSegmentRecord& p = r.model.RegionSegmentList[k];
        p.StartX = outline[k][0];
        p.StartY = outline[k][1];
        p.EndX = outline[k][2];
        p.EndY = outline[k][3];
    }
    r.model.FormworkRegionList[0].EndPiece = static_cast<int32_t>(outline.size());
    BuildDimensionLines(r.model);
    struct Want {
        int32_t side;
        float length;
    };
    const std::vector<Want> want{{0, 6}, {1, 4}, {1, 2}, {1, 2}, {2, 6},
                                 {2, 3}, {2, 3}, {3, 4}, {3, 2}, {3, 2}};
    const auto& lines = r.model.DimensionLineList;
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].Side, want[k].side);
        EXPECT_NEAR(lines[k].Length, want[k].length, 1e-5);
    }
    // The top's first gap: from the line at x 6 to the one at x 3, dimensioned on the side at
    // y 4 + 0.75.
    const GeoPoint pts[4] = {{6, 4.3f}, {6, 4.75f}, {3, 4.3f}, {3, 4.75f}};
    for (std::size_t q = 0; q < 4; ++q) {
        EXPECT_NEAR(lines[5].Points[q].x, pts[q].x, 1e-5);
        EXPECT_NEAR(lines[5].Points[q].y, pts[q].y, 1e-5);
    }
    EXPECT_EQ(r.model.ExtensionLineList.size(), 11u);
}

TEST(FormworkFacesTest, ArcPieceIsMeasuredAsItsBox) {
    // A quarter circle of radius 2 round (0, 0) from (2, 0) to (0, 2): the chord's middle (1, 1),
    // the arc's (sqrt 2, sqrt 2); the arc becomes three pieces pushed out by 0.4142 each way.
    Region r;
    r.model.RegionSegmentList.resize(3);
    const std::array<std::array<float, 4>, 3> outline{{{0, 0, 2, 0}, {2, 0, 0, 2}, {0, 2, 0, 0}}};
    for (std::size_t k = 0; k < 3; ++k) {
        RegionSegmentRecord& p = r.model.RegionSegmentList[k];
        p.StartX = outline[k][0];
        p.StartY = outline[k][1];
        p.EndX = outline[k][2];
        p.EndY = outline[k][3];
    }
    r.model.RegionSegmentList[1].ArcRadius = 2;
    r.model.FormworkRegionList[0].EndPiece = 3;
    BuildDimensionLines(r.model);
    const float b = static_cast<float>(std::numbers::sqrt2 - 1);
    const auto& t = r.model.TraceSegmentList;
    ASSERT_EQ(t.size(), 5u);
    const std::array<std::array<float, 4>, 3> want{
        {{2, 0, 2 + b, b}, {2 + b, b, b, 2 + b}, {b, 2 + b, 0, 2}}};
    // The arc crossing comes rounded to 0.001.
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(t[k + 1].StartX, want[k][0], 1e-3);
        EXPECT_NEAR(t[k + 1].StartY, want[k][1], 1e-3);
        EXPECT_NEAR(t[k + 1].EndX, want[k][2], 1e-3);
        EXPECT_NEAR(t[k + 1].EndY, want[k][3], 1e-3);
        EXPECT_EQ(t[k + 1].ArcRadius, 0.0f);
    }
}

TEST(FormworkFacesTest, BeamLabelsByTheirFirstSide) {
    Region r({// G7 along X from (1, 1): its first side horizontal; centre (2, 1.2).
              {1, 1, 2, 1, 1, 3, 1},
              {1, 1, 2, 3, 1, 3, 1.4f},
              {1, 1, 2, 3, 1.4f, 1, 1.4f},
              {1, 1, 2, 1, 1.4f, 1, 1},
              // B9 along Y from (4, 0.5): vertical; centre (4.2, 2).
              {2, 2, 2, 4, 0.5f, 4, 3.5f},
              {2, 2, 2, 4, 3.5f, 4.4f, 3.5f},
              {2, 2, 2, 4.4f, 3.5f, 4.4f, 0.5f},
              {2, 2, 2, 4.4f, 0.5f, 4, 0.5f},
              // A beam piece on the outline gets no label.
              {1, 3, 2, 6, 4, 6, 0}});
    BuildBeamLabels(r.floor, r.model);
    ASSERT_EQ(r.model.BeamLabelList.size(), 2u);
    const BeamLabelRecord& g7 = r.model.BeamLabelList[0];
    EXPECT_EQ(g7.Name, "G7");
    EXPECT_EQ(g7.Direction, 0);
    EXPECT_FLOAT_EQ(g7.X, 2.0f);
    EXPECT_FLOAT_EQ(g7.Y, 1.2f);
    const BeamLabelRecord& b9 = r.model.BeamLabelList[1];
    EXPECT_EQ(b9.Name, "B9");
    EXPECT_EQ(b9.Direction, 1);
    EXPECT_FLOAT_EQ(b9.X, 4.2f);
    EXPECT_FLOAT_EQ(b9.Y, 2.0f);
    EXPECT_EQ(r.model.FormworkRegionList[0].FirstLabel, 0);
    EXPECT_EQ(r.model.FormworkRegionList[0].EndLabel, 2);
    for (const RegionSegmentRecord& p : r.model.RegionSegmentList) EXPECT_EQ(p.Mark, 0);
}

}  // namespace
}  // namespace tesk
