#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/base/Registry.h"
#include "core/exchange/ExchangeEntry.h"
#include "core/exchange/ExchangeSettings.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/MVMain.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedTransport.h"

namespace tesk {
namespace {

const std::string kRecord =
    "OK登録日付:20240101\\;郵便番号:1000001\\;住所1:東京都千代田区\\;住所2:1-1\\;会社名:見本建設\\;"
    "電話番号:03\\;FAX番号:04\\;E_MailText:a@b\\;登録者名:山田\\;略称:ヤマダ\\;登録ID:TK0012_20240101\\;"
    "PosInVM:2\\;State:0\\;Establised:1990\\;Career:07: 積算\\;Cirtification:c\\;History:h\\;"
    "Achieve1:a1\\;Appeal5:p5\\;SoftWare:s\\;OpenCondition:1\\;";

std::string Message(int i, const std::string& content, const std::string& file,
                    const std::string& size = "12KB") {
    const std::string n = std::to_string(i);
    return n + "msgContent:" + content + "\\;" + n + "msgDate:2024010" + n.substr(n.size() - 1) + "\\;" + n +
           "msgFrom:OS000" + n + "\\;" + n + "msgFileSize2:tok" + n + "\\;" + n + "msgFile1:" + file + "\\;" +
           (size.empty() ? "" : n + "msgFileSize1:" + size + "\\;");
}

struct Entry : test::ScriptedSite {
    test::ScriptedMessages messages;
    ResumeForm resume;
    Entry() : ScriptedSite("B06") { site.MemberPassword = "kept"; }
    EntryOutcome Enter(int workState, const std::string& reply, std::string_view password1 = "pw",
                       std::string_view password2 = "") {
        transport.Reply(reply);
        return EnterSite(site, workState, password1, password2, resume, "2026/12/28");
    }
};

TEST(ExchangeTables, ProTechPadsTradeNamesTo14Bytes) {
    // Shift-JIS bytes: 総合建設 8, CAD 3, 資材(ｺﾝｸﾘｰﾄ) 4+1+6+1, ｺﾝﾋﾟｭｰﾀ(ﾊｰﾄﾞ) 7+1+4+1, 現場支援(労務)
    // 8+1+4+1.
    struct Case {
        int trade;
        std::string text;
    } cases[] = {{0, "総合建設      "},
                 {6, "CAD           "},
                 {22, "資材(ｺﾝｸﾘｰﾄ)  "},
                 {26, "ｺﾝﾋﾟｭｰﾀ(ﾊｰﾄﾞ) "},
                 {18, "現場支援(労務)"},
                 {28, "その他        "},
                 {-1, ""},
                 {29, ""}};
    for (const auto& c : cases) EXPECT_EQ(ProTech(c.trade), c.text) << c.trade;
    EXPECT_EQ(TradeItem(5), "05: 構造計算");
    EXPECT_EQ(MemberProTechText("05: 構造計算"), "登録分野：構造計算");
    EXPECT_EQ(MemberStatusText(2), "登録形態：受発注サイド");
}

TEST(ExchangeTables, BlocksAndPrefectures) {
    const auto& blocks = ExchangeBlocks();
    ASSERT_EQ(blocks.size(), 9u);
    for (std::size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(blocks[i].code, "B0" + std::to_string(i));
    EXPECT_EQ(blocks[3].item, "モルボ（近畿）");
    EXPECT_EQ(blocks[3].areas.size(), 7u);
    EXPECT_EQ(blocks[8].areas.back(), "道南");
    ASSERT_EQ(Prefectures().size(), 47u);
    EXPECT_EQ(Prefectures().front(), "北海道");
    EXPECT_EQ(Prefectures().back(), "沖縄県");
}

TEST(ExchangeSettings, MemberStateComesFromTheBlocksSettings) {
    InMemoryRegistry registry;
    EXPECT_EQ(ReadBlockMember(registry, "B03").WorkState(), kWorkNotMember);
    RememberMemberNumber(registry, "B03", "OS0003");
    EXPECT_EQ(ReadBlockMember(registry, "B03").WorkState(), kWorkResume);
    EXPECT_EQ(ReadBlockMember(registry, "B04").WorkState(), kWorkNotMember);
    RememberResumeRegistered(registry, "B03");
    const BlockMember member = ReadBlockMember(registry, "B03");
    EXPECT_EQ(member.WorkState(), kWorkMember);
    EXPECT_EQ(member.memberNumber, "OS0003");
    EXPECT_TRUE(ReadExchangeSettings(registry).serverBaseUrl.empty());
    WriteProxyRow(registry, "10.0.0.1", "8080");
    EXPECT_EQ(ReadExchangeSettings(registry).proxyPort, "8080");
}

TEST(ExchangeEntry, EntryReadsRecordResumeAndMessages) {
    Entry e;
    const std::string reply =
        kRecord + "OK:3\\;" + Message(1, "x了解です", "OS0001_P1[7/TK0012_resumme.htm") +
        Message(2, "今回は見送ります", "sorry") + Message(3, "参加希望", "TK0012_P9[5/OS0003real.htm");
    const EntryOutcome out = e.Enter(kWorkMember, reply);
    ASSERT_EQ(out.result, EntryOutcome::Result::Entered);
    EXPECT_EQ(out.record.name, "山田");
    EXPECT_EQ(out.record.number, "TK0012");  // cut before "_"
    EXPECT_EQ(out.record.email, "a@b");
    EXPECT_TRUE(out.resumeFilled);
    EXPECT_EQ(e.resume.side, 2);
    EXPECT_EQ(e.resume.state, 0);
    EXPECT_EQ(e.resume.career, "07: 積算");
    EXPECT_EQ(e.resume.software, "s");
    EXPECT_EQ(e.resume.openCondition, 1);
    // Message 1 keeps its content; its "x" puts it on the contractor side.
    ASSERT_EQ(out.tables.sides[1].size(), 1u);
    const ExchangeMessage& m = out.tables.sides[1][0];
    EXPECT_EQ(m.content, "了解です");
    EXPECT_EQ(m.date, "20240101");
    EXPECT_EQ(m.sender, "OS0001");
    EXPECT_EQ(m.footprint, "tok1");
    EXPECT_EQ(m.project, "OS0001_P1[7");
    EXPECT_EQ(m.trade, 7);
    EXPECT_EQ(out.tables.tradeCounts[1][7], 1);
    ASSERT_EQ(out.tables.sides[0].size(), 1u);
    EXPECT_EQ(out.tables.sides[0][0].trade, 5);
    EXPECT_EQ(out.tables.declines, std::vector<std::string>{"今回は見送ります"});
    // Digest by hand: 1 decline + 2 kept = 3; side 0 project P9 trade 5, side 1 project P1
    // trade 7; side 2 member.
    const std::vector<std::string> digest = {
        "",
        std::string(22, ' ') + "2026/12/28",
        "山田 様",
        "",
        "今回 3 通の伝言があります。",
        "",
        "伝言の内訳は・・・",
        "",
        "☆ 今回は見送ります",
        "",
        "発注者サイドの",
        "　　★ P9について．．．",
        "  　　  ■ 構造計算      が 1 通",
        "受注者サイドの",
        "　　★ P1について．．．",
        "  　　  ■ 積算          が 1 通",
        "以上です。",
        "",
        "♪重要♪　伝言はできるだけ早いうちにご確認ください。サーバから内容が抹消されることもあります。",
        "",
        "上記 ★印　伝言は ［発注者 or 受注者］→［ＰＪ反応]　あるいは［ＰＪ返答］で詳細を確認します。"};
    EXPECT_EQ(out.board, digest);
    EXPECT_EQ(out.rememberedPassword, "pw");
}

// Message 1's keys are not found inside message 11's, and a count above the messages present
// reads those.
TEST(ExchangeEntry, MessageKeysMatchWhereNoDigitPrecedes) {
    Entry e;
    std::string reply = kRecord + "OK:40\\;" + Message(1, "c1", "OS0001_P1[7/f", "");
    for (int i = 2; i <= 11; ++i) reply += Message(i, "c" + std::to_string(i), "OS0001_P1[7/f");
    const EntryOutcome out = e.Enter(kWorkMember, reply);
    ASSERT_EQ(out.tables.sides[0].size(), 11u);
    EXPECT_EQ(out.tables.sides[0][0].content, "c1");
    EXPECT_EQ(out.tables.sides[0][0].size, "");  // message 1 has no size; 11's is not taken
    EXPECT_EQ(out.tables.sides[0][10].content, "c11");
    EXPECT_EQ(out.tables.tradeCounts[0][7], 11);
    // One project, one "★" line, counted per trade.
    EXPECT_NE(std::find(out.board.begin(), out.board.end(), "  　　  ■ 積算          が 11 通"),
              out.board.end());
}

// A reply of 1 MiB holding 25,494 small messages, each of a project of its own, is read in one
// pass: about 0.05 s optimised and 0.8 s under the sanitizers. The limit leaves room for a loaded
// machine and is still far below the minutes that searching the reply once per key takes.
TEST(ExchangeEntry, AMegabyteOfMessagesIsReadInOnePass) {
    Entry e;
    constexpr int kMessages = 25494;
    std::string messages;
    for (int i = 1; i <= kMessages; ++i) {
        const std::string n = std::to_string(i);
        messages += n + "msgFile1:A_" + n + "[5\\;" + n + "msgDate:d\\;";
    }
    const std::string head = kRecord + "OK:" + std::to_string(kMessages) + "\\;";
    std::string reply = head + messages;
    reply += std::string(1024 * 1024 - std::min<std::size_t>(reply.size(), 1024 * 1024), ' ');
    ASSERT_EQ(reply.size(), 1024u * 1024u);
    const auto start = std::chrono::steady_clock::now();
    const EntryOutcome out = e.Enter(kWorkMember, reply);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(out.tables.sides[0].size(), static_cast<std::size_t>(kMessages));
    EXPECT_EQ(out.tables.sides[0].back().project, "A_25494[5");
    EXPECT_EQ(out.tables.sides[0].back().date, "d");
    EXPECT_EQ(out.tables.tradeCounts[0][5], kMessages);
    EXPECT_LT(seconds, 10.0);
}

TEST(ExchangeEntry, DigestEdgeCases) {
    {
        Entry e;
        const EntryOutcome out = e.Enter(kWorkResume, kRecord + "OK:0\\;");
        EXPECT_EQ(out.board.back(), "今回お伝えする伝言はありません。");
        EXPECT_FALSE(out.resumeFilled);  // state 1: the résumé form is not filled
    }
    {
        Entry e;
        const EntryOutcome out = e.Enter(kWorkMember, kRecord + "OK:1\\;" + Message(1, "x", "sorry"));
        const std::vector<std::string> digest = {"",
                                                 std::string(22, ' ') + "2026/12/28",
                                                 "山田 様",
                                                 "",
                                                 "今回 1 通の伝言があります。",
                                                 "",
                                                 "伝言の内訳は・・・",
                                                 "",
                                                 "☆ ",
                                                 "",
                                                 "以上です。"};
        EXPECT_EQ(out.board, digest);
    }
    {
        Entry e;  // a count that is not a number reads no messages
        const EntryOutcome out = e.Enter(kWorkMember, kRecord + "OK:x\\;" + Message(1, "c", "O_P[1/f"));
        EXPECT_TRUE(out.tables.sides[0].empty());
        EXPECT_EQ(out.board.back(), "今回お伝えする伝言はありません。");
    }
}

TEST(ExchangeEntry, FailedEntriesChangeNothing) {
    {
        Entry e;
        const EntryOutcome out = e.Enter(kWorkMember, "wait");
        EXPECT_EQ(out.result, EntryOutcome::Result::Waiting);
        EXPECT_EQ(out.colour, BoardColour::Green);
        EXPECT_EQ(out.board.at(1), "現在、貴方様の正式会員への準備中です。");
    }
    {
        Entry e;
        const EntryOutcome out = e.Enter(kWorkMember, "NG");
        EXPECT_EQ(out.result, EntryOutcome::Result::NotRecognised);
        EXPECT_EQ(out.colour, BoardColour::Red);
        EXPECT_EQ(out.board.at(0), " ＜警告＞");
        EXPECT_EQ(e.site.MemberPassword, "kept");
    }
    {
        // An outage is a transport failure, not "not registered".
        Entry e;
        e.transport.Fail("サーバに接続できませんでした。");
        const EntryOutcome out = EnterSite(e.site, kWorkMember, "pw", "", e.resume, "2026/12/28");
        EXPECT_EQ(out.result, EntryOutcome::Result::Refused);
        EXPECT_TRUE(out.board.empty());
        EXPECT_EQ(e.messages.LastText(), "サーバに接続できませんでした。");
    }
}

TEST(ExchangeEntry, MaskedFieldSendsTheRememberedPassword) {
    Entry e;
    const EntryOutcome out = e.Enter(kWorkResume, kRecord + "OK:0\\;", "****typed", "new1");
    ASSERT_EQ(e.transport.posted.size(), 1u);
    EXPECT_NE(e.transport.posted[0].encodedBody.find("RegPassWord%3akept%5c%3bNewPassWord%3anew1%5c%3b"),
              std::string::npos);
    EXPECT_EQ(out.rememberedPassword, "new1");
    EXPECT_EQ(e.site.MemberPassword, "new1");  // later requests use the changed password
}

TEST(ExchangeEntry, MembershipApplication) {
    ApplicationForm form{"100-0001", "東京都", "千代田区",     "1-1", "", "",      "",
                         "山田太郎", "ヤマダ", "03-0000-0000", "",    "", "secret"};
    {
        Entry e;
        ApplicationForm missing = form;
        missing.abri.clear();
        InMemoryRegistry registry;
        EXPECT_EQ(SendApplication(e.site, missing, registry).result, ApplicationOutcome::Result::Incomplete);
        EXPECT_EQ(e.messages.LastText(), "必要事項が記入されていません。＊印の項目は必ず入力してください！");
        EXPECT_TRUE(e.transport.posted.empty());
    }
    struct Case {
        std::string reply, line;
    } rejections[] = {{"混雑中", "混雑中"},
                      {"OK指定の略称名はすでに使用されています。別の略称名でご登録下さい。",
                       "指定の略称名はすでに使用されています。別の略称名でご登録下さい。"}};
    for (const auto& c : rejections) {
        Entry e;
        e.site.MemberNumber.clear();
        InMemoryRegistry registry;
        e.transport.Reply(c.reply);
        const ApplicationOutcome out = SendApplication(e.site, form, registry);
        EXPECT_EQ(out.result, ApplicationOutcome::Result::Rejected);
        EXPECT_EQ(out.boardLine, c.line);
        EXPECT_TRUE(e.site.MemberNumber.empty());
    }
    Entry e;
    InMemoryRegistry registry;
    e.transport.Reply("OKTK0099_20240101_x");
    const ApplicationOutcome out = SendApplication(e.site, form, registry);
    ASSERT_EQ(out.result, ApplicationOutcome::Result::Accepted);
    EXPECT_EQ(e.site.MemberNumber, "TK0099");
    EXPECT_EQ(ReadBlockMember(registry, "B06").memberNumber, "TK0099");
    EXPECT_EQ(out.board.front(), "山田太郎様へ入会申込み受け付けました");
    for (const auto& line : out.board) EXPECT_EQ(line.find("secret"), std::string::npos);  // never shown
}

}  // namespace
}  // namespace tesk
