// The member-list window's grids: their shape, captions and cell sizes per member type, and
// the texts of the entry on show. The grids are displays only; their cells are edited in
// floating editors.
//
// sgrSize, sgrIron and the additional-part grids hold their caption row and column in the
// header views, so body cell (col, row) is item (row - 1, col - 1). sgrSizeE and sgrExtra
// have captions in their corner cell and hold the caption row and column as cells: cell
// (col, row) is item (row, col).

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "core/lists/LstGridLayout.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "gui/lists/LstMenu1.h"
#include "ui_LstMenu1.h"

namespace tesk {

namespace {

constexpr const char* kResizeWatchName = "lstGridResizeWatch";

// Calls back when the watched widget changes size.
class ResizeWatch : public QObject {
  public:
    ResizeWatch(QObject* watched, std::function<void()> onResize)
        : QObject(watched), onResize_(std::move(onResize)) {
        setObjectName(kResizeWatchName);
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) onResize_();
        return false;
    }

  private:
    std::function<void()> onResize_;
};

constexpr int32_t kMinCell = 8;

// Rows stay tall enough for their text; a grid that has no room for them scrolls.
int MinRowHeight(const QWidget* grid) { return grid->fontMetrics().height() + 4; }

QTableWidgetItem* TextItem(const std::string& text) {
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* CaptionItem(const std::string& text) {
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QApplication::palette().button());
    return item;
}

void ReadOnly(QTableWidget* grid) {
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setMinimumSectionSize(0);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// A grid with its captions in the header views; its body cells are emptied.
void DressHeaderGrid(QTableWidget* grid, const LstGridCaptions& c) {
    grid->clear();
    grid->setRowCount(std::max(c.Shape.Rows - 1, 0));
    grid->setColumnCount(std::max(c.Shape.Cols - 1, 0));
    for (int32_t col = 1; col < c.Shape.Cols; ++col)
        grid->setHorizontalHeaderItem(col - 1,
                                      new QTableWidgetItem(ToQString(c.Top[static_cast<std::size_t>(col)])));
    for (int32_t row = 1; row < c.Shape.Rows; ++row)
        grid->setVerticalHeaderItem(row - 1,
                                    new QTableWidgetItem(ToQString(c.Left[static_cast<std::size_t>(row)])));
    for (int32_t row = 0; row < grid->rowCount(); ++row) grid->setRowHidden(row, false);
    grid->horizontalHeader()->setVisible(!c.HideTopRow);
    grid->verticalHeader()->setVisible(!c.HideLeftColumn);
    for (int32_t col = 1; col < c.Shape.Cols; ++col)
        grid->setColumnHidden(
            col - 1, std::find(c.HiddenColumns.begin(), c.HiddenColumns.end(), col) != c.HiddenColumns.end());
}

// A grid with its captions in cells; cells of the new shape that get no caption keep
// theirs, as the type shown before left them.
void DressCellGrid(QTableWidget* grid, const LstGridCaptions& c) {
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setRowCount(c.Shape.Rows);
    grid->setColumnCount(c.Shape.Cols);
    for (int32_t row = 1; row < grid->rowCount(); ++row) grid->setRowHidden(row, false);
    if (!c.Written) return;
    for (int32_t col = 0; col < c.Shape.Cols; ++col)
        grid->setItem(0, col, CaptionItem(c.Top[static_cast<std::size_t>(col)]));
    for (int32_t row = 1; row < c.Shape.Rows; ++row)
        grid->setItem(row, 0, CaptionItem(c.Left[static_cast<std::size_t>(row)]));
    if (c.Shape.Rows > 0) grid->setRowHidden(0, c.HideTopRow);
    for (int32_t col = 0; col < c.Shape.Cols; ++col)
        grid->setColumnHidden(
            col, (col == 0 && c.HideLeftColumn) ||
                     std::find(c.HiddenColumns.begin(), c.HiddenColumns.end(), col) != c.HiddenColumns.end());
}

ClientSize ClientOf(const QWidget* w) {
    const QRect r = w->contentsRect();
    return {r.width(), r.height()};
}

// Every row and column the default size; a grid with header views gives them the same.
void SizeGrid(QTableWidget* grid, CellSize s) {
    const int colW = std::max(s.ColWidth, kMinCell), rowH = std::max(s.RowHeight, MinRowHeight(grid));
    grid->horizontalHeader()->setDefaultSectionSize(colW);
    grid->verticalHeader()->setDefaultSectionSize(rowH);
    for (int col = 0; col < grid->columnCount(); ++col)
        if (!grid->isColumnHidden(col)) grid->setColumnWidth(col, colW);
    for (int row = 0; row < grid->rowCount(); ++row)
        if (!grid->isRowHidden(row)) grid->setRowHeight(row, rowH);
    grid->horizontalHeader()->setFixedHeight(rowH);
    grid->verticalHeader()->setFixedWidth(colW);
}

void PutTexts(QTableWidget* grid, const CellTexts& t, int32_t offset) {
    for (int32_t row = 1; row <= t.Rows(); ++row)
        for (int32_t col = 1; col <= t.Cols(); ++col)
            if (row - 1 + offset < grid->rowCount() && col - 1 + offset < grid->columnCount())
                grid->setItem(row - 1 + offset, col - 1 + offset, TextItem(t.At(col, row)));
}

}  // namespace

void TListMenu::SetLstGridSizes() {
    for (QTableWidget* g : {ui_->sgrSize, ui_->sgrIron, ui_->sgrSizeE, ui_->sgrExtra, ui_->sgrAddC,
                            ui_->sgrAddK, ui_->sgrAddT}) {
        ReadOnly(g);
        new ResizeWatch(g, [this] { SizeLstGrids(); });
    }
    CreateSlabZoneLabels();
}

void TListMenu::CreateSlabZoneLabels() {
    slabZones_ = new QWidget;
    slabZones_->setObjectName(QStringLiteral("pnSlabZones"));
    slabZones_->setFixedHeight(2 * (fontMetrics().height() + 6));
    for (const ZoneLabel& z : SlabZoneLabels(0, 0)) {
        auto* label = new QLabel(ToQString(z.Text).trimmed(), slabZones_);
        label->setObjectName(QString::fromLatin1(z.Name));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
    }
    ui_->pnGrids->insertWidget(ui_->pnGrids->indexOf(ui_->sgrIron), slabZones_);
    slabZones_->hide();
}

void TListMenu::PlaceSlabZoneLabels() {
    QTableWidget* grid = ui_->sgrIron;
    // The labels stand over the bar columns, right of the row captions.
    const int left = grid->mapTo(this, QPoint(0, 0)).x() - slabZones_->mapTo(this, QPoint(0, 0)).x() +
                     grid->frameWidth() +
                     (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0);
    for (const ZoneLabel& z : SlabZoneLabels(grid->horizontalHeader()->length(), slabZones_->height()))
        if (auto* label = slabZones_->findChild<QLabel*>(QString::fromLatin1(z.Name)))
            label->setGeometry(left + z.Left, z.Top, z.Width, z.Height);
}

void TListMenu::StopLstGrids() {
    qDeleteAll(findChildren<QObject*>(kResizeWatchName));
    // A name box losing the focus, for one, would still report a choice.
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void TListMenu::SetLstGridCaptions() {
    const int32_t kind = m_.LstKind;
    const LstPanelLayout p =
        LayoutLstPanels(kind, AppState().WallTypeMode != 0, Defaults().MxRangeData.JointFlags);
    ui_->sgrSize->setVisible(p.Size);
    ui_->sgrIron->setVisible(p.Iron);
    ui_->sgrSizeE->setVisible(p.SizeE);
    ui_->sgrExtra->setVisible(false);
    slabZones_->setVisible(kind == kLstRPlate || kind == kLstSlab);
    ui_->bnErase->setEnabled(p.EraseEnabled);
    ui_->edSection->setFixedWidth(p.SectionWidth);
    ui_->edSection->setText(ui_->pcListControl->tabText(ui_->pcListControl->currentIndex()));

    const LstCaptionSwitches s = CaptionSwitchesOf(kind);
    ui_->cbLstFloor->setVisible(s.FloorBoxesShown);
    ui_->cbCopyFl->setVisible(s.FloorBoxesShown);

    DressHeaderGrid(ui_->sgrSize, GridCaptionsOf(kind, kSizeGrid));
    DressHeaderGrid(ui_->sgrIron, GridCaptionsOf(kind, kIronGrid));
    DressCellGrid(ui_->sgrSizeE, GridCaptionsOf(kind, kSizeEGrid));
    DressCellGrid(ui_->sgrExtra, GridCaptionsOf(kind, kExtraGrid));
    QTableWidget* adds[] = {ui_->sgrAddC, ui_->sgrAddK, ui_->sgrAddT};
    for (int32_t g = 1; g <= 3; ++g) {
        QTableWidget* grid = adds[g - 1];
        grid->clear();
        grid->setRowCount(kAddGridRows - 1);
        grid->setColumnCount(kAddGridCols - 1);
        const auto header = AddGridHeader(g);
        for (int32_t col = 1; col < kAddGridCols; ++col)
            grid->setHorizontalHeaderItem(
                col - 1, new QTableWidgetItem(ToQString(header[static_cast<std::size_t>(col)])));
        for (int32_t line = 1; line < kAddGridRows; ++line)
            grid->setVerticalHeaderItem(line - 1, new QTableWidgetItem(ToQString(AddLineNumber(line))));
    }
    SizeLstGrids();
}

void TListMenu::SizeLstGrids() {
    const int32_t kind = m_.LstKind;
    auto cell = [&](QTableWidget* grid, int32_t id) {
        return DefaultCellSize(kind, id, ClientOf(grid), ClientOf(grid));
    };
    if (auto s = cell(ui_->sgrSize, kSizeGrid)) SizeGrid(ui_->sgrSize, *s);
    if (auto s = cell(ui_->sgrIron, kIronGrid)) SizeGrid(ui_->sgrIron, *s);
    if (slabZones_->isVisibleTo(this)) PlaceSlabZoneLabels();
    if (auto s = cell(ui_->sgrSizeE, kSizeEGrid)) SizeGrid(ui_->sgrSizeE, *s);
    if (auto s = cell(ui_->sgrExtra, kExtraGrid)) SizeGrid(ui_->sgrExtra, *s);
    QTableWidget* adds[] = {ui_->sgrAddC, ui_->sgrAddK, ui_->sgrAddT};
    for (int32_t g = 1; g <= 3; ++g) {
        QTableWidget* grid = adds[g - 1];
        const auto w = AddGridColumnWidths(g, ClientOf(grid).Width, false);
        // The line numbers keep room for " 10".
        grid->verticalHeader()->setFixedWidth(std::max(w[0], grid->verticalHeader()->sizeHint().width()));
        for (int32_t col = 1; col < kAddGridCols; ++col) {
            const int width = std::max(w[static_cast<std::size_t>(col)], 0);
            grid->setColumnHidden(col - 1, width == 0);
            if (width > 0) grid->setColumnWidth(col - 1, width);
        }
        grid->verticalHeader()->setDefaultSectionSize(kAddGridRowHeight);
        grid->horizontalHeader()->setFixedHeight(kAddGridRowHeight);
    }
}

void TListMenu::ShowEntryView() {
    const LstEntryView& v = view_;
    ui_->edNumber->setText(ToQString(v.Number));
    ui_->lblMax->setText(ToQString(v.Max));
    if (v.Section) ui_->edSection->setText(ToQString(*v.Section));
    PutTexts(ui_->sgrSize, v.Size, 0);
    PutTexts(ui_->sgrIron, v.Iron, 0);
    if (m_.LstKind == kLstFooting) PutTexts(ui_->sgrSizeE, v.SizeE, 1);
    PutTexts(ui_->sgrExtra, v.Extra, 1);
    QTableWidget* adds[] = {ui_->sgrAddC, ui_->sgrAddK, ui_->sgrAddT};
    for (std::size_t g = 0; g < 3; ++g)
        for (int line = 0; line < kAddLines; ++line) {
            const AddLineCells& c = v.Add[g][static_cast<std::size_t>(line)];
            const std::string* texts[] = {&c.Kind, &c.Formula, &c.Multiplier, &c.Result, &c.Memo};
            for (int col = 0; col < 5; ++col) adds[g]->setItem(line, col, TextItem(*texts[col]));
        }
    for (QTableWidget* g : {ui_->sgrSize, ui_->sgrIron, ui_->sgrSizeE, ui_->sgrExtra, ui_->sgrAddC,
                            ui_->sgrAddK, ui_->sgrAddT}) {
        g->verticalScrollBar()->setValue(0);
        g->horizontalScrollBar()->setValue(0);
    }
    // The additional-part grids wait on their formula column; moving there is no user's click.
    for (QTableWidget* g : adds) {
        const QSignalBlocker block(g);
        g->setCurrentCell(0, 1);
    }
    if (v.VoidRows) ShowVoidRows(*v.VoidRows);
    ui_->cbCopy->clearEditText();
    ui_->cbLstName->setFocus();
    ui_->cbLstName->lineEdit()->end(false);
}

void TListMenu::ShowVoidRows(bool visible) {
    for (int32_t row : kVoidSizeERows) ui_->sgrSizeE->setRowHidden(row, !visible);
    for (int32_t row : kVoidIronRows) ui_->sgrIron->setRowHidden(row - 1, !visible);
}

}  // namespace tesk
