#pragma once
// The member-list window: one page per member type, the entry name and floor boxes and the
// size grid of the working entry. The lists and the working entry live in core (ListMenu);
// the window shows them and hands over what the user chose.

#include <QDialog>
#include <memory>

#include "core/lists/LstDisplay.h"
#include "core/lists/LstEntry.h"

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

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void OpenPage(int32_t kind);
    void FillFloorBoxes();
    void ShowLstEntry(bool showName = true);

    void pcListControlChange(int index);
    void cbLstNameChoice(int index);
    void cbLstFloorChange(int index);
    void cbLstNameEnter();
    void bnEraseClick();

    // Entry display and the dress of the grids per member type (LstMenuShow.cpp). The panels
    // of other controls read what the entry on show sets through EntryView().
  public:
    const LstEntryView& EntryView() const { return view_; }

  private:
    // Shows or hides the rebar and cut-out grid rows that only void slabs use.
    void ShowVoidRows(bool visible);
    void SetLstGridSizes();
    // Before the members go: the children, destroyed after them, send this window nothing.
    void StopLstGrids();
    void SetLstGridCaptions();
    void SizeLstGrids();
    void ShowEntryView();
    LstEntryView view_;

    std::unique_ptr<Ui::TListMenu> ui_;  // the form, LstMenu1.ui
    ListMenu m_;
    bool showing_ = false;  // the boxes are being filled: their change signals are not the user's
};

}  // namespace tesk
