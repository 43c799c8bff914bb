// Reading and writing a 40-floor plan (5,000 points and 8,000 spans per floor) against reading
// and writing the same bytes with plain fread/fwrite.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/state/Global.h"
#include "core/base/Files.h"
#include "core/plan/FszFiles.h"

namespace {

using namespace tesk;
namespace fs = std::filesystem;

constexpr int kFloors = 40;
constexpr int kPoints = 5000;
constexpr int kStreets = 100;
constexpr int kSpansPerStreet = 80;  // 8,000 spans

std::unique_ptr<FszPlan> BigFloor() {
    auto p = std::make_unique<FszPlan>();
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> pos(0, 100);
    p->PointCount = p->NodeCount = kPoints;
    for (int i = 0; i < kPoints; ++i) {
        p->Points[i].X = p->Nodes[i].BaseX = pos(gen);
        p->Points[i].Y = p->Nodes[i].BaseY = pos(gen);
        p->Points[i].Name.Set(i % 2 ? "C1" : "F1");
        p->RaValues[i] = kPlanUnset;
    }
    p->SpanLineCount = p->StreetCount = kStreets;
    for (int s = 0; s < kStreets; ++s) {
        p->SpanCounts[s] = p->SegmentCounts[s] = kSpansPerStreet;
        p->StreetNames[s] = "X" + std::to_string(s);
        for (int k = 0; k < kSpansPerStreet; ++k) {
            StreetSegmentRecord& seg = p->Segments[s][k];
            seg.From = (s * kSpansPerStreet + k) % kPoints;
            seg.To = (seg.From + 1) % kPoints;
            p->Spans[s][k].SetSegment(seg);
            p->Spans[s][k].BeamName.Set("G1");
            if (k % 3 == 0) p->Spans[s][k].WallName.Set("W18");
        }
    }
    return p;
}

class PlanDir {
public:
    PlanDir() : path_(fs::temp_directory_path() / ("tesk_bench_plan_" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~PlanDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

struct Globals {
    Globals() : floors(Building().FloorCount), current(AppState().CurrentFloor), below(Building().ProjectHeader.FloorsBelow) {
        Building().FloorCount = kFloors;
        Building().ProjectHeader.FloorsBelow = 0;
    }
    ~Globals() {
        Building().FloorCount = floors;
        AppState().CurrentFloor = current;
        Building().ProjectHeader.FloorsBelow = below;
    }
    int32_t floors, current, below;
};

void BM_PlanFiles(benchmark::State& state) {
    Globals globals;
    PlanDir dir;
    auto plan = BigFloor();
    for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= kFloors; ++AppState().CurrentFloor) WriteFloorPlan(*plan, dir.Path());
    for (auto _ : state) {
        for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= kFloors; ++AppState().CurrentFloor) {
            ReadFloorPlan(*plan, dir.Path());
            WriteFloorPlan(*plan, dir.Path());
        }
    }
}
BENCHMARK(BM_PlanFiles)->Unit(benchmark::kMillisecond);

// The same files, read whole and written back whole; `sync` also flushes each to disk, as
// every project file write does.
void PlainFiles(benchmark::State& state, bool sync) {
    Globals globals;
    PlanDir dir;
    auto plan = BigFloor();
    for (AppState().CurrentFloor = 1; AppState().CurrentFloor <= kFloors; ++AppState().CurrentFloor) WriteFloorPlan(*plan, dir.Path());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir.Path())) files.push_back(e.path());
    std::string buf;
    for (auto _ : state) {
        for (const auto& f : files) {
            std::FILE* in = std::fopen(f.c_str(), "rb");
            buf.resize(fs::file_size(f));
            std::size_t n = std::fread(buf.data(), 1, buf.size(), in);
            std::fclose(in);
            std::FILE* out = std::fopen(f.c_str(), "wb");
            std::fwrite(buf.data(), 1, n, out);
            if (sync) {
                std::fflush(out);
                ::fsync(::fileno(out));
            }
            std::fclose(out);
        }
        benchmark::DoNotOptimize(buf.data());
    }
}
void BM_PlainFiles(benchmark::State& state) { PlainFiles(state, false); }
void BM_PlainFilesSynced(benchmark::State& state) { PlainFiles(state, true); }
BENCHMARK(BM_PlainFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFilesSynced)->Unit(benchmark::kMillisecond);

}  // namespace
