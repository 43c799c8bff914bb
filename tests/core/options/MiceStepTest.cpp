#include <gtest/gtest.h>

#include "core/options/Mice_Step.h"

namespace tesk {
namespace {

TEST(PitchBarCountTest, OneBarMoreThanThePitchesTheLastRoundedUp) {
    struct Case {
        float length;
        int32_t pitch, bars;
    };
    for (const Case& c : {
             Case{1.2f, 200, 7},         // 1200 / 200 = 6 pitches, 7 bars
             Case{3.4985712f, 150, 25},  // 3499 mm: 23 pitches and 49 mm, 25 bars
             Case{12.5f, 200, 64},       // 62.5 pitches: 63 and one
             Case{0.0625f, 1, 63},       // 62.5 mm is 62 (halves to even): 62 + 1
             Case{0.1875f, 1, 189},      // 187.5 mm is 188
             Case{0, 200, 1},
             Case{1.2f, 0, 0},
             Case{1.2f, -5, 0},
         }) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(PitchBarCount(c.length, c.pitch), c.bars);
    }
}

SectionBarRow Bar(int32_t dia1, int32_t dia2, int32_t count1, int32_t count2, uint8_t pitch, int32_t dias) {
    SectionBarRow b;
    b.Dia1 = dia1;
    b.Dia2 = dia2;
    b.Count1 = count1;
    b.Count2 = count2;
    b.PitchMode = pitch;
    b.DiaCount = dias;
    return b;
}

TEST(BarRowCountsTest, CountsAsTypedOrSpreadOverTheLength) {
    struct Case {
        const char* what;
        SectionBarRow bar;
        float length;
        BarRowResult result;
    };
    const Case cases[] = {
        {"no diameter", Bar(2, 3, 5, 6, 0, 0), 1.2f, {}},
        {"count, one diameter", Bar(2, 0, 5, 6, 0, 1), 1.2f, {2, 5, 0, 0}},
        {"count, two diameters", Bar(2, 3, 5, 6, 0, 2), 1.2f, {2, 5, 3, 6}},
        {"pitch, one diameter", Bar(2, 0, 200, 0, 1, 1), 1.2f, {2, 7, 0, 0}},
        // 7 bars: the first diameter takes the odd one.
        {"pitch, two diameters", Bar(2, 3, 200, 0, 1, 2), 1.2f, {2, 4, 3, 3}},
        {"pitch, one bar in all", Bar(2, 3, 200, 0, 1, 2), 0, {2, 1, 3, 0}},
        {"pitch, odd diameter count", Bar(2, 3, 200, 0, 1, 3), 1.2f, {2, 0, 0, 0}},
        {"unknown mode", Bar(2, 3, 200, 0, 2, 1), 1.2f, {2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BarRowCounts(c.bar, c.length), c.result);
    }
}

}  // namespace
}  // namespace tesk
