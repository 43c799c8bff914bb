#pragma once
// A paint box of the member-list window: it hands a canvas on itself, with its font and
// background set, to the drawing it was made with on every paint.

#include <QWidget>
#include <functional>

#include "core/base/Canvas.h"

namespace tesk {

class LstPictureBox final : public QWidget {
    Q_OBJECT
  public:
    using Draw = std::function<void(Canvas&)>;
    explicit LstPictureBox(Draw draw, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Draw draw_;
};

}  // namespace tesk
