#pragma once
// The spiral and exclusion settings window: the unit-weight limit and joint allowance of
// column and girder spirals, and the bar rows weighed at their actual length instead of being
// converted to stock lengths. The values are core logic (StockSettings.h).

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace tesk {

class TSpiral : public QDialog {
    Q_OBJECT
  public:
    explicit TSpiral(QWidget* parent = nullptr);

    static void Execute(QWidget* parent);

    void done(int result) override;

    QLineEdit* edCKg = nullptr;
    QLineEdit* edCjoint = nullptr;
    QLineEdit* edGKg = nullptr;
    QLineEdit* edGJoint = nullptr;
    QListWidget* clbTeichecked = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

  private:
    void FormShow();
    void FormClose();
};

}  // namespace tesk
