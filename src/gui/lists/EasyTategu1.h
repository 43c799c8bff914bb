#pragma once
// The batch-opening window of one floor over the rules of core (EasyTateguEntry): the grid,
// the pick lists, the position pad, the radio groups, the floor and copy boxes and the print.
// The window only shows the sheet and hands over what was typed and clicked.

#include <QDialog>
#include <array>
#include <memory>

#include "core/lists/EasyTateguEntry.h"

class QButtonGroup;
class QListWidget;
class QPushButton;

namespace Ui {
class TEasyTategu;
}

namespace tesk {

class TEasyTategu : public QDialog {
    Q_OBJECT
  public:
    explicit TEasyTategu(QWidget* parent = nullptr);
    ~TEasyTategu() override;

    // Shows the window modally and maximized; returns the dialog result.
    static int Execute(QWidget* parent);

    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitColumns();
    void Refresh();
    void ShowRadios();
    void ShowMemo();
    bool sgrEasyTateguKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void cbTateguKaiChange(int item);
    void cbTateguCopyClick(int item);
    void Button1Click();
    void ConnectList(QListWidget* list, void (EasyTateguSheet::*pick)(int, const EasyTateguLists&));

    std::unique_ptr<Ui::TEasyTategu> ui_;  // the form, EasyTategu1.ui
    EasyTateguWindow window_;
    std::array<QButtonGroup*, 4> radios_{};
    std::array<QPushButton*, 15> pads_{};  // pn1..pn15
    bool showing_ = false;                 // the grid is being filled from the sheet
};

}  // namespace tesk
