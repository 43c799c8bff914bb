#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/Level4Quantities.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"

namespace tesk {
namespace {

using test::HasCall;
using test::HasCallWith;
std::vector<std::string> Calls(const ReportPage& p) { return test::ReportCalls(p); }

// The quantity tables' grid on the 3310 x 2380 page (support/ReportCalls.h).
const auto Text = test::GroupText;
const auto X = test::GroupX;
const auto HeadX = test::GroupHeadX;

class Level4QuantitiesTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        TotalTables& t = *CalcMenu().Totals;
        t = TotalTables{};
        for (TotalCell& c : t.ConcreteGrandTotal) c = "0.00";
        for (TotalCell& c : t.FormworkGrandTotal) c = "0.00";
        for (TotalCell& c : t.EarthworkGrandTotals) c = "0.00";
        for (TotalCell& c : t.BelowItemGrandTotal) c = "0.00";
        for (int k = 0; k < 30; ++k) {
            CalcMenu().Work->BukkenMainData.ConcreteNames[static_cast<std::size_t>(k)].Set("C" +
                                                                                           std::to_string(k));
            CalcMenu().Work->BukkenMainData.FormworkNames[static_cast<std::size_t>(k)].Set("F" +
                                                                                           std::to_string(k));
        }
        for (int i = 4; i <= 10; ++i)
            Defaults().BelowItemNames[static_cast<std::size_t>(i)] = "下" + std::to_string(i);
    }
    static void Kinds(TotalTables::Row<kTypeSlots>& grand, int count) {
        for (int k = 0; k < count; ++k) grand[static_cast<std::size_t>(k)] = "1.00";
    }
    static int Count(const std::vector<std::string>& calls, const std::string& part) {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.find(part) != std::string::npos;
        }));
    }
};

TEST_F(Level4QuantitiesTest, WideOrCompactByTheNumberOfKinds) {
    TotalTables& t = *CalcMenu().Totals;
    Kinds(t.ConcreteGrandTotal, 5);
    Kinds(t.FormworkGrandTotal, 5);
    std::vector<ReportPage> pages = PrintLevel4ByPart(CalcMenu(), {});
    ASSERT_EQ(pages.size(), 1u);  // compact: both side by side, no earthwork
    std::vector<std::string> calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(HeadX(0), 0, "C0", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(5), 0, "ｺﾝｸﾘｰﾄ計", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(6), 0, "F0", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(11), 0, "型 枠 計", 9)));

    Kinds(t.ConcreteGrandTotal, 6);  // the sixth concrete kind: wide pages for both
    EXPECT_EQ(PrintLevel4ByPart(CalcMenu(), {}).size(), 2u);
    pages = PrintLevel4ByPart(CalcMenu(), {.Concrete = false, .Earth = {}});
    ASSERT_EQ(pages.size(), 1u);  // only the formwork page
    calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(HeadX(0), 0, "F0", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(11), 0, "部位別計", 9)));
}

TEST_F(Level4QuantitiesTest, WidePagesHoldElevenKindsATable) {
    TotalTables& t = *CalcMenu().Totals;
    Kinds(t.FormworkGrandTotal, 12);
    t.FormworkGrandTotal[40] = "-0.00";  // counts as zero
    std::vector<ReportPage> pages = PrintLevel4ByPart(CalcMenu(), {.Concrete = false, .Earth = {}});
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(HeadX(10), 0, "F10", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(0), 20, "F11", 9)));  // kind 12 alone in the lower table
    EXPECT_FALSE(HasCall(calls, Text(HeadX(1), 20, "F40", 9)));
    EXPECT_EQ(Count(calls, "\"No "), 1);  // one page head
    Kinds(t.FormworkGrandTotal, 23);
    pages = PrintLevel4ByPart(CalcMenu(), {.Concrete = false, .Earth = {}});
    ASSERT_EQ(pages.size(), 2u);
    calls = Calls(pages[1]);
    EXPECT_TRUE(HasCall(calls, Text(HeadX(0), 0, "F22", 9)));
    EXPECT_EQ(Count(calls, "種類別計"), 1);  // the lower half stays empty
}

TEST_F(Level4QuantitiesTest, ValuesSharesTotalsAndLabels) {
    TotalTables& t = *CalcMenu().Totals;
    t.ConcreteGrandTotal[0] = "400.00";
    t.ConcreteTypeTotal[0][0] = "100.00";
    t.ConcreteTypeTotal[1][0] = "0.00";
    t.ConcreteSumByType[0] = "100.00";
    t.ConcreteSum = "400.00";
    Defaults().ZatsuNames[0] = "雑雑雑雑雑";  // 10 bytes: font 8
    const std::vector<std::string> calls = Calls(PrintLevel4ByPart(CalcMenu(), {}).at(0));
    // 100 of 400: 25.0 per cent, in the kind's group 0 and in the sum group 5.
    EXPECT_TRUE(HasCall(calls, Text(X(2), 2, "     100.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(4), 2, " 25.0", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(17), 2, "     100.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(19), 2, " 25.0", 7)));
    EXPECT_FALSE(HasCall(calls, Text(X(2), 3, "       0.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 17, "種類別計", 9)));
    EXPECT_TRUE(HasCall(calls, Text(X(2), 17, "     400.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(4), 17, "100.0", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 14, "雑雑雑雑雑", 8)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 13, "階段", 9)));
    // Only the concrete block: no formwork head.
    EXPECT_FALSE(HasCall(calls, Text(HeadX(11), 0, "型 枠 計", 9)));
}

TEST_F(Level4QuantitiesTest, EarthworkTablesRatiosAndBelowItems) {
    TotalTables& t = *CalcMenu().Totals;
    CalcMenu().Work->BukkenMainData.BuildingArea.Set("200");
    t.EarthworkGrandTotals[5] = "500.00";  // 根伐: 500 / 200 = 2.50
    t.EarthworkTypeTotals[5][3] = "500.00";
    t.BelowItemGrandTotal[5 - 4] = "1.00";
    t.BelowItemGrandTotal[7 - 4] = "2.00";
    EXPECT_EQ(CountBelowItems(t), 2);
    // Compact page (no quantity): the earthwork in its lower half with the labels as they are.
    std::vector<ReportPage> pages = PrintLevel4ByPart(CalcMenu(), {.Earth = {.GBSeparate = false}});
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(X(0), 25, "地中大梁", 9)));
    EXPECT_TRUE(HasCall(calls, Text(X(17), 38, "       2.50", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(19), 38, "m3/建", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(16), 38, "m2/建", 7)));  // item 4 without a total: only its unit
    EXPECT_TRUE(HasCall(calls, Text(HeadX(10), 20, "下5", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(11), 20, "下7", 9)));
    EXPECT_EQ(Count(calls, "\"No "), 1);

    // Seven below items: the earthwork page, its continuation on the same page, renamed rows.
    for (int i = 4; i <= 10; ++i) t.BelowItemGrandTotal[static_cast<std::size_t>(i - 4)] = "1.00";
    pages = PrintLevel4ByPart(CalcMenu(), {.Earth = {.GBSeparate = false}});
    ASSERT_EQ(pages.size(), 1u);
    calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(X(0), 5, "地中梁", 9)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 6, "＊＊＊", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(0), 20, "下6", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(4), 20, "下10", 9)));
    EXPECT_EQ(Count(calls, "\"No "), 1);

    EXPECT_TRUE(PrintLevel4ByPart(CalcMenu(), {.Earth = {.NoEarth = true}}).empty());
    CalcMenu().Work->BukkenMainData.BuildingArea.Set("0.00");
    calls = Calls(PrintLevel4ByPart(CalcMenu(), {}).at(0));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 18, " 比率", 9)));
    EXPECT_EQ(Count(calls, "m3/建"), 0);
}

TEST_F(Level4QuantitiesTest, FloorChunksOnCompactAndEarthworkPages) {
    TotalTables& t = *CalcMenu().Totals;
    Kinds(t.ConcreteGrandTotal, 1);
    for (int f = 1; f <= 32; ++f)
        Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
    CalcMenu().FloorCount = 16;
    std::vector<ReportPage> pages = PrintLevel4ByFloor(CalcMenu(), {});
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> calls = Calls(pages[0]);
    EXPECT_EQ(pages[0].Title, "物件・階別総集計表");
    EXPECT_TRUE(HasCall(calls, Text(X(0), 16, "15F", 9)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 22, "16F", 9)));
    EXPECT_EQ(Count(calls, "種類別計"), 2);
    CalcMenu().FloorCount = 31;
    pages = PrintLevel4ByFloor(CalcMenu(), {});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasCall(Calls(pages[1]), Text(X(0), 2, "31F", 9)));

    // Earthwork by floor: 32 floors give three pages; only 土工事 leaves no compact page.
    t.EarthworkGrandTotals[0] = "1.00";
    CalcMenu().FloorCount = 32;
    EXPECT_EQ(PrintLevel4ByFloor(CalcMenu(), {.Concrete = false, .Formwork = false, .Earth = {}}).size(), 3u);
}

}  // namespace
}  // namespace tesk
