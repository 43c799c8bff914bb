#include <gtest/gtest.h>

#include "core/dbreport/MemberSheet.h"

namespace tesk {
namespace {

constexpr Fixed4 kOne = 10000;

TEST(MemberSheetTest, QuantitiesSharesAndRowSums) {
    PrintTotalsRecord t;
    t.UnitKind = "1";
    t.Title = "総集計表";
    t.ConcreteNames[0] = "Fc21";
    t.FormworkNames[1] = "普通";
    t.Concrete[0][5] = 1000 * kOne;  // 柱 1,000 of Fc21; 床 500 of Fc21 and 500 of Fc24
    t.Concrete[0][8] = 500 * kOne;
    t.Concrete[1][8] = 500 * kOne;
    t.Formwork[1][3] = 30 * kOne;  // all of its column: 100 %
    t.Earthwork[9][0] = 2 * kOne;  // 残土 of 基礎 2 and of 柱 4: 33.3 % and 66.7 %
    t.Earthwork[9][5] = 4 * kOne;
    MemberSheetRecord s;
    BuildMemberSheet(t, s);
    EXPECT_EQ(s.Empty, 0);
    EXPECT_EQ(s.Title, "総集計表（Ｋｇ計）");
    EXPECT_EQ(s.UnitKind, "1");
    EXPECT_EQ(s.ConcreteNames[0], "Fc21");
    EXPECT_EQ(s.FormworkNames[1], "普通");
    EXPECT_EQ(s.ConcreteText[0][5], "  1,000.00");
    EXPECT_EQ(s.ConcreteText[0][15], "  1,500.00");
    EXPECT_EQ(s.ConcretePctText[0][5], " 66.7");  // 1000 / 1500
    EXPECT_EQ(s.ConcretePctText[0][8], " 33.3");
    EXPECT_EQ(s.ConcretePctText[0][15], " 100.0");
    EXPECT_EQ(s.ConcreteText[2][15], "");  // a column without quantities prints nothing
    EXPECT_EQ(s.ConcretePctText[2][15], "");
    EXPECT_EQ(s.ConcreteRowSumText[8], "  1,000.00");  // 500 + 500
    EXPECT_EQ(s.ConcreteRowSumText[15], "  2,000.00");
    EXPECT_EQ(s.ConcreteRowPctText[5], " 50.0");
    EXPECT_EQ(s.FormworkPctText[1][3], " 100.0");
    EXPECT_EQ(s.FormworkRowSumText[15], "     30.00");
    EXPECT_EQ(s.EarthworkPctText[9][0], " 33.3");
    EXPECT_EQ(s.EarthworkPctText[9][5], " 66.7");
    EXPECT_EQ(s.EarthworkText[9][15], "      6.00");
}

TEST(MemberSheetTest, EarthworkAloneIsNotEmptyAndNothingIs) {
    PrintTotalsRecord t;
    t.Title = "総集計表";
    MemberSheetRecord s;
    BuildMemberSheet(t, s);
    EXPECT_EQ(s.Empty, 1);
    EXPECT_EQ(s.Title, "総集計表（ｍ計）");
    t.Earthwork[0][14] = 1;
    BuildMemberSheet(t, s);
    EXPECT_EQ(s.Empty, 0);
}

}  // namespace
}  // namespace tesk
