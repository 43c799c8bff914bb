#pragma once
// The floor pre-pass of the pressure slabs and the continuity of their edges: every slab is
// registered on the segments of its outline with its level and the bars that end on each edge,
// and an edge is measured into the part that runs on into a neighbour slab of the same level
// and bars and the part that ends there.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/members/RPlateFootings.h"
#include "core/calc/members/SlabCalcS.h"

namespace tesk {

// The slabs on the two sides of one segment of the floor (first slab side 1, second side 2).
struct SpanSlabRecord {
    int32_t SlabCount = 0;
    std::array<std::string, 2> SlabNames;
    std::array<int32_t, 2> SlabNumbers{};  // plan slots
    std::array<float, 2> TopLevels{}, BottomLevels{};
    std::array<int32_t, 2> Sides{};
    std::array<std::array<IronRow, 2>, 6> BarGroups{};  // [group][side]: the bars ending on the edge
};

using OutlineSegmentList = std::array<int32_t, kSlabEdges>;  // segment indices; kNoEdge empty

// What the pressure-slab engine keeps of a floor between its slabs.
struct RPlateFloorWork {
    std::vector<SpanSlabRecord> Spans;  // one per segment of the floor
    OutlineSegmentList OutlineSegments{};
    std::vector<uint8_t> Unformed;  // per plan slot: its outline cannot be formed (named once)
    FootingFloorCache Footings;     // the floor's footings, for every slab's deduction
};

inline constexpr const char* kRPlateThirdSlabMessage = "３枚以上の耐圧版が接する梁があります：";

// The segments of the slot's outline in outline order, up to the first entry above 9000; a
// segment the floor does not have is -1.
OutlineSegmentList PrepareRPlateEdges(const SlabDataSet& data, const FszSlabRecord& slot, std::size_t spans);

// The segments of edge e: from its first segment in the outline up to the first segment of the
// next edge.
OutlineSegmentList CollectEdgeSegments(const SlabOutlineWork& o, const OutlineSegmentList& outline, int e);

// Registers the current slab (MemberIndex, MemberName, its levels) on every segment of its
// outline and gives its side of each the six bar rows of the direction whose bars end on that
// edge. A third slab on a segment is reported and not registered.
void RegisterRPlateSpans(CalcWork& w, const SlabDataSet& data, RPlateFloorWork& floor);

// OpenLength, JoinedLength, OpenEnds and JoinedEnds of edge e of the current slab.
void MeasureEdgeContinuity(CalcWork& w, const SlabOutlineWork& o, const RPlateFloorWork& floor,
                           const std::vector<FszPointRecord>& points,
                           const std::vector<PlanSpanRecord>& spans, int e);

}  // namespace tesk
