#pragma once
// The member-list window: one page per member type, the entry name and floor boxes and the
// size grid of the working entry. The lists and the working entry live in core (ListMenu);
// the window shows them and hands over what the user chose.

#include <QDialog>
#include <memory>

#include "core/lists/LstEntry.h"

namespace Ui {
class TListMenu;
}

namespace tesk {

class LstColumnPanel;
class LstSlabPanel;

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

    // The own controls of the column, base-column, slab and pressure-slab pages
    // (LstMenuOwnPanels.cpp).
    void CreateOwnPanels();
    void ShowOwnPanels();
    void ConnectColumnLink();
    void btnBColumnClick();
    LstColumnPanel* columnPanel_ = nullptr;
    LstColumnPanel* baseColumnPanel_ = nullptr;
    LstSlabPanel* slabPanel_ = nullptr;
    LstSlabPanel* rplatePanel_ = nullptr;
    bool columnLinkConnected_ = false;

    std::unique_ptr<Ui::TListMenu> ui_;  // the form, LstMenu1.ui
    ListMenu m_;
    bool showing_ = false;  // the boxes are being filled: their change signals are not the user's
};

}  // namespace tesk
