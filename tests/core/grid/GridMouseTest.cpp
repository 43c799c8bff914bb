#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/grid/GridMouse.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr float kTol = 0.0005f;

class GridMouseTest : public ::testing::Test {
  protected:
    GridMouseTest() : model(std::make_unique<GridModel>()), mouse(*model) {
        mouse.Show(work.Path());
        mouse.Viewport = {0, 0, 800, 600, 800, 600};
        Draw();
    }

    // Types the spans (m) into the span grid row by row with Enter, and confirms.
    void TypeSpans(const std::vector<const char*>& xs, const std::vector<const char*>& ys) {
        mouse.SetMode(GridMode::BaseGrid);
        for (const char* x : xs) Type(x);
        Type("");
        for (const char* y : ys) Type(y);
        messages.Answer({MsgResult::Ok});
        Type("");
        Draw();
        messages.shown.clear();
    }
    void Type(const char* text) {
        mouse.Cells[mouse.SpanRow][mouse.SpanColumn] = text;
        mouse.SpanKey(GridKey::Enter);
    }
    // The standard grid: X spans 6, 7 and Y span 5, nodes 0..5.
    void Grid67() { TypeSpans({"6", "7"}, {"5"}); }

    void Draw() {
        mouse.Flush(canvas);
        canvas.calls.clear();
    }
    int SX(int node) const { return model->Nodes[node].ScreenX; }
    int SY(int node) const { return model->Nodes[node].ScreenY; }
    void Hover(int node) {
        mouse.MouseMove(SX(node), SY(node));
        Draw();
    }
    void Click(GridButton b, int x, int y) {
        mouse.MouseMove(x, y);
        mouse.MouseDown(b, x, y);
        mouse.MouseUp(b, x, y);
        Draw();
    }
    void ClickNode(GridButton b, int node) { Click(b, SX(node), SY(node)); }
    // The screen point of a model point in the last paint.
    std::pair<int, int> At(float x, float y) const {
        return {mouse.View.ToScreenX(x), mouse.View.ToScreenY(y)};
    }

    std::vector<std::pair<int, int>> Street(int s) const {
        std::vector<std::pair<int, int>> r;
        for (int k = 0; k < model->SegmentCounts[s]; ++k)
            r.emplace_back(model->Segments[s][k].From, model->Segments[s][k].To);
        return r;
    }

    test::TempDir work;
    test::ScriptedMessages messages;
    std::unique_ptr<GridModel> model;
    GridMouse mouse;
    test::RecordingCanvas canvas{800, 600};
};

using Segs = std::vector<std::pair<int, int>>;

// ---- span grid ---------------------------------------------------------------------------

TEST_F(GridMouseTest, SpansTypedWithEnterBuildTheBaseGridAndConfirmIt) {
    mouse.SetMode(GridMode::BaseGrid);
    EXPECT_TRUE(mouse.SpanGridShown);
    for (const char* text : {"6", "7", "", "5"}) Type(text);
    EXPECT_EQ(mouse.ed.BaseGridDone, 0);
    messages.Answer({MsgResult::Ok});
    Type("");
    EXPECT_EQ(mouse.Cells[0][0], "X=3通");
    EXPECT_EQ(mouse.Cells[1][0], "Y=2通");
    EXPECT_EQ(mouse.Cells[0][1], "   6.000");
    EXPECT_EQ(mouse.Cells[0][2], "   7.000");
    EXPECT_EQ(mouse.Cells[1][1], "   5.000");
    EXPECT_EQ(mouse.TotalXText(), "X=13.000m");
    EXPECT_EQ(mouse.TotalYText(), "Y=5.000m");
    EXPECT_EQ(mouse.ed.BaseGridDone, 1);
    EXPECT_FALSE(mouse.SpanGridShown);
    EXPECT_EQ(mouse.BaseButtonCaption, "再入力");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"基本線入力はこれで終了してよろしいですか？"});
    EXPECT_EQ(mouse.SpanRow, 0);
    EXPECT_EQ(mouse.SpanColumn, 1);
    ASSERT_EQ(model->NodeCount, 6);
    EXPECT_FLOAT_EQ(model->Nodes[5].X(), 13);
    EXPECT_FLOAT_EQ(model->Nodes[5].Y(), 5);
    EXPECT_EQ(model->StreetCount, 5);
    EXPECT_EQ(Street(0), (Segs{{0, 1}, {1, 2}}));
}

TEST_F(GridMouseTest, ASpanThatIsNoPositiveNumberStaysAsTypedAndTheCursorStays) {
    struct Case {
        const char* text;
        bool accepted;
        const char* cell;
    } cases[] = {
        {"2.5", true, "   2.500"}, {"0.00044", false, "0.00044"}, {"0.00051", true, "   0.001"},
        {"0", false, "0"},         {"-3", false, "-3"},
    };
    for (const auto& c : cases) {
        mouse.SetMode(GridMode::BaseGrid);
        mouse.Cells[0][1] = c.text;
        mouse.SpanKey(GridKey::Enter);
        EXPECT_EQ(mouse.Cells[0][1], c.cell) << c.text;
        EXPECT_EQ(mouse.SpanColumn, c.accepted ? 2 : 1) << c.text;
        EXPECT_TRUE(messages.shown.empty()) << c.text;
    }
}

TEST_F(GridMouseTest, ASpanThatIsNoNumberEndsTheKeyWithTheConversionError) {
    mouse.SetMode(GridMode::BaseGrid);
    mouse.Cells[0][1] = "abc";
    mouse.SpanKey(GridKey::Enter);
    EXPECT_EQ(messages.LastText(), "値を再入力してください!");
    EXPECT_EQ(mouse.SpanColumn, 1);
    EXPECT_EQ(mouse.Cells[0][0], "");
}

TEST_F(GridMouseTest, RetypingASpanBeforeConfirmingDropsAddedLines) {
    mouse.SetMode(GridMode::BaseGrid);
    Type("6");
    Type("7");
    Type("");
    Type("5");
    Draw();
    ASSERT_EQ(model->NodeCount, 6);
    mouse.ed.PickFirstNode = 0;
    mouse.ed.PickSecondNode = 5;
    mouse.ed.InsertNewLine(false);
    ASSERT_EQ(model->StreetCount, 6);
    mouse.SpanRow = 0;
    mouse.SpanColumn = 1;
    Type("8");
    EXPECT_EQ(model->StreetCount, 5);
    EXPECT_EQ(model->NodeCount, 6);
    EXPECT_FLOAT_EQ(model->Nodes[2].X(), 15);
}

TEST_F(GridMouseTest, DuplicateIntersectionsBlockTheConfirmation) {
    mouse.SetMode(GridMode::BaseGrid);
    Type("6");
    Type("");
    Type("5");
    model->Nodes[model->NodeCount++] = model->Nodes[3];
    Type("");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "#3と#4が重複", "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい"}));
    EXPECT_EQ(mouse.ed.BaseGridDone, 0);
    EXPECT_TRUE(mouse.SpanGridShown);
}

TEST_F(GridMouseTest, ReenteringAReadGridAsksFirstAndNoKeepsIt) {
    Grid67();
    SaveGridFile(work.Path(), *model);
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        mouse.Show(work.Path());
        ASSERT_EQ(model->StreetCount, 5);
        EXPECT_EQ(mouse.ed.BaseGridDone, 1);
        messages.shown.clear();
        messages.Answer({answer});
        mouse.SetMode(GridMode::BaseGrid);
        ASSERT_EQ(messages.Texts(), std::vector<std::string>{"この物件データを再入力（初期化）しますか？"});
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.shown[0].caption, "確認");
        const bool yes = answer == MsgResult::Yes;
        EXPECT_EQ(mouse.SpanGridShown, yes);
        EXPECT_EQ(model->StreetCount, yes ? 0 : 5);
        EXPECT_EQ(mouse.Cells[0][1], yes ? "" : "   6.000");
    }
}

// ---- lines -------------------------------------------------------------------------------

TEST_F(GridMouseTest, PressingOnOneIntersectionAndReleasingOnAnotherDrawsALine) {
    Grid67();
    mouse.SetMode(GridMode::Line);
    Draw();
    Hover(0);
    EXPECT_EQ(model->Nodes[0].Mark, kNodeMarkHover);
    mouse.MouseDown(GridButton::Left, SX(0), SY(0));
    EXPECT_TRUE(mouse.GridTimerRunning);
    Hover(4);
    EXPECT_EQ(model->Nodes[0].Mark, kNodeMarkHover) << "the first pick stays red";
    Hover(5);
    EXPECT_EQ(model->Nodes[4].Mark, 0);
    // Released over empty space: the intersection last under the cursor is the second pick.
    mouse.MouseMove(SX(5) + 40, SY(5) + 40);
    mouse.MouseUp(GridButton::Left, SX(5) + 40, SY(5) + 40);
    EXPECT_FALSE(mouse.GridTimerRunning);
    ASSERT_EQ(model->StreetCount, 6);
    EXPECT_EQ(Street(5), (Segs{{0, 6}, {6, 5}}));
    EXPECT_EQ(Street(3), (Segs{{1, 6}, {6, 4}}));
    EXPECT_EQ(model->Nodes[0].Mark, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GridMouseTest, ALineOverAnIntersectionOrOnAStreetIsRefused) {
    struct Case {
        int from, to;
        const char* message;
    } cases[] = {
        {0, 2, "追加しようとする線分上に交点があります！"},
        {0, 1, "既存線上に新たな線は追加できません！"},
        {0, 0, "同一交点間は線で結べません！"},
    };
    for (const auto& c : cases) {
        Grid67();
        mouse.SetMode(GridMode::Line);
        Draw();
        messages.shown.clear();
        Hover(c.from);
        mouse.MouseDown(GridButton::Right, SX(c.from), SY(c.from));
        Hover(c.to);
        mouse.MouseUp(GridButton::Right, SX(c.to), SY(c.to));
        EXPECT_EQ(messages.LastText(), c.message) << c.from << "-" << c.to;
        EXPECT_EQ(model->StreetCount, 5);
    }
    // A point added off the lines by its offsets from (13,0) takes a line from (0,5).
    Grid67();
    mouse.SetMode(GridMode::PointOffLine);
    Draw();
    Hover(2);
    ClickNode(GridButton::Left, 2);
    mouse.Box(GridBox::LocalX) = "-1";
    mouse.Box(GridBox::LocalY) = "-2";
    mouse.BoxKey(GridBox::LocalY, GridKey::Enter);
    ASSERT_EQ(model->NodeCount, 7);
    mouse.SetMode(GridMode::Line);
    Draw();
    messages.shown.clear();
    Hover(3);
    mouse.MouseDown(GridButton::Left, SX(3), SY(3));
    Hover(6);
    mouse.MouseUp(GridButton::Left, SX(6), SY(6));
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    EXPECT_EQ(model->StreetCount, 6);
}

// ---- arcs --------------------------------------------------------------------------------

class GridMouseArcTest : public GridMouseTest {
  protected:
    // X span 4, Y span 5: the chord from node 0 (0,0) to node 1 (4,0).
    void PickChord() {
        TypeSpans({"4"}, {"5"});
        mouse.SetMode(GridMode::Arc);
        Draw();
        Hover(0);
        mouse.MouseDown(GridButton::Left, SX(0), SY(0));
        Hover(1);
        mouse.MouseUp(GridButton::Left, SX(1), SY(1));
        Draw();
    }
    const StreetSegmentRecord& Preview() const { return mouse.ed.ArcPreview(); }
};

TEST_F(GridMouseArcTest, RiseFlipAndCommit) {
    PickChord();
    EXPECT_EQ(mouse.Focus, GridBox::LocalR);
    EXPECT_TRUE(mouse.EntryActive());
    // Hover is frozen while the arc waits for its rise.
    Hover(3);
    EXPECT_EQ(mouse.HoverNode, 1);
    const int serial = mouse.FocusSerial;
    mouse.MouseDown(GridButton::Right, 0, 0);
    EXPECT_EQ(messages.LastText(), "R出面長の数値を入力して下さい");
    // The message box took the focus; it goes back to the rise box.
    EXPECT_EQ(mouse.Focus, GridBox::LocalR);
    EXPECT_GT(mouse.FocusSerial, serial);

    mouse.Box(GridBox::LocalR) = "1";
    mouse.BoxKey(GridBox::LocalR, GridKey::Enter);
    ASSERT_TRUE(mouse.ArcPreviewShown());
    EXPECT_NEAR(Preview().CentreY, -1.5f, kTol);
    EXPECT_NEAR(Preview().ApexY, 1.0f, kTol);

    mouse.MouseDown(GridButton::Left, 0, 0);
    mouse.MouseUp(GridButton::Left, 0, 0);
    EXPECT_NEAR(Preview().CentreY, 1.5f, kTol);
    EXPECT_NEAR(Preview().ApexY, -1.0f, kTol);

    mouse.MouseDown(GridButton::Right, 0, 0);
    mouse.MouseUp(GridButton::Right, 0, 0);
    EXPECT_FALSE(mouse.ArcPreviewShown());
    ASSERT_EQ(model->StreetCount, 5);
    const auto& s = model->Segments[4][0];
    EXPECT_EQ(s.Type, kSegArc);
    EXPECT_NEAR(s.CentreY, 1.5f, kTol);
    EXPECT_EQ(model->Nodes[0].Mark, 0);
    EXPECT_EQ(mouse.ed.GridJoinStreet, kNoJoin);
    // The next left press starts a new arc.
    Hover(2);
    mouse.MouseDown(GridButton::Left, SX(2), SY(2));
    EXPECT_EQ(mouse.ed.PickFirstNode, 2);
}

TEST_F(GridMouseArcTest, EscapeDropsThePreviewAndTheNextPressStartsAnew) {
    PickChord();
    mouse.Box(GridBox::LocalR) = "1";
    mouse.BoxKey(GridBox::LocalR, GridKey::Enter);
    ASSERT_TRUE(mouse.ArcPreviewShown());
    mouse.BoxKey(GridBox::LocalR, GridKey::Escape);
    EXPECT_FALSE(mouse.ArcPreviewShown());
    EXPECT_FALSE(mouse.InfoShown);
    EXPECT_EQ(mouse.Focus, GridBox::None);
    EXPECT_EQ(mouse.Mode, GridMode::Arc);
    Hover(3);
    mouse.MouseDown(GridButton::Left, SX(3), SY(3));
    EXPECT_EQ(mouse.ed.PickFirstNode, 3);
    EXPECT_EQ(model->StreetCount, 4);
}

TEST_F(GridMouseArcTest, RefusedRisesAndTheFullCircle) {
    struct Case {
        const char* rise;
        const char* message;
    } cases[] = {{"abc", "値を再入力してください!"},
                 {"0.1", "円を作成できません"},
                 {"-0.05", "円を作成できません"},
                 {"", "円を作成できません"}};
    for (const auto& c : cases) {
        PickChord();
        messages.shown.clear();
        mouse.Box(GridBox::LocalR) = c.rise;
        mouse.BoxKey(GridBox::LocalR, GridKey::Enter);
        EXPECT_EQ(messages.LastText(), c.message) << c.rise;
        EXPECT_FALSE(mouse.ArcPreviewShown()) << c.rise;
    }
    EXPECT_EQ(mouse.Box(GridBox::LocalR), "0") << "an empty rise box is set to 0";

    TypeSpans({"4"}, {"5"});
    mouse.SetMode(GridMode::Arc);
    Draw();
    messages.shown.clear();
    Hover(0);
    mouse.MouseDown(GridButton::Left, SX(0), SY(0));
    mouse.MouseUp(GridButton::Left, SX(0), SY(0));
    EXPECT_EQ(messages.LastText(), "完全円の指定は別方法で行います");
    EXPECT_EQ(mouse.Mode, GridMode::Arc);
    EXPECT_FALSE(mouse.EntryActive());
    Hover(1);
    mouse.MouseDown(GridButton::Left, SX(1), SY(1));
    EXPECT_EQ(mouse.ed.PickFirstNode, 1);
}

// ---- entry boxes -------------------------------------------------------------------------

TEST_F(GridMouseTest, TheArrowsAndEnterMoveBetweenTheBoxesOfAPanel) {
    struct Case {
        GridBox box;
        GridKey key;
        GridBox focus;
    } cases[] = {
        {GridBox::XingMoveX, GridKey::Down, GridBox::XingMoveY},
        {GridBox::XingMoveX, GridKey::Enter, GridBox::XingMoveY},
        {GridBox::XingMoveY, GridKey::Up, GridBox::XingMoveX},
        {GridBox::LocalX, GridKey::Down, GridBox::LocalY},
        {GridBox::LocalX, GridKey::Enter, GridBox::LocalY},
        {GridBox::LocalY, GridKey::Up, GridBox::LocalX},
        {GridBox::AngleLen, GridKey::Down, GridBox::Angle},
        {GridBox::AngleLen, GridKey::Enter, GridBox::Angle},
        {GridBox::Angle, GridKey::Up, GridBox::AngleLen},
    };
    for (const auto& c : cases) {
        mouse.Focus = c.box;
        const int serial = mouse.FocusSerial;
        mouse.BoxKey(c.box, c.key);
        EXPECT_EQ(mouse.Focus, c.focus) << static_cast<int>(c.box);
        EXPECT_GT(mouse.FocusSerial, serial);
    }
    // Keys a box does not take change nothing.
    mouse.Focus = GridBox::XingMoveX;
    const int serial = mouse.FocusSerial;
    mouse.BoxKey(GridBox::XingMoveX, GridKey::Up);
    mouse.BoxKey(GridBox::XingMoveX, GridKey::Delete);
    EXPECT_EQ(mouse.FocusSerial, serial);
}

TEST_F(GridMouseTest, MovingAPointShowsItsMoveAndEnterStoresTheBoxes) {
    Grid67();
    mouse.SetMode(GridMode::PointMove);
    Draw();
    Hover(4);
    EXPECT_EQ(mouse.Box(GridBox::XingMoveX), "0.000");
    ClickNode(GridButton::Left, 4);
    EXPECT_EQ(model->Nodes[4].Mark, kNodeMarkSelected);
    EXPECT_EQ(mouse.Focus, GridBox::XingMoveX);
    EXPECT_TRUE(mouse.InfoShown);
    EXPECT_EQ(mouse.InfoPlace.panel, InfoSubPanel::PointMove);
    mouse.Box(GridBox::XingMoveX) = "0.5";
    mouse.Box(GridBox::XingMoveY) = "";
    mouse.BoxKey(GridBox::XingMoveY, GridKey::Enter);
    EXPECT_FLOAT_EQ(model->Nodes[4].MoveX, 0.5f);
    EXPECT_FLOAT_EQ(model->Nodes[4].MoveY, 0);
    EXPECT_FLOAT_EQ(model->Nodes[4].BaseX, 6);
    EXPECT_EQ(mouse.Box(GridBox::XingMoveY), "0");
    EXPECT_FALSE(mouse.InfoShown);
    EXPECT_EQ(model->Nodes[4].Mark, 0);

    // The right click applies as well; an offset box that is no number ends the action.
    Draw();
    Hover(1);
    ClickNode(GridButton::Left, 1);
    mouse.Box(GridBox::XingMoveX) = "x";
    ClickNode(GridButton::Right, 1);
    EXPECT_EQ(messages.LastText(), "値を再入力してください!");
    EXPECT_FLOAT_EQ(model->Nodes[1].MoveX, 0);
    mouse.Box(GridBox::XingMoveX) = "-0.25";
    ClickNode(GridButton::Right, 1);
    EXPECT_FLOAT_EQ(model->Nodes[1].MoveX, -0.25f);
}

TEST_F(GridMouseTest, AnAddedPointCannotBeMoved) {
    Grid67();
    mouse.SetMode(GridMode::Line);
    Draw();
    Hover(0);
    mouse.MouseDown(GridButton::Left, SX(0), SY(0));
    Hover(5);
    mouse.MouseUp(GridButton::Left, SX(5), SY(5));
    Draw();
    ASSERT_EQ(model->NodeCount, 7);
    mouse.SetMode(GridMode::PointMove);
    Draw();
    messages.shown.clear();
    Hover(6);
    ClickNode(GridButton::Left, 6);
    EXPECT_EQ(messages.LastText(), "追加された交点（基準グリッド外）は移動できません");
    EXPECT_FALSE(mouse.EntryActive());
    mouse.Box(GridBox::XingMoveX) = "1";
    ClickNode(GridButton::Right, 6);
    EXPECT_FLOAT_EQ(model->Nodes[6].MoveX, 0);
}

TEST_F(GridMouseTest, PointsOnALineByTheMeasureOfTheButton) {
    struct Case {
        int steps;  // presses of the measure button
        const char* caption;
        const char* value;
        int made;
    } cases[] = {
        {0, "実    長", "3", 1},
        {1, "個  数", "4", 4},
        {2, "X直±", "-3", 1},
        {3, "Y直±", "1", 0},
    };
    for (const auto& c : cases) {
        Grid67();
        mouse.SetMode(GridMode::PointOnLine);
        mouse.OnLineMode = kOnLineLength;
        mouse.OnLineCaption = "実    長";
        Draw();
        for (int i = 0; i < c.steps; ++i) mouse.StepOnLineMode();
        EXPECT_EQ(mouse.OnLineCaption, c.caption);
        // The middle of Y1's first segment, from (0,0) to (6,0).
        const auto [x, y] = At(3, 0);
        mouse.MouseMove(x, y);
        EXPECT_EQ(model->Segments[0][0].Mark, kSegMarkHover);
        EXPECT_EQ(model->Nodes[0].Mark, kNodeMarkSegmentStart);
        EXPECT_EQ(model->Nodes[1].Mark, kNodeMarkSegmentEnd);
        Click(GridButton::Left, x, y);
        EXPECT_EQ(model->Segments[0][0].Mark, kSegMarkSelected);
        EXPECT_EQ(mouse.Focus, GridBox::LocalXY);
        messages.shown.clear();
        mouse.Box(GridBox::LocalXY) = c.value;
        mouse.BoxKey(GridBox::LocalXY, GridKey::Enter);
        EXPECT_EQ(model->NodeCount, 6 + c.made) << c.caption;
        EXPECT_EQ(model->SegmentCounts[0], 2 + c.made) << c.caption;
        if (c.made == 0) {
            EXPECT_EQ(messages.LastText(), "この指定では交点が生じません！");
        }
    }
    mouse.StepOnLineMode();
    EXPECT_EQ(mouse.OnLineCaption, "実長±");
    EXPECT_EQ(mouse.OnLineMode, kOnLineLength);
}

TEST_F(GridMouseTest, MergingTwoStreetsByClicksAndTheName) {
    Grid67();
    mouse.SetMode(GridMode::Street);
    Draw();
    // Y1 (0→1→2), then X1 (0→3).
    auto [x, y] = At(3, 0);
    Click(GridButton::Left, x, y);
    std::tie(x, y) = At(0, 2.5f);
    Click(GridButton::Left, x, y);
    mouse.MouseUp(GridButton::Right, x, y);
    Draw();
    EXPECT_EQ(mouse.Mode, GridMode::StreetName);
    EXPECT_EQ(mouse.ButtonMode(), GridMode::Street);  // the naming step lights the street button
    EXPECT_EQ(mouse.Box(GridBox::StreetName), "Y1");
    EXPECT_EQ(mouse.InfoText, "Base St. = [ Y1 ]");
    EXPECT_EQ(mouse.Focus, GridBox::StreetName);
    mouse.Box(GridBox::StreetName) = "ABCDEFGH";
    mouse.MouseUp(GridButton::Right, x, y);
    EXPECT_EQ(mouse.Mode, GridMode::Street);
    EXPECT_EQ(mouse.ButtonMode(), GridMode::Street);
    ASSERT_EQ(model->StreetCount, 4);
    EXPECT_EQ(model->StreetNames[0], "ABCDEF");
    EXPECT_EQ(Street(0), (Segs{{3, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(model->StreetNames[2], "X2");
}

TEST_F(GridMouseTest, RenamingTheStreetLastUnderTheCursor) {
    Grid67();
    mouse.SetMode(GridMode::Street);
    Draw();
    const auto [x, y] = At(13, 2.5f);  // X3
    mouse.MouseMove(x, y);
    EXPECT_EQ(mouse.LastStreet, 4);
    EXPECT_EQ(mouse.InfoText, "(X3)  [#5,1]");
    Click(GridButton::Left, x, y);
    mouse.MouseUp(GridButton::Right, x, y);
    mouse.Box(GridBox::StreetName) = "C";
    mouse.BoxKey(GridBox::StreetName, GridKey::Enter);
    EXPECT_EQ(model->StreetNames[4], "C");
    EXPECT_EQ(mouse.Mode, GridMode::Street);
    EXPECT_TRUE(mouse.ed.Chain.empty());
    // The right click with nothing chosen.
    messages.shown.clear();
    mouse.MouseUp(GridButton::Right, x, y);
    EXPECT_EQ(messages.LastText(), "通りが未指定です、マウスの左ボタンで指定します");
    EXPECT_EQ(mouse.Mode, GridMode::Street);
}

TEST_F(GridMouseTest, DeletingAPointWithItsLinesAndAloneInTwoModes) {
    Grid67();
    mouse.SetMode(GridMode::PointLineDelete);
    Draw();
    Hover(0);
    ClickNode(GridButton::Left, 0);
    EXPECT_EQ(messages.LastText(), "指定不可！基準点は削除できません");
    Hover(2);
    ClickNode(GridButton::Left, 2);
    EXPECT_EQ(model->Segments[0][1].Mark, kSegMarkSelected);
    EXPECT_EQ(model->Segments[4][0].Mark, kSegMarkSelected);
    ClickNode(GridButton::Right, 2);
    EXPECT_EQ(model->NodeCount, 5);
    EXPECT_EQ(model->StreetCount, 4);
    EXPECT_EQ(Street(0), (Segs{{0, 1}}));

    mouse.SetMode(GridMode::PointDelete);
    Draw();
    messages.shown.clear();
    Hover(1);
    ClickNode(GridButton::Left, 1);
    EXPECT_EQ(messages.LastText(), "指定不可！基準点、単独線の終点、複数線の交点、関係線間の角度など");
    EXPECT_EQ(model->NodeCount, 5);
}

// ---- timer and zoom ----------------------------------------------------------------------

TEST_F(GridMouseTest, TheDragTimerScrollsTowardTheCursorOutsideTheBox) {
    struct Case {
        int x, y, dx, dy;
    } cases[] = {
        {400, 300, 0, 0},  {-5, 300, -20, 0},  {400, -1, 0, -20}, {800, 300, 20, 0},
        {400, 650, 0, 20}, {-5, 700, -20, 20}, {0, 599, 0, 0},
    };
    mouse.MouseDown(GridButton::Left, 100, 100);
    for (const auto& c : cases) {
        const ScrollStep s = mouse.TimerStep(c.x, c.y);
        EXPECT_EQ(s.dx, c.dx) << c.x << "," << c.y;
        EXPECT_EQ(s.dy, c.dy) << c.x << "," << c.y;
    }
    mouse.AfterAutoScroll(130, 140);
    EXPECT_EQ(mouse.GridRubberBand, (std::array<int, 4>{100, 100, 130, 140}));
    mouse.MouseUp(GridButton::Left, 130, 140);
    EXPECT_FALSE(mouse.GridTimerRunning);
    EXPECT_EQ(mouse.TimerStep(-5, -5).dx, 0);
    // A right press starts no drag.
    mouse.MouseDown(GridButton::Right, 10, 10);
    EXPECT_FALSE(mouse.GridTimerRunning);
}

TEST_F(GridMouseTest, ZoomByClickAndByDrag) {
    Grid67();
    mouse.SetMode(GridMode::Zoom);
    Click(GridButton::Left, 400, 300);
    ASSERT_TRUE(mouse.PendingZoom);
    EXPECT_EQ(mouse.PendingZoom->kind, ZoomResult::Kind::Resize);
    EXPECT_EQ(mouse.PendingZoom->width, 960);
    EXPECT_EQ(mouse.PendingZoom->height, 720);
    EXPECT_EQ(mouse.PendingZoom->scrollX, 80);
    EXPECT_EQ(mouse.PendingZoom->scrollY, 60);

    mouse.PendingZoom.reset();
    mouse.MouseDown(GridButton::Left, 100, 100);
    mouse.MouseMove(300, 250);
    // The frame follows the drag.
    test::RecordingCanvas overlay;
    mouse.DrawOverlays(overlay);
    EXPECT_FALSE(overlay.calls.empty());
    mouse.MouseUp(GridButton::Left, 300, 250);
    ASSERT_TRUE(mouse.PendingZoom);
    EXPECT_EQ(mouse.PendingZoom->kind, ZoomResult::Kind::Resize);
    EXPECT_EQ(mouse.PendingZoom->width, 3200);  // factor min(800/200, 600/150) = 4

    mouse.PendingZoom.reset();
    Click(GridButton::Right, 400, 300);
    ASSERT_TRUE(mouse.PendingZoom);
    EXPECT_EQ(mouse.PendingZoom->kind, ZoomResult::Kind::Fit);

    mouse.FitView();
    EXPECT_EQ(mouse.PendingZoom->kind, ZoomResult::Kind::Fit);
    EXPECT_EQ(mouse.Mode, GridMode::Zoom);
}

TEST_F(GridMouseTest, ModeButtonsCancelTheInputAndClearTheMarks) {
    Grid67();
    mouse.SetMode(GridMode::PointDelete);
    Draw();
    Hover(3);
    model->Nodes[5].Mark = kNodeMarkSelected;
    model->Segments[1][0].Mark = kSegMarkSelected;
    mouse.SetMode(GridMode::LineDelete);
    EXPECT_EQ(mouse.Mode, GridMode::LineDelete);
    EXPECT_EQ(model->Nodes[3].Mark, 0);
    EXPECT_EQ(model->Nodes[5].Mark, 0);
    EXPECT_EQ(model->Segments[1][0].Mark, 0);
    EXPECT_EQ(mouse.InfoText, "");
    ASSERT_FALSE(mouse.Ops.empty());
    EXPECT_EQ(mouse.Ops.back().kind, GridDrawOp::Kind::Repaint);
}

TEST_F(GridMouseTest, HoverDrawsTheIntersectionRedAndTheOldOneBlackAgain) {
    Grid67();
    mouse.SetMode(GridMode::PointDelete);
    Draw();
    mouse.MouseMove(SX(1), SY(1));
    EXPECT_EQ(mouse.InfoText, "#1(X2:Y1)");
    ASSERT_EQ(mouse.Ops.size(), 1u);
    EXPECT_EQ(mouse.Ops[0].mark, kNodeMarkHover);
    Draw();
    mouse.MouseMove(SX(2) + 10, SY(2) - 10);
    ASSERT_EQ(mouse.Ops.size(), 2u);
    EXPECT_EQ(mouse.Ops[0].index, 1);
    EXPECT_EQ(mouse.Ops[0].mark, 0);
    EXPECT_EQ(mouse.Ops[1].index, 2);
    mouse.Flush(canvas);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(model->Nodes[1].Mark, 0);
    EXPECT_EQ(mouse.HoverNode, 2);
    // Beyond 10 pixels nothing changes.
    Draw();
    mouse.MouseMove(SX(2) + 11, SY(2));
    EXPECT_TRUE(mouse.Ops.empty());
    EXPECT_EQ(mouse.HoverNode, 2);
}

}  // namespace
}  // namespace tesk
