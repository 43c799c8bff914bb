#include <gtest/gtest.h>

#include <string>

#include "core/dbreport/TotalsSheet.h"

namespace tesk {
namespace {

// The text right-aligned in n characters, as the sheet's columns hold it; a longer one as it is.
std::string Pad(const std::string& s, std::size_t n) {
    return s.size() >= n ? s : std::string(n - s.size(), ' ') + s;
}
std::string F82(const std::string& s) { return Pad(s, 10); }  // format 8.2: ten characters
std::string F41(const std::string& s) { return Pad(s, 5); }   // format 4.1: five characters

constexpr Fixed4 kOne = 10000;

PrintTotalsRecord SmallBuilding() {
    PrintTotalsRecord d;
    d.Empty = 0;
    d.UnitKind = "1";
    d.Title = "総集計表";
    d.TotalFloorArea = 200 * kOne;
    d.Concrete[0][5] = 20 * kOne;  // 柱: 20 + 10 = 30 m3
    d.Concrete[1][5] = 10 * kOne;
    d.Concrete[0][8] = 10 * kOne;   // 床: 10 m3; total 40
    d.Formwork[0][5] = 120 * kOne;  // 柱: 120 m2
    d.Formwork[0][9] = 30 * kOne;   // 土間: formwork without concrete; total 150
    d.RebarKg[5] = 2400 * kOne;
    for (int c = 0; c < 20; ++c) d.RebarNames[c] = "D" + std::to_string(10 + c);
    d.Rebar[0][5] = 100 * kOne;
    d.Rebar[8][5] = 7 * kOne;  // diameters 9 .. 20 fold into その他: 7 + 3
    d.Rebar[19][5] = 3 * kOne;
    d.UnitWeight[0] = 500 * kOne;
    d.LossRate[0] = 540 * kOne;
    d.LossRate[8] = 100 * kOne;  // with loss 540 + 100 = 640 kg = 0.64 t
    for (int w = 0; w < 57; ++w) d.WeldNames[w] = "W" + std::to_string(w + 1);
    d.Weld[3][5] = 12 * kOne;         // kind 4: its own column
    d.Weld[0][5] = 12 * kOne + 5000;  // kind 1: その他, 12.5 places
    d.Earthwork[5][3] = 60 * kOne;    // 根伐 of 地中大梁: group 梁
    d.Earthwork[5][0] = 40 * kOne;    // 根伐 of 基礎
    return d;
}

TEST(TotalsSheetTest, SumsSharesAndRatiosOfASmallBuilding) {
    TotalsSheetRecord s;
    BuildTotalsSheet(SmallBuilding(), s);
    EXPECT_EQ(s.Empty, 0);
    EXPECT_EQ(s.Title, "総集計表（Ｋｇ計）");
    EXPECT_EQ(s.Concrete[5], F82(" 30.00"));
    EXPECT_EQ(s.Concrete[15], F82(" 40.00"));
    EXPECT_EQ(s.ConcreteShare[5], F41(" 75.0"));  // 30 / 40
    EXPECT_EQ(s.ConcreteShare[8], F41(" 25.0"));
    EXPECT_EQ(s.ConcreteShare[15], F41(" 100.0"));
    EXPECT_EQ(s.ConcreteShare[0], "");
    EXPECT_EQ(s.FormworkShare[5], F41(" 80.0"));        // 120 / 150
    EXPECT_EQ(s.FormworkPerConcrete[5], F82(" 4.00"));  // 120 / 30
    EXPECT_EQ(s.Formwork[9], F82(" 30.00"));
    EXPECT_EQ(s.FormworkPerConcrete[9], "");             // no concrete: ratio 0, blank
    EXPECT_EQ(s.FormworkPerConcrete[15], F82(" 3.75"));  // 150 / 40
    EXPECT_EQ(s.KgPerConcrete[5], F82(" 80.00"));        // 2400 / 30
    EXPECT_EQ(s.RebarKg[5], F82(" 2,400.00"));
    EXPECT_EQ(s.RebarKgShare[15], F41(" 100.0"));
    // Summary rows: concrete 40, formwork 150, rebar with loss 0.64 t, welds 24.5 places.
    EXPECT_EQ(s.Concrete[16], F82(" 40.00"));
    EXPECT_EQ(s.Concrete[17], F82(" 150.00"));
    EXPECT_EQ(s.Concrete[18], F82(" 0.64"));
    EXPECT_EQ(s.Concrete[19], F82(" 24.50"));
    // 40/200, 150/200, 150/40, 0.64/200, 0.64/40 = 0.016, 24.5/0.64 = 38.28125.
    EXPECT_EQ(s.Ratios, (std::array<std::string, 6>{F82(" 0.20"), F82(" 0.75"), F82(" 3.75"), F82(" 0.00"),
                                                    F82(" 0.02"), F82(" 38.28")}));
    EXPECT_EQ(s.Areas[0], "");
    EXPECT_EQ(s.Areas[1], F82(" 200.00"));
}

TEST(TotalsSheetTest, RebarFoldsDiametersNineToTwentyAndWeldsKeepKindsFourToSix) {
    TotalsSheetRecord s;
    BuildTotalsSheet(SmallBuilding(), s);
    EXPECT_EQ(s.RebarNames[0], "D10");
    EXPECT_EQ(s.RebarNames[7], "D17");
    EXPECT_EQ(s.RebarNames[8], "その他");
    EXPECT_EQ(s.Rebar[0][5], F82(" 100.00"));
    EXPECT_EQ(s.Rebar[8][5], F82(" 10.00"));
    EXPECT_EQ(s.Rebar[8][15], F82(" 10.00"));
    EXPECT_EQ(s.Rebar[0][16], "***********");
    EXPECT_EQ(s.Rebar[7][18], "*******");
    EXPECT_EQ(s.Rebar[8][16], "");
    EXPECT_EQ(s.Rebar[0][17], F82(" 500.00"));  // net weight
    EXPECT_EQ(s.Rebar[0][19], F82(" 540.00"));  // with loss
    EXPECT_EQ(s.Rebar[0][20], F82(" 0.54"));    // counted, t
    EXPECT_EQ(s.Rebar[8][20], F82(" 0.10"));
    EXPECT_EQ(s.RebarKg[19], F82(" 640.00"));  // all diameters
    EXPECT_EQ(s.RebarKg[20], F82(" 0.64"));
    EXPECT_EQ(s.WeldNames[0], "W4");
    EXPECT_EQ(s.WeldNames[2], "W6");
    EXPECT_EQ(s.WeldNames[3], "その他");
    EXPECT_EQ(s.Weld[0][5], "   12");   // whole: format 5.0, five characters
    EXPECT_EQ(s.Weld[3][5], "  12.5");  // 5.1: six characters
    EXPECT_EQ(s.Weld[3][15], "  12.5");
}

TEST(TotalsSheetTest, EarthworkByMemberGroup) {
    TotalsSheetRecord s;
    BuildTotalsSheet(SmallBuilding(), s);
    EXPECT_EQ(s.Earthwork[5][0], F82(" 40.00"));
    EXPECT_EQ(s.Earthwork[5][3], F82(" 60.00"));
    EXPECT_EQ(s.Earthwork[5][7], F82(" 100.00"));
    EXPECT_EQ(s.EarthworkShare[5][3], F41(" 60.0"));
    EXPECT_EQ(s.EarthworkShare[5][7], F41(" 100.0"));
    EXPECT_EQ(s.Earthwork[0][7], "");
}

TEST(TotalsSheetTest, NothingToShowIsEmptyAndAnAreaAloneIsNot) {
    PrintTotalsRecord d;
    d.Title = "総集計表";
    TotalsSheetRecord s;
    BuildTotalsSheet(d, s);
    EXPECT_EQ(s.Empty, 1);
    EXPECT_EQ(s.Title, "総集計表（ｍ計）");
    d.BuildingArea = 5 * kOne;
    BuildTotalsSheet(d, s);
    EXPECT_EQ(s.Empty, 0);
    d.BuildingArea = 0;
    d.UnitWeight[12] = 1;  // a net weight of any diameter counts
    BuildTotalsSheet(d, s);
    EXPECT_EQ(s.Empty, 0);
}

}  // namespace
}  // namespace tesk
