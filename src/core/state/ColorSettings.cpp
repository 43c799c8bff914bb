#include "core/state/ColorSettings.h"

#include <charconv>
#include <cstdint>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The first two lines of the text; a line ends at CR LF, LF or CR.
std::pair<std::string_view, std::string_view> FirstTwoLines(std::string_view text) {
    auto take = [&text] {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
        }
        return line;
    };
    std::string_view first = take();
    return {first, take()};
}

// The general decimal text of a real: up to 15 significant digits, an exponent written as
// "E" and its plain decimal value (1E20, 1.5E-5).
std::string GeneralText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    std::size_t e = s.find('e');
    if (e == std::string::npos) return s;
    std::string mantissa = s.substr(0, e);
    int exponent = 0;
    std::string_view digits(s.data() + e + 1, s.size() - e - 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    return mantissa + "E" + std::to_string(exponent);
}

}  // namespace

std::optional<Color> ParseColorNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i < text.size() && text[i] == '$') {
        bool negative = text[0] == '-';
        std::string_view hex = text.substr(i + 1);
        if (hex.empty() || hex.size() > 8) return std::nullopt;
        uint32_t v = 0;
        for (char c : hex) {
            int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        return negative ? 0u - v : v;
    }
    auto v = ParseInt32(text);
    if (!v) return std::nullopt;
    return static_cast<Color>(*v);
}

void ReadColorSettings(const std::filesystem::path& progDir) {
    SettingsState& st = Settings();
    st.PlanBackColor = kDefaultPlanBackColor;
    st.MessageBackColor = kDefaultMessageBackColor;
    auto path = FindFileNoCase(progDir, kColorFileName);
    if (!path) return;
    auto text = TryReadWholeFile(*path);
    if (!text) return;
    auto [plan, message] = FirstTwoLines(*text);
    if (auto c = ParseColorNumber(plan)) st.PlanBackColor = *c;
    if (auto c = ParseColorNumber(message)) st.MessageBackColor = *c;
}

void WriteColorSettings(const std::filesystem::path& progDir) {
    const SettingsState& st = Settings();
    // A colour is a signed 32-bit number in the file, so "-1" or "$FFFFFFFF" reads back as written.
    std::string text = std::to_string(static_cast<int32_t>(st.PlanBackColor)) + "\r\n" +
                       std::to_string(static_cast<int32_t>(st.MessageBackColor)) + "\r\n" +
                       GeneralText(st.ColorExtra) + "\r\n";
    WriteFileAtomic(ResolveFileNoCase(progDir, kColorFileName), text);
}

}  // namespace tesk
