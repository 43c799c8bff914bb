#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/results/CheckListOutput.h"
#include "support/CheckTablesFixture.h"
#include "support/RecordingCanvas.h"
#include "support/TextExtents.h"

namespace tesk {
namespace {

class CheckListOutputTest : public test::CheckTablesFixture {
  protected:
    // Only the first page, drawn on the default 1000 x 800 canvas.
    static test::RecordingCanvas Draw(const std::vector<CheckListPage>& pages, std::size_t page) {
        test::RecordingCanvas c;
        pages.at(page)(c);
        return c;
    }
    static bool Has(const test::RecordingCanvas& c, const std::string& call) {
        return std::find(c.calls.begin(), c.calls.end(), call) != c.calls.end();
    }
    // A table of `kind` with `floors` floor rows whose first cell names the floor.
    static CheckTable Floors(CheckTableKind kind, int floors, int columns) {
        CheckTable t;
        t.Kind = kind;
        t.Cells.assign(static_cast<std::size_t>(floors + 8),
                       std::vector<std::string>(static_cast<std::size_t>(columns)));
        for (int f = 1; f <= floors; ++f)
            t.Cells[static_cast<std::size_t>(f + 2)][0] = "F" + std::to_string(f);
        return t;
    }
};

// On 1000 x 800: W 990, H 700, unit 88, x0 0, y0 58, line height 16, text top 60, text left 1.
TEST_F(CheckListOutputTest, QuantityPageFrameRulesAndCells) {
    const std::optional<CheckTable> t = ShowQuantityTable(CalcMenu(), CheckTableKind::Concrete);
    ASSERT_TRUE(t);
    const std::vector<CheckListPage> pages = CheckListPages(*t, "物件");
    ASSERT_EQ(pages.size(), 1u);
    const test::RecordingCanvas c = Draw(pages, 0);
    // Column width 990 / 22 = 45; bottom 800 - 100 - 16 - 1 = 683.
    for (const char* call : {
             "text 1,39 \"物件\" font 10 000000",
             "text 1,684 \"物件\" font 10 000000",
             "line 0,58 989,58 pen 000000 w4",
             "line 989,58 989,683 pen 000000 w4",
             "line 989,683 0,683 pen 000000 w4",
             "line 0,683 0,58 pen 000000 w4",
             "line 45,58 45,683 pen 000000 w4",    // rule 1, thick
             "line 135,58 135,683 pen 000000 w1",  // rule 3
             "line 765,58 765,683 pen 000000 w4",  // rule 17
             "line 855,58 855,683 pen 000000 w4",  // rule 19
             "line 0,90 990,90 pen 000000 w4",     // rule 2
             "line 0,106 990,106 pen 000000 w1",
             "line 0,634 990,634 pen 000000 w4",  // rule 36
             "line 0,650 855,650 pen 000000 w4",  // rule 37 to 19 columns
             "text 316,76 \"     柱\" font 8 000000",
             "text 1,108 \"      1F\" font 8 000000",
             "text 316,108 \"   20.00\" font 8 000000",
             "text 766,108 \"        20.00\" font 8 000000",  // the wide total column
             "text 766,636 \"  30.00\" font 8 000000",
             "text 766,652 \"   100%\" font 8 000000",
         })
        EXPECT_TRUE(Has(c, call)) << call;
    // No rule 18: page columns 17 and 18 are one wide column.
    EXPECT_FALSE(Has(c, "line 810,58 810,683 pen 000000 w1"));
    EXPECT_FALSE(Has(c, "line 810,58 810,683 pen 000000 w4"));
}

TEST_F(CheckListOutputTest, ThirtyThreeFloorsAPage) {
    struct Case {
        int floors;
        std::size_t pages;
    };
    for (const Case& k : {Case{33, 1}, Case{34, 2}, Case{100, 4}}) {
        const CheckTable t = Floors(CheckTableKind::MemberCounts, k.floors, 21);
        EXPECT_EQ(CheckListPages(t, "物件").size(), k.pages) << k.floors;
    }
    // Floor 34 heads the second page, floor 100 stands alone on the fourth.
    const test::RecordingCanvas second =
        Draw(CheckListPages(Floors(CheckTableKind::MemberCounts, 34, 21), "x"), 1);
    EXPECT_TRUE(Has(second, "text 1,108 \"     F34\" font 8 000000"));
    EXPECT_FALSE(Has(second, "text 1,108 \"      F1\" font 8 000000"));
    const test::RecordingCanvas last =
        Draw(CheckListPages(Floors(CheckTableKind::MemberCounts, 100, 21), "x"), 3);
    int floorTexts = 0;
    for (const std::string& call : last.calls)
        if (call.find("\"      F") != std::string::npos || call.find("\"     F") != std::string::npos ||
            call.find("\"    F") != std::string::npos)
            ++floorTexts;
    EXPECT_EQ(floorTexts, 1);
    EXPECT_TRUE(Has(last, "text 1,108 \"    F100\" font 8 000000"));
}

TEST_F(CheckListOutputTest, CountAndSizeLayouts) {
    // Counts: 18 columns of 55; rule 37 runs past the frame to 19 columns.
    const test::RecordingCanvas counts =
        Draw(CheckListPages(Floors(CheckTableKind::MemberCounts, 2, 21), "x"), 0);
    EXPECT_TRUE(Has(counts, "line 0,650 1045,650 pen 000000 w4"));
    EXPECT_TRUE(Has(counts, "line 110,58 110,683 pen 000000 w4"));  // rule 2, thick
    EXPECT_TRUE(Has(counts, "line 935,58 935,683 pen 000000 w1"));  // rule 17

    // Sizes: rules 1..15, horizontal rules end at 15 columns; the averages right of them.
    CheckTable sizes = Floors(CheckTableKind::MemberSizes, 2, 18);
    sizes.Cells[3][5] = "     12.50";
    sizes.Cells[6][5] = "     12.50";
    sizes.Averages[0] = {"平均ｽﾗﾌﾞ厚", "150(mm)=1.88/12.50"};
    sizes.Averages[4] = {"平均小梁ｻｲｽﾞ", "###角=√0.00/0.00"};
    const test::RecordingCanvas s = Draw(CheckListPages(sizes, "x"), 0);
    EXPECT_TRUE(Has(s, "line 165,58 165,683 pen 000000 w4"));  // rule 3, thick
    EXPECT_TRUE(Has(s, "line 825,58 825,683 pen 000000 w1"));  // rule 15
    EXPECT_FALSE(Has(s, "line 880,58 880,683 pen 000000 w1"));
    EXPECT_TRUE(Has(s, "line 0,650 825,650 pen 000000 w4"));
    EXPECT_TRUE(Has(s, "line 0,106 825,106 pen 000000 w1"));
    // Grid column 5 is page column 3; bodies and totals 10 wide.
    EXPECT_TRUE(Has(s, "text 166,108 \"     12.50\" font 8 000000"));
    EXPECT_TRUE(Has(s, "text 166,636 \"     12.50\" font 8 000000"));
    // x = 825 + 1 + 990 / 54 = 844; rows 4, 5 and 16, 17.
    EXPECT_TRUE(Has(s, "text 844,124 \"平均ｽﾗﾌﾞ厚\" font 8 000000"));
    EXPECT_TRUE(Has(s, "text 844,140 \"150(mm)=1.88/12.50\" font 8 000000"));
    EXPECT_TRUE(Has(s, "text 844,316 \"平均小梁ｻｲｽﾞ\" font 8 000000"));
    EXPECT_TRUE(Has(s, "text 844,332 \"###角=√0.00/0.00\" font 8 000000"));
}

// Headings and figures of every layout end short of the next rule: a long one in a smaller font.
TEST_F(CheckListOutputTest, EveryTextStaysInsideItsCell) {
    CheckTable sizes = ShowMemberSizes(CalcMenu(), false, work.Path());
    sizes.Cells[3][9] = "1234567.89";  // grid column 9 is page column 7, 55 wide
    sizes.Averages[0] = {"平均ｽﾗﾌﾞ厚", "150(mm)=1.88/12.50"};
    CheckTable counts = Floors(CheckTableKind::MemberCounts, 2, 21);
    counts.Cells[3][5] = "123456789";
    const std::optional<CheckTable> concrete = ShowQuantityTable(CalcMenu(), CheckTableKind::Concrete);
    ASSERT_TRUE(concrete);
    for (const CheckTable& t : {sizes, counts, *concrete}) {
        const test::RecordingCanvas c = Draw(CheckListPages(t, "物件"), 0);
        EXPECT_EQ(test::TextsOnVerticalRules(c), std::vector<std::string>{}) << static_cast<int>(t.Kind);
    }
    // "壁(開口控除)", 12 bytes at 16 / 3 a point: 64 wide at 8, 48 at 6, in 440 - 1 - 386 = 53;
    // the next heading in 8 again.
    const test::RecordingCanvas c = Draw(CheckListPages(sizes, "物件"), 0);
    EXPECT_TRUE(Has(c, "text 386,76 \"壁(開口控除)\" font 6 000000"));
    EXPECT_TRUE(Has(c, "text 496,76 \"地中大梁\" font 8 000000"));
}

TEST_F(CheckListOutputTest, CsvOfEachLayoutByteForByte) {
    struct Case {
        CheckTableKind kind;
        int columns;
        const char* file;
        int emptyRowCommas;
    };
    for (const Case& k :
         {Case{CheckTableKind::Welds, 24, "物件チェックリスト(圧接).csv", 21},
          Case{CheckTableKind::MemberCounts, 21, "物件チェックリスト(部材数).csv", 19},
          Case{CheckTableKind::MemberSizes, 18, "物件チェックリスト（部材面積、部材長さ）.csv", 16}}) {
        CheckTable t;
        t.Kind = k.kind;
        t.Cells.assign(2, std::vector<std::string>(static_cast<std::size_t>(k.columns)));
        t.Cells[0][0] = "  A";
        t.Cells[0][2] = "spacer";  // left out by every layout
        t.Cells[0][3] = "B";
        ASSERT_TRUE(WriteCheckListCsv(t, "物件", work.Path())) << k.file;
        const std::string commas(static_cast<std::size_t>(k.emptyRowCommas), ',');
        // "  A", the empty column 1, "B" and the rest empty.
        const std::string row0 = "  A,," + std::string("B,") + commas.substr(3);
        EXPECT_EQ(work.Read(k.file), Utf8ToSjis("物件\r\n\r\n" + row0 + "\r\n" + commas + "\r\n")) << k.file;
        // The file written, with its folder.
        EXPECT_EQ(messages.LastText(), (work.Path() / k.file).string() + " を作成しました。");
    }
}

TEST_F(CheckListOutputTest, QuantityCsvHasALinePerGridRow) {
    const std::optional<CheckTable> t = ShowQuantityTable(CalcMenu(), CheckTableKind::Concrete);
    ASSERT_TRUE(t);
    ASSERT_TRUE(WriteCheckListCsv(*t, "物件", work.Path()));
    const std::string text = SjisToUtf8(work.Read("物件チェックリスト(コンクリート).csv"));
    // The caption, an empty line, 2 + 8 grid rows.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_NE(text.find("\r\n      1F,100.00,"), std::string::npos);
}

TEST_F(CheckListOutputTest, NoTableChosenPrintsAndWritesNothing) {
    const CheckTable none;
    EXPECT_TRUE(CheckListPages(none, "物件").empty());
    EXPECT_FALSE(WriteCheckListCsv(none, "物件", work.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CheckListOutputTest, ProjectNameNoFileNameIsRefused) {
    const CheckTable t = Floors(CheckTableKind::MemberCounts, 1, 21);
    EXPECT_FALSE(WriteCheckListCsv(t, "a/b", work.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
    EXPECT_NE(messages.LastText().find(kBadFileNameMessage), std::string::npos);
}

}  // namespace
}  // namespace tesk
