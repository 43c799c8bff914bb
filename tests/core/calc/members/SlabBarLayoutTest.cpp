#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/calc/members/SlabCalcS2.h"
#include "support/ScriptedMessages.h"
#include "support/SlabRows.h"

namespace tesk {
namespace {

using test::PitchRow;

IronRow Counted(int32_t dia, int32_t count) {
    IronRow r;
    r.Dia1 = dia;
    r.Number1 = count;
    r.NumberKind = 1;
    return r;
}

// Direction 1 of a slab 6 m x 4 m with 1 m end widths: the bars spread across L, the centre
// strip 4 m wide. Diameter rows stand for themselves.
struct SlabBarLayoutTest : ::testing::Test {
    void SetUp() override {
        MemberWork& m = w->Member;
        m.MemberName = "S1";
        m.SlabL = 6;
        m.SlabS = 4;
        m.SlabEndTexts = {"1.0", "1.0", "1.0", "1.0"};
    }
    // Zone rows 0..7 of direction 1.
    void Zones(const std::array<IronRow, 8>& rows) {
        MemberWork& m = w->Member;
        for (std::size_t k = 0; k < 6; ++k) m.SlabRows[k] = rows[k];
        m.SlabGroup4Rows[0] = rows[6];
        m.SlabGroup4Rows[1] = rows[7];
    }
    int32_t Top(int s) const { return data.Bars.TopBarCount[static_cast<std::size_t>(s)]; }
    int32_t TopDia(int s) const { return data.Bars.TopBarDia[static_cast<std::size_t>(s)]; }
    int32_t Bottom(int s) const { return data.Bars.BottomBarCount[static_cast<std::size_t>(s)]; }
    int32_t BottomDia(int s) const { return data.Bars.BottomBarDia[static_cast<std::size_t>(s)]; }

    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    SlabDataSet data;
    FszSlabRecord slot;
    test::ScriptedMessages messages;
};

TEST_F(SlabBarLayoutTest, OneBarOverTheWholeSlabIsAMesh) {
    const IronRow d10 = PitchRow(1, 200);
    Zones({d10, d10, d10, d10, d10, d10, d10, d10});
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(w->Member.SlabMeshFlag, 1);
    EXPECT_EQ(TopDia(kMeshSlot), 1);
    EXPECT_EQ(Top(kMeshSlot), 31);  // 6000 / 200 + 1
    EXPECT_EQ(Bottom(kMeshSlot), 31);
    EXPECT_EQ(Top(kCentreThroughSlot), 0);
    EXPECT_EQ(w->Member.SlabRows[0].Number2, 200);  // a pitch row's second pitch is its first

    w->Setup.MeshNoPlusOne = 1;
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(Top(kMeshSlot), 30);
}

TEST_F(SlabBarLayoutTest, EndAndMiddleBarsMatchIntoThroughAndExtraBars) {
    // Top: centre strip D10 at 200 over both parts, edge strips D13 at 200. Bottom centre strip:
    // 8 bars at the ends and 6 in the middle; bottom edge strips 7 and 6.
    Zones({PitchRow(1, 200), PitchRow(1, 200), PitchRow(2, 200), Counted(1, 8), Counted(1, 6), Counted(1, 7),
           PitchRow(2, 200), Counted(1, 6)});
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(w->Member.SlabMeshFlag, 0);
    EXPECT_EQ(Top(kCentreThroughSlot), 21);  // 4000 / 200 + 1
    EXPECT_EQ(Top(kCentreEndSlot) + Top(kCentreMiddleSlot), 0);
    EXPECT_EQ(TopDia(kEdgeThroughSlot), 2);
    EXPECT_EQ(Top(kEdgeThroughSlot), 5);  // 1000 / 200 + 1, less one per edge strip
    EXPECT_EQ(Bottom(kCentreThroughSlot), 6);
    EXPECT_EQ(Bottom(kCentreEndSlot), 2);
    EXPECT_EQ(Bottom(kEdgeThroughSlot), 6);
    EXPECT_EQ(Bottom(kEdgeEndSlot), 0);  // a difference of one is dropped

    // Different bars at the ends and in the middle run no bar through.
    Zones({PitchRow(2, 200), PitchRow(1, 200), {}, {}, {}, {}, {}, {}});
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(Top(kCentreThroughSlot), 0);
    EXPECT_EQ(TopDia(kCentreEndSlot), 2);
    EXPECT_EQ(Top(kCentreEndSlot), 21);
    EXPECT_EQ(TopDia(kCentreMiddleSlot), 1);
    EXPECT_EQ(Top(kCentreMiddleSlot), 21);
}

TEST_F(SlabBarLayoutTest, TopEndBarsBendIntoBottomMiddleBars) {
    // Top end-only D13 x 5, bottom middle-only D13 x 3 in the centre strip.
    Zones({Counted(2, 5), Counted(1, 4), {}, Counted(3, 4), Counted(2, 3), {}, {}, {}});
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(Top(kCentreBendSlot), 0);  // the bend switch is off
    EXPECT_EQ(Bottom(kCentreMiddleSlot), 3);

    w->Member.SlabBends[0] = 1;
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(TopDia(kCentreBendSlot), 2);
    EXPECT_EQ(Top(kCentreBendSlot), 3);
    EXPECT_EQ(Top(kCentreEndSlot), 2);
    EXPECT_EQ(BottomDia(kCentreMiddleSlot), 0);
    EXPECT_EQ(Bottom(kCentreMiddleSlot), 0);
    EXPECT_EQ(Bottom(kCentreBendSlot), 0);
}

TEST_F(SlabBarLayoutTest, ShoulderBarsReplaceCentreBarsAndANegativeCentreIsNamed) {
    Zones({PitchRow(1, 200), PitchRow(1, 200), PitchRow(2, 200), {}, {}, {}, PitchRow(2, 200), {}});
    w->Member.SlabRows[12] = Counted(1, 2);
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(TopDia(kShoulderSlot), 1);
    EXPECT_EQ(Top(kShoulderSlot), 2);
    EXPECT_EQ(Top(kCentreThroughSlot), 19);
    EXPECT_TRUE(messages.shown.empty());

    // 4 m ends on a 6 m spread leave no centre strip: its width counts 0 (one bar), named once.
    w->Member.SlabEndTexts = {"1.0", "L-2", "1.0", "L-2"};
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(Top(kCentreThroughSlot), 0);  // one bar less the two shoulder bars
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("S1"), std::string::npos);
}

TEST_F(SlabBarLayoutTest, TiesOverTheWholeSlabOrCellByCell) {
    MemberWork& m = w->Member;
    const IronRow d10 = PitchRow(1, 200);
    m.SlabTieRows[0] = {d10, d10, d10, d10};
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(data.Bars.TieDia[0], 1);
    EXPECT_EQ(data.Bars.TieCount[0], 21 * 31);  // 4 m and 6 m at 200
    EXPECT_EQ(data.Bars.TieCount[2], 0);
    SlabBarLayout(*w, data, slot, 2, false);
    EXPECT_EQ(data.Bars.TieCount[0], 0);  // direction 2 lays no ties

    // Cell by cell at 300: the centre strip's end parts (1 m along, 4 m across, both ends) and
    // its middle part (2 m along less two, 4 m across).
    m.SlabTieRows[0] = {PitchRow(1, 300), PitchRow(2, 300), {}, {}};
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(data.Bars.TieCount[0], 5 * 15 * 2);
    EXPECT_EQ(data.Bars.TieDia[2], 2);
    EXPECT_EQ(data.Bars.TieCount[2], (8 - 2) * 15);

    // The same ties in both parts whose bars share a pitch join over the whole of S.
    m.SlabTieRows[0] = {PitchRow(1, 300), PitchRow(1, 300), {}, {}};
    m.SlabRows[0] = m.SlabRows[1] = PitchRow(1, 200);
    SlabBarLayout(*w, data, slot, 1, false);
    EXPECT_EQ(data.Bars.TieCount[0], 15 * 15);
    EXPECT_EQ(data.Bars.TieCount[2], 0);
}

TEST_F(SlabBarLayoutTest, OpeningsCutTheBarsOfTheZonesTheyLieIn) {
    // Top centre strip: D13 at 200 at the ends, D10 at 200 in the middle; nothing else.
    Zones({PitchRow(2, 200), PitchRow(1, 200), {}, {}, {}, {}, {}, {}});
    slot.OpeningCount = 4;
    const char* sizes[] = {"1.0*0.8", "1.0*0.8", "0.5*1.0", "1.0*("};
    const int32_t codes[] = {5, 14, 5, 5};
    for (std::size_t i = 0; i < 4; ++i) {
        slot.OpeningTexts[i].Set(sizes[i]);
        slot.OpeningPositions[i] = codes[i];
        slot.OpeningCounts[i] = 1;
    }
    w->Member.ListOpeningX[0] = 1.5f;
    w->Member.ListOpeningY[0] = 0.6f;
    w->Member.ListOpeningPos[0] = "B";
    w->Member.ListOpeningDeductBars[0] = 1;
    SlabBarLayout(*w, data, slot, 1, false);
    const auto& plan = data.Bars.TopPlanOpeningCuts;
    // The centre cell: 1.0 m across the bars of the middle part (6 bars less the two at its
    // edges), 0.8 m along them.
    EXPECT_EQ(plan[0][0][0].Dia, 1);
    EXPECT_EQ(plan[0][0][0].Count, 4);
    EXPECT_FLOAT_EQ(plan[0][0][0].Length, 0.8f);
    EXPECT_EQ(plan[0][0][1].Count, 0);
    // The middle column taken whole: both end parts (doubled) over their 1 m, the middle part
    // over its 2 m.
    EXPECT_EQ(plan[1][0][0].Dia, 2);
    EXPECT_EQ(plan[1][0][0].Count, 8);
    EXPECT_FLOAT_EQ(plan[1][0][0].Length, 1.0f);
    EXPECT_EQ(plan[1][0][1].Dia, 1);
    EXPECT_EQ(plan[1][0][1].Count, 4);
    EXPECT_FLOAT_EQ(plan[1][0][1].Length, 2.0f);
    EXPECT_EQ(plan[2][0][0].Count, 0);  // 0.5 m2 is not deducted
    EXPECT_EQ(plan[3][0][0].Count, 0);  // a size that does not parse cuts nothing
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("1.0*("), std::string::npos);
    // The list opening at B: the centre cell, 1.5 m across (9 bars less two).
    const auto& list = data.Bars.TopListOpeningCuts;
    EXPECT_EQ(list[0][0].Dia, 1);
    EXPECT_EQ(list[0][0].Count, 7);
    EXPECT_FLOAT_EQ(list[0][0].Length, 0.6f);

    SlabBarLayout(*w, data, slot, 1, true);
    EXPECT_EQ(data.Bars.TopPlanOpeningCuts[2][0][0].Count, 2);  // deducted too: 0.5 m across, 4 bars less two
}

}  // namespace
}  // namespace tesk
