#include "core/plan/FszLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/Geometry.h"
#include "core/base/Messages.h"
#include "core/plan/FszRuns.h"

namespace tesk {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

void Notice(const char* text) { Messages().Show(MsgKind::Information, text, MsgButtons::Ok, MsgResult::Ok); }

float Dist(GeoPoint a, GeoPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Near(GeoPoint a, GeoPoint b) {
    return std::fabs(a.x - b.x) < kGeoTol<float> && std::fabs(a.y - b.y) < kGeoTol<float>;
}

int32_t RoundEven(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Turn of a point round the centre, counted from the circle's rightmost point.
float TurnOf(GeoPoint c, float r, GeoPoint p) { return ArcAngleRatio(c.x + r, c.y, c.x, c.y, p.x, p.y, r); }

// The fresh point n at (x, y) with the given screen position; it belongs to no street yet.
void WritePoint(FszPlan& plan, int32_t n, GeoPoint p, int32_t screenX, int32_t screenY) {
    GridNodeRecord& node = plan.Nodes[n];
    node = GridNodeRecord{};
    node.BaseX = p.x;
    node.BaseY = p.y;
    node.ScreenX = screenX;
    node.ScreenY = screenY;
    FszPointRecord& pt = plan.Points[n];
    ClearPoint(pt);
    pt.X = p.x;
    pt.Y = p.y;
    pt.ScreenX = screenX;
    pt.ScreenY = screenY;
    plan.RaValues[n] = kPlanUnset;
    plan.FszIronData[n] = FszIronRecord{};
}

// A new point at the end of the point table, placed on screen by the view.
int32_t AppendPoint(FszPlan& plan, GeoPoint p) {
    const int32_t n = plan.PointCount;
    WritePoint(plan, n, p, plan.OriginX + RoundEven(plan.ScreenScale * p.x * 1000.0f),
               plan.OriginY - RoundEven(plan.ScreenScale * p.y * 1000.0f));
    plan.PointCount = n + 1;
    plan.NodeCount = n + 1;
    return n;
}

GeoPoint NodePos(const FszPlan& plan, int32_t node) { return {plan.Nodes[node].X(), plan.Nodes[node].Y()}; }

// The two points where the perpendicular bisector of S..E meets the circle.
bool BisectorOnCircle(GeoPoint s, GeoPoint e, GeoPoint c, float r, GeoPoint& p1, GeoPoint& p2) {
    const GeoPoint m{(s.x + e.x) / 2, (s.y + e.y) / 2};
    if (std::fabs(s.y - e.y) < kGeoTol<float>) {
        p1 = {c.x, c.y + r};
        p2 = {c.x, c.y - r};
        return true;
    }
    // y = q x + b on the bisector; (x - cx)^2 + (y - cy)^2 = r^2.
    const float q = -(e.x - s.x) / (e.y - s.y);
    const float b = m.y - q * m.x - c.y;
    const float qa = 1 + q * q, qb = 2 * q * b - 2 * c.x, qc = c.x * c.x + b * b - r * r;
    const float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return false;
    const float root = std::sqrt(disc);
    const float x1 = (-qb + root) / (2 * qa), x2 = (-qb - root) / (2 * qa);
    p1 = {x1, q * x1 + b + c.y};
    p2 = {x2, q * x2 + b + c.y};
    return true;
}

// Rise and apex of the arc from S counter-clockwise round the centre. When the bisector misses
// the circle the candidates of the previous arc (`last`, `lastOther`) are used again.
void SetArcApex(GeoPoint s, GeoPoint e, GeoPoint c, float r, GeoPoint& last, GeoPoint& lastOther,
                bool showMiss, float& rise, float& apexX, float& apexY) {
    GeoPoint p1{}, p2{};
    if (BisectorOnCircle(s, e, c, r, p1, p2)) {
        last = p1;
        lastOther = p2;
    } else if (showMiss) {
        Notice(kNoSolutionMessage);
    }
    const float t1 = ArcAngleRatio(s.x, s.y, c.x, c.y, last.x, last.y, r);
    const float t2 = ArcAngleRatio(s.x, s.y, c.x, c.y, lastOther.x, lastOther.y, r);
    const GeoPoint apex = t1 <= t2 ? last : lastOther;
    apexX = apex.x;
    apexY = apex.y;
    rise = Dist({(s.x + e.x) / 2, (s.y + e.y) / 2}, apex);
}

GeoSegment SpanSegment(const FszPlan& plan, const FszSpanRecord& sp) {
    const GeoPoint a = FszPointPos(plan, FszRunPoint(sp.BeamStart)),
                   b = FszPointPos(plan, FszRunPoint(sp.BeamEnd));
    return {a.x, a.y, b.x, b.y};
}

GeoArc SpanArc(const FszPlan& plan, const FszSpanRecord& sp) {
    const GeoPoint a = FszPointPos(plan, FszRunPoint(sp.BeamArcStart));
    const GeoPoint b = FszPointPos(plan, FszRunPoint(sp.BeamArcEnd));
    return {sp.ArcCentreX, sp.ArcCentreY, sp.ArcRise, sp.ArcApexX, sp.ArcApexY,
            sp.ArcRadius,  a.x,           a.y,        b.x,         b.y};
}

// The segment of the street that holds p: the live one whose line passes nearest to it.
int32_t SegmentHolding(const FszPlan& plan, int32_t street, GeoPoint p) {
    int32_t best = plan.SpanCounts[street] - 1;
    float bestMiss = 1e30f;
    for (int32_t u = 0; u < plan.SpanCounts[street]; ++u) {
        const FszSpanRecord& sp = plan.Spans[street][u];
        float miss = 1e30f;
        if (sp.SegType == kSegStraight) {
            const GeoSegment g = SpanSegment(plan, sp);
            const float dx = g.x2 - g.x1, dy = g.y2 - g.y1, len2 = dx * dx + dy * dy;
            if (len2 <= 0) continue;
            const float t = ((p.x - g.x1) * dx + (p.y - g.y1) * dy) / len2;
            if (t < -kGeoTol<float> || t > 1 + kGeoTol<float>) continue;
            miss = std::fabs((p.x - g.x1) * dy - (p.y - g.y1) * dx) / std::sqrt(len2);
        } else if (sp.SegType == kSegArc) {
            const GeoArc a = SpanArc(plan, sp);
            const float tp = ArcAngleRatio(a.startX, a.startY, a.centreX, a.centreY, p.x, p.y, a.radius);
            float te = ArcAngleRatio(a.startX, a.startY, a.centreX, a.centreY, a.endX, a.endY, a.radius);
            if (te <= 0) te = 1;
            if (tp > te + kGeoTol<float>) continue;
            miss = std::fabs(Dist({a.centreX, a.centreY}, p) - a.radius);
        }
        if (miss < bestMiss) {
            bestMiss = miss;
            best = u;
        }
    }
    return best;
}

// Segment d of the street ends at n and d + 1 starts there; members run on through n.
void SplitSegmentAt(FszPlan& plan, int32_t street, int32_t d, int32_t n) {
    OpenSegmentSlots(plan, street, d + 1, 1);
    CopySegmentSlot(plan, street, d, d + 1);
    StreetSegmentRecord& g0 = plan.Segments[street][d];
    StreetSegmentRecord& g1 = plan.Segments[street][d + 1];
    g0.To = g0.ArcEnd = n;
    g1.From = g1.ArcStart = n;
    FszSpanRecord& s0 = plan.Spans[street][d];
    FszSpanRecord& s1 = plan.Spans[street][d + 1];
    s1.BeamState = s1.WallState = 0;
    const int32_t on = n - kRunContinues;
    s0.BeamEnd = s0.BeamArcEnd = s0.WallEnd = s0.WallArcEnd = on;
    s1.BeamStart = s1.BeamArcStart = s1.WallStart = s1.WallArcStart = on;
    s0.BeamEndCodeEnd.Set(kEndCodeInner);
    s1.BeamEndCodeStart.Set(kEndCodeInner);
    if (s0.SegType == kSegArc) {
        SetStreetArcPoints(plan, street, d, d + 1);
        SetSpanArcPoints(plan, street, d, d + 1);
    }
}

// A point of the new line: an existing point it passes through, or one made where it crosses.
struct Crossing {
    int32_t Point = kNoPoint;
    float Key = 0;  // distance from the line's start, or turn from an arc's start
};

void SetEndCodes(FszPlan& plan, int32_t street, int32_t first, int32_t last) {
    const int32_t n = plan.SpanCounts[street];
    auto& row = plan.Spans[street];
    for (int32_t v = first; v <= last; ++v) {
        row[v].BeamEndCodeStart.Set(v == 0 || row[v - 1].SegType == kSegHidden ? kEndCodeOuter
                                                                               : kEndCodeInner);
        row[v].BeamEndCodeEnd.Set(v == n - 1 || row[v + 1].SegType == kSegHidden ? kEndCodeOuter
                                                                                 : kEndCodeInner);
    }
}

void RemoveFixesOn(FszPlan& plan, int32_t street, int32_t segment) {
    std::erase_if(plan.Fixes, [&](const FixRecord& f) { return f.Street == street && f.Segment == segment; });
}

// The first crossing of the cut line with the arc on the way round from its start.
std::optional<GeoPoint> FirstArcCrossing(const GeoArc& arc, const GeoSegment& cut) {
    bool f1 = false, f2 = false;
    GeoPoint p1{}, p2{};
    CrossArcSegment(arc, cut, f1, f2, p1, p2);
    if (!f1 && !f2) return std::nullopt;
    const auto turn = [&](bool found, GeoPoint p) {
        return found ? ArcAngleRatio(arc.startX, arc.startY, arc.centreX, arc.centreY, p.x, p.y, arc.radius)
                     : 100.0f;
    };
    return turn(f2, p2) < turn(f1, p1) ? p2 : p1;
}

}  // namespace

GeoPoint FszPointPos(const FszPlan& plan, int32_t point) {
    const FszPointRecord& p = plan.Points[point];
    return {p.X + p.SetbackX, p.Y + p.SetbackY};
}

void OpenSegmentSlots(FszPlan& plan, int32_t street, int32_t at, int32_t k) {
    const int32_t count = plan.SpanCounts[street];
    for (int32_t i = count - 1 + k; i >= at + k; --i) CopySegmentSlot(plan, street, i - k, i);
    for (FixRecord& f : plan.Fixes)
        if (f.Street == street && f.Segment >= at) f.Segment += k;
    plan.SpanCounts[street] = count + k;
    plan.SegmentCounts[street] = count + k;
}

void CopySegmentSlot(FszPlan& plan, int32_t street, int32_t from, int32_t to) {
    plan.Segments[street][to] = plan.Segments[street][from];
    plan.Spans[street][to] = plan.Spans[street][from];
    plan.SlabSR[street][to] = plan.SlabSR[street][from];
    plan.RPlateSR[street][to] = plan.RPlateSR[street][from];
    plan.SlabSRDetail[street][to] = plan.SlabSRDetail[street][from];
    plan.RPlateSRDetail[street][to] = plan.RPlateSRDetail[street][from];
}

void SetStreetArcPoints(FszPlan& plan, int32_t street, int32_t first, int32_t last) {
    GeoPoint p1{0, 0}, p2{0, 0};
    for (int32_t t = first; t <= last; ++t) {
        StreetSegmentRecord& g = plan.Segments[street][t];
        if (g.Type != kSegArc) continue;
        SetArcApex(NodePos(plan, g.ArcStart), NodePos(plan, g.ArcEnd), {g.CentreX, g.CentreY}, g.Radius, p1,
                   p2, false, g.Rise, g.ApexX, g.ApexY);
    }
}

void SetSpanArcPoints(FszPlan& plan, int32_t street, int32_t first, int32_t last) {
    GeoPoint p1{0, 0}, p2{0, 0};
    for (int32_t t = first; t <= last; ++t) {
        FszSpanRecord& s = plan.Spans[street][t];
        if (s.SegType != kSegArc) continue;
        SetArcApex(FszPointPos(plan, FszRunPoint(s.BeamArcStart)),
                   FszPointPos(plan, FszRunPoint(s.BeamArcEnd)), {s.ArcCentreX, s.ArcCentreY}, s.ArcRadius,
                   p1, p2, true, s.ArcRise, s.ArcApexX, s.ArcApexY);
    }
}

bool MakePlanArc(FszPlan& plan) {
    const std::optional<float> rise = CheckedReal(plan.Panel.cbxGBWR, std::nullopt);
    if (!rise || *rise == 0) return false;
    const bool flipped = plan.PlanArcSide == -1;
    if (flipped) std::swap(plan.PickFirst, plan.PickSecond);
    const GeoPoint p1 = FszPointPos(plan, plan.PickFirst), p2 = FszPointPos(plan, plan.PickSecond);
    const float s = *rise;
    const float g = Dist(p1, p2) / 2;
    const float r = s + (g * g - s * s) / (2 * s);
    const GeoPoint m{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    GeoPoint c{}, a1{}, a2{};
    float t1 = 0, t2 = 0;
    if (std::fabs(p1.x - p2.x) < kGeoTol<float>) {
        c = {flipped ? p1.x + (r - s) : p1.x - (r - s), m.y};
        a1 = {m.x + s, m.y};
        a2 = {m.x - s, m.y};
        t1 = std::fabs(a1.x - c.x);
        t2 = std::fabs(a2.x - c.x);
    } else if (std::fabs(p1.y - p2.y) < kGeoTol<float>) {
        c = {m.x, flipped ? p1.y + (r - s) : p1.y - (r - s)};
        a1 = {m.x, m.y + s};
        a2 = {m.x, m.y - s};
        t1 = std::fabs(a1.y - c.y);
        t2 = std::fabs(a2.y - c.y);
    } else {
        // Centres: the points of the bisector y = m.y + q (x - m.x) at distance r from P1.
        const float q = (p2.x - p1.x) / (p1.y - p2.y);
        const float b = m.y - q * m.x - p1.y;
        const float qa = 1 + q * q, qb = 2 * q * b - 2 * p1.x, qc = p1.x * p1.x + b * b - r * r;
        const float disc = qb * qb - 4 * qa * qc;
        if (disc <= 0) {
            Notice(disc < 0 ? kNoCentreMessage : kConcentricMessage);
            return false;
        }
        const float root = std::sqrt(disc);
        const float xa = (-qb + root) / (2 * qa), xb = (-qb - root) / (2 * qa);
        const float xc = flipped ? std::min(xa, xb) : std::max(xa, xb);
        c = {xc, q * xc + b + p1.y};
        BisectorOnCircle(p1, p2, c, r, a1, a2);
        if (a2.x > a1.x) std::swap(a1, a2);
        t1 = s - Dist(a1, m);
        t2 = s - Dist(a2, m);
    }
    GeoPoint apex{};
    if (r - s > kGeoTol<float>) {
        apex = t1 > t2 ? a1 : a2;
    } else if (std::fabs(t1 - t2) < kGeoTol<float>) {
        // A half circle: the other side takes the mirror image of the first.
        apex = flipped ? a2 : a1;
    } else {
        apex = t1 <= t2 ? a1 : a2;
    }
    const float ta = TurnOf(c, r, p1), tb = TurnOf(c, r, p2), tk = TurnOf(c, r, apex);
    bool startAtSecond = false;
    if (ta >= tb - kGeoTol<float>)
        startAtSecond = tk >= tb - kGeoTol<float> && tk <= ta + kGeoTol<float>;
    else
        startAtSecond = !(tk >= ta - kGeoTol<float> && tk <= tb + kGeoTol<float>);
    FszSpanRecord& pre = plan.Spans[plan.SpanLineCount][0];
    pre.SegType = kSegArc;
    pre.BeamStart = pre.WallStart = plan.ArcPick1;
    pre.BeamEnd = pre.WallEnd = plan.ArcPick2;
    pre.ArcRise = s;
    pre.ArcApexX = apex.x;
    pre.ArcApexY = apex.y;
    pre.ArcRadius = r;
    pre.ArcCentreX = c.x;
    pre.ArcCentreY = c.y;
    pre.BeamArcStart = pre.WallArcStart = startAtSecond ? plan.PickSecond : plan.PickFirst;
    pre.BeamArcEnd = pre.WallArcEnd = startAtSecond ? plan.PickFirst : plan.PickSecond;
    return true;
}

void AddPlanLine(FszPlan& plan, const FszLineJoin& join) {
    const bool isArc = plan.FuncNo == kFszFuncArc;
    const FszSpanRecord preview = plan.Spans[plan.SpanLineCount][0];
    const int32_t startPoint = isArc ? preview.BeamArcStart : plan.PickFirst;
    const int32_t endPoint = isArc ? preview.BeamArcEnd : plan.PickSecond;
    const GeoPoint start = FszPointPos(plan, startPoint), end = FszPointPos(plan, endPoint);
    const GeoSegment line{start.x, start.y, end.x, end.y};
    const GeoArc arc{preview.ArcCentreX,
                     preview.ArcCentreY,
                     preview.ArcRise,
                     preview.ArcApexX,
                     preview.ArcApexY,
                     preview.ArcRadius,
                     start.x,
                     start.y,
                     end.x,
                     end.y};

    // Crossings with every live segment; the screen places of new points count from point 0.
    std::vector<Crossing> crossings;
    std::vector<std::pair<int32_t, int32_t>> splits;  // (street, new point) in finding order
    const int32_t screen0X = plan.Points[0].ScreenX, screen0Y = plan.Points[0].ScreenY;
    for (int32_t st = 0; st < plan.SpanLineCount; ++st) {
        for (int32_t sg = 0; sg < plan.SpanCounts[st]; ++sg) {
            const FszSpanRecord& sp = plan.Spans[st][sg];
            if (sp.SegType != kSegStraight && sp.SegType != kSegArc) continue;
            const bool segArc = sp.SegType == kSegArc;
            GeoPoint hits[2]{};
            bool f1 = false, f2 = false;
            if (!isArc && !segArc) {
                f1 = CrossSegments(line, SpanSegment(plan, sp), hits[0]);
            } else if (isArc && !segArc) {
                CrossArcSegment(arc, SpanSegment(plan, sp), f1, f2, hits[0], hits[1]);
            } else if (!isArc) {
                CrossArcSegment(SpanArc(plan, sp), line, f1, f2, hits[0], hits[1]);
            } else {
                CrossArcs(arc, SpanArc(plan, sp), f1, f2, hits[0], hits[1]);
            }
            std::vector<GeoPoint> found;
            if (f1) found.push_back(hits[0]);
            if (f2 && !(f1 && Near(hits[0], hits[1]))) found.push_back(hits[1]);
            const int32_t a = FszRunPoint(segArc ? sp.BeamArcStart : sp.BeamStart);
            const int32_t b = FszRunPoint(segArc ? sp.BeamArcEnd : sp.BeamEnd);
            for (const GeoPoint& h : found) {
                int32_t existing = kNoPoint;
                if (Near(h, FszPointPos(plan, a))) existing = a;
                if (Near(h, FszPointPos(plan, b))) existing = b;
                if (existing != kNoPoint) {
                    if (std::none_of(crossings.begin(), crossings.end(),
                                     [&](const Crossing& c) { return c.Point == existing; }))
                        crossings.push_back({existing, Dist(start, FszPointPos(plan, existing))});
                    continue;
                }
                const int32_t n = plan.PointCount;
                WritePoint(plan, n, h, screen0X + RoundEven(plan.ScreenScale * h.x * 1000.0f),
                           screen0Y - RoundEven(plan.ScreenScale * h.y * 1000.0f));
                plan.PointCount = plan.NodeCount = n + 1;
                crossings.push_back({n, Dist(start, h)});
                splits.emplace_back(st, n);
            }
        }
    }

    // Split the crossed streets, street by street, each point in the segment that holds it now.
    std::stable_sort(splits.begin(), splits.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [st, n] : splits)
        SplitSegmentAt(plan, st, SegmentHolding(plan, st, FszPointPos(plan, n)), n);

    if (isArc)
        for (Crossing& c : crossings) {
            const GeoPoint p = FszPointPos(plan, c.Point);
            c.Key = ArcAngleRatio(start.x, start.y, arc.centreX, arc.centreY, p.x, p.y, arc.radius);
        }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& x, const Crossing& y) { return x.Key < y.Key; });
    std::vector<int32_t> seq{startPoint};
    for (const Crossing& c : crossings) seq.push_back(c.Point);
    seq.push_back(endPoint);
    const int32_t k = static_cast<int32_t>(crossings.size());

    if (!isArc && join.JoinStreet < kNoPoint && join.JoinSegment < kNoPoint) {
        if (k == 0) return;
        const int32_t js = join.JoinStreet, jg = join.JoinSegment;
        if (plan.Segments[js][jg].To == seq.front()) std::reverse(seq.begin(), seq.end());
        OpenSegmentSlots(plan, js, jg + 1, k);
        for (int32_t v = 0; v <= k; ++v) {
            const int32_t at = jg + v;
            if (v > 0) CopySegmentSlot(plan, js, jg, at);
            StreetSegmentRecord& g = plan.Segments[js][at];
            g = StreetSegmentRecord{};
            g.From = g.ArcStart = seq[v];
            g.To = g.ArcEnd = seq[v + 1];
            FszSpanRecord& sp = plan.Spans[js][at];
            ClearSpan(sp);
            sp.SetSegment(g);
            sp.WallStart = sp.WallArcStart = seq[v];
            sp.WallEnd = sp.WallArcEnd = seq[v + 1];
        }
        SetEndCodes(plan, js, jg, jg + k);
        ++plan.Panel.RepaintRequests;
        return;
    }

    const int32_t ns = plan.StreetCount;
    for (int32_t v = 0; v <= k; ++v) {
        StreetSegmentRecord& g = plan.Segments[ns][v];
        g = StreetSegmentRecord{};
        g.Type = isArc ? kSegArc : kSegStraight;
        g.From = g.ArcStart = seq[v];
        g.To = g.ArcEnd = seq[v + 1];
        if (isArc) {
            g.Radius = preview.ArcRadius;
            g.CentreX = preview.ArcCentreX;
            g.CentreY = preview.ArcCentreY;
        }
    }
    plan.SegmentCounts[ns] = k + 1;
    plan.StreetCount = ns + 1;
    if (isArc) SetStreetArcPoints(plan, ns, 0, k);
    for (int32_t v = 0; v <= k; ++v) {
        FszSpanRecord& sp = plan.Spans[ns][v];
        sp = FszSpanRecord{};
        sp.SetSegment(plan.Segments[ns][v]);
        sp.WallStart = sp.WallArcStart = seq[v];
        sp.WallEnd = sp.WallArcEnd = seq[v + 1];
        RemoveFixesOn(plan, ns, v);
        plan.SlabSR[ns][v] = FszSRRecord{};
        plan.RPlateSR[ns][v] = FszSRRecord{};
        plan.SlabSRDetail[ns][v] = FszSRDetailRecord{};
        plan.RPlateSRDetail[ns][v] = FszSRDetailRecord{};
        if (plan.RPlateCount < 0) plan.RPlateSR[ns][v].Excluded = 1;
        if (plan.SlabCount < 0) plan.SlabSR[ns][v].Excluded = 1;
    }
    plan.SpanCounts[ns] = k + 1;
    SetEndCodes(plan, ns, 0, k);
    if (isArc) SetSpanArcPoints(plan, ns, 0, k);
    plan.SpanLineCount = ns + 1;
    ++plan.Panel.RepaintRequests;
}

namespace {

// The new points of the point-on-line function along the hovered segment, from its start.
std::vector<GeoPoint> PointsOnSegment(const FszPlan& plan, const FszSpanRecord& sp, int32_t mode, float d) {
    std::vector<GeoPoint> out;
    if (!(std::fabs(d) > 0.1f)) return out;
    const bool arc = sp.SegType == kSegArc;
    const GeoPoint a = FszPointPos(plan, FszRunPoint(arc ? sp.BeamArcStart : sp.BeamStart));
    const GeoPoint b = FszPointPos(plan, FszRunPoint(arc ? sp.BeamArcEnd : sp.BeamEnd));
    const float dx = b.x - a.x, dy = b.y - a.y, len = Dist(a, b);
    // Distances count from A towards B; negative ones from B back.
    const auto fromA = [](float v, float extent) {
        if (extent < 0) {
            v = -v;
            if (v > 0) v += extent;
        } else if (v < 0) {
            v += extent;
        }
        return v;
    };
    std::optional<GeoSegment> cut;
    if (mode == 0 && dy != 0) {
        const float y = a.y + fromA(d, dy);
        cut = GeoSegment{-500, y, 500, y};
    } else if (mode == 3 && (dx != 0 || arc)) {
        float v = d;
        if (dx != 0)
            v = fromA(d, dx);
        else if (b.y < a.y)
            v = -d;
        cut = GeoSegment{a.x + v, -500, a.x + v, 500};
    }
    if (!arc) {
        if (cut) {
            GeoPoint p{};
            if (CrossSegments(*cut, GeoSegment{a.x, a.y, b.x, b.y}, p)) out.push_back(p);
        } else if (mode == 1 && std::fabs(d) < len) {
            const float t = d < 0 ? len + d : d;
            out.push_back({a.x + dx * t / len, a.y + dy * t / len});
        } else if (mode == 2) {
            const int32_t k = RoundEven(d);
            if (k > 0 && k < 50) {
                const float step = len / static_cast<float>(k + 1);
                for (int32_t i = 1; i <= k; ++i) {
                    const float t = static_cast<float>(i) * step;
                    out.push_back({a.x + dx * t / len, a.y + dy * t / len});
                }
            }
        }
        return out;
    }
    const GeoPoint c{sp.ArcCentreX, sp.ArcCentreY};
    const float r = sp.ArcRadius;
    if (cut) {
        const GeoArc g{c.x, c.y, sp.ArcRise, sp.ArcApexX, sp.ArcApexY, r, a.x, a.y, b.x, b.y};
        if (const auto p = FirstArcCrossing(g, *cut)) out.push_back(*p);
    } else if (mode == 1 && std::fabs(d) > 0.009f) {
        const GeoPoint s = d < 0 ? b : a;
        float t = TurnOf(c, r, s) + d / (kTwoPi * r);
        if (t > 1) t -= 1;
        out.push_back({c.x + r * std::cos(kTwoPi * t), c.y + r * std::sin(kTwoPi * t)});
    } else if (mode == 2) {
        const float t1 = TurnOf(c, r, a);
        float t2 = TurnOf(c, r, b);
        if (t2 < t1) t2 += 1;
        const int32_t k = RoundEven(d);
        if (k > 0 && k < 100) {
            const float step = (t2 - t1) / static_cast<float>(k + 1);
            for (int32_t i = 1; i <= k; ++i) {
                const float t = t1 + static_cast<float>(i) * step;
                float ox = r * std::cos(kTwoPi * t), oy = r * std::sin(kTwoPi * t);
                if (std::fabs(ox) < kGeoTol<float>) ox = 0;
                if (std::fabs(oy) < kGeoTol<float>) oy = 0;
                out.push_back({c.x + ox, c.y + oy});
            }
        }
    }
    return out;
}

// A free point fails when it lies within 0.1 of a point or of a line.
bool FreePointFits(const FszPlan& plan, GeoPoint p) {
    for (int32_t i = 0; i < plan.PointCount; ++i)
        if (Dist(p, FszPointPos(plan, i)) < 0.1f) return false;
    for (int32_t st = 0; st < plan.SpanLineCount; ++st) {
        for (int32_t sg = 0; sg < plan.SpanCounts[st]; ++sg) {
            const FszSpanRecord& sp = plan.Spans[st][sg];
            if (sp.SegType != kSegStraight && sp.SegType != kSegArc) continue;
            const bool arc = sp.SegType == kSegArc;
            const GeoPoint s = FszPointPos(plan, FszRunPoint(arc ? sp.BeamArcStart : sp.BeamStart));
            const GeoPoint e = FszPointPos(plan, FszRunPoint(arc ? sp.BeamArcEnd : sp.BeamEnd));
            // A check line through P across the chord, 10 m to each side.
            GeoSegment check{p.x, p.y - 10, p.x, p.y + 10};
            if (std::fabs(e.y - s.y) >= kGeoTol<float>) {
                const float m = -(e.x - s.x) / (e.y - s.y);
                check = {p.x + 10, p.y + 10 * m, p.x - 10, p.y - 10 * m};
            }
            if (!arc) {
                GeoPoint q{};
                if (CrossSegments(check, GeoSegment{s.x, s.y, e.x, e.y}, q) && Dist(q, p) < 0.1f)
                    return false;
                continue;
            }
            const FszArcMidpoint mid = ArcSpanMidpoint(plan, st, sg, sg);
            const GeoArc g{sp.ArcCentreX,
                           sp.ArcCentreY,
                           mid.ArcSagitta,
                           mid.ArcMidX,
                           mid.ArcMidY,
                           sp.ArcRadius,
                           s.x,
                           s.y,
                           e.x,
                           e.y};
            bool f1 = false, f2 = false;
            GeoPoint q1{}, q2{};
            CrossArcSegment(g, check, f1, f2, q1, q2);
            if ((f1 && Dist(q1, p) < 0.1f) || (f2 && Dist(q2, p) < 0.1f)) return false;
        }
    }
    return true;
}

}  // namespace

bool AddPointsOnLine(FszPlan& plan) {
    plan.LineInputPending = 0;
    const std::optional<float> d = CheckedReal(plan.Panel.cbxXingAddOnLine, std::nullopt);
    if (!d) return false;
    const int32_t st = plan.HoverStreet, sg = plan.HoverSegment;
    std::vector<GeoPoint> pts;
    if (st >= 0 && st < plan.SpanLineCount && sg >= 0 && sg < plan.SpanCounts[st]) {
        const FszSpanRecord& sp = plan.Spans[st][sg];
        if (sp.SegType == kSegStraight || sp.SegType == kSegArc)
            pts = PointsOnSegment(plan, sp, plan.OnLineMode, *d);
    }
    const int32_t k = static_cast<int32_t>(pts.size());
    if (k == 0 || plan.SpanCounts[st] + k > kFszMaxSegments || plan.PointCount + k >= kNoPoint) {
        Notice(kNoPointOnLineMessage);
        return false;
    }
    const int32_t n0 = plan.PointCount;
    for (const GeoPoint& p : pts) AppendPoint(plan, p);
    // The old segment becomes k + 1 pieces that carry its members on through the new points.
    OpenSegmentSlots(plan, st, sg + 1, k);
    for (int32_t i = 1; i <= k; ++i) CopySegmentSlot(plan, st, sg, sg + i);
    const int32_t oldStart = plan.Segments[st][sg].From, oldEnd = plan.Segments[st][sg + k].To;
    for (int32_t i = 0; i <= k; ++i) {
        const int32_t from = i == 0 ? oldStart : n0 + i - 1;
        const int32_t to = i == k ? oldEnd : n0 + i;
        StreetSegmentRecord& g = plan.Segments[st][sg + i];
        FszSpanRecord& sp = plan.Spans[st][sg + i];
        if (i > 0) {
            g.From = g.ArcStart = from;
            sp.BeamStart = sp.BeamArcStart = sp.WallStart = sp.WallArcStart = from - kRunContinues;
            sp.BeamEndCodeStart.Set(kEndCodeInner);
            sp.BeamState = sp.WallState = 0;
        }
        if (i < k) {
            g.To = g.ArcEnd = to;
            sp.BeamEnd = sp.BeamArcEnd = sp.WallEnd = sp.WallArcEnd = to - kRunContinues;
            sp.BeamEndCodeEnd.Set(kEndCodeInner);
        }
    }
    if (plan.Spans[st][sg].SegType == kSegArc) {
        SetStreetArcPoints(plan, st, 0, plan.SegmentCounts[st] - 1);
        SetSpanArcPoints(plan, st, 0, plan.SpanCounts[st] - 1);
    }
    ++plan.Panel.RepaintRequests;
    return true;
}

bool AddPointOffLine(FszPlan& plan) {
    const std::optional<float> dx = CheckedReal(plan.Panel.cbxAddXingX, std::nullopt);
    if (!dx) return false;
    const std::optional<float> dy = CheckedReal(plan.Panel.cbxAddXingY, std::nullopt);
    if (!dy) return false;
    if (std::fabs(*dx) < 0.1f && std::fabs(*dy) < 0.1f) {
        Notice(kNoPointOffLineMessage);
        return false;
    }
    int32_t base = kNoPoint;
    for (int32_t i = 0; i < plan.PointCount && base == kNoPoint; ++i)
        if (plan.Points[i].State == kMarkMarked) base = i;
    if (base == kNoPoint) return false;
    const GeoPoint o = FszPointPos(plan, base);
    const GeoPoint p{o.x + *dx, o.y + *dy};
    if (!FreePointFits(plan, p) || plan.PointCount + 1 >= kNoPoint) {
        Notice(kNoPointOffLineMessage);
        return false;
    }
    AppendPoint(plan, p);
    return true;
}

bool AddPointAtAngle(FszPlan& plan) {
    plan.AnglePreview = 0;
    plan.LineInputPending = 0;
    const auto refuse = [&](const char* text) {
        Notice(text);
        plan.Panel.FocusedControl = "cbxAngleLen";
        return false;
    };
    if (plan.Panel.cbxAngleLen.empty() || plan.Panel.cbxAngle.empty()) return refuse(kNoAnglePointMessage);
    const std::optional<float> lenText = CheckedReal(plan.Panel.cbxAngleLen, std::nullopt);
    if (!lenText) return false;
    const std::optional<float> ang = CheckedReal(plan.Panel.cbxAngle, std::nullopt);
    if (!ang) return false;
    const float len = std::fabs(*lenText);
    const int32_t st = plan.HoverStreet, sg = plan.HoverSegment;
    if (st < 0 || st >= plan.SpanLineCount || sg < 0 || sg >= plan.SpanCounts[st])
        return refuse(kNoAnglePointMessage);
    const FszSpanRecord& sp = plan.Spans[st][sg];
    if (sp.SegType == kSegArc) return refuse(kAngleFromArcMessage);
    if (len <= 0.1f || sp.SegType != kSegStraight) return refuse(kNoAnglePointMessage);
    GeoPoint base = FszPointPos(plan, FszRunPoint(sp.BeamStart)),
             other = FszPointPos(plan, FszRunPoint(sp.BeamEnd));
    if (plan.AngleBaseEnd == 1) std::swap(base, other);
    const float l = Dist(base, other);
    if (l <= 0) return refuse(kNoAnglePointMessage);
    GeoPoint p{};
    if (*ang == 0) {
        p = {base.x - (other.x - base.x) * len / l, base.y - (other.y - base.y) * len / l};
    } else {
        const float t =
            ArcAngleRatio(base.x + l, base.y, base.x, base.y, other.x, other.y, l) + *ang / 360.0f;
        p = {base.x + len * std::cos(kTwoPi * t), base.y + len * std::sin(kTwoPi * t)};
    }
    if (!FreePointFits(plan, p) || plan.PointCount + 1 >= kNoPoint) return refuse(kNoAnglePointMessage);
    AppendPoint(plan, p);
    return true;
}

}  // namespace tesk
