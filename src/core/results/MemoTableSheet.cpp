#include "core/results/MemoTableSheet.h"

#include <algorithm>

#include "core/base/Canvas.h"

namespace tesk {

namespace {

constexpr int32_t kSheetColumns = 14;
constexpr int32_t kSheetLines = 39;
constexpr int32_t kLastRuleLine = 37;

}  // namespace

void MemoTextGrid::Resize(int32_t columns, int32_t rows) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), std::string());
}

std::string& MemoTextGrid::Cell(int32_t column, int32_t row) {
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

const std::string& MemoTextGrid::Cell(int32_t column, int32_t row) const {
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

MemoTableSheet::MemoTableSheet(Canvas& c)
    : c_(c), f_(MakeMemoPageFrame(c)), g_(MakeMemoPageGrid(f_, kSheetColumns, kSheetLines)) {
    bottom_ = c.PageHeight() - g_.LineHeight - 100;
    dx_ = f_.Unit / 60;
    dy_ = f_.Y0 / 20;
    c_.font = CanvasFont{};
    c_.font.name = "ＭＳ ゴシック";
    c_.font.size = 10;
    c_.pen = CanvasPen{};
}

void MemoTableSheet::Text(int32_t column, int32_t line, std::string_view text) {
    c_.TextOut(g_.ColumnX(column) + dx_, g_.LineY(line) + dy_, text);
}

void MemoTableSheet::TextHalfLineDown(int32_t column, int32_t line, std::string_view text) {
    c_.TextOut(g_.ColumnX(column) + dx_, g_.LineY(line) + dy_ + g_.LineHeight / 2, text);
}

void MemoTableSheet::Frame(std::string_view title, std::string_view footer) {
    c_.TextOut(f_.X0 + dx_, f_.Y0 - f_.Y0 / 3, title);
    c_.TextOut(f_.X0 + dx_, bottom_ + f_.Y0 / 60, footer);
    MemoPrintSettings& s = MemoPrint();
    DrawMemoDateLine(c_, f_, s);
    DrawMemoPageNumber(c_, f_, bottom_, s);
    const int32_t y = bottom_ + g_.LineHeight - f_.Y0 / 120;
    c_.pen.width = 1;
    c_.MoveTo(f_.W / 7 * 6, y);
    c_.LineTo(f_.W, y);
}

void MemoTableSheet::Rules(std::initializer_list<int32_t> thickLines) {
    c_.pen.width = 4;
    const int32_t right = f_.W - 1, low = bottom_ - 1;
    c_.MoveTo(f_.X0, f_.Y0);
    c_.LineTo(right, f_.Y0);
    c_.LineTo(right, low);
    c_.LineTo(f_.X0, low);
    c_.LineTo(f_.X0, f_.Y0);
    for (int32_t k = 1; k < kSheetColumns; ++k) {
        c_.pen.width = k == 2 ? 4 : 1;
        c_.MoveTo(g_.ColumnX(k), k == 1 ? g_.LineY(2) : f_.Y0);
        c_.LineTo(g_.ColumnX(k), low);
    }
    for (int32_t k = 1; k <= kLastRuleLine; ++k) {
        c_.pen.width = std::find(thickLines.begin(), thickLines.end(), k) != thickLines.end() ? 4 : 1;
        c_.MoveTo(k == 1 ? g_.ColumnX(2) : f_.X0, g_.LineY(k));
        c_.LineTo(f_.W, g_.LineY(k));
    }
    c_.pen.width = 1;
}

int32_t PiecesOf(int32_t count, int32_t per, int32_t least) {
    return std::max(count > 0 ? (count + per - 1) / per : 0, least);
}

}  // namespace tesk
