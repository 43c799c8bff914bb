#pragma once
// The rebar and pressure-weld tables of the level-4 and level-3 rebar pages: ten columns of
// bar sizes or weld kinds at grid columns 2, 4, ..., 20 of a 25-column grid, the row totals at
// column 22 and their shares at column 24, on the frame with every line at the heading offset.

#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/ReportFrame.h"
#include "core/reports/ReportRows.h"

namespace tesk {

inline constexpr std::size_t kRebarColumns = 10, kRebarChunks = 11;

// A text of the rebar pages at column `column` of text line `line`.
void RebarPut(ReportPage& p, int32_t column, int32_t line, int32_t size, std::string text);
// The same for a figure, kept inside its cell.
void RebarFigure(ReportPage& p, int32_t column, int32_t line, int32_t size, std::string text);
// A rebar figure (tons when so), nothing for 0.
void RebarCell(ReportPage& p, int32_t column, int32_t line, double v, const RebarUnit& u);

struct RebarTable {
    bool Weld = false;
    int32_t Head = 0;                        // heading line h; data from h + 2
    int32_t Bottom = 0;                      // last ruled row line
    int32_t ShortFrom = 0, ShortTo = -1;     // row lines that end at column line 24
    int32_t HeadSize = 8;                    // font of the column headings
    bool FitLabels = false;                  // labels of more than 8 bytes in font 8
    bool PositiveWelds = false;              // weld cells only above 0
    std::vector<int32_t> Columns;            // spec rows or weld kinds
    std::vector<std::string> Labels;         // per data row
    std::vector<std::vector<double>> Cells;  // [row][column]
    std::vector<double> RowTotals;
    double Base = 0;  // the share base of the row totals
    std::string TotalLabel;
    std::vector<double> ColumnTotals;
    double GrandTotal = 0;
    // The integrated print's table: the column names given, the head's two letters spread over
    // the columns, no grade names, and every figure printed as its stored text (the *Texts).
    bool Integrated = false;
    std::vector<std::string> Names;
    std::vector<std::vector<std::string>> CellTexts;
    std::vector<std::string> RowTotalTexts, ColumnTotalTexts;
    std::string GrandTotalText;
};

// The ruling, the headings, the data lines and the totals line (h + 17) of the table; the weld
// columns named by `labels` unless the table names them.
void DrawRebarTable(ReportPage& p, const RebarTable& t, const GasStringTable& labels, const RebarUnit& u);

// The rows of a table from a row set of cells: `cells(row)` gives a line of spec rows or of weld
// kinds.
template <std::size_t N, class CellsOf>
void FillRebarRows(RebarTable& t, const std::vector<int32_t>& rows, const CellsOf& cellsOf) {
    for (int32_t r : rows) {
        const TotalTables::Row<N>& line = cellsOf(r);
        std::vector<double>& out = t.Cells.emplace_back();
        std::vector<std::string>& texts = t.CellTexts.emplace_back();
        for (int32_t c : t.Columns) {
            const std::string_view text = line[static_cast<std::size_t>(c - 1)].View();
            out.push_back(TableValue(text, kTotalsFile));
            if (t.Integrated) texts.emplace_back(text);
        }
    }
}

}  // namespace tesk
