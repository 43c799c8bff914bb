// The parts the section cuts at its stations: a footing or column standing there, else the
// cuts of a beam and a wall crossing the line there, else a marker.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/calc/CalcJoints.h"
#include "core/composite/SectionBuild.h"

namespace tesk::section {

namespace {

constexpr float kSameCrossing = 0.01f;
constexpr float kNodeMarkerHeight = 200;

struct Crossing {
    GeoPoint At{};
    float Along = 0;  // from the start of the widened station arc
};

// Up to two points where the section line cuts an outline, the second apart from the first.
struct Crossings {
    std::vector<Crossing> Taken;
    bool Full() const { return Taken.size() >= 2; }
    void Take(GeoPoint p, float along) {
        if (Full()) return;
        if (!Taken.empty() && std::fabs(p.x - Taken[0].At.x) <= kSameCrossing &&
            std::fabs(p.y - Taken[0].At.y) <= kSameCrossing)
            return;
        Taken.push_back({p, along});
    }
};

// One station with its cutting line.
struct StationCut {
    const SectionMemberRecord* Station = nullptr;
    GeoPoint A{}, B{};
    bool Arc = false, Last = false, Moved = false;
    float Position = 0;  // p
    GeoSegment Line{};   // straight sections
    GeoArc Plain{};      // arc sections: the station arc
    GeoArc Wide{};       // and widened unless last
    float Radius = 0;    // |r|

    float AlongWide(GeoPoint p) const {
        return ArcLength(Wide.startX, Wide.startY, Wide.centreX, Wide.centreY, p.x, p.y, Radius);
    }
    void TakeAll(Crossings& c, bool found1, bool found2, GeoPoint p1, GeoPoint p2) const {
        if (found1) c.Take(p1, AlongWide(p1));
        if (found2) c.Take(p2, AlongWide(p2));
    }
};

void CutEdge(const StationCut& cut, GeoPoint v1, GeoPoint v2, Crossings& c) {
    const GeoSegment edge{v1.x, v1.y, v2.x, v2.y};
    if (!cut.Arc) {
        GeoPoint p{};
        if (CrossSegments(cut.Line, edge, p)) c.Take(p, 0);
        return;
    }
    bool found1 = false, found2 = false;
    GeoPoint p1{}, p2{};
    if (CrossArcSegment(cut.Wide, edge, found1, found2, p1, p2)) cut.TakeAll(c, found1, found2, p1, p2);
}

Crossings CutEdges(const StationCut& cut, std::span<const ComplexVertexRecord> outline) {
    Crossings c;
    for (std::size_t k = 0; k < outline.size() && !c.Full(); ++k) {
        const ComplexVertexRecord& v = outline[k];
        const ComplexVertexRecord& w = outline[(k + 1) % outline.size()];
        CutEdge(cut, {v.X, v.Y}, {w.X, w.Y}, c);
    }
    return c;
}

// A circle, given by a point on it, as two half circles.
Crossings CutCircle(const StationCut& cut, const ComplexVertexRecord& v) {
    Crossings c;
    const float r = std::fabs(v.ArcRadius);
    const float t = ArcAngleRatio(v.ArcCentreX + r, v.ArcCentreY, v.ArcCentreX, v.ArcCentreY, v.X, v.Y, r);
    const double back = 2 * std::numbers::pi * (t + 0.5);
    const GeoPoint q{static_cast<float>(v.ArcCentreX + r * std::cos(back)),
                     static_cast<float>(v.ArcCentreY + r * std::sin(back))};
    const GeoArc halves[2] = {{v.ArcCentreX, v.ArcCentreY, 0, 0, 0, r, v.X, v.Y, q.x, q.y},
                              {v.ArcCentreX, v.ArcCentreY, 0, 0, 0, r, q.x, q.y, v.X, v.Y}};
    for (const GeoArc& half : halves) {
        bool found1 = false, found2 = false;
        GeoPoint p1{}, p2{};
        const bool hit = cut.Arc ? CrossArcs(cut.Wide, half, found1, found2, p1, p2)
                                 : CrossArcSegment(half, cut.Line, found1, found2, p1, p2);
        if (hit) cut.TakeAll(c, found1, found2, p1, p2);
    }
    return c;
}

struct Extent {
    float Left = 0, Right = 0;
};

Extent ArcExtent(const StationCut& cut, const FloorFrame& frame, const Crossings& c) {
    const GeoArc& from = frame.FloorArc ? *frame.FloorArc : cut.Wide;
    const auto along = [&](GeoPoint p) {
        return ArcLength(from.startX, from.startY, cut.Wide.centreX, cut.Wide.centreY, p.x, p.y, cut.Radius);
    };
    const float a1 = along(c.Taken[0].At), a2 = along(c.Taken[1].At);
    const float e = along({cut.Wide.endX, cut.Wide.endY});
    Extent x = c.Taken[1].Along <= c.Taken[0].Along ? Extent{a2, a1} : Extent{a1, a2};
    if (!cut.Last) {
        const float circle = static_cast<float>(2 * std::numbers::pi) * cut.Radius;
        for (float* v : {&x.Left, &x.Right})
            if (*v > e) *v = -(circle - *v);
    }
    return x;
}

// Both points are brought onto the station's own line, then measured from its point along it.
Extent StraightExtent(const StationCut& cut, const FloorFrame& frame, const Crossings& c) {
    const GeoPoint o = frame.Origin;
    const GeoPoint a{cut.A.x - o.x, cut.A.y - o.y}, b{cut.B.x - o.x, cut.B.y - o.y};
    const GeoSegment line = ExtendSegment(a.x, a.y, b.x, b.y, 20);
    GeoPoint p[2];
    for (int i = 0; i < 2; ++i)
        p[i] = {c.Taken[static_cast<std::size_t>(i)].At.x - o.x,
                c.Taken[static_cast<std::size_t>(i)].At.y - o.y};
    GeoPoint onLine[2] = {p[0], p[1]};
    for (int i = 0; i < 2; ++i) {
        const GeoPoint& q = p[i];
        const GeoPoint& other = p[1 - i];
        const GeoSegment across = ExtendSegment(q.x, q.y, q.x - (other.y - q.y), q.y + (other.x - q.x), 20);
        GeoPoint hit{};
        if (CrossSegments(across, line, hit)) onLine[i] = hit;
        onLine[i] = {onLine[i].x - a.x, onLine[i].y - a.y};
    }
    const bool alongX = std::fabs(cut.Station->X1 - cut.Station->X2) >= 0.01f;
    const auto axis = [&](GeoPoint& q) -> float& { return alongX ? q.x : q.y; };
    const float ax = alongX ? cut.Station->X1 : cut.Station->Y1;
    const float bx = alongX ? cut.Station->X2 : cut.Station->Y2;
    const bool forward = cut.Last ? bx < ax : ax < bx;
    if (!forward)
        for (GeoPoint& q : onLine) axis(q) = -axis(q);
    float d[2];
    for (int i = 0; i < 2; ++i) {
        const float sign = axis(onLine[i]) < 0 ? -1.0f : 1.0f;
        d[i] = std::hypot(onLine[i].x, onLine[i].y) * sign + cut.Position;
    }
    return axis(onLine[0]) < axis(onLine[1]) ? Extent{d[0], d[1]} : Extent{d[1], d[0]};
}

Extent ExtentOf(const StationCut& cut, const FloorFrame& frame, const Crossings& c) {
    return cut.Arc ? ArcExtent(cut, frame, c) : StraightExtent(cut, frame, c);
}

// The footings and columns of a floor by the x of their grid points, for the station lookups.
class StandingObjects {
  public:
    StandingObjects(const ComplexStore& store, const SectionSource& source, int32_t floor)
        : objects_(store.ObjectLists[static_cast<std::size_t>(floor)]) {
        for (std::size_t k = 0; k < objects_.size(); ++k) {
            const ComplexObjectRecord& object = objects_[k];
            if (object.State == -1 || object.Kind != kPartVertical) continue;
            if (const ComplexGridPointRecord* g = source.Point(floor, object.Place.PointOrLine))
                byX_.push_back({g->X, g->Y, k});
        }
        std::sort(byX_.begin(), byX_.end(), [](const Entry& a, const Entry& b) { return a.X < b.X; });
    }

    // The first in list order whose grid point lies within 0.01 of the point.
    const ComplexObjectRecord* At(GeoPoint a) const {
        auto it = std::lower_bound(byX_.begin(), byX_.end(), a.x - 0.01f,
                                   [](const Entry& e, float x) { return e.X < x; });
        std::size_t best = objects_.size();
        for (; it != byX_.end() && it->X <= a.x + 0.01f; ++it)
            if (std::fabs(it->X - a.x) < 0.01f && std::fabs(it->Y - a.y) < 0.01f)
                best = std::min(best, it->Index);
        return best < objects_.size() ? &objects_[best] : nullptr;
    }

  private:
    struct Entry {
        float X, Y;
        std::size_t Index;
    };
    const std::vector<ComplexObjectRecord>& objects_;
    std::vector<Entry> byX_;
};

// A moved column keeps its foot on the part below.
Extent BottomOf(const SectionSource& source, const SectionModel& model, const FloorFrame& frame,
                const StationCut& cut, Extent top) {
    const int32_t below = frame.Floor - 1;
    if (!cut.Moved || !model.Line.SectionLineNamed || below < 1) return top;
    const auto& parts = model.SectionPartLists[static_cast<std::size_t>(below)];
    const auto& vertices = model.SectionVertexLists[static_cast<std::size_t>(below)];
    for (const SectionPartRecord& part : parts) {
        if (part.Kind != kPartVertical || part.Crossing != 0) continue;
        const ComplexGridPointRecord* g = source.Point(below, part.Ref);
        if (!g || std::fabs(g->X - cut.A.x) >= 0.01f || std::fabs(g->Y - cut.A.y) >= 0.01f) continue;
        const auto run = VertexRun(vertices, part.FirstVertex, part.EndVertex);
        if (run.empty()) return top;
        return {run.front().X, run.back().X};
    }
    return top;
}

void MakeStandingPart(ComplexStore& store, const SectionSource& source, SectionModel& model,
                      const FloorFrame& frame, const StationCut& cut, const ComplexObjectRecord& object,
                      const Crossings& c) {
    const Extent x = ExtentOf(cut, frame, c);
    const Extent bottom = BottomOf(source, model, frame, cut, x);
    SectionPartRecord part;
    part.Kind = object.Kind;
    part.Name = object.Name.Text();
    part.Ref = object.Place.PointOrLine;
    part.FirstSpan = object.Place.FirstSpan;
    part.Level1 = object.Place.Level1;
    part.Level2 = object.Place.Level2;
    if (StartsWithF(part.Name)) {
        part.Color = kFootingPartColour;
        FindFootingInList(store.FootingList, part.Name, model.Values, store.WorkFooting);
        const float hb = model.Values.SectionFootingBaseHeight, hs = model.Values.SectionFootingSlopeHeight;
        const float b0 = frame.Top + part.Level1;
        if (std::fabs(hs) > 0.01f) {
            const float xm = x.Left + (x.Right - x.Left) / 2;
            AddPart(model, frame.Floor, std::move(part),
                    {{0, x.Left, b0 + hb},
                     {0, bottom.Left, b0},
                     {0, bottom.Right, b0},
                     {0, x.Right, b0 + hb},
                     {0, xm, b0 + hb + hs},
                     {0, xm, b0 + hb + hs}});
        } else {
            AddPart(
                model, frame.Floor, std::move(part),
                {{0, x.Left, b0 + hb}, {0, bottom.Left, b0}, {0, bottom.Right, b0}, {0, x.Right, b0 + hb}});
        }
        return;
    }
    part.Color = kColumnPartColour;
    FindFootingInList(store.FootingList, part.Name, model.Values, store.WorkFooting);
    const float l = frame.Level, top = l + part.Level1;
    AddPart(model, frame.Floor, std::move(part),
            {{0, x.Left, top}, {0, bottom.Left, l}, {0, bottom.Right, l}, {0, x.Right, top}});
}

// The line of the first other span that starts or ends at the station's grid point.
std::optional<int32_t> CrossingLine(const SectionSource& source, const SectionModel& model, int32_t floor,
                                    int32_t point) {
    for (const ComplexSpanRecord& span : source.Spans[static_cast<std::size_t>(floor)]) {
        if (SpanPointIndex(span.StartPoint) != point && SpanPointIndex(span.EndPoint) != point) continue;
        if (span.LineIndex != source.PickedLineIndex && !SpanOfLine(source, model.Line, floor, span))
            return span.LineIndex;
    }
    return std::nullopt;
}

bool MakeCrossingCut(ComplexStore& store, SectionModel& model, const FloorFrame& frame, const StationCut& cut,
                     int32_t line, int32_t kind) {
    for (const ComplexObjectRecord& object : store.ObjectLists[static_cast<std::size_t>(frame.Floor)]) {
        if (object.State == -1 || object.Place.PointOrLine != line || object.Kind != kind) continue;
        const Crossings c = CutEdges(cut, OutlineOf(store, frame.Floor, object));
        if (!c.Full()) continue;
        const Extent x = ExtentOf(cut, frame, c);
        const float m = (object.Place.Level1 + object.Place.Level2) / 2;
        SectionPartRecord part;
        part.CutKind = kind == kPartBeam ? kCutCrossingBeam : kCutCrossingWall;
        part.Crossing = 1;
        part.Name = object.Name.Text();
        part.Ref = line;
        part.FirstSpan = object.Place.FirstSpan;
        part.SpanCount = object.Place.SpanCount;
        part.Level1 = part.Level2 = m;
        part.Color = kCutPartColour;
        if (kind == kPartBeam) {
            FindGirderInList(store.GirderLists, frame.Floor, part.Name, model.Values, store.WorkGirder);
            const float top = frame.Top + m, bottom = top - model.Values.SectionBeamDepthB;
            AddPart(model, frame.Floor, std::move(part),
                    {{0, x.Left, top}, {0, x.Left, bottom}, {0, x.Right, bottom}, {0, x.Right, top}});
        } else {
            FindWallInList(store.WallList, part.Name, model.Values, store.WorkWall);
            const float top = m >= 9000 ? frame.Top : frame.Level + m;
            AddPart(
                model, frame.Floor, std::move(part),
                {{0, x.Left, top}, {0, x.Left, frame.Level}, {0, x.Right, frame.Level}, {0, x.Right, top}});
        }
        return true;
    }
    return false;
}

void MakeNodeMarker(SectionModel& model, const FloorFrame& frame, const SectionMemberRecord& station) {
    SectionPartRecord part;
    part.Name = kNodeMarkerName;
    part.Ref = station.FromPoint;
    part.Color = kMarkerPartColour;
    const float x = station.Position;
    AddPart(model, frame.Floor, std::move(part),
            {{0, x, -kNodeMarkerHeight},
             {0, x, kNodeMarkerHeight},
             {0, x, -kNodeMarkerHeight},
             {0, x, kNodeMarkerHeight}});
}

StationCut CutOf(const SectionMemberRecord& station, std::span<const SectionMemberRecord> stations, float p) {
    StationCut cut;
    cut.Station = &station;
    cut.A = {station.X1, station.Y1};
    cut.B = {station.X2, station.Y2};
    cut.Last = &station == &stations.back();
    cut.Position = p;
    cut.Arc = IsArc(station.Radius);
    float shift = 0;
    if (std::fabs(station.DX1) > 0.001f || std::fabs(station.DY1) > 0.001f)
        shift = AlongLineShift(cut.A.x, cut.A.y, cut.B.x, cut.B.y, station.DX1, station.DY1) *
                (cut.Last ? -1 : 1);
    cut.Moved = std::fabs(shift) > 0.001f;
    if (!cut.Arc) {
        cut.Line = ExtendSegment(cut.A.x + station.DX1, cut.A.y + station.DY1, cut.B.x + station.DX1,
                                 cut.B.y + station.DY1, 10);
        return cut;
    }
    cut.Radius = std::fabs(station.Radius);
    GeoPoint start = cut.A, end = cut.B;
    if (cut.Last) {
        const SectionMemberRecord& first = stations.front();
        start = station.Radius <= 0 ? cut.A : cut.B;
        end = station.Radius <= 0 ? GeoPoint{first.X2, first.Y2} : GeoPoint{first.X1, first.Y1};
    } else if (station.Radius <= 0) {
        std::swap(start, end);
    }
    cut.Plain = {station.CentreX, station.CentreY, 0, 0, 0, cut.Radius, start.x, start.y, end.x, end.y};
    cut.Wide = cut.Last ? cut.Plain : WidenArc(cut.Plain, station.Radius);
    return cut;
}

}  // namespace

void MakeStationParts(ComplexStore& store, const SectionSource& source, SectionModel& model,
                      const FloorFrame& frame) {
    const auto stations = Stations(model, frame);
    float p = frame.StartPosition;
    const StandingObjects standing(store, source, frame.Floor);
    for (const SectionMemberRecord& station : stations) {
        if (station.Label == kSetbackLabel) continue;
        const StationCut cut = CutOf(station, stations, p);
        const GeoArc& arc = cut.Plain;
        p += cut.Arc
                 ? ArcLength(arc.startX, arc.startY, arc.centreX, arc.centreY, arc.endX, arc.endY, cut.Radius)
                 : Distance(cut.A, cut.B);
        if (const ComplexObjectRecord* object = standing.At(cut.A)) {
            const auto outline = OutlineOf(store, frame.Floor, *object);
            const Crossings c = object->State == 12 && !outline.empty() ? CutCircle(cut, outline.front())
                                                                        : CutEdges(cut, outline);
            if (c.Full()) {
                MakeStandingPart(store, source, model, frame, cut, *object, c);
                continue;
            }
        }
        bool made = false;
        if (const auto line = CrossingLine(source, model, frame.Floor, station.FromPoint)) {
            made = MakeCrossingCut(store, model, frame, cut, *line, kPartBeam);
            made = MakeCrossingCut(store, model, frame, cut, *line, kPartWall) || made;
        }
        if (!made) MakeNodeMarker(model, frame, station);
    }
}

}  // namespace tesk::section
