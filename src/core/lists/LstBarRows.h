#pragma once
// The bar rows of a member-list entry as the rebar grid shows them: which grid cell holds
// which bar row, the count-or-pitch rule of every row, the texts of diameter ("D13",
// "D13.D10", "D" for none), number ("本4", "本4.3", "@200") and multiplier ("×2") cells, how a
// typed text goes back into the row, and the queries on a row that the window, the default
// fills and the bend-bar check read. Rows are addressed by the member type's bar-row number;
// a number outside the type's rows addresses nothing (queries give 0, stores do nothing).
//
// Typed numbers go through the entry checks: a text that is no number, or one outside 0 to
// 30000, shows the check's message and counts as 0. Nothing here throws.

#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

struct ListMenu;

enum IronCellKind : int32_t { kIronNoCell = 0, kIronDiaCell = 1, kIronNumberCell = 2, kIronTimesCell = 3 };

struct IronCellRef {
    int32_t kind = kIronNoCell;
    int32_t barRow = 0;  // 0: the cell shows no bar row
};

// The kind and bar row of rebar-grid cell (column, row) of member type `lstKind`; both are
// 1-based below the fixed header row and column.
IronCellRef IronCellOf(int32_t lstKind, int32_t column, int32_t row);

struct IronGridCell {
    int32_t column = 0, row = 0;  // 0, 0: the type's grid has no such cell
    bool operator==(const IronGridCell&) const = default;
};
// The grid cell of the given kind that shows bar row `barRow` (the first one, for the count
// rows of void slabs whose count is typed in the position's first column).
IronGridCell IronCellAt(int32_t lstKind, int32_t barRow, int32_t kind);

// The bar row of a slab or pressure slab at grid row 1..12 and position 1..4; 0 for none.
int32_t SlabBarRow(int32_t gridRow, int32_t position);

// The row's rule mode: 1 for a pitch row (starts as pitch, Space switches it), 0 for a count
// row. Footing rows 1-4 are count rows that Space may still switch to pitch.
int32_t IronRuleMode(int32_t lstKind, int32_t barRow);

// A slab or pressure slab whose name begins with "VS" in any case.
bool IsVoidSlabEntry(const ListMenu& m);

// Mode 0: "本" + first, then "." + second when second is not empty; mode 1: "@" + first;
// any other mode: empty.
std::string JoinIronNumberText(std::string_view first, std::string_view second, int32_t mode);
// "×" and the number; "×" alone for 0.
std::string FormatTimesCount(int32_t multiplier);
// The number-cell text of bar row `barRow` with these fields. An empty row (numberKind 0)
// shows the row's rule mode, which is also written into the row's PitchMode.
std::string FormatIronCell(ListMenu& m, int32_t number1, int32_t number2, int32_t numberKind, int32_t mode,
                           int32_t barRow);
// True when the text holds a character other than a digit, "." or a blank, or holds neither
// a digit nor a ".".
bool CellTextNotNumber(std::string_view text);

// The parsers of typed cells: each stores into the bar row and gives the cell's new text.
std::string ParseIronNumberText(ListMenu& m, std::string_view text, int32_t barRow);
std::string ParseIronDiaText(ListMenu& m, std::string_view text, int32_t barRow);
std::string ParseIronTimesText(ListMenu& m, std::string_view text, int32_t barRow);

// Space in a number cell: a pitch row (and footing rows 1-4) switches its mode, any other row
// becomes count; slab rows 19-34 and void slabs keep theirs. The row's counts are cleared in
// every case. The result is the editor's new text, "@" or "本".
std::string ToggleIronPitch(ListMenu& m, int32_t barRow);

// Two diameter indexes into the bar table, 0 for none.
struct DiaPair {
    int32_t dia1 = 0, dia2 = 0;
    bool operator==(const DiaPair&) const = default;
};
// The diameters a typed text names, over rows 1..lastRow of the bar table: an exact name; with
// splitOnDot, a text holding "." is read as two names (or a name and the short form of the
// second, "D13.10"); otherwise the one or two names it holds (D10D13 gives D10 and D13), the
// second of one name found by its short form.
DiaPair ReadDiaText(std::string_view text, int32_t lastRow = 100, bool splitOnDot = true);
// The diameter text of a pair: "D", "D13" or "D13.D10".
std::string DiaPairText(DiaPair p);

// Row fields. Slab rows 19-34 give their main row's NumberKind and always count mode, and
// ignore a mode written to them.
int32_t GetIronNumberKind(const ListMenu& m, int32_t barRow);
int32_t GetIronMultiplier(const ListMenu& m, int32_t barRow);
int32_t GetIronPitchMode(const ListMenu& m, int32_t barRow);
void SetIronPitchMode(ListMenu& m, int32_t barRow, int32_t mode);
// Number1 or Number2 is not 0: footing rows 1-6, column and base-column rows 1-12, girder
// rows 1-16, slab rows 1-14, wall rows 1-10; false for every other row.
bool IronRowHasNumber(const ListMenu& m, int32_t barRow);
// The diameter and number texts of a row as the grid and the print show them (the number
// text writes an empty row's rule mode, as FormatIronCell does).
std::string IronDiaText(const ListMenu& m, int32_t barRow);
std::string IronNumberText(ListMenu& m, int32_t barRow);

// The name of entry i (0-based) of the current type (per-floor types: CurrentFloor's list);
// empty past the end and for void slabs.
std::string GetLstEntryName(const ListMenu& m, int32_t i);

}  // namespace tesk
