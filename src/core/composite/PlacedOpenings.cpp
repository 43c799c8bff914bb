#include "core/composite/PlacedOpenings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/composite/FixSizes.h"
#include "core/composite/Outline.h"
#include "core/composite/SectionBuild.h"

namespace tesk {

using namespace section;

namespace {

bool ValidPart(const SectionModel& model, int32_t floor, int32_t index) {
    return floor >= 1 && floor <= kMaxFloors && index >= 0 &&
           index < static_cast<int32_t>(model.SectionPartLists[static_cast<std::size_t>(floor)].size());
}

SectionPartRecord& PartAt(SectionModel& model, int32_t floor, int32_t index) {
    return model.SectionPartLists[static_cast<std::size_t>(floor)][static_cast<std::size_t>(index)];
}

std::span<const SectionVertexRecord> PartOutline(const SectionModel& model, int32_t floor,
                                                 const SectionPartRecord& part) {
    return VertexRun(model.SectionVertexLists[static_cast<std::size_t>(floor)], part.FirstVertex,
                     part.EndVertex);
}

// The first and last span of the object on the floor's spans; none when they are not there.
struct WallSpans {
    const ComplexSpanRecord* First = nullptr;
    GeoPoint A{}, B{};  // moved start of the first span, moved end of the last
};

std::optional<WallSpans> SpansOf(const SectionSource& source, int32_t floor,
                                 const ComplexObjectRecord& object) {
    const auto k = source.FirstSpanOf(floor, object.Place.PointOrLine);
    const auto& spans = source.Spans[static_cast<std::size_t>(floor)];
    if (!k || object.Place.FirstSpan < 0 || object.Place.SpanCount < 1) return std::nullopt;
    const std::size_t first = *k + static_cast<std::size_t>(object.Place.FirstSpan);
    const std::size_t last = first + static_cast<std::size_t>(object.Place.SpanCount) - 1;
    if (last >= spans.size()) return std::nullopt;
    const ComplexGridPointRecord* a = source.Point(floor, spans[first].StartPoint);
    const ComplexGridPointRecord* b = source.Point(floor, spans[last].EndPoint);
    if (!a || !b) return std::nullopt;
    return WallSpans{&spans[*k], {a->X + a->MoveX, a->Y + a->MoveY}, {b->X + b->MoveX, b->Y + b->MoveY}};
}

std::vector<const ComplexVertexRecord*> Corners(std::span<const ComplexVertexRecord> outline) {
    std::vector<const ComplexVertexRecord*> corners;
    for (const ComplexVertexRecord& v : outline)
        if (v.Corner != 0) corners.push_back(&v);
    return corners;
}

// The point `distance` round the centre from the start, on the circle of radius `outer`.
GeoPoint ArcPoint(float cx, float cy, GeoPoint start, float radius, float outer, float distance) {
    const float r = std::fabs(radius);
    const float a = ArcAngleRatio(cx + r, cy, cx, cy, start.x, start.y, r);
    const double q = 2 * std::numbers::pi * (a + distance / (2 * std::numbers::pi * r));
    return {static_cast<float>(cx + outer * std::cos(q)), static_cast<float>(cy + outer * std::sin(q))};
}

// An arc wall's point from its own outline: on its outer face, from the start of its arc edge.
std::optional<GeoPoint> ArcWallPoint(std::span<const ComplexVertexRecord> outline,
                                     const ComplexSpanRecord& span, std::optional<GeoPoint> start,
                                     float distance) {
    const auto corners = Corners(outline);
    if (corners.size() < 4 || !IsArc(span.ArcRadius)) return std::nullopt;
    const float r1 = corners[0]->ArcRadius, r3 = corners[2]->ArcRadius;
    const float outer = std::max(std::fabs(r1), std::fabs(r3));
    const ComplexVertexRecord& from = r1 > 0 ? *corners[0] : *corners[2];
    const float r = start ? span.ArcRadius : r1 > 0 ? r1 : r3;
    if (!IsArc(r)) return std::nullopt;
    return ArcPoint(span.ArcCentreX, span.ArcCentreY, start.value_or(GeoPoint{from.X, from.Y}), r, outer,
                    distance);
}

std::vector<GeoPoint> CrossOutline(std::span<const ComplexVertexRecord> outline, const GeoSegment& line,
                                   float extendEdges) {
    std::vector<GeoPoint> found;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const ComplexVertexRecord& v = outline[k];
        const ComplexVertexRecord& w = outline[(k + 1) % outline.size()];
        const GeoSegment edge =
            extendEdges > 0 ? ExtendSegment(v.X, v.Y, w.X, w.Y, extendEdges) : GeoSegment{v.X, v.Y, w.X, w.Y};
        GeoPoint p{};
        if (CrossSegments(line, edge, p)) found.push_back(p);
    }
    return found;
}

GeoPoint Nearest(const std::vector<GeoPoint>& points, GeoPoint to) {
    GeoPoint best = points.front();
    for (const GeoPoint& p : points)
        if (Distance(p, to) < Distance(best, to)) best = p;
    return best;
}

// A straight wall's point: |offset| along its axis from the crossing nearest its start, midway
// between its faces.
std::optional<GeoPoint> StraightWallPoint(std::span<const ComplexVertexRecord> outline,
                                          const WallSpans& spans, float offset) {
    const GeoSegment axis = ExtendSegment(spans.A.x, spans.A.y, spans.B.x, spans.B.y, 10);
    const auto along = CrossOutline(outline, axis, 1);
    if (along.empty()) return std::nullopt;
    const GeoPoint n = Nearest(along, spans.A), m = Nearest(along, spans.B);
    CircleCross c = CrossCircleWithSegment(std::fabs(offset), n.x, n.y, {n.x, n.y, m.x, m.y});
    for (float* v : {&c.X1, &c.X2})
        if (std::fabs(*v - m.x) <= 0.01f) *v = m.x;
    for (float* v : {&c.Y1, &c.Y2})
        if (std::fabs(*v - m.y) <= 0.01f) *v = m.y;
    const GeoPoint c1{c.X1, c.Y1}, c2{c.X2, c.Y2};
    const GeoPoint at = Distance(c1, m) < Distance(c2, m) ? c1 : c2;
    if (at.x >= 9000 || at.y >= 9000) return std::nullopt;
    const GeoSegment across = ExtendSegment(at.x, at.y, at.x - (m.y - n.y), at.y + (m.x - n.x), 10);
    const auto faces = CrossOutline(outline, across, 0);
    if (faces.empty()) return std::nullopt;
    if (faces.size() == 2) return GeoPoint{(faces[0].x + faces[1].x) / 2, (faces[0].y + faces[1].y) / 2};
    return faces.front();
}

constexpr int kHorizontalUnchanged = 0, kLeft = 1, kFromPlan = 2, kRight = 3, kCentred = 4;
constexpr int kVerticalUnchanged = 0, kBottom = 1, kStoredLevel = 2, kTop = 3;

struct Placement {
    int Horizontal = kHorizontalUnchanged;
    int Vertical = kVerticalUnchanged;
};

Placement PlacementOf(int32_t code) {
    switch (code % 100) {
        case 1:
            return {kLeft, kBottom};
        case 2:
            return {kFromPlan, kBottom};
        case 3:
            return {kRight, kBottom};
        case 4:
        case 13:
            return {kLeft, kStoredLevel};
        case 5:
        case 14:
            return {kFromPlan, kStoredLevel};
        case 6:
        case 15:
            return {kRight, kStoredLevel};
        case 7:
            return {kLeft, kTop};
        case 8:
            return {kFromPlan, kTop};
        case 9:
            return {kRight, kTop};
        case 10:
            return {kCentred, kBottom};
        case 11:
            return {kCentred, kStoredLevel};
        case 12:
            return {kCentred, kTop};
        default:
            return {};
    }
}

}  // namespace

std::optional<int32_t> WallObjectOf(const ComplexStore& store, int32_t floor, const SectionPartRecord& part) {
    if (floor < 1 || floor > kMaxFloors) return std::nullopt;
    const auto& objects = store.ObjectLists[static_cast<std::size_t>(floor)];
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const ComplexObjectRecord& o = objects[k];
        if (o.Kind == part.Kind && o.Name == part.Name && o.Place.PointOrLine == part.Ref &&
            o.Place.FirstSpan == part.FirstSpan)
            return static_cast<int32_t>(k);
    }
    return std::nullopt;
}

void PickSectionWall(ComplexStore& store, SectionModel& model, const SectionClick& click,
                     SectionWallPick& pick, SectionEditView& view) {
    const int32_t current = click.CurrentFloor;
    const int32_t floorCount = std::clamp(click.FloorCount, 1, kMaxFloors);
    int32_t first = 1, last = 1;
    bool marking = false;
    if (click.ComplexMode == kComplexModeOpenings) {
        first = last = pick.SectionPickFloor = current;
        marking = click.FloorSetting == 1;
    } else if (click.ComplexMode == kComplexModeSlits) {
        marking = true;
        if (click.FloorSetting == 0)
            first = last = pick.SectionPickFloor = current;
        else
            last = floorCount;
    }
    for (int32_t f = std::max(first, 1); f <= std::min(last, floorCount); ++f) {
        const auto& parts = model.SectionPartLists[static_cast<std::size_t>(f)];
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (parts[k].Color != kUnpickedPartColour && parts[k].Color != kPickedPartColour) continue;
            const auto outline = PartOutline(model, f, parts[k]);
            if (outline.size() < 3 || outline.size() > kOutlineVertices) continue;
            WorkPolygon polygon;
            polygon.Count = static_cast<int32_t>(outline.size());
            for (std::size_t v = 0; v < outline.size(); ++v) {
                polygon.X[v] = outline[v].X;
                polygon.Y[v] = outline[v].Y;
            }
            if (PointInWorkPolygon(polygon, click.SectionClickX, click.SectionClickY, kOutlineRay, 0) != 1)
                continue;
            pick.WorkX1 = outline[0].X;
            pick.WorkY1 = outline[2].Y;
            pick.WorkX2 = outline[2].X;
            pick.WorkY2 = outline[0].Y;
            pick.SectionPickFloor = f;
            pick.SectionPickIndex = static_cast<int32_t>(k);
            // The picked part's wall, not the one selected before it.
            const auto wall = WallObjectOf(store, f, parts[k]);
            view.ShowInfo(std::to_string(wall.value_or(pick.SelectedObjectIndex)));
            break;
        }
    }
    if (!marking) return;

    const bool same = pick.SectionPrevPickFloor == pick.SectionPickFloor &&
                      pick.SectionPrevPickIndex == pick.SectionPickIndex;
    // A previous pick the section no longer holds counts as none.
    if (pick.SectionPrevPickFloor < 9000 && !same &&
        ValidPart(model, pick.SectionPrevPickFloor, pick.SectionPrevPickIndex)) {
        PartAt(model, pick.SectionPrevPickFloor, pick.SectionPrevPickIndex).Color = kUnpickedPartColour;
        if (click.ComplexMode != kComplexModeOpenings) view.DrawUniPartV(0);
    }
    if (!same) {
        if (!ValidPart(model, pick.SectionPickFloor, pick.SectionPickIndex)) return;
        PartAt(model, pick.SectionPickFloor, pick.SectionPickIndex).Color = kPickedPartColour;
        if (click.ComplexMode == kComplexModeOpenings) {
            view.SetOpeningListTag(1);
            view.RepaintSection();
        } else {
            view.DrawUniPartV(1);
        }
        view.FillModeTable();
        const SectionPartRecord& part = PartAt(model, pick.SectionPickFloor, pick.SectionPickIndex);
        if (const auto match = WallObjectOf(store, pick.SectionPickFloor, part)) {
            auto& objects = store.ObjectLists[static_cast<std::size_t>(current)];
            if (pick.SelectedObjectIndex >= 0 &&
                pick.SelectedObjectIndex < static_cast<int32_t>(objects.size())) {
                ComplexObjectRecord& old = objects[static_cast<std::size_t>(pick.SelectedObjectIndex)];
                if (old.Tail.GroupMark < 9000) {
                    old.Place.Colour = kPlanBackgroundColour;
                    view.DrawPlanObject(current, pick.SelectedObjectIndex);
                    view.DrawPickedLine(kPickedLineColour);
                    old.Place.Colour = 0;
                } else {
                    old.Place.Colour = kGroupedColour;
                }
                view.DrawPlanObject(current, pick.SelectedObjectIndex);
            }
            pick.SelectedObjectIndex = *match;
            if (pick.SectionPickFloor == current) {
                objects[static_cast<std::size_t>(*match)].Place.Colour = kSelectedColour;
                view.DrawPlanObject(current, *match);
            }
        }
    }
    pick.SectionPrevPickFloor = pick.SectionPickFloor;
    pick.SectionPrevPickIndex = pick.SectionPickIndex;
}

void PlaceOpeningInPlan(ComplexStore& store, const SectionSource& source, const SectionWallPick& pick,
                        const FixRecord& workFix, float leftX, SectionEditView& view) {
    const int32_t current = source.CurrentFloor;
    const int32_t floor = pick.SectionPickFloor;
    if (current < 1 || current > kMaxFloors || floor < 1 || floor > kMaxFloors) return;
    const float offset = workFix.CompositeA - leftX;
    auto& fixes = store.FixLists[static_cast<std::size_t>(current)];
    const auto& objects = store.ObjectLists[static_cast<std::size_t>(current)];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ComplexObjectRecord& wall = objects[i];
        if (wall.Place.Colour != kSelectedColour && wall.Place.Colour != kGroupedColour) continue;
        const auto spans = SpansOf(source, floor, wall);
        const auto outline = OutlineOf(store, floor, wall);
        std::optional<GeoPoint> at;
        if (spans && wall.State == 0)
            at = StraightWallPoint(outline, *spans, offset);
        else if (spans && wall.State == 2)
            at = ArcWallPoint(OutlineOf(store, current, wall), *spans->First, std::nullopt, offset);
        if (!at || fixes.size() >= kMaxFixPerFloor) {
            view.ShowMessage(std::string(kOpeningNotOnWallMessage) + wall.Name.Text() + ")");
            continue;
        }
        FixRecord fix = workFix;
        fix.WallObject = static_cast<int32_t>(i);
        fix.Street = wall.Place.PointOrLine;
        fix.Segment = wall.Place.FirstSpan;
        fix.X = fix.X2 = at->x;
        fix.Y = fix.Y2 = at->y;
        fixes.push_back(fix);
        view.FillModeTable();
        view.DrawOpeningLabel(static_cast<int32_t>(fixes.size()) - 1);
    }
}

void PlaceOpeningInSection(const ComplexStore& store, const SectionSource& source, const SectionModel& model,
                           int32_t floor, int32_t partIndex, FixRecord& fix) {
    if (!ValidPart(model, floor, partIndex) || store.FixSizeList.empty()) return;
    const SectionPartRecord& part =
        model.SectionPartLists[static_cast<std::size_t>(floor)][static_cast<std::size_t>(partIndex)];
    const auto& stations = model.SectionMemberLists[static_cast<std::size_t>(floor)];
    if (part.FirstSpan < 0 || part.FirstSpan >= static_cast<int32_t>(stations.size())) return;
    const Placement placement = PlacementOf(fix.Position);
    if (placement.Horizontal == kHorizontalUnchanged) return;
    const float s = stations[static_cast<std::size_t>(part.FirstSpan)].Position;
    float minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
    for (const SectionVertexRecord& v : PartOutline(model, floor, part)) {
        minX = std::min(minX, v.X);
        maxX = std::max(maxX, v.X);
        minY = std::min(minY, v.Y);
        maxY = std::max(maxY, v.Y);
    }
    GeoPoint start{};
    if (const auto k = source.FirstSpanOf(floor, part.Ref)) {
        const auto& spans = source.Spans[static_cast<std::size_t>(floor)];
        const std::size_t at = *k + static_cast<std::size_t>(part.FirstSpan);
        if (at >= spans.size()) return;
        const ComplexGridPointRecord* g = source.Point(floor, spans[at].StartPoint);
        if (!g) return;
        start = {g->X + g->MoveX, g->Y + g->MoveY};
    }
    // A type no longer registered has no size to place the opening by.
    const FixSizeRecord* size = RegisteredFixSize(store.FixSizeList, OpeningTypeName(fix));
    if (!size) return;
    const float w = size->MaxX - size->MinX, h = std::fabs(size->MaxY - size->MinY);

    float x = fix.CompositeA;
    switch (placement.Horizontal) {
        case kLeft:
            x = minX + w / 2;
            break;
        case kRight:
            x = maxX - w / 2;
            break;
        case kCentred:
            x = minX + (maxX - minX) / 2;
            break;
        default:
            x = s + Distance(start, {fix.X, fix.Y});
            if (x + w / 2 >= maxX) x = maxX - w / 2 - w / 10;
            if (x - w / 2 <= minX) x = minX + w / 2 + w / 20;
    }
    float y = fix.CompositeB;
    if (placement.Vertical == kBottom) {
        y = minY + h / 2;
    } else if (placement.Vertical == kTop) {
        y = maxY - h / 2;
    } else if (fix.CompositeB > 9000) {
        y = (minY + maxY) / 2;
    } else {
        float below = 0;
        for (int32_t f = 1; f <= std::min(source.FloorCount, kMaxFloors); ++f) {
            const float next = below + source.Height(f);
            if (next > fix.CompositeB) {
                y = fix.CompositeB - below + minY;
                break;
            }
            below = next;
        }
    }
    fix.CompositeA = x;
    fix.CompositeB = y;
}

std::optional<GeoPoint> PointOnWall(const ComplexStore& store, const SectionSource& source, int32_t floor,
                                    int32_t objectIndex, float distance) {
    if (floor < 1 || floor > kMaxFloors) return std::nullopt;
    const auto& objects = store.ObjectLists[static_cast<std::size_t>(floor)];
    if (objectIndex < 0 || objectIndex >= static_cast<int32_t>(objects.size())) return std::nullopt;
    const ComplexObjectRecord& wall = objects[static_cast<std::size_t>(objectIndex)];
    const auto spans = SpansOf(source, floor, wall);
    const auto outline = OutlineOf(store, floor, wall);
    if (!spans) return std::nullopt;
    if (wall.State == 2) return ArcWallPoint(outline, *spans->First, spans->A, distance);
    if (wall.State != 0) return std::nullopt;
    const auto corners = Corners(outline);
    if (corners.size() < 2) return std::nullopt;
    const GeoPoint c1{corners[0]->X, corners[0]->Y}, c2{corners[1]->X, corners[1]->Y};
    const float length = Distance(c1, c2);
    if (length <= 0) return std::nullopt;
    return GeoPoint{c1.x + (c2.x - c1.x) * distance / length, c1.y + (c2.y - c1.y) * distance / length};
}

}  // namespace tesk
