#pragma once
// Byte-level reading and writing of the exchange server's Shift-JIS texts: the aligned search,
// key lookup in a reply and the wire encoding of request bodies.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tesk {

// The two-byte separator that ends every field of a request and a reply.
inline constexpr std::string_view kFieldEnd = "\\;";

// A Shift-JIS text with the class of each of its bytes, worked out once for all the searches on
// it: a reply is read key by key.
class SjisBytes {
  public:
    enum class ByteClass : unsigned char { Single, Lead, Trail };

    SjisBytes() = default;
    explicit SjisBytes(std::string text);

    const std::string& Text() const { return text_; }
    const std::vector<ByteClass>& Classes() const { return classes_; }
    // PosSearch in the text from byte `from` (a character boundary) on; the position counts
    // from the text's start.
    std::size_t Pos(std::string_view needle, std::size_t from = 0) const;
    // KeySearch and ValueAfterKey in the text.
    std::size_t Key(std::string_view key) const;
    std::string ValueAfter(std::string_view key) const;
    bool EndsInBackslash() const;

  private:
    template <typename Accept>
    std::size_t Search(std::string_view needle, std::size_t from, Accept accept) const;

    std::string text_;
    std::vector<ByteClass> classes_;
};

// 1-based byte position of the first occurrence of needle in haystack that starts and ends on
// Shift-JIS character boundaries (both judged from the start of their own text), or 0. The
// whole haystack is searched.
std::size_t PosSearch(std::string_view needle, std::string_view haystack);

// 1-based position of the key where it begins a key of its own: an aligned occurrence that is
// not the tail of a longer key ("State:" inside "BidState:", "1msgDate:" inside "11msgDate:"),
// or 0.
std::size_t KeySearch(std::string_view key, std::string_view reply);

// The Shift-JIS value after the key up to its aligned "\;"; empty when the key is absent, the
// separator missing or the value empty.
std::string ValueAfterKey(std::string_view reply, std::string_view key);

// The numbered keys of a reply (a number in decimal before a name: "12msgDate:"), found in one
// pass over the reply from the first key numbered 1 on. Each key and its value are the ones that
// KeySearch and ValueAfterKey find in that part of the reply.
class NumberedKeys {
  public:
    // `names` in Shift-JIS, each beginning with a byte that is no digit. The reply must outlive
    // the keys.
    NumberedKeys(const SjisBytes& reply, const std::vector<std::string>& names);

    // Whether the reply holds any of the names with this number.
    bool Has(int number) const;
    // The Shift-JIS value of names[name] with this number; empty as ValueAfterKey gives it.
    std::string Value(int number, std::size_t name) const;

  private:
    std::size_t ValueAt(int number, std::size_t name) const;

    std::string_view reply_;
    std::size_t names_ = 0;
    std::unordered_map<std::size_t, std::size_t> rows_;  // number -> its first entry in valueAt_
    std::vector<std::size_t> valueAt_;                   // [row + name]: where the value begins
    std::vector<std::size_t> fieldEnds_;                 // the aligned "\;" in order
};

// True when the text ends in a single-byte "\" (a trail byte 0x5C of a double-byte character
// does not count).
bool EndsInBackslash(std::string_view sjis);

// URL encoding byte by byte: ASCII letters and digits pass, a space becomes "+", every other
// byte becomes "%" and two lower-case hexadecimal digits.
std::string UrlEncodeBytes(std::string_view bytes);

// A count, digit or index of a reply: the decimal value of the whole text, or 0 when the text is
// not a number (empty, signs, other characters, out of range).
int ReplyNumber(std::string_view text);

}  // namespace tesk
