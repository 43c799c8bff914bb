#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/composite/Outline.h"

namespace {

// A floor of 500 members: rectangles (beams, columns), L-shaped walls and 12-sided round
// columns, their outlines one after another in the floor's vertices.
struct Floor {
    std::vector<tesk::ComplexObjectRecord> objects;
    std::vector<tesk::ComplexVertexRecord> vertices;
};

Floor SyntheticCompositeFloor() {
    Floor f;
    for (int m = 0; m < 500; ++m) {
        const float x0 = static_cast<float>(m % 25) * 6, y0 = static_cast<float>(m / 25) * 6;
        std::vector<std::pair<float, float>> pts;
        switch (m % 3) {
            case 0:
                pts = {{0, 0}, {5.4f, 0}, {5.4f, 0.3f}, {0, 0.3f}};
                break;
            case 1:
                pts = {{0, 0}, {3, 0}, {3, 0.2f}, {0.2f, 0.2f}, {0.2f, 3}, {0, 3}};
                break;
            default:
                for (int k = 0; k < 12; ++k) {
                    const double a = 2 * std::numbers::pi * k / 12;
                    pts.emplace_back(static_cast<float>(0.4 * std::cos(a)),
                                     static_cast<float>(0.4 * std::sin(a)));
                }
        }
        tesk::ComplexObjectRecord& o = f.objects.emplace_back();
        o.FirstVertex = static_cast<int32_t>(f.vertices.size());
        for (auto [x, y] : pts) {
            tesk::ComplexVertexRecord& v = f.vertices.emplace_back();
            v.X = x0 + x;
            v.Y = y0 + y;
        }
        o.EndVertex = static_cast<int32_t>(f.vertices.size());
    }
    return f;
}

void BM_CopyObjectToWork(benchmark::State& state) {
    const Floor f = SyntheticCompositeFloor();
    tesk::OutlineRecord work;
    for (auto _ : state)
        for (const auto& o : f.objects) {
            tesk::CopyObjectToWork(o, f.vertices, work);
            benchmark::DoNotOptimize(work);
        }
    state.counters["members"] = static_cast<double>(f.objects.size());
}

void BM_LoadOutlineWork(benchmark::State& state) {
    const Floor f = SyntheticCompositeFloor();
    tesk::OutlineRecord work;
    tesk::WorkPolygon polygon;
    std::vector<tesk::WorkTriangle> triangles;
    for (auto _ : state)
        for (const auto& o : f.objects) {
            tesk::CopyObjectToWork(o, f.vertices, work);
            benchmark::DoNotOptimize(tesk::LoadOutlineWork(work, polygon, triangles));
        }
    state.counters["members"] = static_cast<double>(f.objects.size());
}

BENCHMARK(BM_CopyObjectToWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOutlineWork)->Unit(benchmark::kMillisecond);

}  // namespace
