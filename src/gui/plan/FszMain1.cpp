#include "gui/plan/FszMain1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszComplex.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMemberOutline.h"
#include "core/plan/FzVsecDraw.h"
#include "core/state/ProjectState.h"
#include "gui/base/PaintBox.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"
#include "gui/plan/FzPrtMain1.h"

namespace tesk {
namespace {

constexpr int kStreetBarX = 20;  // height of the X bar
constexpr int kStreetBarY = 24;  // width of the Y bar

struct ButtonSpec {
    const char* name;
    void (FszFunctions::*click)();
};

// The buttons in FszButton's order; the member buttons go through bbItemClick.
constexpr ButtonSpec kButtons[kFszButtonCount] = {
    {"bbItem1", nullptr},
    {"bbItem2", nullptr},
    {"bbItem3", nullptr},
    {"bbItem4", nullptr},
    {"bbItem5", nullptr},
    {"bbItem6", nullptr},
    {"bbItem7", nullptr},
    {"bbXingOnLine", &FszFunctions::bbXingOnLineClick},
    {"bbXingOffLine", &FszFunctions::bbXingOffLineClick},
    {"bbStLineAdd", &FszFunctions::bbStLineAddClick},
    {"bbRLineAdd", &FszFunctions::bbRLineAddClick},
    {"bbXingDel", &FszFunctions::bbXingDelClick},
    {"bbLineDel", &FszFunctions::bbLineDelClick},
    {"bbStreetName", &FszFunctions::bbStreetNameClick},
    {"bbZoom", &FszFunctions::bbZoomClick},
    {"bbSizeOrg", &FszFunctions::bbSizeOrgClick},
    {"bbAngleLn", &FszFunctions::bbAngleLnClick},
    {"bbObjMaterial", &FszFunctions::bbObjMaterialClick},
};

}  // namespace

TFsz::TFsz(QWidget* parent)
    : QDialog(parent),
      main_(*this),
      functions_(main_.Plan(), main_.State(), *this, main_.Dir()),
      mouse_(main_.Plan(), main_.State(), *this, main_.Dir()) {
    setWindowTitle(ToQString(kFszCaption));
    timer_.setParent(this);
    timer_.setObjectName(ToQString("FszTimer"));
    timer_.setInterval(kFszTimerMs);
    connect(&timer_, &QTimer::timeout, this, [this] { TimerTick(); });
    BuildPanels();
    InstallComplexSlots();
}

TFsz::~TFsz() { main_.FormDestroy(); }

int TFsz::Execute(QWidget* parent, bool modal) {
    TFsz form(parent);
    // The whole screen also where no window manager maximises it.
    if (const QScreen* screen = form.screen()) form.resize(screen->availableGeometry().size());
    form.setWindowState(Qt::WindowMaximized);
    if (modal) return form.exec();
    form.show();
    form.done(QDialog::Accepted);
    return form.result();
}

template <class F>
void TFsz::Guard(F&& handler) {
    // Whatever the plan routines leave unhandled ends in a message, never out of the handler.
    try {
        handler();
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
    }
}

template <class F>
void TFsz::Run(F&& handler) {
    Guard(handler);
    PanelsChanged();  // a handler that ended the input takes its info panel away
}

void TFsz::BuildPanels() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);

    // The tool bar in two rows, the member side above the points and lines; it scrolls
    // sideways when the window is narrower still.
    auto* pnFunction = new QScrollArea(this);
    pnFunction->setObjectName(ToQString("pnFunction"));
    pnFunction->setFrameShape(QFrame::NoFrame);
    pnFunction->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pnFunction->setWidgetResizable(true);
    auto* tools = new QWidget(pnFunction);
    auto* rows = new QVBoxLayout(tools);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout;
    auto* lines = new QHBoxLayout;
    rows->addLayout(row);
    rows->addLayout(lines);
    cbFloor = new QComboBox(this);
    cbFloor->setObjectName(ToQString("cbFloor"));
    connect(cbFloor, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (pulling_) return;
        Run([&] { main_.FloorChange(index); });
    });
    row->addWidget(cbFloor);
    cbPart = new QComboBox(this);
    cbPart->setObjectName(ToQString("cbPart"));
    for (const char* item : kFszPartItems) cbPart->addItem(ToQString(item));
    connect(cbPart, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (pulling_ || index < 0) return;
        Run([&] {
            functions_.cbPartChange(kFszPartItems[static_cast<std::size_t>(index)]);
            mouse_.FunctionChosen();
            panels_->FunctionChosen();
        });
    });
    row->addWidget(cbPart);
    for (int i = 0; i < kFszButtonCount; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(ToQString(kButtons[i].name));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] {
            Run([&] {
                if (kButtons[i].click)
                    (functions_.*kButtons[i].click)();
                else
                    functions_.bbItemClick(i + 1);
                mouse_.FunctionChosen();
                panels_->FunctionChosen();
            });
        });
        buttons_[i] = b;
    }
    // The member buttons with their page switch, then the names box; the point and line
    // buttons with theirs, the zoom, the whole plan and the angle line below.
    for (int i = 0; i <= static_cast<int>(FszButton::Item7); ++i) row->addWidget(buttons_[i]);
    row->addWidget(buttons_[static_cast<int>(FszButton::ObjMaterial)]);
    cbName = new QCheckBox(ToQString("名"), this);
    cbName->setObjectName(ToQString("cbName"));
    cbName->setFocusPolicy(Qt::NoFocus);
    connect(cbName, &QCheckBox::toggled, this, [this](bool on) {
        drawState_.ShowNames = on;
        PullState();
    });
    row->addWidget(cbName);
    for (int i = static_cast<int>(FszButton::XingOnLine); i <= static_cast<int>(FszButton::AngleLn); ++i)
        lines->addWidget(buttons_[i]);
    lines->addStretch(1);
    auto* copy = new QPushButton(ToQString("コピ-"), this);
    copy->setObjectName(ToQString("bbFzDataCopy"));
    copy->setFocusPolicy(Qt::NoFocus);
    row->addWidget(copy);
    Button2 = new QPushButton(ToQString("外端自動設定"), this);
    Button2->setObjectName(ToQString("Button2"));
    Button2->setFocusPolicy(Qt::NoFocus);
    Button2->hide();
    connect(Button2, &QPushButton::clicked, this,
            [this] { Run([&] { SetOuterEndsClick(main_.Plan(), functions_); }); });
    row->addWidget(Button2);
    Label4 = new QLabel(this);
    Label4->setObjectName(ToQString("Label4"));
    row->addWidget(Label4);
    row->addStretch(1);
    pnFunction->setWidget(tools);
    pnFunction->setFixedHeight(tools->sizeHint().height() +
                               pnFunction->horizontalScrollBar()->sizeHint().height());
    top->addWidget(pnFunction);

    auto* view = new QGridLayout;
    view->setSpacing(0);
    auto makeBox = [&](const char* name) {
        auto* s = new QScrollArea(this);
        s->setObjectName(ToQString(name));
        s->setFrameShape(QFrame::NoFrame);
        return s;
    };
    // The street bars scroll with the plan and have no bars of their own.
    sbxStreetX = makeBox("sbxStreetX");
    sbxStreetX->setFixedHeight(kStreetBarX);
    sbxStreetY = makeBox("sbxStreetY");
    sbxStreetY->setFixedWidth(kStreetBarY);
    for (QScrollArea* bar : {sbxStreetX, sbxStreetY}) {
        bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    sbxPlan = makeBox("sbxPlan");
    sbxPlan->setWidgetResizable(true);
    sbxPlan->horizontalScrollBar()->setSingleStep(20);
    sbxPlan->verticalScrollBar()->setSingleStep(20);
    connect(sbxPlan->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { sbxStreetX->horizontalScrollBar()->setValue(v); });
    connect(sbxPlan->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { sbxStreetY->verticalScrollBar()->setValue(v); });
    pbStreetX = new PaintBox(sbxStreetX, "pbStreetX", [this](QPainter& p) {
        QtCanvas c(p);
        PaintXSpanBar(main_.Plan(), c, pbStreetX->width(), Settings().PlanBackColor);
        PaintXStreetNames(main_.Plan(), c);
    });
    sbxStreetX->setWidget(pbStreetX);
    pbStreetY = new PaintBox(sbxStreetY, "pbStreetY", [this](QPainter& p) {
        QtCanvas c(p);
        PaintYSpanBar(main_.Plan(), c, pbStreetY->width(), pbStreetY->height());
        PaintYStreetNames(main_.Plan(), c);
    });
    sbxStreetY->setWidget(pbStreetY);
    pbPlan = new PaintBox(
        sbxPlan, "pbPlan",
        [this](QPainter& p) {
            RenderPending();
            p.drawImage(0, 0, image_);
            QtCanvas c(p);
            mouse_.DrawOverlays(c);
        },
        [this](QEvent::Type type, Qt::MouseButton button, QPoint at) { PlanMouse(type, button, at); });
    pbPlan->setMinimumSize(1, 1);
    sbxPlan->setWidget(pbPlan);
    view->addWidget(sbxStreetX, 0, 1);
    view->addWidget(sbxStreetY, 1, 0);
    view->addWidget(sbxPlan, 1, 1);
    // A floor refused as broken may be written again once it is reset or copied into.
    panels_ = new FszPanels(
        this, main_.Plan(), mouse_, functions_, main_.State(), main_.State().FaceMarksShown, main_.Dir(),
        [this] { PanelsChanged(); }, [this] { main_.State().FloorRefused = false; });
    mouse_.FacePlacer = &panels_->Markers();
    // The face marks stand on the plan and scroll with it; the dump's button, the span merge's
    // entry and the field that holds the keyboard between entries have no width and sit in
    // the X street bar.
    for (QLabel* dot : panels_->FaceDots()) dot->setParent(pbPlan);
    for (QWidget* hidden : std::initializer_list<QWidget*>{panels_->CheckButton(), panels_->SpanMergeEntry(),
                                                           panels_->FocusField()}) {
        hidden->setParent(sbxStreetX);
        hidden->show();
    }
    connect(copy, &QPushButton::clicked, this, [this] {
        functions_.HighlightFunctionButton();
        panels_->OpenCopy(main_.State().FloorRefused);
    });
    view->addWidget(panels_->CopyPanel(), 1, 2);
    view->addWidget(panels_->SidePanel(), 1, 3);
    // The info panel floats over the plan's scroll box next to the member it shows.
    panels_->EntryPanel()->setParent(sbxPlan->viewport());
    panels_->EntryPanel()->hide();
    view->setRowStretch(1, 1);
    view->setColumnStretch(1, 1);
    top->addLayout(view, 1);

    pnFszVBottom = new QWidget(this);
    pnFszVBottom->setObjectName(ToQString("pnFszVBottom"));
    auto* strip = new QVBoxLayout(pnFszVBottom);
    strip->setContentsMargins(0, 0, 0, 0);
    pbFszVBottomL = new PaintBox(pnFszVBottom, "pbFszVBottomL", [this](QPainter& p) {
        p.fillRect(pbFszVBottomL->rect(), ToQColor(kSectionButtonFace));
        QtCanvas c(p);
        FzVsecDraw(main_.Plan(), c, main_.State().SectionLine, pbFszVBottomL->width(),
                   pbFszVBottomL->height())
            .PaintSectionView();
    });
    strip->addWidget(pbFszVBottomL);
    pnFszVBottom->hide();
    top->addWidget(pnFszVBottom);
}

void TFsz::PullState() {
    pulling_ = true;
    const FszWindowState& s = main_.State();
    setWindowTitle(ToQString(s.Caption));
    if (cbFloor->count() != static_cast<int>(s.FloorItems.size())) {
        cbFloor->clear();
        for (const auto& item : s.FloorItems) cbFloor->addItem(ToQString(item));
    }
    cbFloor->setCurrentIndex(s.FloorIndex);
    cbPart->setCurrentIndex(s.PartIndex);
    for (int i = 0; i < kFszButtonCount; ++i) {
        const FszButtonText& t = s.Buttons[static_cast<std::size_t>(i)];
        buttons_[i]->setText(ToQString(t.Caption));
        buttons_[i]->setToolTip(ToQString(t.Hint));
        const bool red = s.Highlighted == static_cast<FszButton>(i);
        buttons_[i]->setStyleSheet(red ? ToQString("color: red;") : QString());
    }
    buttons_[static_cast<int>(FszButton::ObjMaterial)]->setVisible(s.ObjMaterialShown);
    Button2->setVisible(s.Button2Shown);
    Label4->setText(ToQString(main_.CountLabel()));
    pnFszVBottom->setFixedHeight(std::max(0, s.SectionPanelHeight));
    pnFszVBottom->setVisible(s.SectionViewShown);
    pbFszVBottomL->update();
    panels_->PullSide();
    panels_->PullMarkers();
    pulling_ = false;
    // A change that leaves the picture as it is paints nothing.
    drawState_.PartItem = s.PartIndex;
    if (FzDrawnKey(main_.Plan(), drawState_) != drawnKey_) stale_ = true;
    if (stale_) pbPlan->update();
}

void TFsz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    Run([&] { main_.FormShow(); });
}

void TFsz::done(int result) {
    if (!closed_) {
        bool ok = true;
        Run([&] { ok = main_.FormClose(); });
        if (!ok) return;
        closed_ = true;
    }
    QDialog::done(result);
}

void TFsz::SectionLineClick(int32_t line) {
    if (main_.SetSectionLine(line)) pbFszVBottomL->update();
}

void TFsz::FillInfoPanel() { panels_->ShowTarget(mouse_.InfoTarget()); }

void TFsz::ShowInfoPanelAt(int32_t x, int32_t y, const std::string& caption) {
    const FszPlanViewport& v = mouse_.Viewport;
    const FszInfoPanelView view{v.paintLeft,
                                v.paintTop,
                                v.paintWidth,
                                v.paintHeight,
                                v.boxWidth,
                                v.boxHeight,
                                main_.State().InputPosition};
    const FszPlan& plan = main_.Plan();
    const FszInfoList list{static_cast<int32_t>(plan.Panel.lbxSPW.size()), 0};
    FszInfoPanelLayout layout = LayoutInfoPanel(plan, x, y, caption, view, mouse_.s.Hover.HoverSlab, list);
    panels_->ShowInfo(layout);
    // The panel is as large as its controls: placed again by that size, all of it on the plan.
    QWidget* panel = panels_->EntryPanel();
    layout.width = panel->width();
    layout.height = panel->height();
    PlaceInfoPanel(layout, x, y, view);
    panel->move(layout.left, layout.top);
    if (mouse_.s.PanelOpen) panels_->FocusEntry(main_.Plan().Panel.FocusedControl);
}

// The marks of the old value went: the plan is drawn anew with the new ones.
void TFsz::MarkSameMembers() { FitAndRepaint(); }

void TFsz::InputReset() {
    panels_->HideInfo();
    panels_->FocusEntry(kFszFocusField);
}

// A key of the info panel that applied its values ended the input: the mouse's side ends too.
void TFsz::PanelsChanged() {
    if (mouse_.s.PanelOpen && !main_.Plan().Panel.InfoPanelShown) RunMouse([&] { mouse_.ResetInput(); });
    if (!main_.Plan().Panel.InfoPanelShown) panels_->HideInfo();
    PullState();
}

void TFsz::SetFunctionCaptions() { functions_.SetFunctionCaptions(); }
void TFsz::HighlightFunctionButton() { functions_.HighlightFunctionButton(); }
void TFsz::ClearFunctionPanels() { functions_.ClearFunctionPanels(); }

void TFsz::FitAndRepaint() {
    stale_ = true;
    pbPlan->update();
}

void TFsz::RealignPlan() {
    ApplyZoom({ZoomResult::Kind::Fit});
    FitAndRepaint();
}

void TFsz::ApplyZoom(const ZoomResult& zoom) {
    if (zoom.kind == ZoomResult::Kind::Unchanged) return;
    fitted_ = zoom.kind == ZoomResult::Kind::Fit;
    sbxPlan->setWidgetResizable(fitted_);
    if (!fitted_) {
        pbPlan->resize(zoom.width, zoom.height);
        SyncStreetBars();
        sbxPlan->horizontalScrollBar()->setValue(zoom.scrollX);
        sbxPlan->verticalScrollBar()->setValue(zoom.scrollY);
    }
    stale_ = true;
}

// The bars are as long as the plan box and scrolled as far as the plan.
void TFsz::SyncStreetBars() {
    if (pbStreetX->width() != pbPlan->width()) pbStreetX->setFixedSize(pbPlan->width(), kStreetBarX);
    if (pbStreetY->height() != pbPlan->height()) pbStreetY->setFixedSize(kStreetBarY, pbPlan->height());
    sbxStreetX->horizontalScrollBar()->setValue(sbxPlan->horizontalScrollBar()->value());
    sbxStreetY->verticalScrollBar()->setValue(sbxPlan->verticalScrollBar()->value());
}

void TFsz::UpdateViewport() {
    const QWidget* box = sbxPlan->viewport();
    mouse_.Viewport = {-sbxPlan->horizontalScrollBar()->value(),
                       -sbxPlan->verticalScrollBar()->value(),
                       pbPlan->width(),
                       pbPlan->height(),
                       box->width(),
                       box->height()};
}

void TFsz::CloseWindow() { done(QDialog::Accepted); }

void TFsz::OpenPrintSettings() {
    TFsz_Prt form(main_.Plan(), this);
    form.exec();
}

void TFsz::FillInfoPanelLists() { FillNameLists(main_.Plan()); }
void TFsz::FillNameList() { FillListNameBox(main_.Plan()); }
void TFsz::FillBelowLegend() { FillBelowLayerList(main_.Plan()); }

void TFsz::ResetFloor() { panels_->ResetFloor(); }

int32_t TFsz::PlanAreaHeight() const { return pbPlan->height(); }

void TFsz::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        RunMouse([&] { mouse_.ResetInput(); });
        return;  // Esc ends the input under way, never the window
    }
    QDialog::keyPressEvent(event);
}

template <class F>
void TFsz::RunMouse(F&& handler) {
    const FszKind kind = main_.Plan().MemberKind;
    const FszFunc func = main_.Plan().FuncNo;
    const bool wasOpen = mouse_.s.PanelOpen != 0;
    Guard(handler);
    if (main_.Plan().MemberKind != kind || main_.Plan().FuncNo != func) PullState();
    // A click that opened the entry gives it the keyboard, whether or not it moved the panel.
    if (!wasOpen && mouse_.s.PanelOpen) panels_->FocusEntry(main_.Plan().Panel.FocusedControl);
    FlushMouse();
}

void TFsz::PlanMouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
    if (!main_.State().GridLoaded) return;
    UpdateViewport();
    // A right press applies what was typed into the info panel.
    if (type == QEvent::MouseButtonPress && button == Qt::RightButton) panels_->PushEntries();
    RunMouse([&] {
        if (type == QEvent::MouseButtonPress)
            mouse_.PlanMouseDown(button == Qt::RightButton, at.x(), at.y());
        else if (type == QEvent::MouseButtonRelease)
            mouse_.PlanMouseUp(at.x(), at.y());
        else if (type == QEvent::MouseMove)
            mouse_.PlanMouseMove(at.x(), at.y());
    });
}

// A drag past the scroll box's edge scrolls the plan towards the cursor; the drag's end
// follows it.
void TFsz::TimerTick() {
    UpdateViewport();
    const QPoint inBox = sbxPlan->viewport()->mapFromGlobal(QCursor::pos());
    const ScrollStep step = mouse_.TimerStep(inBox.x(), inBox.y());
    if (step.dx == 0 && step.dy == 0) return;
    QScrollBar* h = sbxPlan->horizontalScrollBar();
    QScrollBar* v = sbxPlan->verticalScrollBar();
    h->setValue(h->value() + step.dx);
    v->setValue(v->value() + step.dy);
    const QPoint at = pbPlan->mapFromGlobal(QCursor::pos());
    RunMouse([&] { mouse_.AfterAutoScroll(at.x(), at.y()); });
}

// Draws the jobs the mouse left into the picture, or the whole plan anew when one asks for it.
void TFsz::FlushMouse() {
    if (mouse_.TimerRunning() && !timer_.isActive()) timer_.start();
    if (!mouse_.TimerRunning()) timer_.stop();
    if (mouse_.PendingZoom) {
        const ZoomResult zoom = *mouse_.PendingZoom;
        mouse_.PendingZoom.reset();
        ApplyZoom(zoom);
    }
    FszPlan& plan = main_.Plan();
    bool repaint = stale_ || image_.size() != pbPlan->size();
    for (const FszDrawOp& op : mouse_.Ops) repaint = repaint || op.kind == FszDrawOp::Kind::Repaint;
    if (repaint) {
        stale_ = true;
    } else if (!mouse_.Ops.empty()) {
        QPainter painter(&image_);
        QtCanvas c(painter);
        FzScreenMembers screen(plan, c, drawState_);
        FszMemberOutline& members = screen.Outline();
        FzDraw draw(plan, c, drawState_, &members);
        const int32_t points = std::clamp(plan.PointCount, 0, kFszMaxPoints);
        const int32_t streets = std::clamp(plan.SpanLineCount, 0, kFszMaxStreets);
        auto spanOk = [&](int32_t st, int32_t k) {
            return st >= 0 && st < streets && k >= 0 &&
                   k < std::clamp(plan.SpanCounts[st], 0, kFszMaxSegments);
        };
        // A record is drawn as if it carried the job's mark and keeps its own.
        auto drawAs = [](int32_t& state, int32_t mark, auto&& paint) {
            const int32_t kept = state;
            state = mark;
            paint();
            state = kept;
        };
        for (const FszDrawOp& op : mouse_.Ops) {
            switch (op.kind) {
                case FszDrawOp::Kind::Point:
                    if (op.index >= 0 && op.index < points)
                        drawAs(plan.Points[op.index].State, op.mark, [&] { draw.DrawPointMark(op.index); });
                    break;
                case FszDrawOp::Kind::FCPoint:
                    if (op.index >= 0 && op.index < points)
                        drawAs(plan.Points[op.index].State, op.mark, [&] { members.DrawFCPoint(op.index); });
                    break;
                case FszDrawOp::Kind::Span:
                    if (spanOk(op.index, op.segment)) {
                        FszSpanRecord& span = plan.Spans[op.index][op.segment];
                        int32_t& state = plan.MemberKind == kFszWall ? span.WallState : span.BeamState;
                        drawAs(state, op.mark, [&] { draw.DrawSpanLine(op.index, op.segment); });
                    }
                    break;
                case FszDrawOp::Kind::Member:
                    if (spanOk(op.index, op.segment) && spanOk(op.index, op.last))
                        members.DrawLineMember(op.index, op.segment, op.last);
                    break;
                case FszDrawOp::Kind::SlabLabel:
                    if (op.index >= 0 &&
                        op.index < std::clamp(LiveSlabCount(plan.SlabCount), 0, kFszMaxSlabs))
                        drawAs(plan.Slabs[op.index].State, op.mark, [&] { draw.DrawSlabLabel(op.index); });
                    break;
                case FszDrawOp::Kind::RPlateLabel:
                    if (op.index >= 0 &&
                        op.index < std::clamp(LiveSlabCount(plan.RPlateCount), 0, kFszMaxSlabs))
                        drawAs(plan.RPlates[op.index].State, op.mark,
                               [&] { draw.DrawRPlateLabel(op.index); });
                    break;
                case FszDrawOp::Kind::AxisLine:
                    c.pen = {clYellow, 1, PenStyle::Solid};
                    c.MoveTo(PlanScreenX(plan, op.x1), PlanScreenY(plan, op.y1));
                    c.LineTo(PlanScreenX(plan, op.x2), PlanScreenY(plan, op.y2));
                    break;
                case FszDrawOp::Kind::Repaint:
                    break;
            }
        }
    }
    // A move that changed nothing repaints nothing; the overlays follow the mouse.
    const bool overlays = mouse_.OverlaysShown();
    if (repaint || !mouse_.Ops.empty() || overlays || overlaysShown_) pbPlan->update();
    overlaysShown_ = overlays;
    mouse_.Ops.clear();
    panels_->PullMarkers();
}

// Redraws the picture of the plan when the plan or the box changed; the bars follow it.
void TFsz::RenderPending() {
    if (image_.size() != pbPlan->size()) {
        image_ = QImage(pbPlan->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        stale_ = true;
    }
    SyncStreetBars();
    if (!stale_) return;
    stale_ = false;
    image_.fill(ToQColor(Settings().PlanBackColor));
    if (main_.State().GridLoaded) {
        QPainter p(&image_);
        QtCanvas c(p);
        drawState_.PaintWidth = image_.width();
        drawState_.PaintHeight = image_.height();
        drawState_.PartItem = main_.State().PartIndex;
        FzScreenMembers members(main_.Plan(), c, drawState_);
        FzDraw(main_.Plan(), c, drawState_, &members.Outline()).PaintPlan();
        ++planPaints_;
    }
    drawnKey_ = FzDrawnKey(main_.Plan(), drawState_);
    // The face marks stand where the new fit puts their points.
    panels_->Markers().Follow();
    panels_->PullMarkers();
    pbStreetX->update();
    pbStreetY->update();
}

}  // namespace tesk
