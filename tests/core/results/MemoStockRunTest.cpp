#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CalcSettings.h"
#include "core/results/MemoPrintRun.h"
#include "core/results/StockLengths.h"
#include "support/Level1Rows.h"
#include "support/RecordingCanvas.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

// A finished calculation of the fixture project (1F, 2F; bar row 3 D13 at 0.995 kg/m): the
// columns of 1F hold eight bars of 5.50 m, 44.00 kg in their level-2 file, and no spirals.
class MemoStockRunTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        savedVars = CalcVars();
        savedPrint = MemoPrint();
        CalcUnitState u;
        u.CalcCond.KgOutput = 1;
        WriteRunConditionFiles(u, work.Path());
        std::vector<Level1Record> level1{
            test::Level1Row(0, "C1", "", "", "", "", "", ""),
            test::Level1Row(2101, "item", "主筋", "D13", "5.50*8", "=5.50*8", "44.00", "")};
        work.Write("C-Level1_1.tes", CountedRecordsImage(level1));
        std::vector<Level2Record> level2(1);
        level2[0].Name.Set("C1");
        level2[0].Q.Rebar[2].Set("44.00");
        work.Write("C-Level2_1.tes", CountedRecordsImage(level2));
        for (const char* f :
             {"ColumnSpiral1.tes", "ColumnSpiral2.tes", "GirderSpiral1.tes", "GirderSpiral2.tes"})
            work.Write(f, "\r\n");
    }
    void TearDown() override {
        CalcVars() = savedVars;
        MemoPrint() = savedPrint;
        TotalsCsvFixture::TearDown();
    }
    CalcUnitState savedVars;
    MemoPrintSettings savedPrint;
    StockLengthState tei;
    MemoRunContext ctx{CalcMenu(), tei, work.Path(), work.Path(), MemoPrint(), {}};
};

TEST_F(MemoStockRunTest, TheStockLengthPrintRunsEndToEndOnTheProgramsRoutines) {
    MemoPrintPanel p;
    p.Mode = kMemoStockPrint;
    p.Level4Tei = p.ColumnSpiral = p.GirderSpiral = p.WeightByFloorPart = p.HoopPages = true;
    const MemoRunResult r = RunMemoPrint(p, ctx, DefaultMemoHooks());
    ASSERT_TRUE(r.Done) << messages.LastText();
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();

    // The conversion: eight pieces of 5.50 m are eight bars of the 5.5 m stock (index 4).
    const std::string counts = work.Read("C-Level2Tei_1.tes");
    ASSERT_EQ(counts.size(), 7200u);
    int32_t bars = 0;
    std::memcpy(&bars, counts.data() + (4 * 100 + 2) * 4, 4);
    EXPECT_EQ(bars, 8);
    EXPECT_EQ(work.Read("物件柱スパイラル.csv"), "\r\n");  // no spiral: one empty line

    // Pages: the grand total (D13: 44.00 kg actual, 8 x 5.5 m x 0.995 = 43.78 kg of stock, -0.50 %),
    // the weights by floor and member type, the hoop weight table (always one page).
    std::vector<std::string> texts;
    for (const MemoPageDrawer& page : r.Pages) {
        test::RecordingCanvas c(3310, 2380);
        page(c);
        for (const std::string& call : c.calls)
            if (call.rfind("text ", 0) == 0) texts.push_back(call.substr(call.find('"')));
    }
    auto has = [&texts](const std::string& t) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& x) { return x.rfind(t, 0) == 0; });
    };
    EXPECT_EQ(r.Pages.size(), 3u);
    EXPECT_TRUE(has("\"総   集   計   表    < 定尺換算 >　\""));
    EXPECT_TRUE(has("\"    44.00\""));
    EXPECT_TRUE(has("\"    43.78\""));
    EXPECT_TRUE(has("\"    -0.50\""));
    EXPECT_TRUE(has("\"総集計表＜階別部位別鉄筋重量(Kg)＞\""));
    EXPECT_TRUE(has("\"       44\""));  // the columns of 1F, whole kg
    EXPECT_TRUE(has("\"【フープ/スターラップ径毎重量表】"));
}

}  // namespace
}  // namespace tesk
