#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcSettings.h"
#include "core/results/StockLengths.h"
#include "core/results/StockSettings.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

int32_t Int32At(const std::string& bytes, std::size_t at) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

class StockSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { Defaults().Reset(); }
    void TearDown() override { Defaults().Reset(); }
    test::TempDir work, shared;
    test::ScriptedMessages messages;
};

TEST_F(StockSettingsTest, GridShowsTheDefaultsWithoutAFile) {
    TeiRangeGrid g = LoadTeiRangeGrid(work.Path(), shared.Path());
    EXPECT_FLOAT_EQ(Defaults().TeiLengths[0], 3.5f);
    EXPECT_FLOAT_EQ(Defaults().TeiLengths[17], 12.0f);
    EXPECT_EQ(g.Cells[1][0], "3.5");
    EXPECT_EQ(g.Cells[2][1], "6.0");  // rows 1 and 2 up to index 5
    EXPECT_EQ(g.Cells[3][1], "8.0");  // the others up to index 9
    EXPECT_EQ(g.Cells[100][1], "8.0");
}

TEST_F(StockSettingsTest, GridReadsTheWorkCopyBeforeTheShared) {
    TeiRangeTable table{};
    for (int r = 1; r <= 100; ++r)
        table[0][static_cast<std::size_t>(r)] = 1, table[1][static_cast<std::size_t>(r)] = 17;
    shared.Write(kTeiRangeFile, TeiRangeImage(table));
    EXPECT_EQ(LoadTeiRangeGrid(work.Path(), shared.Path()).Cells[4][1], "12.0");
    table[1][4] = 2;
    work.Write(kTeiRangeFile, TeiRangeImage(table));
    TeiRangeGrid g = LoadTeiRangeGrid(work.Path(), shared.Path());
    EXPECT_EQ(g.Cells[4][0], "4.0");
    EXPECT_EQ(g.Cells[4][1], "4.5");
}

TEST_F(StockSettingsTest, EnterTakesOnlyAStockLength) {
    struct Case {
        int32_t row, side;
        const char* typed;
        const char* message;  // null: stored
        const char* shown;
        int32_t stored, nextRow, nextSide;
    };
    // Rows start at 3.5 .. 8.0 (index 0 .. 9); row 1 at 3.5 .. 6.0.
    const Case cases[] = {
        {5, 1, "6", nullptr, "6.0", 5, 6, 0},         // 6 is index 5, shown with a decimal
        {5, 0, "4", nullptr, "4.0", 1, 5, 1},         // the shortest moves on to the longest
        {100, 1, "12", nullptr, "12.0", 17, 100, 1},  // the last row keeps the cursor
        {5, 1, "6.2", kTeiBadValueMessage, "8.0", 9, 5, 1},
        {5, 1, "13", kTeiBadValueMessage, "8.0", 9, 5, 1},  // past 12.0 m
        {5, 1, "abc", kTeiBadValueMessage, "8.0", 9, 5, 1},
        {5, 1, "", kTeiEmptyCellMessage, "", 9, 5, 1},
        {1, 0, "8", kTeiMinAboveMaxMessage, "3.5", 0, 1, 0},  // shortest above the longest 6.0
        {5, 1, "3.5", nullptr, "3.5", 0, 6, 0},               // equal ends are a range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.side) + " " + c.typed);
        TeiRangeGrid g = LoadTeiRangeGrid(work.Path(), shared.Path());
        g.Cells[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.side)] = c.typed;
        TeiCellResult r = EnterTeiRangeCell(g, c.row, c.side);
        if (c.message == nullptr) {
            EXPECT_EQ(r.Message, nullptr);
        } else {
            ASSERT_NE(r.Message, nullptr);
            EXPECT_STREQ(r.Message, c.message);
        }
        EXPECT_EQ(g.Cells[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.side)], c.shown);
        EXPECT_EQ(Defaults().TeiRange[static_cast<std::size_t>(c.side)][static_cast<std::size_t>(c.row)],
                  c.stored);
        EXPECT_EQ(r.Row, c.nextRow);
        EXPECT_EQ(r.Side, c.nextSide);
    }
}

TEST_F(StockSettingsTest, ClosingRefusesABadCellOrACrossedRow) {
    TeiRangeGrid g = LoadTeiRangeGrid(work.Path(), shared.Path());
    EXPECT_FALSE(CheckTeiRangeGrid(g).has_value());
    g.Cells[7][1] = "7.7";
    std::optional<TeiGridFault> f = CheckTeiRangeGrid(g);
    ASSERT_TRUE(f);
    EXPECT_STREQ(f->Message, kTeiBadGridMessage);
    EXPECT_EQ(f->Row, 7);
    EXPECT_EQ(f->Side, 1);
    g.Cells[7][1] = "8";
    g.Cells[3][0] = "9.0";  // above row 3's 8.0
    f = CheckTeiRangeGrid(g);
    ASSERT_TRUE(f);
    EXPECT_STREQ(f->Message, kTeiMinAboveMaxMessage);
    EXPECT_EQ(f->Row, 3);
}

TEST_F(StockSettingsTest, SavingWritesTheWorkCopyAndTheSharedOnlyWhenAsked) {
    TeiRangeGrid g = LoadTeiRangeGrid(work.Path(), shared.Path());
    g.Cells[3][0] = "4.5";   // index 2
    g.Cells[3][1] = "11.5";  // index 16
    SaveTeiRangeGrid(g, false, work.Path(), shared.Path());
    EXPECT_TRUE(shared.Read(kTeiRangeFile).empty());
    std::string bytes = work.Read(kTeiRangeFile);
    ASSERT_EQ(bytes.size(), 800u);
    EXPECT_EQ(Int32At(bytes, 8), 2);     // row 3's shortest at (3 - 1) * 4
    EXPECT_EQ(Int32At(bytes, 408), 16);  // its longest at 400 + (3 - 1) * 4
    EXPECT_EQ(Int32At(bytes, 404), 5);   // row 2 kept
    EXPECT_EQ(Defaults().TeiRange[1][3], 16);
    SaveTeiRangeGrid(g, true, work.Path(), shared.Path());
    EXPECT_EQ(shared.Read(kTeiRangeFile), bytes);
}

TEST_F(StockSettingsTest, SpiralDefaultsAndFiles) {
    SpiralShiyoRecord r = ReadSpiralShiyo(work.Path(), shared.Path());
    EXPECT_FLOAT_EQ(r.SpiralColumnLimit, 35.0f);
    EXPECT_EQ(r.SpiralGirderJoint, "L/2");

    r.SpiralColumnLimit = 40.5f;
    r.SpiralColumnJoint = SpiralJointOfText("L/2+30dABCDEFGHIJKL");  // 19 characters: first 15
    EXPECT_EQ(r.SpiralColumnJoint, "L/2+30dABCDEFGH");
    r.SpiralGirderJoint = SpiralJointOfText("");
    EXPECT_EQ(r.SpiralGirderJoint, "0");
    std::array<bool, 100> checked{};
    checked[2] = true;  // bar row 3
    SaveSpiralSettings(r, checked, work.Path(), shared.Path());
    const std::string bytes = work.Read(kSpiralShiyoFile);
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes[8], 15);  // length byte of the column formula
    EXPECT_EQ(bytes.substr(24, 3), std::string("\x01"
                                               "0\0",
                                               3));  // "0", then zeros
    const std::string flags = work.Read(kTeiCheckedIronFile);
    ASSERT_EQ(flags.size(), 101u);
    EXPECT_EQ(flags[0], 100);
    EXPECT_EQ(flags.substr(1), std::string(2, '0') + "1" + std::string(97, '0'));
    EXPECT_EQ(ReadTeiCheckedIron(work.Path(), shared.Path())[2], '1');

    SpiralShiyoRecord back = ReadSpiralShiyo(work.Path(), shared.Path());
    EXPECT_FLOAT_EQ(back.SpiralColumnLimit, 40.5f);
    EXPECT_EQ(back.SpiralColumnJoint, "L/2+30dABCDEFGH");

    EXPECT_EQ(shared.Read(kSpiralShiyoFile), bytes);
    EXPECT_EQ(shared.Read(kTeiCheckedIronFile), flags);
}

TEST_F(StockSettingsTest, DamagedSpiralFileIsNamedAndTakesTheDefaults) {
    work.Write(kSpiralShiyoFile, std::string(12, '\x01'));
    SpiralShiyoRecord r = ReadSpiralShiyo(work.Path(), shared.Path());
    EXPECT_FLOAT_EQ(r.SpiralGirderLimit, 35.0f);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(kSpiralShiyoBrokenMessage) + kSpiralShiyoFile);
}

TEST_F(StockSettingsTest, LimitEntriesAndItemTexts) {
    float limit = 35.0f;
    EXPECT_STREQ(EnterSpiralLimit("", limit), kSpiralLimitEmptyMessage);
    EXPECT_STREQ(EnterSpiralLimit("x1", limit), kSpiralLimitBadMessage);
    EXPECT_FLOAT_EQ(limit, 35.0f);
    EXPECT_EQ(EnterSpiralLimit("28.5", limit), nullptr);
    EXPECT_FLOAT_EQ(limit, 28.5f);

    Defaults().MxRangeData.DiaNames[4] = "D13";
    Defaults().BarGradeNames[4] = "SD295A";
    EXPECT_EQ(TeiCheckedItemText(4), "D13   SD295A");
    Defaults().MxRangeData.DiaNames[5] = "ＵＬＢ１３";  // 10 bytes: the name is cut to 7 (on a character)
    Defaults().BarGradeNames[5] = "SD390ABCDEFGHIJ";
    EXPECT_EQ(TeiCheckedItemText(5), "ＵＬＢSD390ABCDEF");  // 6 + 11 = 17 bytes
}

}  // namespace
}  // namespace tesk
