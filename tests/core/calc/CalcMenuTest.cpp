#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/shiyo/ShiyoSelect.h"
#include "support/ListFixtures.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::Int32;
using test::TextAt;
using test::ValueAt;

TEST(CalcRangeSteps, EachRangeRunsItsEnginesInOrder) {
    struct Case {
        int32_t range, type, floor;
        std::vector<CalcStep> steps;
    };
    const std::vector<CalcStep> floor2 = {{2, 7}, {2, 5}, {2, 6}, {2, 4},  {2, 1}, {2, 2},
                                          {2, 3}, {2, 8}, {2, 9}, {2, 10}, {2, 11}};
    for (const Case& c : {
             Case{2, 3, 2, floor2},
             Case{3, 1, 1, {{1, 7}, {1, 4}, {1, 1}, {2, 7}, {2, 4}, {2, 1}}},
             Case{3, 3, 2, {{1, 7}, {1, 3}, {2, 7}, {2, 3}}},
             Case{4, 4, 2, {{2, 5}, {2, 6}, {2, 4}}},
             Case{4, 2, 1, {{1, 7}, {1, 2}}},
             Case{4, 6, 2, {{2, 6}}},
             Case{4, 10, 1, {{1, 10}}},
             Case{4, 12, 1, {}},
             Case{4, 0, 1, {}},
             Case{5, 1, 1, {}},
             Case{0, 1, 1, {}},
         })
        EXPECT_EQ(CalcRangeSteps(c.range, c.type, c.floor, 2), c.steps) << c.range << " " << c.type;

    const auto all = CalcRangeSteps(1, 4, 2, 2);
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all[0], (CalcStep{1, 7}));
    EXPECT_EQ(all[10], (CalcStep{1, 11}));
    EXPECT_EQ(std::vector<CalcStep>(all.begin() + 11, all.end()), floor2);
}

TEST(ShiyoPageFor, MembersTakeThePagesOfTheOneTable) {
    struct Case {
        int32_t type;
        const char* name;
        int32_t page;  // the ShiyoPage code a member's ShiyoKind holds
    };
    for (const Case& c : {
             Case{kMemberFooting, "F1", 1},
             Case{kMemberBaseColumn, "C1", 2},
             Case{kMemberRPlate, "R1", 3},
             Case{kMemberGirder, "FG1", 4},
             Case{kMemberGirder, "fb2", 4},
             Case{kMemberColumn, "C1", 5},
             Case{kMemberGirder, "G1", 6},
             Case{kMemberGirder, "B1", 6},
             Case{kMemberSlab, "S1", 7},
             Case{kMemberSlab, "DS1", 8},
             Case{kMemberSlab, "ds", 8},
             Case{kMemberWall, "W18", 9},
             Case{kMemberStair, "K1", 9},
             Case{kMemberZatsu3, "X1", 9},
         })
        EXPECT_EQ(static_cast<int32_t>(ShiyoPageFor(c.type, c.name)), c.page) << c.type << " " << c.name;
}

// The shiyo of a project with different settings for slabs and slabs on grade: a slab takes
// the slab's, a slab on grade its own, as the files lay them out.
TEST(CalcMenuShiyo, SlabAndSlabOnGradeKeepTheirOwnShiyo) {
    test::ListGlobals globals{2, 0};
    test::TempDir work, prog;
    test::ScriptedMessages messages;
    {
        auto in = std::make_unique<CalcShiyoInputs>();
        in->Shiyo.Types.SpecOf(ShiyoKind::Slab, 1) = 1;
        in->Shiyo.Types.SpecOf(ShiyoKind::Doma, 1) = 3;
        in->Shiyo.Rules.At(ShiyoPage::Slab, 1, 1, 0).SetText(shiyo_field::GradeName, "SG");
        in->Shiyo.Rules.At(ShiyoPage::Doma, 1, 3, 0).SetText(shiyo_field::GradeName, "DG");
        in->Shiyo.Rules.At(ShiyoPage::Slab, 1, 0, 0).SetText(shiyo_field::GradeName, "S0");
        in->Shiyo.Rules.At(ShiyoPage::Doma, 1, 0, 0).SetText(shiyo_field::GradeName, "D0");
        SaveShiyoFiles(in->Shiyo, in->Joints, work.Path());
    }
    // ShiyoTypeNew.tes: the shiyo numbers of kind k at 4308 + 400 k, slab on grade (6) before
    // slab (7).
    const std::string types = work.Read(kShiyoTypeFile);
    EXPECT_EQ(ValueAt<int32_t>(types, 4308 + 400 * 6), 3);
    EXPECT_EQ(ValueAt<int32_t>(types, 4308 + 400 * 7), 1);
    // ShiyoKikaku3XX.tes: the records of (grade 1, shiyo 0, page 0) start at 3512 * 55; the
    // slab's (300 bytes) follows footing 244, base column 208, pressure slab 300, ground beam
    // 776, column 232 and beam 768, and the slab on grade's follows it.
    const std::string rules = work.Read(kShiyoKikakuFile);
    EXPECT_EQ(TextAt(rules, 3512 * 55 + 2528), "S0");
    EXPECT_EQ(TextAt(rules, 3512 * 55 + 2828), "D0");

    CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    ASSERT_TRUE(m.FormShow(work.Path(), prog.Path()));
    EXPECT_EQ(m.Cond.ShiyoChoice, 2);
    struct Case {
        const char* name;
        const char* grade;
        int spec;
    };
    for (const Case& c : {Case{"S1", "SG", 1}, Case{"DS1", "DG", 3}}) {
        const ShiyoChoice choice = SelectShiyo(m.Shiyo.Shiyo, ShiyoMember::Slab, c.name, 1, c.grade);
        EXPECT_EQ(choice.page, ShiyoPageFor(kMemberSlab, c.name)) << c.name;
        EXPECT_EQ(choice.spec, c.spec) << c.name;
        EXPECT_EQ(choice.grade.column, 1) << c.name;
        EXPECT_FALSE(choice.grade.unregistered) << c.name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

class CalcMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto in = std::make_unique<CalcShiyoInputs>();
        in->Shiyo.Types.ConcreteNames[0] = "Fc24";
        SaveShiyoFiles(in->Shiyo, in->Joints, prog.Path());
    }

    test::ListGlobals globals{3, 0};
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(CalcMenuTest, TheStoreLivesAsLongAsTheWindow) {
    EXPECT_FALSE(CalcMenuIsOpen());
    EXPECT_THROW(CalcMenu(), std::logic_error);
    {
        CalcMenuLifetime window(0);
        ASSERT_TRUE(CalcMenuIsOpen());
        TCalcMenu& m = CalcMenu();
        EXPECT_EQ(m.FloorCount, 3);
        EXPECT_TRUE(m.Work->MemoList.empty());
        EXPECT_FALSE(m.EngineOf(kMemberFooting));
        m.Work->TotalList.emplace_back();
        m.Work->ZSubLists[2].emplace_back();
        m.Work->Level2ListB.emplace_back();
        m.ClearResults();
        EXPECT_TRUE(m.Work->TotalList.empty());
        EXPECT_TRUE(m.Work->ZSubLists[2].empty());
        EXPECT_TRUE(m.Work->Level2ListB.empty());
    }
    EXPECT_FALSE(CalcMenuIsOpen());
}

TEST_F(CalcMenuTest, EnginesAreRegisteredByMemberType) {
    CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    std::vector<int32_t> ran;
    m.RegisterEngine(kMemberZatsu3, [&] { ran.push_back(kMemberZatsu3); });
    m.RegisterEngine(kMemberFooting, [&] { ran.push_back(kMemberFooting); });
    for (int32_t type = -1; type <= 12; ++type)
        if (const CalcEngine& e = m.EngineOf(type)) e();
    EXPECT_EQ(ran, (std::vector<int32_t>{kMemberFooting, kMemberZatsu3}));
    EXPECT_THROW(m.RegisterEngine(12, [] {}), std::out_of_range);
    EXPECT_THROW(m.RegisterEngine(0, [] {}), std::out_of_range);
}

// A partial engine runs, but its type is not computed in full until an engine of the type is
// entered again as complete.
TEST_F(CalcMenuTest, OnlyACompleteEngineComputesAllOfItsType) {
    CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    m.RegisterEngine(kMemberFooting, [] {});
    m.RegisterEngine(
        kMemberWall, [] {}, EngineScope::Partial);
    struct Case {
        int32_t type;
        bool all;
    };
    for (const Case& c : {Case{kMemberFooting, true}, Case{kMemberWall, false}, Case{kMemberColumn, false},
                          Case{0, false}, Case{12, false}, Case{-1, false}}) {
        EXPECT_EQ(m.ComputesAll(c.type), c.all) << c.type;
    }
    EXPECT_TRUE(m.EngineOf(kMemberWall));
    m.RegisterEngine(kMemberWall, [] {});
    EXPECT_TRUE(m.ComputesAll(kMemberWall));
}

TEST_F(CalcMenuTest, CalculationModeLoadsTheSettingsAndTheShiyo) {
    work.Write(kGRangeModeFile, Int32(2));
    CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    m.Cond.CalcRange = 4;  // the range of an earlier run
    m.Cond.CalcType = kMemberWall;
    m.Cond.CalcFloor = 3;
    ASSERT_TRUE(m.FormShow(work.Path(), prog.Path()));
    EXPECT_EQ(m.Cond.CalcRange, 1);
    EXPECT_EQ(m.Cond.CalcType, kMemberFooting);
    EXPECT_EQ(m.Cond.CalcFloor, 1);
    EXPECT_EQ(m.Cond.GRangeMode, 2);
    EXPECT_EQ(m.Cond.ShiyoChoice, 1);
    EXPECT_EQ(m.Shiyo.Shiyo.Types.ConcreteNames[0], "Fc24");
    EXPECT_EQ(m.Work->Shiyo, &m.Shiyo.Shiyo);  // the engines' texts read the loaded shiyo
    EXPECT_EQ(CalcVars().GBSeparate, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalcMenuTest, AShiyoThatFailsToLoadGivesTheEnginesNone) {
    fs::remove(prog / kShiyoKikakuFile);
    CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    EXPECT_FALSE(m.FormShow(work.Path(), prog.Path()));
    EXPECT_EQ(m.Work->Shiyo, nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(CalcMenuTest, DataCheckModeLoadsNothing) {
    work.Write(kGRangeModeFile, Int32(2));
    fs::remove(prog / kShiyoKikakuFile);
    CalcVars().LossRateMode = 2;
    CalcMenuLifetime window(1);
    TCalcMenu& m = CalcMenu();
    EXPECT_TRUE(m.FormShow(work.Path(), prog.Path()));
    EXPECT_EQ(m.Cond.GRangeMode, 0);
    EXPECT_EQ(m.Shiyo.Shiyo.Types.ConcreteNames[0], "");
    EXPECT_EQ(m.Work->Shiyo, nullptr);
    EXPECT_EQ(CalcVars().GBSeparate, 0);
    EXPECT_EQ(CalcVars().LossRateMode, 0);
    EXPECT_FALSE(fs::exists(work / kShiyoTypeFile));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalcMenuTest, TheProjectsOwnShiyoIsRefusedWhenItHadNoneAtOpening) {
    CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    ASSERT_TRUE(m.FormShow(work.Path(), prog.Path()));  // copies the shared shiyo in
    m.ChooseShiyoSource(2);
    EXPECT_EQ(m.Cond.ShiyoChoice, 1);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoProjectShiyoMessage});

    ASSERT_TRUE(m.FormShow(work.Path(), prog.Path()));  // opened again: now it has its own
    m.ChooseShiyoSource(2);
    EXPECT_EQ(m.Cond.ShiyoChoice, 2);
    m.ChooseShiyoSource(1);
    EXPECT_EQ(m.Cond.ShiyoChoice, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace tesk
