#include "SyntheticBuilding.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcRecords.h"
#include "core/results/Level1Csv.h"
#include "core/results/LevelTotals.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk::bench {

namespace {

float AxisX(const BuildingSize& size, int i) { return size.spanX * static_cast<float>(i % size.axesX); }
float AxisY(const BuildingSize& size, int i) { return size.spanY * static_cast<float>(i / size.axesX); }

template <class List>
void Named(List& list, const char* prefix, int count) {
    list.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        list[static_cast<std::size_t>(i)].Name.text = prefix + std::to_string(i + 1);
}

}  // namespace

std::unique_ptr<GridModel> SyntheticGrid(const BuildingSize& size) {
    auto m = std::make_unique<GridModel>();
    ClearGridModel(*m);
    const int nx = size.axesX, ny = size.axesY;
    m->AxisCountX = nx;
    m->AxisCountY = ny;
    m->NodeCount = nx * ny;
    for (int i = 0; i < nx * ny; ++i) {
        m->GridCrosses[i].X = m->Nodes[i].BaseX = AxisX(size, i);
        m->GridCrosses[i].Y = m->Nodes[i].BaseY = AxisY(size, i);
    }
    auto segment = [&](int s, int k, int from, int to) {
        m->Segments[s][k] = {};
        m->Segments[s][k].From = from;
        m->Segments[s][k].To = to;
    };
    int s = 0;
    for (int j = 0; j < ny; ++j, ++s) {
        m->SegmentCounts[s] = nx - 1;
        for (int c = 0; c + 1 < nx; ++c) segment(s, c, j * nx + c, j * nx + c + 1);
    }
    for (int i = 0; i < nx; ++i, ++s) {
        m->SegmentCounts[s] = ny - 1;
        for (int r = 0; r + 1 < ny; ++r) segment(s, r, i + r * nx, i + (r + 1) * nx);
    }
    const int length = std::min({10, nx - 1, ny - 1});
    for (int d = 0; length > 0 && s < size.gridStreets; ++d, ++s) {
        const int row = d % (ny - length), col = d % (nx - length);
        m->SegmentCounts[s] = length;
        for (int k = 0; k < length; ++k) {
            const int from = (row + k) * nx + col + k;
            segment(s, k, from, from + nx + 1);
        }
    }
    m->StreetCount = s;
    return m;
}

std::unique_ptr<FszPlan> SyntheticFloor(const BuildingSize& size) {
    auto plan = std::make_unique<FszPlan>();
    FszPlan& p = *plan;
    const int nx = size.axesX, ny = size.axesY;
    p.PointCount = p.NodeCount = nx * ny;
    for (int i = 0; i < nx * ny; ++i) {
        p.Points[i].X = p.Nodes[i].BaseX = AxisX(size, i);
        p.Points[i].Y = p.Nodes[i].BaseY = AxisY(size, i);
        p.Points[i].Name.Set(i % 2 ? "C1" : "F1");
        p.RaValues[i] = kPlanUnset;
    }
    auto span = [&](int s, int k, int from, int to) {
        StreetSegmentRecord& g = p.Segments[s][k];
        g.From = g.ArcStart = from;
        g.To = g.ArcEnd = to;
        p.Spans[s][k].SetSegment(g);
        p.Spans[s][k].BeamName.Set("G1");
        if (k % 3 == 0) p.Spans[s][k].WallName.Set("W18");
    };
    int s = 0;
    for (int j = 0; j < ny; ++j, ++s) {
        for (int c = 0; c + 1 < nx; ++c) span(s, c, j * nx + c, j * nx + c + 1);
        p.SegmentCounts[s] = p.SpanCounts[s] = nx - 1;
    }
    for (int c = 0; c < nx; ++c) {
        if (c % 8 >= 5) continue;
        for (int j = 0; j + 1 < ny; ++j) span(s, j, j * nx + c, (j + 1) * nx + c);
        p.SegmentCounts[s] = p.SpanCounts[s] = ny - 1;
        ++s;
    }
    p.StreetCount = p.SpanLineCount = s;
    for (int i = 0; i < s; ++i)
        p.StreetNames[i] = (i < ny ? "Y" : "X") + std::to_string(i < ny ? i + 1 : i - ny + 1);
    return plan;
}

std::unique_ptr<LstData> SyntheticLists(const BuildingSize& size) {
    auto lists = std::make_unique<LstData>();
    LstData& d = *lists;
    const int n = size.listEntries;
    Named(d.Footings, "F", n);
    Named(d.Slabs, "S", n);
    Named(d.Walls, "W", n);
    for (int f = 1; f <= size.floors; ++f) {
        Named(d.Girders[f], "G", n);
        NunoLstName none;
        none.Name.text = kNoNuno;
        d.Nunos[f].assign(static_cast<std::size_t>(n), none);
        if (f < 2) continue;  // columns stand from floor 2
        Named(d.Columns[f], "C", n);
        d.ColumnHoops[f].resize(static_cast<std::size_t>(n));
        d.ColumnAdds[f].resize(static_cast<std::size_t>(n));
    }
    return lists;
}

BuildingFloors::BuildingFloors(const BuildingSize& size)
    : floors_(Building().FloorCount),
      current_(AppState().CurrentFloor),
      below_(Building().ProjectHeader.FloorsBelow) {
    Building().FloorCount = size.floors;
    AppState().CurrentFloor = 1;
    Building().ProjectHeader.FloorsBelow = 0;
}

BuildingFloors::~BuildingFloors() {
    Building().FloorCount = floors_;
    AppState().CurrentFloor = current_;
    Building().ProjectHeader.FloorsBelow = below_;
}

void WriteSyntheticProjectFiles(const std::filesystem::path& dir, ProjectFiles shape) {
    std::vector<std::pair<std::string, std::size_t>> files;
    if (shape == ProjectFiles::FortyFloors) {
        const std::pair<const char*, std::size_t> perFloor[] = {
            {"Fsz", 65536},        {"FszIron", 16384}, {"FszRa", 8192},      {"FszSR", 4096},
            {"FszSRDetail", 4096}, {"FixAll", 2048},   {"EasyTategu", 1024}, {"FszSlabLoc", 512}};
        for (int floor = 1; floor <= 40; ++floor)
            for (const auto& [prefix, bytes] : perFloor)
                files.emplace_back(FloorFileName(prefix, floor), bytes);
        for (int i = 0; i < 30; ++i)
            files.emplace_back("Common" + std::to_string(i) + ".tes", 1024u + 97u * i);
    } else {
        for (int i = 0; i < 2000; ++i) files.emplace_back("File" + std::to_string(i) + ".tes", 2048);
    }
    std::filesystem::create_directories(dir);
    std::mt19937 gen(5);
    for (const auto& [name, bytes] : files) {
        std::string data(bytes, '\0');
        for (char& c : data) c = static_cast<char>(gen());
        std::ofstream(dir / name, std::ios::binary) << data;
    }
    std::ofstream(dir / kMarkerFileName, std::ios::binary) << "物件\r\n";
}

std::vector<std::filesystem::path> WriteSyntheticLevelFiles(const std::filesystem::path& dir,
                                                            const BuildingSize& size, int members) {
    // The report rows the engines fill on each floor: footings, columns, girders, beams, slabs.
    constexpr int kRows[] = {0, 5, 6, 7, 8};
    constexpr int kLevel1Types[] = {1, 3, 4, 6};
    std::vector<std::filesystem::path> files;
    const int perFile = members / size.floors / static_cast<int>(std::size(kRows));
    for (int f = 1; f <= size.floors; ++f)
        for (int b : kRows) {
            std::vector<Level2Record> records(static_cast<std::size_t>(perFile));
            for (int i = 0; i < perFile; ++i) {
                MemberQuantities& q = records[static_cast<std::size_t>(i)].Q;
                for (auto& s : q.Concrete) s.Set("0.00");
                for (auto& s : q.Formwork) s.Set("0.00");
                for (auto& s : q.Rebar) s.Set("0.00");
                for (auto& s : q.Welds) s.Set("0.0");
                for (auto& s : q.Earthwork) s.Set("0.00");
                for (auto& s : q.Below) s.Set("0.00");
                q.Concrete[static_cast<std::size_t>(i % 3)].Set(DoubleToStrUp2(0.5 + i * 0.013));
                q.Formwork[static_cast<std::size_t>(i % 4)].Set(DoubleToStrUp2(3.2 + i * 0.07));
                for (int k = 0; k < 4; ++k)
                    q.Rebar[static_cast<std::size_t>(k + i % 5)].Set(DoubleToStrUp2(12.5 + k + i * 0.11));
                q.Welds[static_cast<std::size_t>(i % 6)].Set(FloatToStrUp1(static_cast<float>(i % 9)));
            }
            const std::string name = Level2FileName(b, f);
            WriteFileAtomic(dir / name, CountedRecordsImage(records));
            files.push_back(dir / name);
        }
    const int perType = members / size.floors / static_cast<int>(std::size(kLevel1Types));
    for (int f = 1; f <= size.floors; ++f) {
        Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
        for (int t : kLevel1Types) {
            std::vector<Level1Record> rows;
            for (int i = 0; i < perType; ++i) {
                rows.emplace_back().ItemName.Set("M" + std::to_string(i));
                for (int code : {101, 201, 2101, 2102}) {
                    Level1Record& r = rows.emplace_back();
                    r.ItemCode = code;
                    r.ItemName.Set("item");
                    r.Formula.Set("1.20*0.60*" + std::to_string(i % 7 + 1));
                    r.Count.Set("=" + DoubleToStrUp2(0.72 * (i % 7 + 1)) + "*1");
                    r.Value.Set(DoubleToStrUp2(0.72 * (i % 7 + 1)));
                }
            }
            WriteFileAtomic(dir / Level1FileName(t, f), CountedRecordsImage(rows));
        }
    }
    return files;
}

}  // namespace tesk::bench
