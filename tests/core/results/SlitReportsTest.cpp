#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/SlitReports.h"
#include "core/state/ProjectState.h"
#include "support/MemoReportFixture.h"

namespace tesk {
namespace {

WallSlitLengthRecord Piece(const std::string& slit, const std::string& wall, float length,
                           int32_t direction) {
    WallSlitLengthRecord r;
    r.SlitName.Set(slit);
    r.WallName.Set(wall);
    r.Length = length;
    r.Direction = direction;
    return r;
}

struct Slit {
    const char* name;
    float length;
};
struct Dowel {
    int32_t row, count;
};

WallSlitDetailRecord Wall(const char* wall, const char* label, const std::vector<Slit>& h,
                          const std::vector<Slit>& v, const std::vector<Dowel>& dowels) {
    WallSlitDetailRecord r;
    r.WallName.Set(wall);
    r.Label.Set(label);
    for (std::size_t i = 0; i < h.size(); ++i)
        r.HSlitNames[i].Set(h[i].name), r.HSlitLengths[i] = h[i].length;
    for (std::size_t i = 0; i < v.size(); ++i)
        r.VSlitNames[i].Set(v[i].name), r.VSlitLengths[i] = v[i].length;
    for (std::size_t j = 0; j < dowels.size(); ++j)
        r.DowelRows[j] = dowels[j].row, r.DowelCounts[j] = dowels[j].count;
    return r;
}

// Three floors, 1F, 2F/3G and 3F; bar rows 3 "D13" and 5 "D16". Floor 3 has no slit files.
class SlitReportsTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        CalcMenu().FloorCount = 3;
        Building().FloorNames[2] = "2F/3G";
        Building().FloorNames[3] = "3F";
        Defaults().MxRangeData.DiaNames[5] = "D16";
    }
    void WritePieces(int floor, const std::vector<WallSlitLengthRecord>& pieces) {
        work.Write("WallSlitLength" + std::to_string(floor) + ".tes", CountedRecordsImage(pieces));
    }
    void WriteWalls(int floor, const std::vector<WallSlitDetailRecord>& walls) {
        work.Write("WallSlitLengthtmp" + std::to_string(floor) + ".tes", CountedRecordsImage(walls));
    }
    // S1 of W1 twice on floor 1 and once on floor 2; a vertical slit on floor 1 only; a piece
    // of no direction, which counts nowhere.
    void WriteAllPieces() {
        WritePieces(1, {Piece("S1", "W1", 2.5f, 1), Piece("S1", "W1", 1.25f, 1), Piece("S2", "W2", 1.2f, 1),
                        Piece("V1", "W1", 3.0f, 2)});
        WritePieces(2, {Piece("S1", "W1", 2.5f, 1), Piece("S2", "W1", 0.5f, 1), Piece("X", "W9", 9.0f, 3)});
    }
    // Floor 1: D13 24 and D16 6 on W1 (an entry of row 0 between them); W2 without dowels
    // (rows 0 and 101 are no entries). Floor 2: D16 4 and a negative D13 count.
    void WriteAllWalls() {
        WriteWalls(1, {Wall("W1", "壁A", {{"S1", 2.5f}, {"S2", 1.2f}}, {}, {{3, 24}, {0, 99}, {5, 6}}),
                       Wall("W2", "壁B", {}, {{"V1", 3.0f}}, {{0, 7}, {101, 5}})});
        WriteWalls(2, {Wall("W1", "", {}, {}, {{5, 4}, {3, -30}})});
    }
};

TEST_F(SlitReportsTest, GrandTotalsSumEachSlitAndWallOverTheFloors) {
    WriteAllPieces();
    MemoTextGrid grid;
    ASSERT_TRUE(BuildSlitLengthTotals(CalcMenu(), work.Path(), false, 0, grid));
    // Horizontal: S1/W1 2.5 + 1.25 + 2.5; S2/W2 1.2; S2/W1 0.5 (walls in order of appearance).
    const std::string expected =
        "物件 構造スリット長・総集計  \r\n"
        " ＜　水平スリット　＞\r\n,S1,S2,計,\r\nW1,6.250,0.500,6.750,\r\nW2,,1.200,1.200,\r\n"
        "計,6.250,1.700,7.950,\r\n\r\n"
        " ＜　垂直スリット　＞\r\n,V1,計,\r\nW1,3.000,3.000,\r\n計,3.000,3.000,\r\n\r\n";
    EXPECT_EQ(work.Read(kSlitLengthTotalFile), Utf8ToSjis(expected + "\r\n"));
    EXPECT_EQ(grid.ColCount(), 0);  // cleared after each direction

    ASSERT_TRUE(BuildSlitLengthTotals(CalcMenu(), work.Path(), true, 2, grid));
    ASSERT_EQ(grid.ColCount(), 3);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(1, 1), "3.000");
    EXPECT_EQ(grid.Cell(0, 2), "計");
}

TEST_F(SlitReportsTest, FloorLengthFilesAreNamedBeforeTheSlashAndEmptyWithoutSlits) {
    WriteAllPieces();
    ASSERT_TRUE(WriteSlitLengthFloorCsv(CalcMenu(), work.Path(), 1, 3));
    EXPECT_EQ(
        work.Read("1Fスリット長集計.csv"),
        Utf8ToSjis("物件 構造スリット長・階別集計表  1F\r\n"
                   " ＜　水平スリット　＞\r\n,S1,S2,計,\r\nW1,3.750,,3.750,\r\nW2,,1.200,1.200,\r\n"
                   "計,3.750,1.200,4.950,\r\n\r\n"
                   " ＜　垂直スリット　＞\r\n,V1,計,\r\nW1,3.000,3.000,\r\n計,3.000,3.000,\r\n\r\n\r\n"));
    EXPECT_EQ(work.Read("2Fスリット長集計.csv"),
              Utf8ToSjis("物件 構造スリット長・階別集計表  2F/3G\r\n"
                         " ＜　水平スリット　＞\r\n,S1,S2,計,\r\nW1,2.500,0.500,3.000,\r\n"
                         "計,2.500,0.500,3.000,\r\n\r\n\r\n"));
    EXPECT_EQ(work.Read("3Fスリット長集計.csv"), "\r\n");

    std::filesystem::remove(work / "1Fスリット長集計.csv");
    ASSERT_TRUE(WriteSlitLengthFloorCsv(CalcMenu(), work.Path(), 2, 2));  // the range only
    EXPECT_FALSE(std::filesystem::exists(work / "1Fスリット長集計.csv"));
}

TEST_F(SlitReportsTest, DetailFilesListEachWallAndAFloorWithoutRecordsGetsAnEmptyOne) {
    WriteAllWalls();
    ASSERT_TRUE(WriteSlitDetailCsv(CalcMenu(), work.Path()));
    EXPECT_EQ(
        work.Read("1Fスリット長及び差し筋本数詳細.csv"),
        Utf8ToSjis("1F\r\nW1,壁A\r\n,水平スリット,S1,2.500\r\n,,S2,1.200\r\n,差し筋本数,D13,24\r\n,,D16,6\r\n"
                   "W2,壁B\r\n,垂直スリット,V1,3.000\r\n,\r\n\r\n"));
    EXPECT_EQ(work.Read("2Fスリット長及び差し筋本数詳細.csv"),
              Utf8ToSjis("2F/3G\r\nW1,\r\n,差し筋本数,D16,4\r\n,,D13,-30\r\n\r\n"));
    EXPECT_EQ(work.Read("3Fスリット長及び差し筋本数詳細.csv"), "\r\n");
}

TEST_F(SlitReportsTest, DowelTotalsAddThePositiveCounts) {
    WriteAllWalls();
    ASSERT_TRUE(WriteSlitDowelCsv(CalcMenu(), work.Path()));
    // D13 24 (the -30 of floor 2 left out), D16 6 + 4.
    EXPECT_EQ(
        work.Read(kSlitDowelFile),
        Utf8ToSjis("物件・構造スリット集計表 ＜差し筋本数＞\r\n 総計　= 34 本\r\n,,D13,D16,\r\n,,24,10,\r\n"
                   "1F,30,24,6,\r\n2F/3G,4,,4,\r\n3F,,,\r\n\r\n"));
}

TEST_F(SlitReportsTest, ADamagedFileIsNamedAndNoFileWritten) {
    std::string bytes = CountedRecordsImage(std::vector<WallSlitLengthRecord>{Piece("S1", "W1", 1, 1)});
    bytes[0] = 2;  // two records announced, one there
    work.Write("WallSlitLength2.tes", bytes);
    work.Write("WallSlitLengthtmp1.tes", std::string("\x05\0\0\0", 4));
    MemoTextGrid grid;
    EXPECT_FALSE(BuildSlitLengthTotals(CalcMenu(), work.Path(), false, 0, grid));
    EXPECT_FALSE(WriteSlitLengthFloorCsv(CalcMenu(), work.Path(), 1, 3));
    EXPECT_FALSE(PrintSlitLengthTotals(CalcMenu(), work.Path(), grid));
    EXPECT_FALSE(WriteSlitDetailCsv(CalcMenu(), work.Path()));
    EXPECT_FALSE(WriteSlitDowelCsv(CalcMenu(), work.Path()));
    EXPECT_FALSE(PrintSlitDowelTotals(CalcMenu(), work.Path()));
    const std::string pieces = std::string(kResultBrokenMessage) + "\rWallSlitLength2.tes";
    const std::string walls = std::string(kResultBrokenMessage) + "\rWallSlitLengthtmp1.tes";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{pieces, pieces, pieces, walls, walls, walls}));
    for (const char* name :
         {kSlitLengthTotalFile, "1Fスリット長集計.csv", "1Fスリット長及び差し筋本数詳細.csv", kSlitDowelFile})
        EXPECT_FALSE(std::filesystem::exists(work / name)) << name;
}

TEST_F(SlitReportsTest, AFloorNameThatIsNoFileNameIsRefusedAndEndsTheRun) {
    Building().FloorNames[1] = "1F*";
    EXPECT_FALSE(WriteSlitDetailCsv(CalcMenu(), work.Path()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kBadFileNameMessage) +
                                                         "\r1F*スリット長及び差し筋本数詳細.csv"});
    EXPECT_FALSE(std::filesystem::exists(work / "2Fスリット長及び差し筋本数詳細.csv"));
}

TEST_F(SlitReportsTest, LengthSheetOfADirectionAndNoneForADirectionWithoutSlits) {
    WritePieces(1, {Piece("S1", "W1", 2.5f, 1), Piece("S2", "W2", 1.2f, 1)});
    MemoTextGrid grid;
    grid.Resize(3, 3);
    grid.Cell(1, 1) = "9.000";  // an earlier table must not print
    const auto jobs = PrintSlitLengthTotals(CalcMenu(), work.Path(), grid);
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->size(), 1u);  // horizontal only
    ASSERT_EQ((*jobs)[0].Sheets.size(), 1u);
    EXPECT_EQ(grid.ColCount(), 0);

    MemoPrint().DateDisplay = true;
    MemoPrint().DateText = "2026/12/27 10:05:09";
    MemoPrint().PrintPageNumbers = 0;
    const test::RecordingCanvas c = Draw((*jobs)[0].Sheets[0]);
    EXPECT_EQ(
        Missing(
            c,
            {
                "text 6,127 \"物件・構造スリット集計表  ＜水平スリット長＞\" font 10 000000",
                "text 6,2230 \"物件・構造スリット集計表 ＜水平スリット長＞\" font 10 000000",
                "text 2640,143 \"2026/12/27 10:05:09\" font 10 000000",  // W/5*4, y0 - y0/4
                "text 2826,2236 \"No \" font 10 000000", "text 6,225 \" 総長　= 3.700 ｍ\" font 10 000000",
                "text 476,199 \"S1\" font 10 000000",  // slit names on line 0
                "text 711,199 \"S2\" font 10 000000",
                "text 476,252 \"     2.500\" font 10 000000",  // column totals on line 1
                "text 6,305 \"W1\" font 10 000000",            // walls from line 2
                "text 241,305 \"     2.500\" font 10 000000",  // row total
                "text 476,305 \"     2.500\" font 10 000000", "text 711,358 \"     1.200\" font 10 000000",
                "line 2,296 3300,296 pen 000000 w4",  // line 2 rule
                "line 2,349 3300,349 pen 000000 w1",  // line 3 rule
            }),
        std::vector<std::string>{});
    EXPECT_FALSE(Drew(c, "text 476,358"));  // no pair, no text
}

TEST_F(SlitReportsTest, ManyWallsAndSlitsTakeBlocksOfSheets) {
    // 40 walls and 13 slit names: walls 1..36 and 37..40, by slits 1..12 and 13.
    std::vector<WallSlitLengthRecord> pieces;
    for (int q = 1; q <= 40; ++q) pieces.push_back(Piece("S1", "W" + std::to_string(q), 1.0f, 1));
    for (int p = 2; p <= 13; ++p) pieces.push_back(Piece("S" + std::to_string(p), "W1", 1.0f, 1));
    WritePieces(1, pieces);
    MemoTextGrid grid;
    const auto jobs = PrintSlitLengthTotals(CalcMenu(), work.Path(), grid);
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->size(), 4u);                                 // every sheet a job of its own
    const test::RecordingCanvas c = Draw((*jobs)[3].Sheets[0]);  // walls 37.., slit 13
    EXPECT_EQ(Missing(c, {"text 476,199 \"S13\" font 10 000000", "text 6,305 \"W37\" font 10 000000",
                          "text 6,464 \"W40\" font 10 000000",  // line 5
                          "text 241,305 \"     1.000\" font 10 000000",
                          "text 476,252 \"     1.000\" font 10 000000"}),  // S13's total
              std::vector<std::string>{});
    EXPECT_FALSE(Drew(c, "text 711,"));
}

TEST_F(SlitReportsTest, DowelSheetsContinuePastTwelveColumnsAndThirtySixFloors) {
    // 40 floors, dowels of 13 bar rows on floor 37: floors 1..36 and 37..40 by rows 1..12 and 13.
    CalcMenu().FloorCount = 40;
    for (int f = 1; f <= 40; ++f)
        Building().FloorNames[static_cast<std::size_t>(f)] = "F" + std::to_string(f);
    std::vector<WallSlitDetailRecord> walls;
    for (int32_t row = 1; row <= 13; ++row) {
        Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)] = "R" + std::to_string(row);
        walls.push_back(Wall("W1", "", {}, {}, {{row, row}}));
    }
    WriteWalls(37, walls);
    MemoPrint().PageCounter = 0;
    const auto jobs = PrintSlitDowelTotals(CalcMenu(), work.Path());
    ASSERT_TRUE(jobs);
    ASSERT_EQ(jobs->size(), 1u);
    ASSERT_EQ((*jobs)[0].Sheets.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) Draw((*jobs)[0].Sheets[i]);
    const test::RecordingCanvas c = Draw((*jobs)[0].Sheets[3]);
    EXPECT_EQ(MemoPrint().PageCounter, 4);
    EXPECT_EQ(Missing(c,
                      {
                          "text 6,127 \"物件・構造スリット集計表  ＜差し筋本数＞\" font 10 000000",
                          "text 6,225 \" 総計　= 91 本\" font 10 000000",
                          "text 476,199 \"       R13\" font 10 000000",
                          "text 476,252 \"        13\" font 10 000000",
                          "text 6,305 \"F37\" font 10 000000",  // floor 37 on line 2
                          "text 241,305 \"        91\" font 10 000000",
                          "text 476,305 \"        13\" font 10 000000",
                          "text 6,464 \"F40\" font 10 000000",
                      }),
              std::vector<std::string>{});
    EXPECT_FALSE(Drew(c, "text 241,464"));  // an empty floor shows no total
}

}  // namespace
}  // namespace tesk
