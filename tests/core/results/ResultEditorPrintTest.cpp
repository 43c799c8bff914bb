#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/results/ResultEditor.h"
#include "core/results/ResultEditorPrint.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

// Every sheet drawn on a 3310 x 2380 page: W 3300, page height less 100 2280, unit 293, x0 2,
// y0 190; texts 4 right of their column.
std::vector<std::vector<std::string>> Draw(const std::vector<EditorSheet>& sheets) {
    std::vector<std::vector<std::string>> out;
    for (const EditorSheet& s : sheets) {
        test::RecordingCanvas c(3310, 2380);
        s(c);
        out.push_back(c.calls);
    }
    return out;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

bool Contains(const std::vector<std::string>& calls, const std::string& part) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& c) { return c.find(part) != std::string::npos; });
}

// A line call, drawn with the black pen of `width`.
std::string Rule(int x1, int y1, int x2, int y2, int width) {
    return "line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
           std::to_string(y2) + " pen 000000 w" + std::to_string(width);
}

// A text call of `blanks` blanks and `text`.
std::string Text(int x, int y, int blanks, const std::string& text, int size) {
    return "text " + std::to_string(x) + "," + std::to_string(y) + " \"" + std::string(blanks, ' ') + text +
           "\" font " + std::to_string(size) + " 000000";
}

// Two bar rows: 4 bars of 3.5 m D13, 2 of 12.0 m D16.
EditCells SmallStockGrid() {
    const std::string file =
        "物件,\r\n,SD295,SD295,\r\n,D13,D16,\r\n,0.995,1.56,\r\n3.5,4,,\r\n4.0,,,\r\n4.5,,,\r\n5.0,,,\r\n"
        "5.5,,,\r\n6.0,,,\r\n6.5,,,\r\n7.0,,,\r\n7.5,,,\r\n8.0,,,\r\n8.5,,,\r\n9.0,,,\r\n9.5,,,\r\n"
        "10.0,,,\r\n10.5,,,\r\n11.0,,,\r\n11.5,,,\r\n12.0,,2,\r\n定尺重量t,0.014,0.037,\r\n"
        "定尺重量/実,0.013,0.036,\r\n比率％Up,7.69%,2.78%,\r\n鉄筋総重量t,0.051,\r\n鉄筋総重量/実,0.049,\r\n"
        "比率％Up,4.08%,\r\n\r\n";
    return StockGridOf(file);
}

// 3 columns (label and two bar rows) of 3298 / 3 = 1099; 26 lines of 2090 / 26 = 80; bottom
// edge 2380 - 100 - 80 = 2200; texts 190 / 12 = 15 below their line.
TEST(ResultEditorPrintTest, TheStockSheetIsOnePageOfTheUsedColumns) {
    const auto pages = Draw(StockGridSheets(SmallStockGrid(), "物件"));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& p = pages[0];
    for (const std::string& call :
         {Rule(2, 190, 3299, 190, 6), Rule(3299, 190, 3299, 2199, 6), Rule(3299, 2199, 2, 2199, 6),
          Rule(2, 2199, 2, 190, 6),
          // the rules between the columns, lines 1 to 24
          Rule(1101, 270, 1101, 2110, 2), Rule(2200, 270, 2200, 2110, 2),
          // lines 2 and 3 start right of the label column
          Rule(2, 270, 3300, 270, 2), Rule(1101, 350, 3300, 350, 2), Rule(1101, 430, 3300, 430, 2),
          Rule(2, 510, 3300, 510, 2), Rule(2, 2110, 3300, 2110, 2), Text(99, 127, 0, kStockGridTitle, 12),
          Text(6, 205, 0, "物件", 10),
          // row 2 on line 2, padded to 12
          Text(1105, 365, 9, "D13", 10), Text(2204, 365, 9, "D16", 10),
          // 12.0 m is row 21, the weight row 22
          Text(6, 1885, 8, "12.0", 10), Text(2204, 1885, 11, "2", 10), Text(1105, 1965, 7, "0.014", 10),
          // the grand total one line up, on line 24
          Text(6, 2125, 1, "鉄筋総重量t", 12), Text(1105, 2125, 7, "0.051 ton", 12)})
        EXPECT_TRUE(Has(p, call)) << call;
    EXPECT_FALSE(Contains(p, "line 3299,190 3299,2200"));
    EXPECT_FALSE(Contains(p, "line 3299,270"));  // no rule after the last column
    EXPECT_FALSE(Contains(p, ",2190 "));         // no line 25 rule
    // the reference weights, ratios and the total reference are not printed
    for (const char* text : {"定尺重量/実", "比率％Up", "鉄筋総重量/実", "7.69%", "4.08%", "0.049", "0.013"})
        EXPECT_FALSE(Contains(p, text)) << text;
}

TEST(ResultEditorPrintTest, AGridNeverFilledPrintsAnEmptyStockSheet) {
    const auto pages = Draw(StockGridSheets({}, "物件"));
    ASSERT_EQ(pages.size(), 1u);
    // one column of 3298 over the whole width: no rules between columns, only rule 24 ends at 2110
    EXPECT_TRUE(Has(pages[0], Rule(2, 270, 3300, 270, 2)));
    EXPECT_TRUE(Has(pages[0], Rule(3300, 350, 3300, 350, 2)));
    EXPECT_EQ(std::count_if(pages[0].begin(), pages[0].end(),
                            [](const std::string& c) { return c.find(",2110 pen") != std::string::npos; }),
              1);
    EXPECT_TRUE(Has(pages[0], Text(3304, 2125, 13, "ton", 12)));
    EXPECT_TRUE(Has(pages[0], Text(99, 127, 0, kStockGridTitle, 12)));
}

// A weld grid of `parts` part lines on rows 3.., each one weld of the first of `kinds` kinds,
// the parts named 柱, 梁, 壁 and 床 in turn.
WeldGrid Welds(int parts, int kinds) {
    std::string grades = ",,", labels = ",,", total = "圧接計,,";
    for (int k = 0; k < kinds; ++k) {
        grades += "SD295,";
        labels += "D" + std::to_string(10 + k) + ",";
        total += k == 0 ? std::to_string(parts) + ".0," : ",";
    }
    std::string file = "物件,\r\n" + grades + "\r\n" + labels + "\r\n";
    const char* names[] = {"柱", "梁", "壁", "床"};
    for (int i = 0; i < parts; ++i) {
        file += std::string(i == 0 ? "1F" : "") + "," + names[i % 4] + ",1.0,";
        for (int k = 1; k < kinds; ++k) file += ",";
        file += "\r\n";
    }
    return WeldGridOf(file + total + "\r\n\r\n");
}

// Two kinds and the total column: 5 columns printed as 8 of 3298 / 8 = 412; 41 lines of
// 2090 / 41 = 50; bottom edge 2380 - 100 - 50 = 2230; texts 190 / 20 = 9 below their line.
TEST(ResultEditorPrintTest, AWeldSheetHasAtLeastEightColumnsAndItsHeaderRows) {
    const WeldGrid g = Welds(2, 2);
    ASSERT_EQ(g.TotalRow, 5);
    const auto pages = Draw(WeldGridSheets(g, "物件"));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& p = pages[0];
    for (const std::string& call :
         {Rule(2, 190, 3299, 190, 6), Rule(3299, 190, 3299, 2229, 6), Rule(414, 240, 414, 2190, 2),
          Rule(2886, 240, 2886, 2190, 2), Rule(2, 240, 3300, 240, 2), Rule(414, 290, 3300, 290, 2),
          Rule(2, 340, 3300, 340, 2), Rule(2, 2140, 3300, 2140, 2), Text(99, 127, 0, kWeldGridTitle, 12),
          Text(6, 199, 0, "物件", 10),
          // header rows padded to 10; the row-total column holds "  計"
          Text(830, 249, 5, "SD295", 10), Text(1242, 299, 7, "D11", 10), Text(1654, 299, 8, "計", 10),
          // part rows from line 3 padded to 12
          Text(6, 349, 10, "1F", 10), Text(418, 349, 10, "柱", 10), Text(830, 349, 11, "1", 10),
          Text(1654, 349, 11, "1", 10), Text(6, 449, 6, "圧接計", 10), Text(830, 449, 11, "2", 10),
          // the subtotals below
          Text(6, 499, 8, "(柱)", 10), Text(6, 549, 8, "(梁)", 10)})
        EXPECT_TRUE(Has(p, call)) << call;
    EXPECT_FALSE(Contains(p, "line 3298,240"));  // 7 rules between 8 columns
    EXPECT_FALSE(Contains(p, ",2190 3300,2190"));
    EXPECT_FALSE(Contains(p, "line 414,340"));
}

// Eleven kinds and the total column: 14 columns of 3298 / 14 = 235, texts padded to 8, font 9.
// 40 part rows, the total on row 43: rows 3..45 are 43 lines, 37 on the first sheet.
TEST(ResultEditorPrintTest, WeldRowsGoOnSheetsOfThirtySevenEachWithTheHeaders) {
    const WeldGrid g = Welds(40, 11);
    ASSERT_EQ(g.TotalRow, 43);
    const auto pages = Draw(WeldGridSheets(g, "物件"));
    ASSERT_EQ(pages.size(), 2u);
    for (const std::vector<std::string>& p : pages) {
        EXPECT_TRUE(Has(p, Text(6, 199, 0, "物件", 10)));
        EXPECT_TRUE(Has(p, Text(476, 299, 3, "D10", 9)));
        EXPECT_TRUE(Has(p, Text(3061, 299, 4, "計", 9)));  // column 13
        EXPECT_TRUE(Has(p, Rule(237, 240, 237, 2190, 2)));
    }
    EXPECT_TRUE(Has(pages[0], Text(6, 349, 6, "1F", 9)));
    EXPECT_TRUE(Has(pages[0], Text(241, 2149, 6, "柱", 9)));  // row 39, the 37th part, on line 39
    // row 40, the 38th part, opens the second sheet on line 3
    EXPECT_TRUE(Has(pages[1], Text(241, 349, 6, "梁", 9)));
    EXPECT_TRUE(Has(pages[1], Text(6, 499, 2, "圧接計", 9)));
    EXPECT_TRUE(Has(pages[1], Text(476, 499, 7, "40", 9)));  // the 9 of a weld cell stay
    EXPECT_TRUE(Has(pages[1], Text(6, 549, 4, "(柱)", 9)));
    EXPECT_TRUE(Has(pages[1], Text(6, 599, 4, "(梁)", 9)));
    EXPECT_FALSE(Contains(pages[1], "(壁)"));  // only two rows below the total
    EXPECT_FALSE(Contains(pages[1], "1F"));
}

TEST(ResultEditorPrintTest, TheSheetCountFollowsTheRowsUpToTwoBelowTheTotal) {
    struct Case {
        int32_t totalRow;
        std::size_t sheets;
    };
    // rows 3 .. total + 2 are `total` rows
    for (const Case k : {Case{0, 1}, Case{37, 1}, Case{38, 2}, Case{74, 2}, Case{75, 3}}) {
        WeldGrid g;
        g.Cells.assign(static_cast<std::size_t>(k.totalRow) + 10, std::vector<std::string>(kWeldColumns));
        g.TotalRow = k.totalRow;
        EXPECT_EQ(WeldGridSheets(g, "物件").size(), k.sheets) << k.totalRow;
    }
    EXPECT_EQ(Draw(WeldGridSheets(WeldGrid{}, "物件")).size(), 1u);
}

}  // namespace
}  // namespace tesk
