#pragma once
// The rebar totals by part and diameter window: the grid of RebarTotalsGrid.h for the floors
// and member types chosen, editable, recomputed from the edited cells, printed, saved and
// loaded. The window only shows the grid and forwards its buttons.

#include <QDialog>

#include "core/results/RebarTotalsGrid.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tesk {

class TResultQDunique : public QDialog {
    Q_OBJECT
  public:
    explicit TResultQDunique(QWidget* parent = nullptr);

    static void Execute(QWidget* parent);

    QTableWidget* sgrMainDisplay = nullptr;
    QListWidget* kaiSelect = nullptr;
    QListWidget* BuiSelect = nullptr;
    QWidget* pnSelect = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button8 = nullptr;

    // The grid as the table shows it, edits included.
    RebarTotalsGrid GridShown() const;

  private:
    void ShowTotals();
    void ShowGrid();
    void Button8Click();
    void Widen(int by);
    void Recompute();
    void Print();
    void Save();
    void Load();
    RebarTotalsSelection Selection() const;

    RebarTotalsGrid grid_;
    SpiralWeightTable spirals_;
    int columnWidth_ = 80;
};

}  // namespace tesk
