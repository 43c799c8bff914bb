#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/plan/FszOutline.h"
#include "core/state/Global.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using Pt = test::PlanPt;
using test::StreetPlan;

// Two bays: 0 1 2 along Y = 0, 3 4 5 along Y = 5; streets Y1, Y2, X1, X2 (the middle line), X3.
constexpr int kMiddle = 3;
std::unique_ptr<FszPlan> TwoBays() {
    return StreetPlan({{0, 0}, {6, 0}, {12, 0}, {0, 5}, {6, 5}, {12, 5}},
                      {{0, 1, 2}, {3, 4, 5}, {0, 3}, {1, 4}, {2, 5}});
}

std::vector<int> Corners(const FszSlabRecord& r) {
    return {r.Vertices.begin(), r.Vertices.begin() + r.VertexCount()};
}

std::vector<std::pair<int, int>> Edges(const FszSlabRecord& r) {
    std::vector<std::pair<int, int>> e;
    for (int k = 0; k < r.EdgeCount(); ++k) e.emplace_back(r.EdgeStreets[k], r.EdgeSegments[k]);
    return e;
}

class FszOutlineTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{3, 0, 2};
    test::TempDir dir;
};

TEST_F(FszOutlineTest, FindsTheRegionsOfTheLines) {
    struct Case {
        const char* what;
        bool rplate;
        void (*edit)(FszPlan&);
        std::vector<std::vector<int>> outlines;
        Pt label0;
    };
    const Case cases[] = {
        {"two bays", false, [](FszPlan&) {}, {{0, 1, 4, 3}, {1, 2, 5, 4}}, {3, 2.5f}},
        {"middle line excluded",
         false,
         [](FszPlan& p) { p.SlabSR[kMiddle][0].Excluded = 1; },
         {{0, 2, 5, 3}},
         {6, 2.5f}},
        {"middle line hidden",
         false,
         [](FszPlan& p) { p.Segments[kMiddle][0].Type = kSegHidden; },
         {{0, 2, 5, 3}},
         {6, 2.5f}},
        {"the other kind's flag does not count",
         false,
         [](FszPlan& p) { p.RPlateSR[kMiddle][0].Excluded = 1; },
         {{0, 1, 4, 3}, {1, 2, 5, 4}},
         {3, 2.5f}},
        {"pressure slabs",
         true,
         [](FszPlan& p) { p.SlabSR[kMiddle][0].Excluded = 1; },
         {{0, 1, 4, 3}, {1, 2, 5, 4}},
         {3, 2.5f}},
        // Setbacks move slab corners but not pressure-slab ones; the label takes them for both.
        {"slab setbacks",
         false,
         [](FszPlan& p) { p.Points[4].SetbackX = 2; },
         {{0, 1, 4, 3}, {1, 2, 5, 4}},
         {4, 2.5f}},
        {"pressure-slab setbacks",
         true,
         [](FszPlan& p) { p.Points[4].SetbackX = 2; },
         {{0, 1, 4, 3}, {1, 2, 5, 4}},
         {4, 2.5f}},
        {"open line",
         false,
         [](FszPlan& p) { p.SegmentCounts[4] = p.SpanCounts[4] = 0; },
         {{0, 1, 4, 3}},
         {3, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = TwoBays();
        c.edit(*plan);
        if (c.rplate)
            RebuildRPlateOutlines(*plan, dir.Path());
        else
            RebuildSlabOutlines(*plan, dir.Path());
        const auto& recs = c.rplate ? plan->RPlates : plan->Slabs;
        ASSERT_EQ(c.rplate ? plan->RPlateCount : plan->SlabCount, static_cast<int32_t>(c.outlines.size()));
        for (std::size_t i = 0; i < c.outlines.size(); ++i) EXPECT_EQ(Corners(recs[i]), c.outlines[i]) << i;
        EXPECT_FLOAT_EQ(recs[0].LabelX, c.label0.x);
        EXPECT_FLOAT_EQ(recs[0].LabelY, c.label0.y);
        EXPECT_TRUE(recs[c.outlines.size()].Vertices[0] == 0 &&
                    recs[c.outlines.size()].Level == kSlabLevelUnset);
    }
}

TEST_F(FszOutlineTest, StraightSideKeepsOneCornerButEverySegment) {
    auto plan = TwoBays();
    plan->SlabSR[kMiddle][0].Excluded = 1;
    RebuildSlabOutlines(*plan, dir.Path());
    ASSERT_EQ(plan->SlabCount, 1);
    const std::vector<std::pair<int, int>> edges{{0, 0}, {0, 1}, {4, 0}, {1, 1}, {1, 0}, {2, 0}};
    EXPECT_EQ(Edges(plan->Slabs[0]), edges);
    // Pressure slabs see the middle line.
    RebuildRPlateOutlines(*plan, dir.Path());
    EXPECT_EQ(plan->RPlateCount, 2);
    EXPECT_EQ(Edges(plan->RPlates[0]), (std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {1, 0}, {2, 0}}));
}

TEST_F(FszOutlineTest, DanglingLineEndIsNoSlabCornerButStopsPressureSlabs) {
    // A line from point 4 into the left bay that ends at point 6.
    auto plan = StreetPlan({{0, 0}, {6, 0}, {12, 0}, {0, 5}, {6, 5}, {12, 5}, {3, 2.5f}},
                           {{0, 1, 2}, {3, 4, 5}, {0, 3}, {1, 4}, {2, 5}, {4, 6}});
    EXPECT_TRUE(IsDanglingPoint(*plan, 6));
    RebuildSlabOutlines(*plan, dir.Path());
    ASSERT_EQ(plan->SlabCount, 2);
    EXPECT_EQ(Corners(plan->Slabs[0]), (std::vector<int>{0, 1, 4, 3}));
    // Every walk round the left bay turns into the line and leads nowhere; only the walk that
    // starts on the line itself closes the bay.
    RebuildRPlateOutlines(*plan, dir.Path());
    ASSERT_EQ(plan->RPlateCount, 2);
    EXPECT_EQ(Corners(plan->RPlates[0]), (std::vector<int>{1, 2, 5, 4}));
    EXPECT_EQ(Corners(plan->RPlates[1]), (std::vector<int>{4, 3, 0, 1}));
}

TEST_F(FszOutlineTest, ArcAndLineBetweenTwoPointsAreOneOutline) {
    auto plan = StreetPlan({{0, 0}, {6, 0}}, {{0, 1}, {1, 0}});
    StreetSegmentRecord& arc = plan->Segments[1][0];
    arc.Type = kSegArc;
    arc.Rise = 3;
    arc.ApexX = 3;
    arc.ApexY = 3;
    arc.Radius = 3;
    arc.CentreX = 3;
    arc.CentreY = 0;
    RebuildSlabOutlines(*plan, dir.Path());
    ASSERT_EQ(plan->SlabCount, 1);
    EXPECT_EQ(Corners(plan->Slabs[0]), (std::vector<int>{0, 1}));
    EXPECT_EQ(Edges(plan->Slabs[0]), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    EXPECT_FLOAT_EQ(plan->Slabs[0].LabelX, 3);
    EXPECT_FLOAT_EQ(plan->Slabs[0].LabelY, 0);
}

TEST_F(FszOutlineTest, PropertiesFollowTheSameCycle) {
    struct Case {
        const char* what;
        std::vector<int> oldCorners;
        bool stale;
        bool excludeMiddle;
        int carriedTo;  // -1: dropped
    };
    const Case cases[] = {
        {"same list", {0, 1, 4, 3}, false, false, 0},
        {"rotated", {4, 3, 0, 1}, false, false, 0},
        {"reversed", {0, 3, 4, 1}, false, false, 0},
        {"right bay, stale count", {2, 5, 4, 1}, true, false, 1},
        {"merged by excluding the line between", {0, 1, 4, 3}, false, true, -1},
        {"another cycle", {0, 1, 5, 3}, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir work;  // no outline file of an earlier case
        auto plan = TwoBays();
        FszSlabRecord& old = plan->Slabs[0];
        old.Vertices.fill(kNoPoint);
        std::copy(c.oldCorners.begin(), c.oldCorners.end(), old.Vertices.begin());
        old.Name.Set("S1");
        old.Level = -0.05f;
        old.OpeningCount = 1;
        old.OpeningPositions[0] = 5;
        old.OpeningTexts[0].Set("0.6*0.6");
        old.OpeningCounts[0] = 2;
        old.StepCount = 1;
        old.StepPositions[0] = 3;
        old.StepTexts[0].Set("0.1");
        old.Reserved472[2] = 7;
        old.BelowCode = 4;
        old.State = kMarkMarked;
        old.LabelX = 99;
        plan->SlabCount = c.stale ? 1 - kStaleSlabOffset : 1;
        if (c.excludeMiddle) plan->SlabSR[kMiddle][0].Excluded = 1;
        RebuildSlabOutlines(*plan, work.Path());
        for (int i = 0; i < plan->SlabCount; ++i) {
            const FszSlabRecord& r = plan->Slabs[i];
            SCOPED_TRACE(i);
            if (i == c.carriedTo) {
                EXPECT_EQ(r.Name.Text(), "S1");
                EXPECT_FLOAT_EQ(r.Level, -0.05f);
                EXPECT_EQ(r.OpeningCount, 1);
                EXPECT_EQ(r.OpeningPositions[0], 5);
                EXPECT_EQ(r.OpeningTexts[0].Text(), "0.6*0.6");
                EXPECT_EQ(r.OpeningCounts[0], 2);
                EXPECT_EQ(r.StepCount, 1);
                EXPECT_EQ(r.StepPositions[0], 3);
                EXPECT_EQ(r.StepTexts[0].Text(), "0.1");
                EXPECT_EQ(r.Reserved472[2], 7);
                EXPECT_EQ(r.BelowCode, 4);
            } else {
                EXPECT_TRUE(r.Name.Empty());
                EXPECT_EQ(r.OpeningCount, 0);
                EXPECT_EQ(r.Level, kSlabLevelUnset);
                EXPECT_EQ(r.BelowCode, kBelowFormwork);
            }
            // The new outline keeps its own state, corners and label.
            EXPECT_EQ(r.State, 0);
            EXPECT_NE(r.LabelX, 99);
        }
    }
}

TEST_F(FszOutlineTest, UnnamedOutlinesGetTheirBottomCode) {
    struct Case {
        int floor;
        bool rplate;
        int32_t below;
    };
    const Case cases[] = {{1, false, kBelowFromList},
                          {2, false, kBelowFormwork},
                          {1, true, kBelowFromList},
                          {2, true, kBelowFromList}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor * 10 + c.rplate);
        AppState().CurrentFloor = c.floor;
        auto plan = TwoBays();
        if (c.rplate)
            RebuildRPlateOutlines(*plan, dir.Path());
        else
            RebuildSlabOutlines(*plan, dir.Path());
        EXPECT_EQ((c.rplate ? plan->RPlates : plan->Slabs)[1].BelowCode, c.below);
    }
}

// The outline file: the count, then the X rows and the Y rows of 20 corners.
TEST_F(FszOutlineTest, WritesTheOutlineFile) {
    AppState().CurrentFloor = 3;
    auto plan = TwoBays();
    plan->Points[4].SetbackY = 0.5f;
    RebuildSlabOutlines(*plan, dir.Path());
    RebuildRPlateOutlines(*plan, dir.Path());
    for (const char* name : {"FszSlabLoc3.tes", "FszRPlateLoc3.tes"}) {
        SCOPED_TRACE(name);
        const std::string bytes = dir.Read(name);
        ASSERT_EQ(bytes.size(), 4u + 2 * 2 * 20 * 4);
        RecordReader in(bytes);
        EXPECT_EQ(in.ReadInt32(), 2);
        in.Skip(2 * 20 * 4 + 2 * 4);  // X rows; Y of corners 0 and 1 of outline 0
        const bool slab = std::string(name).starts_with("FszSlab");
        EXPECT_FLOAT_EQ(in.ReadSingle(), slab ? 5.5f : 5.0f);  // corner 2 is point 4
    }
}

TEST_F(FszOutlineTest, RenumberedPointsKeepTheirOutline) {
    struct Case {
        const char* what;
        bool rplate;
        bool keepFile;
        std::vector<int> corners;  // of the named outline, sorted
    };
    const Case cases[] = {
        {"slabs", false, true, {0, 1, 3, 4}},
        {"pressure slabs", true, true, {0, 1, 3, 4}},
        // The old numbers taken as they are now name the left bay.
        {"no outline file", false, false, {1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir work;
        auto plan = TwoBays();
        auto rebuild = [&](FszPlan& p) {
            if (c.rplate)
                RebuildRPlateOutlines(p, work.Path());
            else
                RebuildSlabOutlines(p, work.Path());
        };
        rebuild(*plan);
        auto& recs = c.rplate ? plan->RPlates : plan->Slabs;
        recs[1].Name.Set("S2");  // the right bay 1 2 5 4
        // The same floor with its points numbered backwards.
        auto renumbered = StreetPlan({{12, 5}, {6, 5}, {0, 5}, {12, 0}, {6, 0}, {0, 0}},
                                     {{5, 4, 3}, {2, 1, 0}, {5, 2}, {4, 1}, {3, 0}});
        auto& moved = c.rplate ? renumbered->RPlates : renumbered->Slabs;
        std::copy(recs.begin(), recs.begin() + 2, moved.begin());
        (c.rplate ? renumbered->RPlateCount : renumbered->SlabCount) = 2;
        if (!c.keepFile) std::filesystem::remove(work / (c.rplate ? "FszRPlateLoc2.tes" : "FszSlabLoc2.tes"));
        rebuild(*renumbered);
        int named = 0;
        for (int i = 0; i < 2; ++i)
            if (moved[i].Name == "S2") {
                ++named;
                std::vector<int> v = Corners(moved[i]);
                std::sort(v.begin(), v.end());
                EXPECT_EQ(v, c.corners);
            }
        EXPECT_EQ(named, 1);
    }
}

TEST_F(FszOutlineTest, MarkStaleOnlyKindsWithNames) {
    struct Case {
        int32_t slabs, rplates;
        bool nameSlab, nameRPlate;
        int32_t slabsAfter, rplatesAfter;
    };
    const Case cases[] = {
        {2, 1, true, true, 2 - 10000, 1 - 10000},
        {2, 1, false, true, 2, 1 - 10000},
        {2, 1, true, false, 2 - 10000, 1},
        {0, 0, true, true, 0, 0},                          // names past the count do not count
        {2 - 10000, 1, true, true, 2 - 10000, 1 - 10000},  // not marked twice
    };
    for (const Case& c : cases) {
        auto plan = TwoBays();
        plan->SlabCount = c.slabs;
        plan->RPlateCount = c.rplates;
        if (c.nameSlab) plan->Slabs[1].Name.Set("S1");
        if (c.nameRPlate) plan->RPlates[0].Name.Set("FS1");
        MarkOutlinesStale(*plan);
        EXPECT_EQ(plan->SlabCount, c.slabsAfter);
        EXPECT_EQ(plan->RPlateCount, c.rplatesAfter);
    }
}

TEST_F(FszOutlineTest, DanglingPointCountsEveryEnd) {
    auto plan = StreetPlan({{0, 0}, {6, 0}, {12, 0}, {0, 5}}, {{0, 1, 2}, {0, 3}});
    plan->Segments[1][0].Type = kSegHidden;  // hidden ends count too
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {9, true}};
    for (auto [point, dangling] : cases) EXPECT_EQ(IsDanglingPoint(*plan, point), dangling) << point;
    EXPECT_TRUE(IsDanglingPoint(*std::make_unique<FszPlan>(), 0));
}

TEST_F(FszOutlineTest, EdgeMarksOfTheOutlineFunctions) {
    struct Case {
        FszKind kind;
        FszFunc func;
    };
    const Case cases[] = {{kFszSlab, kFszFuncOutlineLines},
                          {kFszRPlate, kFszFuncOutlineLines},
                          {kFszSlab, kFszFuncOuterEnds},
                          {kFszRPlate, kFszFuncOuterEnds}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.func);
        auto plan = TwoBays();
        plan->MemberKind = c.kind;
        plan->FuncNo = c.func;
        auto& sr = c.kind == kFszSlab ? plan->SlabSR : plan->RPlateSR;
        auto& detail = c.kind == kFszSlab ? plan->SlabSRDetail : plan->RPlateSRDetail;
        const bool outer = c.func == kFszFuncOuterEnds;
        sr[kMiddle][0].Excluded = 1;
        for (int s = 0; s < 5; ++s)
            for (int k = 0; k < plan->SpanCounts[s]; ++k) detail[s][k].OuterEnd = s == kMiddle ? 0 : 1;
        ShowSlabEdgeMarks(*plan);
        for (int s = 0; s < 5; ++s)
            for (int k = 0; k < plan->SpanCounts[s]; ++k)
                EXPECT_EQ(plan->Spans[s][k].BeamState, s == kMiddle ? kMarkOutline : 0) << s;
        // The user marks Y1's first span as well.
        plan->Spans[0][0].BeamState = kMarkOutline;
        CommitOuterEndMarks(*plan);
        EXPECT_EQ(plan->Spans[0][0].BeamState, kMarkOutline);
        EXPECT_EQ(detail[0][0].OuterEnd, outer ? 0 : 1);
        CommitSlabEdgeMarks(*plan);
        EXPECT_EQ(plan->Spans[0][0].BeamState, 0);
        EXPECT_EQ(plan->Spans[kMiddle][0].BeamState, 0);
        EXPECT_EQ(sr[0][0].Excluded, outer ? 0 : 1);
        EXPECT_EQ(sr[kMiddle][0].Excluded, 1);
        EXPECT_EQ(sr[4][0].Excluded, 0);
        EXPECT_EQ(detail[0][0].OuterEnd, outer ? 0 : 1);
        EXPECT_EQ(detail[4][0].OuterEnd, 1);
    }
    // Other kinds leave the spans alone.
    auto plan = TwoBays();
    plan->MemberKind = kFszBeam;
    plan->SlabSR[kMiddle][0].Excluded = 1;
    ShowSlabEdgeMarks(*plan);
    EXPECT_EQ(plan->Spans[kMiddle][0].BeamState, 0);
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

TEST_F(FszOutlineTest, OuterEndsAreTheEdgesOfExactlyOneNamedOutline) {
    struct Case {
        const char* what;
        bool nameSecond;
        int middleTally;
        uint8_t middleOuter;
    } cases[] = {
        {"both bays named: the shared line is inside", true, 2, 0},
        {"one bay named: the shared line is its outer end", false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = TwoBays();
        RebuildSlabOutlines(*plan, dir.Path());
        ASSERT_EQ(plan->SlabCount, 2);
        plan->Slabs[0].Name.Set("S1");
        if (c.nameSecond) plan->Slabs[1].Name.Set("S2");
        plan->SlabSRDetail[7][3].OuterEnd = 1;  // stale marks of unused slots are reset too
        plan->MemberKind = kFszSlab;
        SetOuterEndsAutomatically(*plan);
        EXPECT_EQ(plan->SlabSRDetail[kMiddle][0].SlabTally.Text(), std::to_string(c.middleTally));
        EXPECT_EQ(plan->SlabSRDetail[kMiddle][0].OuterEnd, c.middleOuter);
        EXPECT_EQ(plan->SlabSRDetail[2][0].OuterEnd, 1);                     // X1, the first bay's outer side
        EXPECT_EQ(plan->SlabSRDetail[4][0].OuterEnd, c.nameSecond ? 1 : 0);  // X3, only the second bay's
        EXPECT_EQ(plan->SlabSRDetail[4][0].SlabTally.Text(), c.nameSecond ? "1" : "0");
        EXPECT_EQ(plan->SlabSRDetail[7][3].OuterEnd, 0);
        EXPECT_EQ(plan->RPlateSRDetail[kMiddle][0].SlabTally.Text(), "");  // the other kind is left alone
    }
}

}  // namespace
}  // namespace tesk
