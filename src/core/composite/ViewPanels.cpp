#include "core/composite/ViewPanels.h"

namespace tesk {
namespace {

constexpr int32_t kAllFloorsEntry = 1;  // 全階入力

// The panels laid out, the plan measured and fitted again at zoom 1.
void RefitPlan(ComplexWindowState& s, const ViewPanels& panels, ViewPanelHost& host) {
    host.LayOutViewPanels(panels);
    host.MeasurePlanBox(s.PlanBoxWidth, s.PlanBoxHeight);
    s.PlanZoom = 1.0f;
    host.FitPlan(s.PlanBoxWidth, s.PlanBoxHeight);
}

}  // namespace

void ShowSectionView(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host, int clientHeight) {
    panels.DetailWidth = s.ComplexMode == kModeThickening ? kDetailViewWidth : 0;
    const bool allFloors = (s.ComplexMode == kModeIdle && s.SectionCheckMarks[1]) ||
                           (s.ComplexMode == kModeSlits && s.RadioGroup1Index == kAllFloorsEntry);
    panels.SectionAreaHeight = allFloors ? clientHeight / 2 : kSectionAreaHeight;
    host.LayOutViewPanels(panels);
    ResetSectionBoxes(panels, host);
    RefitPlan(s, panels, host);
}

void ResetSectionBoxes(ViewPanels& panels, ViewPanelHost& host) {
    host.MeasureSectionBox(panels.SectionBoxWidth, panels.SectionBoxHeight);
    panels.SectionZoom = 1.0f;
}

void HideSectionView(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host) {
    panels.SectionAreaHeight = 0;
    s.SectionShown = false;
    RefitPlan(s, panels, host);
}

void ShowCalcSheet(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host) {
    if (s.ComplexMode == kModeFormwork) panels.CalcSheetHeight = kCalcSheetHeight;
    RefitPlan(s, panels, host);
}

void HideCalcSheet(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host) {
    panels.CalcSheetHeight = 0;
    RefitPlan(s, panels, host);
}

}  // namespace tesk
