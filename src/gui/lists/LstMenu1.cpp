#include "gui/lists/LstMenu1.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "core/base/FileErrorText.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstMenuSteps.h"
#include "core/lists/LstNames.h"
#include "core/lists/LstNavigation.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "ui_LstMenu1.h"

namespace tesk {

TListMenu::TListMenu(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TListMenu>()) {
    ui_->setupUi(this);
    m_.Dir = AppState().WorkDir;
    SetLstGridSizes();
    connect(ui_->pcListControl, &QTabWidget::currentChanged, this, &TListMenu::pcListControlChange);
    connect(ui_->cbLstName, &QComboBox::activated, this, &TListMenu::cbLstNameChoice);
    connect(ui_->cbLstFloor, &QComboBox::currentIndexChanged, this, &TListMenu::cbLstFloorChange);
    ui_->cbLstName->lineEdit()->installEventFilter(this);
    connect(ui_->bnErase, &QPushButton::clicked, this, &TListMenu::bnEraseClick);
    if (auto* overview = findChild<QPushButton*>(QStringLiteral("btSecLst")))
        connect(overview, &QPushButton::clicked, this, &TListMenu::btSecLstClick);
    CreatePictureBoxes();
    CreateEditControls();
    CreateOwnPanels();
}

TListMenu::~TListMenu() { StopLstGrids(); }

int TListMenu::Execute(QWidget* parent) {
    TListMenu window(parent);
    return window.exec();
}

void TListMenu::done(int result) {
    try {
        CloseListMenu(m_);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    QDialog::done(result);
}

bool TListMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->cbLstName->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cbLstNameEnter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TListMenu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TListMenu::FormShow() {
    AppState().PlanDataDirty = 1;
    const std::string name = SjisCut(AppState().ProjectName, 51);
    setWindowTitle(ToQString("リスト部  (" + name + ")"));
    int32_t kind = AppState().LastMemberType;
    if (kind <= 0 || kind > kLstBaseColumn) kind = kLstFooting;
    AppState().CurrentFloor = 1;
    {
        const QSignalBlocker block(ui_->pcListControl);
        ui_->pcListControl->setCurrentIndex(kind - 1);
    }
    OpenPage(kind);
}

void TListMenu::OpenPage(int32_t kind) {
    OpenLstPage(m_, kind);
    AppState().LastMemberType = kind;
    ui_->stTypeOwn->setCurrentIndex(kind - 1);
    FillFloorBoxes();
    SetLstGridCaptions();
    ShowLstEntry();
}

void TListMenu::FillFloorBoxes() {
    showing_ = true;
    const int32_t floors = Building().FloorCount;
    const bool perFloor =
        m_.LstKind == kLstColumn || m_.LstKind == kLstGirder || m_.LstKind == kLstBaseColumn;
    for (QComboBox* box : {ui_->cbLstFloor, ui_->cbCopyFl}) {
        box->clear();
        for (int32_t f = floors; f >= 1; --f)
            box->addItem(ToQString(Building().FloorNames[static_cast<std::size_t>(f)]));
        box->setEnabled(perFloor);
    }
    ui_->cbLstFloor->setCurrentIndex(floors - AppState().CurrentFloor);
    ui_->cbCopyFl->setCurrentIndex(floors - m_.CopyFloor);
    showing_ = false;
}

void TListMenu::ShowLstEntry(bool showName) {
    showing_ = true;
    QComboBox* names = ui_->cbLstName;
    const QString typed = names->currentText();
    names->clear();
    for (const std::string& n : LstNames(m_)) names->addItem(ToQString(n));
    names->setCurrentIndex(-1);
    view_ = tesk::ShowLstEntry(m_, showName);
    names->setEditText(view_.Name ? ToQString(*view_.Name) : typed);
    ShowEntryView();
    RedrawPictures();
    ShowEditControls();
    ShowOwnPanels();
    showing_ = false;
}

void TListMenu::pcListControlChange(int index) {
    try {
        SaveLstPage(m_);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    OpenPage(index + 1);
}

void TListMenu::cbLstNameChoice(int index) {
    if (showing_ || index < 0) return;
    StoreRegisteredEntry(m_);
    m_.LstIndex = index;
    FetchLstEntry(m_);
    ShowLstEntry();
}

void TListMenu::cbLstFloorChange(int index) {
    if (showing_ || index < 0) return;
    StoreRegisteredEntry(m_);
    AppState().CurrentFloor = Building().FloorCount - index;
    FixLstFloor(m_);
    GoToListEnd(m_);
    FillFloorBoxes();
    ShowLstEntry();
}

void TListMenu::cbLstNameEnter() {
    const NameEnterResult r = EnterLstName(m_, ui_->cbLstName->currentText().toStdString());
    QLineEdit* edit = ui_->cbLstName->lineEdit();
    edit->setText(ToQString(r.BoxText));
    if (r.Kind == NameEnter::Registered) ui_->cbCopy->setFocus();
}

void TListMenu::bnEraseClick() {
    if (!EraseLstEntry(m_, ui_->edSection->text().toStdString(), ui_->cbLstName->currentText().toStdString()))
        return;
    ShowLstEntry();
}

}  // namespace tesk
