#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/calc/members/GirderCalcS.h"
#include "core/state/ProjectState.h"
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

// One floor of the store: G1 over 6 m and B1 over 8 m between 0.6 m columns on one line.
TEST(GirderFloorTest, TheEngineClosesEachMemberAndWritesTheClassLengths) {
    test::GirderEngineWindow run;
    test::AddGirderLine(run.menu, {0.0f, 6.0f, 14.0f}, {"G1", "B1"});
    run.Run();

    const CalcWork& w = *run.menu.Work;
    ASSERT_EQ(w.MemoList.size(), 2u);
    EXPECT_EQ(w.MemoList[0].Name.Text(), "G1");
    EXPECT_EQ(w.MemoList[1].Header.Text().rfind("1  Y1:", 0), 0u);
    ASSERT_EQ(w.TotalList.size(), 2u);
    EXPECT_EQ(w.TotalList[1].Q.Pieces, 1);
    const std::filesystem::path& dir = run.dir.Path();
    EXPECT_EQ(test::ReadFile(dir / "GAreaLen_1.tes"), TwoSingles(6, 5.4f));
    EXPECT_EQ(test::ReadFile(dir / "BAreaLen_1.tes"), TwoSingles(8, 7.4f));
    EXPECT_EQ(test::ReadFile(dir / "FGAreaLen_1.tes"), TwoSingles(0, 0));
    EXPECT_EQ(test::ReadFile(dir / "FBAreaLen_1.tes"), TwoSingles(0, 0));
    EXPECT_EQ(test::ReadFile(dir / "GirderSpiral1.tes"), "\r\n");
    // No bar rows yet: both bar lists are empty files of count 0.
    EXPECT_EQ(test::ReadFile(dir / "G-HonsuNumberData1.tes"), std::string(4, '\0'));
    EXPECT_EQ(test::ReadFile(dir / "G-EGLenShukei1.tes"), std::string(4, '\0'));
    EXPECT_TRUE(run.messages.shown.empty());
}

}  // namespace
}  // namespace tesk
