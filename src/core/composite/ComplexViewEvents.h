#pragma once
// The events of the composite window's three views without their widgets: the zooms of the
// plan, the wheel over the section, the scroll bars, the entries of the plan's popup menu, the
// snap step, the point-move buttons, and the painting of the plan, the section with its rulers
// and the detail cut with its caption. Positions are pixels of the paint boxes (the scroll
// offset already added); the window passes the canvas of the view's image.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "core/composite/ComplexMarks.h"
#include "core/composite/ComplexMouse.h"

namespace tesk {

// A paint box of the window: its place in the visible area and its size.
struct PaintBoxRect {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
// The level of floor `floor`'s SL above the foundation: the heights of floors 1 to it.
float SlabLevel(std::size_t floor);

// PaintBox1: the plan area's size, or that enlarged by the zoom and moved by the scroll bars.
PaintBoxRect PlanPaintBox(const ComplexWindowState& s);
PaintBoxRect SectionPaintBox(const ComplexWindowState& s);

// The release that closes the point-move band: the floor's grid points inside it change their
// marks and its rectangle in plan metres is kept for 変更実行.
void FixMoveRange(ComplexMain& w);

// The wheel at (x, y) of the section's paint box: the section grows (down) or shrinks (up, never
// below 1). False when the point is not inside it (the wheel is the controls' then).
bool FormMouseWheel(ComplexMain& w, bool down, int32_t x, int32_t y);
void ScrollBar1Scroll(ComplexMain& w, int32_t position);
void ScrollBar2Scroll(ComplexMain& w, int32_t position);
// ComboBox2: the snap step of the section, "100mm", "10mm" or "1mm".
void ComboBox2Change(ComplexMain& w, int32_t index);

// 切り取り, 貼り付け, グループ化, グループ解除: the command runs.
void PopupCommandClick(ComplexMain& w, int32_t command);
// 部材名称表示, 高さ情報表示, 同一通り, スラブ名称・天端表示, 耐圧名称・天端表示: the mark changes.
void PopupCheckClick(ComplexMain& w, ComplexPopupCheck entry);
// 断面確認（現階） (0) and 断面確認（全階） (1).
void SectionCheckClick(ComplexMain& w, int32_t entry);
// 再指定: the range is released and the current floor's point marks cleared.
void BitBtn5msClick(ComplexMain& w);
// 変更実行: the points inside the rectangle kept at the release that fixed the range move by the
// typed distances on every floor; without a fixed range nothing happens.
void BitBtn6msClick(ComplexMain& w);

// The zooms of the plan and the section.
void ZoomToBand(ComplexMain& w);
// c of 12 or more zooms to c / 10, 1 one step in, another non-zero c one step out, 0 back to the
// fitted plan; the point (x, y) stays under the mouse.
void ZoomPlanAt(ComplexMain& w, int32_t x, int32_t y, int32_t c);
// The plan back at zoom 1, fitted to its area measured anew, the scroll bars gone.
void FitPlanToArea(ComplexMain& w);
void ApplySectionZoom(ComplexMain& w);

// The range panel below the section opened for a new range of the beam just picked: no range
// end, no range line clicked, the middle row chosen, the digit strip's columns a tenth of
// `stripWidth` (pixels) with the marker on 0.
void ShowRangePanel(ComplexMouse& mouse, int32_t stripWidth);
void HideRangePanel(ComplexMain& w);
// The three rows of the range panel round the section cursor, by the snap step.
void SetRangePanelRows(ComplexMain& w);
// The marker of the digit strip on column n (0 to 9).
void MoveDigitMarker(ComplexMain& w, int32_t n);
// The digit strip `stripWidth` pixels wide after the window changed size, the marker on the
// digit it was on and the rows and range as they were.
void ResizeDigitStrip(ComplexMain& w, int32_t stripWidth);

// What the plan's mouse keeps that the plan shows: the frame helper lines of 型枠指定 and the
// level of the slab label under the cursor, lit.
struct PlanPaintMarks {
    std::span<const FrameLineRecord> FrameLines;
    float HoveredSlabLevel = 9999;
};

// The plan of the current floor on its paint box with its labels and the mode's overlay. False
// when the mode works on members the floor does not have: the window then calls
// LeaveModeWithoutTargets when the paint is over. Range faults of the labels leave their
// messages in `notes`, to be shown when the paint is over.
bool PaintPlan(ComplexMain& w, Canvas& canvas, std::vector<std::string>& notes,
               const PlanPaintMarks& marks = {});
void LeaveModeWithoutTargets(ComplexMain& w);
// The section of the picked line, with the origin of the thickening's range while it is shown
// and the range's marks over the levels of the faces entered; in 型枠指定 the elevation of the
// designated region while it is asked for. Range faults leave their messages in `notes`, to be
// shown when the paint is over.
// `placeOpening` gives an opening not yet placed its place on its wall part.
void PaintSection(ComplexMain& w, Canvas& canvas, std::vector<std::string>& notes,
                  const std::function<void(int32_t, int32_t, FixRecord&)>& placeOpening = {});
// The cut of the representative beam on the detail view of width x height; it is kept as the
// cut shown, for the face picks.
void PaintDetail(ComplexMain& w, Canvas& canvas, int32_t width, int32_t height);
// The rulers of the section as its last paint scaled it, while it is shown: above it the current
// floor's reference lines with their spacings (the clicked range line and the thickening range's
// origin, while shown, in red), beside it the floor levels with the storey heights.
void PaintSectionRulerX(const ComplexMain& w, Canvas& canvas, int32_t height, std::optional<float> rangeLine);
void PaintSectionRulerY(const ComplexMain& w, Canvas& canvas, int32_t width);
// The strip over the detail view: the cut beam's top and bottom from the floor's slab level.
void PaintDetailCaption(const ComplexMain& w, Canvas& canvas);

}  // namespace tesk
