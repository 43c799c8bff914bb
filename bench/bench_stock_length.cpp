// The stock-length conversion of a 40-floor building of 20,000 members: every member type's
// level-1 file of every floor converted into stock-length counts and their three files, against
// reading and decoding the same level-1 files alone and against writing its files plainly.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BenchFrame.h"
#include "SyntheticBuilding.h"
#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/results/StockLengths.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

constexpr int kMembers = 20000;
constexpr int kTypes = 11;
constexpr const char* kDiameters[] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32"};

// Level-1 files of every member type and floor: a header row and eight bar rows per member,
// pieces from 0.9 m to 14 m so that long bars are cut and short ones fill stocks.
class StockBench {
  public:
    StockBench() : dir_("tesk_bench_stock") {
        InputDefaultsState& d = Defaults();
        for (std::size_t r = 0; r < std::size(kDiameters); ++r) {
            d.MxRangeData.DiaNames[r + 1] = kDiameters[r];
            d.MxRangeData.UnitWeights[r + 1] = 0.56f + 0.4f * static_cast<float>(r);
        }
        const int perFile = kMembers / size_.floors / kTypes;
        for (int f = 1; f <= size_.floors; ++f)
            for (int t = 1; t <= kTypes; ++t) {
                std::vector<Level1Record> rows;
                for (int i = 0; i < perFile; ++i) {
                    rows.emplace_back().ItemName.Set("M" + std::to_string(i));
                    for (int b = 0; b < 8; ++b) {
                        Level1Record& r = rows.emplace_back();
                        r.ItemCode = b % 2 == 0 ? 2101 : 2102;
                        r.ItemName.Set("item");
                        r.Kind.Set(b == 7 ? "フープ" : "上主筋");
                        r.Dia.Set(kDiameters[(i + b) % 8]);
                        const double length = 0.9 + ((i * 7 + b * 13) % 131) * 0.1;
                        const int count = 2 + (i + b) % 9;
                        r.Count.Set("=" + DoubleToStrUp2(length) + "*" + std::to_string(count));
                        r.Value.Set(DoubleToStrUp2(length * count));
                    }
                }
                const std::string name = Level1FileOf(t, f);
                WriteFileAtomic(dir_.Path() / name, CountedRecordsImage(rows));
                files_.push_back(dir_.Path() / name);
            }
    }
    int Floors() const { return size_.floors; }
    const fs::path& Dir() const { return dir_.Path(); }
    const std::vector<fs::path>& Files() const { return files_; }

  private:
    bench::BuildingSize size_;
    CalcMenuLifetime window_{0};
    bench::BenchWorkDir dir_;
    std::vector<fs::path> files_;
};

// The conversion's files: three per member type and floor.
std::vector<fs::path> OutputFiles(const StockBench& b) {
    std::vector<fs::path> out;
    for (int f = 1; f <= b.Floors(); ++f)
        for (int t = 1; t <= kTypes; ++t)
            for (const char* kind : {"-Level2Tei_", "-Level2Urubon_", "-Level2Sprl_"})
                out.push_back(b.Dir() / TypeFloorFile(t, kind, f));
    return out;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The least time of a conversion into a folder without its files, for the plain writes'
// benchmark (which runs after it) to state the ratio.
double& LeastFirstConversion() {
    static double seconds = 0;
    return seconds;
}

// Arg 0: into a folder without the conversion's files; 1: over the files of the same
// conversion (which hold their bytes already).
void BM_ConvertToStockLengths(benchmark::State& state) {
    StockBench b;
    CalcWork& w = *CalcMenu().Work;
    StockLengthState s;
    ConvertBuildingToStockLengths(s, w, b.Floors(), b.Dir(), b.Dir());
    const std::vector<fs::path> outputs = OutputFiles(b);
    double least = 1e9;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            for (const fs::path& p : outputs) fs::remove(p);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        ConvertBuildingToStockLengths(s, w, b.Floors(), b.Dir(), b.Dir());
        least = std::min(least, SecondsSince(start));
    }
    if (state.range(0) == 0) LeastFirstConversion() = least;
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ConvertToStockLengths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline of the goal: the conversion's files written plainly into a fresh folder, with
// one sync of its file system.
void BM_WriteItsFilesPlainly(benchmark::State& state) {
    StockBench b;
    CalcWork& w = *CalcMenu().Work;
    StockLengthState s;
    ConvertBuildingToStockLengths(s, w, b.Floors(), b.Dir(), b.Dir());
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::path& p : OutputFiles(b)) files.emplace_back(p.filename().string(), ReadWholeFile(p));
    const fs::path plain = b.Dir() / "plain";
    double least = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(plain);
        fs::create_directories(plain);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bench::WritePlainlyWithOneSync(plain, files);
        least = std::min(least, SecondsSince(start));
    }
    state.counters["files"] = static_cast<double>(files.size());
    if (LeastFirstConversion() > 0) {
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "conversion %.2fx", LeastFirstConversion() / least);
        state.SetLabel(ratio);
    }
}
BENCHMARK(BM_WriteItsFilesPlainly)->Unit(benchmark::kMillisecond);

void BM_ReadLevel1FilesAlone(benchmark::State& state) {
    StockBench b;
    for (auto _ : state)
        for (const fs::path& p : b.Files())
            benchmark::DoNotOptimize(ReadCountedRecords<Level1Record>(ReadWholeFile(p)));
    state.counters["members"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadLevel1FilesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
