#pragma once
// The member-list window: one page per member type, the entry name and floor boxes and the
// size grid of the working entry. The lists and the working entry live in core (ListMenu);
// the window shows them and hands over what the user chose.

#include <QDialog>
#include <memory>

#include "core/lists/LstEntry.h"

class QFocusEvent;
class QKeyEvent;

namespace Ui {
class TListMenu;
}

namespace tesk {

class TListMenu : public QDialog {
    Q_OBJECT
  public:
    explicit TListMenu(QWidget* parent = nullptr);
    ~TListMenu() override;

    // Shows the window modally; returns the dialog result.
    static int Execute(QWidget* parent);

    const ListMenu& State() const { return m_; }

    void done(int result) override;

    // Tab put the additional-part editor on (grid, row): grid 2..4 as numbered in the grid
    // layouts, row 1..10 counted as the grid's own rows.
    void PlaceAddEditor(int grid, int row);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void OpenPage(int32_t kind);
    void FillFloorBoxes();
    void ShowLstEntry();
    void ShowSizeGrid();
    void FillLstNameBox();
    void FillNameItems(const QString& text);  // the names of the list, the box showing `text`
    void EnablePageControls();
    // Runs a handler; a file that cannot be written ends in the program's own message.
    template <class F>
    void Guarded(F&& step);

    bool KeyFilter(QWidget* target, QKeyEvent* event);
    bool FocusFilter(QObject* watched, QFocusEvent* event);

    void pcListControlChange(int index);
    void pcListControlEnter();
    void pcListControlExit();
    void cbLstNameChoice(int index);
    void cbLstFloorChange(int index);
    void cbLstNameEnter();
    void cbCopyEnter();
    void cbCopyKeyEnter();
    void cbCopyFlChange(int index);
    void bnEraseClick();
    void bnReInputClick();
    void RegisterNext(bool fillNames);
    void PreviousClick();
    void NextClick();
    void FloorUpClick();
    void FloorDownClick();
    void EscapeKey();
    void HoopEditKey();
    void TabKey();

    std::unique_ptr<Ui::TListMenu> ui_;  // the form, LstMenu1.ui
    ListMenu m_;
    bool showing_ = false;  // the boxes are being filled: their change signals are not the user's
};

}  // namespace tesk
