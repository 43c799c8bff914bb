#pragma once
// The own controls of the column page and of the base-column page of the member-list window:
// the hoop matrix (all six rows, or the base-column rows 5 and 6), the hoop shapes, the tie-bar
// settings and the section shape; on the base-column page also its top and main-bar rise with
// their buttons for the whole floor. The rules are core (LstColumnPage.h).

#include <QWidget>
#include <array>

#include "core/lists/LstColumnPage.h"

class QButtonGroup;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tesk {

struct ListMenu;

class LstColumnPanel final : public QWidget {
    Q_OBJECT
  public:
    LstColumnPanel(ListMenu& menu, bool baseColumnPage, QWidget* parent = nullptr);

    // Fills the controls from the working entry.
    void ShowEntry();

  Q_SIGNALS:
    // A typed hoop cell changed the working entry: its pictures are drawn again.
    void EntryChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Level {
        BaseLevel Which = BaseLevel::Top;
        QButtonGroup* Group = nullptr;
        QLineEdit* Box = nullptr;
        QPushButton* Apply = nullptr;
    };

    void BuildHoopMatrix(QVBoxLayout* page);
    void BuildChoices(QVBoxLayout* page);
    void BuildLevel(QVBoxLayout* page, Level& level, const char* group, const char* title,
                    std::array<const char*, 2> items, const char* box, const char* apply,
                    const char* applyText);
    bool HoopKeyDown(int32_t column, int32_t row, int key);
    void FocusHoop(HoopCell cell);
    bool LevelKeyDown(Level& level, int key);
    void ApplyLevelClick(Level& level);
    void ShowLevel(const Level& level);

    ListMenu& m_;
    const bool base_;
    std::array<std::array<QLineEdit*, 8>, 6> hoops_{};  // [row - 1][column - 1]; null off the page
    QButtonGroup* shapes_ = nullptr;
    QButtonGroup* cHoop_ = nullptr;
    QButtonGroup* gHoop_ = nullptr;
    QButtonGroup* habaRange_ = nullptr;
    QButtonGroup* bcHaba_ = nullptr;
    Level top_{BaseLevel::Top}, rise_{BaseLevel::Rise};
};

}  // namespace tesk
