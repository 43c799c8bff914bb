#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/members/BaseColumnCalcS.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/lists/LstFiles.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr int kFloors = 3;

// A building of three floors: the foundation (3.5 m to 1F, 3.0 m to 2F above it), footing F1
// (h1 0.5, h3 -1.5) at (0, 0) on the foundation, column C1 (0.6 x 0.6, 12 main bars D22 in
// 主筋Ａ) over it on 1F and 2F, base column C1 (0.7 x 0.7, no bars) under the column of 1F; no
// girders.
void WriteColumnProject(const std::filesystem::path& dir) {
    Building().ProjectHeader.FloorHeights[2] = 3.5f;
    Building().ProjectHeader.FloorHeights[3] = 3.0f;
    test::WriteColumnFloorsProject(dir, kFloors, 0.6f);
}

struct Row {
    int32_t code;
    const char* kind;
    const char* formula;
    const char* count;
    const char* value;
};

void ExpectRows(const std::string& bytes, const char* header, const std::vector<Row>& expected) {
    const auto rows = ReadCountedRecords<Level1Record>(bytes);
    ASSERT_EQ(rows.size(), expected.size() + 1);
    EXPECT_EQ(rows[0].ItemCode, 0);
    EXPECT_EQ(rows[0].ItemName.Text(), "C1");
    EXPECT_EQ(rows[0].Formula.Text(), header);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Level1Record& r = rows[i + 1];
        const Row& e = expected[i];
        EXPECT_EQ(r.ItemCode, e.code);
        EXPECT_EQ(r.Kind.Text(), e.kind);
        EXPECT_EQ(r.Formula.Text(), e.formula);
        EXPECT_EQ(r.Count.Text(), e.count);
        EXPECT_EQ(r.Value.Text(), e.value);
        EXPECT_TRUE(r.Weld.Empty()) << "lapped: D22 is below the weld threshold";
        EXPECT_EQ(r.Dia.Text(), e.code == 2101 ? "D22" : "");
    }
}

// The foundation's base column rises from the footing top (-1.5 + 0.5) to the ground (0): 1.00.
// 1F's column stands on the footing, from 0 to 3.50 with the footing 1.50 deep under it; its 12
// bars start there (none below, 12 above), half lapped 1.00 over the floor and half 0.50: the
// bars reach 0 (extra) + 1.50 + 3.50 + the lap height. 2F is the top: its 12 bars end under the
// top, four corner bars first, each set in halves 1.00 and 0.50 below it (even tallies 0 and
// 4). Nothing to hook, no cover, no lap length and no weld in this shiyo.
TEST(ColumnFloorsRun, ThreeFloorsOfColumnsOnABaseColumnEndToEnd) {
    test::TempDir work, prog;
    WriteColumnProject(work.Path());
    test::ScriptedMessages messages;
    AppState().WorkDir = work.Path();
    test::CalcRunner runner(work.Path(), prog.Path());
    ASSERT_TRUE(runner.Opened());
    RegisterBaseColumnEngine(runner.Menu());
    RegisterColumnEngine(runner.Menu());
    CalcWindowControls controls = runner.Controls(1, 1, 1);
    controls.rgKgOrM = 1;           // bars in m
    controls.edColumnJoint = "20";  // no bar long enough to be split
    controls.RadioGroup3 = 0;       // the four corner bars of a stack's top hooked
    ASSERT_EQ(runner.Run(controls).End, CalcRunEnd::Completed);

    ExpectRows(work.Read("BC-Level1_1.tes"), "0  角柱↓F1   柱高 = 1.00 m   ↑梁成 = 0.00 m",
               {{101, "Fc24", "0.70*0.70*1.00", "=0.49*1", "0.49"},
                {201, "普通型枠", "(0.70*2+0.70*2)*1.00-0.00", "=2.80*1", "2.80"}});
    ExpectRows(work.Read("C-Level1_2.tes"), "0  角柱   柱高 = 3.50 m   ↑梁成 = 0.00 m",
               {{101, "Fc24", "0.60*0.60*3.50", "=1.26*1", "1.26"},
                {201, "普通型枠", "(0.60*2+0.60*2)*3.50-0.00", "=8.40*1", "8.40"},
                {2101, "発生・通し主筋", "0.00+1.50+3.50+1.00", "=6.00*6*1", "36.00"},
                {2101, "発生・通し主筋", "0.00+1.50+3.50+0.50", "=5.50*6*1", "33.00"}});
    ExpectRows(work.Read("C-Level1_3.tes"), "0  角柱   柱高 = 3.00 m   ↑梁成 = 0.00 m",
               {{101, "Fc24", "0.60*0.60*3.00", "=1.08*1", "1.08"},
                {201, "普通型枠", "(0.60*2+0.60*2)*3.00-0.00", "=7.20*1", "7.20"},
                {2101, "終了主筋(４隅）", "3.00-1.00+0.00", "=2.00*2*1", "4.00"},
                {2101, "終了主筋(４隅）", "3.00-0.50+0.00", "=2.50*2*1", "5.00"},
                {2101, "終了主筋", "3.00-1.00", "=2.00*4*1", "8.00"},
                {2101, "終了主筋", "3.00-0.50", "=2.50*4*1", "10.00"}});

    // The totals: one piece a floor, bars of D22 (row 5) summed.
    const auto floor2 = ReadCountedRecords<Level2Record>(work.Read("C-Level2_2.tes"));
    ASSERT_EQ(floor2.size(), 1u);
    EXPECT_EQ(floor2[0].Q.Pieces, 1);
    EXPECT_EQ(floor2[0].Q.Rebar[4].Text(), "69.00");
    const auto floor3 = ReadCountedRecords<Level2Record>(work.Read("C-Level2_3.tes"));
    ASSERT_EQ(floor3.size(), 1u);
    EXPECT_EQ(floor3[0].Q.Rebar[4].Text(), "27.00");

    // The tallies of the position carried up: 1F started 12 bars, 2F ended 12 of them.
    EXPECT_EQ(work.Read("ColumnS&E2.tes"), test::Int32(12) + test::Int32(0));
    EXPECT_EQ(work.Read("ColumnS&E3.tes"), test::Int32(12) + test::Int32(12));
    EXPECT_EQ(work.Read("VFUP4.tes"), test::Float32(0.5f));
    EXPECT_EQ(work.Read("BCAreaLen_1.tes"), test::Float32(1.0f));
    EXPECT_EQ(work.Read("CAreaLen_2.tes"), test::Float32(3.5f));
    EXPECT_EQ(work.Read("CAreaLen_3.tes"), test::Float32(3.0f));
    EXPECT_EQ(messages.Texts().size(), 1u);  // the end message, naming the types not computed
}

}  // namespace
}  // namespace tesk
