#include "core/app/HistMenu.h"

#include <algorithm>
#include <cstdint>

#include "core/base/EntryCheck.h"
#include "core/base/Registry.h"

namespace tesk {
namespace {

// Next code point of UTF-8 text; a byte that does not start a valid sequence stands for
// itself (above the Unicode range, so it never equals a character).
char32_t NextChar(std::string_view s, std::size_t& i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n = c < 0x80             ? 1
                    : (c & 0xE0) == 0xC0 ? 2
                    : (c & 0xF0) == 0xE0 ? 3
                    : (c & 0xF8) == 0xF0 ? 4
                                         : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return 0x110000 + c;
    }
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0x110000 + c;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    i += n;
    return cp;
}

// Lower case of the letters Shift-JIS can hold in both cases: ASCII, full-width Latin,
// Greek and Cyrillic.
char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= U'Ａ' && c <= U'Ｚ') return c + 0x20;
    if (c >= U'Α' && c <= U'Ω' && c != 0x3A2) return c + 0x20;
    if (c >= U'А' && c <= U'Я') return c + 0x20;
    if (c == U'Ё') return U'ё';
    return c;
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (FoldCase(NextChar(a, i)) != FoldCase(NextChar(b, j))) return false;
    }
    return i == a.size() && j == b.size();
}

std::string EntryName(int n) { return "H" + std::to_string(n); }

}  // namespace

void THistoryList::AddToTop(std::string_view text) {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const std::string& s) { return SameTextNoCase(s, text); });
    if (it != items_.end()) {
        std::rotate(items_.begin(), it, it + 1);
        return;
    }
    items_.insert(items_.begin(), std::string(text));
    Trim();
}

void THistoryList::Trim() {
    if (items_.size() > static_cast<std::size_t>(Capacity)) items_.resize(Capacity);
}

std::string HistoryCaption(int index, int shown, std::string_view folder) {
    const std::size_t width = std::to_string(shown - 1).size() + 2;
    std::string caption = "&" + std::to_string(index) + " ";
    if (caption.size() < width) caption.insert(0, width - caption.size(), ' ');
    for (char c : folder) {
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

void LoadHistory(THistoryList& list, std::string_view key) {
    list.Clear();
    Registry& reg = CurrentRegistry();
    int32_t count = 0;
    if (auto text = reg.ReadString(key, "Count")) count = ParseInt32(*text).value_or(0);
    // Only the newest entries fit the list; a damaged count must not mean a billion reads.
    count = std::min(count, THistoryList::Capacity);
    // From the oldest to the newest, so that "H0" ends on top and duplicates collapse.
    for (int32_t n = count - 1; n >= 0; --n) list.AddToTop(reg.ReadString(key, EntryName(n)).value_or("BUG"));
}

void SaveHistory(const THistoryList& list, std::string_view key) {
    Registry& reg = CurrentRegistry();
    reg.WriteString(key, "Count", std::to_string(list.Count()));
    for (int n = 0; n < list.Count(); ++n) reg.WriteString(key, EntryName(n), list[n]);
}

}  // namespace tesk
