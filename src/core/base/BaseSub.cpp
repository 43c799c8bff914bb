#include "core/base/BaseSub.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/base/Canvas.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/Registry.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

// Text helpers ------------------------------------------------------------------------------

// One character of UTF-8 text; a byte that opens no valid sequence stands alone.
struct Utf8Char {
    char32_t code;
    std::size_t size;
};

Utf8Char DecodeAt(std::string_view s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return {c, 1};
    std::size_t n = c < 0xC0 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return {c, 1};
    char32_t code = c & (0x3F >> (n - 1));
    for (std::size_t k = 1; k < n; ++k) {
        unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return {c, 1};
        code = (code << 6) | (t & 0x3F);
    }
    return {code, n};
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

constexpr bool IsHalfWidthKana(char32_t code) { return code >= 0xFF61 && code <= 0xFF9F; }

// Bytes of the character in Shift-JIS: ASCII and half-width katakana take one, the rest two
// (a stray byte becomes one "?").
int SjisWidth(Utf8Char ch) { return ch.size == 1 || IsHalfWidthKana(ch.code) ? 1 : 2; }

int64_t SjisWidthOf(std::string_view s) {
    int64_t width = 0;
    for (std::size_t i = 0; i < s.size();) {
        Utf8Char ch = DecodeAt(s, i);
        width += SjisWidth(ch);
        i += ch.size;
    }
    return width;
}

// The last n Shift-JIS bytes of s; a double-byte character cut through is dropped.
std::string LastBytes(std::string_view s, int64_t n) {
    if (n <= 0) return {};
    int64_t skip = SjisWidthOf(s) - n;
    if (skip <= 0) return std::string(s);
    int64_t at = 0;
    std::size_t i = 0;
    while (i < s.size() && at < skip) {
        Utf8Char ch = DecodeAt(s, i);
        at += SjisWidth(ch);
        i += ch.size;
    }
    return std::string(s.substr(i));
}

// n Shift-JIS bytes: the fill characters in front of s, then s; cut from the left when s
// alone is longer.
std::string FillLeft(std::string_view s, int32_t n, char fill) {
    if (n <= 0) return {};
    int64_t width = SjisWidthOf(s);
    if (width >= n) return LastBytes(s, n);
    return std::string(static_cast<std::size_t>(n - width), fill) + std::string(s);
}

// The general decimal text of a value: up to 15 significant digits, fixed notation unless the
// exponent is below -5 or beyond 14 ("1E20", "1.5E-7"); independent of the locale.
std::string GeneralText(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
    std::string s(buf, end);
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    std::string exponent = s.substr(e + 1);
    bool negative = exponent[0] == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return s.substr(0, e) + "E" + (negative ? "-" : "") + exponent;
}

// The magnitude of the value with d decimals: its first 18 significant digits, rounded half
// away from zero at the last decimal. Returns the integer digits (at least "0") and the d
// fraction digits.
std::pair<std::string, std::string> FixedDigits(double value, std::size_t d) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));  // "d.ddd...e+XX"
    std::string digits = std::string(sci.substr(0, 1)) + std::string(sci.substr(2, 17));
    const char* exponentText = sci.data() + sci.find('e') + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);

    int intCount = exponent + 1;  // digits before the point
    std::string intPart, fraction;
    if (intCount <= 0) {
        intPart = "0";
        fraction = std::string(static_cast<std::size_t>(-intCount), '0') + digits;
    } else if (intCount >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<std::size_t>(intCount) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(intCount));
        fraction = digits.substr(static_cast<std::size_t>(intCount));
    }
    bool roundUp = fraction.size() > d && fraction[d] >= '5';
    fraction.resize(d, '0');
    if (roundUp) {
        std::string all = intPart + fraction;
        std::size_t k = all.size();
        while (k > 0 && all[k - 1] == '9') all[--k] = '0';
        if (k == 0)
            all.insert(all.begin(), '1');
        else
            ++all[k - 1];
        intPart = all.substr(0, all.size() - d);
        fraction = all.substr(all.size() - d);
    }
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size() - 1));
    return {intPart, fraction};
}

std::string GroupThousands(std::string_view digits) {
    std::string out;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return out;
}

// Half-width katakana 0xA6..0xAF and 0xB1..0xDD (Shift-JIS bytes) as full-width code points;
// the Unicode order of the voiced forms follows the plain letter as in JIS X 0208.
constexpr std::u16string_view kKanaA6 = u"ヲァィゥェォャュョッ";
constexpr std::u16string_view kKanaB1 =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
static_assert(kKanaA6.size() == 0xAF - 0xA6 + 1 && kKanaB1.size() == 0xDD - 0xB1 + 1);

constexpr std::pair<unsigned char, const char*> kSymbols[] = {
    {' ', "　"}, {'!', "！"},  {'"', "”"},   {'#', "＃"},  {'$', "＄"},  {'%', "％"}, {'&', "＆"},
    {'\'', "’"}, {'(', "（"},  {')', "）"},  {'=', "＝"},  {'`', "‘"},   {'|', "｜"}, {'-', "－"},
    {'^', "＾"}, {'\\', "￥"}, {'~', "￣"},  {'{', "｛"},  {'@', "＠"},  {'[', "「"}, {'+', "＋"},
    {'*', "＊"}, {'}', "｝"},  {';', "；"},  {':', "："},  {']', "」"},  {'<', "＜"}, {'>', "＞"},
    {'?', "？"}, {'_', "＿"},  {0xA4, "、"}, {0xA1, "。"}, {0xA5, "・"}, {',', "，"}, {'.', "．"},
    {'/', "／"}, {0xB0, "ー"},
};
static_assert(std::size(kSymbols) == 37);

// Full-width symbol of a single Shift-JIS byte, nullptr when it has none.
const char* SymbolToFullWidth(unsigned char byte) {
    static const auto table = [] {
        std::array<const char*, 256> t{};
        for (const auto& [from, to] : kSymbols) t[from] = to;
        return t;
    }();
    return table[byte];
}

constexpr char32_t kVoicedMark = U'゛', kSemiVoicedMark = U'゜';
constexpr char32_t kHalfVoiced = 0xFF9E, kHalfSemiVoiced = 0xFF9F;

// Full-width form of the half-width katakana byte, 0 when the table has none.
char32_t KanaToFullWidth(unsigned char byte) {
    if (byte >= 0xA6 && byte <= 0xAF) return kKanaA6[byte - 0xA6];
    if (byte >= 0xB1 && byte <= 0xDD) return kKanaB1[byte - 0xB1];
    return 0;
}

// Folder helpers ----------------------------------------------------------------------------

struct PlainFile {
    fs::path path;
    int64_t size;
};

std::vector<PlainFile> WithSizes(const std::vector<fs::path>& files) {
    std::vector<PlainFile> out;
    out.reserve(files.size());
    for (const auto& f : files) {
        std::error_code ec;
        auto size = fs::file_size(f, ec);
        out.push_back({f, ec ? 0 : static_cast<int64_t>(size)});
    }
    return out;
}

int64_t TotalSize(const std::vector<PlainFile>& files) {
    int64_t total = 0;
    for (const auto& f : files) total += f.size;
    return total;
}

// Deletes the files in order until one fails, advancing the gauge (when given) by every file.
bool DeleteFiles(const std::vector<PlainFile>& files, ProgressService* gauge, bool clearReadOnly) {
    bool ok = true;
    int64_t done = 0;
    for (const auto& f : files) {
        if (ok) {
            std::error_code ec;
            if (clearReadOnly) fs::permissions(f.path, fs::perms::owner_write, fs::perm_options::add, ec);
            fs::remove(f.path, ec);
            if (ec) ok = false;
        }
        done += f.size;
        if (gauge) gauge->SetProgress(done);
    }
    return ok;
}

// ASCII letters folded, for names compared without regard to case.
std::u32string FoldedChars(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        Utf8Char ch = DecodeAt(s, i);
        out += (ch.code >= 'A' && ch.code <= 'Z') ? ch.code + 32 : ch.code;
        i += ch.size;
    }
    return out;
}

bool WildMatch(std::u32string_view pattern, std::u32string_view name) {
    std::size_t p = 0, n = 0, starP = std::u32string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

bool NameMatches(std::u32string_view pattern, std::string_view name) {
    std::u32string folded = FoldedChars(name);
    if (WildMatch(pattern, folded)) return true;
    // "name.*" stands for the name with any extension or none, "*.*" for every name.
    return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == U".*" &&
           WildMatch(pattern.substr(0, pattern.size() - 2), folded);
}

// Registry helpers --------------------------------------------------------------------------

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

// Text --------------------------------------------------------------------------------------

std::string ToFullWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    std::size_t i = 0;
    while (i < text.size()) {
        Utf8Char ch = DecodeAt(text, i);
        i += ch.size;
        if (ch.size == 1 && ch.code < 0x80) {
            unsigned char c = static_cast<unsigned char>(ch.code);
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                AppendUtf8(out, c + 0xFEE0);
            } else if (const char* symbol = SymbolToFullWidth(c)) {
                out += symbol;
            } else {
                out += static_cast<char>(c);
            }
            continue;
        }
        if (!IsHalfWidthKana(ch.code)) {
            out.append(text.substr(i - ch.size, ch.size));
            continue;
        }
        unsigned char byte = static_cast<unsigned char>(ch.code - 0xFF61 + 0xA1);
        char32_t letter = KanaToFullWidth(byte);
        if (letter == 0) {
            if (const char* symbol = SymbolToFullWidth(byte))
                out += symbol;
            else
                out.append(text.substr(i - ch.size, ch.size));
            continue;
        }
        Utf8Char next = i < text.size() ? DecodeAt(text, i) : Utf8Char{0, 0};
        char32_t mark = next.code;
        bool takesVoiced = (byte >= 0xB6 && byte <= 0xC4) || (byte >= 0xCA && byte <= 0xCE);
        // Only ﾊ..ﾎ have semi-voiced forms; on other letters ﾟ stays a separate mark.
        bool takesSemiVoiced = byte >= 0xCA && byte <= 0xCE;
        if (mark == kHalfVoiced && takesVoiced) {
            AppendUtf8(out, letter + 1);
        } else if (mark == kHalfSemiVoiced && takesSemiVoiced) {
            AppendUtf8(out, letter + 2);
        } else {
            AppendUtf8(out, letter);
            if (mark == kHalfVoiced)
                AppendUtf8(out, kVoicedMark);
            else if (mark == kHalfSemiVoiced)
                AppendUtf8(out, kSemiVoicedMark);
            else
                continue;
        }
        i += next.size;  // the mark is taken
    }
    return out;
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string KeepNumeric(std::string_view text) {
    std::string out;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && out.empty())) out += c;
    }
    return out.empty() ? "0" : out;
}

std::string ZeroPad(int32_t n, double value) { return FillLeft(GeneralText(value), n, '0'); }

std::string FormatAmount(uint8_t blankIfZero, double value, double format) {
    if (blankIfZero == 1 && value == 0) return {};

    // The format's text gives the width before its point and the decimals after it, read as
    // an integer (10.15: 15 decimals). Decimals beyond 18 would hold no digit of a double, so
    // they are not written.
    std::string spec = GeneralText(format);
    int width = 0, decimals = 0;
    std::size_t point = spec.find('.');
    std::from_chars(spec.data(), spec.data() + (point == std::string::npos ? spec.size() : point), width);
    if (point != std::string::npos) {
        std::size_t digitsEnd = spec.find_first_not_of("0123456789", point + 1);
        if (digitsEnd == std::string::npos) digitsEnd = spec.size();
        std::from_chars(spec.data() + point + 1, spec.data() + digitsEnd, decimals);
    }
    decimals = std::clamp(decimals, 0, 18);

    std::string text;
    if (!std::isfinite(value)) {
        text = GeneralText(value);
    } else {
        auto d = static_cast<std::size_t>(decimals);
        auto [intPart, fraction] = FixedDigits(value, d);
        bool zero = intPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
        // The currency sign in front of the digits becomes a blank.
        text = (value < 0 && !zero ? "- " : " ") + GroupThousands(intPart) +
               (d > 0 ? "." + fraction : std::string());
    }
    if (SjisWidthOf(text) <= static_cast<int64_t>(width) + decimals)
        text = RightAlign(text, width + decimals);
    return text;
}

std::string RightAlign(std::string_view s, int32_t n) { return FillLeft(s, n, ' '); }

std::string TakeRight(std::string_view s, int32_t n) { return LastBytes(s, n); }

int32_t FindPos(std::string_view needle, std::string_view text) {
    if (needle.empty()) return 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
        // A match must start on a character, not inside one.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return static_cast<int32_t>(SjisWidthOf(text.substr(0, at)) + 1);
    }
    return 0;
}

int32_t LastPos(std::string_view c, std::string_view text) {
    if (c.empty()) return 0;
    Utf8Char wanted = DecodeAt(c, 0);
    if (wanted.size != c.size() || SjisWidth(wanted) != 1) return 0;
    int64_t pos = 0, found = 0;
    for (std::size_t i = 0; i < text.size();) {
        Utf8Char ch = DecodeAt(text, i);
        if (ch.size == wanted.size && text.compare(i, ch.size, c) == 0) found = pos + 1;
        pos += SjisWidth(ch);
        i += ch.size;
    }
    return static_cast<int32_t>(found);
}

// Folders -----------------------------------------------------------------------------------

bool IsPlainFile(const fs::directory_entry& entry) {
    if (entry.path().filename().string().starts_with('.')) return false;
    std::error_code ec;
    return fs::is_regular_file(entry.symlink_status(ec));
}

std::vector<fs::path> PlainFiles(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsPlainFile(*it)) out.push_back(it->path());
    return out;
}

bool FileNameMatches(std::string_view pattern, std::string_view name) {
    return NameMatches(FoldedChars(pattern), name);
}

std::vector<fs::path> MatchingPlainFiles(const fs::path& folder, std::string_view pattern) {
    std::u32string folded = FoldedChars(pattern);
    std::vector<fs::path> out;
    for (auto& f : PlainFiles(folder)) {
        if (NameMatches(folded, f.filename().string())) out.push_back(std::move(f));
    }
    return out;
}

namespace {

// A path that does not exist yet would live on the file system of its nearest folder;
// nullopt when the path cannot be made absolute.
std::optional<fs::path> NearestExisting(const fs::path& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path.empty() ? fs::path(".") : path, ec);
    if (ec) return std::nullopt;
    while (!fs::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
    return p;
}

}  // namespace

uint64_t DiskFreeBytes(const fs::path& path) {
    const auto p = NearestExisting(path);
    if (!p) return 0;
    std::error_code ec;
    auto info = fs::space(*p, ec);
    return ec ? 0 : static_cast<uint64_t>(info.available);
}

std::optional<fs::path> FolderRefusingWrites(const fs::path& path) {
    const auto p = NearestExisting(path);
    if (!p || ::access(p->c_str(), W_OK) == 0 || WriteErrorKind(errno) != FileError::Kind::NotWritable)
        return std::nullopt;
    return p;
}

std::string DiskFreeText(const fs::path& path) { return DiskFreeTextOf(DiskFreeBytes(path)); }

std::string DiskFreeTextOf(uint64_t bytes) {
    __extension__ using Wide = unsigned __int128;
    static constexpr const char* kUnits[] = {" Byte", " KB", " MB", " GB", " TB", " PB", " EB"};
    // In ten-thousandths of the unit, each step rounded to the nearest, ties to even.
    Wide v = static_cast<Wide>(bytes) * 10000;
    std::size_t unit = 0;
    while (v > 10240000) {
        Wide q = v / 1024, r = v % 1024;
        if (r > 512 || (r == 512 && (q & 1) != 0)) ++q;
        v = q;
        ++unit;
    }
    return GeneralText(static_cast<double>(v) / 10000) + kUnits[unit];
}

bool DeleteFolderTree(const fs::path& folder) {
    std::error_code ec;
    const auto status = fs::symlink_status(folder, ec);
    if (!fs::exists(status)) return true;
    std::vector<fs::directory_entry> entries;
    // Anything but a real folder (a link above all) goes as what it is, never followed.
    if (fs::is_directory(status))
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            entries.push_back(*it);
    if (ec) return false;

    bool ok = true;
    for (const auto& entry : entries) {
        std::error_code sec;
        if (fs::is_directory(entry.symlink_status(sec))) {
            if (!DeleteFolderTree(entry.path())) ok = false;
        } else if (ok) {
            std::error_code rec;
            fs::remove(entry.path(), rec);
            if (rec) ok = false;
        }
    }
    if (!ok) return false;
    fs::remove(folder, ec);
    if (ec)
        throw FileError(FileError::Kind::Write, folder,
                        "cannot remove folder " + folder.string() + ": " + ec.message());
    return true;
}

bool IsRealFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(folder, ec));
}

bool MakeRealFolder(const fs::path& folder) {
    std::error_code ec;
    if (!IsRealFolder(folder) && fs::exists(fs::symlink_status(folder, ec))) {
        try {
            if (!DeleteFolderTree(folder)) return false;
        } catch (const FileError&) {
            return false;
        }
    }
    fs::create_directories(folder, ec);
    return IsRealFolder(folder);
}

bool ClearWorkFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec))) return false;
    // A work folder that is a link or a file is removed itself; nothing of its target goes.
    auto files = WithSizes(IsRealFolder(folder) ? PlainFiles(folder) : std::vector<fs::path>{});
    ProgressService& progress = Progress();
    progress.Open("テ ン ポ ラ リ フ ァ イ ル を 削 除 中 で す", true);
    progress.SetMaximum(TotalSize(files));
    bool ok = DeleteFiles(files, &progress, true);
    if (ok) {
        // What is left (subfolders, hidden files) goes with the folder itself; a failure there
        // counts like that of a file.
        try {
            ok = DeleteFolderTree(folder);
        } catch (const FileError&) {
            ok = false;
        }
    }
    if (!ok) {
        Messages().Beep();
        Messages().Error("テンポラリファイルの\r\r削除に失敗しました。\r\r");
    }
    progress.Close();
    return ok;
}

bool DeleteMatchingFiles(const fs::path& folder, std::string_view pattern, bool showProgress) {
    // A folder that is a link leads out of the project: nothing of its target is deleted.
    auto files =
        WithSizes(IsRealFolder(folder) ? MatchingPlainFiles(folder, pattern) : std::vector<fs::path>{});
    ProgressService* gauge = showProgress ? &Progress() : nullptr;
    if (gauge) {
        gauge->Open("フ ァ イ ル を 削 除 中 で す", true);
        gauge->SetMaximum(TotalSize(files));
    }
    bool ok = DeleteFiles(files, gauge, false);
    if (gauge) gauge->Close();
    return ok;
}

bool CopyNewerFiles(const fs::path& folder, std::string_view pattern, const fs::path& target,
                    bool showProgress) {
    std::error_code ec;
    if (!fs::is_directory(target, ec)) return false;
    auto files = WithSizes(MatchingPlainFiles(folder, pattern));
    ProgressService* gauge = showProgress ? &Progress() : nullptr;
    if (gauge) {
        gauge->Open("フ ァ イ ル を コ ピ ー 中 で す", true);
        gauge->SetMaximum(TotalSize(files));
    }
    const FolderListing copies(target);
    bool ok = true;
    int64_t done = 0;
    for (const auto& f : files) {
        if (ok) {
            fs::path copy = copies.Resolve(f.path.filename().string());
            std::error_code tec, sec;
            auto copyTime = fs::last_write_time(copy, tec);
            auto sourceTime = fs::last_write_time(f.path, sec);
            if ((tec || sec || copyTime < sourceTime) && !CopyFileKeepTime(f.path, copy)) ok = false;
        }
        done += f.size;
        if (gauge) gauge->SetProgress(done);
    }
    if (gauge) gauge->Close();
    return ok;
}

bool CopyFileKeepTime(const fs::path& from, const fs::path& to) {
    try {
        CopyFileAtomic(from, to);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// Registry ----------------------------------------------------------------------------------

std::string RegReadString(std::string_view fullPath) {
    // Only the current user's keys are kept.
    for (std::string_view other :
         {"HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"}) {
        if (Contains(fullPath, other)) return {};
    }
    std::string_view rest = fullPath;
    if (Contains(fullPath, "HKEY_CURRENT_USER")) {
        std::size_t slash = fullPath.find('\\');
        if (slash != std::string_view::npos) rest = fullPath.substr(slash + 1);
    }
    std::size_t last = rest.rfind('\\');
    std::string key =
        NormalizeKeyPath(last == std::string_view::npos ? std::string_view() : rest.substr(0, last));
    std::string_view name = last == std::string_view::npos ? rest : rest.substr(last + 1);
    Registry& registry = CurrentRegistry();
    if (!key.empty()) registry.CreateKey(key);
    return registry.ReadString(key, name).value_or(std::string());
}

bool RegDeleteKeyPath(std::string_view path) {
    Registry& registry = CurrentRegistry();
    // An empty key would name all of the current user's keys: it deletes nothing.
    if (path.ends_with('\\')) {
        std::string key = NormalizeKeyPath(path.substr(0, path.size() - 1));
        if (key.empty()) return false;
        registry.DeleteKey(key);
        return true;
    }
    std::size_t last = path.rfind('\\');
    std::string parent =
        NormalizeKeyPath(last == std::string_view::npos ? std::string_view() : path.substr(0, last));
    std::string sub = NormalizeKeyPath(last == std::string_view::npos ? path : path.substr(last + 1));
    if (sub.empty()) return false;
    if (!parent.empty()) registry.CreateKey(parent);
    return registry.DeleteKey(parent.empty() ? sub : parent + "\\" + sub);
}

// Screen ------------------------------------------------------------------------------------

int32_t FitTextFont(Canvas& canvas, int left, int top, int right, int bottom, std::string_view text) {
    std::size_t cr = text.rfind('\r');
    if (cr != std::string_view::npos) text = text.substr(cr + 1);
    if (text.empty()) return canvas.font.size;

    int margin = (bottom - top) / 2;
    auto fits = [&] {
        return canvas.TextWidth(text) <= right - left && canvas.TextHeight(text) <= (bottom - top) - margin;
    };
    int& size = canvas.font.size;
    if (fits()) {
        do {
            ++size;
        } while (fits());
        size -= 2;
    } else {
        do {
            --size;
        } while (!fits() && size > 0);
        size -= 1;
    }
    // A font needs a positive size, even when nothing fits.
    size = std::max(size, 1);
    return size;
}

int32_t ShrinkFontToWidth(Canvas& canvas, std::string_view text, int width) {
    int& size = canvas.font.size;
    while (size > 1 && canvas.TextWidth(text) > width) --size;
    size = std::max(size, 1);
    return size;
}

void TextOutWithin(Canvas& canvas, int x, int y, int width, std::string_view text) {
    const int size = canvas.font.size;
    ShrinkFontToWidth(canvas, text, width);
    canvas.TextOut(x, y, text);
    canvas.font.size = size;
}

}  // namespace tesk
