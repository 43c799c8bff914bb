#pragma once
// The own controls of the slab page and of the pressure-slab page of the member-list window:
// the mesh and bend-bar switches, the end settings, the opening panel with its grid and
// buttons, and the void-slab explanation. The rules are core (LstSlabPage.h, LstBendCheck.h).

#include <QWidget>
#include <array>

#include "core/lists/LstSlabPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tesk {

struct ListMenu;

class LstSlabPanel final : public QWidget {
    Q_OBJECT
  public:
    LstSlabPanel(ListMenu& menu, bool pressureSlabPage, QWidget* parent = nullptr);
    ~LstSlabPanel() override;

    // Fills the controls from the working entry.
    void ShowEntry();
    // The rebar grid of the window: its focus asks the mesh question on this panel's page.
    void WatchIronGrid(QWidget* grid);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool OnPage() const;
    void ShowMochiAndBends();
    void ShowOpeningGrid();
    void ShowOpeningPanel(bool shown);
    bool OpeningKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void GoToCell(OpeningCell cell);
    OpeningCell CurrentCell() const;
    void EndBoxLeft(int32_t box);

    ListMenu& m_;
    const bool plate_;
    QWidget* ironGrid_ = nullptr;
    QCheckBox* mochi_ = nullptr;
    std::array<QCheckBox*, 4> bends_{};  // short, long, short reverse, long reverse
    std::array<QLineEdit*, 4> ends_{};   // top a, top b, bottom a, bottom b
    QPushButton* openButton_ = nullptr;
    QWidget* openPanel_ = nullptr;
    QTableWidget* openGrid_ = nullptr;
    OpeningCells cells_;
    bool showing_ = false;
    QMetaObject::Connection focusWatch_;
};

}  // namespace tesk
