#pragma once
// The calculation window (実寸計算・定尺換算メニュー) and its data-check mode (データ照合). It
// holds the work store for as long as it is open; the conditions, the options and the check
// rules are core logic (CalcWindow.h, CalcCheck.h), the window only shows and forwards.

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/CalcCheck.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/CalcWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tesk {

// The screen every window of the calculation and its results must fit: 1366 x 768 less the task
// bar.
inline constexpr int kFitScreenWidth = 1366;
inline constexpr int kFitScreenHeight = 740;

// Gives the window the size `wanted`, no larger than the screen's free area and the screen it
// must fit, and no smaller than its content needs where that fits; a window placed partly off
// that area moves back onto it.
void SizeToScreen(QWidget* window, int wantedWidth, int wantedHeight);

inline constexpr const char* kCheckNothingToPrintMessage = "印刷するデータがありません。";

// Where a run's progress lines are shown; no lines: the display closes. The main menu shows
// them on the program's progress window.
using CalcProgressDisplay = std::function<void(const std::vector<std::string>& lines)>;

// The windows of later subsystems the calculation window opens (the memo, the stock-length,
// check-list and reference-data windows), by name; a window without an opener opens nothing.
using CalcWindowOpener = std::function<void(QWidget* owner)>;
std::map<std::string, CalcWindowOpener>& CalcWindowOpeners();

// The body of 実寸計算開始 over the controls; the progress callback takes the floor and member
// type before each engine, the end callback closes the progress before any message of the end.
using CalcProgressFn = std::function<void(int32_t floor, int32_t type)>;
using CalcStartFn = std::function<void(const CalcWindowControls& controls, const CalcProgressFn& progress,
                                       const std::function<void()>& progressEnd)>;
CalcStartFn& CalcStartBody();

class TCalcMenuForm : public QDialog {
    Q_OBJECT
  public:
    explicit TCalcMenuForm(QWidget* parent = nullptr, CalcProgressDisplay progress = {});
    ~TCalcMenuForm() override;

    // Opens the window modally in the mode of DataCheckMode.
    static int Execute(QWidget* parent, CalcProgressDisplay progress);

    void done(int result) override;

    // The controls as they stand; and shown.
    CalcWindowControls Gather() const;
    void ShowControls(const CalcWindowControls& c);
    void ShowCalcProgress(int32_t floor, int32_t type);

    DataCheckState& CheckState() { return check_; }

    // Calculation mode.
    QPushButton* btStart = nullptr;
    QLineEdit* edSTRJoint = nullptr;
    QLineEdit* edColumnJoint = nullptr;
    std::array<QLineEdit*, 4> TallyEdits{};
    std::array<QComboBox*, 4> TallyCombos{};
    QComboBox* cbSection = nullptr;
    QComboBox* cbCalcFl = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::array<QPushButton*, 3> HelpButtons{};
    QWidget* pnCustomize = nullptr;
    QLabel* pnCustomizeCaption = nullptr;
    QPushButton* Label68 = nullptr;  // the label of the levelling-formwork panel, clicked to open it
    // Data-check mode.
    QTableWidget* sgrFsz = nullptr;
    QTableWidget* sgrLst = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* btnShougouPrt = nullptr;
    QPushButton* btnLstPitchPrt = nullptr;
    QPlainTextEdit* memoMessage = nullptr;
    std::array<QLineEdit*, 5> ThresholdEdits{};  // Edit3, Edit33, Edit4, Edit5, Edit6

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildCalcPanel();
    QWidget* BuildCheckPanel();
    QButtonGroup* Radio(QLayout* into, int32_t CalcWindowControls::*field, const char* name,
                        const char* title, std::initializer_list<const char*> items);
    QButtonGroup* AnchorRadio(QLayout* into, int32_t CalcWindowControls::*field, const char* name,
                              const char* title, std::array<QLineEdit*, 3>& edits);
    QCheckBox* Check(QLayout* into, bool CalcWindowControls::*field, const char* name, const char* text);
    void FormShow();
    void FillGrids();
    void SizeCheckColumns();
    void CheckButton();
    void ChooseItem(int index);
    void Print(CheckPrint kind);
    void StartClick();
    void Open(const char* name);
    // The totals of the last run summed first, as the check-list and reference-data windows read them.
    void OpenAfterTotals(const char* name);
    void Guarded(const std::function<void()>& handler);

    CalcMenuLifetime store_;
    DataCheckState check_;
    CalcProgressDisplay progress_;
    std::vector<std::pair<int32_t CalcWindowControls::*, QButtonGroup*>> radios_;
    std::vector<std::pair<bool CalcWindowControls::*, QCheckBox*>> checks_;
    std::array<QLineEdit*, 3> topAnchor_{}, bottomAnchor_{};
    std::array<QCheckBox*, 2> suteKata_{};
    QWidget* panel17_ = nullptr;
    std::array<QWidget*, 3> thresholdPanels_{};
    bool closed_ = false;
};

}  // namespace tesk
