#include <gtest/gtest.h>

#include "core/exchange/ExchangeBoard.h"

namespace tesk {
namespace {

TEST(ExchangeBoard, SideMenusPutAnEmptyLineBeforeEachItem) {
    const std::vector<std::string> orderer = OrdererMenuText("山田");
    ASSERT_EQ(orderer.size(), 11u);  // greeting, empty, heading, then four times empty + item
    EXPECT_EQ(orderer[0], "山田様へ");
    EXPECT_EQ(orderer[3], "");
    EXPECT_EQ(orderer[4], "■　［ＰＪ作成］でＰＪ参加募集広告の作成ができます。");
    EXPECT_EQ(orderer[10], "■　［受注者］で履歴公開の受注会員を確認できます。");
    const std::vector<std::string> contractor = ContractorMenuText("山田");
    ASSERT_EQ(contractor.size(), 9u);
    EXPECT_EQ(contractor[8], "■　［発注者］で履歴公開の発注会員を確認できます。");
    EXPECT_EQ(MemberRulesText().size(), 4u);
    EXPECT_EQ(ResumeEditText("山田").back(), "★　現在使用している履歴書の内容を編集します。");
    EXPECT_EQ(NewOfferText("山田").back(), "★　右のフォームでＰＪ参加募集広告を作成します。");
}

TEST(ExchangeBoard, MemberDataRows) {
    MemberRecord r{"20240105", "1000001", "東京都千代田区", "1-1",    "見本建設", "03",
                   "04",       "a@b",     "山田",           "ヤマダ", "TK0012"};
    const auto rows = MemberDataRows(r);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].left, "登録日付  2024/01/05");
    EXPECT_EQ(rows[0].right, "会員番号  TK0012");
    EXPECT_EQ(rows[2].left, "会員住所  〒1000001  東京都千代田区1-1");
    EXPECT_EQ(rows[4].right, "FAX番号  04");
    r.date = "2024";  // not eight digits: shown as received
    EXPECT_EQ(MemberDataRows(r)[0].left, "登録日付  2024");
}

}  // namespace
}  // namespace tesk
