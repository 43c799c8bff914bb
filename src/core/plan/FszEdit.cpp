#include "core/plan/FszEdit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/Geometry.h"
#include "core/base/LineDirection.h"
#include "core/base/Messages.h"
#include "core/grid/GridModel.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszOutline.h"

namespace tesk {

namespace {

void Notice(const char* text) { Messages().Show(MsgKind::Information, text, MsgButtons::Ok, MsgResult::Ok); }

bool Live(const FszSpanRecord& s) { return s.SegType == kSegStraight || s.SegType == kSegArc; }

// Direction of the straight span between its beam nodes; false for a span of no length.
bool SpanDirection(const FszPlan& plan, const FszSpanRecord& s, bool fromEnd, float& dir) {
    GeoPoint a = FszPointPos(plan, FszRunPoint(s.BeamStart)), b = FszPointPos(plan, FszRunPoint(s.BeamEnd));
    if (std::fabs(a.x - b.x) < kGeoTol<float> && std::fabs(a.y - b.y) < kGeoTol<float>) return false;
    if (fromEnd) std::swap(a, b);
    dir = LineDirection(a.x, a.y, b.x, b.y);
    return true;
}

// A span of no length agrees with any direction. `strict`: the difference must stay below
// the tolerance, else it may reach it.
bool DirectionsAgree(const FszPlan& plan, const FszSpanRecord& s1, const FszSpanRecord& s2, bool fromEnd,
                     bool strict) {
    float d1 = 0, d2 = 0;
    if (!SpanDirection(plan, s1, fromEnd, d1) || !SpanDirection(plan, s2, fromEnd, d2)) return true;
    const float diff = std::fabs(std::fabs(d1) - std::fabs(d2));
    return strict ? diff < kGeoTol<float> : diff <= kGeoTol<float>;
}

// A stored point reference after points were renumbered; a run going on keeps its - 10000.
int32_t Remap(int32_t stored, const std::vector<int32_t>& index) {
    const int32_t p = FszRunPoint(stored);
    if (p < 0 || p >= static_cast<int32_t>(index.size()) || index[p] < 0) return stored;
    return stored < 0 ? index[p] - kRunContinues : index[p];
}

void ClearSegmentSlot(FszPlan& plan, int32_t street, int32_t k) {
    plan.Segments[street][k] = StreetSegmentRecord{};
    plan.Spans[street][k] = FszSpanRecord{};
    plan.SlabSR[street][k] = FszSRRecord{};
    plan.RPlateSR[street][k] = FszSRRecord{};
    plan.SlabSRDetail[street][k] = FszSRDetailRecord{};
    plan.RPlateSRDetail[street][k] = FszSRDetailRecord{};
}

void CopyStreetSlot(FszPlan& plan, int32_t from, int32_t to, int32_t k) {
    plan.Segments[to][k] = plan.Segments[from][k];
    plan.Spans[to][k] = plan.Spans[from][k];
    plan.SlabSR[to][k] = plan.SlabSR[from][k];
    plan.RPlateSR[to][k] = plan.RPlateSR[from][k];
    plan.SlabSRDetail[to][k] = plan.SlabSRDetail[from][k];
    plan.RPlateSRDetail[to][k] = plan.RPlateSRDetail[from][k];
}

int32_t EndRef(const FszSpanRecord& s, bool wall) {
    const bool arc = s.SegType == kSegArc;
    if (wall) return arc ? s.WallArcEnd : s.WallEnd;
    return arc ? s.BeamArcEnd : s.BeamEnd;
}

}  // namespace

bool MarkPointForDelete(FszPlan& plan) {
    const int32_t p = plan.CursorPoint;
    if (p < 0 || p >= plan.PointCount) return false;
    int32_t count = 0, firstStreet = -1, firstSpan = -1;
    bool oneStreet = true;
    for (int32_t st = 0; st < plan.SpanLineCount; ++st)
        for (int32_t sg = 0; sg < plan.SpanCounts[st]; ++sg) {
            const FszSpanRecord& s = plan.Spans[st][sg];
            if (s.SegType == kSegHidden) continue;
            if (FszRunPoint(s.BeamStart) != p && FszRunPoint(s.BeamEnd) != p) continue;
            if (count++ == 0) {
                firstStreet = st;
                firstSpan = sg;
            } else if (st != firstStreet) {
                oneStreet = false;
            }
        }
    bool ok = p != 0 && count == 0;
    if (p != 0 && count == 2 && oneStreet && firstSpan + 1 < plan.SpanCounts[firstStreet]) {
        const FszSpanRecord& a = plan.Spans[firstStreet][firstSpan];
        const FszSpanRecord& b = plan.Spans[firstStreet][firstSpan + 1];
        if (a.SegType == kSegArc && b.SegType == kSegArc) ok = true;
        if (a.SegType == kSegStraight && b.SegType == kSegStraight)
            ok = DirectionsAgree(plan, a, b, false, true);
    }
    if (!ok) {
        Notice(kPointNotDeletableMessage);
        plan.Points[p].State = 0;
        return false;
    }
    plan.Points[p].State = kMarkDelete;
    return true;
}

void DeleteMarkedPoints(FszPlan& plan) {
    const int32_t n = plan.PointCount;
    std::vector<int32_t> index(static_cast<std::size_t>(n), -1);
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i)
        if (plan.Points[i].State != kMarkDelete) index[i] = kept++;
    if (kept == n) return;
    const auto gone = [&](int32_t stored) {
        const int32_t p = FszRunPoint(stored);
        return p >= 0 && p < n && index[p] < 0;
    };
    const auto startGone = [&](const StreetSegmentRecord& g) {
        return gone(g.From) || (g.Type == kSegArc && gone(g.ArcStart));
    };
    const auto endGone = [&](const StreetSegmentRecord& g) {
        return gone(g.To) || (g.Type == kSegArc && gone(g.ArcEnd));
    };

    std::vector<bool> fixKept(plan.Fixes.size(), false);
    for (int32_t st = 0; st < plan.StreetCount; ++st) {
        const int32_t count = plan.SpanCounts[st];
        std::vector<int32_t> target(static_cast<std::size_t>(count), -1);
        int32_t k = 0;
        for (int32_t i = 0; i < count;) {
            // Segments i..j join at deleted points into one.
            int32_t j = i;
            while (endGone(plan.Segments[st][j]) && j + 1 < count && startGone(plan.Segments[st][j + 1])) ++j;
            const StreetSegmentRecord head = plan.Segments[st][i];
            if (startGone(head) || endGone(plan.Segments[st][j])) {
                i = j + 1;
                continue;
            }
            const bool wallRunsOn = [&] {
                for (int32_t u = i; u < j; ++u)
                    if (EndRef(plan.Spans[st][u], true) >= 0) return false;
                return true;
            }();
            const StreetSegmentRecord tailSeg = plan.Segments[st][j];
            const FszSpanRecord tail = plan.Spans[st][j];
            if (k != i) CopySegmentSlot(plan, st, i, k);
            StreetSegmentRecord& g = plan.Segments[st][k];
            g.Mark = 0;
            g.To = tailSeg.To;
            g.ArcEnd = tailSeg.ArcEnd;
            FszSpanRecord& s = plan.Spans[st][k];
            s.BeamState = s.WallState = 0;
            s.BeamEnd = tail.BeamEnd;
            s.BeamArcEnd = tail.BeamArcEnd;
            s.WallEnd = tail.WallEnd;
            s.WallArcEnd = tail.WallArcEnd;
            if (j > i) s.BeamEndCodeEnd = tail.BeamEndCodeEnd;
            target[i] = k;
            // Openings of a wall that went on through the deleted points stay with it.
            for (int32_t u = i + 1; u <= j; ++u)
                if (wallRunsOn) target[u] = k;
            ++k;
            i = j + 1;
        }
        for (std::size_t f = 0; f < plan.Fixes.size(); ++f) {
            FixRecord& fix = plan.Fixes[f];
            if (fix.Street != st || fix.Segment < 0 || fix.Segment >= count || target[fix.Segment] < 0)
                continue;
            fix.Segment = target[fix.Segment];
            fix.Reserved0 = 0;
            fixKept[f] = true;
        }
        for (int32_t u = k; u < count; ++u) ClearSegmentSlot(plan, st, u);
        plan.SpanCounts[st] = plan.SegmentCounts[st] = k;
        for (int32_t u = 0; u < k; ++u) {
            StreetSegmentRecord& g = plan.Segments[st][u];
            g.From = Remap(g.From, index);
            g.To = Remap(g.To, index);
            g.ArcStart = Remap(g.ArcStart, index);
            g.ArcEnd = Remap(g.ArcEnd, index);
            FszSpanRecord& s = plan.Spans[st][u];
            for (int32_t* r : {&s.BeamStart, &s.BeamEnd, &s.BeamArcStart, &s.BeamArcEnd, &s.WallStart,
                               &s.WallEnd, &s.WallArcStart, &s.WallArcEnd})
                *r = Remap(*r, index);
        }
    }
    std::size_t f = 0;
    std::erase_if(plan.Fixes, [&](const FixRecord&) { return !fixKept[f++]; });

    for (int32_t i = 0; i < n; ++i) {
        const int32_t to = index[i];
        if (to < 0) continue;
        plan.Nodes[to] = plan.Nodes[i];
        plan.Nodes[to].Mark = 0;
        plan.Points[to] = plan.Points[i];
        plan.Points[to].State = 0;
        plan.RaValues[to] = plan.RaValues[i];
        plan.FszIronData[to] = plan.FszIronData[i];
    }
    plan.PointCount = kept;
    plan.NodeCount -= n - kept;
    for (int32_t st = 0; st < plan.StreetCount; ++st) {
        SetStreetArcPoints(plan, st, 0, plan.SegmentCounts[st] - 1);
        SetSpanArcPoints(plan, st, 0, plan.SpanCounts[st] - 1);
    }
    CompactStreets(plan);
}

void DeleteMarkedLines(FszPlan& plan) {
    for (int32_t st = 0; st < plan.SpanLineCount; ++st) {
        const int32_t count = plan.SpanCounts[st];
        auto& row = plan.Spans[st];
        for (int32_t sg = 0; sg < count; ++sg) {
            if (row[sg].BeamState != kMarkLine) continue;
            row[sg].BeamState = 0;
            row[sg].SegType = kSegHidden;
            plan.Segments[st][sg].Type = kSegHidden;
            row[sg].BeamName.Clear();
            row[sg].WallName.Clear();
            std::erase_if(plan.Fixes, [&](const FixRecord& f) { return f.Street == st && f.Segment == sg; });
            if (sg > 0) row[sg - 1].BeamEndCodeEnd.Set(kEndCodeOuter);
            if (sg + 1 < count) row[sg + 1].BeamEndCodeStart.Set(kEndCodeOuter);
        }
        if (count > 0 && std::none_of(row.begin(), row.begin() + count, Live)) {
            plan.SpanCounts[st] = 0;
            std::erase_if(plan.Fixes, [&](const FixRecord& f) { return f.Street == st; });
        }
    }
    CompactStreets(plan);
}

void CompactStreets(FszPlan& plan) {
    const int32_t streets = std::max(plan.StreetCount, plan.SpanLineCount);
    std::vector<int32_t> to(static_cast<std::size_t>(streets), -1);
    int32_t kept = 0;
    for (int32_t j = 0; j < streets; ++j) {
        if (plan.SpanCounts[j] == 0) continue;
        const int32_t i = kept++;
        to[j] = i;
        const int32_t count = plan.SpanCounts[j];
        for (int32_t k = 0; k < count; ++k) {
            if (i != j) CopyStreetSlot(plan, j, i, k);
            plan.Spans[i][k].BeamState = plan.Spans[i][k].WallState = 0;
            plan.SlabSR[i][k].Reserved = plan.RPlateSR[i][k].Reserved = 0;
        }
        for (int32_t k = count; k < kFszMaxSegments; ++k) ClearSegmentSlot(plan, i, k);
        plan.SpanCounts[i] = count;
        plan.SegmentCounts[i] = count;
        if (i != j) plan.StreetNames[i] = plan.StreetNames[j];
    }
    std::erase_if(plan.Fixes, [&](const FixRecord& f) {
        return f.Street < 0 || f.Street >= streets || to[f.Street] < 0 || f.Segment < 0 ||
               f.Segment >= plan.SpanCounts[to[f.Street]];
    });
    for (FixRecord& f : plan.Fixes) f.Street = to[f.Street];
    for (int32_t i = kept; i < streets; ++i) {
        for (int32_t k = 0; k < kFszMaxSegments; ++k) ClearSegmentSlot(plan, i, k);
        plan.StreetNames[i].clear();
        plan.SpanCounts[i] = plan.SegmentCounts[i] = 0;
    }
    plan.StreetCount = plan.SpanLineCount = kept;
}

void MarkMemberRuns(FszPlan& plan, int32_t street) {
    const bool wall = plan.MemberKind == kFszWall;
    int32_t sign = kMarkRunA;
    for (int32_t j = 0; j < plan.SpanCounts[street]; ++j) {
        FszSpanRecord& s = plan.Spans[street][j];
        if (s.SegType == kSegHidden) continue;
        (wall ? s.WallState : s.BeamState) = sign;
        if (EndRef(s, wall) >= 0) sign = -sign;
    }
    ++plan.Panel.RepaintRequests;
}

bool MergeSpans(FszPlan& plan, int32_t street) {
    if (street < 0 || street >= std::clamp(plan.SpanLineCount, 0, kFszMaxStreets)) return false;
    const bool wall = plan.MemberKind == kFszWall;
    auto& row = plan.Spans[street];
    const int32_t count = plan.SpanCounts[street];
    bool ok = true;
    for (int32_t j = 0; j + 1 < count && ok; ++j) {
        FszSpanRecord& a = row[j];
        FszSpanRecord& b = row[j + 1];
        if (a.SegType == kSegHidden || b.SegType == kSegHidden) continue;
        const int32_t node = FszRunPoint(EndRef(a, wall));
        if (node < 0 || node >= plan.PointCount || plan.Points[node].State != kMarkMarked) continue;
        const char* refusal = nullptr;
        if (a.SegType != b.SegType)
            refusal = kMergeKindMessage;
        else if (a.SegType == kSegArc && (std::fabs(a.ArcRadius - b.ArcRadius) > kGeoTol<float> ||
                                          std::fabs(a.ArcCentreX - b.ArcCentreX) > kGeoTol<float> ||
                                          std::fabs(a.ArcCentreY - b.ArcCentreY) > kGeoTol<float>))
            refusal = kMergeCircleMessage;
        else if (a.SegType == kSegStraight && !DirectionsAgree(plan, a, b, true, false))
            refusal = kMergeAngleMessage;
        if (refusal) {
            Notice(refusal);
            ok = false;
            break;
        }
        const int32_t shift = EndRef(a, wall) < 0 ? kRunContinues : -kRunContinues;
        if (wall) {
            a.WallEnd += shift;
            a.WallArcEnd += shift;
            b.WallStart += shift;
            b.WallArcStart += shift;
        } else {
            a.BeamEnd += shift;
            a.BeamArcEnd += shift;
            b.BeamStart += shift;
            b.BeamArcStart += shift;
        }
        if (shift > 0) continue;
        if (wall) {
            // The openings of the second run now belong to the joined wall and stay on their segments.
            b.WallName = a.WallName;
            b.WallHeightStart = a.WallHeightStart;
            b.WallHeightEnd = a.WallHeightEnd;
            b.WallEccMode = a.WallEccMode;
            b.WallEccValue = a.WallEccValue;
        } else {
            b.BeamName = a.BeamName;
            b.BeamLevelStart = a.BeamLevelStart;
            b.BeamLevelEnd = a.BeamLevelEnd;
            b.BeamEccMode = a.BeamEccMode;
            b.BeamEccValue = a.BeamEccValue;
            for (int32_t u = j + 1; u + 1 < count && EndRef(row[u], false) < 0; ++u)
                row[u + 1].BeamName = a.BeamName;
        }
    }
    MarkMemberRuns(plan, street);
    return ok;
}

namespace {

int32_t SwapFaceMode(int32_t mode) {
    if (mode == kEccFace1) return kEccFace2;
    if (mode == kEccFace2) return kEccFace1;
    return mode;
}

// One segment of a street with every table that belongs to it.
struct SegmentSlot {
    StreetSegmentRecord Segment;
    FszSpanRecord Span;
    FszSRRecord SlabSR, RPlateSR;
    FszSRDetailRecord SlabSRDetail, RPlateSRDetail;
    int32_t Street = 0, Index = 0;  // where it came from
};

SegmentSlot TakeSlot(const FszPlan& plan, int32_t street, int32_t k) {
    return {plan.Segments[street][k],
            plan.Spans[street][k],
            plan.SlabSR[street][k],
            plan.RPlateSR[street][k],
            plan.SlabSRDetail[street][k],
            plan.RPlateSRDetail[street][k],
            street,
            k};
}

// The segment turned round: its ends, levels, heights, end codes and face sides change places.
void Reverse(SegmentSlot& slot) {
    std::swap(slot.Segment.From, slot.Segment.To);
    FszSpanRecord& s = slot.Span;
    std::swap(s.BeamStart, s.BeamEnd);
    std::swap(s.WallStart, s.WallEnd);
    std::swap(s.BeamLevelStart, s.BeamLevelEnd);
    std::swap(s.BeamEndCodeStart, s.BeamEndCodeEnd);
    std::swap(s.WallHeightStart, s.WallHeightEnd);
    s.BeamEccMode = SwapFaceMode(s.BeamEccMode);
    s.WallEccMode = SwapFaceMode(s.WallEccMode);
}

}  // namespace

bool SelectStreetForMerge(FszPlan& plan, FszStreetChain& chain, int32_t street) {
    if (street < 0 || street >= plan.SpanLineCount || plan.SpanCounts[street] <= 0) return false;
    const int32_t n = plan.SpanCounts[street];
    const StreetSegmentRecord& first = plan.Segments[street][0];
    const int32_t from = first.From, to = plan.Segments[street][n - 1].To;
    const auto markSpans = [&] {
        for (int32_t k = 0; k < n; ++k) plan.Spans[street][k].BeamState = kMarkLine;
        ++plan.Panel.RepaintRequests;
    };
    if (chain.ChainCount == 0) {
        markSpans();
        chain.ChainStart = from;
        chain.ChainEnd = to;
        chain.ChainStreets[0] = street;
        chain.ChainDirections[0] = 1;
        chain.ChainOrders[0] = 100;
        chain.ChainNextForward = 101;
        chain.ChainNextBackward = 99;
        chain.ChainType = first.Type;
        chain.ChainArcRef = first.ArcEnd;
        chain.ChainCount = 1;
        return true;
    }
    for (int32_t i = 0; i < chain.ChainCount; ++i)
        if (chain.ChainStreets[i] == street) return true;
    // How the street touches the chain; the later test wins.
    enum class Join { None, AtStart, AtEnd } join = Join::None;
    int32_t direction = 1, newEnd = kNoPoint;
    const auto touch = [&](bool when, Join where, int32_t dir, int32_t end) {
        if (!when) return;
        join = where;
        direction = dir;
        newEnd = end;
    };
    touch(from == chain.ChainStart, Join::AtStart, -1, to);
    touch(to == chain.ChainStart, Join::AtStart, 1, from);
    touch(from == chain.ChainEnd, Join::AtEnd, 1, to);
    touch(to == chain.ChainEnd, Join::AtEnd, -1, from);
    const bool fits = join != Join::None && first.Type == chain.ChainType &&
                      (chain.ChainType != kSegArc || first.ArcStart == chain.ChainArcRef) &&
                      chain.ChainCount < kFszMaxStreets;
    if (!fits) {
        Notice(kStreetNotJoinableMessage);
        return false;
    }
    markSpans();
    const int32_t i = chain.ChainCount++;
    chain.ChainStreets[i] = street;
    chain.ChainDirections[i] = direction;
    if (join == Join::AtStart) {
        chain.ChainStart = newEnd;
        chain.ChainOrders[i] = chain.ChainNextBackward--;
    } else {
        chain.ChainEnd = newEnd;
        chain.ChainOrders[i] = chain.ChainNextForward++;
    }
    chain.ChainArcRef = first.ArcEnd;
    return true;
}

std::string MarkBaseStreet(FszPlan& plan, const FszStreetChain& chain) {
    for (int32_t st = 0; st < plan.SpanLineCount; ++st)
        for (int32_t k = 0; k < plan.SpanCounts[st]; ++k) {
            int32_t& state = plan.Spans[st][k].BeamState;
            state = state == kMarkLine ? kMarkShown : 0;
        }
    ++plan.Panel.RepaintRequests;
    const std::string name = chain.ChainCount > 0 ? plan.StreetNames[chain.ChainStreets[0]] : std::string();
    return "Base St. = [ " + name + " ]";
}

bool MergeStreets(FszPlan& plan, FszStreetChain& chain) {
    if (chain.ChainCount <= 0) return false;
    const int32_t base = chain.ChainStreets[0];

    std::vector<int32_t> order(static_cast<std::size_t>(chain.ChainCount));
    for (int32_t i = 0; i < chain.ChainCount; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return chain.ChainOrders[a] < chain.ChainOrders[b]; });
    bool unbroken = true;
    int32_t total = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && chain.ChainOrders[order[i]] != chain.ChainOrders[order[i - 1]] + 1) unbroken = false;
        total += plan.SpanCounts[chain.ChainStreets[order[i]]];
    }
    if (!unbroken || total > kFszMaxSegments) {
        Notice(kChainOrderMessage);
        chain.ChainCount = 0;
        return false;
    }
    MarkOutlinesStale(plan);
    plan.StreetNames[base] = GridName(plan.Panel.cbxStreetName);

    std::vector<SegmentSlot> list;
    for (const int32_t i : order) {
        const int32_t st = chain.ChainStreets[i];
        const int32_t n = plan.SpanCounts[st];
        if (chain.ChainDirections[i] == 1) {
            for (int32_t k = 0; k < n; ++k) list.push_back(TakeSlot(plan, st, k));
        } else {
            for (int32_t k = n - 1; k >= 0; --k) {
                list.push_back(TakeSlot(plan, st, k));
                Reverse(list.back());
            }
        }
        plan.SpanCounts[st] = plan.SegmentCounts[st] = 0;
    }
    // Openings go with their segments to the new places.
    for (FixRecord& f : plan.Fixes)
        for (std::size_t v = 0; v < list.size(); ++v)
            if (list[v].Street == f.Street && list[v].Index == f.Segment) {
                f.Street = base;
                f.Segment = static_cast<int32_t>(v);
                break;
            }
    for (std::size_t v = 0; v < list.size(); ++v) {
        SegmentSlot& slot = list[v];
        slot.Segment.Mark = 0;
        slot.Span.BeamState = slot.Span.WallState = 0;
        plan.Segments[base][v] = slot.Segment;
        plan.Spans[base][v] = slot.Span;
        plan.SlabSR[base][v] = slot.SlabSR;
        plan.RPlateSR[base][v] = slot.RPlateSR;
        plan.SlabSRDetail[base][v] = slot.SlabSRDetail;
        plan.RPlateSRDetail[base][v] = slot.RPlateSRDetail;
    }
    plan.SpanCounts[base] = plan.SegmentCounts[base] = total;
    chain.ChainCount = 0;
    CompactStreets(plan);
    return true;
}

}  // namespace tesk
