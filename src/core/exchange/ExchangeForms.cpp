#include "core/exchange/ExchangeForms.h"

#include "core/base/Messages.h"
#include "core/exchange/ExchangePages.h"
#include "core/exchange/ExchangeReplies.h"
#include "core/exchange/ExchangeSettings.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/ExchangeText.h"
#include "core/exchange/MVMain.h"

namespace tesk {
namespace {

constexpr int kGroupItems = 3;

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Sets target to the value when it is an index below count.
void SetIndex(std::string_view value, int count, int& target) {
    if (!IsDigits(value) || value.size() > 4) return;
    const int index = ReplyNumber(value);
    if (index < count) target = index;
}

std::vector<std::string> WithdrawnText(std::string_view name) {
    return {std::string(name) + "様へ", "",
            "あなたが作成しようとした情報は正常にサーバから抹消されました。ご安心ください。", "",
            "今後も、履歴書を除く、各種の作成情報（含む、公開済み情報）を削除したい場合は先ほどのボタンで公開"
            "を取り消す"
            "ことができます。"};
}

std::string OfferLifetime(int vmType) {
    static constexpr std::string_view kLifetimes[] = {"３日間", "５日間", "１０日間", "６ヶ月後"};
    return std::string(kLifetimes[vmType >= 0 && vmType < 4 ? vmType : 0]);
}

}  // namespace

void FillInResumme(const MVMain& site, ResumeForm& form) {
    SetIndex(site.Read_RecvText("PosInVM:"), kGroupItems, form.side);
    SetIndex(site.Read_RecvText("State:"), kGroupItems, form.state);
    form.established = site.Read_RecvText("Establised:");
    int trade = -1;
    SetIndex(site.Read_RecvText("Career:").substr(0, 2), kTradeCount, trade);
    if (trade >= 0) form.career = TradeItem(trade);
    form.certification = site.Read_RecvText("Cirtification:");
    form.history = site.Read_RecvText("History:");
    for (int i = 0; i < 3; ++i) form.achieve[i] = site.Read_RecvText("Achieve" + std::to_string(i + 1) + ":");
    for (int i = 0; i < 5; ++i) form.appeal[i] = site.Read_RecvText("Appeal" + std::to_string(i + 1) + ":");
    form.software = site.Read_RecvText("SoftWare:");
    SetIndex(site.Read_RecvText("OpenCondition:"), kGroupItems, form.openCondition);
}

void FillInPj(const MVMain& site, OfferForm& f, int areaCount) {
    SetIndex(site.Read_RecvText("VMType:"), 4, f.vmType);
    SetIndex(site.Read_RecvText("PJType:"), kTradeCount, f.pjType);
    f.pjTypeCom = site.Read_RecvText("PJTypeCom:");
    SetIndex(site.Read_RecvText("PJArea:"), areaCount, f.pjArea);
    f.pjAreaCom = site.Read_RecvText("PJAreaCom:");
    SetIndex(site.Read_RecvText("PJTerm:"), 4, f.pjTerm);
    f.pjTermCom = site.Read_RecvText("PJTermCom:");
    SetIndex(site.Read_RecvText("PJSubmit:"), 5, f.pjSubmit);
    f.pjSubmitCom = site.Read_RecvText("PJSubmitCom:");
    SetIndex(site.Read_RecvText("PJPay:"), 3, f.pjPay);
    f.pjPayCom = site.Read_RecvText("PJPayCom:");
    f.pjName = site.Read_RecvText("PJName:");
    f.pjGeneral[0] = site.Read_RecvText("PJGeneral1:");
    f.pjGeneral[1] = site.Read_RecvText("PJGeneral2:");
    for (int i = 0; i < 3; ++i)
        f.pjContent[i] = site.Read_RecvText("PJContent" + std::to_string(i + 1) + ":");
    SetIndex(site.Read_RecvText("PJCost:"), 10, f.pjCost);
    f.pjCostCom = site.Read_RecvText("PJCostCom:");
    f.pjManType = site.Read_RecvText("PJManTYpe:");
    f.pjComment = site.Read_RecvText("PJComment:");
    SetIndex(site.Read_RecvText("VMUpCond:"), 4, f.vmUpCond);
}

bool ResummeSend(MVMain& site, const MemberRecord& record, const ResumeForm& form, std::string_view style) {
    return SendRequest(site, CheckMyResummeRequest(site.Credentials(), record, form, style));
}

bool PJFormSend(MVMain& site, const OfferForm& form, std::string_view style) {
    return SendRequest(site, CheckMyPjFormRequest(site.Credentials(), form, style));
}

std::string OfferStyle(bool existing, std::string_view projectCode, std::string_view style) {
    if (!existing) return std::string(style);
    return "edit" + std::string(projectCode) + "-" + std::string(style);
}

ResumePreview ResumePreviewPress(MVMain& site, const MemberRecord& record, const ResumeForm& form,
                                 int& step) {
    struct Step {
        std::string_view title, page, next;
    };
    static constexpr Step kSteps[] = {{"様の仮実名履歴書", "real.htm", "匿名Check"},
                                      {"様の仮匿名履歴書", "handle.htm", "概要Check"},
                                      {"様の仮概要履歴書", "Outline.htm", "履歴書作成"},
                                      {"様の履歴書登録フォーム", "", "実名Check"}};
    ResumePreview preview;
    const int at = step >= 0 && step < 4 ? step : 0;
    if (at == 0 && !ResummeSend(site, record, form, "temp")) {
        preview.sent = false;
        return preview;
    }
    const Step& s = kSteps[at];
    preview.title = record.name + std::string(s.title);
    preview.nextCaption = s.next;
    preview.form = s.page.empty();
    if (!preview.form)
        preview.page =
            PublicPage(site.PublicPageBase(), {site.BlockCode}, site.MemberNumber + std::string(s.page));
    step = (at + 1) % 4;
    return preview;
}

ResumeSendOutcome SendResume(MVMain& site, const MemberRecord& record, const ResumeForm& form, int& workState,
                             int savedWorkState, int& previewStep, Registry& registry) {
    ResumeSendOutcome out;
    if (!ResummeSend(site, record, form, "final")) return out;
    out.sent = true;
    const std::string& name = record.name;
    if (!IsResumeRegistered(site.ReplyUtf8())) {
        out.board = {name + "様へご伝言",
                     "",
                     "サーバに履歴書が正常に登録れませんでした。",
                     "モルボのサーバ管理者様へその旨ご連絡ください。",
                     "",
                     "よろしくお願いいたします。"};
        return out;
    }
    out.registered = true;
    if (workState == savedWorkState) {
        out.board = {name + "様へご伝言",
                     "",
                     "貴殿の履歴書が正常にサーバ登録されました。",
                     "登録ありがとうございます。",
                     "",
                     name + "様は今後サイト内で以下の権限をもっています。",
                     "■伝言を受け取る",
                     "■伝言を送付できる",
                     "■各種情報を公開できる",
                     "■各種情報を閲覧できる",
                     "■PJ（ﾌﾟﾛｼﾞｪｸﾄ）に参加要請できる",
                     "■PJ（ﾌﾟﾛｼﾞｪｸﾄ）参加希望者を募る",
                     name +
                         "様にとってモルボが有益なものになるよう、どしどしご利用ください。一旦ブラウザを閉じ"
                         "、再度ご入場ください。",
                     "",
                     "最後に、皆様のご友人の方にもモルボをご紹介いただければ感謝いたします。メンバが増え、よ"
                     "り充実したサイトにしたいと思います。"};
    } else {
        out.board = {name + "様へ",
                     "",
                     "貴殿の履歴書は正常に更新されました。",
                     "",
                     "今後もるぼサイト内では新しい履歴書内容が使われます。",
                     "",
                     "履歴書の内容更新はいつでもできます。再度修正したい場合は同様の手順で行ってください。"};
    }
    workState = kWorkMember;
    previewStep = 0;
    if (!site.BlockCode.empty()) RememberResumeRegistered(registry, site.BlockCode);
    return out;
}

OfferPreview OfferPreviewPress(MVMain& site, OfferForm& form, OfferEdit& edit, int areaCount) {
    OfferPreview preview;
    if (edit.previewStep == 1) {
        if (edit.fetchBeforeEdit) {
            if (!SendRequest(site, PjContentRequest(site.Credentials(), edit.projectCode, edit.projectTrade)))
                return preview;
            FillInPj(site, form, areaCount);
            edit.fetchBeforeEdit = false;
        }
        edit.previewStep = 0;
        preview.done = preview.form = true;
        preview.nextCaption = "内容確認";
        return preview;
    }
    if (!PJFormSend(site, form, OfferStyle(edit.existing, PJBreak(edit.currentProject), "temp")))
        return preview;
    const std::optional<std::string> project = ReadPreviewProject(site.ReplyUtf8());
    if (!project) {
        preview.boardLine = "もるぼサーバと交信できませんでした";
        return preview;
    }
    edit.currentProject = *project;
    const std::string code = PJBreak(edit.currentProject);
    const std::string trade = std::to_string(ProjectTradeOf(edit.currentProject));
    preview.done = true;
    preview.title = code + "の公募スタイル";
    preview.upperPage =
        PublicPage(site.PublicPageBase(), {site.BlockCode, "PJTmp"}, edit.currentProject + ".htm");
    preview.lowerPage = PublicPage(site.PublicPageBase(), {site.BlockCode, "PJTmp"},
                                   code + "-" + trade + "]" + site.MemberNumber + "_resumme.htm");
    preview.nextCaption = "内容修正";
    edit.previewStep = 1;
    edit.existing = true;
    return preview;
}

std::vector<std::string> PublishOffer(MVMain& site, const OfferForm& form, OfferEdit& edit,
                                      std::string_view name) {
    if (!PJFormSend(site, form, OfferStyle(edit.existing, PJBreak(edit.currentProject), "final"))) return {};
    edit.existing = false;
    const std::string n(name);
    return {n + "様へご伝言",
            "",
            "作成されたＰＪ参加者募集内容が正常にサーバ登録されました。",
            "",
            "もるぼ受注登録会員からのＰＪ参加希望がはやくきますように。",
            "公開内容の修正は［公募編集］の作業でいつでもできます。",
            "",
            "注意ですがこの募集は " + OfferLifetime(form.vmType) + " に自動的に抹消されます。",
            "もしＰＪ参加応募者の公募を抹消したい場合は　［情報公開］＋［公募編集］　で行ってください。",
            "",
            "再度公開したい場合は　［情報公開］＋［公募作成］　をまた繰り返してください。",
            "",
            "以上、宜しくお願いします。"};
}

std::vector<std::string> WithdrawResume(MVMain& site, const MemberRecord& record, const ResumeForm& form,
                                        int& workState, int savedWorkState, int& previewStep) {
    if (!ResummeSend(site, record, form, "cancel")) return {};
    previewStep = 0;
    if (savedWorkState > workState) workState = savedWorkState;
    return WithdrawnText(record.name);
}

std::vector<std::string> WithdrawOffer(MVMain& site, const OfferForm& form, const OfferEdit& edit,
                                       std::string_view name) {
    if (!PJFormSend(site, form, OfferStyle(edit.existing, PJBreak(edit.currentProject), "cancel"))) return {};
    return WithdrawnText(name);
}

}  // namespace tesk
