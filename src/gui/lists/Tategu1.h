#pragma once
// The opening-types window: the grid of up to 1000 types over the rows and rules of core
// (Tategu, TateguEntry). The rows are the list; the grid shows them and hands over what was
// typed. Closing checks the names and saves the three files.

#include <QDialog>
#include <memory>

#include "core/lists/Tategu.h"

namespace Ui {
class Tfm_Tategu;
}

namespace tesk {

class Tfm_Tategu : public QDialog {
    Q_OBJECT
  public:
    explicit Tfm_Tategu(QWidget* parent = nullptr);
    ~Tfm_Tategu() override;

    // Shows the window modally; returns the dialog result.
    static int Execute(QWidget* parent);

    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowRow(int row);
    void TakeCell(int row, int column);
    bool sgrTateguKeyDown(int key, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<Ui::Tfm_Tategu> ui_;  // the form, Tategu1.ui
    TateguRows rows_ = EmptyTateguRows();
    bool showing_ = false;               // the grid is being filled from the rows
    bool broken_ = false;                // a file was refused on reading; closing asks before writing over it
    std::vector<TateguRename> renames_;  // stored names renamed on reading, not yet saved
};

}  // namespace tesk
