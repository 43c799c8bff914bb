#include "core/composite/SectionParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/composite/SectionBuild.h"

namespace tesk {

namespace section {

std::span<const SectionMemberRecord> Stations(const SectionModel& model, const FloorFrame& frame) {
    return model.SectionMemberLists[static_cast<std::size_t>(frame.StationFloor)];
}

bool IsArc(float radius) { return std::fabs(radius) > 0.001f; }
bool StartsWithF(std::string_view name) { return name.starts_with('F') || name.starts_with('f'); }
float Distance(GeoPoint a, GeoPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::span<const ComplexVertexRecord> OutlineOf(const ComplexStore& store, int32_t floor,
                                               const ComplexObjectRecord& object) {
    return VertexRun(store.VertexLists[static_cast<std::size_t>(floor)], object.FirstVertex,
                     object.EndVertex);
}

std::optional<MemberNodes> NodesOf(const SectionSource& source, int32_t floor, int32_t lineIndex,
                                   int32_t firstSpan, int32_t spanCount) {
    const auto& spans = source.Spans[static_cast<std::size_t>(floor)];
    const auto k = source.FirstSpanOf(floor, lineIndex);
    if (!k || firstSpan < 0 || spanCount < 1) return std::nullopt;
    const std::size_t first = *k + static_cast<std::size_t>(firstSpan);
    const std::size_t last = first + static_cast<std::size_t>(spanCount) - 1;
    if (last >= spans.size()) return std::nullopt;
    return MemberNodes{SpanPointIndex(spans[first].StartPoint), SpanPointIndex(spans[last].EndPoint)};
}

GeoArc WidenArc(const GeoArc& arc, float radius) {
    const float r = std::fabs(radius);
    const float fromX = arc.centreX + r;
    const float rs = ArcAngleRatio(fromX, arc.centreY, arc.centreX, arc.centreY, arc.startX, arc.startY, r);
    const float re = ArcAngleRatio(fromX, arc.centreY, arc.centreX, arc.centreY, arc.endX, arc.endY, r);
    const float sweep = re < rs ? re - rs + 1 : re - rs;
    const float circle = static_cast<float>(2 * std::numbers::pi) * r;
    float w = (1 - sweep) / 3;
    if (circle * w > 10) w = 10 / circle;
    float start = rs - w;
    if (start < 0) start = 1 - std::fabs(start);
    float end = re + w;
    if (end > 1) end -= 1;
    const auto at = [&](float ratio) {
        const double t = 2 * std::numbers::pi * ratio;
        return GeoPoint{static_cast<float>(arc.centreX + r * std::cos(t)),
                        static_cast<float>(arc.centreY + r * std::sin(t))};
    };
    GeoArc wide = arc;
    const GeoPoint s = at(start), e = at(end);
    wide.startX = s.x;
    wide.startY = s.y;
    wide.endX = e.x;
    wide.endY = e.y;
    return wide;
}

void AddPart(SectionModel& model, int32_t floor, SectionPartRecord part,
             std::initializer_list<SectionVertexRecord> vertices) {
    auto& list = model.SectionVertexLists[static_cast<std::size_t>(floor)];
    part.FirstVertex = static_cast<int32_t>(list.size());
    list.insert(list.end(), vertices);
    part.EndVertex = static_cast<int32_t>(list.size());
    model.SectionPartLists[static_cast<std::size_t>(floor)].push_back(std::move(part));
}

std::optional<GeoSegment> EndSide(const SectionModel& model, int32_t floor, int32_t node, bool startEnd) {
    for (const SectionPartRecord& part : model.SectionPartLists[static_cast<std::size_t>(floor)]) {
        if (part.Kind != kPartVertical || part.Crossing != 0 || part.Ref != node) continue;
        const auto run = VertexRun(model.SectionVertexLists[static_cast<std::size_t>(floor)],
                                   part.FirstVertex, part.EndVertex);
        if (run.size() != 4 && run.size() != 6) return std::nullopt;
        const std::size_t k = startEnd ? run.size() - 2 : 0;
        const SectionVertexRecord& v = run[k];
        const SectionVertexRecord& w = run[k + 1];
        if (v.X >= 9999 || w.X >= 9999 || SamePoint(v.X, v.Y, w.X, w.Y)) return std::nullopt;
        return GeoSegment{v.X, v.Y, w.X, w.Y};
    }
    return std::nullopt;
}

}  // namespace section

using namespace section;

namespace {

template <class T>
void ClearFloors(PerFloor<T>& lists, int32_t floorCount) {
    for (int32_t f = 1; f <= std::min(floorCount, kMaxFloors); ++f)
        lists[static_cast<std::size_t>(f)].clear();
}

float Height(const SectionSource& source, int32_t floor) { return source.Height(floor); }

// The floor arc runs counter-clockwise from the first station's point to the last one's.
void SetFloorArc(FloorFrame& frame, std::span<const SectionMemberRecord> stations) {
    if (stations.empty() || !IsArc(stations.front().Radius)) return;
    const SectionMemberRecord& first = stations.front();
    const SectionMemberRecord& last = stations.back();
    GeoPoint start{first.X1, first.Y1}, end{last.X1, last.Y1};
    if (first.Radius <= 0) std::swap(start, end);
    frame.FloorRadius = first.Radius;
    frame.FloorArc = GeoArc{first.CentreX,           first.CentreY, 0,       0,     0,
                            std::fabs(first.Radius), start.x,       start.y, end.x, end.y};
}

}  // namespace

SectionSource SectionSourceOf(const ComplexStore& store, int32_t floorCount, int32_t currentFloor,
                              int32_t pickedLineIndex, std::span<const float> floorHeights) {
    return {floorCount, currentFloor, pickedLineIndex, store.SpanLists, store.GridPointLists, floorHeights};
}

void ClearSectionParts(SectionModel& model, int32_t floorCount) {
    ClearFloors(model.SectionPartLists, floorCount);
}
void ClearSectionVertices(SectionModel& model, int32_t floorCount) {
    ClearFloors(model.SectionVertexLists, floorCount);
}
void ClearSectionVertices2(SectionModel& model, int32_t floorCount) {
    ClearFloors(model.SectionVertex2Lists, floorCount);
}
void ClearSectionPartCopies(SectionModel& model, int32_t floorCount) {
    ClearFloors(model.SectionPartCopyLists, floorCount);
}
void ClearSectionVertexCopies(SectionModel& model, int32_t floorCount) {
    ClearFloors(model.SectionVertexCopyLists, floorCount);
}

void CopySectionParts(SectionModel& model, int32_t floorCount) {
    for (int32_t f = 1; f <= std::min(floorCount, kMaxFloors); ++f) {
        const auto k = static_cast<std::size_t>(f);
        model.SectionPartCopyLists[k] = model.SectionPartLists[k];
        model.SectionVertexCopyLists[k] = model.SectionVertexLists[k];
    }
}

std::string GetLineName(const SectionSource& source, int32_t floor, int32_t lineIndex) {
    if (floor < 1 || floor > std::min(source.FloorCount, kMaxFloors)) return {};
    const auto k = source.FirstSpanOf(floor, lineIndex);
    return k ? source.Spans[static_cast<std::size_t>(floor)][*k].LineName.Text() : std::string();
}

bool BuildSectionParts(ComplexStore& store, const SectionSource& source, SectionModel& model, int32_t a,
                       int32_t b) {
    const int32_t floorCount = std::clamp(source.FloorCount, 1, kMaxFloors);
    ClearSectionParts(model, floorCount);
    ClearSectionVertices(model, floorCount);
    ClearSectionVertices2(model, floorCount);
    const int32_t current = source.CurrentFloor;
    const bool named = model.Line.SectionLineNamed;
    if (!named) {
        a = current;
        b = std::min(current + 1, floorCount);
    }
    a = std::max(a, 1);
    b = std::min(b, floorCount);

    GeoPoint origin{};
    const int32_t originFloor = model.Line.SectionOriginFloor;
    if (originFloor >= 1 && originFloor <= floorCount &&
        !model.SectionMemberLists[static_cast<std::size_t>(originFloor)].empty()) {
        const SectionMemberRecord& o =
            model.SectionMemberLists[static_cast<std::size_t>(originFloor)].front();
        origin = {o.X1, o.Y1};
    }

    float level = Height(source, 0);
    if (a >= 2) {
        level = 0;
        for (int32_t f = 1; f < a; ++f) level += Height(source, f);
    }
    for (int32_t f = a; f <= b; level += Height(source, f), ++f) {
        FloorFrame frame;
        frame.Floor = f;
        frame.Level = level;
        frame.Top = level + Height(source, f);
        frame.Origin = origin;
        const bool own = named && !model.SectionMemberLists[static_cast<std::size_t>(f)].empty();
        frame.StationFloor = f == current || own ? f : current;
        if (current < 1 || current > floorCount) frame.StationFloor = f;
        const auto stations = Stations(model, frame);
        if (!stations.empty()) {
            const SectionMemberRecord& first = stations.front();
            const bool atOrigin =
                std::fabs(first.X1 - origin.x) <= 0.001f && std::fabs(first.Y1 - origin.y) <= 0.001f;
            frame.StartPosition = atOrigin ? 0 : first.Position;
        }
        SetFloorArc(frame, stations);
        MakeStationParts(store, source, model, frame);
        if (named || f == current) {
            MakeAlongLineParts(store, source, model, frame, kPartBeam);
            MakeAlongLineParts(store, source, model, frame, kPartWall);
        }
    }
    return FitSectionParts(source, model, a, b);
}

}  // namespace tesk
