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
