// SetText and Value on formula texts as the calculation writes them, a few with variables.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/CLike.h"
#include "core/base/Formula.h"
#include "core/base/SymTable.h"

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

// SetText and Value on each of the texts in turn.
template <std::size_t N>
void SetTextsInTurn(benchmark::State& state, tesk::TFormula& formula, const std::string_view (&texts)[N]) {
    std::size_t i = 0;
    for (auto _ : state) {
        formula.SetText(texts[i]);
        benchmark::DoNotOptimize(formula.Value());
        if (++i == N) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SetTextAndValue(benchmark::State& state) {
    tesk::TFormula formula;
    formula.SetVariable("D", 13);
    formula.SetVariable("L", 5.4);
    formula.SetVariable("N", 12);
    formula.SetVariable("B", 0.45);
    formula.SetVariable("H", 0.9);
    SetTextsInTurn(state, formula, kTexts);
}
BENCHMARK(BM_SetTextAndValue);

// The texts of only numbers, operators and parentheses: SetText and Value against a bare scan
// that reads each number with strtod and steps over the rest (the goal: at or above it).
constexpr std::string_view kPlainTexts[] = {
    "(0.45+0.30)*2*3.50",
    "2.40*2.00*0.50+0.91",
    "3.50+0.25*2+1.00*1.00",
    "(6.00-0.45)*(3.20-0.15)*0.15",
    "0.30*0.60*(7.20-0.50)",
    "2*(0.40+0.70)*3.35",
    "12.5",
    "(4.50-0.25*2)*3+1.20*2.00*0.50",
};

void BM_PlainTexts(benchmark::State& state) {
    tesk::TFormula formula;
    SetTextsInTurn(state, formula, kPlainTexts);
}
BENCHMARK(BM_PlainTexts);

// The same texts through the parse and its tree, as every text went before the plain path.
void BM_PlainTextsParsed(benchmark::State& state) {
    tesk::TCLikeExpression expression("");
    const tesk::TSymbolTable none;
    std::size_t i = 0;
    for (auto _ : state) {
        expression.SetExpression(kPlainTexts[i]);
        benchmark::DoNotOptimize(expression.Evaluate(none));
        if (++i == std::size(kPlainTexts)) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainTextsParsed);

void BM_BareStrtodScan(benchmark::State& state) {
    std::vector<std::string> texts(std::begin(kPlainTexts), std::end(kPlainTexts));
    std::size_t i = 0;
    for (auto _ : state) {
        const char* p = texts[i].c_str();
        double sum = 0;
        while (*p) {
            if ((*p >= '0' && *p <= '9') || *p == '.') {
                char* end = nullptr;
                sum += std::strtod(p, &end);
                p = end;
            } else {
                ++p;
            }
        }
        benchmark::DoNotOptimize(sum);
        if (++i == texts.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareStrtodScan);

}  // namespace
