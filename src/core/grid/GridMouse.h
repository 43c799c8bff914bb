#pragma once
// The input of the grid-line window without the window: its mode, the clicks and drags on the
// grid view, the auto-scroll steps of the drag timer, the span grid, the entry boxes of the
// info panel, and what has to be drawn again. The window forwards its events here, copies the
// texts of its boxes in and out, and carries out the drawing, focus and zoom it is asked for.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/grid/GridEdit.h"
#include "core/grid/GridModel.h"
#include "core/grid/GridVtoDraw.h"

namespace tesk {

inline constexpr int kGridTimerMs = 60;

// The entry boxes of the info panel; None is the dummy box that takes the focus when the panel
// closes.
enum class GridBox {
    None,
    XingMoveX,
    XingMoveY,
    LocalX,
    LocalY,
    LocalXY,
    LocalR,
    StreetName,
    AngleLen,
    Angle
};
inline constexpr int kGridBoxCount = 10;

enum class GridKey { Enter, Escape, Left, Up, Right, Down, Delete };
enum class GridButton { Left, Right };

// One drawing job for the grid view: the whole paint, or one element drawn over it as if it
// carried `mark` (the record keeps its own).
struct GridDrawOp {
    enum class Kind { Repaint, Node, Segment } kind = Kind::Repaint;
    int index = 0;  // node, or street
    int seg = 0;
    int32_t mark = 0;
};

// Where the paint box lies in its scroll box, in pixels.
struct GridViewport {
    int paintLeft = 0, paintTop = 0;
    int paintWidth = 0, paintHeight = 0;
    int boxWidth = 0, boxHeight = 0;
};

class GridMouse {
  public:
    explicit GridMouse(GridModel& model);

    GridModel& m;
    GridEditor ed;
    std::filesystem::path WorkDir;
    Color BackColor;

    GridMode Mode = GridMode::None;
    int HoverNode = 0, HoverStreet = 0, HoverSegment = 0;
    int LastStreet = 0;  // the street last under the cursor in GridMode::Street
    int32_t OnLineMode = kOnLineLength;
    int32_t AngleBaseEnd = 0;
    bool AngleGuide = false;

    // The drag on the grid view and its timer.
    std::array<int, 4> GridRubberBand{};
    bool GridTimerRunning = false;
    int LastX = 0, LastY = 0;

    // The span grid.
    SpanCells Cells;
    int SpanColumn = 1, SpanRow = 0;
    bool SpanGridShown = false;
    std::string BaseButtonCaption = "基準線";

    // The entry boxes and the info panel.
    std::array<std::string, kGridBoxCount> Boxes;
    GridBox Focus = GridBox::None;
    int FocusSerial = 0;  // grows with every focus request
    bool InfoShown = false;
    std::string InfoText;
    InfoPanelPlace InfoPlace;
    // Measures InfoText in the panel's font, so that the panel is made wide enough for it.
    std::function<int(std::string_view)> InfoTextWidth;
    std::string OnLineCaption = "実    長";
    std::string AngleLenCaption = "赤→ｍ";
    Color AngleLenColor = clRed;

    GridViewport Viewport;
    GridView View;
    std::vector<GridDrawOp> Ops;
    std::optional<ZoomResult> PendingZoom;

    std::string& Box(GridBox b) { return Boxes[static_cast<int>(b)]; }
    const std::string& Box(GridBox b) const { return Boxes[static_cast<int>(b)]; }

    // The show of the window: the model cleared and Grid.tes read from the work folder.
    void Show(const std::filesystem::path& workDir);
    // The mode buttons.
    void SetMode(GridMode mode);
    // The mode whose button is lit: the naming step belongs to the street button.
    GridMode ButtonMode() const { return Mode == GridMode::StreetName ? GridMode::Street : Mode; }
    // 全図: the input cancelled and the paint box fitted into its box again.
    void FitView();
    void CancelInput();
    void ResetMode();

    // Keys: the span grid at (SpanColumn, SpanRow), and the entry boxes. A text that is no
    // number ends the key with the conversion error.
    void SpanKey(GridKey key);
    void BoxKey(GridBox box, GridKey key);

    void MouseDown(GridButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(GridButton button, int x, int y);
    // A tick of the drag timer with the cursor in the scroll box's client coordinates: how far
    // the view must scroll.
    ScrollStep TimerStep(int cursorX, int cursorY) const;
    // After the view scrolled: the drag's end is the cursor, in paint-box coordinates.
    void AfterAutoScroll(int x, int y);

    // bbAddOnLine, bbAngleLen, bbAngle.
    void StepOnLineMode();
    void SwitchAngleBase();
    void SwitchAngleGuide();

    // The close query.
    bool CloseQuery() const;

    std::string TotalXText() const;
    std::string TotalYText() const;

    GridDrawState DrawState() const;
    bool ArcPreviewShown() const { return arcStep_ == ArcStep::Preview; }
    bool EntryActive() const { return entryActive_; }
    // Paints the whole grid view of w x h pixels and keeps its scale and origin.
    void Paint(Canvas& c, int width, int height);
    // Carries out and forgets the pending drawing jobs.
    void Flush(Canvas& c);
    // What is drawn over the paint and never kept: the rubber line and the zoom frame.
    void DrawOverlays(Canvas& c) const;

  private:
    enum class ArcStep { AwaitFirst, FirstPicked, AwaitRise, Preview };

    void Repaint() { Ops.push_back({GridDrawOp::Kind::Repaint}); }
    void DrawNodeAs(int node, int32_t mark) { Ops.push_back({GridDrawOp::Kind::Node, node, 0, mark}); }
    void DrawSegmentAs(int street, int seg, int32_t mark) {
        Ops.push_back({GridDrawOp::Kind::Segment, street, seg, mark});
    }
    void RequestFocus(GridBox b);
    void ShowInfoPanel(int x, int y, std::string text);
    void OpenPanel(GridBox focus);
    void PlaceInfo();
    void HoverNodeAt(int x, int y);
    void HoverSegmentAt(int x, int y);
    void HoverStreetAt(int x, int y);
    void ClearSegmentHover();
    void SetSegmentEnds(int street, int seg, int32_t startMark, int32_t endMark);
    void SpanEnter();
    void LeftUp(int x, int y);
    void RightUp();
    void CommitArc();
    void NewLine();
    void RiseEntered();
    bool HoverFrozen() const;

    ArcStep arcStep_ = ArcStep::AwaitFirst;
    bool rubberLine_ = false;
    bool entryActive_ = false;
    bool highlighted_ = false;
    bool zoomFrame_ = false;
    int panelX_ = 0, panelY_ = 0;  // the point the info panel follows
    GridButton button_ = GridButton::Left;
};

}  // namespace tesk
