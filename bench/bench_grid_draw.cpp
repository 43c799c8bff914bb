#include <benchmark/benchmark.h>

#include <memory>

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

// 100 X axes by 50 Y axes: 5,000 intersections and 150 base streets, plus 350 diagonal
// streets of 10 segments each: 500 streets.
std::unique_ptr<tesk::GridModel> BigGrid() {
    auto m = std::make_unique<tesk::GridModel>();
    tesk::ClearGridModel(*m);
    const int nx = 100, ny = 50;
    m->AxisCountX = nx;
    m->AxisCountY = ny;
    m->NodeCount = nx * ny;
    for (int i = 0; i < nx * ny; ++i) {
        m->GridCrosses[i].X = m->Nodes[i].BaseX = 6.0f * (i % nx);
        m->GridCrosses[i].Y = m->Nodes[i].BaseY = 5.0f * (i / nx);
    }
    int s = 0;
    for (int j = 0; j < ny; ++j, ++s) {
        m->SegmentCounts[s] = nx - 1;
        for (int c = 0; c + 1 < nx; ++c) m->Segments[s][c] = {0, 0, j * nx + c, j * nx + c + 1, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    for (int i = 0; i < nx; ++i, ++s) {
        m->SegmentCounts[s] = ny - 1;
        for (int r = 0; r + 1 < ny; ++r) m->Segments[s][r] = {0, 0, i + r * nx, i + (r + 1) * nx, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    for (int d = 0; s < 500; ++d, ++s) {
        const int row = d % (ny - 10), col = d % (nx - 10);
        m->SegmentCounts[s] = 10;
        for (int k = 0; k < 10; ++k) {
            const int from = (row + k) * nx + col + k;
            m->Segments[s][k] = {0, 0, from, from + nx + 1, 0, 0, 0, 0, 0, 0, 0, 0};
        }
    }
    m->StreetCount = s;
    return m;
}

void BM_DrawGrid(benchmark::State& state) {
    auto m = BigGrid();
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
    auto m = BigGrid();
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
