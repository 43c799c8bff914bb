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

bool IsFootingName(std::string_view n) { return !n.empty() && (n[0] == 'F' || n[0] == 'f'); }
bool IsColumnName(std::string_view n) { return !n.empty() && (n[0] == 'C' || n[0] == 'c'); }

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

FszMouse::FszMouse(FszPlan& plan, const FszFunctionState& functions, FszMouseHost& host,
                   std::filesystem::path dir)
    : p(plan), functions_(functions), host_(host), dir_(std::move(dir)) {}

bool FszMouse::Live(int32_t point) const {
    return point >= 0 && point < Clamp(p.PointCount, kFszMaxPoints) && p.Points[point].NodeState != -1;
}

int32_t FszMouse::PointScreenX(int32_t point) const {
    return p.Points[point].ScreenX + p.Points[point].ScreenOffsetX;
}
int32_t FszMouse::PointScreenY(int32_t point) const {
    return p.Points[point].ScreenY + p.Points[point].ScreenOffsetY;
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
    fresh.RightButton = s.RightButton;  // kept until the next press: its release still reads it
    fresh.DragRectEnabled = s.DragRectEnabled;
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
    s.RubberOn = s.RubberDrawn = s.Hover.SegmentLit = 0;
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
    if (s.PanelOpen) return;
    hoverOut_.Clear();
    switch (HoverOf(p.MemberKind, p.FuncNo, functions_.MemberPage)) {
        case FszHover::Point:
            PointHover(x, y);
            return;
        case FszHover::Segment:
            ShowSegmentHover(p, s.Hover, x, y, hoverOut_, FacePlacer);
            HoverDone(!IsLines());
            return;
        case FszHover::Street:
            ShowStreetHover(p, s.Hover, x, y, hoverOut_);
            HoverDone(false);
            return;
        case FszHover::Slab:
        case FszHover::RPlate:
            ShowSlabHover(p, s.Hover, x, y, hoverOut_);
            HoverDone(false);
            return;
        case FszHover::SplitPoint:
            ShowSplitPointHover(p, s.Hover, x, y, hoverOut_);
            HoverDone(false);
            return;
        case FszHover::SlopePoint:
            ShowSlopePointHover(p, s.Hover, x, y, hoverOut_);
            HoverDone(false);
            return;
        case FszHover::None:
            return;
    }
}

void FszMouse::PointHover(int32_t x, int32_t y) {
    if (s.PanelOpen) return;
    hoverOut_.Clear();
    ShowPointHover(p, s.Hover, x, y, hoverOut_, FacePlacer);
    HoverDone(!IsLines());
}

FszInfoTarget FszMouse::InfoTarget() const {
    if (s.Chosen) return *s.Chosen;
    switch (HoverOf(p.MemberKind, p.FuncNo, functions_.MemberPage)) {
        case FszHover::Segment:
            return FszInfoTarget::OfRun(p.HoverStreet, p.HoverSegment, s.Hover.HoverRunFirst,
                                        s.Hover.HoverRunLast);
        case FszHover::Street:
            return FszInfoTarget::OfRun(p.HoverStreet, p.HoverSegment, 0, 0);
        case FszHover::Slab:
        case FszHover::RPlate:
            return FszInfoTarget::OfSlab(s.Hover.HoverSlab);
        default:
            return FszInfoTarget::OfPoint(p.CursorPoint);
    }
}

std::optional<FszInfoTarget> FszMouse::ChosenTarget() const {
    const bool faces = p.FuncNo == kFszFuncFCEccentricity;  // the same number for the line kinds
    const int32_t streets = Clamp(p.SpanLineCount, kFszMaxStreets);
    auto segmentOk = [&](int32_t st, int32_t k) {
        return st >= 0 && st < streets && k >= 0 && k < Clamp(p.SpanCounts[st], kFszMaxSegments);
    };
    switch (p.MemberKind) {
        case kFszFootingColumn: {
            if (!Live(s.RefPoint)) return std::nullopt;
            const bool hoverKept = Live(p.CursorPoint) && p.Points[p.CursorPoint].State == kMarkMarked;
            if (!faces && (!Live(p.CursorPoint) || hoverKept)) return std::nullopt;
            return FszInfoTarget::OfPoint(s.RefPoint);
        }
        case kFszBeam:
        case kFszWall: {
            if (!segmentOk(s.RefStreet, s.RefSegment)) return std::nullopt;
            const bool hovered = segmentOk(p.HoverStreet, p.HoverSegment);
            const bool hoverKept =
                hovered && KindState(p, p.Spans[p.HoverStreet][p.HoverSegment]) == kMarkMarked;
            if (!faces && (!hovered || hoverKept)) return std::nullopt;
            const auto run = FindLineRun(p, s.RefStreet, s.RefSegment, p.MemberKind == kFszWall);
            return FszInfoTarget::OfRun(s.RefStreet, s.RefSegment, run ? run->First : s.RefSegment,
                                        run ? run->Last : s.RefSegment);
        }
        case kFszRPlate:
        case kFszSlab: {
            const bool rplate = p.MemberKind == kFszRPlate;
            const auto& list = rplate ? p.RPlates : p.Slabs;
            const int32_t count = Clamp(LiveSlabCount(rplate ? p.RPlateCount : p.SlabCount), kFszMaxSlabs);
            const int32_t hovered = s.Hover.HoverSlab;
            if (s.RefPoint < 0 || s.RefPoint >= count || hovered < 0 || hovered >= count) return std::nullopt;
            if (list[hovered].State == kMarkMarked) return std::nullopt;
            return FszInfoTarget::OfSlab(s.RefPoint);
        }
        case kFszPointsLines:
            break;
    }
    return std::nullopt;
}

void FszMouse::ShowChosenPanel(const char* focus, int32_t x, int32_t y) {
    ShowChosen();
    OpenPanel(focus);
    host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
}

void FszMouse::ShowChosen() {
    s.Chosen = ChosenTarget();
    if (!s.Chosen) return;
    // The same-member display stays with the hovered value: marking now would take chosen
    // members out of the selection.
    const bool same = std::exchange(p.Panel.cbComrade, false);
    tesk::FillInfoPanel(p, *s.Chosen, FacePlacer);
    p.Panel.cbComrade = same;
    const FszInfoTarget& t = *s.Chosen;
    if (t.Point != kNoPoint)
        p.Panel.InfoCaption = PointCaption(p, t.Point);
    else if (t.Slab != kNoPoint)
        p.Panel.InfoCaption = SlabCaption(p.MemberKind, t.Slab);
    else if (std::string run = MemberRunCaption(p, t.Street, t.Segment); !run.empty())
        p.Panel.InfoCaption = std::move(run);
    host_.FillInfoPanel();
}

// The records the hover changed are drawn as they are marked now; a slope candidate as its
// negated state, which it keeps.
void FszMouse::HoverDone(bool withMembers) {
    const FszHoverOut& out = hoverOut_;
    for (const auto& [street, segment] : out.Segments)
        DrawSpan(street, segment, KindState(p, p.Spans[street][segment]));
    for (const auto& [street, segment] : out.Members) DrawMember(street, segment);
    for (int32_t point : out.Points) DrawPoint(point, p.Points[point].State, withMembers);
    if (out.Candidate != kNoPoint) DrawPoint(out.Candidate, -p.Points[out.Candidate].State, false);
    for (int32_t slab : out.SlabLabels) {
        const auto& list = p.MemberKind == kFszRPlate ? p.RPlates : p.Slabs;
        DrawSlabLabel(slab, list[slab].State);
    }
    if (out.ComradeCycled) {
        Repaint();
        host_.MarkSameMembers();
    }
    if (out.ShowPanel) {
        host_.FillInfoPanel();
        host_.ShowInfoPanelAt(out.PanelX, out.PanelY, p.Panel.InfoCaption);
    }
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
                const int32_t a = FszRunPoint(SpanStartField(seg, false)),
                              b = FszRunPoint(SpanEndField(seg, false));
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
                const FszRunOnLine run{r->First, r->Last,
                                       FszRunPoint(SpanStartField(p.Spans[st][r->First], wall)),
                                       FszRunPoint(SpanEndField(p.Spans[st][r->Last], wall))};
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
    const int32_t runLength = s.Hover.HoverRunLast - s.Hover.HoverRunFirst + 1;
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
                const int32_t a = FszRunPoint(SpanStartField(seg, wall)),
                              b = FszRunPoint(SpanEndField(seg, wall));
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
        const int32_t lx = SlabLabelX(p, r), ly = SlabLabelY(p, r);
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
                ShowChosen();
                OpenPanel("cbxFCName");
                if (p.Panel.cbxFCName.empty()) p.Panel.cbxFCName = AppState().CurrentFloor == 1 ? "F" : "C";
                host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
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
            ShowChosen();
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
            s.PanelFocusKept = 1;
            return;
        case kFszFuncRotation:
            if (right) return ResetInput();
            RotationClick();
            if (s.PanelOpen) host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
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
            ShowChosenPanel("cbxFCHeight", x, y);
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
            ShowChosenPanel("cbxSetBackX", x, y);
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
            ShowChosenPanel("cbxGL", x, y);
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
            const int32_t a = FszRunPoint(SpanStartField(seg, false)),
                          b = FszRunPoint(SpanEndField(seg, false));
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
            ShowChosen();
            open(wall ? "cbxWName" : "cbxGName");
            if (wall && p.Panel.cbxWName.empty()) p.Panel.cbxWName = "W";
            if (!wall && p.Panel.cbxGName.empty())
                p.Panel.cbxGName = AppState().CurrentFloor == 1 ? "FG" : "G";
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
            return;
        case kFszFuncLineEccentricity:
            if (right) return ApplyAndReset();
            open(wall ? "cbxWRefFace" : "cbxGRefFace");
            s.PanelFocusKept = 1;
            ShowChosen();
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
            return;
        case kFszFuncLineLevels:
            if (right) return ApplyAndReset();
            ShowChosen();
            open(wall ? "cbxWallHeightSt" : "cbxSLSt");
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
            return;
        case kFszFuncBeamEnds:  // walls: the openings
            if (wall) {
                if (right) {
                    if (p.Panel.edSPWFormulaEntry.empty()) return;
                    Repaint();
                    return ApplyAndReset();
                }
                // Beside every wall the input stays free: an open input stops the hover, whose
                // panel carries the entry.
                if (s.SelectedCount == 0) return;
                ShowChosen();
                open("edSPWFormulaEntry");
                s.PlaceX = x;
                s.PlaceY = y;
                if (p.OpeningPosition > 9) p.Panel.edSPWFormulaEntry = "W*";
                if (p.OpeningPosition > 12) p.Panel.edSPWFormulaEntry = "H*";
                return;
            }
            if (right) return ApplyAndReset();
            ShowChosen();
            open(kFszFocusField);
            s.PanelFocusKept = 1;
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
            return;
        case kFszFuncSpans:
            if (right || !hoverOk) return;
            MarkMemberRuns(p, p.HoverStreet);
            Repaint();
            p.FuncNo = kFszFuncSpanSplit;
            host_.FillInfoPanel();
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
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
            ShowChosen();
            OpenPanel("cbxSName");
            if (p.Panel.cbxSName.empty())
                p.Panel.cbxSName = rplate ? "FS" : AppState().CurrentFloor == 1 ? "DS" : "S";
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
            return;
        case kFszFuncSlabLevel:
            if (right) return ApplyAndReset();
            if (s.SelectedCount == 0) return;
            ShowChosenPanel("cbxSLevel", x, y);
            return;
        case kFszFuncSlabOpening:
        case kFszFuncSlabStep:
            if (!right && s.SelectedCount == 0) return;  // as for the walls' openings
            s.PanelOpen = 1;
            Repaint();
            if (right) {
                if (!p.Panel.edSPWFormulaEntry.empty()) ApplyAndReset();
                return;
            }
            ShowChosen();
            OpenPanel("edSPWFormulaEntry");
            s.PlaceX = x;
            s.PlaceY = y;
            if (p.OpeningPosition > 9) p.Panel.edSPWFormulaEntry = "L*";
            if (p.OpeningPosition > 12) p.Panel.edSPWFormulaEntry = "S*";
            return;
        case kFszFuncSlabBelow:
            if (right) return ApplyAndReset();
            if (s.SelectedCount == 0) return;
            ShowChosen();
            OpenPanel(kFszFocusField);
            s.PanelFocusKept = 1;
            host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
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
                host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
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
            s.RubberOn = s.RubberDrawn = s.Hover.SegmentLit = s.Hover.ArcSecondPicked = s.ArcShown = 0;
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

bool FszMouse::RiseAwaited() const { return IsLines() && p.FuncNo == kFszFuncArc && s.Hover.ArcSecondPicked; }

void FszMouse::RiseEntered() {
    if (!RiseAwaited()) return;
    const std::optional<float> rise = CheckedReal(p.Panel.cbxGBWR, std::nullopt);
    if (!rise) return;
    if (!(std::fabs(*rise) > 0.1f)) {
        Messages().Notice(kNoCircleMessage);
        return;
    }
    MarkOutlinesStale(p);
    if (!MakePlanArc(p)) {
        s.ArcShown = 0;
        s.PickReady = 1;
        return;
    }
    ArcMade();
}

void FszMouse::ArcMade() {
    if (!RiseAwaited()) return;
    s.PickReady = 0;
    s.ArcShown = 1;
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
                host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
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
            if (right || !s.PickReady || s.Hover.ArcSecondPicked) return;
            p.PickSecond = p.CursorPoint;
            if (p.PickSecond == p.PickFirst || !Live(p.PickFirst) || !Live(p.PickSecond)) {
                Messages().Notice(kFullCircleMessage);
                ResetInput();
                return;
            }
            p.ArcPick2 = p.PickSecond;
            s.RubberOn = s.RubberDrawn = 0;
            s.Hover.ArcSecondPicked = 1;
            OpenPanel("cbxGBWR");
            s.ClickX = PointScreenX(p.PickSecond);
            s.ClickY = PointScreenY(p.PickSecond);
            s.ArcReady = 0;
            host_.ShowInfoPanelAt(s.ClickX, s.ClickY, p.Panel.InfoCaption);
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
                    s.Hover.HoverLit = 0;  // the next move lights the street in its new state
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
                p.Panel.InfoCaption = "Base St. = [ " + name + " ]";
                host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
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
                host_.ShowInfoPanelAt(x, y, p.Panel.InfoCaption);
                return;
            }
            if (!hoverOk) return;
            for (int32_t k = 0; k < Clamp(p.SpanCounts[p.HoverStreet], kFszMaxSegments); ++k) {
                int32_t& state = p.Spans[p.HoverStreet][k].BeamState;
                state = state == kMarkHover ? kMarkOutline : 0;
                DrawSpan(p.HoverStreet, k, state);
            }
            s.Hover.LabelStreet = kNoPoint;
            s.Hover.HoverLit = 0;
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
    for (const auto& [street, segment] : s.Hover.LitMarked) {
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
