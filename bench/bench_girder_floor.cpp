// The girder floor walk: set-up, end analysis on this floor and the floor above, and lengths
// of every member, on a synthetic floor of 500 girders (25 lines of 20 spans each way of a
// grid with a column at every node and the same columns above). Reported as members per
// second of one core; the whole engine of the floor (frame, rule page, added formulas, second
// outline pass, close, files) once with quantities and bars computed and once with them off.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchFrame.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/calc/members/GirderTopBars.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

constexpr int kLines = 25, kSpans = 20;
constexpr int kMembers = kLines * kSpans;

void FillGirderFloor(CalcFszInputs& plans, LstData& lists) {
    for (int floor : {1, 2}) {
        CalcFloorPlan& plan = plans.Floors[floor];
        for (int y = 0; y < kLines; ++y)
            for (int x = 0; x <= kSpans; ++x) {
                FszPointRecord p;
                p.X = 6.0f * x;
                p.Y = 7.0f * y;
                p.Name.Set("C1");
                plan.PlanPoints.push_back(p);
                plan.PlanRubble.push_back(kPlanUnset);
            }
        ColumnLstRecord c;
        c.Name.text = "C1";
        c.ShapeType = 1;
        c.Size3 = {0.6f, 0.6f, 0};
        lists.Columns[floor].push_back(c);
    }
    CalcFloorPlan& plan = plans.Floors[1];
    for (int y = 0; y < kLines; ++y) {
        for (int x = 0; x < kSpans; ++x) {
            PlanSpanRecord r;
            r.Span.BeamStart = y * (kSpans + 1) + x;
            r.Span.BeamEnd = r.Span.BeamStart + 1;
            r.Span.BeamName.Set(x % 2 ? "G1" : "B1");
            plan.PlanSpans.push_back(r);
        }
        plans.FszData[1].SpansPerLine.push_back(kSpans);
    }
    for (const char* name : {"G1", "B1"}) {
        GirderLstRecord g;
        g.Name.text = name;
        g.Sections = {GirderSection{0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}};
        // 4 / 2 / 4 top bars in the first layer, 2 through in the second.
        for (int p = 0; p < 3; ++p) {
            g.Rows[p].Dia1 = 6;
            g.Rows[p].Number1 = p == 1 ? 2 : 4;
            g.Rows[p].Dia2 = 5;
            g.Rows[p].Number2 = 2;
        }
        lists.Girders[1].push_back(g);
    }
}

struct GirderFloor {
    std::unique_ptr<CalcWork> work = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();

    GirderFloor() {
        FillGirderFloor(*plans, *lists);
        work->CalcFloor = 1;
        work->CalcType = kMemberGirder;
    }
};

void ReportMembers(benchmark::State& state, int64_t members) {
    state.counters["members/s"] =
        benchmark::Counter(static_cast<double>(members), benchmark::Counter::kIsRate);
}

void BM_GirderFloorWalk(benchmark::State& state) {
    GirderFloor floor;
    int64_t members = 0;
    for (auto _ : state) {
        LineMemberScene scene{*floor.work, *floor.plans, *floor.lists, 2};
        GirderClassTotals totals;
        WalkGirderFloor(scene, totals, [&] { ++members; });
        benchmark::DoNotOptimize(totals);
    }
    ReportMembers(state, members);
}
BENCHMARK(BM_GirderFloorWalk)->Unit(benchmark::kMillisecond);

// The store of the same floor, with every member adding a concrete formula, in a work folder
// removed at the end.
class GirderEngineBench {
  public:
    // 1 quantities and bars, 0 nothing, 2 the bars alone.
    explicit GirderEngineBench(int64_t what)
        : dir_(fs::temp_directory_path() / ("tesk_bench_girder_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        AppState().WorkDir = dir_;
        bench::SetRunStockLengths();
        TCalcMenu& m = CalcMenu();
        m.FloorCount = 2;
        FillGirderFloor(*m.Plans, m.Lists.Lists);
        for (GirderLstRecord& g : m.Lists.Lists.Girders[1]) {
            g.AddPart.Concrete[0].Formula.text = "A*B*L";
            g.AddPart.Concrete[0].Multiplier.text = "1";
        }
        m.Cond.ConCalc = m.Cond.KataCalc = what == 1 ? 1 : 0;
        m.Cond.IronCalc = what != 0 ? 1 : 0;
        m.Work->CalcType = kMemberGirder;
        m.Work->CalcFloor = 1;
    }
    ~GirderEngineBench() { fs::remove_all(dir_); }

  private:
    CalcMenuLifetime window_{0};
    fs::path dir_;
};

void BM_GirderFloor(benchmark::State& state) {
    GirderEngineBench b(state.range(0));
    TCalcMenu& m = CalcMenu();
    for (auto _ : state) CalcGirderFloor(m);
    state.counters["members/s"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
// 1: quantities and bars computed; 0: off; 2: the bar stage alone (the top bars are the girder
// bars computed) over the frame.
BENCHMARK(BM_GirderFloor)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
