// The composite build of every floor of the synthetic building (40 floors of 5,000 points and
// 8,086 spans) against reading and writing the same floors' plans.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/base/Files.h"
#include "core/grid/GridModel.h"
#include "core/plan/FszComplex.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMain.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

class NoWindow final : public FszHost {
  public:
    void SetFunctionCaptions() override {}
    void HighlightFunctionButton() override {}
    void ClearFunctionPanels() override {}
    void FillInfoPanelLists() override {}
    void FitAndRepaint() override {}
    void CloseWindow() override {}
};

// The building's grid and floors in a work folder of their own, the plan window open on it.
class BuildingProject {
  public:
    explicit BuildingProject(const bench::BuildingSize& size)
        : floors_(size),
          dir_(fs::temp_directory_path() / ("tesk_bench_complex_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        WriteFileAtomic(dir_ / kGridFileName, WriteGridBytes(*bench::SyntheticGrid(size)));
        auto plan = bench::SyntheticFloor(size);
        for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= size.floors; ++AppState().CurrentFloor)
            WriteFloorPlan(*plan, dir_);
        AppState().WorkDir = dir_;
        AppState().ComplexBuildAll = AppState().ComplexBuildGrid = 0;
        window_ = std::make_unique<FszMain>(host_);
        window_->FormShow();
    }
    ~BuildingProject() {
        window_.reset();
        fs::remove_all(dir_);
    }
    FszMain& Window() { return *window_; }
    const fs::path& Dir() const { return dir_; }

  private:
    bench::BuildingFloors floors_;
    fs::path dir_;
    NoWindow host_;
    std::unique_ptr<FszMain> window_;
};

// The files of the work folder, names and bytes in name order, as one FNV-1a digest: a change
// of the build that should leave its output alone must leave this label alone.
std::string FolderDigest(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::string_view bytes) {
        for (const char c : bytes) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    };
    for (const fs::path& f : files) {
        mix(f.filename().string());
        mix(std::string_view("\0", 1));
        mix(ReadWholeFile(f));
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::to_string(files.size()) + " files " + hex;
}

// The argument is the number of floors: 40 for the building, 1 for a quick look, 3 (floors
// with a floor above) for a profile under an instruction counter.
bench::BuildingSize Floors(const benchmark::State& state) {
    bench::BuildingSize size;
    size.floors = static_cast<int>(state.range(0));
    return size;
}

// The least processor time of the build by number of floors, for the plans' benchmark (which
// runs after it) to state how many times the plans' reading and writing the build takes. The
// 40 floors run three times on each side: on a shared machine the least time of each is the
// one nearest to what the work itself costs.
std::map<int64_t, double>& BuildSeconds() {
    static std::map<int64_t, double> seconds;
    return seconds;
}

// The least of `seconds` and the times kept under `key` before; keeps it.
double KeepLeast(std::map<int64_t, double>& kept, int64_t key, double seconds) {
    const auto [at, first] = kept.try_emplace(key, seconds);
    if (!first) at->second = std::min(at->second, seconds);
    return at->second;
}

// Processor time of the whole process, as the benchmark's own CPU column counts it.
double ProcessSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_BuildComplexAllFloors(benchmark::State& state) {
    BuildingProject project{Floors(state)};
    for (auto _ : state) {
        const double start = ProcessSeconds();
        benchmark::DoNotOptimize(BuildComplexAllFloors(project.Window()));
        KeepLeast(BuildSeconds(), state.range(0), ProcessSeconds() - start);
    }
    state.SetLabel(FolderDigest(project.Dir()));
}
BENCHMARK(BM_BuildComplexAllFloors)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1)->Arg(3);
BENCHMARK(BM_BuildComplexAllFloors)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(40)->Repetitions(3);

// The build again over the files of the build before, as after a change of the plan: the
// thickenings and slits are relinked by the previous reference positions.
void BM_RebuildComplexAllFloors(benchmark::State& state) {
    BuildingProject project{Floors(state)};
    BuildComplexAllFloors(project.Window());
    for (auto _ : state) benchmark::DoNotOptimize(BuildComplexAllFloors(project.Window()));
    state.SetLabel(FolderDigest(project.Dir()));
}
BENCHMARK(BM_RebuildComplexAllFloors)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(3)->Arg(40);

// The plan files of the same floors, each read and written once; the label says how many
// times this the composite build of as many floors took, the least times so far against each
// other (the last of the repeated rows compares all of them).
void BM_ReadWriteFloors(benchmark::State& state) {
    const bench::BuildingSize size = Floors(state);
    BuildingProject project{size};
    FszPlan& plan = project.Window().Plan();
    double seconds = 0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= size.floors; ++AppState().CurrentFloor) {
            ReadFloorPlan(plan, project.Dir());
            WriteFloorPlan(plan, project.Dir());
        }
        seconds = ProcessSeconds() - start;
    }
    static std::map<int64_t, double> leastSeconds;
    seconds = KeepLeast(leastSeconds, state.range(0), seconds);
    const auto build = BuildSeconds().find(state.range(0));
    if (build != BuildSeconds().end() && seconds > 0) {
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "composite build %.1fx", build->second / seconds);
        state.SetLabel(ratio);
    }
}
BENCHMARK(BM_ReadWriteFloors)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1)->Arg(3);
BENCHMARK(BM_ReadWriteFloors)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(40)->Repetitions(3);

}  // namespace
