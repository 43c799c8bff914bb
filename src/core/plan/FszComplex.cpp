#include "core/plan/FszComplex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/grid/GridModel.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMain.h"
#include "core/plan/FszRuns.h"
#include "core/plan/FszSection.h"
#include "core/plan/FzDraw.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr float kZeroRadius = 0.001f;
constexpr float kSameVertex = 0.005f;
constexpr float kNearVertex = 0.01f;
constexpr float kRepeatedCrossing = 0.02f;
// A level edge whose y (an upright one whose x) lies within this of an end of an upright (a
// level) one crosses it, if at all, nearer than kNearVertex to that end, which is no crossing.
constexpr float kFlushWithEnd = 0.005f;
static_assert((kFlushWithEnd + kUprightLevelDrift) * (kFlushWithEnd + kUprightLevelDrift) +
                  kUprightLevelDrift * kUprightLevelDrift <
              kNearVertex * kNearVertex);
constexpr float kChordLine = 50.0f;
constexpr float kInsideRay = 300.0f;
constexpr float kNoCentreAbove = 9000.0f;
constexpr float kUnsetLevel = -5555.0f;
constexpr int kMaxRunSteps = 100000;
constexpr float kOutOfWallGroup = -1.0f;  // the composite window marks grouped walls 9999
static_assert(kFszSpanOutlineCorners <= kCollectedVertexRoom);

// Records and vertex lists lie far apart on the heap: the passes over them ask this many ahead.
constexpr std::size_t kFetchAhead = 8;
// Asks for the cache lines of the bytes from `at` on, to be written soon.
void FetchForWrite(const void* at, std::size_t bytes) {
    const char* first = static_cast<const char*>(at);
    for (std::size_t k = 0; k < bytes; k += 64) __builtin_prefetch(first + k, 1);
    __builtin_prefetch(first + bytes - 1, 1);
}

bool IsArc(float radius) { return std::fabs(radius) > kZeroRadius; }
float Distance(float x1, float y1, float x2, float y2) { return AxisHypot(x2 - x1, y2 - y1); }
bool Near(float x1, float y1, float x2, float y2, float d) {
    return std::fabs(x1 - x2) <= d && std::fabs(y1 - y2) <= d;
}
// Distance(...) <= d for points Near each other: the squares in double tell every case but
// a distance within about a millionth of d, where the single-precision distance (off by far
// less) decides as before. Made in place, as the collection asks it of most corners.
inline __attribute__((always_inline)) bool NearWithinDistance(float x1, float y1, float x2, float y2,
                                                              float d) {
    const float dx = x2 - x1, dy = y2 - y1;
    const double squares = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    const double limit = static_cast<double>(d) * d;
    if (squares < limit * (1 - 1e-6)) return true;
    if (squares > limit * (1 + 1e-6)) return false;
    return Distance(x1, y1, x2, y2) <= d;
}
// Distance(...) <= d; the distance is no less than either offset, so most points far apart
// are answered by the box test alone, kept small to be done in place.
inline bool WithinDistance(float x1, float y1, float x2, float y2, float d) {
    return Near(x1, y1, x2, y2, d) && NearWithinDistance(x1, y1, x2, y2, d);
}
bool StartsWithF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

// The arc of the edge leaving vertex e: counter-clockwise from start to end.
GeoArc EdgeArc(const OutlineVertex& from, const OutlineVertex& to) {
    GeoArc a{from.ArcCentreX,           from.ArcCentreY, 0,      0,    0,
             std::fabs(from.ArcRadius), from.X,          from.Y, to.X, to.Y};
    if (from.ArcRadius < 0) {
        std::swap(a.startX, a.endX);
        std::swap(a.startY, a.endY);
    }
    return a;
}

// The arc edge's midpoint, where the line through the chord's midpoint and the centre meets it.
std::optional<GeoPoint> ArcMidpoint(const OutlineVertex& from, const OutlineVertex& to) {
    const float mx = (from.X + to.X) / 2, my = (from.Y + to.Y) / 2;
    const GeoSegment line = ExtendSegment(mx, my, from.ArcCentreX, from.ArcCentreY, kChordLine);
    bool f1 = false, f2 = false;
    GeoPoint p1{}, p2{};
    CrossArcSegment(EdgeArc(from, to), line, f1, f2, p1, p2);
    if (f1) return p1;
    if (f2) return p2;
    return std::nullopt;
}

// Length along the edge from vertex `from` to the point on it.
float AlongEdge(const OutlineVertex& from, GeoPoint p) {
    if (!IsArc(from.ArcRadius)) return Distance(from.X, from.Y, p.x, p.y);
    const float r = std::fabs(from.ArcRadius);
    const float turn = from.ArcRadius > 0
                           ? ArcAngleRatio(from.X, from.Y, from.ArcCentreX, from.ArcCentreY, p.x, p.y, r)
                           : ArcAngleRatio(p.x, p.y, from.ArcCentreX, from.ArcCentreY, from.X, from.Y, r);
    return turn * 2 * std::numbers::pi_v<float> * r;
}

struct Box {
    float minX, minY, maxX, maxY;
};

// Four lanes of floats, and the masks that their comparisons give.
using Floats4 = geometry_detail::Lanes;
using Mask4 = int32_t __attribute__((vector_size(16)));
// fabs in each lane: the sign bit cleared.
Floats4 Abs(Floats4 v) { return std::bit_cast<Floats4>(std::bit_cast<Mask4>(v) & 0x7fffffff); }

// A box as the crossing search compares it, its low sides moved out by the margin: two boxes
// meet when on each axis each one's low side lies at or below the other's high side. Held as
// (low x, low y, -high x, -high y), so that the four tests are one comparison of four lanes
// with the other's (high x, high y, -low x, -low y); a negation is exact.
struct Reach {
    using Lanes = float __attribute__((vector_size(16), aligned(4)));
    Lanes sides;
    Reach() = default;
    Reach(const Box& b, float margin) : sides{b.minX - margin, b.minY - margin, -b.maxX, -b.maxY} {}
    // What Meets compares another's sides with: worked out once for the many it is asked of.
    Lanes Facing() const { return -__builtin_shufflevector(sides, sides, 2, 3, 0, 1); }
    // Meets in each lane, for a test that joins it with others.
    Mask4 Within(const Lanes& facing) const { return sides <= facing; }
    bool Meets(const Lanes& facing) const { return geometry_detail::AllLanes(Within(facing)); }
};

// Points with x and y apart, four to a group, so that a point is tested against four of them
// at once; the lanes past the last point hold NaNs, which are near nothing.
class PointLanes {
  public:
    void Assign(std::span<const OutlineVertex> points) {
        groups_.assign((points.size() + 3) / 4, {Floats4{} + kNone, Floats4{} + kNone});
        for (std::size_t k = 0; k < points.size(); ++k) {
            groups_[k / 4].x[k % 4] = points[k].X;
            groups_[k / 4].y[k % 4] = points[k].Y;
        }
    }
    // Whether a point lies within d of (x, y) on each axis, Near's test in four lanes.
    bool AnyNear(float x, float y, float d) const {
        return Any(x, y, d, [](Mask4 nearX, Mask4 nearY, Mask4, Mask4) { return nearX & nearY; });
    }
    // Whether a point within d of x (of y) has another x (y), to the bit: the coordinate a snap
    // to the points within d on each axis, point after point, could change.
    bool AnySnaps(float x, float y, float d) const {
        return Any(x, y, d, [](Mask4 nearX, Mask4 nearY, Mask4 otherX, Mask4 otherY) {
            return (nearX & otherX) | (nearY & otherY);
        });
    }

  private:
    static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    struct Group {
        Floats4 x, y;
    };
    template <class Join>
    bool Any(float x, float y, float d, Join join) const {
        const Floats4 px = Floats4{} + x, py = Floats4{} + y;
        for (const Group& g : groups_) {
            const Mask4 near = join(Abs(g.x - px) <= d, Abs(g.y - py) <= d,
                                    std::bit_cast<Mask4>(g.x) != std::bit_cast<Mask4>(px),
                                    std::bit_cast<Mask4>(g.y) != std::bit_cast<Mask4>(py));
            const auto lanes = std::bit_cast<std::array<uint64_t, 2>>(near);
            if ((lanes[0] | lanes[1]) != 0) return true;
        }
        return false;
    }
    std::vector<Group> groups_;
};

// The box of the outline with the whole circle of every arc edge.
Box BoxOf(std::span<const OutlineVertex> vertices) {
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    auto take = [&b](float x, float y) {
        b.minX = std::min(b.minX, x);
        b.minY = std::min(b.minY, y);
        b.maxX = std::max(b.maxX, x);
        b.maxY = std::max(b.maxY, y);
    };
    for (const OutlineVertex& v : vertices) {
        take(v.X, v.Y);
        if (IsArc(v.ArcRadius)) {
            const float r = std::fabs(v.ArcRadius);
            take(v.ArcCentreX - r, v.ArcCentreY - r);
            take(v.ArcCentreX + r, v.ArcCentreY + r);
        }
    }
    return b;
}

struct Crossing {
    int32_t Edge;
    float Along;
    float X, Y;
    int32_t Kind;
};

// The label of a member on an arc: on the middle line between its two faces, at the middle
// of its first face (whose midpoint follows its first corner).
void ArcMemberLabel(MemberOutlineRecord& o) {
    const auto& v = o.Vertices;
    std::size_t first = v.size();
    for (std::size_t k = 0; k + 1 < v.size(); ++k)
        if (IsArc(v[k].ArcRadius)) {
            first = k;
            break;
        }
    if (first == v.size()) return;
    const float r1 = std::fabs(v[first].ArcRadius);
    float r2 = r1;
    for (std::size_t k = first + 1; k < v.size(); ++k)
        if (IsArc(v[k].ArcRadius) && std::fabs(std::fabs(v[k].ArcRadius) - r1) > kNearVertex) {
            r2 = std::fabs(v[k].ArcRadius);
            break;
        }
    const OutlineVertex& mid = v[first + 1];
    const float dx = mid.X - v[first].ArcCentreX, dy = mid.Y - v[first].ArcCentreY;
    const float len = std::hypot(dx, dy);
    if (len <= 0) return;
    const float r = (r1 + r2) / 2;
    o.LabelX = v[first].ArcCentreX + r * dx / len;
    o.LabelY = v[first].ArcCentreY + r * dy / len;
}

std::vector<GeoPoint> Corners(const MemberOutlineRecord& o) {
    std::vector<GeoPoint> p;
    p.reserve(o.Vertices.size());
    for (const OutlineVertex& v : o.Vertices) p.push_back({v.X, v.Y});
    return p;
}

float RoundUp2(float v) { return std::ceil(v * 100.0f - 1e-3f) / 100.0f; }

// A list file: its count, then the records; nullopt when it is missing, RecordError when it is
// damaged.
template <class R>
std::optional<std::vector<R>> ReadListFile(const fs::path& dir, const std::string& name) {
    const auto bytes = ReadIfPresent(dir, name);
    if (!bytes) return std::nullopt;
    RecordReader in(*bytes);
    return ReadList<R>(in, in.Remaining() / R::Size);
}

// The image of a list file made in `out`, whose room the build keeps from file to file.
template <class R>
std::string_view ListImage(RecordWriter& out, const std::vector<R>& records) {
    out.Clear();
    WriteList(out, records);
    return out.View();
}

// A list file in the commit of the files the build keeps with the composite window's.
template <class R>
void AddListFile(AtomicFileSet& files, RecordWriter& out, const fs::path& dir, const std::string& name,
                 const std::vector<R>& records) {
    files.Add(ResolveFileNoCase(dir, name), ListImage(out, records));
}

// A list file the build derives: written at once (in place under the folder's mark).
template <class R>
void WriteListFile(RecordWriter& out, const fs::path& dir, const std::string& name,
                   const std::vector<R>& records) {
    WriteDerivedFile(ResolveFileNoCase(dir, name), ListImage(out, records));
}

// A derived list file of `count` records, each made by make(i) as it is written: the floor's
// large tables go to the file without a second copy of them as records.
template <class Make>
void WriteMadeListFile(RecordWriter& out, const fs::path& dir, const std::string& name, std::size_t count,
                       Make make) {
    using R = decltype(make(std::size_t{}));
    out.Clear();
    out.WriteInt32(static_cast<int32_t>(count));
    out.Reserve(count * R::Size);
    for (std::size_t i = 0; i < count; ++i) make(i).Write(out);
    WriteDerivedFile(ResolveFileNoCase(dir, name), out.View());
}

// The records of a floor file tied to composite objects: those whose object of the previous
// build is there again (`moved` gives its new index by its old one) are tied to it by `relink`;
// the others go, and the message says how many.
template <class R, class Relink>
void RelinkListFile(AtomicFileSet& files, RecordWriter& out, const fs::path& dir, const std::string& name,
                    int32_t R::*object, const std::vector<int32_t>& moved, Relink relink,
                    const std::string& message) {
    std::optional<std::vector<R>> records;
    try {
        records = ReadListFile<R>(dir, name);
    } catch (const RecordError&) {
        // A damaged file stays as it is, for the composite window to report.
        Messages().Error(std::string(kComplexBrokenMessage) + "\r\n" + name);
        return;
    }
    if (!records) return;
    std::vector<R> kept;
    for (R& r : *records) {
        const int32_t was = r.*object;
        if (was < 0 || static_cast<std::size_t>(was) >= moved.size() ||
            moved[static_cast<std::size_t>(was)] < 0)
            continue;
        r.*object = moved[static_cast<std::size_t>(was)];
        relink(r);
        kept.push_back(std::move(r));
    }
    if (const std::size_t removed = records->size() - kept.size())
        Messages().Notice("伏図の変更により" + std::to_string(removed) + message);
    AddListFile(files, out, dir, name, kept);
}

// A reference position's hash, for the relinking's map of places.
struct LocHash {
    std::size_t operator()(const ComplexObjectLocRecord& r) const {
        std::size_t h = std::hash<int32_t>{}(r.Kind);
        for (const float f : {r.X1, r.Y1, r.X2, r.Y2}) h = h * 1000003u ^ std::hash<float>{}(f);
        return h;
    }
};

// The columns of the floor above go last, both parts in their order: a stable partition that
// moves each record once (and the few columns twice) instead of through a buffer of them all.
void MoveUpperColumnsLast(std::vector<MemberOutlineRecord>& objects) {
    auto own = [](const MemberOutlineRecord& o) { return o.Kind != kCollectUpperColumn; };
    auto to = std::find_if_not(objects.begin(), objects.end(), own);
    if (to == objects.end()) return;
    std::vector<MemberOutlineRecord> above;
    for (auto from = to; from != objects.end(); ++from) {
        if (own(*from))
            *to++ = std::move(*from);
        else
            above.push_back(std::move(*from));
    }
    std::move(above.begin(), above.end(), to);
}

// The kinds of the outlines whose crossings an outline of the kind takes; none for a slab's.
std::optional<std::array<int32_t, 3>> CrossingKinds(int32_t kind) {
    switch (kind) {
        case kCollectPointMember:
        case kCollectUpperColumn:
        case kFszWall:
            return std::array<int32_t, 3>{kFszBeam, kFszWall, 0};
        case kFszBeam:
            return std::array<int32_t, 3>{kCollectPointMember, kFszBeam, kFszWall};
        default:
            return std::nullopt;
    }
}

// The point at a run end: the node number, or the node it runs on from.
int32_t NodePoint(int32_t node) { return node < 0 ? node + 10000 : node; }

}  // namespace

// The outlines of a floor by the cells of a plan grid that their boxes cover, so that the
// crossing search looks only at outlines near each other. The vertices of the outlines searched
// and of the partners are copied side by side with their edges' boxes, courses and lengthened
// lines, made once for every search of the floor. The candidates come in list order, as a
// search over the whole list finds them.
class OutlineCells {
  public:
    static constexpr float kMargin = 0.02f;

    // Edge k leaves copied vertex k.
    struct Edge {
        Reach reach;            // of the edge as it stands
        GeoSegment lengthened;  // of a partner's straight edge, kSameVertex longer at each end
        float at;               // the x of an upright `lengthened`, the y of a level one; else NaN
        GeoCourse course;       // of `lengthened`; Slanted for an arc
        GeoCourse own;          // of the edge as it stands; Slanted for an arc
        bool arc;
    };
    // A partner's edge that the outline searched may meet: the edge from copied vertex `edge`
    // to vertex `next`.
    struct Candidate {
        uint32_t edge, next;
        int32_t kind;  // of its outline
    };
    // What the pass of one edge of the outline searched reads of a candidate, side by side.
    struct Scan {
        Reach reach;
        Mask4 arc;   // every lane set for an arc edge, which meets whatever its box
        Floats4 at;  // the edge's in each lane: NaN for a slanted or arc edge, flush with no end
        uint32_t candidate;
    };

    // Only outlines of the partner kinds (circles aside) can be found. Only the partners and
    // the outlines `searched(i)` have their vertices copied and their edges made.
    template <class Searched>
    OutlineCells(const std::vector<MemberOutlineRecord>& objects, const std::array<int32_t, 3>& partnerKinds,
                 Searched searched) {
        outlines_.reserve(objects.size());
        std::size_t vertexCount = 0;
        for (const auto& o : objects) vertexCount += o.Vertices.size();
        vertices_.reserve(vertexCount);
        edges_.reserve(vertexCount);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const MemberOutlineRecord& o = objects[i];
            // Each vertex list is a block of its own on the heap: fetched a few outlines ahead.
            if (i + kFetchAhead < objects.size())
                __builtin_prefetch(objects[i + kFetchAhead].Vertices.data());
            Outline& out = outlines_.emplace_back();
            const bool partner =
                o.Kind != 0 && o.Shape != kCollectRoundShape &&
                std::find(partnerKinds.begin(), partnerKinds.end(), o.Kind) != partnerKinds.end();
            if (!partner && !searched(i)) {
                out.box = BoxOf(o.Vertices);
                out.reach = Reach(out.box, kMargin);
                continue;
            }
            out.first = static_cast<uint32_t>(vertices_.size());
            out.count = static_cast<uint32_t>(o.Vertices.size());
            vertices_.insert(vertices_.end(), o.Vertices.begin(), o.Vertices.end());
            const std::span<const OutlineVertex> w = Vertices(i);
            out.box = BoxOf(w);
            out.reach = Reach(out.box, kMargin);
            out.arc =
                std::any_of(w.begin(), w.end(), [](const OutlineVertex& c) { return IsArc(c.ArcRadius); });
            if (partner)
                partners_.push_back({out.reach, o.Kind, static_cast<uint32_t>(i), out.first, out.count});
            for (std::size_t f = 0; f < w.size(); ++f) {
                const OutlineVertex& c = w[f];
                const OutlineVertex& d = w[f + 1 < w.size() ? f + 1 : 0];
                Edge& e = edges_.emplace_back();
                e.reach =
                    Reach({std::min(c.X, d.X), std::min(c.Y, d.Y), std::max(c.X, d.X), std::max(c.Y, d.Y)},
                          kMargin);
                e.arc = IsArc(c.ArcRadius);
                e.course = e.own = GeoCourse::Slanted;
                e.at = std::numeric_limits<float>::quiet_NaN();
                if (e.arc) continue;
                e.own = CourseOf({c.X, c.Y, d.X, d.Y});
                if (!partner) continue;
                e.lengthened = ExtendSegment(c.X, c.Y, d.X, d.Y, kSameVertex);
                e.course = CourseOf(e.lengthened);
                if (e.course != GeoCourse::Slanted)
                    e.at = e.course == GeoCourse::Upright ? e.lengthened.x1 : e.lengthened.y1;
            }
        }
        Box all{1e30f, 1e30f, -1e30f, -1e30f};
        for (const Outline& o : outlines_)
            if (const Box& b = o.box; Finite(b))
                all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
                       std::max(all.maxY, b.maxY)};
        if (all.minX > all.maxX) all = {0, 0, 0, 0};
        origin_ = {all.minX - kMargin, all.minY - kMargin};
        const float extent = std::max(all.maxX - all.minX, all.maxY - all.minY) + 2 * kMargin;
        cell_ = std::max(kCell, extent / kMaxCells);
        columns_ = static_cast<int>((all.maxX - all.minX + 2 * kMargin) / cell_) + 1;
        rows_ = static_cast<int>((all.maxY - all.minY + 2 * kMargin) / cell_) + 1;
        spans_.resize(outlines_.size());
        for (std::size_t i = 0; i < outlines_.size(); ++i)
            if (Finite(outlines_[i].box)) {
                spans_[i] = Span(outlines_[i].box);
                outlines_[i].inCells = !Wide(spans_[i]);
            }
        // The partners' cell lists one after the other: counted, then filled.
        cellStart_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
        auto eachCell = [this](const Partner& p, auto&& take) {
            const auto [c0, r0, c1, r1] = spans_[p.outline];
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) take(Cell(c, r));
        };
        std::vector<uint8_t> listed(partners_.size());
        for (std::size_t k = 0; k < partners_.size(); ++k) {
            const Partner& p = partners_[k];
            if (!InCells(p.outline)) {
                everywhere_.push_back(p);
                continue;
            }
            listed[k] = 1;
            eachCell(p, [this](std::size_t cell) { ++cellStart_[cell + 1]; });
        }
        for (std::size_t k = 1; k < cellStart_.size(); ++k) cellStart_[k] += cellStart_[k - 1];
        inCells_.resize(cellStart_.back());
        std::vector<std::size_t> fill(cellStart_.begin(), cellStart_.end() - 1);
        for (std::size_t k = 0; k < partners_.size(); ++k)
            if (listed[k])
                eachCell(partners_[k], [&](std::size_t cell) { inCells_[fill[cell]++] = partners_[k]; });
        seen_.assign(outlines_.size(), 0);
        found_.resize(partners_.size());
    }

    // The copied vertices of outline i and its edges, one leaving each vertex.
    std::span<const OutlineVertex> Vertices(std::size_t i) const {
        return {vertices_.data() + outlines_[i].first, outlines_[i].count};
    }
    std::span<const Edge> Edges(std::size_t i) const {
        return {edges_.data() + outlines_[i].first, outlines_[i].count};
    }
    const OutlineVertex& VertexAt(uint32_t k) const { return vertices_[k]; }
    const Edge& EdgeAt(uint32_t k) const { return edges_[k]; }

    // Into `candidates`: the edges of the outlines of kinds a, b and c (of the partner kinds)
    // whose boxes come within the margin of outline i's, outline by outline in list order, from
    // the cells near outline i or, when `whole`, from the whole list. A straight edge out of
    // reach of outline i's box can meet only an arc edge of it, and is left out when it has none.
    // Into `acrossUpright` and `acrossLevel` the candidates but the upright (the level) ones,
    // which never cross an upright (a level) edge.
    void CollectCandidates(std::size_t i, int32_t a, int32_t b, int32_t c, bool whole) {
        const Outline& own = outlines_[i];
        const Reach::Lanes facing = own.reach.Facing();
        std::size_t count = 0;
        // An outline over several cells is found in each of them, and taken once.
        ++search_;
        auto take = [&](const Partner& p) {
            if ((p.kind == a || p.kind == b || p.kind == c) && p.outline != i && p.reach.Meets(facing) &&
                seen_[p.outline] != search_) {
                seen_[p.outline] = search_;
                found_[count++] = p;
            }
        };
        if (whole || !InCells(i)) {
            for (const Partner& p : partners_) take(p);
        } else {
            for (const Partner& p : everywhere_) take(p);
            const auto [c0, r0, c1, r1] = spans_[i];
            for (int r = r0; r <= r1; ++r)
                for (int col = c0; col <= c1; ++col) {
                    const std::size_t cell = Cell(col, r);
                    for (std::size_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) take(inCells_[k]);
                }
            // In list order: an insertion sort of the few found.
            for (std::size_t k = 1; k < count; ++k) {
                const Partner p = found_[k];
                std::size_t j = k;
                for (; j > 0 && p.outline < found_[j - 1].outline; --j) found_[j] = found_[j - 1];
                found_[j] = p;
            }
        }
        const std::span<const Partner> near(found_.data(), count);
        std::size_t room = 0;
        for (const Partner& p : near) room += p.edgeCount;
        if (candidates.size() < room) {
            candidates.resize(room);
            acrossUpright.resize(room);
            acrossLevel.resize(room);
            hits.resize(room);
        }
        // What the loop reads is taken into locals first, as the records it writes could
        // otherwise share their bytes for all the compiler knows.
        const bool ownArc = own.arc;
        Candidate* const taken = candidates.data();
        Scan* const acrossUp = acrossUpright.data();
        Scan* const acrossFlat = acrossLevel.data();
        std::size_t n = 0, up = 0, level = 0;
        for (const Partner& p : near) {
            const uint32_t first = p.firstEdge, edgeCount = p.edgeCount;
            const int32_t kind = p.kind;
            for (uint32_t f = 0; f < edgeCount; ++f) {
                const uint32_t k = first + f;
                const Edge& edge = edges_[k];
                const bool arc = edge.arc;
                if (!arc && !ownArc && !edge.reach.Meets(facing)) continue;
                const Reach reach = edge.reach;
                const Mask4 arcLanes = Mask4{} - arc;
                const Floats4 at = Floats4{} + edge.at;
                const GeoCourse course = edge.course;
                taken[n] = {k, f + 1 < edgeCount ? k + 1 : first, kind};
                // Field by field: a copy of a record made in place would wait for its parts.
                auto put = [&](Scan& scan) {
                    scan.reach = reach;
                    scan.arc = arcLanes;
                    scan.at = at;
                    scan.candidate = static_cast<uint32_t>(n);
                };
                put(acrossUp[up]);
                put(acrossFlat[level]);
                up += course != GeoCourse::Upright;
                level += course != GeoCourse::Level;
                ++n;
            }
        }
        candidateCount = n;
        acrossUprightCount = up;
        acrossLevelCount = level;
    }

    // The working lists of one search, kept for the next (only their counts in use).
    std::vector<Crossing> found = std::vector<Crossing>(kOutlineCrossingRoom);
    PointLanes corners;  // of the outline searched
    std::vector<Candidate> candidates;
    std::vector<Scan> acrossUpright, acrossLevel;
    std::vector<uint32_t> hits;  // the candidates that one edge of the outline searched meets
    std::size_t candidateCount = 0, acrossUprightCount = 0, acrossLevelCount = 0;

  private:
    // What the search reads of an outline.
    struct Outline {
        Box box;  // with the whole circle of every arc edge
        Reach reach;
        bool arc = false;
        bool inCells = false;           // listed in the cells its box covers
        uint32_t first = 0, count = 0;  // its copied vertices
    };
    // What the search reads of a partner, in the cells that list it.
    struct Partner {
        Reach reach;  // of its outline's box
        int32_t kind;
        uint32_t outline, firstEdge, edgeCount;
    };

    static constexpr float kCell = 4.0f;        // m
    static constexpr float kMaxCells = 512.0f;  // per side
    static constexpr long kWideCells = 4096;

    static bool Finite(const Box& b) {
        return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) &&
               std::isfinite(b.maxY) && b.minX <= b.maxX && b.minY <= b.maxY;
    }
    std::array<int, 4> Span(const Box& b) const {
        auto at = [this](float v, float o, int n) {
            return std::clamp(static_cast<int>(std::floor((v - o) / cell_)), 0, n - 1);
        };
        return {at(b.minX - kMargin, origin_.x, columns_), at(b.minY - kMargin, origin_.y, rows_),
                at(b.maxX + kMargin, origin_.x, columns_), at(b.maxY + kMargin, origin_.y, rows_)};
    }
    // Spread over too many cells to be worth listing in them.
    static bool Wide(const std::array<int, 4>& span) {
        return static_cast<long>(span[2] - span[0] + 1) * (span[3] - span[1] + 1) > kWideCells;
    }
    std::size_t Cell(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c);
    }
    bool InCells(std::size_t i) const { return outlines_[i].inCells; }

    std::vector<Outline> outlines_;
    std::vector<OutlineVertex> vertices_;
    std::vector<Edge> edges_;
    std::vector<std::array<int, 4>> spans_;  // first column, first row, last column, last row
    std::vector<Partner> partners_;          // in list order
    GeoPoint origin_{};
    float cell_ = kCell;
    int columns_ = 1, rows_ = 1;
    std::vector<std::size_t> cellStart_;  // cell k holds inCells_[cellStart_[k]] to before [k + 1]
    std::vector<Partner> inCells_;
    std::vector<Partner> everywhere_;  // in no cell
    std::vector<Partner> found_;       // of one search, as many as there are partners
    std::vector<uint32_t> seen_;       // by outline: the last search that found it
    uint32_t search_ = 0;
};

// --- outlines -------------------------------------------------------------------------------

float TriangleArea(GeoPoint a, GeoPoint b, GeoPoint c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

bool TriangleCentroid(GeoPoint a, GeoPoint b, GeoPoint c, GeoPoint& centroid) {
    const GeoSegment m1{a.x, a.y, (b.x + c.x) / 2, (b.y + c.y) / 2};
    const GeoSegment m2{b.x, b.y, (a.x + c.x) / 2, (a.y + c.y) / 2};
    return CrossSegments(m1, m2, centroid);
}

bool PointInOutline(const std::vector<GeoPoint>& polygon, float ray, float x, float y, int32_t testMode) {
    const bool strict = testMode > 9000;
    if (!strict)
        for (const GeoPoint& v : polygon)
            if (Near(v.x, v.y, x, y, kSameVertex)) return true;
    const std::size_t n = polygon.size();
    for (int degree = 1; degree <= 360; ++degree) {
        const double a = degree * std::numbers::pi / 180.0;
        const GeoSegment r{x, y, x + static_cast<float>(ray * std::cos(a)),
                           y + static_cast<float>(ray * std::sin(a))};
        bool crossed = false;
        for (std::size_t k = 0; k < n && !crossed; ++k) {
            const GeoPoint& p = polygon[k];
            const GeoPoint& q = polygon[(k + 1) % n];
            GeoPoint c{};
            if (CrossSegments(r, {p.x, p.y, q.x, q.y}, c, kIntersectSharedEnds))
                crossed = !(strict && Near(c.x, c.y, x, y, kSameVertex));
        }
        if (!crossed) return false;
    }
    return true;
}

std::vector<OutlineTriangle> TriangulateOutline(const std::vector<GeoPoint>& polygon) {
    std::vector<OutlineTriangle> triangles;
    std::vector<GeoPoint> p = polygon;
    std::size_t a = 0;
    while (p.size() > 3 && triangles.size() < kOutlineTriangleRoom) {
        const std::size_t n = p.size();
        std::size_t ia = a % n;
        for (std::size_t t = 0; t + 1 < n; ++t, ia = (ia + 1) % n) {
            const std::size_t ib = (ia + 1) % n, ic = (ia + 2) % n;
            const GeoSegment diagonal{p[ia].x, p[ia].y, p[ic].x, p[ic].y};
            bool ear = true;
            for (std::size_t k = 0; k < n && ear; ++k) {
                const std::size_t k2 = (k + 1) % n;
                if (k == ia || k == ib || k == ic || k2 == ia || k2 == ib || k2 == ic) continue;
                GeoPoint c{};
                ear = !CrossSegments(diagonal, {p[k].x, p[k].y, p[k2].x, p[k2].y}, c);
            }
            if (ear) {
                const GeoPoint mid{(p[ia].x + p[ic].x) / 2, (p[ia].y + p[ic].y) / 2};
                std::vector<GeoPoint> ring = p;
                ear = PointInOutline(ring, kInsideRay, mid.x, mid.y);
            }
            if (ear || t + 2 == n) break;
        }
        const std::size_t ib = (ia + 1) % n, ic = (ia + 2) % n;
        triangles.push_back({p[ia], p[ib], p[ic]});
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(ib));
        a = ib < ia ? ia - 1 : ia;
    }
    if (p.size() == 3 && triangles.size() < kOutlineTriangleRoom) triangles.push_back({p[0], p[1], p[2]});
    return triangles;
}

float FinishOutline(MemberOutlineRecord& o) {
    auto& v = o.Vertices;
    if (o.Shape == kCollectRoundShape) {
        // A circle is its one full-circle edge: no midpoint, no triangles.
        const OutlineVertex& c = v.front();
        const float r = std::fabs(c.ArcRadius);
        o.Area = std::numbers::pi_v<float> * r * r;
        o.LabelX = c.ArcCentreX;
        o.LabelY = c.ArcCentreY;
        return o.Area;
    }
    // Most outlines have no arc edge: the search for the first one is all they take here.
    const auto firstArc =
        std::find_if(v.begin(), v.end(), [](const OutlineVertex& e) { return IsArc(e.ArcRadius); });
    for (auto i = static_cast<std::size_t>(firstArc - v.begin()); i < v.size(); ++i) {
        if (!IsArc(v[i].ArcRadius) || v.size() >= kOutlineVertexRoom) continue;
        const auto mid = ArcMidpoint(v[i], v[(i + 1) % v.size()]);
        if (!mid) continue;
        OutlineVertex half = v[i];  // the second half of the arc keeps its centre and radius
        half.X = mid->x;
        half.Y = mid->y;
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(i + 1), half);
        ++i;
    }
    if (v.size() == 4) {
        const std::array<GeoPoint, 4> corners{
            {{v[0].X, v[0].Y}, {v[1].X, v[1].Y}, {v[2].X, v[2].Y}, {v[3].X, v[3].Y}}};
        GeoPoint p{0, 0};
        const auto boxCrossed = CrossBoxDiagonals(corners, p);
        if (!(boxCrossed ? *boxCrossed
                         : CrossSegments({corners[0].x, corners[0].y, corners[2].x, corners[2].y},
                                         {corners[1].x, corners[1].y, corners[3].x, corners[3].y}, p)))
            p = {0, 0};
        // Every corner as far from the crossing (a) and as far above or below it (b) as the first.
        auto a = [&](int k) { return Distance(p.x, p.y, corners[k].x, corners[k].y); };
        auto b = [&](int k) { return std::numbers::sqrt2_v<float> * std::fabs(p.y - corners[k].y); };
        const float b0 = b(0);
        auto sameB = [&](int k) { return std::fabs(b(k) - b0) <= kNearVertex; };
        // The distances in double tell every case but a near tie, which the single-precision
        // ones decide as before.
        auto far = [&](int k) {
            const float dx = corners[k].x - p.x, dy = corners[k].y - p.y;
            return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
        };
        const double far0 = far(0);
        auto sameA = [&](int k) {
            const double farK = far(k), gap = std::fabs(farK - far0);
            const double slack = 1e-6 * (farK + far0) + 1e-8;
            if (gap < kNearVertex - slack) return true;
            return gap <= kNearVertex + slack && std::fabs(a(k) - a(0)) <= kNearVertex;
        };
        // All the corners are tested at once, without a branch for each.
        if (sameB(1) + sameB(2) + sameB(3) == 3 && sameA(1) + sameA(2) + sameA(3) == 3) {
            o.LabelX = p.x;
            o.LabelY = p.y;
            o.Area = RoundUp2(Distance(corners[0].x, corners[0].y, corners[1].x, corners[1].y)) *
                     RoundUp2(Distance(corners[1].x, corners[1].y, corners[2].x, corners[2].y));
            return o.Area;
        }
    }
    o.Area = 0;
    o.LabelX = o.LabelY = 0;
    const auto corners = Corners(o);
    if (corners.size() <= 2) return 0;
    float largest = -1;
    for (const OutlineTriangle& t : TriangulateOutline(corners)) {
        const float area = TriangleArea(t.A, t.B, t.C);
        o.Area += area;
        GeoPoint c{};
        if (area > largest) {
            largest = area;
            if (TriangleCentroid(t.A, t.B, t.C, c)) {
                o.LabelX = c.x;
                o.LabelY = c.y;
            }
        }
    }
    return o.Area;
}

std::vector<OutlineVertex> FszComplexBuild::VertexList(std::size_t room) {
    std::vector<OutlineVertex> list;
    if (!spareVertexLists_.empty()) {
        list = std::move(spareVertexLists_.back());
        spareVertexLists_.pop_back();
        list.clear();
        // The lists lie far apart in memory, and much is drawn between two outlines: the next
        // list is fetched meanwhile instead of stalling the outline that takes it, as far as
        // the vertices of a four-corner outline reach.
        if (!spareVertexLists_.empty())
            FetchForWrite(spareVertexLists_.back().data(), 4 * sizeof(OutlineVertex));
    }
    list.reserve(room);
    return list;
}

void FszComplexBuild::CollectMemberOutline(const FszCollectedOutline& in) {
    // The vertices are gathered first where they stay in cache, then copied to a list that
    // only an outline of enough of them takes: the list is written no further than they reach.
    auto& w = gathered_;
    std::size_t n = 0;
    auto take = [&w, &n](float x, float y, float radius, float cx, float cy) {
        // The corners mostly repeat the last one exactly, which is that near without the distance.
        if (n > 0 && ((w[n - 1].X == x && w[n - 1].Y == y) ||
                      WithinDistance(w[n - 1].X, w[n - 1].Y, x, y, kSameVertex)))
            return false;
        w[n++] = {x, y, cx, cy, radius};
        return true;
    };
    const FszPlan& p = plan_;
    std::size_t keepAbove = 2;
    if (in.Kind == kCollectPointMember || in.Kind == kCollectUpperColumn) {
        if (in.ShapeFlag == kCollectRoundShape) {
            // The circle starts and ends left of its centre.
            w[n++] = {in.CentreX - in.Radius, in.CentreY, in.CentreX, in.CentreY, in.Radius};
            keepAbove = 0;
        } else {
            const bool column = !StartsWithF(in.Name);
            for (int k = 0; k < 12; ++k) {
                const float x = p.FCOutlineX[static_cast<std::size_t>(k)],
                            y = p.FCOutlineY[static_cast<std::size_t>(k)];
                if (k >= 3 && WithinDistance(x, y, p.FCOutlineX[0], p.FCOutlineY[0], kSameVertex)) continue;
                take(x, y, in.Radius, in.CentreX, in.CentreY);
                if (column && k == 3) break;
            }
        }
    } else {
        const bool curved = std::fabs(in.CentreX) < kNoCentreAbove;
        int taken = 0;
        for (int k = 0; k < kFszSpanOutlineCorners; ++k) {
            float radius = 0;
            if (curved && taken == 0) radius = in.Radius;
            if (curved && taken == 2) radius = in.OuterRadius;
            if (take(p.SpanOutlineX[static_cast<std::size_t>(k)], p.SpanOutlineY[static_cast<std::size_t>(k)],
                     radius, in.CentreX, in.CentreY))
                ++taken;
        }
        keepAbove = 3;
    }
    if (n <= keepAbove) return;

    MemberOutlineRecord& r = OutlineObjects.emplace_back();
    r.Vertices = VertexList(kCollectedVertexRoom);  // room for the midpoints of its arcs
    r.Vertices.assign(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(n));
    r.Shape = in.ShapeFlag;
    r.Kind = in.Kind;
    r.Name = in.Name;
    r.Index = in.Index;
    r.First = in.First;
    r.SegmentCount = in.Last - in.First + 1;
    r.LevelStart = in.Kind == kCollectPointMember && in.LevelA == kUnsetLevel ? 0 : in.LevelA;
    r.LevelEnd = in.LevelB;
    FinishOutline(r);
    // The record of the next outline is fetched as well (the room of the last floor's records).
    if (OutlineObjects.size() < OutlineObjects.capacity())
        FetchForWrite(OutlineObjects.data() + OutlineObjects.size(), sizeof(MemberOutlineRecord));
}

void FszComplexBuild::CollectFloorOutlines() {
    // The last floor's vertex lists are kept for this floor's outlines, last first, so that they
    // are taken again in the order they were made. One pass over the records, which lie far
    // beyond the cache, gives up each one's list and ends it, the records a few ahead fetched.
    while (!OutlineObjects.empty()) {
        if (OutlineObjects.size() > kFetchAhead)
            FetchForWrite(&OutlineObjects[OutlineObjects.size() - 1 - kFetchAhead],
                          sizeof(MemberOutlineRecord));
        spareVertexLists_.push_back(std::move(OutlineObjects.back().Vertices));
        OutlineObjects.pop_back();
    }
    FszPlan& p = plan_;
    const FszKind kind = p.MemberKind;
    const auto scale = p.ScreenScale;
    const auto ox = p.OriginX, oy = p.OriginY;
    BoundsCanvas canvas;  // the outlines go to the build, not to pixels
    FszMemberOutline members(p, canvas, this);
    members.CollectFlags.fill(1);
    members.IndexUpperPoints();

    p.MemberKind = kFszFootingColumn;
    for (int32_t i = 0; i < std::clamp(p.PointCount, 0, kFszMaxPoints); ++i) members.DrawFCPoint(i);
    members.CollectFlags[kCollectFootingColumn] = 0;

    p.StripFootingMode = 0;
    for (const auto& [memberKind, flag] :
         {std::pair{kFszBeam, kCollectBeam}, std::pair{kFszWall, kCollectWall}}) {
        p.MemberKind = memberKind;
        members.BeginPass();
        for (int32_t s = 0; s < std::clamp(p.SpanLineCount, 0, kFszMaxStreets); ++s) {
            const int32_t spans = std::clamp(p.SpanCounts[static_cast<std::size_t>(s)], 0, kFszMaxSegments);
            int32_t b = 0;
            for (int steps = 0; b < spans && steps < kMaxRunSteps; ++steps)
                b = std::max(b + 1, DrawMemberAtSpan(p, s, b, &members) % 1000 + 1);
        }
        members.EndPass();
        members.CollectFlags[static_cast<std::size_t>(flag)] = 0;
    }

    // Pressure slabs, then slabs: their outlines as the plan keeps them.
    auto slabs = [this](int32_t slabKind, const std::array<FszSlabRecord, kFszMaxSlabs>& records,
                        int32_t count, const FszOutlineTable& xs, const FszOutlineTable& ys) {
        for (int32_t i = 0; i < std::clamp(LiveSlabCount(count), 0, kFszMaxSlabs); ++i) {
            const FszSlabRecord& s = records[static_cast<std::size_t>(i)];
            if (s.Name.Empty()) continue;
            MemberOutlineRecord r;
            r.Kind = slabKind;
            r.Name = s.Name.Text();
            r.Index = i;
            r.First = -1;
            const int n = std::min(s.VertexCount(), kFszOutlineCorners);
            r.Vertices = VertexList(static_cast<std::size_t>(std::max(n, 0)));
            r.SegmentCount = 1 - n;
            r.LevelStart = s.Level;
            for (int k = 0; k < n; ++k)
                r.Vertices.push_back({xs[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)],
                                      ys[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)], 0, 0, 0});
            if (r.Vertices.size() <= 2) continue;
            FinishOutline(r);
            OutlineObjects.push_back(std::move(r));
        }
    };
    slabs(kComplexRPlate, p.RPlates, p.RPlateCount, p.RPlateOutlineX, p.RPlateOutlineY);
    slabs(kComplexSlab, p.Slabs, p.SlabCount, p.SlabOutlineX, p.SlabOutlineY);
    p.MemberKind = kind;
    p.ScreenScale = scale;
    p.OriginX = ox;
    p.OriginY = oy;
}

void FszComplexBuild::AddSlabVertices(std::size_t i) {
    MemberOutlineRecord& o = OutlineObjects[i];
    o.FirstVertex = static_cast<int32_t>(OutlineVertices.size());
    const Box b = BoxOf(o.Vertices);
    for (const OutlineVertex& v : o.Vertices) {
        ComplexVertexRecord& r = OutlineVertices.emplace_back();
        r.X = v.X;
        r.Y = v.Y;
    }
    if (!o.Vertices.empty()) {
        o.LabelX = (b.minX + b.maxX) / 2;
        o.LabelY = (b.minY + b.maxY) / 2;
    }
    o.EndVertex = static_cast<int32_t>(OutlineVertices.size());
}

void FszComplexBuild::AddMemberVertices(std::size_t i, int32_t ka, int32_t kb, int32_t kc) {
    OutlineCells cells(OutlineObjects, {ka, kb, kc}, [i](std::size_t k) { return k == i; });
    AddCrossedVertices(i, ka, kb, kc, cells, true);
}

void FszComplexBuild::AddCrossedVertices(std::size_t i, int32_t ka, int32_t kb, int32_t kc,
                                         OutlineCells& cells, bool whole) {
    MemberOutlineRecord& o = OutlineObjects[i];
    // The copies side by side, not the outline's own list, whose first read is a cache miss.
    const std::span<const OutlineVertex> v = cells.Vertices(i);
    const std::size_t n = v.size();
    // In room made once: the records are written field by field, as a copy of a record made
    // in place would wait for its parts.
    Crossing* const found = cells.found.data();
    std::size_t count = 0;
    PointLanes& corners = cells.corners;
    corners.Assign(v);
    auto nearVertex = [&corners](GeoPoint q) { return corners.AnyNear(q.x, q.y, kNearVertex); };
    if (o.Shape != kCollectRoundShape) {
        cells.CollectCandidates(i, ka, kb, kc, whole);
        const std::span<const OutlineCells::Edge> edges = cells.Edges(i);
        const OutlineCells::Candidate* const candidates = cells.candidates.data();
        uint32_t* const hit = cells.hits.data();
        for (std::size_t e = 0; e < n && count < kOutlineCrossingRoom; ++e) {
            const OutlineVertex& a = v[e];
            const OutlineVertex& b = v[e + 1 < n ? e + 1 : 0];
            const OutlineCells::Edge& own = edges[e];
            const bool ownArc = own.arc;
            const Reach::Lanes facing = own.reach.Facing();
            const GeoSegment ownEdge{a.X, a.Y, b.X, b.Y};
            // A point on a vertex of this outline (nearVertex), at an end of the edge or on the
            // crossing recorded last (atEnds) is no new crossing; which tests apply depends on
            // the two edges. atEnds is asked of nearly every crossing: made in place.
            auto atEnds = [&](GeoPoint q) __attribute__((always_inline)) {
                return WithinDistance(q.x, q.y, a.X, a.Y, kNearVertex) ||
                       WithinDistance(q.x, q.y, b.X, b.Y, kNearVertex) ||
                       (count > 0 &&
                        WithinDistance(q.x, q.y, found[count - 1].X, found[count - 1].Y, kRepeatedCrossing));
            };
            auto record = [&](GeoPoint q, int32_t kind) {
                if (count < kOutlineCrossingRoom) {
                    Crossing& c = found[count++];
                    c.Edge = static_cast<int32_t>(e);
                    c.Along = 0;
                    c.X = q.x;
                    c.Y = q.y;
                    c.Kind = kind;
                }
            };
            // The candidates this edge can meet, in their order: a straight edge meets a
            // straight one only within reach of its box; a straight pair of one course never
            // crosses, and an upright and a level one flush with an end of this edge crosses,
            // if at all, too near that end to be recorded.
            std::size_t hits = 0;
            if (own.own == GeoCourse::Slanted) {
                for (std::size_t k = 0; k < cells.candidateCount; ++k) {
                    hit[hits] = static_cast<uint32_t>(k);
                    const OutlineCells::Edge& edge = cells.EdgeAt(candidates[k].edge);
                    hits += static_cast<std::size_t>(ownArc | edge.arc | edge.reach.Meets(facing));
                }
            } else {
                const bool up = own.own == GeoCourse::Upright;
                const float end1 = up ? a.Y : a.X, end2 = up ? b.Y : b.X;
                const Floats4 ends{end1, end2, end1, end2};
                const OutlineCells::Scan* const across =
                    up ? cells.acrossUpright.data() : cells.acrossLevel.data();
                const std::size_t listed = up ? cells.acrossUprightCount : cells.acrossLevelCount;
                for (std::size_t k = 0; k < listed; ++k) {
                    const OutlineCells::Scan& c = across[k];
                    hit[hits] = c.candidate;
                    // (arc or meets) and flush with neither end, in the four lanes at once.
                    const Mask4 flush = Abs(c.at - ends) <= kFlushWithEnd;
                    hits += static_cast<std::size_t>(
                        geometry_detail::AllLanes((c.reach.Within(facing) | c.arc) & ~flush));
                }
            }
            for (std::size_t h = 0; h < hits; ++h) {
                const OutlineCells::Candidate& c = candidates[hit[h]];
                const OutlineCells::Edge& edge = cells.EdgeAt(c.edge);
                if (!edge.arc && !ownArc) {
                    // An upright and a level edge mostly cross without the general steps; the
                    // courses tell which edge is level.
                    GeoPoint q{};
                    std::optional<bool> crossed;
                    if (own.own == GeoCourse::Upright && edge.course == GeoCourse::Level)
                        crossed = CrossUprightKnownLevel(ownEdge, edge.lengthened, q);
                    else if (own.own == GeoCourse::Level && edge.course == GeoCourse::Upright)
                        crossed = CrossUprightKnownLevel(edge.lengthened, ownEdge, q);
                    if ((crossed ? *crossed : CrossSegments(ownEdge, edge.lengthened, q)) && !atEnds(q))
                        record(q, c.kind);
                    continue;
                }
                bool f1 = false, f2 = false;
                GeoPoint p1{}, p2{};
                if (!edge.arc) {
                    CrossArcSegment(EdgeArc(a, b), edge.lengthened, f1, f2, p1, p2);
                    if (f1 && !nearVertex(p1)) record(p1, c.kind);
                    if (f2 && !nearVertex(p2)) record(p2, c.kind);
                    continue;
                }
                const GeoArc arc = EdgeArc(cells.VertexAt(c.edge), cells.VertexAt(c.next));
                if (ownArc) {
                    CrossArcs(EdgeArc(a, b), arc, f1, f2, p1, p2);
                    if (f1 && !nearVertex(p1)) record(p1, c.kind);
                    if (f2 && !nearVertex(p2)) record(p2, c.kind);
                } else {
                    CrossArcSegment(arc, ownEdge, f1, f2, p1, p2);
                    if (f1 && !nearVertex(p1) && !atEnds(p1)) record(p1, c.kind);
                    if (f2 && !nearVertex(p2) && !atEnds(p2)) record(p2, c.kind);
                }
            }
        }
    }
    // Later duplicates go, the kept ones moved down in place; coordinates near a vertex take
    // the vertex's. The points are counted in a local, as a vector's size would be worked out
    // from its ends by a division at each of the many loop tests.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Crossing& c = found[k];
        bool repeated = false;
        for (std::size_t j = 0; j < kept && !repeated; ++j)
            repeated = Near(found[j].X, found[j].Y, c.X, c.Y, kNearVertex);
        if (!repeated) found[kept++] = c;
    }
    const std::span<Crossing> all(found, kept);
    // The crossings come edge by edge: only those sharing an edge need their places along it.
    for (std::size_t k = 0; k < kept; ++k) {
        Crossing& c = all[k];
        if ((k > 0 && all[k - 1].Edge == c.Edge) || (k + 1 < kept && all[k + 1].Edge == c.Edge))
            c.Along = AlongEdge(v[static_cast<std::size_t>(c.Edge)], {c.X, c.Y});
    }
    // Corner by corner, x and y side by side in lanes: |c - w| <= kNearVertex as c - w and w - c
    // both at most that, which a negation leaves exact. Most points are left as they are.
    using Point = float __attribute__((vector_size(8), aligned(4)));
    for (Crossing& c : all) {
        if (!corners.AnySnaps(c.X, c.Y, kNearVertex)) continue;
        Point at{c.X, c.Y};
        for (const OutlineVertex& w : v) {
            const Point corner{w.X, w.Y};
            const auto near = (at - corner <= kNearVertex) & (corner - at <= kNearVertex);
            at = std::bit_cast<Point>((std::bit_cast<decltype(near)>(corner) & near) |
                                      (std::bit_cast<decltype(near)>(at) & ~near));
        }
        c.X = at[0];
        c.Y = at[1];
    }
    // In order along the outline, equal places in the order found: an insertion sort of the
    // few points, without the buffer of a stable sort; it moves points only within their edge.
    auto before = [](const Crossing& x, const Crossing& y) {
        return x.Edge != y.Edge ? x.Edge < y.Edge : x.Along < y.Along;
    };
    for (std::size_t k = 1; k < kept; ++k) {
        const Crossing c = all[k];
        std::size_t j = k;
        for (; j > 0 && before(c, all[j - 1]); --j) all[j] = all[j - 1];
        all[j] = c;
    }
    // The outline's corners always fit; crossings only while the outline has room.
    const std::size_t room = n < kOutlineVertexRoom ? kOutlineVertexRoom - n : 0;
    const std::span<const Crossing> points = all.first(std::min(kept, room));

    o.FirstVertex = static_cast<int32_t>(OutlineVertices.size());
    // Made in one step, then filled: the records are all the outline's corners and points.
    OutlineVertices.resize(OutlineVertices.size() + n + points.size());
    ComplexVertexRecord* out = OutlineVertices.data() + o.FirstVertex;
    std::size_t next = 0;
    for (std::size_t e = 0; e < n; ++e) {
        const OutlineVertex& a = v[e];
        const bool arc = IsArc(a.ArcRadius);
        auto vertex = [&](uint8_t corner, float x, float y, int32_t kind) {
            ComplexVertexRecord& r = *out++;
            r.EdgeType = arc ? 2 : 0;
            r.Corner = corner;
            r.X = x;
            r.Y = y;
            if (arc) {
                r.ArcCentreX = a.ArcCentreX;
                r.ArcCentreY = a.ArcCentreY;
                r.ArcRadius = a.ArcRadius;
            }
            r.Kind = kind;
        };
        vertex(1, a.X, a.Y, o.Kind);
        for (; next < points.size() && points[next].Edge == static_cast<int32_t>(e); ++next)
            vertex(0, points[next].X, points[next].Y, points[next].Kind);
    }
    o.EndVertex = static_cast<int32_t>(OutlineVertices.size());
    if (o.Shape == kSegArc) ArcMemberLabel(o);
}

void FszComplexBuild::BuildVertexList() {
    OutlineVertices.clear();
    std::size_t corners = 0;
    for (const MemberOutlineRecord& o : OutlineObjects) corners += o.Vertices.size();
    OutlineVertices.reserve(corners * 2);  // the corners and about as many crossings
    OutlineCells cells(OutlineObjects, {kCollectPointMember, kFszBeam, kFszWall},
                       [this](std::size_t i) { return CrossingKinds(OutlineObjects[i].Kind).has_value(); });
    FszPanel& panel = plan_.Panel;
    panel.ProgressMax = static_cast<int32_t>(OutlineObjects.size());
    panel.Button1Width = 0;
    for (std::size_t i = 0; i < OutlineObjects.size(); ++i) {
        if (const auto kinds = CrossingKinds(OutlineObjects[i].Kind))
            AddCrossedVertices(i, (*kinds)[0], (*kinds)[1], (*kinds)[2], cells, false);
        else
            AddSlabVertices(i);
        panel.ProgressPosition = static_cast<int32_t>(i);
    }
    panel.Button1Width = 169;
}

// --- files ----------------------------------------------------------------------------------

void FszComplexBuild::WriteComplexGX(const fs::path& dir, int floor) const {
    std::vector<ComplexGridPointRecord> points(
        static_cast<std::size_t>(std::clamp(plan_.PointCount, 0, kFszMaxPoints)));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FszPointRecord& pt = plan_.Points[i];
        ComplexGridPointRecord& r = points[i];
        r.State = pt.State;
        r.Link = pt.NodeState;
        r.X = pt.X;
        r.Y = pt.Y;
        r.MoveX = pt.SetbackX;
        r.MoveY = pt.SetbackY;
    }
    WriteListFile(fileBytes_, dir, ComplexGridPointFileName(floor), points);
}

void FszComplexBuild::WriteComplexAxes(const fs::path& dir) const {
    const int32_t nx = std::clamp(plan_.AxisCountX, 0, kFszMaxAxisSlots);
    const int32_t ny = std::clamp(plan_.AxisCountY, 0, kFszMaxAxisSlots);
    auto axes = [&](int32_t count, auto streetOf, auto crossOf) {
        std::vector<ComplexAxisRecord> records(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            ComplexAxisRecord& r = records[static_cast<std::size_t>(i)];
            const int32_t street = streetOf(i);
            if (street >= 0 && street < kFszMaxStreets)
                r.Name.Set(plan_.StreetNames[static_cast<std::size_t>(street)]);
            const int32_t c = crossOf(i);
            if (c >= 0 && c < kGridMaxNodes) {
                r.X = plan_.GridCrosses[static_cast<std::size_t>(c)].X;
                r.Y = plan_.GridCrosses[static_cast<std::size_t>(c)].Y;
            }
        }
        return records;
    };
    WriteListFile(fileBytes_, dir, kComplexAxisXFile,
                  axes(
                      nx, [ny](int32_t i) { return ny + i; }, [](int32_t i) { return i; }));
    WriteListFile(fileBytes_, dir, kComplexAxisYFile,
                  axes(
                      ny, [](int32_t j) { return j; }, [nx](int32_t j) { return j * nx; }));
}

void FszComplexBuild::WriteComplexGL(const fs::path& dir, int floor) const {
    std::vector<ComplexSpanRecord> spans;
    for (int32_t s = 0; s < std::clamp(plan_.SpanLineCount, 0, kFszMaxStreets); ++s) {
        FszStr<6> lineName;  // the street's, once for all its spans
        lineName.Set(plan_.StreetNames[static_cast<std::size_t>(s)]);
        for (int32_t j = 0; j < std::clamp(plan_.SpanCounts[static_cast<std::size_t>(s)], 0, kFszMaxSegments);
             ++j) {
            const FszSpanRecord& sp = plan_.Spans[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)];
            ComplexSpanRecord& r = spans.emplace_back();
            r.Value0 = sp.BeamState;
            r.SpanType = sp.SegType;
            r.LineIndex = s;
            r.PositionInLine = j;
            r.LineName = lineName;
            r.StartPoint = sp.BeamStart;
            r.EndPoint = sp.BeamEnd;
            r.ArcValues = {sp.ArcRise, sp.ArcApexX, sp.ArcApexY};
            r.ArcRadius = sp.ArcRadius;
            r.ArcCentreX = sp.ArcCentreX;
            r.ArcCentreY = sp.ArcCentreY;
        }
    }
    WriteListFile(fileBytes_, dir, ComplexSpanFileName(floor), spans);
}

ComplexObjectLocRecord FszComplexBuild::LocOf(const MemberOutlineRecord& o) const {
    ComplexObjectLocRecord loc{o.Kind};
    auto point = [this](int32_t i, float& x, float& y) {
        if (i < 0 || i >= kFszMaxPoints) return;
        x = plan_.Points[static_cast<std::size_t>(i)].X;
        y = plan_.Points[static_cast<std::size_t>(i)].Y;
    };
    if (o.Kind == kCollectPointMember || o.Kind == kCollectUpperColumn) {
        point(o.Index, loc.X1, loc.Y1);
    } else if ((o.Kind == kFszBeam || o.Kind == kFszWall) && o.Index >= 0 && o.Index < kFszMaxStreets) {
        const int32_t last = o.First + o.SegmentCount - 1;
        if (o.First < 0 || last >= kFszMaxSegments || last < o.First) return loc;
        const auto& row = plan_.Spans[static_cast<std::size_t>(o.Index)];
        const FszSpanRecord& a = row[static_cast<std::size_t>(o.First)];
        const FszSpanRecord& b = row[static_cast<std::size_t>(last)];
        const bool beam = o.Kind == kFszBeam;
        point(NodePoint(beam ? a.BeamStart : a.WallStart), loc.X1, loc.Y1);
        point(NodePoint(beam ? b.BeamEnd : b.WallEnd), loc.X2, loc.Y2);
    }
    return loc;
}

void FszComplexBuild::WriteComplexObjects(AtomicFileSet& kept, const fs::path& dir, int floor) {
    BuildVertexList();
    MoveUpperColumnsLast(OutlineObjects);

    // Members of one name mostly follow each other: the name is encoded once for them.
    FszStr<12> name;
    const std::string* named = nullptr;
    WriteMadeListFile(fileBytes_, dir, ComplexObjectFileName(floor), OutlineObjects.size(),
                      [&](std::size_t i) {
                          const MemberOutlineRecord& o = OutlineObjects[i];
                          if (!named || *named != o.Name) {
                              name.Set(o.Name);
                              named = &o.Name;
                          }
                          ComplexObjectRecord r{};
                          r.State = o.Shape;
                          r.Kind = o.Kind;
                          r.Name = name;
                          r.Place = {o.Index, o.First, o.SegmentCount, o.LevelStart, o.LevelEnd, o.Colour};
                          r.FirstVertex = o.FirstVertex;
                          r.EndVertex = o.EndVertex;
                          r.Tail = {o.Area, o.LabelX, o.LabelY, kOutOfWallGroup, 0};
                          return r;
                      });
    // The vertices, the floor's largest list, go to their file from where they lie.
    fileBytes_.Clear();
    fileBytes_.WriteInt32(static_cast<int32_t>(OutlineVertices.size()));
    WriteDerivedFile(ResolveFileNoCase(dir, ComplexVertexFileName(floor)), fileBytes_.View(),
                     VertexListBytes(OutlineVertices));

    // The reference positions of the previous build; a damaged file is no memory.
    std::vector<ComplexObjectLocRecord> old;
    try {
        if (auto read = ReadListFile<ComplexObjectLocRecord>(dir, ComplexObjectLocFileName(floor)))
            old = std::move(*read);
    } catch (const RecordError&) {
        old.clear();
    }

    ObjectLocs.clear();
    ObjectLocs.reserve(OutlineObjects.size());
    for (const MemberOutlineRecord& o : OutlineObjects) ObjectLocs.push_back(LocOf(o));
    AddListFile(kept, fileBytes_, dir, ComplexObjectLocFileName(floor), ObjectLocs);

    if (!old.empty()) RelinkThickenings(kept, dir, floor, old);
}

void FszComplexBuild::RelinkThickenings(AtomicFileSet& files, const fs::path& dir, int floor,
                                        const std::vector<ComplexObjectLocRecord>& old) {
    // The first old object at each place (a floor holds thousands: no search of the old list
    // for every new object).
    std::unordered_map<ComplexObjectLocRecord, std::size_t, LocHash> firstAt;
    firstAt.reserve(old.size());
    for (std::size_t o = 0; o < old.size(); ++o) firstAt.emplace(old[o], o);
    // The new index of each old object of the kind that is found again at its place.
    auto moved = [&](int32_t kind) {
        std::vector<int32_t> to(old.size(), -1);
        for (std::size_t x = 0; x < OutlineObjects.size(); ++x) {
            if (OutlineObjects[x].Kind != kind) continue;
            const auto o = firstAt.find(ObjectLocs[x]);
            if (o != firstAt.end() && to[o->second] < 0) to[o->second] = static_cast<int32_t>(x);
        }
        return to;
    };
    const std::string where =
        "が消去されました。(" + Building().FloorNames[static_cast<std::size_t>(floor)] + ")";
    RelinkListFile(
        files, fileBytes_, dir, MashiconFileName(floor), &MashiconRecord::ObjectIndex, moved(kFszBeam),
        [this](MashiconRecord& r) {
            const MemberOutlineRecord& o = OutlineObjects[static_cast<std::size_t>(r.ObjectIndex)];
            r.Street = o.Index;
            r.FirstSegment = o.First;
            r.SegmentCount = o.SegmentCount;
        },
        "個の梁打ち増し" + where);
    RelinkListFile(
        files, fileBytes_, dir, RegSlitFileName(floor), &SlitRecord::WallObject, moved(kFszWall),
        [](SlitRecord&) {}, "個の構造スリット" + where);
}

void FszComplexBuild::WriteFixAll(AtomicFileSet& files, const fs::path& dir, int floor) {
    std::size_t dropped = 0;
    std::vector<FixRecord> kept;
    for (FixRecord& fix : plan_.Fixes) {
        // The wall run that holds the opening's segment.
        const auto wall =
            std::find_if(OutlineObjects.begin(), OutlineObjects.end(), [&fix](const MemberOutlineRecord& o) {
                return o.Kind == kFszWall && o.Index == fix.Street && o.First <= fix.Segment &&
                       fix.Segment <= o.First + o.SegmentCount - 1;
            });
        if (wall == OutlineObjects.end()) {
            ++dropped;
            continue;
        }
        fix.WallObject = static_cast<int32_t>(wall - OutlineObjects.begin());
        kept.push_back(fix);
    }
    plan_.Fixes = std::move(kept);
    if (dropped > 0)
        Messages().Notice("伏図の変更により" + std::to_string(dropped) + "個の開口が消去されました。(" +
                          Building().FloorNames[static_cast<std::size_t>(floor)] + ")");
    AddListFile(files, fileBytes_, dir, FixAllFileName(floor), plan_.Fixes);
}

// --- the passes over the floors ------------------------------------------------------------

namespace {

// Every floor in turn: loaded and its files made, the derived ones at once, the kept ones of
// all floors committed at the end. A floor that could not be read ends the pass after the
// floors before it; a file that cannot be written ends it with the folder marked.
bool ExportEveryFloor(FszMain& w, const std::function<void(std::string_view)>& progress) {
    FszPlan& p = w.Plan();
    const fs::path& dir = w.Dir();
    FszComplexBuild build(p);
    // Each floor looks for a dozen files, most of them new: one listing for the whole pass
    // instead of a read of the folder for every one of them.
    const FolderListingScope listing(dir);
    DerivedFilesRun derived(dir, DerivedKind::Composite);
    AtomicFileSet kept;
    auto finish = [&] {
        kept.Commit();
        derived.Finish();
    };
    const int32_t floors = std::clamp(Building().FloorCount, 0, kMaxFloors);
    const int32_t firstAbove = Building().ProjectHeader.FloorsBelow + 2;
    for (int32_t f = 1; f <= floors; ++f) {
        if (progress) {
            const std::string& name = Building().FloorNames[static_cast<std::size_t>(f)];
            progress("作成中 " + name.substr(0, name.find('/')));
        }
        AppState().CurrentFloor = f;
        ClearFloorPlan(p);
        w.LoadFloor();
        w.Host().ClearFunctionPanels();
        if (w.State().FloorRefused) {
            finish();
            return false;
        }
        build.WriteComplexGX(dir, f);
        if (f == firstAbove) build.WriteComplexAxes(dir);
        build.WriteComplexGL(dir, f);
        const FszKind saved = p.MemberKind;
        build.CollectFloorOutlines();
        p.MemberKind = saved;
        build.WriteComplexObjects(kept, dir, f);
        build.WriteFixAll(kept, dir, f);
    }
    finish();
    return true;
}

// The records of a list file that must hold exactly `count` records.
template <class R>
std::optional<std::vector<R>> ExactRecords(const fs::path& dir, const std::string& name, std::size_t count) {
    try {
        auto records = ReadListFile<R>(dir, name);
        if (records && records->size() == count) return records;
    } catch (const RecordError&) {
    }
    return std::nullopt;
}

// The composite editor's points and spans of the floor loaded into its plan; false when its
// files do not fit the plan, which then stays as it was.
bool TakeFloorMoves(FszPlan& p, const fs::path& dir, int floor) {
    const auto points = ExactRecords<ComplexGridPointRecord>(
        dir, ComplexGridPointFileName(floor),
        static_cast<std::size_t>(std::clamp(p.PointCount, 0, kFszMaxPoints)));
    std::optional<std::vector<ComplexSpanRecord>> spans;
    try {
        spans = ReadListFile<ComplexSpanRecord>(dir, ComplexSpanFileName(floor));
    } catch (const RecordError&) {
        return false;
    }
    if (!points || !spans) return false;
    for (const ComplexSpanRecord& r : *spans) {
        const int32_t s = r.LineIndex, j = r.PositionInLine;
        if (s < 0 || s >= std::clamp(p.SpanLineCount, 0, kFszMaxStreets) || j < 0 ||
            j >= std::clamp(p.SpanCounts[static_cast<std::size_t>(s)], 0, kFszMaxSegments))
            return false;
    }
    for (std::size_t i = 0; i < points->size(); ++i) {
        const ComplexGridPointRecord& r = (*points)[i];
        FszPointRecord& pt = p.Points[i];
        pt.X = r.X;
        pt.Y = r.Y;
        pt.SetbackX = r.MoveX;
        pt.SetbackY = r.MoveY;
        GridNodeRecord& node = p.Nodes[i];
        node.BaseX = pt.X - node.MoveX;
        node.BaseY = pt.Y - node.MoveY;
    }
    for (const ComplexSpanRecord& r : *spans) {
        const auto s = static_cast<std::size_t>(r.LineIndex), j = static_cast<std::size_t>(r.PositionInLine);
        FszSpanRecord& sp = p.Spans[s][j];
        StreetSegmentRecord& seg = p.Segments[s][j];
        sp.ArcApexX = seg.ApexX = r.ArcValues[1];
        sp.ArcApexY = seg.ApexY = r.ArcValues[2];
        sp.ArcCentreX = seg.CentreX = r.ArcCentreX;
        sp.ArcCentreY = seg.CentreY = r.ArcCentreY;
    }
    return true;
}

// The axes the composite editor moved into the grid's crossings and spans; false, with the
// message naming the file and the grid unchanged, when a file does not hold one record per axis.
bool TakeAxes(const fs::path& dir, GridModel& grid) {
    const int32_t nx = std::clamp(grid.AxisCountX, 0, kGridMaxNodes),
                  ny = std::clamp(grid.AxisCountY, 0, kGridMaxNodes);
    const auto axesX = ExactRecords<ComplexAxisRecord>(dir, kComplexAxisXFile, static_cast<std::size_t>(nx));
    const auto axesY = ExactRecords<ComplexAxisRecord>(dir, kComplexAxisYFile, static_cast<std::size_t>(ny));
    if (!axesX || !axesY || nx * ny > kGridMaxNodes) {
        Messages().Error(std::string(kComplexBrokenMessage) + "\r\n" +
                         (axesX ? kComplexAxisYFile : kComplexAxisXFile));
        return false;
    }
    auto cross = [&grid](int32_t i) -> GridCrossRecord& {
        return grid.GridCrosses[static_cast<std::size_t>(i)];
    };
    for (int32_t i = 0; i < nx; ++i) {
        cross(i).X = (*axesX)[static_cast<std::size_t>(i)].X;
        cross(i).Y = (*axesX)[static_cast<std::size_t>(i)].Y;
    }
    for (int32_t j = 0; j < ny; ++j) {
        cross(j * nx).X = (*axesY)[static_cast<std::size_t>(j)].X;
        cross(j * nx).Y = (*axesY)[static_cast<std::size_t>(j)].Y;
    }
    for (int32_t i = 0; i + 1 < nx && i < kGridMaxAxisSlots; ++i)
        grid.AxisSpansX[static_cast<std::size_t>(i)] = (cross(i + 1).X - cross(i).X) * 1000;
    for (int32_t j = 1; j < ny && j <= kGridMaxAxisSlots; ++j)
        grid.AxisSpansY[static_cast<std::size_t>(j - 1)] = (cross(j * nx).Y - cross((j - 1) * nx).Y) * 1000;
    return true;
}

}  // namespace

bool BuildComplexAllFloors(FszMain& w) {
    if (!w.SaveFloor()) return false;
    w.State().SavedForBuild = 1;
    return ExportEveryFloor(w, ComplexBuildProgress());
}

bool ExportComplexFloors(FszMain& w) { return ExportEveryFloor(w, {}); }

std::function<void(std::string_view)>& ComplexBuildProgress() {
    static std::function<void(std::string_view)> progress;
    return progress;
}

bool SyncPlanFromComplex(FszMain& w) {
    const fs::path& dir = w.Dir();
    const auto gridBytes = ReadIfPresent(dir, kGridFileName);
    if (!gridBytes) return true;
    const auto grid = std::make_unique<GridModel>();
    try {
        ReadGridBytes(*gridBytes, *grid);
    } catch (const RecordError&) {
        Messages().Error(std::string(kGridBrokenMessage) + "\r\n" + kGridFileName);
        return false;
    }
    FszPlan& p = w.Plan();
    bool ok = true;
    // Without the axis files (a project without the floor 1F) the grid stays as it is.
    if (FileExistsNoCase(dir, kComplexAxisXFile) || FileExistsNoCase(dir, kComplexAxisYFile)) {
        if (TakeAxes(dir, *grid))
            WriteFileAtomic(ResolveFileNoCase(dir, kVEGridFile), WriteGridBytes(*grid));
        else
            ok = false;
    }
    TakeGridPart(p, *grid);

    for (int32_t f = 1; f <= std::clamp(Building().FloorCount, 0, kMaxFloors); ++f) {
        AppState().CurrentFloor = f;
        ClearFloorPlan(p);
        w.LoadFloor();
        w.Host().ClearFunctionPanels();
        if (w.State().FloorRefused) {
            ok = false;
            continue;
        }
        if (!TakeFloorMoves(p, dir, f)) {
            Messages().Error(std::string(kComplexBrokenMessage) + "\r\n" +
                             Building().FloorNames[static_cast<std::size_t>(f)]);
            ok = false;
            continue;
        }
        WriteFloorPlan(p, dir);
    }
    return ok;
}

void InstallComplexSlots() {
    CompositeSlots() = {BuildComplexAllFloors, SyncPlanFromComplex, ExportComplexFloors};
}

}  // namespace tesk
