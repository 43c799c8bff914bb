#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/CalcJoints.h"
#include "core/calc/members/RPlateCalcS.h"
#include "core/calc/members/RPlateCalcS2.h"
#include "core/calc/members/SlabCalcS.h"
#include "core/state/ProjectState.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/SlabFloorFixture.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

SlabLstRecord Entry(const char* name, float thickness) {
    SlabLstRecord e;
    e.Name.text = name;
    e.Thickness = thickness;
    e.CalcFlags = {1, 0, 0};
    return e;
}

std::string Bytes(float v) {
    std::string b(sizeof v, '\0');
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

struct RPlateFloorTest : ::testing::Test {
    using Seg = test::PlanSegment;
    void SetUp() override {
        AppState().WorkDir = dir.Path();
        test::SetDefaultStockLengths();
        menu.FloorCount = 1;
        w.CalcFloor = 1;
        w.CalcType = kMemberRPlate;
        menu.Lists.Lists.Girders[1].push_back(test::SlabFloorGirder("G1"));
        menu.Lists.Lists.RPlates = {Entry("R1", 0.15f)};
        menu.Lists.Lists.RPlateVoids.resize(1);
    }
    void Floor(const std::vector<GeoPoint>& pts, const std::vector<Seg>& segs) {
        test::AddSlabFloor(*menu.Plans, pts, segs);
        menu.Plans->Floors[1].RPlateEdgeDetails.resize(segs.size());
    }
    static FszSlabRecord Slot(const char* name, const std::vector<int32_t>& vertices,
                              const std::vector<int32_t>& streets) {
        return test::SlabSlot(name, vertices, streets);
    }
    static FszSlabRecord Ring(const char* name, int n, int32_t bottom = 0) {
        return test::RingSlot(name, n, bottom);
    }
    void Run() {
        RegisterRPlateEngine(menu);
        menu.EngineOf(kMemberRPlate)();
    }
    int Shown(std::string_view text) const {
        int n = 0;
        for (const auto& m : messages.shown) n += m.text.find(text) != std::string::npos;
        return n;
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    CalcMenuLifetime window{0};
    TCalcMenu& menu = CalcMenu();
    CalcWork& w = *menu.Work;
};

// 6 m x 4 m between the axes, counter-clockwise on four girders 0.4 m wide.
const std::vector<GeoPoint> kRectangle{{0, 0}, {6, 0}, {6, 4}, {0, 4}};
const std::vector<RPlateFloorTest::Seg> kOnGirders{{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}};

TEST_F(RPlateFloorTest, TheFloorRunClosesEachListedSlabTalliesOnceAndWritesItsFiles) {
    Floor(kRectangle, kOnGirders);
    menu.Lists.Lists.RPlateVoids[0].Flag0 = 1;  // the pressure slab's formwork switch
    menu.Plans->Floors[1].PlanRPlates = {Ring("R1", 4), Ring("", 4), Ring("R9", 4), Ring("R1", 4, 16),
                                         Ring("R9", 4)};
    Run();

    ASSERT_EQ(w.MemoList.size(), 2u);
    const MemoBlock& first = w.MemoList[0];
    EXPECT_EQ(first.Name.Text(), "R1");
    EXPECT_EQ(first.Header.Text(), "(#1)..   G1 (L0) ...G1 (L1) ...G1 (L2) ...G1 (L3) .....SL天 0.00m");
    // Between the inner faces 5.6 m x 3.6 m: 3.024 m3 and 20.16 m2 formed from below.
    EXPECT_EQ(first.Concrete.Main.Formula.Text(), "5.60*3.60*0.150");
    EXPECT_EQ(first.Concrete.Main.Value.Text(), "3.02");
    EXPECT_EQ(first.Formwork.Main.Formula.Text(), "5.60*3.60");
    EXPECT_EQ(first.Formwork.Main.Value.Text(), "20.16");
    EXPECT_EQ(w.MemoList[1].Header.Text().substr(0, 9), "(#4)..   ");
    EXPECT_TRUE(w.MemoList[1].Formwork.Main.Formula.Empty());  // bottom なし
    ASSERT_EQ(w.TotalList.size(), 1u);
    EXPECT_EQ(w.TotalList[0].Q.Pieces, 2);
    // R9 has no list entry: named once for the floor and not computed.
    EXPECT_EQ(Shown(kRPlateNotListedMessage), 1);
    EXPECT_EQ(messages.shown.size(), 1u);
    // Each slab adds its 18.4 m of G1 edges x 0.15 m once, though its outline runs four times.
    EXPECT_NEAR(w.RPlateGirderTallies[2][0], 2 * 2.76f, 1e-4);
    for (const auto& tally : w.SlabGirderTallies)
        for (const float v : tally) EXPECT_EQ(v, 0.0f);

    const float one = 5.6f * 3.6f;
    EXPECT_EQ(test::ReadFile(dir.Path() / "RAreaLen_1.tes"), Bytes(one + one));
    EXPECT_EQ(test::ReadFile(dir.Path() / "R-HonsuNumberData1.tes"), std::string(4, '\0'));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "SlabSheetLen1.tes"));
}

TEST_F(RPlateFloorTest, AFloorWithoutPressureSlabsWritesEmptyFiles) {
    Run();
    EXPECT_TRUE(w.MemoList.empty());
    EXPECT_EQ(test::ReadFile(dir.Path() / "RAreaLen_1.tes"), std::string(4, '\0'));
    EXPECT_EQ(test::ReadFile(dir.Path() / "R-HonsuNumberData1.tes"), std::string(4, '\0'));
}

TEST_F(RPlateFloorTest, TheListEntryTakesThePressureSlabsSwitchesAndRulePage) {
    ShiyoData& shiyo = menu.Shiyo.Shiyo;
    shiyo.Types.SpecOf(ShiyoKind::RPlate, 1) = 2;
    shiyo.Types.SpecOf(ShiyoKind::Doma, 1) = 4;
    shiyo.Types.ConcreteTypeOf(ShiyoKind::RPlate, 1) = 5;
    shiyo.Rules.PageName(ShiyoPage::RPlate, 2, 3) = "D";
    struct Case {
        std::array<uint8_t, 3> flags;
        uint8_t void0, void1;
        int32_t concrete;
        uint8_t con, kata, earth, voidSlab;
        int32_t kind;
    };
    const Case cases[] = {
        {{1, 1, 0}, 0, 0, 0, 1, 0, 1, 0, 5},  // the second flag is the earthwork's
        {{0, 0, 1}, 1, 0, 3, 0, 1, 0, 0, 2},  // formwork from the void part; kind 3 is index 2
        {{1, 0, 0}, 0, 1, 0, 1, 0, 0, 1, 5},  // the void slab is the void part's second flag
    };
    SlabDataSet data;
    data.Entries = &menu.Lists.Lists.RPlates;
    data.Voids = &menu.Lists.Lists.RPlateVoids;
    data.Member = ShiyoMember::RPlate;
    for (const Case& c : cases) {
        SlabLstRecord e = Entry("D1", 0.2f);
        e.CalcFlags = c.flags;
        e.ConcreteType = c.concrete;
        menu.Lists.Lists.RPlates = {e};
        menu.Lists.Lists.RPlateVoids[0].Flag0 = c.void0;
        menu.Lists.Lists.RPlateVoids[0].Flag1 = c.void1;
        PrepareSlabData(data, menu.Plans->FszData[1], menu.Lists.Lists, 1);
        w.Member.MemberName = "D1";  // a D name is no slab on grade here
        RPlateSpecLookup(w, shiyo);
        EXPECT_EQ(w.Setup.ShiyoKind, 3);
        EXPECT_EQ(w.Setup.ShiyoSet, 2);
        EXPECT_EQ(w.Setup.ShiyoPageNo, 3);
        ASSERT_TRUE(RPlateListEntry(w, data, 0, shiyo));
        const MemberWork& m = w.Member;
        EXPECT_EQ(m.MemberConOn, c.con) << c.concrete;
        EXPECT_EQ(m.MemberKataOn, c.kata) << c.concrete;
        EXPECT_EQ(m.MemberEarthOn, c.earth) << c.concrete;
        EXPECT_EQ(m.VoidSlab, c.voidSlab) << c.concrete;
        EXPECT_EQ(m.MemberConKind, c.kind) << c.concrete;
        EXPECT_EQ(m.SlabA, 0.2f);
    }
    w.Member.MemberName = "R7";
    EXPECT_FALSE(RPlateListEntry(w, data, 0, shiyo));
}

TEST_F(RPlateFloorTest, TrianglesTakeEdgeZeroOneAsBaseAndNoOutlineBelowFourEdgesHasBarEndMembers) {
    // Edge 0-1 (3 m) is the shortest; members without names: the outline on the axes.
    Floor({{0, 0}, {3, 0}, {0, 4}}, {{0, 1, ""}, {1, 2, ""}, {2, 0, ""}});
    menu.Plans->Floors[1].PlanRPlates = {Ring("R1", 3)};
    Run();
    ASSERT_EQ(w.MemoList.size(), 1u);
    // Base 3 m, height 4 m: L = 4, S = 3 / 2 (a slab would take the 5 m edge: 2.5 x 2.4).
    EXPECT_EQ(w.MemoList[0].Concrete.Main.Formula.Text(), "4.00*1.50*0.150");

    // A half disc whose arc lies on G1: a slab's bars end on it, a pressure slab's on nothing.
    for (const ShiyoMember member : {ShiyoMember::Slab, ShiyoMember::RPlate}) {
        menu.Plans->Floors[1] = CalcFloorPlan{};
        menu.Plans->FszData[1] = FszFloorData{};
        Floor({{0, 0}, {4, 0}}, {{0, 1, ""}, {1, 0, "G1"}});
        FszSpanRecord& arc = menu.Plans->Floors[1].PlanSpans[1].Span;
        arc.SegType = kSegArc;
        arc.BeamArcStart = 1;
        arc.BeamArcEnd = 0;
        arc.ArcCentreX = 2;
        arc.ArcRadius = 2;
        SlabDataSet data;
        data.Member = member;
        PrepareSlabData(data, menu.Plans->FszData[1], menu.Lists.Lists, 1);
        LineMemberScene scene{w, *menu.Plans, menu.Lists.Lists, 1};
        const FszSlabRecord slot = Ring("R1", 2);
        w.Member.SlabA = 0.15f;
        w.Member.RecalcPass = 0;
        ASSERT_TRUE(SlabPolygon(scene, data, slot));
        SlabOutline(scene, data, slot);
        const std::array<int32_t, 4> ends =
            member == ShiyoMember::Slab
                ? std::array<int32_t, 4>{kNoSupport, 1, kNoSupport, 1}
                : std::array<int32_t, 4>{kNoSupport, kNoSupport, kNoSupport, kNoSupport};
        EXPECT_EQ(data.Outline.SlabBarEnds, ends);
    }
}

TEST_F(RPlateFloorTest, TheExcavationOutlineWidensByTheMarginBeforeMeetingTheStripFooting) {
    // Foundation girders 0.4 m wide on a strip footing 1.2 m wide whose top is the slab's;
    // excavation margin 0.5 m on each side.
    GirderLstRecord g = menu.Lists.Lists.Girders[1][0];
    g.Name.text = "FG1";
    menu.Lists.Lists.Girders[1] = {g};
    menu.Lists.Lists.Nunos[1].resize(1);
    menu.Lists.Lists.Nunos[1][0].Name.text = "N1";
    FootingLstRecord n;
    n.Name.text = "N1";
    n.H1 = 0.6f;
    n.Size3[0] = 1.2f;
    menu.Lists.Lists.Footings = {n};
    CalcVars().YoboriPattern = kYoboriFixed;
    CalcVars().YoboriFix = "0.5";
    Floor(kRectangle, {{0, 1, "FG1"}, {1, 2, "FG1"}, {3, 2, "FG1"}, {0, 3, "FG1"}});
    struct Case {
        ShiyoMember member;
        float l, s;
    };
    // Pressure slab: max(0.4 + 2 x 0.5, 1.2) = 1.4 m; slab: max(0.4, 1.2) + 2 x 0.5 = 2.2 m.
    const Case cases[] = {{ShiyoMember::RPlate, 4.6f, 2.6f}, {ShiyoMember::Slab, 3.8f, 1.8f}};
    for (const Case& c : cases) {
        SlabDataSet data;
        data.Member = c.member;
        PrepareSlabData(data, menu.Plans->FszData[1], menu.Lists.Lists, 1);
        LineMemberScene scene{w, *menu.Plans, menu.Lists.Lists, 1};
        const FszSlabRecord slot = Ring("R1", 4);
        w.Member.SlabA = 0.15f;
        w.Member.RecalcPass = 1;
        w.Member.BelowItemPass = 0;
        ASSERT_TRUE(SlabPolygon(scene, data, slot));
        SlabOutline(scene, data, slot);
        EXPECT_NEAR(w.Member.SlabL, c.l, 1e-4) << c.l;
        EXPECT_NEAR(w.Member.SlabS, c.s, 1e-4) << c.l;
    }
}

TEST_F(RPlateFloorTest, TheHeaderOfASlopedSlabFollowsItsOwnFormwork) {
    // The top follows the edges, rising 2 m over the 4 m of edges 1 and 3: a slope above 3/10.
    Floor(kRectangle, kOnGirders);
    for (const std::size_t k : {1, 3}) {
        FszSpanRecord& side = menu.Plans->Floors[1].PlanSpans[k].Span;
        side.BeamLevelStart = 0;
        side.BeamLevelEnd = 2;
    }
    FszSpanRecord& top = menu.Plans->Floors[1].PlanSpans[2].Span;
    top.BeamLevelStart = top.BeamLevelEnd = 2;
    menu.Cond.UpKata = 1;
    menu.Lists.Lists.RPlateVoids[0].Flag0 = 1;
    FszSlabRecord formed = Ring("R1", 4), laid = Ring("R1", 4, 16);
    formed.Level = laid.Level = 9999;
    menu.Plans->Floors[1].PlanRPlates = {formed, laid};
    Run();
    ASSERT_EQ(w.MemoList.size(), 2u);
    const std::string h1 = w.MemoList[0].Header.Text(), h2 = w.MemoList[1].Header.Text();
    EXPECT_EQ(h1.substr(h1.size() - std::string("..傾斜(上面型枠)").size()), "..傾斜(上面型枠)");
    // No formwork row of its own: the slope of the slab before does not count.
    EXPECT_EQ(h2.substr(h2.size() - std::string("...傾斜").size()), "...傾斜");
}

TEST_F(RPlateFloorTest, AnOutlineOfFiveEdgesIsNamedOncePerSlab) {
    Floor({{0, 0}, {4, 0}, {5, 2}, {2, 4}, {-1, 2}},
          {{0, 1, ""}, {1, 2, ""}, {2, 3, ""}, {3, 4, ""}, {4, 0, ""}});
    menu.Plans->Floors[1].PlanRPlates = {Ring("R1", 5)};
    Run();
    EXPECT_EQ(Shown(kSlabNotComputedMessage), 1);
}

TEST_F(RPlateFloorTest, AnOutlineOnASegmentTheFloorLacksIsNamedOnceAndNotComputed) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}});  // no street 3
    menu.Plans->Floors[1].PlanRPlates = {Ring("R1", 4)};
    Run();
    EXPECT_TRUE(w.MemoList.empty());
    EXPECT_EQ(Shown(kSlabSegmentAdvice), 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(RPlateFloorTest, BelowItemsOnTheMainSpansAndBackfillAgainstTheOutlineOnEveryMember) {
    // The girder on edge 2 lies 1 m below the slab: the main outline keeps its axis (S 3.8 m),
    // the outline with every member carrying the slab and the excavation outline its face (3.6 m).
    Floor(kRectangle, kOnGirders);
    FszSpanRecord& low = menu.Plans->Floors[1].PlanSpans[2].Span;
    low.BeamLevelStart = low.BeamLevelEnd = -1.0f;
    Defaults().BelowItemNames[1] = "捨コン";
    Defaults().BelowLayers[4].Items = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Defaults().BelowLayers[4].Thickness = {0.05f, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Building().ProjectHeader.GroundLevels[1] = 0;
    menu.Lists.Lists.RPlates[0].CalcFlags = {1, 1, 0};  // concrete and earthwork
    menu.Plans->Floors[1].PlanRPlates = {Ring("R1", 4, 4)};
    Run();
    ASSERT_EQ(w.MemoList.size(), 1u);
    const MemoBlock& memo = w.MemoList[0];
    EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "5.60*3.80*0.150");
    EXPECT_EQ(memo.Stecon.Formula.Text(), "(5.60*3.80)*0.050");
    EXPECT_EQ(memo.Stecon.Value.Text(), "1.06");  // 1.064
    // Depth 0 - (0 - 0.15) + 0.05 = 0.20 over the excavation outline of 5.6 m x 3.6 m; nothing
    // to fill back between it and the outline on every member (a slab would take 5.6 x 3.8).
    EXPECT_EQ(memo.Excavation.Formula.Text(), "5.60*3.60*0.20");
    EXPECT_EQ(memo.Excavation.Value.Text(), "4.03");  // 4.032
    EXPECT_EQ(memo.Backfill.Formula.Text(), "-0.00*0.20");
    EXPECT_NEAR(w.Member.OptionSpanS, 3.6f, 1e-5);
}

TEST_F(RPlateFloorTest, APressureSlabAndASlabOnEqualInputsGiveEqualBarRows) {
    Floor(kRectangle, kOnGirders);
    Defaults().MxRangeData.DiaNames[1] = "D10";
    Defaults().MxRangeData.DiaNames[2] = "D13";
    // Anchorage into an outer end 0.50 (top) and 0.45 (bottom), into an inner one 0.30 and 0.25,
    // on both pages.
    for (const ShiyoPage page : {ShiyoPage::Slab, ShiyoPage::RPlate}) {
        ShiyoRule& rule = menu.Shiyo.Shiyo.Rules.At(page, 0, 0, 0);
        rule.SetText(SlabFields::UpperOuter, "0.50");
        rule.SetText(SlabFields::LowerOuter, "0.45");
        rule.SetText(SlabFields::UpperInner, "0.30");
        rule.SetText(SlabFields::LowerInner, "0.25");
    }
    SlabLstRecord e = Entry("R1", 0.2f);
    for (std::size_t r = 0; r < 12; ++r) e.Rows[r] = test::Pitched(r < 6 ? 1 : 2, r % 3 == 0 ? 200 : 0);
    menu.Lists.Lists.RPlates = {e};
    menu.Lists.Lists.Slabs = {e};
    menu.Lists.Lists.SlabVoids.resize(1);
    const FszSlabRecord slot = Ring("R1", 4, 16);
    menu.Plans->Floors[1].PlanRPlates = {slot};
    menu.Plans->Floors[1].PlanSlabs = {slot};
    CalcFloorPlan& plan = menu.Plans->Floors[1];
    plan.SlabEdgeDetails.resize(4);
    const auto run = [&](int32_t type) {
        w.CalcType = type;
        if (type == kMemberSlab)
            RegisterSlabEngine(menu);
        else
            RegisterRPlateEngine(menu);
        menu.EngineOf(type)();
        EXPECT_EQ(w.MemoList.size(), 1u);
        return test::BarRowsOf(w.MemoList.at(0), w.Member.RowNo);
    };
    const auto inner = [](std::string t) {
        for (const auto& [from, to] : {std::pair{"0.50", "0.30"}, {"0.45", "0.25"}})
            for (std::size_t at = t.find(from); at != std::string::npos; at = t.find(from))
                t.replace(at, 4, to);
        return t;
    };
    // Every end on an inner end of its girder: row for row the same.
    const std::vector<test::BarRowText> rplate = run(kMemberRPlate);
    EXPECT_GE(rplate.size(), 4u);
    EXPECT_EQ(run(kMemberSlab), rplate);
    for (const test::BarRowText& row : rplate)
        EXPECT_EQ(row.formula.find("0.50"), std::string::npos) << row.name;
    // The slabs' outer ends are not the pressure slabs': the slab's bars anchor as into outer
    // ends, the pressure slab's as before.
    for (FszSRDetailRecord& d : plan.SlabEdgeDetails) d.OuterEnd = 1;
    const std::vector<test::BarRowText> slab = run(kMemberSlab);
    EXPECT_EQ(run(kMemberRPlate), rplate);
    ASSERT_EQ(slab.size(), rplate.size());
    for (std::size_t r = 0; r < slab.size(); ++r) {
        EXPECT_NE(slab[r].formula, rplate[r].formula) << r;
        EXPECT_EQ(inner(slab[r].formula), rplate[r].formula) << r;
    }
}

// Two pressure slabs of 6 m x 4 m between the axes of foundation girders FG1 (0.4 m x 0.6 m),
// sharing the girder on x = 6; on it a side thickening 0.1 m wide from y = 1 to y = 3 on the first
// slab's side. The first lies on levelling concrete (0.05 m) and ground work (0.1 m) and is dug
// from a ground 0.3 m above its top; the second is formed from below.
// Two slabs on foundation girders meeting on x = 6; the first on levelling concrete and ground
// work with earthwork, a thickening on its shared edge; the second on formwork.
struct RPlateFoundationTest : RPlateFloorTest {
    void SetUp() override {
        RPlateFloorTest::SetUp();
        Foundation();
    }
    void Foundation() {
        menu.Lists.Lists.Girders[1] = {test::SlabFloorGirder("FG1")};
        Floor({{0, 0}, {6, 0}, {12, 0}, {0, 4}, {6, 4}, {12, 4}}, {{0, 1, "FG1"},
                                                                   {1, 2, "FG1"},
                                                                   {3, 4, "FG1"},
                                                                   {4, 5, "FG1"},
                                                                   {0, 3, "FG1"},
                                                                   {1, 4, "FG1"},
                                                                   {2, 5, "FG1"}});
        MashiconRecord t;
        t.Street = 5;
        t.SegmentCount = 1;
        t.ConcreteOn = 1;
        t.Level1 = t.Level2 = 0.05f;
        t.Length = 2.0f;
        t.Segment = {6, 1, 6, 3};
        t.ThickeningType = 3;
        t.Side = 2;
        t.AddWidth = 0.1f;
        menu.Composite->Thickenings[1] = {t};
        Defaults().BelowItemNames[1] = "捨コン";
        Defaults().BelowItemNames[2] = "地業";
        Defaults().BelowLayers[4].Items = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
        Defaults().BelowLayers[4].Thickness = {0.05f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0};
        Building().ProjectHeader.GroundLevels[1] = 0.3f;
        menu.Cond.SuteconPanel = 1;
        menu.Cond.SuteKataOff = {1, 0};  // the pressure slabs' levelling formwork is not counted
        menu.Lists.Lists.RPlates[0].CalcFlags = {1, 1, 0};
        menu.Lists.Lists.RPlateVoids[0].Flag0 = 1;
        FszSlabRecord a = Slot("R1", {0, 1, 4, 3}, {0, 5, 2, 4}), b = Slot("R1", {1, 2, 5, 4}, {1, 6, 3, 5});
        a.BelowCode = 4;
        menu.Plans->Floors[1].PlanRPlates = {a, b};
    }
    // A footing of a x a, 1 m high, its bottom at `bottom`, at (x, y).
    void AddFooting(const char* name, float x, float y, float a, float bottom) {
        FootingLstRecord& e = menu.Lists.Lists.Footings.emplace_back();
        e.Name.text = name;
        e.ShapeType = 1;
        e.Size3 = {a, a, 0};
        e.H1 = 1.0f;
        e.H3 = bottom;
        CalcFloorPlan& plan = menu.Plans->Floors[1];
        FszPointRecord& p = plan.PlanPoints.emplace_back();
        p.Name.Set(name);
        p.X = x;
        p.Y = y;
        plan.PlanRubble.push_back(kPlanUnset);
    }
};

TEST_F(RPlateFoundationTest, AFoundationFloorWithASharedEdgeAThickenedBeamLayersAndEarthwork) {
    Run();

    ASSERT_EQ(w.MemoList.size(), 2u);
    const MemoBlock& first = w.MemoList[0];
    EXPECT_EQ(first.Header.Text(), "(#1)..   FG1 (L0) ...FG1 (L5) ...FG1 (L2) ...FG1 (L4) .....SL天 0.00m");
    // 5.6 x 3.6 x 0.15 = 3.024; the thickening reaches over the whole depth: 2 x 0.1 x 0.15.
    EXPECT_EQ(first.Concrete.Main.Formula.Text(), "5.60*3.60*0.150");
    EXPECT_EQ(first.Concrete.Main.Value.Text(), "3.02");
    EXPECT_EQ(first.Concrete.RowNames[10].Text(), kSideOverPourName);
    EXPECT_EQ(first.Concrete.RowFormulas[10].Text(), "-(2.00*0.100*0.150)");
    EXPECT_EQ(first.Concrete.RowValues[10].Text(), "-0.03");
    EXPECT_TRUE(first.Concrete.RowFormulas[11].Empty());
    EXPECT_TRUE(first.Formwork.Main.Formula.Empty());
    EXPECT_EQ(first.Stecon.Formula.Text(), "(5.60*3.60)*0.050");
    EXPECT_EQ(first.Stecon.Value.Text(), "1.01");  // 1.008
    EXPECT_TRUE(first.SteconFormwork.Value.Empty());
    EXPECT_EQ(first.GroundWork.Formula.Text(), "(5.60*3.60)*0.100");
    EXPECT_EQ(first.GroundWork.Value.Text(), "2.02");  // 2.016
    // Depth 0.3 + 0.15 + 0.15 = 0.60. Dug 0.9 m below the ground the girders get 0.5 m of margin
    // on each side: the excavation outline is 6 - 1.4 by 4 - 1.4; 20.16 - 11.96 = 8.20 between it
    // and the outline on the girders' faces.
    EXPECT_EQ(first.Excavation.Formula.Text(), "4.60*2.60*0.60");
    EXPECT_EQ(first.Excavation.Value.Text(), "7.18");  // 7.176
    EXPECT_EQ(first.Backfill.Formula.Text(), "-8.20*0.60");
    EXPECT_EQ(first.Backfill.Count.Text(), "=-4.92*1");
    EXPECT_EQ(first.Surplus.Formula.Text(), "7.18+4.92");
    EXPECT_EQ(first.Surplus.Value.Text(), "12.10");

    const MemoBlock& second = w.MemoList[1];
    EXPECT_EQ(second.Header.Text(), "(#2)..   FG1 (L1) ...FG1 (L6) ...FG1 (L3) ...FG1 (L5) .....SL天 0.00m");
    EXPECT_TRUE(second.Concrete.RowFormulas[10].Empty());  // the thickening is on the other side
    EXPECT_EQ(second.Formwork.Main.Formula.Text(), "5.60*3.60");
    EXPECT_TRUE(second.Stecon.Formula.Empty());
    EXPECT_TRUE(second.Excavation.Value.Empty());

    ASSERT_EQ(w.TotalList.size(), 1u);
    EXPECT_EQ(w.TotalList[0].Q.Pieces, 2);
    EXPECT_EQ(w.TotalList[0].Q.Concrete[0].Text(), "6.01");  // 3.02 - 0.03 + 3.02
    EXPECT_EQ(w.TotalList[0].Q.Formwork[0].Text(), "20.16");
    // FG1 is a foundation girder with a G: 2 x 18.4 m x 0.15 m.
    EXPECT_NEAR(w.RPlateGirderTallies[0][0], 5.52f, 1e-4);
    // The second slab's shared edge runs on into the first.
    EXPECT_EQ(w.Member.JoinedLength[3], 4.0f);
    EXPECT_EQ(w.Member.OpenLength[0], 6.0f);

    const float one = 5.6f * 3.6f;
    EXPECT_EQ(test::ReadFile(dir.Path() / "RAreaLen_1.tes"), Bytes(one + one));
    EXPECT_EQ(test::ReadFile(dir.Path() / "R-HonsuNumberData1.tes"), std::string(4, '\0'));
    EXPECT_TRUE(messages.shown.empty());
}

// The first slab is 5.6 x 3.6 on the girders' faces (x 0.2..5.8, y 0.2..3.8), 0.15 deep from 0,
// on 0.15 of layers; its excavation outline is x 0.7..5.3, y 0.7..3.3. F1 stands inside it,
// through its whole depth; F2 straddles its edge x = 0.2, its bottom 0.05 above the slab's; F3
// straddles the shared edge, 0.4 m into each slab. Dug 0.95 and 0.40 below the ground, the
// footings are widened by 0.5 m a side in the excavation; the second slab has no layers.
struct FootingDeductCase {
    uint8_t deduct;
    std::vector<std::string> rows;  // concrete rows from 11: formula, count, value, label
    const char* levelling;
    const char* levellingValue;
    const char* groundWork;
    const char* excavation;
    const char* excavationValue;
    const char* backfill;
    const char* backfillCount;
    const char* surplus;
    const char* concrete;   // the total of both slabs
    const char* secondRow;  // the second slab's concrete row 10
};

struct RPlateFootingDeductTest : RPlateFoundationTest, ::testing::WithParamInterface<FootingDeductCase> {};

TEST_P(RPlateFootingDeductTest, FootingsComeOffTheConcreteLayersAndEarthworkWhenChosen) {
    const FootingDeductCase& c = GetParam();
    AddFooting("F1", 3, 2, 1.0f, -0.65f);
    AddFooting("F2", 0.5f, 2, 1.0f, -0.65f);
    menu.Plans->Floors[1].PlanPoints.back().Level = -0.10f;  // the point's level wins
    AddFooting("F3", 6, 2, 1.2f, -0.65f);
    menu.Cond.RMinusF = c.deduct;
    Run();

    ASSERT_EQ(w.MemoList.size(), 2u);
    const MemoBlock& first = w.MemoList[0];
    const MemoPart& concrete = first.Concrete;
    EXPECT_EQ(concrete.Main.Formula.Text(), "5.60*3.60*0.150");
    EXPECT_EQ(concrete.RowFormulas[10].Text(), "-(2.00*0.100*0.150)");  // the thickening first
    std::vector<std::string> rows;
    for (std::size_t r = 11; r < 14 && !concrete.RowFormulas[r].Empty(); ++r)
        rows.insert(rows.end(), {concrete.RowFormulas[r].Text(), concrete.RowCounts[r].Text(),
                                 concrete.RowValues[r].Text(), concrete.RowNames[r].Text()});
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(first.Stecon.Formula.Text(), c.levelling);
    EXPECT_EQ(first.Stecon.Value.Text(), c.levellingValue);
    EXPECT_EQ(first.GroundWork.Formula.Text(), c.groundWork);
    EXPECT_EQ(first.Excavation.Formula.Text(), c.excavation);
    EXPECT_EQ(first.Excavation.Value.Text(), c.excavationValue);
    EXPECT_EQ(first.Backfill.Formula.Text(), c.backfill);
    EXPECT_EQ(first.Backfill.Count.Text(), c.backfillCount);
    EXPECT_EQ(first.Surplus.Formula.Text(), c.surplus);
    EXPECT_EQ(first.Surplus.Value.Text(), "12.10");
    const MemoBlock& second = w.MemoList[1];
    EXPECT_EQ(second.Concrete.RowFormulas[10].Text(), c.secondRow);
    EXPECT_TRUE(second.Concrete.RowFormulas[11].Empty());
    EXPECT_EQ(second.Formwork.Main.Formula.Text(), "5.60*3.60");
    ASSERT_EQ(w.TotalList.size(), 1u);
    EXPECT_EQ(w.TotalList[0].Q.Concrete[0].Text(), c.concrete);

    const float one = 5.6f * 3.6f;
    EXPECT_EQ(test::ReadFile(dir.Path() / "RAreaLen_1.tes"), Bytes(one + one));
    EXPECT_EQ(test::ReadFile(dir.Path() / "R-HonsuNumberData1.tes"), std::string(4, '\0'));
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    OnAndOff, RPlateFootingDeductTest,
    ::testing::Values(
        // F1: 1.00 x 1.00 x 0.15, and 1.00 m2 off the layers, 2 x 2 = 4.00 off the dig. F2: 0.8
        // inside by 1.0, 0.10 of the depth; 0.80 off the layers, 0.8 x 2.0 = 1.60 off the dig. F3:
        // 1.2 along the shared edge by 0.4 in each slab; 0.48 off the layers, 0.4 x 2.2 = 0.88
        // off the dig. (20.16 - 2.28) x 0.05 = 0.894; (11.96 - 6.48) x 0.6 = 3.288; -8.2 x 0.6
        // - 6.48 x 0.6 = -8.808; 3.02 - 0.03 - 0.15 - 0.08 - 0.07 + 3.02 - 0.07 = 5.64.
        FootingDeductCase{1,
                          {"-(1.00*0.150)", "=-0.15*1", "-0.15", "F控除F1", "-(0.80*1.00*0.100)", "=-0.08*1",
                           "-0.08", "F控除F2", "-(1.20*0.40*0.150)", "=-0.07*1", "-0.07", "F控除F3"},
                          "(5.60*3.60-2.28)*0.050",
                          "0.89",
                          "(5.60*3.60-2.28)*0.100",
                          "(4.60*2.60-6.48)*0.60",
                          "3.29",
                          "-8.20*0.60-6.48*0.60",
                          "=-8.81*1",
                          "3.29+8.81",
                          "5.64",
                          "-(0.40*1.20*0.150)"},
        // Off: the rows of the floor without footings.
        FootingDeductCase{0,
                          {},
                          "(5.60*3.60)*0.050",
                          "1.01",
                          "(5.60*3.60)*0.100",
                          "4.60*2.60*0.60",
                          "7.18",
                          "-8.20*0.60",
                          "=-4.92*1",
                          "7.18+4.92",
                          "6.01",
                          ""}));

// Three slabs in a row, 4 m x 4 m between the axes: A and B meet on x = 4, B and C on x = 8.
// A and B hold the same bars along x, C those of B on a lower top.
struct RPlateContinuityTest : RPlateFloorTest {
    void SetUp() override {
        RPlateFloorTest::SetUp();
        Floor({{0, 0}, {4, 0}, {8, 0}, {12, 0}, {0, 4}, {4, 4}, {8, 4}, {12, 4}}, {{0, 1, "G1"},
                                                                                   {1, 2, "G1"},
                                                                                   {2, 3, "G1"},
                                                                                   {4, 5, "G1"},
                                                                                   {5, 6, "G1"},
                                                                                   {6, 7, "G1"},
                                                                                   {0, 4, "G1"},
                                                                                   {1, 5, "G1"},
                                                                                   {2, 6, "G1"},
                                                                                   {3, 7, "G1"}});
        SlabLstRecord a = Entry("A", 0.15f), b = Entry("B", 0.15f);
        for (std::size_t r = 6; r < 12; ++r) a.Rows[r] = b.Rows[r] = test::Pitched(2, 200);
        b.Rows[0] = test::Pitched(1, 150);  // bars ending on the other edges differ
        SlabLstRecord c = b;
        c.Name.text = "C";
        menu.Lists.Lists.RPlates = {a, b, c};
        menu.Lists.Lists.RPlateVoids.resize(3);
    }
    FszSlabRecord A() const { return Slot("A", {0, 1, 5, 4}, {0, 7, 3, 6}); }
    FszSlabRecord B() const { return Slot("B", {1, 2, 6, 5}, {1, 8, 4, 7}); }
    FszSlabRecord C() const {
        FszSlabRecord r = Slot("C", {2, 3, 7, 6}, {2, 9, 5, 8});
        r.Level = -0.05f;
        return r;
    }
};

TEST_F(RPlateContinuityTest, AnEdgeRunsOnWhereItsNeighbourHasItsLevelAndBars) {
    menu.Plans->Floors[1].PlanRPlates = {A(), C(), B()};  // B last: its edges stay in the work
    Run();
    ASSERT_EQ(w.MemoList.size(), 3u);
    const MemberWork& m = w.Member;
    // B's edges: y = 0 alone, x = 8 beside C on another level, y = 4 alone, x = 4 beside A.
    const std::array<float, 4> open{4, 4, 4, 0}, joined{0, 0, 0, 4};
    const std::array<int32_t, 4> openEnds{10000, 10000, 10000, 0}, joinedEnds{0, 0, 0, 10000};
    for (std::size_t e = 0; e < 4; ++e) {
        EXPECT_EQ(m.OpenLength[e], open[e]) << e;
        EXPECT_EQ(m.JoinedLength[e], joined[e]) << e;
        EXPECT_EQ(m.OpenEnds[e], openEnds[e]) << e;
        EXPECT_EQ(m.JoinedEnds[e], joinedEnds[e]) << e;
    }
    EXPECT_EQ(messages.shown.size(), 0u);
}

TEST_F(RPlateContinuityTest, AThirdSlabOnASegmentIsNamed) {
    FszSlabRecord twin = B();
    twin.Name.Set("A");
    menu.Plans->Floors[1].PlanRPlates = {A(), B(), twin};
    Run();
    EXPECT_EQ(w.MemoList.size(), 3u);
    EXPECT_EQ(Shown(kRPlateThirdSlabMessage), 1);
}

TEST(EdgeContinuityTest, EndSegmentsCountTenThousandInTheirPart) {
    // Four segments along x, 1, 2, 3 and 4 m long; segment 1 has a matching neighbour.
    std::vector<FszPointRecord> points(5);
    for (std::size_t i = 0; i < 5; ++i) points[i].X = static_cast<float>(i * (i + 1) / 2);
    std::vector<PlanSpanRecord> spans(4);
    for (int32_t k = 0; k < 4; ++k) {
        spans[static_cast<std::size_t>(k)].Span.BeamStart = k;
        spans[static_cast<std::size_t>(k)].Span.BeamEnd = k + 1;
    }
    RPlateFloorWork floor;
    floor.Spans.resize(4);
    for (SpanSlabRecord& r : floor.Spans) r.SlabCount = 1;
    floor.Spans[1].SlabCount = 2;
    floor.Spans[3].SlabCount = 2;
    floor.Spans[3].TopLevels = {0, -0.1f};  // a neighbour on another level ends the edge
    floor.OutlineSegments = {0, 1, 2, 3, kNoEdge};
    struct Case {
        std::array<int32_t, 3> firstSpans;  // of edges 0..2
        int edge;
        float open, joined;
        int32_t openEnds, joinedEnds;
    };
    const Case cases[] = {
        {{0, 3, kNoEdge}, 0, 4, 2, 20000, 0},      // ends, runs on, ends
        {{0, 3, kNoEdge}, 1, 4, 0, 10000, 0},      // one segment: first and last at once
        {{1, 3, kNoEdge}, 0, 3, 2, 10000, 10000},  // runs on, then ends
        {{7, 3, kNoEdge}, 0, 0, 0, 0, 0},          // its first segment is not in the outline
    };
    for (const Case& c : cases) {
        SlabOutlineWork o;
        o.EdgeFirstSpan.fill(kNoEdge);
        for (std::size_t e = 0; e < 3; ++e) o.EdgeFirstSpan[e] = c.firstSpans[e];
        auto w = std::make_unique<CalcWork>();
        MeasureEdgeContinuity(*w, o, floor, points, spans, c.edge);
        const auto e = static_cast<std::size_t>(c.edge);
        EXPECT_EQ(w->Member.OpenLength[e], c.open) << c.firstSpans[0] << " " << c.edge;
        EXPECT_EQ(w->Member.JoinedLength[e], c.joined) << c.firstSpans[0] << " " << c.edge;
        EXPECT_EQ(w->Member.OpenEnds[e], c.openEnds) << c.firstSpans[0] << " " << c.edge;
        EXPECT_EQ(w->Member.JoinedEnds[e], c.joinedEnds) << c.firstSpans[0] << " " << c.edge;
    }
}

}  // namespace
}  // namespace tesk
