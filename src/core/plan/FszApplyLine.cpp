#include "core/plan/FszApplyLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Geometry.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/plan/FszChecks.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszSection.h"

namespace tesk {
namespace {

constexpr int kMaxRunSteps = 10000;

int StreetsInUse(const FszPlan& p) { return std::clamp(p.SpanLineCount, 0, kFszMaxStreets); }
int SpansInUse(const FszPlan& p, int street) { return std::clamp(p.SpanCounts[street], 0, kFszMaxSegments); }

// Visits the spans whose beam (or wall) mark is set, street by street, segment by segment.
template <class F>
void EachMarkedSpan(FszPlan& p, bool wall, F&& f) {
    for (int s = 0; s < StreetsInUse(p); ++s)
        for (int k = 0; k < SpansInUse(p, s); ++k) {
            const FszSpanRecord& span = p.Spans[s][k];
            if ((wall ? span.WallState : span.BeamState) == kMarkMarked) f(s, k);
        }
}

int32_t& MarkOf(FszSpanRecord& span, bool wall) { return wall ? span.WallState : span.BeamState; }

int32_t RunStartField(const FszSpanRecord& s, bool wall, bool arc) {
    if (wall) return arc ? s.WallArcStart : s.WallStart;
    return arc ? s.BeamArcStart : s.BeamStart;
}

int32_t RunEndField(const FszSpanRecord& s, bool wall, bool arc) {
    if (wall) return arc ? s.WallArcEnd : s.WallEnd;
    return arc ? s.BeamArcEnd : s.BeamEnd;
}

float Distance(GeoPoint a, GeoPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The length of a segment as the levels run along it: the chord between its end points.
float ChordLength(const FszPlan& p, const FszSpanRecord& span) {
    const int32_t a = FszEndPoint(p, span.BeamStart);
    const int32_t b = FszEndPoint(p, span.BeamEnd);
    if (a == kNoPoint || b == kNoPoint) return 0;
    return Distance(FszPointPos(p, a), FszPointPos(p, b));
}

// How far a point lies from the line of a segment.
float DistanceToSpan(const FszPlan& p, const FszSpanRecord& span, GeoPoint q) {
    const bool arc = span.SegType == kSegArc;
    const int32_t a = FszEndPoint(p, arc ? span.BeamArcStart : span.BeamStart);
    const int32_t b = FszEndPoint(p, arc ? span.BeamArcEnd : span.BeamEnd);
    if (a == kNoPoint || b == kNoPoint) return std::numeric_limits<float>::max();
    const GeoPoint pa = FszPointPos(p, a), pb = FszPointPos(p, b);
    const float toEnds = std::min(Distance(q, pa), Distance(q, pb));
    if (arc) {
        const float r = span.ArcRadius;
        if (r <= 0) return toEnds;
        const float cx = span.ArcCentreX, cy = span.ArcCentreY;
        const float at = ArcAngleRatio(pa.x, pa.y, cx, cy, q.x, q.y, r);
        const float end = ArcAngleRatio(pa.x, pa.y, cx, cy, pb.x, pb.y, r);
        if (at > end) return toEnds;
        return std::fabs(Distance(q, {cx, cy}) - r);
    }
    const float dx = pb.x - pa.x, dy = pb.y - pa.y;
    const float len2 = dx * dx + dy * dy;
    if (len2 <= 0) return toEnds;
    const float t = std::clamp(((q.x - pa.x) * dx + (q.y - pa.y) * dy) / len2, 0.0f, 1.0f);
    return Distance(q, {pa.x + t * dx, pa.y + t * dy});
}

// --- names ---

void ApplyBeamName(FszPlan& p) {
    p.LineInputPending = 0;
    const std::string name = EnteredName(p, p.Panel.cbxGName, p.LastBeamName);
    EachMarkedSpan(p, false, [&](int s, int k) {
        FszSpanRecord& span = p.Spans[s][k];
        span.BeamState = 0;
        const bool arc = span.SegType == kSegArc;
        if (RunStartField(span, false, arc) >= 0) {
            span.BeamName.Set(name);
            // A member over several segments is named as a whole from its first segment.
            int j = k;
            for (int step = 0; step < kMaxRunSteps && RunEndField(p.Spans[s][j], false, arc) < 0; ++step) {
                if (++j >= SpansInUse(p, s)) break;
                p.Spans[s][j].BeamName.Set(name);
                p.Spans[s][j].BeamState = 0;
            }
        }
        p.StripFootingMode = 1;
        LoadGirderSection(p, name);
        p.StripFootingMode = 0;
        if (name.empty() || p.NoStripFooting) return;
        for (int32_t end : {span.BeamStart, span.BeamEnd}) {
            if (end < 0 || end >= std::clamp(p.PointCount, 0, kFszMaxPoints)) continue;
            FszPointRecord& pt = p.Points[end];
            pt.Name.Set(kDummyNodeName);
            pt.State = 0;
            pt.NodeState = 0;
        }
    });
}

// The openings of a wall segment whose wall is removed. An opening is linked to its run (to
// the run's first segment when it was placed), so the link alone does not say which segment
// it stands on: the segment nearest its point does. Openings standing on the removed segment
// go; the others of the run stay, linked to a segment that still has its wall.
void DropOpeningsOfSpan(FszPlan& p, int32_t street, int32_t segment) {
    const auto run = FindLineRun(p, street, segment, true);
    const int32_t first = run ? run->First : segment;
    const int32_t last = run ? run->Last : segment;
    auto& fixes = p.Fixes;
    for (auto it = fixes.begin(); it != fixes.end();) {
        if (it->Street != street || it->Segment < first || it->Segment > last) {
            ++it;
            continue;
        }
        int32_t on = segment;
        float best = std::numeric_limits<float>::max();
        for (int32_t k = first; k <= last; ++k) {
            const float d = DistanceToSpan(p, p.Spans[street][k], {it->X, it->Y});
            if (d < best) {
                best = d;
                on = k;
            }
        }
        bool keep = on != segment;
        if (keep && p.Spans[street][it->Segment].WallName.Empty()) {
            keep = !p.Spans[street][on].WallName.Empty();
            it->Segment = on;
        }
        it = keep ? it + 1 : fixes.erase(it);
    }
}

void ApplyWallName(FszPlan& p) {
    p.LineInputPending = 0;
    const std::string name = EnteredName(p, p.Panel.cbxWName, p.LastWallName);
    EachMarkedSpan(p, true, [&](int s, int k) {
        FszSpanRecord& span = p.Spans[s][k];
        span.WallName.Set(name);
        if (name.empty()) DropOpeningsOfSpan(p, s, k);
        span.WallState = 0;
    });
}

// --- eccentricity, levels, ends ---

void ApplyLineEccentricity(FszPlan& p, bool wall) {
    const std::string& text = wall ? p.Panel.cbxWRefFace : p.Panel.cbxGRefFace;
    float value = 0;
    if (text == kResetWord) {
        p.RefFacePos1 = kEccCentre;
    } else {
        const auto v = CheckedReal(text, std::nullopt);
        if (!v) return;
        value = *v;
    }
    EachMarkedSpan(p, wall, [&](int s, int k) {
        FszSpanRecord& span = p.Spans[s][k];
        (wall ? span.WallEccMode : span.BeamEccMode) = p.RefFacePos1;
        (wall ? span.WallEccValue : span.BeamEccValue) = value;
        MarkOf(span, wall) = 0;
    });
}

// Beam levels and wall heights run linearly over the whole run from the start value to the
// end value. An end left unset next to a set one counts as 0, so an unset value never leaks
// into the slope. The slope is taken over the same segment lengths it is accumulated along,
// so the run ends exactly at the end value whatever its bends.
void ApplyLineLevels(FszPlan& p, bool wall) {
    const std::string& startText = wall ? p.Panel.cbxWallHeightSt : p.Panel.cbxSLSt;
    const std::string& endText = wall ? p.Panel.cbxWallHeightEd : p.Panel.cbxSLEd;
    const auto sv = EnteredValue(startText, {{kResetWord, kPlanUnset}, {kNotSetWord, kPlanUnset}});
    if (!sv) return;
    const auto ev = EnteredValue(endText, {{kResetWord, kPlanUnset}, {kNotSetWord, kPlanUnset}});
    if (!ev) return;
    float s = *sv, e = *ev;
    if (s != e) {
        if (s > kUnsetAbove) s = 0;
        if (e > kUnsetAbove) e = 0;
    }
    EachMarkedSpan(p, wall, [&](int street, int j) {
        const auto run = FindLineRun(p, street, j, wall);
        if (!run) {
            MarkOf(p.Spans[street][j], wall) = 0;
            return;
        }
        p.RunFirst = run->First;
        p.RunLast = run->Last;
        double total = 0;
        for (int k = run->First; k <= run->Last; ++k) total += ChordLength(p, p.Spans[street][k]);
        const double slope = total > 0 ? (static_cast<double>(e) - s) / total : 0.0;
        double along = 0;
        float level = s;
        for (int k = run->First; k <= run->Last; ++k) {
            FszSpanRecord& span = p.Spans[street][k];
            along += ChordLength(p, span);
            const float next = k == run->Last && total > 0 ? e : static_cast<float>(s + slope * along);
            (wall ? span.WallHeightStart : span.BeamLevelStart) = level;
            (wall ? span.WallHeightEnd : span.BeamLevelEnd) = next;
            level = next;
            MarkOf(span, wall) = 0;
        }
    });
}

void ApplyBeamEnds(FszPlan& p) {
    const char* start = p.ExtStMode == -1 ? kEndCodeOuter : kEndCodeInner;
    const char* end = p.ExtEdMode == -1 ? kEndCodeOuter : kEndCodeInner;
    EachMarkedSpan(p, false, [&](int s, int k) {
        FszSpanRecord& span = p.Spans[s][k];
        span.BeamEndCodeStart.Set(start);
        span.BeamEndCodeEnd.Set(end);
        span.BeamState = 0;
    });
}

// --- wall openings ---

void ApplyWallOpenings(FszPlan& p, FszApplyPainter* painter) {
    const int32_t street = p.HoverStreet, hovered = p.HoverSegment;
    if (street < 0 || street >= StreetsInUse(p) || hovered < 0 || hovered >= SpansInUse(p, street)) return;
    const int32_t run = DrawMemberAtSpan(p, street, hovered, painter);
    const int32_t first = run / 1000, last = run % 1000;
    if (first < 0 || last < first || last >= SpansInUse(p, street)) return;
    const FszSpanRecord& head = p.Spans[street][first];
    const FszSpanRecord& tail = p.Spans[street][last];
    const bool arc = head.SegType == kSegArc;
    const int32_t a = FszEndPoint(p, arc ? head.BeamArcStart : head.BeamStart);
    const int32_t b = FszEndPoint(p, arc ? tail.BeamArcEnd : tail.BeamEnd);
    if (a == kNoPoint || b == kNoPoint) return;
    const GeoPoint ws = FszPointPos(p, a), we = FszPointPos(p, b);

    const float perMetre = p.ScreenScale * 1000.0f;
    if (perMetre == 0) return;
    const GeoPoint click{static_cast<float>(p.MouseX - p.OriginX) / perMetre,
                         static_cast<float>(p.OriginY - p.MouseY) / perMetre};
    GeoSegment check{};
    if (std::fabs(we.y - ws.y) < kGeoTol<float>) {
        check = {click.x, click.y - 10, click.x, click.y + 10};
    } else {
        const float m = -(we.x - ws.x) / (we.y - ws.y);
        check = {click.x + 10, click.y + 10 * m, click.x - 10, click.y - 10 * m};
    }

    GeoPoint foot{};
    bool found = false;
    if (!arc) {
        found = CrossSegments(check, {ws.x, ws.y, we.x, we.y}, foot);
    } else {
        const FszArcMidpoint mid = ArcSpanMidpoint(p, street, first, last);
        const GeoArc c{head.ArcCentreX,
                       head.ArcCentreY,
                       mid.ArcSagitta,
                       mid.ArcMidX,
                       mid.ArcMidY,
                       head.ArcRadius,
                       ws.x,
                       ws.y,
                       we.x,
                       we.y};
        bool f1 = false, f2 = false;
        GeoPoint p1{}, p2{};
        CrossArcSegment(c, check, f1, f2, p1, p2, kIntersectEndsAlt);
        // Crossed twice: the crossing nearer the click.
        if (f1 && f2) {
            foot = Distance(click, p1) <= Distance(click, p2) ? p1 : p2;
            found = true;
        } else if (f1 || f2) {
            foot = f1 ? p1 : p2;
            found = true;
        }
    }
    if (!found) {
        Messages().Notice(kOpeningMissedMessage);
        return;
    }

    std::string text(Trim(p.Panel.edSPWFormulaEntry, " \t"));
    int32_t position = p.OpeningPosition;
    if (const auto at = text.find(kBeamNameJoin); at != std::string::npos) {
        const std::string_view joined = std::string_view(kBeamNameJoin);
        const std::string after = text.substr(at + joined.size());
        position += 100 * static_cast<int32_t>(SjisLength(after));
        text.erase(at, joined.size());
    }
    FixRecord fix;
    fix.Name.Set(text);
    fix.Position = position;
    fix.CompositeA = fix.CompositeB = kCompositeInitial;
    fix.X = fix.X2 = foot.x;
    fix.Y = fix.Y2 = foot.y;
    fix.WallObject = kNoWallObject;
    fix.Street = street;
    fix.Segment = first;
    fix.Count = 1;
    for (int i = 0; i < std::max(p.OpeningMultiplier, 1); ++i) p.Fixes.push_back(fix);
    for (int k = first; k <= last; ++k) p.Spans[street][k].WallState = 0;
}

// --- end bars ---

bool MeansNone(std::string_view text) {
    const std::string_view t = Trim(text, " \t");
    return t.empty() || t == kResetWord || t == "0";
}

// The integers before and after the separator (none: the whole text and 0).
bool SplitInts(std::string_view text, char sep, int32_t& a, int32_t& b) {
    const auto at = text.find(sep);
    const auto x = CheckedInt(text.substr(0, at), std::nullopt);
    if (!x) return false;
    a = *x;
    b = 0;
    if (at == std::string_view::npos) return true;
    const auto y = CheckedInt(text.substr(at + 1), std::nullopt);
    if (!y) return false;
    b = *y;
    return true;
}

void ApplyWallEndBars(FszPlan& p) {
    std::string typed = p.Panel.cbxWCBD;
    std::string pair = ParseDiameterPair(typed);
    if (pair == "0/0") {
        typed = "D" + typed;
        pair = ParseDiameterPair(typed);
    }
    p.Panel.cbxWCBD = pair;
    const std::string counts = p.Panel.cbxWCBN;
    int32_t d1 = 0, d2 = 0, n1 = 0, n2 = 0;
    if (!MeansNone(typed) && !MeansNone(counts)) {
        if (!SplitInts(pair, '/', d1, d2) || !SplitInts(counts, '.', n1, n2)) return;
        if (d1 == 0 || n1 == 0) d1 = n1 = 0;
        if (d2 == 0 || n2 == 0) d2 = n2 = 0;
    }
    for (int i = 0; i < std::clamp(p.PointCount, 0, kFszMaxPoints); ++i) {
        FszPointRecord& pt = p.Points[i];
        if (pt.State != kMarkMarked) continue;
        FszIronRecord& bars = p.FszIronData[i];
        const bool first = d1 >= 1, second = d2 >= 1;
        bars.Dia1 = first ? d1 : 0;
        bars.Count1 = first ? n1 : 0;
        bars.Dia2 = second ? d2 : 0;
        bars.Count2 = second ? n2 : 0;
        pt.State = 0;
    }
}

}  // namespace

std::optional<FszLineRun> FindLineRun(const FszPlan& p, int32_t street, int32_t segment, bool wall) {
    if (street < 0 || street >= StreetsInUse(p) || segment < 0 || segment >= SpansInUse(p, street))
        return std::nullopt;
    const auto& spans = p.Spans[street];
    const bool arc = spans[segment].SegType == kSegArc;
    FszLineRun run;
    int32_t k = segment;
    while (k >= 0 && RunStartField(spans[k], wall, arc) < 0) --k;
    if (k < 0) return std::nullopt;
    run.First = k;
    k = segment;
    while (k < SpansInUse(p, street) && RunEndField(spans[k], wall, arc) < 0) ++k;
    if (k >= SpansInUse(p, street)) return std::nullopt;
    run.Last = k;
    return run;
}

void ApplyBeamValues(FszPlan& p) {
    switch (p.FuncNo) {
        case kFszFuncName:
            ApplyBeamName(p);
            break;
        case kFszFuncLineEccentricity:
            ApplyLineEccentricity(p, false);
            break;
        case kFszFuncLineLevels:
            ApplyLineLevels(p, false);
            break;
        case kFszFuncBeamEnds:
            ApplyBeamEnds(p);
            break;
        default:
            break;
    }
}

void ApplyWallValues(FszPlan& p, FszApplyPainter* painter) {
    switch (p.FuncNo) {
        case kFszFuncName:
            ApplyWallName(p);
            break;
        case kFszFuncLineEccentricity:
            ApplyLineEccentricity(p, true);
            break;
        case kFszFuncLineLevels:
            ApplyLineLevels(p, true);
            break;
        case kFszFuncWallFixes:
            ApplyWallOpenings(p, painter);
            break;
        case kFszFuncWallEndBars:
            ApplyWallEndBars(p);
            break;
        default:
            break;
    }
}

}  // namespace tesk
