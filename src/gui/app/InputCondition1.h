#pragma once
// The framing-plan input settings window. Closing it in any way writes InpCond.tes.

#include <QDialog>

class QButtonGroup;

namespace tesk {

class TInputCondition : public QDialog {
    Q_OBJECT
  public:
    explicit TInputCondition(QWidget* parent = nullptr);

    static void Execute(QWidget* parent);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void FormClose();

    QButtonGroup* rgCHeightToG;
    QButtonGroup* rgReDraw;
};

}  // namespace tesk
