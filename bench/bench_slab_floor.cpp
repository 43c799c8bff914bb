// The slab floor run: outline on the carrying girders, spans, quantity rows, bar layout and bar
// rows, the close of every slab and the floor's files, on a synthetic floor of 400 slabs (a grid
// of 20 x 20 bays of 6 m x 7 m with a girder on every line), against the same floor without
// bars. Reported as slabs per second of one core.
//
// The goal: the slabs of the synthetic 40-floor building of 20,000 members in well under 0.3 s
// on one core. That building spreads its members over five kinds (footings, columns, girders,
// beams, slabs), so it holds about 4,000 slabs: about 20,000 slabs/s or more.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchFrame.h"
#include "SlabGridFloor.h"
#include "core/calc/members/SlabCalcS.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;

struct SlabFloor {
    CalcMenuLifetime window{0};
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tesk_bench_slab_floor";

    explicit SlabFloor(bool bars) {
        std::filesystem::create_directories(dir);
        AppState().WorkDir = dir;
        bench::SetRunStockLengths();
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        TCalcMenu& menu = CalcMenu();
        menu.FloorCount = 1;
        CalcFloorPlan& plan = menu.Plans->Floors[1];
        FszFloorData& counts = menu.Plans->FszData[1];
        plan.PlanSlabs = bench::SlabGridPlan(plan, counts, "G1", "B1", {"DS1", "S1"});
        plan.SlabEdgeDetails.resize(plan.PlanSpans.size());
        bench::SlabGridGirders(menu.Lists.Lists, {"G1", "B1"});
        for (const char* name : {"S1", "DS1"}) {
            menu.Lists.Lists.Slabs.push_back(bench::SlabGridEntry(name, 0.15f, bars));
            menu.Lists.Lists.SlabVoids.push_back(bench::SlabGridVoid(bars));
        }
        menu.Work->CalcFloor = 1;
        menu.Work->CalcType = kMemberSlab;
    }
    ~SlabFloor() { std::filesystem::remove_all(dir); }
};

void Run(benchmark::State& state, bool bars) {
    SlabFloor floor(bars);
    TCalcMenu& menu = CalcMenu();
    int64_t slabs = 0;
    for (auto _ : state) {
        CalcSlabFloor(menu);
        slabs += static_cast<int64_t>(menu.Plans->Floors[1].PlanSlabs.size());
        benchmark::DoNotOptimize(menu.Work->MemoList.data());
    }
    state.counters["slabs/s"] = benchmark::Counter(static_cast<double>(slabs), benchmark::Counter::kIsRate);
}

void BM_SlabFloor(benchmark::State& state) { Run(state, true); }
void BM_SlabFloorWithoutBars(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_SlabFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlabFloorWithoutBars)->Unit(benchmark::kMillisecond);

}  // namespace
