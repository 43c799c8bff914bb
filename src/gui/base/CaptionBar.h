#pragma once
// A window's own caption, for windows that must show no title-bar button: a window manager may
// put buttons on any title bar it draws, even when none is asked for, so such a window is
// frameless and draws this bar instead. Dragging the caption moves the window.

#include <QLabel>

class QMouseEvent;

namespace tesk {

class CaptionBar final : public QLabel {
  public:
    CaptionBar(const QString& text, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tesk
