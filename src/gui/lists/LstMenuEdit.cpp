// The floating cell editors of the member-list window's grids and the common controls of
// every page. The editors are never typed into a cell: each lies over the cell it edits, and
// what a key does comes from the core (LstCellEdit, LstAddFormula).

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "gui/lists/LstMenu1.h"
#include "ui_LstMenu1.h"

namespace tesk {

// The widgets this file adds to the window, and the editors' state. It filters the events of
// the editors and grids for the window, and is the context of the window's connections to
// the widgets it adds.
class LstEditParts : public QObject {
  public:
    explicit LstEditParts(TListMenu* owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override { return owner_->EditEvent(watched, event); }

    std::array<QTableWidget*, 7> grids{};  // by grid number
    std::array<QLineEdit*, 7> editors{};
    std::array<QCheckBox*, 3> calc{};
    QComboBox *cbKatawaku = nullptr, *cbConcrete = nullptr, *cbBelow = nullptr, *cbNbase = nullptr;
    QPushButton* Button23 = nullptr;
    std::array<QPushButton*, 5> shapes{};
    QButtonGroup *rgWall = nullptr, *rgStr = nullptr;
    std::array<QPushButton*, 3> memoButtons{};
    std::array<QPushButton*, 2> kindButtons{};

    std::array<bool, 3> memoShown{};
    int32_t editCol = 0, editRow = 0;  // the cell under the editor in use
    int32_t shownKind = 0;             // the member type the controls were last filled for
    bool asking = false;               // the single/double question is open
    bool f1Pending = false;            // F1 in an additional-part editor, its memo switch to turn

  private:
    TListMenu* owner_;
};

namespace {

// How far a grid's cell numbers run ahead of its Qt indexes: the cut-out and extra grids hold
// their caption row and column as cells, the others in their header views.
int32_t CaptionCells(const QTableWidget* grid) {
    const QString name = grid->objectName();
    return name == QLatin1String("sgrSizeE") || name == QLatin1String("sgrExtra") ? 0 : 1;
}

QTableWidgetItem* CellItem(QTableWidget* grid, int32_t col, int32_t row) {
    const int32_t r = row - CaptionCells(grid), c = col - CaptionCells(grid);
    if (row < 1 || col < 1 || r >= grid->rowCount() || c >= grid->columnCount()) return nullptr;
    QTableWidgetItem* item = grid->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(r, c, item);
    }
    return item;
}

QString CellText(QTableWidget* grid, int32_t col, int32_t row) {
    const QTableWidgetItem* item = CellItem(grid, col, row);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget* grid, int32_t col, int32_t row, const std::string& text) {
    if (QTableWidgetItem* item = CellItem(grid, col, row)) item->setText(ToQString(text));
}

EditKey EditKeyOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return EditKey::Enter;
        case Qt::Key_Space:
            return EditKey::Space;
        case Qt::Key_Up:
            return EditKey::Up;
        case Qt::Key_Down:
            return EditKey::Down;
        case Qt::Key_Left:
            return EditKey::Left;
        case Qt::Key_Right:
            return EditKey::Right;
        default:
            return EditKey::Other;
    }
}

AddKey AddKeyOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return AddKey::Enter;
        case Qt::Key_Up:
            return AddKey::Up;
        case Qt::Key_Down:
            return AddKey::Down;
        case Qt::Key_Left:
            return AddKey::Left;
        case Qt::Key_Right:
            return AddKey::Right;
        case Qt::Key_Delete:
            return e->modifiers() & Qt::ShiftModifier ? AddKey::ShiftDelete : AddKey::Other;
        default:
            return AddKey::Other;
    }
}

// Keys a grid leaves to the window: focus steps, Esc and the function keys.
bool WindowKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
           (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

// A focus change by a dialog or a menu over the window is no leaving of the editor.
bool ByAnotherWindow(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

QPushButton* Button(const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

QComboBox* Box(const char* name) {
    auto* b = new QComboBox;
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

void FillBox(QComboBox* box, const std::vector<std::string>& items) {
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& s : items) box->addItem(ToQString(s));
}

void ShowItem(QComboBox* box, int32_t item) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(item < box->count() ? item : -1);
}

// A radio group: a box of buttons whose ids are their item numbers.
QButtonGroup* RadioGroup(QWidget* parent, QLayout* into, const char* name, const char* title,
                         std::initializer_list<const char*> items) {
    auto* box = new QGroupBox(QString::fromUtf8(title));
    box->setObjectName(QString::fromUtf8(name));
    auto* lay = new QVBoxLayout(box);
    auto* group = new QButtonGroup(parent);
    int id = 0;
    for (const char* item : items) {
        auto* b = new QRadioButton(QString::fromUtf8(item));
        lay->addWidget(b);
        group->addButton(b, id++);
    }
    into->addWidget(box);
    return group;
}

void ShowRadio(QButtonGroup* group, int32_t item) {
    QAbstractButton* b = group->button(item);
    if (b) {
        b->setChecked(true);
        return;
    }
    // No item: every button off.
    group->setExclusive(false);
    for (QAbstractButton* each : group->buttons()) each->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

void TListMenu::CreateEditControls() {
    edit_ = {new LstEditParts(this), [](LstEditParts* p) { delete p; }};
    LstEditParts& e = *edit_;
    QObject* ctx = edit_.get();
    e.grids = {ui_->sgrSize, ui_->sgrIron,  ui_->sgrAddC, ui_->sgrAddK,
               ui_->sgrAddT, ui_->sgrSizeE, ui_->sgrExtra};
    const char* editorNames[] = {"edInp", "edIron1", "edAdd1", "edAdd2", "edAdd3", "edSizeE", "edExtra"};
    for (int32_t g = 0; g < 7; ++g) {
        QTableWidget* grid = e.grids[static_cast<std::size_t>(g)];
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* ed = new QLineEdit(grid->viewport());
        ed->setObjectName(QString::fromUtf8(editorNames[g]));
        ed->hide();
        ed->installEventFilter(edit_.get());
        e.editors[static_cast<std::size_t>(g)] = ed;
        grid->installEventFilter(edit_.get());
        connect(grid, &QTableWidget::cellClicked, ctx,
                [this, g](int row, int col) { GridClicked(g, row, col); });
    }

    // Calculation switches and the type boxes, at the end of the common strip.
    const char* calcNames[][2] = {{"ckbCalCon", "コ"}, {"ckbCalKata", "型"}, {"ckbCalDo", "土"}};
    for (int32_t i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(calcNames[i][1]));
        box->setObjectName(QString::fromUtf8(calcNames[i][0]));
        ui_->pnMainbasis->addWidget(box);
        e.calc[static_cast<std::size_t>(i)] = box;
        connect(box, &QCheckBox::clicked, ctx,
                [this, i, box](bool on) { box->setChecked(StoreCalcFlag(m_, i + 1, on ? 1 : 0) != 0); });
    }
    e.cbKatawaku = Box("cbKatawaku");
    e.cbKatawaku->setToolTip(QStringLiteral("型枠種類を選択"));
    e.cbConcrete = Box("cbConcrete");
    e.cbConcrete->setToolTip(QStringLiteral("コンクリート種類を選択"));
    ui_->pnMainbasis->addWidget(e.cbKatawaku);
    ui_->pnMainbasis->addWidget(e.cbConcrete);
    connect(e.cbKatawaku, &QComboBox::currentIndexChanged, ctx, [this](int i) {
        if (!showing_ && i >= 0) StoreFormworkType(m_, i);
    });
    connect(e.cbConcrete, &QComboBox::activated, ctx, [this](int i) { StoreConcreteType(m_, i); });

    // The below-member location beside the small grids.
    auto* below = new QVBoxLayout;
    e.cbBelow = Box("cbBelow");
    e.cbBelow->setToolTip(QStringLiteral("↑地業．捨コンなどの設定"));
    FillBox(e.cbBelow, BelowBoxItems());
    e.Button23 = Button("Button23", "？");
    below->addWidget(e.cbBelow);
    below->addWidget(e.Button23);
    below->addStretch();
    ui_->pnSmallGrids->addLayout(below);
    connect(e.cbBelow, &QComboBox::activated, ctx, [this](int i) { StoreBelowLocation(m_, i); });
    connect(e.Button23, &QPushButton::clicked, ctx, [] { Messages().Notice(BelowSummaryText()); });

    // Footing shapes.
    auto* shapes = new QHBoxLayout;
    for (int32_t i = 0; i < 5; ++i) {
        const std::string name = "BitBtn" + std::to_string(i + 5);
        QPushButton* b = Button(name.c_str(), std::to_string(i + 1).c_str());
        b->setCheckable(true);
        shapes->addWidget(b);
        e.shapes[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, ctx, [this, i] {
            StoreFootingShape(m_, i + 1);
            ShowEditControls();
            RedrawPictures();
        });
    }
    ui_->lay_pgFootingOwn->addLayout(shapes);

    e.rgWall = RadioGroup(this, ui_->lay_pgWallOwn, "rgWall", "", {"シングル", "ダブル"});
    connect(e.rgWall, &QButtonGroup::idClicked, ctx, [this](int id) { StoreWallItem(m_, id); });
    e.rgStr = RadioGroup(this, ui_->lay_pgGirderOwn, "rgStr", "STR",
                         {"標準", "ラッキョ", "スパイラル", "１点溶接", "２点溶接"});
    connect(e.rgStr, &QButtonGroup::idClicked, ctx, [this](int id) { StoreStrItem(m_, id); });
    e.cbNbase = Box("cbNbase");
    e.cbNbase->setToolTip(QStringLiteral("布基礎名"));
    ui_->lay_pgGirderOwn->addWidget(e.cbNbase);
    connect(e.cbNbase, &QComboBox::currentIndexChanged, ctx, [this](int) {
        if (showing_) return;
        StoreNunoName(m_, edit_->cbNbase->currentText().toStdString());
        RedrawPictures();
    });

    // Memo switches and kind help above the additional-part grids.
    QVBoxLayout* adds[] = {ui_->pnAddC, ui_->pnAddK, ui_->pnAddT};
    const char* memoNames[] = {"btAddCMemo", "btAddKMemo", "btAddTMemo"};
    const char* kindNames[] = {"btAddCKind", "btAddKKind"};
    for (int32_t g = 0; g < 3; ++g) {
        auto* row = new QHBoxLayout;
        QPushButton* memo = Button(memoNames[g], "ﾒﾓ");
        row->addWidget(memo);
        e.memoButtons[static_cast<std::size_t>(g)] = memo;
        connect(memo, &QPushButton::clicked, ctx, [this, g] {
            edit_->memoShown[static_cast<std::size_t>(g)] = !edit_->memoShown[static_cast<std::size_t>(g)];
            ShowAddMemo(g);
        });
        if (g < 2) {
            QPushButton* kind = Button(kindNames[g], "種");
            row->addWidget(kind);
            e.kindButtons[static_cast<std::size_t>(g)] = kind;
            connect(kind, &QPushButton::clicked, ctx, [this, g] {
                Messages().Notice(g == 0 ? ConcreteKindHelp(edit_->cbConcrete->count())
                                         : FormworkKindHelp(edit_->cbKatawaku->count()));
            });
        }
        row->addStretch();
        adds[g]->insertLayout(0, row);
    }
}

void TListMenu::FillTypeBoxes() {
    FillBox(edit_->cbKatawaku, FormworkBoxItems());
    const auto& names = m_.ConcreteNames;
    FillBox(edit_->cbConcrete, ConcreteBoxItems({names.begin(), names.end()}));
}

void TListMenu::ShowEditControls() {
    LstEditParts& e = *edit_;
    if (e.shownKind == 0) {
        e.memoShown = {};
        FillTypeBoxes();
    }
    if (m_.LstKind == kLstGirder && e.shownKind != kLstGirder) {
        std::vector<std::string> names;
        for (const FootingLstRecord& f : GirderPageFootings()) names.push_back(f.Name.text);
        FillBox(e.cbNbase, NunoBoxItems(names));
    }
    e.shownKind = m_.LstKind;

    const EditControlsShown s = ShownEditControls(m_);
    for (std::size_t i = 0; i < 3; ++i) e.calc[i]->setChecked(s.Calc[i] != 0);
    ShowItem(e.cbKatawaku, s.FormworkItem);
    ShowItem(e.cbConcrete, s.ConcreteItem);
    ShowItem(e.cbBelow, s.BelowItem);
    for (int32_t i = 0; i < 5; ++i)
        e.shapes[static_cast<std::size_t>(i)]->setChecked(s.FootingShape == i + 1);
    ShowRadio(e.rgWall, s.WallItem);
    ShowRadio(e.rgStr, s.StrItem);
    {
        const QSignalBlocker block(e.cbNbase);
        const int at = e.cbNbase->findText(ToQString(s.NunoName));
        e.cbNbase->setCurrentIndex(at >= 0 ? at : 0);
    }
    e.cbNbase->setEnabled(s.NunoEnabled);
    for (int32_t g = 0; g < 3; ++g) ShowAddMemo(g);
}

void TListMenu::ShowAddMemo(int32_t g) {
    const AddMemoLook look = AddMemoLookOf(edit_->memoShown[static_cast<std::size_t>(g)]);
    edit_->memoButtons[static_cast<std::size_t>(g)]->setText(ToQString(look.Caption));
    QTableWidget* grid = edit_->grids[static_cast<std::size_t>(kEditAddConcrete + g)];
    // Columns 4 (result) and 5 (memo) of the grid; one of them has no width.
    const std::pair<int, int32_t> widths[] = {{3, look.ResultWidth}, {4, look.MemoWidth}};
    for (const auto& [col, width] : widths) {
        grid->setColumnHidden(col, width == 0);
        if (width > 0) grid->setColumnWidth(col, width);
    }
}

void TListMenu::PlaceCellEditor(int32_t col, int32_t row, int32_t grid) {
    const std::optional<CellEditorLook> look = CellEditorFor(grid, col);
    if (!look) return;
    QTableWidget* g = edit_->grids[static_cast<std::size_t>(grid)];
    QLineEdit* ed = edit_->editors[static_cast<std::size_t>(grid)];
    const int32_t r = row - CaptionCells(g), c = col - CaptionCells(g);
    if (row >= 1 && col >= 1 && r < g->rowCount() && c < g->columnCount())
        g->scrollTo(g->model()->index(r, c));
    ed->setGeometry(g->columnViewportPosition(c), g->rowViewportPosition(r),
                    g->columnWidth(c) + look->WidthDelta, g->verticalHeader()->defaultSectionSize() + 2);
    if (look->InputMethodOpen) ed->setAttribute(Qt::WA_InputMethodEnabled, *look->InputMethodOpen);
    if (look->MaxLength) ed->setMaxLength(*look->MaxLength);
}

void TListMenu::OpenCellEditor(int32_t grid, int32_t col, int32_t row) {
    edit_->editCol = col;
    edit_->editRow = row;
    PlaceCellEditor(col, row, grid);
    QLineEdit* ed = edit_->editors[static_cast<std::size_t>(grid)];
    const QString text = CellText(edit_->grids[static_cast<std::size_t>(grid)], col, row);
    ed->setText(text);
    ed->show();
    ed->setFocus();
    // A bar diameter offers its number for typing over; other cells their whole text.
    if (grid == kEditIronGrid && IronCellOf(m_.LstKind, col, row).kind == kIronDiaCell) {
        const TextSelection sel = SelectIronNumber(text.toStdString());
        ed->setSelection(sel.Start, sel.Length);
    } else {
        ed->selectAll();
    }
}

void TListMenu::OpenAddCell(int32_t col, int32_t row, int32_t grid) {
    const int32_t code = grid + 1;
    edit_->editCol = col;
    edit_->editRow = row;
    QTableWidget* g = edit_->grids[static_cast<std::size_t>(code)];
    if (row >= 1 && col >= 1 && row <= g->rowCount() && col <= g->columnCount()) {
        const QSignalBlocker block(g);
        g->setCurrentCell(row - 1, col - 1);
    }
    PlaceCellEditor(col, row, code);
    QLineEdit* ed = edit_->editors[static_cast<std::size_t>(code)];
    const QString text = CellText(g, col, row);
    ed->setText(text);
    ed->show();
    ed->setFocus();
    const TextSelection sel = tesk::OpenAddEditor(text.toStdString(), col, grid);
    if (sel.Length > 0)
        ed->setSelection(sel.Start, sel.Length);
    else
        ed->setCursorPosition(sel.Start);
}

void TListMenu::PlaceAddEditor(int32_t grid, int32_t row) { OpenAddCell(1, row, grid); }

void TListMenu::GoToCell(const NavTarget& t) {
    auto focusNamed = [this](const char* name) {
        if (auto* w = findChild<QWidget*>(QString::fromUtf8(name))) w->setFocus();
    };
    switch (t.Focus) {
        case NavFocus::SizeGrid:
            OpenCellEditor(kEditSizeGrid, t.Col, t.Row);
            break;
        case NavFocus::IronGrid:
            OpenCellEditor(kEditIronGrid, t.Col, t.Row);
            break;
        case NavFocus::CutOutGrid:
            OpenCellEditor(kEditCutOutGrid, t.Col, t.Row);
            break;
        case NavFocus::HoopEdit:
            focusNamed("edHoopKei1");
            break;
        case NavFocus::RegisterButton:
            focusNamed("btNext");
            break;
    }
}

void TListMenu::ShowCellResult(const CellKeyResult& r) {
    for (const FilledCell& c : r.Cells)
        if (c.grid >= 0 && c.grid < 7)
            SetCellText(edit_->grids[static_cast<std::size_t>(c.grid)], c.column, c.row, c.text);
    if (r.SizeGridChanged) {
        const GridSize size = SizeGridSize(m_.LstKind);
        for (int32_t row = 1; row < size.Rows; ++row)
            for (int32_t col = 1; col < size.Cols; ++col)
                if (SizeCell(m_, row, col)) SetCellText(ui_->sgrSize, col, row, SizeCellText(m_, row, col));
    }
    if (r.Redraw) RedrawPictures();
}

void TListMenu::GridClicked(int32_t grid, int row, int column) {
    const int32_t skip = CaptionCells(edit_->grids[static_cast<std::size_t>(grid)]);
    const int32_t col = column + skip, r = row + skip;
    edit_->editCol = col;
    edit_->editRow = r;
    switch (grid) {
        case kEditSizeGrid:
            GoToCell(PlaceSizeEditor(m_, col, r, kNavUp));
            break;
        case kEditIronGrid:
            GoToCell(PlaceIronEditor(m_, col, r, kNavEnter));
            break;
        case kEditCutOutGrid:
            OpenCellEditor(kEditCutOutGrid, col, r);
            break;
        case kEditExtraGrid:
            OpenCellEditor(kEditExtraGrid, col, r);
            break;
        default:
            OpenAddCell(col, r, grid - 1);
            break;
    }
}

void TListMenu::SizeGridEntered() {
    if (m_.LstKind != kLstWall || edit_->asking) return;
    if (AsksWallDouble(m_)) {
        edit_->asking = true;
        const MsgResult answer = Messages().Show(MsgKind::Question, kAskWallDouble, MsgButtons::YesNo,
                                                 MsgResult::Yes, kConfirmCaption);
        edit_->asking = false;
        StoreWallItem(m_, answer == MsgResult::Yes ? 1 : 0);
        ShowRadio(edit_->rgWall, ShownEditControls(m_).WallItem);
    }
    GoToCell(PlaceSizeEditor(m_, 1, 1, kNavEnter));
}

bool TListMenu::EditorKey(int32_t grid, QKeyEvent* key) {
    QLineEdit* ed = edit_->editors[static_cast<std::size_t>(grid)];
    const std::string text = ed->text().toStdString();
    const EditKey k = EditKeyOf(key);
    const int32_t col = edit_->editCol, row = edit_->editRow;
    CellKeyResult r;
    switch (grid) {
        case kEditSizeGrid:
            r = SizeEditKey(m_, k, col, row, text);
            break;
        case kEditIronGrid:
            r = IronEditKey(m_, k, col, row, text);
            break;
        case kEditCutOutGrid:
            r = CutOutEditKey(m_, k, col, row, text);
            break;
        default:
            r = ExtraEditKey(m_, k, col, row, text);
            break;
    }
    if (!r.Acted) return false;
    if (r.EditorText) ed->setText(ToQString(*r.EditorText));
    if (k == EditKey::Space) ed->end(false);
    ShowCellResult(r);
    if (r.Next) GoToCell(*r.Next);
    return true;
}

bool TListMenu::AddEditorKey(int32_t code, QKeyEvent* key) {
    const int32_t grid = code - 1;
    LstEditParts& e = *edit_;
    QLineEdit* ed = e.editors[static_cast<std::size_t>(code)];
    if (key->key() == Qt::Key_F1) {
        ToggleAddMemoAfterF1(grid - 1);
        return false;  // on to the window's own F1
    }
    const AddKey k = AddKeyOf(key);
    if (k == AddKey::Other) return false;
    const AddEditContext ctx =
        MakeAddEditContext(m_.SpecSymbols, e.cbConcrete->count(), e.cbKatawaku->count(), e.memoShown);
    const AddKeyResult r = AddEditKey(m_, ctx, k, grid, e.editCol, e.editRow, ed->text().toStdString(),
                                      ed->cursorPosition() == 0, ed->cursorPosition() == ed->text().size());
    if (k == AddKey::Enter || k == AddKey::ShiftDelete) ShowAddRow(grid, e.editRow);
    if (r.ClearEditor) ed->clear();
    if (!r.Next) return k != AddKey::Left && k != AddKey::Right;
    switch (r.Next->Focus) {
        case AddFocus::Cell:
            OpenAddCell(r.Next->Col, r.Next->Row, r.Next->Grid);
            break;
        case AddFocus::Grid:
            e.grids[static_cast<std::size_t>(r.Next->Grid + 1)]->setFocus();
            break;
        case AddFocus::RegisterButton:
            if (auto* w = findChild<QWidget*>(QStringLiteral("btNext"))) w->setFocus();
            break;
    }
    return true;
}

void TListMenu::ToggleAddMemoAfterF1(int32_t g) {
    // The window's own F1 (the previous entry) runs first, as a shortcut or as the key passed
    // on; the switch turns once the key is done, and once only.
    if (edit_->f1Pending) return;
    edit_->f1Pending = true;
    QTimer::singleShot(0, edit_.get(), [this, g] {
        edit_->f1Pending = false;
        edit_->memoShown[static_cast<std::size_t>(g)] = !edit_->memoShown[static_cast<std::size_t>(g)];
        ShowAddMemo(g);
    });
}

void TListMenu::ShowAddRow(int32_t grid, int32_t row) {
    const AddLineCells cells = ShowAddLine(m_, grid, row - 1);
    QTableWidget* g = edit_->grids[static_cast<std::size_t>(grid + 1)];
    const std::string* texts[] = {&cells.Kind, &cells.Formula, &cells.Multiplier, &cells.Result, &cells.Memo};
    for (int32_t col = 1; col <= 5; ++col) SetCellText(g, col, row, *texts[col - 1]);
}

bool TListMenu::EditEvent(QObject* watched, QEvent* event) {
    const auto& e = *edit_;
    for (int32_t g = 0; g < 7; ++g) {
        QLineEdit* ed = e.editors[static_cast<std::size_t>(g)];
        QTableWidget* grid = e.grids[static_cast<std::size_t>(g)];
        if (watched == ed) {
            if (event->type() == QEvent::ShortcutOverride && g >= kEditAddConcrete && g <= kEditAddRebar &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
                ToggleAddMemoAfterF1(g - kEditAddConcrete);
                return false;
            }
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                return g >= kEditAddConcrete && g <= kEditAddRebar ? AddEditorKey(g, key) : EditorKey(g, key);
            }
            if (event->type() == QEvent::FocusOut && !ByAnotherWindow(event)) {
                ed->hide();
                if (g == kEditSizeGrid) ed->setText(QStringLiteral("0"));
            }
            return false;
        }
        if (watched != grid) continue;
        if (event->type() == QEvent::FocusIn && g == kEditSizeGrid && !ByAnotherWindow(event)) {
            SizeGridEntered();
            return false;
        }
        if (event->type() == QEvent::KeyPress && grid->hasFocus() && grid->currentRow() >= 0 &&
            grid->currentColumn() >= 0 && !WindowKey(static_cast<QKeyEvent*>(event)->key())) {
            GridClicked(g, grid->currentRow(), grid->currentColumn());
            // A character typed on the grid is the first one typed into its editor.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty() && key->text().at(0).isPrint() && ed->isVisible() && ed->hasFocus()) {
                QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QApplication::sendEvent(ed, &typed);
            }
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace tesk
