#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/calc/CalcLevels.h"
#include "core/calc/members/BaseColumnCalcS.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/CalcWorkFixture.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

// The base-column and column engines as a run of every type calls them, on the project fixture.
TEST(ColumnRun, ARunOfColumnsComputesTheFixtureFloorByFloor) {
    test::TempDir work, prog;
    test::WriteCalcProject(work.Path());
    test::ScriptedMessages messages;
    AppState().WorkDir = work.Path();
    test::CalcRunner runner(work.Path(), prog.Path());
    ASSERT_TRUE(runner.Opened());
    RegisterColumnEngine(runner.Menu());
    RegisterBaseColumnEngine(runner.Menu());
    messages.shown.clear();
    const CalcRunOutcome end = runner.Run(1, 1, 1);
    ASSERT_EQ(end.End, CalcRunEnd::Completed);
    for (int32_t type : {kMemberBaseColumn, kMemberColumn})
        EXPECT_EQ(std::count(end.NotComputed.begin(), end.NotComputed.end(), type), 0) << type;

    const TCalcMenu& m = runner.Menu();
    std::size_t placed = 0;
    for (const FszPointRecord& p : m.Plans->Floors[2].PlanPoints) placed += p.Name.Text() == "C1";
    ASSERT_GT(placed, 0u);
    EXPECT_EQ(test::Level2Names(work.Read("C-Level2_2.tes")), std::vector<std::string>{"C1"});
    EXPECT_TRUE(test::Level2Names(work.Read("C-Level2_1.tes")).empty());
    EXPECT_EQ(m.Work->TotalList.at(0).Q.Pieces, static_cast<int32_t>(placed));
    EXPECT_EQ(work.Read("ColumnS&E2.tes").size(), m.Plans->Floors[2].PlanPoints.size() * 8);
    EXPECT_EQ(work.Read("CAreaLen_1.tes").size(), 4u);
    // The foundation's plan has C1, not a footing, under every C1: no base column, only the
    // wall-connection record, and the joint height for the columns of floor 2.
    EXPECT_EQ(test::Level2Names(work.Read("BC-Level2_1.tes")), std::vector<std::string>{"壁接続"});
    EXPECT_EQ(test::ValueAt<float>(work.Read("VFUP4.tes"), 0), 0.5f);
    EXPECT_EQ(messages.Texts().size(), 1u);  // the end message, naming the types not computed
}

}  // namespace
}  // namespace tesk
