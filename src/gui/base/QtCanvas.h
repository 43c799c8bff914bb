#pragma once
// The canvas on a QPainter, for the screen, the printer and PDF. Coordinates are device pixels;
// boxes exclude their right and bottom edges, and text is written on a ground of the brush
// colour unless the brush is clear, as the drawing code expects of its canvas.

#include <QFont>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/base/Canvas.h"

class QPainter;

namespace tesk {

// The family a canvas font name is drawn with: the name itself when installed, else an
// installed Japanese gothic font.
QString CanvasFontFamily(const std::string& name);

class QtCanvas final : public Canvas {
  public:
    // The painter stays the caller's and must be active for the canvas's lifetime; `newPage`
    // ends the page on a printer or PDF writer (the screen passes none).
    explicit QtCanvas(QPainter& painter, std::function<void()> newPage = {});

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
    int PageWidth() const override;
    int PageHeight() const override;
    int PixelsPerInch() const override;
    void NewPage() override;

  private:
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();

    QPainter& painter_;
    std::function<void()> newPage_;
    int penX_ = 0, penY_ = 0;
    // The font last given to the painter: report pages set thousands of texts in a few fonts.
    std::optional<CanvasFont> appliedFont_;
    QFont appliedQFont_;
};

}  // namespace tesk
