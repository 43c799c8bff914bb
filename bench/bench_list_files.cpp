// Writing and reading back the member lists of the synthetic building (footings, columns,
// girders, slabs and walls; 20 names a list, columns and girders on each of 40 floors).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SyntheticBuilding.h"
#include "core/lists/LstFiles.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

constexpr int32_t kKinds[] = {kLstFooting, kLstColumn, kLstGirder, kLstSlab, kLstWall};

void BM_ListFiles(benchmark::State& state) {
    const bench::BuildingSize size;
    bench::BuildingFloors floors(size);
    const fs::path dir = fs::temp_directory_path() / ("tesk_bench_lists_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto lists = bench::SyntheticLists(size);
    LstData read;
    for (auto _ : state) {
        for (int32_t kind : kKinds) {
            WriteLstData(*lists, dir, kind);
            benchmark::DoNotOptimize(ReadLstData(read, dir, kind));
        }
    }
    state.counters["girders"] = static_cast<double>(read.Girders[size.floors].size());
    fs::remove_all(dir);
}
BENCHMARK(BM_ListFiles)->Unit(benchmark::kMillisecond);

}  // namespace
