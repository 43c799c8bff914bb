#pragma once
// Composite floors made in code for the section tests: grid points, spans of plan lines and
// the storey heights.

#include <string>
#include <vector>

#include "core/composite/SectionMembers.h"

namespace tesk::test {

struct SectionFloors {
    PerFloor<ComplexSpanRecord> Spans;
    PerFloor<ComplexGridPointRecord> Points;
    std::vector<float> Heights = std::vector<float>(kMaxFloors + 1, 0.0f);
    int32_t FloorCount = 1;

    int32_t AddPoint(int32_t floor, float x, float y, float dx = 0, float dy = 0) {
        auto& points = Points[static_cast<std::size_t>(floor)];
        ComplexGridPointRecord p;
        p.X = x;
        p.Y = y;
        p.MoveX = dx;
        p.MoveY = dy;
        points.push_back(p);
        return static_cast<int32_t>(points.size()) - 1;
    }

    // A span between two points; radius and centre for an arc.
    ComplexSpanRecord& AddSpan(int32_t floor, int32_t line, const std::string& name, int32_t from, int32_t to,
                               float radius = 0, float cx = 0, float cy = 0) {
        auto& spans = Spans[static_cast<std::size_t>(floor)];
        ComplexSpanRecord s;
        s.LineIndex = line;
        int32_t position = 0;
        for (const ComplexSpanRecord& other : spans) position += other.LineIndex == line ? 1 : 0;
        s.PositionInLine = position;
        s.LineName.Set(name);
        s.StartPoint = from;
        s.EndPoint = to;
        s.SpanType = radius != 0 ? 2 : 0;
        s.ArcRadius = radius;
        s.ArcCentreX = cx;
        s.ArcCentreY = cy;
        spans.push_back(s);
        return spans.back();
    }

    // A straight line through the points, each with its grid point; the point indexes.
    std::vector<int32_t> AddLine(int32_t floor, int32_t line, const std::string& name,
                                 const std::vector<std::pair<float, float>>& at) {
        std::vector<int32_t> k;
        for (const auto& [x, y] : at) k.push_back(AddPoint(floor, x, y));
        for (std::size_t i = 0; i + 1 < k.size(); ++i) AddSpan(floor, line, name, k[i], k[i + 1]);
        return k;
    }

    SectionSource Source(int32_t currentFloor, int32_t pickedLine) const {
        return {FloorCount, currentFloor, pickedLine, Spans, Points, Heights};
    }
};

}  // namespace tesk::test
