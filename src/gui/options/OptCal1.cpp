#include "gui/options/OptCal1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <string>

#include "core/options/OptCal1.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/QtConvert.h"
#include "ui_OptCal1.h"

namespace tesk {
namespace {

// The grids by their number: Grids[g - 1].
constexpr std::array<const char*, kOptGrids> kGridNames{
    "sgrConCal", "sgrKataCal", "sgrIronCal", "sgrNegiri", "sgrMorido",   "sgrZando",    "sgrUmemo",
    "sgrSute",   "sgrChigyo",  "sgrRappl",   "sgrSuki",   "sgrGas",      "sgrSuteKata", "sgrRapplKata"};

// The earthwork grids in slot order, and their change buttons.
constexpr std::array<int32_t, 10> kEarthSlots{4, 7, 6, 5, 11, 8, 9, 10, 13, 14};
constexpr std::array<const char*, 10> kChangeButtons{"btChgN", "btChgU", "btChgZ", "btChgM",  "btChgSu",
                                                     "btChgS", "btChgC", "btChgR", "btChgSK", "btChgRK"};

constexpr std::array<const char*, kOptMemberTypes> kTypeButtons{
    "btF", "btBC", "btC", "btG", "btR", "btS", "btW", "btSTR", "btZ1", "btZ2", "btZ3"};
constexpr std::array<const char*, kOptMemberTypes> kCountFields{
    "edFnum", "edBCnum", "edCnum", "edGnum", "edRnum", "edSnum", "edWnum", "edStrnum", "edZ1num", "edZ2num", "edZ3num"};

constexpr const char* kToListCaption = "断面リストの入力";

bool IsMemoGrid(int32_t g) { return g >= kConcreteGrid && g <= kRebarGrid; }
int ResultColumn(int32_t g) { return g == kRebarGrid ? 7 : 4; }
int MemoColumn(int32_t g) { return g == kRebarGrid ? 8 : 5; }

// The captions of a grid's heading row; an earthwork grid's first takes its slot's item.
QStringList Captions(int32_t g) {
    const auto list = [](std::initializer_list<const char*> texts) {
        QStringList out{QString()};
        for (const char* t : texts) out << ToQString(t);
        return out;
    };
    switch (g) {
        case kConcreteGrid: return list({"種", "コンクリ計算式", "倍数", "結果", "メモ"});
        case kFormworkGrid: return list({"種", "型枠計算式", "倍数", "結果", "メモ"});
        case kRebarGrid: return list({"径", "鉄筋計算式", "定", "継", "余", "本数", "結果", "メモ"});
        case kWeldGrid: return list({"径", "圧接数"});
        default: return list({"", "倍数", "結果"});
    }
}

// " 1" to " 9", then "10" on.
QString RowNumber(int r) { return QString::number(r).rightJustified(2, QLatin1Char(' ')); }

// Which cells take the input method: the memo columns only.
bool TakesInputMethod(int32_t g, int col) { return IsMemoGrid(g) && col == MemoColumn(g); }

// The longest text each column takes.
int MaxLengthOf(int32_t g, int col) {
    if (IsMemoGrid(g) && col == MemoColumn(g)) return 12;
    switch (g) {
        case kConcreteGrid:
        case kFormworkGrid: return col == 1 ? 3 : col == 2 ? 25 : 15;
        case kRebarGrid: return col == 1 ? 4 : col == 2 ? 25 : col <= 5 ? 2 : 15;
        case kWeldGrid: return col == 1 ? 4 : 15;
        default: return col == 1 ? 25 : 15;
    }
}

// The whole text is selected in the type and 定 継 余 cells, else the caret goes to its end.
bool SelectsWholeText(int32_t g, int col) {
    if (g == kConcreteGrid || g == kFormworkGrid) return col == 1;
    return g == kRebarGrid && col >= 3 && col <= 5;
}

}  // namespace

TOptCal::TOptCal(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TOptCal>()) {
    ui_->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    for (int32_t g = 1; g <= kOptGrids; ++g) {
        auto* grid = findChild<QTableWidget*>(QString::fromLatin1(kGridNames[static_cast<std::size_t>(g - 1)]));
        grids_[static_cast<std::size_t>(g - 1)] = grid;
        auto* editor = new QLineEdit(grid->viewport());
        editor->setObjectName(QStringLiteral("edGrid%1").arg(g));
        editor->hide();
        editors_[static_cast<std::size_t>(g - 1)] = editor;
        connect(editor, &QLineEdit::editingFinished, editor, [editor] {
            if (!editor->hasFocus()) editor->hide();
        });
    }
    for (int32_t t = 1; t <= kOptMemberTypes; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        typeButtons_[i] = findChild<QPushButton*>(QString::fromLatin1(kTypeButtons[i]));
        countFields_[i] = findChild<QLineEdit*>(QString::fromLatin1(kCountFields[i]));
        connect(typeButtons_[i], &QPushButton::clicked, this, [this, t] { SwitchMemberType(t); });
    }
    lblSecShow_ = new QLabel(ui_->Panel1);
    lblSecShow_->setObjectName(QStringLiteral("lblSecShow"));
    lblSecShow_->setAlignment(Qt::AlignCenter);
    lblSecShow_->setAutoFillBackground(true);
    QPalette marked = lblSecShow_->palette();
    marked.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));  // $80FFFF
    lblSecShow_->setPalette(marked);
    lblSecShow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblSecShow_->hide();

    SetUpGrids();
    connect(ui_->Panel6, &QPushButton::clicked, this, [this] { ScrollStrip(ui_->sgrConName, -5); });
    connect(ui_->Panel7, &QPushButton::clicked, this, [this] { ScrollStrip(ui_->sgrConName, 5); });
    connect(ui_->Panel9, &QPushButton::clicked, this, [this] { ScrollStrip(ui_->sgrKataName, -5); });
    connect(ui_->Panel10, &QPushButton::clicked, this, [this] { ScrollStrip(ui_->sgrKataName, 5); });
    connect(ui_->btREinput, &QPushButton::clicked, this, [this] { ui_->edName->setFocus(); });

    // The header edits keep the input method closed, the memo opens it.
    for (QLineEdit* e : {ui_->edName, ui_->edMember, ui_->edNumeralA, ui_->edNumeralB, ui_->edNumeralC,
                         ui_->edAnchor, ui_->edJoint, ui_->edyocho, ui_->edGas})
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui_->edBuiName->hide();
    ui_->bnToFormula->hide();
    ui_->pnListBase->setMaximumHeight(0);
    ui_->pnListBase->hide();
    ui_->cbCopyOpt->setEditText(ToQString("同部位間コピー"));
    ui_->ComboBox1->setEditText(ToQString("コピー元部位選択"));

    // Every key reaches the window first, as the form sees keys before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    state_.WorkDir = AppState().WorkDir;
    setWindowState(windowState() | Qt::WindowMaximized);
}

TOptCal::~TOptCal() = default;

int TOptCal::Execute(QWidget* parent) {
    TOptCal window(parent);
    return window.exec();
}

QTableWidget* TOptCal::Grid(int32_t g) const { return grids_.at(static_cast<std::size_t>(g - 1)); }
QLineEdit* TOptCal::CellEditor(int32_t g) const { return editors_.at(static_cast<std::size_t>(g - 1)); }

void TOptCal::SetUpGrids() {
    for (int32_t g = 1; g <= kOptGrids; ++g) {
        QTableWidget* grid = Grid(g);
        const OptGridCells& cells = state_.Grid(g);
        grid->setColumnCount(cells.ColCount());
        grid->setRowCount(cells.RowCount() - 1);
        grid->setHorizontalHeaderLabels(Captions(g));
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->horizontalHeader()->setHighlightSections(false);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                auto* item = new QTableWidgetItem(c == 0 ? RowNumber(r + 1) : QString());
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (c == 0) item->setBackground(palette().button());
                grid->setItem(r, c, item);
            }
        connect(grid, &QTableWidget::cellClicked, this, [this, g] { GridClicked(g); });
    }
    // The memo, and change buttons over the top-left cells.
    const char* memoNames[] = {"btConMemo", "btKataMemo", "btIronMemo"};
    for (int32_t g = kConcreteGrid; g <= kRebarGrid; ++g) {
        auto* b = new QPushButton(ToQString("ﾒﾓ"), Grid(g));
        b->setObjectName(QString::fromLatin1(memoNames[g - 1]));
        b->setToolTip(ToQString("クリック/[Ｆ１]・・メモ欄(１２バイト)"));
        b->setFocusPolicy(Qt::NoFocus);
        memoButtons_[static_cast<std::size_t>(g - 1)] = b;
        connect(b, &QPushButton::clicked, this, [this, g] { ToggleMemo(g); });
        Grid(g)->setColumnWidth(MemoColumn(g), 0);
    }
    for (std::size_t s = 0; s < kEarthSlots.size(); ++s) {
        auto* b = new QPushButton(ToQString("変更"), Grid(kEarthSlots[s]));
        b->setObjectName(QString::fromLatin1(kChangeButtons[s]));
        b->setToolTip(ToQString("クリック・・・入力項目の変更"));
        b->setFocusPolicy(Qt::NoFocus);
        changeButtons_[s] = b;
    }
    ui_->sgrConName->setColumnHidden(0, true);
    ui_->sgrKataName->setColumnHidden(0, true);
}

void TOptCal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (settingUp_) FormShow();
}

void TOptCal::FormShow() {
    RunGuarded(
        [this] {
            for (int i = 0; i < 3; ++i)
                typeButtons_[static_cast<std::size_t>(kFirstZatsuType - 1 + i)]->setText(
                    ToQString(Defaults().ZatsuNames[static_cast<std::size_t>(i)]));
            setWindowTitle(ToQString("計算式  (" + AppState().ProjectName) + QLatin1Char(')'));
            state_.CurMemberType = MemberTypeOfListKind(AppState().LastMemberType);
            ui_->bnToList->setEnabled(state_.CurMemberType >= kStairType);
            MarkMemberTypeButton();
            ReadOptionFiles(state_);
            ShowEntryCounts();
            ShowGrids();
            FillTypeStrips();
            LayoutColumns();
            for (QTableWidget* grid : grids_) grid->setCurrentCell(0, 1);
            ui_->edName->setFocus();
        },
        "計算式の画面を開けませんでした。");
    settingUp_ = false;
}

void TOptCal::MarkMemberTypeButton() {
    if (state_.CurMemberType < 1 || state_.CurMemberType > kOptMemberTypes) return;
    QPushButton* b = typeButtons_[static_cast<std::size_t>(state_.CurMemberType - 1)];
    lblSecShow_->setText(b->text());
    lblSecShow_->setGeometry(b->geometry());
    lblSecShow_->show();
    lblSecShow_->raise();
}

void TOptCal::ShowEntryCounts() {
    for (std::size_t i = 0; i < countFields_.size(); ++i)
        countFields_[i]->setText(QString::number(state_.EntryCounts[i]));
}

void TOptCal::ShowGrids() {
    for (int32_t g = 1; g <= kOptGrids; ++g) {
        QTableWidget* grid = Grid(g);
        const OptGridCells& cells = state_.Grid(g);
        for (int c = 1; c < cells.ColCount(); ++c) {
            for (int r = 1; r < cells.RowCount(); ++r) grid->item(r - 1, c)->setText(ToQString(cells.Cell(c, r)));
            if (!cells.Cell(c, 0).empty()) {
                auto* header = grid->horizontalHeaderItem(c);
                if (header) header->setText(ToQString(cells.Cell(c, 0)));
            }
        }
    }
}

void TOptCal::FillTypeStrips() {
    const auto fill = [](QTableWidget* strip, int firstColumn, const auto& names) {
        strip->clearContents();
        strip->setItem(0, 1, new QTableWidgetItem(ToQString("*.仕様通り")));
        int col = firstColumn, n = 1;
        for (const std::string& name : names) {
            if (name.empty() || n > 100 || col >= strip->columnCount()) break;
            strip->setItem(0, col++, new QTableWidgetItem(QString::number(n++) + QLatin1Char('.') + ToQString(name)));
        }
    };
    fill(ui_->sgrConName, 2, state_.ConcreteNames);
    fill(ui_->sgrKataName, 1,
         std::vector<std::string>(Defaults().MxRangeData.KataNames.begin(), Defaults().MxRangeData.KataNames.end()));
}

void TOptCal::ScrollStrip(QTableWidget* strip, int by) {
    const int first = strip->columnAt(0) < 1 ? 1 : strip->columnAt(0);
    int to = first + by;
    if (by < 0) to = std::max(to, 1);
    if (to > 100) to = 96;
    strip->horizontalScrollBar()->setValue(to);
    strip->scrollToItem(strip->item(0, to) ? strip->item(0, to) : nullptr, QAbstractItemView::PositionAtTop);
}

void TOptCal::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutColumns();
    MarkMemberTypeButton();
}

void TOptCal::LayoutColumns() {
    const auto setWidths = [](QTableWidget* grid, std::initializer_list<int> widths) {
        int c = 0;
        for (int w : widths) grid->setColumnWidth(c++, std::max(w, 0));
    };
    for (int32_t g = kConcreteGrid; g <= kFormworkGrid; ++g) {
        const int rest = Grid(g)->viewport()->width() - 2 - 40;
        const int formula = rest / 2 + rest / 8, left = rest - formula;
        const int shown = left - left / 2 - 2;
        setWidths(Grid(g), {20, 20, formula, left / 2, MemoShown(g) ? 0 : shown, MemoShown(g) ? shown : 0});
    }
    {
        const int rest = Grid(kRebarGrid)->viewport()->width() - 2 - 50;
        const int formula = rest / 2, left = rest - formula - 60;
        const int shown = left - left / 2 - 8;
        setWidths(Grid(kRebarGrid), {20, 30, formula, 20, 20, 20, left / 2, MemoShown(kRebarGrid) ? 0 : shown,
                                     MemoShown(kRebarGrid) ? shown : 0});
    }
    setWidths(Grid(kWeldGrid), {20, 30, Grid(kWeldGrid)->viewport()->width() - 52});
    for (int32_t g : kEarthSlots) {
        const int rest = Grid(g)->viewport()->width() - 2 - 20;
        const int left = rest - rest / 2;
        setWidths(Grid(g), {20, rest / 2, left / 2, left - left / 2 - 2});
    }
    // The buttons over the top-left cells.
    for (int32_t g = kConcreteGrid; g <= kRebarGrid; ++g) {
        QTableWidget* grid = Grid(g);
        memoButtons_[static_cast<std::size_t>(g - 1)]->setGeometry(grid->frameWidth(), grid->frameWidth(), 20,
                                                                  grid->horizontalHeader()->height());
    }
    for (std::size_t s = 0; s < kEarthSlots.size(); ++s) {
        QTableWidget* grid = Grid(kEarthSlots[s]);
        changeButtons_[s]->setGeometry(grid->frameWidth(), grid->frameWidth(), 20, grid->horizontalHeader()->height());
    }
    for (QTableWidget* strip : {ui_->sgrConName, ui_->sgrKataName}) {
        const int w = strip->viewport()->width() / 6 - 1;
        for (int c = 1; c < strip->columnCount(); ++c) strip->setColumnWidth(c, std::max(w, 10));
        strip->setRowHeight(0, strip->viewport()->height());
    }
}

bool TOptCal::MemoShown(int32_t g) const { return IsMemoGrid(g) && memoShown_[static_cast<std::size_t>(g - 1)]; }

void TOptCal::ToggleMemo(int32_t g) {
    if (!IsMemoGrid(g)) return;
    bool& shown = memoShown_[static_cast<std::size_t>(g - 1)];
    QTableWidget* grid = Grid(g);
    const int from = shown ? MemoColumn(g) : ResultColumn(g), to = shown ? ResultColumn(g) : MemoColumn(g);
    shown = !shown;
    memoButtons_[static_cast<std::size_t>(g - 1)]->setText(ToQString(shown ? "Rt" : "ﾒﾓ"));
    grid->setColumnWidth(to, grid->columnWidth(from));
    grid->setColumnWidth(from, 0);
}

void TOptCal::SwitchMemberType(int32_t type) {
    ui_->cbCopyOpt->setEditText(ToQString("コピー"));
    if (ui_->bnToList->text() != ToQString(kToListCaption)) return;
    RunGuarded(
        [this, type] {
            if (!WriteOptionFiles(state_)) return;
            state_.CurMemberType = type;
            ui_->bnToList->setEnabled(type >= kStairType);
            MarkMemberTypeButton();
            ReadOptionFiles(state_);
            ShowEntryCounts();
            ShowGrids();
            ui_->edName->setFocus();
        },
        "計算式データを切り替えられませんでした。");
}

void TOptCal::GridClicked(int32_t g) {
    if (settingUp_) return;
    state_.CurGrid = g;
    QTableWidget* grid = Grid(g);
    OpenCellEditor(std::max(grid->currentColumn(), 1), grid->currentRow() + 1);
}

void TOptCal::OpenCellEditor(int32_t col, int32_t row) {
    const int32_t g = state_.CurGrid;
    if (g < 1 || g > kOptGrids) return;
    QTableWidget* grid = Grid(g);
    QLineEdit* editor = CellEditor(g);
    if (row < 1 || row > grid->rowCount() || col < 1 || col >= grid->columnCount()) return;
    grid->setCurrentCell(row - 1, col);
    grid->scrollToItem(grid->item(row - 1, col));
    editor->setGeometry(grid->visualItemRect(grid->item(row - 1, col)));
    editor->setAttribute(Qt::WA_InputMethodEnabled, TakesInputMethod(g, col));
    editor->setMaxLength(MaxLengthOf(g, col));
    editor->setText(grid->item(row - 1, col)->text());
    editor->setProperty("cellCol", col);
    editor->setProperty("cellRow", row);
    editor->show();
    editor->raise();
    editor->setFocus();
    if (SelectsWholeText(g, col))
        editor->selectAll();
    else
        editor->end(false);
}

bool TOptCal::GridKey(int32_t g, QKeyEvent* event) {
    if (settingUp_) return false;
    state_.CurGrid = g;
    QTableWidget* grid = Grid(g);
    OpenCellEditor(std::max(grid->currentColumn(), 1), grid->currentRow() + 1);
    // What the key types lands in the editor just opened.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        QLineEdit* editor = CellEditor(g);
        editor->insert(event->text());
    }
    return true;
}

bool TOptCal::FormKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F7) {
        if (key == Qt::Key_F1) {
            for (int32_t g = kConcreteGrid; g <= kRebarGrid; ++g)
                if (watched == Grid(g) || watched == CellEditor(g)) ToggleMemo(g);
        }
        return true;
    }
    const bool ctrlTab = (key == Qt::Key_Tab || key == Qt::Key_Backtab) && (modifiers & Qt::ControlModifier);
    if (ctrlTab) {
        SwitchMemberType(state_.CurMemberType % kOptMemberTypes + 1);
        return true;
    }
    return false;
}

bool TOptCal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool taken = false;
        RunGuarded([&] { taken = FormKey(watched, key->key(), key->modifiers()); }, "キー操作を処理できませんでした。");
        if (taken) return true;
        for (int32_t g = 1; g <= kOptGrids; ++g)
            if (watched == Grid(g)) return GridKey(g, key);
    }
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* editor : editors_)
            if (watched == editor) editor->hide();
    }
    return QDialog::eventFilter(watched, event);
}

void TOptCal::done(int result) {
    RunGuarded(
        [this] {
            WriteOptionFiles(state_);
            SaveZatsuNames(state_.WorkDir, AppState().ProgDir, false);
            AppState().LastMemberType = ListKindOfMemberType(state_.CurMemberType, AppState().LastMemberType);
        },
        "計算式データを保存できませんでした。");
    QDialog::done(result);
}

}  // namespace tesk
