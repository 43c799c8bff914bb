#include <gtest/gtest.h>

#include <algorithm>

#include "core/lists/LstAddFormula.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstPrint.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TextExtents.h"

namespace tesk {
namespace {

// Pages of 2000 x 1600 units: PrintUnit 178 (insets /60 = 2, /120 = 1, /40 = 4, /86 = 2),
// Top 200, RowH 43, Bottom 1557. Text line of page row r: 203 + 43 r.
constexpr int kW = 2000, kH = 1600;
int RowY(int r) { return 203 + 43 * r; }

std::string Text(int x, int y, const std::string& s, int font = 8) {
    return "text " + std::to_string(x) + "," + std::to_string(y) + " \"" + s + "\" font " +
           std::to_string(font) + " 000000";
}

bool Has(const test::RecordingCanvas& c, const std::string& call) {
    return std::find(c.calls.begin(), c.calls.end(), call) != c.calls.end();
}

// The calls that print at column x (text calls starting with "text x,").
std::vector<std::string> TextsAtX(const test::RecordingCanvas& c, int x) {
    std::vector<std::string> v;
    const std::string prefix = "text " + std::to_string(x) + ",";
    for (const auto& call : c.calls)
        if (call.rfind(prefix, 0) == 0) v.push_back(call);
    return v;
}

struct PageKey {
    LstSheet sheet;
    int32_t kind, floor;
    bool operator==(const PageKey&) const = default;
};

std::vector<PageKey> Keys(const std::vector<LstPrintPage>& pages) {
    std::vector<PageKey> v;
    for (const auto& p : pages) v.push_back({p.Sheet, p.Kind, p.Floor});
    return v;
}

class LstPrintTest : public ::testing::Test {
  protected:
    LstPrintTest() {
        const char* names[] = {"", "基礎", "B1", "1F", "2F", "3F", "4F"};
        for (int f = 1; f <= 6; ++f) Building().FloorNames[static_cast<std::size_t>(f)] = names[f];
        Building().ProjectHeader.Name = "テスト物件";
        auto& d = Defaults().MxRangeData;
        d.DiaNames[3] = "D10";
        d.DiaNames[4] = "D13";
        d.DiaNames[5] = "D22";
        d.DiaNames[6] = "D25";
        d.KataNames[0] = "普通";
        d.KataNames[2] = "打放し";
        concrete[2] = "Fc24";
        m.Dir = dir.Path();
    }
    test::RecordingCanvas Draw(const LstPrintPage& p) {
        test::RecordingCanvas c(kW, kH);
        DrawLstPage(m, p, concrete, c);
        return c;
    }
    FootingLstRecord Footing(const std::string& name) {
        FootingLstRecord f;
        f.Name.text = name;
        return f;
    }

    test::ListGlobals globals{6, 1, 1};  // columns 2..6, girders 1..6, base columns 2..3
    test::TempDir dir;
    test::ScriptedMessages messages;
    ConcreteTypeNames concrete;
    ListMenu m;
    std::vector<LstPrintPage> pages;
};

TEST_F(LstPrintTest, FootingBasePageFrameCaptionsAndCells) {
    FootingLstRecord f = Footing("F1");
    f.Size3 = {1.5f, 0, 0.6f};
    f.H2 = -0.25f;
    f.CalcConcrete = 1;
    f.FormworkType = 2;
    f.ConcreteType = 3;
    m.Data.Footings = {f, Footing("F2")};
    PrintLstBase(m, 1, kLstFooting, pages);
    ASSERT_EQ(pages.size(), 1u);
    const auto c = Draw(pages[0]);
    // Cols 25: ColW 80.
    EXPECT_EQ(c.calls[0], "polyline 0,200 1999,200 1999,1556 0,1556 0,200 pen 000000");
    EXPECT_EQ(c.calls[1], "line 80,200 80,1556 pen 000000 w3");
    EXPECT_TRUE(Has(c, "line 0,243 2000,243 pen 000000 w3"));
    EXPECT_TRUE(Has(c, "line 0,1490 2000,1490 pen 000000 w3"));  // row line 30
    EXPECT_TRUE(Has(c, Text(2, 167, "基礎 < 基本データ >　")));
    EXPECT_TRUE(Has(c, Text(2, 1559, "テスト物件")));
    EXPECT_TRUE(Has(c, Text(1600, 1559, "基礎 < 基本データ >　")));
    EXPECT_TRUE(Has(c, Text(242, 206, "ｻｲｽﾞX")));
    EXPECT_TRUE(Has(c, Text(1922, 206, "ｺﾝｸﾘ種類")));
    const int y = RowY(1);
    EXPECT_TRUE(Has(c, Text(2, y, "   1")));
    EXPECT_TRUE(Has(c, Text(81, y, "F1")));
    EXPECT_TRUE(Has(c, Text(241, y, "   1.500")));
    EXPECT_TRUE(Has(c, Text(321, y, "     ...")));  // a zero length
    EXPECT_TRUE(Has(c, Text(561, y, "  -0.250")));
    EXPECT_TRUE(Has(c, Text(1361, y, "       *")));
    EXPECT_TRUE(Has(c, Text(1601, y, "○")));
    EXPECT_TRUE(Has(c, Text(1681, y, "  ")));
    EXPECT_TRUE(Has(c, Text(1841, y, "打放し", 7)));
    EXPECT_TRUE(Has(c, Text(1921, y, "Fc24", 7)));
    EXPECT_TRUE(Has(c, Text(1921, RowY(2), "  *", 7)));  // concrete as the shiyo sheet sets it
    EXPECT_TRUE(Has(c, Text(2, RowY(2), "   2")));
    EXPECT_EQ(AppState().PrintUnit, 178);
}

TEST_F(LstPrintTest, ThirtyEntriesFillAPageAndTheThirtyFirstStartsTheNext) {
    for (int i = 0; i < 31; ++i) m.Data.Footings.push_back(Footing("F" + std::to_string(i + 1)));
    PrintLstBase(m, 1, kLstFooting, pages);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].End, 30);
    const auto c = Draw(pages[1]);
    EXPECT_TRUE(Has(c, Text(2, RowY(1), "  31")));
    EXPECT_TRUE(Has(c, Text(81, RowY(1), "F31")));
    EXPECT_EQ(TextsAtX(c, 81).size(), 1u);  // entry 31 alone
    // The walk ends on the last entry.
    EXPECT_EQ(m.LstIndex, 30);
    EXPECT_EQ(m.Work.Footing.Name.text, "F31");
}

TEST_F(LstPrintTest, EmptyListsAndOtherKindsPrintNothingButSetTheKind) {
    PrintLstBase(m, 1, kLstFooting, pages);
    PrintLstRebar(m, 2, kLstColumn, pages);
    PrintLstAddPart(m, 1, kLstWall, pages);
    EXPECT_TRUE(pages.empty());
    m.Data.VoidSlabs.resize(3);
    PrintLstBase(m, 1, kLstVoidSlab, pages);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(m.LstKind, kLstVoidSlab);
}

TEST_F(LstPrintTest, AtMostOneThousandAndOneEntriesPrint) {
    m.Data.Footings.assign(1200, Footing("F"));
    PrintLstBase(m, 1, kLstFooting, pages);
    ASSERT_EQ(pages.size(), 34u);
    EXPECT_EQ(pages.back().First, 990);
    EXPECT_EQ(pages.back().End, 1001);
}

TEST_F(LstPrintTest, GirderPagesShiftRightAndTitleTheirFloor) {
    GirderLstRecord g;
    g.Name.text = "G1";
    g.HaunchA.text = "0.000";
    g.HaunchC.text = "1.2";
    m.Data.Girders[5].push_back(g);
    PrintLstBase(m, 5, kLstGirder, pages);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(AppState().CurrentFloor, 5);
    AppState().CurrentFloor = 2;  // drawing fetches from the page's floor
    const auto c = Draw(pages[0]);
    EXPECT_EQ(AppState().CurrentFloor, 2);
    // Left 200, Cols 24: ColW 75.
    EXPECT_EQ(c.calls[0], "polyline 200,200 1999,200 1999,1556 200,1556 200,200 pen 000000");
    EXPECT_TRUE(Has(c, Text(202, 167, "梁 <3F>   < 基本データ >　")));
    EXPECT_TRUE(Has(c, Text(1600, 1559, "梁 <3F>   < 基本データ >　")));
    EXPECT_TRUE(Has(c, Text(276, RowY(1), "G1")));
    EXPECT_TRUE(Has(c, Text(801, RowY(1), "     ...")));
    EXPECT_TRUE(Has(c, Text(876, RowY(1), "     1.2")));
}

// A page of 3000 x 2121 at 300 dpi: PrintUnit 267, texts 267 / 120 = 2 in from their rule. A
// byte of n points is n x 300 / 144 wide, so the eight bytes of a padded figure take 133 at 8
// points, 116 at 7 and 100 at 6. Footings: 25 columns of 120 (room 116); girders: 24 columns of
// 2800 / 24 = 116 right of 200 (room 112).
TEST_F(LstPrintTest, PaddedFiguresKeepTheMarginBeforeTheNextRule) {
    struct Case {
        int32_t kind, left, columnWidth, firstFigure, size;
    };
    const Case cases[] = {{kLstFooting, 0, 120, 3, 7}, {kLstGirder, 200, 116, 2, 6}};
    FootingLstRecord footing = Footing("F1");
    footing.Size3 = {12.5f, 0, 0.6f};
    footing.H2 = -0.25f;
    m.Data.Footings = {footing};
    GirderLstRecord girder;
    girder.Name.text = "G1";
    girder.Sections[0].Width = 12.5f;
    girder.HaunchC.text = "1.2";
    m.Data.Girders[1] = {girder};
    for (const Case& k : cases) {
        pages.clear();
        PrintLstBase(m, 1, k.kind, pages);
        ASSERT_EQ(pages.size(), 1u);
        test::RecordingCanvas c(3000, 2121, 300);
        DrawLstPage(m, pages[0], concrete, c);
        int figures = 0;
        for (const test::RecordedText& t : c.textBoxes) {
            if (t.text.size() != 8 || t.text.front() != ' ') continue;  // the padded figures
            const int column = (t.x - k.left) / k.columnWidth;
            ASSERT_GE(column, k.firstFigure) << t.text;
            EXPECT_EQ(t.x, k.left + column * k.columnWidth + 2) << t.text;
            EXPECT_EQ(t.size, k.size) << t.text;
            ++figures;
        }
        EXPECT_GE(figures, 10) << k.kind;
        EXPECT_EQ(test::TextsOnVerticalRules(c, 2), std::vector<std::string>{}) << k.kind;
        EXPECT_TRUE(std::any_of(c.textBoxes.begin(), c.textBoxes.end(), [](const test::RecordedText& t) {
            return t.text == "  12.500";
        })) << k.kind;
        EXPECT_EQ(c.font.size, 8);
    }
}

TEST_F(LstPrintTest, BaseColumnTopPrintsTheGroundGirderOrItsLevel) {
    for (float top : {kNotSet, -0.5f}) {
        BaseColumnLstRecord b;
        b.Name.text = "C1";
        b.TopLevel = top;
        m.Data.BaseColumns[2].push_back(b);
    }
    PrintLstBase(m, 2, kLstBaseColumn, pages);
    ASSERT_EQ(pages.size(), 1u);
    const auto c = Draw(pages[0]);
    // Cols 14: ColW 142.
    EXPECT_TRUE(Has(c, Text(1847, RowY(1), "基礎梁天端")));
    EXPECT_TRUE(Has(c, Text(1847, RowY(2), "SL -0.500m")));
    EXPECT_TRUE(Has(c, Text(1848, 206, "基礎柱天端")));
    EXPECT_TRUE(Has(c, Text(2, 167, "基礎柱 <B1>   < 基本データ >　")));
}

TEST_F(LstPrintTest, SlabPagesHoldSevenEntriesOfFourRows) {
    m.Data.Slabs.resize(8);
    m.Data.SlabVoids.resize(8);
    PrintLstBase(m, 1, kLstSlab, pages);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].End, 7);
    const auto c = Draw(pages[1]);
    // Cols 26: ColW 76. Entry 8 takes rows 3..6.
    EXPECT_TRUE(Has(c, Text(2, RowY(3), "   8")));
    EXPECT_TRUE(Has(c, Text(458, RowY(6), "開口なし")));
    EXPECT_TRUE(Has(c, Text(458, RowY(5), "なし (st)")));  // an end-zone row without bars
    EXPECT_TRUE(Has(c, Text(686, 206, "短辺方向　＜主筋＞")));
    EXPECT_TRUE(Has(c, Text(589, 249, "中央部")));
    EXPECT_TRUE(Has(c, Text(4, 292, "No")));
    EXPECT_TRUE(Has(c, "line 76,286 76,1556 pen 000000 w3"));     // body rule of column 1
    EXPECT_TRUE(Has(c, "line 456,200 456,286 pen 000000 w3"));    // heading rule at column 6
    EXPECT_TRUE(Has(c, "line 760,243 760,286 pen 000000 w3"));    // at column 10, second row only
    EXPECT_FALSE(Has(c, "line 532,286 532,1556 pen 000000 w3"));  // no rule at column 7
    // Columns 3 to 5 ruled in the caption row, and for each entry (rows of 43 from 329) column 3
    // on its first two rows, 4 and 5 on its first.
    for (const char* rule :
         {"line 228,286 228,329", "line 380,286 380,329", "line 228,329 228,415", "line 304,329 304,372",
          "line 380,329 380,372", "line 228,1189 228,1275", "line 380,1189 380,1232"})
        EXPECT_TRUE(Has(c, std::string(rule) + " pen 000000 w3")) << rule;
    EXPECT_FALSE(Has(c, "line 228,286 228,1556 pen 000000 w3"));
}

TEST_F(LstPrintTest, SlabBarsBendsFlagsAndOpenings) {
    SlabLstRecord s;
    s.Name.text = "S1";
    s.Thickness = 0.15f;
    s.Rows[0] = {4, 0, 12, 0, 0, {}, 1, 0};   // short row 1: D13, 12 bars
    s.Rows[1] = {4, 0, 5, 0, 0, {}, 1, 0};    // short row 2: D13, 5 bars, 3 of them by diameter
    s.Rows[3] = {4, 0, 200, 0, 1, {}, 1, 0};  // long row 1: D13 at 200
    s.Bend = {1, 0, 1, 0};
    s.CalcFlags = {1, 1, 0};  // pressure slab: concrete and earthwork
    SlabVoidPartRecord v;
    v.ShortStarPairs[1] = {3, 0};
    v.OpeningX = {1.2f, 0, 0.8f, 0, 0};
    v.OpeningY = {0.5f, 0, 0.4f, 0, 0};
    v.OpeningPos[0].text = "A";
    v.DeductConcrete[0] = 1;
    v.EndTexts[0].text = "S/4";
    v.EndTexts[1].text = "L/4";
    m.Data.RPlates = {s};
    m.Data.RPlateVoids = {v};
    PrintLstBase(m, 1, kLstRPlate, pages);
    ASSERT_EQ(pages.size(), 1u);
    const auto c = Draw(pages[0]);
    const int y = RowY(3);
    EXPECT_TRUE(Has(c, Text(153, y, "   0.150")));
    EXPECT_TRUE(Has(c, Text(381, y, "○×○")));
    EXPECT_TRUE(Has(c, Text(458, y, "D13 本12")));
    EXPECT_TRUE(Has(c, Text(610, y, "3-D13")));
    EXPECT_TRUE(Has(c, Text(686, y + 21, "本5")));
    EXPECT_TRUE(Has(c, Text(1826, y, "(短辺)逆ﾍﾞﾝﾄﾞ")));
    EXPECT_TRUE(Has(c, Text(458, RowY(4), "D13 @200")));
    EXPECT_TRUE(Has(c, Text(610, RowY(4), " ")));  // an empty row
    EXPECT_TRUE(Has(c, Text(153, RowY(4), "普通", 7)));
    EXPECT_TRUE(Has(c, Text(229, RowY(4), "コンクリ種類は仕様による", 7)));
    EXPECT_TRUE(Has(c, Text(154, RowY(5), "端部設定上筋(a=S/4  b=L/4)")));
    EXPECT_TRUE(Has(c, Text(458, RowY(6), "(1)1.200*0.500")));
    EXPECT_TRUE(Has(c, Text(610, RowY(6), "(A) コ1型0鉄0")));
    EXPECT_TRUE(std::none_of(c.calls.begin(), c.calls.end(), [](const std::string& call) {
        return call.find("(3)") != std::string::npos;  // opening 2 stops the list
    }));
}

TEST_F(LstPrintTest, WallRowsMoveSomeColumnsLeft) {
    WallLstRecord w;
    w.Name.text = "W1";
    w.Rows[0] = {4, 0, 200, 0, 1, {}, 1, 0};
    w.Rows[5] = {6, 0, 0, 0, 0, {}, 1, 0};  // a taper row: never printed
    m.Data.Walls = {w};
    PrintLstBase(m, 1, kLstWall, pages);
    const auto c = Draw(pages.at(0));
    // Cols 28: ColW 71; column 1 moves by 17, column 11 by 23.
    const int y = RowY(1);
    EXPECT_TRUE(Has(c, Text(2, 167, "壁　< 基本データ > < 鉄筋 >　")));
    EXPECT_TRUE(Has(c, Text(1600, 1559, "壁 < 基本データ > < 鉄筋 >　")));
    EXPECT_TRUE(Has(c, "line 54,200 54,1556 pen 000000 w3"));
    EXPECT_TRUE(Has(c, Text(55, y, "W1")));
    EXPECT_TRUE(Has(c, Text(759, y, "   *")));
    EXPECT_TRUE(Has(c, Text(854, y, "D13")));
    EXPECT_TRUE(Has(c, Text(925, y, "@200")));
    EXPECT_TRUE(std::none_of(c.calls.begin(), c.calls.end(),
                             [](const std::string& s) { return s.find("D25") != std::string::npos; }));
}

TEST_F(LstPrintTest, ColumnRebarPrintsEnteredBarsAndHoopCells) {
    ColumnLstRecord col;
    col.Name.text = "C1";
    col.Rows[ColumnBody::kMainA] = {6, 0, 4, 0, 0, {}, 1, 0};
    ColumnHoopRecord hoop;
    hoop.Rows[0].Dia = 3;
    hoop.Rows[0].Count = 100;
    hoop.Rows[0].PitchFlag = 1;
    hoop.Rows[0].InUse = 1;
    hoop.Rows[0].LegsAcross = 2;
    hoop.Rows[0].LegsAlong = 3;
    hoop.Rows[1] = hoop.Rows[0];
    hoop.Rows[1].CorrAlong = 0.15f;
    hoop.Rows[1].CorrAlongPlaces = 2;
    m.Data.Columns[2] = {col};
    m.Data.ColumnHoops[2] = {hoop};
    m.Data.ColumnAdds[2].resize(1);
    PrintLstRebar(m, 2, kLstColumn, pages);
    const auto c = Draw(pages.at(0));
    // Cols 50: ColW 40; pen 2.
    const int y = RowY(1);
    EXPECT_EQ(c.calls[1], "line 40,200 40,1556 pen 000000 w2");
    EXPECT_TRUE(Has(c, Text(2, 167, "柱 <B1>   < 鉄筋 >")));
    EXPECT_TRUE(Has(c, Text(121, y, "D25本4", 7)));
    EXPECT_EQ(TextsAtX(c, 121).size(), 1u);  // main bars B are not entered
    for (int slot : {6, 9, 12, 15, 18, 21, 24, 27}) EXPECT_EQ(TextsAtX(c, 1 + slot * 40).size(), 0u) << slot;
    EXPECT_TRUE(Has(c, Text(1201, y, "D10@100 (2,3)")));
    EXPECT_EQ(TextsAtX(c, 1201).size(), 1u);  // no corrections
    EXPECT_TRUE(Has(c, Text(1401, y + 18, "   0.15×2", 7)));
}

TEST_F(LstPrintTest, BaseColumnRebarShowsTheRiseOfItsMainBars) {
    for (float rise : {kNotSet, 1.5f}) {
        BaseColumnLstRecord b;
        b.Name.text = "C1";
        b.BarRise = rise;
        m.Data.BaseColumns[2].push_back(b);
    }
    m.Data.BaseHoops[2].resize(2);
    m.Data.BaseAdds[2].resize(2);
    PrintLstRebar(m, 2, kLstBaseColumn, pages);
    const auto c = Draw(pages.at(0));
    EXPECT_TRUE(Has(c, Text(1201, RowY(1), "天端まで")));
    EXPECT_TRUE(Has(c, Text(1201, RowY(2), "1.500m")));
    EXPECT_TRUE(Has(c, Text(722, 206, "BCHoop(外周)")));
    EXPECT_EQ(c.calls[1], "line 40,200 40,1556 pen 000000 w3");
}

TEST_F(LstPrintTest, FootingRebarShowsUnenteredRows) {
    m.Data.Footings = {Footing("F1")};
    m.Data.Footings[0].Rows[0] = {4, 0, 6, 0, 0, {}, 1, 0};
    PrintLstRebar(m, 1, kLstFooting, pages);
    const auto c = Draw(pages.at(0));
    // Cols 15: ColW 133.
    EXPECT_TRUE(Has(c, Text(400, RowY(1), "  D13")));
    EXPECT_TRUE(Has(c, Text(533, RowY(1), "  本6")));
    EXPECT_TRUE(Has(c, Text(666, RowY(1), "  D")));
    EXPECT_TRUE(Has(c, Text(799, RowY(1), "  本")));
    EXPECT_TRUE(Has(c, Text(1600, 1559, "基礎 < 鉄筋 >　")));
    EXPECT_TRUE(Has(c, Text(2, 167, "基礎 < 鉄筋 >")));
}

TEST_F(LstPrintTest, GirderRebarTakesThreeRowsPerGirder) {
    for (int i = 0; i < 11; ++i) {
        GirderLstRecord g;
        g.Name.text = "G" + std::to_string(i + 1);
        g.StrShape = 1;
        m.Data.Girders[3].push_back(g);
    }
    m.Data.Girders[3][0].Rows[0] = {5, 0, 4, 0, 0, {}, 1, 0};  // top bars at the outer end
    PrintLstRebar(m, 3, kLstGirder, pages);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].End, 10);
    const auto c = Draw(pages[0]);
    // Cols 18: ColW 111.
    EXPECT_TRUE(Has(c, "line 0,251 2000,251 pen 000000 w3"));  // double rule under heading
    EXPECT_TRUE(Has(c, "line 0,380 2000,380 pen 000000 w3"));  // and under row 4
    EXPECT_FALSE(Has(c, "line 0,294 2000,294 pen 000000 w3"));
    EXPECT_TRUE(Has(c, Text(222, RowY(1), "外端")));
    EXPECT_TRUE(Has(c, Text(222, RowY(2), "中央")));
    EXPECT_TRUE(Has(c, Text(333, RowY(1), "  D22")));
    EXPECT_TRUE(Has(c, Text(444, RowY(1), "  本4")));
    EXPECT_TRUE(Has(c, Text(444, RowY(2), "  本")));
    EXPECT_TRUE(Has(c, Text(888, RowY(1), "  @")));   // stirrups without a count
    EXPECT_TRUE(Has(c, Text(1332, RowY(1), "  D")));  // web bars on the outer-end row only
    EXPECT_TRUE(Has(c, Text(1332, RowY(2), "  ")));
    EXPECT_TRUE(Has(c, Text(1888, RowY(1), "ラッキョ")));
    EXPECT_TRUE(Has(c, Text(2, RowY(4), "   2")));
}

// Every text of a page ends short of the next column line, long figures and labels included.
TEST_F(LstPrintTest, EveryTextStaysInsideItsCell) {
    WallLstRecord w;
    w.Name.text = "W18";
    w.TopThickness = w.BottomThickness = 0.18f;
    m.Data.Walls = {w};
    SlabLstRecord slab;
    slab.Thickness = 0.15f;
    SlabVoidPartRecord v;
    for (auto& t : v.EndTexts) t.text = "S/4";
    m.Data.Slabs = {slab};
    m.Data.SlabVoids = {v};
    m.Data.Footings = {Footing("F1")};
    GirderLstRecord g;
    g.Name.text = "G1";
    m.Data.Girders[3] = {g};
    m.Data.Columns[2] = {test::Named<ColumnLstRecord>("C123")};
    m.Data.ColumnHoops[2].resize(1);
    m.Data.ColumnAdds[2].resize(1);
    PrintLstBase(m, 1, kLstWall, pages);
    PrintLstBase(m, 1, kLstSlab, pages);
    PrintLstBase(m, 1, kLstFooting, pages);
    PrintLstRebar(m, 3, kLstGirder, pages);
    PrintLstRebar(m, 2, kLstColumn, pages);
    ASSERT_EQ(pages.size(), 5u);
    for (const LstPrintPage& p : pages)
        EXPECT_EQ(test::TextsOnVerticalRules(Draw(p)), std::vector<std::string>{}) << p.Kind;
}

class AddPartPrintTest : public LstPrintTest {
  protected:
    void Line(int entry, int line, const char* formula, const char* times, int grid = kAddConcrete) {
        auto& part = m.Data.Walls[static_cast<std::size_t>(entry)].AddPart;
        auto& l = (grid == kAddConcrete   ? part.Concrete
                   : grid == kAddFormwork ? part.Formwork
                                          : part.Rebar)[static_cast<std::size_t>(line)];
        l.Formula.text = formula;
        l.Multiplier.text = times;
    }
};

TEST_F(AddPartPrintTest, ValueTextsOfTheThreeQuantities) {
    m.Data.Walls.resize(1);
    Line(0, 0, "2.5", "2");
    Line(0, 1, "2.5", "0");
    Line(0, 2, "2.5", "");
    Line(0, 0, "L*2", "1", kAddFormwork);
    Line(0, 0, "40d", "2", kAddRebar);
    m.Data.Walls[0].AddPart.Rebar[0].Kind = 5;  // D22
    m.LstKind = kLstWall;
    m.LstIndex = 0;
    FetchLstEntry(m);
    EXPECT_EQ(AddPartValueText(m, kAddConcrete, 0), "5.000");
    EXPECT_EQ(AddPartValueText(m, kAddConcrete, 1), "");
    EXPECT_EQ(AddPartValueText(m, kAddConcrete, 2), "");
    EXPECT_EQ(AddPartValueText(m, kAddFormwork, 0), "##.##");
    EXPECT_EQ(AddPartValueText(m, kAddRebar, 0), "1.760");
}

TEST_F(AddPartPrintTest, OnlyValuedLinesPrintUnderTheirEntrysNumber) {
    m.Data.Walls.resize(3);
    m.Data.Walls[2].Name.text = "W3";
    m.Data.Walls[2].ConcreteType = 0;
    Line(1, 0, "0", "1");  // no value
    Line(2, 0, "2.5", "2");
    Line(2, 4, "1", "1");
    m.Data.Walls[2].AddPart.Concrete[4].Kind = 3;
    m.Data.Walls[2].AddPart.Concrete[4].Memo.text = "memo";
    PrintLstAddPart(m, 1, kLstWall, pages);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].Lines.size(), 2u);
    const auto c = Draw(pages[0]);
    // Cols 21: ColW 95.
    EXPECT_TRUE(Has(c, Text(2, 167, "壁   < 追加 >")));
    EXPECT_TRUE(Has(c, Text(287, 206, "コンクリート")));
    EXPECT_TRUE(Has(c, Text(1427, 206, "鉄筋")));
    EXPECT_TRUE(Has(c, "line 190,200 190,243 pen 000000 w3"));    // heading rule at 2
    EXPECT_FALSE(Has(c, "line 475,243 475,1556 pen 000000 w3"));  // none inside the formula cell
    EXPECT_EQ(TextsAtX(c, 2).size(), 4u);                         // No, title, project name, entry 3
    EXPECT_TRUE(Has(c, Text(2, RowY(1), "   3")));
    EXPECT_TRUE(Has(c, Text(96, RowY(1), "W3")));
    EXPECT_TRUE(Has(c, "line 0,244 2000,244 pen 000000 w3"));
    EXPECT_TRUE(Has(c, Text(286, RowY(1), "  *")));
    EXPECT_TRUE(Has(c, Text(381, RowY(1), "2.5", 7)));
    EXPECT_TRUE(Has(c, Text(571, RowY(1), "2", 7)));
    EXPECT_TRUE(Has(c, Text(666, RowY(1), " = 5.000", 7)));
    EXPECT_TRUE(Has(c, Text(286, RowY(2), "Fc24")));
    EXPECT_TRUE(Has(c, Text(761, RowY(2), "memo", 7)));
    EXPECT_TRUE(TextsAtX(c, 856).empty());  // the formwork blocks stay empty
}

TEST_F(AddPartPrintTest, ALineAtThePageBreakContinuesItsEntryWithoutItsNumber) {
    m.Data.Walls.resize(4);
    Line(0, 0, "1", "1");
    for (int e = 1; e <= 3; ++e)
        for (int l = 0; l < 10; ++l) Line(e, l, "1", "1");
    PrintLstAddPart(m, 1, kLstWall, pages);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[1].Lines.size(), 1u);
    EXPECT_EQ(pages[1].Lines[0].Entry, 3);
    EXPECT_FALSE(pages[1].Lines[0].FirstOfEntry);
    const auto c = Draw(pages[1]);
    EXPECT_FALSE(Has(c, Text(2, RowY(1), "   4")));
    EXPECT_TRUE(Has(c, Text(666, RowY(1), " = 1.000", 7)));
}

TEST_F(AddPartPrintTest, NoValuedLineNoPage) {
    m.Data.Walls.resize(2);
    Line(0, 0, "2", "");
    PrintLstAddPart(m, 1, kLstWall, pages);
    EXPECT_TRUE(pages.empty());
}

// ---- commands ----

TEST(LstPrintCommands, CaptionsAndQuestions) {
    test::ListGlobals globals{6, 1, 4};
    Building().FloorNames[4] = "2F";
    EXPECT_STREQ(kLstPrintCommands[0].Caption, "全部位印刷　　　　　　　　全項目");
    EXPECT_STREQ(kLstPrintCommands[4].Caption, "部位毎印刷(全階）　　　　基本データのみ");
    EXPECT_STREQ(kLstPrintCommands[9].Item, "N18");
    const struct {
        int command, kind;
        const char* question;
    } cases[] = {
        {2, kLstWall, "全部位を全階印刷します！<鉄筋のみ>"},
        {3, kLstFooting, "基礎のデータを印刷します。　　　　　（全項目）"},
        {4, kLstColumn, "柱のデータを印刷します。（全階）（基本データのみ）"},
        {5, kLstSlab, "スラブのデータを印刷します。　　　　　（全項目）"},
        {5, kLstWall, "壁のデータを印刷します。　　　　　　　（全項目）"},
        {6, kLstGirder, "梁のデータを印刷します。（2F）（全項目）"},
        {7, kLstRPlate, "耐圧版のデータを印刷します。"},
        {9, kLstWall, "壁のデータを印刷します。　　　　　　　（追加部のみ）"},
        {9, kLstBaseColumn, "基礎柱のデータを印刷します。（2F）（追加部のみ）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LstPrintQuestion(kLstPrintCommands[static_cast<std::size_t>(c.command)], c.kind),
                  c.question)
            << c.command << " " << c.kind;
}

class LstPrintCommandTest : public LstPrintTest {
  protected:
    LstPrintCommandTest() {
        m.Data.Footings = {Footing("F1")};
        ColumnLstRecord col;
        col.Name.text = "C1";
        for (int f : {2, 4}) {
            m.Data.Columns[f] = {col};
            m.Data.ColumnHoops[f].resize(1);
            m.Data.ColumnAdds[f].resize(1);
        }
        GirderLstRecord g;
        g.Name.text = "G1";
        m.Data.Girders[1] = {g};
        m.Data.Nunos[1].resize(1);
        SlabLstRecord s;
        s.Name.text = "S1";
        s.AddPart.Concrete[0].Formula.text = "1";
        s.AddPart.Concrete[0].Multiplier.text = "1";
        m.Data.Slabs = {s};
        m.Data.SlabVoids.resize(1);
        for (int k = kLstFooting; k <= kLstWall; ++k) EXPECT_TRUE(WriteLstData(m.Data, m.Dir, k));
        m.Data = {};  // the commands read the files
    }
};

TEST_F(LstPrintCommandTest, EveryKindAllSheetsInOrder) {
    const auto keys = Keys(RunLstPrintCommand(m, kLstPrintCommands[0], kLstSlab));
    using S = LstSheet;
    const std::vector<PageKey> expected{
        {S::Base, 1, 1},  {S::Rebar, 1, 1}, {S::Base, 2, 2},  {S::Rebar, 2, 2}, {S::Base, 2, 4},
        {S::Rebar, 2, 4}, {S::Base, 3, 1},  {S::Rebar, 3, 1}, {S::Base, 5, 1},  {S::AddPart, 5, 1},
        {S::Base, 7, 2},  {S::Rebar, 7, 2}};  // base columns rebuilt from the columns of floors 2..3
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(m.LstKind, kLstBaseColumn);
    EXPECT_EQ(AppState().CurrentFloor, 3);
}

TEST_F(LstPrintCommandTest, RebarOnlyPrintsTheBaseDataOfSlabs) {
    using S = LstSheet;
    EXPECT_EQ(Keys(RunLstPrintCommand(m, kLstPrintCommands[5], kLstSlab)),
              (std::vector<PageKey>{{S::Base, 5, 1}}));
    EXPECT_EQ(Keys(RunLstPrintCommand(m, kLstPrintCommands[5], kLstColumn)),
              (std::vector<PageKey>{{S::Rebar, 2, 2}, {S::Rebar, 2, 4}}));
    EXPECT_EQ(AppState().CurrentFloor, 6);  // the last column floor
    AppState().CurrentFloor = 4;
    EXPECT_EQ(Keys(RunLstPrintCommand(m, kLstPrintCommands[6], kLstColumn)),
              (std::vector<PageKey>{{S::Base, 2, 4}, {S::Rebar, 2, 4}}));
    EXPECT_EQ(Keys(RunLstPrintCommand(m, kLstPrintCommands[9], kLstSlab)),
              (std::vector<PageKey>{{S::AddPart, 5, 1}}));
}

TEST_F(LstPrintCommandTest, DrawersDrawFromACopyOfTheListsOnTheirFloor) {
    const auto pages2 = RunLstPrintCommand(m, kLstPrintCommands[4], kLstColumn);
    ASSERT_EQ(pages2.size(), 2u);
    const auto drawers = LstPageDrawers(m, pages2, concrete);
    m.Data = {};  // the drawers keep their own copy
    AppState().CurrentFloor = 6;
    test::RecordingCanvas c(kW, kH);
    drawers[1](c);
    EXPECT_TRUE(Has(c, Text(2, 167, "柱 <2F>   < 基本データ >　")));
    EXPECT_TRUE(Has(c, Text(154, RowY(1), "C1")));  // Cols 13: ColW 153
    EXPECT_EQ(AppState().CurrentFloor, 6);
}

}  // namespace
}  // namespace tesk
