// The member lists of the 40-floor building printed into a PDF through the canvas, against a
// replay of the same drawing calls straight on the PDF's painter (each pen, brush and font set
// only when it changes, text drawn in place): the goal is within 1.3 times the replay.

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "BenchFrame.h"
#include "QtBenchApp.h"
#include "SyntheticBuilding.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstPrint.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

// One drawing call with the state it was made in.
struct Op {
    enum Kind { Line, Rect, Fill, Text, Page } kind;
    int x1, y1, x2, y2;
    std::string text;
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
};

// Records the calls of the list pages (text measured as the PDF's painter measures it).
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

struct ListPrint {
    bench::BuildingSize size;
    bench::BuildingFloors floors{size};
    bench::BenchWorkDir work{"tesk_bench_list_print"};
    ListMenu m;
    ConcreteTypeNames concrete;
    std::vector<std::function<void(Canvas&)>> drawers;
    ListPrint() {
        bench::QtBenchApp();
        m.Dir = work.Path();
        m.Data = std::move(*bench::SyntheticLists(size));
        for (int k = kLstFooting; k <= kLstWall; ++k) WriteLstData(m.Data, m.Dir, k);
        m.Data = {};
        drawers = LstPageDrawers(m, RunLstPrintCommand(m, kLstPrintCommands[0], kLstColumn), concrete);
    }
    fs::path Pdf() const { return work.Path() / "list.pdf"; }
};

template <class Draw>
void IntoPdf(const fs::path& pdf, Draw draw) {
    QPdfWriter writer(QString::fromStdString(pdf.string()));
    writer.setResolution(600);
    QPainter painter(&writer);
    draw(writer, painter);
}

void BM_ListPrintThroughCanvas(benchmark::State& state) {
    ListPrint p;
    for (auto _ : state)
        IntoPdf(p.Pdf(), [&](QPdfWriter& writer, QPainter& painter) {
            QtCanvas canvas(painter, [&writer] { writer.newPage(); });
            for (std::size_t i = 0; i < p.drawers.size(); ++i) {
                if (i > 0) canvas.NewPage();
                p.drawers[i](canvas);
            }
        });
    state.counters["pages"] = static_cast<double>(p.drawers.size());
}
BENCHMARK(BM_ListPrintThroughCanvas)->Unit(benchmark::kMillisecond);

void BM_RawPainterReplay(benchmark::State& state) {
    ListPrint p;
    std::vector<Op> ops;
    IntoPdf(p.Pdf(), [&](QPdfWriter&, QPainter& painter) {
        TapeCanvas tape(painter);
        for (std::size_t i = 0; i < p.drawers.size(); ++i) {
            if (i > 0) tape.NewPage();
            p.drawers[i](tape);
        }
        ops = std::move(tape.ops);
    });
    for (auto _ : state)
        IntoPdf(p.Pdf(), [&](QPdfWriter& writer, QPainter& painter) {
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
        });
    state.counters["calls"] = static_cast<double>(ops.size());
}
BENCHMARK(BM_RawPainterReplay)->Unit(benchmark::kMillisecond);

}  // namespace
