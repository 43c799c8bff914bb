#include "gui/lists/Tategu1.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "core/base/BaseSub.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/TateguEntry.h"
#include "core/lists/TateguPrint.h"
#include "core/lists/TateguShapes.h"
#include "core/plan/TateguRename.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/GridKeys.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"
#include "ui_Tategu1.h"

namespace tesk {
namespace {

constexpr int kColumns = 10;
constexpr const char* kHeaders[kColumns] = {
    "", "形", "建具名称", "　　　壁梁", "ａ", "ｂ", "ｃ", "ｄ", "ｅ", "開口周りコ型補強 1:有 0:無"};
// Column widths in units of a 23rd of the grid's width.
constexpr int kWidthUnits[kColumns] = {1, 1, 3, 3, 2, 2, 2, 2, 2, 4};
constexpr int kRowHeight = 20;
constexpr int kWallBeamPanelHeight = 300;

QString RowNumber(int row) { return QString::asprintf("%03d", (row + 1) % 1000); }

bool WallTypeMode() { return AppState().WallTypeMode != 0; }

// The 16 shape pictures, drawn by core on the widget.
class ShapeStrip final : public QWidget {
  public:
    explicit ShapeStrip(QWidget* parent) : QWidget(parent) {
        setObjectName("ShapeStrip");
        setFixedSize(kTateguShapeStripWidth + 1, kTateguShapeStripHeight);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtCanvas canvas(painter);
        DrawTateguShapes(canvas);
    }
};

}  // namespace

Tfm_Tategu::Tfm_Tategu(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::Tfm_Tategu>()) {
    ui_->setupUi(this);
    auto* menu = new QMenuBar(this);
    Print1 = menu->addAction(QStringLiteral("印刷"));
    Print1->setObjectName("Print1");
    connect(Print1, &QAction::triggered, this, [this] { RunPrintAction([this] { Print1Click(); }); });
    ui_->layout->setMenuBar(menu);
    ui_->layout->insertWidget(0, new ShapeStrip(this));

    QTableWidget* grid = ui_->sgrTategu;
    grid->setRowCount(kTateguRows);
    grid->setColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(ToQString(kHeaders[c])));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!showing_ && item->column() > 0) TakeCell(item->row(), item->column());
    });
    OnGridKeys(grid,
               [this](int key, Qt::KeyboardModifiers modifiers) { return sgrTateguKeyDown(key, modifiers); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (WallTypeMode()) ShowWallBeamPanel(true);
    });

    btAdvice = new QToolButton(grid);
    btAdvice->setObjectName("btAdvice");
    btAdvice->setText(QStringLiteral("？"));
    btAdvice->setVisible(WallTypeMode());
    btAdvice->installEventFilter(this);

    ShowWallBeamPanel(false);
    connect(ui_->Button1, &QPushButton::clicked, this, [this] { ShowWallBeamPanel(false); });
    connect(ui_->lbxWallG, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lbxWallGClick(item->text()); });
    try {
        for (const std::string& name : Tategu_GirderRead(AppState().WorkDir))
            ui_->lbxWallG->addItem(ToQString(name));
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    ReadRows();
}

Tfm_Tategu::~Tfm_Tategu() = default;

int Tfm_Tategu::Execute(QWidget* parent) {
    Tfm_Tategu form(parent);
    form.setWindowTitle(
        ToQString("実寸・定尺積算（TeskQD7W）・建具開口 （ " + AppState().ProjectName + " ）"));
    return form.exec();
}

void Tfm_Tategu::ReadRows() {
    TateguReadResult read;
    try {
        read = Tategu_Read(AppState().WorkDir, rows_);
    } catch (const FileError& e) {
        ShowFileError(e);
        rows_ = EmptyTateguRows();
        read.Broken = true;  // an unreadable list is not written over unasked
    }
    broken_ = read.Broken;
    renames_ = read.Renames;
    lastCount_ = read.LastCount;
    for (int r = 0; r < kTateguRows; ++r) ShowRow(r);
}

void Tfm_Tategu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // the window coming back, not its show
    QTableWidget* grid = ui_->sgrTategu;
    const int u = grid->viewport()->width() / 23;
    {
        // The font whose digits fill the name cell, fitted to half a row by core.
        QPixmap probe(1, 1);
        QPainter painter(&probe);
        QtCanvas canvas(painter);
        const int size =
            FitTextFont(canvas, 0, 0, kWidthUnits[kTateguNameCol] * u, kRowHeight, "１２３４５６７８９０");
        QFont font = grid->font();
        font.setPointSize(std::max(2 * size - 2, 1));
        grid->setFont(font);
    }
    // After the font: the headings are measured in it.
    for (int c = 0; c < kColumns; ++c)
        ResizeSectionToHeading(grid->horizontalHeader(), c, kWidthUnits[c] * u);
    // Hidden, not only narrowed: Tab and the arrows never put the cursor into a column not shown.
    grid->setColumnHidden(kTateguWallBeamCol, !WallTypeMode());
    const int headerLeft = grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2) + 10;
    btAdvice->setGeometry(headerLeft, 2, grid->horizontalHeader()->height() - 4,
                          grid->horizontalHeader()->height() - 4);
    btAdvice->raise();
    grid->setCurrentCell(0, kTateguNameCol);
    const int top = lastCount_ > 10 ? lastCount_ - 6 : 0;
    grid->scrollToItem(grid->item(top, 0), QAbstractItemView::PositionAtTop);
}

void Tfm_Tategu::ShowRow(int row) {
    showing_ = true;
    QTableWidget* grid = ui_->sgrTategu;
    auto set = [&](int column, const QString& text) {
        if (QTableWidgetItem* item = grid->item(row, column))
            item->setText(text);
        else
            grid->setItem(row, column, new QTableWidgetItem(text));
    };
    set(0, RowNumber(row));
    grid->item(row, 0)->setFlags(Qt::ItemIsEnabled);
    TateguRow& r = rows_[static_cast<std::size_t>(row)];
    for (int c = 1; c < kColumns; ++c) set(c, ToQString(TateguCellText(r, c)));
    showing_ = false;
}

void Tfm_Tategu::TakeCell(int row, int column) {
    if (!Tategu_TakeCell(rows_[static_cast<std::size_t>(row)], column,
                         ui_->sgrTategu->item(row, column)->text().toStdString()))
        ShowRow(row);
}

bool Tfm_Tategu::sgrTateguKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    QTableWidget* grid = ui_->sgrTategu;
    const int row = grid->currentRow();
    const int column = grid->currentColumn();
    if (row < 0) return false;
    const auto at = static_cast<std::size_t>(row);
    // The rows from `from` on moved; the cursor goes to the last row and the view stays.
    auto reshow = [&](int from) {
        const int top = grid->rowAt(0);
        for (int r = from; r < kTateguRows; ++r) ShowRow(r);
        grid->setCurrentCell(kTateguRows - 1, column);
        if (top >= 0) grid->scrollToItem(grid->item(top, 0), QAbstractItemView::PositionAtTop);
    };
    switch (key) {
        case Qt::Key_F2:
            grid->setCurrentCell(kTateguRows - 1, column);
            return true;
        case Qt::Key_F1:
            Tategu_InsertRow(rows_, at);
            reshow(row);
            return true;
        case Qt::Key_Delete:
            if (!(modifiers & Qt::ShiftModifier)) return false;
            Tategu_DeleteRow(rows_, at);
            reshow(row);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (column < 1) return true;
            const TateguCell to = Tategu_Enter(rows_, {at, column}, WallTypeMode());
            ShowRow(row);
            if (to.Row != at) ShowRow(static_cast<int>(to.Row));
            grid->setCurrentCell(static_cast<int>(to.Row), to.Col);
            return true;
        }
        default:
            return false;
    }
}

void Tfm_Tategu::ShowWallBeamPanel(bool show) {
    ui_->Panel1->setFixedHeight(show ? kWallBeamPanelHeight : 0);
    ui_->Panel1->setVisible(show);
}

void Tfm_Tategu::lbxWallGClick(const QString& name) {
    QTableWidget* grid = ui_->sgrTategu;
    const int row = grid->currentRow();
    if (!WallTypeMode() || row < 0 || grid->currentColumn() != kTateguWallBeamCol) return;
    rows_[static_cast<std::size_t>(row)].WallBeam.Name = name.toStdString();
    ShowRow(row);
    grid->setCurrentCell(std::min(row + 1, kTateguRows - 1), kTateguWallBeamCol);
    grid->setFocus();
}

bool Tfm_Tategu::eventFilter(QObject* watched, QEvent* event) {
    // The help comes when the button takes the focus, not when the window gets it back.
    if (watched == btAdvice && event->type() == QEvent::FocusIn && WallTypeMode() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        Messages().Notice(kTateguAdviceMessage);
    return QDialog::eventFilter(watched, event);
}

void Tfm_Tategu::keyPressEvent(QKeyEvent* event) {
    // Esc is no key of this window: a slip of the finger must not close the list being typed.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Tfm_Tategu::SaveRows() {
    if (broken_) {
        if (Messages().Confirm(kTateguOverwriteQuestion) != MsgResult::Yes) return false;
        broken_ = false;
    }
    try {
        Tategu_Save(AppState().WorkDir, rows_, WallTypeMode(), renames_);
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    renames_.clear();
    return true;
}

void Tfm_Tategu::Print1Click() {
    if (!Tategu_CanClose(rows_) || !SaveRows()) return;
    ReadRows();  // the saved list again, without its empty rows
    auto types = std::make_shared<const std::vector<TateguRow>>(TateguPrintList(rows_));
    const std::string project = Building().ProjectHeader.Name;
    std::vector<PageDrawer> pages;
    for (int p = 0; p < TateguPageCount(types->size()); ++p)
        pages.push_back([types, p, project](Canvas& c) { DrawTateguPage(c, *types, p, project); });
    if (!pages.empty()) PrintPagesAtOnce(pages, kTateguPrintTitle);
}

void Tfm_Tategu::done(int result) {
    if (!Tategu_CanClose(rows_)) return;
    SaveRows();
    QDialog::done(result);
}

}  // namespace tesk
