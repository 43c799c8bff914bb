#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/calc/CalcSettings.h"
#include "core/reports/Level3Quantities.h"
#include "core/reports/Level3Rebar.h"
#include "core/reports/ReportHooks.h"
#include "core/results/LevelTotals.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"
#include "support/TextExtents.h"

namespace tesk {
namespace {

using test::HasCall;

// The member-type sheets on the 3310 x 2380 page (support/ReportCalls.h): the quantity sheets'
// line L at 52L + 199; the rebar sheets' 39 rows of 2090/39 = 53, line L at 53L + 196; the
// level-2 pages' 14 columns of 235, line L at 52L + 199.
const auto QuantityText = test::GroupText;
const auto QuantityX = test::GroupX;
std::string RebarText(int column, int line, const std::string& text, int size) {
    return test::TextCall(test::RebarX(column), 53 * line + 196, text, size);
}
std::string Level2Text(int column, int line, const std::string& text, int size) {
    return test::TextCall(235 * column + 6, 52 * line + 199, text, size);
}

class ReportFamiliesRunTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        savedVars = CalcVars();
        CalcMenu().Totals = std::make_unique<TotalTables>();
        CalcMenu().Cond.KgOutput = 1;
    }
    void TearDown() override {
        CalcVars() = savedVars;
        MemoReportFixture::TearDown();
    }

    // One footing F1 a floor: concrete of kind Fc21, bars of row 3 (D13) in kg, welds of D13.
    void WriteFooting(const std::string& name, const char* concrete, const char* bars) const {
        Level2Record r;
        r.Name.Set("F1");
        r.Q.Pieces = 1;
        r.Q.Concrete[0].Set(concrete);
        r.Q.Rebar[2].Set(bars);
        r.Q.Welds[0].Set("2.0");
        work.Write(name, CountedRecordsImage(std::vector<Level2Record>{r}));
    }

    // A record in the work's list: a sum of the level-2 files replaces it.
    static void MarkLevel2List() {
        Level2Record mark;
        mark.Name.Set("mark");
        CalcMenu().Work->Level2List = {mark};
    }
    static bool Level2ListMarked() {
        const auto& list = CalcMenu().Work->Level2List;
        return list.size() == 1 && list[0].Name.Sjis() == "mark";
    }

    // The memo's print run of the families on the panel, every conversion left out.
    MemoRunResult PrintRun(MemoPrintPanel panel) const {
        CalcUnitState conditions;
        conditions.CalcCond.KgOutput = 1;
        WriteRunConditionFiles(conditions, work.Path());
        panel.Page = 1;  // no page numbers
        MemoRunContext ctx{CalcMenu(), MemoStockState(), work.Path(), work.Path(), MemoPrint(), {}};
        MemoReportHooks hooks = DefaultMemoHooks();
        AddReportHooks(hooks);
        hooks[static_cast<std::size_t>(MemoReport::ConvertToStockLengths)] =
            [](MemoRunContext&, const MemoRunStep&) { return true; };
        return RunMemoPrint(panel, ctx, hooks);
    }

    // The calls of the run's pages whose title is `title`.
    static std::vector<std::vector<std::string>> PagesTitled(const MemoRunResult& run,
                                                             const std::string& title) {
        std::vector<std::vector<std::string>> found;
        for (const MemoPageDrawer& page : run.Pages) {
            test::RecordingCanvas c(3310, 2380);
            page(c);
            for (const std::string& text : c.texts)
                if (text == title) found.push_back(c.calls);
        }
        return found;
    }

    CalcUnitState savedVars;
};

// Each member-type routine with floor 2's cells on its sheet of the footings and their values
// before and after the floor's file changes.
struct MemberTypeCase {
    const char* what;
    std::function<std::optional<std::vector<ReportPage>>()> print;
    std::function<std::string(const std::string&)> value, percent;
    const char *before, *after;
};

// While the tables hold what the last sum made of unchanged files, the sheets take them as they
// are; a file written since makes them sum again. Floor 2 by hand: 1.25 of 2.50 and 10 of 20 kg
// are 50 per cent; made 3.75 and 30 kg, 75 per cent.
TEST_F(ReportFamiliesRunTest, MemberTypeSheetsSumOnlyWhenTheTablesAreNotCurrent) {
    const std::filesystem::path dir = work.Path();
    const std::vector<MemberTypeCase> cases{
        {"quantities", [dir] { return PrintLevel3Part(CalcMenu(), 1, {}, dir); },
         [](const std::string& t) { return QuantityText(QuantityX(2), 3, t, 7); },
         [](const std::string& t) { return QuantityText(QuantityX(4), 3, t, 7); }, "       1.25",
         "       3.75"},
        {"rebar", [dir] { return PrintLevel3PartRebar(CalcMenu(), 1, 1, 2, true, dir); },
         [](const std::string& t) { return RebarText(2, 3, t, 8); },
         [](const std::string& t) { return RebarText(24, 3, t, 8); }, "       10.00", "       30.00"},
    };
    for (const MemberTypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFooting("F-Level2_1.tes", "1.25", "10.00");
        WriteFooting("F-Level2_2.tes", "1.25", "10.00");
        ASSERT_TRUE(SumLevel2Totals(CalcMenu(), dir));
        MarkLevel2List();
        std::optional<std::vector<ReportPage>> pages = c.print();
        ASSERT_TRUE(pages);
        EXPECT_TRUE(Level2ListMarked());  // no level-2 file read
        ASSERT_EQ(pages->size(), 1u);
        std::vector<std::string> calls = test::ReportCalls(pages->at(0));
        EXPECT_TRUE(HasCall(calls, c.value(c.before)));
        EXPECT_TRUE(HasCall(calls, c.percent(" 50.0")));

        WriteFooting("F-Level2_2.tes", "3.75", "30.00");
        pages = c.print();
        ASSERT_TRUE(pages);
        EXPECT_FALSE(Level2ListMarked());
        ASSERT_EQ(pages->size(), 1u);
        calls = test::ReportCalls(pages->at(0));
        EXPECT_TRUE(HasCall(calls, c.value(c.after)));
        EXPECT_TRUE(HasCall(calls, c.percent(" 75.0")));
    }
}

// A whole run of the level-4, member-type and level-2 families: the sheets come after the
// level-4 rebar page has written into the tables, and floor 2's file is spelled in other case.
TEST_F(ReportFamiliesRunTest, ARunDrawsTheMemberTypeSheetsAndLevelTwoPagesOfTheFiles) {
    WriteFooting("F-Level2_1.tes", "1.25", "10.00");
    WriteFooting("f-level2_2.TES", "1.25", "10.00");
    MemoPrintPanel panel;
    panel.Level4 = panel.Level3Part = panel.Level2 = true;
    const MemoRunResult run = PrintRun(panel);
    ASSERT_TRUE(run.Done);
    EXPECT_TRUE(messages.Texts().empty());
    const auto pagesTitled = [&run](const std::string& title) { return PagesTitled(run, title); };
    const std::vector<std::vector<std::string>> part = pagesTitled("物件・部位別集計表[ 基礎 ]");
    ASSERT_EQ(part.size(), 2u);  // the quantities, then the rebar and welds
    // 1.25 on each floor, 2.50 in all; 10 kg on each floor of 20; two welds of four.
    for (int line : {2, 3}) {
        EXPECT_TRUE(HasCall(part[0], QuantityText(QuantityX(2), line, "       1.25", 7)));
        EXPECT_TRUE(HasCall(part[0], QuantityText(QuantityX(4), line, " 50.0", 7)));
        EXPECT_TRUE(HasCall(part[1], RebarText(2, line, "       10.00", 8)));
        EXPECT_TRUE(HasCall(part[1], RebarText(24, line, " 50.0", 8)));
    }
    EXPECT_TRUE(HasCall(part[0], QuantityText(QuantityX(0), 4, "種類別計", 9)));
    EXPECT_TRUE(HasCall(part[0], QuantityText(QuantityX(2), 4, "       2.50", 7)));
    EXPECT_TRUE(HasCall(part[1], RebarText(0, 17, " Kg計", 9)));
    EXPECT_TRUE(HasCall(part[1], RebarText(22, 17, "       20.00", 8)));
    EXPECT_TRUE(HasCall(part[1], RebarText(2, 22, "           2", 8)));
    EXPECT_TRUE(HasCall(part[1], RebarText(2, 37, "           4", 8)));

    for (const char* floor : {"1F", "2F"}) {
        SCOPED_TRACE(floor);
        const std::string title = std::string("物件・部位別階別集計表  [ ") + floor + "/基礎 ]";
        const std::vector<std::vector<std::string>> level2 = pagesTitled(title);
        ASSERT_EQ(level2.size(), 3u);  // concrete (no formwork kind), rebar, welds
        EXPECT_TRUE(HasCall(level2[0], Level2Text(0, 2, "F1", 9)));
        EXPECT_TRUE(HasCall(level2[0], Level2Text(2, 2, "      1.25", 9)));
        EXPECT_TRUE(HasCall(level2[1], Level2Text(2, 2, "     10.00", 8)));
        EXPECT_TRUE(HasCall(level2[2], Level2Text(2, 2, "       2.0", 8)));
    }
}

// A footing of 3,436,036.75 kg of bars in 999.00 m3 of concrete on floor 1: both level-4
// totals prints print it. Its sheets show the rebar per concrete, 3,436,036.75 / 999 =
// 3,439.476.. kg/m3, as 3,439.48 at column 36 on the footing's or floor's line 2 and on the
// total line 17 (the sheet's column c at x = 84c + 6, its line L at y = 58L + 205).
TEST_F(ReportFamiliesRunTest, BothLevelFourTotalsPrintAFigureOfMillionsOfKilograms) {
    WriteFooting("F-Level2_1.tes", "999.00", "3436036.75");
    MemoPrintPanel panel;
    panel.Level4 = panel.Level4ByFloor = true;
    const MemoRunResult run = PrintRun(panel);
    ASSERT_TRUE(run.Done);
    EXPECT_TRUE(messages.Texts().empty());
    for (const char* title : {"物件・部位別総集計表", "物件・階別総集計表"}) {
        SCOPED_TRACE(title);
        const std::vector<std::vector<std::string>> pages = PagesTitled(run, title);
        // The sheet, the concrete page and the rebar page.
        ASSERT_EQ(pages.size(), 3u);
        for (int line : {2, 17})
            EXPECT_TRUE(HasCall(pages[0], test::TextCall(84 * 36 + 6, 58 * line + 205, "  3,439.48", 7)));
        EXPECT_TRUE(HasCall(pages[0], test::TextCall(84 * 8 + 6, 58 * 17 + 205, "3,436,036.75", 7)));
    }
}

// 40 floors, each with a footing of 6,188.00 m3 of concrete, 34,330.00 m2 of formwork,
// 27,026.42 kg of D13 bars, 3,975 welds and 27,026.42 of every earthwork item: the building's
// totals are 247,520.00 m3, 1,373,200.00 m2, 1,081,056.80 kg and 159000 welds. On a page of
// 3310 x 2380 dots at 288 an inch (a byte of n points 2n wide) no figure of the level-4 prints
// and of the level-3 sheets, which draw their figures alike, runs into a rule; the one-sheet
// table's formwork total of 12 bytes, 168 wide at its 7 points, takes 6 (144) in the
// 2 * 84 - 4 - 4 = 160 of its cell, in its place at column 5 of the total line 17.
TEST_F(ReportFamiliesRunTest, TheTotalsPrintsOfFortyFloorsKeepEveryFigureInsideItsCell) {
    CalcMenu().FloorCount = 40;
    for (int f = 1; f <= 40; ++f) {
        Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
        Level2Record r;
        r.Name.Set("F1");
        r.Q.Pieces = 1;
        r.Q.Concrete[0].Set("6188.00");
        r.Q.Formwork[0].Set("34330.00");
        r.Q.Rebar[2].Set("27026.42");
        r.Q.Welds[0].Set("3975.0");
        for (auto& item : r.Q.Earthwork) item.Set("27026.42");
        work.Write("F-Level2_" + std::to_string(f) + ".tes",
                   CountedRecordsImage(std::vector<Level2Record>{r}));
    }
    MemoPrintPanel panel;
    panel.Level4 = panel.Level4ByFloor = panel.Level3 = panel.Level3Part = true;
    const MemoRunResult run = PrintRun(panel);
    ASSERT_TRUE(run.Done);
    EXPECT_TRUE(messages.Texts().empty());
    ASSERT_GE(run.Pages.size(), 50u);
    std::vector<std::string> crossed;
    bool shrunk = false;
    for (const MemoPageDrawer& page : run.Pages) {
        test::RecordingCanvas c(3310, 2380, 288);
        page(c);
        for (const std::string& text : test::TextsOnVerticalRules(c, 0, test::IsFigure))
            crossed.push_back(text);
        shrunk = shrunk || HasCall(c.calls, test::TextCall(84 * 5 + 6, 58 * 17 + 205, "1,373,200.00", 6));
    }
    EXPECT_EQ(crossed, std::vector<std::string>{});
    EXPECT_TRUE(shrunk);
}

}  // namespace
}  // namespace tesk
