#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/calc/CalcCheck.h"
#include "core/calc/CalcMenu.h"
#include "core/lists/LstFiles.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TextExtents.h"

namespace tesk {
namespace {

using Rows = std::vector<std::vector<std::string>>;

class CalcCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        messages.shown.clear();
        store = std::make_unique<CalcMenuLifetime>(1);  // for the floors of the project
    }

    // Rewrites the plan of `floor` as the fixture's, changed by `change`.
    void Plan(int floor, const std::function<void(FszPlan&)>& change) {
        auto plan = test::FixturePlan();
        change(*plan);
        const int32_t current = AppState().CurrentFloor;
        AppState().CurrentFloor = floor;
        WriteFloorPlan(*plan, work.Path());
        AppState().CurrentFloor = current;
    }
    // Rewrites the lists of one kind from the files as they are, changed by `change`.
    void Lists(int32_t kind, const std::function<void(LstData&)>& change) {
        auto d = std::make_unique<LstData>();
        ASSERT_TRUE(ReadLstData(*d, work.Path(), kind));
        change(*d);
        WriteLstData(*d, work.Path(), kind);
    }

    // Columns 1..n of the rows from row 1 while the name column is filled.
    static Rows Body(const CheckGrid& g, int columns) {
        Rows rows;
        for (int r = 1; r < g.RowCount() && !g.Cell(r, 3).empty(); ++r) {
            std::vector<std::string> row;
            for (int c = 1; c <= columns; ++c) row.push_back(g.Cell(r, c));
            rows.push_back(row);
        }
        return rows;
    }

    bool Check(int32_t item) {
        CalcVars().DataCheckItem = item;
        return CollateNames(CalcMenu(), &check, work.Path(), prog.Path());
    }
    bool RunCollation() {
        CollateNames(CalcMenu(), nullptr, work.Path(), prog.Path());
        return CalcVars().ShougouOK == 1;
    }

    static std::string Pad(const std::string& s) { return LeftPad(s, 10); }
    const std::string& Floor(int f) const { return Building().FloorNames[static_cast<std::size_t>(f)]; }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
    std::unique_ptr<CalcMenuLifetime> store;
    DataCheckState check;
};

TEST_F(CalcCheckTest, TheFixtureMatchesEverywhereAndShowsTheNote) {
    ASSERT_TRUE(Check(0));
    EXPECT_TRUE(Body(check.Fsz, 3).empty());
    EXPECT_TRUE(check.AllMatched);
    EXPECT_EQ(check.Fsz.Cell(0, 1), "伏図中心");
    EXPECT_EQ(check.Fsz.Cell(0, 3), "未入力名");
    EXPECT_EQ(check.Lst.Cell(0, 4), "入力されているピッチ");
    EXPECT_TRUE(RunCollation());
}

TEST_F(CalcCheckTest, AnUnmatchedColumnIsListedOncePerFloorAndStopsTheRunMode) {
    Lists(kLstColumn, [](LstData& d) { d.Columns[2][0].Name.text = "C2"; });
    // Floor 2 places C1 three times; floor 1's C1 points are not collated (no columns there).
    ASSERT_TRUE(Check(0));
    EXPECT_EQ(Body(check.Fsz, 3), (Rows{{Floor(2), Pad("柱"), Pad("C1")}}));
    EXPECT_FALSE(check.AllMatched);

    DataCheckState untouched;
    CollateNames(CalcMenu(), nullptr, work.Path(), prog.Path());
    EXPECT_EQ(CalcVars().ShougouOK, 0);
}

TEST_F(CalcCheckTest, PointNamesAreComparedAsStoredAndOnlyFAndCPointsTaken) {
    Plan(2, [](FszPlan& p) {
        p.Points[3].Name.Set("c1");  // taken by its prefix, not matched by case
        p.Points[4].Name.Set("DummyN");
        p.Points[5].Name.Set("X1");
        p.Points[0].Name.Set("F7");  // a footing above the basements: not collated
    });
    Plan(1, [](FszPlan& p) { p.Points[1].Name.Set("f2"); });
    ASSERT_TRUE(Check(0));
    EXPECT_EQ(Body(check.Fsz, 3),
              (Rows{{Floor(1), Pad("基礎"), Pad("f2")}, {Floor(2), Pad("柱"), Pad("c1")}}));
}

TEST_F(CalcCheckTest, FoundationBeamsComeFromFloorOneWithTheirStripFootings) {
    Lists(kLstGirder, [](LstData& d) {
        d.Girders[1].push_back(test::Named<GirderLstRecord>("FG1"));
        d.Nunos[1].resize(2);
        d.Nunos[1][1].Name.text = "NF1";  // not in the footing list
        d.Girders[1].push_back(test::Named<GirderLstRecord>("FG2"));
        d.Nunos[1].resize(3);
        d.Nunos[1][2].Name.text = "なし";
    });
    for (int floor : {1, 2})
        Plan(floor, [](FszPlan& p) {
            p.Spans[test::kFixtureStreetX1][0].BeamName.Set("FG1");
            p.Spans[test::kFixtureStreetX2][0].BeamName.Set("FG2");
            p.Spans[test::kFixtureStreetX3][0].BeamName.Set("FG3");
        });
    ASSERT_TRUE(Check(0));
    EXPECT_EQ(Body(check.Fsz, 3), (Rows{{Floor(1), Pad("梁"), Pad("FG3")},
                                        {Floor(1), Pad("布基礎"), Pad("NF1")},
                                        {Floor(2), Pad("梁"), Pad("FG3")},
                                        {Floor(2), Pad("布基礎"), Pad("NF1")}}));
}

TEST_F(CalcCheckTest, OpeningsWithAStarOrFxAreNotCollated) {
    Plan(1, [](FszPlan& p) {
        FixRecord fix = p.Fixes[0];
        for (const char* name : {"AD9", "A*1", "fx1", "AFX"}) {
            fix.Name.Set(name);
            p.Fixes.push_back(fix);
        }
    });
    ASSERT_TRUE(Check(0));
    EXPECT_EQ(Body(check.Fsz, 3), (Rows{{Floor(1), Pad("建具開口"), Pad("AD9")}}));
}

TEST_F(CalcCheckTest, TheReverseCheckListsTheNamesNoPlanUses) {
    ASSERT_TRUE(Check(0));  // loads the data
    messages.shown.clear();
    ASSERT_TRUE(Check(3));
    EXPECT_TRUE(Body(check.Lst, 3).empty());
    EXPECT_EQ(messages.LastText(), kReverseAllPlacedMessage);

    Lists(kLstFooting, [](LstData& d) { d.Footings.push_back(test::Named<FootingLstRecord>("F9")); });
    Lists(kLstSlab, [](LstData& d) {
        d.Slabs.push_back(test::Named<SlabLstRecord>("S9"));
        d.SlabVoids.resize(3);
    });
    ASSERT_TRUE(Check(3));  // the data of the last collation: nothing new yet
    EXPECT_TRUE(Body(check.Lst, 3).empty());
    ASSERT_TRUE(Check(0));
    check.Lst.ClearBody();
    messages.shown.clear();
    ASSERT_TRUE(Check(3));
    EXPECT_EQ(Body(check.Lst, 3),
              (Rows{{Pad("基礎"), Pad("基礎"), Pad("F9")}, {"", Pad("スラブ"), Pad("S9")}}));
    EXPECT_TRUE(messages.shown.empty());
}

IronRow Row(int32_t dia1, int32_t dia2, int32_t n1, int32_t n2, bool pitch) {
    IronRow r;
    r.Dia1 = dia1;
    r.Dia2 = dia2;
    r.Number1 = n1;
    r.Number2 = n2;
    r.PitchMode = pitch ? 1 : 0;
    return r;
}

TEST(AbNomalInput, FlagsPitchesAndCountsAtTheirThresholds) {
    struct Case {
        IronRow row;
        std::string expected;
    };
    const std::vector<Case> cases{
        {Row(1, 0, 99, 0, true), "@99"},       {Row(1, 0, 100, 0, true), ""},
        {Row(1, 0, 1001, 0, true), "@1001"},   {Row(1, 0, 1000, 0, true), ""},
        {Row(2, 0, 100, 0, false), "本100"},   {Row(2, 0, 99, 0, false), ""},
        {Row(0, 0, 5, 500, true), ""},         {Row(0, 0, 500, 500, false), ""},
        {Row(1, 0, 200, 900, true), ""},       {Row(1, 3, 150, 120, false), "本150本120"},
        {Row(0, 3, 150, 120, false), "本120"},
    };
    for (const Case& c : cases) {
        CheckThresholds t;
        std::string text;
        EXPECT_TRUE(AbNomalInput(c.row, 0, t, text));
        EXPECT_EQ(text, c.expected) << c.row.Number1 << " " << c.row.Number2;
        std::string other;
        EXPECT_TRUE(AbNomalInput(c.row, 1, t, other));
        EXPECT_EQ(other, "");
    }
    CheckThresholds t;
    t.Edit33.clear();  // refilled with 1000
    std::string text;
    EXPECT_TRUE(AbNomalInput(Row(1, 0, 1000, 0, true), 0, t, text));
    EXPECT_EQ(text, "@1000");
    EXPECT_EQ(t.Edit33, "1000");
    HoopRow hoop;
    hoop.Dia = 1;
    hoop.Count = 100;
    text.clear();
    EXPECT_TRUE(AbNomalInputSub(hoop, 0, t, text));
    EXPECT_EQ(text, "本100");
    t.Edit4 = "abc";
    EXPECT_FALSE(AbNomalInputSub(hoop, 0, t, text));
}

TEST(AbNomalInput, SingleValuesByItem) {
    struct Case {
        float value;
        int32_t item;
        std::string expected;
    };
    const std::vector<Case> cases{{-1.0f, 1, "-1.000 m"},   {0.999f, 1, ""}, {12.0f, 1, "12.000 m"},
                                  {12.0f, 2, "12.000 m"},   {9.5f, 2, ""},   {9999.0f, 2, ""},
                                  {-10.0f, 2, "-10.000 m"}, {12.0f, 0, ""},  {12.0f, 4, ""}};
    for (const Case& c : cases) {
        CheckThresholds t;
        std::string text;
        EXPECT_TRUE(AbNomalInputSingle(c.value, c.item, t, text));
        EXPECT_EQ(text, c.expected) << c.value << " item " << c.item;
    }
}

TEST_F(CalcCheckTest, ListChecksWriteOneRowPerEntryWithItsFlaggedValues) {
    Lists(kLstGirder, [](LstData& d) {
        d.Girders[2][0].Rows[0] = Row(1, 0, 99, 0, true);
        d.Girders[2][0].Rows[3] = Row(1, 0, 120, 0, false);
        d.Girders[1][0].Top = -1.0f;
    });
    Lists(kLstColumn, [](LstData& d) {
        HoopRow& hoop = d.ColumnHoops[2][0].Rows[2];
        hoop.Dia = 2;
        hoop.PitchFlag = 1;
        hoop.Count = 1200;
        d.ColumnAdds[2][0].Rows[1] = Row(3, 0, 100, 0, false);
    });
    ASSERT_TRUE(Check(0));
    EXPECT_EQ(Body(check.Lst, 4),
              (Rows{{Floor(2), "柱", "C1", "@1200本100"}, {Floor(2), "梁", "G1", "@99本120"}}));
    check.Lst.ClearBody();
    ASSERT_TRUE(Check(1));
    EXPECT_EQ(Body(check.Lst, 4), (Rows{{Floor(1), "梁", "G1", "-1.000 m"}}));
}

TEST_F(CalcCheckTest, WallHeightsOfThePlanAreCheckedInTheWallPass) {
    Plan(2, [](FszPlan& p) {
        FszSpanRecord& s = p.Spans[test::kFixtureStreetY1][0];
        s.WallHeightStart = 12.0f;
        s.WallHeightEnd = 12.0f;
    });
    Plan(1, [](FszPlan& p) {
        FszSpanRecord& s = p.Spans[test::kFixtureStreetY1][0];
        s.WallHeightStart = 9999.0f;
        s.WallHeightEnd = -11.0f;
    });
    Lists(kLstGirder, [](LstData& d) { d.Girders[2][0].Top = 10.0f; });
    ASSERT_TRUE(Check(2));
    EXPECT_EQ(Body(check.Lst, 4), (Rows{{Floor(2), "梁", "G1", "10.000 m"},
                                        {Floor(1), "壁", Pad("W15"), "終点-11.000 m"},
                                        {Floor(2), "壁", Pad("W15"), "始点12.000 m/終点12.000 m"}}));
}

TEST_F(CalcCheckTest, AThresholdThatIsNoNumberStopsTheCheckKeepingTheRowsSoFar) {
    Lists(kLstFooting, [](LstData& d) { d.Footings[0].Rows[0] = Row(1, 0, 50, 0, true); });
    Lists(kLstGirder, [](LstData& d) { d.Girders[1][0].Rows[0] = Row(1, 0, 150, 0, false); });
    check.Thresholds.Edit4 = "x";  // counts cannot be tested; pitches can
    EXPECT_FALSE(Check(0));
    EXPECT_EQ(messages.LastText(), kThresholdNotNumberMessage);
    EXPECT_EQ(Body(check.Lst, 4), (Rows{{"", "基礎", "F1", "@50"}}));
    EXPECT_TRUE(Body(check.Fsz, 3).empty());
    EXPECT_EQ(CalcVars().ShougouOK, 1);
}

TEST_F(CalcCheckTest, TheListGridGrowsPastItsRows) {
    Lists(kLstFooting, [](LstData& d) {
        for (int k = 0; k < 120; ++k) {
            auto e = test::Named<FootingLstRecord>("F" + std::to_string(k + 10));
            e.Rows[1] = Row(1, 0, 50, 0, true);
            d.Footings.push_back(e);
        }
    });
    ASSERT_TRUE(Check(0));
    const Rows rows = Body(check.Lst, 4);
    ASSERT_EQ(rows.size(), 120u);
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"", "基礎", "F129", "@50"}));
    CheckGrid grid(kFszGridRows);
    grid.Set(kFszGridRows + 5, 3, "X");
    EXPECT_EQ(grid.RowCount(), kFszGridRows + 6);
}

TEST_F(CalcCheckTest, TheCheckButtonClearsBothGridsAndSaysItIsDone) {
    check.Fsz.Set(3, 3, "old");
    check.Lst.Set(2, 3, "old");
    ASSERT_TRUE(DataCheckButton(CalcMenu(), check, 4, work.Path(), prog.Path()));
    EXPECT_EQ(check.Fsz.Cell(3, 3), "");
    EXPECT_EQ(check.Lst.Cell(2, 3), "");
    EXPECT_EQ(CalcVars().DataCheckItem, 4);
    EXPECT_EQ(messages.LastText(), kCheckDoneMessage);
    EXPECT_EQ(ChooseCheckItem(2), 2);
    EXPECT_EQ(CalcVars().DataCheckItem, 2);
    EXPECT_EQ(ChooseCheckItem(5), -1);
    EXPECT_EQ(CalcVars().DataCheckItem, 2);
}

TEST(CheckPrint, PagesHold210EntriesInSevenBlocksOfThirty) {
    CheckGrid grid(kFszGridRows);
    for (int r = 1; r <= 250; ++r) {
        grid.Set(r, 1, "f" + std::to_string(r));
        grid.Set(r, 2, "k");
        grid.Set(r, 3, "n" + std::to_string(r));
    }
    EXPECT_EQ(CheckPrintPages(grid), 2);
    EXPECT_EQ(CheckPrintPages(CheckGrid(kFszGridRows)), 0);

    // 1000 x 800: T = 100, column width 800 / 21 = 38, row height 700 / 31 = 22, B = 778.
    test::RecordingCanvas first(1000, 800);
    DrawCheckPage(first, grid, CheckPrint::Collation, 0, "物件");
    auto has = [](const test::RecordingCanvas& c, const std::string& call) {
        return std::any_of(c.calls.begin(), c.calls.end(),
                           [&](const std::string& x) { return x.rfind(call, 0) == 0; });
    };
    EXPECT_TRUE(has(first, "rect 200,100 999,777")) << first.calls.front();
    EXPECT_TRUE(has(first, "text 205,101 \"f1\""));
    EXPECT_TRUE(has(first, "text 395,123 \"n32\""));  // entry 31: block 1, line 1, field 2
    EXPECT_TRUE(has(first, "text 210,84 \"データ照合\""));
    EXPECT_TRUE(has(first, "text 210,779 \"物件\""));
    EXPECT_TRUE(has(first, "text 800,779 \"データ照合\""));
    test::RecordingCanvas second(1000, 800);
    DrawCheckPage(second, grid, CheckPrint::Collation, 1, "物件");
    const auto texts = std::count_if(second.calls.begin(), second.calls.end(),
                                     [](const std::string& c) { return c.rfind("text ", 0) == 0; });
    EXPECT_EQ(texts, 40 * 3 + 3);
    EXPECT_TRUE(has(second, "text 205,101 \"f211\""));

    // The list print: 28 columns of 800 / 28 = 28, four fields an entry.
    CheckGrid lst(kLstGridRows);
    for (int c = 1; c <= 4; ++c) lst.Set(31, c, c == 3 ? "G1" : "x");
    for (int r = 1; r <= 30; ++r) lst.Set(r, 3, "e");
    test::RecordingCanvas list(1000, 800);
    DrawCheckPage(list, lst, CheckPrint::ListCheck, 0, "");
    EXPECT_TRUE(has(list, "text 373,101 \"G1\""));  // entry 30, field 2: 205 + (4 + 2) x 28
}

// An A4 page at 300 dpi, 3508 x 2480: T 310, the entries from x = 205 in columns of 3308 / 21 =
// 157 (collation) or 3308 / 28 = 118 (list check), 5 in from the rule on either side. A byte of
// n points is n x 300 / 144 wide: the ten bytes of a padded name are 145 at 7 points and 166 at
// 8 (room 147); 104 at 5 points and 125 at 6 (room 108).
TEST(CheckPrint, EveryFieldStaysInsideItsColumn) {
    struct Case {
        CheckPrint kind;
        int fields, columnWidth, nameSize;
    };
    const Case cases[] = {{CheckPrint::Collation, 3, 157, 7}, {CheckPrint::ListCheck, 4, 118, 5}};
    for (const Case& k : cases) {
        CheckGrid grid(k.kind == CheckPrint::Collation ? kFszGridRows : kLstGridRows);
        for (int r = 1; r <= 40; ++r) {
            grid.Set(r, 1, "1F");
            grid.Set(r, 2, LeftPad("基礎", 10));
            grid.Set(r, 3, LeftPad("F" + std::to_string(r), 10));
            if (k.fields == 4) grid.Set(r, 4, "@99");
        }
        test::RecordingCanvas page(3508, 2480, 300);
        DrawCheckPage(page, grid, k.kind, 0, "物件");
        ASSERT_EQ(page.textBoxes.size(), 3u + 40u * static_cast<std::size_t>(k.fields));
        for (std::size_t i = 3; i < page.textBoxes.size(); ++i) {  // after the titles
            const test::RecordedText& t = page.textBoxes[i];
            const int column = (t.x - 200) / k.columnWidth;
            EXPECT_EQ(t.x, 205 + column * k.columnWidth) << t.text;
            const bool padded = t.text.front() == ' ';
            EXPECT_EQ(t.size, padded ? k.nameSize : k.kind == CheckPrint::Collation ? 8 : 7) << t.text;
        }
        EXPECT_EQ(test::TextsOnVerticalRules(page, 5), std::vector<std::string>{});
        EXPECT_EQ(page.font.size, k.kind == CheckPrint::Collation ? 8 : 7);
    }
}

}  // namespace
}  // namespace tesk
