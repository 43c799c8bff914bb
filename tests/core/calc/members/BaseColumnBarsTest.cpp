#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/members/BaseColumnCalcS2.h"
#include "core/calc/members/ColumnCalcS2.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::Bars;
using Row = test::BarRowText;

// A base column 1.15 m high of D22 bars (row 5) on footing F1 (h1 0.5, h2 0.3, cover 0.07),
// the column above rising 3.55 m over it; lap 40d, hook 10d, cover 0.05, 余長 0.1 for 主筋 and
// 0 for 補強筋.
struct BaseBars {
    BaseBars() {
        test::SetBarTable();
        CalcWork& w = *m->Work;
        w.CalcFloor = 1;
        w.CalcType = kMemberBaseColumn;
        MemberWork& c = w.Member;
        c.MemberName = "C1";
        c.MemberPieces = 1;
        c.ColumnHeight = 1.15f;
        c.FootingBaseHeight = 0.5f;
        c.FootingSlopeHeight = 0.3f;
        c.UpperColumnHeight = c.ColumnRiseAbove = 3.55f;
        c.BaseBarRise = 9999;
        c.LowerMemberName = "F1";
        c.UpperColumnName = "C2";
        MemberSetup& s = w.Setup;
        s.BaseFootingCover = 0.07f;
        s.SpecLap[0] = "40d";
        s.SpecHook[0] = "10d";
        s.SpecCover[0] = 0.05f;
        s.SpecExtraMain[0] = "0.1";
        s.SpecExtraOther[0] = "0";
    }
    MemberWork& C() { return m->Work->Member; }
    // A column below instead of the footing, its girders 0.6 deep.
    void OverColumn() {
        C().LowerMemberName = "C0";
        C().GirderDepthBelow = 0.6f;
    }
    void NoRise() { C().UpperColumnHeight = C().ColumnRiseAbove = 0; }
    std::vector<Row> Rows(int32_t pass = 0) {
        ColumnBarGroups g = PrepareBaseColumnBarGroups(C());
        CalcBaseColumnMainBars(*m, g, {hookMode, jointLen, 0.5f, pass});
        return test::BarRowsOf(m->Work->MemoWork, C().RowNo);
    }
    int32_t hookMode = 0;
    float jointLen = 0;

    test::ScriptedMessages messages;
    std::unique_ptr<TCalcMenu> m = std::make_unique<TCalcMenu>(0);
};

// Bars that continue into the column above start here: halves jointing by the tally, 0.5 m
// apart, or at the top when the column does not rise above; on a footing only the lower rows.
TEST(BaseColumnMainBars, StartingBarsJointInTheColumnAboveByTheTally) {
    struct Case {
        const char* what;
        bool overColumn, rises;
        float jointLen;
        int32_t tally, hookMode;
        std::vector<Row> rows;
    };
    const Row blank;
    const Case cases[] = {
        {"split on a footing",
         false,
         true,
         0,
         0,
         0,
         {{"発生主筋", "0.10+1.88+1.00", "=2.98*3*1", "", "8.94"},
          blank,
          {"発生主筋", "0.10+1.88+0.50", "=2.48*2*1", "", "4.96"},
          blank}},
        {"odd tally",
         false,
         true,
         0,
         1,
         0,
         {{"発生主筋", "0.10+1.88+0.50", "=2.48*3*1", "", "7.44"},
          blank,
          {"発生主筋", "0.10+1.88+1.00", "=2.98*2*1", "", "5.96"},
          blank}},
        {"no rise joints at the top",
         false,
         false,
         0,
         0,
         0,
         {{"発生主筋", "0.10+1.88+0.00", "=1.98*3*1", "", "5.94"},
          blank,
          {"発生主筋", "0.10+1.88+0.00", "=1.98*2*1", "", "3.96"},
          blank}},
        {"unsplit on a footing", false, true, 10, 0, 0, {blank, blank}},
        // S = 0.10+0.60+3.55+1.00 = 5.25: one joint for both rows.
        {"unsplit over a column",
         true,
         true,
         10,
         0,
         0,
         {{"発生・通し主筋", "0.10+0.60+3.55+1.00+0.88*1.00", "=6.13*3*1", "", "18.39"},
          {"発生・通し主筋", "0.10+0.60+0.88*1.00", "=1.58*2*1", "", "3.16"}}},
    };
    for (const Case& k : cases) {
        BaseBars t;
        if (k.overColumn) t.OverColumn();
        if (!k.rises) t.NoRise();
        t.jointLen = k.jointLen;
        t.hookMode = k.hookMode;
        t.C().CarryTallyStart = k.tally;
        t.C().ColumnRows[0] = t.C().UpperRows[0] = Bars(5, 5);
        EXPECT_EQ(t.Rows(), k.rows) << k.what;
        EXPECT_EQ(t.C().CarryTallyStart, k.tally + 5) << k.what;
    }
    // Hook mode 1 hooks the lower rows of a stack top that does not rise, without the switch.
    BaseBars top;
    top.NoRise();
    top.hookMode = 1;
    top.C().UpperColumnName.clear();
    top.C().ColumnRows[0] = top.C().UpperRows[0] = Bars(5, 5);
    EXPECT_EQ(top.Rows(), (std::vector<Row>{{"発生主筋", "0.10+1.88+0.00+0.22", "=2.20*3*1", "", "6.60"},
                                            blank,
                                            {"発生主筋", "0.10+1.88+0.00+0.22", "=2.20*2*1", "", "4.40"},
                                            blank}));
}

// Without a column above four of the bars are hooked corners, in either pass; split rows not
// welded end in the hook value, 0.00 without the switch.
TEST(BaseColumnMainBars, AStackTopWritesFourHookedCornersAndIndependentBars) {
    for (int32_t pass : {0, 1}) {
        BaseBars t;
        t.OverColumn();
        t.C().UpperColumnName.clear();
        t.C().ColumnRows[0] = Bars(5, 6);
        const std::vector<Row> expected{
            {"単独主筋(４隅）下", "0.10+0.60+1.00+0.00", "=1.70*2*1", "", "3.40"},
            {"単独主筋(４隅）上", "1.10-1.00+0.22+0.88*1.00+0.00", "=1.20*2*1", "", "2.40"},
            {"単独主筋(４隅）下", "0.10+0.60+0.50+0.00", "=1.20*2*1", "", "2.40"},
            {"単独主筋(４隅）上", "1.10-0.50+0.22+0.88*1.00+0.00", "=1.70*2*1", "", "3.40"},
            {"単独主筋下", "0.10+0.60+1.00+0.00", "=1.70*1*1", "", "1.70"},
            {"単独主筋上", "1.15-1.00-0.05+0.88*1.00+0.00", "=0.98*1*1", "", "0.98"},
            {"単独主筋下", "0.10+0.60+0.50+0.00", "=1.20*1*1", "", "1.20"},
            {"単独主筋上", "1.15-0.50-0.05+0.88*1.00+0.00", "=1.48*1*1", "", "1.48"},
        };
        EXPECT_EQ(t.Rows(pass), expected) << pass;
    }
}

TEST(BaseColumnMainBars, OnAFootingTheUpperRowsAndTheUnsplitCornersAreBlank) {
    const Row blank;
    BaseBars split;
    split.C().UpperColumnName.clear();
    split.C().ColumnRows[0] = Bars(5, 6);
    EXPECT_EQ(split.Rows(),
              (std::vector<Row>{{"単独主筋(４隅）下", "0.10+1.88+1.00+0.00", "=2.98*2*1", "", "5.96"},
                                blank,
                                {"単独主筋(４隅）下", "0.10+1.88+0.50+0.00", "=2.48*2*1", "", "4.96"},
                                blank,
                                {"単独主筋下", "0.10+1.88+1.00+0.00", "=2.98*1*1", "", "2.98"},
                                blank,
                                {"単独主筋下", "0.10+1.88+0.50+0.00", "=2.48*1*1", "", "2.48"},
                                blank}));
    // Below the joint length: the corners blank, the independent bars to the cover at the top.
    BaseBars whole;
    whole.jointLen = 10;
    whole.C().UpperColumnName.clear();
    whole.C().ColumnRows[0] = Bars(5, 6);
    EXPECT_EQ(whole.Rows(),
              (std::vector<Row>{blank, {"単独主筋", "0.10+1.88+0-0.05", "=1.93*2*1", "", "3.86"}}));
}

// With the hook switch, under a column above without these bars: hooks at both ends, the 余長
// into the column above, and the joint at the top when the column does not rise.
TEST(BaseColumnMainBars, HookedIndependentBarsUnderAColumnThatDoesNotRise) {
    BaseBars t;
    t.OverColumn();
    t.NoRise();
    t.m->Work->Setup.SpecHookMain[0] = 1;
    t.C().ColumnRows[0] = Bars(5, 2);
    const Row low{"単独主筋下", "0.22+0.10+0.60+0.00+0.22", "=1.14*1*1", "", "1.14"};
    const Row high{"単独主筋上", "1.15-0.00+0.10+0.22+0.88*1.00+0.22", "=2.57*1*1", "", "2.57"};
    EXPECT_EQ(t.Rows(), (std::vector<Row>{low, high, low, high}));
}

TEST(BaseColumnMainBars, DiameterRowsOutsideTheBarTableWriteNoRow) {
    for (int32_t row : {0, 101, -3}) {
        BaseBars t;
        t.C().UpperColumnName.clear();
        t.C().ColumnRows[0] = Bars(row, 6);
        t.C().ColumnRows[1] = Bars(5, 0);
        EXPECT_TRUE(t.Rows().empty()) << row;
    }
}

// h: the column above less the girders at the base column's head, the whole column above when
// the girders are deeper, 0 without a column above.
TEST(BaseColumnEndBars, TheExtensionTextMeasuresTheColumnAboveTheHeadGirders) {
    struct Case {
        const char* text;
        float upperHeight, value;
    };
    for (const Case& k :
         {Case{"h", 3.55f, 2.75f}, Case{"h", 0.5f, 0.5f}, Case{"h", 0, 0},
          Case{"H/2+C", 3.55f, 2.75f / 2 + 0.8f}, Case{"g", 3.55f, 0.7f}, Case{"", 3.55f, 0}}) {
        BaseBars t;
        MemberWork& c = t.C();
        c.UpperColumnHeight = k.upperHeight;
        c.ColumnGirderDepth = 0.8f;
        c.GirderDepthAbove = 0.7f;
        c.SizeX = 0.6f;
        c.SizeY = 0.8f;
        EXPECT_FLOAT_EQ(EvalBaseEndBarExtension(*t.m->Work, k.text, 22), k.value)
            << k.text << " " << k.upperHeight;
    }
}

// Only foot rows: through the footing with the base column's 余長 for 補強筋, up by the column's;
// a base column not on a footing leaves them blank to its column.
TEST(BaseColumnEndBars, FootRowsOnAFootingOnlyTheOthersBlank) {
    struct Case {
        const char* what;
        bool onFooting;
        uint8_t hook;
        Row row;
    };
    for (const Case& k :
         {Case{"on a footing", true, 0, {"脚補強筋", "0.00+1.88+0.50+0.20", "=2.58*4*1", "", "10.32"}},
          Case{"hooked", true, 1, {"脚補強筋", "0.00+1.88+0.50+0.20+0.22", "=2.80*4*1", "", "11.20"}},
          Case{"over a column", false, 0, {}}}) {
        BaseBars t;
        if (!k.onFooting) t.OverColumn();
        MemberSetup& s = t.m->Work->Setup;
        s.SpecFootExt[0] = "0.5";
        s.ColumnExtraOther[0] = "0.2";
        s.SpecHookOther[0] = k.hook;
        t.C().ColumnRows[4] = Bars(5, 4);
        t.C().ColumnRows[5] = Bars(5, 2);  // head bars are the column's
        CalcBaseColumnEndBars(*t.m);
        EXPECT_EQ(test::BarRowsOf(t.m->Work->MemoWork, t.C().RowNo), std::vector<Row>{k.row}) << k.what;
    }
}

// The base-column page stops the bars at the footing top: each pair from the footing bottom
// to the base column's top, its hook with the switch.
TEST(BaseColumnWrappedBars, EachPairRisesFromTheFootingWithoutJoints) {
    BaseBars t;
    t.m->Work->Setup.SpecHookMain[0] = 1;
    t.C().ColumnRows[0] = Bars(5, 4, 0, 3);  // the second pair has no diameter
    t.C().ColumnRows[1] = Bars(6, 2);
    CalcWrappedBaseColumnBars(*t.m);
    EXPECT_EQ(test::BarRowsOf(t.m->Work->MemoWork, t.C().RowNo),
              (std::vector<Row>{{"基礎柱主筋", "0.10+1.88+0.22", "=2.20*4*1", "", "8.80"},
                                {"基礎柱主筋", "0.10+1.88+0.25", "=2.23*2*1", "", "4.46"}}));
    EXPECT_EQ(t.m->Work->MemoWork.BarDias[1].Text(), "D25");
}

TEST(BaseColumnBarCounts, TheBottomAndHookedTopTextsRecordTheirMarkers) {
    using Count = test::CountRecord;
    BaseBars start;
    start.m->Work->Setup.SpecExtraMain[0] = "0.1+N1";
    start.C().ColumnRows[0] = start.C().UpperRows[0] = Bars(5, 5);
    start.Rows();
    EXPECT_EQ(test::CountRecordsOf(start.m->Work->HonsuList), (std::vector<Count>{{1, 5, 5, "発生主筋"}}));
    // Four hooked corners and two independent bars under no column: the hook is the corners'.
    BaseBars top;
    top.OverColumn();
    top.C().UpperColumnName.clear();
    top.m->Work->Setup.SpecExtraMain[0] = "0.1+N2";
    top.m->Work->Setup.SpecHook[0] = "10d+N3";
    top.C().ColumnRows[0] = Bars(5, 6);
    top.Rows();
    EXPECT_EQ(test::CountRecordsOf(top.m->Work->HonsuList),
              (std::vector<Count>{
                  {2, 5, 4, "単独主筋(４隅）下"}, {3, 5, 4, "単独主筋(４隅）上"}, {2, 5, 2, "単独主筋下"}}));
}

}  // namespace
}  // namespace tesk
