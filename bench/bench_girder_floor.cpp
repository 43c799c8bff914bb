// The girder floor walk: set-up, end analysis on this floor and the floor above, and lengths
// of every member, on a synthetic floor of 500 girders (25 lines of 20 spans each way of a
// grid with a column at every node and the same columns above). Reported as members per
// second of one core.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/calc/members/GirderCalcS.h"
#include "core/calc/members/GirderTopBars.h"

namespace {

using namespace tesk;

constexpr int kLines = 25, kSpans = 20;

struct GirderFloor {
    std::unique_ptr<CalcWork> work = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();

    GirderFloor() {
        for (int floor : {1, 2}) {
            CalcFloorPlan& plan = plans->Floors[floor];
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
            lists->Columns[floor].push_back(c);
        }
        CalcFloorPlan& plan = plans->Floors[1];
        for (int y = 0; y < kLines; ++y) {
            for (int x = 0; x < kSpans; ++x) {
                PlanSpanRecord r;
                r.Span.BeamStart = y * (kSpans + 1) + x;
                r.Span.BeamEnd = r.Span.BeamStart + 1;
                r.Span.BeamName.Set(x % 2 ? "G1" : "B1");
                plan.PlanSpans.push_back(r);
            }
            plans->FszData[1].SpansPerLine.push_back(kSpans);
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
            lists->Girders[1].push_back(g);
        }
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

// The same walk with the top-bar stage of every member: its neighbours, groups and rows.
void BM_GirderTopBars(benchmark::State& state) {
    GirderFloor floor;
    int64_t members = 0;
    for (auto _ : state) {
        LineMemberScene scene{*floor.work, *floor.plans, *floor.lists, 2};
        GirderClassTotals totals;
        StartGirderTopBarsFloor(*floor.work);
        WalkGirderFloor(scene, totals, [&] {
            floor.work->Member.RowNo = 0;
            SetupGirderSpan(scene);
            PrepareTopBarGroups(*floor.work, AnchorRule{});
            CalcGirderTopBars(scene, 0);
            ++members;
        });
        benchmark::DoNotOptimize(totals);
    }
    ReportMembers(state, members);
}
BENCHMARK(BM_GirderTopBars)->Unit(benchmark::kMillisecond);

}  // namespace
