#include "core/state/Settings.h"

#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr std::string_view kLineBlanks = " \t\r";

bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::string ReadSharedSetting(std::string_view key, std::string_view defaultValue) {
    auto path = FindFileNoCase(AppState().ProgDir, kSharedSettingsFileName);
    if (!path) return std::string(defaultValue);
    auto bytes = TryReadWholeFile(*path);
    if (!bytes) return std::string(defaultValue);
    const std::string text = SjisToUtf8(*bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos ||
            !SameKey(Trim(line.substr(0, eq), kLineBlanks), Trim(key, kLineBlanks)))
            continue;
        std::string_view value = Trim(line.substr(eq + 1), kLineBlanks);
        return value.empty() ? std::string(defaultValue) : std::string(value);
    }
    return std::string(defaultValue);
}

}  // namespace tesk
