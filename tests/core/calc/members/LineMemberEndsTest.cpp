#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/calc/members/LineMemberEnds.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr float kTol = 2e-4f;

// A floor made in code: points, span lines of spans, and the lists the ends are looked up in.
class LineMemberEndsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w->CalcFloor = 1;
        w->Member.LineMemberMode = 1;
    }

    int Point(float x, float y, const char* name = "") {
        FszPointRecord p;
        p.X = x;
        p.Y = y;
        p.Name.Set(name);
        plan().PlanPoints.push_back(p);
        return static_cast<int>(plan().PlanPoints.size()) - 1;
    }
    // A span line through the nodes; a node in `through` is stored as run through.
    void Line(const std::vector<int>& nodes, const char* name, const std::vector<int>& through = {}) {
        const auto stored = [&](int n) {
            return std::find(through.begin(), through.end(), n) != through.end() ? n - 10000 : n;
        };
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
            PlanSpanRecord r;
            r.Span.SegType = kSegStraight;
            r.Span.BeamStart = i == 0 ? nodes[i] : stored(nodes[i]);
            r.Span.BeamEnd = i + 2 == nodes.size() ? nodes[i + 1] : stored(nodes[i + 1]);
            r.Span.BeamName.Set(name);
            plan().PlanSpans.push_back(r);
        }
        plans->FszData[1].SpansPerLine.push_back(static_cast<int32_t>(nodes.size()) - 1);
    }
    // A quarter arc round (0, 0) of radius 5 from (5, 0) to (0, 5), one span on its own line.
    void QuarterArc(int from, int to, const char* name) {
        PlanSpanRecord r;
        r.Span.SegType = kSegArc;
        r.Span.BeamArcStart = from;
        r.Span.BeamArcEnd = to;
        r.Span.ArcRadius = -5;  // the sign is not read
        r.Span.BeamName.Set(name);
        plan().PlanSpans.push_back(r);
        plans->FszData[1].SpansPerLine.push_back(1);
    }
    void Column(const char* name, int shape, float wx, float dy) {
        ColumnLstRecord c;
        c.Name.text = name;
        c.ShapeType = shape;
        c.Size3 = {wx, dy, 0};
        lists->Columns[1].push_back(c);
    }
    void Girder(const char* name, float width, float depth) {
        GirderLstRecord g;
        g.Name.text = name;
        g.Sections[1].Width = width;
        g.Sections[1].Depth = depth;
        lists->Girders[1].push_back(g);
    }
    void Member(int span, int start, int end, float width, const char* startName, const char* endName) {
        MemberWork& m = w->Member;
        m.MemberName = plan().PlanSpans[span].Span.BeamName.Text();
        m.FirstSpan = m.LastSpan = span;
        m.StartPoint = start;
        m.EndPoint = end;
        m.GirderA = width;
        m.StartNodeName = startName;
        m.EndNodeName = endName;
    }
    // A 6 m girder G1 of width 0.4 between two 0.6 square columns C1, its axis `offset` above
    // the grid line.
    void OffsetGirderBetweenColumns(float offset) {
        const int a = Point(0, 0, "C1"), b = Point(6, 0, "C1");
        Line({a, b}, "G1");
        plan().PlanSpans[0].Span.BeamEccMode = 3;
        plan().PlanSpans[0].Span.BeamEccValue = offset;
        Column("C1", 1, 0.6f, 0.6f);
        Member(0, a, b, 0.4f, "C1", "C1");
    }
    // An empty floor and member work again, for one case of a table.
    LineMemberScene Fresh() {
        plans = std::make_unique<CalcFszInputs>();
        lists = std::make_unique<LstData>();
        w = std::make_unique<CalcWork>();
        SetUp();
        return LineMemberScene{*w, *plans, *lists, 1};
    }
    CalcFloorPlan& plan() { return plans->Floors[1]; }
    const MemberWork& m() const { return w->Member; }

    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();
    LineMemberScene s{*w, *plans, *lists, 1};
    test::ScriptedMessages messages;
};

// A 6 m girder of width 0.4 between two columns at its nodes; the faces are y = -0.2 (face A,
// right of the direction) and y = 0.2.
struct ColumnEndCase {
    const char* label;
    int shape;      // column list shape
    float size;     // square side, or the radius of a round column
    float clearX;   // where face A is cut at the start column
    float endSize;  // length of the face inside the column
    float tol;      // crossings of a circle are snapped to 0.001 m
};

TEST_F(LineMemberEndsTest, GirderBetweenColumnsIsCutAtTheirFaces) {
    // Round: the face y = -0.2 meets the circle of radius 0.3 at x = +-sqrt(0.09 - 0.04).
    const float chord = std::sqrt(0.05f);
    const ColumnEndCase cases[] = {
        {"square", 1, 0.6f, 0.3f, 0.6f, kTol},
        {"round", 2, 0.3f, chord, 2 * chord, 1.5e-3f},
    };
    for (const ColumnEndCase& c : cases) {
        SCOPED_TRACE(c.label);
        LineMemberScene scene = Fresh();
        const int a = Point(0, 0, "C1"), b = Point(6, 0, "C1");
        Line({a, b}, "G1");
        Column("C1", c.shape, c.size, c.size);
        Member(0, a, b, 0.4f, "C1", "C1");
        ASSERT_TRUE(LineMemberOutline(scene));
        EXPECT_EQ(m().MemberShape, 0);
        EXPECT_NEAR(m().OutlineY[0], -0.2f, kTol);
        EXPECT_NEAR(m().OutlineY[7], 0.2f, kTol);
        EXPECT_NEAR(m().SearchOutlineX[0], -10, kTol);
        EXPECT_NEAR(m().SearchOutlineX[4], 16, kTol);
        const float expected[8] = {c.clearX, -0.2f, c.clearX, 0.2f, 6 - c.clearX, -0.2f, 6 - c.clearX, 0.2f};
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(m().ClearCorners[i], expected[i], c.tol) << i;
        EXPECT_NEAR(m().StartEndSize, c.endSize, c.tol);
        EXPECT_NEAR(m().EndEndSize, c.endSize, c.tol);
        EXPECT_TRUE(m().StartMemberName.empty());
        EXPECT_TRUE(messages.shown.empty());
    }
}

// A 6 m girder of width 0.4 along an axis, away from the origin, between 0.6 columns. Its
// search outline reaches 10 m past each node with corner 0 at S - 10 u - 0.2 n and corner 3
// at E + 10 u - 0.2 n (u along the girder, n a quarter turn to its left); 4 and 7 are on the
// other face.
TEST_F(LineMemberEndsTest, TurnedSearchOutlinesStayOnTheAxes) {
    struct Case {
        float sx, sy, ex, ey;
        float corners[8];  // x0, y0, x3, y3, x4, y4, x7, y7
    } cases[] = {
        {15, 0, 15, 6, {15.2f, -10, 15.2f, 16, 14.8f, 16, 14.8f, -10}},
        {500, 506, 500, 500, {499.8f, 516, 499.8f, 490, 500.2f, 490, 500.2f, 516}},
        {506, 15, 500, 15, {516, 15.2f, 490, 15.2f, 490, 14.8f, 516, 14.8f}},
    };
    constexpr float kOnAxis = 2e-5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.sx << ", " << c.sy << ")");
        LineMemberScene scene = Fresh();
        const int a = Point(c.sx, c.sy, "C1"), b = Point(c.ex, c.ey, "C1");
        Line({a, b}, "G1");
        Column("C1", 1, 0.6f, 0.6f);
        Member(0, a, b, 0.4f, "C1", "C1");
        ASSERT_TRUE(LineMemberOutline(scene));
        const int at[4] = {0, 3, 4, 7};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(m().SearchOutlineX[at[k]], c.corners[2 * k], kOnAxis) << at[k];
            EXPECT_NEAR(m().SearchOutlineY[at[k]], c.corners[2 * k + 1], kOnAxis) << at[k];
        }
        EXPECT_NEAR(m().StartEndSize, 0.6f, kTol);
        EXPECT_NEAR(m().EndEndSize, 0.6f, kTol);
    }
}

TEST_F(LineMemberEndsTest, FaceMissingTheColumnIsCutOnTheEdgeTheOtherFaceCrossed) {
    // Axis 0.4 above the grid line: faces y = 0.2 (hits the 0.6 column) and y = 0.6 (misses).
    OffsetGirderBetweenColumns(0.4f);
    ASSERT_TRUE(LineMemberOutline(s));
    EXPECT_NEAR(m().AxisOffset, 0.4f, kTol);
    const float expected[8] = {0.3f, 0.2f, 0.3f, 0.6f, 5.7f, 0.2f, 5.7f, 0.6f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(m().ClearCorners[i], expected[i], kTol) << i;
    // The size is the face that hit, not the mean with the face that missed.
    EXPECT_NEAR(m().StartEndSize, 0.6f, kTol);
    EXPECT_NEAR(m().EndEndSize, 0.6f, kTol);
    EXPECT_EQ(m().EndRetry, 0);
}

TEST_F(LineMemberEndsTest, FaceGrazingAColumnWithinTheToleranceIsCutOnItsEdge) {
    // Axis 0.1005 above the grid line: face y = 0.3005 passes 0.0005 m outside the 0.6 column,
    // inside the 0.001 m the crossings snap by; it is cut on the column's side edges, its
    // crossings moved onto the column's top y = 0.3.
    OffsetGirderBetweenColumns(0.1005f);
    ASSERT_TRUE(LineMemberOutline(s));
    const float expected[8] = {0.3f, -0.0995f, 0.3f, 0.3f, 5.7f, -0.0995f, 5.7f, 0.3f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(m().ClearCorners[i], expected[i], kTol) << i;
    // Both faces cross the column from side to side.
    EXPECT_NEAR(m().StartEndSize, 0.6f, kTol);
    EXPECT_NEAR(m().EndEndSize, 0.6f, kTol);
}

TEST_F(LineMemberEndsTest, BeamFramingIntoARunThroughGirderIsCutAtItsFace) {
    // G1 runs through node 1 from (0, 0) to (12, 0); B1 comes down from (6, 5) and ends on it.
    const int p0 = Point(0, 0), p1 = Point(6, 0), p2 = Point(12, 0), p3 = Point(6, 5);
    Line({p0, p1, p2}, "G1", {p1});
    Line({p3, p1}, "B1");
    Girder("G1", 0.4f, 0.8f);
    Girder("B1", 0.3f, 0.6f);
    Member(2, p3, p1, 0.3f, "", "");
    ASSERT_TRUE(LineMemberOutline(s));
    // Face A lies right of the direction (south): x = 5.85; face B x = 6.15; both are cut at
    // the girder's face y = 0.2, and run 0.4 through it.
    EXPECT_NEAR(m().ClearCorners[4], 5.85f, kTol);
    EXPECT_NEAR(m().ClearCorners[5], 0.2f, kTol);
    EXPECT_NEAR(m().ClearCorners[6], 6.15f, kTol);
    EXPECT_NEAR(m().ClearCorners[7], 0.2f, kTol);
    EXPECT_NEAR(m().EndEndSize, 0.4f, kTol);
    // The start meets nothing: corner kept, size 0.
    EXPECT_NEAR(m().ClearCorners[1], 5.0f, kTol);
    EXPECT_EQ(m().StartEndSize, 0);
    EXPECT_EQ(m().EndMemberName, "G1");
    EXPECT_EQ(m().EndMemberSpan, 0);
    EXPECT_EQ(m().EndNodeMemberName, "G1");
    // Both spans of the run are listed; one is chosen, the rectangle reaches w + 0.1 beyond.
    EXPECT_EQ(m().NodeMemberCount, 2);
    EXPECT_EQ(m().NodeMemberFlag[0], kChosenSupport);
    EXPECT_EQ(m().NodeMemberCode[1], kNotChosen);
    EXPECT_NEAR(m().NodeOutlineX[0], -0.5f, kTol);
    EXPECT_NEAR(m().NodeOutlineX[3], 12.5f, kTol);
}

TEST_F(LineMemberEndsTest, EndWithoutAHitNamesNoMemberOfTheNodeList) {
    // G5 runs down line 1 over node 3, where the beam B2 rests on it (not used to cut), and ends
    // on G1, which runs through node 1.
    const int p0 = Point(0, 0), p1 = Point(6, 0), p2 = Point(12, 0), p3 = Point(6, 5), p4 = Point(6, 10),
              p5 = Point(0, 5);
    Line({p0, p1, p2}, "G1", {p1});
    Line({p4, p3, p1}, "G5");
    Line({p5, p3}, "B2");
    Girder("G1", 0.4f, 0.8f);
    Member(3, p3, p1, 0.3f, "", "");
    w->Member.StartMemberName = "XX";
    ASSERT_TRUE(LineMemberOutline(s));
    EXPECT_EQ(m().StartMemberName, "");
    EXPECT_EQ(m().StartMemberSpan, -1);
    EXPECT_EQ(m().StartNodeMemberName, "");
    EXPECT_EQ(m().StartEndSize, 0);
    EXPECT_EQ(m().EndMemberName, "G1");
    EXPECT_NEAR(m().EndEndSize, 0.4f, kTol);
}

TEST_F(LineMemberEndsTest, NodeListsItsFirstTwentyMembersAndReportsMore) {
    const int c = Point(10, 0), a = Point(0, 0);
    Line({a, c}, "G1");
    for (int i = 0; i < kNodeMembers + 1; ++i)
        Line({Point(10 + std::cos(0.2f * i + 0.1f), std::sin(0.2f * i + 0.1f)), c}, "B1");
    w->Member.MemberName = "G1";
    ASSERT_TRUE(EndContinuityCode(s, 0, c, "G1"));
    EXPECT_EQ(m().NodeMemberCount, kNodeMembers);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("G1"), std::string::npos);
}

TEST_F(LineMemberEndsTest, ArcGirderBetweenColumnsIsCutAlongItsFaces) {
    const int a = Point(5, 0, "C1"), b = Point(0, 5, "C1");
    QuarterArc(a, b, "G1");
    Column("C1", 1, 0.6f, 0.6f);
    Member(0, a, b, 0.4f, "C1", "C1");
    ASSERT_TRUE(LineMemberOutline(s));
    EXPECT_EQ(m().MemberShape, 2);
    EXPECT_EQ(m().ArcRadius, 5);
    // Face A (inner) radius 4.8, face B 5.2.
    EXPECT_NEAR(m().OutlineX[0], 4.8f, kTol);
    EXPECT_NEAR(m().OutlineY[4], 5.2f, kTol);
    // 3 m along face A beyond the start: 3 / 4.8 rad.
    EXPECT_NEAR(m().SearchOutlineX[0], 4.8f * std::cos(3 / 4.8f), 1e-3f);
    EXPECT_NEAR(m().SearchOutlineY[0], -4.8f * std::sin(3 / 4.8f), 1e-3f);
    // The faces meet the column's sides y = 0.3 (x = 0.3 at the end) on their circles.
    const float inner = std::sqrt(4.8f * 4.8f - 0.09f), outer = std::sqrt(5.2f * 5.2f - 0.09f);
    const float expected[8] = {inner, 0.3f, outer, 0.3f, 0.3f, inner, 0.3f, outer};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(m().ClearCorners[i], expected[i], 1e-3f) << i;
    EXPECT_NEAR(m().StartEndSize, 0.6f, 1e-3f);
    EXPECT_NEAR(m().EndEndSize, 0.6f, 1e-3f);
    EXPECT_NEAR(m().FaceRadiusA, 4.8f, kTol);
    EXPECT_NEAR(m().FaceRadiusB, 5.2f, kTol);
}

TEST_F(LineMemberEndsTest, ArcGirderRunsAcrossABeamRestingOnItsLastNodeToTheFarFace) {
    // G1's arc ends at (0, 5), where the beam B1 (0.3 wide, going north) rests on it: the
    // faces run across B1 to its far side x = -0.15, and the end size is 0.
    const int a = Point(5, 0), b = Point(0, 5), c = Point(0, 11);
    QuarterArc(a, b, "G1");
    Line({b, c}, "B1");
    Girder("B1", 0.3f, 0.6f);
    Member(0, a, b, 0.4f, "", "");
    ASSERT_TRUE(LineMemberOutline(s));
    EXPECT_EQ(m().NodeMemberCode[0], kRestsOnLineEnd);
    EXPECT_NEAR(m().ClearCorners[4], -0.15f, 2e-3f);
    EXPECT_NEAR(m().ClearCorners[5], std::sqrt(4.8f * 4.8f - 0.0225f), 2e-3f);
    EXPECT_NEAR(m().ClearCorners[6], -0.15f, 2e-3f);
    EXPECT_NEAR(m().ClearCorners[7], std::sqrt(5.2f * 5.2f - 0.0225f), 2e-3f);
    EXPECT_EQ(m().EndEndSize, 0);
    // The start meets nothing.
    EXPECT_NEAR(m().ClearCorners[0], 4.8f, kTol);
}

TEST_F(LineMemberEndsTest, LookupsByNameTakeTheLastEntryAndTheRightFloorsList) {
    w->CalcFloor = 2;
    // Floor 1 holds the foundation girders; of two FG1 the last counts.
    Girder("FG1", 0.5f, 1.0f);
    Girder("FG1", 0.6f, 1.2f);
    lists->Girders[2].push_back(lists->Girders[1][0]);
    lists->Girders[2][0].Name.text = "G2";
    lists->Nunos[1].resize(2);
    lists->Nunos[1][0].Name.text = "FN1";
    lists->Nunos[1][1].Name.text = kNoNuno;
    FootingLstRecord f;
    f.Name.text = "FN1";
    f.Size3 = {1.5f, 0, 0};
    lists->Footings.push_back(f);
    EXPECT_FLOAT_EQ(GirderDepthByListName(s, "FG1"), 1.2f);
    EXPECT_FLOAT_EQ(GirderWidthByListName(s, "FG1"), 0.6f);
    EXPECT_FLOAT_EQ(GirderDepthByListName(s, "G2"), 1.0f);
    EXPECT_EQ(GirderDepthByListName(s, "fg1"), 0);  // names compare exactly
    // The last FG1 links "なし": no strip footing; outside the strip-footing pass none at all.
    w->Member.StripFootingPass = 1;
    EXPECT_FALSE(HasStripFooting(s, "FG1"));
    w->Member.StripFootingPass = 0;
    EXPECT_FALSE(HasStripFooting(s, "FG1"));
    // The width lookup leaves the member's own strip-footing values as they were.
    lists->Nunos[1][1].Name.text = "FN1";
    w->Member.StripFootingWidth = 0.9f;
    w->Member.StripFootingHeight = 0.3f;
    EXPECT_FLOAT_EQ(StripFootingWidthByGirder(s, "FG1"), 1.5f);
    EXPECT_FLOAT_EQ(w->Member.StripFootingWidth, 0.9f);
    EXPECT_FLOAT_EQ(w->Member.StripFootingHeight, 0.3f);
    w->Member.StripFootingPass = 1;
    EXPECT_TRUE(HasStripFooting(s, "FG1"));
}

// A cross at node 1: line 0 from (0, 0) over node 1 (6, 0) to (12, 0), line 1 from (6, 5) ending
// at node 1. Seen from one member, the code of the other.
struct ContinuityCase {
    const char* label;
    const char* line0;
    const char* line1;
    bool line0Through;  // node 1 stored as run through on line 0
    int ownSpan;        // 0 on line 0, 2 on line 1
    int32_t code;
    int32_t flag;
};

TEST_F(LineMemberEndsTest, ContinuityCodesFollowNamesDepthsAndLines) {
    const ContinuityCase cases[] = {
        {"beam on a girder running through", "G1", "B1", true, 2, kSupportsMember, kChosenSupport},
        {"beam resting on a run-through girder", "G1", "B1", true, 0, kRestsOnLineEnd, kRunsAcross},
        {"equal girders: the lower line supports", "G1", "G2", false, 2, kSupportsMember, kChosenSupport},
        {"equal girders: the higher line rests, own line goes on", "G1", "G2", false, 0, kRestsOnRunThrough,
         0},
        {"a deeper beam still rests on a G-named girder", "G1", "B9", false, 0, kRestsOnRunThrough, 0},
    };
    for (const ContinuityCase& c : cases) {
        SCOPED_TRACE(c.label);
        LineMemberScene scene = Fresh();
        const int p0 = Point(0, 0), p1 = Point(6, 0), p2 = Point(12, 0), p3 = Point(6, 5);
        Line({p0, p1, p2}, c.line0, c.line0Through ? std::vector<int>{p1} : std::vector<int>{});
        Line({p3, p1}, c.line1);
        Girder("G1", 0.4f, 0.8f);
        Girder("G2", 0.4f, 0.8f);
        Girder("B1", 0.3f, 0.6f);
        Girder("B9", 0.3f, 1.2f);
        const char* own = c.ownSpan == 2 ? c.line1 : c.line0;
        ASSERT_TRUE(EndContinuityCode(scene, c.ownSpan, p1, own));
        // From line 1 both spans of line 0 are listed (the second set aside when both
        // support); from line 0 the one span of line 1.
        ASSERT_GE(w->Member.NodeMemberCount, 1);
        EXPECT_EQ(w->Member.NodeMemberCode[0], c.code);
        EXPECT_EQ(w->Member.NodeMemberFlag[0], c.flag);
        EXPECT_EQ(w->Member.NodeMemberName[0], c.ownSpan == 2 ? c.line0 : c.line1);
    }
}

TEST_F(LineMemberEndsTest, BadPlanIndexesAndZeroLengthsAreReportedAndSkipped) {
    const int a = Point(0, 0, "C1"), b = Point(6, 0, "C1"), c = Point(6, 0, "C1");
    Line({a, b}, "G1");
    Line({b, c}, "G2");
    struct Case {
        const char* label;
        int span, start, end;
        const char* message;
    };
    const Case cases[] = {
        {"span outside the floor", 5, a, b, "部材の区間または節点が伏図にありません："},
        {"node outside the floor", 0, a, 9, "部材の区間または節点が伏図にありません："},
        {"zero length", 1, b, c, "長さまたは半径が０の部材は計算しません："},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        messages.shown.clear();
        w->Setup.ReportedMessages.clear();
        Member(0, k.start, k.end, 0.4f, "C1", "C1");
        w->Member.FirstSpan = k.span;
        w->Member.MemberName = "G1";
        EXPECT_FALSE(LineMemberOutline(s));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text.rfind(k.message, 0), 0u) << messages.shown[0].text;
        EXPECT_NE(messages.shown[0].text.find("G1"), std::string::npos);
    }
}

TEST_F(LineMemberEndsTest, PointOnAnotherFloorIsTheFirstWithinACentimetre) {
    const int a = Point(6, 2), b = Point(-3, 0.5f), c = Point(40, 40);
    std::vector<FszPointRecord>& above = plans->Floors[2].PlanPoints;
    const auto add = [&](float x, float y, int32_t state = 0) {
        FszPointRecord p;
        p.X = x;
        p.Y = y;
        p.NodeState = state;
        above.push_back(p);
    };
    add(6.02f, 2);             // 0: 2 cm off in X
    add(-3.004f, 0.505f, -1);  // 1: within, deleted points count too
    add(6.005f, 1.995f);       // 2: within
    add(6, 2);                 // 3: within, but later than 2
    add(-2.995f, 0.5f);        // 4: within, later than 1
    add(std::nanf(""), 2);     // 5: no place
    add(6, 2.02f);             // 6: 2 cm off in Y
    struct Case {
        int node;
        int32_t found;
    };
    const Case cases[] = {{a, 2}, {b, 1}, {c, kNoPointOnFloor}, {a, 2}, {99, kNoPointOnFloor}};
    for (const Case& k : cases) EXPECT_EQ(FindPointOnFloor(s, 1, k.node, 2), k.found) << k.node;
    EXPECT_EQ(FindPointOnFloor(s, 2, 3, 1), a);  // and the other way round
}

}  // namespace
}  // namespace tesk
