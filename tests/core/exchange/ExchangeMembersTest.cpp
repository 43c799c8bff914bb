#include <gtest/gtest.h>

#include "core/exchange/ExchangeMembers.h"
#include "core/exchange/ExchangePages.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/MVMain.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedTransport.h"

namespace tesk {
namespace {

const std::string kBase = "https://exchange.test/pubdir/";

TEST(ExchangePages, PagesFromServerTextAreBuiltOnlyFromSafeParts) {
    struct Case {
        std::vector<std::string> folders;
        std::string file, url;  // url empty: refused
    } cases[] = {
        {{"B03"}, "TK0012real.htm", kBase + "B03/TK0012real.htm"},
        {{"B03", "PJTmp"}, "TK0012_P1[7.htm", kBase + "B03/PJTmp/TK0012_P1%5B7.htm"},
        {{"B03"}, "P1-7]TK0012_resumme.htm", kBase + "B03/P1-7%5DTK0012_resumme.htm"},
        {{"B03"}, "../secret.htm", ""},
        {{"B03", ".."}, "a.htm", ""},
        {{"B03"}, "a.htm.htm", ""},  // one ".htm" ending only
        {{"B03"}, "a.html", ""},
        {{"B03"}, ".htm", ""},
        {{"B03"}, "a b.htm", ""},
        {{"B03"}, "a%2e.htm", ""},
        {{"B03"}, "a?x=1.htm", ""},
        {{"B03"}, "ａ.htm", ""},  // a full-width letter is no letter here
        {{""}, "a.htm", ""},
        {{"B03/x"}, "a.htm", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PublicPage(kBase, c.folders, c.file), c.url) << c.file;
    EXPECT_EQ(PublicPage("http://exchange.test/pubdir/", {"B03"}, "a.htm"), "");
    EXPECT_EQ(MessageFilePage(kBase, "B03", "OS0001_P1[7/TK0012_resumme.htm"),
              kBase + "B03/OS0001_P1%5B7/TK0012_resumme.htm");
    EXPECT_EQ(MessageFilePage(kBase, "B03", "sorry"), "");
    EXPECT_EQ(MessageFilePage(kBase, "B03", "a/b/c.htm"), "");
}

TEST(ExchangeMembers, PrefectureColumn) {
    EXPECT_EQ(MemberPrefecture("TK0012"), "東京都");
    EXPECT_EQ(MemberPrefecture("HKOS1"), "大阪府");  // OS comes after HK in the code order
    EXPECT_EQ(MemberPrefecture("OSHK1"), "大阪府");
    EXPECT_EQ(MemberPrefecture("0001"), "　　　");
}

TEST(ExchangeMembers, ListLines) {
    const std::string hidden = std::string(60, ' ') + "ID";
    EXPECT_EQ(MemberListLine(1, {"TK0012", 5, '1', '0'}, false),
              "No.001   東京都   実名   構造計算      " + hidden + "TK0012");
    EXPECT_EQ(MemberListLine(1000, {"OS1", 40, '2', '1'}, true),
              "No.000   大阪府   匿名   " + std::string(" <これは貴殿です>") + hidden + "OS1");
    EXPECT_EQ(MemberListLine(12, {"X1", 6, '1', '9'}, false),
              "No.012   　　　      CAD           " + hidden + "X1");
}

TEST(ExchangeMembers, WannaCheckMemFiltersBySideAndPublication) {
    test::ScriptedSite s("B06", "TK2");
    test::ScriptedMessages messages;
    auto& transport = s.transport;
    const MVMain& site = s.site;
    // TK1 contractor full name; TK2 (own) both anonymous; TK3 contractor in-project only;
    // OS4 orderer.
    const std::string reply = "4\\TK1=0710xTK2=0521xTK3=0112xOS4=0000x";
    transport.Reply(reply);
    const MemberList contractors = WannaCheckMem(s.site, kWorkContractors);
    ASSERT_EQ(contractors.lines.size(), 2u);
    EXPECT_TRUE(contractors.lines[0].ends_with("IDTK1"));
    EXPECT_NE(contractors.lines[1].find(" <これは貴殿です>"), std::string::npos);
    EXPECT_EQ(contractors.caption, "公開を許可している受注者 ( 2 名) のリスト");
    transport.Reply(reply);
    const MemberList orderers = WannaCheckMem(s.site, kWorkOrderers);
    ASSERT_EQ(orderers.lines.size(), 2u);
    EXPECT_TRUE(orderers.lines[0].ends_with("IDTK2"));
    EXPECT_TRUE(orderers.lines[1].starts_with("No.002   大阪府"));
    EXPECT_EQ(MemberPage(site, kWorkOrderers, orderers.lines[0]),
              "https://exchange.test/pubdir/B06/OG/TK2handle.htm");
    EXPECT_EQ(MemberPage(site, kWorkContractors, contractors.lines[0]),
              "https://exchange.test/pubdir/B06/OR/TK1real.htm");
    EXPECT_EQ(MemberPage(site, kWorkContractors, "No.001 IDTK1/../x"), "");
    transport.Fail("切断されました。");
    EXPECT_FALSE(WannaCheckMem(s.site, kWorkContractors).sent);
    EXPECT_EQ(messages.LastText(), "切断されました。");
}

std::string Line(const std::string& pref, int trade, const std::string& id) {
    return pref + " " + ProTech(trade) + " ID" + id;
}

TEST(ExchangeMembers, SortsKeepKeylessLinesLast) {
    const std::vector<std::string> lines = {Line("大阪府", 7, "a"), Line("東京都", 5, "b"),
                                            Line("　　　", 7, "c"), Line("北海道", 40, "d"),
                                            Line("東京都", 7, "e"), Line("京都府", 5, "f")};
    // By prefecture: 北海 < 東京 < 大阪 < 京都府; the line without a prefecture last.
    const std::vector<std::string> byPrefecture = {lines[3], lines[1], lines[4],
                                                   lines[0], lines[5], lines[2]};
    EXPECT_EQ(DoSort(lines, PrefectureSortKeys()), byPrefecture);
    // Then by trade within each prefecture: 東京 b(5) before e(7); 北海道 d has no trade.
    MemberSortMarks marks;
    std::vector<std::string> sorted = lines;
    SortByPrefecture(sorted, marks);
    SortByTrade(sorted, marks);
    const std::vector<std::string> grouped = {lines[3], lines[1], lines[4], lines[0], lines[5], lines[2]};
    EXPECT_EQ(sorted, grouped);
    // Both marks set: pressing again changes nothing.
    SortByPrefecture(sorted, marks);
    EXPECT_EQ(sorted, grouped);
    // By trade first (5 < 7, trade 40 last), then by prefecture inside each trade.
    marks = {};
    sorted = lines;
    SortByTrade(sorted, marks);
    EXPECT_EQ(sorted, (std::vector<std::string>{lines[1], lines[5], lines[0], lines[2], lines[4], lines[3]}));
    SortByPrefecture(sorted, marks);
    EXPECT_EQ(sorted, (std::vector<std::string>{lines[1], lines[5], lines[4], lines[0], lines[2], lines[3]}));
}

}  // namespace
}  // namespace tesk
