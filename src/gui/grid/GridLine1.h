#pragma once
// The grid-line window (通り芯（基準線）): span entry, the mode buttons, the grid view with its
// street bars and the info panel that follows the cursor. Its input runs through GridMouse;
// closing it writes Grid.tes and the empty framing plans.

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>
#include <memory>

#include "core/grid/GridMouse.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace Ui {
class GridInfoPanel;
}

namespace tesk {

class TGridLine : public QDialog {
    Q_OBJECT
  public:
    explicit TGridLine(QWidget* parent = nullptr);
    ~TGridLine() override;

    // Shows the window maximized and modally; the dialog's result.
    static int Execute(QWidget* parent);

    GridMouse& Mouse() { return mouse_; }
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildPanels();
    void ModeButton(GridMode mode);
    void SpanEnter();
    void PullTexts();
    void Apply();
    void UpdateViewport();
    int SpanGridHeight() const;
    void FitBoxes();
    void ApplyZoom(const ZoomResult& zoom);
    void TimerTick();
    void RenderPending();
    void PaintGrid(QPainter& p);
    GridBox BoxOf(QObject* watched) const;

    GridMouse mouse_;
    std::unique_ptr<Ui::GridInfoPanel> info_;  // the info panel's form, GridInfoPanel.ui
    QImage image_;
    QTimer timer_;
    bool fitted_ = true;
    bool closed_ = false;
    int focusSerial_ = 0;

    QTableWidget* sgrSpan;
    QLabel* lblXspn;
    QLabel* lblYspn;
    std::array<QPushButton*, 12> modeButtons_{};
    std::array<GridMode, 12> buttonModes_{};
    QPushButton* BitBtn1;
    QPushButton* BitBtn13;
    QScrollArea* sbxPBbase;
    QWidget* pbGrid;
    QScrollArea* sbxStreetX;
    QWidget* pbStreetX;
    QScrollArea* sbxStreetY;
    QWidget* pbStreetY;
    QFrame* pnInfo;
    QLabel* lbInfo;
    std::array<QFrame*, 7> subPanels_{};  // by InfoSubPanel, None left out
    QPushButton* bbAddOnLine;
    QPushButton* bbAngleLen;
    QPushButton* bbAngle;
    QComboBox* cbxAngleLen;
    QComboBox* cbxAngle;
    std::array<QLineEdit*, kGridBoxCount> boxes_{};  // by GridBox; None is edDummy
};

}  // namespace tesk
