#include "core/base/EntryCheck.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/base/BaseSub.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"

namespace tesk {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A bound in the message: fixed point with 2 decimals, rounded to 7 significant digits first.
std::string BoundText(float v) {
    char sig[32];
    auto r = std::to_chars(sig, sig + sizeof sig, static_cast<double>(v), std::chars_format::scientific, 6);
    double rounded = 0;
    std::from_chars(sig, r.ptr, rounded);
    char out[64];
    auto f = std::to_chars(out, out + sizeof out, rounded, std::chars_format::fixed, 2);
    return std::string(out, f.ptr);
}

// Nearly every figure is a plain decimal of a few digits. With at most 15 digits both the
// digits as an integer and the power of ten are exact doubles, so their quotient is the
// correctly rounded value, the same that from_chars finds at far greater cost.
constexpr std::size_t kExactDigits = 15;
constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

void InputCheck::Reject(const std::string& message) {
    Messages().Error(message);
    InputError = 1;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    text.remove_prefix(i);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > 2147483648LL) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<double> ParseReal(std::string_view text) {
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) text = Trim(text);
    // The grammar is checked here, the digits gathered on the way; the conversion is exact.
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    uint64_t mantissa = 0;  // wraps beyond 19 digits, where it is not used
    std::size_t digits = 0;
    std::size_t decimals = 0;
    const auto gather = [&](bool fraction) {
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
            if (fraction) ++decimals;
        }
    };
    gather(false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        gather(true);
    }
    if (digits == 0) return std::nullopt;
    const bool exponent = i < text.size() && (text[i] == 'e' || text[i] == 'E');
    if (exponent) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    if (!exponent && digits <= kExactDigits) {
        const double v = static_cast<double>(mantissa) / kPow10[decimals];
        return negative ? -v : v;
    }
    std::string_view body = text;
    if (body.front() == '+') body.remove_prefix(1);
    double v = 0;
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string RangeMessage(std::string_view min, std::string_view max) {
    return "値が入力範囲外です。入力範囲は\r\n" + std::string(min) + " から " + std::string(max) +
           " までです。";
}

void InputCheck::CheckNumberText(std::string& text) {
    InputError = 0;
    bool ok = InputIsInteger == 1 ? ParseInt32(text).has_value() : ParseReal(text).has_value();
    if (!ok) Reject(kReenterMessage);
}

void InputCheck::CheckRangeText(std::string& text) {
    InputError = 0;
    if (InputIsInteger == 1) {
        auto v = ParseInt32(text);
        if (!v) return;  // the caller checked the number first
        if (*v < InputMinInt || *v > InputMaxInt)
            Reject(RangeMessage(std::to_string(InputMinInt), std::to_string(InputMaxInt)));
        return;
    }
    auto v = ParseReal(text);
    if (!v) return;
    float f = static_cast<float>(*v);
    CheckRangeReal(f);
}

void InputCheck::CheckRangeReal(float& value) {
    InputError = 0;
    if (value < InputMinReal || value > InputMaxReal)
        Reject(RangeMessage(BoundText(InputMinReal), BoundText(InputMaxReal)));
}

std::optional<int32_t> CheckedInt(std::string_view text, std::optional<std::pair<int32_t, int32_t>> range) {
    std::string t(text);
    InputCheck check;
    check.InputIsInteger = 1;
    check.CheckNumberText(t);
    if (check.InputError != 0) return std::nullopt;
    if (range) {
        check.InputMinInt = range->first;
        check.InputMaxInt = range->second;
        check.CheckRangeText(t);
        if (check.InputError != 0) return std::nullopt;
    }
    return ParseInt32(t);
}

std::optional<float> CheckedReal(std::string_view text, std::optional<std::pair<float, float>> range) {
    std::string t(text);
    InputCheck check;
    check.CheckNumberText(t);
    if (check.InputError != 0) return std::nullopt;
    if (range) {
        check.InputMinReal = range->first;
        check.InputMaxReal = range->second;
        check.CheckRangeText(t);
        if (check.InputError != 0) return std::nullopt;
    }
    double v = *ParseReal(t);
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
        Messages().Error(kReenterMessage);
        return std::nullopt;
    }
    return static_cast<float>(v);
}

std::string LeftPad(std::string_view s, int32_t n) {
    auto len = static_cast<int64_t>(SjisLength(s));
    if (len >= n) return std::string(s);
    return std::string(static_cast<std::size_t>(n - len), ' ') + std::string(s);
}

}  // namespace tesk
