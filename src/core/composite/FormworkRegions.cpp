#include "core/composite/FormworkRegions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/composite/Outline.h"
#include "core/composite/SectionBuild.h"

namespace tesk {

using namespace section;

namespace {

constexpr int32_t kVisited = 10000;

bool Near(float ax, float ay, float bx, float by, float tolerance) {
    return std::fabs(ax - bx) < tolerance && std::fabs(ay - by) < tolerance;
}

// The vertex after k in the object's outline, the first after the last.
int32_t NextVertex(const ComplexObjectRecord& o, int32_t k) {
    return k + 1 < o.EndVertex ? k + 1 : o.FirstVertex;
}

bool ValidOutline(const FormworkFloor& floor, const ComplexObjectRecord& o) {
    return o.FirstVertex >= 0 && o.EndVertex > o.FirstVertex &&
           o.EndVertex <= static_cast<int32_t>(floor.Vertices.size());
}

// Counter-clockwise turn round the centre from one point to the other, 0 <= value < 1.
float TurnRatio(GeoPoint centre, GeoPoint from, GeoPoint to) {
    const double a = std::atan2(from.y - centre.y, from.x - centre.x);
    const double b = std::atan2(to.y - centre.y, to.x - centre.x);
    double t = (b - a) / (2 * std::numbers::pi);
    t -= std::floor(t);
    return static_cast<float>(t >= 1 ? 0 : t);
}

bool NameHasSw(const ComplexObjectRecord& o) {
    const std::string name = o.Name.Text();
    return name.find("SW") != std::string::npos || name.find("sw") != std::string::npos;
}

bool Admits(int32_t mode, int32_t kind) {
    if (mode == kTraceAllKinds) return true;
    if (mode == kRoomTrace) return kind != kPartBeam;
    if (mode >= kBeamPass) return kind != kPartWall;
    return false;
}

WorkPolygon RegionPolygon(FormworkModel& model) {
    WorkPolygon polygon;
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (!region) return polygon;
    for (int32_t k = region->FirstPiece; k < region->EndPiece && polygon.Count <= kOutlineVertices; ++k) {
        const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(k)];
        polygon.X[static_cast<std::size_t>(polygon.Count)] = s.StartX;
        polygon.Y[static_cast<std::size_t>(polygon.Count)] = s.StartY;
        ++polygon.Count;
    }
    return polygon;
}

template <class Points>
WorkPolygon PolygonOf(const Points& points) {
    WorkPolygon polygon;
    for (const RegionPointRecord& p : points) {
        if (polygon.Count > kOutlineVertices) break;
        polygon.X[static_cast<std::size_t>(polygon.Count)] = p.X;
        polygon.Y[static_cast<std::size_t>(polygon.Count)] = p.Y;
        ++polygon.Count;
    }
    return polygon;
}

bool Inside(const WorkPolygon& polygon, float x, float y) {
    return PointInWorkPolygon(polygon, x, y, kOutlineRay, 0) == 1;
}

// A piece from s to e with the arc data of `arc`.
RegionSegmentRecord Piece(int32_t object, int32_t kind, int32_t code, GeoPoint s, GeoPoint e,
                          const RegionSegmentRecord& arc = {}) {
    RegionSegmentRecord p;
    p.ObjectIndex = object;
    p.Kind = kind;
    p.Code = code;
    p.StartX = s.x;
    p.StartY = s.y;
    p.EndX = e.x;
    p.EndY = e.y;
    p.ArcCentreX = arc.ArcCentreX;
    p.ArcCentreY = arc.ArcCentreY;
    p.ArcRadius = arc.ArcRadius;
    return p;
}

// The pieces of the current trace, traced anew from the picked edge.
struct Tracer {
    const FormworkFloor& floor;
    FormworkModel& model;
    int32_t mode;

    ComplexVertexRecord& Vertex(int32_t k) { return floor.Vertices[static_cast<std::size_t>(k)]; }
    GeoPoint At(int32_t k) { return {Vertex(k).X, Vertex(k).Y}; }
    // Once only, so that every mark comes back whole.
    void Visit(int32_t k) {
        if (Vertex(k).Mark >= 0) Vertex(k).Mark -= kVisited;
    }

    bool Run() {
        auto& pieces = model.TraceSegmentList;
        pieces.clear();
        const auto objectCount = static_cast<int32_t>(floor.Objects.size());
        if (model.PickedObjectIndex < 0 || model.PickedObjectIndex >= objectCount) return false;
        int32_t currentObject = model.PickedObjectIndex;
        const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(currentObject)];
        const int32_t startVertex = o.FirstVertex + model.PickedEdgeIndex;
        if (!ValidOutline(floor, o) || startVertex < o.FirstVertex || startVertex >= o.EndVertex)
            return false;

        GeoPoint p1 = At(startVertex), p2 = At(NextVertex(o, startVertex));
        Visit(startVertex);
        RegionSegmentRecord arc;
        arc.ArcCentreX = Vertex(startVertex).ArcCentreX;
        arc.ArcCentreY = Vertex(startVertex).ArcCentreY;
        arc.ArcRadius = Vertex(startVertex).ArcRadius;
        if (std::fabs(arc.ArcRadius) > 0.001f) {
            std::swap(p1, p2);
            arc.ArcRadius = -arc.ArcRadius;
        }
        pieces.push_back(Piece(currentObject, o.Kind, 0, p1, p2, arc));
        int32_t currentVertex = startVertex;
        int32_t kind = o.Kind;
        GeoPoint prev = p1, cur = p2;
        bool alongBarrier = false;

        for (int32_t step = 0; step < kTraceStepCap; ++step) {
            float best = 9999;
            GeoPoint next{}, crossing{};
            int32_t nextVertex = 0, nextObject = 0;
            for (BarrierLine& line : model.BarrierLineList) {
                if (line.Used != 0 || line.LineType != 0) continue;
                GeoPoint c{};
                if (!CrossSegments({prev.x, prev.y, cur.x, cur.y}, {line.X1, line.Y1, line.X2, line.Y2}, c))
                    continue;
                line.Used = 1;
                best = 0;
                if (!alongBarrier) SetEnd(pieces.back(), c);
                const GeoPoint a{line.X1, line.Y1}, b{line.X2, line.Y2};
                const bool firstFar = Distance(a, c) >= Distance(b, c);
                next = firstFar ? a : b;
                cur = firstFar ? b : a;
                crossing = c;
                kind = kBarrierPieceKind;
            }
            if (best > 9000) {
                const bool afterBarrier = kind == kBarrierPieceKind;
                for (int32_t j = 0; j < objectCount; ++j) {
                    const ComplexObjectRecord& m = floor.Objects[static_cast<std::size_t>(j)];
                    if (j == currentObject || m.State == -1 || m.Kind == 0 || m.Kind == 3 || m.Kind == 4 ||
                        !Admits(mode, m.Kind) || !ValidOutline(floor, m))
                        continue;
                    for (int32_t i = m.FirstVertex; i < m.EndVertex; ++i) {
                        if (Vertex(i).Mark < 0) continue;
                        const int32_t succ = NextVertex(m, i);
                        GeoPoint s = At(i), e = At(succ);
                        if (std::fabs(Vertex(succ).ArcRadius) > 0.001f) std::swap(s, e);
                        if (afterBarrier) {
                            GeoPoint c{};
                            if (!CrossSegments({s.x, s.y, e.x, e.y}, {prev.x, prev.y, cur.x, cur.y}, c))
                                continue;
                            best = 0;
                            cur = c;
                            next = e;
                            nextVertex = succ;
                            nextObject = j;
                            kind = m.Kind;
                        } else if (Distance(s, cur) < 0.01f) {
                            const float r = TurnRatio(cur, prev, e);
                            if (r >= best) continue;
                            best = r;
                            next = e;
                            nextVertex = succ;
                            nextObject = j;
                            kind = m.Kind;
                            arc.ArcCentreX = Vertex(i).ArcCentreX;
                            arc.ArcCentreY = Vertex(i).ArcCentreY;
                            arc.ArcRadius = -Vertex(i).ArcRadius;
                        }
                    }
                }
            }
            if (best >= 9000) {
                const ComplexObjectRecord& c = floor.Objects[static_cast<std::size_t>(currentObject)];
                currentVertex = NextVertex(c, currentVertex);
                next = At(currentVertex);
                kind = c.Kind;
            } else if (kind != kBarrierPieceKind) {
                Visit(nextVertex);
                currentVertex = nextVertex;
                currentObject = nextObject;
            }
            const bool barrierStep = kind == kBarrierPieceKind;
            int32_t pieceKind = kind;
            if (!barrierStep && NameHasSw(floor.Objects[static_cast<std::size_t>(currentObject)]))
                pieceKind = kShearWallPieceKind;
            if (alongBarrier) SetEnd(pieces.back(), cur);
            if (barrierStep)
                pieces.push_back(Piece(kBarrierObject, pieceKind, mode, crossing, next, arc));
            else
                pieces.push_back(Piece(currentObject, pieceKind, mode, cur, next, arc));
            alongBarrier = barrierStep;
            if (Distance(next, p1) < 0.005f) break;
            prev = cur;
            cur = next;
        }
        return true;
    }

    static void SetEnd(RegionSegmentRecord& p, GeoPoint e) {
        p.EndX = e.x;
        p.EndY = e.y;
    }
};

void StoreNewRegion(const FormworkFloor& floor, FormworkModel& model) {
    auto& pieces = model.TraceSegmentList;
    std::size_t first = 0;
    float nearest = 9999;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        RegionSegmentRecord& p = pieces[k];
        p.Direction = 0;
        if (p.Kind != kPartWall) continue;
        if (const auto line = LocateLineStart(floor, p.ObjectIndex))
            p.Direction = Distance({line->x1, line->y1}, {p.EndX, p.EndY}) <
                                  Distance({line->x1, line->y1}, {p.StartX, p.StartY})
                              ? 1
                              : 0;
        const float d = Distance({p.StartX, p.StartY}, {-200, 200});
        if (d < nearest) {
            nearest = d;
            first = k;
        }
    }
    FormworkRegionRecord region;
    region.FirstPiece = static_cast<int32_t>(model.RegionSegmentList.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        RegionSegmentRecord p = pieces[(first + k) % pieces.size()];
        p.Mark = 0;
        model.RegionSegmentList.push_back(p);
    }
    region.EndPiece = static_cast<int32_t>(model.RegionSegmentList.size());
    model.FormworkRegionList.push_back(region);
    model.FormworkRegionItem = static_cast<int32_t>(model.FormworkRegionList.size()) - 1;
}

}  // namespace

FormworkRegionRecord* CurrentRegion(FormworkModel& model) {
    if (model.FormworkRegionItem < 0 ||
        model.FormworkRegionItem >= static_cast<int32_t>(model.FormworkRegionList.size()))
        return nullptr;
    FormworkRegionRecord& r = model.FormworkRegionList[static_cast<std::size_t>(model.FormworkRegionItem)];
    if (r.FirstPiece < 0 || r.EndPiece < r.FirstPiece ||
        r.EndPiece > static_cast<int32_t>(model.RegionSegmentList.size()))
        return nullptr;
    return &r;
}

void FindNearestObjectEdge(const FormworkFloor& floor, FormworkModel& model,
                           const std::array<int32_t, 5>& enabled, float x, float y) {
    float best = 9999;
    const GeoPoint probes[4] = {{x, y - 50}, {x + 50, y}, {x, y + 50}, {x - 50, y}};
    for (const GeoPoint& to : probes) {
        for (std::size_t j = 0; j < floor.Objects.size(); ++j) {
            const ComplexObjectRecord& o = floor.Objects[j];
            if (o.State == -1 || o.State == 2 || o.Kind < 1 || o.Kind > 5 ||
                enabled[static_cast<std::size_t>(o.Kind - 1)] != o.Kind || !ValidOutline(floor, o))
                continue;
            for (int32_t i = o.FirstVertex; i < o.EndVertex; ++i) {
                const ComplexVertexRecord& v = floor.Vertices[static_cast<std::size_t>(i)];
                const ComplexVertexRecord& w = floor.Vertices[static_cast<std::size_t>(NextVertex(o, i))];
                GeoPoint c{};
                if (!CrossSegments({x, y, to.x, to.y}, {v.X, v.Y, w.X, w.Y}, c)) continue;
                const float d = Distance({x, y}, c);
                if (d >= best) continue;
                best = d;
                model.PickedObjectIndex = static_cast<int32_t>(j);
                model.PickedEdgeIndex = i - o.FirstVertex;
            }
        }
    }
}

TraceResult TraceDesignatedRegion(const FormworkFloor& floor, FormworkModel& model, int32_t mode) {
    Tracer tracer{floor, model, mode};
    const bool traced = tracer.Run();
    auto& pieces = model.TraceSegmentList;
    std::erase_if(
        pieces, [](const RegionSegmentRecord& p) { return Near(p.StartX, p.StartY, p.EndX, p.EndY, 0.01f); });
    for (BarrierLine& line : model.BarrierLineList) line.Used = 0;
    // The marks come back; every object keeps its kind.
    for (ComplexVertexRecord& v : floor.Vertices)
        if (v.Mark < 0) v.Mark += kVisited;
    if (!traced || pieces.empty()) return TraceResult::Nothing;
    if (mode < kBeamPass) {
        const int32_t r = FindRegionOfTrace(model);
        if (r < 9000) {
            model.FormworkRegionItem = r;
            return TraceResult::SelectedRegion;
        }
        StoreNewRegion(floor, model);
        return TraceResult::NewRegion;
    }
    FormworkRegionRecord* region = CurrentRegion(model);
    // Only the first pass keeps its pieces, and only behind the last region.
    if (mode != kBeamPass || !region ||
        region->EndPiece != static_cast<int32_t>(model.RegionSegmentList.size()))
        return TraceResult::BeamPass;
    for (RegionSegmentRecord p : pieces) {
        p.Group = kBeamPassGroup;
        p.Code = -3;
        p.Mark = 0;
        model.RegionSegmentList.push_back(p);
    }
    region->EndPiece = static_cast<int32_t>(model.RegionSegmentList.size());
    return TraceResult::BeamPass;
}

int32_t FindRegionOfTrace(const FormworkModel& model) {
    for (const RegionSegmentRecord& t : model.TraceSegmentList) {
        if (t.ObjectIndex >= 9000) continue;
        int32_t found = kNoRegion;
        for (std::size_t r = 0; r < model.FormworkRegionList.size(); ++r) {
            const FormworkRegionRecord& region = model.FormworkRegionList[r];
            for (int32_t k = std::max(region.FirstPiece, 0);
                 k < std::min(region.EndPiece, static_cast<int32_t>(model.RegionSegmentList.size())); ++k) {
                const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(k)];
                const bool same = Near(s.StartX, s.StartY, t.StartX, t.StartY, 0.005f) &&
                                  Near(s.EndX, s.EndY, t.EndX, t.EndY, 0.005f);
                const bool opposite = Near(s.StartX, s.StartY, t.EndX, t.EndY, 0.005f) &&
                                      Near(s.EndX, s.EndY, t.StartX, t.StartY, 0.005f);
                if (same || opposite) {
                    found = static_cast<int32_t>(r);
                    break;
                }
            }
        }
        if (found != kNoRegion) return found;
    }
    return kNoRegion;
}

bool IsInteriorRegion(const FormworkFloor& floor, FormworkModel& model) {
    const WorkPolygon polygon = RegionPolygon(model);
    for (const ComplexObjectRecord& o : floor.Objects) {
        if (o.Kind != kPartBeam || !ValidOutline(floor, o)) continue;
        for (int32_t i = o.FirstVertex; i < o.EndVertex; ++i) {
            const ComplexVertexRecord& v = floor.Vertices[static_cast<std::size_t>(i)];
            if (PointInWorkPolygon(polygon, v.X, v.Y, kOutlineRay, 0) == 0) return true;
        }
    }
    return false;
}

void RotateRegionSegments(FormworkModel& model) {
    FormworkRegionRecord* region = CurrentRegion(model);
    if (!region) return;
    model.TraceSegmentList.assign(model.RegionSegmentList.begin() + region->FirstPiece,
                                  model.RegionSegmentList.begin() + region->EndPiece);
    const auto& pieces = model.TraceSegmentList;
    std::size_t first = 0;
    float nearest = 9999;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const float d = Distance({pieces[k].StartX, pieces[k].StartY}, {-200, -200});
        if (d < nearest) {
            nearest = d;
            first = k;
        }
    }
    for (std::size_t k = 0; k < pieces.size(); ++k)
        model.RegionSegmentList[static_cast<std::size_t>(region->FirstPiece) + k] =
            pieces[(first + k) % pieces.size()];
}

void CollectBeamsInRegion(const FormworkFloor& floor, FormworkModel& model) {
    const WorkPolygon polygon = RegionPolygon(model);
    model.BeamInRegionList.clear();
    for (std::size_t j = 0; j < floor.Objects.size(); ++j) {
        const ComplexObjectRecord& o = floor.Objects[j];
        if (o.Kind != kPartBeam || !ValidOutline(floor, o)) continue;
        for (int32_t i = o.FirstVertex; i < o.EndVertex; ++i) {
            const ComplexVertexRecord& v = floor.Vertices[static_cast<std::size_t>(i)];
            const ComplexVertexRecord& w = floor.Vertices[static_cast<std::size_t>(NextVertex(o, i))];
            if (Inside(polygon, (v.X + w.X) / 2, (v.Y + w.Y) / 2)) {
                model.BeamInRegionList.push_back(static_cast<int32_t>(j));
                break;
            }
        }
    }
}

void CollectRegionPoints(FormworkModel& model, int32_t group) {
    model.RegionPointList.clear();
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (!region) return;
    for (int32_t k = region->EndPiece - 1; k >= region->FirstPiece; --k) {
        const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(k)];
        if (s.Group == group) model.RegionPointList.push_back({0, kBarrierObject, s.EndX, s.EndY});
    }
}

int32_t ClipBeamToRegion(FormworkModel& model, int32_t testOnly) {
    auto& region = model.RegionPointList;
    auto& beam = model.BeamPointList;
    const WorkPolygon regionPolygon = PolygonOf(region);
    for (RegionPointRecord& p : region) p.Flag = 0;
    for (RegionPointRecord& p : beam) p.Flag = Inside(regionPolygon, p.X, p.Y) ? 0 : 1;
    const WorkPolygon beamPolygon = PolygonOf(beam);
    for (RegionPointRecord& p : region) p.Flag = Inside(beamPolygon, p.X, p.Y) ? 0 : 1;
    for (RegionPointRecord& r : region)
        for (RegionPointRecord& b : beam)
            if (r.Flag == 0 && b.Flag == 0 && Near(r.X, r.Y, b.X, b.Y, 0.01f)) {
                b.Flag = 1;
                r.ObjectIndex = b.ObjectIndex;
            }
    const auto inside = static_cast<int32_t>(
        std::count_if(region.begin(), region.end(), [](const auto& p) { return p.Flag == 0; }));
    if (testOnly != 0) return inside;
    auto& clipped = model.ClippedPointList;
    clipped.clear();
    if (inside == 0) {
        for (const RegionPointRecord& b : beam)
            if (b.Flag == 0) clipped.push_back(b);
        return inside;
    }
    for (const RegionPointRecord& r : region)
        if (r.Flag == 0) clipped.push_back(r);
    for (std::size_t k = 0; k < beam.size(); ++k) {
        if (beam[k].Flag != 0) continue;
        const RegionPointRecord& before = beam[k == 0 ? beam.size() - 1 : k - 1];
        const auto at = std::find_if(clipped.begin(), clipped.end(), [&](const RegionPointRecord& c) {
            return Near(c.X, c.Y, before.X, before.Y, 0.005f);
        });
        if (at != clipped.end()) clipped.insert(at + 1, beam[k]);
    }
    return inside;
}

void AddBeamSegments(FormworkModel& model, int32_t group) {
    const auto& points = model.ClippedPointList;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const RegionPointRecord& a = points[k];
        const RegionPointRecord& b = points[(k + 1) % points.size()];
        RegionSegmentRecord p = Piece(a.ObjectIndex, kPartBeam, 0, {a.X, a.Y}, {b.X, b.Y});
        p.Group = group;
        model.RegionSegmentList.push_back(p);
    }
}

void CancelSharedEdges(FormworkModel& model) {
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (!region) return;
    auto& pieces = model.RegionSegmentList;
    for (int32_t s = region->EndPiece - 1; s >= region->FirstPiece; --s) {
        RegionSegmentRecord& piece = pieces[static_cast<std::size_t>(s)];
        if (piece.Group == 0) break;
        for (int32_t t = region->FirstPiece; t < region->EndPiece; ++t) {
            RegionSegmentRecord& other = pieces[static_cast<std::size_t>(t)];
            if (other.Group >= piece.Group ||
                !Near(other.EndX, other.EndY, piece.StartX, piece.StartY, 0.01f) ||
                !Near(other.StartX, other.StartY, piece.EndX, piece.EndY, 0.01f))
                continue;
            if (other.Group > 0) other.Code = -1;
            piece.Code = -2;
            break;
        }
    }
}

void AddRegionBeams(const FormworkFloor& floor, FormworkModel& model) {
    CollectBeamsInRegion(floor, model);
    CollectRegionPoints(model, 0);
    for (std::size_t n = 0; n < model.BeamInRegionList.size(); ++n) {
        FormworkRegionRecord* region = CurrentRegion(model);
        if (!region || region->EndPiece != static_cast<int32_t>(model.RegionSegmentList.size())) return;
        const int32_t j = model.BeamInRegionList[n];
        const ComplexObjectRecord& beam = floor.Objects[static_cast<std::size_t>(j)];
        model.BeamPointList.clear();
        for (int32_t i = beam.FirstVertex; i < beam.EndVertex; ++i) {
            const ComplexVertexRecord& v = floor.Vertices[static_cast<std::size_t>(i)];
            model.BeamPointList.push_back({0, j, v.X, v.Y});
        }
        ClipBeamToRegion(model, 0);
        AddBeamSegments(model, static_cast<int32_t>(n) + 1);
        region->EndPiece += static_cast<int32_t>(model.ClippedPointList.size());
    }
    CancelSharedEdges(model);
}

std::optional<GeoSegment> LocateLineStart(const FormworkFloor& floor, int32_t objectIndex) {
    if (objectIndex < 0 || objectIndex >= static_cast<int32_t>(floor.Objects.size())) return std::nullopt;
    const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(objectIndex)];
    const int32_t f = floor.Source.CurrentFloor;
    const auto nodes = NodesOf(floor.Source, f, o.Place.PointOrLine, o.Place.FirstSpan, o.Place.SpanCount);
    if (!nodes) return std::nullopt;
    const ComplexGridPointRecord* a = floor.Source.Point(f, nodes->Start);
    const ComplexGridPointRecord* b = floor.Source.Point(f, nodes->End);
    if (!a || !b) return std::nullopt;
    return GeoSegment{a->X + a->MoveX, a->Y + a->MoveY, b->X + b->MoveX, b->Y + b->MoveY};
}

}  // namespace tesk
