#include "gui/project/MxRange1.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

// Cell editors whose Enter (and the other keys the window handles) closes them without
// putting the typed text into the cell: the window stores it and shows what was stored.
class CellEditorDelegate final : public QStyledItemDelegate {
  public:
    using Wants = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
    using Handle = std::function<void(int key, Qt::KeyboardModifiers modifiers, const QString& text)>;

    CellEditorDelegate(QObject* parent, Wants wants, Handle handle, MxGridRules rules, Qt::InputMethodHints hints)
        : QStyledItemDelegate(parent),
          wants_(std::move(wants)),
          handle_(std::move(handle)),
          rules_(rules),
          hints_(hints) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setInputMethodHints(hints_);
        if (index.column() == rules_.limitedColumn) edit->setMaxLength(rules_.maxLength);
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

QTableWidget* MakeGrid(QWidget* parent, const char* name, int columns, int rows) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QString::fromUtf8(name));
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    return grid;
}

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

struct JointBox {
    const char* name;
    const char* caption;
};
constexpr JointBox kJointBoxes[kJointFlagCount] = {
    {"cbColumnJotL", "柱でＬを使用したとき"},
    {"cbGirderJotL", "梁でＬを使用したとき"},
    {"cbRplateJotL", "耐圧版でＬを使用したとき"},
    {"cbRplateJotS", "耐圧版でＳを使用したとき"},
    {"cbSlabJotL", "スラブでＬを使用したとき"},
    {"cbSlabJotS", "スラブでＳを使用したとき"},
    {"cbWallJotW", "壁でＷを使用したとき"},
    {"cbWallJotH", "壁でＨを使用したとき"},
    {"cbFootingJot", "基礎"},
    {"cbColumnJot", "柱"},
    {"cbGirderJot", "梁"},
    {"cbRplateJot", "耐圧版"},
    {"cbSlabJot", "スラブ"},
    {"cbWallJot", "壁"},
};

constexpr const char* kGirderEditNames[kGirderEditCount] = {
    "edMm1",   "edMm2",   "edMm3",   "edMx1",   "edMx2",   "edKeiH1", "edKeiH2", "edKeiH3",
    "edKeiH4", "edHabaD", "edHonH1", "edHonH2", "edHonH3", "edHonH4", "edHabaH"};

}  // namespace

TMxRange::TMxRange(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kMxRangeCaption));
    resize(720, 520);

    pcMxRange = new QTabWidget(this);
    pcMxRange->setObjectName(QStringLiteral("pcMxRange"));

    // Page 1: formwork names.
    auto* page1 = new QWidget;
    sgrKataName = MakeGrid(page1, "sgrKataName", 2, kKataRows);
    sgrKataName->setColumnWidth(1, 200);
    (new QVBoxLayout(page1))->addWidget(sgrKataName);

    // Page 2: bar table.
    auto* page2 = new QWidget;
    sgrIronKind = MakeGrid(page2, "sgrIronKind", 4, kBarRows);
    (new QVBoxLayout(page2))->addWidget(sgrIronKind);

    // Page 3: below-member items and the layers per location.
    auto* page3 = new QWidget;
    sgrBelowReg = MakeGrid(page3, "sgrBelowReg", 3, kBelowItemRows);
    sgrBelow = MakeGrid(page3, "sgrBelow", 2, kBelowLayerRows);
    sgrBelow->setColumnWidth(0, 180);
    PageControl1 = new QTabBar(page3);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(true);
    for (int loc = 1; loc <= kBelowLocations; ++loc) PageControl1->addTab(ToQString(BelowLocationTab(loc)));
    // The item grid shows all its columns, the row numbers too.
    sgrBelowReg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgrBelowReg->setFixedWidth(sgrBelowReg->horizontalHeader()->length() + 2 * sgrBelowReg->frameWidth() +
                               sgrBelowReg->verticalScrollBar()->sizeHint().width());
    auto* left = new QVBoxLayout;
    left->addWidget(sgrBelowReg);
    left->addWidget(new QLabel(QStringLiteral("型枠は登録しないでください。"), page3));
    auto* right = new QVBoxLayout;
    right->addWidget(PageControl1);
    right->addWidget(sgrBelow);
    auto* page3Layout = new QHBoxLayout(page3);
    page3Layout->addLayout(left);
    page3Layout->addLayout(right);

    // Page 4: girder web-bar and tie-bar rules.
    auto* page4 = new QWidget;
    for (int i = 0; i < kGirderEditCount; ++i) {
        auto* edit = new QLineEdit(page4);
        edit->setObjectName(QString::fromUtf8(kGirderEditNames[i]));
        edit->setMaximumWidth(70);
        auto which = static_cast<GirderEdit>(i);
        connect(edit, &QLineEdit::returnPressed, this, [this, which] { GirderEnter(which); });
        girderEdits[i] = edit;
    }
    auto edit = [this](GirderEdit e) { return girderEdits[static_cast<int>(e)]; };
    auto label = [page4](const char* text) { return new QLabel(QString::fromUtf8(text), page4); };
    auto* g = new QGridLayout(page4);
    const GirderEdit from[] = {GirderEdit::Mm1, GirderEdit::Mm2, GirderEdit::Mm3};
    const GirderEdit to[] = {GirderEdit::Mx1, GirderEdit::Mx2};
    const GirderEdit dia[] = {GirderEdit::KeiH1, GirderEdit::KeiH2, GirderEdit::KeiH3};
    const GirderEdit count[] = {GirderEdit::HonH1, GirderEdit::HonH2, GirderEdit::HonH3};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(edit(from[r]), r, 0);
        g->addWidget(label("m以上"), r, 1);
        if (r < 2) {
            g->addWidget(edit(to[r]), r, 2);
            g->addWidget(label("m未満"), r, 3);
        }
        g->addWidget(label("腹筋"), r, 4);
        g->addWidget(edit(dia[r]), r, 5);
        g->addWidget(edit(count[r]), r, 6);
        g->addWidget(label("本"), r, 7);
    }
    g->addWidget(edit(GirderEdit::KeiH4), 2, 8);
    g->addWidget(edit(GirderEdit::HonH4), 2, 9);
    g->addWidget(label("本"), 2, 10);
    g->addWidget(label("巾止筋"), 3, 4);
    g->addWidget(edit(GirderEdit::HabaD), 3, 5);
    g->addWidget(label("@"), 3, 6, Qt::AlignRight);
    g->addWidget(edit(GirderEdit::HabaH), 3, 7);
    g->setRowStretch(4, 1);
    g->setColumnStretch(11, 1);

    // Page 5: automatic joints of bars added in the member lists.
    auto* page5 = new QWidget;
    auto* p5 = new QVBoxLayout(page5);
    p5->addWidget(new QLabel(
        QStringLiteral("Ｄ１３以下は６ｍごとに、Ｄ16以上は7m\nごとに継手を自動計上しますか？"), page5));
    auto* boxes = new QHBoxLayout;
    auto* bySymbol = new QVBoxLayout;
    auto* byNumber = new QVBoxLayout;
    byNumber->addWidget(new QLabel(QStringLiteral("記号入力ではなく数値入力の場合"), page5));
    for (int i = 0; i < kJointFlagCount; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kJointBoxes[i].caption), page5);
        box->setObjectName(QString::fromUtf8(kJointBoxes[i].name));
        (i < 8 ? bySymbol : byNumber)->addWidget(box);
        jointBoxes[i] = box;
    }
    bySymbol->addStretch();
    byNumber->addStretch();
    boxes->addLayout(bySymbol);
    boxes->addLayout(byNumber);
    p5->addLayout(boxes);

    pcMxRange->addTab(page1, QStringLiteral("1型枠種類"));
    pcMxRange->addTab(page2, QStringLiteral("2鉄筋種類"));
    pcMxRange->addTab(page3, QStringLiteral("3捨コン・地業.・ラップル厚など"));
    pcMxRange->addTab(page4, QStringLiteral("4　梁"));
    pcMxRange->addTab(page5, QStringLiteral("リスト追加鉄筋継手処理"));
    pcMxRange->setCurrentIndex(1);
    (new QVBoxLayout(this))->addWidget(pcMxRange);

    const std::pair<QTableWidget*, MxGrid> grids[] = {{sgrKataName, MxGrid::KataName},
                                                       {sgrIronKind, MxGrid::IronKind},
                                                       {sgrBelowReg, MxGrid::BelowReg},
                                                       {sgrBelow, MxGrid::Below}};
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

    connect(pcMxRange, &QTabWidget::currentChanged, this, [this] {
        FillPage();
        FocusPage();
    });
    connect(PageControl1, &QTabBar::currentChanged, this, [this] { FillBelow(); });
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
    int page = pcMxRange->currentIndex() + 1;
    MxRangePage texts = FillMxRangePage(page, PageControl1->currentIndex() + 1);
    switch (page) {
        case 1:
            SetGrid(sgrKataName, MxGrid::KataName, texts.grid);
            break;
        case 2:
            SetGrid(sgrIronKind, MxGrid::IronKind, texts.grid);
            break;
        case 3:
            SetGrid(sgrBelowReg, MxGrid::BelowReg, texts.grid);
            SetGrid(sgrBelow, MxGrid::Below, texts.below);
            sgrBelow->setCurrentCell(kBelowLayerRows - 1, std::max(sgrBelow->currentColumn(), 0));
            break;
        case 4:
            for (int i = 0; i < kGirderEditCount; ++i) girderEdits[i]->setText(ToQString(texts.edits[i]));
            break;
        default:
            break;
    }
}

void TMxRange::FillBelow() {
    MxRangePage texts = FillMxRangePage(3, PageControl1->currentIndex() + 1);
    SetGrid(sgrBelow, MxGrid::Below, texts.below);
    sgrBelow->setCurrentCell(kBelowLayerRows - 1, std::max(sgrBelow->currentColumn(), 0));
}

void TMxRange::FocusPage() {
    switch (pcMxRange->currentIndex() + 1) {
        case 1:
            sgrKataName->setFocus();
            break;
        case 2:
            sgrIronKind->setFocus();
            sgrIronKind->setCurrentCell(kFirstFreeBarCell.row - 1, kFirstFreeBarCell.column);
            sgrIronKind->editItem(sgrIronKind->currentItem());
            break;
        case 3:
            sgrBelowReg->setFocus();
            break;
        default:
            break;
    }
}

void TMxRange::OnFocusChanged(QWidget* old, QWidget* now) {
    // Only moves between the window's own widgets count: a message box taking the focus for a
    // moment neither leaves nor enters a grid.
    if (closing_ || !old || !now || old->window() != this || now->window() != this) return;
    if (InGrid(old, sgrKataName) && !InGrid(now, sgrKataName)) {
        CompactKataNames();
        SetGrid(sgrKataName, MxGrid::KataName, FillMxRangePage(1, 1).grid);
    }
    if (!InGrid(old, sgrBelowReg) && InGrid(now, sgrBelowReg)) {
        if (auto row = FirstFreeBelowItemRow()) sgrBelowReg->setCurrentCell(*row - 1, 1);
    }
    if (!InGrid(old, sgrBelow) && InGrid(now, sgrBelow)) FillBelow();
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
    if (grid == sgrIronKind) {
        if (key == Qt::Key_Up || key == Qt::Key_Down) return true;
        // In the editor the side keys move the text cursor.
        if (!inEditor && (key == Qt::Key_Left || key == Qt::Key_Right)) return true;
        return key == Qt::Key_Delete && grid->currentColumn() == 3;
    }
    return grid == sgrBelow && key == Qt::Key_Delete && (modifiers & Qt::ShiftModifier);
}

void TMxRange::GridKey(QTableWidget* grid, int key, Qt::KeyboardModifiers, const QString& qtext) {
    int row = grid->currentRow() + 1;
    int column = grid->currentColumn();
    if (row < 1 || column < 0) return;
    std::string text = qtext.toStdString();
    if (grid == sgrIronKind) {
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
    int location = PageControl1->currentIndex() + 1;
    if (grid == sgrBelow && key == Qt::Key_Delete) {
        RemoveBelowLayer(location, row);
        FillBelow();
        return;
    }
    if (grid == sgrKataName) {
        if (column == 1) ApplyEntry(grid, EnterKataName(row, text));
    } else if (grid == sgrBelowReg) {
        ApplyEntry(grid, EnterBelowItem(row, column, text));
    } else if (grid == sgrBelow) {
        ApplyEntry(grid, EnterBelowLayer(location, row, column, text));
    }
}

void TMxRange::ApplyEntry(QTableWidget* grid, const GridEntry& entry) {
    for (const CellText& cell : entry.cells)
        if (QTableWidgetItem* item = grid->item(cell.row - 1, cell.column)) item->setText(ToQString(cell.text));
    grid->setCurrentCell(entry.row - 1, entry.column);
}

void TMxRange::MoveBarEditor(EditorKey key) {
    int row = sgrIronKind->currentRow() + 1;
    int column = std::max(sgrIronKind->currentColumn(), 1);
    CellPos next = MoveCellEditor(row, column, key);
    sgrIronKind->setCurrentCell(next.row - 1, next.column);
    sgrIronKind->editItem(sgrIronKind->currentItem());
}

void TMxRange::GirderEnter(GirderEdit which) {
    GirderEntry entry = EnterGirderEdit(which, girderEdits[static_cast<int>(which)]->text().toStdString());
    for (const auto& [e, text] : entry.texts) girderEdits[static_cast<int>(e)]->setText(ToQString(text));
    QLineEdit* next = girderEdits[static_cast<int>(entry.focus)];
    next->setFocus();
    next->selectAll();
}

}  // namespace tesk
