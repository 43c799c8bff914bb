#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/results/Level2Csv.h"
#include "core/results/Level3Csv.h"
#include "core/results/LevelTotals.h"
#include "core/state/ProjectState.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

struct Member {
    const char* name;
    int32_t pieces;
    const char* concrete;
    const char* formwork;
    const char* d10;  // bar row 1
    const char* d13;  // bar row 3
    const char* weld;
    const char* excavation;
};

// Floor 1: two footings, the second without formwork, and a connection deduction; the first
// footing has a negative D10 figure and an excavation. Floor 2: one girder.
class Level23CsvTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        Defaults().ZatsuNames[0] = "雑,1";  // quoted where shown
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.UnitWeights[1] = 0.5f;
        Defaults().BarGradeNames[1] = "SD345";
        Write("F-Level2_1.tes", {{"F1", 2, "1.25", "2.00", "-1.50", "10.00", "4.0", "3.00"},
                                 {"F,2", 1, "0.75", "", "", "10.00", "", ""},
                                 {"F1", 99991, "-0.10", "-0.50", "", "", "", ""}});
        Write("G-Level2_2.tes", {{"G1", 3, "0.50", "", "", "20.00", "2.0", ""}});
    }
    void Write(const char* name, const std::vector<Member>& members) {
        std::vector<Level2Record> records;
        for (const Member& m : members) {
            Level2Record r;
            r.Name.Set(m.name);
            r.Q.Pieces = m.pieces;
            r.Q.Concrete[0].Set(m.concrete);
            r.Q.Formwork[0].Set(m.formwork);
            r.Q.Rebar[0].Set(m.d10);
            r.Q.Rebar[2].Set(m.d13);
            r.Q.Welds[0].Set(m.weld);
            r.Q.Earthwork[5].Set(m.excavation);
            records.push_back(r);
        }
        work.Write(name, CountedRecordsImage(records));
    }
    std::string Csv(const char* name) const { return SjisToUtf8(work.Read(name)); }

    // One line per name: the name and `cells` (each followed by ",").
    static std::string Lines(const std::vector<const char*>& names, const std::string& cells) {
        std::string s;
        for (const char* n : names) s += std::string(n) + "," + cells + "\r\n";
        return s;
    }
};

const std::string kEarth2 =
    "土工事,箇所数,捨コン,捨コン型枠長,地業,ﾗｯﾌﾟﾙコン,ﾗｯﾌﾟﾙ型枠,根伐,盛土,鋤取,埋戻,残土,\r\n";
const std::string kEarth34 =
    "土工事,  捨コン,捨ｺﾝ型枠長,   地業,  ﾗｯﾌﾟﾙｺﾝ, ﾗｯﾌﾟﾙ型枠,  根伐,  盛土,  鋤取,  埋戻,  残土,\r\n";

TEST_F(Level23CsvTest, Level2ListsEveryMemberOfEachFloorAndPart) {
    ASSERT_TRUE(WriteLevel2Csv(CalcMenu(), 0, 1, 2, work.Path()));
    const std::string expected =
        "物件・部位別階別集計表  [ 1F/基礎 ]\r\n"
        // concrete: the deduction has no line, but the total counts it (1.25 + 0.75 - 0.10)
        "コ ン ク リ ー ト,箇所数,Fc21,計\r\n"
        "F1,2,1.25,1.25,\r\n"
        "\"F,2\",1,0.75,0.75,\r\n"
        "計,3,1.90,1.90,\r\n\r\n"
        // formwork: the deduction is a line without pieces
        "型枠,箇所数,普通,計\r\n"
        "F1,2,2.00,2.00,\r\n"
        "\"F,2\",1,,,\r\n"
        "F1,,-0.50,-0.50,\r\n"
        "計,3,1.50,1.50,\r\n\r\n"
        // rebar in metres: the negative D10 figure is shown as its line total counts it
        "鉄筋m,箇所数,D10,D13,m計\r\n"
        "F1,2,-1.50,10.00,8.50\r\n"
        "\"F,2\",1,,10.00,10.00\r\n"
        "m計,3,-1.50,20.00,18.50\r\n\r\n"
        "圧接,箇所数,D13,計\r\n"
        "F1,2,4.0,4.0\r\n"
        "\"F,2\",1,,\r\n"
        "計,3,4.0,4.0\r\n\r\n" +
        kEarth2 +
        "F1,2,0.00,0.00,0.00,0.00,0.00,3.00,0.00,0.00,0.00,0.00\r\n"
        "\"F,2\",1,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00\r\n"
        "計,3,0.00,0.00,0.00,0.00,0.00,3.00,0.00,0.00,0.00,0.00\r\n\r\n"
        // floor 2: no formwork and no earthwork sections
        "物件・部位別階別集計表  [ 2F/大梁 ]\r\n"
        "コ ン ク リ ー ト,箇所数,Fc21,計\r\n"
        "G1,3,0.50,0.50,\r\n"
        "計,3,0.50,0.50,\r\n\r\n"
        "鉄筋m,箇所数,D13,m計\r\n"
        "G1,3,20.00,20.00\r\n"
        "m計,3,20.00,20.00\r\n\r\n"
        "圧接,箇所数,D13,計\r\n"
        "G1,3,2.0,2.0\r\n"
        "計,3,2.0,2.0\r\n\r\n"
        "\r\n";
    EXPECT_EQ(Csv(kLevel2CsvFile), expected);
    EXPECT_EQ(CalcMenu().Work->CalcFloor, 2);
    EXPECT_EQ(CalcMenu().Work->CalcType, 11);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(Level23CsvTest, Level2KgUnitsSharedGirderNamesAndEmptyRanges) {
    CalcMenu().Cond.KgOutput = 1;
    CalcVars().GBSeparate = 0;
    ASSERT_TRUE(WriteLevel2Csv(CalcMenu(), 4, 2, 2, work.Path()));
    const std::string text = Csv(kLevel2CsvFile);
    EXPECT_EQ(text.substr(0, text.find("コ ン")), "物件・部位別階別集計表  [ 2F/梁 ]\r\n");
    EXPECT_NE(text.find("鉄筋Kg,箇所数,D13,Kg計\r\nG1,3,20.00,20.00\r\nKg計,3,20.00,20.00\r\n"),
              std::string::npos)
        << text;

    // No part with data, a reversed range, a floor without the type's file.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> empty{{3, 1, 2}, {0, 2, 1}, {1, 2, 2}};
    for (const auto& [type, first, last] : empty) {
        ASSERT_TRUE(WriteLevel2Csv(CalcMenu(), type, first, last, work.Path()));
        EXPECT_EQ(Csv(kLevel2CsvFile), "\r\n") << type << " " << first << ".." << last;
    }
    EXPECT_FALSE(WriteLevel2Csv(CalcMenu(), 12, 1, 2, work.Path()));
    EXPECT_FALSE(WriteLevel3PartCsv(CalcMenu(), -1, 1, 2, work.Path()));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / kLevel3PartFile));
}

TEST_F(Level23CsvTest, Level2APartWithOnlyEarthworkHasOnlyThatSection) {
    Write("R-Level2_1.tes", {{"R1", 1, "", "", "", "", "", "5.00"}});
    ASSERT_TRUE(WriteLevel2Csv(CalcMenu(), 5, 1, 2, work.Path()));
    EXPECT_EQ(Csv(kLevel2CsvFile), "物件・部位別階別集計表  [ 1F/耐圧版 ]\r\n" + kEarth2 +
                                       "R1,1,0.00,0.00,0.00,0.00,0.00,5.00,0.00,0.00,0.00,0.00\r\n"
                                       "計,1,0.00,0.00,0.00,0.00,0.00,5.00,0.00,0.00,0.00,0.00\r\n\r\n"
                                       "\r\n");
}

TEST_F(Level23CsvTest, ADamagedLevel2FileWritesNoCsv) {
    ASSERT_TRUE(WriteLevel2Csv(CalcMenu(), 0, 2, 2, work.Path()));
    std::string bytes = work.Read("F-Level2_1.tes");
    bytes.resize(bytes.size() - 1);
    work.Write("F-Level2_1.tes", bytes);
    EXPECT_FALSE(WriteLevel2Csv(CalcMenu(), 0, 1, 2, work.Path()));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kResultBrokenMessage) + "\r" + "F-Level2_1.tes"});
    EXPECT_EQ(Csv(kLevel2CsvFile).rfind("物件・部位別階別集計表  [ 2F/大梁 ]\r\n", 0),
              0u);  // the earlier file

    messages.shown.clear();
    EXPECT_FALSE(WriteLevel3PartCsv(CalcMenu(), 0, 1, 2, work.Path()));
    EXPECT_FALSE(WriteLevel3FloorCsv(CalcMenu(), 1, 2, work.Path()));
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(work.Path() / kLevel3PartFile));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / kLevel3FloorFile));
}

TEST_F(Level23CsvTest, Level3ByPartAFloorLinePerFloorAndThePartTotal) {
    ASSERT_TRUE(WriteLevel3PartCsv(CalcMenu(), 1, 1, 2, work.Path()));
    const std::string t = "物件・部位別集計表[ 基礎 ]";
    const std::string expected =
        t + "コンクリート\r\n" + "コンクリート,Fc21,計,\r\n1F,1.90,1.90,\r\n2F,,,\r\n計,1.90,1.90,\r\n" +  //
        t + "型枠\r\n" + "型枠,普通,計,\r\n1F,1.50,1.50,\r\n2F,,,\r\n計,1.50,1.50,\r\n" + t + "鉄筋\r\n" +
        "鉄筋,SD345,SD295,\r\n,D10,D13,計,\r\n" +
        "1F,-1.50,20.00,18.50,\r\n2F,,,,\r\n 計 m,-1.50,20.00,18.50,\r\n" +           //
        t + "圧接\r\n" + "圧接,D13,計,\r\n1F,4.0,4.0,\r\n2F,,,\r\n計,4.0,4.0,\r\n" +  //
        t + "土工事\r\n" + kEarth34 + "1F,,,,,,3.00,,,,,\r\n2F,,,,,,,,,,,\r\n" +
        "計,0.00,0.00,0.00,0.00,0.00,3.00,0.00,0.00,0.00,0.00,\r\n" +  //
        "\r\n" + "\r\n";
    EXPECT_EQ(Csv(kLevel3PartFile), expected);
}

TEST_F(Level23CsvTest, Level3ByPartInTonsWithSharedGirderRows) {
    CalcMenu().Cond.KgOutput = 1;
    CalcMenu().TonDisplay = 1;
    CalcVars().GBSeparate = 0;
    ASSERT_TRUE(WriteLevel3PartCsv(CalcMenu(), 4, 2, 2, work.Path()));
    // 地中梁 has no figures: an empty line per section and the closing one; 梁 follows.
    const std::string t = "物件・部位別集計表[ 梁 ]";
    const std::string expected =
        std::string("\r\n\r\n\r\n\r\n\r\n\r\n") + t + "コンクリート\r\n" +
        "コンクリート,Fc21,計,\r\n2F,0.50,0.50,\r\n計,0.50,0.50,\r\n" + "\r\n" + t + "鉄筋\r\n" +
        "鉄筋,SD295,\r\n,D13,計,\r\n2F,0.020,0.020,\r\nton計,0.020,0.020,\r\n" + t + "圧接\r\n" +
        "圧接,D13,計,\r\n2F,2.0,2.0,\r\n計,2.0,2.0,\r\n" + "\r\n" + "\r\n" + "\r\n";
    EXPECT_EQ(Csv(kLevel3PartFile), expected);
}

TEST_F(Level23CsvTest, Level3ByFloorEveryPartOfEachFloorWithTheFloorTotals) {
    ASSERT_TRUE(WriteLevel3FloorCsv(CalcMenu(), 1, 2, work.Path()));
    const std::vector<const char*> p1to14{"基礎柱", "耐圧版",   "地中大梁", "地中小梁", "柱",
                                          "大梁",   "小梁",     "床",       "土間",     "壁",
                                          "階段",   "\"雑,1\"", "雑2",      "雑3"};
    const std::vector<const char*> p0to5{"基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱"};
    const std::vector<const char*> p7to14{"小梁", "床", "土間", "壁", "階段", "\"雑,1\"", "雑2", "雑3"};
    const std::string p1 = "物件・階別集計表[ 1F";
    const std::string p2 = "物件・階別集計表[ 2F";
    const std::string floor1 =
        p1 + " ] コンクリート,\r\n" + "コンクリート,Fc21,計,\r\n" + "基礎,1.90,1.90,\r\n" +
        Lines(p1to14, ",0.00,") + "計,1.90,1.90,\r\n" +  //
        p1 + " ]　型枠,\r\n" + "型枠,普通,計,\r\n" + "基礎,1.50,1.50,\r\n" + Lines(p1to14, ",0.00,") +
        "計,1.50,1.50,\r\n" +  //
        p1 + " ]　土工事,\r\n" + kEarth34 + "基礎,,,,,,3.00,,,,,\r\n" + Lines(p1to14, ",,,,,,,,,,") +
        "計,,,,,,3.00,,,,,\r\n" +
        // rebar weight: -1.50 m × 0.5 + 20.00 m × 0.995 = 19.15 kg
        p1 + " ]  鉄筋,\r\n" + "鉄筋,SD345,SD295,\r\n" + ",D10,D13,m計,\r\n" + "基礎,-1.50,20.00,18.50,\r\n" +
        Lines(p1to14, ",,,") + "鉄筋計(ｍ),-1.50,20.00,18.50,\r\n" + "単位重量(Kg),0.500,0.995,\r\n" +
        "Net重量,-0.75,19.90,19.15,\r\n" +  //
        p1 + " ]  圧接,\r\n" + "圧接,D13,計,\r\n" + "基礎,4,4,\r\n" + Lines(p1to14, ",,") + "計,4,4,\r\n";
    const std::string floor2 =
        p2 + " ] コンクリート,\r\n" + "コンクリート,Fc21,計,\r\n" + Lines(p0to5, ",0.00,") +
        "大梁,0.50,0.50,\r\n" + Lines(p7to14, ",0.00,") + "計,0.50,0.50,\r\n" +  //
        p2 + " ]　型枠,\r\n" + "型枠,計,\r\n" + Lines(p0to5, "0.00,") + "大梁,0.00,\r\n" +
        Lines(p7to14, "0.00,") + "計,0.00,\r\n" +  //
        p2 + " ]  鉄筋,\r\n" + "鉄筋,SD295,\r\n" + ",D13,m計,\r\n" + Lines(p0to5, ",,") +
        "大梁,20.00,20.00,\r\n" + Lines(p7to14, ",,") + "鉄筋計(ｍ),20.00,20.00,\r\n" +
        "単位重量(Kg),0.995,\r\n" + "Net重量,19.90,19.90,\r\n" + p2 + " ]  圧接,\r\n" + "圧接,D13,計,\r\n" +
        Lines(p0to5, ",,") + "大梁,2,2,\r\n" + Lines(p7to14, ",,") + "計,2,2,\r\n";
    EXPECT_EQ(Csv(kLevel3FloorFile), floor1 + floor2 + "\r\n");
    // Past the project's floors the tables hold nothing of this project.
    EXPECT_EQ(Level3FloorCsvText(CalcMenu(), 0, 3), floor1 + floor2);
}

// A record left in the work's list: a sum of the level-2 files replaces it, so it shows
// whether the writers read them.
void MarkLevel2List() {
    Level2Record mark;
    mark.Name.Set("mark");
    CalcMenu().Work->Level2List = {mark};
}

bool Level2ListMarked() {
    const auto& list = CalcMenu().Work->Level2List;
    return list.size() == 1 && list[0].Name.Sjis() == "mark";
}

TEST_F(Level23CsvTest, Level3WritersUseTheSumsWhileTheyAreCurrent) {
    ASSERT_TRUE(SumLevel2Totals(CalcMenu(), work.Path()));
    const std::string part = Level3PartCsvText(CalcMenu(), 0, 1, 2);
    const std::string floors = Level3FloorCsvText(CalcMenu(), 1, 2);
    ASSERT_TRUE(Level2TotalsCurrent(CalcMenu(), work.Path()));
    MarkLevel2List();
    ASSERT_TRUE(WriteLevel3PartCsv(CalcMenu(), 0, 1, 2, work.Path()));
    ASSERT_TRUE(WriteLevel3FloorCsv(CalcMenu(), 1, 2, work.Path()));
    EXPECT_TRUE(Level2ListMarked());  // no level-2 file read
    EXPECT_EQ(work.Read(kLevel3PartFile), Utf8ToSjis(part + "\r\n"));
    EXPECT_EQ(work.Read(kLevel3FloorFile), Utf8ToSjis(floors + "\r\n"));
    EXPECT_TRUE(Level2TotalsCurrent(CalcMenu(), work.Path()));
}

// Each change after the sum makes the writers sum again. Floor 1's footing concrete by hand:
// 1.25 + 0.75 - 0.10 = 1.90; with the first record's 1.25 made 1.75 in place, 2.40.
TEST_F(Level23CsvTest, Level3WritersSumAgainAfterAChange) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> change;
        const char* footingLine;  // a floor's concrete in the part file
    };
    const std::vector<Case> cases{
        {"level-2 file edited in place",
         [](const fs::path& dir) {
             std::fstream f(dir / "F-Level2_1.tes", std::ios::in | std::ios::out | std::ios::binary);
             const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
             const std::size_t at = bytes.find("1.25");
             ASSERT_NE(at, std::string::npos);
             f.seekp(static_cast<std::streamoff>(at) + 2);
             f.put('7');
         },
         "1F,2.40,2.40,\r\n"},
        // the girder's 0.50 as a footing of floor 2
        {"level-2 file added",
         [](const fs::path& dir) { fs::copy_file(dir / "G-Level2_2.tes", dir / "F-Level2_2.tes"); },
         "2F,0.50,0.50,\r\n"},
        {"kg output", [](const fs::path&) { CalcMenu().Cond.KgOutput = 1; }, "1F,1.90,1.90,\r\n"},
        {"unit weight", [](const fs::path&) { Defaults().MxRangeData.UnitWeights[3] = 1.0f; },
         "1F,1.90,1.90,\r\n"},
        {"tables written by another routine",
         [](const fs::path&) { CalcMenu().Totals->ConcreteTypeTotal[0][0] = "9.99"; }, "1F,1.90,1.90,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        fs::remove(work.Path() / "F-Level2_2.tes");
        ASSERT_TRUE(SumLevel2Totals(CalcMenu(), work.Path()));
        c.change(work.Path());
        EXPECT_FALSE(Level2TotalsCurrent(CalcMenu(), work.Path()));
        MarkLevel2List();
        ASSERT_TRUE(WriteLevel3PartCsv(CalcMenu(), 1, 1, 2, work.Path()));
        EXPECT_FALSE(Level2ListMarked());
        EXPECT_NE(Csv(kLevel3PartFile).find(c.footingLine), std::string::npos) << Csv(kLevel3PartFile);
        EXPECT_EQ(Csv(kLevel3PartFile).find("9.99"), std::string::npos);
        const std::string written = work.Read(kLevel3PartFile);
        ASSERT_TRUE(SumLevel2Totals(CalcMenu(), work.Path()));
        EXPECT_EQ(written, Utf8ToSjis(Level3PartCsvText(CalcMenu(), 1, 1, 2) + "\r\n"));
    }
}

}  // namespace
}  // namespace tesk
