#include "core/exchange/ExchangeText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/base/ShiftJis.h"

namespace tesk {

using ByteClass = SjisBytes::ByteClass;

namespace {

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

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Whether the needle's bytes lie on the same classes at `at`, and the byte after it is not the
// trail of a character the needle cut.
bool AlignedAt(const std::vector<ByteClass>& hay, std::size_t at, const std::vector<ByteClass>& pin) {
    for (std::size_t k = 0; k < pin.size(); ++k)
        if (hay[at + k] != pin[k]) return false;
    return at + pin.size() >= hay.size() || hay[at + pin.size()] != ByteClass::Trail;
}

// Whether a Latin key may begin at `at`: the text's start, a double-byte character before it, or
// a single byte that cannot belong to a key.
bool LatinKeyBoundary(std::string_view s, const std::vector<ByteClass>& hay, std::size_t at) {
    return at == 0 || hay[at - 1] != ByteClass::Single || !IsKeyByte(static_cast<unsigned char>(s[at - 1]));
}

}  // namespace

SjisBytes::SjisBytes(std::string text) : text_(std::move(text)), classes_(ByteClasses(text_)) {}

template <typename Accept>
std::size_t SjisBytes::Search(std::string_view needle, std::size_t from, Accept accept) const {
    if (needle.empty() || from >= text_.size()) return 0;
    const std::vector<ByteClass> pin = ByteClasses(needle);
    const std::string_view hay = text_;
    for (std::size_t at = hay.find(needle, from); at != std::string_view::npos; at = hay.find(needle, at + 1))
        if (AlignedAt(classes_, at, pin) && accept(at)) return at + 1;
    return 0;
}

std::size_t SjisBytes::Pos(std::string_view needle, std::size_t from) const {
    return Search(needle, from, [](std::size_t) { return true; });
}

std::size_t SjisBytes::Key(std::string_view key) const {
    return Search(key, 0, [&](std::size_t at) {
        if (IsKeyByte(static_cast<unsigned char>(key.front()))) return LatinKeyBoundary(text_, classes_, at);
        // A double-byte character before a double-byte key extends it.
        return at == 0 || classes_[at - 1] == ByteClass::Single;
    });
}

std::string SjisBytes::ValueAfter(std::string_view key) const {
    const std::size_t at = Key(key);
    if (at == 0) return {};
    // The key ends on a character boundary: the classes from there are those of the rest alone.
    const std::size_t from = at - 1 + key.size();
    const std::size_t end = Pos(kFieldEnd, from);
    if (end <= from + 1) return {};
    return text_.substr(from, end - 1 - from);
}

bool SjisBytes::EndsInBackslash() const {
    return !text_.empty() && text_.back() == '\\' && classes_.back() == ByteClass::Single;
}

std::size_t PosSearch(std::string_view needle, std::string_view haystack) {
    return SjisBytes(std::string(haystack)).Pos(needle);
}

std::size_t KeySearch(std::string_view key, std::string_view reply) {
    return SjisBytes(std::string(reply)).Key(key);
}

std::string ValueAfterKey(std::string_view reply, std::string_view key) {
    return SjisBytes(std::string(reply)).ValueAfter(key);
}

NumberedKeys::NumberedKeys(const SjisBytes& text, const std::vector<std::string>& names)
    : reply_(text.Text()), names_(names.size()) {
    const std::string_view reply = reply_;
    const std::vector<ByteClass>& hay = text.Classes();
    const std::vector<ByteClass> end = ByteClasses(kFieldEnd);
    for (std::size_t at = reply.find(kFieldEnd); at != std::string_view::npos;
         at = reply.find(kFieldEnd, at + 1))
        if (AlignedAt(hay, at, end)) fieldEnds_.push_back(at);

    struct Hit {
        std::size_t number, name, keyAt, valueAt;
    };
    constexpr std::size_t kLongestNumber = 9;
    std::vector<Hit> hits;
    for (std::size_t n = 0; n < names.size(); ++n) {
        const std::string_view name = names[n];
        const std::vector<ByteClass> pin = ByteClasses(name);
        for (std::size_t at = reply.find(name); at != std::string_view::npos; at = reply.find(name, at + 1)) {
            if (at == 0 || !AlignedAt(hay, at, pin)) continue;
            // The number: the digits before the name, as a key of its own (no leading zero).
            std::size_t from = at;
            while (from > 0 && at - from <= kLongestNumber && hay[from - 1] == ByteClass::Single &&
                   IsDigit(static_cast<unsigned char>(reply[from - 1])))
                --from;
            if (from == at || at - from > kLongestNumber || (reply[from] == '0') ||
                !LatinKeyBoundary(reply, hay, from))
                continue;
            std::size_t number = 0;
            for (std::size_t i = from; i < at; ++i)
                number = number * 10 + static_cast<std::size_t>(reply[i] - '0');
            hits.push_back({number, n, from, at + name.size()});
        }
    }
    // The messages begin at the first key numbered 1; keys before it are not theirs.
    std::size_t first = std::string_view::npos;
    for (const Hit& h : hits)
        if (h.number == 1) first = std::min(first, h.keyAt);
    if (first == std::string_view::npos) return;
    for (const Hit& h : hits) {
        if (h.keyAt < first) continue;
        const auto [row, added] = rows_.try_emplace(h.number, valueAt_.size());
        if (added) valueAt_.resize(valueAt_.size() + names_, std::string_view::npos);
        std::size_t& slot = valueAt_[row->second + h.name];
        if (slot == std::string_view::npos || h.valueAt < slot) slot = h.valueAt;
    }
}

std::size_t NumberedKeys::ValueAt(int number, std::size_t name) const {
    const auto row = number < 1 ? rows_.end() : rows_.find(static_cast<std::size_t>(number));
    return row == rows_.end() || name >= names_ ? std::string_view::npos : valueAt_[row->second + name];
}

bool NumberedKeys::Has(int number) const {
    for (std::size_t n = 0; n < names_; ++n)
        if (ValueAt(number, n) != std::string_view::npos) return true;
    return false;
}

std::string NumberedKeys::Value(int number, std::size_t name) const {
    const std::size_t at = ValueAt(number, name);
    if (at == std::string_view::npos) return {};
    const auto end = std::lower_bound(fieldEnds_.begin(), fieldEnds_.end(), at);
    if (end == fieldEnds_.end() || *end == at) return {};
    return std::string(reply_.substr(at, *end - at));
}

bool EndsInBackslash(std::string_view sjis) { return SjisBytes(std::string(sjis)).EndsInBackslash(); }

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
