#include "gui/shiyo/Shiyo1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/base/BaseSub.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/shiyo/ShiyoCoefficients.h"
#include "core/shiyo/ShiyoOptions.h"
#include "core/shiyo/ShiyoPageView.h"
#include "core/shiyo/ShiyoPrint.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/GridKeys.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "gui/shiyo/ShiyoHokyoForm1.h"

namespace tesk {
namespace {

constexpr int kMemberRows = kShiyoLastGridRow + 1;
constexpr const char* kRenameCaption = "仕様名変更";
constexpr const char* kGradeEntryCaption = "規格入力";
constexpr int kCoefRowsShown = 7;   // rows of the coefficient table in view at the least
constexpr int kCoefRowHeight = 24;  // pixels
constexpr int kMemoLinesShown = 4;  // lines of the coefficient explanation in view at the least
constexpr int kConNameColumn = 1;   // of sgrConName, beside the type numbers

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QTableWidget* MakeGrid(QWidget* parent, const char* name, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) grid->setItem(r, c, new QTableWidgetItem);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    return grid;
}

void SetText(QTableWidget* grid, int row, int column, const std::string& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
    item->setText(ToQString(text));
}

std::string Text(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

// The height that shows `rows` rows of the grid above its horizontal scroll bar.
int HeightForRows(const QTableWidget* grid, int rows) {
    return rows * grid->verticalHeader()->defaultSectionSize() +
           grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth();
}

// A character typed on a cell that takes no typing (a "***" cell, a caption, a number) is dropped:
// the grid would search its column with it and put the caret, and the rest of the typing, on
// another cell.
bool TypedOnFixedCell(const QTableWidget* grid, int key, Qt::KeyboardModifiers modifiers) {
    const QTableWidgetItem* item = grid->currentItem();
    return key < Qt::Key_Escape && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)) &&
           item != nullptr && !(item->flags() & Qt::ItemIsEditable);
}

void ReadOnly(QTableWidget* grid, int column) {
    for (int r = 0; r < grid->rowCount(); ++r) grid->item(r, column)->setFlags(Qt::ItemIsEnabled);
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(ToQString(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* Label(const char* text, QWidget* parent) { return new QLabel(ToQString(text), parent); }

}  // namespace

TShiyo::TShiyo(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString("計算仕様"));
    w_.Folders = {AppState().WorkDir, AppState().ProgDir, AppState().ProjectName};
    auto* layout = new QVBoxLayout(this);
    BuildTopBar(layout);
    auto* body = new QHBoxLayout;
    // The side columns scroll on a low screen.
    body->addWidget(Scrolled(BuildLeftColumn(), true));
    body->addWidget(BuildCentre(), 1);
    body->addWidget(Scrolled(BuildRightColumn(), true));
    layout->addLayout(body, 1);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TShiyo::~TShiyo() = default;

int TShiyo::Execute(QWidget* parent) {
    TShiyo window(parent);
    return window.exec();
}

void TShiyo::BuildTopBar(QVBoxLayout* into) {
    auto* bar = new QHBoxLayout;
    bar->addWidget(Label("仕様基本データ", this));
    specCopy_ = new QComboBox(this);
    specCopy_->setObjectName(QStringLiteral("cbShiyoCopy"));
    specCopy_->setPlaceholderText(ToQString("仕様コピー"));
    connect(specCopy_, &QComboBox::activated, this, [this](int index) {
        if (CopyShiyoSpec(w_.Data, w_.CurrentSpec, index)) Redraw();
        specCopy_->setCurrentIndex(-1);
    });
    bar->addWidget(specCopy_);
    gradeEntry_ = Button(kGradeEntryCaption, "btKikaku", this);
    connect(gradeEntry_, &QPushButton::clicked, this, &TShiyo::GradeEntryClick);
    bar->addWidget(gradeEntry_);
    auto* print = Button("印刷", "Button2", this);
    connect(print, &QPushButton::clicked, this, [this] { RunPrintAction([this] { PrintMemberPage(); }); });
    bar->addWidget(print);
    label1_ = Label("", this);
    label1_->setObjectName(QStringLiteral("Label1"));
    bar->addWidget(label1_);
    bar->addWidget(Label("使用できる記号　d m + - * /", this));
    label17_ = Label("", this);
    label17_->setObjectName(QStringLiteral("Label17"));
    label17_->setWordWrap(true);  // the long legend of the beam pages wraps, the window keeps its width
    bar->addWidget(label17_, 1);
    into->addLayout(bar);
}

QWidget* TShiyo::BuildLeftColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    pageButtons_ = new QButtonGroup(column);
    const char* pageNames[] = {"btF", "btFC", "btR", "btFG", "btC", "btG", "btS", "btD", "btW"};
    for (const ShiyoPageInfo& info : kShiyoPages) {
        QPushButton* b = Button(info.button, pageNames[PageIndex(info.page)], column);
        b->setCheckable(true);
        pageButtons_->addButton(b, static_cast<int>(info.page));
        layout->addWidget(b);
    }
    connect(pageButtons_, &QButtonGroup::idClicked, this, [this](int page) {
        SelectShiyoPage(w_, static_cast<ShiyoPage>(page));
        ShowPageHelp();
        ShowShiyoPage();
    });
    auto* joint = Button("梁・基礎接合部", "btnHokyoF", column);
    connect(joint, &QPushButton::clicked, this, [this] {
        TShiyoHokyoForm form(w_.Joints.at(At(w_.CurrentSpec)), this);
        form.exec();
    });
    layout->addWidget(joint);
    helpButton_ = Button("？説明(記号など）", "BitBtn6", column);
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        help_->setVisible(!help_->isVisible());
        helpButton_->setText(ToQString(help_->isVisible() ? "説明閉じる" : "？説明(記号など）"));
        ShowPageHelp();
    });
    layout->addWidget(helpButton_);

    specButtons_ = new QButtonGroup(column);
    for (int i = 0; i < kShiyoNameSlots; ++i) {
        const std::string name = "btPtn" + std::to_string((i + 1) % 10);
        QPushButton* b = Button("", name.c_str(), column);
        b->setText(ToQString("仕様　" + ToFullWidth(std::to_string((i + 1) % 10))));
        b->setCheckable(i < kShiyoSpecCount);
        b->setEnabled(i < kShiyoSpecCount);
        if (i < kShiyoSpecCount) specButtons_->addButton(b, i);
        auto* row = new QHBoxLayout;
        row->addWidget(Label(std::to_string((i + 1) % 10).c_str(), column));
        row->addWidget(b, 1);
        layout->addLayout(row);
    }
    connect(specButtons_, &QButtonGroup::idClicked, this, [this](int spec) {
        SelectShiyoSpec(w_, spec);
        ShowShiyoPage();
    });
    rename_ = Button(kRenameCaption, "Button1", column);
    connect(rename_, &QPushButton::clicked, this, &TShiyo::RenameClick);
    layout->addWidget(rename_);
    names_ = MakeGrid(column, "sgrNameChg", kShiyoNameSlots, 1);
    names_->horizontalHeader()->hide();
    names_->verticalHeader()->hide();
    names_->hide();
    layout->addWidget(names_);

    coefButton_ = Button("係数登録", "BitBtn7", column);
    connect(coefButton_, &QPushButton::clicked, this, [this] {
        coefPanel_->setVisible(!coefPanel_->isVisible());
        coefButton_->setText(ToQString(coefPanel_->isVisible() ? "係数閉じる" : "係数登録"));
        member_->scrollToTop();
    });
    layout->addWidget(coefButton_);
    auto* autoSet = new QGroupBox(ToQString("係数自動設定"), column);
    auto* autoLayout = new QHBoxLayout(autoSet);
    auto* all = Button("全部位", "BitBtn8", autoSet);
    auto* shown = Button("表示部位", "BitBtn9", autoSet);
    connect(all, &QPushButton::clicked, this, [this] {
        if (AutoSetAllPages(w_.Data, w_.CurrentSpec)) Redraw();
    });
    connect(shown, &QPushButton::clicked, this, [this] {
        if (AutoSetShownPage(w_.Data, w_.Target())) Redraw();
    });
    autoLayout->addWidget(all);
    autoLayout->addWidget(shown);
    layout->addWidget(autoSet);

    const struct {
        const char* caption;
        ShiyoSource source;
    } copies[] = {{"共有仕様", ShiyoSource::Shared}, {"当物件仕様", ShiyoSource::Project}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* group = new QGroupBox(ToQString(copies[i].caption), column);
        sourceGroups_[i] = group;
        auto* row = new QHBoxLayout(group);
        auto* load = new QPushButton(ToQString("呼込"), group);
        auto* save = new QPushButton(ToQString("保存"), group);
        load->setObjectName(i == 0 ? QStringLiteral("btSharedLoad") : QStringLiteral("btOwnLoad"));
        save->setObjectName(i == 0 ? QStringLiteral("btSharedSave") : QStringLiteral("btOwnSave"));
        const ShiyoSource source = copies[i].source;
        connect(load, &QPushButton::clicked, this, [this, source] {
            if (!LoadShiyoWindowCopy(w_, source)) return;
            ShowSpecSource();
            ShowAll();
        });
        connect(save, &QPushButton::clicked, this, [this, source] {
            StoreSpecialPanel();
            SaveShiyoWindowCopy(w_, source);
        });
        row->addWidget(load);
        row->addWidget(save);
        layout->addWidget(group);
    }
    auto* explain = Button("説明", "Panel31", column);
    connect(explain, &QPushButton::clicked, this, [] { Messages().Notice(ShiyoSourceExplanation()); });
    layout->addWidget(explain);
    layout->addStretch(1);
    return column;
}

QWidget* TShiyo::BuildCentre() {
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    tabs_ = new QTabBar(centre);
    tabs_->setObjectName(QStringLiteral("pageControl1"));
    for (int i = 0; i < kShiyoNamePages; ++i) tabs_->addTab(QString());
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (showing_ || index < 0) return;
        SelectShiyoNamePage(w_, index);
        ShowShiyoPage();
        if (pageName_->text().isEmpty()) pageName_->setFocus();
    });
    layout->addWidget(tabs_);

    auto* nameBar = new QHBoxLayout;
    nameBar->addWidget(Label("指定名称", centre));
    pageName_ = new QLineEdit(centre);
    pageName_->setObjectName(QStringLiteral("Edit1"));
    pageName_->installEventFilter(this);
    nameBar->addWidget(pageName_);
    nameBar->addWidget(Label("大文字小文字は区別されます", centre));
    label16_ = Label("　　指定名称以外はこのページの仕様を適用します。  ", centre);
    nameBar->addWidget(label16_);
    pageCopy_ = new QComboBox(centre);
    pageCopy_->setObjectName(QStringLiteral("cbPageCopy"));
    pageCopy_->setPlaceholderText(ToQString("ページコピー"));
    connect(pageCopy_, &QComboBox::activated, this, [this](int index) {
        const std::string caption = tabs_->tabText(w_.CurrentNamePage).toStdString();
        if (CopyShiyoNamePage(w_.Data, w_.CurrentPage, w_.CurrentSpec, w_.CurrentNamePage, index, caption))
            Redraw();
        pageCopy_->setCurrentIndex(-1);
    });
    nameBar->addWidget(pageCopy_);
    nameBar->addStretch(1);
    layout->addLayout(nameBar);
    layout->addWidget(BuildOptionBand());

    auto* gridRow = new QHBoxLayout;
    member_ = MakeGrid(centre, "sgrShiyoBase", kMemberRows, kShiyoGridColumns);
    member_->horizontalHeader()->hide();
    member_->verticalHeader()->hide();
    member_->setColumnWidth(0, 90);
    member_->setColumnWidth(1, 130);
    ReadOnly(member_, 0);
    ReadOnly(member_, 1);
    member_->setContextMenuPolicy(Qt::CustomContextMenu);
    member_->viewport()->setMouseTracking(true);
    member_->viewport()->installEventFilter(this);
    BuildMemberMenu();
    connect(member_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        menuColumn_ = member_->columnAt(at.x());
        popup_->popup(member_->viewport()->mapToGlobal(at));
    });
    OnGridKeys(member_,
               [this](int key, Qt::KeyboardModifiers modifiers) { return MemberGridKey(key, modifiers); });
    gridRow->addWidget(member_, 1);
    gradeGrid_ = MakeGrid(centre, "sgrkikakuInput", kGradeEntryRows + 1, 2);
    gradeGrid_->horizontalHeader()->hide();
    gradeGrid_->verticalHeader()->hide();
    ReadOnly(gradeGrid_, 0);
    gradeGrid_->hide();
    gridRow->addWidget(gradeGrid_);
    help_ = new QPlainTextEdit(centre);
    help_->setObjectName(QStringLiteral("Memo1"));
    help_->setReadOnly(true);
    help_->setFixedWidth(200);
    help_->hide();
    gridRow->addWidget(help_);
    layout->addLayout(gridRow, 3);
    layout->addWidget(BuildCoefficientPanel(), 2);
    return centre;
}

QWidget* TShiyo::BuildOptionBand() {
    auto* band = new QWidget(this);
    auto* layout = new QGridLayout(band);
    const char* names[] = {"cbOption1", "cbOption2", "cbOption3", "cbOption4"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(band);
        box->setObjectName(QString::fromLatin1(names[i]));
        options_[At(i)] = box;
        connect(box, &QCheckBox::clicked, this, [this, i](bool ticked) { OptionClicked(i, ticked); });
        layout->addWidget(box, i / 2, i % 2);
    }
    distance_ = new QLineEdit(band);
    distance_->setObjectName(QStringLiteral("edOption4"));
    distance_->installEventFilter(this);
    layout->addWidget(distance_, 1, 2);

    baseJoint_ = new QGroupBox(ToQString("主筋の継手箇所"), band);
    baseJoint_->setObjectName(QStringLiteral("RadioGroup1"));
    baseJointGroup_ = new QButtonGroup(baseJoint_);
    auto* jointLayout = new QHBoxLayout(baseJoint_);
    const char* jointItems[] = {"３ｍ以上で継手１箇所", "継手は計上しない", "継手は必ず１箇所"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(ToQString(jointItems[i]), baseJoint_);
        baseJointGroup_->addButton(r, i);
        jointLayout->addWidget(r);
    }
    connect(baseJointGroup_, &QButtonGroup::idClicked, this,
            [this](int i) { ClickChoice(w_.Data, w_.Target(), ShiyoChoice::BaseColumnJoint, i); });
    layout->addWidget(baseJoint_, 2, 0, 1, 2);
    stopAtFooting_ = new QCheckBox(ToQString("主筋を基礎天端で止める"), band);
    stopAtFooting_->setObjectName(QStringLiteral("CheckBox2"));
    connect(stopAtFooting_, &QCheckBox::clicked, this, [this](bool ticked) {
        ShiyoCellTarget target = w_.Target();
        ClickOption(w_.Data, target, ShiyoOption::StopAtFooting, ticked);
    });
    layout->addWidget(stopAtFooting_, 2, 2);

    topStop_ = new QGroupBox(band);
    topStop_->setObjectName(QStringLiteral("RadioGroup3"));
    topStopGroup_ = new QButtonGroup(topStop_);
    auto* stopLayout = new QHBoxLayout(topStop_);
    const char* stopItems[] = {"一番低い梁底位置まで", "一番高い梁底位置まで"};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(ToQString(stopItems[i]), topStop_);
        topStopGroup_->addButton(r, i);
        stopLayout->addWidget(r);
    }
    connect(topStopGroup_, &QButtonGroup::idClicked, this,
            [this](int i) { ClickChoice(w_.Data, w_.Target(), ShiyoChoice::TopStop, i); });
    layout->addWidget(topStop_, 3, 0, 1, 2);

    beamPanel_ = new QWidget(band);
    beamPanel_->setObjectName(QStringLiteral("pnlGTop"));
    auto* beamLayout = new QHBoxLayout(beamPanel_);
    auto* toggle = Button("切り替え", "Panel22", beamPanel_);
    connect(toggle, &QPushButton::clicked, this, [this] {
        ToggleTopBarView(w_);
        ShowShiyoPage();
    });
    beamLayout->addWidget(toggle);
    beamLayout->addWidget(Label("トップ筋の定着は", beamPanel_));
    topSame_ = new QCheckBox(ToQString("主筋と同じ"), beamPanel_);
    topSame_->setObjectName(QStringLiteral("CheckBox1"));
    connect(topSame_, &QCheckBox::clicked, this, [this](bool ticked) {
        ShiyoCellTarget target = w_.Target();
        ClickOption(w_.Data, target, ShiyoOption::TopSameAsMain, ticked);
        if (ticked) ShowShiyoPage();
    });
    beamLayout->addWidget(topSame_);
    beamLayout->addWidget(Label("【柱巾大条件】", beamPanel_));
    beamLayout->addWidget(Label("柱巾>=", beamPanel_));
    bigColumn_ = new QLineEdit(beamPanel_);
    bigColumn_->setObjectName(QStringLiteral("Edit3"));
    bigColumn_->installEventFilter(this);
    bigColumn_->setMaximumWidth(120);  // 12 bytes; the note beside it takes the rest
    beamLayout->addWidget(bigColumn_);
    // Wrapped: on one line the panel would widen the window past a 1366-pixel screen.
    QLabel* bigColumnNote =
        Label("数値はｍ単位 式での入力可能 係数登録してある L1,L2なども使用可", beamPanel_);
    bigColumnNote->setWordWrap(true);
    beamLayout->addWidget(bigColumnNote, 1);
    layout->addWidget(beamPanel_, 4, 0, 1, 3);

    wallPanel_ = new QWidget(band);
    wallPanel_->setObjectName(QStringLiteral("Panel29"));
    auto* wallLayout = new QHBoxLayout(wallPanel_);
    auto* uBars = new QGroupBox(ToQString("開口周りコ型補強"), wallPanel_);
    uBars->setObjectName(QStringLiteral("RadioGroup2"));
    wallUGroup_ = new QButtonGroup(uBars);
    auto* uLayout = new QHBoxLayout(uBars);  // side by side: the band stays low enough for the coefficients
    const char* uItems[] = {"全壁", "ダブル配筋の壁", "とらない"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(ToQString(uItems[i]), uBars);
        wallUGroup_->addButton(r, i);
        uLayout->addWidget(r);
    }
    connect(wallUGroup_, &QButtonGroup::idClicked, this,
            [this](int i) { ClickChoice(w_.Data, w_.Target(), ShiyoChoice::WallUBars, i); });
    wallLayout->addWidget(uBars);
    openings_ = new QListWidget(wallPanel_);
    openings_->setObjectName(QStringLiteral("clbOpenMode2"));
    for (const char* item : {"建具リスト指定有り", "建具リスト指定無し", "ｻｲｽﾞ入力（数値*数値）",
                             "ｻｲｽﾞ入力（H*数値）", "ｻｲｽﾞ入力(W*数値）"}) {
        auto* i = new QListWidgetItem(ToQString(item), openings_);
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    openings_->setFixedHeight(5 * openings_->sizeHintForRow(0) + 2 * openings_->frameWidth());
    connect(openings_, &QListWidget::itemChanged, this, [this] {
        if (showing_) return;
        std::array<bool, 5> ticked{};
        for (int i = 0; i < 5; ++i) ticked[At(i)] = openings_->item(i)->checkState() == Qt::Checked;
        StoreWallOpenings(w_.Data, w_.Target(), ticked);
    });
    wallLayout->addWidget(openings_);
    layout->addWidget(wallPanel_, 5, 0, 1, 3);
    layout->addWidget(
        Label("[<]で左コピー[>]で右コピー[-]で上コピー　 [/]で下ｺﾋﾟｰ　　[右クリック]で列コピー", band), 6, 0,
        1, 3);
    return band;
}

QWidget* TShiyo::BuildCoefficientPanel() {
    coefPanel_ = new QWidget(this);
    coefPanel_->setObjectName(QStringLiteral("Panel15"));
    auto* layout = new QHBoxLayout(coefPanel_);
    auto* left = new QVBoxLayout;
    coefHeader_ = Label("", coefPanel_);
    coefHeader_->setObjectName(QStringLiteral("Panel8"));
    left->addWidget(coefHeader_);
    gradeList_ = new QListWidget(coefPanel_);
    gradeList_->setObjectName(QStringLiteral("ListBox1"));
    connect(gradeList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        w_.Coefficients.Column = std::max(coef_->currentColumn(), 0);
        w_.Coefficients.Row = std::max(coef_->currentRow(), 0);
        PickGradeListItem(w_.Coefficients, item->text().toStdString());
        ShowCoefficients();
        coef_->setFocus();
    });
    left->addWidget(gradeList_, 1);
    left->addWidget(Label("文字列追加", coefPanel_));
    gradeText_ = new QLineEdit(coefPanel_);
    gradeText_->setObjectName(QStringLiteral("Edit2"));
    gradeText_->installEventFilter(this);
    left->addWidget(gradeText_);
    auto* standard = Button("標準設定", "Button4", coefPanel_);
    connect(standard, &QPushButton::clicked, this, [this] {
        SetStandardSymbols(w_.Data.Symbols.at(At(w_.CurrentSpec)));
        FillCoefficientGrid(w_.Coefficients, w_.Data.Symbols.at(At(w_.CurrentSpec)));
        ShowCoefficients();
    });
    left->addWidget(standard);
    auto* print = Button("印刷", "Panel26", coefPanel_);
    connect(print, &QPushButton::clicked, this, [this] { RunPrintAction([this] { PrintCoefficients(); }); });
    left->addWidget(print);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    coef_ = MakeGrid(coefPanel_, "StringGrid1", kCoefRows, kCoefShownColumns);
    coef_->horizontalHeader()->hide();
    coef_->verticalHeader()->hide();
    coef_->setToolTip(ToQString("[-]で上コピー　[SHIFT+DEL]一行抹消"));
    coef_->installEventFilter(this);
    coef_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(coef_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(coef_->viewport()->mapToGlobal(at)); });
    connect(coef_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!showing_) w_.Coefficients.At(item->column(), item->row()) = item->text().toStdString();
    });
    OnGridKeys(coef_, [this](int key, Qt::KeyboardModifiers m) { return CoefficientKey(key, m); });
    // The table shows a good part of its rows, in rows low enough to leave the explanation its
    // room below; the markers and special settings scroll under that.
    coef_->verticalHeader()->setDefaultSectionSize(kCoefRowHeight);
    coef_->setMinimumHeight(HeightForRows(coef_, kCoefRowsShown));
    right->addWidget(coef_, 3);
    // The explanation stands in view under the table, as wide as it: in the scrolled notes below
    // it would be as wide as their widest line and show a line and a half.
    auto* memo = new QPlainTextEdit(coefPanel_);
    memo->setObjectName(QStringLiteral("Memo2"));
    memo->setReadOnly(true);
    memo->setPlainText(ToQString(
        "横軸に記号(L1,L2など）縦軸に鉄筋種類(SD295,SD345など)\n"
        "A,B,C,D,G,H,L,Wを単独で記号として入力できません(A1,L1,L2,W1..はＯＫ）\n"
        "N0～N9; "
        "定着や余長をとる代わりに、箇所数（本数）で計上することができます。定着と余長の入力欄で使用できます。"
        "N0～N9に名称を登録しておくと、その名称で集計表を作成することができます。入力はN0～N9の記号を単独でも"
        "使用できますし,"
        "N0+35d も可能、この場合35dの定着(余長)をとり、なおかつ箇所数の計上もできます。"));
    memo->setMinimumHeight(kMemoLinesShown * memo->fontMetrics().lineSpacing() + 2 * memo->frameWidth() +
                           2 * static_cast<int>(memo->document()->documentMargin()));
    right->addWidget(Label("説　　　　明", coefPanel_));
    right->addWidget(memo, 2);
    auto* notes = new QWidget(coefPanel_);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    markers_ = MakeGrid(notes, "StringGrid2", 2, kMarkerCount + 1);
    markers_->horizontalHeader()->hide();
    markers_->verticalHeader()->hide();
    SetText(markers_, 0, 0, "箇所集計");
    SetText(markers_, 1, 0, "項目名");
    for (int k = 0; k < kMarkerCount; ++k) SetText(markers_, 0, k + 1, "N" + std::to_string(k));
    ReadOnly(markers_, 0);
    for (int k = 1; k <= kMarkerCount; ++k) markers_->item(0, k)->setFlags(Qt::ItemIsEnabled);
    OnGridKeys(markers_, [this](int key, Qt::KeyboardModifiers) {
        if (!IsEnter(key)) return false;
        const int column = markers_->currentColumn();
        if (column < 1) return true;
        SetText(markers_, 1, column, EnterMarkerName(w_.Data.Markers, column, Text(markers_, 1, column)));
        markers_->setCurrentCell(1, std::min(column + 1, kMarkerCount - 1));
        return true;
    });
    markers_->setMinimumHeight(HeightForRows(markers_, 2));
    notesLayout->addWidget(markers_);

    auto* eg = new QGroupBox(ToQString("特殊仕様"), notes);
    eg->setObjectName(QStringLiteral("Panel27"));
    auto* egLayout = new QGridLayout(eg);
    egLayout->addWidget(Label("梁の定着において、柱定着分と柱面からの指定長さ分の鉄筋を別集計します。", eg),
                        0, 0, 1, 6);
    egLayout->addWidget(Label("(定着板の付いた鉄筋を別計上するための設定）", eg), 1, 0, 1, 6);
    const char* egNames[] = {"edUpEG", "edDnEG", "edUpEG2", "edDnEG2"};
    for (int row = 0; row < 2; ++row) {
        const int line = 2 + row * 3;
        egLayout->addWidget(Label(row == 0 ? "①各鉄筋の指定長さ　（梁スパン長＝L；柱巾＝C；固定値（ｍ））"
                                           : "②各鉄筋の指定長さ　（梁スパン長＝L；柱巾＝C；固定値（ｍ））",
                                  eg),
                            line, 0, 1, 6);
        for (int k = 0; k < 2; ++k) {
            auto* edit = new QLineEdit(eg);
            edit->setObjectName(QString::fromLatin1(egNames[row * 2 + k]));
            edit->installEventFilter(this);
            egTexts_[At(row * 2 + k)] = edit;
            egLayout->addWidget(Label(k == 0 ? "主筋上筋" : "主筋下筋", eg), line + 1, k * 2);
            egLayout->addWidget(edit, line + 1, k * 2 + 1);
        }
        egLayout->addWidget(Label("トップ筋はその全長", eg), line + 1, 4);
        auto* marks = new QHBoxLayout;
        marks->addWidget(Label("適用記号", eg));
        for (int k = 0; k < kMarkerCount; ++k) {
            auto* box = new QCheckBox(ToQString("N" + std::to_string(k)), eg);
            box->setObjectName(ToQString("cbEG" + std::to_string(k) + (row == 0 ? "" : "a")));
            egMarks_[At(row)][At(k)] = box;
            connect(box, &QCheckBox::clicked, this, [this] { StoreSpecialPanel(); });
            marks->addWidget(box);
        }
        egLayout->addLayout(marks, line + 2, 0, 1, 6);
    }
    notesLayout->addWidget(eg);
    QScrollArea* notesArea = Scrolled(notes);
    notesArea->setObjectName(QStringLiteral("CoefNotes"));
    notesArea->setMinimumHeight(44);
    right->addWidget(notesArea, 2);
    layout->addLayout(right, 1);
    coefPanel_->hide();
    return coefPanel_;
}

QWidget* TShiyo::BuildRightColumn() {
    auto* column = new QWidget(this);
    column->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(column);
    const auto typeGrid = [&](const char* name) {
        QTableWidget* grid = MakeGrid(column, name, kShiyoFloors, kTypeGridColumns);
        grid->horizontalHeader()->setDefaultSectionSize(44);
        for (int c = 1; c <= kTypeGridColumns; ++c) {
            grid->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(ToQString(TypeGridHeader(c))));
            ResizeSectionToHeading(grid->horizontalHeader(), c - 1,
                                   grid->horizontalHeader()->defaultSectionSize());
        }
        grid->installEventFilter(this);
        OnGridKeys(grid, [this, grid](int key, Qt::KeyboardModifiers) { return TypeGridKey(grid, key); });
        return grid;
    };
    const auto copyButtons = [&](QHBoxLayout* row, const char* right, const char* down) {
        QPushButton* r = Button("ｺﾋﾟｰ(&R)", right, column);
        QPushButton* d = Button("ｺﾋﾟｰ(&D)", down, column);
        connect(r, &QPushButton::clicked, this, [this] { TypeCopy(true); });
        connect(d, &QPushButton::clicked, this, [this] { TypeCopy(false); });
        row->addWidget(r);
        row->addWidget(d);
    };
    auto* specRow = new QHBoxLayout;
    specRow->addWidget(Label("仕様設定", column));
    copyButtons(specRow, "btRightCopyS", "btDownCopyS");
    layout->addLayout(specRow);
    specGrid_ = typeGrid("sgrShiyoType");
    layout->addWidget(specGrid_, 3);

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(Label("コンクリートタイプ設定", column));
    dispMode_ = Button("入力モード", "btDispMode", column);
    connect(dispMode_, &QPushButton::clicked, this, [this] {
        w_.TypeGrids.DisplayMode = !w_.TypeGrids.DisplayMode;
        ShowTypeGrids();
    });
    typeRow->addWidget(dispMode_);
    copyButtons(typeRow, "btRightCopy", "btDownCopy");
    layout->addLayout(typeRow);
    layout->addWidget(Label("土間として集計されるのは　D( ｄ )で始まるスラブです。", column));
    layout->addWidget(Label("コンクリート強度は表示モードでは変更できません。", column));
    typeGrid_ = typeGrid("sgrConType");
    layout->addWidget(typeGrid_, 2);
    layout->addWidget(Label("↑各階各部位ごとにコンクリートのタイプを設定", column));

    conNames_ = MakeGrid(column, "sgrConName", kConcreteTypeCount, 2);
    conNames_->setHorizontalHeaderLabels({ToQString("入力記号"), ToQString("タイプ名")});
    conNames_->verticalHeader()->hide();
    conNames_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);  // half the grid each
    for (int i = 0; i < kConcreteTypeCount; ++i) SetText(conNames_, i, 0, std::to_string(i + 1));
    ReadOnly(conNames_, 0);
    conNames_->installEventFilter(this);
    OnGridKeys(conNames_, [this](int key, Qt::KeyboardModifiers modifiers) {
        return TypedOnFixedCell(conNames_, key, modifiers) || ConNameKey(key);
    });
    layout->addWidget(conNames_, 2);
    layout->addWidget(Label("←コンクリートタイプの出力時の項目名を登録", column));
    layout->addWidget(Label("（６バイト以内で登録・変更可能）", column));
    return column;
}

void TShiyo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        FormShow();
    }
}

void TShiyo::FormShow() {
    OpenShiyoWindow(w_, Defaults().BarGradeNames);
    gradeList_->clear();
    for (const std::string& g : w_.Data.GradeList) gradeList_->addItem(ToQString(g));
    ShowSpecSource();
    ShowPageHelp();
    ShowAll();
}

void TShiyo::ShowAll() {
    ShowShiyoPage();
    ShowTypeGrids();
}

void TShiyo::Redraw() {
    RedrawShiyoPage(w_);
    ShowShiyoPage();
}

void TShiyo::ShowSpecSource() {
    for (std::size_t i = 0; i < 2; ++i) {
        const bool red =
            w_.SpecSource == static_cast<int>(i == 0 ? ShiyoSource::Shared : ShiyoSource::Project);
        sourceGroups_[i]->setStyleSheet(red ? QStringLiteral("QGroupBox { color: red; }") : QString());
    }
    const std::string caption = ShiyoSourceCaption(w_.SpecSource);
    if (!caption.empty()) setWindowTitle(ToQString(caption));
}

void TShiyo::ShowShiyoPage() {
    showing_ = true;
    for (int i = 0; i < kShiyoSpecCount; ++i)
        specButtons_->button(i)->setText(ToQString(w_.Data.Names.Names[At(i)]));
    specButtons_->button(w_.CurrentSpec)->setChecked(true);
    pageButtons_->button(static_cast<int>(w_.CurrentPage))->setChecked(true);
    coefHeader_->setText(ToQString(w_.Data.Names.Names[At(w_.CurrentSpec)]));
    specCopy_->clear();
    for (const std::string& name : w_.Data.Names.Names) specCopy_->addItem(ToQString(name));
    specCopy_->setCurrentIndex(-1);
    pageCopy_->clear();
    for (int n = 0; n < kShiyoNamePages; ++n) {
        const QString name = ToQString(w_.Data.Rules.PageName(w_.CurrentPage, w_.CurrentSpec, n));
        tabs_->setTabText(n, name);
        pageCopy_->addItem(name);
    }
    pageCopy_->setCurrentIndex(-1);
    tabs_->setCurrentIndex(w_.CurrentNamePage);
    label16_->setVisible(w_.CurrentNamePage == 0);
    pageName_->setText(ToQString(w_.Data.Rules.PageName(w_.CurrentPage, w_.CurrentSpec, w_.CurrentNamePage)));
    label1_->setText(ToQString(w_.ColumnCopy.Label));
    label17_->setText(ToQString(ShiyoPageLegend(w_.CurrentPage)));
    ShowMemberGrid();
    ShowOptions();
    ShowCoefficients();
    showing_ = false;
    ShowTypeGrids();
}

void TShiyo::ShowMemberGrid() {
    const bool was = showing_;
    showing_ = true;
    const ShiyoCellTarget target = w_.Target();
    const auto& dia = Defaults().MxRangeData.DiaNames;
    for (int r = 0; r < kMemberRows; ++r) {
        for (int c = 0; c < kShiyoGridColumns; ++c) {
            SetText(member_, r, c, ShiyoGridCellText(w_.Data, target, c, r, dia));
            if (c < 2) continue;  // the captions stay read-only
            // No editor opens on a "***" cell.
            QTableWidgetItem* item = member_->item(r, c);
            item->setFlags(
                item->flags().setFlag(Qt::ItemIsEditable, !ShiyoCellTakesNoValue(target.page, c, r)));
        }
    }
    showing_ = was;
}

void TShiyo::ShowOptions() {
    const ShiyoCellTarget target = w_.Target();
    const std::string distance = EdgeDistanceText(w_.Data, target);
    const ShiyoOptionBand band = OptionBandOf(w_.CurrentPage, distance);
    FillOptions(band, distance, target);
    // Showing a control lays the window out at once: the last page's controls go first, so that
    // the two pages' controls never stand together and widen the window for good.
    const std::pair<QWidget*, bool> shown[] = {{options_[0], band.Shown[0]},
                                               {options_[1], band.Shown[1]},
                                               {options_[2], band.Shown[2]},
                                               {options_[3], band.Shown[3]},
                                               {distance_, band.Shown[3]},
                                               {baseJoint_, band.BaseColumnControls},
                                               {stopAtFooting_, band.BaseColumnControls},
                                               {topStop_, band.TopStopChoice},
                                               {beamPanel_, band.BeamPanel},
                                               {wallPanel_, band.WallPanel}};
    for (const auto& [widget, on] : shown)
        if (!on) widget->setVisible(false);
    for (const auto& [widget, on] : shown)
        if (on) widget->setVisible(true);
}

void TShiyo::FillOptions(const ShiyoOptionBand& band, const std::string& distance,
                         const ShiyoCellTarget& target) {
    const ShiyoOption boxes[] = {ShiyoOption::Option1, ShiyoOption::Option2, ShiyoOption::Option3,
                                 ShiyoOption::Option4};
    for (std::size_t i = 0; i < 4; ++i) {
        options_[i]->setText(ToQString(band.Captions[i]));
        options_[i]->setChecked(OptionTicked(w_.Data, target, boxes[i]));
    }
    distance_->setText(ToQString(distance));
    if (QAbstractButton* b =
            baseJointGroup_->button(ChoiceIndex(w_.Data, target, ShiyoChoice::BaseColumnJoint)))
        b->setChecked(true);
    stopAtFooting_->setChecked(OptionTicked(w_.Data, target, ShiyoOption::StopAtFooting));
    topStop_->setEnabled(TopStopChoiceEnabled(w_.Data, target));
    topStopGroup_->button(ChoiceIndex(w_.Data, target, ShiyoChoice::TopStop))->setChecked(true);
    topSame_->setChecked(OptionTicked(w_.Data, target, ShiyoOption::TopSameAsMain));
    bigColumn_->setText(ToQString(BigColumnConditionText(w_.Data, target)));
    if (QAbstractButton* b = wallUGroup_->button(ChoiceIndex(w_.Data, target, ShiyoChoice::WallUBars)))
        b->setChecked(true);
    const std::array<bool, 5> openings = WallOpeningsTicked(w_.Data, target);
    for (int i = 0; i < 5; ++i)
        openings_->item(i)->setCheckState(openings[At(i)] ? Qt::Checked : Qt::Unchecked);
    const SpecialSpecPanel eg = ShowSpecialSpec(w_.Data.EG.at(At(w_.CurrentSpec)));
    for (std::size_t row = 0; row < 2; ++row) {
        egTexts_[row * 2]->setText(ToQString(eg.Upper[row]));
        egTexts_[row * 2 + 1]->setText(ToQString(eg.Lower[row]));
        for (std::size_t k = 0; k < kMarkerCount; ++k) egMarks_[row][k]->setChecked(eg.Markers[row][k]);
    }
}

void TShiyo::ShowCoefficients() {
    const bool was = showing_;
    showing_ = true;
    for (int c = 0; c < kCoefShownColumns; ++c)
        for (int r = 0; r < kCoefRows; ++r) SetText(coef_, r, c, w_.Coefficients.At(c, r));
    coef_->setCurrentCell(w_.Coefficients.Row, w_.Coefficients.Column);
    for (int k = 0; k < kMarkerCount; ++k) SetText(markers_, 1, k + 1, w_.Data.Markers[At(k)]);
    showing_ = was;
}

void TShiyo::ShowTypeGrids() {
    const bool was = showing_;
    showing_ = true;
    const int floors = std::clamp(Building().FloorCount, 0, kShiyoFloors);
    QStringList floorNames;
    for (int f = 1; f <= floors; ++f) floorNames << ToQString(Building().FloorNames[At(f)]);
    for (QTableWidget* grid : {specGrid_, typeGrid_}) {
        grid->setRowCount(floors);
        grid->setVerticalHeaderLabels(floorNames);
    }
    for (int f = 1; f <= floors; ++f) {
        for (int c = 1; c <= kTypeGridColumns; ++c) {
            SetText(specGrid_, f - 1, c - 1, SpecNoCellText(w_.Data.Types, c, f));
            SetText(typeGrid_, f - 1, c - 1, ConcreteTypeCellText(w_.Data.Types, w_.TypeGrids, c, f));
        }
    }
    typeGrid_->setEditTriggers(w_.TypeGrids.DisplayMode
                                   ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::EditKeyPressed);
    dispMode_->setText(ToQString(DisplayModeCaption(w_.TypeGrids)));
    for (int i = 0; i < kConcreteTypeCount; ++i)
        SetText(conNames_, i, kConNameColumn, w_.Data.Types.ConcreteNames[At(i)]);
    showing_ = was;
}

void TShiyo::ShowPageHelp() {
    QString text;
    for (const std::string& line : ShiyoPageHelp(w_.CurrentPage)) text += ToQString(line) + QLatin1Char('\n');
    help_->setPlainText(text);
}

bool TShiyo::MemberGridKey(int key, Qt::KeyboardModifiers modifiers) {
    const int row = member_->currentRow(), column = member_->currentColumn();
    if (TypedOnFixedCell(member_, key, modifiers)) return true;
    if (!IsEnter(key)) return false;
    if (row < 0 || column < 0) return true;
    const auto cell = [this](int c, int r) { return Text(member_, r, c); };
    const ShiyoGridEnter r = EnterShiyoGridCell(w_.Data, w_.Target(), column, row, Text(member_, row, column),
                                                cell, Defaults().MxRangeData.DiaNames, false);
    ShowMemberGrid();
    member_->setCurrentCell(r.NextRow, column);
    return true;
}

bool TShiyo::CoefficientKey(int key, Qt::KeyboardModifiers modifiers) {
    w_.Coefficients.Column = std::max(coef_->currentColumn(), 0);
    w_.Coefficients.Row = std::max(coef_->currentRow(), 0);
    ShiyoSymbolTable& table = w_.Data.Symbols.at(At(w_.CurrentSpec));
    if (key == Qt::Key_Delete && (modifiers & Qt::ShiftModifier)) {
        DeleteCoefficientRow(w_.Coefficients, table);
        ShowCoefficients();
        return true;
    }
    if (!IsEnter(key)) return false;
    EnterCoefficientCell(w_.Coefficients, table,
                         w_.Coefficients.At(w_.Coefficients.Column, w_.Coefficients.Row));
    ShowCoefficients();
    return true;
}

bool TShiyo::TypeGridKey(QTableWidget* grid, int key) {
    if (!IsEnter(key)) return false;
    const int row = grid->currentRow(), column = grid->currentColumn();
    if (row < 0 || column < 0) return true;
    const GridCell at{column + 1, row + 1};
    const std::string text = Text(grid, row, column);
    const int floors = std::clamp(Building().FloorCount, 1, kShiyoFloors);
    const std::optional<TypeEnterResult> r =
        grid == specGrid_ ? EnterSpecNo(w_.Data.Types, at, text, floors)
                          : EnterConcreteType(w_.Data.Types, w_.TypeGrids, at, text, floors);
    ShowTypeGrids();
    if (r) grid->setCurrentCell(r->Next.row - 1, r->Next.column - 1);
    return true;
}

bool TShiyo::ConNameKey(int key) {
    if (!IsEnter(key)) return false;
    const int row = conNames_->currentRow();
    if (row < 0) return true;
    const ConcreteNameEnter r =
        EnterConcreteName(w_.Data.Types, row + 1, Text(conNames_, row, kConNameColumn));
    ShowTypeGrids();
    conNames_->setCurrentCell(r.Row - 1, kConNameColumn);
    return true;
}

void TShiyo::BuildMemberMenu() {
    // One menu for the member grid and the coefficient table; it acts on the member-grid
    // column last under the mouse.
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* caption;
        const char* name;
        int which;
    } items[] = {{"列コピー（規格毎）", "Copy1", 0}, {"貼り付け", "Paste1", 1}, {"削除", "Delete1", 2}};
    for (const auto& item : items) {
        QAction* action = popup_->addAction(ToQString(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        const int which = item.which;
        connect(action, &QAction::triggered, this, [this, which] { MemberMenuAction(which); });
    }
}

void TShiyo::MemberMenuAction(int which) {
    const ShiyoCellTarget t = w_.Target();
    if (which == 0) {
        CopyGradeColumn(w_.ColumnCopy, w_.Data, t.page, t.spec, t.namePage, menuColumn_);
    } else if (which == 1) {
        PasteGradeColumn(w_.ColumnCopy, w_.Data, t.page, t.spec, t.namePage, menuColumn_);
    } else {
        DeleteGradeColumn(w_.ColumnCopy, w_.Data, t.page, t.spec, t.namePage, menuColumn_);
    }
    ShowShiyoPage();
}

void TShiyo::OptionClicked(int box, bool ticked) {
    const ShiyoOption options[] = {ShiyoOption::Option1, ShiyoOption::Option2, ShiyoOption::Option3,
                                   ShiyoOption::Option4};
    ShiyoCellTarget target = w_.Target();
    if (!ClickOption(w_.Data, target, options[box], ticked)) return;
    w_.TopBarView = target.topBarView;
    if (box == 1) ShowShiyoPage();
    if (box == 2) topStop_->setEnabled(TopStopChoiceEnabled(w_.Data, w_.Target()));
}

void TShiyo::StoreSpecialPanel() {
    SpecialSpecPanel panel;
    for (std::size_t row = 0; row < 2; ++row) {
        panel.Upper[row] = egTexts_[row * 2]->text().toStdString();
        panel.Lower[row] = egTexts_[row * 2 + 1]->text().toStdString();
        for (std::size_t k = 0; k < kMarkerCount; ++k) panel.Markers[row][k] = egMarks_[row][k]->isChecked();
    }
    StoreSpecialSpec(w_.Data.EG.at(At(w_.CurrentSpec)), panel);
}

void TShiyo::GradeEntryClick() {
    if (gradeEntry_->text() == ToQString(kGradeEntryCaption)) {
        const std::vector<std::string> names =
            BeginGradeEntry(w_.Data, w_.Target(), Defaults().BarGradeNames);
        SetText(gradeGrid_, 0, 1, "　規格");
        for (int r = 1; r <= kGradeEntryRows; ++r) {
            SetText(gradeGrid_, r, 0, std::to_string(r));
            SetText(gradeGrid_, r, 1, r <= static_cast<int>(names.size()) ? names[At(r - 1)] : std::string());
        }
        gradeGrid_->show();
        gradeGrid_->setCurrentCell(1, 1);
        gradeGrid_->setFocus();
        gradeEntry_->setText(ToQString("規格入力終了"));
        return;
    }
    gradeEntry_->setText(ToQString(kGradeEntryCaption));
    std::array<std::string, kGradeEntryRows> rows;
    for (int r = 1; r <= kGradeEntryRows; ++r) rows[At(r - 1)] = Text(gradeGrid_, r, 1);
    EndGradeEntry(w_.Data, w_.Target(), rows);
    gradeGrid_->hide();
    Redraw();
}

void TShiyo::RenameClick() {
    if (!names_->isVisible()) {
        const std::array<std::string, kShiyoNameSlots> rows = BeginShiyoRename(w_);
        for (int i = 0; i < kShiyoNameSlots; ++i) SetText(names_, i, 0, rows[At(i)]);
        names_->show();
        rename_->setText(ToQString("変更終了"));
        return;
    }
    std::array<std::string, kShiyoNameSlots> rows;
    for (int i = 0; i < kShiyoNameSlots; ++i) rows[At(i)] = Text(names_, i, 0);
    EndShiyoRename(w_, rows);
    names_->hide();
    rename_->setText(ToQString(kRenameCaption));
    ShowShiyoPage();
}

void TShiyo::TypeCopy(bool right) {
    QTableWidget* grid = w_.TypeGrids.ActiveGrid == TypeGrid::SpecNo         ? specGrid_
                         : w_.TypeGrids.ActiveGrid == TypeGrid::ConcreteType ? typeGrid_
                                                                             : nullptr;
    if (!grid || grid->currentRow() < 0 || grid->currentColumn() < 0) return;
    const GridCell at{grid->currentColumn() + 1, grid->currentRow() + 1};
    const std::string text = Text(grid, grid->currentRow(), grid->currentColumn());
    const bool copied = right ? CopyTypeRight(w_.Data.Types, w_.TypeGrids, at, text)
                              : CopyTypeDown(w_.Data.Types, w_.TypeGrids, at, text, Building().FloorCount);
    if (copied) ShowTypeGrids();
}

void TShiyo::PrintMemberPage() {
    const ShiyoCellTarget t = w_.Target();
    const auto grid = [this](int c, int r) { return Text(member_, r, c); };
    PrintPagesAtOnce(
        {[&](Canvas& canvas) { PrintShiyoMemberPage(canvas, w_.Data, t.spec, t.page, t.namePage, grid); }},
        "仕様書");
}

void TShiyo::PrintCoefficients() {
    const auto table = [this](int c, int r) { return w_.Coefficients.At(c, r); };
    PrintPagesAtOnce(
        {[&](Canvas& canvas) { PrintShiyoCoefficients(canvas, w_.Data, w_.CurrentSpec, table); }},
        "係数登録");
}

bool TShiyo::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove && watched == member_->viewport()) {
        menuColumn_ = member_->columnAt(static_cast<QMouseEvent*>(event)->position().toPoint().x());
    } else if (type == QEvent::FocusIn) {
        if (watched == typeGrid_) w_.TypeGrids.ActiveGrid = TypeGrid::ConcreteType;
        if (watched == specGrid_) w_.TypeGrids.ActiveGrid = TypeGrid::SpecNo;
    } else if (type == QEvent::FocusOut) {
        if (watched == coef_) StoreCoefficientGrid(w_.Coefficients, w_.Data.Symbols.at(At(w_.CurrentSpec)));
        if (watched == conNames_) {
            CloseUpConcreteNames(w_.Data.Types);
            ShowTypeGrids();
        }
        if (watched == distance_) {
            StoreEdgeDistance(w_.Data, w_.Target(), distance_->text().toStdString());
            options_[3]->setText(ToQString(EdgeDistanceCaption(distance_->text().toStdString(), true)));
        }
    } else if (type == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == pageName_) {
            if (!SetDesignatedName(w_.Data, w_.CurrentPage, w_.CurrentSpec, w_.CurrentNamePage,
                                   pageName_->text().toStdString()))
                pageName_->clear();
            else
                tabs_->setTabText(w_.CurrentNamePage, pageName_->text().trimmed());
            return true;
        }
        if (watched == distance_) {
            StoreEdgeDistance(w_.Data, w_.Target(), distance_->text().toStdString());
            options_[3]->setText(ToQString(EdgeDistanceCaption(distance_->text().toStdString(), false)));
            return true;
        }
        if (watched == bigColumn_) {
            if (!EnterBigColumnCondition(w_.Data, w_.Target(), bigColumn_->text().toStdString()))
                bigColumn_->setText(ToQString(BigColumnConditionText(w_.Data, w_.Target())));
            return true;
        }
        if (watched == gradeText_) {
            if (!gradeText_->text().isEmpty()) {
                gradeList_->addItem(gradeText_->text());
                w_.Data.GradeList.push_back(gradeText_->text().toStdString());
            }
            return true;
        }
        for (QLineEdit* edit : egTexts_) {
            if (watched == edit) {
                StoreSpecialPanel();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TShiyo::done(int result) {
    StoreSpecialPanel();
    CloseShiyoWindow(w_);
    QDialog::done(result);
}

}  // namespace tesk
