#pragma once
// Pieces the windows build their forms and handlers from.

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QLayout;
class QHeaderView;
class QLineEdit;
class QString;
class QScrollArea;
class QWidget;

namespace tesk {

// A titled box of radio buttons added to `into`; the buttons are numbered from 0 in the group.
QButtonGroup* AddRadioGroup(QLayout* into, const char* name, const char* title,
                            std::initializer_list<const char*> items);

// A scroll area around `content`, so that a window whose content is taller (or wider) than the
// screen scrolls it and keeps the controls outside it in view. With `keepWidth` the area is as
// wide as the content and scrolls only up and down.
QScrollArea* Scrolled(QWidget* content, bool keepWidth = false);

// The layouts `parts`, taken out of `from` with their widgets and stretches, go into one
// scrolled area that stands in `from` where the first of them stood.
QScrollArea* ScrollLayouts(QBoxLayout* from, std::initializer_list<QLayout*> parts);

// Gives a header's section `width`, or the width its heading needs where that is more: a
// heading wider than its column would be cut at both ends.
void ResizeSectionToHeading(QHeaderView* header, int section, int width);

// Keeps the box at least as wide as it must be to show `sample` whole, so that a layout short of
// room does not squeeze it until its text scrolls out of view.
void KeepWideEnoughFor(QLineEdit* edit, const QString& sample);

// Runs a window's handler so that nothing is thrown out of it: a file that could not be read
// or written is shown as such, any other failure as `failed`.
void RunGuarded(const std::function<void()>& handler, const char* failed);

// Lets the window system show what changed while work holds the event loop: windows are mapped,
// exposed and painted, but user input waits until the work is done, so that nothing else starts.
void PaintPendingWindows();

}  // namespace tesk
