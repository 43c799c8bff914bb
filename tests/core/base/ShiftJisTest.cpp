#include <gtest/gtest.h>
#include <iconv.h>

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

// Texts met again, after many others that share their slots, keep their own bytes; so does a
// text with a character code page 932 lacks.
TEST(ShiftJis, TextsMetAgainKeepTheirOwnBytes) {
    const auto sjisOf = [](int i) { return "\x8A\xEE" + std::to_string(i) + "\x91\x62"; };
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < 3000; ++k) {
            const int i = round == 0 ? k : 2999 - k;
            ASSERT_EQ(Utf8ToSjis("基" + std::to_string(i) + "礎"), sjisOf(i)) << i;
            ASSERT_EQ(Utf8ToSjis("基😀" + std::to_string(i)), "\x8A\xEE?" + std::to_string(i)) << i;
        }
    // A long text, twice.
    std::string text, sjis;
    for (int i = 0; i < 300; ++i) {
        text += "礎" + std::to_string(i);
        sjis += "\x91\x62" + std::to_string(i);
    }
    EXPECT_EQ(Utf8ToSjis(text), sjis);
    EXPECT_EQ(Utf8ToSjis(text), sjis);
}

// The codec itself, for what the single-byte shortcut must agree with.
std::string ViaCodec(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "no codec";
    std::string out(16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || srcLeft != 0) return "not converted";
    out.resize(out.size() - dstLeft);
    return out;
}

// Every byte below 0x80 is the same character in both forms (0x5C and 0x7E included), alone,
// next to double-byte text and inside it.
TEST(ShiftJis, SingleBytesBelow0x80StandForThemselves) {
    for (int b = 0; b < 0x80; ++b) {
        SCOPED_TRACE(b);
        const std::string c(1, static_cast<char>(b));
        EXPECT_EQ(ViaCodec("UTF-8", "CP932", c), c);
        EXPECT_EQ(ViaCodec("CP932", "UTF-8", c), c);
        EXPECT_EQ(SjisToUtf8(c), c);
        EXPECT_EQ(Utf8ToSjis(c), c);
        EXPECT_EQ(SjisToUtf8(c + "\x8A\xEE" + c), c + "基" + c);
        EXPECT_EQ(Utf8ToSjis("基" + c + "礎"), "\x8A\xEE" + c + "\x91\x62");
        EXPECT_TRUE(IsSjisDecodable(c));
        EXPECT_TRUE(IsSjisEncodable(c));
        EXPECT_EQ(SjisLength("基" + c), 3u);
    }
}

// Text that mixes single bytes with double-byte characters, whose second byte may lie below
// 0x80 (0x955C 表, 0x835C ソ), and with bytes that are no character at all.
TEST(ShiftJis, MixedTextKeepsEveryCharacter) {
    struct Case {
        std::string sjis, utf8;
        bool clean;
    } cases[] = {
        {"\x95\x5C\x83\x5C", "表ソ", true},
        {"a\x95\x5C"
         "b\x83\x5C"
         "c",
         "a表bソc", true},
        {"A\x8A\xEE"
         "B\x85\x40"
         "C",
         "A基B?C", false},
        {"\x80"
         "A",
         "?A", false},
        {"\xA0"
         "A",
         "?A", false},
        {"\xFD"
         "A",
         "?A", false},
        {"\xFF"
         "A\xB1",
         "?Aｱ", false},
        {"x\x8A", "x?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(SjisToUtf8(c.sjis), c.utf8);
        EXPECT_EQ(IsSjisDecodable(c.sjis), c.clean);
        if (c.clean) {
            EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis);
        }
    }
    EXPECT_EQ(Utf8ToSjis("é1基"), "?1\x8A\xEE");
    EXPECT_EQ(Utf8ToSjis("1😀2é3"), "1?2?3");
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
