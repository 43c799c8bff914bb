#include "core/plan/FzDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/BaseSub.h"
#include "core/base/Geometry.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/plan/FszRuns.h"
#include "core/plan/FszSection.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int kLabelFontPoints = 9;  // 12 pixels high on the screen
constexpr int kBarFontPoints = 8;    // 11 pixels high
constexpr int kMaxRunWalk = 100000;  // calls per line of a member pass
constexpr int kMaxOpeningNames = 101;
constexpr int32_t kExtentWrap = 10000;  // an X below -5000 is stored 10000 m off
constexpr float kExtentWrapBelow = -5000.0f;

int32_t Streets(const FszPlan& p) { return std::clamp<int32_t>(p.SpanLineCount, 0, kFszMaxStreets); }
int32_t SpansOn(const FszPlan& p, int32_t street) {
    return std::clamp<int32_t>(p.SpanCounts[static_cast<std::size_t>(street)], 0, kFszMaxSegments);
}
int32_t PointsOf(const FszPlan& p) { return std::clamp<int32_t>(p.PointCount, 0, kFszMaxPoints); }
int32_t NodesOf(const FszPlan& p) { return std::clamp<int32_t>(p.NodeCount, 0, kFszMaxPoints); }
int32_t GridStreets(const FszPlan& p) { return std::clamp<int32_t>(p.StreetCount, 0, kFszMaxStreets); }
int32_t SegmentsOn(const FszPlan& p, int32_t street) {
    return std::clamp<int32_t>(p.SegmentCounts[static_cast<std::size_t>(street)], 0, kFszMaxSegments);
}
int32_t CrossCount(const FszPlan& p) {
    if (p.AxisCountX <= 0 || p.AxisCountY <= 0) return 0;
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{p.AxisCountX} * p.AxisCountY, static_cast<int64_t>(kGridMaxNodes)));
}
// Crossing i when it is one of the grid's.
const GridCrossRecord* Cross(const FszPlan& p, int64_t i) {
    return i >= 0 && i < CrossCount(p) ? &p.GridCrosses[static_cast<std::size_t>(i)] : nullptr;
}

bool ValidSpan(const FszPlan& p, int32_t street, int32_t span) {
    return street >= 0 && street < Streets(p) && span >= 0 && span < SpansOn(p, street);
}
bool ValidNode(const FszPlan& p, int32_t node) { return node >= 0 && node < NodesOf(p); }

CanvasPoint NodeScreen(const FszPlan& p, int32_t node) {
    const GridNodeRecord& n = p.Nodes[static_cast<std::size_t>(node)];
    return {n.ScreenX + n.OffsetX, n.ScreenY + n.OffsetY};
}
CanvasPoint PointScreen(const FszPlan& p, int32_t point) {
    const FszPointRecord& q = p.Points[static_cast<std::size_t>(point)];
    return {q.ScreenX + q.ScreenOffsetX, q.ScreenY + q.ScreenOffsetY};
}

void Widen(FzPlanExtent& e, float x, float y) {
    e.MinX = std::min(e.MinX, x);
    e.MaxX = std::max(e.MaxX, x);
    e.MinY = std::min(e.MinY, y);
    e.MaxY = std::max(e.MaxY, y);
}
void SetExtents(FzPlanExtent& e) {
    e.ExtentX = std::fabs(e.MinX) + std::fabs(e.MaxX);
    e.ExtentY = std::fabs(e.MinY) + std::fabs(e.MaxY);
}
float ExtentX(float x, float dx) { return (x < kExtentWrapBelow ? x + kExtentWrap : x) + dx; }

// The circle's extremes that an arc span sweeps over.
void WidenByArc(const FszPlan& p, const FszSpanRecord& s, FzPlanExtent& e) {
    const int32_t a = FszEndPoint(p, s.BeamArcStart), b = FszEndPoint(p, s.BeamArcEnd);
    if (a == kNoPoint || b == kNoPoint) return;
    const FszPointRecord& pa = p.Points[static_cast<std::size_t>(a)];
    const FszPointRecord& pb = p.Points[static_cast<std::size_t>(b)];
    const float ax = pa.X + pa.SetbackX, ay = pa.Y + pa.SetbackY;
    const float cx = s.ArcCentreX, cy = s.ArcCentreY, r = s.ArcRadius;
    const float sweep = ArcAngleRatio(ax, ay, cx, cy, pb.X + pb.SetbackX, pb.Y + pb.SetbackY, r);
    auto swept = [&](float x, float y) { return ArcAngleRatio(ax, ay, cx, cy, x, y, r) < sweep; };
    if (swept(cx + r, cy)) e.MaxX = std::max(e.MaxX, cx + r);
    if (swept(cx - r, cy)) e.MinX = std::min(e.MinX, cx - r);
    if (swept(cx, cy + r)) e.MaxY = std::max(e.MaxY, cy + r);
    if (swept(cx, cy - r)) e.MinY = std::min(e.MinY, cy - r);
}

void SetFont(Canvas& c, int points, int escapement, Color color) {
    c.font.name = kFzFontName;
    c.font.size = points;
    c.font.color = color;
    c.font.bold = c.font.italic = c.font.underline = false;
    c.font.escapement = escapement;
}

int32_t HalfTextWidth(std::string_view text) { return (5 * static_cast<int32_t>(SjisLength(text))) / 2; }

// A width or height text without the zeros after its decimals ("2.000" -> "2").
std::string TrimSize(std::string s) {
    while (s.find('.') != std::string::npos && !s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// An arc of the circle round (cx, cy) from one screen point to the other, counter-clockwise.
void ArcOnScreen(const FszPlan& p, Canvas& c, float cx, float cy, float radius, CanvasPoint from,
                 CanvasPoint to) {
    const int32_t x = PlanScreenX(p, cx), y = PlanScreenY(p, cy);
    const int32_t r = PixelRound(double(radius) * 1000 * p.ScreenScale);
    c.Arc(x - r, y - r, x + r, y + r, from.x, from.y, to.x, to.y);
}

std::string SpacingText(float spacing) { return FloatToStr0(spacing); }
int32_t SpacingHalfWidth(float spacing) {
    return (5 * static_cast<int32_t>(std::to_string(PixelRound(spacing)).size())) / 2;
}

// The screen ends of a street: the from-intersection of its first segment and the
// to-intersection of its last; false when either is no intersection.
bool StreetEnds(const FszPlan& p, int32_t street, CanvasPoint& a, CanvasPoint& b) {
    const int32_t n = SegmentsOn(p, street);
    if (n == 0) return false;
    const int32_t from = p.Segments[static_cast<std::size_t>(street)][0].From;
    const int32_t to = p.Segments[static_cast<std::size_t>(street)][static_cast<std::size_t>(n - 1)].To;
    if (!ValidNode(p, from) || !ValidNode(p, to)) return false;
    const GridNodeRecord &na = p.Nodes[static_cast<std::size_t>(from)],
                         &nb = p.Nodes[static_cast<std::size_t>(to)];
    a = {na.ScreenX, na.ScreenY};
    b = {nb.ScreenX, nb.ScreenY};
    return true;
}

bool Steep(CanvasPoint a, CanvasPoint b) { return std::abs(a.x - b.x) < std::abs(a.y - b.y); }

}  // namespace

FzPlanExtent CalcPlanExtent(const FszPlan& p) {
    FzPlanExtent e;
    for (int32_t i = 0; i < NodesOf(p); ++i) {
        const GridNodeRecord& n = p.Nodes[static_cast<std::size_t>(i)];
        Widen(e, ExtentX(n.BaseX, n.MoveX), n.BaseY + n.MoveY);
    }
    for (int32_t i = 0; i < PointsOf(p); ++i) {
        const FszPointRecord& q = p.Points[static_cast<std::size_t>(i)];
        Widen(e, ExtentX(q.X, q.SetbackX), q.Y + q.SetbackY);
    }
    for (int32_t s = 0; s < Streets(p); ++s)
        for (int32_t k = 0; k < SpansOn(p, s); ++k) {
            const FszSpanRecord& span = p.Spans[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
            if (span.SegType == kSegArc) WidenByArc(p, span, e);
        }
    SetExtents(e);
    return e;
}

void FitScreenScale(FszPlan& p, const FzPlanExtent& e, int32_t width, int32_t height) {
    const bool hasX = e.ExtentX > 0, hasY = e.ExtentY > 0;
    const float sx = hasX ? static_cast<float>((width - width / 10 - 50) / (double(e.ExtentX) * 1000)) : 0.0f;
    const float sy =
        hasY ? static_cast<float>((height - height / 10 - 50) / (double(e.ExtentY) * 1000)) : 0.0f;
    if (hasX && hasY)
        p.ScreenScale = std::min(sx, sy);
    else
        p.ScreenScale = hasX ? sx : sy;  // a flat plan is drawn at the scale of its one direction
    const double k = double(p.ScreenScale) * 1000;
    p.OriginX = width / 2 - PixelRound(k * e.ExtentX / 2) + PixelRound(std::fabs(e.MinX) * k);
    p.OriginY = height / 2 + PixelRound(k * e.ExtentY / 2) - PixelRound(std::fabs(e.MinY) * k);
}

int32_t PlanScreenX(const FszPlan& p, float x) {
    return p.OriginX + PixelRound(double(x) * 1000 * p.ScreenScale);
}
int32_t PlanScreenY(const FszPlan& p, float y) {
    return p.OriginY - PixelRound(double(y) * 1000 * p.ScreenScale);
}

void UpdateGridCrossScreenPos(FszPlan& p) {
    for (int32_t i = 0; i < CrossCount(p); ++i) {
        GridCrossRecord& g = p.GridCrosses[static_cast<std::size_t>(i)];
        g.ScreenX = PlanScreenX(p, g.X);
        g.ScreenY = PlanScreenY(p, g.Y);
    }
}

void UpdateNodeScreenPos(FszPlan& p) {
    for (int32_t i = 0; i < NodesOf(p); ++i) {
        GridNodeRecord& n = p.Nodes[static_cast<std::size_t>(i)];
        n.ScreenX = PlanScreenX(p, n.X());
        n.ScreenY = PlanScreenY(p, n.Y());
    }
}

void UpdatePointScreenPos(FszPlan& p) {
    for (int32_t i = 0; i < PointsOf(p); ++i) {
        FszPointRecord& q = p.Points[static_cast<std::size_t>(i)];
        q.ScreenX = PlanScreenX(p, q.X + q.SetbackX);
        q.ScreenY = PlanScreenY(p, q.Y + q.SetbackY);
    }
}

FzCheckPanel XYCheckPanel(const FszPlan& p) {
    const bool plates = p.RPlateCount < 0, slabs = p.SlabCount < 0;
    if (!plates && !slabs) return {};
    FzCheckPanel panel{clRed, clWhite, "?", ""};
    panel.Hint = plates && slabs ? "耐圧版とスラブチェック！"
                 : plates        ? "耐圧版チェック！"
                                 : "スラブチェック！";
    return panel;
}

Color PointMarkColor(const FszPlan& p, int32_t point) {
    if (point < 0 || point >= PointsOf(p)) return kFzGrey;
    const int32_t state = p.Points[static_cast<std::size_t>(point)].State;
    const bool bars =
        p.MemberKind == kFszWall && p.FuncNo == 11 && p.FszIronData[static_cast<std::size_t>(point)].Dia1 > 0;
    if (state < -10000) return clRed;
    if (state == 20000) return kFzLime;
    if (state > 10002) return clGreen;
    switch (state) {
        case kFzMarkFirstEnd:
            return clGreen;
        case kMarkOutline:
        case kMarkMarked:
            return clRed;
        case kMarkHover:
            return clYellow;
        default:
            return bars ? kFzMagenta : kFzGrey;
    }
}

CanvasPen SpanLinePen(FszPlan& p, int32_t street, int32_t span) {
    CanvasPen pen{kFzGrey, 1, PenStyle::Solid, PenMode::Copy};
    if (!ValidSpan(p, street, span)) return pen;
    FszSpanRecord& s = p.Spans[static_cast<std::size_t>(street)][static_cast<std::size_t>(span)];
    const int32_t f = p.FuncNo;
    auto xorMark = [&] { pen = {clGreen, pen.width, PenStyle::Dot, PenMode::Xor}; };
    switch (p.MemberKind) {
        case kFszFootingColumn:
            if (f == 3 && s.BeamState == 1) pen.color = clYellow;
            break;
        case kFszBeam:
            if (s.BeamState == -1) pen.color = clYellow;
            if (s.BeamState == 1 || s.BeamState == kMarkMarked || s.BeamState == kMarkHover)
                pen.color = clRed;
            if (s.BeamState == -3) pen.color = clWhite;
            break;
        case kFszRPlate:
        case kFszSlab:
            if (s.BeamState == -1) pen.color = clYellow;
            if (f == 6 || f == 11) {
                pen.width = 3;
                pen.color = f == 11 ? kFzMagenta : clBlue;
                if (s.BeamState == kMarkOutline) pen.color = clSilver;
                if (s.BeamState == kFzMarkXorOnce) {
                    pen.color = clYellow;
                    s.BeamState = kMarkOutline;
                }
                if (s.BeamState == kMarkHover) pen.color = clRed;
            }
            break;
        case kFszWall:
            if (f == 6 || f == 26) {
                if (s.WallState == -1 || s.WallState == kMarkOutline) pen.color = clYellow;
                if (s.WallState == 1 || s.WallState == kMarkHover) pen.color = clRed;
                if (s.WallState == kFzMarkXorOnce) xorMark();
            } else if (s.WallState < 0) {
                pen.color = clRed;
            }
            break;
        case kFszPointsLines:
            if ((f == 1 || f == 5 || f == 100) && s.BeamState == kMarkHover) pen.color = clYellow;
            if (f == 7 || f == 11 || f == 12 || f == 13) {
                if (s.BeamState == kMarkOutline) pen.color = clYellow;
                if (s.BeamState == kMarkHover) pen.color = clRed;
                if (s.BeamState == kFzMarkXorOnce) {
                    xorMark();
                    if (f == 7) s.BeamState = kMarkOutline;
                }
            }
            if (f == 22 && s.BeamState == kFzMarkFirstEnd) pen.color = clRed;
            break;
    }
    return pen;
}

std::string TrimmedSizeName(std::string_view name) {
    const std::size_t star = name.find('*');
    if (star == std::string_view::npos) return std::string(name);
    return TrimSize(std::string(name.substr(0, star))) + "*" + TrimSize(std::string(name.substr(star + 1)));
}

void FzDraw::FitToPaintBox() {
    auto fit = [&](const FzPlanExtent& e) {
        FitScreenScale(plan_, e, st_.PaintWidth, st_.PaintHeight);
        UpdateGridCrossScreenPos(plan_);
        UpdateNodeScreenPos(plan_);
        UpdatePointScreenPos(plan_);
    };
    FzPlanExtent e = CalcPlanExtent(plan_);
    if (members_) {
        // The outlines reach past the grid (the outer halves of edge footings, strip
        // footings): drawn once at a pixel a millimetre from the plan's origin, their box in
        // metres widens the plan's.
        plan_.ScreenScale = 1;
        plan_.OriginX = plan_.OriginY = 0;
        UpdatePointScreenPos(plan_);
        BoundsCanvas bounds;
        FszMemberOutline measure(plan_, bounds);
        DrawMemberPasses(&measure);
        for (int32_t i = 0; i < PointsOf(plan_); ++i) measure.DrawFCPoint(i);
        if (bounds.any) {
            Widen(e, bounds.minX / 1000.0f, -bounds.minY / 1000.0f);
            Widen(e, bounds.maxX / 1000.0f, -bounds.maxY / 1000.0f);
            SetExtents(e);
        }
    }
    fit(e);
}

void FzDraw::PaintPlan() {
    FitToPaintBox();

    c_.pen = {kFzAxisColor, 1, PenStyle::Dot, PenMode::Copy};
    for (int32_t i = 0; i < plan_.AxisCountX; ++i) {
        const GridCrossRecord* g = Cross(plan_, i);
        if (!g) break;
        c_.MoveTo(g->ScreenX, 0);
        c_.LineTo(g->ScreenX, st_.PaintHeight);
    }
    for (int32_t j = 0; j < plan_.AxisCountY; ++j) {
        const GridCrossRecord* g = Cross(plan_, int64_t{j} * plan_.AxisCountX);
        if (!g) break;
        c_.MoveTo(0, g->ScreenY);
        c_.LineTo(st_.PaintWidth, g->ScreenY);
    }

    c_.pen = {clWhite, 1, PenStyle::Solid, PenMode::Copy};
    c_.brush = {clWhite, BrushStyle::Solid};
    for (int32_t s = 0; s < GridStreets(plan_); ++s)
        for (int32_t k = 0; k < SegmentsOn(plan_, s); ++k) DrawStreetSegment(s, k);
    for (int32_t i = 0; i < NodesOf(plan_); ++i) DrawNodeMark(i);

    for (int32_t s = 0; s < Streets(plan_); ++s)
        for (int32_t k = 0; k < SpansOn(plan_, s); ++k) DrawSpanLine(s, k);
    for (int32_t i = 0; i < PointsOf(plan_); ++i) DrawPointMark(i);

    c_.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    c_.brush = {clBlack, BrushStyle::Solid};
    DrawMemberPasses(members_);
    if (members_)
        for (int32_t i = 0; i < PointsOf(plan_); ++i) members_->DrawFCPoint(i);

    if (plan_.MemberKind == kFszRPlate) DrawRPlateLabels();
    if (plan_.MemberKind == kFszSlab) DrawSlabLabels();
    st_.CheckPanel = XYCheckPanel(plan_);
}

void FzDraw::DrawMemberPasses(FszApplyPainter* members) {
    const FszKind kind = plan_.MemberKind;
    struct Pass {
        FszKind kind;
        uint8_t strip;
    };
    for (const Pass pass : {Pass{kFszWall, 0}, Pass{kFszBeam, 0}, Pass{kFszBeam, 1}}) {
        plan_.MemberKind = pass.kind;
        plan_.StripFootingMode = pass.strip;
        if (members) members->BeginPass();
        for (int32_t line = 0; line < Streets(plan_); ++line) {
            int32_t s = 0;
            for (int calls = 0; s < SpansOn(plan_, line) && calls < kMaxRunWalk; ++calls) {
                const int32_t last = DrawMemberAtSpan(plan_, line, s, members) % 1000;
                s = std::max(s + 1, last + 1);  // a run that ends nowhere is passed over
            }
        }
        if (members) members->EndPass();
    }
    plan_.StripFootingMode = 0;
    plan_.MemberKind = kind;
}

void FzDraw::DrawNodeMark(int32_t node) {
    if (!ValidNode(plan_, node) || plan_.Nodes[static_cast<std::size_t>(node)].State < 0) return;
    const CanvasPoint q = NodeScreen(plan_, node);
    c_.Ellipse(q.x - 2, q.y - 2, q.x + 3, q.y + 3);
}

void FzDraw::DrawStreetSegment(int32_t street, int32_t segment) {
    if (street < 0 || street >= GridStreets(plan_) || segment < 0 || segment >= SegmentsOn(plan_, street))
        return;
    const StreetSegmentRecord& g =
        plan_.Segments[static_cast<std::size_t>(street)][static_cast<std::size_t>(segment)];
    if (g.Type == kSegStraight && ValidNode(plan_, g.From) && ValidNode(plan_, g.To)) {
        const CanvasPoint a = NodeScreen(plan_, g.From), b = NodeScreen(plan_, g.To);
        c_.MoveTo(a.x, a.y);
        c_.LineTo(b.x, b.y);
    } else if (g.Type == kSegArc && ValidNode(plan_, g.ArcStart) && ValidNode(plan_, g.ArcEnd)) {
        ArcOnScreen(plan_, c_, g.CentreX, g.CentreY, g.Radius, NodeScreen(plan_, g.ArcStart),
                    NodeScreen(plan_, g.ArcEnd));
    }
}

void FzDraw::DrawPointMark(int32_t point) {
    if (point < 0 || point >= PointsOf(plan_) || plan_.Points[static_cast<std::size_t>(point)].NodeState < 0)
        return;
    const Color color = PointMarkColor(plan_, point);
    c_.pen.color = color;
    c_.brush = {color, BrushStyle::Solid};
    const CanvasPoint q = PointScreen(plan_, point);
    c_.Ellipse(q.x - 2, q.y - 2, q.x + 3, q.y + 3);
}

void FzDraw::DrawSpanShape(const FszSpanRecord& s) {
    if (s.SegType == kSegStraight) {
        const int32_t a = FszEndPoint(plan_, s.BeamStart), b = FszEndPoint(plan_, s.BeamEnd);
        if (a == kNoPoint || b == kNoPoint) return;
        const CanvasPoint pa = PointScreen(plan_, a), pb = PointScreen(plan_, b);
        c_.MoveTo(pa.x, pa.y);
        c_.LineTo(pb.x, pb.y);
    } else if (s.SegType == kSegArc) {
        const int32_t a = FszEndPoint(plan_, s.BeamArcStart), b = FszEndPoint(plan_, s.BeamArcEnd);
        if (a == kNoPoint || b == kNoPoint) return;
        ArcOnScreen(plan_, c_, s.ArcCentreX, s.ArcCentreY, s.ArcRadius, PointScreen(plan_, a),
                    PointScreen(plan_, b));
    }
}

void FzDraw::DrawSpanLine(int32_t street, int32_t span) {
    if (!ValidSpan(plan_, street, span)) return;
    c_.pen = SpanLinePen(plan_, street, span);
    DrawSpanShape(plan_.Spans[static_cast<std::size_t>(street)][static_cast<std::size_t>(span)]);
    c_.pen = {c_.pen.color, 1, PenStyle::Solid, PenMode::Copy};
}

void FzDraw::DrawArcSpan(int32_t street, int32_t span) {
    if (!ValidSpan(plan_, street, span)) return;
    const FszSpanRecord& s = plan_.Spans[static_cast<std::size_t>(street)][static_cast<std::size_t>(span)];
    if (plan_.ArcPreviewMode) c_.pen = {clYellow, 1, PenStyle::Solid, PenMode::Xor};
    if (s.SegType == kSegArc) DrawSpanShape(s);
    c_.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    c_.brush = {clBlack, BrushStyle::Solid};
}

void FzDraw::DrawRubberLine(int32_t x, int32_t y) {
    c_.pen = {clWhite, 1, PenStyle::Dot, PenMode::Xor};
    if (st_.RubberActive && st_.RubberShown) {
        c_.MoveTo(st_.RubberStartX, st_.RubberStartY);
        c_.LineTo(st_.RubberEndX, st_.RubberEndY);
    }
    c_.MoveTo(st_.RubberStartX, st_.RubberStartY);
    c_.LineTo(x, y);
    st_.RubberEndX = x;
    st_.RubberEndY = y;
    c_.pen.style = PenStyle::Solid;
    c_.pen.mode = PenMode::Copy;
    st_.RubberShown = true;
}

void FzDraw::DrawNewLine(int32_t x, int32_t y) {
    c_.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    c_.MoveTo(st_.RubberStartX, st_.RubberStartY);
    c_.LineTo(x, y);
}

void FzDraw::DrawMemberName(int32_t index, int32_t first, int32_t last, float angle) {
    if (!st_.ShowNames) return;
    const int32_t x = PixelRound(double(st_.NameAnchorX) * plan_.ScreenScale * 1000 + plan_.OriginX);
    const int32_t y = plan_.OriginY - PixelRound(double(st_.NameAnchorY) * plan_.ScreenScale * 1000);
    if (plan_.MemberKind == kFszFootingColumn) {
        if (index < 0 || index >= PointsOf(plan_)) return;
        st_.NameAngle = 0;
        DrawPlanLabel(x, y, plan_.Points[static_cast<std::size_t>(index)].Name.Text());
        return;
    }
    if (!ValidSpan(plan_, index, first) || !ValidSpan(plan_, index, last)) return;
    st_.NameAngle = PixelRound(double(angle) * 3600);
    const FszSpanRecord& s = plan_.Spans[static_cast<std::size_t>(index)][static_cast<std::size_t>(first)];
    if (st_.PartItem == kFzPartBeam && plan_.MemberKind == kFszBeam) {
        if (plan_.StripFootingMode) return;
        std::string text = s.BeamName.Text();
        const std::string strip = GirderStripFootingName(plan_, text);
        if (!strip.empty()) text += "(" + strip + ")";
        DrawPlanLabel(x, y, text);
    } else if (st_.PartItem == kFzPartWall && plan_.MemberKind == kFszWall) {
        if (plan_.FuncNo == kFszFuncWallFixes)
            DrawWallOpeningNames(index, first, last);
        else
            DrawPlanLabel(x, y, s.WallName.Text());
    }
}

namespace {

// FNV-1a over the bytes of plain records.
class KeyHash {
  public:
    template <class T>
    void Add(const T* first, std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(first);
        for (std::size_t i = 0; i < count * sizeof(T); ++i) {
            h_ ^= bytes[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void Add(const T& value) {
        Add(&value, 1);
    }
    void Add(const std::string& text) {
        Add(text.size());
        Add(text.data(), text.size());
    }
    uint64_t Value() const { return h_; }

  private:
    uint64_t h_ = 14695981039346656037ull;
};

std::size_t Live(int32_t count, std::size_t capacity) {
    return static_cast<std::size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(capacity)));
}

}  // namespace

uint64_t FzDrawnKey(const FszPlan& plan, const FzDrawState& state) {
    KeyHash h;
    const int64_t values[] = {
        plan.MemberKind,   plan.FuncNo,           state.PartItem,   state.ShowNames,
        plan.AngleBaseEnd, plan.StripFootingMode, plan.PointCount,  plan.UpperPointCount,
        plan.NodeCount,    plan.SpanLineCount,    plan.StreetCount, plan.SlabCount,
        plan.RPlateCount,  plan.AxisCountX,       plan.AxisCountY,  AppState().CurrentFloor};
    h.Add(values, std::size(values));
    const std::size_t points = Live(plan.PointCount, kFszMaxPoints);
    h.Add(plan.Points.data(), points);
    h.Add(plan.RaValues.data(), points);
    h.Add(plan.FszIronData.data(), points);
    h.Add(plan.UpperPoints.data(), Live(plan.UpperPointCount, kFszMaxPoints));
    h.Add(plan.Nodes.data(), Live(plan.NodeCount, kFszMaxPoints));
    h.Add(plan.GridCrosses.data(), Live(plan.AxisCountX * plan.AxisCountY, kGridMaxNodes));
    const std::size_t lines = Live(plan.SpanLineCount, kFszMaxStreets);
    for (std::size_t l = 0; l < lines; ++l)
        h.Add(plan.Spans[l].data(), Live(plan.SpanCounts[l], kFszMaxSegments));
    const std::size_t streets = Live(plan.StreetCount, kFszMaxStreets);
    for (std::size_t st = 0; st < streets; ++st) {
        h.Add(plan.Segments[st].data(), Live(plan.SegmentCounts[st], kFszMaxSegments));
        h.Add(plan.StreetNames[st]);
    }
    h.Add(plan.Slabs.data(), Live(LiveSlabCount(plan.SlabCount), kFszMaxSlabs));
    h.Add(plan.RPlates.data(), Live(LiveSlabCount(plan.RPlateCount), kFszMaxSlabs));
    h.Add(plan.Fixes.data(), plan.Fixes.size());
    return h.Value();
}

FzScreenMembers::FzScreenMembers(FszPlan& plan, Canvas& canvas, FzDrawState& state)
    : st_(state), outline_(plan, canvas, this), names_(plan, canvas, state) {
    outline_.ShowNames = state.ShowNames;
    outline_.PartShowsBeam = state.PartItem == kFzPartBeam;
}

void FzScreenMembers::AtLabelPoint() {
    st_.NameAnchorX = outline_.SpanBodyX[8];
    st_.NameAnchorY = outline_.SpanBodyY[8];
}

void FzScreenMembers::DrawPointNames(int32_t point) {
    AtLabelPoint();
    names_.DrawMemberName(point, 0, 0, 0);
}

void FzScreenMembers::DrawSpanNames(int32_t street, int32_t first, int32_t last, float angle) {
    AtLabelPoint();
    names_.DrawMemberName(street, first, last, angle);
}

void FzDraw::DrawWallOpeningNames(int32_t street, int32_t first, int32_t last) {
    st_.NameAngle = 0;
    struct Shown {
        std::string key, name;
        int32_t x, y, count;
    };
    for (int32_t k = first; k <= last; ++k) {
        if (plan_.Spans[static_cast<std::size_t>(street)][static_cast<std::size_t>(k)].WallName.Empty())
            continue;
        std::vector<Shown> shown;
        int gathered = 0;
        for (const FixRecord& fix : plan_.Fixes) {
            if (fix.Street != street || fix.Segment != k) continue;
            if (++gathered > kMaxOpeningNames) break;
            const int32_t x = PlanScreenX(plan_, fix.X), y = PlanScreenY(plan_, fix.Y);
            const std::string name(Trim(fix.Name.Text()));
            const std::string key = std::to_string(x) + std::to_string(y) + name;
            auto same =
                std::find_if(shown.begin(), shown.end(), [&](const Shown& e) { return e.key == key; });
            if (same != shown.end())
                ++same->count;
            else
                shown.push_back({key, name, x, y, 1});
        }
        for (const Shown& e : shown)
            DrawPlanLabel(e.x, e.y, TrimmedSizeName(e.name) + "x" + std::to_string(e.count));
    }
}

void FzDraw::DrawPlanLabel(int32_t x, int32_t y, std::string_view text) {
    if (text.empty()) return;
    SetFont(c_, kLabelFontPoints, st_.NameAngle, clBlack);
    c_.brush.style = BrushStyle::Clear;
    if (!plan_.UpperFloorDraw) c_.TextOut(x - HalfTextWidth(text), y - 5, text);
}

void FzDraw::DrawSlabLabels() {
    if (plan_.FszPrinting) return;
    for (int32_t i = 0; i < LiveSlabCount(plan_.SlabCount) && i < kFszMaxSlabs; ++i) DrawSlabLabel(i);
}

void FzDraw::DrawRPlateLabels() {
    if (plan_.FszPrinting) return;
    for (int32_t i = 0; i < LiveSlabCount(plan_.RPlateCount) && i < kFszMaxSlabs; ++i) DrawRPlateLabel(i);
}

void FzDraw::DrawSlabLabel(int32_t index) {
    if (index >= 0 && index < kFszMaxSlabs) DrawOutlineLabel(plan_.Slabs[static_cast<std::size_t>(index)]);
}

void FzDraw::DrawRPlateLabel(int32_t index) {
    if (index >= 0 && index < kFszMaxSlabs) DrawOutlineLabel(plan_.RPlates[static_cast<std::size_t>(index)]);
}

void FzDraw::DrawOutlineLabel(const FszSlabRecord& slab) {
    const int32_t x = PlanScreenX(plan_, slab.LabelX), y = PlanScreenY(plan_, slab.LabelY);
    const Color color = slab.State == kMarkMarked || slab.State == kMarkSlabHighlight ? clRed : clGreen;
    c_.pen = {color, 1, PenStyle::Solid, PenMode::Copy};
    if (slab.Name.Empty()) {
        c_.brush = {color, BrushStyle::Solid};
        c_.Ellipse(x - 2, y - 2, x + 3, y + 3);
        return;
    }
    const std::string name = slab.Name.Text();
    const int32_t w = HalfTextWidth(name), r = w + 3;
    SetFont(c_, kBarFontPoints, 0, color);
    c_.brush = {color, BrushStyle::Clear};
    c_.TextOut(x - w, y - 5, name);
    c_.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

void PaintXSpanBar(const FszPlan& p, Canvas& c, int32_t barWidth, Color background) {
    c.pen = {kFzAxisColor, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = {background, BrushStyle::Solid};
    SetFont(c, kBarFontPoints, 0, clBlack);
    c.MoveTo(0, 7);
    c.LineTo(barWidth, 7);
    for (int32_t i = 0; i < p.AxisCountX && i < kFszMaxAxisSlots; ++i) {
        const GridCrossRecord* g = Cross(p, i);
        if (!g) break;
        const int32_t x = g->ScreenX - 3;
        c.MoveTo(x, 2);
        c.LineTo(x, 17);
        const GridCrossRecord* next = Cross(p, i + 1);
        if (i >= p.AxisCountX - 1 || !next) continue;
        const float spacing = p.AxisSpansX[static_cast<std::size_t>(i)];
        c.TextOut(x + (next->ScreenX - x) / 2 - SpacingHalfWidth(spacing), 3, SpacingText(spacing));
    }
}

void PaintXStreetNames(const FszPlan& p, Canvas& c) {
    SetFont(c, kBarFontPoints, 0, clBlack);
    for (int32_t s = 0; s < GridStreets(p); ++s) {
        CanvasPoint a, b;
        if (!StreetEnds(p, s, a, b) || !Steep(a, b)) continue;
        const std::string& name = p.StreetNames[static_cast<std::size_t>(s)];
        c.TextOut(b.x - 4 * static_cast<int32_t>(SjisLength(name)), 2, name);
    }
}

void PaintYSpanBar(const FszPlan& p, Canvas& c, int32_t barWidth, int32_t barHeight) {
    c.pen = {kFzAxisColor, 1, PenStyle::Solid, PenMode::Copy};
    SetFont(c, kBarFontPoints, 900, clBlack);
    c.MoveTo(barWidth / 2, 0);
    c.LineTo(barWidth / 2, barHeight);
    for (int32_t j = 0; j < p.AxisCountY && j < kFszMaxAxisSlots; ++j) {
        const GridCrossRecord* g = Cross(p, int64_t{j} * p.AxisCountX);
        if (!g) break;
        const int32_t y = g->ScreenY - 3;
        c.MoveTo(0, y);
        c.LineTo(20, y);
        const GridCrossRecord* next = Cross(p, int64_t{j + 1} * p.AxisCountX);
        if (j >= p.AxisCountY - 1 || !next) continue;
        const float spacing = p.AxisSpansY[static_cast<std::size_t>(j)];
        c.TextOut(barWidth / 2 - 5, y + SpacingHalfWidth(spacing) - (y - next->ScreenY) / 2,
                  SpacingText(spacing));
    }
}

void PaintYStreetNames(const FszPlan& p, Canvas& c) {
    SetFont(c, kBarFontPoints, 900, clBlack);
    for (int32_t s = 0; s < GridStreets(p); ++s) {
        CanvasPoint a, b;
        if (!StreetEnds(p, s, a, b) || Steep(a, b)) continue;
        const std::string& name = p.StreetNames[static_cast<std::size_t>(s)];
        c.TextOut(2, a.y + 2 * static_cast<int32_t>(SjisLength(name)), name);
    }
}

}  // namespace tesk
