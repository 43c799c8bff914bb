#include "core/exchange/ExchangeTables.h"

#include <array>
#include <cstdio>

#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

constexpr std::size_t kTradeColumnBytes = 14;

constexpr std::array<std::string_view, kTradeCount> kTrades = {
    "総合建設",   "土木",          "建築",         "測量",           "設計",
    "構造計算",   "CAD",           "積算",         "鉄筋",           "型枠",
    "仮設",       "電気設備",      "管工事",       "内外装",         "解体",
    "産業廃棄物", "運搬",          "現場管理",     "現場支援(労務)", "現場支援(事務)",
    "資材(鋼材)", "資材(型枠)",    "資材(ｺﾝｸﾘｰﾄ)", "資材(内外装)",   "ﾘｰｽ/ﾚﾝﾀﾙ",
    "物品販売",   "ｺﾝﾋﾟｭｰﾀ(ﾊｰﾄﾞ)", "ｺﾝﾋﾟｭｰﾀ(ｿﾌﾄ)", "その他"};

}  // namespace

const std::vector<ExchangeBlock>& ExchangeBlocks() {
    static const std::vector<ExchangeBlock> blocks = {
        {"モルボ（九州・沖縄）",
         "B00",
         {"九州・沖縄", "福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"}},
        {"モルボ（中国）", "B01", {"中国", "鳥取県", "島根県", "岡山県", "広島県", "山口県"}},
        {"モルボ（四国）", "B02", {"四国", "徳島県", "香川県", "愛媛県", "高知県"}},
        {"モルボ（近畿）", "B03", {"近畿", "大阪府", "兵庫県", "京都府", "滋賀県", "奈良県", "和歌山県"}},
        {"モルボ（東海）", "B04", {"東海", "愛知県", "岐阜県", "静岡県", "三重県"}},
        {"モルボ（北信越）", "B05", {"北信越", "新潟県", "長野県", "富山県", "石川県", "福井県"}},
        {"モルボ（関東）",
         "B06",
         {"関東", "東京都", "神奈川県", "埼玉県", "千葉県", "茨城県", "栃木県", "群馬県", "山梨県"}},
        {"モルボ（東北）", "B07", {"東北", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県"}},
        {"モルボ（北海道）", "B08", {"北海道", "道北", "道東", "道央", "道南"}},
    };
    return blocks;
}

std::string_view TradeName(int trade) {
    if (trade < 0 || trade >= kTradeCount) return {};
    return kTrades[static_cast<std::size_t>(trade)];
}

std::string ProTech(int trade) {
    std::string name(TradeName(trade));
    if (name.empty()) return name;
    const std::size_t bytes = SjisLength(name);
    if (bytes < kTradeColumnBytes) name.append(kTradeColumnBytes - bytes, ' ');
    return name;
}

std::string TradeItem(int trade) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d: ", trade);
    return number + std::string(TradeName(trade));
}

const std::vector<std::string_view>& Prefectures() {
    static const std::vector<std::string_view> prefectures = {
        "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県",   "福島県", "茨城県",
        "栃木県", "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県",
        "石川県", "福井県", "山梨県", "長野県", "岐阜県", "静岡県",   "愛知県", "三重県",
        "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県", "鳥取県", "島根県",
        "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県",   "高知県", "福岡県",
        "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
    return prefectures;
}

std::string MemberStatusText(int side) {
    static constexpr std::string_view kSides[] = {"発注サイド", "受注サイド", "受発注サイド"};
    if (side < 0 || side > 2) return "登録形態：";
    return "登録形態：" + std::string(kSides[side]);
}

std::string MemberProTechText(std::string_view careerItem) {
    // The item's first four characters are ASCII: two digits, the colon and the space.
    return "登録分野：" + std::string(careerItem.size() > 4 ? careerItem.substr(4) : std::string_view());
}

}  // namespace tesk
