#pragma once
// The thickening and slit rules window: the beam-thickening rules, the eight slit patterns and
// the slit type names on three pages, with the printed slit sheet. It works on the rules it is
// given and writes their files when it closes.

#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/composite/MashiBasisPages.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class TMashiBasisform;
}

namespace tesk {

class TMashiBasisform : public QDialog {
    Q_OBJECT
  public:
    // `rulesPage` is the page shown last, kept by the caller from one opening to the next;
    // `complexMode` and `workWall` are the composite window's mode and the wall it looked up
    // last, which choose the first page.
    TMashiBasisform(CompositeRules& rules, int32_t& rulesPage, int32_t complexMode,
                    const WallLstRecord& workWall, QWidget* parent = nullptr);
    ~TMashiBasisform() override;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Group {
        QLineEdit* width = nullptr;
        QButtonGroup* anchoring = nullptr;
        std::array<QLineEdit*, 3> sizes{}, counts{}, formulas{};
        QCheckBox* samePitch = nullptr;
        QButtonGroup* layout = nullptr;  // double-bar patterns only
        QCheckBox* noExtraDowel = nullptr;
    };

    void FormShow();
    void ShowPage(int32_t page);
    // The thickening page's edit fields with the texts they show.
    std::vector<std::pair<QLineEdit*, std::string ThickeningTexts::*>> ThickeningFields() const;
    void FillThickening(const ThickeningTexts& t);
    ThickeningTexts ThickeningFromControls() const;
    void EnableCornerFields();
    SlitGroupTable GroupsFromControls() const;
    std::vector<std::string> SlitTypeRows() const;
    void FillSlitTypeGrid();
    void BarSizeEntered(int pattern, int row);
    void CountEntered(int pattern, int row);
    void PrintSlitSheet();

    std::unique_ptr<Ui::TMashiBasisform> ui_;  // the form, MashiBasis.ui
    CompositeRules& rules_;
    int32_t& rulesPage_;
    int32_t complexMode_;
    const WallLstRecord& workWall_;
    std::array<Group, kSlitPatterns> groups_;
    std::array<QPushButton*, 3> pageButtons_{};
    QButtonGroup* cornerDia_ = nullptr;    // RadioGroup13
    QButtonGroup* cornerCount_ = nullptr;  // RadioGroup14
    bool shown_ = false;
};

}  // namespace tesk
