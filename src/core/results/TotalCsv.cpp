#include "core/results/TotalCsv.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

const std::array<const char*, kEarthItems> kLevel2EarthLabels{
    "捨コン,", "捨コン型枠長,", "地業,", "ﾗｯﾌﾟﾙコン,", "ﾗｯﾌﾟﾙ型枠,",
    "根伐,",   "盛土,",         "鋤取,", "埋戻,",      "残土,"};
const std::array<const char*, kEarthItems> kLevel34EarthLabels{
    "  捨コン,", "捨ｺﾝ型枠長,", "   地業,", "  ﾗｯﾌﾟﾙｺﾝ,", " ﾗｯﾌﾟﾙ型枠,",
    "  根伐,",   "  盛土,",     "  鋤取,",  "  埋戻,",    "  残土,"};

namespace {

// The first bar row 0..100 whose diameter name is `name`.
std::optional<int32_t> BarRowNamed(std::string_view name) {
    for (int32_t k = 0; k <= 100; ++k) {
        std::string dia;
        BarDiaName(k, 0, dia);
        if (dia == name) return k;
    }
    return std::nullopt;
}

}  // namespace

double FigureValue(std::string_view text) { return ParseReal(text).value_or(0); }

std::string BlankWhenZero(std::string_view text) {
    return IsZeroValue(text) ? std::string() : std::string(text);
}

bool IsListed(std::string_view text) { return !text.empty() && text != "0.00"; }
bool IsZeroValue(std::string_view text) { return FigureValue(text) == 0; }
bool IsWeldPresent(std::string_view text) { return text != "0.0" && std::fabs(FigureValue(text)) > 0.005; }

std::string PartName(int32_t bui, bool gbSeparate, bool shortSlabOnGrade) {
    static constexpr std::array<const char*, 12> kNames{
        "基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱", "大梁", "小梁", "床", "土間", "壁", "階段"};
    if (bui < 0 || bui >= kReportRows) return {};
    if (bui >= 12) return Defaults().ZatsuNames[static_cast<std::size_t>(bui - 12)];
    if (!gbSeparate && (bui == 3 || bui == 6)) return bui == 3 ? "地中梁" : "梁";
    if (!gbSeparate && (bui == 4 || bui == 7)) return "＊＊＊";
    if (bui == 9 && !shortSlabOnGrade) return "土間スラブ";
    return kNames[static_cast<std::size_t>(bui)];
}

std::string MemberTypePartName(int32_t type) {
    static constexpr std::array<const char*, 8> kNames{"基礎",   "基礎柱", "柱", "梁",
                                                       "耐圧版", "床",     "壁", "階段"};
    if (type >= 1 && type <= 8) return kNames[static_cast<std::size_t>(type - 1)];
    if (type >= 9 && type <= 11) return Defaults().ZatsuNames[static_cast<std::size_t>(type - 9)];
    return {};
}

std::vector<int32_t> MemberTypePasses(int32_t type) {
    static constexpr std::array<std::array<int32_t, 4>, 12> kPasses{{{},
                                                                     {0, -1},
                                                                     {1, -1},
                                                                     {5, -1},
                                                                     {3, 4, 6, 7},
                                                                     {2, -1},
                                                                     {8, 9, -1},
                                                                     {10, -1},
                                                                     {11, -1},
                                                                     {12, -1},
                                                                     {13, -1},
                                                                     {14, -1}}};
    std::vector<int32_t> rows;
    for (int32_t t = type == 0 ? 1 : type; t <= (type == 0 ? 11 : type); ++t) {
        if (t < 1 || t > 11) break;
        for (int32_t b : kPasses[static_cast<std::size_t>(t)]) {
            if (b < 0) break;
            rows.push_back(b);
        }
    }
    return rows;
}

std::string RebarFigure(std::string_view text, bool kgOutput, bool tonDisplay) {
    if (kgOutput && tonDisplay) return FloatToStr3(static_cast<float>(FigureValue(text) / 1000));
    return std::string(text);
}

std::string RebarFigureOrBlank(std::string_view text, bool kgOutput, bool tonDisplay) {
    return IsZeroValue(text) ? std::string() : RebarFigure(text, kgOutput, tonDisplay);
}

std::string RebarWeight(const std::array<TotalCell, kBarRowSlots>& rows, bool kgOutput, bool single) {
    const std::array<float, 101>& weights = Defaults().MxRangeData.UnitWeights;
    std::string sum = "0.00";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double cell = FigureValue(rows[i].View());
        const double v = FigureValue(sum) + (kgOutput ? cell : cell * weights[i + 1]);
        sum = single ? FloatToStrUp2(static_cast<float>(v)) : DoubleToStrUp2(v);
    }
    return sum;
}

std::string WeldCount(const std::array<TotalCell, kWeldSlots>& kinds, bool oneDecimal) {
    std::string sum = "0.00";
    for (const TotalCell& c : kinds) {
        const float v = static_cast<float>(FigureValue(sum) + FigureValue(c.View()));
        sum = oneDecimal ? FloatToStrUp1(v) : FloatToStrUp2(v);
    }
    return sum;
}

std::string_view WeldCountCut(std::string_view text) {
    const std::size_t at = text.find(".0");
    return at == std::string_view::npos ? text : text.substr(0, at);
}

std::string WeldCountOrBlank(std::string_view text) {
    return IsZeroValue(text) ? std::string() : std::string(WeldCountCut(text));
}

std::vector<int32_t> SelectColumns(const std::vector<std::string_view>& texts) {
    std::vector<int32_t> columns;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (IsListed(texts[i])) columns.push_back(static_cast<int32_t>(i));
    return columns;
}

std::vector<int32_t> SelectWeldColumns(const std::array<TotalCell, kWeldSlots>& welds,
                                       const GasStringTable& labels) {
    constexpr int32_t kUnmatched = 110000;
    std::vector<std::pair<int32_t, int32_t>> keyed;  // (key, kind), kept in key order
    for (int32_t w = 1; w <= kWeldSlots; ++w) {
        if (!IsWeldPresent(welds[static_cast<std::size_t>(w - 1)].View())) continue;
        const std::string label = labels.Slots[static_cast<std::size_t>(w - 1)].Text();
        const std::size_t slash = label.find('/');
        const std::string_view whole(label);
        const std::string_view a = whole.substr(0, slash);
        const std::string_view b = slash == std::string::npos ? std::string_view() : whole.substr(slash + 1);
        int32_t key = kUnmatched;
        if (const auto k = BarRowNamed(a)) key = 1000 * *k;
        if (!b.empty())
            if (const auto k = BarRowNamed(b)) key += *k;
        auto at = keyed.begin();
        while (at != keyed.end() && at->first <= key) ++at;
        keyed.insert(at, {key, w});
    }
    std::vector<int32_t> kinds;
    for (const auto& [key, w] : keyed) kinds.push_back(w);
    return kinds;
}

namespace {

WrittenCsvFiles*& CurrentCsvLog() {
    static WrittenCsvFiles* log = nullptr;
    return log;
}

}  // namespace

WrittenCsvFiles::WrittenCsvFiles() : outer_(CurrentCsvLog()) { CurrentCsvLog() = this; }

WrittenCsvFiles::~WrittenCsvFiles() { CurrentCsvLog() = outer_; }

std::string WrittenCsvFiles::DoneMessage() const {
    if (paths_.size() == 1) return paths_[0].string() + " を作成しました。";
    std::string text;
    for (const std::filesystem::path& p : paths_) text += p.string() + "\r\n";
    return text + "を作成しました。";
}

bool WriteCsvFile(const std::filesystem::path& workDir, std::string_view name, std::string_view utf8) {
    const std::optional<std::filesystem::path> path = FileInFolder(workDir, name);
    if (!path) {
        Messages().Error(std::string(kBadFileNameMessage) + "\r" + std::string(name));
        return false;
    }
    try {
        WriteFileAtomic(*path, Utf8ToSjis(std::string(utf8) + "\r\n"));
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(*path, ec);
    if (ec) full = *path;
    for (WrittenCsvFiles* log = CurrentCsvLog(); log != nullptr; log = log->outer_)
        if (std::find(log->paths_.begin(), log->paths_.end(), full) == log->paths_.end())
            log->paths_.push_back(full);
    return true;
}

}  // namespace tesk
