#pragma once
// A plain widget whose painting and mouse input belong to the window that holds it.

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <utility>

namespace tesk {

class PaintBox final : public QWidget {
  public:
    using Paint = std::function<void(QPainter&)>;
    using Mouse = std::function<void(QEvent::Type, Qt::MouseButton, QPoint)>;

    PaintBox(QWidget* parent, const char* name, Paint paint, Mouse mouse = {})
        : QWidget(parent), paint_(std::move(paint)), mouse_(std::move(mouse)) {
        setObjectName(QString::fromUtf8(name));
        setMouseTracking(static_cast<bool>(mouse_));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paint_(p);
    }
    void mousePressEvent(QMouseEvent* e) override { Forward(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Forward(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Forward(e); }

  private:
    void Forward(QMouseEvent* e) {
        if (mouse_) mouse_(e->type(), e->button(), e->position().toPoint());
    }
    Paint paint_;
    Mouse mouse_;
};

}  // namespace tesk
