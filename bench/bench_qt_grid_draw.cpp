#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "core/grid/GridModel.h"
#include "core/grid/GridVtoDraw.h"
#include "gui/base/QtCanvas.h"

namespace {

constexpr int kW = 1600, kH = 1000;
constexpr int kCols = 100, kRows = 50;       // 5,000 intersections on the axes
constexpr int kStreets = 500, kSegs = 10;    // 5,000 segments

// A lattice of 100 x 50 axes 1 m apart whose intersections are chained, ten at a time, into
// 500 streets.
std::unique_ptr<tesk::GridModel> BigGrid() {
    auto m = std::make_unique<tesk::GridModel>();
    m->AxisCountX = kCols;
    m->AxisCountY = kRows;
    m->NodeCount = kCols * kRows;
    for (int i = 0; i < m->NodeCount; ++i) {
        const float x = static_cast<float>(i % kCols), y = static_cast<float>(i / kCols);
        m->GridCrosses[i].X = m->Nodes[i].BaseX = x;
        m->GridCrosses[i].Y = m->Nodes[i].BaseY = y;
    }
    m->StreetCount = kStreets;
    for (int s = 0; s < kStreets; ++s) {
        m->SegmentCounts[s] = kSegs;
        for (int k = 0; k < kSegs; ++k) {
            m->Segments[s][k].From = s * kSegs + k;
            m->Segments[s][k].To = (s * kSegs + k + 1) % m->NodeCount;
        }
    }
    return m;
}

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    return app;
}

void BM_GridDrawPass(benchmark::State& state) {
    App();
    auto m = BigGrid();
    QImage image(kW, kH, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        tesk::QtCanvas c(p);
        c.brush = {0x00E9DBB8, tesk::BrushStyle::Solid};
        c.FillRect(0, 0, kW, kH);
        const tesk::GridView v = tesk::DrawGrid(*m, c, kW, kH, {});
        benchmark::DoNotOptimize(v.scale);
    }
}
BENCHMARK(BM_GridDrawPass)->Unit(benchmark::kMillisecond);

// The same number of dotted axis lines, lines and filled circles drawn straight with QPainter.
void BM_PlainPainterLoop(benchmark::State& state) {
    App();
    auto m = BigGrid();
    const tesk::GridView v = tesk::FitGridView(*m, kW, kH);
    tesk::PlaceGrid(*m, v);
    QImage image(kW, kH, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(0, 0, kW, kH, QColor(0xB8, 0xDB, 0xE9));
        p.setPen(QPen(QColor(0x78, 0x8A, 0xE2), 1, Qt::DotLine));
        for (int i = 0; i < kCols; ++i) p.drawLine(m->GridCrosses[i].ScreenX, 0, m->GridCrosses[i].ScreenX, kH);
        for (int j = 0; j < kRows; ++j)
            p.drawLine(0, m->GridCrosses[j * kCols].ScreenY, kW, m->GridCrosses[j * kCols].ScreenY);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        for (int i = 0; i < m->NodeCount; ++i)
            p.drawEllipse(QRect(m->Nodes[i].ScreenX - 2, m->Nodes[i].ScreenY - 2, 5, 5));
        for (int s = 0; s < kStreets; ++s)
            for (int k = 0; k < kSegs; ++k) {
                const auto& a = m->Nodes[m->Segments[s][k].From];
                const auto& b = m->Nodes[m->Segments[s][k].To];
                p.drawLine(a.ScreenX, a.ScreenY, b.ScreenX, b.ScreenY);
            }
    }
}
BENCHMARK(BM_PlainPainterLoop)->Unit(benchmark::kMillisecond);

}  // namespace
