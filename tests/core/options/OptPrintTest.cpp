#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/options/OptPrint.h"
#include "core/state/ProjectState.h"
#include "support/OptFixture.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// A landscape page of 3200 x 2200: T = 2200 * 25 div 200 = 275, R = (2200 - 275) div 32 = 60,
// U = (3200 - 200) div 13 = 230, header columns (3200 - 200) div 17 = 176, texts T div 20 = 13
// below a line's top, bottom edge Y = 2200 - 60 = 2140.
constexpr int kT = 275, kR = 60, kU = 230;

class OptPrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetOptionProject();
        s.CurMemberType = 1;
    }
    OptEntryRecord& Add(const char* name) {
        OptEntryRecord e;
        e.Name.Set(name);
        e.FloorFrom = 1;
        e.FloorTo = 2;
        e.Multiplier = 1;
        s.Entries.push_back(e);
        return s.Entries.back();
    }
    void Print(int32_t type = 1) { PrintOptionFormulas(s, canvas, type); }
    std::size_t CountOf(std::string_view head) const {
        return static_cast<std::size_t>(
            std::count_if(canvas.calls.begin(), canvas.calls.end(),
                          [&](const std::string& c) { return c.starts_with(head); }));
    }
    bool Has(const std::string& call) const {
        return std::find(canvas.calls.begin(), canvas.calls.end(), call) != canvas.calls.end();
    }
    static std::string Text(int x, int y, const std::string& text) {
        return "text " + std::to_string(x) + "," + std::to_string(y) + " \"" + text + "\" font 8 000000";
    }
    test::ScriptedMessages messages;
    test::RecordingCanvas canvas{3200, 2200};
    OptCalState s;
};

TEST_F(OptPrintTest, ATypeWithoutEntriesPrintsNothing) {
    Print();
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(OptPrintTest, ThirtyOneHeaderLinesFillAPage) {
    for (int i = 0; i < 31; ++i) Add("E");
    Print();
    EXPECT_EQ(canvas.calls.front(), "begin doc landscape");
    EXPECT_EQ(canvas.calls.back(), "end doc");
    EXPECT_EQ(CountOf("page"), 0u);  // no empty page after a full one
    EXPECT_EQ(CountOf("rect"), 1u);
    EXPECT_TRUE(Has("rect 200,275 3199,2139 pen 000000 brush FFFFFF"));
    // Line 30 of the page: top 275 + 30 * 60 = 2075.
    EXPECT_TRUE(Has(Text(210, 2075 + 13, "No  31")));
    Add("E");
    canvas.calls.clear();
    Print();
    EXPECT_EQ(CountOf("page"), 1u);
    EXPECT_EQ(CountOf("rect"), 2u);
    EXPECT_TRUE(Has(Text(210, kT + 13, "No  32")));  // line 0 of page 2
}

TEST_F(OptPrintTest, TheHeaderLineCarriesTheEntrysSettings) {
    OptEntryRecord& e = Add("G1");
    e.Multiplier = 2;
    e.A = 1.5f;
    e.Tei = 40;
    e.GasFromRow = 4;
    e.Memo.Set("メモ");
    Print();
    const int y = kT + 13;
    EXPECT_TRUE(Has(Text(210, y, "No  1")));
    EXPECT_TRUE(Has(Text(176 + 210, y, " G1")));
    EXPECT_TRUE(Has(Text(2 * 176 + 210, y, "×2")));
    EXPECT_TRUE(Has(Text(3 * 176 + 210, y, "1F ～ 2F")));
    EXPECT_TRUE(Has(Text(5 * 176 + 210, y, "A= 1.500")));
    EXPECT_TRUE(Has(Text(8 * 176 + 210, y, "定着 40d")));
    EXPECT_TRUE(Has(Text(11 * 176 + 210, y, "圧接 D19～")));
    EXPECT_TRUE(Has(Text(12 * 176 + 210, y, "メモ")));
}

TEST_F(OptPrintTest, TwoRowsShareALineAndASectionStartsOnANewOne) {
    OptEntryRecord& e = Add("C");
    for (int r = 0; r < 3; ++r) {
        e.Concrete[static_cast<std::size_t>(r)].Formula.Set("1.5");
        e.Concrete[static_cast<std::size_t>(r)].Multiplier.Set("2");
    }
    e.Concrete[3].Formula.Set("9");  // no count: not printed
    e.Formwork[0].Choice = 3;        // no name: "( 3 )"
    e.Formwork[0].Formula.Set("4");
    e.Formwork[0].Multiplier.Set("1");
    Print();
    const int line1 = kT + kR, line2 = kT + 2 * kR, line3 = kT + 3 * kR;
    EXPECT_TRUE(Has(Text(210, line1, "コンクリート")));
    EXPECT_TRUE(Has(Text(200 + kU + 10, line1 + 13, "*")));
    EXPECT_TRUE(Has(Text(200 + 2 * kU + 10, line1 + 13, "1.5")));
    EXPECT_TRUE(Has(Text(200 + 4 * kU + 10, line1 + 13, " × 2")));
    EXPECT_TRUE(Has(Text(200 + 5 * kU + 10, line1 + 13, " ＝ 3.000")));  // 1.5 * 2
    EXPECT_TRUE(Has(Text(200 + 7 * kU + 10, line1 + 13, "*")));          // item 1 of line 1
    EXPECT_TRUE(Has(Text(200 + kU + 10, line2 + 13, "*")));              // the third row
    EXPECT_FALSE(Has(Text(200 + 7 * kU + 10, line2 + 13, "*")));
    EXPECT_TRUE(Has(Text(210, line3, "型枠")));
    EXPECT_TRUE(Has(Text(200 + kU + 10, line3 + 13, "( 3 )")));
    EXPECT_EQ(CountOf("text " + std::to_string(200 + 2 * kU + 10)), 3u);  // the row without count is not
    // Item 0 lines: a line across at the bottom and the two column rules.
    EXPECT_TRUE(Has("line 200," + std::to_string(line1 + kR) + " 3199," + std::to_string(line1 + kR) +
                    " pen 000000 w3"));
}

TEST_F(OptPrintTest, ARebarRowPrintsItsCountsAndAValueWithItsTerms) {
    OptEntryRecord& e = Add("R");
    e.Tei = 40;
    e.Yo = 10;
    e.Tsugi = 40;
    e.GasFromRow = 4;  // D13 is below D19: its lap counts
    OptRebarRow& r = e.Rebar[0];
    r.DiaRow = 2;  // D13
    r.Length.Set("3.5");
    r.TeiCount = 2;
    r.TsugiCount = 1;
    r.Count.Set("2");
    Print();
    // 3.5 + 40 * 0.013 * 2 + 10 * 0.013 * 0 + 40 * 0.013 * 1 = 5.06; two bars: 10.120.
    const int y = kT + kR + 13;
    EXPECT_TRUE(Has(Text(200 + kU + 10, y, "D13")));
    EXPECT_TRUE(Has(Text(200 + kU + kU / 3 + 10, y, "3.5")));
    EXPECT_TRUE(Has(Text(200 + 3 * kU + kU / 3 + 10, y, "定2継1余0")));
    EXPECT_TRUE(Has(Text(200 + 5 * kU + 10, y, " ＝ 10.120")));
}

TEST_F(OptPrintTest, EarthworkRowsPrintUnderTheirItem) {
    OptEntryRecord& e = Add("F");
    e.Categories = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    e.Blocks[1][0].Formula.Set("2*3");  // slot 2, 埋戻
    e.Blocks[1][0].Multiplier.Set("1");
    Print();
    EXPECT_TRUE(Has(Text(210, kT + kR, "埋戻")));
    EXPECT_TRUE(Has(Text(200 + 2 * kU + 10, kT + kR + 13, "2*3")));
    EXPECT_TRUE(Has(Text(200 + 5 * kU + 10, kT + kR + 13, " ＝ 6.000")));
}

TEST_F(OptPrintTest, AGroupIsTitledByItsName) {
    Defaults().ZatsuNames[0] = "手摺";
    s.CurMemberType = 9;
    Add("T");
    Print(9);
    EXPECT_TRUE(Has(Text(210, kT - 100, "手摺<計算式>")));
    EXPECT_TRUE(Has(Text(2560, 2140 + 8, "手摺<計算式>")));  // (3200 div 5) * 4
}

// The title stands 100 units above the frame on a printer of up to 600 dpi, where that is room
// for its 8 points and half as much again; on a finer one the same room is more units.
TEST_F(OptPrintTest, TheTitleKeepsItsRoomAboveTheFrameOnAFinePrinter) {
    const struct { int ppi, above; } cases[] = {{300, 100}, {600, 100}, {1200, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppi);
        test::RecordingCanvas printer{3200, 2200, c.ppi};
        printer.font.size = 8;
        PrintFormulaFrame(printer, 200, kT, 3200, 1, 2140);
        EXPECT_NE(
            std::find(printer.calls.begin(), printer.calls.end(), Text(210, kT - c.above, "基礎<計算式>")),
            printer.calls.end());
    }
}

TEST_F(OptPrintTest, EveryEntryIsPrintedPastAThousand) {
    for (int i = 0; i < 1100; ++i) Add("E");
    Print();
    // Entry 1100 stands on line 1099 mod 31 = 14 of page 36.
    EXPECT_TRUE(Has(Text(210, kT + 14 * kR + 13, "No  1100")));
    EXPECT_EQ(CountOf("page"), 35u);
}

}  // namespace
}  // namespace tesk
