#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/LineDirection.h"
#include "core/plan/FszFaces.h"
#include "core/state/Global.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::ScriptedMessages;

struct Pt {
    float x, y;
};

std::unique_ptr<FszPlan> MakePlan(const std::vector<Pt>& pts,
                                  const std::vector<std::vector<int32_t>>& streets) {
    auto plan = std::make_unique<FszPlan>();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        plan->Points[i].X = pts[i].x;
        plan->Points[i].Y = pts[i].y;
    }
    plan->PointCount = plan->NodeCount = static_cast<int32_t>(pts.size());
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const auto& chain = streets[s];
        const int32_t n = static_cast<int32_t>(chain.size()) - 1;
        for (int32_t k = 0; k < n; ++k) {
            FszSpanRecord& sp = plan->Spans[s][k];
            sp.BeamStart = sp.BeamArcStart = sp.WallStart = chain[k];
            sp.BeamEnd = sp.BeamArcEnd = sp.WallEnd = chain[k + 1];
        }
        plan->SegmentCounts[s] = plan->SpanCounts[s] = n;
    }
    plan->StreetCount = plan->SpanLineCount = static_cast<int32_t>(streets.size());
    return plan;
}

class RecordingPlacer final : public FszFacePlacer {
  public:
    void SetFCRefFace(int32_t point, int32_t facePos, int32_t direction) override {
        calls.emplace_back(1, point, facePos, direction);
    }
    void SetLineRefFace(int32_t street, int32_t span, int32_t facePos) override {
        calls.emplace_back(2, street * 1000 + span, facePos, 0);
    }
    std::vector<std::tuple<int, int32_t, int32_t, int32_t>> calls;
};

// The current floor for the slope input: floor 2 at the height.
void SetFloorHeight(float height) {
    AppState().CurrentFloor = 2;
    Building().ProjectHeader.FloorHeights[2] = height;
}

TEST(FszFacesTest, ReferenceFacesStepRoundThree) {
    struct Case {
        FszKind kind;
        bool second;
        int kindCalled;
    };
    for (const Case& c : {Case{kFszFootingColumn, false, 1}, Case{kFszFootingColumn, true, 1},
                          Case{kFszBeam, false, 2}, Case{kFszWall, false, 2}}) {
        auto plan = MakePlan({{0, 0}}, {});
        plan->MemberKind = c.kind;
        RecordingPlacer placer;
        for (int i = 0; i < 3; ++i) {
            if (c.second)
                StepRefFace2(*plan, placer, 0);
            else
                StepRefFace1(*plan, placer, 0, 3, 4);
        }
        EXPECT_EQ(c.second ? plan->RefFacePos2 : plan->RefFacePos1, 1);
        ASSERT_EQ(placer.calls.size(), 3u);
        const std::vector<int32_t> faces{std::get<2>(placer.calls[0]), std::get<2>(placer.calls[1]),
                                         std::get<2>(placer.calls[2])};
        EXPECT_EQ(faces, (std::vector<int32_t>{2, 3, 1}));
        EXPECT_EQ(std::get<0>(placer.calls[0]), c.kindCalled);
        if (c.kindCalled == 1) {
            EXPECT_EQ(std::get<3>(placer.calls[0]), c.second ? 2 : 1);
        } else {
            EXPECT_EQ(std::get<1>(placer.calls[0]), 3004);
        }
    }
}

TEST(FszFacesTest, QuarterTurns) {
    auto plan = MakePlan({{0, 0}, {3, 3}, {6, 6}, {9, 9}}, {{0, 1, 2, 3}});
    for (int i = 0; i < 5; ++i) RotateQuarterTurn(*plan, 1);
    EXPECT_EQ(plan->Points[1].RotationTurn, 0.25f);

    // Several chosen points take the last one's turn plus a quarter and the street's direction.
    plan->Points[1].State = plan->Points[2].State = kMarkMarked;
    plan->Points[2].RotationTurn = 0.75f;
    plan->AxisCandidateIndex = 0;
    RotateQuarterTurn(*plan, kNoPoint);
    EXPECT_EQ(plan->Points[1].RotationTurn, 0.0f);
    EXPECT_EQ(plan->Points[2].RotationTurn, 0.0f);
    EXPECT_EQ(plan->Points[0].RotationTurn, 0.0f);
    EXPECT_FLOAT_EQ(plan->Points[1].RotationAxis, LineDirection(3, 3, 6, 6));
    EXPECT_FLOAT_EQ(plan->Points[2].RotationAxis, LineDirection(3, 3, 6, 6));
    EXPECT_EQ(plan->Points[3].RotationAxis, 0.0f);
}

TEST(FszFacesTest, RotationAxisCandidates) {
    // Point 1 at (3,0) on the horizontal street 0 and on the vertical street 1.
    auto plan = MakePlan({{0, 0}, {3, 0}, {3, 4}}, {{0, 1}, {1, 2}});
    plan->AxisCandidates[0] = kHorizontalAxis;
    plan->AxisCandidateCount = 1;
    for (int i = 0; i < 3; ++i) {
        plan->Points[1].RotationAxis = 0.3f;
        NextRotationAxis(*plan, 1);
        EXPECT_EQ(plan->Points[1].RotationAxis, 0.0f);
        EXPECT_EQ(plan->AxisCandidateIndex, 0);
    }
    plan->AxisCandidates[1] = 1000000 + 1 * 1000 + 0;
    plan->AxisCandidateCount = 2;
    NextRotationAxis(*plan, 1);
    EXPECT_EQ(plan->AxisCandidateIndex, 1);
    EXPECT_FLOAT_EQ(plan->Points[1].RotationAxis, 0.25f);
    EXPECT_EQ(plan->Points[1].State, kMarkMarked);
    NextRotationAxis(*plan, 1);
    EXPECT_EQ(plan->Points[1].RotationAxis, 0.0f);
    plan->Points[1].RotationAxis = 0.3f;
    NextRotationAxis(*plan, kNoPoint);  // no point: nothing
    EXPECT_EQ(plan->Points[1].RotationAxis, 0.3f);
}

TEST(FszFacesTest, SlopeHeightOfThePointUnderTheCursor) {
    struct Case {
        int32_t cursor;
        const char* text;
        bool applied;
        float level;
    };
    const Case cases[] = {
        {1, "0.3", true, 0.3f}, {1, "*", true, kPlanUnset},     {1, kSlopeResetText, true, kPlanUnset},
        {1, "x1", false, 1.5f}, {kNoPoint, "0.3", false, 1.5f},
    };
    for (const Case& c : cases) {
        ScriptedMessages msgs;
        auto plan = MakePlan({{0, 0}, {3, 0}}, {{0, 1}});
        plan->Points[1].Level = 1.5f;
        plan->Points[kNoPoint].Level = 1.5f;
        plan->CursorPoint = c.cursor;
        plan->Panel.cbxSlantHigh = c.text;
        EXPECT_EQ(ApplySlopeHeight(*plan), c.applied) << c.text;
        EXPECT_EQ(plan->Points[1].Level, c.level) << c.text;
        EXPECT_EQ(plan->Points[kNoPoint].Level, 1.5f);
        EXPECT_EQ(msgs.shown.size(), std::string(c.text) == "x1" ? 1u : 0u) << c.text;
    }
}

TEST(FszFacesTest, SlopeInputSpreadsLevelsIntoBeams) {
    struct Case {
        const char* endText;
        float middle;
        float lastBeamLevel;
    };
    for (const Case& c : {Case{"0", 0.15f, -3.0f}, Case{"*", 1.65f, 0.0f}}) {
        SetFloorHeight(3.0f);
        // Street 0 along y = 0 through 0, 1, 2; streets 1 and 2 cross it at 0 and 2.
        auto plan =
            MakePlan({{0, 0}, {3, 0}, {6, 0}, {0, 4}, {6, 4}, {3, 8}}, {{0, 1, 2}, {3, 0}, {4, 2}, {5, 1}});
        for (int st = 0; st < 3; ++st) plan->Spans[st][0].BeamState = kSlopeStreet;
        MarkSlopeNodes(*plan);
        EXPECT_GT(plan->Points[0].State, kSlopeMarked);
        EXPECT_GT(plan->Points[2].State, kSlopeMarked);
        EXPECT_EQ(plan->Points[1].State, kSlopeBase + 2);
        EXPECT_EQ(plan->Points[3].State, kSlopeBase + 2);
        EXPECT_EQ(plan->Points[5].State, kSlopeBase);

        for (const auto& [point, text] : {std::pair{0, "0.3"}, std::pair{2, c.endText}}) {
            plan->CursorPoint = point;
            plan->Panel.cbxSlantHigh = text;
            ASSERT_TRUE(ApplySlopeHeight(*plan));
        }
        FinishSlopeInput(*plan);
        EXPECT_EQ(plan->Points[1].State, kSlopeComputed);
        EXPECT_NEAR(plan->Points[1].Level, c.middle, 1e-5);
        const auto& row = plan->Spans[0];
        EXPECT_NEAR(row[0].BeamLevelStart, 0.3f - 3.0f, 1e-5);
        EXPECT_NEAR(row[0].BeamLevelEnd, c.middle - 3.0f, 1e-5);
        EXPECT_NEAR(row[1].BeamLevelStart, c.middle - 3.0f, 1e-5);
        EXPECT_NEAR(row[1].BeamLevelEnd, c.lastBeamLevel, 1e-5);
        EXPECT_EQ(row[1].BeamState, kSlopeBeamSet);
        // The street from 5 to the computed point 1 has an unmarked end: no beam level.
        EXPECT_EQ(plan->Spans[3][0].BeamLevelStart, kPlanUnset);
        EXPECT_EQ(plan->Spans[1][0].BeamLevelEnd, kPlanUnset);
    }
}

TEST(FszFacesTest, FloorCopyRenaming) {
    struct Case {
        bool toFoundation;
        const char* point;
        const char* beam;
        const char* slab;
        const char* pointAfter;
        const char* beamAfter;
        const char* slabAfter;
        int32_t below;
    };
    const Case cases[] = {
        {false, "F1", "FG1", "DS1", "C1", "G1", "S1", kBelowFormwork},
        {false, "f2", "fg2", "ds2", "c2", "g2", "s2", kBelowFormwork},
        {false, kDummyNodeName, "G3", "S3", "", "G3", "S3", 5},
        {true, "C1", "G1", "S1", "F1", "FG1", "DS1", kBelowRPlateDefault},
        {true, "c1", "FG1", "DS1", "f1", "FG1", "DS1", 5},
        {true, kDummyNodeName, "G12345", "", "", "FG1234", "", 5},
    };
    for (const Case& c : cases) {
        auto plan = MakePlan({{0, 0}, {3, 0}}, {{0, 1}});
        FszPointRecord& p = plan->Points[0];
        p.Name.Set(c.point);
        p.Level = p.GroundLevel = 0.5f;
        plan->RaValues[0] = 0.2f;
        FszSpanRecord& s = plan->Spans[0][0];
        s.BeamName.Set(c.beam);
        s.BeamLevelStart = s.BeamLevelEnd = 0.1f;
        plan->SlabCount = 1;
        plan->Slabs[0].Name.Set(c.slab);
        plan->Slabs[0].BelowCode = 5;
        plan->RPlateCount = 2;
        plan->RPlates[1].Name.Set("R1");
        if (c.toFoundation)
            RenameForFoundation(*plan);
        else
            RenameForUpperFloor(*plan);
        EXPECT_EQ(p.Name.Text(), c.pointAfter) << c.point;
        const bool pointRenamed = std::string(c.point) != c.pointAfter;
        EXPECT_EQ(p.Level, pointRenamed ? kPlanUnset : 0.5f) << c.point;
        EXPECT_EQ(plan->RaValues[0],
                  pointRenamed && std::string(c.point) != kDummyNodeName ? kPlanUnset : 0.2f);
        EXPECT_EQ(s.BeamName.Text(), c.beamAfter) << c.beam;
        EXPECT_EQ(s.BeamLevelStart, std::string(c.beam) != c.beamAfter ? kPlanUnset : 0.1f) << c.beam;
        EXPECT_EQ(plan->Slabs[0].Name.Text(), c.slabAfter);
        EXPECT_EQ(plan->Slabs[0].BelowCode, c.below) << c.slab;
        EXPECT_EQ(plan->RPlateCount, c.toFoundation ? 2 : 0);
        EXPECT_EQ(plan->RPlates[1].Name.Text(), c.toFoundation ? "R1" : "");
    }
}

}  // namespace
}  // namespace tesk
