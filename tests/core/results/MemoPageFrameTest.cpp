#include <gtest/gtest.h>

#include <string>

#include "core/results/MemoPageFrame.h"
#include "core/state/ProjectState.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

TEST(MemoPageFrameTest, FrameAndGridFromThePageSize) {
    // 3310 x 2380 dots: W = 3300, H = 2280, unit 3300*89/1000 = 293, x0 = 293/120 = 2,
    // y0 = 2280*25/300 = 190; 12 columns of (3300-2)/12 = 274, 30 lines of (2280-190)/30 = 69.
    AppState().PrintUnit = 0;
    MemoPageFrame f = MakeMemoPageFrame(3310, 2380);
    EXPECT_EQ(f.W, 3300);
    EXPECT_EQ(f.H, 2280);
    EXPECT_EQ(f.Unit, 293);
    EXPECT_EQ(AppState().PrintUnit, 293);
    EXPECT_EQ(f.X0, 2);
    EXPECT_EQ(f.Y0, 190);
    MemoPageGrid g = MakeMemoPageGrid(f, 12, 30);
    EXPECT_EQ(g.ColumnWidth, 274);
    EXPECT_EQ(g.LineHeight, 69);
    EXPECT_EQ(g.ColumnX(2), 2 + 548);
    EXPECT_EQ(g.LineY(3), 190 + 207);
}

TEST(MemoPageFrameTest, PageNumbersContinueThroughARun) {
    MemoPrintSettings s;
    s.PrintPageNumbers = 1;
    s.PageStartNumber = 5;
    std::string texts;
    for (int i = 0; i < 3; ++i) texts += MemoPageNumberText(s) + "|", ++s.PageCounter;
    EXPECT_EQ(texts, "No          5|No          6|No          7|");
    EXPECT_EQ(s.PageStartNumber + s.PageCounter, 8);  // what the page box shows afterwards

    s.PrintPageNumbers = 0;
    EXPECT_EQ(MemoPageNumberText(s), "No ");

    s.PrintPageNumbers = 1;
    s.PageStartNumber = 2147483647;
    s.PageCounter = 1;  // the sum does not wrap: ten digits stay unpadded
    EXPECT_EQ(MemoPageNumberText(s), "No 2147483648");
    s.PageStartNumber = -2000000000;
    s.PageCounter = 0;  // eleven characters pad to fourteen
    EXPECT_EQ(MemoPageNumberText(s), "No    -2000000000");
}

TEST(MemoPageFrameTest, DateAndNumberPlacedOnTheFrame) {
    test::RecordingCanvas c(3310, 2380);
    MemoPageFrame f = MakeMemoPageFrame(c);
    MemoPrintSettings s;
    s.DateText = "2026/12/27 10:05:09";
    DrawMemoDateLine(c, f, s);
    EXPECT_TRUE(c.calls.empty());  // not asked for
    s.DateDisplay = true;
    DrawMemoDateLine(c, f, s);
    DrawMemoPageNumber(c, f, 2200, s);
    ASSERT_EQ(c.calls.size(), 2u);
    // date at (3300/5*4, 190 - 190/4) = (2640, 143); number at (3300/7*6, 2200 + 190/20) = (2826, 2209)
    EXPECT_NE(c.calls[0].find("2640,143"), std::string::npos) << c.calls[0];
    EXPECT_NE(c.calls[0].find("2026/12/27 10:05:09"), std::string::npos);
    EXPECT_NE(c.calls[1].find("2826,2209"), std::string::npos) << c.calls[1];
    EXPECT_EQ(s.PageCounter, 1);  // counted although numbers are off
}

}  // namespace
}  // namespace tesk
