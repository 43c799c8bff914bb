#include "core/composite/FormworkFaces.h"

#include <algorithm>
#include <cmath>

#include "core/composite/SectionBuild.h"

namespace tesk {

using namespace section;

namespace {

float Length(const RegionSegmentRecord& p) { return Distance({p.StartX, p.StartY}, {p.EndX, p.EndY}); }

// Whether the point lies on the segment, short of its ends.
bool OnSegment(GeoPoint from, GeoPoint to, GeoPoint point) {
    GeoPoint p{};
    return CrossSegments({from.x, from.y, to.x, to.y}, {point.x, point.y, point.x, point.y}, p,
                         kIntersectVerticalPair);
}

bool Same(float ax, float ay, float bx, float by, float tolerance) {
    return std::fabs(ax - bx) < tolerance && std::fabs(ay - by) < tolerance;
}

std::span<RegionSegmentRecord> RegionPieces(FormworkModel& model) {
    if (model.FormworkRegionItem < 0 ||
        model.FormworkRegionItem >= static_cast<int32_t>(model.FormworkRegionList.size()))
        return {};
    const FormworkRegionRecord& r =
        model.FormworkRegionList[static_cast<std::size_t>(model.FormworkRegionItem)];
    return VertexRun(model.RegionSegmentList, r.FirstPiece, r.EndPiece);
}

OutlineRecord Face(int32_t kind, int32_t state, int32_t object, const FszStr<12>& name, float x1, float x2,
                   float depth) {
    OutlineRecord f;
    f.State = state;
    f.Kind = kind;
    f.Name = name;
    f.Place.PointOrLine = object;
    f.Place.Colour = FaceColour(kind);
    f.VertexCount = 4;
    f.X[0] = f.X[1] = x1;
    f.X[2] = f.X[3] = x2;
    f.Y[0] = f.Y[3] = 0;
    f.Y[1] = f.Y[2] = -depth;
    return f;
}

}  // namespace

int32_t FaceColour(int32_t kind) {
    switch (kind) {
        case kPartWall:
            return 0x00FAFAFA;
        case kBarrierPieceKind:
            return 0x00E9DBB8;
        case kShearWallPieceKind:
            return 0x00C8DCB8;
        default:
            return 0x00EFEFEF;
    }
}

FaceView BuildFormworkFaces(const FormworkFloor& floor, FormworkModel& model,
                            std::vector<OutlineRecord>& faces, int32_t viewWidth, int32_t viewHeight) {
    model.TraceSegmentList.clear();
    faces.clear();
    FaceView view;
    const auto pieces = RegionPieces(model);
    if (pieces.empty()) return view;
    const FormworkRegionRecord& region =
        model.FormworkRegionList[static_cast<std::size_t>(model.FormworkRegionItem)];
    FszStr<12> name;
    name.Set(region.KindText);

    // Straight runs of one kind become one piece.
    auto& merged = model.TraceSegmentList;
    GeoPoint p{pieces[0].StartX, pieces[0].StartY};
    const RegionSegmentRecord* last = &pieces[0];
    const auto close = [&] {
        RegionSegmentRecord run = *last;
        run.StartX = p.x;
        run.StartY = p.y;
        merged.push_back(run);
        p = {run.EndX, run.EndY};
    };
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const RegionSegmentRecord& c = pieces[k];
        if (!OnSegment(p, {c.EndX, c.EndY}, {c.StartX, c.StartY}) || c.Kind != last->Kind) close();
        last = &c;
    }
    close();

    const float h = floor.Source.Height(floor.Source.CurrentFloor);
    for (const RegionSegmentRecord& m : merged) {
        if (m.Group != 0) continue;
        const float l = view.FaceTotalLength, n = Length(m);
        faces.push_back(Face(m.Kind, m.Direction, m.ObjectIndex, name, l, l + n, h));
        view.FaceTotalLength = l + n;
    }
    float d = 0;
    for (const RegionSegmentRecord& s : pieces) {
        if (s.Group != 0) continue;
        const auto t = std::find_if(pieces.begin(), pieces.end(), [&](const RegionSegmentRecord& c) {
            return c.Group > 0 && Same(c.StartX, c.StartY, s.EndX, s.EndY, 0.01f) &&
                   Same(c.EndX, c.EndY, s.StartX, s.StartY, 0.01f);
        });
        if (t != pieces.end()) faces.push_back(Face(t->Kind, 0, 0, name, d, d + Length(*t), kBeamBandDepth));
        d += Length(s);
    }

    view.FaceHeight = h;
    if (view.FaceTotalLength <= 0 || h <= 0) {
        faces.clear();
        return view;
    }
    const float sx = static_cast<float>(viewWidth - 60) / (view.FaceTotalLength * 1000);
    const float sy = static_cast<float>(viewHeight - 60) / (h * 1000);
    view.FaceScale = std::max(std::min(sx, sy), 0.0f);
    view.FaceOriginY = viewHeight / 2 - static_cast<int32_t>(std::lround(h / 2 * view.FaceScale * 1000));
    view.FaceOriginX =
        viewWidth / 2 - static_cast<int32_t>(std::lround(view.FaceTotalLength / 2 * view.FaceScale * 1000));
    return view;
}

void BuildBeamLabels(const FormworkFloor& floor, FormworkModel& model) {
    const auto pieces = RegionPieces(model);
    if (pieces.empty()) return;
    FormworkRegionRecord& region =
        model.FormworkRegionList[static_cast<std::size_t>(model.FormworkRegionItem)];
    const auto first = static_cast<int32_t>(model.BeamLabelList.size());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        RegionSegmentRecord& piece = pieces[k];
        if (piece.Group <= 0 || piece.Mark == 1 || piece.Code != 0) continue;
        piece.Mark = 1;
        const int32_t g = piece.Group;
        const bool onOutline = std::any_of(pieces.begin(), pieces.end(), [&](const RegionSegmentRecord& o) {
            return o.Group == 0 && ((Same(o.StartX, o.StartY, piece.StartX, piece.StartY, 0.005f) &&
                                     Same(o.EndX, o.EndY, piece.EndX, piece.EndY, 0.005f)) ||
                                    (Same(o.StartX, o.StartY, piece.EndX, piece.EndY, 0.005f) &&
                                     Same(o.EndX, o.EndY, piece.StartX, piece.StartY, 0.005f)));
        });
        if (onOutline) continue;
        const GeoPoint p1{piece.StartX, piece.StartY};
        GeoPoint p2{piece.EndX, piece.EndY};
        bool cornered = false;
        // The end of the beam's first straight side.
        for (std::size_t q = k + 1; q < pieces.size() && pieces[q].Group == g; ++q) {
            pieces[q].Mark = 1;
            if (!cornered &&
                !OnSegment(p1, {pieces[q].EndX, pieces[q].EndY}, {pieces[q].StartX, pieces[q].StartY})) {
                p2 = {pieces[q].StartX, pieces[q].StartY};
                cornered = true;
            }
        }
        float minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
        for (const RegionSegmentRecord& s : pieces) {
            if (s.Group > g) break;
            if (s.Group != g) continue;
            minX = std::min(minX, s.StartX);
            maxY = std::max(maxY, s.StartY);
            maxX = std::max(maxX, s.EndX);
            minY = std::min(minY, s.EndY);
        }
        BeamLabelRecord label;
        if (std::fabs(p1.y - p2.y) < 0.01f) label.Direction = 0;
        if (std::fabs(p1.x - p2.x) < 0.01f) label.Direction = 1;
        const auto object = static_cast<std::size_t>(piece.ObjectIndex);
        if (object < floor.Objects.size()) label.Name = floor.Objects[object].Name.Text();
        label.X = (minX + maxX) / 2;
        label.Y = (minY + maxY) / 2;
        model.BeamLabelList.push_back(label);
    }
    region.FirstLabel = first;
    region.EndLabel = static_cast<int32_t>(model.BeamLabelList.size());
    for (RegionSegmentRecord& s : pieces) s.Mark = 0;
}

}  // namespace tesk

namespace tesk {

namespace {

using section::Distance;

// An arc piece as three straight ones round the box of its bulge.
void StraightenArc(const RegionSegmentRecord& arc, std::vector<RegionSegmentRecord>& out) {
    const GeoPoint start{arc.StartX, arc.StartY}, end{arc.EndX, arc.EndY};
    const float dx = end.x - start.x, dy = end.y - start.y;
    const GeoPoint c{arc.ArcCentreX, arc.ArcCentreY};
    const GeoSegment probe = ExtendSegment(c.x, c.y, c.x - dy, c.y + dx, 100);
    const GeoPoint first = arc.ArcRadius < 0 ? end : start, second = arc.ArcRadius < 0 ? start : end;
    GeoPoint m = first, t = second;
    GeoPoint p{};
    if (CrossSegments(probe, {start.x, start.y, end.x, end.y}, p)) m = p;
    const GeoArc circle{c.x, c.y, 0, 0, 0, std::fabs(arc.ArcRadius), first.x, first.y, second.x, second.y};
    bool found1 = false, found2 = false;
    GeoPoint p1{}, p2{};
    if (CrossArcSegment(circle, probe, found1, found2, p1, p2)) t = found2 ? p2 : p1;
    const GeoPoint s{t.x - m.x, t.y - m.y};
    RegionSegmentRecord piece = arc;
    piece.ArcRadius = 0;
    const auto add = [&](GeoPoint a, GeoPoint b) {
        piece.StartX = a.x;
        piece.StartY = a.y;
        piece.EndX = b.x;
        piece.EndY = b.y;
        out.push_back(piece);
    };
    const GeoPoint startOut{start.x + s.x, start.y + s.y}, endOut{end.x + s.x, end.y + s.y};
    add(start, startOut);
    add(startOut, endOut);
    add(endOut, end);
}

struct Box {
    float MinX = 9999, MaxX = -9999, MinY = 9999, MaxY = -9999;
    // Corners from the lower left, counter-clockwise, widened by m.
    std::array<GeoPoint, 4> Corners(float m) const {
        return {
            GeoPoint{MinX - m, MinY - m}, {MaxX + m, MinY - m}, {MaxX + m, MaxY + m}, {MinX - m, MaxY + m}};
    }
};

// The last crossing of the segment with the rectangle's sides, in their order.
std::optional<GeoPoint> CrossRectangle(const GeoSegment& s, const std::array<GeoPoint, 4>& r) {
    std::optional<GeoPoint> found;
    for (std::size_t k = 0; k < 4; ++k) {
        const GeoPoint& a = r[k];
        const GeoPoint& b = r[(k + 1) % 4];
        GeoPoint p{};
        if (CrossSegments(s, {a.x, a.y, b.x, b.y}, p)) found = p;
    }
    return found;
}

bool OnSegmentOf(GeoPoint from, GeoPoint to, GeoPoint point) {
    GeoPoint p{};
    return CrossSegments({from.x, from.y, to.x, to.y}, {point.x, point.y, point.x, point.y}, p,
                         kIntersectVerticalPair);
}

}  // namespace

void BuildDimensionLines(FormworkModel& model) {
    if (model.FormworkRegionItem < 0 ||
        model.FormworkRegionItem >= static_cast<int32_t>(model.FormworkRegionList.size()))
        return;
    FormworkRegionRecord& region =
        model.FormworkRegionList[static_cast<std::size_t>(model.FormworkRegionItem)];
    auto& trace = model.TraceSegmentList;
    trace.clear();
    for (const RegionSegmentRecord& p :
         section::VertexRun(model.RegionSegmentList, region.FirstPiece, region.EndPiece)) {
        if (std::fabs(p.ArcRadius) > 0.001f)
            StraightenArc(p, trace);
        else
            trace.push_back(p);
    }
    std::vector<std::size_t> outline;
    Box box;
    for (std::size_t k = 0; k < trace.size(); ++k) {
        if (trace[k].Group != 0) continue;
        outline.push_back(k);
        box.MinX = std::min(box.MinX, trace[k].StartX);
        box.MaxY = std::max(box.MaxY, trace[k].StartY);
        box.MaxX = std::max(box.MaxX, trace[k].EndX);
        box.MinY = std::min(box.MinY, trace[k].EndY);
    }
    region.FirstDimension = region.EndDimension = static_cast<int32_t>(model.DimensionLineList.size());
    if (outline.empty()) return;
    const float w = box.MaxX - box.MinX;

    // The start corner: the highest start at the smallest x.
    std::size_t startCorner = 0;
    float minX = 9999, maxY = -9999;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const RegionSegmentRecord& p = trace[outline[k]];
        if (!(p.StartX < minX || std::fabs(p.StartX - minX) <= 0.005f)) continue;
        minX = p.StartX;
        if (p.StartY > maxY || std::fabs(p.StartY - maxY) <= 0.005f) {
            startCorner = k;
            maxY = p.StartY;
        }
    }
    std::vector<GeoPoint> corners;
    {
        const RegionSegmentRecord& p = trace[outline[startCorner]];
        corners.push_back({p.StartX, p.StartY});
    }
    for (std::size_t k = 1; k < outline.size(); ++k) {
        const RegionSegmentRecord& p = trace[outline[(startCorner + k) % outline.size()]];
        if (!OnSegmentOf(corners.back(), {p.EndX, p.EndY}, {p.StartX, p.StartY}))
            corners.push_back({p.StartX, p.StartY});
    }
    const auto r1 = box.Corners(w / 20), r2 = box.Corners(w / 5), r3 = box.Corners(w / 8);

    auto& extensions = model.ExtensionLineList;
    extensions.clear();
    const GeoPoint directions[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const GeoPoint& c : corners) {
        for (const GeoPoint& d : directions) {
            const GeoSegment probe{c.x, c.y, c.x + 50 * d.x, c.y + 50 * d.y};
            bool open = false;
            for (const RegionSegmentRecord& p : trace) {
                GeoPoint at{};
                if (!CrossSegments(probe, ExtendSegment(p.StartX, p.StartY, p.EndX, p.EndY, 1), at)) continue;
                open = std::fabs(at.x - c.x) < 0.01f && std::fabs(at.y - c.y) < 0.01f;
                break;
            }
            if (!open) continue;
            const GeoPoint s =
                CrossRectangle(probe, r1).value_or(GeoPoint{c.x + w / 20 * d.x, c.y + w / 20 * d.y});
            const GeoPoint e = CrossRectangle(probe, r2).value_or(s);
            const bool known =
                std::any_of(extensions.begin(), extensions.end(), [&](const DimensionLineRecord& x) {
                    return std::fabs(x.Points[0].x - s.x) < 0.01f && std::fabs(x.Points[0].y - s.y) < 0.01f &&
                           std::fabs(x.Points[1].x - e.x) < 0.01f && std::fabs(x.Points[1].y - e.y) < 0.01f;
                });
            if (known) continue;
            DimensionLineRecord x;
            x.State = -1;
            x.Points = {s, e, GeoPoint{}, GeoPoint{}};
            extensions.push_back(x);
        }
    }

    struct Mark {
        GeoPoint At;
        std::size_t Line;
    };
    for (int32_t h = 0; h < 4; ++h) {
        const GeoPoint& a = r3[static_cast<std::size_t>(h)];
        const GeoPoint& b = r3[static_cast<std::size_t>((h + 1) % 4)];
        std::vector<Mark> marks;
        for (std::size_t k = 0; k < extensions.size(); ++k) {
            DimensionLineRecord& x = extensions[k];
            GeoPoint at{};
            if (x.State >= 0 || !CrossSegments({x.Points[0].x, x.Points[0].y, x.Points[1].x, x.Points[1].y},
                                               {a.x, a.y, b.x, b.y}, at))
                continue;
            x.State = 0;
            marks.push_back({at, k});
        }
        // Along the side: from the left, the bottom, the right, the top.
        const auto before = [h](const Mark& m, const Mark& n) {
            switch (h) {
                case 0:
                    return m.At.x < n.At.x;
                case 1:
                    return m.At.y < n.At.y;
                case 2:
                    return m.At.x > n.At.x;
                default:
                    return m.At.y > n.At.y;
            }
        };
        std::stable_sort(marks.begin(), marks.end(), before);
        if (marks.empty()) continue;
        const DimensionLineRecord& firstLine = extensions[marks.front().Line];
        const DimensionLineRecord& lastLine = extensions[marks.back().Line];
        DimensionLineRecord overall;
        overall.Side = h;
        overall.Points = {firstLine.Points[0], firstLine.Points[1], lastLine.Points[0], lastLine.Points[1]};
        overall.Length = Distance(firstLine.Points[1], lastLine.Points[1]);
        model.DimensionLineList.push_back(overall);
        if (marks.size() <= 2) continue;
        for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
            DimensionLineRecord& from = extensions[marks[k].Line];
            DimensionLineRecord& to = extensions[marks[k + 1].Line];
            DimensionLineRecord partial;
            partial.Side = h;
            partial.Points = {from.Points[0], marks[k].At, to.Points[0], marks[k + 1].At};
            partial.Length = Distance(marks[k].At, marks[k + 1].At);
            model.DimensionLineList.push_back(partial);
            from.State = -1;
            to.State = -9999;
        }
    }
    region.EndDimension = static_cast<int32_t>(model.DimensionLineList.size());
}

}  // namespace tesk
