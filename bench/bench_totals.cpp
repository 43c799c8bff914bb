// The totals of a 40-floor building of 20,000 members: the level-2 files of every floor
// summed into the total tables and the level 1 to 4 CSV files written, against a plain read
// of the same level-2 files. Goal: each under 0.2 s on one core.
//
// Best of five runs, RelWithDebInfo, the old and the new build taking turns on a loaded
// machine: the sum went from 136-182 ms to 69-90 ms, the level-1 writer from 68-140 to
// 79-94 ms (mostly creating its 40 files), level 2 from 167-283 to 91-140 ms and level 3
// from 296-399 to 141-209 ms; level 4 takes 2-4 ms, the plain read 21-34 ms. The two
// level-3 writers sum the tables once each, so the sum bounds them. Once the writers use the
// sums already held, both files after a sum take 14-19 ms (CPU 14 ms) where summing again
// took 331-339 ms on the same loaded machine; the held sums' bookkeeping leaves the sum's
// own time in its noise.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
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
// The level-2 and level-1 files of every floor of the building.
class TotalsBench {
  public:
    TotalsBench() : dir_(fs::temp_directory_path() / ("tesk_bench_totals_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        CalcMenu().FloorCount = size_.floors;
        files_ = bench::WriteSyntheticLevelFiles(dir_, size_, kMembers);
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

// Each writer sums the tables again first, as they did before the sums were held: a cell
// written before each makes the held sums stale.
void BM_WriteLevel3Csv(benchmark::State& state) {
    TotalsBench b;
    for (auto _ : state) {
        CalcMenu().Totals->ConcreteSum = "stale";
        benchmark::DoNotOptimize(WriteLevel3PartCsv(CalcMenu(), 0, 1, b.Floors(), b.Dir()));
        CalcMenu().Totals->ConcreteSum = "stale";
        benchmark::DoNotOptimize(WriteLevel3FloorCsv(CalcMenu(), 1, b.Floors(), b.Dir()));
    }
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteLevel3Csv)->Unit(benchmark::kMillisecond);

// Both writers after the run summed the tables: they use the held sums.
void BM_WriteLevel3CsvAfterTheSum(benchmark::State& state) {
    TotalsBench b;
    if (!SumLevel2Totals(CalcMenu(), b.Dir())) state.SkipWithError("the level-2 files do not sum");
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteLevel3PartCsv(CalcMenu(), 0, 1, b.Floors(), b.Dir()));
        benchmark::DoNotOptimize(WriteLevel3FloorCsv(CalcMenu(), 1, b.Floors(), b.Dir()));
    }
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteLevel3CsvAfterTheSum)->Unit(benchmark::kMillisecond);

// The CSV files of every level, written once with each level-3 writer summing again (a cell
// written first makes the held sums stale) and once from the held sums; fails unless they
// are the same bytes.
std::map<std::string, std::string> WriteEveryCsv(const TotalsBench& b, bool stale) {
    Level1Items all;
    all.fill(true);
    const auto staleTables = [&] {
        if (stale) CalcMenu().Totals->ConcreteSum = "stale";
    };
    bool ok = WriteLevel1Csv(CalcMenu(), 0, 1, b.Floors(), all, b.Dir()) &&
              WriteLevel2Csv(CalcMenu(), 0, 1, b.Floors(), b.Dir()) && SumLevel2Totals(CalcMenu(), b.Dir()) &&
              WriteLevel4Csv(CalcMenu(), false, b.Dir()) && WriteLevel4Csv(CalcMenu(), true, b.Dir());
    staleTables();
    ok = ok && WriteLevel3PartCsv(CalcMenu(), 0, 1, b.Floors(), b.Dir());
    staleTables();
    ok = ok && WriteLevel3FloorCsv(CalcMenu(), 1, b.Floors(), b.Dir());
    std::map<std::string, std::string> files;
    if (!ok) return files;
    for (const fs::directory_entry& e : fs::directory_iterator(b.Dir()))
        if (e.path().extension() == ".csv") files[e.path().filename().string()] = ReadWholeFile(e.path());
    return files;
}

void BM_CsvBytesFromHeldSums(benchmark::State& state) {
    TotalsBench b;
    const auto summedAgain = WriteEveryCsv(b, true);
    const auto held = WriteEveryCsv(b, false);
    if (summedAgain.empty() || summedAgain != held) state.SkipWithError("the CSV files differ");
    for (auto _ : state) benchmark::DoNotOptimize(held.size());
    state.counters["files"] = static_cast<double>(held.size());
}
BENCHMARK(BM_CsvBytesFromHeldSums)->Iterations(1);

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
