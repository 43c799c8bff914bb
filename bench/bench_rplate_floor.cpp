// The pressure-slab floor run: the pre-pass over the floor, outline on the carrying foundation
// girders, spans, quantity rows with the layers below and the earthwork, bar layout and bar rows,
// the outline passes after them, the close of every slab and the floor's files, on a synthetic
// foundation floor of 400 pressure slabs (a grid of 20 x 20 bays of 6 m x 7 m with a foundation
// girder on every line, levelling concrete and ground work below, every fourth bay of the first
// row bounded by an arc, a footing in the middle of every bay and one across every girder along
// y). Run with the footing deduction off (0) and on (1); reported as pressure slabs per second of
// one core.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchFrame.h"
#include "SlabGridFloor.h"
#include "core/calc/members/RPlateCalcS.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;

struct RPlateFloor {
    CalcMenuLifetime window{0};
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tesk_bench_rplate_floor";

    RPlateFloor() {
        std::filesystem::create_directories(dir);
        AppState().WorkDir = dir;
        bench::SetRunStockLengths();
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        Defaults().BelowItemNames[1] = "捨コン";
        Defaults().BelowItemNames[2] = "地業";
        Defaults().BelowLayers[10].Items = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
        Defaults().BelowLayers[10].Thickness = {0.05f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0};
        TCalcMenu& menu = CalcMenu();
        menu.FloorCount = 1;
        CalcFloorPlan& plan = menu.Plans->Floors[1];
        FszFloorData& counts = menu.Plans->FszData[1];
        plan.PlanRPlates = bench::SlabGridPlan(plan, counts, "FG1", "FG2", {"R2", "R1"});
        for (FszSlabRecord& r : plan.PlanRPlates) r.Level = -0.6f;
        plan.RPlateEdgeDetails.resize(plan.PlanSpans.size());
        // The first row's edge bows out to y = -1 in every fourth bay.
        for (int x = 1; x < bench::kGridBays; x += 4) {
            FszSpanRecord& arc = plan.PlanSpans[static_cast<std::size_t>(x)].Span;
            arc.SegType = kSegArc;
            arc.BeamArcStart = arc.BeamStart;
            arc.BeamArcEnd = arc.BeamEnd;
            arc.ArcCentreX = 6.0f * static_cast<float>(x) + 3;
            arc.ArcCentreY = 4;
            arc.ArcRadius = 5;
        }
        FootingLstRecord& footing = menu.Lists.Lists.Footings.emplace_back();
        footing.Name.text = "F1";
        footing.ShapeType = 1;
        footing.Size3 = {2.0f, 2.0f, 0};
        footing.H1 = 1.0f;
        footing.H3 = -1.2f;
        for (int y = 0; y < bench::kGridBays; ++y)
            for (int x = 0; x <= bench::kGridBays; ++x)
                for (const float dx : {0.0f, 3.0f}) {
                    if (x == bench::kGridBays && dx > 0) continue;
                    FszPointRecord& p = plan.PlanPoints.emplace_back();
                    p.Name.Set("F1");
                    p.X = 6.0f * static_cast<float>(x) + dx;
                    p.Y = 7.0f * static_cast<float>(y) + 3.5f;
                    plan.PlanRubble.push_back(kPlanUnset);
                }
        bench::SlabGridGirders(menu.Lists.Lists, {"FG1", "FG2"});
        for (const char* name : {"R1", "R2"}) {
            SlabLstRecord e = bench::SlabGridEntry(name, 0.3f, true);
            e.BelowLocation = 10;
            menu.Lists.Lists.RPlates.push_back(e);
            SlabVoidPartRecord v = bench::SlabGridVoid(true);
            v.Flag0 = 1;  // formwork
            menu.Lists.Lists.RPlateVoids.push_back(v);
        }
        menu.Work->CalcFloor = 1;
        menu.Work->CalcType = kMemberRPlate;
    }
    ~RPlateFloor() { std::filesystem::remove_all(dir); }
};

void BM_RPlateFloor(benchmark::State& state) {
    RPlateFloor floor;
    TCalcMenu& menu = CalcMenu();
    menu.Cond.RMinusF = static_cast<uint8_t>(state.range(0));
    int64_t slabs = 0;
    for (auto _ : state) {
        CalcRPlateFloor(menu);
        slabs += static_cast<int64_t>(menu.Plans->Floors[1].PlanRPlates.size());
        benchmark::DoNotOptimize(menu.Work->MemoList.data());
    }
    state.counters["pressure slabs/s"] =
        benchmark::Counter(static_cast<double>(slabs), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RPlateFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
