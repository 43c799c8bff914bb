#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/Level3Quantities.h"
#include "core/results/LevelTotals.h"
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

class Level3QuantitiesTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        TotalTables& t = *CalcMenu().Totals;
        t = TotalTables{};
        for (int k = 0; k < 10; ++k)
            CalcMenu().Work->BukkenMainData.ConcreteNames[static_cast<std::size_t>(k)].Set("C" +
                                                                                           std::to_string(k));
    }
};

TEST_F(Level3QuantitiesTest, FloorSheetSharesOfTheFloorsTotals) {
    TotalTables& t = *CalcMenu().Totals;
    t.ConcreteGrandTotal[0] = "5.00";
    t.ConcreteByTypeFloor[6][2][0] = "3.00";  // 大梁 on 2F: 3 of the floor's 4, 75.0 per cent
    t.ConcreteFloorTotal[2][0] = "4.00";
    t.ConcreteSumByTypeFloor[6][2] = "3.00";
    t.ConcreteSumByFloor[2] = "4.00";
    t.ConcreteGrandTotal[1] = "1.00";  // cancelling on this floor: the cell without a share
    t.ConcreteByTypeFloor[0][2][1] = "2.00";
    t.ConcreteFloorTotal[2][1] = "0.00";
    std::vector<ReportPage> pages = PrintLevel3Floor(CalcMenu(), 2, {});
    ASSERT_EQ(pages.size(), 1u);  // compact, no earthwork
    EXPECT_EQ(pages[0].Title, "物件・階別集計表[ 2F ]");
    const std::vector<std::string> calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(X(2), 8, "       3.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(4), 8, " 75.0", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(17), 8, "       3.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(19), 8, " 75.0", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(2), 17, "       4.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(4), 17, "100.0", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(5), 2, "       2.00", 7)));
    for (const std::string& call : calls) {
        EXPECT_EQ(call.find(std::to_string(X(7)) + "," + std::to_string(52 * 2 + 199)), std::string::npos)
            << call;
        EXPECT_EQ(call.find(std::to_string(X(5)) + "," + std::to_string(52 * 17 + 199)), std::string::npos)
            << call;
    }
    EXPECT_TRUE(HasCall(calls, Text(HeadX(5), 0, "ｺﾝｸﾘｰﾄ計", 9)));

    // A floor without quantities keeps its sheet; floors out of range have none.
    EXPECT_EQ(PrintLevel3Floor(CalcMenu(), 1, {}).size(), 1u);
    EXPECT_TRUE(PrintLevel3Floor(CalcMenu(), 0, {}).empty());
    EXPECT_TRUE(PrintLevel3Floor(CalcMenu(), 3, {}).empty());
    EXPECT_TRUE(PrintLevel3Floor(CalcMenu(), 2, {.Concrete = false, .Formwork = false, .Earth = {}}).empty());
}

TEST_F(Level3QuantitiesTest, FloorEarthworkSheetAndWideLayout) {
    TotalTables& t = *CalcMenu().Totals;
    t.EarthworkByTypeFloor[5][3][2] = "2.00";
    t.EarthworkFloorTotals[5][2] = "2.00";
    std::vector<ReportPage> pages = PrintLevel3Floor(CalcMenu(), 2, {});
    ASSERT_EQ(pages.size(), 1u);  // no kind: only the earthwork sheet
    std::vector<std::string> calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(X(17), 5, "       2.00", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(19), 5, "100.0", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 17, "タイプ別計", 8)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(5), 0, "  根伐", 9)));
    EXPECT_TRUE(HasCall(calls, "line 2,1178 3270,1178 pen 000000 w4"));  // row line 19 = 19*52 + 190
    for (const std::string& call : calls) EXPECT_EQ(call.find("比率"), std::string::npos);
    EXPECT_TRUE(PrintLevel3Floor(CalcMenu(), 2, {.Earth = {.NoEarth = true}}).empty());

    for (int k = 0; k < 6; ++k) t.ConcreteGrandTotal[static_cast<std::size_t>(k)] = "1.00";
    pages = PrintLevel3Floor(CalcMenu(), 2, {});
    ASSERT_EQ(pages.size(), 2u);  // the wide concrete sheet, the earthwork sheet
    calls = Calls(pages[0]);
    EXPECT_TRUE(HasCall(calls, Text(HeadX(11), 0, "部位別計", 9)));
    EXPECT_TRUE(HasCall(calls, Text(HeadX(5), 0, "C5", 9)));
}

TEST_F(Level3QuantitiesTest, MemberTypeSheetsListEveryFloorFromTheLevelTwoFiles) {
    for (const char* name : {"F-Level2_1.tes", "F-Level2_2.tes"}) {
        Level2Record r;
        r.Q.Concrete[0].Set("1.25");
        work.Write(name, CountedRecordsImage(std::vector<Level2Record>{r}));
    }
    const std::optional<std::vector<ReportPage>> pages = PrintLevel3Part(CalcMenu(), 1, {}, work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ((*pages)[0].Title, "物件・部位別集計表[ 基礎 ]");
    const std::vector<std::string> calls = Calls((*pages)[0]);
    // Two floors: min(2 + 3, 33) = 5 ruled rows, the totals on line 4; 1.25 of 2.50 is 50.0.
    EXPECT_TRUE(HasCall(calls, Text(X(0), 2, "1F", 9)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 3, "2F", 9)));
    EXPECT_TRUE(HasCall(calls, Text(X(2), 2, "       1.25", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(4), 3, " 50.0", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(0), 4, "種類別計", 9)));
    EXPECT_TRUE(HasCall(calls, Text(X(2), 4, "       2.50", 7)));
    EXPECT_TRUE(HasCall(calls, Text(X(19), 2, " 50.0", 7)));
    EXPECT_TRUE(HasCall(calls, "line 2,450 3270,450 pen 000000 w4"));
    EXPECT_FALSE(HasCall(calls, "line 2,502 3270,502 pen 000000 w4"));

    EXPECT_EQ(ReportRowsOfType(4, false), (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(ReportRowsOfType(6, true), (std::vector<int32_t>{8, 9}));
    EXPECT_TRUE(ReportRowsOfType(12, true).empty());
}

TEST_F(Level3QuantitiesTest, ABrokenLevelTwoFileStopsTheMemberTypeSheets) {
    work.Write("F-Level2_1.tes", std::string("\x05\x00\x00\x00", 4));  // five records announced, none there
    EXPECT_FALSE(PrintLevel3Part(CalcMenu(), 1, {}, work.Path()));
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_NE(messages.LastText().find("F-Level2_1.tes"), std::string::npos);
}

}  // namespace
}  // namespace tesk
