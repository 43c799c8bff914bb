#include "gui/app/SecondMenu1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "gui/app/FileInOut.h"
#include "gui/app/HistMenu.h"
#include "gui/app/InputCondition1.h"
#include "gui/app/Msg_WinBox.h"
#include "gui/app/Tesk_Color.h"
#include "gui/app/Version.h"
#include "gui/base/QtConvert.h"
#include "gui/calc/CalcMenu1.h"
#include "gui/composite/ComplexMain1.h"
#include "gui/grid/GridLine1.h"
#include "gui/lists/EasyTategu1.h"
#include "gui/lists/LstMenu1.h"
#include "gui/lists/Tategu1.h"
#include "gui/options/OptCal1.h"
#include "gui/plan/FszMain1.h"
#include "gui/project/HeadData1.h"
#include "gui/project/MxRange1.h"
#include "gui/project/TougouNew.h"
#include "gui/reports/Tesk_allPrint.h"
#include "gui/results/AvailableData.h"
#include "gui/results/CalcMemo1.h"
#include "gui/results/LossRateForm1.h"
#include "gui/results/teskResult.h"
#include "gui/shiyo/Shiyo1.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr int kClientWidth = 648, kClientHeight = 516;

struct ButtonSpec {
    WorkButton id;
    const char* caption;
    int panel;  // 0 top, 1 middle, 2 bottom
};

constexpr ButtonSpec kButtons[] = {
    {WorkButton::Button1, "物件概要", 0},
    {WorkButton::Button13, "通り芯", 0},
    {WorkButton::Button10, "入力初期値設定", 1},
    {WorkButton::Button3, "リスト部", 1},
    {WorkButton::Button7, "建具開口", 1},
    {WorkButton::Button2, "伏図", 1},
    {WorkButton::btEasyTategu, "建具一括入力", 1},
    {WorkButton::Button8, "入力処理設定", 1},
    {WorkButton::Button11, "複合部材", 1},
    {WorkButton::Button4, "計算式", 1},
    {WorkButton::Button9, "仕様書", 2},
    {WorkButton::Button5, "ﾃﾞｰﾀ照合", 2},
    {WorkButton::Button6, "実寸定尺換算", 2},
};

}  // namespace

TSecondMenu::TSecondMenu(const fs::path& progDir, QWidget* parent) : QMainWindow(parent), logic_(*this) {
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    BuildMenus();
    BuildPanels();
    // The client area below the menu bar is 648 x 516.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    logic_.Start(progDir);
    // The first New waits for the event loop, after every start-up window exists.
    QTimer::singleShot(0, this, [this] { logic_.New(); });
}

TSecondMenu::~TSecondMenu() = default;

void TSecondMenu::BuildMenus() {
    QMenu* file = menuBar()->addMenu(ToQString("ﾌｧｲﾙ(&F)"));
    mn_Smn_101 = file->addAction(ToQString("新規作成(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                                 [this] { logic_.New(); });
    mn_Smn_102 = file->addAction(ToQString("開く(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                                 [this] { logic_.Open(); });
    mn_Smn_L10 = file->addSeparator();
    mn_Smn_111 = file->addAction(ToQString("履歴クリア"), this, [this] { logic_.ClearHistory(); });
    file->addSeparator();
    mn_Smn_121 = file->addAction(ToQString("上書保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                                 [this] { logic_.Save(); });
    mn_Smn_122 = file->addAction(ToQString("名前を付けて保存(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A), this,
                                 [this] { logic_.SaveAs(); });
    file->addSeparator();
    mn_Smn_191 =
        file->addAction(ToQString("終了(&X)"), QKeySequence(Qt::ALT | Qt::Key_F4), this, [this] { close(); });

    QMenu* merge = menuBar()->addMenu(ToQString("ﾃﾞｰﾀ統合"));
    mn_Smn_211 =
        merge->addAction(ToQString("ﾃﾞｰﾀ統合"), this, [this] { OnWorkButton(WorkButton::mn_Smn_211); });
    QMenu* print = menuBar()->addMenu(ToQString("異物件統合印刷"));
    mn_Smn_311 =
        print->addAction(ToQString("異物件統合印刷"), this, [this] { Tfm_All_Print_Form::Execute(this); });
    QMenu* colour = menuBar()->addMenu(ToQString("表示色変更"));
    mn_Smn_411 = colour->addAction(ToQString("表示色変更"), this, [this] { Tfm_Color_Form::Execute(this); });
    QMenu* help = menuBar()->addMenu(ToQString("ヘルプ"));
    mn_Smn_611 = help->addAction(ToQString("目次"), this, [this] { ShowHelp(); });
    help->addSeparator();
    mn_Smn_612 = help->addAction(ToQString("ﾊﾞｰｼﾞｮﾝ情報"), this, [this] { TVersion_Form::Execute(this); });

    history_ = new THistoryMenu(this);
    history_->SetKeyName("TeskMenu");
    history_->SetSectionName("HistoryFile");
    history_->SetHistoryNum(8);
    history_->SetTarget(file, mn_Smn_L10);
    history_->SetActive(true);
    connect(history_, &THistoryMenu::HistorySelected, this,
            [this](const QString& folder) { logic_.OpenRecent(fs::path(folder.toStdString())); });
}

void TSecondMenu::BuildPanels() {
    mainPanel_ = new QWidget(this);
    auto* column = new QVBoxLayout(mainPanel_);
    // The panels fill the client area but for a pixel above and below.
    column->setContentsMargins(2, 1, 2, 1);
    column->setSpacing(0);
    const int heights[] = {170, 173, 171};
    QFrame* panels[3];
    QGridLayout* grids[3];
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QFrame(mainPanel_);
        panels[i]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panels[i]->setLineWidth(2);
        panels[i]->setFixedHeight(heights[i]);
        grids[i] = new QGridLayout(panels[i]);
        column->addWidget(panels[i]);
    }
    auto* edition = new QLabel(ToQString("ＱＤ７WM"), panels[0]);
    edition->setAlignment(Qt::AlignCenter);
    QFont big = edition->font();
    big.setPointSize(20);
    big.setBold(true);
    edition->setFont(big);
    grids[0]->addWidget(edition, 0, 0, 2, 1);
    int count[3] = {0, 0, 0};
    for (const auto& spec : kButtons) {
        auto* b = new QPushButton(ToQString(spec.caption), panels[spec.panel]);
        b->setMinimumHeight(40);
        int n = count[spec.panel]++;
        if (spec.panel == 0)
            grids[0]->addWidget(b, n, 1);
        else
            grids[spec.panel]->addWidget(b, n / 4, n % 4);
        buttons_[spec.id] = b;
        connect(b, &QPushButton::clicked, this, [this, id = spec.id] { OnWorkButton(id); });
    }
    setCentralWidget(mainPanel_);
}

QPushButton* TSecondMenu::Button(WorkButton b) const {
    auto it = buttons_.find(b);
    return it == buttons_.end() ? nullptr : it->second;
}

void TSecondMenu::OnWorkButton(WorkButton b) {
    switch (b) {
        case WorkButton::Button1:
            THeadData::Execute(this);
            logic_.TakeHeaderName();
            return;
        case WorkButton::Button8:
            TInputCondition::Execute(this);
            return;
        case WorkButton::mn_Smn_211:
            if (CheckWorkButton(b)) {
                TTougouform::Execute(this);
                ReloadMergedDefaults(AppState().WorkDir);
            }
            return;
        case WorkButton::Button13:
            if (CheckWorkButton(b)) TGridLine::Execute(this);
            return;
        case WorkButton::Button10:
            if (CheckWorkButton(b)) TMxRange::Execute(this);
            return;
        case WorkButton::Button3:
            if (CheckWorkButton(b)) TListMenu::Execute(this);
            return;
        case WorkButton::Button7:
            if (CheckWorkButton(b)) Tfm_Tategu::Execute(this);
            return;
        case WorkButton::Button9:
            if (CheckWorkButton(b)) TShiyo::Execute(this);
            return;
        case WorkButton::Button4:
            if (CheckWorkButton(b)) TOptCal::Execute(this);
            return;
        case WorkButton::btEasyTategu:
            if (CheckWorkButton(b)) TEasyTategu::Execute(this);
            return;
        case WorkButton::Button2:
            RunPlanButton(*this);
            return;
        case WorkButton::Button11:
            RunComplexButton(*this, [this] { Tcomplex::Execute(this); });
            return;
        case WorkButton::Button5:
        case WorkButton::Button6:
            if (CheckWorkButton(b)) {
                if (b == WorkButton::Button6) RebuildPlanData(*this, b);
                TMsgWindow progress(this);
                RegisterCalcMemoOpener();
                RegisterLossRateForm();
                RegisterCheckListWindow();
                RegisterReferenceDataWindow();
                TCalcMenuForm::Execute(
                    this, [&progress](const std::vector<std::string>& lines) { progress.ShowLines(lines); });
            }
            return;
    }
}

void TSecondMenu::ShowHelp() {
    fs::path help = AppState().ProgDir / "Rovaruz.HLP";
    if (auto found = FindFileNoCase(AppState().ProgDir, "Rovaruz.HLP")) help = *found;
    std::error_code ec;
    if (!fs::exists(help, ec) || !QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(help.string()))))
        Messages().Error("ヘルプファイル（Rovaruz.HLP）が見つかりません。");
}

int TSecondMenu::ShowProjectDialog(ProjectDialogPage page, std::string_view caption) {
    TFileForm::Page p = page == ProjectDialogPage::Open   ? tbs_Page10
                        : page == ProjectDialogPage::Save ? tbs_Page20
                                                          : tbs_Page30;
    return TFileForm::Execute(this, p, ToQString(caption),
                              [this](const fs::path& folder) { AddHistory(folder); });
}

void TSecondMenu::SetTitle(const std::string& title) { setWindowTitle(ToQString(title)); }

void TSecondMenu::ShowMainPanel(bool visible) { mainPanel_->setVisible(visible); }

void TSecondMenu::EnableSave(bool save, bool saveAs) {
    mn_Smn_121->setEnabled(save);
    mn_Smn_122->setEnabled(saveAs);
}

void TSecondMenu::AddHistory(const fs::path& folder) { history_->AddHistory(ToQString(folder.string())); }

void TSecondMenu::SetHistoryActive(bool active) { history_->SetActive(active); }

void TSecondMenu::SetPlanLabel(std::string_view text) {
    Button(WorkButton::Button2)->setText(ToQString(text.empty() ? std::string_view("伏図") : text));
}

void TSecondMenu::SetWorkLabel(WorkButton b, std::string_view text, WorkLabelColour colour) {
    QPushButton* button = Button(b);
    if (!button) return;
    button->setText(ToQString(text));
    button->setStyleSheet(colour == WorkLabelColour::Red     ? QStringLiteral("color: red;")
                          : colour == WorkLabelColour::Green ? QStringLiteral("color: green;")
                                                             : QString());
}

void TSecondMenu::SetWorkCaption(WorkButton b, std::string_view text) {
    QPushButton* button = Button(b);
    if (!button) return;
    button->setText(ToQString(text));
    button->repaint();  // the batch run keeps the event loop busy until every floor is built
}

void TSecondMenu::RunPlanWindow(bool modal) { TFsz::Execute(this, modal); }

void TSecondMenu::closeEvent(QCloseEvent* event) {
    if (!logic_.ConfirmExit()) {
        event->ignore();
        return;
    }
    logic_.Shutdown();
    history_->SetActive(false);  // the list goes back to the registry
    event->accept();
}

}  // namespace tesk
