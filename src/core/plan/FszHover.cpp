#include "core/plan/FszHover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/Geometry.h"
#include "core/base/NumberFormat.h"
#include "core/grid/GridEdit.h"
#include "core/plan/FszEdit.h"
#include "core/plan/FszInfoFill.h"
#include "core/plan/FszRuns.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kStateHover = kMarkHover;      // -99
constexpr int32_t kStateOutline = kMarkOutline;  // -100: a line marked by the outline functions
constexpr int32_t kStateRunStart = -100;
constexpr int32_t kStateRunEnd = -101;

int32_t Node(int32_t v) { return v < 0 ? v + kRunContinues : v; }
bool PointOk(const FszPlan& p, int32_t i) { return i >= 0 && i < std::min(p.PointCount, kFszMaxPoints); }
int32_t Lines(const FszPlan& p) { return std::clamp(p.SpanLineCount, 0, kFszMaxStreets); }
int32_t SpansOf(const FszPlan& p, int32_t st) {
    return std::clamp(p.SpanCounts[static_cast<std::size_t>(st)], 0, kFszMaxSegments);
}
FszSpanRecord& SpanAt(FszPlan& p, int32_t st, int32_t k) {
    return p.Spans[static_cast<std::size_t>(st)][static_cast<std::size_t>(k)];
}
FszPointRecord& PointRef(FszPlan& p, int32_t i) { return p.Points[static_cast<std::size_t>(i)]; }

bool Near(int32_t a, int32_t b) { return std::abs(a - b) < kHoverPointPixels; }
bool PointUnder(const FszPointRecord& pt, int32_t x, int32_t y) {
    return Near(pt.ScreenX + pt.ScreenOffsetX, x) && Near(pt.ScreenY + pt.ScreenOffsetY, y);
}

std::string StreetName(const FszPlan& p, int32_t st) { return p.StreetNames[static_cast<std::size_t>(st)]; }

// Whether a segment of the street's grid (or with `beamEnds` a span by its beam end nodes)
// starts or ends at one of the points.
bool StreetTouches(const FszPlan& p, int32_t st, int32_t a, int32_t b, bool beamEnds) {
    const auto s = static_cast<std::size_t>(st);
    const int32_t n = std::clamp(beamEnds ? p.SpanCounts[s] : p.SegmentCounts[s], 0, kFszMaxSegments);
    for (int32_t k = 0; k < n; ++k) {
        const auto j = static_cast<std::size_t>(k);
        const int32_t from = Node(beamEnds ? p.Spans[s][j].BeamStart : p.Segments[s][j].From);
        const int32_t to = Node(beamEnds ? p.Spans[s][j].BeamEnd : p.Segments[s][j].To);
        if (from == a || to == a || from == b || to == b) return true;
    }
    return false;
}

// The first two streets other than `except` touching the points; " " for a missing one.
std::pair<std::string, std::string> StreetsTouching(const FszPlan& p, int32_t except, int32_t a, int32_t b,
                                                    bool beamEnds = false) {
    std::pair<std::string, std::string> names{" ", " "};
    int found = 0;
    const int32_t streets = std::clamp(beamEnds ? p.SpanLineCount : p.StreetCount, 0, kFszMaxStreets);
    for (int32_t st = 0; st < streets && found < 2; ++st) {
        if (st == except || !StreetTouches(p, st, a, b, beamEnds)) continue;
        (found++ == 0 ? names.first : names.second) = StreetName(p, st);
    }
    return names;
}

GeoPoint PlanPoint(const FszPlan& p, int32_t i) {
    const FszPointRecord& pt = p.Points[static_cast<std::size_t>(i)];
    return {pt.X, pt.Y};
}

int32_t PixelX(const FszPlan& p, float x) {
    return p.OriginX + static_cast<int32_t>(std::lround(x * p.ScreenScale * 1000.0f));
}
int32_t PixelY(const FszPlan& p, float y) {
    return p.OriginY - static_cast<int32_t>(std::lround(y * p.ScreenScale * 1000.0f));
}

// The member tested for a segment: the segment itself, or the beam or wall run through it.
struct Member {
    int32_t first = 0, last = 0;
    int32_t start = kNoPoint, end = kNoPoint;
};

Member MemberOf(FszPlan& p, int32_t st, int32_t k) {
    Member m{k, k};
    const bool line = p.MemberKind == kFszBeam || p.MemberKind == kFszWall;
    if (line) {
        const int32_t run = DrawMemberAtSpan(p, st, k);
        m.first = std::clamp(run / 1000, 0, k);
        m.last = std::clamp(run % 1000, k, SpansOf(p, st) - 1);
    }
    const bool wall = p.MemberKind == kFszWall;
    const bool arc = SpanAt(p, st, k).SegType == kSegArc;
    const FszSpanRecord& a = SpanAt(p, st, m.first);
    const FszSpanRecord& b = SpanAt(p, st, m.last);
    m.start = Node(wall ? (arc ? a.WallArcStart : a.WallStart) : (arc ? a.BeamArcStart : a.BeamStart));
    m.end = Node(wall ? (arc ? b.WallArcEnd : b.WallEnd) : (arc ? b.BeamArcEnd : b.BeamEnd));
    return m;
}

// The mouse square's diagonals against the member's chord or arc.
bool MemberUnder(const FszPlan& p, const FszSpanRecord& s, const Member& m, GeoPoint mouse, float& length) {
    const GeoPoint a = PlanPoint(p, m.start), b = PlanPoint(p, m.end);
    const float e = 0.003f / p.ScreenScale;
    const GeoSegment d1{mouse.x - e, mouse.y - e, mouse.x + e, mouse.y + e};
    const GeoSegment d2{mouse.x + e, mouse.y - e, mouse.x - e, mouse.y + e};
    if (s.SegType == kSegArc) {
        length = GridArcLength(a, {s.ArcCentreX, s.ArcCentreY}, b, s.ArcRadius);
        const GeoArc c{s.ArcCentreX, s.ArcCentreY, s.ArcRise, s.ArcApexX, s.ArcApexY,
                       s.ArcRadius,  a.x,          a.y,       b.x,        b.y};
        bool f1 = false, f2 = false;
        GeoPoint p1{}, p2{};
        if (CrossArcSegment(c, d1, f1, f2, p1, p2, kIntersectEnds)) return true;
        return CrossArcSegment(c, d2, f1, f2, p1, p2, kIntersectEnds);
    }
    length = std::hypot(b.x - a.x, b.y - a.y);
    const GeoSegment chord{a.x, a.y, b.x, b.y};
    GeoPoint at{};
    return CrossSegments(chord, d1, at) || CrossSegments(chord, d2, at);
}

// The functions whose hover marks the run's end points too.
bool MarksEndPoints(const FszPlan& p) {
    switch (p.MemberKind) {
        case kFszBeam:
            return p.FuncNo == 3 || p.FuncNo == 4;
        case kFszWall:
            return p.FuncNo == 3;
        case kFszPointsLines:
            return p.FuncNo == 1 || p.FuncNo == 100;
        default:
            return false;
    }
}

int32_t& LineState(FszPlan& p, FszSpanRecord& s) {
    return p.MemberKind == kFszWall ? s.WallState : s.BeamState;
}

// The same-member display taken off and put on again: the marks of the old value go.
void CycleComrade(FszPlan& p, FszHoverOut& out) {
    if (!p.Panel.cbComrade) return;
    out.ComradeCycled = true;
    ++p.Panel.RepaintRequests;
}

std::array<FszSlabRecord, kFszMaxSlabs>& SlabsOf(FszPlan& p) {
    return p.MemberKind == kFszRPlate ? p.RPlates : p.Slabs;
}

void SetOutlineEdges(FszPlan& p, const FszSlabRecord& slab, int32_t state, FszHoverOut& out) {
    for (int e = 0; e < slab.EdgeCount(); ++e) {
        const int32_t st = slab.EdgeStreets[static_cast<std::size_t>(e)];
        const int32_t k = slab.EdgeSegments[static_cast<std::size_t>(e)];
        if (st < 0 || st >= Lines(p) || k < 0 || k >= SpansOf(p, st)) continue;
        SpanAt(p, st, k).BeamState = state;
        out.Segments.emplace_back(st, k);
    }
}

std::string FloorHeightText() {
    const int32_t floor = AppState().CurrentFloor;
    const auto& heights = Building().ProjectHeader.FloorHeights;
    const bool ok = floor >= 0 && static_cast<std::size_t>(floor) < heights.size();
    return FloatToStr3(ok ? heights[static_cast<std::size_t>(floor)] : 0.0f);
}

}  // namespace

std::pair<std::string, std::string> StreetsThroughPoint(const FszPlan& plan, int32_t point) {
    return StreetsTouching(plan, kNoPoint, point, point);
}

std::string PointCaption(const FszPlan& plan, int32_t point) {
    const auto [first, second] = StreetsThroughPoint(plan, point);
    return "[" + second + ":" + first + "]#" + std::to_string(point) + " *=" + FloorHeightText();
}

std::string RunCaption(const FszPlan& plan, int32_t street, int32_t startPoint, int32_t endPoint,
                       float length) {
    const std::string name = StreetName(plan, street);
    const auto [a, b] = StreetsTouching(plan, street, startPoint, endPoint);
    return "(" + (name.empty() ? std::string("  ") : name) + ":" + a + "-" + b + ")*" + FloatToStr3(length) +
           "m";
}

std::string StreetCaption(const FszPlan& plan, int32_t street, int32_t segment) {
    return "(" + StreetName(plan, street) + ")  [#" + std::to_string(street + 1) + "," +
           std::to_string(segment + 1) + "]";
}

std::string SlabCaption(FszKind kind, int32_t slab) {
    return std::string(kind == kFszRPlate ? "FSlab : #" : "Slab : #") + std::to_string(slab + 1);
}

int32_t PointAt(const FszPlan& plan, int32_t x, int32_t y) {
    for (int32_t i = 0; i < std::clamp(plan.PointCount, 0, kFszMaxPoints); ++i) {
        const FszPointRecord& pt = plan.Points[static_cast<std::size_t>(i)];
        if (pt.NodeState != -1 && PointUnder(pt, x, y)) return i;
    }
    return kNoPoint;
}

void ShowPointHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out,
                    FszFacePlacer* placer) {
    if (const int32_t found = PointAt(p, x, y); found != kNoPoint) {
        p.CursorPoint = found;
        h.HitFound = 1;
    }
    // In the delete-points function a point marked for deletion keeps its mark.
    const bool keepMarked = p.MemberKind == kFszPointsLines && p.FuncNo == 5;
    if (h.HoverLit && h.HoverPoint != p.CursorPoint && PointOk(p, h.HoverPoint)) {
        FszPointRecord& old = PointRef(p, h.HoverPoint);
        if (!(keepMarked && old.State == kStateHover)) old.State = 0;
        out.Points.push_back(h.HoverPoint);
        CycleComrade(p, out);
        h.HoverLit = 0;
    }
    if (!h.HitFound || h.HoverLit || !PointOk(p, p.CursorPoint)) return;
    FszPointRecord& pt = PointRef(p, p.CursorPoint);
    out.PanelX = pt.ScreenX + pt.ScreenOffsetX;
    out.PanelY = pt.ScreenY + pt.ScreenOffsetY;
    p.Panel.InfoCaption = PointCaption(p, p.CursorPoint);
    FillInfoPanel(p, FszInfoTarget::OfPoint(p.CursorPoint), placer);
    if (!(keepMarked && pt.State == kStateHover)) pt.State = kMarkMarked;
    out.Points.push_back(p.CursorPoint);
    out.ShowPanel = true;
    h.HoverPoint = p.CursorPoint;
    h.HoverLit = 1;
}

void ShowSegmentHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out,
                      FszFacePlacer* placer) {
    if (h.ArcSecondPicked || p.ScreenScale <= 0) return;
    const float scale = p.ScreenScale * 1000.0f;
    const GeoPoint mouse{(x - p.OriginX) / scale, (p.OriginY - y) / scale};
    const bool beam = p.MemberKind == kFszBeam, wall = p.MemberKind == kFszWall;
    const bool line = beam || wall;
    for (int32_t st = 0; st < Lines(p); ++st)
        for (int32_t k = 0; k < SpansOf(p, st); ++k) {
            FszSpanRecord& s = SpanAt(p, st, k);
            if (s.SegType == kSegHidden) continue;
            const Member m = MemberOf(p, st, k);
            if (!PointOk(p, m.start) || !PointOk(p, m.end)) continue;
            float length = 0;
            if (!MemberUnder(p, s, m, mouse, length)) continue;
            h.HoverMouseX = x;
            h.HoverMouseY = y;
            const int32_t state = line ? LineState(p, s) : s.BeamState;
            const bool qualifies =
                p.MemberKind == kFszRPlate || p.MemberKind == kFszSlab || (line && state >= 0) ||
                (p.MemberKind == kFszPointsLines && (state >= 0 || state == kStateOutline));
            if (!qualifies) continue;
            if (h.HoverLit && p.HoverStreet >= 0 && p.HoverStreet < Lines(p)) {
                const int32_t old = p.HoverStreet;
                const int32_t last = std::min(h.HoverRunLast, SpansOf(p, old) - 1);
                if (line && p.Panel.cbComrade) {
                    for (int32_t a = 0; a < Lines(p); ++a)
                        for (int32_t b = 0; b < SpansOf(p, a); ++b) LineState(p, SpanAt(p, a, b)) = 0;
                } else if (line) {
                    for (int32_t j = std::max(h.HoverRunFirst, 0); j <= last; ++j)
                        LineState(p, SpanAt(p, old, j)) = 0;
                } else if (h.HoverRunFirst >= 0 && h.HoverRunFirst <= last &&
                           SpanAt(p, old, h.HoverRunFirst).BeamState != kStateOutline) {
                    for (int32_t j = h.HoverRunFirst; j <= last; ++j) SpanAt(p, old, j).BeamState = 0;
                }
                for (int32_t j = std::max(h.HoverRunFirst, 0); j <= last; ++j)
                    out.Segments.emplace_back(old, j);
                if (line) out.Members.emplace_back(old, std::max(h.HoverRunFirst, 0));
                if (MarksEndPoints(p))
                    for (int32_t v : {h.HoverStartNode, h.HoverEndNode})
                        if (PointOk(p, v)) {
                            PointRef(p, v).State = 0;
                            out.Points.push_back(v);
                        }
            }
            p.HoverStreet = st;
            p.HoverSegment = k;
            h.HoverRunFirst = m.first;
            h.HoverRunLast = m.last;
            h.HoverStartNode = m.start;
            h.HoverEndNode = m.end;
            for (int32_t j = m.first; j <= m.last; ++j) {
                FszSpanRecord& r = SpanAt(p, st, j);
                if (line)
                    LineState(p, r) = kStateHover;
                else if (r.BeamState != kStateOutline)
                    r.BeamState = kStateHover;
                out.Segments.emplace_back(st, j);
            }
            if (line) out.Members.emplace_back(st, m.first);
            if (MarksEndPoints(p)) {
                PointRef(p, m.start).State = kStateRunStart;
                PointRef(p, m.end).State = kStateRunEnd;
                out.Points.push_back(m.start);
                out.Points.push_back(m.end);
            }
            h.HoverLit = 1;
            h.SegmentLit = 1;
            p.Panel.InfoCaption = RunCaption(p, st, m.start, m.end, length);
            FillInfoPanel(p, FszInfoTarget::OfRun(st, k, m.first, m.last), placer);
            out.PanelAt(x, y);
            h.HitFound = 0;
        }
}

void ShowSlabHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out) {
    h.HitFound = 0;
    auto& slabs = SlabsOf(p);
    const int32_t count =
        std::clamp(TrueSlabCount(p.MemberKind == kFszRPlate ? p.RPlateCount : p.SlabCount), 0, kFszMaxSlabs);
    int32_t found = kNoPoint;
    for (int32_t i = 0; i < count && found == kNoPoint; ++i) {
        const FszSlabRecord& s = slabs[static_cast<std::size_t>(i)];
        if (Near(PixelX(p, s.LabelX), x) && Near(PixelY(p, s.LabelY), y)) found = i;
    }
    if (found == kNoPoint) return;
    FszSlabRecord& slab = slabs[static_cast<std::size_t>(found)];
    if (found != h.HoverSlab) {
        if (h.HoverLit && slab.State != kMarkMarked && h.HoverSlab >= 0 && h.HoverSlab < count) {
            FszSlabRecord& old = slabs[static_cast<std::size_t>(h.HoverSlab)];
            old.State = 0;
            out.SlabLabels.push_back(h.HoverSlab);
            SetOutlineEdges(p, old, 0, out);
            CycleComrade(p, out);
        }
        h.HoverSlab = found;
        slab.State = kMarkMarked;
        out.SlabLabels.push_back(found);
        SetOutlineEdges(p, slab, -1, out);
        h.HoverLit = 1;
    }
    out.PanelX = PixelX(p, slab.LabelX);
    out.PanelY = PixelY(p, slab.LabelY);
    p.Panel.InfoCaption = SlabCaption(p.MemberKind, found);
    FillInfoPanel(p, FszInfoTarget::OfSlab(found), nullptr);
    out.ShowPanel = true;
    h.HitFound = 0;
}

void ShowStreetHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out) {
    if (p.ScreenScale <= 0) return;
    const float scale = p.ScreenScale * 1000.0f;
    const GeoPoint mouse{(x - p.OriginX) / scale, (p.OriginY - y) / scale};
    const bool line = p.MemberKind == kFszBeam || p.MemberKind == kFszWall;
    for (int32_t st = 0; st < Lines(p); ++st)
        for (int32_t k = 0; k < SpansOf(p, st); ++k) {
            const FszSpanRecord& s = SpanAt(p, st, k);
            if (s.SegType == kSegHidden || s.BeamStart == -1 || s.BeamEnd == -1) continue;
            const Member m = MemberOf(p, st, k);
            float length = 0;
            if (!PointOk(p, m.start) || !PointOk(p, m.end) || !MemberUnder(p, s, m, mouse, length)) continue;
            const int32_t old = p.HoverStreet;
            if (h.HoverLit && old >= 0 && old < Lines(p) && old != st)
                for (int32_t j = 0; j < SpansOf(p, old); ++j) {
                    FszSpanRecord& r = SpanAt(p, old, j);
                    if (r.BeamState != kStateOutline) r.BeamState = 0;
                    r.WallState = 0;
                    out.Segments.emplace_back(old, j);
                }
            p.HoverStreet = st;
            p.HoverSegment = k;
            if (st != h.LabelStreet) {
                FillInfoPanel(p, FszInfoTarget::OfRun(st, k, 0, 0), nullptr);
                p.Panel.InfoCaption = StreetCaption(p, st, k);
                out.PanelAt(x, y);
            }
            if (line) MarkMemberRuns(p, st);
            for (int32_t j = 0; j < SpansOf(p, st); ++j) {
                FszSpanRecord& r = SpanAt(p, st, j);
                if (!line && r.BeamState != kStateOutline) r.BeamState = kStateHover;
                out.Segments.emplace_back(st, j);
            }
            h.HoverLit = 1;
            h.LabelStreet = st;
            h.HitFound = 0;
        }
}

void ShowSlopePointHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out) {
    h.HitFound = 0;
    int32_t found = kNoPoint;
    for (int32_t i = 0; i < std::clamp(p.PointCount, 0, kFszMaxPoints) && found == kNoPoint; ++i) {
        const FszPointRecord& pt = p.Points[static_cast<std::size_t>(i)];
        if (pt.State > kSlopeMarked && PointUnder(pt, x, y)) found = i;
    }
    if (found == kNoPoint || found == h.HoverPoint) return;
    p.CursorPoint = found;
    if (h.HoverLit && PointOk(p, h.HoverPoint)) out.Points.push_back(h.HoverPoint);
    const auto [first, second] = StreetsTouching(p, kNoPoint, found, found, true);
    p.Panel.InfoCaption = "(" + second + ":" + first + ") *=" + FloorHeightText();
    FillInfoPanel(p, FszInfoTarget::OfPoint(found), nullptr);
    out.Candidate = found;
    out.PanelAt(x, y);
    h.HoverPoint = found;
    h.HoverLit = 1;
}

void ShowSplitPointHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out) {
    h.HitFound = 0;
    const int32_t st = p.HoverStreet;
    if (st < 0 || st >= Lines(p)) return;
    int32_t found = kNoPoint;
    for (int32_t i = 0; i < std::clamp(p.PointCount, 0, kFszMaxPoints) && found == kNoPoint; ++i) {
        if (!PointUnder(p.Points[static_cast<std::size_t>(i)], x, y)) continue;
        for (int32_t k = 0; k < SpansOf(p, st); ++k) {
            const FszSpanRecord& s = SpanAt(p, st, k);
            const bool arc = s.SegType == kSegArc;
            if (Node(arc ? s.BeamArcStart : s.BeamStart) == i || Node(arc ? s.BeamArcEnd : s.BeamEnd) == i) {
                found = i;
                break;
            }
        }
    }
    if (found == kNoPoint) return;
    p.CursorPoint = found;
    if (h.HoverLit && h.HoverPoint != found && PointOk(p, h.HoverPoint)) {
        PointRef(p, h.HoverPoint).State = 0;
        out.Points.push_back(h.HoverPoint);
    }
    const auto [first, second] = StreetsThroughPoint(p, found);
    p.Panel.InfoCaption = "[" + second + ":" + first + "]";
    FillInfoPanel(p, FszInfoTarget::OfPoint(found), nullptr);
    FszPointRecord& pt = PointRef(p, found);
    if (pt.State != kMarkMarked) {
        out.PanelAt(x, y);
    }
    pt.State = kMarkMarked;
    out.Points.push_back(found);
    h.HoverPoint = found;
    h.HoverLit = 1;
}

}  // namespace tesk
