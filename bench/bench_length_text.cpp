// EvalLengthText on length texts as the shiyo and the lists write them (markers, symbols, "d",
// "&" and "#", member letters), against SetText of the same texts already expanded.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>

#include "core/base/Formula.h"
#include "core/calc/CalcLength.h"

namespace {

constexpr std::string_view kTexts[] = {
    "40d", "L1+0.1m", "40d&0.5", "35d#L2", "N1+L1", "2*h+40d", "l/4+15d", "0.3&g#0.6", "L2+N3+0.05", "1.5m",
};
// The same texts for a 22 mm bar with h = 0.5, l = 6, g = 0.6, L1 = 40d and L2 = 35d.
constexpr std::string_view kExpanded[] = {
    "0.88", "0.88+0.1", "0.88", "0.77", "0+0.88", "2*0.50+0.88", "6.00/4+0.33", "0.60", "0.77+0+0.05", "1.5",
};

std::unique_ptr<tesk::ShiyoData> BenchShiyo() {
    auto shiyo = std::make_unique<tesk::ShiyoData>();
    tesk::ShiyoSymbolTable& t = shiyo->Symbols[0];
    t.Symbols[0] = "L1";
    t.Symbols[1] = "L2";
    t.GradeRows[0] = tesk::kNoGradeName;
    t.Values[0][0] = "40d";
    t.Values[1][0] = "35d";
    return shiyo;
}

void BM_EvalLengthText(benchmark::State& state) {
    const auto shiyo = BenchShiyo();
    const auto work = std::make_unique<tesk::CalcWork>();
    tesk::CalcWork& w = *work;
    w.Shiyo = shiyo.get();
    w.CalcType = tesk::kMemberGirder;
    w.Member.SpanL = 6;
    w.Setup.GirderLetterH = 0.5f;
    w.Setup.LetterCG = 0.6f;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tesk::EvalLengthText(w, kTexts[i], 22));
        if (++i == std::size(kTexts)) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvalLengthText);

void BM_SetTextOfExpandedTexts(benchmark::State& state) {
    tesk::TFormula formula;
    std::size_t i = 0;
    for (auto _ : state) {
        formula.SetText(kExpanded[i]);
        benchmark::DoNotOptimize(formula.Value());
        if (++i == std::size(kExpanded)) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetTextOfExpandedTexts);

}  // namespace
