#include "core/plan/FszChecks.h"

#include <algorithm>
#include <cmath>

#include "core/base/Geometry.h"
#include "core/base/LineDirection.h"
#include "core/base/Messages.h"
#include "core/state/Global.h"

namespace tesk {
namespace {

constexpr int kDiaLast = 100;

bool ValidNode(const FszPlan& p, int32_t v) {
    return v >= 0 && v < std::min<int32_t>(p.NodeCount, kFszMaxPoints);
}

void Refuse(FszPlan& plan, const char* text) {
    Messages().Show(MsgKind::Information, text, MsgButtons::Ok, MsgResult::Ok);
    ++plan.Panel.RepaintRequests;
}

template <class F>
void ForEachSpan(FszPlan& plan, F f) {
    const int32_t streets = std::clamp<int32_t>(plan.SpanLineCount, 0, kFszMaxStreets);
    for (int32_t s = 0; s < streets; ++s) {
        const int32_t n = std::clamp<int32_t>(plan.SpanCounts[s], 0, kFszMaxSegments);
        for (int32_t k = 0; k < n; ++k) f(s, k, n);
    }
}

// A run end that continues through the span's end next to a hidden span ends there.
void CloseEnd(int32_t& straight, int32_t& arc, bool atHidden) {
    const bool continues = straight < 0 || arc < 0;
    if (!continues || !atHidden) return;
    if (straight < 0) straight += kRunContinues;
    if (arc < 0) arc += kRunContinues;
}

std::string Pair(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

bool NewLineIsClear(const FszPlan& plan) {
    if (!ValidNode(plan, plan.PickFirst) || !ValidNode(plan, plan.PickSecond)) return false;
    const GridNodeRecord& a = plan.Nodes[plan.PickFirst];
    const GridNodeRecord& b = plan.Nodes[plan.PickSecond];
    const GeoSegment line{a.X(), a.Y(), b.X(), b.Y()};
    for (int32_t i = 0; i < std::min<int32_t>(plan.NodeCount, kFszMaxPoints); ++i) {
        if (i == plan.PickFirst || i == plan.PickSecond || plan.Nodes[i].State < 0) continue;
        const float x = plan.Nodes[i].X(), y = plan.Nodes[i].Y();
        GeoPoint hit{};
        if (CrossSegments(line, {x, y, x, y}, hit, kIntersectVerticalPair)) return false;
    }
    return true;
}

bool CheckNewLine(FszPlan& plan, FszLineJoin& join) {
    join = {};
    if (plan.PickFirst == plan.PickSecond) {
        Refuse(plan, kSamePickMessage);
        return false;
    }
    if (!ValidNode(plan, plan.PickFirst) || !ValidNode(plan, plan.PickSecond)) return true;
    auto pos = [&](int32_t v) { return plan.Nodes[v]; };
    const float d = LineDirection(pos(plan.PickFirst).X(), pos(plan.PickFirst).Y(), pos(plan.PickSecond).X(),
                                  pos(plan.PickSecond).Y());
    for (int32_t s = 0; s < std::clamp<int32_t>(plan.StreetCount, 0, kFszMaxStreets); ++s) {
        const int32_t n = std::clamp<int32_t>(plan.SegmentCounts[s], 0, kFszMaxSegments);
        auto& segs = plan.Segments[s];
        int32_t a = -1, other = kNoPoint;
        for (int32_t k = 0; k < n && a < 0; ++k) {
            if (segs[k].From == plan.PickFirst)
                a = k, other = plan.PickSecond;
            else if (segs[k].From == plan.PickSecond)
                a = k, other = plan.PickFirst;
        }
        if (a < 0) continue;
        int32_t b = -1;
        for (int32_t k = 0; k < n && b < 0; ++k)
            if (segs[k].To == other) b = k;
        if (b < a) continue;
        bool live = false;
        for (int32_t k = a; k <= b; ++k) {
            const StreetSegmentRecord& g = segs[k];
            if (g.Type == kSegStraight && ValidNode(plan, g.From) && ValidNode(plan, g.To)) {
                const float e = LineDirection(pos(g.From).X(), pos(g.From).Y(), pos(g.To).X(), pos(g.To).Y());
                if (std::fabs(std::fabs(static_cast<double>(e)) - std::fabs(static_cast<double>(d))) <=
                    kGeoTol<double>) {
                    Refuse(plan, kOnExistingLineMessage);
                    return false;
                }
            }
            if (g.Type == kSegStraight || g.Type == kSegArc) live = true;
        }
        if (live) continue;
        // The line re-traces a hidden part of this street.
        for (int32_t k = a; k <= b; ++k) {
            segs[k].Type = kSegStraight;
            plan.Spans[s][k].SegType = kSegStraight;
        }
        join.JoinStreet = s;
        join.JoinSegment = a;
        ++plan.Panel.RepaintRequests;
        return true;
    }
    return true;
}

void CloseSpanEndsAtDeleted(FszPlan& plan) {
    ForEachSpan(plan, [&](int32_t s, int32_t j, int32_t n) {
        auto& row = plan.Spans[s];
        FszSpanRecord& span = row[j];
        const bool hidden = span.SegType == kSegHidden;
        const bool startAtHidden = hidden || (j > 0 && row[j - 1].SegType == kSegHidden);
        const bool endAtHidden = hidden || (j + 1 < n && row[j + 1].SegType == kSegHidden);
        CloseEnd(span.BeamStart, span.BeamArcStart, startAtHidden);
        CloseEnd(span.BeamEnd, span.BeamArcEnd, endAtHidden);
        CloseEnd(span.WallStart, span.WallArcStart, startAtHidden);
        CloseEnd(span.WallEnd, span.WallArcEnd, endAtHidden);
    });
}

FszRectChoice SelectPointsInRect(FszPlan& plan, const FszScreenRect& rect, int32_t mouseX, int32_t mouseY) {
    const int32_t points = std::clamp<int32_t>(plan.PointCount, 0, kFszMaxPoints);
    int32_t previous = kNoPoint;
    if (plan.MemberKind == kFszWall)
        for (int32_t i = 0; i < points && previous == kNoPoint; ++i)
            if (plan.Points[i].State == kMarkMarked) previous = i;
    const int32_t left = std::min(rect.X1, rect.X2), right = std::max(rect.X1, rect.X2);
    const int32_t top = std::min(rect.Y1, rect.Y2), bottom = std::max(rect.Y1, rect.Y2);
    FszRectChoice choice;
    choice.CurrentPoint = previous;
    bool previousInside = false;
    double nearest = 0;
    for (int32_t i = 0; i < points; ++i) {
        FszPointRecord& pt = plan.Points[i];
        if (pt.NodeState == -1) continue;
        const int32_t x = pt.ScreenX + pt.ScreenOffsetX, y = pt.ScreenY + pt.ScreenOffsetY;
        if (!(left < x && x < right && top < y && y < bottom)) continue;
        pt.State = kMarkMarked;
        const double dist =
            std::hypot(static_cast<double>(pt.ScreenX) - mouseX, static_cast<double>(pt.ScreenY) - mouseY);
        if (choice.Count == 0 || dist < nearest) {
            nearest = dist;
            choice.CurrentPoint = i;
        }
        if (i == previous) previousInside = true;
        ++choice.Count;
    }
    if (previous != kNoPoint) {
        if (choice.Count == 0)
            choice.Count = 1;
        else if (!previousInside)
            plan.Points[previous].State = 0;
    }
    return choice;
}

std::string FszDiameterName(int32_t index) {
    if (index < 0 || index > kDiaLast) return {};
    return Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(index)];
}

std::string ParseDiameterPair(std::string_view text) {
    const int exact = DiaRowOf(Defaults().MxRangeData.DiaNames, text, DiaMatch::Last);
    if (exact) return Pair(exact, 0);
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return Pair(0, 0);
    const int left = DiaRowOf(Defaults().MxRangeData.DiaNames, text.substr(0, dot), DiaMatch::First);
    if (!left) return Pair(0, 0);
    const int right = DiaRowOf(Defaults().MxRangeData.DiaNames, text.substr(dot + 1), DiaMatch::First);
    if (right) return Pair(left, right);
    // A short second name such as the "10" of "D13.10" takes the first letter of an entry.
    return Pair(left, ShortSecondDiaRow(Defaults().MxRangeData.DiaNames, text, left));
}

}  // namespace tesk
