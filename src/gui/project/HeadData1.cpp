#include "gui/project/HeadData1.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

QString ToQ(const std::string& s) { return QString::fromStdString(s); }

// A string grid: Enter (also the one that ends a cell edit) goes to onEnter with the current
// row, and Up on the first row or Down on the last one leaves the grid.
class HeadGrid final : public QTableWidget {
  public:
    HeadGrid(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {
        verticalHeader()->hide();
        setTabKeyNavigation(false);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setInputMethodHints(Qt::ImhPreferLatin);
    }

    std::function<void(int row)> onEnter;
    std::function<void()> onSwitchKey;

    void MoveOut(bool forward) { QWidget::focusNextPrevChild(forward); }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        const auto mods = e->modifiers();
        const bool chord =
            (mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier) && (mods & Qt::AltModifier);
        if (onSwitchKey && chord &&
            (e->key() == Qt::Key_D || (e->key() == Qt::Key_4 && (mods & Qt::KeypadModifier)))) {
            onSwitchKey();
            return;
        }
        switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // An editor passes its Enter on to the grid; the edit's end reports it then.
                if (state() != EditingState && onEnter && currentRow() >= 0) onEnter(currentRow());
                e->accept();
                return;
            case Qt::Key_Up:
                if (currentRow() <= 0) {
                    MoveOut(false);
                    return;
                }
                break;
            case Qt::Key_Down:
                if (currentRow() >= rowCount() - 1) {
                    MoveOut(true);
                    return;
                }
                break;
            default:
                break;
        }
        QTableWidget::keyPressEvent(e);
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache && onEnter && currentRow() >= 0)
            onEnter(currentRow());
    }
};

HeadGrid* AsGrid(QTableWidget* t) { return static_cast<HeadGrid*>(t); }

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

// The edits that take text keep to the bytes their field can hold.
void LimitBytes(QLineEdit* edit, std::size_t maxBytes) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maxBytes](const QString& text) {
        const std::string s = text.toStdString();
        if (SjisLength(s) > maxBytes) edit->setText(ToQ(SjisCut(s, maxBytes)));
    });
}

QLabel* Label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

}  // namespace

THeadData::THeadData(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("物件概要"));

    auto makeEdit = [this](const char* name, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        if (width > 0) e->setFixedWidth(width);
        e->installEventFilter(this);
        return e;
    };
    edBuild = makeEdit("edBuild", 0);
    edCode = makeEdit("edCode", 0);
    edAreaK = makeEdit("edAreaK", 120);
    edAreaN = makeEdit("edAreaN", 120);
    edAreaS = makeEdit("edAreaS", 120);
    edKaisu1 = makeEdit("edKaisu1", 40);
    edKaisu2 = makeEdit("edKaisu2", 40);
    edKaisu3 = makeEdit("edKaisu3", 40);
    edYear = makeEdit("edYear", 40);
    edMonth = makeEdit("edMonth", 40);
    edDay = makeEdit("edDay", 40);
    edMan = makeEdit("edMan", 0);
    edits_ = {edBuild,  edCode,   edAreaK, edAreaN, edAreaS, edKaisu1,
              edKaisu2, edKaisu3, edYear,  edMonth, edDay,   edMan};
    LimitBytes(edBuild, 40);
    LimitBytes(edCode, 40);
    for (int i = 0; i < kHeadEditCount; ++i) {
        connect(edits_[i], &QLineEdit::returnPressed, this, [this, i] {
            if (i + 1 < kHeadEditCount) {
                edits_[i + 1]->setFocus(Qt::TabFocusReason);
            } else {
                sgrKaiDaka->setFocus(Qt::TabFocusReason);
                if (sgrKaiDaka->rowCount() > 0) sgrKaiDaka->setCurrentCell(0, 1);
            }
        });
    }

    auto makeGrid = [this](const char* name, int columns) {
        auto* g = new HeadGrid(columns, this);
        g->setObjectName(QString::fromUtf8(name));
        return g;
    };
    auto* kaiDaka = makeGrid("sgrKaiDaka", 2);
    auto* gLine = makeGrid("sgrGLine", 2);
    auto* floorName = makeGrid("sgrFloorName", 2);
    auto* area = makeGrid("sgrArea", 1);
    sgrKaiDaka = kaiDaka;
    sgrGLine = gLine;
    sgrFloorName = floorName;
    sgrArea = area;
    kaiDaka->onEnter = [this](int row) { KaiDakaEnter(row); };
    kaiDaka->onSwitchKey = [this] { ShowWallTypeSwitch(); };
    gLine->onEnter = [this](int row) { GLineEnter(row); };
    floorName->onEnter = [this](int row) { FloorNameEnter(row); };
    area->onEnter = [this](int) { AreaEnter(sgrArea->currentColumn()); };
    sgrKaiDaka->setHorizontalHeaderLabels({QStringLiteral("      階"), QStringLiteral("     階高")});
    sgrGLine->horizontalHeader()->hide();
    sgrFloorName->setHorizontalHeaderLabels({QStringLiteral("　旧"), QStringLiteral("　新")});
    sgrFloorName->setToolTip(QStringLiteral("旧階名の番号で入力します。"));
    sgrArea->setRowCount(1);
    sgrArea->setFixedHeight(64);
    sgrArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto makeButton = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        return b;
    };
    Button2 = makeButton("Button2", "階表示の変更");
    Button3 = makeButton("Button3", "標準に戻す");
    btListFloorChange = makeButton("btListFloorChange", "階数変更にともなうリストデータ（柱と梁）の階移動");
    btListCancel = makeButton("btListCancel", "ｷｬﾝｾﾙ");
    btClose = makeButton("btClose", "閉じる");
    Button1 = makeButton("Button1", "壁式プログラムへ変更");
    Button1->setFixedWidth(150);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(100);
    connect(Button1, &QPushButton::clicked, this, &THeadData::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &THeadData::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &THeadData::Button3Click);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);

    // Header fields on the left.
    auto* fields = new QGridLayout;
    auto unitRow = [this](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        for (QWidget* w : widgets) row->addWidget(w);
        row->addStretch();
        return row;
    };
    fields->addWidget(Label("物件名", this), 0, 0);
    fields->addWidget(edBuild, 0, 1);
    fields->addWidget(Label("施工場所", this), 1, 0);
    fields->addWidget(edCode, 1, 1);
    fields->addWidget(Label("建築面積", this), 2, 0);
    fields->addLayout(unitRow({edAreaK, Label("㎡", this)}), 2, 1);
    fields->addWidget(Label("延床面積", this), 3, 0);
    fields->addLayout(unitRow({edAreaN, Label("㎡", this)}), 3, 1);
    fields->addWidget(Label("施工面積", this), 4, 0);
    fields->addLayout(unitRow({edAreaS, Label("㎡", this)}), 4, 1);
    fields->addWidget(Label("階数", this), 5, 0);
    fields->addLayout(
        unitRow({Label("地下", this), edKaisu1, Label("階", this), Label("地上", this), edKaisu2,
                 Label("階", this), Label("ＰＨ", this), edKaisu3, Label("階", this)}),
        5, 1);
    fields->addWidget(Label("積算日", this), 6, 0);
    fields->addLayout(unitRow({Label("平成", this), edYear, Label("年", this), edMonth, Label("月", this),
                               edDay, Label("日", this)}),
                      6, 1);
    fields->addWidget(Label("担当者", this), 7, 0);
    fields->addWidget(edMan, 7, 1);
    fields->setRowStretch(8, 1);

    // Floor heights (or the renaming grid in their place) and ground levels on the right.
    auto* heights = new QVBoxLayout;
    heights->addWidget(Label("階高設定", this));
    heights->addWidget(Label("（ＳＬからＳＬまで）", this));
    heights->addWidget(sgrKaiDaka, 1);
    heights->addWidget(sgrFloorName, 1);
    heights->addWidget(Label("階表示は10バイト以内です。", this));
    auto* renameButtons = new QHBoxLayout;
    renameButtons->addWidget(Button2);
    renameButtons->addWidget(Button3);
    heights->addLayout(renameButtons);
    heights->addWidget(btListFloorChange);
    heights->addWidget(btListCancel);

    auto* levels = new QVBoxLayout;
    levels->addWidget(Label("GL設定", this));
    levels->addWidget(Label("（ＳＬからＧＬまで）", this));
    levels->addWidget(sgrGLine, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 3);
    top->addLayout(heights, 2);
    top->addLayout(levels, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Edit1);
    bottom->addWidget(Button1);
    bottom->addStretch();
    bottom->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(sgrArea);
    layout->addLayout(bottom);
    resize(900, 520);

    QWidget* order[] = {edBuild,           edCode,       edAreaK,  edAreaN, edAreaS, edKaisu1,
                        edKaisu2,          edKaisu3,     edYear,   edMonth, edDay,   edMan,
                        sgrKaiDaka,        sgrFloorName, sgrGLine, sgrArea, Button2, Button3,
                        btListFloorChange, btListCancel, Edit1,    Button1, btClose};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(qApp, &QApplication::focusChanged, this, &THeadData::OnFocusChanged);
}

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
    btListFloorChange->setEnabled(false);
    btListCancel->hide();
    Button2->setText(QStringLiteral("階表示の変更"));
    Button3->hide();
    sgrKaiDaka->show();
    sgrFloorName->hide();
    Edit1->hide();
    Button1->hide();

    const HeadDataFields texts = logic_.BeginHeadData();
    for (int i = 0; i < kHeadEditCount; ++i) edits_[i]->setText(ToQ(texts[i]));
    ShowHeightGrid();
    ShowGLGrid();
    UpdateEditColours();
}

void THeadData::ShowHeightGrid() {
    const auto rows = HeightGridRows();
    sgrKaiDaka->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        sgrKaiDaka->setItem(r, 0, FixedItem(ToQ(rows[r].Label)));
        sgrKaiDaka->setItem(r, 1, new QTableWidgetItem(ToQ(rows[r].Value)));
    }

    const auto columns = AreaColumns();
    sgrArea->setColumnCount(static_cast<int>(columns.size()) + 1);
    QStringList headers{QString()};
    for (const auto& c : columns) headers << ToQ(c.Label);
    sgrArea->setHorizontalHeaderLabels(headers);
    sgrArea->setItem(0, 0, FixedItem(QStringLiteral("延面積")));
    for (int c = 1; c <= static_cast<int>(columns.size()); ++c)
        sgrArea->setItem(0, c, new QTableWidgetItem(ToQ(columns[c - 1].Value)));

    sgrKaiDaka->show();
    sgrFloorName->hide();
    Button2->setText(QStringLiteral("階表示の変更"));
    Button3->hide();
}

void THeadData::ShowGLGrid() {
    const auto rows = logic_.GroundLevelRows();
    sgrGLine->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        sgrGLine->setItem(r, 0, FixedItem(ToQ(rows[r].Label)));
        sgrGLine->setItem(r, 1, new QTableWidgetItem(ToQ(rows[r].Value)));
    }
}

void THeadData::FillRenameGrid() {
    const auto names = RenameRows();
    sgrFloorName->setRowCount(static_cast<int>(names.size()));
    for (int r = 0; r < static_cast<int>(names.size()); ++r) {
        sgrFloorName->setItem(r, 0, FixedItem(ToQ(names[r])));
        sgrFloorName->setItem(r, 1, new QTableWidgetItem(ToQ(names[r])));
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
        if (w == sgrKaiDaka || w == sgrGLine || w == sgrFloorName || w == sgrArea) return w;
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
    if (field == sgrGLine) {
        const int row = sgrGLine->currentRow();
        if (row < 0) return true;
        if (EnterGroundLevel(row + 1, CellText(sgrGLine, row, 1).toStdString())) return true;
        SetCell(sgrGLine, row, 1, QString());
        return false;
    }
    if (field == sgrArea) {
        std::vector<std::string> texts;
        for (int c = 1; c < sgrArea->columnCount(); ++c)
            texts.push_back(CellText(sgrArea, 0, c).toStdString());
        return TakeFloorAreas(texts) == 0;
    }
    if (field == sgrFloorName && sgrFloorName->isVisible()) {
        std::vector<std::string> texts;
        for (int r = 0; r < sgrFloorName->rowCount(); ++r)
            texts.push_back(CellText(sgrFloorName, r, 1).toStdString());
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
        btListFloorChange->setEnabled(logic_.ListFloorChangeEnabled());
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
    if (EnterFloorHeight(row + 1, CellText(sgrKaiDaka, row, 1).toStdString())) {
        if (row + 1 < sgrKaiDaka->rowCount())
            sgrKaiDaka->setCurrentCell(row + 1, 1);
        else
            AsGrid(sgrKaiDaka)->MoveOut(true);
    } else {
        SetCell(sgrKaiDaka, row, 1, QString());
    }
}

void THeadData::GLineEnter(int row) {
    if (EnterGroundLevel(row + 1, CellText(sgrGLine, row, 1).toStdString())) {
        if (row + 1 < sgrGLine->rowCount()) sgrGLine->setCurrentCell(row + 1, 1);
    } else {
        SetCell(sgrGLine, row, 1, QString());
    }
}

void THeadData::AreaEnter(int column) {
    if (column < 1) return;
    if (EnterFloorArea(column, CellText(sgrArea, 0, column).toStdString()) &&
        column + 1 < sgrArea->columnCount())
        sgrArea->setCurrentCell(0, column + 1);
}

void THeadData::FloorNameEnter(int row) {
    if (!RenameFloor(row + 1, CellText(sgrFloorName, row, 1).toStdString())) return;
    if (row + 1 < sgrFloorName->rowCount())
        sgrFloorName->setCurrentCell(row + 1, 1);
    else
        AsGrid(sgrFloorName)->MoveOut(true);
}

void THeadData::ShowWallTypeSwitch() {
    Edit1->show();
    Button1->show();
}

void THeadData::Button1Click() {
    Edit1->hide();
    Button1->hide();
    try {
        SwitchToWallType(Edit1->text().toStdString(), AppState().WorkDir);
    } catch (const FileError& e) {
        Messages().Error("ファイルを保存できませんでした。\r\n" + e.path().string());
    }
}

void THeadData::Button2Click() {
    if (!LeaveFocusedField()) return;
    if (sgrKaiDaka->isVisible()) {
        FillRenameGrid();
        sgrKaiDaka->hide();
        sgrFloorName->show();
        Button2->setText(QStringLiteral("変更終了"));
        Button3->show();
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
            edBuild->setFocus(Qt::OtherFocusReason);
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
        Messages().Error("ファイルを保存できませんでした。\r\n" + e.path().string());
    }
}

}  // namespace tesk
