#include <gtest/gtest.h>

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
