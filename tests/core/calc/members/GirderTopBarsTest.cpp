#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/calc/CalcFrame.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/calc/members/GirderLength.h"
#include "core/calc/members/GirderTopBars.h"
#include "core/shiyo/ShiyoData.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/GirderFloorFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr int32_t kD25 = 6, kD29 = 7;
constexpr std::size_t kSlot = ShiyoRule::TextCapacity + 1;

// A girder G1 on floor 1 with 0.8 x 0.4 m sections, 0.6 m columns at both ends and the beam
// page's grade column 0: lap 40d, hook 10d, welded from D29 on.
struct TopBarsTest : ::testing::Test {
    TopBarsTest() {
        test::SetBarTable();
        for (auto& longest : Defaults().TeiRange[1]) longest = 17;  // 12 m
        w->CalcType = kMemberGirder;
        w->CalcFloor = 1;
        w->Shiyo = shiyo.get();
        MemberWork& m = w->Member;
        m.MemberName = "G1";
        m.GirderKind = 2;
        m.MemberPieces = 1;
        m.SpanL = 6.0f;
        m.StartEndSize = m.EndEndSize = 0.6f;
        m.NextClearLength = 4.0f;
        m.DepthStart = m.DepthEnd = m.GirderB = 0.8f;
        m.WidthStart = m.WidthEnd = m.GirderA = 0.4f;
        m.StartLetter = "A";
        m.EndLetter = "C";
        m.NextStartLetter = "A";
        m.StartNodeKind = m.EndNodeKind = 2;
        m.StartNodeName = m.StartNodeNameAbove = "C1";
        m.EndNodeName = m.EndNodeNameAbove = "C2";
        m.PrevGirderName = "G0";
        m.NextGirderName = "G2";
        plans->FszData[1].SpansPerLine = {2, 1};
        ShiyoRule& r = Rule(ShiyoPage::Beam);
        r.SetText(shiyo_field::Lap, "40d");
        r.SetText(shiyo_field::Hook, "10d");
        r.SetInt(shiyo_field::WeldFromRow, kD29);
        const BeamFields& f = kBeamFields;
        r.SetText(f.anchor + BeamFields::TopBarOffset + 0 * kSlot, "30d");  // column, outer end
        r.SetText(f.anchor + BeamFields::TopBarOffset + 1 * kSlot, "20d");  // column, inner end
        r.SetText(f.extra, "20d");                                          // end top bar
        r.SetText(f.extra + kSlot, "12d");                                  // centre top bar
        r.SetText(f.range, "l/4");                                          // outer end
        r.SetText(f.range + kSlot, "*");
        r.SetText(f.range + 2 * kSlot, "l/5");  // inner end
        shiyo->BigColumn.Beam[0] = "1.0";
    }

    ShiyoRule& Rule(ShiyoPage page, int grade = 0, int namePage = 0) {
        return shiyo->Rules.At(page, grade, 0, namePage);
    }
    void Group(TopBarGroup g, int32_t dia, int32_t n, std::size_t layer = 0) {
        w->Member.TopBarGroupSpec[static_cast<std::size_t>(g)][layer] = dia;
        w->Member.TopBarGroupCount[static_cast<std::size_t>(g)][layer] = n;
    }
    std::vector<test::BarRowText> Rows() const { return test::BarRowsOf(w->MemoWork, w->Member.RowNo); }
    // The rule values copied as the member's set-up copies them, then the top bars.
    void Run(uint8_t haunchToTop = 0) {
        w->Setup.GirderRuleKey = -1;
        SelectGirderRulePage(s);
        CalcGirderTopBars(s, haunchToTop);
    }

    std::unique_ptr<ShiyoData> shiyo = std::make_unique<ShiyoData>();
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();
    LineMemberScene s{*w, *plans, *lists, 1};
    test::ScriptedMessages messages;
};

// ---------------------------------------------------------------------------------------------
// Groups

struct GroupCase {
    const char* what;
    void (*setup)(MemberWork&, AnchorRule&);
    std::array<int32_t, 9> counts;  // layer 0
    std::array<int32_t, 2> carry;   // [0], [2]
};

// 4-D25 / 2-D25 / 4-D25, both neighbours 4-D25 at the shared ends, the next one 4/2/4.
void Standard(MemberWork& m) {
    m.TopBars = {test::Bars(kD25, 4), test::Bars(kD25, 2), test::Bars(kD25, 4)};
    m.PrevTopBars = {kD25, 0, 4, 0};
    m.NextTopBars = m.NextTopBarsFar = {kD25, 0, 4, 0};
    m.NextTopBarsCentre = {kD25, 0, 2, 0};
}

TEST_F(TopBarsTest, GroupsFollowTheAnchorageRuleOfAdjacentGirders) {
    const GroupCase cases[] = {
        // T 2, extras 2 and 2, the neighbours take all: AL = AR = XL = XR = 0.
        {"continuous", [](MemberWork& m, AnchorRule&) { Standard(m); }, {2, 0, 0, 0, 2, 0, 0, 2, 0}, {0, 0}},
        // Previous top 0.5 m higher: AL = 2, XL = 2.
        {"previous higher",
         [](MemberWork& m, AnchorRule&) {
             Standard(m);
             m.PrevTopLevel = 0.5f;
         },
         {0, 0, 2, 0, 0, 2, 0, 2, 0},
         {0, 0}},
        {"no previous girder",
         [](MemberWork& m, AnchorRule&) {
             Standard(m);
             m.PrevGirderName.clear();
         },
         {0, 0, 2, 0, 0, 2, 0, 2, 0},
         {0, 0}},
        // No next girder: everything anchored at the far end as well.
        {"last span",
         [](MemberWork& m, AnchorRule&) {
             Standard(m);
             m.PrevGirderName.clear();
             m.NextGirderName.clear();
             m.NextTopBars = m.NextTopBarsCentre = m.NextTopBarsFar = {};
         },
         {0, 2, 0, 0, 0, 2, 0, 0, 2},
         {0, 0}},
        // Another diameter in the previous girder: its bars do not continue.
        {"previous other diameter",
         [](MemberWork& m, AnchorRule&) {
             Standard(m);
             m.PrevTopBars = {kD29, 0, 4, 0};
         },
         {0, 0, 2, 0, 0, 2, 0, 2, 0},
         {0, 0}},
        // D / 6 = 0.1 m: rule 1 anchors at a difference of 0.1, rule 2 does not.
        {"rule 1 at D/n",
         [](MemberWork& m, AnchorRule& r) {
             Standard(m);
             m.PrevTopLevel = 0.1f;
             m.StartEndSize = m.EndEndSize = 0.6f;
             r.Rule = 1;
         },
         {0, 0, 2, 0, 0, 2, 0, 2, 0},
         {0, 0}},
        {"rule 2 at D/n",
         [](MemberWork& m, AnchorRule& r) {
             Standard(m);
             m.PrevTopLevel = 0.1f;
             m.StartEndSize = m.EndEndSize = 0.6f;
             r.Rule = 2;
         },
         {2, 0, 0, 0, 2, 0, 0, 2, 0},
         {0, 0}},
        // 0.05 m off both neighbours: offset at the start (0.01), in line at the far end (0.1).
        {"offset",
         [](MemberWork& m, AnchorRule&) {
             Standard(m);
             m.AxisOffset = 0.05f;
             m.FaceOffsetMinus = -0.15f;
             m.FaceOffsetPlus = 0.25f;
             m.PrevFaceOffsetMinus = m.NextFaceOffsetMinus = -0.2f;
             m.PrevFaceOffsetPlus = m.NextFaceOffsetPlus = 0.2f;
         },
         {0, 0, 2, 0, 0, 2, 0, 2, 0},
         {0, 0}},
        // Both layers D25 at every position merge into 4 bars of layer 1.
        {"equal diameters merge",
         [](MemberWork& m, AnchorRule&) {
             Standard(m);
             m.TopBars = {test::Bars(kD25, 2, kD25, 2), test::Bars(kD25, 1, kD25, 1),
                          test::Bars(kD25, 2, kD25, 2)};
         },
         {2, 0, 0, 0, 2, 0, 0, 2, 0},
         {0, 0}},
        // The next girder 6/2/2 takes 2 through bars: 2 of the 4 are carried.
        {"next girder takes fewer",
         [](MemberWork& m, AnchorRule&) {
             m.TopBars = {test::Bars(kD25, 4), test::Bars(kD25, 4), test::Bars(kD25, 6)};
             m.PrevTopBars = {kD25, 0, 4, 0};
             m.NextTopBars = {kD25, 0, 6, 0};
             m.NextTopBarsCentre = m.NextTopBarsFar = {kD25, 0, 2, 0};
         },
         // T 4, far extra 2; next c = 6 >= 4 + 2: AR = XR = 0; NextThroughCount 2, NextNearExtra 4.
         {4, 0, 0, 0, 0, 0, 0, 2, 0},
         {2, 0}},
    };
    for (const GroupCase& c : cases) {
        w->Member = MemberWork{};
        w->Member.MemberName = "G1";
        w->Member.PrevGirderName = "G0";
        w->Member.NextGirderName = "G2";
        AnchorRule rule;
        c.setup(w->Member, rule);
        PrepareTopBarGroups(*w, rule);
        std::array<int32_t, 9> counts{};
        for (std::size_t g = 0; g < 9; ++g) counts[g] = w->Member.TopBarGroupCount[g][0];
        EXPECT_EQ(counts, c.counts) << c.what;
        EXPECT_EQ(w->Member.TopBarCarryOver[0], c.carry[0]) << c.what;
        EXPECT_EQ(w->Member.TopBarCarryOver[2], c.carry[1]) << c.what;
        EXPECT_EQ(w->Member.TopBarGroupCount[0][1], 0) << c.what;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TopBarsTest, BottomGroupsCompareTheBottomLevels) {
    MemberWork& m = w->Member;
    m.BottomBars = {test::Bars(kD25, 3), test::Bars(kD25, 3), test::Bars(kD25, 3)};
    m.PrevBottomBars = m.NextBottomBars = m.NextBottomBarsCentre = m.NextBottomBarsFar = {kD25, 0, 3, 0};
    m.BottomLevelStart = m.BottomLevelEnd = -0.8f;
    m.PrevBottomLevel = -0.8f;
    m.NextBottomLevel = -1.0f;  // 0.2 m lower at the far end: anchored there
    PrepareBottomBarGroups(*w, AnchorRule{});
    EXPECT_EQ(m.BottomBarGroupCount[kThroughAnchoredRight][0], 3);
    EXPECT_EQ(m.BottomBarGroupCount[kThroughContinuous][0], 0);
    EXPECT_EQ(m.TopBarGroupCount[kThroughContinuous][0], 0);
}

TEST_F(TopBarsTest, ALayerOutOfTheTablesIsEmptyAndReportedOncePerFloor) {
    MemberWork& m = w->Member;
    m.MemberName = "G1";
    m.TopBars = {test::Bars(101, 2, kD25, 2), test::Bars(kD25, -1), test::Bars(kD25, 2)};
    PrepareTopBarGroups(*w, AnchorRule{});
    PrepareTopBarGroups(*w, AnchorRule{});
    for (std::size_t g = 0; g < 9; ++g) EXPECT_EQ(m.TopBarGroupCount[g][0], 0) << g;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(kGirderBarLayerMessage), std::string::npos);
}

TEST_F(TopBarsTest, FullAnchorageComesFromTheNamePageOfTheName) {
    const std::size_t flag = kBeamFields.fullAnchor;
    shiyo->Rules.PageName(ShiyoPage::Beam, 0, 1) = "GX";
    Rule(ShiyoPage::Beam, 9, 1).SetFlag(flag, 1);
    Rule(ShiyoPage::GroundBeam, 9, 0).SetFlag(kGroundBeamFields.fullAnchor, 1);
    EXPECT_EQ(IsGirderFullyAnchored(*w, ""), 1);
    EXPECT_EQ(IsGirderFullyAnchored(*w, "GX1"), 1);
    EXPECT_EQ(IsGirderFullyAnchored(*w, "G1"), 0);
    EXPECT_EQ(IsGirderFullyAnchored(*w, "FG1"), 1);
    EXPECT_EQ(w->Setup.ShiyoKind, static_cast<int32_t>(ShiyoPage::Beam));
}

// ---------------------------------------------------------------------------------------------
// Anchorage texts and walls

TEST_F(TopBarsTest, AnchorageTextsFillTheNeighboursSlotsAndThoseOfThisGirder) {
    ShiyoRule& g = Rule(ShiyoPage::GroundBeam);
    g.SetText(kGroundBeamFields.range, "l/3");
    g.SetText(kGroundBeamFields.extra, "25d");
    g.SetText(kGroundBeamFields.extra + kSlot, "5d");
    LoadAnchorageTexts(*w, "FG2", kD25);  // this girder is a beam (kind 2)
    const auto& t = w->Member.TopRangeTexts;
    EXPECT_EQ(t[0], "l/3");
    EXPECT_EQ(t[6], "25d");
    EXPECT_EQ(t[7], "5d");
    EXPECT_EQ(t[8], "25d");
    EXPECT_EQ(t[9], "5d");
    LoadAnchorageTexts(*w, "G2", kD25);
    EXPECT_EQ(t[0], "l/4");
    EXPECT_EQ(t[1], "*");
    EXPECT_EQ(t[2], "l/5");
    EXPECT_EQ(t[6], "25d");  // the ground-beam slots stay
    EXPECT_EQ(t[8], "20d");
    EXPECT_EQ(t[9], "12d");
}

TEST_F(TopBarsTest, TheThickestWallOnAnotherLineMeetsTheNode) {
    CalcFloorPlan& plan = plans->Floors[1];
    plan.PlanPoints.resize(4);
    const auto wall = [&](int32_t a, int32_t b, const char* name) {
        PlanSpanRecord r;
        r.Span.WallStart = a;
        r.Span.WallEnd = b;
        r.Span.WallName.Set(name);
        plan.PlanSpans.push_back(r);
    };
    // Line 0 (the girder's): a wall ending at node 1; line 1: W15 running 2 -> 1 -> 3 through
    // node 1 (its second span is named by the run's first); line 2: W20 and a wall not listed.
    wall(0, 1, "W30");
    wall(2, 1 - 10000, "W15");
    wall(1 - 10000, 3, "");
    wall(1, 2, "W20");
    wall(3, 1, "W99");
    plans->FszData[1].SpansPerLine = {1, 2, 2};
    for (auto [name, t] : {std::pair{"W15", 0.15f}, {"W20", 0.20f}, {"W30", 0.30f}}) {
        WallLstRecord r;
        r.Name.text = name;
        r.TopThickness = t;
        lists->Walls.push_back(r);
    }
    w->Member.FirstSpan = 0;
    EXPECT_FLOAT_EQ(MaxMemberSizeAtNode(s, 1), 0.20f);
    EXPECT_FLOAT_EQ(MaxMemberSizeAtNode(s, 0), kNoWallAtNode);  // only the own line's wall
    EXPECT_FLOAT_EQ(MaxMemberSizeAtNode(s, 3), 0.15f);
    plans->FszData[1].SpansPerLine = {3, 2};
    lists->Walls.clear();
    EXPECT_FLOAT_EQ(MaxMemberSizeAtNode(s, 2), 0.0f);  // W20 is not listed
}

// ---------------------------------------------------------------------------------------------
// Rows

struct RowCase {
    const char* what;
    int32_t dia, bars, pieces;
    float span, next;
    bool hook;
    test::BarRowText row;
};

TEST_F(TopBarsTest, ThroughBarRowsGetHooksLapsOrWeldsByLength) {
    const RowCase cases[] = {
        // 3.00 + 0.60 + 2.50 = 6.10 < 12 m: no joint of its own, one more at the next girder.
        {"lapped",
         kD25,
         4,
         1,
         6,
         5,
         false,
         {"上主筋/通し筋", "3.00+0.60+2.50+1.00*1.00", "=7.10*4*1", "", "28.40"}},
        {"hooked, two pieces",
         kD25,
         4,
         2,
         6,
         5,
         true,
         {"上主筋/通し筋", "3.00+0.60+2.50+0.25*2+1.00*1.00", "=7.60*4*2", "", "60.80"}},
        // D29 is welded: no lap, the weld count 2 bars x 1 joint.
        {"welded",
         kD29,
         2,
         1,
         6,
         5,
         false,
         {"上主筋/通し筋", "3.00+0.60+2.50", "=6.10*2*1", "2.00", "12.20"}},
        // 10.00 + 0.60 + 5.00 = 15.60 m: one joint of its own.
        {"long",
         kD25,
         4,
         1,
         20,
         10,
         false,
         {"上主筋/通し筋", "10.00+0.60+5.00+1.00*2.00", "=17.60*4*1", "", "70.40"}},
    };
    for (const RowCase& c : cases) {
        w->Member.RowNo = 0;
        w->Member.SpanL = c.span;
        w->Member.NextClearLength = c.next;
        w->Member.MemberPieces = c.pieces;
        Rule(ShiyoPage::Beam).SetFlag(kBeamFields.hookFlags, c.hook ? 1 : 0);
        Group(kThroughContinuous, c.dia, c.bars);
        Run();
        EXPECT_EQ(Rows(), std::vector<test::BarRowText>{c.row}) << c.what;
        EXPECT_EQ(w->MemoWork.BarDias[0].Text(), c.dia == kD25 ? "D25" : "D29") << c.what;
    }
}

// Loop B: 0.5 x 6 = 3.00, the column 0.60, the next girder's outer range l/4 with its L 4.0 =
// 1.00 and its end-top bar 20d = 0.50; L rows start 3.25, S rows 2.75, lapped once (1.00).
TEST_F(TopBarsTest, CarriedBarsAlternateBetweenLAndSRowsAlongTheSpanLine) {
    MemberWork& m = w->Member;
    StartGirderSpanLine(*w, 0);
    Group(kThroughContinuous, kD25, 5);
    m.TopBarCarryOver[0] = 5;
    Run();  // counter 0, even: L 2, S 3
    const test::BarRowText l2{"上主筋/通し+端部筋L", "3.25+0.60+1.00+0.50+1.00*1.00", "=6.35*2*1", "",
                              "12.70"};
    const test::BarRowText s3{"上主筋/通し+端部筋S", "2.75+0.60+1.00+0.50+1.00*1.00", "=5.85*3*1", "",
                              "17.55"};
    EXPECT_EQ(Rows(), (std::vector<test::BarRowText>{l2, s3}));
    EXPECT_EQ(w->Setup.StaggerCountB, 5);

    // Same line, counter 5, odd: 1 bar gives S 0, L 1.
    m.RowNo = 0;
    m.FirstSpan = 1;
    StartGirderSpanLine(*w, 0);
    Group(kThroughContinuous, kD25, 1);
    m.TopBarCarryOver[0] = 1;
    Run();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].name, "上主筋/通し+端部筋L");

    // A new line starts the counter again: even, L 0, S 1.
    m.RowNo = 0;
    m.FirstSpan = 2;
    StartGirderSpanLine(*w, 1);
    Run();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].name, "上主筋/通し+端部筋S");
    EXPECT_EQ(w->Setup.StaggerCountB, 1);
}

// A carry-over larger than group 0 (group 2 shares it) writes group 0's bars once.
TEST_F(TopBarsTest, CarriedBarsAreCountedOnce) {
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, 1);
    Group(kThroughContinuous, kD25, 2);
    Group(kThroughAnchoredLeft, kD25, 3);
    w->Member.TopBarCarryOver[0] = 4;
    Run();
    // Loop B 2 bars, loop E the other 2 carried, loop D the third bar of group 2 (no main
    // anchorage text here: 0.00).
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0].name, "上主筋/通し筋+端部筋");
    EXPECT_EQ(Rows()[0].count, "=6.10*2*1");
    EXPECT_EQ(Rows()[1].name, "上主筋/左アンカ伸筋");
    EXPECT_EQ(Rows()[1].count, "=9.10*1*1");
    EXPECT_EQ(Rows()[2].name, "上主筋/左ア伸筋+端部");
    EXPECT_EQ(Rows()[2].count, "=8.60*2*1");
}

// The end bars: start (A, outer) range l/4 = 1.50, far end (C, inner) l/5 = 1.20, end-top 20d
// = 0.50, centre-top 12d = 0.30; anchorage 30d = 0.75 outer, 20d = 0.50 inner. Hook rows off,
// short bars: no laps.
TEST_F(TopBarsTest, EndAndCentreTopBars) {
    Rule(ShiyoPage::Beam).SetText(kBeamFields.anchor, "35d");
    Rule(ShiyoPage::Beam).SetText(kBeamFields.anchor + kSlot, "25d");
    Group(kLeftExtraAnchored, kD25, 2);
    Group(kRightExtraAnchored, kD25, 2);
    Group(kRightExtraContinuous, kD25, 3);
    w->Member.TopBarCarryOver[2] = 1;
    Group(kCentreExtra, kD25, 2);
    Run();
    const std::vector<test::BarRowText> expected{
        {"上端部/左アンカ筋", "0.75+1.50+0.50", "=2.75*2*1", "", "5.50"},
        {"上端部/右アンカ筋", "0.50+1.20+0.50", "=2.20*2*1", "", "4.40"},
        // own end-top and range, the column, the next girder's outer range (L 4.0) and end-top.
        {"上端部/右通し筋", "0.50+1.20+0.60+1.00+0.50", "=3.80*2*1", "", "7.60"},
        // counter A 0, even: S 0, L 1 to 4.0 x 0.5 + 0.25.
        {"上端部/右端部+主筋L", "0.50+1.20+0.60+2.25", "=4.55*1*1", "", "4.55"},
        // "*": 6.00 - 1.50 - 1.20.
        {"上中央/トップ筋", "0.30+3.30+0.30", "=3.90*2*1", "", "7.80"},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(w->Setup.StaggerCountA, 1);
    // Published for the later bar families: the main rows chosen at each end.
    EXPECT_EQ(w->Member.TopAnchorTexts[0], "35d");
    EXPECT_EQ(w->Member.TopAnchorTexts[kGradeColumns + 0], "25d");
}

TEST_F(TopBarsTest, AHaunchStandsForTheEndZone) {
    w->Member.HaunchTextStart = "1.1";
    Group(kLeftExtraAnchored, kD25, 2);
    Run(1);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].formula, "0.75+1.10");
    EXPECT_FLOAT_EQ(w->Member.HaunchLengthStart, 1.1f);
}

TEST_F(TopBarsTest, AFlaggedMarkerMakesASpecialSpecEndRow) {
    Rule(ShiyoPage::Beam).SetText(kBeamFields.anchor + BeamFields::TopBarOffset, "30d+N1");
    shiyo->EG[0].Rows[0].Markers[1] = 1;
    shiyo->Markers[1] = "ANCHOR";
    Group(kLeftExtraAnchored, kD25, 2);
    Run();
    ASSERT_EQ(Rows().size(), 1u);
    // "#ANCHOR/上端部左定着筋" is 22 bytes: cut to 20.
    EXPECT_EQ(Rows()[0].name, "#ANCHOR/上端部左定着");
    EXPECT_EQ(Rows()[0].formula, "0.75+1.50+0.50");
    EXPECT_EQ(test::CountRecordsOf(w->HonsuList),
              (std::vector<test::CountRecord>{{1, kD25, 2, "上端部/左アンカ筋　外端"}}));
    ASSERT_EQ(w->SpecialSpecList.size(), 1u);
    const SpecialSpecBarRecord& r = w->SpecialSpecList[0];
    EXPECT_EQ(r.BarName.Text(), "G1");
    EXPECT_EQ(r.Marker, 1);
    EXPECT_EQ(r.BarCount, 2);
    EXPECT_EQ(r.Formula.Text(), "0.75+1.50+0.50");
}

TEST_F(TopBarsTest, AWideColumnTakesItsOwnAnchorage) {
    shiyo->BigColumn.Beam[0] = "0.5";  // 0.6 m columns count as wide
    Rule(ShiyoPage::Beam).SetText(kBeamFields.anchor + BeamFields::TopBarOffset + 6 * kSlot, "0.3");
    Group(kLeftExtraAnchored, kD25, 2);
    Run();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].formula, "0.30+1.50+0.50");
}

// Group 1: anchorage 24d = 0.60 at both ends (column outer at the start, inner at the far end)
// over a clear length of 5.40.
struct AnchoredBothTest : TopBarsTest {
    AnchoredBothTest() {
        w->Member.SpanL = 5.4f;
        Anchors("24d", "24d");
        shiyo->EG[0].Rows[0].Markers[1] = 1;
        shiyo->EG[0].Rows[0].Upper = "0.5";
        shiyo->Markers[1] = "AP";
        Group(kThroughAnchoredBoth, kD25, 3);
    }
    void Anchors(const char* start, const char* end) {
        Rule(ShiyoPage::Beam).SetText(kBeamFields.anchor, start);
        Rule(ShiyoPage::Beam).SetText(kBeamFields.anchor + kSlot, end);
    }
};

TEST_F(AnchoredBothTest, ABarWithinOneStockLengthIsOneRowWithoutJoints) {
    Group(kThroughAnchoredBoth, kD25, 4);
    Run();
    EXPECT_EQ(
        Rows(),
        (std::vector<test::BarRowText>{{"上主筋/両アンカ筋", "0.60+5.40+0.60", "=6.60*4*1", "", "26.40"}}));
    // 0.60 + 11.00 + 0.60 is longer than 12 m: not one piece.
    w->Member.RowNo = 0;
    w->Member.SpanL = 11.0f;
    Run();
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows()[0].name, "上主筋/左アンカ筋L");
}

// A start marker with the special length 0.5: the start anchorage and its special length 1.10
// come off the bar. Counter A 0 (even): L 2, S 1 of the end rows, a quarter metre longer and
// shorter; then counter A 3 (odd): L 1, S 2 of the right-anchored piece 0.60 + 5.40 - 1.10 =
// 4.90, counted on counter B. Each piece is lapped once by half a lap (1.00 x 0.50).
TEST_F(AnchoredBothTest, AStartMarkerGivesSpecialEndRowsAndTheRightAnchoredPiece) {
    Anchors("24d+N1", "24d");
    Run();
    const std::vector<test::BarRowText> expected{
        {"#AP/上主筋左定着筋L", "0.60+0.75+1.00*0.50", "=1.85*2*1", "", "3.70"},
        {"#AP/上主筋左定着筋S", "0.60+0.25+1.00*0.50", "=1.35*1*1", "", "1.35"},
        {"上主筋/右アンカ筋L", "5.15+0.60+1.00*0.50", "=6.25*1*1", "", "6.25"},
        {"上主筋/右アンカ筋S", "4.65+0.60+1.00*0.50", "=5.75*2*1", "", "11.50"},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(w->Setup.StaggerCountA, 3);
    EXPECT_EQ(w->Setup.StaggerCountB, 3);
    EXPECT_EQ(test::CountRecordsOf(w->HonsuList),
              (std::vector<test::CountRecord>{{1, kD25, 3, "上主筋左定着　外端"}}));
    ASSERT_EQ(w->SpecialSpecList.size(), 2u);
    EXPECT_EQ(w->SpecialSpecList[0].Formula.Text(), "0.60+0.75");
    EXPECT_EQ(w->SpecialSpecList[1].BarCount, 1);
}

// Markers at both ends, one row per piece: the far end's special length goes before its
// anchorage; the centre piece 6.60 - 1.10 - 1.10 has a cut at both ends (1.00 x 1.00).
TEST_F(AnchoredBothTest, MarkersAtBothEndsGiveACentrePiece) {
    Anchors("24d+N1", "24d+N1");
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, 1);
    Run();
    const std::vector<test::BarRowText> expected{
        {"#AP/上主筋左定着筋", "0.60+0.50+1.00*0.50", "=1.60*3*1", "", "4.80"},
        {"上主筋/中央", "4.40+1.00*1.00", "=5.40*3*1", "", "16.20"},
        {"#AP/上主筋右定着筋", "0.50+0.60+1.00*0.50", "=1.60*3*1", "", "4.80"},
    };
    EXPECT_EQ(Rows(), expected);
}

// Group 1 bars longer than a stock length: the layer's rows and counter A after them.
struct LongBar {
    const char *start, *end;  // anchorage texts
    float span;
    int32_t dia, bars, pieces;
    int32_t longest;  // stock index of the diameter: 17 is 12 m, 5 is 6 m, 0 is 3.5 m
    bool noStagger, hook;
};
struct LongBarCase {
    const char* what;
    LongBar bar;
    std::vector<test::BarRowText> rows;
    int32_t counterA;
};

struct LongAnchoredTest : AnchoredBothTest {
    ~LongAnchoredTest() override { Defaults().TeiRange[1][kD25] = 17; }
    void Check(const LongBarCase& k) {
        const LongBar& c = k.bar;
        w->Member.RowNo = 0;
        w->Member.SpanL = c.span;
        w->Member.MemberPieces = c.pieces;
        w->Setup.StaggerLine = -1;
        StartGirderSpanLine(*w, 0);  // a new span line: the counters start at 0
        Defaults().TeiRange[1][static_cast<std::size_t>(c.dia)] = c.longest;
        Anchors(c.start, c.end);
        Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, c.noStagger ? 1 : 0);
        Rule(ShiyoPage::Beam).SetFlag(kBeamFields.hookFlags, c.hook ? 1 : 0);
        Group(kThroughAnchoredBoth, c.dia, c.bars);
        Run();
        EXPECT_EQ(Rows(), k.rows) << k.what;
        EXPECT_EQ(w->Setup.StaggerCountA, k.counterA) << k.what;
        EXPECT_EQ(w->Setup.StaggerCountB, 0) << k.what;
    }
};

// Without markers the bar is cut at mid-span: each half lapped by half a lap (1.00 x 0.50),
// the weld of the cut counted on the right half. Staggered halves end a quarter metre either
// side; the left pair splits by counter A and adds the layer to it, the right pair splits by
// the new parity.
TEST_F(LongAnchoredTest, ABarLongerThanAStockLengthIsCutAtMidSpan) {
    const LongBarCase cases[] = {
        // 0.60 + 11.00 + 0.60 = 12.20 > 12: halves of 5.50.
        {"one row per half",
         {"24d", "24d", 11, kD25, 3, 1, 17, true, false},
         {{"上主筋/左アンカ筋", "0.60+5.50+1.00*0.50", "=6.60*3*1", "", "19.80"},
          {"上主筋/右アンカ筋", "5.50+0.60+1.00*0.50", "=6.60*3*1", "", "19.80"}},
         0},
        // Counter 0: L 2, S 1; counter 3: L 1, S 2.
        {"staggered",
         {"24d", "24d", 11, kD25, 3, 1, 17, false, false},
         {{"上主筋/左アンカ筋L", "0.60+5.75+1.00*0.50", "=6.85*2*1", "", "13.70"},
          {"上主筋/左アンカ筋S", "0.60+5.25+1.00*0.50", "=6.35*1*1", "", "6.35"},
          {"上主筋/右アンカ筋L", "5.75+0.60+1.00*0.50", "=6.85*1*1", "", "6.85"},
          {"上主筋/右アンカ筋S", "5.25+0.60+1.00*0.50", "=6.35*2*1", "", "12.70"}},
         3},
        // One bar: the rows of no bars are written all the same.
        {"one bar staggered",
         {"24d", "24d", 11, kD25, 1, 1, 17, false, false},
         {{"上主筋/左アンカ筋L", "0.60+5.75+1.00*0.50", "=6.85*1*1", "", "6.85"},
          {"上主筋/左アンカ筋S", "0.60+5.25+1.00*0.50", "=6.35*0*1", "", "0.00"},
          {"上主筋/右アンカ筋L", "5.75+0.60+1.00*0.50", "=6.85*0*1", "", "0.00"},
          {"上主筋/右アンカ筋S", "5.25+0.60+1.00*0.50", "=6.35*1*1", "", "6.35"}},
         1},
        // 11.70 fits, the hooks (0.25 x 2) make it 12.20; every half carries them.
        {"hooked",
         {"24d", "24d", 10.5f, kD25, 2, 1, 17, true, true},
         {{"上主筋/左アンカ筋", "0.60+5.25+0.25*2+1.00*0.50", "=6.85*2*1", "", "13.70"},
          {"上主筋/右アンカ筋", "5.25+0.60+0.25*2+1.00*0.50", "=6.85*2*1", "", "13.70"}},
         0},
        // D29 is welded; 24d = 0.70. Halves of 12.50 make 13.20, one joint of their own:
        // 2 bars x 1 x 2 pieces on the left, 2 x 2 x 2 on the right.
        {"welded, two pieces",
         {"24d", "24d", 25, kD29, 2, 2, 17, true, false},
         {{"上主筋/左アンカ筋", "0.70+12.50", "=13.20*2*2", "4.00", "52.80"},
          {"上主筋/右アンカ筋", "12.50+0.70", "=13.20*2*2", "8.00", "52.80"}},
         0},
        // 6 m stock: 8.55 is cut; 7.35 / 2 = 3.675 gives 3.93 and 3.43, rounded up.
        {"rounded halves",
         {"24d", "24d", 7.35f, kD25, 2, 1, 5, false, false},
         {{"上主筋/左アンカ筋L", "0.60+3.93+1.00*0.50", "=5.03*1*1", "", "5.03"},
          {"上主筋/左アンカ筋S", "0.60+3.43+1.00*0.50", "=4.53*1*1", "", "4.53"},
          {"上主筋/右アンカ筋L", "3.93+0.60+1.00*0.50", "=5.03*1*1", "", "5.03"},
          {"上主筋/右アンカ筋S", "3.43+0.60+1.00*0.50", "=4.53*1*1", "", "4.53"}},
         2},
    };
    for (const LongBarCase& c : cases) Check(c);
}

// A lap of the depth: the left halves take the start's (0.90), the right L row the centre's
// (0.80) and the right S row the end's (1.00).
TEST_F(LongAnchoredTest, TheHalvesLapWithTheLettersOfTheirEnd) {
    Rule(ShiyoPage::Beam).SetText(shiyo_field::Lap, "h");
    w->Member.DepthStart = 0.9f;
    w->Member.DepthEnd = 1.0f;
    w->Member.SpanL = 11.0f;
    Group(kThroughAnchoredBoth, kD25, 2);
    Run();
    std::vector<std::string> formulas;
    for (const test::BarRowText& r : Rows()) formulas.push_back(r.formula);
    EXPECT_EQ(formulas, (std::vector<std::string>{"0.60+5.75+0.90*0.50", "0.60+5.25+0.90*0.50",
                                                  "5.75+0.60+0.80*0.50", "5.25+0.60+1.00*0.50"}));
}

// With a marker the special-spec ends (0.50 past the anchorage, 1.10 with it) have their
// rows and the rest is cut into stock lengths. Both ends marked: equal pieces. One end: stock
// lengths and a last piece anchored at the other end (its anchorage + span / 4 at least).
TEST_F(LongAnchoredTest, AMarkedBarLongerThanAStockLengthIsCutIntoStockLengths) {
    const LongBarCase cases[] = {
        // 28.20 - 2.20 = 26.00: 3 pieces of 8.667, 3 x 2 bars, a cut at both ends.
        {"both ends marked",
         {"24d+N1", "24d+N1", 27, kD25, 2, 1, 17, true, false},
         {{"#AP/上主筋左定着筋", "0.60+0.50+1.00*0.50", "=1.60*2*1", "", "3.20"},
          {"上主筋/中央", "8.667+1.00*1.00", "=9.67*6*1", "", "58.02"},
          {"#AP/上主筋右定着筋", "0.50+0.60+1.00*0.50", "=1.60*2*1", "", "3.20"}},
         0},
        // D29 welded, 24d = 0.70: 28.40 - 2.40 = 26.00 again. The centre pieces count their
        // welds for both pieces of the member: 6 x 1 x 2.
        {"both ends marked, welded, two pieces",
         {"24d+N1", "24d+N1", 27, kD29, 2, 2, 17, true, false},
         {{"#AP/上主筋左定着筋", "0.70+0.50", "=1.20*2*2", "0.00", "4.80"},
          {"上主筋/中央", "8.667", "=8.67*6*2", "12.00", "104.04"},
          {"#AP/上主筋右定着筋", "0.50+0.70", "=1.20*2*2", "4.00", "4.80"}},
         0},
        // 21.20 - 1.10 = 20.10: one stock length and 8.10 >= 0.60 + 5.00; the anchored piece
        // 8.10 - 0.60. The 12.00 piece has a joint of its own, plus one.
        {"start marked",
         {"24d+N1", "24d", 20, kD25, 3, 1, 17, true, false},
         {{"#AP/上主筋左定着筋", "0.60+0.50+1.00*0.50", "=1.60*3*1", "", "4.80"},
          {"上主筋/中央", "12.00+1.00*2.00", "=14.00*3*1", "", "42.00"},
          {"上主筋/右アンカ筋", "7.50+0.60+1.00*0.50", "=8.60*3*1", "", "25.80"}},
         0},
        // The same bar marked at the far end, staggered: 8.10 - 0.25 still holds 5.60. Left
        // pair by counter 0 (L 2, S 1), the centre lapped PieceCount - 1 times, the end rows
        // by counter 3 (L 1, S 2) with 0.75 and 0.25 before the anchorage.
        {"end marked, staggered",
         {"24d", "24d+N1", 20, kD25, 3, 1, 17, false, false},
         {{"上主筋/左アンカ筋L", "0.60+7.75+1.00*0.50", "=8.85*2*1", "", "17.70"},
          {"上主筋/左アンカ筋S", "0.60+7.25+1.00*0.50", "=8.35*1*1", "", "8.35"},
          {"上主筋/中央", "12.00+1.00*1.00", "=13.00*3*1", "", "39.00"},
          {"#AP/上主筋右定着筋L", "0.75+0.60+1.00*0.50", "=1.85*1*1", "", "1.85"},
          {"#AP/上主筋右定着筋S", "0.25+0.60+1.00*0.50", "=1.35*2*1", "", "2.70"}},
         6},
        // D29 welded, two pieces: 21.40 - 1.20 = 20.20, last piece 8.20 - 0.70 = 7.50. The
        // centre's welds are its cuts, 2 bars x 1 x 2, not its own joint; the right pair
        // splits by counter 2 and leaves it.
        {"start marked, staggered, welded",
         {"24d+N1", "24d", 20, kD29, 2, 2, 17, false, false},
         {{"#AP/上主筋左定着筋L", "0.70+0.75", "=1.45*1*2", "0.00", "2.90"},
          {"#AP/上主筋左定着筋S", "0.70+0.25", "=0.95*1*2", "0.00", "1.90"},
          {"上主筋/中央", "12.00", "=12.00*2*2", "4.00", "48.00"},
          {"上主筋/右アンカ筋L", "7.75+0.70", "=8.45*1*2", "2.00", "16.90"},
          {"上主筋/右アンカ筋S", "7.25+0.70", "=7.95*1*2", "2.00", "15.90"}},
         2},
        // 6 m stock, 13.00 - 1.00 = 12.00: two stock lengths leave 0, short of 0.50 + 3.00.
        // The last piece is one stock length (6.00 - 0.50, one joint at exactly 6 m) and the
        // two centre pieces share the other 6.00.
        {"last piece too short",
         {"0.5+N1", "0.5", 12, kD25, 2, 1, 5, true, false},
         {{"#AP/上主筋左定着筋", "0.50+0.50+1.00*0.50", "=1.50*2*1", "", "3.00"},
          {"上主筋/中央", "3.00+1.00*1.00", "=4.00*4*1", "", "16.00"},
          {"上主筋/右アンカ筋", "5.50+0.50+1.00*1.50", "=7.50*2*1", "", "15.00"}},
         0},
        // Only the hooks (0.25 x 2) make it longer than 6 m: 0.50 + 0.40 + 5.70 - 1.00 = 5.60
        // is one piece, short of 5.70 + 0.10, and keeps the whole rest: 5.60 - 5.70. The
        // centre row has no bars.
        {"one piece",
         {"0.5+N1", "5.7", 0.4f, kD25, 1, 1, 5, true, true},
         {{"#AP/上主筋左定着筋", "0.50+0.50+1.00*0.50", "=1.50*1*1", "", "1.50"},
          {"上主筋/中央", "5.60+1.00*1.00", "=6.60*0*1", "", "0.00"},
          {"上主筋/右アンカ筋", "-0.10+5.70+0.25*2+1.00*1.50", "=7.60*1*1", "", "7.60"}},
         0},
        // 3.5 m stock, 400.00: 101 stock lengths and the rest, short of 0.50 + 100.00; the
        // last piece is 3.50 and the 101 centre pieces share 396.50 (3.93, a joint each).
        {"the most pieces",
         {"0.5+N1", "0.5", 400, kD25, 1, 1, 0, true, false},
         {{"#AP/上主筋左定着筋", "0.50+0.50+1.00*0.50", "=1.50*1*1", "", "1.50"},
          {"上主筋/中央", "3.93+1.00*2.00", "=5.93*101*1", "", "598.93"},
          {"上主筋/右アンカ筋", "3.00+0.50+1.00*1.50", "=5.00*1*1", "", "5.00"}},
         0},
    };
    for (const LongBarCase& c : cases) Check(c);
}

// The engine on one floor: G1 alone over 14 m between 0.6 m columns, 4-D25 on top, anchored
// 24d = 0.60 at both ends (no neighbour girder) over the clear length 13.40: 14.60 is longer
// than 12 m and is cut at 6.70. Counter 0 and then 4: L 2, S 2 on both sides.
TEST(LongTopBarsFloorTest, AGirderLongerThanAStockLengthIsCutAtMidSpan) {
    test::GirderEngineWindow run;
    test::SetBarTable();
    for (auto& longest : Defaults().TeiRange[1]) longest = 17;  // 12 m
    test::AddGirderLine(run.menu, {0.0f, 14.0f}, {"G1"}, false);
    run.menu.Lists.Lists.Girders[1][0].Rows[0] = run.menu.Lists.Lists.Girders[1][0].Rows[1] =
        run.menu.Lists.Lists.Girders[1][0].Rows[2] = test::Bars(kD25, 4);
    ShiyoData& shiyo = run.menu.Shiyo.Shiyo;
    ShiyoRule& r = shiyo.Rules.At(ShiyoPage::Beam, 0, 0, 0);
    r.SetText(shiyo_field::Lap, "40d");
    for (int row : kBeamAnchorOfRow)
        r.SetText(kBeamFields.anchor + static_cast<std::size_t>(row) * kSlot, "24d");
    shiyo.BigColumn.Beam[0] = "1.0";
    run.Run();

    ASSERT_EQ(run.menu.Work->MemoList.size(), 1u);
    const MemoBlock& memo = run.menu.Work->MemoList[0];
    EXPECT_EQ(test::BarRowsOf(memo, 5),
              (std::vector<test::BarRowText>{
                  {"上主筋/左アンカ筋L", "0.60+6.95+1.00*0.50", "=8.05*2*1", "", "16.10"},
                  {"上主筋/左アンカ筋S", "0.60+6.45+1.00*0.50", "=7.55*2*1", "", "15.10"},
                  {"上主筋/右アンカ筋L", "6.95+0.60+1.00*0.50", "=8.05*2*1", "", "16.10"},
                  {"上主筋/右アンカ筋S", "6.45+0.60+1.00*0.50", "=7.55*2*1", "", "15.10"},
                  {"", "", "", "", ""}}));
    EXPECT_TRUE(run.messages.shown.empty());
}

// Group 3 from mid-span (5.40 / 2 = 2.70) to the far-end anchorage 0.60, half a lap each.
// Counter B 0 (even): L 1 bar, S 2 bars, both counted on B.
TEST_F(AnchoredBothTest, BarsAnchoredAtTheFarEndRunFromMidSpan) {
    Group(kThroughAnchoredBoth, 0, 0);
    Group(kThroughAnchoredRight, kD25, 3);
    Run();
    EXPECT_EQ(Rows(), (std::vector<test::BarRowText>{
                          {"上主筋/右アンカ筋L", "2.95+0.60+1.00*0.50", "=4.05*1*1", "", "4.05"},
                          {"上主筋/右アンカ筋S", "2.45+0.60+1.00*0.50", "=3.55*2*1", "", "7.10"}}));
    EXPECT_EQ(w->Setup.StaggerCountB, 3);
    EXPECT_EQ(w->Setup.StaggerCountA, 0);
}

// With a far-end marker: the special end row (special length 0.50 before the anchorage), then
// the centre 2.70 + 0.60 - 1.10 = 2.20 with a cut at both ends; one row leaves the counters.
TEST_F(AnchoredBothTest, AFarEndMarkerGivesTheSpecialEndRowAndTheCentre) {
    Group(kThroughAnchoredBoth, 0, 0);
    Group(kThroughAnchoredRight, kD25, 3);
    Anchors("24d", "24d+N1");
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, 1);
    Run();
    EXPECT_EQ(Rows(), (std::vector<test::BarRowText>{
                          {"#AP/上主筋右定着筋", "0.50+0.60+1.00*0.50", "=1.60*3*1", "", "4.80"},
                          {"上主筋/中央", "2.20+1.00*1.00", "=3.20*3*1", "", "9.60"}}));
    EXPECT_EQ(w->Setup.StaggerCountB, 0);
}

// A text that does not parse, or divides by zero, is worth 0 and shown once for the floor with
// the member and the text, however many rows use it (here two layers of start-end bars).
TEST_F(TopBarsTest, ALengthTextThatDoesNotParseIsZeroAndReportedOnce) {
    struct Case {
        const char* what;
        std::size_t field;
        const char* text;
        const char* formula;
        const char* fault;
    };
    const Case cases[] = {
        {"range", kBeamFields.range, "1.5+", "0.75+0.00+0.50", kFormulaBadText},
        {"anchorage", kBeamFields.anchor + BeamFields::TopBarOffset, "30d/0", "0.00+1.50+0.50",
         kFormulaDivideByZero},
    };
    Group(kLeftExtraAnchored, kD25, 2);
    Group(kLeftExtraAnchored, kD25, 1, 1);
    for (const Case& c : cases) {
        const std::string held = Rule(ShiyoPage::Beam).Text(c.field);
        Rule(ShiyoPage::Beam).SetText(c.field, c.text);
        w->Member.RowNo = 0;
        messages.shown.clear();
        Run();
        Rule(ShiyoPage::Beam).SetText(c.field, held);
        const std::vector<test::BarRowText> rows = Rows();
        ASSERT_EQ(rows.size(), 2u) << c.what;
        EXPECT_EQ(rows[0].formula, c.formula) << c.what;
        EXPECT_EQ(rows[1].formula, c.formula) << c.what;
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        const std::string& text = messages.shown[0].text;
        EXPECT_NE(text.find(kMemberFormulaMessage), std::string::npos) << c.what;
        EXPECT_NE(text.find("G1"), std::string::npos) << c.what;
        EXPECT_NE(text.find(std::string("「") + c.text + "」"), std::string::npos) << c.what;
        EXPECT_NE(text.find(c.fault), std::string::npos) << c.what;
    }
}

// The rule values come from the copy made at the member's set-up: the page changed afterwards
// does not count.
TEST_F(TopBarsTest, TheTopBarsReadTheRuleValuesCopiedAtTheSetUp) {
    MemberWork& m = w->Member;
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.fullAnchor, 1);
    SelectGirderRulePage(s);
    ShiyoRule& r = Rule(ShiyoPage::Beam);
    r.SetText(kBeamFields.anchor + BeamFields::TopBarOffset, "10d");
    r.SetText(shiyo_field::Lap, "20d");
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.fullAnchor, 0);
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, 1);
    shiyo->BigColumn.Beam[0] = "0.5";

    // Fully anchored by the copy: the through bars anchored at both ends, the extras at theirs.
    Standard(m);
    PrepareTopBarGroups(*w, AnchorRule{});
    std::array<int32_t, 9> counts{};
    for (std::size_t g = 0; g < 9; ++g) counts[g] = m.TopBarGroupCount[g][0];
    EXPECT_EQ(counts, (std::array<int32_t, 9>{0, 2, 0, 0, 0, 2, 0, 0, 2}));

    // The copy's 30d (no wide column at 1.0), its 40d lap and its staggered joints: one carried
    // bar on an even counter B is the S row.
    for (auto& layer : m.TopBarGroupCount) layer = {};
    Group(kLeftExtraAnchored, kD25, 2);
    Group(kThroughContinuous, kD25, 1);
    m.TopBarCarryOver[0] = 1;
    CalcGirderTopBars(s, 0);
    const std::vector<test::BarRowText> expected{
        {"上主筋/通し+端部筋S", "2.75+0.60+1.00+0.50+1.00*1.00", "=5.85*1*1", "", "5.85"},
        {"上端部/左アンカ筋", "0.75+1.50+0.50", "=2.75*2*1", "", "5.50"},
    };
    EXPECT_EQ(Rows(), expected);
}

// The walk restarts the counters at a new span line; the bar rows never do, so the wall girders
// after the walk (on no line of their own) run on from the counts the walk left.
TEST_F(TopBarsTest, OnlyANewSpanLineRestartsTheStaggerCounters) {
    MemberWork& m = w->Member;
    StartGirderSpanLine(*w, 0);
    w->Setup.StaggerCountB = 5;
    StartGirderSpanLine(*w, 0);
    EXPECT_EQ(w->Setup.StaggerCountB, 5);

    // A wall girder whose first span lies on another line: counter 5 is odd, 1 carried bar goes
    // to the L row.
    m.WallGirderPass = 1;
    m.FirstSpan = 2;
    Group(kThroughContinuous, kD25, 1);
    m.TopBarCarryOver[0] = 1;
    Run();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].name, "上主筋/通し+端部筋L");
    EXPECT_EQ(w->Setup.StaggerCountB, 6);

    StartGirderSpanLine(*w, 1);
    EXPECT_EQ(w->Setup.StaggerCountA, 0);
    EXPECT_EQ(w->Setup.StaggerCountB, 0);
}

// Group 2: anchored at the start (24d = 0.60, outer) over the clear length, the far-end column
// 0.60 and on into the next girder (clear length 5.40): to its mid-span 2.70 (loop D) or, for
// the carried bars, over its outer range l/4 = 1.35 and its end-top bar 20d = 0.50 (loop E).
// Lapped by 40d = 1.00; bars up to 12 m have no joint of their own.
struct LeftCase {
    const char* what;
    float span;
    int32_t bars, carried;  // group 2 and the carry-over
    bool noStagger, marker, hook;
    int32_t counterA, counterB;
    std::vector<test::BarRowText> rows;
    int32_t afterA, afterB;
};

TEST_F(AnchoredBothTest, StartAnchoredExtensionBars) {
    const LeftCase cases[] = {
        // 9.30 m fits: even counter, L n - n div 2 = 2 and S 1 a quarter metre either way.
        {"fits, staggered",
         5.4f,
         3,
         0,
         false,
         false,
         false,
         0,
         0,
         {{"上主筋/左アンカ伸筋L", "0.60+5.40+0.60+2.70+0.25+1.00*0.50", "=10.05*2*1", "", "20.10"},
          {"上主筋/左アンカ伸筋S", "0.60+5.40+0.60+2.70-0.25+1.00*0.50", "=9.55*1*1", "", "9.55"}},
         3,
         0},
        // An odd counter gives the L row n div 2 = 0 bars; it is written all the same.
        {"fits, one bar, odd counter",
         5.4f,
         1,
         0,
         false,
         false,
         false,
         1,
         0,
         {{"上主筋/左アンカ伸筋L", "0.60+5.40+0.60+2.70+0.25+1.00*0.50", "=10.05*0*1", "", "0.00"},
          {"上主筋/左アンカ伸筋S", "0.60+5.40+0.60+2.70-0.25+1.00*0.50", "=9.55*1*1", "", "9.55"}},
         2,
         0},
        // The hook 10d twice stands before the L row's quarter and after the S row's.
        {"fits, hooked",
         5.4f,
         2,
         0,
         false,
         false,
         true,
         0,
         0,
         {{"上主筋/左アンカ伸筋L", "0.60+5.40+0.60+2.70+0.25*2+0.25+1.00*0.50", "=10.55*1*1", "", "10.55"},
          {"上主筋/左アンカ伸筋S", "0.60+5.40+0.60+2.70-0.25+0.25*2+1.00*0.50", "=10.05*1*1", "", "10.05"}},
         2,
         0},
        {"fits, one row",
         5.4f,
         2,
         0,
         true,
         false,
         false,
         0,
         0,
         {{"上主筋/左アンカ伸筋", "0.60+5.40+0.60+2.70+1.00*0.50", "=9.80*2*1", "", "19.60"}},
         0,
         0},
        // 0.60 + 11.00 + 0.60 + 2.70 = 14.90 m: cut at 5.50 + 0.25 for the larger half (2),
        // 5.50 - 0.25 for the other; the extension piece from mid-span has a full lap.
        {"too long, staggered",
         11.0f,
         3,
         0,
         false,
         false,
         false,
         0,
         0,
         {{"上主筋/左アンカ筋L", "0.60+5.75+1.00*0.50", "=6.85*2*1", "", "13.70"},
          {"上主筋/右伸び筋", "5.50+0.60+2.70+1.00*1.00", "=9.80*2*1", "", "19.60"},
          {"上主筋/左アンカ筋S", "0.60+5.25+1.00*0.50", "=6.35*1*1", "", "6.35"},
          {"上主筋/右伸び筋", "5.50+0.60+2.70+1.00*1.00", "=9.80*1*1", "", "9.80"}},
         3,
         0},
        // An odd counter: the S pair first, still with the larger half.
        {"too long, odd counter",
         11.0f,
         3,
         0,
         false,
         false,
         false,
         1,
         0,
         {{"上主筋/左アンカ筋S", "0.60+5.25+1.00*0.50", "=6.35*2*1", "", "12.70"},
          {"上主筋/右伸び筋", "5.50+0.60+2.70+1.00*1.00", "=9.80*2*1", "", "19.60"},
          {"上主筋/左アンカ筋L", "0.60+5.75+1.00*0.50", "=6.85*1*1", "", "6.85"},
          {"上主筋/右伸び筋", "5.50+0.60+2.70+1.00*1.00", "=9.80*1*1", "", "9.80"}},
         4,
         0},
        {"too long, one pair",
         11.0f,
         2,
         0,
         true,
         false,
         false,
         0,
         0,
         {{"上主筋/左アンカ筋", "0.60+5.50+1.00*0.50", "=6.60*2*1", "", "13.20"},
          {"上主筋/右伸び筋", "5.50+0.60+2.70+1.00*1.00", "=9.80*2*1", "", "19.60"}},
         2,
         0},
        // A start marker (special length 0.50): the special-spec rows, L 1 and S 0 on an even
        // counter, then 0.60 + 5.40 - 1.10 = 4.90 to the next girder's mid-span, a full lap.
        {"start marker",
         5.4f,
         1,
         0,
         false,
         true,
         false,
         0,
         0,
         {{"#AP/上主筋左定着筋L", "0.60+0.75+1.00*0.50", "=1.85*1*1", "", "1.85"},
          {"#AP/上主筋左定着筋S", "0.60+0.25+1.00*0.50", "=1.35*0*1", "", "0.00"},
          {"上主筋/右伸び筋", "4.90+0.60+2.70+1.00*1.00", "=9.20*1*1", "", "9.20"}},
         1,
         0},
        // Carried bars: 0.60 + 5.40 + 0.60 + 1.35 + 0.50 = 8.45 m is one row in either state.
        {"carried, fits",
         5.4f,
         2,
         2,
         false,
         false,
         false,
         0,
         0,
         {{"上主筋/左ア伸筋+端部", "0.60+5.40+0.60+1.35+0.50+1.00*0.50", "=8.95*2*1", "", "17.90"}},
         0,
         0},
        // 14.05 m, one bar: two pairs, the second of no bars; the extension piece takes the
        // other side of the cut. Both counters grow by each pair's bars.
        {"carried, too long, one bar",
         11.0f,
         1,
         1,
         false,
         false,
         false,
         0,
         0,
         {{"上主筋/左アンカ筋L", "0.60+5.75+1.00*0.50", "=6.85*1*1", "", "6.85"},
          {"上主筋/右伸び筋+端部", "5.25+0.60+1.35+0.50+1.00*1.00", "=8.70*1*1", "", "8.70"},
          {"上主筋/左アンカ筋S", "0.60+5.25+1.00*0.50", "=6.35*0*1", "", "0.00"},
          {"上主筋/右伸び筋+端部", "5.75+0.60+1.35+0.50+1.00*1.00", "=9.20*0*1", "", "0.00"}},
         1,
         1},
        {"carried, too long, one pair",
         11.0f,
         2,
         2,
         true,
         false,
         false,
         0,
         0,
         {{"上主筋/左アンカ筋", "0.60+5.50+1.00*0.50", "=6.60*2*1", "", "13.20"},
          {"上主筋/右伸び筋+端部", "5.50+0.60+1.35+0.50+1.00*1.00", "=8.95*2*1", "", "17.90"}},
         2,
         0},
        // 13.05 - 1.10 = 11.95 m fits: special-spec rows by counter A (grown by 3), then the
        // rest 10.60 - 1.10 = 9.50 split by counter B (even: L 1, S 2). The L row is 12.20 m
        // but its joints are those of the 11.95 m bar: none, one full lap.
        {"carried, marker, fits",
         10.0f,
         3,
         3,
         false,
         true,
         false,
         0,
         0,
         {{"#AP/上主筋左定着筋L", "0.60+0.75+1.00*0.50", "=1.85*2*1", "", "3.70"},
          {"#AP/上主筋左定着筋S", "0.60+0.25+1.00*0.50", "=1.35*1*1", "", "1.35"},
          {"上主筋/右伸+端部筋L", "9.75+0.60+1.35+0.50+1.00*1.00", "=13.20*1*1", "", "13.20"},
          {"上主筋/右伸+端部筋S", "9.25+0.60+1.35+0.50+1.00*1.00", "=12.70*2*1", "", "25.40"}},
         3,
         3},
        // 14.05 - 1.10 = 12.95 m is long: one joint (1.00 x 2.00), counter A left as it was;
        // counter B odd: S 3 div 2 = 1, L 2.
        {"carried, marker, too long",
         11.0f,
         3,
         3,
         false,
         true,
         false,
         2,
         1,
         {{"#AP/上主筋左定着筋L", "0.60+0.75+1.00*0.50", "=1.85*2*1", "", "3.70"},
          {"#AP/上主筋左定着筋S", "0.60+0.25+1.00*0.50", "=1.35*1*1", "", "1.35"},
          {"上主筋/右伸+端部筋L", "10.75+0.60+1.35+0.50+1.00*2.00", "=15.20*2*1", "", "30.40"},
          {"上主筋/右伸+端部筋S", "10.25+0.60+1.35+0.50+1.00*2.00", "=14.70*1*1", "", "14.70"}},
         2,
         4},
        {"carried, marker, one row",
         5.4f,
         2,
         2,
         true,
         true,
         false,
         0,
         0,
         {{"#AP/上主筋左定着筋", "0.60+0.50+1.00*0.50", "=1.60*2*1", "", "3.20"},
          {"上主筋/右伸び筋+端部", "4.90+0.60+1.35+0.50+1.00*1.00", "=8.35*2*1", "", "16.70"}},
         0,
         0},
    };
    Group(kThroughAnchoredBoth, 0, 0);
    w->Member.NextClearLength = 5.4f;
    StartGirderSpanLine(*w, 0);
    for (const LeftCase& c : cases) {
        w->Member.RowNo = 0;
        w->Member.SpanL = c.span;
        w->Member.TopBarCarryOver[0] = c.carried;
        Group(kThroughAnchoredLeft, kD25, c.bars);
        Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, c.noStagger ? 1 : 0);
        Rule(ShiyoPage::Beam).SetFlag(kBeamFields.hookFlags, c.hook ? 1 : 0);
        Anchors(c.marker ? "24d+N1" : "24d", "24d");
        w->Setup.StaggerCountA = c.counterA;
        w->Setup.StaggerCountB = c.counterB;
        Run();
        EXPECT_EQ(Rows(), c.rows) << c.what;
        EXPECT_EQ(w->Setup.StaggerCountA, c.afterA) << c.what;
        EXPECT_EQ(w->Setup.StaggerCountB, c.afterB) << c.what;
    }
}

// D29 is welded: no lap term; the start-anchored piece counts only its own joints (none), the
// extension piece one weld per bar for the cut. 24d = 0.70 over 11.00 m: 15.00 m is long.
TEST_F(AnchoredBothTest, WeldedExtensionBarsCountTheCutOnTheExtensionPiece) {
    Group(kThroughAnchoredBoth, 0, 0);
    Group(kThroughAnchoredLeft, kD29, 2);
    w->Member.SpanL = 11.0f;
    w->Member.NextClearLength = 5.4f;
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, 1);
    Run();
    EXPECT_EQ(Rows(), (std::vector<test::BarRowText>{
                          {"上主筋/左アンカ筋", "0.70+5.50", "=6.20*2*1", "0.00", "12.40"},
                          {"上主筋/右伸び筋", "5.50+0.60+2.70", "=8.80*2*1", "2.00", "17.60"}}));
    EXPECT_EQ(w->Setup.StaggerCountA, 2);
}

// Group 2 holds 3 bars, the next girder takes 1 of them: loop D writes 1 bar, loop E 2, and the
// bar-count records of the next girder's end-top text carry the name of the row that runs into
// its end zone.
TEST_F(AnchoredBothTest, CarriedStartAnchoredBarsBookTheNextEndTopMarkersUnderTheirRow) {
    Group(kThroughAnchoredBoth, 0, 0);
    Group(kThroughAnchoredLeft, kD25, 3);
    w->Member.NextClearLength = 5.4f;
    w->Member.TopBarCarryOver[0] = 2;
    Rule(ShiyoPage::Beam).SetText(kBeamFields.extra, "20d+N2");
    Rule(ShiyoPage::Beam, 9).SetFlag(kBeamFields.noStagger, 1);
    Run();
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0].count, "=9.80*1*1");
    EXPECT_EQ(Rows()[1], (test::BarRowText{"上主筋/左ア伸筋+端部", "0.60+5.40+0.60+1.35+0.50+1.00*0.50",
                                           "=8.95*2*1", "", "17.90"}));
    EXPECT_EQ(test::CountRecordsOf(w->HonsuList),
              (std::vector<test::CountRecord>{{2, kD25, 2, "上主筋/左ア伸筋+端部"}}));

    // Cut at mid-span, the extension piece runs into the zone.
    w->Member.RowNo = 0;
    w->HonsuList.clear();
    w->Member.SpanL = 11.0f;
    Run();
    EXPECT_EQ(test::CountRecordsOf(w->HonsuList),
              (std::vector<test::CountRecord>{{2, kD25, 2, "上主筋/右伸び筋+端部"}}));
}

TEST_F(TopBarsTest, RowsPastTheLastStopTheMember) {
    Group(kCentreExtra, kD25, 2);
    w->Member.RowNo = kMemoBarRows;
    EXPECT_THROW(Run(), MemberStopped);
    EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace tesk
