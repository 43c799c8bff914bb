#include "core/plan/FszOutline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "core/base/Files.h"
#include "core/base/Geometry.h"
#include "core/base/LineDirection.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszFiles.h"
#include "core/state/Global.h"

namespace tesk {
namespace {

using SlabTable = std::array<FszSlabRecord, kFszMaxSlabs>;

constexpr int kWalkSlots = 1001;
constexpr int kWalkSteps = 101;
constexpr int kNoKey = -1;
constexpr int kKeyCount = 10000;  // a four-character group names 0..9999

// The tables of one kind.
struct KindTables {
    bool slab;  // slabs: setbacks in the walk and the corners, dangling ends refused
    int32_t& count;
    SlabTable& records;
    FszOutlineTable& outlineX;
    FszOutlineTable& outlineY;
    const FszSegmentTable<FszSRRecord>& sr;
    std::string (*fileName)(int);
};

KindTables SlabKind(FszPlan& p) {
    return {true, p.SlabCount, p.Slabs, p.SlabOutlineX, p.SlabOutlineY, p.SlabSR, &FszSlabLocFileName};
}

KindTables RPlateKind(FszPlan& p) {
    return {false,      p.RPlateCount,        p.RPlates, p.RPlateOutlineX, p.RPlateOutlineY,
            p.RPlateSR, &FszRPlateLocFileName};
}

// Counter-clockwise direction from (cx, cy) to (px, py) as a fraction of a turn.
float TurnFrom(float cx, float cy, float px, float py) {
    const float r =
        static_cast<float>(std::hypot(static_cast<double>(px) - cx, static_cast<double>(py) - cy));
    return ArcAngleRatio(cx + r, cy, cx, cy, px, py, r);
}

int CornerCount(const std::array<int32_t, kFszOutlineCorners>& v) {
    int n = 0;
    while (n < kFszOutlineCorners && v[n] != kNoPoint) ++n;
    return n;
}

// The corner list as the matching compares it: every index right-aligned in four
// characters, up to the first kNoPoint.
struct CornerText {
    std::array<char, kFszOutlineCorners * 12> c{};
    int len = 0;

    std::string_view View() const { return {c.data(), static_cast<std::size_t>(len)}; }
};

void MakeCornerText(const int32_t* v, CornerText& t) {
    t.len = 0;
    for (int k = 0; k < kFszOutlineCorners && v[k] != kNoPoint; ++k) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, v[k]).ptr;
        const int n = static_cast<int>(end - digits);
        for (int pad = n; pad < 4; ++pad) t.c[t.len++] = ' ';
        for (int i = 0; i < n; ++i) t.c[t.len++] = digits[i];
    }
}

// The number a four-character window spells as a group (spaces, then digits without a
// leading zero), or kNoKey.
int WindowKey(const char* w) {
    int i = 0;
    while (i < 4 && w[i] == ' ') ++i;
    if (i == 4 || (w[i] == '0' && i != 3)) return kNoKey;
    int v = 0;
    for (; i < 4; ++i) {
        if (w[i] < '0' || w[i] > '9') return kNoKey;
        v = v * 10 + (w[i] - '0');
    }
    return v;
}

// Whether corner text A names the same cycle as B: equal, or B read from the first
// occurrence of A's first group round to it again, or that read backwards.
bool SameCycleText(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const std::size_t at = b.find(a.substr(0, 4));
    if (at == std::string_view::npos) return false;
    std::array<char, kFszOutlineCorners * 12> rot{};
    const std::size_t n = std::min<std::size_t>(b.size(), kFszOutlineCorners * 4);
    for (std::size_t i = 0; i < n; ++i) rot[i] = b[(at + i) % b.size()];
    const std::string_view c(rot.data(), n);
    if (a == c) return true;
    const std::size_t groups = (n + 3) / 4;
    std::array<char, kFszOutlineCorners * 12> rev{};
    std::size_t len = 0;
    auto put = [&](std::size_t g) {
        const std::string_view part = c.substr(g * 4, 4);
        for (char ch : part) rev[len++] = ch;
    };
    put(0);
    for (std::size_t g = groups - 1, taken = 0; g >= 1 && taken < 10; --g, ++taken) put(g);
    return a == std::string_view(rev.data(), len);
}

// Scratch of a rebuild, made once: nothing is allocated while outlines are walked.
struct Scratch {
    std::vector<float> walkX, walkY;  // the kind's positions
    std::vector<float> fullX, fullY;  // positions with setbacks
    std::vector<uint8_t> endCount;    // segment ends on a point, counted up to 2
    // Segments taking part, per end point, in street and segment order.
    std::vector<int32_t> adjStart, adjFill;
    struct Adj {
        int32_t street, segment, other;
        float theta;  // direction from the point to the other end (arcs: to the apex)
        bool arc;
    };
    std::vector<Adj> adj;
    FszSegmentTable<int32_t> entryAtFrom{}, entryAtTo{};

    std::array<int32_t, kWalkSlots> vertices{}, streets{}, segments{};

    // Groups of the records found so far, for the matching.
    std::vector<int32_t> keyHead;
    struct KeyEntry {
        int32_t record, next;
    };
    std::vector<KeyEntry> keyEntries;
    std::vector<CornerText> texts;

    SlabTable oldRecords{};
    FszOutlineTable oldX{}, oldY{};

    // Points sorted by position cell, for the renumbering.
    struct Cell {
        int64_t cx, cy;
        int32_t point;
    };
    std::vector<Cell> cells;
    bool cellsReady = false;

    Scratch()
        : walkX(kFszMaxPoints),
          walkY(kFszMaxPoints),
          fullX(kFszMaxPoints),
          fullY(kFszMaxPoints),
          endCount(kFszMaxPoints),
          adjStart(kFszMaxPoints + 1),
          adjFill(kFszMaxPoints),
          adj(2 * kFszMaxStreets * kFszMaxSegments),
          keyHead(kKeyCount),
          texts(kFszMaxSlabs) {
        keyEntries.reserve(kFszRebuildSlabs * kFszOutlineCorners * 3);
        cells.reserve(kFszMaxPoints);
    }
};

Scratch& TheScratch() {
    static const std::unique_ptr<Scratch> s = std::make_unique<Scratch>();
    return *s;
}

class OutlineFinder {
  public:
    OutlineFinder(FszPlan& plan, const KindTables& kind) : p_(plan), k_(kind), s_(TheScratch()) {}

    void Rebuild(const std::filesystem::path& dir);

  private:
    bool Usable(int32_t street, int32_t seg) const {
        const StreetSegmentRecord& g = p_.Segments[street][seg];
        return g.Type != kSegHidden && k_.sr[street][seg].Excluded == 0 && ValidPoint(g.From) &&
               ValidPoint(g.To);
    }
    bool ValidPoint(int32_t v) const { return v >= 0 && v < p_.PointCount; }

    void Prepare();
    void Walk(int32_t street, bool forward);
    int32_t NextPoint(int32_t e, float thetaBack, int32_t ownStreet, bool forward, int32_t& walkStreet,
                      int32_t& walkSegment, bool& arc) const;
    int Simplify(int start, int n);
    bool IsInner() const;
    int32_t Match(const int32_t* corners, int32_t count) const;
    void AddKeys(int32_t record);
    void ClearWalk(int upTo);
    int32_t NearPoint(float x, float y);

    FszPlan& p_;
    KindTables k_;
    Scratch& s_;
    int32_t found_ = 0;
};

void OutlineFinder::Prepare() {
    const int32_t pointCount = std::clamp<int32_t>(p_.PointCount, 0, kFszMaxPoints);
    for (int32_t i = 0; i < pointCount; ++i) {
        const FszPointRecord& pt = p_.Points[i];
        s_.fullX[i] = pt.X + pt.SetbackX;
        s_.fullY[i] = pt.Y + pt.SetbackY;
        s_.walkX[i] = k_.slab ? s_.fullX[i] : pt.X;
        s_.walkY[i] = k_.slab ? s_.fullY[i] : pt.Y;
        s_.endCount[i] = 0;
    }
    const int32_t streets = std::clamp<int32_t>(p_.StreetCount, 0, kFszMaxStreets);
    std::vector<int32_t>& start = s_.adjStart;
    std::fill(start.begin(), start.begin() + pointCount + 1, 0);
    auto bump = [&](int32_t v) {
        if (v >= 0 && v < pointCount && s_.endCount[v] < 2) ++s_.endCount[v];
    };
    for (int32_t s = 0; s < streets; ++s) {
        const int32_t n = std::clamp<int32_t>(p_.SegmentCounts[s], 0, kFszMaxSegments);
        for (int32_t k = 0; k < n; ++k) {
            const StreetSegmentRecord& g = p_.Segments[s][k];
            bump(g.From);
            bump(g.To);
            if (!Usable(s, k)) continue;
            ++start[g.From + 1];
            if (g.To != g.From) ++start[g.To + 1];
        }
    }
    for (int32_t i = 0; i < pointCount; ++i) start[i + 1] += start[i];
    // Filled in street and segment order, so each point's list keeps that order.
    std::vector<int32_t>& fill = s_.adjFill;
    std::copy_n(start.begin(), pointCount, fill.begin());
    for (int32_t s = 0; s < streets; ++s) {
        const int32_t n = std::clamp<int32_t>(p_.SegmentCounts[s], 0, kFszMaxSegments);
        for (int32_t k = 0; k < n; ++k) {
            if (!Usable(s, k)) continue;
            const StreetSegmentRecord& g = p_.Segments[s][k];
            const bool arc = g.Type != kSegStraight;
            auto add = [&](int32_t at, int32_t other) {
                const float tx = arc ? g.ApexX : s_.walkX[other];
                const float ty = arc ? g.ApexY : s_.walkY[other];
                const int32_t idx = fill[at]++;
                s_.adj[idx] = {s, k, other, TurnFrom(s_.walkX[at], s_.walkY[at], tx, ty), arc};
                return idx;
            };
            s_.entryAtFrom[s][k] = add(g.From, g.To);
            s_.entryAtTo[s][k] = g.To != g.From ? add(g.To, g.From) : s_.entryAtFrom[s][k];
        }
    }
}

int32_t OutlineFinder::NextPoint(int32_t e, float thetaBack, int32_t ownStreet, bool forward,
                                 int32_t& walkStreet, int32_t& walkSegment, bool& arc) const {
    double best = kPlanUnset;
    int32_t result = kNoPoint;
    const int32_t lo = s_.adjStart[e];
    const int32_t hi = s_.adjStart[e + 1];
    int32_t ownLo = hi, ownHi = hi;
    if (!forward) {
        ownLo = lo;
        while (ownLo < hi && s_.adj[ownLo].street < ownStreet) ++ownLo;
        ownHi = ownLo;
        while (ownHi < hi && s_.adj[ownHi].street == ownStreet) ++ownHi;
    }
    const int32_t curStreet = walkStreet;
    const int32_t curSegment = walkSegment;
    auto consider = [&](const Scratch::Adj& a) {
        if (a.street == curStreet && a.segment == curSegment) return;
        if (k_.slab && s_.endCount[a.other] < 2) return;
        double t = static_cast<double>(thetaBack) - a.theta;
        if (t < 0) t += 1;
        if (0 < t && t < best) {
            best = t;
            result = a.other;
            walkStreet = a.street;
            walkSegment = a.segment;
            arc = a.arc;
        }
    };
    // The walk's own street is scanned from its far end in the backward pass.
    for (int32_t i = lo; i < ownLo; ++i) consider(s_.adj[i]);
    for (int32_t i = ownHi - 1; i >= ownLo; --i) consider(s_.adj[i]);
    for (int32_t i = ownHi; i < hi; ++i) consider(s_.adj[i]);
    return result;
}

void OutlineFinder::ClearWalk(int upTo) {
    const int n = std::min(std::max(upTo, kFszOutlineCorners), kWalkSlots);
    std::fill_n(s_.vertices.begin(), n, kNoPoint);
    std::fill_n(s_.streets.begin(), n, kNoPoint);
    std::fill_n(s_.segments.begin(), n, kNoPoint);
}

// Removes the corners that lie on a straight line or inside one circular arc from the cycle
// in entries start..start + n - 1 and moves it to the front; gives the corners kept.
int OutlineFinder::Simplify(int start, int n) {
    auto& v = s_.vertices;
    auto& st = s_.streets;
    auto& sg = s_.segments;
    std::copy_n(v.begin() + start, n, v.begin());
    std::copy_n(st.begin() + start, n, st.begin());
    std::copy_n(sg.begin() + start, n, sg.begin());
    std::fill(v.begin() + n, v.begin() + std::min(start + n + kFszOutlineCorners, kWalkSlots), kNoPoint);
    std::fill(st.begin() + n, st.begin() + std::min(start + n + kFszOutlineCorners, kWalkSlots), kNoPoint);
    std::fill(sg.begin() + n, sg.begin() + std::min(start + n + kFszOutlineCorners, kWalkSlots), kNoPoint);
    if (n < 2 || std::all_of(v.begin(), v.begin() + n, [&](int32_t x) { return x == v[0]; })) return n;

    std::array<bool, kWalkSlots> kept;  // entries 0..n - 1 only
    std::fill_n(kept.begin(), n, true);
    auto edge = [&](int i) -> const StreetSegmentRecord& { return p_.Segments[st[i]][sg[i]]; };
    for (int i = 0; i < n; ++i) {
        int pIdx = (i + n - 1) % n;
        for (int step = 0; !kept[pIdx] && step < kWalkSteps; ++step) pIdx = (pIdx + n - 1) % n;
        int q = (i + 1) % n;
        for (int step = 0; !kept[q] && step < kWalkSteps; ++step) q = (q + 1) % n;
        const StreetSegmentRecord& prev = edge(pIdx);
        const StreetSegmentRecord& next = edge((q + n - 1) % n);
        const float xi = s_.fullX[v[i]], yi = s_.fullY[v[i]];
        if (prev.Type == kSegStraight && next.Type == kSegStraight) {
            const float dp = LineDirection(xi, yi, s_.fullX[v[pIdx]], s_.fullY[v[pIdx]]);
            const float dq = LineDirection(xi, yi, s_.fullX[v[q]], s_.fullY[v[q]]);
            if (std::fabs(static_cast<double>(dp) - dq) < kGeoTol<double> && v[pIdx] != v[q]) kept[i] = false;
        } else if (prev.Type != kSegStraight && next.Type != kSegStraight && prev.Radius == next.Radius &&
                   prev.CentreX == next.CentreX && prev.CentreY == next.CentreY) {
            kept[i] = false;
        }
    }
    std::array<int32_t, kWalkSlots> ov, os, og;  // entries 0..n - 1 only
    std::copy_n(v.begin(), n, ov.begin());
    std::copy_n(st.begin(), n, os.begin());
    std::copy_n(sg.begin(), n, og.begin());
    int first = -1, m = 0;
    for (int i = 0; i < n; ++i) {
        if (!kept[i]) continue;
        if (first < 0) first = i;
        v[m++] = ov[i];
    }
    std::fill_n(v.begin() + m, n - m, kNoPoint);
    if (first < 0) first = 0;
    for (int i = 0; i < n; ++i) {
        st[i] = os[(first + i) % n];
        sg[i] = og[(first + i) % n];
    }
    return m;
}

// A walk keeps the region on its left, so an inner region's corners turn by n - 2 half
// turns; the outer boundary of a group of regions turns by n + 2 and is refused.
bool OutlineFinder::IsInner() const {
    const auto& v = s_.vertices;
    int n = 0;
    while (n < kFszOutlineCorners && v[n] != kNoPoint) ++n;
    if (n == kFszOutlineCorners) n = 0;
    if (n == 0) return false;
    const std::vector<float>& xs = s_.walkX;
    const std::vector<float>& ys = s_.walkY;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const int32_t a = v[i], nx = v[(i + 1) % n], pv = v[(i + n - 1) % n];
        const double alpha = TurnFrom(xs[a], ys[a], xs[nx], ys[nx]);
        const double beta = TurnFrom(xs[a], ys[a], xs[pv], ys[pv]);
        sum += beta - alpha < 0 ? 1 - std::fabs(alpha - beta) : beta - alpha;
    }
    return std::fabs(sum - (n - 2) * 0.5) < 1;
}

void OutlineFinder::AddKeys(int32_t record) {
    CornerText& t = s_.texts[record];
    MakeCornerText(k_.records[record].Vertices.data(), t);
    for (int i = 0; i + 4 <= t.len; ++i) {
        const int key = WindowKey(t.c.data() + i);
        if (key == kNoKey) continue;
        s_.keyEntries.push_back({record, s_.keyHead[key]});
        s_.keyHead[key] = static_cast<int32_t>(s_.keyEntries.size() - 1);
    }
}

// The last of the records 0..count - 1 found so far whose corner cycle is the given one, or -1.
int32_t OutlineFinder::Match(const int32_t* corners, int32_t count) const {
    CornerText a;
    MakeCornerText(corners, a);
    if (a.len < 4) return -1;
    const int key = WindowKey(a.c.data());
    if (key == kNoKey) return -1;
    int32_t matched = -1;
    for (int32_t e = s_.keyHead[key]; e >= 0; e = s_.keyEntries[e].next) {
        const int32_t r = s_.keyEntries[e].record;
        if (r < count && r > matched && SameCycleText(a.View(), s_.texts[r].View())) matched = r;
    }
    return matched;
}

void OutlineFinder::Walk(int32_t street, bool forward) {
    const int32_t n = p_.SegmentCounts[street];
    auto& v = s_.vertices;
    // Once the table is full no later walk can add an outline.
    for (int32_t i = 0; i < n && found_ < kFszRebuildSlabs; ++i) {
        const int32_t seg = forward ? i : n - 1 - i;
        if (!Usable(street, seg)) continue;
        const StreetSegmentRecord& g = p_.Segments[street][seg];
        int32_t e = forward ? g.To : g.From;
        bool arc = g.Type != kSegStraight;
        ClearWalk(kFszOutlineCorners);
        int len = 1;
        v[0] = forward ? g.From : g.To;
        s_.streets[0] = street;
        s_.segments[0] = seg;
        int32_t walkStreet = street, walkSegment = seg;
        for (int step = 0; step < kWalkSteps; ++step) {
            const int32_t back = e == p_.Segments[walkStreet][walkSegment].From
                                     ? s_.entryAtFrom[walkStreet][walkSegment]
                                     : s_.entryAtTo[walkStreet][walkSegment];
            const int32_t y = NextPoint(e, s_.adj[back].theta, street, forward, walkStreet, walkSegment, arc);
            if (y == kNoPoint) break;
            int j = 0;
            while (j < len && !(v[j] == y && (len - j > 1 || arc))) ++j;
            v[len] = e;
            s_.streets[len] = walkStreet;
            s_.segments[len] = walkSegment;
            ++len;
            if (j == len - 1) {
                e = y;
                continue;
            }
            Simplify(j, len - j);
            if (Match(v.data(), found_) < 0 && IsInner()) {
                FszSlabRecord& r = k_.records[found_];
                std::copy_n(v.begin(), kFszOutlineCorners, r.Vertices.begin());
                std::copy_n(s_.streets.begin(), kFszOutlineCorners, r.EdgeStreets.begin());
                std::copy_n(s_.segments.begin(), kFszOutlineCorners, r.EdgeSegments.begin());
                AddKeys(found_);
                ++found_;
            }
            break;
        }
        ClearWalk(len + 1);
    }
}

int32_t OutlineFinder::NearPoint(float x, float y) {
    constexpr double kCell = 0.002;
    auto cellOf = [&](float value) { return static_cast<int64_t>(std::floor(value / kCell)); };
    if (!s_.cellsReady) {
        s_.cells.clear();
        for (int32_t i = 0; i < p_.PointCount; ++i)
            s_.cells.push_back({cellOf(s_.walkX[i]), cellOf(s_.walkY[i]), i});
        std::sort(s_.cells.begin(), s_.cells.end(), [](const Scratch::Cell& a, const Scratch::Cell& b) {
            return a.cx != b.cx ? a.cx < b.cx : a.cy != b.cy ? a.cy < b.cy : a.point < b.point;
        });
        s_.cellsReady = true;
    }
    int32_t best = kNoPoint;
    const int64_t cx = cellOf(x), cy = cellOf(y);
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const Scratch::Cell key{cx + dx, cy + dy, -1};
            auto it = std::lower_bound(
                s_.cells.begin(), s_.cells.end(), key, [](const Scratch::Cell& a, const Scratch::Cell& b) {
                    return a.cx != b.cx ? a.cx < b.cx : a.cy != b.cy ? a.cy < b.cy : a.point < b.point;
                });
            for (; it != s_.cells.end() && it->cx == key.cx && it->cy == key.cy; ++it) {
                if (it->point >= best) break;
                if (std::fabs(static_cast<long double>(s_.walkX[it->point]) - x) < kGeoTol<long double> &&
                    std::fabs(static_cast<long double>(s_.walkY[it->point]) - y) < kGeoTol<long double>)
                    best = it->point;
            }
        }
    }
    return best;
}

// Old corner coordinates of FszSlabLoc/FszRPlateLoc: the number of rows, or -1 when the file
// is missing or does not hold what it promises.
int32_t ReadOldCorners(const std::filesystem::path& dir, const std::string& name, FszOutlineTable& x,
                       FszOutlineTable& y) {
    const auto path = FindFileNoCase(dir, name);
    if (!path) return -1;
    const auto bytes = TryReadWholeFile(*path);
    if (!bytes) return -1;
    try {
        RecordReader in(*bytes);
        const int32_t n = in.ReadCount(kFszMaxSlabs, 2 * kFszOutlineCorners * sizeof(float));
        for (FszOutlineTable* t : {&x, &y})
            for (int32_t i = 0; i < n; ++i)
                for (float& f : (*t)[i]) f = in.ReadSingle();
        return n;
    } catch (const RecordError&) {
        return -1;
    }
}

void OutlineFinder::Rebuild(const std::filesystem::path& dir) {
    // 1. The old outlines.
    int32_t oldCount = std::clamp<int32_t>(TrueSlabCount(k_.count), 0, kFszMaxSlabs);
    std::copy_n(k_.records.begin(), oldCount, s_.oldRecords.begin());
    const std::string fileName = k_.fileName(AppState().CurrentFloor);
    const int32_t rows = ReadOldCorners(dir, fileName, s_.oldX, s_.oldY);
    if (rows >= 0) oldCount = std::min(oldCount, rows);

    // 3. Every record free.
    for (int i = 0; i < kFszRebuildSlabs; ++i) {
        k_.records[i] = FszSlabRecord{};
        k_.records[i].Level = kSlabLevelUnset;
    }

    // 4. The walks.
    Prepare();
    s_.cellsReady = false;
    std::fill(s_.keyHead.begin(), s_.keyHead.end(), -1);
    s_.keyEntries.clear();
    found_ = 0;
    ClearWalk(kWalkSlots);
    const int32_t streets = std::clamp<int32_t>(p_.StreetCount, 0, kFszMaxStreets);
    for (int32_t s = 0; s < streets && found_ < kFszRebuildSlabs; ++s) {
        if (p_.SegmentCounts[s] <= 0 || p_.SegmentCounts[s] > kFszMaxSegments) continue;
        Walk(s, true);
        Walk(s, false);
    }

    // 5. Corner coordinates, and 6. their file.
    for (int32_t i = 0; i < found_; ++i) {
        const FszSlabRecord& r = k_.records[i];
        for (int c = 0; c < kFszOutlineCorners && r.Vertices[c] != kNoPoint; ++c) {
            k_.outlineX[i][c] = s_.walkX[r.Vertices[c]];
            k_.outlineY[i][c] = s_.walkY[r.Vertices[c]];
        }
    }
    RecordWriter out;
    out.WriteInt32(found_);
    for (const FszOutlineTable* t : {&k_.outlineX, &k_.outlineY})
        for (int32_t i = 0; i < found_; ++i)
            for (float f : (*t)[i]) out.WriteSingle(f);
    WriteFileAtomic(ResolveFileNoCase(dir, fileName), out.Bytes());

    // 7. Old corners found again where points were renumbered, and 8. the properties carried over.
    for (int32_t i = 0; i < oldCount; ++i) {
        FszSlabRecord& old = s_.oldRecords[i];
        if (rows >= 0) {
            for (int c = 0; c < kFszOutlineCorners; ++c) {
                const int32_t v = old.Vertices[c];
                if (v >= kNoPoint) continue;
                const float ox = s_.oldX[i][c], oy = s_.oldY[i][c];
                const bool moved =
                    !ValidPoint(v) ||
                    std::fabs(static_cast<long double>(s_.walkX[v]) - ox) > kGeoTol<long double> ||
                    std::fabs(static_cast<long double>(s_.walkY[v]) - oy) > kGeoTol<long double>;
                if (k_.slab && !moved) continue;
                const int32_t w = NearPoint(ox, oy);
                if (w != kNoPoint) old.Vertices[c] = w;
            }
        }
        const int32_t m = Match(old.Vertices.data(), found_);
        if (m < 0) continue;
        FszSlabRecord& r = k_.records[m];
        r.Name = old.Name;
        r.Level = old.Level;
        r.OpeningCount = old.OpeningCount;
        r.StepCount = old.StepCount;
        r.OpeningPositions = old.OpeningPositions;
        r.OpeningTexts = old.OpeningTexts;
        r.OpeningCounts = old.OpeningCounts;
        r.StepPositions = old.StepPositions;
        r.StepTexts = old.StepTexts;
        r.Reserved472 = old.Reserved472;
        r.BelowCode = old.BelowCode;
    }

    // 9. Label points.
    for (int32_t i = 0; i < found_; ++i) {
        FszSlabRecord& r = k_.records[i];
        const int c = CornerCount(r.Vertices);
        const int m = static_cast<int>(std::nearbyint(c / 2.0));
        auto mid = [](float a, float b) { return static_cast<float>((static_cast<double>(a) + b) / 2); };
        const float x0 = s_.fullX[r.Vertices[0]], y0 = s_.fullY[r.Vertices[0]];
        float mx, my;
        if (c % 2 == 1) {
            const int32_t a = r.Vertices[m];
            const int32_t b = m >= 1 && r.Vertices[m - 1] != kNoPoint ? r.Vertices[m - 1] : a;
            mx = mid(s_.fullX[a], s_.fullX[b]);
            my = mid(s_.fullY[a], s_.fullY[b]);
        } else {
            mx = s_.fullX[r.Vertices[m]];
            my = s_.fullY[r.Vertices[m]];
        }
        r.LabelX = mid(x0, mx);
        r.LabelY = mid(y0, my);
    }

    // 10. The count, and 11. the bottom of unnamed outlines.
    k_.count = found_;
    const int32_t unnamedBelow = k_.slab && AppState().CurrentFloor != 1 ? kBelowFormwork : kBelowFromList;
    for (int32_t i = 0; i < found_; ++i)
        if (k_.records[i].Name.Empty()) k_.records[i].BelowCode = unnamedBelow;
}

FszSegmentTable<FszSRRecord>* SRTableOf(FszPlan& plan) {
    if (plan.MemberKind == kFszSlab) return &plan.SlabSR;
    if (plan.MemberKind == kFszRPlate) return &plan.RPlateSR;
    return nullptr;
}

FszSegmentTable<FszSRDetailRecord>* DetailTableOf(FszPlan& plan) {
    if (plan.MemberKind == kFszSlab) return &plan.SlabSRDetail;
    if (plan.MemberKind == kFszRPlate) return &plan.RPlateSRDetail;
    return nullptr;
}

template <class F>
void ForEachSpan(FszPlan& plan, F f) {
    const int32_t streets = std::clamp<int32_t>(plan.SpanLineCount, 0, kFszMaxStreets);
    for (int32_t s = 0; s < streets; ++s) {
        const int32_t n = std::clamp<int32_t>(plan.SpanCounts[s], 0, kFszMaxSegments);
        for (int32_t k = 0; k < n; ++k) f(s, k);
    }
}

void TakeEdgeMarks(FszPlan& plan, bool clearMarks) {
    auto* detail = DetailTableOf(plan);
    auto* sr = SRTableOf(plan);
    if (!detail || !sr) return;
    const bool outerEnds = plan.FuncNo == kFszFuncOuterEnds;
    if (!outerEnds && !clearMarks) return;
    ForEachSpan(plan, [&](int32_t s, int32_t k) {
        FszSpanRecord& span = plan.Spans[s][k];
        const bool marked = span.BeamState == kMarkOutline;
        if (outerEnds)
            (*detail)[s][k].OuterEnd = marked ? 0 : 1;
        else
            (*sr)[s][k].Excluded = marked ? 1 : 0;
        if (clearMarks) span.BeamState = 0;
    });
}

}  // namespace

void RebuildSlabOutlines(FszPlan& plan, const std::filesystem::path& dir) {
    OutlineFinder(plan, SlabKind(plan)).Rebuild(dir);
}

void RebuildRPlateOutlines(FszPlan& plan, const std::filesystem::path& dir) {
    OutlineFinder(plan, RPlateKind(plan)).Rebuild(dir);
}

void MarkOutlinesStale(FszPlan& plan) {
    auto anyNamed = [](const SlabTable& t, int32_t count) {
        const int32_t n = std::min<int32_t>(LiveSlabCount(count), kFszMaxSlabs);
        return std::any_of(t.begin(), t.begin() + n, [](const FszSlabRecord& r) { return !r.Name.Empty(); });
    };
    if (anyNamed(plan.RPlates, plan.RPlateCount)) plan.RPlateCount -= kStaleSlabOffset;
    if (anyNamed(plan.Slabs, plan.SlabCount)) plan.SlabCount -= kStaleSlabOffset;
}

bool IsDanglingPoint(const FszPlan& plan, int32_t point) {
    int ends = 0;
    const int32_t streets = std::clamp<int32_t>(plan.StreetCount, 0, kFszMaxStreets);
    for (int32_t s = 0; s < streets && ends < 2; ++s) {
        const int32_t n = std::clamp<int32_t>(plan.SegmentCounts[s], 0, kFszMaxSegments);
        for (int32_t k = 0; k < n && ends < 2; ++k) {
            if (plan.Segments[s][k].From == point) ++ends;
            if (plan.Segments[s][k].To == point) ++ends;
        }
    }
    return ends < 2;
}

void ShowSlabEdgeMarks(FszPlan& plan) {
    auto* detail = DetailTableOf(plan);
    auto* sr = SRTableOf(plan);
    if (!detail || !sr) return;
    const bool outerEnds = plan.FuncNo == kFszFuncOuterEnds;
    ForEachSpan(plan, [&](int32_t s, int32_t k) {
        const bool mark = outerEnds ? (*detail)[s][k].OuterEnd == 0 : (*sr)[s][k].Excluded == 1;
        if (mark) plan.Spans[s][k].BeamState = kMarkOutline;
    });
}

void CommitSlabEdgeMarks(FszPlan& plan) { TakeEdgeMarks(plan, true); }

void CommitOuterEndMarks(FszPlan& plan) { TakeEdgeMarks(plan, false); }

void SetOuterEndsAutomatically(FszPlan& plan) {
    const bool slabs = plan.MemberKind == kFszSlab;
    if (!slabs && plan.MemberKind != kFszRPlate) return;
    auto& details = slabs ? plan.SlabSRDetail : plan.RPlateSRDetail;
    const auto& outlines = slabs ? plan.Slabs : plan.RPlates;
    const int32_t count = LiveSlabCount(slabs ? plan.SlabCount : plan.RPlateCount);
    std::vector<std::array<int, kFszMaxSegments>> tally(kFszMaxStreets);
    for (int32_t i = 0; i < count; ++i) {
        const FszSlabRecord& o = outlines[i];
        if (o.Name.Empty()) continue;
        for (int e = 0; e < o.EdgeCount(); ++e) {
            const int32_t st = o.EdgeStreets[e], sg = o.EdgeSegments[e];
            if (st >= 0 && st < kFszMaxStreets && sg >= 0 && sg < kFszMaxSegments) ++tally[st][sg];
        }
    }
    for (int st = 0; st < kFszMaxStreets; ++st)
        for (int sg = 0; sg < kFszMaxSegments; ++sg) {
            FszSRDetailRecord& d = details[st][sg];
            d.SlabTally.Set(std::to_string(std::min(tally[st][sg], 999)));
            d.OuterEnd = tally[st][sg] == 1 ? 1 : 0;
        }
}

}  // namespace tesk
