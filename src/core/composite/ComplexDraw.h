#pragma once
// The plan and detail views of the composite window drawn on a canvas: the world-to-screen
// transforms, the fit of the plan to its paint box, the plan's grid, lines and member outlines
// in the colours of the mode, and the cut of the representative beam for the detail view.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Canvas.h"
#include "core/base/Geometry.h"
#include "core/calc/CompositeFiles.h"
#include "core/composite/Outline.h"
#include "core/composite/PlacedOpenings.h"
#include "core/composite/SectionParts.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

inline constexpr Color kComplexOtherKind = 0xEFEFEF;  // outlines of kinds the mode does not work on

inline constexpr int32_t kComplexModeIdle = 0;
inline constexpr int32_t kComplexModeThickening = 1;
inline constexpr int32_t kComplexModeAux = 4;
inline constexpr int32_t kComplexModeFormwork = 20;
inline constexpr int32_t kComplexModePointMove = 9000;
// The sub mode of the formwork mode in which the plan turns silver.
inline constexpr int32_t kComplexSilverSubMode = 10;

inline constexpr const char* kNoTargetMembersMessage = "対象部材がないため入力できません！";

// MinX, MaxX, MinY, MaxY of a floor's drawing, each from 0 so that the plan origin is inside.
struct PlanExtentBox {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    float Width = 0, Height = 0;
};

// The transforms of the three views (metres to pixels of their paint boxes, y downwards).
struct ComplexView {
    PlanExtentBox PlanExtent;
    float PlanScale = 0;  // pixels per millimetre
    float PlanPixelsPerMetre = 0;
    int32_t PlanOriginX = 0, PlanOriginY = 0;
    float SectionScale = 0;
    int32_t SectionOriginX = 0, SectionOriginY = 0;
    int32_t DetailOriginX = 0, DetailOriginY = 0;

    int PlanX(float x) const;
    int PlanY(float y) const;
    int SectionX(float x) const;
    int SectionY(float z) const;
    int DetailX(float x) const;
    int DetailY(float z) const;
};

// The mode of the window as the plan drawing reads it.
struct ComplexPlanMode {
    int32_t ComplexMode = kComplexModeIdle;
    int32_t ComplexSubMode = 0;
    int32_t PickedLine = -1;
    bool PointMarkMode = false;

    bool Silver() const {
        return ComplexMode == kComplexModeFormwork && ComplexSubMode == kComplexSilverSubMode;
    }
};

// One floor's composite data.
struct ComplexFloorData {
    const std::vector<ComplexObjectRecord>& Objects;
    const std::vector<ComplexVertexRecord>& Vertices;
    const std::vector<ComplexGridPointRecord>& GridPoints;
    const std::vector<ComplexSpanRecord>& Spans;

    // The drawn position of a grid point (its move added); none outside the floor's points.
    std::optional<GeoPoint> GridPointAt(int32_t stored) const;
    // The edge of an object from one of its vertices to the next (the last back to the first);
    // none outside the object's range or the floor's vertices.
    std::optional<GeoSegment> ObjectEdge(int32_t object, int32_t vertex) const;
    // The moved ends of a span; none outside the floor's spans and points.
    std::optional<GeoSegment> SpanChord(int32_t span) const;
};

// A plan extent of the floor: its grid points (moved; a point stored below X -5000 is shifted
// by 10000) and the vertices of all its objects, deleted ones too, and the end points of
// `extraLines` (the dimension lines of a formwork region while they are shown).
PlanExtentBox ComputePlanExtent(const ComplexFloorData& floor,
                                const std::vector<GeoSegment>& extraLines = {});

// Scale and origin that centre the extent in a paint box of width x height pixels.
void FitPlanView(ComplexView& view, int width, int height);

// What the window paints over the plan: the mode's overlay, the member labels and the slab
// labels. The plan drawing calls them in its order.
class ComplexPlanLayers {
  public:
    virtual ~ComplexPlanLayers() = default;
    virtual void ModeOverlay() {}
    virtual void MemberLabels() {}
    virtual void SlabLabels() {}
};

// What the section scale is chosen from: the mode with its floor choices and the section of
// every floor.
struct SectionScaleSource {
    int32_t ComplexMode = kComplexModeIdle;
    int32_t SectionSetting = -1;  // the slit mode's 0 floor by floor, 1 all floors, -1 none
    bool AllFloors = false;       // the whole-building section check of the idle mode
    int32_t CurrentFloor = 1, FloorCount = 1;
    int32_t HoveredSectionPart = -1;
    std::span<const float> FloorHeights;  // [f] floor f
    const PerFloor<SectionPartRecord>& Parts;
    const PerFloor<SectionVertexRecord>& Vertices;
};

// Scale and origin that centre the section of the mode's parts in a paint box of width x
// height. A range fault keeps the previous scale and leaves its message in `notes`; nothing to
// measure gives a zero scale.
void CrossSectionBestRatio(ComplexView& view, const SectionScaleSource& source, int width, int height,
                           std::vector<std::string>& notes);

// What the section view draws: the mode with its floor choices and the section of every floor.
// Drawing gives the parts the mode works on their working colour.
struct SectionDrawSource {
    int32_t ComplexMode = kComplexModeIdle;
    int32_t SectionSetting = -1;     // the slit and opening modes' 0 floor by floor, 1 all floors
    bool CheckCurrentFloor = false;  // the idle mode's section checks: this floor
    bool CheckAllFloors = false;     // and all floors
    bool AllFloorSection = false;    // the picked line is named: it runs through every floor
    int32_t CurrentFloor = 1, FloorCount = 1;
    std::span<const float> FloorHeights;  // [f] floor f
    PerFloor<SectionPartRecord>& Parts;
    const PerFloor<SectionVertexRecord>& Vertices;
    const std::vector<SectionMemberRecord>& ReferenceLines;  // of the current floor
    // The openings and slits of every floor with the opening sizes, drawn into their walls.
    PerFloor<FixRecord>* Openings = nullptr;
    const PerFloor<SlitRecord>* Slits = nullptr;
    const std::vector<FixSizeRecord>* Sizes = nullptr;
    // Gives an opening not yet placed in the section its place on the wall part (floor, part).
    std::function<void(int32_t, int32_t, FixRecord&)> PlaceOpening{};
    int PaintHeight = 0;  // of the section's paint box, for the opening names at its foot
};

// The section of the floors shown, with the level and reference lines; range faults leave their
// messages in `notes` and the rest is still drawn.
void DrawSectionView(Canvas& canvas, const ComplexView& view, SectionDrawSource& source, int width,
                     int height, std::vector<std::string>& notes);
void DrawSectionGrid(Canvas& canvas, const ComplexView& view, const SectionDrawSource& source, int width,
                     int height);
// The ruler above the section: each named reference line across it with its name ("setbk" as
// "."), and the spacing from the line before written between them; the range cursor and the
// range's origin, when shown, each as three red lines.
void DrawSectionRulerX(Canvas& canvas, const ComplexView& view, const std::vector<SectionMemberRecord>& lines,
                       int height, std::optional<float> rangeCursor, std::optional<float> rangeOrigin = {});

// The ruler beside the section: the top level of each floor with its name (that of the floor
// above up to a "/", without a closing F, or "R" on the top floor) and the storey heights.
// `floorNames` and `floorHeights` hold floor f at [f].
void DrawSectionRulerY(Canvas& canvas, const ComplexView& view, std::span<const std::string> floorNames,
                       std::span<const float> floorHeights, int32_t floorCount, int width);

// One part of a floor: filled when the mode works on it, outlined black (white when not). A wall
// part shows the openings on its line and span (their type found by the name less the bytes the
// piece count's hundreds give; one of a type not registered is neither placed nor drawn) and, in
// the slit mode, its slits.
void DrawUniPartV(Canvas& canvas, const ComplexView& view, SectionDrawSource& source, int32_t floor,
                  int32_t index, std::vector<std::string>& notes);

// The range of a thickening being entered, on the section: green marks at its start and end
// (9000 or more: not set) over the levels of each face, and with both the box between them and
// its length.
void DrawRangeMarks(Canvas& canvas, const ComplexView& view, float rangeStart, float rangeEnd,
                    const std::vector<std::pair<float, float>>& faceLevels);

// The whole plan of a floor on a paint box of width x height. False when the mode works on
// members the floor does not have (the window then says kNoTargetMembersMessage and leaves the
// mode); nothing past the outlines is drawn then.
bool DrawPlan(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
              const ComplexFloorData& floor, const std::vector<ComplexAxisRecord>& axesX,
              const std::vector<ComplexAxisRecord>& axesY, int width, int height,
              ComplexPlanLayers* layers = nullptr);

// The axes and plan lines of the floor.
void DrawPlanGrid(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
                  const ComplexFloorData& floor, const std::vector<ComplexAxisRecord>& axesX,
                  const std::vector<ComplexAxisRecord>& axesY, int width, int height);

// One object's outline in the colour the mode gives it; nothing for an index outside the floor.
void DrawPlanObject(Canvas& canvas, const ComplexView& view, const ComplexPlanMode& mode,
                    const ComplexFloorData& floor, int32_t index);

// The spans of the picked line in `color`: dotted when it is grey (the line restored).
void DrawPickedLine(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                    int32_t pickedLine, Color color);

// The dot of one grid point: blue (yellow when marked) in point-marking mode, else red.
void DrawGridPointMark(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor, int32_t index,
                       bool pointMarkMode);
void DrawAllGridPointMarks(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor);

// The arc from the radial through the start to the radial through the end, counter-clockwise on
// the screen, of the circle round the centre.
struct PlanArc {
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    float CentreX = 0, CentreY = 0, Radius = 0;
};
void DrawPlanArc(Canvas& canvas, const ComplexView& view, const PlanArc& arc);
// An edge of the plan from point 1 to point 2: straight below 0.001 m of radius, else the arc
// round the centre, from point 1 to point 2 when the radius is positive and from point 2 to
// point 1 when it is negative.
void DrawPlanEdge(Canvas& canvas, const ComplexView& view, const GeoSegment& edge, GeoPoint centre,
                  float radius);

// The arc of a chord from point 1 to point 2 round the centre for the crossing routines: a
// negative radius runs from point 2 to point 1.
GeoArc SignedRadiusArc(const GeoSegment& chord, GeoPoint centre, float radius);

// The triangles of an outline by the window's own triangulation (at most its first 99 points).
std::vector<WorkTriangle> OutlineTriangles(const std::vector<GeoPoint>& points);

// An entry of the label list: its code (1 same name, + 20 same level, + 300 same line) and an
// object of the floor.
struct MemberLabel {
    int32_t Code = 0;
    int32_t Object = 0;
};

// The member labels: the name (with `names`) and the level (with `heights`) round each listed
// object's centre, lime where the code says it matched. An entry out of range ends the labels
// and leaves its message in `notes`.
void ShowAuDirected(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                    const std::vector<MemberLabel>& labels, bool names, bool heights,
                    std::vector<std::string>& notes);

// Name and top level of every slab (with `slabs`) and pressure slab (with `pressureSlabs`),
// lime on the level the mouse points at.
void DrawSlabLevelLabels(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor, bool slabs,
                         bool pressureSlabs, float hoveredLevel);

// The rubber band of a drag over the plan: the corner pressed and the moving corner last drawn
// (pixels), and whether it is on the screen.
struct PlanBand {
    int32_t MouseDownX = 0, MouseDownY = 0;
    int32_t BandEndX = 0, BandEndY = 0;
    bool BandDrawn = false;
};

// Moves the dotted band to the mouse: the inverting pen takes the old one away first.
void DrawPlanBand(Canvas& canvas, PlanBand& band, int x, int y);

// The band's rectangle in plan metres, whole millimetres, in the order of the drag.
WorkPolygon RectToWorkPolygon(const ComplexView& view, const PlanBand& band);

// Toggles the mark of every linked grid point inside the polygon; the points toggled, to have
// their marks drawn again.
std::vector<int32_t> ToggleGridPointsInBand(std::vector<ComplexGridPointRecord>& points,
                                            const WorkPolygon& band);

// The Alt band of the opening mode (openings) or the slit mode (slits): each whose plan label lies
// in the polygon and whose wall is not the yellow representative is selected; selections only
// add. The sub mode becomes 1 when one was; true while it is 1 (Cut is then offered).
bool SelectOpeningsInBand(int32_t complexMode, const WorkPolygon& band,
                          const std::vector<ComplexObjectRecord>& objects, std::vector<FixRecord>& openings,
                          std::vector<SlitRecord>& slits, int32_t& complexSubMode);

// Groups or ungroups the members of `kind` (not the yellow representative) lying wholly in the
// polygon, or, when none does, those whose outline one of its sides crosses. The number
// toggled.
int ToggleGroupInBand(std::vector<ComplexObjectRecord>& objects,
                      const std::vector<ComplexVertexRecord>& vertices, const WorkPolygon& band,
                      int32_t kind);

// The band of an auxiliary member of half width `halfWidth` from a to b: a - w n, a + w n,
// b + w n, b - w n with n the unit normal of a to b.
std::array<GeoPoint, 4> AuxBandCorners(GeoPoint a, GeoPoint b, float halfWidth);

// Where an auxiliary member started at `foot` ends for the mouse at `mouse`: the mouse itself
// at a free angle, else the mouse projected onto the perpendicular through the foot of the
// reference direction, whatever its slope.
GeoPoint AuxEndPoint(GeoPoint foot, GeoPoint referenceDirection, GeoPoint mouse, bool freeAngle);

// What the placement preview last drew, to be drawn again to take it away.
struct AuxPreviewShown {
    GeoSegment Guide{};
    std::array<GeoPoint, 4> Band{};
    bool PlanHighlightOn = false;
    GeoPoint Mark{};  // the foot, or the end, marked last
};

// The preview's guide (dotted, the line through both ends lengthened by 100 m) and band with the
// inverting pen; the same call again takes them away.
void DrawAuxGuideAndBand(Canvas& canvas, const ComplexView& view, const AuxPreviewShown& shown);
void EraseAuxPreview(Canvas& canvas, const ComplexView& view, const AuxPreviewShown& shown);

// The black "ＭＳ Ｐゴシック" 10 pixels high of the rulers and the plan's dimensions, turned by
// `escapement` tenths of a degree.
void PlanSmallFont(Canvas& canvas, int escapement);

// The rulers of the plan: above it (`top`) the spacings of the X axes and the names of the lines
// running up the plan, beside it (`side`, text turned upwards) the spacings of the Y axes and
// the names of the other lines.
void DrawPlanRulers(Canvas& top, Canvas& side, const ComplexView& view, const ComplexFloorData& floor,
                    const std::vector<ComplexAxisRecord>& axesX, const std::vector<ComplexAxisRecord>& axesY);

// The representative beam cut at a third of its axis: the signed distances of the cut's ends
// from the axis and the levels of the beam's section part.
struct DetailCut {
    float D1 = 0, D2 = 0;
    float Top = 0, Bottom = 0;  // absolute levels (m)
    std::string LineName;
    std::string PartName;
    int32_t Kind = 0;
};

// The cut of `beam` with the levels of its section part (the vertex levels and the part's
// name); none when the beam, its spans or grid points are out of range, or the cut line does
// not cross its outline twice (the detail view stays blank then).
std::optional<DetailCut> BuildDetailCut(const ComplexFloorData& floor, int32_t beam,
                                        const std::vector<float>& partLevels, const std::string& partName);

// The detail view: the cut filled yellow in its outline, the faces picked for `overlay` (the
// thickening being entered, while it is shown) in its colour, the floor's slab level and the
// beam's line, the line's name below. `slabLevel` is the sum of the floor heights up to the floor.
void DrawDetailView(Canvas& canvas, const ComplexView& view, const std::optional<DetailCut>& cut,
                    float slabLevel, int width, int height, const MashiconRecord* overlay = nullptr);

// The caption strip: the part name and the top and bottom of the beam from the slab level.
void DrawDetailCaption(Canvas& canvas, const DetailCut& cut, float slabLevel);

// The section's arc primitive: the arc (clear brush) or the filled sector (solid brush) of the
// circle round the centre from the radial through the start to that through the end,
// counter-clockwise on the screen; start and end alike give the whole circle.
void DrawSectionArc(Canvas& canvas, const ComplexView& view, const PlanArc& arc);

// How a placed opening is drawn on a wall part of the section.
struct SetFixtureLook {
    float ReferenceX = 0, ReferenceY = 0;  // where it is placed in the section (m)
    bool Highlighted = false;              // filled and outlined black (else outlined white)
    bool WithName = false;                 // its name under the opening, at the paint box's foot
    int PaintHeight = 0;
};

// A placed opening, the entry `index` of `sizes`, on the wall part `part` of a floor's section
// (its parts and vertices). An opening whose type is not registered (a stand-in size) is not
// drawn. Range faults end the drawing and leave their message in `notes`, to be shown when the
// paint is over.
void DrawSetFixtureV(Canvas& canvas, const ComplexView& view, const std::vector<SectionPartRecord>& parts,
                     const std::vector<SectionVertexRecord>& vertices, int32_t part,
                     const std::vector<FixSizeRecord>& sizes, int32_t index, const SetFixtureLook& look,
                     std::vector<std::string>& notes);

// The aqua dot on the plan at distance `d` along the plan line of the wall `wall` (from its end
// when d is negative), drawn with the XOR pen; the dot last drawn (`shown`) is taken away first
// and the new one kept there. Nothing without the wall, its line or a point at that distance.
void DrawFixturePlanMarker(Canvas& canvas, const ComplexView& view, const ComplexFloorData& floor,
                           int32_t wall, float d, std::optional<CanvasPoint>& shown);

// The box of a wall part in the section (m).
struct WallPartBox {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

// The opening being dragged over the section, a type or a free opening.
struct FreeOpeningDrag {
    float DragX = 0, DragY = 0;  // reference point of the outline last drawn (m)
    WallPartBox ShownBox;        // the wall part that outline spans where it is wide or high
    FixSizeRecord Work, Shown;   // the opening being built and the copy last drawn
    int32_t OpeningGhost = 0;    // 0 erase the last outline and draw, 1 draw only, 2 and 3 erase only
    float TypedWidth = 9999, TypedHeight = 9999;  // 9000 or more: none typed
};

// The section point of a mouse pixel rounded to `snapDivisions` a metre; none while the scale or
// the divisions are 0.
std::optional<GeoPoint> SnappedSectionPoint(const ComplexView& view, int x, int y, float snapDivisions);

// Rebuilds the free opening "Fx<n>" (n the number of opening sizes) from the wall part's lower
// left corner to the mouse (section metres), of the typed size where there is one, and moves its
// outline with the inverting pen (none 4000 m or more across). The size text "W*H" in metres.
std::string DrawFreeOpeningV(Canvas& canvas, const ComplexView& view, FreeOpeningDrag& drag, GeoPoint mouse,
                             GeoPoint wallCorner, std::size_t sizeCount);

// Moves the outline of the opening type `placing` of `sizes`, dragged over the section, to the
// mouse snapped to `snapDivisions` a metre, with the inverting pen by the drag's ghost state
// (the same fields as the free opening's). `pickWall` picks the wall part under that point and
// gives its box (the last one when none is under it); an opening more than 4000 across or high
// spans the part, and its entry's extent says so. The outline erased spans the part it was
// drawn on. The point the outline went to, for the plan
// marker; none after a fault, whose message is left in `notes`.
std::optional<GeoPoint> DrawFixtureV(Canvas& canvas, const ComplexView& view, FreeOpeningDrag& drag, int x,
                                     int y, float snapDivisions, std::vector<FixSizeRecord>& sizes,
                                     int32_t placing, const std::function<WallPartBox(GeoPoint)>& pickWall,
                                     std::vector<std::string>& notes);

// An opening size entry at its own place in the section (its vertices upwards from there), as
// the formwork elevation shows it: filled, outlined black, its name in fuchsia at the paint box's
// foot; arched and round ones as their polygons. Nothing for an index outside the list or the
// stand-in size of a missing type.
void DrawFixtureAtPlace(Canvas& canvas, const ComplexView& view, const std::vector<FixSizeRecord>& sizes,
                        int32_t index, GeoPoint place, int paintHeight);

}  // namespace tesk
