#pragma once
// The framing-plan window (伏図作成) without its controls: opening on floor 1, the floor switch
// that saves the floor left, closing with its reload pass of every floor, the snapshot Fsz.tes
// on destruction, the composite-data button, the count label and the scrolling of a drag. The
// window implements FszHost and copies FszWindowState into its controls after every call; its
// FszFunctions work on the same state.
//
// A floor that was refused as broken is never written back by these routines: its files stay
// until the user resets the floor or copies another into it (which clear FloorRefused).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/grid/GridVtoDraw.h"
#include "core/plan/FszChecks.h"
#include "core/plan/FszModel.h"
#include "core/plan/FzCtoV.h"

namespace tesk {

inline constexpr const char* kFszCaption = "伏図作成";
inline constexpr const char* kFszNoGridMessage = "通り芯が設定されていません。";
inline constexpr const char* kFszNoCompositeMessage = "複合部材用データは作成されませんでした。";
inline constexpr const char* kFszSnapshotFile = "Fsz.tes";
inline constexpr const char* kVEGridFile = "VEGrid.tes";
inline constexpr const char* kFszItem1Hint = "基礎／柱の名称";

inline constexpr const char* kMashiconDeleteQuestion = "打ち増しのデータを抹消していいですか？";
inline constexpr const char* kFixUpdateQuestion = "開口部のデータを更新していいですか？";
inline constexpr const char* kSlitDeleteQuestion = "構造スリットのデータを抹消していいですか？";

// What the window does for the plan routines.
class FszHost {
  public:
    virtual ~FszHost() = default;
    // The captions of the function buttons for the plan's kind and pages.
    virtual void SetFunctionCaptions() = 0;
    virtual void HighlightFunctionButton() = 0;
    virtual void ClearFunctionPanels() = 0;
    // The name and value combos of the info panel for CurrentFloor.
    virtual void FillInfoPanelLists() = 0;
    // Fits the plan to the paint box, places the grid and the points on it and repaints.
    virtual void FitAndRepaint() = 0;
    virtual void CloseWindow() = 0;
};

// The window's own fields and the states of the controls it shows, beside the kinds, pages
// and function panels that FszFunctions works on.
struct FszWindowState : FszFunctionState {
    int32_t SavedKind = 0;
    int32_t SectionLine = 0;
    uint8_t SavedForBuild = 0;
    int32_t RenameActive = 0;
    int32_t StreetBarScrollX = 0, StreetBarScrollY = 0;

    // Floors: false while no grid was read (the window stays empty and writes nothing);
    // FloorRefused while the floor shown was refused as broken.
    bool GridLoaded = false;
    bool FloorRefused = false;

    // Controls.
    std::string Caption = kFszCaption;
    std::vector<std::string> FloorItems;  // cbFloor, top floor first
    int32_t FloorIndex = -1;
    std::string Item1Hint;
    bool ObjMaterialShown = true;
    bool Panel29Shown = false;
    bool InfoShown = false;
};

class FszMain;

// The composite export's work, filled in by the composite export. An empty slot makes no data:
// the run ends with kFszNoCompositeMessage and writes nothing. A slot answers false when it
// stopped on a failure it has shown.
struct FszCompositeSlots {
    std::function<bool(FszMain&)> BuildAllFloors;   // every floor's composite input
    std::function<bool(FszMain&)> SyncFromComplex;  // the composite editor's moves back into the plans
    std::function<bool(FszMain&)> ExportFloors;     // the composite-data button's pass over the floors
};
FszCompositeSlots& CompositeSlots();

class FszMain {
  public:
    // The window's creation: an empty plan and member lists.
    explicit FszMain(FszHost& host);

    FszPlan& Plan() { return *plan_; }
    const FszPlan& Plan() const { return *plan_; }
    FszWindowState& State() { return state_; }
    const FszWindowState& State() const { return state_; }
    const std::filesystem::path& Dir() const { return dir_; }

    // Opening on floor 1, then the batch run the main menu asked for.
    void FormShow();
    // The floor of cbFloor's line `index` (top floor first): the floor left is saved first.
    // A failed save keeps the floor shown.
    void FloorChange(int32_t index);
    // Saves the floor shown and loads every floor once. False when the save failed: the window
    // stays open.
    bool FormClose();
    // Fsz.tes from the floor in memory.
    void FormDestroy();
    // 複合部材用データを作成後、閉じる.
    void Button1Click();

    // The line of a click in the section function, for the section view; a line that is not
    // one of the floor's is ignored. True when the view shows another line.
    bool SetSectionLine(int32_t line);

    // Label4 for the kind shown.
    std::string CountLabel() const;
    // The street bars' scroll for the plan's scroll position (paint). A drag's scrolling is
    // AutoScrollStep's, as in the grid window.
    ScrollStep StreetBarScroll(int32_t planScrollX, int32_t planScrollY);

    // Loads CurrentFloor; sets FloorRefused.
    void LoadFloor();
    // Saves CurrentFloor unless it was refused; false (the message shown) when it failed.
    bool SaveFloor();
    FszHost& Host() { return host_; }

  private:
    bool ReadGrid();
    void FillFixList();

    FszHost& host_;
    std::unique_ptr<FszPlan> plan_;
    FszWindowState state_;
    std::filesystem::path dir_;
};

// The bytes of Fsz.tes: the points, the span counts and the spans of the plan.
std::string FszSnapshotBytes(const FszPlan& plan);

}  // namespace tesk
