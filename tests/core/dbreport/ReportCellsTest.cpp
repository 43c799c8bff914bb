#include <gtest/gtest.h>

#include <string>

#include "core/dbreport/ReportCells.h"
#include "core/reports/ReportFrame.h"
#include "support/CellCalls.h"
#include "support/RecordingCanvas.h"
#include "support/ReportCalls.h"

namespace tesk {
namespace {

using test::CellLineCall;
using test::CellRecording;
using test::CellShadeCall;

TEST(ReportCellsTest, GridLinesAreTruncatedFromTheUnit) {
    struct Case {
        int32_t unit;
        double k;
        int32_t pos;
    };
    // Trunc(unit x (k + 1)): 404 x 1, 404 x 45, 372 x 9.5 = 3534, 372 x 10.6 = 3943.2.
    for (const Case& c :
         {Case{404, 0, 404}, Case{404, 44, 18180}, Case{372, 8.5, 3534}, Case{372, 9.6, 3943}})
        EXPECT_EQ(CellPos(c.unit, c.k), c.pos) << c.unit << " " << c.k;
}

TEST(ReportCellsTest, TheLogicalPageIsScaledOntoThePrintableAreaRightOfTheOffset) {
    // Printable 9500 x 6900: 9300 / 18600 and 6900 / 13800 are half a dot per unit.
    test::RecordingCanvas device(9510, 6910, 72);
    device.font.size = 7;
    {
        MappingCanvas m(device, 9500, 6900);
        EXPECT_EQ(m.font.size, 7);  // the size the device had
        m.pen.width = 25;
        m.MoveTo(1000, 2000);
        m.LineTo(3000, 4000);  // x 200 + 500 and 200 + 1500; width 12.5 to the even 12
        m.pen.width = 1;
        m.LineTo(3000, 4001);  // half a dot is still one
        m.font.size = 10;
        // 4 bytes at 10 points: 20 dots wide and 10 high, 40 and 20 logical units.
        EXPECT_EQ(m.TextWidth("ABCD"), 40);
        EXPECT_EQ(m.TextHeight("ABCD"), 20);
        m.TextOut(400, 600, "ABCD");
        m.font.size = 0;  // a size of 0 measures and draws nothing
        EXPECT_EQ(m.TextWidth("ABCD"), 0);
        EXPECT_EQ(m.TextHeight("ABCD"), 0);
        m.TextOut(400, 600, "none");
        m.font.size = 12;
    }
    EXPECT_EQ(device.calls, (std::vector<std::string>{"line 700,1000 1700,2000 pen 000000 w12",
                                                      "line 1700,2000 1700,2000 pen 000000 w1",
                                                      "text 400,300 \"ABCD\" font 10 000000"}));
    EXPECT_EQ(device.font.size, 12);  // the next page starts from the size left
}

// The cell 1000..1404 x 1000..1552: usable 304 wide and 452 high.
TEST(ReportCellsTest, TextIsFittedOneSizeBelowTheLargestAndPlacedByItsAlignment) {
    struct Case {
        int32_t align;
        int x, y;
    };
    // "Ｎｏ" is 4 bytes, 2s wide and s high: s <= 152 fits, so it is drawn at 151, 302 x 151.
    // Left 1050, centre 1050 + (304 - 302) / 2, right 1354 - 302; top 1000, middle
    // 1000 + (552 - 151) / 2, bottom 1552 - 151.
    const Case cases[] = {{11, 1050, 1000}, {12, 1050, 1200}, {13, 1050, 1401},
                          {21, 1051, 1000}, {22, 1051, 1200}, {23, 1051, 1401},
                          {31, 1052, 1000}, {32, 1052, 1200}, {33, 1052, 1401}};
    for (const Case& c : cases)
        for (int start : {9, 151, 152, 500}) {  // from below, at, just above and far above the fit
            CellRecording rec;
            rec.font.size = start;
            MappingCanvas m(rec, 18800, 13800);
            CellText(m, 1000, 1000, 1404, 1552, c.align, 0, "Ｎｏ");
            EXPECT_EQ(rec.calls, (std::vector<std::string>{test::TextCall(c.x + 200, c.y, "Ｎｏ", 151)}))
                << c.align << " from " << start;
            EXPECT_EQ(m.font.size, 151);
        }
}

TEST(ReportCellsTest, AnotherCodeDrawsLineByLineFromTheTopLeftAndLeavesOutLinesPastTheCell) {
    // "AB\nCD" is measured whole, 5 bytes: 5s / 2 <= 304 up to 121, so 120 points, lines 120 apart.
    CellRecording rec;
    MappingCanvas m(rec, 18800, 13800);
    CellText(m, 1000, 1000, 1404, 1552, 0, 0, "AB\nCD");
    EXPECT_EQ(rec.calls, (std::vector<std::string>{test::TextCall(1250, 1000, "AB", 120),
                                                   test::TextCall(1250, 1120, "CD", 120)}));
    // 6 bytes: 3s <= 304 up to 101, so 100 points; 250 high: the third line would end at
    // 1300, past 1250.
    rec.calls.clear();
    CellText(m, 1000, 1000, 1404, 1250, 45, 0, "A\r\nB\rC");
    EXPECT_EQ(rec.calls, (std::vector<std::string>{test::TextCall(1250, 1000, "A", 100),
                                                   test::TextCall(1250, 1100, "B", 100)}));
}

TEST(ReportCellsTest, ShadePaintsTheCellGreyOrNothingOrAsTheBrushStands) {
    CellRecording rec;
    MappingCanvas m(rec, 18800, 13800);
    m.font.size = 20;
    CellText(m, 1000, 1000, 1404, 1552, 22, 1, "");  // grey, no text, the size kept
    EXPECT_EQ(rec.calls, (std::vector<std::string>{CellShadeCall(1000, 1000, 1404, 1552)}));
    EXPECT_EQ(m.font.size, 20);
    EXPECT_EQ(m.brush.style, BrushStyle::Clear);
    rec.calls.clear();
    CellText(m, 1000, 1000, 1404, 1552, 22, 0, "");  // nothing at all
    CellText(m, 1000, 1000, 1404, 1552, 22, 2, "");  // the brush left clear: nothing
    EXPECT_TRUE(rec.calls.empty());
    m.brush.style = BrushStyle::Solid;
    CellText(m, 1000, 1000, 1404, 1552, 22, 2, "");  // a solid brush stays solid
    EXPECT_EQ(rec.calls, (std::vector<std::string>{CellShadeCall(1000, 1000, 1404, 1552)}));
    // The text of a shaded cell comes after the grey, on it.
    rec.calls.clear();
    CellText(m, 1000, 1000, 1404, 1552, 22, 1, "Ｎｏ");
    EXPECT_EQ(rec.calls, (std::vector<std::string>{CellShadeCall(1000, 1000, 1404, 1552),
                                                   test::TextCall(1251, 1200, "Ｎｏ", 151)}));
}

TEST(ReportCellsTest, ATextThatFitsNowhereEndsOneBelowSizeZeroAndIsNotDrawn) {
    for (int right : {1100, 1090}) {  // usable width 0 and -10
        CellRecording rec;
        MappingCanvas m(rec, 18800, 13800);
        m.font.size = 30;
        CellText(m, 1000, 1000, right, 1552, 22, 0, "Ｎｏ");  // 2s wide: wider than 0 from size 1
        EXPECT_EQ(m.font.size, -1) << right;
        EXPECT_TRUE(rec.calls.empty()) << right;
        CellText(m, 1000, 1000, 1404, 1552, 11, 0, "A");  // the next cell fits again: 1 byte, s <= 452
        EXPECT_EQ(m.font.size, 451) << right;
    }
}

TEST(ReportCellsTest, BoxAndLineSetThePenAndDrawSideBySide) {
    CellRecording rec;
    MappingCanvas m(rec, 18800, 13800);
    CellBox(m, 10, 20, 30, 40, 25, PenStyle::Solid);
    CellLine(m, 5, 6, 7, 8, 10, PenStyle::Dot);
    EXPECT_EQ(rec.calls,
              (std::vector<std::string>{CellLineCall(10, 20, 10, 40, 25), CellLineCall(30, 20, 30, 40, 25),
                                        CellLineCall(10, 20, 30, 20, 25), CellLineCall(10, 40, 30, 40, 25),
                                        CellLineCall(5, 6, 7, 8, 10, true)}));
}

TEST(ReportCellsTest, TheHeaderShowsTheMomentAndTheLastThreeDigitsOfThePage) {
    const auto saved = ReportClock();
    ReportClock() = [] { return std::string("2026/12/28 01:02:03"); };
    EXPECT_EQ(CellPageHeader(1), "2026/12/28 01:02:03  Page;  1");
    EXPECT_EQ(CellPageHeader(12), "2026/12/28 01:02:03  Page; 12");
    EXPECT_EQ(CellPageHeader(1234), "2026/12/28 01:02:03  Page;234");
    EXPECT_EQ(LineWeightsOf(true).ThinWidth, 10);
    EXPECT_EQ(LineWeightsOf(true).ThickWidth, 25);
    EXPECT_EQ(LineWeightsOf(false).ThinWidth, 1);
    EXPECT_EQ(LineWeightsOf(false).ThickWidth, 50);

    // On the grid of 46 x 25 (404 x 552): the header right and top in columns 30 to 44 of rows
    // 0 to 1 (12524..18180, 552..1104), the title left in columns 0 to 30 (404..12524).
    CellRecording rec;
    PrintCellPage(rec, 18800, 13800, {46, 25, 30, 44, 30}, LineWeightsOf(true), "選択物件一覧表", 7,
                  [](CellPage& p) {
                      EXPECT_EQ(p.X(44), 18180);
                      EXPECT_EQ(p.Y(1), 1104);
                      EXPECT_EQ(p.Weights().ThickWidth, 25);
                  });
    ReportClock() = saved;
    const std::string header = "2026/12/28 01:02:03  Page;  7";
    const test::TextCallAt h = test::FindCellText(rec.calls, header);
    ASSERT_GT(h.size, 0);
    EXPECT_EQ(h.y, 552);
    EXPECT_EQ(h.x + static_cast<int>(header.size()) * h.size / 2, 18180 - 50);
    const test::TextCallAt t = test::FindCellText(rec.calls, "選択物件一覧表");
    ASSERT_GT(t.size, 0);
    EXPECT_EQ(t.x, 454);
    EXPECT_EQ(t.y, 552 + (552 - t.size) / 2);
    EXPECT_EQ(rec.font.name, "ＭＳ ゴシック");
}

}  // namespace
}  // namespace tesk
