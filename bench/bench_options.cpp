// The option formulas of 1,000 full entries (every concrete, formwork, rebar and earthwork row
// filled) printed into a PDF through the canvas, against a replay of the same drawing calls
// straight on the PDF's painter: the goal is within 1.5 times the replay.

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFrame.h"
#include "PainterTape.h"
#include "core/options/OptPrint.h"
#include "gui/base/QtCanvas.h"

namespace {

using namespace tesk;
using namespace tesk::bench;
namespace fs = std::filesystem;

constexpr int kEntries = 1000;

OptEntryRecord FullEntry(int n) {
    OptEntryRecord e;
    e.Name.Set("E" + std::to_string(n));
    e.Multiplier = 1;
    e.FloorFrom = 1;
    e.FloorTo = 3;
    e.A = 1.2f;
    e.B = 0.6f;
    e.C = 0.15f;
    e.Tei = 40;
    e.Tsugi = 40;
    e.Yo = 10;
    e.GasFromRow = 4;
    for (OptTypedRow& r : e.Concrete) {
        r.Formula.Set("A*B*C+0.25");
        r.Multiplier.Set("2");
        r.Memo.Set("memo");
    }
    for (OptTypedRow& r : e.Formwork) {
        r.Choice = 1;
        r.Formula.Set("(A+B)*2*C");
        r.Multiplier.Set("3");
    }
    for (OptRebarRow& r : e.Rebar) {
        r.DiaRow = 2;
        r.Length.Set("A+2*B");
        r.TeiCount = 2;
        r.TsugiCount = 1;
        r.Count.Set("A/0.2+1");
    }
    for (auto& block : e.Blocks)
        for (OptItemRow& r : block) {
            r.Formula.Set("A*B*0.3");
            r.Multiplier.Set("1");
        }
    for (std::size_t slot = 0; slot < e.Categories.size(); ++slot)
        e.Categories[slot] = static_cast<int32_t>(slot + 1);
    return e;
}

struct OptionPrint {
    BenchWorkDir work{"tesk_bench_options"};
    OptCalState s;
    OptionPrint() {
        Building().FloorCount = 3;
        for (int f = 1; f <= 3; ++f)
            Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        Defaults().MxRangeData.DiaNames[4] = "D19";
        Defaults().MxRangeData.KataNames[0] = "普通";
        s.CurMemberType = 4;
        for (int n = 0; n < kEntries; ++n) s.Entries.push_back(FullEntry(n));
    }
    fs::path Pdf() const { return work.Path() / "options.pdf"; }
};

void BM_OptionPrintThroughCanvas(benchmark::State& state) {
    OptionPrint p;
    int pages = 0;
    for (auto _ : state) {
        pages = 1;
        IntoPdf(
            p.Pdf(),
            [&](QPdfWriter& writer, QPainter& painter) {
                QtCanvas canvas(painter, [&] {
                    writer.newPage();
                    ++pages;
                });
                PrintOptionFormulas(p.s, canvas, 4);
            },
            true);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_OptionPrintThroughCanvas)->Unit(benchmark::kMillisecond);

void BM_RawPainterReplay(benchmark::State& state) {
    OptionPrint p;
    std::vector<Op> ops;
    IntoPdf(
        p.Pdf(),
        [&](QPdfWriter&, QPainter& painter) {
            TapeCanvas tape(painter);
            PrintOptionFormulas(p.s, tape, 4);
            ops = std::move(tape.ops);
        },
        true);
    for (auto _ : state)
        IntoPdf(
            p.Pdf(), [&](QPdfWriter& writer, QPainter& painter) { ReplayTape(ops, writer, painter); }, true);
    state.counters["calls"] = static_cast<double>(ops.size());
}
BENCHMARK(BM_RawPainterReplay)->Unit(benchmark::kMillisecond);

}  // namespace
