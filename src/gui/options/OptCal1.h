#pragma once
// The option formula window: per member type, named entries of concrete, formwork, rebar, weld
// and earthwork formulas in fourteen grids, each typed through an editor laid over its cell.
// The entries, their files and the rules live in core (OptCalState); the window shows them and
// hands over what the user typed.

#include <QDialog>
#include <array>
#include <memory>

#include "core/options/OptCalSub.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace Ui {
class TOptCal;
}

namespace tesk {

class TOptCal : public QDialog {
    Q_OBJECT
  public:
    explicit TOptCal(QWidget* parent = nullptr);
    ~TOptCal() override;

    // Shows the window modally; the dialog's result.
    static int Execute(QWidget* parent);

    const OptCalState& State() const { return state_; }
    // The grid of number `g` (1..14) and its cell editor.
    QTableWidget* Grid(int32_t g) const;
    QLineEdit* CellEditor(int32_t g) const;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void SetUpGrids();
    void LayoutColumns();
    void FillTypeStrips();
    void ScrollStrip(QTableWidget* strip, int by);
    void MarkMemberTypeButton();
    void ShowEntryCounts();
    void ShowGrids();
    void SwitchMemberType(int32_t type);

    // The window's keys: F1, F2 and F7 wherever the focus is, Ctrl+Tab in the header fields and
    // the cell editors; true when the key was taken.
    bool FormKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers);
    bool GridKey(int32_t g, QKeyEvent* event);
    void GridClicked(int32_t g);
    void OpenCellEditor(int32_t col, int32_t row);
    void ToggleMemo(int32_t g);
    bool MemoShown(int32_t g) const;

    std::unique_ptr<Ui::TOptCal> ui_;  // the form, OptCal1.ui
    std::array<QTableWidget*, kOptGrids> grids_{};
    std::array<QLineEdit*, kOptGrids> editors_{};
    std::array<QPushButton*, kOptMemberTypes> typeButtons_{};
    std::array<QLineEdit*, kOptMemberTypes> countFields_{};
    std::array<QPushButton*, 3> memoButtons_{};
    std::array<QPushButton*, 10> changeButtons_{};
    std::array<bool, 3> memoShown_{};
    QLabel* lblSecShow_ = nullptr;
    OptCalState state_;
    bool settingUp_ = true;  // grid clicks are ignored while the grids are set up
};

}  // namespace tesk
