#pragma once
// The member-list window: one page per member type, the entry name and floor boxes and the
// size grid of the working entry. The lists and the working entry live in core (ListMenu);
// the window shows them and hands over what the user chose.

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/lists/LstEntry.h"
#include "core/lists/LstPictures.h"

namespace Ui {
class TListMenu;
}

namespace tesk {

class LstPictureBox;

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
    void ShowLstEntry();
    void ShowSizeGrid();

    void pcListControlChange(int index);
    void cbLstNameChoice(int index);
    void cbLstFloorChange(int index);
    void cbLstNameEnter();
    void bnEraseClick();

    // The overview window (LstMenuOverview.cpp).
    void btSecLstClick();
    // The pictures of the working entry (LstMenuPictures.cpp): 1 girders only, 2 and 3 also
    // footings, columns and base columns; the other pages hide them. RedrawPictures is called
    // after the entry on show changes. Qt repaints a box whenever it is uncovered, so the
    // pictures stay drawn while PictureRedraw is 2 instead of being drawn once.
    void CreatePictureBoxes();
    void RedrawPictures();
    void PaintPicture(int32_t box, Canvas& c);
    std::array<LstPictureBox*, 3> pictures_{};
    int32_t PictureRedraw = 0;
    GirderPicValues girderPictures_;
    std::vector<FootingLstRecord> pictureFootings_;  // as saved, read once per visit of the girder page
    bool pictureFootingsRead_ = false;

    std::unique_ptr<Ui::TListMenu> ui_;  // the form, LstMenu1.ui
    ListMenu m_;
    bool showing_ = false;  // the boxes are being filled: their change signals are not the user's
};

}  // namespace tesk
