#pragma once
// The composite window's mode panels and data table: the layout of each mode, the lock of the
// mode buttons, the selection reset, the table of the mode's records with its row map, the
// position label of a span on its plan line and the lookup of an opening size by name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CompositeFiles.h"
#include "core/composite/ComplexMain.h"

namespace tesk {

inline constexpr const char* kNoSpanLabel = "++";

// Lays the window out for its ComplexMode.
void ShowModePanels(ComplexMain& w);
// Flips the lock of the mode buttons; the section checks lose their marks and the section
// view closes.
void ToggleModeButtons(ComplexMain& w);
void ResetSelection(ComplexWindowState& s);
void HideSidePanel(ComplexWindowState& s);
// The selection and colour of every object and the mark of every grid point, every floor.
void ClearAllMarks(ComplexStore& store);
// The data table of mode 1, 2 or 3 with its row map, labels and memo; the plan is repainted.
void FillModeTable(ComplexMain& w);

// The label of span `span` (from 0) of plan line `line` on the current floor: name +
// "[" + start name + "-" + end name + "]".
std::string SpanPositionLabel(const std::vector<ComplexSpanRecord>& spans, int32_t line, int32_t span);
// The name of another named line meeting `node`; empty when there is none.
std::string CrossingLineName(const std::vector<ComplexSpanRecord>& spans, int32_t line, int32_t node);

// ListBox1 of the wall-opening mode: one line per opening size; item 0 chosen.
void FillFixtureList(ComplexMain& w);
// ListBox3 of the slit mode: the slits of the current floor, those of no length left out.
void FillSlitList(ComplexMain& w);
// ListBox1 of the auxiliary-member mode: the beams of the current floor or the walls, by
// AuxTargetKind; item 0 chosen.
void FillTargetMemberList(ComplexMain& w);
// ListBox1 of the formwork designation: the regions by name, the last one chosen.
void FillRegionList(ComplexMain& w);
// Edit21 and ComboBox4 show the name and the kind of `region`.
void ShowRegionEntries(ComplexMain& w, const FormworkRegionRecord& region);
// The region chosen in ListBox1 takes the typed name (Edit21) and the chosen kind (ComboBox4).
void StoreRegionEntries(ComplexMain& w);
// Panel47 of the slit mode: the name, thickness and bar arrangement of CurrentWallName.
void ShowSlitWallInfo(ComplexMain& w);
// The help page of the mode, line by line; empty for the modes without one.
std::vector<std::string> ModeHelpText(int32_t mode);
// The page of SidePage for the mode: the mode's list, the thickening check page (its bar rows
// refilled) or the help page with the mode's text.
void ShowSidePage(ComplexMain& w);

}  // namespace tesk
