// The girder floor walk: set-up, end analysis on this floor and the floor above, and lengths
// of every member, on a synthetic floor of 500 girders (25 lines of 20 spans each way of a
// grid with a column at every node and the same columns above), alone and with the concrete,
// formwork and over-pour rows of every member. Reported as members per second of one core.

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "core/calc/CalcFrame.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/calc/members/GirderQuantities.h"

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
            g.CalcConcrete = g.CalcFormwork = 1;
            lists->Girders[1].push_back(g);
        }
        work->CalcFloor = 1;
        work->CalcType = kMemberGirder;
    }
};

void BM_GirderFloorWalk(benchmark::State& state) {
    GirderFloor floor;
    int64_t members = 0;
    for (auto _ : state) {
        LineMemberScene scene{*floor.work, *floor.plans, *floor.lists, 2};
        GirderClassTotals totals;
        WalkGirderFloor(scene, totals, [&] { ++members; });
        benchmark::DoNotOptimize(totals);
    }
    state.counters["members/s"] =
        benchmark::Counter(static_cast<double>(members), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GirderFloorWalk)->Unit(benchmark::kMillisecond);

void BM_GirderFloorQuantities(benchmark::State& state) {
    GirderFloor floor;
    CalcMenuLifetime window(0);
    TCalcMenu& menu = CalcMenu();
    menu.Work = std::move(floor.work);
    menu.Plans = std::move(floor.plans);
    menu.Lists.Lists = *floor.lists;
    CalcWork& w = *menu.Work;
    const GirderThickeningIndex thickenings(*menu.Composite, 1);
    int64_t members = 0;
    for (auto _ : state) {
        LineMemberScene scene{w, *menu.Plans, menu.Lists.Lists, 2};
        GirderClassTotals totals;
        WalkGirderFloor(scene, totals, [&] {
            ++members;
            InitMemoWork(w);
            thickenings.Find(w, w.Member.SpanLineNo, w.Member.SpanInLine);
            CalcGirderConcrete(menu);
            CalcGirderFormwork(menu);
            CalcOverpourConcrete(menu);
            CalcOverpourFormwork(menu);
        });
        benchmark::DoNotOptimize(w.MemoWork);
    }
    state.counters["members/s"] =
        benchmark::Counter(static_cast<double>(members), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GirderFloorQuantities)->Unit(benchmark::kMillisecond);

}  // namespace
