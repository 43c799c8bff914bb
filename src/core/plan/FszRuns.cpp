#include "core/plan/FszRuns.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>

#include "core/base/Geometry.h"
#include "core/grid/GridModel.h"
#include "core/plan/FszOutlineGeometry.h"
#include "core/plan/FszSection.h"
#include "core/state/Global.h"

namespace tesk {
namespace {

constexpr int kMaxRunsPerStreet = 100000;
constexpr double kTwoPi = 2 * std::numbers::pi;

int32_t SpanCount(const FszPlan& p, int32_t street) {
    if (street < 0 || street >= std::min<int32_t>(p.SpanLineCount, kFszMaxStreets)) return 0;
    return std::clamp<int32_t>(p.SpanCounts[street], 0, kFszMaxSegments);
}

int32_t Unwrap(int32_t v) { return v < 0 ? v + kRunContinues : v; }

bool ValidPoint(const FszPlan& p, int32_t v) {
    return v >= 0 && v < std::min<int32_t>(p.PointCount, kFszMaxPoints);
}

bool StartsWith(std::string_view name, char upper) {
    return !name.empty() && (name[0] == upper || name[0] == upper - 'A' + 'a');
}

bool IsGirderName(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return c == 'G' || c == 'g'; });
}

// Run end fields of a span for walls or beams, straight or arc, chosen once for the walks
// along a street.
struct RunFields {
    int32_t FszSpanRecord::*start;
    int32_t FszSpanRecord::*end;
    RunFields(bool wall, bool arc)
        : start(wall ? (arc ? &FszSpanRecord::WallArcStart : &FszSpanRecord::WallStart)
                     : (arc ? &FszSpanRecord::BeamArcStart : &FszSpanRecord::BeamStart)),
          end(wall ? (arc ? &FszSpanRecord::WallArcEnd : &FszSpanRecord::WallEnd)
                   : (arc ? &FszSpanRecord::BeamArcEnd : &FszSpanRecord::BeamEnd)) {}
    int32_t Start(const FszSpanRecord& s) const { return s.*start; }
    int32_t End(const FszSpanRecord& s) const { return s.*end; }
};

// The run fields of either kind of span, for many spans of one member kind.
struct SpanRunFields {
    RunFields straight, arc;
    explicit SpanRunFields(bool wall) : straight(wall, false), arc(wall, true) {}
    const RunFields& Of(const FszSpanRecord& s) const { return s.SegType != kSegStraight ? arc : straight; }
};

// first x 1000 + last of the run through the segment, by the given fields.
void FindRun(const FszPlan& p, int32_t street, int32_t segment, const RunFields& f, int32_t& first,
             int32_t& last) {
    first = last = 0;
    for (int32_t k = segment; k >= 0; --k)
        if (f.Start(p.Spans[street][k]) >= 0) {
            first = k;
            break;
        }
    const int32_t n = SpanCount(p, street);
    for (int32_t k = segment; k < n; ++k)
        if (f.End(p.Spans[street][k]) >= 0) {
            last = k;
            break;
        }
}

const GirderLstRecord* GirderEntry(const FszPlan& p, std::string_view name, std::size_t& index) {
    const int floor = StartsWith(name, 'F') ? 1 : AppState().CurrentFloor;
    if (floor < 0 || floor > kMaxFloors) return nullptr;
    const auto& list = p.GirderEntries[static_cast<std::size_t>(floor)];
    const GirderLstRecord* found = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Name.text == name) {
            found = &list[i];
            index = i;
        }
    return found;
}

float DepthByCode(const FszPlan& p, const FszStr<1>& code) {
    const std::string_view c = code.Sjis();
    if (c == "A") return p.GirderDepthA;
    if (c == "C") return p.GirderDepthC;
    return p.GirderDepthB;
}

void MakeNode(FszPlan& p, int32_t point, float beamLevel, const FszStr<1>& code) {
    if (!ValidPoint(p, point)) return;
    FszPointRecord& pt = p.Points[point];
    if (pt.Name == kDummyNodeName) return;
    pt.Name.Set(kDummyNodeName);
    pt.RotationAxis = p.StripFootingValue;
    pt.Level = beamLevel - DepthByCode(p, code);
}

float PosX(const FszPlan& p, int32_t v) { return p.Points[v].X + p.Points[v].SetbackX; }
float PosY(const FszPlan& p, int32_t v) { return p.Points[v].Y + p.Points[v].SetbackY; }

// Counter-clockwise turn, as a fraction of a turn, from the point at (sx, sy) to (px, py) round (cx, cy).
float TurnRound(float sx, float sy, float cx, float cy, float px, float py) {
    const float r = PlanDistance({px, py}, {cx, cy});
    return ArcAngleRatio(sx, sy, cx, cy, px, py, r);
}

}  // namespace

int32_t FindMemberRun(const FszPlan& plan, int32_t kind, int32_t street, int32_t segment) {
    if (kind != kRunBeam && kind != kRunBeamName && kind != kRunWall) return 0;
    if (segment < 0 || segment >= SpanCount(plan, street)) return 0;
    const FszSpanRecord& span = plan.Spans[street][segment];
    if (span.SegType == kSegHidden) return segment * 1000 + segment;
    int32_t first = 0, last = 0;
    FindRun(plan, street, segment, {kind == kRunWall, span.SegType != kSegStraight}, first, last);
    return first * 1000 + last;
}

int32_t DrawMemberAtSpan(FszPlan& plan, int32_t street, int32_t segment, FszMemberPainter* painter) {
    if (street < 0 || street >= kFszMaxStreets || segment < 0 || segment >= kFszMaxSegments) return 0;
    int32_t first = segment, last = segment;
    const FszSpanRecord& span = plan.Spans[street][segment];
    const bool wall = plan.MemberKind == kFszWall;
    if (span.SegType != kSegHidden)
        FindRun(plan, street, segment, {wall, span.SegType != kSegStraight}, first, last);
    if (painter) {
        if (plan.FszPrinting) {
            painter->PrintLineMember(street, first, last);
            if (wall && plan.FuncNo == kFszFuncWallFixes) painter->PrintWallFixes(street, first, last);
        } else if (!plan.FszNoDraw) {
            painter->DrawLineMember(street, first, last);
        }
    }
    return first * 1000 + last;
}

void PlaceStripFootingNodes(FszPlan& plan, int32_t street, int32_t first, int32_t last) {
    const int32_t n = SpanCount(plan, street);
    if (first < 0 || first >= n) return;
    const FszStr<6> name = plan.Spans[street][first].BeamName;
    const uint8_t pass = plan.StripFootingMode;
    plan.StripFootingMode = 1;
    LoadGirderSection(plan, name.Text());
    plan.StripFootingMode = pass;
    if (plan.NoStripFooting) return;
    for (int32_t f = first; f <= last && f < n; ++f) {
        FszSpanRecord& s = plan.Spans[street][f];
        if (s.SegType != kSegStraight && s.SegType != kSegArc) continue;
        s.BeamName = name;
        const bool arc = s.SegType == kSegArc;
        MakeNode(plan, Unwrap(arc ? s.BeamArcStart : s.BeamStart), s.BeamLevelStart, s.BeamEndCodeStart);
        MakeNode(plan, Unwrap(arc ? s.BeamArcEnd : s.BeamEnd), s.BeamLevelEnd, s.BeamEndCodeEnd);
    }
}

void RebuildStripFootingNodes(FszPlan& plan) {
    const int32_t points = std::clamp<int32_t>(plan.PointCount, 0, kFszMaxPoints);
    for (int32_t i = 0; i < points; ++i)
        if (plan.Points[i].Name == kDummyNodeName) plan.Points[i].Name.Clear();
    const FszKind kind = plan.MemberKind;
    const uint8_t noDraw = plan.FszNoDraw;
    for (int32_t s = 0; s < std::clamp<int32_t>(plan.SpanLineCount, 0, kFszMaxStreets); ++s) {
        const int32_t n = SpanCount(plan, s);
        int32_t a = 0;
        for (int run = 0; a < n && run < kMaxRunsPerStreet; ++run) {
            plan.MemberKind = kFszBeam;
            plan.FszNoDraw = 1;
            const int32_t code = DrawMemberAtSpan(plan, s, a);
            plan.MemberKind = kind;
            plan.FszNoDraw = noDraw;
            const int32_t first = code / 1000, last = code % 1000;
            PlaceStripFootingNodes(plan, s, first, last);
            a = last + 1;
        }
    }
}

float GirderDepthByName(const FszPlan& plan, std::string_view name) {
    std::size_t index = 0;
    const GirderLstRecord* e = GirderEntry(plan, name, index);
    return e ? e->Sections[1].Depth : 0.0f;
}

float SectionGirderDepth(FszPlan& plan, std::string_view name) {
    std::size_t index = 0;
    const GirderLstRecord* e = GirderEntry(plan, name, index);
    if (!e) return kDefaultGirderDepth;
    plan.GirderEntry = *e;
    return e->Sections[1].Depth;
}

bool HasStripFooting(const FszPlan& plan, std::string_view name) {
    if (!plan.StripFootingMode) return false;
    std::size_t index = 0;
    if (!GirderEntry(plan, name, index)) return false;
    const int floor = StartsWith(name, 'F') ? 1 : AppState().CurrentFloor;
    const auto& names = plan.StripFootingNames[static_cast<std::size_t>(floor)];
    if (index >= names.size()) return false;
    const std::string& strip = names[index].Name.text;
    return !strip.empty() && strip != kNoNuno;
}

FszNodeSpanIndex::FszNodeSpanIndex(const FszPlan& plan, bool wall) : wall_(wall) {
    const int32_t points = std::clamp<int32_t>(plan.PointCount, 0, kFszMaxPoints);
    const int32_t streets = std::clamp<int32_t>(plan.SpanLineCount, 0, kFszMaxStreets);
    offsets_.assign(static_cast<std::size_t>(points) + 1, 0);
    hiddenOffsets_.assign(static_cast<std::size_t>(streets) + 1, 0);
    const SpanRunFields fields(wall);
    // The spans are read once: their points in street and segment order, counted, then placed
    // so that each point's entries keep that order.
    struct Listed {
        int32_t point;
        Entry at;
    };
    std::vector<Listed> listed;
    int32_t spans = 0;
    for (int32_t s = 0; s < streets; ++s) spans += SpanCount(plan, s);
    listed.reserve(2 * static_cast<std::size_t>(spans));
    for (int32_t s = 0; s < streets; ++s) {
        const int32_t n = SpanCount(plan, s);
        for (int32_t k = 0; k < n; ++k) {
            const FszSpanRecord& span = plan.Spans[s][k];
            if (span.SegType == kSegHidden) {
                hidden_.push_back(k);
                continue;
            }
            const RunFields& f = fields.Of(span);
            const int32_t a = Unwrap(f.Start(span)), b = Unwrap(f.End(span));
            if (a >= 0 && a < points) listed.push_back({a, {s, k}});
            if (b != a && b >= 0 && b < points) listed.push_back({b, {s, k}});
        }
        hiddenOffsets_[static_cast<std::size_t>(s) + 1] = static_cast<int32_t>(hidden_.size());
    }
    for (const Listed& l : listed) ++offsets_[static_cast<std::size_t>(l.point) + 1];
    for (std::size_t v = 1; v < offsets_.size(); ++v) offsets_[v] += offsets_[v - 1];
    entries_.resize(listed.size());
    std::vector<int32_t> next(offsets_.begin(), offsets_.end() - 1);
    for (const Listed& l : listed)
        entries_[static_cast<std::size_t>(next[static_cast<std::size_t>(l.point)]++)] = l.at;
}

std::span<const FszNodeSpanIndex::Entry> FszNodeSpanIndex::At(int32_t node) const {
    if (node < 0 || node + 1 >= static_cast<int32_t>(offsets_.size())) return {};
    const auto from = static_cast<std::size_t>(offsets_[node]),
               to = static_cast<std::size_t>(offsets_[node + 1]);
    return std::span<const Entry>(entries_).subspan(from, to - from);
}

std::span<const int32_t> FszNodeSpanIndex::HiddenOn(int32_t street) const {
    if (street < 0 || street + 1 >= static_cast<int32_t>(hiddenOffsets_.size())) return {};
    const auto from = static_cast<std::size_t>(hiddenOffsets_[street]),
               to = static_cast<std::size_t>(hiddenOffsets_[street + 1]);
    return std::span<const int32_t>(hidden_).subspan(from, to - from);
}

void CollectNodeMembers(FszPlan& plan, int32_t street, std::string_view name, int32_t node,
                        FszNodeMemberTable& table, const FszNodeSpanIndex* index) {
    plan.FCOutlineX.fill(0);
    plan.FCOutlineY.fill(0);
    table.Count = 0;
    const bool wall = plan.MemberKind == kFszWall;
    const bool stripPass = plan.StripFootingMode != 0;
    auto carries = [&](const FszSpanRecord& s) {
        if (wall) return !s.WallName.Empty();
        return !s.BeamName.Empty() && (!stripPass || HasStripFooting(plan, s.BeamName.Text()));
    };
    const float m = wall ? 0.0f : GirderDepthByName(plan, name);
    const SpanRunFields fields(wall);
    const bool drawnIsGirder = IsGirderName(name);
    std::unique_ptr<FszNodeSpanIndex> built;
    if (!index || index->Wall() != wall) {
        built = std::make_unique<FszNodeSpanIndex>(plan, wall);
        index = built.get();
    }

    // The run ends of the drawn member's own street at the node, counted once for all rows
    // (which come from the node's entries, so the node is one the index lists): a segment
    // whose run marker is the node is listed at the node, unless it is hidden.
    int ownEnds = -1;
    auto countOwnEnds = [&] {
        int ends = 0;
        auto count = [&](int32_t j) {
            const FszSpanRecord& o = plan.Spans[street][j];
            const RunFields& of = fields.Of(o);
            if ((of.Start(o) == node || of.End(o) == node) && carries(o)) ++ends;
        };
        for (const FszNodeSpanIndex::Entry& at : index->At(node))
            if (at.Street == street) count(at.Segment);
        for (const int32_t j : index->HiddenOn(street)) count(j);
        return ends;
    };

    // Each row is made in the table's next row, which a full table or a nameless row leaves
    // for the next one.
    FszNodeMemberRow spare;
    for (const FszNodeSpanIndex::Entry& at : index->At(node)) {
        const int32_t s = at.Street, k = at.Segment;
        if (s == street) continue;
        const FszSpanRecord& span = plan.Spans[s][k];
        const RunFields& f = fields.Of(span);
        const int32_t rs = f.Start(span), re = f.End(span);
        const bool atStart = Unwrap(rs) == node, atEnd = Unwrap(re) == node;
        const int32_t c = (atStart && rs >= 0) || (atEnd && re >= 0) ? 1 : 0;
        FszNodeMemberRow& row =
            table.Count < kNodeMaxRows ? table.Rows[static_cast<std::size_t>(table.Count)] : spare;
        row.Status = 0;
        row.Through = 0;
        row.LowerStreet = kNodeNoLowerStreet;
        row.Street = s;
        FindRun(plan, s, k, f, row.FirstSegment, row.LastSegment);
        const FszSpanRecord& head = plan.Spans[s][row.FirstSegment];
        row.Name = wall ? head.WallName.Text() : head.BeamName.Text();
        row.SegType = head.SegType;

        int32_t a = 9999;
        if (wall) {
            if (c == 0) a = 0;
        } else {
            const float d = GirderDepthByName(plan, row.Name);
            if (stripPass && !HasStripFooting(plan, row.Name)) row.Name.clear();
            const bool otherGirder = IsGirderName(row.Name);
            if (drawnIsGirder) {
                if ((otherGirder && d > m) || (c == 0 && d == m)) a = 0;
                if (otherGirder && d < m) a = 100;
                if (otherGirder && d == m && c == 1) a = 9999;
                if (!otherGirder) a = 100;
            } else if (row.Name.find('G') != std::string::npos || row.Name.find('g') != std::string::npos) {
                a = 0;
            } else if (d > m || c == 0) {
                a = 0;
            } else {
                a = d >= m ? 9999 : 100;
            }
        }
        if (a > 9000 && s < street) {
            a = 0;
            row.LowerStreet = s;
        } else if (a == 100) {
            a = 9999;
        }
        if (a > 8999) {
            // The drawn member ends at the node unless its own street goes on there.
            if (ownEnds < 0) ownEnds = countOwnEnds();
            if (ownEnds > 1) {
                a = 9999;
            } else {
                a = 0;
                row.Through = kNodeThroughEnds;
            }
        } else {
            row.Through += 1;
        }
        if (a < 9000 && row.Through < 9000) row.Status = kNodeRowOtherPrevails;
        if (a > 0 && row.Through < 9000) row.Status = kNodeRowDrawnPrevails;
        if (a < 9000 && row.Through > 9000) row.Status = kNodeRowDrawnEnds;
        if (!row.Name.empty() && table.Count < kNodeMaxRows) ++table.Count;
    }

    auto rows = std::span(table.Rows.data(), static_cast<std::size_t>(table.Count));
    const auto prevailing = std::count_if(rows.begin(), rows.end(), [](const FszNodeMemberRow& r) {
        return r.Status == kNodeRowOtherPrevails;
    });
    if (prevailing > 0)
        for (FszNodeMemberRow& r : rows)
            if (r.Status > kNodeRowOtherPrevails) r.Status = kNodeRowSuperseded;
    if (wall || prevailing < 2) return;
    // Several members prevail: the strongest one (a girder, then the deepest, then the lower
    // street) cuts the drawn member alone.
    std::size_t best = 0;
    int bestRank = 0;
    float bestDepth = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rank = IsGirderName(rows[i].Name) ? 2 : 1;
        const float depth = GirderDepthByName(plan, rows[i].Name);
        const bool better = i == 0 || rank > bestRank || (rank == bestRank && depth > bestDepth) ||
                            (rank == bestRank && depth == bestDepth && rows[i].Street < rows[best].Street);
        if (better) {
            best = i;
            bestRank = rank;
            bestDepth = depth;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == best)
            rows[i].Through = kNodeThroughDominant;
        else
            rows[i].Status = kNodeRowDominated;
    }
}

int32_t ConnectedMemberOutline(FszPlan& plan, const FszNodeMemberRow& row) {
    if (row.Status != kNodeRowOtherPrevails && row.Status != kNodeRowDrawnEnds) return 0;
    const int32_t n = SpanCount(plan, row.Street);
    if (row.FirstSegment < 0 || row.FirstSegment >= n) return 0;
    const bool wall = plan.MemberKind == kFszWall;
    if (wall)
        LoadWallSection(plan, row.Name);
    else
        LoadGirderSection(plan, row.Name);
    CalcLineEccentricity(plan, row.Street, row.FirstSegment, plan.GirderWidthB);
    const float w = plan.GirderWidthB;
    const float off = plan.EccOffsetX;
    const int32_t extra = row.Status == kNodeRowDrawnEnds ? 10000 : 0;
    const FszSpanRecord& head = plan.Spans[row.Street][row.FirstSegment];
    const int32_t lastSeg = std::clamp<int32_t>(row.LastSegment, 0, kFszMaxSegments - 1);
    const FszSpanRecord& tail = plan.Spans[row.Street][lastSeg];
    auto& bx = plan.FCOutlineX;
    auto& by = plan.FCOutlineY;
    std::fill_n(bx.begin(), 12, 0.0f);
    std::fill_n(by.begin(), 12, 0.0f);

    if (row.SegType == kSegArc) {
        const float cx = head.ArcCentreX, cy = head.ArcCentreY, r = head.ArcRadius;
        const FszArcMidpoint mid = ArcSpanMidpoint(plan, row.Street, row.FirstSegment, lastSeg);
        const float inner = r + off - w / 2, outer = r + off + w / 2;
        bx[0] = cx;
        by[0] = cy;
        bx[1] = mid.ArcSagitta + off - w / 2;
        bx[3] = inner;
        by[6] = mid.ArcSagitta + off + w / 2;
        bx[8] = outer;
        const int32_t ends[2] = {Unwrap(wall ? head.WallArcStart : head.BeamArcStart),
                                 Unwrap(wall ? tail.WallArcEnd : tail.BeamArcEnd)};
        for (int e = 0; e < 2; ++e) {
            if (!ValidPoint(plan, ends[e])) continue;
            const float px = PosX(plan, ends[e]), py = PosY(plan, ends[e]);
            const float rp = PlanDistance({px, py}, {cx, cy});
            const double turn = kTwoPi * TurnRound(cx + rp, cy, cx, cy, px, py);
            bx[4 + e] = static_cast<float>(cx + inner * std::cos(turn));
            by[4 + e] = static_cast<float>(cy + inner * std::sin(turn));
            bx[9 + e] = static_cast<float>(cx + outer * std::cos(turn));
            by[9 + e] = static_cast<float>(cy + outer * std::sin(turn));
        }
        return 2 + extra;
    }

    const int32_t p1 = Unwrap(wall ? head.WallStart : head.BeamStart);
    const int32_t p2 = Unwrap(wall ? (row.LastSegment > 10000 ? head.WallEnd : tail.WallEnd) : tail.BeamEnd);
    if (!ValidPoint(plan, p1) || !ValidPoint(plan, p2)) return 0;
    const float x1 = PosX(plan, p1), y1 = PosY(plan, p1) + off;
    const float x2 = PosX(plan, p2), y2 = PosY(plan, p2) + off;
    const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const float len = PlanDistance({x2, y2}, {x1, y1});
    float e = 0;
    if (row.Status == kNodeRowDrawnEnds) e = 10;
    if (row.Through == kNodeThroughDominant || row.Status == kNodeRowOtherPrevails) e = w;
    const float left = mx - len / 2 - e - 0.1f, right = mx + len / 2 + e + 0.1f;
    const float corners[4][2] = {
        {left, my - w / 2}, {right, my - w / 2}, {right, my + w / 2}, {left, my + w / 2}};
    const float r1 = PlanDistance({x1, y1}, {mx, my});
    const double turn = kTwoPi * TurnRound(mx - r1, my, mx, my, x1, y1);
    const double cs = std::cos(turn), sn = std::sin(turn);
    for (int c = 0; c < 4; ++c) {
        const double dx = corners[c][0] - mx, dy = corners[c][1] - my;
        for (int t = 0; t < 3; ++t) {
            bx[c * 3 + t] = static_cast<float>(mx + dx * cs - dy * sn);
            by[c * 3 + t] = static_cast<float>(my + dx * sn + dy * cs);
        }
    }
    return 1 + extra;
}

FszArcMidpoint ArcSpanMidpoint(const FszPlan& plan, int32_t street, int32_t first, int32_t last) {
    FszArcMidpoint out;
    const int32_t n = SpanCount(plan, street);
    if (first < 0 || first >= n || last < 0 || last >= n) return out;
    const FszSpanRecord& head = plan.Spans[street][first];
    const int32_t a = Unwrap(head.BeamArcStart), b = Unwrap(plan.Spans[street][last].BeamArcEnd);
    if (!ValidPoint(plan, a) || !ValidPoint(plan, b)) return out;
    const double ax = PosX(plan, a), ay = PosY(plan, a), bx = PosX(plan, b), by = PosY(plan, b);
    const double cx = head.ArcCentreX, cy = head.ArcCentreY, r = head.ArcRadius;
    const double mcx = (ax + bx) / 2, mcy = (ay + by) / 2;
    double q[2][2];
    if (std::fabs(by - ay) < kGeoTol<double>) {
        q[0][0] = q[1][0] = cx;
        q[0][1] = cy + r;
        q[1][1] = cy - r;
    } else {
        // The chord's perpendicular bisector Mc + t u met with the circle.
        const double ul = std::hypot(bx - ax, by - ay);
        const double ux = -(by - ay) / ul, uy = (bx - ax) / ul;
        const double wx = mcx - cx, wy = mcy - cy;
        const double half = wx * ux + wy * uy;
        const double root = std::sqrt(std::max(0.0, half * half - (wx * wx + wy * wy) + r * r));
        for (int i = 0; i < 2; ++i) {
            const double t = -half + (i == 0 ? root : -root);
            q[i][0] = mcx + t * ux;
            q[i][1] = mcy + t * uy;
        }
    }
    auto turn = [&](int i) {
        return ArcAngleRatio(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(cx),
                             static_cast<float>(cy), static_cast<float>(q[i][0]), static_cast<float>(q[i][1]),
                             static_cast<float>(r));
    };
    const int pick = turn(1) < turn(0) ? 1 : 0;
    out.ArcMidX = static_cast<float>(q[pick][0]);
    out.ArcMidY = static_cast<float>(q[pick][1]);
    out.ArcSagitta = static_cast<float>(std::hypot(q[pick][0] - mcx, q[pick][1] - mcy));
    return out;
}

void TakeGridPart(FszPlan& plan, const GridModel& g) {
    plan.AxisCountX = g.AxisCountX;
    plan.AxisCountY = g.AxisCountY;
    plan.GridCrosses = g.GridCrosses;
    plan.NodeCount = g.NodeCount;
    std::fill(plan.Nodes.begin(), plan.Nodes.end(), GridNodeRecord{});
    std::copy(g.Nodes.begin(), g.Nodes.end(), plan.Nodes.begin());
    plan.StreetCount = g.StreetCount;
    plan.SegmentCounts.fill(0);
    std::copy(g.SegmentCounts.begin(), g.SegmentCounts.end(), plan.SegmentCounts.begin());
    for (auto& street : plan.Segments) street.fill(StreetSegmentRecord{});
    for (int s = 0; s < kGridMaxStreets; ++s)
        std::copy(g.Segments[s].begin(), g.Segments[s].end(), plan.Segments[s].begin());
    std::copy(g.StreetNames.begin(), g.StreetNames.end(), plan.StreetNames.begin());
    plan.AxisSpansX = g.AxisSpansX;
    plan.AxisSpansY = g.AxisSpansY;
    plan.AxisNamesX = g.AxisNamesX;
    plan.AxisNamesY = g.AxisNamesY;
}

bool ReloadGridForFloor(FszPlan& plan, const std::filesystem::path& dir) {
    const auto grid = std::make_unique<GridModel>();
    if (!LoadGridFile(dir, *grid)) return false;
    const GridModel& g = *grid;
    TakeGridPart(plan, g);

    for (int32_t i = 0; i < std::clamp<int32_t>(g.NodeCount, 0, kGridMaxNodes); ++i) {
        FszPointRecord& pt = plan.Points[i];
        pt = FszPointRecord{};
        pt.NodeState = g.Nodes[i].State;
        pt.X = g.Nodes[i].X();
        pt.Y = g.Nodes[i].Y();
        plan.RaValues[i] = kPlanUnset;
    }
    for (int32_t s = 0; s < std::clamp<int32_t>(g.StreetCount, 0, kGridMaxStreets); ++s) {
        const int32_t n = std::clamp<int32_t>(g.SegmentCounts[s], 0, kGridMaxSegments);
        for (int32_t k = 0; k < n; ++k) {
            const StreetSegmentRecord& seg = g.Segments[s][k];
            FszSpanRecord& span = plan.Spans[s][k];
            span = FszSpanRecord{};
            span.SetSegment(seg);
            span.WallStart = seg.From;
            span.WallEnd = seg.To;
            span.WallArcStart = seg.ArcStart;
            span.WallArcEnd = seg.ArcEnd;
            const bool outerStart = k == 0 || g.Segments[s][k - 1].Type == kSegHidden;
            const bool outerEnd = k == n - 1 || g.Segments[s][k + 1].Type == kSegHidden;
            span.BeamEndCodeStart.Set(outerStart ? kEndCodeOuter : kEndCodeInner);
            span.BeamEndCodeEnd.Set(outerEnd ? kEndCodeOuter : kEndCodeInner);
        }
        plan.SpanCounts[s] = n;
    }
    plan.Fixes.clear();
    plan.PointCount = plan.NodeCount;
    plan.SpanLineCount = plan.StreetCount;
    plan.SlabCount = plan.RPlateCount = 0;
    return true;
}

void AlignFootingToUpperColumn(FszPlan& plan, int32_t point, int32_t axis) {
    if (!ValidPoint(plan, point)) return;
    FszPointRecord& pt = plan.Points[point];
    int32_t& mode = axis == 1 ? pt.EccModeX : pt.EccModeY;
    float& value = axis == 1 ? pt.EccX : pt.EccY;
    mode = kEccCentre;
    value = 0;
    if (StartsWith(pt.Name.Text(), 'C') || Building().FloorCount < AppState().CurrentFloor + 1) return;
    plan.UpperFloorMode = 1;
    int32_t upper = kNoPoint;
    for (int32_t i = 0; i < std::clamp<int32_t>(plan.UpperPointCount, 0, kFszMaxPoints); ++i) {
        const FszPointRecord& u = plan.UpperPoints[i];
        if (std::fabs(static_cast<double>(u.X) - pt.X) < kGeoTol<double> &&
            std::fabs(static_cast<double>(u.Y) - pt.Y) < kGeoTol<double>) {
            upper = i;
            break;
        }
    }
    const std::string column = upper == kNoPoint ? std::string() : plan.UpperPoints[upper].Name.Text();
    if (!StartsWith(column, 'C')) {
        plan.UpperFloorMode = 0;
        return;
    }
    LoadFCSection(plan, true, column);
    const FszPlanSize size = FCPlanSize(plan, true, plan.UpperPoints[upper].RotationTurn);
    plan.UpperIndex = upper;
    CalcFCEccentricity(plan, upper, size.y, size.x);
    mode = kEccCentre;
    value = axis == 1 ? plan.EccOffsetX : plan.EccOffsetY;
    plan.UpperFloorMode = 0;
}

bool FloorHasPlanData(const FszPlan& plan) {
    const int32_t points = std::clamp<int32_t>(plan.PointCount, 0, kFszMaxPoints);
    for (int32_t i = 0; i < points; ++i)
        if (!plan.Points[i].Name.Empty()) return true;
    for (int32_t s = 0; s < std::clamp<int32_t>(plan.SpanLineCount, 0, kFszMaxStreets); ++s)
        for (int32_t k = 0; k < SpanCount(plan, s); ++k)
            if (!plan.Spans[s][k].BeamName.Empty() || !plan.Spans[s][k].WallName.Empty()) return true;
    auto named = [](const std::array<FszSlabRecord, kFszMaxSlabs>& t, int32_t count) {
        const int32_t n = std::clamp<int32_t>(TrueSlabCount(count), 0, kFszMaxSlabs);
        return std::any_of(t.begin(), t.begin() + n, [](const FszSlabRecord& r) { return !r.Name.Empty(); });
    };
    return named(plan.RPlates, plan.RPlateCount) || named(plan.Slabs, plan.SlabCount);
}

}  // namespace tesk
