#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/results/HonsuReports.h"
#include "core/results/MemoPageFrame.h"
#include "core/state/ProjectState.h"
#include "support/MemoReportFixture.h"

namespace tesk {
namespace {

HonsuNumberRecord Count(const char* member, int32_t row, int32_t count, int32_t marker, const char* rowName,
                        const char* place) {
    HonsuNumberRecord r;
    r.MemberName.Set(member);
    r.DiaRow = row;
    r.BarCount = count;
    r.Marker = marker;
    r.BarRowName.Set(rowName);
    r.Place.Set(place);
    return r;
}

// Two floors; bar rows 3 "D13" (SD295, 0.995 kg/m) and 5 "D16" (SD345); marker 0 named.
class HonsuReportsTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        Defaults().MxRangeData.DiaNames[5] = "D16";
        Defaults().BarGradeNames[5] = "SD345";
        CalcMenu().Shiyo.Shiyo.Markers[0] = "補強筋";
    }
    // Floor 1: footings under markers 0 and 2; floor 2: girders under marker 0, a marker-1
    // count of 0, and records outside the bar rows and markers, which count nowhere.
    void WriteCounts() {
        work.Write("F-HonsuNumberData1.tes",
                   CountedRecordsImage(std::vector<HonsuNumberRecord>{
                       Count("F1", 3, 4, 0, "上端筋", "No.1"), Count("F2", 5, 6, 0, "下端筋", "No.2"),
                       Count("F3", 3, 2, 2, "上端筋", "No.3")}));
        work.Write("G-HonsuNumberData2.tes",
                   CountedRecordsImage(std::vector<HonsuNumberRecord>{
                       Count("G1", 3, 3, 0, "上端筋", "X1,Y2"), Count("G2", 3, 0, 1, "腹筋", "X2"),
                       Count("G3", 0, 9, 0, "上端筋", "X3"), Count("G4", 101, 9, 0, "上端筋", "X4"),
                       Count("G5", 3, 9, 10, "上端筋", "X5"), Count("G6", 3, 9, -1, "上端筋", "X6")}));
    }
};

TEST_F(HonsuReportsTest, SummaryCsvHasATablePerMarkerWithData) {
    WriteCounts();
    const auto jobs = MakeHonsuSummary(CalcMenu(), work.Path(), false);
    ASSERT_TRUE(jobs);
    EXPECT_TRUE(jobs->empty());
    // Marker 0: D13 4 + 3, D16 6; marker 1 only zero counts (no table); marker 2 unnamed.
    const std::string expected =
        "補強筋,,SD295,SD345,\r\n,,D13,D16,\r\n合計,13,7,6,\r\n1F,10,4,6,\r\n2F,3,3,0,\r\n"
        "N2,,SD295,\r\n,,D13,\r\n合計,2,2,\r\n1F,2,2,\r\n2F,0,0,\r\n";
    EXPECT_EQ(work.Read(kHonsuSummaryFile), Utf8ToSjis(expected + "\r\n"));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(HonsuReportsTest, DetailCsvListsEveryRecordOfEachMarker) {
    WriteCounts();
    ASSERT_TRUE(WriteHonsuDetailCsv(CalcMenu(), work.Path()));
    const std::string expected =
        "補強筋,\r\n1F,基礎\r\nF1,上端筋,D13,4,No.1\r\nF2,下端筋,D16,6,No.2\r\n"
        "2F,梁\r\nG1,上端筋,D13,3,\"X1,Y2\"\r\n"
        "N1,\r\n2F,梁\r\nG2,腹筋,D13,0,X2\r\n"
        "N2,\r\n1F,基礎\r\nF3,上端筋,D13,2,No.3\r\n";
    EXPECT_EQ(work.Read(kHonsuDetailFile), Utf8ToSjis(expected + "\r\n"));
}

TEST_F(HonsuReportsTest, ReadsTheFilesTheEngineWrites) {
    auto w = std::make_unique<CalcWork>();
    w->CalcFloor = 2;
    CalcRunSettings run;
    run.WorkDir = work.Path();
    ResultFileSet files(*w, run);
    AddHonsuNumberData(files, kMemberColumn, {Count("C1", 5, 8, 0, "主筋", "No.4")});
    ASSERT_TRUE(WriteHonsuDetailCsv(CalcMenu(), work.Path()));
    EXPECT_EQ(work.Read(kHonsuDetailFile), Utf8ToSjis("補強筋,\r\n2F,柱\r\nC1,主筋,D16,8,No.4\r\n\r\n"));
}

TEST_F(HonsuReportsTest, SpecialSpecWeighsTheBarsInKg) {
    SpecialSpecBarRecord r;
    r.BarName.Set("G1");
    r.DiaRow = 3;
    r.BarCount = 2;
    r.Formula.Set("5.00+0.25");
    r.Marker = 0;
    r.Length = 5.25f;
    r.Text.Set("#補強筋/上端");
    work.Write("G-EGLenShukei1.tes", CountedRecordsImage(std::vector<SpecialSpecBarRecord>{r}));

    ASSERT_TRUE(MakeSpecialSpecSummary(CalcMenu(), work.Path(), false));
    ASSERT_TRUE(WriteSpecialSpecDetailCsv(CalcMenu(), work.Path()));
    // 2 bars x 5.25 m x 0.995 kg/m = 10.4475 kg, raised to 10.45.
    EXPECT_EQ(work.Read(kSpecialSpecSummaryFile),
              Utf8ToSjis("補強筋,,SD295,\r\n,,D13,\r\n合計（Kg）,10.45,10.45,\r\n1F,10.45,10.45,\r\n"
                         "2F,0.00,0.00,\r\n\r\n"));
    EXPECT_EQ(work.Read(kSpecialSpecDetailFile),
              Utf8ToSjis("補強筋,\r\n1F,梁\r\nG1,#補強筋/上端,D13,5.00+0.25,5.25*2,10.50\r\n\r\n"));
}

TEST_F(HonsuReportsTest, WithoutMarkedBarsTheFilesHoldOneEmptyLineAndNothingPrints) {
    const auto jobs = MakeHonsuSummary(CalcMenu(), work.Path(), true);
    ASSERT_TRUE(jobs);
    EXPECT_TRUE(jobs->empty());
    ASSERT_TRUE(MakeHonsuSummary(CalcMenu(), work.Path(), false));
    ASSERT_TRUE(WriteHonsuDetailCsv(CalcMenu(), work.Path()));
    EXPECT_EQ(work.Read(kHonsuSummaryFile), "\r\n");
    EXPECT_EQ(work.Read(kHonsuDetailFile), "\r\n");
}

TEST_F(HonsuReportsTest, ADamagedSourceFileIsNamedAndNothingIsWritten) {
    // A count of 2 with the bytes of one record.
    std::string bytes = CountedRecordsImage(std::vector<HonsuNumberRecord>{Count("F1", 3, 4, 0, "", "")});
    bytes[0] = 2;
    work.Write("W-HonsuNumberData2.tes", bytes);
    EXPECT_FALSE(MakeHonsuSummary(CalcMenu(), work.Path(), false));
    EXPECT_FALSE(MakeHonsuSummary(CalcMenu(), work.Path(), true));
    EXPECT_FALSE(WriteHonsuDetailCsv(CalcMenu(), work.Path()));
    const std::string named = std::string(kResultBrokenMessage) + "\rW-HonsuNumberData2.tes";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{named, named, named}));
    EXPECT_FALSE(std::filesystem::exists(work / kHonsuSummaryFile));
    EXPECT_FALSE(std::filesystem::exists(work / kHonsuDetailFile));
}

TEST_F(HonsuReportsTest, SheetLayoutOfAMarkerTable) {
    WriteCounts();
    MemoPrint().PrintPageNumbers = 1;
    MemoPrint().PageStartNumber = 5;
    MemoPrint().PageCounter = 0;
    const auto jobs = MakeHonsuSummary(CalcMenu(), work.Path(), true);
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->size(), 2u);  // markers 0 and 2
    ASSERT_EQ((*jobs)[0].Sheets.size(), 1u);
    const test::RecordingCanvas c = Draw((*jobs)[0].Sheets[0]);
    EXPECT_EQ(Missing(c,
                      {
                          "text 6,127 \"物件\" font 10 000000",               // title: y0 - y0/3
                          "text 6,2230 \"物件\" font 10 000000",              // footer: bottom + y0/60
                          "text 2826,2236 \"No          5\" font 10 000000",  // page number: bottom + y0/20
                          "line 2826,2279 3300,2279 pen 000000 w1",           // its rule: bottom + 53 - 1
                          "text 6,225 \"補強筋\" font 10 000000",             // half a line below line 0
                          "text 476,199 \"  SD295\" font 10 000000",          // column 2, line 0
                          "text 711,252 \"       D16\" font 10 000000",       // column 3, line 1
                          "text 476,305 \"         7\" font 10 000000",       // column total, line 2
                          "text 241,305 \"        13\" font 10 000000",       // grand total
                          "text 6,305 \"合計\" font 10 000000",               // total label
                          "text 6,358 \"     1F\" font 10 000000",            // floor 1 on line 3
                          "text 241,411 \"         3\" font 10 000000",       // floor 2's total
                          "text 476,411 \"         3\" font 10 000000",       // floor 2's D13
                          "line 2,190 3299,190 pen 000000 w4",                // the outline
                          "line 237,296 237,2226 pen 000000 w1",              // column 1 rule below line 2
                          "line 472,190 472,2226 pen 000000 w4",              // column 2 rule
                          "line 472,243 3300,243 pen 000000 w1",              // line 1 rule from column 2
                          "line 2,349 3300,349 pen 000000 w4",                // line 3 rule
                      }),
              std::vector<std::string>{});
    EXPECT_FALSE(Drew(c, "text 711,411"));  // a zero count is blank
    EXPECT_EQ(MemoPrint().PageCounter, 1);
    // The next marker's job goes on with the numbers.
    EXPECT_EQ(Missing(Draw((*jobs)[1].Sheets[0]), {"text 2826,2236 \"No          6\" font 10 000000"}),
              std::vector<std::string>{});
}

TEST_F(HonsuReportsTest, EveryFloorAndBarRowGetsASheet) {
    // 36 floors and 13 used bar rows: two floor pages (35 + 1) by two column pages (12 + 1).
    CalcMenu().FloorCount = 36;
    std::vector<HonsuNumberRecord> top;
    for (int32_t row = 1; row <= 13; ++row) {
        Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)] = "R" + std::to_string(row);
        top.push_back(Count("G1", row, row, 0, "", ""));
    }
    for (int f = 1; f <= 36; ++f)
        Building().FloorNames[static_cast<std::size_t>(f)] = "F" + std::to_string(f);
    work.Write("G-HonsuNumberData36.tes", CountedRecordsImage(top));
    const auto jobs = MakeHonsuSummary(CalcMenu(), work.Path(), true);
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->size(), 1u);
    ASSERT_EQ((*jobs)[0].Sheets.size(), 4u);

    const test::RecordingCanvas c = Draw((*jobs)[0].Sheets[3]);  // floors 36.., bar row 13
    EXPECT_EQ(Missing(c, {"text 476,252 \"       R13\" font 10 000000",
                          "text 6,358 \"    F36\" font 10 000000",       // floor 36 on line 3
                          "text 241,358 \"        91\" font 10 000000",  // 1 + 2 + ... + 13
                          "text 476,358 \"        13\" font 10 000000"}),
              std::vector<std::string>{});
    EXPECT_FALSE(Drew(c, "text 711,"));  // no second column on the last column page
}

}  // namespace
}  // namespace tesk
