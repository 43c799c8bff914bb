#include <gtest/gtest.h>

#include "core/base/ShiftJis.h"
#include "core/exchange/ExchangeRequest.h"
#include "core/exchange/MVMain.h"
#include "support/ScriptedTransport.h"

namespace tesk {
namespace {

const MemberCredentials kMember{"TK0012", "pw9"};

ApplicationForm SampleApplication() {
    return {"100-0001", "東京都",       "千代田区", "1-1",          "",      "見本建設", "積算課", "山田太郎",
            "ヤマダ",   "03-0000-0000", "",         "a@example.jp", "secret"};
}

ResumeForm SampleResume() {
    ResumeForm f;
    f.side = 2;
    f.state = 1;
    f.established = "1990";
    f.career = "05: 構造計算";
    f.certification = "一級建築士";
    f.history = "h";
    f.achieve[0] = "a1";
    f.appeal[4] = "p5";
    f.software = "s";
    f.openCondition = 1;
    return f;
}

OfferForm SampleOffer() {
    OfferForm f;
    f.vmType = 3;
    f.pjType = 7;
    f.pjTypeCom = "積算";
    f.pjArea = 1;
    f.pjTerm = 2;
    f.pjSubmit = 4;
    f.pjPay = 1;
    f.pjName = "倉庫";
    f.pjGeneral[0] = "g1";
    f.pjContent[2] = "c3";
    f.pjCost = 9;
    f.pjManType = "m";
    f.pjComment = "よろしく";
    f.vmUpCond = 2;
    return f;
}

// Each verb's body as the protocol fixes it, field by field.
TEST(ExchangeRequest, BodiesPerVerbAreExact) {
    MemberRecord record{"20240101", "1000001", "東京都千代田区", "1-1",    "見本建設", "03",
                        "04",       "a@b",     "山田",           "ヤマダ", "TK0012"};
    std::string message;
    const auto application = BidLine("Project:", "TK0012_P1[7", "c", 1, message);
    const auto designation = BidLine("MVMem:", "OS0003", "d", 0, message);
    ASSERT_TRUE(application && designation);
    struct Case {
        ExchangeRequest request;
        std::string body;
    } cases[] = {
        {UniqueIdRequest(SampleApplication()),
         R"(iwanna:uniqueid\;Zip:100-0001\;Pref:東京都\;City:千代田区\;Num:1-1\;Bldg:\;)"
         R"(Org:見本建設\;Dept:積算課\;Name:山田太郎\;Abri:ヤマダ\;Tel:03-0000-0000\;Fax:\;)"
         R"(EMail:a@example.jp\;PassWord:secret\;)"},
        {FreeMeRequest("TK0012", "old", ""),
         R"(iwanna:freeme\;RegUserID:TK0012\;NewUserID:TK0012\;RegPassWord:old\;NewPassWord:\;)"},
        {CheckMyResummeRequest(kMember, record, SampleResume(), "temp"),
         R"(iwanna:checkmyresumme\;UserID:TK0012\;PassWord:pw9\;Zip:1000001\;Add1:東京都千代田区\;)"
         R"(Add2:1-1\;Com:見本建設\;Name:山田\;Abri:ヤマダ\;Tel:03\;Fax:04\;EMail:a@b\;)"
         R"(PosInVM:2\;State:1\;Establised:1990\;Career:05: 構造計算\;Cirtification:一級建築士\;)"
         R"(History:h\;Achieve1:a1\;Achieve2:\;Achieve3:\;Appeal1:\;Appeal2:\;Appeal3:\;)"
         R"(Appeal4:\;Appeal5:p5\;Software:s\;OpenConditon:1\;submitstyle:temp\;)"},
        {CheckMyPjFormRequest(kMember, SampleOffer(), "editP1-final"),
         R"(iwanna:checkmypjform\;UserID:TK0012\;PassWord:pw9\;VMType:3\;PJType:7\;)"
         R"(PJTypeCom:積算\;PJArea:1\;PJAreaCom:\;PJTerm:2\;PJTermCom:\;PJSubmit:4\;)"
         R"(PJSubmitCom:\;PJPay:1\;PJPayCom:\;PJName:倉庫\;PJGeneral1:g1\;PJGeneral2:\;)"
         R"(PJContent1:\;PJContent2:\;PJContent3:c3\;PJCost:9\;PJCostCom:\;PJManTYpe:m\;)"
         R"(PJComment:よろしく\;VMUpCond:2\;submitstyle:editP1-final\;)"},
        {PjContentRequest(kMember, "P1", "7"),
         R"(iwanna:pjcontent\;UserID:TK0012\;PassWord:pw9\;PJcode:P1[7\;)"},
        {CredentialsRequest("checkmypjs", kMember), R"(iwanna:checkmypjs\;UserID:TK0012\;PassWord:pw9\;)"},
        {CredentialsRequest("checkopenpjs", kMember),
         R"(iwanna:checkopenpjs\;UserID:TK0012\;PassWord:pw9\;)"},
        {CredentialsRequest("checkmembers", kMember),
         R"(iwanna:checkmembers\;UserID:TK0012\;PassWord:pw9\;)"},
        {JoinYourPjRequest(kMember, {*application, *application}),
         R"(iwanna:joinyourpj\;UserID:TK0012\;PassWord:pw9\;MsgNum:2\;)"
         "Project:TK0012_P1[7\\;msgcontent:c\\;BidState:1\\;\r\n"
         "Project:TK0012_P1[7\\;msgcontent:c\\;BidState:1\\;\r\n"},
        {AssignRequest(kMember, "TK0012_P1[7", {*designation}, "f1/f2/"),
         R"(iwanna:assign\;UserID:TK0012\;PassWord:pw9\;Project:TK0012_P1[7\;MsgNum:1\;)"
         "MVMem:OS0003\\;msgcontent:d\\;BidState:0\\;\r\n\\;FootPrint:f1/f2/\\;"},
        {SayAgreedRequest(kMember, "OS0003_P2[4", "x_resumme.htm", "t9/"),
         R"(iwanna:sayagreed\;UserID:TK0012\;PassWord:pw9\;Project:OS0003_P2[4\;)"
         R"(TargetFile:x_resumme.htm\;FootPrint:t9/\;)"},
        {SampleRequest(kMember, "answer"), R"(iwanna:sample\;UserID:TK0012\;PassWord:pw9\;IWant:answer\;)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.request.Text(), c.body);
        EXPECT_FALSE(c.request.Refusal().has_value()) << c.body;
    }
}

TEST(ExchangeRequest, PostsTheEncodedBodyWithTheBlockField) {
    test::ScriptedTransport transport;
    MVMain site(transport);
    site.SetServerBaseUrl("https://exchange.test/");
    site.BlockCode = "B06";
    transport.Reply("OK");
    std::string message;
    ASSERT_TRUE(site.Request_Response(SampleRequest(kMember, "pj"), message));
    site.BlockCode.clear();  // no block chosen yet: the field is empty
    transport.Reply("OK");
    ASSERT_TRUE(site.Request_Response(FreeMeRequest("TK1", "構", ""), message));
    ASSERT_EQ(transport.posted.size(), 2u);
    EXPECT_EQ(transport.posted[0].url, "https://exchange.test/cgi-bin/MVHost.dll?clientread");
    EXPECT_EQ(transport.posted[0].encodedBody,
              "iwanna%3asample%5c%3bUserID%3aTK0012%5c%3bPassWord%3apw9%5c%3bIWant%3apj%5c%3b"
              "RegStr%3aB06%5c%3b");
    // "構" is 0x8D 0x5C.
    EXPECT_EQ(transport.posted[1].encodedBody,
              "iwanna%3afreeme%5c%3bRegUserID%3aTK1%5c%3bNewUserID%3aTK1%5c%3b"
              "RegPassWord%3a%8d%5c%5c%3bNewPassWord%3a%5c%3bRegStr%3a%5c%3b");
    EXPECT_FALSE(transport.posted[0].proxy.has_value());
}

// Typed values that would split a field or plant a key are refused, naming the field; nothing
// is sent.
TEST(ExchangeRequest, ValuesThatInjectFieldsAreRefused) {
    struct Case {
        std::string ApplicationForm::*field;
        std::string value;
        std::string caption;  // empty: accepted
    } cases[] = {
        {&ApplicationForm::city, "千代田\\;Zip:1", "市区町村"},
        {&ApplicationForm::bldg, "ビル\\", "建物 . 階"},
        {&ApplicationForm::org, "xPassWord:y", "組織名"},
        {&ApplicationForm::dept, "RegStr:B00", "部課名"},
        {&ApplicationForm::name, "ソ", ""},  // trail byte 0x5C is a letter's
        {&ApplicationForm::name, "ソ;", ""},
        {&ApplicationForm::name, "a\\b", ""},
    };
    for (const auto& c : cases) {
        test::ScriptedTransport transport;
        MVMain site(transport);
        site.SetServerBaseUrl("https://exchange.test/");
        transport.Reply("OK");
        ApplicationForm form = SampleApplication();
        form.*c.field = c.value;
        std::string message;
        const bool sent = site.Request_Response(UniqueIdRequest(form), message);
        if (c.caption.empty()) {
            EXPECT_TRUE(sent) << c.value;
            continue;
        }
        EXPECT_FALSE(sent) << c.value;
        EXPECT_NE(message.find("「" + c.caption + "」"), std::string::npos) << message;
        EXPECT_TRUE(transport.posted.empty());
    }
    // A key of the offer request in an offer text.
    OfferForm offer = SampleOffer();
    offer.pjComment = "締切 VMUpCond:0";
    EXPECT_NE(CheckMyPjFormRequest(kMember, offer, "temp").Refusal().value_or("").find("「コメント」"),
              std::string::npos);
}

TEST(ExchangeRequest, CommentLinesGoAsBlanksAndKeepTheirFields) {
    std::string message;
    EXPECT_EQ(BidLine("Project:", "P", "一行目\r\n二行目\n三\r四", 2, message).value_or(""),
              "Project:P\\;msgcontent:一行目 二行目 三 四\\;BidState:2\\;");
    EXPECT_FALSE(BidLine("Project:", "P", "a\\;BidState:0", 0, message).has_value());
    EXPECT_NE(message.find("「コメント」"), std::string::npos);
    EXPECT_FALSE(BidLine("MVMem:", "P", "FootPrint:x", 0, message).has_value());
    // A long comment is shortened so that the line keeps its closing fields in 255 bytes.
    const auto longLine = BidLine("Project:", "P", std::string(300, 'a'), 1, message);
    ASSERT_TRUE(longLine.has_value());
    EXPECT_EQ(longLine->size(), 255u);
    EXPECT_TRUE(longLine->ends_with("aaa\\;BidState:1\\;"));
}

}  // namespace
}  // namespace tesk
