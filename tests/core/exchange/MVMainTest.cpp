#include <gtest/gtest.h>

#include "core/base/ShiftJis.h"
#include "core/exchange/ExchangeReplies.h"
#include "core/exchange/MVMain.h"
#include "support/ScriptedTransport.h"

namespace tesk {
namespace {

const MemberCredentials kMember{"TK0012", "pw9"};

struct Site : test::ScriptedSite {
    std::string message;
    bool Send() { return site.Request_Response(CredentialsRequest("checkmypjs", kMember), message); }
};

// A failed request never leaves the previous reply to be read as this one's.
TEST(MVMain, ATransportFailureEndsWithAnEmptyReply) {
    Site s;
    s.transport.Reply("OK登録者名:山田\\;");
    ASSERT_TRUE(s.Send());
    EXPECT_EQ(s.site.Read_RecvText("登録者名:"), "山田");
    s.transport.Fail("接続が切れました。");
    EXPECT_FALSE(s.Send());
    EXPECT_EQ(s.message, "接続が切れました。");
    EXPECT_TRUE(s.site.ReplyText().empty());
    EXPECT_EQ(s.site.Read_RecvText("登録者名:"), "");
}

TEST(MVMain, OversizedRepliesAreRefused) {
    Site s;
    s.transport.ReplyBytes(std::string(kMaxReplyBytes, 'a'));
    EXPECT_TRUE(s.Send());
    EXPECT_EQ(s.site.ReplyText().size(), kMaxReplyBytes);
    s.transport.ReplyBytes(std::string(kMaxReplyBytes + 1, 'a'));
    EXPECT_FALSE(s.Send());
    EXPECT_FALSE(s.message.empty());
    EXPECT_TRUE(s.site.ReplyText().empty());
}

TEST(MVMain, OnlyHttpsAddressesAreContacted) {
    struct Case {
        std::string url;
        bool sent;
    } cases[] = {{"https://exchange.test/", true},
                 {"HTTPS://exchange.test/", true},
                 {"http://exchange.test/", false},
                 {"ftp://exchange.test/", false},
                 {"https:///", false},
                 {"", false},
                 {"exchange.test/", false}};
    for (const auto& c : cases) {
        Site s;
        s.site.SetServerBaseUrl(c.url);
        s.transport.Reply("0?");
        EXPECT_EQ(s.Send(), c.sent) << c.url;
        EXPECT_EQ(s.transport.posted.size(), c.sent ? 1u : 0u) << c.url;
        if (!c.sent) {
            EXPECT_FALSE(s.message.empty());
        }
    }
}

TEST(MVMain, TheProxyRowIsUsedOnlyWhenWholeAndValid) {
    struct Case {
        std::string host, port;
        bool sent;
        int proxyPort;  // 0: no proxy
    } cases[] = {{"", "", true, 0},
                 {"10.0.0.1", "", true, 0},
                 {"", "8080", true, 0},
                 {"10.0.0.1", "8080", true, 8080},
                 {"10.0.0.1", "65535", true, 65535},
                 {"10.0.0.1", "0", false, 0},
                 {"10.0.0.1", "65536", false, 0},
                 {"10.0.0.1", "80a", false, 0}};
    for (const auto& c : cases) {
        Site s;
        s.site.ProxyHost = c.host;
        s.site.ProxyPort = c.port;
        s.transport.Reply("0?");
        EXPECT_EQ(s.Send(), c.sent) << c.port;
        if (!c.sent) {
            EXPECT_TRUE(s.transport.posted.empty());
            EXPECT_NE(s.message.find("65535"), std::string::npos);
            continue;
        }
        const auto& proxy = s.transport.posted.at(0).proxy;
        EXPECT_EQ(proxy.has_value(), c.proxyPort != 0) << c.host << c.port;
        if (proxy) {
            EXPECT_EQ(proxy->host, c.host);
            EXPECT_EQ(proxy->port, c.proxyPort);
        }
    }
}

TEST(MVMain, PagesLieUnderThePublicFolder) {
    Site s;
    EXPECT_EQ(s.site.PublicPageBase(), "https://exchange.test/pubdir/");
}

TEST(ExchangeReplies, ApplicationReplies) {
    auto accepted = ReadApplicationReply("OKTK0012_20240101_x");
    EXPECT_EQ(accepted.kind, ApplicationReply::Kind::Accepted);
    EXPECT_EQ(accepted.memberNumber, "TK0012");
    auto taken = ReadApplicationReply("OK指定の略称名はすでに使用されています。別の略称名でご登録下さい。");
    EXPECT_EQ(taken.kind, ApplicationReply::Kind::AbbreviationTaken);
    EXPECT_EQ(taken.text, "指定の略称名はすでに使用されています。別の略称名でご登録下さい。");
    auto failed = ReadApplicationReply("混雑しています");
    EXPECT_EQ(failed.kind, ApplicationReply::Kind::Failed);
    EXPECT_EQ(failed.text, "混雑しています");
    // "OK" with no number is no acceptance.
    EXPECT_EQ(ReadApplicationReply("OK").kind, ApplicationReply::Kind::Failed);
    EXPECT_EQ(ReadApplicationReply("").kind, ApplicationReply::Kind::Failed);
}

TEST(ExchangeReplies, StatusWords) {
    EXPECT_EQ(ReadEntryStatus("OK登録日付:1\\;"), EntryStatus::Entered);
    EXPECT_EQ(ReadEntryStatus("wait"), EntryStatus::Waiting);
    EXPECT_EQ(ReadEntryStatus("waiting"), EntryStatus::NotRecognised);
    EXPECT_EQ(ReadEntryStatus(""), EntryStatus::NotRecognised);
    EXPECT_TRUE(IsResumeRegistered("registered"));
    EXPECT_FALSE(IsResumeRegistered("registered "));
    EXPECT_EQ(ReadPreviewProject("OK:TK0012_P1[7").value_or(""), "TK0012_P1[7");
    EXPECT_FALSE(ReadPreviewProject("OK").has_value());
    EXPECT_EQ(ReadStatusCount("igotmsg:2", "igotmsg:").value_or(""), "2");
    EXPECT_FALSE(ReadStatusCount("", "irepliedall:").has_value());
}

TEST(ExchangeReplies, OfferListsAreAsLongAsTheReply) {
    auto list = ReadProjectList("3?P1-7]TK0012_倉庫?P2-12]OS0003_体育館?");
    EXPECT_EQ(list.count, 3);  // announced three, two present
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[1].code, "P2");
    EXPECT_EQ(list.entries[1].Trade(), 12);
    EXPECT_EQ(list.entries[1].owner, "OS0003");
    EXPECT_EQ(list.entries[1].name, "体育館");
    EXPECT_TRUE(ReadProjectList("x?P1-7]TK_a?").entries.empty());  // count not a number
    EXPECT_TRUE(ReadProjectList("").entries.empty());
    // More entries than any fixed table held.
    std::string many = "1000?";
    for (int i = 0; i < 1000; ++i) many += "P" + std::to_string(i) + "-x]O_n?";
    list = ReadProjectList(many);
    ASSERT_EQ(list.entries.size(), 1000u);
    EXPECT_EQ(list.entries[999].code, "P999");
    EXPECT_EQ(list.entries[999].Trade(), 0);  // trade digits not a number count 0
}

TEST(ExchangeReplies, MemberLists) {
    auto members = ReadMemberList("3\\TK0012=0512xOS0003=2801yHK9=");
    ASSERT_EQ(members.size(), 2u);  // the third entry is cut short
    EXPECT_EQ(members[0].number, "TK0012");
    EXPECT_EQ(members[0].trade, 5);
    EXPECT_EQ(members[0].side, '1');
    EXPECT_EQ(members[0].publication, '2');
    EXPECT_EQ(members[1].number, "OS0003");
    EXPECT_EQ(members[1].trade, 28);
    EXPECT_EQ(members[1].side, '0');
    EXPECT_EQ(members[1].publication, '1');
    EXPECT_TRUE(ReadMemberList("?\\TK=0512x").empty());
}

}  // namespace
}  // namespace tesk
