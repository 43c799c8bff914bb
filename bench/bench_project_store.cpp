// Plain save and open of a 40-floor project and of a 2,000-file project, against copying the
// same files with one sync per file; saves of 250 to 4,000 small files against cp -r and one
// sync. Each run stores into (or loads into) a fresh folder, so
// every file is copied each time. The folders are made below the temporary folder, which
// should be on a real disk for the syncs to count.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/app/FileInOut.h"
#include "core/base/Files.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

enum Size { kFortyFloors = 0, kTwoThousandFiles = 1 };

void MakeProject(const fs::path& dir, Size size) {
    bench::WriteSyntheticProjectFiles(
        dir, size == kFortyFloors ? bench::ProjectFiles::FortyFloors : bench::ProjectFiles::TwoThousandFiles);
}

struct Folders {
    fs::path root, project, work;
    explicit Folders(Size size)
        : root(fs::temp_directory_path() / ("tesk-bench-store-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(static_cast<int>(size)))) {
        project = root / "project";
        work = project / kWorkFolderName;
        fs::remove_all(root);
        MakeProject(work, size);
        CopyProjectFiles(work, project, StoreMode::Save);
    }
    ~Folders() { fs::remove_all(root); }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
};

// The baseline: each file read, written and synced before the next.
void CopyWithSyncPerFile(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    std::vector<char> buffer(1 << 20);
    for (const auto& e : fs::directory_iterator(from)) {
        if (!e.is_regular_file()) continue;
        int in = ::open(e.path().c_str(), O_RDONLY);
        int out = ::open((to / e.path().filename()).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) > 0;)
            if (::write(out, buffer.data(), static_cast<std::size_t>(n)) != n) break;
        ::fsync(out);
        ::close(out);
        ::close(in);
    }
}

void SyncFileSystemOf(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ::syncfs(fd);
    ::close(fd);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Saves of `work` into a fresh project folder of the program's (its marker written and synced
// before the timing). The least time of an iteration.
double SaveIntoFreshFolder(benchmark::State& state, const fs::path& work, const fs::path& target) {
    double least = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        fs::create_directories(target);
        std::ofstream(target / kMarkerFileName) << "古い\r\n";
        SyncFileSystemOf(target);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CopyProjectFiles(work, target, StoreMode::Save));
        least = std::min(least, SecondsSince(start));
    }
    return least;
}

void BM_PlainSave(benchmark::State& state) {
    const Folders f(static_cast<Size>(state.range(0)));
    SaveIntoFreshFolder(state, f.work, f.root / "saved");
}

void BM_SaveBaseline(benchmark::State& state) {
    const Folders f(static_cast<Size>(state.range(0)));
    const fs::path target = f.root / "saved";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
        CopyWithSyncPerFile(f.work, target);
    }
}

// An open as the project dialog does it: recovery of the folder, then the load into a fresh
// work folder.
void BM_Open(benchmark::State& state) {
    const Folders f(static_cast<Size>(state.range(0)));
    auto& st = AppState();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(f.work);
        st = ProjectState{};
        FileFormLogic dialog;
        dialog.OpenPageFolder = f.project;
        state.ResumeTiming();
        benchmark::DoNotOptimize(dialog.Open());
    }
    st = ProjectState{};
}

void BM_OpenBaseline(benchmark::State& state) {
    const Folders f(static_cast<Size>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(f.work);
        state.ResumeTiming();
        CopyWithSyncPerFile(f.project, f.work);
    }
}

// 0: 40 floors (350 files, 4 MB), 1: 2,000 files (4 MB).
BENCHMARK(BM_PlainSave)
    ->Arg(kFortyFloors)
    ->Arg(kTwoThousandFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_SaveBaseline)
    ->Arg(kFortyFloors)
    ->Arg(kTwoThousandFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_Open)->Arg(kFortyFloors)->Arg(kTwoThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenBaseline)
    ->Arg(kFortyFloors)
    ->Arg(kTwoThousandFiles)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Saves of many small files (1 KB each) against the copy the system's cp -r makes, followed by
// one sync of the file system: the goal is within 1.5 times that.
struct SmallFiles {
    fs::path root, work;
    explicit SmallFiles(int count)
        : root(fs::temp_directory_path() / ("tesk-bench-small-" + std::to_string(::getpid()))) {
        work = root / "work";
        fs::remove_all(root);
        fs::create_directories(work);
        const std::string bytes(1024, 'x');
        for (int i = 0; i < count; ++i) std::ofstream(work / ("File" + std::to_string(i) + ".tes")) << bytes;
        std::ofstream(work / kMarkerFileName) << "物件\r\n";
    }
    ~SmallFiles() { fs::remove_all(root); }
    SmallFiles(const SmallFiles&) = delete;
    SmallFiles& operator=(const SmallFiles&) = delete;
};

// The least save time by number of files, for the copy's benchmark (which runs after it) to
// state the ratio of the least times.
std::map<int64_t, double>& SaveSeconds() {
    static std::map<int64_t, double> seconds;
    return seconds;
}

void BM_SaveSmallFiles(benchmark::State& state) {
    const SmallFiles f(static_cast<int>(state.range(0)));
    SaveSeconds()[state.range(0)] = SaveIntoFreshFolder(state, f.work, f.root / "saved");
}

void BM_CopyAndOneSync(benchmark::State& state) {
    const SmallFiles f(static_cast<int>(state.range(0)));
    const fs::path target = f.root / "copied";
    const std::string command = "cp -r '" + f.work.string() + "' '" + target.string() + "'";
    double least = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        SyncFileSystemOf(f.root);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
        SyncFileSystemOf(target);
        least = std::min(least, SecondsSince(start));
    }
    const auto save = SaveSeconds().find(state.range(0));
    if (save != SaveSeconds().end()) {
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "save %.2fx", save->second / least);
        state.SetLabel(ratio);
    }
}

BENCHMARK(BM_SaveSmallFiles)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyAndOneSync)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
