#pragma once
// Fixed tables of the exchange site: regional blocks, trades and the work states of its window.

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// WorkState: what the window is doing, deciding what the send buttons and list clicks do.
inline constexpr int kWorkNotMember = 0;    // the send bar sends the membership application
inline constexpr int kWorkResume = 1;       // no registered résumé, or résumé being edited
inline constexpr int kWorkMember = 2;       // registered résumé; offer form and own offers
inline constexpr int kWorkContractors = 4;  // contractors who publish their résumé
inline constexpr int kWorkOpenOffers = 5;   // open offers of others: applying
inline constexpr int kWorkResponses = 6;    // responses to one's own offers: designating
inline constexpr int kWorkReplies = 7;      // replies on one's applications: acknowledging
inline constexpr int kWorkOrderers = 8;     // orderers who publish their résumé

inline constexpr int kTradeCount = 29;

// The caption of the block list before a block is chosen.
inline constexpr std::string_view kNoBlockCaption = "モルボ（技術者交流サイト）";

struct ExchangeBlock {
    std::string_view item;                // the list item, "モルボ（近畿）"
    std::string_view code;                // BlockCode, "B03"
    std::vector<std::string_view> areas;  // the block's name, then its prefectures
};
const std::vector<ExchangeBlock>& ExchangeBlocks();

// The trade's name, or empty for a number outside 0 to 28.
std::string_view TradeName(int trade);
// The name padded with spaces to 14 Shift-JIS bytes so that list columns line up; empty for a
// number outside 0 to 28.
std::string ProTech(int trade);
// The list item of the trade lists: two-digit number, ": " and name ("05: 構造計算").
std::string TradeItem(int trade);

// The 47 prefectures of the application form, 北海道 to 沖縄県.
const std::vector<std::string_view>& Prefectures();

// The side word of the member strip: "登録形態：発注サイド" and so on for side 0, 1, 2.
std::string MemberStatusText(int side);
// "登録分野：" and the trade item without its number ("05: " and so on).
std::string MemberProTechText(std::string_view careerItem);

}  // namespace tesk
