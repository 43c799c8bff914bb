#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>

#include "core/composite/ComplexViewEvents.h"
#include "core/state/ProjectState.h"
#include "gui/composite/ComplexImageView.h"
#include "gui/composite/ComplexMain1.h"
#include "support/ComplexWindowFixture.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

const QColor kYellow(255, 255, 0), kBlack(0, 0, 0), kGround(0xB8, 0xDB, 0xE9);

struct ViewProject : test::ComplexProject {
    ViewProject() {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        WriteFloorOutlines();
    }
};

struct OpenWindow {
    OpenWindow() {
        form.resize(1366, 740);
        shown = ShowActive(&form);
        plan = form.findChild<ComplexImageView*>("PaintBox1");
    }
    void Click(const char* name) {
        auto* b = form.findChild<QPushButton*>(name);
        ClickAt(b, b->rect().center());
    }
    // The popup opened by the right button on the plan, and its entry `name` clicked.
    void ChooseFromPopup(const char* name) {
        auto* popup = form.findChild<QMenu*>("PopupMenu1");
        ASSERT_NE(popup, nullptr);
        MouseAt(plan, QEvent::MouseButtonPress, {300, 300}, Qt::RightButton);
        MouseAt(plan, QEvent::MouseButtonRelease, {300, 300}, Qt::RightButton);
        ASSERT_TRUE(popup->isVisible());
        QAction* entry = popup->findChild<QAction*>(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        ClickAt(popup, popup->actionGeometry(entry).center());
        EXPECT_FALSE(popup->isVisible());
    }
    Tcomplex form;
    bool shown = false;
    ComplexImageView* plan = nullptr;
};

TEST(ComplexViewsGui, ThePlanOfTheFloorIsDrawnInTheColoursOfItsMembers) {
    ViewProject p;
    OpenWindow o;
    ASSERT_TRUE(o.shown);
    ASSERT_NE(o.plan, nullptr);
    ComplexMain& w = o.form.Main();
    ASSERT_EQ(w.Store().ObjectLists[1].size(), 2u);
    // G1 the representative: its outline yellow; G2 black; the ground between them.
    w.Store().ObjectLists[1][0].Place.Colour = 0x00FFFF;
    o.plan->Invalidate();
    const QImage& image = o.plan->Image();
    EXPECT_EQ(image.size(), o.plan->size());
    const ComplexView& v = w.State().View;
    EXPECT_GT(v.PlanScale, 0);
    EXPECT_EQ(image.pixelColor(v.PlanX(-0.15f), v.PlanY(3)), kYellow);
    EXPECT_EQ(image.pixelColor(v.PlanX(0.15f), v.PlanY(3)), kYellow);
    EXPECT_EQ(image.pixelColor(v.PlanX(4), v.PlanY(-0.15f)), kBlack);
    EXPECT_EQ(image.pixelColor(v.PlanX(4), v.PlanY(3)), kGround);

    // 壁開口 on a floor without walls: the message after the paint, and the mode is left.
    o.Click("Button9");
    o.plan->Image();
    QApplication::processEvents();
    EXPECT_EQ(p.messages.LastText(), kNoTargetMembersMessage);
    EXPECT_EQ(w.State().ComplexMode, kModeIdle);
}

TEST(ComplexViewsGui, AFigureDrawnTwiceOnAViewGivesBackItsPixels) {
    ViewProject p;
    OpenWindow o;
    ASSERT_TRUE(o.shown);
    o.Click("Button22");  // VE: a drag marks the points to move
    const QImage before = o.plan->Image().copy();
    // The band follows the mouse, the inverting pen taking the last one away.
    MouseAt(o.plan, QEvent::MouseButtonPress, {100, 100});
    MouseAt(o.plan, QEvent::MouseMove, {300, 250});
    const QImage band = o.plan->Image().copy();
    EXPECT_NE(band, before);
    // The top side dotted: its dots the ground inverted.
    int inverted = 0;
    for (int x = 100; x <= 300; ++x)
        inverted += band.pixelColor(x, 100) == QColor(~kGround.rgb() | 0xFF000000);
    EXPECT_GT(inverted, 50);
    MouseAt(o.plan, QEvent::MouseMove, {200, 400});
    MouseAt(o.plan, QEvent::MouseMove, {300, 250});
    EXPECT_EQ(o.plan->Image(), band);

    // A ghost of the XOR and the inverting pens drawn twice restores the image.
    const auto ghost = [](Canvas& canvas) {
        canvas.pen = {0x00FFFF, 1, PenStyle::Solid, PenMode::Xor};
        canvas.MoveTo(10, 10);
        canvas.LineTo(400, 300);
        canvas.pen = {clBlack, 1, PenStyle::Dot, PenMode::Not};
        canvas.brush.style = BrushStyle::Clear;
        canvas.Rectangle(50, 60, 250, 200);
    };
    o.plan->DrawOver(ghost);
    EXPECT_NE(o.plan->Image(), band);
    o.plan->DrawOver(ghost);
    EXPECT_EQ(o.plan->Image(), band);

    // The release fixes the range; the plan is drawn anew, nothing of the band left over.
    MouseAt(o.plan, QEvent::MouseButtonRelease, {300, 250});
    EXPECT_TRUE(o.form.Main().State().MoveRangeSet);
    const QImage fixed = o.plan->Image().copy();
    o.plan->Invalidate();
    EXPECT_EQ(o.plan->Image(), fixed);
}

TEST(ComplexViewsGui, TheMoveTypedAfterTheDragMovesThePointsOfThatRectangle) {
    ViewProject p;
    OpenWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.form.Main();
    o.Click("Button22");
    o.plan->Image();
    const ComplexView v = w.State().View;
    // A band round the grid point (0, 6) only.
    const QPoint at(v.PlanX(0), v.PlanY(6));
    MouseAt(o.plan, QEvent::MouseButtonPress, at - QPoint(15, 15));
    MouseAt(o.plan, QEvent::MouseMove, at + QPoint(15, 15));
    MouseAt(o.plan, QEvent::MouseButtonRelease, at + QPoint(15, 15));
    EXPECT_TRUE(w.State().MoveRangeSet);
    EXPECT_EQ(w.Store().GridPointLists[1][1].State, 1);
    // The fixed range stays on the plan, filled, with its point's mark.
    const QImage& fixed = o.plan->Image();
    EXPECT_NE(fixed.pixelColor(at + QPoint(8, 5)), kGround);
    EXPECT_NE(fixed.pixelColor(at), fixed.pixelColor(at + QPoint(8, 5)));
    auto* x = o.form.findChild<QLineEdit*>("Edit23ms");
    auto* y = o.form.findChild<QLineEdit*>("Edit22ms");
    ASSERT_EQ(FocusTarget(), x);
    TypeText("1000");
    TypeKey(Qt::Key_Return);
    ASSERT_EQ(FocusTarget(), y);
    TypeText("-500");
    // A click elsewhere on the plan keeps the range.
    ClickAt(o.plan, {v.PlanX(8) - 5, v.PlanY(0) - 5});
    o.Click("BitBtn6ms");
    const auto& points = w.Store().GridPointLists[1];
    EXPECT_FLOAT_EQ(points[1].X + points[1].MoveX, 1.0f);
    EXPECT_FLOAT_EQ(points[1].Y + points[1].MoveY, 5.5f);
    EXPECT_FLOAT_EQ(points[3].X + points[3].MoveX, 8.0f);
    EXPECT_FLOAT_EQ(points[2].X + points[2].MoveX, 8.0f);
    EXPECT_FALSE(w.State().MoveRangeSet);
    EXPECT_TRUE(std::filesystem::exists(p.work / ComplexGridPointFileName(1)));
}

TEST(ComplexViewsGui, TheRightButtonOpensThePopupAndACtrlDragZoomsWithScrollBars) {
    ViewProject p;
    OpenWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.form.Main();
    auto* popup = o.form.findChild<QMenu*>("PopupMenu1");
    ASSERT_NE(popup, nullptr);
    // A popup another window left open would take the first click.
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    const auto choose = [&](const char* name) { o.ChooseFromPopup(name); };
    const auto mark = [&](ComplexPopupCheck c) { return w.State().PopupChecks[static_cast<std::size_t>(c)]; };
    choose("N11");
    EXPECT_TRUE(mark(ComplexPopupCheck::SlabLabels));
    choose("N13");
    EXPECT_FALSE(mark(ComplexPopupCheck::SlabLabels));
    EXPECT_TRUE(mark(ComplexPopupCheck::RPlateLabels));
    EXPECT_FALSE(popup->findChild<QAction*>("Paste1")->isEnabled());

    // A Ctrl drag of 100 x 100 pixels zooms in, and the scroll bars appear.
    auto* across = o.form.findChild<QScrollBar*>("ScrollBar1");
    EXPECT_FALSE(across->isVisible());
    MouseAt(o.plan, QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::ControlModifier);
    MouseAt(o.plan, QEvent::MouseMove, {260, 250}, Qt::LeftButton, Qt::ControlModifier);
    MouseAt(o.plan, QEvent::MouseMove, {300, 300}, Qt::LeftButton, Qt::ControlModifier);
    MouseAt(o.plan, QEvent::MouseButtonRelease, {300, 300}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(w.State().PlanZoomed);
    EXPECT_GT(w.State().PlanZoom, 1.1f);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(across->isVisible());
    EXPECT_EQ(across->value(), w.State().PlanScrollX);
    // Scrolling by the bar moves the paint box.
    const int before = w.State().PlanScrollX;
    ClickAt(across, {across->width() - 5, across->height() / 2});  // the arrow at its right end
    EXPECT_GT(w.State().PlanScrollX, before);
}

// Pixels of the two images that differ inside the box of half sides (dx, dy) round `at`.
int ChangedAround(const QImage& a, const QImage& b, QPoint at, int dx, int dy) {
    int changed = 0;
    for (int x = at.x() - dx; x <= at.x() + dx; ++x)
        for (int y = at.y() - dy; y <= at.y() + dy; ++y)
            changed += a.valid(x, y) && b.valid(x, y) && a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

// スラブ名称・天端表示 chosen from the popup writes the slab's name and top over its label point;
// 部材名称表示 then writes the beams' names once the mouse has pointed at G1.
TEST(ComplexViewsGui, ThePopupsLabelEntriesWriteTheLabelsOverThePlan) {
    ViewProject p;
    OpenWindow o;
    ASSERT_TRUE(o.shown);
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    ComplexMain& w = o.form.Main();
    auto& objects = w.Store().ObjectLists[1];
    ASSERT_EQ(objects.size(), 2u);
    objects[0].Tail.LabelX = 0;  // G1 along X1
    objects[0].Tail.LabelY = 4.5f;
    objects[1].Tail.LabelX = 6;  // G2 along Y1
    objects[1].Tail.LabelY = 0;
    ComplexObjectRecord slab = test::ComplexBeam("S1", 5, 0);
    slab.Kind = 4;
    slab.Tail.LabelX = 4;
    slab.Tail.LabelY = 3;
    slab.Place.Level1 = -0.05f;
    objects.push_back(slab);
    o.plan->Invalidate();
    const QImage bare = o.plan->Image().copy();
    const auto pixel = [&](float x, float y) {
        const ComplexView& v = w.State().View;
        return QPoint(v.PlanX(x), v.PlanY(y));
    };

    o.ChooseFromPopup("N11");
    const QImage slabs = o.plan->Image().copy();
    EXPECT_GT(ChangedAround(bare, slabs, pixel(4, 3), 30, 6), 20);
    EXPECT_EQ(ChangedAround(bare, slabs, pixel(6, 0), 12, 4), 0);  // no member names yet

    o.ChooseFromPopup("N4");
    MouseAt(o.plan, QEvent::MouseMove, pixel(0, 3), Qt::NoButton);  // onto G1
    const QImage names = o.plan->Image().copy();
    EXPECT_GT(ChangedAround(slabs, names, pixel(6, 0), 12, 4), 10);
    EXPECT_GT(ChangedAround(slabs, names, pixel(0, 4.5f), 12, 4), 10);
    EXPECT_EQ(ChangedAround(slabs, names, pixel(4, 3), 30, 6), 0);  // the slab's label stays

    // The slab entry again: its label goes.
    o.ChooseFromPopup("N11");
    EXPECT_EQ(ChangedAround(bare, o.plan->Image(), pixel(4, 3), 30, 6), 0);
}

}  // namespace
}  // namespace tesk
