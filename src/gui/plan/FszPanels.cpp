#include "gui/plan/FszPanels.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszFiles.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

constexpr int kCopyPanelWidth = 202;

// The combos of the entry panel with their field numbers; the first is the name.
struct ComboSpec {
    const char* name;
    int32_t field;
};
constexpr ComboSpec kCombos[] = {
    {"cbxSName", kFieldFirst},
    {"cbxSLSt", kFieldFirst},
    {"cbxSLEd", kFieldSecond},
};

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

}  // namespace

FszPanels::FszPanels(QWidget* parent, FszPlan& plan, std::filesystem::path dir, std::function<void()> changed,
                     std::function<void()> renewed)
    : QObject(parent),
      plan_(plan),
      dir_(std::move(dir)),
      changed_(std::move(changed)),
      renewed_(std::move(renewed)) {
    BuildCopyPanel(parent);
    BuildEntryPanel(parent);
}

template <class F>
void FszPanels::Run(F&& step) {
    // Whatever the plan routines leave unhandled ends in a message, never out of the handler.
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
    lbInfoCaption = new QLabel(pnInfo);
    lbInfoCaption->setObjectName(ToQString("lbInfoCaption"));
    box->addWidget(lbInfoCaption);
    for (const ComboSpec& spec : kCombos) {
        auto* combo = new QComboBox(pnInfo);
        combo->setObjectName(ToQString(spec.name));
        combo->setEditable(true);
        combo->installEventFilter(this);
        box->addWidget(combo);
        combos_.push_back({combo, spec.name, spec.field});
    }
    edSPWFormulaEntry = new QLineEdit(pnInfo);
    edSPWFormulaEntry->setObjectName(ToQString("edSPWFormulaEntry"));
    lbxSPW = new QListWidget(pnInfo);
    lbxSPW->setObjectName(ToQString("lbxSPW"));
    box->addWidget(edSPWFormulaEntry);
    box->addWidget(lbxSPW);
    edSPWFormulaEntry->installEventFilter(this);
    lbxSPW->installEventFilter(this);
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
    PullEntries();
    pnInfo->adjustSize();
    pnInfo->move(layout.left, layout.top);
    pnInfo->show();
    pnInfo->raise();
}

void FszPanels::HideInfo() {
    plan_.Panel.InfoPanelShown = false;
    pnInfo->hide();
}

void FszPanels::FocusEntry(const std::string& control) {
    for (const ValueCombo& c : combos_)
        if (control == c.name) c.box->setFocus();
    if (control == "edSPWFormulaEntry") edSPWFormulaEntry->setFocus();
}

void FszPanels::PushEntries() {
    FszPanel& panel = plan_.Panel;
    for (const ValueCombo& c : combos_)
        if (std::string* text = ComboText(panel, c.name)) *text = c.box->currentText().toStdString();
    panel.edSPWFormulaEntry = edSPWFormulaEntry->text().toStdString();
    panel.lbxSPWIndex = lbxSPW->currentRow();
}

void FszPanels::RefreshInfoPanel() {
    FillInfoPanel(plan_, target_, nullptr);
    PullEntries();
}

bool FszPanels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int32_t key = PassedKey(static_cast<QKeyEvent*>(event)->key());
    if (key == 0) return QObject::eventFilter(watched, event);
    // The typed texts go to the panel first, then the key runs on them.
    PushEntries();
    int32_t field = watched == lbxSPW ? kFieldList : kFieldFirst;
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

void FszPanels::PullEntries() {
    FszPanel& panel = plan_.Panel;
    for (const ValueCombo& c : combos_) {
        c.box->clear();
        if (const auto items = panel.ComboItems.find(c.name); items != panel.ComboItems.end())
            for (const auto& item : items->second) c.box->addItem(ToQString(item));
        if (const std::string* text = ComboText(panel, c.name)) c.box->setEditText(ToQString(*text));
    }
    edSPWFormulaEntry->setText(ToQString(panel.edSPWFormulaEntry));
    lbxSPW->clear();
    for (const auto& line : panel.lbxSPW) lbxSPW->addItem(ToQString(line));
    if (panel.lbxSPWIndex >= 0 && panel.lbxSPWIndex < lbxSPW->count())
        lbxSPW->setCurrentRow(panel.lbxSPWIndex);
}

}  // namespace tesk
