#include "core/plan/FszFaces.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/LineDirection.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszSection.h"
#include "core/state/Global.h"

namespace tesk {

namespace {

int32_t NextFace(int32_t pos) { return pos >= 3 ? 1 : pos + 1; }

float AddQuarter(float turn) {
    const float r = turn + 0.25f;
    return r == 1.0f ? 0.0f : r;
}

bool Chosen(const FszPlan& plan, int32_t point) {
    return point >= 0 && point < plan.PointCount && plan.Points[point].State == kMarkMarked;
}

float FloorHeight() {
    if (AppState().CurrentFloor < 0 ||
        AppState().CurrentFloor >= static_cast<int32_t>(Building().ProjectHeader.FloorHeights.size()))
        return 0;
    return Building().ProjectHeader.FloorHeights[AppState().CurrentFloor];
}

bool SlopeMarked(const FszPlan& plan, int32_t point) {
    return point >= 0 && point < plan.PointCount && plan.Points[point].State > kSlopeMarked;
}

bool Live(const FszSpanRecord& s) { return s.SegType == kSegStraight || s.SegType == kSegArc; }

// Spreads the levels between consecutive marked points of the street. Only intervals of at
// least `minSpans` spans, and only nodes whose state `mayWrite` accepts, are written.
template <class MayWrite>
void SpreadStreet(FszPlan& plan, int32_t street, int32_t minSpans, MayWrite mayWrite) {
    const float height = FloorHeight();
    const auto level = [&](int32_t p) {
        const float l = plan.Points[p].Level;
        return l > kUnsetAbove ? height : l;
    };
    int32_t open = -1;  // the span that opened the interval
    for (int32_t j = 0; j < plan.SpanCounts[street]; ++j) {
        const FszSpanRecord& s = plan.Spans[street][j];
        if (!Live(s)) {
            open = -1;
            continue;
        }
        const int32_t a = FszRunPoint(s.BeamStart), b = FszRunPoint(s.BeamEnd);
        if (open < 0 && SlopeMarked(plan, a)) open = j;
        if (open < 0 || !SlopeMarked(plan, b)) continue;
        if (j - open + 1 >= minSpans) {
            const int32_t p1 = FszRunPoint(plan.Spans[street][open].BeamStart);
            const GeoPoint q1 = FszPointPos(plan, p1), q2 = FszPointPos(plan, b);
            const float l1 = level(p1), l2 = level(b);
            const float t = std::hypot(q2.x - q1.x, q2.y - q1.y);
            const float delta = std::fabs(l2 - l1);
            for (int32_t u = open; u < j && t > 0; ++u) {
                const int32_t n = FszRunPoint(plan.Spans[street][u].BeamEnd);
                if (!mayWrite(n)) continue;
                const GeoPoint q = FszPointPos(plan, n);
                const float d = std::hypot(q.x - q1.x, q.y - q1.y);
                plan.Points[n].State = kSlopeComputed;
                plan.Points[n].Level = l1 >= l2 ? l1 - delta * d / t : l1 + delta * d / t;
            }
        }
        open = -1;
    }
}

bool ChosenStreet(const FszPlan& plan, int32_t street) {
    return plan.SpanCounts[street] > 0 && plan.Spans[street][0].BeamState == kSlopeStreet;
}

std::string RestOf(const FszStr<6>& name) {
    const std::string t = name.Text();
    return t.empty() ? t : t.substr(1);
}

bool StartsWithEither(const std::string& t, char upper) {
    return !t.empty() && (t[0] == upper || t[0] == upper - 'A' + 'a');
}

void ClearDummyNode(FszPointRecord& p) {
    p.Name.Clear();
    p.Level = kPlanUnset;
}

// Counter-clockwise turn of q about o at distance k, from the +x direction; 0 for q on o.
float TurnOf(GeoPoint o, GeoPoint q, float k) {
    return k != 0 ? ArcAngleRatio(o.x + k, o.y, o.x, o.y, q.x, q.y, k) : 0.0f;
}

// The point at distance k from o in the direction of `turn` (fractions of a full turn).
GeoPoint AtTurn(GeoPoint o, float k, float turn) {
    const double a = static_cast<double>(turn) * 2 * std::numbers::pi;
    return {o.x + k * static_cast<float>(std::cos(a)), o.y + k * static_cast<float>(std::sin(a))};
}

// q turned about o by `turn`.
GeoPoint TurnedAbout(GeoPoint o, GeoPoint q, float turn) {
    const float k = std::hypot(q.x - o.x, q.y - o.y);
    return AtTurn(o, k, TurnOf(o, q, k) + turn);
}

bool StartsWithColumn(const std::string& name) { return !name.empty() && (name[0] == 'C' || name[0] == 'c'); }

// The offset of a face from the member's centre line: +half, -half or none.
float FaceSide(int32_t facePos, float width) {
    return facePos == 1 ? width / 2 : facePos == 2 ? -width / 2 : 0.0f;
}

}  // namespace

std::optional<GeoPoint> FCRefFacePoint(FszPlan& plan, int32_t point, int32_t facePos, int32_t direction) {
    plan.UpperFloorMode = 0;
    if (point < 0 || point >= std::min(plan.PointCount, kFszMaxPoints)) return std::nullopt;
    FszPointRecord& pt = plan.Points[point];
    const bool column = StartsWithColumn(pt.Name.Text());
    LoadFCSection(plan, column, pt.Name.Text());
    const FszPlanSize size = FCPlanSize(plan, column, pt.RotationTurn);
    if (pt.NodeState == -1) {
        pt.Name.Clear();
        return std::nullopt;
    }
    const GeoPoint p = FszPointPos(plan, point);
    CalcFCEccentricity(plan, point, size.y, size.x);
    const float turn = pt.RotationAxis;
    const GeoPoint c = TurnedAbout(p, {p.x + plan.EccOffsetY, p.y + plan.EccOffsetX}, turn);
    GeoPoint m = c;
    if (direction == 1) {
        m.x = c.x + size.x / 2 + 0.2f;
        m.y = c.y + FaceSide(facePos, size.y);
    } else {
        m.y = c.y - size.y / 2 - 0.2f;
        m.x = c.x - FaceSide(facePos, size.x);
    }
    return TurnedAbout(c, m, turn);
}

std::optional<GeoPoint> LineRefFacePoint(FszPlan& plan, int32_t street, int32_t span, int32_t facePos) {
    if (street < 0 || street >= std::min(plan.SpanLineCount, kFszMaxStreets) || span < 0 ||
        span >= std::min(plan.SpanCounts[street], kFszMaxSegments))
        return std::nullopt;
    const FszSpanRecord& s = plan.Spans[street][span];
    if (plan.MemberKind == kFszWall)
        LoadWallSection(plan, s.WallName.Text());
    else
        LoadGirderSection(plan, s.BeamName.Text());
    const float width = plan.GirderWidthB;
    if (s.SegType == kSegStraight) {
        const int32_t a = FszRunPoint(s.BeamStart), b = FszRunPoint(s.BeamEnd);
        const int32_t points = std::min(plan.PointCount, kFszMaxPoints);
        if (a < 0 || a >= points || b < 0 || b >= points) return std::nullopt;
        const GeoPoint e = FszPointPos(plan, b), st = FszPointPos(plan, a);
        const GeoPoint m{(st.x + e.x) / 2, (st.y + e.y) / 2};
        CalcLineEccentricity(plan, street, span, width);
        const float d = plan.EccOffsetX + FaceSide(facePos, width);
        // d to the left of the direction from the start to the end.
        const float direction = TurnOf(m, e, std::hypot(e.x - m.x, e.y - m.y));
        return TurnedAbout(m, {m.x, m.y + d}, direction);
    }
    if (s.SegType != kSegArc) return std::nullopt;
    // Outward at the arc's middle point.
    const GeoPoint u =
        AtTurn({0, 0}, 1, TurnOf({s.ArcCentreX, s.ArcCentreY}, {s.ArcApexX, s.ArcApexY}, s.ArcRadius));
    CalcLineEccentricity(plan, street, span, width);
    const float d = plan.EccOffsetX + FaceSide(facePos, width);
    return GeoPoint{s.ArcApexX + d * u.x, s.ArcApexY + d * u.y};
}

bool FszFaceMarkers::Locate(FszFaceDot& dot) const {
    // The plan's transform; a point that falls off any screen (damaged sizes) places nothing.
    const float sx = plan_.ScreenScale * dot.at.x * 1000.0f, sy = plan_.ScreenScale * dot.at.y * 1000.0f;
    constexpr float kFar = 1e8f;
    if (!(std::fabs(sx) < kFar && std::fabs(sy) < kFar)) return false;
    dot.left = plan_.OriginX + static_cast<int32_t>(std::nearbyint(sx)) + PaintLeft - 4;
    dot.top = plan_.OriginY - static_cast<int32_t>(std::nearbyint(sy)) + PaintTop - 4;
    return true;
}

void FszFaceMarkers::Place(FszFaceDot& dot, GeoPoint at) {
    FszFaceDot placed;
    placed.at = at;
    if (!Locate(placed)) return;
    // A member of a new input: the other member's second marker must not come back with it.
    if (!std::exchange(shown_, true)) Dot1 = Dot2 = {};
    dot = placed;
    dot.placed = true;
    dot.width = kFaceDotWidth;
}

void FszFaceMarkers::Follow() {
    for (FszFaceDot* dot : {&Dot1, &Dot2})
        if (dot->placed) dot->placed = Locate(*dot);
}

void FszFaceMarkers::SetFCRefFace(int32_t point, int32_t facePos, int32_t direction) {
    if (const auto at = FCRefFacePoint(plan_, point, facePos, direction))
        Place(direction == 1 ? Dot1 : Dot2, *at);
}

void FszFaceMarkers::SetLineRefFace(int32_t street, int32_t span, int32_t facePos) {
    if (const auto at = LineRefFacePoint(plan_, street, span, facePos)) Place(Dot1, *at);
}

void StepRefFace1(FszPlan& plan, FszFacePlacer& placer, int32_t currentPoint, int32_t street,
                  int32_t segment) {
    plan.RefFacePos1 = NextFace(plan.RefFacePos1);
    if (plan.MemberKind == kFszFootingColumn)
        placer.SetFCRefFace(currentPoint, plan.RefFacePos1, 1);
    else if (plan.MemberKind == kFszBeam || plan.MemberKind == kFszWall)
        placer.SetLineRefFace(street, segment, plan.RefFacePos1);
}

void StepRefFace2(FszPlan& plan, FszFacePlacer& placer, int32_t currentPoint) {
    plan.RefFacePos2 = NextFace(plan.RefFacePos2);
    placer.SetFCRefFace(currentPoint, plan.RefFacePos2, 2);
}

void NextRotationAxis(FszPlan& plan, int32_t currentPoint) {
    if (currentPoint < 0 || currentPoint >= plan.PointCount || plan.AxisCandidateCount <= 0) return;
    FszPointRecord& pt = plan.Points[currentPoint];
    pt.State = kMarkMarked;
    plan.AxisCandidateIndex =
        plan.AxisCandidateIndex + 1 >= plan.AxisCandidateCount ? 0 : plan.AxisCandidateIndex + 1;
    const double v = plan.AxisCandidates[plan.AxisCandidateIndex];
    const int32_t m = v > 1999999 ? 2 : 1;
    const int32_t street = static_cast<int32_t>(std::nearbyint(std::fabs(v - m * 1000000.0) / 1000.0));
    const int32_t segment =
        static_cast<int32_t>(std::nearbyint(std::fabs(v - m * 1000000.0 - street * 1000.0)));
    float axis = 0;
    if (v != kHorizontalAxis && street < plan.SpanLineCount && segment < plan.SpanCounts[street]) {
        const FszSpanRecord& s = plan.Spans[street][segment];
        const int32_t a = FszRunPoint(s.BeamStart), b = FszRunPoint(s.BeamEnd);
        const int32_t other = m == 1 && a == currentPoint ? b : a;
        const GeoPoint p = FszPointPos(plan, currentPoint), o = FszPointPos(plan, other);
        axis = s.SegType == kSegArc ? NormalDirection(s.ArcCentreX, s.ArcCentreY, p.x, p.y)
                                    : LineDirection(o.x, o.y, p.x, p.y);
    }
    pt.RotationAxis = axis;
}

void RotateQuarterTurn(FszPlan& plan, int32_t currentPoint) {
    if (currentPoint < kNoPoint) {
        if (currentPoint >= 0 && currentPoint < plan.PointCount)
            plan.Points[currentPoint].RotationTurn = AddQuarter(plan.Points[currentPoint].RotationTurn);
        return;
    }
    int32_t last = -1;
    for (int32_t i = 0; i < plan.PointCount; ++i)
        if (Chosen(plan, i)) last = i;
    if (last < 0) return;
    const float turn = AddQuarter(plan.Points[last].RotationTurn);
    for (int32_t i = 0; i < plan.PointCount; ++i)
        if (Chosen(plan, i)) plan.Points[i].RotationTurn = turn;

    const int32_t street = plan.AxisCandidateIndex;
    if (street < 0 || street >= plan.SpanLineCount) return;
    const auto& row = plan.Spans[street];
    const int32_t count = plan.SpanCounts[street];
    int32_t decisive = -1;
    for (int32_t j = 0; j < count && decisive < 0; ++j)
        if (Live(row[j]) && Chosen(plan, FszRunPoint(row[j].BeamStart)) &&
            Chosen(plan, FszRunPoint(row[j].BeamEnd)))
            decisive = j;
    if (decisive < 0) return;  // no span of the street joins two chosen points: axes stay
    if (row[decisive].SegType == kSegStraight) {
        const GeoPoint a = FszPointPos(plan, FszRunPoint(row[decisive].BeamStart));
        const GeoPoint b = FszPointPos(plan, FszRunPoint(row[decisive].BeamEnd));
        const float dir = LineDirection(a.x, a.y, b.x, b.y);
        for (int32_t i = 0; i < plan.PointCount; ++i)
            if (Chosen(plan, i)) plan.Points[i].RotationAxis = dir;
        return;
    }
    std::vector<bool> done(static_cast<std::size_t>(plan.PointCount), false);
    int32_t lastArc = decisive;
    for (int32_t j = 0; j < count; ++j) {
        if (row[j].SegType != kSegArc) continue;
        const int32_t p = FszRunPoint(row[j].BeamArcStart);
        if (!Chosen(plan, p)) continue;
        const GeoPoint q = FszPointPos(plan, p);
        plan.Points[p].RotationAxis = NormalDirection(row[j].ArcCentreX, row[j].ArcCentreY, q.x, q.y);
        done[p] = true;
        lastArc = j;
    }
    for (int32_t i = 0; i < plan.PointCount; ++i) {
        if (!Chosen(plan, i) || done[i]) continue;
        const GeoPoint q = FszPointPos(plan, i);
        plan.Points[i].RotationAxis =
            NormalDirection(row[lastArc].ArcCentreX, row[lastArc].ArcCentreY, q.x, q.y);
    }
}

void MarkSlopeNodes(FszPlan& plan) {
    for (int32_t i = 0; i < plan.PointCount; ++i) plan.Points[i].State = kSlopeBase;
    for (int32_t st = 0; st < plan.SpanLineCount; ++st) {
        if (!ChosenStreet(plan, st)) continue;
        const int32_t count = plan.SpanCounts[st];
        const int32_t first = FszRunPoint(plan.Spans[st][0].BeamStart);
        const int32_t last = FszRunPoint(plan.Spans[st][count - 1].BeamEnd);
        for (int32_t j = 0; j < count; ++j) {
            const FszSpanRecord& s = plan.Spans[st][j];
            if (!Live(s)) continue;
            for (const int32_t p : {FszRunPoint(s.BeamStart), FszRunPoint(s.BeamEnd)}) {
                if (p < 0 || p >= plan.PointCount || plan.Points[p].State > kSlopeMarked) continue;
                plan.Points[p].State += p == first || p == last ? 2 : 1;
            }
        }
    }
    ++plan.Panel.RepaintRequests;
}

bool ApplySlopeHeight(FszPlan& plan) {
    const int32_t p = plan.CursorPoint;
    if (p < 0 || p >= plan.PointCount) return false;  // no point under the cursor
    const std::string& text = plan.Panel.cbxSlantHigh;
    float level = kPlanUnset;
    if (text != kSlopeResetText && (text.empty() || text[0] != '*')) {
        const std::optional<float> v = CheckedReal(text, std::nullopt);
        if (!v) return false;
        level = *v;
    }
    plan.Points[p].Level = level;
    return true;
}

void FinishSlopeInput(FszPlan& plan) {
    for (int32_t st = 0; st < plan.SpanLineCount; ++st)
        if (ChosenStreet(plan, st)) SpreadStreet(plan, st, 1, [](int32_t) { return true; });
    for (int32_t st = 0; st < plan.SpanLineCount; ++st)
        SpreadStreet(plan, st, 2, [&](int32_t n) { return plan.Points[n].State <= kSlopeMarked; });
    const float height = FloorHeight();
    const auto beamLevel = [&](int32_t p) {
        const float l = plan.Points[p].Level;
        return l == kPlanUnset ? 0.0f : l - height;
    };
    for (int32_t st = 0; st < plan.SpanLineCount; ++st)
        for (int32_t j = 0; j < plan.SpanCounts[st]; ++j) {
            FszSpanRecord& s = plan.Spans[st][j];
            const int32_t a = FszRunPoint(s.BeamStart), b = FszRunPoint(s.BeamEnd);
            if (!SlopeMarked(plan, a) || !SlopeMarked(plan, b)) continue;
            s.BeamLevelStart = beamLevel(a);
            s.BeamLevelEnd = beamLevel(b);
            s.BeamState = kSlopeBeamSet;
        }
    ++plan.Panel.RepaintRequests;
}

void RenameForUpperFloor(FszPlan& plan) {
    for (int32_t i = 0; i < plan.PointCount; ++i) {
        FszPointRecord& p = plan.Points[i];
        const std::string name = p.Name.Text();
        if (name == kDummyNodeName) {
            ClearDummyNode(p);
        } else if (StartsWithEither(name, 'F')) {
            p.Name.Set((name[0] == 'F' ? "C" : "c") + name.substr(1));
            p.Level = p.GroundLevel = kPlanUnset;
            plan.RaValues[i] = kPlanUnset;
        }
    }
    for (int32_t st = 0; st < plan.SpanLineCount; ++st)
        for (int32_t j = 0; j < plan.SpanCounts[st]; ++j) {
            FszSpanRecord& s = plan.Spans[st][j];
            if (!StartsWithEither(s.BeamName.Text(), 'F')) continue;
            s.BeamName.Set(RestOf(s.BeamName));
            s.BeamLevelStart = s.BeamLevelEnd = kPlanUnset;
        }
    for (int32_t i = 0; i < TrueSlabCount(plan.SlabCount); ++i) {
        FszSlabRecord& s = plan.Slabs[i];
        if (!StartsWithEither(s.Name.Text(), 'D')) continue;
        s.Name.Set(RestOf(s.Name));
        s.BelowCode = kBelowFormwork;
    }
    for (int32_t i = 0; i < TrueSlabCount(plan.RPlateCount); ++i) {
        plan.RPlates[i].Name.Clear();
        plan.RPlates[i].BelowCode = kBelowRPlateDefault;
    }
    plan.RPlateCount = 0;
}

void RenameForFoundation(FszPlan& plan) {
    for (int32_t i = 0; i < plan.PointCount; ++i) {
        FszPointRecord& p = plan.Points[i];
        const std::string name = p.Name.Text();
        if (name == kDummyNodeName) {
            ClearDummyNode(p);
        } else if (StartsWithEither(name, 'C')) {
            p.Name.Set((name[0] == 'C' ? "F" : "f") + name.substr(1));
            p.Level = p.GroundLevel = kPlanUnset;
            plan.RaValues[i] = kPlanUnset;
        }
    }
    for (int32_t st = 0; st < plan.SpanLineCount; ++st)
        for (int32_t j = 0; j < plan.SpanCounts[st]; ++j) {
            FszSpanRecord& s = plan.Spans[st][j];
            const std::string name = s.BeamName.Text();
            if (name.empty() || StartsWithEither(name, 'F')) continue;
            s.BeamName.Set("F" + name);
            s.BeamLevelStart = s.BeamLevelEnd = kPlanUnset;
        }
    for (int32_t i = 0; i < TrueSlabCount(plan.SlabCount); ++i) {
        FszSlabRecord& s = plan.Slabs[i];
        const std::string name = s.Name.Text();
        if (name.empty() || StartsWithEither(name, 'D')) continue;
        s.Name.Set("D" + name);
        s.BelowCode = kBelowRPlateDefault;
    }
}

}  // namespace tesk
