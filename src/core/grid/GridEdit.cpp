#include "core/grid/GridEdit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/base/EntryCheck.h"
#include "core/base/LineDirection.h"
#include "core/base/Messages.h"

namespace tesk {
namespace {

using Ext = long double;
constexpr Ext kPi = std::numbers::pi_v<long double>;
constexpr int32_t kRemoved = -9999;

constexpr const char* kSamePickMessage = "同一交点間は線で結べません！";
constexpr const char* kOnExistingLineMessage = "既存線上に新たな線は追加できません！";
constexpr const char* kNoCentreMessage = "中心点を求められません";
constexpr const char* kConcentricMessage = "同心円です";
constexpr const char* kNotAddedNodeMessage = "追加された交点（基準グリッド外）は移動できません";
constexpr const char* kArcNodeMessage = "円に関係する交点は移動できません";
constexpr const char* kNoPointHereMessage = "ここに交点は作成できません！";
constexpr const char* kNoPointMadeMessage = "この指定では交点が生じません！";
constexpr const char* kBasePointMessage = "指定不可！基準点は削除できません";
constexpr const char* kPointDeleteMessage =
    "指定不可！基準点、単独線の終点、複数線の交点、関係線間の角度など";
constexpr const char* kChainRefusedMessage = "指定された通りは統合できません！";
constexpr const char* kNoChainMessage = "通りが未指定です、マウスの左ボタンで指定します";
constexpr const char* kChainGapMessage = "指定方法が正しくありません。もう一度やり直してください。";

void Inform(std::string_view text) {
    Messages().Show(MsgKind::Information, text, MsgButtons::Ok, MsgResult::Ok);
}

Ext Sq(Ext v) { return v * v; }

float Distance(GeoPoint a, GeoPoint b) {
    return static_cast<float>(std::sqrt(Sq(Ext(a.x) - b.x) + Sq(Ext(a.y) - b.y)));
}

bool Near(GeoPoint a, GeoPoint b) {
    return std::fabs(Ext(a.x) - b.x) < kGeoTol<Ext> && std::fabs(Ext(a.y) - b.y) < kGeoTol<Ext>;
}

// Points at which the line through p with direction (ux, uy) (a unit vector) meets the circle.
int LineCircle(GeoPoint p, Ext ux, Ext uy, GeoPoint c, float r, GeoPoint out[2]) {
    const Ext wx = Ext(p.x) - c.x, wy = Ext(p.y) - c.y;
    const Ext b = ux * wx + uy * wy;
    Ext d = b * b - (wx * wx + wy * wy - Ext(r) * r);
    if (d < 0) d = 0;
    const Ext root = std::sqrt(d);
    for (int i = 0; i < 2; ++i) {
        const Ext t = -b + (i == 0 ? root : -root);
        out[i] = {static_cast<float>(p.x + t * ux), static_cast<float>(p.y + t * uy)};
    }
    return 2;
}

// The line through p perpendicular to the chord a-b, 1000 m long and centred on p.
GeoSegment Perpendicular(GeoPoint p, GeoPoint a, GeoPoint b) {
    if (std::fabs(Ext(b.y) - a.y) < kGeoTol<Ext>) return {p.x, p.y - 500, p.x, p.y + 500};
    Ext nx = -(Ext(b.y) - a.y), ny = Ext(b.x) - a.x;
    const Ext len = std::sqrt(nx * nx + ny * ny);
    nx /= len;
    ny /= len;
    return {static_cast<float>(p.x - 500 * nx), static_cast<float>(p.y - 500 * ny),
            static_cast<float>(p.x + 500 * nx), static_cast<float>(p.y + 500 * ny)};
}

}  // namespace

float GridArcAngle(GeoPoint s, GeoPoint c, GeoPoint p, float r) {
    return ArcAngleRatio(s.x, s.y, c.x, c.y, p.x, p.y, r, ChordSnap::Rounded);
}

float GridDirection(float x1, float y1, float x2, float y2) {
    const Ext dx = Ext(x2) - x1, dy = Ext(y2) - y1;
    if (dx == 0) return 0.25f;
    if (dy == 0) return 0;
    return static_cast<float>(std::atan(dy / dx) / (2 * kPi));
}

float GridArcLength(GeoPoint s, GeoPoint c, GeoPoint e, float r) {
    const float t = ArcAngleRatio(s.x, s.y, c.x, c.y, e.x, e.y, r);
    if (t == 0) return 0;
    return static_cast<float>(t * static_cast<float>(2 * kPi * r));
}

float CellNumber(std::string& text, bool emptyIsZero) {
    if (emptyIsZero && text.empty()) text = "0";
    const auto v = ParseReal(text);
    if (!v) throw NotANumber(text);
    return static_cast<float>(*v);
}

std::vector<std::pair<int, int>> FindDuplicateNodes(const GridModel& m) {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < m.NodeCount; ++i) {
        for (int j = i + 1; j < m.NodeCount; ++j) {
            const auto& a = m.Nodes[i];
            const auto& b = m.Nodes[j];
            if (std::fabs(Ext(a.BaseX) - b.BaseX) < kGeoTol<Ext> &&
                std::fabs(Ext(a.BaseY) - b.BaseY) < kGeoTol<Ext>) {
                pairs.emplace_back(i, j);
                ++j;  // the scan resumes two places on
            }
        }
    }
    return pairs;
}

bool ReportDuplicateNodes(const GridModel& m) {
    const auto pairs = FindDuplicateNodes(m);
    for (const auto& [i, j] : pairs) Inform("#" + std::to_string(i) + "と#" + std::to_string(j) + "が重複");
    return !pairs.empty();
}

bool GridCloseQuery(const GridModel& m) {
    if (!ReportDuplicateNodes(m)) return true;
    return Messages().Show(MsgKind::Error, kDuplicateNodesMessage, MsgButtons::OkCancel, MsgResult::Ok) ==
           MsgResult::Cancel;
}

void GridEditor::Clear() {
    ClearGridModel(m);
    PickFirstNode = PickSecondNode = 0;
}

// ---- base grid -------------------------------------------------------------------------

void GridEditor::BuildBaseGrid(SpanCells& cells) {
    const int nx = m.AxisCountX, ny = m.AxisCountY;
    const int n = nx * ny;
    m.NodeCount = n;
    float x = 0;
    int col = 1;
    for (int i = 0; i < n; ++i) {
        if (i % nx == 0) {
            x = 0;
            col = 1;
        } else {
            x += CellNumber(cells[0][col++], true);
        }
        m.GridCrosses[i].X = x;
        m.Nodes[i].BaseX = x;
    }
    float y = 0;
    col = 1;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % nx == 0) y += CellNumber(cells[1][col++], true);
        m.GridCrosses[i].Y = y;
        m.Nodes[i].BaseY = y;
    }
    for (int c = 1; c < nx; ++c) m.AxisSpansX[c - 1] = CellNumber(cells[0][c], true) * 1000;
    for (int c = 1; c < ny; ++c) m.AxisSpansY[c - 1] = CellNumber(cells[1][c], true) * 1000;
    m.StreetCount = nx + ny;
    for (int j = 0; j < ny; ++j) m.StreetNames[j] = "Y" + std::to_string(j + 1);
    for (int i = 0; i < nx; ++i) m.StreetNames[ny + i] = "X" + std::to_string(i + 1);
    if (BaseGridDone) return;
    // While only one direction has its lines, the streets have no segments yet.
    for (int j = 0; j < ny; ++j) {
        m.SegmentCounts[j] = std::max(nx - 1, 0);
        for (int c = 0; c < nx - 1; ++c) {
            m.Segments[j][c].From = j * nx + c;
            m.Segments[j][c].To = j * nx + c + 1;
        }
    }
    for (int i = 0; i < nx; ++i) {
        m.SegmentCounts[ny + i] = std::max(ny - 1, 0);
        for (int r = 0; r < ny - 1; ++r) {
            m.Segments[ny + i][r].From = i + r * nx;
            m.Segments[ny + i][r].To = i + (r + 1) * nx;
        }
    }
}

// ---- new lines and arcs ----------------------------------------------------------------

GeoArc GridEditor::SegmentArc(const StreetSegmentRecord& s) const {
    const GeoPoint a = Pos(s.ArcStart), e = Pos(s.ArcEnd);
    return {s.CentreX, s.CentreY, s.Rise, s.ApexX, s.ApexY, s.Radius, a.x, a.y, e.x, e.y};
}

int GridEditor::AppendNode(GeoPoint p) {
    const int k = m.NodeCount++;
    m.Nodes[k] = {};
    m.Nodes[k].BaseX = p.x;
    m.Nodes[k].BaseY = p.y;
    return k;
}

void GridEditor::InsertSegments(int street, int at, int n) {
    auto& segs = m.Segments[street];
    for (int k = m.SegmentCounts[street] - 1; k >= at; --k) segs[k + n] = segs[k];
    m.SegmentCounts[street] += n;
}

bool GridEditor::NewLineIsClearOfPoints() const {
    const GeoPoint a = Pos(PickFirstNode), b = Pos(PickSecondNode);
    const GeoSegment line{a.x, a.y, b.x, b.y};
    for (int i = 0; i < m.NodeCount; ++i) {
        if (i == PickFirstNode || i == PickSecondNode || m.Nodes[i].State < 0) continue;
        const GeoPoint p = Pos(i);
        GeoPoint hit{};
        if (CrossSegments(line, {p.x, p.y, p.x, p.y}, hit, kIntersectVerticalPair)) return false;
    }
    return true;
}

bool GridEditor::CheckNewStraightLine() {
    GridJoinStreet = GridJoinSegment = kNoJoin;
    if (PickFirstNode == PickSecondNode) {
        Inform(kSamePickMessage);
        return false;
    }
    const GeoPoint p1 = Pos(PickFirstNode), p2 = Pos(PickSecondNode);
    const float d = LineDirection(p1.x, p1.y, p2.x, p2.y);
    int verdict = 0;  // deliberately kept across the streets
    for (int s = 0; s < m.StreetCount; ++s) {
        const auto& segs = m.Segments[s];
        const int count = m.SegmentCounts[s];
        int j = 0;
        while (j < count && segs[j].From != PickFirstNode && segs[j].From != PickSecondNode) ++j;
        if (j == count) continue;
        const int other = segs[j].From == PickFirstNode ? PickSecondNode : PickFirstNode;
        int n = j;
        while (n < count && segs[n].To != other) ++n;
        if (n == count) continue;
        for (int t = j; t <= n; ++t) {
            const auto& seg = segs[t];
            if (seg.Type == kSegHidden) continue;
            if (seg.Type == kSegStraight) {
                const GeoPoint a = Pos(seg.From), b = Pos(seg.To);
                if (std::fabs(std::fabs(d) - std::fabs(LineDirection(a.x, a.y, b.x, b.y))) < kGeoTol<float>) {
                    verdict = 9999;
                    break;
                }
            }
            verdict = 7777;
        }
        if (verdict == 0) {
            for (int t = j; t <= n; ++t) m.Segments[s][t].Type = kSegStraight;
            GridJoinStreet = s;
            GridJoinSegment = j;
            return true;
        }
        if (verdict == 9999) {
            Inform(kOnExistingLineMessage);
            return false;
        }
    }
    return true;
}

void GridEditor::InsertNewLine(bool arc) {
    struct Crossing {
        int node;
        int street;  // -1 for an existing intersection
        float dist;
    };
    if (arc) GridJoinStreet = GridJoinSegment = kNoJoin;
    const StreetSegmentRecord preview = m.Segments[m.StreetCount][0];
    GeoPoint start, end;
    int startNode, endNode;
    GeoSegment line{};
    GeoArc newArc{};
    if (arc) {
        startNode = preview.ArcStart;
        endNode = preview.ArcEnd;
        start = Pos(startNode);
        end = Pos(endNode);
        newArc = SegmentArc(preview);
    } else {
        startNode = PickFirstNode;
        endNode = PickSecondNode;
        start = Pos(startNode);
        end = Pos(endNode);
        line = {start.x, start.y, end.x, end.y};
    }

    std::vector<Crossing> crossings;
    for (int s = 0; s < m.StreetCount; ++s) {
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            const auto& seg = m.Segments[s][k];
            if (seg.Type == kSegHidden) continue;
            GeoPoint hits[2];
            int count = 0;
            bool f1 = false, f2 = false;
            if (seg.Type != kSegArc) {
                const GeoPoint a = Pos(seg.From), b = Pos(seg.To);
                const GeoSegment other{a.x, a.y, b.x, b.y};
                if (arc) {
                    CrossArcSegment(newArc, other, f1, f2, hits[0], hits[1]);
                } else {
                    f1 = CrossSegments(line, other, hits[0]);
                }
            } else {
                if (arc)
                    CrossArcs(newArc, SegmentArc(seg), f1, f2, hits[0], hits[1]);
                else
                    CrossArcSegment(SegmentArc(seg), line, f1, f2, hits[0], hits[1]);
            }
            if (f1) ++count;
            if (f2) {
                if (!f1)
                    hits[0] = hits[1];
                else if (Near(hits[0], hits[1]))
                    f2 = false;
                if (f2) ++count;
            }
            const int endOf = seg.Type == kSegArc ? seg.ArcEnd : seg.To;
            const int startOf = seg.Type == kSegArc ? seg.ArcStart : seg.From;
            for (int h = 0; h < count; ++h) {
                const GeoPoint p = hits[h];
                int existing = -1;
                if (Near(p, Pos(endOf)))
                    existing = endOf;
                else if (Near(p, Pos(startOf)))
                    existing = startOf;
                if (existing >= 0) {
                    const bool listed = std::any_of(crossings.begin(), crossings.end(),
                                                    [&](const Crossing& c) { return c.node == existing; });
                    if (!listed) crossings.push_back({existing, -1, Distance(start, p)});
                } else {
                    crossings.push_back({AppendNode(p), s, Distance(start, p)});
                }
            }
        }
    }

    // Split the crossed streets at their new intersections.
    for (const auto& c : crossings) {
        if (c.street < 0) continue;
        const int s = c.street;
        auto& segs = m.Segments[s];
        const int count = m.SegmentCounts[s];
        const auto& first = segs[0];
        const GeoPoint p = Pos(c.node);
        const bool isArc = first.Type == kSegArc;
        const GeoPoint centre{first.CentreX, first.CentreY};
        auto measure = [&](GeoPoint q) {
            return isArc ? GridArcAngle(Pos(first.ArcStart), centre, q, first.Radius)
                         : Distance(Pos(first.From), q);
        };
        const float dist = measure(p);
        int d = count - 1;
        for (int u = 1; u < count; ++u) {
            if (measure(Pos(segs[u].From)) > dist) {
                d = u - 1;
                break;
            }
        }
        InsertSegments(s, d + 1, 1);
        segs[d + 1] = segs[d];
        segs[d].To = c.node;
        segs[d + 1].From = c.node;
        if (segs[d].Type == kSegArc) {
            segs[d].ArcEnd = c.node;
            segs[d + 1].ArcStart = c.node;
            UpdateArcApex(s, d, d + 1);
        }
    }

    if (arc) {
        for (auto& c : crossings)
            c.dist = GridArcAngle(start, {preview.CentreX, preview.CentreY}, Pos(c.node), preview.Radius);
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& a, const Crossing& b) { return a.dist < b.dist; });
    std::vector<int> ordered{startNode};
    for (const auto& c : crossings) ordered.push_back(c.node);
    ordered.push_back(endNode);
    const int k = static_cast<int>(crossings.size());

    if (GridJoinStreet >= kNoJoin || GridJoinSegment >= kNoJoin) {
        const int s = m.StreetCount;
        for (int t = 0; t <= k; ++t) {
            auto& seg = m.Segments[s][t];
            seg = {};
            seg.From = ordered[t];
            seg.To = ordered[t + 1];
            if (arc) {
                seg.Type = kSegArc;
                seg.ArcStart = seg.From;
                seg.ArcEnd = seg.To;
                seg.Radius = preview.Radius;
                seg.CentreX = preview.CentreX;
                seg.CentreY = preview.CentreY;
            }
        }
        m.SegmentCounts[s] = k + 1;
        m.StreetNames[s].clear();
        ++m.StreetCount;
        if (arc) UpdateArcApex(s, 0, k);
        return;
    }
    if (k == 0) return;
    const int s = GridJoinStreet, j = GridJoinSegment;
    if (m.Segments[s][j].To == PickFirstNode) std::reverse(ordered.begin(), ordered.end());
    InsertSegments(s, j + 1, k);
    for (int t = 0; t <= k; ++t) {
        auto& seg = m.Segments[s][j + t];
        seg = {};
        seg.From = ordered[t];
        seg.To = ordered[t + 1];
    }
}

bool GridEditor::BuildArcPreview(float rise) {
    const GeoPoint p1 = Pos(PickFirstNode), p2 = Pos(PickSecondNode);
    StreetSegmentRecord& slot = m.Segments[m.StreetCount][0];
    const float s = rise;
    const float h = Distance(p1, p2) / 2;
    const float r = static_cast<float>(s + (Ext(h) * h - Ext(s) * s) / (2 * Ext(s)));
    const GeoPoint mid{static_cast<float>((Ext(p1.x) + p2.x) / 2),
                       static_cast<float>((Ext(p1.y) + p2.y) / 2)};
    const bool halfCircle = std::fabs(Ext(r) - s) < kGeoTol<Ext>;
    GeoPoint centre{}, cand[2];
    float measure[2];
    if (std::fabs(Ext(p1.x) - p2.x) < kGeoTol<Ext>) {
        centre = {ArcSide == -1 ? p1.x + (r - s) : p1.x - (r - s), mid.y};
        cand[0] = {mid.x + s, mid.y};
        cand[1] = {mid.x - s, mid.y};
        for (int i = 0; i < 2; ++i) measure[i] = std::fabs(cand[i].x - centre.x);
    } else if (std::fabs(Ext(p1.y) - p2.y) < kGeoTol<Ext>) {
        centre = {mid.x, ArcSide == -1 ? p1.y + (r - s) : p1.y - (r - s)};
        cand[0] = {mid.x, mid.y + s};
        cand[1] = {mid.x, mid.y - s};
        for (int i = 0; i < 2; ++i) measure[i] = std::fabs(cand[i].y - centre.y);
    } else {
        // Centre on the perpendicular bisector y = k x + c at distance r from P1.
        const Ext k = -(Ext(p2.x) - p1.x) / (Ext(p2.y) - p1.y);
        const Ext c = mid.y - k * mid.x;
        const Ext qa = 1 + k * k;
        const Ext qb = 2 * (k * (c - p1.y) - p1.x);
        const Ext qc = Ext(p1.x) * p1.x + Sq(c - p1.y) - Ext(r) * r;
        const float disc = static_cast<float>(qb * qb - 4 * qa * qc);
        if (disc < 0) {
            Inform(kNoCentreMessage);
            return false;
        }
        if (disc == 0) {
            Inform(kConcentricMessage);
            return false;
        }
        const Ext root = std::sqrt(Ext(disc));
        const Ext xa = (-qb + root) / (2 * qa), xb = (-qb - root) / (2 * qa);
        const Ext cx = ArcSide == -1 ? std::min(xa, xb) : std::max(xa, xb);
        centre = {static_cast<float>(cx), static_cast<float>(k * cx + c)};
        const Ext n = std::sqrt(qa);
        LineCircle(centre, 1 / n, k / n, centre, r, cand);
        for (int i = 0; i < 2; ++i) measure[i] = s - Distance(cand[i], mid);
    }
    GeoPoint apex;
    if (!halfCircle && r - s > kGeoTol<float>)
        apex = measure[0] > measure[1] ? cand[0] : cand[1];
    else
        apex = measure[0] <= measure[1] ? cand[0] : cand[1];
    if (halfCircle && ArcSide == -1) {
        if (std::fabs(Ext(p1.x) - p2.x) < kGeoTol<Ext>)
            apex = {2 * p1.x - slot.ApexX, slot.ApexY};
        else if (std::fabs(Ext(p1.y) - p2.y) < kGeoTol<Ext>)
            apex = {slot.ApexX, 2 * p1.y - slot.ApexY};
    }
    const GeoPoint east{centre.x + r, centre.y};
    const float a1 = GridArcAngle(east, centre, p1, r);
    const float a2 = GridArcAngle(east, centre, p2, r);
    const float ka = GridArcAngle(east, centre, apex, r);
    const bool fromFirst = a1 >= a2 ? (ka >= a1 || ka <= a2) : (a1 <= ka && ka <= a2);
    slot = {};
    slot.Type = kSegArc;
    slot.From = PickFirstNode;
    slot.To = PickSecondNode;
    slot.Rise = s;
    slot.ApexX = apex.x;
    slot.ApexY = apex.y;
    slot.Radius = r;
    slot.CentreX = centre.x;
    slot.CentreY = centre.y;
    slot.ArcStart = fromFirst ? PickFirstNode : PickSecondNode;
    slot.ArcEnd = fromFirst ? PickSecondNode : PickFirstNode;
    return true;
}

void GridEditor::UpdateArcApex(int street, int first, int last) {
    for (int t = first; t <= last; ++t) {
        auto& seg = m.Segments[street][t];
        const GeoPoint s = Pos(seg.ArcStart), e = Pos(seg.ArcEnd);
        const GeoPoint c{seg.CentreX, seg.CentreY};
        const GeoPoint mid{static_cast<float>((Ext(s.x) + e.x) / 2),
                           static_cast<float>((Ext(s.y) + e.y) / 2)};
        GeoPoint pts[2];
        if (std::fabs(Ext(s.y) - e.y) <= kGeoTol<Ext>) {
            pts[0] = {c.x, c.y + seg.Radius};
            pts[1] = {c.x, c.y - seg.Radius};
        } else {
            const Ext k = -(Ext(e.x) - s.x) / (Ext(e.y) - s.y);
            const Ext n = std::sqrt(1 + k * k);
            LineCircle(mid, 1 / n, k / n, c, seg.Radius, pts);
        }
        const GeoPoint apex = GridArcAngle(s, c, pts[0], seg.Radius) <= GridArcAngle(s, c, pts[1], seg.Radius)
                                  ? pts[0]
                                  : pts[1];
        seg.ApexX = apex.x;
        seg.ApexY = apex.y;
        seg.Rise = Distance(mid, apex);
    }
}

// ---- points ----------------------------------------------------------------------------

bool GridEditor::SelectNodeToMove(int node) {
    if (node >= m.BaseNodeCount()) {
        Inform(kNotAddedNodeMessage);
        return false;
    }
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            const auto& seg = m.Segments[s][k];
            if (seg.Type == kSegArc && (seg.From == node || seg.To == node)) {
                Inform(kArcNodeMessage);
                return false;
            }
        }
    m.Nodes[node].Mark = kNodeMarkSelected;
    return true;
}

void GridEditor::ApplyPointMove(int node, float dx, float dy) {
    m.Nodes[node].MoveX = dx;
    m.Nodes[node].MoveY = dy;
}

bool GridEditor::PointIsFree(GeoPoint p) const {
    for (int i = 0; i < m.NodeCount; ++i)
        if (Distance(Pos(i), p) < 0.1f) return false;
    for (int s = 0; s < m.StreetCount; ++s) {
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            const auto& seg = m.Segments[s][k];
            if (seg.Type == kSegHidden) continue;
            if (seg.Type == kSegArc) {
                const GeoArc a = SegmentArc(seg);
                bool f1 = false, f2 = false;
                GeoPoint q1{}, q2{};
                CrossArcSegment(a, Perpendicular(p, Pos(seg.ArcStart), Pos(seg.ArcEnd)), f1, f2, q1, q2);
                if (f1 != f2 && Distance(f1 ? q1 : q2, p) < 0.1f) return false;
            } else {
                const GeoPoint a = Pos(seg.From), b = Pos(seg.To);
                GeoPoint q{};
                if (CrossSegments(Perpendicular(p, a, b), {a.x, a.y, b.x, b.y}, q) && Distance(q, p) < 0.1f)
                    return false;
            }
        }
    }
    return true;
}

bool GridEditor::AddPointOffLine(float dx, float dy) {
    int ref = -1;
    for (int i = 0; i < m.NodeCount && ref < 0; ++i)
        if (m.Nodes[i].Mark == kNodeMarkSelected) ref = i;
    if (ref < 0) return false;
    const GeoPoint p{Pos(ref).x + dx, Pos(ref).y + dy};
    if ((std::fabs(dx) < 0.1f && std::fabs(dy) < 0.1f) || !PointIsFree(p)) {
        Inform(kNoPointHereMessage);
        return false;
    }
    AppendNode(p);
    return true;
}

namespace {

// Offset from the start along an extent dx: v >= 0 forward from the start, v < 0 back from
// the far end.
float ExtentOffset(float extent, float v) {
    if (extent >= 0) return v >= 0 ? v : extent + v;
    return v >= 0 ? -v : extent - v;
}

}  // namespace

int GridEditor::AddPointOnLine(int street, int seg, int32_t measure, float v) {
    const StreetSegmentRecord s = m.Segments[street][seg];
    std::vector<GeoPoint> pts;
    if (std::fabs(v) > 0.1f) {
        if (s.Type != kSegArc) {
            const GeoPoint a = Pos(s.From), b = Pos(s.To);
            const float len = Distance(a, b);
            const float dx = b.x - a.x, dy = b.y - a.y;
            if (measure == kOnLineLength) {
                if (std::fabs(v) < len) {
                    if (v < 0) v += len;
                    pts.push_back({a.x + dx * v / len, a.y + dy * v / len});
                }
            } else if (measure == kOnLineCount) {
                const int n = static_cast<int>(std::lround(v));
                if (n > 0 && n < 50)
                    for (int k = 1; k <= n; ++k)
                        pts.push_back(
                            {a.x + dx * float(k) / float(n + 1), a.y + dy * float(k) / float(n + 1)});
            } else {
                const bool inX = measure == kOnLineX;
                const float extent = inX ? dx : dy;
                if (extent != 0) {
                    const float o = ExtentOffset(extent, v);
                    const GeoSegment cut = inX ? GeoSegment{a.x + o, -500, a.x + o, 500}
                                               : GeoSegment{-500, a.y + o, 500, a.y + o};
                    GeoPoint q{};
                    if (CrossSegments(cut, {a.x, a.y, b.x, b.y}, q)) pts.push_back(q);
                }
            }
        } else {
            const GeoPoint st = Pos(s.ArcStart), en = Pos(s.ArcEnd), c{s.CentreX, s.CentreY};
            const float r = s.Radius;
            const GeoPoint east{c.x + r, c.y};
            auto onCircle = [&](Ext f, bool snap) {
                float ox = static_cast<float>(r * std::cos(2 * kPi * f));
                float oy = static_cast<float>(r * std::sin(2 * kPi * f));
                if (snap && std::fabs(ox) < kGeoTol<float>) ox = 0;
                if (snap && std::fabs(oy) < kGeoTol<float>) oy = 0;
                return GeoPoint{c.x + ox, c.y + oy};
            };
            if (measure == kOnLineLength) {
                if (std::fabs(v) < GridArcLength(st, c, en, r)) {
                    Ext f = GridArcAngle(east, c, v >= 0 ? st : en, r) + v / (2 * kPi * r);
                    if (f > 1) f -= 1;
                    pts.push_back(onCircle(f, false));
                }
            } else if (measure == kOnLineCount) {
                const Ext a = GridArcAngle(east, c, st, r);
                Ext b = GridArcAngle(east, c, en, r);
                if (a > b) b += 1;
                const int n = static_cast<int>(std::lround(v));
                if (n > 0 && n < 100)
                    for (int k = 1; k <= n; ++k) pts.push_back(onCircle(a + k * (b - a) / (n + 1), true));
            } else {
                const bool inX = measure == kOnLineX;
                if (inX && st.x == en.x && st.y > en.y) v = -v;
                const float extent = inX ? en.x - st.x : en.y - st.y;
                if (inX || extent != 0) {
                    const float o = ExtentOffset(extent, v);
                    const GeoSegment cut = inX ? GeoSegment{st.x + o, -500, st.x + o, 500}
                                               : GeoSegment{-500, st.y + o, 500, st.y + o};
                    bool f1 = false, f2 = false;
                    GeoPoint q1{}, q2{};
                    CrossArcSegment(SegmentArc(s), cut, f1, f2, q1, q2);
                    if (f1 && f2)
                        pts.push_back(GridArcAngle(st, c, q1, r) <= GridArcAngle(st, c, q2, r) ? q1 : q2);
                    else if (f1 || f2)
                        pts.push_back(f1 ? q1 : q2);
                }
            }
        }
    }
    if (pts.empty()) {
        Inform(kNoPointMadeMessage);
        return 0;
    }
    const int n = static_cast<int>(pts.size());
    const int firstNew = m.NodeCount;
    for (const auto& p : pts) AppendNode(p);
    auto& segs = m.Segments[street];
    InsertSegments(street, seg + 1, n);
    const bool isArc = s.Type == kSegArc;
    for (int k = seg + n + 1; k < m.SegmentCounts[street]; ++k) {
        segs[k].Radius = isArc ? s.Radius : 0;
        segs[k].CentreX = isArc ? s.CentreX : 0;
        segs[k].CentreY = isArc ? s.CentreY : 0;
    }
    for (int t = 0; t <= n; ++t) {
        auto& piece = segs[seg + t];
        piece = s;
        piece.From = t == 0 ? s.From : firstNew + t - 1;
        piece.To = t == n ? s.To : firstNew + t;
        piece.ArcStart = piece.From;
        piece.ArcEnd = piece.To;
    }
    if (isArc) UpdateArcApex(street, 0, m.SegmentCounts[street] - 1);
    return n;
}

bool GridEditor::AddAnglePoint(int street, int seg, float length, float angleDeg, int32_t angleBaseEnd) {
    const auto& s = m.Segments[street][seg];
    const float len = std::fabs(length);
    bool made = false;
    if (len > 0.1f && s.Type != kSegArc) {
        GeoPoint base = Pos(s.From), other = Pos(s.To);
        if (angleBaseEnd == 1) std::swap(base, other);
        const float l = Distance(base, other);
        GeoPoint p;
        if (angleDeg != 0) {
            const Ext phi = GridArcAngle({base.x + l, base.y}, base, other, l);
            const Ext a = 2 * kPi * (phi + Ext(angleDeg) / 360);
            p = {static_cast<float>(base.x + len * std::cos(a)),
                 static_cast<float>(base.y + len * std::sin(a))};
        } else {
            const float ex = std::fabs(other.x - base.x) * len / l,
                        ey = std::fabs(other.y - base.y) * len / l;
            p = {other.x > base.x ? base.x - ex : base.x + ex, other.y > base.y ? base.y - ey : base.y + ey};
        }
        if (PointIsFree(p)) {
            AppendNode(p);
            made = true;
        }
    }
    if (!made) Inform(kNoPointHereMessage);
    return made;
}

// ---- deletion --------------------------------------------------------------------------

int GridEditor::MarkNodeSegments(int node) {
    int count = 0;
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            auto& seg = m.Segments[s][k];
            if (seg.Type == kSegHidden) continue;
            const bool ends = seg.Type == kSegArc ? (seg.ArcStart == node || seg.ArcEnd == node)
                                                  : (seg.From == node || seg.To == node);
            if (ends) {
                seg.Mark = kSegMarkSelected;
                ++count;
            }
        }
    return count;
}

void GridEditor::ToggleNodeWithSegments(int node) {
    auto& n = m.Nodes[node];
    if (n.Mark == kNodeMarkSelected) {
        n.Mark = 0;
        for (int s = 0; s < m.StreetCount; ++s)
            for (int k = 0; k < m.SegmentCounts[s]; ++k) {
                auto& seg = m.Segments[s][k];
                if (seg.Mark == kSegMarkSelected &&
                    (seg.From == node || seg.To == node || seg.ArcStart == node || seg.ArcEnd == node))
                    seg.Mark = 0;
            }
        return;
    }
    if (node == 0) {
        n.Mark = 0;
        Inform(kBasePointMessage);
        return;
    }
    n.Mark = kNodeMarkSelected;
    MarkNodeSegments(node);
}

void GridEditor::ToggleSegment(int street, int seg) {
    auto& s = m.Segments[street][seg];
    s.Mark = s.Mark == kSegMarkSelected ? 0 : kSegMarkSelected;
}

void GridEditor::HideMarkedSegments() {
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k)
            if (m.Segments[s][k].Mark == kSegMarkSelected) m.Segments[s][k].Type = kSegHidden;
    CompactStreets();
}

bool GridEditor::CheckPointDelete(int node) {
    int found = 0, street = -1, first = -1;
    bool oneStreet = true;
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) {
            const auto& seg = m.Segments[s][k];
            if (seg.Type == kSegHidden || (seg.From != node && seg.To != node)) continue;
            if (found == 0) {
                street = s;
                first = k;
            } else if (s != street) {
                oneStreet = false;
            }
            ++found;
        }
    bool allowed = false;
    if (node != 0) {
        if (found == 0) {
            allowed = true;
        } else if (found == 2 && oneStreet && first + 1 < m.SegmentCounts[street]) {
            const auto& b = m.Segments[street][first];
            const auto& c = m.Segments[street][first + 1];
            if (b.Type == kSegStraight && c.Type == kSegStraight) {
                const float db = GridDirection(Pos(b.From).x, Pos(b.From).y, Pos(b.To).x, Pos(b.To).y);
                const float dc = GridDirection(Pos(c.From).x, Pos(c.From).y, Pos(c.To).x, Pos(c.To).y);
                allowed = std::fabs(std::fabs(db) - std::fabs(dc)) < kGeoTol<float>;
            } else {
                allowed = b.Type == kSegArc && c.Type == kSegArc;
            }
        }
    }
    m.Nodes[node].Mark = allowed ? kNodeMarkSelected : 0;
    if (!allowed) Inform(kPointDeleteMessage);
    return allowed;
}

void GridEditor::RemoveStreet(int street) {
    for (int s = street; s + 1 < m.StreetCount; ++s) {
        m.Segments[s] = m.Segments[s + 1];
        m.SegmentCounts[s] = m.SegmentCounts[s + 1];
        m.StreetNames[s] = m.StreetNames[s + 1];
    }
    const int last = --m.StreetCount;
    m.Segments[last].fill({});
    m.SegmentCounts[last] = 0;
    m.StreetNames[last].clear();
}

void GridEditor::CompactStreets() {
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) m.Segments[s][k].Mark = 0;
    for (int s = m.StreetCount - 1; s >= 0; --s) {
        const auto& segs = m.Segments[s];
        const bool visible = std::any_of(segs.begin(), segs.begin() + m.SegmentCounts[s],
                                         [](const StreetSegmentRecord& r) { return r.Type != kSegHidden; });
        if (!visible) RemoveStreet(s);
    }
}

void GridEditor::RemoveEmptyStreets() {
    for (int s = m.StreetCount - 1; s >= 0; --s)
        if (m.SegmentCounts[s] == 0) RemoveStreet(s);
}

void GridEditor::DeleteMarkedPoints() {
    std::vector<int32_t> newIndex(m.NodeCount);
    int kept = 0;
    for (int i = 0; i < m.NodeCount; ++i) {
        if (m.Nodes[i].Mark == kNodeMarkSelected) {
            newIndex[i] = kRemoved;
        } else {
            newIndex[i] = kept;
            m.Nodes[kept++] = m.Nodes[i];
        }
    }
    for (int i = kept; i < m.NodeCount; ++i) m.Nodes[i] = {};
    const int oldCount = m.NodeCount;
    m.NodeCount = kept;
    auto remap = [&](int32_t& v) {
        if (v >= 0 && v < oldCount) v = newIndex[v];
    };
    for (int s = 0; s < m.StreetCount; ++s) {
        auto& segs = m.Segments[s];
        const int count = m.SegmentCounts[s];
        for (int k = 0; k < count; ++k) {
            remap(segs[k].From);
            remap(segs[k].To);
            remap(segs[k].ArcStart);
            remap(segs[k].ArcEnd);
        }
        // Join the two segments that met at a removed intersection.
        for (int k = 0; k < count; ++k) {
            if (segs[k].To != kRemoved && segs[k].ArcEnd != kRemoved) continue;
            for (int j = k + 1; j < count; ++j) {
                if (segs[j].To != kRemoved && segs[j].ArcEnd != kRemoved) {
                    segs[k].To = segs[j].To;
                    segs[k].ArcEnd = segs[j].ArcEnd;
                    k = j - 1;
                    break;
                }
            }
        }
        int n = 0;
        for (int k = 0; k < count; ++k) {
            if (segs[k].From == kRemoved || segs[k].To == kRemoved) continue;
            segs[n++] = segs[k];
            if (segs[n - 1].Type == kSegArc) UpdateArcApex(s, n - 1, n - 1);
        }
        for (int k = n; k < count; ++k) segs[k] = {};
        m.SegmentCounts[s] = n;
    }
    RemoveEmptyStreets();
}

// ---- merge chain and names -------------------------------------------------------------

void GridEditor::SelectStreetForChain(int street) {
    const auto& segs = m.Segments[street];
    const int count = m.SegmentCounts[street];
    if (count == 0) return;
    const int first = segs[0].From, last = segs[count - 1].To;
    auto markStreet = [&] {
        for (int k = 0; k < count; ++k) m.Segments[street][k].Mark = kSegMarkSelected;
    };
    if (Chain.empty()) {
        Chain.push_back({street, 1, 100});
        ChainFront = first;
        ChainEnd = last;
        markStreet();
        ChainType = segs[0].Type;
        ChainArcEnd = segs[0].ArcEnd;
        NextFrontKey = 99;
        NextEndKey = 101;
        return;
    }
    if (std::any_of(Chain.begin(), Chain.end(), [&](const ChainEntry& e) { return e.street == street; }))
        return;
    int test = 0;
    if (first == ChainFront) test = 1;
    if (last == ChainFront) test = 2;
    if (first == ChainEnd) test = 3;
    if (last == ChainEnd) test = 4;
    ChainEntry entry{street, 1, 0};
    switch (test) {
        case 1:
            ChainFront = last;
            entry.orientation = -1;
            entry.key = NextFrontKey--;
            break;
        case 2:
            ChainFront = first;
            entry.key = NextFrontKey--;
            break;
        case 3:
            ChainEnd = last;
            entry.key = NextEndKey++;
            break;
        case 4:
            ChainEnd = first;
            entry.orientation = -1;
            entry.key = NextEndKey++;
            break;
        default:
            break;
    }
    if (test == 0 || segs[0].Type != ChainType || (ChainType == kSegArc && segs[0].ArcStart != ChainArcEnd)) {
        Inform(kChainRefusedMessage);
        return;
    }
    markStreet();
    Chain.push_back(entry);
    ChainArcEnd = segs[0].ArcEnd;
}

std::optional<std::string> GridEditor::BeginChainNaming() {
    bool any = false;
    for (int s = 0; s < m.StreetCount && !any; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k)
            if (m.Segments[s][k].Mark == kSegMarkSelected) any = true;
    if (!any || Chain.empty()) {
        Inform(kNoChainMessage);
        return std::nullopt;
    }
    for (int s = 0; s < m.StreetCount; ++s) {
        const bool inChain =
            std::any_of(Chain.begin(), Chain.end(), [&](const ChainEntry& e) { return e.street == s; });
        for (int k = 0; k < m.SegmentCounts[s]; ++k) m.Segments[s][k].Mark = inChain ? kSegMarkHover : 0;
    }
    return m.StreetNames[Chain[0].street];
}

void GridEditor::MergeChainStreets(std::string_view name) {
    if (Chain.empty()) return;
    const int target = Chain[0].street;
    m.StreetNames[target] = GridName(name);
    std::vector<ChainEntry> byKey = Chain;
    std::sort(byKey.begin(), byKey.end(),
              [](const ChainEntry& a, const ChainEntry& b) { return a.key < b.key; });
    // Every key handed out must belong to an entry: a refused street may have used one up.
    bool gapless = byKey.front().key == NextFrontKey + 1 && byKey.back().key == NextEndKey - 1;
    for (std::size_t i = 1; i < byKey.size(); ++i) gapless = gapless && byKey[i].key == byKey[i - 1].key + 1;
    if (!gapless) {
        Inform(kChainGapMessage);
        Chain.clear();
        return;
    }
    std::vector<StreetSegmentRecord> collected;
    for (const auto& e : byKey) {
        const auto& segs = m.Segments[e.street];
        const int count = m.SegmentCounts[e.street];
        for (int k = 0; k < count; ++k) {
            StreetSegmentRecord seg = segs[e.orientation > 0 ? k : count - 1 - k];
            if (e.orientation < 0) std::swap(seg.From, seg.To);
            seg.Mark = 0;
            collected.push_back(seg);
        }
        m.SegmentCounts[e.street] = 0;
    }
    if (collected.size() > static_cast<std::size_t>(kGridMaxSegments)) collected.resize(kGridMaxSegments);
    for (std::size_t k = 0; k < collected.size(); ++k) m.Segments[target][k] = collected[k];
    m.SegmentCounts[target] = static_cast<int32_t>(collected.size());
    Chain.clear();
    RemoveEmptyStreets();
}

void GridEditor::RenameStreet(int street, std::string_view name) {
    m.StreetNames[street] = GridName(name);
    Chain.clear();
}

void GridEditor::ClearMarks() {
    for (int i = 0; i < m.NodeCount; ++i) m.Nodes[i].Mark = 0;
    for (int s = 0; s < m.StreetCount; ++s)
        for (int k = 0; k < m.SegmentCounts[s]; ++k) m.Segments[s][k].Mark = 0;
    Chain.clear();
}

}  // namespace tesk
