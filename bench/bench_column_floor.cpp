// The base-column and column engines on the lowest floors of the synthetic building (12 x 10
// axes: 60 placements of C1 a floor): base columns on the footings of floors 1 and 2 under the
// columns of floors 2 and 3, columns on floors 2 and 3 with main bars through the floors,
// against the frame alone (reset, a fresh memo, the close merge, the epilogue) on as many
// members.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "BenchFrame.h"
#include "SyntheticBuilding.h"
#include "core/calc/members/BaseColumnCalcS.h"
#include "core/calc/members/ColumnCalcS.h"

namespace {

using namespace tesk;

using Floors = std::array<int32_t, 2>;
using PerFloor = std::array<int, 2>;
constexpr Floors kBaseFloors{1, 2}, kColumnFloors{2, 3};

// The store of the building's first three floors: the foundation's points all footings, floor
// 2 the synthetic floor (C1 and F1 alternating) and floor 3 the same with the names swapped, so
// that every column of floors 2 and 3 stands on a footing of the floor below.
class ColumnBench {
  public:
    ColumnBench() {
        bench::SetRunStockLengths();
        Building().ProjectHeader.FloorsBelow = 1;  // base columns on floors 1 and 2
        TCalcMenu& m = CalcMenu();
        m.Work->Shiyo = &m.Shiyo.Shiyo;
        LstData& l = m.Lists.Lists = *bench::SyntheticLists(size_);
        FootingLstRecord& f1 = l.Footings.at(0);
        f1.ShapeType = 1;
        f1.Size3 = {2.0f, 2.0f, 0};
        f1.H1 = 0.5f;
        f1.H2 = 0.3f;
        f1.H3 = -1.5f;
        for (int32_t f : kColumnFloors) {
            Building().ProjectHeader.FloorHeights[static_cast<std::size_t>(f)] = 3.5f;
            ColumnLstRecord& c1 = l.Columns[static_cast<std::size_t>(f)].at(0);
            c1.ShapeType = 1;
            c1.Size3 = {0.6f, 0.6f, 0};
            c1.CalcConcrete = c1.CalcFormwork = 1;
            IronRow& main = c1.Rows[ColumnBody::kMainA];
            main.Dia1 = 5;
            main.Number1 = 12;
            main.NumberKind = 1;
            BaseColumnLstRecord b;
            b.Name.text = "C1";
            b.ShapeType = 1;
            b.Size3 = {0.7f, 0.7f, 0};
            b.CalcConcrete = b.CalcFormwork = 1;
            b.TopLevel = b.BarRise = kNotSet;
            l.BaseColumns[static_cast<std::size_t>(f)].push_back(b);
            l.BaseAdds[static_cast<std::size_t>(f)].emplace_back();
        }
        const auto plan = bench::SyntheticFloor(size_);
        for (int32_t f : {1, 2, 3}) {
            CalcFloorPlan& p = m.Plans->Floors[static_cast<std::size_t>(f)];
            p.PlanPoints.assign(plan->Points.begin(), plan->Points.begin() + plan->PointCount);
            p.PlanRubble.assign(static_cast<std::size_t>(plan->PointCount), kPlanUnset);
            for (FszPointRecord& point : p.PlanPoints)
                if (f == 1)
                    point.Name.Set("F1");
                else if (f == 3)
                    point.Name.Set(point.Name == "C1" ? "F1" : "C1");
        }
        baseMembers_ = Run(kMemberBaseColumn, kBaseFloors);
        columnMembers_ = Run(kMemberColumn, kColumnFloors);
    }

    // One pass of the engine of `type` over `floors`: the members it closed on each.
    PerFloor Run(int32_t type, const Floors& floors) {
        TCalcMenu& m = CalcMenu();
        PerFloor members{};
        for (std::size_t i = 0; i < floors.size(); ++i) {
            m.Work->CalcType = type;
            m.Work->CalcFloor = floors[i];
            if (type == kMemberBaseColumn)
                CalcBaseColumnFloor(m, dir_.Path());
            else
                CalcColumnFloor(m, dir_.Path());
            members[i] = static_cast<int>(m.Work->MemoList.size());
        }
        return members;
    }

    // The frame alone of `type` on the floors, on as many members as the engine closed there.
    void Frame(int32_t type, const Floors& floors, const PerFloor& members) {
        TCalcMenu& m = CalcMenu();
        for (std::size_t i = 0; i < floors.size(); ++i) {
            m.Work->CalcType = type;
            m.Work->CalcFloor = floors[i];
            bench::RunFrameAlone(m, members[i], "C1");
        }
    }

    const PerFloor& BaseMembers() const { return baseMembers_; }
    const PerFloor& ColumnMembers() const { return columnMembers_; }

  private:
    bench::BuildingSize size_{12, 10, 6.0f, 5.0f, 30, 3, 20};
    bench::BuildingFloors floors_{size_};
    CalcMenuLifetime window_{0};
    bench::BenchWorkDir dir_{"tesk_bench_column"};
    PerFloor baseMembers_{}, columnMembers_{};
};

void Count(benchmark::State& state, const PerFloor& members) {
    state.counters["members"] =
        benchmark::Counter(members[0] + members[1], benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BaseColumnFloors(benchmark::State& state) {
    ColumnBench b;
    for (auto _ : state) b.Run(kMemberBaseColumn, kBaseFloors);
    Count(state, b.BaseMembers());
}
BENCHMARK(BM_BaseColumnFloors)->Unit(benchmark::kMillisecond);

void BM_BaseColumnFrameAlone(benchmark::State& state) {
    ColumnBench b;
    for (auto _ : state) b.Frame(kMemberBaseColumn, kBaseFloors, b.BaseMembers());
    Count(state, b.BaseMembers());
}
BENCHMARK(BM_BaseColumnFrameAlone)->Unit(benchmark::kMillisecond);

void BM_ColumnFloors(benchmark::State& state) {
    ColumnBench b;
    for (auto _ : state) b.Run(kMemberColumn, kColumnFloors);
    Count(state, b.ColumnMembers());
}
BENCHMARK(BM_ColumnFloors)->Unit(benchmark::kMillisecond);

void BM_ColumnFrameAlone(benchmark::State& state) {
    ColumnBench b;
    for (auto _ : state) b.Frame(kMemberColumn, kColumnFloors, b.ColumnMembers());
    Count(state, b.ColumnMembers());
}
BENCHMARK(BM_ColumnFrameAlone)->Unit(benchmark::kMillisecond);

}  // namespace
