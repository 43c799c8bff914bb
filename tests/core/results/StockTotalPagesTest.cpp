#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/StockLengths.h"
#include "core/results/StockSettings.h"
#include "core/results/StockTotalPages.h"
#include "support/RecordingCanvas.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

// The fixture project (bar row 3 D13 SD295, 0.995 kg/m; 1F, 2F) with its stock-length files.
class StockTotalPagesTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        SetTeiLengths();
        CalcMenu().Cond.KgOutput = 1;
        MemoPrint() = MemoPrintSettings{};
        for (int r = 1; r <= 100; ++r) Grand(r, "0.00");
    }
    void Grand(int row, const char* kg) {
        CalcMenu().Totals->RebarGrandTotal[static_cast<std::size_t>(row - 1)] = kg;
    }
    void Tei(int type, int floor, int row, int stock, int32_t count) {
        TeiCountTable& t = counts[{type, floor}];
        t[static_cast<std::size_t>(row)][static_cast<std::size_t>(stock)] = count;
        work.Write(std::string(StockFilePrefix(type)) + "-Level2Tei_" + std::to_string(floor) + ".tes",
                   TeiCountImage(t));
    }
    void Sprl(int type, int floor, int row, float kg) {
        std::array<float, 101>& s = sprl[{type, floor}];
        s[static_cast<std::size_t>(row)] = kg;
        RecordWriter out;
        for (int r = 1; r <= 100; ++r) out.WriteSingle(s[static_cast<std::size_t>(r)]);
        work.Write(std::string(StockFilePrefix(type)) + "-Level2Sprl_" + std::to_string(floor) + ".tes",
                   out.Bytes());
    }
    // The texts of the sheets drawn on a 3310 x 2380 page.
    std::vector<std::vector<std::string>> Draw(const std::vector<StockSheet>& sheets) {
        std::vector<std::vector<std::string>> out;
        for (const StockSheet& s : sheets) {
            test::RecordingCanvas c(3310, 2380);
            s(c);
            std::vector<std::string> texts;
            for (const std::string& call : c.calls)
                if (call.rfind("text ", 0) == 0) texts.push_back(call.substr(0, call.find("\" font") + 1));
            out.push_back(texts);
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::map<std::pair<int, int>, TeiCountTable> counts;
    std::map<std::pair<int, int>, std::array<float, 101>> sprl;
};

// A 3310 x 2380 page: W 3300, H 2280, unit 293, x0 2, y0 190, dx 4, dy 15. The grand sheet has
// 14 columns of 235 and 27 lines of 77; a column c text at x 6 + 235c, line n at y 205 + 77n.
TEST_F(StockTotalPagesTest, GrandTotalComparesActualAndStockWeights) {
    Defaults().MxRangeData.UnitWeights[3] = 1.0f;
    Grand(3, "1000.00");
    Tei(3, 1, 3, 5, 100);  // 100 x 6.0 m on 1F's columns
    Tei(4, 2, 3, 5, 75);   // 75 x 6.0 m on 2F's girders: 1050 m at 1 kg/m
    const auto pages = Draw(TeiGrandTotalSheets(CalcMenu(), {}, work.Path(), work.Path()));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& t = pages[0];
    EXPECT_TRUE(Has(t, "text 241,205 \"    SD295\""));  // grade, column 1, line 0
    EXPECT_TRUE(Has(t, "text 241,282 \"      D13\""));  // line 1
    EXPECT_TRUE(Has(t, "text 241,359 \"  (1.000)\""));  // line 2
    EXPECT_TRUE(Has(t, "text 6,282 \"定尺長m\""));
    EXPECT_TRUE(Has(t, "text 6,821 \"    6.0m\""));      // line 3 + 5
    EXPECT_TRUE(Has(t, "text 241,821 \"      175\""));   // 100 + 75 bars
    EXPECT_TRUE(Has(t, "text 241,1822 \"  1000.00\""));  // line 21 実寸重量
    EXPECT_TRUE(Has(t, "text 241,1899 \"  1050.00\""));  // line 22 定尺重量
    EXPECT_TRUE(Has(t, "text 241,1976 \"     5.00\""));  // line 23: 5 %, not 0.05
    EXPECT_TRUE(Has(t, "text 241,2053 \"    50.00\""));  // line 24 scrap
    EXPECT_TRUE(
        Has(t, "text 711,2130 \"実寸数量計  1.00t     定尺数量計  1.05t     スクラップ量計  50.00Kg\""));
    EXPECT_TRUE(Has(t, "text 99,127 \"総   集   計   表    < 定尺換算 >　\""));  // x0 + 293/3, y0 - y0/3
    EXPECT_TRUE(Has(t, "text 6,2206 \"物件\""));                                 // yb 2203 + 190/60
    EXPECT_TRUE(Has(t, "text 2826,2212 \"No \""));                               // yb + 190/20
    EXPECT_EQ(MemoPrint().PageCounter, 1);
}

TEST_F(StockTotalPagesTest, ExcludedSpiralAndMetreRows) {
    // Row 3 in metres: 120.00 m at 0.995 kg/m is 119.40 kg.
    CalcMenu().Cond.KgOutput = 0;
    Grand(3, "120.00");
    Tei(1, 1, 3, 0, 10);
    // Row 4 flagged '1': never a column. Row 5 all spirals: kept weight equals its total.
    Defaults().MxRangeData.DiaNames[4] = "D16";
    Defaults().MxRangeData.DiaNames[5] = "D19";
    Defaults().MxRangeData.UnitWeights[4] = Defaults().MxRangeData.UnitWeights[5] = 1.0f;
    Grand(4, "50.00");
    Tei(1, 1, 4, 0, 3);
    Grand(5, "30.004");
    Sprl(3, 2, 5, 30.0f);
    std::string flags(101, '0');
    flags[0] = 100;
    flags[4] = '1';
    work.Write(kTeiCheckedIronFile, flags);
    const auto pages = Draw(TeiGrandTotalSheets(CalcMenu(), {}, work.Path(), work.Path()));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& t = pages[0];
    EXPECT_TRUE(Has(t, "text 241,1822 \"   119.40\""));
    EXPECT_FALSE(Has(t, "text 476,282 \"      D16\""));  // no second column
    EXPECT_FALSE(Has(t, "text 476,282 \"      D19\""));
    // Tons: 119.40 / 1000 to 0.12 (row 5's 30.00 m at 1 kg/m less its 30 kg kept is 0). Stock:
    // 10 x 3.5 m x 0.995 = 34.825 kg of row 3 and 10.5 kg of the excluded row 4, 0.05 t. Scrap:
    // 34.825 - 119.40 = -84.58 for row 3, 10.50 for row 4: -74.08.
    EXPECT_TRUE(
        Has(t, "text 711,2130 \"実寸数量計  0.12t     定尺数量計  0.05t     スクラップ量計  -74.08Kg\""));
}

TEST_F(StockTotalPagesTest, ColumnsRunOverSheetsAndTheStockOnlyChoiceBlanksItsLines) {
    for (int r = 1; r <= 27; ++r) {
        Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(r)] = "D" + std::to_string(r);
        Defaults().MxRangeData.UnitWeights[static_cast<std::size_t>(r)] = 1.0f;
        Grand(r, "10.00");
    }
    MemoPrint().PrintPageNumbers = 1;
    MemoPrint().PageStartNumber = 5;
    StockSheetOptions o;
    o.TeiOnly = true;
    o.SpecialIronMode = 1;
    const auto pages = Draw(TeiGrandTotalSheets(CalcMenu(), o, work.Path(), work.Path()));
    ASSERT_EQ(pages.size(), 3u);  // 13, 13 and 1 columns
    EXPECT_TRUE(Has(pages[2], "text 241,282 \"      D27\""));
    EXPECT_FALSE(Has(pages[2], "text 476,282 \"      D28\""));
    EXPECT_TRUE(Has(pages[2], "text 2826,2212 \"No          7\""));
    for (const auto& t : pages) {
        EXPECT_FALSE(Has(t, "text 6,1822 \"実寸重量\""));
        EXPECT_TRUE(Has(t, "text 6,1899 \"定尺重量\""));
        EXPECT_FALSE(Has(t, "text 6,1976 \"％比較\""));
        EXPECT_TRUE(Has(t, "text 711,2130 \"     定尺数量計  0.00t\""));
        EXPECT_TRUE(Has(
            t, "text 99,127 \"総   集   計   表    < 定尺換算 >　   ****    特殊仕様の鉄筋を除く    ****\""));
    }
}

TEST_F(StockTotalPagesTest, FloorAndFloorPartSheets) {
    // 26 lines of (2280 - 190) / 26 = 80: line n at y 205 + 80n; no grade line.
    Defaults().MxRangeData.UnitWeights[3] = 1.0f;
    Grand(3, "100.00");
    TotalTables& tt = *CalcMenu().Totals;
    tt.RebarFloorTotal[2][2] = "40.00";
    tt.RebarByTypeFloor[3][2][2] = "15.00";  // ground girders and girders of 2F are the girders' part
    tt.RebarByTypeFloor[6][2][2] = "";       // an empty cell counts 0
    tt.RebarByTypeFloor[7][2][2] = "20.00";
    Tei(4, 2, 3, 0, 10);  // 35 m of girder bars
    const auto floor = Draw(TeiFloorTotalSheets(CalcMenu(), {}, 2, work.Path(), work.Path()));
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_TRUE(Has(floor[0], "text 241,205 \"      D13\""));
    EXPECT_TRUE(Has(floor[0], "text 241,1805 \"    40.00\""));  // line 20
    EXPECT_TRUE(Has(floor[0], "text 99,127 \"階集計表/定尺換算    < 2F >　\""));
    EXPECT_TRUE(Has(floor[0], "text 6,2203 \"物件<2F階集計>\""));  // yb = 2380 - 80 - 100

    std::vector<int32_t> reread;
    const auto part = Draw(TeiFloorPartTotalSheets(
        CalcMenu(), {}, 2, 4, [&](int32_t row, int32_t f) { reread.push_back(row * 100 + f); }, work.Path(),
        work.Path()));
    EXPECT_EQ(reread, (std::vector<int32_t>{302, 402, 602, 702}));
    ASSERT_EQ(part.size(), 1u);
    EXPECT_TRUE(Has(part[0], "text 241,1805 \"    35.00\""));  // 15 + 0 + 0 + 20
    EXPECT_TRUE(Has(part[0], "text 241,1885 \"    35.00\""));  // 10 x 3.5 m
    EXPECT_TRUE(Has(part[0], "text 241,1965 \"     0.00\""));  // no difference: 0 %
    EXPECT_TRUE(Has(part[0], "text 99,127 \"部位別階別集計表/定尺換算  < 2F/梁 >　\""));

    for (int r = 1; r <= 100; ++r) Grand(r, "0.00");  // nothing in the building: no part sheet
    EXPECT_TRUE(TeiFloorPartTotalSheets(CalcMenu(), {}, 2, 4, {}, work.Path(), work.Path()).empty());
}

// 26 lines of 80 on the weight sheets: line n at y 205 + 80n, the total on line 24 at 2125.
TEST_F(StockTotalPagesTest, WeightsByFloorAndBarRowWithSpiralColumns) {
    Defaults().MxRangeData.DiaNames[4] = "D16";
    Tei(3, 1, 3, 5, 10);  // 10 x 6.0 m x 0.995 = 59.7 kg: 60
    SpiralWeightTable spirals;
    spirals.Kg[1][2][4] = 12.4f;  // columns of 2F, D16
    const auto pages = Draw(WeightByFloorDiameterSheets(CalcMenu(), 2, spirals, work.Path(), work.Path()));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string>& t = pages[0];
    for (const char* text :
         {"text 241,285 \"   階合計\"", "text 476,205 \"    SD295\"", "text 476,285 \"      D13\"",
          "text 476,365 \"  (0.995)\"", "text 6,445 \"1F\"", "text 241,445 \"       60\"",
          "text 476,445 \"       60\"", "text 6,525 \"2F\"", "text 241,525 \"        0\"",
          "text 711,285 \"ｽﾊﾟｲﾗﾙD16\"", "text 711,525 \"       12\"", "text 6,2125 \"合計\"",
          "text 241,2125 \"       72\"",  // 60 + the spirals' 12
          "text 476,2125 \"       60\"", "text 711,2125 \"       12\"",
          "text 99,127 \"総集計表＜階別径別鉄筋重量(Kg)＞\""})
        EXPECT_TRUE(Has(t, text)) << text;
    EXPECT_FALSE(Has(t, "text 476,525 \"        0\""));  // an empty floor cell

    // Special-spec bars only: stock weights alone, no spiral column.
    const auto special = Draw(WeightByFloorDiameterSheets(CalcMenu(), 0, spirals, work.Path(), work.Path()));
    ASSERT_EQ(special.size(), 1u);
    EXPECT_FALSE(Has(special[0], "text 711,285 \"ｽﾊﾟｲﾗﾙD16\""));
    EXPECT_TRUE(Has(special[0], "text 241,2125 \"       60\""));

    // By member type: 13 columns of 253, floors from line 1.
    const auto parts = Draw(WeightByFloorPartSheets(CalcMenu(), 2, spirals, work.Path(), work.Path()));
    ASSERT_EQ(parts.size(), 1u);
    for (const char* text :
         {"text 765,205 \"       柱\"", "text 3042,205 \"   階合計\"", "text 765,285 \"       60\"",
          "text 3042,285 \"       60\"", "text 765,365 \"       12\"", "text 3042,365 \"       12\"",
          "text 765,2125 \"       72\"", "text 259,2125 \"        0\"", "text 3042,2125 \"       72\"",
          "text 99,127 \"総集計表＜階別部位別鉄筋重量(Kg)＞\""})
        EXPECT_TRUE(Has(parts[0], text)) << text;
    EXPECT_FALSE(Has(parts[0], "text 259,285 \"        0\""));  // a zero weight is not printed
}

TEST_F(StockTotalPagesTest, WeightSheetsRunOverFloorBlocksAndColumnChunks) {
    CalcMenu().FloorCount = 30;
    for (int r = 1; r <= 14; ++r) {
        Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(r)] = "D" + std::to_string(r);
        Tei(1, 1, r, 0, 1);
    }
    // Floors 1..22, then 23..30 with the total; 12 + 2 columns each.
    const auto pages = Draw(WeightByFloorDiameterSheets(CalcMenu(), 2, {}, work.Path(), work.Path()));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_FALSE(Has(pages[1], "text 6,2125 \"合計\""));
    EXPECT_TRUE(Has(pages[1], "text 476,285 \"      D13\""));  // the second chunk
    EXPECT_TRUE(Has(pages[2], "text 476,285 \"       D1\""));
    EXPECT_TRUE(Has(pages[3], "text 6,2125 \"合計\""));
    CalcMenu().FloorCount = 24;  // the floors fill one sheet: the total has one of its own
    const auto parts = Draw(WeightByFloorPartSheets(CalcMenu(), 2, {}, work.Path(), work.Path()));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_FALSE(Has(parts[0], "text 6,2125 \"合計\""));
    EXPECT_TRUE(Has(parts[1], "text 6,2125 \"合計\""));
    EXPECT_EQ(MemoPrint().PageCounter, 6);
}

// Hoop pages: 20 columns of 164, 32 lines of 65; line i at x 10 + 820 (i / 30), y 270 + 65 (i % 30).
class HoopPagesTest : public StockTotalPagesTest {
  protected:
    void Hoops(const std::string& file, int row, const std::vector<std::pair<int, int32_t>>& pieces) {
        std::vector<int32_t> table(100 * 1201);
        for (const auto& [cm, n] : pieces) table[static_cast<std::size_t>((row - 1) * 1201 + cm)] = n;
        work.Write(file, std::string(reinterpret_cast<const char*>(table.data()), table.size() * 4));
    }
};

TEST_F(HoopPagesTest, CountsAndWeightsByFloorPartAndDiameter) {
    CalcMenu().FloorCount = 1;
    Building().FloorNames[1] = "1F/B";
    Hoops("ColumnHoop_1.tes", 3, {{200, 2}});
    Hoops("GSTP_1.tes", 3, {{0, 7}, {150, 4}, {1200, 1}});  // no length 0 is printed
    const auto countPages = Draw(HoopCountSheets(CalcMenu(), work.Path()));
    ASSERT_EQ(countPages.size(), 1u);
    for (const char* text :
         {"text 10,270 \"1F\"", "text 174,270 \"柱\"", "text 338,270 \"D13\"", "text 502,270 \"2.000\"",
          "text 666,270 \"2\"", "text 174,335 \"梁\"", "text 502,335 \"1.500\"", "text 666,335 \"4\"",
          "text 502,400 \"12.000\"", "text 10,205 \"階\"", "text 3126,205 \"本数\""})
        EXPECT_TRUE(Has(countPages[0], text)) << text;
    EXPECT_FALSE(Has(countPages[0], "text 10,335 \"1F\""));  // the floor on its first line only
    // 4 m and 18 m of D13 at 0.995 kg/m.
    const auto weights = Draw(HoopWeightSheets(CalcMenu(), work.Path()));
    ASSERT_EQ(weights.size(), 1u);
    EXPECT_TRUE(Has(weights[0], "text 502,270 \"          3.980\""));
    EXPECT_TRUE(Has(weights[0], "text 502,335 \"         17.910\""));
    EXPECT_TRUE(Has(weights[0], "text 584,205 \"重量(Kg)\""));
}

TEST_F(HoopPagesTest, PagesHoldOneHundredTwentyLines) {
    CalcMenu().FloorCount = 1;
    EXPECT_TRUE(Draw(HoopCountSheets(CalcMenu(), work.Path())).empty());    // nothing to count
    EXPECT_EQ(Draw(HoopWeightSheets(CalcMenu(), work.Path())).size(), 1u);  // furniture all the same
    std::vector<std::pair<int, int32_t>> lengths;
    for (int cm = 1; cm <= 121; ++cm) lengths.emplace_back(cm, 1);
    Hoops("GSTP_1.tes", 3, lengths);
    const auto pages = Draw(HoopCountSheets(CalcMenu(), work.Path()));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Has(pages[0], "text 3126,2155 \"1\""));  // line 119: block 3, line 29, the count cell
    EXPECT_TRUE(Has(pages[1], "text 502,270 \"1.210\""));
}

}  // namespace
}  // namespace tesk
