#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/calc/members/GirderCalcS.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/CalcWorkFixture.h"
#include "support/GirderFloorFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::string TwoSingles(float a, float b) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &a, 4);
    std::memcpy(bytes.data() + 4, &b, 4);
    return bytes;
}

// Each test works in a folder of its own; the program's state is restored afterwards.
class GirderFloorTest : public ::testing::Test {
  protected:
    void SetUp() override { AppState().WorkDir = dir.Path(); }
    void TearDown() override { AppState() = saved; }

    const ProjectState saved = AppState();
    test::TempDir dir;
    test::ScriptedMessages messages;
};

// G1 over 6 m and B1 over 8 m between 0.6 m columns on one line of floor 1 of the store.
void MakeOneLineFloor(TCalcMenu& menu) {
    test::AddGirderLine(menu, {0.0f, 6.0f, 14.0f}, {"G1", "B1"}, false);
    menu.Work->CalcFloor = 1;
    menu.Work->CalcType = kMemberGirder;
}

// One floor of the store: G1 over 6 m and B1 over 8 m between 0.6 m columns on one line.
TEST_F(GirderFloorTest, TheEngineClosesEachMemberAndWritesTheClassLengths) {
    {
        CalcMenuLifetime window(0);
        TCalcMenu& menu = CalcMenu();
        RegisterGirderEngine(menu);
        MakeOneLineFloor(menu);
        menu.EngineOf(kMemberGirder)();

        const CalcWork& w = *menu.Work;
        ASSERT_EQ(w.MemoList.size(), 2u);
        EXPECT_EQ(w.MemoList[0].Name.Text(), "G1");
        EXPECT_EQ(w.MemoList[1].Header.Text().rfind("1  Y1:", 0), 0u);
        ASSERT_EQ(w.TotalList.size(), 2u);
        EXPECT_EQ(w.TotalList[1].Q.Pieces, 1);
        // The bar families after the top bars add no row, no stirrup zone and no spiral text.
        for (const MemoBlock& memo : w.MemoList)
            for (const auto& bar : memo.BarNames) EXPECT_TRUE(bar.Empty());
        EXPECT_EQ(w.Setup.StirrupZoneCount, 0);
        EXPECT_TRUE(w.Setup.GirderSpiralText.empty());
    }
    EXPECT_EQ(test::ReadFile(dir.Path() / "GAreaLen_1.tes"), TwoSingles(6, 5.4f));
    EXPECT_EQ(test::ReadFile(dir.Path() / "BAreaLen_1.tes"), TwoSingles(8, 7.4f));
    EXPECT_EQ(test::ReadFile(dir.Path() / "FGAreaLen_1.tes"), TwoSingles(0, 0));
    EXPECT_EQ(test::ReadFile(dir.Path() / "FBAreaLen_1.tes"), TwoSingles(0, 0));
    EXPECT_EQ(test::ReadFile(dir.Path() / "GirderSpiral1.tes"), "\r\n");
    // No bar rows yet: both bar lists are empty files of count 0.
    EXPECT_EQ(test::ReadFile(dir.Path() / "G-HonsuNumberData1.tes"), std::string(4, '\0'));
    EXPECT_EQ(test::ReadFile(dir.Path() / "G-EGLenShukei1.tes"), std::string(4, '\0'));
    EXPECT_TRUE(messages.shown.empty());
}

// The files of a plain floor folder by name.
std::map<std::string, std::string> FloorFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) files[e.path().filename().string()] = test::ReadFile(e.path());
    return files;
}

// The engine's own files are written with the frame's: when one of them cannot be written
// (here a folder stands at its name), the engine ends in FileError and the run's mark stays
// over the floor's files, whatever of them were written.
TEST_F(GirderFloorTest, AnOwnFileThatCannotBeWrittenLeavesTheFloorMarked) {
    for (const char* own : {"GAreaLen_1.tes", "GirderSpiral1.tes", "NBaseData.tes"}) {
        SCOPED_TRACE(own);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        {
            CalcMenuLifetime window(0);
            TCalcMenu& menu = CalcMenu();
            RegisterGirderEngine(menu);
            MakeOneLineFloor(menu);
            menu.EngineOf(kMemberGirder)();
        }
        std::filesystem::remove(dir.Path() / own);
        std::filesystem::create_directory(dir.Path() / own);
        ASSERT_EQ(FloorFiles(dir.Path()).count("G-Level2_1.tes"), 1u);
        {
            // Other spans than the first run's: the level files change.
            DerivedFilesRun derived(dir.Path(), DerivedKind::Results);
            CalcMenuLifetime window(0);
            TCalcMenu& menu = CalcMenu();
            RegisterGirderEngine(menu);
            test::AddGirderLine(menu, {0.0f, 7.0f, 16.0f}, {"G1", "B1"}, false);
            menu.Work->CalcFloor = 1;
            menu.Work->CalcType = kMemberGirder;
            EXPECT_THROW(menu.EngineOf(kMemberGirder)(), FileError);
        }
        EXPECT_TRUE(RunUnfinished(dir.Path()));
    }
}

// G1 with an added concrete formula in its letters, slabs meeting the floor's G girders; the
// concrete rows only when concrete is computed, the deduction records only with formwork.
TEST_F(GirderFloorTest, MembersRunTheirAddedFormulasAndTheFloorItsConnectionDeductions) {
    struct Case {
        int32_t concrete, formwork;
        const char* added;
    };
    // 0.40 x 0.80 x 5.40 = 1.728, rounded up.
    const Case cases[] = {{1, 1, "1.73"}, {1, 0, "1.73"}, {0, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.concrete) + " " + std::to_string(c.formwork));
        const int32_t formwork = c.formwork;
        CalcMenuLifetime window(0);
        TCalcMenu& menu = CalcMenu();
        MakeOneLineFloor(menu);
        AddPartLine& added = menu.Lists.Lists.Girders[1][0].AddPart.Concrete[0];
        added.Formula.text = "A*B*L";
        added.Multiplier.text = "1";
        menu.Cond.ConCalc = c.concrete;
        menu.Cond.KataCalc = formwork;
        menu.Work->SlabGirderTallies[2][4] = 1.5f;
        CalcGirderFloor(menu);

        const CalcWork& w = *menu.Work;
        ASSERT_EQ(w.MemoList.size(), 2u);
        EXPECT_EQ(w.MemoList[0].Concrete.RowValues[0].Text(), c.added);
        EXPECT_EQ(w.MemoList[1].Concrete.RowValues[0].Text(), "");
        ASSERT_EQ(w.TotalList.size(), formwork ? 3u : 2u);
        if (formwork) {
            EXPECT_EQ(w.TotalList[2].Name.Text(), "床3");
            EXPECT_EQ(w.TotalList[2].Q.Formwork[4].Text(), "-1.50");
        }
        // What the bar routines of the last member, B1 from node 1 to node 2, read.
        EXPECT_EQ(w.Member.GirderSpanIndex, 1);
        EXPECT_EQ(w.Member.GirderStartNode, 1);
        EXPECT_EQ(w.Member.GirderEndNode, 2);
        EXPECT_EQ(w.Setup.GirderNo, -1);
        EXPECT_EQ(w.Setup.ShiyoKind, 6);
        EXPECT_EQ(w.Member.RecalcPass, 1);  // closed after the second outline pass
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A quarter arc of radius 5 round (0, 0) between two columns: its class gets the arc length
// 5 pi / 2 = 7.854 m as its axis length, not the chord of 7.071 m.
TEST_F(GirderFloorTest, AnArcMemberAddsItsArcLengthToItsClass) {
    {
        CalcMenuLifetime window(0);
        TCalcMenu& menu = CalcMenu();
        MakeOneLineFloor(menu);
        CalcFloorPlan& plan = menu.Plans->Floors[1];
        plan.PlanPoints[0].X = 5;
        plan.PlanPoints[1].X = 0;
        plan.PlanPoints[1].Y = 5;
        PlanSpanRecord& arc = plan.PlanSpans[0];
        arc.Span.SegType = kSegArc;
        arc.Span.BeamArcStart = 0;
        arc.Span.BeamArcEnd = 1;
        arc.Span.ArcRadius = 5;
        plan.PlanSpans.pop_back();
        menu.Plans->FszData[1].SpansPerLine = {1};
        CalcGirderFloor(menu);
        ASSERT_EQ(menu.Work->MemoList.size(), 1u);
    }
    const std::string g = test::ReadFile(dir.Path() / "GAreaLen_1.tes");
    ASSERT_EQ(g.size(), 8u);
    float axis = 0;
    std::memcpy(&axis, g.data(), 4);
    EXPECT_NEAR(axis, 7.854f, 1e-3f);
    EXPECT_TRUE(messages.shown.empty());
}

// The girders of the project fixture as a run of girders calls them: on both floors the seven
// spans of the 2 x 1 bays are seven members G1 between columns.
TEST_F(GirderFloorTest, ARunOfGirdersComputesTheFixtureFloorByFloor) {
    test::TempDir prog;
    test::WriteCalcProject(dir.Path());
    {
        test::CalcRunner runner(dir.Path(), prog.Path());
        ASSERT_TRUE(runner.Opened());
        RegisterGirderEngine(runner.Menu());
        const CalcRunOutcome end = runner.Run(3, kMemberGirder, 1);
        ASSERT_EQ(end.End, CalcRunEnd::Completed);
        // Computed, but named at the end: its bar families are not.
        EXPECT_EQ(std::count(end.NotComputed.begin(), end.NotComputed.end(), kMemberGirder), 1);
        for (int floor : {1, 2}) {
            SCOPED_TRACE(floor);
            const std::string fl = std::to_string(floor);
            EXPECT_EQ(test::Level2Names(dir.Read("G-Level2_" + fl + ".tes")), std::vector<std::string>{"G1"});
            EXPECT_TRUE(test::Level2Names(dir.Read("FG-Level2_" + fl + ".tes")).empty());
            for (const char* file : {"FGAreaLen_", "FBAreaLen_", "GAreaLen_", "BAreaLen_"})
                EXPECT_EQ(dir.Read(file + fl + ".tes").size(), 8u) << file;
            EXPECT_EQ(dir.Read("G-HonsuNumberData" + fl + ".tes"), std::string(4, '\0'));
            EXPECT_EQ(dir.Read("G-EGLenShukei" + fl + ".tes"), std::string(4, '\0'));
            EXPECT_EQ(dir.Read("GirderSpiral" + fl + ".tes"), "\r\n");
        }
        EXPECT_EQ(runner.Menu().Work->TotalList.at(0).Q.Pieces, 7);  // floor 2, the last computed
    }
}

}  // namespace
}  // namespace tesk
