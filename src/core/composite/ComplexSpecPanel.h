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

// The bar rows of the page, in the order of the thickening's bar slots 1 to 5.
enum SpecBarRow : int32_t { kCornerBars, kExtraStirrups, kExtraWebBars, kAddBar1, kAddBar2, kSpecBarRows };

// One bar row's entries; Name and Multiplier belong to the additional bars only.
struct SpecBarEntries {
    std::string Name, Size, CountPitch, Multiplier, Formula;
    bool Enabled = false;
};

// The page's entries, as the form sets them.
struct SpecPanelEntries {
    std::array<SpecBarEntries, kSpecBarRows> Rows{{
        {"", "D16", "本2", "", "L+35d*2", false},
        {"", "D13", "@200", "", "W+2*a+35d*2", false},
        {"", "D13", "@200", "", "W+2*a+35d*2", false},
        {"巾止筋", "D13", "@1000", "1", "W", false},
        {"", "D", "本", "1", "", false},
    }};
    // 一般仕様書に従う of the first three rows, 追加鉄筋１をとる and 追加鉄筋２をとる.
    std::array<bool, kSpecBarRows> RuleChecks{true, true, true, false, false};
    bool SameAsStirrup = false;  // スターラップと同径同ピッチ
    bool CalcConcrete = true, CalcFormwork = true, CalcRebar = true;  // cbIsCon, cbIsKata, cbIsIron
    int32_t ConcreteKind = 0, FormworkKind = 0;                       // the chosen items; -1 none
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

// Which rows a reading takes: every row, an empty multiplier read as 1 (a change of a stored
// thickening), or only the rows set by hand, an empty multiplier read as 0 (a new one).
enum class SpecReading { Change, NewThickening };
// The page into the thickening being edited. False, with the message and nothing changed,
// when a multiplier is no whole number.
bool ReadSpecEntries(ComplexMain& w, SpecReading how);
// 変更決定: the page into the thickening of SpecChangeRecord.
bool CommitSpecChange(ComplexMain& w);

// The data table's memo for the thickening `record` shown in data row `row`.
std::vector<std::string> ThickeningSpecMemo(ComplexMain& w, int32_t row, int32_t record);

}  // namespace tesk
