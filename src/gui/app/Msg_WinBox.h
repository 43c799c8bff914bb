#pragma once
// The progress window of long file operations: a centred message above a red gauge. The routine
// that opens it owns it; the window never discards itself, so any order of calls is safe.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Messages.h"

class QProgressBar;
class QTimer;
class QTextEdit;

namespace tesk {

class CaptionBar;

inline constexpr const char* kMsgWindowCaption = "躯体積算（ＴＥＳＫ）";
inline constexpr const char* kMsgWindowWait = "し ば ら く お 待 ち 下 さ い";

class TMsgWindow final : public QWidget, public ProgressService {
    Q_OBJECT
  public:
    // The parent is the program's main window, which takes the activation back when no other
    // window is left to take it.
    explicit TMsgWindow(QWidget* parent = nullptr);

    // Shows the message (already spaced out by the caller) with the wait line under it.
    void Open(std::string_view message, bool showGauge) override;
    void SetMaximum(int64_t total) override;
    void SetProgress(int64_t done) override;
    void Close() override;
    // Shows the lines in red in place of the message, at once (the progress of a calculation);
    // no lines close the window.
    void ShowLines(const std::vector<std::string>& lines);

    QTextEdit* MsgBox() const { return msgBox_; }
    QProgressBar* Mater() const { return mater_; }

  private:
    // The window's size and its parts for a message with or without the gauge.
    void Place(bool showGauge);
    // Ties the window to the window the user works in, so that it opens above it.
    void TieToActiveWindow();
    // Gives the activation that the window took back to the window the user works in.
    void GiveBackActivation();
    // Shows it in the screen's centre, its content there from the moment it is mapped, waits
    // until the window system shows it, and paints.
    void ShowCentred();
    void WaitForWindowSystem();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdateGauge();
    void PaintNow();

    CaptionBar* caption_;
    QTextEdit* msgBox_;
    QProgressBar* mater_;
    int64_t maximum_;
    int64_t progress_ = 0;
    QElapsedTimer sincePaint_;
    QPointer<QWidget> owner_;     // the window that started the work
    QTimer* settling_ = nullptr;  // restarted by each exposure while the window system works
};

}  // namespace tesk
