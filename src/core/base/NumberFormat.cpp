#include "core/base/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace tesk {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr int kSignificantDigits = 10;

constexpr uint64_t kPow10[] = {1,       10,       100,       1000,       10000,      100000,
                               1000000, 10000000, 100000000, 1000000000, 10000000000};

struct Fixed {
    std::string text;
    long double value;  // the number the text stands for, as read back at extended precision
};

// Magnitudes of 1e10 and more have more integer digits than the significant digits allow:
// the leading 10 (rounded to nearest) are kept and the rest written as zeros. Not-a-number and
// infinities keep the standard spelling so that nothing here can fail.
Fixed LargeFixed(double v, int decimals) {
    char sci[48];
    const char* end =
        std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, kSignificantDigits - 1).ptr;
    const std::string_view s(sci, static_cast<std::size_t>(end - sci));
    long double value = v;
    if (!std::isfinite(v)) return {std::string(s), value};
    std::from_chars(s.data(), s.data() + s.size(), value);

    // s is [-]d.ddddddddde+XX with XX >= 10.
    const std::size_t mark = s.find('e');
    int exponent = 0;
    std::from_chars(s.data() + mark + 2, s.data() + s.size(), exponent);
    std::string text;
    if (s.front() == '-') text += '-';
    const std::size_t first = text.size();
    text += s[first];
    text.append(s.substr(first + 2, mark - first - 2));
    text.append(static_cast<std::size_t>(exponent - (kSignificantDigits - 1)), '0');
    if (decimals > 0) {
        text += '.';
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    return {std::move(text), value};
}

// The fixed-point text of v with 0..5 decimals. The rounding is decided on the exact binary
// value with integer arithmetic: v = m * 2^e, so v * 10^p rounds from the bits shifted out of
// m * 10^p. Float arguments convert to double exactly.
Fixed FixedPoint(double v, int decimals) {
    const double magnitude = std::fabs(v);
    if (!(magnitude < 1e10)) return LargeFixed(v, decimals);

    const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }

    uint64_t whole = 0;
    if (exponent >= 0)
        whole = mantissa << exponent;
    else if (exponent > -64)
        whole = mantissa >> -exponent;
    int digits = 0;
    while (digits < kSignificantDigits && whole >= kPow10[digits]) ++digits;
    const int places = std::min(decimals, kSignificantDigits - digits);

    uint64_t scaled = 0;
    if (exponent >= 0) {
        scaled = whole * kPow10[places];
    } else if (exponent > -71) {
        // m * 10^places < 2^70; beyond a shift of 70 it lies below the half and rounds to 0.
        const int shift = -exponent;
        const Uint128 product = static_cast<Uint128>(mantissa) * kPow10[places];
        scaled = static_cast<uint64_t>(product >> shift);
        const Uint128 rest = product & ((Uint128{1} << shift) - 1);
        if (rest >= Uint128{1} << (shift - 1)) ++scaled;
    }

    char buffer[32];
    char* c = buffer + sizeof buffer;
    for (int i = places; i < decimals; ++i) *--c = '0';
    uint64_t r = scaled;
    for (int i = 0; i < places; ++i) {
        *--c = static_cast<char>('0' + r % 10);
        r /= 10;
    }
    if (decimals > 0) *--c = '.';
    do {
        *--c = static_cast<char>('0' + r % 10);
        r /= 10;
    } while (r != 0);
    const bool negative = v < 0 && scaled != 0;
    if (negative) *--c = '-';

    // Both operands are exact, so the quotient is the text correctly rounded to extended.
    long double value = static_cast<long double>(scaled) / static_cast<long double>(kPow10[places]);
    if (negative) value = -value;
    return {std::string(c, buffer + sizeof buffer), value};
}

std::string RaisedTwo(double input) {
    long double x = input;
    if (std::fabs(x) < 0.0001L) x = 0;
    const bool negative = x < 0;
    if (negative) x = -x;
    Fixed t = FixedPoint(static_cast<double>(x), 2);
    if (x - t.value > 0.0049L) t = FixedPoint(static_cast<float>(t.value + 0.01L), 2);
    return negative ? "-" + t.text : std::move(t.text);
}

// RaisedTwo of a float of magnitude 0.0001 to 65536 in integers alone, the same text: |x| * 100
// is P / 2^shift exactly, so its rounding and its rest come from the bits. A rest beyond 0.49
// lies at least 2^-37 from 0.49 there, far more than the extended arithmetic of RaisedTwo can
// err, and t + 0.01 as a float is within 0.002 of itself below 65536. nullopt outside the range.
std::optional<std::string> RaisedTwoOfFloat(float input) {
    const uint32_t bits = std::bit_cast<uint32_t>(input);
    const uint32_t magnitude = bits & 0x7fffffffu;
    // 0x38d1b718 is the first float above 0.0001, 0x47800000 is 65536.
    if (magnitude < 0x38d1b718u || magnitude >= 0x47800000u) return std::nullopt;
    const int biased = static_cast<int>(magnitude >> 23);
    const uint64_t mantissa = (magnitude & 0x7fffffu) | 0x800000u;
    const int shift = 150 - biased;  // |x| = mantissa / 2^shift, 0 < shift <= 37 here
    if (shift <= 0) return std::nullopt;
    const uint64_t p = mantissa * 100;
    uint64_t scaled = p >> shift;
    const uint64_t rest = p & ((uint64_t{1} << shift) - 1);
    // Rounded half away from zero, or raised: both when the rest exceeds 0.49.
    if (rest * 100 > uint64_t{49} << shift) ++scaled;

    char buffer[16];
    char* c = buffer + sizeof buffer;
    *--c = static_cast<char>('0' + scaled % 10);
    *--c = static_cast<char>('0' + scaled / 10 % 10);
    *--c = '.';
    uint64_t whole = scaled / 100;
    do {
        *--c = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (bits >> 31) *--c = '-';
    return std::string(c, buffer + sizeof buffer);
}

}  // namespace

std::string FloatToStr0(float x) { return FixedPoint(x, 0).text; }
std::string DoubleToStr0(double x) { return FixedPoint(x, 0).text; }
std::string FloatToStr3(float x) { return FixedPoint(x, 3).text; }
std::string DoubleToStr3(double x) { return FixedPoint(x, 3).text; }
std::string FloatToStr5(float x) { return FixedPoint(x, 5).text; }

std::string FloatToStrUp1(float input) {
    long double x = input;
    if (std::fabs(x) < 0.0001L) x = 0;
    Fixed t = FixedPoint(static_cast<double>(x), 1);
    if (x - t.value > 0.049L) t = FixedPoint(static_cast<float>(t.value + 0.1L), 1);
    return std::move(t.text);
}

std::string FloatToStrUp2(float x) {
    if (std::optional<std::string> fast = RaisedTwoOfFloat(x)) return std::move(*fast);
    return RaisedTwo(x);
}
std::string DoubleToStrUp2(double x) { return RaisedTwo(x); }

std::string FloatToStrTrim(float x) {
    std::string t = FixedPoint(x, 3).text;
    for (int i = 0; i < 3 && t.find('.') != std::string::npos && t.back() == '0'; ++i) t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

std::string FloatToStrF(double x, int decimals) {
    const Fixed f = FixedPoint(x, std::clamp(decimals, 0, 5));
    const std::string_view t = f.text;
    const std::size_t sign = t.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(t.find('.'), t.size());
    std::string out(t.substr(0, sign));
    for (std::size_t i = sign; i < point; ++i) {
        out += t[i];
        const std::size_t left = point - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    out += t.substr(point);
    return out;
}

float RoundFloat2(float x) { return static_cast<float>(FixedPoint(x, 2).value); }

}  // namespace tesk
