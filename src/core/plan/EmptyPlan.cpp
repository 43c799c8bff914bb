#include "core/plan/EmptyPlan.h"

namespace tesk {
namespace {

void WritePoint(RecordWriter& out, const GridNodeRecord& n) {
    out.WriteInt32(0);  // State
    out.WriteInt32(n.State);
    out.WriteSingle(n.X());
    out.WriteSingle(n.Y());
    out.WriteZeros(3 * 4 + 4 * 4);  // setbacks, screen position and offsets
    out.WriteZeros(8);              // Name string[6] and its padding
    out.WriteInt32(3);              // EccModeX
    out.WriteInt32(3);              // EccModeY
    out.WriteZeros(4 * 4);          // eccentricities and rotations
    out.WriteSingle(kPlanUnset);    // Level
    out.WriteSingle(kPlanUnset);    // GroundLevel
}

void WriteEndCode(RecordWriter& out, bool outer) { out.WriteShortString(outer ? "A" : "C", 1); }

void WriteSpan(RecordWriter& out, const GridModel& m, int street, int k) {
    const auto& segs = m.Segments[street];
    const auto& s = segs[k];
    const int count = m.SegmentCounts[street];
    out.WriteInt32(0);  // BeamState
    RecordWriter seg;
    s.Write(seg);
    out.WriteBytes(std::string_view(seg.Bytes()).substr(4));
    out.WriteZeros(8);  // BeamName and padding
    out.WriteSingle(kPlanUnset);
    out.WriteSingle(kPlanUnset);
    WriteEndCode(out, k == 0 || segs[k - 1].Type == kSegHidden);
    WriteEndCode(out, k == count - 1 || segs[k + 1].Type == kSegHidden);
    out.WriteInt32(3);  // BeamEccMode
    out.WriteZeros(4);  // BeamEccValue
    out.WriteInt32(0);  // WallState
    out.WriteInt32(s.From);
    out.WriteInt32(s.To);
    out.WriteZeros(8);  // WallName and padding
    out.WriteSingle(kPlanUnset);
    out.WriteSingle(kPlanUnset);
    out.WriteInt32(3);  // WallEccMode
    out.WriteZeros(4);  // WallEccValue
    out.WriteInt32(s.ArcStart);
    out.WriteInt32(s.ArcEnd);
    // The opening block of the older files: zeros up to five int32 1 at its end.
    out.WriteZeros(272 - 120);
    for (int i = 0; i < 5; ++i) out.WriteInt32(1);
}

}  // namespace

void WritePlanGridPart(RecordWriter& out, const GridModel& m) {
    out.WriteInt32(m.NodeCount);
    for (int i = 0; i < m.NodeCount; ++i) m.Nodes[i].Write(out);
    out.WriteInt32(m.StreetCount);
    for (int s = 0; s < m.StreetCount; ++s) out.WriteInt32(m.SegmentCounts[s]);
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) m.Segments[s][k].Write(out);
    for (int s = 0; s < m.StreetCount; ++s) out.WriteShortString(m.StreetNames[s], kGridNameBytes);
}

EmptyPlanFiles EmptyPlanFloor(const GridModel& m) {
    int segments = 0;
    for (int s = 0; s < m.StreetCount; ++s) segments += m.SegmentCounts[s];

    RecordWriter fsz;
    fsz.WriteInt32(m.NodeCount);
    for (int i = 0; i < m.NodeCount; ++i) WritePoint(fsz, m.Nodes[i]);
    fsz.WriteInt32(m.StreetCount);
    for (int s = 0; s < m.StreetCount; ++s) fsz.WriteInt32(m.SegmentCounts[s]);
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) WriteSpan(fsz, m, s, k);
    fsz.WriteInt32(0);  // pressure slabs
    fsz.WriteInt32(0);  // slabs
    WritePlanGridPart(fsz, m);

    RecordWriter ra;
    for (int i = 0; i < m.NodeCount; ++i) ra.WriteSingle(kPlanUnset);

    EmptyPlanFiles f;
    f.fsz = fsz.Take();
    f.ra = ra.Take();
    f.iron.assign(kFszIronSize * m.NodeCount, '\0');
    f.sr.assign(2 * kFszSRSize * segments, '\0');
    f.srDetail.assign(2 * kFszSRDetailSize * segments, '\0');
    return f;
}

std::string PlanVersionBytes() {
    RecordWriter out;
    out.WriteInt32(kFszFormatVersion);
    return out.Take();
}

}  // namespace tesk
