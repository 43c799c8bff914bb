#include "core/calc/members/LineMemberEnds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/base/Geometry.h"
#include "core/base/Messages.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcSettings.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr float kNoHit = 99999.0f;
constexpr int kHitRows = kNodeMembers;
constexpr int kHitCells = 12;
using HitTable = std::array<std::array<float, kHitCells>, kHitRows>;

constexpr const char* kLineMemberPlanMessage = "部材の区間または節点が伏図にありません：";
constexpr const char* kLineMemberLengthMessage = "長さまたは半径が０の部材は計算しません：";
constexpr const char* kNodeMembersMessage = "節点に集まる部材が多すぎます（先の２０本で計算します）：";

const CalcFloorPlan& PlanOf(const LineMemberScene& s, int32_t floor) {
    static const CalcFloorPlan none;
    return floor >= 1 && floor <= kMaxFloors ? s.Plans.Floors[floor] : none;
}

std::span<const int32_t> LinesOf(const LineMemberScene& s, int32_t floor) {
    if (floor < 1 || floor > kMaxFloors) return {};
    return s.Plans.FszData[floor].SpansPerLine;
}

bool HasPoint(const CalcFloorPlan& p, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < p.PlanPoints.size();
}
bool HasSpan(const CalcFloorPlan& p, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < p.PlanSpans.size();
}

GeoPoint Moved(const FszPointRecord& p) { return {p.X + p.SetbackX, p.Y + p.SetbackY}; }

float Distance(GeoPoint a, GeoPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Polar angle of p round c as a fraction of a turn.
float AngleOf(GeoPoint p, GeoPoint c, float r) {
    if (!(r > 0)) return 0;
    return ArcAngleRatio(c.x + r, c.y, c.x, c.y, p.x, p.y, r);
}

GeoPoint AtAngle(GeoPoint c, float r, float a) {
    const double t = 2 * std::numbers::pi * a;
    return {static_cast<float>(c.x + r * std::cos(t)), static_cast<float>(c.y + r * std::sin(t))};
}

// p turned about m by d turns. The offset is rotated as it is: taking its polar angle by the
// chord would lose a few millionths of a turn near half a turn, which throws the far corners
// of a long search outline off the axis.
GeoPoint TurnAbout(GeoPoint p, GeoPoint m, float d) {
    if (d == 0) return p;
    const double t = 2 * std::numbers::pi * d;
    const double dx = double(p.x) - m.x, dy = double(p.y) - m.y;
    const double c = std::cos(t), s = std::sin(t);
    return {static_cast<float>(m.x + dx * c - dy * s), static_cast<float>(m.y + dx * s + dy * c)};
}

bool FirstIsF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

// The node fields of a span by its type and the mode, as stored.
struct SpanNodes {
    int32_t start, end;
};
SpanNodes StoredNodes(const FszSpanRecord& sp, int32_t mode) {
    const bool arc = sp.SegType != kSegStraight;
    if (mode == 2)
        return arc ? SpanNodes{sp.WallArcStart, sp.WallArcEnd} : SpanNodes{sp.WallStart, sp.WallEnd};
    return arc ? SpanNodes{sp.BeamArcStart, sp.BeamArcEnd} : SpanNodes{sp.BeamStart, sp.BeamEnd};
}

std::string SpanMemberName(const FszSpanRecord& sp, int32_t mode) {
    return mode == 2 ? sp.WallName.Text() : sp.BeamName.Text();
}

void Report(LineMemberScene& s, const char* message, const std::string& detail = {}) {
    ReportOncePerFloor(s.Work, message + MemberLabel(s.Work) + detail);
}

// The start (end) node, span and width of the member as LineMemberMode takes them.
struct MemberFrame {
    int32_t span, start, end;
    int32_t offsetMode;
    float offsetValue, width;
};
MemberFrame FrameOf(const LineMemberScene& s, const FszSpanRecord* sp) {
    const MemberWork& m = s.Work.Member;
    if (m.LineMemberMode == 2) {
        MemberFrame f{m.WallElementSpan, m.WallElementStart, m.WallElementEnd, 0, 0, m.WallThickness};
        if (sp) f.offsetMode = sp->WallEccMode, f.offsetValue = sp->WallEccValue;
        if (m.WallAxisOutlineMark == kWallAxisOutline) f.offsetMode = 3, f.offsetValue = 0, f.width = 0;
        return f;
    }
    MemberFrame f{m.FirstSpan, m.StartPoint, m.EndPoint, 0, 0, m.GirderA};
    if (sp) f.offsetMode = sp->BeamEccMode, f.offsetValue = sp->BeamEccValue;
    return f;
}

// Only the first `rows` rows of a table are written and read: as many as members are crossed.
void ClearHits(HitTable& hx, HitTable& hy, int rows) {
    for (int row = 0; row < rows; ++row) {
        hx[row].fill(kNoHit);
        hy[row].fill(kNoHit);
    }
}

bool AnyHit(const HitTable& hx, int rows) {
    for (int row = 0; row < rows; ++row)
        for (float v : hx[row])
            if (v < kNoHit) return true;
    return false;
}

void PutHit(HitTable& hx, HitTable& hy, int row, int cell, GeoPoint p) {
    hx[row][cell] = p.x;
    hy[row][cell] = p.y;
}

GeoSegment Edge(const MemberWork& m, int from, int to) {
    return {m.NodeOutlineX[from], m.NodeOutlineY[from], m.NodeOutlineX[to], m.NodeOutlineY[to]};
}

GeoArc ArcOf(GeoPoint c, float r, GeoPoint from, GeoPoint to) {
    return {c.x, c.y, 0, 0, 0, r, from.x, from.y, to.x, to.y};
}

GeoPoint Vertex(const MemberWork& m, int i) { return {m.NodeOutlineX[i], m.NodeOutlineY[i]}; }

void CopyClearPoints(MemberWork& m) {
    for (auto [to, from] : {std::pair{1, 0}, {2, 3}, {5, 4}, {6, 7}}) {
        m.ClearOutlineX[to] = m.ClearOutlineX[from];
        m.ClearOutlineY[to] = m.ClearOutlineY[from];
    }
}

// How a search line meets the outlines: a straight segment or an arc round the member's centre.
struct SearchPath {
    bool arc = false;
    GeoSegment line{};
    GeoArc path{};
};

// Whether both of u1, u2 lie more than `margin` below both of v1, v2 (never with a NaN).
bool Below(float u1, float u2, float v1, float v2, float margin) {
    return u1 + margin < v1 && u1 + margin < v2 && u2 + margin < v1 && u2 + margin < v2;
}

// Whether the boxes of two segments lie more than `margin` apart. A crossing lies in both
// boxes up to the snaps to their bounds, so segments whose boxes are farther apart than those
// cannot cross.
bool BoxesApart(const GeoSegment& a, const GeoSegment& b, float margin) {
    return Below(a.x1, a.x2, b.x1, b.x2, margin) || Below(b.x1, b.x2, a.x1, a.x2, margin) ||
           Below(a.y1, a.y2, b.y1, b.y2, margin) || Below(b.y1, b.y2, a.y1, a.y2, margin);
}

// Crossing of the search path with a straight edge: the hits in `cell` (an arc path writes its
// second over its first).
void CrossEdge(const SearchPath& g, const GeoSegment& edge, HitTable& hx, HitTable& hy, int row, int cell) {
    if (!g.arc) {
        // Most edges of an outline lie well off the search line; the crossing is costly.
        constexpr float kBoxMargin = 0.01f;
        if (BoxesApart(g.line, edge, kBoxMargin)) return;
        GeoPoint p{};
        if (CrossSegments(g.line, edge, p, kIntersectEnds)) PutHit(hx, hy, row, cell, p);
        return;
    }
    bool f1 = false, f2 = false;
    GeoPoint p1{}, p2{};
    CrossArcSegment(g.path, edge, f1, f2, p1, p2, kIntersectEnds);
    if (f1) PutHit(hx, hy, row, cell, p1);
    if (f2) PutHit(hx, hy, row, cell, p2);
}

// Crossing of the search path with an arc: first and second hit into cells c1 and c2.
void CrossArc(const SearchPath& g, const GeoArc& arc, HitTable& hx, HitTable& hy, int row, int c1, int c2) {
    bool f1 = false, f2 = false;
    GeoPoint p1{}, p2{};
    if (!g.arc)
        CrossArcSegment(arc, g.line, f1, f2, p1, p2, kIntersectEnds);
    else
        CrossArcs(g.path, arc, f1, f2, p1, p2, kIntersectEnds);
    if (f1) PutHit(hx, hy, row, c1, p1);
    if (f2) PutHit(hx, hy, row, c2, p2);
}

// The point member's outline against the search path, into row 0.
void CrossPointMember(LineMemberScene& s, const SearchPath& g, int e, HitTable& hx, HitTable& hy) {
    MemberWork& m = s.Work.Member;
    switch (m.NodeShape) {
        case 1:
        case 4:
            if (!g.arc && !m.EndRetry) m.EndHasPointMember[e] = 1;
            for (int l = 0; l < 12; ++l) {
                if (!g.arc && m.EndRetry && l != m.RetryEdge) continue;
                GeoSegment edge = Edge(m, l, (l + 1) % 12);
                if (!g.arc && m.EndRetry) edge = ExtendSegment(edge.x1, edge.y1, edge.x2, edge.y2, 1.0f);
                CrossEdge(g, edge, hx, hy, 0, l);
            }
            break;
        case 2: {
            const GeoPoint c = Vertex(m, 0);
            const float r = m.NodeOutlineX[1];
            const GeoPoint below{c.x, c.y - r};
            CrossArc(g, ArcOf(c, r, below, below), hx, hy, 0, 0, 1);
            break;
        }
        case 3:
            for (int l = 0; l < 3; ++l) CrossEdge(g, Edge(m, l, l + 1), hx, hy, 0, l);
            CrossArc(g, ArcOf(Vertex(m, 4), m.NodeOutlineX[7], Vertex(m, 3), Vertex(m, 0)), hx, hy, 0, 3, 4);
            break;
        default:
            break;
    }
}

// The listed members' outlines against the search path; K of the last one outlined.
int32_t CrossListedMembers(LineMemberScene& s, const SearchPath& g, HitTable& hx, HitTable& hy) {
    MemberWork& m = s.Work.Member;
    int32_t kind = 0;
    for (int h = 0; h < m.NodeMemberCount; ++h) {
        if (m.NodeMemberCode[h] == kNotChosen || m.NodeMemberCode[h] >= 90000) continue;
        kind = ListedMemberOutline(s, h);
        const int32_t k = kind > 9999 ? kind - kRunsAcross : kind;
        if (k == 1) {
            for (int l = 0; l < 12; ++l) CrossEdge(g, Edge(m, l, (l + 1) % 12), hx, hy, h, l);
        } else if (k == 2) {
            const GeoPoint c = Vertex(m, 0);
            CrossArc(g, ArcOf(c, m.NodeOutlineX[3], Vertex(m, 4), Vertex(m, 5)), hx, hy, h, 0, 0);
            CrossArc(g, ArcOf(c, m.NodeOutlineX[8], Vertex(m, 9), Vertex(m, 10)), hx, hy, h, 1, 1);
        }
    }
    return kind;
}

// The shared course of both end searches of one face.
struct FaceSearch {
    int a, b;
    int32_t floor, span;
    const std::string& startName;
    const std::string& endName;
    bool arc;
    GeoPoint centre{};  // arc search: the member's centre
    float radius = 0;   // arc search: the face radius
};

void SearchFace(LineMemberScene& s, const FaceSearch& f) {
    MemberWork& m = s.Work.Member;
    const GeoPoint pa{m.OutlineX[f.a], m.OutlineY[f.a]};
    const GeoPoint pb{m.OutlineX[f.b], m.OutlineY[f.b]};
    GeoPoint pm{pa.x + (pb.x - pa.x) / 2, pa.y + (pb.y - pa.y) / 2};
    if (f.arc) {
        const float aa = AngleOf(pa, f.centre, f.radius);
        const float turn =
            f.radius > 0 ? ArcAngleRatio(pa.x, pa.y, f.centre.x, f.centre.y, pb.x, pb.y, f.radius) : 0;
        pm = AtAngle(f.centre, f.radius, aa + turn / 2);
    }
    const MemberFrame frame = FrameOf(s, nullptr);
    HitTable hx, hy;
    int r = 0;
    for (int e = 0; e < 2; ++e) {
        if (m.EndRetry && e != m.RetryEnd) continue;
        const bool retrying = m.EndRetry != 0;
        if (!retrying && !f.arc) m.EndHasPointMember[e] = 0;
        const GeoPoint far = e == 0 ? GeoPoint{m.SearchOutlineX[f.a], m.SearchOutlineY[f.a]}
                                    : GeoPoint{m.SearchOutlineX[f.b], m.SearchOutlineY[f.b]};
        SearchPath g;
        g.arc = f.arc;
        if (!f.arc)
            g.line = e == 0 ? GeoSegment{far.x, far.y, pb.x, pb.y} : GeoSegment{far.x, far.y, pa.x, pa.y};
        else
            g.path = e == 0 ? ArcOf(f.centre, f.radius, far, pm) : ArcOf(f.centre, f.radius, pm, far);
        std::string name = e == 0 ? f.startName : f.endName;
        const int32_t node = e == 0 ? frame.start : frame.end;
        m.NodeMemberCount = 0;
        int32_t kind = 0;
        int rows = 0;
        const int32_t nodeKind = e == 0 ? m.StartNodeKind : m.EndNodeKind;
        const bool skip = name.empty() && f.floor == s.Work.CalcFloor + 1 && nodeKind == 2;
        if (!skip) {
            if (!name.empty() && (m.LineMemberMode == 1 || NodePointLevel(s, node) > 0) &&
                !(name == kStripFootingNode && m.StripFootingPass)) {
                PointMemberOutline(s, name, f.floor, node);
                rows = 1;
                ClearHits(hx, hy, rows);
                CrossPointMember(s, g, e, hx, hy);
            } else {
                const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
                const std::string own = HasSpan(plan, f.span)
                                            ? SpanMemberName(plan.PlanSpans[f.span].Span, m.LineMemberMode)
                                            : std::string();
                EndContinuityCode(s, f.span, node, own);
                rows = m.NodeMemberCount;
                ClearHits(hx, hy, rows);
                kind = CrossListedMembers(s, g, hx, hy);
            }
        }
        // The choice of the hit: the nearest to the face middle, along the path for an arc.
        const auto measure = [&](GeoPoint p) -> float {
            if (!f.arc) return Distance(p, pm);
            return e == 0 ? ArcAngleRatio(p.x, p.y, f.centre.x, f.centre.y, pm.x, pm.y, f.radius)
                          : ArcAngleRatio(pm.x, pm.y, f.centre.x, f.centre.y, p.x, p.y, f.radius);
        };
        const bool hit = AnyHit(hx, rows);
        int u = -1;
        if (hit) {
            if (kind > kRunsAcross) {
                // The member runs across the listed one to its far face: keep the farthest hit
                // of the first row that has one.
                for (int row = 0; row < rows; ++row) {
                    int best = -1;
                    float bestValue = 0;
                    for (int c = 0; c < kHitCells; ++c) {
                        if (!(hx[row][c] < kNoHit)) continue;
                        const float v = measure({hx[row][c], hy[row][c]});
                        if (best < 0 || v > bestValue) best = c, bestValue = v;
                    }
                    if (best < 0) continue;
                    const float keepX = hx[row][best], keepY = hy[row][best];
                    ClearHits(hx, hy, rows);
                    hx[row][best] = keepX;
                    hy[row][best] = keepY;
                    break;
                }
            }
            float bestValue = 0;
            for (int row = 0; row < rows; ++row)
                for (int c = 0; c < kHitCells; ++c) {
                    if (!(hx[row][c] < kNoHit)) continue;
                    const float v = measure({hx[row][c], hy[row][c]});
                    if (u < 0 || v < bestValue) r = row, u = c, bestValue = v;
                }
        }
        if (!f.arc && m.NodeMemberCount > 0) {
            std::string& memberName = e == 0 ? m.StartMemberName : m.EndMemberName;
            int32_t& memberSpan = e == 0 ? m.StartMemberSpan : m.EndMemberSpan;
            std::string& nodeMember = e == 0 ? m.StartNodeMemberName : m.EndNodeMemberName;
            memberName.clear();
            memberSpan = -1;
            nodeMember.clear();
            const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
            if (hit && HasSpan(plan, m.NodeMemberRunStart[r])) {
                memberName = plan.PlanSpans[m.NodeMemberRunStart[r]].Span.BeamName.Text();
                memberSpan = m.NodeMemberRunStart[r];
                if (m.NodeMemberCode[r] == kSupportsMember) nodeMember = memberName;
            }
        }
        const int clear = e == 0 ? f.a : f.b;
        const bool recordEdge = !f.arc && m.EndHasPointMember[e] && !retrying;
        if (hit) {
            m.ClearOutlineX[clear] = hx[r][u];
            m.ClearOutlineY[clear] = hy[r][u];
        } else {
            m.ClearOutlineX[clear] = m.OutlineX[clear];
            m.ClearOutlineY[clear] = m.OutlineY[clear];
        }
        if (recordEdge) m.EndEdgeFound[2 * m.SearchFace + e] = hit ? u : -1;
        float size = 0;
        if (hit && kind <= kRunsAcross) {
            int first = -1, last = -1;
            for (int c = 0; c < kHitCells; ++c)
                if (hx[r][c] < kNoHit) {
                    if (first < 0) first = c;
                    last = c;
                }
            m.EndSizeScratch = Distance({hx[r][first], hy[r][first]}, {hx[r][last], hy[r][last]});
            size = m.EndSizeScratch;
        }
        (e == 0 ? m.StartEndSize : m.EndEndSize) = size;
        CopyClearPoints(m);
    }
}

// The end search of both faces on one floor; the provisional sizes of the two ends.
struct EndSizes {
    float start, end;
};
EndSizes SearchBothFaces(LineMemberScene& s, int32_t floor, int32_t span, const std::string& startName,
                         const std::string& endName) {
    MemberWork& m = s.Work.Member;
    const bool arc = m.MemberShape == 2;
    const auto search = [&](int a, int b) {
        if (arc)
            FindArcEndMembers(s, a, b, floor, span, startName, endName);
        else
            FindEndMembers(s, a, b, floor, span, startName, endName);
    };
    m.EndRetry = 0;
    m.SearchFace = 0;
    search(0, 3);
    const float sA = m.StartEndSize, eA = m.EndEndSize;
    m.SearchFace = 1;
    search(7, 4);
    const float sB = m.StartEndSize, eB = m.EndEndSize;
    EndSizes sizes{(sA + sB) / 2, (eA + eB) / 2};
    if (!arc) {
        // A face that missed the point member the other face hit is searched again on the
        // edge the other face crossed; the size stays the other face's.
        const std::array<std::array<int, 2>, 2> faces{{{0, 3}, {7, 4}}};
        for (int e = 0; e < 2; ++e) {
            if (!m.EndHasPointMember[e]) continue;
            const int32_t onA = m.EndEdgeFound[e], onB = m.EndEdgeFound[2 + e];
            if ((onA == -1) == (onB == -1)) continue;
            const int missing = onA == -1 ? 0 : 1;
            m.EndRetry = 1;
            m.RetryEnd = e;
            m.RetryEdge = onA == -1 ? onB : onA;
            (e == 0 ? sizes.start : sizes.end) = e == 0 ? (missing == 0 ? sB : sA) : (missing == 0 ? eB : eA);
            m.SearchFace = missing;
            search(faces[missing][0], faces[missing][1]);
        }
        m.EndRetry = 0;
    }
    return sizes;
}

void TakeClearCorners(MemberWork& m, std::array<float, 8>& corners) {
    int k = 0;
    for (int p : {0, 7, 3, 4}) {
        corners[k++] = m.ClearOutlineX[p];
        corners[k++] = m.ClearOutlineY[p];
    }
}

bool TakesSizeAbove(const std::string& nodeName) {
    return FirstIsF(nodeName) || nodeName == kStripFootingNode;
}

}  // namespace

const std::vector<int32_t>& SpansAtNode(const LineMemberScene& s, int32_t node) {
    const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
    const int32_t mode = s.Work.Member.LineMemberMode;
    LineMemberScene::NodeIndex& index = s.Index;
    if (index.Floor != s.Work.CalcFloor || index.Mode != mode) {
        index.Floor = s.Work.CalcFloor;
        index.Mode = mode;
        index.SpansAt.assign(plan.PlanPoints.size(), {});
        for (std::size_t i = 0; i < plan.PlanSpans.size(); ++i) {
            const FszSpanRecord& sp = plan.PlanSpans[i].Span;
            if (sp.SegType == kSegHidden) continue;
            const SpanNodes n = StoredNodes(sp, mode);
            for (int32_t v : {RealNode(n.start), RealNode(n.end)}) {
                if (!HasPoint(plan, v)) continue;
                auto& list = index.SpansAt[v];
                if (list.empty() || list.back() != static_cast<int32_t>(i))
                    list.push_back(static_cast<int32_t>(i));
            }
        }
    }
    static const std::vector<int32_t> none;
    return HasPoint(plan, node) && static_cast<std::size_t>(node) < index.SpansAt.size() ? index.SpansAt[node]
                                                                                         : none;
}

float AxisOffsetFor(int32_t mode, float value, float width, float current) {
    switch (mode) {
        case 1:
            return value - width / 2;
        case 2:
            return width / 2 - value;
        case 3:
            return value;
        default:
            return current;
    }
}

std::string FloorLabel(int32_t floor) {
    return floor >= 1 && floor <= kMaxFloors ? Building().FloorNames[floor] : std::to_string(floor);
}

std::string MemberLabel(const CalcWork& w) { return FloorLabel(w.CalcFloor) + " " + w.Member.MemberName; }

void ReportOncePerFloor(CalcWork& w, const std::string& message) {
    std::vector<std::string>& shown = w.Setup.ReportedMessages;
    if (std::find(shown.begin(), shown.end(), message) != shown.end()) return;
    shown.push_back(message);
    Messages().Error(message);
}

bool IsGName(std::string_view name) { return name.find_first_of("Gg") != std::string_view::npos; }

bool LineMemberOutline(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
    const MemberFrame probe = FrameOf(s, nullptr);
    if (!HasSpan(plan, probe.span) || !HasPoint(plan, probe.start) || !HasPoint(plan, probe.end)) {
        Report(s, kLineMemberPlanMessage);
        return false;
    }
    const FszSpanRecord& sp = plan.PlanSpans[probe.span].Span;
    if (sp.SegType != kSegStraight && sp.SegType != kSegArc) return true;
    const MemberFrame f = FrameOf(s, &sp);
    const GeoPoint S = Moved(plan.PlanPoints[f.start]);
    const GeoPoint E = Moved(plan.PlanPoints[f.end]);
    const float length = Distance(S, E);
    if (!(length > 0) || (sp.SegType == kSegArc && !(std::fabs(sp.ArcRadius) > 0))) {
        Report(s, kLineMemberLengthMessage);
        return false;
    }
    m.AxisOffset = AxisOffsetFor(f.offsetMode, f.offsetValue, f.width, m.AxisOffset);
    const float w = m.StripFootingPass ? m.StripFootingWidth : f.width;
    const float off = m.AxisOffset;
    m.StartX = S.x, m.StartY = S.y, m.EndX = E.x, m.EndY = E.y;
    if (sp.SegType == kSegStraight) {
        m.MemberShape = 0;
        const GeoPoint M{S.x + (E.x - S.x) / 2, S.y + (E.y - S.y) / 2};
        const GeoPoint axisM{M.x, M.y + off};
        const GeoPoint axisS{S.x, S.y + off};
        const float half = Distance(axisS, axisM);
        const float d =
            half > 0 ? ArcAngleRatio(M.x - length / 2, M.y + off, axisM.x, axisM.y, axisS.x, axisS.y, half)
                     : 0;
        const auto build = [&](float reach, std::array<float, 8>& xs, std::array<float, 8>& ys) {
            const std::array<std::pair<int, GeoPoint>, 4> frame{{
                {0, {M.x - length / 2 - reach, M.y + off - w / 2}},
                {3, {M.x + length / 2 + reach, M.y + off - w / 2}},
                {4, {M.x + length / 2 + reach, M.y + off + w / 2}},
                {7, {M.x - length / 2 - reach, M.y + off + w / 2}},
            }};
            for (const auto& [i, p] : frame) {
                const GeoPoint t = TurnAbout(p, M, d);
                xs[i] = t.x;
                ys[i] = t.y;
            }
            for (auto [to, from] : {std::pair{1, 0}, {2, 3}, {5, 4}, {6, 7}})
                xs[to] = xs[from], ys[to] = ys[from];
        };
        build(0, m.OutlineX, m.OutlineY);
        build(10, m.SearchOutlineX, m.SearchOutlineY);
    } else {
        m.MemberShape = 2;
        m.ArcCentreX = sp.ArcCentreX;
        m.ArcCentreY = sp.ArcCentreY;
        m.ArcRadius = std::fabs(sp.ArcRadius);
        const GeoPoint C{m.ArcCentreX, m.ArcCentreY};
        const float r = m.ArcRadius;
        const float r1 = r + off - w / 2, r2 = r + off + w / 2;
        const float as = AngleOf(S, C, r), ae = AngleOf(E, C, r);
        const auto put = [&](std::array<float, 8>& xs, std::array<float, 8>& ys, int i, float radius,
                             float a) {
            const GeoPoint p = AtAngle(C, radius, a);
            xs[i] = p.x;
            ys[i] = p.y;
        };
        put(m.OutlineX, m.OutlineY, 0, r1, as);
        put(m.OutlineX, m.OutlineY, 7, r2, as);
        put(m.OutlineX, m.OutlineY, 3, r1, ae);
        put(m.OutlineX, m.OutlineY, 4, r2, ae);
        const float faceA =
            ArcLength(m.OutlineX[0], m.OutlineY[0], C.x, C.y, m.OutlineX[3], m.OutlineY[3], r1);
        const float x = faceA > 0 ? std::fabs(ae - as) * 3 / faceA : 0;
        put(m.SearchOutlineX, m.SearchOutlineY, 0, r1, as - x);
        put(m.SearchOutlineX, m.SearchOutlineY, 7, r2, as - x);
        put(m.SearchOutlineX, m.SearchOutlineY, 3, r1, ae + x);
        put(m.SearchOutlineX, m.SearchOutlineY, 4, r2, ae + x);
        for (auto* xs : {&m.OutlineX, &m.SearchOutlineX}) {
            auto& ys = xs == &m.OutlineX ? m.OutlineY : m.SearchOutlineY;
            for (auto [to, from] : {std::pair{1, 0}, {2, 3}, {5, 4}, {6, 7}})
                (*xs)[to] = (*xs)[from], ys[to] = ys[from];
        }
    }
    const EndSizes here = SearchBothFaces(s, s.Work.CalcFloor, f.span, m.StartNodeName, m.EndNodeName);
    TakeClearCorners(m, m.ClearCorners);
    EndSizes above{0, 0};
    if (s.Work.CalcFloor < s.FloorCount) {
        above = SearchBothFaces(s, s.Work.CalcFloor + 1, f.span, m.StartNodeNameAbove, m.EndNodeNameAbove);
        TakeClearCorners(m, m.ClearCornersAbove);
    }
    m.StartEndSize = TakesSizeAbove(m.StartNodeName) ? above.start : here.start;
    m.EndEndSize = TakesSizeAbove(m.EndNodeName) ? above.end : here.end;
    return true;
}

void FindEndMembers(LineMemberScene& s, int a, int b, int32_t floor, int32_t span,
                    const std::string& startName, const std::string& endName) {
    SearchFace(s, {a, b, floor, span, startName, endName, false});
}

void FindArcEndMembers(LineMemberScene& s, int a, int b, int32_t floor, int32_t span,
                       const std::string& startName, const std::string& endName) {
    MemberWork& m = s.Work.Member;
    const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
    if (!HasSpan(plan, span)) return;
    const FszSpanRecord& sp = plan.PlanSpans[span].Span;
    const MemberFrame frame = FrameOf(s, &sp);
    const float radius =
        std::fabs(sp.ArcRadius) + m.AxisOffset + (a == 0 ? -frame.width / 2 : frame.width / 2);
    (a == 0 ? m.FaceRadiusA : m.FaceRadiusB) = radius;
    FaceSearch f{a, b, floor, span, startName, endName, true};
    f.centre = {sp.ArcCentreX, sp.ArcCentreY};
    f.radius = radius;
    SearchFace(s, f);
}

bool EndContinuityCode(LineMemberScene& s, int32_t span, int32_t node, const std::string& ownName) {
    MemberWork& m = s.Work.Member;
    m.NodeMemberCount = 0;
    m.NodeMemberCode.fill(0);
    m.NodeMemberFlag.fill(0);
    m.NodeMemberLine.fill(0);
    m.NodeMemberRunStart.fill(0);
    m.NodeMemberRunEnd.fill(0);
    m.NodeMemberSpanType.fill(0);
    for (auto& n : m.NodeMemberName) n.clear();
    m.NodeOutlineX.fill(0);
    m.NodeOutlineY.fill(0);
    const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
    const std::span<const int32_t> lines = LinesOf(s, s.Work.CalcFloor);
    if (!HasSpan(plan, span) || !HasPoint(plan, node)) {
        Report(s, kLineMemberPlanMessage, "（節点 " + std::to_string(node) + "）");
        return false;
    }
    const int32_t mode = m.LineMemberMode;
    const int32_t ownLine = GetSpanLine(span, lines);
    const float ownDepth = mode == 1 ? GirderDepthByListName(s, ownName) : 0;
    const int32_t spanCount = static_cast<int32_t>(plan.PlanSpans.size());
    const auto inFloor = [&](int32_t i) { return i >= 0 && i < spanCount; };
    bool overflow = false;
    for (int32_t i : SpansAtNode(s, node)) {
        const int32_t line = GetSpanLine(i, lines);
        if (line == ownLine) continue;
        const FszSpanRecord& sp = plan.PlanSpans[i].Span;
        const SpanNodes stored = StoredNodes(sp, mode);
        const bool endsHere = RealNode(stored.end) == node ? stored.end >= 0 : stored.start >= 0;
        const int32_t first = GetLineFirstSpan(line, lines);
        const int32_t last = first + (line < static_cast<int32_t>(lines.size()) ? lines[line] : 0) - 1;
        int32_t runStart = first, runEnd = last;
        for (int32_t j = i; j >= first; --j)
            if (inFloor(j) && StoredNodes(plan.PlanSpans[j].Span, mode).start >= 0) {
                runStart = j;
                break;
            }
        for (int32_t j = i; j <= last; ++j)
            if (inFloor(j) && StoredNodes(plan.PlanSpans[j].Span, mode).end >= 0) {
                runEnd = j;
                break;
            }
        if (!inFloor(runStart)) continue;
        const FszSpanRecord& startSpan = plan.PlanSpans[runStart].Span;
        std::string other = SpanMemberName(startSpan, mode);
        float otherDepth = 0;
        if (mode == 1) {
            otherDepth = GirderDepthByListName(s, other);
            if (m.StripFootingPass && !HasStripFooting(s, other)) other.clear();
        }
        if (other.empty()) continue;
        const bool continues = !endsHere;
        int32_t decision = 0;
        if (mode == 1 && IsGName(ownName)) {
            if (!IsGName(other))
                decision = 100;
            else if (otherDepth != ownDepth)
                decision = otherDepth > ownDepth ? 0 : 100;
            else
                decision = continues ? 0 : 9999;
        } else if (mode == 1) {
            if (IsGName(other) || otherDepth > ownDepth || continues)
                decision = 0;
            else
                decision = otherDepth < ownDepth ? 100 : 9999;
        } else {
            decision = continues ? 0 : 9999;
        }
        if (decision == 100)
            decision = 9999;
        else if (decision == 9999 && line < ownLine)
            decision = 0;
        int32_t code = kSupportsMember, flag = 1;
        if (decision == 9999) {
            // Does the member's own line really end here, or go on past the node?
            const int32_t ownFirst = GetLineFirstSpan(ownLine, lines);
            const int32_t ownLast =
                ownFirst + (ownLine < static_cast<int32_t>(lines.size()) ? lines[ownLine] : 0) - 1;
            int ending = 0;
            for (int32_t j = ownFirst; j <= ownLast; ++j) {
                if (!inFloor(j)) continue;
                const FszSpanRecord& os = plan.PlanSpans[j].Span;
                const SpanNodes n = StoredNodes(os, mode);
                if (n.start != node && n.end != node) continue;
                const std::string name = SpanMemberName(os, mode);
                if (name.empty() || (mode == 1 && m.StripFootingPass && !HasStripFooting(s, name))) continue;
                ++ending;
            }
            code = ending < 2 ? kRestsOnLineEnd : kRestsOnRunThrough;
            flag = ending < 2 ? kRunsAcross : 0;
        }
        if (m.NodeMemberCount >= kNodeMembers) {
            overflow = true;
            break;
        }
        const int h = m.NodeMemberCount++;
        m.NodeMemberCode[h] = code;
        m.NodeMemberFlag[h] = flag;
        m.NodeMemberLine[h] = line;
        m.NodeMemberRunStart[h] = runStart;
        m.NodeMemberRunEnd[h] = runEnd;
        m.NodeMemberSpanType[h] = startSpan.SegType;
        m.NodeMemberName[h] = other;
    }
    if (overflow) Report(s, kNodeMembersMessage, "（節点 " + std::to_string(node) + "）");
    int supports = 0;
    for (int h = 0; h < m.NodeMemberCount; ++h) supports += m.NodeMemberCode[h] == kSupportsMember;
    if (supports > 0)
        for (int h = 0; h < m.NodeMemberCount; ++h)
            if (m.NodeMemberCode[h] > kSupportsMember) m.NodeMemberCode[h] = kSetAside;
    if (mode == 1 && supports > 1) {
        // One support is chosen: a G-name over a beam, the deeper one, else the lower line.
        int chosen = -1;
        float d0 = 0;
        int r0 = 0;
        for (int h = 0; h < m.NodeMemberCount; ++h) {
            if (m.NodeMemberCode[h] != kSupportsMember) continue;
            const float dh = GirderDepthByListName(s, m.NodeMemberName[h]);
            const int rh = IsGName(m.NodeMemberName[h]) ? 2 : 1;
            if (chosen < 0) {
                chosen = h, d0 = dh, r0 = rh;
                continue;
            }
            if (rh > r0 || dh > d0 || m.NodeMemberLine[chosen] > m.NodeMemberLine[h]) chosen = h;
        }
        for (int h = 0; h < m.NodeMemberCount; ++h) {
            if (h == chosen)
                m.NodeMemberFlag[h] = kChosenSupport;
            else
                m.NodeMemberCode[h] = kNotChosen;
        }
    }
    return true;
}

int32_t ListedMemberOutline(LineMemberScene& s, int h) {
    MemberWork& m = s.Work.Member;
    if (h < 0 || h >= m.NodeMemberCount) return 0;
    const int32_t code = m.NodeMemberCode[h];
    int32_t c = 0;
    if (code == kRestsOnLineEnd)
        c = kRunsAcross;
    else if (code != kSupportsMember)
        return 0;
    const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
    if (!HasSpan(plan, m.NodeMemberRunStart[h]) || !HasSpan(plan, m.NodeMemberRunEnd[h])) {
        Report(s, kLineMemberPlanMessage);
        return 0;
    }
    const FszSpanRecord& first = plan.PlanSpans[m.NodeMemberRunStart[h]].Span;
    const FszSpanRecord& last = plan.PlanSpans[m.NodeMemberRunEnd[h]].Span;
    const bool straight = first.SegType == kSegStraight;
    const int32_t result = c + (straight ? 1 : 2);
    const int32_t mode = m.LineMemberMode;
    const std::string name = SpanMemberName(first, mode);
    if (name.empty()) return result;
    int32_t n1 = 0, n2 = 0;
    if (mode == 2)
        n1 = straight ? first.WallStart : first.WallArcStart, n2 = straight ? last.WallEnd : last.WallArcEnd;
    else
        n1 = straight ? first.BeamStart : first.BeamArcStart, n2 = straight ? last.BeamEnd : last.BeamArcEnd;
    n1 = RealNode(n1);
    n2 = RealNode(n2);
    if (!HasPoint(plan, n1) || !HasPoint(plan, n2)) {
        Report(s, kLineMemberPlanMessage, "（節点 " + std::to_string(HasPoint(plan, n1) ? n2 : n1) + "）");
        return 0;
    }
    const FszPointRecord& q1 = plan.PlanPoints[n1];
    const FszPointRecord& q2 = plan.PlanPoints[n2];
    const GeoPoint P1 = Moved(q1), P2 = Moved(q2);
    const ProjectHeaderRecord& head = Building().ProjectHeader;
    const int32_t f = s.Work.CalcFloor;
    const float groundDefault =
        f >= 0 && f < static_cast<int32_t>(head.GroundLevels.size()) ? head.GroundLevels[f] : 0;
    const float z1 = q1.GroundLevel > 9000 ? groundDefault : q1.GroundLevel;
    const float z2 = q2.GroundLevel > 9000 ? groundDefault : q2.GroundLevel;
    float w = 0, b1 = 0, b2 = 0;
    if (mode == 1) {
        w = GirderWidthByListName(s, name);
        ListedMemberBelowItems(s, name);
        const float t1 = first.BeamLevelStart > 9000 ? m.ListedTopLevel : first.BeamLevelStart;
        const float t2 = first.BeamLevelEnd > 9000 ? m.ListedTopLevel : first.BeamLevelEnd;
        const float d = GirderDepthByListName(s, name);
        b1 = t1 - d;
        b2 = t2 - d;
    } else {
        w = WallThicknessByName(s, name);
    }
    const int32_t offsetMode = mode == 2 ? first.WallEccMode : first.BeamEccMode;
    const float offsetValue = mode == 2 ? first.WallEccValue : first.BeamEccValue;
    m.AxisOffset = AxisOffsetFor(offsetMode, offsetValue, w, m.AxisOffset);
    const float off = m.AxisOffset;
    if (m.StripFootingPass) w = StripFootingWidthByGirder(s, name);
    if (m.RecalcPass) {
        float x = 0;
        if (m.StripFootingPass) {
            w = StripFootingWidthByGirder(s, name);
            x = (m.StartPointHeight + m.EndPointHeight) / 2 -
                ((m.BottomLevelStart + m.BottomLevelEnd) / 2 - m.StripFootingHeight) +
                m.StripGroundWorkThickness + m.StripLevellingThickness + m.StripRubbleThickness;
        } else if (mode == 1 && straight) {
            x = (z1 + z2) / 2 - (b1 + b2) / 2 + m.ListedBelowTotal;
        } else if (mode == 1) {
            x = (m.StartPointHeight + m.EndPointHeight) / 2 - (m.BottomLevelStart + m.BottomLevelEnd) / 2 +
                m.GroundWorkThickness + m.LevellingThickness;
        } else {
            const float z = (m.StartPointHeight + m.EndPointHeight) / 2;
            x = m.WallHeightH + m.GroundWorkThickness + m.LevellingThickness;
            if (z < m.WallLevelT - m.WallDepthD) x -= m.WallLevelT - m.WallDepthD - z;
            if (!(x > 0)) x = 0;
        }
        w += 2 * YoboriMargin(x, CalcVars().YoboriPattern, CalcVars().YoboriFix);
    }
    if (straight) {
        const GeoPoint M{P1.x + (P2.x - P1.x) / 2, P1.y + (P2.y - P1.y) / 2};
        const float L = Distance(P1, P2);
        const float J = code == kSupportsMember || m.NodeMemberFlag[h] == kChosenSupport ? w
                        : code == kRestsOnLineEnd                                        ? 10.0f
                                                                                         : 0.0f;
        const float y = M.y + off;
        const float reach = L / 2 + J + 0.1f;
        const std::array<GeoPoint, 4> corners{{{M.x - reach, y - w / 2},
                                               {M.x + reach, y - w / 2},
                                               {M.x + reach, y + w / 2},
                                               {M.x - reach, y + w / 2}}};
        const GeoPoint axisM{M.x, y}, axisP1{P1.x, P1.y + off};
        const float half = Distance(axisP1, axisM);
        const float d =
            half > 0 ? ArcAngleRatio(M.x - L / 2, y, axisM.x, axisM.y, axisP1.x, axisP1.y, half) : 0;
        for (int k = 0; k < 12; ++k) {
            const GeoPoint t = TurnAbout(corners[k / 3], M, d);
            m.NodeOutlineX[k] = t.x;
            m.NodeOutlineY[k] = t.y;
        }
    } else {
        const GeoPoint C{first.ArcCentreX, first.ArcCentreY};
        const float r = std::fabs(first.ArcRadius);
        m.NodeOutlineX[0] = C.x;
        m.NodeOutlineY[0] = C.y;
        m.NodeOutlineX[3] = r + off - w / 2;
        m.NodeOutlineX[8] = r + off + w / 2;
        const float a1 = AngleOf(P1, C, r), a2 = AngleOf(P2, C, r);
        const auto put = [&](int i, float radius, float a) {
            const GeoPoint p = AtAngle(C, radius, a);
            m.NodeOutlineX[i] = p.x;
            m.NodeOutlineY[i] = p.y;
        };
        const float rA = m.NodeOutlineX[3], rB = m.NodeOutlineX[8];
        put(4, rA, a1);
        put(5, rA, a2);
        put(9, rB, a1);
        put(10, rB, a2);
    }
    return result;
}

void ListedMemberBelowItems(LineMemberScene& s, const std::string& name) {
    MemberWork& m = s.Work.Member;
    m.ListedBelowTotal = 0;
    m.ListedTopLevel = 0;
    const GirderLstRecord* entry = LastNamed(s, s.Lists.Girders[1], name);
    if (!entry) return;
    m.ListedTopLevel = entry->Top;
    const BelowLayerRecord* layers = BelowLayersAt(entry->BelowLocation);
    if (!layers) return;
    float total = 0;
    for (int k = 0; k < 10; ++k) {
        const int32_t n = BelowItemAt(*layers, k);
        if (n == 0) continue;
        const float planned = n == 3 ? PlanRubbleAt(s, m.StartPoint) : kPlanUnset;
        if (planned < 9999) m.PlanBelowThickness = planned;
        total += planned < 9999 ? planned : layers->Thickness[k];
    }
    m.ListedBelowTotal = total;
}

const BelowLayerRecord* BelowLayersAt(float location) {
    const long row = std::lround(location);
    return row >= 1 && row <= 15 ? &Defaults().BelowLayers[row] : nullptr;
}

int32_t BelowItemAt(const BelowLayerRecord& layers, int k) {
    const int32_t n = layers.Items[k];
    return n >= 1 && n <= 10 && !Defaults().BelowItemNames[n].empty() ? n : 0;
}

float PlanRubbleAt(const LineMemberScene& s, int32_t node) {
    const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
    return node >= 0 && static_cast<std::size_t>(node) < plan.PlanRubble.size() ? plan.PlanRubble[node]
                                                                                : kPlanUnset;
}

void LoadPointSection(LineMemberScene& s, const std::string& name, int32_t floor) {
    MemberWork& m = s.Work.Member;
    m.NodeShape = 1;
    m.EndSizeScratch = m.PointDepth = m.PointThird = 0;
    m.FootingShape = 1;
    m.FootingCuts.fill(0);
    m.PointOffsetX = m.PointOffsetY = 0;
    if (name.empty()) return;
    if (FirstIsF(name)) {
        const FootingLstRecord* found = LastNamed(s, s.Lists.Footings, name);
        if (!found) return;
        float W = found->Size3[0];
        const float D = found->Size3[1], E = found->Size3[2];
        m.FootingShape = found->ShapeType;
        const auto& c = found->CutOut;
        m.FootingCuts = {c[2][0], c[2][1], c[1][0], c[1][1], c[2][0], c[2][1], c[3][0], c[3][1]};
        if (m.FootingShape == 5) {
            if (W >= E) {
                m.FootingCuts[2] = W - E;
                m.FootingCuts[3] = D;
            } else {
                m.FootingCuts[6] = E - W;
                W = E;
            }
        }
        m.EndSizeScratch = W;
        m.PointDepth = D;
        m.PointThird = E;
        return;
    }
    if (floor < 1 || floor > kMaxFloors) return;
    const auto take = [&](const auto& list) {
        if (const auto* entry = LastNamed(s, list, name)) {
            m.EndSizeScratch = entry->Size3[0];
            m.PointDepth = entry->Size3[1];
            m.PointThird = entry->Size3[2];
            m.NodeShape = entry->ShapeType;
        }
    };
    if (floor == s.Work.CalcFloor + 1 && floor <= Building().ProjectHeader.FloorsBelow + 2)
        take(s.Lists.BaseColumns[floor]);
    else
        take(s.Lists.Columns[floor]);
}

void PointEccentricity(LineMemberScene& s, int32_t node, int32_t floor, float a, float b) {
    MemberWork& m = s.Work.Member;
    m.PointOffsetX = m.PointOffsetY = 0;
    const CalcFloorPlan& plan = PlanOf(s, floor);
    if (!HasPoint(plan, node)) return;
    const FszPointRecord& p = plan.PlanPoints[node];
    switch (p.EccModeX) {
        case 1:
            m.PointOffsetY = p.EccX - b / 2;
            break;
        case 2:
            m.PointOffsetY = b / 2 - p.EccX;
            break;
        case 3:
            m.PointOffsetY = p.EccX;
            break;
        default:
            break;
    }
    switch (p.EccModeY) {
        case 1:
            m.PointOffsetX = a / 2 - p.EccY;
            break;
        case 2:
            m.PointOffsetX = p.EccY - a / 2;
            break;
        case 3:
            m.PointOffsetX = p.EccY;
            break;
        default:
            break;
    }
}

void PointMemberOutline(LineMemberScene& s, const std::string& name, int32_t floor, int32_t node) {
    MemberWork& m = s.Work.Member;
    m.NodeOutlineX.fill(0);
    m.NodeOutlineY.fill(0);
    LoadPointSection(s, name, floor);
    if (name.empty()) return;
    const bool footing = FirstIsF(name);
    const int32_t here =
        floor == s.Work.CalcFloor ? node : FindPointOnFloor(s, s.Work.CalcFloor, node, floor);
    const CalcFloorPlan& plan = PlanOf(s, floor);
    if (here > 9000 || !HasPoint(plan, here)) return;
    const FszPointRecord& p = plan.PlanPoints[here];
    const GeoPoint base = floor == s.Work.CalcFloor ? Moved(p) : GeoPoint{p.X, p.Y};
    const float W = m.EndSizeScratch, D = m.PointDepth, E = m.PointThird;
    int32_t shape = footing ? 1 : m.NodeShape;
    if (shape == 3 && E == 0) shape = 1;
    m.NodeShape = shape;
    const bool turned = !(p.RotationTurn == 0 || p.RotationTurn == 0.5f);
    const float depth = !footing && shape == 3 ? D + E : D;
    float a = turned ? depth : W, b = turned ? W : depth;
    if (!footing && shape == 2) a = b = 2 * W;
    PointEccentricity(s, here, floor, a, b);
    const float rho = p.RotationAxis;
    const GeoPoint centre = TurnAbout({base.x + m.PointOffsetX, base.y + m.PointOffsetY}, base, rho);
    const float x = centre.x, y = centre.y;
    const float Lf = x - W / 2, Rt = x + W / 2, Bt = y - D / 2, Tp = y + D / 2;
    const auto set = [&](int i, float vx, float vy) {
        m.NodeOutlineX[i] = vx;
        m.NodeOutlineY[i] = vy;
    };
    int turnedVertices = 12;
    if (footing) {
        const auto& c = m.FootingCuts;
        const float f1 = c[0], f2 = c[1], f3 = c[2], f4 = c[3], g1 = c[4], g2 = c[5], g3 = c[6], g4 = c[7];
        const bool notch = m.FootingShape == 3;
        set(0, Lf, Bt + g2);
        set(1, Lf + g1, notch ? Bt + g2 : Bt);
        set(2, Lf + g1, Bt);
        set(3, Rt - g3, Bt);
        set(4, Rt - g3, notch ? Bt + g4 : Bt);
        set(5, Rt, Bt + g4);
        set(6, Rt, Tp - f4);
        set(7, Rt - f3, notch ? Tp - f4 : Tp);
        set(8, Rt - f3, Tp);
        set(9, Lf + f1, Tp);
        set(10, Lf + f1, notch ? Tp - f2 : Tp);
        set(11, Lf, Tp - f2);
    } else if (shape == 2) {
        set(0, x, y);
        m.NodeOutlineX[1] = W;
        turnedVertices = 0;
    } else if (shape == 3) {
        const float half = (D + E) / 2;
        set(0, Lf, y + half - E);
        set(1, Lf, y - half);
        set(2, Rt, y - half);
        set(3, Rt, y + half - E);
        const float chord = Distance(Vertex(m, 0), Vertex(m, 3)) / 2;
        const float R = (chord * chord - E * E) / (2 * E) + E;
        m.NodeOutlineX[7] = R;
        m.NodeOutlineX[6] = E;
        const float y0 = m.NodeOutlineY[0];
        set(4, x, y0 - (R - E));
        set(5, x, y0 + E);
        turnedVertices = 6;
    } else {
        set(0, Lf, Bt);
        set(1, Rt, Bt);
        set(2, shape == 4 ? Lf + E : Rt, Tp);
        for (int i = 3; i < 12; ++i) set(i, Lf, Tp);
    }
    for (int i = 0; i < turnedVertices; ++i) {
        const GeoPoint t = TurnAbout(Vertex(m, i), centre, rho);
        set(i, t.x, t.y);
    }
}

int32_t FindPointOnFloor(const LineMemberScene& s, int32_t floorA, int32_t node, int32_t floorB) {
    const CalcFloorPlan& a = PlanOf(s, floorA);
    if (!HasPoint(a, node)) return kNoPointOnFloor;
    const FszPointRecord& p = a.PlanPoints[node];
    const auto& points = PlanOf(s, floorB).PlanPoints;
    LineMemberScene::PointsByX& index = s.Above;
    if (index.Floor != floorB) {
        index.Floor = floorB;
        index.Order.clear();
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!std::isnan(points[i].X)) index.Order.push_back(static_cast<int32_t>(i));
        std::ranges::sort(index.Order, {}, [&](int32_t i) { return points[static_cast<std::size_t>(i)].X; });
    }
    const auto at = [&](int32_t i) -> const FszPointRecord& { return points[static_cast<std::size_t>(i)]; };
    // A margin beyond 0.01 in the search; the test below is the exact one.
    auto it = std::ranges::lower_bound(index.Order, p.X - 0.02f, {}, [&](int32_t i) { return at(i).X; });
    int32_t found = -1;
    for (; it != index.Order.end() && at(*it).X <= p.X + 0.02f; ++it)
        if (std::fabs(at(*it).X - p.X) < 0.01f && std::fabs(at(*it).Y - p.Y) < 0.01f &&
            (found < 0 || *it < found))
            found = *it;
    return found < 0 ? kNoPointOnFloor : found;
}

const GirderLstRecord* GirderEntryByName(const LineMemberScene& s, const std::string& name, int* index) {
    const int32_t floor = FirstIsF(name) ? 1 : s.Work.CalcFloor;
    if (floor < 1 || floor > kMaxFloors) return nullptr;
    return LastNamed(s, s.Lists.Girders[floor], name, index);
}

float GirderDepthByListName(const LineMemberScene& s, const std::string& name) {
    const GirderLstRecord* g = GirderEntryByName(s, name);
    return g ? g->Sections[1].Depth : 0;
}

float GirderWidthByListName(const LineMemberScene& s, const std::string& name) {
    const GirderLstRecord* g = GirderEntryByName(s, name);
    return g ? g->Sections[1].Width : 0;
}

namespace {
const std::string* StripFootingNameOf(const LineMemberScene& s, const std::string& girder) {
    int i = 0;
    if (!GirderEntryByName(s, girder, &i)) return nullptr;
    const auto& names = s.Lists.Nunos[FirstIsF(girder) ? 1 : s.Work.CalcFloor];
    static const std::string none;
    return static_cast<std::size_t>(i) < names.size() ? &names[i].Name.text : &none;
}
}  // namespace

bool HasStripFooting(const LineMemberScene& s, const std::string& name) {
    if (!s.Work.Member.StripFootingPass) return false;
    const std::string* nuno = StripFootingNameOf(s, name);
    return nuno && !nuno->empty() && *nuno != kNoNuno;
}

float StripFootingWidthByGirder(LineMemberScene& s, const std::string& name) {
    const std::string* nuno = StripFootingNameOf(s, name);
    if (!nuno) return 0;
    MemberWork& m = s.Work.Member;
    const std::array<float, 6> kept{m.StripFootingWidth,       m.StripFootingHeight,
                                    m.StripFootingUpper,       m.StripRubbleThickness,
                                    m.StripLevellingThickness, m.StripGroundWorkThickness};
    LoadStripFootingEntry(s, *nuno);
    const float width = m.StripFootingWidth;
    m.StripFootingWidth = kept[0];
    m.StripFootingHeight = kept[1];
    m.StripFootingUpper = kept[2];
    m.StripRubbleThickness = kept[3];
    m.StripLevellingThickness = kept[4];
    m.StripGroundWorkThickness = kept[5];
    return width;
}

float WallThicknessByName(const LineMemberScene& s, const std::string& name) {
    const WallLstRecord* wall = LastNamed(s, s.Lists.Walls, name);
    return wall ? wall->TopThickness : 0;
}

float NodePointLevel(const LineMemberScene& s, int32_t node) {
    const CalcFloorPlan& plan = PlanOf(s, s.Work.CalcFloor);
    return HasPoint(plan, node) ? plan.PlanPoints[node].Level : 0;
}

void LoadStripFootingEntry(LineMemberScene& s, const std::string& name) {
    MemberWork& m = s.Work.Member;
    m.StripFootingWidth = m.StripFootingHeight = m.StripFootingUpper = 0;
    m.StripRubbleThickness = m.StripLevellingThickness = m.StripGroundWorkThickness = 0;
    const FootingLstRecord* found = LastNamed(s, s.Lists.Footings, name);
    if (!found) {
        m.StripFootingName.clear();
        return;
    }
    m.StripFootingWidth = found->Size3[0];
    m.StripFootingHeight = found->H1 + found->H2;
    m.StripFootingUpper = found->H2;
    const BelowLayerRecord* layers = BelowLayersAt(found->BelowLocation);
    if (!layers) return;
    for (int k = 0; k < 10; ++k) {
        const int32_t n = BelowItemAt(*layers, k);
        if (n < 1 || n > 3) continue;
        float t = layers->Thickness[k];
        if (n == 3 && PlanRubbleAt(s, m.StartPoint) < 9999) {
            t = PlanRubbleAt(s, m.StartPoint);
            m.PlanBelowThickness = t;
        }
        (n == 1   ? m.StripLevellingThickness
         : n == 2 ? m.StripGroundWorkThickness
                  : m.StripRubbleThickness) = t;
    }
}

}  // namespace tesk
