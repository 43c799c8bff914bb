#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/composite/ComplexMouse.h"
#include "gui/base/QtCanvas.h"
#include "support/ComplexViews.h"
#include "support/ComplexWindowFixture.h"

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

}  // namespace
}  // namespace tesk
