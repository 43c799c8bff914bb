#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/calc/CalcFsz.h"
#include "core/plan/FszFiles.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// Three floors: floor 1 the fixture plan, floor 2 one street of three points, floor 3 no plan.
class CalcFszTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto first = test::FixturePlan();
        // Bytes past the part of a span the calculation keeps.
        first->Spans[test::kFixtureStreetY2][1].LegacyOpenings.fill(0x5a);
        WriteFloor(1, *first);
        WriteFloor(2, *test::StreetPlan({{0, 0}, {4, 0}, {9, 0}}, {{0, 1, 2}}));
        messages.shown.clear();
    }
    void WriteFloor(int floor, FszPlan& plan) const {
        AppState().CurrentFloor = floor;
        WriteFloorPlan(plan, dir.Path());
    }
    bool Load() { return LoadFszData(*in, dir.Path()); }

    test::ListGlobals globals{3, 0};
    test::TempDir dir;
    test::ScriptedMessages messages;
    std::unique_ptr<CalcFszInputs> in = std::make_unique<CalcFszInputs>();
};

TEST_F(CalcFszTest, FloorsHoldWhatTheirCountsHold) {
    ASSERT_TRUE(Load());
    EXPECT_TRUE(messages.shown.empty());

    const FszFloorData& d = in->FszData[1];
    EXPECT_EQ(d.PointCount, 6);
    EXPECT_EQ(d.SpanLineCount, 5);
    EXPECT_EQ(d.SpansPerLine, (std::vector<int32_t>{2, 2, 1, 1, 1}));
    EXPECT_EQ(d.RPlateCount, 1);
    EXPECT_EQ(d.SlabCount, 2);
    EXPECT_EQ(d.NodeCount, 6);
    EXPECT_EQ(d.StreetCount, 5);
    EXPECT_EQ(d.SegmentsPerStreet, (std::vector<int32_t>{2, 2, 1, 1, 1}));
    EXPECT_EQ(d.StreetNames, (std::vector<std::string>{"Y1", "Y2", "X1", "X2", "X3"}));

    const CalcFloorPlan& p = in->Floors[1];
    EXPECT_EQ(p.PlanPoints.size(), 6u);
    EXPECT_EQ(p.PlanSpans.size(), 7u);
    EXPECT_EQ(p.RPlateSpanWork.size(), 7u);
    EXPECT_EQ(p.SlabSpanWork.size(), 7u);
    EXPECT_EQ(p.PlanRPlates.size(), 1u);
    EXPECT_EQ(p.PlanSlabs.size(), 2u);
    EXPECT_EQ(p.PlanNodes.size(), 6u);
    EXPECT_EQ(p.PlanSegments.size(), 7u);
    EXPECT_EQ(p.PlanIron.size(), 6u);
    EXPECT_EQ(p.PlanRubble.size(), 6u);
    EXPECT_EQ(p.SlabEdgeDetails.size(), 7u);
    EXPECT_EQ(p.RPlateEdgeDetails.size(), 7u);

    EXPECT_EQ(p.PlanPoints[3].Name.Text(), "C1");
    EXPECT_EQ(p.PlanPoints[0].Level, -1.2f);
    EXPECT_EQ(p.PlanIron[1].Dia1, 3);
    EXPECT_EQ(p.PlanIron[1].Count1, 2);
    EXPECT_EQ(p.PlanRubble[0], 0.05f);
    EXPECT_EQ(p.PlanRubble[3], kPlanUnset);
    EXPECT_EQ(p.PlanSlabs[1].Name.Text(), "S2");
    EXPECT_EQ(p.PlanRPlates[0].Name.Text(), "FS1");
    // Flat positions: Y1 0..1, Y2 2..3, X1 4, X2 5, X3 6.
    EXPECT_EQ(p.PlanSpans[3].Span.BeamStart, 4);
    EXPECT_EQ(p.PlanSpans[3].Span.BeamEnd, 5);
    EXPECT_EQ(p.PlanSpans[6].Span.BeamStart, 2);
    EXPECT_EQ(p.PlanSpans[6].Span.BeamEnd, 5);
    EXPECT_EQ(p.PlanSegments[6].From, 2);
    EXPECT_EQ(p.PlanSpans[0].Span.WallName.Text(), "W15");
    EXPECT_EQ(p.PlanSpans[1].Span.WallEnd, 2);
    EXPECT_TRUE(std::all_of(p.PlanSpans[3].Span.LegacyOpenings.begin(),
                            p.PlanSpans[3].Span.LegacyOpenings.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(p.SlabEdgeDetails[0].OuterEnd, 1);
    EXPECT_EQ(p.SlabEdgeDetails[6].OuterEnd, 0);
    EXPECT_EQ(p.RPlateEdgeDetails[6].OuterEnd, 1);
    EXPECT_EQ(p.RPlateEdgeDetails[6].SlabTally.Text(), "1");
    EXPECT_EQ(p.RPlateEdgeDetails[0].OuterEnd, 0);

    EXPECT_EQ(in->FszData[2].PointCount, 3);
    EXPECT_EQ(in->FszData[2].SpansPerLine, (std::vector<int32_t>{2}));
    EXPECT_EQ(in->FszData[2].StreetNames, (std::vector<std::string>{"S0"}));
    EXPECT_EQ(in->Floors[2].PlanPoints[2].X, 9.0f);
    EXPECT_EQ(in->Floors[2].PlanSpans[1].Span.BeamEnd, 2);

    EXPECT_EQ(in->FszData[3].PointCount, 0);
    EXPECT_TRUE(in->Floors[3].PlanPoints.empty());
    EXPECT_TRUE(in->Floors[3].PlanIron.empty());
    EXPECT_TRUE(in->Floors[3].PlanRubble.empty());
}

TEST_F(CalcFszTest, SpanPositionsCountTheLinesBefore) {
    ASSERT_TRUE(Load());
    const FszFloorData& d = in->FszData[1];
    struct Case {
        int32_t line, index;
        int64_t position;
    } cases[] = {{0, 0, 0}, {1, 1, 3}, {4, 0, 6}, {2, 3, 7}, {9, 0, 7}, {-1, 2, 2}, {0, -1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(d.SpanPosition(c.line, c.index), c.position) << c.line << " " << c.index;
}

TEST_F(CalcFszTest, MissingCompanionsGiveTheirDefaults) {
    fs::remove(dir / FszIronFileName(1));
    fs::remove(dir / FszRaFileName(1));
    fs::remove(dir / FszSRDetailFileName(1));
    ASSERT_TRUE(Load());
    const CalcFloorPlan& p = in->Floors[1];
    ASSERT_EQ(p.PlanIron.size(), 6u);
    ASSERT_EQ(p.PlanRubble.size(), 6u);
    ASSERT_EQ(p.SlabEdgeDetails.size(), 7u);
    EXPECT_EQ(p.PlanIron[1].Dia1, 0);
    EXPECT_TRUE(
        std::all_of(p.PlanRubble.begin(), p.PlanRubble.end(), [](float v) { return v == kPlanUnset; }));
    EXPECT_EQ(p.SlabEdgeDetails[0].OuterEnd, 0);
    EXPECT_EQ(p.RPlateEdgeDetails[6].OuterEnd, 0);
}

TEST_F(CalcFszTest, FileNamesMatchWithoutRegardToCase) {
    fs::rename(dir / FszFileName(1), dir / "FSZ1.TES");
    fs::rename(dir / FszRaFileName(1), dir / "fszra1.Tes");
    ASSERT_TRUE(Load());
    EXPECT_EQ(in->FszData[1].PointCount, 6);
    ASSERT_EQ(in->Floors[1].PlanRubble.size(), 6u);
    EXPECT_EQ(in->Floors[1].PlanRubble[0], 0.05f);
}

TEST_F(CalcFszTest, ShortCompanionsGiveTheRecordsTheyHoldWhole) {
    // Rubble 0.05 for points 0..2 and 9999 for 3..5: two and a half values leave two.
    dir.Write(FszRaFileName(1), dir.Read(FszRaFileName(1)).substr(0, 10));
    // Two end-bar records, the second one short of a byte.
    dir.Write(FszIronFileName(1), dir.Read(FszIronFileName(1)).substr(0, 2 * FszIronRecord::Size - 1));
    // The slab block whole, the pressure-slab block one record and a half.
    const std::string detail = dir.Read(FszSRDetailFileName(1));
    dir.Write(FszSRDetailFileName(1), detail.substr(0, 8 * FszSRDetailRecord::Size + 5));
    ASSERT_TRUE(Load());
    const CalcFloorPlan& p = in->Floors[1];
    EXPECT_EQ(p.PlanRubble,
              (std::vector<float>{0.05f, 0.05f, kPlanUnset, kPlanUnset, kPlanUnset, kPlanUnset}));
    ASSERT_EQ(p.PlanIron.size(), 6u);
    EXPECT_EQ(p.PlanIron[1].Dia1, 0);
    EXPECT_EQ(p.SlabEdgeDetails[0].OuterEnd, 1);
    ASSERT_EQ(p.RPlateEdgeDetails.size(), 7u);
    EXPECT_EQ(p.RPlateEdgeDetails[6].OuterEnd, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalcFszTest, AFileEndingBeforeASectionLeavesItEmpty) {
    // The points and nothing after them.
    dir.Write(FszFileName(1), dir.Read(FszFileName(1)).substr(0, 4 + 6 * FszPointRecord::Size));
    ASSERT_TRUE(Load());
    EXPECT_EQ(in->FszData[1].PointCount, 6);
    EXPECT_EQ(in->FszData[1].SpanLineCount, 0);
    EXPECT_EQ(in->Floors[1].PlanPoints.size(), 6u);
    EXPECT_EQ(in->Floors[1].PlanIron.size(), 6u);
    EXPECT_TRUE(in->Floors[1].PlanSpans.empty());
    EXPECT_TRUE(in->Floors[1].SlabSpanWork.empty());
    EXPECT_TRUE(in->Floors[1].SlabEdgeDetails.empty());
    EXPECT_TRUE(in->Floors[1].PlanNodes.empty());
}

TEST_F(CalcFszTest, RefusedPlansStayEmptyAndAreNamedInOneMessage) {
    const std::string good = dir.Read(FszFileName(1));
    std::string tooMany = good;
    const int32_t points = kFszMaxPoints + 1;
    std::memcpy(tooMany.data(), &points, 4);
    // The first slab's first corner names a point past the table.
    std::string badOutline = good;
    const std::size_t slabs =
        4 + 6 * FszPointRecord::Size + 4 + 5 * 4 + 7 * FszSpanRecord::Size + 4 + FszSlabRecord::Size + 4;
    const int32_t corner = kFszMaxPoints;
    std::memcpy(badOutline.data() + slabs + 8, &corner, 4);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut inside the spans", good.substr(0, 4 + 6 * FszPointRecord::Size + 4 + 5 * 4 + 100)},
        {"more points than the table", tooMany},
        {"an outline outside the table", badOutline},
        {"foreign", Utf8ToSjis("これは伏図ではありません。")},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write(FszFileName(1), c.bytes);
        dir.Write(FszFileName(3), c.bytes);
        messages.shown.clear();
        EXPECT_FALSE(Load());
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{std::string(kFszBrokenMessage) + "\r\nFsz1.tes\r\nFsz3.tes"});
        for (int f : {1, 3}) {
            EXPECT_EQ(in->FszData[f].PointCount, 0);
            EXPECT_TRUE(in->FszData[f].SpansPerLine.empty());
            EXPECT_TRUE(in->Floors[f].PlanPoints.empty());
            EXPECT_TRUE(in->Floors[f].PlanSpans.empty());
            EXPECT_TRUE(in->Floors[f].PlanIron.empty());
            EXPECT_TRUE(in->Floors[f].PlanRubble.empty());
        }
        EXPECT_EQ(in->Floors[2].PlanPoints.size(), 3u);
    }
}

TEST_F(CalcFszTest, EachLoadReplacesTheLast) {
    ASSERT_TRUE(Load());
    fs::remove(dir / FszFileName(1));
    fs::remove(dir / FszIronFileName(1));
    Building().FloorCount = 1;
    ASSERT_TRUE(Load());
    EXPECT_EQ(in->FszData[1].PointCount, 0);
    EXPECT_TRUE(in->FszData[1].StreetNames.empty());
    EXPECT_TRUE(in->Floors[1].PlanPoints.empty());
    EXPECT_TRUE(in->Floors[1].PlanRubble.empty());
    // Floor 2 is past the floors of the building now.
    EXPECT_EQ(in->FszData[2].PointCount, 0);
    EXPECT_TRUE(in->Floors[2].PlanSpans.empty());
}

}  // namespace
}  // namespace tesk
