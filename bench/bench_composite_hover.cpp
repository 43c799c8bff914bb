#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ComplexFloor.h"
#include "core/composite/ComplexMouse.h"
#include "core/state/ProjectState.h"

// The goal: the beam hover of the thickening mode over the generated floor of 3,000 members
// under 5 ms a move, set against bounding-box tests of every member at the same positions.

namespace {

constexpr int kW = 1600, kH = 1000, kPositions = 1000;

struct NoHost final : tesk::ComplexHost {
    void RepaintPlan() override {}
    void RepaintSection() override {}
    void MeasurePlanBox(int32_t& width, int32_t& height) override {
        width = kW;
        height = kH;
    }
    void RunRulesDialog(tesk::CompositeRules&) override {}
    void LayOutViewPanels(const tesk::ViewPanels&) override {}
    void MeasureSectionBox(int32_t& width, int32_t& height) override {
        width = kW;
        height = kH;
    }
    int32_t ViewAreaHeight() override { return kH; }
};

// Draws nothing: the hover's highlight costs next to nothing against its search.
struct NoCanvas final : tesk::Canvas {
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Polygon(const std::vector<tesk::CanvasPoint>&) override {}
    void Polyline(const std::vector<tesk::CanvasPoint>&) override {}
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 0; }
    int TextHeight(std::string_view) override { return 0; }
    int PageWidth() const override { return kW; }
    int PageHeight() const override { return kH; }
    int PixelsPerInch() const override { return 96; }
    void NewPage() override {}
};

// The generated floor as floor 1 of an open window in the thickening mode, fitted to the box.
struct HoverFloor {
    tesk::bench::ComplexBenchFloor f = tesk::bench::GeneratedComplexFloor();
    NoHost host;
    tesk::ComplexMain window{host, std::filesystem::temp_directory_path(),
                             std::filesystem::temp_directory_path()};
    struct NoView final : tesk::ComplexMouseView {
    } view;
    tesk::ComplexMouse mouse{window, view};
    std::vector<std::pair<int, int>> positions;

    HoverFloor() {
        tesk::Building().FloorCount = 1;
        tesk::AppState().CurrentFloor = 1;
        tesk::ComplexStore& s = window.Store();
        s.ObjectLists[1] = f.Objects;
        s.VertexLists[1] = f.Vertices;
        s.GridPointLists[1] = f.GridPoints;
        s.SpanLists[1] = f.Spans;
        window.State().ComplexMode = tesk::kModeThickening;
        mouse.View.PlanExtent = tesk::ComputePlanExtent(mouse.Floor());
        tesk::FitPlanView(mouse.View, kW, kH);
        // A diagonal walk over the plan, on and between the members.
        for (int i = 0; i < kPositions; ++i) positions.emplace_back(i * 1597 % kW, i * 997 % kH);
    }
};

void BM_HoverModeMember(benchmark::State& state) {
    HoverFloor h;
    NoCanvas canvas;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = h.positions[i++ % h.positions.size()];
        h.mouse.HoverModeMember(canvas, x, y);
        benchmark::DoNotOptimize(h.window.State().HoveredObject);
    }
    state.counters["members"] = static_cast<double>(h.f.Objects.size());
}
BENCHMARK(BM_HoverModeMember)->Unit(benchmark::kMicrosecond);

// The boxes of every beam against the same positions, the highest index first.
void BM_BoundingBoxes(benchmark::State& state) {
    HoverFloor h;
    struct Box {
        float minX, minY, maxX, maxY;
    };
    std::vector<Box> boxes;
    for (const tesk::ComplexObjectRecord& o : h.f.Objects) {
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (int32_t v = o.FirstVertex; v < o.EndVertex; ++v) {
            const tesk::ComplexVertexRecord& p = h.f.Vertices[static_cast<std::size_t>(v)];
            b = {std::min(b.minX, p.X), std::min(b.minY, p.Y), std::max(b.maxX, p.X), std::max(b.maxY, p.Y)};
        }
        boxes.push_back(b);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = h.positions[i++ % h.positions.size()];
        const tesk::GeoPoint p = h.mouse.PlanMillimetres(x, y);
        int32_t hit = -1;
        for (auto k = static_cast<int32_t>(boxes.size()) - 1; k >= 0 && hit < 0; --k) {
            const Box& b = boxes[static_cast<std::size_t>(k)];
            if (h.f.Objects[static_cast<std::size_t>(k)].Kind == 2 && p.x > b.minX && p.x < b.maxX &&
                p.y > b.minY && p.y < b.maxY)
                hit = k;
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_BoundingBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
