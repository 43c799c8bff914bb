#include "core/grid/GridMouse.h"

#include <algorithm>
#include <cmath>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr const char* kReenterQuestion = "この物件データを再入力（初期化）しますか？";
constexpr const char* kConfirmBaseGrid = "基本線入力はこれで終了してよろしいですか？";
constexpr const char* kPointOnLineMessage = "追加しようとする線分上に交点があります！";
constexpr const char* kFullCircleMessage = "完全円の指定は別方法で行います";
constexpr const char* kNoRiseMessage = "R出面長の数値を入力して下さい";
constexpr const char* kNoArcMessage = "円を作成できません";

constexpr const char* kOnLineCaptions[] = {"Y直±", "実長±", "個  数", "X直±"};

void Inform(std::string_view text) {
    Messages().Show(MsgKind::Information, text, MsgButtons::Ok, MsgResult::Ok);
}

// Runs a key or mouse action; a text that is no number ends it with the re-entry message.
template <class F>
void Guarded(F&& action) {
    try {
        action();
    } catch (const NotANumber&) {
        Messages().Error(kReenterMessage);
    }
}

}  // namespace

GridMouse::GridMouse(GridModel& model) : m(model), ed(model), BackColor(Settings().PlanBackColor) {}

void GridMouse::Show(const std::filesystem::path& workDir) {
    WorkDir = workDir;
    AngleBaseEnd = 0;
    AngleLenCaption = "赤→ｍ";
    AngleLenColor = clRed;
    ed.GridJoinStreet = ed.GridJoinSegment = kNoJoin;
    AngleGuide = false;
    Mode = GridMode::None;
    arcStep_ = ArcStep::AwaitFirst;
    rubberLine_ = entryActive_ = highlighted_ = zoomFrame_ = false;
    ed.Clear();
    HoverNode = 0;
    if (LoadGridFile(workDir, m)) {
        ed.BaseGridDone = 1;
        BaseButtonCaption = "再入力";
    }
    Repaint();
}

void GridMouse::CancelInput() {
    SpanGridShown = false;
    InfoShown = false;
    InfoText.clear();
    RequestFocus(GridBox::None);
    arcStep_ = ArcStep::AwaitFirst;
    rubberLine_ = entryActive_ = highlighted_ = false;
    ed.ClearMarks();
    Repaint();
}

void GridMouse::ResetMode() {
    Mode = GridMode::None;
    zoomFrame_ = false;
    CancelInput();
}

void GridMouse::SetMode(GridMode mode) {
    if (mode == GridMode::Zoom) {
        CancelInput();
        Mode = GridMode::Zoom;
        zoomFrame_ = true;
        return;
    }
    ResetMode();
    Mode = mode;
    if (mode != GridMode::BaseGrid) return;
    SpanGridShown = true;
    SpanColumn = 1;
    SpanRow = 0;
    ed.BaseGridDone = 0;
    if (FileExistsNoCase(WorkDir, kGridFileName) && m.StreetCount > 1) {
        if (Messages().Confirm(kReenterQuestion) != MsgResult::Yes) {
            SpanGridShown = false;
            return;
        }
        for (auto& row : Cells)
            for (int c = 1; c < kSpanColumns; ++c) row[c].clear();
        ClearGridModel(m);
        Repaint();
    }
}

void GridMouse::FitView() {
    CancelInput();
    PendingZoom = ZoomResult{ZoomResult::Kind::Fit};
}

void GridMouse::RequestFocus(GridBox b) {
    Focus = b;
    ++FocusSerial;
}

void GridMouse::ShowInfoPanel(int x, int y, std::string text) {
    InfoText = std::move(text);
    panelX_ = x;
    panelY_ = y;
    PlaceInfo();
}

void GridMouse::OpenPanel(GridBox focus) {
    entryActive_ = true;
    PlaceInfo();
    RequestFocus(focus);
}

void GridMouse::PlaceInfo() {
    const int textWidth = InfoTextWidth ? InfoTextWidth(InfoText) : 0;
    InfoPlace = PlaceInfoPanel(Mode, panelX_, panelY_, Viewport.paintLeft, Viewport.paintTop,
                               Viewport.boxWidth, Viewport.boxHeight, textWidth);
    InfoShown = true;
}

std::string GridMouse::TotalXText() const {
    float sum = 0;
    for (int i = 0; i < m.AxisCountX; ++i) sum += m.AxisSpansX[i];
    return "X=" + FloatToStr3(sum / 1000) + "m";
}

std::string GridMouse::TotalYText() const {
    float sum = 0;
    for (int i = 0; i < m.AxisCountY; ++i) sum += m.AxisSpansY[i];
    return "Y=" + FloatToStr3(sum / 1000) + "m";
}

// ---- keys --------------------------------------------------------------------------------

void GridMouse::SpanKey(GridKey key) {
    if (key == GridKey::Enter) Guarded([&] { SpanEnter(); });
}

void GridMouse::SpanEnter() {
    const int c = SpanColumn, r = SpanRow;
    std::string& cell = Cells[r][c];
    if (!cell.empty()) {
        const double v = CellNumber(cell, false);
        const std::string text = DoubleToStr3(std::round(v * 10000) / 10000);
        if (ParseReal(text).value_or(0) > 0) {
            cell = LeftPad(text, 8);
            if (c + 1 < kSpanColumns) SpanColumn = c + 1;
        }
    } else if (c + 1 >= kSpanColumns || Cells[r][c + 1].empty()) {
        if (r == 0) {
            SpanRow = 1;
            SpanColumn = 1;
        } else {
            if (ReportDuplicateNodes(m)) {
                Messages().Show(MsgKind::Error, kDuplicateNodesMessage, MsgButtons::Ok, MsgResult::Ok);
                return;
            }
            if (Messages().Show(MsgKind::Warning, kConfirmBaseGrid, MsgButtons::OkCancel, MsgResult::Ok) ==
                MsgResult::Ok) {
                ed.BaseGridDone = 1;
                SpanGridShown = false;
                BaseButtonCaption = "再入力";
            }
            SpanRow = 0;
            SpanColumn = 1;
        }
    }
    if (SpanRow == 0)
        m.AxisCountX = std::max(m.AxisCountX, SpanColumn);
    else
        m.AxisCountY = std::max(m.AxisCountY, SpanColumn);
    Cells[0][0] = "X=" + std::to_string(m.AxisCountX) + "通";
    Cells[1][0] = "Y=" + std::to_string(m.AxisCountY) + "通";
    ed.BuildBaseGrid(Cells);
    Repaint();
}

void GridMouse::BoxKey(GridBox box, GridKey key) {
    if (key == GridKey::Escape) {
        CancelInput();
        return;
    }
    Guarded([&] {
        switch (box) {
            case GridBox::XingMoveX:
                if (key == GridKey::Enter || key == GridKey::Down) RequestFocus(GridBox::XingMoveY);
                break;
            case GridBox::XingMoveY:
                if (key == GridKey::Up) RequestFocus(GridBox::XingMoveX);
                if (key != GridKey::Enter) break;
                ed.ApplyPointMove(HoverNode, CellNumber(Box(GridBox::XingMoveX), true),
                                  CellNumber(Box(GridBox::XingMoveY), true));
                CancelInput();
                break;
            case GridBox::LocalX:
                if (key == GridKey::Enter || key == GridKey::Down) RequestFocus(GridBox::LocalY);
                break;
            case GridBox::LocalY:
                if (key == GridKey::Up) RequestFocus(GridBox::LocalX);
                if (key != GridKey::Enter) break;
                ed.AddPointOffLine(CellNumber(Box(GridBox::LocalX), false),
                                   CellNumber(Box(GridBox::LocalY), false));
                CancelInput();
                break;
            case GridBox::LocalXY:
                if (key != GridKey::Enter) break;
                ed.AddPointOnLine(HoverStreet, HoverSegment, OnLineMode,
                                  CellNumber(Box(GridBox::LocalXY), true));
                CancelInput();
                break;
            case GridBox::LocalR:
                if (key == GridKey::Enter) RiseEntered();
                break;
            case GridBox::StreetName:
                if (key != GridKey::Enter) break;
                ed.RenameStreet(LastStreet, Box(GridBox::StreetName));
                Mode = GridMode::Street;
                CancelInput();
                break;
            case GridBox::AngleLen:
                if (key == GridKey::Enter || key == GridKey::Down) RequestFocus(GridBox::Angle);
                break;
            case GridBox::Angle:
                if (key == GridKey::Up) RequestFocus(GridBox::AngleLen);
                if (key != GridKey::Enter) break;
                if (!Box(GridBox::AngleLen).empty() && !Box(GridBox::Angle).empty())
                    ed.AddAnglePoint(HoverStreet, HoverSegment, CellNumber(Box(GridBox::AngleLen), false),
                                     CellNumber(Box(GridBox::Angle), false), AngleBaseEnd);
                CancelInput();
                break;
            case GridBox::None:
                break;
        }
    });
}

void GridMouse::RiseEntered() {
    const float rise = CellNumber(Box(GridBox::LocalR), true);
    if (std::fabs(rise) <= 0.1f) {
        Inform(kNoArcMessage);
        return;
    }
    if (!ed.BuildArcPreview(rise)) return;
    arcStep_ = ArcStep::Preview;
    Repaint();
}

// ---- mouse -------------------------------------------------------------------------------

bool GridMouse::HoverFrozen() const {
    return entryActive_ || arcStep_ == ArcStep::AwaitRise || arcStep_ == ArcStep::Preview;
}

void GridMouse::MouseDown(GridButton button, int x, int y) {
    button_ = button;
    if (button == GridButton::Left && !GridTimerRunning) {
        GridRubberBand = {x, y, x, y};
        GridTimerRunning = true;
    }
    Guarded([&] {
        if (Mode == GridMode::Line ||
            (Mode == GridMode::Arc && button == GridButton::Left && arcStep_ == ArcStep::AwaitFirst)) {
            ed.PickFirstNode = HoverNode;
            m.Nodes[HoverNode].Mark = kNodeMarkHover;
            DrawNodeAs(HoverNode, kNodeMarkHover);
            rubberLine_ = true;
            if (Mode == GridMode::Arc) arcStep_ = ArcStep::FirstPicked;
        } else if (Mode == GridMode::Arc && button == GridButton::Left && arcStep_ == ArcStep::Preview) {
            ed.ArcSide = -ed.ArcSide;
            ed.BuildArcPreview(CellNumber(Box(GridBox::LocalR), true));
            Repaint();
        } else if (Mode == GridMode::Arc && button == GridButton::Right &&
                   (arcStep_ == ArcStep::AwaitRise || arcStep_ == ArcStep::Preview)) {
            if (Box(GridBox::LocalR).empty()) {
                Inform(kNoRiseMessage);
                RequestFocus(GridBox::LocalR);
            } else if (arcStep_ == ArcStep::Preview)
                CommitArc();
        }
    });
}

void GridMouse::CommitArc() {
    InfoShown = false;
    RequestFocus(GridBox::None);
    entryActive_ = rubberLine_ = false;
    m.Nodes[ed.PickFirstNode].Mark = 0;
    arcStep_ = ArcStep::AwaitFirst;
    ed.GridJoinStreet = ed.GridJoinSegment = kNoJoin;
    ed.InsertNewLine(true);
    Repaint();
}

void GridMouse::MouseMove(int x, int y) {
    LastX = x;
    LastY = y;
    if (GridTimerRunning) {
        GridRubberBand[2] = x;
        GridRubberBand[3] = y;
    }
    switch (Mode) {
        case GridMode::PointMove:
        case GridMode::PointOffLine:
        case GridMode::Line:
        case GridMode::Arc:
        case GridMode::PointLineDelete:
        case GridMode::PointDelete:
            HoverNodeAt(x, y);
            break;
        case GridMode::PointOnLine:
        case GridMode::LineDelete:
        case GridMode::AnglePoint:
            HoverSegmentAt(x, y);
            break;
        case GridMode::Street:
            HoverStreetAt(x, y);
            break;
        default:
            break;
    }
}

void GridMouse::HoverNodeAt(int x, int y) {
    if (HoverFrozen()) return;
    const int n = NodeAt(m, x, y);
    if (n < 0 || (highlighted_ && n == HoverNode)) return;
    if (highlighted_) {
        auto& old = m.Nodes[HoverNode];
        if (old.Mark == kNodeMarkHover && !(rubberLine_ && HoverNode == ed.PickFirstNode)) {
            old.Mark = 0;
            DrawNodeAs(HoverNode, 0);
        }
    }
    auto& node = m.Nodes[n];
    if (node.Mark == kNodeMarkSelected) {
        DrawNodeAs(n, kNodeMarkHover);
    } else if (node.Mark != kNodeMarkSegmentStart) {
        node.Mark = kNodeMarkHover;
        DrawNodeAs(n, kNodeMarkHover);
    }
    HoverNode = n;
    highlighted_ = true;
    ShowInfoPanel(node.ScreenX + node.OffsetX, node.ScreenY + node.OffsetY, NodeInfoText(m, n));
    if (Mode == GridMode::PointMove) {
        Box(GridBox::XingMoveX) = FloatToStr3(node.MoveX);
        Box(GridBox::XingMoveY) = FloatToStr3(node.MoveY);
    }
}

void GridMouse::SetSegmentEnds(int street, int seg, int32_t startMark, int32_t endMark) {
    const auto& s = m.Segments[street][seg];
    const int a = s.Type == kSegArc ? s.ArcStart : s.From;
    const int b = s.Type == kSegArc ? s.ArcEnd : s.To;
    m.Nodes[a].Mark = startMark;
    m.Nodes[b].Mark = endMark;
    DrawNodeAs(a, startMark);
    DrawNodeAs(b, endMark);
}

void GridMouse::ClearSegmentHover() {
    if (!highlighted_ || HoverStreet >= m.StreetCount || HoverSegment >= m.SegmentCounts[HoverStreet]) return;
    auto& old = m.Segments[HoverStreet][HoverSegment];
    if (old.Mark == kSegMarkHover) old.Mark = 0;
    DrawSegmentAs(HoverStreet, HoverSegment, old.Mark);
    if (Mode == GridMode::PointOnLine || Mode == GridMode::AnglePoint)
        SetSegmentEnds(HoverStreet, HoverSegment, 0, 0);
}

void GridMouse::HoverSegmentAt(int x, int y) {
    if (HoverFrozen()) return;
    for (const SegmentRef& hit : SegmentsAt(m, View, x, y)) {
        auto& s = m.Segments[hit.street][hit.seg];
        if (s.Mark == kSegMarkHover) continue;
        ClearSegmentHover();
        if (s.Mark == kSegMarkSelected) {
            DrawSegmentAs(hit.street, hit.seg, kSegMarkSelectedHover);
        } else {
            s.Mark = kSegMarkHover;
            DrawSegmentAs(hit.street, hit.seg, kSegMarkHover);
        }
        if (Mode == GridMode::PointOnLine || Mode == GridMode::AnglePoint)
            SetSegmentEnds(hit.street, hit.seg, kNodeMarkSegmentStart, kNodeMarkSegmentEnd);
        HoverStreet = hit.street;
        HoverSegment = hit.seg;
        highlighted_ = true;
        ShowInfoPanel(x, y, SegmentInfoText(m, hit.street, hit.seg));
    }
}

void GridMouse::HoverStreetAt(int x, int y) {
    if (HoverFrozen()) return;
    const auto hits = SegmentsAt(m, View, x, y);
    if (hits.empty()) return;
    const SegmentRef hit = hits.front();
    const bool changed = !highlighted_ || hit.street != HoverStreet;
    if (changed && highlighted_ && HoverStreet < m.StreetCount) {
        for (int k = 0; k < m.SegmentCounts[HoverStreet]; ++k) {
            auto& s = m.Segments[HoverStreet][k];
            if (s.Mark != kSegMarkSelected) s.Mark = 0;
            DrawSegmentAs(HoverStreet, k, s.Mark);
        }
    }
    for (int k = 0; k < m.SegmentCounts[hit.street]; ++k) {
        auto& s = m.Segments[hit.street][k];
        if (s.Mark == kSegMarkSelected) {
            DrawSegmentAs(hit.street, k, kSegMarkSelectedHover);
        } else {
            s.Mark = kSegMarkHover;
            DrawSegmentAs(hit.street, k, kSegMarkHover);
        }
    }
    HoverStreet = LastStreet = hit.street;
    HoverSegment = hit.seg;
    highlighted_ = true;
    if (changed) ShowInfoPanel(x, y, StreetInfoText(m, hit.street, hit.seg));
}

void GridMouse::MouseUp(GridButton button, int x, int y) {
    button_ = button;
    GridTimerRunning = false;
    Guarded([&] {
        if (Mode == GridMode::Zoom) {
            ZoomInput in;
            in.x0 = GridRubberBand[0];
            in.y0 = GridRubberBand[1];
            in.x1 = GridRubberBand[2];
            in.y1 = GridRubberBand[3];
            in.leftButton = button == GridButton::Left;
            in.mouseX = LastX;
            in.mouseY = LastY;
            in.paintLeft = Viewport.paintLeft;
            in.paintTop = Viewport.paintTop;
            in.paintWidth = Viewport.paintWidth;
            in.paintHeight = Viewport.paintHeight;
            in.boxWidth = Viewport.boxWidth;
            in.boxHeight = Viewport.boxHeight;
            PendingZoom = ZoomGrid(in);
            GridRubberBand = {};
            Repaint();
            return;
        }
        GridRubberBand = {};
        if (Mode == GridMode::Line) {
            if (rubberLine_) NewLine();
            return;
        }
        if (button == GridButton::Left)
            LeftUp(x, y);
        else
            RightUp();
    });
}

void GridMouse::NewLine() {
    ed.PickSecondNode = HoverNode;
    rubberLine_ = false;
    m.Nodes[ed.PickFirstNode].Mark = 0;
    if (!ed.NewLineIsClearOfPoints())
        Inform(kPointOnLineMessage);
    else if (ed.CheckNewStraightLine())
        ed.InsertNewLine(false);
    Repaint();
}

void GridMouse::LeftUp(int x, int y) {
    switch (Mode) {
        case GridMode::PointMove: {
            const int n = NodeAt(m, x, y);
            if (n < 0) break;
            HoverNode = n;
            if (!ed.SelectNodeToMove(n)) break;
            DrawNodeAs(n, kNodeMarkSelected);
            Box(GridBox::XingMoveX) = FloatToStr3(m.Nodes[n].MoveX);
            Box(GridBox::XingMoveY) = FloatToStr3(m.Nodes[n].MoveY);
            OpenPanel(GridBox::XingMoveX);
            break;
        }
        case GridMode::PointOffLine:
            if (!highlighted_) break;
            m.Nodes[HoverNode].Mark = kNodeMarkSelected;
            DrawNodeAs(HoverNode, kNodeMarkSelected);
            OpenPanel(GridBox::LocalX);
            break;
        case GridMode::PointOnLine:
        case GridMode::AnglePoint:
            if (!highlighted_ || HoverStreet >= m.StreetCount) break;
            if (Mode == GridMode::AnglePoint) AngleGuide = false;
            Repaint();
            m.Segments[HoverStreet][HoverSegment].Mark = kSegMarkSelected;
            DrawSegmentAs(HoverStreet, HoverSegment, kSegMarkSelected);
            OpenPanel(Mode == GridMode::PointOnLine ? GridBox::LocalXY : GridBox::AngleLen);
            break;
        case GridMode::Arc:
            if (arcStep_ != ArcStep::FirstPicked) break;
            ed.PickSecondNode = HoverNode;
            rubberLine_ = false;
            if (ed.PickSecondNode == ed.PickFirstNode) {
                Inform(kFullCircleMessage);
                ResetMode();
                Mode = GridMode::Arc;
                break;
            }
            arcStep_ = ArcStep::AwaitRise;
            OpenPanel(GridBox::LocalR);
            break;
        case GridMode::PointLineDelete: {
            const int n = NodeAt(m, x, y);
            if (n < 0) break;
            ed.ToggleNodeWithSegments(n);
            Repaint();
            break;
        }
        case GridMode::LineDelete:
            if (SegmentsAt(m, View, x, y).empty()) break;
            ed.ToggleSegment(HoverStreet, HoverSegment);
            DrawSegmentAs(HoverStreet, HoverSegment, m.Segments[HoverStreet][HoverSegment].Mark);
            break;
        case GridMode::Street:
            if (SegmentsAt(m, View, x, y).empty()) break;
            ed.SelectStreetForChain(HoverStreet);
            Repaint();
            break;
        case GridMode::PointDelete: {
            const int n = NodeAt(m, x, y);
            if (n < 0) break;
            if (m.Nodes[n].Mark == kNodeMarkSelected)
                m.Nodes[n].Mark = 0;
            else
                ed.CheckPointDelete(n);
            DrawNodeAs(n, m.Nodes[n].Mark);
            break;
        }
        default:
            break;
    }
}

void GridMouse::RightUp() {
    switch (Mode) {
        case GridMode::PointMove:
            if (m.Nodes[HoverNode].Mark == kNodeMarkSelected)
                ed.ApplyPointMove(HoverNode, CellNumber(Box(GridBox::XingMoveX), true),
                                  CellNumber(Box(GridBox::XingMoveY), true));
            CancelInput();
            break;
        case GridMode::PointOffLine:
            ed.AddPointOffLine(CellNumber(Box(GridBox::LocalX), false),
                               CellNumber(Box(GridBox::LocalY), false));
            CancelInput();
            break;
        case GridMode::PointOnLine:
            if (entryActive_)
                ed.AddPointOnLine(HoverStreet, HoverSegment, OnLineMode,
                                  CellNumber(Box(GridBox::LocalXY), true));
            CancelInput();
            break;
        case GridMode::PointLineDelete:
            ed.HideMarkedSegments();
            ed.DeleteMarkedPoints();
            CancelInput();
            break;
        case GridMode::LineDelete:
            ed.HideMarkedSegments();
            CancelInput();
            break;
        case GridMode::Street:
            if (const auto name = ed.BeginChainNaming()) {
                Box(GridBox::StreetName) = *name;
                Mode = GridMode::StreetName;
                Repaint();
                ShowInfoPanel(LastX, LastY, NamingInfoText(*name));
                OpenPanel(GridBox::StreetName);
            }
            break;
        case GridMode::PointDelete:
            ed.DeleteMarkedPoints();
            CancelInput();
            break;
        case GridMode::StreetName:
            ed.MergeChainStreets(Box(GridBox::StreetName));
            Mode = GridMode::Street;
            CancelInput();
            break;
        case GridMode::AnglePoint:
            if (entryActive_ && !Box(GridBox::AngleLen).empty() && !Box(GridBox::Angle).empty())
                ed.AddAnglePoint(HoverStreet, HoverSegment, CellNumber(Box(GridBox::AngleLen), false),
                                 CellNumber(Box(GridBox::Angle), false), AngleBaseEnd);
            CancelInput();
            break;
        default:
            break;
    }
}

ScrollStep GridMouse::TimerStep(int cursorX, int cursorY) const {
    if (!GridTimerRunning) return {};
    return AutoScrollStep(cursorX, cursorY, 0, 0, Viewport.boxWidth - 1, Viewport.boxHeight - 1);
}

void GridMouse::AfterAutoScroll(int x, int y) {
    GridRubberBand[2] = x;
    GridRubberBand[3] = y;
    Repaint();
}

// ---- panel buttons -----------------------------------------------------------------------

void GridMouse::StepOnLineMode() {
    OnLineMode = (OnLineMode + 1) % 4;
    OnLineCaption = kOnLineCaptions[OnLineMode];
    RequestFocus(GridBox::LocalXY);
}

void GridMouse::SwitchAngleBase() {
    AngleBaseEnd = AngleBaseEnd == 0 ? 1 : 0;
    AngleLenCaption = AngleBaseEnd == 1 ? "緑→ｍ" : "赤→ｍ";
    AngleLenColor = AngleBaseEnd == 1 ? clGreen : clRed;
    Repaint();
    if (HoverStreet < m.StreetCount)
        DrawSegmentAs(HoverStreet, HoverSegment, m.Segments[HoverStreet][HoverSegment].Mark);
}

void GridMouse::SwitchAngleGuide() {
    AngleGuide = !AngleGuide;
    if (!AngleGuide) Repaint();
    if (HoverStreet < m.StreetCount)
        DrawSegmentAs(HoverStreet, HoverSegment, m.Segments[HoverStreet][HoverSegment].Mark);
}

// ---- close -------------------------------------------------------------------------------

bool GridMouse::CloseQuery() const { return GridCloseQuery(m); }

// ---- drawing -----------------------------------------------------------------------------

GridDrawState GridMouse::DrawState() const {
    GridDrawState st;
    st.mode = Mode;
    st.arcPreview = ArcPreviewShown();
    st.angleGuide = AngleGuide;
    st.angleBaseEnd = AngleBaseEnd;
    return st;
}

void GridMouse::Paint(Canvas& c, int width, int height) {
    c.brush = {BackColor, BrushStyle::Solid};
    c.FillRect(0, 0, width, height);
    View = DrawGrid(m, c, width, height, DrawState());
    if (ArcPreviewShown()) DrawArcPreview(m, View, c);
}

void GridMouse::Flush(Canvas& c) {
    const GridDrawState st = DrawState();
    for (const GridDrawOp& op : Ops) {
        switch (op.kind) {
            case GridDrawOp::Kind::Repaint:
                Paint(c, Viewport.paintWidth, Viewport.paintHeight);
                break;
            case GridDrawOp::Kind::Node: {
                auto& node = m.Nodes[op.index];
                const int32_t kept = node.Mark;
                node.Mark = op.mark;
                DrawNode(m, c, op.index);
                node.Mark = kept;
                break;
            }
            case GridDrawOp::Kind::Segment: {
                auto& seg = m.Segments[op.index][op.seg];
                const int32_t kept = seg.Mark;
                seg.Mark = op.mark;
                DrawSegment(m, View, c, op.index, op.seg, st);
                seg.Mark = kept;
                break;
            }
        }
    }
    Ops.clear();
}

void GridMouse::DrawOverlays(Canvas& c) const {
    if (rubberLine_) {
        const auto& a = m.Nodes[ed.PickFirstNode];
        c.pen = {clBlack, 1, PenStyle::Dot};
        c.MoveTo(a.ScreenX + a.OffsetX, a.ScreenY + a.OffsetY);
        c.LineTo(LastX, LastY);
    }
    if (zoomFrame_ && Mode == GridMode::Zoom && GridTimerRunning)
        DrawZoomFrame(c, GridRubberBand[0], GridRubberBand[1], GridRubberBand[2], GridRubberBand[3]);
}

}  // namespace tesk
