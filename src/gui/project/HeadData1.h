#pragma once
// The project header window: name, site, areas, floor counts, heights, ground levels, floor
// areas and names of the project. Its checks and files live in core (HeadData); the window
// lays out the fields, hands over what was typed as a field is left and shows the results.
// Every way of closing it saves.

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

#include "core/project/HeadData.h"

class QLineEdit;

namespace Ui {
class THeadData;
}

namespace tesk {

class THeadData : public QDialog {
    Q_OBJECT
  public:
    explicit THeadData(QWidget* parent = nullptr);
    ~THeadData() override;

    // Shows the window modally; returns the dialog result.
    static int Execute(QWidget* parent);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void FormClose();
    void ShowHeightGrid();
    void ShowGLGrid();
    void FillRenameGrid();

    void OnFocusChanged(QWidget* old, QWidget* now);
    QWidget* FieldOf(QWidget* w) const;
    bool FlushPendingLeave();
    bool LeaveFocusedField();
    bool LeaveField(QWidget* field);
    bool LeaveEdit(int index);
    void UpdateEditColours();

    void KaiDakaEnter(int row);
    void GLineEnter(int row);
    void AreaEnter(int column);
    void FloorNameEnter(int row);
    void ShowWallTypeSwitch();

    void Button1Click();
    void Button2Click();
    void Button3Click();

    std::unique_ptr<Ui::THeadData> ui_;  // the form, HeadData1.ui
    HeadDataForm logic_;
    std::array<QLineEdit*, kHeadEditCount> edits_{};

    QPointer<QWidget> pendingLeave_;  // the field the focus left, taken once the move is done
    QMetaObject::Connection focusWatch_;
};

}  // namespace tesk
