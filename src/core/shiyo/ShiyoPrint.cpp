#include "core/shiyo/ShiyoPrint.h"

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int kAnchorFirstRow = 8;
constexpr int kTextBytes = 11;  // string[10] fields of the rule records

struct Frame {
    int W, H, unit, left, top, columnWidth, rowHeight, bottom;
};

Frame FrameOf(const Canvas& canvas) {
    Frame f{};
    f.W = canvas.PageWidth() - 10;
    f.H = canvas.PageHeight() - 100;
    f.unit = f.W * 89 / 1000;
    f.left = f.unit / 120;
    f.top = f.H * 25 / 300;
    f.columnWidth = (f.W - f.left) / kShiyoGridColumns;
    f.rowHeight = (f.H - f.top) / (kShiyoGridRows + 1);
    f.bottom = f.H - f.rowHeight;
    return f;
}

void Line(Canvas& c, int width, int x1, int y1, int x2, int y2) {
    c.pen.width = width;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The ruled frame and title; then `cell` gives the text of each cell, empty for none.
void PrintSheet(Canvas& c, std::string_view title, int columns, int rows,
                const std::function<std::string(int, int)>& cell) {
    const Frame f = FrameOf(c);
    AppState().PrintUnit = f.unit;
    c.font = CanvasFont{};
    c.font.name = "ＭＳ Ｐ明朝";
    c.font.size = 9;
    c.pen = CanvasPen{};
    c.pen.width = 6;
    c.MoveTo(f.left, f.top);
    c.LineTo(f.W - 1, f.top);
    c.LineTo(f.W - 1, f.bottom - 1);
    c.LineTo(f.left, f.bottom - 1);
    c.LineTo(f.left, f.top);
    for (int i = 1; i <= 11; ++i) {
        const int x = f.left + f.columnWidth * i;
        Line(c, 2, x, f.top, x, f.top + kShiyoGridRows * f.rowHeight);
    }
    for (int j = 1; j <= kShiyoGridRows - 1; ++j) {
        const int y = f.top + f.rowHeight * j;
        Line(c, j == 1 ? 6 : 2, f.left, y, f.W, y);
    }
    c.pen.width = 2;
    c.font.size = 12;
    c.TextOut(f.left + f.unit / 3, f.top - f.top / 3, title);
    c.font.size = 8;
    const int margin = f.unit / 60;
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < rows; ++row) {
            const std::string text = cell(col, row);
            if (text.empty()) continue;
            // A caption longer than its column is drawn smaller, the margin kept on both sides.
            TextOutWithin(c, f.left + margin + f.columnWidth * col, f.top + f.top / 20 + f.rowHeight * row,
                          f.columnWidth - 2 * margin, text);
        }
    }
}

}  // namespace

std::string AnchorPairText(std::string_view main, std::string_view top) {
    if (main.empty() && top.empty()) return {};
    return std::string(main) + (main == top ? std::string("(〃)") : "(" + std::string(top) + ")");
}

void PrintShiyoMemberPage(Canvas& canvas, const ShiyoData& data, int spec, ShiyoPage page, int namePage,
                          const ShiyoGridText& grid) {
    const std::string title = "仕様 {" + data.Names.Names.at(static_cast<std::size_t>(spec)) + "}   " +
                              PageInfo(page).section + "/" + data.Rules.PageName(page, spec, namePage);
    PrintSheet(canvas, title, kShiyoGridColumns, kShiyoGridRows, [&](int col, int row) -> std::string {
        if (col >= 2 && grid(col, 0).empty()) return {};
        if (!IsBeamPage(page)) return grid(col, row);
        if (col == 0 && row == kAnchorFirstRow) return "定着/主筋(トップ筋)";
        const int k = row - kAnchorFirstRow;
        if (col < 2 || k < 0 || k >= BeamFields::AnchorCount) return grid(col, row);
        const ShiyoRule& rule = data.Rules.At(page, col - 2, spec, namePage);
        const std::size_t at =
            BeamFieldsOf(page).anchor +
            static_cast<std::size_t>(kBeamAnchorOfRow[static_cast<std::size_t>(k)]) * kTextBytes;
        return AnchorPairText(rule.Text(at), rule.Text(at + BeamFields::TopBarOffset));
    });
}

void PrintShiyoCoefficients(Canvas& canvas, const ShiyoData& data, int spec, const ShiyoGridText& table) {
    const std::string title = "仕様 {" + data.Names.Names.at(static_cast<std::size_t>(spec)) + "} ";
    PrintSheet(canvas, title, kCoefficientColumns, kCoefficientRows, [&](int col, int row) -> std::string {
        if (col >= 2 && table(col, 0).empty()) return {};
        return table(col, row);
    });
}

}  // namespace tesk
