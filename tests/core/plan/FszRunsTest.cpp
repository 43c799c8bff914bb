#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/grid/GridModel.h"
#include "core/plan/FszRuns.h"
#include "core/plan/FszSection.h"
#include "core/state/Global.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using Pt = test::PlanPt;
using test::StreetPlan;

// A beam named `name` as one run over segments first..last of the street.
void Beam(FszPlan& p, int street, int first, int last, const char* name, float level = 0) {
    for (int k = first; k <= last; ++k) {
        FszSpanRecord& s = p.Spans[street][k];
        s.BeamName.Set(name);
        s.BeamLevelStart = s.BeamLevelEnd = level;
        const StreetSegmentRecord& g = p.Segments[street][k];
        s.BeamStart = s.BeamArcStart = k == first ? g.From : g.From - kRunContinues;
        s.BeamEnd = s.BeamArcEnd = k == last ? g.To : g.To - kRunContinues;
    }
}

GirderLstRecord Girder(const char* name, float depthA, float depthB, float depthC) {
    GirderLstRecord g;
    g.Name.text = name;
    g.Sections[0] = {0.4f, depthA, 0, 0};
    g.Sections[1] = {0.35f, depthB, 0, 0};
    g.Sections[2] = {0.3f, depthC, 0, 0};
    return g;
}

void AddGirder(FszPlan& p, int floor, GirderLstRecord g, const char* strip = "") {
    p.GirderEntries[floor].push_back(std::move(g));
    NunoLstName n;
    n.Name.text = strip;
    p.StripFootingNames[floor].push_back(n);
}

class Painter final : public FszMemberPainter {
  public:
    void DrawLineMember(int32_t s, int32_t f, int32_t l) override { calls += "draw " + Args(s, f, l) + ";"; }
    void PrintLineMember(int32_t s, int32_t f, int32_t l) override {
        calls += "print " + Args(s, f, l) + ";";
    }
    void PrintWallFixes(int32_t s, int32_t f, int32_t l) override { calls += "fixes " + Args(s, f, l) + ";"; }
    std::string calls;

  private:
    static std::string Args(int32_t s, int32_t f, int32_t l) {
        return std::to_string(s) + "," + std::to_string(f) + "," + std::to_string(l);
    }
};

class FszRunsTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{3, 0, 1};
};

// Points 0..7 along one street of 7 segments.
std::unique_ptr<FszPlan> LongStreet() {
    return StreetPlan({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}},
                      {{0, 1, 2, 3, 4, 5, 6, 7}});
}

TEST_F(FszRunsTest, RunOfASegment) {
    auto plan = LongStreet();
    // Beam over 2..5; the segments around it are runs of their own.
    for (int k = 0; k < 7; ++k) {
        plan->Spans[0][k].BeamStart = plan->Spans[0][k].BeamArcStart = k;
        plan->Spans[0][k].BeamEnd = plan->Spans[0][k].BeamArcEnd = k + 1;
    }
    Beam(*plan, 0, 2, 5, "G1");
    plan->Spans[0][6].SegType = kSegHidden;
    // A wall over 0..3 in the wall fields only.
    plan->Spans[0][0].WallEnd = 1 - kRunContinues;
    plan->Spans[0][1].WallStart = 1 - kRunContinues;
    plan->Spans[0][1].WallEnd = 2 - kRunContinues;
    plan->Spans[0][2].WallStart = 2 - kRunContinues;
    plan->Spans[0][2].WallEnd = 3 - kRunContinues;
    plan->Spans[0][3].WallStart = 3 - kRunContinues;
    // An arc segment is looked up in the arc fields: 4's arc start is a run start there.
    plan->Spans[0][4].SegType = kSegArc;
    plan->Spans[0][4].BeamArcStart = 4;
    struct Case {
        FszKind kind;
        int segment;
        int32_t run;
    };
    const Case cases[] = {
        {kFszBeam, 2, 2005}, {kFszBeam, 3, 2005}, {kFszBeam, 5, 2005}, {kFszBeam, 1, 1001},
        {kFszBeam, 4, 4005}, {kFszBeam, 6, 6006},  // hidden
        {kFszWall, 0, 3},    {kFszWall, 2, 3},    {kFszWall, 3, 3},    {kFszWall, 5, 5005},
    };
    for (const Case& c : cases) {
        plan->MemberKind = c.kind;
        EXPECT_EQ(DrawMemberAtSpan(*plan, 0, c.segment), c.run) << c.kind << " " << c.segment;
    }
    // Ends that are never set give 0.
    plan->MemberKind = kFszBeam;
    plan->Spans[0][0].BeamStart = -9999;
    plan->Spans[0][0].BeamEnd = -9998;
    plan->Spans[0][1].BeamStart = -9998;
    plan->Spans[0][1].BeamEnd = -9998;
    EXPECT_EQ(DrawMemberAtSpan(*plan, 0, 1), 5);
}

TEST_F(FszRunsTest, RunIsDrawnOrPrinted) {
    struct Case {
        FszKind kind;
        uint8_t printing, noDraw;
        FszFunc func;
        const char* calls;
    };
    const Case cases[] = {
        {kFszBeam, 0, 0, 0, "draw 0,2,5;"},
        {kFszBeam, 0, 1, 0, ""},
        {kFszBeam, 1, 1, kFszFuncWallFixes, "print 0,2,5;"},
        {kFszWall, 1, 0, kFszFuncWallFixes, "print 0,2,5;fixes 0,2,5;"},
        {kFszWall, 1, 0, 1, "print 0,2,5;"},
    };
    for (const Case& c : cases) {
        auto plan = LongStreet();
        Beam(*plan, 0, 2, 5, "G1");
        for (int k = 2; k <= 5; ++k) {
            plan->Spans[0][k].WallStart = plan->Spans[0][k].BeamStart;
            plan->Spans[0][k].WallEnd = plan->Spans[0][k].BeamEnd;
        }
        plan->MemberKind = c.kind;
        plan->FszPrinting = c.printing;
        plan->FszNoDraw = c.noDraw;
        plan->FuncNo = c.func;
        Painter painter;
        EXPECT_EQ(DrawMemberAtSpan(*plan, 0, 3, &painter), 2005);
        EXPECT_EQ(painter.calls, c.calls);
    }
}

// A street of three segments 0-1-2-3 and a cross street 4-1-5 on floor 1.
std::unique_ptr<FszPlan> StripFloor() {
    auto plan = StreetPlan({{0, 0}, {6, 0}, {12, 0}, {18, 0}, {6, -5}, {6, 5}}, {{0, 1, 2, 3}, {4, 1, 5}});
    FszPlan& p = *plan;
    AddGirder(p, 1, Girder("FG1", 0.8f, 0.7f, 0.9f), "FF1");
    AddGirder(p, 1, Girder("FG2", 1.5f, 1.4f, 1.3f), "FF1");
    AddGirder(p, 1, Girder("FG3", 0.6f, 0.6f, 0.6f), "なし");
    FootingLstRecord f;
    f.Name.text = "FF1";
    f.Size3 = {1.2f, 0, 0};
    f.H1 = 0.25f;
    f.H2 = 0.05f;
    p.FootingEntries.push_back(f);
    return plan;
}

TEST_F(FszRunsTest, StripFootingNodesUnderBeams) {
    auto plan = StripFloor();
    FszPlan& p = *plan;
    Beam(p, 0, 0, 2, "FG1", 0.0f);
    Beam(p, 1, 0, 1, "FG2", -0.1f);
    p.Spans[1][1].BeamEndCodeEnd.Set("B");
    p.Points[2].Name.Set("F1");  // a footing under the run is replaced
    p.Points[1].Level = 5;
    p.Spans[0][1].BeamName.Set("X");       // the run's name is given to every segment
    p.Points[3].Name.Set(kDummyNodeName);  // an old node is dropped first
    p.Points[3].Level = 77;
    RebuildStripFootingNodes(p);
    struct Case {
        int point;
        float level;
    };
    // Y street first: 0 "A" end at depth A; 1 and 2 inner ends "C"; 3 the far "A" end. Point 1
    // keeps the level of the first run; the cross street adds 4 ("A") and 5 ("B").
    const Case cases[] = {{0, -0.8f}, {1, -0.9f},        {2, -0.9f},
                          {3, -0.8f}, {4, -0.1f - 1.5f}, {5, -0.1f - 1.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(p.Points[c.point].Name.Text(), kDummyNodeName);
        EXPECT_FLOAT_EQ(p.Points[c.point].Level, c.level);
        EXPECT_FLOAT_EQ(p.Points[c.point].RotationAxis, 0.3f);
    }
    EXPECT_EQ(p.Spans[0][1].BeamName.Text(), "FG1");
    EXPECT_EQ(p.StripFootingMode, 0);
    EXPECT_EQ(p.MemberKind, kFszFootingColumn);
}

TEST_F(FszRunsTest, NoNodesWithoutAStripFooting) {
    for (const char* name : {"FG3", "FG9", ""}) {
        SCOPED_TRACE(name);
        auto plan = StripFloor();
        Beam(*plan, 0, 0, 2, name);
        plan->Points[1].Name.Set(kDummyNodeName);
        RebuildStripFootingNodes(*plan);
        for (int i = 0; i < plan->PointCount; ++i) EXPECT_TRUE(plan->Points[i].Name.Empty()) << i;
    }
}

TEST_F(FszRunsTest, GirderDepthAndStripFootingByName) {
    auto plan = StripFloor();
    FszPlan& p = *plan;
    AddGirder(p, 1, Girder("FG1", 0, 0.75f, 0), "");  // the last equal entry wins
    AddGirder(p, 3, Girder("G5", 0, 0.55f, 0), "FF1");
    struct Case {
        int floor;
        const char* name;
        float depth;
        bool strip;
    };
    const Case cases[] = {
        {1, "FG1", 0.75f, false}, {3, "FG2", 1.4f, true}, {3, "fG2", 0, false},
        {3, "G5", 0.55f, true},   {2, "G5", 0, false},    {1, "G9", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState().CurrentFloor = c.floor;
        EXPECT_FLOAT_EQ(GirderDepthByName(p, c.name), c.depth);
        p.StripFootingMode = 0;
        EXPECT_FALSE(HasStripFooting(p, c.name));
        p.StripFootingMode = 1;
        EXPECT_EQ(HasStripFooting(p, c.name), c.strip);
    }
}

// A girder street 0-1-2 and a beam street 3-1 ending at point 1.
std::unique_ptr<FszPlan> Crossing() {
    auto plan = StreetPlan({{0, 0}, {6, 0}, {12, 0}, {6, -5}}, {{0, 1, 2}, {3, 1}});
    AddGirder(*plan, 1, Girder("G1", 0.8f, 0.8f, 0.8f));
    AddGirder(*plan, 1, Girder("B1", 0.5f, 0.5f, 0.5f));
    plan->MemberKind = kFszBeam;
    return plan;
}

TEST_F(FszRunsTest, NodeMembersOfADrawnBeam) {
    struct Case {
        const char* what;
        bool girderOneRun;  // else two runs meeting at the node
        int drawnStreet;
        const char* drawnName;
        std::vector<int32_t> statuses;
        std::vector<int32_t> through;
    };
    const Case cases[] = {
        // The beam is cut at the deeper girder; of the girder's two rows one dominates.
        {"beam at a girder run",
         true,
         1,
         "B1",
         {kNodeRowOtherPrevails, kNodeRowDominated},
         {kNodeThroughDominant, 1}},
        {"beam at two girder runs",
         false,
         1,
         "B1",
         {kNodeRowOtherPrevails, kNodeRowDominated},
         {kNodeThroughDominant, 1}},
        // The girder prevails where its street goes on; where its run just passes, its drawn
        // run ends there and the beam does not prevail.
        {"girder of two runs", false, 0, "G1", {kNodeRowDrawnPrevails}, {0}},
        {"girder through", true, 0, "G1", {kNodeRowDrawnEnds}, {kNodeThroughEnds}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = Crossing();
        if (c.girderOneRun) {
            Beam(*plan, 0, 0, 1, "G1");
        } else {
            Beam(*plan, 0, 0, 0, "G1");
            Beam(*plan, 0, 1, 1, "G1");
        }
        Beam(*plan, 1, 0, 0, "B1");
        plan->FCOutlineX[3] = 7;
        FszNodeMemberTable table;
        CollectNodeMembers(*plan, c.drawnStreet, c.drawnName, 1, table);
        EXPECT_EQ(plan->FCOutlineX[3], 0);
        ASSERT_EQ(table.Count, static_cast<int32_t>(c.statuses.size()));
        for (int i = 0; i < table.Count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(table.Rows[i].Status, c.statuses[i]);
            EXPECT_EQ(table.Rows[i].Through, c.through[i]);
            EXPECT_EQ(table.Rows[i].Street, 1 - c.drawnStreet);
            EXPECT_EQ(table.Rows[i].Name, c.drawnStreet == 1 ? "G1" : "B1");
        }
    }
}

TEST_F(FszRunsTest, NodeMembersTiesAndWalls) {
    // Two equal beams ending at the node: the lower street wins the tie.
    auto plan = Crossing();
    Beam(*plan, 0, 0, 0, "B1");
    Beam(*plan, 1, 0, 0, "B1");
    FszNodeMemberTable table;
    CollectNodeMembers(*plan, 1, "B1", 1, table);
    ASSERT_EQ(table.Count, 1);
    EXPECT_EQ(table.Rows[0].Status, kNodeRowOtherPrevails);
    EXPECT_EQ(table.Rows[0].LowerStreet, 0);
    CollectNodeMembers(*plan, 0, "B1", 1, table);
    ASSERT_EQ(table.Count, 1);
    EXPECT_EQ(table.Rows[0].LowerStreet, kNodeNoLowerStreet);
    EXPECT_EQ(table.Rows[0].Status, kNodeRowDrawnEnds);

    // Walls: a wall that passes through the node prevails; nameless ones are left out.
    plan = Crossing();
    plan->MemberKind = kFszWall;
    plan->Spans[0][0].WallName.Set("W1");
    plan->Spans[0][1].WallName.Set("W1");
    plan->Spans[0][0].WallEnd = 1 - kRunContinues;
    plan->Spans[0][1].WallStart = 1 - kRunContinues;
    plan->Spans[1][0].WallName.Set("W2");
    CollectNodeMembers(*plan, 1, "W2", 1, table);
    ASSERT_EQ(table.Count, 2);
    EXPECT_EQ(table.Rows[0].Status, kNodeRowOtherPrevails);
    EXPECT_EQ(table.Rows[0].FirstSegment, 0);
    EXPECT_EQ(table.Rows[0].LastSegment, 1);
    plan->Spans[0][0].WallName.Clear();
    CollectNodeMembers(*plan, 1, "W2", 1, table);
    EXPECT_EQ(table.Count, 0);
}

// A 3 x 3 grid: rows 0-1-2, 3-4-5, 6-7-8 are streets 0..2, columns 0-3-6, 1-4-7, 2-5-8
// streets 3..5.
std::unique_ptr<FszPlan> Grid3x3() {
    return StreetPlan({{0, 0}, {6, 0}, {12, 0}, {0, 5}, {6, 5}, {12, 5}, {0, 10}, {6, 10}, {12, 10}},
                      {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}});
}

TEST_F(FszRunsTest, NodeSpanIndexListsRunEndsByKind) {
    using Entries = std::vector<std::pair<int32_t, int32_t>>;
    auto plan = Grid3x3();
    // The wall of street 1 goes on through point 4; street 4's second segment is hidden; its
    // first is an arc whose beam ends (arc fields) run from 1 to 7, its wall ends from 1 to 4.
    plan->Spans[1][0].WallEnd = 4 - kRunContinues;
    plan->Spans[1][1].WallStart = 4 - kRunContinues;
    plan->Spans[4][1].SegType = kSegHidden;
    FszSpanRecord& arc = plan->Spans[4][0];
    arc.SegType = kSegArc;
    arc.BeamArcStart = arc.WallArcStart = 1;
    arc.BeamArcEnd = 7;
    arc.WallArcEnd = 4;
    auto at = [](const FszNodeSpanIndex& index, int32_t node) {
        Entries e;
        for (const auto& x : index.At(node)) e.emplace_back(x.Street, x.Segment);
        return e;
    };
    const FszNodeSpanIndex walls(*plan, true), beams(*plan, false);
    EXPECT_EQ(at(walls, 4), (Entries{{1, 0}, {1, 1}, {4, 0}}));
    EXPECT_EQ(at(beams, 4), (Entries{{1, 0}, {1, 1}}));
    EXPECT_EQ(at(beams, 7), (Entries{{2, 0}, {2, 1}, {4, 0}}));
    EXPECT_EQ(at(beams, 0), (Entries{{0, 0}, {3, 0}}));
    EXPECT_TRUE(at(beams, -1).empty());
    EXPECT_TRUE(at(beams, 9).empty());
    // Hidden segments by street, for both kinds alike; none outside the streets.
    auto hidden = [](const FszNodeSpanIndex& index, int32_t street) {
        const auto h = index.HiddenOn(street);
        return std::vector<int32_t>(h.begin(), h.end());
    };
    for (const FszNodeSpanIndex* index : {&walls, &beams}) {
        EXPECT_EQ(hidden(*index, 4), std::vector<int32_t>{1});
        EXPECT_TRUE(hidden(*index, 3).empty());
        EXPECT_TRUE(hidden(*index, -1).empty());
        EXPECT_TRUE(hidden(*index, 6).empty());
    }
}

// The drawn girder's street goes on at the node when two of its segments have a run end
// there, a hidden segment (whose ends are its arc fields) counted as any other; the beam met
// there then does not cut it. With one run end the girder ends at the node.
TEST_F(FszRunsTest, HiddenSegmentsOfTheDrawnStreetCountAtTheNode) {
    struct Case {
        const char* what;
        int32_t hiddenArcStart;  // of segment 1 of the girder's street
        bool named;
        int32_t status, through;
    };
    const Case cases[] = {
        {"hidden segment starting at the node", 1, true, kNodeRowDrawnPrevails, 0},
        {"hidden segment without a name", 1, false, kNodeRowDrawnEnds, kNodeThroughEnds},
        {"hidden segment starting elsewhere", 2, true, kNodeRowDrawnEnds, kNodeThroughEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = Crossing();
        Beam(*plan, 0, 0, 0, "G1");
        Beam(*plan, 0, 1, 1, c.named ? "G1" : "");
        FszSpanRecord& hidden = plan->Spans[0][1];
        hidden.SegType = kSegHidden;
        hidden.BeamStart = 2;  // the straight fields do not count for a hidden segment
        hidden.BeamArcStart = c.hiddenArcStart;
        Beam(*plan, 1, 0, 0, "B1");
        const FszNodeSpanIndex pass(*plan, false);
        for (const FszNodeSpanIndex* index : {static_cast<const FszNodeSpanIndex*>(nullptr), &pass}) {
            FszNodeMemberTable table;
            CollectNodeMembers(*plan, 0, "G1", 1, table, index);
            ASSERT_EQ(table.Count, 1);
            EXPECT_EQ(table.Rows[0].Street, 1);
            EXPECT_EQ(table.Rows[0].Status, c.status);
            EXPECT_EQ(table.Rows[0].Through, c.through);
        }
    }
}

TEST_F(FszRunsTest, OutlineOfAConnectedMember) {
    struct Case {
        const char* what;
        Pt end;
        int32_t status, through;
        int32_t result;
        Pt corner0, corner3;
    };
    // Width 0.3 (no list entry), centred: half width 0.15; extension w for a prevailing row,
    // 10 for one the drawn member ends at, plus 0.1.
    const Case cases[] = {
        {"along X", {6, 0}, kNodeRowOtherPrevails, 1, 1, {-0.4f, -0.15f}, {6.4f, -0.15f}},
        {"along Y", {0, 6}, kNodeRowOtherPrevails, 1, 1, {0.15f, -0.4f}, {0.15f, 6.4f}},
        {"drawn ends", {6, 0}, kNodeRowDrawnEnds, kNodeThroughEnds, 10001, {-10.1f, -0.15f}, {16.1f, -0.15f}},
        {"drawn prevails", {6, 0}, kNodeRowDrawnPrevails, 0, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto plan = StreetPlan({{0, 0}, c.end}, {{0, 1}});
        plan->MemberKind = kFszBeam;
        Beam(*plan, 0, 0, 0, "B9");
        FszNodeMemberRow row;
        row.Status = c.status;
        row.Through = c.through;
        row.Name = "B9";
        EXPECT_EQ(ConnectedMemberOutline(*plan, row), c.result);
        for (int t = 0; t < 3; ++t) {
            EXPECT_NEAR(plan->FCOutlineX[t], c.corner0.x, 1e-4);
            EXPECT_NEAR(plan->FCOutlineY[t], c.corner0.y, 1e-4);
            EXPECT_NEAR(plan->FCOutlineX[3 + t], c.corner3.x, 1e-4);
            EXPECT_NEAR(plan->FCOutlineY[3 + t], c.corner3.y, 1e-4);
        }
    }
}

TEST_F(FszRunsTest, ArcMidpointAndArcOutline) {
    struct Case {
        Pt a, b, centre;
        float radius;
        Pt mid;
        float sagitta;
    };
    const float h = 3 / std::sqrt(2.0f);
    const Case cases[] = {
        {{6, 0}, {0, 0}, {3, 0}, 3, {3, 3}, 3},      // half circle over a level chord
        {{0, 0}, {6, 0}, {3, 0}, 3, {3, -3}, 3},     // the other half
        {{3, 0}, {0, 3}, {0, 0}, 3, {h, h}, 3 - h},  // a quarter
    };
    for (const Case& c : cases) {
        auto plan = StreetPlan({c.a, c.b}, {{0, 1}});
        FszSpanRecord& s = plan->Spans[0][0];
        s.SegType = kSegArc;
        s.ArcCentreX = c.centre.x;
        s.ArcCentreY = c.centre.y;
        s.ArcRadius = c.radius;
        const FszArcMidpoint m = ArcSpanMidpoint(*plan, 0, 0, 0);
        EXPECT_NEAR(m.ArcMidX, c.mid.x, 1e-4);
        EXPECT_NEAR(m.ArcMidY, c.mid.y, 1e-4);
        EXPECT_NEAR(m.ArcSagitta, c.sagitta, 1e-4);
    }
    // The outline of an arc beam: centre, the two radii, the points at the run's ends.
    auto plan = StreetPlan({{3, 0}, {0, 3}}, {{0, 1}});
    plan->MemberKind = kFszBeam;
    FszSpanRecord& s = plan->Spans[0][0];
    s.SegType = kSegArc;
    s.ArcCentreX = s.ArcCentreY = 0;
    s.ArcRadius = 3;
    FszNodeMemberRow row;
    row.Status = kNodeRowOtherPrevails;
    row.SegType = kSegArc;
    row.Name = "B9";
    EXPECT_EQ(ConnectedMemberOutline(*plan, row), 2);
    EXPECT_FLOAT_EQ(plan->FCOutlineX[3], 2.85f);
    EXPECT_FLOAT_EQ(plan->FCOutlineX[8], 3.15f);
    EXPECT_NEAR(plan->FCOutlineX[1], 3 - h - 0.15f, 1e-4);
    EXPECT_NEAR(plan->FCOutlineY[6], 3 - h + 0.15f, 1e-4);
    EXPECT_NEAR(plan->FCOutlineX[4], 2.85f, 1e-4);
    EXPECT_NEAR(plan->FCOutlineY[4], 0, 1e-4);
    EXPECT_NEAR(plan->FCOutlineX[10], 0, 1e-4);
    EXPECT_NEAR(plan->FCOutlineY[10], 3.15f, 1e-4);
}

TEST_F(FszRunsTest, FloorResetFromTheGrid) {
    test::TempDir dir;
    auto plan = StreetPlan({{0, 0}, {6, 0}}, {{0, 1}});
    EXPECT_FALSE(ReloadGridForFloor(*plan, dir.Path()));  // no Grid.tes: nothing changes
    EXPECT_EQ(plan->PointCount, 2);

    auto grid = std::make_unique<GridModel>();
    ClearGridModel(*grid);
    grid->NodeCount = 4;
    for (int i = 0; i < 4; ++i) {
        grid->Nodes[i].BaseX = 5.0f * i;
        grid->Nodes[i].MoveY = i == 2 ? 0.5f : 0.0f;
    }
    grid->Nodes[3].State = -1;
    grid->StreetCount = 1;
    grid->SegmentCounts[0] = 3;
    for (int k = 0; k < 3; ++k)
        grid->Segments[0][k] = {0, kSegStraight, k, k + 1, 0, 0, 0, 0, 0, 0, k + 1, k};
    grid->Segments[0][1].Type = kSegHidden;
    SaveGridFile(dir.Path(), *grid);

    plan->Points[1].Name.Set("C1");
    plan->Points[1].Level = 3;
    plan->Spans[0][0].BeamName.Set("G1");
    plan->Fixes.emplace_back();
    plan->SlabCount = plan->RPlateCount = 3;
    plan->SlabSR[0][2].Excluded = 1;
    plan->RPlateSRDetail[0][1].OuterEnd = 1;
    plan->FszIronData[1].Dia1 = 4;
    ASSERT_TRUE(ReloadGridForFloor(*plan, dir.Path()));
    EXPECT_EQ(plan->PointCount, 4);
    EXPECT_EQ(plan->SpanLineCount, 1);
    EXPECT_EQ(plan->SpanCounts[0], 3);
    EXPECT_EQ(plan->SlabCount, 0);
    EXPECT_EQ(plan->RPlateCount, 0);
    EXPECT_TRUE(plan->Fixes.empty());
    EXPECT_TRUE(plan->Points[1].Name.Empty());
    EXPECT_EQ(plan->Points[1].Level, kPlanUnset);
    EXPECT_FLOAT_EQ(plan->Points[2].X, 10);
    EXPECT_FLOAT_EQ(plan->Points[2].Y, 0.5f);
    EXPECT_EQ(plan->Points[3].NodeState, -1);
    EXPECT_EQ(plan->RaValues[3], kPlanUnset);
    const char* codes[3][2] = {{"A", "A"}, {"C", "C"}, {"A", "A"}};  // the middle one is hidden
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const FszSpanRecord& s = plan->Spans[0][k];
        EXPECT_TRUE(s.BeamName.Empty());
        EXPECT_EQ(s.BeamStart, k);
        EXPECT_EQ(s.WallStart, k);
        EXPECT_EQ(s.WallEnd, k + 1);
        EXPECT_EQ(s.WallArcStart, k + 1);
        EXPECT_EQ(s.BeamLevelStart, kPlanUnset);
        EXPECT_EQ(s.BeamEndCodeStart.Text(), codes[k][0]);
        EXPECT_EQ(s.BeamEndCodeEnd.Text(), codes[k][1]);
    }
    // The tables of a segment stay with its segment; end bars stay with their point.
    EXPECT_EQ(plan->SlabSR[0][2].Excluded, 1);
    EXPECT_EQ(plan->RPlateSRDetail[0][1].OuterEnd, 1);
    EXPECT_EQ(plan->FszIronData[1].Dia1, 4);
    EXPECT_EQ(plan->Segments[0][2].From, 2);
    EXPECT_EQ(plan->Nodes[2].MoveY, 0.5f);
}

TEST_F(FszRunsTest, FootingUnderTheColumnAbove) {
    struct Case {
        const char* what;
        const char* below;
        const char* above;
        int floors;
        float aboveX;
        int32_t shape;
        float turn;
        int axis;
        float ecc;
    };
    // Column 0.5 wide, 0.6 deep (+0.2 extra for shape 3), its X face 1 set 0.1 off the line and
    // its Y face 2 0.05 off.
    const Case cases[] = {
        {"depth along X", "F1", "C1", 3, 0, kColumnRect, 0, 1, 0.1f - 0.3f},
        {"half turn", "F1", "C1", 3, 0, kColumnRect, 0.5f, 1, 0.1f - 0.3f},
        {"quarter turn", "F1", "C1", 3, 0, kColumnRect, 0.25f, 1, 0.1f - 0.25f},
        {"extra depth", "F1", "C1", 3, 0, kColumnRectExtra, 0, 1, 0.1f - 0.4f},
        {"round", "F1", "C1", 3, 0, kColumnRound, 0, 1, 0.1f - 0.5f},
        {"Y axis", "F1", "C1", 3, 0, kColumnRect, 0, 2, 0.05f - 0.25f},
        {"a column here", "C2", "C1", 3, 0, kColumnRect, 0, 1, 0},
        {"no floor above", "F1", "C1", 1, 0, kColumnRect, 0, 1, 0},
        {"nothing above", "F1", "C1", 3, 0.002f, kColumnRect, 0, 1, 0},
        {"footing above", "F1", "F2", 3, 0, kColumnRect, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Building().FloorCount = c.floors;
        auto plan = StreetPlan({{0, 0}, {6, 0}}, {{0, 1}});
        FszPlan& p = *plan;
        ColumnLstRecord col;
        col.Name.text = "C1";
        col.ShapeType = c.shape;
        col.Size3 = {0.5f, 0.6f, 0.2f};
        p.ColumnEntries[2].push_back(col);
        BaseColumnLstRecord base;
        static_cast<ColumnBody&>(base) = col;
        p.BaseColumnEntries[2].push_back(base);
        p.Points[1].Name.Set(c.below);
        p.Points[1].EccModeX = p.Points[1].EccModeY = kEccFace1;
        p.Points[1].EccX = p.Points[1].EccY = 0.7f;
        p.UpperPointCount = 2;
        p.UpperPoints[0].X = 99;
        p.UpperPoints[1].X = 6 + c.aboveX;
        p.UpperPoints[1].Name.Set(c.above);
        p.UpperPoints[1].RotationTurn = c.turn;
        p.UpperPoints[1].EccModeX = kEccFace1;
        p.UpperPoints[1].EccX = 0.1f;
        p.UpperPoints[1].EccModeY = kEccFace2;
        p.UpperPoints[1].EccY = 0.05f;
        AlignFootingToUpperColumn(p, 1, c.axis);
        EXPECT_EQ(c.axis == 1 ? p.Points[1].EccModeX : p.Points[1].EccModeY, kEccCentre);
        EXPECT_NEAR(c.axis == 1 ? p.Points[1].EccX : p.Points[1].EccY, c.ecc, 1e-6);
        // The other axis is left alone.
        EXPECT_EQ(c.axis == 1 ? p.Points[1].EccModeY : p.Points[1].EccModeX, kEccFace1);
        EXPECT_EQ(p.UpperFloorMode, 0);
    }
}

TEST_F(FszRunsTest, FloorHasPlanData) {
    struct Case {
        const char* what;
        void (*edit)(FszPlan&);
        bool has;
    };
    const Case cases[] = {
        {"empty", [](FszPlan&) {}, false},
        {"unnamed outlines", [](FszPlan& p) { p.SlabCount = p.RPlateCount = 2; }, false},
        {"a point", [](FszPlan& p) { p.Points[1].Name.Set("F1"); }, true},
        {"a point past the count", [](FszPlan& p) { p.Points[5].Name.Set("F1"); }, false},
        {"a beam", [](FszPlan& p) { p.Spans[0][0].BeamName.Set("G1"); }, true},
        {"a wall", [](FszPlan& p) { p.Spans[0][0].WallName.Set("W1"); }, true},
        {"a slab",
         [](FszPlan& p) {
             p.SlabCount = 1;
             p.Slabs[0].Name.Set("S1");
         },
         true},
        {"a stale pressure slab",
         [](FszPlan& p) {
             p.RPlateCount = 1 - kStaleSlabOffset;
             p.RPlates[0].Name.Set("FS1");
         },
         true},
    };
    for (const Case& c : cases) {
        auto plan = StreetPlan({{0, 0}, {6, 0}}, {{0, 1}});
        c.edit(*plan);
        EXPECT_EQ(FloorHasPlanData(*plan), c.has) << c.what;
    }
}

}  // namespace
}  // namespace tesk
