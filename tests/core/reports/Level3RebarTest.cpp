#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/Level3Rebar.h"
#include "core/results/LevelTotals.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"

namespace tesk {
namespace {

using test::HasCall;
using test::HasCallWith;
std::vector<std::string> Calls(const ReportPage& p) { return test::ReportCalls(p); }

// On the 3310 x 2380 page: 25 columns of 3298/25 = 131, texts at x = 131c + 6; the floor sheets
// have 44 rows of 47 (y = 47L + 196), the member-type sheets 39 rows of 2090/39 = 53
// (y = 53L + 196).
std::string Text(int column, int y, const std::string& text, int size) {
    return test::TextCall(test::RebarX(column), y, text, size);
}
int FloorY(int line) { return 47 * line + 196; }
int PartY(int line) { return 53 * line + 196; }

class Level3RebarTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        for (int p = 1; p <= 12; ++p)
            Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(p)] =
                "D" + std::to_string(10 + 3 * (p - 1));
        CalcMenu().Totals = std::make_unique<TotalTables>();
        TotalTables& t = *CalcMenu().Totals;
        for (TotalCell& c : t.RebarGrandTotal) c = "0.00";
        for (TotalCell& c : t.WeldGrandTotal) c = "0.0";
        CalcMenu().Cond.KgOutput = 1;
        for (int k = 1; k <= 3; ++k)
            CalcMenu().GasStrings.Labels.Slots[static_cast<std::size_t>(k - 1)].Set(
                "D" + std::to_string(7 + 3 * k));
    }
    void FloorFigures() {
        TotalTables& t = *CalcMenu().Totals;
        for (int p = 1; p <= 11; ++p) t.RebarGrandTotal[static_cast<std::size_t>(p - 1)] = "1.00";
        for (int k = 1; k <= 3; ++k) t.WeldGrandTotal[static_cast<std::size_t>(k - 1)] = "1.0";
        t.RebarByTypeFloor[6][2][0] = "12.00";  // 大梁 on 2F: 12 of the floor's 48, 25.0 per cent
        t.RebarSumByTypeFloor[6][2] = "12.00";
        t.RebarSumByFloor[2] = "48.00";
        t.RebarFloorTotal[2][0] = "48.00";
        t.WeldByTypeFloor[6][2][0] = "2.0";
        t.WeldSumByTypeFloor[6][2] = "2.0";
        t.WeldSumByFloor[2] = "2.0";
        t.WeldFloorTotal[2][0] = "2.0";
    }
};

TEST_F(Level3RebarTest, FloorSheetsByColumnChunks) {
    FloorFigures();
    const std::vector<ReportPage> pages = PrintLevel3FloorRebar(CalcMenu(), 2);
    ASSERT_EQ(pages.size(), 2u);  // eleven sizes: ten, then the eleventh
    EXPECT_EQ(pages[0].Title, "物件・階別集計表[ 2F ]");
    const std::vector<std::string> first = Calls(pages[0]), second = Calls(pages[1]);
    EXPECT_TRUE(HasCall(first, Text(0, FloorY(8), "大梁", 9)));
    EXPECT_TRUE(HasCall(first, Text(2, FloorY(8), "       12.00", 8)));
    EXPECT_TRUE(HasCall(first, Text(22, FloorY(8), "       12.00", 8)));
    EXPECT_TRUE(HasCall(first, Text(24, FloorY(8), " 25.0", 8)));
    EXPECT_TRUE(HasCall(first, Text(0, FloorY(17), "鉄筋計(Kg)", 9)));
    EXPECT_TRUE(HasCall(first, Text(2, FloorY(17), "       48.00", 8)));
    EXPECT_TRUE(HasCall(first, Text(24, FloorY(17), "100.0", 8)));
    EXPECT_TRUE(HasCall(first, Text(22, FloorY(19), "       48.00", 8)));  // the floor's net weight
    EXPECT_TRUE(HasCall(first, Text(2, FloorY(33), "           2", 8)));   // 大梁's welds
    EXPECT_TRUE(HasCall(first, Text(2, FloorY(26), "    D10", 9)));
    EXPECT_TRUE(HasCall(second, Text(2, FloorY(1), "    D40", 9)));
    EXPECT_FALSE(HasCallWith(second, "圧   接"));  // three weld kinds: none on the second sheet

    EXPECT_TRUE(PrintLevel3FloorRebar(CalcMenu(), 3).empty());
    CalcMenu().TonDisplay = 1;  // tons with three decimals, the same shares
    const std::vector<std::string> tons = Calls(PrintLevel3FloorRebar(CalcMenu(), 2).at(0));
    EXPECT_TRUE(HasCall(tons, Text(2, FloorY(8), "       0.012", 8)));
    EXPECT_TRUE(HasCall(tons, Text(24, FloorY(8), " 25.0", 8)));
    EXPECT_TRUE(HasCall(tons, Text(22, FloorY(1), "   Ton計", 9)));
}

TEST_F(Level3RebarTest, NoRebarNoFloorSheet) {
    CalcMenu().Totals->WeldGrandTotal[0] = "3.0";
    EXPECT_TRUE(PrintLevel3FloorRebar(CalcMenu(), 1).empty());
}

TEST_F(Level3RebarTest, MemberTypeSheetsOverTheCallersFloors) {
    CalcMenu().GasStrings.Labels.Slots[0].Set("D10");
    for (const char* name : {"F-Level2_1.tes", "F-Level2_2.tes"}) {
        Level2Record r;
        r.Q.Rebar[0].Set("10.00");
        r.Q.Welds[0].Set("2.0");
        work.Write(name, CountedRecordsImage(std::vector<Level2Record>{r}));
    }
    std::optional<std::vector<ReportPage>> pages =
        PrintLevel3PartRebar(CalcMenu(), 1, 1, 2, true, work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ((*pages)[0].Title, "物件・部位別集計表[ 基礎 ]");
    std::vector<std::string> calls = Calls((*pages)[0]);
    // 10 kg on each floor of 20: 50.0 per cent; two welds of four.
    EXPECT_TRUE(HasCall(calls, Text(0, PartY(2), "1F", 9)));
    EXPECT_TRUE(HasCall(calls, Text(2, PartY(2), "       10.00", 8)));
    EXPECT_TRUE(HasCall(calls, Text(24, PartY(3), " 50.0", 8)));
    EXPECT_TRUE(HasCall(calls, Text(0, PartY(17), " Kg計", 9)));
    EXPECT_TRUE(HasCall(calls, Text(22, PartY(17), "       20.00", 8)));
    EXPECT_TRUE(HasCall(calls, Text(2, PartY(22), "           2", 8)));
    EXPECT_TRUE(HasCall(calls, Text(0, PartY(37), " 計 ", 9)));
    EXPECT_TRUE(HasCall(calls, Text(2, PartY(37), "           4", 8)));

    pages = PrintLevel3PartRebar(CalcMenu(), 1, 2, 2, true, work.Path());
    ASSERT_TRUE(pages);
    calls = Calls(pages->at(0));
    EXPECT_TRUE(HasCall(calls, Text(0, PartY(2), "2F", 9)));
    EXPECT_FALSE(HasCallWith(calls, "\"1F\""));
    pages = PrintLevel3PartRebar(CalcMenu(), 1, 3, 5, true, work.Path());
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->empty());
}

}  // namespace
}  // namespace tesk
