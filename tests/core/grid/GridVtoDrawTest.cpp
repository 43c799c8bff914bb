#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/grid/GridEdit.h"
#include "core/grid/GridVtoDraw.h"
#include "support/GridFixture.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class GridVtoDrawTest : public ::testing::Test {
  protected:
    GridVtoDrawTest() : model(std::make_unique<GridModel>()), ed(*model) { ed.Clear(); }

    void Base(std::vector<const char*> xs, std::vector<const char*> ys) {
        test::BuildBaseGridFromSpans(ed, *model, xs, ys);
    }
    // The window's sample: 3 x 4 axes and one arc over the bottom left span.
    void Sample() {
        Base({"6", "7"}, {"5", "5", "4"});
        ed.ArcSide = -1;
        ed.PickFirstNode = 0;
        ed.PickSecondNode = 1;
        ASSERT_TRUE(ed.BuildArcPreview(1.5f));
        ed.InsertNewLine(true);
    }
    int Count(const test::RecordingCanvas& c, const std::string& prefix) const {
        return static_cast<int>(std::count_if(c.calls.begin(), c.calls.end(),
                                              [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }

    test::ScriptedMessages messages;
    std::unique_ptr<GridModel> model;
    GridEditor ed;
};

TEST_F(GridVtoDrawTest, ScaleAndOriginFitThePaintBox) {
    Base({"6", "7"}, {"5"});  // 13 m x 5 m
    const GridView v = FitGridView(*model, 1400, 600);
    // sx = 1300 / 13000 = 0.1, sy = 500 / 5000 = 0.1
    EXPECT_FLOAT_EQ(v.scale, 0.1f);
    EXPECT_EQ(v.originX, 700 + 0 - 650);
    EXPECT_EQ(v.originY, 250 + 300 - 0);
    PlaceGrid(*model, v);
    EXPECT_EQ(model->Nodes[5].ScreenX, 50 + 1300);
    EXPECT_EQ(model->Nodes[5].ScreenY, 550 - 500);
    EXPECT_EQ(model->GridCrosses[4].ScreenX, 650);

    // Points all to the right of and above the origin still keep the origin in the view.
    ed.ApplyPointMove(0, 2, 1);
    const GridView w = FitGridView(*model, 1400, 600);
    EXPECT_EQ(w.minX, 0);
    EXPECT_EQ(w.minY, 0);
}

TEST_F(GridVtoDrawTest, OneAxisGivesScaleZero) {
    Base({}, {"5", "5"});
    const GridView v = FitGridView(*model, 800, 600);
    EXPECT_EQ(v.scale, 0);
    PlaceGrid(*model, v);
    for (int i = 0; i < model->NodeCount; ++i) {
        EXPECT_EQ(model->Nodes[i].ScreenX, v.originX);
        EXPECT_EQ(model->Nodes[i].ScreenY, v.originY);
    }
}

TEST_F(GridVtoDrawTest, ArcsWidenTheExtentOnlyWhereTheyPass) {
    struct Case {
        float endX, endY;
        float minX, minY;
    };
    // Arc from (1,0) counter-clockwise round the origin with radius 1.
    const Case cases[] = {{0, 1, 0, 0}, {0, -1, -1, 0}};
    for (const auto& c : cases) {
        ClearGridModel(*model);
        model->NodeCount = 2;
        model->Nodes[0].BaseX = 1;
        model->Nodes[1].BaseX = c.endX;
        model->Nodes[1].BaseY = c.endY;
        model->StreetCount = 1;
        model->SegmentCounts[0] = 1;
        auto& s = model->Segments[0][0];
        s.Type = kSegArc;
        s.From = s.ArcStart = 0;
        s.To = s.ArcEnd = 1;
        s.Radius = 1;
        const GridView v = FitGridView(*model, 800, 600);
        EXPECT_FLOAT_EQ(v.minX, c.minX) << c.endY;
        EXPECT_FLOAT_EQ(v.maxX, 1);
        EXPECT_FLOAT_EQ(v.maxY, std::max(0.0f, c.endY) + (c.endY < 0 ? 1 : 0));
        EXPECT_FLOAT_EQ(v.minY, std::min(0.0f, c.endY));
    }
}

// A grid file with an absurd coordinate still draws: positions stay within the screen's ints.
TEST_F(GridVtoDrawTest, FarNodesDrawAtClampedPositions) {
    Base({"6"}, {"5"});
    model->Nodes[1].MoveX = 5.6e11f;
    model->Nodes[2].MoveY = -5.6e11f;
    test::RecordingCanvas c(800, 600);
    DrawGrid(*model, c, 800, 600, {});
    EXPECT_FALSE(c.calls.empty());
    const GridView v = FitGridView(*model, 800, 600);
    for (float x : {5.6e11f, -5.6e11f, 0.0f}) {
        EXPECT_LE(std::abs(static_cast<long long>(v.ToScreenX(x))), 2'000'000'000LL);
        EXPECT_LE(std::abs(static_cast<long long>(v.ToScreenY(x))), 2'000'000'000LL);
    }
}

TEST_F(GridVtoDrawTest, DrawingUsesTheColoursOfTheMarks) {
    Base({"6"}, {"5"});
    model->Nodes[1].Mark = kNodeMarkHover;
    model->Nodes[2].Mark = kNodeMarkSelected;
    model->Nodes[3].Mark = kNodeMarkSegmentEnd;
    model->Segments[0][0].Mark = kSegMarkHover;
    model->Segments[1][0].Mark = kSegMarkSelected;
    model->Segments[2][0].Type = kSegHidden;
    test::RecordingCanvas c(800, 600);
    DrawGrid(*model, c, 800, 600, {});
    const GridView v = FitGridView(*model, 800, 600);
    const int x1 = model->Nodes[1].ScreenX, y1 = model->Nodes[1].ScreenY;
    const std::vector<std::string> expected = {
        // axes, dotted
        "line " + std::to_string(v.originX) + ",0 " + std::to_string(v.originX) + ",600 pen E28A78 w1",
        "line " + std::to_string(x1) + ",0 " + std::to_string(x1) + ",600 pen E28A78 w1",
        "line 0," + std::to_string(v.originY) + " 800," + std::to_string(v.originY) + " pen E28A78 w1",
        "line 0," + std::to_string(model->Nodes[2].ScreenY) + " 800," +
            std::to_string(model->Nodes[2].ScreenY) + " pen E28A78 w1",
        "ellipse " + std::to_string(v.originX - 2) + "," + std::to_string(v.originY - 2) + " " +
            std::to_string(v.originX + 3) + "," + std::to_string(v.originY + 3) + " pen 000000 brush 000000",
        "ellipse " + std::to_string(x1 - 2) + "," + std::to_string(y1 - 2) + " " + std::to_string(x1 + 3) +
            "," + std::to_string(y1 + 3) + " pen 0000FF brush 0000FF",
    };
    ASSERT_GE(c.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(c.calls[i], expected[i]);
    EXPECT_NE(c.calls[6].find("pen 00FFFF brush 00FFFF"), std::string::npos);
    EXPECT_NE(c.calls[7].find("pen 008000 brush 008000"), std::string::npos);
    // Y1 red, Y2 yellow, X1 hidden, X2 black.
    ASSERT_EQ(c.calls.size(), 8u + 3u);
    EXPECT_NE(c.calls[8].find("pen 0000FF"), std::string::npos);
    EXPECT_NE(c.calls[9].find("pen 00FFFF"), std::string::npos);
    EXPECT_NE(c.calls[10].find("pen 000000"), std::string::npos);

    // A hidden intersection is neither drawn nor found.
    model->Nodes[1].State = -1;
    test::RecordingCanvas d(800, 600);
    DrawNode(*model, d, 1);
    EXPECT_TRUE(d.calls.empty());
    EXPECT_EQ(NodeAt(*model, x1 + 3, y1 - 3), -1);
    model->Nodes[1].State = 0;
    EXPECT_EQ(NodeAt(*model, x1 + 10, y1 - 10), 1);
    EXPECT_EQ(NodeAt(*model, x1 + 11, y1), -1);
}

TEST_F(GridVtoDrawTest, ArcIsDrawnOnTheBoxOfItsCircle) {
    Sample();
    test::RecordingCanvas c(1000, 800);
    const GridView v = DrawGrid(*model, c, 1000, 800, {});
    const auto& s = model->Segments[model->StreetCount - 1][0];
    ASSERT_EQ(s.Type, kSegArc);
    const std::string box = "arc " + std::to_string(v.ToScreenX(s.CentreX - s.Radius)) + "," +
                            std::to_string(v.ToScreenY(s.CentreY + s.Radius)) + " " +
                            std::to_string(v.ToScreenX(s.CentreX + s.Radius)) + "," +
                            std::to_string(v.ToScreenY(s.CentreY - s.Radius));
    ASSERT_EQ(Count(c, "arc "), 1);
    const auto it = std::find_if(c.calls.begin(), c.calls.end(),
                                 [](const std::string& x) { return x.rfind("arc ", 0) == 0; });
    EXPECT_EQ(it->rfind(box, 0), 0u) << *it;
    // Counter-clockwise from the arc start, which is node 0 on the side below the chord.
    const auto& a = model->Nodes[s.ArcStart];
    EXPECT_NE(it->find(" " + std::to_string(a.ScreenX) + "," + std::to_string(a.ScreenY) + " "),
              std::string::npos);
    // The extent takes in the bottom of the arc.
    EXPECT_LT(v.minY, -1.4f);
    EXPECT_EQ(Count(c, "ellipse"), 12);
}

TEST_F(GridVtoDrawTest, StreetBars) {
    Base({"6", "7"}, {"5"});
    test::RecordingCanvas g(1400, 600);
    DrawGrid(*model, g, 1400, 600, {});
    test::RecordingCanvas x(1400, 20);
    DrawStreetBarX(*model, x, 1400, 0xE9DBB8);
    const std::vector<std::string> expectedX = {
        "line 0,10 1400,10 pen E28A78 w1",   "line 51,2 51,17 pen E28A78 w1",
        "line 651,2 651,17 pen E28A78 w1",   "line 1351,2 1351,17 pen E28A78 w1",
        "text 341,5 \"6000\" font 8 000000", "text 991,5 \"7000\" font 8 000000",
        "text 45,5 \"X1\" font 8 000000",    "text 645,5 \"X2\" font 8 000000",
        "text 1345,5 \"X3\" font 8 000000",
    };
    EXPECT_EQ(x.calls, expectedX);
    EXPECT_EQ(x.font.name, "ＭＳゴシック");

    test::RecordingCanvas y(30, 600);
    DrawStreetBarY(*model, y, 30, 600, 0xE9DBB8);
    const std::vector<std::string> expectedY = {
        "line 15,0 15,600 pen E28A78 w1",          "line 0,551 20,551 pen E28A78 w1",
        "line 0,51 20,51 pen E28A78 w1",           "text 10,311 \"5000\" font 8 000000 esc 900",
        "text 5,558 \"Y1\" font 8 000000 esc 900", "text 5,58 \"Y2\" font 8 000000 esc 900",
    };
    EXPECT_EQ(y.calls, expectedY);
}

TEST_F(GridVtoDrawTest, ASpanTooShortForItsTextLeavesTheStreetNamesFree) {
    Base({"6", "0.2", "7"}, {"5", "0.2"});
    test::RecordingCanvas g(1400, 600);
    DrawGrid(*model, g, 1400, 600, {});
    test::RecordingCanvas x(1400, 20);
    DrawStreetBarX(*model, x, 1400, 0xE9DBB8);
    auto texts = [](const test::RecordingCanvas& c) {
        std::vector<std::string> out;
        for (const auto& call : c.calls)
            if (call.rfind("text ", 0) == 0) out.push_back(call.substr(call.find('"')));
        return out;
    };
    // 0.2 m is about 20 pixels here: "200" would run into "X2" and "X3".
    EXPECT_EQ(texts(x), (std::vector<std::string>{"\"6000\" font 8 000000", "\"7000\" font 8 000000",
                                                  "\"X1\" font 8 000000", "\"X2\" font 8 000000",
                                                  "\"X3\" font 8 000000", "\"X4\" font 8 000000"}));
    test::RecordingCanvas y(30, 600);
    DrawStreetBarY(*model, y, 30, 600, 0xE9DBB8);
    const auto ys = texts(y);
    EXPECT_EQ(std::count(ys.begin(), ys.end(), "\"5000\" font 8 000000 esc 900"), 1);
    EXPECT_EQ(std::count(ys.begin(), ys.end(), "\"200\" font 8 000000 esc 900"), 0);
    EXPECT_EQ(ys.size(), 4u);  // one span and three names
}

TEST(GridInfoPanel, GrowsForItsTextAsTheCanvasMeasuresIt) {
    test::RecordingCanvas c;
    c.font.size = 9;
    const struct {
        std::string text;
        int width;
    } cases[] = {
        {"#4(X2:Y2)", 108}, {"(X10:Y10-Y11)*12345.678m", 0},  // 24 bytes at 6 pixels: 144 + padding
    };
    for (const auto& k : cases) {
        const int textWidth = c.TextWidth(k.text);
        const InfoPanelPlace p = PlaceInfoPanel(GridMode::LineDelete, 100, 100, 0, 0, 600, 400, textWidth);
        const int expected = k.width ? k.width : 144 + kInfoPanelPadding;
        EXPECT_EQ(p.width, expected) << k.text;
        EXPECT_GE(p.width - kInfoPanelPadding, textWidth) << k.text;
    }
    // A wide panel near the right edge goes to the left of the cursor.
    EXPECT_EQ(PlaceInfoPanel(GridMode::LineDelete, 450, 100, 0, 0, 600, 400, 200).left, 450 - 206 - 18);
}

TEST_F(GridVtoDrawTest, SegmentsUnderTheCursor) {
    Base({"6", "7"}, {"5"});
    test::RecordingCanvas c(1400, 600);
    const GridView v = DrawGrid(*model, c, 1400, 600, {});
    struct Case {
        float x, y;  // m
        std::vector<std::pair<int, int>> hits;
    };
    const Case cases[] = {{3, 0.05f, {{0, 0}}}, {3, 0.2f, {}}, {6, 2.5f, {{3, 0}}}, {9, 5, {{1, 1}}}};
    for (const auto& k : cases) {
        std::vector<std::pair<int, int>> got;
        for (const auto& h : SegmentsAt(*model, v, v.ToScreenX(k.x), v.ToScreenY(k.y)))
            got.emplace_back(h.street, h.seg);
        EXPECT_EQ(got, k.hits) << k.x << "," << k.y;
    }
}

TEST_F(GridVtoDrawTest, InfoTexts) {
    Base({"6", "7"}, {"5"});
    model->StreetNames[0].clear();
    EXPECT_EQ(NodeInfoText(*model, 1), "#1(X2: )");
    EXPECT_EQ(NodeInfoText(*model, 4), "#4(X2:Y2)");
    EXPECT_EQ(SegmentInfoText(*model, 0, 1), "(  :X2-X3)*7.000m");
    EXPECT_EQ(SegmentInfoText(*model, 2, 0), "(X1: -Y2)*5.000m");
    EXPECT_EQ(StreetInfoText(*model, 3, 0), "(X2)  [#4,1]");
    EXPECT_EQ(NamingInfoText("X1"), "Base St. = [ X1 ]");
}

TEST_F(GridVtoDrawTest, InfoPanelFollowsTheCursor) {
    struct Case {
        GridMode mode;
        int x, y;
        int left, top, height;
        InfoSubPanel panel;
    };
    // Scroll box 600 x 400, paint box at (-100, -50).
    const Case cases[] = {
        {GridMode::None, 200, 100, 118, 68, 14, InfoSubPanel::None},
        {GridMode::PointMove, 200, 100, 118, 68, 51, InfoSubPanel::PointMove},
        {GridMode::AnglePoint, 200, 100, 118, 68, 56, InfoSubPanel::AnglePoint},
        {GridMode::Street, 600, 400, 600 - 126 - 100, 400 - 48 - 18 - 50, 48, InfoSubPanel::Chain},
    };
    for (const auto& c : cases) {
        const InfoPanelPlace p = PlaceInfoPanel(c.mode, c.x, c.y, -100, -50, 600, 400);
        EXPECT_EQ(p.width, 108);
        EXPECT_EQ(p.height, c.height) << static_cast<int>(c.mode);
        EXPECT_EQ(p.left, c.left) << static_cast<int>(c.mode);
        EXPECT_EQ(p.top, c.top) << static_cast<int>(c.mode);
        EXPECT_EQ(p.panel, c.panel);
    }
}

TEST(GridZoomTest, ClicksAndDrags) {
    struct Case {
        ZoomInput in;
        ZoomResult::Kind kind;
        int width, height, scrollX, scrollY;
    };
    ZoomInput click{100, 100, 110, 300, true, 110, 300, 0, 0, 800, 600, 800, 600};
    ZoomInput outClick = click;
    outClick.leftButton = false;
    ZoomInput tooBig = click;
    tooBig.paintWidth = 7000;
    ZoomInput drag{100, 100, 300, 200, true, 300, 200, 0, 0, 800, 600, 800, 600};
    const Case cases[] = {
        {click, ZoomResult::Kind::Resize, 960, 720, 22, 60},  // 1.2 * 110 - 110, 1.2 * 300 - 300
        {outClick, ZoomResult::Kind::Fit, 0, 0, 0, 0},
        {tooBig, ZoomResult::Kind::Unchanged, 0, 0, 0, 0},
        {drag, ZoomResult::Kind::Resize, 3200, 2400, 800 - 200 - 200, 600 - 150 - 150},
    };
    for (const auto& c : cases) {
        const ZoomResult r = ZoomGrid(c.in);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
        EXPECT_EQ(r.scrollX, c.scrollX);
        EXPECT_EQ(r.scrollY, c.scrollY);
    }
}

TEST(GridZoomTest, AutoScroll) {
    struct Case {
        int x, y, dx, dy;
    };
    const Case cases[] = {{50, 50, 0, 0}, {-5, 50, -20, 0}, {120, -1, 20, -20}, {50, 101, 0, 20}};
    for (const auto& c : cases) {
        const ScrollStep s = AutoScrollStep(c.x, c.y, 0, 0, 100, 100);
        EXPECT_EQ(s.dx, c.dx) << c.x << "," << c.y;
        EXPECT_EQ(s.dy, c.dy) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace tesk
