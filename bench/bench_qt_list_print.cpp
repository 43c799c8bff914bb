// The member lists of the 40-floor building printed into a PDF through the canvas, against a
// replay of the same drawing calls straight on the PDF's painter (each pen, brush and font set
// only when it changes, text drawn in place): the goal is within 1.3 times the replay.

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "BenchFrame.h"
#include "PainterTape.h"
#include "SyntheticBuilding.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstPrint.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace {

using namespace tesk;
using namespace tesk::bench;
namespace fs = std::filesystem;

struct ListPrint {
    bench::BuildingSize size;
    bench::BuildingFloors floors{size};
    bench::BenchWorkDir work{"tesk_bench_list_print"};
    ListMenu m;
    ConcreteTypeNames concrete;
    std::vector<std::function<void(Canvas&)>> drawers;
    ListPrint() {
        m.Dir = work.Path();
        m.Data = std::move(*bench::SyntheticLists(size));
        for (int k = kLstFooting; k <= kLstWall; ++k) WriteLstData(m.Data, m.Dir, k);
        m.Data = {};
        drawers = LstPageDrawers(m, RunLstPrintCommand(m, kLstPrintCommands[0], kLstColumn), concrete);
    }
    fs::path Pdf() const { return work.Path() / "list.pdf"; }
};

void BM_ListPrintThroughCanvas(benchmark::State& state) {
    ListPrint p;
    for (auto _ : state)
        IntoPdf(p.Pdf(), [&](QPdfWriter& writer, QPainter& painter) {
            QtCanvas canvas(painter, [&writer] { writer.newPage(); });
            for (std::size_t i = 0; i < p.drawers.size(); ++i) {
                if (i > 0) canvas.NewPage();
                p.drawers[i](canvas);
            }
        });
    state.counters["pages"] = static_cast<double>(p.drawers.size());
}
BENCHMARK(BM_ListPrintThroughCanvas)->Unit(benchmark::kMillisecond);

void BM_RawPainterReplay(benchmark::State& state) {
    ListPrint p;
    std::vector<Op> ops;
    IntoPdf(p.Pdf(), [&](QPdfWriter&, QPainter& painter) {
        TapeCanvas tape(painter);
        for (std::size_t i = 0; i < p.drawers.size(); ++i) {
            if (i > 0) tape.NewPage();
            p.drawers[i](tape);
        }
        ops = std::move(tape.ops);
    });
    for (auto _ : state)
        IntoPdf(p.Pdf(), [&](QPdfWriter& writer, QPainter& painter) { ReplayTape(ops, writer, painter); });
    state.counters["calls"] = static_cast<double>(ops.size());
}
BENCHMARK(BM_RawPainterReplay)->Unit(benchmark::kMillisecond);

}  // namespace
