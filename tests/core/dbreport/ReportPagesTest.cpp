#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dbreport/MemberSheet.h"
#include "core/dbreport/ProjectListPage.h"
#include "core/dbreport/RebarSheet.h"
#include "core/dbreport/ReportCells.h"
#include "core/dbreport/TotalsSheet.h"
#include "core/reports/ReportFrame.h"
#include "core/state/ProjectState.h"
#include "support/CellCalls.h"
#include "support/ReportCalls.h"

namespace tesk {
namespace {

using test::CellLineCall;
using test::CellShadeCall;
using test::HasCall;

// A text expected in the cell from grid line (c1, r1) to (c2, r2).
struct CellTextCase {
    std::string text;
    double c1, r1, c2, r2;
};
// A line expected from grid point (c1, r1) to (c2, r2).
struct CellLineCase {
    double c1, r1, c2, r2;
    int width;
    bool dotted = false;
};

class ReportPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = ReportClock();
        ReportClock() = [] { return std::string("2026/12/28 01:02:03"); };
        savedZatsu_ = Defaults().ZatsuNames;
        Defaults().ZatsuNames = {"雑１", "", "雑３"};
    }
    void TearDown() override {
        ReportClock() = saved_;
        Defaults().ZatsuNames = savedZatsu_;
    }
    // Texts and lines on the grid of colW x rowH.
    static void ExpectCells(const std::vector<std::string>& calls, int colW, int rowH,
                            const std::vector<CellTextCase>& texts, const std::vector<CellLineCase>& lines) {
        for (const CellTextCase& t : texts)
            EXPECT_TRUE(test::TextInCell(calls, t.text, CellPos(colW, t.c1), CellPos(rowH, t.r1),
                                         CellPos(colW, t.c2), CellPos(rowH, t.r2)))
                << t.text << " in " << t.c1 << "," << t.r1 << " " << t.c2 << "," << t.r2;
        for (const CellLineCase& l : lines)
            EXPECT_TRUE(
                HasCall(calls, CellLineCall(CellPos(colW, l.c1), CellPos(rowH, l.r1), CellPos(colW, l.c2),
                                            CellPos(rowH, l.r2), l.width, l.dotted)))
                << l.c1 << "," << l.r1 << " " << l.c2 << "," << l.r2;
    }
    static std::string Shade(int colW, int rowH, double c1, double r1, double c2, double r2) {
        return CellShadeCall(CellPos(colW, c1), CellPos(rowH, r1), CellPos(colW, c2), CellPos(rowH, r2));
    }

  private:
    std::function<std::string()> saved_;
    std::array<std::string, 3> savedZatsu_;
};

TEST_F(ReportPagesTest, ProjectListRulesAllTwentyRowsAndShrinksALongName) {
    PrintProjectListRecord source;
    source.Title = "選択物件一覧表";
    const std::string longName(80, 'N');
    const char* names[] = {"山田ビル", "駅前計画", nullptr};
    for (int i = 0; i < 3; ++i) {
        source.No[static_cast<std::size_t>(i)] = "0" + std::to_string(i + 1);
        source.Name[static_cast<std::size_t>(i)] = names[i] ? names[i] : longName + "XYZ";  // cut to 80 bytes
        source.Folder[static_cast<std::size_t>(i)] = "/data/p" + std::to_string(i + 1) + "/";
    }
    ProjectListRecord page;
    NormalizeProjectList(source, page);
    EXPECT_EQ(page.Name[2], longName);
    test::CellRecording rec;
    PrintProjectList(rec, 18800, 13800, 1, page, 1);
    // 46 x 25: ColW 18600 / 46 = 404, RowH 13800 / 25 = 552.
    ExpectCells(rec.calls, 404, 552,
                {{"2026/12/28 01:02:03  Page;  1", 30, 0, 44, 1},
                 {"選択物件一覧表", 0, 0, 30, 1},
                 {"Ｎｏ", 0, 1, 4, 2},
                 {"物件名称", 4, 1, 24, 2},
                 {"フォルダー名称", 24, 1, 44, 2},
                 {"01", 0, 2, 4, 3},
                 {"山田ビル", 4, 2, 24, 3},
                 {"/data/p1/", 24, 2, 44, 3},
                 {"駅前計画", 4, 3, 24, 4},
                 {"03", 0, 4, 4, 5},
                 {longName, 4, 4, 24, 5},
                 {"/data/p3/", 24, 4, 44, 5}},
                {{0, 1, 0, 22, 25},  // the box: left, right, top, bottom
                 {44, 1, 44, 22, 25},
                 {0, 1, 44, 1, 25},
                 {0, 22, 44, 22, 25},
                 {0, 2, 44, 2, 25},
                 {0, 3, 44, 3, 10},
                 {0, 21, 44, 21, 10},
                 {4, 1, 4, 22, 10},
                 {24, 1, 24, 22, 10, true}});
    // Unfilled rows keep their grey number cells: row 20 is grid rows 21 to 22.
    EXPECT_TRUE(HasCall(rec.calls, Shade(404, 552, 0, 4, 4, 5)));
    EXPECT_TRUE(HasCall(rec.calls, Shade(404, 552, 0, 21, 4, 22)));
    EXPECT_FALSE(HasCall(rec.calls, CellLineCall(404, CellPos(552, 22), 18180, CellPos(552, 22), 10)));
    // The name cell is 8080 wide, usable 7980: "山田ビル" (8 bytes) is held by the height, 452, at
    // 451; the 80-byte name by the width, 40s <= 7980 up to 199, at 198, in one line.
    EXPECT_EQ(test::FindCellText(rec.calls, "山田ビル").size, 451);
    EXPECT_EQ(test::FindCellText(rec.calls, longName).size, 198);
    // Line weight switch 0: thin 1 and thick 50.
    test::CellRecording coarse;
    PrintProjectList(coarse, 18800, 13800, 0, page, 1);
    ExpectCells(coarse.calls, 404, 552, {}, {{0, 1, 0, 22, 50}, {0, 3, 44, 3, 1}});
}

TEST_F(ReportPagesTest, TotalsSheetPlacesEveryBlock) {
    TotalsSheetRecord s;
    s.Title = "総集計表（Ｋｇ計）";
    s.Concrete[0] = "     10.00";
    s.ConcreteShare[15] = "100.0";
    s.Formwork[20] = "F20";  // under the shaded rebar labels: no slot of its own, drawn all the same
    s.RebarNames[0] = "D10";
    s.RebarNames[8] = "その他";
    s.Rebar[0][16] = "***********";
    s.Rebar[0][18] = "*******";
    s.Rebar[8][17] = "  1,234.50";
    s.RebarKg[20] = "R20";
    s.WeldNames[3] = "その他";
    s.Weld[3][15] = "12";
    s.FormworkPerConcrete[0] = "FPC";
    s.KgPerConcrete[15] = "KPC";
    s.Earthwork[9][7] = "E97";
    s.EarthworkShare[0][0] = "S00";
    s.Areas[2] = "A3";
    s.Ratios[5] = "R6";
    test::CellRecording rec;
    PrintTotalsSheet(rec, 18800, 13800, 1, s, 2);
    // 42 x 37: ColW 442, RowH 372. Header in columns 32 to 39, title 0 to 32, row 0.
    ExpectCells(
        rec.calls, 442, 372,
        {{"2026/12/28 01:02:03  Page;  2", 32, 0, 39, 1},
         {"総集計表（Ｋｇ計）", 0, 0, 32, 1},
         {"名称", 0, 1, 2, 2},
         {"鉄  筋  総  計", 8, 1, 29, 2},
         {"圧接総計", 29, 1, 33, 2},
         {"型枠  ", 33, 1, 36, 2},
         {" ｺﾝｸﾘｰﾄ", 36, 2, 39, 3},
         {"D10", 8, 2, 10, 3},
         {"その他", 24, 2, 26, 3},
         {"Kg計", 26, 2, 28, 3},
         {"その他", 32, 2, 33, 3},
         {"基礎", 0, 3, 2, 4},
         {"階段", 0, 14, 2, 15},
         {"雑１", 0, 15, 2, 16},
         {"雑３", 0, 17, 2, 18},
         {"タイプ別計", 0, 18, 2, 19},
         {"圧接個所計", 0, 22, 2, 23},
         {"ヵ所", 4, 22, 5, 23},
         {"単位重量(Kg)", 5, 19, 8, 20},
         {"計上重量(t)", 5, 23, 8, 24},
         {"％", 9.6, 21, 10, 22},
         {"％", 23.6, 21, 24, 22},
         {"m2/m3", 35, 18, 36, 19},
         {"Kg/m3", 38, 3, 39, 4},
         {"     10.00", 2, 3, 4, 4},
         {"100.0", 4, 18, 5, 19},
         {"F20", 5, 23, 7, 24},
         {"***********", 8, 19, 10, 20},
         {"*******", 8.5, 21, 9.5, 22},
         {"  1,234.50", 24, 20, 26, 21},
         {"R20", 26, 23, 28, 24},
         {"12", 32, 18, 33, 19},
         {"FPC", 33, 3, 35, 4},
         {"KPC", 36, 18, 38, 19},
         {"捨コン", 2, 25, 5, 26},
         {"残土", 29, 25, 32, 26},
         {"小計", 29, 26, 31, 27},
         {"土工事別計", 0, 34, 2, 35},
         {"E97", 29, 34, 31, 35},
         {"S00", 4, 27, 5, 28},
         {"  建築基礎データ  ", 34, 23, 39, 24},
         {"施工面積", 34, 26, 36, 27},
         {"A3", 36, 26, 38, 27},
         {"m2", 38, 26, 39, 27},
         {"躯 体 比 率", 34, 28, 39, 29},
         {"圧接比率", 34, 34, 36, 35},
         {"R6", 36, 34, 38, 35},
         {"ヵ所/t", 38, 34, 39, 35}},
        {{0, 1, 0, 19, 25},    {39, 1, 39, 19, 25},  {5, 23, 28, 23, 25},        {0, 2, 33, 2, 25},
         {0, 17, 39, 17, 10},  {0, 22, 28, 22, 25},  {4, 2, 4, 23, 10, true},    {8, 1, 8, 24, 25},
         {24, 2, 24, 24, 10},  {32, 2, 32, 19, 10},  {38, 3, 38, 19, 10, true},  {33, 3, 36, 1, 10},
         {36, 3, 39, 1, 10},   {24, 19, 26, 20, 10},  // the crosses of "その他" and "Kg計" in rows 19 and 21
         {24, 20, 26, 19, 10}, {26, 21, 28, 22, 10}, {26, 22, 28, 21, 10},       {0, 35, 32, 35, 25},
         {0, 27, 32, 27, 25},  {0, 33, 32, 33, 10},  {29, 25, 29, 35, 25},       {31, 26, 31, 35, 10, true},
         {34, 23, 39, 23, 25}, {34, 26, 39, 26, 10}, {38, 24, 38, 27, 10, true}, {34, 31, 39, 31, 10, true},
         {34, 34, 39, 34, 10}, {36, 29, 36, 35, 25}});
    // An empty miscellaneous name leaves its label cell grey and blank; labels are shaded.
    EXPECT_TRUE(HasCall(rec.calls, Shade(442, 372, 0, 16, 2, 17)));
    EXPECT_TRUE(HasCall(rec.calls, Shade(442, 372, 5, 19, 8, 20)));
    // The unit-weight asterisks stand only in the eight diameter columns.
    EXPECT_FALSE(test::TextInCell(rec.calls, "***********", CellPos(442, 24), CellPos(372, 19),
                                  CellPos(442, 26), CellPos(372, 20)));
}

TEST_F(ReportPagesTest, MemberSheetPlacesBothTables) {
    MemberSheetRecord s;
    s.Title = "総集計表（ｍ計）";
    s.ConcreteNames[0] = "Fc21";
    s.FormworkNames[4] = "その他";
    s.ConcreteText[0][0] = "     10.00";
    s.ConcretePctText[4][15] = "100.0";
    s.ConcreteRowSumText[15] = "     30.00";
    s.FormworkText[0][3] = "F03";
    s.FormworkRowPctText[0] = " 50.0";
    s.EarthworkText[9][15] = "E915";
    s.EarthworkPctText[0][0] = "P00";
    test::CellRecording rec;
    PrintMemberSheet(rec, 18800, 13800, 1, s, 3);
    // 40 x 41: ColW 465, RowH 336; group g in columns 3g + 2 to 3g + 5.
    ExpectCells(rec.calls, 465, 336,
                {{"2026/12/28 01:02:03  Page;  3", 32, 0, 38, 1},
                 {"総集計表（ｍ計）", 0, 0, 32, 1},
                 {"名称", 0, 1, 2, 2},
                 {"Fc21", 2, 1, 5, 2},
                 {"部材別計", 17, 1, 20, 2},
                 {"その他", 32, 1, 35, 2},
                 {"部材別計", 35, 1, 38, 2},
                 {"小計", 35, 2, 37, 3},
                 {"％", 37, 2, 38, 3},
                 {"基礎", 0, 3, 2, 4},
                 {"雑１", 0, 15, 2, 16},
                 {"タイプ別計", 0, 18, 2, 19},
                 {"     10.00", 2, 3, 4, 4},
                 {"100.0", 16, 18, 17, 19},
                 {"     30.00", 17, 18, 19, 19},
                 {"F03", 20, 6, 22, 7},
                 {" 50.0", 37, 3, 38, 4},
                 {"捨コン", 2, 21, 5, 22},
                 {"残土", 29, 21, 32, 22},
                 {"小計", 29, 22, 31, 23},
                 {"基礎", 0, 23, 2, 24},
                 {"タイプ別計", 0, 38, 2, 39},
                 {"E915", 29, 38, 31, 39},
                 {"P00", 4, 23, 5, 24}},
                {{0, 1, 0, 19, 25},
                 {38, 1, 38, 19, 25},
                 {0, 2, 38, 2, 10},
                 {0, 3, 38, 3, 25},
                 {0, 17, 38, 17, 10},
                 {0, 18, 38, 18, 25},
                 {2, 1, 2, 19, 25},
                 {37, 2, 37, 19, 10, true},
                 {5, 1, 5, 19, 10},
                 {35, 1, 35, 19, 25},
                 {23, 1, 23, 19, 10},
                 {0, 21, 32, 21, 25},
                 {0, 23, 32, 23, 25},  // row 23 thick and thin both
                 {0, 23, 32, 23, 10},
                 {0, 37, 32, 37, 10},
                 {0, 38, 32, 38, 25},
                 {31, 22, 31, 39, 10, true},
                 {29, 21, 29, 39, 10}});
    EXPECT_FALSE(HasCall(rec.calls, CellLineCall(CellPos(465, 32), CellPos(336, 21), CellPos(465, 32),
                                                 CellPos(336, 39), 10)));  // 3g + 5 only to g = 8
    EXPECT_TRUE(HasCall(rec.calls, Shade(465, 336, 0, 16, 2, 17)));        // the empty second group name
}

TEST_F(ReportPagesTest, RebarSheetShowsThePartOfItsMode) {
    RebarSheetRecord s;
    s.Title = "総集計表（Ｋｇ計）";
    for (int n = 0; n < kRebarColumns; ++n) {
        s.RebarNames[static_cast<std::size_t>(n)] = "D" + std::to_string(n + 1);
        s.RebarText[static_cast<std::size_t>(n)][5] = "Q" + std::to_string(n + 1);
        s.RebarText[static_cast<std::size_t>(n)][16] = s.RebarText[static_cast<std::size_t>(n)][18] =
            kRebarNoValue;
    }
    for (int n = 0; n < kWeldColumns; ++n) {
        s.WeldNames[static_cast<std::size_t>(n)] = "W" + std::to_string(n + 1);
        s.WeldText[static_cast<std::size_t>(n)][15] = "C" + std::to_string(n + 1);
    }
    s.RebarRowSumText[20] = "  1,234.50";
    s.RebarRowPctText[15] = "100.0";
    s.WeldRowSumText[15] = "        99";
    struct Case {
        int32_t mode;
        std::string firstRebar, lastRebar, firstWeld, lastWeld;
        int thin, thick;
    };
    // Part 1 rebar 1..10 and welds 1..20, part 2 rebar 11..20 and welds 21..40, part 3 the welds
    // 41..57 (of its twenty columns the last three blank) and no rebar column.
    const Case cases[] = {{11, "D1", "D10", "W1", "W20", 10, 25},
                          {1, "D1", "D10", "W1", "W20", 1, 50},
                          {12, "D11", "D20", "W21", "W40", 10, 25},
                          {2, "D11", "D20", "W21", "W40", 1, 50},
                          {13, "", "", "W41", "", 10, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        test::CellRecording rec;
        PrintRebarSheet(rec, 18800, 13800, c.mode, s, 4);
        const auto q = [](const std::string& name) { return name.empty() ? "" : "Q" + name.substr(1); };
        const auto w = [](const std::string& name) { return name.empty() ? "" : "C" + name.substr(1); };
        std::vector<CellTextCase> texts{{"2026/12/28 01:02:03  Page;  4", 20, 0, 25, 1},
                                        {"総集計表（Ｋｇ計）", 0, 0, 20, 1},
                                        {"鉄筋総計", 22, 1, 25, 2},
                                        {"Kg計", 22, 2, 24, 3},
                                        {"雑３", 0, 17, 2, 18},
                                        {"鉄筋総計", 0, 18, 2, 19},
                                        {"計上重量(t)", 0, 23, 2, 24},
                                        {kRebarNoValue, 2, 19, 4, 20},
                                        {kRebarNoValue, 2, 21, 3.6, 22},  // the loss rate, before its "％"
                                        {kRebarNoValue, 20, 21, 21.6, 22},
                                        {"％", 3, 21, 4, 22},
                                        {"％", 21, 21, 22, 22},
                                        {"  1,234.50", 22, 23, 24, 24},
                                        {"100.0", 24, 18, 25, 19},
                                        {"圧接総計", 0, 25, 10, 26},
                                        {"圧接総計", 22, 26, 25, 27},
                                        {"小計", 22, 27, 24, 28},
                                        {"径別計", 0, 43, 2, 44},
                                        {"        99", 22, 43, 24, 44}};
        for (const auto& [name, column] : {std::pair{c.firstRebar, 2}, std::pair{c.lastRebar, 20}})
            if (!name.empty()) {
                texts.push_back({name, double(column), 2, column + 2.0, 3});
                texts.push_back({q(name), double(column), 8, column + 2.0, 9});
            }
        for (const auto& [name, column] : {std::pair{c.firstWeld, 2}, std::pair{c.lastWeld, 21}})
            if (!name.empty()) {
                texts.push_back({name, double(column), 27, column + 1.0, 28});
                texts.push_back({w(name), double(column), 43, column + 1.0, 44});
            }
        ExpectCells(rec.calls, 688, 300, texts,
                    {{0, 1, 0, 19, c.thick},
                     {25, 1, 25, 19, c.thick},
                     {0, 24, 24, 24, c.thick},
                     {0, 2, 25, 2, c.thin},
                     {0, 17, 25, 17, c.thin},
                     {0, 23, 24, 23, c.thick},
                     {20, 1, 20, 24, c.thin},
                     {24, 2, 24, 19, c.thin, true},
                     {22, 19, 24, 20, c.thin},
                     {22, 22, 24, 21, c.thin},
                     {0, 44, 25, 44, c.thick},
                     {0, 42, 25, 42, c.thin},
                     {21, 26, 21, 44, c.thin},
                     {24, 27, 24, 44, c.thin, true}});
        if (c.mode == 13) {
            EXPECT_TRUE(test::TextInCell(rec.calls, "W57", CellPos(688, 18), CellPos(300, 27),
                                         CellPos(688, 19), CellPos(300, 28)));
            EXPECT_FALSE(test::HasCallWith(rec.calls, "\"D"));
            EXPECT_FALSE(test::HasCallWith(rec.calls, "\"W58"));
        }
        EXPECT_TRUE(HasCall(rec.calls, Shade(688, 300, 0, 1, 22, 2)));  // the empty shaded band
    }
}

}  // namespace
}  // namespace tesk
