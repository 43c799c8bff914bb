#include "core/exchange/ExchangeText.h"

#include <charconv>
#include <vector>

#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

enum class ByteClass : unsigned char { Single, Lead, Trail };

std::vector<ByteClass> ByteClasses(std::string_view s) {
    std::vector<ByteClass> classes(s.size(), ByteClass::Single);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsSjisLeadByte(static_cast<unsigned char>(s[i]))) {
            classes[i] = ByteClass::Lead;
            if (i + 1 < s.size()) classes[++i] = ByteClass::Trail;
        }
    }
    return classes;
}

bool IsKeyByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Calls accept(position) for every aligned occurrence in order until it returns true; returns
// that 1-based position or 0.
template <typename Accept>
std::size_t AlignedSearch(std::string_view needle, std::string_view haystack, Accept accept) {
    if (needle.empty() || haystack.empty()) return 0;
    const std::vector<ByteClass> hay = ByteClasses(haystack);
    const std::vector<ByteClass> pin = ByteClasses(needle);
    for (std::size_t at = haystack.find(needle); at != std::string_view::npos;
         at = haystack.find(needle, at + 1)) {
        bool aligned = true;
        for (std::size_t k = 0; k < needle.size() && aligned; ++k) aligned = hay[at + k] == pin[k];
        // The byte after the match must not be the trail of a character the needle cut.
        if (aligned && at + needle.size() < haystack.size())
            aligned = hay[at + needle.size()] != ByteClass::Trail;
        if (aligned && accept(at, hay)) return at + 1;
    }
    return 0;
}

}  // namespace

std::size_t PosSearch(std::string_view needle, std::string_view haystack) {
    return AlignedSearch(needle, haystack, [](std::size_t, const auto&) { return true; });
}

std::size_t KeySearch(std::string_view key, std::string_view reply) {
    return AlignedSearch(key, reply, [&](std::size_t at, const std::vector<ByteClass>& hay) {
        if (at == 0) return true;
        const bool keyIsLatin = IsKeyByte(static_cast<unsigned char>(key.front()));
        if (hay[at - 1] == ByteClass::Single)
            return !(keyIsLatin && IsKeyByte(static_cast<unsigned char>(reply[at - 1])));
        return keyIsLatin;  // a double-byte character before a double-byte key extends it
    });
}

std::string ValueAfterKey(std::string_view reply, std::string_view key) {
    const std::size_t at = KeySearch(key, reply);
    if (at == 0) return {};
    const std::string_view rest = reply.substr(at - 1 + key.size());
    const std::size_t end = PosSearch(kFieldEnd, rest);
    if (end <= 1) return {};
    return std::string(rest.substr(0, end - 1));
}

bool EndsInBackslash(std::string_view sjis) {
    const std::vector<ByteClass> classes = ByteClasses(sjis);
    return !sjis.empty() && sjis.back() == '\\' && classes.back() == ByteClass::Single;
}

std::string UrlEncodeBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

int ReplyNumber(std::string_view text) {
    int value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace tesk
