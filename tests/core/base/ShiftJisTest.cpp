#include <gtest/gtest.h>

#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

TEST(ShiftJis, RoundTripsJapaneseAndHalfWidthKana) {
    const std::string texts[] = {
        "基礎", "物件名.Txt", "ﾗｯﾌﾟﾙ", "Ｄ１３以下", "D13", "", "値を再入力してください!"};
    for (const auto& t : texts) {
        std::string sjis = Utf8ToSjis(t);
        EXPECT_EQ(SjisToUtf8(sjis), t);
        EXPECT_EQ(SjisLength(t), sjis.size());
    }
    EXPECT_EQ(Utf8ToSjis("基礎"), "\x8A\xEE\x91\x62");
    EXPECT_EQ(SjisLength("ﾗｯﾌﾟﾙ"), 5u);  // half-width katakana is one byte each
}

TEST(ShiftJis, DecodesBadBytesLeniently) {
    // A lone lead byte at the end and an undefined pair must not stop the decode.
    EXPECT_EQ(SjisToUtf8("AB\x8A"), "AB?");
    EXPECT_EQ(SjisToUtf8("\x85\x40Z"), "?Z");
}

TEST(ShiftJis, TellsWhatCannotBeRead) {
    struct Case {
        std::string sjis;
        bool decodable;
    } cases[] = {
        {"", true},        {"A?B", true},        {"\x8A\xEE\x91\x62", true},
        {"\xB1", true},  // half-width kana
        {"AB\x8A", false}, {"\x85\x40Z", false}, {"\x8A\x0A", false},
        {"\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSjisDecodable(c.sjis), c.decodable) << c.sjis;
}

TEST(ShiftJis, TellsWhatCannotBeStored) {
    EXPECT_TRUE(IsSjisEncodable("鉄筋Ｄ１３"));
    EXPECT_FALSE(IsSjisEncodable("é"));
    EXPECT_FALSE(IsSjisEncodable("😀"));
    EXPECT_EQ(Utf8ToSjis("a😀b"), "a?b");
}

TEST(ShiftJis, CutsOnCharacterBoundaries) {
    struct Case {
        const char* text;
        std::size_t max;
        const char* expected;
    } cases[] = {
        {"基礎梁", 4, "基礎"}, {"基礎梁", 5, "基礎"},    {"基礎梁", 6, "基礎梁"},
        {"A基礎", 2, "A"},     {"ABCDEFG", 6, "ABCDEF"}, {"ﾗｯﾌﾟﾙ", 3, "ﾗｯﾌ"},
        {"", 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SjisCut(c.text, c.max), c.expected) << c.text << " " << c.max;
}

}  // namespace
}  // namespace tesk
