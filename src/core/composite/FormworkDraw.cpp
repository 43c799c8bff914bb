#include "core/composite/FormworkDraw.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/base/EntryCheck.h"

namespace tesk {
namespace {

constexpr int32_t kBeamKind = 2;
constexpr int32_t kWorkingGroup = 1000;  // groups from here on are the engine's own, never drawn

// A disc of radius 2 in the pen's colour; the brush stays as it is.
void StageDot(Canvas& canvas, const ComplexView& view, float x, float y) {
    const int px = view.PlanX(x), py = view.PlanY(y);
    canvas.Pie(px - 2, py - 2, px + 3, py + 3, px + 3, py, px + 3, py);
}

void StageLine(Canvas& canvas, const ComplexView& view, float x1, float y1, float x2, float y2) {
    canvas.MoveTo(view.PlanX(x1), view.PlanY(y1));
    canvas.LineTo(view.PlanX(x2), view.PlanY(y2));
}

int PointDots(Canvas& canvas, const ComplexView& view, const std::vector<RegionPointRecord>& points,
              bool flaggedToo) {
    int dots = 0;
    for (const RegionPointRecord& p : points) {
        if (p.Flag != 0 && !flaggedToo) continue;
        StageDot(canvas, view, p.X, p.Y);
        ++dots;
    }
    return dots;
}

// The first piece of the current region in a working group other than `other`.
std::optional<int32_t> WorkingGroupAfter(const FormworkModel& model, const FormworkRegionRecord& region,
                                         std::optional<int32_t> other) {
    for (int32_t k = region.FirstPiece; k < region.EndPiece; ++k) {
        const int32_t group = model.RegionSegmentList[static_cast<std::size_t>(k)].Group;
        if (group >= kWorkingGroup && group != other) return group;
    }
    return std::nullopt;
}

void FillWorkingGroup(Canvas& canvas, const ComplexView& view, FormworkModel& model, int32_t group) {
    CollectRegionPoints(model, group);
    std::vector<GeoPoint> outline;
    for (const RegionPointRecord& p : model.RegionPointList) outline.push_back({p.X, p.Y});
    for (const WorkTriangle& t : OutlineTriangles(outline))
        canvas.Polygon({{view.PlanX(t.X[0]), view.PlanY(t.Y[0])},
                        {view.PlanX(t.X[1]), view.PlanY(t.Y[1])},
                        {view.PlanX(t.X[2]), view.PlanY(t.Y[2])}});
}

void BeamOutline(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                 const ComplexObjectRecord& beam) {
    if (beam.FirstVertex < 0 || beam.EndVertex <= beam.FirstVertex ||
        static_cast<std::size_t>(beam.EndVertex) > floor.Vertices.size())
        return;
    const auto first = static_cast<std::size_t>(beam.FirstVertex);
    const auto end = static_cast<std::size_t>(beam.EndVertex);
    canvas.pen = {clRed, 1, PenStyle::Solid, PenMode::Copy};
    StageDot(canvas, view, floor.Vertices[first].X, floor.Vertices[first].Y);
    for (std::size_t k = first; k < end; ++k) {
        const ComplexVertexRecord& a = floor.Vertices[k];
        const ComplexVertexRecord& b = floor.Vertices[k + 1 < end ? k + 1 : first];
        if (std::fabs(a.ArcRadius) < 0.001f) {
            canvas.pen.color = clYellow;
            StageLine(canvas, view, a.X, a.Y, b.X, b.Y);
            canvas.pen.color = clRed;
            StageDot(canvas, view, b.X, b.Y);
        } else {
            canvas.pen.color = clRed;
            DrawPlanEdge(canvas, view, {a.X, a.Y, b.X, b.Y}, {a.ArcCentreX, a.ArcCentreY}, a.ArcRadius);
        }
    }
}

}  // namespace

void DrawRegionMarker(Canvas& canvas, const ComplexView& view, FormworkModel& model, bool elevationShown) {
    if (!elevationShown) return;
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (!region || region->FirstPiece >= region->EndPiece) return;
    const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(region->FirstPiece)];
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = clRed;
    canvas.TextOut(view.PlanX(s.StartX) - 5, view.PlanY(s.StartY) - 10, "▼");
}

std::optional<std::string> ShowEngineStage(Canvas& canvas, const ComplexView& view, FormworkModel& model,
                                           const ComplexFloorData& floor, std::string_view stageText) {
    const std::optional<int32_t> stage = CheckedInt(stageText, std::nullopt);
    if (!stage) return std::nullopt;
    int c1 = 0, c2 = 0;
    const FormworkRegionRecord* region = CurrentRegion(model);
    canvas.pen = {*stage == 0 || *stage == 4 ? clYellow : clRed, 1, PenStyle::Solid, PenMode::Copy};
    switch (*stage) {
        case 0:
            c1 = PointDots(canvas, view, model.RegionPointList, false);
            break;
        case 1:
            c2 = PointDots(canvas, view, model.BeamPointList, false);
            break;
        case 2:
            PointDots(canvas, view, model.ClippedPointList, true);
            break;
        case 3:
            for (int32_t k = region ? region->FirstPiece : 0; region && k < region->EndPiece; ++k) {
                const RegionSegmentRecord& s = model.RegionSegmentList[static_cast<std::size_t>(k)];
                if (s.Group <= 0 || s.Code != 0) continue;
                StageLine(canvas, view, s.StartX, s.StartY, s.EndX, s.EndY);
                ++c1;
            }
            break;
        case 4: {
            // The rounds alternate between the first two working groups, so each is filled once.
            if (!region) break;
            canvas.brush = {clYellow, BrushStyle::Solid};
            const FormworkRegionRecord range = *region;
            const std::optional<int32_t> first = WorkingGroupAfter(model, range, std::nullopt);
            if (!first) break;
            FillWorkingGroup(canvas, view, model, *first);
            if (const std::optional<int32_t> second = WorkingGroupAfter(model, range, first))
                FillWorkingGroup(canvas, view, model, *second);
            break;
        }
        case 5:
            for (const RegionSegmentRecord& s : model.TraceSegmentList) {
                StageLine(canvas, view, s.StartX, s.StartY, s.EndX, s.EndY);
                StageDot(canvas, view, s.StartX, s.StartY);
                StageDot(canvas, view, s.EndX, s.EndY);
                c1 += 2;
            }
            break;
        case 6:
            if (region && region->FirstPiece <= 0 && region->EndPiece > 0 &&
                model.RegionSegmentList[0].Group == 0) {
                const RegionSegmentRecord& s = model.RegionSegmentList[0];
                DrawPlanEdge(canvas, view, {s.StartX, s.StartY, s.EndX, s.EndY}, {s.ArcCentreX, s.ArcCentreY},
                             s.ArcRadius);
                ++c1;
            }
            break;
        case 7:
            for (const ComplexObjectRecord& o : floor.Objects)
                if (o.Kind == kBeamKind) BeamOutline(canvas, view, floor, o);
            break;
        default:
            break;
    }
    return std::to_string(c1) + "   " + std::to_string(c2) + "   " +
           std::to_string(model.ClippedPointList.size());
}

}  // namespace tesk
