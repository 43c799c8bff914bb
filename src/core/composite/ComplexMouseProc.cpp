#include "core/composite/ComplexMouseProc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/FixSizes.h"
#include "core/composite/FormworkFaces.h"
#include "core/composite/OpeningLabels.h"
#include "core/composite/SectionBuild.h"
#include "core/composite/Slits.h"
#include "core/composite/ViewPanels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

using mouse_lists::FloorCount;
using mouse_lists::InList;
using mouse_lists::Slot;

GeoSegment Extended(const GeoSegment& s, float d) { return ExtendSegment(s.x1, s.y1, s.x2, s.y2, d); }

std::optional<GeoPoint> Crossing(const GeoSegment& a, const GeoSegment& b) {
    GeoPoint p{};
    if (!CrossSegments(a, b, p)) return std::nullopt;
    return p;
}

GeoPoint Direction(const GeoSegment& s) { return {s.x2 - s.x1, s.y2 - s.y1}; }

// The base of the member: the column edge itself, or the whole axis of a beam or wall.
std::optional<GeoSegment> ReferenceOf(const ComplexFloorData& floor, const ComplexObjectRecord& o,
                                      const GeoSegment& edge) {
    if (o.Kind == 1) return edge;
    if (o.Kind != 2 && o.Kind != 5) return std::nullopt;
    const auto first = std::ranges::find_if(
        floor.Spans, [&](const ComplexSpanRecord& s) { return s.LineIndex == o.Place.PointOrLine; });
    if (first == floor.Spans.end() || o.Place.SpanCount < 1) return std::nullopt;
    const auto u = static_cast<int32_t>(first - floor.Spans.begin()) + o.Place.FirstSpan;
    const auto a = floor.SpanChord(u), b = floor.SpanChord(u + o.Place.SpanCount - 1);
    if (!a || !b) return std::nullopt;
    return GeoSegment{a->x1, a->y1, b->x2, b->y2};
}

// The item text without its first character, up to its first blank.
std::string MemberTypeName(const std::vector<std::string>& items, int32_t index) {
    if (!InList(items, index)) return {};
    const std::string& item = items[static_cast<std::size_t>(index)];
    std::size_t start = 0;
    if (!item.empty()) {
        start = 1;
        while (start < item.size() && (static_cast<unsigned char>(item[start]) & 0xC0) == 0x80) ++start;
    }
    const std::string rest = item.substr(start);
    return rest.substr(0, rest.find(' '));
}

void AuxFirstClick(ComplexMouse& m, Canvas& canvas) {
    ComplexWindowState& s = m.Window().State();
    ComplexMouseFields& f = m.Fields();
    AuxClickState& aux = f.Aux;
    s.PlanHighlightOn = false;
    const ComplexFloorData floor = m.Floor();
    const auto edge = floor.ObjectEdge(f.PickedLine, s.HoveredObject);
    if (!edge) return;
    aux.Placement.AuxStartEdge = *edge;
    const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(f.PickedLine)];
    if (const auto ref = ReferenceOf(floor, o, *edge)) {
        aux.Placement.AuxRefSegment = *ref;
        aux.Placement.AuxFirstPoint = {ref->x1, ref->y1};
    }
    aux.Placement.AuxRefDirection = Direction(aux.Placement.AuxRefSegment);
    aux.Placement.PickedObject = f.PickedLine;
    canvas.pen = {clRed, 1, PenStyle::Solid, PenMode::Copy};
    canvas.brush.style = BrushStyle::Clear;
    const int px = m.View.PlanX(aux.Placement.AuxRefSegment.x1),
              py = m.View.PlanY(aux.Placement.AuxRefSegment.y1);
    canvas.Ellipse(px - 3, py - 3, px + 4, py + 4);
    canvas.brush.style = BrushStyle::Solid;
    s.ComplexSubMode = 1;
    if (s.AuxTargetKind == 3 || s.AuxTargetKind == 4) s.AuxTargetKind += 10;
}

void AuxSecondClick(ComplexMouse& m) {
    ComplexWindowState& s = m.Window().State();
    AuxClickState& aux = m.Fields().Aux;
    if (!aux.Hover.AuxHoverShown) {
        s.ComplexSubMode = 2;
        m.Window().Host().RepaintPlan();
        return;
    }
    const ComplexFloorData floor = m.Floor();
    const auto hovered = aux.Hover.AuxHoverEdge > 8999
                             ? floor.SpanChord(aux.Hover.AuxHoverItem)
                             : floor.ObjectEdge(aux.Hover.AuxHoverItem, aux.Hover.AuxHoverEdge);
    const auto p =
        hovered ? Crossing(Extended(aux.Placement.AuxRefSegment, 10), Extended(*hovered, 10)) : std::nullopt;
    if (!p) {
        Messages().Notice(kNoCrossingMessage);
        return;
    }
    aux.Placement.AuxFirstPoint = *p;
    m.Window().Host().RepaintPlan();
}

void AuxThirdClick(ComplexMouse& m) {
    ComplexWindowState& s = m.Window().State();
    ComplexStore& store = m.Window().Store();
    AuxClickState& aux = m.Fields().Aux;
    auto& band = aux.Shown.Band;
    const auto crossSides = [&](const GeoSegment& line, std::size_t first, std::size_t second) {
        if (const auto p = Crossing(Extended({band[1].x, band[1].y, band[2].x, band[2].y}, 5), line))
            band[first] = *p;
        if (const auto p = Crossing(Extended({band[3].x, band[3].y, band[0].x, band[0].y}, 5), line))
            band[second] = *p;
    };
    const bool outline = s.AuxTargetKind == 13 || s.AuxTargetKind == 14;
    bool chainEnds = !outline;
    if (aux.Hover.AuxHoverShown) {
        crossSides(Extended(aux.Hover.AuxEndEdge, 30), 2, 3);
        if (aux.Hover.AuxHoverEdge < 9000 && outline) chainEnds = true;
    }
    if (s.AuxTargetKind > 0) {
        crossSides(Extended(aux.Placement.AuxStartEdge, 30), 1, 0);
        const std::array<GeoPoint, 2> ends{
            GeoPoint{aux.Placement.AuxStartEdge.x1, aux.Placement.AuxStartEdge.y1},
            GeoPoint{aux.Placement.AuxStartEdge.x2, aux.Placement.AuxStartEdge.y2}};
        const auto snap = [&]() -> std::optional<GeoPoint> {
            for (std::size_t c = 0; c < 2; ++c)
                for (const GeoPoint& e : ends)
                    if (std::hypot(e.x - band[c].x, e.y - band[c].y) < 0.01f)
                        return GeoPoint{e.x - band[c].x, e.y - band[c].y};
            return std::nullopt;
        }();
        if (snap)
            for (GeoPoint& c : band) c = {c.x + snap->x, c.y + snap->y};
    }

    const std::size_t fl = Slot(m.CurrentFloor());
    auto& points = store.GridPointLists[fl];
    auto& spans = store.SpanLists[fl];
    const auto first = static_cast<int32_t>(points.size());
    for (const GeoPoint& p : {aux.Placement.AuxFoot, aux.Placement.AuxEndPoint}) {
        ComplexGridPointRecord g;
        g.X = p.x;
        g.Y = p.y;
        points.push_back(g);
    }
    // One above the largest line index: the floor's last span need not carry the largest.
    int32_t line = 0;
    for (const ComplexSpanRecord& sp : spans) line = std::max(line, sp.LineIndex + 1);
    ComplexSpanRecord span;
    span.LineIndex = line;
    span.StartPoint = first;
    span.EndPoint = first + 1;
    spans.push_back(span);
    store.LinesChanged.set(fl);

    const int32_t target = s.AuxTargetKind;
    if (target == -1 || target == 0 || target == 2 || target == 5) {
        auto& vertices = store.VertexLists[fl];
        ComplexObjectRecord o;
        o.Kind = target;
        o.Name.Set(MemberTypeName(s.FixtureItems, aux.AuxMemberType));
        o.Place.PointOrLine = line;
        o.Place.SpanCount = 1;
        const float level = target == 5 ? 9999.0f : 0.0f;
        o.Place.Level1 = o.Place.Level2 = level;
        o.FirstVertex = static_cast<int32_t>(vertices.size());
        o.EndVertex = o.FirstVertex + 4;
        for (const GeoPoint& c : band) {
            ComplexVertexRecord v;
            v.X = c.x;
            v.Y = c.y;
            vertices.push_back(v);
        }
        store.ObjectLists[fl].push_back(o);
    }
    m.Window().Host().RepaintPlan();
    if (chainEnds) {
        aux.Hover.AuxHoverShown = false;
        s.ComplexSubMode = 0;
        return;
    }
    aux.Placement.AuxStartEdge =
        aux.Placement.AuxRefSegment = {aux.Placement.AuxFoot.x, aux.Placement.AuxFoot.y,
                                       aux.Placement.AuxEndPoint.x, aux.Placement.AuxEndPoint.y};
    aux.Placement.AuxFirstPoint = aux.Placement.AuxFoot;
    aux.Placement.AuxFoot = aux.Placement.AuxEndPoint;
    aux.Placement.AuxRefDirection = Direction(aux.Placement.AuxRefSegment);
}

}  // namespace

void TakeAuxSettings(ComplexMouse& mouse) {
    const ComplexWindowState& s = mouse.Window().State();
    const ComplexStore& store = mouse.Window().Store();
    AuxClickState& aux = mouse.Fields().Aux;
    AuxPlacement& p = aux.Placement;
    p.AuxTargetKind = s.AuxTargetKind;
    p.MemberWidth = 0;
    const auto type = static_cast<std::size_t>(aux.AuxMemberType);
    const auto& girders = store.GirderLists[Slot(mouse.CurrentFloor())];
    if (s.AuxTargetKind == 2 && InList(girders, aux.AuxMemberType))
        p.MemberWidth = girders[type].Sections[2].Width;
    if (s.AuxTargetKind == 5 && InList(store.WallList, aux.AuxMemberType))
        p.MemberWidth = store.WallList[type].TopThickness;
    p.FreeAngle = s.CheckBox9Checked;
    p.SnapDivisions = s.SnapDivisions;
    p.PlanScrollX = s.PlanScrollX;
    p.PlanScrollY = s.PlanScrollY;
}

void AuxClick(ComplexMouse& mouse, Canvas& canvas) {
    switch (mouse.Window().State().ComplexSubMode) {
        case 0:
            AuxFirstClick(mouse, canvas);
            break;
        case 1:
            AuxSecondClick(mouse);
            break;
        case 2:
            AuxThirdClick(mouse);
            break;
        default:
            break;
    }
}

// --- formwork ---

namespace {

void FrameLineClick(ComplexMouse& m) {
    ComplexWindowState& s = m.Window().State();
    ComplexMouseFields& f = m.Fields();
    auto& points = m.Window().Store().GridPointLists[Slot(m.CurrentFloor())];
    if (!InList(points, s.HoveredObject)) return;
    ComplexGridPointRecord& g = points[static_cast<std::size_t>(s.HoveredObject)];
    if (g.State != 0) {
        g.State = 0;
        f.FrameLineStart.x = -9999;
    } else {
        g.State = 1;
    }
    const GeoPoint p{g.X + g.MoveX, g.Y + g.MoveY};
    if (f.FrameLineStart.x < -9000) {
        f.FrameLineStart.x = 9999;
    } else if (f.FrameLineStart.x > 9000) {
        f.FrameLineStart = p;
        f.FrameLineStartPoint = s.HoveredObject;
    } else {
        FrameLineRecord line;
        line.X1 = f.FrameLineStart.x;
        line.Y1 = f.FrameLineStart.y;
        line.X2 = p.x;
        line.Y2 = p.y;
        m.FrameLines.push_back(line);
        f.FrameLineStart.x = 9999;
        if (InList(points, f.FrameLineStartPoint))
            points[static_cast<std::size_t>(f.FrameLineStartPoint)].State = 0;
        g.State = 0;
    }
    m.Window().Host().RepaintPlan();
}

bool Near(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by) < 0.005f; }

// Each clipped beam piece of the new region traced again as its own group, from the edge of its
// object that matches it.
void TraceRegionGroups(const FormworkFloor& floor, FormworkModel& model) {
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (region == nullptr) return;
    const std::vector<RegionSegmentRecord> segments(model.RegionSegmentList.begin() + region->FirstPiece,
                                                    model.RegionSegmentList.begin() + region->EndPiece);
    int32_t group = 1000;
    for (const RegionSegmentRecord& seg : segments) {
        if (seg.Group < 1 || seg.Kind != 0 || !InList(floor.Objects, seg.ObjectIndex)) continue;
        const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(seg.ObjectIndex)];
        for (int32_t v = o.FirstVertex; v < o.EndVertex; ++v) {
            const int32_t next = v + 1 < o.EndVertex ? v + 1 : o.FirstVertex;
            if (!InList(floor.Vertices, v) || !InList(floor.Vertices, next)) break;
            const ComplexVertexRecord &a = floor.Vertices[static_cast<std::size_t>(v)],
                                      &b = floor.Vertices[static_cast<std::size_t>(next)];
            const bool same = Near(a.X, a.Y, seg.StartX, seg.StartY) && Near(b.X, b.Y, seg.EndX, seg.EndY);
            const bool reversed =
                Near(a.X, a.Y, seg.EndX, seg.EndY) && Near(b.X, b.Y, seg.StartX, seg.StartY);
            if (!same && !reversed) continue;
            model.PickedObjectIndex = seg.ObjectIndex;
            model.PickedEdgeIndex = v - o.FirstVertex;
            TraceDesignatedRegion(floor, model, group++);
            break;
        }
    }
}

// The section source of the current floor along the picked line, as the formwork engine reads it.
SectionSource FormworkSource(ComplexMouse& m) {
    return SectionSourceOf(m.Window().Store(), FloorCount(), m.CurrentFloor(), m.Fields().PickedLine,
                           Building().ProjectHeader.FloorHeights);
}

FormworkFloor FormworkFloorOf(ComplexMouse& m, const SectionSource& source) {
    ComplexStore& store = m.Window().Store();
    const std::size_t fl = Slot(m.CurrentFloor());
    return {store.ObjectLists[fl], store.VertexLists[fl], source};
}

void DesignateRegion(ComplexMouse& m, int x, int y) {
    ComplexMain& w = m.Window();
    ComplexWindowState& s = w.State();
    ComplexMouseFields& f = m.Fields();
    const SectionSource source = FormworkSource(m);
    const FormworkFloor floor = FormworkFloorOf(m, source);
    FormworkModel& model = m.Formwork;
    const GeoPoint p = m.PlanMetres(x, y);
    FindNearestObjectEdge(floor, model, {1, 2, 0, 0, 0}, p.x, p.y);
    f.PickedLine = model.PickedObjectIndex;
    s.HoveredObject = model.PickedEdgeIndex;
    if (s.CheckBox1Checked) ShowSectionView(w);
    if (s.CheckBox11Checked) ShowCalcSheet(w);
    const TraceResult traced = TraceDesignatedRegion(floor, model, kRoomTrace);
    if (traced == TraceResult::SelectedRegion) {
        s.OpeningGhost = 2;
        s.FixtureIndex = model.FormworkRegionItem;
        if (const FormworkRegionRecord* r = CurrentRegion(model)) ShowRegionEntries(w, *r);
    } else if (FormworkRegionRecord* region = CurrentRegion(model);
               traced == TraceResult::NewRegion && region) {
        region->Interior = IsInteriorRegion(floor, model) ? 1 : 0;
        if (region->Interior != 0)
            AddRegionBeams(floor, model);
        else
            RotateRegionSegments(model);
        TraceRegionGroups(floor, model);
        region = CurrentRegion(model);
        if (region != nullptr)
            s.RegionNameText =
                "No." + std::to_string(s.FixtureIndex + 1) + (region->Interior != 0 ? " 内部" : " 外部");
        FillRegionList(w);
    }
    s.OpeningGhost = 0;
    StoreRegionEntries(w);
    s.ComplexSubMode = kComplexSilverSubMode;
    if (s.CheckBox1Checked) {
        ShowSectionView(w);
        m.MouseView().BuildFormworkFaces();
    }
    if (s.CheckBox11Checked) ShowCalcSheet(w);
    w.Host().RepaintPlan();
}

}  // namespace

bool AuxPreviewing(const ComplexWindowState& s) {
    return s.ComplexMode == kModeAuxiliary && (s.ComplexSubMode == 1 || s.ComplexSubMode == 2);
}

void MarkOpeningsInBand(ComplexMouse& mouse, const WorkPolygon& band) {
    ComplexMain& w = mouse.Window();
    ComplexWindowState& s = w.State();
    ComplexStore& store = w.Store();
    const std::size_t fl = mouse_lists::Slot(mouse.CurrentFloor());
    if (SelectOpeningsInBand(s.ComplexMode, band, store.ObjectLists[fl], store.FixLists[fl],
                             store.SlitLists[fl], s.ComplexSubMode))
        s.PopupEnabled[static_cast<std::size_t>(ComplexPopup::Cut)] = true;
    w.Host().RepaintPlan();
}

void BuildRegionFaces(ComplexMouse& mouse, int32_t width, int32_t height) {
    const SectionSource source = FormworkSource(mouse);
    const FaceView faces = BuildFormworkFaces(FormworkFloorOf(mouse, source), mouse.Formwork,
                                              mouse.Window().Store().ExtraOutlineList, width, height);
    mouse.View.SectionScale = faces.FaceScale;
    mouse.View.SectionOriginX = faces.FaceOriginX;
    mouse.View.SectionOriginY = faces.FaceOriginY;
}

void FormworkClick(ComplexMouse& mouse, int x, int y) {
    if (mouse.Window().State().CheckBox9Checked)
        FrameLineClick(mouse);
    else
        DesignateRegion(mouse, x, y);
}

// --- section and detail views ---

namespace {

GeoPoint SectionMetres(const ComplexView& v, int x, int y, int originX, int originY) {
    const float k = v.SectionScale * 1000;
    if (k == 0) return {0, 0};
    return {static_cast<float>(x - originX) / k, static_cast<float>(originY - y) / k};
}

void DrawSectionSegment(Canvas& canvas, const ComplexView& view, const GeoSegment& s, Color colour,
                        PenStyle style = PenStyle::Solid) {
    canvas.pen = {colour, 1, style, PenMode::Copy};
    canvas.MoveTo(view.SectionX(s.x1), view.SectionY(s.y1));
    canvas.LineTo(view.SectionX(s.x2), view.SectionY(s.y2));
    canvas.pen.style = PenStyle::Solid;
}

bool Crosses(const GeoSegment& a, const GeoSegment& probe) {
    GeoPoint p{};
    return CrossSegments(a, probe, p);
}

// The section cursor snapped to the divisions, and the wall part under it picked.
void PickWallUnderCursor(ComplexMouse& mouse, int x, int y) {
    ComplexWindowState& s = mouse.Window().State();
    ComplexMouseFields& f = mouse.Fields();
    const ComplexView& v = mouse.View;
    const GeoPoint c = SectionMetres(v, x, y, v.SectionOriginX, v.SectionOriginY);
    const auto snap = [&](float value) {
        return s.SnapDivisions != 0 ? std::round(value * s.SnapDivisions) / s.SnapDivisions : value;
    };
    mouse.Window().State().SectionCursorX = snap(c.x);
    mouse.Window().State().SectionCursorY = snap(c.y);
    const auto mm = [&](int pixels) {
        return v.SectionScale != 0 ? static_cast<float>(PixelRound(pixels / v.SectionScale)) / 1000 : 0.0f;
    };
    SectionClick click;
    click.ComplexMode = s.ComplexMode;
    click.FloorSetting = s.RadioGroup1Index == 1 ? 1 : 0;
    click.SectionClickX = mm(x - v.SectionOriginX);
    click.SectionClickY = mm(v.SectionOriginY - y);
    click.FloorCount = FloorCount();
    click.CurrentFloor = mouse.CurrentFloor();
    PickSectionWall(mouse.Window().Store(), mouse.Section, click, f.WallPick, mouse.MouseView());
    s.SectionFloor = f.WallPick.SectionPickFloor;
    if (f.WallPick.SelectedObjectIndex >= 0) s.RepresentativeBeam = f.WallPick.SelectedObjectIndex;
}

// The box of the picked wall part: left, right, bottom, top.
struct WallBox {
    float L = 0, R = 0, B = 0, T = 0;
};
WallBox PickedWallBox(const SectionWallPick& pick) {
    return {std::min(pick.WorkX1, pick.WorkX2), std::max(pick.WorkX1, pick.WorkX2), pick.WorkY1, pick.WorkY2};
}

// The outline of a size placed at a section point, its whole-wall vertices on the wall's box.
WorkPolygon PlacedOutline(const FixSizeRecord& size, GeoPoint at, const WallBox& box) {
    WorkPolygon polygon;
    polygon.Count = std::clamp(size.PointCount, 0, static_cast<int32_t>(size.X.size()));
    for (std::size_t i = 0; i < static_cast<std::size_t>(polygon.Count); ++i) {
        const float vx = size.X[i], vy = size.Y[i];
        polygon.X[i] = vx < -4000 ? box.L : vx > 4000 ? box.R : at.x + vx;
        polygon.Y[i] = vy < -4000 ? box.B : vy > 4000 ? box.T : at.y - vy;
    }
    return polygon;
}

// Deletes the first opening of the representative wall that holds the cursor.
bool DeleteOpeningAtCursor(ComplexMouse& mouse, const WallBox& box) {
    ComplexStore& store = mouse.Window().Store();
    auto& fixes = store.FixLists[Slot(mouse.CurrentFloor())];
    for (auto it = fixes.begin(); it != fixes.end(); ++it) {
        if (it->WallObject != mouse.Window().State().RepresentativeBeam) continue;
        const FixSizeRecord* size = RegisteredFixSize(store.FixSizeList, OpeningTypeName(*it));
        if (size == nullptr) continue;
        const WorkPolygon outline = PlacedOutline(*size, {it->CompositeA, it->CompositeB}, box);
        if (PointInWorkPolygon(outline, mouse.Window().State().SectionCursorX,
                               mouse.Window().State().SectionCursorY, kOutlineRay) != 1)
            continue;
        fixes.erase(it);
        return true;
    }
    return false;
}

// The edge of an opening on the picked wall part under the probe, with the side code of a slit
// along it: 4 left, 5 bottom, 6 right, 7 top; 8 to 11 where the opening lies on the wall's
// border on that side.
struct OpeningEdge {
    GeoSegment Edge{};
    int32_t Code = 0;
};
std::optional<OpeningEdge> OpeningEdgeAt(ComplexMouse& mouse, const SectionPartRecord& part,
                                         const GeoSegment& probe) {
    const ComplexWindowState& s = mouse.Window().State();
    ComplexStore& store = mouse.Window().Store();
    const WallBox box = PickedWallBox(mouse.Fields().WallPick);
    for (FixRecord& fix : store.FixLists[Slot(s.SectionFloor)]) {
        if (fix.Street != part.Ref || fix.Segment != part.FirstSpan) continue;
        const FixSizeRecord* type = RegisteredFixSize(store.FixSizeList, OpeningTypeName(fix));
        if (type == nullptr) continue;
        const FixSizeRecord& size = *type;
        if (fix.CompositeA > 9000)
            PlaceOpeningOnSection(mouse, s.SectionFloor, mouse.Fields().WallPick.SectionPickIndex, fix);
        const WorkPolygon outline = PlacedOutline(size, {fix.CompositeA, fix.CompositeB}, box);
        if (outline.Count < 2) continue;
        const auto count = static_cast<std::size_t>(outline.Count);
        const auto [minX, maxX] = std::minmax_element(outline.X.begin(), outline.X.begin() + outline.Count);
        const auto [minY, maxY] = std::minmax_element(outline.Y.begin(), outline.Y.begin() + outline.Count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = (i + 1) % count;
            const GeoSegment e{outline.X[i], outline.Y[i], outline.X[j], outline.Y[j]};
            if (!Crosses(e, probe)) continue;
            int32_t code = 0;
            if (std::fabs(e.x1 - e.x2) < 0.001f)
                code = std::fabs(e.x1 - *minX) >= std::fabs(e.x1 - *maxX) ? 6 : 4;
            else
                code = std::fabs(e.y1 - *maxY) >= std::fabs(e.y1 - *minY) ? 5 : 7;
            // The opening against the wall's border on that side, by its placement code.
            static constexpr std::array<std::array<int32_t, 4>, 4> kBorder{
                {{1, 4, 7, 13}, {1, 2, 3, 10}, {3, 6, 9, 15}, {7, 8, 9, 12}}};
            const auto& border = kBorder[static_cast<std::size_t>(code - 4)];
            if (std::ranges::find(border, fix.Position % 100) != border.end()) code += 4;
            return OpeningEdge{e, code};
        }
    }
    return std::nullopt;
}

// The free opening dragged open becomes a new opening size of its width and height, at most
// the wall part's ("8888" then), and the size to place.
void FreeOpeningClick(ComplexMouse& mouse, Canvas& canvas) {
    ComplexWindowState& s = mouse.Window().State();
    ComplexStore& store = mouse.Window().Store();
    const WallBox box = PickedWallBox(mouse.Fields().WallPick);
    const FixSizeRecord& work = mouse.FreeOpening.Work;
    const float width = work.MaxX - work.MinX, height = work.MaxY - work.MinY;
    const auto text = [](float v, float room) { return v > room ? std::string("8888") : FloatToStr3(v); };
    const int32_t index =
        AddFreeOpening(store.FixSizeList, text(width, box.R - box.L), text(height, box.T - box.B));
    mouse.FreeOpening.OpeningGhost = 2;
    DrawFreeOpeningV(canvas, mouse.View, mouse.FreeOpening,
                     {mouse.Window().State().SectionCursorX, mouse.Window().State().SectionCursorY},
                     {box.L, box.B}, store.FixSizeList.size());
    mouse.FreeOpening.OpeningGhost = 1;
    FillFixtureList(mouse.Window());
    s.FixtureIndex = s.PlacingFixSize = index;
    s.CheckBox9Checked = false;
}

void PlaceOpeningClick(ComplexMouse& mouse) {
    ComplexWindowState& s = mouse.Window().State();
    ComplexStore& store = mouse.Window().Store();
    const ComplexMouseFields& f = mouse.Fields();
    const WallBox box = PickedWallBox(f.WallPick);
    if (DeleteOpeningAtCursor(mouse, box)) {
        s.OpeningGhost = 3;
        FillModeTable(mouse.Window());
        mouse.Window().Host().RepaintPlan();
        mouse.Window().Host().RepaintSection();
        return;
    }
    if (!InList(store.FixSizeList, s.PlacingFixSize)) return;
    const FixSizeRecord& size = store.FixSizeList[static_cast<std::size_t>(s.PlacingFixSize)];
    const OpeningPlacement placed =
        PlaceOnWallPart(size, {mouse.Window().State().SectionCursorX, mouse.Window().State().SectionCursorY},
                        box.L, box.R, box.B, box.T);
    FixRecord work;
    SetOpeningTypeName(work, size.Name.Text());
    work.Position = placed.Code;
    work.CompositeA = placed.X;
    work.CompositeB = placed.Y;
    s.OpeningGhost = 1;
    const SectionSource source = SectionSourceOf(store, FloorCount(), mouse.CurrentFloor(), f.PickedLine,
                                                 Building().ProjectHeader.FloorHeights);
    PlaceOpeningInPlan(store, source, f.WallPick, work, box.L, mouse.MouseView());
    mouse.Window().Host().RepaintSection();
}

}  // namespace

void PlaceOpeningOnSection(ComplexMouse& mouse, int32_t floor, int32_t part, FixRecord& fix) {
    const ComplexStore& store = mouse.Window().Store();
    const SectionSource source =
        SectionSourceOf(store, FloorCount(), mouse.CurrentFloor(), mouse.Fields().PickedLine,
                        Building().ProjectHeader.FloorHeights);
    PlaceOpeningInSection(store, source, mouse.Section, floor, part, fix);
}

std::optional<GeoPoint> DragFixtureOutline(ComplexMouse& mouse, Canvas& canvas, int x, int y) {
    ComplexWindowState& s = mouse.Window().State();
    FreeOpeningDrag& drag = mouse.FixtureDrag;
    const WallBox box = PickedWallBox(mouse.Fields().WallPick);
    drag.OpeningGhost = s.OpeningGhost;
    const auto at = DrawFixtureV(
        canvas, mouse.View, drag, x, y, s.SnapDivisions, mouse.Window().Store().FixSizeList, s.PlacingFixSize,
        [&box](GeoPoint) {
            return WallPartBox{box.L, box.B, box.R, box.T};
        },
        mouse.Fields().Notes);
    s.OpeningGhost = drag.OpeningGhost;
    return at;
}

void EraseFixtureOutline(ComplexMouse& mouse, Canvas& canvas) {
    ComplexWindowState& s = mouse.Window().State();
    if (s.ComplexMode != kModeOpenings || s.OpeningGhost != 0) return;
    s.OpeningGhost = 2;
    const FreeOpeningDrag& drag = mouse.FixtureDrag;
    DragFixtureOutline(mouse, canvas, mouse.View.SectionX(drag.DragX), mouse.View.SectionY(drag.DragY));
}

void SectionPress(ComplexMouse& mouse, MouseShift shift) { mouse.Window().State().MouseDownShift = shift; }

void SectionMouseMoveDispatch(ComplexMouse& mouse, Canvas& canvas, int x, int y) {
    ComplexWindowState& s = mouse.Window().State();
    ComplexMouseFields& f = mouse.Fields();
    if (!s.SectionShown) return;
    switch (s.ComplexMode) {
        case kModeThickening:
            if (mouse.Window().State().RangePickActive) HoverRangeLine(mouse, canvas, x, y);
            if (f.RangeClicked) {
                SetRangePanelRows(mouse.Window());
                mouse.MouseView().ShowRangePanelRows();
            }
            break;
        case kModeOpenings:
            if (s.CheckBox9Checked) {
                s.PlacingFixSize = -1;
                PickWallUnderCursor(mouse, x, y);
                const WallBox box = PickedWallBox(f.WallPick);
                mouse.FreeOpening.TypedWidth = s.FreeOpeningW;
                mouse.FreeOpening.TypedHeight = s.FreeOpeningH;
                f.InfoText = DrawFreeOpeningV(
                    canvas, mouse.View, mouse.FreeOpening,
                    {mouse.Window().State().SectionCursorX, mouse.Window().State().SectionCursorY},
                    {box.L, box.B}, mouse.Window().Store().FixSizeList.size());
                break;
            }
            if (s.OpeningGhost == 3) {
                mouse.Window().Host().RepaintSection();
                s.OpeningGhost = 1;
            }
            s.PlacingFixSize = s.FixtureIndex;
            if (s.PlacingFixSize < 0) {
                if (!std::exchange(f.NoFixtureTypeNoted, true)) f.Notes.push_back(kNoFixtureTypeMessage);
                break;
            }
            f.NoFixtureTypeNoted = false;
            PickWallUnderCursor(mouse, x, y);
            mouse.MouseView().DrawFixtureV(x, y);
            mouse.MouseView().RepaintRulers();
            break;
        case kModeSlits:
            HoverSectionSlitTarget(mouse, canvas, x, y);
            if (s.RepresentativeBeam != f.TableRepresentative || f.LastPickedSectionPart[0] != s.SectionFloor)
                FillModeTable(mouse.Window());
            f.TableRepresentative = s.RepresentativeBeam;
            break;
        default:
            break;
    }
}

void HoverRangeLine(ComplexMouse& mouse, Canvas& canvas, int x, int y) {
    ComplexWindowState& s = mouse.Window().State();
    ComplexMouseFields& f = mouse.Fields();
    const ComplexView& v = mouse.View;
    const GeoPoint c = SectionMetres(v, x, y, v.SectionOriginX, v.SectionOriginY);
    mouse.Window().State().SectionCursorX = c.x;
    mouse.Window().State().SectionCursorY = c.y;
    f.RangeOnReferenceLine = false;
    const GeoSegment probe = ProbeDiagonals(c, ProbeHalf(v.SectionScale))[0];
    std::optional<GeoSegment> hit;
    int32_t part = kNoObject, vertex = kNoObject;
    for (int32_t fl = 1; fl <= FloorCount() && !hit; ++fl) {
        const auto& parts = mouse.Section.SectionPartLists[Slot(fl)];
        const auto& vertices = mouse.Section.SectionVertexLists[Slot(fl)];
        for (std::size_t i = 0; i < parts.size() && !hit; ++i) {
            const SectionPartRecord& p = parts[i];
            if (p.Kind != kPartVertical || section::StartsWithF(p.Name) || p.EndVertex - p.FirstVertex < 2 ||
                p.FirstVertex < 0 || p.EndVertex > static_cast<int32_t>(vertices.size()))
                continue;
            const auto at = [&](int32_t k) { return vertices[static_cast<std::size_t>(k)]; };
            for (const auto& [a, b] :
                 {std::pair{p.FirstVertex, p.FirstVertex + 1}, std::pair{p.EndVertex - 1, p.EndVertex - 2}}) {
                const GeoSegment side{at(a).X, at(a).Y, at(b).X, at(b).Y};
                if (!Crosses(side, probe)) continue;
                hit = side;
                part = static_cast<int32_t>(i);
                vertex = a;
                break;
            }
        }
    }
    if (!hit)
        for (const SectionMemberRecord& r : mouse.Section.SectionMemberLists[Slot(mouse.CurrentFloor())]) {
            const GeoSegment line{r.Position, -100, r.Position, 100};
            if (!Crosses(line, probe)) continue;
            hit = line;
            f.RangeOnReferenceLine = true;
            break;
        }
    if (!hit) return;
    if (s.SectionHighlightOn)
        DrawSectionSegment(canvas, v, f.RangeHighlight, clBlack,
                           f.RangeHoverPart > 8999 ? PenStyle::Dot : PenStyle::Solid);
    DrawSectionSegment(canvas, v, *hit, clRed);
    f.RangeHoverPart = part;
    // The edge's vertex has a field of its own: HoveredSectionPart names the representative's part.
    f.RangeHoverVertex = vertex;
    s.SectionHighlightOn = true;
    f.RangeHighlight = *hit;
    f.RangeLineLit = true;
}

void HoverSectionSlitTarget(ComplexMouse& mouse, Canvas& canvas, int x, int y) {
    ComplexWindowState& s = mouse.Window().State();
    ComplexMouseFields& f = mouse.Fields();
    ComplexStore& store = mouse.Window().Store();
    const ComplexView& v = mouse.View;
    PickWallUnderCursor(mouse, x, y);
    f.SectionEdgeCode = kNoObject;
    f.HoveredSlit = kNoObject;
    const GeoSegment probe =
        ProbeDiagonals({mouse.Window().State().SectionCursorX, mouse.Window().State().SectionCursorY},
                       ProbeHalf(v.SectionScale))[0];
    std::optional<GeoSegment> hit;
    const auto& slits = store.SlitLists[Slot(s.SectionFloor)];
    for (std::size_t i = 0; i < slits.size() && !hit; ++i) {
        const SlitRecord& r = slits[i];
        const GeoSegment seg{r.X1, r.Y1, r.X2, r.Y2};
        if (r.WallObject != s.RepresentativeBeam || !Crosses(seg, probe)) continue;
        hit = seg;
        f.HoveredSlit = static_cast<int32_t>(i);
        f.SectionEdgeCode = r.Position;
    }
    const auto& parts = mouse.Section.SectionPartLists[Slot(s.SectionFloor)];
    const auto& vertices = mouse.Section.SectionVertexLists[Slot(s.SectionFloor)];
    if (!hit && InList(parts, f.WallPick.SectionPickIndex))
        if (const auto edge =
                OpeningEdgeAt(mouse, parts[static_cast<std::size_t>(f.WallPick.SectionPickIndex)], probe)) {
            hit = edge->Edge;
            f.SectionEdgeCode = edge->Code;
        }
    if (!hit && InList(parts, f.WallPick.SectionPickIndex)) {
        const SectionPartRecord& p = parts[static_cast<std::size_t>(f.WallPick.SectionPickIndex)];
        for (int32_t k = p.FirstVertex; k >= 0 && k < p.EndVertex && InList(vertices, p.EndVertex - 1); ++k) {
            const SectionVertexRecord& a = vertices[static_cast<std::size_t>(k)];
            const SectionVertexRecord& b =
                vertices[static_cast<std::size_t>(k + 1 < p.EndVertex ? k + 1 : p.FirstVertex)];
            const GeoSegment seg{a.X, a.Y, b.X, b.Y};
            if (!Crosses(seg, probe)) continue;
            hit = seg;
            f.SectionEdgeCode = a.Corner;
            break;
        }
    }
    if (s.SectionHighlightOn) {
        const GeoSegment& old = f.SectionHighlight;
        if (s.SectionHighlightThick)
            DrawThickSectionLine(canvas, v, false, old.x1, old.y1, old.x2, old.y2, f.ThickEdgeCode);
        else
            DrawSectionSegment(canvas, v, old, clBlack);
        s.SectionHighlightThick = false;
    }
    if (!hit) {
        s.SectionHighlightOn = s.SectionHighlightThick = false;
        return;
    }
    if (f.HoveredSlit != kNoObject) {
        DrawThickSectionLine(canvas, v, true, hit->x1, hit->y1, hit->x2, hit->y2, f.SectionEdgeCode);
        s.SectionHighlightThick = true;
        f.ThickEdgeCode = f.SectionEdgeCode;
    } else {
        DrawSectionSegment(canvas, v, *hit, clRed);
    }
    s.SectionHighlightOn = true;
    f.SectionHighlight = *hit;
}

void SectionMouseUpDispatch(ComplexMouse& mouse, Canvas& canvas, int /*x*/, int /*y*/) {
    ComplexWindowState& s = mouse.Window().State();
    ComplexMouseFields& f = mouse.Fields();
    ComplexStore& store = mouse.Window().Store();
    if (mouse.Window().State().MouseDownShift & kMouseRight) return;
    if (s.ComplexMode == kModeThickening) {
        // Only a range line lit for this beam gives the rows their line; the highlight flag
        // alone may be the detail view's.
        if (!s.RangePickActive || !f.RangeLineLit) return;
        f.RangeClicked = true;
        s.Thick.ClickedRangeLine = f.RangeOnReferenceLine ? RangeLineKind::Grid : RangeLineKind::Frame;
        mouse.Window().State().RangeLineX = (f.RangeHighlight.x1 + f.RangeHighlight.x2) / 2;
        mouse.MouseView().RepaintRulers();
    } else if (s.ComplexMode == kModeOpenings && s.PlacingFixSize == -1) {
        FreeOpeningClick(mouse, canvas);
    } else if (s.ComplexMode == kModeOpenings && s.PlacingFixSize >= 0) {
        PlaceOpeningClick(mouse);
    } else if (s.ComplexMode == kModeSlits && s.SectionHighlightOn) {
        auto& slits = store.SlitLists[Slot(s.SectionFloor)];
        if (f.HoveredSlit > 8999) {
            const SectionSource source = SectionSourceOf(store, FloorCount(), mouse.CurrentFloor(),
                                                         f.PickedLine, Building().ProjectHeader.FloorHeights);
            SlitEdge edge;
            const GeoSegment& h = f.SectionHighlight;
            edge.SlitLineX1 = h.x1;
            edge.SlitLineY1 = h.y1;
            edge.SlitLineX2 = h.x2;
            edge.SlitLineY2 = h.y2;
            edge.SlitPositionCode = f.SectionEdgeCode;
            if (InList(s.SlitTypeItems, s.SlitTypeIndex))
                edge.TypeName = s.SlitTypeItems[static_cast<std::size_t>(s.SlitTypeIndex)];
            RegisterSlit(store, source, mouse.Section, f.WallPick, edge, true, mouse.MouseView());
        } else if (InList(slits, f.HoveredSlit)) {
            slits.erase(slits.begin() + f.HoveredSlit);
            mouse.MouseView().DrawUniPartV(1);
            s.SectionHighlightOn = s.SectionHighlightThick = false;
            mouse.Window().Host().RepaintPlan();
            FillModeTable(mouse.Window());
        }
        FillSlitList(mouse.Window());
    }
}

OpeningPlacement PlaceOnWallPart(const FixSizeRecord& size, GeoPoint cursor, float L, float R, float B,
                                 float T) {
    OpeningPlacement p{cursor.x, cursor.y, 5};
    const bool left = p.X + size.MinX < L;
    if (left) p.X += L - (p.X + size.MinX);
    const bool right = p.X + size.MaxX > R;
    if (right) p.X -= p.X + size.MaxX - R;
    const bool top = p.Y - size.MinY > T;
    if (top) p.Y = T + size.MinY;
    const bool bottom = p.Y - size.MaxY < B;
    if (bottom) p.Y = B + size.MaxY;
    // By the flags left, right, bottom, top as four bits.
    static constexpr std::array<int32_t, 16> kCodes = {5, 8, 2, 14, 6, 9, 3, 15, 4, 7, 1, 13, 11, 12, 10, 12};
    p.Code =
        kCodes[static_cast<std::size_t>((left ? 8 : 0) + (right ? 4 : 0) + (bottom ? 2 : 0) + (top ? 1 : 0))];
    if (size.Sizes[0].Text().find("8888") != std::string::npos) p.Code = top ? 12 : bottom ? 10 : 11;
    if (size.Sizes[1].Text().find("8888") != std::string::npos) p.Code = left ? 13 : right ? 15 : 14;
    return p;
}

std::array<GeoSegment, 4> DetailEdges(const DetailCut& c) {
    return {GeoSegment{c.D1, c.Top, c.D1, c.Bottom}, GeoSegment{c.D1, c.Bottom, c.D2, c.Bottom},
            GeoSegment{c.D2, c.Bottom, c.D2, c.Top}, GeoSegment{c.D2, c.Top, c.D1, c.Top}};
}

void DetailPress(ComplexMouse& mouse, MouseShift shift) { mouse.Window().State().MouseDownShift = shift; }

namespace {

// The pick the next detail click fills; none when both are taken.
std::optional<std::size_t> FreePick(const MashiconRecord& w) {
    if (w.FaceCount < 0 || w.FaceCount >= static_cast<int32_t>(w.FaceCodes.size())) return std::nullopt;
    return static_cast<std::size_t>(w.FaceCount);
}

}  // namespace

void DetailMouseMoveDispatch(ComplexMouse& mouse, Canvas& canvas, const std::optional<DetailCut>& cut, int x,
                             int y) {
    const MashiconRecord& w = mouse.Window().Store().WorkMashicon;
    const auto n = FreePick(w);
    if (mouse.Window().State().ComplexMode != kModeThickening || mouse.View.SectionScale == 0 || !n ||
        w.FaceCodes[*n] < 9001)
        return;
    HoverDetailEdge(mouse, canvas, cut, x, y);
}

void HoverDetailEdge(ComplexMouse& mouse, Canvas& canvas, const std::optional<DetailCut>& cut, int x, int y) {
    if (!cut) return;
    ComplexWindowState& s = mouse.Window().State();
    ComplexMouseFields& f = mouse.Fields();
    const ComplexView& v = mouse.View;
    const GeoPoint c = SectionMetres(v, x, y, v.DetailOriginX, v.DetailOriginY);
    mouse.Window().State().SectionCursorX = c.x;
    mouse.Window().State().SectionCursorY = c.y;
    const MashiconRecord& w = mouse.Window().Store().WorkMashicon;
    const auto edges = DetailEdges(*cut);
    const auto qualifies = [&](std::size_t e) {
        if (w.FaceCount < 1 || w.FaceCount > 2) return true;
        const int32_t before = w.FaceCodes[static_cast<std::size_t>(w.FaceCount - 1)];
        return before % 2 == 0 ? e % 2 == 1 : e % 2 == 0;
    };
    const auto draw = [&](std::size_t e, Color colour) {
        canvas.pen = {colour, 1, PenStyle::Solid, PenMode::Copy};
        canvas.MoveTo(v.DetailX(edges[e].x1), v.DetailY(edges[e].y1));
        canvas.LineTo(v.DetailX(edges[e].x2), v.DetailY(edges[e].y2));
    };
    for (const GeoSegment& d : ProbeDiagonals(c, ProbeHalf(v.SectionScale)))
        for (std::size_t e = 0; e < edges.size(); ++e) {
            if (!qualifies(e) || !Crosses(edges[e], d)) continue;
            if (s.SectionHighlightOn && f.HoveredDetailEdge >= 0 && f.HoveredDetailEdge < 4)
                draw(static_cast<std::size_t>(f.HoveredDetailEdge), clBlack);
            f.HoveredDetailEdge = static_cast<int32_t>(e);
            draw(e, clRed);
            s.SectionHighlightOn = true;
            return;
        }
}

ThickFocus DetailMouseUpDispatch(ComplexMouse& mouse) {
    ComplexMouseFields& f = mouse.Fields();
    MashiconRecord& w = mouse.Window().Store().WorkMashicon;
    const auto n = FreePick(w);
    if (mouse.Window().State().ComplexMode != kModeThickening || !n) return ThickFocus::Stay;
    const bool edge = f.HoveredDetailEdge >= 0 && f.HoveredDetailEdge < 4;
    w.FaceCodes[*n] = edge ? f.HoveredDetailEdge : MashiconRecord::kNoFace;
    if (!edge) return ThickFocus::Stay;
    if (f.HoveredDetailEdge % 2 == 0) return ThickFocus::SideThickness;
    f.Label10 = "SL-";
    return ThickFocus::TopOffset;
}

}  // namespace tesk
