#pragma once
// Byte-level reading and writing of the exchange server's Shift-JIS texts: the aligned search,
// key lookup in a reply and the wire encoding of request bodies.

#include <cstddef>
#include <string>
#include <string_view>

namespace tesk {

// The two-byte separator that ends every field of a request and a reply.
inline constexpr std::string_view kFieldEnd = "\\;";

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
