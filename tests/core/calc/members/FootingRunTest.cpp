#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/calc/members/FootingCalcS.h"
#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

// The fixture project with F1 as a footing 2.0 x 1.5, h1 0.4: it stands on the three points
// of the foundation floor at level -1.2 with a rubble height of 0.05, the ground at 0.
TEST(FootingRunTest, ARunComputesTheFoundationFloorAndWritesItsFiles) {
    test::TempDir work, prog;
    test::ScriptedMessages messages;
    test::WriteCalcProject(work.Path());
    auto lists = std::make_unique<LstData>();
    FootingLstRecord& e = lists->Footings.emplace_back();
    e.Name.text = "F1";
    e.ShapeType = 1;
    e.Size3 = {2.0f, 1.5f, 0};
    e.H1 = 0.4f;
    e.CalcConcrete = e.CalcFormwork = e.CalcEarthwork = 1;
    e.ConcreteType = 1;
    WriteLstData(*lists, work.Path(), kLstFooting);
    AppState().WorkDir = work.Path();

    test::CalcRunner runner(work.Path(), prog.Path());
    ASSERT_TRUE(runner.Opened());
    RegisterFootingEngine(runner.Menu());
    ASSERT_EQ(runner.Run(4, kMemberFooting, 1).End, CalcRunEnd::Completed);

    const std::vector<Level2Record> totals = ReadCountedRecords<Level2Record>(work.Read("F-Level2_1.tes"));
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].Name.Text(), "F1");
    EXPECT_EQ(totals[1].Name.Text(), "梁接続");
    EXPECT_EQ(totals[2].Name.Text(), "壁接続");
    const MemberQuantities& q = totals[0].Q;
    EXPECT_EQ(q.Pieces, 3);
    EXPECT_EQ(q.Concrete[0].Text(), "3.60");  // 2.00*1.50*0.40 each
    EXPECT_EQ(q.Formwork[0].Text(), "8.40");  // (2.00*2+1.50*2)*0.40
    // Rubble of the points 2.00*1.50*0.05 and (2.00*2+1.50*2)*0.05; a pit 1.25 deep with a
    // margin of 0.5: (2.00+0.50*2)*(1.50+0.50*2)*1.25 = 9.38, of it 0.15 + 1.20 surplus.
    const std::vector<std::string> earth{"0.00",  "0.00", "0.00", "0.45",  "1.05",
                                         "28.14", "0.00", "0.00", "24.09", "4.05"};
    for (std::size_t i = 0; i < earth.size(); ++i) EXPECT_EQ(q.Earthwork[i].Text(), earth[i]) << i;

    const std::vector<MemberSubRecord> subs = ReadCountedRecords<MemberSubRecord>(work.Read("F-Sub_1.tes"));
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[0].ConcreteParts.Text(), "2.00*1.50*0.40A");
    EXPECT_EQ(subs[0].FormworkParts.Text(), "(2.00*2+1.50*2)*0.40A");
    EXPECT_EQ(work.Read("F-HonsuNumberData1.tes"), std::string(4, '\0'));
}

}  // namespace
}  // namespace tesk
