#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/grid/GridEdit.h"
#include "core/state/ProjectState.h"
#include "gui/grid/GridLine1.h"
#include "support/GridFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

class GridLineGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        Building().FloorCount = 2;
    }

    // Grid.tes of a base grid made headless from the spans (m).
    void WriteBaseGrid(const std::vector<const char*>& xs, const std::vector<const char*>& ys, GridModel& m) {
        GridEditor ed(m);
        ed.Clear();
        test::BuildBaseGridFromSpans(ed, m, xs, ys);
        SaveGridFile(work.Path(), m);
    }

    std::unique_ptr<TGridLine> Open() {
        auto form = std::make_unique<TGridLine>();
        form->resize(1000, 700);
        form->show();
        QApplication::processEvents();
        return form;
    }
    template <class W>
    W* Find(const TGridLine& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPoint NodePoint(TGridLine& form, int node) {
        const auto& n = form.Mouse().m.Nodes[node];
        return {n.ScreenX, n.ScreenY};
    }
    void Drag(TGridLine& form, Qt::MouseButton button, int from, int to) {
        auto* box = Find<QWidget>(form, "pbGrid");
        SendMouse(box, QEvent::MouseMove, Qt::NoButton, NodePoint(form, from));
        SendMouse(box, QEvent::MouseButtonPress, button, NodePoint(form, from));
        SendMouse(box, QEvent::MouseMove, Qt::NoButton, NodePoint(form, to));
        SendMouse(box, QEvent::MouseButtonRelease, button, NodePoint(form, to));
    }

    // Grid.tes as written, with the screen positions of the last drawing set to 0.
    std::string WrittenGrid() {
        auto m = std::make_unique<GridModel>();
        ReadGridBytes(work.Read("Grid.tes"), *m);
        for (auto& c : m->GridCrosses) c.ScreenX = c.ScreenY = 0;
        for (auto& n : m->Nodes) n.ScreenX = n.ScreenY = 0;
        return WriteGridBytes(*m);
    }

    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(GridLineGui, ANewProjectClosesWithoutAskingAndTheNextCloseAsks) {
    {
        auto form = Open();
        EXPECT_EQ(form->windowTitle().toStdString(), "通り芯（基準線）");
        EXPECT_EQ(Find<QPushButton>(*form, "BitBtn1")->text().toStdString(), "基準線");
        EXPECT_EQ(Find<QLabel>(*form, "lblXspn")->text().toStdString(), "X=0.000m");
        EXPECT_EQ(Find<QTableWidget>(*form, "sgrSpan")->height(), 0);
        form->done(QDialog::Accepted);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(work.Read("Grid.tes").size(), 34u);
    EXPECT_EQ(work.Read("FszVer.tes"), std::string("\x23\0\0\0", 4));
    EXPECT_TRUE(std::filesystem::exists(work / "Fsz2.tes"));
    {
        auto form = Open();
        EXPECT_EQ(Find<QPushButton>(*form, "BitBtn1")->text().toStdString(), "再入力");
        form->done(QDialog::Accepted);
    }
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{"入力済みの伏図データを初期化しますか？"});
    EXPECT_EQ(messages.shown[0].answer, MsgResult::No);
}

TEST_F(GridLineGui, SpansTypedInTheSpanGridMakeTheBaseGrid) {
    auto form = Open();
    Find<QPushButton>(*form, "BitBtn1")->click();
    auto* spans = Find<QTableWidget>(*form, "sgrSpan");
    EXPECT_EQ(spans->height(), 55);
    auto type = [&](const char* text) {
        spans->setItem(spans->currentRow(), spans->currentColumn(),
                       new QTableWidgetItem(QString::fromUtf8(text)));
        SendKeyPress(spans, Qt::Key_Return);
    };
    for (const char* t : {"6", "7", "", "5"}) type(t);
    EXPECT_EQ(spans->item(0, 0)->text().toStdString(), "X=3通");
    EXPECT_EQ(spans->item(1, 0)->text().toStdString(), "Y=2通");
    EXPECT_EQ(spans->item(0, 2)->text().toStdString(), "   7.000");
    messages.Answer({MsgResult::Ok});
    type("");
    EXPECT_EQ(spans->height(), 0);
    EXPECT_EQ(Find<QPushButton>(*form, "BitBtn1")->text().toStdString(), "再入力");
    EXPECT_EQ(Find<QLabel>(*form, "lblXspn")->text().toStdString(), "X=13.000m");
    EXPECT_EQ(Find<QLabel>(*form, "lblYspn")->text().toStdString(), "Y=5.000m");
    form->done(QDialog::Accepted);

    auto expected = std::make_unique<GridModel>();
    WriteBaseGrid({"6", "7"}, {"5"}, *expected);
    EXPECT_EQ(WrittenGrid(), WriteGridBytes(*expected));
}

TEST_F(GridLineGui, ALineDraggedBetweenTwoIntersectionsIsWrittenOnClose) {
    auto expected = std::make_unique<GridModel>();
    WriteBaseGrid({"6", "7"}, {"5"}, *expected);
    GridEditor ed(*expected);
    ed.PickFirstNode = 0;
    ed.PickSecondNode = 5;
    ASSERT_TRUE(ed.CheckNewStraightLine());
    ed.InsertNewLine(false);
    // Marks are written as they stand: the intersection last under the cursor is red.
    expected->Nodes[5].Mark = kNodeMarkHover;

    auto form = Open();
    Find<QPushButton>(*form, "BitBtn5")->click();
    EXPECT_EQ(form->Mouse().Mode, GridMode::Line);
    auto* timer = form->findChild<QTimer*>(QStringLiteral("GridTimer"));
    ASSERT_NE(timer, nullptr);
    auto* box = Find<QWidget>(*form, "pbGrid");
    SendMouse(box, QEvent::MouseMove, Qt::NoButton, NodePoint(*form, 0));
    SendMouse(box, QEvent::MouseButtonPress, Qt::LeftButton, NodePoint(*form, 0));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60);
    SendMouse(box, QEvent::MouseMove, Qt::NoButton, NodePoint(*form, 5));
    SendMouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, NodePoint(*form, 5));
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    form->done(QDialog::Accepted);
    EXPECT_EQ(WrittenGrid(), WriteGridBytes(*expected));
}

TEST_F(GridLineGui, AnArcByPressesTheRiseBoxAndTheRightButton) {
    auto expected = std::make_unique<GridModel>();
    WriteBaseGrid({"4"}, {"5"}, *expected);
    GridEditor ed(*expected);
    ed.PickFirstNode = 0;
    ed.PickSecondNode = 1;
    ed.ArcSide = -1;
    ASSERT_TRUE(ed.BuildArcPreview(1));
    ed.InsertNewLine(true);
    expected->Nodes[1].Mark = kNodeMarkHover;

    auto form = Open();
    Find<QPushButton>(*form, "BitBtn6")->click();
    auto* box = Find<QWidget>(*form, "pbGrid");
    SendMouse(box, QEvent::MouseMove, Qt::NoButton, NodePoint(*form, 0));
    SendMouse(box, QEvent::MouseButtonPress, Qt::LeftButton, NodePoint(*form, 0));
    SendMouse(box, QEvent::MouseMove, Qt::NoButton, NodePoint(*form, 1));
    SendMouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, NodePoint(*form, 1));
    auto* rise = Find<QLineEdit>(*form, "edLocalR");
    EXPECT_TRUE(Find<QWidget>(*form, "pnInfoR")->isVisibleTo(form.get()));
    rise->setText("1");
    SendKeyPress(rise, Qt::Key_Return);
    EXPECT_TRUE(form->Mouse().ArcPreviewShown());
    // Flipped to the other side, then committed.
    SendMouse(box, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    SendMouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    SendMouse(box, QEvent::MouseButtonPress, Qt::RightButton, {5, 5});
    SendMouse(box, QEvent::MouseButtonRelease, Qt::RightButton, {5, 5});
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    form->done(QDialog::Accepted);
    EXPECT_EQ(WrittenGrid(), WriteGridBytes(*expected));
}

TEST_F(GridLineGui, TheDownArrowInTheMoveBoxGoesToTheOtherBoxAndEscapeCancels) {
    auto model = std::make_unique<GridModel>();
    WriteBaseGrid({"6", "7"}, {"5"}, *model);
    auto form = Open();
    Find<QPushButton>(*form, "BitBtn2")->click();
    auto* box = Find<QWidget>(*form, "pbGrid");
    SendMouse(box, QEvent::MouseMove, Qt::NoButton, NodePoint(*form, 4));
    SendMouse(box, QEvent::MouseButtonPress, Qt::LeftButton, NodePoint(*form, 4));
    SendMouse(box, QEvent::MouseButtonRelease, Qt::LeftButton, NodePoint(*form, 4));
    auto* moveX = Find<QLineEdit>(*form, "edXingMoveX");
    EXPECT_EQ(moveX->text().toStdString(), "0.000");
    EXPECT_TRUE(Find<QWidget>(*form, "pnInfoXingMove")->isVisibleTo(form.get()));
    EXPECT_EQ(Find<QWidget>(*form, "pnInfo")->width(), 108);
    SendKeyPress(moveX, Qt::Key_Down);
    EXPECT_EQ(form->Mouse().Focus, GridBox::XingMoveY);
    SendKeyPress(Find<QLineEdit>(*form, "edXingMoveY"), Qt::Key_Escape);
    EXPECT_EQ(form->Mouse().Focus, GridBox::None);
    EXPECT_EQ(Find<QWidget>(*form, "pnInfo")->width(), 0);
    EXPECT_TRUE(form->isVisible());
    form->done(QDialog::Accepted);
}

TEST_F(GridLineGui, TheSpanGridShowsBothRowsWhole) {
    auto form = Open();
    Find<QPushButton>(*form, "BitBtn1")->click();
    QApplication::processEvents();
    auto* spans = Find<QTableWidget>(*form, "sgrSpan");
    ASSERT_GT(spans->height(), 0);
    EXPECT_GE(spans->viewport()->height(), spans->rowViewportPosition(1) + spans->rowHeight(1));
    EXPECT_EQ(spans->rowViewportPosition(0), 0);
    EXPECT_GE(spans->rowHeight(0), spans->fontMetrics().height());
    form->done(QDialog::Accepted);
}

TEST_F(GridLineGui, MaximisedItFitsTheScreen) {
    TGridLine form;
    form.setWindowState(Qt::WindowMaximized);
    form.show();
    QApplication::processEvents();
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_LE(form.minimumSizeHint().width(), screen.width());
    EXPECT_LE(form.width(), screen.width());
    // The span totals stay in sight beside the buttons.
    for (const char* name : {"lblXspn", "lblYspn"}) {
        auto* label = Find<QLabel>(form, name);
        EXPECT_TRUE(label->isVisible()) << name;
        EXPECT_LE(label->geometry().right(), form.width()) << name;
    }
    form.done(QDialog::Accepted);
}

TEST_F(GridLineGui, TheInfoPanelHoldsTheLengthOfASegmentWhole) {
    auto model = std::make_unique<GridModel>();
    WriteBaseGrid({"6", "7"}, {"5"}, *model);
    auto form = Open();
    Find<QPushButton>(*form, "BitBtn9")->click();  // 線削除: the panel names the segment under the cursor
    const QPoint a = NodePoint(*form, 0), b = NodePoint(*form, 1);
    SendMouse(Find<QWidget>(*form, "pbGrid"), QEvent::MouseMove, Qt::NoButton, (a + b) / 2);
    auto* info = Find<QLabel>(*form, "lbInfo");
    ASSERT_TRUE(info->text().endsWith(QStringLiteral("m"))) << info->text().toStdString();
    auto* panel = Find<QWidget>(*form, "pnInfo");
    QApplication::processEvents();
    EXPECT_LE(info->sizeHint().width(), info->width()) << info->text().toStdString();
    EXPECT_TRUE(panel->rect().contains(info->geometry()));
    form->done(QDialog::Accepted);
}

TEST_F(GridLineGui, DuplicatesKeepTheWindowOpenWithOk) {
    auto model = std::make_unique<GridModel>();
    WriteBaseGrid({"6"}, {"5"}, *model);
    model->Nodes[model->NodeCount++] = model->Nodes[3];
    SaveGridFile(work.Path(), *model);
    auto form = Open();
    messages.Answer({MsgResult::Ok});
    form->done(QDialog::Accepted);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(std::filesystem::exists(work / "FszVer.tes"));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "#3と#4が重複", "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい"}));
    messages.Answer({MsgResult::Cancel});
    form->done(QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(std::filesystem::exists(work / "FszVer.tes"));
}

// Renders the window with a 3 x 4 grid and one arc to /tmp for a look.
TEST_F(GridLineGui, ScreenshotOfAGridWithAnArc) {
    auto model = std::make_unique<GridModel>();
    WriteBaseGrid({"6", "7"}, {"5", "4", "5"}, *model);
    GridEditor ed(*model);
    ed.BaseGridDone = 1;
    ed.PickFirstNode = 9;
    ed.PickSecondNode = 11;
    ASSERT_TRUE(ed.BuildArcPreview(3));
    ed.InsertNewLine(true);
    SaveGridFile(work.Path(), *model);
    auto form = Open();
    QApplication::processEvents();
    const QImage shot = form->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral("/tmp/gridwindow.png")));
    EXPECT_GT(shot.width(), 500);
    form->done(QDialog::Accepted);
}

}  // namespace
}  // namespace tesk
