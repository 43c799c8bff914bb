// The memo's whole print run (RunMemoPrint, 全部, every result family) of the synthetic building
// at 10 and 40 floors of 500 members into one PDF: the pages made by the report routines and
// drawn through the canvas, against the same calls recorded once and replayed straight onto a
// QPainter on the PDF writer. Goals: the run's own time per page ("core_ms_per_page") at 40
// floors within 1.5x of that at 10 ("core_page_vs_10"), and the whole run, routines and canvas,
// within 1.5x of the replay ("run_per_replay"). The run's own rebuild of the totals ("sum_ms")
// and the member-type routines ("level3_part_ms") are timed apart. "pages_mb" is the heap the
// pages hold, "held_mb" what the run leaves in use (the first run: the copy of the last sum),
// "rss_mb" the resident size after it and "rss_released_mb" after ReleaseFreedMemory.
//
// Dev build on a loaded machine (load 15), 40 floors: 4,271 pages; the run 0.86 s (0.20 ms a
// page, 0.71x that at 10 floors), member-type routines 0.24 s; the canvas 5.2 s against 5.1 s
// for the replay; the whole run 1.19x the replay (1.29x at 10 floors); resident 310 MB after
// the run, 75 MB once released. Before the member-type routines took their sums once and the
// run kept one listing of the work folder: the run 11.6 s (2.72 ms a page, 2.30x that at 10
// floors), member-type routines 2.7 s, the whole run 3.4x the replay (2.0x at 10 floors).
// Before the canvas kept its font and drew unturned texts without saving the painter, and the
// pages drew no box behind their texts, the canvas took 4.8x the replay.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/base/Canvas.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/CalcSettings.h"
#include "core/reports/ReportHooks.h"
#include "core/results/LevelTotals.h"
#include "core/results/MemoPrintRun.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtCanvas.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMembersPerFloor = 500;
// A calculated project's work folder holds about 141 files a floor (5,648 at 40 floors): the
// plan, the level, sub and stock-length files of every member type. The level files written
// here are 9 a floor; the others stand in as small files, since every lookup of an absent
// name reads the whole folder.
constexpr int kOtherFilesPerFloor = 132;

void WriteOtherFloorFiles(const fs::path& dir, int floors) {
    for (int f = 1; f <= floors; ++f)
        for (int k = 0; k < kOtherFilesPerFloor; ++k)
            std::ofstream(dir / ("Other" + std::to_string(k) + "_" + std::to_string(f) + ".tes")) << "x";
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The drawing calls of the pages, kept for the replay.
struct Call {
    enum { Line, Text, Page } kind;
    int x1, y1, x2, y2, size, width;
    QString text;
};

class Recorder final : public Canvas {
  public:
    explicit Recorder(int w, int h) : w_(w), h_(h) {}
    void MoveTo(int x, int y) override { x_ = x, y_ = y; }
    void LineTo(int x, int y) override {
        calls.push_back({Call::Line, x_, y_, x, y, 0, pen.width, {}});
        x_ = x, y_ = y;
    }
    void Rectangle(int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Polygon(const std::vector<CanvasPoint>&) override {}
    void Polyline(const std::vector<CanvasPoint>&) override {}
    void TextOut(int x, int y, std::string_view text) override {
        calls.push_back({Call::Text, x, y, 0, 0, font.size, 0,
                         QString::fromUtf8(text.data(), static_cast<int>(text.size()))});
    }
    int TextWidth(std::string_view) override { return 0; }
    int TextHeight(std::string_view) override { return 0; }
    int PageWidth() const override { return w_; }
    int PageHeight() const override { return h_; }
    int PixelsPerInch() const override { return 600; }
    void NewPage() override { calls.push_back({Call::Page, 0, 0, 0, 0, 0, 0, {}}); }
    std::vector<Call> calls;

  private:
    int w_, h_, x_ = 0, y_ = 0;
};

// Heap bytes in use, as the allocator counts them.
double HeapMb() {
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The resident size of the process.
double RssMb() {
    long size = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The core's time per page of the 10-floor building, for the ratio of the larger one.
double& PerPageAtTen() {
    static double ms = 0;
    return ms;
}

// The pages into one PDF through the canvas, then their calls recorded and replayed straight
// onto a QPainter on another PDF writer.
void Draw(const std::vector<MemoPageDrawer>& pages, const fs::path& dir, MemoPrintSettings& print,
          double& canvasMs, double& replayMs) {
    QPdfWriter writer(QString::fromStdString((dir / "run.pdf").string()));
    writer.setResolution(600);
    const Clock::time_point t1 = Clock::now();
    {
        QPainter painter(&writer);
        QtCanvas canvas(painter, [&writer] { writer.newPage(); });
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) canvas.NewPage();
            pages[i](canvas);
        }
    }
    canvasMs = Ms(Clock::now() - t1);

    Recorder rec(writer.width(), writer.height());
    print.PageCounter = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) rec.NewPage();
        pages[i](rec);
    }
    QPdfWriter replayWriter(QString::fromStdString((dir / "replay.pdf").string()));
    replayWriter.setResolution(600);
    const Clock::time_point t2 = Clock::now();
    {
        QPainter painter(&replayWriter);
        QFont font(CanvasFontFamily("ＭＳ ゴシック"));
        int points = 0, width = 0;
        for (const Call& c : rec.calls) {
            if (c.kind == Call::Page) {
                replayWriter.newPage();
            } else if (c.kind == Call::Line) {
                if (c.width != width) painter.setPen(QPen(Qt::black, width = c.width));
                painter.drawLine(c.x1, c.y1, c.x2, c.y2);
            } else {
                if (c.size != points) {
                    font.setPointSize(points = c.size);
                    painter.setFont(font);
                }
                painter.drawText(c.x1, c.y1 + painter.fontMetrics().ascent(), c.text);
            }
        }
    }
    replayMs = Ms(Clock::now() - t2);
}

void BM_PrintRunIntoOnePdf(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("tesk_bench_reports_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    bench::BuildingSize size;
    size.floors = static_cast<int>(state.range(0));
    CalcMenuLifetime window(0);
    TCalcMenu& menu = CalcMenu();
    menu.FloorCount = size.floors;
    menu.Cond.KgOutput = 1;
    bench::WriteSyntheticLevelFiles(dir, size, kMembersPerFloor * size.floors);
    WriteOtherFloorFiles(dir, size.floors);
    Building().ProjectHeader.Name = "ベンチ";
    CalcUnitState conditions;
    conditions.CalcCond.KgOutput = 1;
    WriteRunConditionFiles(conditions, dir);
    MemoPrintPanel panel;
    panel.Level1 = panel.Level2 = panel.Level3 = panel.Level3Part = panel.Level4 = panel.Level4ByFloor = true;
    panel.Page = 0;  // page numbers from 1
    panel.Level1Items.fill(true);
    MemoPrintSettings print;
    MemoRunContext ctx{menu, MemoStockState(), dir, dir, print, {}};
    MemoReportHooks hooks = DefaultMemoHooks();
    AddReportHooks(hooks);
    // The stock-length conversions before the steps have a benchmark of their own.
    hooks[static_cast<std::size_t>(MemoReport::ConvertToStockLengths)] =
        [](MemoRunContext&, const MemoRunStep&) { return true; };
    double sumMs = 0;
    int sums = 0;
    hooks[static_cast<std::size_t>(MemoReport::SumLevel2Totals)] = [&](MemoRunContext& c,
                                                                       const MemoRunStep&) {
        const Clock::time_point t0 = Clock::now();
        const bool ok = SumLevel2Totals(c.Menu, c.WorkDir);
        sumMs += Ms(Clock::now() - t0);
        ++sums;
        return ok;
    };
    // The member-type routines rebuild the totals before each report row: timed as a whole.
    double partMs = 0;
    for (MemoReport r : {MemoReport::PrintLevel3Part, MemoReport::PrintLevel3PartRebar}) {
        MemoReportHook& slot = hooks[static_cast<std::size_t>(r)];
        slot = [&partMs, inner = slot](MemoRunContext& c, const MemoRunStep& s) {
            const Clock::time_point t0 = Clock::now();
            const bool ok = inner(c, s);
            partMs += Ms(Clock::now() - t0);
            return ok;
        };
    }
    double runMs = 0, canvasMs = 0, replayMs = 0;
    std::size_t pages = 0;
    double pagesMb = 0, heldMb = 0, rssMb = 0, releasedMb = 0;
    for (auto _ : state) {
        const double heapBefore = HeapMb();
        const Clock::time_point t0 = Clock::now();
        MemoRunResult run = RunMemoPrint(panel, ctx, hooks);
        runMs = Ms(Clock::now() - t0);
        if (!run.Done) state.SkipWithError("the run stopped");
        pages = run.Pages.size();
        pagesMb = HeapMb() - heapBefore;
        Draw(run.Pages, dir, print, canvasMs, replayMs);
        run = {};
        heldMb = HeapMb() - heapBefore;
        rssMb = RssMb();
        ReleaseFreedMemory();
        releasedMb = RssMb();
    }
    const double n = static_cast<double>(std::max<std::size_t>(pages, 1));
    const double corePerPage = runMs / n;
    if (size.floors == 10) PerPageAtTen() = corePerPage;
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["run_ms"] = runMs;
    state.counters["sum_ms"] = sumMs / static_cast<double>(state.iterations());
    state.counters["sums"] = sums / static_cast<double>(state.iterations());
    state.counters["level3_part_ms"] = partMs / static_cast<double>(state.iterations());
    state.counters["canvas_ms"] = canvasMs;
    state.counters["replay_ms"] = replayMs;
    state.counters["canvas_per_replay"] = replayMs > 0 ? canvasMs / replayMs : 0;
    state.counters["run_per_replay"] = replayMs > 0 ? (runMs + canvasMs) / replayMs : 0;
    state.counters["core_ms_per_page"] = corePerPage;
    state.counters["ms_per_page"] = (runMs + canvasMs) / n;
    if (size.floors != 10 && PerPageAtTen() > 0)
        state.counters["core_page_vs_10"] = corePerPage / PerPageAtTen();
    state.counters["pages_mb"] = pagesMb;
    state.counters["held_mb"] = heldMb;
    state.counters["rss_mb"] = rssMb;
    state.counters["rss_released_mb"] = releasedMb;
    fs::remove_all(dir);
}
BENCHMARK(BM_PrintRunIntoOnePdf)
    ->Arg(10)
    ->Arg(40)
    ->ArgName("floors")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
