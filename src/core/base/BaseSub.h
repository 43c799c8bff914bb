#pragma once
// Plain routines several windows share: text conversions and filling to a width, positions in
// double-byte text, file and folder walks with the progress window, registry access by a path,
// and fitting a text into a rectangle by its font size.
//
// Texts are UTF-8 in and out. Where a routine counts characters or positions, it counts the
// bytes of the text's Shift-JIS form (a double-byte character counts 2, 1-based positions,
// 0 for "not found"), and a double-byte character is never split: a cut through one drops it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class Canvas;

// Text --------------------------------------------------------------------------------------

// Half-width katakana (voiced marks folded in), ASCII letters, digits and symbols become their
// full-width forms; everything else is kept.
std::string ToFullWidth(std::string_view text);
// The text without the characters of `blanks` at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = " ");
// The blank and every control character, as the end of a typed name is cleaned.
inline constexpr std::string_view kBlankOrControl{
    "\0\x01\x02\x03\x04\x05\x06\x07\x08\t\n\x0b\x0c\r\x0e\x0f"
    "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f ",
    33};
// Only "0".."9", "." and a leading "-" of the text; "0" when nothing is left.
std::string KeepNumeric(std::string_view text);
// The value's general decimal text with "0"s in front, cut to its last n characters.
std::string ZeroPad(int32_t n, double value);
// The value with thousands separators and d decimals after a blank (the place of the currency
// sign: " 1,234.50", "- 1,234.50"), where format w.d gives the width w and the decimals d;
// right-aligned to w + d when it is not longer. Empty when blankIfZero is 1 and the value is 0.
std::string FormatAmount(uint8_t blankIfZero, double value, double format);
// n blanks + s, then its last n characters.
std::string RightAlign(std::string_view s, int32_t n);
// The last n characters of s (all of s when n is not smaller than its length).
std::string TakeRight(std::string_view s, int32_t n);
// Position of the first occurrence of needle in text; 0 when absent or needle is empty.
int32_t FindPos(std::string_view needle, std::string_view text);
// Position of the last occurrence of the single-byte character c; 0 when absent, and always 0
// when c is not exactly one single-byte character.
int32_t LastPos(std::string_view c, std::string_view text);

// Folders -----------------------------------------------------------------------------------

// The longest file or folder name the file system stores: bytes of its UTF-8 form.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// Whether a folder's entry is a plain file: a regular file, neither hidden (name starting with
// ".") nor a symbolic link.
bool IsPlainFile(const std::filesystem::directory_entry& entry);
// The plain files of the folder in directory order; empty when the folder cannot be listed.
std::vector<std::filesystem::path> PlainFiles(const std::filesystem::path& folder);
// The plain files whose names match the pattern ("*" any run, "?" one character, letters
// without regard to case; "name.*" also matches a name without extension).
std::vector<std::filesystem::path> MatchingPlainFiles(const std::filesystem::path& folder,
                                                      std::string_view pattern);
// True when the file name matches the pattern as MatchingPlainFiles matches it.
bool FileNameMatches(std::string_view pattern, std::string_view name);

// Free bytes of the file system that holds the path (or would hold it, when it does not exist
// yet); 0 when that cannot be found out.
uint64_t DiskFreeBytes(const std::filesystem::path& path);
std::string DiskFreeText(const std::filesystem::path& path);
// "1000 Byte", "4.8828 KB", "1.4648 MB" ...: at most 1024 of a unit, up to four decimals.
std::string DiskFreeTextOf(uint64_t bytes);
// The folder that holds the path (or would hold it) when it refuses writes (a read-only
// medium, no permission), else nullopt.
std::optional<std::filesystem::path> FolderRefusingWrites(const std::filesystem::path& path);

// Deletes the folder with everything in it (symbolic links are removed, never followed; a
// link or file given as the folder goes itself). True when nothing failed, also for a folder
// that does not exist. Throws FileError when the emptied folder itself cannot be removed.
bool DeleteFolderTree(const std::filesystem::path& folder);
// True when the path is a folder itself, not a link to one.
bool IsRealFolder(const std::filesystem::path& folder);
// Makes the path a real folder: a link, file or anything else in its place is removed as what
// it is first. False when no folder stands there afterwards.
bool MakeRealFolder(const std::filesystem::path& folder);
// Deletes a work folder under the progress window and reports a failure itself; false when
// the folder does not exist (nothing shown) or anything could not be deleted. A work folder
// that is a link or a file is removed itself.
bool ClearWorkFolder(const std::filesystem::path& folder);
// Deletes the plain files of the folder that match the pattern (none in a folder that is a
// link); once a deletion fails, the rest are left. True when none failed.
bool DeleteMatchingFiles(const std::filesystem::path& folder, std::string_view pattern, bool showProgress);
// Copies each matching plain file whose copy in target is missing or older (names matched
// without regard to case); once a copy fails, the rest are left. False when the target folder
// does not exist or a copy failed.
bool CopyNewerFiles(const std::filesystem::path& folder, std::string_view pattern,
                    const std::filesystem::path& target, bool showProgress);
// Copies through a temporary name in the target's folder and renames; keeps the source's
// modification time; false on failure (target untouched).
bool CopyFileKeepTime(const std::filesystem::path& from, const std::filesystem::path& to);

// Registry ----------------------------------------------------------------------------------

// The string value named by "[root\]key\...\value" below the current user (a root name
// anywhere in the path other than HKEY_CURRENT_USER reads nothing); empty when missing. The key
// is created when missing.
std::string RegReadString(std::string_view fullPath);
// "key\" deletes that key with its subkeys (true); "key\sub" deletes the subkey sub of key,
// true when it existed.
bool RegDeleteKeyPath(std::string_view path);

// Screen ------------------------------------------------------------------------------------

// Sets the canvas font size so that the text (its last line) fits the width of the rectangle
// and the lower half of its height, one point below the largest size that fits; returns it.
int32_t FitTextFont(Canvas& canvas, int left, int top, int right, int bottom, std::string_view text);
// Lowers the canvas font size a point at a time until the text is no wider than `width` (never
// below one point, never above the size it had); returns the size. A text that fits keeps its size.
int32_t ShrinkFontToWidth(Canvas& canvas, std::string_view text, int width);
// Writes the text at (x, y) no wider than `width`, shrunk as ShrinkFontToWidth does; the font
// keeps its size for what follows.
void TextOutWithin(Canvas& canvas, int x, int y, int width, std::string_view text);

}  // namespace tesk
