#include "core/calc/members/RPlateCalcS2.h"

#include <algorithm>
#include <cmath>

#include "core/calc/members/LineMemberEnds.h"

namespace tesk {

namespace {

bool Known(int32_t g, std::size_t count) { return g >= 0 && static_cast<std::size_t>(g) < count; }

// The plan position of one end of a segment (a stored index below 0 stands for index + 10000).
GeoPoint SegmentEnd(const FszSpanRecord& r, bool second, const std::vector<FszPointRecord>& points) {
    const bool straight = r.SegType == kSegStraight;
    int32_t i = second ? (straight ? r.BeamEnd : r.BeamArcEnd) : (straight ? r.BeamStart : r.BeamArcStart);
    if (i < 0) i += 10000;
    if (!Known(i, points.size())) return {0, 0};
    const FszPointRecord& p = points[static_cast<std::size_t>(i)];
    return {p.X, p.Y};
}

// The side of the current slab on the segment's record; -1 when it is not on it.
int SideOf(const SpanSlabRecord& r, int32_t slab) {
    for (int k = 0; k < std::min(r.SlabCount, 2); ++k)
        if (r.SlabNumbers[static_cast<std::size_t>(k)] == slab) return k;
    return -1;
}

bool SameBars(const IronRow& a, const IronRow& b) {
    return a.Dia1 == b.Dia1 && a.Dia2 == b.Dia2 && a.Number1 == b.Number1 && a.Number2 == b.Number2;
}

// Whether the two slabs on the segment meet with the same level and the same bars.
bool RunsOn(const SpanSlabRecord& r) {
    if (r.SlabCount < 2 || r.TopLevels[0] != r.TopLevels[1]) return false;
    return std::ranges::all_of(r.BarGroups, [](const auto& g) { return SameBars(g[0], g[1]); });
}

}  // namespace

OutlineSegmentList PrepareRPlateEdges(const SlabDataSet& data, const FszSlabRecord& slot, std::size_t spans) {
    OutlineSegmentList list;
    list.fill(kNoEdge);
    for (int p = 0; p < kSlabEdges; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (slot.EdgeStreets[i] > 9000 || slot.EdgeSegments[i] > 9000) break;
        list[i] = static_cast<int32_t>(SlabSegmentAt(data, slot, spans, p));
    }
    return list;
}

OutlineSegmentList CollectEdgeSegments(const SlabOutlineWork& o, const OutlineSegmentList& outline, int e) {
    OutlineSegmentList edge;
    edge.fill(kNoEdge);
    if (e < 0 || e >= kSlabEdges) return edge;
    const int32_t first = o.EdgeFirstSpan[static_cast<std::size_t>(e)];
    const int32_t next = e + 1 < kSlabEdges ? o.EdgeFirstSpan[static_cast<std::size_t>(e + 1)] : kNoEdge;
    const auto start = std::ranges::find(outline, first);
    if (first == kNoEdge || start == outline.end()) return edge;
    std::size_t n = 0;
    for (auto j = start; j != outline.end() && *j != kNoEdge && (j == start || *j != next); ++j)
        edge[n++] = *j;
    return edge;
}

void RegisterRPlateSpans(CalcWork& w, const SlabDataSet& data, RPlateFloorWork& floor) {
    const MemberWork& m = w.Member;
    const SlabOutlineWork& o = data.Outline;
    for (const int32_t g : floor.OutlineSegments) {
        if (g == kNoEdge) break;
        if (!Known(g, floor.Spans.size())) continue;
        SpanSlabRecord& r = floor.Spans[static_cast<std::size_t>(g)];
        if (SideOf(r, m.MemberIndex) >= 0) continue;
        if (r.SlabCount >= 2) {
            ReportOncePerFloor(w, kRPlateThirdSlabMessage + SlabLabel(w));
            continue;
        }
        const auto k = static_cast<std::size_t>(r.SlabCount++);
        r.SlabNames[k] = m.MemberName;
        r.SlabNumbers[k] = m.MemberIndex;
        r.TopLevels[k] = m.SlabTopLevel;
        r.BottomLevels[k] = m.SlabBottomLevel;
        r.Sides[k] = static_cast<int32_t>(k) + 1;
    }
    for (int e = 0; e < o.EdgeCount; ++e) {
        // The direction-1 bars end on the edges of SlabBarEnds 2 and 3: their rows 1..6.
        const bool shortBars = e == o.BarEndEdges[2] || e == o.BarEndEdges[3];
        const std::size_t base = shortBars ? 0 : 6;
        for (const int32_t g : CollectEdgeSegments(o, floor.OutlineSegments, e)) {
            if (g == kNoEdge) break;
            if (!Known(g, floor.Spans.size())) continue;
            SpanSlabRecord& r = floor.Spans[static_cast<std::size_t>(g)];
            const int side = SideOf(r, m.MemberIndex);
            if (side < 0) continue;
            for (std::size_t b = 0; b < 6; ++b)
                r.BarGroups[b][static_cast<std::size_t>(side)] = m.SlabRows[base + b];
        }
    }
}

void MeasureEdgeContinuity(CalcWork& w, const SlabOutlineWork& o, const RPlateFloorWork& floor,
                           const std::vector<FszPointRecord>& points,
                           const std::vector<PlanSpanRecord>& spans, int e) {
    if (e < 0 || e >= kSlabEdges) return;
    MemberWork& m = w.Member;
    const auto i = static_cast<std::size_t>(e);
    m.OpenLength[i] = m.JoinedLength[i] = 0;
    m.OpenEnds[i] = m.JoinedEnds[i] = 0;
    const OutlineSegmentList edge = CollectEdgeSegments(o, floor.OutlineSegments, e);
    for (std::size_t k = 0; k < edge.size() && edge[k] <= 9000; ++k) {
        const int32_t g = edge[k];
        if (!Known(g, spans.size()) || !Known(g, floor.Spans.size())) continue;
        const bool last = k + 1 == edge.size() || edge[k + 1] > 9000;
        const int32_t mark = k == 0 || last ? 10000 : 0;
        const FszSpanRecord& seg = spans[static_cast<std::size_t>(g)].Span;
        const GeoPoint a = SegmentEnd(seg, false, points), b = SegmentEnd(seg, true, points);
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (RunsOn(floor.Spans[static_cast<std::size_t>(g)])) {
            m.JoinedLength[i] += length;
            m.JoinedEnds[i] += mark;
        } else {
            m.OpenLength[i] += length;
            m.OpenEnds[i] += mark;
        }
    }
}

}  // namespace tesk
