#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/base/EntryCheck.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Runs the calling protocol of the windows with the bounds; returns the message shown, empty
// when accepted.
std::string Check(InputCheck check, const char* text, bool integer) {
    test::ScriptedMessages msgs;
    std::string t = text;
    check.InputIsInteger = integer ? 1 : 0;
    check.CheckNumberText(t);
    if (check.InputError == 0) check.CheckRangeText(t);
    EXPECT_EQ(check.InputError, msgs.shown.empty() ? 0 : 1) << text;
    for (const auto& s : msgs.shown) EXPECT_EQ(s.kind, MsgKind::Error);
    return msgs.LastText();
}

const std::string kRealRange = "値が入力範囲外です。入力範囲は\r\n0.00 から 99.99 までです。";
const std::string kIntRange = "値が入力範囲外です。入力範囲は\r\n0 から 9999 までです。";

TEST(EntryCheck, RealModeAcceptsTheBoundsAsSingles) {
    InputCheck bounds;
    bounds.InputMinReal = 0;
    bounds.InputMaxReal = 99.99f;
    struct Case {
        const char* text;
        std::string message;
    } cases[] = {
        {"99.99", ""},
        {"0", ""},
        {" 12.5 ", ""},
        {"1e1", ""},
        {"5.", ""},
        {".5", ""},
        {"+3", ""},
        {"100", kRealRange},
        {"-0.001", kRealRange},
        {"", kReenterMessage},
        {"abc", kReenterMessage},
        {"1.2.3", kReenterMessage},
        {"1e", kReenterMessage},
        {"1,5", kReenterMessage},
        {".", kReenterMessage},
    };
    for (const auto& c : cases) EXPECT_EQ(Check(bounds, c.text, false), c.message) << c.text;
}

TEST(EntryCheck, IntegerModeNeedsPlainDigitsWithinInt32) {
    InputCheck bounds;
    bounds.InputMinInt = 0;
    bounds.InputMaxInt = 9999;
    struct Case {
        const char* text;
        std::string message;
    } cases[] = {
        {"9999", ""},
        {"  12", ""},
        {"+5", ""},
        {"10000", kIntRange},
        {"-1", kIntRange},
        {"12.5", kReenterMessage},
        {"", kReenterMessage},
        {"12 ", kReenterMessage},
        {"99999999999", kReenterMessage},
        {"1e3", kReenterMessage},
    };
    for (const auto& c : cases) EXPECT_EQ(Check(bounds, c.text, true), c.message) << c.text;
}

TEST(EntryCheck, Int32LimitsConvertExactly) {
    EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt32("2147483647"), INT32_MAX);
    EXPECT_FALSE(ParseInt32("2147483648"));
    EXPECT_FALSE(ParseInt32("-"));
}

// Short plain decimals take a quicker way than longer texts and exponents; both must give the
// nearest double, as the compiler's reading of the same literal does.
TEST(EntryCheck, RealsConvertToTheNearestDouble) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0.1", 0.1},
        {"1.15", 1.15},
        {"-2.675", -2.675},
        {"0.0049", 0.0049},
        {" 12.50 ", 12.5},
        {"+3.25", 3.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.05", -0.05},
        {"007.30", 7.3},
        {"123456789012.345", 123456789012.345},      // 15 digits
        {"9999999999.99999", 9999999999.99999},      // 15 digits
        {"1234567890123.4567", 1234567890123.4567},  // 17 digits
        {"0.30000000000000004", 0.30000000000000004},
        {"9007199254740993", 9007199254740993.0},
        {"2.5e-3", 2.5e-3},
        {"1E2", 100.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> v = ParseReal(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    for (const char* zero : {"-0.00", "-0", "-.0"}) {
        const std::optional<double> v = ParseReal(zero);
        ASSERT_TRUE(v) << zero;
        EXPECT_EQ(*v, 0.0) << zero;
        EXPECT_TRUE(std::signbit(*v)) << zero;
    }
    for (const char* bad : {"", "-", ".", "1.2.3", "1,5", "e5", "1e", "--1", "0x10", "1 2"})
        EXPECT_FALSE(ParseReal(bad)) << bad;
}

// Every 2- and 3-decimal text of a wide range, and 15-digit texts, against the standard
// conversion.
TEST(EntryCheck, ShortDecimalsAgreeWithTheStandardConversion) {
    const auto standard = [](const std::string& t) {
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    for (int64_t n = -200000; n <= 200000; n += 7)
        for (int decimals : {2, 3}) {
            char buf[32];
            const int64_t whole = n / (decimals == 2 ? 100 : 1000);
            const int64_t rest = (n < 0 ? -n : n) % (decimals == 2 ? 100 : 1000);
            std::snprintf(buf, sizeof buf, "%s%lld.%0*lld", n < 0 && whole == 0 ? "-" : "",
                          static_cast<long long>(whole), decimals, static_cast<long long>(rest));
            const std::string t = buf;
            ASSERT_EQ(ParseReal(t), standard(t)) << t;
        }
    for (int64_t m = 100000000000000; m < 999999999999999; m += 12345678901237)
        for (int point = 1; point < 15; ++point) {
            std::string t = std::to_string(m);
            t.insert(static_cast<std::size_t>(point), ".");
            ASSERT_EQ(ParseReal(t), standard(t)) << t;
        }
}

TEST(EntryCheck, RangeOfARealValueAndBoundTexts) {
    test::ScriptedMessages msgs;
    InputCheck check;
    check.InputMinReal = -1.5f;
    check.InputMaxReal = 12345678.0f;
    float v = -2;
    check.CheckRangeReal(v);
    EXPECT_EQ(check.InputError, 1);
    // Bounds are written with 2 decimals after rounding to 7 significant digits.
    EXPECT_EQ(msgs.LastText(), "値が入力範囲外です。入力範囲は\r\n-1.50 から 12345680.00 までです。");
    v = 3;
    check.CheckRangeReal(v);
    EXPECT_EQ(check.InputError, 0);
}

TEST(EntryCheck, LeftPadCountsShiftJisBytes) {
    EXPECT_EQ(LeftPad("12", 5), "   12");
    EXPECT_EQ(LeftPad("123456", 5), "123456");
    EXPECT_EQ(LeftPad("基礎", 6), "  基礎");
    EXPECT_EQ(LeftPad("", 2), "  ");
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

TEST(EntryCheck, OneCallProtocolGivesTheValueOrShowsTheMessage) {
    struct Case {
        const char* text;
        std::optional<std::pair<float, float>> range;
        std::optional<float> value;
        bool message;
    } reals[] = {
        {"2.5", std::pair{0.0f, 10.0f}, 2.5f, false},
        {"12", std::pair{0.0f, 10.0f}, std::nullopt, true},
        {"12", std::nullopt, 12.0f, false},
        {"1e39", std::nullopt, std::nullopt, true},  // beyond a Single
        {"x", std::nullopt, std::nullopt, true},
    };
    for (const auto& c : reals) {
        test::ScriptedMessages msgs;
        EXPECT_EQ(CheckedReal(c.text, c.range), c.value) << c.text;
        EXPECT_EQ(!msgs.shown.empty(), c.message) << c.text;
    }
    test::ScriptedMessages msgs;
    EXPECT_EQ(CheckedInt("7", std::pair{0, 9}), 7);
    EXPECT_EQ(CheckedInt("10", std::pair{0, 9}), std::nullopt);
    EXPECT_EQ(CheckedInt("-10", std::nullopt), -10);
    EXPECT_EQ(CheckedInt("1.5", std::nullopt), std::nullopt);
    EXPECT_EQ(msgs.shown.size(), 2u);
}

}  // namespace
}  // namespace tesk
