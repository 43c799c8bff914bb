#pragma once
// Windows as the window system shows them: a test runs itself again on a virtual X display of
// 1366 x 768 with a window manager and looks at what the screen shows while work holds the
// event loop.

#include <QObject>
#include <functional>

class QEvent;
class QImage;
class QWidget;

namespace tesk::test {

// Runs `check` when the program is on the X platform; elsewhere runs the current test again in
// a child on a virtual display of its own and expects it to pass there, where xdotool can act
// as the user on the window manager. Skips without Xvfb, openbox and xdotool.
void RunOnVirtualDisplay(const std::function<void()>& check);

// What the screen shows where the widget's content lies, beside what the widget paints: a
// window left unpainted shows black or what lay there before, a window beneath another what
// covers it.
struct Seen {
    double text = 0;        // the share of the widget's dark pixels that are dark on the screen
    double background = 0;  // the same of its light pixels
    int red = 0;            // red pixels on the screen
};
Seen OnScreen(QWidget& w);
// The same of an image of the screen where the widget's content lies.
Seen Compared(const QImage& painted, const QImage& shown);

// What the screen shows of the widget once its text and background are there, or at the end of
// `ms` when they never are: for what the window manager does in its own time (a stacking, a
// raise) while the program holds the event loop.
Seen OnScreenWhenWhole(QWidget& w, int ms = 10000);

// Waits until the window manager has made the widget's window the active one, for at most `ms`,
// without the program taking any event meanwhile.
bool WaitUntilActiveOnScreen(const QWidget& w, int ms = 10000);

// A round trip to the X server: what the program asked of it is done, and the events it sent
// back are on their way to the program.
void SyncWithWindowSystem();

// A moment for the window system while the program holds the event loop, between two looks at
// what the program's next step takes from it.
void LetTheWindowSystemWork();

// Counts the exposures of the widget's window that the program has taken.
class ExposeWatch final : public QObject {
  public:
    explicit ExposeWatch(QWidget& w);
    int Count() const { return count_; }
    void Reset() { count_ = 0; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int count_ = 0;
};

}  // namespace tesk::test
