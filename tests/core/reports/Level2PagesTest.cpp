#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/Level2Pages.h"
#include "core/results/LevelTotals.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"

namespace tesk {
namespace {

using test::HasCall;
using test::HasCallWith;
std::vector<std::string> Calls(const ReportPage& p) { return test::ReportCalls(p); }

// The 14-column pages on 3310 x 2380: ColW 3298/14 = 235, RowH 2090/40 = 52; a text of column c
// at 293/60 + 235c + 2 = 235c + 6 (kind names at 293/10 + 235c + 2 = 235c + 31); line L at
// (L mod 38) * 52 + 190/20 + 190 = 52(L mod 38) + 199, the totals line at 38 * 52 + 199 = 2175.
std::string Text(int x, int y, const std::string& text, int size) { return test::TextCall(x, y, text, size); }
int X(int c) { return 235 * c + 6; }
int Y(int line) { return 52 * (line % 38) + 199; }
constexpr int kTotalY = 2175;

class Level2PagesTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        CalcMenu().Totals = std::make_unique<TotalTables>();
        CalcMenu().Cond.KgOutput = 1;
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.UnitWeights[1] = 0.56f;
    }
    static Level2Record Member(const std::string& name, int32_t pieces) {
        Level2Record r;
        r.Name.Set(name);
        r.Q.Pieces = pieces;
        return r;
    }
    static bool HasAt(const std::vector<std::string>& calls, int x, int y) {
        const std::string at = "text " + std::to_string(x) + "," + std::to_string(y) + " ";
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.starts_with(at); });
    }
};

TEST_F(Level2PagesTest, MembersThirtySixAPageWithTheTotalsOnTheLast) {
    std::vector<Level2Record> records;
    for (int i = 1; i <= 36; ++i) {
        Level2Record r = Member("G" + std::to_string(i), 1);
        r.Q.Concrete[0].Set("1.00");
        r.Q.Formwork[0].Set("2.00");
        records.push_back(r);
    }
    Level2Record joint = Member("接続", 99991);  // a connection deduction: formwork only
    joint.Q.Formwork[0].Set("-0.50");
    records.push_back(joint);
    work.Write("F-Level2_1.tes", CountedRecordsImage(records));

    std::optional<std::vector<ReportPage>> pages = PrintLevel2Concrete(CalcMenu(), 1, 1, {}, work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 4u);  // concrete and formwork, 36 + 1 members each
    EXPECT_EQ((*pages)[0].Title, "物件・部位別階別集計表  [ 1F/基礎 ]");
    const std::vector<std::string> first = Calls((*pages)[0]), second = Calls((*pages)[1]);
    EXPECT_TRUE(HasCall(first, Text(6 * 235 + 117 + 2, Y(0), "コ ン ク リ ー ト", 9)));
    EXPECT_TRUE(HasCall(first, Text(X(1), Y(1), " 箇所数", 9)));
    EXPECT_TRUE(HasCall(first, Text(235 * 2 + 31, Y(1), "Fc21", 9)));
    EXPECT_TRUE(HasCall(first, Text(235 * 13 + 31, Y(1), "   計", 9)));
    EXPECT_TRUE(HasCall(first, Text(X(0), Y(2), "G1", 9)));
    EXPECT_TRUE(HasCall(first, Text(X(1), Y(2), "1", 9)));
    EXPECT_TRUE(HasCall(first, Text(X(2), Y(2), "      1.00", 9)));
    EXPECT_TRUE(HasCall(first, Text(X(13), Y(37), "      1.00", 9)));
    EXPECT_FALSE(HasAt(first, X(0), kTotalY));  // no totals before the last page
    // The deduction leaves its concrete line empty; the totals: 36 pieces, 36.00.
    EXPECT_FALSE(HasAt(second, X(0), Y(2)));
    EXPECT_TRUE(HasCall(second, Text(X(0), kTotalY, "    計", 9)));
    EXPECT_TRUE(HasCall(second, Text(X(1), kTotalY, "36", 9)));
    EXPECT_TRUE(HasCall(second, Text(X(2), kTotalY, "     36.00", 9)));
    EXPECT_TRUE(HasCall(second, Text(X(13), kTotalY, "     36.00", 9)));
    // On the formwork pages it shows its values without pieces; 72 - 0.5 = 71.50.
    const std::vector<std::string> formwork = Calls((*pages)[3]);
    EXPECT_TRUE(HasCall(formwork, Text(X(0), Y(2), "接続", 9)));
    EXPECT_FALSE(HasAt(formwork, X(1), Y(2)));
    EXPECT_TRUE(HasCall(formwork, Text(X(2), Y(2), "     -0.50", 9)));
    EXPECT_TRUE(HasCall(formwork, Text(X(2), kTotalY, "     71.50", 9)));

    pages = PrintLevel2Concrete(CalcMenu(), 1, 1, {.Concrete = false}, work.Path());
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->size(), 2u);
    pages = PrintLevel2Concrete(CalcMenu(), 2, 1, {}, work.Path());  // no file
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->empty());
}

TEST_F(Level2PagesTest, RebarAndWeldColumnsEveryKindWithATotal) {
    Level2Record r = Member("F1", 2);
    r.Q.Rebar[0].Set("10.00");
    r.Q.Welds[0].Set("2.0");
    work.Write("F-Level2_1.tes", CountedRecordsImage(std::vector<Level2Record>{r}));
    CalcMenu().GasStrings.Labels.Slots[0].Set("X9");  // no bar name: still a column
    const std::optional<std::vector<ReportPage>> pages = PrintLevel2Rebar(CalcMenu(), 1, 1, {}, work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 2u);
    const std::vector<std::string> rebar = Calls((*pages)[0]), welds = Calls((*pages)[1]);
    EXPECT_TRUE(HasCall(rebar, Text(X(0), Y(0), "      鉄  筋", 9)));
    EXPECT_TRUE(HasCall(rebar, Text(X(2), Y(0), "  D10", 9)));
    EXPECT_TRUE(HasCall(rebar, Text(X(2), Y(1), "    (0.560)", 8)));
    EXPECT_TRUE(HasCall(rebar, Text(X(13), Y(1), "   計 Kg", 8)));
    EXPECT_TRUE(HasCall(rebar, Text(X(2), Y(2), "     10.00", 8)));
    EXPECT_TRUE(HasCall(welds, Text(X(2), Y(0), "   X9", 9)));
    EXPECT_TRUE(HasCall(welds, Text(X(2), Y(2), "       2.0", 8)));
    EXPECT_TRUE(HasCall(welds, Text(X(13), Y(2), "      2.00", 8)));  // the row total in two decimals
}

TEST_F(Level2PagesTest, EarthworkPagesKeepThePartNames) {
    Level2Record r = Member("FG1", 1);
    r.Q.Concrete[0].Set("1.00");
    r.Q.Earthwork[5].Set("3.00");
    work.Write("FG-Level2_1.tes", CountedRecordsImage(std::vector<Level2Record>{r}));
    std::optional<std::vector<ReportPage>> pages = PrintLevel2Earthwork(CalcMenu(), 1, 4, work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);  // no below-member item
    EXPECT_EQ((*pages)[0].Title, "物件・部位別階別集計表  [ 1F/地中大梁 ]");
    // 12 columns of 3298/12 = 274: 根伐 in column 7 at 4 + 274 * 7 + 2 = 1924.
    EXPECT_TRUE(HasCall(Calls((*pages)[0]), Text(1924, Y(2), "      3.00", 8)));
    pages = PrintLevel2Concrete(CalcMenu(), 1, 4, {.GBSeparate = false}, work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ((*pages)[0].Title, "物件・部位別階別集計表  [ 1F/地中梁 ]");
}

}  // namespace
}  // namespace tesk
