#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcRecords.h"
#include "core/results/Level4Csv.h"
#include "core/results/LevelTotals.h"
#include "core/state/ProjectState.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

// Footings on floor 1 and girders on floor 2, one concrete, formwork, bar and weld kind each.
class Level4CsvTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        Write("F-Level2_1.tes", "1.25", "2.00", "10.00", "4.0");
        Write("G-Level2_2.tes", "0.50", "", "20.00", "2.0");
        ASSERT_TRUE(SumLevel2Totals(CalcMenu(), work.Path()));
    }
    void Write(const char* name, const char* concrete, const char* formwork, const char* bars,
               const char* welds) {
        Level2Record r;
        r.Q.Concrete[0].Set(concrete);
        r.Q.Formwork[0].Set(formwork);
        r.Q.Rebar[2].Set(bars);
        r.Q.Welds[0].Set(welds);
        work.Write(name, CountedRecordsImage(std::vector<Level2Record>{r}));
    }
    // The lines of the parts without figures: name + `cells` blank cells.
    static std::string Blank(const std::vector<const char*>& names, int cells) {
        std::string s;
        for (const char* n : names)
            s += std::string(n) + "," + std::string(static_cast<std::size_t>(cells), ',') + "\r\n";
        return s;
    }
};

TEST_F(Level4CsvTest, ByPartEveryReportRowIsALineOfEachSection) {
    const std::string t = "物件・部位別総集計表,\r\n";
    const std::vector<const char*> p1to5{"基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱"};
    const std::vector<const char*> p7to14{"小梁", "床", "土間", "壁", "階段", "雑1", "雑2", "雑3"};
    const std::string expected =
        t + "コンクリート,Fc21,部位別計,,\r\n" + "基礎,1.25,1.25,\r\n" + Blank(p1to5, 2) +
        "大梁,0.50,0.50,\r\n" + Blank(p7to14, 2) + "計,1.75,1.75,\r\n" +  // concrete
        t + "型枠,普通,部位別計,,\r\n" + "基礎,2.00,2.00,\r\n" + Blank(p1to5, 2) + "大梁,,,\r\n" +
        Blank(p7to14, 2) + "計,2.00,2.00,\r\n" +  // formwork
        t +
        "土工事,  捨コン,捨ｺﾝ型枠長,   地業,  ﾗｯﾌﾟﾙｺﾝ, ﾗｯﾌﾟﾙ型枠,  根伐,  盛土,  鋤取,  埋戻,  残土,\r\n" +
        Blank({"基礎"}, 10) + Blank(p1to5, 10) + Blank({"大梁"}, 10) + Blank(p7to14, 10) +
        "計,,,,,,,,,,,\r\n" +
        // rebar: metres in the cells, kilograms as weights (10 m × 0.995 kg/m)
        t + "鉄筋,SD295,\r\n" + ",D13,Kg計,\r\n" + "基礎,10.00,9.95,\r\n" + Blank(p1to5, 2) +
        "大梁,20.00,19.90,\r\n" + Blank(p7to14, 2) + "鉄筋計(ｍ),30.00,30.00,\r\n" +
        "単位重量(Kg),0.995,\r\n" + "Net重量,29.85,29.85,\r\n" + "ロス率,0.00%,\r\n" +
        "ロス込み,29.85,29.85,\r\n" + "計上重量(t),0.030,0.030,\r\n" +
        // welds: counts cut before ".0"
        t + "圧接,D13,計,\r\n" + "基礎,4,4,\r\n" + Blank(p1to5, 2) + "大梁,2,2,\r\n" + Blank(p7to14, 2) +
        "計,6,6,";
    EXPECT_EQ(Level4CsvText(CalcMenu(), false), expected);

    ASSERT_TRUE(WriteLevel4Csv(CalcMenu(), false, work.Path()));
    EXPECT_EQ(work.Read(kLevel4ByPartFile), Utf8ToSjis(expected + "\r\n"));
}

TEST_F(Level4CsvTest, ByFloorTheLinesAreTheFloorsAndTonsWhenAsked) {
    CalcMenu().Cond.KgOutput = 1;  // the figures read as kg now
    CalcMenu().TonDisplay = 1;
    ASSERT_TRUE(SumLevel2Totals(CalcMenu(), work.Path()));
    const std::string text = Level4CsvText(CalcMenu(), true);
    const std::string t = "物件・階別総集計表,\r\n";
    EXPECT_EQ(text.substr(0, text.find("計,1.75")),
              t + "コンクリート,Fc21, 階別計,,\r\n1F,1.25,1.25,\r\n2F,0.50,0.50,\r\n");
    EXPECT_NE(
        text.find(
            t +
            "鉄筋,SD295,\r\n,D13,Ton計,\r\n1F,0.010,0.010,\r\n2F,0.020,0.020,\r\n鉄筋計(t),0.030,0.030,\r\n"),
        std::string::npos)
        << text;
    // A floor's weld count has one decimal before the cut.
    EXPECT_NE(text.find(t + "圧接,D13,計,\r\n1F,4,4,\r\n2F,2,2,\r\n計,6,6,"), std::string::npos) << text;
}

TEST_F(Level4CsvTest, WithoutTheGirderSwitchTheGirderRowsShareTheirNames) {
    CalcVars().GBSeparate = 0;
    const std::string text = Level4CsvText(CalcMenu(), false);
    EXPECT_NE(text.find("柱,,,\r\n梁,0.50,0.50,\r\n＊＊＊,,,\r\n床,"), std::string::npos) << text;
    EXPECT_NE(text.find("耐圧版,,,\r\n地中梁,,,\r\n＊＊＊,,,\r\n柱,"), std::string::npos) << text;
}

// Names that hold a comma or a quote stay one cell each; the figures are as before.
TEST_F(Level4CsvTest, NamesThatWouldBreakTheirCellAreQuoted) {
    Building().ProjectHeader.Name = "A,B";
    Building().FloorNames[2] = "2\"F";
    CalcMenu().Work->BukkenMainData.ConcreteNames[0].Set("Fc,21");
    const std::string text = Level4CsvText(CalcMenu(), true);
    EXPECT_EQ(text.rfind("\"A,B・階別総集計表\",\r\nコンクリート,\"Fc,21\", "
                         "階別計,,\r\n1F,1.25,1.25,\r\n\"2\"\"F\",0.50,0.50,\r\n",
                         0),
              0u)
        << text;
}

}  // namespace
}  // namespace tesk
