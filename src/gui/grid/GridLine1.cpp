#include "gui/grid/GridLine1.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/plan/GridClose.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "gui/base/GridKeys.h"
#include "gui/base/PaintBox.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"
#include "ui_GridInfoPanel.h"

namespace tesk {
namespace {

constexpr int kSpanGridHeight = 55;  // the span grid while it is shown

// The grid lives as long as the program; the file is what carries it between two openings.
GridModel& UnitModel() {
    static const auto model = std::make_unique<GridModel>();
    return *model;
}

}  // namespace

TGridLine::TGridLine(QWidget* parent)
    : QDialog(parent), mouse_(UnitModel()), info_(std::make_unique<Ui::GridInfoPanel>()) {
    setWindowTitle(ToQString("通り芯（基準線）"));
    timer_.setParent(this);
    timer_.setObjectName(ToQString("GridTimer"));
    timer_.setInterval(kGridTimerMs);
    connect(&timer_, &QTimer::timeout, this, [this] { TimerTick(); });
    BuildPanels();
}

TGridLine::~TGridLine() = default;

int TGridLine::Execute(QWidget* parent) {
    TGridLine form(parent);
    form.setWindowState(Qt::WindowMaximized);
    return form.exec();
}

void TGridLine::BuildPanels() {
    const QColor back = ToQColor(Settings().PlanBackColor);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);

    // A tool bar, so that on a narrow screen the buttons that do not fit move into its
    // extension menu instead of widening the window past the screen.
    auto* bar = new QToolBar(this);
    bar->setObjectName(ToQString("Panel7"));
    bar->setMovable(false);
    struct Spec {
        const char* name;
        const char* caption;
        GridMode mode;
    };
    static constexpr Spec kButtons[] = {
        {"BitBtn1", "基準線", GridMode::BaseGrid},
        {"BitBtn2", "点移動", GridMode::PointMove},
        {"BitBtn3", "線上点", GridMode::PointOnLine},
        {"BitBtn4", "線外点", GridMode::PointOffLine},
        {"bbAngleLn", "線外点（角度）", GridMode::AnglePoint},
        {"BitBtn5", "線追加", GridMode::Line},
        {"BitBtn6", "Ｒ追加", GridMode::Arc},
        {"BitBtn7", "点線削", GridMode::PointLineDelete},
        {"BitBtn8", "点削除", GridMode::PointDelete},
        {"BitBtn9", "線削除", GridMode::LineDelete},
        {"BitBtn10", "通り名", GridMode::Street},
        {"BitBtn12", "Zoom", GridMode::Zoom},
    };
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        auto* b = new QPushButton(ToQString(kButtons[i].caption), bar);
        b->setObjectName(ToQString(kButtons[i].name));
        b->setFocusPolicy(Qt::NoFocus);
        modeButtons_[i] = b;
        buttonModes_[i] = kButtons[i].mode;
        connect(b, &QPushButton::clicked, this, [this, mode = kButtons[i].mode] { ModeButton(mode); });
        bar->addWidget(b);
    }
    BitBtn1 = modeButtons_[0];
    BitBtn13 = new QPushButton(ToQString("全図"), bar);
    BitBtn13->setObjectName(ToQString("BitBtn13"));
    BitBtn13->setFocusPolicy(Qt::NoFocus);
    connect(BitBtn13, &QPushButton::clicked, this, [this] {
        mouse_.FitView();
        Apply();
    });
    bar->addWidget(BitBtn13);
    lblXspn = new QLabel(ToQString("X=0.000m"), this);
    lblXspn->setObjectName(ToQString("lblXspn"));
    lblYspn = new QLabel(ToQString("Y=0.000m"), this);
    lblYspn->setObjectName(ToQString("lblYspn"));
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(bar, 1);
    barRow->addWidget(lblXspn);
    barRow->addWidget(lblYspn);
    top->addLayout(barRow);

    sgrSpan = new QTableWidget(2, kSpanColumns, this);
    sgrSpan->setObjectName(ToQString("sgrSpan"));
    sgrSpan->horizontalHeader()->hide();
    sgrSpan->verticalHeader()->hide();
    // Both rows and the scroll bar share the grid's height; a font too tall for that makes the
    // rows, and the grid with them, taller.
    const int chrome = 2 * sgrSpan->frameWidth() + sgrSpan->horizontalScrollBar()->sizeHint().height();
    sgrSpan->verticalHeader()->setMinimumSectionSize(0);
    sgrSpan->verticalHeader()->setDefaultSectionSize(
        std::max((kSpanGridHeight - chrome) / 2, sgrSpan->fontMetrics().height() + 2));
    sgrSpan->horizontalHeader()->setDefaultSectionSize(64);
    OnGridKeys(sgrSpan, [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        SpanEnter();
        return true;
    });
    sgrSpan->setFixedHeight(0);
    top->addWidget(sgrSpan);

    auto* view = new QWidget(this);
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto makeBox = [&](const char* name) {
        auto* s = new QScrollArea(view);
        s->setObjectName(ToQString(name));
        s->setFrameShape(QFrame::NoFrame);
        s->setWidgetResizable(false);
        QPalette pal = s->palette();
        pal.setColor(QPalette::Window, back);
        s->setPalette(pal);
        s->viewport()->setPalette(pal);
        s->setAutoFillBackground(true);
        s->viewport()->setAutoFillBackground(true);
        return s;
    };
    sbxStreetX = makeBox("sbxStreetX");
    sbxStreetX->setFixedHeight(20);
    sbxStreetX->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbxStreetX->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbxStreetY = makeBox("sbxStreetY");
    sbxStreetY->setFixedWidth(24);
    sbxStreetY->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbxStreetY->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbxPBbase = makeBox("sbxPBbase");
    sbxPBbase->horizontalScrollBar()->setSingleStep(20);
    sbxPBbase->verticalScrollBar()->setSingleStep(20);

    pbStreetX = new PaintBox(sbxStreetX, "pbStreetX", [this](QPainter& p) {
        QtCanvas c(p);
        DrawStreetBarX(mouse_.m, c, pbStreetX->width(), Settings().PlanBackColor);
    });
    pbStreetY = new PaintBox(sbxStreetY, "pbStreetY", [this](QPainter& p) {
        QtCanvas c(p);
        DrawStreetBarY(mouse_.m, c, pbStreetY->width(), pbStreetY->height(), Settings().PlanBackColor);
    });
    pbGrid = new PaintBox(
        sbxPBbase, "pbGrid", [this](QPainter& p) { PaintGrid(p); },
        [this](QEvent::Type type, Qt::MouseButton button, QPoint at) {
            UpdateViewport();
            PullTexts();
            const GridButton b = button == Qt::RightButton ? GridButton::Right : GridButton::Left;
            if (type == QEvent::MouseButtonPress)
                mouse_.MouseDown(b, at.x(), at.y());
            else if (type == QEvent::MouseButtonRelease)
                mouse_.MouseUp(b, at.x(), at.y());
            else
                mouse_.MouseMove(at.x(), at.y());
            Apply();
        });
    sbxStreetX->setWidget(pbStreetX);
    sbxStreetY->setWidget(pbStreetY);
    sbxPBbase->setWidget(pbGrid);
    connect(sbxPBbase->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { sbxStreetX->horizontalScrollBar()->setValue(v); });
    connect(sbxPBbase->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { sbxStreetY->verticalScrollBar()->setValue(v); });
    sbxPBbase->viewport()->installEventFilter(this);
    grid->addWidget(sbxStreetX, 0, 1);
    grid->addWidget(sbxStreetY, 1, 0);
    grid->addWidget(sbxPBbase, 1, 1);
    top->addWidget(view, 1);

    // The info panel floats over the grid view.
    pnInfo = new QFrame(sbxPBbase->viewport());
    info_->setupUi(pnInfo);
    pnInfo->setGeometry(0, 0, 0, 0);
    lbInfo = info_->lbInfo;
    mouse_.InfoTextWidth = [this](std::string_view text) {
        return lbInfo->fontMetrics().horizontalAdvance(ToQString(text));
    };
    subPanels_ = {info_->pnInfoXingMove, info_->pnInfoXY,         info_->pnInfoAddOnLine, info_->pnInfoR,
                  info_->pnInfoMsg,      info_->pnInfoStreetName, info_->pnInfoAngleLn};
    for (QFrame* f : subPanels_) f->hide();
    bbAddOnLine = info_->bbAddOnLine;
    bbAngleLen = info_->bbAngleLen;
    bbAngle = info_->bbAngle;
    cbxAngleLen = info_->cbxAngleLen;
    cbxAngle = info_->cbxAngle;
    bbAddOnLine->setText(ToQString(mouse_.OnLineCaption));
    bbAngleLen->setText(ToQString(mouse_.AngleLenCaption));
    connect(bbAddOnLine, &QPushButton::clicked, this, [this] {
        mouse_.StepOnLineMode();
        Apply();
    });
    connect(bbAngleLen, &QPushButton::clicked, this, [this] {
        mouse_.SwitchAngleBase();
        Apply();
    });
    connect(bbAngle, &QPushButton::clicked, this, [this] {
        mouse_.SwitchAngleGuide();
        Apply();
    });
    boxes_ = {nullptr,
              info_->edXingMoveX,
              info_->edXingMoveY,
              info_->edLocalX,
              info_->edLocalY,
              info_->edLocalXY,
              info_->edLocalR,
              info_->edStreetName,
              cbxAngleLen->lineEdit(),
              cbxAngle->lineEdit()};

    auto* edDummy = new QLineEdit(this);
    edDummy->setObjectName(ToQString("edDummy"));
    edDummy->setFixedSize(0, 0);
    boxes_[static_cast<int>(GridBox::None)] = edDummy;
    for (int i = 1; i < kGridBoxCount; ++i) boxes_[i]->installEventFilter(this);
    cbxAngleLen->installEventFilter(this);
    cbxAngle->installEventFilter(this);
}

void TGridLine::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    closed_ = false;
    mouse_.Show(AppState().WorkDir);
    fitted_ = true;
    FitBoxes();
    Apply();
}

void TGridLine::keyPressEvent(QKeyEvent* event) {
    // Esc belongs to the entry boxes; the window closes by its frame only.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TGridLine::done(int result) {
    if (!closed_) {
        if (!mouse_.CloseQuery()) return;
        timer_.stop();
        CloseGrid(mouse_.WorkDir, mouse_.m, Building().FloorCount);
        closed_ = true;
    }
    QDialog::done(result);
}

void TGridLine::ModeButton(GridMode mode) {
    PullTexts();
    mouse_.SetMode(mode);
    Apply();
    if (mouse_.SpanGridShown) {
        sgrSpan->setFocus();
        sgrSpan->setCurrentCell(mouse_.SpanRow, mouse_.SpanColumn);
    }
}

GridBox TGridLine::BoxOf(QObject* watched) const {
    if (watched == cbxAngleLen) return GridBox::AngleLen;
    if (watched == cbxAngle) return GridBox::Angle;
    for (int i = 1; i < kGridBoxCount; ++i)
        if (boxes_[i] == watched) return static_cast<GridBox>(i);
    return GridBox::None;
}

bool TGridLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == sbxPBbase->viewport()) {
        if (fitted_) FitBoxes();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const GridBox box = BoxOf(watched);
    if (box == GridBox::None) return QDialog::eventFilter(watched, event);
    GridKey k;
    if (enter)
        k = GridKey::Enter;
    else if (key == Qt::Key_Escape)
        k = GridKey::Escape;
    else if (key == Qt::Key_Up)
        k = GridKey::Up;
    else if (key == Qt::Key_Down)
        k = GridKey::Down;
    else
        return false;
    PullTexts();
    mouse_.BoxKey(box, k);
    Apply();
    return true;
}

void TGridLine::SpanEnter() {
    PullTexts();
    mouse_.SpanColumn = std::max(1, sgrSpan->currentColumn());
    mouse_.SpanRow = std::max(0, sgrSpan->currentRow());
    mouse_.SpanKey(GridKey::Enter);
    Apply();
    sgrSpan->setCurrentCell(mouse_.SpanRow, mouse_.SpanColumn);
}

void TGridLine::PullTexts() {
    for (int i = 1; i < kGridBoxCount; ++i) mouse_.Boxes[i] = boxes_[i]->text().toStdString();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < kSpanColumns; ++c) {
            const QTableWidgetItem* item = sgrSpan->item(r, c);
            mouse_.Cells[r][c] = item ? item->text().toStdString() : std::string();
        }
}

void TGridLine::UpdateViewport() {
    mouse_.Viewport = {pbGrid->x(),
                       pbGrid->y(),
                       pbGrid->width(),
                       pbGrid->height(),
                       sbxPBbase->viewport()->width(),
                       sbxPBbase->viewport()->height()};
}

void TGridLine::FitBoxes() {
    const QSize box = sbxPBbase->viewport()->size();
    pbGrid->resize(box);
    pbStreetX->resize(box.width(), sbxStreetX->height());
    pbStreetY->resize(sbxStreetY->width(), box.height());
    sbxStreetX->horizontalScrollBar()->setValue(0);
    sbxStreetY->verticalScrollBar()->setValue(0);
    mouse_.Ops.insert(mouse_.Ops.begin(), GridDrawOp{GridDrawOp::Kind::Repaint});
}

void TGridLine::ApplyZoom(const ZoomResult& zoom) {
    if (zoom.kind == ZoomResult::Kind::Unchanged) return;
    if (zoom.kind == ZoomResult::Kind::Fit) {
        fitted_ = true;
        FitBoxes();
        return;
    }
    fitted_ = false;
    pbGrid->resize(zoom.width, zoom.height);
    pbStreetX->resize(zoom.width, sbxStreetX->height());
    pbStreetY->resize(sbxStreetY->width(), zoom.height);
    sbxPBbase->horizontalScrollBar()->setValue(zoom.scrollX);
    sbxPBbase->verticalScrollBar()->setValue(zoom.scrollY);
    mouse_.Ops.insert(mouse_.Ops.begin(), GridDrawOp{GridDrawOp::Kind::Repaint});
}

// Puts the state of the input into the widgets: drawing, texts, focus, panels and timer.
void TGridLine::Apply() {
    if (mouse_.PendingZoom) {
        const ZoomResult z = *mouse_.PendingZoom;
        mouse_.PendingZoom.reset();
        ApplyZoom(z);
    } else if (fitted_ && pbGrid->size() != sbxPBbase->viewport()->size()) {
        FitBoxes();
    }
    RenderPending();
    pbGrid->update();

    for (int i = 1; i < kGridBoxCount; ++i)
        if (boxes_[i]->text() != ToQString(mouse_.Boxes[i])) boxes_[i]->setText(ToQString(mouse_.Boxes[i]));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < kSpanColumns; ++c) {
            QTableWidgetItem* item = sgrSpan->item(r, c);
            const QString text = ToQString(mouse_.Cells[r][c]);
            if (!item && text.isEmpty()) continue;
            if (!item) sgrSpan->setItem(r, c, item = new QTableWidgetItem);
            if (item->text() != text) item->setText(text);
        }
    sgrSpan->setFixedHeight(mouse_.SpanGridShown ? SpanGridHeight() : 0);
    lblXspn->setText(ToQString(mouse_.TotalXText()));
    lblYspn->setText(ToQString(mouse_.TotalYText()));
    BitBtn1->setText(ToQString(mouse_.BaseButtonCaption));
    const GridMode mode = mouse_.ButtonMode();
    for (std::size_t i = 0; i < modeButtons_.size(); ++i)
        modeButtons_[i]->setStyleSheet(buttonModes_[i] == mode ? ToQString("color: red")
                                                               : ToQString("color: black"));
    bbAddOnLine->setText(ToQString(mouse_.OnLineCaption));
    bbAngleLen->setText(ToQString(mouse_.AngleLenCaption));
    bbAngleLen->setStyleSheet(mouse_.AngleLenColor == clGreen ? ToQString("color: green")
                                                              : ToQString("color: red"));

    if (mouse_.InfoShown) {
        const InfoPanelPlace& place = mouse_.InfoPlace;
        for (std::size_t i = 0; i < subPanels_.size(); ++i)
            subPanels_[i]->setVisible(static_cast<int>(place.panel) == static_cast<int>(i) + 1);
        lbInfo->setText(ToQString(mouse_.InfoText));
        pnInfo->setGeometry(place.left, place.top, place.width, place.height);
        pnInfo->raise();
        pnInfo->show();
    } else {
        pnInfo->setGeometry(0, 0, 0, 0);
        lbInfo->clear();
    }
    if (mouse_.FocusSerial != focusSerial_) {
        focusSerial_ = mouse_.FocusSerial;
        QLineEdit* target = boxes_[static_cast<int>(mouse_.Focus)];
        target->setFocus();
        if (mouse_.Focus == GridBox::AngleLen) cbxAngleLen->setFocus();
        if (mouse_.Focus == GridBox::Angle) cbxAngle->setFocus();
    }
    if (mouse_.GridTimerRunning && !timer_.isActive()) timer_.start();
    if (!mouse_.GridTimerRunning) timer_.stop();
}

int TGridLine::SpanGridHeight() const {
    const int rows = sgrSpan->rowHeight(0) + sgrSpan->rowHeight(1);
    return std::max(kSpanGridHeight,
                    rows + 2 * sgrSpan->frameWidth() + sgrSpan->horizontalScrollBar()->sizeHint().height());
}

void TGridLine::TimerTick() {
    UpdateViewport();
    const QPoint inBox = sbxPBbase->viewport()->mapFromGlobal(QCursor::pos());
    const ScrollStep step = mouse_.TimerStep(inBox.x(), inBox.y());
    if (step.dx == 0 && step.dy == 0) return;
    QScrollBar* h = sbxPBbase->horizontalScrollBar();
    QScrollBar* v = sbxPBbase->verticalScrollBar();
    h->setValue(h->value() + step.dx);
    v->setValue(v->value() + step.dy);
    const QPoint inPaint = pbGrid->mapFromGlobal(QCursor::pos());
    mouse_.AfterAutoScroll(inPaint.x(), inPaint.y());
    Apply();
}

// Draws what the input asked for into the picture of the grid view.
void TGridLine::RenderPending() {
    UpdateViewport();
    if (image_.size() != pbGrid->size()) {
        image_ = QImage(pbGrid->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        mouse_.Ops.insert(mouse_.Ops.begin(), GridDrawOp{GridDrawOp::Kind::Repaint});
    }
    if (mouse_.Ops.empty()) return;
    bool repaint = false;
    for (const auto& op : mouse_.Ops) repaint = repaint || op.kind == GridDrawOp::Kind::Repaint;
    {
        QPainter p(&image_);
        QtCanvas c(p);
        mouse_.Flush(c);
    }
    if (repaint) {
        pbStreetX->update();
        pbStreetY->update();
    }
}

void TGridLine::PaintGrid(QPainter& p) {
    RenderPending();
    p.drawImage(0, 0, image_);
    QtCanvas c(p);
    mouse_.DrawOverlays(c);
}

}  // namespace tesk
