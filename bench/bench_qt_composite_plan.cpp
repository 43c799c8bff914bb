#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "ComplexFloor.h"
#include "core/composite/ComplexDraw.h"
#include "gui/base/QtCanvas.h"

namespace {

constexpr int kW = 1600, kH = 1000;

struct Fitted {
    tesk::bench::ComplexBenchFloor f = tesk::bench::GeneratedComplexFloor();
    tesk::ComplexFloorData data{f.Objects, f.Vertices, f.GridPoints, f.Spans};
    tesk::ComplexView view;
    Fitted() {
        view.PlanExtent = tesk::ComputePlanExtent(data);
        tesk::FitPlanView(view, kW, kH);
    }
};

// The composite plan of 3,000 members in the beam thickening mode, through the canvas.
void BM_DrawPlan(benchmark::State& state) {
    const Fitted p;
    QImage image(kW, kH, QImage::Format_RGB32);
    tesk::ComplexPlanMode mode;
    mode.ComplexMode = tesk::kComplexModeThickening;
    for (auto _ : state) {
        QPainter painter(&image);
        tesk::QtCanvas c(painter);
        c.brush = {static_cast<tesk::Color>(tesk::kPlanBackgroundColour), tesk::BrushStyle::Solid};
        c.FillRect(0, 0, kW, kH);
        benchmark::DoNotOptimize(tesk::DrawPlan(c, p.view, mode, p.data, p.f.AxesX, p.f.AxesY, kW, kH));
    }
    state.counters["members"] = static_cast<double>(p.f.Objects.size());
}
BENCHMARK(BM_DrawPlan)->Unit(benchmark::kMillisecond);

// The same axes, lines and outlines drawn straight with QPainter on positions computed alike.
void BM_PlainPainterPlan(benchmark::State& state) {
    const Fitted p;
    const tesk::ComplexView& v = p.view;
    QImage image(kW, kH, QImage::Format_RGB32);
    const QColor ground(0xB8, 0xDB, 0xE9);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, kW, kH, ground);
        painter.setBrush(ground);
        painter.setPen(QPen(Qt::blue, 1, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& a : p.f.AxesX) painter.drawLine(v.PlanX(a.X), 0, v.PlanX(a.X), kH);
        for (const auto& a : p.f.AxesY) painter.drawLine(0, v.PlanY(a.Y), kW, v.PlanY(a.Y));
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& s : p.f.Spans) {
            const auto& a = p.f.GridPoints[static_cast<std::size_t>(s.StartPoint)];
            const auto& b = p.f.GridPoints[static_cast<std::size_t>(s.EndPoint)];
            painter.drawLine(v.PlanX(a.X), v.PlanY(a.Y), v.PlanX(b.X), v.PlanY(b.Y));
        }
        // Columns and walls light grey, then the beams black on top.
        for (const bool beams : {false, true}) {
            painter.setPen(QPen(beams ? QColor(Qt::black) : QColor(0xEF, 0xEF, 0xEF), 1, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            for (const auto& o : p.f.Objects) {
                if ((o.Kind == 2) != beams) continue;
                for (int32_t k = o.FirstVertex; k < o.EndVertex; ++k) {
                    const auto& a = p.f.Vertices[static_cast<std::size_t>(k)];
                    const auto& b =
                        p.f.Vertices[static_cast<std::size_t>(k + 1 < o.EndVertex ? k + 1 : o.FirstVertex)];
                    painter.drawLine(v.PlanX(a.X), v.PlanY(a.Y), v.PlanX(b.X), v.PlanY(b.Y));
                }
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainPainterPlan)->Unit(benchmark::kMillisecond);

}  // namespace
