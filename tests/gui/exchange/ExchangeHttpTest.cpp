// The transport against a local HTTPS server: replies read, and every failure (plain http, an
// untrusted certificate, a dropped connection, an error status, no answer in time, an oversized
// reply, an unreachable proxy) ends the request with our message and no reply text.

#include <gtest/gtest.h>

#include "core/base/ShiftJis.h"
#include "core/exchange/MVMain.h"
#include "gui/exchange/ExchangeHttp.h"
#include "support/gui/LocalHttpsServer.h"

namespace tesk {
namespace {

struct HttpSite {
    test::LocalHttpsServer server;
    ExchangeHttp http;
    MVMain site{http};
    HttpSite() {
        http.SetSslConfiguration(server.TrustingConfiguration());
        site.SetServerBaseUrl(server.BaseUrl());
        site.BlockCode = "B03";
        site.MemberNumber = "TK0012";
        site.MemberPassword = "pw";
    }
    bool Send(std::string& message) {
        return site.Request_Response(CredentialsRequest("checkmembers", site.Credentials()), message);
    }
};

TEST(ExchangeHttpTest, PostsTheEncodedBodyToTheServerScriptAndKeepsTheReply) {
    HttpSite s;
    ASSERT_TRUE(s.server.Listening());
    s.server.ReplyTo("checkmembers", "1\\TK0012=0510x");
    std::string message;
    ASSERT_TRUE(s.Send(message)) << message;
    EXPECT_EQ(s.site.ReplyText(), Utf8ToSjis("1\\TK0012=0510x"));
    ASSERT_EQ(s.server.received.size(), 1);
    EXPECT_EQ(s.server.received[0].method, "POST");
    EXPECT_EQ(s.server.received[0].path, "/cgi-bin/MVHost.dll?clientread");
    EXPECT_EQ(s.server.received[0].body.toStdString(),
              "iwanna%3acheckmembers%5c%3bUserID%3aTK0012%5c%3bPassWord%3apw%5c%3bRegStr%3aB03%5c%3b");
}

TEST(ExchangeHttpTest, AnUntrustedCertificateEndsTheRequestBeforeAnythingIsSent) {
    HttpSite s;
    s.http.SetSslConfiguration(QSslConfiguration::defaultConfiguration());  // the system store only
    s.server.ReplyTo("checkmembers", "OK");
    std::string message;
    EXPECT_FALSE(s.Send(message));
    EXPECT_EQ(message, "交流サイトのサーバの証明書を確認できなかったため接続を中止しました。");
    EXPECT_TRUE(s.site.ReplyText().empty());
    EXPECT_TRUE(s.server.received.isEmpty());
}

TEST(ExchangeHttpTest, APlainHttpAddressIsNotContacted) {
    HttpSite s;
    std::string address = s.server.BaseUrl();
    address.erase(4, 1);  // "http://127.0.0.1:port/"
    s.site.SetServerBaseUrl(address);
    std::string message;
    EXPECT_FALSE(s.Send(message));
    EXPECT_EQ(message, kNotHttpsMessage);
    const TransportReply direct = s.http.Fetch(address + "MVEd2Mb.htm", std::nullopt);
    EXPECT_FALSE(direct.ok);
    EXPECT_EQ(direct.failure, kNotHttpsMessage);
    EXPECT_TRUE(s.server.received.isEmpty());
}

TEST(ExchangeHttpTest, FailuresEndTheRequestWithTheirMessageAndNoReply) {
    struct Case {
        const char* name;
        void (*arrange)(HttpSite&);
        std::string message;
    };
    const std::vector<Case> cases = {
        {"dropped", [](HttpSite& s) { s.server.Drop("checkmembers"); }, std::string(kNoConnectionMessage)},
        {"status 500", [](HttpSite& s) { s.server.Status("checkmembers", 500); },
         "交流サイトのサーバがエラーを返しました（状態 500）。"},
        {"status 302", [](HttpSite& s) { s.server.Status("checkmembers", 302); },
         "交流サイトのサーバがエラーを返しました（状態 302）。"},
        {"no answer",
         [](HttpSite& s) {
             s.server.Hold("checkmembers");
             s.http.SetTimeoutMs(300);
         },
         "交流サイトのサーバが時間内に応答しませんでした。"},
        {"oversized",
         [](HttpSite& s) { s.server.ReplyTo("checkmembers", std::string(kMaxReplyBytes + 1, 'a')); },
         std::string(kOversizedReplyMessage)},
        {"proxy unreachable",
         [](HttpSite& s) {
             s.site.ProxyHost = "127.0.0.1";
             s.site.ProxyPort = "1";
         },
         std::string(kNoConnectionMessage)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpSite s;
        s.server.ReplyTo("checkmembers", "1\\TK0012=0510x");
        c.arrange(s);
        std::string message;
        EXPECT_FALSE(s.Send(message));
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(s.site.ReplyText().empty());
    }
}

TEST(ExchangeHttpTest, AReplyOfExactlyTheLimitIsRead) {
    HttpSite s;
    s.server.ReplyTo("checkmembers", std::string(kMaxReplyBytes, 'a'));
    std::string message;
    EXPECT_TRUE(s.Send(message)) << message;
    EXPECT_EQ(s.site.ReplyText().size(), kMaxReplyBytes);
}

TEST(ExchangeHttpTest, FetchesAPageOfTheServer) {
    HttpSite s;
    s.server.Page("/MVEd2Mb.htm", "<p>news</p>");
    const TransportReply page = s.http.Fetch(s.server.BaseUrl() + "MVEd2Mb.htm", std::nullopt);
    ASSERT_TRUE(page.ok) << page.failure;
    EXPECT_EQ(page.body, "<p>news</p>");
    const TransportReply missing = s.http.Fetch(s.server.BaseUrl() + "none.htm", std::nullopt);
    EXPECT_FALSE(missing.ok);
}

}  // namespace
}  // namespace tesk
