#pragma once
// The framing-plan window (伏図作成): the floor and kind combos, the function buttons and the
// plan with its street bars, and under it the section strip. Its logic runs through FszMain and FszFunctions;
// the plan is drawn by FzDraw into a cached picture that is redrawn only when the plan asks for it.

#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <array>
#include <memory>

#include "core/plan/FszMain.h"
#include "core/plan/FszMouse.h"
#include "core/plan/FzCtoV.h"
#include "core/plan/FzDraw.h"
#include "gui/plan/FszPanels.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace tesk {

class TFsz : public QDialog, public FszHost, public FszFunctionHooks, public FszMouseHost {
    Q_OBJECT
  public:
    explicit TFsz(QWidget* parent = nullptr);
    ~TFsz() override;

    // Shows the window maximized, modally (its result), or for the batch run the main menu
    // asked for: opened and closed at once.
    static int Execute(QWidget* parent, bool modal);

    FszMain& Main() { return main_; }
    FszMouse& Mouse() { return mouse_; }
    // A click on `line` in the section function: the section strip shows it.
    void SectionLineClick(int32_t line);
    void ShowSection(int32_t street) override { SectionLineClick(street); }
    // FszMouseHost: the info panel over the plan mirrors what the plan filled in.
    void FillInfoPanel() override;
    void ShowInfoPanelAt(int32_t x, int32_t y, const std::string& caption) override;
    void MarkSameMembers() override;
    void InputReset() override;
    // The picture of the plan as last drawn.
    const QImage& PlanImage() const { return image_; }
    FszPanels& Panels() { return *panels_; }
    // Full paints of the plan since the window was made.
    int PlanPaints() const { return planPaints_; }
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
    void OpenPrintSettings() override;
    void ResetFloor() override;
    // 原寸: the plan fits its box again.
    void RealignPlan() override;
    int32_t PlanAreaHeight() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildPanels();
    // Runs a handler and copies the states into the controls.
    template <class F>
    void Run(F&& handler);
    template <class F>
    void Guard(F&& handler);
    void PullState();
    void RenderPending();
    // The plan's mouse events and the drag timer: the drawing jobs they leave are drawn into
    // the picture, the overlays over it.
    void PlanMouse(QEvent::Type type, Qt::MouseButton button, QPoint at);
    void TimerTick();
    template <class F>
    void RunMouse(F&& handler);
    void FlushMouse();
    // The zoom of a release: the plan box resized in its scroll box and scrolled, or fitted.
    void ApplyZoom(const ZoomResult& zoom);
    void UpdateViewport();
    void SyncStreetBars();
    void PanelsChanged();

    FszMain main_;
    FszFunctions functions_;
    FzDrawState drawState_;
    FszMouse mouse_;
    QTimer timer_;
    QImage image_;
    bool stale_ = true;
    bool shown_ = false;
    bool closed_ = false;
    bool pulling_ = false;
    bool overlaysShown_ = false;
    bool fitted_ = true;     // the plan box fills its scroll box until a zoom resizes it
    uint64_t drawnKey_ = 0;  // FzDrawnKey of the picture
    int planPaints_ = 0;

    QComboBox* cbFloor;
    QComboBox* cbPart;
    QLabel* Label4;
    QCheckBox* cbName;
    std::array<QPushButton*, kFszButtonCount> buttons_{};
    QScrollArea* sbxPlan;
    QScrollArea* sbxStreetX;
    QScrollArea* sbxStreetY;
    QWidget* pbPlan;
    QWidget* pbStreetX;
    QWidget* pbStreetY;
    QWidget* pnFszVBottom;
    QWidget* pbFszVBottomL;
    FszPanels* panels_;
    QPushButton* Button2;  // 外端自動設定
};

}  // namespace tesk
