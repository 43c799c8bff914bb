#pragma once
// The opening-types window: the shape pictures over the grid of up to 1000 types, over the
// rows and rules of core (Tategu, TateguEntry, TateguPrint). The rows are the list; the grid
// shows them and hands over what was typed. In the wall-type mode a double click opens the
// list of wall beams to pick from. Closing checks the names and saves the three files.

#include <QDialog>
#include <memory>
#include <vector>

#include "core/lists/Tategu.h"

class QAction;
class QKeyEvent;
class QToolButton;

namespace Ui {
class Tfm_Tategu;
}

namespace tesk {

class Tfm_Tategu : public QDialog {
    Q_OBJECT
  public:
    explicit Tfm_Tategu(QWidget* parent = nullptr);
    ~Tfm_Tategu() override;

    // Shows the window modally with the caption of the main menu's button; returns the
    // dialog result.
    static int Execute(QWidget* parent);

    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ReadRows();
    void ShowRow(int row);
    void TakeCell(int row, int column);
    bool sgrTateguKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Writes the rows (asking first over a damaged list); false when nothing was written.
    bool SaveRows();
    void Print1Click();
    void lbxWallGClick(const QString& name);
    void ShowWallBeamPanel(bool show);

    std::unique_ptr<Ui::Tfm_Tategu> ui_;  // the form, Tategu1.ui
    QAction* Print1 = nullptr;            // menu "印刷"
    QToolButton* btAdvice = nullptr;      // "？" in the header row, wall-type mode only
    TateguRows rows_ = EmptyTateguRows();
    int lastCount_ = 0;                  // the count read last; the first show scrolls by it
    bool showing_ = false;               // the grid is being filled from the rows
    bool broken_ = false;                // a file was refused on reading; saving asks before writing over it
    std::vector<TateguRename> renames_;  // stored names renamed on reading, not yet saved
};

}  // namespace tesk
