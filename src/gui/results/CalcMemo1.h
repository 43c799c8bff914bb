#pragma once
// The calculation memo window: the memo view of one member type and floor (mode 1), the print
// dialogs of the stock-length and result reports (modes 2 and 100) and the result editor's area
// (mode 300). The models, the run and its pages are core logic (CalcMemoView.h, MemoPrintRun.h).

#include <QDialog>
#include <array>
#include <functional>

#include "core/results/CalcMemoView.h"
#include "core/results/MemoCsvExports.h"
#include "core/results/MemoPrintRun.h"
#include "core/results/ResultEditor.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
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
    int32_t TeiGasMode() const { return teiGasMode_; }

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
    QPushButton* btCheckList = nullptr;  // 指定: opens Panel4
    QWidget* Panel4 = nullptr;           // the level-1 items
    QPushButton* Panel5 = nullptr;       // its 閉じる
    QWidget* Panel2 = nullptr;           // the report families, Shift+F6
    QPushButton* Panel3 = nullptr;       // its 閉じる
    QPushButton* Button1 = nullptr;      // 計算に関する設定
    QPushButton* Button5 = nullptr;      // 結果編集
    QPushButton* btCsvBuiLevel4 = nullptr;
    QPushButton* btCSVLevel1 = nullptr;
    QPushButton* btCSVLevel2 = nullptr;
    QPushButton* btCSVLevel3 = nullptr;
    QPushButton* btCsvLevel3Kai = nullptr;
    QPushButton* btCsvKaiLevel4 = nullptr;
    QPushButton* btCsvSlitLength = nullptr;
    QPushButton* btCsvHonsuShukei = nullptr;
    QPushButton* btCSVSpecial = nullptr;
    // Result editor.
    QWidget* pnTeiCrt = nullptr;
    QTableWidget* sgrTeiCrt = nullptr;
    QTableWidget* sgrGasCrt = nullptr;
    QPushButton* btTeiGasMode = nullptr;
    QPushButton* btRecalc = nullptr;
    QPushButton* btTeiGasPrint = nullptr;
    QPushButton* Button2 = nullptr;  // 計算に関する設定

  protected:
    // Closing writes back the result editor's grids that were filled.
    void done(int result) override;
    // Shift+F6 opens the report families (print modes), Shift+F7 writes every floor's level-1
    // stock-length lists.
    void keyPressEvent(QKeyEvent* event) override;
    // Every key of the window resets the stock lengths; Enter in an editor grid recomputes.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildMemoArea();
    QWidget* BuildPrintPanel();
    QCheckBox* Check(QGroupBox* into, bool MemoPrintPanel::*field, const char* name, const char* text);
    QPushButton* Csv(QCheckBox* beside, const char* name, MemoCsv kind);
    void CsvClick(QPushButton* button, MemoCsv kind);
    QWidget* BuildEditor();
    void DataArrange(bool recalc);
    void TeiOrGasDisplay();
    void WriteBack(int32_t mode);
    void GridEnter(QTableWidget* grid);
    void btTeiGasModeClick();
    void btRecalcClick();
    void btTeiGasPrintClick();
    void Button1Click();
    void Button5Click();
    void FormShow();
    void ShowMemo();
    void btMemoDispClick();
    void btnStartPrtClick();
    void ChooseRange();
    void OpenPanel(QWidget* panel);
    void ClosePanel(QWidget* panel);
    void Guarded(const std::function<void()>& handler);

    int32_t mode_ = 0;
    int32_t teiGasMode_ = kStockGridMode;
    EditCells stock_;
    WeldGrid weld_;
    bool stockFilled_ = false, weldFilled_ = false;
    QWidget* memoArea_ = nullptr;         // the selection bar and the two memo grids
    QScrollArea* printScroll_ = nullptr;  // around pnMemo
    std::vector<std::pair<bool MemoPrintPanel::*, QCheckBox*>> checks_;
};

// Enters the memo window as the calculation window's "TCalcMemo".
void RegisterCalcMemoOpener();

}  // namespace tesk
