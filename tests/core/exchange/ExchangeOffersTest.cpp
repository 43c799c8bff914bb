#include <gtest/gtest.h>

#include "core/exchange/ExchangeOffers.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/MVMain.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedTransport.h"

namespace tesk {
namespace {

struct Offers : test::ScriptedSite {
    test::ScriptedMessages messages;
};

ExchangeMessage Response(const std::string& sender, const std::string& project, const std::string& token) {
    ExchangeMessage m;
    m.date = "20240105";
    m.sender = sender;
    m.footprint = token;
    m.project = project;
    m.file = project + "/" + sender + "_resumme.htm";
    m.size = "3KB";
    m.content = "よろしく";
    m.trade = ProjectTradeOf(project);
    return m;
}

TEST(ExchangeOffers, OwnOffersListAndPick) {
    Offers o;
    o.transport.Reply("2?P1-7]TK0012_倉庫?P2-5]TK0012_事務所?");
    const OfferListing own = WannaCheckMyPJ(o.site, "山田");
    ASSERT_EQ(own.lines.size(), 2u);
    EXPECT_EQ(own.lines[0], "No.1 倉庫  <P1>    [7: 積算          ]");
    OfferEdit edit;
    const PickedOffer picked = PickOffer(o.site, own.entries[0], kWorkMember, edit);
    EXPECT_EQ(picked.title, "P1の公募スタイル");
    EXPECT_EQ(picked.upperPage, "https://exchange.test/pubdir/B03/TK0012_P1%5B7.htm");
    EXPECT_EQ(picked.lowerPage, "https://exchange.test/pubdir/B03/P1-7%5DTK0012_resumme.htm");
    EXPECT_EQ(edit.currentProject, "TK0012_P1[7");
    EXPECT_TRUE(edit.existing && edit.fetchBeforeEdit);
    EXPECT_EQ(edit.previewStep, 1);
    o.transport.Reply("0?");
    const OfferListing none = WannaCheckMyPJ(o.site, "山田");
    EXPECT_EQ(none.board.back(), " 現在あなたが公開募集しているＰＪ（プロジェクト）はありません。");
    // A server name that is not a safe path part gives no page.
    ProjectEntry unsafe{"../x", "7", "TK0012", "n"};
    EXPECT_EQ(PickOffer(o.site, unsafe, kWorkMember, edit).upperPage, "");
}

TEST(ExchangeOffers, OpenOffersByTrade) {
    Offers o;
    o.transport.Reply("4?P1-7]OS1_倉庫?P2-5]OS2_事務所?P3-7]OS3_工場?P4-x]OS4_店舗?");
    const OfferListing open = WannaSeeOpenPJ(o.site, "山田");
    ASSERT_EQ(open.lines.size(), 29u);
    EXPECT_EQ(open.lines[7], "2 > 積算");
    EXPECT_EQ(open.lines[0], "1 > 総合建設");  // trade "x" counts as 0
    const Listing trade7 = OpenOffersOfTrade(open.entries, 7);
    EXPECT_EQ(trade7.lines, (std::vector<std::string>{"No.1  P1  [倉庫]", "No.2  P3  [工場]"}));
    EXPECT_EQ(trade7.index, (std::vector<std::size_t>{0, 2}));
    OfferEdit edit;
    EXPECT_EQ(PickOffer(o.site, open.entries[2], kWorkOpenOffers, edit).bidCaption, "P3 参加申込");
}

TEST(ExchangeOffers, ApplicationsUpToThreeAndCancelByProject) {
    Offers o;
    JoinApplications applications;
    EXPECT_TRUE(applications.Add("OS1_P1[1", "一行目\r\n二行目", 0));
    EXPECT_TRUE(applications.Add("OS1_P1[12", "b", 1));
    EXPECT_TRUE(applications.Add("OS3_P3[7", "c", 2));
    EXPECT_FALSE(applications.CanAdd());
    EXPECT_FALSE(applications.Add("OS4_P4[1", "d", 0));
    EXPECT_EQ(applications.lines[0], "Project:OS1_P1[1\\;msgcontent:一行目 二行目\\;BidState:0\\;");
    // Cancelling P1[1 leaves P1[12, whose identifier merely begins the same.
    EXPECT_EQ(applications.Cancel("OS1_P1[1"), 1u);
    EXPECT_EQ(applications.Cancel("OS9_P9[1"), 0u);
    ASSERT_EQ(applications.lines.size(), 2u);
    EXPECT_TRUE(applications.CanAdd());
    EXPECT_FALSE(applications.Add("OS4_P4[1", "x\\;UserID:evil", 0));
    EXPECT_NE(o.messages.LastText().find("「コメント」"), std::string::npos);
    // Sent: the request carries both lines, each ended by CR LF.
    o.transport.Reply("igotmsg:2");
    const auto board = SendApplications(o.site, applications, "山田");
    EXPECT_EQ(board.at(2), "送付いただいた [ 2 通 ] のＰＪ参加申込を受付ました。");
    EXPECT_NE(o.LastBody().find("MsgNum%3a2%5c%3bProject%3aOS1%5fP1%5b12"), std::string::npos);
    EXPECT_NE(o.LastBody().find("BidState%3a2%5c%3b%0d%0aRegStr"), std::string::npos);
    EXPECT_TRUE(applications.lines.empty());
}

TEST(ExchangeOffers, FailedApplicationSendsKeepWhatWasPrepared) {
    Offers o;
    JoinApplications applications;
    applications.Add("OS1_P1[7", "a", 0);
    o.transport.Reply("busy");
    EXPECT_EQ(SendApplications(o.site, applications, "山田").at(2),
              "何らかの理由によりＰＪ参加申込の受付ができませんでした。");
    o.transport.Fail("接続が切れました。");
    EXPECT_TRUE(SendApplications(o.site, applications, "山田").empty());
    EXPECT_EQ(o.messages.LastText(), "接続が切れました。");
    EXPECT_EQ(applications.lines.size(), 1u);
}

TEST(ExchangeOffers, ResponsesListDesignateAndDecide) {
    Offers o;
    const std::vector<ExchangeMessage> side = {Response("OS1", "TK0012_P1[7", "t1"),
                                               Response("OS2", "TK0012_P2[5", "t2"),
                                               Response("OS3", "TK0012_P1[7", "t3")};
    const Listing listing = MessagesOfTrade(side, 7, kWorkResponses);
    EXPECT_EQ(listing.lines, (std::vector<std::string>{"P1 <01/05> 3KB", "P1 <01/05> 3KB"}));
    EXPECT_EQ(listing.index, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(MessagesOfTrade(side, 5, kWorkReplies).lines,
              std::vector<std::string>{"No.1  P2 <2024/01/05> "});
    std::string currentProject;
    const PickedMessage picked = PickMessage(o.site, side[0], kWorkResponses, currentProject);
    EXPECT_EQ(currentProject, "TK0012_P1[7");
    EXPECT_EQ(picked.page, "https://exchange.test/pubdir/B03/TK0012_P1%5B7/OS1_resumme.htm");
    Designations designations;
    EXPECT_FALSE(designations.Designate(1, side[1], currentProject, "c", 0));  // another project
    EXPECT_EQ(o.messages.LastText(),
              "ＰＪ単位で指名します！いま異なるＰＪで参加者を指名しようとしています。");
    EXPECT_EQ(designations.count, 0u);
    EXPECT_TRUE(designations.Designate(0, side[0], currentProject, "c", 0));
    EXPECT_TRUE(designations.Designate(0, side[0], currentProject, "c2", 1));  // redone, still one
    EXPECT_EQ(designations.count, 1u);
    o.transport.Reply("irepliedall:1");
    const auto board = SendDesignations(o.site, designations, side, currentProject, "山田");
    EXPECT_EQ(board.at(2), "送付いただいた [ 1 通 ] で参加者を指名しました。");
    EXPECT_NE(o.LastBody().find("MVMem%3aOS1%5c%3bmsgcontent%3ac2"), std::string::npos);
    EXPECT_NE(o.LastBody().find("FootPrint%3at1%2ft3%2f%5c%3b"), std::string::npos);  // both P1[7 tokens
    designations.Cancel(0);
    EXPECT_EQ(designations.count, 0u);
}

TEST(ExchangeOffers, DecidingWithNoDesignationAsksFirst) {
    Offers o;
    const std::vector<ExchangeMessage> side = {Response("OS1", "TK0012_P1[7", "t1")};
    o.messages.Answer({MsgResult::No});
    EXPECT_TRUE(SendDesignations(o.site, {}, side, "TK0012_P1[7", "山田").empty());
    EXPECT_TRUE(o.transport.posted.empty());
    EXPECT_EQ(o.messages.LastText(),
              "この P1 に参加申込した全員に断り伝言を送ろうとしています？　よろしいですか？");
    o.messages.Answer({MsgResult::Yes});
    o.transport.Reply("irepliedall:0");
    EXPECT_FALSE(SendDesignations(o.site, {}, side, "TK0012_P1[7", "山田").empty());
    EXPECT_NE(o.LastBody().find("MsgNum%3a0%5c%3b%5c%3bFootPrint"), std::string::npos);
}

TEST(ExchangeOffers, AcknowledgingShortensTheStoredFile) {
    Offers o;
    ExchangeMessage reply = Response("OS1", "OS1_P1[7", "t1");
    std::string currentProject;
    o.transport.Fail("接続が切れました。");
    EXPECT_TRUE(AcknowledgeReply(o.site, reply, currentProject, "山田").empty());
    EXPECT_EQ(reply.file, "OS1_P1[7/OS1_resumme.htm");  // a failed send keeps it for a retry
    o.transport.Reply("");
    EXPECT_EQ(AcknowledgeReply(o.site, reply, currentProject, "山田").at(2),
              "もるぼはあなたの伝言了解メッセージを受付ました。");
    EXPECT_NE(o.LastBody().find("TargetFile%3aOS1%5fresumme%2ehtm%5c%3bFootPrint%3at1%2f%5c%3b"),
              std::string::npos);
    o.transport.Reply("");
    AcknowledgeReply(o.site, reply, currentProject, "山田");
    EXPECT_NE(o.LastBody().find("TargetFile%3aOS1%5fresumme%2ehtm%5c%3bFootPrint%3a%5c%3b"),
              std::string::npos);
}

TEST(ExchangeOffers, CommentSamples) {
    Offers o;
    o.transport.Reply("見本のコメント");
    std::string comment;
    ASSERT_TRUE(CommentSample(o.site, kWorkOpenOffers, comment));
    EXPECT_EQ(comment, "見本のコメント");
    EXPECT_NE(o.LastBody().find("IWant%3aentry"), std::string::npos);
    o.transport.Reply("x");
    CommentSample(o.site, kWorkResponses, comment);
    EXPECT_NE(o.LastBody().find("IWant%3aanswer"), std::string::npos);
}

}  // namespace
}  // namespace tesk
