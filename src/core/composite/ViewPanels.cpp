#include "core/composite/ViewPanels.h"

#include "core/composite/ComplexMain.h"
#include "core/composite/ComplexViewEvents.h"

namespace tesk {
namespace {

constexpr int32_t kAllFloorsEntry = 1;  // 全階入力

// The panels laid out, then the plan measured on what they leave and fitted at zoom 1.
void RefitPlan(ComplexMain& w) {
    w.Host().LayOutViewPanels(w.State().Panels);
    FitPlanToArea(w);
}

}  // namespace

void ShowSectionView(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.Panels.DetailWidth = s.ComplexMode == kModeThickening ? kDetailViewWidth : 0;
    const bool allFloors = (s.ComplexMode == kModeIdle && s.SectionCheckMarks[1]) ||
                           (s.ComplexMode == kModeSlits && s.RadioGroup1Index == kAllFloorsEntry);
    s.Panels.SectionAreaHeight = allFloors ? w.Host().ViewAreaHeight() / 2 : kSectionAreaHeight;
    w.Host().LayOutViewPanels(s.Panels);
    ResetSectionBoxes(w);
    FitPlanToArea(w);
}

void ResetSectionBoxes(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    w.Host().MeasureSectionBox(s.SectionBoxWidth, s.SectionBoxHeight);
    s.SectionZoom = 1;
    ApplySectionZoom(w);
}

void HideSectionView(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.Panels.SectionAreaHeight = 0;
    s.SectionShown = false;
    RefitPlan(w);
}

void ShowCalcSheet(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    if (s.ComplexMode == kModeFormwork) s.Panels.CalcSheetHeight = kCalcSheetHeight;
    RefitPlan(w);
}

void HideCalcSheet(ComplexMain& w) {
    w.State().Panels.CalcSheetHeight = 0;
    RefitPlan(w);
}

}  // namespace tesk
