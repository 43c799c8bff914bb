#include "core/base/ShiftJis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace tesk {
namespace {

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// One converter per direction and thread; iconv_open is far too slow to call per string.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: CP932 is not available");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts; on a sequence it cannot take it calls onBad(in, left) which returns how many
    // input bytes to skip, and writes "?" in its place. Returns false when anything was replaced.
    template <class OnBad>
    bool Convert(std::string_view in, std::string& out, OnBad onBad) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        out.resize(in.size() * 3 + 8);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        bool clean = true;
        while (srcLeft > 0) {
            if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG) {
                std::size_t used = static_cast<std::size_t>(dst - out.data());
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = out.size() - used;
                continue;
            }
            // EILSEQ or EINVAL (a sequence cut off at the end): replace and go on.
            clean = false;
            std::size_t skip = onBad(reinterpret_cast<const unsigned char*>(src), srcLeft);
            src += skip;
            srcLeft -= skip;
            if (dstLeft < 1) {
                std::size_t used = static_cast<std::size_t>(dst - out.data());
                out.resize(out.size() * 2 + 1);
                dst = out.data() + used;
                dstLeft = out.size() - used;
            }
            *dst++ = '?';
            --dstLeft;
        }
        out.resize(static_cast<std::size_t>(dst - out.data()));
        return clean;
    }

  private:
    iconv_t cd_;
};

Converter& Decoder() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

Converter& Encoder() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

// Skips one bad Shift-JIS character: two bytes when it starts with a lead byte that has a
// follower, else one.
std::size_t SkipSjis(const unsigned char* p, std::size_t left) {
    return (left >= 2 && IsSjisLeadByte(p[0])) ? 2 : 1;
}

// Skips one UTF-8 character that CP932 lacks (or a stray byte).
std::size_t SkipUtf8(const unsigned char* p, std::size_t left) {
    std::size_t n = 1;
    if (p[0] >= 0xF0)
        n = 4;
    else if (p[0] >= 0xE0)
        n = 3;
    else if (p[0] >= 0xC0)
        n = 2;
    if (n > left) return left;
    for (std::size_t i = 1; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return i;
    return n;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    if (IsAscii(sjis)) return std::string(sjis);
    std::string out;
    Decoder().Convert(sjis, out, SkipSjis);
    return out;
}

bool IsSjisDecodable(std::string_view sjis) {
    if (IsAscii(sjis)) return true;
    std::string out;
    return Decoder().Convert(sjis, out, SkipSjis);
}

std::string Utf8ToSjis(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    Encoder().Convert(utf8, out, SkipUtf8);
    return out;
}

bool IsSjisEncodable(std::string_view utf8) {
    if (IsAscii(utf8)) return true;
    std::string out;
    return Encoder().Convert(utf8, out, SkipUtf8);
}

std::size_t SjisLength(std::string_view utf8) {
    return IsAscii(utf8) ? utf8.size() : Utf8ToSjis(utf8).size();
}

std::string_view SjisCutBytes(std::string_view sjis, std::size_t maxBytes) {
    if (sjis.size() <= maxBytes) return sjis;
    std::size_t i = 0;
    while (i < maxBytes) {
        std::size_t w = IsSjisLeadByte(static_cast<unsigned char>(sjis[i])) ? 2 : 1;
        if (i + w > maxBytes) break;
        i += w;
    }
    return sjis.substr(0, i);
}

std::string SjisCut(std::string_view utf8, std::size_t maxBytes) {
    if (IsAscii(utf8)) return std::string(utf8.substr(0, std::min(maxBytes, utf8.size())));
    std::string sjis = Utf8ToSjis(utf8);
    if (sjis.size() <= maxBytes) return std::string(utf8);
    return SjisToUtf8(SjisCutBytes(sjis, maxBytes));
}

}  // namespace tesk
