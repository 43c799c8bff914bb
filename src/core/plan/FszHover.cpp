#include "core/plan/FszHover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/base/NumberFormat.h"
#include "core/grid/GridEdit.h"
#include "core/plan/FszApplyLine.h"
#include "core/plan/FszEdit.h"
#include "core/plan/FszInfoFill.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszLines.h"
#include "core/plan/FzDraw.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kEdgeMark = -1;  // outline edge of the slab under the cursor

int32_t Points(const FszPlan& p) { return std::clamp(p.PointCount, 0, kFszMaxPoints); }
int32_t Lines(const FszPlan& p) { return std::clamp(p.SpanLineCount, 0, kFszMaxStreets); }
int32_t SpansOf(const FszPlan& p, int32_t st) {
    return std::clamp(p.SpanCounts[static_cast<std::size_t>(st)], 0, kFszMaxSegments);
}
FszSpanRecord& SpanAt(FszPlan& p, int32_t st, int32_t k) {
    return p.Spans[static_cast<std::size_t>(st)][static_cast<std::size_t>(k)];
}
FszPointRecord& PointRef(FszPlan& p, int32_t i) { return p.Points[static_cast<std::size_t>(i)]; }
bool PointOk(const FszPlan& p, int32_t i) { return i >= 0 && i < Points(p); }
bool Live(const FszPlan& p, int32_t i) {
    return PointOk(p, i) && p.Points[static_cast<std::size_t>(i)].NodeState != -1;
}
bool IsLineKind(const FszPlan& p) { return p.MemberKind == kFszBeam || p.MemberKind == kFszWall; }

bool Near(int32_t a, int32_t b) { return std::abs(a - b) < kHoverPointPixels; }
bool PointUnder(const FszPointRecord& pt, int32_t x, int32_t y) {
    return Near(pt.ScreenX + pt.ScreenOffsetX, x) && Near(pt.ScreenY + pt.ScreenOffsetY, y);
}

std::string StreetName(const FszPlan& p, int32_t st) { return p.StreetNames[static_cast<std::size_t>(st)]; }

// Whether a segment of the street's grid (or with `beamEnds` a span by its beam end nodes)
// starts or ends at the point.
bool StreetTouches(const FszPlan& p, int32_t st, int32_t point, bool beamEnds) {
    const auto s = static_cast<std::size_t>(st);
    const int32_t n = std::clamp(beamEnds ? p.SpanCounts[s] : p.SegmentCounts[s], 0, kFszMaxSegments);
    for (int32_t k = 0; k < n; ++k) {
        const auto j = static_cast<std::size_t>(k);
        const int32_t from = FszRunPoint(beamEnds ? p.Spans[s][j].BeamStart : p.Segments[s][j].From);
        const int32_t to = FszRunPoint(beamEnds ? p.Spans[s][j].BeamEnd : p.Segments[s][j].To);
        if (from == point || to == point) return true;
    }
    return false;
}

// The first two streets through the point; " " for a missing one.
std::pair<std::string, std::string> StreetsTouching(const FszPlan& p, int32_t point, bool beamEnds = false) {
    std::pair<std::string, std::string> names{" ", " "};
    int found = 0;
    const int32_t streets = std::clamp(beamEnds ? p.SpanLineCount : p.StreetCount, 0, kFszMaxStreets);
    for (int32_t st = 0; st < streets && found < 2; ++st) {
        if (!StreetTouches(p, st, point, beamEnds)) continue;
        (found++ == 0 ? names.first : names.second) = StreetName(p, st);
    }
    return names;
}

// The first street other than `street` whose member of the kind ends at the point; " " for none.
std::string StreetEndingAt(const FszPlan& p, int32_t point, int32_t street, bool wall) {
    for (int32_t t = 0; t < Lines(p); ++t) {
        if (t == street) continue;
        for (int32_t k = 0; k < SpansOf(p, t); ++k) {
            const FszSpanRecord& sp = p.Spans[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)];
            if (FszRunPoint(wall ? sp.WallStart : sp.BeamStart) == point ||
                FszRunPoint(wall ? sp.WallEnd : sp.BeamEnd) == point)
                return StreetName(p, t);
        }
    }
    return " ";
}

// The little cross round the mouse, 3 pixels each way, in plan metres.
std::array<GeoSegment, 2> MouseCross(const FszPlan& p, int32_t x, int32_t y) {
    const double k1000 = static_cast<double>(p.ScreenScale) * 1000.0;
    const float mx = static_cast<float>((x - p.OriginX) / k1000),
                my = static_cast<float>((p.OriginY - y) / k1000);
    const float e = 0.003f / p.ScreenScale;
    return {GeoSegment{mx - e, my - e, mx + e, my + e}, GeoSegment{mx + e, my - e, mx - e, my + e}};
}

// The run the hover lights for a segment: the segment itself, or the beam or wall run through
// it on the kind's own fields.
std::optional<FszRunOnLine> RunAt(const FszPlan& p, int32_t st, int32_t k, bool member, bool wall) {
    const FszSpanRecord& seg = p.Spans[static_cast<std::size_t>(st)][static_cast<std::size_t>(k)];
    FszRunOnLine run{k, k, FszRunPoint(SpanStartField(seg, wall)), FszRunPoint(SpanEndField(seg, wall))};
    if (member) {
        const auto r = FindLineRun(p, st, k, wall);
        if (!r) return std::nullopt;
        const auto& line = p.Spans[static_cast<std::size_t>(st)];
        run = {r->First, r->Last, FszRunPoint(SpanStartField(line[static_cast<std::size_t>(r->First)], wall)),
               FszRunPoint(SpanEndField(line[static_cast<std::size_t>(r->Last)], wall))};
    }
    return run;
}

// A run's caption with its length: the chord, or the arc of the segment `seg` of it.
std::string CaptionOfRun(const FszPlan& p, int32_t street, const FszSpanRecord& seg,
                         const FszRunOnLine& run) {
    const GeoPoint a = FszPointPos(p, run.start), b = FszPointPos(p, run.end);
    const float length = seg.SegType == kSegArc
                             ? GridArcLength(a, {seg.ArcCentreX, seg.ArcCentreY}, b, seg.ArcRadius)
                             : std::hypot(b.x - a.x, b.y - a.y);
    return RunCaption(p, street, run.start, run.end, length);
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

// The same-member display taken off and put on again: the marks of the old value go.
void CycleComrade(FszPlan& p, FszHoverOut& out) {
    if (!p.Panel.cbComrade) return;
    ClearSameMembers(p);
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

// The lit run goes back: its spans (a marked line of the outline functions keeps its mark),
// with the same-member display every span of the kind.
void ClearLitRun(FszPlan& p, FszHoverState& h, FszHoverOut& out) {
    h.LitMarked.clear();
    const int32_t st = h.HoverRunFirst >= 0 ? p.HoverStreet : kNoPoint;
    if (st < 0 || st >= Lines(p)) return;
    const int32_t n = SpansOf(p, st);
    const bool member = IsLineKind(p);
    if (member && p.Panel.cbComrade)
        for (int32_t t = 0; t < Lines(p); ++t)
            for (int32_t k = 0; k < SpansOf(p, t); ++k) KindState(p, SpanAt(p, t, k)) = 0;
    const bool keep =
        !member && h.HoverRunFirst < n && SpanAt(p, st, h.HoverRunFirst).BeamState == kMarkOutline;
    for (int32_t k = h.HoverRunFirst; k <= h.HoverRunLast && k < n; ++k) {
        if (!keep) KindState(p, SpanAt(p, st, k)) = 0;
        out.Segments.emplace_back(st, k);
    }
    if (member && h.HoverRunFirst < n) out.Members.emplace_back(st, h.HoverRunFirst);
}

}  // namespace

int32_t SpanStartField(const FszSpanRecord& s, bool wall) {
    const bool arc = s.SegType == kSegArc;
    return wall ? (arc ? s.WallArcStart : s.WallStart) : (arc ? s.BeamArcStart : s.BeamStart);
}
int32_t SpanEndField(const FszSpanRecord& s, bool wall) {
    const bool arc = s.SegType == kSegArc;
    return wall ? (arc ? s.WallArcEnd : s.WallEnd) : (arc ? s.BeamArcEnd : s.BeamEnd);
}
int32_t& KindState(FszPlan& p, FszSpanRecord& s) {
    return p.MemberKind == kFszWall ? s.WallState : s.BeamState;
}

bool RunCrosses(const FszPlan& p, const FszSpanRecord& seg, const FszRunOnLine& run, const GeoSegment* cuts,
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

int32_t SlabLabelX(const FszPlan& p, const FszSlabRecord& r) {
    return p.OriginX + static_cast<int32_t>(std::nearbyint(r.LabelX * p.ScreenScale * 1000.0));
}
int32_t SlabLabelY(const FszPlan& p, const FszSlabRecord& r) {
    return p.OriginY - static_cast<int32_t>(std::nearbyint(r.LabelY * p.ScreenScale * 1000.0));
}

std::pair<std::string, std::string> StreetsThroughPoint(const FszPlan& plan, int32_t point) {
    return StreetsTouching(plan, point);
}

std::string PointCaption(const FszPlan& plan, int32_t point) {
    const auto [first, second] = StreetsThroughPoint(plan, point);
    return "[" + second + ":" + first + "]#" + std::to_string(point) + " *=" + FloorHeightText();
}

std::string RunCaption(const FszPlan& plan, int32_t street, int32_t startPoint, int32_t endPoint,
                       float length) {
    const std::string name = StreetName(plan, street);
    const bool wall = plan.MemberKind == kFszWall;
    return "(" + (name.empty() ? std::string("  ") : name) + ":" +
           StreetEndingAt(plan, startPoint, street, wall) + "-" +
           StreetEndingAt(plan, endPoint, street, wall) + ")*" + FloatToStr3(length) + "m";
}

std::string StreetCaption(const FszPlan& plan, int32_t street, int32_t segment) {
    return "(" + StreetName(plan, street) + ")  [#" + std::to_string(street + 1) + "," +
           std::to_string(segment + 1) + "]";
}

std::string SlabCaption(FszKind kind, int32_t slab) {
    return std::string(kind == kFszRPlate ? "耐圧版 : #" : "スラブ : #") + std::to_string(slab + 1);
}

int32_t PointAt(const FszPlan& plan, int32_t x, int32_t y, int32_t minState) {
    for (int32_t i = 0; i < Points(plan); ++i) {
        const FszPointRecord& pt = plan.Points[static_cast<std::size_t>(i)];
        if (pt.NodeState != -1 && pt.State > minState && PointUnder(pt, x, y)) return i;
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
    if (h.HoverLit && h.HoverPoint != p.CursorPoint && Live(p, h.HoverPoint)) {
        FszPointRecord& old = PointRef(p, h.HoverPoint);
        if (!(keepMarked && old.State == kMarkDelete)) old.State = 0;
        out.Points.push_back(h.HoverPoint);
        CycleComrade(p, out);
        h.HoverLit = 0;
    }
    if (h.HitFound && !h.HoverLit && Live(p, p.CursorPoint)) {
        FszPointRecord& pt = PointRef(p, p.CursorPoint);
        p.Panel.InfoCaption = PointCaption(p, p.CursorPoint);
        FillInfoPanel(p, FszInfoTarget::OfPoint(p.CursorPoint), placer);
        if (!(keepMarked && pt.State == kMarkDelete)) pt.State = kMarkMarked;
        out.Points.push_back(p.CursorPoint);
        out.PanelAt(pt.ScreenX + pt.ScreenOffsetX, pt.ScreenY + pt.ScreenOffsetY);
        h.HoverPoint = p.CursorPoint;
        h.HoverLit = 1;
    }
    h.HitFound = 0;
}

void ShowSegmentHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out,
                      FszFacePlacer* placer) {
    if (h.ArcSecondPicked || !(p.ScreenScale > 0)) return;
    const bool member = IsLineKind(p), wall = p.MemberKind == kFszWall;
    const bool lines = p.MemberKind == kFszPointsLines;
    const bool marksEnds = MarksEndPoints(p);
    const std::array<GeoSegment, 2> cross = MouseCross(p, x, y);
    h.HoverMouseX = x;
    h.HoverMouseY = y;
    for (int32_t st = 0; st < Lines(p); ++st) {
        const int32_t n = SpansOf(p, st);
        FszRunOnLine run;
        bool runKnown = false;
        for (int32_t k = 0; k < n; ++k) {
            FszSpanRecord& seg = SpanAt(p, st, k);
            if (seg.SegType == kSegHidden) continue;
            // A run is looked up once for all its segments.
            if (!runKnown || k > run.last || !member) {
                const auto found = RunAt(p, st, k, member, wall);
                if (!found) continue;
                run = *found;
                runKnown = true;
            }
            if (!Live(p, run.start) || !PointOk(p, run.end)) continue;
            if (!RunCrosses(p, seg, run, cross.data(), 2)) continue;
            const int32_t state = KindState(p, seg);
            const bool qualifies = member ? state >= 0 : (!lines || state >= 0 || state == kMarkOutline);
            if (!qualifies) continue;
            // The run lit already stays as it is, unless a click changed its state since.
            const bool same =
                h.HoverLit && p.HoverStreet == st && h.HoverRunFirst == run.first &&
                h.HoverRunLast == run.last &&
                (state == kMarkHover || (!member && state == kMarkOutline && !h.LitMarked.empty()));
            if (same && !p.Panel.cbComrade) continue;
            if (h.HoverLit) {
                ClearLitRun(p, h, out);
                if (marksEnds)
                    for (int32_t pt : {h.HoverStartNode, h.HoverEndNode})
                        if (Live(p, pt)) {
                            PointRef(p, pt).State = 0;
                            out.Points.push_back(pt);
                        }
            }
            p.HoverStreet = st;
            p.HoverSegment = k;
            h.HoverRunFirst = run.first;
            h.HoverRunLast = run.last;
            h.HoverStartNode = run.start;
            h.HoverEndNode = run.end;
            for (int32_t j = run.first; j <= run.last && j < n; ++j) {
                int32_t& js = KindState(p, SpanAt(p, st, j));
                if (!member && js == kMarkOutline) {
                    h.LitMarked.emplace_back(st, j);
                } else {
                    js = kMarkHover;
                    out.Segments.emplace_back(st, j);
                }
            }
            if (member) out.Members.emplace_back(st, run.first);
            if (marksEnds) {
                PointRef(p, run.start).State = kMarkOutline;
                PointRef(p, run.end).State = kFzMarkFirstEnd;
                out.Points.push_back(run.start);
                out.Points.push_back(run.end);
            }
            h.HoverLit = h.SegmentLit = 1;
            p.Panel.InfoCaption = CaptionOfRun(p, st, seg, run);
            FillInfoPanel(p, FszInfoTarget::OfRun(st, k, run.first, run.last), placer);
            out.PanelAt(x, y);
            h.HitFound = 0;
        }
    }
}

std::string MemberRunCaption(const FszPlan& p, int32_t street, int32_t segment) {
    if (street < 0 || street >= Lines(p) || segment < 0 || segment >= SpansOf(p, street)) return {};
    const auto run = RunAt(p, street, segment, true, p.MemberKind == kFszWall);
    if (!run || !PointOk(p, run->start) || !PointOk(p, run->end)) return {};
    return CaptionOfRun(p, street,
                        p.Spans[static_cast<std::size_t>(street)][static_cast<std::size_t>(segment)], *run);
}

void ShowSlabHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out) {
    h.HitFound = 0;
    auto& slabs = SlabsOf(p);
    const int32_t count =
        std::clamp(LiveSlabCount(p.MemberKind == kFszRPlate ? p.RPlateCount : p.SlabCount), 0, kFszMaxSlabs);
    int32_t found = kNoPoint;
    for (int32_t i = 0; i < count && found == kNoPoint; ++i) {
        const FszSlabRecord& s = slabs[static_cast<std::size_t>(i)];
        if (s.Reserved4 != -1 && Near(SlabLabelX(p, s), x) && Near(SlabLabelY(p, s), y)) found = i;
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
        SetOutlineEdges(p, slab, kEdgeMark, out);
        h.HoverLit = 1;
    }
    p.Panel.InfoCaption = SlabCaption(p.MemberKind, found);
    FillInfoPanel(p, FszInfoTarget::OfSlab(found), nullptr);
    out.PanelAt(SlabLabelX(p, slab), SlabLabelY(p, slab));
}

void ShowStreetHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out) {
    if (!(p.ScreenScale > 0)) return;
    const bool member = IsLineKind(p), wall = p.MemberKind == kFszWall;
    const std::array<GeoSegment, 2> cross = MouseCross(p, x, y);
    for (int32_t st = 0; st < Lines(p); ++st) {
        const int32_t n = SpansOf(p, st);
        for (int32_t k = 0; k < n; ++k) {
            const FszSpanRecord& seg = SpanAt(p, st, k);
            if (seg.SegType == kSegHidden || seg.BeamStart == -1 || seg.BeamEnd == -1) continue;
            FszRunOnLine run = *RunAt(p, st, k, false, false);
            if (member)
                if (const auto r = RunAt(p, st, k, true, wall)) run = *r;
            if (!Live(p, run.start) || !PointOk(p, run.end)) continue;
            if (!RunCrosses(p, seg, run, cross.data(), 2)) continue;
            if (h.HoverLit && p.HoverStreet == st) {
                p.HoverSegment = k;
                continue;  // the street is lit already
            }
            const int32_t old = p.HoverStreet;
            h.LitMarked.clear();
            if (h.HoverLit && old >= 0 && old < Lines(p))
                for (int32_t j = 0; j < SpansOf(p, old); ++j) {
                    FszSpanRecord& r = SpanAt(p, old, j);
                    if (r.BeamState != kMarkOutline) r.BeamState = 0;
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
            if (member) MarkMemberRuns(p, st);
            for (int32_t j = 0; j < n; ++j) {
                int32_t& js = KindState(p, SpanAt(p, st, j));
                if (member) {
                    out.Segments.emplace_back(st, j);
                } else if (js == kMarkOutline) {
                    h.LitMarked.emplace_back(st, j);
                } else {
                    js = kMarkHover;
                    out.Segments.emplace_back(st, j);
                }
            }
            h.HoverLit = 1;
            h.LabelStreet = st;
            h.HitFound = 0;
        }
    }
}

void ShowSlopePointHover(FszPlan& p, FszHoverState& h, int32_t x, int32_t y, FszHoverOut& out) {
    h.HitFound = 0;
    const int32_t found = PointAt(p, x, y, kSlopeMarked);
    if (found == kNoPoint || found == h.HoverPoint) return;
    p.CursorPoint = found;
    if (h.HoverLit && Live(p, h.HoverPoint)) out.Points.push_back(h.HoverPoint);
    const auto [first, second] = StreetsTouching(p, found, true);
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
    for (int32_t i = 0; i < Points(p) && found == kNoPoint; ++i) {
        if (!PointUnder(p.Points[static_cast<std::size_t>(i)], x, y)) continue;
        for (int32_t k = 0; k < SpansOf(p, st); ++k) {
            const FszSpanRecord& s = SpanAt(p, st, k);
            if (FszRunPoint(SpanStartField(s, false)) == i || FszRunPoint(SpanEndField(s, false)) == i) {
                found = i;
                break;
            }
        }
    }
    if (found == kNoPoint) return;
    p.CursorPoint = found;
    if (h.HoverLit && h.HoverPoint != found && Live(p, h.HoverPoint)) {
        PointRef(p, h.HoverPoint).State = 0;
        out.Points.push_back(h.HoverPoint);
    }
    const auto [first, second] = StreetsThroughPoint(p, found);
    p.Panel.InfoCaption = "[" + second + ":" + first + "]";
    FillInfoPanel(p, FszInfoTarget::OfPoint(found), nullptr);
    FszPointRecord& pt = PointRef(p, found);
    if (pt.State != kMarkMarked) out.PanelAt(x, y);
    pt.State = kMarkMarked;
    out.Points.push_back(found);
    h.HoverPoint = found;
    h.HoverLit = 1;
}

}  // namespace tesk
