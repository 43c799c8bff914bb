#include "core/composite/SectionMembers.h"

#include <algorithm>
#include <cmath>

#include "core/base/Geometry.h"
#include "core/calc/CalcJoints.h"

namespace tesk {

const ComplexGridPointRecord* SectionSource::Point(int32_t floor, int32_t stored) const {
    if (floor < 1 || floor > FloorCount || floor > kMaxFloors) return nullptr;
    const auto& points = GridPoints[static_cast<std::size_t>(floor)];
    const int32_t k = SpanPointIndex(stored);
    if (k < 0 || k >= static_cast<int32_t>(points.size())) return nullptr;
    return &points[static_cast<std::size_t>(k)];
}

float SectionSource::Height(int32_t floor) const {
    if (floor < 0 || floor >= static_cast<int32_t>(FloorHeights.size())) return 0;
    return FloorHeights[static_cast<std::size_t>(floor)];
}

std::optional<std::size_t> SectionSource::FirstSpanOf(int32_t floor, int32_t line) const {
    if (floor < 0 || floor > kMaxFloors) return std::nullopt;
    auto& first = FirstSpans[static_cast<std::size_t>(floor)];
    if (!first) {
        first.emplace();
        const auto& spans = Spans[static_cast<std::size_t>(floor)];
        for (std::size_t k = 0; k < spans.size(); ++k) first->try_emplace(spans[k].LineIndex, k);
    }
    const auto at = first->find(line);
    if (at == first->end()) return std::nullopt;
    return at->second;
}

bool SpanOfLine(const SectionSource& source, const SectionLine& line, int32_t floor,
                const ComplexSpanRecord& span) {
    const bool member = line.SectionLineNamed
                            ? span.LineName.Sjis() == line.SectionLineKey
                            : floor == source.CurrentFloor && span.LineIndex == source.PickedLineIndex;
    return member && source.Point(floor, span.StartPoint) && source.Point(floor, span.EndPoint);
}

namespace {

struct Located {
    bool Found = false;
    float Distance = 0;  // from the line's first start; the whole line when not found
};

bool IsArc(float radius) { return std::fabs(radius) > 0.001f; }
bool Moved(float dx, float dy) { return std::fabs(dx) > 0.001f || std::fabs(dy) > 0.001f; }
float Distance(GeoPoint a, GeoPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }
GeoPoint Placed(const ComplexGridPointRecord& p) { return {p.X, p.Y}; }
GeoPoint MovedPoint(const ComplexGridPointRecord& p) { return {p.X + p.MoveX, p.Y + p.MoveY}; }

// The arc runs counter-clockwise; a negative radius turns the span's ends round.
GeoArc SpanArc(const ComplexSpanRecord& span, GeoPoint start, GeoPoint end) {
    if (span.ArcRadius < 0) std::swap(start, end);
    return {span.ArcCentreX, span.ArcCentreY, 0, 0, 0, span.ArcRadius, start.x, start.y, end.x, end.y};
}

// The way from one point to another along the span, either sense of the arc.
float AlongSpan(const ComplexSpanRecord& span, GeoPoint from, GeoPoint to) {
    const float r = std::fabs(span.ArcRadius);
    if (span.ArcRadius < 0) std::swap(from, to);
    return ArcLength(from.x, from.y, span.ArcCentreX, span.ArcCentreY, to.x, to.y, r);
}

const ComplexSpanRecord* FirstSpanOfLine(const SectionSource& source, const SectionLine& line,
                                         int32_t floor) {
    for (const ComplexSpanRecord& span : source.Spans[static_cast<std::size_t>(floor)])
        if (SpanOfLine(source, line, floor, span)) return &span;
    return nullptr;
}

Located LocateOnLine(const SectionSource& source, const SectionLine& line, int32_t floor, GeoPoint t) {
    Located at;
    for (const ComplexSpanRecord& span : source.Spans[static_cast<std::size_t>(floor)]) {
        if (!SpanOfLine(source, line, floor, span)) continue;
        const GeoPoint p1 = Placed(*source.Point(floor, span.StartPoint));
        const GeoPoint p2 = Placed(*source.Point(floor, span.EndPoint));
        if (SamePoint(p1.x, p1.y, t.x, t.y)) return {true, at.Distance};
        const GeoSegment probe{t.x, t.y, t.x, t.y};
        if (!IsArc(span.ArcRadius)) {
            GeoPoint q{};
            if (CrossSegments({p1.x, p1.y, p2.x, p2.y}, probe, q, kIntersectTakeStartB))
                return {true, at.Distance + Distance(t, p1)};
            at.Distance += Distance(p2, p1);
            continue;
        }
        const GeoArc arc = SpanArc(span, p1, p2);
        bool found1 = false, found2 = false;
        GeoPoint q1{}, q2{};
        const float r = std::fabs(span.ArcRadius);
        // Either half of the circle counts: the point lies on the arc.
        if (CrossArcSegment(arc, probe, found1, found2, q1, q2, kIntersectTakeStartB))
            return {true,
                    at.Distance + ArcLength(arc.startX, arc.startY, arc.centreX, arc.centreY, t.x, t.y, r)};
        at.Distance += ArcLength(arc.startX, arc.startY, arc.centreX, arc.centreY, arc.endX, arc.endY, r);
    }
    return at;
}

void AddWithTwin(std::vector<SectionMemberRecord>& list, SectionMemberRecord record, float p, float shift) {
    record.Label.clear();
    record.Position = p;
    if (std::fabs(shift) <= 0.001f) {
        list.push_back(record);
        return;
    }
    SectionMemberRecord plain = record;
    plain.Position = p - shift;
    record.Label = kSetbackLabel;
    if (shift > 0) {
        list.push_back(plain);
        list.push_back(record);
    } else {
        list.push_back(record);
        list.push_back(plain);
    }
}

SectionMemberRecord StationRecord(int32_t kind, float level, const ComplexSpanRecord& span,
                                  const ComplexGridPointRecord& own, const ComplexGridPointRecord& other,
                                  int32_t ownIndex, int32_t otherIndex) {
    SectionMemberRecord r;
    r.Kind = kind;
    r.Level = level;
    r.CentreX = span.ArcCentreX;
    r.CentreY = span.ArcCentreY;
    r.Radius = span.ArcRadius;
    r.FromPoint = ownIndex;
    r.ToPoint = otherIndex;
    r.X1 = own.X;
    r.Y1 = own.Y;
    r.X2 = other.X;
    r.Y2 = other.Y;
    r.DX1 = own.MoveX;
    r.DY1 = own.MoveY;
    r.DX2 = other.MoveX;
    r.DY2 = other.MoveY;
    return r;
}

// Positions are those of the moved points; the plain twin takes off the point's own shift. The
// way from the previous start runs along the previous span.
void BuildFloorStations(const SectionSource& source, const SectionLine& line, int32_t floor, float offset,
                        float level, std::vector<SectionMemberRecord>& list) {
    const ComplexSpanRecord* last = nullptr;
    GeoPoint u{};
    float p = 0;
    const auto closeRun = [&] {
        const ComplexGridPointRecord& a = *source.Point(floor, last->StartPoint);
        const ComplexGridPointRecord& b = *source.Point(floor, last->EndPoint);
        const float s = Moved(b.MoveX, b.MoveY) ? AlongLineShift(a.X, a.Y, b.X, b.Y, b.MoveX, b.MoveY) : 0;
        p += IsArc(last->ArcRadius) ? AlongSpan(*last, u, Placed(b)) + s : Distance(MovedPoint(b), u);
        AddWithTwin(list,
                    StationRecord(1, level, *last, b, a, SpanPointIndex(last->EndPoint),
                                  SpanPointIndex(last->StartPoint)),
                    p, s);
    };
    for (const ComplexSpanRecord& span : source.Spans[static_cast<std::size_t>(floor)]) {
        if (!SpanOfLine(source, line, floor, span)) {
            if (last) break;
            continue;
        }
        const ComplexGridPointRecord& a = *source.Point(floor, span.StartPoint);
        const ComplexGridPointRecord& b = *source.Point(floor, span.EndPoint);
        const float s = Moved(a.MoveX, a.MoveY) ? AlongLineShift(a.X, a.Y, b.X, b.Y, a.MoveX, a.MoveY) : 0;
        if (!last)
            p = offset + s;
        else
            p += IsArc(last->ArcRadius) ? AlongSpan(*last, u, Placed(a)) + s : Distance(MovedPoint(a), u);
        u = MovedPoint(a);
        AddWithTwin(list,
                    StationRecord(0, level, span, a, b, SpanPointIndex(span.StartPoint),
                                  SpanPointIndex(span.EndPoint)),
                    p, s);
        last = &span;
    }
    if (last) closeRun();
}

// A station takes the name of the first other line that starts or ends at its point; on other
// floors a named line has other indexes, so its own spans are told by the line test. The span
// ends are looked up by x.
void LabelStations(const SectionSource& source, const SectionLine& line, int32_t floor,
                   std::vector<SectionMemberRecord>& list) {
    struct End {
        float X, Y;
        std::size_t Span;
    };
    const auto& spans = source.Spans[static_cast<std::size_t>(floor)];
    std::vector<End> ends;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        if (spans[k].LineIndex == source.PickedLineIndex || SpanOfLine(source, line, floor, spans[k]))
            continue;
        for (const int32_t point : {spans[k].StartPoint, spans[k].EndPoint})
            if (const ComplexGridPointRecord* q = source.Point(floor, point)) ends.push_back({q->X, q->Y, k});
    }
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.X < b.X; });
    for (SectionMemberRecord& r : list) {
        if (r.Label == kSetbackLabel) continue;
        r.Label.clear();
        auto it = std::lower_bound(ends.begin(), ends.end(), r.X1 - 0.01f,
                                   [](const End& e, float x) { return e.X < x; });
        std::size_t first = spans.size();
        for (; it != ends.end() && it->X <= r.X1 + 0.01f; ++it)
            if (std::fabs(it->X - r.X1) < 0.01f && std::fabs(it->Y - r.Y1) < 0.01f)
                first = std::min(first, it->Span);
        if (first < spans.size()) r.Label = spans[first].LineName.Text();
    }
}

}  // namespace

void ClearSectionMembers(SectionMemberLists& lists, int32_t floorCount) {
    for (int32_t f = 1; f <= std::min(floorCount, kMaxFloors); ++f)
        lists[static_cast<std::size_t>(f)].clear();
}

void BuildSectionMembers(const SectionSource& source, SectionLine& line, SectionMemberLists& lists) {
    const int32_t floorCount = std::clamp(source.FloorCount, 1, kMaxFloors);
    ClearSectionMembers(lists, floorCount);
    line.SectionLineNamed = false;
    line.SectionLineName.clear();
    line.SectionLineKey.clear();
    if (source.CurrentFloor < 1 || source.CurrentFloor > floorCount) return;
    for (const ComplexSpanRecord& span : source.Spans[static_cast<std::size_t>(source.CurrentFloor)]) {
        if (span.LineIndex != source.PickedLineIndex) continue;
        line.SectionLineName = span.LineName.Text();
        line.SectionLineKey = span.LineName.Sjis();
        line.SectionLineNamed = !line.SectionLineName.empty();
        break;
    }
    const int32_t first = line.SectionLineNamed ? 1 : source.CurrentFloor;
    const int32_t last = line.SectionLineNamed ? floorCount : source.CurrentFloor;

    const auto startOf = [&](int32_t floor, const ComplexSpanRecord& span) {
        return Placed(*source.Point(floor, span.StartPoint));
    };
    line.SectionOriginX = line.SectionOriginY = 9999.0f;
    bool haveOrigin = false;
    for (int32_t f = first; f <= last && !haveOrigin; ++f) {
        if (const ComplexSpanRecord* s = FirstSpanOfLine(source, line, f)) {
            const GeoPoint o = startOf(f, *s);
            line.SectionOriginX = o.x;
            line.SectionOriginY = o.y;
            line.SectionOriginFloor = f;
            haveOrigin = true;
        }
    }
    if (!haveOrigin) return;
    const auto origin = [&] { return GeoPoint{line.SectionOriginX, line.SectionOriginY}; };
    for (int32_t m = first; m <= last; ++m) {
        const ComplexSpanRecord* s = FirstSpanOfLine(source, line, m);
        if (!s || m == line.SectionOriginFloor || !LocateOnLine(source, line, m, origin()).Found) continue;
        const GeoPoint o = startOf(m, *s);
        line.SectionOriginX = o.x;
        line.SectionOriginY = o.y;
        line.SectionOriginFloor = m;
    }

    float level = 0;
    for (int32_t f = 1; f < first; ++f) level += source.Height(f);
    for (int32_t m = first; m <= last; ++m) {
        level += source.Height(m);
        const ComplexSpanRecord* s = FirstSpanOfLine(source, line, m);
        if (!s) continue;
        float offset = 0;
        if (m != line.SectionOriginFloor) {
            const Located here = LocateOnLine(source, line, m, origin());
            offset = here.Found
                         ? -here.Distance
                         : LocateOnLine(source, line, line.SectionOriginFloor, startOf(m, *s)).Distance;
        }
        auto& list = lists[static_cast<std::size_t>(m)];
        BuildFloorStations(source, line, m, offset, level, list);
        LabelStations(source, line, m, list);
    }
}

float AlongLineShift(float x1, float y1, float x2, float y2, float dx, float dy) {
    const GeoSegment along = ExtendSegment(x1, y1, x2, y2, 100);
    const GeoSegment across = ExtendSegment(x1 + dx, y1 + dy, x1 + dx - (y2 - y1), y1 + dy + (x2 - x1), 100);
    GeoPoint f{};
    if (!CrossSegments(along, across, f)) f = {0, 0};
    const float d = std::hypot(f.x - x1, f.y - y1);
    if (d <= 0.001f) return 0;
    const GeoPoint mid{(x1 + x2) / 2, (y1 + y2) / 2};
    return Distance(f, mid) > Distance({x1, y1}, mid) ? -d : d;
}

}  // namespace tesk
