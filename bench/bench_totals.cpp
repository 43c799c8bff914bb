// The totals of a 40-floor building of 20,000 members: the level-2 files of every floor
// summed into the total tables, against a plain read of the same files.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcRecords.h"
#include "core/results/LevelTotals.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

constexpr int kMembers = 20000;
// The report rows the engines fill on each floor: footings, columns, girders, beams, slabs.
constexpr int kRows[] = {0, 5, 6, 7, 8};

// Level-2 files for every floor of the building, each member with a few concrete, formwork,
// bar and weld quantities as the engines leave them.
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
    }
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

}  // namespace
