// The beams and walls that run along the picked line, cut lengthwise from their start end to
// their far end.

#include <cmath>
#include <vector>

#include "core/calc/CalcJoints.h"
#include "core/composite/SectionBuild.h"

namespace tesk::section {

namespace {

bool OnPickedLine(const SectionSource& source, const SectionModel& model, int32_t floor,
                  const ComplexObjectRecord& object) {
    const int32_t line = object.Place.PointOrLine;
    if (!model.Line.SectionLineNamed) return line == source.PickedLineIndex;
    const auto k = source.FirstSpanOf(floor, line);
    return k &&
           source.Spans[static_cast<std::size_t>(floor)][*k].LineName.Sjis() == model.Line.SectionLineKey;
}

// The station of the start node and its position; the last station when none is.
struct StartStation {
    GeoPoint A{}, B{};
    float Position = 0;
};

StartStation FindStartStation(std::span<const SectionMemberRecord> stations, float p0, int32_t node) {
    StartStation at{{}, {}, p0};
    for (const SectionMemberRecord& station : stations) {
        if (station.Label == kSetbackLabel) continue;
        at.A = {station.X1, station.Y1};
        at.B = {station.X2, station.Y2};
        if (station.FromPoint == node) break;
        at.Position += Distance(at.A, at.B);
    }
    return at;
}

// Where an end edge meets the section, as X along it.
float StraightEnd(const StartStation& at, GeoPoint c, GeoPoint d) {
    const GeoSegment line = ExtendSegment(at.A.x, at.A.y, at.B.x, at.B.y, 20);
    const GeoSegment edge = ExtendSegment(c.x, c.y, d.x, d.y, 20);
    GeoPoint p{};
    if (!CrossSegments(line, edge, p)) p = {edge.x1, edge.y1};
    const bool behind = (p.x - at.A.x) * (at.B.x - at.A.x) < 0 || (p.y - at.A.y) * (at.B.y - at.A.y) < 0;
    return (behind ? -1.0f : 1.0f) * Distance(p, at.A) + at.Position;
}

float ArcEnd(const FloorFrame& frame, const GeoArc& wide, GeoPoint c, GeoPoint d) {
    bool found1 = false, found2 = false;
    GeoPoint p1{}, p2{};
    GeoPoint p = c;
    if (CrossArcSegment(wide, {c.x, c.y, d.x, d.y}, found1, found2, p1, p2)) p = found2 ? p2 : p1;
    return ArcLength(frame.Origin.x, frame.Origin.y, wide.centreX, wide.centreY, p.x, p.y, frame.FloorRadius);
}

// The beam's bottom corner at one end meets the side of the vertical part at its node.
void MeetEnd(const SectionModel& model, int32_t floor, const GeoSegment& bottom, int32_t node, bool startEnd,
             SectionVertexRecord& corner) {
    const auto side = EndSide(model, floor, node, startEnd);
    GeoPoint p{};
    if (side && CrossSegments(bottom, *side, p)) {
        corner.X = p.x;
        corner.Y = p.y;
    }
}

}  // namespace

void MakeAlongLineParts(ComplexStore& store, const SectionSource& source, SectionModel& model,
                        const FloorFrame& frame, int32_t kind) {
    const int32_t f = frame.Floor;
    for (const ComplexObjectRecord& object : store.ObjectLists[static_cast<std::size_t>(f)]) {
        if (object.State == -1 || object.Kind != kind || !OnPickedLine(source, model, f, object)) continue;
        const auto nodes =
            NodesOf(source, f, object.Place.PointOrLine, object.Place.FirstSpan, object.Place.SpanCount);
        std::vector<GeoPoint> corners;
        for (const ComplexVertexRecord& v : OutlineOf(store, f, object))
            if (v.Corner != 0) corners.push_back({v.X, v.Y});
        if (!nodes || corners.size() < 4) continue;

        SectionPartRecord part;
        part.Kind = kind;
        part.Name = object.Name.Text();
        part.Ref = object.Place.PointOrLine;
        part.FirstSpan = object.Place.FirstSpan;
        part.SpanCount = object.Place.SpanCount;
        part.Level1 = object.Place.Level1;
        part.Level2 = object.Place.Level2;
        const auto partIndex =
            static_cast<int32_t>(model.SectionPartLists[static_cast<std::size_t>(f)].size());
        const StartStation at = FindStartStation(Stations(model, frame), frame.StartPosition, nodes->Start);
        const bool selected = object.Place.Colour == kSelectedColour;
        if (kind == kPartBeam) {
            part.Color = selected                 ? kSelectedColour
                         : StartsWithF(part.Name) ? kFootingPartColour
                                                  : kColumnPartColour;
            if (selected) model.SelectedSectionPart = partIndex;
            FindGirderInList(store.GirderLists, f, part.Name, model.Values, store.WorkGirder);
        } else {
            part.Color = selected ? kSelectedColour : kWallPartColour;
            FindWallInList(store.WallList, part.Name, model.Values, store.WorkWall);
        }

        const bool arc = (object.State == 2 || object.State == -2) && frame.FloorArc;
        float x1 = 0, x2 = 0;
        if (arc) {
            const GeoArc wide = WidenArc(*frame.FloorArc, Stations(model, frame).front().Radius);
            x1 = ArcEnd(frame, wide, corners[0], corners[3]);
            x2 = ArcEnd(frame, wide, corners[1], corners[2]);
        } else {
            x1 = StraightEnd(at, corners[0], corners[3]);
            x2 = StraightEnd(at, corners[1], corners[2]);
        }

        if (kind == kPartWall) {
            float yb = frame.Level, yt = frame.Top;
            if (f == 1) {
                yb = -(part.Level1 + part.Level2) / 2;
                yt = 0;
            }
            const float y1 = part.Level1 >= 9000 ? yt : yb + part.Level1;
            const float y2 = part.Level2 >= 9000 ? yt : yb + part.Level2;
            auto& work = model.SectionVertex2Lists[static_cast<std::size_t>(f)];
            part.FirstVertex = static_cast<int32_t>(work.size());
            part.EndVertex = part.FirstVertex + 4;
            model.SectionPartLists[static_cast<std::size_t>(f)].push_back(part);
            work.insert(work.end(), {{0, x1, y1}, {1, x1, yb}, {2, x2, yb}, {3, x2, y2}});
            continue;
        }

        const float d = model.Values.SectionBeamDepthB;
        const float tp = frame.Top;
        const float radius = arc ? frame.FloorRadius : 0;
        SectionVertexRecord start{0, x1, tp + part.Level1 - d, radius};
        SectionVertexRecord end{0, x2, tp + part.Level2 - d, radius};
        // The bottom runs from the start's depth to the far end's, so a sloped beam stays whole.
        const GeoSegment bottom = ExtendSegment(x1, start.Y, x2, end.Y, 10);
        MeetEnd(model, f, bottom, nodes->Start, true, start);
        MeetEnd(model, f, bottom, nodes->End, false, end);
        const float top1 = tp + part.Level1, top2 = tp + part.Level2;
        AddPart(model, f, std::move(part), {{0, x1, top1, radius}, start, end, {0, x2, top2, radius}});
    }
}

}  // namespace tesk::section
