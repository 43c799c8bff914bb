#pragma once
// The drawing calls of a print taped on the PDF's painter (text measured as the painter
// measures it) and replayed straight on a raw painter, each pen, brush and font set only when
// it changes: the baseline the prints through the canvas are set against.

#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace tesk::bench {

// One drawing call with the state it was made in.
struct Op {
    enum Kind { Line, Rect, Fill, Text, Page } kind;
    int x1, y1, x2, y2;
    std::string text;
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
};

// Records the calls of a print (text measured as the PDF's painter measures it).
class TapeCanvas final : public Canvas {
  public:
    explicit TapeCanvas(QPainter& p) : painter_(p) {}
    void MoveTo(int x, int y) override { x_ = x, y_ = y; }
    void LineTo(int x, int y) override {
        Add(Op::Line, x_, y_, x, y);
        x_ = x, y_ = y;
    }
    void Rectangle(int x1, int y1, int x2, int y2) override { Add(Op::Rect, x1, y1, x2, y2); }
    void FillRect(int x1, int y1, int x2, int y2) override { Add(Op::Fill, x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Add(Op::Rect, x1, y1, x2, y2); }
    void Arc(int x1, int y1, int x2, int y2, int, int, int, int) override { Add(Op::Rect, x1, y1, x2, y2); }
    void Polygon(const std::vector<CanvasPoint>& p) override { Lines(p); }
    void Polyline(const std::vector<CanvasPoint>& p) override { Lines(p); }
    void TextOut(int x, int y, std::string_view text) override {
        Add(Op::Text, x, y, 0, 0);
        ops.back().text = text;
    }
    int TextWidth(std::string_view text) override { return Metrics().horizontalAdvance(ToQString(text)); }
    int TextHeight(std::string_view) override { return Metrics().height(); }
    int PageWidth() const override { return painter_.device()->width(); }
    int PageHeight() const override { return painter_.device()->height(); }
    int PixelsPerInch() const override { return painter_.device()->logicalDpiY(); }
    void NewPage() override { Add(Op::Page, 0, 0, 0, 0); }

    std::vector<Op> ops;

  private:
    void Add(Op::Kind kind, int x1, int y1, int x2, int y2) {
        ops.push_back({kind, x1, y1, x2, y2, {}, pen, brush, font});
    }
    void Lines(const std::vector<CanvasPoint>& p) {
        for (std::size_t i = 1; i < p.size(); ++i) Add(Op::Line, p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
    }
    QFontMetrics Metrics() {
        QFont f(CanvasFontFamily(font.name));
        f.setPointSizeF(std::max(font.size, 1));
        return QFontMetrics(f, painter_.device());
    }
    QPainter& painter_;
    int x_ = 0, y_ = 0;
};

// Opens a PDF of 600 dots an inch on `pdf` and draws into it.
template <class Draw>
void IntoPdf(const std::filesystem::path& pdf, Draw draw, bool landscape = false) {
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    writer.setResolution(600);
    if (landscape) writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    draw(writer, painter);
}

inline void ReplayTape(const std::vector<Op>& ops, QPdfWriter& writer, QPainter& painter) {
    Color pen = 1, brush = 1, text = 1;
    std::string face;
    std::optional<QFontMetrics> fontMetrics;
    int size = 0;
    for (const Op& op : ops) {
        if (op.kind == Op::Text) {
            if (op.font.name != face || op.font.size != size) {
                QFont f(CanvasFontFamily(op.font.name));
                f.setPointSizeF(std::max(op.font.size, 1));
                painter.setFont(f);
                fontMetrics.emplace(painter.fontMetrics());
                face = op.font.name, size = op.font.size;
            }
            if (text != op.font.color) painter.setPen(ToQColor(text = op.font.color)), pen = 1;
            const QString s = ToQString(op.text);
            const QFontMetrics& metrics = *fontMetrics;
            if (op.brush.style == BrushStyle::Solid)  // the ground the canvas gives text
                painter.fillRect(QRect(op.x1, op.y1, metrics.horizontalAdvance(s), metrics.height()),
                                 ToQColor(op.brush.color));
            painter.drawText(op.x1, op.y1 + metrics.ascent(), s);
            continue;
        }
        if (op.kind == Op::Page) {
            writer.newPage();
            continue;
        }
        if (op.kind == Op::Fill) {
            painter.fillRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1)),
                             ToQColor(op.brush.color));
            continue;
        }
        if (pen != op.pen.color) painter.setPen(ToQColor(pen = op.pen.color)), text = 1;
        if (op.kind == Op::Line) {
            painter.drawLine(op.x1, op.y1, op.x2, op.y2);
        } else {
            if (brush != op.brush.color) painter.setBrush(ToQColor(brush = op.brush.color));
            painter.drawRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1)));
        }
    }
}

}  // namespace tesk::bench
