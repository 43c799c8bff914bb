#include "gui/project/HeadData1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "gui/project/HeadGrid.h"
#include "ui_HeadData1.h"

namespace tesk {
namespace {

QTableWidgetItem* FixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString CellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

}  // namespace

THeadData::THeadData(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::THeadData>()) {
    ui_->setupUi(this);
    edits_ = {ui_->edBuild,  ui_->edCode,   ui_->edAreaK, ui_->edAreaN, ui_->edAreaS, ui_->edKaisu1,
              ui_->edKaisu2, ui_->edKaisu3, ui_->edYear,  ui_->edMonth, ui_->edDay,   ui_->edMan};
    for (int i = 0; i < kHeadEditCount; ++i) {
        edits_[i]->installEventFilter(this);
        connect(edits_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            const std::string typed = text.toStdString();
            const std::string kept = HeadEditTyped(static_cast<HeadEdit>(i), typed);
            if (kept != typed) edits_[i]->setText(ToQString(kept));
        });
        connect(edits_[i], &QLineEdit::returnPressed, this, [this, i] {
            if (i + 1 < kHeadEditCount) {
                edits_[i + 1]->setFocus(Qt::TabFocusReason);
            } else {
                ui_->sgrKaiDaka->setFocus(Qt::TabFocusReason);
                if (ui_->sgrKaiDaka->rowCount() > 0) ui_->sgrKaiDaka->setCurrentCell(0, 1);
            }
        });
    }

    ui_->sgrKaiDaka->onEnter = [this](int row) { KaiDakaEnter(row); };
    ui_->sgrKaiDaka->onSwitchKey = [this] { ShowWallTypeSwitch(); };
    ui_->sgrGLine->onEnter = [this](int row) { GLineEnter(row); };
    ui_->sgrFloorName->onEnter = [this](int row) { FloorNameEnter(row); };
    ui_->sgrArea->onEnter = [this](int) { AreaEnter(ui_->sgrArea->currentColumn()); };
    ui_->sgrKaiDaka->setHorizontalHeaderLabels({QStringLiteral("      階"), QStringLiteral("     階高")});
    ui_->sgrGLine->horizontalHeader()->hide();
    ui_->sgrFloorName->setHorizontalHeaderLabels({QStringLiteral("　旧"), QStringLiteral("　新")});

    connect(ui_->Button1, &QPushButton::clicked, this, &THeadData::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &THeadData::Button2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &THeadData::Button3Click);
    connect(ui_->btClose, &QPushButton::clicked, this, &QDialog::accept);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &THeadData::OnFocusChanged);
}

// The dialog's own destructor hides it and moves the focus, after this part is gone.
THeadData::~THeadData() { disconnect(focusWatch_); }

int THeadData::Execute(QWidget* parent) {
    THeadData form(parent);
    return form.exec();
}

void THeadData::showEvent(QShowEvent* event) {
    // A window restored from the task bar is no new showing.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void THeadData::FormShow() {
    ui_->btListFloorChange->setEnabled(false);
    ui_->btListCancel->hide();
    ui_->Button2->setText(QStringLiteral("階表示の変更"));
    ui_->Button3->hide();
    ui_->sgrKaiDaka->show();
    ui_->sgrFloorName->hide();
    ui_->Edit1->hide();
    ui_->Button1->hide();

    const HeadDataFields texts = logic_.BeginHeadData();
    for (int i = 0; i < kHeadEditCount; ++i) edits_[i]->setText(ToQString(texts[i]));
    ShowHeightGrid();
    ShowGLGrid();
    UpdateEditColours();
}

void THeadData::ShowHeightGrid() {
    const auto rows = HeightGridRows();
    ui_->sgrKaiDaka->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        ui_->sgrKaiDaka->setItem(r, 0, FixedItem(ToQString(rows[r].Label)));
        ui_->sgrKaiDaka->setItem(r, 1, new QTableWidgetItem(ToQString(rows[r].Value)));
    }

    const auto columns = AreaColumns();
    ui_->sgrArea->setColumnCount(static_cast<int>(columns.size()) + 1);
    QStringList headers{QString()};
    for (const auto& c : columns) headers << ToQString(c.Label);
    ui_->sgrArea->setHorizontalHeaderLabels(headers);
    ui_->sgrArea->setItem(0, 0, FixedItem(QStringLiteral("延面積")));
    for (int c = 1; c <= static_cast<int>(columns.size()); ++c)
        ui_->sgrArea->setItem(0, c, new QTableWidgetItem(ToQString(columns[c - 1].Value)));

    ui_->sgrKaiDaka->show();
    ui_->sgrFloorName->hide();
    ui_->Button2->setText(QStringLiteral("階表示の変更"));
    ui_->Button3->hide();
}

void THeadData::ShowGLGrid() {
    const auto rows = logic_.GroundLevelRows();
    ui_->sgrGLine->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        ui_->sgrGLine->setItem(r, 0, FixedItem(ToQString(rows[r].Label)));
        ui_->sgrGLine->setItem(r, 1, new QTableWidgetItem(ToQString(rows[r].Value)));
    }
}

void THeadData::FillRenameGrid() {
    const auto names = RenameRows();
    ui_->sgrFloorName->setRowCount(static_cast<int>(names.size()));
    for (int r = 0; r < static_cast<int>(names.size()); ++r) {
        ui_->sgrFloorName->setItem(r, 0, FixedItem(ToQString(names[r])));
        ui_->sgrFloorName->setItem(r, 1, new QTableWidgetItem(ToQString(names[r])));
    }
}

void THeadData::keyPressEvent(QKeyEvent* event) {
    // Enter is taken by the fields; Escape does not leave the window without its checks.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

bool THeadData::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool isEdit = std::find(edits_.begin(), edits_.end(), watched) != edits_.end();
        if (isEdit && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            focusNextPrevChild(key->key() == Qt::Key_Down);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* THeadData::FieldOf(QWidget* w) const {
    for (; w && w != this; w = w->parentWidget()) {
        if (std::find(edits_.begin(), edits_.end(), w) != edits_.end()) return w;
        if (w == ui_->sgrKaiDaka || w == ui_->sgrGLine || w == ui_->sgrFloorName || w == ui_->sgrArea)
            return w;
    }
    return nullptr;
}

void THeadData::OnFocusChanged(QWidget* old, QWidget* now) {
    // Focus that goes to a message box or another window is no leaving of a field.
    if (!now || now->window() != this) return;
    UpdateEditColours();
    QWidget* from = FieldOf(old);
    if (!from || from == FieldOf(now)) return;
    pendingLeave_ = from;
    // Taken once the focus has arrived, so that a refusal can bring it back.
    QTimer::singleShot(0, this, [this] { FlushPendingLeave(); });
}

bool THeadData::FlushPendingLeave() {
    QWidget* field = pendingLeave_;
    pendingLeave_ = nullptr;
    return !field || LeaveField(field);
}

bool THeadData::LeaveFocusedField() {
    // A button reached without moving the focus still ends the field being edited.
    if (!pendingLeave_) pendingLeave_ = FieldOf(focusWidget());
    return FlushPendingLeave();
}

bool THeadData::LeaveField(QWidget* field) {
    for (int i = 0; i < kHeadEditCount; ++i)
        if (field == edits_[i]) return LeaveEdit(i);
    if (field == ui_->sgrGLine) {
        const int row = ui_->sgrGLine->currentRow();
        if (row < 0) return true;
        if (EnterGroundLevel(row + 1, CellText(ui_->sgrGLine, row, 1).toStdString())) return true;
        SetCell(ui_->sgrGLine, row, 1, QString());
        return false;
    }
    if (field == ui_->sgrArea) {
        std::vector<std::string> texts;
        for (int c = 1; c < ui_->sgrArea->columnCount(); ++c)
            texts.push_back(CellText(ui_->sgrArea, 0, c).toStdString());
        return TakeFloorAreas(texts) == 0;
    }
    if (field == ui_->sgrFloorName && ui_->sgrFloorName->isVisible()) {
        std::vector<std::string> texts;
        for (int r = 0; r < ui_->sgrFloorName->rowCount(); ++r)
            texts.push_back(CellText(ui_->sgrFloorName, r, 1).toStdString());
        return TakeFloorNames(texts) == 0;
    }
    // Leaving the height grid stores nothing: only Enter does.
    return true;
}

bool THeadData::LeaveEdit(int index) {
    QLineEdit* edit = edits_[index];
    const auto which = static_cast<HeadEdit>(index);
    if (!logic_.TakeHeadEdit(which, edit->text().toStdString())) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    if (which == HeadEdit::Kaisu1 || which == HeadEdit::Kaisu2 || which == HeadEdit::Kaisu3) {
        ShowHeightGrid();
        if (which == HeadEdit::Kaisu1) ShowGLGrid();
        ui_->btListFloorChange->setEnabled(logic_.ListFloorChangeEnabled());
    }
    return true;
}

void THeadData::UpdateEditColours() {
    const QPalette standard = QApplication::palette(this);
    for (QLineEdit* e : edits_) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base,
                   e->hasFocus() ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
        e->setPalette(p);
    }
}

void THeadData::KaiDakaEnter(int row) {
    if (EnterFloorHeight(row + 1, CellText(ui_->sgrKaiDaka, row, 1).toStdString())) {
        if (row + 1 < ui_->sgrKaiDaka->rowCount())
            ui_->sgrKaiDaka->setCurrentCell(row + 1, 1);
        else
            ui_->sgrKaiDaka->MoveOut(true);
    } else {
        SetCell(ui_->sgrKaiDaka, row, 1, QString());
    }
}

void THeadData::GLineEnter(int row) {
    if (EnterGroundLevel(row + 1, CellText(ui_->sgrGLine, row, 1).toStdString())) {
        if (row + 1 < ui_->sgrGLine->rowCount()) ui_->sgrGLine->setCurrentCell(row + 1, 1);
    } else {
        SetCell(ui_->sgrGLine, row, 1, QString());
    }
}

void THeadData::AreaEnter(int column) {
    if (column < 1) return;
    if (EnterFloorArea(column, CellText(ui_->sgrArea, 0, column).toStdString()) &&
        column + 1 < ui_->sgrArea->columnCount())
        ui_->sgrArea->setCurrentCell(0, column + 1);
}

void THeadData::FloorNameEnter(int row) {
    if (!RenameFloor(row + 1, CellText(ui_->sgrFloorName, row, 1).toStdString())) return;
    if (row + 1 < ui_->sgrFloorName->rowCount())
        ui_->sgrFloorName->setCurrentCell(row + 1, 1);
    else
        ui_->sgrFloorName->MoveOut(true);
}

void THeadData::ShowWallTypeSwitch() {
    ui_->Edit1->show();
    ui_->Button1->show();
}

void THeadData::Button1Click() {
    ui_->Edit1->hide();
    ui_->Button1->hide();
    try {
        SwitchToWallType(ui_->Edit1->text().toStdString(), AppState().WorkDir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

void THeadData::Button2Click() {
    if (!LeaveFocusedField()) return;
    if (ui_->sgrKaiDaka->isVisible()) {
        FillRenameGrid();
        ui_->sgrKaiDaka->hide();
        ui_->sgrFloorName->show();
        ui_->Button2->setText(QStringLiteral("変更終了"));
        ui_->Button3->show();
    } else {
        ShowHeightGrid();
    }
}

void THeadData::Button3Click() {
    if (!LeaveFocusedField()) return;
    RestoreStandardFloorNames();
    FillRenameGrid();
}

void THeadData::done(int result) {
    if (!LeaveFocusedField()) return;
    switch (logic_.HeadDataCloseQuery(AppState().WorkDir)) {
        case CloseVerdict::StayAtName:
            ui_->edBuild->setFocus(Qt::OtherFocusReason);
            return;
        case CloseVerdict::Stay:
            return;
        case CloseVerdict::Close:
            break;
    }
    FormClose();
    QDialog::done(result);
}

void THeadData::FormClose() {
    try {
        logic_.HeadDataClose(AppState().WorkDir, AppState().ProgDir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

}  // namespace tesk
