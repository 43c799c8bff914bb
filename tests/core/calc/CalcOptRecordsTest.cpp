#include <gtest/gtest.h>

#include <string>

#include "core/calc/CalcOptRecords.h"
#include "support/RecordBytes.h"

namespace tesk {
namespace {

using test::Int32;
using test::PutText;

void PutInt32(std::string& b, std::size_t at, int32_t v) { b.replace(at, 4, Int32(v)); }
void PutFloat(std::string& b, std::size_t at, float v) {
    b.replace(at, 4, std::string(reinterpret_cast<const char*>(&v), 4));
}

TEST(OptEntryRecordTest, EveryByteSurvivesAReadAndAWrite) { test::ExpectExactImage<OptEntryRecord>(9492, 7); }

// The fields at the offsets of the file, the item blocks by block number although the file
// keeps them in the order 1, 4, 3, 2, 6, 7, 8, 5, 9, 10.
TEST(OptEntryRecordTest, TheFieldsAreReadFromTheirOffsets) {
    std::string b(OptEntryRecord::Size, '\0');
    PutText(b, 8, "K1");
    PutInt32(b, 16, 3);
    PutInt32(b, 20, 2);
    PutInt32(b, 24, 5);
    PutFloat(b, 28, 1.5f);
    PutFloat(b, 36, -2.0f);
    PutInt32(b, 40, 40);
    PutInt32(b, 48, 10);
    PutInt32(b, 52, 5);
    PutText(b, 56, "memo");
    PutInt32(b, 160 + 60 * 19, 7);  // the last concrete row
    PutText(b, 160 + 60 * 19 + 4, "A*2");
    PutText(b, 160 + 60 * 19 + 30, "1.5");
    PutInt32(b, 1360, 2);       // the first formwork row
    PutInt32(b, 2560 + 76, 6);  // rebar row 2
    PutText(b, 2560 + 76 + 4, "B*10");
    PutInt32(b, 2560 + 76 + 36, 2);  // its count of 継
    PutText(b, 2560 + 76 + 44, "10/4");
    PutText(b, 2560 + 76 + 60, "HK");
    for (const auto& [block, at] : std::initializer_list<std::pair<int, std::size_t>>{
             {1, 4840}, {2, 6100}, {3, 5680}, {4, 5260}, {5, 7780}, {8, 7360}, {10, 8620}})
        PutText(b, at + 42 * 9, "b" + std::to_string(block));  // the last row of the block
    PutText(b, 5260 + 26, "x4");
    PutInt32(b, 9040 + 20 * 9, 5);  // the last weld row
    PutText(b, 9040 + 20 * 9 + 4, "6/4");
    PutInt32(b, 9240, 6);
    PutInt32(b, 9240 + 36, 19);
    PutText(b, 9280 + 21 * 9, "S1V");

    const auto e = test::HeapFromBytes<OptEntryRecord>(b);
    EXPECT_EQ(e->Name.Text(), "K1");
    EXPECT_EQ(e->Multiplier, 3);
    EXPECT_EQ(e->FloorFrom, 2);
    EXPECT_EQ(e->FloorTo, 5);
    EXPECT_EQ(e->A, 1.5f);
    EXPECT_EQ(e->C, -2.0f);
    EXPECT_EQ(e->Tei, 40);
    EXPECT_EQ(e->Yo, 10);
    EXPECT_EQ(e->GasFromRow, 5);
    EXPECT_EQ(e->Memo.Text(), "memo");
    EXPECT_EQ(e->Concrete[19].Choice, 7);
    EXPECT_EQ(e->Concrete[19].Formula.Text(), "A*2");
    EXPECT_EQ(e->Concrete[19].Multiplier.Text(), "1.5");
    EXPECT_EQ(e->Formwork[0].Choice, 2);
    EXPECT_EQ(e->Rebar[1].DiaRow, 6);
    EXPECT_EQ(e->Rebar[1].Length.Text(), "B*10");
    EXPECT_EQ(e->Rebar[1].TsugiCount, 2);
    EXPECT_EQ(e->Rebar[1].Count.Text(), "10/4");
    EXPECT_EQ(e->Rebar[1].Memo.Text(), "HK");
    for (int block : {1, 2, 3, 4, 5, 8, 10})
        EXPECT_EQ(e->Blocks[static_cast<std::size_t>(block - 1)][9].Formula.Text(),
                  "b" + std::to_string(block));
    EXPECT_EQ(e->Blocks[3][0].Multiplier.Text(), "x4");
    EXPECT_EQ(e->Welds[9].DiaRow, 5);
    EXPECT_EQ(e->Welds[9].Count.Text(), "6/4");
    EXPECT_EQ(e->Categories[0], 6);
    EXPECT_EQ(e->Categories[9], 19);
    EXPECT_EQ(e->SlitNames[9].Text(), "S1V");
    EXPECT_EQ(RecordImage(*e), b);
}

TEST(OptEntryRecordTest, TheCountsAreCheckedAgainstTheirRangeAndTheBytesLeft) {
    std::string counts;
    for (int32_t i = 1; i <= 11; ++i) counts += Int32(i);
    EXPECT_EQ(ReadOptCounts(counts)[10], 11);

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string negative = counts;
    negative.replace(8, 4, Int32(-1));
    std::string beyond = counts;
    beyond.replace(40, 4, Int32(kMaxOptEntries + 1));
    for (const Case& c :
         {Case{"short", counts.substr(0, 40)}, Case{"negative", negative}, Case{"beyond", beyond}}) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ReadOptCounts(c.bytes), RecordError);
    }

    const std::string two(2 * OptEntryRecord::Size, '\0');
    EXPECT_EQ(ReadOptEntries(two, 2).size(), 2u);
    EXPECT_EQ(ReadOptEntries(two, 0).size(), 0u);
    EXPECT_THROW(ReadOptEntries(two, 3), RecordError);
    EXPECT_THROW(ReadOptEntries(two, -1), RecordError);
}

TEST(OptEntryRecordTest, EachMemberTypeHasItsOptionFile) {
    EXPECT_STREQ(OptionFileOf(1), "FootingOptNew2.tes");
    EXPECT_STREQ(OptionFileOf(8), "StairOptNew2.tes");
    EXPECT_STREQ(OptionFileOf(11), "Zatu3OptNew2.tes");
    EXPECT_EQ(OptionFileOf(0), nullptr);
    EXPECT_EQ(OptionFileOf(12), nullptr);
}

}  // namespace
}  // namespace tesk
