#pragma once
// The mouse on the composite window's plan: what a press records, how every move is routed by
// the mode to its hover routine, and what the release does (zoom band, Shift grouping, Alt
// marking, the plain click of each mode). The hover routines find the member, edge, plan line,
// grid point or region segment under the cursor and highlight it straight on the plan canvas.
// The window calls PlanPress, PlanMove and PlanRelease from its paint box's events with the
// pixel position and the keys and buttons held; the section and detail views have their own
// entries (ComplexMouseProc.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "core/composite/AuxPreview.h"
#include "core/composite/ComplexDraw.h"
#include "core/composite/ComplexMain.h"
#include "core/composite/FormworkDraw.h"
#include "core/composite/FormworkRegions.h"
#include "core/composite/PlacedOpenings.h"
#include "core/composite/SectionEditView.h"
#include "core/composite/SectionParts.h"
#include "core/composite/Thickenings.h"

namespace tesk {

inline constexpr const char* kKeepBeamMessage =
    "指定梁は断面表示中の代表梁です。グループから排除できません。";
inline constexpr const char* kKeepWallMessage =
    "指定壁は断面表示中の代表壁です。グループから排除できません。";
inline constexpr const char* kNoCrossingMessage = "基準参照線と交差しません！";
inline constexpr const char* kNoFixtureTypeMessage =
    "建具が登録されていません。建具リストを作成するか、任意の建具を作成してください！";

// What the mouse asks of the window beyond ComplexHost's repaints; each call may be ignored.
class ComplexMouseView : public SectionEditView {
  public:
    virtual void ZoomToBand(const PlanBand& /*band*/) {}
    virtual void ZoomPlanAt(int /*x*/, int /*y*/, int /*step: 1 in, -1 out, 0 fitted*/) {}
    virtual void ShowRangePanel() {}
    virtual void HideRangePanel() {}
    virtual void RepaintDetail() {}
    virtual void RepaintRulers() {}
    virtual void MarkLabelledObjects(int32_t /*kind*/, int32_t /*line*/, const std::string& /*name*/,
                                     float /*level*/) {}
    // An Alt click or drag: the openings (wall-opening mode) or slits (slit mode) in the band are
    // marked for the popup's cut.
    virtual void SelectOpeningsInBand(const WorkPolygon& /*band*/) {}
    // The placement preview of an auxiliary member follows the mouse.
    virtual void DrawAuxPreview(int /*x*/, int /*y*/) {}
    // The faces of the designated region for the elevation in the section area.
    virtual void BuildFormworkFaces() {}
    // The range panel's rows changed: they follow the section cursor once a range line was
    // clicked.
    virtual void ShowRangePanelRows() {}
    // The plan's cursor becomes the pointing hand.
    virtual void ShowHandCursor() {}
    // The outline of the opening type being placed follows the section cursor.
    virtual void DrawFixtureV(int /*x*/, int /*y*/) {}
};

// An auxiliary member being placed by clicks: the base edge, the reference segment and the
// points and band that the preview keeps current, with what the preview lights under the mouse.
struct AuxClickState {
    AuxPlacement Placement;     // the picked edge, the reference and the member's ends
    AuxHover Hover;             // the edge or plan line under the mouse
    AuxPreviewShown Shown;      // the guide and band the preview drew last
    int32_t AuxMemberType = 0;  // the line of ListBox1
};

// The mouse's own fields.
struct ComplexMouseFields {
    int32_t PickedLine = -1;

    int32_t HoverLabelKind = 0;
    std::string HoverLabelName;
    float HoverLabelLevel = 0;
    float HoveredSlabLevel = 9999;
    bool HoverFound = false;
    // Messages of the move routines, for the window to show once the event has returned.
    std::vector<std::string> Notes;
    bool NoFixtureTypeNoted = false;  // until a type is chosen or the mode ends
    std::string InfoText;             // Edit1
    Color InfoColour = clWhite;

    // Section and detail views.
    int32_t TableRepresentative = kNoObject;
    std::array<int32_t, 2> LastPickedSectionPart{kNoObject, kNoObject};
    bool RangeOnReferenceLine = false, RangeClicked = false;
    int32_t RangeHoverPart = kNoObject;
    int32_t RangeHoverVertex = kNoObject;  // start vertex of the range edge under the cursor
    GeoSegment RangeHighlight{};
    bool RangeLineLit = false;  // RangeHighlight holds a line of the beam's section
    int32_t HoveredDetailEdge = kNoObject;
    std::string Label10 = "SL -";  // the caption of edAtsu1, "SL-" once a bottom or top is picked
    SectionWallPick WallPick;
    int32_t HoveredSlit = kNoObject;
    int32_t SectionEdgeCode = kNoObject, ThickEdgeCode = kNoObject;
    GeoSegment SectionHighlight{};

    AuxClickState Aux;

    // Frame helper lines of the formwork mode.
    GeoPoint FrameLineStart{9999, 0};
    int32_t FrameLineStartPoint = 0;
};

class ComplexMouse {
  public:
    ComplexMouse(ComplexMain& window, ComplexMouseView& view);

    ComplexMouseFields& Fields() { return f_; }
    const ComplexMouseFields& Fields() const { return f_; }
    // The window's views, section, thickening entry and regions, which its paints and commands
    // share.
    ComplexView& View;
    SectionModel& Section;
    ThickeningEntry& Thickening;
    FormworkModel& Formwork;
    FreeOpeningDrag FreeOpening;  // the free opening being dragged open on the section
    FreeOpeningDrag FixtureDrag;  // the opening type dragged over the section
    std::vector<FrameLineRecord> FrameLines;

    // The plan view's events; `canvas` is the plan's image. The press answers whether the
    // popup menu may open.
    bool PlanPress(int x, int y, MouseShift shift);
    void PlanMove(Canvas& canvas, int x, int y);
    void PlanRelease(Canvas& canvas, int x, int y);

    void DrawZoomBand(Canvas& canvas, int x, int y);
    void PlanMouseMoveDispatch(Canvas& canvas, int x, int y);
    void PlanMouseUpDispatch(Canvas& canvas, int x, int y);

    // Hover routines.
    void HoverPlanObject(Canvas& canvas, int x, int y);
    void HoverModeMember(Canvas& canvas, int x, int y);
    void HoverMemberEdge(Canvas& canvas, int x, int y);
    void HoverRegionSegment(int x, int y);
    void HoverGridPoint(Canvas& canvas, int x, int y);
    void HoverPlanLine(Canvas& canvas, int x, int y);
    void HoverSlabLabel(Canvas& canvas, int x, int y);

    // The member of `kind` (1, 2 or 5; 0 any of them) under the plan point in whole millimetres,
    // the highest index first; -1 none. Deleted members are passed over.
    int32_t MemberAt(GeoPoint p, int32_t kind) const;

    // Builds the section of the picked line over floors a..b; false when it failed.
    bool BuildSection(int32_t a, int32_t b);

    // The floors of the section around the current floor.
    int32_t SectionFirstFloor() const;
    int32_t SectionLastFloor() const;

    ComplexMain& Window() { return window_; }
    ComplexMouseView& MouseView() { return view_; }
    ComplexFloorData Floor() const;
    ComplexPlanMode PlanMode() const;
    int32_t CurrentFloor() const;

    // Plan metres of a pixel: unrounded, and rounded to whole millimetres.
    GeoPoint PlanMetres(int x, int y) const;
    GeoPoint PlanMillimetres(int x, int y) const;

  private:
    void ModifierRelease();
    void PickRepresentative();
    void ToggleGroup(int32_t object);
    void ClickThickening();
    void ClickOpenings(Canvas& canvas);
    void ClickSlits();
    void ClickSectionCheck();
    void ShowSection();

    ComplexMain& window_;
    ComplexMouseView& view_;
    ComplexMouseFields f_;
};

// The probe of the hover routines: the two diagonals of a square of t on each side of p.
std::array<GeoSegment, 2> ProbeDiagonals(GeoPoint p, float t);
// The probe's half side, 3 pixels in metres at a scale of pixels per millimetre; 0 without one.
float ProbeHalf(float scale);

// Lookups the mouse routines share.
namespace mouse_lists {
int32_t FloorCount();             // the building's, within the per-floor lists
std::size_t Slot(int32_t floor);  // the per-floor list of a floor, clamped to them
template <class List>
bool InList(const List& list, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(list.size());
}
}  // namespace mouse_lists

}  // namespace tesk
