#include "core/exchange/ExchangeOffers.h"

#include <algorithm>

#include "core/base/Messages.h"
#include "core/exchange/ExchangePages.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/ExchangeText.h"
#include "core/exchange/MVMain.h"

namespace tesk {
namespace {

OfferListing ReadOffers(MVMain& site, std::string_view verb, std::string_view name, std::string_view none) {
    OfferListing listing;
    if (!SendRequest(site, CredentialsRequest(verb, site.Credentials()))) return listing;
    listing.sent = true;
    listing.entries = ReadProjectList(site.ReplyUtf8()).entries;
    if (listing.entries.empty()) listing.board = {"", std::string(name) + "様へ", "", std::string(none)};
    return listing;
}

std::vector<std::string> Failed(std::string_view name, std::string_view reason) {
    return {std::string(name) + "様へ", "", std::string(reason), "", "もるぼ管理部にお問い合わせください。"};
}

std::string ApplicationMark(std::string_view project) {
    return "Project:" + std::string(project) + std::string(kFieldEnd);
}

}  // namespace

OfferListing WannaCheckMyPJ(MVMain& site, std::string_view name) {
    OfferListing listing = ReadOffers(site, "checkmypjs", name,
                                      " 現在あなたが公開募集しているＰＪ（プロジェクト）はありません。");
    int n = 0;
    for (const auto& e : listing.entries)
        listing.lines.push_back("No." + std::to_string(++n) + " " + e.name + "  <" + e.code + ">    [" +
                                e.trade + ": " + ProTech(e.Trade()) + "]");
    return listing;
}

OfferListing WannaSeeOpenPJ(MVMain& site, std::string_view name) {
    OfferListing listing =
        ReadOffers(site, "checkopenpjs", name, " 現在公開募集しているＰＪ（プロジェクト）はありません。");
    if (listing.entries.empty()) return listing;
    for (const auto& e : listing.entries)
        if (e.Trade() < kTradeCount) ++listing.tradeCounts[static_cast<std::size_t>(e.Trade())];
    listing.lines = TradeLines(listing.tradeCounts);
    return listing;
}

std::vector<std::string> TradeLines(const std::array<int, kTradeCount>& counts) {
    std::vector<std::string> lines;
    for (int t = 0; t < kTradeCount; ++t)
        lines.push_back(std::to_string(counts[static_cast<std::size_t>(t)]) + " > " +
                        std::string(TradeName(t)));
    return lines;
}

Listing OpenOffersOfTrade(const std::vector<ProjectEntry>& entries, int trade) {
    Listing listing;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Trade() != trade) continue;
        listing.lines.push_back("No." + std::to_string(listing.lines.size() + 1) + "  " + entries[i].code +
                                "  [" + entries[i].name + "]");
        listing.index.push_back(i);
    }
    return listing;
}

Listing MessagesOfTrade(const std::vector<ExchangeMessage>& messages, int trade, int workState) {
    Listing listing;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const ExchangeMessage& m = messages[i];
        if (m.trade != trade) continue;
        const std::string year = m.date.substr(0, 4),
                          month = m.date.substr(std::min<std::size_t>(4, m.date.size()), 2),
                          day = m.date.substr(std::min<std::size_t>(6, m.date.size()), 2);
        const std::string code = PJBreak(m.project);
        listing.lines.push_back(workState == kWorkResponses
                                    ? code + " <" + month + "/" + day + "> " + m.size
                                    : "No." + std::to_string(listing.lines.size() + 1) + "  " + code + " <" +
                                          year + "/" + month + "/" + day + "> ");
        listing.index.push_back(i);
    }
    return listing;
}

PickedOffer PickOffer(const MVMain& site, const ProjectEntry& e, int workState, OfferEdit& edit) {
    PickedOffer picked;
    picked.title = e.code + (workState == kWorkOpenOffers ? "の公募内容" : "の公募スタイル");
    picked.upperPage =
        PublicPage(site.PublicPageBase(), {site.BlockCode}, e.owner + "_" + e.code + "[" + e.trade + ".htm");
    picked.lowerPage = PublicPage(site.PublicPageBase(), {site.BlockCode},
                                  e.code + "-" + e.trade + "]" + e.owner + "_resumme.htm");
    if (workState == kWorkOpenOffers) picked.bidCaption = e.code + " 参加申込";
    edit.projectCode = e.code;
    edit.projectTrade = e.trade;
    edit.currentProject = e.owner + "_" + e.code + "[" + e.trade;
    edit.previewStep = 1;
    edit.existing = true;
    edit.fetchBeforeEdit = true;
    return picked;
}

PickedMessage PickMessage(const MVMain& site, const ExchangeMessage& m, int workState,
                          std::string& currentProject) {
    PickedMessage picked;
    picked.page = MessageFilePage(site.PublicPageBase(), site.BlockCode, m.file);
    if (workState == kWorkResponses) {
        picked.commentTitle = "ＰＪ参加申込者からのコメント";
        picked.comment = m.content;
        picked.title = "ＰＪ参加申込者の履歴書";
        currentProject = m.project;
    } else {
        picked.commentTitle = "ＰＪ提供組織からのコメント";
        picked.comment =
            m.content + "（注）伝言は一回だけの表示です。必ずＰＪ提供者と連絡をとってください！！";
        picked.title = "ＰＪ提供組織の履歴書";
    }
    return picked;
}

bool JoinApplications::Add(std::string_view currentProject, std::string_view comment, int bidState) {
    if (!CanAdd()) return false;
    std::string message;
    const auto line = BidLine("Project:", currentProject, comment, bidState, message);
    if (!line) {
        Messages().Error(message);
        return false;
    }
    lines.push_back(*line);
    return true;
}

std::size_t JoinApplications::Cancel(std::string_view currentProject) {
    const std::string mark = ApplicationMark(currentProject);
    const auto before = lines.size();
    std::erase_if(lines, [&](const std::string& l) { return l.starts_with(mark); });
    return before - lines.size();
}

bool Designations::Designate(std::size_t line, const ExchangeMessage& message,
                             std::string_view currentProject, std::string_view comment, int bidState) {
    if (message.project != currentProject) {
        Messages().Notice("ＰＪ単位で指名します！いま異なるＰＪで参加者を指名しようとしています。");
        return false;
    }
    if (lines.size() <= line) lines.resize(line + 1);
    if (lines[line].empty() && !CanAdd()) return false;
    std::string error;
    const auto text = BidLine("MVMem:", message.sender, comment, bidState, error);
    if (!text) {
        Messages().Error(error);
        return false;
    }
    if (lines[line].empty()) ++count;
    lines[line] = *text;
    return true;
}

void Designations::Cancel(std::size_t line) {
    if (line >= lines.size() || lines[line].empty()) return;
    lines[line].clear();
    --count;
}

std::vector<std::string> SendApplications(MVMain& site, JoinApplications& applications,
                                          std::string_view name) {
    if (!SendRequest(site, JoinYourPjRequest(site.Credentials(), applications.lines))) return {};
    const auto received = ReadStatusCount(site.ReplyUtf8(), "igotmsg:");
    if (!received) return Failed(name, "何らかの理由によりＰＪ参加申込の受付ができませんでした。");
    applications.lines.clear();
    return {std::string(name) + "様へ", "",
            "送付いただいた [ " + *received + " 通 ] のＰＪ参加申込を受付ました。", "",
            "後日、ＰＪ参加募集者からの伝言をお待ちください。"};
}

std::vector<std::string> SendDesignations(MVMain& site, const Designations& designations,
                                          const std::vector<ExchangeMessage>& sideMessages,
                                          std::string_view currentProject, std::string_view name) {
    std::vector<std::string> lines;
    for (const auto& l : designations.lines)
        if (!l.empty()) lines.push_back(l);
    std::string footprint;
    for (const auto& m : sideMessages)
        if (m.file.find(currentProject) != std::string::npos) footprint += m.footprint + "/";
    if (lines.empty()) {
        const std::string question = "この " + PJBreak(currentProject) +
                                     " に参加申込した全員に断り伝言を送ろうとしています？　よろしいですか？";
        if (Messages().Ask(question, MsgButtons::YesNo, MsgResult::No) != MsgResult::Yes) return {};
    }
    if (!SendRequest(site, AssignRequest(site.Credentials(), currentProject, lines, footprint))) return {};
    const auto sent = ReadStatusCount(site.ReplyUtf8(), "irepliedall:");
    if (!sent) return Failed(name, "何らかの理由により指定された会員への指名伝言の受付ができませんでした。");
    return {std::string(name) + "様へ",
            "",
            "送付いただいた [ " + *sent + " 通 ] で参加者を指名しました。",
            "",
            "後日、仕事依頼を指定されたＰＪ会員からの返答をお待ちください。",
            "",
            "これで、掲載ＰＪの会員指定が終了しました。",
            "同時に、このＰＪ公募はサーバから抹消されました。",
            "また指名されなかった他のＰＪ参加希望者には規定のお断り伝言が送付されました。",
            "",
            "もるぼのご利用ありがとうございました。"};
}

std::vector<std::string> AcknowledgeReply(MVMain& site, ExchangeMessage& reply, std::string& currentProject,
                                          std::string_view name) {
    currentProject = reply.project;
    const std::string footprint =
        !currentProject.empty() && reply.file.find(currentProject) != std::string::npos
            ? reply.footprint + "/"
            : "";
    const std::size_t slash = reply.file.find('/');
    const std::string target = slash == std::string::npos ? reply.file : reply.file.substr(slash + 1);
    if (!SendRequest(site, SayAgreedRequest(site.Credentials(), currentProject, target, footprint)))
        return {};
    reply.file = target;  // a second acknowledgement sends no footprint
    return {std::string(name) + "様へ",
            "",
            "もるぼはあなたの伝言了解メッセージを受付ました。",
            "",
            "今回のプロジェクトが成功しますように。",
            "",
            "もるぼ管理部より"};
}

bool CommentSample(MVMain& site, int workState, std::string& comment) {
    if (!SendRequest(site,
                     SampleRequest(site.Credentials(), workState == kWorkOpenOffers ? "entry" : "answer")))
        return false;
    comment = site.ReplyUtf8();
    return true;
}

}  // namespace tesk
