#include "gui/results/CalcMemo1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/CalcSettings.h"
#include "core/reports/ReportHooks.h"
#include "core/results/ResultEditorPrint.h"
#include "core/results/StockSettings.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "gui/calc/CalcMenu1.h"
#include "gui/results/ResultQDunique1.h"
#include "gui/results/Spiral1.h"

namespace tesk {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kMemoFailedMessage = "計算結果の表示または印刷ができませんでした。";
constexpr const char* kCsvCaption = "CSV";
constexpr const char* kCsvBusyCaption = "作成中";

QComboBox* Combo(const char* name, std::initializer_list<const char*> items) {
    auto* c = new QComboBox;
    c->setObjectName(Q(name));
    for (const char* item : items) c->addItem(Q(item));
    return c;
}

QTableWidget* Grid(const char* name) {
    auto* g = new QTableWidget;
    g->setObjectName(Q(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// Each column at least as wide as the grid's own width for it, and wide enough for its texts.
void ShowGrid(QTableWidget* grid, const MemoGrid& g) {
    grid->clearContents();
    grid->setRowCount(static_cast<int>(g.Cells.size()));
    grid->setColumnCount(static_cast<int>(g.Widths.size()));
    for (std::size_t r = 0; r < g.Cells.size(); ++r)
        for (std::size_t c = 0; c < g.Cells[r].size(); ++c)
            if (!g.Cells[r][c].empty())
                grid->setItem(static_cast<int>(r), static_cast<int>(c),
                              new QTableWidgetItem(ToQString(g.Cells[r][c])));
    grid->resizeColumnsToContents();
    for (std::size_t c = 0; c < g.Widths.size(); ++c) {
        const int column = static_cast<int>(c);
        grid->setColumnWidth(column, std::max(grid->columnWidth(column), static_cast<int>(g.Widths[c])));
    }
}

// The editor's cells into the grid, and the grid's texts back.
void ShowCells(QTableWidget* grid, const EditCells& cells) {
    grid->clearContents();
    grid->setRowCount(static_cast<int>(cells.size()));
    grid->setColumnCount(cells.empty() ? 0 : static_cast<int>(cells[0].size()));
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            if (!cells[r][c].empty())
                grid->setItem(static_cast<int>(r), static_cast<int>(c),
                              new QTableWidgetItem(ToQString(cells[r][c])));
}

void PullCells(const QTableWidget* grid, EditCells& cells) {
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const QTableWidgetItem* item = grid->item(static_cast<int>(r), static_cast<int>(c));
            cells[r][c] = item == nullptr ? std::string() : item->text().toStdString();
        }
}

QPushButton* Button(const char* name, const char* caption) {
    auto* b = new QPushButton(Q(caption));
    b->setObjectName(Q(name));
    return b;
}

void FillFloors(QComboBox* c, int32_t floors) {
    c->clear();
    for (int32_t f = floors; f >= 1; --f)
        c->addItem(ToQString(Building().FloorNames[static_cast<std::size_t>(f)]));
}

QListWidget* CheckList(const char* name, std::initializer_list<const char*> items) {
    auto* l = new QListWidget;
    l->setObjectName(Q(name));
    for (const char* item : items) {
        auto* i = new QListWidgetItem(Q(item), l);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
    return l;
}

// A radio group with one button checked.
QButtonGroup* Radio(QLayout* into, const char* name, const char* title,
                    std::initializer_list<const char*> items, int checked) {
    QButtonGroup* group = AddRadioGroup(into, name, title, items);
    group->button(checked)->setChecked(true);
    return group;
}

}  // namespace

TCalcMemo::TCalcMemo(QWidget* parent) : QDialog(parent), mode_(CalcVars().CalcMemoMode) {
    setObjectName(QStringLiteral("CalcMemo"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildMemoArea(), 1);
    // The print panel scrolls where the screen is lower than its check boxes.
    printScroll_ = new QScrollArea;
    printScroll_->setObjectName(QStringLiteral("PrintScroll"));
    printScroll_->setWidgetResizable(true);
    printScroll_->setFrameShape(QFrame::NoFrame);
    printScroll_->setWidget(BuildPrintPanel());
    layout->addWidget(printScroll_, 1);
    layout->addWidget(BuildEditor(), 1);
    Guarded([this] { FormShow(); });
    // The keys of the grids' cell editors and of every control pass the window first.
    qApp->installEventFilter(this);
}

TCalcMemo::~TCalcMemo() { qApp->removeEventFilter(this); }

int TCalcMemo::Execute(QWidget* parent) {
    TCalcMemo form(parent);
    return form.exec();
}

QWidget* TCalcMemo::BuildMemoArea() {
    auto* area = memoArea_ = new QWidget;
    area->setObjectName(QStringLiteral("MemoArea"));
    auto* v = new QVBoxLayout(area);
    Panel1 = new QWidget;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    auto* bar = new QHBoxLayout(Panel1);
    cbMemoSEC = Combo("cbMemoSEC", {"基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ", "壁", "階段", "雑１",
                                    "雑２", "雑３"});
    cbMemoFl = Combo("cbMemoFl", {});
    btMemoDisp = new QPushButton(Q("表示"));
    btMemoDisp->setObjectName(QStringLiteral("btMemoDisp"));
    edMemo3 = new QLineEdit;
    edMemo3->setObjectName(QStringLiteral("edMemo3"));
    edMemo3->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cbMemoSEC, cbMemoFl, btMemoDisp, edMemo3})
        bar->addWidget(w);
    v->addWidget(Panel1);
    sgrMemo = Grid("sgrMemo");
    sgrMemo->verticalHeader()->setDefaultSectionSize(20);
    v->addWidget(sgrMemo, 1);
    sgrLevel2 = Grid("sgrLevel2");
    sgrLevel2->setFixedHeight(121);
    v->addWidget(sgrLevel2);
    connect(btMemoDisp, &QPushButton::clicked, this, [this] { Guarded([this] { btMemoDispClick(); }); });
    return area;
}

QWidget* TCalcMemo::BuildEditor() {
    pnTeiCrt = new QWidget;
    pnTeiCrt->setObjectName(QStringLiteral("pnTeiCrt"));
    auto* edit = new QVBoxLayout(pnTeiCrt);
    auto* bar = new QHBoxLayout;
    btTeiGasMode = Button("btTeiGasMode", "定尺換算と圧接の切替");
    btRecalc = Button("btRecalc", "最新の計算結果に戻す");
    btTeiGasPrint = Button("btTeiGasPrint", "印刷");
    Button2 = Button("Button2", "計算に関する設定");
    for (QPushButton* b : {btTeiGasMode, btRecalc, btTeiGasPrint, Button2}) bar->addWidget(b);
    bar->addStretch(1);
    edit->addLayout(bar);
    sgrTeiCrt = Grid("sgrTeiCrt");
    sgrGasCrt = Grid("sgrGasCrt");
    sgrTeiCrt->horizontalHeader()->setDefaultSectionSize(100);
    sgrTeiCrt->verticalHeader()->setDefaultSectionSize(18);
    sgrGasCrt->horizontalHeader()->setDefaultSectionSize(80);
    sgrGasCrt->verticalHeader()->setDefaultSectionSize(16);
    for (QTableWidget* g : {sgrTeiCrt, sgrGasCrt}) {
        g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                           QAbstractItemView::EditKeyPressed);
        // Enter in an open cell editor commits it with this hint.
        connect(g->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                [this, g](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                    if (hint == QAbstractItemDelegate::SubmitModelCache) Guarded([this, g] { GridEnter(g); });
                });
        edit->addWidget(g);
    }
    connect(btTeiGasMode, &QPushButton::clicked, this, [this] { Guarded([this] { btTeiGasModeClick(); }); });
    connect(btRecalc, &QPushButton::clicked, this, [this] { Guarded([this] { btRecalcClick(); }); });
    connect(btTeiGasPrint, &QPushButton::clicked, this,
            [this] { Guarded([this] { btTeiGasPrintClick(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    return pnTeiCrt;
}

QCheckBox* TCalcMemo::Check(QGroupBox* into, bool MemoPrintPanel::*field, const char* name,
                            const char* text) {
    auto* box = new QCheckBox(Q(text));
    box->setObjectName(Q(name));
    into->layout()->addWidget(box);
    if (field != nullptr) checks_.emplace_back(field, box);
    return box;
}

QPushButton* TCalcMemo::Csv(QCheckBox* beside, const char* name, MemoCsv kind) {
    QPushButton* button = Button(name, kCsvCaption);
    // As wide as its busy caption, so that the panel keeps its size while a file is written.
    button->setText(Q(kCsvBusyCaption));
    button->setFixedWidth(std::max(button->sizeHint().width(), button->minimumSizeHint().width()));
    button->setText(Q(kCsvCaption));
    auto* column = qobject_cast<QVBoxLayout*>(beside->parentWidget()->layout());
    const int at = column->indexOf(beside);
    column->removeWidget(beside);
    auto* row = new QHBoxLayout;
    row->addWidget(beside, 1);
    row->addWidget(button);
    column->insertLayout(at, row);
    connect(button, &QPushButton::clicked, this,
            [this, button, kind] { Guarded([this, button, kind] { CsvClick(button, kind); }); });
    return button;
}

QWidget* TCalcMemo::BuildPrintPanel() {
    using P = MemoPrintPanel;
    pnMemo = new QWidget;
    pnMemo->setObjectName(QStringLiteral("pnMemo"));
    auto* v = new QVBoxLayout(pnMemo);
    auto* range = new QGroupBox(Q("印刷範囲"));
    range->setObjectName(QStringLiteral("GroupBox1"));
    auto* r = new QVBoxLayout(range);
    auto* radios = new QHBoxLayout;
    rgAll = new QRadioButton(Q("全部"));
    rgAll->setObjectName(QStringLiteral("rgAll"));
    rgPart = new QRadioButton(Q("一部"));
    rgPart->setObjectName(QStringLiteral("rgPart"));
    rgAll->setChecked(true);
    radios->addWidget(rgAll);
    radios->addWidget(rgPart);
    r->addLayout(radios);
    cbSectionMemo = Combo("cbSectionMemo", {"全部位", "基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ", "壁",
                                            "階段", "雑部１", "雑部２", "雑部３"});
    cbCalcFlMemo1 = Combo("cbCalcFlMemo1", {});
    cbCalcFlMemo2 = Combo("cbCalcFlMemo2", {});
    r->addWidget(cbSectionMemo);
    auto* floors = new QHBoxLayout;
    floors->addWidget(cbCalcFlMemo1);
    floors->addWidget(new QLabel(Q("から")));
    floors->addWidget(cbCalcFlMemo2);
    floors->addWidget(new QLabel(Q("まで")));
    r->addLayout(floors);
    v->addWidget(range);
    btnStartPrt = new QPushButton(Q("印刷実行"));
    btnStartPrt->setObjectName(QStringLiteral("btnStartPrt"));
    v->addWidget(btnStartPrt);
    rgCalcCondition = Radio(v, "rgCalcCondition", "", {"計算条件の印刷必要", "計算条件の印刷不要"}, 1);
    rgPage = Radio(v, "rgPage", "", {"ページ印刷する", "ページ印刷しない"}, 0);
    auto* page = new QHBoxLayout;
    page->addWidget(new QLabel(Q("印刷開始ページ　　　No")));
    edPage = new QLineEdit(QStringLiteral("1"));
    edPage->setObjectName(QStringLiteral("edPage"));
    page->addWidget(edPage);
    v->addLayout(page);
    cbDateDisplay = new QCheckBox(Q("実行日付印刷"));
    cbDateDisplay->setObjectName(QStringLiteral("cbDateDisplay"));
    cbTeiOnly = new QCheckBox(Q("定尺重量のみの表示印刷"));
    cbTeiOnly->setObjectName(QStringLiteral("cbTeiOnly"));
    v->addWidget(cbDateDisplay);
    v->addWidget(cbTeiOnly);

    gbTei = new QGroupBox(Q("印刷種類"));
    gbTei->setObjectName(QStringLiteral("gbTei"));
    new QVBoxLayout(gbTei);
    Check(gbTei, &P::Level2Tei, "cbLevel2Tei", "定尺換算  部位別階別集計");
    Check(gbTei, &P::Level3Tei, "cbLevel3Tei", "定尺換算  階集計");
    Check(gbTei, &P::Level4Tei, "cbLevel4Tei", "定尺換算  総集計                 レベル４");
    Check(gbTei, &P::ColumnSpiral, "cbC_Spiral", "柱スパイラルの納入依頼書");
    Check(gbTei, &P::GirderSpiral, "cbG_Spiral", "梁スパイラルの納入依頼書");
    Check(gbTei, &P::WeightByFloorPart, "cbKaiBui", "総集計<階別部位別鉄筋重量（Kg)>");
    Check(gbTei, &P::WeightByFloorDiameter, "cbKaiKei", "総集計<階別径別鉄筋重量(Kg)>");
    Check(gbTei, &P::HoopPages, "CheckBox4", "フープ、スターラップ長さ別本数");
    Button1 = Button("Button1", "計算に関する設定");
    Button5 = Button("Button5", "結果編集（実寸重量・定尺重量比較）");
    gbTei->layout()->addWidget(Button1);
    gbTei->layout()->addWidget(Button5);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { Guarded([this] { Button5Click(); }); });
    rgSpecialIron = Radio(gbTei->layout(), "rgSpecialIron", "印刷モード",
                          {"特殊仕様の鉄筋のみの集計", "特殊仕様の鉄筋以外の集計", "全部"}, 2);
    v->addWidget(gbTei);

    gbPtn1 = new QGroupBox(Q("印刷種類"));
    gbPtn1->setObjectName(QStringLiteral("gbPtn1"));
    new QVBoxLayout(gbPtn1);
    btCSVLevel1 =
        Csv(Check(gbPtn1, &P::Level1, "CheckBox1", "部位別階別詳細"), "btCSVLevel1", MemoCsv::Level1);
    btCSVLevel2 =
        Csv(Check(gbPtn1, &P::Level2, "cbLevel2", "部位別階別集計"), "btCSVLevel2", MemoCsv::Level2);
    btCsvLevel3Kai =
        Csv(Check(gbPtn1, &P::Level3, "cbLevel3", "階別集計"), "btCsvLevel3Kai", MemoCsv::Level3Floor);
    btCSVLevel3 =
        Csv(Check(gbPtn1, &P::Level3Part, "cbLevel3Bui", "部位別集計"), "btCSVLevel3", MemoCsv::Level3Part);
    btCsvBuiLevel4 = Csv(Check(gbPtn1, &P::Level4, "cbLevel4", "総集計（部位別）          レベル４"),
                         "btCsvBuiLevel4", MemoCsv::Level4ByPart);
    btCsvKaiLevel4 =
        Csv(Check(gbPtn1, &P::Level4ByFloor, "cbLevel4ByFloor", "総集計（階別）　　　       レベル４"),
            "btCsvKaiLevel4", MemoCsv::Level4ByFloor);
    cbTonDisplay = Check(gbPtn1, nullptr, "cbTonDisplay", "総集計/階別集計をTon表示する");
    Check(gbPtn1, &P::NoEarth, "cbNoEarth", "総集計/階別集計で土工事集計を抜く");
    IsScrup = Check(gbPtn1, &P::Scrap, "IsScrup", "総集計/ｽｸﾗｯﾌﾟ控除を表示する");
    btCsvSlitLength =
        Csv(Check(gbPtn1, &P::SlitLength, "cbSlitlength", "スリット集計"), "btCsvSlitLength", MemoCsv::Slit);
    btCsvHonsuShukei = Csv(Check(gbPtn1, &P::Honsu, "cbHonsushukei", "本数集計(N0～Ｎ９）"),
                           "btCsvHonsuShukei", MemoCsv::Honsu);
    btCSVSpecial = Csv(Check(gbPtn1, &P::SpecialSpec, "cbSpecialShiyo", "特殊仕様集計"), "btCSVSpecial",
                       MemoCsv::SpecialSpec);
    CheckListBox1 = CheckList("CheckListBox1", {"一括表", "コンクリート", "型枠", "土工事", "鉄筋", "圧接"});
    CheckListBox2 =
        CheckList("CheckListBox2", {"コンクリート", "型枠", "捨コン", "捨コン型枠", "地業", "ﾗｯﾌﾟﾙコン",
                                    "ﾗｯﾌﾟﾙ型枠", "根伐", "盛土", "鋤取", "埋戻", "残土", "鉄筋"});
    // The two choice panels, each closed by its top bar.
    btCheckList = Button("btCheckList", "指定");
    gbPtn1->layout()->addWidget(btCheckList);
    Panel4 = new QWidget;
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* items = new QVBoxLayout(Panel4);
    auto* itemBar = new QHBoxLayout;
    Panel5 = Button("Panel5", "閉じる");
    auto* all = Button("Button3", "全部");
    auto* none = Button("Button4", "クリア");
    for (QPushButton* b : {Panel5, all, none}) itemBar->addWidget(b);
    items->addLayout(itemBar);
    items->addWidget(new QLabel(Q("　レベル１指定")));
    items->addWidget(CheckListBox2);
    gbPtn1->layout()->addWidget(Panel4);
    Panel4->hide();
    Panel2 = new QWidget;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* families = new QVBoxLayout(Panel2);
    Panel3 = Button("Panel3", "閉じる");
    families->addWidget(Panel3);
    families->addWidget(CheckListBox1);
    gbPtn1->layout()->addWidget(Panel2);
    Panel2->hide();
    const auto checkAll = [this](Qt::CheckState state) {
        for (int i = 0; i < CheckListBox2->count(); ++i) CheckListBox2->item(i)->setCheckState(state);
    };
    connect(all, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Unchecked); });
    connect(btCheckList, &QPushButton::clicked, this, [this] { OpenPanel(Panel4); });
    connect(Panel5, &QPushButton::clicked, this, [this] { ClosePanel(Panel4); });
    connect(Panel3, &QPushButton::clicked, this, [this] { ClosePanel(Panel2); });
    v->addWidget(gbPtn1);
    lbMinusMsg = new QListWidget;
    lbMinusMsg->setObjectName(QStringLiteral("lbMinusMsg"));
    v->addWidget(lbMinusMsg);

    connect(rgAll, &QRadioButton::toggled, this, [this](bool on) { rgPart->setChecked(!on); });
    connect(rgPart, &QRadioButton::toggled, this, [this](bool on) { rgAll->setChecked(!on); });
    for (QComboBox* c : {cbSectionMemo, cbCalcFlMemo1, cbCalcFlMemo2})
        connect(c, &QComboBox::activated, this, [this] { ChooseRange(); });
    connect(rgPage, &QButtonGroup::idClicked, this, [this](int id) { edPage->setEnabled(id == 0); });
    connect(btnStartPrt, &QPushButton::clicked, this, [this] { Guarded([this] { btnStartPrtClick(); }); });
    return pnMemo;
}

void TCalcMemo::OpenPanel(QWidget* panel) {
    panel->show();
    btCheckList->hide();
}

void TCalcMemo::ClosePanel(QWidget* panel) {
    panel->hide();
    btCheckList->show();
}

void TCalcMemo::ChooseRange() {
    rgPart->setChecked(true);
    rgAll->setChecked(false);
}

void TCalcMemo::FormShow() {
    TCalcMenu& m = CalcMenu();
    IsScrup->setChecked(ScrapShownAtStart(AppState().ProgDir));
    m.TonDisplay = 0;
    setWindowTitle(ToQString(Building().ProjectHeader.Name));
    const std::array<std::string, 3>& zatsu = Defaults().ZatsuNames;
    for (int i = 0; i < 3; ++i) cbMemoSEC->setItemText(8 + i, ToQString(zatsu[static_cast<std::size_t>(i)]));
    if (mode_ == kMemoResultEdit) {
        // The edit grids fill the window: nothing of the memo area stays above them.
        memoArea_->hide();
        printScroll_->hide();
        sgrGasCrt->hide();
        SizeToScreen(this, kFitScreenWidth, kFitScreenHeight);
        DataArrange(false);
        return;
    }
    pnTeiCrt->hide();
    if (mode_ == kMemoView) {
        printScroll_->hide();
        SizeToScreen(this, kFitScreenWidth, kFitScreenHeight);
        FillFloors(cbMemoFl, m.FloorCount);
        cbMemoFl->setCurrentIndex(m.FloorCount - m.Cond.CalcFloor);
        cbMemoSEC->setCurrentIndex(m.Cond.CalcType - 1);
        ShowMemo();
        return;
    }
    memoArea_->hide();
    move(300, 100);
    FillFloors(cbCalcFlMemo1, m.FloorCount);
    FillFloors(cbCalcFlMemo2, m.FloorCount);
    cbCalcFlMemo1->setCurrentIndex(m.FloorCount - 1);
    cbCalcFlMemo2->setCurrentIndex(m.FloorCount - 1);
    m.Work->CalcType = 1;
    m.Work->CalcFloor = 1;
    cbSectionMemo->setCurrentIndex(0);
    for (int i = 0; i < 3; ++i)
        cbSectionMemo->setItemText(9 + i, ToQString(zatsu[static_cast<std::size_t>(i)]));
    if (mode_ == kMemoStockPrint) {
        gbPtn1->hide();
    } else {
        gbTei->hide();
        cbTeiOnly->hide();
        gbPtn1->setTitle(Q("パタン１印刷"));
        pnMemo->setStyleSheet(QStringLiteral("QWidget#pnMemo { background: #FEFBE2; }"));
    }
    // At least the 340 x 600 of the dialog; its whole panel where the screen allows.
    const QSize panel = pnMemo->sizeHint() + QSize(printScroll_->verticalScrollBar()->sizeHint().width(), 0);
    SizeToScreen(this, std::max(340, panel.width() + 30), std::max(600, panel.height() + 30));
}

void TCalcMemo::btMemoDispClick() {
    TCalcMenu& m = CalcMenu();
    m.Cond.CalcType = cbMemoSEC->currentIndex() + 1;
    m.Cond.CalcFloor = m.FloorCount - cbMemoFl->currentIndex();
    ShowMemo();
}

void TCalcMemo::ShowMemo() {
    TCalcMenu& m = CalcMenu();
    CalcWork& w = *m.Work;
    w.CalcType = m.Cond.CalcType;
    w.CalcFloor = m.Cond.CalcFloor;
    ClearLevelLists(w);
    if (!LoadLevelFiles(w, AppState().WorkDir)) {
        // Nothing of a part is shown.
        ShowGrid(sgrMemo, {});
        ShowGrid(sgrLevel2, {});
        edMemo3->clear();
        return;
    }
    if (w.Level1List.empty()) {
        // No table of another member type stays under the new choice.
        ShowGrid(sgrMemo, {});
        ShowGrid(sgrLevel2, {});
        edMemo3->clear();
        Messages().Error(kMemoNoDataMessage);
        return;
    }
    ShowGrid(sgrLevel2, MemoLevel2Grid(w));
    ShowGrid(sgrMemo, MemoLevel1Grid(w));
    edMemo3->setText(ToQString(w.BukkenMainData.ProjectName.Text()));
}

MemoPrintPanel TCalcMemo::Snapshot() const {
    MemoPrintPanel p;
    p.Mode = mode_;
    p.All = rgAll->isChecked();
    p.Section = cbSectionMemo->currentIndex();
    p.FromFloorItem = cbCalcFlMemo1->currentIndex();
    p.ToFloorItem = cbCalcFlMemo2->currentIndex();
    p.CalcCondition = rgCalcCondition->checkedId();
    p.Page = rgPage->checkedId();
    p.PageText = edPage->text().toStdString();
    p.DateDisplay = cbDateDisplay->isChecked();
    p.DateText = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")).toStdString();
    p.SpecialIron = rgSpecialIron->checkedId();
    p.TonDisplay = cbTonDisplay->isChecked();
    p.TeiOnly = cbTeiOnly->isChecked();
    for (const auto& [field, box] : checks_) p.*field = box->isChecked();
    for (int i = 0; i < CheckListBox1->count(); ++i)
        p.Items[static_cast<std::size_t>(i)] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    for (int i = 0; i < CheckListBox2->count() && i < kLevel1Items; ++i)
        p.Level1Items[static_cast<std::size_t>(i)] = CheckListBox2->item(i)->checkState() == Qt::Checked;
    return p;
}

void TCalcMemo::btnStartPrtClick() {
    const std::optional<std::string> printer = ChoosePrinter(this);
    if (!printer) return;
    const MemoPrintPanel panel = Snapshot();
    MemoRunContext ctx{CalcMenu(), MemoStockState(), AppState().WorkDir, AppState().ProgDir, MemoPrint(), {}};
    const QString caption = btnStartPrt->text();
    btnStartPrt->setText(Q("印刷中"));
    PaintPendingWindows();
    {
        // The run holds the event loop to its end: the windows are painted before each of its
        // routines and each page.
        MemoReportHooks hooks = ReportRunHooks();
        for (MemoReportHook& hook : hooks)
            if (hook)
                hook = [routine = std::move(hook)](MemoRunContext& c, const MemoRunStep& s) {
                    PaintPendingWindows();
                    return routine(c, s);
                };
        MemoRunResult run = RunMemoPrint(panel, ctx, hooks);
        lbMinusMsg->clear();
        for (const std::string& line : run.MinusLines) lbMinusMsg->addItem(ToQString(line));
        if (run.Done && !run.Pages.empty()) {
            std::vector<PageDrawer> pages;
            pages.reserve(run.Pages.size());
            for (MemoPageDrawer& page : run.Pages)
                pages.push_back([page = std::move(page)](Canvas& c) {
                    PaintPendingWindows();
                    page(c);
                });
            PrintJobsAtOnce(pages, "計算結果", *printer);
            edPage->setText(ToQString(PageTextAfterRun(MemoPrint(), panel.PageText)));
        }
    }
    ReleaseFreedMemory();  // the run's pages are gone
    btnStartPrt->setText(caption);
}

void TCalcMemo::CsvClick(QPushButton* button, MemoCsv kind) {
    MemoCsvRequest r;
    r.Kind = kind;
    r.All = rgAll->isChecked();
    r.Section = cbSectionMemo->currentIndex();
    r.FromFloorItem = cbCalcFlMemo1->currentIndex();
    r.ToFloorItem = cbCalcFlMemo2->currentIndex();
    r.TonDisplay = cbTonDisplay->isChecked();
    for (int i = 0; i < CheckListBox2->count() && i < kLevel1Items; ++i)
        r.Items[static_cast<std::size_t>(i)] = CheckListBox2->item(i)->checkState() == Qt::Checked;
    button->setText(Q(kCsvBusyCaption));
    const std::optional<std::string> done = RunMemoCsv(r, CalcMenu(), AppState().WorkDir);
    button->setText(Q(kCsvCaption));
    if (done) Messages().Notice(*done);
}

void TCalcMemo::Button1Click() { TSpiral::Execute(this); }

void TCalcMemo::Button5Click() {
    CalcMenu().TonDisplay = cbTonDisplay->isChecked() ? 1 : 0;
    ResultEditorContext c{CalcMenu(), MemoStockState(), AppState().WorkDir, AppState().ProgDir};
    std::vector<std::string> minus;
    lbMinusMsg->clear();
    const bool ready = PrepareComparison(c, rgSpecialIron->checkedId(), minus);
    for (const std::string& line : minus) lbMinusMsg->addItem(ToQString(line));
    if (ready) TResultQDunique::Execute(this);
}

void TCalcMemo::DataArrange(bool recalc) {
    ResultEditorContext c{CalcMenu(), MemoStockState(), AppState().WorkDir, AppState().ProgDir};
    if (ArrangeSummaries(c, teiGasMode_, recalc)) TeiOrGasDisplay();
}

void TCalcMemo::TeiOrGasDisplay() {
    const bool stock = teiGasMode_ == kStockGridMode;
    const std::optional<std::string> file =
        ReadIfPresent(AppState().WorkDir, SummaryName(stock ? kStockSummarySuffix : kWeldSummarySuffix));
    const std::string text = file ? SjisToUtf8(*file) : std::string();
    if (stock) {
        stock_ = StockGridOf(text);
        ShowCells(sgrTeiCrt, stock_);
        stockFilled_ = true;
        return;
    }
    weld_ = WeldGridOf(text);
    ShowCells(sgrGasCrt, weld_.Cells);
    if (sgrGasCrt->rowCount() > 0) sgrGasCrt->setRowHeight(0, 0);
    weldFilled_ = true;
}

void TCalcMemo::WriteBack(int32_t mode) {
    const std::string& name = Building().ProjectHeader.Name;
    if (mode == kStockGridMode) {
        PullCells(sgrTeiCrt, stock_);
        WriteCsvFile(AppState().WorkDir, SummaryName(kStockSummarySuffix), StockGridFile(stock_, name));
        return;
    }
    PullCells(sgrGasCrt, weld_.Cells);
    WriteCsvFile(AppState().WorkDir, SummaryName(kWeldSummarySuffix), WeldGridFile(weld_, name));
}

void TCalcMemo::GridEnter(QTableWidget* grid) {
    const int row = grid->currentRow(), col = grid->currentColumn();
    if (grid == sgrTeiCrt && stockFilled_) {
        PullCells(grid, stock_);
        if (StockEnter(stock_, row, col)) ShowCells(grid, stock_);
    } else if (grid == sgrGasCrt && weldFilled_) {
        PullCells(grid, weld_.Cells);
        if (WeldEnter(weld_, row, col)) ShowCells(grid, weld_.Cells);
    }
    grid->setCurrentCell(row, col);
}

void TCalcMemo::btTeiGasModeClick() {
    const bool toWeld = teiGasMode_ == kStockGridMode;
    teiGasMode_ = toWeld ? kWeldGridMode : kStockGridMode;
    sgrTeiCrt->setVisible(!toWeld);
    sgrGasCrt->setVisible(toWeld);
    if (toWeld ? stockFilled_ : weldFilled_) WriteBack(toWeld ? kStockGridMode : kWeldGridMode);
    TeiOrGasDisplay();
}

void TCalcMemo::btRecalcClick() {
    btRecalc->setText(Q("データ作成中"));
    DataArrange(true);
    btRecalc->setText(Q("最新の計算結果に戻す"));
}

void TCalcMemo::btTeiGasPrintClick() {
    const std::string& name = Building().ProjectHeader.Name;
    const bool stock = teiGasMode_ == kStockGridMode;
    std::vector<EditorSheet> sheets;
    if (stock) {
        PullCells(sgrTeiCrt, stock_);
        sheets = StockGridSheets(stock_, name);
    } else {
        PullCells(sgrGasCrt, weld_.Cells);
        sheets = WeldGridSheets(weld_, name);
    }
    const std::string stem =
        std::filesystem::path(SummaryName(stock ? kStockSummarySuffix : kWeldSummarySuffix)).stem().string();
    PrintPagesAtOnce(sheets, stem);
}

void TCalcMemo::done(int result) {
    if (mode_ == kMemoResultEdit)
        Guarded([this] {
            if (stockFilled_) WriteBack(kStockGridMode);
            if (weldFilled_) WriteBack(kWeldGridMode);
        });
    QDialog::done(result);
}

void TCalcMemo::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    if (shift && event->key() == Qt::Key_F6) {
        if (mode_ == kMemoResultPrint || mode_ == kMemoStockPrint) OpenPanel(Panel2);
        return;
    }
    if (shift && event->key() == Qt::Key_F7) {
        Guarded([this] {
            ResultEditorContext c{CalcMenu(), MemoStockState(), AppState().WorkDir, AppState().ProgDir};
            const WrittenCsvFiles written;
            if (!WriteEveryTeiLevel1Csv(c)) return;
            // A floor without bars writes nothing: then there is no file to name.
            Messages().Notice(written.Paths().empty() ? std::string(kTeiLevel1CsvDoneMessage)
                                                      : written.DoneMessage());
        });
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TCalcMemo::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees every event of the program: the cheap test first.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return QDialog::eventFilter(watched, event);
    SetTeiLengths();
    // Enter in an open cell editor reaches the grid too, passed on by the editor: the editor's
    // commit and the closeEditor hook handle that one, on the typed text.
    const QWidget* focus = QApplication::focusWidget();
    const bool inEditor = focus != nullptr && focus != watched && widget->isAncestorOf(focus);
    if ((watched == sgrTeiCrt || watched == sgrGasCrt) && !inEditor) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* grid = static_cast<QTableWidget*>(watched);
            Guarded([this, grid] { GridEnter(grid); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCalcMemo::Guarded(const std::function<void()>& handler) { RunGuarded(handler, kMemoFailedMessage); }

void RegisterCalcMemoOpener() {
    CalcWindowOpeners()["TCalcMemo"] = [](QWidget* owner) { TCalcMemo::Execute(owner); };
}

}  // namespace tesk
