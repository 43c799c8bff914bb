#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/composite/FormworkRegions.h"
#include "support/SectionFloors.h"

namespace tesk {
namespace {

using test::SectionFloors;

// A 10 x 8 room on floor 1 inside four mitred walls 0.2 thick: inside faces at x 0.2 and 9.8,
// y 0.2 and 7.8. Walls 0 bottom, 1 right, 2 top, 3 left, each outline counter-clockwise.
struct Room {
    SectionFloors f;
    FormworkModel model;
    SectionSource source = f.Source(1, 0);
    FormworkFloor floor{f.Store.ObjectLists[1], f.Store.VertexLists[1], source};

    explicit Room(const char* leftName = "W1") {
        f.AddObject(1, 5, "W1", 0, {{0, 0}, {10, 0}, {9.8f, 0.2f}, {0.2f, 0.2f}});
        f.AddObject(1, 5, "W1", 1, {{10, 0}, {10, 8}, {9.8f, 7.8f}, {9.8f, 0.2f}});
        f.AddObject(1, 5, "W1", 2, {{10, 8}, {0, 8}, {0.2f, 7.8f}, {9.8f, 7.8f}});
        f.AddObject(1, 5, leftName, 3, {{0, 8}, {0, 0}, {0.2f, 0.2f}, {0.2f, 7.8f}});
    }

    TraceResult ClickRoom(float x = 5, float y = 4) {
        FindNearestObjectEdge(floor, model, {1, 2, 0, 0, 5}, x, y);
        return TraceDesignatedRegion(floor, model, kRoomTrace);
    }
};

struct Piece {
    int32_t object, kind;
    float sx, sy, ex, ey;
};

void ExpectPieces(const std::vector<RegionSegmentRecord>& got, std::size_t from,
                  const std::vector<Piece>& want) {
    ASSERT_GE(got.size(), from + want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        const RegionSegmentRecord& p = got[from + k];
        EXPECT_EQ(p.ObjectIndex, want[k].object);
        EXPECT_EQ(p.Kind, want[k].kind);
        EXPECT_NEAR(p.StartX, want[k].sx, 1e-5);
        EXPECT_NEAR(p.StartY, want[k].sy, 1e-5);
        EXPECT_NEAR(p.EndX, want[k].ex, 1e-5);
        EXPECT_NEAR(p.EndY, want[k].ey, 1e-5);
    }
}

TEST(FormworkRegionsTest, NearestEdgeOfTheEnabledKinds) {
    Room r;
    // Down 3.8 to the bottom wall's inside face and up 3.8 to the top's: the first found wins.
    FindNearestObjectEdge(r.floor, r.model, {1, 2, 0, 0, 5}, 5, 4);
    EXPECT_EQ(r.model.PickedObjectIndex, 0);
    EXPECT_EQ(r.model.PickedEdgeIndex, 2);
    FindNearestObjectEdge(r.floor, r.model, {1, 2, 0, 0, 5}, 9, 4);
    EXPECT_EQ(r.model.PickedObjectIndex, 1);
    EXPECT_EQ(r.model.PickedEdgeIndex, 2);
    // Walls not enabled: the pick stays.
    FindNearestObjectEdge(r.floor, r.model, {1, 2, 0, 0, 0}, 5, 4);
    EXPECT_EQ(r.model.PickedObjectIndex, 1);
}

TEST(FormworkRegionsTest, RoomTraceMakesARegionFromTheWallNearestTheUpperLeft) {
    Room r;
    ASSERT_EQ(r.ClickRoom(), TraceResult::NewRegion);
    ASSERT_EQ(r.model.FormworkRegionList.size(), 1u);
    const FormworkRegionRecord& region = r.model.FormworkRegionList[0];
    EXPECT_EQ(region.FirstPiece, 0);
    EXPECT_EQ(region.EndPiece, 4);
    // Traced from the bottom face leftwards; stored from the piece starting at (0.2, 7.8),
    // the start nearest to (-200, 200).
    ExpectPieces(r.model.RegionSegmentList, 0,
                 {{2, 5, 0.2f, 7.8f, 9.8f, 7.8f},
                  {1, 5, 9.8f, 7.8f, 9.8f, 0.2f},
                  {0, 5, 9.8f, 0.2f, 0.2f, 0.2f},
                  {3, 5, 0.2f, 0.2f, 0.2f, 7.8f}});
    for (const ComplexVertexRecord& v : r.f.Store.VertexLists[1]) EXPECT_EQ(v.Mark, 0);
    // No beam lies outside the outline: the outside of the building.
    EXPECT_FALSE(IsInteriorRegion(r.floor, r.model));

    // A second click into the same room selects the region.
    ASSERT_EQ(r.ClickRoom(3, 3), TraceResult::SelectedRegion);
    EXPECT_EQ(r.model.FormworkRegionList.size(), 1u);
    EXPECT_EQ(r.model.FormworkRegionItem, 0);
}

TEST(FormworkRegionsTest, ShearWallsAndPointMembersKeepTheirOwnKinds) {
    Room r("SW1");
    // A point member standing elsewhere on the floor.
    r.f.AddObject(1, 1991, "P1", 0, {{20, 20}, {20.4f, 20}, {20.4f, 20.4f}, {20, 20.4f}});
    ASSERT_EQ(r.ClickRoom(), TraceResult::NewRegion);
    EXPECT_EQ(r.model.RegionSegmentList[3].Kind, kShearWallPieceKind);
    EXPECT_EQ(r.f.Store.ObjectLists[1][4].Kind, 1991);
}

TEST(FormworkRegionsTest, BarrierClosesAGap) {
    // The top wall ends at x 8; a barrier line at y 7.9 from x 7.9 to 9.9 closes the gap to the
    // right wall.
    SectionFloors f;
    f.AddObject(1, 5, "W1", 0, {{0, 0}, {10, 0}, {9.8f, 0.2f}, {0.2f, 0.2f}});
    f.AddObject(1, 5, "W1", 1, {{10, 0}, {10, 8}, {9.8f, 7.8f}, {9.8f, 0.2f}});
    f.AddObject(1, 5, "W1", 2, {{8, 8}, {0, 8}, {0.2f, 7.8f}, {8, 7.8f}});
    f.AddObject(1, 5, "W1", 3, {{0, 8}, {0, 0}, {0.2f, 0.2f}, {0.2f, 7.8f}});
    SectionSource source = f.Source(1, 0);
    FormworkFloor floor{f.Store.ObjectLists[1], f.Store.VertexLists[1], source};
    FormworkModel model;
    model.BarrierLineList.push_back({0, 0, 7.9f, 7.9f, 9.9f, 7.9f});
    // From the right wall's face downwards.
    model.PickedObjectIndex = 1;
    model.PickedEdgeIndex = 2;
    ASSERT_EQ(TraceDesignatedRegion(floor, model, kRoomTrace), TraceResult::NewRegion);
    // Round the room to the top wall's end face, cut where it meets the barrier at (8, 7.9);
    // along the barrier to where the right wall's corner edge crosses it at (9.9, 7.9), and
    // down that edge back to the start.
    ExpectPieces(model.TraceSegmentList, 0,
                 {{1, 5, 9.8f, 7.8f, 9.8f, 0.2f},
                  {0, 5, 9.8f, 0.2f, 0.2f, 0.2f},
                  {3, 5, 0.2f, 0.2f, 0.2f, 7.8f},
                  {2, 5, 0.2f, 7.8f, 8, 7.8f},
                  {2, 5, 8, 7.8f, 8, 7.9f},
                  {kBarrierObject, kBarrierPieceKind, 8, 7.9f, 9.9f, 7.9f},
                  {1, 5, 9.9f, 7.9f, 9.8f, 7.8f}});
    EXPECT_EQ(model.TraceSegmentList.size(), 7u);
    EXPECT_EQ(model.BarrierLineList[0].Used, 0);
    for (const ComplexVertexRecord& v : f.Store.VertexLists[1]) EXPECT_EQ(v.Mark, 0);
}

TEST(FormworkRegionsTest, InteriorRegionTakesItsBeamsAndMarksSharedEdges) {
    Room r;
    // Two beams in the room sharing the edge y 3.4, and one outside the building.
    r.f.AddObject(1, 2, "G1", 7, {{3, 3}, {7, 3}, {7, 3.4f}, {3, 3.4f}});
    r.f.AddObject(1, 2, "G1", 8, {{3, 3.4f}, {7, 3.4f}, {7, 3.8f}, {3, 3.8f}});
    r.f.AddObject(1, 2, "G1", 9, {{20, 0}, {24, 0}, {24, 0.4f}, {20, 0.4f}});
    // Above the beams, nearer the top wall than their top edge.
    ASSERT_EQ(r.ClickRoom(5, 6), TraceResult::NewRegion);
    ExpectPieces(r.model.RegionSegmentList, 0, {{2, 5, 0.2f, 7.8f, 9.8f, 7.8f}});
    EXPECT_TRUE(IsInteriorRegion(r.floor, r.model));
    AddRegionBeams(r.floor, r.model);
    EXPECT_EQ(r.model.BeamInRegionList, (std::vector<int32_t>{4, 5}));
    const FormworkRegionRecord& region = r.model.FormworkRegionList[0];
    ASSERT_EQ(region.EndPiece, 12);
    ExpectPieces(
        r.model.RegionSegmentList, 4,
        {{4, 2, 3, 3, 7, 3}, {4, 2, 7, 3, 7, 3.4f}, {4, 2, 7, 3.4f, 3, 3.4f}, {4, 2, 3, 3.4f, 3, 3}});
    EXPECT_EQ(r.model.RegionSegmentList[4].Group, 1);
    EXPECT_EQ(r.model.RegionSegmentList[8].Group, 2);
    // The shared edge: the earlier beam's piece -1, the later beam's -2.
    EXPECT_EQ(r.model.RegionSegmentList[6].Code, -1);
    EXPECT_EQ(r.model.RegionSegmentList[8].Code, -2);
    EXPECT_EQ(r.model.RegionSegmentList[5].Code, 0);
}

TEST(FormworkRegionsTest, ExteriorRegionStartsNearestTheLowerLeft) {
    Room r;
    ASSERT_EQ(r.ClickRoom(), TraceResult::NewRegion);
    RotateRegionSegments(r.model);
    // Starts nearest (-200, -200): (0.2, 0.2), the left wall's piece.
    ExpectPieces(r.model.RegionSegmentList, 0,
                 {{3, 5, 0.2f, 0.2f, 0.2f, 7.8f}, {2, 5, 0.2f, 7.8f, 9.8f, 7.8f}});
}

TEST(FormworkRegionsTest, LineStartOfAMember) {
    SectionFloors f;
    f.AddLine(1, 4, "X1", {{0, 0}, {6, 0}, {12, 0}});
    f.Points[1][2].MoveX = 0.5f;
    ComplexObjectRecord& beam = f.AddAlong(1, 2, "G1", 4, 0, 2, 0.3f, 11.7f, 0, 0);
    (void)beam;
    f.AddAlong(1, 2, "G1", 5, 0, 1, 0.3f, 5.7f, 0, 0);
    SectionSource source = f.Source(1, 0);
    FormworkFloor floor{f.Store.ObjectLists[1], f.Store.VertexLists[1], source};
    const auto line = LocateLineStart(floor, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->x1, 0.0f);
    EXPECT_EQ(line->x2, 12.5f);
    EXPECT_FALSE(LocateLineStart(floor, 1));
    EXPECT_FALSE(LocateLineStart(floor, 7));
}

}  // namespace
}  // namespace tesk
