#pragma once
// The composite member window (複合部材): the floor list, the mode buttons, the data table and
// the side panel over ComplexMain, whose state it shows after every command. The views stay
// blank.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "core/composite/ComplexMain.h"

namespace Ui {
class Tcomplex;
}

class QCheckBox;
class QLineEdit;

namespace tesk {

class Tcomplex : public QDialog, private ComplexHost {
    Q_OBJECT
  public:
    explicit Tcomplex(QWidget* parent = nullptr);
    ~Tcomplex() override;

    // Shows the window maximized and modally; the dialog's result.
    static int Execute(QWidget* parent);

    ComplexMain& Main() { return main_; }
    // Closing saves; a save that failed keeps the window open.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    // Shift+Delete in the data table; the mouse over its rows and released on them.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RepaintPlan() override;
    void RepaintSection() override;
    void MeasurePlanBox(int32_t& width, int32_t& height) override;
    void RunRulesDialog(CompositeRules& rules) override;

    // Runs a command of the core and shows the state it left.
    void Run(const std::function<void()>& command);
    // Run, the data table keeping its top row; the command gives the row to make current
    // (-1 none).
    void RunOnTable(const std::function<int32_t()>& command);
    void ShowState();
    void ShowTable();
    // The check page's entries into the core's page and back.
    void ReadSpecPage();
    void ShowSpecPage();
    void ShowMemo();
    void TableCellChanged(int row, int column);

    struct SpecRowWidgets {
        QCheckBox* Rule;
        QLineEdit *Name, *Size, *CountPitch, *Multiplier, *Formula;  // Name, Multiplier may be null
    };
    std::array<SpecRowWidgets, kThickeningBarRows> SpecRows() const;

    std::unique_ptr<Ui::Tcomplex> ui_;
    ComplexMain main_;
    int32_t rulesPage_ = 0;
    bool shown_ = false;
};

}  // namespace tesk
