#include "core/exchange/ExchangeBoard.h"

namespace tesk {
namespace {

// The greeting, then each item after an empty line.
std::vector<std::string> Menu(std::string_view name, std::initializer_list<std::string_view> items) {
    std::vector<std::string> lines = {std::string(name) + "様へ", "",
                                      "★　下の各作業ボタンは以下のことを意味します。"};
    for (const auto item : items) {
        lines.emplace_back();
        lines.emplace_back(item);
    }
    return lines;
}

}  // namespace

std::vector<std::string> OrdererMenuText(std::string_view name) {
    return Menu(name, {"■　［ＰＪ作成］でＰＪ参加募集広告の作成ができます。",
                       "■　［ＰＪ修正］で公募中ＰＪの修正・取消などができます。",
                       "■　［ＰＪ反応］で公募中ＰＪの申込状況を確認できます。",
                       "■　［受注者］で履歴公開の受注会員を確認できます。"});
}

std::vector<std::string> ContractorMenuText(std::string_view name) {
    return Menu(name, {"■　［ＰＪ一覧］で公開中のＰＪを閲覧・参加できます。",
                       "■　［ＰＪ返答］で参加ＰＪの発注者返事を確認できます。",
                       "■　［発注者］で履歴公開の発注会員を確認できます。"});
}

std::vector<std::string> MemberRulesText() {
    return {"★　もるぼの会員規約は右のようになっております。", "", "★　ご確認下さい。", ""};
}

std::vector<std::string> ResumeEditText(std::string_view name) {
    return {std::string(name) + "様へ", "", "★　現在使用している履歴書の内容を編集します。"};
}

std::vector<std::string> NewOfferText(std::string_view name) {
    return {std::string(name) + "様へ", "", "★　右のフォームでＰＪ参加募集広告を作成します。"};
}

std::vector<MemberDataRow> MemberDataRows(const MemberRecord& r) {
    // The date is eight digits: year, month, day.
    const std::string date = r.date.size() == 8
                                 ? r.date.substr(0, 4) + "/" + r.date.substr(4, 2) + "/" + r.date.substr(6, 2)
                                 : r.date;
    return {{"登録日付  " + date, "会員番号  " + r.number},
            {"会員名称  " + r.name, "会員略称  " + r.abri},
            {"会員住所  〒" + r.zip + "  " + r.address1 + r.address2, ""},
            {"組織名称  " + r.organisation, ""},
            {"電話番号  " + r.tel, "FAX番号  " + r.fax},
            {"Eメール  " + r.email, ""}};
}

}  // namespace tesk
