#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszOpeningPanel.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::kFixtureStreetY1;

class RecordingKeyHost final : public FszKeyHost {
  public:
    void RefreshInfoPanel() override { calls.push_back("refresh"); }
    void MergeStreets() override { calls.push_back("merge"); }
    void ArcReady() override { calls.push_back("arc"); }
    void RestoreWholeView() override { calls.push_back("view"); }
    std::vector<std::string> calls;
};

constexpr const char* kStart = "start";
constexpr const char* kRest = "edDumyDel";

class FszInfoKeysTest : public ::testing::Test {
  protected:
    FszInfoKeysTest() : plan(test::FixturePlan()) {
        Building().FloorCount = 3;
        Building().ProjectHeader.FloorsBelow = 0;
        AppState().CurrentFloor = 2;
    }
    void Press(FszKind kind, FszFunc func, int32_t field, int32_t key) {
        plan->MemberKind = kind;
        plan->FuncNo = func;
        plan->Panel.InfoPanelShown = true;
        plan->Panel.FocusedControl = kStart;
        InfoPanelKeyDown(*plan, host, key, field, target);
    }

    test::ScriptedMessages messages;
    std::unique_ptr<FszPlan> plan;
    RecordingKeyHost host;
    FszInfoTarget target;
};

TEST_F(FszInfoKeysTest, KeysMoveTheFocusOrEndTheInput) {
    struct Case {
        FszKind kind;
        FszFunc func;
        int32_t field, key;
        const char* focus;  // afterwards
        bool shown;         // false: the input was reset
    } cases[] = {
        {kFszBeam, 3, kFieldFirst, kKeyDown, "cbxSLEd", true},
        {kFszBeam, 3, kFieldSecond, kKeyUp, "cbxSLSt", true},
        {kFszBeam, 3, kFieldSecond, kKeyDown, kStart, true},
        {kFszBeam, 3, kFieldFirst, kKeyEsc, kRest, false},
        {kFszBeam, 6, kFieldFirst, kKeyLeft, kRest, false},   // every key ends the span function
        {kFszBeam, 1, kFieldFirst, 65, kStart, true},         // other keys belong to the control
        {kFszBeam, 1, kFieldHidden, kKeyDown, kStart, true},  // the hidden field takes Enter and Esc
        {kFszFootingColumn, 5, kFieldFirst, kKeyEnter, "cbxSetBackY", true},
        {kFszFootingColumn, 5, kFieldSecond, kKeyEnter, "cbxSetBackH", true},
        {kFszFootingColumn, 5, kFieldThird, kKeyUp, "cbxSetBackY", true},
        {kFszFootingColumn, 5, kFieldSecond, kKeyUp, "cbxSetBackX", true},
        {kFszFootingColumn, 3, kFieldFirst, kKeyEnter, kStart, true},
        {kFszFootingColumn, 3, kFieldFirst, kKeyEsc, kRest, false},
        {kFszWall, 11, kFieldFirst, kKeyEnter, "cbxWCBN", true},
        {kFszWall, 11, kFieldSecond, kKeyUp, "cbxWCBD", true},
        {kFszWall, 3, kFieldFirst, kKeyDown, "cbxWallHeightEd", true},
        {kFszPointsLines, 2, kFieldFirst, kKeyEnter, "cbxAddXingY", true},
        {kFszPointsLines, 2, kFieldSecond, kKeyEnter, kStart, true},  // X and Y not both typed
        {kFszPointsLines, 100, kFieldFirst, kKeyDown, "cbxAngle", true},
        {kFszPointsLines, 100, kFieldSecond, kKeyDown, "cbxAngleLen", true},
        {kFszPointsLines, 100, kFieldFirst, kKeyEnter, kStart, true},  // no length typed
        {kFszSlab, 3, kFieldList, kKeyEsc, kRest, false},
        {kFszSlab, 3, kFieldList, kKeyDelete, kStart, true},  // nothing selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << "/" << c.func << " field " << c.field << " key " << c.key);
        Press(c.kind, c.func, c.field, c.key);
        EXPECT_EQ(plan->Panel.FocusedControl, c.focus);
        EXPECT_EQ(plan->Panel.InfoPanelShown, c.shown);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(host.calls.empty());

    Press(kFszPointsLines, 9, kFieldFirst, kKeyRight);  // zoom: any key, the whole plan again
    EXPECT_EQ(host.calls, std::vector<std::string>{"view"});
    EXPECT_FALSE(plan->Panel.InfoPanelShown);
}

TEST_F(FszInfoKeysTest, BeamLevelByTwoEnters) {
    plan->Spans[kFixtureStreetY1][0].BeamState = kMarkMarked;
    plan->Panel.cbxSLSt = " 0.5";
    Press(kFszBeam, 3, kFieldFirst, kKeyEnter);
    EXPECT_EQ(plan->Panel.cbxSLEd, " 0.5");
    EXPECT_EQ(plan->Panel.FocusedControl, "cbxSLEd");
    EXPECT_EQ(plan->Panel.ComboItems["cbxSLSt"], std::vector<std::string>{"0.5"});
    Press(kFszBeam, 3, kFieldSecond, kKeyEnter);
    EXPECT_FLOAT_EQ(plan->Spans[kFixtureStreetY1][0].BeamLevelStart, 0.5f);
    EXPECT_FLOAT_EQ(plan->Spans[kFixtureStreetY1][0].BeamLevelEnd, 0.5f);
    EXPECT_FLOAT_EQ(plan->Spans[kFixtureStreetY1][1].BeamLevelStart, -0.05f);
    EXPECT_EQ(plan->Panel.FocusedControl, kRest);
    EXPECT_FALSE(plan->Panel.InfoPanelShown);
    EXPECT_EQ(plan->Panel.ComboItems["cbxSLEd"], std::vector<std::string>{"0.5"});
}

TEST_F(FszInfoKeysTest, NamesOnTheFoundationFloor) {
    struct Case {
        int32_t floor;
        const char* name;
        std::vector<std::string> messages;
        const char* stored;  // point 3's name afterwards
    } cases[] = {
        {1, "C1", {kFoundationColumnMessage}, "C1"},
        {1, "f1", {}, "f1"},
        {1, "", {}, ""},
        {2, "C2", {}, "C2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plan = test::FixturePlan();
        messages.shown.clear();
        AppState().CurrentFloor = c.floor;
        plan->Points[3].Name.Set("C1");
        plan->Points[3].State = kMarkMarked;
        plan->Panel.cbxFCName = c.name;
        Press(kFszFootingColumn, 1, kFieldFirst, kKeyEnter);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(plan->Points[3].Name.Text(), c.stored);
        EXPECT_FALSE(plan->Panel.InfoPanelShown);
    }
}

TEST_F(FszInfoKeysTest, OpeningEntryAppliesOnlyAValidText) {
    plan->Slabs[0].State = kMarkMarked;
    target.Slab = 0;
    struct Case {
        const char* text;
        std::vector<std::string> messages;
        int32_t openings;  // of slab 0 afterwards (one before)
    } cases[] = {
        {"1.2*-0.8", {kOpeningSyntaxMessage}, 1},
        {"1.2*abc", {kOpeningSyntaxMessage}, 1},
        {"1.2*0.8", {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.shown.clear();
        host.calls.clear();
        plan->Panel.edSPWFormulaEntry = c.text;
        Press(kFszSlab, 3, kFieldFirst, kKeyEnter);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(plan->Slabs[0].OpeningCount, c.openings);
        EXPECT_EQ(plan->Panel.edSPWFormulaEntry, c.text);
        EXPECT_EQ(host.calls,
                  c.messages.empty() ? std::vector<std::string>{"refresh"} : std::vector<std::string>{});
        EXPECT_TRUE(plan->Panel.InfoPanelShown);  // the input stays open for the next entry
    }
    EXPECT_EQ(plan->Slabs[0].OpeningTexts[1].Text(), "1.2*0.8");
    EXPECT_EQ(plan->Panel.lbxSPOPen, std::vector<std::string>{"1.2*0.8"});
}

TEST_F(FszInfoKeysTest, ArcRadiusIsChecked) {
    struct Case {
        const char* radius;
        std::vector<std::string> messages;
    } cases[] = {
        {"abc", {"値を再入力してください!"}},
        {"0.1", {kNoCircleMessage}},
        {"-0.1", {kNoCircleMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        messages.shown.clear();
        plan->Panel.cbxGBWR = c.radius;
        Press(kFszPointsLines, 4, kFieldFirst, kKeyEnter);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(plan->ArcPreviewMode, 0);
        EXPECT_TRUE(plan->Panel.ComboItems["cbxGBWR"].empty());
    }
    plan->Panel.cbxGBWR = "0.11";
    Press(kFszPointsLines, 4, kFieldFirst, kKeyEnter);
    EXPECT_EQ(plan->ArcPreviewMode, 1);
    EXPECT_EQ(plan->Panel.ComboItems["cbxGBWR"], std::vector<std::string>{"0.11"});
}

TEST_F(FszInfoKeysTest, RememberedValuesAndResetItems) {
    plan->Panel.ComboItems["cbxGName"] = {"G1"};
    plan->Panel.lbxListName.clear();
    plan->Panel.cbxGName = " G1 ";
    RememberComboValue(*plan, "cbxGName");
    EXPECT_EQ(plan->Panel.ComboItems["cbxGName"], std::vector<std::string>{"G1"});
    plan->Panel.cbxGName = "G2";
    RememberComboValue(*plan, "cbxGName");
    EXPECT_EQ(plan->Panel.ComboItems["cbxGName"], (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(plan->Panel.lbxListName, std::vector<std::string>{"G2"});

    struct Case {
        int32_t floor;
        const char* control;
        std::vector<std::string> items;
    } cases[] = {
        {2, "cbxFCHeight", {"初期化", "基礎柱のみ"}},
        {3, "cbxFCHeight", {"初期化"}},
        {1, "cbxFCHeight", {"初期化"}},
        {2, "cbxGL", {"初期化"}},
    };
    for (const auto& c : cases) {
        AppState().CurrentFloor = c.floor;
        plan->Panel.ComboItems.clear();
        AddResetItem(*plan, c.control);
        AddResetItem(*plan, c.control);  // once only
        EXPECT_EQ(plan->Panel.ComboItems[c.control], c.items) << c.floor << c.control;
    }
}

TEST_F(FszInfoKeysTest, PanelButtons) {
    plan->Panel.InfoPanelShown = true;
    EXPECT_EQ(plan->BelowIndex, 17);
    NextBelowChoice(*plan);
    EXPECT_EQ(plan->Panel.cbBelowIndex, 0);  // past "*" back to 型枠
    NextBelowChoice(*plan);
    EXPECT_EQ(plan->BelowIndex, 1);

    plan->ExtStMode = -1;
    ToggleBeamEnd(*plan, false);
    EXPECT_EQ(plan->ExtStMode, 1);
    EXPECT_EQ(plan->Panel.lbExtSt, "内端(C)");
    plan->ExtEdMode = 1;
    ToggleBeamEnd(*plan, true);
    EXPECT_EQ(plan->Panel.lbExtEd, "外端(A)");
    plan->Panel.InfoPanelShown = false;  // only while the panel is shown
    ToggleBeamEnd(*plan, true);
    EXPECT_EQ(plan->ExtEdMode, -1);

    plan->Panel.InfoPanelShown = true;
    const char* captions[] = {"実長±", "個  数", "X直±", "Y直±", "実長±"};
    for (const char* caption : captions) {
        NextOnLineMode(*plan);
        EXPECT_EQ(plan->Panel.bbXingAddOnLineCaption, caption);
    }
    EXPECT_EQ(plan->OnLineMode, 1);
    EXPECT_EQ(plan->Panel.FocusedControl, "cbxXingAddOnLine");

    plan->Points[2].State = 7;
    plan->Spans[kFixtureStreetY1][1].WallState = 7;
    plan->Spans[kFixtureStreetY1][1].BeamState = kMarkHover;
    plan->Slabs[1].State = 7;
    plan->Slabs[0].State = kMarkMarked;
    ClearSameMembers(*plan);
    EXPECT_EQ(plan->Points[2].State, 0);
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].BeamState, 0);  // either state clears both
    EXPECT_EQ(plan->Spans[kFixtureStreetY1][1].WallState, 0);
    EXPECT_EQ(plan->Slabs[1].State, 0);
    EXPECT_EQ(plan->Slabs[0].State, kMarkMarked);
}

// The picked bottom condition and the same-member box, as the window passes them on.
TEST_F(FszInfoKeysTest, BelowPickAndSameMemberBox) {
    EXPECT_STREQ(kBelowChoiceItems[0], "型枠");
    EXPECT_STREQ(kBelowChoiceItems[17], "*");
    const std::pair<int32_t, int32_t> picks[] = {{4, 4}, {18, 4}, {-1, 4}, {0, 0}};  // index, then kept
    for (const auto& [index, kept] : picks) {
        ChooseBelow(*plan, index);
        EXPECT_EQ(plan->BelowIndex, kept) << index;
        EXPECT_EQ(plan->Panel.cbBelowIndex, kept) << index;
    }
    plan->Points[2].State = 7;
    ComradeClick(*plan, true);
    EXPECT_TRUE(plan->Panel.cbComrade);
    EXPECT_EQ(plan->Points[2].State, 7);  // ticking it marks nothing by itself
    ComradeClick(*plan, false);
    EXPECT_FALSE(plan->Panel.cbComrade);
    EXPECT_EQ(plan->Points[2].State, 0);
}

class NoPlacer final : public FszFacePlacer {
  public:
    void SetFCRefFace(int32_t, int32_t, int32_t) override {}
    void SetLineRefFace(int32_t, int32_t, int32_t) override {}
};

TEST_F(FszInfoKeysTest, RotationOnlyWhileThePanelIsShown) {
    NoPlacer placer;
    plan->Panel.InfoPanelShown = false;
    PanelButtonClick(*plan, placer, FszPanelButton::Revolve, FszInfoTarget::OfPoint(5));
    EXPECT_FLOAT_EQ(plan->Points[5].RotationTurn, 0.25f);
    plan->Panel.InfoPanelShown = true;
    PanelButtonClick(*plan, placer, FszPanelButton::Revolve, FszInfoTarget::OfPoint(5));
    EXPECT_FLOAT_EQ(plan->Points[5].RotationTurn, 0.5f);
    PanelButtonClick(*plan, placer, FszPanelButton::Revolve, FszInfoTarget::OfPoint(kNoPoint));
    EXPECT_FLOAT_EQ(plan->Points[5].RotationTurn, 0.5f);  // no point chosen: nothing turns
}

TEST_F(FszInfoKeysTest, CheckDumpByKind) {
    using Rows = std::vector<FszCheckRow>;
    plan->MemberKind = kFszFootingColumn;
    const Rows points = CheckDump(*plan);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[4], (FszCheckRow{"Column[4]", "6.000", "5.000"}));

    plan->MemberKind = kFszBeam;
    const Rows beams = CheckDump(*plan);
    ASSERT_EQ(beams.size(), 5u + 7u * 6u);  // a header per street, six rows per span
    EXPECT_EQ(beams[0], (FszCheckRow{"GBWMemberNum", "G=#1  Men=2", ""}));
    EXPECT_EQ(beams[1], (FszCheckRow{"GBW[0,0]", "Line[0,0]", ""}));
    EXPECT_EQ(beams[2], (FszCheckRow{"StColumn", "0", "0"}));
    EXPECT_EQ(beams[3], (FszCheckRow{"EdColumn", "1", "1"}));
    EXPECT_EQ(beams[4], (FszCheckRow{"Name", "G1", ""}));
    EXPECT_EQ(beams[5], (FszCheckRow{"梁天", "-0.05", "-0.05"}));
    EXPECT_EQ(beams[6], (FszCheckRow{"*****", "", ""}));

    plan->MemberKind = kFszWall;
    const Rows walls = CheckDump(*plan);
    EXPECT_EQ(walls[1], (FszCheckRow{"GBW[0,0]", "GBW[0,0]", ""}));
    EXPECT_EQ(walls[4], (FszCheckRow{"EdColumnW", std::to_string(1 - 10000), ""}));  // the run goes on

    plan->MemberKind = kFszSlab;
    const Rows slabs = CheckDump(*plan);
    ASSERT_EQ(slabs.size(), 10u);
    EXPECT_EQ(slabs[0], (FszCheckRow{"スラブ", "S=#0", ""}));
    EXPECT_EQ(slabs[3], (FszCheckRow{"SPoint[2]", "4", ""}));
}

}  // namespace
}  // namespace tesk
