#pragma once
// The display colour window: the current and the new plan background and message panel
// colours side by side. Closing it in any way writes Color.Tes with the colours held then.

#include <QDialog>
#include <optional>

#include "core/base/Canvas.h"

class QTableWidget;

namespace tesk {

class Tfm_Color_Form : public QDialog {
    Q_OBJECT
  public:
    explicit Tfm_Color_Form(QWidget* parent = nullptr);

    // Shows the window modally; AppState() holds the chosen colours afterwards.
    static void Execute(QWidget* parent);

    void done(int result) override;

  protected:
    // The colour chooser; nullopt when it was cancelled.
    virtual std::optional<Color> ChooseColor(Color initial);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormResize();
    void StringGrid1MouseDown(int row);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QTableWidget* StringGrid1;
    int currentRow_ = 1;
};

}  // namespace tesk
