#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcMenu.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Bar rows D22 (row 5, longest stock 12 m), D25, D29 (row 7, 5 m); row 20 has no name.
class CalcJointsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        InputDefaultsState& d = Defaults();
        d.TeiRange[1][5] = 17;
        d.TeiRange[1][6] = 17;
        d.TeiRange[1][7] = 3;  // 5 m
    }
    test::ScriptedMessages msgs_;
};

// A bar of `length` on `row` against the weld threshold row: its joints and welded flag.
struct JointCase {
    int32_t row, threshold;
    float length;
    int32_t joints;
    uint8_t welded;
};
void ExpectJoints(std::span<const JointCase> cases) {
    for (const JointCase& c : cases) {
        uint8_t welded = 9;
        EXPECT_EQ(JointCount(c.row, c.threshold, welded, c.length), c.joints) << c.row << " " << c.length;
        EXPECT_EQ(welded, c.welded) << c.row << " " << c.threshold;
    }
}

TEST_F(CalcJointsTest, JointsByTheLongestStockLength) {
    const JointCase cases[] = {
        {5, 7, 12.5f, 1, 0},  {5, 7, 12.0f, 1, 0},  // an exact stock length keeps its joint
        {5, 7, 11.99f, 0, 0}, {5, 7, 24.0f, 2, 0}, {7, 7, 12.0f, 2, 1},  // 5 m stock
        {6, 6, 1.0f, 0, 1},   {6, 7, 1.0f, 0, 0},  {6, 20, 1.0f, 0, 0},  // D25 against D25, D29, no name
        {20, 7, 12.0f, 3, 0}, {5, 7, 1e30f, 0, 0}, {5, 7, std::nanf(""), 0, 0},  // stock index 0: 3.5 m
    };
    ExpectJoints(cases);
    uint8_t welded = 0;
    EXPECT_EQ(JointCountFixed15(5, 7, welded, 4.5f), 3);
    EXPECT_EQ(SlabJointCount(5, 7, welded, 25.0f), 2.0f);
    EXPECT_EQ(GirderJointCount(5, 7, welded, 12.0f), 1.0f);
}

TEST_F(CalcJointsTest, AStockIndexOutsideTheTableGivesNoJoints) {
    Defaults().TeiRange[1][5] = 18;
    uint8_t welded = 0;
    EXPECT_EQ(JointCount(5, 7, welded, 30.0f), 0);
    Defaults().TeiRange[1][5] = -1;
    EXPECT_EQ(JointCount(5, 7, welded, 30.0f), 0);
    EXPECT_EQ(JointCount(101, 7, welded, 30.0f), 0);
}

TEST_F(CalcJointsTest, ARowWithoutAStockLengthHasNoJointsAndIsNamedOncePerRun) {
    const CalcMenuLifetime window(0);
    InputDefaultsState& d = Defaults();
    d.TeiRange[1][6] = 18;  // D25: an index beyond the stock lengths
    d.TeiLengths[3] = 0;    // D29: its 5 m taken away
    const JointCase cases[] = {
        {5, 7, 12.5f, 1, 0},                       // D22 keeps its 12 m
        {6, 6, 30.0f, 0, 1}, {6, 7, 30.0f, 0, 0},  // D25: welded or not, no joints
        {7, 7, 30.0f, 0, 1}, {7, 20, 0.0f, 0, 0},  // D29
    };
    ExpectJoints(cases);
    uint8_t welded = 0;
    EXPECT_EQ(SlabJointCount(6, 7, welded, 30.0f), 0.0f);
    EXPECT_EQ(GirderJointCount(7, 7, welded, 30.0f), 0.0f);
    // Two diameters met again and again: the run names the first once.
    ASSERT_EQ(msgs_.Texts(), std::vector<std::string>{std::string(kNoStockLengthMessage) + "D25"});
    EXPECT_EQ(msgs_.shown[0].kind, MsgKind::Error);

    // The next run starts with its notes forgotten.
    CalcMenu().RunNotes.Clear();
    EXPECT_EQ(JointCount(7, 7, welded, 30.0f), 0);
    EXPECT_EQ(JointCount(6, 7, welded, 30.0f), 0);
    EXPECT_EQ(msgs_.Texts(), (std::vector<std::string>{std::string(kNoStockLengthMessage) + "D25",
                                                       std::string(kNoStockLengthMessage) + "D29"}));
}

TEST_F(CalcJointsTest, BarsByPitch) {
    struct Case {
        float length;
        int32_t pitch, calcType;
        uint8_t centreOut;
        const char* tolerance;
        int32_t bars;
    };
    const Case cases[] = {
        {3.0f, 200, kMemberWall, 0, "", 16},
        {3.1f, 200, kMemberWall, 0, "", 17},
        {0.0f, 200, kMemberWall, 0, "", 1},
        {3.0f, 0, kMemberWall, 0, "", 0},
        {3.0f, 200, kMemberGirder, 1, "0.05", 16},  // centre-out is a slab rule
        {3.0f, 200, kMemberSlab, 0, "0.05", 16},
        // H = 1500, 7 pitches and a rest of 100 on each side of the centre bar.
        {3.0f, 200, kMemberSlab, 1, "0.05", 17},
        {3.0f, 200, kMemberRPlate, 1, "0.05", 17},
        {3.0f, 200, kMemberSlab, 1, "0.1", 15},
        {2.8f, 200, kMemberSlab, 1, "0.1", 15},  // H = 1400, no rest
        {1e30f, 200, kMemberWall, 0, "", 0},
        {std::nanf(""), 200, kMemberSlab, 1, "0.1", 0},
    };
    const auto w = std::make_unique<CalcWork>();
    for (const Case& c : cases) {
        w->CalcType = c.calcType;
        w->Setup.CentreOutBars = c.centreOut;
        w->Setup.CentreOutTolerance = c.tolerance;
        EXPECT_EQ(BarCountByPitch(c.length, c.pitch, *w), c.bars)
            << c.length << " " << c.calcType << " " << c.tolerance;
    }
    EXPECT_TRUE(msgs_.shown.empty());
}

TEST_F(CalcJointsTest, AToleranceThatIsNoNumberStopsTheRunOnce) {
    const auto w = std::make_unique<CalcWork>();
    w->CalcType = kMemberSlab;
    w->Setup.CentreOutBars = 1;
    w->Setup.CentreOutTolerance = "abc";
    EXPECT_EQ(BarCountByPitch(3.0f, 200, *w), 17);  // as with no tolerance
    EXPECT_EQ(BarCountByPitch(3.0f, 200, *w), 17);
    ASSERT_EQ(msgs_.shown.size(), 1u);
    EXPECT_EQ(msgs_.LastText(), std::string(kCentreOutToleranceMessage) + "abc");
    EXPECT_EQ(AppState().CalcCancel, 1);
}

TEST(CalcSpanTest, SpanLinesOfFlatIndexes) {
    const std::vector<int32_t> counts = {3, 2, 4};
    struct Case {
        int32_t n, line, inLine;
    };
    const Case cases[] = {{0, 0, 0}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}, {5, 2, 0}, {8, 2, 3}, {9, 0, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetSpanLine(c.n, counts), c.line) << c.n;
        int32_t line = -1;
        EXPECT_EQ(GetSpanInLine(c.n, counts, line), c.inLine) << c.n;
        EXPECT_EQ(line, c.line) << c.n;
    }
    EXPECT_EQ(GetLineFirstSpan(0, counts), 0);
    EXPECT_EQ(GetLineFirstSpan(2, counts), 5);
    EXPECT_EQ(GetLineFirstSpan(3, counts), 9);
    EXPECT_EQ(GetSpanLine(0, {}), 0);
}

TEST(CalcWeldSlotTest, LabelsKeepTheirSlotsAndNewOnesTakeTheHighestFree) {
    CalcGasStrings slots;
    slots.Labels.Slots[0].Set("D10");
    slots.Labels.Slots[1].Set("D13");
    EXPECT_EQ(GasStringSlot(slots, "D13"), 2);
    EXPECT_EQ(GasStringSlot(slots, "D13/D16"), 57);
    EXPECT_EQ(GasStringSlot(slots, "X"), 56);
    EXPECT_EQ(GasStringSlot(slots, "D13/D16"), 57);
    EXPECT_EQ(slots.Labels.Slots[56].Text(), "D13/D16");
    EXPECT_EQ(slots.Used[1], 1.0f);
    EXPECT_EQ(slots.Used[0], 0.0f);

    slots.Used.fill(1);
    EXPECT_EQ(GasStringSlot(slots, "NEW"), 0);
    EXPECT_EQ(GasStringSlot(slots, "D10"), 1);  // a label already there still has its slot
    for (const auto& s : slots.Labels.Slots) EXPECT_NE(s.Text(), "NEW");
}

TEST(CalcArcTest, LengthAndRiseOfArcs) {
    struct Case {
        float x2, y2;  // from (2, 0) round (0, 0), radius 2, counter-clockwise
        float length, rise;
    };
    const double pi = 3.14159265358979;
    const Case cases[] = {
        {0, 2, static_cast<float>(pi), static_cast<float>(2 - 2 * std::cos(pi / 4))},  // a quarter: 0.586
        {-2, 0, static_cast<float>(2 * pi), 2.0f},                                     // a half: the radius
        {0, -2, static_cast<float>(3 * pi),
         static_cast<float>(2 + 2 * std::cos(pi / 4))},  // 3.414, past a half turn
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ArcLength(2, 0, 0, 0, c.x2, c.y2, 2), c.length, 1e-5) << c.x2 << " " << c.y2;
        EXPECT_NEAR(ArcRise(2, 0, 0, 0, c.x2, c.y2, 2), c.rise, 1e-5) << c.x2 << " " << c.y2;
    }
    EXPECT_EQ(ArcLength(2, 0, 0, 0, 2, 0, 2), 0.0f);
}

TEST(CalcMarginTest, ExcavationMarginsByPattern) {
    struct Case {
        int32_t pattern;
        float depth;
        float margin;
    };
    const Case cases[] = {
        {1, 1.0f, 0.55f}, {1, 2.0f, 0.7f},  {1, 2.1f, 0.915f}, {1, 5.0f, 1.35f},  {1, 6.0f, 2.4f},
        {2, 2.0f, 0.7f},  {2, 3.0f, 0.95f}, {2, 6.0f, 2.4f},   {3, 1.0f, 0.5f},   {3, 1.5f, 0.725f},
        {3, 4.0f, 1.1f},  {3, 5.0f, 2.0f},  {5, 1.0f, 0.5f},   {5, 1.5f, 0.875f}, {5, 6.0f, 2.0f},
        {6, 1.5f, 0.4f},  {6, 1.6f, 0.9f},  {6, 2.0f, 0.9f},   {6, 2.5f, 1.2f},   {6, 3.5f, 1.5f},
        {0, 2.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(YoboriMargin(c.depth, c.pattern, "0.8"), c.margin, 1e-6) << c.pattern << " " << c.depth;
    EXPECT_FLOAT_EQ(YoboriMargin(9.0f, kYoboriFixed, "0.8"), 0.8f);
    EXPECT_FLOAT_EQ(YoboriMargin(9.0f, kYoboriFixed, "x"), 0.0f);
}

TEST(CalcMarginTest, AFixedMarginThatIsNoNumberIsRefusedBeforeTheRun) {
    test::ScriptedMessages msgs;
    EXPECT_TRUE(CheckYoboriFix(kYoboriFixed, "0.8"));
    EXPECT_TRUE(CheckYoboriFix(1, "x"));  // only pattern 4 reads it
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_FALSE(CheckYoboriFix(kYoboriFixed, "x"));
    EXPECT_EQ(msgs.LastText(), std::string(kYoboriFixMessage) + "x");
}

}  // namespace
}  // namespace tesk
