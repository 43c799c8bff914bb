#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/plan/FszComplex.h"
#include "core/plan/FszMemberOutline.h"
#include "core/plan/FszSection.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using test::StreetPlan;

constexpr float kTol = 1e-4f;

// A colour as the recording canvas writes it.
std::string Hex(Color c) {
    char b[16];
    std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(c));
    return b;
}

struct Pt {
    float x, y;
};

struct Collected {
    FszCollectedOutline outline;
    std::array<Pt, 4> corners;  // V0..V3 of the buffer that belongs to the kind
};

class Host final : public FszOutlineHost {
  public:
    explicit Host(const FszPlan& plan) : plan_(plan) {}
    void CollectMemberOutline(const FszCollectedOutline& o) override {
        Collected c{o, {}};
        const bool point = o.Kind == kCollectPointMember || o.Kind == kCollectUpperColumn;
        for (int k = 0; k < 4; ++k)
            c.corners[k] = point ? Pt{plan_.FCOutlineX[k], plan_.FCOutlineY[k]}
                                 : Pt{plan_.SpanOutlineX[k], plan_.SpanOutlineY[k]};
        collected.push_back(c);
    }
    void DrawPointNames(int32_t point) override { names += "point " + std::to_string(point) + ";"; }
    void DrawSpanNames(int32_t street, int32_t first, int32_t last, float) override {
        names +=
            "span " + std::to_string(street) + "," + std::to_string(first) + "," + std::to_string(last) + ";";
    }
    std::vector<Collected> collected;
    std::string names;

  private:
    const FszPlan& plan_;
};

void ExpectFC(const FszPlan& p, const std::vector<Pt>& v) {
    for (std::size_t k = 0; k < v.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(p.FCOutlineX[k], v[k].x, kTol);
        EXPECT_NEAR(p.FCOutlineY[k], v[k].y, kTol);
    }
}

// V0, V3, V4, V7 of the member outline, and the copies V1 = V0, V2 = V3, V5 = V4, V6 = V7.
void ExpectSpan(const FszPlan& p, Pt v0, Pt v3, Pt v4, Pt v7) {
    const Pt want[8] = {v0, v0, v3, v3, v4, v4, v7, v7};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(p.SpanOutlineX[k], want[k].x, kTol);
        EXPECT_NEAR(p.SpanOutlineY[k], want[k].y, kTol);
    }
}

FootingLstRecord Footing(const char* name, int32_t shape, float x, float y, std::array<float, 8> cuts = {}) {
    FootingLstRecord f;
    f.Name.text = name;
    f.ShapeType = shape;
    f.Size3 = {x, y, 0};
    for (int k = 0; k < 4; ++k) f.CutOut[k] = {cuts[2 * k], cuts[2 * k + 1]};
    return f;
}

// A column in the list of `floor` and, for the lookup from the floor below, in that floor's
// base-column list.
void AddColumn(FszPlan& p, int floor, const char* name, int32_t shape, float w, float d, float e = 0) {
    ColumnLstRecord c;
    c.Name.text = name;
    c.ShapeType = shape;
    c.Size3 = {w, d, e};
    p.ColumnEntries[floor].push_back(c);
    BaseColumnLstRecord b;
    b.Name.text = name;
    b.ShapeType = shape;
    b.Size3 = {w, d, e};
    p.BaseColumnEntries[floor].push_back(
        b);  // the base column of that floor, for the pass from the floor below
}

void AddGirder(FszPlan& p, int floor, const char* name, float width, const char* strip = "") {
    GirderLstRecord g;
    g.Name.text = name;
    for (auto& s : g.Sections) s = {width, 0.6f, 0, 0};
    p.GirderEntries[floor].push_back(g);
    NunoLstName n;
    n.Name.text = strip;
    p.StripFootingNames[floor].push_back(n);
}

// Pixels per mm, with the plan origin at pixel (100, 200).
void OnScreen(FszPlan& p, float scale) {
    p.ScreenScale = scale;
    p.OriginX = 100;
    p.OriginY = 200;
}

void NameBeam(FszPlan& p, int street, int segment, const char* name) {
    p.Spans[street][segment].BeamName.Set(name);
}

class FszMemberOutlineTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{2, 0, 2};
    test::RecordingCanvas canvas;
};

TEST_F(FszMemberOutlineTest, FootingCornersByShape) {
    struct Case {
        const char* what;
        int32_t shape;
        std::array<float, 8> cuts;
        std::vector<std::pair<int, Pt>> moved;  // the vertices that leave the rectangle
    };
    // A 2.0 x 1.6 footing about the origin: l = -1, r = 1, b = -0.8, t = 0.8, its corners
    // each held by three vertices.
    const Pt rectangle[12] = {{-1, -0.8f}, {-1, -0.8f}, {-1, -0.8f}, {1, -0.8f}, {1, -0.8f}, {1, -0.8f},
                              {1, 0.8f},   {1, 0.8f},   {1, 0.8f},   {-1, 0.8f}, {-1, 0.8f}, {-1, 0.8f}};
    const Case cases[] = {
        {"no cuts: the rectangle", 1, {}, {}},
        {"notch 0.1 wide, 0.2 deep at the top left",
         3,
         {0.1f, 0.2f},
         {{9, {-0.9f, 0.8f}}, {10, {-0.9f, 0.6f}}, {11, {-1, 0.6f}}}},
        {"chamfer from (l + 0.1, t) to (l, t - 0.2)",
         1,
         {0.1f, 0.2f},
         {{9, {-0.9f, 0.8f}}, {10, {-0.9f, 0.8f}}, {11, {-1, 0.6f}}}},
        {"notches at the other three corners",
         3,
         {0, 0, 0.2f, 0.3f, 0.1f, 0.4f, 0.5f, 0.6f},
         {{0, {-1, -0.4f}},
          {1, {-0.9f, -0.4f}},
          {2, {-0.9f, -0.8f}},
          {3, {0.5f, -0.8f}},
          {4, {0.5f, -0.2f}},
          {5, {1, -0.2f}},
          {6, {1, 0.5f}},
          {7, {0.8f, 0.5f}},
          {8, {0.8f, 0.8f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{0, 0}}, {});
        plan->FootingEntries = {Footing("F1", c.shape, 2.0f, 1.6f, c.cuts)};
        plan->Points[0].Name.Set("F1");
        FszMemberOutline outline(*plan, canvas);
        outline.BuildFCOutline(0);
        std::vector<Pt> want(std::begin(rectangle), std::end(rectangle));
        for (const auto& [k, v] : c.moved) want[k] = v;
        ExpectFC(*plan, want);
        EXPECT_EQ(plan->ColumnShape, 10000);
        EXPECT_EQ(plan->ColumnWidth, 0);
        EXPECT_NEAR(outline.SpanBodyX[8], 0, kTol);
    }
}

// One drawing outlines a point anew after its place, list entry, shape or turn changed; the
// steps each change one of them on the 2.0 x 1.6 footing of the case above.
TEST_F(FszMemberOutlineTest, AnOutlineFollowsEveryChangeOfItsPoint) {
    struct Step {
        const char* what;
        float x;
        int32_t shape;
        std::array<float, 8> cuts;
        float turn;
        std::vector<std::pair<int, Pt>> want;
    };
    const Step steps[] = {
        {"at the origin", 0, 1, {}, 0, {{0, {-1, -0.8f}}, {3, {1, -0.8f}}, {6, {1, 0.8f}}, {9, {-1, 0.8f}}}},
        {"moved 1 along X", 1, 1, {}, 0, {{0, {0, -0.8f}}, {3, {2, -0.8f}}, {6, {2, 0.8f}}, {9, {0, 0.8f}}}},
        // Chamfer from (l + 0.1, t) to (l, t - 0.2).
        {"a chamfer at the top left",
         1,
         1,
         {0.1f, 0.2f},
         0,
         {{9, {0.1f, 0.8f}}, {10, {0.1f, 0.8f}}, {11, {0, 0.6f}}}},
        {"a notch instead", 1, 3, {0.1f, 0.2f}, 0, {{9, {0.1f, 0.8f}}, {10, {0.1f, 0.6f}}, {11, {0, 0.6f}}}},
        // A quarter turn about the centre (1, 0): (dx, dy) goes to (-dy, dx); V0 (0, -0.8) is
        // (-1, -0.8) off the centre, V10 (0.1, 0.6) is (-0.9, 0.6).
        {"turned a quarter", 1, 3, {0.1f, 0.2f}, 0.25f, {{0, {1.8f, -1}}, {10, {0.4f, -0.9f}}}},
    };
    auto plan = StreetPlan({{0, 0}}, {});
    plan->Points[0].Name.Set("F1");
    FszMemberOutline outline(*plan, canvas);
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        plan->Points[0].X = st.x;
        plan->Points[0].RotationTurn = st.turn;
        plan->FootingEntries = {Footing("F1", st.shape, 2.0f, 1.6f, st.cuts)};
        outline.BuildFCOutline(0);
        for (const auto& [k, v] : st.want) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(plan->FCOutlineX[k], v.x, kTol);
            EXPECT_NEAR(plan->FCOutlineY[k], v.y, kTol);
        }
    }
}

TEST_F(FszMemberOutlineTest, ColumnShapesAndTurns) {
    struct Case {
        const char* what;
        int32_t shape;
        float w, d, e;
        float turnA, turnB;
        int32_t eccModeY;
        float eccY;
        Pt at;
        int32_t shapeAfter;
        std::vector<Pt> want;
    };
    const Case cases[] = {
        {"rectangle",
         1,
         0.6f,
         0.4f,
         0,
         0,
         0,
         kEccCentre,
         0,
         {2, 1},
         1,
         {{1.7f, 0.8f}, {2.3f, 0.8f}, {2.3f, 1.2f}, {1.7f, 1.2f}, {1.7f, 1.2f}, {1.7f, 1.2f}}},
        {"a quarter turn about the centre",
         1,
         0.6f,
         0.4f,
         0,
         0,
         0.25f,
         kEccCentre,
         0,
         {2, 1},
         1,
         {{2.2f, 0.7f}, {2.2f, 1.3f}, {1.8f, 1.3f}, {1.8f, 0.7f}}},
        // The offset 0.2 along X is turned with the point: the centre goes to (0, 0.2).
        {"offset turned about the point",
         1,
         0.6f,
         0.4f,
         0,
         0.25f,
         0,
         kEccCentre,
         0.2f,
         {0, 0},
         1,
         {{0.2f, -0.1f}, {0.2f, 0.5f}, {-0.2f, 0.5f}, {-0.2f, -0.1f}}},
        {"round: centre and radius, not turned",
         2,
         0.4f,
         0,
         0,
         0.1f,
         0.25f,
         kEccCentre,
         0,
         {1, 2},
         2,
         {{1, 2}, {0.4f, 0}, {0, 0}}},
        // Chord at 0.15, arc radius (0.09 + 0.01) / 0.2 = 0.5 about (0, -0.25).
        {"rectangle with an arc",
         3,
         0.6f,
         0.4f,
         0.1f,
         0,
         0,
         kEccCentre,
         0,
         {0, 0},
         3,
         {{-0.3f, 0.15f},
          {-0.3f, -0.25f},
          {0.3f, -0.25f},
          {0.3f, 0.15f},
          {0, -0.25f},
          {0, 0.25f},
          {0.1f, 0},
          {0.5f, 0},
          {-0.3f, 0.25f},
          {-0.3f, -0.25f},
          {0.3f, -0.25f},
          {0.3f, 0.25f}}},
        {"arc of no rise is a rectangle",
         3,
         0.6f,
         0.4f,
         0,
         0,
         0,
         kEccCentre,
         0,
         {0, 0},
         1,
         {{-0.3f, -0.2f}, {0.3f, -0.2f}, {0.3f, 0.2f}, {-0.3f, 0.2f}}},
        {"trapezoid",
         4,
         0.6f,
         0.4f,
         0.2f,
         0,
         0,
         kEccCentre,
         0,
         {0, 0},
         4,
         {{-0.3f, -0.2f}, {0.3f, -0.2f}, {-0.1f, 0.2f}, {-0.3f, 0.2f}, {-0.3f, 0.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{c.at.x, c.at.y}}, {});
        AddColumn(*plan, 2, "C1", c.shape, c.w, c.d, c.e);
        FszPointRecord& pt = plan->Points[0];
        pt.Name.Set("C1");
        pt.RotationAxis = c.turnA;
        pt.RotationTurn = c.turnB;
        pt.EccModeY = c.eccModeY;
        pt.EccY = c.eccY;
        FszMemberOutline outline(*plan, canvas);
        outline.BuildFCOutline(0);
        EXPECT_EQ(plan->ColumnShape, c.shapeAfter);
        ExpectFC(*plan, c.want);
    }
}

// A face on the grid line: the first pair of the point shifts the member along Y by half its
// extent in Y, the second along X by half that in X, so a column of unequal sides sits with the
// chosen face on the line. A 0.6 (X) x 0.8 (Y) column at the origin unless said otherwise.
TEST_F(FszMemberOutlineTest, EccentricFacesOfUnequalSides) {
    struct Case {
        const char* what;
        const char* name;
        int32_t shape;
        float turnA, turnB;
        int32_t modeX;  // the first pair: along Y
        float valueX;
        int32_t modeY;  // the second pair: along X
        float valueY;
        std::vector<Pt> want;
    };
    const Case cases[] = {
        {"top face on the line: y -0.4",
         "C1",
         1,
         0,
         0,
         kEccFace1,
         0,
         kEccCentre,
         0,
         {{-0.3f, -0.8f}, {0.3f, -0.8f}, {0.3f, 0}, {-0.3f, 0}}},
        {"bottom face 0.1 below the line: y 0.4 - 0.1",
         "C1",
         1,
         0,
         0,
         kEccFace2,
         0.1f,
         kEccCentre,
         0,
         {{-0.3f, -0.1f}, {0.3f, -0.1f}, {0.3f, 0.7f}, {-0.3f, 0.7f}}},
        {"a value along Y moves by itself",
         "C1",
         1,
         0,
         0,
         kEccCentre,
         0.15f,
         kEccCentre,
         0,
         {{-0.3f, -0.25f}, {0.3f, -0.25f}, {0.3f, 0.55f}, {-0.3f, 0.55f}}},
        {"left face on the line: x 0.3",
         "C1",
         1,
         0,
         0,
         kEccCentre,
         0,
         kEccFace1,
         0,
         {{0, -0.4f}, {0.6f, -0.4f}, {0.6f, 0.4f}, {0, 0.4f}}},
        {"right face 0.05 right of the line: x 0.05 - 0.3",
         "C1",
         1,
         0,
         0,
         kEccCentre,
         0,
         kEccFace2,
         0.05f,
         {{-0.55f, -0.4f}, {0.05f, -0.4f}, {0.05f, 0.4f}, {-0.55f, 0.4f}}},
        {"a value along X moves by itself",
         "C1",
         1,
         0,
         0,
         kEccCentre,
         0,
         kEccCentre,
         -0.1f,
         {{-0.4f, -0.4f}, {0.2f, -0.4f}, {0.2f, 0.4f}, {-0.4f, 0.4f}}},
        {"top and right faces on the lines: centre (-0.3, -0.4)",
         "C1",
         1,
         0,
         0,
         kEccFace1,
         0,
         kEccFace2,
         0,
         {{-0.6f, -0.8f}, {0, -0.8f}, {0, 0}, {-0.6f, 0}}},
        // Turn B of a quarter exchanges the sizes: 0.8 along X, 0.6 along Y about (0, -0.3).
        {"a quarter turn B, top face on the line",
         "C1",
         1,
         0,
         0.25f,
         kEccFace1,
         0,
         kEccCentre,
         0,
         {{0.4f, -0.6f}, {0.4f, 0}, {-0.4f, 0}, {-0.4f, -0.6f}}},
        {"a quarter turn B, left face on the line: centre (0.4, 0)",
         "C1",
         1,
         0,
         0.25f,
         kEccCentre,
         0,
         kEccFace1,
         0,
         {{0.8f, -0.3f}, {0.8f, 0.3f}, {0, 0.3f}, {0, -0.3f}}},
        // Turn A keeps the sizes: the offset (0, -0.4) turns with the point to (0.4, 0).
        {"a quarter turn A, top face on the line",
         "C1",
         1,
         0.25f,
         0,
         kEccFace1,
         0,
         kEccCentre,
         0,
         {{0.8f, -0.3f}, {0.8f, 0.3f}, {0, 0.3f}, {0, -0.3f}}},
        // 0.6 x 0.4 with a rise of 0.1: 0.5 in Y, centre (0, -0.25), chord at -0.1, apex at 0.
        {"an arc side on the line",
         "C3",
         3,
         0,
         0,
         kEccFace1,
         0,
         kEccCentre,
         0,
         {{-0.3f, -0.1f}, {-0.3f, -0.5f}, {0.3f, -0.5f}, {0.3f, -0.1f}, {0, -0.5f}, {0, 0}}},
        // 1.2 x 1.0: centre (0, 0.5) and (-0.6, 0).
        {"footing: bottom face on the line",
         "F1",
         0,
         0,
         0,
         kEccFace2,
         0,
         kEccCentre,
         0,
         {{-0.6f, 0}, {-0.6f, 0}}},
        {"footing: right face on the line", "F1", 0, 0, 0, kEccCentre, 0, kEccFace2, 0, {{-1.2f, -0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{0, 0}}, {});
        AddColumn(*plan, 2, "C1", 1, 0.6f, 0.8f);
        AddColumn(*plan, 2, "C3", 3, 0.6f, 0.4f, 0.1f);
        plan->FootingEntries = {Footing("F1", 1, 1.2f, 1.0f)};
        FszPointRecord& pt = plan->Points[0];
        pt.Name.Set(c.name);
        pt.RotationAxis = c.turnA;
        pt.RotationTurn = c.turnB;
        pt.EccModeX = c.modeX;
        pt.EccX = c.valueX;
        pt.EccModeY = c.modeY;
        pt.EccY = c.valueY;
        FszMemberOutline outline(*plan, canvas);
        outline.BuildFCOutline(0);
        ExpectFC(*plan, c.want);
    }
}

TEST_F(FszMemberOutlineTest, NoNameAndBadIndexGiveAnEmptyOutline) {
    auto plan = StreetPlan({{3, 4}}, {});
    plan->FCOutlineX.fill(5);
    FszMemberOutline outline(*plan, canvas);
    for (int32_t point : {0, -1, 1, 20000}) {
        SCOPED_TRACE(point);
        outline.BuildFCOutline(point);
        for (int k = 0; k < 12; ++k) EXPECT_EQ(plan->FCOutlineX[k], 0);
    }
    outline.DrawFCPoint(0);
    outline.DrawFCPoint(-1);
    EXPECT_TRUE(canvas.calls.empty());
}

// Floor 1 of 2: a footing at the origin with a column of floor 2 standing on it.
class FszUpperColumnTest : public FszMemberOutlineTest {
  protected:
    test::ListGlobals floors{2, 0, 1};
    std::unique_ptr<FszPlan> plan = StreetPlan({{0, 0}}, {});

    void SetUp() override {
        plan->FootingEntries = {Footing("F1", 1, 2.0f, 1.6f)};
        plan->Points[0].Name.Set("F1");
        plan->Points[0].Level = -1.2f;
        AddColumn(*plan, 2, "C2", 1, 0.6f, 0.4f);
        plan->UpperPointCount = 1;
        plan->UpperPoints[0].Name.Set("C2");
        plan->UpperPoints[0].RotationTurn = 0.25f;
    }
};

TEST_F(FszUpperColumnTest, TheColumnAboveIsCollectedAfterTheFooting) {
    Host host(*plan);
    FszMemberOutline outline(*plan, canvas, &host);
    outline.CollectFlags[kCollectFootingColumn] = 1;
    outline.DrawFCPoint(0);
    EXPECT_TRUE(canvas.calls.empty());
    ASSERT_EQ(host.collected.size(), 2u);
    const FszCollectedOutline& own = host.collected[0].outline;
    EXPECT_EQ(own.Kind, kCollectPointMember);
    EXPECT_EQ(own.First, 0);
    EXPECT_EQ(own.Name, "F1");
    EXPECT_FLOAT_EQ(own.LevelA, -1.2f);
    EXPECT_EQ(own.LevelB, -1.0f);
    EXPECT_NEAR(host.collected[0].corners[0].x, -1, kTol);
    EXPECT_NEAR(host.collected[0].corners[3].x, 1, kTol);
    const Collected& above = host.collected[1];
    EXPECT_EQ(above.outline.Kind, kCollectUpperColumn);
    EXPECT_EQ(above.outline.First, -1);
    EXPECT_EQ(above.outline.Name, "C2");
    // The floor-2 column 0.6 x 0.4 turned a quarter: 0.4 along X, 0.6 along Y.
    const Pt want[4] = {{0.2f, -0.3f}, {0.2f, 0.3f}, {-0.2f, 0.3f}, {-0.2f, -0.3f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(above.corners[k].x, want[k].x, kTol);
        EXPECT_NEAR(above.corners[k].y, want[k].y, kTol);
    }
    EXPECT_EQ(plan->UpperFloorDraw, 0);
}

// The column above is the first point of floor 2 within 0.001 of the footing in X and Y,
// whether the pass indexed floor 2's points or walks them all.
TEST_F(FszUpperColumnTest, TheFirstPointAboveWithinTheToleranceIsTaken) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<Pt> above;
        int32_t want;
    } cases[] = {
        {{{0.5f, 0}, {0.0005f, -0.0005f}, {0, 0}}, 1},   // not the exact one: the first near one
        {{{0, 0.5f}, {0.0009f, 0}, {-0.0009f, 0}}, 1},   // the lowest index, not the lowest X
        {{{nan, 0}, {0.001f, 0}, {0, nan}, {0, 0}}, 3},  // 0.001 away is not near
        {{{0, 0.002f}, {inf, 0}, {-inf, 0}}, kNoPoint},
        // Points sharing an X, the near one neither first nor lowest in Y; the lowest index
        // in a later X.
        {{{0, 0.5f}, {0, -0.0004f}, {0.0003f, 0.0002f}, {0, 0}, {0, -0.5f}}, 1},
        {{{0.0004f, 0}, {0, 0.0001f}, {0, 0}, {-0.0002f, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        plan->UpperPointCount = static_cast<int32_t>(c.above.size());
        for (std::size_t j = 0; j < c.above.size(); ++j) {
            plan->UpperPoints[j].Name.Set("C2");
            plan->UpperPoints[j].X = c.above[j].x;
            plan->UpperPoints[j].Y = c.above[j].y;
        }
        for (bool indexed : {false, true}) {
            FszMemberOutline outline(*plan, canvas);
            if (indexed) outline.IndexUpperPoints();
            plan->UpperFloorDraw = 1;
            plan->UpperIndex = 99;
            outline.BuildFCOutline(0);
            EXPECT_EQ(plan->UpperIndex, c.want) << indexed;
        }
    }
}

// An indexed pass keeps each point's answer for its later outlines; a new index looks again,
// and a point the index does not hold, or a pass without an index, walks the floor above.
TEST_F(FszUpperColumnTest, AnIndexedPassLooksEachPointUpOnce) {
    auto upperOf = [this](FszMemberOutline& outline, int32_t point) {
        plan->UpperFloorDraw = 1;
        plan->UpperIndex = 99;
        outline.BuildFCOutline(point);
        return plan->UpperIndex;
    };
    FszMemberOutline indexed(*plan, canvas), walking(*plan, canvas);
    indexed.IndexUpperPoints();
    EXPECT_EQ(upperOf(indexed, 0), 0);
    EXPECT_EQ(upperOf(walking, 0), 0);
    // A second footing added after the index was made, beside the first and on it.
    plan->PointCount = 2;
    plan->Points[1] = plan->Points[0];
    plan->Points[1].X = 3;
    EXPECT_EQ(upperOf(indexed, 1), kNoPoint);
    plan->Points[1].X = 0;
    EXPECT_EQ(upperOf(indexed, 1), 0);
    // The column above moves off the footings and another takes its place.
    plan->UpperPointCount = 2;
    plan->UpperPoints[1] = plan->UpperPoints[0];
    plan->UpperPoints[0].X = 5;
    EXPECT_EQ(upperOf(indexed, 0), 0);
    EXPECT_EQ(upperOf(walking, 0), 1);
    indexed.IndexUpperPoints();
    EXPECT_EQ(upperOf(indexed, 0), 1);
    EXPECT_EQ(upperOf(indexed, 1), 1);
}

// What BuildFCOutline leaves in the plan and in the outline's fields.
struct FCLeft {
    std::array<float, kFszOutlineCorners> x, y;
    int32_t upperMode, upperIndex, columnShape, footingShape;
    float width, depth, extraDepth;
    std::array<float, 11> sizes;
    float eccX, eccY, sectionHeight;
    std::string footingEntry, columnEntry;
    float level, labelX, labelY;
    bool operator==(const FCLeft&) const = default;
};

FCLeft LeftBy(const FszPlan& p, const FszMemberOutline& o) {
    return {p.FCOutlineX,
            p.FCOutlineY,
            p.UpperFloorMode,
            p.UpperIndex,
            p.ColumnShape,
            p.FootingShape,
            p.ColumnWidth,
            p.ColumnDepth,
            p.ColumnExtraDepth,
            p.FootingSizes,
            p.EccOffsetX,
            p.EccOffsetY,
            p.SectionHeight,
            p.FootingEntry.Name.text,
            p.ColumnEntry.Name.text,
            o.CollectLevel,
            o.SpanBodyX[8],
            o.SpanBodyY[8]};
}

// An indexed pass gives a point again what it gave it first, as an outline without an index
// gives it each time, after whatever the plan held before: with and without the floor above,
// for footings and columns found or not, under a column above or none, and nothing.
TEST_F(FszMemberOutlineTest, AnIndexedPassGivesEveryPointTheSameAgain) {
    test::ListGlobals floor2of3{3, 0, 2};
    Building().ProjectHeader.FloorHeights[2] = 3.5f;
    auto plan = StreetPlan({{0, 0}, {4, 0}, {8, 0}, {12, 0}, {16, 0}, {20, 0}, {24, 0}}, {});
    FootingLstRecord f1 = Footing("F1", 1, 2.0f, 1.6f);
    f1.H3 = -1.5f;
    plan->FootingEntries = {f1};
    AddColumn(*plan, 2, "C1", kColumnRect, 0.6f, 0.4f);
    AddColumn(*plan, 2, "C3", kColumnRectExtra, 0.6f, 0.4f);  // no extra depth: a rectangle
    AddColumn(*plan, 3, "C2", kColumnRound, 0.3f, 0);
    // A known and an unknown footing under columns above, a turned column off its centre, an
    // unknown column, no name, a footing with nothing above, an arc-sided column.
    const char* names[] = {"F1", "F9", "C1", "C7", "", "F1", "C3"};
    for (int i = 0; i < 7; ++i) plan->Points[i].Name.Set(names[i]);
    plan->Points[0].Level = 0.2f;
    plan->Points[2].EccModeX = kEccFace1;
    plan->Points[2].EccX = 0.1f;
    plan->Points[2].RotationAxis = 0.1f;
    plan->Points[2].RotationTurn = 0.25f;
    plan->UpperPointCount = 2;
    for (int j = 0; j < 2; ++j) {
        plan->UpperPoints[j].Name.Set("C2");
        plan->UpperPoints[j].X = 4.0f * j;
        plan->UpperPoints[j].EccY = 0.05f;
    }

    FszMemberOutline fresh(*plan, canvas), indexed(*plan, canvas);
    indexed.IndexUpperPoints();
    int step = 0;
    auto build = [&](FszMemberOutline& o, int32_t point, int upper) {
        plan->UpperFloorDraw = static_cast<uint8_t>(upper);
        plan->MemberKind = step % 2 ? kFszBeam : kFszFootingColumn;
        o.CollectFlags[kCollectFootingColumn] = step % 3 == 0;
        // What an earlier lookup left.
        plan->SectionHeight = 100.0f + static_cast<float>(step);
        plan->ColumnShape = 50 + step;
        plan->UpperIndex = 99;
        plan->EccOffsetX = plan->EccOffsetY = 7.0f + static_cast<float>(step);
        plan->FootingEntry.Name.text = plan->ColumnEntry.Name.text = "old";
        o.CollectLevel = o.SpanBodyX[8] = o.SpanBodyY[8] = -60;
        o.BuildFCOutline(point);
        return LeftBy(*plan, o);
    };
    for (const bool upperFirst : {false, true})
        for (int32_t point = 0; point < 7; ++point)
            for (const int upper : {upperFirst ? 1 : 0, upperFirst ? 0 : 1}) {
                SCOPED_TRACE(testing::Message()
                             << "point " << point << " upper " << upper << " step " << step);
                const FCLeft want = build(fresh, point, upper);
                EXPECT_TRUE(build(indexed, point, upper) == want);
                ++step;
            }
}

TEST_F(FszUpperColumnTest, NothingAboveDrawsTheFootingOnly) {
    plan->UpperPoints[0].X = 0.5f;  // not over the point
    OnScreen(*plan, 0.01f);
    FszMemberOutline outline(*plan, canvas);
    outline.DrawFCPoint(0);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(
        canvas.calls[0],
        "polyline 90,208 90,208 90,208 110,208 110,208 110,208 110,192 110,192 110,192 90,192 90,192 90,192 "
        "90,208 pen 800000");
}

TEST_F(FszMemberOutlineTest, ColumnBelowTheTopFloorIsTakenTwice) {
    test::ListGlobals floor2of3{3, 0, 2};
    Building().ProjectHeader.FloorHeights[2] = 3.5f;
    auto plan = StreetPlan({{1, 2}}, {});
    OnScreen(*plan, 0.01f);
    AddColumn(*plan, 2, "C1", kColumnRound, 0.3f, 0);
    plan->Points[0].Name.Set("C1");
    FszMemberOutline drawing(*plan, canvas);
    drawing.DrawFCPoint(0);
    const std::vector<std::string> circle(2, "arc 107,177 113,183 113,180 113,180 pen 000080");
    EXPECT_EQ(canvas.calls, circle);

    Host host(*plan);
    FszMemberOutline collecting(*plan, canvas, &host);
    collecting.CollectFlags[kCollectFootingColumn] = 1;
    collecting.DrawFCPoint(0);
    ASSERT_EQ(host.collected.size(), 2u);
    const int32_t kinds[2] = {kCollectPointMember, kCollectUpperColumn}, firsts[2] = {1, -1};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const FszCollectedOutline& o = host.collected[i].outline;
        EXPECT_EQ(o.Kind, kinds[i]);
        EXPECT_EQ(o.First, firsts[i]);
        EXPECT_EQ(o.ShapeFlag, kCollectRoundShape);
        EXPECT_FLOAT_EQ(o.Radius, 0.3f);
        EXPECT_FLOAT_EQ(o.CentreX, 1);
        EXPECT_FLOAT_EQ(o.CentreY, 2);
        EXPECT_FLOAT_EQ(o.LevelA, 3.5f);  // no level of its own: the floor height
    }
    EXPECT_EQ(canvas.calls, circle);
}

TEST_F(FszMemberOutlineTest, PointColoursAndShapesOnTheCanvas) {
    struct Case {
        const char* what;
        const char* name;
        int32_t shape;
        int32_t state;
        FszKind kind;
        std::string call;
        int32_t stateAfter;
    };
    // 10 pixels a metre, the origin at (100, 200); the point at (1, 2) is pixel (110, 180).
    const Case cases[] = {
        {"column, plain", "C1", 1, 0, kFszFootingColumn,
         "polyline 107,182 113,182 113,178 107,178 107,182 pen 000080", 0},
        {"column, marked", "C1", 1, kMarkMarked, kFszBeam,
         "polyline 107,182 113,182 113,178 107,178 107,182 pen 0000FF", kMarkMarked},
        {"column, being erased", "C1", 1, kMarkErase, kFszFootingColumn,
         "polyline 107,182 113,182 113,178 107,178 107,182 pen E9DBB8", kMarkMarked},
        {"column, applied", "C1", 1, -101, kFszWall,
         "polyline 107,182 113,182 113,178 107,178 107,182 pen 008000", -101},
        {"hover counts only for points and lines", "C1", 1, kMarkHover, kFszPointsLines,
         "polyline 107,182 113,182 113,178 107,178 107,182 pen 00FFFF", kMarkHover},
        {"round column", "C1", 2, 0, kFszFootingColumn, "arc 107,177 113,183 113,180 113,180 pen 000080", 0},
        {"marked footing stays red", "F1", 1, kMarkMarked, kFszFootingColumn,
         "polyline 105,185 105,185 105,185 115,185 115,185 115,185 115,175 115,175 115,175 105,175 105,175 "
         "105,175 "
         "105,185 pen 0000FF",
         kMarkMarked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{1, 2}}, {});
        OnScreen(*plan, 0.01f);
        plan->MemberKind = c.kind;
        AddColumn(*plan, 2, "C1", c.shape, c.shape == 2 ? 0.3f : 0.6f, 0.4f);
        plan->FootingEntries = {Footing("F1", 1, 1.0f, 1.0f)};
        plan->Points[0].Name.Set(c.name);
        plan->Points[0].State = c.state;
        test::RecordingCanvas out;
        FszMemberOutline outline(*plan, out);
        outline.DrawFCPoint(0);
        ASSERT_EQ(out.calls.size(), 1u);
        EXPECT_EQ(out.calls[0], c.call);
        EXPECT_EQ(plan->Points[0].State, c.stateAfter);
        EXPECT_EQ(out.pen.color, clBlack);
    }
}

TEST_F(FszMemberOutlineTest, ArcColumnIsDrawnAsItsSidesAndTheArc) {
    auto plan = StreetPlan({{0, 0}}, {});
    plan->ScreenScale = 0.1f;  // 100 pixels a metre
    plan->OriginX = 100;
    plan->OriginY = 200;
    AddColumn(*plan, 2, "C1", 3, 0.6f, 0.4f, 0.1f);
    plan->Points[0].Name.Set("C1");
    Host host(*plan);
    FszMemberOutline outline(*plan, canvas, &host);
    outline.ShowNames = true;
    outline.DrawFCPoint(0);
    // Radius 0.5 about (0, -0.25), from the chord end (0.3, 0.15) round to (-0.3, 0.15).
    const std::vector<std::string> want = {"polyline 70,185 70,225 130,225 130,185 pen 000080",
                                           "arc 50,175 150,275 130,185 70,185 pen 000080"};
    EXPECT_EQ(canvas.calls, want);
    EXPECT_EQ(host.names, "point 0;");
}

// A beam along one street from (0, 0) to (6, 0).
std::unique_ptr<FszPlan> OneBeam() {
    auto plan = StreetPlan({{0, 0}, {6, 0}}, {{0, 1}});
    plan->MemberKind = kFszBeam;
    NameBeam(*plan, 0, 0, "G1");
    return plan;
}

TEST_F(FszMemberOutlineTest, StraightBandWithoutJoints) {
    struct Case {
        const char* what;
        Pt a, b;
        float ecc;
        Pt v0, v3, v4, v7, label;
    };
    const Case cases[] = {
        {"along X", {0, 0}, {6, 0}, 0, {0, -0.15f}, {6, -0.15f}, {6, 0.15f}, {0, 0.15f}, {3, 0}},
        {"moved to the left",
         {0, 0},
         {6, 0},
         0.1f,
         {0, -0.05f},
         {6, -0.05f},
         {6, 0.25f},
         {0, 0.25f},
         {3, 0.1f}},
        {"along Y", {0, 0}, {0, 6}, 0, {0.15f, 0}, {0.15f, 6}, {-0.15f, 6}, {-0.15f, 0}, {0, 3}},
        {"backwards along Y", {0, 6}, {0, 0}, 0, {-0.15f, 6}, {-0.15f, 0}, {0.15f, 0}, {0.15f, 6}, {0, 3}},
        // Direction (0.6, 0.8), left normal (-0.8, 0.6).
        {"slanting",
         {0, 0},
         {3, 4},
         0,
         {0.12f, -0.09f},
         {3.12f, 3.91f},
         {2.88f, 4.09f},
         {-0.12f, 0.09f},
         {1.5f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{c.a.x, c.a.y}, {c.b.x, c.b.y}}, {{0, 1}});
        plan->MemberKind = kFszBeam;
        NameBeam(*plan, 0, 0, "G1");
        plan->Spans[0][0].BeamEccValue = c.ecc;
        FszMemberOutline outline(*plan, canvas);
        ASSERT_TRUE(outline.BuildSpanOutline(0, 0, 0));
        ExpectSpan(*plan, c.v0, c.v3, c.v4, c.v7);
        EXPECT_NEAR(outline.SpanBodyX[8], c.label.x, kTol);
        EXPECT_NEAR(outline.SpanBodyY[8], c.label.y, kTol);
    }
}

TEST_F(FszMemberOutlineTest, BandsStopAtColumnFaces) {
    struct Case {
        const char* what;
        FszKind kind;
        float width;
        float ecc;
        float level;  // of the column points
        Pt v0, v3, v4, v7;
        int32_t shape = kColumnRect;
    };
    const Case cases[] = {
        {"beam between 0.6 columns",
         kFszBeam,
         0.3f,
         0,
         3,
         {0.3f, -0.15f},
         {5.7f, -0.15f},
         {5.7f, 0.15f},
         {0.3f, 0.15f}},
        // x = sqrt(0.09 - 0.0225) = 0.2598, a crossing with a circle coming to 0.001.
        {"beam between round columns",
         kFszBeam,
         0.3f,
         0,
         3,
         {0.26f, -0.15f},
         {5.74f, -0.15f},
         {5.74f, 0.15f},
         {0.26f, 0.15f},
         kColumnRound},
        {"wide beam passes beside", kFszBeam, 0.8f, 0, 3, {0, -0.4f}, {6, -0.4f}, {6, 0.4f}, {0, 0.4f}},
        // Side 0 meets the faces; side 1 is brought onto the same face lines.
        {"repaired onto the face line",
         kFszBeam,
         0.8f,
         0.2f,
         3,
         {0.3f, -0.2f},
         {5.7f, -0.2f},
         {5.7f, 0.6f},
         {0.3f, 0.6f}},
        {"wall at columns",
         kFszWall,
         0.15f,
         0,
         3,
         {0.3f, -0.075f},
         {5.7f, -0.075f},
         {5.7f, 0.075f},
         {0.3f, 0.075f}},
        {"wall at columns of no level",
         kFszWall,
         0.15f,
         0,
         0,
         {0, -0.075f},
         {6, -0.075f},
         {6, 0.075f},
         {0, 0.075f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = OneBeam();
        plan->MemberKind = c.kind;
        AddGirder(*plan, 2, "G1", c.width);
        plan->Spans[0][0].WallName.Set("W1");
        plan->Spans[0][0].BeamEccValue = plan->Spans[0][0].WallEccValue = c.ecc;
        AddColumn(*plan, 2, "C1", c.shape, c.shape == kColumnRound ? 0.3f : 0.6f, 0.6f);
        for (int i = 0; i < 2; ++i) {
            plan->Points[i].Name.Set("C1");
            plan->Points[i].Level = c.level;
        }
        FszMemberOutline outline(*plan, canvas);
        ASSERT_TRUE(outline.BuildSpanOutline(0, 0, 0));
        ExpectSpan(*plan, c.v0, c.v3, c.v4, c.v7);
    }
}

// One outline object kept over changes of the columns, as the plan window keeps it: every cut
// is made on the faces of the column as it stands now.
TEST_F(FszMemberOutlineTest, ABandFollowsEveryChangeOfItsColumns) {
    struct Step {
        const char* what;
        float width;  // of the column at the first node
        float x;      // of the first node
        float turn;   // of the column at the first node
        Pt v0, v7;
    };
    const Step steps[] = {
        {"0.6 wide", 0.6f, 0, 0, {0.3f, -0.15f}, {0.3f, 0.15f}},
        {"0.8 wide", 0.8f, 0, 0, {0.4f, -0.15f}, {0.4f, 0.15f}},
        {"moved 1 along X", 0.8f, 1, 0, {1.4f, -0.15f}, {1.4f, 0.15f}},
        // A quarter turn puts the 0.6 depth along the band.
        {"turned a quarter", 0.8f, 1, 0.25f, {1.3f, -0.15f}, {1.3f, 0.15f}},
        {"back to 0.6 unturned", 0.6f, 0, 0, {0.3f, -0.15f}, {0.3f, 0.15f}},
    };
    auto plan = OneBeam();
    AddGirder(*plan, 2, "G1", 0.3f);
    for (int i = 0; i < 2; ++i) {
        plan->Points[i].Name.Set(i == 0 ? "C1" : "C2");
        plan->Points[i].Level = 3;
    }
    FszMemberOutline outline(*plan, canvas);
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        plan->ColumnEntries[2].clear();
        plan->BaseColumnEntries[2].clear();
        AddColumn(*plan, 2, "C1", kColumnRect, st.width, 0.6f);
        AddColumn(*plan, 2, "C2", kColumnRect, 0.6f, 0.6f);
        plan->Points[0].X = st.x;
        plan->Points[0].RotationTurn = st.turn;
        ASSERT_TRUE(outline.BuildSpanOutline(0, 0, 0));
        ExpectSpan(*plan, st.v0, {5.7f, -0.15f}, {5.7f, 0.15f}, st.v7);
    }
}

TEST_F(FszMemberOutlineTest, BandsStopAtTheMembersMet) {
    // Floor 1: a beam on street 0 from (0, 0) to (6, 0) and one on street 1 from (6, -5)
    // ending at (6, 0); both 0.35 wide.
    test::ListGlobals floor1{3, 0, 1};
    struct Case {
        const char* what;
        const char* drawn;  // on street 0
        int drawnStreet;
        Pt v0, v3, v4, v7;
    };
    const Case cases[] = {
        // The beam ends at the girder it meets: it stops at the girder's near side.
        {"ends at the nearer side",
         "B1",
         1,
         {6.175f, -5},
         {6.175f, -0.175f},
         {5.825f, -0.175f},
         {5.825f, -5}},
        // The girder ends where the beam ends too: it runs on to the beam's far side.
        {"runs on to the farther side",
         "G1",
         0,
         {0, -0.175f},
         {6.175f, -0.175f},
         {6.175f, 0.175f},
         {0, 0.175f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{0, 0}, {6, 0}, {12, 0}, {6, -5}}, {{0, 1, 2}, {3, 1}});
        plan->MemberKind = kFszBeam;
        AddGirder(*plan, 1, "G1", 0.35f);
        AddGirder(*plan, 1, "B1", 0.35f);
        if (c.drawnStreet == 1) {
            for (int k = 0; k < 2; ++k) NameBeam(*plan, 0, k, "G1");
            plan->Spans[0][0].BeamEnd -= kRunContinues;
            plan->Spans[0][0].BeamArcEnd -= kRunContinues;
            plan->Spans[0][1].BeamStart -= kRunContinues;
            plan->Spans[0][1].BeamArcStart -= kRunContinues;
        } else {
            NameBeam(*plan, 0, 0, "G1");
        }
        NameBeam(*plan, 1, 0, "B1");
        FszMemberOutline outline(*plan, canvas);
        ASSERT_TRUE(outline.BuildSpanOutline(c.drawnStreet, 0, 0));
        ExpectSpan(*plan, c.v0, c.v3, c.v4, c.v7);
        EXPECT_NEAR(plan->GirderWidthB, 0.35f, kTol);
    }
}

// Street 0 from (0, 0) over (6, 0) to (12, 0) with a beam B1 0.35 wide from 0 to 6 and a
// second run from 6 to 12; girder G1 0.4 wide and 0.6 deep passes (6, 0) on street 1 from
// (6, -5) to (6, 5). B1 meets the girder: it stops at its faces x = 5.8 and 6.2. A girder G2
// 0.8 deep as the second run prevails over G1 and runs to the node, x = 6. The second run
// starts where the first ends: a pass takes the node's members once for both when it is the
// same lookup.
TEST_F(FszMemberOutlineTest, RunsMeetingAtANodeInOnePass) {
    test::ListGlobals floor1{3, 0, 1};
    struct Case {
        const char* what;
        const char* second;
        bool girderGoneBetweenPasses;  // else both runs in one pass
        float firstEnd, secondStart;
    };
    const Case cases[] = {
        {"the same beam on", "B1", false, 5.8f, 6.2f},
        {"a deeper girder on", "G2", false, 5.8f, 6.0f},
        {"the girder gone before the next pass", "B1", true, 5.8f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{0, 0}, {6, 0}, {12, 0}, {6, -5}, {6, 5}}, {{0, 1, 2}, {3, 1, 4}});
        plan->MemberKind = kFszBeam;
        AddGirder(*plan, 1, "G1", 0.4f);
        AddGirder(*plan, 1, "B1", 0.35f);
        AddGirder(*plan, 1, "G2", 0.35f);
        for (auto& section : plan->GirderEntries[1].back().Sections) section.Depth = 0.8f;
        NameBeam(*plan, 0, 0, "B1");
        NameBeam(*plan, 0, 1, c.second);
        for (int k = 0; k < 2; ++k) NameBeam(*plan, 1, k, "G1");
        plan->Spans[1][0].BeamEnd -= kRunContinues;
        plan->Spans[1][1].BeamStart -= kRunContinues;
        FszMemberOutline outline(*plan, canvas);
        outline.BeginPass();
        ASSERT_TRUE(outline.BuildSpanOutline(0, 0, 0));
        EXPECT_NEAR(plan->SpanOutlineX[3], c.firstEnd, kTol);
        EXPECT_NEAR(plan->SpanOutlineX[4], c.firstEnd, kTol);
        if (c.girderGoneBetweenPasses) {
            outline.EndPass();
            for (int k = 0; k < 2; ++k) plan->Spans[1][k].BeamName.Clear();
            outline.BeginPass();
        }
        ASSERT_TRUE(outline.BuildSpanOutline(0, 1, 1));
        EXPECT_NEAR(plan->SpanOutlineX[0], c.secondStart, kTol);
        EXPECT_NEAR(plan->SpanOutlineX[7], c.secondStart, kTol);
        outline.EndPass();
    }
}

// Street 0 from (0, 0) over (6, 0) and (12, 0) to (18, 0), each segment a run of beam B1;
// girder G1 0.4 wide passes (6, 0) on street 1, G3 0.8 wide passes (12, 0) on street 2. In
// one pass, in any order, every run stops at the faces of the girders at its own ends: at
// x = 5.8 and 6.2, and 11.6 and 12.4.
TEST_F(FszMemberOutlineTest, EveryRunOfAPassStopsAtTheMembersOfItsOwnEnds) {
    test::ListGlobals floor1{3, 0, 1};
    auto plan = StreetPlan({{0, 0}, {6, 0}, {12, 0}, {18, 0}, {6, -5}, {6, 5}, {12, -5}, {12, 5}},
                           {{0, 1, 2, 3}, {4, 1, 5}, {6, 2, 7}});
    plan->MemberKind = kFszBeam;
    AddGirder(*plan, 1, "G1", 0.4f);
    AddGirder(*plan, 1, "G3", 0.8f);
    AddGirder(*plan, 1, "B1", 0.35f);
    for (int k = 0; k < 3; ++k) NameBeam(*plan, 0, k, "B1");
    for (int street = 1; street < 3; ++street) {
        for (int k = 0; k < 2; ++k) NameBeam(*plan, street, k, street == 1 ? "G1" : "G3");
        plan->Spans[street][0].BeamEnd -= kRunContinues;
        plan->Spans[street][1].BeamStart -= kRunContinues;
    }
    struct Run {
        int segment;
        float start, end;
    };
    const Run runs[] = {{0, 0, 5.8f},     {2, 12.4f, 18}, {1, 6.2f, 11.6f}, {0, 0, 5.8f},
                        {1, 6.2f, 11.6f}, {2, 12.4f, 18}, {1, 6.2f, 11.6f}, {2, 12.4f, 18}};
    FszMemberOutline outline(*plan, canvas);
    outline.BeginPass();
    for (const Run& r : runs) {
        SCOPED_TRACE(r.segment);
        ASSERT_TRUE(outline.BuildSpanOutline(0, r.segment, r.segment));
        EXPECT_NEAR(plan->SpanOutlineX[0], r.start, kTol);
        EXPECT_NEAR(plan->SpanOutlineX[7], r.start, kTol);
        EXPECT_NEAR(plan->SpanOutlineX[3], r.end, kTol);
        EXPECT_NEAR(plan->SpanOutlineX[4], r.end, kTol);
    }
    outline.EndPass();
}

// A quarter circle of radius 10 about the origin from (10, 0) to (0, 10), 0.4 wide.
std::unique_ptr<FszPlan> ArcBeam() {
    auto plan = StreetPlan({{10, 0}, {0, 10}}, {{0, 1}});
    plan->MemberKind = kFszBeam;
    AddGirder(*plan, 2, "G1", 0.4f);
    FszSpanRecord& s = plan->Spans[0][0];
    s.SegType = kSegArc;
    s.ArcRadius = 10;
    s.ArcCentreX = s.ArcCentreY = 0;
    NameBeam(*plan, 0, 0, "G1");
    Settings().InpCondData.OutlineReal = 1.0f;
    return plan;
}

TEST_F(FszMemberOutlineTest, CurvedBandAndItsColumnCut) {
    auto plan = ArcBeam();
    FszMemberOutline outline(*plan, canvas);
    ASSERT_TRUE(outline.BuildSpanOutline(0, 0, 0));
    ExpectSpan(*plan, {9.8f, 0}, {0, 9.8f}, {0, 10.2f}, {10.2f, 0});
    EXPECT_NEAR(outline.SpanBodyX[8], 7.0710678f, kTol);
    EXPECT_NEAR(outline.SpanBodyY[8], 7.0710678f, kTol);

    // A 0.6 column at A: both sides stop on its face y = 0.3, at x = sqrt(r^2 - 0.09) (9.7954
    // and 10.1956), a crossing with an arc coming to 0.001.
    AddColumn(*plan, 2, "C1", 1, 0.6f, 0.6f);
    plan->Points[0].Name.Set("C1");
    ASSERT_TRUE(outline.BuildSpanOutline(0, 0, 0));
    ExpectSpan(*plan, {9.795f, 0.3f}, {0, 9.8f}, {0, 10.2f}, {10.196f, 0.3f});
}

// A round column collected for the composite files: one vertex left of its centre (1, 2) by
// its radius, with the full circle's edge; the same for the column of the floor above.
TEST_F(FszMemberOutlineTest, RoundColumnIsCollectedFromLeftOfItsCentre) {
    test::ListGlobals floor2of3{3, 0, 2};
    auto plan = StreetPlan({{1, 2}}, {});
    AddColumn(*plan, 2, "C1", kColumnRound, 0.3f, 0);
    plan->Points[0].Name.Set("C1");
    FszComplexBuild build(*plan);
    build.CollectFloorOutlines();
    ASSERT_EQ(build.OutlineObjects.size(), 2u);
    for (const MemberOutlineRecord& o : build.OutlineObjects) {
        SCOPED_TRACE(o.Kind);
        EXPECT_EQ(o.Shape, kCollectRoundShape);
        ASSERT_EQ(o.Vertices.size(), 1u);
        const OutlineVertex& v = o.Vertices[0];
        EXPECT_FLOAT_EQ(v.ArcCentreX, 1.0f);
        EXPECT_FLOAT_EQ(v.ArcCentreY, 2.0f);
        EXPECT_GT(v.ArcRadius, 0.1f);
        EXPECT_FLOAT_EQ(v.X, 1.0f - v.ArcRadius);
        EXPECT_FLOAT_EQ(v.Y, 2.0f);
    }
}

// The curved beam collected for the composite files: inner face 9.8 counter-clockwise, outer
// face 10.2 run back (negative), each with its midpoint at 45° (r cos 45°, r sin 45°) carrying
// the face's centre and radius; the label on radius (9.8 + 10.2) / 2 = 10 at 45°.
TEST_F(FszMemberOutlineTest, CurvedBeamIsCollectedWithBothFacesOnTheirArcs) {
    auto plan = ArcBeam();
    FszComplexBuild build(*plan);
    build.CollectFloorOutlines();
    ASSERT_EQ(build.OutlineObjects.size(), 1u);
    const MemberOutlineRecord& beam = build.OutlineObjects[0];
    EXPECT_EQ(beam.Shape, kSegArc);
    const float h = 0.70710678f;
    const struct {
        float x, y, r;
    } want[] = {{9.8f, 0, 9.8f},    {9.8f * h, 9.8f * h, 9.8f},     {0, 9.8f, 0},
                {0, 10.2f, -10.2f}, {10.2f * h, 10.2f * h, -10.2f}, {10.2f, 0, 0}};
    ASSERT_EQ(beam.Vertices.size(), std::size(want));
    for (std::size_t k = 0; k < std::size(want); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(beam.Vertices[k].X, want[k].x, 2e-3f);
        EXPECT_NEAR(beam.Vertices[k].Y, want[k].y, 2e-3f);
        EXPECT_NEAR(beam.Vertices[k].ArcRadius, want[k].r, kTol);
    }
    build.BuildVertexList();
    EXPECT_NEAR(build.OutlineObjects[0].LabelX, 10 * h, 2e-3f);
    EXPECT_NEAR(build.OutlineObjects[0].LabelY, 10 * h, 2e-3f);
    ASSERT_EQ(build.OutlineVertices.size(), std::size(want));
    for (std::size_t k = 0; k < std::size(want); ++k)
        EXPECT_EQ(build.OutlineVertices[k].EdgeType, want[k].r != 0 ? 2 : 0) << k;
}

TEST_F(FszMemberOutlineTest, CurvedBandOnTheCanvas) {
    auto plan = ArcBeam();
    OnScreen(*plan, 0.01f);
    FszMemberOutline outline(*plan, canvas);
    outline.DrawLineMember(0, 0, 0);
    // Inner radius 98 px, outer 102 px about pixel (100, 200).
    const std::vector<std::string> want = {
        "line 198,200 198,200 pen 000000 w1", "arc 2,102 198,298 198,200 100,102 pen 000000",
        "line 100,102 100,102 pen 000000 w1", "line 100,102 100,98 pen 000000 w1",
        "line 100,98 100,98 pen 000000 w1",   "arc -2,98 202,302 202,200 100,98 pen 000000",
        "line 202,200 202,200 pen 000000 w1", "line 202,200 198,200 pen 000000 w1",
    };
    EXPECT_EQ(canvas.calls, want);
}

TEST_F(FszMemberOutlineTest, LineMemberColoursAndCollecting) {
    struct Case {
        const char* what;
        FszKind kind;
        int32_t state;
        float level;
        int32_t func;
        bool partBeam;
        Color pen;
    };
    const Case cases[] = {
        {"plain beam", kFszBeam, 0, kPlanUnset, 3, true, clBlack},
        {"beam with a level in the level function", kFszBeam, 0, 0.1f, 3, true, RgbColor(255, 0, 255)},
        {"level shown only on the beam part", kFszBeam, 0, 0.1f, 3, false, clBlack},
        {"marked beam", kFszBeam, kMarkMarked, kPlanUnset, 1, false, RgbColor(255, 255, 0)},
        {"plain wall", kFszWall, 0, kPlanUnset, 1, false, RgbColor(0, 0, 255)},
        {"wall with a height", kFszWall, 0, 2.5f, 1, false, RgbColor(0, 128, 0)},
        {"wall outlined in red", kFszWall, kMarkOutline, kPlanUnset, 1, false, RgbColor(255, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = OneBeam();
        OnScreen(*plan, 0.02f);
        plan->MemberKind = c.kind;
        plan->FuncNo = c.func;
        FszSpanRecord& s = plan->Spans[0][0];
        s.WallName.Set("W1");
        plan->WallEntries = {test::Named<WallLstRecord>("W1")};
        plan->WallEntries[0].TopThickness = 0.4f;
        s.BeamState = s.WallState = c.state;
        s.BeamLevelEnd = s.WallHeightStart = c.level;
        test::RecordingCanvas out;
        FszMemberOutline outline(*plan, out);
        outline.PartShowsBeam = c.partBeam;
        outline.DrawLineMember(0, 0, 0);
        EXPECT_EQ(out.pen.color, c.pen);
        ASSERT_EQ(out.calls.size(), 1u);
        const int h = c.kind == kFszBeam ? 3 : 4;  // half the width in pixels (0.3 m, 0.4 m)
        auto pt = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y) + " "; };
        EXPECT_EQ(out.calls[0], "polyline " + pt(100, 200 + h) + pt(100, 200 + h) + pt(220, 200 + h) +
                                    pt(220, 200 + h) + pt(220, 200 - h) + pt(220, 200 - h) +
                                    pt(100, 200 - h) + pt(100, 200 - h) + pt(100, 200 + h) + "pen " +
                                    Hex(c.pen));
    }

    // Collecting: nothing on the canvas, the names still written.
    auto plan = OneBeam();
    plan->Spans[0][0].BeamLevelStart = 0.2f;
    plan->Spans[0][0].BeamLevelEnd = 0.3f;
    Host host(*plan);
    FszMemberOutline outline(*plan, canvas, &host);
    outline.CollectFlags[kCollectBeam] = 1;
    outline.ShowNames = true;
    outline.DrawLineMember(0, 0, 0);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(host.names, "span 0,0,0;");
    ASSERT_EQ(host.collected.size(), 1u);
    const FszCollectedOutline& o = host.collected[0].outline;
    EXPECT_EQ(o.ShapeFlag, kSegStraight);
    EXPECT_EQ(o.Kind, kFszBeam);
    EXPECT_EQ(o.Name, "G1");
    EXPECT_FLOAT_EQ(o.LevelA, 0.2f);
    EXPECT_FLOAT_EQ(o.LevelB, 0.3f);
    EXPECT_EQ(o.CentreX, kCollectNoCentre);
    EXPECT_NEAR(host.collected[0].corners[3].x, 6, kTol);
}

TEST_F(FszMemberOutlineTest, UnsetLevelsAreCollectedAtTheListLevel) {
    struct Case {
        const char* what;
        const char* name;
        float own;
        float want;
    };
    // The footing entry has its base at -1.5 (H3): a footing point without a level takes it.
    const Case points[] = {
        {"footing with its level", "F1", -1.2f, -1.2f},
        {"footing without a level", "F1", kPlanUnset, -1.5f},
        {"lower-case footing", "f1", kPlanUnset, -1.5f},
    };
    for (const Case& c : points) {
        auto plan = StreetPlan({{0, 0}}, {});
        plan->FootingEntries = {Footing(c.name, 1, 2.0f, 1.6f)};
        plan->FootingEntries[0].H3 = -1.5f;
        plan->Points[0].Name.Set(c.name);
        plan->Points[0].Level = c.own;
        Host host(*plan);
        FszMemberOutline outline(*plan, canvas, &host);
        outline.CollectFlags[kCollectFootingColumn] = 1;
        outline.DrawFCPoint(0);
        ASSERT_EQ(host.collected.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(host.collected[0].outline.LevelA, c.want) << c.what;
    }

    // The girder G1 has its top at 0.1: an unset beam level at either end becomes it.
    auto plan = OneBeam();
    AddGirder(*plan, 2, "G1", 0.3f);
    plan->GirderEntries[2][0].Top = 0.1f;
    plan->Spans[0][0].BeamLevelEnd = -0.2f;
    Host host(*plan);
    FszMemberOutline outline(*plan, canvas, &host);
    outline.CollectFlags[kCollectBeam] = 1;
    outline.DrawLineMember(0, 0, 0);
    ASSERT_EQ(host.collected.size(), 1u);
    EXPECT_FLOAT_EQ(host.collected[0].outline.LevelA, 0.1f);
    EXPECT_FLOAT_EQ(host.collected[0].outline.LevelB, -0.2f);
}

TEST_F(FszMemberOutlineTest, ContinuousFootingsUnderBeams) {
    struct Case {
        const char* what;
        const char* strip;
        std::vector<std::string> calls;
    };
    // The footing 0.8 wide is 16 pixels across, centred on the beam.
    const Case cases[] = {
        {"footing under the beam",
         "FB1",
         {"polyline 100,208 100,208 220,208 220,208 220,192 220,192 100,192 100,192 100,208 pen 800000"}},
        {"beam without a footing", "", {}},
        {"footing not in the list", "FB2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = OneBeam();
        OnScreen(*plan, 0.02f);
        plan->StripFootingMode = 1;
        AddGirder(*plan, 2, "G1", 0.3f, c.strip);
        plan->FootingEntries = {Footing("FB1", 1, 0.8f, 1.0f)};
        FszMemberOutline outline(*plan, canvas);
        canvas.calls.clear();
        outline.DrawLineMember(0, 0, 0);
        EXPECT_EQ(canvas.calls, c.calls);
    }
}

TEST_F(FszMemberOutlineTest, MembersWithoutNameOrRunDrawNothing) {
    auto plan = OneBeam();
    FszMemberOutline outline(*plan, canvas);
    outline.DrawLineMember(0, 0, 1);  // past the street's spans
    outline.DrawLineMember(3, 0, 0);
    outline.DrawLineMember(0, -1, 0);
    plan->Spans[0][0].BeamName.Clear();
    outline.DrawLineMember(0, 0, 0);
    plan->MemberKind = kFszWall;  // no wall named
    outline.DrawLineMember(0, 0, 0);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_FALSE(outline.BuildSpanOutline(0, 1, 0));
}

}  // namespace
}  // namespace tesk
