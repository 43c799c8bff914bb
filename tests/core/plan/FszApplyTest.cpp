#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/plan/FszApply.h"
#include "core/plan/FszLines.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::FixturePlan;
using test::kFixtureStreetX2;
using test::kFixtureStreetY1;
using test::kFixtureStreetY2;

class FszApplyTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    // A new fixture floor on floor 1 with the start settings and header, for each case of a table.
    void Fresh() {
        plan = FixturePlan();
        AppState().CurrentFloor = 1;
        Settings().InpCondData = InpCondRecord{};
        Building().ProjectHeader = ProjectHeaderRecord{};
        messages.shown.clear();
    }

    void Apply(FszKind kind, FszFunc func, std::vector<int> markedPoints,
               FszApplyPainter* painter = nullptr) {
        plan->MemberKind = kind;
        plan->FuncNo = func;
        for (int i : markedPoints) plan->Points[i].State = kMarkMarked;
        ApplyInputValues(*plan, painter);
    }

    std::unique_ptr<FszPlan> plan;
    test::ScriptedMessages messages;
};

class RecordingPainter final : public FszApplyPainter {
  public:
    explicit RecordingPainter(FszPlan& p) : plan_(p) {}
    void DrawFCPoint(int32_t point) override {
        FszPointRecord& pt = plan_.Points[point];
        drawn.push_back({point, pt.State, pt.Name.Text()});
        if (pt.State == kMarkErase) pt.State = kMarkMarked;
    }
    void DrawLineMember(int32_t, int32_t, int32_t) override {}
    void PrintLineMember(int32_t, int32_t, int32_t) override {}
    void PrintWallFixes(int32_t, int32_t, int32_t) override {}

    struct Drawn {
        int32_t point;
        int32_t state;
        std::string name;
    };
    std::vector<Drawn> drawn;

  private:
    FszPlan& plan_;
};

TEST_F(FszApplyTest, EntryClearsPendingInputAndMovesTheFocus) {
    plan->InputPending = 1;
    plan->Panel.cbxFCName = "C9";
    Apply(kFszFootingColumn, 3, {3});  // rotation has no case here
    EXPECT_EQ(plan->InputPending, 0);
    EXPECT_EQ(plan->Panel.FocusedControl, "edDumyDel");
    EXPECT_EQ(plan->Points[3].Name.Text(), "C1");
    EXPECT_EQ(plan->Points[3].State, kMarkMarked);
}

TEST_F(FszApplyTest, PointFunctionsAreDispatchedAndOthersDoNothing) {
    struct Case {
        FszKind kind;
        FszFunc func;
        const char* message;  // shown by the routine the case reaches; nullptr: no case
    };
    const Case cases[] = {
        {kFszPointsLines, kFszFuncPointOnLine, kReenterMessage},
        {kFszPointsLines, kFszFuncPointOffLine, kNoPointOffLineMessage},
        {kFszPointsLines, kFszFuncAnglePoint, kNoAnglePointMessage},
        {kFszPointsLines, kFszFuncStraightLine, nullptr},
        {kFszBeam, 6, nullptr},
        {kFszWall, 6, nullptr},
        {static_cast<FszKind>(7), kFszFuncName, nullptr},
    };
    for (const Case& c : cases) {
        Fresh();
        FszPanel& panel = plan->Panel;
        panel.cbxXingAddOnLine = "abc";
        panel.cbxAddXingX = panel.cbxAddXingY = "0";
        panel.cbxGName = panel.cbxWName = panel.cbxFCName = "X1";
        plan->Spans[kFixtureStreetY1][0].BeamState = plan->Spans[kFixtureStreetY1][0].WallState = kMarkMarked;
        Apply(c.kind, c.func, {3});
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.func));
        EXPECT_EQ(messages.Texts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(plan->PointCount, 6);
        EXPECT_EQ(plan->Points[3].Name.Text(), "C1");
        EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].BeamName.Text(), "G1");
        EXPECT_EQ(plan->Spans[kFixtureStreetY1][0].WallName.Text(), "W15");
    }
}

TEST_F(FszApplyTest, NameRuleForComboAndList) {
    struct Case {
        const char* combo;
        std::vector<std::string> list;
        int32_t tag;
        int32_t index;
        const char* stored;
        const char* last;
    };
    const Case cases[] = {
        {"C2", {}, 0, -1, "C2", "C2"},
        {"初期化", {}, 0, -1, "", "初期化"},
        {"C12345678", {}, 0, -1, "C12345", "C12345"},
        {"柱C12", {}, 0, -1, "柱C12", "柱C12"},
        {"柱柱柱柱", {}, 0, -1, "柱柱柱", "柱柱柱"},
        {" C3 <柱>", {}, 0, -1, " C3 <", " C3 <"},
        {"ignored", {"C1 <x>", "  C3 <柱> 2"}, 1, 1, "C3", "C3"},
        {"ignored", {"初期化 <x>"}, 1, 0, "", "初期化"},
    };
    for (const Case& c : cases) {
        Fresh();
        plan->Panel.cbxFCName = c.combo;
        plan->Panel.lbxListName = c.list;
        plan->Panel.lbxListNameTag = c.tag;
        plan->Panel.lbxListNameIndex = c.index;
        Apply(kFszFootingColumn, kFszFuncName, {3, 4});
        SCOPED_TRACE(c.combo);
        for (int i : {3, 4}) {
            EXPECT_EQ(plan->Points[i].Name.Text(), c.stored);
            EXPECT_EQ(plan->Points[i].State, 0);
        }
        EXPECT_EQ(plan->Points[5].Name.Text(), "C1");
        EXPECT_EQ(plan->LastFCName, c.last);
    }
}

TEST_F(FszApplyTest, StripFootingNodeRefusesAName) {
    plan->Points[1].Name.Set(kDummyNodeName);
    plan->Panel.cbxFCName = "F2";
    Apply(kFszFootingColumn, kFszFuncName, {1, 2});
    EXPECT_EQ(plan->Points[1].Name.Text(), kDummyNodeName);
    EXPECT_EQ(plan->Points[1].State, 0);
    EXPECT_EQ(plan->Points[2].Name.Text(), "F2");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kDummyRefusedMessage});
}

TEST_F(FszApplyTest, NameWithoutFullRepaintRedrawsEachPoint) {
    RecordingPainter painter(*plan);
    plan->Panel.cbxFCName = "C5";
    plan->FullRepaint = 0;
    Apply(kFszFootingColumn, kFszFuncName, {3, 5}, &painter);
    ASSERT_EQ(painter.drawn.size(), 4u);
    const std::pair<int32_t, int32_t> expected[] = {
        {3, kMarkErase}, {3, kMarkMarked}, {5, kMarkErase}, {5, kMarkMarked}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(painter.drawn[i].point, expected[i].first);
        EXPECT_EQ(painter.drawn[i].state, expected[i].second);
        EXPECT_EQ(painter.drawn[i].name, i % 2 == 0 ? "C1" : "C5");
    }
    EXPECT_EQ(plan->Points[3].State, 0);

    RecordingPainter quiet(*plan);
    plan->FullRepaint = 1;
    Apply(kFszFootingColumn, kFszFuncName, {4}, &quiet);
    EXPECT_TRUE(quiet.drawn.empty());
}

TEST_F(FszApplyTest, Eccentricity) {
    struct Case {
        const char* x;
        const char* y;
        int point;  // 0 a footing, 3 a column
        int32_t modeX;
        float eccX;
        int32_t modeY;
        float eccY;
        std::size_t messages;
    };
    // Before: every point centred (mode 3, value 0) except point 0, which is preset below.
    const Case cases[] = {
        {"0.1", "無効", 3, 2, 0.1f, kEccCentre, 0, 0},
        {"無効", "-0.25", 3, kEccCentre, 0, 1, -0.25f, 0},
        {"無効", "無効", 0, kEccFace1, 0.3f, kEccFace2, 0.2f, 0},
        {"柱芯", "0.05", 3, kEccCentre, 0, 1, 0.05f, 1},
        {"柱芯", "柱芯", 0, kEccCentre, 0, kEccCentre, 0, 0},
        {"9999.5", "0", 0, kEccFace1, 0.3f, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        FszPointRecord& f = plan->Points[0];
        f.EccModeX = kEccFace1;
        f.EccX = 0.3f;
        f.EccModeY = kEccFace2;
        f.EccY = 0.2f;
        plan->RefFacePos1 = 2;
        plan->RefFacePos2 = 1;
        plan->Panel.cbxFCRefFace1 = c.x;
        plan->Panel.cbxFCRefFace2 = c.y;
        Apply(kFszFootingColumn, kFszFuncFCEccentricity, {c.point});
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        const FszPointRecord& pt = plan->Points[c.point];
        EXPECT_EQ(pt.EccModeX, c.modeX);
        EXPECT_FLOAT_EQ(pt.EccX, c.eccX);
        EXPECT_EQ(pt.EccModeY, c.modeY);
        EXPECT_FLOAT_EQ(pt.EccY, c.eccY);
        EXPECT_EQ(pt.State, 0);
        EXPECT_EQ(messages.shown.size(), c.messages);
    }
}

TEST_F(FszApplyTest, ColumnCentreMessageOncePerCallAndEmptyPointsOnlyLoseTheirMark) {
    plan->Points[2].Name.Clear();
    plan->Points[2].EccModeX = kEccFace1;
    plan->Panel.cbxFCRefFace1 = "柱芯";
    plan->Panel.cbxFCRefFace2 = "0.1";
    Apply(kFszFootingColumn, kFszFuncFCEccentricity, {2, 3, 4});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kColumnCentreMessage});
    EXPECT_EQ(plan->Points[4].EccModeX, kEccFace1);  // the fixture's value stays
    EXPECT_FLOAT_EQ(plan->Points[4].EccY, 0.1f);
    EXPECT_EQ(plan->Points[2].EccModeX, kEccFace1);
    EXPECT_FLOAT_EQ(plan->Points[2].EccY, 0);
    EXPECT_EQ(plan->Points[2].State, 0);
}

TEST_F(FszApplyTest, BadTextsShowTheEntryMessageAndChangeNothing) {
    struct Case {
        FszKind kind;
        FszFunc func;
        std::string FszPanel::*control;
    };
    const Case cases[] = {
        {kFszFootingColumn, kFszFuncFCEccentricity, &FszPanel::cbxFCRefFace2},
        {kFszFootingColumn, kFszFuncFCHeight, &FszPanel::cbxFCHeight},
        {kFszFootingColumn, kFszFuncFCSetback, &FszPanel::cbxSetBackH},
        {kFszFootingColumn, kFszFuncFCGroundLevel, &FszPanel::cbxGL},
        {kFszFootingColumn, kFszFuncFCRubble, &FszPanel::cbxGL},
        {kFszSlab, kFszFuncSlabLevel, &FszPanel::cbxSLevel},
        {kFszPointsLines, kFszFuncSlopeHeight, &FszPanel::cbxSlantHigh},
    };
    for (const Case& c : cases) {
        for (const char* bad : {"1.2.3", "", "abc", "1e99"}) {
            Fresh();
            FszPanel& panel = plan->Panel;
            panel.cbxFCRefFace1 = panel.cbxFCRefFace2 = "0.1";
            panel.cbxSetBackX = panel.cbxSetBackY = panel.cbxSetBackH = "0.1";
            panel.*c.control = bad;
            plan->CursorPoint = 3;
            plan->Slabs[0].State = kMarkMarked;
            const FszPointRecord before = plan->Points[3];
            const float rubble = plan->RaValues[3];
            const float slabLevel = plan->Slabs[0].Level;
            Apply(c.kind, c.func, {3});
            SCOPED_TRACE(std::to_string(c.func) + " '" + bad + "'");
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.LastText(), kReenterMessage);
            EXPECT_EQ(plan->Points[3].State, kMarkMarked);
            EXPECT_FLOAT_EQ(plan->Points[3].Level, before.Level);
            EXPECT_FLOAT_EQ(plan->Points[3].EccX, before.EccX);
            EXPECT_FLOAT_EQ(plan->Points[3].SetbackX, before.SetbackX);
            EXPECT_FLOAT_EQ(plan->Points[3].GroundLevel, before.GroundLevel);
            EXPECT_FLOAT_EQ(plan->RaValues[3], rubble);
            EXPECT_FLOAT_EQ(plan->Slabs[0].Level, slabLevel);
            EXPECT_EQ(plan->Slabs[0].State, kMarkMarked);
        }
    }
}

TEST_F(FszApplyTest, HeightWithBeamsFollowing) {
    struct Case {
        const char* text;
        int32_t floor;
        uint8_t adjust;
        float level;          // stored into the marked column 4
        float followedLevel;  // beam level at point 4, or the fixture's -0.05 when not moved
    };
    const Case cases[] = {
        {"2.5", 1, 1, 2.5f, -0.05f},     {"2.5", 2, 1, 2.5f, -0.5f},
        {"2.5", 2, 0, 2.5f, -0.05f},     {"基礎柱のみ", 2, 1, kBaseColumnOnly, -0.05f},
        {"初期化", 2, 1, kPlanUnset, 0}, {"*", 2, 1, kPlanUnset, 0},
        {"*3", 2, 1, kPlanUnset, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        AppState().CurrentFloor = c.floor;
        Settings().InpCondData.AdjustBeamTops = c.adjust;
        Building().ProjectHeader.FloorHeights[2] = 3.0f;
        Building().ProjectHeader.FloorHeights[1] = 99.0f;
        plan->Spans[kFixtureStreetY2][1].BeamName.Set("FG1");
        plan->Panel.cbxFCHeight = c.text;
        Apply(kFszFootingColumn, kFszFuncFCHeight, {4});
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(plan->Points[4].Level, c.level);
        EXPECT_EQ(plan->Points[4].State, 0);
        const auto& y2 = plan->Spans[kFixtureStreetY2];
        EXPECT_FLOAT_EQ(y2[0].BeamLevelStart, -0.05f);  // from point 3, not marked
        EXPECT_FLOAT_EQ(y2[0].BeamLevelEnd, c.followedLevel);
        // A foundation beam keeps its levels; so does the beam that starts on a footing.
        EXPECT_FLOAT_EQ(y2[1].BeamLevelStart, -0.05f);
        EXPECT_FLOAT_EQ(plan->Spans[kFixtureStreetX2][0].BeamLevelEnd, -0.05f);
    }
}

TEST_F(FszApplyTest, HeightFollowsArcAndContinuingEnds) {
    AppState().CurrentFloor = 2;
    Settings().InpCondData.AdjustBeamTops = 1;
    Building().ProjectHeader.FloorHeights[2] = 3.0f;
    // Y2 as one arc member over both segments: ends are the arc fields, continuations decoded.
    auto& y2 = plan->Spans[kFixtureStreetY2];
    for (int k = 0; k < 2; ++k) y2[k].SegType = kSegArc;
    y2[0].BeamArcStart = 3;
    y2[0].BeamArcEnd = 4 - kRunContinues;
    y2[1].BeamArcStart = 4 - kRunContinues;
    y2[1].BeamArcEnd = 5;
    plan->Panel.cbxFCHeight = "3.5";
    Apply(kFszFootingColumn, kFszFuncFCHeight, {4});
    EXPECT_FLOAT_EQ(y2[0].BeamLevelStart, -0.05f);
    EXPECT_FLOAT_EQ(y2[0].BeamLevelEnd, 0.5f);
    EXPECT_FLOAT_EQ(y2[1].BeamLevelStart, 0.5f);
    EXPECT_FLOAT_EQ(y2[1].BeamLevelEnd, -0.05f);
}

TEST_F(FszApplyTest, SetbackGroundLevelAndRubble) {
    struct Case {
        FszFunc func;
        const char* a;
        const char* b;
        const char* c;
        float ea, eb, ec;  // setback X, Y, H; or the value in ea
    };
    const Case cases[] = {
        {kFszFuncFCSetback, "初期化", "初期化", "初期化", 0, 0, 0},
        {kFszFuncFCSetback, "0.1", "-0.2", "初期化", 0.1f, -0.2f, 0},
        {kFszFuncFCGroundLevel, "-0.3", "", "", -0.3f, 0, 0},
        {kFszFuncFCGroundLevel, "初期化", "", "", kPlanUnset, 0, 0},
        {kFszFuncFCGroundLevel, "*x", "", "", kPlanUnset, 0, 0},
        {kFszFuncFCRubble, "0.1", "", "", 0.1f, 0, 0},
        {kFszFuncFCRubble, "*", "", "", kPlanUnset, 0, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        FszPointRecord& pt = plan->Points[0];
        pt.SetbackX = pt.SetbackY = pt.SetbackH = 0.5f;
        pt.GroundLevel = 1.0f;
        if (c.func == kFszFuncFCSetback) {
            plan->Panel.cbxSetBackX = c.a;
            plan->Panel.cbxSetBackY = c.b;
            plan->Panel.cbxSetBackH = c.c;
        } else {
            plan->Panel.cbxGL = c.a;
        }
        Apply(kFszFootingColumn, c.func, {0});
        SCOPED_TRACE(std::to_string(c.func) + " " + c.a);
        EXPECT_EQ(pt.State, 0);
        switch (c.func) {
            case kFszFuncFCSetback:
                EXPECT_FLOAT_EQ(pt.SetbackX, c.ea);
                EXPECT_FLOAT_EQ(pt.SetbackY, c.eb);
                EXPECT_FLOAT_EQ(pt.SetbackH, c.ec);
                break;
            case kFszFuncFCGroundLevel:
                EXPECT_FLOAT_EQ(pt.GroundLevel, c.ea);
                EXPECT_FLOAT_EQ(plan->RaValues[0], 0.05f);
                break;
            default:
                EXPECT_FLOAT_EQ(plan->RaValues[0], c.ea);
                EXPECT_FLOAT_EQ(pt.GroundLevel, 1.0f);
        }
        EXPECT_FLOAT_EQ(plan->Points[1].SetbackX, 0);  // not marked
        EXPECT_FLOAT_EQ(plan->RaValues[1], 0.05f);
    }
}

struct SlabKindCase {
    FszKind kind;
    FszSlabRecord& (*record)(FszPlan&, int);
    int32_t& (*count)(FszPlan&);
    std::string& (*last)(FszPlan&);
};

const SlabKindCase kSlabKinds[] = {
    {kFszSlab, [](FszPlan& p, int i) -> FszSlabRecord& { return p.Slabs[i]; },
     [](FszPlan& p) -> int32_t& { return p.SlabCount; },
     [](FszPlan& p) -> std::string& { return p.LastSlabName; }},
    {kFszRPlate, [](FszPlan& p, int i) -> FszSlabRecord& { return p.RPlates[i]; },
     [](FszPlan& p) -> int32_t& { return p.RPlateCount; },
     [](FszPlan& p) -> std::string& { return p.LastRPlateName; }},
};

TEST_F(FszApplyTest, SlabNameLevelAndBottom) {
    for (const SlabKindCase& k : kSlabKinds) {
        Fresh();
        FszSlabRecord& r = k.record(*plan, 0);
        FszSlabRecord& other = k.record(*plan, 1);
        k.count(*plan) = 2;
        other.Name.Set("KEEP");
        const float otherLevel = other.Level;
        plan->Panel.cbxSName = "S9 long";
        plan->MemberKind = k.kind;

        r.State = kMarkMarked;
        plan->FuncNo = kFszFuncName;
        ApplyInputValues(*plan);
        EXPECT_EQ(r.Name.Text(), "S9 lon");
        EXPECT_EQ(k.last(*plan), "S9 lon");
        EXPECT_EQ(other.Name.Text(), "KEEP");
        EXPECT_EQ(r.State, 0);

        for (auto [text, level] : {std::pair{"-0.15", -0.15f}, std::pair{"初期化", kSlabLevelUnset}}) {
            r.State = kMarkMarked;
            plan->Panel.cbxSLevel = text;
            plan->FuncNo = kFszFuncSlabLevel;
            ApplyInputValues(*plan);
            EXPECT_FLOAT_EQ(r.Level, level);
            EXPECT_FLOAT_EQ(other.Level, otherLevel);
            EXPECT_EQ(r.State, 0);
        }

        r.State = kMarkMarked;
        plan->BelowIndex = kBelowNone;
        plan->FuncNo = kFszFuncSlabBelow;
        ApplyInputValues(*plan);
        EXPECT_EQ(r.BelowCode, kBelowNone);
        EXPECT_EQ(r.State, 0);
    }
}

TEST_F(FszApplyTest, SlabOpeningsAndStepsUpToFive) {
    for (const SlabKindCase& k : kSlabKinds) {
        for (FszFunc func : {kFszFuncSlabOpening, kFszFuncSlabStep}) {
            Fresh();
            FszSlabRecord& r = k.record(*plan, 0);
            r.OpeningCount = r.StepCount = 0;
            r.OpeningCounts.fill(0);
            plan->MemberKind = k.kind;
            plan->FuncNo = func;
            r.State = kMarkMarked;
            for (int i = 0; i < 6; ++i) {
                plan->OpeningPosition = 10 + i;
                plan->OpeningMultiplier = i + 2;
                plan->Panel.edSPWFormulaEntry = "W" + std::to_string(i) + "*0.600+abcd";
                ApplyInputValues(*plan);
                EXPECT_EQ(r.State, kMarkMarked);  // stays marked for the next entry
            }
            const bool opening = func == kFszFuncSlabOpening;
            SCOPED_TRACE(std::to_string(k.kind) + " " + std::to_string(func));
            EXPECT_EQ(opening ? r.OpeningCount : r.StepCount, 5);
            EXPECT_EQ(opening ? r.StepCount : r.OpeningCount, 0);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ((opening ? r.OpeningPositions : r.StepPositions)[i], 10 + i);
                EXPECT_EQ((opening ? r.OpeningTexts : r.StepTexts)[i].Text(),
                          "W" + std::to_string(i) + "*0.600+abc");
                EXPECT_EQ(r.OpeningCounts[i], opening ? i + 2 : 0);
            }
        }
    }
}

TEST_F(FszApplyTest, StaleSlabOutlinesTakeNothing) {
    for (const SlabKindCase& k : kSlabKinds) {
        for (FszFunc func :
             {kFszFuncName, kFszFuncSlabLevel, kFszFuncSlabOpening, kFszFuncSlabStep, kFszFuncSlabBelow}) {
            Fresh();
            FszSlabRecord& r = k.record(*plan, 0);
            k.count(*plan) -= kStaleSlabOffset;
            r.State = kMarkMarked;
            const FszSlabRecord before = r;
            plan->Panel.cbxSName = "S7";
            plan->Panel.cbxSLevel = "0.2";
            plan->Panel.edSPWFormulaEntry = "1*1";
            plan->BelowIndex = 3;
            plan->MemberKind = k.kind;
            plan->FuncNo = func;
            ApplyInputValues(*plan);
            EXPECT_EQ(r.Name.Text(), before.Name.Text());
            EXPECT_FLOAT_EQ(r.Level, before.Level);
            EXPECT_EQ(r.OpeningCount, before.OpeningCount);
            EXPECT_EQ(r.StepCount, before.StepCount);
            EXPECT_EQ(r.BelowCode, before.BelowCode);
        }
    }
}

TEST_F(FszApplyTest, SlopeHeightGoesToThePointUnderTheCursor) {
    struct Case {
        int32_t cursor;
        const char* text;
        float level;
    };
    const Case cases[] = {
        {2, "0.35", 0.35f}, {2, "初期化", kPlanUnset}, {2, "*", kPlanUnset}, {kNoPoint, "0.35", 0}};
    for (const Case& c : cases) {
        Fresh();
        plan->CursorPoint = c.cursor;
        plan->Panel.cbxSlantHigh = c.text;
        plan->Points[kNoPoint].Level = 0;
        std::vector<float> before;
        for (const FszPointRecord& pt : plan->Points) before.push_back(pt.Level);
        Apply(kFszPointsLines, kFszFuncSlopeHeight, {});
        SCOPED_TRACE(c.text);
        for (int i = 0; i < kFszMaxPoints; ++i) {
            const float expected = i == c.cursor ? c.level : before[static_cast<std::size_t>(i)];
            ASSERT_FLOAT_EQ(plan->Points[i].Level, expected) << i;
        }
    }
}

// A name typed once stays in the name list while a member carries it; renamed away, it
// leaves the list. The list's own entries (with their sizes) and 初期化 stay.
TEST_F(FszApplyTest, TypedNamesLeaveTheNameListWhenNoMemberCarriesThem) {
    const std::string entry = "F1    <1.00*1.00/H=0.60+0.30/D=0.30>";
    plan->Panel.lbxListName = {kResetWord, entry, "F11", "F12"};
    plan->Panel.lbxListNameIndex = 3;
    plan->Panel.cbxFCName = "F11";
    Apply(kFszFootingColumn, kFszFuncName, {0, 1, 2});
    ASSERT_EQ(plan->Points[0].Name.Text(), "F11");
    // F12 was never given: it goes with the first names applied.
    EXPECT_EQ(plan->Panel.lbxListName, (std::vector<std::string>{kResetWord, entry, "F11"}));
    EXPECT_EQ(plan->Panel.lbxListNameIndex, -1);
    plan->Panel.cbxFCName = "F1";
    Apply(kFszFootingColumn, kFszFuncName, {0, 1});
    EXPECT_EQ(plan->Panel.lbxListName,
              (std::vector<std::string>{kResetWord, entry, "F11"}));  // point 2 keeps it
    Apply(kFszFootingColumn, kFszFuncName, {2});
    EXPECT_EQ(plan->Panel.lbxListName, (std::vector<std::string>{kResetWord, entry}));
}

}  // namespace
}  // namespace tesk
