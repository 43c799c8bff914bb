#include <benchmark/benchmark.h>

#include <memory>

#include "SyntheticBuilding.h"
#include "core/base/Geometry.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszMouse.h"
#include "core/plan/FzDraw.h"

namespace {

constexpr int32_t kW = 1600, kH = 1000;

// The floor of the synthetic building fitted into the paint box, beams shown: 5,000 points,
// 8,086 spans.
std::unique_ptr<tesk::FszPlan> Floor() {
    auto p = tesk::bench::SyntheticFloor();
    p->MemberKind = tesk::kFszBeam;
    p->FuncNo = 1;
    tesk::FitScreenScale(*p, tesk::CalcPlanExtent(*p), kW, kH);
    tesk::UpdatePointScreenPos(*p);
    return p;
}

// A mouse path across the plan that touches no beam: between the axes, inside the bays.
int32_t PathX(int64_t i) { return 40 + static_cast<int32_t>(i * 7 % (kW - 80)); }
constexpr int32_t kPathY = 3;

void BM_SegmentHover(benchmark::State& state) {
    auto p = Floor();
    tesk::FszMouseHost host;
    tesk::FszFunctionState functions;
    tesk::FszMouse mouse(*p, functions, host, {});
    int64_t i = 0;
    for (auto _ : state) {
        mouse.PlanMouseMove(PathX(i++), kPathY);
        mouse.Ops.clear();
        benchmark::DoNotOptimize(p->HoverStreet);
    }
}
BENCHMARK(BM_SegmentHover)->Unit(benchmark::kMicrosecond);

// The same two crossing tests on every span's chord, without the run bookkeeping.
void BM_PlainCrossingLoop(benchmark::State& state) {
    auto p = Floor();
    int64_t i = 0;
    for (auto _ : state) {
        const float k = p->ScreenScale * 1000.0f;
        const float mx = (PathX(i++) - p->OriginX) / k, my = (p->OriginY - kPathY) / k;
        const float e = 0.003f / p->ScreenScale;
        const tesk::GeoSegment a{mx - e, my - e, mx + e, my + e}, b{mx + e, my - e, mx - e, my + e};
        int hits = 0;
        for (int32_t s = 0; s < p->SpanLineCount; ++s)
            for (int32_t g = 0; g < p->SpanCounts[s]; ++g) {
                const tesk::FszSpanRecord& span = p->Spans[s][g];
                const tesk::GeoPoint u = tesk::FszPointPos(*p, tesk::FszRunPoint(span.BeamStart));
                const tesk::GeoPoint v = tesk::FszPointPos(*p, tesk::FszRunPoint(span.BeamEnd));
                const tesk::GeoSegment chord{u.x, u.y, v.x, v.y};
                tesk::GeoPoint q{};
                hits += tesk::CrossSegments(chord, a, q) || tesk::CrossSegments(chord, b, q);
            }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PlainCrossingLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
