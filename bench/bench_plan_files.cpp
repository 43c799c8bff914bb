// Reading and writing the plans of the synthetic building (40 floors of 5,000 points and 8,086
// spans) against reading and writing the same bytes with plain fread/fwrite.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/base/Files.h"
#include "core/plan/FszFiles.h"
#include "core/state/Global.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

class PlanDir {
  public:
    PlanDir() : path_(fs::temp_directory_path() / ("tesk_bench_plan_" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~PlanDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

void BM_PlanFiles(benchmark::State& state) {
    const bench::BuildingSize size;
    bench::BuildingFloors floors(size);
    PlanDir dir;
    auto plan = bench::SyntheticFloor(size);
    for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= size.floors; ++AppState().CurrentFloor)
        WriteFloorPlan(*plan, dir.Path());
    for (auto _ : state) {
        for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= size.floors; ++AppState().CurrentFloor) {
            ReadFloorPlan(*plan, dir.Path());
            WriteFloorPlan(*plan, dir.Path());
        }
    }
}
BENCHMARK(BM_PlanFiles)->Unit(benchmark::kMillisecond);

// The same files, read whole and written back whole; `sync` also flushes each to disk, as
// every project file write does.
void PlainFiles(benchmark::State& state, bool sync) {
    const bench::BuildingSize size;
    bench::BuildingFloors floors(size);
    PlanDir dir;
    auto plan = bench::SyntheticFloor(size);
    for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= size.floors; ++AppState().CurrentFloor)
        WriteFloorPlan(*plan, dir.Path());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir.Path())) files.push_back(e.path());
    std::string buf;
    for (auto _ : state) {
        for (const auto& f : files) {
            std::FILE* in = std::fopen(f.c_str(), "rb");
            buf.resize(fs::file_size(f));
            std::size_t n = std::fread(buf.data(), 1, buf.size(), in);
            std::fclose(in);
            std::FILE* out = std::fopen(f.c_str(), "wb");
            std::fwrite(buf.data(), 1, n, out);
            if (sync) {
                std::fflush(out);
                ::fsync(::fileno(out));
            }
            std::fclose(out);
        }
        benchmark::DoNotOptimize(buf.data());
    }
}
void BM_PlainFiles(benchmark::State& state) { PlainFiles(state, false); }
void BM_PlainFilesSynced(benchmark::State& state) { PlainFiles(state, true); }
BENCHMARK(BM_PlainFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFilesSynced)->Unit(benchmark::kMillisecond);

}  // namespace
