#include <gtest/gtest.h>

#include "core/base/Registry.h"
#include "core/exchange/ExchangeForms.h"
#include "core/exchange/ExchangeSettings.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/MVMain.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedTransport.h"

namespace tesk {
namespace {

struct Forms : test::ScriptedSite {
    test::ScriptedMessages messages;
    MemberRecord record;
    ResumeForm resume;
    OfferForm offer;
    InMemoryRegistry registry;
    Forms() : ScriptedSite("B03", "OS0003") { record.name = "山田"; }
    // The send style of the n-th request.
    std::string Style(std::size_t n) const {
        const std::string& body = transport.posted.at(n).encodedBody;
        const std::size_t at = body.find("submitstyle%3a");
        return body.substr(at + 14, body.find("%5c%3b", at) - at - 14);
    }
};

TEST(ExchangeForms, FillsSkipValuesThatAreNotIndexes) {
    Forms f;
    f.transport.Reply(
        "PosInVM:1\\;State:x\\;Career:27: ｺﾝﾋﾟｭｰﾀ(ｿﾌﾄ)\\;SoftWare:CAD\\;OpenCondition:3\\;Appeal2:熱意\\;");
    std::string message;
    ASSERT_TRUE(f.site.Request_Response(SampleRequest(f.site.Credentials(), "resumme"), message));
    FillInResumme(f.site, f.resume);
    EXPECT_EQ(f.resume.side, 1);
    EXPECT_EQ(f.resume.state, 1);          // "x" kept the preselected 民間
    EXPECT_EQ(f.resume.openCondition, 0);  // 3 is beyond the three items
    EXPECT_EQ(f.resume.career, "27: ｺﾝﾋﾟｭｰﾀ(ｿﾌﾄ)");
    EXPECT_EQ(f.resume.software, "CAD");
    EXPECT_EQ(f.resume.appeal[1], "熱意");

    f.transport.Reply(
        "VMType:2\\;PJType:99\\;PJArea:6\\;PJTerm:3\\;PJCost:9\\;PJName:倉庫\\;VMUpCond:\\;PJManTYpe:m\\;");
    ASSERT_TRUE(f.site.Request_Response(SampleRequest(f.site.Credentials(), "pj"), message));
    f.offer.pjType = 4;
    f.offer.vmUpCond = 1;
    FillInPj(f.site, f.offer, 7);
    EXPECT_EQ(f.offer.vmType, 2);
    EXPECT_EQ(f.offer.pjType, 4);  // 99 is no trade
    EXPECT_EQ(f.offer.pjArea, 6);
    EXPECT_EQ(f.offer.pjTerm, 3);
    EXPECT_EQ(f.offer.pjCost, 9);
    EXPECT_EQ(f.offer.vmUpCond, 1);  // empty: kept
    EXPECT_EQ(f.offer.pjName, "倉庫");
    EXPECT_EQ(f.offer.pjManType, "m");
}

TEST(ExchangeForms, ResumePreviewCyclesAndSendsOnce) {
    Forms f;
    f.transport.Reply("");
    int step = 0;
    const std::string pages[] = {"real.htm", "handle.htm", "Outline.htm"};
    const std::string captions[] = {"匿名Check", "概要Check", "履歴書作成", "実名Check"};
    for (int press = 0; press < 4; ++press) {
        const ResumePreview p = ResumePreviewPress(f.site, f.record, f.resume, step);
        ASSERT_TRUE(p.sent);
        EXPECT_EQ(p.nextCaption, captions[press]);
        EXPECT_EQ(p.form, press == 3);
        if (press < 3) {
            EXPECT_EQ(p.page, "https://exchange.test/pubdir/B03/OS0003" + pages[press]);
        }
    }
    EXPECT_EQ(step, 0);
    ASSERT_EQ(f.transport.posted.size(), 1u);
    EXPECT_EQ(f.Style(0), "temp");
    // A failed temp send moves nothing.
    f.transport.Fail("切断");
    EXPECT_FALSE(ResumePreviewPress(f.site, f.record, f.resume, step).sent);
    EXPECT_EQ(step, 0);
}

TEST(ExchangeForms, ResumeSendRegistersOnlyOnRegistered) {
    {
        Forms f;
        int workState = kWorkResume, step = 2;
        f.transport.Reply("error");
        const ResumeSendOutcome out =
            SendResume(f.site, f.record, f.resume, workState, kWorkResume, step, f.registry);
        EXPECT_TRUE(out.sent);
        EXPECT_FALSE(out.registered);
        EXPECT_EQ(out.board.at(2), "サーバに履歴書が正常に登録れませんでした。");
        EXPECT_EQ(workState, kWorkResume);
        EXPECT_FALSE(ReadBlockMember(f.registry, "B03").resumeRegistered);
    }
    {
        Forms f;  // first registration: WorkState equals SavedWorkState
        int workState = kWorkResume, step = 2;
        f.transport.Reply("registered");
        const ResumeSendOutcome out =
            SendResume(f.site, f.record, f.resume, workState, kWorkResume, step, f.registry);
        EXPECT_TRUE(out.registered);
        EXPECT_EQ(out.board.at(2), "貴殿の履歴書が正常にサーバ登録されました。");
        EXPECT_EQ(workState, kWorkMember);
        EXPECT_EQ(step, 0);
        EXPECT_EQ(f.Style(0), "final");
        EXPECT_TRUE(ReadBlockMember(f.registry, "B03").resumeRegistered);
    }
    {
        Forms f;  // an update: editing began from state 2
        int workState = kWorkResume, step = 0;
        f.transport.Reply("registered");
        const ResumeSendOutcome out =
            SendResume(f.site, f.record, f.resume, workState, kWorkMember, step, f.registry);
        EXPECT_EQ(out.board.at(2), "貴殿の履歴書は正常に更新されました。");
    }
    {
        Forms f;  // an outage is not reported as a registration failure text
        int workState = kWorkResume, step = 0;
        f.transport.Fail("接続できません。");
        const ResumeSendOutcome out =
            SendResume(f.site, f.record, f.resume, workState, kWorkResume, step, f.registry);
        EXPECT_FALSE(out.sent);
        EXPECT_TRUE(out.board.empty());
        EXPECT_EQ(f.messages.LastText(), "接続できません。");
    }
}

TEST(ExchangeForms, OfferPreviewNamesTheOfferFromThenOn) {
    Forms f;
    OfferEdit edit;
    f.transport.Reply("OK:OS0003_P5[7");
    OfferPreview p = OfferPreviewPress(f.site, f.offer, edit, 7);
    ASSERT_TRUE(p.done);
    EXPECT_EQ(f.Style(0), "temp");
    EXPECT_EQ(p.title, "P5の公募スタイル");
    EXPECT_EQ(p.upperPage, "https://exchange.test/pubdir/B03/PJTmp/OS0003_P5%5B7.htm");
    EXPECT_EQ(p.lowerPage, "https://exchange.test/pubdir/B03/PJTmp/P5-7%5DOS0003_resumme.htm");
    EXPECT_EQ(p.nextCaption, "内容修正");
    EXPECT_TRUE(edit.existing);
    p = OfferPreviewPress(f.site, f.offer, edit, 7);  // back to the form, nothing fetched
    EXPECT_TRUE(p.form);
    EXPECT_EQ(f.transport.posted.size(), 1u);
    // Publishing after a preview names the existing offer.
    f.transport.Reply("");
    f.offer.vmType = 3;
    const auto board = PublishOffer(f.site, f.offer, edit, "山田");
    EXPECT_EQ(f.Style(1), "editP5%2dfinal");  // "-" goes encoded
    EXPECT_EQ(board.at(7), "注意ですがこの募集は ６ヶ月後 に自動的に抹消されます。");
    EXPECT_FALSE(edit.existing);
}

TEST(ExchangeForms, OfferPreviewFailuresKeepTheForm) {
    Forms f;
    OfferEdit edit;
    f.transport.Reply("NG");
    OfferPreview p = OfferPreviewPress(f.site, f.offer, edit, 7);
    EXPECT_FALSE(p.done);
    EXPECT_EQ(p.boardLine, "もるぼサーバと交信できませんでした");
    EXPECT_FALSE(edit.existing);
    EXPECT_EQ(edit.previewStep, 0);
    // An edit of a picked offer fetches its content first.
    edit = {true, 1, true, "OS0003_P5[7", "P5", "7"};
    f.transport.Reply("PJName:新名称\\;VMType:1\\;");
    p = OfferPreviewPress(f.site, f.offer, edit, 7);
    EXPECT_TRUE(p.form);
    EXPECT_EQ(f.offer.pjName, "新名称");
    EXPECT_FALSE(edit.fetchBeforeEdit);
    EXPECT_NE(f.transport.posted.back().encodedBody.find("PJcode%3aP5%5b7%5c%3b"), std::string::npos);
}

TEST(ExchangeForms, SuccessTextsFollowACompletedRequestOnly) {
    Forms f;
    OfferEdit edit;
    f.transport.Fail("タイムアウトしました。");
    EXPECT_TRUE(PublishOffer(f.site, f.offer, edit, "山田").empty());
    f.transport.Fail("タイムアウトしました。");
    EXPECT_TRUE(WithdrawOffer(f.site, f.offer, edit, "山田").empty());
    int workState = kWorkResume, step = 2;
    f.transport.Fail("タイムアウトしました。");
    EXPECT_TRUE(WithdrawResume(f.site, f.record, f.resume, workState, kWorkMember, step).empty());
    EXPECT_EQ(workState, kWorkResume);
    EXPECT_EQ(f.messages.Texts().size(), 3u);
    // Completed: a never-previewed offer withdraws with "cancel"; the résumé returns to state 2.
    f.transport.Reply("");
    EXPECT_EQ(WithdrawOffer(f.site, f.offer, edit, "山田").at(2),
              "あなたが作成しようとした情報は正常にサーバから抹消されました。ご安心ください。");
    EXPECT_EQ(f.Style(3), "cancel");
    f.transport.Reply("");
    EXPECT_FALSE(WithdrawResume(f.site, f.record, f.resume, workState, kWorkMember, step).empty());
    EXPECT_EQ(workState, kWorkMember);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(OfferStyle(true, "P5", "cancel"), "editP5-cancel");
}

}  // namespace
}  // namespace tesk
