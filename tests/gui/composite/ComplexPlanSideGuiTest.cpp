#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/composite/ComplexMouse.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszFiles.h"
#include "gui/composite/ComplexImageView.h"
#include "gui/composite/ComplexMain1.h"
#include "support/ComplexWindowFixture.h"
#include "support/gui/ComplexWindowUser.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// Floor 1 of WriteFloorWithColumns (C1, C2, G1 on X1, G2 on Y1), with the axes X 0 and 8 and,
// for the opening mode, wall W1 (object 4) along Y2 (y 5.9 .. 6.1, up to 3.0 m) holding two openings whose
// plan labels stand at (2, 6) and (5, 6).
struct PlanSideProject : test::ComplexProject {
    PlanSideProject() {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        WriteFloorWithColumns();
        std::vector<ComplexAxisRecord> axes(2);
        axes[1].X = 8;
        work.Write(kComplexAxisXFile, CountedRecordsImage(axes));
    }
    // Beam G1 from (3, 3) to (7, 3.4), 4 x 0.4 m, alone on floor 1.
    void LeaveALoneBeam() {
        test::SectionFloors sections;
        ComplexStore& floor = sections.Store;
        floor.VertexLists[1].clear();
        floor.ObjectLists[1].clear();
        test::AddOutlinedObject(floor, 1, 2, "G1", 7, {{3, 3}, {7, 3}, {7, 3.4f}, {3, 3.4f}}, 3, 3);
        work.Write(ComplexVertexFileName(1), CountedRecordsImage(floor.VertexLists[1]));
        work.Write(ComplexObjectFileName(1), CountedRecordsImage(floor.ObjectLists[1]));
    }
    void AddWallWithOpenings() {
        test::SectionFloors sections;
        ComplexStore& floor = sections.Store;
        floor.VertexLists[1] = ReadCountedRecords<ComplexVertexRecord>(work.Read(ComplexVertexFileName(1)));
        floor.ObjectLists[1] = ReadCountedRecords<ComplexObjectRecord>(work.Read(ComplexObjectFileName(1)));
        test::AddOutlinedObject(floor, 1, 5, "W1", 2,
                                {{0.3f, 6.1f}, {7.7f, 6.1f}, {7.7f, 5.9f}, {0.3f, 5.9f}}, 3, 3)
            .Place.SpanCount = 1;
        work.Write(ComplexVertexFileName(1), CountedRecordsImage(floor.VertexLists[1]));
        work.Write(ComplexObjectFileName(1), CountedRecordsImage(floor.ObjectLists[1]));
        std::vector<FixRecord> openings(2);
        for (std::size_t k = 0; k < 2; ++k) {
            openings[k].Name.Set("900*2000");
            openings[k].WallObject = 4;
            openings[k].X2 = k == 0 ? 2.0f : 5.0f;
            openings[k].Y2 = 6;
        }
        work.Write(FixAllFileName(1), CountedRecordsImage(openings));
    }
};

struct PlanSideWindow : test::ComplexWindowUser {
    PlanSideWindow() {
        info = form.findChild<QLineEdit*>("Edit1");
        label = form.findChild<QLabel*>("Label3");
    }
    void MoveTo(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        MouseAt(plan, QEvent::MouseMove, at, Qt::NoButton, keys);
    }
    // A right click on the plan: the popup opens, the window showing its state.
    QMenu* OpenPopup(QPoint at) {
        while (QWidget* open = QApplication::activePopupWidget()) open->close();
        MouseAt(plan, QEvent::MouseButtonPress, at, Qt::RightButton);
        MouseAt(plan, QEvent::MouseButtonRelease, at, Qt::RightButton);
        return form.findChild<QMenu*>("PopupMenu1");
    }
    // The window has the user's last state shown, its side panel laid out.
    void Settle() {
        QMenu* popup = OpenPopup({5, 5});
        if (popup->isVisible()) TypeKey(Qt::Key_Escape);
        QApplication::processEvents();
    }
    int RedPixelsNear(QPoint at) {
        const QImage& image = plan->Image();
        int red = 0;
        for (int y = at.y() - 6; y <= at.y() + 6; ++y)
            for (int x = at.x() - 30; x <= at.x() + 30; ++x)
                red += image.valid(x, y) && image.pixelColor(x, y) == QColor(255, 0, 0);
        return red;
    }
    QLineEdit* info = nullptr;
    QLabel* label = nullptr;
};

const QRect kScreen(0, 0, 1366, 768);

QRect OnScreen(const QWidget* w) { return {w->mapToGlobal(QPoint()), w->size()}; }

// G1 is object 2, on line 0 from its span 0 for one span, group mark 0. Idle: " 'No." line,
// first span, span count, name, " x " and the region beams (none), in lime; off every member
// white and empty. 梁増打: " No." index, line and name run together, then the group mark, in
// yellow, and it stays when the mouse leaves the beams.
TEST(ComplexPlanSideGui, TheInfoBoxShowsTheHoveredMemberInTheModesColour) {
    PlanSideProject p;
    PlanSideWindow o;
    ASSERT_TRUE(o.shown);
    ASSERT_NE(o.info, nullptr);
    EXPECT_TRUE(o.info->isReadOnly());
    EXPECT_TRUE(kScreen.contains(OnScreen(o.info)));
    const auto base = [&] { return o.info->palette().color(QPalette::Base); };

    o.MoveTo(o.PlanPixel(0, 3));
    EXPECT_EQ(o.info->text(), QStringLiteral(" 'No.0 0 1 G1 x 0"));
    EXPECT_EQ(base(), QColor(0, 255, 0));
    o.MoveTo(o.PlanPixel(4, 3));
    EXPECT_EQ(o.info->text(), QString());
    EXPECT_EQ(base(), QColor(255, 255, 255));

    o.Click("Button1");
    o.MoveTo(o.PlanPixel(0, 3));
    EXPECT_EQ(o.info->text(), QStringLiteral(" No.20G1 x 0   0"));
    EXPECT_EQ(base(), QColor(255, 255, 0));
    o.MoveTo(o.PlanPixel(4, 3));
    EXPECT_EQ(o.info->text(), QStringLiteral(" No.20G1 x 0   0"));
}

// 型枠指定 (its button disabled, entered by its handler): without フレーム用補助線を引く the plan
// takes the pointing hand under the mouse; 処理終了 gives the default cursor back.
TEST(ComplexPlanSideGui, TheFormworkModeShowsTheHandUntilTheModeEnds) {
    PlanSideProject p;
    PlanSideWindow o;
    ASSERT_TRUE(o.shown);
    EXPECT_FALSE(o.form.findChild<QPushButton*>("Button5")->isEnabled());
    EXPECT_FALSE(o.plan->testAttribute(Qt::WA_SetCursor));
    o.Main().Button5Click();
    o.Settle();
    o.MoveTo(o.PlanPixel(4, 3));
    EXPECT_TRUE(o.plan->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(o.plan->cursor().shape(), Qt::PointingHandCursor);
    o.Click("Button3");
    EXPECT_EQ(o.Main().State().ComplexMode, kModeIdle);
    EXPECT_FALSE(o.plan->testAttribute(Qt::WA_SetCursor));
}

// 型枠指定 with 断面（起絵）を表示する: a click above the lone beam designates the region round it,
// and its faces are unfolded for the section view as it was laid out: the perimeter 8.8 m on a
// storey of 3.0 m at min((width - 60) / 8800, (height - 60) / 3000) pixels a millimetre.
TEST(ComplexPlanSideGui, TheDesignatedRegionsFacesAreUnfoldedForTheSectionView) {
    PlanSideProject p;
    p.LeaveALoneBeam();
    PlanSideWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.Main();
    ComplexWindowState& s = w.State();
    w.Button5Click();
    s.FixtureIndex = -1;
    s.RegionKindItems[1] = "1.普通";
    s.RegionKindIndex = 1;
    s.CheckBox1Checked = true;
    o.Settle();
    MouseAt(o.plan, QEvent::MouseButtonPress, o.PlanPixel(5, 4));
    MouseAt(o.plan, QEvent::MouseButtonRelease, o.PlanPixel(5, 4));
    ASSERT_EQ(s.ComplexSubMode, kComplexSilverSubMode);
    ASSERT_TRUE(o.section->isVisible());
    float length = 0;
    for (const OutlineRecord& face : w.Store().ExtraOutlineList)
        if (face.Kind == 2 && face.Y[1] < -1) length += face.X[2] - face.X[0];
    EXPECT_NEAR(length, 8.8f, 1e-4);
    const float width = static_cast<float>(s.SectionBoxWidth),
                height = static_cast<float>(s.SectionBoxHeight);
    ASSERT_GT(width, 60);
    EXPECT_NEAR(s.View.SectionScale, std::min((width - 60) / 8800, (height - 60) / 3000), 1e-6);
    EXPECT_EQ(s.View.SectionOriginX,
              static_cast<int>(width) / 2 - PixelRound(4.4 * s.View.SectionScale * 1000));
}

// 壁開口: an Alt drag round the label at (2, 6) marks that opening (its label turns red) and
// offers 切り取り; the cut takes it away and the close writes the other one alone.
TEST(ComplexPlanSideGui, AnAltBandMarksAWallsOpeningAndTheCutRemovesIt) {
    PlanSideProject p;
    p.AddWallWithOpenings();
    {
        PlanSideWindow o;
        ASSERT_TRUE(o.shown);
        ComplexMain& w = o.Main();
        ASSERT_EQ(w.Store().FixLists[1].size(), 2u);
        o.Click("Button9");
        ASSERT_EQ(w.State().ComplexMode, kModeOpenings);
        o.Settle();
        const QPoint first = o.PlanPixel(2, 6), second = o.PlanPixel(5, 6);
        EXPECT_EQ(o.RedPixelsNear(first), 0);

        const QPoint from = o.PlanPixel(1.5f, 6.6f), to = o.PlanPixel(2.5f, 5.4f);
        MouseAt(o.plan, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::AltModifier);
        MouseAt(o.plan, QEvent::MouseMove, to, Qt::LeftButton, Qt::AltModifier);
        MouseAt(o.plan, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::AltModifier);
        EXPECT_EQ(w.Store().FixLists[1][0].Reserved0, 1);
        EXPECT_EQ(w.Store().FixLists[1][1].Reserved0, 0);
        EXPECT_GT(o.RedPixelsNear(first), 0);
        EXPECT_EQ(o.RedPixelsNear(second), 0);

        QMenu* popup = o.OpenPopup(o.PlanPixel(4, 3));
        ASSERT_TRUE(popup->isVisible());
        QAction* cut = popup->findChild<QAction*>("Cut1");
        ASSERT_TRUE(cut->isEnabled());
        ClickAt(popup, popup->actionGeometry(cut).center());
        ASSERT_EQ(w.Store().FixLists[1].size(), 1u);
        o.form.close();
    }
    const auto saved = ReadCountedRecords<FixRecord>(p.work.Read(FixAllFileName(1)));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FLOAT_EQ(saved[0].X2, 5.0f);
}

// 壁開口: W1 (object 4) clicked on the plan opens its section; a click on its wall part there
// (x 4 along Y2, halfway down the foundation storey it stands in) picks it once an opening type
// is chosen, and the tool bar's box shows its index.
TEST(ComplexPlanSideGui, AWallPickedOnTheSectionShowsItsIndex) {
    PlanSideProject p;
    p.AddWallWithOpenings();
    PlanSideWindow o;
    ASSERT_TRUE(o.shown);
    o.Click("Button9");
    o.Settle();
    PlanSideWindow::ClickOn(o.plan, o.PlanPixel(4, 6));
    ASSERT_EQ(o.Main().State().RepresentativeBeam, 4);
    ASSERT_TRUE(o.section->isVisible());
    o.section->Image();
    const ComplexView& v = o.Main().State().View;
    // The openings' type chosen in the list: the section cursor now picks the wall under it.
    auto* types = o.form.findChild<QListWidget*>("ListBox1");
    ASSERT_GT(types->count(), 0);
    ClickAt(types->viewport(), types->visualItemRect(types->item(0)).center());
    ASSERT_GE(o.Main().State().PlacingFixSize, 0);
    o.section->Image();
    MouseAt(o.section, QEvent::MouseMove, {v.SectionX(4), v.SectionY(-1.5f)}, Qt::NoButton);
    EXPECT_EQ(o.info->text(), QStringLiteral("4"));
}

// 付帯部材 with 梁, snapped to "100mm": the base is C1's edge x 0.3 from its first point (0.3, -0.3).
// The mouse at (3, 0.2) gives the foot (0.3, 0.2): 0.5 m, "500", centred over the red line
// from (0.3, -0.3) to the foot: left at its pixel x - (3 - 1) x 9 / 2, top 5 above its middle.
// After the second click the end follows square to the edge: (5, 1) gives (5, 0.2), 4.7 m. The
// scroll bars move the label with the plan; the third click places the beam and the label goes.
TEST(ComplexPlanSideGui, TheAuxiliaryPlacementShowsItsLengthOverThePlan) {
    PlanSideProject p;
    PlanSideWindow o;
    ASSERT_TRUE(o.shown);
    ASSERT_NE(o.label, nullptr);
    EXPECT_FALSE(o.label->isVisible());
    ComplexMain& w = o.Main();
    ComplexWindowState& s = w.State();
    auto* snap = o.form.findChild<QComboBox*>("ComboBox2");
    ClickAt(snap, snap->rect().center());
    TypeKey(Qt::Key_Escape);
    TypeKey(Qt::Key_Up);
    ASSERT_FLOAT_EQ(s.SnapDivisions, 10);
    s.RadioGroup7Index = 1;  // 梁
    w.Button11Click();
    s.FixtureItems = {"1G9 300x600"};
    s.FixtureIndex = 0;
    o.Settle();

    PlanSideWindow::ClickOn(o.plan, o.PlanPixel(0.3f, -0.25f));
    ASSERT_EQ(s.ComplexSubMode, 1);
    EXPECT_FALSE(o.label->isVisible());
    const QPoint mouse = o.PlanPixel(3, 0.2f);
    o.MoveTo(mouse);
    ASSERT_TRUE(o.label->isVisible());
    EXPECT_EQ(o.label->text(), QStringLiteral("500"));
    const int ax = o.PlanPixel(0.3f, -0.3f).x(), ay = o.PlanPixel(0.3f, -0.3f).y();
    EXPECT_EQ(o.label->pos(), QPoint(ax - 9, ay + (mouse.y() - ay) / 2 - 5));

    PlanSideWindow::ClickOn(o.plan, mouse);
    ASSERT_EQ(s.ComplexSubMode, 2);
    const QPoint end = o.PlanPixel(5, 1);
    o.MoveTo(end);
    EXPECT_EQ(o.label->text(), QStringLiteral("4700"));
    EXPECT_EQ(o.label->pos(), QPoint(ax + (end.x() - ax) / 2 - 13, mouse.y() - 5));
    EXPECT_TRUE(QRect(QPoint(), o.plan->size()).contains(o.label->geometry()));

    // Zoomed in round the member, scrolled one step to the right: the label goes left with the plan.
    const QPoint zoomFrom = o.PlanPixel(-0.2f, -0.2f), zoomTo = o.PlanPixel(5.5f, 1.5f);
    MouseAt(o.plan, QEvent::MouseButtonPress, zoomFrom, Qt::LeftButton, Qt::ControlModifier);
    MouseAt(o.plan, QEvent::MouseMove, zoomTo, Qt::LeftButton, Qt::ControlModifier);
    MouseAt(o.plan, QEvent::MouseButtonRelease, zoomTo, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(s.PlanZoomed);
    const QPoint zoomedEnd = o.PlanPixel(5, 1) + QPoint(-s.PlanScrollX, -s.PlanScrollY);
    o.MoveTo(zoomedEnd);
    const QPoint placed = o.label->pos();
    auto* across = o.form.findChild<QScrollBar*>("ScrollBar1");
    ASSERT_TRUE(across->isVisible());
    const int before = s.PlanScrollX;
    ClickAt(across, {across->width() - 5, across->height() / 2});
    ASSERT_GT(s.PlanScrollX, before);
    EXPECT_EQ(o.label->pos(), placed - QPoint(s.PlanScrollX - before, 0));
    // The plan drawn anew shows the preview's guide again (the line through the member's ends,
    // y 0.2, dotted in the inverted ground), so that the move to the same point takes it away and
    // draws it once more instead of cancelling it.
    const auto guideDots = [&] {
        const QImage& image = o.plan->Image();
        // The foot's level was fixed before the zoom, to a pixel of the fitted plan.
        const int row = o.PlanPixel(0, 0.2f).y() - s.PlanScrollY;
        int most = 0;
        for (int y = row - 3; y <= row + 3; ++y) {
            int dots = 0;
            for (int x = 0; x < image.width(); ++x)
                dots += image.valid(x, y) && image.pixelColor(x, y) == QColor(0x47, 0x24, 0x16);
            most = std::max(most, dots);
        }
        return most;
    };
    EXPECT_GT(guideDots(), 50);
    o.MoveTo(zoomedEnd - QPoint(s.PlanScrollX - before, 0));
    EXPECT_GT(guideDots(), 50);
    EXPECT_EQ(o.label->pos(), placed - QPoint(s.PlanScrollX - before, 0));

    PlanSideWindow::ClickOn(o.plan, zoomedEnd);
    EXPECT_EQ(s.ComplexSubMode, 0);
    EXPECT_FALSE(o.label->isVisible());
}

// The upper ruler runs along the plan's top, as wide as the plan, the side ruler down its left
// side, as high; both on the screen. The upper one holds the spacing 8000 of the axes X 0 and 8
// round x 4 and the name X1 of the line running up at x 0; the side one the name Y1 of the line
// across at y 0.
TEST(ComplexPlanSideGui, TheRulersStandAboveAndBesideThePlan) {
    PlanSideProject p;
    PlanSideWindow o;
    ASSERT_TRUE(o.shown);
    auto* upper = o.form.findChild<ComplexImageView*>("PaintBox8");
    auto* side = o.form.findChild<ComplexImageView*>("PaintBox9");
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(upper->isVisible());
    ASSERT_TRUE(side->isVisible());
    const QRect plan = OnScreen(o.plan), top = OnScreen(upper), left = OnScreen(side);
    EXPECT_EQ(top.bottom() + 1, plan.top());
    EXPECT_EQ(top.left(), plan.left());
    EXPECT_EQ(top.width(), plan.width());
    EXPECT_EQ(left.right() + 1, plan.left());
    EXPECT_EQ(left.top(), plan.top());
    EXPECT_EQ(left.height(), plan.height());
    for (const QRect& r : {top, left}) EXPECT_TRUE(kScreen.contains(r));
    // The plan is fitted to what the rulers leave of its area.
    EXPECT_EQ(o.Main().State().PlanBoxWidth, plan.width());
    EXPECT_EQ(o.Main().State().PlanBoxHeight, plan.height());

    o.plan->Image();  // the plan's paint fits the transform the rulers take
    const auto inked = [](ComplexImageView* view, QRect box) {
        const QImage& image = view->Image();
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dark += image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    const int x4 = o.PlanPixel(4, 0).x(), x0 = o.PlanPixel(0, 0).x(), y0 = o.PlanPixel(0, 0).y();
    EXPECT_GT(inked(upper, {x4 - 14, 0, 28, 16}), 0);
    EXPECT_GT(inked(upper, {x0 - 10, 0, 12, 16}), 0);
    EXPECT_EQ(inked(upper, {x0 + 60, 0, 40, 16}), 0);
    EXPECT_GT(inked(side, {0, y0 - 12, 16, 24}), 0);

    // Zoomed in round (0, 0) .. (4, 3): the names follow the plan's new place of the lines.
    const QPoint from = o.PlanPixel(-0.5f, 3), to = o.PlanPixel(4, -0.5f);
    MouseAt(o.plan, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::ControlModifier);
    MouseAt(o.plan, QEvent::MouseMove, to, Qt::LeftButton, Qt::ControlModifier);
    MouseAt(o.plan, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::ControlModifier);
    const ComplexWindowState& s = o.Main().State();
    ASSERT_TRUE(s.PlanZoomed);
    o.plan->Image();
    const int zx0 = o.PlanPixel(0, 0).x() - s.PlanScrollX, zy0 = o.PlanPixel(0, 0).y() - s.PlanScrollY;
    ASSERT_NE(zx0, x0);
    EXPECT_GT(inked(upper, {zx0 - 10, 0, 12, 16}), 0);
    EXPECT_EQ(inked(upper, {x0 - 10, 0, 12, 16}), 0);
    EXPECT_GT(inked(side, {0, zy0 - 12, 16, 24}), 0);
}

}  // namespace
}  // namespace tesk
