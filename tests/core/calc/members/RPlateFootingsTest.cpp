#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/calc/members/RPlateFootings.h"
#include "support/FootingFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// A slab of straight edges through the points, counter-clockwise.
RPlateFootingInputs Slab(const std::vector<GeoPoint>& corners, float spanL, float spanS) {
    RPlateFootingInputs s;
    s.EdgeCount = static_cast<int32_t>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        s.Vertex[i] = corners[i];
        s.EdgeKind[i] = 1;
    }
    s.SpanL = spanL;
    s.SpanS = spanS;
    s.TopLevel = 0;
    s.Thickness = 0.3f;
    s.BelowItemsDepth = 0.1f;
    s.SlabIndex = 0;
    s.SlabName = "R1";
    s.ConcreteKind = 4;
    return s;
}

// The rows of a pass that writes `formula`, or none for "".
std::vector<std::string> OneRow(const char* formula) {
    return *formula ? std::vector<std::string>{formula} : std::vector<std::string>{};
}

RPlateFootingInputs Square() { return Slab({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 10, 10); }

class RPlateFootingsTest : public ::testing::Test {
  protected:
    RPlateFootingsTest() {
        floor.menu.Work->CalcType = kMemberRPlate;
        floor.menu.Work->Member.MemberName = "R1";
    }

    // A listed footing of a x b, height 1.00, its bottom 0.50 below the slab's top, and its point.
    FootingLstRecord& Entry(const std::string& name, float a, float b, int32_t shape = 1) {
        FootingLstRecord& e = floor.AddEntry(name, shape, a, b, 1.0f);
        e.H3 = -0.5f;
        return e;
    }
    FszPointRecord& Point(const std::string& name, float x, float y, float level = kPlanUnset,
                          float rubble = kPlanUnset) {
        return floor.AddPoint(1, name, x, y, level, kPlanUnset, rubble);
    }

    // The pass's area; the excavation pass with RecalcPass set.
    float Sum(int32_t mode) {
        MemberWork& m = floor.menu.Work->Member;
        m.FootingDeductMode = mode;
        m.RecalcPass = mode == kFootingDeductExcavation ? 1 : 0;
        int32_t row = 10;
        DeductFootingOverlap(floor.menu, slab, row);
        m.RecalcPass = 0;
        return m.FootingDeductSum;
    }
    // The concrete pass from row 10: the rows' formulas.
    std::vector<std::string> Rows() {
        floor.menu.Work->Member.FootingDeductMode = kFootingDeductConcrete;
        int32_t row = 10;
        DeductFootingOverlap(floor.menu, slab, row);
        std::vector<std::string> formulas;
        for (int32_t r = 10; r < row; ++r)
            formulas.push_back(
                floor.menu.Work->MemoWork.Concrete.RowFormulas[static_cast<std::size_t>(r)].Text());
        return formulas;
    }
    bool Shown(const std::string& part) const {
        for (const std::string& t : messages.Texts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    test::ScriptedMessages messages;
    test::FootingFloor floor;
    RPlateFootingInputs slab = Square();
};

// Footings under the 10 x 10 slab, 0.30 deep; the footing reaches 0.50 above and below it.
struct PlacedCase {
    const char* label;
    float x, y;
    int32_t shape;
    float a, b, a2;
    std::array<float, 8> cuts;  // corners a..d (top-left, top-right, bottom-left, bottom-right): X, Y
    int32_t eccYMode;           // the first eccentricity, along Y
    float eccY;
    int32_t eccXMode;  // the second, along X
    float eccX;
    float r1, r2;
    const char* formula;  // of the concrete row; "" for none
    float area;           // the levelling and ground-work passes
};

constexpr std::array<float, 8> kNoCuts{};
constexpr std::array<float, 8> kHalfCuts{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

const PlacedCase kPlaced[] = {
    {"inside", 5, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "-(4.00*0.300)", 4},
    {"flush inside", 9, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "-(2.00*2.00*0.300)", 4},
    {"flush outside", 11, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "", 0},
    {"straddling", 10, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "-(2.00*1.00*0.300)", 2},
    {"over a corner", 10, 10, 1, 2, 2, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "-(1.00*1.00*0.300)", 1},
    {"over the first corner", 0, 0, 1, 2, 2, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "-(1.00*1.00*0.300)", 1},
    {"outside", 15, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "", 0},
    {"of no size", 5, 5, 1, 0, 0, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "", 0},
    {"around the slab", 5, 5, 1, 30, 30, 0, kNoCuts, 0, 0, 0, 0, 0, 0, "", 0},
    {"rotated", 9.7f, 5, 1, 4, 1, 0, kNoCuts, 0, 0, 0, 0, 0.25f, 0, "-(0.80*4.00*0.300)", 3.2f},
    {"from its left face", 10, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 1, 0.5f, 0, 0, "-(2.00*0.50*0.300)", 1},
    {"from its right face", 10, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 2, 0.5f, 0, 0, "-(2.00*1.50*0.300)", 3},
    {"from its bottom face", 5, 10, 1, 2, 2, 0, kNoCuts, 1, 0.5f, 0, 0, 0, 0, "-(1.50*2.00*0.300)", 3},
    // The offset turns with the first rotation: from 0.50 left of the point to 0.50 right.
    {"moved and turned", 10, 5, 1, 2, 2, 0, kNoCuts, 0, 0, 3, -0.5f, 0.5f, 0, "-(0.50*2.00*0.300)", 1},
    {"turned a quarter", 10, 5, 1, 4, 2, 0, kNoCuts, 0, 0, 1, 0.5f, 0, 0.25f, "-(0.50*4.00*0.300)", 2},
    {"turned a half", 10, 5, 1, 4, 2, 0, kNoCuts, 0, 0, 1, 0.5f, 0, 0.5f, "-(0.50*2.00*0.300)", 1},
    {"chamfered", 5, 5, 2, 2, 2, 0, kHalfCuts, 0, 0, 0, 0, 0, 0, "-(3.50*0.300)", 3.5f},
    {"chamfered, straddling", 10, 5, 2, 2, 2, 0, kHalfCuts, 0, 0, 0, 0, 0, 0, "-(0.50*3.50*0.300)", 1.75f},
    {"notched", 5, 5, 3, 2, 2, 0, kHalfCuts, 0, 0, 0, 0, 0, 0, "-(3.00*0.300)", 3},
    {"notched, straddling", 10, 5, 3, 2, 2, 0, kHalfCuts, 0, 0, 0, 0, 0, 0, "-(0.50*3.00*0.300)", 1.5f},
    {"one corner cut",
     5,
     5,
     4,
     2,
     2,
     0,
     {0.4f, 0.5f, 0, 0, 0, 0, 0, 0},
     0,
     0,
     0,
     0,
     0,
     0,
     "-(3.90*0.300)",
     3.9f},
    {"narrower top, straddling", 10, 5, 5, 2, 2, 1, kNoCuts, 0, 0, 0, 0, 0, 0, "-(2.00*1.00*0.300)", 2},
    {"wider top", 5, 5, 5, 1, 2, 2, kNoCuts, 0, 0, 0, 0, 0, 0, "-(3.00*0.300)", 3},
};

class PlacedFootingTest : public RPlateFootingsTest, public ::testing::WithParamInterface<PlacedCase> {};

TEST_P(PlacedFootingTest, DeductsTheOverlapInEveryPass) {
    const PlacedCase& c = GetParam();
    FootingLstRecord& e = Entry("F1", c.a, c.b, c.shape);
    e.Size3[2] = c.a2;
    for (std::size_t k = 0; k < 4; ++k) e.CutOut[k] = {c.cuts[2 * k], c.cuts[2 * k + 1]};
    FszPointRecord& p = Point("F1", c.x, c.y);
    p.EccModeX = c.eccYMode;
    p.EccX = c.eccY;
    p.EccModeY = c.eccXMode;
    p.EccY = c.eccX;
    p.RotationAxis = c.r1;
    p.RotationTurn = c.r2;
    EXPECT_EQ(Rows(), OneRow(c.formula));
    EXPECT_NEAR(Sum(kFootingDeductLevelling), c.area, 1e-4);
    EXPECT_NEAR(Sum(kFootingDeductGroundWork), c.area, 1e-4);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

INSTANTIATE_TEST_SUITE_P(Footings, PlacedFootingTest, ::testing::ValuesIn(kPlaced),
                         [](const ::testing::TestParamInfo<PlacedCase>& param) {
                             std::string name;
                             for (const char* q = param.param.label; *q; ++q)
                                 if (std::isalnum(static_cast<unsigned char>(*q))) name += *q;
                             return name;
                         });

TEST_F(RPlateFootingsTest, AFlushFootingIsWidenedByTheMarginsOfItsPass) {
    FootingLstRecord& e = Entry("F1", 1, 1);
    e.H3 = -0.3f;  // the slab's bottom
    Point("F1", 5, 5);
    floor.Rule(0).SetReal(FootingFields::LeanMargin, 0.1f);
    floor.Rule(0).SetReal(FootingFields::GravelMargin, 0.2f);
    EXPECT_EQ(Rows(), std::vector<std::string>{"-(1.00*0.300)"});
    const MemoPart& part = floor.menu.Work->MemoWork.Concrete;
    EXPECT_EQ(part.RowCounts[10].Text(), "=-0.30*1");
    EXPECT_EQ(part.RowValues[10].Text(), "-0.30");
    EXPECT_EQ(part.RowNames[10].Text(), "F控除F1");
    EXPECT_EQ(part.RowTypes[10], 4);
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 1.44f, 1e-4);
    EXPECT_NEAR(Sum(kFootingDeductGroundWork), 1.96f, 1e-4);
    // Dug 0.30 deep: 0.50 beyond each face.
    EXPECT_NEAR(Sum(kFootingDeductExcavation), 4.0f, 1e-4);
}

TEST_F(RPlateFootingsTest, AFlushFootingsFaceOffsetTakesItsMargin) {
    Entry("F1", 1, 1).H3 = -0.3f;
    FszPointRecord& p = Point("F1", 10, 5);
    p.EccModeY = 1;  // its left face 0.50 left of the point
    p.EccY = 0.5f;
    floor.Rule(0).SetReal(FootingFields::LeanMargin, 0.1f);
    EXPECT_EQ(Rows(), std::vector<std::string>{"-(1.00*0.50*0.300)"});
    // Widened to 1.20, its levelling face 0.60 left of the point: 0.60 x 1.20 under the slab.
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 0.72f, 1e-4);
}

TEST_F(RPlateFootingsTest, FlushMeansWithinAMillimetre) {
    Entry("F1", 1, 1);
    FszPointRecord& p = Point("F1", 5, 5, -0.3005f);
    floor.Rule(0).SetReal(FootingFields::LeanMargin, 0.1f);
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 1.44f, 1e-4);
    p.Level = -0.302f;
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 1.0f, 1e-4);
}

TEST_F(RPlateFootingsTest, TheMarginsComeFromTheFootingsNamePage) {
    Entry("FX1", 1, 1).H3 = -0.3f;
    Point("FX1", 5, 5);
    floor.Rule(0).SetReal(FootingFields::LeanMargin, 0.1f);
    floor.menu.Shiyo.Shiyo.Rules.PageName(ShiyoPage::Footing, 0, 2) = "FX";
    floor.menu.Shiyo.Shiyo.Rules.At(ShiyoPage::Footing, 0, 0, 2).SetReal(FootingFields::LeanMargin, 0.25f);
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 2.25f, 1e-4);
}

TEST_F(RPlateFootingsTest, TheExcavationWidensAFootingThatIsNotFlush) {
    Entry("F1", 2, 2);  // 0.50 below the slab's bottom
    Point("F1", 5, 5);
    EXPECT_NEAR(Sum(kFootingDeductExcavation), 9.0f, 1e-4);
}

// Levels of a 2 x 2 footing inside the slab (top 0, bottom -0.30, layers 0.10 below it).
struct LevelCase {
    float bottom, height, belowItems;
    const char* formula;
    float area;
};

class FootingLevelTest : public RPlateFootingsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FootingLevelTest, TheSharedHeightAndTheLayerZoneDecide) {
    const LevelCase& c = GetParam();
    Entry("F1", 2, 2).H1 = c.height;
    Point("F1", 5, 5, c.bottom);
    slab.BelowItemsDepth = c.belowItems;
    EXPECT_EQ(Rows(), OneRow(c.formula));
    EXPECT_NEAR(Sum(kFootingDeductGroundWork), c.area, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Levels, FootingLevelTest,
                         ::testing::Values(LevelCase{-0.5f, 1, 0.1f, "-(4.00*0.300)", 4},
                                           // Wholly within the slab's depth.
                                           LevelCase{-0.2f, 0.1f, 0.1f, "-(4.00*0.100)", 4},
                                           LevelCase{-0.2f, 1, 0.1f, "-(4.00*0.200)", 4},
                                           LevelCase{-0.5f, 0.3f, 0.1f, "-(4.00*0.100)", 4},
                                           // Under the slab: in its layers only when they reach it.
                                           LevelCase{-1.5f, 1, 0.1f, "", 0}, LevelCase{-1.5f, 1, 0.3f, "", 4},
                                           // On its top.
                                           LevelCase{0, 1, 0.1f, "", 0}));

// The depth of a footing's own layers: a footing standing 0.05 above the slab's top counts in the
// layer passes when they reach below the top.
struct LayerCase {
    int32_t item;
    float thickness, rubble;
    bool counts;
};

class FootingLayerTest : public RPlateFootingsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(FootingLayerTest, TheFootingsLayersReachDown) {
    const LayerCase& c = GetParam();
    Entry("F1", 2, 2).BelowLocation = 1;
    Point("F1", 5, 5, 0.05f, c.rubble);
    if (c.item) test::FootingFloor::SetLayer(1, 1, c.item, c.thickness);
    EXPECT_NEAR(Sum(kFootingDeductLevelling), c.counts ? 4.0f : 0.0f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Layers, FootingLayerTest,
                         ::testing::Values(LayerCase{0, 0, kPlanUnset, false},
                                           LayerCase{1, 0.1f, kPlanUnset, true},
                                           // The point's rubble: added without a rubble layer, else
                                           // in place of its thickness.
                                           LayerCase{1, 0.02f, 0.04f, true}, LayerCase{3, 0.01f, 0.1f, true},
                                           LayerCase{3, 0.1f, 0.01f, false},
                                           // An item without a name is no layer.
                                           LayerCase{6, 0.1f, kPlanUnset, false}));

TEST_F(RPlateFootingsTest, OnlyFootingPointsAreDeducted) {
    Entry("f1", 2, 2);
    Entry("C1", 2, 2);
    Point("C1", 5, 5);
    Point("f1", 2, 2);
    EXPECT_EQ(Rows(), std::vector<std::string>{"-(4.00*0.300)"});
    EXPECT_EQ(floor.menu.Work->MemoWork.Concrete.RowNames[10].Text(), "F控除f1");
}

TEST_F(RPlateFootingsTest, AFootingWithoutAnEntryIsLeftOutAndNamed) {
    Entry("F1", 2, 2);
    Point("F1", 10, 5);
    Point("F9", 5, 5);
    EXPECT_EQ(Rows(), std::vector<std::string>{"-(2.00*1.00*0.300)"});
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 2.0f, 1e-4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), std::string(kFootingNotListedMessage) + "基礎 (#1)..R1 F9");
}

TEST_F(RPlateFootingsTest, BadFootingsAreLeftOutAndNamed) {
    Entry("F1", 2, 2, 7);
    Point("F1", 5, 5);
    Entry("F2", 2, 2);
    Point("F2", std::numeric_limits<float>::quiet_NaN(), 5);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Sum(kFootingDeductLevelling), 0);
    EXPECT_TRUE(Shown(std::string(kFootingShapeMessage) + "基礎 (#1)..R1 F1"));
    EXPECT_TRUE(Shown(std::string(kFootingValuesMessage) + "基礎 (#1)..R1 F2"));
}

TEST_F(RPlateFootingsTest, NothingIsDeductedWhenTheConditionIsOff) {
    Entry("F1", 2, 2);
    Point("F1", 5, 5);
    floor.menu.Cond.RMinusF = 0;
    floor.menu.Work->Member.FootingDeductSum = 5;
    EXPECT_TRUE(Rows().empty());
    for (int32_t mode : {1, 2, 3}) EXPECT_EQ(Sum(mode), 0) << mode;
}

TEST_F(RPlateFootingsTest, RowsStopAtTheLastRowOfTheMemo) {
    Entry("F1", 2, 2);
    Point("F1", 2, 2);
    Point("F1", 7, 7);
    floor.menu.Work->Member.FootingDeductMode = kFootingDeductConcrete;
    int32_t row = 109;
    DeductFootingOverlap(floor.menu, slab, row);
    EXPECT_EQ(row, 110);
    EXPECT_EQ(floor.menu.Work->MemoWork.Concrete.RowFormulas[109].Text(), "-(4.00*0.300)");
    EXPECT_TRUE(Shown(kFootingRowsFullMessage));
}

TEST_F(RPlateFootingsTest, AnOverlapLargerThanTheSlabFails) {
    slab.SpanS = 0.1f;  // a span the outline outgrows
    Entry("F1", 2, 2);
    Point("F1", 10, 5);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Sum(kFootingDeductLevelling), 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"(#1)..R1で基礎控除に失敗しました"});
}

TEST_F(RPlateFootingsTest, TheTwentiethEdgeTakesPart) {
    std::vector<GeoPoint> corners;
    for (int k = 0; k <= 17; ++k) corners.push_back({static_cast<float>(k), 0});
    corners.push_back({17, 10});
    corners.push_back({0, 10});
    slab = Slab(corners, 17, 10);
    Entry("F1", 2, 2);
    Point("F1", 0, 5);  // across the last edge, from (0, 10) to (0, 0)
    EXPECT_EQ(Rows(), std::vector<std::string>{"-(1.00*2.00*0.300)"});
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 2.0f, 1e-4);
}

TEST_F(RPlateFootingsTest, AnArcEdgeGivesItsCrossings) {
    // The right edge bulges round (5, 5) to x = 12.07; the footing's corners at y 4 and 6 lie
    // beyond it, and the arc meets those sides at x = 12.
    slab.EdgeKind[1] = 2;
    slab.EdgeArc[1].centreX = 5;
    slab.EdgeArc[1].centreY = 5;
    slab.EdgeArc[1].radius = -std::sqrt(50.0f);
    slab.EdgeForward[1] = 1;
    Entry("F1", 2, 2);
    Point("F1", 12, 5);
    EXPECT_EQ(Rows(), std::vector<std::string>{"-(2.00*1.00*0.300)"});
    EXPECT_NEAR(Sum(kFootingDeductLevelling), 2.0f, 1e-3);
    // Walked the other way the same edge is the chord's far side: the footing is outside.
    slab.EdgeForward[1] = 0;
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RPlateFootingsTest, AnOverlapOfTooManyPointsIsLeftOut) {
    // Twenty arcs of one circle, each nearly all the way round, through the notches of the
    // footing: some 150 crossings.
    const float r = 0.9f;
    std::vector<GeoPoint> corners;
    for (int k = 0; k < 20; ++k) {
        const double t = -2 * std::numbers::pi * k * 5 / 360;
        corners.push_back({static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t))});
    }
    slab = Slab(corners, 2, 2);
    for (std::size_t i = 0; i < 20; ++i) {
        slab.EdgeKind[i] = 2;
        slab.EdgeArc[i].radius = r;
        slab.EdgeForward[i] = 1;
    }
    FootingLstRecord& e = Entry("F1", 2, 2, 3);
    for (auto& cut : e.CutOut) cut = {0.5f, 0.5f};
    Point("F1", 0, 0);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Sum(kFootingDeductLevelling), 0);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kFootingOverlapMessage) + "基礎 (#1)..R1 F1"});
}

TEST_F(RPlateFootingsTest, PointTestsCastRaysOfTheSpan) {
    EXPECT_TRUE(PointInRPlateOutline(slab, {5, 5}));
    EXPECT_TRUE(PointInRPlateOutline(slab, {10, 5}));  // on an edge
    EXPECT_FALSE(PointInRPlateOutline(slab, {10.5f, 5}));
    FootingDeductWork f;
    f.VertexCount = 4;
    f.Vertex[0] = {1, 1};
    f.Vertex[1] = {3, 1};
    f.Vertex[2] = {3, 3};
    f.Vertex[3] = {1, 3};
    EXPECT_TRUE(PointInFootingOutline(slab, f, {2, 2}));
    EXPECT_FALSE(PointInFootingOutline(slab, f, {4, 2}));
    // Rays of 4 L to the right: a slab of span 0.2 does not see an edge 1.0 away.
    slab.SpanL = 0.2f;
    EXPECT_FALSE(PointInRPlateOutline(slab, {5, 5}));
}

}  // namespace
}  // namespace tesk
