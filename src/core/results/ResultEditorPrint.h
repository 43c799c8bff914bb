#pragma once
// The result editor's grids on paper: the stock-length grid on one sheet, the weld grid on
// sheets of 37 part rows, each sheet with the frame, the title, the project name and the header
// rows. Each sheet is one page drawer, printed as a job of its own.

#include <functional>
#include <string>
#include <vector>

#include "core/results/ResultEditor.h"

namespace tesk {

class Canvas;

inline constexpr const char* kStockGridTitle = "総   集   計   表    < 定尺換算 >　";
inline constexpr const char* kWeldGridTitle = "総   集   計   表    < 圧接 >　";

using EditorSheet = std::function<void(Canvas&)>;

// Grid rows 1..22 of the used columns, then the grand total a line above its row.
std::vector<EditorSheet> StockGridSheets(const EditCells& g, const std::string& projectName);
// Part rows, the total row and the two rows below it; at least one sheet.
std::vector<EditorSheet> WeldGridSheets(const WeldGrid& g, const std::string& projectName);

}  // namespace tesk
