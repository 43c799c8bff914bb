#pragma once
// A generated composite floor of 3,000 members: a 31 x 31 grid of 6 m bays with a column at
// every grid point, beams along every bay and walls under the first rows of beams.

#include <vector>

#include "core/plan/ComplexFileRecords.h"

namespace tesk::bench {

struct ComplexBenchFloor {
    std::vector<ComplexObjectRecord> Objects;
    std::vector<ComplexVertexRecord> Vertices;
    std::vector<ComplexGridPointRecord> GridPoints;
    std::vector<ComplexSpanRecord> Spans;
    std::vector<ComplexAxisRecord> AxesX, AxesY;
};

inline ComplexBenchFloor GeneratedComplexFloor() {
    constexpr int kGrid = 31, kMembers = 3000;
    constexpr float kBay = 6, kHalf = 0.2f;
    ComplexBenchFloor f;
    const auto add = [&](int kind, std::vector<std::pair<float, float>> outline) {
        ComplexObjectRecord o;
        o.Kind = kind;
        o.FirstVertex = static_cast<int32_t>(f.Vertices.size());
        float cx = 0, cy = 0;
        for (const auto& [x, y] : outline) {
            ComplexVertexRecord v;
            v.X = x;
            v.Y = y;
            v.Corner = 1;
            f.Vertices.push_back(v);
            cx += x / static_cast<float>(outline.size());
            cy += y / static_cast<float>(outline.size());
        }
        o.EndVertex = static_cast<int32_t>(f.Vertices.size());
        o.Tail.LabelX = cx;
        o.Tail.LabelY = cy;
        f.Objects.push_back(o);
    };
    for (int i = 0; i < kGrid; ++i) {
        ComplexAxisRecord a;
        a.X = a.Y = static_cast<float>(i) * kBay;
        f.AxesX.push_back(a);
        f.AxesY.push_back(a);
    }
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            ComplexGridPointRecord p;
            p.X = static_cast<float>(i) * kBay;
            p.Y = static_cast<float>(j) * kBay;
            f.GridPoints.push_back(p);
            add(1, {{p.X - kHalf, p.Y - kHalf},
                    {p.X + kHalf, p.Y - kHalf},
                    {p.X + kHalf, p.Y + kHalf},
                    {p.X - kHalf, p.Y + kHalf}});
        }
    const auto point = [&](int i, int j) { return static_cast<int32_t>(j * kGrid + i); };
    const auto span = [&](int32_t line, int32_t a, int32_t b) {
        ComplexSpanRecord s;
        s.LineIndex = line;
        s.StartPoint = a;
        s.EndPoint = b;
        f.Spans.push_back(s);
    };
    for (int kind : {2, 5})
        for (int j = 0; j < kGrid && static_cast<int>(f.Objects.size()) < kMembers; ++j)
            for (int i = 0; i + 1 < kGrid && static_cast<int>(f.Objects.size()) < kMembers; ++i) {
                const float x = static_cast<float>(i) * kBay, y = static_cast<float>(j) * kBay;
                add(kind, {{x, y - kHalf}, {x + kBay, y - kHalf}, {x + kBay, y + kHalf}, {x, y + kHalf}});
                if (kind == 2) span(j, point(i, j), point(i + 1, j));
                if (static_cast<int>(f.Objects.size()) >= kMembers) break;
                add(kind, {{y - kHalf, x}, {y + kHalf, x}, {y + kHalf, x + kBay}, {y - kHalf, x + kBay}});
                if (kind == 2) span(kGrid + j, point(j, i), point(j, i + 1));
            }
    return f;
}

}  // namespace tesk::bench
