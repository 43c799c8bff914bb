#include "gui/lists/EasyTategu1.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/state/ProjectState.h"
#include "gui/base/GridKeys.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "ui_EasyTategu1.h"

namespace tesk {
namespace {

constexpr const char* kLengthItems[] = {"１．開口縦サイズ＋定着", "２．階高＋継手１ヶ所", "３．階高"};
constexpr const char* kDeductItems[] = {"０：しない", "１：する"};
constexpr const char* kSilver = "background-color: silver; border: 1px solid gray;";
constexpr const char* kAqua = "background-color: aqua; border: 1px solid gray;";

void FillList(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const auto& item : items) list->addItem(ToQString(item));
}

}  // namespace

TEasyTategu::TEasyTategu(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TEasyTategu>()), window_(AppState().WorkDir) {
    ui_->setupUi(this);
    QTableWidget* grid = ui_->sgrEasyTategu;
    grid->setColumnCount(kEasyColumns);
    for (int c = 0; c < kEasyColumns; ++c)
        grid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(ToQString(kEasyTateguHeaders[static_cast<std::size_t>(c)])));
    grid->verticalHeader()->hide();
    grid->installEventFilter(this);
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!showing_) window_.Sheet.SetCell(item->row() + 1, item->column(), item->text().toStdString());
    });
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (!showing_ && row >= 0) window_.Sheet.SetCursor(row + 1, column);
    });
    OnGridKeys(grid, [this](int key, Qt::KeyboardModifiers modifiers) {
        return sgrEasyTateguKeyDown(key, modifiers);
    });

    // The floors, top floor first.
    for (int item = 0; item < Building().FloorCount; ++item) {
        const QString name =
            ToQString(Building().FloorNames[static_cast<std::size_t>(EasyTateguWindow::FloorOfItem(item))]);
        ui_->cbTateguKai->addItem(name);
        ui_->cbTateguCopy->addItem(name);
    }
    ui_->cbTateguCopy->setCurrentIndex(-1);
    connect(ui_->cbTateguKai, &QComboBox::activated, this, &TEasyTategu::cbTateguKaiChange);
    connect(ui_->cbTateguCopy, &QComboBox::activated, this, &TEasyTategu::cbTateguCopyClick);
    connect(ui_->Button1, &QPushButton::clicked, this,
            [this] { RunPrintAction([this] { Button1Click(); }); });

    QWidget* groups[] = {ui_->rgTateType, ui_->rgConcrete, ui_->rgKatawaku, ui_->rgIron};
    for (std::size_t g = 0; g < radios_.size(); ++g) {
        radios_[g] = new QButtonGroup(this);
        const int items = g == 0 ? 3 : 2;
        for (int i = 0; i < items; ++i) {
            auto* button = new QRadioButton(ToQString(g == 0 ? kLengthItems[i] : kDeductItems[i]), groups[g]);
            button->setFocusPolicy(Qt::NoFocus);
            groups[g]->layout()->addWidget(button);
            radios_[g]->addButton(button, i);
        }
        connect(radios_[g], &QButtonGroup::idClicked, this, [this, g](int item) {
            window_.Sheet.PickRadio(static_cast<int>(g), item, window_.Lists);
            Refresh();
        });
    }
    for (std::size_t k = 0; k < pads_.size(); ++k) {
        pads_[k] = findChild<QPushButton*>(QString("pn%1").arg(k + 1));
        connect(pads_[k], &QPushButton::clicked, this, [this, k] {
            window_.Sheet.PickPosition(static_cast<int>(k) + 1, window_.Lists);
            Refresh();
        });
    }

    window_.Show();
    FillList(ui_->lbTateguName, window_.Lists.Names);
    FillList(ui_->lbTateguWall, window_.Lists.Walls);
    FillList(ui_->lbKei, window_.Lists.Kei);
    ui_->lbNum->addItem("ｶｼｮ");
    for (int i = 1; i <= 100; ++i) ui_->lbNum->addItem(QString::number(i));
    ui_->lbHonsu->addItem("本数");
    for (int i = 0; i <= 10; ++i) ui_->lbHonsu->addItem(QString::number(i));
    connect(ui_->lbTateguName, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        window_.Sheet.PickName(item->text().toStdString(), window_.Lists);
        Refresh();
    });
    connect(ui_->lbTateguWall, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        window_.Sheet.PickWall(item->text().toStdString(), window_.Lists);
        Refresh();
    });
    ConnectList(ui_->lbNum, &EasyTateguSheet::PickPlaces);
    ConnectList(ui_->lbKei, &EasyTateguSheet::PickDia);
    ConnectList(ui_->lbHonsu, &EasyTateguSheet::PickCount);

    ui_->cbTateguKai->setCurrentIndex(EasyTateguWindow::ItemOfFloor(window_.Floor()));
    Refresh();
    setWindowState(Qt::WindowMaximized);
}

TEasyTategu::~TEasyTategu() = default;

int TEasyTategu::Execute(QWidget* parent) {
    TEasyTategu form(parent);
    return form.exec();
}

void TEasyTategu::ConnectList(QListWidget* list, void (EasyTateguSheet::*pick)(int, const EasyTateguLists&)) {
    connect(list, &QListWidget::itemClicked, this, [this, list, pick](QListWidgetItem* item) {
        (window_.Sheet.*pick)(list->row(item), window_.Lists);
        Refresh();
    });
}

void TEasyTategu::FitColumns() {
    QTableWidget* grid = ui_->sgrEasyTategu;
    grid->setColumnWidth(0, 40);
    const int width = std::max(40, (grid->width() - 40) / (kEasyColumns - 1) - 3);
    for (int c = 1; c < kEasyColumns; ++c) grid->setColumnWidth(c, width);
}

// Shows the rows the sheet changed, the cursor, the radio groups, the pad and the memo.
void TEasyTategu::Refresh() {
    showing_ = true;
    QTableWidget* grid = ui_->sgrEasyTategu;
    const EasyTateguSheet& sheet = window_.Sheet;
    grid->setRowCount(sheet.GridRows() - 1);
    const auto [from, to] = window_.Sheet.TakeChanged();
    for (int r = std::max(from, 1); r <= std::min(to, sheet.GridRows() - 1); ++r)
        for (int c = 0; c < kEasyColumns; ++c) {
            const QString text = ToQString(sheet.Cell(r, c));
            if (QTableWidgetItem* item = grid->item(r - 1, c)) {
                if (item->text() != text) item->setText(text);
            } else {
                item = new QTableWidgetItem(text);
                if (c == 0) item->setFlags(Qt::ItemIsEnabled);
                grid->setItem(r - 1, c, item);
            }
        }
    grid->setCurrentCell(sheet.CurRow() - 1, sheet.CurCol());
    ShowRadios();
    for (std::size_t k = 0; k < pads_.size(); ++k)
        pads_[k]->setStyleSheet(sheet.LitPanel() == static_cast<int>(k) + 1 ? kAqua : kSilver);
    ShowMemo();
    showing_ = false;
    grid->setFocus();  // the grid keeps the focus whatever was clicked
}

void TEasyTategu::ShowRadios() {
    for (std::size_t g = 0; g < radios_.size(); ++g) {
        QButtonGroup* group = radios_[g];
        const int item = window_.Sheet.Radios()[g];
        if (item >= 0) {
            group->button(item)->setChecked(true);
            continue;
        }
        // No selection: an exclusive group keeps one button checked.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons()) b->setChecked(false);
        group->setExclusive(true);
    }
}

void TEasyTategu::ShowMemo() {
    QStringList lines;
    for (const auto& line : window_.Memo) lines << ToQString(line);
    const QString text = lines.join('\n');
    if (ui_->Memo1->toPlainText() != text) ui_->Memo1->setPlainText(text);
}

bool TEasyTategu::sgrEasyTateguKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    QTableWidget* grid = ui_->sgrEasyTategu;
    if (grid->currentRow() < 0) return false;
    window_.Sheet.SetCursor(grid->currentRow() + 1, grid->currentColumn());
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool shiftDelete = key == Qt::Key_Delete && (modifiers & Qt::ShiftModifier);
    window_.Sheet.Key(enter         ? EasyTateguKey::Enter
                      : shiftDelete ? EasyTateguKey::ShiftDelete
                                    : EasyTateguKey::Other,
                      window_.Lists);
    if (!enter && !shiftDelete) {
        ShowRadios();
        return false;  // the grid moves and edits as usual
    }
    Refresh();
    return true;
}

bool TEasyTategu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->sgrEasyTategu && event->type() == QEvent::Resize) FitColumns();
    return QDialog::eventFilter(watched, event);
}

void TEasyTategu::cbTateguKaiChange(int item) {
    window_.ChangeFloor(item);
    ui_->cbTateguKai->setCurrentIndex(EasyTateguWindow::ItemOfFloor(window_.Floor()));
    Refresh();
    setWindowState(Qt::WindowMaximized);
}

void TEasyTategu::cbTateguCopyClick(int item) {
    window_.CopyFloor(item);
    ui_->cbTateguCopy->setCurrentIndex(-1);
    Refresh();
}

void TEasyTategu::Button1Click() {
    const bool print = window_.AskPrint();
    Refresh();
    if (!print) return;
    auto rows = std::make_shared<const std::vector<EasyTateguCells>>(window_.PrintRows());
    const std::string name = Building().ProjectHeader.Name;
    std::vector<PageDrawer> pages;
    for (int p = 0; p < EasyTategu_PageCount(static_cast<int>(rows->size())); ++p)
        pages.push_back([rows, p, name](Canvas& canvas) { EasyTategu_PrintPage(canvas, *rows, p, name); });
    PrintPagesAtOnce(pages, kEasyTateguTitle);
}

void TEasyTategu::done(int result) {
    if (!window_.CanClose()) {
        ShowMemo();
        return;
    }
    window_.Save();
    QDialog::done(result);
}

}  // namespace tesk
