#pragma once
// The lists of members who publish their résumé, their lines and their sorts by prefecture
// and by trade.

#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/ExchangeReplies.h"

namespace tesk {

class MVMain;

// The prefecture column of a member number: the last of the two-letter codes (tried in their
// fixed order) found in it; three blanks of that width when it holds none.
std::string MemberPrefecture(std::string_view memberNumber);

// One list line: number, prefecture, publication form, trade, the own mark, then the member
// number pushed out of sight behind "ID".
std::string MemberListLine(int runningNumber, const MemberEntry& member, bool own);

struct MemberList {
    bool sent = false;               // false: the request failed (message shown)
    std::vector<std::string> lines;  // ListBox2
    std::string caption;             // lbPJCategory
};

// Loads the list (workState 4: contractors, 8: orderers) with "checkmembers".
MemberList WannaCheckMem(MVMain& site, int workState);

// Orders by one set of keys (prefecture or trade): for each key in order, the lines holding it
// in their previous order; lines holding no key stay, last, in their order.
std::vector<std::string> DoSort(const std::vector<std::string>& lines, const std::vector<std::string>& keys);
// Keeps the prefecture groups together and orders each by trade.
std::vector<std::string> DoSortfwd(const std::vector<std::string>& lines);
// Keeps the trade groups together and orders each by prefecture.
std::vector<std::string> DoSortbkwd(const std::vector<std::string>& lines);

const std::vector<std::string>& PrefectureSortKeys();
const std::vector<std::string>& TradeSortKeys();

// The two sort buttons with their marks; loading a list clears both.
struct MemberSortMarks {
    bool prefecture = false, trade = false;
};
void SortByPrefecture(std::vector<std::string>& lines, MemberSortMarks& marks);  // bnSort1Click
void SortByTrade(std::vector<std::string>& lines, MemberSortMarks& marks);       // bnsort2Click

// The published résumé of a picked line; empty when the line names no safe member number.
std::string MemberPage(const MVMain& site, int workState, std::string_view line);

}  // namespace tesk
