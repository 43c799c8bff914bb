#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reports/Level1Pages.h"
#include "support/Level1Rows.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"
#include "support/TextExtents.h"

namespace tesk {
namespace {

using test::HasCall;
using test::HasCallWith;
std::vector<std::string> Calls(const ReportPage& p) { return test::ReportCalls(p, 2480, 3508); }

using test::Level1Row;

// A portrait page of 2480 x 3508: W 2380, H 3408, U 211, X0 2480 - 2380 + 50 = 150, Y0 284;
// 10 columns of (2380 - 150)/10 = 223, 61 rows of 3124/61 = 51, Hb 3508 - 100 - 51 = 3357.
// A text of column c at x = 211/60 + 223c + 150 = 223c + 153, line j at y = 51j + 284/20 + 284
// = 51j + 298; a member's name at half that offset, 51j + 291.
std::string Text(int column, int y, const std::string& text, int size) {
    return test::TextCall(223 * column + 153, y, text, size);
}

class Level1PagesTest : public test::MemoReportFixture {
  protected:
    static Level1Items Items(std::initializer_list<int> ticked) {
        Level1Items items{};
        for (int i : ticked) items[static_cast<std::size_t>(i)] = true;
        return items;
    }
    static std::vector<Level1Record> Rows() {
        return {Level1Row(0, "F1", "", "", "1800x1800", "", "", ""),
                Level1Row(101, "コンクリート", "Fc21", "", "1.8*1.8*0.5", "=1.8*1.8*0.5", "1.62", "0.0"),
                Level1Row(2101, "主筋", "D13", "D13", "1.7*12", "=1.7*12", "0.00", "2.0"),
                Level1Row(801, "根伐", "", "", "2*2*1", "=2*2*1", "0.00", "0.0"),
                Level1Row(505, "下5", "", "", "1*1", "=1*1", "1.00", "0.0"),
                Level1Row(0, "F2", "", "", "1000x1000", "", "", ""),
                Level1Row(101, "コンクリート", "Fc21", "", "1*1*0.5", "=1*1*0.5", "0.00", "0.0")};
    }
    void WriteFile(const std::vector<Level1Record>& rows) {
        work.Write(Level1FileName(1, 1), CountedRecordsImage(rows));
    }
};

TEST_F(Level1PagesTest, SelectionOfFilledRowsOfTickedFamilies) {
    const auto names = [](const std::vector<Level1Record>& rows) {
        std::vector<std::string> out;
        for (const Level1Record& r : rows) out.push_back(r.ItemName.Text());
        return out;
    };
    // F2 has no filled row: no header; 根伐 is empty; the joint count alone fills the bar row.
    EXPECT_EQ(names(Level1Selection(Rows(), Items({0, 12}))),
              (std::vector<std::string>{"F1", "コンクリート", "主筋"}));
    EXPECT_EQ(names(Level1Selection(Rows(), Items({12}))), (std::vector<std::string>{"F1", "主筋"}));
    EXPECT_EQ(names(Level1Selection(Rows(), Items({4}))), (std::vector<std::string>{"F1", "下5"}));
    EXPECT_TRUE(Level1Selection(Rows(), Items({})).empty());
}

TEST_F(Level1PagesTest, PortraitPagesOfFiftyNineLines) {
    WriteFile(Rows());
    std::optional<std::vector<ReportPage>> pages = PrintLevel1(CalcMenu(), 1, 1, Items({0, 12}), work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    EXPECT_EQ((*pages)[0].Title, "物件・各部位計算式詳細  [ 1F/基礎 ]");
    std::vector<std::string> calls = Calls((*pages)[0]);
    EXPECT_EQ(AppState().PrintUnit, 211);
    EXPECT_TRUE(HasCall(calls, "line 150,284 2379,284 pen 000000 w2"));  // the frame
    EXPECT_TRUE(HasCall(calls, Text(4, 298, "計  算  式", 8)));
    EXPECT_TRUE(HasCall(calls, Text(0, 51 + 291, " F1", 9)));
    EXPECT_TRUE(HasCall(calls, "line 150,339 2380,339 pen 000000 w1"));  // 4 below row line 1
    EXPECT_TRUE(HasCall(calls, Text(0, 102 + 298, "コンクリート", 8)));
    EXPECT_TRUE(HasCall(calls, Text(8, 102 + 298, "1.62", 8)));
    EXPECT_TRUE(HasCall(calls, Text(7, 153 + 298, "=1.7*12", 8)));
    EXPECT_TRUE(HasCall(calls, Text(9, 153 + 298, "2.0", 8)));

    std::vector<Level1Record> many{Level1Row(0, "F1", "", "", "", "", "", "")};
    for (int i = 0; i < 59; ++i)
        many.push_back(Level1Row(101, "C" + std::to_string(i), "", "", "", "", "1.00", ""));
    WriteFile(many);
    pages = PrintLevel1(CalcMenu(), 1, 1, Items({0}), work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 2u);  // 60 lines: 59 and 1
    calls = Calls((*pages)[1]);
    EXPECT_TRUE(HasCall(calls, Text(0, 51 + 298, "C58", 8)));

    EXPECT_TRUE(PrintLevel1(CalcMenu(), 1, 1, Items({}), work.Path())->empty());
    EXPECT_TRUE(PrintLevel1(CalcMenu(), 1, 12, Items({0}), work.Path())->empty());
    work.Write(Level1FileName(1, 1), std::string("\x03\x00\x00\x00", 4));
    EXPECT_FALSE(PrintLevel1(CalcMenu(), 1, 1, Items({0}), work.Path()));
}

// A member's formula and figures wider than their cells at 8 points are drawn smaller, each
// inside its own cell; those that fit keep 8 points. On a 300-dpi page a character of 8 points
// is 16 dots wide and a column 223.
TEST_F(Level1PagesTest, ALongFormulaOrFigureStaysInsideItsCell) {
    const std::string formula = "2.00*1.50*0.50+2.00*1.50*0.50+2.00*1.50*0.50+2.00*1.50*0.50",
                      count = "=2.00*1.50*0.50", value = "123,456,789.50";
    WriteFile({Level1Row(0, "F1", "", "", "2000x1500", "", "", ""),
               Level1Row(101, "コンクリート", "Fc21", "", formula, count, value, "2.0"),
               Level1Row(102, "コンクリート", "Fc21", "", "1*1", "=1*1", "1.00", "0.0")});
    std::optional<std::vector<ReportPage>> pages = PrintLevel1(CalcMenu(), 1, 1, Items({0}), work.Path());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 1u);
    test::RecordingCanvas c(2480, 3508, 300);
    DrawReportPage(c, (*pages)[0], MemoPrint());
    EXPECT_EQ(test::TextsOnVerticalRules(c, 3), std::vector<std::string>{});
    for (const test::RecordedText& t : c.textBoxes) {
        if (t.text == formula || t.text == count || t.text == value) {
            EXPECT_LT(t.size, 8) << t.text;
        } else if (t.text == "=1*1" || t.text == "1.00" || t.text == "2.0") {
            EXPECT_EQ(t.size, 8) << t.text;
        }
    }
}

TEST_F(Level1PagesTest, EachPageIsAJobOfItsOwnOrientationAndTheNumbersRunOn) {
    WriteFile(Rows());
    std::optional<std::vector<ReportPage>> level1 =
        PrintLevel1(CalcMenu(), 1, 1, Items({0, 12}), work.Path());
    ASSERT_TRUE(level1);
    ASSERT_EQ(level1->size(), 1u);
    ReportPage landscape;
    landscape.Head();
    MemoRunContext ctx{CalcMenu(), MemoStockState(), work.Path(), work.Path(), MemoPrint(), {}};
    MemoPrint().PrintPageNumbers = 1;
    MemoPrint().PageStartNumber = 3;
    MemoPrint().PageCounter = 0;
    AddReportPages({landscape, landscape}, ctx);
    AddReportPages(*level1, ctx);
    ctx.ResetBeforeNextPage = true;
    AddReportPages({landscape}, ctx);
    ASSERT_EQ(ctx.Pages.size(), 4u);
    // One canvas for the whole run, as the print path draws it: every page opens and closes its
    // own job; numbers 3, 4, 5 run on through the portrait page and start again after the reset.
    test::RecordingCanvas c(2480, 3508);
    for (const MemoPageDrawer& page : ctx.Pages) page(c);
    std::vector<std::string> jobs;
    for (const std::string& call : c.calls)
        if (call.find(" doc") != std::string::npos)
            jobs.push_back(call);
        else if (call.find("\"No ") != std::string::npos)
            jobs.push_back(call.substr(call.find('"'), 15));
    EXPECT_EQ(jobs, (std::vector<std::string>{"begin doc landscape", "\"No          3\"", "end doc",
                                              "begin doc landscape", "\"No          4\"", "end doc",
                                              "begin doc portrait", "\"No          5\"", "end doc",
                                              "begin doc landscape", "\"No          3\"", "end doc"}));
    EXPECT_EQ(c.pages, 1);  // no page turned outside the jobs
}

}  // namespace
}  // namespace tesk
