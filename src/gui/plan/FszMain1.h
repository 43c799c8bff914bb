#pragma once
// The framing-plan window (伏図作成): the floor and kind combos, the function buttons and the
// plan with its street bars. Its logic runs through FszMain and FszFunctions; the plan is
// drawn by FzDraw into a cached picture that is redrawn only when the plan asks for it.

#include <QDialog>
#include <QImage>
#include <array>
#include <memory>

#include "core/plan/FszMain.h"
#include "core/plan/FzCtoV.h"
#include "core/plan/FzDraw.h"
#include "gui/plan/FszPanels.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tesk {

class TFsz : public QDialog, public FszHost, public FszFunctionHooks {
    Q_OBJECT
  public:
    explicit TFsz(QWidget* parent = nullptr);
    ~TFsz() override;

    // Shows the window maximized, modally (its result), or for the batch run the main menu
    // asked for: opened and closed at once.
    static int Execute(QWidget* parent, bool modal);

    FszMain& Main() { return main_; }
    // The picture of the plan as last drawn.
    const QImage& PlanImage() const { return image_; }
    FszPanels& Panels() { return *panels_; }
    void done(int result) override;

    // FszHost
    void SetFunctionCaptions() override;
    void HighlightFunctionButton() override;
    void ClearFunctionPanels() override;
    void FillInfoPanelLists() override;
    void FitAndRepaint() override;
    void CloseWindow() override;

    // FszFunctionHooks
    void FillNameList() override;
    void FillBelowLegend() override;
    void ShowInfoPanel() override {}
    void OpenPrintSettings() override {}
    void ResetFloor() override;
    void RealignPlan() override { FitAndRepaint(); }
    int32_t PlanAreaHeight() const override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildPanels();
    // Runs a handler and copies the states into the controls.
    template <class F>
    void Run(F&& handler);
    void PullState();
    void RenderPending();

    FszMain main_;
    FszFunctionState functionState_;
    FszFunctions functions_;
    FzDrawState drawState_;
    QImage image_;
    bool stale_ = true;
    bool shown_ = false;
    bool closed_ = false;
    bool pulling_ = false;

    QComboBox* cbFloor;
    QComboBox* cbPart;
    QLabel* Label4;
    std::array<QPushButton*, kFszButtonCount> buttons_{};
    QWidget* pbPlan;
    QWidget* pbStreetX;
    QWidget* pbStreetY;
    FszPanels* panels_;
    QPushButton* Button2;  // 外端自動設定
};

}  // namespace tesk
