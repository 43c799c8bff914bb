#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/ResultOut4.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstFiles.h"
#include "core/plan/FszFiles.h"
#include "core/results/ResultEditor.h"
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
    void StubAll(CalcRunner& runner, int cancelAt = 0) {
        for (int32_t t = 1; t <= kMemberTypeCount; ++t) Stub(runner, t, cancelAt);
    }
    // Totals that hold one weld sum.
    void StubTotals(CalcRunner& runner, const std::string& weldSum = "0") {
        runner.Menu().RegisterTotals([weldSum] {
            CalcMenu().Totals->WeldSum = weldSum;
            return true;
        });
    }

    // The fixture again, without the files an earlier run of the test wrote.
    void FreshProject() {
        for (const char* file : kRunFiles) fs::remove(work / file);
        SetUp();
        seen.clear();
    }
    static constexpr const char* kRunFiles[] = {kCalcConditionFile, kResultOut4File, kGasStringFile,
                                                kZatsuOptionFile};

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
    StubTotals(runner, "3");
    Defaults().ZatsuNames = {"雑１", "雑２", "雑３"};

    const CalcRunOutcome end = runner.Run(1, 1, 1);
    EXPECT_EQ(end.End, CalcRunEnd::Completed);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{1, 7}, {1, 3}, {2, 7}, {2, 3}}));
    EXPECT_EQ(runner.progress.size(), 22u);
    // The engines still to come are named at the end.
    EXPECT_EQ(end.NotComputed, (std::vector<int32_t>{5, 6, 4, 1, 2, 8, 9, 10, 11}));
    const std::string notComputed =
        std::string(kNotComputedMessage) + "耐圧版、スラブ、梁、基礎、基礎柱、階段、雑１、雑２、雑３";
    EXPECT_EQ(end.Message, notComputed);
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
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{notComputed});
    // The progress window adds the wait line under the message itself.
    EXPECT_EQ(messages.progressMessages, std::vector<std::string>{"計 算 中 で す"});
    EXPECT_FALSE(messages.progressOpen);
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
    StubTotals(runner);
    ASSERT_EQ(runner.Run(3, kMemberStair, 1).End, CalcRunEnd::Completed);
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

// What an engine could not evaluate and a member below zero are named under the end message;
// the next run starts without them.
TEST_F(CalcRunnerTest, TheEndMessageNamesUnevaluatedTextsAndMembersBelowZero) {
    CalcRunner runner(work.Path(), prog.Path());
    bool faulty = true;
    runner.Menu().RegisterEngine(kMemberStair, [&] {
        TCalcMenu& m = CalcMenu();
        CalcWork& w = *m.Work;
        if (!faulty || w.CalcFloor != 1) return;
        FramePrologue(w);
        w.Member.MemberName = "K1";
        w.Member.MemberPieces = 1;
        EXPECT_TRUE(FrameMember(w, [&] {
            MemberAmounts amounts;
            amounts.Concrete[0] = static_cast<float>(EngineFormulaValue(w, "--0.76*-1"));  // -0.76
            EngineFormulaValue(w, "1.50*(");
            CloseMember(w, m.RunSettings(work.Path()), amounts);
        }));
    });
    StubTotals(runner);
    ASSERT_EQ(runner.Run(3, kMemberStair, 1).End, CalcRunEnd::Completed);
    const std::string floor = Building().FloorNames[1];
    const std::string named = std::string(kCalcFinishedMessage) + "\r\n" + kUnevaluatedTextsHeading +
                              "\r\n　階：" + floor + "　部材：K1　式：1.50*(\r\n" + kNegativeMembersHeading +
                              "\r\n　階：" + floor + "　部材：K1　コンクリート：-0.76";
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{named});
    faulty = false;
    messages.shown.clear();
    ASSERT_EQ(runner.Run(3, kMemberStair, 1).End, CalcRunEnd::Completed);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCalcFinishedMessage});
}

TEST_F(CalcRunnerTest, ARunOfOneTypeOnOneFloorTakesTheTypesItDependsOnFirst) {
    CalcRunner runner(work.Path(), prog.Path());
    StubAll(runner);
    EXPECT_EQ(runner.Run(4, kMemberFooting, 2).End, CalcRunEnd::Completed);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{2, 7}, {2, 4}, {2, 1}}));
}

TEST_F(CalcRunnerTest, ACancelStopsAfterThatEngineWithoutTheTotals) {
    CalcRunner runner(work.Path(), prog.Path());
    StubAll(runner, 3);
    StubTotals(runner);
    EXPECT_EQ(runner.Run(2, 1, 1).End, CalcRunEnd::Cancelled);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{1, 7}, {1, 5}, {1, 6}}));
    EXPECT_TRUE(fs::exists(work / kCalcConditionFile));  // the engines that ran wrote theirs
    EXPECT_FALSE(fs::exists(work / kResultOut4File));
    EXPECT_FALSE(fs::exists(work / kGasStringFile));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(messages.progressOpen);
}

TEST_F(CalcRunnerTest, AMissingShiyoFileStopsTheRunWithOneMessage) {
    for (const char* missing : {kShiyoTypeFile, kShiyoKikakuFile}) {
        SetUp();
        CalcRunner runner(work.Path(), prog.Path());
        Stub(runner, kMemberWall);
        fs::remove(work / missing);
        messages.shown.clear();
        seen.clear();
        EXPECT_EQ(runner.Run(1, 1, 1).End, CalcRunEnd::Stopped) << missing;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCheckShiyoMessage}) << missing;
        EXPECT_TRUE(seen.empty()) << missing;
        EXPECT_FALSE(fs::exists(work / kResultOut4File)) << missing;
    }
}

TEST_F(CalcRunnerTest, ARefusedListIsShownAndTheRunGoesOnWithoutIt) {
    work.Write(kColumnLstFile, "short");
    CalcRunner runner(work.Path(), prog.Path());
    Stub(runner, kMemberWall);
    Stub(runner, kMemberColumn);
    StubTotals(runner);
    EXPECT_EQ(runner.Run(3, kMemberColumn, 1).End, CalcRunEnd::Completed);
    EXPECT_EQ(columnsSeen, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{std::string(kLstDataBroken) + "\r\n" + kColumnLstFile,
                                        kCalcFinishedMessage}));
}

// Inputs that no writer makes are named, the file and what is wrong, and the run stops or goes
// on without them as it does for a refused file, never computing from them; the fixture as
// written, a size at the edge of what the list window takes included, runs clean.
TEST_F(CalcRunnerTest, DamagedInputsAreNamedAndNeverComputedFrom) {
    const auto footingWith = [this](std::size_t at, float value) {
        std::string bytes = work.Read(kFootingLstFile);
        bytes.replace(at, 4, test::Float32(value));
        return bytes;
    };
    const std::string rules = work.Read(kShiyoKikakuFile);
    const std::string outOfRange = std::string(kLstValueOutOfRange) + "\r\n" + kFootingLstFile + "\r\nF1 ";
    // Footing F1: size x at 12, the cut-out b along at 36, h3 at 64.
    struct Case {
        const char* what;
        std::string_view file;  // empty: none damaged
        std::string bytes;
        std::string named;  // the message before the end's; empty for a clean run
        CalcRunEnd end;
    } const cases[] = {
        {"the fixture", {}, {}, {}, CalcRunEnd::Completed},
        {"a size at the edge", kFootingLstFile, footingWith(12, 99.99f), {}, CalcRunEnd::Completed},
        {"rules cut to a third", kShiyoKikakuFile, rules.substr(0, rules.size() / 3),
         std::string(kShiyoBrokenMessage) + "\r\n" + kShiyoKikakuFile, CalcRunEnd::Stopped},
        {"an empty plan", "Fsz1.tes", "", std::string(kFszBrokenMessage) + "\r\nFsz1.tes",
         CalcRunEnd::Completed},
        {"a footing size of 1e30", kFootingLstFile, footingWith(12, 1e30f),
         outOfRange + "ｻｲｽﾞ x 1000000015000000000000000000000.000", CalcRunEnd::Completed},
        {"h3 past 99.99", kFootingLstFile, footingWith(64, 100.0f), outOfRange + "h3 (SL-ﾍﾞｰｽ底) 100.000",
         CalcRunEnd::Completed},
        {"a cut-out below 0", kFootingLstFile, footingWith(36, -0.5f), outOfRange + "ｻｲｽﾞb (右上) 縦 -0.500",
         CalcRunEnd::Completed},
    };
    // One window: every run reads the files as they are then.
    CalcRunner runner(work.Path(), prog.Path());
    ASSERT_TRUE(runner.Opened());
    StubAll(runner);
    StubTotals(runner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string good = c.file.empty() ? std::string() : work.Read(c.file);
        const std::string results = fs::exists(work / kResultOut4File) ? work.Read(kResultOut4File) : "";
        if (!c.file.empty()) work.Write(c.file, c.bytes);
        messages.shown.clear();
        seen.clear();
        const CalcRunOutcome end = runner.Run(1, 1, 1);
        if (!c.file.empty()) work.Write(c.file, good);
        EXPECT_EQ(end.End, c.end);
        std::vector<std::string> shown;
        if (!c.named.empty()) shown.push_back(c.named);
        if (c.end == CalcRunEnd::Completed) shown.push_back(kCalcFinishedMessage);
        EXPECT_EQ(messages.Texts(), shown);
        if (c.end == CalcRunEnd::Stopped) {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(work.Read(kResultOut4File), results);  // the last run's, untouched
            continue;
        }
        EXPECT_EQ(seen.size(), 22u);
        const TCalcMenu& m = runner.Menu();
        const bool footingRefused = c.file == kFootingLstFile && !c.named.empty();
        EXPECT_EQ(m.Lists.Lists.Footings.size(), footingRefused ? 0u : 1u);
        EXPECT_EQ(m.Plans->FszData[1].PointCount == 0, c.file == "Fsz1.tes");
        EXPECT_EQ(m.Plans->Floors[1].PlanPoints.size(),
                  static_cast<std::size_t>(m.Plans->FszData[1].PointCount));
        EXPECT_GT(m.Plans->FszData[2].PointCount, 0);
    }
}

TEST_F(CalcRunnerTest, AFullDiskAtTheEndIsShownAndKeepsTheLastTotals) {
    work.Write(kResultOut4File, "last run");
    CalcRunner runner(work.Path(), prog.Path());
    Stub(runner, kMemberSlab);
    StubTotals(runner);
    CalcRunOutcome end;
    {
        test::FullDisk disk(100000);  // the totals image takes 196,540 bytes
        end = runner.Run(4, kMemberSlab, 1);
    }
    EXPECT_EQ(end.End, CalcRunEnd::Stopped);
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
    ASSERT_EQ(runner.Run(4, kMemberWall, 1).End, CalcRunEnd::Completed);
    EXPECT_EQ(Defaults().TeiLengths[0], 3.5f);
    EXPECT_EQ(Defaults().TeiLengths[17], 12.0f);
    EXPECT_EQ(Defaults().TeiRange[1][100], 17);  // the project's own

    fs::remove(work / kTeiRangeFile);
    ASSERT_EQ(runner.Run(4, kMemberWall, 1).End, CalcRunEnd::Completed);
    EXPECT_EQ(Defaults().TeiRange[0][1], 2);
    EXPECT_EQ(Defaults().TeiRange[1][100], 11);
    EXPECT_EQ(work.Read(kTeiRangeFile), shared);  // the run leaves a copy in the project

    fs::remove(work / kTeiRangeFile);
    fs::remove(prog / kTeiRangeFile);
    Stub(runner, kMemberWall);
    messages.shown.clear();
    EXPECT_EQ(runner.Run(4, kMemberWall, 1).End, CalcRunEnd::Stopped);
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

// The ranges as the window's radio group, section combo and floor list (top floor first) give
// them: the engines of each with the chains of one member type, and the progress the window
// shows, one entry per engine for the whole floors, one per floor for one member type.
TEST_F(CalcRunnerTest, EachRangeRunsItsEnginesAndShowsItsProgress) {
    struct Case {
        int32_t range, section, floorIndex;
        std::vector<CalcStep> engines, progress;
    };
    const std::vector<CalcStep> floor2{{2, 7}, {2, 5}, {2, 6}, {2, 4},  {2, 1}, {2, 2},
                                       {2, 3}, {2, 8}, {2, 9}, {2, 10}, {2, 11}};
    const Case cases[] = {
        {1, 4, 1, {}, {}},  // every floor; the section and floor play no part
        {2, 0, 0, floor2, floor2},
        {3, 0, 1, {{1, 7}, {1, 4}, {1, 1}, {2, 7}, {2, 4}, {2, 1}}, {{1, 1}, {2, 1}}},
        {3, 2, 0, {{1, 7}, {1, 3}, {2, 7}, {2, 3}}, {{1, 3}, {2, 3}}},
        {4, 3, 1, {{1, 5}, {1, 6}, {1, 4}}, {{1, 4}}},
        {4, 10, 0, {{2, 11}}, {{2, 11}}},
    };
    for (const Case& c : cases) {
        FreshProject();
        CalcRunner runner(work.Path(), prog.Path());
        StubAll(runner);
        StubTotals(runner);
        CalcWindowControls controls = runner.Controls(1, 1, 1);
        controls.rgCalcType = c.range - 1;
        controls.cbSection = c.section;
        controls.cbCalcFl = c.floorIndex;
        const CalcRunOutcome end = runner.Run(controls);
        EXPECT_EQ(end.End, CalcRunEnd::Completed) << c.range;
        EXPECT_EQ(end.Message, kCalcFinishedMessage) << c.range;
        if (c.range == 1) {
            EXPECT_EQ(seen.size(), 22u);
            EXPECT_EQ(runner.progress, seen);
            continue;
        }
        EXPECT_EQ(seen, c.engines) << c.range << " " << c.section;
        EXPECT_EQ(runner.progress, c.progress) << c.range << " " << c.section;
        EXPECT_EQ(runner.Menu().Cond.CalcType, c.section + 1);
    }
}

// Wrong entries stop the run with their message before any engine and before any file is
// written; the boxes and prefixes accepted run.
TEST_F(CalcRunnerTest, TheChecksBeforeTheRunStopItWithTheirMessage) {
    struct Case {
        const char* what;
        std::function<void(CalcWindowControls&)> set;
        std::string message;  // empty: the run completes
    };
    const std::string overlap = kZatsuOverlapMessage;
    const Case cases[] = {
        {"slab prefix without group", [](auto& c) { c.TallyNames[2] = "A"; }, kZatsuNoGroupMessage},
        {"wall prefix without group", [](auto& c) { c.TallyNames[1] = "W"; }, kZatsuNoGroupMessage},
        {"slab prefixes A and AB",
         [](auto& c) {
             c.TallyNames[0] = "A";
             c.TallyNames[2] = "AB";
             c.TallyGroups[0] = 1;
             c.TallyGroups[2] = 2;
         },
         overlap},
        {"slab prefixes a and AB",
         [](auto& c) {
             c.TallyNames[0] = "a";
             c.TallyNames[2] = "AB";
             c.TallyGroups[0] = 1;
             c.TallyGroups[2] = 2;
         },
         overlap},
        {"wall prefixes Wx and w",
         [](auto& c) {
             c.TallyNames[1] = "Wx";
             c.TallyNames[3] = "w";
             c.TallyGroups[1] = c.TallyGroups[3] = 3;
         },
         overlap},
        {"slab and wall prefix A",
         [](auto& c) {
             c.TallyNames[0] = c.TallyNames[1] = "A";
             c.TallyGroups[0] = c.TallyGroups[1] = 1;
         },
         ""},
        {"group without prefix", [](auto& c) { c.TallyGroups[3] = 2; }, ""},
        {"span panel open", [](auto& c) { c.CustomizeOpen = true; }, kSpanBasisOpenMessage},
        {"stirrup joint", [](auto& c) { c.edSTRJoint = "1,5"; }, std::string(kJointNotNumberMessage) + "1,5"},
        {"column joint", [](auto& c) { c.edColumnJoint = "x"; }, std::string(kJointNotNumberMessage) + "x"},
        {"top divisor", [](auto& c) { c.TopAnchorEdits[1] = "6.5"; },
         std::string(kAnchorNotIntegerMessage) + "6.5"},
        {"bottom millimetres", [](auto& c) { c.BottomAnchorEdits[0] = ""; }, kAnchorNotIntegerMessage},
        {"fixed margin of pattern 4",
         [](auto& c) {
             c.rgYobori = 3;
             CalcVars().YoboriFix = "0.5m";
         },
         std::string(kYoboriFixMessage) + "0.5m"},
        {"fixed margin unused", [](auto&) { CalcVars().YoboriFix = "0.5m"; }, ""},
    };
    for (const Case& c : cases) {
        FreshProject();
        CalcRunner runner(work.Path(), prog.Path());
        StubAll(runner);
        StubTotals(runner);
        CalcWindowControls controls = runner.Controls(4, kMemberSlab, 1);
        c.set(controls);
        messages.shown.clear();
        const CalcRunOutcome end = runner.Run(controls);
        if (c.message.empty()) {
            EXPECT_EQ(end.End, CalcRunEnd::Completed) << c.what;
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCalcFinishedMessage}) << c.what;
            continue;
        }
        EXPECT_EQ(end.End, CalcRunEnd::Stopped) << c.what;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(seen.empty()) << c.what;
        EXPECT_FALSE(messages.progressOpen) << c.what;
        EXPECT_EQ(CalcVars().YoboriPattern, 3) << c.what;  // the conditions are not taken
        for (const char* file : kRunFiles) EXPECT_FALSE(fs::exists(work / file)) << c.what << " " << file;
    }
}

TEST_F(CalcRunnerTest, AStockLengthIndexOutOfTheTableStopsTheRun) {
    struct Case {
        std::size_t bound;  // 0 shortest, 1 longest
        int row;
        int32_t index;
        bool accepted;
    };
    for (const Case& c : {Case{1, 100, 17, true}, Case{1, 100, 18, false}, Case{0, 1, -1, false},
                          Case{0, 50, 0, true}, Case{1, 1, 1000, false}}) {
        FreshProject();
        std::string tei;
        for (std::size_t bound : {0u, 1u})
            for (int r = 1; r <= 100; ++r)
                tei += test::Int32(bound == c.bound && r == c.row ? c.index : bound == 0 ? 0 : 17);
        work.Write(kTeiRangeFile, tei);
        CalcRunner runner(work.Path(), prog.Path());
        StubAll(runner);
        StubTotals(runner);
        messages.shown.clear();
        const CalcRunOutcome end = runner.Run(1, 1, 1);
        EXPECT_EQ(end.End, c.accepted ? CalcRunEnd::Completed : CalcRunEnd::Stopped) << c.index;
        EXPECT_EQ(seen.size(), c.accepted ? 22u : 0u) << c.index;
        if (!c.accepted) {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{kTeiRangeBadMessage});
            EXPECT_FALSE(fs::exists(work / kCalcConditionFile));
            EXPECT_EQ(work.Read(kTeiRangeFile), tei);  // not written back
        }
    }
}

// Names that do not collate: Yes to the question stops the run, No goes on.
TEST_F(CalcRunnerTest, UnmatchedNamesAskWhetherToStop) {
    struct Case {
        uint8_t matched;
        MsgResult answer;
        CalcRunEnd end;
        std::size_t engines;
    };
    for (const Case& c :
         {Case{0, MsgResult::Yes, CalcRunEnd::Stopped, 0}, Case{0, MsgResult::No, CalcRunEnd::Completed, 1},
          Case{1, MsgResult::Yes, CalcRunEnd::Completed, 1}}) {
        FreshProject();
        CalcRunner runner(work.Path(), prog.Path());
        StubAll(runner);
        StubTotals(runner);
        int collations = 0;
        runner.collate = [&] {
            ++collations;
            CalcVars().ShougouOK = c.matched;
        };
        messages.Answer({c.answer});
        EXPECT_EQ(runner.Run(4, kMemberSlab, 1).End, c.end);
        EXPECT_EQ(collations, 1);
        EXPECT_EQ(seen.size(), c.engines);
        const bool asked = !messages.shown.empty() && messages.shown.front().text == kNamesUnmatchedQuestion;
        EXPECT_EQ(asked, c.matched == 0);
    }
}

// The shiyo is loaded before its numbers are checked: numbers left in the store by hand do not
// stop a run whose files are sound.
TEST_F(CalcRunnerTest, TheShiyoIsLoadedBeforeItsFloorNumbersAreChecked) {
    CalcRunner runner(work.Path(), prog.Path());
    StubAll(runner);
    StubTotals(runner);
    runner.Menu().Shiyo.Shiyo.Types.SpecNo[8][1] = 7;
    EXPECT_EQ(runner.Run(4, kMemberWall, 2).End, CalcRunEnd::Completed);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{2, 7}}));
    EXPECT_NE(runner.Menu().Shiyo.Shiyo.Types.SpecNo[8][1], 7);
}

// Every run starts with the grade question unanswered and its notes forgotten.
TEST_F(CalcRunnerTest, EachRunStartsAfreshAndReportsFullWeldSlotsOnce) {
    CalcRunner runner(work.Path(), prog.Path());
    StubTotals(runner);
    std::vector<uint8_t> agreed;
    std::vector<int32_t> slots;
    runner.Menu().RegisterEngine(kMemberSlab, [&] {
        TCalcMenu& m = CalcMenu();
        agreed.push_back(AppState().NoKikakuAgreed);
        AppState().NoKikakuAgreed = 1;
        m.GasStrings.Used.fill(1);
        for (const char* label : {"X1", "X2", "X1"})
            slots.push_back(WeldSlotOrReport(m.GasStrings, m.RunNotes, label));
        slots.push_back(WeldSlotOrReport(m.GasStrings, m.RunNotes, m.GasStrings.Labels.Slots[0].Text()));
    });
    const std::string full = std::string(kWeldSlotsFullMessage) + "X1";
    for (int run = 0; run < 2; ++run) {
        messages.shown.clear();
        EXPECT_EQ(runner.Run(4, kMemberSlab, 1).End, CalcRunEnd::Completed);
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{full, kCalcFinishedMessage})) << run;
    }
    EXPECT_EQ(agreed, (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 0, 0, 1, 0, 0, 0, 1}));
}

// A file that cannot be written in an engine ends the run with the file message; the engines
// after it do not run and no end file is written.
TEST_F(CalcRunnerTest, AFileErrorInAnEngineEndsTheRunWithTheFileMessage) {
    CalcRunner runner(work.Path(), prog.Path());
    StubAll(runner);
    StubTotals(runner);
    const fs::path file = work / "RP-Level1_1.tes";
    runner.Menu().RegisterEngine(kMemberRPlate,
                                 [file] { throw FileError(FileError::Kind::DiskFull, file, "full"); });
    const CalcRunOutcome end = runner.Run(2, 1, 1);
    const std::string text = "ディスクの空きが足りません。\r\n" + file.string();
    EXPECT_EQ(end.End, CalcRunEnd::Stopped);
    EXPECT_EQ(end.Message, text);
    EXPECT_EQ(seen, (std::vector<CalcStep>{{1, 7}}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{text});
    EXPECT_FALSE(messages.progressOpen);
    EXPECT_FALSE(fs::exists(work / kResultOut4File));
    EXPECT_FALSE(fs::exists(work / kGasStringFile));
}

// Without the totals the run writes its settings but no totals image, and says so.
TEST_F(CalcRunnerTest, WithoutTheTotalsNoTotalsImageIsWritten) {
    work.Write(kResultOut4File, "last run");
    CalcRunner runner(work.Path(), prog.Path());
    StubAll(runner);
    const CalcRunOutcome end = runner.Run(4, kMemberSlab, 1);
    EXPECT_EQ(end.End, CalcRunEnd::Completed);
    EXPECT_TRUE(end.NotComputed.empty());
    EXPECT_EQ(end.Message, kNoTotalsMessage);
    EXPECT_EQ(work.Read(kResultOut4File), "last run");
    EXPECT_TRUE(fs::exists(work / kGasStringFile));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNoTotalsMessage});

    runner.Menu().RegisterEngine(kMemberSlab, {});
    EXPECT_EQ(runner.Run(4, kMemberSlab, 1).Message,
              std::string(kNotComputedMessage) + "スラブ\r\n" + kNoTotalsMessage);
}

// The result editor's summaries of the last run are deleted, so that it builds them anew.
TEST_F(CalcRunnerTest, ARunDeletesTheEditedSummariesOfTheLastRun) {
    const std::string saved = AppState().ProjectName;
    AppState().ProjectName = "物件";
    // The names the editor gives its summaries.
    const std::string stock = std::string("物件") + kStockSummarySuffix,
                      weld = std::string("物件") + kWeldSummarySuffix;
    EXPECT_EQ(stock, "物件鉄筋集計.csv");
    EXPECT_EQ(weld, "物件圧接集計.csv");
    work.Write(stock, "edited");
    work.Write(weld, "edited");
    work.Write("物件部位別総集計.csv", "kept");
    CalcRunner runner(work.Path(), prog.Path());
    StubAll(runner);
    EXPECT_EQ(runner.Run(4, kMemberSlab, 1).End, CalcRunEnd::Completed);
    EXPECT_FALSE(fs::exists(work / stock));
    EXPECT_FALSE(fs::exists(work / weld));
    EXPECT_EQ(work.Read("物件部位別総集計.csv"), "kept");

    // A project name that is no file name deletes nothing outside the folder.
    AppState().ProjectName = "../物件";
    work.Write("x/../物件鉄筋集計.csv", "edited");
    EXPECT_EQ(runner.Run(4, kMemberSlab, 1).End, CalcRunEnd::Completed);
    EXPECT_TRUE(fs::exists(work / "物件鉄筋集計.csv"));
    AppState().ProjectName = saved;
}

// The end files hold what the controls showed at the end: the options again, the levelling
// formwork checks, the anchorage boxes, and the conditions of the boxes in the engines' files.
TEST_F(CalcRunnerTest, TheEndFilesHoldTheControlsOfTheRun) {
    CalcRunner runner(work.Path(), prog.Path());
    StubAll(runner);
    StubTotals(runner, "12.5");
    CalcWindowControls c = runner.Controls(4, kMemberSlab, 1);
    c.TallyNames[0] = "Z";         // slab 1
    c.TallyNames[2] = "";          // slab 2
    c.TallyGroups = {2, 0, 0, 3};  // slab 1, wall 1, slab 2, wall 2
    c.clbSuteKata = {false, true};
    c.rgGupAnc = 2;
    c.TopAnchorEdits = {"3", "8", "10"};
    c.BottomAnchorEdits = {" 4", "5", "6"};
    c.edSTRJoint = "";  // refilled with the depth it held
    c.edColumnJoint = "0.75";
    c.rgPanelMinus = 0;
    c.rgKgOrM = 1;
    c.rgYobori = 5;
    c.cbConCalc = true;
    c.cbSuteChiCalc = true;
    ASSERT_EQ(runner.Run(c).Message, kCalcFinishedMessage);
    EXPECT_EQ(c.edSTRJoint, "1.50");

    EXPECT_EQ(test::TextAt(work.Read(kResultOut4File), 196509), "12.5");
    const std::string zatsu = work.Read(kZatsuOptionFile);
    ASSERT_EQ(zatsu.size(), 28u);
    EXPECT_EQ(test::TextAt(zatsu, 0), "Z");
    EXPECT_EQ(test::ValueAt<int32_t>(zatsu, 6), 2);
    EXPECT_EQ(test::ValueAt<int32_t>(zatsu, 10), 0);
    EXPECT_EQ(test::ValueAt<int32_t>(zatsu, 24), 3);
    EXPECT_EQ(work.Read(kSuteKataFile), std::string("\0\1", 2));
    const std::string anc = work.Read(kGAncCon2File);
    ASSERT_EQ(anc.size(), 32u);
    EXPECT_EQ(test::ValueAt<int32_t>(anc, 0), 2);
    EXPECT_EQ(test::ValueAt<float>(anc, 4), 3.0f);
    EXPECT_EQ(test::ValueAt<float>(anc, 12), 10.0f);
    EXPECT_EQ(test::ValueAt<int32_t>(anc, 16), 0);
    EXPECT_EQ(test::ValueAt<float>(anc, 20), 4.0f);
    EXPECT_EQ(work.Read(kTeiRangeFile).size(), 800u);

    // What the stub engine wrote: the condition records of the boxes.
    const std::string cond = work.Read(kCalcConditionFile);
    EXPECT_EQ(test::ValueAt<int32_t>(cond, 4), 1);  // PanelMinus
    EXPECT_EQ(cond[8], 0);                          // m, not kg
    EXPECT_EQ(test::ValueAt<int32_t>(cond, 16), 6);
    const std::string cond2 = work.Read(kCalcCondition2File);
    EXPECT_EQ(test::ValueAt<float>(cond2, 8), 1.5f);
    EXPECT_EQ(test::ValueAt<int32_t>(cond2, 12), 0);  // concrete computed
    EXPECT_EQ(test::ValueAt<float>(cond2, 24), 0.75f);
    EXPECT_EQ(test::TextAt(cond2, 40), "0");
}
}  // namespace
}  // namespace tesk
