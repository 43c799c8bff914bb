#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "core/base/Formula.h"
#include "core/calc/members/GirderLength.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr float kTol = 1e-4f;

TEST(RatioOrZeroTest, ScalesOrGivesZeroForNoDivisor) {
    struct Case {
        float a, b, c, expected;
    };
    const Case cases[] = {{2, 3, 4, 1.5f}, {6, 0.5f, 2, 1.5f}, {2, 3, 0, 0}, {-2, 3, 4, -1.5f}};
    for (const Case& k : cases) EXPECT_FLOAT_EQ(RatioOrZero(k.a, k.b, k.c), k.expected) << k.a << " " << k.c;
}

// A straight girder of 6 m from (0, 0) to (6, 0), its faces at y = -0.2 and 0.2, cut at
// x = 0.3 and 5.7 on this floor.
class GirderLengthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w->CalcFloor = 1;
        MemberWork& m = w->Member;
        m.MemberName = "G1";
        m.EndX = 6;
        m.ClearCorners = {0.3f, -0.2f, 0.3f, 0.2f, 5.7f, -0.2f, 5.7f, 0.2f};
        m.ClearCornersAbove = {0.5f, -0.2f, 0.5f, 0.2f, 5.6f, -0.2f, 5.6f, 0.2f};
        m.StartNodeName = "F1";
        m.StartNodeKind = 1;
        m.EndNodeName = "C1";
        m.EndNodeKind = 2;
    }
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();
    test::ScriptedMessages messages;
};

TEST_F(GirderLengthTest, LengthsFollowTheCornersOfBothFloorsAndTheSlope) {
    struct Case {
        const char* label;
        int32_t floors;
        float rise;  // top level at the end less that at the start
        float clear, floorClear, steep, overStart, overEnd, slope;
    };
    // Over a footing the clear length starts at the corners above (x = 0.5): 5.2, this floor's
    // faces give 5.4; a rise of 4.5 over 6 m slopes by sqrt(1 + 0.75^2) = 1.25 and is steep.
    const Case cases[] = {
        {"two floors, flat", 2, 0, 5.2f, 5.4f, 0, 0.2f, 0.1f, 1},
        {"two floors, steep", 2, 4.5f, 6.5f, 6.75f, 6.5f, 0.2f, 0.1f, 1.25f},
        {"top floor", 1, 0, 5.4f, 5.4f, 0, 0, 0, 1},
        {"falling slope just steep", 1, -1.86f, 5.4f * std::sqrt(1 + 0.31f * 0.31f),
         5.4f * std::sqrt(1 + 0.31f * 0.31f), 5.4f * std::sqrt(1 + 0.31f * 0.31f), 0, 0,
         std::sqrt(1 + 0.31f * 0.31f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        w->Member.TopLevelEnd = c.rise;
        LineMemberScene s{*w, *plans, *lists, c.floors};
        CalcLineMemberLength(s);
        const MemberWork& m = w->Member;
        EXPECT_NEAR(m.SpanL, c.clear, kTol);
        EXPECT_NEAR(m.FloorClearLength, c.floorClear, kTol);
        EXPECT_NEAR(m.SteepLength, c.steep, kTol);
        EXPECT_NEAR(m.StartOverFootingLength, c.overStart, kTol);
        EXPECT_NEAR(m.EndOverFootingLength, c.overEnd, kTol);
        EXPECT_NEAR(m.SlopeFactor, c.slope, kTol);
        EXPECT_EQ(m.HaunchLengthStart, 0);  // no list entry
    }
}

TEST_F(GirderLengthTest, ArcFacesAreMeasuredAlongTheirArcs) {
    MemberWork& m = w->Member;
    m.MemberShape = 2;
    m.StartX = 5, m.EndX = 0, m.EndY = 5;
    m.ArcRadius = 5;
    m.FaceRadiusA = 4.8f;
    m.FaceRadiusB = 5.2f;
    m.ClearCorners = {4.8f, 0, 5.2f, 0, 0, 4.8f, 0, 5.2f};
    LineMemberScene s{*w, *plans, *lists, 1};
    CalcLineMemberLength(s);
    // A quarter of the circles of radius 4.8 and 5.2: their mean is a quarter of radius 5.
    const float quarter = static_cast<float>(std::numbers::pi) * 5 / 2;
    EXPECT_NEAR(m.SpanL, quarter, 1e-3f);
    EXPECT_NEAR(m.SlopeFactor, 1, kTol);
}

TEST_F(GirderLengthTest, HaunchZonesAreFormulasInTheClearLengthAndWrongOnesAreReportedOnce) {
    MemberWork& m = w->Member;
    m.ListIndex = 0;
    m.HaunchTextStart = "l/4";
    m.HaunchTextEnd = "L/0";
    LineMemberScene s{*w, *plans, *lists, 1};
    CalcLineMemberLength(s);
    CalcLineMemberLength(s);
    EXPECT_NEAR(m.HaunchLengthStart, 1.35f, kTol);
    EXPECT_EQ(m.HaunchLengthEnd, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    EXPECT_EQ(text.rfind(kMemberFormulaMessage, 0), 0u);
    EXPECT_NE(text.find("G1"), std::string::npos);
    EXPECT_NE(text.find("L/0"), std::string::npos);
    EXPECT_NE(text.find(kFormulaDivideByZero), std::string::npos);
    EXPECT_EQ(m.ConcreteLengthDeduction, 0);
    EXPECT_EQ(m.FormworkLengthDeduction, 0);
}

}  // namespace
}  // namespace tesk
