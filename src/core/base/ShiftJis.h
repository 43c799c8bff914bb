#pragma once
// Shift-JIS (code page 932) on disk, UTF-8 in memory. Every text that reaches a file goes
// through these routines, so that one codec decides what a byte means.

#include <cstddef>
#include <string>
#include <string_view>

namespace tesk {

// Decodes Shift-JIS leniently: a byte sequence that is not valid code page 932 becomes "?"
// instead of failing, so that a damaged record never stops a read.
std::string SjisToUtf8(std::string_view sjis);

// True when every byte sequence of the text is valid code page 932 (nothing would become "?").
bool IsSjisDecodable(std::string_view sjis);

// Encodes UTF-8 as Shift-JIS; a character that code page 932 cannot hold becomes "?".
// Entry fields refuse such characters beforehand (IsSjisEncodable).
std::string Utf8ToSjis(std::string_view utf8);

// True when every character of the text has a Shift-JIS form.
bool IsSjisEncodable(std::string_view utf8);

// Length of the text in Shift-JIS bytes (a double-byte character counts 2).
std::size_t SjisLength(std::string_view utf8);

// The longest head of the text whose Shift-JIS form takes at most maxBytes bytes; a
// double-byte character is never split.
std::string SjisCut(std::string_view utf8, std::size_t maxBytes);

// Byte-level cut of Shift-JIS text on a character boundary.
std::string_view SjisCutBytes(std::string_view sjis, std::size_t maxBytes);

// True when the byte opens a double-byte Shift-JIS character.
constexpr bool IsSjisLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace tesk
