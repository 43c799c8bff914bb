#include "gui/exchange/MVMain1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDate>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include "core/base/Messages.h"
#include "core/exchange/ExchangeBoard.h"
#include "core/exchange/ExchangeCredentials.h"
#include "core/exchange/ExchangeForms.h"
#include "core/exchange/ExchangeSettings.h"
#include "core/exchange/ExchangeTables.h"
#include "gui/base/QtConvert.h"
#include "gui/exchange/ExchangeHttp.h"
#include "gui/exchange/ExchangePageView.h"
#include "ui_MVMain1.h"

namespace tesk {
namespace {

// A remembered password never enters its field; the field shows this mask instead.
const QString kPasswordMask = QStringLiteral("********");

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

QButtonGroup* RadioGroup(QWidget* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton* b : buttons) group->addButton(b, id++);
    return group;
}

void Check(QButtonGroup* group, int id) {
    if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

// Buttons of a row at left positions first + k × pitch.
void PlaceRow(std::initializer_list<QWidget*> buttons, int first, int pitch, int width, int height) {
    int k = 0;
    for (QWidget* b : buttons) {
        if (b) b->setGeometry(first + k * pitch, 2, width, height);
        ++k;
    }
}

}  // namespace

TMV::TMV(ExchangeHttp& http, Registry& registry, CredentialStore& credentials, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TMV>()),
      http_(http),
      registry_(registry),
      credentials_(credentials),
      site_(http) {
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    rgmemstatus_ = RadioGroup(this, {ui_->rgmemstatus0, ui_->rgmemstatus1, ui_->rgmemstatus2});
    rgState_ = RadioGroup(this, {ui_->rgState0, ui_->rgState1, ui_->rgState2});
    rgOpenCondition_ =
        RadioGroup(this, {ui_->rgOpenCondition0, ui_->rgOpenCondition1, ui_->rgOpenCondition2});
    rgVMType_ = RadioGroup(this, {ui_->rgVMType0, ui_->rgVMType1, ui_->rgVMType2, ui_->rgVMType3});
    rgVMUpCond_ = RadioGroup(this, {ui_->rgVMUpCond0, ui_->rgVMUpCond1, ui_->rgVMUpCond2, ui_->rgVMUpCond3});
    rgBidState_ = RadioGroup(this, {ui_->rgBidState0, ui_->rgBidState1, ui_->rgBidState2});
    Check(rgBidState_, 0);
    WriteResumeForm(ResumeForm{});

    ui_->ComboBox1->setPlaceholderText(ToQString(kNoBlockCaption));
    for (const ExchangeBlock& block : ExchangeBlocks()) ui_->ComboBox1->addItem(ToQString(block.item));
    ui_->ComboBox1->setCurrentIndex(-1);
    for (const std::string_view pref : Prefectures()) ui_->cbPref->addItem(ToQString(pref));
    ui_->cbPref->setCurrentIndex(-1);
    for (int t = 0; t < kTradeCount; ++t) {
        ui_->cbCareer->addItem(ToQString(TradeItem(t)));
        ui_->cbPJType->addItem(ToQString(TradeItem(t)));
    }
    ui_->cbPJTerm->addItems({"PJ単位", "PJ終了まで", "長期", "その他"});
    ui_->cbPJsubmit->addItems({"電子データ", "本人参加", "宅配使用", "郵便使用", "その他"});
    ui_->cbPJPay->addItems({"弊社条件", "受注者条件", "その他"});
    ui_->cbPJCost->addItems({"一式", "単価", "入札", "日給", "週給", "月給", "年給", "PJ一括", "その他", ""});
    WriteOfferForm(OfferForm{});

    for (QWidget* w : {static_cast<QWidget*>(ui_->pnEntry), static_cast<QWidget*>(ui_->bnInfPut),
                       static_cast<QWidget*>(ui_->bnInfGet), static_cast<QWidget*>(ui_->bnRegistry)})
        w->setEnabled(false);

    const ExchangeSettings settings = ReadExchangeSettings(registry_);
    site_.SetServerBaseUrl(settings.serverBaseUrl);
    ui_->edPxyIp->setText(ToQString(settings.proxyHost));
    ui_->edPxyPt->setText(ToQString(settings.proxyPort));

    ui_->Panel12->installEventFilter(this);
    ui_->pnRegEntry->installEventFilter(this);
    connect(ui_->ComboBox1, &QComboBox::activated, this, &TMV::ComboBox1Click);
    connect(ui_->bnEntry, &QPushButton::clicked, this, &TMV::bnEntryClick);
    connect(ui_->bnInfPut, &QPushButton::clicked, this, &TMV::bnInfPutClick);
    connect(ui_->bnMVrule, &QPushButton::clicked, this, &TMV::bnMVruleClick);
    connect(ui_->bnRegistry, &QPushButton::clicked, this, &TMV::bnRegistryClick);
    connect(ui_->bnCkeckORMem, &QPushButton::clicked, this, &TMV::bnCkeckORMemClick);
    connect(ui_->bnMsgSend, &QPushButton::clicked, this, &TMV::bnMsgSendClick);
    connect(ui_->bnCircum, &QPushButton::clicked, this, &TMV::bnCircumClick);
    connect(ui_->CheckBox1, &QCheckBox::clicked, this, &TMV::CheckBox1Click);
}

TMV::~TMV() = default;

void TMV::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TMV::FormShow() {
    resize(310, 500);
    ui_->pnCircum->setVisible(false);
    if (site_.ServerBaseUrl().empty())
        ShowBoard(
            {"交流サイトのアドレスが設定されていません。", "環境設定で設定されるまで何も送付しません。"});
    ShowPage(ui_->wbMolvoMsg, site_.ServerBaseUrl() + "MVEd2Mb.htm");
    MainFuncState();
    SubFuncState();
}

void TMV::MainFuncState() {
    ui_->Panel2->setFixedHeight(height() * 3 / 7);
    const int row = ui_->Panel13->width();
    ui_->ComboBox1->setGeometry(3, 3, row - 6, ui_->Panel13->height() - 7);
    const int w = ui_->pnMainRow->width();
    const int b = w / 8;
    PlaceRow({ui_->bnInfPut, ui_->bnInfGet, ui_->bnRegistry, ui_->bnMVrule, ui_->bnCircum}, b - 32, w / 5,
             w / 5 - 4, 26);
    PlaceRow({ui_->bnManWanted, ui_->bnEditManWanted, ui_->bnConfirmMsg, ui_->bnCkeckORMem}, b - 32, w / 4,
             w / 4 - 4, 26);
    PlaceRow({ui_->bnPJOpen, ui_->bnHappyMsg, nullptr, ui_->bnCheckOGMem}, b - 32, w / 4, w / 4 - 4, 26);
    ShowButtonRows(false, false);
    ShowListArea(false);
    ui_->pnExChgBase->setVisible(false);
}

void TMV::SubFuncState() {
    for (QWidget* w : {ui_->pnMsg, static_cast<QWidget*>(ui_->lbtitle), ui_->pnRegEntry, ui_->pnRegEntrant,
                       ui_->pnresumme, ui_->pnManWanted, static_cast<QWidget*>(ui_->WebBrowser1),
                       static_cast<QWidget*>(ui_->WebBrowser3), ui_->pnBid})
        w->setVisible(false);
    ui_->pnExChgBase->setVisible(false);
    ui_->pnWebBrowser2->setVisible(true);
    ui_->WebBrowser2->setVisible(true);
}

void TMV::ExChgBaseShow() {
    if (!isMaximized()) Maximise();  // the left column alone leaves the work area no room
    ui_->pnExChgBase->setVisible(true);
    ui_->Panel12->setVisible(true);
    ui_->Panel12->setFixedHeight(41);
    PlaceWorkArea();
}

void TMV::Maximise() {
    // The whole screen at once, also where no window manager acts on the maximised state.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
}

void TMV::PlaceWorkArea() {
    const int right = width() - ui_->pnLeft->width();
    ui_->pnExChgBase->setFixedWidth(std::max(0, right / 3 * 2));
    layout()->activate();
}

void TMV::PlaceSendBar() {
    const int w = ui_->Panel12->width();
    const int first = std::max(0, w / 8 - 36);
    // Narrower than the pitch by the first offset, so that the last button ends inside the bar.
    PlaceRow({ui_->bnCheck, ui_->bnMsgSend, ui_->bnDelete, ui_->bnRefToSample}, first, w / 4,
             std::max(40, w / 4 - first - 4), 30);
}

void TMV::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (ui_->pnExChgBase->isVisible()) PlaceWorkArea();
}

bool TMV::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == ui_->Panel12) PlaceSendBar();
        if (watched == ui_->pnRegEntry) PlaceApplicationRows();
    }
    return QDialog::eventFilter(watched, event);
}

void TMV::ShowButtonRows(bool put, bool get) {
    ui_->pnPut->setVisible(put);
    ui_->pnGet->setVisible(get);
}

void TMV::ShowListArea(bool shown) { ui_->pnListBox->setVisible(shown); }

void TMV::ShowBoard(const std::vector<std::string>& lines) {
    ui_->Memo2->clear();
    for (const std::string& line : lines) ui_->Memo2->appendPlainText(ToQString(line));
}

void TMV::SyncProxy() {
    site_.ProxyHost = Text(ui_->edPxyIp);
    site_.ProxyPort = Text(ui_->edPxyPt);
}

void TMV::ShowPage(ExchangePageView* view, const std::string& url) {
    SyncProxy();
    std::optional<ProxySetting> proxy;
    std::string message;
    if (!ReadProxyRow(site_.ProxyHost, site_.ProxyPort, proxy, message)) {
        view->clear();
        return;
    }
    view->SetService(&http_, site_.ServerBaseUrl(), proxy);
    view->ShowPage(url);
}

void TMV::ComboBox1Click(int index) {
    if (index < 0 || index >= static_cast<int>(ExchangeBlocks().size())) return;
    const ExchangeBlock& block = ExchangeBlocks()[static_cast<std::size_t>(index)];
    site_.BlockCode = block.code;
    ui_->cbPJArea->clear();
    for (const std::string_view area : block.areas) ui_->cbPJArea->addItem(ToQString(area));
    ui_->cbPJArea->setMaxVisibleItems(static_cast<int>(block.areas.size()));

    const BlockMember member = ReadBlockMember(registry_, site_.BlockCode);
    workState_ = savedWorkState_ = member.WorkState();
    site_.MemberNumber = member.memberNumber;
    site_.MemberPassword.clear();
    ui_->edpassword1->clear();
    ui_->CheckBox1->setChecked(false);
    ui_->pnEntry->setEnabled(true);
    ui_->bnEntry->setEnabled(true);
    const bool known = workState_ != kWorkNotMember;
    for (QWidget* w : {static_cast<QWidget*>(ui_->lbpassword1), static_cast<QWidget*>(ui_->edpassword1),
                       static_cast<QWidget*>(ui_->lbpassword2), static_cast<QWidget*>(ui_->edpassword2),
                       static_cast<QWidget*>(ui_->CheckBox1)})
        w->setEnabled(known);
    ui_->bnRegistry->setEnabled(true);
    ui_->bnRegistry->setText(known ? QStringLiteral("履歴編集") : QStringLiteral("入会申込"));
    if (!known) return;
    std::string password;
    if (credentials_.Read(CredentialAccount(site_.BlockCode, site_.MemberNumber), password) ==
        CredentialStore::Result::Done) {
        site_.MemberPassword = password;
        ShowRememberedPassword();
    }
}

void TMV::ShowRememberedPassword() {
    ui_->edpassword1->setText(kPasswordMask);
    ui_->CheckBox1->setChecked(true);
}

void TMV::KeepPassword(const std::string& password) {
    const std::string account = CredentialAccount(site_.BlockCode, site_.MemberNumber);
    const CredentialStore::Result result =
        ui_->CheckBox1->isChecked() ? credentials_.Write(account, password) : credentials_.Remove(account);
    if (result == CredentialStore::Result::Unreachable && ui_->CheckBox1->isChecked() && !storeTold_) {
        storeTold_ = true;
        Messages().Notice(kCredentialStoreUnreachable);
    }
}

void TMV::CheckBox1Click(bool ticked) {
    if (ticked || site_.MemberNumber.empty()) return;
    credentials_.Remove(CredentialAccount(site_.BlockCode, site_.MemberNumber));
}

void TMV::bnEntryClick() {
    SyncProxy();
    ResumeForm resume = ReadResumeForm();
    const EntryOutcome out =
        EnterSite(site_, workState_, Text(ui_->edpassword1), Text(ui_->edpassword2), resume,
                  QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString());
    if (out.colour != BoardColour::Unchanged) {
        QPalette palette = ui_->Memo2->palette();
        palette.setColor(QPalette::Text, out.colour == BoardColour::Green ? Qt::darkGreen : Qt::red);
        ui_->Memo2->setPalette(palette);
    }
    if (out.result != EntryOutcome::Result::Entered) {
        if (!out.board.empty()) ShowBoard(out.board);
        return;
    }
    ui_->pnEntry->setVisible(false);
    record_ = out.record;
    tables_ = out.tables;
    if (out.resumeFilled) {
        WriteResumeForm(resume);
        memberSide_ = resume.side;
    }
    ui_->lbMemName->setEnabled(true);
    ui_->lbMemName->setText(ToQString("会員名称：" + record_.name));
    ui_->lbMemCode->setEnabled(true);
    ui_->lbMemCode->setText(ToQString("会員番号：" + record_.number));
    KeepPassword(out.rememberedPassword);
    ui_->edpassword1->clear();
    ui_->edpassword2->clear();
    if (workState_ == kWorkResume || workState_ == kWorkMember) {
        ShowMemberSide();
        ShowBoard(out.board);
    }
}

void TMV::ShowMemberSide() {
    ui_->lbMemStatus->setText(ToQString(MemberStatusText(memberSide_)));
    ui_->lbMemProTech->setText(ToQString(MemberProTechText(ui_->cbCareer->currentText().toStdString())));
    ui_->bnInfPut->setEnabled(memberSide_ == 0 || memberSide_ == 2);
    ui_->bnInfGet->setEnabled(memberSide_ == 1 || memberSide_ == 2);
    ui_->bnRegistry->setText(QStringLiteral("履歴編集"));
}

void TMV::bnInfPutClick() {
    ShowListArea(false);
    ShowBoard(OrdererMenuText(record_.name));
    SubFuncState();
    ShowButtonRows(true, false);
}

void TMV::bnInfGetClick() {
    ShowListArea(false);
    ShowBoard(ContractorMenuText(record_.name));
    SubFuncState();
    ShowButtonRows(false, true);
    ui_->pnRegEntrant->setVisible(false);
}

void TMV::bnMVruleClick() {
    ShowListArea(false);
    ShowButtonRows(false, false);
    Maximise();
    ShowBoard(MemberRulesText());
    SubFuncState();
    ui_->pnBid->setVisible(false);
    ShowPage(ui_->WebBrowser2, site_.ServerBaseUrl() + "mv-kiyaku.htm");
}

void TMV::bnCircumClick() {
    const bool show = !ui_->pnCircum->isVisible();
    ui_->pnCircum->setVisible(show);
    if (!show) WriteProxyRow(registry_, Text(ui_->edPxyIp), Text(ui_->edPxyPt));
}

void TMV::bnRegistryClick() {
    ShowListArea(false);
    if (workState_ == kWorkNotMember) {
        Maximise();
        EntryFormMakeUp();
        return;
    }
    savedWorkState_ = workState_;
    if (workState_ > kWorkResume) workState_ = kWorkResume;
    ShowBoard(ResumeEditText(record_.name));
    ResummeMakeUp();
}

void TMV::EntryFormMakeUp() {
    ExChgBaseShow();
    ui_->pnBid->setVisible(false);
    ui_->WebBrowser2->setVisible(true);
    ShowPage(ui_->WebBrowser2, site_.ServerBaseUrl() + "RegRemainder.htm");
    ui_->lbtitle->setVisible(true);
    ui_->lbtitle->setFixedHeight(ui_->Panel13->height() / 2 + 8);
    ui_->lbtitle->setText(QStringLiteral("入会申し込み登録フォーム"));
    ui_->pnRegEntry->setVisible(true);
    ui_->pnRegEntry->setAutoFillBackground(true);
    ui_->bnDelete->setEnabled(false);
    ui_->bnRefToSample->setEnabled(false);
    PlaceApplicationRows();
    ui_->edZip->setFocus();
}

void TMV::PlaceApplicationRows() {
    const int h = std::max(24, ui_->pnRegEntry->height() / 14);
    QWidget* const rows[][3] = {
        {ui_->lbZip, ui_->edZip, ui_->lbSample1},      {ui_->lbPref, ui_->cbPref, ui_->lbSample2},
        {ui_->lbCity, ui_->edCity, ui_->lbSample3},    {ui_->lbNum, ui_->edNum, ui_->lbSample4},
        {ui_->lbBldg, ui_->edBldg, ui_->lbSample5},    {ui_->lbOrg, ui_->edOrg, ui_->lbSample6},
        {ui_->lbDept, ui_->edDept, ui_->lbSample7},    {ui_->lbName, ui_->edName, ui_->lbSample8},
        {ui_->lbTel, ui_->edTel, ui_->lbSample9},      {ui_->lbFax, ui_->edFax, ui_->lbSample10},
        {ui_->lbEmail, ui_->edEmail, ui_->lbSample11}, {ui_->lbPassWord, ui_->edPassWord, ui_->lbSample12},
        {ui_->lbAbri, ui_->edAbri, ui_->lbSample13}};
    const int fieldWidth = std::max(120, (ui_->pnRegEntry->width() - 71) / 2);
    for (int k = 1; k <= 13; ++k) {
        QWidget* const* row = rows[k - 1];
        row[0]->setGeometry(10, k * h - 3, 60, 20);
        row[1]->setGeometry(71, k * h - 7, fieldWidth, 24);
        row[2]->setGeometry(71 + fieldWidth + 8, k * h - 3, fieldWidth, 20);
    }
}

void TMV::ResummeMakeUp() {
    ShowButtonRows(false, false);
    ui_->pnManWanted->setVisible(false);
    ui_->WebBrowser1->setVisible(false);
    ui_->WebBrowser3->setVisible(false);
    ExChgBaseShow();
    ui_->pnBid->setVisible(false);
    ShowPage(ui_->WebBrowser2, site_.ServerBaseUrl() + "ResummeRemainder.htm");
    ui_->pnRegEntry->setVisible(false);
    ui_->lbtitle->setVisible(true);
    ui_->lbtitle->setText(ToQString(record_.name + "様の履歴書登録フォーム"));
    ui_->bnDelete->setEnabled(true);
    ui_->bnRefToSample->setEnabled(true);
    ui_->bnCheck->setText(QStringLiteral("実名Check"));
    ui_->rgmemstatus->setEnabled(savedWorkState_ <= kWorkResume);
    const std::vector<MemberDataRow> rows = MemberDataRows(record_);
    QLabel* const labels[] = {ui_->lbEntrant1, ui_->lbEntrant2, ui_->lbEntrant3,
                              ui_->lbEntrant4, ui_->lbEntrant5, ui_->lbEntrant6};
    for (std::size_t i = 0; i < rows.size() && i < std::size(labels); ++i)
        labels[i]->setText(
            ToQString(rows[i].right.empty() ? rows[i].left : rows[i].left + "    " + rows[i].right));
    ui_->pnRegEntrant->setVisible(true);
    ui_->pnresumme->setVisible(true);
}

void TMV::bnCheckClick() {
    SyncProxy();
    if (workState_ == kWorkMember) {
        OfferForm form = ReadOfferForm();
        const OfferPreview preview = OfferPreviewPress(site_, form, offer_, AreaCount());
        if (!preview.boardLine.empty()) ui_->Memo2->appendPlainText(ToQString(preview.boardLine));
        if (!preview.done) return;
        ui_->bnCheck->setText(ToQString(preview.nextCaption));
        if (preview.form) {
            WriteOfferForm(form);
            ManWanted();
            ui_->bnCheck->setText(ToQString(preview.nextCaption));
        } else {
            ShowPicked(preview.title, preview.upperPage, preview.lowerPage);
        }
        return;
    }
    if (workState_ != kWorkResume) return;
    const ResumePreview preview = ResumePreviewPress(site_, record_, ReadResumeForm(), previewStep_);
    if (!preview.sent) return;
    ui_->bnCheck->setText(ToQString(preview.nextCaption));
    if (preview.form) {
        ResummeMakeUp();
        return;
    }
    ui_->pnRegEntrant->setVisible(false);
    ui_->pnresumme->setVisible(false);
    ui_->lbtitle->setText(ToQString(preview.title));
    ui_->WebBrowser1->setVisible(true);
    ShowPage(ui_->WebBrowser1, preview.page);
}

void TMV::bnDeleteClick() {
    SyncProxy();
    ui_->pnExChgBase->setVisible(false);
    std::vector<std::string> board;
    if (workState_ == kWorkResume) {
        board = WithdrawResume(site_, record_, ReadResumeForm(), workState_, savedWorkState_, previewStep_);
    } else if (workState_ == kWorkMember) {
        board = WithdrawOffer(site_, ReadOfferForm(), offer_, record_.name);
    } else {
        return;
    }
    ShowListArea(false);
    if (!board.empty()) ShowBoard(board);
}

void TMV::bnRefToSampleClick() {
    if (workState_ != kWorkResume && workState_ != kWorkMember) return;
    SyncProxy();
    const bool resume = workState_ == kWorkResume;
    if (!SendRequest(site_, SampleRequest(site_.Credentials(), resume ? "resumme" : "pj"))) return;
    if (resume) {
        ResumeForm form = ReadResumeForm();
        FillInResumme(site_, form);
        WriteResumeForm(form);
    } else {
        OfferForm form = ReadOfferForm();
        FillInPj(site_, form, AreaCount());
        WriteOfferForm(form);
    }
}

void TMV::bnMsgSendClick() {
    SyncProxy();
    if (workState_ == kWorkNotMember) {
        const ApplicationForm form = ReadApplicationForm();
        const ApplicationOutcome out = SendApplication(site_, form, registry_);
        if (out.result == ApplicationOutcome::Result::Rejected) {
            ui_->Memo2->appendPlainText(ToQString(out.boardLine));
        } else if (out.result == ApplicationOutcome::Result::Accepted) {
            ShowButtonRows(false, false);
            ui_->lbpassword1->setEnabled(true);
            ui_->edpassword1->setEnabled(true);
            ui_->CheckBox1->setEnabled(true);
            ui_->CheckBox1->setChecked(true);
            ShowRememberedPassword();
            ui_->bnRegistry->setEnabled(false);
            ui_->Panel12->setVisible(false);
            ui_->lbMemName->setText(ToQString("会員名称：" + form.name));
            ui_->lbMemCode->setText(ToQString("会員番号：" + site_.MemberNumber));
            ShowBoard(out.board);
            KeepPassword(form.password);
            ui_->edPassWord->clear();
            SubFuncState();
        }
    } else if (workState_ == kWorkResume) {
        const ResumeForm form = ReadResumeForm();
        const ResumeSendOutcome out =
            SendResume(site_, record_, form, workState_, savedWorkState_, previewStep_, registry_);
        if (out.sent) ShowBoard(out.board);
        if (out.registered) {
            ui_->pnExChgBase->setVisible(false);
            ui_->pnEntry->setVisible(false);
            memberSide_ = form.side;
            ShowMemberSide();
        }
    } else if (workState_ == kWorkMember) {
        const std::vector<std::string> board = PublishOffer(site_, ReadOfferForm(), offer_, record_.name);
        if (!board.empty()) {
            SubFuncState();
            ShowBoard(board);
        }
    } else if (workState_ == kWorkReplies) {
        const int row = ui_->ListBox1->currentRow();
        auto& messages = tables_.sides[static_cast<std::size_t>(messageSide_)];
        if (row >= 0 && row < static_cast<int>(listing_.index.size())) {
            const std::vector<std::string> board =
                AcknowledgeReply(site_, messages[listing_.index[static_cast<std::size_t>(row)]],
                                 offer_.currentProject, record_.name);
            if (!board.empty()) {
                SubFuncState();
                ShowListArea(false);
                ShowBoard(board);
            }
        }
    }
    ShowPage(ui_->WebBrowser2, site_.ServerBaseUrl() + "molvocopy.htm");
}

void TMV::bnCkeckORMemClick() { ShowMemberList(kWorkContractors); }

void TMV::ShowMemberList(int workState) {
    workState_ = workState;
    ui_->lbMsgDetail->setText(workState == kWorkContractors ? QStringLiteral("公開許可の受注者一覧")
                                                            : QStringLiteral("公開許可の発注者一覧"));
    ShowButtonRows(false, false);
    ui_->Panel12->setVisible(false);
    sortMarks_ = {};
    SyncProxy();
    const MemberList list = WannaCheckMem(site_, workState_);
    if (!list.sent) return;
    memberLines_ = list.lines;
    ui_->ListBox2->clear();
    for (const std::string& line : memberLines_) ui_->ListBox2->addItem(ToQString(line));
    ui_->lbPJCategory->setText(ToQString(list.caption));
    ShowListArea(true);
    ui_->pnMsgDetail->setVisible(false);
    ui_->pnSort->setVisible(true);
    ui_->pnSort->setFixedHeight(27);
    const int half = ui_->Panel13->width() / 2;
    ui_->bnSort1->setGeometry(0, 0, half, 27);
    ui_->bnsort2->setGeometry(half, 0, half, 27);
    ui_->pnPJCategory->setFixedWidth(ui_->Panel13->width());
}

void TMV::bnSort1Click() {
    SortByPrefecture(memberLines_, sortMarks_);
    ui_->ListBox2->clear();
    for (const std::string& line : memberLines_) ui_->ListBox2->addItem(ToQString(line));
}

void TMV::bnsort2Click() {
    SortByTrade(memberLines_, sortMarks_);
    ui_->ListBox2->clear();
    for (const std::string& line : memberLines_) ui_->ListBox2->addItem(ToQString(line));
}

ApplicationForm TMV::ReadApplicationForm() const {
    return {Text(ui_->edZip),     ui_->cbPref->currentText().toStdString(),
            Text(ui_->edCity),    Text(ui_->edNum),
            Text(ui_->edBldg),    Text(ui_->edOrg),
            Text(ui_->edDept),    Text(ui_->edName),
            Text(ui_->edAbri),    Text(ui_->edTel),
            Text(ui_->edFax),     Text(ui_->edEmail),
            Text(ui_->edPassWord)};
}

ResumeForm TMV::ReadResumeForm() const {
    ResumeForm f;
    f.side = std::max(0, rgmemstatus_->checkedId());
    f.state = std::max(0, rgState_->checkedId());
    f.established = Text(ui_->edestyear);
    f.career = ui_->cbCareer->currentText().toStdString();
    f.certification = Text(ui_->edcirtification);
    f.history = Text(ui_->edhistory);
    const QLineEdit* achieve[] = {ui_->edachieve1, ui_->edachieve2, ui_->edachieve3};
    for (int i = 0; i < 3; ++i) f.achieve[i] = Text(achieve[i]);
    const QLineEdit* appeal[] = {ui_->edAppeal1, ui_->edappeal2, ui_->edappeal3, ui_->edappeal4,
                                 ui_->edappeal5};
    for (int i = 0; i < 5; ++i) f.appeal[i] = Text(appeal[i]);
    f.software = Text(ui_->edsoftware);
    f.openCondition = std::max(0, rgOpenCondition_->checkedId());
    return f;
}

void TMV::WriteResumeForm(const ResumeForm& f) {
    Check(rgmemstatus_, f.side);
    Check(rgState_, f.state);
    ui_->edestyear->setText(ToQString(f.established));
    const int career = ui_->cbCareer->findText(ToQString(f.career));
    ui_->cbCareer->setCurrentIndex(std::max(0, career));
    ui_->edcirtification->setText(ToQString(f.certification));
    ui_->edhistory->setText(ToQString(f.history));
    QLineEdit* achieve[] = {ui_->edachieve1, ui_->edachieve2, ui_->edachieve3};
    for (int i = 0; i < 3; ++i) achieve[i]->setText(ToQString(f.achieve[i]));
    QLineEdit* appeal[] = {ui_->edAppeal1, ui_->edappeal2, ui_->edappeal3, ui_->edappeal4, ui_->edappeal5};
    for (int i = 0; i < 5; ++i) appeal[i]->setText(ToQString(f.appeal[i]));
    ui_->edsoftware->setText(ToQString(f.software));
    Check(rgOpenCondition_, f.openCondition);
}

}  // namespace tesk
