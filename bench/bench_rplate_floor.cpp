// The pressure-slab floor run: the pre-pass over the floor, outline on the carrying foundation
// girders, spans, quantity rows with the layers below and the earthwork, bar layout and bar rows,
// the outline passes after them, the close of every slab and the floor's files, on a synthetic
// foundation floor of 400 pressure slabs (a grid of 20 x 20 bays of 6 m x 7 m with a foundation
// girder on every line, levelling concrete and ground work below). Reported as pressure slabs per
// second of one core.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/calc/members/RPlateCalcS.h"
#include "core/state/ProjectState.h"

namespace {

using namespace tesk;

constexpr int kBays = 20, kLines = kBays + 1;

IronRow Pitch(int32_t dia, int32_t pitch) {
    IronRow r;
    r.Dia1 = dia;
    r.Number1 = pitch;
    r.PitchMode = 1;
    r.NumberKind = 1;
    return r;
}

struct RPlateFloor {
    CalcMenuLifetime window{0};
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tesk_bench_rplate_floor";

    RPlateFloor() {
        std::filesystem::create_directories(dir);
        AppState().WorkDir = dir;
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        Defaults().BelowItemNames[1] = "捨コン";
        Defaults().BelowItemNames[2] = "地業";
        Defaults().BelowLayers[10].Items = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
        Defaults().BelowLayers[10].Thickness = {0.05f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0};
        TCalcMenu& menu = CalcMenu();
        menu.FloorCount = 1;
        CalcFloorPlan& plan = menu.Plans->Floors[1];
        FszFloorData& counts = menu.Plans->FszData[1];
        const auto point = [](int x, int y) { return y * kLines + x; };
        for (int y = 0; y < kLines; ++y)
            for (int x = 0; x < kLines; ++x) {
                FszPointRecord p;
                p.X = 6.0f * static_cast<float>(x);
                p.Y = 7.0f * static_cast<float>(y);
                plan.PlanPoints.push_back(p);
                plan.PlanRubble.push_back(kPlanUnset);
            }
        // Streets 0..20 run along x, streets 21..41 along y.
        for (int line = 0; line < 2 * kLines; ++line) {
            for (int s = 0; s < kBays; ++s) {
                PlanSpanRecord r;
                const bool alongX = line < kLines;
                const int l = alongX ? line : line - kLines;
                r.Span.BeamStart = alongX ? point(s, l) : point(l, s);
                r.Span.BeamEnd = alongX ? point(s + 1, l) : point(l, s + 1);
                r.Span.BeamName.Set(alongX ? "FG1" : "FG2");
                plan.PlanSpans.push_back(r);
            }
            counts.SpansPerLine.push_back(kBays);
            counts.StreetNames.push_back(std::to_string(line));
        }
        counts.SpanLineCount = 2 * kLines;
        plan.RPlateEdgeDetails.resize(plan.PlanSpans.size());
        for (int y = 0; y < kBays; ++y)
            for (int x = 0; x < kBays; ++x) {
                FszSlabRecord r;
                r.Vertices.fill(9999);
                r.EdgeStreets.fill(9999);
                r.EdgeSegments.fill(9999);
                r.Vertices[0] = point(x, y);
                r.Vertices[1] = point(x + 1, y);
                r.Vertices[2] = point(x + 1, y + 1);
                r.Vertices[3] = point(x, y + 1);
                r.EdgeStreets[0] = y;
                r.EdgeSegments[0] = x;
                r.EdgeStreets[1] = kLines + x + 1;
                r.EdgeSegments[1] = y;
                r.EdgeStreets[2] = y + 1;
                r.EdgeSegments[2] = x;
                r.EdgeStreets[3] = kLines + x;
                r.EdgeSegments[3] = y;
                r.Name.Set((x + y) % 2 ? "R1" : "R2");
                r.BelowCode = (x + y) % 3 == 0 ? 0 : 17;
                r.Level = -0.6f;
                r.OpeningCount = x % 4 == 0 ? 1 : 0;
                r.OpeningTexts[0].Set("1.0*0.8");
                r.OpeningCounts[0] = 1;
                r.OpeningPositions[0] = 5;
                r.StepCount = y % 5 == 0 ? 1 : 0;
                r.StepTexts[0].Set("2.0*1.5*0.3");
                r.StepPositions[0] = 5;
                plan.PlanRPlates.push_back(r);
            }
        for (const char* name : {"FG1", "FG2"}) {
            GirderLstRecord g;
            g.Name.text = name;
            g.Sections = {GirderSection{0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}};
            g.CalcFormwork = 1;
            menu.Lists.Lists.Girders[1].push_back(g);
        }
        for (const char* name : {"R1", "R2"}) {
            SlabLstRecord e;
            e.Name.text = name;
            e.Thickness = 0.3f;
            e.BelowLocation = 10;
            e.CalcFlags = {1, 1, 1};
            for (std::size_t k = 0; k < 12; ++k) e.Rows[k] = Pitch(k % 3 == 0 ? 2 : 1, 200);
            e.Rows[12] = IronRow{};
            e.Bend = {1, 1, 0, 0};
            menu.Lists.Lists.RPlates.push_back(e);
            SlabVoidPartRecord v;
            v.EndTexts = {};
            for (ShortStr<10>& t : v.EndTexts) t.text = "S/4";
            v.Flag0 = 1;
            v.ShortTies = {Pitch(1, 600), Pitch(1, 600), Pitch(1, 600), Pitch(1, 600)};
            menu.Lists.Lists.RPlateVoids.push_back(v);
        }
        menu.Work->CalcFloor = 1;
        menu.Work->CalcType = kMemberRPlate;
    }
    ~RPlateFloor() { std::filesystem::remove_all(dir); }
};

void BM_RPlateFloor(benchmark::State& state) {
    RPlateFloor floor;
    TCalcMenu& menu = CalcMenu();
    int64_t slabs = 0;
    for (auto _ : state) {
        CalcRPlateFloor(menu);
        slabs += static_cast<int64_t>(menu.Plans->Floors[1].PlanRPlates.size());
        benchmark::DoNotOptimize(menu.Work->MemoList.data());
    }
    state.counters["pressure slabs/s"] =
        benchmark::Counter(static_cast<double>(slabs), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RPlateFloor)->Unit(benchmark::kMillisecond);

}  // namespace
