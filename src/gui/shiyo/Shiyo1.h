#pragma once
// The shiyo window: five shiyo sets, nine member pages and eleven name pages of rule records,
// the concrete types and shiyo per floor, the bar grades and coefficient table, the page options
// and special settings. The sheet lives in core (ShiyoWindow); the window shows it and hands
// over what the user typed. Closing asks where to save.

#include <QDialog>
#include <array>
#include <string>

#include "core/shiyo/ShiyoWindow.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace tesk {

struct ShiyoOptionBand;

class TShiyo : public QDialog {
    Q_OBJECT
  public:
    explicit TShiyo(QWidget* parent = nullptr);
    ~TShiyo() override;

    // Shows the window modally; returns the dialog result.
    static int Execute(QWidget* parent);

    const ShiyoWindow& State() const { return w_; }
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTopBar(QVBoxLayout* into);
    QWidget* BuildLeftColumn();
    QWidget* BuildCentre();
    QWidget* BuildOptionBand();
    QWidget* BuildCoefficientPanel();
    QWidget* BuildRightColumn();

    void FormShow();
    void ShowAll();
    void ShowSpecSource();
    void ShowShiyoPage();
    void ShowMemberGrid();
    void ShowOptions();
    void FillOptions(const ShiyoOptionBand& band, const std::string& distance, const ShiyoCellTarget& target);
    void ShowCoefficients();
    void ShowTypeGrids();
    void ShowPageHelp();
    void Redraw();

    bool MemberGridKey(int key, Qt::KeyboardModifiers modifiers);
    bool CoefficientKey(int key, Qt::KeyboardModifiers modifiers);
    bool TypeGridKey(QTableWidget* grid, int key);
    bool ConNameKey(int key);
    void BuildMemberMenu();
    void MemberMenuAction(int which);
    void OptionClicked(int box, bool ticked);
    void StoreSpecialPanel();
    void GradeEntryClick();
    void RenameClick();
    void TypeCopy(bool right);
    void PrintMemberPage();
    void PrintCoefficients();

    ShiyoWindow w_;
    bool shown_ = false;
    bool showing_ = false;  // the widgets are being filled: their signals are not the user's
    int menuColumn_ = -1;   // the member-grid column last under the mouse

    QLabel* label1_ = nullptr;   // the column-copy label
    QLabel* label17_ = nullptr;  // the symbol legend
    QComboBox* specCopy_ = nullptr;
    QComboBox* pageCopy_ = nullptr;
    QPushButton* gradeEntry_ = nullptr;
    QButtonGroup* pageButtons_ = nullptr;
    QButtonGroup* specButtons_ = nullptr;
    QPushButton* rename_ = nullptr;
    QTableWidget* names_ = nullptr;  // sgrNameChg
    QPushButton* helpButton_ = nullptr;
    QPlainTextEdit* help_ = nullptr;
    QPushButton* coefButton_ = nullptr;
    std::array<QGroupBox*, 2> sourceGroups_{};
    QTabBar* tabs_ = nullptr;
    QLineEdit* pageName_ = nullptr;  // Edit1
    QLabel* label16_ = nullptr;
    std::array<QCheckBox*, 4> options_{};
    QLineEdit* distance_ = nullptr;  // edOption4
    QGroupBox* baseJoint_ = nullptr;
    QButtonGroup* baseJointGroup_ = nullptr;
    QCheckBox* stopAtFooting_ = nullptr;
    QGroupBox* topStop_ = nullptr;
    QButtonGroup* topStopGroup_ = nullptr;
    QWidget* beamPanel_ = nullptr;
    QCheckBox* topSame_ = nullptr;
    QLineEdit* bigColumn_ = nullptr;  // Edit3
    QWidget* wallPanel_ = nullptr;
    QButtonGroup* wallUGroup_ = nullptr;
    QListWidget* openings_ = nullptr;  // clbOpenMode2
    QTableWidget* member_ = nullptr;   // sgrShiyoBase
    QMenu* popup_ = nullptr;
    QTableWidget* gradeGrid_ = nullptr;
    QWidget* coefPanel_ = nullptr;
    QLabel* coefHeader_ = nullptr;
    QListWidget* gradeList_ = nullptr;
    QLineEdit* gradeText_ = nullptr;   // Edit2
    QTableWidget* coef_ = nullptr;     // StringGrid1
    QTableWidget* markers_ = nullptr;  // StringGrid2
    std::array<QLineEdit*, 4> egTexts_{};
    std::array<std::array<QCheckBox*, kMarkerCount>, 2> egMarks_{};
    QTableWidget* specGrid_ = nullptr;  // sgrShiyoType
    QTableWidget* typeGrid_ = nullptr;  // sgrConType
    QTableWidget* conNames_ = nullptr;  // sgrConName
    QPushButton* dispMode_ = nullptr;
};

}  // namespace tesk
