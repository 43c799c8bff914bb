#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/WorkDispatch.h"
#include "core/plan/FszComplex.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

const std::string kHeader = "物件概要から入力してください";
const std::string kGrid = "通り芯が設定されていません。";
const std::string kEarlier =
    "この物件データは　TeskQD7　で入力されています。\r\n同じ結果を出すにはTeskQD7を使用してください。\r\n\r\n"
    "一度伏図にはいると、このメッセージは表示されなくなります";

class WorkDispatchTest : public ::testing::Test {
  protected:
    void SetUp() override { AppState().WorkDir = work.Path(); }
    void Files(std::initializer_list<const char*> names) {
        for (auto n : names) work.Write(n, "x");
    }
    // The messages shown and whether the window may open.
    std::pair<std::vector<std::string>, bool> Press(WorkButton b) {
        test::ScriptedMessages msgs;
        bool ok = CheckWorkButton(b);
        return {msgs.Texts(), ok};
    }
    test::TempDir work;
};

TEST_F(WorkDispatchTest, EmptyWorkFolderAsksForTheHeaderExceptOnUnguardedButtons) {
    for (auto b : {WorkButton::Button13, WorkButton::Button10, WorkButton::Button3, WorkButton::Button9,
                   WorkButton::Button5, WorkButton::Button2}) {
        auto [texts, ok] = Press(b);
        EXPECT_FALSE(ok);
        EXPECT_EQ(texts, std::vector<std::string>{kHeader});
    }
    for (auto b : {WorkButton::Button1, WorkButton::Button8}) {
        auto [texts, ok] = Press(b);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(texts.empty());
    }
    auto [texts, ok] = Press(WorkButton::mn_Smn_211);
    EXPECT_FALSE(ok);
    EXPECT_EQ(texts, std::vector<std::string>{
                         "まだ物件が、開かれていません。\r\r物件を開いてから実行して下さい。\r\r"});
}

TEST_F(WorkDispatchTest, EarlierEditionStopsAllButThePlan) {
    Files({"Bukken.tes", "Fsz1.tes", "Grid.tes"});
    auto [texts, ok] = Press(WorkButton::Button3);
    EXPECT_FALSE(ok);
    EXPECT_EQ(texts, std::vector<std::string>{kEarlier});
    auto [planTexts, planOk] = Press(WorkButton::Button2);
    EXPECT_TRUE(planOk);
    EXPECT_EQ(planTexts, std::vector<std::string>{kEarlier});
    Files({"fszver.tes"});  // any spelling
    EXPECT_TRUE(Press(WorkButton::Button3).second);
}

TEST_F(WorkDispatchTest, ButtonsCheckTheirFiles) {
    Files({"Bukken.tes"});
    struct Case {
        WorkButton button;
        std::string message;
    } cases[] = {
        {WorkButton::Button2, kGrid},
        {WorkButton::Button4, kGrid},
        {WorkButton::Button11,
         "通り芯が設定されていません。\r\n複合部材は、通り芯、伏図、リスト部の入力が終わってから入ってくださ"
         "い。"},
        {WorkButton::Button6,
         "この物件にはTeskQD7W用の仕様書データがありません。\n\r\n\r「仕様書」を確認してください。\n\rこの物"
         "件の仕様書を開くと、"
         "TeskQD7W用の仕様書に自動的に変換されますので\n\r　閉じるときに、物件データに保存をかけてください"
         "。"},
    };
    for (const auto& c : cases) {
        auto [texts, ok] = Press(c.button);
        EXPECT_FALSE(ok);
        EXPECT_EQ(texts, std::vector<std::string>{c.message});
    }
    Files({"Grid.tes"});
    EXPECT_TRUE(Press(WorkButton::Button2).second);
    EXPECT_EQ(Press(WorkButton::Button11).first, std::vector<std::string>{"伏図の入力がありません。"});
    Files({"Fsz1.tes", "FszVer.tes", "ShiyoKikaku3XX.tes"});
    EXPECT_TRUE(Press(WorkButton::Button11).second);
    EXPECT_TRUE(Press(WorkButton::Button6).second);
}

TEST_F(WorkDispatchTest, CalculationButtonsSetTheCheckModeEvenWhenRefused) {
    Press(WorkButton::Button5);
    EXPECT_EQ(AppState().DataCheckMode, 1);
    Press(WorkButton::Button6);
    EXPECT_EQ(AppState().DataCheckMode, 0);
}

// First-generation member lists: one footing of 1228 bytes counted by SecNumLst.tes.
void FirstGenerationLists(const test::TempDir& work, int32_t footings) {
    std::string counts(824, '\0');
    std::memcpy(counts.data(), &footings, 4);
    work.Write("SecNumLst.tes", counts);
    work.Write("FootingLst.tes", std::string(1228, '\0'));
}

TEST_F(WorkDispatchTest, ListWindowsUpgradeOlderListsFirst) {
    Files({"Bukken.tes", "Grid.tes"});
    FirstGenerationLists(work, 1);
    EXPECT_TRUE(Press(WorkButton::Button9).second);  // the specification sheet reads no lists
    EXPECT_FALSE(std::filesystem::exists(work / "FootingLstNew2.tes"));
    auto [texts, ok] = Press(WorkButton::Button3);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(work.Read("FootingLstNew2.tes").size(), 2152u);
    EXPECT_EQ(work.Read("SecNumLstNew2.tes").size(), 824u);
}

TEST_F(WorkDispatchTest, ADamagedOldListKeepsTheWindowShut) {
    Files({"Bukken.tes", "Grid.tes"});
    FirstGenerationLists(work, 2);  // two counted, one held
    for (auto b : {WorkButton::Button3, WorkButton::Button2}) {
        auto [texts, ok] = Press(b);
        EXPECT_FALSE(ok);
        EXPECT_EQ(texts, std::vector<std::string>{"リストデータが壊れています。\r\nFootingLst.tes"});
    }
    EXPECT_FALSE(std::filesystem::exists(work / "SecNumLstNew.tes"));
}

// The main menu's side of the plan button: labels and runs, with the batch flags of each run.
class RecordingPlanHost final : public PlanButtonHost {
  public:
    void SetPlanLabel(std::string_view text) override { calls.push_back("label " + std::string(text)); }
    void SetWorkLabel(WorkButton button, std::string_view text, WorkLabelColour colour) override {
        calls.push_back("label" + std::to_string(static_cast<int>(button)) + " " + std::string(text) + " " +
                        std::to_string(static_cast<int>(colour)));
    }
    void SetWorkCaption(WorkButton button, std::string_view text) override {
        calls.push_back("caption" + std::to_string(static_cast<int>(button)) + " " + std::string(text));
    }
    // A batch run builds one floor when it is asked to build them all.
    void RunPlanWindow(bool modal) override {
        calls.push_back(std::string(modal ? "modal " : "batch ") +
                        std::to_string(AppState().ComplexBuildAll) +
                        std::to_string(AppState().ComplexBuildGrid));
        if (!modal && AppState().ComplexBuildAll && ComplexBuildProgress())
            ComplexBuildProgress()("作成中 1F");
        if (!modal && onBatch) onBatch();
        if (!modal && buildSucceeds) AppState().PlanDataDirty = 0;
    }
    std::vector<std::string> calls;
    bool buildSucceeds = true;
    std::function<void()> onBatch;
};

// A plan fixture of one floor whose only opening is named `name`.
std::string OneOpening(std::string_view name) {
    std::string fix(4 + 72, '\0');
    fix[0] = 1;
    fix[4 + 8] = static_cast<char>(name.size());
    fix.replace(4 + 9, name.size(), name);
    return fix;
}

// The opening names are checked on the plan data the button has just made, before the window.
TEST_F(WorkDispatchTest, TheCompositeWindowNeedsEveryOpeningNamed) {
    const std::string b11 = std::to_string(static_cast<int>(WorkButton::Button11));
    const std::vector<std::string> rebuilt = {"label" + b11 + " データ作成中 1", "batch 10",
                                              "caption" + b11 + " 作成中 1F", "label" + b11 + " 複合部材 2"};
    const std::string unnamed = "建具リストに登録されてない建具名があります。データ照合で確認してください";
    struct Case {
        const char* before;  // the opening in FixAll1.tes before the button
        const char* made;    // the opening the plan's batch run writes
        bool opens;
    } cases[] = {
        {"SD9", "", true},  // the stale name is gone from the data just made
        {"", "SD9", false},
        {"SD9", "SD9", false},
    };
    Building().FloorCount = 1;
    Files({"Bukken.tes", "Grid.tes", "Fsz1.tes", "FszVer.tes"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + "/" + c.made);
        work.Write("FixAll1.tes", OneOpening(c.before));
        AppState().PlanDataDirty = 1;
        test::ScriptedMessages msgs;
        RecordingPlanHost host;
        host.onBatch = [&] {
            if (AppState().ComplexBuildAll) work.Write("FixAll1.tes", OneOpening(c.made));
        };
        RunComplexButton(host, [&host] { host.calls.push_back("window"); });
        std::vector<std::string> expected = rebuilt;
        if (c.opens) {
            expected.push_back("window");
            expected.push_back("batch 01");
            EXPECT_TRUE(msgs.Texts().empty());
        } else {
            EXPECT_EQ(msgs.Texts(), std::vector<std::string>{unnamed});
        }
        EXPECT_EQ(host.calls, expected);
    }
    // The plan itself opens whatever the names.
    EXPECT_TRUE(Press(WorkButton::Button2).second);
    // A refused check makes nothing and opens nothing.
    std::filesystem::remove(work.Path() / "Fsz1.tes");
    test::ScriptedMessages msgs;
    RecordingPlanHost host;
    RunComplexButton(host, [&host] { host.calls.push_back("window"); });
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{"伏図の入力がありません。"});
}

TEST_F(WorkDispatchTest, PlanButtonExportsFirstWhenTheLocationsAreMissing) {
    struct Case {
        std::vector<const char*> files;
        std::vector<std::string> calls;
    } cases[] = {
        {{}, {"modal 00"}},
        {{"complex1.tes"},
         {"label データ調整中", "batch 10", "caption8 作成中 1F", "label ", "caption8 複合部材", "modal 00"}},
        {{"Complex1.tes", "ComplexPLoc1.tes"}, {"modal 00"}},
        {{"complexPLoc1.tes"}, {"modal 00"}},
    };
    for (const auto& c : cases) {
        test::TempDir folder;
        AppState().WorkDir = folder.Path();
        for (const char* f : {"Bukken.tes", "Grid.tes"}) folder.Write(f, "x");
        for (const char* f : c.files) folder.Write(f, "x");
        AppState().ComplexBuildGrid = 1;
        test::ScriptedMessages msgs;
        RecordingPlanHost host;
        RunPlanButton(host);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_TRUE(msgs.Texts().empty());
    }
    // A refused check opens nothing.
    AppState().WorkDir = work.Path();
    Files({"Bukken.tes", "complex1.tes"});
    test::ScriptedMessages msgs;
    RecordingPlanHost host;
    RunPlanButton(host);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{kGrid});
}

// After the composite window the plan takes its point moves back, when there is a grid.
TEST_F(WorkDispatchTest, TheCompositeWindowsMovesGoBackIntoThePlan) {
    AppState().WorkDir = work.Path();
    AppState().ComplexBuildAll = 1;
    AppState().ComplexBuildGrid = 0;
    RecordingPlanHost none;
    SyncPlanFromComposite(none);
    EXPECT_TRUE(none.calls.empty());  // no grid: nothing to take back
    work.Write("Grid.tes", "x");
    RecordingPlanHost host;
    SyncPlanFromComposite(host);
    EXPECT_EQ(host.calls, std::vector<std::string>{"batch 01"});
}

// The calculation and the composite window find the plan's derived data made again when the
// plan changed since they were last made; the buttons say so while it runs.
TEST_F(WorkDispatchTest, PlanDataAreRebuiltBeforeTheCalculationAndTheCompositeWindow) {
    const std::string b6 = std::to_string(static_cast<int>(WorkButton::Button6));
    const std::string b11 = std::to_string(static_cast<int>(WorkButton::Button11));
    struct Case {
        WorkButton button;
        uint8_t dirty;
        bool succeeds;
        std::vector<std::string> calls;
    } cases[] = {
        {WorkButton::Button6, 0, true, {}},
        {WorkButton::Button11, 0, true, {}},
        {WorkButton::Button6,
         1,
         true,
         {"label" + b6 + " データ作成中 0", "batch 11", "caption" + b11 + " 作成中 1F",
          "label" + b6 + " 実寸計算・定尺換算 0", "label" + b11 + " 複合部材 0"}},
        {WorkButton::Button11,
         1,
         true,
         {"label" + b11 + " データ作成中 1", "batch 10", "caption" + b11 + " 作成中 1F",
          "label" + b11 + " 複合部材 2"}},
        {WorkButton::Button11,
         1,
         false,
         {"label" + b11 + " データ作成中 1", "batch 10", "caption" + b11 + " 作成中 1F",
          "label" + b11 + " 複合部材 2"}},
    };
    AppState().WorkDir = work.Path();
    work.Write("Grid.tes", "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.button) << int(c.dirty) << c.succeeds);
        AppState().PlanDataDirty = c.dirty;
        AppState().ComplexBuildAll = 0;
        AppState().ComplexBuildGrid = 1;
        RecordingPlanHost host;
        host.buildSucceeds = c.succeeds;
        RebuildPlanData(host, c.button);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(AppState().PlanDataDirty, c.succeeds ? 0 : 1);
        EXPECT_FALSE(ComplexBuildProgress());  // no caption after the run
    }
    // Without a grid there is nothing to make: the calculation opens on what there is.
    std::filesystem::remove(work.Path() / "Grid.tes");
    AppState().PlanDataDirty = 1;
    RecordingPlanHost host;
    RebuildPlanData(host, WorkButton::Button6);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(AppState().PlanDataDirty, 1);
}

}  // namespace
}  // namespace tesk
