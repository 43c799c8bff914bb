#include "gui/composite/ComplexImageView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QWheelEvent>
#include <utility>

#include "gui/base/QtCanvas.h"

namespace tesk {

ComplexImageView::ComplexImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ComplexImageView::SetDraw(Draw draw, Origin origin) {
    draw_ = std::move(draw);
    origin_ = std::move(origin);
    Invalidate();
}

void ComplexImageView::SetMouse(Mouse mouse) { mouse_ = std::move(mouse); }

void ComplexImageView::SetWheel(Wheel wheel) { wheel_ = std::move(wheel); }

void ComplexImageView::Invalidate() {
    dirty_ = true;
    update();
}

QPoint ComplexImageView::OriginNow() const { return origin_ ? origin_() : QPoint(); }

void ComplexImageView::Paint(const Draw& draw) {
    // A drawing asked for while one runs goes onto its canvas: the image takes one painter.
    if (canvas_ != nullptr) {
        draw(*canvas_);
        return;
    }
    QPainter painter(&image_);
    painter.translate(OriginNow());
    QtCanvas canvas(painter);
    canvas_ = &canvas;
    const auto done = qScopeGuard([this] { canvas_ = nullptr; });
    draw(canvas);
}

const QImage& ComplexImageView::Image() {
    if (canvas_ == nullptr && (dirty_ || image_.size() != size())) {
        dirty_ = false;
        image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image_.fill(Qt::white);
        if (draw_) Paint(draw_);
    }
    return image_;
}

void ComplexImageView::DrawOver(const Draw& draw) {
    Image();
    Paint(draw);
    update();
}

void ComplexImageView::paintEvent(QPaintEvent*) {
    const QImage& image = Image();
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void ComplexImageView::Forward(QMouseEvent* event) {
    if (mouse_) mouse_(*event, event->position().toPoint() - OriginNow());
}

void ComplexImageView::mousePressEvent(QMouseEvent* event) { Forward(event); }
void ComplexImageView::mouseDoubleClickEvent(QMouseEvent* event) { Forward(event); }
void ComplexImageView::mouseMoveEvent(QMouseEvent* event) { Forward(event); }
void ComplexImageView::mouseReleaseEvent(QMouseEvent* event) { Forward(event); }

void ComplexImageView::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint() - OriginNow();
    if (wheel_ && event->angleDelta().y() != 0 && wheel_(event->angleDelta().y() < 0, at))
        event->accept();
    else
        event->ignore();
}

}  // namespace tesk
