#pragma once
// The footing-joint reinforcement dialog: the limits of the two ranges of the added-concrete
// height and the bars of each range, edited straight into the shiyo window's rule of the shiyo
// shown (the window saves it with the sheet or drops it).

#include <QDialog>
#include <array>

#include "core/shiyo/ShiyoJoint.h"

class QLineEdit;
class QTableWidget;
class QWidget;

namespace tesk {

class TShiyoHokyoForm : public QDialog {
    Q_OBJECT
  public:
    TShiyoHokyoForm(FootingJointRule& rule, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowJointRule();
    void LimitKey(int edit);
    bool GridKey(int grid, int key);

    FootingJointRule& rule_;
    std::array<QLineEdit*, 4> limits_{};  // edHokyo11, 12, 21, 22
    std::array<QTableWidget*, 2> grids_{};
    std::array<QWidget*, 2> pictures_{};
    bool showing_ = false;
};

}  // namespace tesk
