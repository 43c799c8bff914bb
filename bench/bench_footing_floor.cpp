// The footing engine on the foundation floor of the synthetic building (2,500 placements of F1
// among 5,000 points, the points of floor 2 above them, and 500 strip footings), against the
// frame alone (reset, a fresh memo, the close merge, the epilogue) on as many members.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchFrame.h"
#include "SyntheticBuilding.h"
#include "core/base/Files.h"
#include "core/base/RecordStream.h"
#include "core/calc/members/FootingCalcS.h"

namespace {

using namespace tesk;

constexpr int kStrips = 500;

// The store of the building with F1 sized and reinforced, in a work folder removed at the end.
class FootingBench {
  public:
    FootingBench() {
        bench::SetRunStockLengths();
        TCalcMenu& m = CalcMenu();
        m.Work->Shiyo = &m.Shiyo.Shiyo;
        m.Lists.Lists = *bench::SyntheticLists(size_);
        FootingLstRecord& f1 = m.Lists.Lists.Footings.at(0);
        f1.ShapeType = 1;
        f1.Size3 = {2.0f, 2.0f, 0};
        f1.H1 = 0.5f;
        f1.H2 = 0.3f;
        f1.CalcConcrete = f1.CalcFormwork = f1.CalcEarthwork = 1;
        for (IronRow& r : f1.Rows) {
            r.Dia1 = 1;
            r.Number1 = 200;
            r.PitchMode = 1;
            r.NumberKind = 1;
        }
        const auto plan = bench::SyntheticFloor(size_);
        for (int floor : {1, 2}) {
            CalcFloorPlan& p = m.Plans->Floors[static_cast<std::size_t>(floor)];
            p.PlanPoints.assign(plan->Points.begin(), plan->Points.begin() + plan->PointCount);
            p.PlanRubble.assign(static_cast<std::size_t>(plan->PointCount), kPlanUnset);
        }
        for (const FszPointRecord& p : m.Plans->Floors[1].PlanPoints) placements_ += p.Name == "F1" ? 1 : 0;
        RecordWriter out;
        out.WriteInt32(kStrips);
        StripFootingRecord r;
        r.Name.Set("F1");
        r.Length = r.GrossLength = r.ClearLength = 5.0f;
        r.GirderWidth = 0.4f;
        r.GirderDepth = 0.8f;
        r.LevelDiff = -0.6f;
        for (int i = 0; i < kStrips; ++i) r.Write(out);
        WriteFileAtomic(dir_.Path() / kStripFootingFile, out.Take());
        m.Work->CalcType = kMemberFooting;
        m.Work->CalcFloor = 1;
    }

    int Members() const { return placements_ + kStrips; }

  private:
    bench::BuildingSize size_;
    bench::BuildingFloors floors_{size_};
    CalcMenuLifetime window_{0};
    bench::BenchWorkDir dir_{"tesk_bench_footing"};
    int placements_ = 0;
};

void BM_FootingFloor(benchmark::State& state) {
    FootingBench b;
    TCalcMenu& m = CalcMenu();
    for (auto _ : state) CalcFootingFloor(m);
    state.counters["members"] =
        benchmark::Counter(b.Members(), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FootingFloor)->Unit(benchmark::kMillisecond);

void BM_FootingFrameAlone(benchmark::State& state) {
    FootingBench b;
    TCalcMenu& m = CalcMenu();
    for (auto _ : state) bench::RunFrameAlone(m, b.Members(), "F1");
    state.counters["members"] =
        benchmark::Counter(b.Members(), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FootingFrameAlone)->Unit(benchmark::kMillisecond);

}  // namespace
