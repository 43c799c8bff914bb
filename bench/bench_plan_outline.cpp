#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/state/Global.h"
#include "core/plan/FszOutline.h"

namespace {

// 100 x 50 points: 50 streets along X and 64 along Y, 8,086 spans and about 3,000 regions
// (more than the 1,500 outlines kept).
std::unique_ptr<tesk::FszPlan> BigFloor() {
    auto plan = std::make_unique<tesk::FszPlan>();
    tesk::FszPlan& p = *plan;
    const int nx = 100, ny = 50;
    p.PointCount = p.NodeCount = nx * ny;
    for (int i = 0; i < nx * ny; ++i) {
        p.Points[i].X = p.Nodes[i].BaseX = 6.0f * (i % nx);
        p.Points[i].Y = p.Nodes[i].BaseY = 5.0f * (i / nx);
    }
    auto addSegment = [&](int s, int k, int from, int to) {
        tesk::StreetSegmentRecord& g = p.Segments[s][k];
        g.From = g.ArcStart = from;
        g.To = g.ArcEnd = to;
        p.Spans[s][k].SetSegment(g);
    };
    int s = 0;
    for (int j = 0; j < ny; ++j, ++s) {
        for (int c = 0; c + 1 < nx; ++c) addSegment(s, c, j * nx + c, j * nx + c + 1);
        p.SegmentCounts[s] = p.SpanCounts[s] = nx - 1;
    }
    for (int c = 0; c < nx; ++c) {
        if (c % 8 >= 5) continue;
        for (int j = 0; j + 1 < ny; ++j) addSegment(s, j, j * nx + c, (j + 1) * nx + c);
        p.SegmentCounts[s] = p.SpanCounts[s] = ny - 1;
        ++s;
    }
    p.StreetCount = p.SpanLineCount = s;
    return plan;
}

template <void (*Rebuild)(tesk::FszPlan&, const std::filesystem::path&)>
void BM_OutlineRebuild(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("bench_plan_outline_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    tesk::AppState().CurrentFloor = 2;
    auto plan = BigFloor();
    const bool slabs = Rebuild == &tesk::RebuildSlabOutlines;
    Rebuild(*plan, dir);
    // Every other outline named, so that the properties are carried over on every rebuild.
    auto& records = slabs ? plan->Slabs : plan->RPlates;
    int32_t& count = slabs ? plan->SlabCount : plan->RPlateCount;
    for (int i = 0; i < count; i += 2) records[i].Name.Set("S1");
    for (auto _ : state) {
        tesk::MarkOutlinesStale(*plan);
        Rebuild(*plan, dir);
        benchmark::DoNotOptimize(count);
    }
    state.counters["outlines"] = count;
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_OutlineRebuild<tesk::RebuildSlabOutlines>)->Name("BM_SlabOutlines")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineRebuild<tesk::RebuildRPlateOutlines>)->Name("BM_RPlateOutlines")->Unit(benchmark::kMillisecond);

}  // namespace
