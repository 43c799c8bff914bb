#pragma once
// Composite floors made in code for the section tests: grid points, spans of plan lines,
// member objects with their outlines, member-list entries and the storey heights.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/composite/ComplexStore.h"
#include "core/composite/SectionMembers.h"

namespace tesk::test {

// An object of the store's floor with its outline; corner flags on every vertex.
inline ComplexObjectRecord& AddOutlinedObject(ComplexStore& store, int32_t floor, int32_t kind,
                                              const std::string& name, int32_t pointOrLine,
                                              const std::vector<std::pair<float, float>>& outline,
                                              float level1 = 0, float level2 = 0) {
    auto& vertices = store.VertexLists[static_cast<std::size_t>(floor)];
    ComplexObjectRecord o;
    o.Kind = kind;
    o.Name.Set(name);
    o.Place.PointOrLine = pointOrLine;
    o.Place.Level1 = level1;
    o.Place.Level2 = level2;
    o.FirstVertex = static_cast<int32_t>(vertices.size());
    for (const auto& [x, y] : outline) {
        ComplexVertexRecord v;
        v.X = x;
        v.Y = y;
        v.Corner = 1;
        vertices.push_back(v);
    }
    o.EndVertex = static_cast<int32_t>(vertices.size());
    auto& objects = store.ObjectLists[static_cast<std::size_t>(floor)];
    objects.push_back(o);
    return objects.back();
}

struct SectionFloors {
    ComplexStore Store{"/nonexistent"};
    PerFloor<ComplexSpanRecord>& Spans = Store.SpanLists;
    PerFloor<ComplexGridPointRecord>& Points = Store.GridPointLists;
    // H(0) 0.5; floors 1..3: 3.0, 3.5, 4.0; higher floors 4.0.
    std::vector<float> Heights = std::vector<float>(kMaxFloors + 1, 4.0f);
    int32_t FloorCount = 3;

    SectionFloors() : SectionFloors(std::filesystem::path("/nonexistent")) {}
    // With the store's files in the folder.
    explicit SectionFloors(const std::filesystem::path& workDir) : Store(workDir) {
        Heights[0] = 0.5f;
        Heights[1] = 3.0f;
        Heights[2] = 3.5f;
    }
    SectionFloors(const SectionFloors&) = delete;
    SectionFloors& operator=(const SectionFloors&) = delete;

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

    // An object with its outline; corner flags on every vertex.
    ComplexObjectRecord& AddObject(int32_t floor, int32_t kind, const std::string& name, int32_t pointOrLine,
                                   const std::vector<std::pair<float, float>>& outline, float level1 = 0,
                                   float level2 = 0) {
        return AddOutlinedObject(Store, floor, kind, name, pointOrLine, outline, level1, level2);
    }

    // A square column or footing of the half width round a grid point.
    ComplexObjectRecord& AddColumn(int32_t floor, const std::string& name, int32_t point, float half,
                                   float level1) {
        const ComplexGridPointRecord& g =
            Points[static_cast<std::size_t>(floor)][static_cast<std::size_t>(point)];
        return AddObject(floor, 1, name, point,
                         {{g.X - half, g.Y - half},
                          {g.X + half, g.Y - half},
                          {g.X + half, g.Y + half},
                          {g.X - half, g.Y + half}},
                         level1, level1);
    }

    // A beam or wall along y = 0 from x1 to x2, corners c1 (start) c2 c3 (far end) c4.
    ComplexObjectRecord& AddAlong(int32_t floor, int32_t kind, const std::string& name, int32_t line,
                                  int32_t firstSpan, int32_t spanCount, float x1, float x2, float level1,
                                  float level2, float half = 0.15f) {
        ComplexObjectRecord& o = AddObject(
            floor, kind, name, line, {{x1, half}, {x2, half}, {x2, -half}, {x1, -half}}, level1, level2);
        o.Place.FirstSpan = firstSpan;
        o.Place.SpanCount = spanCount;
        return o;
    }

    void AddGirder(int32_t floor, const std::string& name, float depth) {
        GirderLstRecord g;
        g.Name.text = name;
        g.Sections[1].Depth = depth;
        Store.GirderLists[static_cast<std::size_t>(floor)].push_back(g);
    }

    void AddFooting(const std::string& name, float baseHeight, float slopeHeight) {
        FootingLstRecord r;
        r.Name.text = name;
        r.H1 = baseHeight;
        r.H2 = slopeHeight;
        Store.FootingList.push_back(r);
    }

    // Floor 1 of the thickening tests: line X1 from (0, 0) to (6, 0) in one span, beam G1 of
    // width 0.4 between x 0.5 and 5.5 (corners (0.5, 0.2), (5.5, 0.2), (5.5, -0.2), (0.5, -0.2));
    // line X2 along y = 5 through (0, 5), (4, 5), (10, 5), beam G2 of width 0.4 on its second
    // span between x 4.5 and 9.5.
    void AddThickeningBeams() {
        AddLine(1, 0, "X1", {{0, 0}, {6, 0}});
        AddLine(1, 1, "X2", {{0, 5}, {4, 5}, {10, 5}});
        AddAlong(1, 2, "G1", 0, 0, 1, 0.5f, 5.5f, 3.0f, 3.2f, 0.2f);
        ComplexObjectRecord& g2 =
            AddObject(1, 2, "G2", 1, {{4.5f, 5.2f}, {9.5f, 5.2f}, {9.5f, 4.8f}, {4.5f, 4.8f}}, 3.0f, 3.0f);
        g2.Place.FirstSpan = 1;
        g2.Place.SpanCount = 1;
    }

    SectionSource Source(int32_t currentFloor, int32_t pickedLine) const {
        return {FloorCount, currentFloor, pickedLine, Spans, Points, Heights};
    }
};

}  // namespace tesk::test
