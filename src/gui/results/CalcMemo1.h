#pragma once
// The calculation memo window: the memo view of one member type and floor (mode 1), the print
// dialogs of the stock-length and result reports (modes 2 and 100) and the result editor's area
// (mode 300). The models, the run and its pages are core logic (CalcMemoView.h, MemoPrintRun.h).

#include <QDialog>
#include <array>
#include <functional>

#include "core/results/CalcMemoView.h"
#include "core/results/MemoPrintRun.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace tesk {

class TCalcMemo : public QDialog {
    Q_OBJECT
  public:
    // Set up for CalcVars().CalcMemoMode; the member type and floor of modes 1 and 300 are
    // those of the calculation window's choice.
    explicit TCalcMemo(QWidget* parent = nullptr);
    ~TCalcMemo() override;
    static int Execute(QWidget* parent);

    // The print panel as it stands.
    MemoPrintPanel Snapshot() const;

    int32_t Mode() const { return mode_; }

    // Memo area.
    QWidget* Panel1 = nullptr;
    QComboBox* cbMemoSEC = nullptr;
    QComboBox* cbMemoFl = nullptr;
    QPushButton* btMemoDisp = nullptr;
    QLineEdit* edMemo3 = nullptr;
    QTableWidget* sgrMemo = nullptr;
    QTableWidget* sgrLevel2 = nullptr;
    // Print panel.
    QWidget* pnMemo = nullptr;
    QRadioButton* rgAll = nullptr;
    QRadioButton* rgPart = nullptr;
    QComboBox* cbSectionMemo = nullptr;
    QComboBox* cbCalcFlMemo1 = nullptr;
    QComboBox* cbCalcFlMemo2 = nullptr;
    QPushButton* btnStartPrt = nullptr;
    QButtonGroup* rgCalcCondition = nullptr;
    QButtonGroup* rgPage = nullptr;
    QLineEdit* edPage = nullptr;
    QCheckBox* cbDateDisplay = nullptr;
    QCheckBox* cbTeiOnly = nullptr;
    QListWidget* lbMinusMsg = nullptr;
    QGroupBox* gbTei = nullptr;
    QGroupBox* gbPtn1 = nullptr;
    QButtonGroup* rgSpecialIron = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QListWidget* CheckListBox2 = nullptr;
    QCheckBox* IsScrup = nullptr;
    QCheckBox* cbTonDisplay = nullptr;
    // Result editor.
    QWidget* pnTeiCrt = nullptr;
    QTableWidget* sgrTeiCrt = nullptr;
    QTableWidget* sgrGasCrt = nullptr;

  private:
    QWidget* BuildMemoArea();
    QWidget* BuildPrintPanel();
    QCheckBox* Check(QGroupBox* into, bool MemoPrintPanel::*field, const char* name, const char* text);
    void FormShow();
    void ShowMemo();
    void btMemoDispClick();
    void btnStartPrtClick();
    void ChooseRange();
    void Guarded(const std::function<void()>& handler);

    int32_t mode_ = 0;
    std::vector<std::pair<bool MemoPrintPanel::*, QCheckBox*>> checks_;
};

// Enters the memo window as the calculation window's "TCalcMemo".
void RegisterCalcMemoOpener();

}  // namespace tesk
