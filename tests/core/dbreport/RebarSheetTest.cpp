#include <gtest/gtest.h>

#include "core/dbreport/RebarSheet.h"

namespace tesk {
namespace {

constexpr Fixed4 kOne = 10000;

PrintTotalsRecord WithRebar(std::initializer_list<int> used) {
    PrintTotalsRecord t;
    t.Title = "総集計表";
    t.UnitKind = "1";
    for (int d = 0; d < 20; ++d) t.RebarNames[d] = "D" + std::to_string(10 + d);
    for (int w = 0; w < 57; ++w) t.WeldNames[w] = "W" + std::to_string(w + 1);
    for (int d : used) {
        t.RebarUsed[d] = 1;
        t.Rebar[d][5] = 100 * kOne;
    }
    return t;
}

TEST(RebarSheetTest, UsedColumnsArePackedWithTheirWeights) {
    PrintTotalsRecord t = WithRebar({1, 4, 7});
    t.Rebar[1][6] = 50 * kOne;           // D11: 100 + 50
    t.Rebar[2][5] = 99 * kOne;           // D12 is not used: on no page
    t.UnitWeight[1] = 150 * kOne;        // net weight
    t.LossRate[1] = 1234 * kOne + 5000;  // with loss 1,234.5 kg: 1.2345 t
    t.LossRate[4] = 100 * kOne;
    t.RebarKg[5] = 300 * kOne;  // row weights 300 and 100: 75 % and 25 %
    t.RebarKg[6] = 100 * kOne;
    RebarSheetRecord s;
    BuildRebarSheet(t, s);
    EXPECT_EQ(s.Title, "総集計表（Ｋｇ計）");
    EXPECT_EQ(s.RebarNames[0], "D11");
    EXPECT_EQ(s.RebarNames[1], "D14");
    EXPECT_EQ(s.RebarNames[2], "D17");
    EXPECT_EQ(s.RebarNames[3], "");
    EXPECT_EQ(s.RebarText[0][5], "    100.00");
    EXPECT_EQ(s.RebarText[0][15], "    150.00");
    EXPECT_EQ(s.RebarText[0][17], "    150.00");
    EXPECT_EQ(s.RebarText[0][19], "  1,234.50");
    EXPECT_EQ(s.RebarText[0][20], "      1.23");  // 1.2345 t, two decimals
    EXPECT_EQ(s.RebarText[1][20], "      0.10");
    EXPECT_EQ(s.RebarText[3][5], "");
    EXPECT_EQ(s.RebarText[9][16], "***********");  // in every column, used or not
    EXPECT_EQ(s.RebarText[19][18], "***********");
    EXPECT_EQ(s.RebarRowSumText[5], "    300.00");
    EXPECT_EQ(s.RebarRowSumText[15], "    400.00");
    EXPECT_EQ(s.RebarRowSumText[16], "");
    EXPECT_EQ(s.RebarRowSumText[19], "  1,334.50");  // 1,234.5 + 100
    EXPECT_EQ(s.RebarRowSumText[20], "      1.33");  // 1.3345 t
    EXPECT_EQ(s.RebarRowPctText[5], " 75.0");
    EXPECT_EQ(s.RebarRowPctText[15], " 100.0");
    EXPECT_EQ(s.EmptyFirst, 0);
    EXPECT_EQ(s.EmptySecond, 1);
    EXPECT_EQ(s.EmptyThird, 1);
}

TEST(RebarSheetTest, TwelveUsedColumnsReachTheSecondPart) {
    RebarSheetRecord s;
    BuildRebarSheet(WithRebar({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19}), s);
    EXPECT_EQ(s.RebarNames[10], "D20");
    EXPECT_EQ(s.RebarNames[11], "D29");
    EXPECT_EQ(s.EmptyFirst, 0);
    EXPECT_EQ(s.EmptySecond, 0);
}

TEST(RebarSheetTest, WeldCountsRowSumsAndTheColumnsPastForty) {
    PrintTotalsRecord t = WithRebar({});
    t.WeldUsed[2] = 1;
    t.Weld[2][0] = 12 * kOne;  // W3: 12 and 12.5 places
    t.Weld[2][1] = 12 * kOne + 5000;
    t.WeldUsed[50] = 1;  // W51 lands in packed column 2
    t.Weld[50][0] = 8 * kOne;
    RebarSheetRecord s;
    BuildRebarSheet(t, s);
    EXPECT_EQ(s.WeldNames[0], "W3");
    EXPECT_EQ(s.WeldNames[1], "W51");
    EXPECT_EQ(s.WeldText[0][0], "   12");
    EXPECT_EQ(s.WeldText[0][1], "  12.5");
    EXPECT_EQ(s.WeldText[0][15], "  24.5");
    EXPECT_EQ(s.WeldRowSumText[0], "        20");    // 12 + 8, format 10.0
    EXPECT_EQ(s.WeldRowSumText[15], "       32.5");  // 10.1: eleven characters
    EXPECT_EQ(s.WeldRowPctText[0], " 61.5");         // 20 / 32.5 = 61.538 %
    EXPECT_EQ(s.EmptyFirst, 0);
    EXPECT_EQ(s.EmptyThird, 1);

    // Forty-one used weld columns: the forty-first is on the third part.
    PrintTotalsRecord many = WithRebar({});
    for (int w = 0; w < 41; ++w) many.WeldUsed[w] = 1;
    many.Weld[40][3] = 1 * kOne;
    BuildRebarSheet(many, s);
    EXPECT_EQ(s.WeldNames[40], "W41");
    EXPECT_EQ(s.EmptyFirst, 1);
    EXPECT_EQ(s.EmptySecond, 1);
    EXPECT_EQ(s.EmptyThird, 0);
}

}  // namespace
}  // namespace tesk
