#include <benchmark/benchmark.h>

#include <memory>

#include "SyntheticBuilding.h"
#include "core/base/Canvas.h"
#include "core/grid/GridModel.h"
#include "core/grid/GridVtoDraw.h"

namespace {

// A canvas that only counts, so that the figures are those of the drawing pass itself.
class CountingCanvas final : public tesk::Canvas {
  public:
    void MoveTo(int x, int y) override { sum += x ^ y; }
    void LineTo(int x, int y) override { ++lines, sum += x + y; }
    void Rectangle(int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
    void Ellipse(int x1, int, int, int) override { ++circles, sum += x1; }
    void Arc(int, int, int, int, int, int, int, int) override { ++lines; }
    void Polygon(const std::vector<tesk::CanvasPoint>&) override {}
    void Polyline(const std::vector<tesk::CanvasPoint>&) override {}
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 0; }
    int TextHeight(std::string_view) override { return 0; }
    int PageWidth() const override { return 1600; }
    int PageHeight() const override { return 1000; }
    int PixelsPerInch() const override { return 96; }
    void NewPage() override {}

    long lines = 0, circles = 0, sum = 0;
};

void BM_DrawGrid(benchmark::State& state) {
    auto m = tesk::bench::SyntheticGrid();
    CountingCanvas c;
    for (auto _ : state) {
        tesk::DrawGrid(*m, c, 1600, 1000, {});
        benchmark::DoNotOptimize(c.sum);
    }
    state.counters["lines"] = static_cast<double>(c.lines) / static_cast<double>(state.iterations());
    state.counters["circles"] = static_cast<double>(c.circles) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawGrid);

// The same number of line and circle calls issued by a plain loop.
void BM_PlainLoop(benchmark::State& state) {
    auto m = tesk::bench::SyntheticGrid();
    CountingCanvas probe;
    tesk::DrawGrid(*m, probe, 1600, 1000, {});
    const long lines = probe.lines, circles = probe.circles;
    CountingCanvas c;
    for (auto _ : state) {
        c.pen = {tesk::clBlack, 1, tesk::PenStyle::Solid};
        c.brush = {tesk::clBlack, tesk::BrushStyle::Solid};
        for (long i = 0; i < circles; ++i) {
            const int x = static_cast<int>(i % 1600), y = static_cast<int>(i % 1000);
            c.Ellipse(x - 2, y - 2, x + 3, y + 3);
        }
        for (long i = 0; i < lines; ++i) {
            const int x = static_cast<int>(i % 1600), y = static_cast<int>(i % 1000);
            c.MoveTo(x, y);
            c.LineTo(y, x);
        }
        benchmark::DoNotOptimize(c.sum);
    }
}
BENCHMARK(BM_PlainLoop);

}  // namespace
