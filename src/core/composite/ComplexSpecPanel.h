#pragma once
// The thickening bar specification page of the composite window: the five bar rows shown from
// the general rules or from the thickening being edited, a table row's thickening loaded into
// the page and the page written back into it, and the specification lines of a pointed row.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

class ComplexMain;
struct MashiconRecord;

inline constexpr int kThickeningBarRows = 5;
// The bar rows of the page, in the order of the thickening's bar slots 1 to 5.
enum SpecBarRow : int32_t { kCornerBars, kExtraStirrups, kExtraWebBars, kAddBar1, kAddBar2 };

// The entries of one bar row of the thickening panel (肩筋, 副帯, 副腹, 追加鉄筋１, 追加鉄筋２).
struct BarRowEntries {
    std::string Name, Size, CountPitch, Multiplier, Formula;
    bool Ruled = false;    // its check box: rows 1 to 3 follow the rules, rows 4 and 5 are taken
    bool Enabled = false;  // the row's entries take typing
};

// The thickening panel: the bar rows, the kinds and the calculation switches.
struct ThickeningPanelState {
    std::array<BarRowEntries, kThickeningBarRows> Rows{{
        {"", "D16", "本2", "", "L+35d*2", true, false},
        {"", "D13", "@200", "", "W+2*a+35d*2", true, false},
        {"", "D13", "@200", "", "W+2*a+35d*2", true, false},
        {"巾止筋", "D13", "@1000", "1", "W", false, false},
        {"", "D", "本", "1", "", false, false},
    }};
    bool SameAsStirrups = false;                                // CheckBox3
    int32_t ConcreteKindIndex = -1, FormworkKindIndex = -1;     // cbConKind, cbKataKind
    bool ConcreteOn = true, FormworkOn = true, RebarOn = true;  // cbIsCon, cbIsKata, cbIsIron
};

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
// The check page: the rows blanked, then, on an object of the floor past the first, each row
// from the rules or from the thickening being edited as its check box says.
void FillSpecPage(ComplexMain& w);

// The thickening of SpecChangeRecord becomes the one being edited and fills the page.
void LoadRecordSpec(ComplexMain& w);

// The bar groups of the panel into `r`: every group, or only those set by hand (an empty
// multiplier then counts 0 instead of 1).
void ReadBarGroups(ComplexMain& w, MashiconRecord& r, bool everyGroup);
// 変更決定: the page into the thickening of SpecChangeRecord. False, with the message and
// nothing changed, when a multiplier is no whole number.
bool CommitSpecChange(ComplexMain& w);

// The data table's memo for the thickening `record` shown in data row `row`.
std::vector<std::string> ThickeningSpecMemo(ComplexMain& w, int32_t row, int32_t record);

}  // namespace tesk
