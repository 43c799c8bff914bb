#include "core/composite/ThickeningDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/composite/Outline.h"

namespace tesk {
namespace {

constexpr float kStraight = 0.001f;
constexpr int32_t kMarked = 1;

std::size_t ShapePoints(const MashiconRecord& r) {
    return static_cast<std::size_t>(
        std::clamp<int32_t>(r.PolygonCounts[0], 0, MashiconRecord::kPolygonPoints));
}

// The fill of the outline's triangles in the canvas's pen and brush.
template <class ToPixel>
void FillTriangles(Canvas& canvas, const std::vector<GeoPoint>& outline, ToPixel pixel) {
    for (const WorkTriangle& t : OutlineTriangles(outline))
        canvas.Polygon({pixel(t.X[0], t.Y[0]), pixel(t.X[1], t.Y[1]), pixel(t.X[2], t.Y[2])});
}

}  // namespace

std::optional<GeoPoint> ThickenedEdgePoint(const MashiconRecord& copy) {
    const std::size_t n = ShapePoints(copy);
    for (std::size_t c = 0; c < n && c < copy.EdgeRadii[0].size(); ++c) {
        const float radius = copy.EdgeRadii[0][c];
        if (std::fabs(radius) < kStraight) continue;
        const std::size_t next = c + 1 < n ? c + 1 : 0;
        const float mx = (copy.PolygonX[0][c] + copy.PolygonX[0][next]) / 2 - copy.ArcCentreX;
        const float my = (copy.PolygonY[0][c] + copy.PolygonY[0][next]) / 2 - copy.ArcCentreY;
        const float length = std::hypot(mx, my);
        if (length == 0) continue;
        const float r = std::fabs(radius);
        return GeoPoint{copy.ArcCentreX + mx / length * r, copy.ArcCentreY + my / length * r};
    }
    return std::nullopt;
}

void DrawThickeningShape(Canvas& canvas, const ComplexView& view, const MashiconRecord& copy) {
    const auto colour = static_cast<Color>(copy.Colour) & 0xFFFFFF;
    canvas.pen = {colour, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {colour, BrushStyle::Solid};
    const std::size_t n = ShapePoints(copy);
    if (copy.Shape == kFilledThickening) {
        std::vector<GeoPoint> outline;
        for (std::size_t i = 0; i < n; ++i) outline.push_back({copy.PolygonX[0][i], copy.PolygonY[0][i]});
        FillTriangles(canvas, outline, [&](float x, float y) {
            return CanvasPoint{view.PlanX(x), view.PlanY(y)};
        });
        return;
    }
    if (copy.Shape != kOutlinedThickening) return;
    canvas.pen.width = 2;
    for (std::size_t c = 0; c < n; ++c) {
        const std::size_t next = c + 1 < n ? c + 1 : 0;
        const float radius = c < copy.EdgeRadii[0].size() ? copy.EdgeRadii[0][c] : 0;
        DrawPlanEdge(
            canvas, view,
            {copy.PolygonX[0][c], copy.PolygonY[0][c], copy.PolygonX[0][next], copy.PolygonY[0][next]},
            {copy.ArcCentreX, copy.ArcCentreY}, radius);
    }
    if (const auto mark = ThickenedEdgePoint(copy)) {
        const int x = view.PlanX(mark->x), y = view.PlanY(mark->y);
        canvas.Ellipse(x - 2, y - 2, x + 3, y + 3);
    }
    canvas.pen.width = 1;
}

void DrawThickeningsInPlan(Canvas& canvas, const ComplexView& view,
                           std::span<const MashiconRecord> thickenings, const MashiconRecord& work,
                           int32_t representativeBeam, std::size_t objectCount) {
    const auto draw = [&](const MashiconRecord& record, int32_t beam) {
        if (beam < 0 || static_cast<std::size_t>(beam) >= objectCount) return;
        MashiconRecord copy = record;
        if (copy.Status == kMarked) copy.Colour = kGroupedColour;
        DrawThickeningShape(canvas, view, copy);
    };
    for (const MashiconRecord& r : thickenings) draw(r, r.ObjectIndex);
    draw(work, representativeBeam);
}

void DrawDetailThickeningFaces(Canvas& canvas, const ComplexView& view, const MashiconRecord& work) {
    const auto colour = static_cast<Color>(work.Colour) & 0xFFFFFF;
    const auto faces = static_cast<std::size_t>(std::clamp<int32_t>(work.FaceCount, 0, 2));
    for (std::size_t k = 0; k < faces; ++k) {
        const auto n = static_cast<std::size_t>(
            std::clamp<int32_t>(work.DetailCounts[k], 0, MashiconRecord::kPolygonPoints));
        std::vector<GeoPoint> outline;
        for (std::size_t i = 0; i < n; ++i) outline.push_back({work.DetailX[k][i], work.DetailY[k][i]});
        canvas.pen = {colour, 1, PenStyle::Solid, PenMode::Copy};
        canvas.brush = {colour, BrushStyle::Solid};
        FillTriangles(canvas, outline, [&](float x, float y) {
            return CanvasPoint{view.DetailX(x), view.DetailY(y)};
        });
    }
}

}  // namespace tesk
