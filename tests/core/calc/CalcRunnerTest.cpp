#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/CalcFrame.h"
#include "core/calc/ResultOut4.h"
#include "core/lists/LstFiles.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/FullDisk.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::CalcRunEnd;
using test::CalcRunner;

class CalcRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        messages.shown.clear();  // the notices of the plan writer
    }

    // A stub engine of `type`: it notes what the store gives it and writes the run files as
    // every engine's writers do; it cancels at its call number `cancelAt` when asked.
    void Stub(CalcRunner& runner, int32_t type, int cancelAt = 0) {
        runner.Menu().RegisterEngine(type, [this, type, cancelAt] {
            const TCalcMenu& m = CalcMenu();
            const int32_t f = m.Work->CalcFloor;
            seen.push_back({f, m.Work->CalcType});
            EXPECT_EQ(m.Work->CalcType, type);
            if (type == kMemberColumn) columnsSeen.push_back(m.Lists.Lists.Columns[f].size());
            WriteRunConditionFiles(CalcVars(), work.Path());
            if (static_cast<int>(seen.size()) == cancelAt) AppState().CalcCancel = 1;
        });
    }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
    std::vector<CalcStep> seen;
    std::vector<std::size_t> columnsSeen;
};

TEST_F(CalcRunnerTest, AWholeRunCallsTheRegisteredEnginesOnTheFixtureAndStoresItsFiles) {
    CalcRunner runner(work.Path(), prog.Path());
    ASSERT_TRUE(runner.Opened());
    EXPECT_EQ(runner.Menu().FloorCount, 2);
    EXPECT_EQ(runner.Menu().Cond.ShiyoChoice, 2);
    Stub(runner, kMemberWall);
    Stub(runner, kMemberColumn);
    runner.Menu().ResultOut4Data->WeldSum.Set("3");

    EXPECT_EQ(runner.Run(1, 1, 1), CalcRunEnd::Finished);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{1, 7}, {1, 3}, {2, 7}, {2, 3}}));
    EXPECT_EQ(runner.ran.size(), 22u);
    EXPECT_EQ(columnsSeen, (std::vector<std::size_t>{0, 1}));  // C1 stands on floor 2
    const TCalcMenu& m = runner.Menu();
    EXPECT_EQ(m.Lists.Lists.Footings.size(), 1u);
    EXPECT_EQ(m.Lists.Lists.BaseColumns[2].size(), 1u);
    EXPECT_EQ(m.Lists.Openings.size(), 1u);
    for (int floor : {1, 2}) {  // both floors' plans, sized by their counts
        const int32_t points = m.Plans->FszData[floor].PointCount;
        EXPECT_GT(points, 0) << floor;
        EXPECT_EQ(m.Plans->Floors[floor].PlanPoints.size(), static_cast<std::size_t>(points)) << floor;
    }
    EXPECT_EQ(m.Work->CalcFloor, 2);
    EXPECT_EQ(m.Work->CalcType, kMemberZatsu3);
    EXPECT_EQ(m.Cond.CalcFloor, 1);  // the range chosen stays as chosen
    EXPECT_EQ(CalcVars().ColumnJointHeight, 0.5f);

    const std::string image = work.Read(kResultOut4File);
    ASSERT_EQ(image.size(), ResultOut4Record::Size);
    EXPECT_EQ(test::TextAt(image, 196509), "3");
    for (const char* file : {kCalcConditionFile, kCalcCondition2File, kYoboriDataFile, kGasStringFile,
                             kZatsuOptionFile, kTeiRangeFile})
        EXPECT_TRUE(fs::exists(work / file)) << file;
    // The conditions of the run: the shiyo of the project and the defaults.
    const std::string cond = work.Read(kCalcConditionFile);
    EXPECT_EQ(test::ValueAt<int32_t>(cond, 0), 2);
    EXPECT_EQ(test::ValueAt<int32_t>(cond, 4), 2);
    EXPECT_EQ(test::ValueAt<int32_t>(cond, 16), 3);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCalcFinishedMessage});
}

// An engine run through the frame on the store: one member with one bar row per floor closes
// into the totals, and the epilogue writes the result and run files of its type and floor.
TEST_F(CalcRunnerTest, AnEngineInTheFrameWritesTheResultFilesOfItsFloor) {
    CalcRunner runner(work.Path(), prog.Path());
    runner.Menu().RegisterEngine(kMemberStair, [this] {
        TCalcMenu& m = CalcMenu();
        CalcWork& w = *m.Work;
        FramePrologue(w);
        w.Member.MemberName = "K1";
        w.Member.MemberPieces = 2;
        EXPECT_TRUE(FrameMember(w, [&] {
            WriteBarRow(w, {"主筋", "D13", "3.00", "4", "", "12.00"});
            MemberAmounts amounts;
            amounts.Rebar[0] = 12;
            CloseMember(w, m.RunSettings(work.Path()), amounts);
        }));
        CalcRunSettings run = m.RunSettings(work.Path());
        FrameEpilogue(w, run, {});
    });
    ASSERT_EQ(runner.Run(3, kMemberStair, 1), CalcRunEnd::Finished);
    for (int floor : {1, 2}) {
        for (const char* prefix : {"STR-Level1_", "STR-Level2_", "STRBuzai_"}) {
            const std::string name = prefix + std::to_string(floor) + ".tes";
            ASSERT_TRUE(fs::exists(work / name)) << name;
        }
        const std::string level2 = work.Read("STR-Level2_" + std::to_string(floor) + ".tes");
        EXPECT_EQ(test::ValueAt<int32_t>(level2, 0), 1) << floor;  // one member name
        EXPECT_EQ(level2.size(), 4 + Level2Record::Size) << floor;
    }
    for (const char* file : {"BukkenMain.tes", kCalcConditionFile, kCalcCondition2File, kYoboriDataFile})
        EXPECT_TRUE(fs::exists(work / file)) << file;
    EXPECT_EQ(runner.Menu().Work->TotalList.size(), 1u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCalcFinishedMessage});
}

TEST_F(CalcRunnerTest, ARunOfOneTypeOnOneFloorTakesTheTypesItDependsOnFirst) {
    CalcRunner runner(work.Path(), prog.Path());
    for (int32_t t = 1; t <= kMemberTypeCount; ++t) Stub(runner, t);
    EXPECT_EQ(runner.Run(4, kMemberFooting, 2), CalcRunEnd::Finished);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{2, 7}, {2, 4}, {2, 1}}));
}

TEST_F(CalcRunnerTest, ACancelStopsAfterThatEngineWithoutTheTotals) {
    CalcRunner runner(work.Path(), prog.Path());
    for (int32_t t = 1; t <= kMemberTypeCount; ++t) Stub(runner, t, 3);
    EXPECT_EQ(runner.Run(2, 1, 1), CalcRunEnd::Cancelled);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{1, 7}, {1, 5}, {1, 6}}));
    EXPECT_TRUE(fs::exists(work / kCalcConditionFile));  // the engines that ran wrote theirs
    EXPECT_FALSE(fs::exists(work / kResultOut4File));
    EXPECT_FALSE(fs::exists(work / kGasStringFile));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalcRunnerTest, AMissingShiyoFileStopsTheRunWithOneMessage) {
    for (const char* missing : {kShiyoTypeFile, kShiyoKikakuFile}) {
        SetUp();
        CalcRunner runner(work.Path(), prog.Path());
        Stub(runner, kMemberWall);
        fs::remove(work / missing);
        messages.shown.clear();
        seen.clear();
        EXPECT_EQ(runner.Run(1, 1, 1), CalcRunEnd::NoShiyo) << missing;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCheckShiyoMessage}) << missing;
        EXPECT_TRUE(seen.empty()) << missing;
        EXPECT_FALSE(fs::exists(work / kResultOut4File)) << missing;
    }
}

TEST_F(CalcRunnerTest, ARefusedListIsShownAndTheRunGoesOnWithoutIt) {
    work.Write(kColumnLstFile, "short");
    CalcRunner runner(work.Path(), prog.Path());
    Stub(runner, kMemberColumn);
    EXPECT_EQ(runner.Run(3, kMemberColumn, 1), CalcRunEnd::Finished);
    EXPECT_EQ(columnsSeen, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{std::string(kLstDataBroken) + "\r\n" + kColumnLstFile,
                                        kCalcFinishedMessage}));
}

TEST_F(CalcRunnerTest, AFullDiskAtTheEndIsShownAndKeepsTheLastTotals) {
    work.Write(kResultOut4File, "last run");
    CalcRunner runner(work.Path(), prog.Path());
    Stub(runner, kMemberSlab);
    CalcRunEnd end;
    {
        test::FullDisk disk(100000);  // the totals image takes 196,540 bytes
        end = runner.Run(4, kMemberSlab, 1);
    }
    EXPECT_EQ(end, CalcRunEnd::WriteFailed);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{1, 6}}));
    EXPECT_EQ(work.Read(kResultOut4File), "last run");
    EXPECT_FALSE(fs::exists(work / kGasStringFile));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"ディスクの空きが足りません。\r\n" +
                                                         (work / kResultOut4File).string()});
}

TEST_F(CalcRunnerTest, StockLengthsComeFromTheProjectElseTheSharedFolder) {
    std::string shared;
    for (int32_t bound : {2, 11})
        for (int r = 1; r <= 100; ++r) shared += test::Int32(bound);
    prog.Write(kTeiRangeFile, shared);
    CalcRunner runner(work.Path(), prog.Path());
    ASSERT_EQ(runner.Run(4, kMemberWall, 1), CalcRunEnd::Finished);
    EXPECT_EQ(Defaults().TeiLengths[0], 3.5f);
    EXPECT_EQ(Defaults().TeiLengths[17], 12.0f);
    EXPECT_EQ(Defaults().TeiRange[1][100], 17);  // the project's own

    fs::remove(work / kTeiRangeFile);
    ASSERT_EQ(runner.Run(4, kMemberWall, 1), CalcRunEnd::Finished);
    EXPECT_EQ(Defaults().TeiRange[0][1], 2);
    EXPECT_EQ(Defaults().TeiRange[1][100], 11);
    EXPECT_EQ(work.Read(kTeiRangeFile), shared);  // the run leaves a copy in the project

    fs::remove(work / kTeiRangeFile);
    fs::remove(prog / kTeiRangeFile);
    Stub(runner, kMemberWall);
    messages.shown.clear();
    EXPECT_EQ(runner.Run(4, kMemberWall, 1), CalcRunEnd::NoStockLengths);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoTeiRangeMessage});
    struct Case {
        int row, shortest, longest;
    };
    for (const Case& c : {Case{1, 0, 5}, Case{2, 0, 5}, Case{3, 0, 9}, Case{100, 0, 9}}) {
        EXPECT_EQ(Defaults().TeiRange[0][static_cast<std::size_t>(c.row)], c.shortest) << c.row;
        EXPECT_EQ(Defaults().TeiRange[1][static_cast<std::size_t>(c.row)], c.longest) << c.row;
    }
    EXPECT_FALSE(fs::exists(work / kTeiRangeFile));
}

}  // namespace
}  // namespace tesk
