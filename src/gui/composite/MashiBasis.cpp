#include "gui/composite/MashiBasis.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "core/base/Messages.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "ui_MashiBasis.h"

namespace tesk {
namespace {

constexpr const char* kSlitSheetStem = "構造スリット仕様";
constexpr const char kGroupLetters[] = "abcdefgh";

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

// The radio buttons of a box, numbered from 0 in their order in the form.
QButtonGroup* RadioGroupOf(QWidget* owner, QGroupBox* box) {
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (QRadioButton* b : box->findChildren<QRadioButton*>()) group->addButton(b, id++);
    return group;
}

void Check(QButtonGroup* group, int id) {
    if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

}  // namespace

TMashiBasisform::TMashiBasisform(CompositeRules& rules, int32_t& rulesPage, int32_t complexMode,
                                 const WallLstRecord& workWall, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TMashiBasisform>()),
      rules_(rules),
      rulesPage_(rulesPage),
      complexMode_(complexMode),
      workWall_(workWall) {
    ui_->setupUi(this);
    // The form's size, within the screen; the pages scroll in what is left.
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    ui_->Panel1->setStyleSheet("#Panel1 { background-color: white; }");
    pageButtons_ = {ui_->BitBtn1, ui_->BitBtn2, ui_->BitBtn3};
    for (int page = kThickeningPage; page <= kDoubleSlitPage; ++page)
        connect(pageButtons_[static_cast<std::size_t>(page - 1)], &QPushButton::clicked, this,
                [this, page] { ShowPage(page); });

    cornerDia_ = RadioGroupOf(this, ui_->RadioGroup13);
    cornerCount_ = RadioGroupOf(this, ui_->RadioGroup14);
    connect(cornerDia_, &QButtonGroup::idClicked, this, [this] { EnableCornerFields(); });
    connect(cornerCount_, &QButtonGroup::idClicked, this, [this] { EnableCornerFields(); });
    connect(ui_->edD16, &QLineEdit::editingFinished, this, [this] {
        if (!CornerBarValid(Text(ui_->edD16))) Messages().Error(kCornerBarMessage);
    });
    const std::pair<QLineEdit*, QLineEdit*> enterMoves[] = {
        {ui_->ed3, ui_->ed0},     {ui_->ed0, ui_->ed0Sub},  {ui_->ed0Sub, ui_->ed35a},
        {ui_->ed35a, ui_->edma},  {ui_->edma, ui_->ed35aa}, {ui_->ed35aa, ui_->edmaa},
        {ui_->edmaa, ui_->ed35b}, {ui_->ed35b, ui_->ed35c}, {ui_->ed35c, ui_->edmcc}};
    for (auto [from, to] : enterMoves) connect(from, &QLineEdit::returnPressed, to, [to] { to->setFocus(); });
    connect(ui_->Button1, &QPushButton::clicked, this,
            [this] { FillThickening(InitialThickeningTexts(Text(ui_->edKataPitch))); });

    for (int p = 0; p < kSlitPatterns; ++p) {
        const QString x(QChar(kGroupLetters[p]));
        Group& g = groups_[static_cast<std::size_t>(p)];
        g.width = findChild<QLineEdit*>(QString("edSlitZero%1").arg(p + 1));
        g.anchoring = RadioGroupOf(this, findChild<QGroupBox*>(x + "1"));
        for (int r = 0; r < 3; ++r) {
            const auto k = static_cast<std::size_t>(r);
            g.sizes[k] = findChild<QLineEdit*>(x + QString::number(2 + 3 * r));
            g.counts[k] = findChild<QLineEdit*>(x + QString::number(3 + 3 * r));
            g.formulas[k] = findChild<QLineEdit*>(x + QString::number(4 + 3 * r));
            connect(g.sizes[k], &QLineEdit::returnPressed, this, [this, p, r] { BarSizeEntered(p, r); });
            connect(g.counts[k], &QLineEdit::returnPressed, this, [this, p, r] { CountEntered(p, r); });
            g.counts[k]->installEventFilter(this);
            QLineEdit* formula = g.formulas[k];
            connect(formula, &QLineEdit::editingFinished, this,
                    [this, p, r, formula] { StoreSlitFormula(rules_, p, r, Text(formula)); });
        }
        g.samePitch = findChild<QCheckBox*>(x + "11");
        if (auto* box = findChild<QGroupBox*>(x + "12")) g.layout = RadioGroupOf(this, box);
        g.noExtraDowel = findChild<QCheckBox*>("chb" + x.toUpper());
        connect(g.noExtraDowel, &QCheckBox::clicked, this, [this, p](bool checked) {
            rules_.SashiOptions.Flags[static_cast<std::size_t>(p)] = checked ? 1 : 0;
        });
    }
    connect(ui_->BitBtn4, &QPushButton::clicked, this, [this] { PrintSlitSheet(); });
    connect(ui_->BitBtn5, &QPushButton::clicked, this, [this] { PrintSlitSheet(); });

    QTableWidget* grid = ui_->sgrSlitType;
    grid->setHorizontalHeaderLabels({"番号", "ﾀｲﾌﾟ名"});
    const int room = grid->minimumWidth() - 10;
    grid->setColumnWidth(0, room / 4);
    grid->setColumnWidth(1, room * 3 / 4);
    for (int r = 0; r < kSlitTypeRows; ++r) {
        auto* number = new QTableWidgetItem("  " + QString::number(r + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        grid->setItem(r, 0, number);
        grid->setItem(r, 1, new QTableWidgetItem);
    }
    connect(grid, &QTableWidget::itemChanged, this,
            [this] { rules_.SlitTypes = SlitTypesFromGrid(SlitTypeRows()); });
}

TMashiBasisform::~TMashiBasisform() = default;

void TMashiBasisform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TMashiBasisform::FormShow() {
    rulesPage_ = RulesPageFor(complexMode_, workWall_, rulesPage_);
    FillThickening(FillThickeningTexts(rules_.MashiBasisData, rules_.MashiBasisSubData));
    for (int p = 0; p < kSlitPatterns; ++p) {
        const SlitGroupTexts t = FillSlitGroup(rules_, p);
        Group& g = groups_[static_cast<std::size_t>(p)];
        g.width->setText(ToQString(t.Width));
        Check(g.anchoring, t.Anchoring);
        for (std::size_t r = 0; r < 3; ++r) {
            g.sizes[r]->setText(ToQString(t.Sizes[r]));
            g.counts[r]->setText(ToQString(t.Counts[r]));
            g.formulas[r]->setText(ToQString(t.Formulas[r]));
        }
        g.samePitch->setChecked(t.SamePitch);
        if (g.layout) Check(g.layout, t.DowelLayout);
        g.noExtraDowel->setChecked(t.NoExtraDowel);
    }
    ShowPage(rulesPage_);
    FillSlitTypeGrid();
}

void TMashiBasisform::ShowPage(int32_t page) {
    rulesPage_ = page;
    for (std::size_t i = 0; i < pageButtons_.size(); ++i)
        pageButtons_[i]->setStyleSheet(static_cast<int32_t>(i) + 1 == page ? "color: red;" : "color: black;");
    ui_->pages->setCurrentIndex(std::clamp(page, 0, 3));
    // The slit type grid goes with whichever slit page is shown.
    QLayout* holder = page == kSingleSlitPage   ? ui_->Panel2TypeHolder
                      : page == kDoubleSlitPage ? ui_->Panel5TypeHolder
                                                : nullptr;
    ui_->slitTypePanel->setVisible(holder != nullptr);
    if (holder) holder->addWidget(ui_->slitTypePanel);
}

std::vector<std::pair<QLineEdit*, std::string ThickeningTexts::*>> TMashiBasisform::ThickeningFields() const {
    return {{ui_->ed70, &ThickeningTexts::ed70},
            {ui_->ed350, &ThickeningTexts::ed350},
            {ui_->edD16, &ThickeningTexts::edD16},
            {ui_->ed2, &ThickeningTexts::ed2},
            {ui_->ed3, &ThickeningTexts::ed3},
            {ui_->ed0, &ThickeningTexts::ed0},
            {ui_->ed35a, &ThickeningTexts::ed35a},
            {ui_->ed35aa, &ThickeningTexts::ed35aa},
            {ui_->ed35b, &ThickeningTexts::ed35b},
            {ui_->ed35c, &ThickeningTexts::ed35c},
            {ui_->edKataPitch, &ThickeningTexts::edKataPitch},
            {ui_->ed0Sub, &ThickeningTexts::ed0Sub},
            {ui_->edma, &ThickeningTexts::edma},
            {ui_->edmaa, &ThickeningTexts::edmaa},
            {ui_->edmcc, &ThickeningTexts::edmcc}};
}

void TMashiBasisform::FillThickening(const ThickeningTexts& t) {
    for (auto [edit, text] : ThickeningFields()) edit->setText(ToQString(t.*text));
    ui_->CheckBox1->setChecked(t.CheckBox1);
    Check(cornerDia_, t.RadioGroup13);
    Check(cornerCount_, t.ByCount ? 0 : 1);
    EnableCornerFields();
}

void TMashiBasisform::EnableCornerFields() {
    ui_->edD16->setEnabled(cornerDia_->checkedId() == 0);
    const bool byCount = cornerCount_->checkedId() == 0;
    ui_->ed3->setEnabled(byCount);
    ui_->edKataPitch->setEnabled(!byCount);
}

ThickeningTexts TMashiBasisform::ThickeningFromControls() const {
    ThickeningTexts t;
    for (auto [edit, text] : ThickeningFields()) t.*text = Text(edit);
    t.CheckBox1 = ui_->CheckBox1->isChecked();
    t.RadioGroup13 = std::max(cornerDia_->checkedId(), 0);
    t.ByCount = cornerCount_->checkedId() != 1;
    return t;
}

SlitGroupTable TMashiBasisform::GroupsFromControls() const {
    SlitGroupTable table;
    for (std::size_t p = 0; p < groups_.size(); ++p) {
        const Group& g = groups_[p];
        SlitGroupTexts& t = table[p];
        t.Width = Text(g.width);
        t.Anchoring = std::max(g.anchoring->checkedId(), 0);
        for (std::size_t r = 0; r < 3; ++r) {
            t.Sizes[r] = Text(g.sizes[r]);
            t.Counts[r] = Text(g.counts[r]);
            t.Formulas[r] = Text(g.formulas[r]);
        }
        t.SamePitch = g.samePitch->isChecked();
        t.DowelLayout = g.layout ? std::max(g.layout->checkedId(), 0) : 0;
        t.NoExtraDowel = g.noExtraDowel->isChecked();
    }
    return table;
}

std::vector<std::string> TMashiBasisform::SlitTypeRows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < kSlitTypeRows; ++r) {
        const QTableWidgetItem* item = ui_->sgrSlitType->item(r, 1);
        rows.push_back(item ? item->text().toStdString() : std::string());
    }
    return rows;
}

void TMashiBasisform::FillSlitTypeGrid() {
    const std::vector<std::string> rows = SlitTypeGridRows(rules_.SlitTypes);
    const QSignalBlocker quiet(ui_->sgrSlitType);
    for (int r = 0; r < kSlitTypeRows; ++r)
        ui_->sgrSlitType->item(r, 1)->setText(ToQString(rows[static_cast<std::size_t>(r)]));
}

void TMashiBasisform::BarSizeEntered(int pattern, int row) {
    Group& g = groups_[static_cast<std::size_t>(pattern)];
    const auto k = static_cast<std::size_t>(row);
    g.sizes[k]->setText(
        ToQString(ParseBarName(SlitBarRows(rules_), Text(g.sizes[k]), SlitRowSlot(pattern, row))));
    g.counts[k]->setFocus();
    g.counts[k]->end(false);
}

void TMashiBasisform::CountEntered(int pattern, int row) {
    Group& g = groups_[static_cast<std::size_t>(pattern)];
    const auto k = static_cast<std::size_t>(row);
    g.counts[k]->setText(
        ToQString(ParseCountPitch(SlitBarRows(rules_), Text(g.counts[k]), SlitRowSlot(pattern, row))));
    g.formulas[k]->setFocus();
    g.formulas[k]->end(false);
}

bool TMashiBasisform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        for (int p = 0; p < kSlitPatterns; ++p)
            for (int r = 0; r < 3; ++r) {
                QLineEdit* count = groups_[static_cast<std::size_t>(p)].counts[static_cast<std::size_t>(r)];
                if (watched != count) continue;
                // The symbol of the new notation; the blank is then typed after it.
                count->setText(ToQString(ToggleCountPitch(SlitBarRows(rules_), SlitRowSlot(p, r))));
                count->end(false);
                return false;
            }
    return QDialog::eventFilter(watched, event);
}

void TMashiBasisform::PrintSlitSheet() {
    const SlitGroupTable groups = GroupsFromControls();
    std::array<std::string, kSlitPatterns> anchoring;
    for (std::size_t p = 0; p < groups_.size(); ++p)
        if (const QAbstractButton* chosen = groups_[p].anchoring->checkedButton())
            anchoring[p] = chosen->text().toStdString();
    RunPrintAction(
        [&] { PrintPagesAtOnce({[&](Canvas& c) { DrawSlitSheet(c, groups, anchoring); }}, kSlitSheetStem); });
}

void TMashiBasisform::done(int result) {
    const bool closed = CloseRulesWindow(rules_, ThickeningFromControls(), GroupsFromControls(),
                                         SlitTypeRows(), rulesPage_, AppState().WorkDir, AppState().ProgDir);
    if (closed) QDialog::done(result);
}

}  // namespace tesk
