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
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "core/plan/GridClose.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtCanvas.h"

namespace tesk {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The grid lives as long as the program; the file is what carries it between two openings.
GridModel& UnitModel() {
    static const auto model = std::make_unique<GridModel>();
    return *model;
}

// A plain widget whose painting and mouse input belong to the window.
class PaintBox final : public QWidget {
  public:
    using Paint = std::function<void(QPainter&)>;
    using Mouse = std::function<void(QEvent::Type, Qt::MouseButton, QPoint)>;

    PaintBox(QWidget* parent, const char* name, Paint paint, Mouse mouse = {})
        : QWidget(parent), paint_(std::move(paint)), mouse_(std::move(mouse)) {
        setObjectName(QString::fromUtf8(name));
        setMouseTracking(static_cast<bool>(mouse_));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p);
    }
    void mousePressEvent(QMouseEvent* e) override { Forward(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Forward(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Forward(e); }

  private:
    void Forward(QMouseEvent* e) {
        if (mouse_) mouse_(e->type(), e->button(), e->position().toPoint());
    }
    Paint paint_;
    Mouse mouse_;
};

// The span grid's cell editor hands Enter to the window after putting its text in the cell.
class SpanDelegate final : public QStyledItemDelegate {
  public:
    SpanDelegate(QObject* parent, std::function<void()> enter) : QStyledItemDelegate(parent), enter_(std::move(enter)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (auto* edit = qobject_cast<QLineEdit*>(object); edit && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                Q_EMIT commitData(edit);
                Q_EMIT closeEditor(edit, QAbstractItemDelegate::NoHint);
                enter_();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    std::function<void()> enter_;
};

QFrame* SubPanel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromUtf8(name));
    f->hide();
    return f;
}

QLineEdit* Edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    return e;
}

QLabel* Caption(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

}  // namespace

TGridLine::TGridLine(QWidget* parent) : QDialog(parent), mouse_(UnitModel()) {
    setWindowTitle(Q("通り芯（基準線）"));
    timer_.setParent(this);
    timer_.setObjectName(Q("GridTimer"));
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

    auto* bar = new QWidget(this);
    bar->setObjectName(Q("Panel7"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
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
        auto* b = new QPushButton(Q(kButtons[i].caption), bar);
        b->setObjectName(Q(kButtons[i].name));
        b->setFocusPolicy(Qt::NoFocus);
        modeButtons_[i] = b;
        buttonModes_[i] = kButtons[i].mode;
        connect(b, &QPushButton::clicked, this, [this, mode = kButtons[i].mode] { ModeButton(mode); });
        barRow->addWidget(b);
    }
    BitBtn1 = modeButtons_[0];
    BitBtn13 = new QPushButton(Q("全図"), bar);
    BitBtn13->setObjectName(Q("BitBtn13"));
    BitBtn13->setFocusPolicy(Qt::NoFocus);
    connect(BitBtn13, &QPushButton::clicked, this, [this] {
        mouse_.FitView();
        Apply();
    });
    barRow->addWidget(BitBtn13);
    lblXspn = new QLabel(Q("X=0.000m"), bar);
    lblXspn->setObjectName(Q("lblXspn"));
    lblYspn = new QLabel(Q("Y=0.000m"), bar);
    lblYspn->setObjectName(Q("lblYspn"));
    barRow->addWidget(lblXspn);
    barRow->addWidget(lblYspn);
    barRow->addStretch();
    top->addWidget(bar);

    sgrSpan = new QTableWidget(2, kSpanColumns, this);
    sgrSpan->setObjectName(Q("sgrSpan"));
    sgrSpan->horizontalHeader()->hide();
    sgrSpan->verticalHeader()->hide();
    sgrSpan->verticalHeader()->setDefaultSectionSize(24);
    sgrSpan->horizontalHeader()->setDefaultSectionSize(64);
    sgrSpan->setItemDelegate(new SpanDelegate(sgrSpan, [this] { SpanEnter(); }));
    sgrSpan->installEventFilter(this);
    sgrSpan->setFixedHeight(0);
    top->addWidget(sgrSpan);

    auto* view = new QWidget(this);
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto makeBox = [&](const char* name) {
        auto* s = new QScrollArea(view);
        s->setObjectName(Q(name));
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
    pnInfo->setObjectName(Q("pnInfo"));
    pnInfo->setFrameShape(QFrame::Box);
    pnInfo->setAutoFillBackground(true);
    pnInfo->setGeometry(0, 0, 0, 0);
    auto* info = new QVBoxLayout(pnInfo);
    info->setContentsMargins(1, 0, 1, 0);
    info->setSpacing(0);
    lbInfo = new QLabel(pnInfo);
    lbInfo->setObjectName(Q("lbInfo"));
    info->addWidget(lbInfo);

    auto pair = [&](QFrame* f, const char* xName, const char* xCap, const char* yName, const char* yCap, GridBox xb,
                    GridBox yb) {
        auto* g = new QGridLayout(f);
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
        g->addWidget(Caption(f, xCap), 0, 0);
        g->addWidget(boxes_[static_cast<int>(xb)] = Edit(f, xName), 0, 1);
        g->addWidget(Caption(f, yCap), 1, 0);
        g->addWidget(boxes_[static_cast<int>(yb)] = Edit(f, yName), 1, 1);
    };
    auto single = [&](QFrame* f, const char* name, QWidget* label, GridBox b) {
        auto* row = new QHBoxLayout(f);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(label);
        row->addWidget(boxes_[static_cast<int>(b)] = Edit(f, name));
    };
    using P = InfoSubPanel;
    auto sub = [&](P p, const char* name) -> QFrame*& {
        QFrame*& f = subPanels_[static_cast<int>(p) - 1];
        f = SubPanel(pnInfo, name);
        info->addWidget(f);
        return f;
    };
    pair(sub(P::PointMove, "pnInfoXingMove"), "edXingMoveX", "←X→", "edXingMoveY", "↑Y↓", GridBox::XingMoveX,
         GridBox::XingMoveY);
    pair(sub(P::OffLine, "pnInfoXY"), "edLocalX", "←X→", "edLocalY", "↑Y↓", GridBox::LocalX, GridBox::LocalY);
    QFrame* onLine = sub(P::OnLine, "pnInfoAddOnLine");
    bbAddOnLine = new QPushButton(Q(mouse_.OnLineCaption), onLine);
    bbAddOnLine->setObjectName(Q("bbAddOnLine"));
    bbAddOnLine->setFocusPolicy(Qt::NoFocus);
    connect(bbAddOnLine, &QPushButton::clicked, this, [this] {
        mouse_.StepOnLineMode();
        Apply();
    });
    single(onLine, "edLocalXY", bbAddOnLine, GridBox::LocalXY);
    QFrame* rise = sub(P::Rise, "pnInfoR");
    single(rise, "edLocalR", Caption(rise, "R出面長"), GridBox::LocalR);
    QFrame* msg = sub(P::Chain, "pnInfoMsg");
    auto* msgRows = new QVBoxLayout(msg);
    msgRows->setContentsMargins(0, 0, 0, 0);
    static constexpr const char* kChainCaptions[2][2] = {{"pnInfoMsg1", "統 合  ［左ﾏｳｽ］"},
                                                          {"pnInfoMsg2", "決   定  ［右ﾏｳｽ］"}};
    for (const auto& t : kChainCaptions) {
        auto* l = Caption(msg, t[1]);
        l->setObjectName(Q(t[0]));
        msgRows->addWidget(l);
    }
    QFrame* name = sub(P::StreetName, "pnInfoStreetName");
    single(name, "edStreetName", Caption(name, "通り名"), GridBox::StreetName);
    QFrame* angle = sub(P::AnglePoint, "pnInfoAngleLn");
    auto* ag = new QGridLayout(angle);
    ag->setContentsMargins(0, 0, 0, 0);
    ag->setSpacing(0);
    cbxAngleLen = new QComboBox(angle);
    cbxAngleLen->setObjectName(Q("cbxAngleLen"));
    cbxAngleLen->setEditable(true);
    cbxAngle = new QComboBox(angle);
    cbxAngle->setObjectName(Q("cbxAngle"));
    cbxAngle->setEditable(true);
    for (const char* a : {"15", "30", "45", "90", "180", "0", "270", "-15", "-30", "-45", "-90"}) cbxAngle->addItem(Q(a));
    cbxAngle->setCurrentIndex(-1);
    bbAngleLen = new QPushButton(Q(mouse_.AngleLenCaption), angle);
    bbAngleLen->setObjectName(Q("bbAngleLen"));
    bbAngleLen->setFocusPolicy(Qt::NoFocus);
    connect(bbAngleLen, &QPushButton::clicked, this, [this] {
        mouse_.SwitchAngleBase();
        Apply();
    });
    bbAngle = new QPushButton(Q("角度"), angle);
    bbAngle->setObjectName(Q("bbAngle"));
    bbAngle->setFocusPolicy(Qt::NoFocus);
    connect(bbAngle, &QPushButton::clicked, this, [this] {
        mouse_.SwitchAngleGuide();
        Apply();
    });
    ag->addWidget(bbAngleLen, 0, 0);
    ag->addWidget(cbxAngleLen, 0, 1);
    ag->addWidget(bbAngle, 1, 0);
    ag->addWidget(cbxAngle, 1, 1);
    boxes_[static_cast<int>(GridBox::AngleLen)] = cbxAngleLen->lineEdit();
    boxes_[static_cast<int>(GridBox::Angle)] = cbxAngle->lineEdit();

    auto* edDummy = Edit(this, "edDummy");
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
    if (watched == sgrSpan) {
        if (!enter) return false;
        SpanEnter();
        return true;
    }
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
    mouse_.Viewport = {pbGrid->x(), pbGrid->y(), pbGrid->width(), pbGrid->height(), sbxPBbase->viewport()->width(),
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
        if (boxes_[i]->text() != Q(mouse_.Boxes[i])) boxes_[i]->setText(Q(mouse_.Boxes[i]));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < kSpanColumns; ++c) {
            QTableWidgetItem* item = sgrSpan->item(r, c);
            const QString text = Q(mouse_.Cells[r][c]);
            if (!item && text.isEmpty()) continue;
            if (!item) sgrSpan->setItem(r, c, item = new QTableWidgetItem);
            if (item->text() != text) item->setText(text);
        }
    sgrSpan->setFixedHeight(mouse_.SpanGridShown ? 55 : 0);
    lblXspn->setText(Q(mouse_.TotalXText()));
    lblYspn->setText(Q(mouse_.TotalYText()));
    BitBtn1->setText(Q(mouse_.BaseButtonCaption));
    const GridMode mode = mouse_.ButtonMode();
    for (std::size_t i = 0; i < modeButtons_.size(); ++i)
        modeButtons_[i]->setStyleSheet(buttonModes_[i] == mode ? Q("color: red") : Q("color: black"));
    bbAddOnLine->setText(Q(mouse_.OnLineCaption));
    bbAngleLen->setText(Q(mouse_.AngleLenCaption));
    bbAngleLen->setStyleSheet(mouse_.AngleLenColor == clGreen ? Q("color: green") : Q("color: red"));

    if (mouse_.InfoShown) {
        const InfoPanelPlace& place = mouse_.InfoPlace;
        for (std::size_t i = 0; i < subPanels_.size(); ++i)
            subPanels_[i]->setVisible(static_cast<int>(place.panel) == static_cast<int>(i) + 1);
        lbInfo->setText(Q(mouse_.InfoText));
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
