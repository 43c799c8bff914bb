#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/composite/ComplexMouse.h"
#include "core/composite/ViewPanels.h"
#include "core/plan/ComplexFileRecords.h"
#include "gui/base/QtCanvas.h"
#include "gui/composite/ComplexImageView.h"
#include "gui/composite/ComplexMain1.h"
#include "support/ComplexViews.h"
#include "support/ComplexWindowFixture.h"
#include "support/gui/ComplexWindowUser.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

struct PlainMouseView final : ComplexMouseView {};

// Lines on the plan's ground, as the plan image holds them under the mouse.
QImage PlanImage() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(0xB8, 0xDB, 0xE9));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (int x = 0; x < 300; x += 30) painter.drawLine(x, 0, x, 199);
    painter.drawLine(0, 100, 299, 100);
    return image;
}

// A Ctrl drag draws its band with the inverting pen, moves it and takes it away at the release:
// the image is the plan again, pixel for pixel.
TEST(ComplexMouseGui, TheZoomBandLeavesThePlanAsItWas) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    PlainMouseView view;
    ComplexMouse mouse(w, view);
    mouse.View = test::TenPixelsAMetre();
    const QImage before = PlanImage();
    QImage image = before;
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        mouse.PlanPress(10, 10, kMouseCtrl | kMouseLeft);
        mouse.PlanMove(canvas, 60, 70);
        mouse.PlanMove(canvas, 120, 150);
        mouse.PlanRelease(canvas, 120, 150);
    }
    EXPECT_EQ(image, before);

    // While it is dragged the band is on the image.
    QImage dragged = before;
    {
        QPainter painter(&dragged);
        QtCanvas canvas(painter);
        mouse.PlanPress(10, 10, kMouseCtrl | kMouseLeft);
        mouse.PlanMove(canvas, 120, 150);
    }
    EXPECT_NE(dragged, before);
}

// The project of WriteFloorWithColumns, opened in the window on a screen of 1366 x 768.
struct MouseProject : test::ComplexProject {
    MouseProject() {
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        WriteFloorWithColumns();
    }
};

using MouseWindow = test::ComplexWindowUser;

// 梁増打, then a click on G1 (index 2): it turns yellow on the plan, the side panel takes it and
// the section area opens below the plan at one floor's height with the detail view beside it.
TEST(ComplexMouseGui, ABeamClickedOnThePlanIsPickedAndItsSectionOpens) {
    MouseProject p;
    MouseWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.Main();
    o.Click("Button1");
    ASSERT_EQ(w.State().ComplexMode, kModeThickening);
    EXPECT_FALSE(o.section->isVisible());
    MouseWindow::ClickOn(o.plan, o.PlanPixel(0, 3));
    EXPECT_EQ(w.State().RepresentativeBeam, 2);
    EXPECT_EQ(w.Store().ObjectLists[1][2].Place.Colour, kSelectedColour);
    EXPECT_EQ(w.Store().WorkMashicon.Name.text, "G1");
    // Its right side at x 0.15 in the pick colour.
    o.plan->Invalidate();
    EXPECT_EQ(o.plan->Image().pixelColor(o.PlanPixel(0.15f, 3)), QColor(255, 255, 0));
    auto* area = o.form.findChild<QWidget*>("Panel4");
    ASSERT_TRUE(area->isVisible());
    EXPECT_EQ(area->height(), kSectionAreaHeight);
    EXPECT_TRUE(o.section->isVisible());
    EXPECT_TRUE(o.detail->isVisible());
    EXPECT_EQ(o.detail->width(), kDetailViewWidth);
    EXPECT_TRUE(w.State().SectionShown);
    // The section's box as laid out, everything inside the screen.
    EXPECT_EQ(w.State().SectionBoxWidth, o.section->width());
    EXPECT_EQ(w.State().SectionBoxHeight, o.section->height());
    const QRect screen(0, 0, 1366, 768);
    EXPECT_TRUE(screen.contains(QRect(o.section->mapToGlobal(QPoint()), o.section->size())));
}

// The thickening of G1 entered through the window: the beam clicked on the plan, the range
// typed, the bottom face clicked on the detail cut and its new level typed, OK; the close writes
// it.
TEST(ComplexMouseGui, AThickeningEnteredByMouseIsInTheFloorsFileAfterTheClose) {
    MouseProject p;
    {
        MouseWindow o;
        ASSERT_TRUE(o.shown);
        ComplexMain& w = o.Main();
        o.Click("Button1");
        MouseWindow::ClickOn(o.plan, o.PlanPixel(0, 3));
        ASSERT_EQ(w.State().RepresentativeBeam, 2);
        o.section->Invalidate();
        // The detail cut takes the section's levels.
        o.section->Image();
        o.detail->Invalidate();
        o.detail->Image();
        const auto& cut = w.State().DetailCutShown;
        ASSERT_TRUE(cut);
        const ComplexView& v = w.State().View;
        MouseWindow::ClickOn(o.detail, {v.DetailX((cut->D1 + cut->D2) / 2), v.DetailY(cut->Bottom)});
        EXPECT_EQ(w.Store().WorkMashicon.FaceCodes[0], 1);
        // G1's top 3.0 m above the SL and 600 deep: a new bottom at 2300 lies 100 under it.
        o.Type("edAtsu1", "2300");
        // From 0 (C1's face at 0.3 takes it) to 5700 (C2's face).
        o.Type("Edit2", "0");
        o.Type("Edit3", "5700");
        o.Click("Button7");
        o.form.close();
    }
    test::ExpectG1BottomThickening(p.work);
}

// 付帯部材 with 梁 and the type "1G9 300x600": a click on C1's right edge (x 0.3), a second one
// out on the plan for the start, a third one further on for the end; the close writes the two
// new grid points, the line and the beam.
TEST(ComplexMouseGui, AnAuxiliaryBeamPlacedByThreeClicksIsInTheFilesAfterTheClose) {
    MouseProject p;
    {
        MouseWindow o;
        ASSERT_TRUE(o.shown);
        ComplexMain& w = o.Main();
        ComplexWindowState& s = w.State();
        s.RadioGroup7Index = 1;  // 梁
        w.Button11Click();
        s.FixtureItems = {"1G9 300x600"};
        s.FixtureIndex = 0;
        MouseWindow::ClickOn(o.plan, o.PlanPixel(0.3f, -0.25f));
        ASSERT_EQ(s.ComplexSubMode, 1);
        MouseWindow::ClickOn(o.plan, o.PlanPixel(3, -0.25f));
        ASSERT_EQ(s.ComplexSubMode, 2);
        MouseWindow::ClickOn(o.plan, o.PlanPixel(5, -0.25f));
        EXPECT_EQ(s.ComplexSubMode, 0);
        o.form.close();
    }
    const auto points = ReadCountedRecords<ComplexGridPointRecord>(p.work.Read(ComplexGridPointFileName(1)));
    ASSERT_EQ(points.size(), 6u);
    const auto spans = ReadCountedRecords<ComplexSpanRecord>(p.work.Read(ComplexSpanFileName(1)));
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans.back().LineIndex, 3);  // one above the largest line, 2
    EXPECT_EQ(spans.back().StartPoint, 4);
    EXPECT_EQ(spans.back().EndPoint, 5);
    const auto objects = ReadCountedRecords<ComplexObjectRecord>(p.work.Read(ComplexObjectFileName(1)));
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects.back().Name.Text(), "G9");
    EXPECT_EQ(objects.back().Kind, 2);
    EXPECT_EQ(objects.back().Place.PointOrLine, 3);
}

}  // namespace
}  // namespace tesk
