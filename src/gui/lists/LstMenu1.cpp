#include "gui/lists/LstMenu1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstMenuMoves.h"
#include "core/lists/LstMenuSteps.h"
#include "core/lists/LstNames.h"
#include "core/lists/LstNavigation.h"
#include "core/shiyo/ListShiyo.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/QtConvert.h"
#include "ui_LstMenu1.h"

namespace tesk {

namespace {

ListKey KeyOf(int key) {
    switch (key) {
        case Qt::Key_F1:
            return ListKey::F1;
        case Qt::Key_F2:
            return ListKey::F2;
        case Qt::Key_F3:
            return ListKey::F3;
        case Qt::Key_F5:
            return ListKey::F5;
        case Qt::Key_F6:
            return ListKey::F6;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ListKey::Enter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return ListKey::Tab;
        case Qt::Key_Escape:
            return ListKey::Escape;
        default:
            return ListKey::Other;
    }
}

// Focus that comes or goes with another window (a message box, a drop-down list) is not the
// user moving between the controls.
bool WindowFocusChange(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

}  // namespace

TListMenu::TListMenu(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TListMenu>()) {
    ui_->setupUi(this);
    // The grids, pictures and panels scroll on a low screen; the name strip above them and the
    // buttons below stay in view.
    ScrollLayouts(ui_->layout, {ui_->pnBody, ui_->pnAdd})->setObjectName(QStringLiteral("scPages"));
    m_.Dir = AppState().WorkDir;
    SetLstGridSizes();
    ReadListShiyo(m_, AppState().ProgDir);
    setWindowState(Qt::WindowMaximized);
    connect(ui_->pcListControl, &QTabWidget::currentChanged, this, &TListMenu::pcListControlChange);
    connect(ui_->cbLstName, &QComboBox::activated, this, &TListMenu::cbLstNameChoice);
    connect(ui_->cbLstName, &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_.NameBoxText = text.toStdString(); });
    connect(ui_->cbLstFloor, &QComboBox::currentIndexChanged, this, &TListMenu::cbLstFloorChange);
    connect(ui_->cbCopyFl, &QComboBox::activated, this, &TListMenu::cbCopyFlChange);
    connect(ui_->bnErase, &QPushButton::clicked, this, &TListMenu::bnEraseClick);
    connect(ui_->bnReInput, &QPushButton::clicked, this, &TListMenu::bnReInputClick);
    connect(ui_->btNext, &QPushButton::clicked, this, [this] { RegisterNext(false); });
    connect(ui_->bbBack, &QToolButton::clicked, this, &TListMenu::PreviousClick);
    connect(ui_->bbFore, &QToolButton::clicked, this, &TListMenu::NextClick);
    connect(ui_->bbUp, &QToolButton::clicked, this, &TListMenu::FloorUpClick);
    connect(ui_->btUp, &QPushButton::clicked, this, &TListMenu::FloorUpClick);
    connect(ui_->bbDown, &QToolButton::clicked, this, &TListMenu::FloorDownClick);
    if (auto* overview = findChild<QPushButton*>(QStringLiteral("btSecLst")))
        connect(overview, &QPushButton::clicked, this, &TListMenu::btSecLstClick);
    CreatePictureBoxes();
    CreateEditControls();
    CreateOwnPanels();
    // Every key reaches the window before the control that has the focus.
    qApp->installEventFilter(this);
}

TListMenu::~TListMenu() {
    qApp->removeEventFilter(this);
    StopLstGrids();
}

int TListMenu::Execute(QWidget* parent) {
    TListMenu window(parent);
    return window.exec();
}

template <class F>
void TListMenu::Guarded(F&& step) {
    try {
        step();
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

void TListMenu::done(int result) {
    Guarded([&] { CloseListMenu(m_); });
    QDialog::done(result);
}

void TListMenu::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The window stays maximized.
    if (event->type() == QEvent::WindowStateChange &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TListMenu::keyPressEvent(QKeyEvent* event) {
    // Neither Esc nor Enter closes the window or presses a button of it.
    const ListKey key = KeyOf(event->key());
    if (key == ListKey::Enter || key == ListKey::Escape) return;
    QDialog::keyPressEvent(event);
}

bool TListMenu::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees every event of the program: the cheap test first.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget))) return QDialog::eventFilter(watched, event);
    if (type == QEvent::KeyPress) return KeyFilter(widget, static_cast<QKeyEvent*>(event));
    return FocusFilter(watched, static_cast<QFocusEvent*>(event));
}

bool TListMenu::KeyFilter(QWidget* target, QKeyEvent* event) {
    const ListKey key = KeyOf(event->key());
    if (key == ListKey::Other) return false;
    const bool nameBox = target == ui_->cbLstName || target == ui_->cbLstName->lineEdit();
    const bool copyBox = target == ui_->cbCopy || target == ui_->cbCopy->lineEdit();
    const ListKeyAction action = ListKeyActionFor(m_, key, {nameBox, target == ui_->btNext});
    try {
        switch (action) {
            case ListKeyAction::Pass:
                if (key != ListKey::Enter) return false;
                // The boxes act on Enter; to every other control the key is lost.
                if (nameBox) cbLstNameEnter();
                if (copyBox) cbCopyKeyEnter();
                return nameBox || copyBox;
            case ListKeyAction::Drop:
                return true;
            case ListKeyAction::Previous:
                PreviousClick();
                return true;
            case ListKeyAction::RegisterNext:
                RegisterNext(true);
                return true;
            case ListKeyAction::FloorUp:
                FloorUpClick();
                return true;
            case ListKeyAction::FloorDown:
                FloorDownClick();
                return true;
            case ListKeyAction::HoopEdit:
                HoopEditKey();
                return true;
            case ListKeyAction::NextAddGrid:
                TabKey();
                return true;
            case ListKeyAction::ToggleAddPart:
                EscapeKey();
                return true;
        }
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    return true;
}

bool TListMenu::FocusFilter(QObject* watched, QFocusEvent* event) {
    if (WindowFocusChange(event)) return false;
    const bool in = event->type() == QEvent::FocusIn;
    if (watched == ui_->pcListControl || watched == ui_->pcListControl->tabBar()) {
        if (in)
            pcListControlEnter();
        else
            pcListControlExit();
    } else if (in && watched == ui_->cbLstName) {
        FillLstNameBox();
    } else if (in && watched == ui_->cbCopy) {
        cbCopyEnter();
    }
    return false;
}

void TListMenu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TListMenu::FormShow() {
    ui_->Label35->hide();
    AppState().PlanDataDirty = 1;
    const std::string name = SjisCut(AppState().ProjectName, 51);
    setWindowTitle(ToQString("リスト部  (" + name + ")"));
    int32_t kind = AppState().LastMemberType;
    if (!LstPageReachable(kind)) kind = kLstFooting;
    AppState().CurrentFloor = 1;
    {
        const QSignalBlocker block(ui_->pcListControl);
        for (int32_t k = kLstFooting; k <= kLstBaseColumn; ++k)
            ui_->pcListControl->setTabEnabled(k - 1, LstPageReachable(k));
        ui_->pcListControl->setTabVisible(kLstVoidSlab - 1, HasVoidSlabs());
        ui_->pcListControl->setCurrentIndex(kind - 1);
    }
    OpenPage(kind);
}

bool TListMenu::HasVoidSlabs() const {
    LstData voids;
    try {
        ReadLstData(voids, m_.Dir, kLstVoidSlab);
    } catch (const FileError&) {
        return false;  // its page opens with the message of the file
    }
    return !voids.VoidSlabs.empty();
}

void TListMenu::OpenPage(int32_t kind) {
    for (QTableWidget* grid : {ui_->sgrSize, ui_->sgrIron, ui_->sgrSizeE, ui_->sgrExtra, ui_->sgrAddC,
                               ui_->sgrAddK, ui_->sgrAddT}) {
        const QSignalBlocker block(grid);
        grid->scrollToTop();
        grid->horizontalScrollBar()->setValue(0);
    }
    OpenLstPage(m_, kind);
    AppState().LastMemberType = kind;
    ui_->stTypeOwn->setCurrentIndex(kind - 1);
    EnablePageControls();
    FillFloorBoxes();
    SetLstGridCaptions();
    ShowLstEntry();
}

void TListMenu::EnablePageControls() {
    const bool perFloor = LstHasFloors(m_.LstKind);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cbLstFloor, ui_->cbCopyFl, ui_->btUp})
        w->setEnabled(perFloor);
    ui_->bnErase->setEnabled(m_.LstKind != kLstBaseColumn);
    ui_->btnBColumn->setVisible(m_.LstKind == kLstBaseColumn);
}

void TListMenu::FillFloorBoxes() {
    showing_ = true;
    const int32_t floors = Building().FloorCount;
    for (QComboBox* box : {ui_->cbLstFloor, ui_->cbCopyFl}) {
        box->clear();
        for (int32_t f = floors; f >= 1; --f)
            box->addItem(ToQString(Building().FloorNames[static_cast<std::size_t>(f)]));
    }
    ui_->cbLstFloor->setCurrentIndex(floors - AppState().CurrentFloor);
    ui_->cbCopyFl->setCurrentIndex(floors - m_.CopyFloor);
    showing_ = false;
}

void TListMenu::ShowLstEntry(bool showName) { ShowView(tesk::ShowLstEntry(m_, showName)); }

void TListMenu::ShowView(LstEntryView view) {
    showing_ = true;
    const QString typed = ui_->cbLstName->currentText();
    view_ = std::move(view);
    FillNameItems(view_.Name ? ToQString(*view_.Name) : typed);
    ShowEntryView();
    RedrawPictures();
    ShowEditControls();
    ShowOwnPanels();
    showing_ = false;
}

void TListMenu::FillNameItems(const QString& text) {
    QComboBox* names = ui_->cbLstName;
    names->clear();
    for (const std::string& n : LstNames(m_)) names->addItem(ToQString(n));
    // The box stands on the item it shows: a box that shows an item's name without standing
    // on it reports a choice of that item when it loses the focus.
    names->setCurrentIndex(names->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    names->setEditText(text);
}

void TListMenu::FillLstNameBox() {
    showing_ = true;
    const bool newEntry = m_.LstIndex >= GetLstCount(m_.Data, m_.LstKind, AppState().CurrentFloor);
    FillNameItems(newEntry ? ToQString(ProposeLstName(m_)) : ui_->cbLstName->currentText());
    ui_->cbLstName->lineEdit()->end(false);
    showing_ = false;
}

void TListMenu::pcListControlChange(int index) {
    Guarded([&] { SaveLstPage(m_); });
    Guarded([&] { OpenPage(index + 1); });
}

void TListMenu::pcListControlEnter() {
    Guarded([&] {
        StoreRegisteredEntry(m_);
        FixLstFloor(m_);
        GoToListEnd(m_);
        FillFloorBoxes();
        ShowLstEntry();
    });
    ui_->cbLstName->setFocus();
    ui_->cbLstName->lineEdit()->end(false);
}

void TListMenu::pcListControlExit() {
    Guarded([&] { SaveLstPage(m_); });
}

void TListMenu::cbLstNameChoice(int index) {
    if (showing_ || index < 0) return;
    ChooseLstEntry(m_, index);
    ShowLstEntry();
}

void TListMenu::cbLstFloorChange(int index) {
    if (showing_ || index < 0) return;
    ChooseListFloor(m_, Building().FloorCount - index);
    FillFloorBoxes();
    ShowLstEntry();
}

void TListMenu::cbLstNameEnter() {
    const NameEnterResult r = EnterLstName(m_, ui_->cbLstName->currentText().toStdString());
    // A registered entry shows the new list length and, a new one, the defaults it took.
    if (r.Kind == NameEnter::Registered) ShowView(ShowWorkingEntry(m_, false));
    QLineEdit* edit = ui_->cbLstName->lineEdit();
    edit->setText(ToQString(r.BoxText));
    if (r.Kind == NameEnter::Registered) ui_->cbCopy->setFocus();
}

void TListMenu::cbCopyEnter() {
    const std::vector<std::string> names = CopyBoxNames(m_);
    QComboBox* box = ui_->cbCopy;
    const QString text = box->currentText();
    box->clear();
    for (const std::string& n : names) box->addItem(ToQString(n));
    box->setEditText(text);
    const QSignalBlocker block(ui_->cbCopyFl);
    ui_->cbCopyFl->setCurrentIndex(Building().FloorCount - m_.CopyFloor);
}

void TListMenu::cbCopyFlChange(int index) {
    if (showing_ || index < 0) return;
    ChooseCopyFloor(m_, Building().FloorCount - index);
    ui_->cbCopy->setFocus();
}

void TListMenu::cbCopyKeyEnter() {
    switch (EnterCopyName(m_, ui_->cbCopy->currentText().toStdString())) {
        case CopyEnter::Blank:
            ui_->cbCopy->setEditText({});
            ui_->sgrSize->setFocus();
            ui_->sgrSize->setCurrentCell(0, 0);
            break;
        case CopyEnter::Unknown:
            ui_->cbCopy->setEditText({});
            break;
        case CopyEnter::Refused:
            break;
        case CopyEnter::Copied:
            ShowLstEntry();
            ui_->btNext->setFocus();
            break;
    }
}

void TListMenu::bnEraseClick() {
    if (!EraseLstEntry(m_, ui_->edSection->text().toStdString(), ui_->cbLstName->currentText().toStdString()))
        return;
    ShowLstEntry();
    FillLstNameBox();
}

void TListMenu::bnReInputClick() {
    if (ReInputLstEntry(m_, ui_->edSection->text().toStdString(),
                        ui_->cbLstName->currentText().toStdString()))
        ShowLstEntry();
}

void TListMenu::RegisterNext(bool fillNames) {
    if (!RegisterAndNext(m_)) return;
    ShowLstEntry();
    ui_->cbLstName->setFocus();
    if (fillNames) FillLstNameBox();
}

void TListMenu::PreviousClick() {
    if (PreviousEntry(m_)) ShowLstEntry();
}

void TListMenu::NextClick() {
    if (NextEntry(m_)) ShowLstEntry();
}

void TListMenu::FloorUpClick() {
    if (!StepListFloorUp(m_)) return;
    FillFloorBoxes();
    ShowLstEntry();
}

void TListMenu::FloorDownClick() {
    if (!StepListFloorDown(m_)) return;
    FillFloorBoxes();
    ShowLstEntry();
}

void TListMenu::EscapeKey() {
    const QString name = ui_->cbLstName->currentText();
    ToggleAddPartEditMode(m_);
    ShowLstEntry();
    ui_->cbLstName->setEditText(name);
    ui_->Label35->setVisible(m_.AddPartEditMode != 0);
}

void TListMenu::HoopEditKey() {
    auto* edit = findChild<QWidget*>(ToQString(HoopEditName(m_.LstKind)));
    if (!edit) return;
    edit->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit)) line->end(false);
}

void TListMenu::TabKey() {
    // The cycle numbers the grids 2..4 as the layouts do.
    const AddGridCell cell = NextAddGrid(m_);
    PlaceAddEditor(cell.Grid - 1, cell.Row);
}

}  // namespace tesk
