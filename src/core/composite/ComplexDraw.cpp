#include "core/composite/ComplexDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/FixSizes.h"
#include "core/composite/OpeningLabels.h"
#include "core/composite/Outline.h"
#include "core/composite/SectionMembers.h"
#include "core/composite/ThickeningDraw.h"

namespace tesk {
namespace {

constexpr int32_t kDeleted = -1;
constexpr int32_t kArcSided = 2;
constexpr int32_t kPointKind = 1, kBeamKind = 2, kWallKind = 5, kPointMemberKind = 1991;
constexpr float kStraight = 0.001f;
constexpr int32_t kArched = 14, kCircle = 15;  // opening shapes; any other is a polygon
constexpr auto kGround = static_cast<Color>(kPlanBackgroundColour);
constexpr auto kLime = static_cast<Color>(kGroupedColour);

// The kinds the mode works on; the others are drawn light grey underneath.
std::vector<int32_t> OwnKinds(int32_t mode) {
    switch (mode) {
        case kComplexModeThickening:
            return {kBeamKind};
        case kComplexModeOpenings:
        case kComplexModeSlits:
            return {kWallKind};
        case kComplexModeFormwork:
            return {kPointKind, kWallKind};
        default:
            return {};
    }
}

bool IsOwn(const std::vector<int32_t>& own, int32_t kind) {
    return std::find(own.begin(), own.end(), kind) != own.end();
}

bool Outlined(int32_t kind) {
    return kind == kPointKind || kind == kPointMemberKind || kind == kBeamKind || kind == kWallKind;
}

void Dot(Canvas& canvas, int x, int y) { canvas.Ellipse(x - 2, y - 2, x + 3, y + 3); }

// The vertices [first, end) of an object, none when the range leaves the floor's vertices.
bool VertexRange(const ComplexFloorData& floor, const ComplexObjectRecord& object, std::size_t& first,
                 std::size_t& end) {
    if (object.FirstVertex < 0 || object.EndVertex < object.FirstVertex ||
        static_cast<std::size_t>(object.EndVertex) > floor.Vertices.size())
        return false;
    first = static_cast<std::size_t>(object.FirstVertex);
    end = static_cast<std::size_t>(object.EndVertex);
    return true;
}

void Line(Canvas& canvas, const ComplexView& view, float x1, float y1, float x2, float y2) {
    canvas.MoveTo(view.PlanX(x1), view.PlanY(y1));
    canvas.LineTo(view.PlanX(x2), view.PlanY(y2));
}

void Edge(Canvas& canvas, const ComplexView& view, const ComplexVertexRecord& a,
          const ComplexVertexRecord& b) {
    DrawPlanEdge(canvas, view, {a.X, a.Y, b.X, b.Y}, {a.ArcCentreX, a.ArcCentreY}, a.ArcRadius);
}

void DrawSpan(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
              const ComplexSpanRecord& span) {
    if (span.SpanType != 0 && span.SpanType != 2) return;
    const auto a = floor.GridPointAt(span.StartPoint), b = floor.GridPointAt(span.EndPoint);
    if (!a || !b) return;
    if (span.SpanType == 0)
        Line(canvas, view, a->x, a->y, b->x, b->y);
    else
        DrawPlanArc(canvas, view, {a->x, a->y, b->x, b->y, span.ArcCentreX, span.ArcCentreY, span.ArcRadius});
}

// The first four corner vertices of a beam or wall; none with fewer flagged corners.
std::optional<std::array<std::size_t, 4>> Corners(const ComplexFloorData& floor, std::size_t first,
                                                  std::size_t end) {
    std::array<std::size_t, 4> corners{};
    std::size_t found = 0;
    for (std::size_t v = first; v < end && found < 4; ++v)
        if (floor.Vertices[v].Corner != 0) corners[found++] = v;
    if (found < 4) return std::nullopt;
    return corners;
}

}  // namespace

int ComplexView::PlanX(float x) const { return PixelRound(x * PlanScale * 1000) + PlanOriginX; }
int ComplexView::PlanY(float y) const { return PlanOriginY - PixelRound(y * PlanScale * 1000); }
int ComplexView::SectionX(float x) const { return PixelRound(x * SectionScale * 1000) + SectionOriginX; }
int ComplexView::SectionY(float z) const { return SectionOriginY - PixelRound(z * SectionScale * 1000); }
int ComplexView::DetailX(float x) const { return PixelRound(x * SectionScale * 1000) + DetailOriginX; }
int ComplexView::DetailY(float z) const { return DetailOriginY - PixelRound(z * SectionScale * 1000); }

std::optional<GeoPoint> ComplexFloorData::GridPointAt(int32_t stored) const {
    const int32_t i = SpanPointIndex(stored);
    if (i < 0 || static_cast<std::size_t>(i) >= GridPoints.size()) return std::nullopt;
    const ComplexGridPointRecord& p = GridPoints[static_cast<std::size_t>(i)];
    return GeoPoint{p.X + p.MoveX, p.Y + p.MoveY};
}

std::optional<GeoSegment> ComplexFloorData::ObjectEdge(int32_t object, int32_t vertex) const {
    if (object < 0 || static_cast<std::size_t>(object) >= Objects.size()) return std::nullopt;
    const ComplexObjectRecord& o = Objects[static_cast<std::size_t>(object)];
    if (vertex < o.FirstVertex || vertex >= o.EndVertex) return std::nullopt;
    const int32_t next = vertex + 1 < o.EndVertex ? vertex + 1 : o.FirstVertex;
    if (vertex < 0 || static_cast<std::size_t>(std::max(vertex, next)) >= Vertices.size())
        return std::nullopt;
    const ComplexVertexRecord &a = Vertices[static_cast<std::size_t>(vertex)],
                              &b = Vertices[static_cast<std::size_t>(next)];
    return GeoSegment{a.X, a.Y, b.X, b.Y};
}

std::optional<GeoSegment> ComplexFloorData::SpanChord(int32_t span) const {
    if (span < 0 || static_cast<std::size_t>(span) >= Spans.size()) return std::nullopt;
    const ComplexSpanRecord& s = Spans[static_cast<std::size_t>(span)];
    const auto a = GridPointAt(s.StartPoint), b = GridPointAt(s.EndPoint);
    if (!a || !b) return std::nullopt;
    return GeoSegment{a->x, a->y, b->x, b->y};
}

PlanExtentBox ComputePlanExtent(const ComplexFloorData& floor, const std::vector<GeoSegment>& extraLines) {
    PlanExtentBox box;
    const auto widen = [&](float x, float y) {
        box.MinX = std::min(box.MinX, x);
        box.MaxX = std::max(box.MaxX, x);
        box.MinY = std::min(box.MinY, y);
        box.MaxY = std::max(box.MaxY, y);
    };
    for (const ComplexGridPointRecord& p : floor.GridPoints)
        widen(p.X + p.MoveX + (p.X < -5000 ? 10000.0f : 0.0f), p.Y + p.MoveY);
    for (const ComplexObjectRecord& object : floor.Objects) {
        std::size_t first = 0, end = 0;
        if (!VertexRange(floor, object, first, end)) continue;
        for (std::size_t v = first; v < end; ++v) widen(floor.Vertices[v].X, floor.Vertices[v].Y);
    }
    for (const GeoSegment& s : extraLines) {
        widen(s.x1, s.y1);
        widen(s.x2, s.y2);
    }
    box.Width = std::fabs(box.MinX) + std::fabs(box.MaxX);
    box.Height = std::fabs(box.MinY) + std::fabs(box.MaxY);
    return box;
}

void FitPlanView(ComplexView& view, int width, int height) {
    const PlanExtentBox& e = view.PlanExtent;
    const float usableW = static_cast<float>(width - width / 10 - 50);
    const float usableH = static_cast<float>(height - height / 10 - 50);
    const float sx = e.Width > 0 ? usableW / (e.Width * 1000) : 0;
    const float sy = e.Height > 0 ? usableH / (e.Height * 1000) : 0;
    view.PlanScale = sx < sy ? sx : sy;
    view.PlanPixelsPerMetre = view.PlanScale * 1000;
    view.PlanOriginX = width / 2 + PixelRound(std::fabs(e.MinX) * view.PlanPixelsPerMetre) -
                       PixelRound(view.PlanPixelsPerMetre * e.Width / 2);
    view.PlanOriginY = height / 2 + PixelRound(view.PlanPixelsPerMetre * e.Height / 2) -
                       PixelRound(std::fabs(e.MinY) * view.PlanPixelsPerMetre);
}

void DrawPlanArc(Canvas& canvas, const ComplexView& view, const PlanArc& arc) {
    canvas.Arc(view.PlanX(arc.CentreX - arc.Radius), view.PlanY(arc.CentreY - arc.Radius),
               view.PlanX(arc.CentreX + arc.Radius), view.PlanY(arc.CentreY + arc.Radius),
               view.PlanX(arc.StartX), view.PlanY(arc.StartY), view.PlanX(arc.EndX), view.PlanY(arc.EndY));
}

void DrawPlanEdge(Canvas& canvas, const ComplexView& view, const GeoSegment& edge, GeoPoint centre,
                  float radius) {
    if (std::fabs(radius) < kStraight) {
        Line(canvas, view, edge.x1, edge.y1, edge.x2, edge.y2);
        return;
    }
    if (radius > 0)
        DrawPlanArc(canvas, view, {edge.x1, edge.y1, edge.x2, edge.y2, centre.x, centre.y, radius});
    else
        DrawPlanArc(canvas, view, {edge.x2, edge.y2, edge.x1, edge.y1, centre.x, centre.y, -radius});
}

GeoArc SignedRadiusArc(const GeoSegment& chord, GeoPoint centre, float radius) {
    GeoArc arc{centre.x, centre.y, 0, 0, 0, std::fabs(radius), chord.x1, chord.y1, chord.x2, chord.y2};
    if (radius < 0) {
        std::swap(arc.startX, arc.endX);
        std::swap(arc.startY, arc.endY);
    }
    return arc;
}

std::vector<WorkTriangle> OutlineTriangles(const std::vector<GeoPoint>& points) {
    OutlineRecord outline;
    outline.VertexCount = static_cast<int32_t>(std::min<std::size_t>(points.size(), kOutlineVertices));
    for (std::size_t i = 0; i < static_cast<std::size_t>(outline.VertexCount); ++i) {
        outline.X[i] = points[i].x;
        outline.Y[i] = points[i].y;
    }
    WorkPolygon polygon;
    std::vector<WorkTriangle> triangles;
    LoadOutlineWork(outline, polygon, triangles);
    return triangles;
}

void DrawPlanGrid(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
                  const ComplexFloorData& floor, const std::vector<ComplexAxisRecord>& axesX,
                  const std::vector<ComplexAxisRecord>& axesY, int width, int height) {
    canvas.pen = {mode.Silver() ? clSilver : clBlue, 1, PenStyle::Dot, PenMode::Copy};
    canvas.brush = {kGround, BrushStyle::Solid};
    for (const ComplexAxisRecord& a : axesX) {
        canvas.MoveTo(view.PlanX(a.X), 0);
        canvas.LineTo(view.PlanX(a.X), height);
    }
    for (const ComplexAxisRecord& a : axesY) {
        canvas.MoveTo(0, view.PlanY(a.Y));
        canvas.LineTo(width, view.PlanY(a.Y));
    }
    canvas.pen = {clGray, 1, PenStyle::Dot, PenMode::Copy};
    for (const ComplexSpanRecord& span : floor.Spans) DrawSpan(canvas, view, floor, span);
}

void DrawPlanObject(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
                    const ComplexFloorData& floor, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= floor.Objects.size()) return;
    const ComplexObjectRecord& object = floor.Objects[static_cast<std::size_t>(index)];
    const std::vector<int32_t> own = OwnKinds(mode.ComplexMode);
    const auto colour = static_cast<Color>(object.Place.Colour) & 0xFFFFFF;
    Color penColour = own.empty() || IsOwn(own, object.Kind) ? colour : kComplexOtherKind;
    if (mode.Silver()) penColour = clSilver;
    canvas.pen = {penColour, 1, PenStyle::Solid, PenMode::Copy};
    std::size_t first = 0, end = 0;
    if (VertexRange(floor, object, first, end)) {
        const auto corners =
            object.Kind == kBeamKind || object.Kind == kWallKind ? Corners(floor, first, end) : std::nullopt;
        if (corners) {
            const auto& v = floor.Vertices;
            const auto& [p0, p1, p2, p3] = *corners;
            if (object.State == kArcSided) {
                Edge(canvas, view, v[p0], v[p1]);
                Edge(canvas, view, v[p2], v[p3]);
                Line(canvas, view, v[p0].X, v[p0].Y, v[p3].X, v[p3].Y);
                Line(canvas, view, v[p1].X, v[p1].Y, v[p2].X, v[p2].Y);
            } else {
                for (std::size_t k = 0; k < 4; ++k) {
                    const auto& a = v[(*corners)[k]];
                    const auto& b = v[(*corners)[(k + 1) % 4]];
                    Line(canvas, view, a.X, a.Y, b.X, b.Y);
                }
            }
        } else {
            // Points and slabs, and a beam or wall short of four corners: every vertex in order.
            for (std::size_t k = first; k < end; ++k)
                Edge(canvas, view, floor.Vertices[k], floor.Vertices[k + 1 < end ? k + 1 : first]);
        }
    }
    if (colour == kGround || colour == clYellow || colour == kLime) {
        canvas.brush = {colour, BrushStyle::Solid};
        Dot(canvas, view.PlanX(object.Tail.LabelX), view.PlanY(object.Tail.LabelY));  // its centre
    }
}

void DrawPickedLine(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                    int32_t pickedLine, Color color) {
    canvas.pen = {color, 1, color == clGray ? PenStyle::Dot : PenStyle::Solid, PenMode::Copy};
    canvas.brush = {kGround, BrushStyle::Solid};
    for (const ComplexSpanRecord& span : floor.Spans)
        if (span.LineIndex == pickedLine) DrawSpan(canvas, view, floor, span);
}

void DrawGridPointMark(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor, int32_t index,
                       bool pointMarkMode) {
    if (index < 0 || static_cast<std::size_t>(index) >= floor.GridPoints.size()) return;
    const ComplexGridPointRecord& p = floor.GridPoints[static_cast<std::size_t>(index)];
    const Color colour = !pointMarkMode ? clRed : p.State == 1 ? clYellow : clBlue;
    canvas.pen = {colour, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {colour, BrushStyle::Solid};
    Dot(canvas, view.PlanX(p.X + p.MoveX), view.PlanY(p.Y + p.MoveY));
}

void DrawAllGridPointMarks(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor) {
    for (std::size_t i = 0; i < floor.GridPoints.size(); ++i)
        DrawGridPointMark(canvas, view, floor, static_cast<int32_t>(i), true);
}

bool DrawPlan(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
              const ComplexFloorData& floor, const std::vector<ComplexAxisRecord>& axesX,
              const std::vector<ComplexAxisRecord>& axesY, int width, int height, ComplexPlanLayers* layers) {
    DrawPlanGrid(canvas, view, mode, floor, axesX, axesY, width, height);
    const std::vector<int32_t> own = OwnKinds(mode.ComplexMode);
    for (std::size_t i = 0; i < floor.Objects.size(); ++i) {
        const ComplexObjectRecord& o = floor.Objects[i];
        if (o.State != kDeleted && Outlined(o.Kind) && !IsOwn(own, o.Kind))
            DrawPlanObject(canvas, view, mode, floor, static_cast<int32_t>(i));
    }
    bool drewOwn = false;
    std::optional<int32_t> selected;
    for (std::size_t i = 0; i < floor.Objects.size(); ++i) {
        const ComplexObjectRecord& o = floor.Objects[i];
        if (o.State == kDeleted || !IsOwn(own, o.Kind)) continue;
        DrawPlanObject(canvas, view, mode, floor, static_cast<int32_t>(i));
        drewOwn = true;
        if ((static_cast<Color>(o.Place.Colour) & 0xFFFFFF) == clYellow) selected = static_cast<int32_t>(i);
    }
    const bool targeted = mode.ComplexMode == kComplexModeThickening ||
                          mode.ComplexMode == kComplexModeOpenings || mode.ComplexMode == kComplexModeSlits;
    if (!drewOwn && targeted) return false;
    if (layers) layers->ModeOverlay();
    if (selected) DrawPlanObject(canvas, view, mode, floor, *selected);
    if (layers) {
        layers->MemberLabels();
        layers->SlabLabels();
    }
    return true;
}

namespace {

constexpr Color kLabelFont = 0x000080;  // maroon
constexpr int kLabelCharWidth = 6;      // assumed pixels a byte

void Label(Canvas& canvas, int cx, int y, const std::string& text, bool lit) {
    canvas.brush = {lit ? kLime : clWhite, BrushStyle::Solid};
    canvas.TextOut(cx - PixelRound(static_cast<double>(SjisLength(text)) * kLabelCharWidth / 2), y, text);
}

void LabelFont(Canvas& canvas) {
    canvas.pen.mode = PenMode::Copy;
    canvas.font.color = kLabelFont;
    canvas.font.size = 8;
}

}  // namespace

void ShowAuDirected(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                    const std::vector<MemberLabel>& labels, bool names, bool heights,
                    std::vector<std::string>& notes) {
    LabelFont(canvas);
    for (const MemberLabel& label : labels) {
        if (label.Object < 0 || static_cast<std::size_t>(label.Object) >= floor.Objects.size()) {
            notes.emplace_back("ShowAuDirected/addupmn^.num");
            return;
        }
        const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(label.Object)];
        const int cx = view.PlanX(o.Tail.LabelX), cy = view.PlanY(o.Tail.LabelY);
        const std::string code = std::to_string(label.Code);
        const bool nameLit = names && code.find('1') != std::string::npos;
        if (names) Label(canvas, cx, heights ? cy - 10 : cy - 4, " " + o.Name.Text() + " ", nameLit);
        if (heights) {
            const float level = o.Kind == kPointKind ? o.Place.Level1 : (o.Place.Level1 + o.Place.Level2) / 2;
            const std::string text = o.Place.Level1 > 9000 || o.Place.Level2 > 9000
                                         ? std::string(" * ")
                                         : " " + FloatToStr0(level * 1000) + " ";
            Label(canvas, cx, names ? cy + 2 : cy - 4, text, nameLit || code.find('2') != std::string::npos);
        }
    }
}

void DrawSlabLevelLabels(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor, bool slabs,
                         bool pressureSlabs, float hoveredLevel) {
    constexpr int32_t kPressureSlab = 3, kSlab = 4;
    LabelFont(canvas);
    for (const ComplexObjectRecord& o : floor.Objects) {
        if (o.State == kDeleted ||
            !((o.Kind == kSlab && slabs) || (o.Kind == kPressureSlab && pressureSlabs)))
            continue;
        const std::string level =
            o.Place.Level1 > 6000 ? std::string("*") : FloatToStr0(o.Place.Level1 * 1000);
        Label(canvas, view.PlanX(o.Tail.LabelX), view.PlanY(o.Tail.LabelY) - 4,
              " " + o.Name.Text() + "[ " + level + " ]",
              std::fabs(hoveredLevel - o.Place.Level1) < kStraight);
    }
}

void CrossSectionBestRatio(ComplexView& view, const SectionScaleSource& source, int width, int height,
                           std::vector<std::string>& notes) {
    constexpr int32_t kSlabPart = 4;
    const int32_t mode = source.ComplexMode;
    int32_t from = 1, to = 1;
    const bool allFloors = (mode == kComplexModeIdle && source.AllFloors) ||
                           (mode == kComplexModeSlits && source.SectionSetting == 1);
    const bool currentOnly = (mode == kComplexModeIdle && !source.AllFloors) ||
                             mode == kComplexModeThickening || mode == kComplexModeOpenings ||
                             (mode == kComplexModeSlits && source.SectionSetting == 0);
    if (allFloors) to = source.FloorCount;
    if (currentOnly) from = to = source.CurrentFloor;
    from = std::clamp(from, 1, kMaxFloors);
    to = std::clamp(to, from, kMaxFloors);
    const auto floorHeight = [&](int32_t f) {
        return f >= 0 && static_cast<std::size_t>(f) < source.FloorHeights.size()
                   ? source.FloorHeights[static_cast<std::size_t>(f)]
                   : 0.0f;
    };
    const auto drawn = [](const SectionPartRecord& p) {
        return p.Kind != kSlabPart && p.Name != kNodeMarkerName;
    };
    const auto counted = [&](const SectionPartRecord& p) {
        const bool yellow = (p.Color & 0xFFFFFF) == kSelectedColour;
        switch (mode) {
            case kComplexModeIdle:
            case kComplexModeSlits:
                return true;
            case kComplexModeThickening:
                return yellow;
            case kComplexModeOpenings:
                return p.Kind == kPartWall && (source.SectionSetting != 0 || yellow);
            default:
                return false;
        }
    };
    const char* vertexFault =
        mode == kComplexModeThickening ? "CrossSectionBestRatio/j" : "CrossSectionBestRatio/j.stnum";
    // Each vertex of a part through `visit`; false when one lies outside its floor's list.
    const auto eachVertex = [&](int32_t f, const SectionPartRecord& p, auto&& visit) {
        const auto& vertices = source.Vertices[static_cast<std::size_t>(f)];
        for (int32_t j = p.FirstVertex; j < p.EndVertex; ++j) {
            if (j < 0 || static_cast<std::size_t>(j) >= vertices.size()) return false;
            visit(vertices[static_cast<std::size_t>(j)]);
        }
        return true;
    };
    float minX = 9999, maxX = -9999;
    for (int32_t f = from; f <= to; ++f)
        for (const SectionPartRecord& p : source.Parts[static_cast<std::size_t>(f)]) {
            if (!drawn(p) || !counted(p)) continue;
            if (!eachVertex(f, p, [&](const SectionVertexRecord& v) {
                    minX = std::min(minX, v.X);
                    maxX = std::max(maxX, v.X);
                })) {
                notes.emplace_back(vertexFault);
                return;
            }
        }
    if (minX > maxX) minX = maxX = 0;  // nothing to measure
    if (mode == kComplexModeThickening) {
        const float margin = std::fabs(maxX - minX) / 4;
        minX -= margin;
        maxX += margin;
    }
    const float sectionWidth = maxX - minX;
    float minZ = 9999, maxZ = -9999, sectionHeight = 0;
    const auto widenZ = [&](const SectionVertexRecord& v) {
        minZ = std::min(minZ, v.Y);
        maxZ = std::max(maxZ, v.Y);
    };
    if (mode == kComplexModeThickening) {
        const int32_t f = std::clamp(source.CurrentFloor, 1, kMaxFloors);
        const auto& parts = source.Parts[static_cast<std::size_t>(f)];
        if (source.HoveredSectionPart < 0 ||
            static_cast<std::size_t>(source.HoveredSectionPart) >= parts.size()) {
            notes.emplace_back("CrossSectionBestRatio/vmemnum");
            return;
        }
        const SectionPartRecord& p = parts[static_cast<std::size_t>(source.HoveredSectionPart)];
        if (p.Name != kNodeMarkerName) {
            if (!eachVertex(f, p, widenZ)) {
                notes.emplace_back(vertexFault);
                return;
            }
            sectionHeight = maxZ - minZ;
            if (std::fabs(sectionHeight) > 1000) sectionHeight = floorHeight(f);
        }
    } else {
        for (int32_t f = from; f <= to; ++f) {
            for (const SectionPartRecord& p : source.Parts[static_cast<std::size_t>(f)]) {
                if (drawn(p) && !eachVertex(f, p, widenZ)) {
                    notes.emplace_back(vertexFault);
                    return;
                }
            }
            if (std::fabs(maxZ) > 1000) maxZ = floorHeight(f);
        }
        sectionHeight = maxZ - minZ;
    }
    if (minZ > 1000) {  // no vertex met: from level 0
        minZ = 0;
        if (mode != kComplexModeThickening) sectionHeight = maxZ;
    }
    const float sx = sectionWidth != 0 ? static_cast<float>(width - 80) / (sectionWidth * 1000) : 0;
    const float sz = sectionHeight != 0 ? static_cast<float>(height - 60) / (sectionHeight * 1000) : 0;
    view.SectionScale = sx > sz ? sz : sx;
    view.SectionOriginX = width / 2 - PixelRound((sectionWidth / 2 + minX) * view.SectionScale * 1000);
    view.SectionOriginY = height / 2 + PixelRound((sectionHeight / 2 + minZ) * view.SectionScale * 1000);
}

void DrawSectionGrid(Canvas& canvas, const ComplexView& view, const SectionDrawSource& source, int width,
                     int height) {
    canvas.pen = {clBlue, 1, PenStyle::Dot, PenMode::Copy};
    canvas.brush = {kGround, BrushStyle::Solid};
    canvas.font.color = clBlack;
    canvas.font.size = 8;
    float level = 0;
    for (int32_t f = 1; f <= source.FloorCount && static_cast<std::size_t>(f) < source.FloorHeights.size();
         ++f) {
        level += source.FloorHeights[static_cast<std::size_t>(f)];
        canvas.MoveTo(0, view.SectionY(level));
        canvas.LineTo(width, view.SectionY(level));
    }
    for (const SectionMemberRecord& line : source.ReferenceLines) {
        if (line.Label.empty()) continue;
        canvas.MoveTo(view.SectionX(line.Position), 0);
        canvas.LineTo(view.SectionX(line.Position), height);
    }
}

void DrawSectionRulerX(Canvas& canvas, const ComplexView& view, const std::vector<SectionMemberRecord>& lines,
                       int height, std::optional<float> rangeCursor, std::optional<float> rangeOrigin) {
    canvas.pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {clWhite, BrushStyle::Solid};
    canvas.font.color = clBlack;
    canvas.font.size = 8;
    const int m = height / 2;
    // Texts are taken as (font size - 2) pixels a byte.
    const auto halfWidth = [&](const std::string& text) {
        return static_cast<int>(SjisLength(text)) * (canvas.font.size - 2) / 2;
    };
    std::optional<std::pair<int, float>> previous;  // pixel and abscissa of the last line drawn
    for (const SectionMemberRecord& line : lines) {
        if (line.Label.empty()) continue;
        const std::string name = line.Label == "setbk" ? "." : line.Label;
        const int x = view.SectionX(line.Position);
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, height);
        if (previous) {
            canvas.MoveTo(previous->first, m);
            canvas.LineTo(x, m);
            const std::string spacing = FloatToStr0((line.Position - previous->second) * 1000);
            canvas.TextOut((previous->first + x) / 2 - halfWidth(spacing), m - 5, spacing);
        }
        canvas.TextOut(x - halfWidth(name), m - 5, name);
        previous = {x, line.Position};
    }
    canvas.pen.color = clRed;
    for (const std::optional<float>& marked : {rangeCursor, rangeOrigin}) {
        if (!marked) continue;
        for (int d = -1; d <= 1; ++d) {
            canvas.MoveTo(view.SectionX(*marked) + d, 0);
            canvas.LineTo(view.SectionX(*marked) + d, height);
        }
    }
}

void DrawSectionRulerY(Canvas& canvas, const ComplexView& view, std::span<const std::string> floorNames,
                       std::span<const float> floorHeights, int32_t floorCount, int width) {
    canvas.pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {clWhite, BrushStyle::Solid};
    canvas.font.color = clBlack;
    canvas.font.size = 8;
    const int c = width / 2;
    const auto heightOf = [&](int32_t f) {
        return static_cast<std::size_t>(f) < floorHeights.size() ? floorHeights[static_cast<std::size_t>(f)]
                                                                 : 0.0f;
    };
    float level = 0;
    for (int32_t f = 1; f <= floorCount && static_cast<std::size_t>(f) < floorHeights.size(); ++f) {
        level += heightOf(f);
        const int y = view.SectionY(level);
        canvas.MoveTo(0, y);
        canvas.LineTo(width, y);
        std::string name = "R";
        if (f < floorCount) {
            const int next = view.SectionY(level + heightOf(f + 1));
            canvas.MoveTo(c, y);
            canvas.LineTo(c, next);
            const std::string storey = FloatToStr3(heightOf(f + 1));
            canvas.TextOut(2, (y + next) / 2 - PixelRound(static_cast<double>(SjisLength(storey)) / 2),
                           storey);
            name = static_cast<std::size_t>(f + 1) < floorNames.size()
                       ? floorNames[static_cast<std::size_t>(f + 1)]
                       : std::string();
            name = name.substr(0, name.find('/'));
            if (!name.empty() && (name.back() == 'F' || name.back() == 'f')) name.pop_back();
        }
        canvas.TextOut(3, y - 5, " " + name + "SL ");
    }
}

namespace {

// Whether the placed openings of a floor are filled and outlined black in the section.
bool OpeningsHighlighted(const SectionDrawSource& source, int32_t floor) {
    const bool current = floor == source.CurrentFloor;
    switch (source.ComplexMode) {
        case kComplexModeIdle:
            return (source.CheckCurrentFloor && current) || source.CheckAllFloors;
        case kComplexModeOpenings:
            return current;
        case kComplexModeSlits:
            return (source.SectionSetting == 0 && current) || source.SectionSetting == 1;
        default:
            return false;
    }
}

// The openings and, in the slit mode, the slits of the wall part `index` of a floor.
void DrawWallInserts(Canvas& canvas, const ComplexView& view, SectionDrawSource& source, int32_t floor,
                     int32_t index, std::vector<std::string>& notes) {
    const auto at = static_cast<std::size_t>(floor);
    const SectionPartRecord& part = source.Parts[at][static_cast<std::size_t>(index)];
    if (source.Openings && source.Sizes) {
        SetFixtureLook look;
        look.Highlighted = OpeningsHighlighted(source, floor);
        look.WithName = source.ComplexMode == kComplexModeOpenings && floor == source.CurrentFloor;
        look.PaintHeight = source.PaintHeight;
        for (FixRecord& fix : (*source.Openings)[at]) {
            if (fix.Street != part.Ref || fix.Segment != part.FirstSpan) continue;
            const int32_t size = FindFixSizeIndex(*source.Sizes, OpeningTypeName(fix));
            // A type no longer registered has no size to place or draw.
            if (size < 0 || (*source.Sizes)[static_cast<std::size_t>(size)].Placeholder) continue;
            if (fix.CompositeA > 9000 && source.PlaceOpening) source.PlaceOpening(floor, index, fix);
            if (fix.CompositeA > 9000) continue;  // still without a place in the section
            look.ReferenceX = fix.CompositeA;
            look.ReferenceY = fix.CompositeB;
            DrawSetFixtureV(canvas, view, source.Parts[at], source.Vertices[at], index, *source.Sizes, size,
                            look, notes);
        }
    }
    if (source.ComplexMode != kComplexModeSlits || !source.Slits) return;
    for (const SlitRecord& slit : (*source.Slits)[at])
        if (slit.Line == part.Ref && slit.FirstSpan == part.FirstSpan)
            DrawThickSectionLine(canvas, view, false, slit.X1, slit.Y1, slit.X2, slit.Y2, slit.Position);
}

}  // namespace

void DrawUniPartV(Canvas& canvas, const ComplexView& view, SectionDrawSource& source, int32_t floor,
                  int32_t index, std::vector<std::string>& notes) {
    if (floor < 1 || floor > kMaxFloors) return;
    auto& parts = source.Parts[static_cast<std::size_t>(floor)];
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) {
        notes.emplace_back("DrawUniPartV/objpt");
        return;
    }
    SectionPartRecord& part = parts[static_cast<std::size_t>(index)];
    constexpr int32_t kSlabPart = 4;
    if (part.Kind == kSlabPart || part.Name == kNodeMarkerName) return;
    const bool current = floor == source.CurrentFloor;
    const bool yellow = (part.Color & 0xFFFFFF) == kSelectedColour;
    bool active = false;
    switch (source.ComplexMode) {
        case kComplexModeIdle:
            active = (source.CheckCurrentFloor && current) || source.CheckAllFloors;
            break;
        case kComplexModeThickening:
            active = part.Kind != kPartWall &&
                     (current || (floor == source.CurrentFloor + 1 && part.Kind == kPartVertical));
            break;
        case kComplexModeOpenings:
            active = source.SectionSetting == 0   ? yellow
                     : source.SectionSetting == 1 ? current && part.Kind == kPartWall
                                                  : false;
            break;
        case kComplexModeSlits:
            active = part.Kind == kPartWall &&
                     (source.SectionSetting == 1 || (source.SectionSetting == 0 && current));
            break;
        default:
            break;
    }
    canvas.pen.mode = PenMode::Copy;
    canvas.pen.style = PenStyle::Solid;
    const auto& vertices = source.Vertices[static_cast<std::size_t>(floor)];
    const auto inside = [&](int32_t j) { return j >= 0 && static_cast<std::size_t>(j) < vertices.size(); };
    if (active) {
        const bool worked =
            (source.ComplexMode == kComplexModeThickening && part.Kind == kPartBeam) ||
            ((source.ComplexMode == kComplexModeOpenings || source.ComplexMode == kComplexModeSlits) &&
             part.Kind == kPartWall);
        if (worked && !yellow) part.Color = kUnpickedPartColour;
        std::vector<GeoPoint> outline;
        for (int32_t j = part.FirstVertex; j < part.EndVertex; ++j) {
            if (!inside(j)) {
                notes.emplace_back("DrawUniPartV/vertpt/j");
                break;
            }
            outline.push_back(
                {vertices[static_cast<std::size_t>(j)].X, vertices[static_cast<std::size_t>(j)].Y});
        }
        const auto colour = static_cast<Color>(part.Color) & 0xFFFFFF;
        canvas.pen.color = colour;
        canvas.brush = {colour, BrushStyle::Solid};
        for (const WorkTriangle& t : OutlineTriangles(outline))
            canvas.Polygon({{view.SectionX(t.X[0]), view.SectionY(t.Y[0])},
                            {view.SectionX(t.X[1]), view.SectionY(t.Y[1])},
                            {view.SectionX(t.X[2]), view.SectionY(t.Y[2])}});
    }
    canvas.pen.color = active ? clBlack : clWhite;
    if (part.FirstVertex < part.EndVertex && !inside(part.FirstVertex)) {
        notes.emplace_back("DrawUniPartV/vertpt/stnum");
        return;
    }
    std::vector<CanvasPoint> closed;
    for (int32_t j = part.FirstVertex; j < part.EndVertex && inside(j); ++j)
        closed.push_back({view.SectionX(vertices[static_cast<std::size_t>(j)].X),
                          view.SectionY(vertices[static_cast<std::size_t>(j)].Y)});
    if (closed.empty()) return;
    closed.push_back(closed.front());
    canvas.Polyline(closed);
    if (part.Kind == kPartWall) DrawWallInserts(canvas, view, source, floor, index, notes);
}

void DrawRangeMarks(Canvas& canvas, const ComplexView& view, float rangeStart, float rangeEnd,
                    const std::vector<std::pair<float, float>>& faceLevels) {
    constexpr float kUnset = 9000;
    canvas.pen = {clGreen, 1, PenStyle::Solid, PenMode::Copy};
    const auto line = [&](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    // Three pixels wide.
    const auto marks = [&](float at) {
        const int x = view.SectionX(at);
        for (const auto& [low, high] : faceLevels)
            for (const int dx : {-1, 0, 1}) line(x + dx, view.SectionY(low), x + dx, view.SectionY(high));
    };
    if (rangeStart < kUnset) marks(rangeStart);
    if (rangeEnd >= kUnset) return;
    marks(rangeEnd);
    float highest = -9999, lowest = 9999;
    for (const auto& [a, b] : faceLevels) {
        highest = std::max({highest, a, b});
        lowest = std::min({lowest, a, b});
    }
    const int xs = view.SectionX(rangeStart), xe = view.SectionX(rangeEnd);
    const int top = view.SectionY(highest), bottom = view.SectionY(lowest);
    for (const int dy : {-1, 0, 1}) {
        line(xs, top + dy, xe, top + dy);
        line(xs, bottom + dy, xe, bottom + dy);
    }
    canvas.TextOut(xs + (xe - xs) / 2, top + (bottom - top) / 2,
                   "L=" + FloatToStr0((rangeEnd - rangeStart) * 1000));
}

void DrawSectionView(Canvas& canvas, const ComplexView& view, SectionDrawSource& source, int width,
                     int height, std::vector<std::string>& notes) {
    if (source.ComplexMode != kComplexModeThickening) DrawSectionGrid(canvas, view, source, width, height);
    int32_t from = std::clamp(source.CurrentFloor, 1, kMaxFloors), to = std::min(from + 1, source.FloorCount);
    if (source.AllFloorSection) {
        from = 1;
        to = source.FloorCount;
    }
    to = std::clamp(to, from, kMaxFloors);
    for (int32_t f = from; f <= to; ++f) {
        const auto& parts = source.Parts[static_cast<std::size_t>(f)];
        // Cuts of crossing members first, then the beams, then the rest on top.
        for (const int pass : {0, 1, 2})
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const bool cut = parts[i].CutKind == kCutCrossingBeam || parts[i].CutKind == kCutCrossingWall;
                const bool beam = !cut && parts[i].Kind == kPartBeam;
                if ((pass == 0 && cut) || (pass == 1 && beam) || (pass == 2 && !cut && !beam))
                    DrawUniPartV(canvas, view, source, f, static_cast<int32_t>(i), notes);
            }
    }
    if (source.ComplexMode == kComplexModeSlits && source.SectionSetting == 0) {
        const int32_t f = std::clamp(source.CurrentFloor, 1, kMaxFloors);
        for (std::size_t i = 0; i < source.Parts[static_cast<std::size_t>(f)].size(); ++i)
            DrawUniPartV(canvas, view, source, f, static_cast<int32_t>(i), notes);
    }
    if (source.ComplexMode == kComplexModeThickening) DrawSectionGrid(canvas, view, source, width, height);
}

std::array<GeoPoint, 4> AuxBandCorners(GeoPoint a, GeoPoint b, float halfWidth) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    const GeoPoint n =
        length > 0 ? GeoPoint{-dy / length * halfWidth, dx / length * halfWidth} : GeoPoint{0, 0};
    return {GeoPoint{a.x - n.x, a.y - n.y}, GeoPoint{a.x + n.x, a.y + n.y}, GeoPoint{b.x + n.x, b.y + n.y},
            GeoPoint{b.x - n.x, b.y - n.y}};
}

GeoPoint AuxEndPoint(GeoPoint foot, GeoPoint referenceDirection, GeoPoint mouse, bool freeAngle) {
    const float length = std::hypot(referenceDirection.x, referenceDirection.y);
    if (freeAngle || length == 0) return mouse;
    // The member stands square to the reference.
    const GeoPoint across{-referenceDirection.y / length, referenceDirection.x / length};
    const float along = (mouse.x - foot.x) * across.x + (mouse.y - foot.y) * across.y;
    return {foot.x + across.x * along, foot.y + across.y * along};
}

void DrawAuxGuideAndBand(Canvas& canvas, const ComplexView& view, const AuxPreviewShown& shown) {
    canvas.pen = {canvas.pen.color, 1, PenStyle::Dot, PenMode::Not};
    canvas.brush.style = BrushStyle::Clear;
    Line(canvas, view, shown.Guide.x1, shown.Guide.y1, shown.Guide.x2, shown.Guide.y2);
    canvas.pen.style = PenStyle::Solid;
    for (std::size_t k = 0; k < 4; ++k) {
        const GeoPoint& a = shown.Band[k];
        const GeoPoint& b = shown.Band[(k + 1) % 4];
        Line(canvas, view, a.x, a.y, b.x, b.y);
    }
    canvas.pen.mode = PenMode::Copy;
    canvas.brush.style = BrushStyle::Solid;
}

void EraseAuxPreview(Canvas& canvas, const ComplexView& view, const AuxPreviewShown& shown) {
    DrawAuxGuideAndBand(canvas, view, shown);
}

void PlanSmallFont(Canvas& canvas, int escapement) {
    canvas.font = CanvasFont{};
    canvas.font.name = "ＭＳ Ｐゴシック";
    canvas.font.size = PixelRound(10.0 * 72 / std::max(canvas.PixelsPerInch(), 1));  // 10 pixels high
    canvas.font.color = clBlack;
    canvas.font.escapement = escapement;
}

void DrawPlanRulers(Canvas& top, Canvas& side, const ComplexView& view, const ComplexFloorData& floor,
                    const std::vector<ComplexAxisRecord>& axesX,
                    const std::vector<ComplexAxisRecord>& axesY) {
    constexpr std::size_t kMaxRuns = 20001;
    PlanSmallFont(top, 0);
    PlanSmallFont(side, 900);
    const auto length = [](const std::string& text) { return static_cast<int>(SjisLength(text)); };
    for (std::size_t i = 1; i < axesX.size(); ++i) {
        const std::string text = FloatToStr0((axesX[i].X - axesX[i - 1].X) * 1000);
        const int mid = (view.PlanX(axesX[i - 1].X) + view.PlanX(axesX[i].X)) / 2;
        top.TextOut(mid - length(text) * 3, 2, text);
    }
    for (std::size_t i = 1; i < axesY.size(); ++i) {
        const std::string text = FloatToStr0((axesY[i].Y - axesY[i - 1].Y) * 1000);
        const int mid = (view.PlanY(axesY[i - 1].Y) + view.PlanY(axesY[i].Y)) / 2;
        side.TextOut(2, mid + length(text) * 3, text);
    }
    std::size_t runs = 0;
    for (std::size_t first = 0; first < floor.Spans.size() && runs < kMaxRuns; ++runs) {
        const std::string name = floor.Spans[first].LineName.Text();
        std::size_t last = first;
        while (last + 1 < floor.Spans.size() && floor.Spans[last + 1].LineName.Text() == name) ++last;
        const auto p1 = floor.GridPointAt(floor.Spans[first].StartPoint);
        const auto p2 = floor.GridPointAt(floor.Spans[last].EndPoint);
        first = last + 1;
        if (!p1 || !p2 || name.empty()) continue;
        const int dx = std::abs(view.PlanX(p2->x) - view.PlanX(p1->x));
        const int dy = std::abs(view.PlanY(p2->y) - view.PlanY(p1->y));
        if (dx < dy)
            top.TextOut(view.PlanX(p2->x) - length(name) * 8 / 2, 2, name);
        else
            side.TextOut(2, view.PlanY(p1->y) + length(name) * 4 / 2, name);
    }
}

void DrawPlanBand(Canvas& canvas, PlanBand& band, int x, int y) {
    canvas.pen = {canvas.pen.color, 1, PenStyle::Dot, PenMode::Not};
    canvas.brush.style = BrushStyle::Clear;
    const auto outline = [&](int ex, int ey) {
        canvas.Polyline({{band.MouseDownX, band.MouseDownY},
                         {band.MouseDownX, ey},
                         {ex, ey},
                         {ex, band.MouseDownY},
                         {band.MouseDownX, band.MouseDownY}});
    };
    if (band.BandDrawn) outline(band.BandEndX, band.BandEndY);
    outline(x, y);
    band.BandEndX = x;
    band.BandEndY = y;
    canvas.brush.style = BrushStyle::Solid;
    canvas.pen.style = PenStyle::Solid;
    canvas.pen.mode = PenMode::Copy;
    band.BandDrawn = true;
}

WorkPolygon RectToWorkPolygon(const ComplexView& view, const PlanBand& band) {
    // Without a scale every pixel is the plan origin.
    const auto metres = [&](int pixels) {
        return view.PlanScale != 0 ? static_cast<float>(PixelRound(pixels / view.PlanScale)) / 1000 : 0.0f;
    };
    WorkPolygon polygon;
    polygon.Count = 4;
    const std::array<std::pair<int32_t, int32_t>, 4> corners{{{band.MouseDownX, band.MouseDownY},
                                                              {band.MouseDownX, band.BandEndY},
                                                              {band.BandEndX, band.BandEndY},
                                                              {band.BandEndX, band.MouseDownY}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        polygon.X[i] = metres(corners[i].first - view.PlanOriginX);
        polygon.Y[i] = metres(view.PlanOriginY - corners[i].second);
    }
    return polygon;
}

std::vector<int32_t> ToggleGridPointsInBand(std::vector<ComplexGridPointRecord>& points,
                                            const WorkPolygon& band) {
    std::vector<int32_t> toggled;
    for (std::size_t i = 0; i < points.size(); ++i) {
        ComplexGridPointRecord& p = points[i];
        if (p.Link < 0 || PointInWorkPolygon(band, p.X + p.MoveX, p.Y + p.MoveY, kOutlineRay) != 1) continue;
        p.State = p.State == 1 ? 0 : 1;
        toggled.push_back(static_cast<int32_t>(i));
    }
    return toggled;
}

bool SelectOpeningsInBand(int32_t complexMode, const WorkPolygon& band,
                          const std::vector<ComplexObjectRecord>& objects, std::vector<FixRecord>& openings,
                          std::vector<SlitRecord>& slits, int32_t& complexSubMode) {
    constexpr int32_t kSelected = 1;
    const auto select = [&](int32_t wall, float x, float y, int32_t& flag) {
        if (wall < 0 || static_cast<std::size_t>(wall) >= objects.size()) return;
        if ((static_cast<Color>(objects[static_cast<std::size_t>(wall)].Place.Colour) & 0xFFFFFF) == clYellow)
            return;
        if (PointInWorkPolygon(band, x, y, kOutlineRay) != 1) return;
        flag = kSelected;
        complexSubMode = 1;
    };
    if (complexMode == kComplexModeOpenings)
        for (FixRecord& fix : openings) select(fix.WallObject, fix.X2, fix.Y2, fix.Reserved0);
    if (complexMode == kComplexModeSlits)
        for (SlitRecord& slit : slits) select(slit.WallObject, slit.PlanX, slit.PlanY, slit.Reserved0);
    return complexSubMode == 1;
}

int ToggleGroupInBand(std::vector<ComplexObjectRecord>& objects,
                      const std::vector<ComplexVertexRecord>& vertices, const WorkPolygon& band,
                      int32_t kind) {
    constexpr float kGrouped = 9999;
    const auto candidate = [&](const ComplexObjectRecord& o) {
        return o.Kind == kind && (static_cast<Color>(o.Place.Colour) & 0xFFFFFF) != clYellow &&
               o.FirstVertex >= 0 && o.FirstVertex < o.EndVertex &&
               static_cast<std::size_t>(o.EndVertex) <= vertices.size();
    };
    const auto toggle = [](ComplexObjectRecord& o) {
        const bool grouped = (static_cast<Color>(o.Place.Colour) & 0xFFFFFF) == kLime;
        o.Place.Colour = grouped ? 0 : kGroupedColour;
        o.Tail.GroupMark = grouped ? 0 : kGrouped;
    };
    const auto vertex = [&](int32_t j) { return vertices[static_cast<std::size_t>(j)]; };
    int count = 0;
    for (ComplexObjectRecord& o : objects) {
        if (!candidate(o)) continue;
        bool inside = true;
        for (int32_t j = o.FirstVertex; j < o.EndVertex && inside; ++j)
            inside = PointInWorkPolygon(band, vertex(j).X, vertex(j).Y, kOutlineRay) == 1;
        if (!inside) continue;
        toggle(o);
        ++count;
    }
    if (count > 0) return count;
    for (ComplexObjectRecord& o : objects) {
        if (!candidate(o)) continue;
        bool crossed = false;
        for (int32_t j = o.FirstVertex; j < o.EndVertex && !crossed; ++j) {
            const ComplexVertexRecord& a = vertex(j);
            const ComplexVertexRecord& b = vertex(j + 1 < o.EndVertex ? j + 1 : o.FirstVertex);
            for (std::size_t k = 0; k < 4 && !crossed; ++k) {
                const std::size_t n = (k + 1) % 4;
                GeoPoint at{};
                crossed =
                    CrossSegments({band.X[k], band.Y[k], band.X[n], band.Y[n]}, {a.X, a.Y, b.X, b.Y}, at);
            }
        }
        if (!crossed) continue;
        toggle(o);
        ++count;
    }
    return count;
}

std::optional<DetailCut> BuildDetailCut(const ComplexFloorData& floor, int32_t beam,
                                        const std::vector<float>& partLevels, const std::string& partName) {
    if (beam < 0 || static_cast<std::size_t>(beam) >= floor.Objects.size()) return std::nullopt;
    const ComplexObjectRecord& object = floor.Objects[static_cast<std::size_t>(beam)];
    std::size_t first = 0, end = 0;
    if (!VertexRange(floor, object, first, end) || end - first < 2) return std::nullopt;
    const int32_t line = object.Place.PointOrLine;
    const auto lineStart = std::find_if(floor.Spans.begin(), floor.Spans.end(),
                                        [&](const ComplexSpanRecord& s) { return s.LineIndex == line; });
    if (lineStart == floor.Spans.end()) return std::nullopt;
    const auto p = static_cast<std::size_t>(lineStart - floor.Spans.begin());
    const int32_t s = object.Place.FirstSpan, n = object.Place.SpanCount;
    if (s < 0 || n < 1 || p + static_cast<std::size_t>(s) + static_cast<std::size_t>(n) > floor.Spans.size())
        return std::nullopt;
    const ComplexSpanRecord& firstSpan = floor.Spans[p + static_cast<std::size_t>(s)];
    const ComplexSpanRecord& lastSpan = floor.Spans[p + static_cast<std::size_t>(s + n - 1)];
    const auto a0 = floor.GridPointAt(firstSpan.StartPoint), am = floor.GridPointAt(lastSpan.EndPoint);
    if (!a0 || !am) return std::nullopt;
    GeoPoint c{a0->x + (am->x - a0->x) / 3, a0->y + (am->y - a0->y) / 3};

    std::vector<std::pair<GeoPoint, std::size_t>> crossings;  // with the edge's number
    const auto edgeEnd = [&](std::size_t k) { return floor.Vertices[k + 1 < end ? k + 1 : first]; };
    bool farFirst = false;  // arc beams: the crossing farther from the centre is P
    GeoPoint centre{};
    if (object.State == kArcSided) {
        const ComplexSpanRecord& arcSpan = *lineStart;
        centre = {arcSpan.ArcCentreX, arcSpan.ArcCentreY};
        const GeoSegment radial = ExtendSegment(centre.x, centre.y, c.x, c.y, 100);
        const GeoArc arc = SignedRadiusArc({a0->x, a0->y, am->x, am->y}, centre, arcSpan.ArcRadius);
        bool f1 = false, f2 = false;
        GeoPoint q1{}, q2{};
        CrossArcSegment(arc, radial, f1, f2, q1, q2);
        if (f2)
            c = q2;
        else if (f1)
            c = q1;
        for (std::size_t k = first; k < end && crossings.size() < 2; ++k) {
            const ComplexVertexRecord& v = floor.Vertices[k];
            if (std::fabs(v.ArcRadius) <= kStraight) continue;
            const ComplexVertexRecord& w = edgeEnd(k);
            const GeoArc edge =
                SignedRadiusArc({v.X, v.Y, w.X, w.Y}, {v.ArcCentreX, v.ArcCentreY}, v.ArcRadius);
            bool e1 = false, e2 = false;
            GeoPoint r1{}, r2{};
            CrossArcSegment(edge, radial, e1, e2, r1, r2);
            if (e1) crossings.emplace_back(r1, k);
            if (e2 && crossings.size() < 2) crossings.emplace_back(r2, k);
        }
        farFirst = true;
    } else {
        const GeoSegment across = ExtendSegment(c.x, c.y, c.x - (am->y - a0->y), c.y + (am->x - a0->x), 10);
        for (std::size_t k = first; k < end && crossings.size() < 2; ++k) {
            const ComplexVertexRecord& v = floor.Vertices[k];
            const ComplexVertexRecord& w = edgeEnd(k);
            GeoPoint q{};
            if (!CrossSegments(across, GeoSegment{v.X, v.Y, w.X, w.Y}, q)) continue;
            if (!crossings.empty() && SamePoint(crossings[0].first.x, crossings[0].first.y, q.x, q.y))
                continue;
            crossings.emplace_back(q, k);
        }
    }
    // Without two crossings there is no cut to show.
    if (crossings.size() < 2) return std::nullopt;
    GeoPoint pp = crossings[0].first, qq = crossings[1].first;
    if (farFirst) {
        if (std::hypot(qq.x - centre.x, qq.y - centre.y) > std::hypot(pp.x - centre.x, pp.y - centre.y))
            std::swap(pp, qq);
    } else if (crossings[1].second < crossings[0].second) {
        std::swap(pp, qq);
    }
    float dP = std::hypot(c.x - pp.x, c.y - pp.y), dQ = std::hypot(c.x - qq.x, c.y - qq.y);
    float a = c.x - pp.x, b = c.x - qq.x;
    if (std::fabs(a) < kStraight && std::fabs(b) < kStraight) {
        a = c.y - pp.y;
        b = c.y - qq.y;
    }
    if ((a > 0 && b > 0) || (a < 0 && b < 0)) {
        if (dP > dQ) {
            dP = -dP;
            dQ = -dQ;
        }
    } else {
        dP = -dP;
    }

    DetailCut cut;
    cut.D1 = dP;
    cut.D2 = dQ;
    cut.Kind = object.Kind;
    cut.LineName = lineStart->LineName.Text();
    cut.PartName = partName;
    if (partLevels.size() >= 2) {
        std::vector<float> levels = partLevels;
        std::sort(levels.begin(), levels.end());
        cut.Bottom = (levels[0] + levels[1]) / 2;
        cut.Top = (levels[levels.size() - 1] + levels[levels.size() - 2]) / 2;
    }
    return cut;
}

void DrawDetailView(Canvas& canvas, const ComplexView& view, const std::optional<DetailCut>& cut,
                    float slabLevel, int width, int height, const MashiconRecord* overlay) {
    if (!cut) return;
    const std::vector<CanvasPoint> outline{{view.DetailX(cut->D1), view.DetailY(cut->Top)},
                                           {view.DetailX(cut->D1), view.DetailY(cut->Bottom)},
                                           {view.DetailX(cut->D2), view.DetailY(cut->Bottom)},
                                           {view.DetailX(cut->D2), view.DetailY(cut->Top)}};
    std::vector<CanvasPoint> closed = outline;
    closed.push_back(outline[0]);
    for (const WorkTriangle& t : OutlineTriangles(
             {{cut->D1, cut->Top}, {cut->D1, cut->Bottom}, {cut->D2, cut->Bottom}, {cut->D2, cut->Top}})) {
        canvas.pen = {clYellow, 1, PenStyle::Solid, PenMode::Copy};
        canvas.brush = {clYellow, BrushStyle::Solid};
        canvas.Polygon({{view.DetailX(t.X[0]), view.DetailY(t.Y[0])},
                        {view.DetailX(t.X[1]), view.DetailY(t.Y[1])},
                        {view.DetailX(t.X[2]), view.DetailY(t.Y[2])}});
        canvas.pen.color = clBlack;
        canvas.brush.color = kGround;
        canvas.Polyline(closed);
    }
    if (overlay) DrawDetailThickeningFaces(canvas, view, *overlay);
    canvas.pen = {clBlue, 1, PenStyle::Dot, PenMode::Copy};
    canvas.brush = {kGround, BrushStyle::Solid};
    canvas.MoveTo(0, view.DetailY(slabLevel));
    canvas.LineTo(width, view.DetailY(slabLevel));
    canvas.MoveTo(view.DetailOriginX, 0);
    canvas.LineTo(view.DetailOriginX, height);
    canvas.font.size = 8;
    const std::string name = " " + cut->LineName + " ";
    const int length = static_cast<int>(SjisLength(name));  // bytes on disk, as the width is assumed
    canvas.TextOut(view.DetailOriginX - PixelRound((length - 2) * canvas.font.size / 2.0),
                   height - PixelRound(canvas.font.size / 2.0) - 10, name);
}

void DrawDetailCaption(Canvas& canvas, const DetailCut& cut, float slabLevel) {
    canvas.TextOut(0, 0,
                   cut.PartName + " 梁天SL" + FloatToStr0((cut.Top - slabLevel) * 1000) + "  梁底SL" +
                       FloatToStr0((cut.Bottom - slabLevel) * 1000));
}

void DrawSectionArc(Canvas& canvas, const ComplexView& view, const PlanArc& arc) {
    const int x1 = view.SectionX(arc.CentreX - arc.Radius), y1 = view.SectionY(arc.CentreY - arc.Radius);
    const int x2 = view.SectionX(arc.CentreX + arc.Radius), y2 = view.SectionY(arc.CentreY + arc.Radius);
    const int x3 = view.SectionX(arc.StartX), y3 = view.SectionY(arc.StartY);
    const int x4 = view.SectionX(arc.EndX), y4 = view.SectionY(arc.EndY);
    if (canvas.brush.style == BrushStyle::Clear)
        canvas.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    else
        canvas.Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

namespace {

// The outline in triangles, each a polygon in the canvas's pen and brush.
void FillSectionOutline(Canvas& canvas, const ComplexView& view, const std::vector<GeoPoint>& outline) {
    for (const WorkTriangle& t : OutlineTriangles(outline))
        canvas.Polygon({{view.SectionX(t.X[0]), view.SectionY(t.Y[0])},
                        {view.SectionX(t.X[1]), view.SectionY(t.Y[1])},
                        {view.SectionX(t.X[2]), view.SectionY(t.Y[2])}});
}

// An opening more than 4000 across spans its wall part's width (half width a), one more than
// 4000 high its height (half height b): its first four vertices move to the part's sides.
void SpanWallPart(std::array<float, 8>& x, std::array<float, 8>& y, bool width, bool height, float a,
                  float b) {
    if (width) {
        x[0] = x[1] = -a;
        x[2] = x[3] = a;
    }
    if (height) {
        y[0] = y[3] = -b;
        y[1] = y[2] = b;
    }
}

// The W and H of an opening size as numbers (a circle is as high as it is wide).
std::pair<float, float> NominalSize(const FixSizeRecord& fix) {
    const auto size = [](const FszStr<6>& text) {
        return std::fabs(static_cast<float>(ParseReal(text.Text()).value_or(0)));
    };
    const float w = size(fix.Sizes[0]);
    return {w, fix.ShapeKind == kCircle ? w : size(fix.Sizes[1])};
}

// The name of an opening under it, at 8 pixels a Shift-JIS byte, on the opening ground.
void OpeningName(Canvas& canvas, const ComplexView& view, float referenceX, int paintHeight,
                 const std::string& name, Color color) {
    canvas.font.size = 8;
    canvas.font.color = color;
    canvas.brush = {kGround, BrushStyle::Solid};
    canvas.TextOut(view.SectionX(referenceX) - PixelRound(static_cast<double>(SjisLength(name)) * 8 / 2),
                   paintHeight - 14, name);
}

}  // namespace

void DrawSetFixtureV(Canvas& canvas, const ComplexView& view, const std::vector<SectionPartRecord>& parts,
                     const std::vector<SectionVertexRecord>& vertices, int32_t part,
                     const std::vector<FixSizeRecord>& sizes, int32_t index, const SetFixtureLook& look,
                     std::vector<std::string>& notes) {
    if (index < 0 || static_cast<std::size_t>(index) >= sizes.size()) {
        notes.emplace_back("DrawSetFixtureV/fx");
        return;
    }
    const FixSizeRecord& fix = sizes[static_cast<std::size_t>(index)];
    // The stand-in of an unregistered type has no size of its own: drawn, it would span the wall.
    if (fix.Placeholder) return;
    const auto count = static_cast<std::size_t>(std::clamp(fix.PointCount, 0, 8));
    std::array<float, 8> x = fix.X, y = fix.Y;
    const auto [w, h] = NominalSize(fix);
    if (w > 4000 || h > 4000) {
        if (part < 0 || static_cast<std::size_t>(part) >= parts.size()) {
            notes.emplace_back("DrawSetFixtureV/objpt");
            return;
        }
        const SectionPartRecord& wall = parts[static_cast<std::size_t>(part)];
        float minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
        for (int32_t j = wall.FirstVertex; j < wall.EndVertex; ++j) {
            if (j < 0 || static_cast<std::size_t>(j) >= vertices.size()) {
                notes.emplace_back("DrawSetFixtureV/j");
                break;
            }
            const SectionVertexRecord& v = vertices[static_cast<std::size_t>(j)];
            minX = std::min(minX, v.X);
            maxX = std::max(maxX, v.X);
            minY = std::min(minY, v.Y);
            maxY = std::max(maxY, v.Y);
        }
        SpanWallPart(x, y, w > 4000, h > 4000, (maxX - minX) / 2, (maxY - minY) / 2);
    }
    const float rx = look.ReferenceX, ry = look.ReferenceY;
    const auto at = [&](std::size_t i) {
        return CanvasPoint{view.SectionX(rx + x[i]), view.SectionY(ry - y[i])};
    };
    canvas.pen = {kGround, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {kGround, BrushStyle::Solid};
    if (fix.ShapeKind == kArched && count >= 4)
        DrawSectionArc(canvas, view,
                       {rx + x[3], ry - y[3], rx + x[0], ry - y[0], rx + x[5], ry - y[5], x[6]});
    if (fix.ShapeKind == kCircle && count >= 1)
        DrawSectionArc(canvas, view, {rx + x[0], ry - y[0], rx + x[0], ry - y[0], rx, ry, x[2]});
    if (fix.ShapeKind != kCircle) {
        if (look.Highlighted) {
            std::vector<GeoPoint> outline;
            for (std::size_t i = 0; i < count; ++i) outline.push_back({rx + x[i], ry - y[i]});
            canvas.pen.color = kGround;
            FillSectionOutline(canvas, view, outline);
        }
        canvas.pen.color = look.Highlighted ? clBlack : clWhite;
        const std::size_t sides = fix.ShapeKind == kArched ? std::min<std::size_t>(count, 4) - 1 : count;
        for (std::size_t i = 0; i < sides && count >= 2; ++i) {
            const CanvasPoint a = at(i), b = at((i + 1) % count);
            canvas.MoveTo(a.x, a.y);
            canvas.LineTo(b.x, b.y);
        }
    }
    if (look.WithName) OpeningName(canvas, view, rx, look.PaintHeight, fix.Name.Text(), clBlack);
}

void DrawFixtureAtPlace(Canvas& canvas, const ComplexView& view, const std::vector<FixSizeRecord>& sizes,
                        int32_t index, GeoPoint place, int paintHeight) {
    if (index < 0 || static_cast<std::size_t>(index) >= sizes.size()) return;
    const FixSizeRecord& fix = sizes[static_cast<std::size_t>(index)];
    if (fix.Placeholder) return;
    const auto count = static_cast<std::size_t>(std::clamp(fix.PointCount, 0, 8));
    std::vector<GeoPoint> outline;
    for (std::size_t i = 0; i < count; ++i) outline.push_back({place.x + fix.X[i], place.y + fix.Y[i]});
    canvas.pen = {kGround, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {kGround, BrushStyle::Solid};
    FillSectionOutline(canvas, view, outline);
    canvas.pen.color = clBlack;
    for (std::size_t i = 0; i < count && count >= 2; ++i) {
        const GeoPoint a = outline[i], b = outline[(i + 1) % count];
        canvas.MoveTo(view.SectionX(a.x), view.SectionY(a.y));
        canvas.LineTo(view.SectionX(b.x), view.SectionY(b.y));
    }
    OpeningName(canvas, view, place.x, paintHeight, fix.Name.Text(), 0xFF00FF);
}

std::optional<GeoPoint> SnappedSectionPoint(const ComplexView& view, int x, int y, float snapDivisions) {
    if (view.SectionScale == 0 || snapDivisions == 0) return std::nullopt;
    const auto snap = [&](double v) {
        return static_cast<float>(std::nearbyint(v * snapDivisions) / snapDivisions);
    };
    const double perMetre = static_cast<double>(view.SectionScale) * 1000;
    return GeoPoint{snap((x - view.SectionOriginX) / perMetre), snap((view.SectionOriginY - y) / perMetre)};
}

std::string DrawFreeOpeningV(Canvas& canvas, const ComplexView& view, FreeOpeningDrag& drag, GeoPoint mouse,
                             GeoPoint wallCorner, std::size_t sizeCount) {
    constexpr float kNoTypedSize = 9000, kTooLarge = 4000;
    const float a = drag.TypedWidth < kNoTypedSize ? drag.TypedWidth / 2 : (mouse.x - wallCorner.x) / 2;
    const float b = drag.TypedHeight < kNoTypedSize ? drag.TypedHeight / 2 : (mouse.y - wallCorner.y) / 2;
    const GeoPoint reference{wallCorner.x + (mouse.x - wallCorner.x) / 2, (wallCorner.y + mouse.y) / 2};
    FixSizeRecord& work = drag.Work;
    work = FixSizeRecord{};
    work.ShapeKind = 1;
    work.Name.Set(("Fx" + std::to_string(sizeCount)).substr(0, 6));
    work.PointCount = 4;
    work.X = {-a, -a, a, a, 0, 0, 0, 0};
    work.Y = {-b, b, b, -b, 0, 0, 0, 0};
    work.MinX = -a;
    work.MaxX = a;
    work.MinY = -b;
    work.MaxY = b;
    const auto outline = [&](const FixSizeRecord& fix, GeoPoint at) {
        std::vector<CanvasPoint> points;
        for (std::size_t i = 0; i < 4; ++i)
            points.push_back({view.SectionX(at.x + fix.X[i]), view.SectionY(at.y + fix.Y[i])});
        points.push_back(points.front());
        canvas.Polyline(points);
    };
    canvas.pen = {canvas.pen.color, 1, PenStyle::Solid, PenMode::Not};
    const bool drawable = std::fabs(a) < kTooLarge && std::fabs(b) < kTooLarge;
    if (drawable && (drag.OpeningGhost == 0 || drag.OpeningGhost == 2))
        outline(drag.Shown, {drag.DragX, drag.DragY});
    if (drawable && (drag.OpeningGhost == 0 || drag.OpeningGhost == 1)) outline(work, reference);
    drag.DragX = reference.x;
    drag.DragY = reference.y;
    drag.Shown = work;
    canvas.pen.mode = PenMode::Copy;
    drag.OpeningGhost = 0;
    return FloatToStrUp2(2 * a) + "*" + FloatToStrUp2(2 * b);
}

std::optional<GeoPoint> DrawFixtureV(Canvas& canvas, const ComplexView& view, FreeOpeningDrag& drag, int x,
                                     int y, float snapDivisions, std::vector<FixSizeRecord>& sizes,
                                     int32_t placing, const std::function<WallPartBox(GeoPoint)>& pickWall,
                                     std::vector<std::string>& notes) {
    const auto cursor = SnappedSectionPoint(view, x, y, snapDivisions);
    if (!cursor) {
        notes.emplace_back("pixpermmv異常");
        return std::nullopt;
    }
    const WallPartBox box = pickWall(*cursor);
    if (placing < 0 || static_cast<std::size_t>(placing) >= sizes.size()) {
        notes.emplace_back("DrawFixtureV/fxobj");
        return std::nullopt;
    }
    FixSizeRecord& fix = sizes[static_cast<std::size_t>(placing)];
    constexpr float kWholePart = 4000;
    const auto [w, h] = NominalSize(fix);
    const bool wide = w > kWholePart, high = h > kWholePart;
    struct Vertices {
        std::array<float, 8> x, y;
    };
    const auto spanning = [&](const WallPartBox& part) {
        Vertices v{fix.X, fix.Y};
        SpanWallPart(v.x, v.y, wide, high, (part.Right - part.Left) / 2, (part.Top - part.Bottom) / 2);
        return v;
    };
    const Vertices shown = spanning(drag.ShownBox), now = spanning(box);
    const float a = (box.Right - box.Left) / 2, b = (box.Top - box.Bottom) / 2;
    if (wide || high) {
        fix.MinX = wide ? -a : -w / 2;
        fix.MaxX = wide ? a : w / 2;
        fix.MinY = high ? -b : -h / 2;
        fix.MaxY = high ? b : h / 2;
    }
    const auto count = static_cast<std::size_t>(std::clamp(fix.PointCount, 0, 8));
    canvas.pen = {clBlack, 1, PenStyle::Solid, PenMode::Not};
    canvas.brush.style = BrushStyle::Clear;
    const auto shape = [&](float rx, float ry, const Vertices& v) {
        const auto& vx = v.x;
        const auto& vy = v.y;
        const auto at = [&](std::size_t i) {
            return CanvasPoint{view.SectionX(rx + vx[i]), view.SectionY(ry - vy[i])};
        };
        if (fix.ShapeKind == kCircle) {
            if (count >= 1)
                DrawSectionArc(canvas, view, {rx + vx[0], ry - vy[0], rx + vx[0], ry - vy[0], rx, ry, vx[2]});
            return;
        }
        if (fix.ShapeKind == kArched) {
            if (count < 4) return;
            for (std::size_t i = 0; i < 3; ++i) {
                canvas.MoveTo(at(i).x, at(i).y);
                canvas.LineTo(at(i + 1).x, at(i + 1).y);
            }
            DrawSectionArc(canvas, view,
                           {rx + vx[3], ry - vy[3], rx + vx[0], ry - vy[0], rx + vx[5], ry - vy[5], vx[6]});
            return;
        }
        if (count < 2) return;
        std::vector<CanvasPoint> closed;
        for (std::size_t i = 0; i < count; ++i) closed.push_back(at(i));
        closed.push_back(closed.front());
        canvas.Polyline(closed);
    };
    if (drag.OpeningGhost == 0 || drag.OpeningGhost == 2 || drag.OpeningGhost == 3)
        shape(drag.DragX, drag.DragY, shown);
    if (drag.OpeningGhost == 0 || drag.OpeningGhost == 1) shape(cursor->x, cursor->y, now);
    drag.DragX = cursor->x;
    drag.DragY = cursor->y;
    drag.ShownBox = box;
    canvas.pen.mode = PenMode::Copy;
    canvas.brush.style = BrushStyle::Solid;
    drag.OpeningGhost = 0;
    return cursor;
}

void DrawFixturePlanMarker(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                           int32_t wall, float d, std::optional<CanvasPoint>& shown) {
    if (wall < 0 || static_cast<std::size_t>(wall) >= floor.Objects.size()) return;
    const int32_t line = floor.Objects[static_cast<std::size_t>(wall)].Place.PointOrLine;
    std::optional<GeoPoint> start, end;
    for (const ComplexSpanRecord& span : floor.Spans) {
        if (span.LineIndex != line) {
            if (start) break;
            continue;
        }
        if (!start) start = floor.GridPointAt(span.StartPoint);
        end = floor.GridPointAt(span.EndPoint);
    }
    if (!start || !end) return;
    if (d < 0) std::swap(start, end);
    const CircleCross cross =
        CrossCircleWithSegment(std::fabs(d), start->x, start->y, {start->x, start->y, end->x, end->y});
    constexpr float kNone = 9999;
    const GeoPoint at = cross.X2 != kNone ? GeoPoint{cross.X2, cross.Y2} : GeoPoint{cross.X1, cross.Y1};
    if (at.x == kNone) return;
    constexpr Color kAqua = 0xFFFF00;
    canvas.pen = {kAqua, 1, PenStyle::Solid, PenMode::Xor};
    canvas.brush = {kAqua, BrushStyle::Solid};
    const auto disc = [&](CanvasPoint c) {
        canvas.Pie(c.x - 2, c.y - 2, c.x + 3, c.y + 3, c.x + 3, c.y, c.x + 3, c.y);
    };
    if (shown) disc(*shown);
    shown = CanvasPoint{view.PlanX(at.x), view.PlanY(at.y)};
    disc(*shown);
    canvas.pen.mode = PenMode::Copy;
}

}  // namespace tesk
