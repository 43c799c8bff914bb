#include "gui/options/OptCalSections.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/options/Mice_Mouse.h"
#include "core/options/OptSectionPage.h"
#include "gui/base/FormParts.h"
#include "gui/base/GridKeys.h"
#include "gui/base/PaintBox.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"
#include "gui/options/OptCal1.h"
#include "ui_OptCal1.h"

namespace tesk {
namespace {

constexpr const char* kToListCaption = "断面リストの入力";
constexpr const char* kCancelCaption = "キャンセル";
constexpr const char* kFailed = "断面リストを処理できませんでした。";

bool Stairs(const OptCalState& s) { return s.CurMemberType == kStairType; }

std::vector<const char*> SizeCaptions(const OptCalState& s) {
    if (Stairs(s))
        return {"A段S厚", "B踏面", "C蹴上", "D踊S厚", "階段数", "階段巾", "踊長主", "踊長配", "サ型面"};
    return {"A", "B", "C", "D", "E", "全長"};
}

// The captions of the bar grid's rows: stairs with their two headings, or the parapet's rows.
std::vector<const char*> BarCaptions(const OptCalState& s) {
    if (Stairs(s))
        return {"1.上主筋", "1.下主筋", "2.稲妻筋", "3.段鼻筋", "4.段補強", "5.段受筋",
                "[踊り場]", "6.上主筋", "7.下主筋", "8.上配力", "9.下配力", "[手摺部]",
                "1.外縦筋", "2.内縦筋", "3.外横筋", "4.内横筋", "5.端止筋"};
    return {"1.外縦筋", "2.内縦筋", "3.縦補強", "4.外横筋", "5.内横筋", "6.横補強"};
}

void SetCell(QTableWidget* grid, int row, int col, const std::string& text) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(ToQString(text));
}

std::optional<SectionKey> SectionKeyOf(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return SectionKey::Enter;
        case Qt::Key_Space:
            return SectionKey::Space;
        case Qt::Key_Up:
            return SectionKey::Up;
        case Qt::Key_Down:
            return SectionKey::Down;
        case Qt::Key_Left:
            return SectionKey::Left;
        case Qt::Key_Right:
            return SectionKey::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

OptSectionPage::OptSectionPage(TOptCal& window, OptCalState& state)
    : w_(window),
      s_(state),
      sizes1_(window.ui_->sgrReBar1Edit),
      sizes2_(window.ui_->sgrReBar2Edit),
      bars_(window.ui_->sgrListEdit) {
    Ui::TOptCal& ui = *w_.ui_;
    picture1_ = new PaintBox(
        ui.pnReBar1Head, "pbMice_ReBar1", [this](QPainter& p) { PaintPictures(p); },
        [this](QEvent::Type type, Qt::MouseButton, QPoint at) {
            if (type == QEvent::MouseMove && HoverSectionPicture(s_, at.x(), at.y())) picture1_->update();
        });
    picture2_ = new PaintBox(
        ui.pnReBar2Head, "pbMice_ReBar2", [this](QPainter& p) { p.drawPixmap(0, 0, rail_); },
        [this](QEvent::Type type, Qt::MouseButton, QPoint at) {
            if (type == QEvent::MouseMove && HoverRailPicture(s_, at.x(), at.y())) picture1_->update();
        });
    for (auto [holder, box] :
         {std::pair{ui.pbMice_ReBar1Holder, picture1_}, std::pair{ui.pbMice_ReBar2Holder, picture2_}}) {
        box->setMinimumSize(120, 80);
        box->setAutoFillBackground(true);
        QPalette white = box->palette();
        white.setColor(QPalette::Window, Qt::white);
        box->setPalette(white);
        delete holder->parentWidget()->layout()->replaceWidget(holder,
                                                               box);  // the layout hands its item back
        holder->hide();
        static_cast<QVBoxLayout*>(box->parentWidget()->layout())->setStretchFactor(box, 1);
    }
    for (QTableWidget* g : {sizes1_, sizes2_}) {
        g->setRowCount(1);
        g->setColumnHidden(0, true);
        g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::SelectedClicked);
        g->setMaximumHeight(g->horizontalHeader()->sizeHint().height() +
                            g->verticalHeader()->defaultSectionSize() + 6);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        OnGridKeys(g, [this, g](int key, Qt::KeyboardModifiers) {
            bool taken = false;
            RunGuarded([&] { taken = SizeKey(g, key); }, kFailed);
            return taken;
        });
    }
    sizes2_->setHorizontalHeaderLabels(
        {QString(), ToQString("A.手摺厚"), ToQString("B.手摺高"), ToQString(" 手摺長")});
    bars_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The page takes the window's width; it never widens the window.
    for (QWidget* w : std::initializer_list<QWidget*>{sizes1_, sizes2_, bars_, picture1_, picture2_}) {
        w->setSizePolicy(QSizePolicy::Ignored, w->sizePolicy().verticalPolicy());
        if (auto* g = qobject_cast<QTableWidget*>(w)) g->horizontalHeader()->setMinimumSectionSize(10);
    }
    bars_->setHorizontalHeaderLabels(
        {QString(), ToQString("径(D)"), ToQString("本数"), ToQString("定着１"), ToQString("定着２")});
    edStepList_ = new QLineEdit(bars_->viewport());
    edStepList_->setObjectName(QStringLiteral("edStepList"));
    edStepList_->setFrame(false);
    edStepList_->setAttribute(Qt::WA_InputMethodEnabled, false);
    edStepList_->hide();
    cbStepType_ = new QComboBox(bars_);
    cbStepType_->setObjectName(QStringLiteral("cbStepType"));
    QObject::connect(cbStepType_, &QComboBox::activated, &w_, [this](int item) { TemplateChosen(item); });
    QObject::connect(bars_, &QTableWidget::cellClicked, &w_,
                     [this](int row, int col) { ListCellClicked(row, col); });
    QObject::connect(ui.bnToList, &QPushButton::clicked, &w_,
                     [this] { RunGuarded([this] { ToListClick(); }, kFailed); });
    QObject::connect(ui.bnToFormula, &QPushButton::clicked, &w_,
                     [this] { RunGuarded([this] { ToFormulaClick(); }, kFailed); });
    ui.bnToFormula->hide();
    ShowPage(false);
}

void OptSectionPage::ToListClick() {
    if (s_.SectionPageOpen) {
        CancelSectionPage(s_);
        ShowPage(false);
        return;
    }
    if (!OpenSectionPage(s_)) {
        w_.FocusName();
        return;
    }
    ShowPage(true);
    Fill();
    sizes1_->setCurrentCell(0, 1);
    sizes1_->setFocus();
}

void OptSectionPage::ToFormulaClick() {
    MakeSectionFormulas(s_);
    ShowPage(s_.SectionPageOpen);
    w_.ShowAll();
    w_.FocusName();
}

void OptSectionPage::Sync() {
    ShowPage(s_.SectionPageOpen);
    if (s_.SectionPageOpen) Fill();
}

void OptSectionPage::ShowPage(bool open) {
    Ui::TOptCal& ui = *w_.ui_;
    ui.pnListBase->setVisible(open);
    ui.pnListBase->setMaximumHeight(open ? QWIDGETSIZE_MAX : 0);
    // The page covers the lower part of the formula area.
    ui.pnBand2->setVisible(!open);
    ui.pnBand3->setVisible(!open);
    ui.bnToList->setText(ToQString(open ? kCancelCaption : kToListCaption));
    ui.bnToFormula->setVisible(open);
    for (QWidget* b : std::initializer_list<QWidget*>{ui.Button2, ui.btnErase, ui.btBack, ui.btFore,
                                                      ui.btNext, ui.btnIni, ui.cbCopyOpt, ui.btREinput})
        b->setEnabled(!open);
    if (!open) edStepList_->hide();
}

void OptSectionPage::Fill() {
    const bool stairs = Stairs(s_);
    w_.ui_->lblReBar1Head->setText(ToQString(stairs ? "階段と踊場の配筋と基本サイズ" : "パラペット1 "));
    w_.ui_->pnReBar2Head->setVisible(stairs);
    const auto captions = SizeCaptions(s_);
    sizes1_->setColumnCount(static_cast<int>(captions.size()) + 1);
    QStringList heads{QString()};
    for (const char* c : captions) heads << ToQString(c);
    sizes1_->setHorizontalHeaderLabels(heads);
    sizes1_->setColumnHidden(0, true);
    const std::vector<std::string> sizes = ShowSectionSizes(s_);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i < captions.size())
            SetCell(sizes1_, 0, static_cast<int>(i) + 1, sizes[i]);
        else if (stairs)
            SetCell(sizes2_, 0, static_cast<int>(i - captions.size()) + 1, sizes[i]);
    }
    cbStepType_->clear();
    for (const std::string& item : SectionTemplateItems(s_)) cbStepType_->addItem(ToQString(item));
    cbStepType_->setEditable(true);
    cbStepType_->setEditText(ToQString(s_.WorkEntry.Name.Text()));
    FillBars();
    picture1_->update();
}

void OptSectionPage::FillBars() {
    const auto captions = BarCaptions(s_);
    bars_->setRowCount(static_cast<int>(captions.size()) + 1);  // and the hidden last row
    for (int r = 0; r < bars_->rowCount(); ++r) {
        SetCell(bars_, r, 0,
                r < static_cast<int>(captions.size()) ? captions[static_cast<std::size_t>(r)] : "");
        const int32_t bar = BarRowOfGridRow(s_, r + 1);
        const std::array<std::string, 4> cells =
            bar > 0 ? SectionBarCells(s_, bar) : std::array<std::string, 4>{};
        for (int c = 1; c <= 4; ++c) SetCell(bars_, r, c, cells[static_cast<std::size_t>(c - 1)]);
        for (int c = 0; c < 5; ++c) bars_->item(r, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    bars_->setRowHeight(bars_->rowCount() - 1, 0);
    bars_->setCurrentCell(bars_->rowCount() - 1, 1);
    bars_->scrollToTop();
}

void OptSectionPage::Layout() {
    const int h = bars_->horizontalHeader()->height();
    cbStepType_->setGeometry(bars_->frameWidth(), bars_->frameWidth(),
                             std::max(bars_->verticalHeader()->width(), 1) + bars_->columnWidth(0), h);
}

bool OptSectionPage::SizeKey(QTableWidget* grid, int key) {
    const auto k = SectionKeyOf(key);
    if (!k) return false;
    const int col = std::max(grid->currentColumn(), 1);
    const QTableWidgetItem* item = grid->item(0, col);
    const SizeGridMove m = SizeGridKey(s_, grid == sizes2_ ? 2 : 1, col, *k,
                                       item ? item->text().toUtf8().toStdString() : std::string());
    if (m.CellText) SetCell(grid, 0, col, *m.CellText);
    picture1_->update();
    if (m.Grid == 3) {
        OpenListEditor(m.Col, 1);
    } else {
        QTableWidget* to = m.Grid == 2 ? sizes2_ : sizes1_;
        to->setCurrentCell(0, m.Col);
        to->setFocus();
    }
    return true;
}

void OptSectionPage::ListCellClicked(int row, int col) {
    RunGuarded([&] { OpenListEditor(std::max(col, 1), row + 1); }, kFailed);
}

void OptSectionPage::OpenListEditor(int col, int row) {
    s_.ListEditCol = col;
    s_.ListEditRow = row;
    QTableWidgetItem* cell = bars_->item(row - 1, col);
    if (!cell) return;
    bars_->scrollToTop();
    edStepList_->setGeometry(bars_->visualItemRect(cell));
    edStepList_->setVisible(row < bars_->rowCount());
    edStepList_->setText(cell->text());
    edStepList_->setFocus();
    edStepList_->end(false);
}

bool OptSectionPage::Key(QObject* watched, QKeyEvent* event) {
    if (watched != edStepList_) return false;
    const auto key = SectionKeyOf(event->key());
    if (!key) return false;
    const SectionKeyResult r = SectionEditorKey(s_, *key, edStepList_->text().toUtf8().toStdString());
    FillBars();
    picture1_->update();
    OpenListEditor(s_.ListEditCol, s_.ListEditRow);
    if (r.EditorText) edStepList_->setText(ToQString(*r.EditorText));
    return true;
}

void OptSectionPage::TemplateChosen(int item) {
    RunGuarded(
        [&] {
            ApplySectionTemplate(s_, item);
            Fill();
        },
        kFailed);
}

void OptSectionPage::PaintPictures(QPainter& painter) {
    QtCanvas c(painter);
    const bool stairs = Stairs(s_);
    rail_ = QPixmap(std::max(picture2_->width(), 1), std::max(picture2_->height(), 1));
    rail_.fill(Qt::white);
    if (!s_.SectionPageOpen) return;
    QPainter railPainter(&rail_);
    QtCanvas rail(railPainter);
    RunGuarded(
        [&] {
            PaintSectionPictures(s_, c, picture1_->width(), picture1_->height(), stairs ? &rail : nullptr,
                                 picture2_->width(), picture2_->height());
        },
        kFailed);
    railPainter.end();
    picture2_->update();
}

}  // namespace tesk
