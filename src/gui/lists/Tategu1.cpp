#include "gui/lists/Tategu1.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/TateguEntry.h"
#include "core/plan/TateguRename.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "ui_Tategu1.h"

namespace tesk {
namespace {

constexpr int kColumns = 10;
constexpr const char* kHeaders[kColumns] = {
    "", "形", "建具名称", "　　　壁梁", "ａ", "ｂ", "ｃ", "ｄ", "ｅ", "開口周りコ型補強 1:有 0:無"};

QString RowNumber(int row) { return QString::asprintf("%03d", (row + 1) % 1000); }

}  // namespace

Tfm_Tategu::Tfm_Tategu(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::Tfm_Tategu>()) {
    ui_->setupUi(this);
    QTableWidget* grid = ui_->sgrTategu;
    grid->setRowCount(kTateguRows);
    grid->setColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(ToQString(kHeaders[c])));
    grid->verticalHeader()->hide();
    if (AppState().WallTypeMode == 0) grid->setColumnWidth(kTateguWallBeamCol, 0);
    grid->installEventFilter(this);
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!showing_ && item->column() > 0) TakeCell(item->row(), item->column());
    });

    // Enter in an open cell editor is taken by the delegate, which submits and closes it.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    sgrTateguKeyDown(Qt::Key_Return, Qt::NoModifier);
            });

    const TateguReadResult read = Tategu_Read(AppState().WorkDir, rows_);
    broken_ = read.Broken;
    renames_ = read.Renames;
    for (int r = 0; r < kTateguRows; ++r) ShowRow(r);
    grid->setCurrentCell(read.LastCount > 10 ? read.LastCount - 6 : 0, kTateguNameCol);
}

Tfm_Tategu::~Tfm_Tategu() = default;

int Tfm_Tategu::Execute(QWidget* parent) {
    Tfm_Tategu form(parent);
    return form.exec();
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
    TateguCellText(rows_[static_cast<std::size_t>(row)], column) =
        ui_->sgrTategu->item(row, column)->text().toStdString();
}

bool Tfm_Tategu::sgrTateguKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    QTableWidget* grid = ui_->sgrTategu;
    const int row = grid->currentRow();
    const int column = grid->currentColumn();
    if (row < 0) return false;
    const auto at = static_cast<std::size_t>(row);
    auto reshow = [&](int from) {
        for (int r = from; r < kTateguRows; ++r) ShowRow(r);
        grid->setCurrentCell(kTateguRows - 1, column);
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
            const TateguCell to = Tategu_Enter(rows_, {at, column}, AppState().WallTypeMode != 0);
            ShowRow(row);
            if (to.Row != at) ShowRow(static_cast<int>(to.Row));
            grid->setCurrentCell(static_cast<int>(to.Row), to.Col);
            return true;
        }
        default:
            return false;
    }
}

bool Tfm_Tategu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->sgrTategu && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (sgrTateguKeyDown(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tfm_Tategu::done(int result) {
    if (!Tategu_CanClose(rows_)) return;
    if (broken_ && Messages().Confirm(kTateguOverwriteQuestion) != MsgResult::Yes) {
        QDialog::done(result);
        return;
    }
    try {
        Tategu_Save(AppState().WorkDir, rows_, AppState().WallTypeMode != 0, renames_);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    QDialog::done(result);
}

}  // namespace tesk
