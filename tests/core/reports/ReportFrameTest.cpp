#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/NumberFormat.h"
#include "core/reports/ReportFrame.h"
#include "core/state/ProjectState.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

TEST(ReportFrameTest, FrameAtTwoPageSizes) {
    // 3310 x 2380: W 3300, H 2280, U 3300*89/1000 = 293, X0 293/120 = 2, Y0 2280*25/300 = 190;
    // 39 x 36: ColW 3298/39 = 84, RowH 2090/36 = 58, Hb 2380-100-58 = 2222; DyHead 190/20 = 9,
    // DyData 190/12 = 15.
    ReportFrame a = MakeReportFrame(3310, 2380, 39, 36, 20, false);
    EXPECT_EQ(a.W, 3300);
    EXPECT_EQ(a.H, 2280);
    EXPECT_EQ(a.U, 293);
    EXPECT_EQ(AppState().PrintUnit, 293);
    EXPECT_EQ(a.X0, 2);
    EXPECT_EQ(a.Y0, 190);
    EXPECT_EQ(a.ColW, 84);
    EXPECT_EQ(a.RowH, 58);
    EXPECT_EQ(a.Hb, 2222);
    EXPECT_EQ(a.DyHead, 9);
    EXPECT_EQ(a.DyData, 15);
    // 1000 x 800: W 990, H 700, U 88, X0 0, Y0 58; 25 x 44: ColW 39, RowH 642/44 = 14,
    // Hb 800-100-14 = 686; DyHead 58/30 = 1 for data lines too.
    ReportFrame b = MakeReportFrame(1000, 800, 25, 44, 30, true);
    EXPECT_EQ(b.U, 88);
    EXPECT_EQ(AppState().PrintUnit, 88);
    EXPECT_EQ(b.X0, 0);
    EXPECT_EQ(b.Y0, 58);
    EXPECT_EQ(b.ColW, 39);
    EXPECT_EQ(b.RowH, 14);
    EXPECT_EQ(b.Hb, 686);
    EXPECT_EQ(b.DyHead, 1);
    EXPECT_EQ(b.DyData, 1);
}

TEST(ReportFrameTest, HeadAndTextsOnTheGrid) {
    ReportPage p;
    p.Columns = 39;
    p.Rows = 36;
    p.Title = "物件・部位別総集計表";
    p.Rule(true, 2, 0, 18, 4);
    p.Head();
    p.Rule(false, 19, 0, 28, 4, 5);
    p.Text({8}, 40, 36, false, 7, "1,234.50");
    p.Text({33, 4, false}, 0, 36, true, 10, "型枠/コン");
    MemoPrintSettings s;
    s.PrintPageNumbers = 1;
    s.PageStartNumber = 7;
    s.DateDisplay = true;
    const auto saved = ReportClock();
    ReportClock() = [] { return std::string("2026/12/28 01:02:03"); };
    test::RecordingCanvas c(3310, 2380);
    DrawReportPage(c, p, s);
    ReportClock() = saved;
    EXPECT_EQ(s.PageCounter, 1);
    EXPECT_TRUE(c.font.fixedPitch);
    EXPECT_EQ(c.font.name, "ＭＳ ゴシック");
    const std::vector<std::string> expected{
        "line 170,190 170,1234 pen 000000 w4",                  // column line 2, rows 0..18
        "text 99,127 \"物件・部位別総集計表\" font 12 000000",  // U/3 + X0, Y0 - Y0/3
        "text 2640,143 \"2026/12/28 01:02:03\" font 9 000000",  // W/5*4, Y0 - Y0/4
        "text 2826,2231 \"No          7\" font 10 000000",      // W/7*6, Hb + Y0/20
        "line 2826,2279 3300,2279 pen 000000 w4",               // Hb + RowH - Y0/120
        "line 2,1292 2349,1292 pen 000000 w4",                  // row line 19 to column 28 - 5
        "text 678,437 \"1,234.50\" font 7 000000",              // U/60 + 8*84 + X0, (40 mod 36)*58 + 15 + 190
        "text 2795,199 \"型枠/コン\" font 10 000000",           // 33*84 + 84/4 + X0, DyHead
    };
    EXPECT_EQ(c.calls, expected);
}

// On the 3310 x 2380 page at 288 dots an inch a byte of a font of n points is 2n wide; the
// 39 x 36 grid has ColW 84, X0 2 and the inset U/60 = 4, so a figure of column c stands at
// 84c + 6 and keeps 4 short of its cell's right rule. A figure too wide for its cell is drawn in
// the largest size that fits there, in its place; other texts and figures that fit keep theirs.
TEST(ReportFrameTest, AFigureWiderThanItsCellIsDrawnSmallerInItsPlace) {
    ReportPage p;
    p.Columns = 39;
    p.Rows = 36;
    p.Frame(4);
    p.Rule(true, 9, 0, 2, 2);  // above line 5: no bound of it
    p.Rule(true, 10, 0, 36, 2);
    p.Rule(true, 30, 0, 36, 2);
    struct Case {
        int column, line;
        bool figure;
        const char* text;
        int size;
    };
    const Case cases[] = {
        // Column 8 up to the rule at 10 (842): 842 - 678 - 4 = 160 for 10 bytes at 7 points (140),
        // 12 bytes at 6 (144, 168 at 7), 13 at 6 (156).
        {8, 5, true, "  1,234.50", 7},
        {8, 6, true, "1,081,056.98", 6},
        {8, 7, true, "11,502,400.00", 6},
        {8, 8, false, "1,081,056.98", 7},
        // Column 29 up to the rule at 30 (2522): 2522 - 2442 - 4 = 76 for 6 bytes at 6 (72).
        {29, 9, true, "159000", 6},
        // Column 38 up to the frame's edge at 3299: 3299 - 3198 - 4 = 97 for 9 bytes at 5 (90).
        {38, 10, true, "12,345.67", 5},
        // The last one: the font is back at its size after it.
        {29, 11, true, "159000", 6},
    };
    for (const Case& k : cases)
        (p.*(k.figure ? &ReportPage::Figure : &ReportPage::Text))({k.column}, k.line, 36, false, 7, k.text);
    test::RecordingCanvas c(3310, 2380, 288);
    MemoPrintSettings s;
    DrawReportPage(c, p, s);
    for (const Case& k : cases)
        EXPECT_NE(
            std::find(c.calls.begin(), c.calls.end(),
                      "text " + std::to_string(84 * k.column + 6) + "," + std::to_string(58 * k.line + 205) +
                          " \"" + k.text + "\" font " + std::to_string(k.size) + " 000000"),
            c.calls.end())
            << k.text << " on line " << k.line;
    EXPECT_EQ(c.font.size, 7);
}

TEST(ReportFrameTest, NoNumberNoDateStillCounts) {
    ReportPage p;
    p.Head();
    MemoPrintSettings s;
    s.PageCounter = 4;
    test::RecordingCanvas c(3310, 2380);
    DrawReportPage(c, p, s);
    EXPECT_EQ(s.PageCounter, 5);
    ASSERT_EQ(c.calls.size(), 3u);  // title, "No " and the line under it
    EXPECT_NE(c.calls[1].find("\"No \""), std::string::npos);
}

TEST(ReportFrameTest, NumberTexts) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {FloatToStrF(1234.5, 2), "1,234.50"},
        {FloatToStrF(-1234567.891, 2), "-1,234,567.89"},
        {FloatToStrF(0, 2), "0.00"},
        {FloatToStrF(999, 2), "999.00"},
        {FloatToStrF(12345678901.0, 2), "12,345,678,900.00"},  // more than 10 digits: in full
        {QuantityText(100000.25), "100,000.25"},
        {TonText(1234567), "1,234.567"},
        {PercentText(1234.5, 2000), "61.7"},  // 61.725, not raised
        {RatioText(2000000, 1), "2,000,000.00"},
        {RatioText(10, 3), "3.33"},
        {WeldCountText(1234), "1,234"},
        {WeldCountText(12.5), "12.5"},
        {CutAtPointZero("12.0"), "12"},
        {CutAtPointZero("1,000.0"), "1,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ReportFrameTest, CountingTestAndCheckedTexts) {
    EXPECT_TRUE(IsCountedTotal("0.01", "0.00", "f"));
    EXPECT_FALSE(IsCountedTotal("0.00", "0.00", "f"));
    EXPECT_FALSE(IsCountedTotal("-0.00", "0.00", "f"));
    EXPECT_FALSE(IsCountedTotal("0.004", "0.00", "f"));
    EXPECT_FALSE(IsCountedTotal("0.0", "0.0", "f"));
    EXPECT_EQ(TableValue("", "f"), 0);
    try {
        TableValue("1,2x", "ResultOut4.tes");
        FAIL();
    } catch (const ReportTextError& e) {
        EXPECT_EQ(e.File, "ResultOut4.tes");
    }
}

TEST(ReportFrameTest, TextsThatHoldAFigure) {
    const struct {
        const char* text;
        bool figure;
    } cases[] = {{"", false},    {"0.00", false}, {"-0.00", false},
                 {"0.01", true}, {"-0.01", true}, {"12.50", true}};
    for (const auto& c : cases) EXPECT_EQ(NonZeroText(c.text), c.figure) << c.text;
}

}  // namespace
}  // namespace tesk
