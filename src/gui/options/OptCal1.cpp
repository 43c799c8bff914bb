#include "gui/options/OptCal1.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "core/base/Messages.h"
#include "core/options/OptCal1.h"
#include "core/options/OptCopy.h"
#include "core/options/OptEntry.h"
#include "core/options/OptGridInput.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "gui/options/OptCalSections.h"
#include "ui_OptCal1.h"

namespace tesk {
namespace {

// The grids by their number: [g - 1].
constexpr std::array<const char*, kOptGrids> kGridNames{
    "sgrConCal", "sgrKataCal", "sgrIronCal", "sgrNegiri", "sgrMorido", "sgrZando",    "sgrUmemo",
    "sgrSute",   "sgrChigyo",  "sgrRappl",   "sgrSuki",   "sgrGas",    "sgrSuteKata", "sgrRapplKata"};

constexpr std::array<const char*, 10> kChangeButtons{"btChgN", "btChgU", "btChgZ", "btChgM",  "btChgSu",
                                                     "btChgS", "btChgC", "btChgR", "btChgSK", "btChgRK"};
constexpr std::array<const char*, kOptMemberTypes> kTypeButtons{"btF", "btBC",  "btC",  "btG",  "btR", "btS",
                                                                "btW", "btSTR", "btZ1", "btZ2", "btZ3"};
constexpr std::array<const char*, kOptMemberTypes> kCountFields{"edFnum",  "edBCnum", "edCnum", "edGnum",
                                                                "edRnum",  "edSnum",  "edWnum", "edStrnum",
                                                                "edZ1num", "edZ2num", "edZ3num"};

constexpr const char* kFailed = "計算式の画面で処理を続けられませんでした。";
constexpr const char* kUnsavedCloseQuestion = "計算式データは保存されていません。保存せずに閉じますか？";

bool IsMemoGrid(int32_t g) { return g >= kConcreteGrid && g <= kRebarGrid; }

// The captions of a grid's heading row; an earthwork grid's first is its slot's item.
QStringList Captions(int32_t g) {
    const auto list = [](std::initializer_list<const char*> texts) {
        QStringList out{QString()};
        for (const char* t : texts) out << ToQString(t);
        return out;
    };
    switch (g) {
        case kConcreteGrid:
            return list({"種", "コンクリ計算式", "倍数", "結果", "メモ"});
        case kFormworkGrid:
            return list({"種", "型枠計算式", "倍数", "結果", "メモ"});
        case kRebarGrid:
            return list({"径", "鉄筋計算式", "定", "継", "余", "本数", "結果", "メモ"});
        case kWeldGrid:
            return list({"径", "圧接数"});
        default:
            return list({"", "倍数", "結果"});
    }
}

// " 1" to " 9", then "10" on.
QString RowNumber(int r) { return QString::number(r).rightJustified(2, QLatin1Char(' ')); }

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Whether the text was new.
bool SetIfChanged(QTableWidgetItem* item, const std::string& text) {
    const QString q = ToQString(text);
    if (item->text() == q) return false;
    item->setText(q);
    return true;
}

// What the caption and the cells of column `c` need to be shown whole.
int TextWidth(const QTableWidget* grid, int c) {
    const QStyle* style = grid->style();
    const int cellMargin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 2;
    int w = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid->item(r, c))
            w = std::max(w, grid->fontMetrics().horizontalAdvance(item->text()) + cellMargin);
    if (const QTableWidgetItem* caption = grid->horizontalHeaderItem(c);
        caption && !grid->horizontalHeader()->isHidden()) {
        const int headerMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) + 2;
        w = std::max(
            w, grid->horizontalHeader()->fontMetrics().horizontalAdvance(caption->text()) + headerMargin);
    }
    return w;
}

// The widths shared out by the grid's own rule, each shown column widened to what its texts need;
// what that takes beyond the grid's width comes off column `flex`, as far as its own texts allow.
void FitGridColumns(QTableWidget* grid, std::vector<int> widths, int flex) {
    int total = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        int& w = widths[c];
        if (w > 0) w = std::max(w, TextWidth(grid, static_cast<int>(c)));
        total += std::max(w, 0);
    }
    int& f = widths[static_cast<std::size_t>(flex)];
    const int over = total - grid->viewport()->width();
    if (over > 0) f = std::max(f - over, TextWidth(grid, flex));
    for (std::size_t c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(static_cast<int>(c), std::max(widths[c], 0));
}

}  // namespace

TOptCal::TOptCal(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TOptCal>()) {
    ui_->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    for (int32_t t = 1; t <= kOptMemberTypes; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        typeButtons_[i] = findChild<QPushButton*>(QString::fromLatin1(kTypeButtons[i]));
        countFields_[i] = findChild<QLineEdit*>(QString::fromLatin1(kCountFields[i]));
        connect(typeButtons_[i], &QPushButton::clicked, this, [this, t] { SwitchType(t); });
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
    // The rename edit lies over a group's button while in use.
    ui_->Panel1Layout->removeWidget(ui_->edBuiName);
    ui_->edBuiName->hide();
    QPalette aqua = ui_->edBuiName->palette();
    aqua.setColor(QPalette::Base, QColor(0x00, 0xFF, 0xFF));
    ui_->edBuiName->setPalette(aqua);

    headerFields_ = {{ui_->edName, OptField::Name},         {ui_->edMember, OptField::Multiplier},
                     {ui_->cbFromFL, OptField::FromFloor},  {ui_->cbToFL, OptField::ToFloor},
                     {ui_->edNumeralA, OptField::NumeralA}, {ui_->edNumeralB, OptField::NumeralB},
                     {ui_->edNumeralC, OptField::NumeralC}, {ui_->edAnchor, OptField::Anchor},
                     {ui_->edJoint, OptField::Joint},       {ui_->edyocho, OptField::Extra},
                     {ui_->edGas, OptField::Gas},           {ui_->edMemo, OptField::Memo}};
    SetUpGrids();
    sections_ = std::make_unique<OptSectionPage>(*this, state_);
    SetUpHandlers();

    // The header edits keep the input method closed, the memo opens it.
    for (QLineEdit* e : {ui_->edName, ui_->edMember, ui_->edNumeralA, ui_->edNumeralB, ui_->edNumeralC,
                         ui_->edAnchor, ui_->edJoint, ui_->edyocho, ui_->edGas})
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui_->edMemo->setAttribute(Qt::WA_InputMethodEnabled, true);
    ui_->cbCopyOpt->setMinimumContentsLength(14);
    ui_->ComboBox1->setMinimumContentsLength(16);
    ui_->cbCopyOpt->setEditText(ToQString("同部位間コピー"));
    ui_->ComboBox1->setEditText(ToQString(kCopySourcePrompt));

    // Every key reaches the window first, as the form sees keys before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TOptCal::~TOptCal() {
    // The controls outlive the window's members while they are destroyed: no event of theirs
    // reaches the window any more.
    for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
}

int TOptCal::Execute(QWidget* parent) {
    TOptCal window(parent);
    return window.exec();
}

QTableWidget* TOptCal::Grid(int32_t g) const { return grids_.at(static_cast<std::size_t>(g - 1)); }
QLineEdit* TOptCal::CellEditor(int32_t g) const { return editors_.at(static_cast<std::size_t>(g - 1)); }

void TOptCal::SetUpGrids() {
    for (int32_t g = 1; g <= kOptGrids; ++g) {
        auto* grid =
            findChild<QTableWidget*>(QString::fromLatin1(kGridNames[static_cast<std::size_t>(g - 1)]));
        grids_[static_cast<std::size_t>(g - 1)] = grid;
        const OptGridCells& cells = state_.Grid(g);
        grid->setColumnCount(cells.ColCount());
        grid->setRowCount(cells.RowCount() - 1);
        grid->setHorizontalHeaderLabels(Captions(g));
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->horizontalHeader()->setMinimumSectionSize(1);  // the widths follow the texts (FitColumns)
        grid->horizontalHeader()->setHighlightSections(false);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // only when its texts need more
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                auto* item = new QTableWidgetItem(c == 0 ? RowNumber(r + 1) : QString());
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (c == 0) item->setBackground(palette().button());
                grid->setItem(r, c, item);
            }
        auto* editor = new QLineEdit(grid->viewport());
        editor->setObjectName(QStringLiteral("edGrid%1").arg(g));
        editor->setFrame(false);
        editor->hide();
        editors_[static_cast<std::size_t>(g - 1)] = editor;
        connect(grid, &QTableWidget::cellClicked, this, [this, g] { GridClicked(g); });
    }
    const char* memoNames[] = {"btConMemo", "btKataMemo", "btIronMemo"};
    for (int32_t g = kConcreteGrid; g <= kRebarGrid; ++g) {
        auto* b = new QPushButton(ToQString("ﾒﾓ"), Grid(g));
        b->setObjectName(QString::fromLatin1(memoNames[g - 1]));
        b->setToolTip(ToQString("クリック/[Ｆ１]・・メモ欄(１２バイト)"));
        b->setFocusPolicy(Qt::NoFocus);
        memoButtons_[static_cast<std::size_t>(g - 1)] = b;
        connect(b, &QPushButton::clicked, this, [this, g] { Memo(g); });
    }
    for (int32_t slot = 1; slot <= 10; ++slot) {
        auto* b = new QPushButton(ToQString("変更"), Grid(GridOfEarthSlot(slot)));
        b->setObjectName(QString::fromLatin1(kChangeButtons[static_cast<std::size_t>(slot - 1)]));
        b->setToolTip(ToQString("クリック・・・入力項目の変更"));
        b->setFocusPolicy(Qt::NoFocus);
        changeButtons_[static_cast<std::size_t>(slot - 1)] = b;
        connect(b, &QPushButton::clicked, this, [this, slot] { ChangeButtonClick(slot); });
    }
    lbxChgBuzai_ = new QListWidget(this);
    lbxChgBuzai_->setObjectName(QStringLiteral("lbxChgBuzai"));
    lbxChgBuzai_->hide();
    connect(lbxChgBuzai_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { EarthItemClick(lbxChgBuzai_->row(item)); });
    lbxSlitType_ = new QListWidget(this);
    lbxSlitType_->setObjectName(QStringLiteral("lbxSlitType"));
    lbxSlitType_->hide();
    connect(lbxSlitType_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SlitTypeClick(lbxSlitType_->row(item)); });
    for (QTableWidget* strip : {ui_->sgrConName, ui_->sgrKataName}) {
        strip->setColumnHidden(0, true);
        strip->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    }
}

void TOptCal::SetUpHandlers() {
    const auto guarded = [this](auto f) {
        return [this, f] { RunGuarded([this, f] { (this->*f)(); }, kFailed); };
    };
    connect(ui_->btNext, &QPushButton::clicked, this, [this] { EntryMove(&NextEntry); });
    connect(ui_->btBack, &QPushButton::clicked, this, [this] { EntryMove(&PrevEntry); });
    connect(ui_->btFore, &QPushButton::clicked, this, [this] { EntryMove(&FollowingEntry); });
    connect(ui_->btnIni, &QPushButton::clicked, this, [this] {
        RunGuarded(
            [this] {
                if (InitializeEntry(state_, Utf8(ui_->edName->text()))) ShowAll();
                FocusName();
            },
            kFailed);
    });
    connect(ui_->btnErase, &QPushButton::clicked, this, [this] {
        RunGuarded(
            [this] {
                if (EraseEntry(state_, Utf8(ui_->edName->text()))) ShowAll();
                FocusName();
            },
            kFailed);
    });
    connect(ui_->btREinput, &QPushButton::clicked, this, [this] { ui_->edName->setFocus(); });
    connect(ui_->Button1, &QPushButton::clicked, this, guarded(&TOptCal::PrintClick));
    connect(ui_->Button2, &QPushButton::clicked, this, guarded(&TOptCal::CopyFromType));
    connect(ui_->cbCopyOpt, &QComboBox::activated, this,
            [this](int index) { RunGuarded([this, index] { CopyWithinType(index); }, kFailed); });
    connect(ui_->Panel6, &QPushButton::clicked, this, [this] { ScrollStrip(0, false); });
    connect(ui_->Panel7, &QPushButton::clicked, this, [this] { ScrollStrip(0, true); });
    connect(ui_->Panel9, &QPushButton::clicked, this, [this] { ScrollStrip(1, false); });
    connect(ui_->Panel10, &QPushButton::clicked, this, [this] { ScrollStrip(1, true); });
    QPushButton* rename[] = {ui_->BitBtn1, ui_->BitBtn2, ui_->BitBtn3};
    for (int32_t n = 1; n <= 3; ++n) {
        rename[n - 1]->setToolTip(ToQString("部位名の変更"));
        connect(rename[n - 1], &QPushButton::clicked, this, [this, n] { RenameClick(n); });
    }
    connect(ui_->edBuiName, &QLineEdit::returnPressed, this, &TOptCal::TakeGroupName);
}

void TOptCal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (settingUp_) FormShow();
}

void TOptCal::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FillFloorBoxes();
}

void TOptCal::FormShow() {
    RunGuarded(
        [this] {
            zatsuNamesEdited_ = false;
            for (int i = 0; i < 3; ++i)
                typeButtons_[static_cast<std::size_t>(kFirstZatsuType - 1 + i)]->setText(
                    ToQString(Defaults().ZatsuNames[static_cast<std::size_t>(i)]));
            setWindowTitle(ToQString(OptCalCaption(AppState().ProjectName)));
            OpenOptCal(state_, AppState().WorkDir, AppState().ProgDir);
            lbxSlitType_->clear();
            for (const std::string& name : ReadSlitTypeNames(AppState().WorkDir))
                lbxSlitType_->addItem(ToQString(name));
            FillFloorBoxes();
            FillTypeStrips();
            LayoutColumns();
            for (QTableWidget* grid : grids_) grid->setCurrentCell(0, 1);
            ShowAll();
            FocusName();
        },
        "計算式の画面を開けませんでした。");
    settingUp_ = false;
}

void TOptCal::FillFloorBoxes() {
    for (QComboBox* box : {ui_->cbFromFL, ui_->cbToFL}) {
        const QSignalBlocker block(box);
        box->clear();
        for (const std::string& name : FloorBoxItems()) box->addItem(ToQString(name));
    }
    if (!settingUp_) ShowHeader();
}

void TOptCal::ShowAll() {
    ui_->bnToList->setEnabled(state_.CurMemberType >= kStairType);
    MarkMemberTypeButton();
    sections_->Sync();
    ShowHeader();
    ShowGrids();
    ShowEntryCounts();
}

void TOptCal::ShowHeader() {
    const OptHeaderTexts t = ShowEntryHeader(state_);
    CloseItemLists();
    ui_->edNumOpt->setText(ToQString(t.Number));
    ui_->edName->setText(ToQString(t.Name));
    ui_->edMember->setText(ToQString(t.Multiplier));
    ui_->cbFromFL->setCurrentIndex(t.FromItem);
    ui_->cbToFL->setCurrentIndex(t.ToItem);
    ui_->edNumeralA->setText(ToQString(t.NumeralA));
    ui_->edNumeralB->setText(ToQString(t.NumeralB));
    ui_->edNumeralC->setText(ToQString(t.NumeralC));
    ui_->edAnchor->setText(ToQString(t.Anchor));
    ui_->edJoint->setText(ToQString(t.Joint));
    ui_->edyocho->setText(ToQString(t.Extra));
    ui_->edGas->setText(ToQString(t.Gas));
    ui_->edMemo->setText(ToQString(t.Memo));
}

void TOptCal::ShowGrids() {
    bool changed = false;
    for (int32_t g = 1; g <= kOptGrids; ++g) {
        QTableWidget* grid = Grid(g);
        const OptGridCells& cells = state_.Grid(g);
        for (int c = 1; c < cells.ColCount(); ++c) {
            for (int r = 1; r < cells.RowCount(); ++r)
                changed = SetIfChanged(grid->item(r - 1, c), cells.Cell(c, r)) || changed;
            if (EarthSlotOfGrid(g) > 0 && c == 1)
                changed = SetIfChanged(grid->horizontalHeaderItem(1), cells.Cell(1, 0)) || changed;
        }
    }
    // The widths follow the texts; the keys of the cell editors show the grids after each step.
    if (changed) FitColumns();
}

void TOptCal::ShowEntryCounts() {
    const auto counts = tesk::ShowEntryCounts(state_);
    for (std::size_t i = 0; i < countFields_.size(); ++i) countFields_[i]->setText(ToQString(counts[i]));
}

void TOptCal::MarkMemberTypeButton() {
    if (state_.CurMemberType < 1 || state_.CurMemberType > kOptMemberTypes) return;
    QPushButton* b = typeButtons_[static_cast<std::size_t>(state_.CurMemberType - 1)];
    lblSecShow_->setText(b->text());
    lblSecShow_->setGeometry(b->geometry());
    lblSecShow_->show();
    lblSecShow_->raise();
}

void TOptCal::FocusName() {
    ui_->edName->setFocus();
    ui_->edName->selectAll();
}

void TOptCal::FillTypeStrips() {
    const auto fill = [](QTableWidget* strip, const std::vector<std::string>& items) {
        strip->clearContents();
        for (std::size_t i = 0; i < items.size() && static_cast<int>(i) + 1 < strip->columnCount(); ++i)
            strip->setItem(0, static_cast<int>(i) + 1, new QTableWidgetItem(ToQString(items[i])));
    };
    fill(ui_->sgrConName, ConcreteStripItems(state_));
    fill(ui_->sgrKataName, FormworkStripItems());
}

void TOptCal::ScrollStrip(int strip, bool right) {
    int32_t& first = stripFirst_[static_cast<std::size_t>(strip)];
    first = ScrollTypeStrip(first, right);
    QTableWidget* grid = strip == 0 ? ui_->sgrConName : ui_->sgrKataName;
    // Column 0 is hidden: the scroll position counts the shown columns.
    grid->horizontalScrollBar()->setValue(first - 1);
}

void TOptCal::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutColumns();
    MarkMemberTypeButton();
}

void TOptCal::LayoutColumns() {
    FitColumns();
    // The memo and change buttons cover the top-left cells.
    const auto corner = [](QPushButton* b, QTableWidget* grid) {
        b->setGeometry(grid->frameWidth(), grid->frameWidth(), 20, grid->horizontalHeader()->height());
    };
    for (int32_t g = kConcreteGrid; g <= kRebarGrid; ++g)
        corner(memoButtons_[static_cast<std::size_t>(g - 1)], Grid(g));
    for (int32_t slot = 1; slot <= 10; ++slot)
        corner(changeButtons_[static_cast<std::size_t>(slot - 1)], Grid(GridOfEarthSlot(slot)));
    sections_->Layout();
}

void TOptCal::FitColumns() {
    const auto memo = [this](int32_t g) { return state_.MemoShown[static_cast<std::size_t>(g - 1)]; };
    for (int32_t g = kConcreteGrid; g <= kFormworkGrid; ++g) {
        const int rest = Grid(g)->viewport()->width() - 2 - 40;
        const int formula = rest / 2 + rest / 8, left = rest - formula;
        const int shown = left - left / 2 - 2;
        FitGridColumns(Grid(g), {20, 20, formula, left / 2, memo(g) ? 0 : shown, memo(g) ? shown : 0}, 2);
    }
    {
        const int rest = Grid(kRebarGrid)->viewport()->width() - 2 - 50;
        const int formula = rest / 2, left = rest - formula - 60;
        const int shown = left - left / 2 - 8;
        FitGridColumns(Grid(kRebarGrid),
                       {20, 30, formula, 20, 20, 20, left / 2, memo(kRebarGrid) ? 0 : shown,
                        memo(kRebarGrid) ? shown : 0},
                       2);
    }
    FitGridColumns(Grid(kWeldGrid), {20, 30, Grid(kWeldGrid)->viewport()->width() - 52}, 2);
    for (int32_t slot = 1; slot <= 10; ++slot) {
        QTableWidget* grid = Grid(GridOfEarthSlot(slot));
        const int rest = grid->viewport()->width() - 2 - 20;
        const int left = rest - rest / 2;
        FitGridColumns(grid, {20, rest / 2, left / 2, left - left / 2 - 2}, 1);
    }
    for (QTableWidget* strip : {ui_->sgrConName, ui_->sgrKataName}) {
        // Six names at a time, fewer when a name would not fit.
        int w = std::max(strip->viewport()->width() / 6 - 1, 10);
        for (int c = 1; c < strip->columnCount(); ++c) w = std::max(w, TextWidth(strip, c));
        for (int c = 1; c < strip->columnCount(); ++c) strip->setColumnWidth(c, w);
        strip->setRowHeight(0, strip->viewport()->height());
    }
}

void TOptCal::Memo(int32_t g) {
    if (!IsMemoGrid(g)) return;
    memoButtons_[static_cast<std::size_t>(g - 1)]->setText(ToQString(ToggleMemo(state_, g)));
    LayoutColumns();
}

void TOptCal::SwitchType(int32_t type) {
    ui_->cbCopyOpt->setEditText(ToQString("コピー"));
    RunGuarded(
        [this, type] {
            if (!SwitchMemberType(state_, type)) return;
            ShowAll();
            FocusName();
        },
        kFailed);
}

void TOptCal::EntryMove(bool (*step)(OptCalState&)) {
    RunGuarded(
        [this, step] {
            if (step(state_)) ShowAll();
            FocusName();
        },
        kFailed);
}

std::optional<OptField> TOptCal::HeaderFieldOf(const QObject* watched) const {
    for (const auto& [w, field] : headerFields_)
        if (watched == w ||
            (watched->isWidgetType() && w->isAncestorOf(static_cast<const QWidget*>(watched))))
            return field;
    return std::nullopt;
}

void TOptCal::HeaderEnter(OptField field) {
    const auto put = [](QLineEdit* e, const std::optional<std::string>& shown) {
        if (!shown) return false;
        e->setText(ToQString(*shown));
        return true;
    };
    bool taken = true;
    switch (field) {
        case OptField::Name:
            ui_->edName->setText(ToQString(PutEntryName(state_, Utf8(ui_->edName->text()))));
            ShowEntryCounts();
            break;
        case OptField::Multiplier:
            taken = put(ui_->edMember, PutMultiplier(state_, Utf8(ui_->edMember->text())));
            break;
        case OptField::FromFloor:
        case OptField::ToFloor:
            CommitFloor(field);
            break;
        case OptField::NumeralA:
            taken = put(ui_->edNumeralA, PutNumeralA(state_, Utf8(ui_->edNumeralA->text())));
            break;
        case OptField::NumeralB:
            taken = put(ui_->edNumeralB, PutNumeralB(state_, Utf8(ui_->edNumeralB->text())));
            break;
        case OptField::NumeralC:
            taken = put(ui_->edNumeralC, PutNumeralC(state_, Utf8(ui_->edNumeralC->text())));
            break;
        case OptField::Anchor:
            taken = put(ui_->edAnchor, PutAnchorFactor(state_, Utf8(ui_->edAnchor->text())));
            break;
        case OptField::Joint:
            taken = put(ui_->edJoint, PutJointFactor(state_, Utf8(ui_->edJoint->text())));
            break;
        case OptField::Extra:
            taken = put(ui_->edyocho, PutExtraFactor(state_, Utf8(ui_->edyocho->text())));
            break;
        case OptField::Gas:
            ui_->edGas->setText(ToQString(PutBarName(state_, Utf8(ui_->edGas->text()))));
            break;
        case OptField::Memo:
            PutEntryMemo(state_, Utf8(ui_->edMemo->text()));
            break;
        default:
            return;
    }
    if (taken) FocusField(NextHeaderField(state_, field));
}

void TOptCal::FocusField(OptField field) {
    switch (field) {
        case OptField::Gas:
            ui_->edGas->setFocus();
            ui_->edGas->end(false);
            return;
        case OptField::ConcreteGrid:
            Grid(kConcreteGrid)->setFocus();
            OpenEditor(1, 1);
            return;
        case OptField::ToListButton:
            ui_->bnToList->setFocus();
            return;
        default:
            break;
    }
    for (const auto& [w, f] : headerFields_)
        if (f == field) {
            w->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        }
}

void TOptCal::CommitFloor(OptField field) {
    const auto item = [](QComboBox* box) {
        return box->currentText().isEmpty() ? -1 : box->findText(box->currentText());
    };
    if (field == OptField::FromFloor)
        ui_->cbFromFL->setCurrentIndex(PutFromFloor(state_, item(ui_->cbFromFL)));
    else
        ui_->cbToFL->setCurrentIndex(PutToFloor(state_, item(ui_->cbToFL), ui_->cbFromFL->currentIndex()));
}

void TOptCal::HeaderExit(OptField field) {
    switch (field) {
        case OptField::FromFloor:
        case OptField::ToFloor:
            CommitFloor(field);
            break;
        case OptField::Memo:
            PutEntryMemo(state_, Utf8(ui_->edMemo->text()));
            break;
        default:
            ShowHeader();  // what was typed without Enter is not taken
    }
}

void TOptCal::GridClicked(int32_t g) {
    if (settingUp_) return;
    RunGuarded(
        [this, g] {
            CloseItemLists();
            state_.CurGrid = g;
            OpenEditor(std::max(Grid(g)->currentColumn(), 1), Grid(g)->currentRow() + 1);
        },
        kFailed);
}

void TOptCal::OpenEditor(int32_t col, int32_t row) {
    const int32_t g = state_.CurGrid;
    if (g < 1 || g > kOptGrids) return;
    QTableWidget* grid = Grid(g);
    if (row < 1 || row > grid->rowCount() || col < 1 || col >= grid->columnCount()) return;
    for (QLineEdit* other : editors_)
        if (other != CellEditor(g)) other->hide();
    const OptEditorLook look = OpenCellEditor(state_, col, row);
    QTableWidgetItem* cell = grid->item(row - 1, col);
    grid->setCurrentItem(cell);
    grid->scrollToItem(cell);
    QLineEdit* editor = CellEditor(g);
    editor->setGeometry(grid->visualItemRect(cell));
    editor->setAttribute(Qt::WA_InputMethodEnabled, look.InputMethodOpen);
    editor->setMaxLength(look.MaxLength > 0 ? look.MaxLength : 32767);
    editor->setText(ToQString(look.Text));
    editor->show();
    editor->raise();
    editor->setFocus();
    if (look.SelectAll)
        editor->selectAll();
    else
        editor->end(false);
}

bool TOptCal::GridKey(int32_t g, QKeyEvent* event) {
    if (settingUp_) return false;
    if (CellEditor(g)->isVisible()) return true;  // a key the open editor left alone
    state_.CurGrid = g;
    OpenEditor(std::max(Grid(g)->currentColumn(), 1), Grid(g)->currentRow() + 1);
    // What the key types lands in the editor just opened.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) CellEditor(g)->insert(event->text());
    return true;
}

bool TOptCal::EditorKey(int32_t g, QKeyEvent* event) {
    OptKey key = OptKey::Other;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = OptKey::Enter;
            break;
        case Qt::Key_Up:
            key = OptKey::Up;
            break;
        case Qt::Key_Down:
            key = OptKey::Down;
            break;
        case Qt::Key_Left:
            key = OptKey::Left;
            break;
        case Qt::Key_Right:
            key = OptKey::Right;
            break;
        case Qt::Key_Delete:
            if (event->modifiers() & Qt::ShiftModifier) key = OptKey::ShiftDelete;
            break;
        default:
            break;
    }
    if (key == OptKey::Other) return false;
    QLineEdit* editor = CellEditor(g);
    const QString text = editor->text();
    const std::size_t caret = static_cast<std::size_t>(text.left(editor->cursorPosition()).toUtf8().size());
    state_.CurGrid = g;
    const OptCellKeyResult r = CellEditorKey(state_, key, Utf8(text), caret);
    if (r.EditorText) editor->setText(ToQString(*r.EditorText));
    ShowGrids();
    if (r.ToNextButton) {
        editor->hide();
        ui_->btNext->setFocus();
    } else if (r.Moved) {
        OpenEditor(state_.EditCol, state_.EditRow);
    }
    return r.Acted;
}

bool TOptCal::FormKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F7) {
        if (key == Qt::Key_F1)
            for (int32_t g = kConcreteGrid; g <= kRebarGrid; ++g)
                if (watched == Grid(g) || watched == CellEditor(g)) Memo(g);
        EntryMove(key == Qt::Key_F1 ? &PrevEntry : key == Qt::Key_F2 ? &FollowingEntry : &NextEntry);
        return true;
    }
    const bool ctrlTab = (key == Qt::Key_Tab || key == Qt::Key_Backtab) && (modifiers & Qt::ControlModifier);
    bool inEditor = false;
    for (QLineEdit* e : editors_) inEditor = inEditor || watched == e;
    if (ctrlTab && (inEditor || HeaderFieldOf(watched))) {
        SwitchType(NextMemberType(state_.CurMemberType));
        return true;
    }
    return false;
}

bool TOptCal::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool taken = false;
        RunGuarded(
            [&] {
                if (FormKey(watched, key->key(), key->modifiers())) {
                    taken = true;
                    return;
                }
                if (sections_->Key(watched, key)) {
                    taken = true;
                    return;
                }
                for (int32_t g = 1; g <= kOptGrids; ++g) {
                    if (watched == CellEditor(g)) taken = EditorKey(g, key);
                    if (watched == Grid(g)) taken = GridKey(g, key);
                }
                if (watched == ui_->edBuiName) return;
                // Enter presses the button that has the focus, as Space does; Escape does not
                // close the window.
                if (auto* button = qobject_cast<QPushButton*>(watched); button && IsEnter(key->key())) {
                    button->click();
                    taken = true;
                    return;
                }
                if (key->key() == Qt::Key_Escape && watched->isWidgetType() &&
                    static_cast<QWidget*>(watched)->window() == this) {
                    taken = true;
                    return;
                }
                if (const auto field = HeaderFieldOf(watched);
                    field &&
                    (IsEnter(key->key()) || (*field == OptField::Memo && key->key() == Qt::Key_Tab))) {
                    HeaderEnter(*field);
                    taken = true;
                }
            },
            kFailed);
        if (taken) return true;
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return QDialog::eventFilter(watched, event);
        for (QLineEdit* editor : editors_)
            if (watched == editor) editor->hide();
        if (watched == ui_->edBuiName) TakeGroupName();
        if (const auto field = HeaderFieldOf(watched); field && !settingUp_)
            RunGuarded([this, f = *field] { HeaderExit(f); }, kFailed);
    } else if (event->type() == QEvent::Resize) {
        // The columns share what the grid shows once its size is known.
        for (QTableWidget* grid : grids_)
            if (watched == grid->viewport()) LayoutColumns();
    } else if (event->type() == QEvent::FocusIn &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == ui_->cbCopyOpt) RunGuarded([this] { CopyBoxFocus(); }, kFailed);
        if (watched == ui_->ComboBox1) CopySourceFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void TOptCal::ChangeButtonClick(int32_t slot) {
    if (lbxChgBuzai_->isVisible() || lbxSlitType_->isVisible()) {
        CloseItemLists();
        return;
    }
    QTableWidget* grid = Grid(GridOfEarthSlot(slot));
    lbxChgBuzai_->clear();
    for (const std::string& name : EarthItemNames(state_.CurMemberType))
        lbxChgBuzai_->addItem(ToQString(name));
    const QPoint at = grid->mapTo(this, QPoint(21, 1));
    lbxChgBuzai_->setGeometry(at.x(), at.y(), std::max(grid->width() - 22, 80), grid->height() - 2);
    lbxChgBuzai_->setCurrentRow(0);
    lbxChgBuzai_->show();
    lbxChgBuzai_->raise();
    state_.EarthSlot = slot;
}

void TOptCal::EarthItemClick(int row) {
    RunGuarded(
        [this, row] {
            const EarthChoice choice = ChooseEarthItem(state_, row + 1);
            if (choice == EarthChoice::Refused) return;
            lbxChgBuzai_->hide();
            ShowGrids();
            if (choice == EarthChoice::SlitList) {
                lbxSlitType_->setGeometry(lbxChgBuzai_->geometry());
                lbxSlitType_->show();
                lbxSlitType_->raise();
            }
        },
        kFailed);
}

void TOptCal::SlitTypeClick(int row) {
    RunGuarded(
        [this, row] {
            ChooseSlitType(state_, Utf8(lbxSlitType_->item(row)->text()));
            lbxSlitType_->hide();
            ShowGrids();
        },
        kFailed);
}

void TOptCal::CloseItemLists() {
    lbxChgBuzai_->hide();
    lbxSlitType_->hide();
}

void TOptCal::PrintClick() {
    const std::optional<std::string> printer = ChoosePrinter(this);
    if (!printer) return;
    // A type without entries prints nothing, not an empty page.
    if (CurrentEntryCount(state_) > 0)
        PrintPagesAtOnce({[this](Canvas& c) { PrintMemberType(state_, c); }}, "計算式", *printer);
    ShowAll();
    FocusName();
}

void TOptCal::CopyBoxFocus() {
    const auto items = CopyBoxItems(state_);
    if (!items) {
        FocusName();
        return;
    }
    const QSignalBlocker block(ui_->cbCopyOpt);
    const QString shown = ui_->cbCopyOpt->currentText();
    ui_->cbCopyOpt->clear();
    for (const std::string& item : *items) ui_->cbCopyOpt->addItem(ToQString(item));
    ui_->cbCopyOpt->setCurrentIndex(-1);
    ui_->cbCopyOpt->setEditText(shown);
}

void TOptCal::CopyWithinType(int index) {
    if (CopyEntryWithinType(state_, index)) ShowAll();
    FocusName();
}

void TOptCal::CopySourceFocus() {
    const QSignalBlocker block(ui_->ComboBox1);
    const QString shown = ui_->ComboBox1->currentText();
    ui_->ComboBox1->clear();
    for (const std::string& item : CopySourceItems()) ui_->ComboBox1->addItem(ToQString(item));
    ui_->ComboBox1->setCurrentIndex(ui_->ComboBox1->findText(shown));
    ui_->ComboBox1->setEditText(shown);
}

void TOptCal::CopyFromType() {
    // The prompt is no item: the core asks for a source then.
    const int source = ui_->ComboBox1->findText(ui_->ComboBox1->currentText()) + 1;
    if (CopyFromMemberType(state_, source, ui_->rbCopyOverwrite->isChecked(), true)) {
        ui_->ComboBox1->setEditText(ToQString(kCopySourcePrompt));
        ShowAll();
        FocusName();
    }
}

void TOptCal::RenameClick(int32_t group) {
    zatsuNamesEdited_ = true;
    QPushButton* b = typeButtons_[static_cast<std::size_t>(kFirstZatsuType - 2 + group)];
    ui_->edBuiName->setGeometry(b->geometry());
    ui_->edBuiName->setText(ToQString(Defaults().ZatsuNames[static_cast<std::size_t>(group - 1)]));
    renameGroup_ = group;
    ui_->edBuiName->show();
    ui_->edBuiName->raise();
    ui_->edBuiName->setFocus();
    ui_->edBuiName->selectAll();
}

void TOptCal::TakeGroupName() {
    if (renameGroup_ == 0) return;
    const int32_t group = renameGroup_;
    renameGroup_ = 0;
    RenameZatsuGroup(group, Utf8(ui_->edBuiName->text()));
    typeButtons_[static_cast<std::size_t>(kFirstZatsuType - 2 + group)]->setText(
        ToQString(Defaults().ZatsuNames[static_cast<std::size_t>(group - 1)]));
    ui_->edBuiName->hide();
    MarkMemberTypeButton();
}

void TOptCal::done(int result) {
    if (!closing_) {
        TakeGroupName();
        bool saved = false;
        RunGuarded([&] { saved = CloseOptCal(state_, zatsuNamesEdited_); },
                   "計算式データを保存できませんでした。");
        // What could not be saved is still in the window: it closes only when the user says so.
        if (!saved && Messages().Confirm(kUnsavedCloseQuestion) != MsgResult::Yes) return;
        closing_ = true;
    }
    QDialog::done(result);
}

}  // namespace tesk
