#include "gui/composite/ComplexMain1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include "core/state/ProjectState.h"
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

void SetLines(QListWidget* list, const std::vector<std::string>& lines, int index) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& line : lines) list->addItem(ToQString(line));
    list->setCurrentRow(index);
}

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
        Run([this, row] { main_.ListBox1Click(row); });
    });
    connect(ui_->CheckBox9, &QCheckBox::clicked, this, [this](bool ticked) {
        Run([this, ticked] { main_.CheckBox9Click(ticked); });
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
    connect(ui_->ComboBox2, &QComboBox::activated, this, [this](int index) {
        static constexpr float kDivisions[] = {10, 100, 1000};
        main_.State().SnapIndex = index;
        if (index >= 0 && index < 3) main_.State().SnapDivisions = kDivisions[index];
    });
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
    ShowSpecPage();  // hidden until the thickening mode's check page is shown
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
    if (watched != table || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Delete || !(key->modifiers() & Qt::ShiftModifier)) return false;
    QTableWidget* grid = ui_->StringGrid4;
    const int32_t row = grid->currentRow();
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

void Tcomplex::RepaintPlan() { ui_->PaintBox1->update(); }

void Tcomplex::RepaintSection() {}

void Tcomplex::MeasurePlanBox(int32_t& width, int32_t& height) {
    width = ui_->PaintBox1->width();
    height = ui_->PaintBox1->height();
}

void Tcomplex::RunRulesDialog(CompositeRules& rules) {
    TMashiBasisform form(rules, rulesPage_, main_.State().ComplexMode, main_.Store().WorkWall, this);
    form.exec();
}

void Tcomplex::Run(const std::function<void()>& command) {
    ReadSpecPage();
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
    ui_->Panel11->setText(ToQString(s.Panel11Caption));
    ui_->Panel26->setText(ToQString(s.Panel26Caption));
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
    ShowSpecPage();
    ui_->Panel56->setVisible(s.DataTableOpen);
    if (s.DataTableOpen) ShowTable();
}

std::array<Tcomplex::SpecRowWidgets, kThickeningBarRows> Tcomplex::SpecRows() const {
    return {{
        {ui_->cbIsKataOriginal, nullptr, ui_->edKataKei, ui_->edKataHonsu, nullptr, ui_->edKataFormula},
        {ui_->cbIsHoopOriginal, nullptr, ui_->edHoopKei, ui_->edHoopHonsu, nullptr, ui_->edHoopFormula},
        {ui_->cbIsHaraOriginal, nullptr, ui_->edHaraKei, ui_->edHaraHonsu, nullptr, ui_->edHaraFormula},
        {ui_->cbIsAdd1Original, ui_->edAdd1Name, ui_->edAdd1Kei, ui_->edAdd1Honsu, ui_->edAdd1Multi,
         ui_->edAdd1Formula},
        {ui_->cbIsAdd2Original, ui_->edAdd2Name, ui_->edAdd2Kei, ui_->edAdd2Honsu, ui_->edAdd2Multi,
         ui_->edAdd2Formula},
    }};
}

void Tcomplex::ReadSpecPage() {
    if (!ui_->Panel25->isVisibleTo(this)) return;
    ThickeningPanelState& p = main_.State().Thick;
    const auto text = [](const QLineEdit* e) { return e->text().toUtf8().toStdString(); };
    const auto rows = SpecRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpecRowWidgets& w = rows[i];
        BarRowEntries& e = p.Rows[i];
        p.Rows[i].Ruled = w.Rule->isChecked();
        if (w.Name) e.Name = text(w.Name);
        if (w.Multiplier) e.Multiplier = text(w.Multiplier);
        e.Size = text(w.Size);
        e.CountPitch = text(w.CountPitch);
        e.Formula = text(w.Formula);
    }
    p.SameAsStirrups = ui_->CheckBox3->isChecked();
    p.ConcreteOn = ui_->cbIsCon->isChecked();
    p.FormworkOn = ui_->cbIsKata->isChecked();
    p.RebarOn = ui_->cbIsIron->isChecked();
    p.ConcreteKindIndex = ui_->cbConKind->currentIndex();
    p.FormworkKindIndex = ui_->cbKataKind->currentIndex();
}

void Tcomplex::ShowSpecPage() {
    const ComplexWindowState& s = main_.State();
    const ThickeningPanelState& p = s.Thick;
    ui_->Panel25->setVisible(s.SidePanelShown && s.SidePanel == ComplexSidePanel::Thickening &&
                             s.SidePageShown == ComplexSidePageShown::Check);
    ui_->Button21->setVisible(s.SpecCommitShown);
    const auto rows = SpecRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpecRowWidgets& w = rows[i];
        const BarRowEntries& e = p.Rows[i];
        w.Rule->setChecked(p.Rows[i].Ruled);
        const bool bars = e.Enabled && !(i == kExtraStirrups && p.SameAsStirrups);
        for (QLineEdit* edit : {w.Name, w.Size, w.CountPitch, w.Multiplier, w.Formula})
            if (edit) edit->setEnabled(edit == w.Size || edit == w.CountPitch ? bars : e.Enabled);
        if (w.Name) w.Name->setText(ToQString(e.Name));
        if (w.Multiplier) w.Multiplier->setText(ToQString(e.Multiplier));
        w.Size->setText(ToQString(e.Size));
        w.CountPitch->setText(ToQString(e.CountPitch));
        w.Formula->setText(ToQString(e.Formula));
    }
    ui_->CheckBox3->setChecked(p.SameAsStirrups);
    ui_->cbIsCon->setChecked(p.ConcreteOn);
    ui_->cbIsKata->setChecked(p.FormworkOn);
    ui_->cbIsIron->setChecked(p.RebarOn);
    SetItems(ui_->cbConKind, s.ConcreteKindItems, p.ConcreteKindIndex);
    SetItems(ui_->cbKataKind, s.FormworkKindItems, p.FormworkKindIndex);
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
