// The totals of a 40-floor building of 20,000 members: the level-2 files of every floor
// summed into the total tables and the level 1 to 4 CSV files written, against a plain read
// of the same level-2 files. Goal: each under 0.2 s on one core.
//
// Best of five runs, RelWithDebInfo, the old and the new build taking turns on a loaded
// machine: the sum went from 136-182 ms to 69-90 ms, the level-1 writer from 68-140 to
// 79-94 ms (mostly creating its 40 files), level 2 from 167-283 to 91-140 ms and level 3
// from 296-399 to 141-209 ms; level 4 takes 2-4 ms, the plain read 21-34 ms. The two
// level-3 writers sum the tables once each, so the sum bounds them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcRecords.h"
#include "core/results/Level1Csv.h"
#include "core/results/Level2Csv.h"
#include "core/results/Level3Csv.h"
#include "core/results/Level4Csv.h"
#include "core/results/LevelTotals.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

constexpr int kMembers = 20000;
// The report rows the engines fill on each floor: footings, columns, girders, beams, slabs.
constexpr int kRows[] = {0, 5, 6, 7, 8};

// The member types with level-1 files, each with a header row and four quantity rows per
// member.
constexpr int kLevel1Types[] = {1, 3, 4, 6};

// Level-2 files for every floor of the building, each member with a few concrete, formwork,
// bar and weld quantities as the engines leave them, and level-1 files of the same size.
class TotalsBench {
  public:
    TotalsBench() : dir_(fs::temp_directory_path() / ("tesk_bench_totals_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        CalcMenu().FloorCount = size_.floors;
        const int perFile = kMembers / size_.floors / static_cast<int>(std::size(kRows));
        for (int f = 1; f <= size_.floors; ++f)
            for (int b : kRows) {
                std::vector<Level2Record> records(static_cast<std::size_t>(perFile));
                for (int i = 0; i < perFile; ++i) {
                    MemberQuantities& q = records[static_cast<std::size_t>(i)].Q;
                    for (auto& s : q.Concrete) s.Set("0.00");
                    for (auto& s : q.Formwork) s.Set("0.00");
                    for (auto& s : q.Rebar) s.Set("0.00");
                    for (auto& s : q.Welds) s.Set("0.0");
                    for (auto& s : q.Earthwork) s.Set("0.00");
                    for (auto& s : q.Below) s.Set("0.00");
                    q.Concrete[static_cast<std::size_t>(i % 3)].Set(DoubleToStrUp2(0.5 + i * 0.013));
                    q.Formwork[static_cast<std::size_t>(i % 4)].Set(DoubleToStrUp2(3.2 + i * 0.07));
                    for (int r = 0; r < 4; ++r)
                        q.Rebar[static_cast<std::size_t>(r + i % 5)].Set(DoubleToStrUp2(12.5 + r + i * 0.11));
                    q.Welds[static_cast<std::size_t>(i % 6)].Set(FloatToStrUp1(static_cast<float>(i % 9)));
                }
                const std::string name = Level2FileName(b, f);
                WriteFileAtomic(dir_ / name, CountedRecordsImage(records));
                files_.push_back(dir_ / name);
            }
        const int perType = kMembers / size_.floors / static_cast<int>(std::size(kLevel1Types));
        for (int f = 1; f <= size_.floors; ++f) {
            Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
            for (int t : kLevel1Types) {
                std::vector<Level1Record> rows;
                for (int i = 0; i < perType; ++i) {
                    rows.emplace_back().ItemName.Set("M" + std::to_string(i));
                    for (int code : {101, 201, 2101, 2102}) {
                        Level1Record& r = rows.emplace_back();
                        r.ItemCode = code;
                        r.ItemName.Set("item");
                        r.Formula.Set("1.20*0.60*" + std::to_string(i % 7 + 1));
                        r.Count.Set("=" + DoubleToStrUp2(0.72 * (i % 7 + 1)) + "*1");
                        r.Value.Set(DoubleToStrUp2(0.72 * (i % 7 + 1)));
                    }
                }
                WriteFileAtomic(dir_ / Level1FileName(t, f), CountedRecordsImage(rows));
            }
        }
    }
    int Floors() const { return size_.floors; }
    ~TotalsBench() { fs::remove_all(dir_); }

    const fs::path& Dir() const { return dir_; }
    const std::vector<fs::path>& Files() const { return files_; }

  private:
    bench::BuildingSize size_;
    CalcMenuLifetime window_{0};
    fs::path dir_;
    std::vector<fs::path> files_;
};

void BM_SumLevel2Totals(benchmark::State& state) {
    TotalsBench b;
    for (auto _ : state) benchmark::DoNotOptimize(SumLevel2Totals(CalcMenu(), b.Dir()));
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SumLevel2Totals)->Unit(benchmark::kMillisecond);

void BM_ReadLevel2FilesAlone(benchmark::State& state) {
    TotalsBench b;
    for (auto _ : state)
        for (const fs::path& p : b.Files())
            benchmark::DoNotOptimize(ReadCountedRecords<Level2Record>(ReadWholeFile(p)));
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadLevel2FilesAlone)->Unit(benchmark::kMillisecond);

void BM_WriteLevel1Csv(benchmark::State& state) {
    TotalsBench b;
    Level1Items all;
    all.fill(true);
    for (auto _ : state) benchmark::DoNotOptimize(WriteLevel1Csv(CalcMenu(), 0, 1, b.Floors(), all, b.Dir()));
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteLevel1Csv)->Unit(benchmark::kMillisecond);

void BM_WriteLevel2Csv(benchmark::State& state) {
    TotalsBench b;
    for (auto _ : state) benchmark::DoNotOptimize(WriteLevel2Csv(CalcMenu(), 0, 1, b.Floors(), b.Dir()));
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteLevel2Csv)->Unit(benchmark::kMillisecond);

// Each writer sums the tables again first.
void BM_WriteLevel3Csv(benchmark::State& state) {
    TotalsBench b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteLevel3PartCsv(CalcMenu(), 0, 1, b.Floors(), b.Dir()));
        benchmark::DoNotOptimize(WriteLevel3FloorCsv(CalcMenu(), 1, b.Floors(), b.Dir()));
    }
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteLevel3Csv)->Unit(benchmark::kMillisecond);

// Both level-4 files from the tables as summed once.
void BM_WriteLevel4Csv(benchmark::State& state) {
    TotalsBench b;
    if (!SumLevel2Totals(CalcMenu(), b.Dir())) state.SkipWithError("the level-2 files do not sum");
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteLevel4Csv(CalcMenu(), false, b.Dir()));
        benchmark::DoNotOptimize(WriteLevel4Csv(CalcMenu(), true, b.Dir()));
    }
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteLevel4Csv)->Unit(benchmark::kMillisecond);

}  // namespace
