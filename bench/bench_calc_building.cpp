// The whole calculation of the synthetic building (12 x 10 axes, about 510 members a floor)
// through the run driver at 10, 20, 40 and 80 floors: a first run into a fresh work folder, then
// re-runs over its own results. Beside it, in the same run, the same bytes written plainly into
// a fresh folder with one sync and read back: the run's time over that is its ratio. The
// folders are made below the temporary folder, which should be on a real disk for the syncs to
// count.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BenchFrame.h"
#include "CalcBuilding.h"
#include "core/base/Files.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct FolderBytes {
    std::vector<std::pair<std::string, std::string>> files;
    std::size_t total = 0;
};

FolderBytes ReadFolder(const fs::path& dir) {
    FolderBytes b;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        b.files.emplace_back(e.path().filename().string(), ReadWholeFile(e.path()));
        b.total += b.files.back().second.size();
    }
    return b;
}

// The plain I/O of the run's bytes: every file written into a fresh folder, one sync of its
// file system, every file read back.
double PlainWriteAndRead(const fs::path& dir, const FolderBytes& bytes) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Clock::time_point start = Clock::now();
    bench::WritePlainlyWithOneSync(dir, bytes.files);
    std::size_t read = 0;
    for (const auto& [name, data] : bytes.files) read += ReadWholeFile(dir / name).size();
    benchmark::DoNotOptimize(read);
    const double seconds = SecondsSince(start);
    fs::remove_all(dir);
    return seconds;
}

// Iteration time: a re-run (its CPU time is the benchmark's CPU column). The first run, the plain I/O and the
// ratios are counters.
void BM_CalcBuilding(benchmark::State& state) {
    const bench::BuildingSize size = bench::CalcBuildingSize(static_cast<int>(state.range(0)));
    bench::BenchWorkDir work("tesk_bench_building");
    const fs::path prog = work.Path() / "prog";
    fs::create_directories(prog);
    const int members = bench::WriteBuildingProject(work.Path(), size);
    bench::BuildingFloors floors(size);

    double first = 0, firstCpu = 0;
    if (bench::RunBuilding(work.Path(), prog, first, firstCpu) != CalcRunEnd::Completed)
        state.SkipWithError("the run did not complete");
    const FolderBytes bytes = ReadFolder(work.Path());
    const double plain =
        PlainWriteAndRead(work.Path().parent_path() / (work.Path().filename().string() + "_plain"), bytes);

    double rerun = 0;
    for (auto _ : state) {
        double seconds = 0, cpu = 0;
        bench::RunBuilding(work.Path(), prog, seconds, cpu);
        rerun += seconds;
        state.SetIterationTime(seconds);
    }
    rerun /= static_cast<double>(state.iterations());
    const double allMembers = static_cast<double>(members) * size.floors;
    state.counters["members"] = allMembers;
    state.counters["files"] = static_cast<double>(bytes.files.size());
    state.counters["MB"] = static_cast<double>(bytes.total) / 1e6;
    state.counters["first_s"] = first;
    state.counters["first_cpu_s"] = firstCpu;
    state.counters["rerun_s"] = rerun;
    state.counters["plain_io_s"] = plain;
    state.counters["first/plain"] = first / plain;
    state.counters["rerun/plain"] = rerun / plain;
    state.counters["us/member"] = first / allMembers * 1e6;
}
BENCHMARK(BM_CalcBuilding)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
