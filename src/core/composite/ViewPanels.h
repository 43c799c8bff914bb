#pragma once
// The views of the composite window share its client area: the plan, the section area (the
// section with its rulers, and the detail view beside it in the thickening mode) and the
// calculation sheet of the formwork designation. Opening or closing one resizes the panels,
// measures the views anew and fits the plan again at zoom 1. Every command opens and closes
// them through these routines, which reach the window's layout through its host.

#include <cstdint>

namespace tesk {

class ComplexMain;

inline constexpr int kDetailViewWidth = 180;
inline constexpr int kSectionAreaHeight = 200;  // one floor's section
inline constexpr int kCalcSheetHeight = 300;
inline constexpr const char* kCalcSheetCorner = "  床";  // the sheet's first cell

// The sizes the window gives its view panels; 0 closes one.
struct ViewPanels {
    int32_t DetailWidth = 0;
    int32_t SectionAreaHeight = 0;
    int32_t CalcSheetHeight = 0;
};

// Opens the section area: half of the height the plan and the section share while every floor
// is shown (断面確認（全階） in the idle mode, 全階入力 in the slit mode), else one floor's
// height; the detail view beside it in the thickening mode only.
void ShowSectionView(ComplexMain& w);
// Measures the section's paint box afresh at zoom 1.
void ResetSectionBoxes(ComplexMain& w);
void HideSectionView(ComplexMain& w);
// The calculation sheet opens in the formwork designation only.
void ShowCalcSheet(ComplexMain& w);
void HideCalcSheet(ComplexMain& w);

}  // namespace tesk
