#include "core/composite/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tesk {

namespace {

constexpr float kVertexHit = 0.005f;
constexpr int32_t kNoVertexHitFrom = 9000;
constexpr double kTurn = 2 * std::numbers::pi;

bool Near(float ax, float ay, float bx, float by) {
    return std::fabs(ax - bx) < kVertexHit && std::fabs(ay - by) < kVertexHit;
}

GeoSegment Edge(const WorkPolygon& p, int i) {
    const int j = (i + 1) % p.Count;
    return {p.X[static_cast<std::size_t>(i)], p.Y[static_cast<std::size_t>(i)],
            p.X[static_cast<std::size_t>(j)], p.Y[static_cast<std::size_t>(j)]};
}

// No edge that touches neither end crosses the diagonal from a to c.
bool DiagonalClear(const WorkPolygon& p, int a, int c) {
    const int m = p.Count;
    const GeoSegment d = Edge(p, a);
    const GeoSegment diagonal{d.x1, d.y1, p.X[static_cast<std::size_t>(c)], p.Y[static_cast<std::size_t>(c)]};
    for (int k = 0; k < m - 4; ++k) {
        GeoPoint at{};
        if (CrossSegments(diagonal, Edge(p, (c + 1 + k) % m), at)) return false;
    }
    return true;
}

// A point this far from every edge is either inside, where each ray leaves the outline across
// an edge, or outside; well above the 0.001 tolerance of the crossings and the vertex hit.
constexpr double kClearOfEdges = 0.01;

double DistanceToEdge(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// True when the point lies inside by the crossing count, clear of every edge, and every vertex
// is within reach of the rays: then each of the 360 rays crosses an edge, and the rays need not
// be cast.
bool ClearlyInside(const WorkPolygon& p, float x, float y, float rayLength) {
    if (p.Count < 3) return false;
    bool inside = false;
    for (int i = 0, j = p.Count - 1; i < p.Count; j = i++) {
        const double xi = p.X[static_cast<std::size_t>(i)], yi = p.Y[static_cast<std::size_t>(i)];
        const double xj = p.X[static_cast<std::size_t>(j)], yj = p.Y[static_cast<std::size_t>(j)];
        if (DistanceToEdge(x, y, xj, yj, xi, yi) < kClearOfEdges) return false;
        if (std::hypot(xi - x, yi - y) > rayLength / 2) return false;
        if ((yi > y) != (yj > y) && x < xj + (xi - xj) * (y - yj) / (yi - yj)) inside = !inside;
    }
    return inside;
}

struct RayTurns {
    std::array<double, 361> cos{}, sin{};
    RayTurns() {
        for (int j = 1; j <= 360; ++j) {
            const double angle = kTurn * j / 360;
            cos[static_cast<std::size_t>(j)] = std::cos(angle);
            sin[static_cast<std::size_t>(j)] = std::sin(angle);
        }
    }
};

const RayTurns& Rays() {
    static const RayTurns rays;
    return rays;
}

}  // namespace

bool CopyObjectToWork(const ComplexObjectRecord& object, std::span<const ComplexVertexRecord> vertices,
                      OutlineRecord& work) {
    const int64_t first = object.FirstVertex, end = object.EndVertex;
    if (first < 0 || end < first || end > static_cast<int64_t>(vertices.size()) ||
        end - first > kOutlineVertices)
        return false;
    work.First = object.First;
    work.State = object.State;
    work.Kind = object.Kind;
    work.Name = object.Name;
    work.Place = object.Place;
    work.Tail = object.Tail;
    work.VertexCount = static_cast<int32_t>(end - first);
    work.FirstVertex = object.FirstVertex;
    work.EndVertex = object.EndVertex;
    for (std::size_t k = 0; k < static_cast<std::size_t>(work.VertexCount); ++k) {
        const ComplexVertexRecord& v = vertices[static_cast<std::size_t>(first) + k];
        work.X[k] = v.X;
        work.Y[k] = v.Y;
        work.ArcCentreX[k] = v.ArcCentreX;
        work.ArcCentreY[k] = v.ArcCentreY;
        work.ArcRadius[k] = v.ArcRadius;
        work.VertexKind[k] = v.Kind;
        work.Mark[k] = v.Mark;
    }
    return true;
}

int LoadOutlineWork(const OutlineRecord& outline, WorkPolygon& polygon,
                    std::vector<WorkTriangle>& triangles) {
    triangles.clear();
    if (outline.State == -1 || outline.VertexCount < 3 || outline.VertexCount > kOutlineVertices) return 0;
    WorkPolygon p;
    p.Count = outline.VertexCount;
    std::copy_n(outline.X.begin(), p.Count, p.X.begin());
    std::copy_n(outline.Y.begin(), p.Count, p.Y.begin());
    const int passes = p.Count - 2;
    for (int pass = 0; pass < passes; ++pass) {
        polygon = p;
        const int m = p.Count;
        int a = m - 1, c = 1;
        // The last three vertices make the last triangle whichever candidate is taken; their
        // diagonals are edges, whose midpoints would need every ray cast.
        if (m == 3) {
            a = 0;
            c = 2;
        }
        for (int t = 0; t <= m - 2 && m > 3; ++t) {
            const int tc = (t + 2) % m;
            if (!DiagonalClear(p, t, tc)) continue;
            const float mx = (p.X[static_cast<std::size_t>(t)] + p.X[static_cast<std::size_t>(tc)]) / 2;
            const float my = (p.Y[static_cast<std::size_t>(t)] + p.Y[static_cast<std::size_t>(tc)]) / 2;
            if (PointInWorkPolygon(p, mx, my, kOutlineRay)) {
                a = t;
                c = tc;
                break;
            }
        }
        const int ear = (a + 1) % m;
        WorkTriangle& tri = triangles.emplace_back();
        for (std::size_t k = 0; const int v : {a, ear, c}) {
            tri.X[k] = p.X[static_cast<std::size_t>(v)];
            tri.Y[k] = p.Y[static_cast<std::size_t>(v)];
            ++k;
        }
        WorkPolygon next;
        next.Count = m - 1;
        // a, then c, c + 1, ..., a - 1: the polygon without the ear's tip.
        for (int k = 0; k < m - 1; ++k) {
            const auto v = static_cast<std::size_t>(k == 0 ? a : (c + k - 1) % m);
            next.X[static_cast<std::size_t>(k)] = p.X[v];
            next.Y[static_cast<std::size_t>(k)] = p.Y[v];
        }
        p = next;
    }
    return static_cast<int>(triangles.size());
}

int PointInWorkPolygon(const WorkPolygon& polygon, float x, float y, float rayLength, int32_t testMode) {
    const int n = std::clamp(polygon.Count, 0, kOutlineVertices + 1);
    if (testMode < kNoVertexHitFrom)
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
            if (Near(polygon.X[i], polygon.Y[i], x, y)) return 1;
    if (n < 2) return 0;
    WorkPolygon p = polygon;
    p.Count = n;
    if (ClearlyInside(p, x, y, rayLength)) return 1;
    // Below the hover mode any crossing edge will do, so each ray starts with the edge that
    // stopped the one before; in the hover mode the first edge in order decides.
    const bool anyEdge = testMode <= kNoVertexHitFrom;
    const RayTurns& rays = Rays();
    int start = 0;
    for (std::size_t j = 1; j <= 360; ++j) {
        const GeoSegment ray{x, y, static_cast<float>(x + rayLength * rays.cos[j]),
                             static_cast<float>(y + rayLength * rays.sin[j])};
        bool crossed = false;
        for (int k = 0; k < n && !crossed; ++k) {
            const int i = (start + k) % n;
            GeoPoint at{};
            if (!CrossSegments(ray, Edge(p, i), at)) continue;
            crossed = !(testMode > kNoVertexHitFrom && Near(at.x, at.y, x, y));
            if (anyEdge) start = i;
            break;
        }
        if (!crossed) return 0;
    }
    return 1;
}

void CurvedOutlineMidpoint(OutlineRecord& work) {
    const int n = std::clamp(work.VertexCount, 0, kOutlineVertices);
    struct CurvedEdge {
        float sx, sy, ex, ey, radius;
    };
    std::vector<CurvedEdge> edges;
    for (int k = 0; k < n && edges.size() < 2; ++k) {
        const auto i = static_cast<std::size_t>(k), j = static_cast<std::size_t>((k + 1) % n);
        const float r = work.ArcRadius[i];
        if (std::fabs(r) <= 0.001f) continue;
        if (r > 0)
            edges.push_back({work.X[i], work.Y[i], work.X[j], work.Y[j], r});
        else
            edges.push_back({work.X[j], work.Y[j], work.X[i], work.Y[i], -r});
    }
    if (edges.size() < 2) return;
    const float axis = (edges[0].radius + edges[1].radius) / 2;
    const float cx = work.ArcCentreX[0], cy = work.ArcCentreY[0];
    const CurvedEdge& e = edges[0];
    const float start = ArcAngleRatio(cx + e.radius, cy, cx, cy, e.sx, e.sy, e.radius);
    const float extent = ArcAngleRatio(e.sx, e.sy, cx, cy, e.ex, e.ey, e.radius);
    const double angle = kTurn * (start + extent / 2);
    work.Tail.LabelX = static_cast<float>(cx + axis * std::cos(angle));
    work.Tail.LabelY = static_cast<float>(cy + axis * std::sin(angle));
}

float SegmentAngle(float x1, float y1, float x2, float y2) {
    if (std::fabs(x2 - x1) <= 0.0001f) return 0.25f;
    if (std::fabs(y2 - y1) < 0.0001f) return 0;
    return static_cast<float>(std::atan((y2 - y1) / (x2 - x1)) / kTurn);
}

CircleCross CrossCircleWithSegment(float radius, float centreX, float centreY, const GeoSegment& segment) {
    CircleCross r;
    const float rr = std::fabs(radius);
    if (rr < 0.001f) return {centreX, centreY, centreX, centreY};
    constexpr int kSamples = 628;
    std::vector<int> bounds;
    bool inside = false;
    for (int i = 0; i <= kSamples; ++i) {
        const float px = static_cast<float>(centreX + rr * std::cos(i / 100.0));
        const float py = static_cast<float>(centreY + rr * std::sin(i / 100.0));
        const float dx = -(py - centreY), dy = px - centreX;
        GeoPoint at{};
        const bool crosses = CrossSegments({px + dx, py + dy, px - dx, py - dy}, segment, at);
        if (crosses != inside) bounds.push_back(crosses ? i : i - 1);
        inside = crosses;
    }
    auto point = [&](double hundredths, float& x, float& y) {
        x = static_cast<float>(centreX + rr * std::cos(hundredths / 100));
        y = static_cast<float>(centreY + rr * std::sin(hundredths / 100));
    };
    const auto b = [&](std::size_t k) { return static_cast<double>(bounds[k]); };
    switch (bounds.size()) {
        case 0:
        case 1:
            break;
        case 2:
            point((b(0) + b(1)) / 2, r.X1, r.Y1);
            break;
        case 3:
            point((b(2) + b(1) + kSamples) / 2, r.X1, r.Y1);
            break;
        case 5:
            point((b(4) + b(1) + kSamples) / 2, r.X1, r.Y1);
            point((b(2) + b(3)) / 2, r.X2, r.Y2);
            break;
        default:
            point((b(0) + b(1)) / 2, r.X1, r.Y1);
            point((b(2) + b(3)) / 2, r.X2, r.Y2);
            break;
    }
    if (std::fabs(r.X1 - r.X2) < kVertexHit) r.X1 = r.X2 = (r.X1 + r.X2) / 2;
    if (std::fabs(r.Y1 - r.Y2) < kVertexHit) r.Y1 = r.Y2 = (r.Y1 + r.Y2) / 2;
    return r;
}

void ClearFloorPointMarks(std::vector<ComplexGridPointRecord>& points) {
    for (auto& p : points) p.State = 0;
}

void ClearAllPointMarks(PerFloor<ComplexGridPointRecord>& floors, int floorCount) {
    for (int f = 1; f <= std::min(floorCount, kMaxFloors); ++f)
        ClearFloorPointMarks(floors[static_cast<std::size_t>(f)]);
}

}  // namespace tesk
