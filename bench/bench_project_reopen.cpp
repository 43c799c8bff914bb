// Opening a calculated project (the synthetic building of the whole-run benchmark, 12 x 10 axes
// at 10 and 40 floors, saved with its results) from the recent list as the main menu does: a
// first open into a fresh work folder, then the same project opened again while it is open.
// Each is done three times; the least times and their ratio are the counters. The folders are
// made below the temporary folder, which should be on a real disk for the syncs to count. The
// second argument 1 shows the work in the main window's progress window, as the program does
// (on the offscreen platform unless QT_QPA_PLATFORM names another, e.g. xcb under an X server).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "BenchFrame.h"
#include "CalcBuilding.h"
#include "core/app/FileInOut.h"
#include "core/app/SecondMenu.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"
#include "gui/app/Msg_WinBox.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

class NoWindows final : public MainMenuHost {
  public:
    int ShowProjectDialog(ProjectDialogPage, std::string_view) override { return kDialogCancelled; }
    void SetTitle(const std::string&) override {}
    void ShowMainPanel(bool) override {}
    void EnableSave(bool, bool) override {}
    void AddHistory(const fs::path&) override {}
    void SetHistoryActive(bool) override {}
};

// The main window and its progress window, installed while it lives.
class ShownProgress {
  public:
    ShownProgress() : progress_(&main_) {
        main_.resize(648, 539);
        main_.show();
        QApplication::processEvents();
        InstallProgressService(&progress_);
    }
    ~ShownProgress() { InstallProgressService(nullptr); }
    ShownProgress(const ShownProgress&) = delete;
    ShownProgress& operator=(const ShownProgress&) = delete;

  private:
    QWidget main_;
    TMsgWindow progress_;
};

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReopenCalculated(benchmark::State& state) {
    const bench::BuildingSize size = bench::CalcBuildingSize(static_cast<int>(state.range(0)));
    bench::BenchWorkDir root("tesk_bench_reopen");
    const fs::path calc = root.Path() / "calc", prog = root.Path() / "prog",
                   project = root.Path() / "project";
    for (const fs::path& dir : {calc, prog, project}) fs::create_directories(dir);
    AppState().WorkDir = calc;
    bench::WriteBuildingProject(calc, size);
    WriteFileAtomic(calc / kMarkerFileName, Utf8ToSjis("ベンチ") + "\r\n");
    {
        bench::BuildingFloors floors(size);
        double seconds = 0, cpu = 0;
        if (bench::RunBuilding(calc, prog, seconds, cpu) != CalcRunEnd::Completed)
            state.SkipWithError("the run did not complete");
    }
    CopyProjectFiles(calc, project, StoreMode::Save);
    fs::remove_all(calc);

    std::unique_ptr<ShownProgress> shown;
    if (state.range(1) != 0) shown = std::make_unique<ShownProgress>();
    NoWindows windows;
    MainMenuLogic menu(windows);
    auto open = [&] { menu.OpenRecent(project); };
    double first = 1e9, again = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            fs::remove_all(project / kWorkFolderName);
            menu.Start(prog);
            first = std::min(first, SecondsOf(open));
            if (!menu.ProjectOpen()) state.SkipWithError("the project did not open");
            again = std::min(again, SecondsOf(open));
            if (!menu.ProjectOpen()) state.SkipWithError("the project did not open again");
        }
        state.SetIterationTime(first + again);
    }
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(project / kWorkFolderName))
        files += e.is_regular_file() ? 1 : 0;
    state.counters["files"] = static_cast<double>(files);
    state.counters["first_s"] = first;
    state.counters["again_s"] = again;
    state.counters["again/first"] = again / first;
    menu.Shutdown();
}
BENCHMARK(BM_ReopenCalculated)
    ->Args({10, 0})
    ->Args({40, 0})
    ->Args({40, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
