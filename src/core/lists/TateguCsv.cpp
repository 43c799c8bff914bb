#include "core/lists/TateguCsv.h"

#include <optional>
#include <unordered_set>

#include "core/base/BaseSub.h"
#include "core/base/CsvField.h"
#include "core/base/ShiftJis.h"
#include "core/lists/TateguEntry.h"

namespace tesk {
namespace {

constexpr std::size_t kShapeField = 0, kNameField = 1, kSizeField = 2, kFlagField = 7, kWallBeamField = 8;
constexpr std::size_t kFields = 9;

// The fields of a line, trimmed; nullopt when a quoted field is not closed.
std::optional<std::vector<std::string>> Fields(std::string_view line) {
    std::optional<std::vector<std::string>> fields = SplitCsvLine(line);
    if (fields)
        for (std::string& f : *fields) f = std::string(Trim(f, kBlankOrControl));
    return fields;
}

bool IsBlank(std::string_view s) { return Trim(s, kBlankOrControl).empty(); }

// The row of one line, or the reason it is refused.
const char* TakeLine(std::string_view sjis, TateguRow& row) {
    if (!IsSjisDecodable(sjis)) return kTateguCsvBytesMessage;
    const auto fields = Fields(SjisToUtf8(sjis));
    if (!fields) return kTateguCsvQuoteMessage;
    const std::vector<std::string>& f = *fields;
    for (std::size_t k = kFields; k < f.size(); ++k)
        if (!IsBlank(f[k])) return kTateguCsvManyMessage;

    const TateguCellCheck shape = CheckTateguShape(f[kShapeField]);
    if (shape.Message) return shape.Message;
    row.Type.Shape = shape.Text;
    const int sizes = TateguLastSizeCol(shape.Text) - kTateguSizeCol + 1;
    if (f.size() < kSizeField + static_cast<std::size_t>(sizes)) return kTateguCsvFewMessage;

    row.Type.Name = f[kNameField];
    if (const char* message = TateguNameMessage(CheckTateguNameText(row.Type.Name))) return message;
    for (int k = 0; k < kTateguSizeCount; ++k) {
        const std::size_t at = kSizeField + static_cast<std::size_t>(k);
        const std::string_view typed = at < f.size() ? std::string_view(f[at]) : std::string_view();
        if (k >= sizes && IsBlank(typed)) continue;  // a size the shape does not take stays empty
        const TateguCellCheck size = CheckTateguSize(typed);
        if (size.Message) return size.Message;
        row.Type.Sizes[static_cast<std::size_t>(k)] = size.Text;
    }
    row.Hokyo.Flag = TateguFlagText(kFlagField < f.size() ? f[kFlagField] : "");
    if (kWallBeamField < f.size()) row.WallBeam.Name = f[kWallBeamField];
    return nullptr;
}

// A message on one line of the list.
std::string OneLine(std::string_view message) {
    std::string out;
    for (char c : message)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

TateguCsvResult ImportTateguCsv(std::string_view sjis, TateguRows& rows) {
    TateguCsvResult result;
    const std::vector<std::string_view> lines = SplitTextLines(sjis);
    std::unordered_set<std::string> types;  // name and wall beam of the rows taken
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && lines[0].find(Utf8ToSjis("建具名称")) != std::string_view::npos) continue;
        if (IsBlank(lines[i])) continue;
        TateguRow row;
        const char* why = TakeLine(lines[i], row);
        if (!why && !types.insert(row.Type.Name + '\0' + row.WallBeam.Name).second)
            why = kTateguDuplicateMessage;
        if (!why && result.Count >= kTateguRows) why = kTateguCsvFullMessage;
        if (why) {
            result.Rejected.push_back(std::to_string(i + 1) + "行目：" + OneLine(why));
            continue;
        }
        rows[static_cast<std::size_t>(result.Count++)] = std::move(row);
    }
    return result;
}

std::string TateguCsvRejectedText(const std::vector<std::string>& rejected) {
    std::string text = kTateguCsvRejectedMessage;
    for (std::size_t i = 0; i < rejected.size() && i < kTateguCsvListedLines; ++i)
        text += "\r\n" + rejected[i];
    if (rejected.size() > kTateguCsvListedLines)
        text += "\r\nほか" + std::to_string(rejected.size() - kTateguCsvListedLines) + "行";
    return text;
}

}  // namespace tesk
