#include "core/composite/AuxPreview.h"

#include <cmath>
#include <cstddef>

#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

constexpr auto kGround = static_cast<Color>(kPlanBackgroundColour);
constexpr int32_t kBeamKind = 2, kWallKind = 5, kPointKind = 1, kDeleted = -1;

std::optional<GeoPoint> MouseMetres(const ComplexView& view, int x, int y) {
    if (view.PlanScale == 0) return std::nullopt;
    const float perMetre = view.PlanScale * 1000;
    return GeoPoint{static_cast<float>(x - view.PlanOriginX) / perMetre,
                    static_cast<float>(view.PlanOriginY - y) / perMetre};
}

void PlanLine(Canvas& canvas, const ComplexView& view, const GeoSegment& s) {
    canvas.MoveTo(view.PlanX(s.x1), view.PlanY(s.y1));
    canvas.LineTo(view.PlanX(s.x2), view.PlanY(s.y2));
}

// A circle of radius 3 pixels round the point.
void Circle(Canvas& canvas, const ComplexView& view, GeoPoint p) {
    constexpr int r = 3;
    const int cx = view.PlanX(p.x), cy = view.PlanY(p.y);
    canvas.Arc(cx - r, cy - r, cx + r + 1, cy + r + 1, cx + r + 1, cy, cx + r + 1, cy);
}

float HalfWidth(const AuxPlacement& p) {
    return p.AuxTargetKind == kBeamKind || p.AuxTargetKind == kWallKind ? p.MemberWidth / 2 : 0;
}

// The previous foot mark painted over, the reference segment and the picked object again.
void RedrawUnderPreview(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
                        const ComplexFloorData& floor, const AuxPlacement& placement,
                        const AuxPreviewShown& shown) {
    canvas.pen.mode = PenMode::Copy;
    if (shown.PlanHighlightOn) {
        canvas.pen = {kGround, 1, PenStyle::Solid, PenMode::Copy};
        Circle(canvas, view, shown.Mark);
    }
    canvas.pen = {clGray, 1, PenStyle::Dot, PenMode::Copy};
    canvas.brush = {kGround, BrushStyle::Solid};
    PlanLine(canvas, view, placement.AuxRefSegment);
    DrawPlanObject(canvas, view, mode, floor, placement.PickedObject);
    canvas.pen = {clRed, 1, PenStyle::Solid, PenMode::Copy};
}

// The band from a to b in place of the one shown, with its guide.
void MoveBand(Canvas& canvas, const ComplexView& view, AuxPreviewShown& shown, GeoPoint a, GeoPoint b,
              const std::array<GeoPoint, 4>& band) {
    if (shown.PlanHighlightOn) EraseAuxPreview(canvas, view, shown);
    shown.Guide = ExtendSegment(a.x, a.y, b.x, b.y, 100);
    shown.Band = band;
    DrawAuxGuideAndBand(canvas, view, shown);
}

// The length from a to b on the snapping grid, in millimetres, centred over their middle.
AuxLengthLabel LengthLabel(Canvas& canvas, const ComplexView& view, const AuxPlacement& placement, GeoPoint a,
                           GeoPoint b) {
    float length = std::hypot(b.x - a.x, b.y - a.y);
    if (placement.SnapDivisions != 0)
        length =
            static_cast<float>(std::nearbyint(length * placement.SnapDivisions) / placement.SnapDivisions);
    canvas.font.size = 9;
    AuxLengthLabel label;
    label.Caption = FloatToStr0(length * 1000);
    const int ax = view.PlanX(a.x), ay = view.PlanY(a.y), bx = view.PlanX(b.x), by = view.PlanY(b.y);
    const int cx = ax + (bx - ax) / 2, cy = ay + (by - ay) / 2;
    const int n = static_cast<int>(SjisLength(label.Caption));
    label.Left = cx - ((n - 1) * 9) / 2 - placement.PlanScrollX;
    label.Top = cy - 5 - placement.PlanScrollY;
    return label;
}

void DrawHoverEdge(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                   const AuxHover& hover, Color colour) {
    const bool line = hover.AuxHoverEdge >= kAuxNoHover;
    const auto edge =
        line ? floor.SpanChord(hover.AuxHoverItem) : floor.ObjectEdge(hover.AuxHoverItem, hover.AuxHoverEdge);
    if (!edge) return;
    canvas.pen = {colour, 1, line ? PenStyle::Dot : PenStyle::Solid, PenMode::Copy};
    if (line) canvas.brush = {kGround, BrushStyle::Solid};
    PlanLine(canvas, view, *edge);
}

}  // namespace

std::optional<AuxLengthLabel> DrawAuxStartPreview(Canvas& canvas, const ComplexView& view,
                                                  const ComplexPlanMode& mode, const ComplexFloorData& floor,
                                                  AuxPlacement& placement, AuxPreviewShown& shown, int x,
                                                  int y) {
    const auto mouse = MouseMetres(view, x, y);
    if (!mouse) return std::nullopt;
    const GeoSegment& edge = placement.AuxStartEdge;
    const float ex = edge.x2 - edge.x1, ey = edge.y2 - edge.y1;
    const GeoSegment across = ExtendSegment(mouse->x, mouse->y, mouse->x - ey, mouse->y + ex, 10);
    GeoPoint foot{};
    if (!CrossSegments(across, edge, foot)) return std::nullopt;
    const std::array<GeoPoint, 4> band = AuxBandCorners(foot, *mouse, HalfWidth(placement));
    int crossings = 0;
    if (placement.PickedObject >= 0 &&
        static_cast<std::size_t>(placement.PickedObject) < floor.Objects.size()) {
        const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(placement.PickedObject)];
        for (int32_t j = o.FirstVertex; j < o.EndVertex; ++j) {
            const auto side = floor.ObjectEdge(placement.PickedObject, j);
            if (!side) break;
            for (const auto& [from, to] : {std::pair{1, 2}, std::pair{3, 0}}) {
                GeoPoint at{};
                const auto& p = band[static_cast<std::size_t>(from)];
                const auto& q = band[static_cast<std::size_t>(to)];
                if (CrossSegments({p.x, p.y, q.x, q.y}, *side, at)) ++crossings;
            }
        }
    }
    if (crossings < 2) return std::nullopt;
    const GeoSegment& ref = placement.AuxRefSegment;
    GeoPoint onRef{};
    if (CrossSegments(across, ExtendSegment(ref.x1, ref.y1, ref.x2, ref.y2, 5), onRef))
        placement.AuxFoot = onRef;
    MoveBand(canvas, view, shown, foot, *mouse, band);
    RedrawUnderPreview(canvas, view, mode, floor, placement, shown);
    Circle(canvas, view, placement.AuxFirstPoint);
    Circle(canvas, view, placement.AuxFoot);
    PlanLine(
        canvas, view,
        {placement.AuxFirstPoint.x, placement.AuxFirstPoint.y, placement.AuxFoot.x, placement.AuxFoot.y});
    shown.Mark = placement.AuxFoot;
    shown.PlanHighlightOn = true;
    return LengthLabel(canvas, view, placement, placement.AuxFirstPoint, placement.AuxFoot);
}

AuxLengthLabel DrawAuxEndPreview(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
                                 const ComplexFloorData& floor, AuxPlacement& placement,
                                 AuxPreviewShown& shown, int x, int y) {
    const GeoPoint mouse = MouseMetres(view, x, y).value_or(placement.AuxFoot);
    const GeoPoint end =
        AuxEndPoint(placement.AuxFoot, placement.AuxRefDirection, mouse, placement.FreeAngle);
    placement.AuxEndPoint = end;
    MoveBand(canvas, view, shown, placement.AuxFoot, end,
             AuxBandCorners(placement.AuxFoot, end, HalfWidth(placement)));
    RedrawUnderPreview(canvas, view, mode, floor, placement, shown);
    Circle(canvas, view, placement.AuxFoot);
    Circle(canvas, view, end);
    shown.Mark = end;
    shown.PlanHighlightOn = true;
    return LengthLabel(canvas, view, placement, placement.AuxFoot, end);
}

void HighlightAuxEdge(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor, AuxHover& hover,
                      int x, int y, bool keepEdge) {
    const auto mouse = MouseMetres(view, x, y);
    if (!mouse) return;
    const float t = 0.003f / view.PlanScale;  // three pixels
    const GeoSegment probe{mouse->x - t, mouse->y - t, mouse->x + t, mouse->y + t};
    std::optional<GeoSegment> hit;
    int32_t item = kAuxNoHover, start = kAuxNoHover;
    for (std::size_t i = 0; i < floor.Objects.size() && !hit; ++i) {
        const ComplexObjectRecord& o = floor.Objects[i];
        if (o.State == kDeleted || (o.Kind != kPointKind && o.Kind != kBeamKind && o.Kind != kWallKind))
            continue;
        for (int32_t j = o.FirstVertex; j < o.EndVertex && !hit; ++j) {
            const auto edge = floor.ObjectEdge(static_cast<int32_t>(i), j);
            if (!edge) break;
            GeoPoint at{};
            if (!CrossSegments(probe, *edge, at)) continue;
            hit = edge;
            item = static_cast<int32_t>(i);
            start = j;
        }
    }
    for (std::size_t k = 0; k < floor.Spans.size() && !hit; ++k) {
        if (floor.Spans[k].SpanType != 0) continue;
        const auto line = floor.SpanChord(static_cast<int32_t>(k));
        GeoPoint at{};
        if (!line || !CrossSegments(probe, *line, at)) continue;
        hit = line;
        item = static_cast<int32_t>(k);
    }
    if (hover.AuxHoverShown) {
        DrawHoverEdge(canvas, view, floor, hover, hover.AuxHoverEdge >= kAuxNoHover ? clGray : clBlack);
        hover.AuxHoverShown = false;
    }
    if (!hit) {
        if (keepEdge) hover.AuxHoverItem = kAuxNoHover;
        return;
    }
    hover.AuxHoverItem = item;
    hover.AuxHoverEdge = start;
    hover.AuxHoverShown = true;
    if (keepEdge) hover.AuxEndEdge = *hit;
    DrawHoverEdge(canvas, view, floor, hover, clRed);
}

std::optional<AuxLengthLabel> DrawAuxPreview(Canvas& canvas, const ComplexView& view,
                                             const ComplexPlanMode& mode, const ComplexFloorData& floor,
                                             AuxPlacement& placement, AuxPreviewShown& shown, AuxHover& hover,
                                             int x, int y) {
    std::optional<AuxLengthLabel> label;
    if (mode.ComplexSubMode == 1) {
        label = DrawAuxStartPreview(canvas, view, mode, floor, placement, shown, x, y);
        HighlightAuxEdge(canvas, view, floor, hover, x, y, false);
    } else if (mode.ComplexSubMode == 2) {
        label = DrawAuxEndPreview(canvas, view, mode, floor, placement, shown, x, y);
        HighlightAuxEdge(canvas, view, floor, hover, x, y, true);
    }
    return label;
}

}  // namespace tesk
