#include "core/dbreport/PrintSettings.h"

#include <charconv>

#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/dbreport/TeskData.h"

namespace tesk {

namespace {

constexpr std::size_t kRebarUnitLine = 5;

}  // namespace

PrintSettingsRecord Read_Data(const std::filesystem::path& folder, std::string_view projectName) {
    PrintSettingsRecord settings;
    const std::string where = ProjectOwner(projectName) + kPrintSettingsFile;
    std::optional<std::string> text;
    try {
        text = ReadIfPresent(folder, kPrintSettingsFile);
    } catch (const FileError&) {
        throw DbError(where + " を読めません。");
    }
    if (!text) return settings;
    std::string_view rest = *text;
    for (std::size_t line = 0; line < settings.Values.size(); ++line) {
        if (rest.empty()) throw DbError(where + " の行が足りません。");
        const std::size_t end = rest.find('\n');
        const std::string_view field = Trim(rest.substr(0, end), kBlankOrControl);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || ec != std::errc() || ptr != field.data() + field.size())
            throw DbError(where + " の " + std::to_string(line + 1) + " 行目が整数ではありません。");
        settings.Values[line] = value;
    }
    return settings;
}

bool Data_Check(const PrintSettingsRecord& first, const PrintSettingsRecord& second) {
    if (first.Values[kRebarUnitLine] == second.Values[kRebarUnitLine]) return true;
    ShowRebarUnitMismatch(first.Name, second.Name);
    return false;
}

void ShowRebarUnitMismatch(std::string_view firstName, std::string_view secondName) {
    Messages().Error(std::string(firstName) + "と、\r\r" + std::string(secondName) + "は、\r\r" +
                     "鉄筋出力単位（Ｋｇ / ｍ）の設定が同一ではありません。\r\r" +
                     "鉄筋出力単位（Ｋｇ / ｍ）の設定を同一にして、\r\r" +
                     "積算基準処理を実行後、再度出力して下さい。\r\r");
}

}  // namespace tesk
