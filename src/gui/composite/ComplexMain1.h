#pragma once
// The composite member window (複合部材): the floor list, the mode buttons, the data table and
// the side panel over ComplexMain, whose state it shows after every command; the plan, section
// and detail views drawn into their images, with the plan's popup menu and the point-move
// panel.

#include <QDialog>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/composite/ComplexMain.h"
#include "core/composite/ComplexMouse.h"
#include "core/composite/ComplexThickPanel.h"

class QLineEdit;
class QCheckBox;
class QLabel;

class QMenu;
class QMouseEvent;

namespace Ui {
class Tcomplex;
}

namespace tesk {

class Tcomplex : public QDialog, private ComplexHost, private ComplexMouseView {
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
    // Shift+Delete in the data table; the mouse over its rows and released on them; the plan
    // area and the section view resized; the bar entries' Space and leaving.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RepaintPlan() override;
    void RepaintSection() override;
    void MeasurePlanBox(int32_t& width, int32_t& height) override;
    void RunRulesDialog(CompositeRules& rules) override;
    void RepaintSketch() override;
    void RepaintDetail() override;

    // The view panels as the layout gives them, the section's rulers and the detail caption.
    void LayOutViewPanels(const ViewPanels& panels) override;
    void MeasureSectionBox(int32_t& width, int32_t& height) override;
    int32_t ViewAreaHeight() override;
    void ShowViewPanels(const ViewPanels& panels);
    void RepaintRulers() override;
    void ConnectSectionRulers();

    // What the mouse asks of the window.
    void ZoomToBand(const PlanBand& band) override;
    void ZoomPlanAt(int x, int y, int step) override;
    void MarkLabelledObjects(int32_t kind, int32_t line, const std::string& name, float level) override;
    void DrawAuxPreview(int x, int y) override;
    void DrawPlanObject(int32_t floor, int32_t index) override;
    void DrawPickedLine(int32_t colour) override;
    void DrawUniPartV(int32_t which) override;
    void ShowMessage(const std::string& text) override;

    // Runs a command of the core and shows the state it left.
    void Run(const std::function<void()>& command);
    // Run, the data table keeping its top row; the command gives the row to make current
    // (-1 none).
    void RunOnTable(const std::function<int32_t()>& command);
    void ShowState();
    void ShowTable();
    // Memo2: the bar settings of the data row under the mouse.
    void ShowMemo();
    void TableCellChanged(int row, int column);
    void MakePopupMenu();
    void ShowPopupMenu(const QPoint& at);
    // A view's press and release run as commands, its moves draw over it; the messages the
    // mouse left follow.
    void ViewMouse(const QMouseEvent& event, const std::function<void()>& press,
                   const std::function<void()>& move, const std::function<void()>& release);
    void PlanMouse(const QMouseEvent& event, QPoint at);
    void SectionMouse(const QMouseEvent& event, QPoint at);
    void DetailMouse(const QMouseEvent& event, QPoint at);
    // The messages the mouse left, shown once its event is over.
    void ShowMouseNotes();
    void PaintPlanView(Canvas& canvas);
    // Messages of a paint, shown when the paint is over.
    void ShowAfterPaint(std::vector<std::string> notes);

    // The thickening panel: its entries keep their texts in the state as they are typed.
    struct BarRowEdits {
        QLineEdit *Name, *Size, *CountPitch, *Multiplier, *Formula;
        QCheckBox* Ruled;
    };
    void ConnectThickeningPanel();
    void ConnectBarRow(BarSlot slot);
    // The entry's text into `text` as it is typed.
    void KeepTyped(QLineEdit* edit, std::string& text);
    // Runs a key's command and moves the focus where it says.
    void RunToFocus(BarSlot slot, const std::function<ThickFocus()>& command);
    // The focus to the entry named, the caret at its end.
    void MoveFocus(BarSlot slot, ThickFocus focus);
    void ShowThickeningPanel();

    // The range panel below the section: opened for each beam picked, its digit strip sized
    // from the section area's width; the rows and the strip follow the mouse, the marker's
    // click takes its digit.
    void ShowRangePanel() override;
    // The strip's width for the section area's width, its columns never below five digits.
    int DigitStripWidth() const;
    void HideRangePanel() override;
    void ShowRangePanelRows() override;
    void ConnectRangePanel();
    void LayOutRangePanel();
    bool RangePanelEvent(QObject* watched, QEvent* event);

    std::array<BarRowEdits, kThickeningBarRows> barRows_{};
    std::vector<QLineEdit*> spaceToggles_, exitCommits_;
    QWidget* sketch_ = nullptr;

    // The plan side: the hand cursor, the openings of an Alt band, the designated region's faces,
    // the tool bar's info box Edit1, the floating length Label3 and the rulers PaintBox8 and
    // PaintBox9.
    void ShowHandCursor() override;
    void SelectOpeningsInBand(const WorkPolygon& band) override;
    void BuildFormworkFaces() override;
    void ShowInfo(const std::string& text) override;
    // Edit1 and Label3 as the mouse left them.
    void ShowPlanFeedback();
    // The rulers are drawn together; each keeps what falls on its own image.
    void PaintPlanRuler(Canvas& canvas, bool upper);
    QLabel* label3_ = nullptr;
    std::optional<AuxLengthLabel> lengthLabel_;
    QPoint lengthLabelScroll_;  // the plan's scroll offsets when the label was placed
    // The side panel's page tabs and the pages they show; the outline of the opening type
    // following the section cursor, and its marker on the plan.
    void ConnectSidePages();
    void ShowSidePages();
    void DrawFixtureV(int x, int y) override;
    // Before another type or the free opening is chosen.
    void TakeFixtureOutlineOff();
    std::optional<CanvasPoint> planMarker_;  // the marker on the plan image, none after a repaint

    std::unique_ptr<Ui::Tcomplex> ui_;
    ComplexMain main_;
    ComplexMouse mouse_{main_, *this};
    bool popupAllowed_ = true;  // the plan's press leaves the right button its popup
    QMenu* popup_ = nullptr;
    int32_t rulesPage_ = 0;
    bool shown_ = false;
    bool refusalQueued_ = false;
};

}  // namespace tesk
