#pragma once
// The exchange-site window: the left column with the block list, the entry row, the member strip,
// the proxy row, the news strip, the message board with its lists and the button rows; the work
// area with the forms and previews; the page area with the guide pages. The flows are core logic
// (MVMain and its units); the window shows their results and hands over what was typed.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "core/exchange/ExchangeEntry.h"
#include "core/exchange/ExchangeMembers.h"
#include "core/exchange/ExchangeOffers.h"
#include "core/exchange/MVMain.h"

class QButtonGroup;
class QListWidget;
class QResizeEvent;
class QShowEvent;

namespace Ui {
class TMV;
}

namespace tesk {

class CredentialStore;
class ExchangeHttp;
class ExchangePageView;
class Registry;

class TMV : public QDialog {
    Q_OBJECT
  public:
    TMV(ExchangeHttp& http, Registry& registry, CredentialStore& credentials, QWidget* parent = nullptr);
    ~TMV() override;

    int WorkState() const { return workState_; }
    const MVMain& Site() const { return site_; }

    // Operations that bear the names of controls but that no event of the form invokes.
    void bnInfGetClick();
    void bnManWantedClick();
    void bnEditManWantedClick();
    void bnConfirmMsgClick();
    void bnPJOpenClick();
    void bnHappyMsgClick();
    void bnCheckOGMemClick();
    void bnCheckClick();
    void bnDeleteClick();
    void bnRefToSampleClick();
    void bnSampleClick();
    void bnEntryMsgClick();
    void bnAssignClick();
    void bnCancelClick();
    void bnSort1Click();
    void bnsort2Click();
    void ListBox1Click();
    void ListBox2Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void MainFuncState();
    void SubFuncState();
    void ExChgBaseShow();
    void EntryFormMakeUp();
    // Sizes that follow the window: the work area's width, the send bar's buttons, the rows of
    // the application form.
    void Maximise();
    void PlaceWorkArea();
    void PlaceSendBar();
    void PlaceApplicationRows();
    void ResummeMakeUp();
    void ManWanted();
    void WannaCheckMsg();
    void ShowMemberList(int workState);
    // Keeps the offers of a list reply; false when there is nothing to list (the board says so).
    bool TakeOffers(const OfferListing& listing);
    void ShowOfferList(const std::vector<std::string>& lines, bool withTrades);
    void ShowListLines(QListWidget* list, const std::vector<std::string>& lines);
    void ShowPicked(const std::string& title, const std::string& upper, const std::string& lower);
    void ShowBid(const std::string& caption, const char* comment, const char* thirdItem);
    void MarkPickedLine(bool marked);
    void StartListFlow(int workState, int side, const char* detail);

    void ComboBox1Click(int index);
    void bnEntryClick();
    void bnInfPutClick();
    void bnMVruleClick();
    void bnRegistryClick();
    void bnCkeckORMemClick();
    void bnMsgSendClick();
    void bnCircumClick();
    void CheckBox1Click(bool ticked);

    void ShowBoard(const std::vector<std::string>& lines);
    void ShowPage(ExchangePageView* view, const std::string& url);
    void ShowButtonRows(bool put, bool get);
    void ShowListArea(bool shown);
    void ShowMemberSide();
    void SyncProxy();

    ApplicationForm ReadApplicationForm() const;
    ResumeForm ReadResumeForm() const;
    OfferForm ReadOfferForm() const;
    void WriteOfferForm(const OfferForm& form);
    int AreaCount() const;
    void WriteResumeForm(const ResumeForm& form);
    void KeepPassword(const std::string& password);
    void ShowRememberedPassword();

    std::unique_ptr<Ui::TMV> ui_;  // the form, MVMain1.ui
    ExchangeHttp& http_;
    Registry& registry_;
    CredentialStore& credentials_;
    MVMain site_;
    QButtonGroup *rgmemstatus_, *rgState_, *rgOpenCondition_, *rgVMType_, *rgVMUpCond_, *rgBidState_;

    int workState_ = kWorkNotMember;
    int savedWorkState_ = kWorkNotMember;
    int memberSide_ = 0;
    int previewStep_ = 0;  // bnCheck: the résumé preview step
    MemberRecord record_;
    MessageTables tables_;
    int messageSide_ = 0;                   // MessageSide
    std::vector<std::string> memberLines_;  // ListBox2 in the member lists
    OfferEdit offer_;                       // the offer being worked on, with its marks
    std::vector<ProjectEntry> projects_;    // ProjectList of the list shown
    Listing listing_;                       // ListBox1 with the entries or messages it stands for
    JoinApplications applications_;
    Designations designations_;
    MemberSortMarks sortMarks_;
    bool shown_ = false;
    bool storeTold_ = false;  // the user heard once that no credential store is reachable
};

}  // namespace tesk
