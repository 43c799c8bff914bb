#include <gtest/gtest.h>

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
