#pragma once
// The check-list window: the quantity, member-count and member-size tables of CheckTables.h in
// a read-only grid, printed or written as CSV as shown. The window only shows the table and
// forwards its buttons.

#include <QDialog>

#include "core/results/CheckTables.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class QWidget;

namespace tesk {

class TteskResultCheck : public QDialog {
    Q_OBJECT
  public:
    explicit TteskResultCheck(QWidget* parent = nullptr);

    static void Execute(QWidget* owner);

    QTableWidget* sgrMainDisplay = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Panel3 = nullptr;
    std::array<QLabel*, 10> PanelLabels{};  // Label2 .. Label11

    // The table the grid shows; kind None until a button is pressed.
    const CheckTable& Shown() const { return table_; }

  private:
    void ShowKind(CheckTableKind kind);
    void ShowSizes();
    void ShowTable(CheckTable t);
    void Print();
    void WriteCsv();

    CheckTable table_;
};

// Enters the window into the calculation window's openers.
void RegisterCheckListWindow();

}  // namespace tesk
