#pragma once
// The hoop matrix of columns and base columns: six rows (C, C, G, G, base column, base
// column) of eight cells: diameter, count or pitch, legs across and along, and two
// correction lengths with their numbers of places.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesk {

struct ListMenu;

// Stores one typed cell into the working hoop record and gives the text the cell shows;
// nullopt when nothing was stored (a number cell that does not convert, a cell outside the
// matrix, a page without hoops, or rows 1..4 on the base-column page).
std::optional<std::string> ParseHoopCell(ListMenu& m, int32_t column, int32_t row, std::string_view text);

struct HoopCell {
    int32_t column, row;
};
// The cell the focus goes to: code 1 Enter, 2 up, 3 down, 4 left, 5 right, 0 stay. The
// base-column page has only rows 5 and 6.
HoopCell MoveHoopFocus(int32_t column, int32_t row, int32_t code, bool baseColumnPage);

// "@" or "本", then the count unless it is 0.
std::string FormatHoopCount(int32_t count, bool pitch);

}  // namespace tesk
