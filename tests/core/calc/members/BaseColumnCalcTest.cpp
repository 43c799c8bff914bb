#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/Formula.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/members/BaseColumnCalcS.h"
#include "core/calc/members/BaseColumnCalcS2.h"
#include "core/calc/members/ColumnCalcS2.h"
#include "core/state/ProjectState.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/CalcPlanPoints.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

// A building without floors below ground: footing F1 (h1 0.5, h2 0.3) at (0, 0) of the
// foundation with its point at -2.0, ground girder FG1 (0.4 × 0.8, top -0.05) to (6, 0), and
// column C1 of 1F at (0, 0) with its base column.
struct BaseFloors {
    explicit BaseFloors(float pointLevel = kPlanUnset) {
        Building().FloorCount = 3;
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        Building().ProjectHeader.FloorHeights[2] = 3.5f;
        m->FloorCount = 3;
        LstData& l = m->Lists.Lists;
        Point(1, "F1", 0, 0, -2.0f).GroundLevel = 0;
        Point(1, "", 6, 0, kPlanUnset);
        PlanSpanRecord span;
        span.Span.BeamName.Set("FG1");
        span.Span.BeamStart = 0;
        span.Span.BeamEnd = 1;
        span.Span.BeamLevelStart = span.Span.BeamLevelEnd = -0.05f;
        span.Span.BeamEndCodeStart.Set("A");
        span.Span.BeamEndCodeEnd.Set("C");
        m->Plans->Floors[1].PlanSpans.push_back(span);
        GirderLstRecord girder;
        girder.Name.text = "FG1";
        for (GirderSection& s : girder.Sections) s = {0.4f, 0.8f, 0, 0};
        girder.Top = -0.05f;
        l.Girders[1].push_back(girder);
        l.Nunos[1].emplace_back();
        l.Nunos[1].back().Name.text = "NF1";
        FootingLstRecord footing;
        footing.Name.text = "F1";
        footing.H1 = 0.5f;
        footing.H2 = 0.3f;
        footing.H3 = -2.5f;
        footing.CalcEarthwork = 1;
        l.Footings.push_back(footing);
        ColumnLstRecord column;
        column.Name.text = "C1";
        l.Columns[2].push_back(column);
        l.ColumnAdds[2].emplace_back();
        BaseColumnLstRecord base;
        base.Name.text = "C1";
        base.ShapeType = 1;
        base.Size3 = {0.6f, 0.6f, 0};
        base.CalcConcrete = base.CalcFormwork = 1;
        base.TopLevel = kNotSet;
        base.BarRise = kNotSet;
        l.BaseColumns[2].push_back(base);
        l.BaseAdds[2].emplace_back();
        l.BaseHoops[2].emplace_back();
        Point(2, "C1", 0, 0, pointLevel);
        m->Work->CalcFloor = 1;
        m->Work->CalcType = kMemberBaseColumn;
        m->Work->Member.MemberName = "C1";
    }
    FszPointRecord& Point(int32_t floor, const char* name, float x, float y, float level) {
        return test::AddPlanPoint(*m, floor, name, x, y, level);
    }
    MemberWork& C() { return m->Work->Member; }

    test::ScriptedMessages messages;
    std::unique_ptr<TCalcMenu> m = std::make_unique<TCalcMenu>(0);
};

TEST(BaseColumnPlacement, TheBaseColumnRisesFromTheFootingTopToTheGirdersOrItsTop) {
    struct Case {
        float pointLevel, baseTop;
        int32_t panelMinus;
        float height, riseAbove, upperHeight, buried, deduct;
    };
    for (const Case& k : {Case{kPlanUnset, kNotSet, 2, 1.15f, 3.55f, 3.55f, 1.20f, 0},
                          Case{kPlanUnset, kNotSet, 1, 1.15f, 3.55f, 3.55f, 1.20f, 0.32f},
                          Case{kPlanUnset, -0.3f, 2, 0.90f, 3.80f, 3.80f, 1.20f, 0},
                          Case{-5555, kNotSet, 2, 1.15f, 0, 0, 1.20f, 0}}) {
        BaseFloors t(k.pointLevel);
        t.m->Lists.Lists.BaseColumns[2][0].TopLevel = k.baseTop;
        t.m->Cond.PanelMinus = k.panelMinus;
        int32_t from = 0;
        ASSERT_TRUE(FindNextBaseColumnPlacement(*t.m, from));
        const MemberWork& c = t.C();
        EXPECT_EQ(c.LowerMemberName, "F1");
        EXPECT_FLOAT_EQ(c.LowerHeight, -2.0f);
        EXPECT_FLOAT_EQ(c.GirderDepthAbove, 0.8f);
        EXPECT_NEAR(c.ColumnHeight, k.height, 1e-5) << k.pointLevel << " " << k.baseTop;
        EXPECT_NEAR(c.ColumnRiseAbove, k.riseAbove, 1e-5) << k.pointLevel << " " << k.baseTop;
        EXPECT_NEAR(c.UpperColumnHeight, k.upperHeight, 1e-5) << k.pointLevel << " " << k.baseTop;
        EXPECT_NEAR(c.BuriedLength, k.buried, 1e-5) << k.pointLevel << " " << k.baseTop;
        EXPECT_NEAR(c.JointDeductArea, k.deduct, 1e-5) << k.panelMinus;
        EXPECT_EQ(c.MemberDoOn, 1);
    }
}

TEST(BaseColumnPlacement, OnAStripFootingNodeTheBottomHangsFromTheGirderWithNoCoverOrEarthwork) {
    BaseFloors t;
    FszPointRecord& node = t.m->Plans->Floors[1].PlanPoints[0];
    node.Name.Set("DummyN");
    node.Level = 9999 - 0.8f;
    node.RotationAxis = 0.6f;  // the strip footing's height
    int32_t from = 0;
    t.m->Work->Setup.BaseFootingCover = 0.07f;  // as the member before left it
    t.C().MemberDoOn = 1;
    ASSERT_TRUE(FindNextBaseColumnPlacement(*t.m, from));
    const MemberWork& c = t.C();
    EXPECT_EQ(c.LowerMemberName, "DummyN");
    EXPECT_NEAR(c.LowerHeight, -0.85f, 1e-3);
    EXPECT_FLOAT_EQ(c.FootingBaseHeight, 0.6f);
    EXPECT_NEAR(c.ColumnHeight, -0.05f - (-0.85f + 0.6f), 1e-3);
    EXPECT_EQ(t.m->Work->Setup.BaseFootingCover, 0);
    EXPECT_EQ(c.MemberDoOn, 0);
}

TEST(BaseColumnPlacement, AnIndexPastTheListLeavesNothingOfTheMemberBefore) {
    BaseFloors t;
    LstData& l = t.m->Lists.Lists;
    l.BaseColumns[2][0].Rows[ColumnBody::kMainA].Dia1 = 7;
    l.BaseColumns[2][0].Rows[ColumnBody::kBaseHoop].Dia1 = 3;
    l.BaseColumns[2][0].TopLevel = -0.3f;
    l.BaseHoops[2][0].Rows[0].Dia = 4;
    LoadBaseColumnEntry(*t.m);
    ASSERT_EQ(t.C().SectionShape, 1);
    ASSERT_EQ(t.C().BaseHoopRow.Dia1, 3);
    t.C().MemberIndex = 1;
    LoadBaseColumnEntry(*t.m);
    const MemberWork& c = t.C();
    EXPECT_EQ(c.SectionShape, 0);
    EXPECT_EQ(c.SizeX, 0);
    EXPECT_EQ(c.ColumnRows[0].Dia1, 0);
    EXPECT_EQ(c.BaseHoopRow.Dia1, 0);
    EXPECT_EQ(c.HoopRows[2].Dia, 0);
    EXPECT_EQ(c.BaseColumnTop, kNotSet);
    EXPECT_EQ(c.BaseBarRise, kNotSet);
}

TEST(BaseColumnSections, ThickenedSectionsWithTheirSurplusSoilAndBackfill) {
    CalcWork w;
    MemberWork& c = w.Member;
    c.SectionShape = 1;
    c.SizeX = c.SizeY = 0.6f;
    c.ColumnHeight = 1.2f;
    c.BuriedLength = 1.0f;
    c.MemberPieces = 1;
    c.MemberConOn = c.MemberKataOn = c.MemberDoOn = 1;
    w.Setup.BaseSpecFukashi[0] = 0.05f;
    TFormula f;
    BaseColumnConcrete(w, f);
    BaseColumnFormwork(w, f);
    BaseColumnEarthwork(w, f);
    const MemoBlock& memo = w.MemoWork;
    EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "0.70*0.70*1.20");
    EXPECT_EQ(memo.Concrete.Main.Value.Text(), "0.59");  // 0.588
    EXPECT_EQ(memo.Formwork.Main.Formula.Text(), "(0.70*2+0.70*2)*1.20-0.00");
    EXPECT_EQ(memo.Formwork.Main.Value.Text(), "3.36");
    EXPECT_EQ(memo.Surplus.Formula.Text(), "0.70*0.70*1.00");
    EXPECT_EQ(memo.Surplus.Value.Text(), "0.49");
    EXPECT_EQ(memo.Backfill.Formula.Text(), "-0.70*0.70*1.00");
    EXPECT_EQ(memo.Backfill.Count.Text(), "=-0.49*1");
    EXPECT_EQ(memo.Backfill.Value.Text(), "-0.49");
    // Without the footing's earthwork switch neither line has a value.
    CalcWork off;
    off.Member = c;
    off.Member.MemberDoOn = 0;
    off.MemoWork.Surplus.Value.Set("0.00");
    BaseColumnEarthwork(off, f);
    EXPECT_TRUE(off.MemoWork.Surplus.Value.Empty());
}

TEST(BaseColumnFloor, TheFoundationComputesItsBaseColumnsAndWritesTheJointHeight) {
    BaseFloors t;
    test::TempDir dir;
    CalcVars().ColumnJointHeight = 0.5f;
    CalcBaseColumnFloor(*t.m, dir.Path());
    const CalcWork& w = *t.m->Work;
    ASSERT_EQ(w.MemoList.size(), 1u);
    EXPECT_EQ(w.MemoList[0].Header.Text(), "0  角柱↓F1   柱高 = 1.15 m   ↑梁成 = 0.80 m");
    ASSERT_EQ(w.TotalList.size(), 2u);
    EXPECT_EQ(w.TotalList[0].Name.Text(), "C1");
    EXPECT_EQ(w.TotalList[1].Name.Text(), "壁接続");
    EXPECT_EQ(w.TotalList[1].Q.Formwork[5].Text(), "0.00");
    EXPECT_FLOAT_EQ(test::ValueAt<float>(dir.Read("BCAreaLen_1.tes"), 0), 1.15f);
    EXPECT_FLOAT_EQ(test::ValueAt<float>(dir.Read(kColumnJointHeightFile), 0), 0.5f);
    EXPECT_EQ(dir.Read("BColumnSpiral1.tes"), "\r\n");
    EXPECT_EQ(test::ValueAt<int32_t>(dir.Read("BC-HonsuNumberData1.tes"), 0), 0);
    // Floor 2 lies above ground: nothing computed, the files still written.
    t.m->Work->CalcFloor = 2;
    CalcBaseColumnFloor(*t.m, dir.Path());
    EXPECT_TRUE(t.m->Work->MemoList.empty());
    EXPECT_FLOAT_EQ(test::ValueAt<float>(dir.Read("BCAreaLen_2.tes"), 0), 0);
    EXPECT_EQ(t.m->Work->TotalList.size(), 1u);
}

// The footing's h3 is a level: 1.5 typed for a depth puts its bottom 1.5 above the floor. Worked
// by hand: the footing top F = 1.5 + 0.5 + 0.3 = 2.30 lies over the girder (top -0.05, bottom
// -0.85), so the base column is -0.05 - 2.30 = -2.35 high; 0.6 x 0.6 x -2.35 = -0.846 of
// concrete, (0.6 x 2 + 0.6 x 2) x -2.35 = -5.64 of formwork. The girder meets no face of it:
// its exposed depth 0.8 - (2.30 + 0.85) is below 0 and deducts nothing, where it used to add
// 0.4 x 2.35 = 0.94 of formwork. The run names the member at its end.
TEST(BaseColumnFloor, AFootingAboveTheGirdersGivesANegativeBaseColumnThatIsNamed) {
    BaseFloors t;
    t.m->Plans->Floors[1].PlanPoints[0].Level = kPlanUnset;  // the entry's h3 gives the bottom
    t.m->Lists.Lists.Footings[0].H3 = 1.5f;
    t.m->Cond.PanelMinus = 1;
    test::TempDir dir;
    CalcBaseColumnFloor(*t.m, dir.Path());
    const CalcWork& w = *t.m->Work;
    ASSERT_EQ(w.MemoList.size(), 1u);
    const MemoBlock& memo = w.MemoList[0];
    EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "0.60*0.60*-2.35");
    EXPECT_EQ(memo.Concrete.Main.Value.Text(), "-0.85");
    EXPECT_EQ(memo.Formwork.Main.Formula.Text(), "(0.60*2+0.60*2)*-2.35-0.00");
    EXPECT_EQ(memo.Formwork.Main.Value.Text(), "-5.64");
    EXPECT_EQ(w.EndNames.EndText(),
              std::string(kNegativeMembersHeading) +
                  "\r\n　階：基礎　部材：C1　コンクリート：-0.85\r\n　階：基礎　部材：C1　型枠：-5.64");
}

TEST(BaseColumnFloor, SpiralHoopsOfTheBaseColumnsGoIntoTheFloorsSpiralFile) {
    BaseFloors t;
    test::TempDir dir;
    test::SetBarTable();
    BaseColumnLstRecord& base = t.m->Lists.Lists.BaseColumns[2][0];
    base.HoopShapes = 102;  // spiral G hoops: the base column's
    IronRow& hoops = base.Rows[ColumnBody::kBaseHoop];
    hoops.Dia1 = 2;  // D13
    hoops.Number1 = 100;
    hoops.PitchMode = 1;
    hoops.NumberKind = 1;
    CalcBaseColumnFloor(*t.m, dir.Path());
    // 1.15 m on the footing's 0.5 + 0.3 m, no cover in an empty shiyo: 1.95 m, 21 hoops of 2.40 m.
    const std::string line = "0,C1,1950,100,21,D13,1,600x600,600x600,2.40\r\n";
    EXPECT_EQ(dir.Read("BColumnSpiral1.tes"), line + "\r\n");
    const MemoBlock& memo = t.m->Work->MemoList.at(0);
    EXPECT_EQ(memo.BarNames[0].Text(), "フープ(sprl)");
    EXPECT_EQ(memo.BarCounts[0].Text(), "=2.40*21*1");
    CalcBaseColumnFloor(*t.m, dir.Path());
    EXPECT_EQ(dir.Read("BColumnSpiral1.tes"), line + "\r\n");
}

TEST(BaseColumnFloor, APlacementWithoutAFootingUnderItIsTakenAndNotComputed) {
    BaseFloors t;
    t.m->Plans->Floors[1].PlanPoints[0].Name.Set("");
    test::TempDir dir;
    CalcBaseColumnFloor(*t.m, dir.Path());
    EXPECT_TRUE(t.m->Work->MemoList.empty());
    EXPECT_EQ(t.m->Plans->Floors[2].PlanPoints[0].State, 0);
    EXPECT_FLOAT_EQ(test::ValueAt<float>(dir.Read("BCAreaLen_1.tes"), 0), 0);
}

// The member's bar rows in order: main bars (wrapped or by kind), then the foot bars of the
// column above, all from the footing bottom 1.15 + 0.5 + 0.3 m below the top.
TEST(BaseColumnFloor, TheBaseColumnWritesItsMainBarsThenTheColumnsFootBars) {
    for (const uint8_t stop : {0, 1}) {
        BaseFloors t;
        test::TempDir dir;
        test::SetBarTable();
        CalcVars().ColumnJointHeight = 0.5f;
        CalcVars().ColumnJointLen = 0;
        for (int k = 0; k < kGradeColumns; ++k) {
            ShiyoRule& r = t.m->Shiyo.Shiyo.Rules.At(ShiyoPage::BaseColumn, k, 0, 0);
            r.SetFlag(BaseColumnFields::StopAtFooting, stop);
            r.SetText(BaseColumnFields::ExtraMain, "0.1");
        }
        t.m->Lists.Lists.BaseColumns[2][0].Rows[ColumnBody::kMainA] = test::Bars(5, 4);
        t.m->Lists.Lists.Columns[2][0].Rows[ColumnBody::kFootReinf] = test::Bars(5, 2);
        CalcBaseColumnFloor(*t.m, dir.Path());
        ASSERT_EQ(t.m->Work->MemoList.size(), 1u);
        const MemoBlock& memo = t.m->Work->MemoList[0];
        const test::BarRowText foot{"脚補強筋", "0.00+1.95+0.00+0.00", "=1.95*2*1", "", "3.90"};
        const std::vector<test::BarRowText> rows =
            stop ? std::vector<test::BarRowText>{{"基礎柱主筋", "0.10+1.95", "=2.05*4*1", "", "8.20"},
                                                 foot,
                                                 {}}
                 : std::vector<test::BarRowText>{
                       {"単独主筋(４隅）下", "0.10+1.95+1.00+0.00", "=3.05*2*1", "", "6.10"},
                       {},
                       {"単独主筋(４隅）下", "0.10+1.95+0.50+0.00", "=2.55*2*1", "", "5.10"},
                       {},
                       foot,
                       {}};
        EXPECT_EQ(test::BarRowsOf(memo, static_cast<int32_t>(rows.size())), rows) << int{stop};
        EXPECT_EQ(memo.BarDias[0].Text(), "D22");
    }
}

}  // namespace
}  // namespace tesk
