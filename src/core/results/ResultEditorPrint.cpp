#include "core/results/ResultEditorPrint.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/results/MemoPageFrame.h"

namespace tesk {

namespace {

constexpr int32_t kStockSheetLines = 26, kWeldSheetLines = 41;
constexpr int32_t kStockPrintedRows = 22, kStockTotalLine = 24;
constexpr int32_t kWeldFirstLine = 3, kWeldLastLine = 39;
constexpr int32_t kWeldRowsPerSheet = kWeldLastLine - kWeldFirstLine + 1;
constexpr int32_t kWeldMinColumns = 8, kWeldNarrowFrom = 13;

// A grid's text; empty outside the grid (a grid never filled has no cells).
const std::string& CellOf(const EditCells& g, int32_t row, int32_t col) {
    static const std::string kEmpty;
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= g.size()) return kEmpty;
    const std::vector<std::string>& cells = g[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)] : kEmpty;
}

// The cells of a sheet on the memo page frame: `columns` columns, `lines` lines, the texts
// `dy` below their line.
struct EditorSheetFrame {
    MemoPageFrame f;
    MemoPageGrid g;
    int32_t yb = 0, dx = 0, dy = 0;
};

EditorSheetFrame MakeSheetFrame(const Canvas& c, int32_t columns, int32_t lines, int32_t dyDivisor) {
    EditorSheetFrame s;
    s.f = MakeMemoPageFrame(c);
    s.g = MakeMemoPageGrid(s.f, columns, lines);
    s.yb = c.PageHeight() - 100 - s.g.LineHeight;
    s.dx = s.f.Unit / 60;
    s.dy = s.f.Y0 / dyDivisor;
    return s;
}

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Outline, rules, title and project name. The vertical rules between the columns run from
// line 1 to `bottomLine`; the horizontal rules 1..`lastRule` start a column in on the lines
// of `indented`.
void DrawSheetBase(Canvas& c, const EditorSheetFrame& s, int32_t columns, int32_t bottomLine,
                   int32_t lastRule, std::initializer_list<int32_t> indented, std::string_view title,
                   const std::string& projectName) {
    StartMemoSheet(c);
    DrawMemoSheetOutline(c, s.f, s.yb);
    c.pen.width = 2;
    for (int32_t k = 1; k < columns; ++k)
        Line(c, s.g.ColumnX(k), s.g.LineY(1), s.g.ColumnX(k), s.g.LineY(bottomLine));
    for (int32_t k = 1; k <= lastRule; ++k) {
        const bool in = std::find(indented.begin(), indented.end(), k) != indented.end();
        Line(c, s.g.ColumnX(in ? 1 : 0), s.g.LineY(k), s.f.W, s.g.LineY(k));
    }
    DrawMemoSheetTitle(c, s.f, title);
    c.font.size = 10;
    c.TextOut(s.g.ColumnX(0) + s.dx, s.g.LineY(0) + s.dy, projectName);
}

void Text(Canvas& c, const EditorSheetFrame& s, int32_t column, int32_t line, std::string_view text) {
    c.TextOut(s.g.ColumnX(column) + s.dx, s.g.LineY(line) + s.dy, text);
}

// The cells of grid row `row` of columns 0 .. columns - 1 on `line`, padded to `width`.
void RowTexts(Canvas& c, const EditorSheetFrame& s, const EditCells& g, int32_t row, int32_t line,
              int32_t columns, int32_t width) {
    for (int32_t col = 0; col < columns; ++col) {
        const std::string& text = CellOf(g, row, col);
        if (!text.empty()) Text(c, s, col, line, LeftPad(text, width));
    }
}

void DrawStockSheet(Canvas& c, const EditCells& g, const std::string& projectName) {
    const int32_t columns = UsedStockColumns(g);
    const EditorSheetFrame s = MakeSheetFrame(c, columns, kStockSheetLines, 12);
    DrawSheetBase(c, s, columns, kStockTotalLine, kStockTotalLine, {2, 3}, kStockGridTitle, projectName);
    for (int32_t row = 1; row <= kStockPrintedRows; ++row) RowTexts(c, s, g, row, row, columns, 12);
    c.font.size = 12;
    const std::string& label = CellOf(g, kStockTotalRow, 0);
    if (!label.empty()) Text(c, s, 0, kStockTotalLine, LeftPad(label, 12));
    Text(c, s, 1, kStockTotalLine, LeftPad(CellOf(g, kStockTotalRow, 1), 12) + " ton");
}

// The weld kinds up to the row totals: the first column from 2 whose label row is empty.
int32_t WeldPrintColumns(const EditCells& g) {
    int32_t c = 2;
    while (c < kWeldColumns && !CellOf(g, 2, c).empty()) ++c;
    return std::max(c, kWeldMinColumns);
}

void DrawWeldSheet(Canvas& c, const WeldGrid& g, const std::string& projectName, int32_t firstRow,
                   int32_t lastRow) {
    const int32_t columns = WeldPrintColumns(g.Cells);
    const bool narrow = columns >= kWeldNarrowFrom;
    const int32_t width = narrow ? 8 : 12;
    const EditorSheetFrame s = MakeSheetFrame(c, columns, kWeldSheetLines, 20);
    DrawSheetBase(c, s, columns, kWeldSheetLines - 1, kWeldLastLine, {2}, kWeldGridTitle, projectName);
    c.font.size = narrow ? 9 : 10;
    for (int32_t row = 1; row <= 2; ++row) RowTexts(c, s, g.Cells, row, row, columns, width - 2);
    for (int32_t row = firstRow; row <= lastRow; ++row)
        RowTexts(c, s, g.Cells, row, kWeldFirstLine + row - firstRow, columns, width);
}

}  // namespace

std::vector<EditorSheet> StockGridSheets(const EditCells& g, const std::string& projectName) {
    auto cells = std::make_shared<const EditCells>(g);
    return {[cells, projectName](Canvas& c) { DrawStockSheet(c, *cells, projectName); }};
}

std::vector<EditorSheet> WeldGridSheets(const WeldGrid& g, const std::string& projectName) {
    auto grid = std::make_shared<const WeldGrid>(g);
    // The part rows from 3, the total row and the two below it.
    const int32_t last = std::max(g.TotalRow, 0) + 2;
    std::vector<EditorSheet> sheets;
    for (int32_t first = kWeldFirstLine; first <= last || sheets.empty(); first += kWeldRowsPerSheet) {
        const int32_t to = std::min(last, first + kWeldRowsPerSheet - 1);
        sheets.emplace_back(
            [grid, projectName, first, to](Canvas& c) { DrawWeldSheet(c, *grid, projectName, first, to); });
    }
    return sheets;
}

}  // namespace tesk
