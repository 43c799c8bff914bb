#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/grid/GridEdit.h"
#include "support/GridFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr float kTol = 0.0005f;

class GridEditTest : public ::testing::Test {
  protected:
    GridEditTest() : model(std::make_unique<GridModel>()), ed(*model) { ed.Clear(); }

    // Spans in m typed in the span grid, then confirmed.
    void Base(std::vector<const char*> xs, std::vector<const char*> ys) {
        test::BuildBaseGridFromSpans(ed, *model, xs, ys);
    }
    // The standard small grid: X spans 6, 7 and Y span 5.
    void Base67() { Base({"6", "7"}, {"5"}); }

    std::vector<std::pair<int, int>> Street(int s) const {
        std::vector<std::pair<int, int>> r;
        for (int k = 0; k < model->SegmentCounts[s]; ++k)
            r.emplace_back(model->Segments[s][k].From, model->Segments[s][k].To);
        return r;
    }
    GeoPoint Node(int i) const { return {model->Nodes[i].X(), model->Nodes[i].Y()}; }
    void ExpectNode(int i, float x, float y) const {
        EXPECT_NEAR(Node(i).x, x, kTol) << "node " << i;
        EXPECT_NEAR(Node(i).y, y, kTol) << "node " << i;
    }
    bool Line(int a, int b) {
        ed.PickFirstNode = a;
        ed.PickSecondNode = b;
        if (!ed.NewLineIsClearOfPoints() || !ed.CheckNewStraightLine()) return false;
        ed.InsertNewLine(false);
        return true;
    }
    void Arc(int a, int b, float rise) {
        ed.PickFirstNode = a;
        ed.PickSecondNode = b;
        ASSERT_TRUE(ed.BuildArcPreview(rise));
        ed.InsertNewLine(true);
    }
    void Merge(std::vector<int> streets, const char* name) {
        for (int s : streets) ed.SelectStreetForChain(s);
        ASSERT_TRUE(ed.BeginChainNaming());
        ed.MergeChainStreets(name);
    }

    test::ScriptedMessages messages;
    std::unique_ptr<GridModel> model;
    GridEditor ed;
};

using Chain = std::vector<std::pair<int, int>>;

TEST_F(GridEditTest, BaseGridFromSpans) {
    Base67();
    ASSERT_EQ(model->NodeCount, 6);
    const float pos[6][2] = {{0, 0}, {6, 0}, {13, 0}, {0, 5}, {6, 5}, {13, 5}};
    for (int i = 0; i < 6; ++i) {
        ExpectNode(i, pos[i][0], pos[i][1]);
        EXPECT_EQ(model->GridCrosses[i].X, model->Nodes[i].BaseX);
        EXPECT_EQ(model->GridCrosses[i].Y, model->Nodes[i].BaseY);
    }
    EXPECT_FLOAT_EQ(model->AxisSpansX[0], 6000);
    EXPECT_FLOAT_EQ(model->AxisSpansX[1], 7000);
    EXPECT_FLOAT_EQ(model->AxisSpansX[2], 0);
    EXPECT_FLOAT_EQ(model->AxisSpansY[0], 5000);
    ASSERT_EQ(model->StreetCount, 5);
    const char* names[] = {"Y1", "Y2", "X1", "X2", "X3"};
    const Chain streets[] = {{{0, 1}, {1, 2}}, {{3, 4}, {4, 5}}, {{0, 3}}, {{1, 4}}, {{2, 5}}};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(model->StreetNames[s], names[s]);
        EXPECT_EQ(Street(s), streets[s]) << names[s];
    }
}

TEST_F(GridEditTest, ReenteringSpansBeforeConfirmationDropsAddedLines) {
    SpanCells cells;
    cells[0][1] = "6";
    cells[1][1] = "5";
    model->AxisCountX = model->AxisCountY = 2;
    ed.BuildBaseGrid(cells);
    ASSERT_TRUE(Line(0, 3));
    EXPECT_EQ(model->StreetCount, 5);
    cells[0][1] = "8";
    ed.BuildBaseGrid(cells);
    EXPECT_EQ(model->StreetCount, 4);
    EXPECT_EQ(model->NodeCount, 4);
    ExpectNode(3, 8, 5);
    EXPECT_EQ(cells[1][1], "5");
    // An empty cell reads as 0 and is filled in; text that is no number is an error.
    cells[0][1].clear();
    ed.BuildBaseGrid(cells);
    EXPECT_EQ(cells[0][1], "0");
    cells[0][1] = "abc";
    EXPECT_THROW(ed.BuildBaseGrid(cells), NotANumber);
}

// The first span entered gives two X lines and no Y line yet: streets without segments, which
// the drawing of the street bar then skips.
TEST_F(GridEditTest, SpansOfOneDirectionOnlyGiveStreetsWithoutSegments) {
    SpanCells cells;
    cells[0][1] = "6";
    model->AxisCountX = 2;
    model->AxisCountY = 0;
    ed.BuildBaseGrid(cells);
    ASSERT_EQ(model->StreetCount, 2);
    EXPECT_EQ(model->SegmentCounts[0], 0);
    EXPECT_EQ(model->SegmentCounts[1], 0);
}

TEST_F(GridEditTest, DiagonalCutsTheStreetsItCrosses) {
    Base67();
    ASSERT_TRUE(Line(0, 5));
    ASSERT_EQ(model->NodeCount, 7);
    ExpectNode(6, 6, 5.0f * 6 / 13);
    EXPECT_EQ(Street(3), (Chain{{1, 6}, {6, 4}}));
    ASSERT_EQ(model->StreetCount, 6);
    EXPECT_EQ(Street(5), (Chain{{0, 6}, {6, 5}}));
    EXPECT_TRUE(model->StreetNames[5].empty());
    EXPECT_EQ(Street(0), (Chain{{0, 1}, {1, 2}}));  // shared end points do not cut
}

TEST_F(GridEditTest, LinesThatAreRefused) {
    Base67();
    struct Case {
        int a, b;
        bool clear;  // NewLineIsClearOfPoints
        const char* message;
    };
    const Case cases[] = {
        {0, 0, true, "同一交点間は線で結べません！"},
        {0, 2, false, nullptr},  // passes intersection 1
        {3, 4, true, "既存線上に新たな線は追加できません！"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        ed.PickFirstNode = c.a;
        ed.PickSecondNode = c.b;
        EXPECT_EQ(ed.NewLineIsClearOfPoints(), c.clear) << c.a << "-" << c.b;
        if (!c.clear) continue;
        EXPECT_FALSE(ed.CheckNewStraightLine());
        EXPECT_EQ(messages.LastText(), c.message);
    }
    EXPECT_EQ(model->StreetCount, 5);
}

TEST_F(GridEditTest, LineOverAHiddenSegmentRevivesIt) {
    Base67();
    ed.ToggleSegment(1, 0);  // Y2 3->4
    ed.HideMarkedSegments();
    ASSERT_EQ(model->Segments[1][0].Type, kSegHidden);
    ed.PickFirstNode = 4;
    ed.PickSecondNode = 3;
    ASSERT_TRUE(ed.CheckNewStraightLine());
    EXPECT_EQ(ed.GridJoinStreet, 1);
    EXPECT_EQ(ed.GridJoinSegment, 0);
    ed.InsertNewLine(false);
    EXPECT_EQ(model->StreetCount, 5);
    EXPECT_EQ(model->Segments[1][0].Type, kSegStraight);
    EXPECT_EQ(Street(1), (Chain{{3, 4}, {4, 5}}));
}

TEST_F(GridEditTest, JoinedLineIsCutByTheStreetsItCrosses) {
    for (bool reversed : {false, true}) {
        ed.Clear();
        Base67();
        ed.ToggleSegment(0, 0);  // hide Y1 0->1
        ed.HideMarkedSegments();
        model->Nodes[0].Mark = kNodeMarkSelected;
        ASSERT_TRUE(ed.AddPointOffLine(3, -2));  // node 6
        ASSERT_TRUE(Line(4, 6));                 // passes the hidden segment without cutting it
        ASSERT_EQ(model->NodeCount, 7);
        ASSERT_TRUE(reversed ? Line(1, 0) : Line(0, 1));
        EXPECT_EQ(ed.GridJoinStreet, 0);
        EXPECT_EQ(model->StreetCount, 6);
        ASSERT_EQ(model->NodeCount, 8);
        ExpectNode(7, 6 - 3.0f * 5 / 7, 0);
        EXPECT_EQ(Street(0), (Chain{{0, 7}, {7, 1}, {1, 2}})) << reversed;
        EXPECT_EQ(Street(5), (Chain{{4, 7}, {7, 6}}));
    }
}

// The collinearity test of a new line against the segments between its picks must compare
// the magnitudes of the two directions both ways.
TEST_F(GridEditTest, NewLineBesideASteeperSegmentOfTheSameStreetIsAllowed) {
    Base67();
    Merge({0, 2}, "A");  // 3->0->1->2
    ASSERT_EQ(Street(0), (Chain{{3, 0}, {0, 1}, {1, 2}}));
    messages.shown.clear();
    ed.PickFirstNode = 3;
    ed.PickSecondNode = 1;
    EXPECT_TRUE(ed.CheckNewStraightLine());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GridEditTest, ArcPreviewOnAHorizontalChord) {
    Base({"4"}, {"3"});  // 0 (0,0), 1 (4,0)
    struct Case {
        float rise;
        int side;
        float cx, cy, ax, ay, r;
        int start, end;
    };
    const Case cases[] = {
        {1, 1, 2, -1.5f, 2, 1, 2.5f, 1, 0},
        {1, -1, 2, 1.5f, 2, -1, 2.5f, 0, 1},
        {2, 1, 2, 0, 2, 2, 2, 1, 0},
        {2, -1, 2, 0, 2, -2, 2, 0, 1},  // the apex of the previous preview mirrored
    };
    for (const auto& c : cases) {
        ed.ArcSide = c.side;
        ed.PickFirstNode = 0;
        ed.PickSecondNode = 1;
        ASSERT_TRUE(ed.BuildArcPreview(c.rise));
        const auto& p = ed.ArcPreview();
        EXPECT_EQ(p.Type, kSegArc);
        EXPECT_NEAR(p.Radius, c.r, kTol) << c.rise << "/" << c.side;
        EXPECT_NEAR(p.CentreX, c.cx, kTol);
        EXPECT_NEAR(p.CentreY, c.cy, kTol);
        EXPECT_NEAR(p.ApexX, c.ax, kTol);
        EXPECT_NEAR(p.ApexY, c.ay, kTol) << c.rise << "/" << c.side;
        EXPECT_EQ(p.ArcStart, c.start);
        EXPECT_EQ(p.ArcEnd, c.end);
        EXPECT_EQ(p.From, 0);
        EXPECT_EQ(p.To, 1);
    }
}

TEST_F(GridEditTest, ArcPreviewOnVerticalAndObliqueChords) {
    Base({"4"}, {"4"});  // 0 (0,0), 1 (4,0), 2 (0,4), 3 (4,4)
    ed.PickFirstNode = 0;
    ed.PickSecondNode = 2;
    ASSERT_TRUE(ed.BuildArcPreview(1));
    EXPECT_NEAR(ed.ArcPreview().CentreX, -1.5f, kTol);
    EXPECT_NEAR(ed.ArcPreview().ApexX, 1, kTol);
    EXPECT_NEAR(ed.ArcPreview().ApexY, 2, kTol);

    // Chord from (0,0) to (4,4): half length 2.828, rise 1.
    ed.PickSecondNode = 3;
    for (int side : {1, -1}) {
        ed.ArcSide = side;
        ASSERT_TRUE(ed.BuildArcPreview(1));
        const auto& p = ed.ArcPreview();
        const float r = 1 + (8.0f - 1) / 2;
        EXPECT_NEAR(p.Radius, r, kTol);
        const float off = (r - 1) / std::sqrt(2.0f);
        EXPECT_NEAR(p.CentreX, 2 + side * off, 0.002f) << side;
        EXPECT_NEAR(p.CentreY, 2 - side * off, 0.002f) << side;
        EXPECT_NEAR(p.ApexX, 2 - side / std::sqrt(2.0f), 0.002f) << side;
        EXPECT_NEAR(p.ApexY, 2 + side / std::sqrt(2.0f), 0.002f) << side;
    }
}

TEST_F(GridEditTest, ArcCommitCutsTheStreetsAndKeepsItsCentre) {
    Base({"4", "4"}, {"4"});  // 0 (0,0) 1 (4,0) 2 (8,0) / 3 (0,4) 4 (4,4) 5 (8,4)
    Arc(0, 2, 2);             // centre (4,-3), radius 5, apex (4,2): crosses X2 only
    ASSERT_EQ(model->NodeCount, 7);
    ExpectNode(6, 4, 2);
    EXPECT_EQ(Street(3), (Chain{{1, 6}, {6, 4}}));
    EXPECT_EQ(Street(0), (Chain{{0, 1}, {1, 2}}));  // the arc's own ends do not cut
    ASSERT_EQ(model->StreetCount, 6);
    EXPECT_EQ(Street(5), (Chain{{2, 6}, {6, 0}}));  // counter-clockwise from (8,0)
    for (int k = 0; k < 2; ++k) {
        const auto& seg = model->Segments[5][k];
        EXPECT_EQ(seg.Type, kSegArc);
        EXPECT_EQ(seg.ArcStart, seg.From);
        EXPECT_EQ(seg.ArcEnd, seg.To);
        EXPECT_NEAR(seg.CentreX, 4, kTol);
        EXPECT_NEAR(seg.CentreY, -3, kTol);
        EXPECT_NEAR(seg.Radius, 5, kTol);
    }
    // Apex of the piece from (8,0) to (4,2): halfway round, at 5 from the centre.
    const auto& first = model->Segments[5][0];
    EXPECT_NEAR(std::hypot(first.ApexX - 4, first.ApexY + 3), 5, 0.001f);
    EXPECT_GT(first.ApexX, 4);
    EXPECT_LT(first.ApexX, 8);
}

TEST_F(GridEditTest, UpdateArcApexPutsTheApexHalfwayRound) {
    Base({"4"}, {"3"});
    Arc(0, 1, 1);
    const auto& seg = model->Segments[model->StreetCount - 1][0];
    EXPECT_NEAR(seg.ApexX, 2, kTol);
    EXPECT_NEAR(seg.ApexY, 1, kTol);
    EXPECT_NEAR(seg.Rise, 1, kTol);
}

TEST_F(GridEditTest, PointsOnAStraightSegment) {
    struct Case {
        int32_t measure;
        float value;
        bool reversed;  // segment from (10,0) to (0,0)
        std::vector<float> xs;
    };
    const Case cases[] = {
        {kOnLineLength, 3, false, {3}},
        {kOnLineLength, -3, false, {7}},
        {kOnLineLength, 10, false, {}},
        {kOnLineLength, 12, false, {}},
        {kOnLineCount, 4, false, {2, 4, 6, 8}},
        {kOnLineCount, 50, false, {}},
        {kOnLineX, 3, false, {3}},
        {kOnLineX, -3, false, {7}},
        {kOnLineY, 3, false, {}},
        {kOnLineX, 3, true, {7}},
        {kOnLineX, -3, true, {3}},
        {kOnLineLength, 0.05f, false, {}},
    };
    for (const auto& c : cases) {
        ed.Clear();
        Base({"10"}, {"5"});
        if (c.reversed) std::swap(model->Segments[0][0].From, model->Segments[0][0].To);
        messages.shown.clear();
        const int made = ed.AddPointOnLine(0, 0, c.measure, c.value);
        ASSERT_EQ(made, static_cast<int>(c.xs.size())) << c.measure << " " << c.value;
        if (made == 0) {
            EXPECT_EQ(messages.LastText(), "この指定では交点が生じません！");
            EXPECT_EQ(model->SegmentCounts[0], 1);
            continue;
        }
        for (int i = 0; i < made; ++i) ExpectNode(4 + i, c.xs[i], 0);
        ASSERT_EQ(model->SegmentCounts[0], made + 1);
        const int a = c.reversed ? 1 : 0, b = c.reversed ? 0 : 1;
        EXPECT_EQ(model->Segments[0][0].From, a);
        EXPECT_EQ(model->Segments[0][made].To, b);
        for (int k = 1; k <= made; ++k) EXPECT_EQ(model->Segments[0][k].From, model->Segments[0][k - 1].To);
    }
}

TEST_F(GridEditTest, PointsOnAnArc) {
    Base({"4"}, {"3"});
    Arc(0, 1, 2);  // half circle below-up: centre (2,0), r 2, counter-clockwise from (4,0) to (0,0)
    const int s = model->StreetCount - 1;
    ASSERT_EQ(model->SegmentCounts[s], 1);
    const int made = ed.AddPointOnLine(s, 0, kOnLineCount, 1);
    ASSERT_EQ(made, 1);
    ExpectNode(4, 2, 2);
    EXPECT_EQ(model->SegmentCounts[s], 2);
    EXPECT_NEAR(model->Segments[s][0].ApexX, 2 + 2 * std::cos(3.14159265f / 4), 0.002f);

    ed.Clear();
    Base({"4"}, {"3"});
    Arc(0, 1, 2);
    const float quarter = 3.14159265f;  // a quarter of the circle of radius 2
    ASSERT_EQ(ed.AddPointOnLine(s, 0, kOnLineLength, quarter), 1);
    ExpectNode(4, 2, 2);
    EXPECT_EQ(ed.AddPointOnLine(s, 0, kOnLineLength, 7), 0);  // longer than the arc
}

TEST_F(GridEditTest, AnglePoints) {
    struct Case {
        float angle;
        int baseEnd;
        float x, y;
    };
    const Case cases[] = {{90, 0, 0, 2},   {-90, 0, 0, -2}, {45, 0, 1.41421f, 1.41421f},
                          {180, 0, -2, 0}, {0, 0, -2, 0},   {90, 1, 10, -2},
                          {0, 1, 12, 0}};
    for (const auto& c : cases) {
        ed.Clear();
        Base({"10"}, {});  // one street from (0,0) to (10,0)
        ASSERT_TRUE(ed.AddAnglePoint(0, 0, 2, c.angle, c.baseEnd)) << c.angle;
        ExpectNode(2, c.x, c.y);
    }
    messages.shown.clear();
    EXPECT_FALSE(ed.AddAnglePoint(0, 0, 0.05f, 90, 0));
    EXPECT_FALSE(ed.AddAnglePoint(0, 0, 2, 0, 1));  // (12,0) is taken now
    model->Segments[0][0].Type = kSegArc;
    EXPECT_FALSE(ed.AddAnglePoint(0, 0, 2, 90, 0));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>(3, "ここに交点は作成できません！")));
    EXPECT_EQ(model->NodeCount, 3);
}

TEST_F(GridEditTest, PointsOffALine) {
    struct Case {
        float dx, dy;
        bool made;
    };
    const Case cases[] = {
        {3, 0.05f, false}, {3, 0.2f, true}, {0.05f, 0.05f, false},
        {10, 5, false},    {3, -1, true},   {-0.2f, 3, true},
    };
    for (const auto& c : cases) {
        ed.Clear();
        Base({"10"}, {"5"});
        model->Nodes[0].Mark = kNodeMarkSelected;
        messages.shown.clear();
        EXPECT_EQ(ed.AddPointOffLine(c.dx, c.dy), c.made) << c.dx << "," << c.dy;
        EXPECT_EQ(model->NodeCount, c.made ? 5 : 4);
        if (c.made) {
            ExpectNode(4, c.dx, c.dy);
        } else {
            EXPECT_EQ(messages.LastText(), "ここに交点は作成できません！");
        }
    }
}

TEST_F(GridEditTest, PointOffAnArc) {
    Base({"4"}, {"3"});
    Arc(0, 1, 1);  // apex (2,1)
    model->Nodes[0].Mark = kNodeMarkSelected;
    EXPECT_FALSE(ed.AddPointOffLine(2, 1.05f));
    EXPECT_TRUE(ed.AddPointOffLine(2, 1.3f));
}

TEST_F(GridEditTest, MovingPoints) {
    Base67();
    Line(0, 5);  // adds node 6
    Arc(3, 4, 1);
    struct Case {
        int node;
        const char* message;
    };
    const Case cases[] = {{1, nullptr},
                          {6, "追加された交点（基準グリッド外）は移動できません"},
                          {4, "円に関係する交点は移動できません"}};
    for (const auto& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(ed.SelectNodeToMove(c.node), c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(messages.LastText(), c.message);
        }
    }
    EXPECT_EQ(model->Nodes[1].Mark, kNodeMarkSelected);
    ed.ApplyPointMove(1, 0.5f, -0.25f);
    ExpectNode(1, 6.5f, -0.25f);
    EXPECT_FLOAT_EQ(model->Nodes[1].BaseX, 6);
}

TEST_F(GridEditTest, CheckPointDelete) {
    Base67();
    ed.AddPointOnLine(0, 0, kOnLineLength, 3);  // node 6 on Y1
    model->Nodes[0].Mark = kNodeMarkSelected;
    ed.AddPointOffLine(3, 2);  // node 7, isolated
    model->Nodes[0].Mark = 0;
    struct Case {
        int node;
        bool allowed;
    };
    const Case cases[] = {{6, true}, {7, true}, {4, false}, {0, false}, {2, false}};
    for (const auto& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(ed.CheckPointDelete(c.node), c.allowed) << c.node;
        EXPECT_EQ(model->Nodes[c.node].Mark, c.allowed ? kNodeMarkSelected : 0);
        if (!c.allowed) {
            EXPECT_EQ(messages.LastText(),
                      "指定不可！基準点、単独線の終点、複数線の交点、関係線間の角度など");
        }
    }
    ed.DeleteMarkedPoints();
    EXPECT_EQ(model->NodeCount, 6);
    EXPECT_EQ(Street(0), (Chain{{0, 1}, {1, 2}}));  // the two halves are one again
}

// The corner of a merged street has two straight segments at right angles: deleting it would
// bend the street, so it is refused.
TEST_F(GridEditTest, PointDeleteRefusesACorner) {
    Base67();
    Merge({0, 4}, "B");  // 0->1->2->5
    ASSERT_EQ(Street(0), (Chain{{0, 1}, {1, 2}, {2, 5}}));
    EXPECT_FALSE(ed.CheckPointDelete(2));
}

TEST_F(GridEditTest, DeletingPointsWithTheirLines) {
    Base67();
    Line(0, 5);  // node 6 at (6, 2.3)
    ed.ToggleNodeWithSegments(6);
    EXPECT_EQ(model->Nodes[6].Mark, kNodeMarkSelected);
    int marked = 0;
    for (int s = 0; s < model->StreetCount; ++s)
        for (int k = 0; k < model->SegmentCounts[s]; ++k)
            marked += model->Segments[s][k].Mark == kSegMarkSelected;
    EXPECT_EQ(marked, 4);
    ed.ToggleNodeWithSegments(6);  // unmark again
    EXPECT_EQ(model->Nodes[6].Mark, 0);
    EXPECT_EQ(model->Segments[3][0].Mark, 0);
    ed.ToggleNodeWithSegments(0);
    EXPECT_EQ(messages.LastText(), "指定不可！基準点は削除できません");
    EXPECT_EQ(model->Nodes[0].Mark, 0);

    ed.ToggleNodeWithSegments(6);
    ed.HideMarkedSegments();
    ed.DeleteMarkedPoints();
    EXPECT_EQ(model->NodeCount, 6);
    ASSERT_EQ(model->StreetCount, 4);  // the diagonal and X2 are gone
    const char* names[] = {"Y1", "Y2", "X1", "X3"};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(model->StreetNames[s], names[s]);
    EXPECT_EQ(Street(3), (Chain{{2, 5}}));
    EXPECT_TRUE(model->StreetNames[4].empty());
}

TEST_F(GridEditTest, LineDeletionHidesAndCompacts) {
    Base67();
    ed.ToggleSegment(0, 1);
    ed.ToggleSegment(2, 0);
    ed.ToggleSegment(0, 0);
    ed.ToggleSegment(0, 0);  // toggled back
    ed.HideMarkedSegments();
    ASSERT_EQ(model->StreetCount, 4);  // X1 had only one segment
    EXPECT_EQ(model->Segments[0][1].Type, kSegHidden);
    EXPECT_EQ(Street(0), (Chain{{0, 1}, {1, 2}}));  // the chain keeps the hidden segment
    EXPECT_EQ(model->StreetNames[2], "X2");
    EXPECT_EQ(model->Segments[0][1].Mark, 0);
}

TEST_F(GridEditTest, MergingStreets) {
    struct Case {
        std::vector<int> picks;
        int target;  // index of the merged street afterwards
        Chain merged;
        int streets;
    };
    const Case cases[] = {
        {{0, 2}, 0, {{3, 0}, {0, 1}, {1, 2}}, 4},
        {{0, 4}, 0, {{0, 1}, {1, 2}, {2, 5}}, 4},
        {{2, 0, 4}, 1, {{5, 2}, {2, 1}, {1, 0}, {0, 3}}, 3},
        {{2, 1}, 1, {{0, 3}, {3, 4}, {4, 5}}, 4},
        {{0, 0}, 0, {{0, 1}, {1, 2}}, 5},  // picking a street twice changes nothing
    };
    for (const auto& c : cases) {
        ed.Clear();
        ed.Chain.clear();
        Base67();
        for (int s : c.picks) ed.SelectStreetForChain(s);
        ASSERT_TRUE(ed.BeginChainNaming());
        ed.MergeChainStreets("通り芯ABC");
        EXPECT_EQ(model->StreetCount, c.streets) << c.picks[0];
        EXPECT_EQ(Street(c.target), c.merged) << c.picks[0];
        EXPECT_EQ(model->StreetNames[c.target], "通り芯");
        for (int k = 0; k < model->SegmentCounts[c.target]; ++k)
            EXPECT_EQ(model->Segments[c.target][k].Mark, 0);
    }
}

TEST_F(GridEditTest, ChainRefusals) {
    Base({"4", "4"}, {"3"});  // 0 (0,0) 1 (4,0) 2 (8,0) / 3 4 5
    ed.ArcSide = -1;
    Arc(0, 1, 1);  // street 5, counter-clockwise 0 -> 1 below the chord
    Arc(1, 2, 1);  // street 6, 1 -> 2
    ed.SelectStreetForChain(5);
    ed.SelectStreetForChain(6);
    EXPECT_TRUE(messages.shown.empty());
    ed.SelectStreetForChain(1);  // Y2 touches nothing of the chain
    EXPECT_EQ(messages.LastText(), "指定された通りは統合できません！");
    messages.shown.clear();
    ed.SelectStreetForChain(4);  // X3 2->5 starts where the chain ends but is straight
    EXPECT_EQ(messages.LastText(), "指定された通りは統合できません！");
    ASSERT_EQ(ed.Chain.size(), 2u);
    ASSERT_TRUE(ed.BeginChainNaming());
    ed.MergeChainStreets("R");
    EXPECT_EQ(model->StreetNames[5], "R");
    EXPECT_EQ(messages.LastText(), "指定方法が正しくありません。もう一度やり直してください。");
    EXPECT_EQ(model->StreetCount, 7);
    EXPECT_EQ(model->SegmentCounts[6], 1);
    EXPECT_TRUE(ed.Chain.empty());

    ed.ClearMarks();
    messages.shown.clear();
    EXPECT_FALSE(ed.BeginChainNaming());
    EXPECT_EQ(messages.LastText(), "通りが未指定です、マウスの左ボタンで指定します");
}

TEST_F(GridEditTest, ArcStreetsMergeWhenTheyFollowEachOther) {
    Base({"4", "4"}, {"3"});
    ed.ArcSide = -1;
    Arc(0, 1, 1);
    Arc(1, 2, 1);
    Merge({5, 6}, "R");
    EXPECT_EQ(model->StreetCount, 6);
    EXPECT_EQ(Street(5), (Chain{{0, 1}, {1, 2}}));
}

TEST_F(GridEditTest, NamingStepShowsTheChainInRed) {
    Base67();
    ed.SelectStreetForChain(2);
    const auto name = ed.BeginChainNaming();
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "X1");
    EXPECT_EQ(model->Segments[2][0].Mark, kSegMarkHover);
    EXPECT_EQ(model->Segments[0][0].Mark, 0);
    ed.RenameStreet(2, "ABCDEFGH");
    EXPECT_EQ(model->StreetNames[2], "ABCDEF");
    EXPECT_TRUE(ed.Chain.empty());
}

TEST_F(GridEditTest, DuplicateNodes) {
    Base67();
    model->Nodes[model->NodeCount++] = model->Nodes[4];
    model->Nodes[model->NodeCount++] = model->Nodes[4];
    model->Nodes[model->NodeCount] = model->Nodes[1];
    model->Nodes[model->NodeCount++].BaseX += 0.0009f;
    // 4 = 6 = 7, 1 = 8; after (4,6) the scan skips 7.
    EXPECT_EQ(FindDuplicateNodes(*model), (std::vector<std::pair<int, int>>{{1, 8}, {4, 6}, {6, 7}}));
    EXPECT_TRUE(ReportDuplicateNodes(*model));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"#1と#8が重複", "#4と#6が重複", "#6と#7が重複"}));
}

TEST(GridAngleTest, ArcAngleAndDirection) {
    struct Case {
        GeoPoint p;
        float turn;
    };
    const GeoPoint s{1, 0}, c{0, 0};
    const Case cases[] = {
        {{1, 0}, 0}, {{0, 1}, 0.25f}, {{-1, 0}, 0.5f}, {{0, -1}, 0.75f}, {{0.7071068f, -0.7071068f}, 0.875f}};
    for (const auto& k : cases)
        EXPECT_NEAR(GridArcAngle(s, c, k.p, 1), k.turn, 1e-5f) << k.p.x << "," << k.p.y;
    EXPECT_FLOAT_EQ(GridDirection(1, 1, 1, 5), 0.25f);
    EXPECT_FLOAT_EQ(GridDirection(1, 1, 5, 1), 0);
    EXPECT_NEAR(GridDirection(0, 0, 1, 1), 0.125f, 1e-6f);
    EXPECT_NEAR(GridDirection(0, 0, 1, -1), -0.125f, 1e-6f);
    EXPECT_NEAR(GridArcLength({1, 0}, c, {-1, 0}, 1), 3.14159f, 1e-4f);
}

}  // namespace
}  // namespace tesk
