#pragma once
// Texts of the exchange window's message board and member panel that do not depend on a reply.

#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/ExchangeRequest.h"

namespace tesk {

std::vector<std::string> OrdererMenuText(std::string_view name);     // 発注者
std::vector<std::string> ContractorMenuText(std::string_view name);  // 受注者
std::vector<std::string> MemberRulesText();                          // 会員規約
std::vector<std::string> ResumeEditText(std::string_view name);      // 履歴編集
std::vector<std::string> NewOfferText(std::string_view name);        // ＰＪ作成

// The member data panel above the résumé: six rows of one or two captioned cells.
struct MemberDataRow {
    std::string left, right;  // right empty: a single cell
};
std::vector<MemberDataRow> MemberDataRows(const MemberRecord& record);

}  // namespace tesk
