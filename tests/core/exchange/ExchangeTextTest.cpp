#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/exchange/ExchangeText.h"

namespace tesk {
namespace {

// "ソ" is 0x83 0x5C in Shift-JIS: its trail byte is a backslash.
const std::string kSo = "\x83\x5C";
const std::string kA = "\x83\x41";  // "ア": trail byte 0x41 ("A")

TEST(ExchangeText, PosSearchFindsOnlyAlignedMatches) {
    struct Case {
        std::string needle, haystack;
        std::size_t position;
    } cases[] = {
        {"\\;", "ab\\;cd", 3},
        {"\\;", "", 0},
        {"", "ab", 0},
        {"\\;", "x" + kSo + ";y", 0},     // trail byte before ";" is no separator
        {"\\;", "x" + kSo + ";y\\;", 6},  // the next aligned one counts
        {"\\;", kSo + "\\;", 3},          // "ソ" then a real separator
        {"A", kA + "A", 3},               // a trail byte "A" is not the letter
        {kA, "x" + kA, 2},
        {std::string("\x41\x83"), kA + "A" + kA, 0},  // a needle cutting a character
    };
    for (const auto& c : cases) EXPECT_EQ(PosSearch(c.needle, c.haystack), c.position) << c.haystack;
}

TEST(ExchangeText, PosSearchLooksThroughTheWholeText) {
    // Far past the first ten thousand bytes, after many false matches on trail bytes.
    std::string hay;
    for (int i = 0; i < 20000; ++i) hay += kSo + ";";
    hay += "\\;";
    EXPECT_EQ(PosSearch("\\;", hay), 60001u);
}

TEST(ExchangeText, KeysAreFoundWhereTheyBeginAKey) {
    // "State:" inside "BidState:" and "1msgDate:" inside "11msgDate:" are tails of longer keys.
    const std::string reply = "BidState:9\\;State:2\\;11msgDate:20240102\\;1msgDate:20240101\\;";
    EXPECT_EQ(ValueAfterKey(reply, "State:"), "2");
    EXPECT_EQ(ValueAfterKey(reply, "BidState:"), "9");
    EXPECT_EQ(ValueAfterKey(reply, "1msgDate:"), "20240101");
    EXPECT_EQ(ValueAfterKey(reply, "11msgDate:"), "20240102");
    // A key after a status word or a Japanese value still counts; a Japanese key after a
    // Japanese character is a tail.
    const std::string record = Utf8ToSjis("OK登録日付:20240101\\;新住所1:x\\;住所1:東京\\;");
    EXPECT_EQ(ValueAfterKey(record, Utf8ToSjis("登録日付:")), "20240101");
    EXPECT_EQ(SjisToUtf8(ValueAfterKey(record, Utf8ToSjis("住所1:"))), "東京");
}

TEST(ExchangeText, ValuesRunToTheirAlignedSeparator) {
    struct Case {
        std::string reply, key, value;
    } cases[] = {
        {"Name:abc\\;", "Name:", "abc"},
        {"Tel:\\;Name:abc\\;", "Tel:", ""},  // key directly followed by the separator
        {"Name:abc\\;", "Fax:", ""},         // absent key
        {"Name:abc", "Name:", ""},           // no separator
        {"Name:" + kSo + ";x\\;", "Name:", kSo + ";x"},
        {"Name:" + kSo + "\\;", "Name:", kSo},
        {"Name:" + std::string(5000, 'a') + "\\;", "Name:", std::string(5000, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueAfterKey(c.reply, c.key), c.value) << c.reply;
    // A key far into a long reply.
    const std::string longReply = std::string(30000, 'z') + "\\;Fax:03\\;";
    EXPECT_EQ(ValueAfterKey(longReply, "Fax:"), "03");
}

// Numbered keys as the key search finds them one at a time, in the reply from the first key
// numbered 1 on.
struct SearchedKeys {
    std::string cut;
    explicit SearchedKeys(const std::string& reply, const std::vector<std::string>& names) {
        std::size_t first = 0;
        for (const std::string& n : names) {
            const std::size_t at = KeySearch("1" + n, reply);
            if (at != 0 && (first == 0 || at < first)) first = at;
        }
        if (first != 0) cut = reply.substr(first - 1);
    }
    bool Has(int i, const std::string& name) const { return KeySearch(std::to_string(i) + name, cut) != 0; }
    std::string Value(int i, const std::string& name) const {
        return ValueAfterKey(cut, std::to_string(i) + name);
    }
};

TEST(ExchangeText, NumberedKeysInOnePassAreTheKeysTheSearchFinds) {
    const std::vector<std::string> names = {"msgDate:", "msgFile1:", "msgFileSize1:"};
    const std::string replies[] = {
        "OK:2\\;1msgDate:a\\;1msgFile1:b\\;2msgDate:c\\;2msgFileSize1:d\\;",
        // Keys before the first of number 1 are not the messages'; the first of a key counts.
        "2msgDate:early\\;x\\;1msgFile1:f\\;2msgDate:late\\;2msgDate:again\\;",
        // Tails of longer keys and numbers with leading zeros are no keys of their own.
        "11msgDate:eleven\\;x1msgDate:no\\;01msgDate:zero\\;1msgDate:one\\;10msgDate:ten\\;",
        // A double-byte character before a number; a digit that is a trail byte; a name cut
        // by a character; a value whose "\;" is a trail byte and a real one later.
        kA +
            "1msgDate:one\\;\x83"
            "2msgDate:two\\;" +
            "3msg" + kA + "Date:x\\;3msgDate:" + kSo + ";v\\;",
        // Empty values, a missing separator at the end, a gap in the numbers.
        "1msgDate:\\;1msgFile1:\\;2msgFileSize1:z\\;4msgDate:four\\;3msgFile1:open",
        // Nothing numbered 1: no messages.
        "2msgDate:a\\;3msgFile1:b\\;",
        "",
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        const SjisBytes bytes(reply);
        const NumberedKeys keys(bytes, names);
        const SearchedKeys searched(reply, names);
        for (int i = 0; i <= 12; ++i) {
            bool has = false;
            for (std::size_t n = 0; n < names.size(); ++n) {
                has = has || searched.Has(i, names[n]);
                EXPECT_EQ(keys.Value(i, n), searched.Value(i, names[n])) << i << names[n];
            }
            EXPECT_EQ(keys.Has(i), has) << i;
        }
    }
    // The cases above as worked out by hand.
    const SjisBytes texts[] = {SjisBytes(replies[1]), SjisBytes(replies[2]), SjisBytes(replies[3]),
                               SjisBytes(replies[5])};
    const NumberedKeys early(texts[0], names);
    EXPECT_EQ(early.Value(2, 0), "late");
    const NumberedKeys tails(texts[1], names);
    EXPECT_EQ(tails.Value(1, 0), "one");
    EXPECT_EQ(tails.Value(11, 0), "");  // before the first key of number 1
    EXPECT_EQ(tails.Value(10, 0), "ten");
    const NumberedKeys classes(texts[2], names);
    EXPECT_EQ(classes.Value(1, 0), "one");
    EXPECT_EQ(classes.Value(2, 0), "");  // its "2" is the trail of 0x83 0x32
    EXPECT_EQ(classes.Value(3, 0), kSo + ";v");
    EXPECT_FALSE(NumberedKeys(texts[3], names).Has(2));
}

TEST(ExchangeText, UrlEncodingIsByteWiseWithLowerCaseHex) {
    EXPECT_EQ(UrlEncodeBytes("aZ09 :\\;-_.\r\n"), "aZ09+%3a%5c%3b%2d%5f%2e%0d%0a");
    // "構造" is 0x8D 0x5C 0x91 0xA2.
    EXPECT_EQ(UrlEncodeBytes(Utf8ToSjis("構造")), "%8d%5c%91%a2");
}

TEST(ExchangeText, EndsInBackslashCountsOnlyASingleByte) {
    EXPECT_TRUE(EndsInBackslash("ab\\"));
    EXPECT_FALSE(EndsInBackslash("a" + kSo));
    EXPECT_FALSE(EndsInBackslash(""));
    EXPECT_TRUE(EndsInBackslash(kSo + "\\"));
}

TEST(ExchangeText, ReplyNumbersThatAreNotNumbersCountZero) {
    struct Case {
        std::string text;
        int value;
    } cases[] = {{"12", 12}, {"0", 0}, {"", 0}, {"-3", 0}, {"3a", 0}, {" 3", 0}, {"99999999999999", 0},
                 {"007", 7}};
    for (const auto& c : cases) EXPECT_EQ(ReplyNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tesk
