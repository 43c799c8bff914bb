#include "core/plan/EmptyPlan.h"

namespace tesk {
namespace {

FszPointRecord EmptyPoint(const GridNodeRecord& n) {
    FszPointRecord p;
    p.NodeState = n.State;
    p.X = n.X();
    p.Y = n.Y();
    return p;
}

// A span of its own: the segment's points as its run, outer-end codes where the street ends.
FszSpanRecord EmptySpan(const GridModel& m, int street, int k) {
    const auto& segs = m.Segments[street];
    const auto& s = segs[k];
    const int count = m.SegmentCounts[street];
    FszSpanRecord r;
    r.SetSegment(s);
    r.BeamEndCodeStart.Set(k == 0 || segs[k - 1].Type == kSegHidden ? kEndCodeOuter : kEndCodeInner);
    r.BeamEndCodeEnd.Set(k == count - 1 || segs[k + 1].Type == kSegHidden ? kEndCodeOuter : kEndCodeInner);
    r.WallStart = s.From;
    r.WallEnd = s.To;
    r.WallArcStart = s.ArcStart;
    r.WallArcEnd = s.ArcEnd;
    // The opening block of the older files ends in five int32 1.
    for (std::size_t at = kFszLegacyOpeningBytes - 20; at < kFszLegacyOpeningBytes; at += 4)
        r.LegacyOpenings[at] = 1;
    return r;
}

}  // namespace

void WritePlanGridPart(RecordWriter& out, const GridModel& m) { WriteGridPart(out, m); }

EmptyPlanFiles EmptyPlanFloor(const GridModel& m) {
    RecordWriter fsz, ra, iron, sr, detail;
    fsz.WriteInt32(m.NodeCount);
    for (int i = 0; i < m.NodeCount; ++i) {
        EmptyPoint(m.Nodes[i]).Write(fsz);
        ra.WriteSingle(kPlanUnset);
        FszIronRecord{}.Write(iron);
    }
    fsz.WriteInt32(m.StreetCount);
    for (int s = 0; s < m.StreetCount; ++s) fsz.WriteInt32(m.SegmentCounts[s]);
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            EmptySpan(m, s, k).Write(fsz);
            FszSRRecord{}.Write(sr);
            FszSRDetailRecord{}.Write(detail);
        }
    // The pressure-slab block follows the slab block in the same shape.
    sr.WriteBytes(std::string(sr.Bytes()));
    detail.WriteBytes(std::string(detail.Bytes()));
    fsz.WriteInt32(0);  // pressure slabs
    fsz.WriteInt32(0);  // slabs
    WritePlanGridPart(fsz, m);

    EmptyPlanFiles f;
    f.fsz = fsz.Take();
    f.ra = ra.Take();
    f.iron = iron.Take();
    f.sr = sr.Take();
    f.srDetail = detail.Take();
    return f;
}

std::string PlanVersionBytes() {
    RecordWriter out;
    out.WriteInt32(kFszFormatVersion);
    return out.Take();
}

}  // namespace tesk
