#pragma once
// The string grids of the project header window: Enter (also the one that ends a cell edit)
// goes to onEnter with the current row, and Up on the first row or Down on the last one leaves
// the grid.

#include <QTableWidget>
#include <functional>

namespace tesk {

class HeadGrid final : public QTableWidget {
  public:
    explicit HeadGrid(QWidget* parent = nullptr);

    std::function<void(int row)> onEnter;
    std::function<void()> onSwitchKey;

    void MoveOut(bool forward) { QWidget::focusNextPrevChild(forward); }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};

}  // namespace tesk
