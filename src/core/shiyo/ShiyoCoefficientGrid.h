#pragma once
// The coefficient panel of the shiyo window: the table of symbols, grade rows and values as its
// grid holds them between stores, the Enter direction, row removal, the grade list, the marker
// names, the grade entry of a member page and the automatic coefficient setting.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/shiyo/ShiyoCells.h"

namespace tesk {

inline constexpr int kCoefShownColumns = 10;  // grade names, then nine symbols
inline constexpr int kCoefRows = kGradeRowCount + 1;
inline constexpr int kCoefLastColumn = kCoefShownColumns - 1;
inline constexpr int kGradeEntryRows = 9;

struct CoefficientGrid {
    // [column][row]: column 0 the grade rows, row 0 the symbols; column 10 holds the tenth
    // symbol, which the grid keeps but does not show.
    std::array<std::array<std::string, kCoefRows>, kSymbolCount + 1> Cells;
    bool EntryAcross = true;
    int Column = 1, Row = 1;  // the caret

    std::string& At(int column, int row) { return Cells.at(std::size_t(column)).at(std::size_t(row)); }
    const std::string& At(int column, int row) const {
        return Cells.at(std::size_t(column)).at(std::size_t(row));
    }
};

// The grid filled from the table ("規格↓記号→" in the corner); the caret and direction stay.
void FillCoefficientGrid(CoefficientGrid& grid, const ShiyoSymbolTable& table);
// The whole grid into the table, cut to the field sizes, unchecked (leaving the grid, closing).
void StoreCoefficientGrid(const CoefficientGrid& grid, ShiyoSymbolTable& table);

// Enter on the caret's cell with the typed text: "-" or "=" below row 1 takes the cell above;
// the cell is checked and stored, and the caret moves across or down.
void EnterCoefficientCell(CoefficientGrid& grid, ShiyoSymbolTable& table, std::string_view typed);
// Shift+Delete: the caret's row goes and the rows below move up; the table is stored and shown
// again and the caret goes to the first row without a grade name.
void DeleteCoefficientRow(CoefficientGrid& grid, ShiyoSymbolTable& table);
// A click on a grade-list item puts it into the caret's cell (stored with the grid) and moves on.
void PickGradeListItem(CoefficientGrid& grid, std::string_view item);

// Enter in the marker grid: the name of marker N(column - 1), cut to 20 bytes, and the text the
// cell shows; the next column is `column` + 1 up to 9. Column 0 takes nothing (empty result).
std::string EnterMarkerName(ShiyoMarkerNames& markers, int column, std::string_view text);

// 規格入力, first step: the grade names of columns 1..9 of the page, each once; then, when the
// user agrees, the grades of the input defaults not yet listed. At most nine.
std::vector<std::string> BeginGradeEntry(const ShiyoData& data, const ShiyoCellTarget& target,
                                         const std::array<std::string, 101>& barGradeNames);
// Second step: the nine rows become the grade names of columns 1..9 of the page, or, when the
// user agrees, of every page and name page of the shiyo.
void EndGradeEntry(ShiyoData& data, const ShiyoCellTarget& target,
                   const std::array<std::string, kGradeEntryRows>& rows);

// 全部位 and 表示部位: after the confirmation the automatic setting over the whole shiyo or the
// page shown. True when it ran.
bool AutoSetAllPages(ShiyoData& data, int spec);
bool AutoSetShownPage(ShiyoData& data, const ShiyoCellTarget& target);

}  // namespace tesk
