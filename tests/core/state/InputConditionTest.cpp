#include <gtest/gtest.h>

#include <iterator>

#include "core/base/Files.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::string Encode(const InpCondRecord& r) {
    RecordWriter w;
    r.Write(w);
    return w.Take();
}

const std::string kDefaultBytes = std::string(8, '\x01') + std::string(44, '\0');

std::string Pattern() {  // 52 distinct bytes
    std::string s;
    for (int i = 0; i < 52; ++i) s += static_cast<char>(0x80 + i);
    return s;
}

TEST(InpCondRecord, DefaultsAndFieldOffsets) {
    EXPECT_EQ(Encode(InpCondRecord{}), kDefaultBytes);

    InpCondRecord r;
    r.AdjustBeamTops = 0;
    r.RedrawEachInput = 2;
    r.Flags[5] = 7;
    r.Reserved[0] = 9;
    r.Values1[0] = 0x01020304;
    r.OutlineReal = 1.0f;
    r.Values2[3] = -1;
    std::string bytes = Encode(r);
    ASSERT_EQ(bytes.size(), InpCondRecord::Size);
    EXPECT_EQ(bytes[0], '\0');
    EXPECT_EQ(bytes[1], '\x02');
    EXPECT_EQ(bytes[7], '\x07');
    EXPECT_EQ(bytes[8], '\x09');
    EXPECT_EQ(bytes.substr(16, 4), "\x04\x03\x02\x01");
    EXPECT_EQ(bytes.substr(32, 4), std::string("\x00\x00\x80\x3F", 4));
    EXPECT_EQ(bytes.substr(48, 4), "\xFF\xFF\xFF\xFF");
}

TEST(InpCondRecord, RoundTripsEveryByte) {
    std::string bytes = Pattern();
    RecordReader in(bytes);
    InpCondRecord r;
    r.Read(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(r.AdjustBeamTops, 0x80);
    EXPECT_EQ(r.RedrawEachInput, 0x81);
    EXPECT_EQ(Encode(r), bytes);
}

TEST(InputConditionFile, ReadsOverTheDefaults) {
    struct Case {
        const char* what;
        const char* name;  // nullptr: no file
        std::string file, expected;
    } cases[] = {
        {"no file", nullptr, "", kDefaultBytes},
        {"whole record", "InpCond.tes", Pattern(), Pattern()},
        {"name in other case", "INPCOND.TES", Pattern(), Pattern()},
        {"short file replaces its bytes only", "InpCond.tes", std::string(2, '\0'),
         std::string(2, '\0') + std::string(6, '\x01') + std::string(44, '\0')},
        {"empty file", "InpCond.tes", "", kDefaultBytes},
        {"longer file: the record's bytes", "InpCond.tes", Pattern() + "tail", Pattern()},
    };
    for (const auto& c : cases) {
        test::TempDir prog;
        if (c.name) prog.Write(c.name, c.file);
        Settings().InpCondData.AdjustBeamTops = 5;
        Settings().InpCondData.OutlineReal = 9;
        ReadInputCondition(prog.Path());
        EXPECT_EQ(Encode(Settings().InpCondData), c.expected) << c.what;
    }
}

TEST(InputConditionFile, WritesTheRecordAsHeld) {
    test::TempDir prog;
    prog.Write("inpcond.TES", Pattern());
    ReadInputCondition(prog.Path());
    Settings().InpCondData.RedrawEachInput = 1;
    WriteInputCondition(prog.Path());
    std::string expected = Pattern();
    expected[1] = '\x01';
    EXPECT_EQ(prog.Read("inpcond.TES"), expected);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prog.Path()), {}), 1);

    Settings().InpCondData = InpCondRecord{};
    EXPECT_THROW(WriteInputCondition(prog / "missing"), FileError);
}

}  // namespace
}  // namespace tesk
