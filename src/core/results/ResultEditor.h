#pragma once
// The result editor of the memo window: the project's stock-length summary (bars to buy per
// stock length and bar row, with their weights) and its weld summary (welds per floor, part and
// weld kind), each a CSV file of the work folder built from the latest results, shown as a grid
// the user edits, recomputed on Enter and written back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CalcDriver.h"
#include "core/calc/CalcMenu.h"
#include "core/results/StockLengths.h"

namespace tesk {

inline constexpr const char* kSummaryMinusMessage =
    "マイナス値の鉄筋長があります。必要ならば実寸計算のデータを確認してからやり直してください。";
inline constexpr const char* kWeldTotalLabel = "圧接計";

// The editor's modes: which grid is shown.
inline constexpr int32_t kStockGridMode = 1, kWeldGridMode = 2;

// Cell formatters. An empty text counts as "0", a value of 0 gives an empty text.
// Stock cells: thousands separators and no decimals (kind 1) or three (kind 2), padded to 12.
std::string FormatTeiCell(std::string_view text, int32_t kind);
// Weld cells: thousands separators and one decimal cut before its ".0", padded to 9.
std::string FormatWeldCell(std::string_view text);
// The text without its commas; "0" for an empty text.
std::string StripCommas(std::string_view text);
// The number of a cell: its text without commas and blanks; 0 when empty, nullopt when it is no
// number.
std::optional<double> EditedNumber(std::string_view text);

// A grid as its texts, [row][column].
using EditCells = std::vector<std::vector<std::string>>;

// The stock-length grid: 28 rows of 101 columns; row 1 grades, 2 diameters, 3 unit weights,
// 4..21 the counts of stock lengths 3.5 .. 12.0 m, 22 the weight, 23 the reference weight, 24
// the ratio; rows 25..27 the totals in column 1.
inline constexpr int32_t kStockRows = 28, kStockColumns = 101;
inline constexpr int32_t kStockWeightRow = 22, kStockReferenceRow = 23, kStockRatioRow = 24,
                         kStockTotalRow = 25, kStockTotalReferenceRow = 26, kStockTotalRatioRow = 27;
EditCells StockGridOf(std::string_view fileUtf8);
// The first column from 1 whose diameter (row 2) is empty: the columns in use.
int32_t UsedStockColumns(const EditCells& g);
// Enter on (row, col): a count cell of rows 4..21 in a column with a reference weight gets its
// count formatted and the column's weight, its ratio and the grand total and ratio recomputed.
// A reference of 0 leaves the ratio empty. False when the cell is no count cell or its text no
// number (nothing changes).
bool StockEnter(EditCells& g, int32_t row, int32_t col);
// The file text of the grid, the project's name alone on line 1, zeros written as empty cells.
std::string StockGridFile(const EditCells& g, std::string_view projectName);

// The weld grid: header rows 1 and 2 (grades, labels), part rows from 3, the total row and the
// subtotal rows of the groups (柱), (梁), (壁), (他) below it; column 0 floor, 1 part, 2 on the
// weld kinds up to the row-total column.
struct WeldGrid {
    EditCells Cells;
    int32_t TotalRow = 0;     // of the "圧接計" line
    int32_t TotalColumn = 0;  // of the row totals, "  計"
};
inline constexpr int32_t kWeldColumns = 60;
WeldGrid WeldGridOf(std::string_view fileUtf8);
// Enter on (row, col): a count of a part row gets formatted and its row total, its column
// total and subtotal and the totals of the total and subtotal rows recomputed. False when the
// cell is no count cell or its text no number.
bool WeldEnter(WeldGrid& g, int32_t row, int32_t col);
// The file text of rows 1 .. TotalRow and columns 0 .. TotalColumn - 1, empty counts as "0".
std::string WeldGridFile(const WeldGrid& g, std::string_view projectName);

// What the summaries are built from.
struct ResultEditorContext {
    TCalcMenu& Menu;
    StockLengthState& Tei;
    std::filesystem::path WorkDir, ProgDir;
};

// The summary file of the open project: its name followed by `suffix`.
std::string SummaryName(std::string_view suffix);

// The file texts built from the latest results: the stock-length summary from the stock tables
// of every floor and member type (as converted before), the weld summary from the weld totals
// as SumLevel2RebarTotals left them (the girder rows merged into the table as written).
std::string BuildStockSummary(ResultEditorContext& c);
std::string BuildWeldSummary(TCalcMenu& m);

// The summaries before the grid of `mode` is shown: each built when its file is missing, the
// one of `mode` also when `recalc`. Stops (false, after the message) without a calculation, when
// the results cannot be read or a file cannot be written.
bool ArrangeSummaries(ResultEditorContext& c, int32_t mode, bool recalc);

// The comparison window's preparation (結果編集): every floor and member type converted to stock
// lengths under `specialIron`, the places with negative bars listed as the print run lists them,
// the level-2 totals summed and the spiral request built. False after the message without a
// calculation or when a file cannot be read or written.
bool PrepareComparison(ResultEditorContext& c, int32_t specialIron, std::vector<std::string>& minusLines);

// The level-1 stock-length lists of every floor and member type; false after the message when
// one cannot be written.
inline constexpr const char* kTeiLevel1CsvDoneMessage = "定尺換算レベル１のＣＳＶファイルを作成しました。";
bool WriteEveryTeiLevel1Csv(ResultEditorContext& c);

}  // namespace tesk
