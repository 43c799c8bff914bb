#include <gtest/gtest.h>

#include <filesystem>

#include "core/upgrade/OldImage.h"
#include "core/upgrade/OptUpgrade.h"
#include "core/upgrade/Upgrades.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;
using test::Get32;
using test::GetStr;
using test::Put32;
using test::PutStr;

std::string N(const char* prefix, std::size_t i) { return prefix + std::to_string(i); }

// A first-generation entry with every field numbered by its row.
std::string FirstEntry(std::string_view name) {
    std::string e(3392, '\0');
    PutStr(e, 0, name);
    for (int i = 0; i < 10; ++i) Put32(e, 8 + 4 * static_cast<std::size_t>(i), i + 1);
    PutStr(e, 48, "memo");
    for (std::size_t j = 0; j < 20; ++j) {
        Put32(e, 152 + 32 * j, static_cast<int32_t>(100 + j));
        PutStr(e, 152 + 32 * j + 4, N("A", j));
        PutStr(e, 152 + 32 * j + 20, N("B", j));
    }
    for (std::size_t j = 0; j < 10; ++j) {
        Put32(e, 792 + 44 * j, static_cast<int32_t>(200 + j));
        PutStr(e, 792 + 44 * j + 4, N("C", j));
        for (std::size_t w = 0; w < 3; ++w)
            Put32(e, 792 + 44 * j + 20 + 4 * w, static_cast<int32_t>(300 + 10 * j + w));
        PutStr(e, 792 + 44 * j + 32, N("D", j));
    }
    for (std::size_t r = 0; r < 80; ++r) {
        PutStr(e, 1232 + 27 * r, N("E", r));
        PutStr(e, 1232 + 27 * r + 16, N("F", r));
    }
    return e;
}

TEST(OptUpgrade, FirstGenerationEntriesKeepEveryRowInTheirNewPlaces) {
    std::string e = OptEntryImage(OptEntrySecondImage(FirstEntry("OP1")));
    ASSERT_EQ(e.size(), 9492u);
    EXPECT_EQ(Get32(e, 0), 0);
    EXPECT_EQ(Get32(e, 4), 0);
    EXPECT_EQ(GetStr(e, 8), "OP1");
    EXPECT_EQ(Get32(e, 16), 1);
    EXPECT_EQ(Get32(e, 52), 10);
    EXPECT_EQ(GetStr(e, 56), "memo");
    for (std::size_t j = 0; j < 20; ++j) {
        std::size_t row = 160 + 60 * (j < 10 ? j : j + 10);
        EXPECT_EQ(Get32(e, row), static_cast<int32_t>(100 + j));
        EXPECT_EQ(GetStr(e, row + 4), N("A", j));
        EXPECT_EQ(GetStr(e, row + 30), N("B", j));
        EXPECT_EQ(GetStr(e, row + 46), "");
    }
    for (std::size_t b = 160 + 60 * 10; b < 160 + 60 * 20; ++b) ASSERT_EQ(e[b], 0) << b;  // rows 10..19
    for (std::size_t b = 160 + 60 * 30; b < 2560; ++b) ASSERT_EQ(e[b], 0) << b;           // rows 30..39
    for (std::size_t j = 0; j < 10; ++j) {
        std::size_t row = 2560 + 76 * j;
        EXPECT_EQ(Get32(e, row), static_cast<int32_t>(200 + j));
        EXPECT_EQ(GetStr(e, row + 4), N("C", j));
        EXPECT_EQ(Get32(e, row + 40), static_cast<int32_t>(302 + 10 * j));
        EXPECT_EQ(GetStr(e, row + 44), N("D", j));
        EXPECT_EQ(GetStr(e, row + 60), "");
    }
    for (std::size_t b = 2560 + 76 * 10; b < 4840; ++b) ASSERT_EQ(e[b], 0) << b;  // rows 10..29
    for (std::size_t r = 0; r < 80; ++r) {
        EXPECT_EQ(GetStr(e, 4840 + 42 * r), N("E", r));
        EXPECT_EQ(GetStr(e, 4840 + 42 * r + 26), N("F", r));
    }
    for (std::size_t b = 8200; b < 9240; ++b) ASSERT_EQ(e[b], 0) << b;  // the added blocks
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Get32(e, 9240 + 4 * static_cast<std::size_t>(i)), i + 1);
    for (std::size_t b = 9280; b < 9492; ++b) ASSERT_EQ(e[b], 0) << b;  // empty slit names
}

TEST(OptUpgrade, SecondGenerationHeadWordsAreDropped) {
    std::string second(8200, '\x11');
    std::string e = OptEntryImage(second);
    EXPECT_EQ(Get32(e, 0), 0);
    EXPECT_EQ(Get32(e, 4), 0);
    EXPECT_EQ(e.substr(8, 8192), second.substr(8));
}

std::string OptCounts(std::initializer_list<std::pair<std::size_t, int32_t>> set) {
    std::string t(44, '\0');
    for (auto [j, n] : set) Put32(t, 4 * j, n);
    return t;
}

TEST(OptUpgrade, TheSequenceWritesBothGenerationsForEveryType) {
    test::TempDir dir;
    test::ScriptedMessages messages;
    const std::string counts = OptCounts({{0, 2}, {2, 1}, {7, 3}});  // no StairOpt.tes for its 3
    dir.Write("OptSecNum.tes", counts);
    dir.Write("FootingOpt.tes", FirstEntry("F1") + FirstEntry("F2"));
    dir.Write("ColumnOpt.tes", FirstEntry("C1"));
    EXPECT_TRUE(RunUpgradeSequence(UpgradeSequence::O, dir.Path()));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.Read("FootingOptNew.tes").size(), 2 * 8200u);
    std::string footings = dir.Read("FootingOptNew2.tes");
    ASSERT_EQ(footings.size(), 2 * 9492u);
    EXPECT_EQ(GetStr(footings, 9492 + 8), "F2");
    EXPECT_EQ(GetStr(dir.Read("ColumnOptNew2.tes"), 8), "C1");
    EXPECT_TRUE(fs::exists(dir / "StairOptNew2.tes"));
    EXPECT_EQ(dir.Read("StairOptNew2.tes"), "");
    EXPECT_EQ(dir.Read("Zatu3OptNew2.tes"), "");
    EXPECT_EQ(dir.Read("OptSecNumNew.tes"), counts);
    EXPECT_EQ(dir.Read("OptSecNumNew2.tes"), counts);
}

// What the calculation reads of an upgraded project: every block under its own item, the
// blocks of the older generation in their places, no slit names.
TEST(OptUpgrade, TheCalculationReadsAnUpgradedEntryBlockByBlock) {
    test::TempDir dir;
    test::ScriptedMessages messages;
    dir.Write("OptSecNum.tes", OptCounts({{0, 1}}));
    dir.Write("FootingOpt.tes", FirstEntry("F1"));
    ASSERT_TRUE(RunUpgradeSequence(UpgradeSequence::O, dir.Path()));
    const auto counts = ReadOptCounts(dir.Read(kOptCountFile));
    ASSERT_EQ(counts[0], 1);
    const auto entries = ReadOptEntries(dir.Read(OptionFileOf(1)), counts[0]);
    ASSERT_EQ(entries.size(), 1u);
    const OptEntryRecord& e = entries[0];
    EXPECT_EQ(e.Name.Text(), "F1");
    for (std::size_t b = 0; b < 10; ++b) {
        EXPECT_EQ(e.Categories[b], static_cast<int32_t>(b + 1)) << b;
        EXPECT_EQ(e.SlitNames[b].Text(), "") << b;
    }
    // The old rows 0, 10, 29 and 75 lie in file blocks 0, 1, 2 and 7: blocks 1, 4, 3 and 5.
    EXPECT_EQ(e.Blocks[0][0].Formula.Text(), "E0");
    EXPECT_EQ(e.Blocks[0][0].Multiplier.Text(), "F0");
    EXPECT_EQ(e.Blocks[3][0].Formula.Text(), "E10");
    EXPECT_EQ(e.Blocks[2][9].Formula.Text(), "E29");
    EXPECT_EQ(e.Blocks[4][5].Formula.Text(), "E75");
    EXPECT_EQ(e.Blocks[8][0].Formula.Text(), "");  // blocks 9 and 10 are new
    EXPECT_EQ(e.Blocks[9][9].Formula.Text(), "");
}

TEST(OptUpgrade, DamagedOptionFilesStopTheSequenceWithoutWriting) {
    struct Case {
        const char* what;
        std::string counts;
        std::string footings;
        const char* file;
    };
    const Case cases[] = {
        {"more entries counted than held", OptCounts({{0, 2}}), FirstEntry("F1"), "FootingOpt.tes"},
        {"negative count", OptCounts({{0, -1}}), FirstEntry("F1"), "FootingOpt.tes"},
        {"short count table", OptCounts({}).substr(0, 40), "", "OptSecNum.tes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::ScriptedMessages messages;
        dir.Write("OptSecNum.tes", c.counts);
        dir.Write("FootingOpt.tes", c.footings);
        EXPECT_FALSE(RunUpgradeSequence(UpgradeSequence::O, dir.Path()));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kOptDataBroken) + "\r\n" + c.file});
        EXPECT_FALSE(fs::exists(dir / "OptSecNumNew.tes"));
        EXPECT_FALSE(fs::exists(dir / "FootingOptNew.tes"));
        EXPECT_FALSE(fs::exists(dir / "OptSecNumNew2.tes"));
    }
}

}  // namespace
}  // namespace tesk
