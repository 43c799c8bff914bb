#pragma once
// A view of the composite window: it draws into an image the size of its visible area through
// the canvas, its paint box moved by an offset (the scroll position), so that what the drawing
// code draws twice with the inverting pen is taken away again. A paint blits the image; the
// image is drawn anew whole when it has been invalidated or resized.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

#include "core/base/Canvas.h"

class QMouseEvent;
class QWheelEvent;

namespace tesk {

class ComplexImageView final : public QWidget {
    Q_OBJECT
  public:
    using Draw = std::function<void(Canvas&)>;
    // The paint box's top-left corner in the visible area.
    using Origin = std::function<QPoint()>;
    // A press, move or release at a point of the paint box.
    using Mouse = std::function<void(const QMouseEvent&, QPoint)>;
    // The wheel at a point of the paint box, down or up; true when it was taken.
    using Wheel = std::function<bool(bool, QPoint)>;

    explicit ComplexImageView(QWidget* parent = nullptr);

    void SetDraw(Draw draw, Origin origin = {});
    void SetMouse(Mouse mouse);
    void SetWheel(Wheel wheel);

    // The next paint draws the image anew.
    void Invalidate();
    // Draws onto the image as it stands and shows it.
    void DrawOver(const Draw& draw);
    // The image as shown, drawn first when it is out of date.
    const QImage& Image();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QPoint OriginNow() const;
    void Paint(const Draw& draw);
    void Forward(QMouseEvent* event);

    Draw draw_;
    Origin origin_;
    Mouse mouse_;
    Wheel wheel_;
    QImage image_;
    Canvas* canvas_ = nullptr;  // the canvas of the drawing under way
    bool dirty_ = true;
};

}  // namespace tesk
