#include "core/exchange/ExchangeMembers.h"

#include <cstdio>
#include <utility>

#include "core/exchange/ExchangePages.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/MVMain.h"

namespace tesk {
namespace {

constexpr std::string_view kOwnMark = " <これは貴殿です>";
constexpr std::string_view kIdMark = "ID";

const std::vector<std::pair<std::string_view, std::string_view>>& PrefectureCodes() {
    static const std::vector<std::pair<std::string_view, std::string_view>> codes = {
        {"HK", "北海道"}, {"AM", "青森県"}, {"IT", "岩手県"}, {"MG", "宮城県"}, {"AT", "秋田県"},
        {"YG", "山形県"}, {"FS", "福島県"}, {"TK", "東京都"}, {"KN", "神奈川"}, {"ST", "埼玉県"},
        {"CB", "千葉県"}, {"IG", "茨城県"}, {"TG", "栃木県"}, {"GM", "群馬県"}, {"YN", "山梨県"},
        {"NG", "新潟県"}, {"NN", "長野県"}, {"TY", "富山県"}, {"IK", "石川県"}, {"FI", "福井県"},
        {"AC", "愛知県"}, {"GF", "岐阜県"}, {"SO", "静岡県"}, {"ME", "三重県"}, {"OS", "大阪府"},
        {"HG", "兵庫県"}, {"KT", "京都府"}, {"SI", "滋賀県"}, {"NR", "奈良県"}, {"WY", "和歌山"},
        {"TT", "鳥取県"}, {"SN", "島根県"}, {"OY", "岡山県"}, {"HS", "広島県"}, {"YK", "山口県"},
        {"TS", "徳島県"}, {"KR", "香川県"}, {"EH", "愛媛県"}, {"KC", "高知県"}, {"FO", "福岡県"},
        {"SA", "佐賀県"}, {"NS", "長崎県"}, {"KM", "熊本県"}, {"OI", "大分県"}, {"MZ", "宮崎県"},
        {"KG", "鹿児島"}, {"ON", "沖縄県"}};
    return codes;
}

bool Holds(std::string_view line, std::string_view key) { return line.find(key) != std::string_view::npos; }

// Appends to out the lines of [first, last) in key order, keyless lines last.
void AppendInKeyOrder(std::vector<std::string>::const_iterator first,
                      std::vector<std::string>::const_iterator last, const std::vector<std::string>& keys,
                      std::vector<std::string>& out) {
    std::vector<bool> taken(static_cast<std::size_t>(last - first), false);
    for (const auto& key : keys) {
        for (auto it = first; it != last; ++it) {
            const auto i = static_cast<std::size_t>(it - first);
            if (!taken[i] && Holds(*it, key)) {
                out.push_back(*it);
                taken[i] = true;
            }
        }
    }
    for (auto it = first; it != last; ++it)
        if (!taken[static_cast<std::size_t>(it - first)]) out.push_back(*it);
}

std::vector<std::string> GroupedSort(const std::vector<std::string>& lines,
                                     const std::vector<std::string>& outer,
                                     const std::vector<std::string>& inner) {
    std::vector<std::string> out;
    auto read = lines.begin();
    for (const auto& key : outer) {
        auto end = read;
        while (end != lines.end() && Holds(*end, key)) ++end;
        AppendInKeyOrder(read, end, inner, out);
        read = end;
    }
    out.insert(out.end(), read, lines.end());  // lines outside every group stay, last
    return out;
}

}  // namespace

std::string MemberPrefecture(std::string_view memberNumber) {
    std::string_view found = "　　　";
    for (const auto& [code, name] : PrefectureCodes())
        if (Holds(memberNumber, code)) found = name;
    return std::string(found);
}

std::string MemberListLine(int runningNumber, const MemberEntry& member, bool own) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", runningNumber % 1000);
    const std::string publication = member.publication == '0'   ? "実名"
                                    : member.publication == '1' ? "匿名"
                                                                : "";
    return "No." + std::string(number) + "   " + MemberPrefecture(member.number) + "   " + publication +
           "   " + ProTech(member.trade) + (own ? std::string(kOwnMark) : std::string()) +
           std::string(60, ' ') + std::string(kIdMark) + member.number;
}

MemberList WannaCheckMem(MVMain& site, int workState) {
    MemberList list;
    if (!SendRequest(site, CredentialsRequest("checkmembers", site.Credentials()))) return list;
    list.sent = true;
    const bool contractors = workState == kWorkContractors;
    for (const MemberEntry& m : ReadMemberList(site.ReplyUtf8())) {
        if (m.publication == '2') continue;
        const bool listed = m.side == '2' || m.side == (contractors ? '1' : '0');
        if (!listed) continue;
        list.lines.push_back(
            MemberListLine(static_cast<int>(list.lines.size()) + 1, m, m.number == site.MemberNumber));
    }
    list.caption = std::string("公開を許可している") + (contractors ? "受注者" : "発注者") + " ( " +
                   std::to_string(list.lines.size()) + " 名) のリスト";
    return list;
}

const std::vector<std::string>& PrefectureSortKeys() {
    static const std::vector<std::string> keys = {
        "北海", "青森", "岩手",   "宮城", "秋田", "山形", "福島", "東京", "神奈", "埼玉", "千葉", "茨城",
        "栃木", "群馬", "山梨",   "新潟", "長野", "富山", "石川", "福井", "愛知", "岐阜", "静岡", "三重",
        "大阪", "兵庫", "京都府", "滋賀", "奈良", "和歌", "鳥取", "島根", "岡山", "広島", "山口", "徳島",
        "香川", "愛媛", "高知",   "福岡", "佐賀", "長崎", "熊本", "大分", "宮崎", "鹿児", "沖縄"};
    return keys;
}

const std::vector<std::string>& TradeSortKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int t = 0; t < kTradeCount; ++t) k.push_back(ProTech(t));
        return k;
    }();
    return keys;
}

std::vector<std::string> DoSort(const std::vector<std::string>& lines, const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    AppendInKeyOrder(lines.begin(), lines.end(), keys, out);
    return out;
}

std::vector<std::string> DoSortfwd(const std::vector<std::string>& lines) {
    return GroupedSort(lines, PrefectureSortKeys(), TradeSortKeys());
}

std::vector<std::string> DoSortbkwd(const std::vector<std::string>& lines) {
    return GroupedSort(lines, TradeSortKeys(), PrefectureSortKeys());
}

void SortByPrefecture(std::vector<std::string>& lines, MemberSortMarks& marks) {
    if (marks.prefecture && marks.trade) return;
    lines = marks.trade ? DoSortbkwd(lines) : DoSort(lines, PrefectureSortKeys());
    marks.prefecture = true;
}

void SortByTrade(std::vector<std::string>& lines, MemberSortMarks& marks) {
    if (marks.prefecture && marks.trade) return;
    lines = marks.prefecture ? DoSortfwd(lines) : DoSort(lines, TradeSortKeys());
    marks.trade = true;
}

std::string MemberPage(const MVMain& site, int workState, std::string_view line) {
    const std::size_t id = line.find(kIdMark);
    if (id == std::string_view::npos) return {};
    const std::string number(line.substr(id + kIdMark.size()));
    const std::string file = number + (Holds(line, "匿") ? "handle.htm" : "real.htm");
    return PublicPage(site.PublicPageBase(), {site.BlockCode, workState == kWorkContractors ? "OR" : "OG"},
                      file);
}

}  // namespace tesk
