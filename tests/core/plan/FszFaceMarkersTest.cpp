#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "core/plan/FszFaces.h"
#include "core/plan/FszSection.h"
#include "core/state/Global.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"

namespace tesk {
namespace {

constexpr float kTol = 1e-4f;

class FszFaceMarkersTest : public ::testing::Test {
  protected:
    FszFaceMarkersTest() {
        FootingLstRecord f;
        f.Name.text = "FT";
        f.Size3 = {2.0f, 1.0f, 0.5f};
        footings = {f};
        ColumnLstRecord rect, round;
        rect.Name.text = "C1";
        rect.ShapeType = kColumnRect;
        rect.Size3 = {0.4f, 0.6f, 0};
        round.Name.text = "C2";
        round.ShapeType = kColumnRound;
        round.Size3 = {0.3f, 0, 0};
        columns = {rect, round};
    }

    // One point at (0, 0) set back 0.1 in X.
    std::unique_ptr<FszPlan> PointPlan(const char* name) const {
        auto plan = test::StreetPlan({{0, 0}}, {});
        plan->Points[0].Name.Set(name);
        plan->Points[0].SetbackX = 0.1f;
        plan->FootingEntries = footings;
        plan->ColumnEntries[2] = columns;
        return plan;
    }
    // The point plan on a screen of 50 pixels a metre with its origin at (100, 400).
    std::unique_ptr<FszPlan> ViewedPointPlan() const {
        auto plan = PointPlan("FT");
        plan->ScreenScale = 0.05f;
        plan->OriginX = 100;
        plan->OriginY = 400;
        return plan;
    }

    test::ListGlobals globals{3, 0, 2};
    std::vector<FootingLstRecord> footings;
    std::vector<ColumnLstRecord> columns;
};

TEST_F(FszFaceMarkersTest, FootingAndColumnMarkers) {
    struct Case {
        const char* what;
        const char* name;
        int32_t eccModeX, eccModeY;
        float eccX, eccY;
        float axis, quarter;
        int32_t face, direction;
        float x, y;
    } cases[] = {
        // Footing 2.0 x 1.0 centred on (0.1, 0): direction 1 stands 0.2 beyond the +X face.
        {"face 1", "FT", 3, 3, 0, 0, 0, 0, 1, 1, 1.3f, 0.5f},
        {"face 2", "FT", 3, 3, 0, 0, 0, 0, 2, 1, 1.3f, -0.5f},
        {"face 3", "FT", 3, 3, 0, 0, 0, 0, 3, 1, 1.3f, 0},
        // Direction 2: 0.2 below the -Y face.
        {"Y face 1", "FT", 3, 3, 0, 0, 0, 0, 1, 2, -0.9f, -0.7f},
        {"Y face 2", "FT", 3, 3, 0, 0, 0, 0, 2, 2, 1.1f, -0.7f},
        {"Y face 3", "FT", 3, 3, 0, 0, 0, 0, 3, 2, 0.1f, -0.7f},
        // +Y face 0.2 off the line: centre Y 0.2 - 0.5; +X face 0.3 off: centre X 0.1 + 0.3 - 1.0.
        {"eccentric", "FT", 1, 2, 0.2f, 0.3f, 0, 0, 1, 1, 0.6f, 0.2f},
        // A free quarter turn turns (1.2, 0.5) about the centre to (-0.5, 1.2).
        {"turned", "FT", 3, 3, 0, 0, 0.25f, 0, 1, 1, -0.4f, 1.2f},
        // ... and the offset (-0.7, -0.3) about the point to (0.3, -0.7).
        {"turned eccentric", "FT", 1, 2, 0.2f, 0.3f, 0.25f, 0, 1, 1, -0.1f, 0.5f},
        // Column 0.4 x 0.6 a quarter turned: X is its depth.
        {"column quarter", "C1", 3, 3, 0, 0, 0, 0.25f, 1, 1, 0.6f, 0.2f},
        {"column", "C1", 3, 3, 0, 0, 0, 0, 1, 1, 0.5f, 0.3f},
        // Round column of radius 0.3.
        {"round", "C2", 3, 3, 0, 0, 0, 0, 2, 2, 0.4f, -0.5f},
        // A column not in the list: 0.5 x 0.5.
        {"unknown column", "c9", 3, 3, 0, 0, 0, 0, 3, 1, 0.55f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = PointPlan(c.name);
        FszPointRecord& pt = plan->Points[0];
        pt.EccModeX = c.eccModeX;
        pt.EccModeY = c.eccModeY;
        pt.EccX = c.eccX;
        pt.EccY = c.eccY;
        pt.RotationAxis = c.axis;
        pt.RotationTurn = c.quarter;
        plan->UpperFloorMode = 1;
        const std::optional<GeoPoint> m = FCRefFacePoint(*plan, 0, c.face, c.direction);
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->x, c.x, kTol);
        EXPECT_NEAR(m->y, c.y, kTol);
        EXPECT_EQ(plan->UpperFloorMode, 0);
    }
}

TEST_F(FszFaceMarkersTest, NoMarkerWithoutAPoint) {
    auto plan = PointPlan("FT");
    plan->Points[0].NodeState = -1;
    EXPECT_FALSE(FCRefFacePoint(*plan, 0, 1, 1));
    EXPECT_TRUE(plan->Points[0].Name.Empty());
    for (int32_t bad : {-1, 1, kNoPoint}) EXPECT_FALSE(FCRefFacePoint(*plan, bad, 1, 1)) << bad;
}

GirderLstRecord Girder(const char* name, float width) {
    GirderLstRecord g;
    g.Name.text = name;
    for (auto& s : g.Sections) s.Width = width;
    return g;
}

TEST_F(FszFaceMarkersTest, BeamAndWallMarkers) {
    struct Case {
        const char* what;
        test::PlanPt from, to;
        FszKind kind;
        const char* name;
        int32_t face;
        float x, y;
    } cases[] = {
        // Beam 0.4 wide whose left face is 0.3 left of the line: its centre 0.1 left.
        {"face 1", {0, 0}, {6, 0}, kFszBeam, "G1", 1, 3, 0.3f},
        {"face 2", {0, 0}, {6, 0}, kFszBeam, "G1", 2, 3, -0.1f},
        {"face 3", {0, 0}, {6, 0}, kFszBeam, "G1", 3, 3, 0.1f},
        {"run backwards", {6, 0}, {0, 0}, kFszBeam, "G1", 1, 3, -0.3f},
        {"upward", {0, 0}, {0, 4}, kFszBeam, "G1", 3, -0.1f, 2},
        {"unknown beam", {0, 0}, {6, 0}, kFszBeam, "G9", 1, 3, 0.3f},  // 0.3 wide: 0.3 - 0.15 + 0.15
        // Wall 0.2 thick whose right face is 0.05 right of the line: its centre 0.05 left.
        {"wall", {0, 0}, {6, 0}, kFszWall, "W20", 1, 3, 0.15f},
        {"wall face 2", {0, 0}, {6, 0}, kFszWall, "W20", 2, 3, -0.05f},
    };
    WallLstRecord w;
    w.Name.text = "W20";
    w.TopThickness = 0.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = test::StreetPlan({c.from, c.to}, {{0, 1}});
        plan->GirderEntries[2] = {Girder("G1", 0.4f)};
        plan->WallEntries = {w};
        FszSpanRecord& s = plan->Spans[0][0];
        s.BeamName.Set(c.name);
        s.WallName.Set(c.name);
        s.BeamEccMode = kEccFace1;
        s.BeamEccValue = 0.3f;
        s.WallEccMode = kEccFace2;
        s.WallEccValue = 0.05f;
        plan->MemberKind = c.kind;
        const std::optional<GeoPoint> m = LineRefFacePoint(*plan, 0, 0, c.face);
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->x, c.x, kTol);
        EXPECT_NEAR(m->y, c.y, kTol);
    }
}

TEST_F(FszFaceMarkersTest, ArcMarkersStandOnTheRadius) {
    struct Case {
        float apexX, apexY;
        int32_t face;
        float x, y;
    } cases[] = {
        // Centre 0.1 out from the middle point, faces 0.2 either side of it.
        {0, 5, 1, 0, 5.3f},      {0, 5, 2, 0, 4.9f},   {3, 4, 3, 3.06f, 4.08f},
        {3, 4, 1, 3.18f, 4.24f}, {-5, 0, 2, -4.9f, 0},
    };
    for (const Case& c : cases) {
        auto plan = test::StreetPlan({{5, 0}, {-5, 0}}, {{0, 1}});
        plan->GirderEntries[2] = {Girder("G1", 0.4f)};
        FszSpanRecord& s = plan->Spans[0][0];
        s.SegType = kSegArc;
        s.ArcCentreX = s.ArcCentreY = 0;
        s.ArcRadius = 5;
        s.ArcApexX = c.apexX;
        s.ArcApexY = c.apexY;
        s.BeamName.Set("G1");
        s.BeamEccMode = kEccCentre;
        s.BeamEccValue = 0.1f;
        plan->MemberKind = kFszBeam;
        const std::optional<GeoPoint> m = LineRefFacePoint(*plan, 0, 0, c.face);
        ASSERT_TRUE(m) << c.apexX << c.face;
        EXPECT_NEAR(m->x, c.x, kTol) << c.apexX << c.face;
        EXPECT_NEAR(m->y, c.y, kTol) << c.apexX << c.face;
    }
    auto plan = test::StreetPlan({{5, 0}, {-5, 0}}, {{0, 1}});
    plan->Spans[0][0].SegType = kSegHidden;
    EXPECT_FALSE(LineRefFacePoint(*plan, 0, 0, 1));
    for (auto [street, span] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, 0}})
        EXPECT_FALSE(LineRefFacePoint(*plan, street, span, 1)) << street << span;
}

TEST_F(FszFaceMarkersTest, PlacerCentresTheLabelsOnTheMarkers) {
    auto plan = ViewedPointPlan();  // 50 pixels a metre
    bool shown = false;
    FszFaceMarkers markers(*plan, shown);
    markers.PaintLeft = -30;
    markers.PaintTop = -20;
    markers.SetFCRefFace(0, 1, 1);  // (1.3, 0.5): pixel (165, 375)
    EXPECT_TRUE(markers.Dot1.placed);
    EXPECT_EQ(markers.Dot1.left, 165 - 30 - 4);
    EXPECT_EQ(markers.Dot1.top, 375 - 20 - 4);
    EXPECT_EQ(markers.Dot1.width, kFaceDotWidth);
    EXPECT_FALSE(markers.Dot2.placed);
    markers.SetFCRefFace(0, 3, 2);  // (0.1, -0.7): pixel (105, 435)
    EXPECT_EQ(markers.Dot2.left, 105 - 30 - 4);
    EXPECT_EQ(markers.Dot2.top, 435 - 20 - 4);
    EXPECT_EQ(markers.Dot1.left, 131);  // the first marker stays

    // The step buttons go through the placer; a span without a marker leaves the label.
    plan->MemberKind = kFszBeam;
    StepRefFace1(*plan, markers, 0, 5, 0);
    EXPECT_EQ(markers.Dot1.left, 131);

    // Damaged sizes put the marker off every screen: the labels stay where they were.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        plan->FootingEntries[0].Size3[0] = bad;
        markers.SetFCRefFace(0, 1, 1);
        markers.SetFCRefFace(0, 1, 2);
        EXPECT_EQ(markers.Dot1.left, 131) << bad;
        EXPECT_EQ(markers.Dot2.left, 71) << bad;
    }
    EXPECT_TRUE(shown);
}

// A zoom or a new fit changes the transform: the labels follow their marker points.
TEST_F(FszFaceMarkersTest, MarkersFollowTheTransform) {
    auto plan = ViewedPointPlan();
    bool shown = false;
    FszFaceMarkers markers(*plan, shown);
    markers.SetFCRefFace(0, 1, 1);  // (1.3, 0.5)
    markers.SetFCRefFace(0, 3, 2);  // (0.1, -0.7)
    plan->ScreenScale = 0.1f;       // 100 pixels a metre
    plan->OriginX = 50;
    plan->OriginY = 600;
    markers.Follow();
    EXPECT_EQ(markers.Dot1.left, 50 + 130 - 4);
    EXPECT_EQ(markers.Dot1.top, 600 - 50 - 4);
    EXPECT_EQ(markers.Dot2.left, 50 + 10 - 4);
    EXPECT_EQ(markers.Dot2.top, 600 + 70 - 4);
    EXPECT_TRUE(markers.Dot1.placed && markers.Dot2.placed);
}

// The labels go with the input: the first marker of the next one takes the old pair away, a
// marker that is not placed leaves them off.
TEST_F(FszFaceMarkersTest, NextInputStartsWithoutTheOldMarkers) {
    auto plan = ViewedPointPlan();
    bool shown = false;
    FszFaceMarkers markers(*plan, shown);
    markers.SetFCRefFace(0, 1, 1);
    markers.SetFCRefFace(0, 3, 2);
    ASSERT_TRUE(markers.Dot1.placed && markers.Dot2.placed);
    ASSERT_TRUE(shown);

    shown = false;                  // the input ended
    markers.SetFCRefFace(5, 1, 1);  // no such point
    EXPECT_FALSE(shown);
    markers.SetFCRefFace(0, 2, 1);  // (1.3, -0.5): pixel (165, 425)
    EXPECT_TRUE(shown);
    EXPECT_TRUE(markers.Dot1.placed);
    EXPECT_EQ(markers.Dot1.left, 161);
    EXPECT_EQ(markers.Dot1.top, 421);
    EXPECT_FALSE(markers.Dot2.placed);
}

}  // namespace
}  // namespace tesk
