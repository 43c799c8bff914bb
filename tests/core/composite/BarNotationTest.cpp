#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/composite/BarNotation.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"

namespace tesk {
namespace {

// Bar table rows 1..7: D10, D13, D16, D19, D22, D25, D29.
class BarNotationTest : public ::testing::Test {
  protected:
    void SetUp() override { test::SetBarTable(); }

    IronRow& Row(BarSlot slot) { return *rows.Row(slot); }

    std::unique_ptr<MashiconRecord> work = std::make_unique<MashiconRecord>();
    std::unique_ptr<SlitPatternTable> patterns = std::make_unique<SlitPatternTable>();
    BarRows rows{*work, *patterns};
};

TEST_F(BarNotationTest, SlotsAddressTheirRows) {
    EXPECT_EQ(rows.Row(1), &work->Bars[0]);
    EXPECT_EQ(rows.Row(5), &work->Bars[4]);
    EXPECT_EQ(rows.Row(10), &(*patterns)[0].Dowels);
    EXPECT_EQ(rows.Row(17), &(*patterns)[7].Dowels);
    EXPECT_EQ(rows.Row(18), &(*patterns)[0].ReinforcementA);
    EXPECT_EQ(rows.Row(25), &(*patterns)[7].ReinforcementA);
    EXPECT_EQ(rows.Row(26), &(*patterns)[0].ReinforcementB);
    EXPECT_EQ(rows.Row(33), &(*patterns)[7].ReinforcementB);
    for (BarSlot none : {0, 6, 7, 8, 9, 34, -1}) EXPECT_EQ(rows.Row(none), nullptr) << none;
}

TEST_F(BarNotationTest, SizeTextsBecomeDiameterIndexes) {
    struct Case {
        const char* text;
        const char* shown;
        int32_t dia1, dia2, sizes;
    } cases[] = {
        {"D13", "D13", 2, 0, 1},
        {"D13.D10", "D13.D10", 2, 1, 2},
        {"D13.10", "D13.D10", 2, 1, 2},  // ".10" of D10 occurs in the text
        {"D29.25", "D29.D25", 7, 6, 2},
        {"D13.", "D13", 2, 0, 1},  // no name's "." form occurs
        {"D13.X5", "D13", 2, 0, 1},
        {"X13", "D", 0, 0, 0},
        {"X13.D10", "D", 0, 0, 0},  // the first size must be a name
        {"", "D", 0, 0, 0},
        {"d13", "D", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseBarName(rows, c.text, 3), c.shown);
        EXPECT_EQ(Row(3).Dia1, c.dia1);
        EXPECT_EQ(Row(3).Dia2, c.dia2);
        EXPECT_EQ(Row(3).NumberKind, c.sizes);
    }
}

TEST_F(BarNotationTest, RepeatedNamesAndTheLeadingLetterOfAShortSecondSize) {
    Defaults().MxRangeData.DiaNames[8] = "D13";
    Defaults().MxRangeData.DiaNames[9] = "S10";
    EXPECT_EQ(ParseBarName(rows, "D13", 12), "D13");
    EXPECT_EQ(Row(12).Dia1, 8);  // the whole text: the last equal name
    EXPECT_EQ(ParseBarName(rows, "D13.D10", 12), "D13.D10");
    EXPECT_EQ(Row(12).Dia1, 2);  // each part: the first equal name
    // ".10" is the "." form of D10 (1) and of S10 (9): the one that starts with "D" wins.
    EXPECT_EQ(ParseBarName(rows, "D13.10", 12), "D13.D10");
    EXPECT_EQ(Row(12).Dia2, 1);
    EXPECT_EQ(ParseBarName(rows, "S10.13", 12), "S10.D13");  // no "S" candidate: the last one
    EXPECT_EQ(Row(12).Dia2, 8);
}

TEST_F(BarNotationTest, CountTextsFollowTheSizesOfTheRow) {
    struct Case {
        int32_t dia1, dia2;
        const char* text;
        const char* shown;
        int32_t count1, count2;
    } cases[] =
        {
            {2, 1, "本5", "本3.2", 3, 2},  // 5 bars over two sizes: 5 div 2 = 2, the first takes 3
            {2, 1, "本4", "本2.2", 2, 2},         {2, 1, "本2.1", "本2.1", 2, 1},
            {2, 0, "本3", "本3", 3, 0},           {2, 0, " 3 ", "本3", 3, 0},
            {2, 0, "本2.1", "本2", 2, 1},    // both stored; one size shows one number
            {2, 0, "本2.5.1", "本2", 2, 0},  // "5.1" is no whole number
            {2, 0, "本1 2", "本0", 0, 0},         {2, 0, "abc", "本0", 0, 0},
            {2, 0, "本99999999999", "本0", 0, 0},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreBarDiameters(rows, c.dia1, c.dia2, 1);
        EXPECT_EQ(ParseCountPitch(rows, c.text, 1), c.shown);
        EXPECT_EQ(Row(1).Number1, c.count1);
        EXPECT_EQ(Row(1).Number2, c.count2);
    }
}

TEST_F(BarNotationTest, PitchTexts) {
    struct Case {
        const char* text;
        const char* shown;
        int32_t pitch;
    } cases[] = {
        {"@200", "@200", 200}, {" @ 150 ", "@150", 150}, {"250", "@250", 250},
        {"@20.5", "@0", 0},    {"@", "@0", 0},
    };
    StoreBarDiameters(rows, 2, 1, 2);
    SetCountPitchFlag(rows, 2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Row(2).Number2 = 7;
        EXPECT_EQ(ParseCountPitch(rows, c.text, 2), c.shown);
        EXPECT_EQ(Row(2).Number1, c.pitch);
        EXPECT_EQ(Row(2).Number2, 0);
    }
}

TEST_F(BarNotationTest, WithoutASizeTheSlotChoosesTheNotation) {
    struct Case {
        BarSlot slot;
        const char* shown;
        uint8_t flag;
    } cases[] = {{1, "本", 0}, {2, "@", 1},   {3, "本", 0},  {4, "@", 1},  {5, "本", 0},
                 {10, "@", 1}, {18, "本", 0}, {25, "本", 0}, {26, "@", 1}, {33, "@", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        SetCountPitchFlag(rows, c.slot, c.flag ? 0 : 1);
        EXPECT_EQ(ParseCountPitch(rows, "本3", c.slot), c.shown);
        EXPECT_EQ(Row(c.slot).Number1, 0);
        EXPECT_EQ(Row(c.slot).PitchMode, c.flag);
    }
}

TEST_F(BarNotationTest, FormatShowsTheNumbersOfTheSizes) {
    EXPECT_EQ(FormatCountPitch(rows, 4, 2, 2, 0, 4), "本4.2");
    EXPECT_EQ(FormatCountPitch(rows, 4, 2, 1, 0, 4), "本4");
    EXPECT_EQ(FormatCountPitch(rows, 300, 2, 2, 1, 4), "@300");
    EXPECT_EQ(FormatCountPitch(rows, 300, 0, 0, 0, 4), "@");
    EXPECT_EQ(Row(4).PitchMode, 1);
    EXPECT_EQ(FormatCountPitch(rows, 3, 0, 1, 0, 7), "本3");  // no row: nothing stored
}

TEST_F(BarNotationTest, ToggleSwitchesOnlyRowsThatAllowAPitch) {
    for (BarSlot countOnly : {1, 3, 18, 20, 25}) {
        SCOPED_TRACE(countOnly);
        EXPECT_EQ(ToggleCountPitch(rows, countOnly), "本");
        SetCountPitchFlag(rows, countOnly, 1);
        EXPECT_EQ(ToggleCountPitch(rows, countOnly), "本");
        EXPECT_EQ(Row(countOnly).PitchMode, 0);
    }
    for (BarSlot both : {2, 4, 5, 10, 17, 26, 33}) {
        SCOPED_TRACE(both);
        EXPECT_EQ(ToggleCountPitch(rows, both), "@");
        EXPECT_EQ(Row(both).PitchMode, 1);
        EXPECT_EQ(ToggleCountPitch(rows, both), "本");
        EXPECT_EQ(Row(both).PitchMode, 0);
    }
    EXPECT_EQ(ToggleCountPitch(rows, 7), "@");
}

TEST_F(BarNotationTest, StoredDiametersCountTheSizesInUse) {
    struct Case {
        int32_t dia1, dia2, sizes;
    } cases[] = {{0, 0, 0}, {3, 0, 1}, {0, 3, 1}, {2, 3, 2}};
    for (const Case& c : cases) {
        StoreBarDiameters(rows, c.dia1, c.dia2, 30);
        EXPECT_EQ(Row(30).Dia1, c.dia1);
        EXPECT_EQ(Row(30).Dia2, c.dia2);
        EXPECT_EQ(Row(30).NumberKind, c.sizes);
    }
    StoreBarCounts(rows, 5, 6, 30);
    EXPECT_EQ(Row(30).Number1, 5);
    EXPECT_EQ(Row(30).Number2, 6);
    StoreBarDiameters(rows, 2, 0, 0);  // no row: nothing happens
}

}  // namespace
}  // namespace tesk
