#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/CalcLevels.h"
#include "core/calc/ResultOut4.h"
#include "core/results/LevelTotals.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

// One level-2 record with the quantities given as (slot, text) of each kind.
struct Quantities {
    using Slots = std::vector<std::pair<int, const char*>>;
    Slots concrete{}, formwork{}, rebar{}, welds{}, earthwork{}, below{};
};

Level2Record RecordOf(const Quantities& q) {
    Level2Record r;
    r.Name.Set("F1");
    for (auto [s, t] : q.concrete) r.Q.Concrete[s].Set(t);
    for (auto [s, t] : q.formwork) r.Q.Formwork[s].Set(t);
    for (auto [row, t] : q.rebar) r.Q.Rebar[row - 1].Set(t);
    for (auto [k, t] : q.welds) r.Q.Welds[k - 1].Set(t);
    for (auto [i, t] : q.earthwork) r.Q.Earthwork[i].Set(t);
    for (auto [i, t] : q.below) r.Q.Below[i - 4].Set(t);
    return r;
}

class LevelTotalsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CalcMenu().FloorCount = 2;
        CalcMenu().Cond.KgOutput = 0;
        savedWeight = Defaults().MxRangeData.UnitWeights[3];
        Defaults().MxRangeData.UnitWeights[3] = 0.995f;
    }
    void TearDown() override { Defaults().MxRangeData.UnitWeights[3] = savedWeight; }

    void File(const std::string& name, const std::vector<Quantities>& records) {
        std::vector<Level2Record> list;
        for (const Quantities& q : records) list.push_back(RecordOf(q));
        work.Write(name, CountedRecordsImage(list));
    }
    bool Sum() { return SumLevel2Totals(CalcMenu(), work.Path()); }
    TotalTables& T() { return *CalcMenu().Totals; }

    float savedWeight = 0;
    CalcMenuLifetime window{0};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(LevelTotalsTest, WithoutLevelFilesEveryCellHoldsItsZeroText) {
    ASSERT_TRUE(Sum());
    EXPECT_EQ(T().ConcreteByTypeFloor[0][1][0], "0.00");
    EXPECT_EQ(T().WeldByTypeFloor[14][2][56], "0.0");
    EXPECT_EQ(T().ConcreteGrandTotal[99], "0.00");
    EXPECT_EQ(T().WeldGrandTotal[0], "0.0");
    EXPECT_EQ(T().WeldSum, "0.0");
    EXPECT_EQ(T().EarthworkFloorTotals[9][2], "0.00");
    EXPECT_EQ(T().RebarGrandTons[0], "0.000");
    EXPECT_EQ(T().RebarGrandTonsLoss[0], "0.000");
    EXPECT_EQ(T().RebarSumTonsLoss, "0.000");
    EXPECT_EQ(T().RebarSumTons, "0.00");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LevelTotalsTest, SumsPerFileKindFloorAndOverEverythingFormattingEachAddition) {
    File("F-Level2_1.tes", {{.concrete = {{0, "1.25"}}, .welds = {{1, "0.44"}}, .earthwork = {{5, "10.00"}}},
                            {.concrete = {{0, "2.50"}}, .welds = {{1, "0.44"}}, .below = {{4, "1.00"}}}});
    File("F-Level2_2.tes", {{.formwork = {{7, "-1.50"}}, .earthwork = {{5, "5.00"}}}});
    File("G-Level2_2.tes",
         {{.concrete = {{0, "0.10"}}, .formwork = {{7, "0.50"}}, .rebar = {{3, "120.00"}}}});
    File("F-Level2_3.tes", {{.concrete = {{0, "99.00"}}}});  // above the floor count
    ASSERT_TRUE(Sum());

    // The per-file cells: 0.0 + 0.44 gives "0.4", then 0.4 + 0.44 gives "0.8" (not 0.88 → "0.9").
    EXPECT_EQ(T().ConcreteByTypeFloor[0][1][0], "3.75");
    EXPECT_EQ(T().WeldByTypeFloor[0][1][0], "0.8");
    EXPECT_EQ(T().WeldSum, "0.8");
    EXPECT_EQ(T().ConcreteTypeTotal[0][0], "3.75");
    EXPECT_EQ(T().ConcreteSumByType[6], "0.10");
    EXPECT_EQ(T().ConcreteSumByFloor[1], "3.75");
    EXPECT_EQ(T().ConcreteSumByFloor[2], "0.10");
    EXPECT_EQ(T().ConcreteFloorTotal[2][0], "0.10");
    EXPECT_EQ(T().ConcreteSumByTypeFloor[0][1], "3.75");
    EXPECT_EQ(T().ConcreteGrandTotal[0], "3.85");
    EXPECT_EQ(T().ConcreteSum, "3.85");
    // A deduction keeps its sign.
    EXPECT_EQ(T().FormworkTypeTotal[0][7], "-1.50");
    EXPECT_EQ(T().FormworkGrandTotal[7], "-1.00");
    EXPECT_EQ(T().FormworkSumByFloor[2], "-1.00");
    EXPECT_EQ(T().FormworkSum, "-1.00");
    // Earthwork and below-member items.
    EXPECT_EQ(T().EarthworkTypeTotals[5][0], "15.00");
    EXPECT_EQ(T().EarthworkFloorTotals[5][2], "5.00");
    EXPECT_EQ(T().EarthworkGrandTotals[5], "15.00");
    EXPECT_EQ(T().BelowItemTypeTotal[0][0], "1.00");
    EXPECT_EQ(T().BelowItemGrandTotal[0], "1.00");
    // Metres by the unit weight: 120 m × 0.995 kg/m.
    EXPECT_EQ(T().RebarGrandTotal[2], "120.00");
    EXPECT_EQ(T().RebarGrandKg[2], "119.40");
    EXPECT_EQ(T().RebarGrandTons[2], "0.119");
    EXPECT_EQ(T().RebarGrandTonsLoss[2], "0.119");  // no loss rates
    EXPECT_EQ(T().RebarGrandKgLoss[2], "119.40");
    EXPECT_EQ(T().RebarSumKg, "119.40");
    EXPECT_EQ(T().RebarSumKg2, "119.40");
    EXPECT_EQ(T().RebarSumTons, "0.12");  // two decimals
    EXPECT_EQ(T().RebarSumTonsLoss, "0.119");
    EXPECT_EQ(T().RebarSumByType[6], "120.00");  // as written, not weighed
    // The list holds the last file read: miscellaneous group 3 of the top floor (none).
    EXPECT_TRUE(CalcMenu().Work->Level2List.empty());
}

TEST_F(LevelTotalsTest, KgOutputCopiesTheTotalAndDividesItForTons) {
    CalcMenu().Cond.KgOutput = 1;
    File("C-Level2_1.tes", {{.rebar = {{3, "1234.56"}}}});
    ASSERT_TRUE(Sum());
    EXPECT_EQ(T().RebarGrandKg[2], "1234.56");
    EXPECT_EQ(T().RebarGrandTons[2], "1.235");
    EXPECT_EQ(T().RebarSumKg, "1234.56");
}

TEST_F(LevelTotalsTest, TheFilesOfTheRowsAreFoundWhateverTheirCase) {
    File("STR-Level2_2.tes", {{.concrete = {{3, "2.00"}}}});
    File("do-level2_1.tes", {{.concrete = {{3, "1.00"}}}});
    ASSERT_TRUE(Sum());
    EXPECT_EQ(T().ConcreteTypeTotal[11][3], "2.00");
    EXPECT_EQ(T().ConcreteTypeTotal[9][3], "1.00");
}

TEST_F(LevelTotalsTest, EmptySlotsReadAsZeroAndAreFilledInTheList) {
    File("F-Level2_1.tes", {{.concrete = {{0, "1.00"}}}});
    ASSERT_TRUE(ReadLevel2Totals(CalcMenu(), 0, 1, work.Path()));
    const std::vector<Level2Record>& list = CalcMenu().Work->Level2List;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Q.Concrete[0].Sjis(), "1.00");
    EXPECT_EQ(list[0].Q.Concrete[1].Sjis(), "0.00");
    EXPECT_EQ(list[0].Q.Welds[0].Sjis(), "0.0");
    EXPECT_EQ(list[0].Q.Earthwork[9].Sjis(), "0.00");
    EXPECT_EQ(T().ConcreteByTypeFloor[0][1][0], "1.00");
}

// Adding zero is skipped only where it cannot change the text: "-0.00" (from -0.003) is no
// zero text, and adding +0 to it gives "0.00".
TEST_F(LevelTotalsTest, ZerosAreAddedAsValuesSoANegativeZeroLosesItsSign) {
    struct Case {
        std::vector<const char*> slots;  // concrete kind 0 of each record
        const char* cell;
    } cases[] = {
        {{"-0.003"}, "-0.00"},
        {{"-0.003", "0.00"}, "0.00"},
        {{"-0.003", ""}, "0.00"},
        {{"-0.003", "0.000"}, "0.00"},
        {{"-0.003", "-0.00"}, "0.00"},
        {{"0.0", "0.000", ""}, "0.00"},
        {{"1.00", "-0.00", "0.0"}, "1.00"},
        {{"0.006", "0.006", "0.00"}, "0.02"},  // "0.01", then 0.01 + 0.006 gives "0.02"
    };
    for (const Case& c : cases) {
        std::vector<Quantities> records;
        for (const char* slot : c.slots) records.push_back({.concrete = {{0, slot}}});
        File("F-Level2_1.tes", records);
        ASSERT_TRUE(Sum());
        EXPECT_EQ(T().ConcreteByTypeFloor[0][1][0], c.cell) << c.slots.size() << " " << c.slots[0];
    }
}

TEST_F(LevelTotalsTest, ADamagedFileOrAQuantityThatIsNoNumberStopsWithItsName) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Level2Record> bad{RecordOf({.formwork = {{2, "1.0x"}}})};
    std::string truncated = CountedRecordsImage(std::vector<Level2Record>{RecordOf({}), RecordOf({})});
    truncated.resize(truncated.size() - 10);
    for (const Case& c : {Case{"no number", CountedRecordsImage(bad)}, Case{"truncated", truncated}}) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        work.Write("W-Level2_2.tes", c.bytes);
        EXPECT_FALSE(Sum());
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{std::string(kResultBrokenMessage) + "\r" + "W-Level2_2.tes"});
    }
}

// A run sums the level files its engines wrote and writes the totals image from the tables;
// when the totals stop, the image of the last run stays.
TEST(LevelTotalsRunTest, ARunWritesTheTotalsImageFromTheLevelFiles) {
    test::TempDir work, prog;
    test::WriteCalcProject(work.Path());
    test::ScriptedMessages messages;
    test::CalcRunner runner(work.Path(), prog.Path());
    RegisterLevelTotals(runner.Menu(), work.Path());
    std::string columnFile =
        CountedRecordsImage(std::vector<Level2Record>{RecordOf({.concrete = {{2, "1.50"}}})});
    runner.Menu().RegisterEngine(kMemberColumn, [&] { work.Write("C-Level2_1.tes", columnFile); });
    EXPECT_EQ(runner.Run(4, kMemberColumn, 1).End, CalcRunEnd::Completed);
    const std::string image = work.Read(kResultOut4File);
    EXPECT_EQ(test::TextAt(image, 3100 * 5 + 31 * 2), "1.50");  // ConcreteTypeTotal, column row
    EXPECT_EQ(test::TextAt(image, 170965 + 31 * 2), "1.50");    // ConcreteGrandTotal
    EXPECT_EQ(test::TextAt(image, 196292), "1.50");             // ConcreteSum

    columnFile = CountedRecordsImage(std::vector<Level2Record>{RecordOf({.concrete = {{2, "x"}}})});
    messages.shown.clear();
    EXPECT_EQ(runner.Run(4, kMemberColumn, 1).End, CalcRunEnd::Stopped);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kResultBrokenMessage) + "\r" + "C-Level2_1.tes"});
    EXPECT_EQ(work.Read(kResultOut4File), image);
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

TEST_F(LevelTotalsTest, RebarTotalsInTheStockOrderPutWallsInRowNineUntilTheNextSum) {
    File("W-Level2_1.tes",
         {{.rebar = {{3, "1.25"}}, .welds = {{2, "0.5"}}}, {.rebar = {{3, "2.50"}}, .welds = {{2, "0.3"}}}});
    File("S-Level2_1.tes", {{.rebar = {{3, "4.00"}}}});
    File("Do-Level2_2.tes", {{.rebar = {{3, "0.50"}, {5, "-1.00"}}}});
    ASSERT_TRUE(SumLevel2RebarTotals(CalcMenu(), work.Path()));
    EXPECT_EQ(T().RebarByTypeFloor[9][1][2], "3.75");  // walls
    EXPECT_EQ(T().WeldByTypeFloor[9][1][1], "0.8");
    EXPECT_EQ(T().RebarByTypeFloor[8][1][2], "4.00");   // slabs
    EXPECT_EQ(T().RebarByTypeFloor[14][2][2], "0.50");  // slabs on grade
    EXPECT_EQ(T().RebarTypeTotal[9][2], "3.75");
    EXPECT_EQ(T().RebarTypeTotal[14][4], "-1.00");
    EXPECT_EQ(T().RebarFloorTotal[1][2], "7.75");
    EXPECT_EQ(T().RebarFloorTotal[2][2], "0.50");
    EXPECT_EQ(T().RebarGrandTotal[2], "8.25");
    EXPECT_EQ(T().RebarGrandTotal[4], "-1.00");

    ASSERT_TRUE(Sum());
    EXPECT_EQ(T().RebarTypeTotal[9][2], "0.50");  // slabs on grade again
    EXPECT_EQ(T().RebarTypeTotal[10][2], "3.75");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LevelTotalsTest, RebarTotalsStopAtADamagedFileNamingIt) {
    work.Write("Str-Level2_2.tes", std::string("\x05\0\0\0", 4));  // five records announced, none there
    EXPECT_FALSE(SumLevel2RebarTotals(CalcMenu(), work.Path()));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kResultBrokenMessage) + "\r" + "Str-Level2_2.tes"});
    messages.shown.clear();
    std::filesystem::remove(work.Path() / "Str-Level2_2.tes");
    File("Z1-Level2_1.tes", {{.rebar = {{1, "x1"}}}});
    EXPECT_FALSE(SumLevel2RebarTotals(CalcMenu(), work.Path()));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kResultBrokenMessage) + "\r" + "Z1-Level2_1.tes"});
}

}  // namespace
}  // namespace tesk
