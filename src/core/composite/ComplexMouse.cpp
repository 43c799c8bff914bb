#include "core/composite/ComplexMouse.h"

#include <algorithm>
#include <cmath>

#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexMouseProc.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/Outline.h"
#include "core/composite/ViewPanels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

using mouse_lists::FloorCount;
using mouse_lists::InList;
using mouse_lists::Slot;

float Distance(GeoPoint a, GeoPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

GeoPoint At(const ComplexVertexRecord& v) { return {v.X, v.Y}; }

// The member test of the hover routines: between the radii and within the sweep for an
// arc-sided member, else strictly inside its outline.
bool MemberContains(const ComplexFloorData& floor, const ComplexObjectRecord& o, GeoPoint p) {
    if (o.FirstVertex < 0 || o.EndVertex <= o.FirstVertex || !InList(floor.Vertices, o.EndVertex - 1))
        return false;
    const auto vertices = std::span(floor.Vertices)
                              .subspan(static_cast<std::size_t>(o.FirstVertex),
                                       static_cast<std::size_t>(o.EndVertex - o.FirstVertex));
    if (o.State == 2) {
        std::vector<const ComplexVertexRecord*> corners;
        for (const ComplexVertexRecord& v : vertices)
            if (v.Corner != 0) corners.push_back(&v);
        if (corners.size() >= 3) {
            const ComplexVertexRecord &c0 = *corners[0], &c1 = *corners[1], &c2 = *corners[2];
            const GeoPoint m{c0.ArcCentreX, c0.ArcCentreY};
            const float r0 = c0.ArcRadius, d = Distance(p, m);
            if (!(std::fabs(r0) < d && d < std::fabs(c2.ArcRadius))) return false;
            const ComplexVertexRecord& from = r0 > 0 ? c0 : c1;
            const ComplexVertexRecord& to = r0 > 0 ? c1 : c0;
            const float r = std::fabs(r0);
            return ArcAngleRatio(from.X, from.Y, m.x, m.y, p.x, p.y, r) <=
                   ArcAngleRatio(from.X, from.Y, m.x, m.y, to.X, to.Y, r);
        }
    }
    if (vertices.size() > kOutlineVertices) return false;
    WorkPolygon polygon;
    polygon.Count = static_cast<int32_t>(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        polygon.X[i] = vertices[i].X;
        polygon.Y[i] = vertices[i].Y;
    }
    return PointInWorkPolygon(polygon, p.x, p.y, kOutlineRay, kOutlineHoverTest) == 1;
}

bool HoverKind(int32_t kind) { return kind == 1 || kind == 2 || kind == 5; }

// A display entry of the plan's popup menu as checked there.
bool Checked(const ComplexWindowState& s, ComplexPopupCheck entry) {
    return s.PopupChecks[static_cast<std::size_t>(entry)];
}

// The first of the segments the probe crosses, diagonal by diagonal.
template <class Segments>
int32_t FirstCrossed(const std::array<GeoSegment, 2>& probe, const Segments& segments) {
    for (const GeoSegment& d : probe)
        for (std::size_t i = 0; i < segments.size(); ++i) {
            GeoPoint p{};
            if (CrossSegments(segments[i], d, p)) return static_cast<int32_t>(i);
        }
    return -1;
}

void DrawPlanSegment(Canvas& canvas, const ComplexView& view, const GeoSegment& s, Color colour) {
    canvas.pen = {colour, 1, PenStyle::Solid, PenMode::Copy};
    canvas.MoveTo(view.PlanX(s.x1), view.PlanY(s.y1));
    canvas.LineTo(view.PlanX(s.x2), view.PlanY(s.y2));
}

}  // namespace

namespace mouse_lists {
int32_t FloorCount() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }
std::size_t Slot(int32_t floor) { return static_cast<std::size_t>(std::clamp(floor, 0, kMaxFloors)); }
}  // namespace mouse_lists

float ProbeHalf(float scale) { return scale != 0 ? 0.003f / scale : 0; }

std::array<GeoSegment, 2> ProbeDiagonals(GeoPoint p, float t) {
    return {GeoSegment{p.x - t, p.y - t, p.x + t, p.y + t}, GeoSegment{p.x + t, p.y - t, p.x - t, p.y + t}};
}

ComplexMouse::ComplexMouse(ComplexMain& window, ComplexMouseView& view)
    : View(window.State().View),
      Section(window.State().Section),
      Thickening(window.State().Thickening),
      Formwork(window.Formwork()),
      window_(window),
      view_(view) {}

int32_t ComplexMouse::CurrentFloor() const { return AppState().CurrentFloor; }

ComplexFloorData ComplexMouse::Floor() const {
    const ComplexStore& s = window_.Store();
    const std::size_t f = Slot(CurrentFloor());
    return {s.ObjectLists[f], s.VertexLists[f], s.GridPointLists[f], s.SpanLists[f]};
}

ComplexPlanMode ComplexMouse::PlanMode() const {
    const ComplexWindowState& s = window_.State();
    ComplexPlanMode m;
    m.ComplexMode = s.ComplexMode;
    m.ComplexSubMode = s.ComplexSubMode;
    m.PickedLine = f_.PickedLine;
    m.PointMarkMode = s.ComplexMode == kModeFormwork && s.CheckBox9Checked;
    return m;
}

GeoPoint ComplexMouse::PlanMetres(int x, int y) const {
    const float k = View.PlanScale * 1000;
    if (k == 0) return {0, 0};
    return {static_cast<float>(x - View.PlanOriginX) / k, static_cast<float>(View.PlanOriginY - y) / k};
}

GeoPoint ComplexMouse::PlanMillimetres(int x, int y) const {
    if (View.PlanScale == 0) return {0, 0};
    const auto mm = [&](int pixels) {
        return static_cast<float>(PixelRound(pixels / View.PlanScale)) / 1000;
    };
    return {mm(x - View.PlanOriginX), mm(View.PlanOriginY - y)};
}

int32_t ComplexMouse::MemberAt(GeoPoint p, int32_t kind) const {
    const ComplexFloorData floor = Floor();
    for (auto i = static_cast<int32_t>(floor.Objects.size()) - 1; i >= 0; --i) {
        const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(i)];
        if (o.State == -1 || (kind == 0 ? !HoverKind(o.Kind) : o.Kind != kind)) continue;
        if (MemberContains(floor, o, p)) return i;
    }
    return -1;
}

int32_t ComplexMouse::SectionFirstFloor() const { return std::clamp(CurrentFloor() - 1, 1, FloorCount()); }
int32_t ComplexMouse::SectionLastFloor() const { return std::clamp(CurrentFloor() + 1, 1, FloorCount()); }

bool ComplexMouse::BuildSection(int32_t a, int32_t b) {
    const auto& heights = Building().ProjectHeader.FloorHeights;
    const SectionSource source =
        SectionSourceOf(window_.Store(), FloorCount(), CurrentFloor(), f_.PickedLine, heights);
    BuildSectionMembers(source, Section.Line, Section.SectionMemberLists);
    if (BuildSectionParts(window_.Store(), source, Section, a, b)) return true;
    Messages().Notice(kSectionFailedMessage);
    return false;
}

void ComplexMouse::ShowSection() {
    ComplexWindowState& s = window_.State();
    if (s.SectionShown) return;
    s.SectionShown = true;
    ShowSectionView(window_);
}

// --- press, move, release ---

bool ComplexMouse::PlanPress(int x, int y, MouseShift shift) {
    ComplexWindowState& s = window_.State();
    s.Band = PlanBand{x, y, 0, 0, false};
    s.MouseDownShift = shift;
    s.ModifierKind = 0;
    s.ModifierClick = false;
    // Each press decides afresh: a release lost outside the plan must not leave a zoom armed.
    s.ZoomBandActive = (shift & kMouseCtrl) != 0;
    if (s.ComplexMode != kModeIdle && (shift & (kMouseShift | kMouseAlt))) {
        s.ModifierClick = true;
        s.ModifierKind = shift & kMouseAlt ? 3 : 1;
    }
    if (s.ComplexMode == kModePointMove) s.ModifierClick = true;
    return !s.ZoomBandActive && s.ModifierKind == 0;
}

void ComplexMouse::PlanMove(Canvas& canvas, int x, int y) {
    if (window_.State().ZoomBandActive)
        DrawZoomBand(canvas, x, y);
    else
        PlanMouseMoveDispatch(canvas, x, y);
}

void ComplexMouse::PlanRelease(Canvas& canvas, int x, int y) {
    ComplexWindowState& s = window_.State();
    if (!s.ZoomBandActive) {
        PlanMouseUpDispatch(canvas, x, y);
        s.ModifierClick = false;
        return;
    }
    s.ZoomBandActive = false;
    s.PlanShiftX = s.PlanShiftY = 0;
    const PlanBand band = s.Band;
    // The band is taken away before the zoom repaints, and stays away when there is none.
    if (band.BandDrawn) {
        PlanBand shown = band;
        shown.BandDrawn = false;
        DrawPlanBand(canvas, shown, band.BandEndX, band.BandEndY);
    }
    s.Band.BandDrawn = false;
    if ((s.MouseDownShift & kMouseCtrl) && band.BandEndX != 0 && band.BandEndY != 0 &&
        std::abs(band.BandEndX - band.MouseDownX) > 20 && std::abs(band.BandEndY - band.MouseDownY) > 20) {
        view_.ZoomToBand(band);
        s.MouseDownShift = 0;
    }
    const MouseShift m = s.MouseDownShift;
    s.MouseDownShift = 0;
    if (!(m & kMouseCtrl)) return;
    if ((m & kMouseLeft) && (m & kMouseRight))
        view_.ZoomPlanAt(x, y, 0);
    else if (m & kMouseLeft)
        view_.ZoomPlanAt(x, y, 1);
    else if (m & kMouseRight)
        view_.ZoomPlanAt(x, y, s.PlanZoom < 1.3f ? 0 : -1);
}

void ComplexMouse::DrawZoomBand(Canvas& canvas, int x, int y) {
    DrawPlanBand(canvas, window_.State().Band, x, y);
}

void ComplexMouse::PlanMouseMoveDispatch(Canvas& canvas, int x, int y) {
    ComplexWindowState& s = window_.State();
    switch (s.ComplexMode) {
        case kModeIdle:
            HoverSlabLabel(canvas, x, y);
            if (window_.State().PopupCommand == kPopupSectionPick)
                HoverPlanLine(canvas, x, y);
            else
                HoverPlanObject(canvas, x, y);
            break;
        case kModeThickening:
            if (window_.State().ModifierClick)
                DrawPlanBand(canvas, window_.State().Band, x, y);
            else
                HoverModeMember(canvas, x, y);
            break;
        case kModeOpenings:
            if (window_.State().ModifierClick)
                DrawPlanBand(canvas, window_.State().Band, x, y);
            else if (s.RadioGroup1Index == 0)
                HoverModeMember(canvas, x, y);
            else if (s.RadioGroup1Index == 1)
                HoverPlanLine(canvas, x, y);
            break;
        case kModeSlits:
            if (window_.State().ModifierClick)
                DrawPlanBand(canvas, window_.State().Band, x, y);
            else
                HoverPlanLine(canvas, x, y);
            break;
        case kModeAuxiliary:
            if (s.ComplexSubMode == 0) {
                HoverMemberEdge(canvas, x, y);
            } else if (AuxPreviewing(s)) {
                f_.Aux.AuxMemberType = s.FixtureIndex;
                TakeAuxSettings(*this);
                view_.DrawAuxPreview(x, y);
            }
            break;
        case kModeFormwork:
            if (s.ComplexSubMode == 0 && s.CheckBox9Checked)
                HoverGridPoint(canvas, x, y);
            else if (s.ComplexSubMode == 0)
                view_.ShowHandCursor();
            else if (s.ComplexSubMode == 1)
                HoverRegionSegment(x, y);
            break;
        case kModePointMove:
            if (window_.State().ModifierClick && !window_.State().MoveRangeSet)
                DrawPlanBand(canvas, window_.State().Band, x, y);
            break;
        default:
            break;
    }
}

void ComplexMouse::PlanMouseUpDispatch(Canvas& canvas, int x, int y) {
    ComplexWindowState& s = window_.State();
    f_.TableRepresentative = kNoObject;
    if (s.ComplexMode == kModePointMove && !s.MoveRangeSet) FixMoveRange(window_);
    const MouseShift m = s.MouseDownShift;
    if (m & kMouseCtrl) {
    } else if (m & (kMouseAlt | kMouseRight | kMouseShift)) {
        if (window_.State().ModifierKind == 1 && window_.State().Band.BandDrawn)
            window_.State().ModifierKind = 2;
        // The mode 3 Shift click takes the wall under the release: the line hover keeps no
        // member there.
        if (window_.State().ModifierKind == 1 && s.ComplexMode == kModeSlits)
            s.HoveredObject = MemberAt(PlanMillimetres(x, y), 5);
        ModifierRelease();
    } else {
        switch (s.ComplexMode) {
            case kModeIdle:
                ClickSectionCheck();
                break;
            case kModeThickening:
                ClickThickening();
                break;
            case kModeOpenings:
                ClickOpenings(canvas);
                break;
            case kModeSlits:
                ClickSlits();
                break;
            case kModeAuxiliary:
                AuxClick(*this, canvas);
                break;
            case kModeFormwork:
                if (s.ComplexSubMode == 0) FormworkClick(*this, x, y);
                break;
            default:
                break;
        }
    }
    window_.State().MouseDownShift = 0;
}

void ComplexMouse::ModifierRelease() {
    ComplexWindowState& s = window_.State();
    ComplexStore& store = window_.Store();
    const int32_t mode = s.ComplexMode;
    // The group gestures belong to the modes that work on beams or walls; elsewhere the hover
    // fields hold edges or grid points, no members.
    const bool groups = mode == kModeThickening || mode == kModeOpenings || mode == kModeSlits;
    auto& objects = store.ObjectLists[Slot(CurrentFloor())];
    switch (window_.State().ModifierKind) {
        case 1:
            if (!groups) break;
            if (s.RepresentativeBeam == s.HoveredObject) {
                Messages().Notice(mode == kModeThickening ? kKeepBeamMessage : kKeepWallMessage);
                break;
            }
            ToggleGroup(s.HoveredObject);
            break;
        case 2:
            if (!groups) break;
            ToggleGroupInBand(objects, store.VertexLists[Slot(CurrentFloor())],
                              RectToWorkPolygon(View, window_.State().Band), mode == kModeThickening ? 2 : 5);
            window_.Host().RepaintPlan();
            break;
        case 3:
            if (mode == kModeOpenings || mode == kModeSlits)
                view_.SelectOpeningsInBand(RectToWorkPolygon(View, window_.State().Band));
            break;
        case 0:
            if (window_.State().MouseDownShift & kMouseLeft) PickRepresentative();
            break;
        default:
            break;
    }
}

void ComplexMouse::ToggleGroup(int32_t object) {
    auto& objects = window_.Store().ObjectLists[Slot(CurrentFloor())];
    if (!InList(objects, object)) return;
    ComplexObjectRecord& o = objects[static_cast<std::size_t>(object)];
    const bool member = o.Place.Colour == kGroupedColour;
    o.Place.Colour = member ? 0 : kGroupedColour;
    o.Tail.GroupMark = member ? 0.0f : 9999.0f;
    window_.Host().RepaintPlan();
}

namespace {

int32_t ColourByGroupMark(const ComplexObjectRecord& o, int32_t otherwise) {
    return o.Tail.GroupMark >= 9000 ? kGroupedColour : otherwise;
}

// The yellow object of the floor with the highest index; -1 none.
int32_t LastYellow(const std::vector<ComplexObjectRecord>& objects) {
    for (auto i = static_cast<int32_t>(objects.size()) - 1; i >= 0; --i)
        if (objects[static_cast<std::size_t>(i)].Place.Colour == kSelectedColour) return i;
    return -1;
}

}  // namespace

void ComplexMouse::PickRepresentative() {
    ComplexWindowState& s = window_.State();
    auto& objects = window_.Store().ObjectLists[Slot(CurrentFloor())];
    for (ComplexObjectRecord& o : objects)
        if (o.Place.Colour == kSelectedColour) o.Place.Colour = ColourByGroupMark(o, 0);
    s.RepresentativeBeam = s.HoveredObject;
    if (!(s.RepresentativeBeam > 0 && s.RepresentativeBeam < static_cast<int32_t>(objects.size()))) return;
    ComplexObjectRecord& o = objects[static_cast<std::size_t>(s.RepresentativeBeam)];
    o.Place.Colour = kSelectedColour;
    window_.Host().RepaintPlan();
    ShowSection();
    window_.Host().RepaintSection();
    s.CurrentWallName = SjisCut(o.Name.Text(), 6);
    if (s.DataTableOpen) FillModeTable(window_);
}

void ComplexMouse::ClickSectionCheck() {
    if (window_.State().PopupCommand <= 90) return;
    const ComplexWindowState& s = window_.State();
    view_.HideRangePanel();
    ShowSection();
    const bool here = s.SectionCheckMarks[0];
    BuildSection(here ? SectionFirstFloor() : 1, here ? SectionLastFloor() : FloorCount());
    window_.Host().RepaintSection();
}

void ComplexMouse::ClickThickening() {
    ComplexWindowState& s = window_.State();
    ComplexStore& store = window_.Store();
    auto& objects = store.ObjectLists[Slot(CurrentFloor())];
    if (s.SectionShown)
        if (const int32_t y = LastYellow(objects); y >= 0) {
            ComplexObjectRecord& o = objects[static_cast<std::size_t>(y)];
            o.Place.Colour = ColourByGroupMark(o, 0);
        }
    s.RepresentativeBeam = s.HoveredObject;
    FillModeTable(window_);
    if (!InList(objects, s.HoveredObject)) return;
    ComplexObjectRecord& o = objects[static_cast<std::size_t>(s.HoveredObject)];
    o.Place.Colour = kSelectedColour;
    MashiconRecord& w = store.WorkMashicon;
    w.Status = 0;
    w.Shape = o.State;
    w.MemberKind = o.Kind;
    w.Name.text = SjisCut(o.Name.Text(), 12);
    w.Street = o.Place.PointOrLine;
    w.FirstSegment = o.Place.FirstSpan;
    w.SegmentCount = o.Place.SpanCount;
    w.Level1 = o.Place.Level1;
    w.Level2 = o.Place.Level2;
    w.Colour = 32768;
    w.FaceCount = 0;
    w.FaceCodes = {MashiconRecord::kNoFace, MashiconRecord::kNoFace};
    s.ThicknessText1.clear();
    s.ThicknessText2.clear();
    Thickening.StartText.clear();
    Thickening.EndText.clear();
    window_.Host().RepaintPlan();
    s.SectionHighlightThick = s.SectionHighlightOn = false;
    s.OpeningGhost = 1;
    BuildSection(SectionFirstFloor(), SectionLastFloor());
    window_.State().SavedSectionPart = Section.SelectedSectionPart;
    f_.LastPickedSectionPart = {kNoObject, kNoObject};
    window_.State().RangePickActive = false;
    Thickening.OriginShown = false;
    f_.RangeLineLit = false;
    MeasureSelectedPart(Section, CurrentFloor(), Thickening);
    ShowSection();
    view_.ShowRangePanel();
    window_.Host().RepaintSection();
    s.HoveredSectionPart = window_.State().SavedSectionPart;
    view_.RepaintDetail();
    FillModeTable(window_);
}

void ComplexMouse::ClickOpenings(Canvas& canvas) {
    ComplexWindowState& s = window_.State();
    auto& objects = window_.Store().ObjectLists[Slot(CurrentFloor())];
    if (s.RadioGroup1Index == 0 && s.SectionShown) {
        // The previous representative is drawn back by its group, its line grey, then plain.
        const int32_t y = LastYellow(objects);
        int32_t line = f_.PickedLine;
        if (y >= 0) {
            ComplexObjectRecord& o = objects[static_cast<std::size_t>(y)];
            o.Place.Colour = ColourByGroupMark(o, kPlanBackgroundColour);
            DrawPlanObject(canvas, View, PlanMode(), Floor(), y);
            line = o.Place.PointOrLine;
        }
        DrawPickedLine(canvas, View, Floor(), line, clGray);
        if (y >= 0) {
            objects[static_cast<std::size_t>(y)].Place.Colour = 0;
            DrawPlanObject(canvas, View, PlanMode(), Floor(), y);
        }
    }
    if (s.RadioGroup1Index == 0) {
        s.RepresentativeBeam = s.HoveredObject;
        FillModeTable(window_);
        if (InList(objects, s.HoveredObject))
            objects[static_cast<std::size_t>(s.HoveredObject)].Place.Colour = kSelectedColour;
    }
    s.SectionHighlightThick = s.SectionHighlightOn = false;
    s.OpeningGhost = 1;
    ShowSection();
    BuildSection(SectionFirstFloor(), SectionLastFloor());
    f_.LastPickedSectionPart = {kNoObject, kNoObject};
    window_.Store().CircleCrossing = {};
    window_.Host().RepaintPlan();
    window_.Host().RepaintSection();
}

void ComplexMouse::ClickSlits() {
    ComplexWindowState& s = window_.State();
    s.SectionHighlightThick = s.SectionHighlightOn = false;
    s.OpeningGhost = 1;
    ShowSection();
    BuildSection(1, FloorCount());
    f_.LastPickedSectionPart = {kNoObject, kNoObject};
    window_.Host().RepaintSection();
}

// --- hover ---

void ComplexMouse::HoverPlanObject(Canvas& /*canvas*/, int x, int y) {
    ComplexWindowState& s = window_.State();
    const ComplexFloorData floor = Floor();
    const GeoPoint p = PlanMillimetres(x, y);
    for (auto i = static_cast<int32_t>(floor.Objects.size()) - 1; i >= 0; --i) {
        const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(i)];
        if (o.State == -1 || !HoverKind(o.Kind)) continue;
        f_.HoverFound = MemberContains(floor, o, p);
        if (!f_.HoverFound || o.Name.Text().empty()) continue;
        const std::string name = o.Name.Text();
        const float level = (o.Place.Level1 + o.Place.Level2) / 2;
        if ((Checked(s, ComplexPopupCheck::MemberNames) && name != f_.HoverLabelName) ||
            (Checked(s, ComplexPopupCheck::HeightLabels) && level != f_.HoverLabelLevel)) {
            view_.MarkLabelledObjects(o.Kind, o.Place.PointOrLine, name, level);
            window_.Host().RepaintPlan();
        }
        f_.HoverLabelKind = o.Kind;
        f_.HoverLabelName = SjisCut(name, 12);
        f_.HoverLabelLevel = level;
        s.HoveredObject = i;
        s.PlanHighlightOn = true;
        f_.InfoColour = kGroupedColour;
        f_.InfoText = " 'No." + std::to_string(o.Place.PointOrLine) + " " +
                      std::to_string(o.Place.FirstSpan) + " " + std::to_string(o.Place.SpanCount) + " " +
                      name + " x " + std::to_string(Formwork.BeamInRegionList.size());
        return;
    }
    f_.InfoColour = clWhite;
    f_.InfoText.clear();
}

void ComplexMouse::HoverModeMember(Canvas& canvas, int x, int y) {
    ComplexWindowState& s = window_.State();
    const int32_t kind = s.ComplexMode == kModeThickening ? 2 : 5;
    const int32_t i = MemberAt(PlanMillimetres(x, y), kind);
    if (i < 0) return;
    auto& objects = window_.Store().ObjectLists[Slot(CurrentFloor())];
    ComplexObjectRecord& o = objects[static_cast<std::size_t>(i)];
    const std::string name = o.Name.Text();
    const float level = (o.Place.Level1 + o.Place.Level2) / 2;
    view_.MarkLabelledObjects(o.Kind, o.Place.PointOrLine, name, level);
    f_.HoverLabelKind = o.Kind;
    f_.HoverLabelName = SjisCut(name, 12);
    f_.HoverLabelLevel = level;
    if (s.PlanHighlightOn) {
        if (Checked(s, ComplexPopupCheck::SameLine))
            DrawPickedLine(canvas, View, Floor(), f_.PickedLine, clGray);
        DrawPlanObject(canvas, View, PlanMode(), Floor(), s.HoveredObject);
    }
    f_.PickedLine = o.Place.PointOrLine;
    if (Checked(s, ComplexPopupCheck::SameLine)) DrawPickedLine(canvas, View, Floor(), f_.PickedLine, clRed);
    const int32_t colour = o.Place.Colour;
    o.Place.Colour = static_cast<int32_t>(clRed);
    DrawPlanObject(canvas, View, PlanMode(), Floor(), i);
    o.Place.Colour = colour;
    f_.InfoColour = clYellow;
    f_.InfoText = " No." + std::to_string(i) + std::to_string(o.Place.PointOrLine) + name + " x " +
                  std::to_string(Formwork.BeamInRegionList.size()) + "   " + FloatToStr0(o.Tail.GroupMark);
    s.HoveredObject = i;
    s.PlanHighlightOn = true;
}

void ComplexMouse::HoverMemberEdge(Canvas& canvas, int x, int y) {
    ComplexWindowState& s = window_.State();
    const ComplexFloorData floor = Floor();
    const auto probe = ProbeDiagonals(PlanMetres(x, y), ProbeHalf(View.PlanScale));
    const auto edgeOf = [&](int32_t object, int32_t vertex) -> std::optional<GeoSegment> {
        if (!InList(floor.Objects, object)) return std::nullopt;
        const ComplexObjectRecord& o = floor.Objects[static_cast<std::size_t>(object)];
        const int32_t next = vertex + 1 < o.EndVertex ? vertex + 1 : o.FirstVertex;
        if (vertex < o.FirstVertex || vertex >= o.EndVertex || !InList(floor.Vertices, vertex) ||
            !InList(floor.Vertices, next))
            return std::nullopt;
        const GeoPoint a = At(floor.Vertices[static_cast<std::size_t>(vertex)]);
        const GeoPoint b = At(floor.Vertices[static_cast<std::size_t>(next)]);
        return GeoSegment{a.x, a.y, b.x, b.y};
    };
    for (const GeoSegment& d : probe)
        for (std::size_t i = 0; i < floor.Objects.size(); ++i) {
            const ComplexObjectRecord& o = floor.Objects[i];
            if (o.State == -1 || !HoverKind(o.Kind)) continue;
            for (int32_t v = o.FirstVertex; v < o.EndVertex; ++v) {
                const auto edge = edgeOf(static_cast<int32_t>(i), v);
                GeoPoint p{};
                if (!edge || !CrossSegments(*edge, d, p)) continue;
                if (s.PlanHighlightOn)
                    if (const auto old = edgeOf(f_.PickedLine, s.HoveredObject))
                        DrawPlanSegment(canvas, View, *old, clBlack);
                DrawPlanSegment(canvas, View, *edge, clRed);
                f_.PickedLine = static_cast<int32_t>(i);
                s.HoveredObject = v;
                s.PlanHighlightOn = true;
                return;
            }
        }
}

void ComplexMouse::HoverRegionSegment(int x, int y) {
    ComplexWindowState& s = window_.State();
    const FormworkRegionRecord* region = CurrentRegion(Formwork);
    if (region == nullptr) return;
    std::vector<GeoSegment> segments;
    for (int32_t i = region->FirstPiece; i < region->EndPiece; ++i) {
        const RegionSegmentRecord& r = Formwork.RegionSegmentList[static_cast<std::size_t>(i)];
        segments.push_back({r.StartX, r.StartY, r.EndX, r.EndY});
    }
    const int32_t hit = FirstCrossed(ProbeDiagonals(PlanMetres(x, y), ProbeHalf(View.PlanScale)), segments);
    if (hit < 0) return;
    const RegionSegmentRecord& r =
        Formwork.RegionSegmentList[static_cast<std::size_t>(region->FirstPiece + hit)];
    f_.PickedLine = region->FirstPiece + hit;
    s.HoveredObject = 0;
    f_.InfoText = std::to_string(r.Group) + " " + std::to_string(r.Kind) + " " + std::to_string(r.Code);
}

void ComplexMouse::HoverGridPoint(Canvas& canvas, int x, int y) {
    ComplexWindowState& s = window_.State();
    const ComplexFloorData floor = Floor();
    const GeoPoint p = PlanMillimetres(x, y);
    for (std::size_t i = 0; i < floor.GridPoints.size(); ++i) {
        const ComplexGridPointRecord& g = floor.GridPoints[i];
        if (!(Distance({g.X + g.MoveX, g.Y + g.MoveY}, p) < 0.3f)) continue;
        const bool marks = PlanMode().PointMarkMode;
        if (s.PlanHighlightOn) {
            DrawGridPointMark(canvas, View, floor, s.HoveredObject, marks);
            s.PlanHighlightOn = false;
        }
        s.HoveredObject = static_cast<int32_t>(i);
        DrawGridPointMark(canvas, View, floor, s.HoveredObject, marks);
        s.PlanHighlightOn = true;
        return;
    }
}

void ComplexMouse::HoverPlanLine(Canvas& canvas, int x, int y) {
    ComplexWindowState& s = window_.State();
    const ComplexFloorData floor = Floor();
    const auto probe = ProbeDiagonals(PlanMetres(x, y), ProbeHalf(View.PlanScale));
    for (const GeoSegment& d : probe)
        for (const ComplexSpanRecord& span : floor.Spans) {
            const auto a = floor.GridPointAt(span.StartPoint), b = floor.GridPointAt(span.EndPoint);
            if (!a || !b) continue;
            const GeoSegment chord{a->x, a->y, b->x, b->y};
            bool hit = false;
            GeoPoint p1{}, p2{};
            if (span.SpanType == 0) {
                hit = CrossSegments(chord, d, p1);
            } else if (span.SpanType == 2) {
                bool found1 = false, found2 = false;
                hit = CrossArcSegment(
                    SignedRadiusArc(chord, {span.ArcCentreX, span.ArcCentreY}, span.ArcRadius), d, found1,
                    found2, p1, p2);
            }
            if (!hit) continue;
            if (s.PlanHighlightOn && f_.PickedLine != span.LineIndex)
                DrawPickedLine(canvas, View, floor, f_.PickedLine, clGray);
            f_.PickedLine = span.LineIndex;
            s.PlanHighlightOn = true;
            DrawPickedLine(canvas, View, floor, f_.PickedLine, clRed);
            f_.InfoText = std::to_string(f_.PickedLine);
            return;
        }
}

void ComplexMouse::HoverSlabLabel(Canvas& canvas, int x, int y) {
    const ComplexWindowState& s = window_.State();
    const bool slabs = Checked(s, ComplexPopupCheck::SlabLabels);
    const bool plates = Checked(s, ComplexPopupCheck::RPlateLabels);
    if (!slabs && !plates) return;
    const ComplexFloorData floor = Floor();
    const GeoPoint p = PlanMillimetres(x, y);
    f_.HoveredSlabLevel = 9999;
    for (const ComplexObjectRecord& o : floor.Objects) {
        const bool slab = (o.Kind == 4 && slabs) || (o.Kind == 3 && plates);
        if (slab && std::fabs(o.Tail.LabelX - p.x) < 0.5f && std::fabs(o.Tail.LabelY - p.y) < 0.5f) {
            f_.HoveredSlabLevel = o.Place.Level1;
            break;
        }
    }
    if (f_.HoveredSlabLevel < 9000)
        DrawSlabLevelLabels(canvas, View, floor, slabs, plates, f_.HoveredSlabLevel);
}

}  // namespace tesk
