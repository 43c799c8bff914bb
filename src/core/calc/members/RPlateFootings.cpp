#include "core/calc/members/RPlateFootings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/members/LineMemberEnds.h"
#include "core/shiyo/ShiyoSelect.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr float kUnsetLevel = 9000.0f;
constexpr int32_t kVertexEntry = 9999;  // the edges of an overlap point that is an outline vertex
constexpr int kSlabVertexRounds = 101;
// The overlap's area may pass the footing's by the rounding of the clipping.
constexpr float kAreaTolerance = 0.001f;

int EdgesOf(const RPlateFootingInputs& slab) { return std::clamp(slab.EdgeCount, 0, kOutlineSlots); }

GeoPoint SlabVertex(const RPlateFootingInputs& slab, int i) {
    return slab.Vertex[static_cast<std::size_t>(i % EdgesOf(slab))];
}

float Distance(GeoPoint a, GeoPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// p turned about c by `turns`, by its distance and direction from c.
GeoPoint Turned(GeoPoint p, GeoPoint c, float turns) {
    if (turns == 0) return p;  // most footings stand unturned
    const float d = Distance(p, c);
    if (!(d > 0)) return p;
    const float a = ArcAngleRatio(c.x + d, c.y, c.x, c.y, p.x, p.y, d);
    const double t = 2 * std::numbers::pi * static_cast<double>(a + turns);
    return {c.x + static_cast<float>(d * std::cos(t)), c.y + static_cast<float>(d * std::sin(t))};
}

// Slab edge i against a segment, end points touching counting; an arc gives the first of its
// crossings.
bool CrossSlabEdge(const RPlateFootingInputs& slab, int i, const GeoSegment& s, GeoPoint& p) {
    const auto k = static_cast<std::size_t>(i);
    const GeoPoint from = SlabVertex(slab, i), to = SlabVertex(slab, i + 1);
    if (slab.EdgeKind[k] == 1) return CrossSegments({from.x, from.y, to.x, to.y}, s, p, kIntersectEnds);
    GeoArc arc{};
    arc.centreX = slab.EdgeArc[k].centreX;
    arc.centreY = slab.EdgeArc[k].centreY;
    arc.radius = std::fabs(slab.EdgeArc[k].radius);
    const GeoPoint start = slab.EdgeForward[k] ? from : to, end = slab.EdgeForward[k] ? to : from;
    arc.startX = start.x;
    arc.startY = start.y;
    arc.endX = end.x;
    arc.endY = end.y;
    bool found1 = false, found2 = false;
    GeoPoint p1{}, p2{};
    CrossArcSegment(arc, s, found1, found2, p1, p2, kIntersectEnds);
    if (found1) p = p1;
    if (!found1 && found2) p = p2;
    return found1 || found2;
}

GeoSegment FootingEdge(const FootingDeductWork& f, int j) {
    const GeoPoint a = f.Vertex[static_cast<std::size_t>(j)];
    const GeoPoint b = f.Vertex[static_cast<std::size_t>((j + 1) % f.VertexCount)];
    return {a.x, a.y, b.x, b.y};
}

// Whether all four rays from p meet one of the edges.
template <class Hits>
bool AllRaysHit(GeoPoint p, float spanL, Hits hits) {
    const float near = 4 * spanL, far = 10 * spanL;
    const std::array<GeoSegment, 4> rays{
        GeoSegment{p.x, p.y, p.x + near, p.y}, GeoSegment{p.x, p.y, p.x, p.y + near},
        GeoSegment{p.x, p.y, p.x - far, p.y}, GeoSegment{p.x, p.y, p.x, p.y - far}};
    return std::all_of(rays.begin(), rays.end(), hits);
}

float GroundLevelOf(int32_t floor) {
    const auto& levels = Building().ProjectHeader.GroundLevels;
    return floor >= 0 && static_cast<std::size_t>(floor) < levels.size()
               ? levels[static_cast<std::size_t>(floor)]
               : 0;
}

// The excavation margin of the footing per side.
float ExcavationMargin(const TCalcMenu& menu, const FootingDeductWork& f) {
    const float depth = GroundLevelOf(menu.Work->CalcFloor) - f.BottomLevel + f.BelowDepth;
    return YoboriMargin(depth, CalcVars().YoboriPattern, CalcVars().YoboriFix);
}

bool Finite(const FootingDeductWork& f) {
    for (const GeoPoint& v : f.Vertex)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    return std::isfinite(f.PlanArea) && std::isfinite(f.BottomLevel) && std::isfinite(f.H) &&
           std::isfinite(f.BelowDepth);
}

// Drops each vertex equal to the one before it as built; vertex 0 stays.
void Compact(FootingDeductWork& f) {
    const auto built = f.Vertex;
    int m = 1;
    for (std::size_t k = 1; k < built.size(); ++k)
        if (built[k].x != built[k - 1].x || built[k].y != built[k - 1].y)
            f.Vertex[static_cast<std::size_t>(m++)] = built[k];
    f.VertexCount = m;
}

struct Box {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void Add(float x, float y, float r = 0) {
        x0 = std::min(x0, x - r);
        y0 = std::min(y0, y - r);
        x1 = std::max(x1, x + r);
        y1 = std::max(y1, y + r);
    }
    bool Meets(const Box& o) const {
        return x0 <= o.x1 + kGeoTol<float> && o.x0 <= x1 + kGeoTol<float> && y0 <= o.y1 + kGeoTol<float> &&
               o.y0 <= y1 + kGeoTol<float>;
    }
};

// The box of the footing's outline; compacting it keeps its box.
Box OutlineBox(const FootingDeductWork& f) {
    Box box;
    for (int k = 0; k < f.VertexCount; ++k)
        box.Add(f.Vertex[static_cast<std::size_t>(k)].x, f.Vertex[static_cast<std::size_t>(k)].y);
    return box;
}

// Holds every point of the slab's edges, each arc's whole circle.
Box SlabBox(const RPlateFootingInputs& slab) {
    Box b;
    for (int i = 0; i < EdgesOf(slab); ++i) {
        const auto k = static_cast<std::size_t>(i);
        b.Add(slab.Vertex[k].x, slab.Vertex[k].y);
        if (slab.EdgeKind[k] != 1)
            b.Add(slab.EdgeArc[k].centreX, slab.EdgeArc[k].centreY, std::fabs(slab.EdgeArc[k].radius));
    }
    return b;
}

struct Crossings {
    std::array<std::array<GeoPoint, kFootingOutlineSlots>, kOutlineSlots> At{};
    static bool Has(GeoPoint p) { return p.x != kNoCrossing; }
    bool Has(int i, int j) const { return Has(At[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]); }
    GeoPoint Of(int i, int j) const { return At[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
};

struct OverlapEntry {
    GeoPoint p;
    int32_t foot = kVertexEntry, slab = kVertexEntry;
    bool Crossing() const { return foot != kVertexEntry; }
};

// The overlap polygon's points in order, at most kFootingOverlapPoints.
class OverlapList {
  public:
    int Size() const { return n_; }
    bool Full() const { return over_; }
    const OverlapEntry& operator[](int q) const { return e_[static_cast<std::size_t>(q)]; }
    // False, and the list marked full, when it has no room.
    bool Insert(int q, OverlapEntry x) {
        if (n_ == kFootingOverlapPoints) {
            over_ = true;
            return false;
        }
        std::copy_backward(e_.begin() + q, e_.begin() + n_, e_.begin() + n_ + 1);
        e_[static_cast<std::size_t>(q)] = x;
        ++n_;
        return true;
    }
    bool Append(OverlapEntry x) { return Insert(n_, x); }
    // The first crossing entry from q on; -1 for none.
    int NextCrossing(int q) const {
        for (; q < n_; ++q)
            if (e_[static_cast<std::size_t>(q)].Crossing()) return q;
        return -1;
    }
    int FindCrossing(int32_t slab, int32_t foot) const {
        for (int q = 0; q < n_; ++q)
            if (e_[static_cast<std::size_t>(q)].slab == slab && e_[static_cast<std::size_t>(q)].foot == foot)
                return q;
        return -1;
    }
    float Area() const {
        double sum = 0;
        for (int q = 0; q < n_; ++q) {
            const GeoPoint a = e_[static_cast<std::size_t>(q)].p,
                           b = e_[static_cast<std::size_t>((q + 1) % n_)].p;
            sum += static_cast<double>(a.x - b.x) * static_cast<double>(a.y + b.y);
        }
        return static_cast<float>(std::fabs(sum) / 2);
    }

  private:
    std::array<OverlapEntry, kFootingOverlapPoints> e_{};
    int n_ = 0;
    bool over_ = false;
};

struct Clip {
    const RPlateFootingInputs& slab;
    const FootingDeductWork& f;
    Crossings c;
    int n = EdgesOf(slab), m = f.VertexCount;

    bool InSlab(GeoPoint p) const { return PointInRPlateOutline(slab, p); }
    bool InFooting(GeoPoint p) const { return PointInFootingOutline(slab, f, p); }

    bool Cross() {
        bool any = false;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                GeoPoint p{kNoCrossing, kNoCrossing};
                if (!CrossSlabEdge(slab, i, FootingEdge(f, j), p)) p = {kNoCrossing, kNoCrossing};
                c.At[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = p;
                any = any || Crossings::Has(p);
            }
        return any;
    }
    bool EdgeCrossed(int i) const {
        for (int j = 0; j < m; ++j)
            if (c.Has(i, j)) return true;
        return false;
    }
    float NearestOn(int i, GeoPoint p) const {
        float best = INFINITY;
        for (int j = 0; j < m; ++j)
            if (c.Has(i, j)) best = std::min(best, Distance(p, c.Of(i, j)));
        return best;
    }

    void Build(OverlapList& list) const {
        // The crossings, footing edge by footing edge, each scan from the slab edge met last.
        int start = 0;
        for (int j = 0; j < m; ++j) {
            const int from = start;
            for (int k = 0; k < n; ++k) {
                const int i = (from + k) % n;
                if (!c.Has(i, j)) continue;
                if (!list.Append({c.Of(i, j), j, i})) return;
                start = i;
            }
        }
        // The footing's vertices inside the slab between the crossings, then after the last one.
        int latest = 0;
        for (int q = 0; q < list.Size(); ++q) {
            if (!list[q].Crossing()) continue;
            const int k = list[q].foot;
            for (int v = latest + 1; v <= k; ++v)
                if (const GeoPoint p = f.Vertex[static_cast<std::size_t>(v)];
                    InSlab(p) && !list.Insert(q++, {p}))
                    return;
            latest = std::max(latest, k);
        }
        const int last = list[list.Size() - 1].foot;
        for (int step = 1; step <= m; ++step) {
            const int v = (last + step) % m;
            if (v == 1) break;
            if (const GeoPoint p = f.Vertex[static_cast<std::size_t>(v)]; InSlab(p) && !list.Append({p}))
                return;
        }
        // The slab's vertices inside the footing between consecutive crossings.
        const int first = list.NextCrossing(0);
        int current = first;
        for (int round = 0; round < kSlabVertexRounds && current >= 0; ++round) {
            int next = list.NextCrossing(current + 1);
            const bool wraps = next < 0;
            if (wraps) next = first;
            const int32_t to = list[next].slab;
            if (list[current].slab != to) {
                for (int v = (list[current].slab + 1) % n;; v = (v + 1) % n) {
                    if (const GeoPoint p = SlabVertex(slab, v); InFooting(p)) {
                        if (!list.Insert(wraps ? list.Size() : next, {p})) return;
                        if (!wraps) ++next;
                    }
                    if (v == to) break;
                }
            }
            if (wraps) break;
            current = list.FindCrossing(list[next].slab, list[next].foot);
        }
    }

    // The length the text splits the overlap by; 0 when it is not settled by the edges.
    float FactorLength() const {
        for (int i = 0; i < n; ++i) {
            const int i1 = (i + 1) % n;
            const GeoPoint corner = SlabVertex(slab, i1);
            if (EdgeCrossed(i) && EdgeCrossed(i1) && InFooting(corner)) return NearestOn(i1, corner);
        }
        for (int i = 0; i < n; ++i) {
            int distinct = 0;
            for (int j = 0; j < m; ++j) {
                if (!c.Has(i, j)) continue;
                const int before = (j + m - 1) % m;
                const GeoPoint p = c.Of(i, j), q = c.Of(i, before);
                if (!(c.Has(i, before) && SamePoint(p.x, p.y, q.x, q.y))) ++distinct;
            }
            if (distinct >= 2) return 0;
        }
        for (int i = 0; i < n; ++i)
            if (const GeoPoint s = SlabVertex(slab, i); EdgeCrossed(i) && InFooting(s))
                return NearestOn(i, s);
        return 0;
    }
};

float ReadBack(const std::string& text) {
    float v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

std::string SlabTag(const RPlateFootingInputs& slab) {
    return "(#" + std::to_string(slab.SlabIndex + 1) + ").." + slab.SlabName;
}

void Report(TCalcMenu& menu, const RPlateFootingInputs& slab, const char* message,
            const std::string& footing) {
    ReportOncePerFloor(*menu.Work,
                       message + FloorLabel(menu.Work->CalcFloor) + " " + SlabTag(slab) + " " + footing);
}

// The deduction text of one footing; empty for none.
std::string FootingText(TCalcMenu& menu, const RPlateFootingInputs& slab, const FootingDeductWork& f,
                        const std::string& name, int32_t mode, float h) {
    const std::string hText = "*" + FloatToStr3(h) + ")";
    Clip clip{slab, f, {}};
    if (!clip.Cross()) {
        if (!PointInRPlateOutline(slab, f.Vertex[0])) return {};
        const std::string area = FloatToStrUp2(f.PlanArea);
        return mode == kFootingDeductConcrete ? "-(" + area + hText : area;
    }
    OverlapList list;
    clip.Build(list);
    if (list.Full()) {
        Report(menu, slab, kFootingOverlapMessage, name);
        return {};
    }
    const float area = list.Area();
    if (!(area > 0)) return {};
    float e = clip.FactorLength();
    if (e == 0 && list.Size() >= 2) e = Distance(list[0].p, list[1].p);
    if (e == 0) e = std::sqrt(area);
    e = ReadBack(FloatToStrUp2(e));
    if (e == 0) e = 1.0f;
    const float width = area / e;
    if (slab.SpanL * slab.SpanS < e * width || e * width > f.PlanArea + kAreaTolerance) {
        ReportOncePerFloor(*menu.Work, SlabTag(slab) + kFootingDeductFailedMessage);
        return {};
    }
    const std::string sides = FloatToStrUp2(e) + "*" + FloatToStrUp2(width);
    return mode == kFootingDeductConcrete ? "-(" + sides + hText : sides;
}

void WriteFootingRow(TCalcMenu& menu, const RPlateFootingInputs& slab, const std::string& name,
                     const std::string& text, float v, int32_t& row) {
    if (row < kMemoAddedRows || row >= kMemoRows) {
        Report(menu, slab, kFootingRowsFullMessage, name);
        return;
    }
    MemoPart& part = menu.Work->MemoWork.Concrete;
    const auto r = static_cast<std::size_t>(row++);
    const std::string value = FloatToStrUp2(v);
    part.RowFormulas[r].Set(text);
    part.RowCounts[r].Set("=" + value + "*1");
    part.RowValues[r].Set(value);
    part.RowTypes[r] = slab.ConcreteKind;
    part.RowNames[r].Set("F控除" + name);
}

}  // namespace

void FootingSideMargins(const TCalcMenu& menu, const std::string& name, FootingDeductWork& f) {
    const ShiyoData& data = menu.Shiyo.Shiyo;
    const int spec = SpecFor(data.Types, ShiyoPage::Footing, menu.Work->CalcFloor);
    const ShiyoRule& rule =
        data.Rules.At(ShiyoPage::Footing, 0, spec, NamePageFor(data.Rules, ShiyoPage::Footing, spec, name));
    f.LevellingMargin = rule.Real(FootingFields::LeanMargin);
    f.GroundWorkMargin = rule.Real(FootingFields::GravelMargin);
}

bool LoadFootingPlanSize(const TCalcMenu& menu, const FootingLstRecord& entry, FootingDeductWork& f) {
    const MemberWork& m = menu.Work->Member;
    if (entry.ShapeType < 1 || entry.ShapeType > 5) return false;
    float widen = 0;
    if (f.Flush && m.FootingDeductMode == kFootingDeductLevelling) widen = 2 * f.LevellingMargin;
    if (f.Flush && m.FootingDeductMode == kFootingDeductGroundWork) widen = 2 * f.GroundWorkMargin;
    f.Shape = entry.ShapeType;
    for (std::size_t k = 0; k < 4; ++k) {
        f.Cut[2 * k] = entry.CutOut[k][0];
        f.Cut[2 * k + 1] = entry.CutOut[k][1];
    }
    f.H = entry.H1;
    f.ListLevel = entry.H3;
    f.BelowDepth = 0;
    bool rubbleLayer = false;
    if (const BelowLayerRecord* layers = BelowLayersAt(entry.BelowLocation))
        for (int k = 0; k < 10; ++k) {
            const int32_t item = BelowItemAt(*layers, k);
            if (item == 0) continue;
            rubbleLayer = rubbleLayer || item == 3;
            f.BelowDepth += item == 3 && f.PlanBelowThickness < kPlanUnset
                                ? f.PlanBelowThickness
                                : layers->Thickness[static_cast<std::size_t>(k)];
        }
    if (!rubbleLayer && f.PlanBelowThickness < kPlanUnset) f.BelowDepth += f.PlanBelowThickness;
    if (f.BottomLevel > kUnsetLevel) f.BottomLevel = f.ListLevel;
    if (m.RecalcPass) widen = 2 * ExcavationMargin(menu, f);
    f.A = entry.Size3[0] + widen;
    f.B = entry.Size3[1] + widen;
    f.A2 = entry.Size3[2] + widen;
    // The trapezoid's own area: a wider top widens the outline's bounding width, not the area.
    const float trapezoid = f.B * (f.A + f.A2) / 2;
    if (f.Shape == 5) {
        if (f.A >= f.A2) {
            f.Cut[2] = f.A - f.A2;
            f.Cut[3] = f.B;
        } else {
            f.Cut[6] = f.A2 - f.A;
            f.A = f.A2;
        }
    }
    const float corners =
        f.Cut[0] * f.Cut[1] + f.Cut[2] * f.Cut[3] + f.Cut[4] * f.Cut[5] + f.Cut[6] * f.Cut[7];
    if (f.Shape == 1) f.PlanArea = f.A * f.B;
    if (f.Shape >= 2 && f.Shape <= 4) f.PlanArea = f.A * f.B - (f.Shape == 3 ? 2.0f : 1.0f) * corners / 2;
    if (f.Shape == 5) f.PlanArea = trapezoid;
    return true;
}

GeoPoint FootingCentreOffsets(const TCalcMenu& menu, const FszPointRecord& p, const FootingDeductWork& f,
                              float acrossY, float acrossX) {
    const MemberWork& m = menu.Work->Member;
    float margin = 0;
    if (f.Flush) {
        if (m.FootingDeductMode == kFootingDeductLevelling)
            margin = f.LevellingMargin;
        else if (m.FootingDeductMode == kFootingDeductGroundWork)
            margin = f.GroundWorkMargin;
        else if (m.RecalcPass)
            margin = ExcavationMargin(menu, f);
    }
    const auto shift = [margin](int32_t mode, float v, float size, float sign) {
        switch (mode) {
            case 1:
                return sign * ((v + margin) - size / 2);
            case 2:
                return sign * (size / 2 - (v + margin));
            case 3:
                return v;
            default:
                return 0.0f;
        }
    };
    return {shift(p.EccModeY, p.EccY, acrossX, -1), shift(p.EccModeX, p.EccX, acrossY, 1)};
}

bool BuildFootingOutline(const TCalcMenu& menu, const FootingLstRecord& entry, int32_t point,
                         FootingDeductWork& f) {
    const CalcFloorPlan& plan = menu.Plans->Floors[static_cast<std::size_t>(menu.Work->CalcFloor)];
    const auto i = static_cast<std::size_t>(point);
    const FszPointRecord& p = plan.PlanPoints[i];
    f.Vertex.fill({0, 0});
    f.VertexCount = kFootingOutlineSlots;
    f.Shape = 1;
    f.A = f.B = f.A2 = 0;
    f.Cut.fill(0);
    f.Offset = {0, 0};
    f.BottomLevel = p.Level;
    f.PlanBelowThickness = i < plan.PlanRubble.size() ? plan.PlanRubble[i] : kPlanUnset;
    if (!LoadFootingPlanSize(menu, entry, f)) return false;
    const bool crosswise = !(p.RotationTurn == 0 || p.RotationTurn == 0.5f);
    f.Offset = FootingCentreOffsets(menu, p, f, crosswise ? f.A : f.B, crosswise ? f.B : f.A);
    const GeoPoint base{p.X + p.SetbackX, p.Y + p.SetbackY};
    const GeoPoint P = Turned({base.x + f.Offset.x, base.y + f.Offset.y}, base, p.RotationAxis);
    const float a = f.A / 2, b = f.B / 2, x0 = P.x - a, x1 = P.x + a, y0 = P.y - b, y1 = P.y + b;
    const auto& c = f.Cut;  // top-left 0, 1; top-right 2, 3; bottom-left 4, 5; bottom-right 6, 7
    const bool notch = f.Shape == 3;
    f.Vertex = {GeoPoint{x0, y0 + c[5]}, {x0 + c[4], notch ? y0 + c[5] : y0}, {x0 + c[4], y0},
                {x1 - c[6], y0},         {x1 - c[6], notch ? y0 + c[7] : y0}, {x1, y0 + c[7]},
                {x1, y1 - c[3]},         {x1 - c[2], notch ? y1 - c[3] : y1}, {x1 - c[2], y1},
                {x0 + c[0], y1},         {x0 + c[0], notch ? y1 - c[1] : y1}, {x0, y1 - c[1]}};
    for (GeoPoint& v : f.Vertex) v = Turned(v, P, p.RotationAxis + p.RotationTurn);
    return true;
}

bool PointInRPlateOutline(const RPlateFootingInputs& slab, GeoPoint p) {
    return AllRaysHit(p, slab.SpanL, [&](const GeoSegment& ray) {
        GeoPoint q{};
        for (int i = 0; i < EdgesOf(slab); ++i)
            if (CrossSlabEdge(slab, i, ray, q)) return true;
        return false;
    });
}

bool PointInFootingOutline(const RPlateFootingInputs& slab, const FootingDeductWork& f, GeoPoint p) {
    return AllRaysHit(p, slab.SpanL, [&](const GeoSegment& ray) {
        GeoPoint q{};
        for (int j = 0; j < f.VertexCount; ++j)
            if (CrossSegments(FootingEdge(f, j), ray, q, kIntersectEnds)) return true;
        return false;
    });
}

void DeductFootingOverlap(TCalcMenu& menu, const RPlateFootingInputs& slab, int32_t& concreteRow) {
    FootingFloorCache cache;
    DeductFootingOverlap(menu, slab, concreteRow, cache);
}

void DeductFootingOverlap(TCalcMenu& menu, const RPlateFootingInputs& slab, int32_t& concreteRow,
                          FootingFloorCache& cache) {
    CalcWork& w = *menu.Work;
    MemberWork& m = w.Member;
    m.FootingDeductSum = 0;
    if (!menu.Cond.RMinusF || EdgesOf(slab) == 0 || w.CalcFloor < 1 || w.CalcFloor > kMaxFloors) return;
    const int32_t mode = m.FootingDeductMode;
    const auto pass = static_cast<std::size_t>(std::clamp<int32_t>(mode, 0, kFootingDeductExcavation)) +
                      (m.RecalcPass ? kFootingDeductExcavation + 1 : 0);
    std::optional<std::vector<FootingFloorCache::Footing>>& built = cache.Passes[pass];
    if (!built) {
        built.emplace();
        std::unordered_map<std::string, const FootingLstRecord*> entries;
        for (const FootingLstRecord& e : menu.Lists.Lists.Footings) entries[e.Name.text] = &e;
        const auto& points = menu.Plans->Floors[static_cast<std::size_t>(w.CalcFloor)].PlanPoints;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The first byte is the first character's for an ASCII letter in Shift-JIS too.
            const std::string_view raw = points[i].Name.Sjis();
            if (raw.empty() || (raw[0] != 'F' && raw[0] != 'f')) continue;
            FootingFloorCache::Footing& c = built->emplace_back();
            c.Point = static_cast<int32_t>(i);
            c.Name = points[i].Name.Text();
            const auto found = entries.find(c.Name);
            if (found == entries.end()) continue;
            c.Entry = found->second;
            c.Shaped = BuildFootingOutline(menu, *c.Entry, c.Point, c.Work);
            c.Finite = c.Shaped && Finite(c.Work);
            if (!c.Finite) continue;
            const Box box = OutlineBox(c.Work);
            c.X0 = box.x0;
            c.Y0 = box.y0;
            c.X1 = box.x1;
            c.Y1 = box.y1;
        }
    }
    const Box slabBox = SlabBox(slab);
    const float top = slab.TopLevel, bottom = slab.TopLevel - slab.Thickness;
    for (const FootingFloorCache::Footing& c : *built) {
        const std::string& name = c.Name;
        if (!c.Entry) {
            Report(menu, slab, kFootingNotListedMessage, name);
            continue;
        }
        if (!c.Shaped) {
            Report(menu, slab, kFootingShapeMessage, name);
            continue;
        }
        const FootingLstRecord& entry = *c.Entry;
        const int32_t point = c.Point;
        const float zb = c.Work.BottomLevel, zt = zb + c.Work.H;
        const bool flush = std::fabs(zb - bottom) < kGeoTol<float>;
        // Only a flush footing grows for this slab; the others are placed already.
        if (!flush && c.Finite && !Box{c.X0, c.Y0, c.X1, c.Y1}.Meets(slabBox)) continue;
        FootingDeductWork f = c.Work;
        const float h = top > zb && bottom < zt
                            ? slab.Thickness - std::max(0.0f, zb - bottom) - std::max(0.0f, top - zt)
                            : 0.0f;
        const bool counts = !(bottom - slab.BelowItemsDepth >= zt || zb - f.BelowDepth >= top);
        if (flush) {
            f.Flush = true;
            FootingSideMargins(menu, name, f);
            BuildFootingOutline(menu, entry, point, f);
        }
        if (!Finite(f)) {
            Report(menu, slab, kFootingValuesMessage, name);
            continue;
        }
        if (!(f.PlanArea > 0)) continue;  // nothing to take off
        Compact(f);
        if (!OutlineBox(f).Meets(slabBox)) continue;
        const std::string text = FootingText(menu, slab, f, name, mode, h);
        if (text.empty()) continue;
        const auto v = static_cast<float>(EngineFormulaValue(w, text));
        if (mode == kFootingDeductConcrete && h > 0) WriteFootingRow(menu, slab, name, text, v, concreteRow);
        if (mode != kFootingDeductConcrete && counts) m.FootingDeductSum += v;
    }
}

}  // namespace tesk
