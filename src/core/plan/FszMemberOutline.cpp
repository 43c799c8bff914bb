#include "core/plan/FszMemberOutline.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <numbers>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/Geometry.h"
#include "core/base/LineDirection.h"
#include "core/plan/FszOutlineGeometry.h"
#include "core/plan/FszRuns.h"
#include "core/plan/FszSection.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kFCVertices = 12;
constexpr int32_t kShapeNotThisKind = 10000;  // the shape of the other kind while one is outlined
constexpr int32_t kColumnTrapezoid = 4;
constexpr int32_t kFootingNotched = 3;
constexpr float kProbeReach = 10.0f;  // how far beyond its end a straight band looks for a face
constexpr float kRepairReach = 1.0f;  // how far a face met by the other side is lengthened
constexpr float kNoLevel = 9999.0f;
constexpr int32_t kOrderMarkUnset = 9000;
constexpr int32_t kRowIgnored = 90000;
constexpr int kCandidateRows = 20;
constexpr int32_t kMarkApplied = -101;  // a point whose values were just applied

bool StartsWith(std::string_view s, char upper) {
    return !s.empty() && (s[0] == upper || s[0] == upper - 'A' + 'a');
}

int32_t Unwrap(int32_t v) { return v < 0 ? v + kRunContinues : v; }

bool ValidPoint(const FszPlan& p, int32_t i) { return i >= 0 && i < std::min(p.PointCount, kFszMaxPoints); }

GeoPoint PointPos(const FszPlan& p, int32_t i) {
    return {p.Points[i].X + p.Points[i].SetbackX, p.Points[i].Y + p.Points[i].SetbackY};
}

bool FloorAboveExists() { return AppState().CurrentFloor + 1 <= Building().FloorCount; }

// Counter-clockwise angle of p about c from the +X direction, in turns.
float TurnOf(GeoPoint c, GeoPoint p) {
    const float r = PlanDistance(c, p);
    if (r < kGeoTol<float>) return 0;
    return ArcAngleRatio(c.x + r, c.y, c.x, c.y, p.x, p.y, r);
}

// Counter-clockwise angle from a to b about c, in turns, 0 <= value < 1.
float TurnBetween(GeoPoint c, GeoPoint a, GeoPoint b) {
    const float t = TurnOf(c, b) - TurnOf(c, a);
    return t < 0 ? t + 1 : t;
}

GeoPoint OnCircle(GeoPoint c, float r, double turns) {
    return {static_cast<float>(c.x + r * std::cos(kTwoPi * turns)),
            static_cast<float>(c.y + r * std::sin(kTwoPi * turns))};
}

// v turned counter-clockwise about c by the turns.
GeoPoint Turned(GeoPoint c, GeoPoint v, double turns) {
    // Most members stand unturned: cos and sin of a zero angle are 1 and the zero itself.
    const double angle = kTwoPi * turns;
    const double cs = angle == 0 ? 1.0 : std::cos(angle), sn = angle == 0 ? angle : std::sin(angle);
    const double dx = static_cast<double>(v.x) - c.x, dy = static_cast<double>(v.y) - c.y;
    return {static_cast<float>(c.x + dx * cs - dy * sn), static_cast<float>(c.y + dx * sn + dy * cs)};
}

GeoArc MakeArc(GeoPoint centre, float radius, GeoPoint from, GeoPoint to) {
    return {centre.x, centre.y, 0, 0, 0, radius, from.x, from.y, to.x, to.y};
}

Color PointColour(FszPointRecord& pt, FszKind kind) {
    if (kind >= kFszFootingColumn && kind <= kFszWall) {
        switch (pt.State) {
            case kMarkSlabHighlight:
            case kMarkMarked:
            case kMarkOutline:
                return RgbColor(255, 0, 0);
            case kMarkErase:
                pt.State = kMarkMarked;
                return RgbColor(184, 219, 233);
            case kMarkApplied:
                return RgbColor(0, 128, 0);
            default:
                break;
        }
    } else if (kind == kFszPointsLines && pt.State == kMarkHover) {
        return RgbColor(255, 255, 0);
    }
    return RgbColor(128, 0, 0);
}

// The footing or column outline buffers as points.
GeoPoint FCVertex(const FszPlan& p, int k) { return {p.FCOutlineX[k], p.FCOutlineY[k]}; }
void SetFCVertex(FszPlan& p, int k, GeoPoint v) {
    p.FCOutlineX[k] = v.x;
    p.FCOutlineY[k] = v.y;
}

// What a step of the cutting looks along: a straight segment or an arc.
struct Probe {
    bool curved = false;
    BoxedSegment line;
    GeoArc arc{};
};

// The crossings found on one outline by slot; a slot holds a point only while its bit is set.
struct CandidateRow {
    uint16_t set = 0;
    std::array<GeoPoint, kFCVertices> at;

    void Put(int k, GeoPoint p) {
        at[k] = p;
        set = static_cast<uint16_t>(set | 1u << k);
    }
    // The point into every slot of the mask.
    void PutAll(uint16_t slots, GeoPoint p) {
        for (unsigned bits = slots; bits != 0; bits &= bits - 1) at[std::countr_zero(bits)] = p;
        set = static_cast<uint16_t>(set | slots);
    }
};

// Crossing points found per row (0 the column, then the connected members) and slot; the
// rows from `rows` on are empty.
struct Candidates {
    std::array<CandidateRow, kCandidateRows> slots;
    int rows = 0;

    // Empty, the first `used` rows to be filled.
    void Clear(int used) {
        for (int r = 0; r < std::max(rows, used); ++r) slots[r].set = 0;
        rows = used;
    }
    bool Any() const {
        return std::any_of(slots.begin(), slots.begin() + rows,
                           [](const CandidateRow& row) { return row.set; });
    }
};

// The probe's crossing with a straight edge (of an arc probe's two, the second found).
std::optional<GeoPoint> CrossEdge(const Probe& pr, const GeoSegment& edge, int32_t mode) {
    GeoPoint p1{}, p2{};
    if (!pr.curved) {
        if (CrossSegments(pr.line.seg, edge, p1, mode)) return p1;
        return std::nullopt;
    }
    bool f1 = false, f2 = false;
    CrossArcSegment(pr.arc, edge, f1, f2, p1, p2, mode);
    if (f2) return p2;
    if (f1) return p1;
    return std::nullopt;
}

// The probe's crossings with an arc into two slots (the same slot twice: the last found wins).
void CrossCurve(const Probe& pr, const GeoArc& arc, CandidateRow& row, int k1, int k2, int32_t mode) {
    bool f1 = false, f2 = false;
    GeoPoint p1{}, p2{};
    if (pr.curved)
        CrossArcs(pr.arc, arc, f1, f2, p1, p2, mode);
    else
        CrossArcSegment(arc, pr.line.seg, f1, f2, p1, p2, mode);
    if (f1) row.Put(k1, p1);
    if (f2) row.Put(k2, p2);
}

// A copy of the vertices of the outline buffers FCOutlineX/FCOutlineY.
struct FCCopy {
    std::array<float, kFCVertices> x, y;
    GeoPoint V(int k) const { return {x[k], y[k]}; }
    GeoSegment Edge(int a, int b) const { return {x[a], y[a], x[b], y[b]}; }
};

FCCopy CopyFC(const FszPlan& p) {
    FCCopy c;
    std::copy_n(p.FCOutlineX.begin(), kFCVertices, c.x.begin());
    std::copy_n(p.FCOutlineY.begin(), kFCVertices, c.y.begin());
    return c;
}

// Bit for bit the same values, so that the same computation gives the same answer.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The edges of an outline of kFCVertices vertices, each edge leaving vertex k, the equal edges
// of the repeated corners of a four-cornered outline once: they cross alike.
struct OutlineEdges {
    int count = 0;
    std::array<BoxedSegment, kFCVertices> edge;
    std::array<uint16_t, kFCVertices> slots;  // the vertices whose edge it is, bit by bit
};

void TakeEdges(const FCCopy& v, OutlineEdges& e) {
    // An edge equals the one before when its two ends equal theirs: vertices k - 1, k and k + 1
    // are one point, bit for bit.
    std::array<uint64_t, kFCVertices> bits;
    for (std::size_t k = 0; k < kFCVertices; ++k)
        bits[k] = uint64_t{std::bit_cast<uint32_t>(v.x[k])} << 32 | std::bit_cast<uint32_t>(v.y[k]);
    std::size_t count = 0;
    unsigned slots = 0;
    for (int k = 0; k < kFCVertices; ++k) {
        const int next = k + 1 < kFCVertices ? k + 1 : 0;
        const auto i = static_cast<std::size_t>(k);
        if (k == 0 || bits[i] != bits[i - 1] || bits[static_cast<std::size_t>(next)] != bits[i]) {
            if (count > 0) e.slots[count - 1] = static_cast<uint16_t>(slots);
            e.edge[count++] = BoxedSegment(v.Edge(k, next));
            slots = 0;
        }
        slots |= 1u << k;
    }
    e.slots[count - 1] = static_cast<uint16_t>(slots);
    e.count = static_cast<int>(count);
}

// The probe's crossings with the edges in kIntersectNormal, or with kSharedEnds in kIntersectEnds.
template <bool kSharedEnds>
void CrossPolygon(const Probe& pr, const OutlineEdges& edges, CandidateRow& row) {
    const auto count = static_cast<std::size_t>(edges.count);
    if (pr.curved) {
        constexpr int32_t mode = kSharedEnds ? kIntersectEnds : kIntersectNormal;
        for (std::size_t i = 0; i < count; ++i)
            if (const auto found = CrossEdge(pr, edges.edge[i].seg, mode)) row.PutAll(edges.slots[i], *found);
        return;
    }
    // Most probes are straight, and most of their edges lie along an axis or away from them.
    for (std::size_t i = 0; i < count; ++i)
        if (GeoPoint p{}; CrossBoxed<kSharedEnds>(pr.line, edges.edge[i], p)) row.PutAll(edges.slots[i], p);
}

// A member met at an end node: its candidate row, its form (1 straight, 2 curved) and outline.
struct JointMember {
    int row;
    int32_t form;
    FCCopy outline;
    OutlineEdges edges;  // of a straight one
};

// What stands or meets at one end node of a band.
struct Joint {
    bool column = false;
    int32_t shape = 0;
    std::size_t outline = 0;  // the column's, in the shape memos, with its edges when four-cornered
    // A row per member at most, each filled whole as it is taken: no clearing between bands.
    std::array<JointMember, kCandidateRows - 1> members;
    int memberCount = 0;
    int rows = 1;          // candidate rows: the column's and the members'
    int32_t lastForm = 0;  // what the last member outlined gave, 0 at a column

    void Reset() {
        column = false;
        shape = 0;
        memberCount = 0;
        rows = 1;
        lastForm = 0;
    }
};

// The edges of a straight member's outline, copied from a member of the earlier joint with
// the same outline, bit for bit: the band that starts where the one before it ended meets the
// same members there.
void TakeMemberEdges(JointMember& m, const Joint* earlier) {
    if (earlier)
        for (const JointMember& o :
             std::span(earlier->members.data(), static_cast<std::size_t>(earlier->memberCount)))
            if (o.form == 1 && SameBits(o.outline, m.outline)) {
                m.edges = o.edges;
                return;
            }
    TakeEdges(m.outline, m.edges);
}

constexpr int32_t kUpperNotLookedUp = -2;

// The footing or column outline of the section values in the plan about its centre c, turned
// by the turns, into FCOutlineX/FCOutlineY (entries 0..11, zero where the shape has none).
void BuildFCVertices(FszPlan& p, bool column, GeoPoint c, double turns) {
    std::fill_n(p.FCOutlineX.begin(), kFCVertices, 0.0f);
    std::fill_n(p.FCOutlineY.begin(), kFCVertices, 0.0f);
    const float w = p.ColumnWidth, d = p.ColumnDepth, e = p.ColumnExtraDepth;
    int vertices = kFCVertices;
    if (!column) {
        const float l = c.x - p.FootingSizes[0] / 2, r = c.x + p.FootingSizes[0] / 2;
        const float b = c.y - p.FootingSizes[1] / 2, t = c.y + p.FootingSizes[1] / 2;
        const float* cut = &p.FootingSizes[3];  // tlX, tlY, trX, trY, blX, blY, brX, brY
        const bool notched = p.FootingShape == kFootingNotched;
        const GeoPoint v[kFCVertices] = {
            {l, b + cut[5]}, {l + cut[4], notched ? b + cut[5] : b}, {l + cut[4], b},
            {r - cut[6], b}, {r - cut[6], notched ? b + cut[7] : b}, {r, b + cut[7]},
            {r, t - cut[3]}, {r - cut[2], notched ? t - cut[3] : t}, {r - cut[2], t},
            {l + cut[0], t}, {l + cut[0], notched ? t - cut[1] : t}, {l, t - cut[1]}};
        for (int k = 0; k < kFCVertices; ++k) SetFCVertex(p, k, v[k]);
    } else if (p.ColumnShape == kColumnRect || p.ColumnShape == kColumnTrapezoid) {
        const float top = p.ColumnShape == kColumnRect ? c.x + w / 2 : c.x - w / 2 + e;
        const GeoPoint v[4] = {{c.x - w / 2, c.y - d / 2},
                               {c.x + w / 2, c.y - d / 2},
                               {top, c.y + d / 2},
                               {c.x - w / 2, c.y + d / 2}};
        for (int k = 0; k < kFCVertices; ++k) SetFCVertex(p, k, v[std::min(k, 3)]);
    } else if (p.ColumnShape == kColumnRound) {
        SetFCVertex(p, 0, c);
        p.FCOutlineX[1] = w;
        vertices = 0;
    } else if (p.ColumnShape == kColumnRectExtra) {
        const float chord = c.y + (d + e) / 2 - e, bottom = c.y - (d + e) / 2, top = c.y + (d + e) / 2;
        const float half = w / 2, radius = (half * half + e * e) / (2 * e);
        const GeoPoint v[kFCVertices] = {{c.x - half, chord},
                                         {c.x - half, bottom},
                                         {c.x + half, bottom},
                                         {c.x + half, chord},
                                         {c.x, chord - (radius - e)},
                                         {c.x, chord + e},
                                         {e, 0},
                                         {radius, 0},
                                         {c.x - half, top},
                                         {c.x - half, bottom},
                                         {c.x + half, bottom},
                                         {c.x + half, top}};
        for (int k = 0; k < kFCVertices; ++k) SetFCVertex(p, k, v[k]);
    } else {
        vertices = 0;
    }
    // The repeated corners of a four-cornered outline are turned once; entries 6 and 7 of
    // a column with an arc side are its measures, not vertices.
    const bool arcSide = p.ColumnShape == kColumnRectExtra;
    GeoPoint before{}, after{};
    for (int k = 0; k < vertices; ++k) {
        if (arcSide && (k == 6 || k == 7)) continue;
        const GeoPoint v = FCVertex(p, k);
        if (k == 0 || !SameBits(v, before)) {
            before = v;
            after = Turned(c, v, turns);
        }
        SetFCVertex(p, k, after);
    }
}

// What the vertices of a footing or column outline are made of: its outline for the same
// values, bit for bit, is the same.
struct FCShapeKey {
    int32_t column, columnShape, footingShape;
    float width, depth, extraDepth;
    std::array<float, 11> footingSizes;
    GeoPoint centre;
    float turnA, turnB;
};
static_assert(sizeof(FCShapeKey) == 21 * sizeof(float), "no padding: keys are compared as bytes");

// The last outline made at a point with what it was made of, and its edges once asked for.
struct FCShapeMemo {
    FCShapeKey key;
    FCCopy outline;
    std::optional<OutlineEdges> edges;

    // The outline in the plan's buffers, made of the key.
    FCShapeMemo(const FCShapeKey& made, const FszPlan& p) : key(made), outline(CopyFC(p)) {}

    const OutlineEdges& Edges() {
        if (!edges) TakeEdges(outline, edges.emplace());
        return *edges;
    }
};

constexpr std::size_t kNoShape = ~std::size_t{0};

}  // namespace

// What BuildFCOutline left in the plan for a point, taken again in an indexed pass: the floor
// above looked up, the section entry found and the values made of it.
struct FszMemberOutline::FCBuilt {
    bool made = false;
    bool asksAbove = false;  // whether the floor-above flag counts: otherwise the same for either
    bool upper = false;      // UpperFloorMode set, with UpperIndex
    int32_t upperIndex = kNoPoint;
    // A member stands there: without one the values stay those of the clearing, ColumnShape
    // and the eccentricities as they were.
    bool named = false;
    bool column = false, footingName = false;
    FszFCSection section;
    int32_t columnShape = 0;
    float columnWidth = 0, columnDepth = 0, columnExtraDepth = 0;
    float eccX = 0, eccY = 0;
    GeoPoint centre{};
    std::size_t shape = kNoShape;
};

struct FszMemberOutline::Scratch {
    Joint joints[2];
    Candidates cand;
    FszNodeMemberTable table;
    // What the table holds the members of: in a pass over an unchanged plan the same lookup
    // gives the same rows, as for the band that starts where the one before it ended.
    struct TableFor {
        bool held = false;
        int32_t street = 0, node = 0;
        FszKind kind = kFszBeam;
        uint8_t stripMode = 0;
        std::string name;
        bool Is(int32_t s, int32_t n, FszKind k, uint8_t strip, std::string_view drawn) const {
            return held && street == s && node == n && kind == k && stripMode == strip && name == drawn;
        }
    } tableFor;
    // By point and floor-above flag (ShapeSlot); a slot not made is its flag alone, as a pass
    // sets one up for every point.
    std::vector<std::optional<FCShapeMemo>> shapes;
    std::size_t lastShape = kNoShape;  // the memo of the outline BuildFCOutline made last, if any
    // By point of an indexed pass and floor-above flag; empty without an index.
    std::vector<std::array<FCBuilt, 2>> built;
};

FszMemberOutline::FszMemberOutline(FszPlan& plan, Canvas& canvas, FszOutlineHost* host)
    : plan_(plan), canvas_(canvas), host_(host), scratch_(std::make_unique<Scratch>()) {}

FszMemberOutline::~FszMemberOutline() = default;

// The band of a beam or wall before its corners are cut, and what the cutting needs of it.
struct FszMemberOutline::Band {
    bool curved = false;
    int32_t nodes[2] = {kNoPoint, kNoPoint};  // ends A and B
    float width = 0;
    GeoPoint centre{};  // curved: the arc's centre and the radii of the two sides
    float ri = 0, ro = 0;
};

void FszMemberOutline::BuildFCOutline(int32_t point) {
    FszPlan& p = plan_;
    std::fill_n(p.FCOutlineX.begin(), kFCVertices, 0.0f);
    std::fill_n(p.FCOutlineY.begin(), kFCVertices, 0.0f);
    p.UpperFloorMode = 0;
    p.ColumnWidth = p.ColumnDepth = p.ColumnExtraDepth = 0;
    p.FootingSizes.fill(0);
    p.FootingShape = 1;
    scratch_->lastShape = kNoShape;
    if (!ValidPoint(p, point)) return;
    const int drawn = p.UpperFloorDraw ? 1 : 0;
    auto& kept = scratch_->built;
    const auto i = static_cast<std::size_t>(point);
    FCBuilt fresh;
    FCBuilt& b = i < kept.size() ? kept[i][static_cast<std::size_t>(drawn)] : fresh;
    if (b.made) {
        TakeBuiltFC(b);
    } else {
        MakeFCOutline(point, b);
        if (&b != &fresh && !b.asksAbove) kept[i][static_cast<std::size_t>(1 - drawn)] = b;
    }

    // A point without a level of its own stands at its footing entry's level (the list level
    // the lookup left in SectionHeight), anything else at the floor height.
    if (b.named && CollectFlags[kCollectFootingColumn]) {
        CollectLevel = p.Points[point].Level;
        if (CollectLevel > kUnsetAbove)
            CollectLevel = b.footingName ? p.SectionHeight
                                         : Building().ProjectHeader.FloorHeights[static_cast<std::size_t>(
                                               std::clamp(AppState().CurrentFloor, 0, kMaxFloors))];
    }
    if (p.MemberKind == kFszFootingColumn) {
        SpanBodyX[8] = b.centre.x;
        SpanBodyY[8] = b.centre.y;
    }
}

void FszMemberOutline::MakeFCOutline(int32_t point, FCBuilt& b) {
    FszPlan& p = plan_;
    const FszPointRecord* rec = &p.Points[point];
    GeoPoint pos = PointPos(p, point);
    std::string name = rec->Name.Text();
    b.made = true;
    b.asksAbove = !name.empty() && !StartsWith(name, 'C') && FloorAboveExists();
    if (b.asksAbove && p.UpperFloorDraw) {
        p.UpperFloorMode = 1;
        b.upper = true;
        p.UpperIndex = b.upperIndex = UpperPointOver(point, pos);
        if (p.UpperIndex == kNoPoint) {
            name.clear();
        } else {
            rec = &p.UpperPoints[p.UpperIndex];
            name = rec->Name.Text();
            pos = {rec->X, rec->Y};
        }
    }

    b.centre = pos;
    if (name.empty()) return;
    const bool column = StartsWith(name, 'C');
    b.named = true;
    b.column = column;
    b.footingName = StartsWith(name, 'F');
    b.section = FindFCSection(p, column, name);
    TakeFCSection(p, column, b.section);
    if (!column) {
        p.ColumnShape = kShapeNotThisKind;
        p.ColumnWidth = p.ColumnDepth = p.ColumnExtraDepth = 0;
    }
    const float turnA = rec->RotationAxis, turnB = rec->RotationTurn;
    const FszPlanSize size = FCPlanSize(p, column, turnB);
    CalcFCEccentricity(p, point, size.y, size.x);

    // EccOffsetX moves the member across X (in plan Y), EccOffsetY across Y.
    const GeoPoint offset{p.EccOffsetY, p.EccOffsetX};
    if (offset.x != 0 || offset.y != 0) b.centre = Turned(pos, {pos.x + offset.x, pos.y + offset.y}, turnA);

    if (column && p.ColumnShape == kColumnRectExtra && p.ColumnExtraDepth == 0) p.ColumnShape = kColumnRect;
    OutlineFCVertices(ShapeSlot(point), column, b.centre, turnA, turnB);
    b.columnShape = p.ColumnShape;
    b.columnWidth = p.ColumnWidth;
    b.columnDepth = p.ColumnDepth;
    b.columnExtraDepth = p.ColumnExtraDepth;
    b.eccX = p.EccOffsetX;
    b.eccY = p.EccOffsetY;
    b.shape = scratch_->lastShape;
}

void FszMemberOutline::TakeBuiltFC(const FCBuilt& b) {
    FszPlan& p = plan_;
    if (b.upper) {
        p.UpperFloorMode = 1;
        p.UpperIndex = b.upperIndex;
    }
    if (!b.named) return;
    TakeFCSection(p, b.column, b.section);
    p.ColumnShape = b.columnShape;
    p.ColumnWidth = b.columnWidth;
    p.ColumnDepth = b.columnDepth;
    p.ColumnExtraDepth = b.columnExtraDepth;
    p.EccOffsetX = b.eccX;
    p.EccOffsetY = b.eccY;
    const FCCopy& o = scratch_->shapes[b.shape]->outline;
    std::copy(o.x.begin(), o.x.end(), p.FCOutlineX.begin());
    std::copy(o.y.begin(), o.y.end(), p.FCOutlineY.begin());
    scratch_->lastShape = b.shape;
}

std::size_t FszMemberOutline::ShapeSlot(int32_t point) const {
    return static_cast<std::size_t>(point) * 2 + (plan_.UpperFloorDraw ? 1 : 0);
}

void FszMemberOutline::IndexUpperPoints() {
    const FszPlan& p = plan_;
    upperByX_.clear();
    for (int32_t j = 0; j < std::clamp(p.UpperPointCount, 0, kFszMaxPoints); ++j)
        if (std::isfinite(p.UpperPoints[j].X) && std::isfinite(p.UpperPoints[j].Y))
            upperByX_.push_back({p.UpperPoints[j].X, p.UpperPoints[j].Y, j});
    std::sort(upperByX_.begin(), upperByX_.end(), [](const UpperEntry& a, const UpperEntry& b) {
        return std::tie(a.x, a.y, a.index) < std::tie(b.x, b.y, b.index);
    });
    const auto points = static_cast<std::size_t>(std::clamp(p.PointCount, 0, kFszMaxPoints));
    upperOver_.assign(points, kUpperNotLookedUp);
    scratch_->built.assign(points, {});
    // Each outline the pass keeps is one it made itself.
    scratch_->shapes.clear();
    scratch_->shapes.resize(2 * points);
    upperIndexed_ = true;
}

int32_t FszMemberOutline::UpperPointOver(int32_t point, GeoPoint pos) {
    const auto i = static_cast<std::size_t>(point);
    if (!upperIndexed_ || point < 0 || i >= upperOver_.size()) return FindUpperPoint(pos);
    if (upperOver_[i] == kUpperNotLookedUp) upperOver_[i] = FindUpperPoint(pos);
    return upperOver_[i];
}

void FszMemberOutline::OutlineFCVertices(std::size_t slot, bool column, GeoPoint c, float turnA,
                                         float turnB) {
    FszPlan& p = plan_;
    const FCShapeKey key{column ? 1 : 0, p.ColumnShape,
                         p.FootingShape, p.ColumnWidth,
                         p.ColumnDepth,  p.ColumnExtraDepth,
                         p.FootingSizes, c,
                         turnA,          turnB};
    auto& shapes = scratch_->shapes;
    if (shapes.size() <= (slot | 1)) shapes.resize((slot | 1) + 1);
    // The point's outline for the other floor-above flag serves as well when made alike.
    for (const std::size_t made : {slot, slot ^ 1}) {
        const std::optional<FCShapeMemo>& memo = shapes[made];
        if (!memo || !SameBits(memo->key, key)) continue;
        std::copy(memo->outline.x.begin(), memo->outline.x.end(), p.FCOutlineX.begin());
        std::copy(memo->outline.y.begin(), memo->outline.y.end(), p.FCOutlineY.begin());
        scratch_->lastShape = made;
        return;
    }
    scratch_->lastShape = slot;
    BuildFCVertices(p, column, c, static_cast<double>(turnA) + turnB);
    shapes[slot].emplace(key, p);
}

int32_t FszMemberOutline::FindUpperPoint(GeoPoint pos) const {
    const FszPlan& p = plan_;
    auto near = [&](int32_t j) {
        const FszPointRecord& u = p.UpperPoints[j];
        return std::fabs(u.X - pos.x) < kGeoTol<float> && std::fabs(u.Y - pos.y) < kGeoTol<float>;
    };
    if (!upperIndexed_) {
        for (int32_t j = 0; j < std::clamp(p.UpperPointCount, 0, kFszMaxPoints); ++j)
            if (near(j)) return j;
        return kNoPoint;
    }
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return kNoPoint;
    // Wide windows around pos in X and, within each X, in Y; the exact test decides, the
    // lowest index wins as in the walk.
    const float mx = 2 * kGeoTol<float> + std::fabs(pos.x) * 1e-6f;
    const float my = 2 * kGeoTol<float> + std::fabs(pos.y) * 1e-6f;
    auto it = std::lower_bound(upperByX_.begin(), upperByX_.end(), pos.x - mx,
                               [](const UpperEntry& e, float x) { return e.x < x; });
    int32_t found = kNoPoint;
    while (it != upperByX_.end() && it->x <= pos.x + mx) {
        const float x = it->x;
        const auto run =
            std::upper_bound(it, upperByX_.end(), x, [](float v, const UpperEntry& e) { return v < e.x; });
        auto at = std::lower_bound(it, run, pos.y - my, [](const UpperEntry& e, float y) { return e.y < y; });
        for (; at != run && at->y <= pos.y + my; ++at)
            if ((found == kNoPoint || at->index < found) && near(at->index)) found = at->index;
        it = run;
    }
    return found;
}

void FszMemberOutline::BeginPass() {
    passIndex_ = std::make_unique<FszNodeSpanIndex>(plan_, plan_.MemberKind == kFszWall);
    scratch_->tableFor.held = false;
}

void FszMemberOutline::EndPass() {
    passIndex_.reset();
    scratch_->tableFor.held = false;
}

void FszMemberOutline::DrawFCPoint(int32_t point) {
    FszPlan& p = plan_;
    p.UpperFloorDraw = 0;
    for (int pass = 0; pass < 2 && ValidPoint(p, point); ++pass) {
        if (pass == 1) {
            p.UpperFloorDraw = 1;
            if (!FloorAboveExists()) break;
        }
        FszPointRecord& pt = p.Points[point];
        if (pt.NodeState == -1) {
            pt.Name.Clear();
            continue;
        }
        Color colour = PointColour(pt, p.MemberKind);
        if (pt.Name.Empty()) continue;
        p.ColumnShape = 0;
        p.FootingShape = 0;
        BuildFCOutline(point);
        std::string name = pt.Name.Text();
        if (pass == 1 && StartsWith(name, 'F')) {
            name = p.UpperIndex >= 0 && p.UpperIndex < kFszMaxPoints ? p.UpperPoints[p.UpperIndex].Name.Text()
                                                                     : "";
            if (name.empty()) break;
        }
        const bool footing = StartsWith(name, 'F');
        if (CollectFlags[kCollectFootingColumn]) {
            if (host_ && !(pass == 0 && name == kDummyNodeName)) {
                FszCollectedOutline o;
                const bool round = !footing && p.ColumnShape == kColumnRound;
                o.ShapeFlag = round ? kCollectRoundShape : 0;
                o.Kind = pass == 0 ? kCollectPointMember : kCollectUpperColumn;
                o.Index = point;
                o.First = pass == 1 ? -1 : footing ? 0 : 1;
                o.LevelA = CollectLevel;
                o.Name = name;
                if (round) {
                    o.Radius = p.FCOutlineX[1];
                    o.CentreX = p.FCOutlineX[0];
                    o.CentreY = p.FCOutlineY[0];
                }
                if (!footing && p.ColumnShape == kColumnRectExtra)
                    for (int k = 0; k < 4; ++k) SetFCVertex(p, k, FCVertex(p, 8 + k));
                host_->CollectMemberOutline(o);
            }
        } else {
            canvas_.pen.color = canvas_.brush.color = colour;
            canvas_.brush.style = BrushStyle::Solid;
            std::vector<CanvasPoint> line;
            const int corners = footing ? kFCVertices : 4;
            if (footing) {
                if (colour == RgbColor(128, 0, 0))
                    canvas_.pen.color = canvas_.brush.color = RgbColor(0, 0, 128);
            }
            if (footing || p.ColumnShape == kColumnRect || p.ColumnShape == kColumnTrapezoid ||
                p.ColumnShape == kColumnRectExtra) {
                for (int k = 0; k < corners; ++k) line.push_back(Pixel(p.FCOutlineX[k], p.FCOutlineY[k]));
                if (footing || p.ColumnShape != kColumnRectExtra) line.push_back(line.front());
                canvas_.Polyline(line);
            }
            if (!footing && p.ColumnShape == kColumnRound) {
                const CanvasPoint o = Pixel(p.FCOutlineX[0], p.FCOutlineY[0]);
                const int r = PixelLength(p.FCOutlineX[1]);
                canvas_.Arc(o.x - r, o.y - r, o.x + r, o.y + r, o.x + r, o.y, o.x + r, o.y);
            }
            if (!footing && p.ColumnShape == kColumnRectExtra && p.FCOutlineX[6] > 0) {
                const float s = p.FCOutlineX[6];
                const float half = PlanDistance(FCVertex(p, 0), FCVertex(p, 3)) / 2;
                const int r = PixelLength((half * half + s * s) / (2 * s));
                const CanvasPoint o = Pixel(p.FCOutlineX[4], p.FCOutlineY[4]);
                canvas_.Arc(o.x - r, o.y - r, o.x + r, o.y + r, line[3].x, line[3].y, line[0].x, line[0].y);
            }
            if (pass == 0 && p.MemberKind == kFszFootingColumn && ShowNames && host_)
                host_->DrawPointNames(point);
        }
        canvas_.pen.color = canvas_.brush.color = clBlack;
    }
    p.UpperFloorDraw = 0;
    // The lookup of the floor above ends with the drawing: later section lookups read this floor.
    p.UpperFloorMode = 0;
}

bool FszMemberOutline::BuildSpanOutline(int32_t street, int32_t first, int32_t last) {
    return BuildSpanOutline(street, first, last, {});
}

bool FszMemberOutline::BuildSpanOutline(int32_t street, int32_t first, int32_t last, std::string_view named) {
    FszPlan& p = plan_;
    if (street < 0 || street >= std::min(p.SpanLineCount, kFszMaxStreets)) return false;
    const int32_t n = std::clamp(p.SpanCounts[street], 0, kFszMaxSegments);
    if (first < 0 || last < first || last >= n) return false;
    const FszSpanRecord& head = p.Spans[street][first];
    const FszSpanRecord& tail = p.Spans[street][last];
    const bool curved = head.SegType == kSegArc;
    Band band;
    band.curved = curved;
    band.nodes[0] = Unwrap(curved ? head.BeamArcStart : head.BeamStart);
    band.nodes[1] = Unwrap(curved ? tail.BeamArcEnd : tail.BeamEnd);
    if (!ValidPoint(p, band.nodes[0]) || !ValidPoint(p, band.nodes[1])) return false;
    const GeoPoint a = PointPos(p, band.nodes[0]), b = PointPos(p, band.nodes[1]);
    const float length = PlanDistance(a, b);
    if (!curved && length == 0) return false;

    // The run's names; the one of the member kind as the caller has it, when it gave it.
    const bool wall = p.MemberKind == kFszWall, given = !named.empty();
    const std::string beamText = wall || !given ? head.BeamName.Text() : std::string();
    const std::string wallText = wall && !given ? head.WallName.Text() : std::string();
    const std::string_view beamName = wall || !given ? std::string_view(beamText) : named;
    const std::string_view wallName = !wall ? std::string_view() : given ? named : std::string_view(wallText);
    if (!beamName.empty()) LoadGirderSection(p, beamName);
    if (wall && !wallName.empty()) LoadWallSection(p, wallName);
    const float w = band.width = p.GirderWidthB;
    CalcLineEccentricity(p, street, first, w);
    const float e = p.EccOffsetX;

    // Unset beam levels are the girder entry's (the list level LoadGirderSection left).
    if (CollectFlags[kCollectBeam]) {
        CollectBeamLevelA = head.BeamLevelStart > kUnsetAbove ? p.SectionHeight : head.BeamLevelStart;
        CollectBeamLevelB = tail.BeamLevelEnd > kUnsetAbove ? p.SectionHeight : tail.BeamLevelEnd;
    }
    if (CollectFlags[kCollectWall]) {
        CollectWallHeightA = head.WallHeightStart;
        CollectWallHeightB = tail.WallHeightEnd;
    }

    auto& vx = p.SpanOutlineX;
    auto& vy = p.SpanOutlineY;
    auto setBody = [&](int k, GeoPoint v) {
        SpanBodyX[k] = v.x;
        SpanBodyY[k] = v.y;
    };
    auto setCorner = [&](int k, GeoPoint v) {
        vx[k] = v.x;
        vy[k] = v.y;
    };
    if (!curved) {
        const double dx = (static_cast<double>(b.x) - a.x) / length,
                     dy = (static_cast<double>(b.y) - a.y) / length;
        // The left normal of A->B.
        const double nx = -dy, ny = dx;
        auto at = [&](GeoPoint base, double side, double along) {
            return GeoPoint{static_cast<float>(base.x + side * nx + along * dx),
                            static_cast<float>(base.y + side * ny + along * dy)};
        };
        const double lo = static_cast<double>(e) - w / 2.0, hi = static_cast<double>(e) + w / 2.0;
        const GeoPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const std::pair<int, GeoPoint> corners[4] = {
            {0, at(a, lo, 0)}, {3, at(b, lo, 0)}, {4, at(b, hi, 0)}, {7, at(a, hi, 0)}};
        for (const auto& [k, v] : corners) {
            setBody(k, v);
            setCorner(k, v);
        }
        SpanProbeX[0] = at(a, lo, -kProbeReach).x, SpanProbeY[0] = at(a, lo, -kProbeReach).y;
        SpanProbeX[3] = at(b, lo, kProbeReach).x, SpanProbeY[3] = at(b, lo, kProbeReach).y;
        SpanProbeX[4] = at(b, hi, kProbeReach).x, SpanProbeY[4] = at(b, hi, kProbeReach).y;
        SpanProbeX[7] = at(a, hi, -kProbeReach).x, SpanProbeY[7] = at(a, hi, -kProbeReach).y;
        const double label = p.FszPrinting && p.MemberKind == kFszWall ? e + 0.5 : e;
        setBody(8, at(mid, label, 0));
    } else {
        band.centre = {head.ArcCentreX, head.ArcCentreY};
        const float radius = head.ArcRadius;
        const float ta = TurnOf(band.centre, a), tb = TurnOf(band.centre, b);
        band.ri = radius + e - w / 2;
        band.ro = radius + e + w / 2;
        setCorner(0, OnCircle(band.centre, band.ri, ta));
        setCorner(7, OnCircle(band.centre, band.ro, ta));
        setCorner(3, OnCircle(band.centre, band.ri, tb));
        setCorner(4, OnCircle(band.centre, band.ro, tb));
        const double ext =
            std::fabs(radius) > 0.0001f ? Settings().InpCondData.OutlineReal / (kTwoPi * radius) : 0.0;
        setBody(0, OnCircle(band.centre, band.ri, ta - ext));
        setBody(7, OnCircle(band.centre, band.ro, ta - ext));
        setBody(3, OnCircle(band.centre, band.ri, tb + ext));
        setBody(4, OnCircle(band.centre, band.ro, tb + ext));
        const FszArcMidpoint m = ArcSpanMidpoint(p, street, first, last);
        setBody(8, {m.ArcMidX, m.ArcMidY});
    }

    CutCorners(band, street, wall ? wallName : beamName);
    vx[1] = vx[0], vy[1] = vy[0];
    vx[2] = vx[3], vy[2] = vy[3];
    vx[5] = vx[4], vy[5] = vy[4];
    vx[6] = vx[7], vy[6] = vy[7];
    curveRi_ = band.ri;
    curveRo_ = band.ro;
    curveCentre_ = band.centre;
    return true;
}

void FszMemberOutline::CutCorners(Band& band, int32_t street, std::string_view name) {
    FszPlan& p = plan_;
    struct Step {
        int side, end, corner, far;
    };
    static constexpr Step kSteps[4] = {{0, 0, 0, 3}, {0, 1, 3, 0}, {1, 0, 7, 4}, {1, 1, 4, 7}};
    auto body = [&](int k) { return GeoPoint{SpanBodyX[k], SpanBodyY[k]}; };
    const GeoPoint uncut[8] = {
        {p.SpanOutlineX[0], p.SpanOutlineY[0]}, {}, {}, {p.SpanOutlineX[3], p.SpanOutlineY[3]},
        {p.SpanOutlineX[4], p.SpanOutlineY[4]}, {}, {}, {p.SpanOutlineX[7], p.SpanOutlineY[7]}};
    bool polygon[2] = {false, false};
    int faceSlot[2][2] = {{-1, -1}, {-1, -1}};  // [side][end]

    // The probe and the reference point of one step.
    auto probeOf = [&](const Step& st, GeoPoint& ms, GeoPoint& q) {
        Probe pr;
        pr.curved = band.curved;
        if (!band.curved) {
            const GeoPoint from{SpanProbeX[st.corner], SpanProbeY[st.corner]}, to = body(st.far);
            pr.line = BoxedSegment({from.x, from.y, to.x, to.y});
            ms = {(body(st.corner).x + to.x) / 2, (body(st.corner).y + to.y) / 2};
            return pr;
        }
        const float r = st.side == 0 ? band.ri : band.ro;
        const GeoPoint atA = body(st.side == 0 ? 0 : 7), atB = body(st.side == 0 ? 3 : 4);
        const float phi = TurnOf(band.centre, atA), sigma = TurnBetween(band.centre, atA, atB);
        q = OnCircle(band.centre, r, static_cast<double>(phi) + sigma / 2);
        pr.arc = st.end == 0 ? MakeArc(band.centre, r, atA, q) : MakeArc(band.centre, r, q, atB);
        return pr;
    };
    // Measures of the near and far choices: the distance from the side's middle, or the turn
    // along the arc between the point and the probe's middle.
    auto measure = [&](const Step& st, GeoPoint ms, GeoPoint q, GeoPoint pt, bool far) {
        if (!band.curved) return PlanDistance(ms, pt);
        const bool fromQ = (st.end == 0) == far;
        return fromQ ? TurnBetween(band.centre, q, pt) : TurnBetween(band.centre, pt, q);
    };
    auto setCorner = [&](int k, GeoPoint v) {
        p.SpanOutlineX[k] = v.x;
        p.SpanOutlineY[k] = v.y;
    };

    // What stands or meets at each end, outlined once for both sides.
    Joint(&joints)[2] = scratch_->joints;
    FszNodeMemberTable& table = scratch_->table;
    for (int end = 0; end < 2; ++end) {
        Joint& j = joints[end];
        j.Reset();
        const int32_t node = band.nodes[end];
        p.UpperFloorDraw = 1;
        BuildFCOutline(node);
        p.UpperFloorDraw = 0;
        p.UpperFloorMode = 0;
        const FszPointRecord& pt = p.Points[node];
        // A column has section values, and so its outline in the buffers, made or kept.
        const std::size_t made = scratch_->lastShape;
        j.column = made != kNoShape && !pt.Name.Empty() && (p.MemberKind != kFszWall || pt.Level > 0) &&
                   (std::fabs(p.ColumnWidth) >= 0.001f || std::fabs(p.ColumnDepth) >= 0.001f) &&
                   (p.StripFootingMode == 0 || pt.Name.Text() != kDummyNodeName);
        if (j.column) {
            j.shape = p.ColumnShape == kShapeNotThisKind ? kColumnRect : p.ColumnShape;
            j.outline = made;
            if (j.shape == kColumnRect || j.shape == kColumnTrapezoid) scratch_->shapes[made]->Edges();
            continue;
        }
        auto& held = scratch_->tableFor;
        if (passIndex_ && held.Is(street, node, p.MemberKind, p.StripFootingMode, name)) {
            // The lookup clears the outline buffers; the rows are those it gave.
            p.FCOutlineX.fill(0);
            p.FCOutlineY.fill(0);
        } else {
            held.held = false;
            try {
                CollectNodeMembers(p, street, name, node, table, passIndex_.get());
                held = {true, street, node, p.MemberKind, p.StripFootingMode, std::string(name)};
            } catch (const std::exception&) {
                table.Count = 0;
            }
        }
        for (int r = 0; r < std::min(table.Count, kCandidateRows - 1); ++r) {
            const FszNodeMemberRow& row = table.Rows[r];
            if (row.Status == kNodeRowDominated || row.Status >= kRowIgnored) continue;
            if (!(row.LowerStreet < street || row.LowerStreet > kOrderMarkUnset)) continue;
            j.lastForm = ConnectedMemberOutline(p, row);
            p.GirderWidthB = band.width;
            JointMember& m = j.members[static_cast<std::size_t>(j.memberCount++)];
            m.row = r + 1;
            m.form = j.lastForm > 9999 ? j.lastForm - 10000 : j.lastForm;
            m.outline = CopyFC(p);
            if (m.form == 1) TakeMemberEdges(m, end == 0 ? &joints[1] : nullptr);
            j.rows = r + 2;
        }
    }

    Candidates& cand = scratch_->cand;
    for (const Step& st : kSteps) {
        GeoPoint ms{}, q{};
        const Probe pr = probeOf(st, ms, q);
        const Joint& j = joints[st.end];
        cand.Clear(j.rows);
        if (j.column) {
            const FCShapeMemo& column = *scratch_->shapes[j.outline];
            const FCCopy& o = column.outline;
            auto& row = cand.slots[0];
            if (j.shape == kColumnRect || j.shape == kColumnTrapezoid) {
                CrossPolygon<true>(pr, *column.edges, row);
                if (!band.curved) polygon[st.end] = true;
            } else if (j.shape == kColumnRound) {
                const GeoPoint rim{o.x[0] + o.x[1], o.y[0]};
                CrossCurve(pr, MakeArc(o.V(0), o.x[1], rim, rim), row, 0, 1, kIntersectEnds);
            } else if (j.shape == kColumnRectExtra) {
                for (int k = 0; k < 3; ++k)
                    if (const auto hit = CrossEdge(pr, o.Edge(k, k + 1), kIntersectEnds)) row.Put(k, *hit);
                CrossCurve(pr, MakeArc(o.V(4), o.x[7], o.V(3), o.V(0)), row, 3, 4, kIntersectEnds);
            }
        }
        for (const JointMember& m : std::span(j.members.data(), static_cast<std::size_t>(j.memberCount))) {
            auto& slots = cand.slots[m.row];
            const FCCopy& v = m.outline;
            if (m.form == 1) {
                CrossPolygon<false>(pr, m.edges, slots);
            } else if (m.form == 2) {
                CrossCurve(pr, MakeArc(v.V(0), v.x[3], v.V(4), v.V(5)), slots, 0, 0, kIntersectNormal);
                CrossCurve(pr, MakeArc(v.V(0), v.x[8], v.V(9), v.V(10)), slots, 1, 1, kIntersectNormal);
            }
        }
        const int32_t lastForm = j.lastForm;

        int chosen = -1;
        if (!cand.Any()) {
            setCorner(st.corner, band.curved ? uncut[st.corner] : body(st.corner));
        } else {
            // Each row's slots in order, lowest first.
            auto eachSlot = [&cand](auto&& take) {
                for (int r = 0; r < cand.rows; ++r)
                    for (unsigned bits = cand.slots[r].set; bits != 0; bits &= bits - 1)
                        if (!take(r, std::countr_zero(bits))) return;
            };
            if (lastForm > 10000) {
                // Only the farthest point of the first row with any stays; a row of points
                // without a measure keeps them all.
                float best = -99999.0f;
                std::optional<std::pair<int, int>> keep;
                eachSlot([&](int r, int k) {
                    if (keep && keep->first != r) return false;
                    const float m = measure(st, ms, q, cand.slots[r].at[k], true);
                    if (m > best) {
                        best = m;
                        keep = {r, k};
                    }
                    return true;
                });
                if (keep)
                    for (int r = 0; r < cand.rows; ++r)
                        cand.slots[r].set = r == keep->first ? static_cast<uint16_t>(1u << keep->second) : 0;
            }
            float best = 99999.0f;
            GeoPoint at{};
            eachSlot([&](int r, int k) {
                const float m = measure(st, ms, q, cand.slots[r].at[k], false);
                if (m < best) {
                    best = m;
                    at = cand.slots[r].at[k];
                    chosen = k;
                }
                return true;
            });
            setCorner(st.corner, at);
        }
        if (!band.curved && polygon[st.end]) faceSlot[st.side][st.end] = chosen;
    }

    // A side that ran past a narrower column stops on the line of the face the other side met.
    if (band.curved) return;
    for (int end = 0; end < 2; ++end) {
        if (!polygon[end] || (faceSlot[0][end] == -1) == (faceSlot[1][end] == -1)) continue;
        const int side = faceSlot[0][end] == -1 ? 0 : 1;
        const int k = faceSlot[1 - side][end];
        const Step& st = kSteps[side * 2 + end];
        GeoPoint ms{}, q{};
        const Probe pr = probeOf(st, ms, q);
        const GeoSegment face = scratch_->shapes[joints[end].outline]->outline.Edge(k, (k + 1) % kFCVertices);
        const auto hit =
            CrossEdge(pr, ExtendSegment(face.x1, face.y1, face.x2, face.y2, kRepairReach), kIntersectEnds);
        if (hit) setCorner(st.corner, *hit);
    }
}

void FszMemberOutline::DrawLineMember(int32_t street, int32_t first, int32_t last) {
    FszPlan& p = plan_;
    if (street < 0 || street >= std::min(p.SpanLineCount, kFszMaxStreets)) return;
    const int32_t n = std::clamp(p.SpanCounts[street], 0, kFszMaxSegments);
    if (first < 0 || last < first || last >= n) return;
    const FszSpanRecord& head = p.Spans[street][first];
    const FszSpanRecord& tail = p.Spans[street][last];
    if (head.SegType == kSegHidden) return;
    Color c = clBlack;
    bool drawn = false;
    std::string name;
    int collect = -1;
    if (p.MemberKind == kFszBeam) {
        collect = kCollectBeam;
        name = head.BeamName.Text();
        if (p.StripFootingMode)
            c = RgbColor(0, 0, 128);
        else if ((head.BeamLevelStart < kNoLevel || tail.BeamLevelEnd < kNoLevel) && p.FuncNo == 3 &&
                 PartShowsBeam)
            c = RgbColor(255, 0, 255);
        if (!name.empty()) {
            if (p.StripFootingMode) LoadGirderSection(p, name);
            if (!(p.StripFootingMode && p.NoStripFooting))
                drawn = BuildSpanOutline(street, first, last, name);
            if (head.BeamState == kMarkSlabHighlight || head.BeamState == kMarkHover ||
                head.BeamState == kMarkMarked)
                c = RgbColor(255, 255, 0);
        }
    } else if (p.MemberKind == kFszWall) {
        collect = kCollectWall;
        name = head.WallName.Text();
        c = RgbColor(0, 0, 255);
        if (!name.empty()) {
            if (head.WallHeightStart < kNoLevel || tail.WallHeightEnd < kNoLevel) c = RgbColor(0, 128, 0);
            drawn = BuildSpanOutline(street, first, last, name);
            if (head.WallState == kMarkSlabHighlight || head.WallState == kMarkHover ||
                head.WallState == kMarkMarked || head.WallState == kMarkOutline)
                c = RgbColor(255, 255, 0);
        }
    } else {
        return;
    }
    canvas_.pen.color = c;
    canvas_.pen.mode = PenMode::Copy;
    if (!drawn) return;

    const auto& vx = p.SpanOutlineX;
    const auto& vy = p.SpanOutlineY;
    auto v = [&](int k) { return Pixel(vx[k], vy[k]); };
    const bool curved = head.SegType == kSegArc;
    const bool collecting = CollectFlags[collect] != 0;
    if (!collecting && !curved) {
        std::vector<CanvasPoint> line;
        for (int k = 0; k < kFszSpanOutlineCorners; ++k) line.push_back(v(k));
        line.push_back(line.front());
        canvas_.Polyline(line);
    } else if (!collecting) {
        const CanvasPoint o = Pixel(curveCentre_.x, curveCentre_.y);
        // A side: its end line in, the arc counter-clockwise between the given corners, and
        // the line out round the next end.
        auto side = [&](float radius, std::array<int, 7> k) {
            const int r = PixelLength(radius);
            canvas_.MoveTo(v(k[0]).x, v(k[0]).y);
            canvas_.LineTo(v(k[1]).x, v(k[1]).y);
            canvas_.Arc(o.x - r, o.y - r, o.x + r, o.y + r, v(k[2]).x, v(k[2]).y, v(k[3]).x, v(k[3]).y);
            canvas_.MoveTo(v(k[4]).x, v(k[4]).y);
            canvas_.LineTo(v(k[5]).x, v(k[5]).y);
            canvas_.LineTo(v(k[6]).x, v(k[6]).y);
        };
        side(curveRi_, {0, 1, 1, 2, 2, 3, 4});
        side(curveRo_, {4, 5, 6, 5, 6, 7, 0});
    }
    if (ShowNames && host_)
        host_->DrawSpanNames(street, first, last, LineDirection(vx[3], vy[3], vx[0], vy[0]));
    if (collecting && host_) {
        FszCollectedOutline o;
        o.ShapeFlag = head.SegType;
        o.Kind = p.MemberKind;
        o.Index = street;
        o.First = first;
        o.Last = last;
        const bool wall = p.MemberKind == kFszWall;
        o.LevelA = wall ? CollectWallHeightA : CollectBeamLevelA;
        o.LevelB = wall ? CollectWallHeightB : CollectBeamLevelB;
        o.Name = name;
        o.Radius = curved ? curveRi_ : 0;
        o.OuterRadius = curved ? -curveRo_ : 0;
        o.CentreX = curved ? curveCentre_.x : kCollectNoCentre;
        o.CentreY = curved ? curveCentre_.y : kCollectNoCentre;
        host_->CollectMemberOutline(o);
    }
}

CanvasPoint FszMemberOutline::Pixel(float x, float y) const {
    const double s = static_cast<double>(plan_.ScreenScale) * 1000;
    return {static_cast<int>(std::nearbyint(x * s + plan_.OriginX)),
            plan_.OriginY - static_cast<int>(std::nearbyint(y * s))};
}

int FszMemberOutline::PixelLength(float length) const {
    return static_cast<int>(std::nearbyint(length * static_cast<double>(plan_.ScreenScale) * 1000));
}

}  // namespace tesk
