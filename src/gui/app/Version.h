#pragma once
// The version window: the build date and time of the program file and the free space of the
// program and data drives.

#include <QDialog>

class QTextEdit;

namespace tesk {

class TVersion_Form : public QDialog {
    Q_OBJECT
  public:
    explicit TVersion_Form(QWidget* parent = nullptr);

    static void Execute(QWidget* parent);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();

    QTextEdit* RichEdit1;
};

}  // namespace tesk
