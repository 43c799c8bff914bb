#include "core/base/ShiftJis.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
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
    // Bytes below 0x80 are the same characters on both sides and are copied as they are;
    // the codec sees only the runs between them, runEnd(in, from) telling where one ends.
    template <class RunEnd, class OnBad>
    bool Convert(std::string_view in, std::string& out, RunEnd runEnd, OnBad onBad) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        out.resize(in.size() * 3 + 8);
        const auto* bytes = reinterpret_cast<const unsigned char*>(in.data());
        std::size_t pos = 0;
        std::size_t used = 0;
        bool clean = true;
        auto room = [&](std::size_t more) {
            if (out.size() - used < more) out.resize(std::max(out.size() * 2, used + more));
        };
        while (pos < in.size()) {
            const std::size_t ascii = pos;
            while (pos < in.size() && bytes[pos] < 0x80) ++pos;
            room(pos - ascii);
            std::memcpy(out.data() + used, in.data() + ascii, pos - ascii);
            used += pos - ascii;
            if (pos == in.size()) break;

            const std::size_t end = runEnd(bytes, pos, in.size());
            char* src = const_cast<char*>(in.data()) + pos;
            std::size_t srcLeft = end - pos;
            for (;;) {
                char* dst = out.data() + used;
                std::size_t dstLeft = out.size() - used;
                const std::size_t done = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
                const int err = errno;
                used = static_cast<std::size_t>(dst - out.data());
                pos = static_cast<std::size_t>(src - in.data());
                if (done != static_cast<std::size_t>(-1)) break;
                if (err == E2BIG) {
                    room(srcLeft * 3 + 8);
                    continue;
                }
                // EILSEQ or EINVAL (a sequence cut off): replace and go on after it, skipping
                // as the whole rest of the text decides.
                clean = false;
                pos += onBad(bytes + pos, in.size() - pos);
                room(1);
                out[used++] = '?';
                break;
            }
        }
        out.resize(used);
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

// The end of a run of Shift-JIS characters from a byte of 0x80 or more: a lead byte takes its
// follower with it, whatever that is, so that no character is split.
std::size_t SjisRunEnd(const unsigned char* p, std::size_t from, std::size_t size) {
    std::size_t i = from;
    while (i < size && p[i] >= 0x80) i += (IsSjisLeadByte(p[i]) && i + 1 < size) ? 2 : 1;
    return i;
}

// The end of a run of UTF-8 bytes of 0x80 or more: no character holds a byte below.
std::size_t Utf8RunEnd(const unsigned char* p, std::size_t from, std::size_t size) {
    std::size_t i = from;
    while (i < size && p[i] >= 0x80) ++i;
    return i;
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

// The last encodings of short Japanese texts, per thread: the calculation writes the same bar
// and line names for every member, and the codec costs far more than a lookup. A text takes the
// slot of its hash, pushing out the one before.
class EncodedTexts {
  public:
    static constexpr std::size_t kLongest = 200;  // longer texts are file contents, met once

    const std::string& Of(std::string_view utf8) {
        Slot& s = slots_[std::hash<std::string_view>{}(utf8) % slots_.size()];
        if (s.utf8 != utf8) {
            s.utf8.clear();  // a failed conversion leaves no key to its half-made bytes
            Encoder().Convert(utf8, s.sjis, Utf8RunEnd, SkipUtf8);
            s.utf8.assign(utf8);
        }
        return s.sjis;
    }

  private:
    struct Slot {
        std::string utf8, sjis;  // no key is empty: an empty text is ASCII and never comes here
    };
    std::array<Slot, 512> slots_;
};

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    if (IsAscii(sjis)) return std::string(sjis);
    std::string out;
    Decoder().Convert(sjis, out, SjisRunEnd, SkipSjis);
    return out;
}

bool IsSjisDecodable(std::string_view sjis) {
    if (IsAscii(sjis)) return true;
    std::string out;
    return Decoder().Convert(sjis, out, SjisRunEnd, SkipSjis);
}

std::string Utf8ToSjis(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    if (utf8.size() > EncodedTexts::kLongest) {
        std::string out;
        Encoder().Convert(utf8, out, Utf8RunEnd, SkipUtf8);
        return out;
    }
    thread_local EncodedTexts encoded;
    return encoded.Of(utf8);
}

bool IsSjisEncodable(std::string_view utf8) {
    if (IsAscii(utf8)) return true;
    std::string out;
    return Encoder().Convert(utf8, out, Utf8RunEnd, SkipUtf8);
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
