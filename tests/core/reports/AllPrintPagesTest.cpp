#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reports/AllPrintRun.h"
#include "core/reports/Level4Quantities.h"
#include "core/reports/Level4Rebar.h"
#include "core/reports/Level4Sheet.h"
#include "support/AllPrintProjects.h"
#include "support/MemoReportFixture.h"
#include "support/ReportCalls.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::HasCall;
using test::HasCallWith;
using test::TextCall;

// The one-sheet grid of 39 x 36 on the 3310 x 2380 page: ColW 3298/39 = 84, RowH 2090/36 = 58;
// every text of the integrated sheet on the data offset 190/12 = 15: x = 293/60 + 84c + 2,
// y = 58L + 205.
int SheetX(int c) { return 84 * c + 6; }
int SheetY(int line) { return 58 * line + 205; }
// The rebar grid of 25 x 44: ColW 131, RowH 47, every line on 190/20 = 9: y = 47L + 199 (lines
// from 27 on modulo 44, so as they stand).
int RebarY(int line) { return 47 * line + 199; }

void ExpectCalls(const std::vector<std::string>& calls, std::initializer_list<std::string> expected) {
    for (const std::string& e : expected) EXPECT_TRUE(HasCall(calls, e)) << e;
}

constexpr const char* kTitleCall = "text 99,127 \"部位別総集計表＜統合＞\" font 12 000000";

BukkenMainRecord Header(const char* building, const char* floor, const char* site, const char* kg = "1") {
    BukkenMainRecord h;
    h.KgFlag.Set(kg);
    for (std::size_t k = 0; k < 5; ++k) h.ConcreteNames[k].Set("Fc" + std::to_string(21 + 3 * k));
    h.FormworkNames[0].Set("普通型枠");
    h.BuildingArea.Set(building);
    h.TotalFloorArea.Set(floor);
    h.ConstructionArea.Set(site);
    for (std::size_t i = 0; i < 20; ++i) {
        h.DiaNames[i].Set("D" + std::to_string(10 + 3 * i));
        h.UnitWeights[i].Set(i == 0 ? "0.56" : "1");
        h.LossRates[i].Set(i == 0 ? "5" : "4");
    }
    for (std::size_t k = 0; k < kWeldSlots; ++k) h.WeldLabels[k].Set("G" + std::to_string(k + 1));
    h.WeldLabels[0].Set("D19/D22");
    return h;
}

class AllPrintPagesTest : public test::MemoReportFixture {
  protected:
    void SetUp() override {
        MemoReportFixture::SetUp();
        a = std::make_unique<ResultOut4Record>();
        b = std::make_unique<ResultOut4Record>();
    }
    // Sums A (50 / 120 / 60 m2) and B (30.5 / 80 / 40 m2) listed in that order; rebar in Kg
    // unless `kg` is "0".
    AllPrintSums Sum(const char* kg = "1") {
        test::WriteAllPrintProject(tmp, "A", Header("50", "120", "60", kg), *a);
        test::WriteAllPrintProject(tmp, "B", Header("30.5", "80", "40", kg), *b);
        AllPrintList list;
        EXPECT_TRUE(list.Add((tmp / "A").string(), kMarkerFileName));
        EXPECT_TRUE(list.Add((tmp / "B").string(), kMarkerFileName));
        std::optional<AllPrintSums> s = SumAllPrintProjects(list);
        EXPECT_TRUE(s);
        return std::move(*s);
    }
    // Concrete of kind 0 in 柱 (BuiIndex 5), all the building's.
    static void Concrete(ResultOut4Record& r, const char* v) {
        r.ConcreteTypeTotal[5][0].Set(v);
        r.ConcreteSumByType[5].Set(v);
        r.ConcreteGrandTotal[0].Set(v);
        r.ConcreteSum.Set(v);
    }
    // Bar row `row` of 柱 (BuiIndex 5) and of the building in the record.
    static void Bar(ResultOut4Record& r, std::size_t row, const char* v) {
        r.RebarTypeTotal[5][row - 1].Set(v);
        r.RebarGrandTotal[row - 1].Set(v);
    }
    static void Weld(ResultOut4Record& r, std::size_t kind, const char* v) {
        r.WeldTypeTotal[5][kind - 1].Set(v);
        r.WeldGrandTotal[kind - 1].Set(v);
    }

    test::TempDir tmp;
    test::ScriptedMessages msgs;
    std::unique_ptr<ResultOut4Record> a, b;
};

TEST_F(AllPrintPagesTest, OneSheetShowsTheSumsAsStoredTextsUnderTheTitleAlone) {
    for (ResultOut4Record* r : {a.get(), b.get()}) {
        const bool first = r == a.get();
        Concrete(*r, first ? "10.25" : "2.5");
        Bar(*r, 1, first ? "100.50" : "0.255");
        r->RebarSumKg.Set(first ? "100.50" : "0.255");
        Weld(*r, 1, first ? "12" : "0.5");
    }
    AllPrintSums s = Sum();
    const int32_t counterBefore = MemoPrint().PageCounter;
    const std::vector<ReportPage> pages = PrintLevel4Sheet(s);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> calls = test::ReportCalls(pages[0]);
    // The head is the title alone: no date, no page number, the page counter as it was.
    EXPECT_TRUE(HasCall(calls, kTitleCall));
    EXPECT_FALSE(HasCallWith(calls, "\"No "));
    EXPECT_EQ(MemoPrint().PageCounter, counterBefore);
    // Every line in pen 6; the upper row lines reach W - 5 = 3295.
    for (const std::string& c : calls) {
        if (c.starts_with("line ")) {
            EXPECT_NE(c.find(" w6"), std::string::npos) << c;
        }
    }
    ExpectCalls(calls,
                {
                    "line 2,190 3295,190 pen 000000 w6",
                    // 柱 is BuiIndex 5 on line 7. Concrete 10.25 + 2.5 = 12.75; bars 100.50 + 0.255 =
                    // 100.755, raised to 100.76; its weight in Kg the same; welds 12 + 0.5 = 12.50, not cut.
                    TextCall(SheetX(2), SheetY(7), "      12.75", 7),
                    TextCall(SheetX(8), SheetY(7), "     100.76", 7),
                    TextCall(SheetX(26), SheetY(7), "     100.76", 7),
                    TextCall(SheetX(29), SheetY(7), "12.50", 7),
                    // Headings on the data offset: the first project's bar name, the weld label as stored at
                    // font 10, "  Kg計" at the column line.
                    TextCall(SheetX(8), SheetY(1), "  D10", 10),
                    TextCall(84 * 29 + 2, SheetY(1), "D19/D22", 10),
                    TextCall(84 * 26 + 2, SheetY(1), "  Kg計", 10),
                    TextCall(SheetX(0), SheetY(17), "タイプ別計", 8),
                    TextCall(SheetX(0), SheetY(18), "コンクリート総量", 5),
                    // The first project's unit weight and loss rate of row 1.
                    TextCall(SheetX(8), SheetY(18), "      0.560", 7),
                    TextCall(SheetX(8), SheetY(20), "     5.00%", 7),
                    // The weld total 12.50 summed in one decimal, 12.5, as its text.
                    TextCall(SheetX(0), SheetY(21), "圧接ヶ所計", 8),
                    TextCall(SheetX(2), SheetY(21), "       12.5", 7),
                    TextCall(84 * 5 + 4, SheetY(24), "捨コン型枠長", 10),
                    // Areas 50 + 30.5, 120 + 80, 60 + 40.
                    TextCall(SheetX(36), SheetY(20), "      80.50", 7),
                    TextCall(SheetX(36), SheetY(21), "     200.00", 7),
                    TextCall(SheetX(36), SheetY(22), "     100.00", 7),
                });
    EXPECT_FALSE(HasCallWith(calls, "ｽｸﾗｯﾌﾟ控除"));
}

TEST_F(AllPrintPagesTest, QuantityPageShowsEverySlotAndTheEarthworkBelow) {
    for (ResultOut4Record* r : {a.get(), b.get()}) {
        const bool first = r == a.get();
        Concrete(*r, first ? "10.25" : "2.5");
        r->EarthworkTypeTotals[9][14].Set(first ? "7.5" : "1.25");
        r->EarthworkGrandTotals[9].Set(first ? "7.5" : "1.25");
    }
    AllPrintSums s = Sum();
    const std::vector<ReportPage> pages = PrintLevel4ByPartCompact(s);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> calls = test::ReportCalls(pages[0]);
    ExpectCalls(calls,
                {
                    kTitleCall,
                    // Slot 3 holds nothing in either project and still has its group, headed Fc30.
                    test::GroupText(test::GroupHeadX(3), 0, "Fc30", 9),
                    test::GroupText(test::GroupHeadX(5), 0, "部位別計", 9),
                    test::GroupText(test::GroupHeadX(11), 0, "部位別計", 9),
                    // 柱 (line 7): 12.75 of the 12.75 of slot 0, so 100.0 percent.
                    test::GroupText(test::GroupX(2), 7, "      12.75", 7),
                    test::GroupText(test::GroupX(4), 7, "100.0", 7),
                    test::GroupText(test::GroupX(0), 17, "タイプ別計", 8),
                    // The earthwork below: 残土 is group 9 at column 29, its head at font 10; BuiIndex 14 on
                    // line 22 + 14 = 36: 7.5 + 1.25 = 8.75; the ratio 8.75 / 80.50 = 0.1087 raised to 0.11.
                    test::GroupText(test::GroupHeadX(9), 20, "残 土", 10),
                    test::GroupText(test::GroupX(29), 36, "       8.75", 7),
                    test::GroupText(test::GroupX(29), 37, "       8.75", 7),
                    test::GroupText(test::GroupX(29), 38, "       0.11", 7),
                    test::GroupText(test::GroupX(31), 38, "m3/建", 7),
                    // The lower row lines end at 32 x 86 + 2 - 5 = 2749; row line 20 lies at 52 x 20 + 190.
                    "line 2,1230 2749,1230 pen 000000 w6",
                });
    EXPECT_FALSE(HasCallWith(calls, "\"No "));
}

TEST_F(AllPrintPagesTest, RebarPagesTakeWeldsInKindOrderAndLeaveWeldOnlyPagesUntitled) {
    // Five bar sizes and 23 weld kinds: page 1 with both halves, pages 2 and 3 with the welds
    // of kinds 11..20 and 21..23 alone. Kind 1 is labelled D19/D22 and kind 2 G2: no sorting.
    for (std::size_t row = 1; row <= 5; ++row) Bar(*a, row, "1.00");
    for (std::size_t k = 1; k <= 23; ++k) Weld(*a, k, "6");
    Weld(*b, 1, "6");
    a->RebarSumKg2.Set("5.00");
    TotalTables& own = *CalcMenu().Totals;
    own.WeldSum = "99.9";
    AllPrintSums s = Sum();
    const int32_t counterBefore = MemoPrint().PageCounter;
    const std::vector<ReportPage> pages = PrintLevel4Rebar(s);
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<std::string> first = test::ReportCalls(pages[0]);
    // The column lines 4..20 start one row below the head: x = 131c + 2, row line 1 at 47 + 190
    // (row line 26 at 26 x 47 + 190 = 1412), down to row line 23 (1271) or 43 (2211).
    ExpectCalls(first, {"line 526,237 526,1271 pen 000000 w6", "line 264,190 264,1271 pen 000000 w6",
                        "line 2622,237 2622,1271 pen 000000 w6", "line 526,1412 526,2211 pen 000000 w6"});
    ExpectCalls(first, {
                           kTitleCall,
                           TextCall(131 * 8 + 65 + 2, RebarY(0), "鉄", 9),
                           TextCall(131 * 15 + 65 + 2, RebarY(25), "接", 9),
                           TextCall(test::RebarX(2), RebarY(1), "    D10", 9),
                           TextCall(test::RebarX(2), RebarY(26), "D19/D22", 9),
                           TextCall(test::RebarX(4), RebarY(26), "   G2", 9),
                           // 柱 on line 27 + 5 = 32: kind 1 is 6 + 6 = 12.00 as stored, not cut; its row
                           // holds 12 + 9 x 6 = 66 of the ten kinds shown, 66 + 13 x 6 = 144 over all 23.
                           TextCall(test::RebarX(2), RebarY(32), "       12.00", 8),
                           TextCall(test::RebarX(22), RebarY(32), "      144.00", 8),
                           TextCall(test::RebarX(0), RebarY(17), "鉄筋計(Kg)", 9),
                           TextCall(test::RebarX(2), RebarY(18), "       0.560", 8),
                           TextCall(test::RebarX(2), RebarY(20), "       5.00%", 8),
                       });
    for (std::size_t n : {1u, 2u}) {
        const std::vector<std::string> calls = test::ReportCalls(pages[n]);
        EXPECT_FALSE(HasCallWith(calls, "部位別総集計表")) << n;
        EXPECT_FALSE(HasCallWith(calls, "\"鉄\"")) << n;
        EXPECT_TRUE(
            HasCall(calls, TextCall(test::RebarX(2), RebarY(26), "  G" + std::to_string(10 * n + 1), 9)));
    }
    EXPECT_EQ(MemoPrint().PageCounter, counterBefore);
    // WeldSum of the run: 12 + 22 x 6 = 144.0; the open project's tables keep theirs.
    EXPECT_EQ(s.Totals->WeldSum, "144.0");
    EXPECT_EQ(own.WeldSum, "99.9");
}

TEST_F(AllPrintPagesTest, RebarPagesPerBarAndWeldCount) {
    struct Case {
        std::size_t bars, welds, pages;
    } cases[] = {{10, 8, 1}, {11, 8, 2}, {11, 11, 2}, {5, 23, 3}, {20, 57, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bars) + " bars, " + std::to_string(c.welds) + " welds");
        *a = ResultOut4Record{};
        for (std::size_t row = 1; row <= c.bars; ++row) Bar(*a, row, "1.00");
        for (std::size_t k = 1; k <= c.welds; ++k) Weld(*a, k, "1");
        AllPrintSums s = Sum();
        const std::vector<ReportPage> pages = PrintLevel4Rebar(s);
        ASSERT_EQ(pages.size(), c.pages);
        if (c.pages < 2) continue;
        // The second page holds bars 11.. (row 11 is D40) with a title, or welds alone without.
        const std::vector<std::string> second = test::ReportCalls(pages[1]);
        const bool bars = c.bars >= 11;
        EXPECT_EQ(HasCall(second, kTitleCall), bars);
        EXPECT_EQ(HasCall(second, TextCall(test::RebarX(2), RebarY(1), "    D40", 9)), bars);
        EXPECT_EQ(HasCallWith(second, "\"圧\""), c.welds >= 11);
    }
}

TEST_F(AllPrintPagesTest, MetresAreWeighedWithTheFirstProjectsUnitWeights) {
    Bar(*a, 1, "10.00");
    Bar(*a, 2, "3.00");
    AllPrintSums s = Sum("0");
    // 柱 (line 7) weighs 10 m x 0.56 = 5.60, + 3 m x 1 = 8.60.
    const std::vector<std::string> sheet = test::ReportCalls(PrintLevel4Sheet(s).front());
    ExpectCalls(sheet, {
                           TextCall(84 * 16 + 2, SheetY(0), "鉄 　 　 筋　(ｍ)", 10),
                           TextCall(SheetX(8), SheetY(7), "      10.00", 7),
                           TextCall(SheetX(26), SheetY(7), "       8.60", 7),
                       });
    const std::vector<std::string> rebar = test::ReportCalls(PrintLevel4Rebar(s).front());
    ExpectCalls(rebar, {
                           TextCall(test::RebarX(0), RebarY(17), "鉄筋計(ｍ)", 9),
                           TextCall(test::RebarX(22), RebarY(7), "        8.60", 8),
                       });
}

TEST_F(AllPrintPagesTest, NoRebarNoRebarPageAndTheRunPrintsInOrder) {
    Weld(*a, 1, "6");
    a->ConcreteSum.Set("1");
    AllPrintSums s = Sum();
    EXPECT_TRUE(PrintLevel4Rebar(s).empty());
    const std::vector<ReportPage> all = AllPrintPages(s);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Columns, 39);
    EXPECT_EQ(all[1].Columns, 38);
}

}  // namespace
}  // namespace tesk
