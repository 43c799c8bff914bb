#pragma once
// The mouse input on the framing plan without the window: press, move and release on the plan
// with the hover of the kind and function, the selection a release makes and what it then
// does, the auto-scroll of a drag, and the zoom. The window forwards its events, carries out
// the drawing jobs left in Ops and draws the overlays (drag frame, rubber band, arc preview)
// over its cached picture of the plan.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Geometry.h"
#include "core/grid/GridVtoDraw.h"
#include "core/plan/FszApply.h"
#include "core/plan/FszChecks.h"
#include "core/plan/FszEdit.h"
#include "core/plan/FszHover.h"
#include "core/plan/FszInfoFill.h"
#include "core/plan/FszModel.h"
#include "core/plan/FzCtoV.h"

namespace tesk {

inline constexpr int kFszTimerMs = 60;

inline constexpr const char* kFullCircleMessage = "完全円の指定は別方法で行います";
inline constexpr const char* kNoRiseMessage = "R出面長の数値を入力して下さい";
inline constexpr const char* kBadRotationMessage = "基礎（柱）の指定が間違っています";
inline constexpr const char* kMixedLevelMessage = "基礎と柱の混合指定はできません";
inline constexpr const char* kColumnGroundMessage = "柱でG.L.設定はできません";

// Functions of the member kinds that only the mouse reads.
inline constexpr FszFunc kFszFuncRotation = 3;
inline constexpr FszFunc kFszFuncSpans = 6;
inline constexpr FszFunc kFszFuncSpanSplit = 26;
inline constexpr FszFunc kFszFuncStreetMerge = 21;
inline constexpr FszFunc kFszFuncSlopePoints = 22;

// The axis candidate codes: one segment, or two segments meeting at the point in one line.
inline constexpr int32_t kAxisSingle = 1000000;
inline constexpr int32_t kAxisPair = 2000000;

// The hover a mouse move runs.
enum class FszHover { None, Point, Segment, Street, Slab, RPlate, SplitPoint, SlopePoint };
FszHover HoverOf(FszKind kind, FszFunc func, int32_t memberPage);

// What the window does for the mouse input. The empty defaults let the mouse run without the
// info panels.
class FszMouseHost {
  public:
    virtual ~FszMouseHost() = default;
    // The info panel's values for what is under the cursor or selected.
    virtual void FillInfoPanel() {}
    // The info panel at (x, y) of the paint box with the caption.
    virtual void ShowInfoPanelAt(int32_t /*x*/, int32_t /*y*/, const std::string& /*caption*/) {}
    // The same-member display after the highlight moved, while cbComrade is ticked.
    virtual void MarkSameMembers() {}
    // The window's side of the end of an input (panels hidden, focus to the dummy box).
    virtual void InputReset() {}
    // The section view along the street.
    virtual void ShowSection(int32_t /*street*/) {}
};

// One drawing job. Point, FCPoint, Span, SlabLabel and RPlateLabel draw the record as if it
// carried `mark` (the record keeps its own); Member draws the run first..last of the street;
// AxisLine the yellow line from (x1, y1) to (x2, y2) in plan metres.
struct FszDrawOp {
    enum class Kind {
        Repaint,
        Point,
        FCPoint,
        Span,
        Member,
        SlabLabel,
        RPlateLabel,
        AxisLine
    } kind = Kind::Repaint;
    int32_t index = 0, segment = 0, last = 0;
    int32_t mark = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const FszDrawOp&) const = default;
};

// The input state the plan window's fields do not hold.
struct FszMouseState {
    int32_t RightButton = 0;
    uint8_t DragActive = 0;
    std::array<int32_t, 4> DragRect{};
    int32_t ClickX = 0, ClickY = 0;
    FszHoverState Hover;
    int32_t RefPoint = kNoPoint, RefStreet = kNoPoint, RefSegment = kNoPoint;
    int32_t SelectedCount = 0;
    uint8_t AxisListReady = 0;
    int32_t SecondFaceRef = kNoPoint;
    uint8_t PickReady = 1;
    uint8_t ArcShown = 0, ArcReady = 0;
    uint8_t RubberOn = 0, RubberDrawn = 0;
    int32_t RubberStartX = 0, RubberStartY = 0;
    std::string RubberLabel;
    uint8_t PanelOpen = 0, PanelFocusKept = 0;
    int32_t PlaceX = 0, PlaceY = 0;
    int32_t OpeningSlot = 0;
    int32_t SectionStreet = kNoPoint;
    int32_t DragRectEnabled = 0;
    FszLineJoin Join;
    FszStreetChain Chain;
    // The member a release chose for the info panel in place of the hovered one.
    std::optional<FszInfoTarget> Chosen;
};

// The view the zoom and the timer work in, in pixels.
struct FszPlanViewport {
    int32_t paintLeft = 0, paintTop = 0;  // the paint box in its scroll box, 0 or negative
    int32_t paintWidth = 0, paintHeight = 0;
    int32_t boxWidth = 0, boxHeight = 0;  // client size of the scroll box
};

// The zoom of a release in the zoom function: a click (or a drag under 21 pixels either way)
// by 1.2 (0.8 with the right button) about the release point, a larger drag fitting its
// rectangle into the view.
struct FszZoomInput {
    std::array<int32_t, 4> rect{};  // drag rectangle, paint-box pixels, corners in either order
    bool rightButton = false;
    int32_t mouseX = 0, mouseY = 0;
    float screenScale = 0;  // pixels per mm
    FszPlanViewport view;
};
ZoomResult ZoomPlan(const FszZoomInput& in);

class FszMouse {
  public:
    // `functions` is the window's state of kinds and pages: the hover follows its MemberPage.
    FszMouse(FszPlan& plan, const FszFunctionState& functions, FszMouseHost& host, std::filesystem::path dir);

    FszPlan& p;
    FszMouseState s;
    FszPlanViewport Viewport;
    // Places the reference-face markers of the member the info panel is filled for; none
    // places none.
    FszFacePlacer* FacePlacer = nullptr;
    std::vector<FszDrawOp> Ops;
    std::optional<ZoomResult> PendingZoom;

    void PlanMouseDown(bool rightButton, int32_t x, int32_t y);
    void PlanMouseMove(int32_t x, int32_t y);
    void PlanMouseUp(int32_t x, int32_t y);
    // A tick of the drag timer with the cursor in the scroll box's client coordinates: how far
    // the view must scroll (nothing while no drag runs or the cursor is inside).
    ScrollStep TimerStep(int32_t cursorX, int32_t cursorY) const;
    // After the view scrolled: the drag's end is the cursor, in paint-box coordinates.
    void AfterAutoScroll(int32_t x, int32_t y);
    bool TimerRunning() const { return s.DragActive != 0; }
    // Enter in cbxGBWR: the arc preview from the typed rise.
    void RiseEntered();
    // The arc of the picked points was made from the rise (by the panel's keys): it is shown
    // and the right press adds it.
    void ArcMade();
    // The end of the input: marks, picks and the mouse state back to their start.
    void ResetInput();
    // After a function button: the mouse state at its start, the drag frame drawn for the
    // member functions and the zoom.
    void FunctionChosen();

    // The member whose values the info panel shows: the one under the cursor, or the one a
    // release chose instead.
    FszInfoTarget InfoTarget() const;

    // The overlays over the picture of the plan.
    bool DragFrameShown() const;
    bool RubberShown() const { return s.RubberOn && (p.FuncNo == 3 || p.FuncNo == 4) && IsLines(); }
    bool ArcPreviewShown() const { return s.ArcShown != 0; }
    bool OverlaysShown() const {
        return DragFrameShown() || RubberShown() || ArcPreviewShown() || !s.Hover.LitMarked.empty();
    }
    void DrawOverlays(Canvas& c) const;

  private:
    bool IsLines() const { return p.MemberKind == kFszPointsLines; }
    // The arc's two points are picked: the rise comes next.
    bool RiseAwaited() const;
    bool Live(int32_t point) const;
    int32_t PointScreenX(int32_t point) const;
    int32_t PointScreenY(int32_t point) const;
    void Repaint() { Ops.push_back({}); }
    void DrawPoint(int32_t point, int32_t mark, bool withMember);
    void DrawSpan(int32_t street, int32_t segment, int32_t mark);
    void DrawMember(int32_t street, int32_t segment);
    void DrawSlabLabel(int32_t slab, int32_t mark);
    void OpenPanel(const char* focus);
    // After a selection: the reference member when the selection let the hovered one go (and
    // always in the eccentricity functions), none to keep the hovered one.
    std::optional<FszInfoTarget> ChosenTarget() const;
    // The panel filled for the chosen member, if the release chose one.
    void ShowChosen();
    // ShowChosen, then the panel opened on `focus` at the release point.
    void ShowChosenPanel(const char* focus, int32_t x, int32_t y);
    void Apply();
    void ApplyAndReset();

    // The hover of the kind and function; what it changed becomes drawing jobs and its
    // caption the info panel's.
    void Hover(int32_t x, int32_t y);
    void PointHover(int32_t x, int32_t y);
    void HoverDone(bool withMembers);
    void MarkSlabEdges(const FszSlabRecord& r, int32_t mark);

    void SelectPoints(int32_t x, int32_t y);
    void SelectSegments(int32_t x, int32_t y);
    void SelectSlabs(int32_t x, int32_t y);

    void LinesPress(int32_t x, int32_t y);
    void LinesRelease(int32_t x, int32_t y);
    void FootingRelease(int32_t x, int32_t y);
    void LineMemberRelease(int32_t x, int32_t y);
    void SlabRelease(int32_t x, int32_t y);
    void RotationClick();
    void ToggleHoverSegment();

    const FszFunctionState& functions_;
    FszMouseHost& host_;
    std::filesystem::path dir_;
    std::array<int32_t, 4> rect_{};  // the release's rectangle, normalised
    FszHoverOut hoverOut_;           // kept to reuse its lists move after move
};

}  // namespace tesk
