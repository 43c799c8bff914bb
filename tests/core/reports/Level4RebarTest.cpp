#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/Level4Rebar.h"
#include "core/reports/ReportRows.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"

namespace tesk {
namespace {

using test::HasCall;
using test::HasCallWith;
std::vector<std::string> Calls(const ReportPage& p) { return test::ReportCalls(p); }

// On the 3310 x 2380 page the rebar grid of 25 x 44 has ColW 3298/25 = 131 and RowH 2090/44 =
// 47; every text sits at x = 293/60 + 131c + 2 = 131c + 6 and y = 47L + 190/30 + 190 = 47L + 196.
std::string Text(int column, int line, const std::string& text, int size) {
    return test::TextCall(test::RebarX(column), 47 * line + 196, text, size);
}

class Level4RebarTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        for (int p = 1; p <= 12; ++p)
            Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(p)] =
                "D" + std::to_string(10 + 3 * (p - 1));
        Defaults().BarGradeNames[1] = "SD295";
        TotalTables& t = *CalcMenu().Totals;
        t = TotalTables{};
        for (TotalCell& c : t.RebarGrandTotal) c = "0.00";
        for (TotalCell& c : t.WeldGrandTotal) c = "0.0";
        t.RebarSumKg2 = "0.00";
        CalcMenu().Cond.KgOutput = 1;
    }
    void Weld(int kind, const char* label, const char* total) {
        CalcMenu().GasStrings.Labels.Slots[static_cast<std::size_t>(kind - 1)].Set(label);
        CalcMenu().Totals->WeldGrandTotal[static_cast<std::size_t>(kind - 1)] = total;
    }
};

TEST_F(Level4RebarTest, WeldKindsInBarOrderThenSecondNameThenUnnamed) {
    // D10 is row 1, D13 row 2: keys D13 2000, D10/D13 1002, D10 1000; "X1/D10" matches by its
    // second name only, "X1" by none; "-0.0" counts as zero.
    Weld(1, "D13", "1.0");
    Weld(2, "D10/D13", "2.0");
    Weld(3, "D10", "3.0");
    Weld(4, "X1", "4.0");
    Weld(5, "X1/D10", "5.0");
    Weld(6, "D16", "-0.0");
    EXPECT_EQ(WeldColumnOrder(CalcMenu().Totals->WeldGrandTotal, CalcMenu().GasStrings.Labels),
              (std::vector<int32_t>{3, 2, 1, 5, 4}));

    CalcMenu().Totals->RebarGrandTotal[0] = "10.00";
    const std::vector<ReportPage> pages = PrintLevel4Rebar(CalcMenu(), false);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> calls = Calls(pages[0]);
    // Every kind has its column, the unnamed one last under its label; the grade only over the
    // single-size labels that are bar names.
    EXPECT_TRUE(HasCall(calls, Text(2, 25, "   SD295", 8)));
    EXPECT_TRUE(HasCall(calls, Text(2, 26, "    D10", 8)));
    EXPECT_TRUE(HasCall(calls, Text(4, 26, "D10/D13", 8)));
    EXPECT_TRUE(HasCall(calls, Text(8, 26, " X1/D10", 8)));
    EXPECT_TRUE(HasCall(calls, Text(10, 26, "     X1", 8)));
    EXPECT_TRUE(HasCall(calls, Text(10, 42, "           4", 8)));
    // The total is the sum of the columns: 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(CalcMenu().Totals->WeldSum, "15.0");
    EXPECT_TRUE(HasCall(calls, Text(22, 42, "          15", 8)));
    EXPECT_TRUE(HasCall(calls, Text(24, 42, "100.0", 8)));
}

TEST_F(Level4RebarTest, ElevenBarSizesMakeASecondChunk) {
    TotalTables& t = *CalcMenu().Totals;
    for (int p = 1; p <= 11; ++p) t.RebarGrandTotal[static_cast<std::size_t>(p - 1)] = "1.00";
    const std::vector<ReportPage> pages = PrintLevel4Rebar(CalcMenu(), false);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> first = Calls(pages[0]), second = Calls(pages[1]);
    EXPECT_TRUE(HasCall(first, Text(20, 1, "    D37", 8)));  // the tenth size, row 10
    EXPECT_TRUE(HasCall(second, Text(2, 1, "    D40", 8)));  // the eleventh
    EXPECT_FALSE(HasCall(second, Text(4, 1, "    D43", 8)));
    // No weld kind: no weld half.
    for (const std::string& call : first) EXPECT_EQ(call.find("圧   接"), std::string::npos);

    // By floor with 20 floors: floors 1..15 and 16..20 for each chunk.
    CalcMenu().FloorCount = 20;
    EXPECT_EQ(PrintLevel4Rebar(CalcMenu(), true).size(), 4u);
}

TEST_F(Level4RebarTest, LargeRowWeightsKeepTheirSecondDecimal) {
    // 1234567.89 kg: in single precision 1234567.875 gives 1234567.88; summed in double it stays.
    TotalTables& t = *CalcMenu().Totals;
    for (auto& row : t.RebarTypeTotal)
        for (TotalCell& c : row) c = "0.00";
    t.RebarTypeTotal[0][0] = "1234567.89";
    t.RebarGrandTotal[0] = "1234567.89";
    t.RebarSumKg2 = "1234567.89";
    const std::vector<std::string> calls = Calls(PrintLevel4Rebar(CalcMenu(), false).at(0));
    EXPECT_TRUE(HasCall(calls, Text(22, 2, "1,234,567.89", 8)));
    EXPECT_TRUE(HasCall(calls, Text(24, 2, "100.0", 8)));
    EXPECT_TRUE(HasCall(calls, Text(0, 17, "鉄筋計(Kg)", 9)));
}

TEST_F(Level4RebarTest, NoRebarNoPageEvenWithWelds) {
    Weld(1, "D10", "3.0");
    EXPECT_TRUE(PrintLevel4Rebar(CalcMenu(), false).empty());
}

}  // namespace
}  // namespace tesk
