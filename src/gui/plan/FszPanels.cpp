#include "gui/plan/FszPanels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszEdit.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMouse.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

constexpr int kCopyPanelWidth = 202;
constexpr int kFixListWidth = 120;
constexpr int kCheckListWidth = 220;  // pnListName while it shows the dump

// What a button of a sub-panel does.
enum class Act {
    RevRefLine,
    Revolve,
    FCRefFace1,
    FCRefFace2,
    LineRefFace,
    SlantEnd,
    ExtSt,
    ExtEd,
    SBelow,
    OnLine,
    AngleEnd,
    None
};

enum class Ctl { Combo, Label, Button };

// The controls of the sub-panels of pnInfo, in their order; a combo with its field number.
struct ControlSpec {
    const char* panel;
    Ctl kind;
    const char* name;
    int32_t field = 0;
    const char* caption = "";
    Act act = Act::RevRefLine;
};
constexpr ControlSpec kControls[] = {
    {"pnInfoFCName", Ctl::Combo, "cbxFCName", kFieldFirst},
    {"pnInfoFCRefFace", Ctl::Combo, "cbxFCRefFace1", kFieldFirst},
    {"pnInfoFCRefFace", Ctl::Button, "bbFCRefFace1", 0, "面 ｾｯﾄ", Act::FCRefFace1},
    {"pnInfoFCRefFace", Ctl::Combo, "cbxFCRefFace2", kFieldSecond},
    {"pnInfoFCRefFace", Ctl::Button, "bbFCRefFace2", 0, "面 ｾｯﾄ", Act::FCRefFace2},
    {"pnInfoRev", Ctl::Button, "bbRevRefLine", 0, "軸", Act::RevRefLine},
    {"pnInfoRev", Ctl::Button, "bbRevolve", 0, "回 転", Act::Revolve},
    {"pnInfoFCHigh", Ctl::Label, "lbFCHeight"},
    {"pnInfoFCHigh", Ctl::Combo, "cbxFCHeight", kFieldFirst},
    {"pnInfoSetBack", Ctl::Combo, "cbxSetBackX", kFieldFirst},
    {"pnInfoSetBack", Ctl::Combo, "cbxSetBackY", kFieldSecond},
    {"pnInfoSetBack", Ctl::Combo, "cbxSetBackH", kFieldThird},
    {"pnInfoGL", Ctl::Combo, "cbxGL", kFieldFirst},
    {"pnInfoMsg", Ctl::Label, "pnInfoMsg1"},
    {"pnInfoMsg", Ctl::Label, "pnInfoMsg2"},
    {"pnInfoSlantHigh", Ctl::Combo, "cbxSlantHigh", kFieldFirst},
    {"pnInfoSlantHigh", Ctl::Button, "bbSlantEnd", 0, "傾斜入力終了", Act::SlantEnd},
    {"pnInfoGName", Ctl::Combo, "cbxGName", kFieldFirst},
    {"pnInfoGRefFace", Ctl::Combo, "cbxGRefFace", kFieldFirst},
    {"pnInfoGRefFace", Ctl::Button, "bbGRefFace", 0, "面 ｾｯﾄ", Act::LineRefFace},
    {"pnInfoGSL", Ctl::Combo, "cbxSLSt", kFieldFirst},
    {"pnInfoGSL", Ctl::Combo, "cbxSLEd", kFieldSecond},
    {"pnInfoGExt", Ctl::Button, "bbExtSt", 0, "端  部", Act::ExtSt},
    {"pnInfoGExt", Ctl::Label, "lbExtSt"},
    {"pnInfoGExt", Ctl::Button, "bbExtEd", 0, "端  部", Act::ExtEd},
    {"pnInfoGExt", Ctl::Label, "lbExtEd"},
    {"pnInfoSpan", Ctl::Label, "lbSpanStName"},
    {"pnInfoSName", Ctl::Combo, "cbxSName", kFieldFirst},
    {"pnInfoSLevel", Ctl::Combo, "cbxSLevel", kFieldFirst},
    {"pnInfoSBelow", Ctl::Button, "bbSBelow", 0, "底処理", Act::SBelow},
    {"pnInfoWName", Ctl::Combo, "cbxWName", kFieldFirst},
    {"pnInfoWRefFace", Ctl::Combo, "cbxWRefFace", kFieldFirst},
    {"pnInfoWRefFace", Ctl::Button, "bbWRefFace", 0, "面 ｾｯﾄ", Act::LineRefFace},
    {"pnINfoWHigh", Ctl::Combo, "cbxWallHeightSt", kFieldFirst},
    {"pnINfoWHigh", Ctl::Combo, "cbxWallHeightEd", kFieldSecond},
    {"pnInfoWCB", Ctl::Combo, "cbxWCBD", kFieldFirst},
    {"pnInfoWCB", Ctl::Combo, "cbxWCBN", kFieldSecond},
    {"pnInfoXingAddOn", Ctl::Button, "bbXingAddOnLine", 0, "実  長", Act::OnLine},
    {"pnInfoXingAddOn", Ctl::Combo, "cbxXingAddOnLine", kFieldFirst},
    {"pnInfoAngleLn", Ctl::Combo, "cbxAngleLen", kFieldFirst},
    {"pnInfoAngleLn", Ctl::Button, "bbAngleLen", 0, kFszAngleEndRed, Act::AngleEnd},
    {"pnInfoAngleLn", Ctl::Combo, "cbxAngle", kFieldSecond},
    {"pnInfoAngleLn", Ctl::Button, "bbAngle", 0, "角度", Act::None},
    {"pnInfoXingAddOff", Ctl::Combo, "cbxAddXingX", kFieldFirst},
    {"pnInfoXingAddOff", Ctl::Combo, "cbxAddXingY", kFieldSecond},
    {"pnInfoR", Ctl::Combo, "cbxGBWR", kFieldFirst},
    {"pnInfoStreet", Ctl::Combo, "cbxStreetName", kFieldFirst},
};

// The texts of the sub-panels' labels.
struct LabelText {
    const char* name;
    std::string FszPanel::*text;
};
constexpr LabelText kLabels[] = {
    {"lbFCHeight", &FszPanel::lbFCHeight}, {"lbExtSt", &FszPanel::lbExtSt},
    {"lbExtEd", &FszPanel::lbExtEd},       {"lbSpanStName", &FszPanel::lbSpanStName},
    {"pnInfoMsg1", &FszPanel::pnInfoMsg1}, {"pnInfoMsg2", &FszPanel::pnInfoMsg2},
};

void RunButton(FszPlan& plan, FszFunctions& functions, FszFacePlacer& placer, Act act,
               const FszInfoTarget& target) {
    switch (act) {
        case Act::RevRefLine:
            return PanelButtonClick(plan, placer, FszPanelButton::RevRefLine, target);
        case Act::Revolve:
            return PanelButtonClick(plan, placer, FszPanelButton::Revolve, target);
        case Act::FCRefFace1:
            return PanelButtonClick(plan, placer, FszPanelButton::FCRefFace1, target);
        case Act::FCRefFace2:
            return PanelButtonClick(plan, placer, FszPanelButton::FCRefFace2, target);
        case Act::LineRefFace:
            return PanelButtonClick(plan, placer, FszPanelButton::LineRefFace, target);
        case Act::SlantEnd:
            return PanelButtonClick(plan, placer, FszPanelButton::SlantEnd, target);
        case Act::ExtSt:
            return ToggleBeamEnd(plan, false);
        case Act::ExtEd:
            return ToggleBeamEnd(plan, true);
        case Act::SBelow:
            return NextBelowChoice(plan);
        case Act::OnLine:
            return NextOnLineMode(plan);
        case Act::AngleEnd:
            return functions.bbAngleLenClick();
        case Act::None:
            return;
    }
}

// The key code the panel's fields pass on, or 0 for a key left to the control.
int32_t PassedKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Escape:
            return kKeyEsc;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Delete:
            return kKeyDelete;
        default:
            return 0;
    }
}

// The list shows the lines (refilled only when they changed) with the line at `index` current.
void ShowLines(QListWidget* list, const std::vector<std::string>& lines, int32_t index) {
    bool same = list->count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == ToQString(lines[static_cast<std::size_t>(i)]);
    if (!same) {
        list->clear();
        for (const auto& line : lines) list->addItem(ToQString(line));
    }
    if (index >= 0 && index < list->count()) list->setCurrentRow(index);
}

void SetText(QLineEdit* edit, const std::string& text) {
    if (edit->text() != ToQString(text)) edit->setText(ToQString(text));
}

QString Background(uint32_t rgb) {
    return QStringLiteral("background-color: #%1;").arg(rgb, 6, 16, QLatin1Char('0'));
}

// A new panel of that name laid out as a row or column without margins.
template <class Layout = QVBoxLayout>
Layout* NewPanel(QWidget*& panel, QWidget* parent, const char* name) {
    panel = new QWidget(parent);
    panel->setObjectName(ToQString(name));
    auto* layout = new Layout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

}  // namespace

FszPanels::FszPanels(QWidget* parent, FszPlan& plan, FszMouse& mouse, FszFunctions& buttons,
                     const FszFunctionState& functions, bool& faceMarksShown, std::filesystem::path dir,
                     std::function<void()> changed, std::function<void()> renewed)
    : QObject(parent),
      plan_(plan),
      mouse_(mouse),
      buttons_(buttons),
      functions_(functions),
      dir_(std::move(dir)),
      changed_(std::move(changed)),
      renewed_(std::move(renewed)),
      faceMarksShown_(faceMarksShown),
      markers_(plan, faceMarksShown) {
    BuildCopyPanel(parent);
    BuildEntryPanel(parent);
    BuildSidePanel(parent);
    BuildHiddenControls(parent);
}

template <class F>
void FszPanels::Run(F&& step) {
    // What was typed goes with the press; whatever the plan routines leave unhandled ends in a
    // message, never out of the handler.
    PushEntries();
    try {
        step();
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
    }
    PullCopy();
    PullEntries();
    changed_();
}

void FszPanels::BuildCopyPanel(QWidget* parent) {
    pnFzDataCopy = new QWidget(parent);
    pnFzDataCopy->setObjectName(ToQString("pnFzDataCopy"));
    pnFzDataCopy->setFixedWidth(kCopyPanelWidth);
    pnFzDataCopy->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(pnFzDataCopy);
    lbCurrentFLinCopy = new QLabel(pnFzDataCopy);
    lbCurrentFLinCopy->setObjectName(ToQString("lbCurrentFLinCopy"));
    box->addWidget(lbCurrentFLinCopy);
    rgCopyCondition = new QButtonGroup(pnFzDataCopy);
    const char* items[] = {"他階から", "他 階 へ"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(ToQString(items[i]), pnFzDataCopy);
        radio->setObjectName(ToQString(i == 0 ? "rgCopyCondition0" : "rgCopyCondition1"));
        rgCopyCondition->addButton(radio, i);
        box->addWidget(radio);
    }
    connect(rgCopyCondition, &QButtonGroup::idClicked, this, [this](int id) {
        if (!pulling_) Run([&] { SetCopyCondition(copy_, id); });
    });
    lbxFzDataCopy = new QListWidget(pnFzDataCopy);
    lbxFzDataCopy->setObjectName(ToQString("lbxFzDataCopy"));
    connect(lbxFzDataCopy, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!pulling_) Run([&] { ClickCopyItem(copy_, lbxFzDataCopy->row(item)); });
    });
    box->addWidget(lbxFzDataCopy);
    bbFzCopyExec = new QPushButton(ToQString("実    行"), pnFzDataCopy);
    bbFzCopyExec->setObjectName(ToQString("bbFzCopyExec"));
    connect(bbFzCopyExec, &QPushButton::clicked, this,
            [this] { Run([&] { ExecuteFloorCopy(plan_, dir_, copy_); }); });
    box->addWidget(bbFzCopyExec);
    bbFzCopyCancel = new QPushButton(ToQString("キャンセル"), pnFzDataCopy);
    bbFzCopyCancel->setObjectName(ToQString("bbFzCopyCancel"));
    connect(bbFzCopyCancel, &QPushButton::clicked, this, [this] {
        Run([&] {
            LoadPlanFloor(plan_, dir_);
            copy_.Shown = false;
        });
    });
    box->addWidget(bbFzCopyCancel);
    pnFzDataCopy->hide();
}

void FszPanels::BuildEntryPanel(QWidget* parent) {
    pnInfo = new QWidget(parent);
    pnInfo->setObjectName(ToQString("pnInfo"));
    pnInfo->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(pnInfo);
    auto* head = new QHBoxLayout;
    lbInfoCaption = new QLabel(pnInfo);
    lbInfoCaption->setObjectName(ToQString("lbInfoCaption"));
    head->addWidget(lbInfoCaption, 1);
    cbComrade = new QCheckBox(ToQString("同"), pnInfo);
    cbComrade->setObjectName(ToQString("cbComrade"));
    cbComrade->setToolTip(ToQString("同じメンバー表示"));
    cbComrade->setFocusPolicy(Qt::NoFocus);
    connect(cbComrade, &QCheckBox::clicked, this, [this](bool on) { Run([&] { ComradeClick(plan_, on); }); });
    head->addWidget(cbComrade);
    box->addLayout(head);
    for (const char* name : kFszInfoSubPanels) {
        QWidget* sub = nullptr;
        NewPanel(sub, pnInfo, name);
        sub->hide();
        box->addWidget(sub);
        subPanels_.emplace(name, sub);
    }
    auto rowsOf = [&](const char* panel) {
        return static_cast<QVBoxLayout*>(subPanels_.at(panel)->layout());
    };
    for (const ControlSpec& spec : kControls) {
        QWidget* sub = subPanels_.at(spec.panel);
        QWidget* control = nullptr;
        switch (spec.kind) {
            case Ctl::Combo: {
                auto* combo = new QComboBox(sub);
                combo->setEditable(true);
                combo->installEventFilter(this);
                combos_.push_back({combo, spec.name, spec.field, {}});
                control = combo;
                break;
            }
            case Ctl::Label: {
                auto* label = new QLabel(sub);
                for (const LabelText& l : kLabels)
                    if (std::string_view(l.name) == spec.name) labels_.emplace_back(label, l.text);
                control = label;
                break;
            }
            case Ctl::Button: {
                auto* button = new QPushButton(ToQString(spec.caption), sub);
                button->setFocusPolicy(Qt::NoFocus);
                const Act act = spec.act;
                if (act != Act::None)
                    connect(button, &QPushButton::clicked, this, [this, act] {
                        Run([&] { RunButton(plan_, buttons_, markers_, act, target_); });
                    });
                if (act == Act::OnLine) bbXingAddOnLine = button;
                if (act == Act::AngleEnd) bbAngleLen = button;
                control = button;
                break;
            }
        }
        control->setObjectName(ToQString(spec.name));
        rowsOf(spec.panel)->addWidget(control);
    }
    cbBelow = new QComboBox(subPanels_.at("pnInfoSBelow"));
    cbBelow->setObjectName(ToQString("cbBelow"));
    for (const char* item : kBelowChoiceItems) cbBelow->addItem(ToQString(item));
    connect(cbBelow, &QComboBox::activated, this,
            [this](int index) { Run([&] { ChooseBelow(plan_, index); }); });
    rowsOf("pnInfoSBelow")->addWidget(cbBelow);

    // The list sub-panel: the member's openings or steps, the entry row under them and the
    // warning that the list is full.
    QWidget* fix = subPanels_.at(kInfoListPanel);
    lbxSPW = new QListWidget(fix);
    lbxSPW->setObjectName(ToQString("lbxSPW"));
    lbxSPW->installEventFilter(this);
    lbxSPW->viewport()->installEventFilter(this);
    rowsOf(kInfoListPanel)->addWidget(lbxSPW);
    lbSPWEntryCaption = new QLabel(fix);
    lbSPWEntryCaption->setObjectName(ToQString("lbSPWEntryCaption"));
    rowsOf(kInfoListPanel)->addWidget(lbSPWEntryCaption);
    auto* entry = NewPanel<QHBoxLayout>(pnSPWEntry, fix, "pnSPWEntry");
    pnSPWLocateEntry = new QLabel(pnSPWEntry);
    pnSPWLocateEntry->setObjectName(ToQString("pnSPWLocateEntry"));
    edSPWFormulaEntry = new QLineEdit(pnSPWEntry);
    edSPWFormulaEntry->setObjectName(ToQString("edSPWFormulaEntry"));
    edSPWFormulaEntry->installEventFilter(this);
    pnSPWMultiEntry = new QLabel(pnSPWEntry);
    pnSPWMultiEntry->setObjectName(ToQString("pnSPWMultiEntry"));
    entry->addWidget(pnSPWLocateEntry);
    entry->addWidget(edSPWFormulaEntry, 1);
    entry->addWidget(pnSPWMultiEntry);
    rowsOf(kInfoListPanel)->addWidget(pnSPWEntry);
    lbInfoFixWarn = new QLabel(ToQString(kRegistrationLimitText), fix);
    lbInfoFixWarn->setObjectName(ToQString("lbInfoFixWarn"));
    rowsOf(kInfoListPanel)->addWidget(lbInfoFixWarn);
}

void FszPanels::BuildSidePanel(QWidget* parent) {
    auto* column = NewPanel(pnSide, parent, "pnSide");
    auto* names = NewPanel(pnListName, pnSide, "pnListName");
    Label3 = new QLabel(pnListName);
    Label3->setObjectName(ToQString("Label3"));
    lbxListName = new QListWidget(pnListName);
    lbxListName->setObjectName(ToQString("lbxListName"));
    lbxListName->viewport()->installEventFilter(this);
    connect(lbxListName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { plan_.Panel.lbxListNameIndex = lbxListName->row(item); });
    names->addWidget(Label3);
    names->addWidget(lbxListName, 1);
    sgrCheck = new QTableWidget(0, 3, pnListName);
    sgrCheck->setObjectName(ToQString("sgrCheck"));
    sgrCheck->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrCheck->hide();
    names->addWidget(sgrCheck, 1);
    column->addWidget(pnListName, 1);

    BuildFixList(pnSide);
    column->addWidget(pnFixList, 1);
    BuildRenamePanel(pnSide);
    column->addWidget(Panel30);
    pnSide->hide();
}

void FszPanels::BuildFixList(QWidget* parent) {
    auto* column = NewPanel(pnFixList, parent, "pnFixList");
    pnFixList->setFixedWidth(kFixListWidth);
    lbFixCaption = new QLabel(pnFixList);
    lbFixCaption->setObjectName(ToQString("lbFixCaption"));
    column->addWidget(lbFixCaption);
    // A block of numbered buttons, `columns` a row, each passing its number to `click`.
    auto buttons = [&](int count, int columns, auto caption, const char* name, auto click,
                       std::vector<QPushButton*>& out) {
        auto* grid = new QGridLayout;
        grid->setSpacing(1);
        for (int n = 1; n <= count; ++n) {
            auto* b = new QPushButton(caption(n), pnFixList);
            b->setObjectName(QString::fromLatin1(name) + QString::number(n));
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [click, n] { click(n); });
            grid->addWidget(b, (n - 1) / columns, (n - 1) % columns);
            out.push_back(b);
        }
        column->addLayout(grid);
    };
    // Positions 1..9 as a 3 x 3 block, then A B C and D E F.
    buttons(
        kOpeningPositions, 3, [](int n) { return QString(QChar::fromLatin1(LocationCode(n))); }, "pnFix",
        [this](int n) {
            Run([&] { SelectOpeningPosition(plan_, opening_, n); });
            FocusEntry(plan_.Panel.FocusedControl);
        },
        positions_);
    lbFixReBar = new QLabel(pnFixList);
    lbFixReBar->setObjectName(ToQString("lbFixReBar"));
    lbFixReBar->setToolTip(ToQString("縦＋横＋斜の本数"));
    column->addWidget(lbFixReBar);
    lbFixLegend = new QLabel(pnFixList);
    lbFixLegend->setObjectName(ToQString("lbFixLegend"));
    column->addWidget(lbFixLegend);
    lbFixCount = new QLabel(pnFixList);
    lbFixCount->setObjectName(ToQString("lbFixCount"));
    column->addWidget(lbFixCount);
    buttons(
        kOpeningMultipliers, 5, [](int n) { return QStringLiteral("x%1").arg(n); }, "bbMul",
        [this](int n) { Run([&] { SelectOpeningMultiplier(plan_, n); }); }, multipliers_);
    auto makeList = [&](const char* name, std::vector<std::string> FszPanel::*lines) {
        auto* list = new QListWidget(pnFixList);
        list->setObjectName(ToQString(name));
        connect(list, &QListWidget::itemClicked, this, [this, list, lines](QListWidgetItem* item) {
            const int32_t row = list->row(item);
            Run([&] {
                if (lines == &FszPanel::lbxFixList)
                    ClickFixListLine(plan_, rename_, row);
                else
                    PickOpeningText(plan_, plan_.Panel.*lines, row);
            });
            FocusEntry(rename_.RenameActive != 0 && lines == &FszPanel::lbxFixList
                           ? rename_.FocusedControl
                           : plan_.Panel.FocusedControl);
        });
        column->addWidget(list, 1);
        return list;
    };
    lbxFixList = makeList("lbxFixList", &FszPanel::lbxFixList);
    lbxSPOPen = makeList("lbxSPOPen", &FszPanel::lbxSPOPen);
    lbxSPStep = makeList("lbxSPStep", &FszPanel::lbxSPStep);
}

void FszPanels::BuildRenamePanel(QWidget* parent) {
    auto* rows = NewPanel(Panel30, parent, "Panel30");
    Panel31 = new QPushButton(Panel30);
    Panel31->setObjectName(ToQString("Panel31"));
    Panel31->setToolTip(ToQString("入力済みの名称を他の名称に置き換えます。"));
    Panel31->setFocusPolicy(Qt::NoFocus);
    rows->addWidget(Panel31);
    auto* names = new QHBoxLayout;
    edNameBefore = new QLineEdit(Panel30);
    edNameBefore->setObjectName(ToQString("edNameBefore"));
    edNameAfter = new QLineEdit(Panel30);
    edNameAfter->setObjectName(ToQString("edNameAfter"));
    names->addWidget(edNameBefore);
    names->addWidget(new QLabel(ToQString("⇒"), Panel30));
    names->addWidget(edNameAfter);
    rows->addLayout(names);
    Panel32 = new QPushButton(ToQString("実行"), Panel30);
    Panel32->setObjectName(ToQString("Panel32"));
    Panel32->setFocusPolicy(Qt::NoFocus);
    rows->addWidget(Panel32);
    Label7 = new QLabel(Panel30);
    Label7->setObjectName(ToQString("Label7"));
    rows->addWidget(Label7);
    connect(Panel31, &QPushButton::clicked, this, [this] {
        Run([&] { ToggleRenameMode(rename_); });
        FocusEntry(rename_.FocusedControl);
    });
    connect(Panel32, &QPushButton::clicked, this, [this] { Run([&] { RenameOpenings(plan_, rename_); }); });
}

void FszPanels::BuildHiddenControls(QWidget* parent) {
    // The face marks let the plan's mouse events through.
    auto dot = [&](const char* name, const char* colour) {
        auto* label = new QLabel(ToQString("◆"), parent);
        label->setObjectName(ToQString(name));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;").arg(colour).arg(kFaceDotWidth));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        return label;
    };
    lbFaceDot1 = dot("lbFaceDot1", "red");
    lbFaceDot2 = dot("lbFaceDot2", "lime");
    btCheck1 = new QPushButton(parent);
    btCheck1->setObjectName(ToQString("btCheck1"));
    btCheck1->setFixedWidth(0);
    btCheck1->setFocusPolicy(Qt::NoFocus);
    connect(btCheck1, &QPushButton::clicked, this, [this] { ShowCheckDump(); });
    edspnlength = new QLineEdit(parent);
    edspnlength->setObjectName(ToQString("edspnlength"));
    edspnlength->setFixedWidth(0);
    edspnlength->setFocusPolicy(Qt::NoFocus);
    edspnlength->installEventFilter(this);
    edDumyDel = new QLineEdit(parent);
    edDumyDel->setObjectName(ToQString(kFszFocusField));
    edDumyDel->setFixedWidth(0);
    edDumyDel->installEventFilter(this);
}

void FszPanels::ShowCheckDump() {
    sgrCheck->clearContents();
    sgrCheck->setRowCount(static_cast<int>(kCheckGridRows));
    const std::vector<FszCheckRow> rows = CheckDump(plan_);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sgrCheck->setItem(static_cast<int>(r), static_cast<int>(c),
                                  new QTableWidgetItem(ToQString(rows[r][c])));
    checkShown_ = true;
    PullSide();
}

void FszPanels::OpenCopy(bool floorRefused) {
    Run([&] { OpenFloorCopy(plan_, dir_, copy_, !floorRefused); });
}

void FszPanels::ResetFloor() {
    Run([&] {
        if (ResetFloorToGrid(plan_, dir_)) renewed_();
    });
}

void FszPanels::SetTarget(const FszInfoTarget& target) {
    target_ = target;
    RefreshInfoPanel();
}

void FszPanels::ShowTarget(const FszInfoTarget& target) {
    target_ = target;
    PullEntries();
}

void FszPanels::ShowInfo(const FszInfoPanelLayout& layout) {
    plan_.Panel.InfoPanelShown = true;
    lbInfoCaption->setText(ToQString(layout.caption));
    for (const auto& [name, sub] : subPanels_) sub->setVisible(layout.subPanel && name == layout.subPanel);
    pnSPWEntry->setVisible(layout.entryRowHeight > 0);
    lbSPWEntryCaption->setVisible(layout.entryRowHeight > 0);
    lbInfoFixWarn->setVisible(layout.limitHeight > 0);
    PullEntries();
    pnInfo->adjustSize();
    pnInfo->move(layout.left, layout.top);
    pnInfo->show();
    pnInfo->raise();
}

void FszPanels::HideInfo() {
    plan_.Panel.InfoPanelShown = false;
    pnInfo->hide();
    faceMarksShown_ = false;
    PullMarkers();
}

void FszPanels::FocusEntry(const std::string& control) {
    if (control.empty()) return;
    for (QWidget* panel : {pnInfo, pnSide})
        if (auto* w = panel->findChild<QWidget*>(ToQString(control))) {
            w->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->end(false);
            return;
        }
    if (edDumyDel->objectName() == ToQString(control)) edDumyDel->setFocus();
}

void FszPanels::PushEntries() {
    FszPanel& panel = plan_.Panel;
    for (const ValueCombo& c : combos_)
        if (std::string* text = ComboText(panel, c.name)) *text = c.box->currentText().toStdString();
    panel.edSPWFormulaEntry = edSPWFormulaEntry->text().toStdString();
    panel.lbxSPWIndex = lbxSPW->currentRow();
    rename_.NameBefore = edNameBefore->text().toStdString();
    rename_.NameAfter = edNameAfter->text().toStdString();
}

void FszPanels::RefreshInfoPanel() {
    FillInfoPanel(plan_, target_, &markers_);
    PullEntries();
}

void FszPanels::MergeStreets() { tesk::MergeStreets(plan_, mouse_.s.Chain); }

void FszPanels::ArcReady() { mouse_.ArcMade(); }

bool FszPanels::eventFilter(QObject* watched, QEvent* event) {
    // A right release on lbxListName applies the line under the cursor; on lbxSPW it deletes
    // a wall's opening.
    const bool rightRelease = event->type() == QEvent::MouseButtonRelease &&
                              static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    auto rowUnder = [&](QListWidget* list) {
        return list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
    };
    if (rightRelease && watched == lbxListName->viewport()) {
        if (const int row = rowUnder(lbxListName); row >= 0) {
            lbxListName->setCurrentRow(row);
            plan_.Panel.lbxListNameIndex = row;
        }
        Run([&] { ApplyListName(plan_, nullptr); });
        return true;
    }
    if (rightRelease && watched == lbxSPW->viewport()) {
        const int row = rowUnder(lbxSPW);
        Run([&] { OpeningListRightRelease(plan_, row); });
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    if (watched == edspnlength) {
        Run([&] { tesk::MergeSpans(plan_, plan_.HoverStreet); });
        return true;
    }
    const int32_t key = PassedKey(static_cast<QKeyEvent*>(event)->key());
    // Between entries Esc goes on to the window, which ends the mouse's input as well.
    if (key == 0 || (watched == edDumyDel && key != kKeyEnter)) return QObject::eventFilter(watched, event);
    // The typed texts go to the panel first (Run), then the key runs on them.
    int32_t field = watched == lbxSPW ? kFieldList : watched == edDumyDel ? kFieldHidden : kFieldFirst;
    for (const ValueCombo& c : combos_)
        if (watched == c.box) field = c.field;
    Run([&] { InfoPanelKeyDown(plan_, *this, key, field, target_); });
    if (plan_.Panel.InfoPanelShown) FocusEntry(plan_.Panel.FocusedControl);
    return true;
}

void FszPanels::PullCopy() {
    pulling_ = true;
    lbCurrentFLinCopy->setText(ToQString(copy_.CurrentFloorName));
    if (auto* b = rgCopyCondition->button(copy_.Condition)) b->setChecked(true);
    lbxFzDataCopy->setSelectionMode(copy_.MultiSelect ? QAbstractItemView::MultiSelection
                                                      : QAbstractItemView::SingleSelection);
    if (lbxFzDataCopy->count() != static_cast<int>(copy_.Items.size())) {
        lbxFzDataCopy->clear();
        for (const auto& item : copy_.Items) lbxFzDataCopy->addItem(ToQString(item));
    }
    for (int i = 0; i < lbxFzDataCopy->count(); ++i)
        lbxFzDataCopy->item(i)->setSelected(static_cast<std::size_t>(i) < copy_.Selected.size() &&
                                            copy_.Selected[static_cast<std::size_t>(i)]);
    pnFzDataCopy->setVisible(copy_.Shown);
    pulling_ = false;
}

// Runs on every hover move: a combo's list is refilled only when it changed.
void FszPanels::PullEntries() {
    static const std::vector<std::string> none;
    FszPanel& panel = plan_.Panel;
    for (ValueCombo& c : combos_) {
        const auto items = panel.ComboItems.find(c.name);
        const std::vector<std::string>& wanted = items == panel.ComboItems.end() ? none : items->second;
        const std::string* text = ComboText(panel, c.name);
        if (wanted != c.items) {
            c.items = wanted;
            c.box->clear();
            for (const auto& item : wanted) c.box->addItem(ToQString(item));
            c.box->setEditText(QString());
        }
        if (text && c.box->currentText() != ToQString(*text)) c.box->setEditText(ToQString(*text));
    }
    for (const auto& [label, field] : labels_) label->setText(ToQString(panel.*field));
    bbXingAddOnLine->setText(
        ToQString(panel.bbXingAddOnLineCaption.empty() ? "実  長" : panel.bbXingAddOnLineCaption));
    if (panel.cbBelowIndex >= 0 && panel.cbBelowIndex < cbBelow->count())
        cbBelow->setCurrentIndex(panel.cbBelowIndex);
    cbComrade->setChecked(panel.cbComrade);
    bbAngleLen->setText(ToQString(functions_.AngleEndCaption));
    bbAngleLen->setStyleSheet(functions_.AngleEndRed ? QStringLiteral("color: red;")
                                                     : QStringLiteral("color: green;"));
    lbSPWEntryCaption->setText(ToQString(opening_.EntryCaption));
    pnSPWLocateEntry->setText(ToQString(panel.pnSPWLocateEntry));
    SetText(edSPWFormulaEntry, panel.edSPWFormulaEntry);
    pnSPWMultiEntry->setText(ToQString(panel.pnSPWMultiEntry));
    pnSPWMultiEntry->setVisible(functions_.FixList.MultiplierShown && functions_.OpeningMultiplierShown);
    ShowLines(lbxSPW, panel.lbxSPW, panel.lbxSPWIndex);
}

void FszPanels::PullSide() {
    const FszPanel& panel = plan_.Panel;
    const bool names = functions_.NameList != FszNameListKind::None;
    pnListName->setVisible(names || checkShown_);
    Label3->setVisible(names);
    lbxListName->setVisible(names);
    sgrCheck->setVisible(checkShown_);
    int width = std::max(functions_.NameListWidth, 1);
    if (names) {
        Label3->setText(ToQString(panel.Label3));
        ShowLines(lbxListName, panel.lbxListName, panel.lbxListNameIndex);
        // Wide enough for the longest line with its sizes, beside the list's own scroll bar.
        width = std::max(width, lbxListName->sizeHintForColumn(0) + 2 * lbxListName->frameWidth() +
                                    lbxListName->verticalScrollBar()->sizeHint().width() + 4);
    }
    pnListName->setFixedWidth(checkShown_ ? kCheckListWidth : width);
    const FszFixListForm& form = functions_.FixList;
    pnFixList->setVisible(form.Shown);
    if (form.Shown) {
        lbFixCaption->setText(ToQString(form.Caption));
        lbFixLegend->setText(ToQString(form.Legend));
        lbFixCount->setText(ToQString(form.CountCaption));
        lbFixReBar->setText(ToQString(opening_.lbFixReBar));
        for (int n = 1; n <= kOpeningPositions; ++n)
            positions_[static_cast<std::size_t>(n - 1)]->setStyleSheet(
                n == plan_.OpeningPosition ? Background(form.PositionColour) : QString());
        for (QPushButton* b : multipliers_) b->setVisible(form.MultiplierShown);
        lbxFixList->setVisible(form.List == FszFixListKind::WallOpenings);
        lbxSPOPen->setVisible(form.List == FszFixListKind::SlabOpenings);
        lbxSPStep->setVisible(form.List == FszFixListKind::SlabSteps);
        ShowLines(lbxFixList, panel.lbxFixList, panel.lbxFixListIndex);
        ShowLines(lbxSPOPen, panel.lbxSPOPen, panel.lbxSPOPenIndex);
        ShowLines(lbxSPStep, panel.lbxSPStep, panel.lbxSPStepIndex);
    }
    const bool renaming = functions_.RenamePanelHeight > 0;
    Panel30->setVisible(renaming);
    Panel31->setText(ToQString(rename_.Caption));
    Panel31->setStyleSheet(rename_.Yellow ? QStringLiteral("background-color: yellow;") : QString());
    SetText(edNameBefore, rename_.NameBefore);
    SetText(edNameAfter, rename_.NameAfter);
    Label7->setText(ToQString(rename_.Label7));
    pnSide->setVisible(names || checkShown_ || form.Shown || renaming);
}

void FszPanels::PullMarkers() {
    const std::array<const FszFaceDot*, 2> dots{&markers_.Dot1, &markers_.Dot2};
    const std::array<QLabel*, 2> labels{lbFaceDot1, lbFaceDot2};
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const bool on = faceMarksShown_ && dots[i]->placed;
        if (on) {
            labels[i]->setGeometry(dots[i]->left, dots[i]->top, dots[i]->width, dots[i]->width);
            labels[i]->raise();
        }
        labels[i]->setVisible(on);
    }
}

void FszPanels::FunctionChosen() {
    opening_.EntryCaption = functions_.FixList.EntryCaption;
    checkShown_ = false;
}

}  // namespace tesk
