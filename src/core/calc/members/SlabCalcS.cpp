#include "core/calc/members/SlabCalcS.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFormulas.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/calc/members/GirderLength.h"
#include "core/calc/members/RPlateFootings.h"
#include "core/calc/members/SlabCalcS2.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kBottomFormwork = 0;
constexpr int32_t kBottomNone = 16;
constexpr int32_t kBottomFromList = 17;

// The ten anchorage texts of a slab rule, in the order of SlabAnchorTexts.
constexpr std::array<std::size_t, 10> kAnchorFields{
    SlabFields::UpperOuter, SlabFields::LowerOuter, SlabFields::UpperGS,         SlabFields::LowerGS,
    SlabFields::UpperBS,    SlabFields::LowerBS,    SlabFields::UpperCantilever, SlabFields::LowerCantilever,
    SlabFields::UpperInner, SlabFields::LowerInner};

bool HasBelowItems(int32_t bottomCode) { return bottomCode != kBottomFormwork && bottomCode != kBottomNone; }

constexpr float kUnsetCorner = 9999.0f;
constexpr float kSlopedTop = 6000.0f;  // a plan top level above it: the slab follows its edges
constexpr float kListDefault = 9000.0f;
constexpr int kWalkLimit = 100000;

bool FirstIsF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

// A plan index stored below 0 stands for index + 10000.
int32_t PlanIndex(int32_t v) { return v < 0 ? v + 10000 : v; }

double Turn(double ratio) { return 2 * std::numbers::pi * ratio; }

// The direction of B seen from A as a fraction of a turn, counter-clockwise from +x.
float Direction(GeoPoint a, GeoPoint b) {
    const float d = std::hypot(b.x - a.x, b.y - a.y);
    if (d == 0) return 0;
    return ArcAngleRatio(a.x + d, a.y, a.x, a.y, b.x, b.y, d);
}

float Distance(GeoPoint a, GeoPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// What one outline pass reads of the floor.
struct OutlineFloor {
    LineMemberScene& s;
    SlabDataSet& data;
    const FszSlabRecord& slot;
    const CalcFloorPlan& plan;

    MemberWork& m() { return s.Work.Member; }
    SlabOutlineWork& o() { return data.Outline; }

    int64_t SegmentAt(int p) const { return SlabSegmentAt(data, slot, plan.PlanSpans.size(), p); }
    const FszSpanRecord& Segment(int64_t g) const { return plan.PlanSpans[static_cast<std::size_t>(g)].Span; }
    static bool Straight(const FszSpanRecord& r) { return r.SegType == kSegStraight; }
    static int32_t EndA(const FszSpanRecord& r) {
        return PlanIndex(Straight(r) ? r.BeamStart : r.BeamArcStart);
    }
    static int32_t EndB(const FszSpanRecord& r) { return PlanIndex(Straight(r) ? r.BeamEnd : r.BeamArcEnd); }
    bool HasPoint(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(plan.PlanPoints.size()); }
    GeoPoint Position(int32_t i) const {
        if (!HasPoint(i)) return {0, 0};
        const FszPointRecord& p = plan.PlanPoints[static_cast<std::size_t>(i)];
        return {p.X + p.SetbackX, p.Y + p.SetbackY};
    }
    const GirderLstRecord* Girder(const std::string& name) const { return SlabGirderOfName(s, data, name); }
    float GirderLevel(const std::string& name) const {
        const GirderLstRecord* g = Girder(name);
        return g ? g->Top : 0;
    }
    float GirderDepth(const std::string& name) const {
        const GirderLstRecord* g = Girder(name);
        return g ? g->Sections[1].Depth : 0;
    }
};

float FloorGround(int32_t floor) {
    const auto& levels = Building().ProjectHeader.GroundLevels;
    return floor >= 0 && static_cast<std::size_t>(floor) < levels.size()
               ? levels[static_cast<std::size_t>(floor)]
               : 0;
}

// The thickness of the named items of a layer set; a set outside 1..15 has none.
float LayerDepth(float set) {
    const BelowLayerRecord* layers = BelowLayersAt(set);
    float total = 0;
    if (layers)
        for (int k = 0; k < 10; ++k)
            if (BelowItemAt(*layers, k) > 0) total += layers->Thickness[static_cast<std::size_t>(k)];
    return total;
}

// The strip footing of that name: its depth, width and the depth of its layers, the rubble
// taken from the plan at `point` where it has one.
void StripFootingOfName(OutlineFloor& f, const std::string& name, int32_t point) {
    SlabOutlineWork& o = f.o();
    o.StripFootingDepth = o.StripFootingWidth = o.StripFootingBelowDepth = 0;
    const FootingLstRecord* found = LastNamed(f.s, f.s.Lists.Footings, name);
    if (!found) {
        o.StripFootingName.clear();
        return;
    }
    o.StripFootingDepth = found->H1 + found->H2;
    o.StripFootingWidth = found->Size3[0];
    const BelowLayerRecord* layers = BelowLayersAt(found->BelowLocation);
    if (!layers) return;
    const float rubble = point >= 0 && static_cast<std::size_t>(point) < f.plan.PlanRubble.size()
                             ? f.plan.PlanRubble[static_cast<std::size_t>(point)]
                             : kPlanUnset;
    for (int k = 0; k < 10; ++k) {
        const int32_t item = BelowItemAt(*layers, k);
        if (item == 0) continue;
        o.StripFootingBelowDepth +=
            item == 3 && rubble < 9999 ? rubble : layers->Thickness[static_cast<std::size_t>(k)];
    }
}

// The girder's width; its strip footing becomes the current one.
float GirderWidthOfName(OutlineFloor& f, const std::string& name, int32_t point) {
    int index = 0;
    const GirderLstRecord* g = SlabGirderOfName(f.s, f.data, name, &index);
    if (!g) return 0;
    const auto& nunos = f.s.Lists.Nunos[FirstIsF(name) ? 1 : f.s.Work.CalcFloor];
    f.o().StripFootingName = static_cast<std::size_t>(index) < nunos.size()
                                 ? nunos[static_cast<std::size_t>(index)].Name.text
                                 : "";
    StripFootingOfName(f, f.o().StripFootingName, point);
    return g->Sections[1].Width;
}

float GirderDepthBelowOfName(OutlineFloor& f, const std::string& name) {
    const GirderLstRecord* g = f.Girder(name);
    if (!g) return 0;
    const bool strip = LastNamed(f.s, f.s.Lists.Footings, f.o().StripFootingName) != nullptr;
    return g->Sections[1].Depth + (strip ? f.o().StripFootingBelowDepth : LayerDepth(g->BelowLocation));
}

struct FaceLines {
    GeoSegment lineA{}, lineB{};
    GeoArc arcA{}, arcB{};
};

GeoArc ArcThrough(GeoPoint c, float r, GeoPoint from, GeoPoint to) {
    GeoArc a{};
    a.centreX = c.x;
    a.centreY = c.y;
    a.radius = r;
    a.startX = from.x;
    a.startY = from.y;
    a.endX = to.x;
    a.endY = to.y;
    a.rise = ArcRise(from.x, from.y, c.x, c.y, to.x, to.y, r);
    return a;
}

GeoArc FaceArc(GeoPoint c, float r, float from, float to) {
    const auto at = [&](float turn) {
        return GeoPoint{c.x + static_cast<float>(r * std::cos(Turn(turn))),
                        c.y + static_cast<float>(r * std::sin(Turn(turn)))};
    };
    return ArcThrough(c, r, at(from), at(to));
}

float EccentricShift(const FszSpanRecord& r, float width) {
    switch (r.BeamEccMode) {
        case 1:
            return r.BeamEccValue - width / 2;
        case 2:
            return width / 2 - r.BeamEccValue;
        case 3:
            return r.BeamEccValue;
        default:
            return 0;
    }
}

// The face test of the segment's member against the slab and its faces on both sides.
FaceLines MemberFaceLines(OutlineFloor& f, int i, int64_t g, int32_t from, int32_t to) {
    MemberWork& m = f.m();
    SlabOutlineWork& o = f.o();
    const FszSpanRecord& seg = f.Segment(g);
    const std::string& name = SlabSegmentName(f.data, f.plan, g);
    o.EdgeAtFace = o.EdgeOnFooting = 0;
    float width = 0, margin = 0;
    if (!name.empty()) {
        width = GirderWidthOfName(f, name, OutlineFloor::EndA(seg));
        const float depth = f.GirderDepth(name), level = f.GirderLevel(name);
        const float top1 = seg.BeamLevelStart > kListDefault ? level : seg.BeamLevelStart;
        const float top2 = seg.BeamLevelEnd > kListDefault ? level : seg.BeamLevelEnd;
        if (m.SlabMaxSlope > 0) {
            o.EdgeAtFace = 1;
        } else {
            const float bottom1 = top1 - depth, bottom2 = top2 - depth;
            const float top = m.SlabTopLevel, bottom = m.SlabBottomLevel;
            if (top - 0.001f > bottom1 && top1 > bottom + 0.001f && top - 0.001f > bottom2 &&
                top2 > bottom + 0.001f) {
                o.EdgeAtFace = 1;
                const float footingTop = bottom1 + o.StripFootingDepth;
                o.EdgeOnFooting = footingTop > top || std::fabs(footingTop - top) <= 0.01f;
            } else {
                o.EdgeAtFace = f.s.Work.Setup.SpecOutlineOption;
            }
        }
        if (o.EdgeAtFace == 0 && o.EdgeThickStart[static_cast<std::size_t>(i)] < kNoEdge) {
            const int32_t first = o.EdgeThickStart[static_cast<std::size_t>(i)];
            const int32_t next =
                i + 1 < kSlabEdges && o.EdgeThickStart[static_cast<std::size_t>(i + 1)] < kNoEdge
                    ? o.EdgeThickStart[static_cast<std::size_t>(i + 1)]
                    : o.ThickPieceCount;
            for (int32_t k = first; k < next && k < kSlabThickPieces; ++k) {
                const auto q = static_cast<std::size_t>(k);
                if (o.ThickPieceLength[q] <= 0) continue;
                const bool within =
                    m.SlabTopLevel > o.ThickPieceBottom1[q] && m.SlabBottomLevel < o.ThickPieceTop1[q] &&
                    m.SlabTopLevel > o.ThickPieceBottom2[q] && m.SlabBottomLevel < o.ThickPieceTop2[q];
                o.EdgeAtFace = within;
                if (within) break;
            }
        }
        if (m.RecalcPass == 1 && FirstIsF(name)) {
            const float below = GirderDepthBelowOfName(f, name);
            const float dug = FloorGround(f.s.Work.CalcFloor) - ((top1 + top2) / 2 - below);
            margin = RoundFloat2(YoboriMargin(dug, CalcVars().YoboriPattern, CalcVars().YoboriFix));
        }
    }
    FaceLines faces;
    const int32_t a = OutlineFloor::EndA(seg), b = OutlineFloor::EndB(seg);
    if (OutlineFloor::Straight(seg)) {
        GeoPoint p = f.Position(a), q = f.Position(b);
        const float len = Distance(p, q), chord = Distance(f.Position(from), f.Position(to));
        float shift = EccentricShift(seg, width);
        if (o.EdgeAtFace == 0 && m.RecalcPass == 0) shift = width = 0;
        o.MemberShift = shift;
        p.y += shift;
        q.y += shift;
        const GeoPoint mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
        // A pressure slab widens the face by the excavation margin before it meets the strip
        // footing, a slab after.
        const bool widenFirst = f.data.Member == ShiyoMember::RPlate;
        if (widenFirst && m.RecalcPass == 1 && m.BelowItemPass == 0) width += 2 * margin;
        if (o.EdgeAtFace == 1 && o.EdgeOnFooting == 1 && o.StripFootingWidth > width)
            width = o.StripFootingWidth;
        if (!widenFirst && m.RecalcPass == 1 && m.BelowItemPass == 0) width += 2 * margin;
        const float ratio =
            len > 0 ? ArcAngleRatio(mid.x - len / 2, mid.y, mid.x, mid.y, p.x, p.y, len / 2) : 0;
        const double c = std::cos(Turn(ratio)), sn = std::sin(Turn(ratio));
        const float reach = len / 2 + chord;
        auto turned = [&](float fx, float fy) {
            return GeoPoint{mid.x + static_cast<float>(fx * c - fy * sn),
                            mid.y + static_cast<float>(fx * sn + fy * c)};
        };
        auto face = [&](float y) {
            GeoPoint s1 = turned(-reach, y), s2 = turned(reach, y);
            if (ratio == 0) s2.y = s1.y;
            if (ratio == 0.25f) s2.x = s1.x;
            return GeoSegment{s1.x, s1.y, s2.x, s2.y};
        };
        faces.lineA = face(-width / 2);
        faces.lineB = face(width / 2);
    } else {
        int32_t ea = a, eb = b;
        if (ea == from) eb = to;
        if (to == ea) eb = from;
        if (eb == from) ea = to;
        if (to == eb) ea = from;
        const GeoPoint c{seg.ArcCentreX, seg.ArcCentreY};
        const float r = std::fabs(seg.ArcRadius);
        const float shift = EccentricShift(seg, width);
        o.MemberShift = shift;
        const GeoPoint pa = f.Position(ea), pb = f.Position(eb);
        const float ta = ArcAngleRatio(c.x + r, c.y, c.x, c.y, pa.x, pa.y, r);
        const float tb = ArcAngleRatio(c.x + r, c.y, c.x, c.y, pb.x, pb.y, r);
        const float extend = r > 0 ? static_cast<float>(0.1 / Turn(r)) : 0;
        faces.arcA = FaceArc(c, r + shift - width / 2, ta - extend, tb + extend);
        faces.arcB = FaceArc(c, r + shift + width / 2, ta - extend, tb + extend);
    }
    return faces;
}

// Whether q lies on the line or on the arc (point test of the crossings).
bool PointOn(const GeoSegment& line, GeoPoint q) {
    GeoPoint hit{};
    return CrossSegments(line, GeoSegment{q.x, q.y, q.x, q.y}, hit, kIntersectTakeStartB);
}
bool PointOn(const GeoArc& arc, GeoPoint q) {
    bool f1 = false, f2 = false;
    GeoPoint p1{}, p2{};
    return CrossArcSegment(arc, GeoSegment{q.x, q.y, q.x, q.y}, f1, f2, p1, p2, kIntersectTakeStartB);
}

// The length of the segment's stretch that the thickening from t1 to t2 covers; false when
// it covers none of it.
bool ThickenedLength(const OutlineFloor& f, const FszSpanRecord& seg, const MashiconRecord& t,
                     float& length) {
    const int32_t a = OutlineFloor::EndA(seg), b = OutlineFloor::EndB(seg);
    const FszPointRecord &ra = f.plan.PlanPoints[static_cast<std::size_t>(a)],
                         &rb = f.plan.PlanPoints[static_cast<std::size_t>(b)];
    const GeoPoint pa{ra.X, ra.Y}, pb{rb.X, rb.Y};
    const GeoPoint t1{t.Segment[0], t.Segment[1]};
    const GeoPoint t2{t.Segment[2], t.Segment[3]};
    const float own = t.Length;
    const bool straight = OutlineFloor::Straight(seg);
    const GeoPoint c{seg.ArcCentreX, seg.ArcCentreY};
    const float r = std::fabs(seg.ArcRadius);
    const auto onSegment = [&](GeoPoint q) {
        return straight ? PointOn(GeoSegment{pa.x, pa.y, pb.x, pb.y}, q)
                        : PointOn(ArcThrough(c, r, pa, pb), q);
    };
    const auto onStretch = [&](GeoPoint q) {
        return straight ? PointOn(GeoSegment{t1.x, t1.y, t2.x, t2.y}, q)
                        : PointOn(ArcThrough(c, r, t1, t2), q);
    };
    const auto between = [&](GeoPoint p, GeoPoint q) {
        return straight ? Distance(p, q) : std::min(ArcLength(p.x, p.y, c.x, c.y, q.x, q.y, r), own);
    };
    const bool on1 = onSegment(t1), on2 = onSegment(t2);
    if (on1 && on2)
        length = own;
    else if (on1)
        length = between(t1, f.Position(b));
    else if (on2)
        length = between(f.Position(a), t2);
    else if (onStretch(pa) && onStretch(pb))
        length = Distance(pa, pb);
    else
        return false;
    return true;
}

// The pieces of the floor's thickened beams for slabs that lie on edge i, over its segments
// from position k on.
void CollectThickenings(OutlineFloor& f, int k, int32_t to, int i) {
    if (!f.data.Thickenings) return;
    SlabOutlineWork& o = f.o();
    const auto entry = [&](const std::array<int32_t, kFszOutlineCorners>& list, int p) {
        const int32_t v = p < kSlabEdges ? list[static_cast<std::size_t>(p)] : 9999;
        return v > 9000 ? list[0] : v;
    };
    for (int p = k; p < kWalkLimit; ++p) {
        const int64_t g = f.SegmentAt(p);
        if (g < 0) return;
        const FszSpanRecord& seg = f.Segment(g);
        const int32_t a = OutlineFloor::EndA(seg), b = OutlineFloor::EndB(seg);
        const int32_t street = entry(f.slot.EdgeStreets, p), segment = entry(f.slot.EdgeSegments, p);
        if ((OutlineFloor::Straight(seg) || seg.SegType == kSegArc) && f.HasPoint(a) && f.HasPoint(b)) {
            for (const MashiconRecord& t : *f.data.Thickenings) {
                if (t.Street != street || !t.ConcreteOn || segment < t.FirstSegment ||
                    segment >= t.FirstSegment + t.SegmentCount)
                    continue;
                float length = 0;
                if (!ThickenedLength(f, seg, t, length)) continue;
                if (o.ThickPieceCount >= kSlabThickPieces) {
                    ReportOncePerFloor(f.s.Work, kSlabThickPiecesMessage + SlabLabel(f.s.Work));
                    return;
                }
                const auto q = static_cast<std::size_t>(o.ThickPieceCount);
                const float depth = f.GirderDepth(SlabSegmentName(f.data, f.plan, g));
                float top1 = t.Level1, top2 = t.Level2;
                float bottom1 = top1 - depth, bottom2 = top2 - depth;
                o.ThickPieceSide[q] = kNoEdge;
                o.ThickPieceSideWidth[q] = 0;
                if (t.ThickeningType == 1 || t.ThickeningType == 4) {
                    top1 += t.AddDepth;
                    top2 += t.AddDepth;
                } else if (t.ThickeningType == 2 || t.ThickeningType == 5) {
                    bottom1 -= t.AddDepth;
                    bottom2 -= t.AddDepth;
                }
                if (t.ThickeningType >= 3) {
                    o.ThickPieceSide[q] = t.Side;
                    o.ThickPieceSideWidth[q] = t.AddWidth;
                }
                o.ThickPieceLength[q] = length;
                o.ThickPieceTop1[q] = top1;
                o.ThickPieceTop2[q] = top2;
                o.ThickPieceBottom1[q] = bottom1;
                o.ThickPieceBottom2[q] = bottom2;
                if (o.EdgeThickStart[static_cast<std::size_t>(i)] == kNoEdge)
                    o.EdgeThickStart[static_cast<std::size_t>(i)] = o.ThickPieceCount;
                ++o.ThickPieceCount;
            }
        }
        if (a == to || b == to) return;
    }
}

// The edge from `from` to `to` over the segment entries from position k on.
bool WalkOutlineEdge(OutlineFloor& f, int i, int32_t from, int32_t to, int& k) {
    SlabOutlineWork& o = f.o();
    const auto e = static_cast<std::size_t>(i);
    for (int p = k; p < kWalkLimit; ++p) {
        const int64_t g = f.SegmentAt(p);
        if (g < 0) {
            Messages().Error(kSlabNotComputedMessage + SlabLabel(f.s.Work) + kSlabSegmentAdvice);
            return false;
        }
        const FszSpanRecord& seg = f.Segment(g);
        const int32_t a = OutlineFloor::EndA(seg), b = OutlineFloor::EndB(seg);
        const float level = f.GirderLevel(SlabSegmentName(f.data, f.plan, g));
        auto levelAt = [&](int32_t end) {
            const float v = end == a ? seg.BeamLevelStart : seg.BeamLevelEnd;
            return v > kListDefault ? level : v;
        };
        if (p == k) {
            o.EdgeSupportSeg[e] = o.EdgeFirstSpan[e] = static_cast<int32_t>(g);
            o.EdgeStartLevel[e] = levelAt(from);
            CollectThickenings(f, p, to, i);
            const FaceLines faces = MemberFaceLines(f, i, g, from, to);
            if (o.EdgeAtFace == 0) o.EdgeSupportSeg[e] = kNoSupport;
            o.EdgeForward[e] = from == a;
            if (OutlineFloor::Straight(seg)) {
                o.EdgeKind[e] = 1;
                o.EdgeFaceLine[e] = from == a ? faces.lineB : faces.lineA;
            } else if (seg.SegType == kSegArc) {
                o.EdgeKind[e] = 2;
                o.EdgeFaceArc[e] = from == a ? faces.arcA : faces.arcB;
            }
        }
        if (a == to || b == to) {
            o.EdgeEndLevel[e] = levelAt(to);
            k = p + 1;
            return true;
        }
    }
    return true;
}

GeoPoint VertexPosition(OutlineFloor& f, int i) {
    const int32_t v = i < kSlabEdges ? f.slot.Vertices[static_cast<std::size_t>(i)] : 9999;
    return f.Position(PlanIndex(v) > 9000 ? PlanIndex(f.slot.Vertices[0]) : PlanIndex(v));
}

// The crossing of the faces of edges i and j; false when they do not cross. With two crossing
// points the second is p and the first `other`.
bool CrossFaces(const SlabOutlineWork& o, int i, int j, GeoPoint& p, GeoPoint* other) {
    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
    if (o.EdgeKind[a] == 1 && o.EdgeKind[b] == 1)
        return CrossSegments(o.EdgeFaceLine[a], o.EdgeFaceLine[b], p, kIntersectEnds);
    bool f1 = false, f2 = false;
    GeoPoint p1{}, p2{};
    if (o.EdgeKind[a] == 1 && o.EdgeKind[b] == 2)
        CrossArcSegment(o.EdgeFaceArc[b], o.EdgeFaceLine[a], f1, f2, p1, p2, kIntersectEnds);
    else if (o.EdgeKind[a] == 2 && o.EdgeKind[b] == 1)
        CrossArcSegment(o.EdgeFaceArc[a], o.EdgeFaceLine[b], f1, f2, p1, p2, kIntersectEnds);
    else if (o.EdgeKind[a] == 2 && o.EdgeKind[b] == 2)
        CrossArcs(o.EdgeFaceArc[a], o.EdgeFaceArc[b], f1, f2, p1, p2, kIntersectEnds);
    if (f2) {
        p = p2;
        if (other) *other = f1 ? p1 : p2;
    } else if (f1) {
        p = p1;
        if (other) *other = p1;
    }
    return f1 || f2;
}

void SetCorner(SlabOutlineWork& o, int i, GeoPoint p) {
    o.OutlineX[static_cast<std::size_t>(i)] = p.x;
    o.OutlineY[static_cast<std::size_t>(i)] = p.y;
}
GeoPoint Corner(const SlabOutlineWork& o, int i) {
    return {o.OutlineX[static_cast<std::size_t>(i)], o.OutlineY[static_cast<std::size_t>(i)]};
}

void Corners(OutlineFloor& f) {
    SlabOutlineWork& o = f.o();
    int n = 0;
    while (n < kSlabEdges && o.EdgeSupportSeg[static_cast<std::size_t>(n)] <= 9000) ++n;
    n = std::min(n, kSlabEdges - 1);
    o.EdgeCount = n;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        GeoPoint p{}, first{};
        const bool crossed = CrossFaces(o, i, j, p, &first);
        if (n == 2 && crossed && (first.x != p.x || first.y != p.y)) {
            const GeoPoint v = VertexPosition(f, i + 1);
            const bool firstNearer = Distance(first, v) <= Distance(p, v);
            SetCorner(o, i + 1, firstNearer ? first : p);
            SetCorner(o, i + 2, firstNearer ? p : first);
            break;
        }
        SetCorner(o, i + 1, crossed ? p : VertexPosition(f, i + 1));
    }
    SetCorner(o, 0, Corner(o, n));
}

void EdgeLengths(OutlineFloor& f) {
    SlabOutlineWork& o = f.o();
    MemberWork& m = f.m();
    m.SlabMaxSlope = 0;
    for (int i = 0; i < o.EdgeCount; ++i) {
        const auto e = static_cast<std::size_t>(i);
        const float plan = Distance(Corner(o, i), Corner(o, i + 1));
        const float rise =
            m.SlabSloped >= kSlopedSlab ? std::fabs(o.EdgeStartLevel[e] - o.EdgeEndLevel[e]) : 0;
        o.EdgeLength3D[e] = std::sqrt(plan * plan + rise * rise);
        if (plan != 0 && rise / plan > m.SlabMaxSlope) m.SlabMaxSlope = rise / plan;
    }
}

struct Spans {
    float L = 0, S = 0;
    std::array<int, 4> ends{-1, -1, -1, -1};  // outline edges of SlabBarEnds; -1 none
};

// Ends by the edge that the span L runs along: edge 0 (and 2) or edge 1 (and 3).
constexpr std::array<int, 4> kAlongEdge0{1, 3, 0, 2};
constexpr std::array<int, 4> kAlongEdge1{2, 0, 1, 3};

float SinTurns(float a, float b) { return static_cast<float>(std::sin(Turn(static_cast<double>(a) - b))); }
float Wrap(float t) { return t - std::floor(t); }

// A slab takes its longest edge as the base; a pressure slab always edge 0-1, with no member at
// its bar ends.
Spans TriangleSpans(const SlabOutlineWork& o, bool baseFirstEdge) {
    const GeoPoint p0 = Corner(o, 0), p1 = Corner(o, 1), p2 = Corner(o, 2);
    const float d01 = Distance(p0, p1), d12 = Distance(p1, p2), d02 = Distance(p0, p2);
    Spans s;
    GeoPoint b0 = p2, b1 = p0, t = p1;
    s.ends = {1, 2, 2, 0};
    if (baseFirstEdge) {
        b0 = p0, b1 = p1, t = p2;
        s.ends = {-1, -1, -1, -1};
    } else if (d01 >= d12 && d01 >= d02) {
        b0 = p0, b1 = p1, t = p2;
        s.ends = {2, 0, 0, 1};
    } else if (d12 >= d01 && d12 >= d02) {
        b0 = p1, b1 = p2, t = p0;
        s.ends = {0, 1, 1, 2};
    }
    float base = Distance(b0, b1);
    float height = std::fabs(SinTurns(Direction(b0, t), Direction(b0, b1)) * Distance(b0, t));
    const float s0 = o.EdgeStartLevel[0], e0 = o.EdgeEndLevel[0];
    base = std::sqrt(base * base + (s0 - e0) * (s0 - e0));
    const float rise = (s0 + e0) / 2 - o.EdgeEndLevel[1];
    height = std::sqrt(height * height + rise * rise);
    if (base / 2 >= height) {
        s.L = base / 2, s.S = height;
    } else {
        s.L = height, s.S = base / 2;
    }
    return s;
}

Spans QuadSpans(const SlabOutlineWork& o, float maxSlope) {
    const std::array<GeoPoint, 4> p{Corner(o, 0), Corner(o, 1), Corner(o, 2), Corner(o, 3)};
    const auto& len = o.EdgeLength3D;
    auto angle = [&](int k) {
        return Wrap(Direction(p[k], p[(k + 3) % 4]) - Direction(p[k], p[(k + 1) % 4]));
    };
    Spans s;
    bool rectangle = std::fabs(len[0] - len[2]) < 0.001f && std::fabs(len[1] - len[3]) < 0.001f;
    bool anyRight = false;
    for (int k = 0; k < 4; ++k) anyRight = anyRight || std::fabs(angle(k) - 0.25f) < 0.001f;
    if (rectangle && anyRight) {
        if (len[0] >= len[1]) {
            s.L = len[0], s.S = len[1], s.ends = kAlongEdge0;
        } else {
            s.L = len[1], s.S = len[2], s.ends = kAlongEdge1;
        }
        return s;
    }
    const bool parallel02 = std::fabs(Direction(p[0], p[1]) - Direction(p[3], p[2])) < 0.001f;
    const bool parallel13 = std::fabs(Direction(p[1], p[2]) - Direction(p[0], p[3])) < 0.001f;
    if (parallel02 || parallel13) {
        float mean = 0, height = 0, rise = 0;
        auto level = [&](int e) {
            return (o.EdgeStartLevel[static_cast<std::size_t>(e)] +
                    o.EdgeEndLevel[static_cast<std::size_t>(e)]) /
                   2;
        };
        if (parallel02) {
            mean = (len[0] + len[2]) / 2;
            height = std::fabs(SinTurns(Direction(p[0], p[3]), Direction(p[0], p[1])) * Distance(p[0], p[3]));
            rise = std::fabs(level(0) - level(2));
        } else {
            mean = (len[1] + len[3]) / 2;
            height = std::fabs(SinTurns(Direction(p[1], p[0]), Direction(p[1], p[2])) * Distance(p[1], p[0]));
            rise = std::fabs(level(1) - level(3));
        }
        if (std::fabs(maxSlope) >= 0.001f) height = std::sqrt(height * height + rise * rise);
        const bool heightLong = mean < height;
        s.L = heightLong ? height : mean;
        s.S = heightLong ? mean : height;
        s.ends = parallel02 == !heightLong ? kAlongEdge0 : kAlongEdge1;
        return s;
    }
    float area = 0;
    if (angle(1) > 0.5f || angle(3) > 0.5f) {
        const float d = Distance(p[1], p[3]);
        area = len[1] / 2 * std::fabs(SinTurns(Direction(p[1], p[3]), Direction(p[1], p[2])) * d) +
               len[3] / 2 * std::fabs(SinTurns(Direction(p[3], p[1]), Direction(p[3], p[0])) * d);
        s.ends = kAlongEdge1;
    } else {
        const float d = Distance(p[0], p[2]);
        area = len[0] / 2 * std::fabs(SinTurns(Direction(p[0], p[2]), Direction(p[0], p[1])) * d) +
               len[2] / 2 * std::fabs(SinTurns(Direction(p[2], p[0]), Direction(p[2], p[3])) * d);
        s.ends = kAlongEdge0;
    }
    s.L = s.S = std::sqrt(area);
    return s;
}

// The turn of arc edge i from its first to its second corner along the walk.
float ArcEdgeTurn(const SlabOutlineWork& o, int i, float r) {
    const GeoArc& a = o.EdgeFaceArc[static_cast<std::size_t>(i)];
    const GeoPoint c0 = Corner(o, i), c1 = Corner(o, i + 1);
    const bool forward = o.EdgeForward[static_cast<std::size_t>(i)] == 1;
    const GeoPoint from = forward ? c0 : c1, to = forward ? c1 : c0;
    return ArcAngleRatio(from.x, from.y, a.centreX, a.centreY, to.x, to.y, r);
}

int TallyOf(std::string_view name) {
    const bool g = IsGName(name);
    return FirstIsF(name) ? (g ? 0 : 1) : (g ? 2 : 3);
}

}  // namespace

float ArcSegmentArea(const SlabOutlineWork& o, int i) {
    const float r = std::fabs(o.EdgeFaceArc[static_cast<std::size_t>(i)].radius);
    const double phi = ArcEdgeTurn(o, i, r);
    const double chord = Distance(Corner(o, i), Corner(o, i + 1));
    // The rise follows the sweep beyond half a turn too: the segment is then the major one.
    const double d = r - r * std::cos(std::numbers::pi * phi);
    const double sector = std::numbers::pi * r * r * phi;
    return static_cast<float>(d < r ? sector - (r - d) * chord / 2 : sector + (d - r) * chord / 2);
}

float ArcEdgeLength(const SlabOutlineWork& o, int i) {
    const float r = o.EdgeFaceArc[static_cast<std::size_t>(i)].radius;
    return static_cast<float>(2 * r * std::numbers::pi * ArcEdgeTurn(o, i, r));
}

int32_t GirderFormworkKindOfName(const LineMemberScene& s, const SlabDataSet& data, const std::string& name) {
    const GirderLstRecord* g = SlabGirderOfName(s, data, name);
    if (!g) return 0;
    return g->CalcFormwork ? g->FormworkType : kFormworkKinds;
}

void SlabOutline(LineMemberScene& s, SlabDataSet& data, const FszSlabRecord& /*slot*/) {
    MemberWork& m = s.Work.Member;
    SlabOutlineWork& o = data.Outline;
    const int n = o.EdgeCount;
    const bool rplate = data.Member == ShiyoMember::RPlate;
    Spans spans;
    // Two edges carry a slab's bars, none a pressure slab's.
    if (n == 2 && !rplate) spans.ends = {0, 1, 0, 1};
    if (n == 3) spans = TriangleSpans(o, rplate);
    if (n == 4) spans = QuadSpans(o, m.SlabMaxSlope);
    // The passes that keep the tallies off show it no more: once per slab.
    if (n > 4 && m.RecalcPass == 0 && m.TallyOff == 0)
        Messages().Error(kSlabNotComputedMessage + SlabLabel(s.Work));
    for (int k = 0; k < 4; ++k) {
        const int e = spans.ends[static_cast<std::size_t>(k)];
        o.BarEndEdges[static_cast<std::size_t>(k)] = e;
        o.SlabBarEnds[static_cast<std::size_t>(k)] =
            e < 0 ? kNoSupport : o.EdgeSupportSeg[static_cast<std::size_t>(e)];
    }
    bool arcs = false;
    double segments = 0;
    for (int i = 0; i < n; ++i)
        if (o.EdgeKind[static_cast<std::size_t>(i)] == 2) {
            arcs = true;
            const float a = ArcSegmentArea(o, i);
            segments += o.EdgeForward[static_cast<std::size_t>(i)] == 1 ? a : -a;
        }
    if (arcs) {
        const double j = static_cast<double>(spans.L) * spans.S + segments;
        spans.L = spans.S = static_cast<float>(j < 0 ? -std::sqrt(-j) : std::sqrt(j));
    }
    m.SlabL = spans.L;
    m.SlabS = spans.S;
    if (m.RecalcPass != 0 || m.TallyOff != 0) return;
    const CalcFloorPlan& plan = s.Plans.Floors[static_cast<std::size_t>(s.Work.CalcFloor)];
    for (int i = 0; i < n; ++i) {
        const int32_t g = o.EdgeSupportSeg[static_cast<std::size_t>(i)];
        if (g >= 5000) continue;
        const std::string& name = SlabSegmentName(data, plan, g);
        const int32_t kind = GirderFormworkKindOfName(s, data, name);
        const float length = o.EdgeKind[static_cast<std::size_t>(i)] == 2
                                 ? ArcEdgeLength(o, i)
                                 : Distance(Corner(o, i), Corner(o, i + 1));
        if (kind < 0 || kind > kFormworkKinds) {
            ReportOncePerFloor(s.Work, kFormworkSlotMessage + FloorLabel(s.Work.CalcFloor) + " " + name);
            continue;
        }
        if (name.empty() || kind == kFormworkKinds) continue;
        if (data.Tallies)
            (*data.Tallies)[static_cast<std::size_t>(TallyOf(name))][static_cast<std::size_t>(kind)] +=
                length * m.SlabA;
        if (data.Edges) {
            SlabEdgeRecord r;
            r.SlabNo = m.MemberIndex + 1;
            r.SlabName.Set(m.MemberName);
            r.SupportName.Set(name);
            r.ItemMarks.Set(data.ItemMarks.substr(0, 6));
            r.Length = length;
            data.Edges->push_back(r);
        }
    }
}

std::string SlabLabel(const CalcWork& w) {
    return FloorLabel(w.CalcFloor) + "       (#" + std::to_string(w.Member.MemberIndex + 1) + ")    " +
           w.Member.MemberName;
}

bool SlabPolygon(LineMemberScene& s, SlabDataSet& data, const FszSlabRecord& slot) {
    const int32_t floor = s.Work.CalcFloor;
    OutlineFloor f{s, data, slot, s.Plans.Floors[static_cast<std::size_t>(floor)]};
    SlabOutlineWork& o = data.Outline;
    MemberWork& m = s.Work.Member;
    o.EdgeSupportSeg.fill(kNoEdge);
    o.EdgeFirstSpan.fill(kNoEdge);
    o.OutlineX.fill(kUnsetCorner);
    o.OutlineY.fill(kUnsetCorner);
    o.EdgeLength3D.fill(0);
    o.EdgeThickStart.fill(kNoEdge);
    o.EdgeKind.fill(0);
    o.EdgeCount = 0;
    o.ThickPieceLength.fill(0);
    o.ThickPieceTop1.fill(0);
    o.ThickPieceTop2.fill(0);
    o.ThickPieceBottom1.fill(0);
    o.ThickPieceBottom2.fill(0);
    o.ThickPieceCount = 0;
    m.SlabTopLevel = slot.Level;
    m.SlabSloped = 0;
    if (m.SlabTopLevel > kSlopedTop) {
        m.SlabTopLevel = 0;
        m.SlabSloped = kSlopedSlab;
    }
    m.SlabBottomLevel = m.SlabTopLevel - m.SlabA;

    const int32_t first = PlanIndex(slot.Vertices[0]);
    int k = 0;
    bool closed = false;
    for (int i = 0; i < kSlabEdges && !closed; ++i) {
        const int32_t from = PlanIndex(slot.Vertices[static_cast<std::size_t>(i)]);
        int32_t to = i + 1 < kSlabEdges ? PlanIndex(slot.Vertices[static_cast<std::size_t>(i + 1)]) : 9999;
        if (to > 9000) to = first;
        if (!WalkOutlineEdge(f, i, from, to, k)) return false;
        closed = to == first;
    }
    if (!closed) return true;
    Corners(f);
    EdgeLengths(f);
    return true;
}

template <class IO>
void SlabEdgeRecord::Fields(IO& io) {
    io.Field(SlabNo);
    io.Field(SlabName);
    io.Field(SupportName);
    io.Field(ItemMarks);
    io.Field(pad25);
    io.Field(Length);
}
void SlabEdgeRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void SlabEdgeRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

int64_t SlabSegmentAt(const SlabDataSet& data, const FszSlabRecord& slot, std::size_t spans, int p) {
    auto entry = [&](const std::array<int32_t, kFszOutlineCorners>& list) {
        const int32_t v = p < kSlabEdges ? list[static_cast<std::size_t>(p)] : 9999;
        return v > 9000 ? list[0] : v;
    };
    const int32_t street = entry(slot.EdgeStreets), segment = entry(slot.EdgeSegments);
    const std::vector<int64_t>& starts = data.StreetStart;
    if (street < 0 || static_cast<std::size_t>(street) + 1 >= starts.size() || segment < 0) return -1;
    const int64_t g = starts[static_cast<std::size_t>(street)] + segment;
    return g < starts[static_cast<std::size_t>(street) + 1] && g < static_cast<int64_t>(spans) ? g : -1;
}

void PrepareFloorSlabData(SlabDataSet& data, TCalcMenu& menu, ShiyoMember member) {
    const int32_t floor = menu.Work->CalcFloor;
    const auto f = static_cast<std::size_t>(floor);
    const CalcFloorPlan& plan = menu.Plans->Floors[f];
    const bool rplate = member == ShiyoMember::RPlate;
    LstData& lists = menu.Lists.Lists;
    data.Slots = rplate ? &plan.PlanRPlates : &plan.PlanSlabs;
    data.Entries = rplate ? &lists.RPlates : &lists.Slabs;
    data.Voids = rplate ? &lists.RPlateVoids : &lists.SlabVoids;
    data.OuterEnds = rplate ? &plan.RPlateEdgeDetails : &plan.SlabEdgeDetails;
    data.Thickenings = &menu.Composite->Thickenings[f];
    data.Member = member;
    data.Tallies = rplate ? &menu.Work->RPlateGirderTallies : &menu.Work->SlabGirderTallies;
    PrepareSlabData(data, menu.Plans->FszData[f], lists, floor);
}

const std::string& SlabSegmentName(const SlabDataSet& data, const CalcFloorPlan& plan, int64_t g) {
    const auto i = static_cast<std::size_t>(g);
    if (data.SegmentNames.size() < plan.PlanSpans.size()) data.SegmentNames.resize(plan.PlanSpans.size());
    std::optional<SlabDataSet::SegmentName>& name = data.SegmentNames[i];
    const FszStr<6>& stored = plan.PlanSpans[i].Span.BeamName;
    if (!name || name->sjis != stored.Sjis())
        name = SlabDataSet::SegmentName{std::string(stored.Sjis()), stored.Text()};
    return name->text;
}

void PrepareSlabData(SlabDataSet& data, const FszFloorData& counts, const LstData& lists, int32_t floor) {
    for (std::size_t k = 0; k < 2; ++k) {
        data.GirderOfName[k].clear();
        const int32_t f = k == 0 ? floor : 1;
        if (f < 1 || f > kMaxFloors) continue;
        const auto& list = lists.Girders[static_cast<std::size_t>(f)];
        for (std::size_t i = 0; i < list.size(); ++i)
            data.GirderOfName[k][list[i].Name.text] = static_cast<int>(i);
    }
    data.EntryOfName.clear();
    if (data.Entries)
        for (std::size_t i = 0; i < data.Entries->size(); ++i)
            data.EntryOfName[(*data.Entries)[i].Name.text] = i;
    data.FormulaValues.clear();
    data.FittedNames.clear();
    data.SegmentNames.clear();
    data.StreetStart.assign(1, 0);
    for (const int32_t n : counts.SpansPerLine)
        data.StreetStart.push_back(data.StreetStart.back() + std::max(n, 0));
}

std::string SlabItemMarksFor(int32_t bottomCode, int32_t location) {
    std::string marks(10, '0');
    if (!HasBelowItems(bottomCode)) return marks;
    const BelowLayerRecord* layers = BelowLayersAt(static_cast<float>(location));
    if (!layers) return marks;
    for (int k = 0; k < 10; ++k)
        if (const int32_t item = BelowItemAt(*layers, k); item > 0)
            marks[static_cast<std::size_t>(item - 1)] = '1';
    return marks;
}

void SlabSpecLookup(CalcWork& w, const ShiyoData& shiyo, ShiyoMember member) {
    MemberSetup& s = w.Setup;
    const ShiyoPage page = PageForMember(member, w.Member.MemberName);
    s.ShiyoKind = static_cast<int32_t>(page);
    s.ShiyoSet = SpecFor(shiyo.Types, page, w.CalcFloor);
    s.ShiyoPageNo = NamePageFor(shiyo.Rules, page, s.ShiyoSet, w.Member.MemberName);
    for (int k = 0; k < kGradeColumns; ++k) {
        const ShiyoRule& r = shiyo.Rules.At(page, k, s.ShiyoSet, s.ShiyoPageNo);
        const auto i = static_cast<std::size_t>(k);
        LoadPageJointRule(s, i, r, SlabFields::Cover);
        for (std::size_t a = 0; a < kAnchorFields.size(); ++a)
            s.SlabAnchorTexts[i][a] = r.Text(kAnchorFields[a]);
        s.SpecOutlineOption = r.Flag(SlabFields::Flags + 1);
        s.MeshNoPlusOne = r.Flag(SlabFields::Flags + 3);
        s.CentreOutBars = r.Flag(SlabFields::LayoutFromDistance);
        s.CentreOutTolerance = r.Text(SlabFields::LayoutDistance);
    }
}

bool SlabListEntry(CalcWork& w, const SlabDataSet& data, int32_t bottomCode, const ShiyoData& shiyo) {
    const auto found = data.EntryOfName.find(w.Member.MemberName);
    if (found == data.EntryOfName.end()) return false;
    const SlabLstRecord& e = (*data.Entries)[found->second];
    MemberWork& m = w.Member;
    m.SlabA = e.Thickness;
    m.SlabRows = e.Rows;
    m.SlabBends = e.Bend;
    m.SlabMeshFlag = 0;
    // A location beyond any row (a damaged entry) names no layers.
    m.MemberSpecType =
        std::fabs(e.BelowLocation) < 1000 ? static_cast<int32_t>(std::nearbyint(e.BelowLocation)) : 0;
    if (bottomCode != kBottomFromList) m.MemberSpecType = bottomCode;
    m.LevellingThickness = m.GroundWorkThickness = m.RubbleThickness = m.BelowItemsDepth = 0;
    if (HasBelowItems(bottomCode))
        if (const BelowLayerRecord* layers = BelowLayersAt(static_cast<float>(m.MemberSpecType)))
            for (int k = 0; k < 10; ++k) {
                const int32_t item = BelowItemAt(*layers, k);
                if (item == 0) continue;
                const float t = layers->Thickness[static_cast<std::size_t>(k)];
                if (item == 1) m.LevellingThickness = t;
                if (item == 2) m.GroundWorkThickness = t;
                if (item == 3) m.RubbleThickness = t;
                m.BelowItemsDepth += t;
            }
    m.MemberConOn = e.CalcFlags[0];
    m.MemberKataOn = e.CalcFlags[1];
    m.MemberEarthOn = e.CalcFlags[2];
    // A kind beyond the tables is named and taken as not given: formwork kind 0, the floor's
    // concrete.
    const bool formworkKnown = e.FormworkType >= 0 && e.FormworkType < kTypeSlots;
    const bool concreteKnown = e.ConcreteType >= 1 && e.ConcreteType <= kTypeSlots;
    if (!formworkKnown || (e.ConcreteType != 0 && !concreteKnown))
        ReportOncePerFloor(w, kSlabKindMessage + MemberLabel(w));
    m.MemberKataKind = formworkKnown ? e.FormworkType : 0;
    const ShiyoKind kind = KindOfPage(PageForMember(data.Member, m.MemberName));
    m.MemberConKind = concreteKnown ? e.ConcreteType - 1 : shiyo.Types.ConcreteTypeOf(kind, w.CalcFloor);
    w.Setup.AddPart = e.AddPart;

    const SlabVoidPartRecord* v =
        data.Voids && found->second < data.Voids->size() ? &(*data.Voids)[found->second] : nullptr;
    const SlabVoidPartRecord none;
    const SlabVoidPartRecord& part = v ? *v : none;
    m.VoidSlab = part.Flag0;
    m.SlabGroup4Rows = part.Pos4;
    m.SlabStarMultipliers = {part.ShortStarPairs, part.LongStarPairs};
    m.SlabTieRows = {part.ShortTies, part.LongTies};
    for (std::size_t i = 0; i < 4; ++i) m.SlabEndTexts[i] = part.EndTexts[i].text;
    for (std::size_t j = 0; j < 5; ++j) {
        const bool used = part.OpeningX[j] > 0;
        m.ListOpeningX[j] = used ? part.OpeningX[j] : 0;
        m.ListOpeningY[j] = used ? part.OpeningY[j] : 0;
        m.ListOpeningPos[j] = used ? part.OpeningPos[j].text : "";
        m.ListOpeningDeductConcrete[j] = used ? part.DeductConcrete[j] : 0;
        m.ListOpeningDeductFormwork[j] = used ? part.DeductFormwork[j] : 0;
        m.ListOpeningDeductBars[j] = used ? part.DeductRebar[j] : 0;
    }
    return true;
}

namespace {

// The spans as the variables of the size texts.
void SetSpanVariables(CalcWork& w) {
    for (const char* l : {"L", "l"}) w.Formula1.SetVariable(l, w.Member.SlabL);
    for (const char* v : {"S", "s"}) w.Formula1.SetVariable(v, w.Member.SlabS);
}

// The value of a size text; false, after its message once for the slab, when it does not parse.
bool CheckedValue(CalcWork& w, std::string_view text, float& v) {
    v = 0;
    if (text.empty()) return true;
    double value = 0;
    const FormulaOutcome outcome = EvaluateFormula(w.Formula1, text, value);
    if (outcome == FormulaOutcome::Value) {
        v = static_cast<float>(value);
        return true;
    }
    ReportOncePerFloor(
        w, std::string(kMemberFormulaMessage) + SlabLabel(w) + " 「" + std::string(text) + "」 " +
               (outcome == FormulaOutcome::DividedByZero ? kFormulaDivideByZero : kFormulaBadText));
    return false;
}

float SizeValue(CalcWork& w, std::string_view text) {
    float v = 0;
    CheckedValue(w, text, v);
    return v;
}

// The formula (stored cut), its count text "=" + value + "*" + pieces and the value.
template <std::size_t F, std::size_t C, std::size_t V>
void WriteQuantity(CalcWork& w, FszStr<F>& formula, FszStr<C>& count, FszStr<V>& value,
                   std::string_view text) {
    formula.Set(text);
    FszStr<C> c;
    c.Set(FloatToStrUp2(static_cast<float>(EngineFormulaValue(w, formula.Text()))) + "*" +
          std::to_string(w.Member.MemberPieces));
    value.Set(FloatToStrUp2(static_cast<float>(EngineFormulaValue(w, c.Text()))));
    count.Set("=" + c.Text());
}

float PlanOpeningSum(CalcWork& w, const FszSlabRecord& slot, const CalcConditions& cond) {
    float sum = 0;
    for (int i = 0; i < SlabPlanCount(w, slot.OpeningCount); ++i) {
        const float a = PlanOpeningArea(w, slot, i);
        if (a > 0.5f || cond.OpenLack)
            sum += static_cast<float>(slot.OpeningCounts[static_cast<std::size_t>(i)]) * a;
    }
    return sum;
}

float ListOpeningSum(const MemberWork& m, const std::array<uint8_t, 5>& deducted) {
    float sum = 0;
    for (std::size_t i = 0; i < 5; ++i)
        if (m.ListOpeningX[i] != 0 && deducted[i]) sum += m.ListOpeningX[i] * m.ListOpeningY[i];
    return sum;
}

std::string Deductions(CalcWork& w, const FszSlabRecord& slot, const CalcConditions& cond,
                       const std::array<uint8_t, 5>& deducted) {
    std::string d;
    if (const float plan = PlanOpeningSum(w, slot, cond); plan != 0) d = "-" + FloatToStrUp2(plan);
    if (const float list = ListOpeningSum(w.Member, deducted); list > 0) d += "-" + FloatToStrUp2(list);
    return d;
}

// The thickening pieces of the supported edges whose side face lies on the slab's side.
template <class Row>
void EachSidePiece(const SlabOutlineWork& o, const Row& row) {
    for (int k = 0; k < kSlabEdges; ++k) {
        const auto e = static_cast<std::size_t>(k);
        if (o.EdgeSupportSeg[e] == kNoEdge) break;
        if (o.EdgeSupportSeg[e] >= kNoSupport || o.EdgeThickStart[e] >= kNoEdge) continue;
        const int32_t next = k + 1 < kSlabEdges ? o.EdgeThickStart[e + 1] : kNoEdge;
        const int32_t end = std::min(next >= kNoEdge ? o.ThickPieceCount : next, kSlabThickPieces);
        for (int32_t p = o.EdgeThickStart[e]; p < end; ++p) {
            const auto q = static_cast<std::size_t>(p);
            const bool forward = o.EdgeForward[e] != 0;
            if ((o.ThickPieceSide[q] == 0 && !forward) || (o.ThickPieceSide[q] == 2 && forward)) row(q);
        }
    }
}

// The next free extra row of the part from row 10 on; false past the last, reported once.
bool NextExtraRow(CalcWork& w, int& j) {
    if (j < kMemoRows) return true;
    ReportOncePerFloor(w, kSlabRowsFullMessage + SlabLabel(w));
    return false;
}

}  // namespace

int SlabPlanCount(CalcWork& w, int32_t stored) {
    if (stored >= 0 && stored <= kFszSlabOpenings) return stored;
    ReportOncePerFloor(w, kSlabCountMessage + SlabLabel(w));
    return 0;
}

const GirderLstRecord* SlabGirderOfName(const LineMemberScene& s, const SlabDataSet& data,
                                        const std::string& name, int* index) {
    if (name.empty()) return nullptr;
    const bool foundation = name[0] == 'F' || name[0] == 'f';
    const auto& names = data.GirderOfName[foundation ? 1 : 0];
    const auto found = names.find(name);
    if (found == names.end()) return nullptr;
    if (index) *index = found->second;
    return &s.Lists.Girders[static_cast<std::size_t>(foundation ? 1 : s.Work.CalcFloor)]
                           [static_cast<std::size_t>(found->second)];
}

SizeStars SizeStarsOf(std::string_view text) {
    SizeStars stars;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')') --depth;
        if (text[i] != '*' || depth != 0) continue;
        if (stars.first == std::string_view::npos) stars.first = i;
        stars.last = i;
    }
    return stars;
}

bool SlabSizeValue(CalcWork& w, std::string_view text, float& value) {
    SetSpanVariables(w);
    return CheckedValue(w, text, value);
}

float PlanOpeningArea(CalcWork& w, const FszSlabRecord& slot, int i) {
    SetSpanVariables(w);
    return SizeValue(w, slot.OpeningTexts[static_cast<std::size_t>(i)].Text());
}

void ReadStepSizes(CalcWork& w, const FszSlabRecord& slot, int i) {
    SetSpanVariables(w);
    const std::string t = slot.StepTexts[static_cast<std::size_t>(i)].Text();
    const SizeStars star = SizeStarsOf(t);
    const std::size_t last = star.last;
    const std::string c = last == std::string::npos ? t : t.substr(last + 1);
    const std::string b = last == std::string::npos ? "" : t.substr(0, last);
    const std::size_t first = star.first < last ? star.first : std::string::npos;
    const std::string a = first == std::string::npos ? "" : b.substr(0, first);
    const std::string bm = first == std::string::npos ? b : b.substr(first + 1);
    MemberWork& m = w.Member;
    m.StepX = SizeValue(w, a);
    m.StepY = SizeValue(w, bm);
    m.StepH = SizeValue(w, c);
}

namespace {

// The faces of a step by its position code: nx sides of extent X and ny of extent Y; the corners
// where they meet number nx x ny.
struct StepSides {
    int nx = 0, ny = 0;
};
StepSides StepSidesOf(int32_t code) {
    constexpr std::array<int, 16> kX{0, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 2, 1, 1, 2, 1};
    constexpr std::array<int, 16> kY{0, 1, 2, 1, 1, 2, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0};
    if (code < 0 || code >= 16) return {};
    return {kX[static_cast<std::size_t>(code)], kY[static_cast<std::size_t>(code)]};
}

}  // namespace

float StepFaceArea(const CalcWork& w, const FszSlabRecord& slot, int i, bool lessThickness) {
    const MemberWork& m = w.Member;
    const StepSides k = StepSidesOf(slot.StepPositions[static_cast<std::size_t>(i)]);
    const float b = lessThickness ? m.SlabA : 0;
    return (static_cast<float>(k.nx) * m.StepX + static_cast<float>(k.ny) * m.StepY -
            static_cast<float>(k.nx * k.ny) * b) *
           m.StepH;
}

float StepInnerFaceArea(const CalcWork& w, const FszSlabRecord& slot, int i) {
    const MemberWork& m = w.Member;
    const StepSides k = StepSidesOf(slot.StepPositions[static_cast<std::size_t>(i)]);
    const auto nx = static_cast<float>(k.nx), ny = static_cast<float>(k.ny);
    return (nx * (m.StepX - ny * m.SlabA) + ny * (m.StepY - nx * m.SlabA)) * m.StepH;
}

void SlabConcrete(CalcWork& w, const SlabDataSet& data, const FszSlabRecord& slot,
                  const CalcConditions& cond) {
    MemberWork& m = w.Member;
    MemoPart& part = w.MemoWork.Concrete;
    m.ConcreteRowNext = 10;
    if (!m.MemberConOn) {
        part.Main.Value.Clear();
        return;
    }
    const std::string L = FloatToStrUp2(m.SlabL), S = FloatToStrUp2(m.SlabS), T = FloatToStr3(m.SlabA);
    const std::string d = Deductions(w, slot, cond, m.ListOpeningDeductConcrete);
    float steps = 0;
    for (int i = 0; i < SlabPlanCount(w, slot.StepCount); ++i) {
        ReadStepSizes(w, slot, i);
        steps += StepFaceArea(w, slot, i, true);
    }
    const std::string a = steps != 0 ? "+" + FloatToStrUp2(steps) : "";
    const std::string formula =
        d.empty() && a.empty() ? L + "*" + S + "*" + T : "(" + L + "*" + S + d + a + ")*" + T;
    const SlabOutlineWork& o = data.Outline;
    int j = 10;
    EachSidePiece(o, [&](std::size_t q) {
        if (!NextExtraRow(w, j)) return;
        const float top = m.SlabTopLevel, bottom = m.SlabBottomLevel;
        const float lo = o.ThickPieceBottom1[q], up = o.ThickPieceTop1[q];
        float h = 0;
        if (lo < top && top <= up) h = bottom >= lo ? m.SlabA : std::fabs(top - lo);
        if (lo <= bottom && bottom < up) h = top > up ? std::fabs(up - bottom) : m.SlabA;
        // A thickening wholly inside the slab's depth pours its own height.
        if (bottom < lo && up < top) h = up - lo;
        const auto r = static_cast<std::size_t>(j++);
        WriteQuantity(w, part.RowFormulas[r], part.RowCounts[r], part.RowValues[r],
                      "-(" + FloatToStrUp2(o.ThickPieceLength[q]) + "*" +
                          FloatToStr3(o.ThickPieceSideWidth[q]) + "*" + FloatToStr3(h) + ")");
        part.RowTypes[r] = m.MemberConKind;
        part.RowNames[r].Set(kSideOverPourName);
    });
    m.ConcreteRowNext = j;
    WriteQuantity(w, part.Main.Formula, part.Main.Count, part.Main.Value, formula);
}

void SlabFormwork(CalcWork& w, const SlabDataSet& data, const FszSlabRecord& slot,
                  const CalcConditions& cond) {
    MemberWork& m = w.Member;
    MemoPart& part = w.MemoWork.Formwork;
    if (!m.MemberKataOn) {
        part.Main.Value.Clear();
        return;
    }
    const std::string d = Deductions(w, slot, cond, m.ListOpeningDeductFormwork);
    float outer = 0, inner = 0;
    for (int i = 0; i < SlabPlanCount(w, slot.StepCount); ++i) {
        ReadStepSizes(w, slot, i);
        outer += StepFaceArea(w, slot, i, false);
        inner += StepInnerFaceArea(w, slot, i);
    }
    std::string formula = FloatToStrUp2(m.SlabL) + "*" + FloatToStrUp2(m.SlabS) + d +
                          (outer != 0 || inner != 0 ? "+" + FloatToStrUp2(outer + inner) : "");
    m.FormworkSlope = m.SlabMaxSlope;
    // The top is formed too on a steep slab; a slope of 3/10 held in single precision is steep.
    if (static_cast<double>(m.SlabMaxSlope) > 0.3 && cond.UpKata) formula = "(" + formula + ")*2";
    const SlabOutlineWork& o = data.Outline;
    int j = 10;
    EachSidePiece(o, [&](std::size_t q) {
        const float bottom = m.SlabBottomLevel;
        if (!(o.ThickPieceBottom1[q] <= bottom && bottom <= o.ThickPieceTop1[q]) || !NextExtraRow(w, j))
            return;
        const auto r = static_cast<std::size_t>(j++);
        WriteQuantity(
            w, part.RowFormulas[r], part.RowCounts[r], part.RowValues[r],
            "-(" + FloatToStrUp2(o.ThickPieceLength[q]) + "*" + FloatToStr3(o.ThickPieceSideWidth[q]) + ")");
        part.RowTypes[r] = m.MemberKataKind;
        part.RowNames[r].Set(kSideOverPourName);
    });
    WriteQuantity(w, part.Main.Formula, part.Main.Count, part.Main.Value, formula);
}

namespace {

void WriteLine(CalcWork& w, MemoLine& line, std::string_view text) {
    WriteQuantity(w, line.Formula, line.Count, line.Value, text);
}

// The footings' area of the deduction pass, unsigned; 0 without footings.
float FootingArea(const FootingDeduction& footings, int32_t pass) {
    return footings ? std::fabs(footings(pass)) : 0.0f;
}

// The layer row of `depth` under the openings deducted from concrete and the footings' area of
// the deduction pass.
std::string LayerFormula(CalcWork& w, const FszSlabRecord& slot, const CalcConditions& cond, float depth,
                         const FootingDeduction& footings, int32_t pass) {
    const MemberWork& m = w.Member;
    std::string d;
    if (const float plan = PlanOpeningSum(w, slot, cond); plan > 0) d = "-" + FloatToStrUp2(plan);
    if (const float list = ListOpeningSum(m, m.ListOpeningDeductConcrete); list > 0)
        d += "-" + FloatToStrUp2(list);
    if (const float f = FootingArea(footings, pass); f != 0) d += "-" + FloatToStrUp2(f);
    return "(" + FloatToStrUp2(m.SlabL) + "*" + FloatToStrUp2(m.SlabS) + d + ")*" + FloatToStr3(depth);
}

}  // namespace

void SlabBelowItems(CalcWork& w, const FszSlabRecord& slot, int32_t bottomCode, const CalcConditions& cond,
                    const FootingDeduction& footings) {
    if (!HasBelowItems(bottomCode)) return;
    const BelowLayerRecord* layers = BelowLayersAt(static_cast<float>(w.Member.MemberSpecType));
    if (!layers) return;
    MemberWork& m = w.Member;
    MemoBlock& memo = w.MemoWork;
    const std::string L = FloatToStrUp2(m.SlabL), S = FloatToStrUp2(m.SlabS);
    for (int p = 0; p < 10; ++p) {
        const int32_t item = BelowItemAt(*layers, p);
        if (item == 1) {
            WriteLine(w, memo.Stecon,
                      LayerFormula(w, slot, cond, m.LevellingThickness, footings, kFootingDeductLevelling));
            if (cond.SuteconPanel && m.LevellingThickness > 0) {
                if (cond.SuteKataOff[w.CalcType == kMemberRPlate ? 0 : 1])
                    memo.SteconFormwork.Value.Clear();
                else
                    WriteLine(w, memo.SteconFormwork, L + "*2+" + S + "*2");
            }
        } else if (item == 2) {
            WriteLine(w, memo.GroundWork,
                      LayerFormula(w, slot, cond, m.GroundWorkThickness, footings, kFootingDeductGroundWork));
        } else if (item == 3) {
            WriteLine(w, memo.Rubble, LayerFormula(w, slot, cond, m.RubbleThickness, {}, 0));
            WriteLine(w, memo.RubbleFormwork, "(" + L + "*2+" + S + "*2)*" + FloatToStr3(m.RubbleThickness));
        } else if (item >= 4) {
            const auto k = static_cast<std::size_t>(item - 4);
            const float h = layers->Thickness[static_cast<std::size_t>(p)];
            std::string formula = LayerFormula(w, slot, cond, h, footings, kFootingDeductGroundWork);
            if (Defaults().BelowItemUnits[static_cast<std::size_t>(item)] != 3)
                formula = formula.substr(1, formula.rfind(")*") - 1);
            WriteQuantity(w, memo.BelowFormulas[k], memo.BelowCounts[k], memo.BelowValues[k], formula);
        }
    }
}

void SlabEarthwork(CalcWork& w, const SlabDataSet& data, const FszSlabRecord& slot, int32_t bottomCode,
                   const CalcFszInputs& plans, const FootingDeduction& footings) {
    MemberWork& m = w.Member;
    MemoBlock& memo = w.MemoWork;
    const ProjectHeaderRecord& header = Building().ProjectHeader;
    if (!m.MemberEarthOn || !HasBelowItems(bottomCode) || w.CalcFloor > header.FloorsBelow + 1) {
        for (MemoLine* line : {&memo.Excavation, &memo.Fill, &memo.Stripping, &memo.Backfill, &memo.Surplus})
            line->Value.Clear();
        return;
    }
    const float floorGround = FloorGround(w.CalcFloor);
    const auto& points = plans.Floors[static_cast<std::size_t>(w.CalcFloor)].PlanPoints;
    float sum = 0;
    int n = 0;
    for (const int32_t stored : slot.Vertices) {
        const int32_t v = PlanIndex(stored);
        if (v > 9000) break;
        if (v < 0 || static_cast<std::size_t>(v) >= points.size()) continue;
        const FszPointRecord& p = points[static_cast<std::size_t>(v)];
        const std::string name = p.Name.Text();
        if (!name.empty() && !FirstIsF(name)) continue;
        ++n;
        sum += p.GroundLevel > kListDefault ? floorGround : p.GroundLevel;
    }
    const float ground = n > 0 ? sum / static_cast<float>(n) : floorGround;
    const SlabOutlineWork& o = data.Outline;
    float mean = 0;
    // A sloped slab's top is the mean over every edge of its outline.
    if (std::fabs(m.SlabMaxSlope) >= 0.001f && o.EdgeCount > 0) {
        for (int i = 0; i < o.EdgeCount; ++i)
            mean += (o.EdgeStartLevel[static_cast<std::size_t>(i)] +
                     o.EdgeEndLevel[static_cast<std::size_t>(i)]) /
                    2;
        mean /= static_cast<float>(o.EdgeCount);
    }
    if (m.SlabSloped == kSlopedSlab) m.SlabBottomLevel = mean - m.SlabA;
    const float d = ground - m.SlabBottomLevel + m.BelowItemsDepth;
    const std::string P = std::to_string(m.MemberPieces);
    if (d >= 0) {
        const std::string XL = FloatToStrUp2(m.RecalcSpanL), XS = FloatToStrUp2(m.RecalcSpanS);
        const std::string H = FloatToStrUp2(d);
        const float under = FootingArea(footings, kFootingDeductExcavation);
        const std::string A = FloatToStrUp2(under);
        WriteLine(w, memo.Excavation,
                  under != 0 ? "(" + XL + "*" + XS + "-" + A + ")*" + H : XL + "*" + XS + "*" + H);
        // Backfill between the excavation and the outline with every member carrying the slab:
        // for a slab the spans of its item pass, for a pressure slab those of its extra pass.
        const bool rplate = data.Member == ShiyoMember::RPlate;
        const float a =
            (rplate ? m.OptionSpanL * m.OptionSpanS : m.SlabL * m.SlabS) - m.RecalcSpanL * m.RecalcSpanS;
        WriteLine(w, memo.Backfill, "-" + FloatToStrUp2(a) + "*" + H + (under != 0 ? "-" + A + "*" + H : ""));
        memo.Backfill.Count.Set("=" + memo.Backfill.Value.Text() + "*" + P);
        const std::string back = memo.Backfill.Value.Text();
        const std::string dug = memo.Excavation.Value.Text();
        WriteLine(w, memo.Surplus,
                  !back.empty() && back[0] == '-' ? dug + "+" + back.substr(1) : dug + "-" + back);
        memo.Surplus.Count.Set("=" + memo.Surplus.Value.Text() + "*" + P);
    } else {
        WriteLine(w, memo.Fill,
                  FloatToStrUp2(m.SlabL) + "*" + FloatToStrUp2(m.SlabS) + "*" + FloatToStrUp2(-d));
        memo.Fill.Count.Set("=" + memo.Fill.Value.Text());
    }
}

std::string SlabHeaderText(const CalcWork& w, const SlabDataSet& data, const CalcFszInputs& plans,
                           bool upKata) {
    const auto floor = static_cast<std::size_t>(w.CalcFloor);
    const CalcFloorPlan& plan = plans.Floors[floor];
    const std::vector<std::string>& streets = plans.FszData[floor].StreetNames;
    const SlabOutlineWork& o = data.Outline;
    const MemberWork& m = w.Member;
    std::string h = "(#" + std::to_string(m.MemberIndex + 1) + ")..   ";
    for (int k = 0; k < kSlabEdges; ++k) {
        const int32_t g = o.EdgeSupportSeg[static_cast<std::size_t>(k)];
        if (g == kNoEdge) break;
        if (g >= kNoSupport || static_cast<std::size_t>(g) >= plan.PlanSpans.size()) {
            h += "(***)___";
            continue;
        }
        const auto after = std::upper_bound(data.StreetStart.begin(), data.StreetStart.end(), int64_t{g});
        const auto street =
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - data.StreetStart.begin() - 1, 0));
        const std::string n = street < streets.size() ? streets[street] : "";
        h += SlabSegmentName(data, plan, g) + (n.empty() ? "" : " (" + n + ") ") + "...";
    }
    h += "..";
    const bool topFormed = static_cast<double>(m.FormworkSlope) > 0.3 && upKata;
    h += std::fabs(m.SlabMaxSlope) < 0.001f ? "SL天 " + FloatToStrUp2(m.SlabTopLevel) + "m"
         : topFormed                        ? "傾斜(上面型枠)"
                                            : "傾斜";
    return h;
}

void SlabMemoHeader(TCalcMenu& menu, const SlabDataSet& data, const CalcRunSettings& run) {
    CalcWork& w = *menu.Work;
    MemoBlock& memo = w.MemoWork;
    const auto empty = [](MemoLine& line) {
        line.Formula.Clear();
        line.Count.Clear();
        line.Value.Clear();
    };
    if (menu.Cond.EarthMode >= 1) {
        empty(memo.Excavation);
        empty(memo.Backfill);
    }
    if (menu.Cond.EarthMode == 2) {
        empty(memo.Surplus);
        empty(memo.Fill);
    }
    memo.Header.Set(SlabHeaderText(w, data, *menu.Plans, menu.Cond.UpKata != 0));
    MemberAmounts amounts = MemoAmounts(w, menu.GasStrings, false);
    // The engine's own rows from row 10 on (the over-pour deductions) hold their type index.
    const auto addRows = [](const MemoPart& part, std::array<float, kTypeSlots>& to) {
        for (std::size_t r = kMemoAddedRows; r < kMemoRows; ++r)
            if (!part.RowValues[r].Empty() && part.RowTypes[r] >= 0 && part.RowTypes[r] < kTypeSlots)
                to[static_cast<std::size_t>(part.RowTypes[r])] += QuantityValue(part.RowValues[r].Text());
    };
    addRows(memo.Concrete, amounts.Concrete);
    addRows(memo.Formwork, amounts.Formwork);
    CloseMember(w, run, amounts);
}

int32_t SlabBottomCode(CalcWork& w, const FszSlabRecord& slot) {
    if (slot.BelowCode >= kBottomFormwork && slot.BelowCode <= kBottomFromList) return slot.BelowCode;
    ReportOncePerFloor(w, kSlabBottomCodeMessage + MemberLabel(w));
    return kBottomNone;
}

void StartSlabRows(CalcWork& w) {
    MemberWork& m = w.Member;
    m.MemberPieces = 1;
    if (!(m.SlabL > 0 && m.SlabS > 0)) Messages().Error(kSlabZeroAreaMessage + SlabLabel(w) + "\r\n");
    m.SlabL = std::strtof(FloatToStrUp2(m.SlabL).c_str(), nullptr);
    m.SlabS = std::strtof(FloatToStrUp2(m.SlabS).c_str(), nullptr);
}

void SlabBarsAndAddedFormulas(LineMemberScene& s, SlabDataSet& data, const FszSlabRecord& slot,
                              const CalcConditions& cond) {
    CalcWork& w = s.Work;
    w.Member.RowNo = 0;
    for (const int32_t direction : {1, 2}) {
        SlabBarLayout(w, data, slot, direction, cond.OpenLack != 0);
        SlabBarRows(s, data, slot, direction);
    }
    CalcAddFormulasByPageRule(w);
}

namespace {

struct AreaTotals {
    float slab = 0, ground = 0;
};

// The slab of the slot, its rounded span product into the area totals once it closed into the
// floor's own lists; a name the list lacks is named once and not computed.
void ComputeSlab(TCalcMenu& menu, LineMemberScene& s, SlabDataSet& data, const FszSlabRecord& slot,
                 const CalcRunSettings& run, AreaTotals& areas) {
    CalcWork& w = *menu.Work;
    MemberWork& m = w.Member;
    SlabSpecLookup(w, menu.Shiyo.Shiyo, data.Member);
    const int32_t bottom = SlabBottomCode(w, slot);
    if (!SlabListEntry(w, data, bottom, menu.Shiyo.Shiyo)) {
        ReportOncePerFloor(w, kSlabNotListedMessage + MemberLabel(w));
        return;
    }
    m.RecalcPass = 0;
    m.FormworkSlope = 0;
    if (!SlabPolygon(s, data, slot) || !SlabPolygon(s, data, slot)) return;
    data.ItemMarks = SlabItemMarksFor(bottom, m.MemberSpecType);
    SlabOutline(s, data, slot);
    float spanL = 0, spanS = 0;
    bool closed = false;
    FrameMember(w, [&] {
        StartSlabRows(w);
        spanL = m.SlabL;
        spanS = m.SlabS;
        SlabConcrete(w, data, slot, menu.Cond);
        if (bottom == kBottomFormwork) SlabFormwork(w, data, slot, menu.Cond);
        SlabBarsAndAddedFormulas(s, data, slot, menu.Cond);
        m.RecalcPass = 1;
        m.BelowItemPass = 1;
        if (!SlabPolygon(s, data, slot)) throw MemberStopped();
        SlabOutline(s, data, slot);
        SlabBelowItems(w, slot, bottom, menu.Cond);
        const float belowL = m.SlabL, belowS = m.SlabS;
        m.BelowItemPass = 0;
        if (!SlabPolygon(s, data, slot)) throw MemberStopped();
        SlabOutline(s, data, slot);
        m.RecalcSpanL = m.SlabL;
        m.RecalcSpanS = m.SlabS;
        m.SlabL = belowL;
        m.SlabS = belowS;
        SlabEarthwork(w, data, slot, bottom, *menu.Plans);
        SlabMemoHeader(menu, data, run);
        closed = true;
    });
    if (!closed || IsMiscAggregated(kMemberSlab, m.MemberName, run.Zatsu) != 0) return;
    (m.MemberName[0] == 'D' || m.MemberName[0] == 'd' ? areas.ground : areas.slab) += spanL * spanS;
}

}  // namespace

std::string AreaLenImage(float area) {
    RecordWriter out;
    out.WriteSingle(area);
    return out.Take();
}

void CalcSlabFloor(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    w.Shiyo = &menu.Shiyo.Shiyo;  // the ties take their cover from the wall page
    w.Setup.ReportedMessages.clear();
    FramePrologue(w);
    w.Member.RecalcPass = 0;
    for (auto& tally : w.SlabGirderTallies) tally.fill(0);
    std::vector<SlabEdgeRecord> edges;
    const std::filesystem::path& dir = AppState().WorkDir;
    CalcRunSettings run = menu.RunSettings(dir);
    AreaTotals areas;
    const int32_t floor = w.CalcFloor;
    if (floor >= 1 && floor <= kMaxFloors) {
        const CalcFloorPlan& plan = menu.Plans->Floors[static_cast<std::size_t>(floor)];
        SlabDataSet data;
        PrepareFloorSlabData(data, menu, ShiyoMember::Slab);
        data.Edges = &edges;
        LineMemberScene s{w, *menu.Plans, menu.Lists.Lists, menu.FloorCount};
        // A memo per slab: the lists grow once.
        w.MemoList.reserve(plan.PlanSlabs.size());
        w.SubList.reserve(plan.PlanSlabs.size());
        if (!data.Entries->empty())
            for (std::size_t i = 0; i < plan.PlanSlabs.size(); ++i) {
                const FszSlabRecord& slot = plan.PlanSlabs[i];
                data.ItemMarks = std::string(10, '0');
                w.Member.MemberIndex = static_cast<int32_t>(i);
                if (slot.Name.Empty()) continue;
                w.Member.MemberName = slot.Name.Text();
                ComputeSlab(menu, s, data, slot, run, areas);
            }
    }
    FrameEpilogue(
        w, run, [&menu, &run](CalcWork& x) { CalcOptionItems(menu, x, run); },
        [&](ResultFileSet& files) {
            AddHonsuNumberData(files, kMemberSlab, w.HonsuList);
            files.Whole(FloorFileName("SAreaLen_", floor), AreaLenImage(areas.slab));
            files.Whole(FloorFileName("DoAreaLen_", floor), AreaLenImage(areas.ground));
            files.Counted("SlabSheetLen", edges);
        });
}

void RegisterSlabEngine(TCalcMenu& menu) {
    menu.RegisterEngine(kMemberSlab, [&menu] { CalcSlabFloor(menu); });
}

}  // namespace tesk
