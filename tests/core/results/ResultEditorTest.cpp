#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcSettings.h"
#include "core/results/MemoPrintRun.h"
#include "core/results/ResultEditor.h"
#include "core/state/ProjectState.h"
#include "support/Level1Rows.h"
#include "support/RecordBytes.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

TEST(ResultEditorTest, CellFormatters) {
    struct Case {
        const char* text;
        int kind;  // 1, 2 stock cells, 0 weld cells
        const char* shown;
    };
    const Case cases[] = {
        {"", 1, ""},
        {"0", 1, ""},
        {"0.000", 2, ""},
        {"1234", 1, "       1,234"},
        {"1234567", 1, "   1,234,567"},
        {"-1234567", 1, "  -1,234,567"},
        {"1,234", 1, "       1,234"},  // a shown text reads again
        {"   999", 1, "         999"},
        {"1234.5678", 2, "   1,234.568"},
        {"0.026", 2, "       0.026"},
        {"", 0, ""},
        {"0.0", 0, ""},
        {"1200", 0, "    1,200"},
        {"12.5", 0, "     12.5"},
        {"12.0", 0, "       12"},
        {"1,000.0", 0, "    1,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.kind));
        EXPECT_EQ(c.kind == 0 ? FormatWeldCell(c.text) : FormatTeiCell(c.text, c.kind), c.shown);
    }
    EXPECT_EQ(StripCommas(""), "0");
    EXPECT_EQ(StripCommas("  1,234,567"), "  1234567");
    EXPECT_EQ(EditedNumber("  1,234.5"), 1234.5);
    EXPECT_EQ(EditedNumber(""), 0.0);
    EXPECT_FALSE(EditedNumber("12a").has_value());
}

class ResultEditorFileTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        for (std::size_t i = 0; i < Defaults().TeiLengths.size(); ++i)
            Defaults().TeiLengths[i] = 3.5f + 0.5f * static_cast<float>(i);
        CalcMenu().Work->BukkenMainData.ProjectName.Set("物件");
        savedVars = CalcVars();
    }
    void TearDown() override {
        CalcVars() = savedVars;
        TotalsCsvFixture::TearDown();
    }
    void TeiFile(const char* prefix, int floor, std::size_t row, std::size_t stock, int32_t n) {
        TeiCountTable t{};
        t[row][stock] = n;
        work.Write(std::string(prefix) + "-Level2Tei_" + std::to_string(floor) + ".tes", TeiCountImage(t));
    }
    static std::string Cell(const EditCells& g, int row, int col) {
        return g[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    ResultEditorContext Context() { return {CalcMenu(), tei, work.Path(), work.Path()}; }

    StockLengthState tei;
    CalcUnitState savedVars;
};

// The lines of the stock lengths 3.5 .. 12.0 m: `count35` on the 3.5 m line, `count6` on the
// 6.0 m line, `zero` on the others.
std::string CountLines(const char* count35, const char* count6, const char* zero = "") {
    std::string out;
    const char* lengths[] = {"3.5", "4.0", "4.5", "5.0", "5.5",  "6.0",  "6.5",  "7.0",  "7.5",
                             "8.0", "8.5", "9.0", "9.5", "10.0", "10.5", "11.0", "11.5", "12.0"};
    for (int i = 0; i < 18; ++i)
        out += std::string(lengths[i]) + "," + (i == 0 ? count35 : i == 5 ? count6 : zero) + ",\r\n";
    return out;
}

TEST_F(ResultEditorFileTest, StockSummaryBuildsRecomputesWritesBackAndReadsAgain) {
    TeiFile("F", 1, 3, 0, 4);  // four 3.5 m bars of D13 on floor 1
    TeiFile("C", 2, 3, 5, 2);  // two 6.0 m bars on floor 2
    ResultEditorContext c = Context();
    const std::string built = BuildStockSummary(c);
    // (4 x 3.5 + 2 x 6.0) m x 0.995 kg/m = 25.87 kg = 0.026 t
    const std::string counts = CountLines("4", "2", "0");
    EXPECT_EQ(built, "物件,\r\n,SD295,\r\n,D13,\r\n,0.995,\r\n" + counts +
                         "定尺重量t,0.026,\r\n定尺重量/実,0.026,\r\n比率％Up,0.00%,\r\n"
                         "鉄筋総重量t,0.026,\r\n鉄筋総重量/実,0.026,\r\n比率％Up,0.00%,\r\n");

    EditCells g = StockGridOf(built);
    ASSERT_EQ(g.size(), 28u);
    ASSERT_EQ(g[0].size(), 101u);
    EXPECT_EQ(Cell(g, 1, 1), "SD295");
    EXPECT_EQ(Cell(g, 4, 1), "           4");
    EXPECT_EQ(Cell(g, 5, 1), "");  // zero counts stay empty
    EXPECT_EQ(Cell(g, 9, 1), "           2");
    EXPECT_EQ(Cell(g, 22, 1), "       0.026");
    EXPECT_EQ(Cell(g, 24, 1), "       0.00%");
    EXPECT_EQ(Cell(g, 25, 0), "鉄筋総重量t");

    g[4][1] = "10";
    ASSERT_TRUE(StockEnter(g, 4, 1));
    // (10 x 3.5 + 2 x 6.0) x 0.995 = 46.765 kg; against 0.026 t: +79.865 %, raised to 79.87
    EXPECT_EQ(Cell(g, 4, 1), "          10");
    EXPECT_EQ(Cell(g, 22, 1), "       0.047");
    EXPECT_EQ(Cell(g, 23, 1), "       0.026");
    EXPECT_EQ(Cell(g, 24, 1), "      79.87%");
    // the total 0.047 against 0.026: +80.769 %
    EXPECT_EQ(Cell(g, 25, 1), "       0.047");
    EXPECT_EQ(Cell(g, 26, 1), "       0.026");
    EXPECT_EQ(Cell(g, 27, 1), "      80.77%");
    g[9][1] = "0";
    ASSERT_TRUE(StockEnter(g, 9, 1));
    EXPECT_EQ(Cell(g, 9, 1), "");               // a count typed as 0 leaves the cell empty
    EXPECT_EQ(Cell(g, 22, 1), "       0.035");  // 35 m x 0.995 = 34.825 kg
    EXPECT_EQ(Cell(g, 24, 1), "      33.94%");  // +33.942 %

    const std::string saved = StockGridFile(g, "物件");
    EXPECT_EQ(saved,
              "物件\r\n,SD295,\r\n,D13,\r\n,0.995,\r\n" + CountLines("          10", "") +
                  "定尺重量t,       0.035,\r\n定尺重量/実,       0.026,\r\n比率％Up,      33.94%,\r\n"
                  "鉄筋総重量t,       0.035,\r\n鉄筋総重量/実,       0.026,\r\n比率％Up,      34.62%,\r\n");
    EXPECT_EQ(StockGridOf(saved), g);
}

TEST_F(ResultEditorFileTest, StockEnterOutsideTheCountsOrOnNoNumberChangesNothing) {
    ResultEditorContext c = Context();
    EditCells g = StockGridOf(BuildStockSummary(c));
    EXPECT_FALSE(StockEnter(g, 4, 1));  // no bars: no columns
    TeiFile("F", 1, 3, 0, 4);
    g = StockGridOf(BuildStockSummary(c));
    const EditCells before = g;
    for (auto [row, col] : {std::pair{3, 1}, {22, 1}, {4, 0}, {4, 2}}) EXPECT_FALSE(StockEnter(g, row, col));
    EXPECT_EQ(g, before);
    g[4][1] = "1x";
    EXPECT_FALSE(StockEnter(g, 4, 1));
    EXPECT_EQ(Cell(g, 22, 1), Cell(before, 22, 1));
}

TEST_F(ResultEditorFileTest, ABuildWithoutBarsShowsNoTotalRatio) {
    ResultEditorContext c = Context();
    const std::string built = BuildStockSummary(c);
    EXPECT_TRUE(built.ends_with("鉄筋総重量t,0.000,\r\n鉄筋総重量/実,0.000,\r\n比率％Up,,\r\n")) << built;
}

TEST_F(ResultEditorFileTest, TheTotalSumsEveryUsedColumnAndAZeroReferenceShowsNoRatio) {
    // 21 diameters of 1 kg/m, each weighing 1 t so far
    std::string file = "物件\r\n,";
    std::string dia = ",", unit = ",", weight = "定尺重量t,", ref = "定尺重量/実,";
    for (int c = 1; c <= 21; ++c) {
        file += "SD,";
        dia += "D" + std::to_string(c) + ",";
        unit += "1.000,";
        weight += "1.000,";
        ref += "1.000,";
    }
    file += "\r\n" + dia + "\r\n" + unit + "\r\n" + CountLines("", "") + weight + "\r\n" + ref +
            "\r\n比率％Up,\r\n鉄筋総重量t,21.000,\r\n鉄筋総重量/実,21.000,\r\n比率％Up,\r\n";
    EditCells g = StockGridOf(file);
    g[4][21] = "2";
    ASSERT_TRUE(StockEnter(g, 4, 21));
    // 2 x 3.5 m x 1 kg/m = 0.007 t in column 21; 20 + 0.007 against 21: -4.7286 %
    EXPECT_EQ(Cell(g, 22, 21), "       0.007");
    EXPECT_EQ(Cell(g, 25, 1), "      20.007");
    EXPECT_EQ(Cell(g, 27, 1), "      -4.73%");

    g[23][1] = "0";  // a reference typed as 0
    g[26][1] = "0";
    g[4][1] = "1";
    ASSERT_TRUE(StockEnter(g, 4, 1));
    EXPECT_EQ(Cell(g, 22, 1), "       0.004");  // 3.5 kg rounds to 0.004 t
    EXPECT_EQ(Cell(g, 24, 1), "");
    EXPECT_EQ(Cell(g, 27, 1), "");
}

TEST_F(ResultEditorFileTest, WeldSummaryBuildsRecomputesWritesBackAndReadsAgain) {
    TCalcMenu& m = CalcMenu();
    Defaults().BarGradeNames[1] = "SD295";
    Defaults().BarGradeNames[2] = "SD345";
    Defaults().ZatsuNames[0] = "雑,1";  // a name that needs quoting
    m.GasStrings.Labels.Slots[1].Set("D16");
    m.GasStrings.Labels.Slots[24].Set("D13/D16");
    TotalTables& t = *m.Totals;
    t.WeldByTypeFloor[0][1][0] = "2.0";   // 1F 基礎
    t.WeldByTypeFloor[3][1][0] = "1.0";   // 1F 地中梁
    t.WeldByTypeFloor[4][1][0] = "0.5";   //    and its 地中小梁
    t.WeldByTypeFloor[5][2][1] = "3.0";   // 2F 柱
    t.WeldByTypeFloor[6][2][24] = "4.0";  // 2F 梁
    t.WeldByTypeFloor[7][2][24] = "1.5";  //    and its 小梁
    t.WeldByTypeFloor[11][2][0] = "1.0";  // 2F miscellaneous group 1
    const std::string built = BuildWeldSummary(m);
    EXPECT_EQ(built,
              "物件,\r\n,,SD295,SD345,\r\n,,D13,D16,D13/D16,\r\n"
              "1F,基礎,2.0,,,\r\n,地中梁,1.5,,,\r\n2F,柱,,3.0,,\r\n,梁,,,5.5,\r\n,\"雑,1\",1.0,,,\r\n"
              "圧接計,,4.5,3.0,5.5,\r\n");
    EXPECT_EQ(t.WeldByTypeFloor[6][2][24], "5.5");  // merged in the table

    WeldGrid g = WeldGridOf(built);
    ASSERT_EQ(g.TotalRow, 8);
    ASSERT_EQ(g.TotalColumn, 5);
    ASSERT_EQ(g.Cells.size(), 19u);
    ASSERT_EQ(g.Cells[0].size(), 60u);
    const auto cell = [&g](int row, int col) {
        return g.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    };
    EXPECT_EQ(cell(2, 5), "  計");
    EXPECT_EQ(cell(7, 1), "雑,1");
    EXPECT_EQ(cell(3, 2), "        2");
    EXPECT_EQ(cell(4, 5), "      1.5");
    EXPECT_EQ(cell(8, 5), "       13");  // 2 + 1.5 + 3 + 5.5 + 1
    const std::vector<std::vector<const char*>> subtotals{
        {"(柱)", "", "", "        3", "", "        3"},
        {"(梁)", "", "      1.5", "", "      5.5", "        7"},
        {"(他)", "", "        3", "", "", "        3"},
    };
    for (std::size_t i = 0; i < subtotals.size(); ++i)
        for (std::size_t q = 0; q < subtotals[i].size(); ++q)
            EXPECT_EQ(cell(static_cast<int>(9 + i), static_cast<int>(q)), subtotals[i][q]) << i << " " << q;
    EXPECT_EQ(cell(12, 0), "");

    g.Cells[6][4] = "10";
    ASSERT_TRUE(WeldEnter(g, 6, 4));
    EXPECT_EQ(cell(6, 4), "       10");
    EXPECT_EQ(cell(6, 5), "       10");
    EXPECT_EQ(cell(8, 4), "       10");
    EXPECT_EQ(cell(8, 5), "     17.5");   // 4.5 + 3 + 10
    EXPECT_EQ(cell(9, 4), "");            // (柱) has none of it
    EXPECT_EQ(cell(10, 4), "       10");  // (梁)
    EXPECT_EQ(cell(10, 5), "     11.5");
    for (auto [row, col] : {std::pair{2, 2}, {8, 2}, {9, 3}, {3, 1}, {3, 5}})
        EXPECT_FALSE(WeldEnter(g, row, col));

    const std::string saved = WeldGridFile(g, "物件");
    EXPECT_EQ(saved,
              "物件\r\n,,SD295,SD345,,\r\n,,D13,D16,D13/D16,\r\n"
              "1F,基礎,        2,0,0,\r\n,地中梁,      1.5,0,0,\r\n2F,柱,0,        3,0,\r\n"
              ",梁,0,0,       10,\r\n,\"雑,1\",        1,0,0,\r\n圧接計,,      4.5,        3,       10,\r\n");
    const WeldGrid again = WeldGridOf(saved);
    EXPECT_EQ(again.Cells, g.Cells);
    EXPECT_EQ(again.TotalRow, 8);
}

TEST_F(ResultEditorFileTest, ArrangingBuildsWhatIsMissingAndRebuildsOnlyTheShownSummary) {
    const std::string stock = std::string("物件") + kStockSummarySuffix,
                      weld = std::string("物件") + kWeldSummarySuffix;
    ResultEditorContext c = Context();
    EXPECT_FALSE(ArrangeSummaries(c, kStockGridMode, false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNotCalculatedMessage});
    EXPECT_FALSE(std::filesystem::exists(work.Path() / stock));

    WriteRunConditionFiles(CalcVars(), work.Path());
    const std::string emptyWeld = Utf8ToSjis("物件,\r\n,,\r\n,,\r\n圧接計,,\r\n\r\n");
    ASSERT_TRUE(ArrangeSummaries(c, kStockGridMode, false));
    EXPECT_TRUE(work.Read(stock).starts_with(Utf8ToSjis("物件,\r\n,\r\n")));
    EXPECT_EQ(work.Read(weld), emptyWeld);

    work.Write(stock, "edited stock");
    work.Write(weld, "edited weld");
    ASSERT_TRUE(ArrangeSummaries(c, kStockGridMode, false));
    EXPECT_EQ(work.Read(stock), "edited stock");
    ASSERT_TRUE(ArrangeSummaries(c, kWeldGridMode, true));
    EXPECT_EQ(work.Read(stock), "edited stock");
    EXPECT_EQ(work.Read(weld), emptyWeld);
    work.Write(weld, "edited weld");
    ASSERT_TRUE(ArrangeSummaries(c, kStockGridMode, true));
    EXPECT_NE(work.Read(stock), "edited stock");
    EXPECT_EQ(work.Read(weld), "edited weld");
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(ResultEditorFileTest, TheComparisonConvertsEveryFloorAndListsTheNegativeBars) {
    ResultEditorContext c = Context();
    std::vector<std::string> minus;
    EXPECT_FALSE(PrepareComparison(c, 1, minus));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kNotCalculatedMessage});

    WriteRunConditionFiles(CalcVars(), work.Path());
    const auto bar = [](const char* count) {
        return test::Level1Row(2101, "", "MAIN", "D13", "", count, "1.00", "");
    };
    work.Write("C-Level1_2.tes", CountedRecordsImage(std::vector<Level1Record>{
                                     test::Level1Row(0, "C1", "", "", "", "", "", ""), bar("=2.5*3*-1")}));
    work.Write("F-Level1_1.tes", CountedRecordsImage(std::vector<Level1Record>{bar("=3.5*2")}));
    messages.shown.clear();
    // Without spiral data the request cannot be built, after the conversions.
    EXPECT_FALSE(PrepareComparison(c, 0, minus));
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(tei.SpecialIronMode, 0);
    EXPECT_EQ(minus, (std::vector<std::string>{"2F   柱", "", kMinusBarsMessage}));
    EXPECT_TRUE(std::filesystem::exists(work.Path() / "F-Level2Tei_1.tes"));
}

}  // namespace
}  // namespace tesk
