#include <gtest/gtest.h>

#include <vector>

#include "core/lists/IronRowStore.h"
#include "core/lists/LstBendCheck.h"
#include "core/lists/LstCopy.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr int32_t kD10 = 1, kD13 = 2;

// One position's bars: diameters, numbers, pitch mode, and the multipliers of its count row.
struct Bars {
    int32_t dia1 = 0, dia2 = 0, n1 = 0, n2 = 0;
    uint8_t pitch = 0;
    std::array<int32_t, 2> star{};
};
Bars At(int32_t pitch) { return {kD13, 0, pitch, 0, 1, {}}; }
Bars Count(int32_t n, int32_t star = 0) { return {kD13, 0, n, 0, 0, {star, 0}}; }
Bars Counts(int32_t dia1, int32_t dia2, int32_t n1, int32_t n2) { return {dia1, dia2, n1, n2, 0, {}}; }

// The four positions of the top and bottom bars of one direction.
struct Layers {
    std::array<Bars, 4> top, bottom;
};

class LstBendCheckTest : public ::testing::Test {
  protected:
    LstBendCheckTest() {
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        m.LstKind = kLstSlab;
        ClearLstEntry(m);
        m.Work.Slab.Name.text = "S1";
    }
    void Put(int32_t direction, const Layers& l) {
        const int32_t top = direction == 1 ? 1 : 7, bottom = direction == 1 ? 4 : 10;
        const int32_t topStar = direction == 1 ? 19 : 27, bottomStar = direction == 1 ? 23 : 31;
        for (int32_t p = 0; p < 4; ++p) {
            const auto i = static_cast<std::size_t>(p);
            Row(p < 3 ? top + p : 15 + (direction == 1 ? 0 : 2), topStar + p, l.top[i]);
            Row(p < 3 ? bottom + p : 16 + (direction == 1 ? 0 : 2), bottomStar + p, l.bottom[i]);
        }
    }
    void Row(int32_t row, int32_t star, const Bars& b) {
        SetRowDiameters(m, b.dia1, b.dia2, row);
        SetRowCounts(m, b.n1, b.n2, row);
        IronRowOf(m, row)->PitchMode = b.pitch;
        SetRowCounts(m, b.star[0], b.star[1], star);
    }
    void Ends(const char* a, const char* b) {
        auto& t = (m.LstKind == kLstRPlate ? m.Work.RPlateVoid : m.Work.SlabVoid).EndTexts;
        t[kEndTopA].text = t[kEndBottomA].text = a;
        t[kEndTopB].text = t[kEndBottomB].text = b;
    }

    test::ListGlobals globals_{5, 1};
    test::ScriptedMessages shown_;
    ListMenu m;
};

// End strips, then through bars, then the extra bars of the middle strip.
const Layers kBend{{At(200), At(400), At(200), At(200)}, {At(400), At(200), At(400), At(400)}};
const Layers kReverse{kBend.bottom, kBend.top};

TEST_F(LstBendCheckTest, FindsBendBars) {
    struct Case {
        const char* what;
        int32_t direction;
        const char* endA;
        const char* endB;
        Layers layers;
        int32_t found;
    } const cases[] = {
        // Middle strip 10 - 2 x 2 = 6 m: top 31 and 16 bars, bottom 16 and 31.
        {"bend", 1, "S/4", "2", kBend, 1},
        {"reverse", 1, "S/4", "2", kReverse, 2},
        {"uniform",
         1,
         "S/4",
         "2",
         {{At(200), At(200), At(200), At(200)}, {At(300), At(300), At(300), At(300)}},
         0},
        {"one bar more is none",
         1,
         "S/4",
         "S/4",
         {{Count(5), Count(4), Count(1), Count(1)}, {Count(4), Count(5), Count(1), Count(1)}},
         0},
        {"two bars more",
         1,
         "S/4",
         "S/4",
         {{Count(6), Count(4), Count(1), Count(1)}, {Count(4), Count(6), Count(1), Count(1)}},
         1},
        {"pitch 0 gives no bars",
         1,
         "S/4",
         "2",
         {{At(0), At(400), At(200), At(200)}, {At(400), At(200), At(400), At(400)}},
         0},
        // The long side lays its bars across S = 8: a = 1 leaves 6 m.
        {"long side", 2, "1", "S/4", kBend, 1},
        // 10 - 2 x 4.5 = 1 m: 6 and 4 bars. Across 8 m the strip would be negative.
        {"model panel 8 x 10", 1, "S/4", "4.5", kBend, 1},
        // Different diameters are extra at both positions: both tests hold, the reverse one wins.
        {"different diameters",
         1,
         "S/4",
         "2",
         {{Counts(kD10, 0, 4, 0), Count(4), Count(4), Count(4)},
          {Count(4), Counts(kD10, 0, 4, 0), Count(4), Count(4)}},
         2},
        // D10.D13 is read as D13.D10 against position 1, so only the bottom has extra bars.
        {"second diameters aligned",
         1,
         "S/4",
         "S/4",
         {{Counts(kD13, kD10, 4, 2), Counts(kD10, kD13, 2, 4), Count(1), Count(1)},
          {Count(4), Count(8), Count(4), Count(4)}},
         0},
    };
    for (const auto& c : cases) {
        ClearLstEntry(m);
        m.Work.Slab.Name.text = "S1";
        Ends(c.endA, c.endB);
        Put(c.direction, c.layers);
        EXPECT_EQ(FindSlabBendBars(m, c.direction), c.found) << c.what;
        EXPECT_EQ(FindSlabBendBars(m, 3 - c.direction), 0) << c.what << ": the other direction is empty";
    }
    EXPECT_TRUE(shown_.shown.empty());
}

TEST_F(LstBendCheckTest, VoidSlabsMultiplyByTheirCountRows) {
    const Layers l{{Count(2, 3), Count(2, 1), Count(2), Count(2)},
                   {Count(2, 1), Count(2, 3), Count(2), Count(2)}};
    Put(1, l);
    m.Work.Slab.Name.text = "vs1";
    EXPECT_EQ(FindSlabBendBars(m, 1), 1);
    m.Work.Slab.Name.text = "S1";  // the count rows belong to void slabs only
    EXPECT_EQ(FindSlabBendBars(m, 1), 0);
}

TEST_F(LstBendCheckTest, CheckSetsTheFlagsOfItsDirection) {
    Ends("S/4", "2");
    Put(1, kReverse);
    Put(2, kBend);
    m.Work.Slab.Bend = {1, 0, 0, 1};
    CheckSlabBendBars(m, 1);
    EXPECT_EQ(m.Work.Slab.Bend, (std::array<uint8_t, 4>{0, 0, 1, 1}));
    CheckSlabBendBars(m, 2);
    EXPECT_EQ(m.Work.Slab.Bend, (std::array<uint8_t, 4>{0, 1, 1, 0}));

    // A pressure slab keeps its own flags.
    m.LstKind = kLstRPlate;
    ClearLstEntry(m);
    Ends("S/4", "2");
    Put(1, kBend);
    CheckSlabBendBars(m, 1);
    EXPECT_EQ(m.Work.RPlate.Bend, (std::array<uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(m.Work.Slab.Bend, (std::array<uint8_t, 4>{0, 1, 1, 0}));
}

TEST_F(LstBendCheckTest, ALaterCheckKeepsWhatTheUserSet) {
    Ends("S/4", "2");
    Put(1, kBend);
    Put(2, kBend);
    CheckSlabBendBars(m, 1);
    CheckSlabBendBars(m, 2);
    ASSERT_EQ(m.Work.Slab.Bend, (std::array<uint8_t, 4>{1, 1, 0, 0}));
    SetBendFlagByHand(m, 0, 0);  // computed as top bars, as the page's note says
    CheckSlabBendBars(m, 1);
    CheckSlabBendBars(m, 2);
    EXPECT_EQ(m.Work.Slab.Bend, (std::array<uint8_t, 4>{0, 1, 0, 0}));
    // The long side was not touched: its boxes still follow the bars.
    Put(2, kReverse);
    CheckSlabBendBars(m, 2);
    EXPECT_EQ(m.Work.Slab.Bend, (std::array<uint8_t, 4>{0, 0, 0, 1}));

    // Another entry is checked afresh.
    m.Data.Slabs.push_back(m.Work.Slab);
    m.Data.SlabVoids.push_back(m.Work.SlabVoid);
    m.LstIndex = 0;
    FetchLstEntry(m);
    CheckSlabBendBars(m, 1);
    EXPECT_EQ(m.Work.Slab.Bend[0], 1);
    // So is an entry copied into the working one.
    SetBendFlagByHand(m, 0, 0);
    ASSERT_TRUE(CopyLstEntry(m, 1, 0, AppState().CurrentFloor, false));
    CheckSlabBendBars(m, 1);
    EXPECT_EQ(m.Work.Slab.Bend[0], 1);
}

TEST_F(LstBendCheckTest, ZoneFormulasOnTheModelPanel) {
    struct Case {
        const char* text;
        float width;
    } const cases[] = {
        {"S/4", 2}, {"s/4", 2}, {"L/4", 2.5f}, {"2", 2}, {"L-S", 2}, {"(S+L)/9", 2}, {"S/0", 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(EvalZoneFormula(c.text), c.width) << c.text;

    EXPECT_EQ(ReplaceLetter("S+S*2", 'S', "8.00"), "8.00+8.00*2");
    EXPECT_EQ(ReplaceLetter(std::string(101, 'L'), 'L', "1"), std::string(100, '1') + "L");
}

TEST_F(LstBendCheckTest, BarsOverAStrip) {
    struct Case {
        float width;
        int32_t pitch, bars;
    } const cases[] = {
        {6, 200, 31}, {6, 400, 16}, {6, 0, 0}, {0.5f, 300, 3}, {6.0004f, 200, 31}, {6.0006f, 200, 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoneBarCount(c.width, c.pitch), c.bars) << c.width << " @" << c.pitch;
}

TEST_F(LstBendCheckTest, EndSettingsAreTriedOnTheSamePanel) {
    const std::string middle = kMiddleZeroWarning, end = kEndZeroWarning;
    struct Case {
        int32_t box;
        const char* typed;
        const char* shown;
        std::vector<std::string> messages;
    } const cases[] = {
        {kEndTopA, "s/4", "S/4", {}},
        {kEndTopA, "S", "S", {middle}},
        {kEndTopB, "S*2", "S*2", {middle}},
        {kEndTopA, "X", "S/4", {std::string("X") + kEndCharRefused}},
        {kEndBottomA, "s/ｘ", "S/4", {std::string("ｘ") + kEndCharRefused}},
        {kEndBottomA, "0", "0", {end}},
        {kEndBottomB, "-1", "-1", {end}},
        {kEndTopA, "S/0", "S/0", {end}},
        {kEndTopA, "-6", "-6", {end}},
        // 4.5 leaves 1 m of the long side but nothing of the short side.
        {kEndTopB, "4.5", "4.5", {}},
        {kEndTopA, "4.5", "4.5", {middle}},
        {kEndBottomB, "L/2.4", "L/2.4", {}},
        {kEndBottomA, "L/2.4", "L/2.4", {middle}},
    };
    for (const auto& c : cases) {
        shown_.shown.clear();
        EXPECT_EQ(CheckEndSetting(m, c.box, c.typed), c.shown) << c.typed;
        EXPECT_EQ(m.Work.SlabVoid.EndTexts[static_cast<std::size_t>(c.box)].text, c.shown) << c.typed;
        EXPECT_EQ(shown_.Texts(), c.messages) << c.typed;
    }
    EXPECT_EQ(CheckEndSetting(m, kEndTopA, "S/4+0.12345"), "S/4+0.12345");
    EXPECT_EQ(m.Work.SlabVoid.EndTexts[kEndTopA].text, "S/4+0.1234");
}

}  // namespace
}  // namespace tesk
