#include "gui/calc/CalcMenu1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcDriver.h"
#include "core/calc/members/CalcEngines.h"
#include "core/results/LevelTotals.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"

namespace tesk {

namespace {

constexpr const char* kCalcWindowFailedMessage = "処理を続けられませんでした。";

QString Q(const char* s) { return QString::fromUtf8(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The run over the controls, with the collation and the window's progress lines.
void DriverRun(const CalcWindowControls& c, const CalcProgressFn& progress,
               const std::function<void()>& progressEnd) {
    const ProjectState& st = AppState();
    CalcWindowControls controls = c;
    CalcRunContext context{st.WorkDir, st.ProgDir, {}, progress, progressEnd};
    context.CollateNames = [&st] { CollateNames(CalcMenu(), nullptr, st.WorkDir, st.ProgDir); };
    RunCalculation(controls, context);
}

void SetGridCell(QTableWidget* grid, int row, int col, const std::string& text) {
    QTableWidgetItem* item = grid->item(row, col);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(ToQString(text));
}

}  // namespace

void SizeToScreen(QWidget* window, int wantedWidth, int wantedHeight) {
    QRect free(0, 0, kFitScreenWidth, kFitScreenHeight);
    if (const QScreen* screen = window->screen()) free = screen->availableGeometry();
    const int maxWidth = std::min(free.width(), kFitScreenWidth);
    const int maxHeight = std::min(free.height(), kFitScreenHeight);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const int width = std::min(std::max(wantedWidth, least.width()), maxWidth);
    const int height = std::min(std::max(wantedHeight, least.height()), maxHeight);
    window->resize(width, height);
    // Where it was placed, but wholly on the screen.
    const int x = std::max(free.left(), std::min(window->x(), free.left() + maxWidth - width));
    const int y = std::max(free.top(), std::min(window->y(), free.top() + maxHeight - height));
    window->move(x, y);
}

std::map<std::string, CalcWindowOpener>& CalcWindowOpeners() {
    static std::map<std::string, CalcWindowOpener> openers;
    return openers;
}

CalcStartFn& CalcStartBody() {
    static CalcStartFn body = DriverRun;
    return body;
}

TCalcMenuForm::TCalcMenuForm(QWidget* parent, CalcProgressDisplay progress)
    : QDialog(parent), store_(AppState().DataCheckMode), progress_(std::move(progress)) {
    setObjectName(QStringLiteral("CalcMenu"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    RegisterCalcEngines(CalcMenu(), AppState().WorkDir);
    RegisterLevelTotals(CalcMenu(), AppState().WorkDir);
    const bool checking = AppState().DataCheckMode != 0;
    layout->addWidget(checking ? BuildCheckPanel() : BuildCalcPanel(), 1);
    FormShow();
    SizeToScreen(this, kFitScreenWidth, kFitScreenHeight);
}

TCalcMenuForm::~TCalcMenuForm() = default;

int TCalcMenuForm::Execute(QWidget* parent, CalcProgressDisplay progress) {
    TCalcMenuForm form(parent, std::move(progress));
    return form.exec();
}

void TCalcMenuForm::Guarded(const std::function<void()>& handler) {
    RunGuarded(handler, kCalcWindowFailedMessage);
}

QButtonGroup* TCalcMenuForm::Radio(QLayout* into, int32_t CalcWindowControls::*field, const char* name,
                                   const char* title, std::initializer_list<const char*> items) {
    QButtonGroup* group = AddRadioGroup(into, name, title, items);
    if (field != nullptr) radios_.emplace_back(field, group);
    return group;
}

QButtonGroup* TCalcMenuForm::AnchorRadio(QLayout* into, int32_t CalcWindowControls::*field, const char* name,
                                         const char* title, std::array<QLineEdit*, 3>& edits) {
    // Each value box stands in its row's text: "[ ]ｍｍ以上で定着", "D/[ ]以上で定着", ...
    static constexpr std::array<std::array<const char*, 2>, 3> kRows{
        {{"", "ｍｍ以上で定着"}, {"D/", "以上で定着"}, {"D/", "より大きいとき定着"}}};
    auto* box = new QGroupBox(Q(title));
    box->setObjectName(Q(name));
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const int row = static_cast<int>(k);
        auto* b = new QRadioButton(Q(kRows[k][0]));
        group->addButton(b, row);
        edits[k] = new QLineEdit;
        edits[k]->setMaximumWidth(60);
        grid->addWidget(b, row, 0);
        grid->addWidget(edits[k], row, 1);
        grid->addWidget(new QLabel(Q(kRows[k][1])), row, 2);
    }
    grid->setColumnStretch(3, 1);
    into->addWidget(box);
    radios_.emplace_back(field, group);
    return group;
}

QCheckBox* TCalcMenuForm::Check(QLayout* into, bool CalcWindowControls::*field, const char* name,
                                const char* text) {
    auto* box = new QCheckBox(Q(text));
    box->setObjectName(Q(name));
    into->addWidget(box);
    checks_.emplace_back(field, box);
    return box;
}

QWidget* TCalcMenuForm::BuildCalcPanel() {
    using C = CalcWindowControls;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel5"));
    auto* outer = new QVBoxLayout(panel);
    // The options scroll where the screen is lower than they are; the range, the buttons and the
    // help text stay in view below them.
    auto* options = new QScrollArea;
    options->setObjectName(QStringLiteral("OptionsScroll"));
    options->setWidgetResizable(true);
    options->setFrameShape(QFrame::NoFrame);
    auto* optionsPanel = new QWidget;
    auto* columns = new QHBoxLayout(optionsPanel);
    options->setWidget(optionsPanel);
    outer->addWidget(options, 1);
    auto *left = new QVBoxLayout, *middle = new QVBoxLayout, *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    QButtonGroup* shiyo =
        Radio(left, &C::rgShiyoDrive, "rgShiyoDrive", "仕様の選択", {"共有データの仕様", "この物件用の仕様"});
    connect(shiyo, &QButtonGroup::idClicked, this, [this, shiyo](int id) {
        CalcMenu().ChooseShiyoSource(id + 1);
        shiyo->button(CalcMenu().Cond.ShiyoChoice - 1)->setChecked(true);
    });
    Radio(left, &C::rgPanelMinus, "rgPanelMinus", "接続部型枠控除", {"全控除", "１㎡より大きいとき控除"});
    Radio(left, &C::rgKgOrM, "rgKgOrM", "鉄筋出力単位", {"Ｋｇ", "m"});
    Radio(left, &C::rgKisoCon, "rgKisoCon", "１階壁のコンクリを１ＳＬで別集計しますか。", {"はい", "いいえ"});
    Radio(left, &C::rgSuteconPanel, "rgSuteconPanel", "捨コンの型枠", {"計上する", "計上しない"});
    Label68 = new QPushButton(QStringLiteral("全部位"));
    Label68->setObjectName(QStringLiteral("Label68"));
    Label68->setFlat(true);
    left->addWidget(Label68);
    panel17_ = new QWidget;
    panel17_->setObjectName(QStringLiteral("Panel17"));
    auto* p17 = new QVBoxLayout(panel17_);
    suteKata_ = {new QCheckBox(QStringLiteral("耐圧版は計上しない")),
                 new QCheckBox(QStringLiteral("スラブは計上しない"))};
    for (QCheckBox* b : suteKata_) p17->addWidget(b);
    auto* close11 = new QPushButton(QStringLiteral("閉じる"));
    close11->setObjectName(QStringLiteral("Button11"));
    p17->addWidget(close11);
    panel17_->hide();
    left->addWidget(panel17_);
    Radio(left, &C::rgOpenInside, "rgOpenInside", "壁開口抱き部型枠", {"計上する", "計上しない"});
    Radio(left, &C::rgUpKata, "rgUpKata", "スラブ..梁 上面型枠",
          {"勾配が 3/10以上で 計上する", "一切 計上しない"});
    QButtonGroup* loss = Radio(left, &C::rgLossRate, "rgLossRate", "ロス率", {"ロス率ゼロ", "ロス率設定"});
    loss->buttons().front()->parentWidget()->hide();
    connect(loss, &QButtonGroup::idClicked, this, [](int id) { CalcMenu().Cond.LossRate = id != 0; });

    QButtonGroup* yobori =
        Radio(middle, &C::rgYobori, "rgYobori", "余掘",
              {"ﾊﾟﾀﾝ1", "ﾊﾟﾀﾝ2", "ﾊﾟﾀﾝ3（Ｈ１２改訂版）", "ﾊﾟﾀﾝ4（固定）", "ﾊﾟﾀﾝ5", "ﾊﾟﾀﾝ6"});
    yobori->button(3)->setObjectName(QStringLiteral("rgYobori4"));
    Radio(middle, &C::rgOpenLack, "rgOpenLack", "壁開口部のコンクリ、型枠の控除",
          {"０．５㎡以下は控除しない。（積算基準）", "０．５㎡以下でも控除する。"});
    Radio(middle, &C::rgEarth, "rgEarth", "土工事の計算を行いますか？",
          {"全て計算する（根伐、盛土、埋戻，残土）", "残土のみ計算する", "全て計算しない"});
    Check(middle, &C::cbConCalc, "cbConCalc", "ｺﾝｸﾘｰﾄの計算をしない");
    Check(middle, &C::cbKataCalc, "cbKataCalc", "型枠の計算をしない");
    Check(middle, &C::cbIronCalc, "cbIronCalc", "鉄筋の計算をしない");
    Check(middle, &C::cbSuteChiCalc, "cbSuteChiCalc", "地業．捨コンの計算をしない");
    auto* joints = new QGridLayout;
    middle->addLayout(joints);
    edSTRJoint = new QLineEdit;
    edSTRJoint->setObjectName(QStringLiteral("edSTRJoint"));
    edColumnJoint = new QLineEdit;
    edColumnJoint->setObjectName(QStringLiteral("edColumnJoint"));
    edSTRJoint->installEventFilter(this);
    edColumnJoint->installEventFilter(this);
    joints->addWidget(new QLabel(QStringLiteral("梁スターラップの継手（標準形状の場合）")), 0, 0);
    joints->addWidget(edSTRJoint, 0, 1);
    joints->addWidget(new QLabel(QStringLiteral("1階の柱主筋")), 1, 0);
    joints->addWidget(edColumnJoint, 1, 1);

    auto* tally = new QGroupBox(QStringLiteral("雑部集計のオプション"));
    auto* tg = new QGridLayout(tally);
    static constexpr std::array<const char*, 4> kTallyEdits{"edSlabName1", "edWallName1", "edSlabName2",
                                                            "edWallName2"};
    static constexpr std::array<const char*, 4> kTallyCombos{"cbSlabName1", "cbWallName1", "cbSlabName2",
                                                             "cbWallName2"};
    for (std::size_t k = 0; k < 4; ++k) {
        TallyEdits[k] = new QLineEdit;
        TallyEdits[k]->setObjectName(Q(kTallyEdits[k]));
        TallyEdits[k]->setToolTip(QStringLiteral("2バイトまで有効(大文字小文字の区別なし）"));
        TallyCombos[k] = new QComboBox;
        TallyCombos[k]->setObjectName(Q(kTallyCombos[k]));
        tg->addWidget(TallyEdits[k], static_cast<int>(k), 0);
        tg->addWidget(TallyCombos[k], static_cast<int>(k), 1);
        connect(TallyEdits[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            if (AcceptTallyPrefix(S(text))) return;
            TallyEdits[k]->setText(QString());
        });
    }
    auto* clear5 = new QPushButton(QStringLiteral("雑部集計オプションの設定をクリアにする"));
    clear5->setObjectName(QStringLiteral("Button5"));
    tg->addWidget(clear5, 4, 0, 1, 2);
    middle->addWidget(tally);
    connect(clear5, &QPushButton::clicked, this, [this] {
        CalcWindowControls c = Gather();
        ClearTallyOptions(c, CalcVars());
        ShowControls(c);
    });

    Radio(right, &C::RadioGroup1, "RadioGroup1", "Ｇフープの範囲",
          {"接合する梁のうち最大の梁成", "接合する梁の全範囲", "接合する梁の共通範囲"});
    Radio(right, &C::RadioGroup3, "RadioGroup3", "最上階の柱主筋のフック",
          {"四隅のみ、フックをつける", "全部フックをつける", "全部フック無し"});
    Check(right, &C::CheckBox2, "CheckBox2", "梁端部筋の範囲をハンチ長で代用する");
    Check(right, &C::CheckBox4, "CheckBox4", "上端部筋のみ");
    Check(right, &C::cbRMinusF, "cbRMinusF", "耐圧版からＦ基礎との重なりを控除する");
    for (auto [group, edits, name, title] :
         {std::tuple{&C::rgGupAnc, &topAnchor_, "rgGupAnc", "上筋（天端の差）"},
          std::tuple{&C::rgGdnAnc, &bottomAnchor_, "rgGdnAnc", "下筋（下端の差）"}}) {
        QButtonGroup* g = AnchorRadio(right, group, name, title, *edits);
        const bool top = group == &C::rgGupAnc;
        connect(g, &QButtonGroup::idClicked, this, [this, top](int id) {
            CalcWindowControls c = Gather();
            AnchorRule& rule = top ? CalcMenu().Cond.GAncCon.Top : CalcMenu().Cond.GAncCon.Bottom;
            AnchorRuleClick(rule, id, top ? c.TopAnchorEdits : c.BottomAnchorEdits);
            ShowControls(c);
        });
    }
    right->addWidget(new QLabel(QStringLiteral("D；中間の柱巾")));
    const auto apply = [this] { ApplyOptionControls(Gather(), CalcMenu()); };
    for (const auto& [field, group] : radios_)
        if (field == &C::RadioGroup1 || field == &C::RadioGroup3)
            connect(group, &QButtonGroup::idClicked, this, apply);
    for (const auto& [field, box] : checks_)
        if (field == &C::CheckBox2 || field == &C::CheckBox4 || field == &C::cbRMinusF)
            connect(box, &QCheckBox::clicked, this, apply);

    auto* range = new QHBoxLayout;
    outer->addLayout(range);
    Radio(range, &C::rgCalcType, "rgCalcType", "範囲", {"全部", "階別", "部位別", "場所別"});
    cbSection = new QComboBox;
    cbSection->setObjectName(QStringLiteral("cbSection"));
    cbCalcFl = new QComboBox;
    cbCalcFl->setObjectName(QStringLiteral("cbCalcFl"));
    range->addWidget(cbSection);
    range->addWidget(cbCalcFl);
    btStart = new QPushButton(QStringLiteral("実寸計算開始"));
    btStart->setObjectName(QStringLiteral("btStart"));
    btStart->setToolTip(QStringLiteral("定尺長を確認してから計算開始してください。"));
    range->addWidget(btStart);
    connect(btStart, &QPushButton::clicked, this, [this] { Guarded([this] { StartClick(); }); });

    pnCustomize = new QWidget;
    pnCustomize->setObjectName(QStringLiteral("pnCustomize"));
    auto* pc = new QHBoxLayout(pnCustomize);
    pnCustomizeCaption = new QLabel;
    auto* toggle = new QPushButton(QStringLiteral("切替"));
    toggle->setObjectName(QStringLiteral("btCustomize"));
    auto* decide = new QPushButton(QStringLiteral("決定"));
    decide->setObjectName(QStringLiteral("btCustomizeEnd"));
    pc->addWidget(pnCustomizeCaption);
    pc->addWidget(toggle);
    pc->addWidget(decide);
    pnCustomize->hide();
    range->addWidget(pnCustomize);
    connect(toggle, &QPushButton::clicked, this, [this] {
        int32_t& basis = CalcMenu().Cond.SpanBasis;
        basis = (basis + 1) % 2;
        pnCustomizeCaption->setText(ToQString(SpanBasisCaption(basis)));
    });
    connect(decide, &QPushButton::clicked, this, [this] {
        pnCustomize->hide();
        SaveSpanBasis(CalcMenu().Cond.SpanBasis, AppState().ProgDir);
    });

    auto* buttons = new QGridLayout;
    outer->addLayout(buttons);
    struct ButtonSpec {
        const char* name;
        const char* caption;
        const char* busy;  // the caption while its window is open; null: the caption stays
        std::function<void()> click;
    };
    const auto memo = [this](int32_t mode) {
        CalcVars().CalcMemoMode = mode;
        Open("TCalcMemo");
    };
    const auto lossRate = [this](int32_t mode) {
        CalcVars().LossRateMode = mode;
        Open("TLossRateForm");
    };
    // The memo window for the member type and floor chosen in the combos.
    const auto memoOfChoice = [this, memo](int32_t mode) {
        TCalcMenu& m = CalcMenu();
        m.Cond.CalcType = cbSection->currentIndex() + 1;
        m.Cond.CalcFloor = m.FloorCount - cbCalcFl->currentIndex();
        memo(mode);
    };
    const std::vector<ButtonSpec> specs{
        {"Button1", "計算結果", "表示準備中", [memoOfChoice] { memoOfChoice(1); }},
        {"bnResultJissun", "実寸計算　結果印刷", nullptr, [memo] { memo(100); }},
        {"Button4", "定尺換算・スパイラル結果印刷", nullptr,
         [this, memo] {
             CalcWindowControls c = Gather();
             const bool go = RgBtnCheck(c, CalcMenu(), CalcVars());
             ShowControls(c);
             if (go) memo(2);
         }},
        {"Button6", "定尺換算・圧接　結果表示", "データ呼び込み中", [memoOfChoice] { memoOfChoice(300); }},
        {"Button7", "使用する鉄筋の定尺長の設定", nullptr, [lossRate] { lossRate(0); }},
        {"btnYobori", "余掘パタン説明", nullptr, [lossRate] { lossRate(1); }},
        {"btnBetween", "地中梁と基礎との取り合い", nullptr, [lossRate] { lossRate(2); }},
        {"Panel6", "チェックリスト", nullptr, [this] { OpenAfterTotals("TteskResultCheck"); }},
        {"Panel21", "参考データ", nullptr, [this] { OpenAfterTotals("TTeskAvailable"); }},
    };
    int at = 0;
    for (const ButtonSpec& spec : specs) {
        auto* b = new QPushButton(Q(spec.caption));
        b->setObjectName(Q(spec.name));
        buttons->addWidget(b, at / 5, at % 5);
        ++at;
        connect(b, &QPushButton::clicked, this, [this, b, spec] {
            if (spec.busy != nullptr) b->setText(Q(spec.busy));
            Guarded(spec.click);
            b->setText(Q(spec.caption));
        });
    }
    for (int k = 0; k < 3; ++k) {
        HelpButtons[static_cast<std::size_t>(k)] = new QPushButton(Q(CalcHelp(k).ShowCaption));
        HelpButtons[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("BitBtn%1").arg(k + 1));
        buttons->addWidget(HelpButtons[static_cast<std::size_t>(k)], 2, k);
        connect(HelpButtons[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] {
            QPushButton* b = HelpButtons[static_cast<std::size_t>(k)];
            std::string caption = S(b->text());
            const bool open = ToggleCalcHelp(k, caption);
            b->setText(ToQString(caption));
            Memo1->setFixedHeight(open ? 200 : 0);
            if (!open) return;
            QStringList lines;
            for (const std::string& line : CalcHelp(k).Lines) lines << ToQString(line);
            Memo1->setPlainText(lines.join(QLatin1Char('\n')));
        });
    }
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(0);
    outer->addWidget(Memo1);

    connect(Label68, &QPushButton::clicked, this, [this] {
        panel17_->show();
        Label68->hide();
        for (const auto& [field, group] : radios_)
            if (field == &CalcWindowControls::rgSuteconPanel) group->button(0)->setChecked(true);
    });
    connect(close11, &QPushButton::clicked, this, [this] {
        panel17_->hide();
        Label68->show();
        Label68->setText(ToQString(SuteKataLabel({suteKata_[0]->isChecked(), suteKata_[1]->isChecked()})));
        ApplyOptionControls(Gather(), CalcMenu());
    });
    return panel;
}

QWidget* TCalcMenuForm::BuildCheckPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel7"));
    auto* h = new QHBoxLayout(panel);
    sgrFsz = new QTableWidget(kFszGridRows, kCheckColumns);
    sgrFsz->setObjectName(QStringLiteral("sgrFsz"));
    sgrFsz->setFixedWidth(270);
    sgrLst = new QTableWidget(kLstGridRows, kCheckColumns);
    sgrLst->setObjectName(QStringLiteral("sgrLst"));
    for (QTableWidget* g : {sgrFsz, sgrLst}) {
        g->setColumnHidden(0, true);
        g->verticalHeader()->hide();
        g->horizontalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    h->addWidget(sgrFsz);
    sgrFsz->viewport()->installEventFilter(this);
    sgrLst->viewport()->installEventFilter(this);
    auto* leftButtons = new QVBoxLayout;
    btnShougouPrt = new QPushButton(QStringLiteral("印 刷*"));
    btnShougouPrt->setObjectName(QStringLiteral("btnShougouPrt"));
    memoMessage = new QPlainTextEdit;
    memoMessage->setObjectName(QStringLiteral("memoMessage"));
    memoMessage->setReadOnly(true);
    QStringList note;
    for (const char* line : kCollationNote) note << Q(line);
    memoMessage->setPlainText(note.join(QLatin1Char('\n')));
    memoMessage->hide();
    leftButtons->addWidget(btnShougouPrt);
    leftButtons->addWidget(memoMessage);
    leftButtons->addStretch();
    h->addLayout(leftButtons);
    h->addWidget(sgrLst, 1);

    auto* side = new QVBoxLayout;
    h->addLayout(side);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* item : kCheckItems) ComboBox1->addItem(Q(item));
    side->addWidget(ComboBox1);
    static constexpr std::array<std::array<const char*, 2>, 5> kLabels{
        {{"ﾋﾟｯﾁ", "ｍｍ以下"},
         {"", "ｍｍ以上"},
         {"本数", "本以上"},
         {"梁天の高さの値（絶対値）", "m以上"},
         {"伏図で入力された壁高の値", "ｍ以上"}}};
    static constexpr std::array<const char*, 5> kEdits{"Edit3", "Edit33", "Edit4", "Edit5", "Edit6"};
    static constexpr std::array<int, 5> kPanelOf{0, 0, 0, 1, 2};
    for (int p = 0; p < 3; ++p) {
        thresholdPanels_[static_cast<std::size_t>(p)] = new QWidget;
        thresholdPanels_[static_cast<std::size_t>(p)]->setObjectName(QStringLiteral("Panel%1").arg(10 + p));
        new QGridLayout(thresholdPanels_[static_cast<std::size_t>(p)]);
        side->addWidget(thresholdPanels_[static_cast<std::size_t>(p)]);
    }
    for (std::size_t k = 0; k < kEdits.size(); ++k) {
        QWidget* p = thresholdPanels_[static_cast<std::size_t>(kPanelOf[k])];
        auto* grid = static_cast<QGridLayout*>(p->layout());
        const int row = grid->rowCount();
        ThresholdEdits[k] = new QLineEdit;
        ThresholdEdits[k]->setObjectName(Q(kEdits[k]));
        grid->addWidget(new QLabel(Q(kLabels[k][0])), row, 0);
        grid->addWidget(ThresholdEdits[k], row, 1);
        grid->addWidget(new QLabel(Q(kLabels[k][1])), row, 2);
    }
    Button9 = new QPushButton(QStringLiteral("ﾁｪｯｸ開始"));
    Button9->setObjectName(QStringLiteral("Button9"));
    btnLstPitchPrt = new QPushButton(QStringLiteral("印刷"));
    btnLstPitchPrt->setObjectName(QStringLiteral("btnLstPitchPrt"));
    side->addWidget(Button9);
    side->addWidget(btnLstPitchPrt);
    side->addStretch();
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ChooseItem(index); });
    connect(Button9, &QPushButton::clicked, this, [this] { Guarded([this] { CheckButton(); }); });
    connect(btnShougouPrt, &QPushButton::pressed, this,
            [this] { Guarded([this] { Print(CheckPrint::Collation); }); });
    connect(btnLstPitchPrt, &QPushButton::pressed, this,
            [this] { Guarded([this] { Print(CheckPrint::ListCheck); }); });
    return panel;
}

void TCalcMenuForm::FormShow() {
    TCalcMenu& m = CalcMenu();
    const ProjectState& st = AppState();
    const std::string project = Building().ProjectHeader.Name;
    if (m.DataCheckMode != 0) {
        setWindowTitle(ToQString("データ照合  (" + project + ")"));
        m.FormShow(st.WorkDir, st.ProgDir);
        const CheckThresholds t;
        const std::array<std::string, 5> texts{t.Edit3, t.Edit33, t.Edit4, t.Edit5, t.Edit6};
        for (std::size_t k = 0; k < texts.size(); ++k) ThresholdEdits[k]->setText(ToQString(texts[k]));
        ComboBox1->setCurrentIndex(0);
        CalcVars().DataCheckItem = 0;
        ChooseItem(0);
        Guarded([&] {
            CollateNames(m, &check_, st.WorkDir, st.ProgDir);
            FillGrids();
        });
        return;
    }
    setWindowTitle(ToQString(std::string(kCalcCaption) + "  (" + project + ")"));
    for (int32_t f = m.FloorCount; f >= 1; --f) cbCalcFl->addItem(ToQString(Building().FloorNames[f]));
    for (int32_t t = 1; t <= kMemberTypeCount; ++t) {
        std::string name;
        MemberTypeName(t, name);
        cbSection->addItem(ToQString(name));
    }
    Guarded([&] { m.FormShow(st.WorkDir, st.ProgDir); });
    for (QComboBox* combo : TallyCombos) {
        combo->addItem(QStringLiteral("設定なし"));
        for (const std::string& name : Defaults().ZatsuNames) combo->addItem(ToQString(name));
    }
    ShowControls(ControlsAtOpening(m, CalcVars(), st.WorkDir));
}

CalcWindowControls TCalcMenuForm::Gather() const {
    CalcWindowControls c;
    for (const auto& [field, group] : radios_) c.*field = group->checkedId();
    for (const auto& [field, box] : checks_) c.*field = box->isChecked();
    if (cbSection == nullptr) return c;
    c.cbSection = cbSection->currentIndex();
    c.cbCalcFl = cbCalcFl->currentIndex();
    c.edSTRJoint = S(edSTRJoint->text());
    c.edColumnJoint = S(edColumnJoint->text());
    for (std::size_t k = 0; k < 4; ++k) {
        c.TallyNames[k] = S(TallyEdits[k]->text());
        c.TallyGroups[k] = TallyCombos[k]->currentIndex();
    }
    for (std::size_t k = 0; k < 3; ++k) {
        c.TopAnchorEdits[k] = S(topAnchor_[k]->text());
        c.BottomAnchorEdits[k] = S(bottomAnchor_[k]->text());
    }
    c.clbSuteKata = {suteKata_[0]->isChecked(), suteKata_[1]->isChecked()};
    c.CustomizeOpen = pnCustomize->isVisible();
    return c;
}

void TCalcMenuForm::ShowControls(const CalcWindowControls& c) {
    for (const auto& [field, group] : radios_)
        if (QAbstractButton* b = group->button(c.*field)) b->setChecked(true);
    for (const auto& [field, box] : checks_) box->setChecked(c.*field);
    cbSection->setCurrentIndex(c.cbSection);
    cbCalcFl->setCurrentIndex(c.cbCalcFl);
    edSTRJoint->setText(ToQString(c.edSTRJoint));
    edColumnJoint->setText(ToQString(c.edColumnJoint));
    for (std::size_t k = 0; k < 4; ++k) {
        TallyEdits[k]->setText(ToQString(c.TallyNames[k]));
        TallyCombos[k]->setCurrentIndex(c.TallyGroups[k]);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        topAnchor_[k]->setText(ToQString(c.TopAnchorEdits[k]));
        bottomAnchor_[k]->setText(ToQString(c.BottomAnchorEdits[k]));
    }
    for (std::size_t k = 0; k < 2; ++k) suteKata_[k]->setChecked(c.clbSuteKata[k]);
    Label68->setText(ToQString(SuteKataLabel(c.clbSuteKata)));
    for (const auto& [field, group] : radios_)
        if (field == &CalcWindowControls::rgYobori) group->button(3)->setText(ToQString(c.YoboriFixItem));
}

void TCalcMenuForm::FillGrids() {
    for (auto [grid, model] : {std::pair{sgrFsz, &check_.Fsz}, std::pair{sgrLst, &check_.Lst}}) {
        grid->setRowCount(std::max(grid->rowCount(), model->RowCount()));
        for (int r = 0; r < model->RowCount(); ++r)
            for (int c = 1; c < kCheckColumns; ++c) SetGridCell(grid, r, c, model->Cell(r, c));
    }
    memoMessage->setVisible(check_.AllMatched);
    SizeCheckColumns();
}

void TCalcMenuForm::SizeCheckColumns() {
    // Shares of the grids' client widths, taken again whenever a grid's size changes; wider
    // where the heading in row 0 needs it, so that none is cut.
    const auto size = [](QTableWidget* grid, int column, int share) {
        const QTableWidgetItem* heading = grid->item(0, column);
        const int need = heading == nullptr ? 0 : grid->fontMetrics().horizontalAdvance(heading->text()) + 10;
        grid->setColumnWidth(column, std::max(share, need));
    };
    const int fsz = sgrFsz->viewport()->width() / 3 - 1;
    for (int c = 1; c <= 3; ++c) size(sgrFsz, c, fsz);
    const int lst = sgrLst->viewport()->width() / 4 - 1;
    for (auto [c, w] : {std::pair{1, lst}, {2, lst}, {3, lst / 3 * 2}, {4, lst / 3 * 4}}) size(sgrLst, c, w);
}

void TCalcMenuForm::CheckButton() {
    const std::array<std::string*, 5> texts{&check_.Thresholds.Edit3, &check_.Thresholds.Edit33,
                                            &check_.Thresholds.Edit4, &check_.Thresholds.Edit5,
                                            &check_.Thresholds.Edit6};
    for (std::size_t k = 0; k < texts.size(); ++k) *texts[k] = S(ThresholdEdits[k]->text());
    try {
        DataCheckButton(CalcMenu(), check_, ComboBox1->currentIndex(), AppState().WorkDir,
                        AppState().ProgDir);
    } catch (...) {
        FillGrids();
        throw;
    }
    for (std::size_t k = 0; k < texts.size(); ++k) ThresholdEdits[k]->setText(ToQString(*texts[k]));
    FillGrids();
}

void TCalcMenuForm::ChooseItem(int index) {
    for (QWidget* p : thresholdPanels_) p->hide();
    const int32_t shown = ChooseCheckItem(index);
    if (shown >= 0) thresholdPanels_[static_cast<std::size_t>(shown)]->show();
}

void TCalcMenuForm::Print(CheckPrint kind) {
    const CheckGrid& grid = kind == CheckPrint::Collation ? check_.Fsz : check_.Lst;
    const int pages = CheckPrintPages(grid);
    if (pages == 0) {
        Messages().Notice(kCheckNothingToPrintMessage);
        return;
    }
    const std::optional<std::string> chosen = ChoosePrinter(this);
    if (!chosen) return;
    QPushButton* button = kind == CheckPrint::Collation ? btnShougouPrt : btnLstPitchPrt;
    const QString caption = button->text();
    button->setText(QStringLiteral("印刷中"));
    const std::string project = Building().ProjectHeader.Name;
    std::vector<PageDrawer> drawers;
    for (int p = 0; p < pages; ++p)
        drawers.push_back([&grid, kind, p, project](Canvas& c) { DrawCheckPage(c, grid, kind, p, project); });
    const std::string stem = kind == CheckPrint::Collation ? "データ照合" : "リスト部チェック";
    PrintPagesAtOnce(drawers, stem, *chosen);
    button->setText(caption);
}

void TCalcMenuForm::ShowCalcProgress(int32_t floor, int32_t type) {
    const std::array<std::string, 4> lines = CalcProgressLines(type, floor);
    if (progress_) progress_({lines.begin(), lines.end()});
}

void TCalcMenuForm::StartClick() {
    const CalcWindowControls c = Gather();
    if (c.CustomizeOpen) return;
    ApplyOptionControls(c, CalcMenu());
    // The progress window goes when the run ends, however it ends, and before its end message.
    const std::function<void()> close = [this] {
        if (progress_) progress_({});
    };
    struct CloseProgress {
        const std::function<void()>& close;
        ~CloseProgress() { close(); }
    } closing{close};
    CalcStartBody()(
        c, [this](int32_t floor, int32_t type) { ShowCalcProgress(floor, type); }, close);
}

void TCalcMenuForm::Open(const char* name) {
    const auto it = CalcWindowOpeners().find(name);
    if (it != CalcWindowOpeners().end() && it->second) it->second(this);
}

void TCalcMenuForm::OpenAfterTotals(const char* name) {
    SumLevel2Totals(CalcMenu(), AppState().WorkDir);
    Open(name);
}

void TCalcMenuForm::keyPressEvent(QKeyEvent* event) {
    if (pnCustomize != nullptr && event->key() == Qt::Key_F6 && (event->modifiers() & Qt::ShiftModifier)) {
        pnCustomize->show();
        pnCustomizeCaption->setText(ToQString(SpanBasisCaption(CalcMenu().Cond.SpanBasis)));
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter moves along the tally fields, and never closes the window.
        static constexpr std::array<std::size_t, 4> kOrder{0, 2, 1, 3};  // slab 1, slab 2, wall 1, wall 2
        for (std::size_t k = 0; k < kOrder.size(); ++k) {
            if (focusWidget() == TallyEdits[kOrder[k]]) return TallyCombos[kOrder[k]]->setFocus();
            if (focusWidget() == TallyCombos[kOrder[k]] && k + 1 < kOrder.size())
                return TallyEdits[kOrder[k + 1]]->setFocus();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TCalcMenuForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && sgrFsz != nullptr &&
        (watched == sgrFsz->viewport() || watched == sgrLst->viewport()))
        SizeCheckColumns();
    // Entering a joint edit shows the value it holds, whatever was typed before.
    if (event->type() == QEvent::FocusIn && (watched == edSTRJoint || watched == edColumnJoint)) {
        const CalcUnitState& u = CalcVars();
        static_cast<QLineEdit*>(watched)->setText(
            ToQString(FloatToStrUp2(watched == edSTRJoint ? u.StrJointDepth : u.ColumnJointLen)));
    }
    return QDialog::eventFilter(watched, event);
}

void TCalcMenuForm::done(int result) {
    if (!closed_) {
        closed_ = true;
        if (CalcMenu().DataCheckMode == 0) {
            CalcWindowControls c = Gather();
            Guarded([&] { CalcFormCloseSaves(c, CalcMenu(), AppState().WorkDir, AppState().ProgDir); });
        }
    }
    QDialog::done(result);
}

}  // namespace tesk
