// SetText and Value on formula texts as the calculation writes them, a few with variables.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>
#include <string_view>

#include "core/base/Formula.h"

namespace {

constexpr std::string_view kTexts[] = {
    "(0.45+0.30)*2*3.50",
    "2.40*2.00*0.50+0.91",
    "3.50+0.25*2+1.00*1.00",
    "(6.00-0.45)*(3.20-0.15)*0.15",
    "0.30*0.60*(7.20-0.50)",
    "2*(0.40+0.70)*3.35",
    "D*L*N/1000",
    "(B+H)*2*L-B*0.15",
    "12.5",
    "(4.50-0.25*2)*3+1.20*2.00*0.50",
};

void BM_SetTextAndValue(benchmark::State& state) {
    tesk::TFormula formula;
    formula.SetVariable("D", 13);
    formula.SetVariable("L", 5.4);
    formula.SetVariable("N", 12);
    formula.SetVariable("B", 0.45);
    formula.SetVariable("H", 0.9);
    std::size_t i = 0;
    for (auto _ : state) {
        formula.SetText(kTexts[i]);
        benchmark::DoNotOptimize(formula.Value());
        if (++i == std::size(kTexts)) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetTextAndValue);

}  // namespace
