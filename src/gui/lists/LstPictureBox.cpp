#include "gui/lists/LstPictureBox.h"

#include <QPainter>
#include <utility>

#include "core/lists/LstPictures.h"
#include "gui/base/QtCanvas.h"

namespace tesk {

namespace {
constexpr int kMinWidth = 150, kMinHeight = 153;  // the column pictures need the lower 120 pixels
}

LstPictureBox::LstPictureBox(Draw draw, QWidget* parent) : QWidget(parent), draw_(std::move(draw)) {
    setMinimumSize(kMinWidth, kMinHeight);
    setAutoFillBackground(true);
}

void LstPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtCanvas canvas(painter);
    canvas.font = PictureBoxFont();
    const QColor ground = palette().color(backgroundRole());
    canvas.brush.color = RgbColor(ground.red(), ground.green(), ground.blue());
    draw_(canvas);
}

}  // namespace tesk
