// The exchange-site window against a local HTTPS server: the user types and clicks as at the
// keyboard; the server's canned replies stand for the service, its record of requests shows what
// was sent. Passwords reach only the fake credential store.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/base/Registry.h"
#include "core/base/ShiftJis.h"
#include "core/exchange/ExchangeCredentials.h"
#include "core/exchange/ExchangeSettings.h"
#include "gui/exchange/ExchangeHttp.h"
#include "gui/exchange/ExchangePageView.h"
#include "gui/exchange/MVMain1.h"
#include "support/FakeCredentialStore.h"
#include "support/ScriptedMessages.h"
#include "support/gui/GuiInput.h"
#include "support/gui/LocalHttpsServer.h"

namespace tesk {
namespace {

constexpr int kKinki = 3;  // "モルボ（近畿）", B03

// An entry reply of a member with one message about project P1 (trade 5) on the orderer side.
const std::string kEntryReply =
    "OK\\;登録日付:20240401\\;郵便番号:600-0000\\;住所1:京都市\\;住所2:1-1\\;会社名:例社\\;"
    "電話番号:075-000\\;FAX番号:075-001\\;E_MailText:a@example.jp\\;登録者名:山田\\;略称:YM\\;"
    "登録ID:KT0001_x\\;PosInVM:0\\;State:1\\;Establised:1990\\;Career:05: 構造計算\\;OK:1\\;"
    "1msgContent:よろしく\\;1msgDate:20240402\\;1msgFrom:KT0009\\;1msgFileSize2:fp\\;"
    "1msgFile1:KT0001_P1[5/a.htm\\;1msgFileSize1:3\\;";

struct Window {
    test::LocalHttpsServer server;
    ExchangeHttp http;
    InMemoryRegistry registry;
    test::FakeCredentialStore store;
    test::ScriptedMessages messages;
    std::unique_ptr<TMV> window;

    explicit Window(std::string_view member = "", bool resume = false) {
        http.SetSslConfiguration(server.TrustingConfiguration());
        http.SetTimeoutMs(5000);
        registry.WriteString("TeskMenu\\Exchange", "ServerBaseUrl", server.BaseUrl());
        if (!member.empty()) RememberMemberNumber(registry, "B03", member);
        if (resume) RememberResumeRegistered(registry, "B03");
        server.Page("/MVEd2Mb.htm", "<p>news</p>");
    }
    void Open() {
        window = std::make_unique<TMV>(http, registry, store);
        ASSERT_TRUE(ShowActive(window.get()));
    }
    template <class W>
    W* Find(const char* name) const {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The user clicks once the window has settled its layout.
    void Click(const char* button) {
        QApplication::processEvents();
        auto* b = Find<QPushButton>(button);
        ClickAt(b, b->rect().center());
    }
    void TypeInto(const char* field, const QString& text) {
        QApplication::processEvents();
        auto* f = Find<QWidget>(field);
        ClickAt(f, f->rect().center());
        TypeText(text);
    }
    // The block list by keyboard: Home to the first item, then Down to the block's.
    void ChooseBlock(int item) {
        auto* list = Find<QComboBox>("ComboBox1");
        ClickAt(list, list->rect().center());
        TypeKey(Qt::Key_Escape);  // close the pop-up the click opened
        TypeKey(Qt::Key_Home);
        for (int i = 0; i < item; ++i) TypeKey(Qt::Key_Down);
    }
    std::string Board() const { return Find<QPlainTextEdit>("Memo2")->toPlainText().toStdString(); }
    std::string Text(const char* name) const { return Find<QLabel>(name)->text().toStdString(); }
    // The body of the request of the verb, URL-decoded to UTF-8.
    std::string Body(const QByteArray& verb) const {
        for (const auto& r : server.received)
            if (r.method == "POST" && r.body.startsWith("iwanna%3a" + verb))
                return SjisToUtf8(QByteArray::fromPercentEncoding(r.body).toStdString());
        return {};
    }
};

// A member with a registered résumé who has entered the site.
void EnterAsMember(Window& w) {
    w.Open();
    w.ChooseBlock(kKinki);
    w.TypeInto("edpassword1", "secret1");
    w.Click("bnEntry");
}

TEST(TMVTest, ChoosingABlockEnablesEntryAndFillsTheAreaList) {
    Window w("KT0001");
    w.Open();
    EXPECT_FALSE(w.Find<QWidget>("pnEntry")->isEnabled());
    EXPECT_EQ(w.Find<QComboBox>("ComboBox1")->placeholderText().toStdString(), "モルボ（技術者交流サイト）");
    w.ChooseBlock(kKinki);
    EXPECT_EQ(w.window->Site().BlockCode, "B03");
    EXPECT_EQ(w.window->WorkState(), 1);  // member without a registered résumé
    EXPECT_TRUE(w.Find<QLineEdit>("edpassword1")->isEnabled());
    auto* areas = w.Find<QComboBox>("cbPJArea");
    ASSERT_EQ(areas->count(), 7);
    EXPECT_EQ(areas->itemText(0).toStdString(), "近畿");
    EXPECT_EQ(areas->itemText(6).toStdString(), "和歌山県");
    w.ChooseBlock(0);  // another block: the list from scratch
    EXPECT_EQ(w.window->Site().BlockCode, "B00");
    EXPECT_EQ(areas->count(), 9);
    EXPECT_EQ(w.window->WorkState(), 0);
    EXPECT_FALSE(w.Find<QLineEdit>("edpassword1")->isEnabled());
}

TEST(TMVTest, EntryShowsTheMemberAndTheDigestAndKeepsThePasswordOnlyInTheStore) {
    Window w("KT0001");
    w.server.ReplyTo("freeme", kEntryReply);
    w.Open();
    w.ChooseBlock(kKinki);
    auto* password = w.Find<QLineEdit>("edpassword1");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    w.TypeInto("edpassword1", "secret1");
    auto* keep = w.Find<QCheckBox>("CheckBox1");
    ClickAt(keep, QPoint(8, keep->height() / 2));
    EXPECT_TRUE(keep->isChecked());
    w.Click("bnEntry");

    EXPECT_EQ(w.server.Verbs(), QList<QByteArray>{"freeme"});
    EXPECT_NE(
        w.Body("freeme").find("RegUserID:KT0001\\;NewUserID:KT0001\\;RegPassWord:secret1\\;NewPassWord:\\;"),
        std::string::npos);
    EXPECT_EQ(w.Text("lbMemName"), "会員名称：山田");
    EXPECT_EQ(w.Text("lbMemCode"), "会員番号：KT0001");  // cut before "_"
    EXPECT_FALSE(w.Find<QWidget>("pnEntry")->isVisible());
    const std::string board = w.Board();
    EXPECT_NE(board.find("山田 様"), std::string::npos) << board;
    EXPECT_NE(board.find("今回 1 通の伝言があります。"), std::string::npos) << board;
    EXPECT_NE(board.find("　　★ P1について．．．"), std::string::npos) << board;
    EXPECT_EQ(w.store.kept, (std::map<std::string, std::string>{{"B03/KT0001", "secret1"}}));
    EXPECT_EQ(password->text().toStdString().find("secret1"), std::string::npos);
    EXPECT_FALSE(w.registry.ReadString("TeskMenu\\Exchange\\B03", "Password"));

    // The next window offers it masked; the field never holds it, the request does.
    Window again("KT0001");
    again.store.kept = w.store.kept;
    again.server.ReplyTo("freeme", kEntryReply);
    again.Open();
    again.ChooseBlock(kKinki);
    auto* masked = again.Find<QLineEdit>("edpassword1");
    EXPECT_EQ(masked->text().toStdString(), "********");
    EXPECT_TRUE(again.Find<QCheckBox>("CheckBox1")->isChecked());
    again.Click("bnEntry");
    EXPECT_NE(again.Body("freeme").find("RegPassWord:secret1\\;"), std::string::npos);
}

TEST(TMVTest, UntickingPasswordSavingDeletesTheKeptPassword) {
    Window w("KT0001");
    w.store.kept["B03/KT0001"] = "secret1";
    w.Open();
    w.ChooseBlock(kKinki);
    auto* keep = w.Find<QCheckBox>("CheckBox1");
    ASSERT_TRUE(keep->isChecked());
    ClickAt(keep, QPoint(8, keep->height() / 2));
    EXPECT_FALSE(keep->isChecked());
    EXPECT_TRUE(w.store.kept.empty());
}

TEST(TMVTest, AnUnreachableStoreKeepsNothingAndSaysSoOnce) {
    Window w("KT0001");
    w.store.unreachable = true;
    w.server.ReplyTo("freeme", "wait");
    w.Open();
    w.ChooseBlock(kKinki);
    w.TypeInto("edpassword1", "secret1");
    auto* keep = w.Find<QCheckBox>("CheckBox1");
    ClickAt(keep, QPoint(8, keep->height() / 2));
    w.server.ReplyTo("freeme", kEntryReply);
    w.Click("bnEntry");
    EXPECT_EQ(w.messages.Texts(), std::vector<std::string>{std::string(kCredentialStoreUnreachable)});
    EXPECT_TRUE(w.store.kept.empty());
}

TEST(TMVTest, AFailedConnectionIsReportedAndNotReadAsAnUnknownMember) {
    struct Case {
        const char* name;
        void (*arrange)(Window&);
        std::string message;
    };
    const std::vector<Case> cases = {
        {"dropped", [](Window& w) { w.server.Drop("freeme"); }, std::string(kNoConnectionMessage)},
        {"untrusted certificate",
         [](Window& w) { w.http.SetSslConfiguration(QSslConfiguration::defaultConfiguration()); },
         "交流サイトのサーバの証明書を確認できなかったため接続を中止しました。"},
        {"plain http",
         [](Window& w) {
             std::string address = w.server.BaseUrl();
             address.erase(4, 1);
             w.registry.WriteString("TeskMenu\\Exchange", "ServerBaseUrl", address);
         },
         std::string(kNotHttpsMessage)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w("KT0001");
        w.server.ReplyTo("freeme", kEntryReply);
        c.arrange(w);
        w.Open();
        w.server.received.clear();  // the news page
        w.ChooseBlock(kKinki);
        w.TypeInto("edpassword1", "secret1");
        w.Click("bnEntry");
        EXPECT_EQ(w.messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(w.Board().find("登録されていません"), std::string::npos);
        EXPECT_TRUE(w.Find<QWidget>("pnEntry")->isVisible());
        if (c.message != kNoConnectionMessage) {
            EXPECT_TRUE(w.server.received.isEmpty());
        }
    }
}

TEST(TMVTest, TheApplicationFormSendsTheTypedFieldsAndNeverShowsThePassword) {
    Window w;
    w.server.ReplyTo("uniqueid", "OKKT0042_1_2");
    w.Open();
    w.ChooseBlock(kKinki);
    w.Click("bnRegistry");
    ASSERT_TRUE(w.Find<QWidget>("pnRegEntry")->isVisible());
    EXPECT_EQ(FocusTarget(), w.Find<QWidget>("edZip"));
    TypeText("600-0001");
    auto* pref = w.Find<QComboBox>("cbPref");
    pref->setCurrentIndex(pref->findText(QStringLiteral("京都府")));
    w.TypeInto("edCity", QStringLiteral("京都市"));
    w.TypeInto("edNum", "1-2");
    w.TypeInto("edName", QStringLiteral("山田"));
    w.TypeInto("edTel", "075-000");
    w.TypeInto("edPassWord", "pw42");
    EXPECT_EQ(w.Find<QLineEdit>("edPassWord")->echoMode(), QLineEdit::Password);
    w.TypeInto("edAbri", "YM");
    w.Click("bnMsgSend");

    EXPECT_EQ(w.Body("uniqueid"),
              "iwanna:uniqueid\\;Zip:600-0001\\;Pref:京都府\\;City:京都市\\;Num:1-2\\;Bldg:\\;Org:\\;Dept:\\;"
              "Name:山田\\;Abri:YM\\;Tel:075-000\\;Fax:\\;EMail:\\;PassWord:pw42\\;RegStr:B03\\;");
    EXPECT_EQ(w.window->Site().MemberNumber, "KT0042");
    EXPECT_EQ(ReadBlockMember(w.registry, "B03").memberNumber, "KT0042");
    EXPECT_EQ(w.Text("lbMemCode"), "会員番号：KT0042");
    const std::string board = w.Board();
    EXPECT_NE(board.find("山田様へ入会申込み受け付けました"), std::string::npos) << board;
    EXPECT_EQ(board.find("pw42"), std::string::npos);
    EXPECT_EQ(w.Find<QLineEdit>("edpassword1")->text().toStdString(), "********");
    EXPECT_EQ(w.store.kept, (std::map<std::string, std::string>{{"B03/KT0042", "pw42"}}));
}

TEST(TMVTest, AnIncompleteApplicationSendsNothing) {
    Window w;
    w.Open();
    w.ChooseBlock(kKinki);
    w.Click("bnRegistry");
    TypeText("600-0001");
    w.Click("bnMsgSend");
    EXPECT_EQ(w.messages.Texts(),
              std::vector<std::string>{"必要事項が記入されていません。＊印の項目は必ず入力してください！"});
    EXPECT_TRUE(w.server.Verbs().isEmpty());
}

TEST(TMVTest, TheResumeIsPreviewedThenSentAndRegistered) {
    Window w("KT0001");
    w.server.ReplyTo("freeme", kEntryReply);
    w.server.ReplyTo("checkmyresumme", "registered");
    w.server.Page("/pubdir/B03/KT0001real.htm", "<p>REALPAGE</p>");
    w.Open();
    w.ChooseBlock(kKinki);
    w.TypeInto("edpassword1", "secret1");
    w.Click("bnEntry");
    w.Click("bnRegistry");
    ASSERT_TRUE(w.Find<QWidget>("pnresumme")->isVisible());
    EXPECT_EQ(w.Find<QPushButton>("bnCheck")->text().toStdString(), "実名Check");
    w.TypeInto("edestyear", "1995");

    w.window->bnCheckClick();
    EXPECT_NE(w.Body("checkmyresumme").find("Establised:1995\\;"), std::string::npos);
    EXPECT_NE(w.Body("checkmyresumme").find("submitstyle:temp\\;"), std::string::npos);
    auto* preview = w.Find<ExchangePageView>("WebBrowser1");
    EXPECT_TRUE(preview->isVisible());
    EXPECT_NE(preview->toPlainText().toStdString().find("REALPAGE"), std::string::npos);
    EXPECT_EQ(w.Find<QPushButton>("bnCheck")->text().toStdString(), "匿名Check");
    w.window->bnCheckClick();
    w.window->bnCheckClick();
    w.window->bnCheckClick();  // back to the form, sent once with "temp"
    EXPECT_EQ(w.Find<QPushButton>("bnCheck")->text().toStdString(), "実名Check");
    EXPECT_EQ(w.server.Verbs().count("checkmyresumme"), 1);

    w.server.received.clear();
    w.Click("bnMsgSend");
    EXPECT_NE(w.Body("checkmyresumme").find("submitstyle:final\\;"), std::string::npos);
    EXPECT_NE(w.Board().find("貴殿の履歴書が正常にサーバ登録されました。"), std::string::npos) << w.Board();
    EXPECT_EQ(w.window->WorkState(), 2);
    EXPECT_TRUE(ReadBlockMember(w.registry, "B03").resumeRegistered);
    EXPECT_EQ(w.Text("lbMemStatus"), "登録形態：発注サイド");
    EXPECT_TRUE(w.Find<QPushButton>("bnInfPut")->isEnabled());
    EXPECT_FALSE(w.Find<QPushButton>("bnInfGet")->isEnabled());
}

TEST(TMVTest, TheContractorListShowsPublishedMembersAndTheirPages) {
    Window w("KT0001", true);
    w.server.ReplyTo("freeme", kEntryReply);
    // Side 1 published by name, side 0 (not a contractor), side 2 anonymous, side 1 project-only.
    w.server.ReplyTo("checkmembers", "4\\OS0002=0510xTK0003=0700xKT0004=0821xHK0005=0512x");
    w.server.Page("/pubdir/B03/OR/KT0004handle.htm", "<p>ANON</p>");
    w.Open();
    w.ChooseBlock(kKinki);
    w.TypeInto("edpassword1", "secret1");
    w.Click("bnEntry");
    w.Click("bnInfPut");
    w.Click("bnCkeckORMem");
    auto* list = w.Find<QListWidget>("ListBox2");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("No.001   大阪府   実名")));
    EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("No.002   京都府   匿名")));
    EXPECT_EQ(w.Text("lbPJCategory"), "公開を許可している受注者 ( 2 名) のリスト");
    list->setCurrentRow(1);
    w.window->ListBox2Click();
    EXPECT_NE(w.Find<ExchangePageView>("WebBrowser3")->toPlainText().toStdString().find("ANON"),
              std::string::npos);
}

TEST(TMVTest, TheOrdererListIsSortedByPrefectureOnce) {
    Window w("KT0001", true);
    w.server.ReplyTo("freeme", kEntryReply);
    // 京都 trade 8, 北海道 trade 5 (both sides, anonymous), 東京 trade 7, a contractor not listed.
    w.server.ReplyTo("checkmembers", "4\\KT0006=0800xHK0007=0521xTK0008=0700xOS0009=0510x");
    EnterAsMember(w);
    w.window->bnCheckOGMemClick();
    EXPECT_EQ(w.window->WorkState(), 8);
    EXPECT_EQ(w.Text("lbPJCategory"), "公開を許可している発注者 ( 3 名) のリスト");
    auto* list = w.Find<QListWidget>("ListBox2");
    ASSERT_EQ(list->count(), 3);
    w.window->bnSort1Click();  // 北海, 東京, 京都府 in key order
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("No.002   北海道   匿名")));
    EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("No.003   東京都")));
    EXPECT_TRUE(list->item(2)->text().startsWith(QStringLiteral("No.001   京都府")));
    w.window->bnsort2Click();  // each prefecture group by trade: one member each
    w.window->bnSort1Click();  // both orders applied: nothing happens
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("No.002")));
    EXPECT_TRUE(list->item(2)->text().startsWith(QStringLiteral("No.001")));
}

TEST(TMVTest, PagesAreShiftJisUnlessTheySayUtf8) {
    Window w;
    w.server.Page("/MVEd2Mb.htm", QByteArray::fromStdString(Utf8ToSjis("<p>本日のお知らせ</p>")));
    w.server.Page("/mv-kiyaku.htm", "<meta charset=\"UTF-8\"><p>会員規約です</p>");
    w.Open();
    EXPECT_EQ(w.Find<ExchangePageView>("wbMolvoMsg")->toPlainText().toStdString(), "本日のお知らせ");
    w.Click("bnMVrule");
    EXPECT_EQ(w.Find<ExchangePageView>("WebBrowser2")->toPlainText().toStdString(), "会員規約です");
}

TEST(TMVTest, WithoutAServerAddressTheWindowSaysSoAndSendsNothing) {
    Window w("KT0001");
    w.registry.DeleteKey("TeskMenu\\Exchange");
    RememberMemberNumber(w.registry, "B03", "KT0001");
    w.Open();
    EXPECT_NE(w.Board().find("交流サイトのアドレスが設定されていません。"), std::string::npos) << w.Board();
    w.ChooseBlock(kKinki);
    w.TypeInto("edpassword1", "secret1");
    w.Click("bnEntry");
    EXPECT_EQ(w.messages.Texts(),
              std::vector<std::string>{"交流サイトのアドレスが設定されていません。送付していません。"});
    EXPECT_TRUE(w.server.received.isEmpty());
}

TEST(TMVTest, ANewOfferIsPreviewedAndThenPublishedAsThatOffer) {
    Window w("KT0001", true);
    w.server.ReplyTo("freeme", kEntryReply);
    w.server.ReplyTo("checkmypjform", "OK:KT0001_P7[5");
    w.server.Page("/pubdir/B03/PJTmp/KT0001_P7%5B5.htm", "<p>OFFERPAGE</p>");  // "[" goes percent-encoded
    EnterAsMember(w);
    w.Click("bnInfPut");
    ASSERT_TRUE(w.Find<QWidget>("pnPut")->isVisible());
    w.window->bnManWantedClick();  // the button itself has no click action
    ASSERT_TRUE(w.Find<QWidget>("pnManWanted")->isVisible());
    EXPECT_EQ(w.Text("lbtitle"), "PJ参加募集登録フォーム");
    w.TypeInto("edPJName", QStringLiteral("杭工事"));

    w.window->bnCheckClick();  // 内容確認
    EXPECT_NE(w.Body("checkmypjform").find("PJName:杭工事\\;"), std::string::npos) << w.Body("checkmypjform");
    EXPECT_NE(w.Body("checkmypjform").find("submitstyle:temp\\;"), std::string::npos);
    EXPECT_EQ(w.Text("lbtitle"), "P7の公募スタイル");
    EXPECT_NE(w.Find<ExchangePageView>("WebBrowser1")->toPlainText().toStdString().find("OFFERPAGE"),
              std::string::npos);
    EXPECT_EQ(w.Find<QPushButton>("bnCheck")->text().toStdString(), "内容修正");
    w.window->bnCheckClick();  // 内容修正: back to the form, nothing sent
    EXPECT_TRUE(w.Find<QWidget>("pnManWanted")->isVisible());
    EXPECT_EQ(w.Find<QLineEdit>("edPJName")->text().toStdString(), "杭工事");

    w.server.received.clear();
    w.Click("bnMsgSend");
    EXPECT_NE(w.Body("checkmypjform").find("submitstyle:editP7-final\\;"), std::string::npos)
        << w.Body("checkmypjform");
    EXPECT_NE(w.Board().find("作成されたＰＪ参加者募集内容が正常にサーバ登録されました。"), std::string::npos)
        << w.Board();
    EXPECT_NE(w.Board().find("注意ですがこの募集は ３日間 に自動的に抹消されます。"), std::string::npos);
}

TEST(TMVTest, AnOwnOfferIsPickedFetchedIntoTheFormAndSentAsAnEdit) {
    Window w("KT0001", true);
    w.server.ReplyTo("freeme", kEntryReply);
    w.server.ReplyTo("checkmypjs", "1?P7-5]KT0001_杭工事?");
    w.server.ReplyTo("pjcontent", "VMType:2\\;PJType:5\\;PJName:杭工事改\\;VMUpCond:1\\;");
    w.server.Page("/pubdir/B03/KT0001_P7%5B5.htm", "<p>PUBLISHED</p>");
    EnterAsMember(w);
    w.Click("bnInfPut");
    w.window->bnEditManWantedClick();
    auto* offers = w.Find<QListWidget>("ListBox1");
    ASSERT_EQ(offers->count(), 1);
    EXPECT_TRUE(offers->item(0)->text().startsWith(QStringLiteral("No.1 杭工事  <P7>    [5: 構造計算")));
    EXPECT_FALSE(w.Find<QComboBox>("cbPJType")->isEnabled());
    offers->setCurrentRow(0);
    w.window->ListBox1Click();
    EXPECT_EQ(w.Text("lbtitle"), "P7の公募スタイル");
    EXPECT_NE(w.Find<ExchangePageView>("WebBrowser1")->toPlainText().toStdString().find("PUBLISHED"),
              std::string::npos);

    w.window->bnCheckClick();  // 内容修正 fetches the offer into the form
    EXPECT_NE(w.Body("pjcontent").find("PJcode:P7[5\\;"), std::string::npos) << w.Body("pjcontent");
    EXPECT_TRUE(w.Find<QWidget>("pnManWanted")->isVisible());
    EXPECT_EQ(w.Find<QLineEdit>("edPJName")->text().toStdString(), "杭工事改");
    EXPECT_EQ(w.Find<QComboBox>("cbPJType")->currentIndex(), 5);
    w.Click("bnMsgSend");
    EXPECT_NE(w.Body("checkmypjform").find("PJName:杭工事改\\;"), std::string::npos);
    EXPECT_NE(w.Body("checkmypjform").find("VMUpCond:1\\;submitstyle:editP7-final\\;"), std::string::npos)
        << w.Body("checkmypjform");
}

TEST(TMVTest, APublishingThatFailsClaimsNoSuccess) {
    Window w("KT0001", true);
    w.server.ReplyTo("freeme", kEntryReply);
    w.server.Drop("checkmypjform");
    EnterAsMember(w);
    w.Click("bnInfPut");
    w.window->bnManWantedClick();  // the button itself has no click action
    w.Click("bnMsgSend");
    EXPECT_EQ(w.messages.Texts(), std::vector<std::string>{std::string(kNoConnectionMessage)});
    EXPECT_EQ(w.Board().find("正常にサーバ登録されました"), std::string::npos);
    EXPECT_TRUE(w.Find<QWidget>("pnManWanted")->isVisible());
}

TEST(TMVTest, AnApplicationToAnOpenOfferIsPreparedAndSent) {
    Window w("KT0001", true);
    w.server.ReplyTo("freeme", kEntryReply);
    w.server.ReplyTo("checkopenpjs", "2?P7-5]OS0002_杭工事?P8-7]OS0003_積算?");
    w.server.ReplyTo("joinyourpj", "igotmsg:1");
    EnterAsMember(w);
    w.window->bnInfGetClick();
    w.window->bnPJOpenClick();
    EXPECT_EQ(w.window->WorkState(), 5);
    auto* trades = w.Find<QListWidget>("ListBox2");
    ASSERT_EQ(trades->count(), 29);
    EXPECT_EQ(trades->item(5)->text().toStdString(), "1 > 構造計算");
    trades->setCurrentRow(5);
    w.window->ListBox2Click();
    auto* offers = w.Find<QListWidget>("ListBox1");
    ASSERT_EQ(offers->count(), 1);
    EXPECT_EQ(offers->item(0)->text().toStdString(), "No.1  P7  [杭工事]");
    offers->setCurrentRow(0);
    w.window->ListBox1Click();
    EXPECT_EQ(w.Text("lbBid"), "P7 参加申込");
    EXPECT_TRUE(w.Find<QWidget>("pnBid")->isVisible());
    w.TypeInto("mmComment", QStringLiteral("参加希望"));
    w.window->bnAssignClick();
    EXPECT_EQ(offers->item(0)->text().toStdString(), "★No.1  P7  [杭工事]");
    EXPECT_TRUE(w.Find<QPushButton>("bnCancel")->isEnabled());
    w.window->bnEntryMsgClick();

    EXPECT_NE(
        w.Body("joinyourpj").find("MsgNum:1\\;Project:OS0002_P7[5\\;msgcontent:参加希望\\;BidState:0\\;\r\n"),
        std::string::npos)
        << w.Body("joinyourpj");
    EXPECT_NE(w.Board().find("送付いただいた [ 1 通 ] のＰＪ参加申込を受付ました。"), std::string::npos)
        << w.Board();
}

TEST(TMVTest, AResponseIsDesignatedAndTheDesignationSent) {
    Window w("KT0001", true);
    w.server.ReplyTo("freeme", kEntryReply);
    w.server.ReplyTo("assign", "irepliedall:1");
    w.server.Page("/pubdir/B03/KT0001_P1%5B5/a.htm", "<p>APPLICANT</p>");
    EnterAsMember(w);
    w.Click("bnInfPut");
    w.window->bnConfirmMsgClick();
    EXPECT_EQ(w.window->WorkState(), 6);
    auto* trades = w.Find<QListWidget>("ListBox2");
    ASSERT_EQ(trades->count(), 29);
    EXPECT_EQ(trades->item(5)->text().toStdString(), "1 > 構造計算");
    trades->setCurrentRow(5);
    w.window->ListBox2Click();
    auto* lines = w.Find<QListWidget>("ListBox1");
    ASSERT_EQ(lines->count(), 1);
    EXPECT_EQ(lines->item(0)->text().toStdString(), "P1 <04/02> 3");
    lines->setCurrentRow(0);
    w.window->ListBox1Click();
    EXPECT_EQ(w.Find<QPlainTextEdit>("mmMsg")->toPlainText().toStdString(), "よろしく");
    EXPECT_NE(w.Find<ExchangePageView>("WebBrowser3")->toPlainText().toStdString().find("APPLICANT"),
              std::string::npos);
    EXPECT_EQ(w.Text("lbBid"), "P1 指名");
    EXPECT_EQ(w.Find<QPushButton>("bnEntryMsg")->text().toStdString(), "最終決定");

    // Without a designation the user is asked first; No sends nothing.
    w.messages.Answer({MsgResult::No});
    w.window->bnEntryMsgClick();
    EXPECT_FALSE(w.server.Verbs().contains("assign"));

    w.TypeInto("mmComment", QStringLiteral("お願いします"));
    w.window->bnAssignClick();
    EXPECT_EQ(lines->item(0)->text().toStdString(), "★P1 <04/02> 3");
    w.window->bnEntryMsgClick();
    EXPECT_EQ(w.Body("assign"),
              "iwanna:assign\\;UserID:KT0001\\;PassWord:secret1\\;Project:KT0001_P1[5\\;MsgNum:1\\;"
              "MVMem:KT0009\\;msgcontent:お願いします\\;BidState:0\\;\r\n\\;FootPrint:fp/\\;RegStr:B03\\;");
    EXPECT_NE(w.Board().find("送付いただいた [ 1 通 ] で参加者を指名しました。"), std::string::npos)
        << w.Board();
}

TEST(TMVTest, AReplyIsAcknowledgedOnce) {
    Window w("KT0001", true);
    std::string reply = kEntryReply;
    reply.replace(reply.find("よろしく"), std::string("よろしく").size(), "x決定です");
    w.server.ReplyTo("freeme", reply);
    w.server.ReplyTo("sayagreed", "");
    EnterAsMember(w);
    w.window->bnInfGetClick();
    w.window->bnHappyMsgClick();
    EXPECT_EQ(w.Find<QPushButton>("bnMsgSend")->text().toStdString(), "了　解");
    auto* trades = w.Find<QListWidget>("ListBox2");
    trades->setCurrentRow(5);
    w.window->ListBox2Click();
    auto* lines = w.Find<QListWidget>("ListBox1");
    ASSERT_EQ(lines->count(), 1);
    EXPECT_EQ(lines->item(0)->text().toStdString(), "No.1  P1 <2024/04/02> ");
    lines->setCurrentRow(0);
    w.window->ListBox1Click();
    EXPECT_NE(w.Find<QPlainTextEdit>("mmMsg")->toPlainText().toStdString().find("決定です"),
              std::string::npos);
    w.Click("bnMsgSend");
    EXPECT_NE(w.Body("sayagreed").find("Project:KT0001_P1[5\\;TargetFile:a.htm\\;FootPrint:fp/\\;"),
              std::string::npos)
        << w.Body("sayagreed");
    EXPECT_NE(w.Board().find("もるぼはあなたの伝言了解メッセージを受付ました。"), std::string::npos)
        << w.Board();
}

TEST(TMVTest, TheProxyRowIsShownByTheSettingsButtonAndKept) {
    Window w;
    w.Open();
    EXPECT_FALSE(w.Find<QWidget>("pnCircum")->isVisible());
    w.Click("bnCircum");
    ASSERT_TRUE(w.Find<QWidget>("pnCircum")->isVisible());
    w.TypeInto("edPxyIp", "127.0.0.1");
    w.TypeInto("edPxyPt", "8080");
    w.Click("bnCircum");
    EXPECT_FALSE(w.Find<QWidget>("pnCircum")->isVisible());
    const ExchangeSettings settings = ReadExchangeSettings(w.registry);
    EXPECT_EQ(settings.proxyHost, "127.0.0.1");
    EXPECT_EQ(settings.proxyPort, "8080");
}

TEST(TMVTest, PagesLoadOnlyFromTheServiceAndMemberRulesOpenOnTheRight) {
    Window w;
    w.server.Page("/mv-kiyaku.htm", "<p>RULES</p><img src=\"https://elsewhere.test/x.png\">");
    w.Open();
    EXPECT_NE(w.Find<ExchangePageView>("wbMolvoMsg")->toPlainText().toStdString().find("news"),
              std::string::npos);
    w.Click("bnMVrule");
    EXPECT_NE(w.Find<ExchangePageView>("WebBrowser2")->toPlainText().toStdString().find("RULES"),
              std::string::npos);
    EXPECT_NE(w.Board().find("★　もるぼの会員規約は右のようになっております。"), std::string::npos);
    for (const auto& r : w.server.received) EXPECT_EQ(r.method, "GET");
    auto* view = w.Find<ExchangePageView>("WebBrowser2");
    view->ShowPage("https://elsewhere.test/page.htm");
    EXPECT_TRUE(view->toPlainText().isEmpty());
}

}  // namespace
}  // namespace tesk
