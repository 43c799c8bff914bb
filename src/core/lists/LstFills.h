#pragma once
// The default fills of the member-list window: cells the user has not typed are filled from
// cells already entered, so that a symmetric girder, a double wall or a uniform slab needs only
// its first values. Every filled cell goes through the cell parsers into the working entry; the
// result lists the texts the grids are to show and where the editor stands afterwards.

#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

struct ListMenu;

enum FillGrid : int32_t { kFillSizeGrid = 0, kFillIronGrid = 1 };

struct FilledCell {
    int32_t grid = kFillIronGrid;
    int32_t column = 0, row = 0;
    std::string text;
    bool operator==(const FilledCell&) const = default;
};

struct FillResult {
    std::vector<FilledCell> cells;  // in the order filled
    int32_t column = 0, row = 0;    // the editor's cell afterwards (GridEditCol, GridEditRow)
    bool toRegister = false;        // the focus goes to the register button instead
    int32_t bendChecked = 0;        // the direction whose bend check ran, 0 for none
};

// The cells of `more` after those of `res`; the editor's cell and the bend check become those
// of `more`.
void AppendFill(FillResult& res, FillResult more);

// After a size value was entered at (column, row) of the size grid: girder widths, depths and
// stirrup sizes of A go to B and C (and widths and depths to the stirrups) where those are 0; a
// wall's top thickness goes to its bottom thickness when that is 0.
FillResult FillSizeDefaults(ListMenu& m, float value, int32_t column, int32_t row);

// A rebar cell at (column, row) left without a value (cell kind of IronCellOf): the column's
// G-hoop from its C-hoop (a pitch times 1.5) and the base-column hoop from the G-hoop, tie
// multipliers 1, the girder's B and C ends from A, web bars by the middle stirrup height, ties
// and their multiplier from the input defaults, the wall's opening bars by single or double.
FillResult FillEmptyIronCell(ListMenu& m, int32_t column, int32_t row, int32_t barRow, int32_t cellKind);

// A rebar cell at (column, row) entered: girder stirrups, auxiliary stirrups and ties of A go
// to B and C; a uniform slab's position 1 to the other positions; a slab's position 3 to an
// empty position 4; a wall's outer bars to the inner face and its opening bars one size up;
// then the bend check of a slab whose editor stands in the end strip of a bottom row.
FillResult SpreadIronCell(ListMenu& m, int32_t column, int32_t row, int32_t barRow, int32_t cellKind);

}  // namespace tesk
