// Loading the synthetic building (40 floors; 250 names a list: about 20,000 member entries of
// footings, columns with their companions, girders, slabs and walls) and a shiyo into the
// calculation's work store, against reading the same files with plain fread.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/calc/CalcMenu.h"
#include "core/lists/LstFiles.h"
#include "core/shiyo/ShiyoFiles.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

bench::BuildingSize Size() {
    bench::BuildingSize size;
    size.listEntries = 250;
    return size;
}

// The project folder of the lists and the shiyo, removed at the end.
class CalcProjectDir {
  public:
    explicit CalcProjectDir(const bench::BuildingSize& size)
        : path_(fs::temp_directory_path() / ("tesk_bench_calc_" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
        auto lists = bench::SyntheticLists(size);
        for (int32_t kind : {kLstFooting, kLstColumn, kLstGirder, kLstSlab, kLstWall})
            WriteLstData(*lists, path_, kind);
        auto shiyo = std::make_unique<CalcShiyoInputs>();
        SaveShiyoFiles(shiyo->Shiyo, shiyo->Joints, path_);
    }
    ~CalcProjectDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

void BM_CalcLoad(benchmark::State& state) {
    const bench::BuildingSize size = Size();
    bench::BuildingFloors floors(size);
    CalcProjectDir dir(size);
    CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    m.Cond.ShiyoChoice = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.LoadShiyo(dir.Path(), dir.Path()));
        benchmark::DoNotOptimize(m.LoadLists(dir.Path()));
    }
    const LstData& d = m.Lists.Lists;
    std::size_t members = d.Footings.size() + d.Slabs.size() + d.Walls.size();
    for (int f = 1; f <= size.floors; ++f) members += d.Columns[f].size() + d.Girders[f].size();
    state.counters["members"] = static_cast<double>(members);
}
BENCHMARK(BM_CalcLoad)->Unit(benchmark::kMillisecond);

void BM_CalcLoadPlainRead(benchmark::State& state) {
    const bench::BuildingSize size = Size();
    bench::BuildingFloors floors(size);
    CalcProjectDir dir(size);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir.Path())) files.push_back(e.path());
    std::string buffer;
    for (auto _ : state) {
        for (const fs::path& p : files) {
            std::FILE* f = std::fopen(p.c_str(), "rb");
            if (!f) continue;
            buffer.resize(fs::file_size(p));
            benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
            std::fclose(f);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_CalcLoadPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
