#pragma once
// The views of the composite window share its client area: the plan, the section area (the
// section with its rulers, and the detail view beside it in the thickening mode) and the
// calculation sheet of the formwork designation. Opening or closing one resizes the panels,
// measures the views anew and fits the plan again at zoom 1.

#include <cstdint>

#include "core/composite/ComplexMain.h"

namespace tesk {

inline constexpr int kDetailViewWidth = 180;
inline constexpr int kSectionAreaHeight = 200;  // one floor's section
inline constexpr int kCalcSheetHeight = 300;
inline constexpr const char* kCalcSheetCorner = "  床";  // the sheet's first cell

// The sizes the window gives its view panels; 0 closes one.
struct ViewPanels {
    int DetailWidth = 0;
    int SectionAreaHeight = 0;
    int CalcSheetHeight = 0;
    int32_t SectionBoxWidth = 0, SectionBoxHeight = 0;  // the section's paint box as laid out
    float SectionZoom = 1.0f;
};

// What the window does for the layout.
class ViewPanelHost {
  public:
    virtual ~ViewPanelHost() = default;
    // The panels take the sizes; the section rulers fill their panels.
    virtual void LayOutViewPanels(const ViewPanels& panels) = 0;
    // The client sizes of the plan's and the section's paint boxes as laid out.
    virtual void MeasurePlanBox(int32_t& width, int32_t& height) = 0;
    virtual void MeasureSectionBox(int32_t& width, int32_t& height) = 0;
    // The plan fitted to a box of that size.
    virtual void FitPlan(int32_t width, int32_t height) = 0;
};

// Opens the section area: half of `clientHeight` (the height the plan and the section share)
// while every floor is shown (断面確認（全階） in the idle mode, 全階入力 in the slit mode), else
// one floor's height; the detail view beside it in the thickening mode only.
void ShowSectionView(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host, int clientHeight);
// Measures the section's paint box afresh at zoom 1.
void ResetSectionBoxes(ViewPanels& panels, ViewPanelHost& host);
void HideSectionView(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host);
// The calculation sheet opens in the formwork designation only.
void ShowCalcSheet(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host);
void HideCalcSheet(ComplexWindowState& s, ViewPanels& panels, ViewPanelHost& host);

}  // namespace tesk
