#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "SyntheticBuilding.h"
#include "core/grid/GridModel.h"
#include "core/grid/GridVtoDraw.h"
#include "gui/base/QtCanvas.h"

namespace {

constexpr int kW = 1600, kH = 1000;

void BM_GridDrawPass(benchmark::State& state) {
    auto m = tesk::bench::SyntheticGrid();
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
    auto m = tesk::bench::SyntheticGrid();
    const tesk::GridView v = tesk::FitGridView(*m, kW, kH);
    tesk::PlaceGrid(*m, v);
    QImage image(kW, kH, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(0, 0, kW, kH, QColor(0xB8, 0xDB, 0xE9));
        p.setPen(QPen(QColor(0x78, 0x8A, 0xE2), 1, Qt::DotLine));
        for (int i = 0; i < m->AxisCountX; ++i)
            p.drawLine(m->GridCrosses[i].ScreenX, 0, m->GridCrosses[i].ScreenX, kH);
        for (int j = 0; j < m->AxisCountY; ++j) {
            const int y = m->GridCrosses[j * m->AxisCountX].ScreenY;
            p.drawLine(0, y, kW, y);
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        for (int i = 0; i < m->NodeCount; ++i)
            p.drawEllipse(QRect(m->Nodes[i].ScreenX - 2, m->Nodes[i].ScreenY - 2, 5, 5));
        for (int s = 0; s < m->StreetCount; ++s)
            for (int k = 0; k < m->SegmentCounts[s]; ++k) {
                const auto& a = m->Nodes[m->Segments[s][k].From];
                const auto& b = m->Nodes[m->Segments[s][k].To];
                p.drawLine(a.ScreenX, a.ScreenY, b.ScreenX, b.ScreenY);
            }
    }
}
BENCHMARK(BM_PlainPainterLoop)->Unit(benchmark::kMillisecond);

}  // namespace
