#pragma once
// Where the floating editors of the size and rebar grids go next on Enter and the arrow
// keys, which cells they pass over, where the cells sit in their grids, and the step to the
// next floor up. The window moves its editors to the target these give and does nothing else.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/lists/LstRecords.h"

namespace tesk {

struct ListMenu;

enum NavDirection : int32_t { kNavEnter = 1, kNavUp = 2, kNavDown = 3, kNavLeft = 4, kNavRight = 5 };

// What takes the editor or the focus. The cell is that of a grid; the cut-out and the rebar
// grids are entered on their cell (1, 1).
enum class NavFocus : uint8_t { SizeGrid, IronGrid, CutOutGrid, HoopEdit, RegisterButton };

struct NavTarget {
    NavFocus Focus = NavFocus::SizeGrid;
    int32_t Col = 0, Row = 0;
    bool operator==(const NavTarget&) const = default;
};

// Rows and columns of a grid, the fixed header row and column included; 0 x 0 for a type
// without the grid.
struct GridSize {
    int32_t Rows = 0, Cols = 0;
};
GridSize SizeGridSize(int32_t lstKind);
GridSize IronGridSize(int32_t lstKind);

// The cell the size editor takes when sent to (col, row) by `dir` (6 counts as Enter),
// crossing the cells it passes over. Enter may set the sizes it skips to 0 (footing z,
// column y and z) and hand over to the cut-out or the rebar grid.
NavTarget PlaceSizeEditor(ListMenu& m, int32_t col, int32_t row, int32_t dir);
NavTarget MoveSizeEditor(ListMenu& m, int32_t col, int32_t row, int32_t dir);

NavTarget PlaceIronEditor(const ListMenu& m, int32_t col, int32_t row, int32_t dir);
NavTarget MoveIronEditor(const ListMenu& m, int32_t col, int32_t row, int32_t dir);

// The Enter orders of the girder and slab rebar grids, before any pass-over.
NavTarget NextGirderIronCell(int32_t col, int32_t row);
NavTarget NextSlabIronCell(bool voidSlab, int32_t col, int32_t row);

// After the diameter cell (col, row) of bar row `barRow`: when that row is left without a
// diameter, the cell of the next bar (taken as by Enter); nullopt when it has one.
std::optional<NavTarget> SkipEmptyBarRow(const ListMenu& m, int32_t col, int32_t row, int32_t barRow);

// Column widths and row heights of one grid as the window has them; the first visible row
// matters only for the scrolling additional-part grids.
struct GridLayout {
    std::vector<int32_t> ColWidths, RowHeights;
    int32_t TopRow = 1;
};
// By grid number: 0 size, 1 rebar, 2..4 additional concrete, formwork, bars, 5 cut-out, 6 extra.
using LstGridLayouts = std::array<GridLayout, 7>;

// Pixel offset of a cell inside its grid (grid lines of 1 pixel); 0 for another grid number.
int32_t GridCellLeft(const LstGridLayouts& grids, int32_t col, int32_t grid);
int32_t GridCellTop(const LstGridLayouts& grids, int32_t row, int32_t grid);

// The selection, in characters, that leaves the number of a bar text to be typed over: from
// its first digit or "." to the end; a text without one gets the caret at its end.
struct TextSelection {
    int32_t Start = 0, Length = 0;
    bool operator==(const TextSelection&) const = default;
};
TextSelection SelectIronNumber(std::string_view text);
// The caret after the whole text.
TextSelection CaretAtEnd(std::string_view text);

inline constexpr const char* kNoColumnsForBase =
    "柱の入力がありません。柱の入力が終了後、基礎柱入力ができます。";

// 上階へ of columns, girders and base columns: the working entry is stored when it is a
// registered one, CurrentFloor moves up (wrapping from the top), the copy floor follows,
// LstIndex becomes the new-entry position (base columns: the last entry) and that entry is
// fetched. The result is the item index both floor boxes show; nullopt for another type.
std::optional<int32_t> StepListFloorUp(ListMenu& m);
// LstIndex at the new-entry position of the current list (base columns: its last entry,
// with the message when there is none and the page was not refused), and that entry fetched.
void GoToListEnd(ListMenu& m);
// Turns the window to member type `kind`: its lists read from the work folder as the window
// reads them (ReadLstDataToEdit; base columns linked to the columns), the floor fixed for the
// type and the list end fetched. False, with ReadRefused set for the type, when a file was
// refused (its message shown, the lists holding what could be read); the columns are refused
// with damaged base-column files too, which their save rewrites.
bool OpenLstPage(ListMenu& m, int32_t kind);
// The footings as saved, for the continuous footings of the girder page (ReadLstKindToShow):
// what could be read of a damaged file, with what is wrong with it named; a count table that
// the page's read named refuses them too, without naming it again.
std::vector<FootingLstRecord> SavedFootings(const ListMenu& m);

}  // namespace tesk
