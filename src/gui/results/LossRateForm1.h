#pragma once
// The stock-length range window (定尺長設定) and, in its other modes, the excavation-margin
// patterns (余掘設定) and the girder-footing panel. The ranges are core logic (StockSettings.h);
// the window shows the grid and forwards Enter and closing.

#include <QDialog>
#include <QSize>

#include "core/results/StockSettings.h"

class QLineEdit;
class QTableWidget;
class QWidget;

namespace tesk {

class TLossRateForm : public QDialog {
    Q_OBJECT
  public:
    // The mode is CalcVars().LossRateMode: 0 ranges, 1 excavation margins, 2 the empty panel.
    explicit TLossRateForm(QWidget* parent = nullptr);

    // Shows the window modally; afterwards the calculation window `owner` (when it is one)
    // shows the fixed-margin item anew.
    static void Execute(QWidget* owner);

    void done(int result) override;

    QTableWidget* sgrLossRate = nullptr;
    QWidget* pnYobori = nullptr;
    QLineEdit* edYoboriFix = nullptr;
    QWidget* pnBetween = nullptr;

  private:
    void FormShow();
    bool sgrLossRateKeyDown(int key);
    bool FormCloseQuery();
    void FormClose();
    void ShowGrid();
    // A fixed size that holds `content`, no smaller than the window's own, within the screen.
    void FitContent(QSize content);

    int32_t mode_ = 0;
    TeiRangeGrid grid_;
};

// Enters the window into the calculation window's openers.
void RegisterLossRateForm();

}  // namespace tesk
