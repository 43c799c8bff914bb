#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/Level4Sheet.h"
#include "core/reports/ReportHooks.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"

namespace tesk {
namespace {

using test::HasCall;

// On the 3310 x 2380 page the one-sheet grid of 39 x 36 has ColW 84 and RowH 58 with X0 2 and
// Y0 190: a data text of column c stands at x = 293/60 + 84c + 2 = 84c + 6 and line L at
// y = 58L + 190/12 + 190 = 58L + 205; heading texts at y = 58L + 190/20 + 190 = 58L + 199.
int X(int c) { return 84 * c + 6; }
int Y(int line) { return 58 * line + 205; }
int HeadY(int line) { return 58 * line + 199; }
std::string Text(int x, int y, const std::string& text, int size) { return test::TextCall(x, y, text, size); }

class Level4SheetTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        for (int p = 1; p <= 12; ++p)
            Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(p)] = "D" + std::to_string(p + 9);
        Defaults().MxRangeData.UnitWeights[1] = 0.56f;
        TotalTables& t = *CalcMenu().Totals;
        t = TotalTables{};
        Zero(t.ConcreteSumByType);
        Zero(t.FormworkSumByType);
        t.ConcreteSumByType[0] = "1234.50";
        t.ConcreteSumByType[6] = "765.50";
        t.ConcreteSum = "2000.00";
        t.FormworkSum = "0.00";
        t.RebarSumKg = "0.00";
        CalcMenu().Cond.KgOutput = 1;
    }
    template <std::size_t N>
    static void Zero(TotalTables::Row<N>& row) {
        for (TotalCell& c : row) c = "0.00";
    }
    // `count` bar rows 1..count, row p holding p.00 in the building total and in 基礎's row.
    void Bars(int count) {
        TotalTables& t = *CalcMenu().Totals;
        for (int p = 1; p <= count; ++p) {
            const std::string v = std::to_string(p) + ".00";
            t.RebarGrandTotal[static_cast<std::size_t>(p - 1)] = v;
            t.RebarTypeTotal[0][static_cast<std::size_t>(p - 1)] = v;
        }
    }
    // `count` weld kinds 1..count labelled D10.., kind k holding k.0.
    void Welds(int count) {
        TotalTables& t = *CalcMenu().Totals;
        for (int k = 1; k <= count; ++k) {
            t.WeldGrandTotal[static_cast<std::size_t>(k - 1)] = std::to_string(k) + ".0";
            CalcMenu().GasStrings.Labels.Slots[static_cast<std::size_t>(k - 1)].Set("D" +
                                                                                    std::to_string(k + 9));
        }
    }
    static std::vector<std::string> Draw(const ReportPage& p) { return test::ReportCalls(p); }
};

TEST_F(Level4SheetTest, RowsPercentagesAndZeroCellsByPart) {
    const std::vector<ReportPage> pages = PrintLevel4Sheet(CalcMenu(), {});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Title, "物件・部位別総集計表");
    const std::vector<std::string> c = Draw(pages[0]);
    // 基礎 on line 2: 1,234.50 and 1234.5 / 2000 * 100 = 61.725, one decimal 61.7.
    EXPECT_TRUE(HasCall(c, Text(X(0), Y(2), "基礎", 9)));
    EXPECT_TRUE(HasCall(c, Text(X(0), Y(5), "地中大梁", 9)));  // 8 Shift-JIS bytes
    EXPECT_TRUE(HasCall(c, Text(X(2), Y(2), "  1,234.50", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(4), Y(2), " 61.7", 7)));
    // 大梁 (row 6) on line 8: 765.5 / 2000 * 100 = 38.275 gives 38.3.
    EXPECT_TRUE(HasCall(c, Text(X(2), Y(8), "    765.50", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(4), Y(8), " 38.3", 7)));
    // 基礎柱 holds "0.00": its concrete cell stays blank.
    EXPECT_FALSE(HasCall(c, Text(X(2), Y(3), "      0.00", 7)));
    // The total line shows the sums and 100.0 even for a formwork of 0.
    EXPECT_TRUE(HasCall(c, Text(X(0), Y(17), "ﾀｲﾌﾟ別計", 8)));
    EXPECT_TRUE(HasCall(c, Text(X(2), Y(17), "  2,000.00", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(5), Y(17), "      0.00", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(7), Y(17), "100.0", 7)));
    // No rebar: the Kg計 column of the total line shows 0.00 and 100.0.
    EXPECT_TRUE(HasCall(c, Text(X(26), Y(17), "      0.00", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(28), Y(17), "100.0", 7)));
    // The scrap line is left out without its box.
    for (const std::string& call : c) EXPECT_EQ(call.find("ｽｸﾗｯﾌﾟ控除"), std::string::npos);
}

TEST_F(Level4SheetTest, BarAndWeldFoldsAtTheirLimits) {
    struct Case {
        int bars, welds;
        std::string lastBar, lastBarTotal, lastWeld, lastWeldTotal;
    };
    // Nine rows: the ninth (D18) in column 8. Ten: "他" holds rows 9 and 10, 9 + 10 = 19.00.
    // Four kinds: D13 in weld column 3. Five: "他" holds 4.0 + 5.0 = 9.0, cut to 9.
    const Case cases[] = {{9, 4, "  D18", "      9.00", "D13", "    4"},
                          {10, 5, "   他", "     19.00", "他", "    9"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bars);
        TotalTables& t = *CalcMenu().Totals;
        Zero(t.RebarGrandTotal);
        Zero(t.RebarTypeTotal[0]);
        for (TotalCell& w : t.WeldGrandTotal) w = "0.0";
        Bars(k.bars);
        Welds(k.welds);
        const std::vector<std::string> c = Draw(PrintLevel4Sheet(CalcMenu(), {}).at(0));
        EXPECT_TRUE(HasCall(c, Text(X(24), HeadY(1), k.lastBar, 10)));
        EXPECT_TRUE(HasCall(c, Text(X(24), Y(17), k.lastBarTotal, 7)));
        EXPECT_TRUE(HasCall(c, Text(X(24), Y(2), k.lastBarTotal, 7)));  // 基礎 holds the same figures
        EXPECT_TRUE(HasCall(c, Text(32 * 84 + 2, HeadY(1), k.lastWeld, 10)));
        EXPECT_TRUE(HasCall(c, Text(X(32), Y(17), k.lastWeldTotal, 7)));
        // The unit weight line: "*" under the fold, the row's weight otherwise.
        EXPECT_TRUE(HasCall(c, Text(X(8), Y(18), "     0.560", 7)));
        EXPECT_TRUE(HasCall(c, Text(X(24), Y(18), k.bars == 10 ? "         *" : "     0.000", 7)));
    }
}

TEST_F(Level4SheetTest, TwoBarWeldLabelLosesItsSlashAtSixPoints) {
    CalcMenu().Totals->WeldGrandTotal[0] = "3.0";
    CalcMenu().GasStrings.Labels.Slots[0].Set("D10/D13");
    const std::vector<std::string> c = Draw(PrintLevel4Sheet(CalcMenu(), {}).at(0));
    EXPECT_TRUE(HasCall(c, Text(29 * 84 + 2, HeadY(1), "D10D13", 6)));
}

TEST_F(Level4SheetTest, SixteenFloorsMakeTwoPagesWithoutEarthwork) {
    CalcMenu().FloorCount = 16;
    for (int f = 1; f <= 16; ++f)
        Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
    const std::vector<ReportPage> pages = PrintLevel4Sheet(CalcMenu(), {.ByFloor = true});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].Title, "物件・階別総集計表");
    const std::vector<std::string> first = Draw(pages[0]);
    const std::vector<std::string> second = Draw(pages[1]);
    EXPECT_TRUE(HasCall(first, Text(X(0), Y(16), "15F", 9)));
    EXPECT_TRUE(HasCall(second, Text(X(0), Y(2), "16F", 9)));
    EXPECT_FALSE(HasCall(second, Text(X(0), Y(3), "17F", 9)));
    for (const std::vector<std::string>* c : {&first, &second}) {
        EXPECT_TRUE(HasCall(*c, Text(X(0), Y(17), "ﾀｲﾌﾟ別計", 8)));
        EXPECT_TRUE(HasCall(*c, Text(X(34), Y(19), "     建築基礎データ", 9)));
        for (const std::string& call : *c) EXPECT_EQ(call.find("捨コン"), std::string::npos);
    }
    CalcMenu().FloorCount = 0;
    const std::vector<ReportPage> none = PrintLevel4Sheet(CalcMenu(), {.ByFloor = true});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(HasCall(Draw(none[0]), Text(X(0), Y(2), "1F", 9)));
}

// The ratios of the total line: formwork / concrete at column 33 and rebar / concrete at 36,
// each raised to two decimals and shown in thousands form, blank when it comes to 0.00 or the
// concrete is 0.
TEST_F(Level4SheetTest, TheTotalRatiosReadBackAtAnySize) {
    struct Case {
        const char *kg, *formwork, *concrete, *rebarRatio, *formworkRatio;
    };
    const Case cases[] = {
        // 3,436,036.75 / 999 = 3,439.476..
        {"3436036.75", "0.00", "999.00", "  3,439.48", nullptr},
        // 2,000 / 2 = 1,000 and 1,500,000 / 2 = 750,000.
        {"2000.00", "1500000.00", "2.00", "  1,000.00", "750,000.00"},
        // 9,999.90 / 1,000 = 9.9999 rounds to 10.00; 4 / 1,000 = 0.004 stays below 0.005.
        {"9999.90", "4.00", "1000.00", "     10.00", nullptr},
        {"3436036.75", "1500000.00", "0.00", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kg) + " " + k.formwork + " " + k.concrete);
        TotalTables& t = *CalcMenu().Totals;
        t.RebarSumKg = k.kg;
        t.FormworkSum = k.formwork;
        t.ConcreteSum = k.concrete;
        const std::vector<std::string> c = Draw(PrintLevel4Sheet(CalcMenu(), {}).at(0));
        for (const auto& [column, ratio] : {std::pair{36, k.rebarRatio}, std::pair{33, k.formworkRatio}}) {
            const std::string at = "text " + std::to_string(X(column)) + "," + std::to_string(Y(17)) + " ";
            if (ratio)
                EXPECT_TRUE(HasCall(c, Text(X(column), Y(17), ratio, 7))) << column;
            else
                EXPECT_FALSE(test::HasCallWith(c, at)) << column;
        }
    }
}

TEST_F(Level4SheetTest, EarthworkGroupsAndScrapLine) {
    TotalTables& t = *CalcMenu().Totals;
    for (auto& item : t.EarthworkTypeTotals) Zero(item);
    Zero(t.EarthworkGrandTotals);
    t.EarthworkTypeTotals[0][5] = "3.00";  // columns: in no group line, in the total
    t.EarthworkGrandTotals[0] = "3.00";
    t.EarthworkTypeTotals[5][3] = "1.00";  // 根伐 of 地中大梁 and 小梁: the beam group, 3.50
    t.EarthworkTypeTotals[5][7] = "2.50";
    t.EarthworkGrandTotals[5] = "3.50";
    t.RebarSumKgLoss = "2000.00";
    t.RebarSumKg2 = "1000.00";
    const std::vector<std::string> c = Draw(PrintLevel4Sheet(CalcMenu(), {.Scrap = true}).at(0));
    EXPECT_TRUE(HasCall(c, Text(X(2), Y(33), "      3.00", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(17), Y(29), "      3.50", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(19), Y(29), "100.0", 7)));
    for (int line = 26; line <= 32; ++line) EXPECT_FALSE(HasCall(c, Text(X(2), Y(line), "      3.00", 7)));
    // -0.7 * (2000 - 1000) / 1000 = -0.70 t.
    EXPECT_TRUE(HasCall(c, Text(X(0), Y(22), "ｽｸﾗｯﾌﾟ控除", 7)));
    EXPECT_TRUE(HasCall(c, Text(X(2), Y(22), "     -0.70", 7)));
}

TEST_F(Level4SheetTest, ATextThatIsNoNumberStopsTheRunNamingTheTables) {
    CalcMenu().Totals->ConcreteSum = "12x";
    MemoRunContext ctx{CalcMenu(), MemoStockState(), work.Path(), work.Path(), MemoPrint(), {}};
    MemoReportHooks hooks;
    AddReportHooks(hooks);
    EXPECT_FALSE(hooks[static_cast<std::size_t>(MemoReport::PrintLevel4Sheet)](ctx, {}));
    EXPECT_TRUE(ctx.Pages.empty());
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"計算結果のファイルが壊れています。\rResultOut4.tes"}));
}

TEST_F(Level4SheetTest, PageNumbersRunOnAcrossFamilies) {
    MemoRunContext ctx{CalcMenu(), MemoStockState(), work.Path(), work.Path(), MemoPrint(), {}};
    MemoPrint().PrintPageNumbers = 1;
    MemoPrint().PageStartNumber = 3;
    MemoPrint().PageCounter = 0;
    MemoReportHooks hooks;
    AddReportHooks(hooks);
    const MemoReportHook& sheet = hooks[static_cast<std::size_t>(MemoReport::PrintLevel4Sheet)];
    ASSERT_TRUE(sheet(ctx, {}));
    MemoPrint().Level4ByFloor = 1;
    CalcMenu().FloorCount = 16;
    ASSERT_TRUE(sheet(ctx, {}));
    ASSERT_EQ(ctx.Pages.size(), 3u);
    std::vector<std::string> numbers;
    for (const MemoPageDrawer& page : ctx.Pages) {
        test::RecordingCanvas c(3310, 2380);
        page(c);
        for (const std::string& call : c.calls)
            if (call.find("\"No ") != std::string::npos) numbers.push_back(call.substr(call.find('"')));
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"\"No          3\" font 10 000000",
                                                 "\"No          4\" font 10 000000",
                                                 "\"No          5\" font 10 000000"}));
}

}  // namespace
}  // namespace tesk
