#pragma once
// The frame of the report pages drawn from the merged tables: a fixed logical page of 18600 by
// 13800 units, mapped onto the printable area right of the left offset, divided into a grid of
// cells; the header with date, time and page number; the cell routines all pages draw with.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/Canvas.h"

namespace tesk {

inline constexpr int32_t kLogicalPageWidth = 18600;
inline constexpr int32_t kLogicalPageHeight = 13800;
inline constexpr int32_t kPrintLeftOffset = 200;  // printer units the drawing stands right of the edge
inline constexpr Color kCellShade = RgbColor(207, 207, 207);
inline constexpr const char* kReportFontName = "ＭＳ ゴシック";

// The logical page over a device canvas: the viewport starts at (left offset, 0) and spans the
// rest of the printable width and the printable height. Coordinates and pen widths are scaled
// to the device; font sizes stay points (physical), their metrics come back in logical units.
// A font size of 0 or less measures nothing and draws no text.
class MappingCanvas final : public Canvas {
  public:
    MappingCanvas(Canvas& device, int32_t printableWidth, int32_t printableHeight,
                  int32_t leftOffset = kPrintLeftOffset);
    ~MappingCanvas() override;
    MappingCanvas(const MappingCanvas&) = delete;
    MappingCanvas& operator=(const MappingCanvas&) = delete;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Polygon(const std::vector<CanvasPoint>& points) override;
    void Polyline(const std::vector<CanvasPoint>& points) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;
    int PageWidth() const override { return kLogicalPageWidth; }
    int PageHeight() const override { return kLogicalPageHeight; }
    int PixelsPerInch() const override;
    void NewPage() override { device_.NewPage(); }

  private:
    int X(int x) const;
    int Y(int y) const;
    std::vector<CanvasPoint> Map(const std::vector<CanvasPoint>& points) const;
    void Sync();  // pen, brush and font to the device
    Canvas& device_;
    int32_t left_;
    double sx_, sy_;  // device units per logical unit
};

// The logical position of grid line k (a fraction allowed): Trunc(unit × (k + 1)).
int32_t CellPos(int32_t unit, double k);
void CellLine(Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth, PenStyle style);
// Left, right, top and bottom side, each a line of its own; nothing filled.
void CellBox(Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth, PenStyle style);
// Fits the font size (one below the largest at which the text fits 50 units inside the cell
// on the left and right and 100 units less high), paints the cell (shade 1 grey, 0 nothing,
// else as the brush stands) and draws the text by the alignment code (tens horizontal 1 left,
// 2 centre, 3 right; units vertical 1 top, 2 middle, 3 bottom); another code draws at the top
// left, one line per line break, lines past the cell left out.
void CellText(Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t align, int32_t shade,
              std::string_view text);

// "yyyy/mm/dd hh:nn:ss  Page;" and the page number right-aligned in three characters (its last
// three digits when longer).
std::string CellPageHeader(int32_t pageNumber);

// The names the pages share: the earthwork columns, and the label of member kind row 0 .. 14
// (the twelve fixed names, then the three miscellaneous groups of the input defaults).
inline constexpr const char* kEarthworkNames[] = {"捨コン", "捨ｺﾝ型枠長", "地業", "ラップル", "ﾗｯﾌﾟﾙ型枠",
                                                  "根伐",   "盛土",       "鋤取", "埋戻",     "残土"};
std::string KindLabel(int32_t row);

struct LineWeights {
    int32_t ThinWidth = 10, ThickWidth = 25;
};
// The driver's switch 1 (or any non-zero one) gives 10 and 25, switch 0 gives 1 and 50.
LineWeights LineWeightsOf(bool fine);

// A page's grid and the columns of its header and title cells (both in rows 0 to 1).
struct CellGrid {
    int32_t Columns = 1, Rows = 1;
    int32_t HeaderFrom = 0, HeaderTo = 0, TitleTo = 0;
};

// The page being drawn, in grid positions.
class CellPage {
  public:
    CellPage(Canvas& c, const CellGrid& grid, LineWeights weights);
    int32_t X(double column) const { return CellPos(colW_, column); }
    int32_t Y(double row) const { return CellPos(rowH_, row); }
    const LineWeights& Weights() const { return weights_; }
    void Text(double c1, double r1, double c2, double r2, int32_t align, int32_t shade,
              std::string_view text);
    void Line(double c1, double r1, double c2, double r2, int32_t width, PenStyle style = PenStyle::Solid);
    void Box(double c1, double r1, double c2, double r2, int32_t width, PenStyle style = PenStyle::Solid);
    // A heading or label: shaded, centred.
    void Label(double c1, double r1, double c2, double r2, std::string_view text) {
        Text(c1, r1, c2, r2, 22, 1, text);
    }
    // A value: not shaded, right and middle.
    void Value(double c1, double r1, double c2, double r2, std::string_view text) {
        Text(c1, r1, c2, r2, 32, 0, text);
    }

  private:
    Canvas& c_;
    int32_t colW_, rowH_;
    LineWeights weights_;
};

// One page: the logical page over the canvas, the report font, the header and the title, then
// the page's own drawing. The font size the cells leave stays on the canvas.
void PrintCellPage(Canvas& canvas, int32_t printableWidth, int32_t printableHeight, const CellGrid& grid,
                   LineWeights weights, std::string_view title, int32_t pageNumber,
                   const std::function<void(CellPage&)>& draw);

}  // namespace tesk
