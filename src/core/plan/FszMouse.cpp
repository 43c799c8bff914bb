#include "core/plan/FszMouse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/Geometry.h"
#include "core/base/LineDirection.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/grid/GridEdit.h"
#include "core/plan/FszApply.h"
#include "core/plan/FszApplyLine.h"
#include "core/plan/FszEdit.h"
#include "core/plan/FszFaces.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszOutline.h"
#include "core/plan/FszSection.h"
#include "core/plan/FzCtoV.h"
#include "core/plan/FzDraw.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kHitPixels = 5;
constexpr double kFarPixels = 36000.0;
constexpr int32_t kMarkAxis = 1;   // segment touching the point in the rotation function
constexpr int32_t kMarkEdge = -1;  // outline edge of a selected slab
constexpr int32_t kMarkRunEnd = kFzMarkFirstEnd;

int32_t Clamp(int32_t v, int32_t cap) { return std::clamp(v, 0, cap); }

bool Inside(const std::array<int32_t, 4>& r, int32_t x, int32_t y) {
    return r[0] < x && x < r[2] && r[1] < y && y < r[3];
}

double PixelDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return std::hypot(static_cast<double>(x1 - x2), static_cast<double>(y1 - y2));
}

std::string FloorHeightText() {
    const auto& heights = Building().ProjectHeader.FloorHeights;
    const int32_t floor = AppState().CurrentFloor;
    if (floor < 0 || floor >= static_cast<int32_t>(heights.size())) return FloatToStr3(0);
    return FloatToStr3(heights[static_cast<std::size_t>(floor)]);
}

bool IsFootingName(std::string_view n) { return !n.empty() && (n[0] == 'F' || n[0] == 'f'); }
bool IsColumnName(std::string_view n) { return !n.empty() && (n[0] == 'C' || n[0] == 'c'); }

// The kind's state of a span: walls keep their own.
int32_t& KindState(FszPlan& p, FszSpanRecord& s) {
    return p.MemberKind == kFszWall ? s.WallState : s.BeamState;
}

// The start and end fields of a span for the kind and the segment's type.
int32_t SpanStart(const FszSpanRecord& s, bool wall) {
    const bool arc = s.SegType == kSegArc;
    return wall ? (arc ? s.WallArcStart : s.WallStart) : (arc ? s.BeamArcStart : s.BeamStart);
}
int32_t SpanEnd(const FszSpanRecord& s, bool wall) {
    const bool arc = s.SegType == kSegArc;
    return wall ? (arc ? s.WallArcEnd : s.WallEnd) : (arc ? s.BeamArcEnd : s.BeamEnd);
}

// The member one segment belongs to: its run and end points.
struct RunOnLine {
    int32_t first = 0, last = 0;
    int32_t start = kNoPoint, end = kNoPoint;
};

// Does the little cross round (mx, my) (metres, half size e) or the given diagonal meet the
// chord or arc of the run?
bool RunCrosses(const FszPlan& p, const FszSpanRecord& seg, const RunOnLine& run, const GeoSegment* cuts,
                int n) {
    const GeoPoint a = FszPointPos(p, run.start), b = FszPointPos(p, run.end);
    GeoPoint q{};
    if (seg.SegType == kSegArc) {
        const GeoArc arc{seg.ArcCentreX,
                         seg.ArcCentreY,
                         seg.ArcRise,
                         seg.ArcApexX,
                         seg.ArcApexY,
                         seg.ArcRadius,
                         a.x,
                         a.y,
                         b.x,
                         b.y};
        for (int i = 0; i < n; ++i) {
            bool f1 = false, f2 = false;
            GeoPoint q2{};
            if (CrossArcSegment(arc, cuts[i], f1, f2, q, q2, kIntersectEnds) && (f1 || f2)) return true;
        }
        return false;
    }
    const GeoSegment chord{a.x, a.y, b.x, b.y};
    for (int i = 0; i < n; ++i)
        if (CrossSegments(chord, cuts[i], q)) return true;
    return false;
}

// Records the apply step's drawing as jobs.
class OpRecorder final : public FszApplyPainter {
  public:
    OpRecorder(FszPlan& plan, std::vector<FszDrawOp>& ops) : plan_(plan), ops_(ops) {}
    void DrawFCPoint(int32_t point) override {
        if (point < 0 || point >= Clamp(plan_.PointCount, kFszMaxPoints)) return;
        int32_t& state = plan_.Points[point].State;
        ops_.push_back({FszDrawOp::Kind::FCPoint, point, 0, 0, state});
        if (state == kMarkErase) state = kMarkMarked;
    }
    void DrawLineMember(int32_t street, int32_t first, int32_t last) override {
        ops_.push_back({FszDrawOp::Kind::Member, street, first, last});
    }
    void PrintLineMember(int32_t, int32_t, int32_t) override {}
    void PrintWallFixes(int32_t, int32_t, int32_t) override {}

  private:
    FszPlan& plan_;
    std::vector<FszDrawOp>& ops_;
};

}  // namespace

FszHover HoverOf(FszKind kind, FszFunc func, int32_t memberPage) {
    switch (kind) {
        case kFszFootingColumn:
            return func < 10 || func == 11 ? FszHover::Point : FszHover::None;
        case kFszBeam:
            if (func >= 1 && func <= 4) return FszHover::Segment;
            if (func == kFszFuncSpans) return FszHover::Street;
            if (func == kFszFuncSpanSplit) return FszHover::SplitPoint;
            return FszHover::None;
        case kFszRPlate:
        case kFszSlab:
            if (func == kFszFuncOutlineLines || func == kFszFuncOuterEnds) return FszHover::Segment;
            return kind == kFszRPlate ? FszHover::RPlate : FszHover::Slab;
        case kFszWall:
            if (memberPage == kFszExtraPage) return FszHover::Point;
            if (func == kFszFuncSpans) return FszHover::Street;
            if (func == kFszFuncSpanSplit) return FszHover::SplitPoint;
            if (func == kFszFuncWallEndBars) return FszHover::Point;
            return FszHover::Segment;
        case kFszPointsLines:
            switch (func) {
                case kFszFuncPointOnLine:
                case kFszFuncDeleteLines:
                case kFszFuncAnglePoint:
                    return FszHover::Segment;
                case kFszFuncPointOffLine:
                case kFszFuncStraightLine:
                case kFszFuncArc:
                case kFszFuncDeletePoints:
                case 6:
                    return FszHover::Point;
                case kFszFuncStreetNames:
                case kFszFuncSlope:
                case kFszFuncSection:
                    return FszHover::Street;
                case kFszFuncSlopePoints:
                    return FszHover::SlopePoint;
                default:
                    return FszHover::None;
            }
    }
    return FszHover::None;
}

ZoomResult ZoomPlan(const FszZoomInput& in) {
    const int32_t left = std::min(in.rect[0], in.rect[2]), right = std::max(in.rect[0], in.rect[2]);
    const int32_t top = std::min(in.rect[1], in.rect[3]), bottom = std::max(in.rect[1], in.rect[3]);
    const int32_t w = right - left, h = bottom - top;
    const double k = static_cast<double>(in.screenScale) * 1000.0;
    ZoomResult r;
    if (!(k > 0)) return r;
    const FszPlanViewport& v = in.view;
    double factor, ox = 0, oy = 0;
    double cx, cy;
    if (w < 21 || h < 21) {
        factor = in.rightButton ? 0.8 : 1.2;
        cx = in.mouseX;
        cy = in.mouseY;
    } else {
        const double fx = static_cast<double>(v.boxWidth) / w, fy = static_cast<double>(v.boxHeight) / h;
        factor = fy < fx ? fy : fx;
        cx = std::nearbyint(left + w / 2.0);
        cy = std::nearbyint(top + h / 2.0);
        ox = (cx - v.boxWidth / 2) / k;
        oy = (cy - v.boxHeight / 2) / k;
    }
    const double cw = v.paintWidth, ch = v.paintHeight;
    const double mx = cx / k * factor, my = cy / k * factor;
    const double vmx = (cx + v.paintLeft) / k, vmy = (cy + v.paintTop) / k;
    if (v.boxWidth > factor * cw || v.boxHeight > factor * ch) {
        r.kind = ZoomResult::Kind::Fit;
        return r;
    }
    if (30.0 * v.boxWidth > factor * cw && 30.0 * v.boxHeight > factor * ch) {
        r.kind = ZoomResult::Kind::Resize;
        r.width = static_cast<int>(std::nearbyint(cw * factor));
        r.height = static_cast<int>(std::nearbyint(ch * factor));
        r.scrollX = static_cast<int>(std::nearbyint((mx - vmx + ox) * k));
        r.scrollY = static_cast<int>(std::nearbyint((my - vmy + oy) * k));
    }
    return r;
}

FszMouse::FszMouse(FszPlan& plan, FszMouseHost& host, std::filesystem::path dir)
    : p(plan), host_(host), dir_(std::move(dir)) {}

bool FszMouse::Live(int32_t point) const {
    return point >= 0 && point < Clamp(p.PointCount, kFszMaxPoints) && p.Points[point].NodeState != -1;
}

int32_t FszMouse::PointScreenX(int32_t point) const {
    return p.Points[point].ScreenX + p.Points[point].ScreenOffsetX;
}
int32_t FszMouse::PointScreenY(int32_t point) const {
    return p.Points[point].ScreenY + p.Points[point].ScreenOffsetY;
}

int32_t FszMouse::PointAt(int32_t x, int32_t y, int32_t minState) const {
    const int32_t n = Clamp(p.PointCount, kFszMaxPoints);
    for (int32_t i = 0; i < n; ++i) {
        const FszPointRecord& pt = p.Points[i];
        if (pt.NodeState == -1 || pt.State <= minState) continue;
        if (std::abs(pt.ScreenX + pt.ScreenOffsetX - x) < kHitPixels &&
            std::abs(pt.ScreenY + pt.ScreenOffsetY - y) < kHitPixels)
            return i;
    }
    return kNoPoint;
}

void FszMouse::DrawPoint(int32_t point, int32_t mark, bool withMember) {
    Ops.push_back({FszDrawOp::Kind::Point, point, 0, 0, mark});
    if (withMember) Ops.push_back({FszDrawOp::Kind::FCPoint, point, 0, 0, mark});
}

void FszMouse::DrawSpan(int32_t street, int32_t segment, int32_t mark) {
    Ops.push_back({FszDrawOp::Kind::Span, street, segment, 0, mark});
}

void FszMouse::DrawMember(int32_t street, int32_t segment) {
    if (IsLines()) {
        Ops.push_back({FszDrawOp::Kind::Member, street, segment, segment});
        return;
    }
    const int32_t code = DrawMemberAtSpan(p, street, segment);
    Ops.push_back({FszDrawOp::Kind::Member, street, code / 1000, code % 1000});
}

void FszMouse::DrawSlabLabel(int32_t slab, int32_t mark) {
    const auto kind = p.MemberKind == kFszRPlate ? FszDrawOp::Kind::RPlateLabel : FszDrawOp::Kind::SlabLabel;
    Ops.push_back({kind, slab, 0, 0, mark});
}

void FszMouse::OpenPanel(const char* focus) {
    s.PanelOpen = 1;
    if (focus) p.Panel.FocusedControl = focus;
}

void FszMouse::Apply() {
    OpRecorder painter(p, Ops);
    ApplyInputValues(p, &painter);
}

void FszMouse::ApplyAndReset() {
    Apply();
    ResetInput();
}

void FszMouse::ResetInput() {
    const int32_t before = p.Panel.RepaintRequests;
    ResetInputState(p);
    if (p.Panel.RepaintRequests != before) Repaint();
    FszMouseState fresh;
    fresh.DragRectEnabled = s.DragRectEnabled;
    fresh.SameMembers = s.SameMembers;
    fresh.OpeningSlot = s.OpeningSlot;
    fresh.SecondFaceRef = s.SecondFaceRef;
    fresh.ClickX = s.ClickX;
    fresh.ClickY = s.ClickY;
    s = fresh;
    p.AxisCandidateCount = p.AxisCandidateIndex = 0;
    p.AxisCandidates.fill(0);
    p.Panel.FocusedControl = kFszFocusField;
    host_.InputReset();
}

void FszMouse::FunctionChosen() {
    FszMouseState fresh;
    fresh.SameMembers = s.SameMembers;
    fresh.OpeningSlot = s.OpeningSlot;
    fresh.DragRectEnabled = !IsLines() || p.FuncNo == kFszFuncZoom ? 1 : 0;
    s = fresh;
}

// --- press, move, release ---

void FszMouse::PlanMouseDown(bool rightButton, int32_t x, int32_t y) {
    s.RightButton = rightButton ? 1 : 0;
    if (!s.DragActive) {
        s.DragRect = {x, y, x, y};
        s.DragActive = 1;
    }
    s.ClickX = x;
    s.ClickY = y;
    if (p.MemberKind == kFszFootingColumn) {
        p.PickFirst = p.CursorPoint;
        if (Live(p.PickFirst)) {
            s.RubberStartX = PointScreenX(p.PickFirst);
            s.RubberStartY = PointScreenY(p.PickFirst);
        }
        s.RubberLabel = "→";
        s.RubberOn = 1;
        PointHover(x, y);
    } else if (IsLines()) {
        LinesPress(x, y);
    }
}

void FszMouse::PlanMouseMove(int32_t x, int32_t y) {
    if (s.DragActive) {
        s.DragRect[2] = x;
        s.DragRect[3] = y;
    }
    p.MouseX = x;
    p.MouseY = y;
    Hover(x, y);
}

ScrollStep FszMouse::TimerStep(int32_t cursorX, int32_t cursorY) const {
    if (!s.DragActive) return {};
    return AutoScrollStep(cursorX, cursorY, 0, 0, Viewport.boxWidth, Viewport.boxHeight);
}

void FszMouse::AfterAutoScroll(int32_t x, int32_t y) {
    if (!s.DragActive) return;
    s.DragRect[2] = x;
    s.DragRect[3] = y;
}

bool FszMouse::DragFrameShown() const {
    if (!s.DragActive || s.DragRectEnabled != 1) return false;
    return !(IsLines() && (p.FuncNo == kFszFuncStraightLine || p.FuncNo == kFszFuncArc));
}

void FszMouse::PlanMouseUp(int32_t x, int32_t y) {
    // A press whose handler ended the input leaves no drag: the release point is its end.
    if (!s.DragActive) s.DragRect = {x, y, x, y};
    s.DragActive = 0;
    rect_ = {std::min(s.DragRect[0], s.DragRect[2]), std::min(s.DragRect[1], s.DragRect[3]),
             std::max(s.DragRect[0], s.DragRect[2]), std::max(s.DragRect[1], s.DragRect[3])};
    s.RubberOn = s.RubberDrawn = s.SegmentLit = 0;
    s.RubberLabel.clear();
    s.ClickX = p.MouseX = s.DragRect[2];
    s.ClickY = p.MouseY = s.DragRect[3];
    switch (p.MemberKind) {
        case kFszFootingColumn:
            SelectPoints(x, y);
            FootingRelease(x, y);
            break;
        case kFszBeam:
        case kFszWall:
            if (p.FuncNo != kFszFuncSpans && p.FuncNo != kFszFuncSpanSplit && p.FuncNo != kFszFuncWallEndBars)
                SelectSegments(x, y);
            LineMemberRelease(x, y);
            break;
        case kFszRPlate:
        case kFszSlab:
            if (p.FuncNo != kFszFuncOutlineLines && p.FuncNo != kFszFuncOuterEnds) SelectSlabs(x, y);
            SlabRelease(x, y);
            break;
        case kFszPointsLines:
            LinesRelease(x, y);
            break;
    }
}

// --- hovers ---

std::array<GeoSegment, 2> FszMouse::MouseCross(int32_t x, int32_t y) const {
    const double k1000 = static_cast<double>(p.ScreenScale) * 1000.0;
    const float mx = static_cast<float>((x - p.OriginX) / k1000),
                my = static_cast<float>((p.OriginY - y) / k1000);
    const float e = 0.003f / p.ScreenScale;
    return {GeoSegment{mx - e, my - e, mx + e, my + e}, GeoSegment{mx + e, my - e, mx - e, my + e}};
}

int32_t FszMouse::LabelScreenX(const FszSlabRecord& r) const {
    return p.OriginX + static_cast<int32_t>(std::nearbyint(r.LabelX * p.ScreenScale * 1000.0));
}
int32_t FszMouse::LabelScreenY(const FszSlabRecord& r) const {
    return p.OriginY - static_cast<int32_t>(std::nearbyint(r.LabelY * p.ScreenScale * 1000.0));
}

void FszMouse::MarkSlabEdges(const FszSlabRecord& r, int32_t mark) {
    for (int e = 0; e < r.EdgeCount(); ++e) {
        const int32_t st = r.EdgeStreets[e], sg = r.EdgeSegments[e];
        if (st < 0 || st >= Clamp(p.SpanLineCount, kFszMaxStreets) || sg < 0 ||
            sg >= Clamp(p.SpanCounts[st], kFszMaxSegments))
            continue;
        p.Spans[st][sg].BeamState = mark;
        DrawSpan(st, sg, mark);
    }
}

void FszMouse::Hover(int32_t x, int32_t y) {
    switch (HoverOf(p.MemberKind, p.FuncNo, MemberPage)) {
        case FszHover::Point:
            PointHover(x, y);
            break;
        case FszHover::Segment:
            SegmentHover(x, y);
            break;
        case FszHover::Street:
            StreetHover(x, y);
            break;
        case FszHover::Slab:
        case FszHover::RPlate:
            SlabHover(x, y);
            break;
        case FszHover::SplitPoint:
            SplitPointHover(x, y);
            break;
        case FszHover::SlopePoint:
            SlopePointHover(x, y);
            break;
        case FszHover::None:
            break;
    }
}

std::string FszMouse::StreetsAt(int32_t point, int32_t street, bool wall, int count) const {
    // The names of the first `count` streets other than `street` with a segment ending at the
    // point, the one found last first, joined by `:`.
    std::vector<std::string> names;
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    for (int32_t t = 0; t < streets && static_cast<int>(names.size()) < count; ++t) {
        if (t == street) continue;
        const int32_t n = Clamp(p.SpanCounts[t], kFszMaxSegments);
        for (int32_t k = 0; k < n; ++k) {
            const FszSpanRecord& sp = p.Spans[t][k];
            const int32_t a = FszRunPoint(wall ? sp.WallStart : sp.BeamStart);
            const int32_t b = FszRunPoint(wall ? sp.WallEnd : sp.BeamEnd);
            if (a == point || b == point) {
                names.push_back(p.StreetNames[static_cast<std::size_t>(t)]);
                break;
            }
        }
    }
    while (static_cast<int>(names.size()) < count) names.push_back(" ");
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : ":") + *it;
    return out;
}

void FszMouse::PointHover(int32_t x, int32_t y) {
    if (s.PanelOpen) return;
    const int32_t found = PointAt(x, y);
    if (found != kNoPoint) {
        p.CursorPoint = found;
        s.HitFound = 1;
    }
    const bool deleting = IsLines() && p.FuncNo == kFszFuncDeletePoints;
    if (s.HoverLit && s.HoverPoint != p.CursorPoint && Live(s.HoverPoint)) {
        FszPointRecord& old = p.Points[s.HoverPoint];
        if (!(deleting && old.State == kMarkDelete)) old.State = 0;
        DrawPoint(s.HoverPoint, old.State, !deleting && !IsLines());
        if (s.SameMembers) host_.MarkSameMembers();
        s.HoverLit = 0;
    }
    if (s.HitFound && !s.HoverLit && Live(p.CursorPoint)) {
        const int32_t c = p.CursorPoint;
        s.InfoCaption =
            "[" + StreetsAt(c, kNoPoint, false, 2) + "]#" + std::to_string(c) + " *=" + FloorHeightText();
        host_.FillInfoPanel();
        FszPointRecord& pt = p.Points[c];
        if (!(deleting && pt.State == kMarkDelete)) pt.State = kMarkMarked;
        DrawPoint(c, kMarkMarked, !deleting && !IsLines());
        host_.ShowInfoPanelAt(PointScreenX(c), PointScreenY(c), s.InfoCaption);
        s.HoverPoint = c;
        s.HoverLit = 1;
    }
    s.HitFound = 0;
}

void FszMouse::ClearSegmentHover() {
    s.LitMarked.clear();
    const int32_t st = s.HoverRunFirst >= 0 ? p.HoverStreet : kNoPoint;
    if (st < 0 || st >= Clamp(p.SpanLineCount, kFszMaxStreets)) return;
    const int32_t n = Clamp(p.SpanCounts[st], kFszMaxSegments);
    const bool member = p.MemberKind == kFszBeam || p.MemberKind == kFszWall;
    if (member && s.SameMembers) {
        for (int32_t t = 0; t < Clamp(p.SpanLineCount, kFszMaxStreets); ++t)
            for (int32_t k = 0; k < Clamp(p.SpanCounts[t], kFszMaxSegments); ++k)
                KindState(p, p.Spans[t][k]) = 0;
    }
    const bool keep =
        !member && s.HoverRunFirst < n && p.Spans[st][s.HoverRunFirst].BeamState == kMarkOutline;
    for (int32_t k = s.HoverRunFirst; k <= s.HoverRunLast && k < n; ++k) {
        int32_t& state = KindState(p, p.Spans[st][k]);
        if (!keep) state = 0;
        DrawSpan(st, k, state);
    }
    if (member && s.HoverRunFirst < n) DrawMember(st, s.HoverRunFirst);
}

void FszMouse::SegmentHover(int32_t x, int32_t y) {
    if (s.PanelOpen || s.ArcSecondPicked) return;
    if (!(p.ScreenScale > 0)) return;
    const bool member = p.MemberKind == kFszBeam || p.MemberKind == kFszWall;
    const bool wall = p.MemberKind == kFszWall;
    const bool marksEnds = (p.MemberKind == kFszBeam && (p.FuncNo == 3 || p.FuncNo == 4)) ||
                           (wall && p.FuncNo == 3) ||
                           (IsLines() && (p.FuncNo == kFszFuncPointOnLine || p.FuncNo == kFszFuncAnglePoint));
    const std::array<GeoSegment, 2> cross = MouseCross(x, y);
    s.HoverMouseX = x;
    s.HoverMouseY = y;
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    for (int32_t st = 0; st < streets; ++st) {
        const int32_t n = Clamp(p.SpanCounts[st], kFszMaxSegments);
        RunOnLine run;
        bool runKnown = false;
        for (int32_t k = 0; k < n; ++k) {
            FszSpanRecord& seg = p.Spans[st][k];
            if (seg.SegType == kSegHidden) continue;
            if (!runKnown || k > run.last || !member) {
                run = {k, k, FszRunPoint(SpanStart(seg, wall)), FszRunPoint(SpanEnd(seg, wall))};
                if (member) {
                    const auto r = FindLineRun(p, st, k, wall);
                    if (!r) continue;
                    run.first = r->First;
                    run.last = r->Last;
                    run.start = FszRunPoint(SpanStart(p.Spans[st][r->First], wall));
                    run.end = FszRunPoint(SpanEnd(p.Spans[st][r->Last], wall));
                }
                runKnown = true;
            }
            if (!Live(run.start) || run.end < 0 || run.end >= Clamp(p.PointCount, kFszMaxPoints)) continue;
            if (!RunCrosses(p, seg, run, cross.data(), 2)) continue;
            const int32_t state = KindState(p, seg);
            const bool qualifies = member ? state >= 0 : (!IsLines() || state >= 0 || state == kMarkOutline);
            if (!qualifies) continue;
            // The run lit already stays as it is, unless a click changed its state since.
            const bool same =
                s.HoverLit && p.HoverStreet == st && s.HoverRunFirst == run.first &&
                s.HoverRunLast == run.last &&
                (state == kMarkHover || (!member && state == kMarkOutline && !s.LitMarked.empty()));
            if (same && !s.SameMembers) continue;
            if (s.HoverLit) {
                ClearSegmentHover();
                if (marksEnds) {
                    for (int32_t pt : {s.HoverStartNode, s.HoverEndNode})
                        if (Live(pt)) {
                            p.Points[pt].State = 0;
                            DrawPoint(pt, 0, !IsLines());
                        }
                }
            }
            p.HoverStreet = st;
            p.HoverSegment = k;
            s.HoverRunFirst = run.first;
            s.HoverRunLast = run.last;
            s.HoverStartNode = run.start;
            s.HoverEndNode = run.end;
            for (int32_t j = run.first; j <= run.last && j < n; ++j) {
                int32_t& js = KindState(p, p.Spans[st][j]);
                if (!member && js == kMarkOutline) {
                    s.LitMarked.emplace_back(st, j);
                } else {
                    js = kMarkHover;
                    DrawSpan(st, j, kMarkHover);
                }
            }
            if (member) DrawMember(st, run.first);
            if (marksEnds) {
                p.Points[run.start].State = kMarkOutline;
                p.Points[run.end].State = kMarkRunEnd;
                DrawPoint(run.start, kMarkOutline, !IsLines());
                DrawPoint(run.end, kMarkRunEnd, !IsLines());
            }
            s.HoverLit = s.SegmentLit = 1;
            const GeoPoint a = FszPointPos(p, run.start), b = FszPointPos(p, run.end);
            const float length = seg.SegType == kSegArc
                                     ? GridArcLength(a, {seg.ArcCentreX, seg.ArcCentreY}, b, seg.ArcRadius)
                                     : std::hypot(b.x - a.x, b.y - a.y);
            const std::string& name = p.StreetNames[static_cast<std::size_t>(st)];
            const std::string startStreet = StreetsAt(run.start, st, wall, 1);
            const std::string endStreet = StreetsAt(run.end, st, wall, 1);
            s.InfoCaption = "(" + (name.empty() ? std::string("  ") : name) + ":" + startStreet + "-" +
                            endStreet + ")*" + FloatToStr3(length) + "m";
            host_.FillInfoPanel();
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            s.HitFound = 0;
        }
    }
}

void FszMouse::StreetHover(int32_t x, int32_t y) {
    if (s.PanelOpen || !(p.ScreenScale > 0)) return;
    const bool member = p.MemberKind == kFszBeam || p.MemberKind == kFszWall;
    const bool wall = p.MemberKind == kFszWall;
    const std::array<GeoSegment, 2> cross = MouseCross(x, y);
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    for (int32_t st = 0; st < streets; ++st) {
        const int32_t n = Clamp(p.SpanCounts[st], kFszMaxSegments);
        for (int32_t k = 0; k < n; ++k) {
            const FszSpanRecord& seg = p.Spans[st][k];
            if (seg.SegType == kSegHidden || seg.BeamStart == -1 || seg.BeamEnd == -1) continue;
            RunOnLine run{k, k, FszRunPoint(SpanStart(seg, false)), FszRunPoint(SpanEnd(seg, false))};
            if (member) {
                if (const auto r = FindLineRun(p, st, k, wall)) {
                    run.start = FszRunPoint(SpanStart(p.Spans[st][r->First], wall));
                    run.end = FszRunPoint(SpanEnd(p.Spans[st][r->Last], wall));
                }
            }
            if (!Live(run.start) || run.end < 0 || run.end >= Clamp(p.PointCount, kFszMaxPoints)) continue;
            if (!RunCrosses(p, seg, run, cross.data(), 2)) continue;
            if (s.HoverLit && p.HoverStreet == st) {
                p.HoverSegment = k;
                continue;  // the street is lit already
            }
            const int32_t old = p.HoverStreet;
            s.LitMarked.clear();
            if (s.HoverLit && old >= 0 && old < streets) {
                for (int32_t j = 0; j < Clamp(p.SpanCounts[old], kFszMaxSegments); ++j) {
                    FszSpanRecord& o = p.Spans[old][j];
                    if (o.BeamState != kMarkOutline) o.BeamState = 0;
                    o.WallState = 0;
                    DrawSpan(old, j, KindState(p, o));
                }
            }
            p.HoverStreet = st;
            p.HoverSegment = k;
            if (st != s.LabelStreet) {
                host_.FillInfoPanel();
                s.InfoCaption = "(" + p.StreetNames[static_cast<std::size_t>(st)] + ")  [#" +
                                std::to_string(st + 1) + "," + std::to_string(k + 1) + "]";
                host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            }
            if (member) MarkMemberRuns(p, st);
            for (int32_t j = 0; j < n; ++j) {
                int32_t& js = KindState(p, p.Spans[st][j]);
                if (member) {
                    DrawSpan(st, j, js);
                } else if (js == kMarkOutline) {
                    s.LitMarked.emplace_back(st, j);
                } else {
                    js = kMarkHover;
                    DrawSpan(st, j, kMarkHover);
                }
            }
            s.HoverLit = 1;
            s.LabelStreet = st;
            s.HitFound = 0;
        }
    }
}

void FszMouse::SlabHover(int32_t x, int32_t y) {
    if (s.PanelOpen) return;
    const bool rplate = p.MemberKind == kFszRPlate;
    auto& list = rplate ? p.RPlates : p.Slabs;
    const int32_t count = Clamp(LiveSlabCount(rplate ? p.RPlateCount : p.SlabCount), kFszMaxSlabs);
    s.HitFound = 0;
    int32_t found = kNoPoint;
    for (int32_t i = 0; i < count && found == kNoPoint; ++i)
        if (list[i].Reserved4 != -1 && std::abs(LabelScreenX(list[i]) - x) < kHitPixels &&
            std::abs(LabelScreenY(list[i]) - y) < kHitPixels)
            found = i;
    if (found == kNoPoint) return;
    if (found != s.HoverSlab) {
        if (s.HoverLit && list[found].State != kMarkMarked && s.HoverSlab >= 0 && s.HoverSlab < count) {
            list[s.HoverSlab].State = 0;
            DrawSlabLabel(s.HoverSlab, 0);
            MarkSlabEdges(list[s.HoverSlab], 0);
            if (s.SameMembers) host_.MarkSameMembers();
        }
        s.HoverSlab = found;
        list[found].State = kMarkMarked;
        DrawSlabLabel(found, kMarkMarked);
        MarkSlabEdges(list[found], kMarkEdge);
        s.HoverLit = 1;
    }
    s.InfoCaption = std::string(rplate ? "FSlab : #" : "Slab : #") + std::to_string(found + 1);
    host_.FillInfoPanel();
    host_.ShowInfoPanelAt(LabelScreenX(list[found]), LabelScreenY(list[found]), s.InfoCaption);
}

void FszMouse::SplitPointHover(int32_t x, int32_t y) {
    if (s.PanelOpen) return;
    s.HitFound = 0;
    const int32_t st = p.HoverStreet;
    if (st < 0 || st >= Clamp(p.SpanLineCount, kFszMaxStreets)) return;
    const int32_t n = Clamp(p.SpanCounts[st], kFszMaxSegments);
    const int32_t points = Clamp(p.PointCount, kFszMaxPoints);
    int32_t found = kNoPoint;
    for (int32_t i = 0; i < points && found == kNoPoint; ++i) {
        if (std::abs(PointScreenX(i) - x) >= kHitPixels || std::abs(PointScreenY(i) - y) >= kHitPixels)
            continue;
        for (int32_t k = 0; k < n; ++k) {
            const FszSpanRecord& seg = p.Spans[st][k];
            if (FszRunPoint(SpanStart(seg, false)) == i || FszRunPoint(SpanEnd(seg, false)) == i) {
                found = i;
                break;
            }
        }
    }
    if (found == kNoPoint) return;
    if (s.HoverLit && s.HoverPoint != found && Live(s.HoverPoint)) {
        p.Points[s.HoverPoint].State = 0;
        DrawPoint(s.HoverPoint, 0, false);
    }
    p.CursorPoint = found;
    s.InfoCaption = "[" + StreetsAt(found, kNoPoint, false, 2) + "]";
    host_.FillInfoPanel();
    if (p.Points[found].State != kMarkMarked) host_.ShowInfoPanelAt(x, y, s.InfoCaption);
    p.Points[found].State = kMarkMarked;
    DrawPoint(found, kMarkMarked, false);
    s.HoverPoint = found;
    s.HoverLit = 1;
}

void FszMouse::SlopePointHover(int32_t x, int32_t y) {
    if (s.PanelOpen) return;
    s.HitFound = 0;
    const int32_t found = PointAt(x, y, kSlopeMarked);
    if (found == kNoPoint || found == s.HoverPoint) return;
    p.CursorPoint = found;
    if (s.HoverLit && Live(s.HoverPoint)) DrawPoint(s.HoverPoint, p.Points[s.HoverPoint].State, false);
    s.InfoCaption = "(" + StreetsAt(found, kNoPoint, false, 2) + ") *=" + FloorHeightText();
    host_.FillInfoPanel();
    DrawPoint(found, -p.Points[found].State, false);
    host_.ShowInfoPanelAt(x, y, s.InfoCaption);
    s.HoverPoint = found;
    s.HoverLit = 1;
}

// --- selections of the release ---

void FszMouse::SelectPoints(int32_t x, int32_t y) {
    s.RefPoint = kNoPoint;
    s.SelectedCount = 0;
    const int32_t n = Clamp(p.PointCount, kFszMaxPoints);
    int32_t hovered = kNoPoint;
    for (int32_t i = 0; i < n && hovered == kNoPoint; ++i)
        if (p.Points[i].State == kMarkMarked) hovered = i;
    s.RefPoint = hovered;
    bool hoveredInside = false;
    double nearest = kFarPixels;
    for (int32_t i = 0; i < n; ++i) {
        if (p.Points[i].NodeState == -1 || !Inside(rect_, PointScreenX(i), PointScreenY(i))) continue;
        if (i == hovered) hoveredInside = true;
        ++s.SelectedCount;
        p.Points[i].State = kMarkMarked;
        DrawPoint(i, kMarkMarked, true);
        const double d = PixelDistance(PointScreenX(i), PointScreenY(i), x, y);
        if (d < nearest) {
            nearest = d;
            s.RefPoint = i;
        }
    }
    if (hovered == kNoPoint) return;
    if (!hoveredInside && s.SelectedCount > 0) {
        p.Points[hovered].State = 0;
        DrawPoint(hovered, 0, true);
    }
    if (s.SelectedCount == 0) s.SelectedCount = 1;
}

void FszMouse::SelectSegments(int32_t x, int32_t y) {
    const bool wall = p.MemberKind == kFszWall;
    const int32_t points = Clamp(p.PointCount, kFszMaxPoints);
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    s.RefPoint = kNoPoint;
    for (int32_t i = 0; i < points; ++i)
        if (p.Points[i].NodeState != -1 && Inside(rect_, PointScreenX(i), PointScreenY(i))) s.RefPoint = i;
    s.SelectedCount = 0;
    auto inRect = [&](int32_t pt) {
        return pt >= 0 && pt < points && Inside(rect_, PointScreenX(pt), PointScreenY(pt));
    };
    if (p.FuncNo != kFszFuncBeamEnds && s.RefPoint != kNoPoint) {
        s.RefStreet = kNoPoint;
        double nearest = kFarPixels;
        for (int32_t st = 0; st < streets; ++st)
            for (int32_t k = 0; k < Clamp(p.SpanCounts[st], kFszMaxSegments); ++k) {
                FszSpanRecord& seg = p.Spans[st][k];
                if (seg.SegType == kSegHidden) continue;
                const int32_t a = FszRunPoint(SpanStart(seg, false)), b = FszRunPoint(SpanEnd(seg, false));
                if (!Live(a) || !inRect(a) || !inRect(b)) continue;
                KindState(p, seg) = kMarkMarked;
                ++s.SelectedCount;
                for (int32_t end : {a, b}) {
                    const double d = PixelDistance(PointScreenX(end), PointScreenY(end), x, y);
                    if (d < nearest) {
                        nearest = d;
                        s.RefStreet = st;
                        s.RefSegment = k;
                    }
                }
            }
    }
    if (s.SelectedCount == 0 && s.RefPoint == kNoPoint && p.FuncNo != kFszFuncLineEccentricity &&
        p.ScreenScale > 0) {
        const double k1000 = static_cast<double>(p.ScreenScale) * 1000.0;
        const GeoSegment diagonal{static_cast<float>((rect_[0] - p.OriginX) / k1000),
                                  static_cast<float>((p.OriginY - rect_[1]) / k1000),
                                  static_cast<float>((rect_[2] - p.OriginX) / k1000),
                                  static_cast<float>((p.OriginY - rect_[3]) / k1000)};
        const bool marksEnds = p.FuncNo == kFszFuncLineLevels || p.FuncNo == kFszFuncBeamEnds;
        for (int32_t st = 0; st < streets; ++st) {
            const int32_t n = Clamp(p.SpanCounts[st], kFszMaxSegments);
            for (int32_t k = 0; k < n; ++k) {
                const FszSpanRecord& seg = p.Spans[st][k];
                if (seg.SegType == kSegHidden) continue;
                // The run on the kind's own fields: a wall's run ends where the wall does.
                const auto r = FindLineRun(p, st, k, wall);
                if (!r) continue;
                const RunOnLine run{r->First, r->Last, FszRunPoint(SpanStart(p.Spans[st][r->First], wall)),
                                    FszRunPoint(SpanEnd(p.Spans[st][r->Last], wall))};
                if (run.start < 0 || run.start >= points || run.end < 0 || run.end >= points) continue;
                if (!RunCrosses(p, seg, run, &diagonal, 1)) continue;
                for (int32_t j = run.first; j <= run.last && j < n; ++j) {
                    KindState(p, p.Spans[st][j]) = kMarkMarked;
                    ++s.SelectedCount;
                    s.RefStreet = st;
                    s.RefSegment = j;
                }
                if (marksEnds) {
                    p.Points[run.start].State = kMarkOutline;
                    p.Points[run.end].State = kMarkRunEnd;
                }
                k = std::max(k, run.last);
            }
        }
    }
    const int32_t runLength = s.HoverRunLast - s.HoverRunFirst + 1;
    for (int32_t st = 0; st < streets; ++st)
        for (int32_t k = 0; k < Clamp(p.SpanCounts[st], kFszMaxSegments); ++k) {
            FszSpanRecord& seg = p.Spans[st][k];
            int32_t& state = KindState(p, seg);
            if (state != kMarkHover) continue;
            if (s.SelectedCount >= runLength) {
                state = 0;
                continue;
            }
            state = kMarkMarked;
            ++s.SelectedCount;
            s.RefStreet = st;
            s.RefSegment = k;
            if (p.FuncNo == kFszFuncBeamEnds) {
                const int32_t a = FszRunPoint(SpanStart(seg, wall)), b = FszRunPoint(SpanEnd(seg, wall));
                if (a >= 0 && a < points) p.Points[a].State = kMarkOutline;
                if (b >= 0 && b < points) p.Points[b].State = kMarkRunEnd;
            }
        }
}

void FszMouse::SelectSlabs(int32_t x, int32_t y) {
    const bool rplate = p.MemberKind == kFszRPlate;
    auto& list = rplate ? p.RPlates : p.Slabs;
    const int32_t count = Clamp(LiveSlabCount(rplate ? p.RPlateCount : p.SlabCount), kFszMaxSlabs);
    s.RefPoint = kNoPoint;
    s.SelectedCount = 0;
    int32_t hovered = kNoPoint;
    for (int32_t i = 0; i < count && hovered == kNoPoint; ++i)
        if (list[i].State == kMarkMarked) hovered = i;
    s.RefPoint = hovered;
    bool hoveredInside = false;
    double nearest = kFarPixels;
    for (int32_t i = 0; i < count; ++i) {
        FszSlabRecord& r = list[i];
        if (r.Reserved4 == -1) continue;
        const int32_t lx = LabelScreenX(r), ly = LabelScreenY(r);
        if (!Inside(rect_, lx, ly)) continue;
        if (i == hovered) hoveredInside = true;
        ++s.SelectedCount;
        r.State = kMarkMarked;
        DrawSlabLabel(i, kMarkMarked);
        MarkSlabEdges(list[i], kMarkEdge);
        const double d = PixelDistance(lx, ly, x, y);
        if (d < nearest) {
            nearest = d;
            s.RefPoint = i;
        }
    }
    if (hovered == kNoPoint) return;
    if (!hoveredInside && s.SelectedCount > 0) {
        list[hovered].State = 0;
        DrawSlabLabel(hovered, 0);
        MarkSlabEdges(list[hovered], 0);
    }
    if (s.SelectedCount == 0) s.SelectedCount = 1;
}

// --- what the release does ---

void FszMouse::FootingRelease(int32_t x, int32_t y) {
    const bool right = s.RightButton != 0;
    const int32_t points = Clamp(p.PointCount, kFszMaxPoints);
    auto nameCounts = [&](int32_t& footings, int32_t& columns) {
        footings = columns = 0;
        for (int32_t i = 0; i < points; ++i) {
            if (p.Points[i].State != kMarkMarked) continue;
            const std::string name = p.Points[i].Name.Text();
            if (IsFootingName(name)) ++footings;
            if (IsColumnName(name)) ++columns;
        }
    };
    switch (p.FuncNo) {
        case kFszFuncName:
            if (right) {
                p.FullRepaint = 0;
                ApplyAndReset();
            } else if (s.SelectedCount >= 1) {
                OpenPanel("cbxFCName");
                if (p.Panel.cbxFCName.empty()) p.Panel.cbxFCName = AppState().CurrentFloor == 1 ? "F" : "C";
                host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            }
            return;
        case kFszFuncFCEccentricity:
            if (right) return ApplyAndReset();
            if (s.SelectedCount >= 1 && s.RefPoint >= 0 && s.RefPoint < points) {
                const FszPointRecord& pt = p.Points[s.RefPoint];
                const GeoPoint c = FszPointPos(p, s.RefPoint);
                const double pi2 = 2.0 * std::acos(-1.0);
                auto axis = [&](double turn) {
                    const float dx = static_cast<float>(2.0 * std::cos(pi2 * turn));
                    const float dy = static_cast<float>(2.0 * std::sin(pi2 * turn));
                    FszDrawOp op{FszDrawOp::Kind::AxisLine};
                    op.x1 = c.x + dx;
                    op.y1 = c.y + dy;
                    op.x2 = c.x - dx;
                    op.y2 = c.y - dy;
                    Ops.push_back(op);
                };
                axis(pt.RotationAxis);
                if (s.SecondFaceRef < kNoPoint) axis(pt.RotationAxis + 0.25);
            }
            OpenPanel("cbxFCRefFace1");
            if (s.RefPoint != kNoPoint) host_.FillInfoPanel();
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            s.PanelFocusKept = 1;
            return;
        case kFszFuncRotation:
            if (right) return ResetInput();
            RotationClick();
            if (s.PanelOpen) host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncFCHeight: {
            if (right) return ApplyAndReset();
            if (s.SelectedCount < 1) return;
            int32_t footings = 0, columns = 0;
            nameCounts(footings, columns);
            if (footings > 0 && columns > 0) {
                Messages().Notice(kMixedLevelMessage);
                return ResetInput();
            }
            OpenPanel("cbxFCHeight");
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        }
        case kFszFuncFCSetback: {
            if (right) return ApplyAndReset();
            std::vector<char> chosen(static_cast<std::size_t>(points), 0);
            for (int32_t i = 0; i < points; ++i)
                chosen[static_cast<std::size_t>(i)] = p.Points[i].State == kMarkMarked;
            auto isChosen = [&](int32_t v) {
                const int32_t pt = FszRunPoint(v);
                return pt >= 0 && pt < points && chosen[static_cast<std::size_t>(pt)];
            };
            for (int32_t st = 0; st < Clamp(p.SpanLineCount, kFszMaxStreets); ++st)
                for (int32_t k = 0; k < Clamp(p.SpanCounts[st], kFszMaxSegments); ++k) {
                    FszSpanRecord& seg = p.Spans[st][k];
                    if (seg.SegType == kSegHidden || !(isChosen(seg.BeamStart) || isChosen(seg.BeamEnd)))
                        continue;
                    seg.BeamState = kMarkMarked;
                    const FszKind kind = p.MemberKind;
                    p.MemberKind = kFszBeam;
                    DrawMember(st, k);
                    p.MemberKind = kind;
                }
            OpenPanel("cbxSetBackX");
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        }
        case kFszFuncFCGroundLevel:
        case kFszFuncFCRubble: {
            if (right) return ApplyAndReset();
            if (s.SelectedCount < 1) return;
            int32_t footings = 0, columns = 0;
            nameCounts(footings, columns);
            if (columns > 0) {
                Messages().Notice(kColumnGroundMessage);
                return ResetInput();
            }
            OpenPanel("cbxGL");
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        }
        default:
            return;
    }
}

void FszMouse::RotationClick() {
    const int32_t points = Clamp(p.PointCount, kFszMaxPoints);
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    auto chosen = [&](int32_t v) {
        const int32_t pt = FszRunPoint(v);
        return pt >= 0 && pt < points && p.Points[pt].State == kMarkMarked;
    };
    for (int32_t st = 0; st < streets; ++st)
        for (int32_t k = 0; k < Clamp(p.SpanCounts[st], kFszMaxSegments); ++k) {
            FszSpanRecord& seg = p.Spans[st][k];
            if (seg.SegType == kSegHidden) continue;
            // Only segments with both ends on points of the floor: the axis maths reads both.
            const int32_t a = FszRunPoint(SpanStart(seg, false)), b = FszRunPoint(SpanEnd(seg, false));
            if (a < 0 || a >= points || b < 0 || b >= points) continue;
            if (chosen(a) || chosen(b)) seg.BeamState = kMarkAxis;
        }
    auto clearAxisMarks = [&] {
        for (int32_t st = 0; st < streets; ++st)
            for (int32_t k = 0; k < Clamp(p.SpanCounts[st], kFszMaxSegments); ++k)
                if (p.Spans[st][k].BeamState == kMarkAxis) p.Spans[st][k].BeamState = 0;
    };
    if (s.SelectedCount >= 2) {
        bool wrong = false;
        int32_t best = -1, bestCount = 0;
        bool longSeen = false;
        double maxV = 0;
        for (int32_t st = 0; st < streets && !wrong; ++st) {
            int32_t n = 0;
            for (int32_t k = 0; k < Clamp(p.SpanCounts[st], kFszMaxSegments); ++k) {
                const FszSpanRecord& seg = p.Spans[st][k];
                if (seg.BeamState != kMarkAxis) continue;
                ++n;
                if (seg.SegType != kSegStraight) continue;
                const GeoPoint a = FszPointPos(p, FszRunPoint(seg.BeamStart));
                const GeoPoint b = FszPointPos(p, FszRunPoint(seg.BeamEnd));
                const double v = std::fabs(LineDirection(a.x, a.y, b.x, b.y) + (st + 1) * 1000.0);
                if (maxV > 0 && std::fabs(v - maxV) > kGeoTol<double> &&
                    std::nearbyint(maxV / 1000.0) == st + 1)
                    wrong = true;
                maxV = std::max(maxV, v);
            }
            if (n > 2) {
                if (longSeen) wrong = true;
                longSeen = true;
            }
            if (n > bestCount) {
                bestCount = n;
                best = st;
            }
        }
        if (wrong || best < 0) {
            Messages().Notice(kBadRotationMessage);
            for (int32_t i = 0; i < points; ++i)
                if (p.Points[i].State == kMarkMarked) {
                    p.Points[i].State = 0;
                    DrawPoint(i, 0, true);
                }
            clearAxisMarks();
            Repaint();
            return;
        }
        p.AxisCandidateIndex = best;
        for (int32_t k = 0; k < Clamp(p.SpanCounts[best], kFszMaxSegments); ++k)
            if (p.Spans[best][k].BeamState == kMarkAxis) DrawSpan(best, k, kMarkAxis);
        clearAxisMarks();
        s.RefPoint = kNoPoint;
        s.PanelOpen = s.PanelFocusKept = 1;
        return;
    }
    if (s.SelectedCount != 1) return;
    int32_t point = Live(s.RefPoint) ? s.RefPoint : kNoPoint;
    for (int32_t i = 0; i < points && point == kNoPoint; ++i)
        if (p.Points[i].State == kMarkMarked) point = i;
    if (point == kNoPoint) return clearAxisMarks();
    const GeoPoint at = FszPointPos(p, point);
    const int32_t cap = static_cast<int32_t>(p.AxisCandidates.size()) - 1;  // room for the horizontal entry
    int32_t count = 0;
    auto ratio = [](GeoPoint from, GeoPoint to) {
        const float dy = to.y - from.y;
        return std::fabs(dy) < kGeoTol<float> ? 0.0f : (to.x - from.x) / dy;
    };
    for (int32_t st = 0; st < streets; ++st) {
        const int32_t n = Clamp(p.SpanCounts[st], kFszMaxSegments);
        for (int32_t k = 0; k < n; ++k) {
            FszSpanRecord& seg = p.Spans[st][k];
            if (seg.BeamState != kMarkAxis) continue;
            int32_t code = kAxisSingle + st * 1000 + k;
            if (k + 1 < n && p.Spans[st][k + 1].BeamState == kMarkAxis) {
                FszSpanRecord& next = p.Spans[st][k + 1];
                const GeoPoint far = next.SegType == kSegArc ? GeoPoint{next.ArcCentreX, next.ArcCentreY}
                                                             : FszPointPos(p, FszRunPoint(next.BeamEnd));
                bool line;
                if (seg.SegType == kSegArc)
                    line = std::fabs(seg.ArcCentreX - far.x) < kGeoTol<float> &&
                           std::fabs(seg.ArcCentreY - far.y) < kGeoTol<float>;
                else
                    line = std::fabs(ratio(FszPointPos(p, FszRunPoint(seg.BeamStart)), at) - ratio(far, at)) <
                           kGeoTol<float>;
                if (line) {
                    code = kAxisPair + st * 1000 + k;
                    next.BeamState = 0;
                }
            }
            seg.BeamState = 0;
            if (count < cap) p.AxisCandidates[static_cast<std::size_t>(count++)] = code;
        }
    }
    auto segmentOf = [&](int32_t code, int32_t& st, int32_t& k) {
        const int32_t rest = code % kAxisSingle;
        st = rest / 1000;
        k = rest % 1000;
        return st < streets && k < Clamp(p.SpanCounts[st], kFszMaxSegments);
    };
    int32_t horizontal = -1;
    for (int32_t i = 0; i < count && horizontal < 0; ++i) {
        int32_t st = 0, k = 0;
        if (!segmentOf(p.AxisCandidates[static_cast<std::size_t>(i)], st, k)) continue;
        const FszSpanRecord& seg = p.Spans[st][k];
        if (seg.SegType != kSegStraight) continue;
        const GeoPoint a = FszPointPos(p, FszRunPoint(seg.BeamStart)),
                       b = FszPointPos(p, FszRunPoint(seg.BeamEnd));
        if (std::fabs(LineDirection(a.x, a.y, b.x, b.y)) < kGeoTol<float>) horizontal = i;
    }
    if (horizontal >= 0) {
        std::swap(p.AxisCandidates[0], p.AxisCandidates[static_cast<std::size_t>(horizontal)]);
    } else {
        for (int32_t i = count; i > 0; --i)
            p.AxisCandidates[static_cast<std::size_t>(i)] = p.AxisCandidates[static_cast<std::size_t>(i - 1)];
        p.AxisCandidates[0] = kHorizontalAxis;
        ++count;
    }
    p.AxisCandidateCount = count;
    p.AxisCandidateIndex = 0;
    s.AxisListReady = 1;
    const int32_t first = p.AxisCandidates[0];
    int32_t st = 0, k = 0;
    if (first != kHorizontalAxis && segmentOf(first, st, k)) {
        DrawSpan(st, k, kMarkAxis);
        if (first >= kAxisPair && k + 1 < Clamp(p.SpanCounts[st], kFszMaxSegments))
            DrawSpan(st, k + 1, kMarkAxis);
    } else {
        FszDrawOp op{FszDrawOp::Kind::AxisLine};
        op.x1 = at.x - 1;
        op.x2 = at.x + 1;
        op.y1 = op.y2 = at.y;
        Ops.push_back(op);
    }
    s.PanelFocusKept = s.PanelOpen = 1;
}

void FszMouse::LineMemberRelease(int32_t x, int32_t y) {
    const bool right = s.RightButton != 0;
    const bool wall = p.MemberKind == kFszWall;
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    const bool hoverOk = p.HoverStreet >= 0 && p.HoverStreet < streets;
    auto open = [&](const char* focus) {
        OpenPanel(focus);
        Repaint();
    };
    switch (p.FuncNo) {
        case kFszFuncName:
            if (right) {
                if (wall) Repaint();
                return ApplyAndReset();
            }
            open(wall ? "cbxWName" : "cbxGName");
            if (wall && p.Panel.cbxWName.empty()) p.Panel.cbxWName = "W";
            if (!wall && p.Panel.cbxGName.empty())
                p.Panel.cbxGName = AppState().CurrentFloor == 1 ? "FG" : "G";
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncLineEccentricity:
            if (right) return ApplyAndReset();
            open(wall ? "cbxWRefFace" : "cbxGRefFace");
            s.PanelFocusKept = 1;
            if (s.RefStreet < kNoPoint) host_.FillInfoPanel();
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncLineLevels:
            if (right) return ApplyAndReset();
            open(wall ? "cbxWallHeightSt" : "cbxSLSt");
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncBeamEnds:  // walls: the openings
            if (wall) {
                if (right) {
                    if (p.Panel.edSPWFormulaEntry.empty()) return;
                    Repaint();
                    return ApplyAndReset();
                }
                open("edSPWFormulaEntry");
                s.PlaceX = x;
                s.PlaceY = y;
                if (p.OpeningPosition > 9) p.Panel.edSPWFormulaEntry = "W*";
                if (p.OpeningPosition > 12) p.Panel.edSPWFormulaEntry = "H*";
                return;
            }
            if (right) return ApplyAndReset();
            open(kFszFocusField);
            s.PanelFocusKept = 1;
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncSpans:
            if (right || !hoverOk) return;
            MarkMemberRuns(p, p.HoverStreet);
            Repaint();
            p.FuncNo = kFszFuncSpanSplit;
            host_.FillInfoPanel();
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncSpanSplit:
            if (right) {
                p.FuncNo = kFszFuncSpans;
                return ResetInput();
            }
            if (hoverOk && Live(p.CursorPoint) && p.Points[p.CursorPoint].State == kMarkMarked) {
                MergeSpans(p, p.HoverStreet);
                MarkMemberRuns(p, p.HoverStreet);
                Repaint();
            }
            return;
        case kFszFuncWallEndBars:
            if (!wall) return;
            {
                const FszRectChoice choice =
                    SelectPointsInRect(p, {rect_[0], rect_[1], rect_[2], rect_[3]}, x, y);
                p.CursorPoint = choice.CurrentPoint;
                Repaint();
            }
            return;
        default:
            return;
    }
}

void FszMouse::ToggleHoverSegment() {
    const int32_t st = p.HoverStreet, k = p.HoverSegment;
    if (st < 0 || st >= Clamp(p.SpanLineCount, kFszMaxStreets) || k < 0 ||
        k >= Clamp(p.SpanCounts[st], kFszMaxSegments))
        return;
    int32_t& state = p.Spans[st][k].BeamState;
    state = state == kMarkHover ? kMarkOutline : 0;
    DrawSpan(st, k, state);
    DrawMember(st, k);
    s.RubberOn = 1;
}

void FszMouse::SlabRelease(int32_t x, int32_t y) {
    const bool right = s.RightButton != 0;
    const bool rplate = p.MemberKind == kFszRPlate;
    switch (p.FuncNo) {
        case kFszFuncName:
            if (right) return ApplyAndReset();
            if (s.SelectedCount == 0) return;
            OpenPanel("cbxSName");
            if (p.Panel.cbxSName.empty())
                p.Panel.cbxSName = rplate ? "FS" : AppState().CurrentFloor == 1 ? "DS" : "S";
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncSlabLevel:
            if (right) return ApplyAndReset();
            if (s.SelectedCount == 0) return;
            OpenPanel("cbxSLevel");
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncSlabOpening:
        case kFszFuncSlabStep:
            s.PanelOpen = 1;
            Repaint();
            if (right) {
                if (!p.Panel.edSPWFormulaEntry.empty()) ApplyAndReset();
                return;
            }
            OpenPanel("edSPWFormulaEntry");
            s.PlaceX = x;
            s.PlaceY = y;
            if (p.OpeningPosition > 9) p.Panel.edSPWFormulaEntry = "L*";
            if (p.OpeningPosition > 12) p.Panel.edSPWFormulaEntry = "S*";
            return;
        case kFszFuncSlabBelow:
            if (right) return ApplyAndReset();
            if (s.SelectedCount == 0) return;
            OpenPanel(kFszFocusField);
            s.PanelFocusKept = 1;
            host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            return;
        case kFszFuncOutlineLines:
        case kFszFuncOuterEnds:
            if (!right) {
                ToggleHoverSegment();
                if (p.FuncNo == kFszFuncOuterEnds) CommitOuterEndMarks(p);
                return;
            }
            CommitSlabEdgeMarks(p);
            if (rplate)
                RebuildRPlateOutlines(p, dir_);
            else
                RebuildSlabOutlines(p, dir_);
            ResetInput();
            ShowSlabEdgeMarks(p);
            Repaint();
            return;
        default:
            return;
    }
}

// --- points and lines ---

void FszMouse::LinesPress(int32_t x, int32_t y) {
    const bool right = s.RightButton != 0;
    auto startRubber = [&] {
        p.PickFirst = p.CursorPoint;
        if (Live(p.PickFirst)) {
            s.RubberStartX = PointScreenX(p.PickFirst);
            s.RubberStartY = PointScreenY(p.PickFirst);
            p.Points[p.PickFirst].State = kMarkMarked;
        }
        s.RubberLabel = "→";
        s.RubberOn = 1;
    };
    switch (p.FuncNo) {
        case kFszFuncPointOnLine:
        case kFszFuncAnglePoint: {
            const bool onLine = p.FuncNo == kFszFuncPointOnLine;
            if (!right) {
                s.PanelFocusKept = 1;
                OpenPanel(onLine ? "cbxXingAddOnLine" : "cbxAngleLen");
                host_.ShowInfoPanelAt(x, y, s.InfoCaption);
                return;
            }
            if ((onLine ? p.Panel.cbxXingAddOnLine : p.Panel.cbxAngleLen).empty()) return;
            if (onLine) MarkOutlinesStale(p);
            return ApplyAndReset();
        }
        case kFszFuncStraightLine:
            startRubber();
            return;
        case kFszFuncArc:
            if (!right) {
                if (s.PickReady) {
                    startRubber();
                    p.ArcPick1 = p.PickFirst;
                } else if (s.ArcShown) {
                    p.PlanArcSide = -p.PlanArcSide;
                    if (!MakePlanArc(p)) s.ArcShown = 0;
                }
                return;
            }
            if (p.Panel.cbxGBWR.empty()) {
                Messages().Notice(kNoRiseMessage);
                return;
            }
            if (!s.ArcReady) return;
            MarkOutlinesStale(p);
            s.RubberOn = s.RubberDrawn = s.SegmentLit = s.ArcSecondPicked = s.ArcShown = 0;
            s.RubberLabel.clear();
            if (Live(p.ArcPick1)) p.Points[p.ArcPick1].State = 0;
            s.PickReady = 1;
            s.Join = {};
            AddPlanLine(p, s.Join);
            ResetInput();
            Repaint();
            return;
        default:
            return;
    }
}

void FszMouse::RiseEntered() {
    if (!(IsLines() && p.FuncNo == kFszFuncArc && s.ArcSecondPicked)) return;
    const std::optional<float> rise = CheckedReal(p.Panel.cbxGBWR, std::nullopt);
    if (!rise) return;
    if (!(std::fabs(*rise) > 0.1f)) {
        Messages().Notice(kNoCircleMessage);
        return;
    }
    MarkOutlinesStale(p);
    s.PickReady = 0;
    s.ArcShown = 1;
    if (!MakePlanArc(p)) {
        s.ArcShown = 0;
        s.PickReady = 1;
        return;
    }
    s.PanelOpen = 0;
    s.ArcReady = 1;
}

void FszMouse::LinesRelease(int32_t x, int32_t y) {
    const bool right = s.RightButton != 0;
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    const bool hoverOk = p.HoverStreet >= 0 && p.HoverStreet < streets;
    switch (p.FuncNo) {
        case kFszFuncPointOffLine:
            if (!right) {
                OpenPanel("cbxAddXingX");
                host_.ShowInfoPanelAt(x, y, s.InfoCaption);
                return;
            }
            if (p.Panel.cbxAddXingX.empty() || p.Panel.cbxAddXingY.empty()) return;
            return ApplyAndReset();
        case kFszFuncStraightLine: {
            MarkOutlinesStale(p);
            p.PickSecond = p.CursorPoint;
            if (!Live(p.PickFirst) || !Live(p.PickSecond)) {
                Repaint();
                return;
            }
            p.Points[p.PickFirst].State = 0;
            if (!NewLineIsClear(p)) {
                Messages().Notice(kPointOnNewLineMessage);
                Repaint();
                return;
            }
            s.Join = {};
            if (CheckNewLine(p, s.Join)) AddPlanLine(p, s.Join);
            Repaint();
            return;
        }
        case kFszFuncArc:
            if (right || !s.PickReady || s.ArcSecondPicked) return;
            p.PickSecond = p.CursorPoint;
            if (p.PickSecond == p.PickFirst || !Live(p.PickFirst) || !Live(p.PickSecond)) {
                Messages().Notice(kFullCircleMessage);
                ResetInput();
                return;
            }
            p.ArcPick2 = p.PickSecond;
            s.RubberOn = s.RubberDrawn = 0;
            s.ArcSecondPicked = 1;
            OpenPanel("cbxGBWR");
            s.ClickX = PointScreenX(p.PickSecond);
            s.ClickY = PointScreenY(p.PickSecond);
            s.ArcReady = 0;
            host_.ShowInfoPanelAt(s.ClickX, s.ClickY, s.InfoCaption);
            return;
        case kFszFuncDeletePoints:
            if (right) {
                MarkOutlinesStale(p);
                DeleteMarkedPoints(p);
                ResetInput();
                Repaint();
                return;
            }
            if (Live(p.CursorPoint)) {
                int32_t& state = p.Points[p.CursorPoint].State;
                if (state == kMarkMarked)
                    MarkPointForDelete(p);
                else if (state == kMarkDelete)
                    state = 0;
                DrawPoint(p.CursorPoint, state, false);
                s.RubberOn = 1;
            }
            return;
        case kFszFuncDeleteLines:
            if (right) {
                MarkOutlinesStale(p);
                DeleteMarkedLines(p);
                CloseSpanEndsAtDeleted(p);
                ResetInput();
                Repaint();
                return;
            }
            ToggleHoverSegment();
            return;
        case kFszFuncZoom:
            PendingZoom = ZoomPlan({s.DragRect, right, p.MouseX, p.MouseY, p.ScreenScale, Viewport});
            s.DragRect = {};
            return;
        case kFszFuncStreetNames:
            if (!right) {
                if (hoverOk && SelectStreetForMerge(p, s.Chain, p.HoverStreet)) {
                    Repaint();
                    s.HoverLit = 0;  // the next move lights the street in its new state
                }
                return;
            }
            if (s.Chain.ChainCount <= 0) return;
            {
                const int32_t base = s.Chain.ChainStreets[0];
                if (base < 0 || base >= streets) return;
                s.PanelOpen = 1;
                MarkBaseStreet(p, s.Chain);
                Repaint();
                const std::string& name = p.StreetNames[static_cast<std::size_t>(base)];
                p.Panel.cbxStreetName = name;
                p.Panel.FocusedControl = "cbxStreetName";
                p.FuncNo = kFszFuncStreetMerge;
                s.InfoCaption = "Base St. = [ " + name + " ]";
                host_.ShowInfoPanelAt(x, y, s.InfoCaption);
            }
            return;
        case kFszFuncStreetMerge:
            if (!right) return;
            MergeStreets(p, s.Chain);
            p.FuncNo = kFszFuncStreetNames;
            ResetInput();
            Repaint();
            return;
        case kFszFuncSlope:
            if (right) {
                Repaint();
                MarkSlopeNodes(p);
                p.FuncNo = kFszFuncSlopePoints;
                host_.ShowInfoPanelAt(x, y, s.InfoCaption);
                return;
            }
            if (!hoverOk) return;
            for (int32_t k = 0; k < Clamp(p.SpanCounts[p.HoverStreet], kFszMaxSegments); ++k) {
                int32_t& state = p.Spans[p.HoverStreet][k].BeamState;
                state = state == kMarkHover ? kMarkOutline : 0;
                DrawSpan(p.HoverStreet, k, state);
            }
            s.LabelStreet = kNoPoint;
            s.HoverLit = 0;
            return;
        case kFszFuncSlopePoints:
            s.PanelOpen = 1;
            if (right)
                Apply();
            else
                p.Panel.FocusedControl = "cbxSlantHigh";
            return;
        case kFszFuncSection:
            if (right || !hoverOk) return;
            s.SectionStreet = p.HoverStreet;
            host_.ShowSection(s.SectionStreet);
            return;
        default:
            return;
    }
}

void FszMouse::DrawOverlays(Canvas& c) const {
    if (DragFrameShown()) DrawZoomFrame(c, s.DragRect[0], s.DragRect[1], s.DragRect[2], s.DragRect[3]);
    if (RubberShown() && Live(p.PickFirst)) {
        c.pen = {clWhite, 1, PenStyle::Dot};
        c.MoveTo(s.RubberStartX, s.RubberStartY);
        c.LineTo(p.MouseX, p.MouseY);
    }
    FzDrawState st;
    FzDraw draw(p, c, st);
    // The preview lies in the slot after the last street, which the plan's drawing leaves out.
    if (ArcPreviewShown() && p.SpanLineCount >= 0 && p.SpanLineCount < kFszMaxStreets) {
        const FszSpanRecord& pre = p.Spans[p.SpanLineCount][0];
        const int32_t a = pre.BeamArcStart, b = pre.BeamArcEnd;
        if (pre.SegType == kSegArc && Live(a) && Live(b)) {
            const int32_t x = PlanScreenX(p, pre.ArcCentreX), y = PlanScreenY(p, pre.ArcCentreY);
            const auto r =
                static_cast<int32_t>(std::nearbyint(double(pre.ArcRadius) * 1000.0 * p.ScreenScale));
            c.pen = {clYellow, 1, PenStyle::Solid};
            c.Arc(x - r, y - r, x + r, y + r, PointScreenX(a), PointScreenY(a), PointScreenX(b),
                  PointScreenY(b));
        }
    }
    // A marked segment under the cursor, drawn over the picture each time, not into it.
    for (const auto& [street, segment] : s.LitMarked) {
        if (street < 0 || street >= Clamp(p.SpanLineCount, kFszMaxStreets) || segment < 0 ||
            segment >= Clamp(p.SpanCounts[street], kFszMaxSegments))
            continue;
        int32_t& state = p.Spans[street][segment].BeamState;
        if (state != kMarkOutline) continue;
        state = kFzMarkXorOnce;
        draw.DrawSpanLine(street, segment);
        state = kMarkOutline;
    }
}

}  // namespace tesk
