#pragma once
// The thickening bar settings page (仕様確認) of the composite window: the five bar rows shown from
// the general rules or from the thickening being edited, a table row's thickening loaded into
// the page and the page written back into it, and the bar lines of a pointed row.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

class ComplexMain;

// The bar rows of the page, in the order of the thickening's bar slots 1 to 5.
enum SpecBarRow : int32_t { kCornerBars, kExtraStirrups, kExtraWebBars, kAddBar1, kAddBar2 };

// A row from the general rules and the representative beam (looked up by name); the row's
// entries are locked while it follows the rules (the additional bars: open while taken).
void FillCornerBarEntries(ComplexMain& w);
void FillExtraStirrupEntries(ComplexMain& w);
void FillExtraWebBarEntries(ComplexMain& w);
void FillAddBar1Entries(ComplexMain& w);
void FillAddBar2Entries(ComplexMain& w);
// A row's size, count or pitch and formula from the thickening being edited.
void ShowCornerBarEntries(ComplexMain& w);
void ShowExtraStirrupEntries(ComplexMain& w);
void ShowExtraWebBarEntries(ComplexMain& w);
void ShowAddBar1Entries(ComplexMain& w);
void ShowAddBar2Entries(ComplexMain& w);
// The row's Fill routine, whatever its check box says.
void FillRowFromRules(ComplexMain& w, SpecBarRow row);
// The check page: the rows blanked, then, on an object of the floor past the first, each row
// from the rules or from the thickening being edited as its check box says.
void FillSpecPage(ComplexMain& w);

// The thickening of SpecChangeRecord becomes the one being edited and fills the page.
void LoadRecordSpec(ComplexMain& w);

// 変更決定: the page into the thickening of SpecChangeRecord. False, with the message and
// nothing changed, when a multiplier is no whole number.
bool CommitSpecChange(ComplexMain& w);

// The data table's memo for the thickening `record` shown in data row `row`.
std::vector<std::string> ThickeningSpecMemo(ComplexMain& w, int32_t row, int32_t record);

}  // namespace tesk
