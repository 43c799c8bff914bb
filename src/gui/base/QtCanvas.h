#pragma once
// The canvas on a QPainter, for the screen, the printer and PDF. Coordinates are device pixels;
// boxes exclude their right and bottom edges, and text is written on a ground of the brush
// colour unless the brush is clear, as the drawing code expects of its canvas.

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/base/Canvas.h"

namespace tesk {

// The family a canvas font name is drawn with: the name itself when installed, else an
// installed Japanese gothic font.
QString CanvasFontFamily(const std::string& name);

// A font's character cell on a device: its height, and its glyphs' baseline below its top as
// drawn, squashed by `squash` from `unsquashedBaseline` when the face's glyphs overreach it.
struct TextCell {
    int height = 0, baseline = 0;
    double squash = 1, unsquashedBaseline = 0;
};

class QtCanvas final : public Canvas {
  public:
    // The painter stays the caller's and must be active for the canvas's lifetime; `newPage`
    // ends the page on a printer or PDF writer (the screen passes none); `beginDoc` and `endDoc`
    // start and end a print job, the painter begun on its printer.
    explicit QtCanvas(QPainter& painter, std::function<void()> newPage = {},
                      std::function<void(bool)> beginDoc = {}, std::function<void()> endDoc = {});

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    // On an image only (the screen's views draw into one); a printer has no pixels to read.
    void FloodFill(int x, int y, Color border) override;
    void Polygon(const std::vector<CanvasPoint>& points) override;
    void Polyline(const std::vector<CanvasPoint>& points) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;
    int PageWidth() const override;
    int PageHeight() const override;
    int PixelsPerInch() const override;
    void NewPage() override;
    void BeginDoc(bool portrait) override;
    void EndDoc() override;

  private:
    void ForgetApplied();
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();
    void ApplyMode(QPainter::CompositionMode mode);

    QPainter& painter_;
    std::function<void()> newPage_;
    std::function<void(bool)> beginDoc_;
    std::function<void()> endDoc_;
    int penX_ = 0, penY_ = 0;
    // What the painter was last given, so that what has not changed is not set again (a new
    // QFont or QPen for every call is most of the time of a long print).
    std::optional<CanvasPen> appliedPen_;
    std::optional<Color> textPen_;  // the painter's pen while it is the text colour's
    std::optional<CanvasBrush> appliedBrush_;
    std::optional<CanvasFont> appliedFont_;
    std::optional<QFontMetrics> metrics_;  // of the applied font
    TextCell cell_;                        // of the applied font
    std::optional<QPainter::CompositionMode> appliedMode_;
};

}  // namespace tesk
