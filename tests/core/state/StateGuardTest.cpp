#include <gtest/gtest.h>

#include "core/state/ProjectState.h"
#include "support/StateGuard.h"

namespace tesk {
namespace {

TEST(ProjectStateGuard, StartsEachTestFromTheStartValuesAndPutsTheOldOnesBack) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Building().FloorCount = 7;
    Defaults().MxRangeData.DiaNames[20] = "S10";
    Defaults().JointDiaLimit = "16";
    AppState().CurrentFloor = 4;
    AppState().ProgDir = "/prog";
    Settings().InpCondData.RedrawEachInput = 0;

    test::ProjectStateGuard guard;
    guard.OnTestStart(*info);
    EXPECT_EQ(Building().FloorCount, 0);
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[20], "");
    EXPECT_EQ(Defaults().JointDiaLimit, "13");
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_TRUE(AppState().ProgDir.empty());
    EXPECT_EQ(Settings().InpCondData.RedrawEachInput, 1);

    Building().FloorCount = 3;
    Defaults().MxRangeData.DiaNames[20] = "D13";
    guard.OnTestEnd(*info);
    EXPECT_EQ(Building().FloorCount, 7);
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[20], "S10");
    EXPECT_EQ(Defaults().JointDiaLimit, "16");
    EXPECT_EQ(AppState().CurrentFloor, 4);
    EXPECT_EQ(AppState().ProgDir, "/prog");
    EXPECT_EQ(Settings().InpCondData.RedrawEachInput, 0);
}

}  // namespace
}  // namespace tesk
