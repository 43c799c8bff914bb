#pragma once
// The checks in front of every work window of the main menu: the guard (earlier-edition data,
// header present) and each button's own file checks, with their messages.

#include <functional>
#include <string_view>

namespace tesk {

enum class WorkButton {
    Button1,       // 物件概要
    Button13,      // 通り芯
    Button10,      // 入力初期値設定
    Button3,       // リスト部
    btEasyTategu,  // 建具一括入力
    Button7,       // 建具開口
    Button2,       // 伏図
    Button4,       // 計算式
    Button11,      // 複合部材
    Button8,       // 入力処理設定
    Button9,       // 仕様書
    Button5,       // ﾃﾞｰﾀ照合
    Button6,       // 実寸定尺換算
    mn_Smn_211,    // ﾃﾞｰﾀ統合
};

// Runs the guard and the button's file checks on the work folder, showing the message of the
// first that fails, then the upgrades of the older files the button's window reads; true when
// the window may open (a failed upgrade has shown its message). Sets DataCheckMode for the two
// calculation buttons first, as they do.
bool CheckWorkButton(WorkButton button);

inline constexpr const char* kPlanAdjustingLabel = "データ調整中";
inline constexpr const char* kPlanBuildingLabel = "データ作成中";

enum class WorkLabelColour { Black, Red, Green };

// What the main menu does around the runs of the plan window.
class PlanButtonHost {
  public:
    virtual ~PlanButtonHost() = default;
    // The plan label of the main menu; an empty text restores the labels.
    virtual void SetPlanLabel(std::string_view text) = 0;
    // The caption and colour of a work button of the main menu.
    virtual void SetWorkLabel(WorkButton button, std::string_view text, WorkLabelColour colour) = 0;
    // The caption alone, its colour kept.
    virtual void SetWorkCaption(WorkButton button, std::string_view text) = 0;
    // Creates the plan window, shows it (modally, or for the batch run the flags ask for) and
    // frees it.
    virtual void RunPlanWindow(bool modal) = 0;
};

// 伏図: the button's checks; the composite export of every floor first when complex1.tes
// exists without complexPLoc1.tes; then the window with both batch flags cleared. While a
// batch run builds the floors, the composite button tells the floor being built.
void RunPlanButton(PlanButtonHost& host);

// In front of the calculation (Button6) and the composite window (Button11), after their
// checks: while the plan changed since its derived data were last made (and a grid exists),
// the plan window's batch run makes them again, the button saying so meanwhile. A run that failed has shown
// why and leaves PlanDataDirty set.
void RebuildPlanData(PlanButtonHost& host, WorkButton button);

// 複合部材: the button's checks and upgrades, the plan data made again when needed, the opening
// names checked on them, then the window (runWindow) and the plan's take-back of its moves.
void RunComplexButton(PlanButtonHost& host, const std::function<void()>& runWindow);

// After the composite window (and a grid exists): the plan window's batch run takes its point
// moves back into the plans and VEGrid.tes.
void SyncPlanFromComposite(PlanButtonHost& host);

}  // namespace tesk
