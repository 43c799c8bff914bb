#pragma once
// The panels of the plan window that its core objects fill: the floor copy panel
// pnFzDataCopy; the info panel pnInfo with one sub-panel per kind and function (the others
// hidden), its combos, labels, buttons and the opening list; and the side panels beside the
// plan: the name list pnListName with the dump grid sgrCheck, the opening keypad pnFixList and
// the opening rename Panel30; the two reference-face marks lbFaceDot1, lbFaceDot2 over the plan.
// Every change goes through FszFloorOps, FszOpeningPanel and FszInfoKeys; the widgets only mirror.

#include <QObject>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/plan/FszFaces.h"
#include "core/plan/FszFloorOps.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszInfoPanel.h"
#include "core/plan/FszOpeningPanel.h"
#include "core/plan/FzCtoV.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tesk {

class FszMouse;

class FszPanels final : public QObject, public FszKeyHost {
  public:
    // `changed` runs after every operation (the window copies its states and repaints);
    // `renewed` when the floor shown was written anew (reset, or copied into from another).
    // The keys reach the mouse's arc and street steps; `functions` says which side panels show
    // and `buttons` changes it. `faceMarksShown` is the window's flag of the face marks.
    FszPanels(QWidget* parent, FszPlan& plan, FszMouse& mouse, FszFunctions& buttons,
              const FszFunctionState& functions, bool& faceMarksShown, std::filesystem::path dir,
              std::function<void()> changed, std::function<void()> renewed);

    QWidget* CopyPanel() const { return pnFzDataCopy; }
    QWidget* EntryPanel() const { return pnInfo; }
    QWidget* SidePanel() const { return pnSide; }
    // The face marks, to be laid over the plan box (they scroll with it).
    std::array<QLabel*, 2> FaceDots() const { return {lbFaceDot1, lbFaceDot2}; }
    FszFaceMarkers& Markers() { return markers_; }
    // The zero-width controls of the street bar and the tool bar: the field that holds the
    // keyboard between entries is one of them.
    QPushButton* CheckButton() const { return btCheck1; }
    QLineEdit* SpanMergeEntry() const { return edspnlength; }
    QLineEdit* FocusField() const { return edDumyDel; }

    // bbFzDataCopyClick; a floor refused as broken is not saved first.
    void OpenCopy(bool floorRefused);
    // The floor reset of function 17.
    void ResetFloor();
    // The member whose values and openings the entries show (set by the plan's selection).
    void SetTarget(const FszInfoTarget& target);
    // The same once the plan filled the panel for it: the entries mirror the panel.
    void ShowTarget(const FszInfoTarget& target);
    // The info panel where the layout places it in the plan's scroll box, with its caption and
    // only the sub-panel of the kind and function; hidden at the end of an input.
    void ShowInfo(const FszInfoPanelLayout& layout);
    void HideInfo();
    // The keyboard to the entry of that name, if the panels have it.
    void FocusEntry(const std::string& control);
    // The typed texts into the panel (before a right click applies them).
    void PushEntries();
    // The side panels as the functions set them up.
    void PullSide();
    // The face marks where the markers stand, shown while the flag is on.
    void PullMarkers();
    // After a function button: the entry's caption is the new form's; the dump grid goes.
    void FunctionChosen();

    // FszKeyHost
    void RefreshInfoPanel() override;
    void MergeStreets() override;
    void ArcReady() override;
    void RestoreWholeView() override { changed_(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildCopyPanel(QWidget* parent);
    void BuildEntryPanel(QWidget* parent);
    void BuildSidePanel(QWidget* parent);
    void BuildFixList(QWidget* parent);
    void BuildRenamePanel(QWidget* parent);
    void BuildHiddenControls(QWidget* parent);
    void ShowCheckDump();
    void PullCopy();
    void PullEntries();
    template <class F>
    void Run(F&& step);

    FszPlan& plan_;
    FszMouse& mouse_;
    FszFunctions& buttons_;
    const FszFunctionState& functions_;
    std::filesystem::path dir_;
    std::function<void()> changed_, renewed_;
    FszCopyPanel copy_;
    FszOpeningPanel opening_;
    FszRenamePanel rename_;
    bool& faceMarksShown_;
    FszFaceMarkers markers_;
    FszInfoTarget target_;
    bool pulling_ = false;
    bool checkShown_ = false;  // sgrCheck holds a dump

    QWidget* pnFzDataCopy;
    QLabel* lbCurrentFLinCopy;
    QButtonGroup* rgCopyCondition;
    QListWidget* lbxFzDataCopy;
    QPushButton* bbFzCopyExec;
    QPushButton* bbFzCopyCancel;

    QWidget* pnInfo;
    QLabel* lbInfoCaption;
    QCheckBox* cbComrade;
    std::map<std::string, QWidget*, std::less<>> subPanels_;
    // The value combos with their field numbers for the keys and the list last shown.
    struct ValueCombo {
        QComboBox* box;
        std::string name;
        int32_t field;
        std::vector<std::string> items;
    };
    std::vector<ValueCombo> combos_;
    std::vector<std::pair<QLabel*, std::string FszPanel::*>> labels_;
    QPushButton* bbXingAddOnLine;
    QPushButton* bbAngleLen;
    QComboBox* cbBelow;
    QLabel* lbSPWEntryCaption;
    QWidget* pnSPWEntry;
    QLabel* pnSPWLocateEntry;
    QLineEdit* edSPWFormulaEntry;
    QLabel* pnSPWMultiEntry;
    QLabel* lbInfoFixWarn;
    QListWidget* lbxSPW;

    QWidget* pnSide;
    QWidget* pnListName;
    QLabel* Label3;
    QListWidget* lbxListName;
    QTableWidget* sgrCheck;
    QWidget* pnFixList;
    QLabel* lbFixCaption;
    QLabel* lbFixLegend;
    QLabel* lbFixReBar;
    QLabel* lbFixCount;
    std::vector<QPushButton*> positions_;    // pnFix1..15
    std::vector<QPushButton*> multipliers_;  // bbMul1..10
    QListWidget* lbxFixList;
    QListWidget* lbxSPOPen;
    QListWidget* lbxSPStep;
    QWidget* Panel30;
    QPushButton* Panel31;
    QLineEdit* edNameBefore;
    QLineEdit* edNameAfter;
    QPushButton* Panel32;
    QLabel* Label7;
    QLabel* lbFaceDot1;
    QLabel* lbFaceDot2;
    QPushButton* btCheck1;
    QLineEdit* edspnlength;
    QLineEdit* edDumyDel;
};

}  // namespace tesk
