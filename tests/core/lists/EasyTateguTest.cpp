#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Files.h"
#include "core/lists/EasyTategu.h"
#include "core/lists/Tategu.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::string Int32(int32_t v) {
    RecordWriter w;
    w.WriteInt32(v);
    return w.Take();
}

std::string Encode(const EasyTateguRecord& r) {
    RecordWriter w;
    r.Write(w);
    return w.Take();
}

EasyTateguRecord Sample() {
    EasyTateguRecord r;
    r.TateguName = "W12";
    r.WallName = "W18";
    r.Position = "5";
    r.Places = 2;
    r.Bars[kEasyVertical] = {3, 0, 4, 0};
    r.Bars[kEasyHorizontal] = {3, 2, 3, 2};
    r.Bars[kEasyDiagonal] = {1, 0, 8, 0};
    r.LengthMode = "2";
    r.DeductConcrete = 1;
    r.DeductFormwork = 0;
    r.DeductRebar = 1;
    return r;
}

std::string SampleBytes() {
    std::string s = std::string("\x03W12\0\0\0", 7) + std::string("\x03W18\0\0\0", 7) + "\x01\x35";
    for (int32_t v : {2, 3, 0, 4, 0, 3, 2, 3, 2, 1, 0, 8, 0}) s += Int32(v);
    s += "\x01\x32";
    s += std::string("\x01\x00\x01\x00\x00\x00", 6);
    return s;
}

TEST(EasyTateguRecord, SizeAndFieldOffsets) {
    EXPECT_EQ(EasyTateguRecord::Size, 76u);
    std::string b = Encode(Sample());
    ASSERT_EQ(b.size(), EasyTateguRecord::Size);
    EXPECT_EQ(b, SampleBytes());
    // Spot checks against the layout: places at 16, horizontal count 2 at 48, diagonal
    // count 1 at 60, the length mode at 68, the deductions at 70..72.
    EXPECT_EQ(b.substr(16, 4), Int32(2));
    EXPECT_EQ(b.substr(48, 4), Int32(2));
    EXPECT_EQ(b.substr(60, 4), Int32(8));
    EXPECT_EQ(b.substr(68, 2), "\x01\x32");
    EXPECT_EQ(b.substr(70, 3), std::string("\x01\x00\x01", 3));
}

TEST(EasyTateguRecord, ReadsTheFieldsAndRoundTripsStaleBytes) {
    std::string bytes = SampleBytes();
    bytes.replace(4, 3, "\x7F\x7E\x7D");  // stale bytes behind the name
    bytes[12] = 'X';                      // and behind the wall name
    bytes[71] = '\x05';                   // a deduction byte that is neither 0 nor 1
    std::string padded = bytes;
    padded.replace(73, 3, "\xAA\xBB\xCC");  // the pad is written as zeros whatever it held
    RecordReader in(padded);
    EasyTateguRecord r;
    r.Read(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(r.TateguName, "W12");
    EXPECT_EQ(r.WallName, "W18");
    EXPECT_EQ(r.Position, "5");
    EXPECT_EQ(r.Places, 2);
    EXPECT_EQ(r.Bars[kEasyHorizontal].Dia2, 2);
    EXPECT_EQ(r.Bars[kEasyDiagonal].Count1, 8);
    EXPECT_EQ(r.LengthMode, "2");
    EXPECT_EQ(r.DeductFormwork, 5);
    EXPECT_EQ(Encode(r), bytes);

    // A changed name is written afresh; everything else stays as read.
    r.TateguName = "D1";
    std::string expected = bytes;
    expected.replace(0, 7, std::string("\x02\x44\x31\0\0\0\0", 7));
    EXPECT_EQ(Encode(r), expected);

    // Too long texts are cut to their capacity.
    EasyTateguRecord cut;
    cut.TateguName = "ABCDEFGH";
    cut.Position = "AB";
    std::string c = Encode(cut);
    EXPECT_EQ(c.substr(0, 7), "\x06\x41\x42\x43\x44\x45\x46");
    EXPECT_EQ(c.substr(14, 2), "\x01\x41");
}

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

TEST(EasyTateguFile, ReadsTheFloorsFile) {
    const std::string one = SampleBytes();
    struct Case {
        const char* what;
        const char* name;  // nullptr: no file
        std::string bytes;
        std::size_t count;
        bool broken;
    } cases[] = {
        {"no file", nullptr, "", 0, false},
        {"two rows", "EasyTategu3.tes", Int32(2) + one + one, 2, false},
        {"name in other case", "easytategu3.TES", Int32(1) + one, 1, false},
        {"no rows", "EasyTategu3.tes", Int32(0), 0, false},
        {"bytes after the rows", "EasyTategu3.tes", Int32(1) + one + "zz", 1, false},
        {"another floor's file only", "EasyTategu30.tes", Int32(1) + one, 0, false},
        {"count beyond the bytes", "EasyTategu3.tes", Int32(2) + one, 0, true},
        {"negative count", "EasyTategu3.tes", Int32(-2), 0, true},
        {"full capacity", "EasyTategu3.tes",
         Int32(int32_t(kEasyTateguMaxRows)) + Repeat(one, kEasyTateguMaxRows), kEasyTateguMaxRows, false},
        {"count beyond the capacity", "EasyTategu3.tes",
         Int32(int32_t(kEasyTateguMaxRows) + 1) + Repeat(one, kEasyTateguMaxRows + 1), 0, true},
        {"no count", "EasyTategu3.tes", "\x01", 0, true},
        {"record cut short", "EasyTategu3.tes", Int32(1) + one.substr(0, 75), 0, true},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::ScriptedMessages msgs;
        if (c.name) dir.Write(c.name, c.bytes);
        bool broken = !c.broken;
        auto rows = EasyTategu_Read(dir.Path(), 3, &broken);
        EXPECT_EQ(rows.size(), c.count) << c.what;
        EXPECT_EQ(broken, c.broken) << c.what;
        for (const auto& r : rows) EXPECT_EQ(Encode(r), one) << c.what;
        if (c.broken)
            EXPECT_EQ(msgs.Texts(), std::vector<std::string>{kEasyTateguBrokenMessage}) << c.what;
        else
            EXPECT_TRUE(msgs.shown.empty()) << c.what;
    }
}

TEST(EasyTateguFile, WritesAndRoundTripsByteForByte) {
    test::TempDir dir;
    std::string stale = SampleBytes();
    stale[12] = '\x44';
    const std::string file = Int32(2) + SampleBytes() + stale;
    std::string padded = file;
    padded.replace(4 + 76 + 73, 3, "\x01\x02\x03");  // written back as zeros
    dir.Write("EasyTategu12.tes", padded);
    auto rows = EasyTategu_Read(dir.Path(), 12);
    ASSERT_EQ(rows.size(), 2u);
    EasyTategu_Write(dir.Path(), 12, rows);
    EXPECT_EQ(dir.Read("EasyTategu12.tes"), file);

    // A new floor file, an empty list, and an existing spelling kept.
    EasyTategu_Write(dir.Path(), 1, {Sample()});
    EXPECT_EQ(dir.Read("EasyTategu1.tes"), Int32(1) + SampleBytes());
    dir.Write("EASYTATEGU2.TES", Int32(1) + SampleBytes());
    EasyTategu_Write(dir.Path(), 2, {});
    EXPECT_EQ(dir.Read("EASYTATEGU2.TES"), Int32(0));
    EXPECT_FALSE(std::filesystem::exists(dir / "EasyTategu2.tes"));
}

TEST(EasyTateguFile, FailedWriteKeepsTheOldFile) {
    test::TempDir dir;
    EXPECT_THROW(EasyTategu_Write(dir / "missing", 1, {Sample()}), FileError);
    dir.Write("EasyTategu1.tes/blocker", "x");  // a folder where the file goes
    EXPECT_THROW(EasyTategu_Write(dir.Path(), 1, {Sample()}), FileError);
    EXPECT_EQ(dir.Read("EasyTategu1.tes/blocker"), "x");
}

TEST(EasyTateguNames, FromTheOpeningTypes) {
    std::string type =
        std::string("\x02W1\0\0\0\0", 7) + std::string("\x02\x30\x31", 3) + std::string(35, '\0');
    std::string type2 = type;
    type2.replace(0, 7, std::string("\x03\x44\x31\x32\0\0\0", 7));
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::vector<std::string> names;
        bool broken;
    } cases[] = {
        {"no file", {}, {}, false},
        {"two types", Int32(2) + type + type2, {"W1", "D12"}, false},
        {"broken", Int32(3) + type + type2, {}, true},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::ScriptedMessages msgs;
        if (c.file) dir.Write(kTategFile, *c.file);
        EXPECT_EQ(EasyTategu_NameRead(dir.Path()), c.names) << c.what;
        EXPECT_EQ(msgs.shown.size(), c.broken ? 1u : 0u) << c.what;
        if (c.broken) {
            EXPECT_EQ(msgs.LastText(), kTateguBrokenMessage);
        }
    }
}

TEST(EasyTateguPosition, Multipliers) {
    using Times = std::array<int32_t, 3>;
    struct Case {
        const char* position;
        std::optional<Times> expected;
    } cases[] = {
        {"1", Times{1, 1, 1}}, {"2", Times{2, 1, 2}}, {"3", Times{1, 1, 1}}, {"4", Times{1, 2, 2}},
        {"5", Times{2, 2, 4}}, {"6", Times{1, 2, 2}}, {"7", Times{1, 1, 1}}, {"8", Times{2, 1, 2}},
        {"9", Times{1, 1, 1}}, {"A", Times{0, 1, 0}}, {"B", Times{0, 2, 0}}, {"C", Times{0, 1, 0}},
        {"D", Times{1, 0, 0}}, {"E", Times{2, 0, 0}}, {"F", Times{1, 0, 0}}, {"", std::nullopt},
        {"0", std::nullopt},   {"G", std::nullopt},   {"a", std::nullopt},   {"55", std::nullopt},
        {" 5", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(EasyTategu_PositionTimes(c.position), c.expected) << c.position;
}

}  // namespace
}  // namespace tesk
