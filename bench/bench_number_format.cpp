#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/base/NumberFormat.h"

namespace {

// Quantities as the calculation produces them: 0..100000 with 2 to 4 decimals, one in eight
// negative.
std::vector<float> Quantities() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> decimals(2, 4);
    std::uniform_int_distribution<int> eighth(0, 7);
    std::uniform_real_distribution<double> magnitude(0.0, 100000.0);
    std::vector<float> values(4096);
    for (float& v : values) {
        const double scale = std::pow(10.0, decimals(rng));
        const double q = std::round(magnitude(rng) * scale) / scale;
        v = static_cast<float>(eighth(rng) == 0 ? -q : q);
    }
    return values;
}

void BM_FloatToStrUp2(benchmark::State& state) {
    const std::vector<float> values = Quantities();
    for (auto _ : state) {
        for (float v : values) benchmark::DoNotOptimize(tesk::FloatToStrUp2(v));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FloatToStrUp2);

}  // namespace
