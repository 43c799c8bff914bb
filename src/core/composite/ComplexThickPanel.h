#pragma once
// The beam thickening panel of the composite window: the five bar rows, the level difference
// and side thickness checked against the beam's detail cut, the range ends typed or picked
// digit by digit, OK that thickens the representative beam and its group, UnDo, and the
// sketch of the thickening type.

#include <cstdint>
#include <string>

#include "core/base/Canvas.h"
#include "core/composite/BarNotation.h"
#include "core/composite/ComplexMain.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

inline constexpr const char* kBottomOffsetMessage =
    "入力数値で打増設定できません！入力はSLからの+-値(大抵はマイナス）で入力！";
inline constexpr const char* kTopOffsetMessage =
    "入力数値で打増設定できません！入力はSL基準から+-値です。SLに合わせる場合はゼロ入力！";
inline constexpr const char* kSideThicknessMessage =
    "入力数値で打増設定できません！入力打増の実幅をプラスで入力！";

// The entry that takes the focus after a key or a click, its caret at the end. Bar entries are
// those of the row's slot; TopOffset is edAtsu1 (SL -), SideThickness edAtsu2 (W =).
enum class ThickFocus {
    Stay,
    Size,
    CountPitch,
    Multiplier,
    Formula,
    RangeStart,
    RangeEnd,
    Ok,
    TopOffset,
    SideThickness
};

// The work thickening's bar rows take the count or pitch notation their entries show.
void TakeShownNotations(ComplexMain& w);
// The bar rows; `slot` 1..5 is the row (肩筋, 副帯, 副腹, 追加鉄筋１, 追加鉄筋２).
// Enter in the name entry.
ThickFocus BarNameEnter(BarSlot slot);
// Enter in the size entry: one name or two joined by ".".
ThickFocus BarSizeEnter(ComplexMain& w, BarSlot slot);
// Enter in the count or pitch entry: the size is read again, then "本" n or "@" pitch.
ThickFocus CountPitchEnter(ComplexMain& w, BarSlot slot);
// Space in the count or pitch entry: the row switches between count and pitch.
void CountPitchSpace(ComplexMain& w, BarSlot slot);
// Leaving the formula entry: the row's length formula, 100 bytes at most.
void FormulaExit(ComplexMain& w, BarSlot slot);
// Leaving the multiplier entry: empty becomes "0"; a whole number is the row's multiplier.
void MultiplierExit(ComplexMain& w, BarSlot slot);
// Enter in the multiplier entry: empty becomes "1".
ThickFocus MultiplierEnter(ComplexMain& w, BarSlot slot);
// The row's check box (一般仕様書に従う or をとる): the row is filled afresh from the rules;
// rows 1 to 3 take typing while unticked, rows 4 and 5 while ticked.
void RuleBoxClick(ComplexMain& w, BarSlot slot, bool ticked);
// スターラップと同径同ピッチ.
void CheckBox3Click(ComplexMain& w, bool ticked);

// Enter in edAtsu1 (SL -) or, with `side`, edAtsu2 (W =): the pick being entered takes the
// thickness, the sketch is redrawn and the section's range lines are offered to the mouse.
ThickFocus ThicknessEnter(ComplexMain& w, bool side);
// Enter in Edit2 or Edit3: `text` mm from the range origin becomes the next range end.
ThickFocus RangeEnter(ComplexMain& w, const std::string& text);
// The mouse over row `row` (0..2) of the digit picker.
void RangeRowHover(ComplexMain& w, int32_t row);
// The mouse at `x` pixels over the digit strip: the marker goes to the column there.
void DigitStripHover(ComplexMain& w, int32_t x);
// The digit of the column the marker is on.
int32_t MarkedDigit(const ThickeningPanelState& p);
// The marker clicked: its digit completes the row under the mouse, and the range end lies that
// many millimetres from the range line clicked, as the rows count.
// The panel stays open: its entries and OK are still needed, and the next range line clicked
// fills its rows afresh.
ThickFocus DigitPicked(ComplexMain& w);
// OK: the representative beam and its group get the thickening; then the question whether to
// ungroup them.
void ThickeningOk(ComplexMain& w);
// UnDo.
void ThickeningUndo(ComplexMain& w);

// The checks of the pick being entered against the detail cut; a rejected value shows its
// message and records nothing.
void CheckTopOffsetEntry(ComplexMain& w);
void CheckSideThicknessEntry(ComplexMain& w);
// The panel, the picks and the range into the thickening block of `r`.
void ReadThickeningEntry(ComplexMain& w, MashiconRecord& r);
// The kinds, the calculation and rule switches and the bar groups of the panel into `r`.
void ReadBarSettings(ComplexMain& w, MashiconRecord& r, bool everyGroup);
// The bar groups of the panel into `r`: every group, or only those set by hand (an empty
// multiplier then counts 0 instead of 1).
void ReadBarGroups(ComplexMain& w, MashiconRecord& r, bool everyGroup);
// The entry made empty for the next thickening; the section and detail views repainted.
void ClearThickeningEntry(ComplexMain& w);
// The sketch of the thickening type of the picks of `r` on a grid of width / 15 by height / 10.
void DrawThickeningSketch(Canvas& canvas, const MashiconRecord& r, int width, int height);

}  // namespace tesk
