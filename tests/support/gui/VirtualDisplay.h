#pragma once
// Windows as the window system shows them: a test runs itself again on a virtual X display of
// 1366 x 768 with a window manager and looks at what the screen shows while work holds the
// event loop.

#include <functional>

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

}  // namespace tesk::test
