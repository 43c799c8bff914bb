#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "SyntheticBuilding.h"
#include "core/plan/FszOutline.h"
#include "core/state/Global.h"

namespace {

template <void (*Rebuild)(tesk::FszPlan&, const std::filesystem::path&)>
void BM_OutlineRebuild(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bench_plan_outline_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    tesk::AppState().CurrentFloor = 2;
    auto plan = tesk::bench::SyntheticFloor();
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

BENCHMARK(BM_OutlineRebuild<tesk::RebuildSlabOutlines>)
    ->Name("BM_SlabOutlines")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineRebuild<tesk::RebuildRPlateOutlines>)
    ->Name("BM_RPlateOutlines")
    ->Unit(benchmark::kMillisecond);

}  // namespace
