#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcDriver.h"
#include "core/calc/CalcRecords.h"
#include "core/results/StockLengths.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/Level1Rows.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(StockLengthsTest, CountTexts) {
    struct Case {
        const char* text;
        bool ok;
        int32_t length, count, mult;
    };
    const Case cases[] = {
        {"=2.5*3", true, 250, 3, 1},
        {"=1.85*12*2", true, 185, 12, 2},
        {"=2.5*3*-1", true, 250, 3, -1},
        {"=-13.2*2", true, -1320, 2, 1},
        {"=0.3*2.5", true, 30, 3, 1},    // a count with a point is rounded
        {"=0.3*-2.5", true, 30, -3, 1},  // halves away from zero
        {"=1.005*1", true, 101, 1, 1},   // 1.005 as a Single times 100 is 100.5 as a Single
        {"=*3", true, 0, 3, 1},          // empty length
        {"=2.5*", true, 250, 0, 1},      // empty count
        {"=2.5", true, 0, 0, 1},         // no "*": length 0
        {"", true, 0, 0, 1},
        {"=2.5*3*", false, 0, 0, 0},  // empty multiplier
        {"=abc*3", false, 0, 0, 0},
        {"=2.5*x", false, 0, 0, 0},
        {"=2.5*3*1.5", false, 0, 0, 0},  // the multiplier is an integer
        {"=1e30*1", false, 0, 0, 0},     // no length in cm fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<BarCount> b = ParseCountText(c.text);
        ASSERT_EQ(b.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(b->Length, c.length);
        EXPECT_EQ(b->Count, c.count);
        EXPECT_EQ(b->Multiplier, c.mult);
    }
}

TEST(StockLengthsTest, CutsAtTheLongestStock) {
    struct Case {
        BarCount bar;
        int32_t length;
        int64_t count;
        int32_t remLength;
        int64_t remCount;
        bool minus;
    };
    const Case cases[] = {
        {{1320, 2, 1}, 600, 4, 120, 2, false},   {{1200, 2, 1}, 600, 4, 0, 0, false},
        {{600, 2, 1}, 600, 2, 0, 0, false},  // exactly the longest: not cut
        {{700, 12, 2}, 600, 24, 100, 24, false}, {{250, 3, -1}, 250, 3, 0, 0, true},
        {{-1320, 2, 1}, 600, 4, 120, 2, true},   {{-250, -3, 1}, 250, 3, 0, 0, false},  // two signs cancel
        {{250, 3, 0}, 250, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar.Length * 1000 + c.bar.Count);
        const BarPieces p = CutBar(c.bar, 600);
        EXPECT_EQ(p.Length, c.length);
        EXPECT_EQ(p.Count, c.count);
        EXPECT_EQ(p.RemLength, c.remLength);
        EXPECT_EQ(p.RemCount, c.remCount);
        EXPECT_EQ(p.Minus, c.minus);
    }
}

std::array<float, kStockCount> Stocks() {
    std::array<float, kStockCount> s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 3.5f + 0.5f * static_cast<float>(i);
    return s;
}

TEST(StockLengthsTest, PiecesPerBarUseTheSinglePieceLength) {
    // 0.3 as a Single is 0.300000012: 20 of them exceed 6.0 m, 15 exceed 4.5 m.
    EXPECT_EQ(PiecesPerBar(6.0f, 0.3f), 19);
    EXPECT_EQ(PiecesPerBar(4.5f, 0.3f), 14);
    EXPECT_EQ(PiecesPerBar(4.5f, 1.5f), 3);
    EXPECT_EQ(PiecesPerBar(3.5f, 6.0f), 0);
    EXPECT_EQ(PiecesPerBar(12.0f, 0.0f), 10001);
}

TEST(StockLengthsTest, LeastWastePerPieceAndTheLeftoverBar) {
    struct Case {
        int64_t n;
        int32_t cm, lo, hi;
        int32_t stock;
        int64_t bars;
        int32_t left;
    };
    const Case cases[] = {
        // 5.5 m takes 18 of 30 cm with the least waste; 10 left go into 3.5 m.
        {100, 30, 0, 5, 4, 5, 0},
        // 4.5, 6.0 and 7.5 m waste nothing: the shortest wins.
        {7, 150, 0, 9, 2, 2, 0},
        // 4.0 m takes 4 without waste, but 3 make no whole bar: one 3.5 m bar for 3.0 m.
        {3, 100, 0, 9, 1, 0, 0},
        // 5.0 m takes 4 of 1.2 m; the 3 left (3.6 m) need the next stock above 3.5 m.
        {3, 120, 0, 4, 3, 0, 1},
        // the leftover bar starts at the row's shortest stock
        {5, 190, 3, 3, 3, 2, 3},
        {8, 150, 0, 9, 2, 2, 0},
        {6, 600, 0, 5, 5, 6, -1},
        {0, 150, 0, 9, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n * 10000 + c.cm);
        const StockBars b = ConvertPieces(c.n, c.cm, c.lo, c.hi, Stocks());
        EXPECT_EQ(b.Stock, c.stock);
        EXPECT_EQ(b.Bars, c.bars);
        EXPECT_EQ(b.LeftStock, c.left);
    }
}

TEST(StockLengthsTest, StockBarsAddWithTheirSign) {
    std::array<int32_t, kStockCount> counts{};
    AddStockBars(StockBars{4, 5, 0}, 1, counts);
    AddStockBars(StockBars{4, 2, 1}, -1, counts);
    EXPECT_EQ(counts[4], 3);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], -1);
}

int32_t Int32At(const std::string& bytes, std::size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}
float SingleAt(const std::string& bytes, std::size_t offset) {
    float v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}
double DoubleAt(const std::string& bytes, std::size_t offset) {
    double v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}
// The stock count of bar row r at stock index s in a count file.
int32_t TeiAt(const std::string& bytes, int s, int r) {
    return Int32At(bytes, static_cast<std::size_t>((s * 100 + r - 1) * 4));
}

Level1Record Header(const char* name) { return test::Level1Row(0, name, "", "", "", "", "", ""); }
Level1Record Bar(const char* kind, const char* dia, const char* count, const char* value = "1.00",
                 int32_t code = 2101) {
    return test::Level1Row(code, "", kind, dia, "", count, value, "");
}

class StockLengthFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        for (int r = 1; r <= 7; ++r) Defaults().MxRangeData.UnitWeights[static_cast<std::size_t>(r)] = 1.0f;
        w.CalcType = 3;
        w.CalcFloor = 2;
    }
    void Level1(const std::vector<Level1Record>& rows) {
        work.Write("C-Level1_2.tes", CountedRecordsImage(rows));
    }
    void Flags(char row5) {
        std::string f(101, '0');
        f[0] = 100;
        f[5] = row5;
        f[6] = '2';  // row 6: neither converted nor weighed
        work.Write(kTeiCheckedIronFile, f);
    }
    void Convert() { ConvertToStockLengths(s, w, work.Path(), shared.Path()); }
    std::string Tei() const { return work.Read("C-Level2Tei_2.tes"); }
    std::string Urubon() const { return work.Read("C-Level2Urubon_2.tes"); }
    std::string Sprl() const { return work.Read("C-Level2Sprl_2.tes"); }

    StockLengthState s;
    CalcWork w;
    test::TempDir work, shared;
    test::ScriptedMessages messages;
};

TEST_F(StockLengthFileTest, ConvertsWeighsAndWritesTheThreeFiles) {
    Defaults().MxRangeData.UnitWeights[4] = 2.0f;
    Defaults().MxRangeData.UnitWeights[5] = 3.0f;
    Flags('1');
    Level1({
        Header("C1"),
        Bar("HOOP", "D10", "=0.3*100"),        // row 1, 0..5: 5 x 5.5 m, 1 x 3.5 m
        Bar("MAIN", "D13", "=13.2*2"),         // row 2, cut at 6.0 m: 4 x 600, 2 x 120
        Bar("MAIN", "D16", "=2.5*3*-1"),       // row 3, 0..9: minus 1 x 5.0 m, 1 x 3.5 m
        Bar("HOOP(sprl)", "D19", "=1.0*10"),   // row 4: 10 m x 2.0 kg/m at actual length
        Bar("MAIN", "D22", "=2.0*3"),          // row 5 flagged '1': 6 m x 3.0 kg/m
        Bar("HOOP(sprl)", "D22", "=1.0*1"),    // also a spiral there: 1 m x 3.0 kg/m
        Bar("MAIN", "D25", "=2.0*3"),          // row 6 flagged '2': nowhere
        Bar("MAIN", "D10 ", "=2.0*3"),         // no such diameter
        Bar("MAIN", "D10", "=2.0*3", "0.00"),  // carries nothing
        Bar("MAIN", "D10", "=2.0*3", ""),
        Bar("MAIN", "D10", "=2.0*3", "1.00", 2001),
    });
    Convert();

    const std::string tei = Tei();
    ASSERT_EQ(tei.size(), 7200u);
    ASSERT_EQ(Urubon().size(), 800u);
    ASSERT_EQ(Sprl().size(), 400u);
    TeiCountTable expected{};
    expected[1][4] = 5;
    expected[1][0] = 1;
    expected[2][5] = 4;  // 600 cm: only 6.0 m takes it
    expected[2][0] = 1;  // 2 x 120: 5.0 m takes 4, none whole; 2.4 m into 3.5 m
    expected[3][3] = -1;
    expected[3][0] = -1;
    EXPECT_EQ(s.TeiCounts, expected);
    for (int st = 0; st < kStockCount; ++st)
        for (int r = 1; r <= 100; ++r) {
            SCOPED_TRACE(st * 1000 + r);
            ASSERT_EQ(TeiAt(tei, st, r), expected[static_cast<std::size_t>(r)][static_cast<std::size_t>(st)]);
        }
    EXPECT_EQ(s.NegativeBarFound, 1);
    EXPECT_FLOAT_EQ(SingleAt(Sprl(), 3 * 4), 20.0f);
    EXPECT_DOUBLE_EQ(DoubleAt(Urubon(), 4 * 8), 21.0);
    for (int r : {1, 2, 3, 6}) {
        EXPECT_EQ(SingleAt(Sprl(), static_cast<std::size_t>(r - 1) * 4), 0.0f);
        EXPECT_EQ(DoubleAt(Urubon(), static_cast<std::size_t>(r - 1) * 8), 0.0);
    }
    EXPECT_EQ(w.Level1List.size(), 12u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StockLengthFileTest, TheBuildingIsConvertedInOneCommitAsTypeByType) {
    // Floor 2's columns as above, floor 1's footings of their own; the pieces of one conversion
    // never reach the next (the tables are reused).
    Level1({Header("C1"), Bar("HOOP", "D10", "=0.3*100"), Bar("MAIN", "D16", "=2.5*3*-1")});
    work.Write("F-Level1_1.tes",
               CountedRecordsImage(std::vector<Level1Record>{Header("F1"), Bar("MAIN", "D13", "=5.5*2")}));
    ConvertBuildingToStockLengths(s, w, 2, work.Path(), shared.Path());
    std::vector<std::string> batch;
    for (int f = 1; f <= 2; ++f)
        for (int t = 1; t <= 11; ++t)
            for (const char* kind : {"-Level2Tei_", "-Level2Urubon_", "-Level2Sprl_"})
                batch.push_back(
                    work.Read(std::string(StockFilePrefix(t)) + kind + std::to_string(f) + ".tes"));
    TeiCountTable footing{};
    ReadLevel2Tei(s, 1, 1, work.Path());
    footing[2][4] = 2;  // two 5.5 m bars of row 2
    EXPECT_EQ(s.TeiCounts, footing);
    ReadLevel2Tei(s, 3, 1, work.Path());
    EXPECT_EQ(s.TeiCounts, TeiCountTable{});  // floor 1 has no columns

    std::size_t k = 0;
    for (int f = 1; f <= 2; ++f)
        for (int t = 1; t <= 11; ++t) {
            w.CalcFloor = f;
            w.CalcType = t;
            Convert();
            for (const char* kind : {"-Level2Tei_", "-Level2Urubon_", "-Level2Sprl_"}) {
                SCOPED_TRACE(std::to_string(f) + " " + std::to_string(t) + kind);
                EXPECT_EQ(batch[k++],
                          work.Read(std::string(StockFilePrefix(t)) + kind + std::to_string(f) + ".tes"));
            }
        }
    EXPECT_FALSE(work.Read("Z3-Level2Tei_2.tes").empty());
}

TEST_F(StockLengthFileTest, PrintModesChooseTheConvertedBars) {
    struct Case {
        int32_t mode;
        int32_t specialBars, plainBars;  // 5.0 m bars of row 1 of each name
        float sprlKg;
    };
    // 4 pieces of 2.5 m make 2 bars of 5.0 m; a piece kept weighs 10 kg at 1 kg/m.
    const Case cases[] = {{0, 2, 0, 10.0f}, {1, 0, 2, 10.0f}, {2, 2, 2, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        for (const char* name : {"#MAIN", "MA#IN"}) {
            Level1({Header("C1"), Bar(name, "D10", "=2.5*4")});
            s.SpecialIronMode = c.mode;
            Convert();
            const int32_t want = name[0] == '#' ? c.specialBars : c.plainBars;
            EXPECT_EQ(s.TeiCounts[1][3], want) << name;
            EXPECT_FLOAT_EQ(SingleAt(Sprl(), 0), want ? 0.0f : c.sprlKg) << name;
        }
    }
}

TEST_F(StockLengthFileTest, MinusSpiralIsSubtractedAndRaisesTheMark) {
    Level1({Bar("HOOP(sprl)", "D10", "=2.0*1"), Bar("HOOP(sprl)", "D10", "=1.5*-1")});
    Convert();
    EXPECT_FLOAT_EQ(SingleAt(Sprl(), 0), 0.5f);
    EXPECT_EQ(s.NegativeBarFound, 1);
    EXPECT_EQ(s.TeiCounts, TeiCountTable{});
}

TEST_F(StockLengthFileTest, WithoutLevel1FileEveryFileIsZeros) {
    s.TeiCounts[1][1] = 7;
    work.Write("C-Level2Tei_2.tes", "old");
    Convert();
    EXPECT_EQ(Tei(), std::string(7200, '\0'));
    EXPECT_EQ(Urubon(), std::string(800, '\0'));
    EXPECT_EQ(Sprl(), std::string(400, '\0'));
    EXPECT_EQ(s.TeiCounts, TeiCountTable{});
    EXPECT_EQ(s.NegativeBarFound, 0);
}

TEST_F(StockLengthFileTest, CountTextThatIsNoNumberIsNamedAndSkipped) {
    Level1({Header("C7"), Bar("MAIN", "D10", "=x*3"), Bar("MAIN", "D10", "=2.5*4")});
    Convert();
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    EXPECT_NE(text.find("C-Level1_2.tes"), std::string::npos);
    EXPECT_NE(text.find("C7"), std::string::npos);
    EXPECT_NE(text.find("2行目"), std::string::npos);
    EXPECT_EQ(s.TeiCounts[1][3], 2);  // the good row still counts
}

TEST_F(StockLengthFileTest, DamagedLevel1FileIsNamedAndConvertsNothing) {
    work.Write("C-Level1_2.tes", std::string("\x05\0\0\0", 4) + std::string(100, 'x'));
    Convert();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("C-Level1_2.tes"), std::string::npos);
    EXPECT_EQ(Tei(), std::string(7200, '\0'));
}

std::string RangeImage(const TeiRangeTable& range) {
    RecordWriter out;
    for (const auto& bound : range)
        for (int r = 1; r <= 100; ++r) out.WriteInt32(bound[static_cast<std::size_t>(r)]);
    return out.Take();
}

TEST_F(StockLengthFileTest, RangesFromTheFileOrTheirDefaults) {
    TeiRangeTable range{};
    for (int r = 1; r <= 100; ++r) range[1][static_cast<std::size_t>(r)] = 17;
    range[0][1] = 3;
    range[1][1] = 1;   // shortest above longest
    range[1][2] = 18;  // no such stock
    range[0][3] = -1;
    range[0][4] = 2;
    range[1][4] = 4;
    shared.Write("LTEIJNew.tes", RangeImage(range));
    LoadTeiRange(work.Path(), shared.Path());
    const TeiRangeTable& got = Defaults().TeiRange;
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{kTeiRangeBadMessage});  // once for three rows
    EXPECT_EQ(got[0][1], 0);
    EXPECT_EQ(got[1][1], 5);
    EXPECT_EQ(got[1][2], 5);
    EXPECT_EQ(got[0][3], 0);
    EXPECT_EQ(got[1][3], 9);
    EXPECT_EQ(got[0][4], 2);
    EXPECT_EQ(got[1][4], 4);
    EXPECT_EQ(got[1][5], 17);

    // the work folder's file wins; a short one leaves the rest at their defaults
    work.Write("LTEIJNew.tes", std::string("\x02\0\0\0", 4));
    LoadTeiRange(work.Path(), shared.Path());
    EXPECT_EQ(got[0][1], 2);
    EXPECT_EQ(got[1][1], 5);
    EXPECT_EQ(got[1][5], 9);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(StockLengthFileTest, RangeOfTheRowDecidesCutAndStock) {
    TeiRangeTable range{};
    for (int r = 1; r <= 100; ++r) range[1][static_cast<std::size_t>(r)] = 9;
    range[0][1] = 3;  // 5.0 m .. 8.0 m
    work.Write("LTEIJNew.tes", RangeImage(range));
    Level1({Bar("MAIN", "D10", "=9.0*1"), Bar("MAIN", "D10", "=1.0*3")});
    Convert();
    // 9.0 m: 800 cm into 8.0 m, 100 cm with the three 1.0 m pieces: 4 into 5.0 m, no bar whole,
    // and the leftover bar is at least 5.0 m.
    TeiCountTable expected{};
    expected[1][9] = 1;
    expected[1][3] = 1;
    EXPECT_EQ(s.TeiCounts, expected);
}

TEST_F(StockLengthFileTest, ExclusionFlags) {
    EXPECT_EQ(ReadTeiCheckedIron(work.Path(), shared.Path()), std::string(100, '0'));
    std::string f(101, '0');
    f[3] = '1';
    shared.Write(kTeiCheckedIronFile, f);
    EXPECT_EQ(ReadTeiCheckedIron(work.Path(), shared.Path())[2], '1');
    work.Write(kTeiCheckedIronFile, std::string(101, '0'));
    EXPECT_EQ(ReadTeiCheckedIron(work.Path(), shared.Path())[2], '0');
    EXPECT_TRUE(messages.shown.empty());
    work.Write(kTeiCheckedIronFile,
               "\x64"
               "0101");
    EXPECT_EQ(ReadTeiCheckedIron(work.Path(), shared.Path()), std::string(100, '0'));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(kTeiCheckedIronFile), std::string::npos);
}

TEST_F(StockLengthFileTest, ReadLevel2TeiLoadsOrClears) {
    Level1({Bar("HOOP", "D10", "=0.3*100")});
    Convert();
    StockLengthState other;
    other.TeiCounts[2][2] = 9;
    ReadLevel2Tei(other, 3, 2, work.Path());
    EXPECT_EQ(other.TeiCounts, s.TeiCounts);
    ReadLevel2Tei(other, 3, 5, work.Path());  // no file
    EXPECT_EQ(other.TeiCounts, TeiCountTable{});
    EXPECT_TRUE(messages.shown.empty());

    work.Write("C-Level2Tei_2.tes", std::string(7196, '\x01'));
    other.TeiCounts[2][2] = 9;
    ReadLevel2Tei(other, 3, 2, work.Path());
    EXPECT_EQ(other.TeiCounts, TeiCountTable{});
    EXPECT_EQ(messages.shown.size(), 1u);
}

// The hoop count of bar row r at length cm in a hoop count file.
int32_t HoopAt(const std::string& bytes, int r, int cm) {
    return Int32At(bytes, static_cast<std::size_t>(((r - 1) * 1201 + cm) * 4));
}

// The counts of a hoop count file that are not 0, as (bar row, cm, count) in file order.
std::vector<std::array<int32_t, 3>> HoopEntries(const std::string& bytes) {
    std::vector<std::array<int32_t, 3>> out;
    if (bytes.size() != static_cast<std::size_t>(kHoopCountBytes)) return {{-1, -1, -1}};
    for (int r = 1; r <= 100; ++r)
        for (int cm = 0; cm <= 1200; ++cm)
            if (const int32_t n = HoopAt(bytes, r, cm)) out.push_back({r, cm, n});
    return out;
}

// The hoop matrix rows are named in half-width katakana ("Gﾌｰﾌﾟ"): they are hoops like the
// others and the memo counts them, so the page does too.
TEST_F(StockLengthFileTest, HoopCountFilesCountTheHalfWidthMatrixRows) {
    work.Write("C-Level1_1.tes", CountedRecordsImage(std::vector<Level1Record>{
                                     Header("C1"), Bar("Cフープ(標準)", "D13", "=2.20*24*1"),  // 24 at 220
                                     Bar("Gﾌｰﾌﾟ標準<0.700>", "D13", "=2.20*6*1"),              // 6 at 220
                                     Bar("Gﾌｰﾌﾟ標準<0.700>", "D13", "=1.10*6*1"),              // 6 at 110
                                     Bar("Gﾌｰﾌﾟ(sprl)", "D13", "=1.0*5"),                      // spiral: no
                                     Bar("巾止筋X", "D13", "=0.6*4"),                          // tie: no
                                 }));
    work.Write("BC-Level1_1.tes", CountedRecordsImage(std::vector<Level1Record>{
                                      Header("C1"), Bar("Gﾌｰﾌﾟ(標準)", "D10", "=2.00*3*1")}));
    LoadTeiRange(work.Path(), shared.Path());
    WriteHoopCountFiles(s, w, 1, work.Path());
    using Entries = std::vector<std::array<int32_t, 3>>;  // bar row, cm, count
    EXPECT_EQ(HoopEntries(work.Read("ColumnHoop_1.tes")), (Entries{{2, 110, 6}, {2, 220, 30}}));
    EXPECT_EQ(HoopEntries(work.Read("BColumnHoop_1.tes")), (Entries{{1, 200, 3}}));
}

TEST_F(StockLengthFileTest, HoopCountFilesByRowAndLength) {
    work.Write("C-Level1_1.tes", CountedRecordsImage(std::vector<Level1Record>{
                                     Header("C1"),
                                     Bar("フープ(標準)", "D13", "=1.85*12*2"),  // row 2: 24 at 185
                                     Bar("フープ(溶接1)", "D13", "=7.0*1"),     // 600 + 100 cm
                                     Bar("フープ(sprl)", "D13", "=1.0*5"),      // spiral: no
                                     Bar("主筋", "D13", "=3.0*4"),              // main bar: no
                                     Bar("フープ", "D13", "=1.85*-1"),          // minus: no
                                     Bar("フープ", "D10", "=1.85*3", "0.00"),
                                 }));
    work.Write("G-Level1_2.tes", CountedRecordsImage(std::vector<Level1Record>{
                                     Bar("STP", "D10", "=0.9*10"),
                                     Bar("STP", "D10", "=0.9*2"),
                                 }));
    LoadTeiRange(work.Path(), shared.Path());  // as the conversions before it: row 2 up to 6.0 m
    WriteHoopCountFiles(s, w, 2, work.Path());
    EXPECT_EQ(s.NegativeBarFound, 1);
    for (const char* name : {"BColumnHoop_1.tes", "BColumnHoop_2.tes", "ColumnHoop_2.tes", "GSTP_1.tes"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(work.Read(name), std::string(kHoopCountBytes, '\0'));
    }
    using Entries = std::vector<std::array<int32_t, 3>>;  // bar row, cm, count
    EXPECT_EQ(HoopEntries(work.Read("ColumnHoop_1.tes")), (Entries{{2, 100, 1}, {2, 185, 24}, {2, 600, 1}}));
    const std::string girders = work.Read("GSTP_2.tes");
    EXPECT_EQ(HoopAt(girders, 1, 90), 12);
    EXPECT_EQ(girders.size(), static_cast<std::size_t>(kHoopCountBytes));
    EXPECT_EQ(w.Level1List.size(), 2u);  // the rows of the last file read
    EXPECT_TRUE(messages.shown.empty());
}

Level1Record Header(const char* name, const char* text) {
    Level1Record r = Header(name);
    r.Formula.Set(text);
    return r;
}

TEST_F(StockLengthFileTest, Level1ListOfStockBarsAndPieces) {
    Building().FloorNames[2] = "2F/3G";
    Defaults().MxRangeData.DiaNames[30] = "D41";
    Defaults().MxRangeData.UnitWeights[30] = 10.0f;
    Level1({
        Header("C1", "600x600,Fc24"), Bar("主筋", "D13", "=13.2*2"),  // 4 x 6.00 m and 2 x 1.20 m
        Header("C2", "500x500"), Bar("主筋", "D13", "=1.2*3"),
        Bar("フープ(sprl)", "D10", "=1.0*5"),                           // spirals are left out
        Bar("主筋", "D16", "=2.5*3*-1"), Bar("主筋", "D41", "=6.0*1"),  // bar row 30
    });
    ASSERT_TRUE(WriteTeiLevel1Csv(s, w, work.Path(), shared.Path()));
    const std::string expected =
        "定尺換算レベル１柱_2F/3G\r\n"
        // 5 x 1.20 m: 5.0 m takes 4, one 3.5 m bar for the one left
        "D13,定尺長*5.0m,1本\r\n"
        "D13,定尺長*3.5m,1本\r\n"
        "C1,主筋,D13,1.20m,2本,\"600x600,Fc24\"\r\n"
        "C2,主筋,D13,1.20m,3本,500x500\r\n"
        ",,,,(6.00kg)\r\n"
        "D13,定尺長*6.0m,4本\r\n"
        "C1,主筋,D13,6.00m,4本,\"600x600,Fc24\"\r\n"
        ",,,,(24.00kg)\r\n"
        "D41,定尺長*6.0m,1本\r\n"
        "C2,主筋,D41,6.00m,1本,500x500\r\n"
        ",,,,(60.00kg)\r\n"
        "部位集計,90.00kg\r\n\r\n"
        "マイナス値の鉄筋,\r\n"
        "D16,定尺長*5.0m,-1本\r\n"
        "D16,定尺長*3.5m,-1本\r\n"
        "C2,主筋,D16,2.50m,3本,500x500\r\n"
        ",,,,(-7.50kg)\r\n"
        "部位集計,-7.50kg\r\n\r\n";
    EXPECT_EQ(SjisToUtf8(work.Read("定尺換算レベル１柱_2F.csv")), expected);
    EXPECT_EQ(s.NegativeBarFound, 1);
    EXPECT_EQ(s.TeiCounts[2][3], 1);
    EXPECT_EQ(s.TeiCounts[2][5], 4);
    EXPECT_EQ(s.TeiCounts[3][3], -1);
    EXPECT_EQ(s.TeiCounts[30][5], 1);
}

TEST_F(StockLengthFileTest, Level1ListWithNothingToListRemovesTheOldOne) {
    Building().FloorNames[2] = "2F";
    Flags('1');
    work.Write("定尺換算レベル１柱_2F.csv", "old");
    Level1({Header("C1"), Bar("フープ(sprl)", "D10", "=1.0*5"), Bar("主筋", "D22", "=2.0*1")});  // row 5: '1'
    EXPECT_TRUE(WriteTeiLevel1Csv(s, w, work.Path(), shared.Path()));
    EXPECT_FALSE(std::filesystem::exists(work / "定尺換算レベル１柱_2F.csv"));
    EXPECT_TRUE(WriteTeiLevel1Csv(s, w, work.Path(), shared.Path()));  // and nothing to remove
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StockLengthFileTest, Level1ListOfOnlyMinusRows) {
    Building().FloorNames[2] = "2F";
    Level1({Header("C1"), Bar("主筋", "D10", "=2.5*-2")});
    ASSERT_TRUE(WriteTeiLevel1Csv(s, w, work.Path(), shared.Path()));
    EXPECT_EQ(SjisToUtf8(work.Read("定尺換算レベル１柱_2F.csv")),
              "定尺換算レベル１柱_2F\r\n部位集計,0.00kg\r\n\r\n"
              "マイナス値の鉄筋,\r\nD10,定尺長*5.0m,-1本\r\nC1,主筋,D10,2.50m,2本,\r\n,,,,(-5.00kg)\r\n"
              "部位集計,-5.00kg\r\n\r\n");
}

TEST_F(StockLengthFileTest, Level1ListUnderAFloorNameNoFileCanHave) {
    Building().FloorNames[2] = "2F:*";
    Level1({Header("C1"), Bar("主筋", "D10", "=2.5*2")});
    EXPECT_FALSE(WriteTeiLevel1Csv(s, w, work.Path(), shared.Path()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(kBadFileNameMessage), std::string::npos);
}

TEST(StockLengthsTest, FilePrefixes) {
    EXPECT_EQ(Level1FileOf(1, 3), "F-Level1_3.tes");
    EXPECT_EQ(Level1FileOf(8, 1), "STR-Level1_1.tes");
    EXPECT_EQ(Level1FileOf(11, 12), "Z3-Level1_12.tes");
    EXPECT_EQ(StockFilePrefix(0), "");
    EXPECT_EQ(StockFilePrefix(12), "");
}

}  // namespace
}  // namespace tesk
