#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/BaseSub.h"
#include "core/base/ShiftJis.h"
#include "core/results/RebarTotalsGrid.h"
#include "core/results/StockLengths.h"
#include "core/results/StockSettings.h"
#include "support/RecordingCanvas.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

// Bar row 3 D13 (SD295) at 1 kg/m: 1,000 kg in the building, row 4 none. Actual weights:
// footings of 1F 100, girders of 1F 400, slabs of 2F 300 and slabs on grade 200. Stock bars:
// footings 20 x 6.0 m = 120 kg, girders 35 x 12.0 m = 420 kg, slabs of 2F 160 x 3.5 m = 560 kg.
class RebarTotalsGridTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        TCalcMenu& m = CalcMenu();
        m.Cond.KgOutput = 1;
        Defaults().MxRangeData.UnitWeights[3] = 1.0f;
        TotalTables& t = *m.Totals;
        for (auto& cell : t.RebarGrandTotal) cell = "0.00";
        t.RebarGrandTotal[2] = "1000.00";
        t.RebarByTypeFloor[0][1][2] = "100.00";
        t.RebarByTypeFloor[6][1][2] = "400.00";
        t.RebarByTypeFloor[8][2][2] = "300.00";
        t.RebarByTypeFloor[9][2][2] = "200.00";
        Tei(1, 1, 3, 5, 20);
        Tei(4, 1, 3, 17, 35);
        Tei(6, 2, 3, 0, 160);
        Tei(3, 1, 4, 0, 9);  // row 4 has no column whatever its stock bars
        for (const char* f :
             {"ColumnSpiral1.tes", "ColumnSpiral2.tes", "GirderSpiral1.tes", "GirderSpiral2.tes"})
            work.Write(f, "\r\n");
    }
    void Tei(int type, int floor, int row, int stock, int32_t n) {
        TeiCountTable t{};
        t[static_cast<std::size_t>(row)][static_cast<std::size_t>(stock)] = n;
        work.Write(TypeFloorFile(type, "-Level2Tei_", floor), TeiCountImage(t));
    }
    bool Show(const RebarTotalsSelection& s = RebarTotalsSelection::All()) {
        return ShowRebarTotals(grid, CalcMenu(), s, spirals, work.Path(), work.Path());
    }
    std::string Cell(int row, int col) const {
        return grid.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    RebarTotalsGrid grid;
    SpiralWeightTable spirals;
};

TEST_F(RebarTotalsGridTest, TheGridComparesActualAndConvertedWeights) {
    ASSERT_TRUE(Show());
    ASSERT_EQ(grid.SpecRows, std::vector<int32_t>{3});
    ASSERT_EQ(grid.Cells.size(), 30u);
    ASSERT_EQ(grid.Cells[0].size(), 3u);
    const std::vector<std::vector<std::string>> expected{
        {"鉄筋", "       D13", "  合計(Kg)"},
        {"", "   (SD295)", ""},
        {"基礎", "   100.000", "   100.000"},
        {"基礎柱", "", ""},
        {"耐圧版", "", ""},
        {"地中大梁", "", ""},
        {"地中小梁", "", ""},
        {"柱", "", ""},
        {"大梁", "   400.000", "   400.000"},
        {"小梁", "", ""},
        {"床", "   500.000", "   500.000"},  // slabs and slabs on grade
        {"壁", "", ""},
        {"階段", "", ""},
        {"雑1", "", ""},
        {"雑2", "", ""},
        {"雑3", "", ""},
        {"", "", ""},
        {"実寸合計(Kg)", "  1000.000", "  1000.000"},
        {"単位重量", "     1.000", ""},
        {"定尺換算率(%)", "    10.000", "    10.000"},  // 1100 / 1000 - 1, in percent
        {"定尺換算重量(kg)", "  1100.000", "  1100.000"},
        {"", "", ""},
        {"見積提示重量(t)", "", ""},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(grid.Cells[r], expected[r]) << r;
}

TEST_F(RebarTotalsGridTest, ASelectionSumsItsFloorsAndTypesOnly) {
    RebarTotalsSelection s{};
    s.Floors[2] = true;
    s.Types[6] = true;  // slabs of 2F: 500 kg actual, 560 kg of stock bars
    ASSERT_TRUE(Show(s));
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(Cell(10, 1), "   500.000");
    EXPECT_EQ(Cell(17, 1), "   500.000");
    EXPECT_EQ(Cell(20, 1), "   560.000");
    EXPECT_EQ(Cell(19, 1), "    12.000");
}

TEST_F(RebarTotalsGridTest, RebarInMetresIsRefused) {
    ASSERT_TRUE(Show());
    CalcMenu().Cond.KgOutput = 0;
    const RebarTotalsGrid before = grid;
    EXPECT_FALSE(Show());
    EXPECT_EQ(messages.LastText(), kRebarInMetresMessage);
    EXPECT_EQ(grid.Cells, before.Cells);
}

TEST_F(RebarTotalsGridTest, EditedCellsAreRecomputedSavedAndLoaded) {
    ASSERT_TRUE(Show());
    grid.Cells[2][1] = "200";  // footings 200: actual 1,100
    ASSERT_TRUE(RecomputeEdited(grid));
    EXPECT_EQ(Cell(2, 2), "   200.000");
    EXPECT_EQ(Cell(17, 1), "  1100.000");
    EXPECT_EQ(Cell(20, 1), "  1210.000");  // the rate of 10 % kept
    EXPECT_EQ(Cell(19, 2), "    10.000");
    grid.Cells[19][1] = "0";
    ASSERT_TRUE(RecomputeEdited(grid));
    EXPECT_EQ(Cell(20, 1), "  1100.000");

    ASSERT_TRUE(SaveRebarTotals(grid, work.Path()));
    const std::string saved = SjisToUtf8(work.Read("物件部位別径別総集計.csv"));
    EXPECT_EQ(saved.substr(0, saved.find("\r\n") + 2), "鉄筋,       D13,  合計(Kg),\r\n");
    EXPECT_EQ(saved.substr(saved.size() - 5), ",\r\n\r\n");
    const RebarTotalsGrid edited = grid;
    ASSERT_TRUE(Show());
    ASSERT_TRUE(LoadRebarTotals(grid, work.Path()));
    // As shown: the typed cells come back right-aligned.
    for (std::size_t r = 0; r < 23; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(Trim(grid.Cells[r][c]), Trim(edited.Cells[r][c])) << r << c;
    EXPECT_EQ(Cell(2, 1), "       200");

    grid.Cells[5][1] = "x";
    const std::size_t shown = messages.shown.size();
    EXPECT_FALSE(RecomputeEdited(grid));
    ASSERT_EQ(messages.shown.size(), shown + 1);
    EXPECT_EQ(messages.LastText(), std::string(kTotalsCellNotNumberMessage) + "地中大梁 / D13");
}

TEST_F(RebarTotalsGridTest, AFileOfOtherColumnsIsNotLoaded) {
    EXPECT_FALSE(LoadRebarTotals(grid, work.Path()));
    EXPECT_EQ(messages.LastText(), kNoSavedTotalsMessage);
    ASSERT_TRUE(Show());
    ASSERT_TRUE(SaveRebarTotals(grid, work.Path()));
    CalcMenu().Totals->RebarGrandTotal[3] = "9.00";  // a second diameter column
    ASSERT_TRUE(Show());
    const RebarTotalsGrid wider = grid;
    EXPECT_FALSE(LoadRebarTotals(grid, work.Path()));
    EXPECT_EQ(messages.LastText(), kSavedTotalsOtherColumnsMessage);
    EXPECT_EQ(grid.Cells, wider.Cells);
}

TEST_F(RebarTotalsGridTest, PrintedPagesHoldTheChosenNumberOfDiameters) {
    ASSERT_TRUE(Show());
    for (const char* perPage : {"", "x", "0", "-3"}) EXPECT_EQ(RebarTotalsSheets(grid, perPage).size(), 1u);
    test::RecordingCanvas c(3310, 2380);
    RebarTotalsSheets(grid, "1")[0](c);
    // 3 columns of (3300 - 2) / 3 = 1099, 23 rows of (2280 - 190) / 23 = 90; texts at y 205 + 90k.
    auto has = [&c](const std::string& t) {
        for (const std::string& call : c.calls)
            if (call.rfind(t, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("text 99,127 \"物件部位別径別集計表\""));
    EXPECT_TRUE(has("text 6,205 \"鉄筋\""));
    EXPECT_TRUE(has("text 1105,205 \"       D13\""));
    EXPECT_TRUE(has("text 2204,2005 \"  1100.000\""));
}

}  // namespace
}  // namespace tesk
