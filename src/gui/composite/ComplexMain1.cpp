#include "gui/composite/ComplexMain1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <initializer_list>

#include "core/base/Messages.h"
#include "core/composite/ComplexMarks.h"
#include "core/composite/ComplexMouseProc.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/ViewPanels.h"
#include "core/state/ProjectState.h"
#include "gui/base/PaintBox.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"
#include "gui/composite/MashiBasis.h"
#include "ui_ComplexMain1.h"

namespace tesk {

namespace {

void SetItems(QComboBox* box, const std::vector<std::string>& items, int index) {
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& item : items) box->addItem(ToQString(item));
    box->setCurrentIndex(index);
}

// Only a changed text, so that the caret of the entry being typed in stays.
void SetText(QLineEdit* edit, const std::string& text) {
    const QString shown = ToQString(text);
    if (edit->text() != shown) edit->setText(shown);
}

void SetLines(QListWidget* list, const std::vector<std::string>& lines, int index) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& line : lines) list->addItem(ToQString(line));
    list->setCurrentRow(index);
}

// The shift state of a press as the window's routines read it.
MouseShift ShiftOf(const QMouseEvent& e) {
    MouseShift shift = 0;
    const auto add = [&shift](bool on, MouseShiftBit bit) {
        if (on) shift = static_cast<MouseShift>(shift | bit);
    };
    const Qt::KeyboardModifiers keys = e.modifiers();
    add(keys & Qt::ShiftModifier, kMouseShift);
    add(keys & Qt::AltModifier, kMouseAlt);
    add(keys & Qt::ControlModifier, kMouseCtrl);
    const Qt::MouseButtons buttons = e.buttons() | e.button();
    add(buttons & Qt::LeftButton, kMouseLeft);
    add(buttons & Qt::RightButton, kMouseRight);
    add(buttons & Qt::MiddleButton, kMouseMiddle);
    add(e.type() == QEvent::MouseButtonDblClick, kMouseDouble);
    return shift;
}

QPoint TopLeft(const PaintBoxRect& box) { return {box.Left, box.Top}; }

void ShowScrollBar(QScrollBar* bar, const PlanScrollBar& s, bool shown) {
    const QSignalBlocker block(bar);
    bar->setVisible(shown);
    bar->setRange(0, std::max(s.Max, 0));
    bar->setPageStep(s.LargeChange);
    bar->setSingleStep(std::max(s.SmallChange, 1));
    bar->setValue(s.Position);
}

constexpr int kScrollBarWidth = 18;
constexpr int kSectionRulerHeight = 24, kSectionRulerWidth = 44;
constexpr int kPlanRulerSize = 16;  // the plan rulers: the upper one's height, the side one's width

}  // namespace

Tcomplex::Tcomplex(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Tcomplex>()),
      main_(*this, AppState().WorkDir, AppState().ProgDir) {
    ui_->setupUi(this);
    ui_->StringGrid4->horizontalHeader()->hide();
    ui_->StringGrid4->verticalHeader()->hide();
    ui_->StringGrid4->verticalHeader()->setDefaultSectionSize(16);
    ui_->StringGrid4->horizontalHeader()->setDefaultSectionSize(52);
    ui_->ComboBox5->setEditable(true);

    const auto click = [this](QPushButton* b, void (ComplexMain::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { Run([this, handler] { (main_.*handler)(); }); });
    };
    click(ui_->Button1, &ComplexMain::Button1Click);
    click(ui_->Button9, &ComplexMain::Button9Click);
    click(ui_->Button2, &ComplexMain::Button2Click);
    click(ui_->Button22, &ComplexMain::Button22Click);
    click(ui_->Button5, &ComplexMain::Button5Click);
    click(ui_->Button11, &ComplexMain::Button11Click);
    click(ui_->Button3, &ComplexMain::Button3Click);
    click(ui_->Button4, &ComplexMain::Button4Click);
    click(ui_->Button10, &ComplexMain::Button10Click);
    click(ui_->Button15, &ComplexMain::Button15Click);
    click(ui_->Button16, &ComplexMain::Button16Click);
    click(ui_->Button18, &ComplexMain::Button18Click);
    click(ui_->Button14, &ComplexMain::Button14Click);
    click(ui_->Button23, &ComplexMain::Button23Click);
    for (int item : {0, 1})
        connect(item == 0 ? ui_->rgSlitGridMode0 : ui_->rgSlitGridMode1, &QRadioButton::clicked, this,
                [this, item] { Run([this, item] { main_.rgSlitGridModeClick(item); }); });
    // Queued: the table is refilled after the editor has let go of its cell.
    connect(ui_->StringGrid4, &QTableWidget::cellChanged, this, &Tcomplex::TableCellChanged,
            Qt::QueuedConnection);
    ui_->StringGrid4->installEventFilter(this);
    ui_->StringGrid4->viewport()->installEventFilter(this);
    ui_->StringGrid4->viewport()->setMouseTracking(true);
    connect(ui_->Button20, &QPushButton::clicked, this, [this] {
        const int32_t row = ui_->StringGrid4->currentRow();
        RunOnTable([this, row] {
            main_.Button20Click(row);
            return row;
        });
        ui_->StringGrid4->setFocus();
    });
    click(ui_->Button21, &ComplexMain::Button21Click);
    connect(ui_->ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = ui_->ListBox1->row(item);
        Run([this, row] {
            TakeFixtureOutlineOff();
            main_.ListBox1Click(row);
        });
    });
    connect(ui_->CheckBox9, &QCheckBox::clicked, this, [this](bool ticked) {
        Run([this, ticked] {
            TakeFixtureOutlineOff();
            main_.CheckBox9Click(ticked);
        });
        if (ui_->Edit4->isVisible()) ui_->Edit4->setFocus();
    });
    connect(ui_->Edit4, &QLineEdit::returnPressed, this, [this] {
        const std::string text = ui_->Edit4->text().toUtf8().toStdString();
        Run([this, &text] { main_.Edit4Enter(text); });
    });
    connect(ui_->ComboBox1, &QComboBox::activated, this,
            [this](int index) { Run([this, index] { main_.ComboBox1Change(index); }); });
    connect(ui_->ComboBox5, &QComboBox::activated, this,
            [this](int index) { Run([this, index] { main_.ComboBox5Click(index); }); });
    connect(ui_->ComboBox2, &QComboBox::activated, this,
            [this](int index) { Run([this, index] { ComboBox2Change(main_, index); }); });

    ui_->PaintBox1->SetDraw([this](Canvas& canvas) { PaintPlanView(canvas); },
                            [this] { return TopLeft(PlanPaintBox(main_.State())); });
    ui_->PaintBox1->SetMouse([this](const QMouseEvent& e, QPoint at) { PlanMouse(e, at); });
    ui_->PaintBox2->SetDraw(
        [this](Canvas& canvas) {
            std::vector<std::string> notes;
            PaintSection(main_, canvas, notes, [this](int32_t floor, int32_t part, FixRecord& fix) {
                PlaceOpeningOnSection(mouse_, floor, part, fix);
            });
            ShowAfterPaint(std::move(notes));
            // The rulers and the detail view sit on the section's scale: drawn after it.
            RepaintRulers();
            ui_->PaintBox4->Invalidate();
        },
        [this] { return TopLeft(SectionPaintBox(main_.State())); });
    ui_->PaintBox4->SetDraw([this](Canvas& canvas) {
        PaintDetail(main_, canvas, ui_->PaintBox4->width(), ui_->PaintBox4->height());
        ui_->PaintBox7->Invalidate();  // the caption shows the cut just made
    });
    ConnectSectionRulers();
    const auto radios = [this](QRadioButton* first, QRadioButton* second,
                               void (ComplexMain::*handler)(int32_t)) {
        for (int item : {0, 1})
            connect(item == 0 ? first : second, &QRadioButton::clicked, this,
                    [this, item, handler] { Run([this, item, handler] { (main_.*handler)(item); }); });
    };
    radios(ui_->RadioGroup1Item0, ui_->RadioGroup1Item1, &ComplexMain::RadioGroup1Click);
    radios(ui_->RadioGroup4Item0, ui_->RadioGroup4Item1, &ComplexMain::RadioGroup4Click);
    connect(ui_->CheckBox2, &QCheckBox::clicked, this,
            [this](bool ticked) { Run([this, ticked] { main_.CheckBox2Click(ticked); }); });
    ui_->PaintBox2->SetMouse([this](const QMouseEvent& e, QPoint at) { SectionMouse(e, at); });
    ui_->PaintBox4->SetMouse([this](const QMouseEvent& e, QPoint at) { DetailMouse(e, at); });
    ui_->StringGrid5->horizontalHeader()->hide();
    ui_->StringGrid5->verticalHeader()->hide();
    ui_->StringGrid5->setItem(0, 0, new QTableWidgetItem(QString::fromUtf8(kCalcSheetCorner)));
    ui_->PaintBox2->SetWheel([this](bool down, QPoint at) {
        bool taken = false;
        Run([&] { taken = FormMouseWheel(main_, down, at.x(), at.y()); });
        return taken;
    });
    ui_->Panel42->installEventFilter(this);
    ui_->PaintBox2->installEventFilter(this);
    ui_->ScrollBar1->setFixedHeight(kScrollBarWidth);
    ui_->ScrollBar2->setFixedWidth(kScrollBarWidth);
    connect(ui_->ScrollBar1, &QScrollBar::valueChanged, this,
            [this](int value) { Run([this, value] { ScrollBar1Scroll(main_, value); }); });
    connect(ui_->ScrollBar2, &QScrollBar::valueChanged, this,
            [this](int value) { Run([this, value] { ScrollBar2Scroll(main_, value); }); });

    // The point moves: Enter hops between the two distances.
    connect(ui_->Edit23ms, &QLineEdit::textEdited, this,
            [this](const QString& text) { main_.State().MoveTextX = text.toUtf8().toStdString(); });
    connect(ui_->Edit22ms, &QLineEdit::textEdited, this,
            [this](const QString& text) { main_.State().MoveTextY = text.toUtf8().toStdString(); });
    connect(ui_->Edit23ms, &QLineEdit::returnPressed, ui_->Edit22ms, [this] { ui_->Edit22ms->setFocus(); });
    connect(ui_->Edit22ms, &QLineEdit::returnPressed, ui_->Edit23ms, [this] { ui_->Edit23ms->setFocus(); });
    connect(ui_->BitBtn5ms, &QPushButton::clicked, this, [this] { Run([this] { BitBtn5msClick(main_); }); });
    connect(ui_->BitBtn6ms, &QPushButton::clicked, this, [this] { Run([this] { BitBtn6msClick(main_); }); });
    // The plan side: rulers aligned with the plan, the length label over it, the default cursor
    // back when the mode ends or the table closes.
    ui_->PaintBox8->setFixedHeight(kPlanRulerSize);
    ui_->PaintBox9->setFixedWidth(kPlanRulerSize);
    ui_->PaintBox8->SetDraw([this](Canvas& canvas) { PaintPlanRuler(canvas, true); },
                            [this] { return QPoint(PlanPaintBox(main_.State()).Left, 0); });
    ui_->PaintBox9->SetDraw([this](Canvas& canvas) { PaintPlanRuler(canvas, false); },
                            [this] { return QPoint(0, PlanPaintBox(main_.State()).Top); });
    label3_ = new QLabel(ui_->PaintBox1);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont labelFont = label3_->font();
    labelFont.setPointSize(9);
    label3_->setFont(labelFont);
    label3_->setStyleSheet(QStringLiteral("color: black;"));
    label3_->hide();
    for (QPushButton* b : {ui_->Button3, ui_->Button14})
        connect(b, &QPushButton::clicked, ui_->PaintBox1, &QWidget::unsetCursor);
    MakePopupMenu();
    ConnectThickeningPanel();
    ConnectRangePanel();
    ConnectSidePages();
    ShowState();  // the mode's controls hidden before the first show sizes the window
}

void Tcomplex::MakePopupMenu() {
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto add = [this](const char* name, const char* text, const std::function<void()>& command,
                            bool checkable = false) {
        QAction* a = popup_->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, command] { Run(command); });
    };
    const auto check = [&](const char* name, const char* text, ComplexPopupCheck entry) {
        add(
            name, text, [this, entry] { PopupCheckClick(main_, entry); }, true);
    };
    check("N4", "部材名称表示", ComplexPopupCheck::MemberNames);
    check("N5", "高さ情報表示", ComplexPopupCheck::HeightLabels);
    check("N9", "同一通り（Red Line）", ComplexPopupCheck::SameLine);
    check("N11", "スラブ名称・天端表示", ComplexPopupCheck::SlabLabels);
    check("N13", "耐圧名称・天端表示", ComplexPopupCheck::RPlateLabels);
    popup_->addSeparator();
    add("N6", "グループ化  [↑And条件]", [this] { PopupCommandClick(main_, kPopupGroup); });
    add("N2", "グループ解除", [this] { PopupCommandClick(main_, kPopupUngroup); });
    popup_->addSeparator();
    add("Cut1", "切り取り", [this] { PopupCommandClick(main_, kPopupCut); });
    add("Paste1", "貼り付け", [this] { PopupCommandClick(main_, kPopupPaste); });
    popup_->addSeparator();
    add(
        "N7", "断面確認（現階）", [this] { SectionCheckClick(main_, 0); }, true);
    add(
        "N8", "断面確認（全階）", [this] { SectionCheckClick(main_, 1); }, true);
}

void Tcomplex::ShowPopupMenu(const QPoint& at) {
    const ComplexWindowState& s = main_.State();
    const auto action = [this](const char* name) {
        return popup_->findChild<QAction*>(QString::fromUtf8(name));
    };
    const auto enable = [&](const char* name, ComplexPopup entry) {
        action(name)->setEnabled(s.PopupEnabled[static_cast<std::size_t>(entry)]);
    };
    enable("N4", ComplexPopup::MemberNames);
    enable("N5", ComplexPopup::HeightLabels);
    enable("N9", ComplexPopup::SameLine);
    enable("N6", ComplexPopup::Group);
    enable("N2", ComplexPopup::Ungroup);
    enable("Cut1", ComplexPopup::Cut);
    enable("Paste1", ComplexPopup::Paste);
    enable("N7", ComplexPopup::SectionFloor);
    enable("N8", ComplexPopup::SectionAll);
    const auto checked = [&](ComplexPopupCheck c) { return s.PopupChecks[static_cast<std::size_t>(c)]; };
    action("N4")->setChecked(checked(ComplexPopupCheck::MemberNames));
    action("N5")->setChecked(checked(ComplexPopupCheck::HeightLabels));
    action("N9")->setChecked(checked(ComplexPopupCheck::SameLine));
    action("N11")->setChecked(checked(ComplexPopupCheck::SlabLabels));
    action("N13")->setChecked(checked(ComplexPopupCheck::RPlateLabels));
    action("N7")->setChecked(s.SectionCheckMarks[0]);
    action("N8")->setChecked(s.SectionCheckMarks[1]);
    popup_->popup(at);
}

void Tcomplex::ViewMouse(const QMouseEvent& e, const std::function<void()>& press,
                         const std::function<void()>& move, const std::function<void()>& release) {
    switch (e.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Run(press);
            break;
        case QEvent::MouseMove:
            move();
            break;
        case QEvent::MouseButtonRelease:
            Run(release);
            break;
        default:
            return;
    }
    ShowPlanFeedback();
    ShowMouseNotes();
}

void Tcomplex::PlanMouse(const QMouseEvent& e, QPoint at) {
    const int x = at.x(), y = at.y();
    const bool popup =
        e.type() == QEvent::MouseButtonRelease && e.button() == Qt::RightButton && popupAllowed_;
    const bool fixedBefore = main_.State().MoveRangeSet;
    ViewMouse(
        e, [&] { popupAllowed_ = mouse_.PlanPress(x, y, ShiftOf(e)); },
        [&] { ui_->PaintBox1->DrawOver([&](Canvas& canvas) { mouse_.PlanMove(canvas, x, y); }); },
        [&] { ui_->PaintBox1->DrawOver([&](Canvas& canvas) { mouse_.PlanRelease(canvas, x, y); }); });
    if (!fixedBefore && main_.State().MoveRangeSet) ui_->Edit23ms->setFocus();
    if (popup) ShowPopupMenu(e.globalPosition().toPoint());
}

void Tcomplex::SectionMouse(const QMouseEvent& e, QPoint at) {
    const int x = at.x(), y = at.y();
    ViewMouse(
        e, [&] { SectionPress(mouse_, ShiftOf(e)); },
        [&] {
            ui_->PaintBox2->DrawOver([&](Canvas& canvas) { SectionMouseMoveDispatch(mouse_, canvas, x, y); });
        },
        [&] {
            ui_->PaintBox2->DrawOver([&](Canvas& canvas) { SectionMouseUpDispatch(mouse_, canvas, x, y); });
        });
}

void Tcomplex::DetailMouse(const QMouseEvent& e, QPoint at) {
    ThickFocus focus = ThickFocus::Stay;
    ViewMouse(
        e, [&] { DetailPress(mouse_, ShiftOf(e)); },
        [&] {
            ui_->PaintBox4->DrawOver([&](Canvas& canvas) {
                DetailMouseMoveDispatch(mouse_, canvas, main_.State().DetailCutShown, at.x(), at.y());
            });
        },
        [&] { focus = DetailMouseUpDispatch(mouse_); });
    MoveFocus(1, focus);
}

void Tcomplex::ShowMouseNotes() {
    std::vector<std::string> notes;
    notes.swap(mouse_.Fields().Notes);
    for (const std::string& note : notes) Messages().Error(note);
}

void Tcomplex::PaintPlanView(Canvas& canvas) {
    planMarker_.reset();  // drawn anew without it
    std::vector<std::string> notes;
    const bool drawn = PaintPlan(main_, canvas, notes, {mouse_.FrameLines, mouse_.Fields().HoveredSlabLevel});
    ShowAfterPaint(std::move(notes));
    // The placement preview is drawn again, so that the next move takes it away.
    const AuxPreviewShown& shown = mouse_.Fields().Aux.Shown;
    if (AuxPreviewing(main_.State()) && shown.PlanHighlightOn)
        EraseAuxPreview(canvas, main_.State().View, shown);
    // The rulers follow the plan's transform as this paint fitted it.
    ui_->PaintBox8->Invalidate();
    ui_->PaintBox9->Invalidate();
    if (drawn || refusalQueued_) return;
    refusalQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        refusalQueued_ = false;
        Run([this] { LeaveModeWithoutTargets(main_); });
    });
}

void Tcomplex::ShowAfterPaint(std::vector<std::string> notes) {
    if (notes.empty()) return;
    QTimer::singleShot(0, this, [notes = std::move(notes)] {
        for (const std::string& note : notes) Messages().Error(note);
    });
}

void Tcomplex::KeepTyped(QLineEdit* edit, std::string& text) {
    connect(edit, &QLineEdit::textEdited, this,
            [&text](const QString& typed) { text = typed.toUtf8().toStdString(); });
}

void Tcomplex::RunToFocus(BarSlot slot, const std::function<ThickFocus()>& command) {
    ThickFocus focus = ThickFocus::Stay;
    Run([&] { focus = command(); });
    MoveFocus(slot, focus);
}

void Tcomplex::MoveFocus(BarSlot slot, ThickFocus focus) {
    const BarRowEdits& row = barRows_[static_cast<std::size_t>(std::clamp(slot, 1, kThickeningBarRows) - 1)];
    QWidget* target = nullptr;
    switch (focus) {
        case ThickFocus::Stay:
            return;
        case ThickFocus::Size:
            target = row.Size;
            break;
        case ThickFocus::CountPitch:
            target = row.CountPitch;
            break;
        case ThickFocus::Multiplier:
            target = row.Multiplier;
            break;
        case ThickFocus::Formula:
            target = row.Formula;
            break;
        case ThickFocus::RangeStart:
            target = ui_->Edit2;
            break;
        case ThickFocus::RangeEnd:
            target = ui_->Edit3;
            break;
        case ThickFocus::Ok:
            target = ui_->Button7;
            break;
        case ThickFocus::TopOffset:
            target = ui_->edAtsu1;
            break;
        case ThickFocus::SideThickness:
            target = ui_->edAtsu2;
            break;
    }
    if (target == nullptr) return;
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->end(false);
}

void Tcomplex::ConnectBarRow(BarSlot slot) {
    const BarRowEdits& row = barRows_[static_cast<std::size_t>(slot - 1)];
    BarRowEntries& texts = main_.State().Thick.Rows[static_cast<std::size_t>(slot - 1)];
    for (auto [edit, text] : {std::pair{row.Size, &texts.Size},
                              {row.CountPitch, &texts.CountPitch},
                              {row.Formula, &texts.Formula}})
        KeepTyped(edit, *text);
    connect(row.Size, &QLineEdit::returnPressed, this,
            [this, slot] { RunToFocus(slot, [this, slot] { return BarSizeEnter(main_, slot); }); });
    connect(row.CountPitch, &QLineEdit::returnPressed, this,
            [this, slot] { RunToFocus(slot, [this, slot] { return CountPitchEnter(main_, slot); }); });
    connect(row.Ruled, &QCheckBox::clicked, this,
            [this, slot](bool ticked) { Run([this, slot, ticked] { RuleBoxClick(main_, slot, ticked); }); });
    spaceToggles_.push_back(row.CountPitch);
    exitCommits_.push_back(row.Formula);
    row.CountPitch->installEventFilter(this);
    row.Formula->installEventFilter(this);
    if (row.Name == nullptr) return;
    KeepTyped(row.Name, texts.Name);
    KeepTyped(row.Multiplier, texts.Multiplier);
    connect(row.Name, &QLineEdit::returnPressed, this,
            [this, slot] { RunToFocus(slot, [slot] { return BarNameEnter(slot); }); });
    connect(row.Multiplier, &QLineEdit::returnPressed, this,
            [this, slot] { RunToFocus(slot, [this, slot] { return MultiplierEnter(main_, slot); }); });
    exitCommits_.push_back(row.Multiplier);
    row.Multiplier->installEventFilter(this);
}

void Tcomplex::ConnectThickeningPanel() {
    Ui::Tcomplex& u = *ui_;
    barRows_ = {{
        {nullptr, u.edKataKei, u.edKataHonsu, nullptr, u.edKataFormula, u.cbIsKataOriginal},
        {nullptr, u.edHoopKei, u.edHoopHonsu, nullptr, u.edHoopFormula, u.cbIsHoopOriginal},
        {nullptr, u.edHaraKei, u.edHaraHonsu, nullptr, u.edHaraFormula, u.cbIsHaraOriginal},
        {u.edAdd1Name, u.edAdd1Kei, u.edAdd1Honsu, u.edAdd1Multi, u.edAdd1Formula, u.cbIsAdd1Original},
        {u.edAdd2Name, u.edAdd2Kei, u.edAdd2Honsu, u.edAdd2Multi, u.edAdd2Formula, u.cbIsAdd2Original},
    }};
    for (BarSlot slot = 1; slot <= kThickeningBarRows; ++slot) ConnectBarRow(slot);
    connect(u.CheckBox3, &QCheckBox::clicked, this,
            [this](bool ticked) { Run([this, ticked] { CheckBox3Click(main_, ticked); }); });
    ThickeningPanelState& t = main_.State().Thick;
    for (auto [box, on] :
         {std::pair{u.cbIsCon, &t.ConcreteOn}, {u.cbIsKata, &t.FormworkOn}, {u.cbIsIron, &t.RebarOn}})
        connect(box, &QCheckBox::clicked, this, [on](bool ticked) { *on = ticked; });
    for (auto [box, index] :
         {std::pair{u.cbConKind, &t.ConcreteKindIndex}, {u.cbKataKind, &t.FormworkKindIndex}})
        connect(box, &QComboBox::activated, this, [index](int chosen) { *index = chosen; });

    ComplexWindowState& s = main_.State();
    KeepTyped(u.edAtsu1, s.ThicknessText1);
    KeepTyped(u.edAtsu2, s.ThicknessText2);
    for (bool side : {false, true})
        connect(side ? u.edAtsu2 : u.edAtsu1, &QLineEdit::returnPressed, this,
                [this, side] { RunToFocus(1, [this, side] { return ThicknessEnter(main_, side); }); });
    for (QLineEdit* range : {u.Edit2, u.Edit3})
        connect(range, &QLineEdit::returnPressed, this, [this, range] {
            const std::string text = range->text().toUtf8().toStdString();
            RunToFocus(1, [this, &text] { return RangeEnter(main_, text); });
        });
    connect(u.Button7, &QPushButton::clicked, this, [this] { Run([this] { ThickeningOk(main_); }); });
    connect(u.Button6, &QPushButton::clicked, this, [this] { Run([this] { ThickeningUndo(main_); }); });

    sketch_ = new PaintBox(u.Panel25Page, "PaintBox10", [this](QPainter& painter) {
        QtCanvas canvas(painter);
        DrawThickeningSketch(canvas, main_.Store().WorkMashicon, sketch_->width(), sketch_->height());
    });
    sketch_->setMinimumHeight(130);
    u.panel25Grid->addWidget(sketch_, u.panel25Grid->rowCount(), 0, 1, 4);
}

namespace {

constexpr int kRangePanelHeight = 45;
constexpr int kDigitRowHeight = 22;
constexpr int kRangeEntryTop = 16, kRangeEntryHeight = 24, kRangeButtonHeight = 28;
// Beside the seventeen digit columns (labels and rows one each, the strip ten, the entries
// three, the buttons two) the panel holds the strip's grid lines, the entries' gap and the
// layout's spacing. The columns stay wide enough for five digits in an entry, so that beside
// the open data table the panel still fits the screen.
constexpr int kRangePanelColumns = 17, kRangePanelSpare = 24, kMinDigitColumn = 36;

// The width of the captions グリッド and 躯体線, which the label column keeps whole.
int RangeLineCaptionWidth(const QLabel* grid, const QLabel* frame) {
    constexpr int kMargin = 4;
    const auto width = [](const QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()); };
    return std::max(width(grid), width(frame)) + kMargin;
}

// Only a changed colour: a style sheet set anew restyles the widget.
void SetBackground(QWidget* panel, const char* colour) {
    const QString sheet = colour == nullptr ? QString() : QStringLiteral("background-color: %1;").arg(colour);
    if (panel->styleSheet() != sheet) panel->setStyleSheet(sheet);
}

}  // namespace

int Tcomplex::DigitStripWidth() const {
    const int area = ui_->Panel2->width() - kRangePanelSpare;
    const int captions = RangeLineCaptionWidth(ui_->Panel37, ui_->Panel38);
    int column = area / kRangePanelColumns;
    if (column < captions) column = (area - captions) / (kRangePanelColumns - 1);
    return 10 * std::max(column, kMinDigitColumn);
}

void Tcomplex::ShowRangePanel() { tesk::ShowRangePanel(mouse_, DigitStripWidth()); }

void Tcomplex::HideRangePanel() { tesk::HideRangePanel(main_); }

void Tcomplex::ShowRangePanelRows() { LayOutRangePanel(); }

void Tcomplex::ConnectRangePanel() {
    Ui::Tcomplex& u = *ui_;
    u.Panel30->setFixedHeight(kRangePanelHeight);
    // The panel follows the section area's width instead of holding it: the data table opened
    // beside the plan narrows the area, and the strip's columns are sized anew.
    const int captions = std::max(kMinDigitColumn, RangeLineCaptionWidth(u.Panel37, u.Panel38));
    u.Panel30->setMinimumWidth(captions + (kRangePanelColumns - 1) * kMinDigitColumn + kRangePanelSpare);
    u.Panel2->installEventFilter(this);
    QTableWidget* grid = u.StringGrid3;
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setRowHeight(0, kDigitRowHeight);
    for (int c = 0; c < 10; ++c) grid->setItem(0, c, new QTableWidgetItem(QStringLiteral(" %1").arg(c)));
    grid->viewport()->setMouseTracking(true);
    grid->viewport()->installEventFilter(this);
    u.Panel36->raise();
    u.Panel36->installEventFilter(this);
    for (QLabel* row : {u.Panel33, u.Panel34, u.Panel35}) {
        row->setAutoFillBackground(true);
        row->setMouseTracking(true);
        row->installEventFilter(this);
    }
}

void Tcomplex::LayOutRangePanel() {
    Ui::Tcomplex& u = *ui_;
    const ThickeningPanelState& t = main_.State().Thick;
    u.Panel30->setVisible(t.RangePanelShown);
    if (!t.RangePanelShown) return;
    const int w = t.DigitColumnWidth;
    const int captions = std::max(w, RangeLineCaptionWidth(u.Panel37, u.Panel38));
    for (auto [label, kind] :
         {std::pair{u.Panel37, RangeLineKind::Grid}, {u.Panel38, RangeLineKind::Frame}}) {
        label->setFixedWidth(captions);
        SetBackground(label, t.ClickedRangeLine == kind ? "red" : nullptr);
    }
    const std::array<QLabel*, 3> rows{u.Panel33, u.Panel34, u.Panel35};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setFixedWidth(w + 1);
        rows[i]->setText(ToQString(t.RangeRowTexts[i]));
        SetBackground(rows[i], static_cast<int32_t>(i) == t.RangeRow ? "lime" : "white");
    }
    // Each cell of the strip is a column wide with its grid line, as the marker is placed.
    QTableWidget* grid = u.StringGrid3;
    for (int c = 0; c < 10; ++c) grid->setColumnWidth(c, w + 1);
    const int stripWidth = 10 * (w + 1) + 1;
    u.Panel32->setFixedWidth(stripWidth);
    grid->setGeometry(0, 1, stripWidth, kDigitRowHeight + 1);
    u.Panel36->setGeometry(t.DigitMarkerLeft, 0, w + 1, kDigitRowHeight - 4);
    u.Panel36->setText(QString::number(MarkedDigit(t)));
    SetBackground(u.Panel36, "lime");
    u.Panel10->setFixedWidth(3 * w + 2);
    u.Label1->move(8, 0);
    u.Edit2->setGeometry(w / 2, kRangeEntryTop, w, kRangeEntryHeight);
    u.Label2->move(PixelRound(w * 1.5) + 5, 0);
    u.Edit3->setGeometry(2 * w, kRangeEntryTop, w, kRangeEntryHeight);
    u.Panel12->setFixedWidth(2 * w);
    u.Button6->setGeometry(0, 0, w, kRangeButtonHeight);
    u.Button7->setGeometry(w, 0, w, kRangeButtonHeight);
}

// The moves only touch the panel: the rest of the window stays as it is.
bool Tcomplex::RangePanelEvent(QObject* watched, QEvent* event) {
    Ui::Tcomplex& u = *ui_;
    if (event->type() == QEvent::MouseMove) {
        const std::array<QObject*, 3> rows{u.Panel33, u.Panel34, u.Panel35};
        if (const auto row = std::ranges::find(rows, watched); row != rows.end()) {
            const auto index = static_cast<int32_t>(row - rows.begin());
            RangeRowHover(main_, index);
            LayOutRangePanel();
        } else if (watched == u.StringGrid3->viewport()) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            DigitStripHover(main_, x);
            LayOutRangePanel();
        }
        return false;
    }
    if (watched != u.Panel36 || event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    RunToFocus(1, [this] { return DigitPicked(main_); });
    return true;
}

Tcomplex::~Tcomplex() = default;

int Tcomplex::Execute(QWidget* parent) {
    Tcomplex form(parent);
    form.setWindowState(Qt::WindowMaximized);
    return form.exec();
}

void Tcomplex::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    Run([this] { main_.FormShow(); });
    setFocus();
}

bool Tcomplex::eventFilter(QObject* watched, QEvent* event) {
    if (RangePanelEvent(watched, event)) return true;
    QTableWidget* table = ui_->StringGrid4;
    if (watched == table->viewport() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)) {
        const int32_t row = table->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        if (event->type() == QEvent::MouseMove) {
            main_.StringGrid4MouseMove(row);
            ShowMemo();
        } else if (main_.State().SpecChangeActive) {
            RunOnTable([this, row] {
                main_.StringGrid4MouseUp(row);
                return row;
            });
        }
        return false;
    }
    if (event->type() == QEvent::Resize && shown_) {
        if (watched == ui_->Panel42) Run([this] { tesk::ZoomPlanAt(main_, 0, 0, 0); });
        if (watched == ui_->PaintBox2) Run([this] { ResetSectionBoxes(main_); });
        if (watched == ui_->Panel2 && main_.State().Thick.RangePanelShown) {
            ResizeDigitStrip(main_, DigitStripWidth());
            LayOutRangePanel();
        }
    }
    const auto rowOf = [this](QObject* edit) {
        for (std::size_t i = 0; i < barRows_.size(); ++i) {
            const BarRowEdits& row = barRows_[i];
            if (edit == row.CountPitch || edit == row.Formula || edit == row.Multiplier)
                return static_cast<BarSlot>(i + 1);
        }
        return BarSlot{0};
    };
    if (const BarSlot slot = rowOf(watched); slot > 0) {
        const BarRowEdits& row = barRows_[static_cast<std::size_t>(slot - 1)];
        if (event->type() == QEvent::KeyPress && watched == row.CountPitch &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            Run([this, slot] { CountPitchSpace(main_, slot); });
            row.CountPitch->end(false);
            return true;
        }
        if (event->type() == QEvent::FocusOut && watched == row.Formula)
            Run([this, slot] { FormulaExit(main_, slot); });
        if (event->type() == QEvent::FocusOut && watched == row.Multiplier)
            Run([this, slot] { MultiplierExit(main_, slot); });
        return QDialog::eventFilter(watched, event);
    }
    if (watched != table || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Delete || !(key->modifiers() & Qt::ShiftModifier)) return false;
    const int32_t row = table->currentRow();
    RunOnTable([this, row] { return main_.DeleteTableRow(row); });
    return true;
}

void Tcomplex::TableCellChanged(int row, int column) {
    const QTableWidgetItem* item = ui_->StringGrid4->item(row, column);
    if (item == nullptr) return;
    const std::string text = item->text().toUtf8().toStdString();
    RunOnTable([this, row, column, &text] {
        main_.EnterTableCell(row, column, text);
        return row;
    });
}

void Tcomplex::done(int result) {
    if (!main_.FormClose()) return;
    QDialog::done(result);
}

void Tcomplex::RepaintPlan() { ui_->PaintBox1->Invalidate(); }

void Tcomplex::RepaintSection() {
    ui_->PaintBox2->Invalidate();
    ui_->PaintBox4->Invalidate();
}

void Tcomplex::MeasurePlanBox(int32_t& width, int32_t& height) {
    const int bars = main_.State().PlanScrollBarsShown ? kScrollBarWidth : 0;
    width = ui_->Panel42->width() - bars - kPlanRulerSize;
    height = ui_->Panel42->height() - bars - kPlanRulerSize;
}

void Tcomplex::RepaintDetail() { ui_->PaintBox4->Invalidate(); }

void Tcomplex::ShowViewPanels(const ViewPanels& panels) {
    ui_->Panel4->setVisible(panels.SectionAreaHeight > 0);
    if (panels.SectionAreaHeight > 0) ui_->Panel4->setFixedHeight(panels.SectionAreaHeight);
    ui_->Panel14->setVisible(panels.DetailWidth > 0);
    if (panels.DetailWidth > 0) ui_->Panel14->setFixedWidth(panels.DetailWidth);
    ui_->Panel59->setVisible(panels.CalcSheetHeight > 0);
    if (panels.CalcSheetHeight > 0) ui_->Panel59->setFixedHeight(panels.CalcSheetHeight);
}

void Tcomplex::LayOutViewPanels(const ViewPanels& panels) {
    ShowViewPanels(panels);
    // The sizes are measured right after: the layout takes them now.
    ui_->Panel2->layout()->activate();
    ui_->Panel4->layout()->activate();
}

void Tcomplex::MeasureSectionBox(int32_t& width, int32_t& height) {
    width = ui_->PaintBox2->width();
    height = ui_->PaintBox2->height();
}

int32_t Tcomplex::ViewAreaHeight() { return ui_->Panel2->height(); }

void Tcomplex::ConnectSectionRulers() {
    ui_->PaintBox5->setFixedHeight(kSectionRulerHeight);
    ui_->PaintBox7->setFixedHeight(kSectionRulerHeight);  // the detail view level with the section
    ui_->PaintBox6->setFixedWidth(kSectionRulerWidth);
    // The rulers move with the section's zoomed paint box, the upper across, the side one down.
    ui_->PaintBox5->SetDraw(
        [this](Canvas& canvas) {
            const ComplexMouseFields& f = mouse_.Fields();
            PaintSectionRulerX(main_, canvas, ui_->PaintBox5->height(),
                               f.RangeClicked ? std::optional(main_.State().RangeLineX) : std::nullopt);
        },
        [this] { return QPoint(SectionPaintBox(main_.State()).Left, 0); });
    ui_->PaintBox6->SetDraw(
        [this](Canvas& canvas) { PaintSectionRulerY(main_, canvas, ui_->PaintBox6->width()); },
        [this] { return QPoint(0, SectionPaintBox(main_.State()).Top); });
    ui_->PaintBox7->SetDraw([this](Canvas& canvas) { PaintDetailCaption(main_, canvas); });
}

void Tcomplex::RepaintRulers() {
    ui_->PaintBox5->Invalidate();
    ui_->PaintBox6->Invalidate();
}

void Tcomplex::ZoomToBand(const PlanBand& /*band: the state's*/) { tesk::ZoomToBand(main_); }

void Tcomplex::ZoomPlanAt(int x, int y, int step) { tesk::ZoomPlanAt(main_, x, y, step); }

void Tcomplex::MarkLabelledObjects(int32_t kind, int32_t line, const std::string& name, float level) {
    tesk::MarkLabelledObjects(main_, kind, line, name, level);
}

// Asked from within the move's drawing, which the view gives its canvas.
void Tcomplex::DrawAuxPreview(int x, int y) {
    AuxClickState& aux = mouse_.Fields().Aux;
    ui_->PaintBox1->DrawOver([&](Canvas& canvas) {
        if (auto label = tesk::DrawAuxPreview(canvas, main_.State().View, mouse_.PlanMode(), mouse_.Floor(),
                                              aux.Placement, aux.Shown, aux.Hover, x, y)) {
            lengthLabel_ = std::move(label);
            lengthLabelScroll_ = {main_.State().PlanScrollX, main_.State().PlanScrollY};
        }
    });
}

void Tcomplex::ShowHandCursor() { ui_->PaintBox1->setCursor(Qt::PointingHandCursor); }

void Tcomplex::SelectOpeningsInBand(const WorkPolygon& band) { MarkOpeningsInBand(mouse_, band); }

void Tcomplex::BuildFormworkFaces() {
    const ComplexWindowState& s = main_.State();
    BuildRegionFaces(mouse_, s.SectionBoxWidth, s.SectionBoxHeight);
    RepaintSection();
}

void Tcomplex::ShowInfo(const std::string& text) { mouse_.Fields().InfoText = text; }

void Tcomplex::ShowPlanFeedback() {
    const ComplexMouseFields& f = mouse_.Fields();
    QLineEdit* info = ui_->Edit1;
    if (info->text() != ToQString(f.InfoText)) info->setText(ToQString(f.InfoText));
    QPalette palette = info->palette();
    palette.setColor(QPalette::Base, ToQColor(f.InfoColour));
    palette.setColor(QPalette::Text, Qt::black);
    info->setPalette(palette);

    // The label lives with the preview: after the member is placed, or the mode left, it goes.
    const ComplexWindowState& s = main_.State();
    if (!AuxPreviewing(s)) lengthLabel_.reset();
    label3_->setVisible(lengthLabel_.has_value());
    if (!lengthLabel_) return;
    label3_->setText(ToQString(lengthLabel_->Caption));
    label3_->adjustSize();
    // The scroll bars move it with the plan.
    label3_->move(lengthLabel_->Left + lengthLabelScroll_.x() - s.PlanScrollX,
                  lengthLabel_->Top + lengthLabelScroll_.y() - s.PlanScrollY);
}

void Tcomplex::PaintPlanRuler(Canvas& canvas, bool upper) {
    if (AppState().CurrentFloor <= 0) return;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QtCanvas other(painter);
    const ComplexStore& store = main_.Store();
    DrawPlanRulers(upper ? canvas : other, upper ? other : canvas, main_.State().View, mouse_.Floor(),
                   store.AxisXList, store.AxisYList);
}

void Tcomplex::DrawPlanObject(int32_t /*floor: the current one*/, int32_t index) {
    ui_->PaintBox1->DrawOver([&](Canvas& canvas) {
        tesk::DrawPlanObject(canvas, main_.State().View, mouse_.PlanMode(), mouse_.Floor(), index);
    });
}

void Tcomplex::DrawPickedLine(int32_t colour) {
    ui_->PaintBox1->DrawOver([&](Canvas& canvas) {
        tesk::DrawPickedLine(canvas, main_.State().View, mouse_.Floor(), mouse_.Fields().PickedLine,
                             static_cast<Color>(colour));
    });
}

// The section is drawn anew with the part's colours.
void Tcomplex::DrawUniPartV(int32_t /*which*/) { RepaintSection(); }

void Tcomplex::ShowMessage(const std::string& text) { Messages().Error(text); }

void Tcomplex::RunRulesDialog(CompositeRules& rules) {
    TMashiBasisform form(rules, rulesPage_, main_.State().ComplexMode, main_.Store().WorkWall, this);
    form.exec();
}

void Tcomplex::RepaintSketch() {
    if (sketch_ != nullptr) sketch_->update();
}

void Tcomplex::Run(const std::function<void()>& command) {
    command();
    ShowState();
}

void Tcomplex::RunOnTable(const std::function<int32_t()>& command) {
    QTableWidget* grid = ui_->StringGrid4;
    const int top = grid->verticalScrollBar()->value();
    int32_t current = -1;
    Run([&] { current = command(); });
    if (current >= 0) grid->setCurrentCell(current, grid->currentColumn());
    grid->verticalScrollBar()->setValue(top);
}

void Tcomplex::ShowState() {
    const ComplexWindowState& s = main_.State();
    SetItems(ui_->ComboBox1, s.FloorItems, s.FloorIndex);
    SetItems(ui_->ComboBox5, s.FloorItems, -1);
    ui_->ComboBox5->setEditText(ToQString(s.ThickeningCopyText));
    ui_->ComboBox5->setVisible(s.ThickeningCopyShown);
    ui_->ComboBox2->setCurrentIndex(s.SnapIndex);
    for (QPushButton* b : {ui_->Button1, ui_->Button9, ui_->Button2, ui_->Button22})
        b->setEnabled(!s.ModeButtonsLocked);
    ui_->Button11->setEnabled(s.AuxButtonEnabled && !s.ModeButtonsLocked);
    ui_->Button5->setEnabled(s.FormworkButtonEnabled && !s.ModeButtonsLocked);
    ui_->Panel17->setVisible(s.SidePanelShown);
    ui_->CheckBox9->setText(ToQString(s.CheckBox9Caption));
    ui_->CheckBox9->setChecked(s.CheckBox9Checked);
    ui_->CheckBox9->setVisible(s.SidePanel == ComplexSidePanel::Openings);
    ui_->Edit4->setText(ToQString(s.FreeOpeningText));
    ui_->Edit4->setVisible(s.FreeOpeningEntryShown);
    SetLines(ui_->ListBox1, s.FixtureItems, s.FixtureIndex);
    ui_->ListBox1->setVisible(s.SidePanel == ComplexSidePanel::Openings);
    SetLines(ui_->ListBox3, s.SlitItems, -1);
    ui_->ListBox3->setVisible(s.SidePanel == ComplexSidePanel::Slits);
    const bool sections = s.RadioGroup1Items.size() == 2;
    ui_->RadioGroup1->setVisible(sections);
    if (sections) {
        ui_->RadioGroup1Item0->setText(ToQString(s.RadioGroup1Items[0]));
        ui_->RadioGroup1Item1->setText(ToQString(s.RadioGroup1Items[1]));
        (s.RadioGroup1Index == 1 ? ui_->RadioGroup1Item1 : ui_->RadioGroup1Item0)->setChecked(true);
    }
    ui_->RadioGroup4->setVisible(s.SidePanel == ComplexSidePanel::Slits);
    (s.RadioGroup4Index == 1 ? ui_->RadioGroup4Item1 : ui_->RadioGroup4Item0)->setChecked(true);
    ui_->CheckBox2->setVisible(s.SidePanel == ComplexSidePanel::Openings && s.ComplexMode == kModeOpenings);
    ui_->CheckBox2->setChecked(s.CheckBox2Checked);
    ui_->Panel47->setText(ToQString(s.Panel47Caption));
    ui_->Panel47->setVisible(s.SidePanel == ComplexSidePanel::Slits);
    ui_->Panel56->setVisible(s.DataTableOpen);
    if (s.DataTableOpen) ShowTable();

    ShowScrollBar(ui_->ScrollBar1, s.ScrollBar1, s.PlanScrollBarsShown);
    ShowScrollBar(ui_->ScrollBar2, s.ScrollBar2, s.PlanScrollBarsShown);
    ShowViewPanels(s.Panels);
    ui_->Panel50->setVisible(s.SidePanelShown && s.SidePanel == ComplexSidePanel::PointMove);
    ui_->Edit23ms->setText(ToQString(s.MoveTextX));
    ui_->Edit22ms->setText(ToQString(s.MoveTextY));
    ShowThickeningPanel();
    ShowPlanFeedback();
    LayOutRangePanel();
    ShowSidePages();
}

void Tcomplex::ConnectSidePages() {
    for (auto [tab, handler] : {std::pair{ui_->Panel11, &ComplexMain::Panel11Click},
                                {ui_->Panel26, &ComplexMain::Panel26Click},
                                {ui_->Panel8, &ComplexMain::Panel8Click}})
        connect(tab, &QPushButton::clicked, this,
                [this, handler] { Run([this, handler] { (main_.*handler)(); }); });
}

void Tcomplex::ShowSidePages() {
    const ComplexWindowState& s = main_.State();
    ui_->Panel24->setVisible(s.SideTabsShown);
    ui_->Panel11->setText(ToQString(s.Panel11Caption));
    ui_->Panel26->setText(ToQString(s.Panel26Caption));
    ui_->Panel11->setVisible(s.Panel11Shown);
    ui_->Panel26->setVisible(s.Panel26Shown);
    ui_->Panel11->setChecked(s.PressedSideTab == ComplexSideTab::General);
    ui_->Panel26->setChecked(s.PressedSideTab == ComplexSideTab::Check);
    ui_->Panel8->setChecked(s.PressedSideTab == ComplexSideTab::Help);
    // The help and the check page take the place of the mode's list; a mode without the page
    // asked for keeps its list in view.
    const bool help = s.SidePageShown == ComplexSidePageShown::Help;
    if (help || s.SidePageShown == ComplexSidePageShown::Check)
        for (QWidget* page :
             std::initializer_list<QWidget*>{ui_->CheckBox9, ui_->CheckBox2, ui_->Edit4, ui_->ListBox1,
                                             ui_->ListBox3, ui_->Panel47, ui_->RadioGroup4})
            page->setVisible(false);
    ui_->Memo1->setVisible(help);
    QStringList lines;
    for (const std::string& line : s.HelpLines) lines << ToQString(line);
    const QString memo = lines.join(QLatin1Char('\n'));
    if (ui_->Memo1->toPlainText() != memo) ui_->Memo1->setPlainText(memo);
}

void Tcomplex::DrawFixtureV(int x, int y) {
    std::optional<GeoPoint> at;
    ui_->PaintBox2->DrawOver([&](Canvas& canvas) { at = DragFixtureOutline(mouse_, canvas, x, y); });
    if (!at) return;
    ui_->PaintBox1->DrawOver([&](Canvas& canvas) {
        DrawFixturePlanMarker(canvas, main_.State().View, mouse_.Floor(), main_.State().RepresentativeBeam,
                              at->x, planMarker_);
    });
}

void Tcomplex::TakeFixtureOutlineOff() {
    const ComplexWindowState& s = main_.State();
    if (s.ComplexMode != kModeOpenings || s.OpeningGhost != 0) return;
    ui_->PaintBox2->DrawOver([this](Canvas& canvas) { EraseFixtureOutline(mouse_, canvas); });
}

void Tcomplex::ShowThickeningPanel() {
    const ComplexWindowState& s = main_.State();
    const bool thickening = s.SidePanel == ComplexSidePanel::Thickening;
    ui_->Panel16->setVisible(thickening);
    ui_->Panel25->setVisible(thickening && s.SidePageShown == ComplexSidePageShown::Check);
    ui_->Button21->setVisible(s.SpecCommitShown);
    ui_->Label10->setText(ToQString(mouse_.Fields().Label10));
    SetText(ui_->edAtsu1, s.ThicknessText1);
    SetText(ui_->edAtsu2, s.ThicknessText2);
    SetText(ui_->Edit2, s.Thickening.StartText);
    SetText(ui_->Edit3, s.Thickening.EndText);
    const ThickeningPanelState& t = s.Thick;
    for (std::size_t i = 0; i < barRows_.size(); ++i) {
        const BarRowEdits& edits = barRows_[i];
        const BarRowEntries& row = t.Rows[i];
        const bool sameAsStirrups = i + 1 == 2 && t.SameAsStirrups;
        for (auto [edit, text] : {std::pair{edits.Name, &row.Name},
                                  {edits.Size, &row.Size},
                                  {edits.CountPitch, &row.CountPitch},
                                  {edits.Multiplier, &row.Multiplier},
                                  {edits.Formula, &row.Formula}}) {
            if (edit == nullptr) continue;
            SetText(edit, *text);
            const bool locked = sameAsStirrups && (edit == edits.Size || edit == edits.CountPitch);
            edit->setEnabled(row.Enabled && !locked);
        }
        edits.Ruled->setChecked(row.Ruled);
    }
    ui_->CheckBox3->setChecked(t.SameAsStirrups);
    ui_->cbIsCon->setChecked(t.ConcreteOn);
    ui_->cbIsKata->setChecked(t.FormworkOn);
    ui_->cbIsIron->setChecked(t.RebarOn);
    SetItems(ui_->cbConKind, s.ConcreteKindItems, t.ConcreteKindIndex);
    SetItems(ui_->cbKataKind, s.FormworkKindItems, t.FormworkKindIndex);
    if (sketch_ != nullptr) sketch_->update();
}

void Tcomplex::ShowMemo() {
    std::string memo;
    for (const std::string& line : main_.State().TableMemo) memo += line + "\n";
    ui_->Memo2->setPlainText(ToQString(memo));
}

void Tcomplex::ShowTable() {
    const ComplexWindowState& s = main_.State();
    QTableWidget* grid = ui_->StringGrid4;
    const QSignalBlocker block(grid);
    grid->setRowCount(static_cast<int>(s.TableCells.size()));
    for (std::size_t r = 0; r < s.TableCells.size(); ++r)
        for (int c = 0; c < kTableColumns; ++c) {
            auto* item = new QTableWidgetItem(ToQString(s.TableCells[r][static_cast<std::size_t>(c)]));
            if (r == 0 || c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);  // fixed
            grid->setItem(static_cast<int>(r), c, item);
        }
    grid->resizeColumnsToContents();  // whole captions and cells
    grid->scrollToTop();
    ui_->rgSlitGridMode1->setText(ToQString(s.ScopeItem1));
    (s.ScopeIndex == 1 ? ui_->rgSlitGridMode1 : ui_->rgSlitGridMode0)->setChecked(true);
    ui_->Label26->setText(ToQString(s.TableTitle));
    ui_->Label24->setText(ToQString(s.TableFloor));
    ui_->Label4->setText(ToQString(s.TableCount));
    ui_->Label18->setText(ToQString(s.TableHint));
    ui_->Button16->setText(ToQString(s.DeleteCaption));
    ui_->Button20->setText(ToQString(s.SpecChangeCaption));
    ui_->Button20->setVisible(s.SpecChangeShown);
    ShowMemo();
}

}  // namespace tesk
