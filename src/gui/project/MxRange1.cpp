#include "gui/project/MxRange1.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "gui/base/QtConvert.h"
#include "ui_MxRange1.h"

namespace tesk {
namespace {

// Cell editors whose Enter (and the other keys the window handles) closes them without
// putting the typed text into the cell: the window stores it and shows what was stored.
class CellEditorDelegate final : public QStyledItemDelegate {
  public:
    using Wants = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
    using Handle = std::function<void(int key, Qt::KeyboardModifiers modifiers, const QString& text)>;

    CellEditorDelegate(QObject* parent, Wants wants, Handle handle, MxGridRules rules,
                       Qt::InputMethodHints hints)
        : QStyledItemDelegate(parent),
          wants_(std::move(wants)),
          handle_(std::move(handle)),
          rules_(rules),
          hints_(hints) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        // No length limit here: a text too long for its field is refused on Enter, not cut.
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setInputMethodHints(hints_);
        return edit;
    }

    // The bar table's editors float over the cells: what was not entered is dropped.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (rules_.keepsTypedText) QStyledItemDelegate::setModelData(editor, model, index);
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* edit = qobject_cast<QLineEdit*>(object);
            auto* key = static_cast<QKeyEvent*>(event);
            if (edit && wants_(key->key(), key->modifiers())) {
                QString text = edit->text();
                Q_EMIT closeEditor(edit, QAbstractItemDelegate::NoHint);
                handle_(key->key(), key->modifiers(), text);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    Wants wants_;
    Handle handle_;
    MxGridRules rules_;
    Qt::InputMethodHints hints_;
};

// Shows the texts; the grid's fixed leading columns are not editable.
void SetGrid(QTableWidget* grid, MxGrid which, const GridTexts& texts) {
    const int fixedColumns = GridRulesOf(which).fixedColumns;
    QStringList headers;
    for (const auto& h : texts.headers) headers << ToQString(h);
    grid->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < static_cast<int>(texts.rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(texts.rows[r].size()); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c < fixedColumns) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                grid->setItem(r, c, item);
            }
            item->setText(ToQString(texts.rows[r][c]));
        }
    }
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool InGrid(const QWidget* w, const QTableWidget* grid) { return w && (w == grid || grid->isAncestorOf(w)); }

}  // namespace

TMxRange::TMxRange(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TMxRange>()) {
    ui_->setupUi(this);
    setWindowTitle(QString::fromUtf8(kMxRangeCaption));
    girderEdits = {ui_->edMm1,   ui_->edMm2,   ui_->edMm3,   ui_->edMx1,   ui_->edMx2,
                   ui_->edKeiH1, ui_->edKeiH2, ui_->edKeiH3, ui_->edKeiH4, ui_->edHabaD,
                   ui_->edHonH1, ui_->edHonH2, ui_->edHonH3, ui_->edHonH4, ui_->edHabaH};
    jointBoxes = {ui_->cbColumnJotL, ui_->cbGirderJotL, ui_->cbRplateJotL, ui_->cbRplateJotS,
                  ui_->cbSlabJotL,   ui_->cbSlabJotS,   ui_->cbWallJotW,   ui_->cbWallJotH,
                  ui_->cbFootingJot, ui_->cbColumnJot,  ui_->cbGirderJot,  ui_->cbRplateJot,
                  ui_->cbSlabJot,    ui_->cbWallJot};
    for (int i = 0; i < kGirderEditCount; ++i) {
        const auto which = static_cast<GirderEdit>(i);
        connect(girderEdits[i], &QLineEdit::returnPressed, this, [this, which] { GirderEnter(which); });
    }

    ui_->sgrKataName->setColumnWidth(1, 200);
    ui_->sgrBelow->setColumnWidth(0, 180);
    for (int loc = 1; loc <= kBelowLocations; ++loc)
        ui_->PageControl1->addTab(ToQString(BelowLocationTab(loc)));
    // The item grid shows all its columns, the row numbers too.
    ui_->sgrBelowReg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_->sgrBelowReg->setFixedWidth(ui_->sgrBelowReg->horizontalHeader()->length() +
                                    2 * ui_->sgrBelowReg->frameWidth() +
                                    ui_->sgrBelowReg->verticalScrollBar()->sizeHint().width());

    const std::pair<QTableWidget*, MxGrid> grids[] = {{ui_->sgrKataName, MxGrid::KataName},
                                                      {ui_->sgrIronKind, MxGrid::IronKind},
                                                      {ui_->sgrBelowReg, MxGrid::BelowReg},
                                                      {ui_->sgrBelow, MxGrid::Below}};
    for (const auto& [grid, which] : grids) {
        auto wants = [this, grid](int key, Qt::KeyboardModifiers mods) {
            return WantsKey(grid, key, mods, true);
        };
        auto handle = [this, grid](int key, Qt::KeyboardModifiers mods, const QString& text) {
            GridKey(grid, key, mods, text);
        };
        // The layer cells take numbers.
        const Qt::InputMethodHints hints = which == MxGrid::Below ? Qt::ImhPreferNumbers : Qt::ImhNone;
        grid->setItemDelegate(new CellEditorDelegate(grid, wants, handle, GridRulesOf(which), hints));
        grid->installEventFilter(this);
    }

    LoadMxRangeTables();

    connect(ui_->pcMxRange, &QTabWidget::currentChanged, this, [this] {
        FillPage();
        FocusPage();
    });
    connect(ui_->PageControl1, &QTabBar::currentChanged, this, [this] { FillBelow(); });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TMxRange::OnFocusChanged);
}

TMxRange::~TMxRange() { disconnect(focusWatch_); }

int TMxRange::Execute(QWidget* parent) {
    TMxRange form(parent);
    return form.exec();
}

void TMxRange::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TMxRange::FormShow() {
    auto checks = JointChecks();
    for (int i = 0; i < kJointFlagCount; ++i) jointBoxes[i]->setChecked(checks[i]);
    FillPage();
    FocusPage();
}

void TMxRange::done(int result) {
    if (!closing_) {
        closing_ = true;
        std::array<bool, kJointFlagCount> checks{};
        for (int i = 0; i < kJointFlagCount; ++i) checks[i] = jointBoxes[i]->isChecked();
        CloseMxRange(checks);
    }
    QDialog::done(result);
}

void TMxRange::FillPage() {
    int page = ui_->pcMxRange->currentIndex() + 1;
    MxRangePage texts = FillMxRangePage(page, ui_->PageControl1->currentIndex() + 1);
    switch (page) {
        case 1:
            SetGrid(ui_->sgrKataName, MxGrid::KataName, texts.grid);
            break;
        case 2:
            SetGrid(ui_->sgrIronKind, MxGrid::IronKind, texts.grid);
            break;
        case 3:
            SetGrid(ui_->sgrBelowReg, MxGrid::BelowReg, texts.grid);
            SetGrid(ui_->sgrBelow, MxGrid::Below, texts.below);
            ui_->sgrBelow->setCurrentCell(kBelowLayerRows - 1, std::max(ui_->sgrBelow->currentColumn(), 0));
            break;
        case 4:
            for (int i = 0; i < kGirderEditCount; ++i) girderEdits[i]->setText(ToQString(texts.edits[i]));
            break;
        default:
            break;
    }
}

void TMxRange::FillBelow() {
    MxRangePage texts = FillMxRangePage(3, ui_->PageControl1->currentIndex() + 1);
    SetGrid(ui_->sgrBelow, MxGrid::Below, texts.below);
    ui_->sgrBelow->setCurrentCell(kBelowLayerRows - 1, std::max(ui_->sgrBelow->currentColumn(), 0));
}

void TMxRange::FocusPage() {
    switch (ui_->pcMxRange->currentIndex() + 1) {
        case 1:
            ui_->sgrKataName->setFocus();
            break;
        case 2:
            ui_->sgrIronKind->setFocus();
            ui_->sgrIronKind->setCurrentCell(kFirstFreeBarCell.row - 1, kFirstFreeBarCell.column);
            ui_->sgrIronKind->editItem(ui_->sgrIronKind->currentItem());
            break;
        case 3:
            ui_->sgrBelowReg->setFocus();
            break;
        default:
            break;
    }
}

void TMxRange::OnFocusChanged(QWidget* old, QWidget* now) {
    // Only moves between the window's own widgets count: a message box taking the focus for a
    // moment neither leaves nor enters a grid.
    if (closing_ || !old || !now || old->window() != this || now->window() != this) return;
    if (InGrid(old, ui_->sgrKataName) && !InGrid(now, ui_->sgrKataName)) {
        CompactKataNames();
        SetGrid(ui_->sgrKataName, MxGrid::KataName, FillMxRangePage(1, 1).grid);
    }
    if (!InGrid(old, ui_->sgrBelowReg) && InGrid(now, ui_->sgrBelowReg)) {
        if (auto row = FirstFreeBelowItemRow()) ui_->sgrBelowReg->setCurrentCell(*row - 1, 1);
    }
    if (!InGrid(old, ui_->sgrBelow) && InGrid(now, ui_->sgrBelow)) FillBelow();
}

bool TMxRange::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* grid = qobject_cast<QTableWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (grid && WantsKey(grid, key->key(), key->modifiers(), false)) {
            QTableWidgetItem* item = grid->currentItem();
            GridKey(grid, key->key(), key->modifiers(), item ? item->text() : QString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TMxRange::WantsKey(const QTableWidget* grid, int key, Qt::KeyboardModifiers modifiers,
                        bool inEditor) const {
    if (IsEnter(key)) return true;
    if (grid == ui_->sgrIronKind) {
        if (key == Qt::Key_Up || key == Qt::Key_Down) return true;
        // In the editor the side keys move the text cursor.
        if (!inEditor && (key == Qt::Key_Left || key == Qt::Key_Right)) return true;
        return key == Qt::Key_Delete && grid->currentColumn() == 3;
    }
    return grid == ui_->sgrBelow && key == Qt::Key_Delete && (modifiers & Qt::ShiftModifier);
}

void TMxRange::GridKey(QTableWidget* grid, int key, Qt::KeyboardModifiers, const QString& qtext) {
    int row = grid->currentRow() + 1;
    int column = grid->currentColumn();
    if (row < 1 || column < 0) return;
    std::string text = qtext.toStdString();
    if (grid == ui_->sgrIronKind) {
        switch (key) {
            case Qt::Key_Up:
                MoveBarEditor(EditorKey::Up);
                return;
            case Qt::Key_Down:
                MoveBarEditor(EditorKey::Down);
                return;
            case Qt::Key_Left:
                MoveBarEditor(EditorKey::Left);
                return;
            case Qt::Key_Right:
                MoveBarEditor(EditorKey::Right);
                return;
            case Qt::Key_Delete:
                DeleteBarGrade(row);
                if (QTableWidgetItem* item = grid->item(row - 1, 3)) item->setText(QString());
                return;
            default:
                break;
        }
        if (column < 1) return;
        ApplyEntry(grid, EnterBarCell(row, column, text));
        grid->editItem(grid->currentItem());
        return;
    }
    int location = ui_->PageControl1->currentIndex() + 1;
    if (grid == ui_->sgrBelow && key == Qt::Key_Delete) {
        RemoveBelowLayer(location, row);
        FillBelow();
        return;
    }
    if (grid == ui_->sgrKataName) {
        if (column == 1) ApplyEntry(grid, EnterKataName(row, text));
    } else if (grid == ui_->sgrBelowReg) {
        ApplyEntry(grid, EnterBelowItem(row, column, text));
    } else if (grid == ui_->sgrBelow) {
        ApplyEntry(grid, EnterBelowLayer(location, row, column, text));
    }
}

void TMxRange::ApplyEntry(QTableWidget* grid, const GridEntry& entry) {
    for (const CellText& cell : entry.cells)
        if (QTableWidgetItem* item = grid->item(cell.row - 1, cell.column))
            item->setText(ToQString(cell.text));
    grid->setCurrentCell(entry.row - 1, entry.column);
}

void TMxRange::MoveBarEditor(EditorKey key) {
    int row = ui_->sgrIronKind->currentRow() + 1;
    int column = std::max(ui_->sgrIronKind->currentColumn(), 1);
    CellPos next = MoveCellEditor(row, column, key);
    ui_->sgrIronKind->setCurrentCell(next.row - 1, next.column);
    ui_->sgrIronKind->editItem(ui_->sgrIronKind->currentItem());
}

void TMxRange::GirderEnter(GirderEdit which) {
    GirderEntry entry = EnterGirderEdit(which, girderEdits[static_cast<int>(which)]->text().toStdString());
    for (const auto& [e, text] : entry.texts) girderEdits[static_cast<int>(e)]->setText(ToQString(text));
    QLineEdit* next = girderEdits[static_cast<int>(entry.focus)];
    next->setFocus();
    next->selectAll();
}

}  // namespace tesk
