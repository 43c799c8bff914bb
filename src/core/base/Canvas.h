#pragma once
// The drawing surface of plans, sections and report pages. Drawing code calls this interface;
// the windows implement it on QPainter for the screen, the printer and PDF, and tests record
// the calls. Coordinates are device pixels (or printer dots) as integers, as the drawing code
// computes them; colours are 0x00BBGGRR values.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

using Color = uint32_t;
constexpr Color RgbColor(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr Color clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clBlue = 0xFF0000,
                clGreen = 0x008000, clYellow = 0x00FFFF, clGray = 0x808080, clSilver = 0xC0C0C0;

enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
// Xor: drawing the same line twice restores the ground (rubber lines, previews, frames).
// Not: the pen inverts what lies under it, whatever its colour; twice restores it too.
enum class PenMode { Copy, Xor, Not };
enum class BrushStyle { Solid, Clear };

// A pixel position from a computed one: halves to the even neighbour, as every position of the
// program is rounded. Positions of damaged or absurd data are held far inside int, so that
// adding an origin cannot overflow either.
inline int PixelRound(double v) {
    constexpr double kLimit = 1e9;
    if (!(v > -kLimit)) return v != v ? 0 : -static_cast<int>(kLimit);
    if (!(v < kLimit)) return static_cast<int>(kLimit);
    return static_cast<int>(std::nearbyint(v));
}

struct CanvasFont {
    std::string name = "ＭＳ ゴシック";
    int size = 9;  // points
    Color color = clBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int escapement = 0;  // text direction in tenths of a degree, counter-clockwise
    bool fixedPitch = false;
};

struct CanvasPen {
    Color color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

struct CanvasBrush {
    Color color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

struct CanvasPoint {
    int x = 0, y = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    CanvasFont font;
    CanvasPen pen;
    CanvasBrush brush;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;  // outline with pen, filled with brush
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;   // brush only
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Arc of the ellipse in the box, counter-clockwise from the ray to (x3, y3) to the ray to (x4, y4).
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // The wedge of the ellipse in the box between the rays to (x3, y3) and (x4, y4),
    // counter-clockwise as the arc: outlined with the pen, filled with the brush. Canvases that
    // draw no wedges ignore it.
    virtual void Pie(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*x3*/, int /*y3*/, int /*x4*/,
                     int /*y4*/) {}
    // Fills with the brush the area round (x, y) that is bounded by the colour `border`; from a
    // point of that colour nothing is filled. Canvases without pixels to read (printer, PDF,
    // recorders of calls) ignore it or only record it.
    virtual void FloodFill(int /*x*/, int /*y*/, Color /*border*/) {}
    virtual void Polygon(const std::vector<CanvasPoint>& points) = 0;
    virtual void Polyline(const std::vector<CanvasPoint>& points) = 0;
    // Text with its top-left corner at (x, y) in the current font.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    virtual int TextHeight(std::string_view text) = 0;

    // Page size in device units and pixels per inch (96 on the screen, the printer's on paper).
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int PixelsPerInch() const = 0;
    // Ends the page and starts a new one (printer and PDF); the screen ignores it.
    virtual void NewPage() = 0;
    // A print job of its own, in the orientation it asks for: a printer starts one job and ends
    // it; the PDF of a machine without a printer turns to a new page of that orientation. The
    // screen and canvases without jobs ignore both.
    virtual void BeginDoc(bool /*portrait*/) {}
    virtual void EndDoc() {}
};

}  // namespace tesk
