#include "core/plan/FzVsecDraw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/grid/GridEdit.h"
#include "core/plan/FzDraw.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int kFramePoints = 8;  // 11 pixels high
constexpr int kMaxRuns = 100000;
constexpr int32_t kRoundOpening = 15;
constexpr int32_t kTwoHeightOpening = 14;

int32_t Unwrap(int32_t v) { return v < 0 ? v + kRunContinues : v; }
bool Set(float v) { return v < kUnsetAbove; }
int32_t Chars(std::string_view text) { return static_cast<int32_t>(SjisLength(text)); }
std::string Trimmed(const std::string& text) { return std::string(Trim(text)); }

// The beam's run ends of a span: its points, the arc's end points for an arc.
int32_t StartPoint(const FszSpanRecord& s) { return s.SegType == kSegArc ? s.BeamArcStart : s.BeamStart; }
int32_t EndPoint(const FszSpanRecord& s) { return s.SegType == kSegArc ? s.BeamArcEnd : s.BeamEnd; }
int32_t WallStartMarker(const FszSpanRecord& s) {
    return s.SegType == kSegArc ? s.WallArcStart : s.WallStart;
}

bool ValidPoint(const FszPlan& p, int32_t v) {
    return v >= 0 && v < std::min<int32_t>(p.PointCount, kFszMaxPoints);
}
bool ValidNode(const FszPlan& p, int32_t v) {
    return v >= 0 && v < std::min<int32_t>(p.NodeCount, kFszMaxPoints);
}

// Whether a column stands at the point of a run marker.
bool NamedPoint(const FszPlan& p, int32_t marker) {
    const int32_t v = Unwrap(marker);
    return ValidPoint(p, v) && !p.Points[v].Name.Empty();
}

GeoPoint NodePos(const FszPlan& p, int32_t v) { return {p.Nodes[v].X(), p.Nodes[v].Y()}; }

bool HasAny(int32_t p, std::initializer_list<int32_t> codes) {
    return std::find(codes.begin(), codes.end(), p) != codes.end();
}

// "H*..." written as "...*H".
std::string HeightFirst(const std::string& name) {
    std::string upper = name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const auto at = upper.find("H*");
    return at == std::string::npos ? name : name.substr(at + 2) + "*H";
}

void ReplaceFirst(std::string& text, char what, const std::string& by) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, 1, by);
}

}  // namespace

FzVsecDraw::FzVsecDraw(FszPlan& plan, Canvas& canvas, int32_t line, int32_t width, int32_t height)
    : p_(plan), c_(canvas), line_(line), width_(width), height_(height) {}

int32_t FzVsecDraw::SpanCount() const {
    if (line_ < 0 || line_ >= std::min<int32_t>(p_.SpanLineCount, kFszMaxStreets)) return 0;
    return std::clamp<int32_t>(p_.SpanCounts[line_], 0, kFszMaxSegments);
}

const FszSpanRecord& FzVsecDraw::Span(int32_t k) const { return p_.Spans[line_][k]; }

int32_t FzVsecDraw::X(float s) const { return PixelRound(static_cast<double>(s) * f_.Scale + f_.OriginX); }
int32_t FzVsecDraw::Y(float h) const { return f_.OriginY - PixelRound(static_cast<double>(h) * f_.Scale); }

float FzVsecDraw::Node(int32_t k) const {
    return k >= 0 && k < static_cast<int32_t>(f_.NodePositions.size()) ? f_.NodePositions[k] : 0.0f;
}

float FzVsecDraw::RunStart(int32_t first) const {
    return Node(first) + (NamedPoint(p_, StartPoint(Span(first))) ? kSectionColumnWidth / 2 : 0.0f);
}

float FzVsecDraw::RunEnd(int32_t last) const {
    return Node(last + 1) - (NamedPoint(p_, EndPoint(Span(last))) ? kSectionColumnWidth / 2 : 0.0f);
}

std::vector<CanvasPoint> FzVsecDraw::Screen(const FzSectionShape& shape, int from, int count) const {
    std::vector<CanvasPoint> pts;
    for (int i = from; i < from + count; ++i) pts.push_back({X(shape.S[i]), Y(shape.H[i])});
    return pts;
}

void FzVsecDraw::Outline(const std::vector<CanvasPoint>& points, Color border, Color fill, bool filled) {
    c_.pen = {border, 1, PenStyle::Solid, PenMode::Copy};
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](CanvasPoint a, CanvasPoint b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](CanvasPoint a, CanvasPoint b) { return a.y < b.y; });
    if (filled && maxX->x - minX->x > 2 && maxY->y - minY->y > 2) {
        c_.brush = {fill, BrushStyle::Solid};
        c_.Polygon(points);
        return;
    }
    std::vector<CanvasPoint> closed = points;
    closed.push_back(points.front());
    c_.Polyline(closed);
}

void FzVsecDraw::Name(int32_t x, int32_t y, std::string_view text) {
    c_.font.name = kFzFontName;
    c_.font.size = kFramePoints;
    c_.font.color = clBlack;
    c_.font.escapement = 0;
    c_.TextOut(x - 3 * Chars(text), y, text);
}

void FzVsecDraw::Disc(int32_t x, int32_t y) { c_.Ellipse(x - 2, y - 2, x + 3, y + 3); }

void FzVsecDraw::DrawSectionFrame() {
    const int32_t n = SpanCount();
    f_.SpanLengths.assign(static_cast<std::size_t>(n), 0.0f);
    f_.NodePositions.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    float total = 0;
    for (int32_t k = 0; k < n; ++k) {
        const StreetSegmentRecord& g = p_.Segments[line_][k];
        const bool arc = g.Type == kSegArc;
        const int32_t a = arc ? g.ArcStart : g.From, b = arc ? g.ArcEnd : g.To;
        float len = 0;
        if (ValidNode(p_, a) && ValidNode(p_, b)) {
            const GeoPoint s = NodePos(p_, a), e = NodePos(p_, b);
            len = arc ? GridArcLength(s, {g.CentreX, g.CentreY}, e, g.Radius)
                      : static_cast<float>(
                            std::hypot(static_cast<double>(e.x) - s.x, static_cast<double>(e.y) - s.y));
        }
        f_.SpanLengths[k] = len;
        total += len;
        f_.NodePositions[k + 1] = total;
    }

    f_.LineFixes.clear();
    for (std::size_t i = 0; i < p_.Fixes.size(); ++i)
        if (p_.Fixes[i].Street == line_) f_.LineFixes.push_back(i);

    const float floor = Building().ProjectHeader.FloorHeights[static_cast<std::size_t>(std::clamp(
        AppState().CurrentFloor, 0, static_cast<int>(Building().ProjectHeader.FloorHeights.size()) - 1))];
    f_.FloorHeight = floor;
    float top = floor;
    auto raise = [&](float v, float base) {
        if (Set(v)) top = std::max(top, base + v);
    };
    auto pointLevel = [&](int32_t marker) {
        const int32_t v = Unwrap(marker);
        if (ValidPoint(p_, v)) raise(p_.Points[v].Level, 0);
    };
    for (int32_t k = 0; k < n; ++k) {
        const FszSpanRecord& s = Span(k);
        pointLevel(StartPoint(s));
        if (k == n - 1) pointLevel(EndPoint(s));
        raise(s.BeamLevelStart, floor);
        raise(s.BeamLevelEnd, floor);
        raise(s.WallHeightStart, floor);
        raise(s.WallHeightEnd, floor);
    }

    const float length = total == 0 ? 0.001f : total;
    const float height = top == 0 ? 0.001f : top;
    f_.Scale = std::min(static_cast<float>(width_ - 40) / length, static_cast<float>(height_ - 40) / height);
    f_.OriginX = width_ / 2 - PixelRound(static_cast<double>(length) / 2 * f_.Scale);
    f_.OriginY = PixelRound(static_cast<double>(height) / 2 * f_.Scale) + height_ / 2;

    c_.font = CanvasFont{};
    c_.font.name = kFzFontName;
    c_.font.size = kFramePoints;
    c_.font.color = clBlue;
    c_.pen = {kSectionFramePen, 1, PenStyle::Solid, PenMode::Copy};
    c_.MoveTo(0, f_.OriginY);
    c_.LineTo(width_, f_.OriginY);
    const int32_t floorY = Y(floor);
    c_.MoveTo(0, floorY);
    c_.LineTo(width_, floorY);

    c_.MoveTo(10, f_.OriginY);
    c_.LineTo(10, floorY);
    Disc(10, f_.OriginY);
    Disc(10, floorY);
    const std::string mm = std::to_string(PixelRound(static_cast<double>(floor) * 1000));
    c_.font.escapement = 900;
    c_.TextOut(5, f_.OriginY - PixelRound(static_cast<double>(floor) / 2 * f_.Scale) + 4 * Chars(mm), mm);
    c_.font.escapement = 0;

    if (n == 0) return;
    // The first other street at each intersection of the line, in one pass over the streets.
    std::vector<int32_t> crossing(
        static_cast<std::size_t>(std::clamp<int32_t>(p_.NodeCount, 0, kFszMaxPoints)), -1);
    auto nodeOf = [&](int32_t k) {
        return k < n ? p_.Segments[line_][k].From : p_.Segments[line_][n - 1].To;
    };
    std::vector<char> onLine(crossing.size(), 0);
    for (int32_t k = 0; k <= n; ++k)
        if (ValidNode(p_, nodeOf(k))) onLine[static_cast<std::size_t>(nodeOf(k))] = 1;
    const int32_t streets = std::clamp<int32_t>(p_.StreetCount, 0, kFszMaxStreets);
    for (int32_t s = 0; s < streets; ++s) {
        if (s == line_) continue;
        const int32_t segs = std::clamp<int32_t>(p_.SegmentCounts[s], 0, kFszMaxSegments);
        for (int32_t k = 0; k < segs; ++k)
            for (const int32_t v : {p_.Segments[s][k].From, p_.Segments[s][k].To})
                if (ValidNode(p_, v) && onLine[static_cast<std::size_t>(v)] &&
                    crossing[static_cast<std::size_t>(v)] < 0)
                    crossing[static_cast<std::size_t>(v)] = s;
    }

    for (int32_t k = 0; k <= n; ++k) {
        const int32_t x = X(Node(k));
        c_.MoveTo(x, 0);
        c_.LineTo(x, height_);
        const int32_t v = nodeOf(k);
        if (ValidNode(p_, v) && crossing[static_cast<std::size_t>(v)] >= 0) {
            const std::string name = Trimmed(p_.StreetNames[crossing[static_cast<std::size_t>(v)]]);
            c_.TextOut(x - 2 * Chars(name), 2, name);
        }
        if (k == n) break;
        const int32_t x2 = X(Node(k + 1)), y = height_ - 5;
        c_.MoveTo(x, y);
        c_.LineTo(x2, y);
        Disc(x, y);
        Disc(x2, y);
        const std::string len = std::to_string(PixelRound(static_cast<double>(f_.SpanLengths[k]) * 1000));
        c_.TextOut((x + x2) / 2 - 3 * Chars(len), height_ - 10, len);
    }
}

void FzVsecDraw::WallRuns(int32_t kind, const std::function<void(int32_t, int32_t)>& each) {
    const int32_t n = SpanCount();
    for (int32_t i = 0, runs = 0; i < n && runs < kMaxRuns; ++runs) {
        const int32_t run = FindMemberRun(p_, kind, line_, i);
        const int32_t first = run / 1000, last = std::min(run % 1000, n - 1);
        each(first, std::max(first, last));
        i = std::max(last, i) + 1;
    }
}

void FzVsecDraw::PaintSectionView() {
    DrawSectionFrame();
    const int32_t n = SpanCount();
    if (n == 0) return;
    auto wallName = [&](int32_t first) { return Trimmed(Span(first).WallName.Text()); };
    WallRuns(kRunWall,
             [&](int32_t a, int32_t b) { DrawSectionWall(wallName(a), a, b, kSectionWallOutline); });
    WallRuns(kRunWall, [&](int32_t a, int32_t b) { DrawSectionWall(wallName(a), a, b, kSectionWallName); });
    WallRuns(kRunWall, [&](int32_t a, int32_t b) { DrawSectionOpenings(wallName(a), a, b); });
    for (int32_t i = 0; i < n; ++i)
        DrawSectionBeam(Trimmed(Span(i).BeamName.Text()), i, i, kSectionBeamOutline);
    WallRuns(kRunBeamName, [&](int32_t a, int32_t b) {
        DrawSectionBeam(Trimmed(Span(a).BeamName.Text()), a, b, kSectionBeamName);
    });

    auto column = [&](int32_t marker, int32_t node) {
        const int32_t v = Unwrap(marker);
        if (ValidPoint(p_, v)) DrawSectionColumn(Trimmed(p_.Points[v].Name.Text()), marker, node);
    };
    for (int32_t i = 0; i < n; ++i) {
        const FszSpanRecord& s = Span(i);
        if (s.SegType == kSegStraight)
            column(s.BeamStart, i);
        else if (s.SegType == kSegHidden && i > 0)
            column(EndPoint(Span(i - 1)), i);
    }
    const FszSpanRecord& last = Span(n - 1);
    if (last.SegType == kSegStraight || last.SegType == kSegHidden) column(last.BeamEnd, n);
}

FzSectionShape FzVsecDraw::SectionColumnRect(int32_t point, int32_t node) const {
    const int32_t v = Unwrap(point);
    const float level = ValidPoint(p_, v) ? p_.Points[v].Level : kPlanUnset;
    const float top = Set(level) ? level : f_.FloorHeight;
    const float s0 = Node(node) - kSectionColumnWidth / 2, s1 = Node(node) + kSectionColumnWidth / 2;
    return {4, {s0, s1, s1, s0}, {0, 0, top, top}};
}

void FzVsecDraw::DrawSectionColumn(std::string_view name, int32_t point, int32_t node) {
    if (name.empty()) return;
    const FzSectionShape r = SectionColumnRect(point, node);
    const auto pts = Screen(r, 0, 4);
    Outline(pts, clBlue, point < 0 ? clSilver : kSectionButtonFace, true);
    Name(X(Node(node)), Y(r.H[2] / 2) - 4, name);
    Outline(pts, clBlack, 0, false);
}

FzSectionShape FzVsecDraw::SectionBeamRect(std::string_view name, int32_t first, int32_t last) {
    const float x0 = RunStart(first), x1 = RunEnd(last);
    const float depth = SectionGirderDepth(p_, name);
    const float l0 = Set(Span(first).BeamLevelStart) ? Span(first).BeamLevelStart : 0.0f;
    const float l1 = Set(Span(last).BeamLevelEnd) ? Span(last).BeamLevelEnd : 0.0f;
    const float f = f_.FloorHeight;
    return {4, {x0, x1, x1, x0}, {f + l0 - depth, f + l1 - depth, f + l1, f + l0}};
}

void FzVsecDraw::DrawSectionBeam(std::string_view name, int32_t first, int32_t last, int32_t mode) {
    if (name.empty() || first < 0 || last < first || last >= SpanCount()) return;
    const FzSectionShape r = SectionBeamRect(name, first, last);
    if (mode == kSectionBeamName) {
        Name(X((r.S[0] + r.S[1]) / 2), 2, name);
        return;
    }
    Outline(Screen(r, 0, 4), clBlack, kSectionButtonFace, true);
    if (StartPoint(Span(first)) < 0) {
        c_.pen.color = kSectionButtonFace;
        c_.MoveTo(X(r.S[0]), Y(r.H[0]));
        c_.LineTo(X(r.S[3]), Y(r.H[3]));
    }
}

FzSectionShape FzVsecDraw::SectionWallRect(int32_t first, int32_t last) const {
    const float x0 = RunStart(first), x1 = RunEnd(last);
    const FszSpanRecord &a = Span(first), &b = Span(last);
    const float beam = GirderDepthByName(p_, Trimmed(a.BeamName.Text()));
    const float f = f_.FloorHeight;
    auto top = [&](float wall, float level) {
        return Set(wall) ? wall : Set(level) ? f + level - beam : f - beam;
    };
    const float topStart = top(a.WallHeightStart, a.BeamLevelStart),
                topEnd = top(b.WallHeightEnd, b.BeamLevelEnd);
    return {4, {x0, x1, x1, x0}, {0, 0, topEnd, topStart}};
}

void FzVsecDraw::DrawSectionWall(std::string_view name, int32_t first, int32_t last, int32_t mode) {
    if (name.empty() || first < 0 || last < first || last >= SpanCount()) return;
    const FzSectionShape r = SectionWallRect(first, last);
    if (mode == kSectionWallName) {
        Name(X((r.S[0] + r.S[1]) / 2), f_.OriginY + 2, name);
        return;
    }
    Outline(Screen(r, 0, 4), clBlack, kSectionWallFill, true);
    if (WallStartMarker(Span(first)) < 0) {
        c_.pen.color = kSectionWallFill;
        c_.MoveTo(X(r.S[0]), Y(r.H[0]));
        c_.LineTo(X(r.S[3]), Y(r.H[3]));
    }
}

bool FzVsecDraw::SectionOpeningRect(const FixRecord& fix, int32_t first, int32_t last, FzSectionShape& shape,
                                    std::string& text, std::string& girder) {
    const int32_t j = fix.Segment;
    if (fix.Street != line_ || j < first || j > last || last >= SpanCount()) return false;
    const FzSectionShape wall = SectionWallRect(first, last);
    const float x0 = wall.S[0], lw = wall.S[1] - wall.S[0], hm = (wall.H[3] + wall.H[2]) / 2;

    int32_t pos = fix.Position;
    float cut = 0;
    girder.clear();
    std::string name = fix.Name.Text();
    if (pos > 99) {
        girder = Trimmed(OpeningBeamName(fix));
        name = OpeningTypeName(fix);
        cut = GirderDepthByName(p_, girder);
        pos %= 100;
    }
    name = HeightFirst(name);

    std::optional<double> w, h;
    if (name.find('*') == std::string::npos) {
        const auto type = std::find_if(p_.OpeningTypes.begin(), p_.OpeningTypes.end(),
                                       [&](const TategRecord& t) { return t.Name == name; });
        if (type == p_.OpeningTypes.end()) return false;
        const int32_t kind = ParseInt32(type->Shape).value_or(0);
        w = ParseReal(type->Sizes[0]);
        h = ParseReal(type->Sizes[1]);
        if (kind == kRoundOpening) {
            if (w) w = h = 2 * *w;
        } else if (kind == kTwoHeightOpening) {
            const auto second = ParseReal(type->Sizes[2]);
            h = h && second ? std::optional<double>(*h + *second) : std::nullopt;
        } else if (h) {
            h = *h + cut;
        }
    } else {
        ReplaceFirst(name, 'W', FloatToStrUp2(lw));
        ReplaceFirst(name, 'H', FloatToStrUp2(hm));
        const auto star = name.find('*');
        w = ParseReal(std::string_view(name).substr(0, star));
        h = ParseReal(std::string_view(name).substr(star + 1));
    }
    if (!w || !h) return false;
    const float width = static_cast<float>(*w), height = static_cast<float>(*h);

    // Along the wall from the run's start: the spans before the opening's, then within its span.
    const StreetSegmentRecord& g = p_.Segments[line_][j];
    const int32_t startNode = g.Type == kSegArc ? g.ArcStart : g.From;
    float along = 0;
    if (ValidNode(p_, startNode)) {
        const GeoPoint s = NodePos(p_, startNode);
        along = g.Type == kSegArc ? fix.X - s.x
                                  : static_cast<float>(std::hypot(static_cast<double>(fix.X) - s.x,
                                                                  static_cast<double>(fix.Y) - s.y));
    }
    along += Node(j) - Node(first);

    float v = hm / 2;
    if (HasAny(pos, {1, 2, 3, 10})) v = height / 2;
    if (HasAny(pos, {7, 8, 9, 12})) v = hm - height / 2;
    float across = along;
    if (HasAny(pos, {10, 11, 12})) across = lw / 2;
    if (HasAny(pos, {1, 4, 7, 13})) across = width / 2;
    if (HasAny(pos, {3, 6, 9, 15})) across = lw - width / 2;

    const float xc = x0 + across, l = xc - width / 2, r = xc + width / 2;
    const float bottom = v - height / 2, top = v + height / 2;
    shape = {6, {l, r, r, l, l, r}, {bottom, bottom, top - cut, top - cut, top, top}};
    text = name;
    return true;
}

void FzVsecDraw::DrawSectionOpenings(std::string_view name, int32_t first, int32_t last) {
    if (name.empty()) return;
    FzSectionShape q;
    std::string text, girder;
    for (const std::size_t i : f_.LineFixes) {
        if (i >= p_.Fixes.size() || !SectionOpeningRect(p_.Fixes[i], first, last, q, text, girder)) continue;
        const auto opening = Screen(q, 0, 4);
        const std::vector<CanvasPoint> band = {
            {X(q.S[3]), Y(q.H[3])}, {X(q.S[4]), Y(q.H[4])}, {X(q.S[5]), Y(q.H[5])}, {X(q.S[2]), Y(q.H[2])}};
        Outline(opening, clBlue, Settings().PlanBackColor, true);
        c_.Polyline(band);
        const float xc = (q.S[0] + q.S[1]) / 2;
        Name(X(xc), Y((q.H[0] + q.H[3]) / 2) - 4, text);
        if (!girder.empty()) Name(X(xc), Y(q.H[4]) + 2, girder);
        Outline(opening, clBlack, 0, false);
        c_.Polyline(band);
    }
}

}  // namespace tesk
