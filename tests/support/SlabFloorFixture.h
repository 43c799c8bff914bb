#pragma once
// Floor 1 of the slab engines' tests made in code: plan points, one street of one segment per
// member (streets L0, L1, ...) and the plan slots of slabs over them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Geometry.h"
#include "core/calc/CalcFsz.h"
#include "core/lists/LstRecords.h"

namespace tesk::test {

struct PlanSegment {
    int32_t a, b;  // the points it joins
    const char* name;
};

inline void AddSlabFloor(CalcFszInputs& plans, const std::vector<GeoPoint>& pts,
                         const std::vector<PlanSegment>& segs) {
    CalcFloorPlan& plan = plans.Floors[1];
    for (const GeoPoint& q : pts) {
        FszPointRecord p;
        p.X = q.x;
        p.Y = q.y;
        plan.PlanPoints.push_back(p);
        plan.PlanRubble.push_back(kPlanUnset);
    }
    FszFloorData& counts = plans.FszData[1];
    for (const PlanSegment& g : segs) {
        PlanSpanRecord r;
        r.Span.BeamStart = g.a;
        r.Span.BeamEnd = g.b;
        r.Span.BeamName.Set(g.name);
        plan.PlanSpans.push_back(r);
        counts.SpansPerLine.push_back(1);
        counts.StreetNames.push_back("L" + std::to_string(counts.StreetNames.size()));
    }
    counts.SpanLineCount = static_cast<int32_t>(segs.size());
}

// A girder 0.4 m wide and 0.6 m deep, top at 0, its formwork computed.
inline GirderLstRecord SlabFloorGirder(const char* name) {
    GirderLstRecord g;
    g.Name.text = name;
    g.Sections = {GirderSection{0.4f, 0.6f, 0, 0}, {0.4f, 0.6f, 0, 0}, {0.4f, 0.6f, 0, 0}};
    g.CalcFormwork = 1;
    return g;
}

// A slot over the vertices, edge k on the one segment of street streets[k].
inline FszSlabRecord SlabSlot(const char* name, const std::vector<int32_t>& vertices,
                              const std::vector<int32_t>& streets, int32_t bottom = 0) {
    FszSlabRecord r;
    r.Vertices.fill(9999);
    r.EdgeStreets.fill(9999);
    r.EdgeSegments.fill(9999);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        r.Vertices[k] = vertices[k];
        r.EdgeStreets[k] = streets[k];
        r.EdgeSegments[k] = 0;
    }
    r.Name.Set(name);
    r.BelowCode = bottom;
    return r;
}

// The slot of the first n points in order, edge k on street k.
inline FszSlabRecord RingSlot(const char* name, int n, int32_t bottom = 0) {
    std::vector<int32_t> v;
    for (int32_t k = 0; k < n; ++k) v.push_back(k);
    return SlabSlot(name, v, v, bottom);
}

}  // namespace tesk::test
