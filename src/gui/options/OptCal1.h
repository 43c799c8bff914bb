#pragma once
// The option formula window: per member type, named entries of concrete, formwork, rebar, weld
// and earthwork formulas in fourteen grids, each typed through an editor laid over its cell.
// The entries, their files and the rules live in core (OptCalState); the window shows them and
// hands over what the user typed.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/options/OptCalSub.h"
#include "core/options/OptCalWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace Ui {
class TOptCal;
}

namespace tesk {

class OptSectionPage;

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
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class OptSectionPage;

    void FormShow();
    void SetUpGrids();
    void SetUpHandlers();
    void LayoutColumns();
    // The column widths of the grids and the type strips, each wide enough for its texts.
    void FitColumns();
    void FillFloorBoxes();
    void FillTypeStrips();
    void ScrollStrip(int strip, bool right);

    // The screen from the state: header, grids, counts, the marked type.
    void ShowAll();
    void ShowHeader();
    void ShowGrids();
    void ShowEntryCounts();
    void MarkMemberTypeButton();
    void FocusName();

    void SwitchType(int32_t type);
    void EntryMove(bool (*step)(OptCalState&));
    void HeaderEnter(OptField field);
    void FocusField(OptField field);
    void CommitFloor(OptField field);
    std::optional<OptField> HeaderFieldOf(const QObject* watched) const;
    void HeaderExit(OptField field);

    // The window's keys: F1, F2 and F7 wherever the focus is, Ctrl+Tab in the header fields and
    // the cell editors; true when the key was taken.
    bool FormKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers);
    bool GridKey(int32_t g, QKeyEvent* event);
    bool EditorKey(int32_t g, QKeyEvent* event);
    void GridClicked(int32_t g);
    void OpenEditor(int32_t col, int32_t row);
    void Memo(int32_t g);

    void ChangeButtonClick(int32_t slot);
    void EarthItemClick(int row);
    void SlitTypeClick(int row);
    void CloseItemLists();

    void PrintClick();
    void CopyBoxFocus();
    void CopyWithinType(int index);
    void CopySourceFocus();
    void CopyFromType();
    void RenameClick(int32_t group);
    void TakeGroupName();

    std::unique_ptr<Ui::TOptCal> ui_;  // the form, OptCal1.ui
    std::array<QTableWidget*, kOptGrids> grids_{};
    std::array<QLineEdit*, kOptGrids> editors_{};
    std::array<QPushButton*, kOptMemberTypes> typeButtons_{};
    std::array<QLineEdit*, kOptMemberTypes> countFields_{};
    std::vector<std::pair<QWidget*, OptField>> headerFields_;  // in Enter order
    std::array<QPushButton*, 3> memoButtons_{};
    std::array<QPushButton*, 10> changeButtons_{};
    std::array<int32_t, 2> stripFirst_{1, 1};  // first shown column of the concrete, formwork strip
    QLabel* lblSecShow_ = nullptr;
    QListWidget* lbxChgBuzai_ = nullptr;
    QListWidget* lbxSlitType_ = nullptr;
    std::unique_ptr<OptSectionPage> sections_;
    OptCalState state_;
    int32_t renameGroup_ = 0;        // ZatsuRenameGroup while edBuiName is shown
    bool zatsuNamesEdited_ = false;  // a rename button was pressed
    bool settingUp_ = true;          // grid clicks are ignored while the grids are set up
    bool closing_ = false;
};

}  // namespace tesk
