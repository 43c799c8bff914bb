#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/SpiralRequest.h"
#include "support/RecordingCanvas.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

// The fixture project (1F, 2F; bar row 3 D13 at 0.995 kg/m) with bar rows 1 D10 at 1 kg/m and
// 5 D22 at 3.04 kg/m.
class SpiralRequestTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        CalcMenu().FloorCount = 1;
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.UnitWeights[1] = 1.0f;
        Defaults().MxRangeData.DiaNames[5] = "D22";
        Defaults().MxRangeData.UnitWeights[5] = 3.04f;
        MemoPrint() = MemoPrintSettings{};
    }
    void List(const std::string& file, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        work.Write(file, Utf8ToSjis(text + "\r\n"));
    }
    void Joint(const char* formula) {
        SpiralShiyoRecord r;
        r.SpiralColumnJoint = formula;
        SaveSpiralSettings(r, {}, work.Path(), work.Path());
    }
};

TEST_F(SpiralRequestTest, HeavySpiralsAreDividedAtTheLimit) {
    struct Case {
        const char* length;  // one turn of D10 at 1 kg/m: the weight
        float limit;
        int32_t divisions;
    };
    const Case cases[] = {
        {"70.0004", 35, 2},  // 70000 / 35000
        {"70.0006", 35, 3},  // 70001: a rest
        {"35.0004", 35, 1},  // above the limit, but 35000 / 35000
        {"35", 35, 1},       // the limit itself
        {"500", 0, 1},       // no limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        List("ColumnSpiral1.tes", {std::string("40,C1,2500,100,1,D10,1,a,b,") + c.length});
        const auto floor = ReadSpiralFloor(3, 1, c.limit, "0", work.Path());
        ASSERT_TRUE(floor);
        ASSERT_EQ(floor->Rows.size(), 1u);
        EXPECT_EQ(floor->Rows[0].Divisions, c.divisions);
        EXPECT_EQ(floor->Rows[0].Pieces, c.divisions);
    }
}

TEST_F(SpiralRequestTest, LinesBeyondWhatTheRequestCountsAreNamedAndLeftOut) {
    // D10 at 1 kg/m: the weight is turns x length.
    struct Case {
        const char* turns;
        const char* length;
        float limit;
        int members;
        int32_t divisions;  // 0: left out
    };
    const Case cases[] = {
        {"1", "52500000000", 35, 1, 1500000000},  // 5.25e13 g / 35000 g: every division counted
        {"1", "52500000000", 35, 2, 0},           // 3e9 pieces
        {"1", "1e300", 35, 1, 0},                 // more divisions than a count holds
        {"2147483647", "1e308", 35, 1, 0},        // no finite weight
        {"-3", "1e30", 35, 1, 1},                 // below the limit: one piece
        {"1", "1e30", 0, 2, 1},                   // no limit: 2e30 kg in single precision
        {"1", "1e38", 0, 4, 0},                   // 4e38 kg
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.turns) + " x " + c.length);
        messages.shown.clear();
        const std::string line = std::string("40,C1,2500,100,") + c.turns + ",D10,1,a,b," + c.length;
        List("ColumnSpiral1.tes", std::vector<std::string>(static_cast<std::size_t>(c.members), line));
        const auto floor = ReadSpiralFloor(3, 1, c.limit, "0", work.Path());
        ASSERT_TRUE(floor);
        if (c.divisions == 0) {
            EXPECT_TRUE(floor->Rows.empty());
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text,
                      std::string(kSpiralLineBadMessage) + "\rColumnSpiral1.tes\rC1\r1行目");
            continue;
        }
        ASSERT_EQ(floor->Rows.size(), 1u);
        EXPECT_EQ(floor->Rows[0].Divisions, c.divisions);
        EXPECT_EQ(floor->Rows[0].Pieces, c.divisions * c.members);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(SpiralRequestTest, JointAllowancesAreFormulasOfLAndD) {
    struct Case {
        const char* joint;
        const char* dia;
        const char* length;
        double pieceLength;
    };
    const Case cases[] = {
        {"L/2", "D10", "2.36", 2.36 + 1.18},
        {"30d", "D22", "1.0", 1.0 + 30 * 0.022},
        {"l/2+30d", "D22", "2.36", 2.36 + 1.18 + 0.66},
        {"0.5", "D10", "1.0", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint);
        List("ColumnSpiral1.tes", {std::string("40,C1,2500,100,1,") + c.dia + ",1,a,b," + c.length});
        const auto floor = ReadSpiralFloor(3, 1, 35, c.joint, work.Path());
        ASSERT_TRUE(floor);
        EXPECT_NEAR(floor->Rows[0].PieceLength, c.pieceLength, 1e-6);
    }
    EXPECT_TRUE(messages.shown.empty());
    List("ColumnSpiral1.tes", {"40,C1,2500,100,1,D10,1,a,b,2.0", "40,C2,2500,100,1,D10,1,a,b,2.0x",
                               "40,C3,2500,100,1,D99,1,a,b,2.0"});
    const auto floor = ReadSpiralFloor(3, 1, 35, "L/", work.Path());
    ASSERT_EQ(floor->Rows.size(), 1u);                  // no length, no such diameter: left out and named
    EXPECT_DOUBLE_EQ(floor->Rows[0].PieceLength, 2.0);  // a formula that does not parse adds 0
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text, std::string(kSpiralJointBadMessage) + "柱\rL/");
    EXPECT_EQ(messages.shown[1].text, std::string(kSpiralLineBadMessage) + "\rColumnSpiral1.tes\rC2\r2行目");
}

TEST_F(SpiralRequestTest, TheRequestMergesEqualSpiralsAndWritesItsFiles) {
    // Three equal C1 and one C,2 (quoted by the column engine). C1: 10 turns of 2.00 m D13 =
    // 19.9 kg, one piece of 20 + 1.00 (L/2) = 21.00 m, 20.895 kg each, 3 pieces 62.685 kg. C,2: 20
    // turns = 39.8 kg over 35: 2 pieces of 21.00 m, 41.79 kg. D13 in all 104.475 kg.
    const std::string c1 = "40,C1,2500,100,10,D13,1,600x600,500x500,2.00";
    List("ColumnSpiral1.tes", {c1, c1, "40,\"C,2\",2500,100,20,D13,1,600x600,500x500,2.00", c1});
    List("GirderSpiral1.tes", {});
    SpiralWeightTable weights;
    weights.Kg[2][1][3] = 9;  // stale
    ASSERT_TRUE(BuildSpiralRequest(CalcMenu(), weights, work.Path(), work.Path()));
    EXPECT_NEAR(weights.At(3, 1, 3), 104.475, 1e-4);
    EXPECT_EQ(weights.At(4, 1, 3), 0);
    EXPECT_EQ(
        SjisToUtf8(work.Read("物件柱スパイラル.csv")),
        "スパイラルフープ納入依頼書,\r\n"
        " 工事名　　物件,,,,,,,,単位重量35.00Kg以下,,かぶり；40 mm,\r\n"
        ",D13,\r\n"
        "合計重量,104.48,\r\n"
        "階数,番付,有効高,ピッチ,所要段数,分割,柱本数,鉄筋径,柱断面寸法,フープ実長寸法,長さ,個数,単位重量,"
        "総重量\r\n"
        "       1F,C1,     2500,      100,       10,1,        "
        "3,D13,600x600,500x500,21.00,3.00,20.90,62.69\r\n"
        ",\"C,2\",     2500,      100,       20,2,        1,D13,600x600,500x500,21.00,2.00,20.90,41.79\r\n"
        "\r\n");
    EXPECT_EQ(work.Read("物件基礎柱スパイラル.csv"), "\r\n");  // no base-column list: no spiral
    EXPECT_EQ(work.Read("物件梁スパイラル.csv"), "\r\n");

    // The printed hoop request: 16 columns of 206, 31 lines of 67 on a 3310 x 2380 page; texts
    // at y 199 + 67 g, cells at x 6 + 206 i.
    const auto sheets = SpiralRequestSheets(CalcMenu(), 1, 3, false, work.Path(), work.Path());
    ASSERT_TRUE(sheets);
    ASSERT_EQ(sheets->size(), 1u);
    test::RecordingCanvas c(3310, 2380);
    (*sheets)[0](c);
    auto has = [&c](const std::string& text) {
        return std::any_of(c.calls.begin(), c.calls.end(),
                           [&](const std::string& call) { return call.rfind(text, 0) == 0; });
    };
    for (const char* text : {"text 208,266 \"D13\"", "text 208,333 \"104.48\"", "text 2,333 \"合計重量\"",
                             "text 6,400 \"階数\"", "text 2680,199 \"かぶり；40mm\"",
                             "text 6,467 \"       1F\"", "text 212,467 \"C1\"", "text 1036,467 \"        1\"",
                             "text 212,534 \"C,2\"", "text 3096,534 \"    41.79\"", "rect 7,262 3295,396"})
        EXPECT_TRUE(has(text)) << text;
    EXPECT_EQ(MemoPrint().PageCounter, 1);
}

TEST_F(SpiralRequestTest, ADamagedSettingsFileIsNamedOnceAndTheRequestTakesTheDefaults) {
    const std::string c1 = "40,C1,2500,100,10,D13,1,600x600,500x500,2.00";
    List("ColumnSpiral1.tes", {c1});
    List("GirderSpiral1.tes", {});
    work.Write(kSpiralShiyoFile, "\x05");  // shorter than its first field
    SpiralWeightTable weights;
    ASSERT_TRUE(BuildSpiralRequest(CalcMenu(), weights, work.Path(), work.Path()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(kSpiralShiyoBrokenMessage) + kSpiralShiyoFile);
    // The defaults: 10 turns x 2.00 m of D13 (19.9 kg) under the limit of 35, one piece of
    // 20 + 1.00 (L/2) = 21.00 m at 0.995 kg/m.
    EXPECT_NEAR(weights.At(3, 1, 3), 20.895, 1e-4);
}

TEST_F(SpiralRequestTest, AMissingListEndsTheRequestWithEveryWeightZero) {
    List("ColumnSpiral1.tes", {"40,C1,2500,100,10,D13,1,a,b,2.00"});
    SpiralWeightTable weights;
    EXPECT_FALSE(BuildSpiralRequest(CalcMenu(), weights, work.Path(), work.Path()));
    EXPECT_EQ(messages.LastText(), kNoGirderSpiralMessage);
    EXPECT_EQ(weights.At(3, 1, 3), 0);  // none left from the columns
    EXPECT_TRUE(work.Read("物件梁スパイラル.csv").empty());
    EXPECT_FALSE(SpiralRequestSheets(CalcMenu(), 1, 4, false, work.Path(), work.Path()));
    EXPECT_EQ(messages.LastText(), kGirderSpiralNotMadeMessage);
}

}  // namespace
}  // namespace tesk
