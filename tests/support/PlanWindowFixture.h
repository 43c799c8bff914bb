#pragma once
// The plan window's side of FszMain and FszFunctions without a window (the captions as the
// window sets them, nothing drawn, shown or opened), and the small project the window tests
// open: two floors on the 6 + 7 by 5 m grid, floor 1 holding the fixture plan.

#include <filesystem>
#include <map>
#include <string>

#include "core/plan/FszMain.h"
#include "core/plan/FzCtoV.h"

namespace tesk::test {

class HeadlessPlanWindow : public FszHost, public FszFunctionHooks {
  public:
    FszMain main{*this};
    FszFunctionState functionState;
    FszFunctions functions{main.Plan(), functionState, *this, main.Dir()};

    void SetFunctionCaptions() override { functions.SetFunctionCaptions(); }
    void HighlightFunctionButton() override { functions.HighlightFunctionButton(); }
    void ClearFunctionPanels() override { functions.ClearFunctionPanels(); }
    void FillInfoPanelLists() override {}
    void FitAndRepaint() override {}
    void CloseWindow() override {}
    void FillNameList() override {}
    void FillBelowLegend() override {}
    void ShowInfoPanel() override {}
    void OpenPrintSettings() override {}
    void ResetFloor() override {}
    void RealignPlan() override {}
    int32_t PlanAreaHeight() const override { return 0; }
};

// Floors 1F and 2F; Grid.tes and the empty floors of a first grid close, then the fixture plan
// as floor 1. The work folder becomes `dir` and the current floor 1.
void WritePlanProject(const std::filesystem::path& dir);

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> FilesOf(const std::filesystem::path& dir);

}  // namespace tesk::test
