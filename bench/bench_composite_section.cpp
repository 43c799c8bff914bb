#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SyntheticBuilding.h"
#include "core/composite/FormworkRegions.h"
#include "core/composite/SectionParts.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAxesX = 100, kAxesY = 10;
constexpr float kSpanX = 6.0f, kSpanY = 5.0f;

// The building's floors as the plan exports them: grid points on 100 x 10 axes, a named line
// along each row and column, a column on every point and a beam along every span (about 2,900
// members and 11,600 vertices a floor); beams as wide as the columns, so that their corners meet; every
// outline counter-clockwise.
struct CompositeBuilding {
    tesk::bench::BuildingSize size;
    tesk::bench::BuildingFloors floors{size};
    fs::path dir = fs::temp_directory_path() / ("tesk_bench_section_" + std::to_string(::getpid()));
    tesk::ComplexStore store{dir};
    std::vector<float> heights = std::vector<float>(tesk::kMaxFloors + 1, 3.5f);

    void Add(int floor, int kind, const std::string& name, int32_t ref,
             std::vector<std::pair<float, float>> at, int32_t firstSpan = 0) {
        auto& vertices = store.VertexLists[static_cast<std::size_t>(floor)];
        tesk::ComplexObjectRecord o;
        o.Kind = kind;
        o.Name.Set(name);
        o.Place.PointOrLine = ref;
        o.Place.FirstSpan = firstSpan;
        o.Place.SpanCount = 1;
        o.Place.Level1 = kind == 1 ? 3.5f : 0;
        o.FirstVertex = static_cast<int32_t>(vertices.size());
        for (auto [x, y] : at) {
            tesk::ComplexVertexRecord& v = vertices.emplace_back();
            v.X = x;
            v.Y = y;
            v.Corner = 1;
        }
        o.EndVertex = static_cast<int32_t>(vertices.size());
        store.ObjectLists[static_cast<std::size_t>(floor)].push_back(o);
    }

    void AddSpan(int floor, int32_t line, const std::string& name, int32_t from, int32_t to) {
        tesk::ComplexSpanRecord& s = store.SpanLists[static_cast<std::size_t>(floor)].emplace_back();
        s.LineIndex = line;
        s.LineName.Set(name);
        s.StartPoint = from;
        s.EndPoint = to;
    }

    CompositeBuilding() {
        fs::create_directories(dir);
        for (int f = 1; f <= size.floors; ++f) {
            auto& points = store.GridPointLists[static_cast<std::size_t>(f)];
            for (int j = 0; j < kAxesY; ++j)
                for (int i = 0; i < kAxesX; ++i) {
                    tesk::ComplexGridPointRecord& p = points.emplace_back();
                    p.X = static_cast<float>(i) * kSpanX;
                    p.Y = static_cast<float>(j) * kSpanY;
                    Add(f, 1, "C1", j * kAxesX + i,
                        {{p.X - 0.3f, p.Y - 0.3f},
                         {p.X + 0.3f, p.Y - 0.3f},
                         {p.X + 0.3f, p.Y + 0.3f},
                         {p.X - 0.3f, p.Y + 0.3f}});
                }
            for (int j = 0; j < kAxesY; ++j)
                for (int i = 0; i + 1 < kAxesX; ++i) {
                    AddSpan(f, j, "X" + std::to_string(j + 1), j * kAxesX + i, j * kAxesX + i + 1);
                    const float x = static_cast<float>(i) * kSpanX, y = static_cast<float>(j) * kSpanY;
                    Add(f, 2, "G1", j,
                        {{x + 0.3f, y - 0.3f},
                         {x + 5.7f, y - 0.3f},
                         {x + 5.7f, y + 0.3f},
                         {x + 0.3f, y + 0.3f}},
                        i);
                }
            for (int i = 0; i < kAxesX; ++i)
                for (int j = 0; j + 1 < kAxesY; ++j) {
                    AddSpan(f, kAxesY + i, "Y" + std::to_string(i + 1), j * kAxesX + i, (j + 1) * kAxesX + i);
                    const float x = static_cast<float>(i) * kSpanX, y = static_cast<float>(j) * kSpanY;
                    Add(f, 2, "G2", kAxesY + i,
                        {{x + 0.3f, y + 0.3f},
                         {x + 0.3f, y + 4.7f},
                         {x - 0.3f, y + 4.7f},
                         {x - 0.3f, y + 0.3f}},
                        j);
                }
        }
        store.SaveObjects();
    }
    ~CompositeBuilding() { fs::remove_all(dir); }
};

CompositeBuilding& Building() {
    static CompositeBuilding b;
    return b;
}

// The section of the named line X5 through the 40 floors, as a click asks for it.
void BM_BuildSection(benchmark::State& state) {
    CompositeBuilding& b = Building();
    const tesk::SectionSource source = tesk::SectionSourceOf(b.store, b.size.floors, 1, 4, b.heights);
    tesk::SectionModel model;
    for (auto _ : state) {
        tesk::BuildSectionMembers(source, model.Line, model.SectionMemberLists);
        benchmark::DoNotOptimize(tesk::BuildSectionParts(b.store, source, model, 1, b.size.floors));
    }
    state.counters["parts"] = static_cast<double>(model.SectionPartLists[1].size());
}

// What the section is measured against: reading the objects and vertices of those floors.
void BM_LoadObjectsAndVertices(benchmark::State& state) {
    CompositeBuilding& b = Building();
    tesk::ComplexStore store(b.dir);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.LoadObjects());
        benchmark::DoNotOptimize(store.LoadVertices());
    }
}

// One room of floor 1: the bay between the beams of rows 5 and 6 and columns 51 and 52, traced
// round the faces of its four beams.
void BM_TraceRoom(benchmark::State& state) {
    CompositeBuilding& b = Building();
    const tesk::SectionSource source = tesk::SectionSourceOf(b.store, b.size.floors, 1, 0, b.heights);
    tesk::FormworkFloor floor{b.store.ObjectLists[1], b.store.VertexLists[1], source};
    tesk::FormworkModel model;
    const float x = 50.5f * kSpanX, y = 4.5f * kSpanY;
    tesk::FindNearestObjectEdge(floor, model, {1, 2, 0, 0, 5}, x, y);
    for (auto _ : state) {
        model.FormworkRegionList.clear();
        model.RegionSegmentList.clear();
        benchmark::DoNotOptimize(tesk::TraceDesignatedRegion(floor, model, tesk::kTraceAllKinds));
    }
    state.counters["pieces"] = static_cast<double>(model.TraceSegmentList.size());
}

BENCHMARK(BM_BuildSection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadObjectsAndVertices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraceRoom)->Unit(benchmark::kMillisecond);

}  // namespace
