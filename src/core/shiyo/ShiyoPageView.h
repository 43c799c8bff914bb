#pragma once
// The member page of the shiyo window as its grid shows it: group labels and captions of the
// rows, the text of every grade-column cell, the page's legend, the designated names of the
// name pages and the Enter rules of the member grid.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/shiyo/ShiyoCells.h"

namespace tesk {

inline constexpr int kShiyoLastGridRow = 48;

// Grid columns 0 (group labels) and 1 (captions) of a row.
std::string ShiyoRowGroup(ShiyoPage page, int row, bool topBarView);
std::string ShiyoRowCaption(ShiyoPage page, int row, bool topBarView);

// A member-grid cell that reads "***" and takes no entry: its field is kept in grade column 0
// alone, or the page has none in that row.
bool ShiyoCellTakesNoValue(ShiyoPage page, int gridColumn, int row);

// The text of member-grid cell (gridColumn 0..11, row 0..48) of the target's page: labels,
// grade names, "***" where a field belongs to grade column 0 alone, and the fields.
std::string ShiyoGridCellText(const ShiyoData& data, const ShiyoCellTarget& target, int gridColumn, int row,
                              const std::array<std::string, 101>& diaNames);

// The record holding the page values (options of the whole page): grade column 0, which every
// column is written alike and which the removal of a grade column never empties.
const ShiyoRule& PageValueRecord(const ShiyoData& data, const ShiyoCellTarget& target);
// Writes a page flag or number into the records of all ten grade columns.
void SetPageFlag(ShiyoData& data, const ShiyoCellTarget& target, std::size_t offset, uint8_t value);
void SetPageInt(ShiyoData& data, const ShiyoCellTarget& target, std::size_t offset, int32_t value);
void SetPageText(ShiyoData& data, const ShiyoCellTarget& target, std::size_t offset, std::string_view value);

// What showing a page writes: the slab pages get the layout distance "0.075" where it is empty.
void PrepareShiyoPage(ShiyoData& data, const ShiyoCellTarget& target);

// The symbol legend over the grid.
const char* ShiyoPageLegend(ShiyoPage page);

// The designated name of a name page, trimmed and cut to six bytes; a name another page of the
// same member page and shiyo carries in that form is refused with "<name>は重複しています" and
// nothing is stored; false then.
bool SetDesignatedName(ShiyoData& data, ShiyoPage page, int spec, int namePage, std::string_view text);

// Enter on the member grid. `cell` gives the texts the grid shows; the result is the cell's
// new text (nullopt: the cell takes no entry) and the row the caret goes to. `windowKey`: the
// Enter reached the window rather than the grid, which skips rows by its own table.
struct ShiyoGridEnter {
    std::optional<std::string> Text;
    int NextRow = 1;
};
ShiyoGridEnter EnterShiyoGridCell(ShiyoData& data, const ShiyoCellTarget& target, int gridColumn, int row,
                                  std::string_view typed, const std::function<std::string(int, int)>& cell,
                                  const std::array<std::string, 101>& diaNames, bool windowKey);

}  // namespace tesk
