#pragma once
// What the steps of the section build share: the frame of one floor and small lookups.

#include <optional>
#include <span>

#include "core/base/Geometry.h"
#include "core/composite/SectionParts.h"

namespace tesk::section {

// One floor of the build.
struct FloorFrame {
    int32_t Floor = 1;
    int32_t StationFloor = 1;        // whose stations the floor uses
    float Level = 0, Top = 0;        // L(f), T(f)
    float StartPosition = 0;         // P0
    GeoPoint Origin{};               // O
    std::optional<GeoArc> FloorArc;  // on an arc section; counter-clockwise, radius |r|
    float FloorRadius = 0;           // the signed radius of the floor's first station
};

std::span<const SectionMemberRecord> Stations(const SectionModel& model, const FloorFrame& frame);

bool IsArc(float radius);
bool StartsWithF(std::string_view name);
float Distance(GeoPoint a, GeoPoint b);

// The vertex run [first, end) of the list; empty when it does not lie in it.
template <class List>
auto VertexRun(List& list, int32_t first, int32_t end) -> decltype(std::span(list)) {
    if (first < 0 || end < first || end > static_cast<int32_t>(list.size())) return {};
    return std::span(list).subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
}

// The object's outline in the floor's vertices; empty when its range does not fit.
std::span<const ComplexVertexRecord> OutlineOf(const ComplexStore& store, int32_t floor,
                                               const ComplexObjectRecord& object);

// The start node of the member's first span and the end node of its last; none when the spans
// are not on the floor.
struct MemberNodes {
    int32_t Start = 0, End = 0;
};
std::optional<MemberNodes> NodesOf(const SectionSource& source, int32_t floor, int32_t lineIndex,
                                   int32_t firstSpan, int32_t spanCount);

// The arc widened at both ends by a third of the rest of its circle, at most 10 m of arc each.
GeoArc WidenArc(const GeoArc& arc, float radius);

// Appends the part with its vertices to floor f.
void AddPart(SectionModel& model, int32_t floor, SectionPartRecord part,
             std::initializer_list<SectionVertexRecord> vertices);

// The side of the vertical part at the node that a beam or wall along the line meets: its right
// side at the member's start, its left side at the far end; none for a point-like side.
std::optional<GeoSegment> EndSide(const SectionModel& model, int32_t floor, int32_t node, bool startEnd);

// Steps of the floor.
void MakeStationParts(ComplexStore& store, const SectionSource& source, SectionModel& model,
                      const FloorFrame& frame);
void MakeAlongLineParts(ComplexStore& store, const SectionSource& source, SectionModel& model,
                        const FloorFrame& frame, int32_t kind);

}  // namespace tesk::section
