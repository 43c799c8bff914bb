#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/base/NumberFormat.h"

namespace tesk {
namespace {

TEST(NumberFormat, FixedTextsRoundHalfAwayFromZero) {
    struct Case {
        float x;
        const char* str0;
        const char* str3;
        const char* str5;
    } cases[] = {
        {0.0f, "0", "0.000", "0.00000"},
        {-0.0f, "0", "0.000", "0.00000"},
        {2.5f, "3", "2.500", "2.50000"},
        {-2.5f, "-3", "-2.500", "-2.50000"},
        {0.5f, "1", "0.500", "0.50000"},
        {-0.4f, "0", "-0.400", "-0.40000"},
        {0.49999997f, "0", "0.500", "0.50000"},
        {0.0625f, "0", "0.063", "0.06250"},  // exact tie at the 4th decimal
        {-0.0625f, "0", "-0.063", "-0.06250"},
        {0.015625f, "0", "0.016", "0.01563"},  // exact tie at the 6th decimal
        {-0.015625f, "0", "-0.016", "-0.01563"},
        {0.0005f, "0", "0.001", "0.00050"},    // the float lies just above the half
        {1.0005f, "1", "1.000", "1.00050"},    // the float lies just below the half
        {-0.0004f, "0", "0.000", "-0.00040"},  // no sign on a zero
        {-6e-6f, "0", "0.000", "-0.00001"},
        {-4e-6f, "0", "0.000", "0.00000"},
        {3.14159274f, "3", "3.142", "3.14159"},
        {99999.99f, "100000", "99999.992", "99999.99219"},
        {-1234.5678f, "-1235", "-1234.568", "-1234.56775"},
        // 10 significant digits at most; later decimals are written as 0.
        {131072.01f, "131072", "131072.016", "131072.01560"},
        {1234567.0f, "1234567", "1234567.000", "1234567.00000"},
        {12345678.0f, "12345678", "12345678.000", "12345678.00000"},
        {123456789.0f, "123456792", "123456792.000", "123456792.00000"},
        {-999999.5f, "-1000000", "-999999.500", "-999999.50000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr0(c.x), c.str0) << c.x;
        EXPECT_EQ(FloatToStr3(c.x), c.str3) << c.x;
        EXPECT_EQ(FloatToStr5(c.x), c.str5) << c.x;
    }
}

TEST(NumberFormat, DoubleTextsKeepTenSignificantDigits) {
    struct Case {
        double x;
        const char* str0;
        const char* str3;
    } cases[] = {
        {2.5, "3", "2.500"},
        {-2.5, "-3", "-2.500"},
        {0.1, "0", "0.100"},
        {2.0005, "2", "2.001"},  // the double lies just above the half
        {1.0005, "1", "1.000"},  // and this one just below
        {-1.0625, "-1", "-1.063"},
        {5e-324, "0", "0.000"},
        {-1e-300, "0", "0.000"},
        {123456789.94, "123456790", "123456789.900"},
        {123456789.9996, "123456790", "123456790.000"},
        {1234567890.1234, "1234567890", "1234567890.000"},
        {4999999999.4999, "4999999999", "4999999999.000"},
        {9999999999.5, "10000000000", "10000000000.000"},
        {-9999999999.5, "-10000000000", "-10000000000.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleToStr0(c.x), c.str0) << c.x;
        EXPECT_EQ(DoubleToStr3(c.x), c.str3) << c.x;
    }
}

TEST(NumberFormat, RaisesTwoDecimalsOnTheMagnitude) {
    struct Case {
        float x;
        const char* expected;
    } cases[] = {
        {2.344f, "2.34"},
        {2.34496f, "2.35"},  // rest 0.00496 > 0.0049
        {2.345f, "2.35"},
        {-2.34496f, "-2.35"},
        {0.00005f, "0.00"},
        {-0.00005f, "0.00"},
        {-0.0000999f, "0.00"},
        {-0.0001f, "0.00"},  // the float lies just below 0.0001
        {-0.00011f, "-0.00"},
        {-0.003f, "-0.00"},
        {0.0f, "0.00"},
        {-0.0f, "0.00"},
        {1234.5649f, "1234.57"},
        {1234.5648f, "1234.56"},
        {9.9949f, "9.99"},    // rest 0.0048997
        {9.99491f, "10.00"},  // rest 0.0049102, raised across the decimal point
        {-9.99491f, "-10.00"},
        {9.999f, "10.00"},
        {99999.995f, "99999.99"},
        {123456.789f, "123456.79"},
        {12345678.9f, "12345679.00"},
        {1234567890.0f, "1234567936.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStrUp2(c.x), c.expected) << c.x;
}

// Floats that are exact binary fractions, so that the rest is known exactly: halves, rests just
// below and above 0.49, carries across the point, and both sides of 65536.
TEST(NumberFormat, RaisesTwoDecimalsOfExactBinaryFloats) {
    struct Case {
        float x;
        const char* expected;
    } cases[] = {
        {0.375f, "0.38"},  // 37.5: the half goes away from zero
        {-0.375f, "-0.38"},
        {1.0048828125f, "1.00"},      // 1 + 5/1024: rest 0.488
        {1.00494384765625f, "1.01"},  // 1 + 81/16384: rest 0.494
        {-1.00494384765625f, "-1.01"},
        {0.9949951171875f, "1.00"},     // 65208/65536: 99.4995 raised across the point
        {65535.9921875f, "65535.99"},   // 65536 - 1/128: rest 0.219
        {65535.99609375f, "65536.00"},  // 65536 - 1/256: 6553599.61 rounds up
        {65536.0f, "65536.00"},
        {65536.0078125f, "65536.01"},  // 65536 + 1/128: 6553600.78 rounds up
        {-65536.0078125f, "-65536.01"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStrUp2(c.x), c.expected) << c.x;
}

TEST(NumberFormat, RaisedDoubleGoesThroughFloatPrecision) {
    struct Case {
        double x;
        const char* expected;
    } cases[] = {
        {2.34496, "2.35"},
        {-2.34496, "-2.35"},
        {1.0049, "1.00"},  // the double lies below 1.0049: rest below 0.0049
        {2.0049, "2.01"},  // the double lies above 2.0049
        {0.0049, "0.00"},
        // The rest lies below the threshold only when the threshold is taken at extended precision.
        {0.1749, "0.17"},
        {0.4249, "0.42"},
        {-0.003, "-0.00"},
        {0.00009, "0.00"},
        {-0.00009, "0.00"},
        // Raised to t + 0.01 and stored as float: exact enough below 131072, not above.
        {100000.00495, "100000.01"},
        {131071.00495, "131071.01"},
        {131072.00495, "131072.02"},
        {200000.00495, "200000.02"},
        {-200000.00495, "-200000.02"},
        {200000.0049, "200000.00"},
        {200000.006, "200000.01"},  // rounded, not raised: no float on this path
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleToStrUp2(c.x), c.expected) << c.x;
}

TEST(NumberFormat, RaisesOneDecimalOnTheSignedValue) {
    struct Case {
        float x;
        const char* expected;
    } cases[] = {
        {2.348f, "2.3"},
        {2.3496f, "2.4"},
        {2.36f, "2.4"},
        {2.35f, "2.4"},
        {-2.3496f, "-2.3"},
        {-2.3504f, "-2.3"},
        {-2.35f, "-2.3"},
        {-2.36f, "-2.4"},
        {-0.04f, "0.0"},
        {-0.06f, "-0.1"},
        {-0.0504f, "0.0"},
        {0.0f, "0.0"},
        {-0.00005f, "0.0"},
        {9.96f, "10.0"},
        {9.9496f, "10.0"},
        {9.948f, "9.9"},
        {123456789.0f, "123456792.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStrUp1(c.x), c.expected) << c.x;
}

TEST(NumberFormat, TrimsTrailingZerosOfThreeDecimals) {
    struct Case {
        float x;
        const char* expected;
    } cases[] = {
        {10.0f, "10"},
        {0.0f, "0"},
        {1.05f, "1.05"},
        {2.5f, "2.5"},
        {2.0f, "2"},
        {2.05f, "2.05"},
        {100.0f, "100"},
        {0.001f, "0.001"},
        {-0.0004f, "0"},
        {-1.2345f, "-1.235"},
        {1000.5f, "1000.5"},
        {-20.0f, "-20"},
        {0.0625f, "0.063"},
        {1234567.0f, "1234567"},
        {12345678.9f, "12345679"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStrTrim(c.x), c.expected) << c.x;
}

TEST(NumberFormat, RoundsToTwoDecimalsWithoutRaising) {
    struct Case {
        float x;
        float expected;
    } cases[] = {
        {1.005f, 1.0f},  // the float lies just below 1.005
        {1.006f, 1.01f},
        {-1.006f, -1.01f},
        {2.345f, 2.35f},
        {2.34496f, 2.34f},
        {0.004f, 0.0f},
        {-0.004f, 0.0f},
        {131072.01f, 131072.02f},  // 131072.015625
        {12345678.9f, 12345679.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundFloat2(c.x), c.expected) << c.x;
}

TEST(NumberFormat, HugeAndNonFiniteValuesGiveText) {
    EXPECT_EQ(FloatToStr0(1e10f), "10000000000");
    EXPECT_EQ(DoubleToStr3(12345678901234.0), "12345678900000.000");
    EXPECT_EQ(DoubleToStr0(-1e15), "-1000000000000000");
    EXPECT_EQ(FloatToStrTrim(1e12f), "999999995900");  // 999999995904
    EXPECT_EQ(FloatToStrUp2(-1e12f), "-999999995900.00");
    EXPECT_EQ(RoundFloat2(1e12f), 1e12f);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float x : {inf, -inf, nan}) {
        EXPECT_FALSE(FloatToStrTrim(x).empty());
        EXPECT_FALSE(FloatToStrUp1(x).empty());
        EXPECT_FALSE(FloatToStrUp2(x).empty());
        EXPECT_FALSE(DoubleToStrUp2(x).empty());
    }
}

// A slow exact reference: glibc prints long doubles exactly but breaks ties to even, so a
// text whose three extra digits read 500 is decided on the full expansion.
std::string RefFixed(long double v, int decimals) {
    char buf[512];
    const long double magnitude = fabsl(v);
    int digits = 0;
    for (long double p = 1; digits < 10 && magnitude >= p; p *= 10) ++digits;
    const int places = std::min(decimals, 10 - digits);

    std::snprintf(buf, sizeof buf, "%.*Lf", places + 3, magnitude);
    std::string s = buf;
    const std::string extra = s.substr(s.size() - 3);
    s.resize(s.size() - (places == 0 ? 4 : 3));
    bool up = extra > "500";
    if (extra == "500") {
        std::snprintf(buf, sizeof buf, "%.*Lf", 400, magnitude);
        up = std::strchr(buf, '.')[places + 1] >= '5';
    }
    if (up) {
        int i = static_cast<int>(s.size()) - 1;
        for (; i >= 0; --i) {
            if (s[i] == '.') continue;
            if (s[i] != '9') break;
            s[i] = '0';
        }
        if (i < 0)
            s.insert(s.begin(), '1');
        else
            ++s[i];
    }
    if (decimals > places) {
        if (places == 0) s += '.';
        s.append(decimals - places, '0');
    }
    if (v < 0 && s.find_first_not_of("0.") != std::string::npos) s.insert(s.begin(), '-');
    return s;
}

std::string RefUp2(long double x) {
    if (fabsl(x) < 0.0001L) x = 0;
    const bool negative = x < 0;
    if (negative) x = -x;
    std::string t = RefFixed(x, 2);
    const long double number = std::strtold(t.c_str(), nullptr);
    if (x - number > 0.0049L) t = RefFixed(static_cast<float>(number + 0.01L), 2);
    return negative ? "-" + t : t;
}

std::string RefUp1(long double x) {
    if (fabsl(x) < 0.0001L) x = 0;
    std::string t = RefFixed(x, 1);
    const long double number = std::strtold(t.c_str(), nullptr);
    if (x - number > 0.049L) t = RefFixed(static_cast<float>(number + 0.1L), 1);
    return t;
}

float RefRound2(float x) { return static_cast<float>(std::strtold(RefFixed(x, 2).c_str(), nullptr)); }

// Realistic quantities, arbitrary bit patterns below 1e10, values next to the halves of every
// decimal count and next to the raising thresholds, and exact binary ties.
template <typename Real>
std::vector<Real> CrossCheckValues(std::size_t perKind) {
    std::mt19937_64 rng(20240607);
    std::vector<Real> values;
    auto push = [&](long double v) {
        values.push_back(static_cast<Real>(v));
        values.push_back(-static_cast<Real>(v));
    };
    auto around = [&](long double v) {
        Real r = static_cast<Real>(v);
        for (int k = 0; k < 2; ++k) r = std::nextafter(r, Real{0});
        for (int k = 0; k < 5; ++k, r = std::nextafter(r, std::numeric_limits<Real>::max())) push(r);
    };
    std::uniform_int_distribution<int> decimalsOf(2, 4);
    std::uniform_int_distribution<int> placesOf(0, 5);
    for (std::size_t i = 0; i < perKind; ++i) {
        const int d = decimalsOf(rng);
        push(static_cast<long double>(rng() % (100000 * static_cast<uint64_t>(std::pow(10, d)))) /
             std::pow(10.0L, d));

        const long double scale = std::pow(10.0L, placesOf(rng));
        const long double q = static_cast<long double>(rng() % 10000000);
        around((q + 0.5L) / scale);
        around((q + 0.49L) / 100);
        around((q + 0.49L) / 10);

        push(static_cast<long double>(rng() % (1u << 24)) / (1u << (1 + rng() % 10)));
        push(std::ldexp(static_cast<long double>(rng() % (uint64_t{1} << 53)) / (uint64_t{1} << 53),
                        static_cast<int>(rng() % 54) - 20));
    }
    return values;
}

TEST(NumberFormat, FloatFormattersMatchAnExactReference) {
    const std::vector<float> values = CrossCheckValues<float>(3500);
    ASSERT_GT(values.size(), 100000u);
    int failures = 0;
    for (float x : values) {
        const std::string str0 = RefFixed(x, 0), str3 = RefFixed(x, 3), str5 = RefFixed(x, 5);
        const struct {
            std::string got, expected;
        } checks[] = {
            {FloatToStr0(x), str0},        {FloatToStr3(x), str3},        {FloatToStr5(x), str5},
            {FloatToStrUp1(x), RefUp1(x)}, {FloatToStrUp2(x), RefUp2(x)},
        };
        for (const auto& c : checks) {
            if (c.got != c.expected && ++failures <= 20)
                ADD_FAILURE() << "x=" << x << " got " << c.got << " expected " << c.expected;
        }
        if (RoundFloat2(x) != RefRound2(x) && ++failures <= 20) ADD_FAILURE() << "RoundFloat2 x=" << x;
    }
    EXPECT_EQ(failures, 0);
}

TEST(NumberFormat, DoubleFormattersMatchAnExactReference) {
    const std::vector<double> values = CrossCheckValues<double>(2500);
    int failures = 0;
    for (double x : values) {
        const struct {
            std::string got, expected;
        } checks[] = {
            {DoubleToStr0(x), RefFixed(x, 0)},
            {DoubleToStr3(x), RefFixed(x, 3)},
            {DoubleToStrUp2(x), RefUp2(x)},
        };
        for (const auto& c : checks) {
            if (c.got != c.expected && ++failures <= 20)
                ADD_FAILURE() << "x=" << x << " got " << c.got << " expected " << c.expected;
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace tesk
