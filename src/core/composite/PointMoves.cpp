#include "core/composite/PointMoves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/ComplexData.h"
#include "core/composite/Outline.h"
#include "core/composite/SectionMembers.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kPointMember = 1, kUpperPointMember = 1991, kBeamObject = 2, kWallObject = 5;

std::size_t Slot(int32_t floor) { return static_cast<std::size_t>(floor); }

std::optional<float> ShiftOf(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0.0f;
    const auto mm = CheckedReal(text, std::nullopt);
    if (!mm) return std::nullopt;
    return *mm / 1000;
}

// The rectangle with its corners in the order of the drawn outline.
WorkPolygon PolygonOf(const MoveRectangle& r) {
    WorkPolygon p;
    p.Count = 4;
    p.X[0] = r.X2, p.Y[0] = r.Y2;
    p.X[1] = r.X2, p.Y[1] = r.Y1;
    p.X[2] = r.X1, p.Y[2] = r.Y1;
    p.X[3] = r.X1, p.Y[3] = r.Y2;
    return p;
}

struct Shift {
    float dx = 0, dy = 0;
    WorkPolygon area;
    bool Inside(float x, float y) const { return PointInWorkPolygon(area, x, y, kOutlineRay, 0) != 0; }
};

// The progress gauge of the move, closed however the move ends.
struct MoveProgress {
    MoveProgress() { Progress().Open("", true); }
    ~MoveProgress() { Progress().Close(); }
    MoveProgress(const MoveProgress&) = delete;
    MoveProgress& operator=(const MoveProgress&) = delete;
};

// The grid points inside, with the arcs that start at them; the indexes moved.
std::vector<int32_t> MoveGridPoints(ComplexStore& store, int32_t floor, const Shift& s) {
    std::vector<int32_t> moved;
    auto& points = store.GridPointLists[Slot(floor)];
    for (std::size_t i = 0; i < points.size(); ++i) {
        ComplexGridPointRecord& p = points[i];
        if (!s.Inside(p.X + p.MoveX, p.Y + p.MoveY)) continue;
        p.State = 1;
        p.X += s.dx;
        p.Y += s.dy;
        moved.push_back(static_cast<int32_t>(i));
        for (ComplexSpanRecord& span : store.SpanLists[Slot(floor)]) {
            if (SpanPointIndex(span.StartPoint) != static_cast<int32_t>(i) || span.SpanType != 2) continue;
            span.ArcCentreX += s.dx;
            span.ArcCentreY += s.dy;
            span.ArcValues[1] += s.dx;  // the apex
            span.ArcValues[2] += s.dy;
        }
    }
    return moved;
}

void MoveObjects(ComplexStore& store, int32_t floor, const Shift& s, const std::vector<int32_t>& moved) {
    for (ComplexObjectRecord& o : store.ObjectLists[Slot(floor)]) {
        bool changed = false;
        if (o.Kind == kPointMember || o.Kind == kUpperPointMember) {
            if (std::find(moved.begin(), moved.end(), o.Place.PointOrLine) == moved.end()) continue;
            for (ComplexVertexRecord& v : ObjectVertices(store, floor, o)) {
                v.X += s.dx;
                v.Y += s.dy;
            }
            changed = true;
        } else if (o.Kind == kBeamObject || o.Kind == kWallObject) {
            for (ComplexVertexRecord& v : ObjectVertices(store, floor, o)) {
                if (!s.Inside(v.X, v.Y)) continue;
                v.X += s.dx;
                v.Y += s.dy;
                if (v.EdgeType == 2) {
                    v.ArcCentreX += s.dx;
                    v.ArcCentreY += s.dy;
                }
            }
            changed = true;
        }
        if (!changed) continue;
        SnapObjectVertices(store, floor, o);
        RecentreObject(store, floor, o);
    }
}

// The reference locations by which the framing plan recognises the moved members.
std::vector<ComplexObjectLocRecord> ObjectLocations(const ComplexStore& store, int32_t floor) {
    std::vector<ComplexObjectLocRecord> list;
    const auto& spans = store.SpanLists[Slot(floor)];
    for (const ComplexObjectRecord& o : store.ObjectLists[Slot(floor)]) {
        ComplexObjectLocRecord loc;
        loc.Kind = o.Kind;
        if (o.Kind == kPointMember || o.Kind == kUpperPointMember) {
            if (const auto p = SpanEndPoint(store, floor, o.Place.PointOrLine)) {
                loc.X1 = p->x;
                loc.Y1 = p->y;
            }
        } else if (o.Kind == kBeamObject || o.Kind == kWallObject) {
            const auto first = std::find_if(spans.begin(), spans.end(), [&](const ComplexSpanRecord& sp) {
                return sp.LineIndex == o.Place.PointOrLine;
            });
            const auto at = [&](int32_t offset) -> const ComplexSpanRecord* {
                const auto base = static_cast<std::ptrdiff_t>(first - spans.begin());
                if (first == spans.end() || offset < 0 ||
                    base + offset >= static_cast<std::ptrdiff_t>(spans.size()))
                    return nullptr;
                return &spans[static_cast<std::size_t>(base + offset)];
            };
            const ComplexSpanRecord* a = at(o.Place.FirstSpan);
            const ComplexSpanRecord* b = at(o.Place.FirstSpan + o.Place.SpanCount - 1);
            const auto p = a ? SpanEndPoint(store, floor, a->StartPoint) : std::nullopt;
            const auto q = b ? SpanEndPoint(store, floor, b->EndPoint) : std::nullopt;
            if (p && q) {
                loc.X1 = p->x;
                loc.Y1 = p->y;
                loc.X2 = q->x;
                loc.Y2 = q->y;
            }
        } else {
            loc.Kind = 0;
        }
        list.push_back(loc);
    }
    return list;
}

// The floor's thickenings, from its file through the loading filter, recomputed on the moved
// plan; none when the file or the floor's objects were refused.
std::optional<std::vector<MashiconRecord>> RefreshedFloor(ComplexStore& store, int32_t floor,
                                                          ThickeningEntry& e) {
    if (store.ObjectsRefused(floor) || !FileExistsNoCase(store.WorkDir(), MashiconFileName(floor)))
        return std::nullopt;
    std::vector<MashiconRecord> list;
    if (!LoadMashicon(list, floor, store.ObjectLists[Slot(floor)].size(), store.WorkDir()))
        return std::nullopt;
    std::swap(list, store.MashiconList);
    RefreshThickenings(store, floor, e);
    std::swap(list, store.MashiconList);
    return list;
}

}  // namespace

void SnapObjectVertices(ComplexStore& store, int32_t floor, const ComplexObjectRecord& object) {
    auto vertices = ObjectVertices(store, floor, object);
    for (const ComplexVertexRecord& v : vertices) {
        const float x = v.X, y = v.Y;
        for (ComplexVertexRecord& w : vertices) {
            if (std::fabs(w.X - x) < 0.01f) w.X = x;
            if (std::fabs(w.Y - y) < 0.01f) w.Y = y;
        }
    }
}

void RecentreObject(ComplexStore& store, int32_t floor, ComplexObjectRecord& object) {
    float minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
    for (const ComplexVertexRecord& v : ObjectVertices(store, floor, object)) {
        minX = std::min(minX, v.X);
        maxX = std::max(maxX, v.X);
        minY = std::min(minY, v.Y);
        maxY = std::max(maxY, v.Y);
    }
    object.Tail.LabelX = (minX + maxX) / 2;
    object.Tail.LabelY = (minY + maxY) / 2;
}

MoveRectangle PlanRectangle(const PlanScreen& view, const ScreenRectangle& band) {
    const auto metres = [](double pixels) { return static_cast<float>(PixelRound(pixels) / 1000.0); };
    return {metres((band.X1 - view.OriginX) / view.Scale), metres((view.OriginY - band.Y1) / view.Scale),
            metres((band.X2 - view.OriginX) / view.Scale), metres((view.OriginY - band.Y2) / view.Scale)};
}

void DrawMoveRectangle(Canvas& canvas, ComplexStore& store, int32_t floor, const PlanScreen& view,
                       const ScreenRectangle& band, const std::function<void(int32_t point)>& drawPointMark) {
    const MoveRectangle r = PlanRectangle(view, band);
    const auto& points = store.GridPointLists[Slot(floor)];
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].State == 1) drawPointMark(static_cast<int32_t>(i));
    const auto screen = [&](float x, float y) {
        return CanvasPoint{view.OriginX + PixelRound(x * view.Scale * 1000),
                           view.OriginY - PixelRound(y * view.Scale * 1000)};
    };
    OutlineRecord& work = store.WorkOutline;
    work = OutlineRecord{};
    work.VertexCount = 4;
    work.X[0] = r.X2, work.Y[0] = r.Y2;
    work.X[1] = r.X2, work.Y[1] = r.Y1;
    work.X[2] = r.X1, work.Y[2] = r.Y1;
    work.X[3] = r.X1, work.Y[3] = r.Y2;
    const int n = LoadOutlineWork(work, store.Polygon, store.WorkTriangles);
    canvas.pen = {kMoveFillColour, 1, PenStyle::Solid, PenMode::Xor};
    canvas.brush = {kMoveFillColour, BrushStyle::Solid};
    for (int t = 0; t < n && t < static_cast<int>(store.WorkTriangles.size()); ++t) {
        const WorkTriangle& tri = store.WorkTriangles[static_cast<std::size_t>(t)];
        canvas.Polygon({screen(tri.X[0], tri.Y[0]), screen(tri.X[1], tri.Y[1]), screen(tri.X[2], tri.Y[2])});
    }
    canvas.pen = {clRed, 1, PenStyle::Solid, PenMode::Xor};
    std::vector<CanvasPoint> sides;
    for (std::size_t i = 0; i <= 4; ++i) sides.push_back(screen(work.X[i % 4], work.Y[i % 4]));
    canvas.Polyline(sides);
}

bool MovePoints(ComplexStore& store, const MoveRectangle& rect, std::string_view xText,
                std::string_view yText, ThickeningEntry& e) {
    const auto dx = ShiftOf(xText);
    if (!dx) return false;
    const auto dy = ShiftOf(yText);
    if (!dy) return false;
    const Shift s{*dx, *dy, PolygonOf(rect)};
    if (s.Inside(0, 0)) {
        store.SaveComplexData();
        Messages().Error(kOriginPointMessage);
        return false;
    }
    for (auto* axes : {&store.AxisXList, &store.AxisYList})
        for (ComplexAxisRecord& a : *axes)
            if (s.Inside(a.X, a.Y)) {
                a.X += s.dx;
                a.Y += s.dy;
            }
    const int32_t current = AppState().CurrentFloor;
    const int32_t floors = std::clamp(Building().FloorCount, 0, kMaxFloors);
    AtomicFileSet set;
    const MoveProgress gauge;
    for (int32_t f = 1; f <= floors; ++f) {
        const auto points = static_cast<int64_t>(store.GridPointLists[Slot(f)].size());
        Progress().SetMaximum(2 * points + static_cast<int64_t>(store.ObjectLists[Slot(f)].size()));
        Progress().SetProgress(0);
        const std::vector<int32_t> moved = MoveGridPoints(store, f, s);
        Progress().SetProgress(points);
        MoveObjects(store, f, s, moved);
        Progress().SetProgress(2 * points + static_cast<int64_t>(store.ObjectLists[Slot(f)].size()));
        if (!store.ObjectsRefused(f))
            set.Add(store.WorkDir() / ComplexObjectLocFileName(f),
                    CountedRecordsImage(ObjectLocations(store, f)));
        for (SlitRecord& slit : store.SlitLists[Slot(f)])
            if (s.Inside(slit.PlanX, slit.PlanY)) {
                slit.PlanX += s.dx;
                slit.PlanY += s.dy;
            }
        for (FixRecord& fix : store.FixLists[Slot(f)])
            if (s.Inside(fix.X, fix.Y)) {
                fix.X += s.dx;
                fix.Y += s.dy;
                fix.X2 += s.dx;
                fix.Y2 += s.dy;
            }
        if (f == current) continue;
        if (const auto thickenings = RefreshedFloor(store, f, e))
            set.Add(store.WorkDir() / MashiconFileName(f), CountedRecordsImage(*thickenings));
    }
    // The current floor's thickenings are the ones in memory, possibly not saved yet.
    if (current >= 1 && current <= floors && !store.ObjectsRefused(current))
        RefreshThickenings(store, current, e);
    store.AddComplexDataFiles(set);
    store.AddObjectFiles(set);
    store.AddGridPointFiles(set);
    store.AddAxisFiles(set);
    store.AddSpanFiles(set);
    set.Commit();
    return true;
}

}  // namespace tesk
