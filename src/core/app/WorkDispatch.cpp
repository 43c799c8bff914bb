#include "core/app/WorkDispatch.h"

#include <functional>
#include <vector>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/plan/FszComplex.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "core/upgrade/DefaultsUpgrade.h"
#include "core/upgrade/OldFiles.h"
#include "core/upgrade/Upgrades.h"

namespace tesk {
namespace {

bool InWork(const char* name) { return FileExistsNoCase(AppState().WorkDir, name); }

bool Refuse(const char* message) {
    Messages().Notice(message);
    return false;
}

bool Guarded(WorkButton b) {
    switch (b) {
        case WorkButton::Button1:
        case WorkButton::Button8:
        case WorkButton::mn_Smn_211:
            return false;
        default:
            return true;
    }
}

constexpr const char* kEarlierEdition =
    "この物件データは　TeskQD7　で入力されています。\r\n同じ結果を出すにはTeskQD7を使用してください。\r\n\r\n"
    "一度伏図にはいると、このメッセージは表示されなくなります";
// The upgrade sequences in front of the button's window, in order.
std::vector<UpgradeSequence> UpgradesOf(WorkButton b) {
    using enum UpgradeSequence;
    switch (b) {
        case WorkButton::Button10:
            return {O, L1};
        case WorkButton::Button3:
        case WorkButton::btEasyTategu:
            return {L1};
        case WorkButton::Button7:
        case WorkButton::Button2:
        case WorkButton::Button11:
        case WorkButton::Button5:
            return {L2};
        case WorkButton::Button4:
            return {O};
        case WorkButton::Button6:
            return {O, L2};
        default:
            return {};
    }
}

constexpr const char* kNoGrid = "通り芯が設定されていません。";
constexpr const char* kComplexCaption = "複合部材";

// The plan window's batch run, the composite button telling each floor as it is built.
void RunPlanBatch(PlanButtonHost& host) {
    struct Progress {
        explicit Progress(PlanButtonHost& host) {
            ComplexBuildProgress() = [&host](std::string_view text) {
                host.SetWorkCaption(WorkButton::Button11, text);
            };
        }
        ~Progress() { ComplexBuildProgress() = {}; }
        Progress(const Progress&) = delete;
        Progress& operator=(const Progress&) = delete;
    } progress(host);
    host.RunPlanWindow(false);
}

}  // namespace

bool CheckWorkButton(WorkButton b) {
    if (b == WorkButton::Button5) AppState().DataCheckMode = 1;
    if (b == WorkButton::Button6) AppState().DataCheckMode = 0;

    if (Guarded(b)) {
        if (!InWork("FszVer.tes") && InWork("Fsz1.tes")) {
            Messages().Notice(kEarlierEdition);
            if (b != WorkButton::Button2) return false;  // entering the plan converts the data
        }
        if (!InWork("Bukken.tes")) return Refuse("物件概要から入力してください");
    }

    switch (b) {
        case WorkButton::Button2:
        case WorkButton::Button4:
            if (!InWork("Grid.tes")) return Refuse(kNoGrid);
            break;
        case WorkButton::Button11:
            if (!InWork("Grid.tes"))
                return Refuse(
                    "通り芯が設定されていません。\r\n複合部材は、通り芯、伏図、リスト部の入力が終わってから入"
                    "ってください。");
            if (!InWork("Fsz1.tes")) return Refuse("伏図の入力がありません。");
            break;
        case WorkButton::Button6:
            if (!InWork("ShiyoKikaku3XX.tes"))
                return Refuse(
                    "この物件にはTeskQD7W用の仕様書データがありません。\n\r\n\r「仕様書」を確認してください。"
                    "\n\r"
                    "この物件の仕様書を開くと、TeskQD7W用の仕様書に自動的に変換されますので\n\r"
                    "　閉じるときに、物件データに保存をかけてください。");
            break;
        case WorkButton::mn_Smn_211:
            if (!InWork("Bukken.tes")) {
                Messages().Beep();
                Messages().Error("まだ物件が、開かれていません。\r\r物件を開いてから実行して下さい。\r\r");
                return false;
            }
            break;
        default:
            break;
    }
    for (auto sequence : UpgradesOf(b))
        if (!RunUpgradeSequence(sequence, AppState().WorkDir)) return false;
    // The input-defaults window reads the project's default files as they are now.
    if (b == WorkButton::Button10) return RunConversion(MxRangeDataConvertForData, AppState().WorkDir);
    return true;
}

void RunPlanButton(PlanButtonHost& host) {
    if (!CheckWorkButton(WorkButton::Button2)) return;
    ProjectState& app = AppState();
    if (InWork("complex1.tes") && !InWork("complexPLoc1.tes")) {
        host.SetPlanLabel(kPlanAdjustingLabel);
        app.ComplexBuildAll = 1;
        app.ComplexBuildGrid = 0;
        RunPlanBatch(host);
        host.SetPlanLabel({});
        host.SetWorkCaption(WorkButton::Button11, kComplexCaption);
    }
    app.ComplexBuildAll = app.ComplexBuildGrid = 0;
    host.RunPlanWindow(true);
}

void RebuildPlanData(PlanButtonHost& host, WorkButton button) {
    ProjectState& app = AppState();
    // Without a grid the plan has nothing to make, and the calculation goes on without it.
    if (!app.PlanDataDirty || !InWork("Grid.tes")) return;
    const bool composite = button == WorkButton::Button11;
    host.SetWorkLabel(button, kPlanBuildingLabel, composite ? WorkLabelColour::Red : WorkLabelColour::Black);
    app.ComplexBuildAll = 1;
    if (composite) app.ComplexBuildGrid = 0;
    RunPlanBatch(host);
    if (composite) {
        host.SetWorkLabel(button, kComplexCaption, WorkLabelColour::Green);
    } else {
        host.SetWorkLabel(WorkButton::Button6, "実寸計算・定尺換算", WorkLabelColour::Black);
        host.SetWorkLabel(WorkButton::Button11, kComplexCaption, WorkLabelColour::Black);
    }
}

void RunComplexButton(PlanButtonHost& host, const std::function<void()>& runWindow) {
    if (!CheckWorkButton(WorkButton::Button11)) return;
    RebuildPlanData(host, WorkButton::Button11);
    // The opening names are checked on the plan data just made.
    if (!CheckOpeningNames(AppState().WorkDir)) return;
    runWindow();
    SyncPlanFromComposite(host);
}

void SyncPlanFromComposite(PlanButtonHost& host) {
    if (!InWork("Grid.tes")) return;
    ProjectState& app = AppState();
    app.ComplexBuildAll = 0;
    app.ComplexBuildGrid = 1;
    // The run is unseen: the plan opens next on the floor the composite window was left on.
    const int32_t floor = app.LastPlanFloor;
    host.RunPlanWindow(false);
    app.LastPlanFloor = floor;
}

}  // namespace tesk
