#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calc/members/GirderCalcS.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Two floors made in code; floor 1 (foundation) has a line of three nodes, floor 2 points at
// the same places. The header and input defaults the set-up reads are restored afterwards.
class GirderSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w->CalcFloor = 1;
        Building().ProjectHeader.FloorsBelow = 0;
        Building().ProjectHeader.FloorHeights[1] = -0.5f;
        Building().ProjectHeader.GroundLevels[1] = -0.1f;
    }
    void TearDown() override {
        Building() = building;
        Defaults() = defaults;
    }
    int Point(int floor, float x, const char* name, float level = kPlanUnset, float ground = kPlanUnset) {
        FszPointRecord p;
        p.X = x;
        p.Name.Set(name);
        p.Level = level;
        p.GroundLevel = ground;
        auto& points = plans->Floors[floor].PlanPoints;
        points.push_back(p);
        plans->Floors[floor].PlanRubble.push_back(kPlanUnset);
        return static_cast<int>(points.size()) - 1;
    }
    void Span(int start, int end, const char* name) {
        PlanSpanRecord r;
        r.Span.BeamStart = start;
        r.Span.BeamEnd = end;
        r.Span.BeamName.Set(name);
        plans->Floors[1].PlanSpans.push_back(r);
    }
    void SquareColumn(const char* name, float size) {
        ColumnLstRecord c;
        c.Name.text = name;
        c.ShapeType = 1;
        c.Size3 = {size, size, 0};
        lists->Columns[1].push_back(c);
    }
    void Footing(const char* name, float vertical, float sloped, float level, int location) {
        FootingLstRecord f;
        f.Name.text = name;
        f.H1 = vertical;
        f.H2 = sloped;
        f.H3 = level;
        f.BelowLocation = static_cast<float>(location);
        f.CalcFormwork = 1;
        f.FormworkType = 4;
        lists->Footings.push_back(f);
    }

    const BuildingState building = Building();
    const InputDefaultsState defaults = Defaults();
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();
    LineMemberScene s{*w, *plans, *lists, 2};
    test::ScriptedMessages messages;
};

TEST_F(GirderSetupTest, MembersRunFromAPlanNodeToTheFirstRealEnd) {
    const int a = Point(1, 0, ""), b = Point(1, 4, ""), c = Point(1, 9, ""), d = Point(1, 12, "");
    Span(a, b - 10000, "G1");  // runs through b
    Span(b - 10000, c, "G1");
    Span(c, d, "G2");
    Span(a, b - 10000, "G3");  // a line whose run never ends
    plans->FszData[1].SpansPerLine = {3, 1};
    struct Case {
        int span;
        bool ok;
        GirderMemberFrame frame;
    };
    const Case cases[] = {
        {0, true, {0, 1, a, c}},
        {2, true, {2, 2, c, d}},
        {3, false, {3, 3, a, b - 10000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.span);
        messages.shown.clear();
        GirderMemberFrame f;
        EXPECT_EQ(GirderMemberFrameAt(s, k.span, f), k.ok);
        EXPECT_EQ(f.FirstSpan, k.frame.FirstSpan);
        EXPECT_EQ(f.LastSpan, k.frame.LastSpan);
        EXPECT_EQ(f.StartPoint, k.frame.StartPoint);
        EXPECT_EQ(f.EndPoint, k.frame.EndPoint);
        ASSERT_EQ(messages.shown.size(), k.ok ? 0u : 1u);
        if (!k.ok) {
            EXPECT_NE(messages.LastText().find("G3"), std::string::npos);
        }
    }
}

TEST_F(GirderSetupTest, EndNodesTakeTheirPointMembersHereAndAbove) {
    const int a = Point(1, 0, "F1", kPlanUnset, 0.2f), b = Point(1, 6, "C1", 0.1f);
    Point(2, 0, "C2", 3.0f);
    Point(2, 6.005f, "DummyN", 2.5f);
    w->Member.StartPoint = a;
    w->Member.EndPoint = b;
    FindEndNodeMembers(s);
    const MemberWork& m = w->Member;
    EXPECT_EQ(m.StartNodeName, "F1");
    EXPECT_EQ(m.StartNodeKind, 1);
    EXPECT_EQ(m.EndNodeName, "C1");
    EXPECT_EQ(m.EndNodeKind, 2);
    EXPECT_EQ(m.EndPointLevel, 0.1f);
    // Below the basement count + 2: the ground level, the header's where the plan has none.
    EXPECT_EQ(m.StartPointHeight, 0.2f);
    EXPECT_EQ(m.EndPointHeight, -0.1f);
    EXPECT_EQ(m.StartNodeNameAbove, "C2");
    EXPECT_EQ(m.StartNodeKindAbove, 2);
    EXPECT_EQ(m.StartPointLevelAbove, 3.0f);
    // A strip-footing node above has kind 1 and no name; its level is kept.
    EXPECT_EQ(m.EndNodeNameAbove, "");
    EXPECT_EQ(m.EndNodeKindAbove, 1);
    EXPECT_EQ(m.EndPointLevelAbove, 2.5f);

    // The top floor looks for nothing above.
    LineMemberScene top{*w, *plans, *lists, 1};
    FindEndNodeMembers(top);
    EXPECT_EQ(m.StartNodeNameAbove, "");
    EXPECT_EQ(m.StartPointLevelAbove, 0);
}

TEST_F(GirderSetupTest, FootingAndColumnEndsTakeTheirLevelsAndBelowItems) {
    InputDefaultsState& d = Defaults();
    d.BelowItemNames[1] = "捨コン";
    d.BelowItemNames[3] = "ﾗｯﾌﾟﾙ";
    d.BelowLayers[1].Items = {1, 3};
    d.BelowLayers[1].Thickness = {0.05f, 0.3f};
    d.BelowLayers[2].Items = {1};
    d.BelowLayers[2].Thickness = {0.05f};
    Footing("F1", 0.8f, 0.2f, -1.0f, 1);
    Footing("F2", 0.8f, 0.2f, -1.0f, 2);
    ColumnLstRecord c;
    c.Name.text = "C1";
    lists->Columns[1].push_back(c);
    struct Case {
        const char* start;
        float rubble;  // plan rubble at the start node
        float level, top, base;
    };
    // F1 without a plan level takes its own -1.0; its base lies under 捨コン and ﾗｯﾌﾟﾙ, the
    // plan's 0.5 replacing the row's 0.3, or added when the row has no ﾗｯﾌﾟﾙ (F2).
    const Case cases[] = {
        {"F1", kPlanUnset, -1.0f, -0.2f, -1.35f},
        {"F1", 0.5f, -1.0f, -0.2f, -1.55f},
        {"F2", 0.5f, -1.0f, -0.2f, -1.55f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.start) + " " + std::to_string(k.rubble));
        plans = std::make_unique<CalcFszInputs>();
        LineMemberScene scene{*w, *plans, *lists, 2};
        const int a = Point(1, 0, k.start), b = Point(1, 6, "C1");
        plans->Floors[1].PlanRubble[a] = k.rubble;
        w->Member.StartPoint = a;
        w->Member.EndPoint = b;
        FindEndNodeMembers(scene);
        LoadEndNodeSizes(scene);
        const MemberWork& m = w->Member;
        EXPECT_FLOAT_EQ(m.StartPointLevel, k.level);
        EXPECT_FLOAT_EQ(m.StartNodeTopLevel, k.top);
        EXPECT_FLOAT_EQ(m.StartFootingUpper, 0.2f);
        EXPECT_FLOAT_EQ(m.StartFootingHeight, 0.8f);
        EXPECT_NEAR(m.StartFootingBase, k.base, 1e-5f);
        EXPECT_EQ(m.StartFootingCode, 4);
        // The column without a plan level stands at the floor height.
        EXPECT_FLOAT_EQ(m.EndPointLevel, -0.5f);
        EXPECT_FLOAT_EQ(m.EndNodeTopLevel, -0.5f);
        EXPECT_EQ(m.EndFootingUpper, 0);
    }
}

TEST_F(GirderSetupTest, FootingFormworkKindOutsideTheSlotsIsReportedAndNotComputed) {
    Footing("F1", 0.8f, 0.2f, -1.0f, 0);
    lists->Footings[0].FormworkType = 120;
    w->Member.MemberName = "FG1";
    w->Member.StartPoint = Point(1, 0, "F1");
    w->Member.EndPoint = Point(1, 6, "");
    FindEndNodeMembers(s);
    LoadEndNodeSizes(s);
    EXPECT_EQ(w->Member.StartFootingCode, kNoFormworkSlot);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText().rfind(kFormworkSlotMessage, 0), 0u);
    EXPECT_NE(messages.LastText().find("FG1"), std::string::npos);
}

// A girder list entry with section A 0.5 x 0.9, B 0.4 x 0.8, C 0.45 x 0.85 and top level -0.05.
GirderLstRecord ListedGirder(const char* name, float shift = 0) {
    GirderLstRecord g;
    g.Name.text = name;
    g.Sections[0] = {0.5f + shift, 0.9f, 0.01f, 0.02f};
    g.Sections[1] = {0.4f + shift, 0.8f, 0.03f, 0.04f};
    g.Sections[2] = {0.45f + shift, 0.85f, 0.05f, 0.06f};
    g.Top = -0.05f;
    g.HaunchC.text = "1.5";
    for (int r = 0; r < 16; ++r) g.Rows[r].Dia1 = r + 1;  // each row told by its first diameter
    return g;
}

TEST_F(GirderSetupTest, MemberRecordTakesTheSectionsItsLettersName) {
    w->CalcFloor = 2;
    const int a = Point(2, 0, ""), b = Point(2, 6, "");
    PlanSpanRecord r;
    r.Span.BeamStart = a;
    r.Span.BeamEnd = b;
    r.Span.BeamName.Set("FG1");
    r.Span.BeamEndCodeStart.Set("a");
    r.Span.BeamEndCodeEnd.Set("C");
    r.Span.BeamLevelStart = 0.1f;  // the end keeps the unset 9999: the entry's top level
    plans->Floors[2].PlanSpans.push_back(r);
    plans->FszData[2].SpansPerLine = {1};
    // A foundation girder is looked up in floor 1's list; of two entries of a name the last.
    lists->Girders[1].push_back(ListedGirder("FG1", 1));
    lists->Girders[1].push_back(ListedGirder("FG1"));
    lists->Girders[2].push_back(ListedGirder("FG1", 2));
    MemberWork& m = w->Member;
    m.FirstSpan = m.LastSpan = 0;
    LoadGirderSpanPlan(s);
    ASSERT_TRUE(LoadGirderListEntry(s));
    EXPECT_EQ(m.MemberName, "FG1");
    EXPECT_EQ(m.StartLetter, "A");
    EXPECT_EQ(m.EndLetter, "C");
    EXPECT_EQ(m.GirderKind, 1);
    EXPECT_EQ(m.ListIndex, 1);
    EXPECT_FLOAT_EQ(m.GirderA, 0.4f);
    EXPECT_FLOAT_EQ(m.GirderB, 0.8f);
    EXPECT_FLOAT_EQ(m.WidthStart, 0.5f);
    EXPECT_FLOAT_EQ(m.DepthStart, 0.9f);
    EXPECT_FLOAT_EQ(m.WidthEnd, 0.45f);
    EXPECT_FLOAT_EQ(m.DimFEnd, 0.06f);
    // Section A has no haunch text but differs from the centre: L/4; C keeps its own.
    EXPECT_EQ(m.HaunchTextStart, "L/4");
    EXPECT_EQ(m.HaunchTextEnd, "1.5");
    EXPECT_FLOAT_EQ(m.TopLevelStart, 0.1f);
    EXPECT_FLOAT_EQ(m.BottomLevelStart, 0.1f - 0.9f);
    EXPECT_FLOAT_EQ(m.TopLevelEnd, -0.05f);
    EXPECT_FLOAT_EQ(m.BottomLevelEnd, -0.05f - 0.85f);
    EXPECT_EQ(m.TopBars[0].Dia1, 1);
    EXPECT_EQ(m.TopBars[1].Dia1, 2);
    EXPECT_EQ(m.TopBars[2].Dia1, 3);
    EXPECT_EQ(m.BottomBars[2].Dia1, 6);
    EXPECT_EQ(m.WebBars.Dia1, 7);
    EXPECT_EQ(m.Stirrups[0].Dia1, 11);
    EXPECT_EQ(m.StirrupReinforcement[2].Dia1, 16);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GirderSetupTest, GirderMissingFromItsListIsNotComputedAndReportedOncePerFloor) {
    PlanSpanRecord r;
    r.Span.BeamName.Set("G9");
    plans->Floors[1].PlanSpans.push_back(r);
    plans->FszData[1].SpansPerLine = {1};
    lists->Girders[1].push_back(ListedGirder("G1"));
    for (int i = 0; i < 2; ++i) {
        LoadGirderSpanPlan(s);
        EXPECT_FALSE(LoadGirderListEntry(s));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText().rfind(kGirderNotListedMessage, 0), 0u);
    EXPECT_NE(messages.LastText().find("G9"), std::string::npos);
}

TEST_F(GirderSetupTest, FloorWalkSetsUpEachMemberWithItsNextAndSumsTheClasses) {
    // Line 0: G1 over 6 m and B1 over 8 m between 0.6 columns; line 1: G9, not in the list,
    // and G3 without an end.
    const int p0 = Point(1, 0, "C1"), p1 = Point(1, 6, "C1"), p2 = Point(1, 14, "C1");
    FszPointRecord up;
    up.X = 0;
    up.Y = 5;
    up.Name.Set("C1");
    plans->Floors[1].PlanPoints.push_back(up);
    plans->Floors[1].PlanRubble.push_back(kPlanUnset);
    Span(p0, p1, "G1");
    Span(p1, p2, "B1");
    Span(p0, 3, "G9");
    Span(3, p2 - 10000, "G3");  // runs through its end and never ends: reported once
    plans->FszData[1].SpansPerLine = {2, 2};
    SquareColumn("C1", 0.6f);
    lists->Girders[1].push_back(ListedGirder("G1"));
    lists->Girders[1].push_back(ListedGirder("B1", -0.1f));
    LineMemberScene top{*w, *plans, *lists, 1};
    struct Seen {
        std::string name;
        float clear, nextClear, nextSize;
    };
    std::vector<Seen> seen;
    GirderClassTotals totals;
    WalkGirderFloor(top, totals, [&] {
        const MemberWork& m = w->Member;
        seen.push_back({m.MemberName, m.SpanL, m.NextClearLength, m.NextStartEndSize});
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "G1");
    EXPECT_FLOAT_EQ(seen[0].clear, 5.4f);
    EXPECT_FLOAT_EQ(seen[0].nextClear, 7.4f);
    EXPECT_NEAR(seen[0].nextSize, 0.6f, 1e-4f);
    EXPECT_EQ(seen[1].name, "B1");
    EXPECT_FLOAT_EQ(seen[1].clear, 7.4f);
    EXPECT_EQ(seen[1].nextClear, 0);  // the next span lies on another line
    EXPECT_EQ(seen[1].nextSize, 0);
    EXPECT_NEAR(totals.Axis[kClassG], 6, 1e-4f);
    EXPECT_NEAR(totals.Clear[kClassG], 5.4f, 1e-4f);
    EXPECT_NEAR(totals.Axis[kClassB], 8, 1e-4f);
    EXPECT_NEAR(totals.Clear[kClassB], 7.4f, 1e-4f);
    EXPECT_EQ(totals.Axis[kClassFG], 0);
    ASSERT_EQ(messages.shown.size(), 2u);
    // G9's look-ahead meets G3 first.
    EXPECT_EQ(messages.shown[0].text.rfind(kGirderNoEndMessage, 0), 0u);
    EXPECT_NE(messages.shown[0].text.find("G3"), std::string::npos);
    EXPECT_NE(messages.shown[1].text.find("G9"), std::string::npos);
}

// The shiyo of floor 2: beams on shiyo 2 with the name pages "G" (1) and "G1" (2), ground beams
// on shiyo 3 with "FG" (4). Each rule record tells its page, name page and grade column in its
// texts; the beam records of grade column 9 set 全定着, those of column 0 ずらしなし.
class GirderRulePageTest : public GirderSetupTest {
  protected:
    void SetUp() override {
        GirderSetupTest::SetUp();
        w->CalcFloor = 2;
        w->Shiyo = shiyo.get();
        shiyo->Types.SpecOf(ShiyoKind::Beam, 2) = 2;
        shiyo->Types.SpecOf(ShiyoKind::GroundBeam, 2) = 3;
        shiyo->Rules.PageName(ShiyoPage::Beam, 2, 1) = "G";
        shiyo->Rules.PageName(ShiyoPage::Beam, 2, 2) = " G1 ";
        shiyo->Rules.PageName(ShiyoPage::Beam, 1, 3) = "G12";  // another shiyo: not read
        shiyo->Rules.PageName(ShiyoPage::GroundBeam, 3, 4) = "FG";
        shiyo->BigColumn.Beam[2] = "A>0.5";
        shiyo->BigColumn.GroundBeam[3] = "A>0.7";
        for (ShiyoPage page : {ShiyoPage::Beam, ShiyoPage::GroundBeam})
            for (int spec : {2, 3})
                for (int np = 0; np < kShiyoNamePages; ++np)
                    for (int k = 0; k < kGradeColumns; ++k) Fill(page, spec, np, k);
    }
    static std::string Tag(char what, int np, int k) {
        return std::string(1, what) + std::to_string(np) + std::to_string(k);
    }
    void Fill(ShiyoPage page, int spec, int np, int k) {
        ShiyoRule& r = shiyo->Rules.At(page, k, spec, np);
        const bool ground = page == ShiyoPage::GroundBeam;
        r.SetText(0, Tag('g', np, k));
        r.SetInt(12, 10 * np + k);
        r.SetText(16, Tag('l', np, k) + "lap");
        r.SetText(38, Tag('w', np, k));
        r.SetText(ground ? 64 : 49, Tag('m', np, k));    // 上筋柱へ/外端
        r.SetText(ground ? 537 : 522, Tag('t', np, k));  // the last top-bar text
        r.SetText(ground ? 559 : 544, Tag('c', np, k));  // 中央トップ筋
        r.SetText(ground ? 636 : 621, Tag('r', np, k));  // the last range
        r.SetReal(ground ? 60 : 756, 0.04f + 0.001f * static_cast<float>(k));
        r.SetFlag(ground ? 766 : 751, static_cast<uint8_t>(k % 2));  // 補助str hooks
        if (ground) r.SetReal(52, 0.1f);
        r.SetFlag(ground ? 768 : 753, k == 9);
        r.SetFlag(ground ? 769 : 760, k == 0);
    }
    std::unique_ptr<ShiyoData> shiyo = std::make_unique<ShiyoData>();
};

TEST_F(GirderRulePageTest, TheMemberTakesTheRulesOfItsLongestNamePage) {
    struct Case {
        const char* name;
        int32_t kind, shiyoKind, set, page;
        const char* bigColumn;
    };
    // G12 again after the others: the copy follows the page, not the last one copied.
    const Case cases[] = {{"G12", 2, 6, 2, 2, "A>0.5"},
                          {"G2", 2, 6, 2, 1, "A>0.5"},
                          {"B1", 2, 6, 2, 0, "A>0.5"},
                          {"FG1", 1, 4, 3, 4, "A>0.7"},
                          {"G12", 2, 6, 2, 2, "A>0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Member.MemberName = c.name;
        w->Member.GirderKind = c.kind;
        SelectGirderRulePage(s);
        const MemberSetup& u = w->Setup;
        EXPECT_EQ(u.ShiyoKind, c.shiyoKind);
        EXPECT_EQ(u.ShiyoSet, c.set);
        EXPECT_EQ(u.ShiyoPageNo, c.page);
        EXPECT_EQ(c.kind == 1 ? u.GroundBeamBigColumnFormula : u.BeamBigColumnFormula, c.bigColumn);
        for (int k : {0, 3, 9}) {
            SCOPED_TRACE(k);
            const auto i = static_cast<std::size_t>(k);
            const GirderRuleValues& v = u.GirderRuleCopy[i];
            EXPECT_EQ((c.kind == 1 ? u.GroundBeamGrade : u.SpecGrade)[i], Tag('g', c.page, k));
            EXPECT_EQ(u.SpecWeldFrom[i], 10 * c.page + k);
            EXPECT_EQ(u.SpecLap[i], Tag('l', c.page, k) + "lap");
            EXPECT_EQ(v.WebLap, Tag('w', c.page, k));
            EXPECT_EQ(v.MainAnchor[0], Tag('m', c.page, k));
            EXPECT_EQ(v.TopAnchor[21], Tag('t', c.page, k));
            EXPECT_EQ(v.CentreTopBar, Tag('c', c.page, k));
            EXPECT_EQ(v.TopBarRange[5], Tag('r', c.page, k));
            EXPECT_FLOAT_EQ(u.SpecCover[i], 0.04f + 0.001f * static_cast<float>(k));
            EXPECT_EQ(v.HookOn[9], k % 2);
            EXPECT_FLOAT_EQ(v.LevellingMargin, c.kind == 1 ? 0.1f : 0);
        }
        // The page options are grade column 9's.
        EXPECT_EQ(u.FullAnchorage, 1);
        EXPECT_EQ(u.NoJointStagger, 0);
    }
}

TEST_F(GirderRulePageTest, TheEntryGivesTheAddedFormulasAndTheConcreteKind) {
    lists->Girders[1].push_back(ListedGirder("FG1"));
    lists->Girders[2].push_back(ListedGirder("G1"));
    lists->Girders[2].push_back(ListedGirder("G2"));
    lists->Girders[2][0].AddPart.Concrete[0].Formula.text = "A*B";
    lists->Girders[2][1].ConcreteType = 3;
    lists->Girders[2].push_back(ListedGirder("G3"));
    lists->Girders[2][2].ConcreteType = 101;
    lists->Girders[2].push_back(ListedGirder("G4"));
    lists->Girders[2][3].ConcreteType = 100;
    shiyo->Types.ConcreteTypeOf(ShiyoKind::GroundBeam, 2) = 5;
    shiyo->Types.ConcreteTypeOf(ShiyoKind::Beam, 2) = 7;
    shiyo->Types.ConcreteTypeOf(ShiyoKind::GroundBeam, 1) = 9;
    struct Case {
        const char* name;
        int32_t concrete;
        const char* formula;
    };
    // FG1 comes from floor 1's list but takes the ground-beam type of floor 2; a kind in the
    // entry counts from 1, up to 100.
    const Case cases[] = {{"FG1", 5, ""}, {"G1", 7, "A*B"}, {"G2", 2, ""}, {"G3", 7, ""}, {"G4", 99, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Member.MemberName = c.name;
        ASSERT_TRUE(LoadGirderListEntry(s));
        EXPECT_EQ(w->Member.ConcreteKind, c.concrete);
        EXPECT_EQ(w->Setup.AddPart.Concrete[0].Formula.text, c.formula);
    }
    // G3's kind 101 lies outside the slots.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText().rfind(kConcreteSlotMessage, 0), 0u);
    EXPECT_NE(messages.LastText().find("G3"), std::string::npos);
}

TEST(GirderAddOnTest, ThickeningsAreFoundByTheSpanTheyLieOn) {
    // Lines of 2 and 3 spans: flat spans 0, 1 and 2, 3, 4.
    const std::vector<int32_t> lines{2, 3};
    struct At {
        int32_t line, inLine;
    };
    const At at[] = {{1, 0}, {0, 1}, {1, 0}, {2, 0}, {0, 2}, {-1, 0}, {1, 2}, {1, 0}};
    std::vector<MashiconRecord> list;
    for (const At& a : at) {
        MashiconRecord r;
        r.Street = a.line;
        r.FirstSegment = a.inLine;
        list.push_back(r);
    }
    const SpanAddOnIndex index = IndexSpanAddOns(list, lines);
    auto w = std::make_unique<CalcWork>();
    const auto entries = [&](int32_t span) {
        LoadSpanAddOns(*w, index, span);
        std::vector<int32_t> got;
        for (int32_t i : w->Setup.SpanAddOnIndexes) got.push_back(i);
        return got;
    };
    const auto ended = [](std::vector<int32_t> head) {
        head.resize(kSpanAddOns, kSpanAddOnEnd);
        return head;
    };
    EXPECT_EQ(entries(2), ended({0, 2, 7}));
    EXPECT_EQ(entries(1), ended({1}));
    EXPECT_EQ(entries(4), ended({6}));
    EXPECT_EQ(entries(0), ended({}));
    EXPECT_EQ(entries(5), ended({}));  // past the floor's spans
    EXPECT_EQ(entries(-1), ended({}));
}

TEST(GirderAddOnTest, MoreThan99ThickeningsOnAMemberAreReportedOncePerFloor) {
    test::ScriptedMessages messages;
    std::vector<MashiconRecord> list(101);
    const SpanAddOnIndex index = IndexSpanAddOns(list, std::vector<int32_t>{1});
    auto w = std::make_unique<CalcWork>();
    w->CalcFloor = 1;
    w->Member.MemberName = "G1";
    for (int i = 0; i < 2; ++i) LoadSpanAddOns(*w, index, 0);
    const auto& got = w->Setup.SpanAddOnIndexes;
    EXPECT_EQ(got[0], 0);
    EXPECT_EQ(got[98], 98);
    EXPECT_EQ(got[99], kSpanAddOnEnd);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText().rfind(kTooManyAddOnsMessage, 0), 0u);
    EXPECT_NE(messages.LastText().find("G1"), std::string::npos);
}

TEST(GirderDeductionTest, EachClassWithATallyGivesARecordOfItsNegatedFormwork) {
    auto w = std::make_unique<CalcWork>();
    w->RPlateGirderTallies[0][3] = 2.5f;  // 耐1
    w->SlabGirderTallies[2][0] = 1.25f;   // 床3
    w->SlabGirderTallies[2][99] = 0.5f;
    w->SlabGirderTallies[2][5] = -1.0f;  // not a contact
    w->SlabGirderTallies[3][5] = -1.0f;  // 床4: nothing positive, no record
    w->WallGirderTallies[3][7] = 0.75f;  // 壁接続 on B girders
    w->TotalWork.Q.Pieces = 5;
    AddGirderConnectionDeductions(*w);
    const auto& t = w->TotalList;
    ASSERT_EQ(t.size(), 3u);
    struct Case {
        std::size_t record;
        const char* name;
        int32_t pieces;
        std::size_t type;
        const char* formwork;
        const char* concrete;  // of type 0
    };
    // The first record of the table starts from "0.00", the others from empty texts.
    const Case cases[] = {{0, "耐1", 99999, 3, "-2.50", "0.00"}, {0, "耐1", 99999, 0, "0.00", "0.00"},
                          {1, "床3", 99992, 0, "-1.25", ""},     {1, "床3", 99992, 99, "-0.50", ""},
                          {1, "床3", 99992, 5, "", ""},          {2, "壁接続", 99993, 7, "-0.75", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.type));
        const MemberTotalRecord& r = t[c.record];
        EXPECT_EQ(r.Name.Text(), c.name);
        EXPECT_EQ(r.Q.Pieces, c.pieces);
        EXPECT_EQ(r.Q.Formwork[c.type].Text(), c.formwork);
        EXPECT_EQ(r.Q.Concrete[0].Text(), c.concrete);
    }
    EXPECT_EQ(w->TotalWork.Q.Pieces, 0);  // the work record is left empty
}

TEST_F(GirderSetupTest, TheSecondOutlinePassKeepsTheStripFootingOfTheMember) {
    // FG1 (on strip footing NF1) and FG3 (none) from a column to FG2, which runs through p1 on
    // its strip footing NX, a name the footing list lacks.
    const int p0 = Point(1, 0, "C1"), p1 = Point(1, 6, ""), p2 = Point(1, 6, "C1"), p3 = Point(1, 6, "C1");
    auto& points = plans->Floors[1].PlanPoints;
    points[p2].Y = 5;
    points[p3].Y = -5;
    Span(p0, p1, "FG1");
    Span(p3, p1 - 10000, "FG2");
    Span(p1 - 10000, p2, "FG2");
    plans->FszData[1].SpansPerLine = {1, 2};
    SquareColumn("C1", 0.6f);
    lists->Girders[1] = {ListedGirder("FG1"), ListedGirder("FG2"), ListedGirder("FG3")};
    lists->Nunos[1].resize(3);
    lists->Nunos[1][0].Name.text = "NF1";
    lists->Nunos[1][1].Name.text = "NX";
    FootingLstRecord nf;
    nf.Name.text = "NF1";
    nf.Size3 = {1.0f, 0, 0};
    nf.H1 = 0.3f;
    nf.H2 = 0.2f;
    lists->Footings.push_back(nf);
    struct Case {
        const char* name;
        const char* strip;
        uint8_t stripPass;
    };
    const Case cases[] = {{"FG1", "NF1", 1}, {"FG3", "", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        plans->Floors[1].PlanSpans[0].Span.BeamName.Set(k.name);
        ASSERT_TRUE(SetupGirderMember(s, {0, 0, p0, p1}, false));
        MemberWork& m = w->Member;
        ASSERT_EQ(m.StripFootingName, k.strip);
        GirderBelowContext below(*w, 0, 3, "0.5");
        GirderSecondOutlinePass(s, below);
        EXPECT_EQ(m.StripFootingName, k.strip);
        EXPECT_EQ(m.StripFootingPass, k.stripPass);
        EXPECT_EQ(m.RecalcPass, 1);
        EXPECT_EQ(m.WallGirderPass, 0);
        EXPECT_FLOAT_EQ(m.StripFootingWidth, k.stripPass ? 1.0f : 0);
    }
}

TEST(GirderClassTest, NamesSortIntoTheFourClasses) {
    struct Case {
        const char* name;
        GirderClass c;
    };
    const Case cases[] = {{"FG1", kClassFG}, {"fg2", kClassFG}, {"F1G", kClassFG}, {"FB1", kClassFB},
                          {"G1", kClassG},   {"2g", kClassG},   {"B1", kClassB},   {"CB", kClassB}};
    for (const Case& k : cases) EXPECT_EQ(GirderClassOf(k.name), k.c) << k.name;
}

TEST_F(GirderSetupTest, MemoHeaderNamesTheLinesAndEndsOfTheMember) {
    // G1 on line Y1 from a footing F1 (column C3 above) at X1 to column C1 at X2.
    const int p0 = Point(1, 0, "F1"), p1 = Point(1, 6, "C1"), q0 = Point(1, 0, ""), q1 = Point(1, 6, "");
    plans->Floors[1].PlanPoints[q0].Y = 5;
    plans->Floors[1].PlanPoints[q1].Y = 5;
    Span(p0, p1, "G1");
    Span(q0, p0, "");
    Span(q1, p1, "");
    plans->FszData[1].SpansPerLine = {1, 1, 1};
    plans->FszData[1].StreetNames = {"Y1", "X1", "X2"};
    MemberWork& m = w->Member;
    m.MemberName = "G1";
    m.StartPoint = p0;
    m.EndPoint = p1;
    m.StartNodeName = "F1";
    m.StartNodeKind = 1;
    m.StartNodeNameAbove = "C3";
    m.EndNodeName = "C1";
    m.EndNodeKind = 2;
    m.TopLevelStart = -0.05f;
    m.TopLevelEnd = 0.1f;
    WriteGirderMemoHeader(s, 0);
    EXPECT_EQ(w->MemoWork.Name.Text(), "G1");
    EXPECT_EQ(w->MemoWork.Header.Text(), "0  Y1:X1～X2..   F1(C3)--C1左梁天-0.05m  右梁天0.10m");
    EXPECT_EQ(m.SegmentLabel, "Y1:X1～X2..[#1.1]");
    // Without point members the ends are the girders the end search found.
    m.StartNodeName.clear();
    m.StartNodeNameAbove.clear();
    m.EndNodeName = kStripFootingNode;
    m.StartMemberName = "G7";
    m.EndMemberName = "G8";
    WriteGirderMemoHeader(s, 12);
    EXPECT_EQ(w->MemoWork.Header.Text(), "12  Y1:X1～X2..   G7--G8左梁天-0.05m  右梁天0.10m");
}

TEST_F(GirderSetupTest, NeighboursOnTheLineGiveTheirJointSections) {
    // Line 0: G1, G2 (the member), G3; line 1: G4, not a neighbour of G3.
    const int p0 = Point(1, 0, ""), p1 = Point(1, 6, ""), p2 = Point(1, 12, ""), p3 = Point(1, 18, "");
    Span(p0, p1, "G1");
    Span(p1, p2, "G2");
    Span(p2, p3, "G3");
    Span(p3, p0, "G4");
    plans->FszData[1].SpansPerLine = {3, 1};
    auto& spans = plans->Floors[1].PlanSpans;
    spans[0].Span.BeamEndCodeEnd.Set("a");
    spans[0].Span.BeamEccMode = 1;
    spans[0].Span.BeamEccValue = 0.2f;
    spans[1].Span.BeamEccMode = 2;
    spans[1].Span.BeamEccValue = 0.1f;
    spans[2].Span.BeamEndCodeStart.Set("C");
    spans[2].Span.BeamEndCodeEnd.Set("A");
    spans[2].Span.BeamLevelStart = 0.2f;
    lists->Girders[1] = {ListedGirder("G1"), ListedGirder("G2"), ListedGirder("G3")};
    lists->Girders[1][2].HaunchC.text = "L/5";
    MemberWork& m = w->Member;
    m.FirstSpan = m.LastSpan = 1;
    m.GirderA = 0.4f;
    m.NextClearLength = 5;
    SetupGirderSpan(s);
    EXPECT_FLOAT_EQ(m.AxisOffset, 0.1f);
    EXPECT_FLOAT_EQ(m.FaceOffsetMinus, -0.1f);
    EXPECT_FLOAT_EQ(m.FaceOffsetPlus, 0.3f);
    EXPECT_EQ(m.PrevGirderName, "G1");
    EXPECT_FLOAT_EQ(m.PrevTopLevel, -0.05f);  // the plan gives none: the entry's
    EXPECT_FLOAT_EQ(m.PrevDepth, 0.8f);
    EXPECT_FLOAT_EQ(m.PrevBottomLevel, -0.85f);
    EXPECT_EQ(m.PrevTopBars[0], 1);  // section A at the joint
    EXPECT_EQ(m.PrevBottomBars[0], 4);
    EXPECT_FLOAT_EQ(m.PrevAxisOffset, 0);
    EXPECT_FLOAT_EQ(m.PrevFaceOffsetPlus, 0.2f);
    EXPECT_EQ(m.NextGirderName, "G3");
    EXPECT_EQ(m.NeighbourLetter, "C");
    EXPECT_EQ(m.NextEndLetter, "A");
    EXPECT_FLOAT_EQ(m.NextTopLevel, 0.2f);
    EXPECT_FLOAT_EQ(m.NextBottomLevel, 0.2f - 0.8f);
    EXPECT_EQ(m.NextTopBars[0], 3);  // section C at the joint
    EXPECT_EQ(m.NextBottomBars[0], 6);
    EXPECT_EQ(m.NextTopBarsCentre[0], 2);
    EXPECT_EQ(m.NextBottomBarsCentre[0], 5);
    EXPECT_EQ(m.NextTopBarsFar[0], 1);
    EXPECT_EQ(m.NextBottomBarsFar[0], 4);
    EXPECT_EQ(m.NextHaunchText, "L/5");
    EXPECT_FLOAT_EQ(m.NextHaunchLength, 1.0f);

    // The first member of a line has no previous girder, the last no next one.
    m.FirstSpan = m.LastSpan = 0;
    SetupGirderSpan(s);
    EXPECT_EQ(m.PrevGirderName, "");
    EXPECT_EQ(m.NextGirderName, "G2");
    m.FirstSpan = m.LastSpan = 2;
    SetupGirderSpan(s);
    EXPECT_EQ(m.PrevGirderName, "G2");
    EXPECT_EQ(m.NextGirderName, "");
}

}  // namespace
}  // namespace tesk
