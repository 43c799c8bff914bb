// The exchange window's offer form, its lists of offers, messages and members, and the
// application and designation panel.

#include <QButtonGroup>
#include <QListWidget>

#include "core/exchange/ExchangeBoard.h"
#include "core/exchange/ExchangeForms.h"
#include "core/exchange/ExchangeReplies.h"
#include "core/exchange/ExchangeTables.h"
#include "gui/base/QtConvert.h"
#include "gui/exchange/ExchangePageView.h"
#include "gui/exchange/MVMain1.h"
#include "ui_MVMain1.h"

namespace tesk {
namespace {

constexpr std::string_view kStar = "★";

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

void TMV::ShowListLines(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) list->addItem(ToQString(line));
}

void TMV::bnManWantedClick() {
    workState_ = kWorkMember;
    ShowBoard(NewOfferText(record_.name));
    ShowButtonRows(false, false);
    offer_.existing = false;
    offer_.previewStep = 0;
    ui_->cbPJType->setEnabled(true);
    ManWanted();
}

void TMV::ManWanted() {
    ExChgBaseShow();
    ui_->pnBid->setVisible(false);
    ShowPage(ui_->WebBrowser2, site_.ServerBaseUrl() + "ProjectRemainder.htm");
    for (QWidget* w :
         {ui_->pnMsg, static_cast<QWidget*>(ui_->WebBrowser1), static_cast<QWidget*>(ui_->WebBrowser3),
          ui_->pnRegEntry, ui_->pnRegEntrant, ui_->pnresumme})
        w->setVisible(false);
    ui_->lbtitle->setVisible(true);
    ui_->lbtitle->setText(QStringLiteral("PJ参加募集登録フォーム"));
    ui_->bnCheck->setText(QStringLiteral("内容確認"));
    ui_->bnMsgSend->setText(QStringLiteral("送付実行"));
    ui_->bnDelete->setText(QStringLiteral("公開中止"));
    ui_->bnRefToSample->setText(QStringLiteral("サンプル"));
    for (QWidget* b : {ui_->bnCheck, ui_->bnMsgSend, ui_->bnDelete, ui_->bnRefToSample}) b->setEnabled(true);
    ui_->pnManWanted->setVisible(true);
}

void TMV::ShowPicked(const std::string& title, const std::string& upper, const std::string& lower) {
    ExChgBaseShow();
    for (QWidget* w : {ui_->pnMsg, ui_->pnRegEntry, ui_->pnRegEntrant, ui_->pnresumme, ui_->pnManWanted})
        w->setVisible(false);
    ui_->lbtitle->setVisible(true);
    ui_->lbtitle->setText(ToQString(title));
    ui_->WebBrowser1->setVisible(!upper.empty());
    if (!upper.empty()) ShowPage(ui_->WebBrowser1, upper);
    ui_->WebBrowser3->setVisible(true);
    ShowPage(ui_->WebBrowser3, lower);
}

void TMV::ShowBid(const std::string& caption, const char* comment, const char* thirdItem) {
    ui_->Panel12->setVisible(false);
    ui_->pnBid->setVisible(true);
    ui_->lbBid->setText(ToQString(caption));
    ui_->lbComment->setText(ToQString(comment));
    ui_->rgBidState2->setText(ToQString(thirdItem));
}

void TMV::MarkPickedLine(bool marked) {
    QListWidgetItem* item = ui_->ListBox1->currentItem();
    if (!item) return;
    std::string text = item->text().toStdString();
    const bool has = text.starts_with(kStar);
    if (marked && !has) text = std::string(kStar) + text;
    if (!marked && has) text.erase(0, kStar.size());
    item->setText(ToQString(text));
}

void TMV::bnEditManWantedClick() {
    workState_ = kWorkMember;
    ui_->bnDelete->setEnabled(false);
    ui_->bnRefToSample->setEnabled(false);
    ui_->cbPJType->setEnabled(false);  // the trade of a published offer stays
    ui_->lbMsgDetail->setText(QStringLiteral("公開中のＰＪ"));
    ShowButtonRows(false, false);
    offer_.existing = false;
    ui_->bnCheck->setText(QStringLiteral("内容修正"));
    ui_->bnDelete->setText(QStringLiteral("公開中止"));
    SyncProxy();
    const OfferListing listing = WannaCheckMyPJ(site_, record_.name);
    if (!TakeOffers(listing)) return;
    listing_ = {listing.lines, {}};
    for (std::size_t i = 0; i < projects_.size(); ++i) listing_.index.push_back(i);
    ShowOfferList(listing.lines, false);
}

bool TMV::TakeOffers(const OfferListing& listing) {
    if (!listing.sent) return false;
    if (!listing.board.empty()) {
        ShowBoard(listing.board);
        return false;
    }
    projects_ = listing.entries;
    return true;
}

void TMV::ShowOfferList(const std::vector<std::string>& lines, bool withTrades) {
    ShowListArea(true);
    ui_->pnMsgDetail->setVisible(true);
    ui_->pnPJCategory->setVisible(withTrades);
    ui_->pnSort->setVisible(false);
    ui_->pnPJCategory->setMinimumWidth(0);
    ui_->pnPJCategory->setMaximumWidth(QWIDGETSIZE_MAX);
    ShowListLines(withTrades ? ui_->ListBox2 : ui_->ListBox1, lines);
    if (withTrades) ui_->ListBox1->clear();
}

void TMV::StartListFlow(int workState, int side, const char* detail) {
    workState_ = workState;
    messageSide_ = side;
    ui_->pnSort->setVisible(false);
    ui_->lbPJCategory->setText(QStringLiteral("ジャンル"));
    ui_->lbMsgDetail->setText(ToQString(detail));
    ShowButtonRows(false, false);
    offer_.existing = false;
    applications_ = {};
    designations_ = {};
}

void TMV::bnPJOpenClick() {
    StartListFlow(kWorkOpenOffers, 0, "公開中のＰＪ");
    ui_->bnAssign->setText(QStringLiteral("ＰＪ指定"));
    SyncProxy();
    const OfferListing listing = WannaSeeOpenPJ(site_, record_.name);
    if (!TakeOffers(listing)) return;
    ShowOfferList(listing.lines, true);
}

void TMV::bnConfirmMsgClick() {
    StartListFlow(kWorkResponses, 0, "返答されたＰＪ");
    ui_->bnAssign->setText(QStringLiteral("会員指定"));
    WannaCheckMsg();
}

void TMV::bnHappyMsgClick() {
    StartListFlow(kWorkReplies, 1, "返答されたＰＪ");
    ui_->bnCheck->setText(QString());
    ui_->bnCheck->setEnabled(false);
    ui_->bnMsgSend->setText(QStringLiteral("了　解"));
    for (QPushButton* b : {ui_->bnDelete, ui_->bnRefToSample}) {
        b->setText(QString());
        b->setEnabled(false);
    }
    WannaCheckMsg();
}

void TMV::WannaCheckMsg() {
    ShowOfferList(TradeLines(tables_.tradeCounts[static_cast<std::size_t>(messageSide_)]), true);
}

void TMV::bnCheckOGMemClick() { ShowMemberList(kWorkOrderers); }

void TMV::ListBox1Click() {
    const int row = ui_->ListBox1->currentRow();
    if (row < 0 || row >= static_cast<int>(listing_.index.size())) return;
    const std::size_t at = listing_.index[static_cast<std::size_t>(row)];
    if (workState_ == kWorkMember || workState_ == kWorkOpenOffers) {
        if (at >= projects_.size()) return;
        const PickedOffer picked = PickOffer(site_, projects_[at], workState_, offer_);
        ShowPicked(picked.title, picked.upperPage, picked.lowerPage);
        if (workState_ == kWorkOpenOffers) ShowBid(picked.bidCaption, "コメント（受注者→発注者）", "概要");
    } else if (workState_ == kWorkResponses || workState_ == kWorkReplies) {
        const auto& messages = tables_.sides[static_cast<std::size_t>(messageSide_)];
        if (at >= messages.size()) return;
        const PickedMessage picked = PickMessage(site_, messages[at], workState_, offer_.currentProject);
        ShowPicked(picked.title, {}, picked.page);
        ui_->pnMsg->setVisible(true);
        ui_->lbMsg->setText(ToQString(picked.commentTitle));
        ui_->mmMsg->setPlainText(ToQString(picked.comment));
        if (workState_ == kWorkResponses) {
            ShowBid(PJBreak(offer_.currentProject) + " 指名", "コメント（発注者→受注者）", "無し");
            ui_->bnEntryMsg->setText(QStringLiteral("最終決定"));
        } else {
            ui_->Panel12->setVisible(true);
        }
    }
}

void TMV::ListBox2Click() {
    const int row = ui_->ListBox2->currentRow();
    if (workState_ == kWorkContractors || workState_ == kWorkOrderers) {
        if (row < 0 || row >= static_cast<int>(memberLines_.size())) return;
        ExChgBaseShow();
        ui_->Panel12->setVisible(false);
        ShowPicked("No." + std::to_string(row + 1) + "会員の履歴書内容", {},
                   MemberPage(site_, workState_, memberLines_[static_cast<std::size_t>(row)]));
        return;
    }
    if (row < 0 || row >= kTradeCount) return;
    applications_ = {};
    ui_->bnCancel->setEnabled(false);
    ui_->bnAssign->setEnabled(true);
    if (workState_ == kWorkOpenOffers) {
        listing_ = OpenOffersOfTrade(projects_, row);
    } else if (workState_ == kWorkResponses || workState_ == kWorkReplies) {
        listing_ = MessagesOfTrade(tables_.sides[static_cast<std::size_t>(messageSide_)], row, workState_);
        designations_ = {};
        designations_.lines.resize(listing_.lines.size());
    } else {
        return;
    }
    ShowListLines(ui_->ListBox1, listing_.lines);
}

void TMV::bnAssignClick() {
    const std::string comment = ui_->mmComment->toPlainText().toStdString();
    const int bidState = std::max(0, rgBidState_->checkedId());
    if (workState_ == kWorkOpenOffers) {
        if (!applications_.Add(offer_.currentProject, comment, bidState)) return;
        ui_->bnAssign->setEnabled(applications_.CanAdd());
    } else if (workState_ == kWorkResponses) {
        const int row = ui_->ListBox1->currentRow();
        if (row < 0 || row >= static_cast<int>(listing_.index.size())) return;
        const auto& messages = tables_.sides[static_cast<std::size_t>(messageSide_)];
        const ExchangeMessage& message = messages[listing_.index[static_cast<std::size_t>(row)]];
        if (!designations_.Designate(static_cast<std::size_t>(row), message, offer_.currentProject, comment,
                                     bidState))
            return;
        ui_->bnAssign->setEnabled(designations_.CanAdd());
    } else {
        return;
    }
    ui_->bnCancel->setEnabled(true);
    MarkPickedLine(true);
}

void TMV::bnCancelClick() {
    bool none = false;
    if (workState_ == kWorkOpenOffers) {
        applications_.Cancel(offer_.currentProject);
        none = applications_.lines.empty();
    } else if (workState_ == kWorkResponses) {
        const int row = ui_->ListBox1->currentRow();
        if (row < 0) return;
        designations_.Cancel(static_cast<std::size_t>(row));
        none = designations_.count == 0;
    } else {
        return;
    }
    if (none) ui_->bnCancel->setEnabled(false);
    ui_->bnAssign->setEnabled(true);
    MarkPickedLine(false);
}

void TMV::bnEntryMsgClick() {
    SyncProxy();
    std::vector<std::string> board;
    bool received = false;
    if (workState_ == kWorkOpenOffers) {
        board = SendApplications(site_, applications_, record_.name);
        received = ReadStatusCount(site_.ReplyUtf8(), "igotmsg:").has_value();
    } else if (workState_ == kWorkResponses) {
        board = SendDesignations(site_, designations_, tables_.sides[static_cast<std::size_t>(messageSide_)],
                                 offer_.currentProject, record_.name);
        received = ReadStatusCount(site_.ReplyUtf8(), "irepliedall:").has_value();
    }
    if (board.empty()) return;
    ShowBoard(board);
    if (received) {
        SubFuncState();
        ShowListArea(false);
    }
}

void TMV::bnSampleClick() {
    if (workState_ != kWorkOpenOffers && workState_ != kWorkResponses) return;
    SyncProxy();
    std::string comment;
    if (CommentSample(site_, workState_, comment)) ui_->mmComment->setPlainText(ToQString(comment));
}

int TMV::AreaCount() const { return ui_->cbPJArea->count(); }

OfferForm TMV::ReadOfferForm() const {
    OfferForm f;
    f.vmType = std::max(0, rgVMType_->checkedId());
    f.pjType = std::max(0, ui_->cbPJType->currentIndex());
    f.pjTypeCom = Text(ui_->edPJTYpe);
    f.pjArea = std::max(0, ui_->cbPJArea->currentIndex());
    f.pjAreaCom = Text(ui_->edPJArea);
    f.pjTerm = std::max(0, ui_->cbPJTerm->currentIndex());
    f.pjTermCom = Text(ui_->edPJTerm);
    f.pjSubmit = std::max(0, ui_->cbPJsubmit->currentIndex());
    f.pjSubmitCom = Text(ui_->edPJSubmit);
    f.pjPay = std::max(0, ui_->cbPJPay->currentIndex());
    f.pjPayCom = Text(ui_->edPJPay);
    f.pjName = Text(ui_->edPJName);
    f.pjGeneral[0] = Text(ui_->edPJGeneral1);
    f.pjGeneral[1] = Text(ui_->edPJGeneral2);
    f.pjContent[0] = Text(ui_->edPJContent1);
    f.pjContent[1] = Text(ui_->edPJContent2);
    f.pjContent[2] = Text(ui_->edPJContent3);
    f.pjCost = std::max(0, ui_->cbPJCost->currentIndex());
    f.pjCostCom = Text(ui_->edPJCost);
    f.pjManType = Text(ui_->edPJManType);
    f.pjComment = Text(ui_->edPJComment);
    f.vmUpCond = std::max(0, rgVMUpCond_->checkedId());
    return f;
}

void TMV::WriteOfferForm(const OfferForm& f) {
    if (QAbstractButton* b = rgVMType_->button(f.vmType)) b->setChecked(true);
    ui_->cbPJType->setCurrentIndex(f.pjType);
    ui_->edPJTYpe->setText(ToQString(f.pjTypeCom));
    ui_->cbPJArea->setCurrentIndex(f.pjArea);
    ui_->edPJArea->setText(ToQString(f.pjAreaCom));
    ui_->cbPJTerm->setCurrentIndex(f.pjTerm);
    ui_->edPJTerm->setText(ToQString(f.pjTermCom));
    ui_->cbPJsubmit->setCurrentIndex(f.pjSubmit);
    ui_->edPJSubmit->setText(ToQString(f.pjSubmitCom));
    ui_->cbPJPay->setCurrentIndex(f.pjPay);
    ui_->edPJPay->setText(ToQString(f.pjPayCom));
    ui_->edPJName->setText(ToQString(f.pjName));
    ui_->edPJGeneral1->setText(ToQString(f.pjGeneral[0]));
    ui_->edPJGeneral2->setText(ToQString(f.pjGeneral[1]));
    ui_->edPJContent1->setText(ToQString(f.pjContent[0]));
    ui_->edPJContent2->setText(ToQString(f.pjContent[1]));
    ui_->edPJContent3->setText(ToQString(f.pjContent[2]));
    ui_->cbPJCost->setCurrentIndex(f.pjCost);
    ui_->edPJCost->setText(ToQString(f.pjCostCom));
    ui_->edPJManType->setText(ToQString(f.pjManType));
    ui_->edPJComment->setText(ToQString(f.pjComment));
    if (QAbstractButton* b = rgVMUpCond_->button(f.vmUpCond)) b->setChecked(true);
}

}  // namespace tesk
