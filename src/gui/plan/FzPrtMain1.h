#pragma once
// The print settings window of the framing plan (伏図印刷): the part boxes, the line and letter
// spin edits, the printer dialog and the three prints. Its logic is FszPrtMain; each print is
// one job on the chosen printer, or a PDF in the work folder without one.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "core/plan/FzPrtMain.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace tesk {

class Canvas;

class TFsz_Prt : public QDialog {
    Q_OBJECT
  public:
    TFsz_Prt(FszPlan& plan, QWidget* parent = nullptr);

    FszPrtMain& Logic() { return logic_; }
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Build();
    // Runs a handler; what it leaves unhandled ends in a message. The controls follow the state.
    void Run(const std::function<void()>& handler);
    void PullState();
    // One print job; false when it did not complete.
    bool PrintJob(const std::string& stem, const std::function<void(Canvas&)>& page);
    void bbtb972Click();
    void bbtb973Click();
    void bbtb974Click();
    void BitBtn1Click();

    FszPrtMain logic_;
    std::string printer_;  // chosen in the printer dialog; empty for the default printer
    bool portrait_ = false;
    bool shown_ = false, closed_ = false, pulling_ = false;

    QLabel* lbFszPrint;
    QWidget* pnFszPrtPartApo;
    QWidget* pnFszPrtLetter;
    std::array<QCheckBox*, kPrtBoxCount> boxes_{};
    std::array<QSpinBox*, kPrtSpinCount> spins_{};
    QPushButton* bbLetterApo;
    QLineEdit* edScale;
};

}  // namespace tesk
