// The memo's whole print run (全部, every family) of the 40-floor building of 20,000 members
// into one PDF: the pages made by the report routines and drawn through the canvas, against
// the same calls recorded once and replayed straight onto a QPainter on the PDF writer. Goal:
// the canvas within 1.5x of the replay. The rebuilds of the totals inside the run are timed
// apart: the run's own rebuild ("sum_ms") and the member-type routines that rebuild before
// each report row ("level3_part_ms").
//
// One run on a loaded machine (load 43), ci build: 4,271 pages; the run's routines 16.8 s, of
// which the member-type routines 14.2 s and the run's own rebuild 0.16 s; the canvas 15.1 s
// against 15.1 s for the replay (1.0x). Before the canvas kept its font and drew unturned texts
// without saving the painter, and the pages drew no box behind their texts, the canvas took
// 78 s against 16 s (4.8x).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "QtBenchApp.h"
#include "SyntheticBuilding.h"
#include "core/base/Canvas.h"
#include "core/calc/CalcMenu.h"
#include "core/reports/ReportHooks.h"
#include "core/results/LevelTotals.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtCanvas.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMembers = 20000;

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

void BM_PrintRunIntoOnePdf(benchmark::State& state) {
    bench::QtBenchApp();
    const fs::path dir = fs::temp_directory_path() / ("tesk_bench_reports_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const bench::BuildingSize size;
    CalcMenuLifetime window(0);
    TCalcMenu& menu = CalcMenu();
    menu.FloorCount = size.floors;
    menu.Cond.KgOutput = 1;
    bench::WriteSyntheticLevelFiles(dir, size, kMembers);
    Building().ProjectHeader.Name = "ベンチ";

    MemoPrintPanel panel;
    panel.Level1 = panel.Level2 = panel.Level3 = panel.Level3Part = panel.Level4 = panel.Level4ByFloor = true;
    MemoPrintSettings print;
    print.PrintPageNumbers = 1;
    print.Level1Items.fill(true);
    MemoRunContext ctx{menu, MemoStockState(), dir, dir, print, {}};
    MemoReportHooks hooks = DefaultMemoHooks();
    AddReportHooks(hooks);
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
    for (auto _ : state) {
        ctx.Pages.clear();
        const Clock::time_point t0 = Clock::now();
        for (const MemoRunStep& s : MemoRunSteps(panel, menu.FloorCount)) {
            if (s.Level4ByFloor >= 0) print.Level4ByFloor = static_cast<uint8_t>(s.Level4ByFloor);
            if (s.Report == MemoReport::Count) continue;
            const MemoReportHook& hook = hooks[static_cast<std::size_t>(s.Report)];
            if (hook && !hook(ctx, s)) state.SkipWithError("a report stopped");
        }
        runMs = Ms(Clock::now() - t0);
        pages = ctx.Pages.size();

        QPdfWriter writer(QString::fromStdString((dir / "run.pdf").string()));
        writer.setResolution(600);
        const Clock::time_point t1 = Clock::now();
        {
            QPainter painter(&writer);
            QtCanvas canvas(painter, [&writer] { writer.newPage(); });
            for (std::size_t i = 0; i < ctx.Pages.size(); ++i) {
                if (i > 0) canvas.NewPage();
                ctx.Pages[i](canvas);
            }
        }
        canvasMs = Ms(Clock::now() - t1);

        Recorder rec(writer.width(), writer.height());
        print.PageCounter = 0;
        for (std::size_t i = 0; i < ctx.Pages.size(); ++i) {
            if (i > 0) rec.NewPage();
            ctx.Pages[i](rec);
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
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["run_ms"] = runMs;
    state.counters["sum_ms"] = sumMs / static_cast<double>(state.iterations());
    state.counters["sums"] = sums / static_cast<double>(state.iterations());
    state.counters["level3_part_ms"] = partMs / static_cast<double>(state.iterations());
    state.counters["canvas_ms"] = canvasMs;
    state.counters["replay_ms"] = replayMs;
    state.counters["canvas_per_replay"] = replayMs > 0 ? canvasMs / replayMs : 0;
    fs::remove_all(dir);
}
BENCHMARK(BM_PrintRunIntoOnePdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
