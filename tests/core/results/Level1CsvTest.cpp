#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/results/Level1Csv.h"
#include "core/state/ProjectState.h"
#include "support/CalcWorkFixture.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

Level1Record Row(int32_t code, const char* item, const char* kind, const char* dia, const char* formula,
                 const char* count, const char* result, const char* weld) {
    return test::Level1Of(code, item, kind, dia, formula, count, result, weld);
}

Level1Record Header(const char* name, const char* text) { return Row(0, name, "", "", text, "", "", ""); }

// Footings on floor 1 (F1 with figures, F2 with none), a girder on floor 2.
class Level1CsvTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        all.fill(true);
        Write("F-Level1_1.tes",
              {Header("F1", "基礎 F1"),
               Row(101, "コンクリート", "Fc21", "", "1.0*1.0*0.5", "=0.50*2", "1.00", ""),
               Row(502, "砕石", "", "", "1.0*1.0", "=1.00*2", "2.00", ""),
               Row(2101, "鉄筋", "主筋", "D13", "1.2*4", "=4.80*2", "9.60", "1"), Header("F2", "基礎 F2"),
               Row(101, "コンクリート", "Fc21", "", "0", "=0*1", "0.00", ""),
               Row(2102, "鉄筋", "ベース筋", "D10", "0", "=0*1", "0.00", "")});
        Write("G-Level1_2.tes",
              {Header("G1", "梁 G1"), Row(201, "型枠", "普通", "", "(1.0,2.0)", "1.5", "3.00", "")});
    }
    void Write(const char* name, const std::vector<Level1Record>& rows) {
        work.Write(name, CountedRecordsImage(rows));
    }
    std::string Csv(const char* name) const { return SjisToUtf8(work.Read(name)); }

    Level1Items all{};
};

const std::string kColumns = "レベル１,,,計算式,式結果＊箇所,結果,圧接\r\n";

TEST_F(Level1CsvTest, EveryTickedRowUnderItsMemberAndTypeOneFilePerFloor) {
    ASSERT_TRUE(WriteLevel1Csv(CalcMenu(), 0, 1, 2, all, work.Path()));
    // The below-member row matches no item; F2 has no figure, so its header goes too.
    EXPECT_EQ(Csv("1F部位別階別詳細レベル１.csv"), "物件・各部位計算式詳細  [ 1F/基礎 ]\r\n" + kColumns +
                                                       "F1,,,基礎 F1\r\n"
                                                       "コンクリート,Fc21,,1.0*1.0*0.5,0.50*2,1.00,\r\n"
                                                       "鉄筋,主筋,D13,1.2*4,4.80*2,9.60,1\r\n"
                                                       "\r\n");
    // A count without "=" stays; a formula with a comma is quoted.
    EXPECT_EQ(Csv("2F部位別階別詳細レベル１.csv"), "物件・各部位計算式詳細  [ 2F/梁 ]\r\n" + kColumns +
                                                       "G1,,,梁 G1\r\n"
                                                       "型枠,普通,,\"(1.0,2.0)\",1.5,3.00,\r\n"
                                                       "\r\n");
    EXPECT_EQ(CalcMenu().Work->CalcFloor, 2);
    EXPECT_EQ(CalcMenu().Work->CalcType, 11);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(Level1CsvTest, OnlyTheTickedItemsAndOnlyTheChosenType) {
    Level1Items rebar{};
    rebar[12] = true;
    ASSERT_TRUE(WriteLevel1Csv(CalcMenu(), 1, 1, 2, rebar, work.Path()));
    EXPECT_EQ(Csv("1F部位別階別詳細レベル１.csv"), "物件・各部位計算式詳細  [ 1F/基礎 ]\r\n" + kColumns +
                                                       "F1,,,基礎 F1\r\n"
                                                       "鉄筋,主筋,D13,1.2*4,4.80*2,9.60,1\r\n"
                                                       "\r\n");
    EXPECT_EQ(Csv("2F部位別階別詳細レベル１.csv"), "\r\n");

    ASSERT_TRUE(WriteLevel1Csv(CalcMenu(), 0, 1, 1, Level1Items{}, work.Path()));
    EXPECT_EQ(Csv("1F部位別階別詳細レベル１.csv"), "\r\n");
}

TEST_F(Level1CsvTest, FileNamesCutOnACharacterAndFloorsSharingACutNameKeepTheirOwnFile) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"1F/2FL", "1F"},            // before the "/"
        {"12345Ｘ", "12345"},        // the double-byte character would pass the sixth byte
        {"1234567/", "123456"},      // the "/" lies beyond the cut
        {"長い名前Ａ", "長い名_4"},  // floors 4 and 5 cut to the same name
        {"長い名前Ｂ", "長い名_5"}, {"ab/cd", "ab"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) Building().FloorNames[i + 1] = cases[i].first;
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Level1CsvName(static_cast<int32_t>(i + 1), 6),
                  std::string(cases[i].second) + "部位別階別詳細レベル１.csv")
            << cases[i].first;
    // Among floors 1..4 the fourth floor's cut name is its own.
    EXPECT_EQ(Level1CsvName(4, 4), "長い名部位別階別詳細レベル１.csv");

    Building().FloorNames[1] = "長い名前Ａ";
    Building().FloorNames[2] = "長い名前Ｂ";
    ASSERT_TRUE(WriteLevel1Csv(CalcMenu(), 0, 1, 2, all, work.Path()));
    EXPECT_NE(Csv("長い名_1部位別階別詳細レベル１.csv").find("[ 長い名前Ａ/基礎 ]"), std::string::npos);
    EXPECT_NE(Csv("長い名_2部位別階別詳細レベル１.csv").find("[ 長い名前Ｂ/梁 ]"), std::string::npos);
}

TEST_F(Level1CsvTest, ReadAppendsAndADamagedFileIsNamed) {
    CalcWork& w = *CalcMenu().Work;
    ASSERT_TRUE(ReadLevel1File(w, 2, 4, work.Path()));
    ASSERT_TRUE(ReadLevel1File(w, 2, 4, work.Path()));
    ASSERT_TRUE(ReadLevel1File(w, 2, 12, work.Path()));  // no such type
    ASSERT_TRUE(ReadLevel1File(w, 1, 3, work.Path()));   // no file
    ASSERT_EQ(w.Level1List.size(), 4u);
    EXPECT_EQ(w.Level1List[3].Formula.Text(), "(1.0,2.0)");

    // A count of two with one record behind it.
    std::string bytes = CountedRecordsImage(std::vector<Level1Record>{Header("C1", "")});
    bytes[0] = 2;
    work.Write("C-Level1_2.tes", bytes);
    EXPECT_FALSE(ReadLevel1File(w, 2, 3, work.Path()));
    EXPECT_EQ(w.Level1List.size(), 4u);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kResultBrokenMessage) + "\r" + "C-Level1_2.tes"});

    messages.shown.clear();
    EXPECT_FALSE(WriteLevel1Csv(CalcMenu(), 0, 1, 2, all, work.Path()));
    EXPECT_TRUE(std::filesystem::exists(work.Path() / "1F部位別階別詳細レベル１.csv"));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "2F部位別階別詳細レベル１.csv"));
    EXPECT_EQ(messages.Texts().size(), 1u);
}

}  // namespace
}  // namespace tesk
