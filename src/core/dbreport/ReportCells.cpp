#include "core/dbreport/ReportCells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/dbreport/TableMerge.h"
#include "core/reports/ReportFrame.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// A fitting that never ends (a text the canvas measures as nothing) stops here.
constexpr int kLargestFontSize = 1000;

}  // namespace

MappingCanvas::MappingCanvas(Canvas& device, int32_t printableWidth, int32_t printableHeight,
                             int32_t leftOffset)
    : device_(device),
      left_(leftOffset),
      sx_(std::max(0, printableWidth - leftOffset) / static_cast<double>(kLogicalPageWidth)),
      sy_(std::max(0, printableHeight) / static_cast<double>(kLogicalPageHeight)) {
    font = device.font;
    pen = device.pen;
    brush = device.brush;
}

MappingCanvas::~MappingCanvas() { device_.font.size = font.size; }

int MappingCanvas::X(int x) const { return left_ + PixelRound(x * sx_); }
int MappingCanvas::Y(int y) const { return PixelRound(y * sy_); }

std::vector<CanvasPoint> MappingCanvas::Map(const std::vector<CanvasPoint>& points) const {
    std::vector<CanvasPoint> out;
    out.reserve(points.size());
    for (const CanvasPoint& p : points) out.push_back({X(p.x), Y(p.y)});
    return out;
}

void MappingCanvas::Sync() {
    device_.pen = pen;
    device_.pen.width = std::max(1, PixelRound(pen.width * sx_));
    device_.brush = brush;
    if (font.size > 0) device_.font = font;
}

void MappingCanvas::MoveTo(int x, int y) { device_.MoveTo(X(x), Y(y)); }

void MappingCanvas::LineTo(int x, int y) {
    Sync();
    device_.LineTo(X(x), Y(y));
}

void MappingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Sync();
    device_.Rectangle(X(x1), Y(y1), X(x2), Y(y2));
}

void MappingCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Sync();
    device_.FillRect(X(x1), Y(y1), X(x2), Y(y2));
}

void MappingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Sync();
    device_.Ellipse(X(x1), Y(y1), X(x2), Y(y2));
}

void MappingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Sync();
    device_.Arc(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3), X(x4), Y(y4));
}

void MappingCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    Sync();
    device_.Polygon(Map(points));
}

void MappingCanvas::Polyline(const std::vector<CanvasPoint>& points) {
    Sync();
    device_.Polyline(Map(points));
}

void MappingCanvas::TextOut(int x, int y, std::string_view text) {
    if (font.size <= 0) return;
    Sync();
    device_.TextOut(X(x), Y(y), text);
}

int MappingCanvas::TextWidth(std::string_view text) {
    if (font.size <= 0 || sx_ <= 0) return 0;
    Sync();
    return PixelRound(device_.TextWidth(text) / sx_);
}

int MappingCanvas::TextHeight(std::string_view text) {
    if (font.size <= 0 || sy_ <= 0) return 0;
    Sync();
    return PixelRound(device_.TextHeight(text) / sy_);
}

int MappingCanvas::PixelsPerInch() const {
    return sy_ > 0 ? PixelRound(device_.PixelsPerInch() / sy_) : device_.PixelsPerInch();
}

int32_t CellPos(int32_t unit, double k) { return static_cast<int32_t>(std::trunc(unit * (k + 1))); }

void CellLine(Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth, PenStyle style) {
    c.pen.width = penWidth;
    c.pen.style = style;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void CellBox(Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth, PenStyle style) {
    CellLine(c, x1, y1, x1, y2, penWidth, style);
    CellLine(c, x2, y1, x2, y2, penWidth, style);
    CellLine(c, x1, y1, x2, y1, penWidth, style);
    CellLine(c, x1, y2, x2, y2, penWidth, style);
}

namespace {

void FitFontSize(Canvas& c, int32_t width, int32_t height, std::string_view text) {
    const auto fits = [&](int size) {
        c.font.size = size;
        return c.TextWidth(text) <= width && c.TextHeight(text) <= height;
    };
    int size = c.font.size;
    if (fits(size)) {
        while (size < kLargestFontSize && fits(size + 1)) ++size;
    } else {
        while (size > 0 && !fits(size)) --size;
    }
    c.font.size = size - 1;
}

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
}

}  // namespace

void CellText(Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t align, int32_t shade,
              std::string_view text) {
    const int32_t left = x1 + 50, right = x2 - 50;
    if (!text.empty()) FitFontSize(c, right - left, y2 - y1 - 100, text);
    c.brush.color = kCellShade;
    if (shade == 0) c.brush.style = BrushStyle::Clear;
    if (shade == 1) c.brush.style = BrushStyle::Solid;
    if (c.brush.style != BrushStyle::Clear) c.FillRect(x1, y1, x2, y2);
    const int32_t h = align / 10, v = align % 10;
    if (!text.empty() && h >= 1 && h <= 3 && v >= 1 && v <= 3) {
        const int32_t w = c.TextWidth(text), th = c.TextHeight(text);
        const int32_t x = h == 1 ? left : h == 2 ? left + (right - left - w) / 2 : right - w;
        const int32_t y = v == 1 ? y1 : v == 2 ? y1 + (y2 - y1 - th) / 2 : y2 - th;
        c.TextOut(x, y, text);
    } else if (!text.empty()) {
        int32_t y = y1;
        for (std::string_view line : TextLines(text)) {
            const int32_t th = c.TextHeight(line);
            if (y + th > y2 || c.TextWidth(line) > right - left) break;
            c.TextOut(left, y, line);
            y += th;
        }
    }
    c.brush.style = BrushStyle::Clear;
}

std::string CellPageHeader(int32_t pageNumber) {
    std::string number = std::to_string(pageNumber);
    if (number.size() > 3) number.erase(0, number.size() - 3);
    return ReportClock()() + "  Page;" + std::string(3 - number.size(), ' ') + number;
}

std::string KindLabel(int32_t row) { return KindName(row + 1, Defaults().ZatsuNames); }

LineWeights LineWeightsOf(bool fine) { return fine ? LineWeights{10, 25} : LineWeights{1, 50}; }

CellPage::CellPage(Canvas& c, const CellGrid& grid, LineWeights weights)
    : c_(c),
      colW_(kLogicalPageWidth / std::max(grid.Columns, 1)),
      rowH_(kLogicalPageHeight / std::max(grid.Rows, 1)),
      weights_(weights) {}

void CellPage::Text(double c1, double r1, double c2, double r2, int32_t align, int32_t shade,
                    std::string_view text) {
    CellText(c_, X(c1), Y(r1), X(c2), Y(r2), align, shade, text);
}

void CellPage::Line(double c1, double r1, double c2, double r2, int32_t width, PenStyle style) {
    CellLine(c_, X(c1), Y(r1), X(c2), Y(r2), width, style);
}

void CellPage::Box(double c1, double r1, double c2, double r2, int32_t width, PenStyle style) {
    CellBox(c_, X(c1), Y(r1), X(c2), Y(r2), width, style);
}

void PrintCellPage(Canvas& canvas, int32_t printableWidth, int32_t printableHeight, const CellGrid& grid,
                   LineWeights weights, std::string_view title, int32_t pageNumber,
                   const std::function<void(CellPage&)>& draw) {
    MappingCanvas logical(canvas, printableWidth, printableHeight);
    logical.font.name = kReportFontName;
    CellPage page(logical, grid, weights);
    page.Text(grid.HeaderFrom, 0, grid.HeaderTo, 1, 31, 0, CellPageHeader(pageNumber));
    page.Text(0, 0, grid.TitleTo, 1, 12, 0, title);
    draw(page);
}

}  // namespace tesk
