#pragma once
// The panels of the plan window that its core objects fill: the floor copy panel
// pnFzDataCopy, and the info panel's name combo, opening entry and opening list with their
// keys. Every change goes through FszFloorOps and InfoPanelKeyDown; the widgets only mirror.

#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/plan/FszFloorOps.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszInfoPanel.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tesk {

class FszPanels final : public QObject, public FszKeyHost {
  public:
    // `changed` runs after every operation (the window copies its states and repaints);
    // `renewed` when the floor shown was written anew (reset, or copied into from another).
    FszPanels(QWidget* parent, FszPlan& plan, std::filesystem::path dir, std::function<void()> changed,
              std::function<void()> renewed);

    QWidget* CopyPanel() const { return pnFzDataCopy; }
    QWidget* EntryPanel() const { return pnInfo; }

    // bbFzDataCopyClick; a floor refused as broken is not saved first.
    void OpenCopy(bool floorRefused);
    // The floor reset of function 17.
    void ResetFloor();
    // The member whose values and openings the entries show (set by the plan's selection).
    void SetTarget(const FszInfoTarget& target);
    // The same once the plan filled the panel for it: the entries mirror the panel.
    void ShowTarget(const FszInfoTarget& target);
    // The info panel where the layout places it in the plan's scroll box, with its caption;
    // hidden at the end of an input.
    void ShowInfo(const FszInfoPanelLayout& layout);
    void HideInfo();
    // The keyboard to the entry of that name, if the panel has it.
    void FocusEntry(const std::string& control);
    // The typed texts into the panel (before a right click applies them).
    void PushEntries();

    // FszKeyHost
    void RefreshInfoPanel() override;
    void MergeStreets() override {}
    void ArcReady() override {}
    void RestoreWholeView() override { changed_(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildCopyPanel(QWidget* parent);
    void BuildEntryPanel(QWidget* parent);
    void PullCopy();
    void PullEntries();
    template <class F>
    void Run(F&& step);

    FszPlan& plan_;
    std::filesystem::path dir_;
    std::function<void()> changed_, renewed_;
    FszCopyPanel copy_;
    FszInfoTarget target_;
    bool pulling_ = false;

    QWidget* pnFzDataCopy;
    QLabel* lbCurrentFLinCopy;
    QButtonGroup* rgCopyCondition;
    QListWidget* lbxFzDataCopy;
    QPushButton* bbFzCopyExec;
    QPushButton* bbFzCopyCancel;

    QWidget* pnInfo;
    QLabel* lbInfoCaption;
    // The value combos beside the name, each with its field number for the keys.
    struct ValueCombo {
        QComboBox* box;
        const char* name;
        int32_t field;
    };
    std::vector<ValueCombo> combos_;
    QLineEdit* edSPWFormulaEntry;
    QListWidget* lbxSPW;
};

}  // namespace tesk
