#pragma once
// Keys and mouse events sent straight to a widget, as the windows receive them from the
// user; no event loop runs unless a sender says so.

#include <QEvent>
#include <QPoint>
#include <QString>

class QTableWidget;
class QWidget;

namespace tesk {

// A key press only; `text` is what the key types (Qt::Key_unknown or 0 with a text types it).
void SendKeyPress(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = {});

// Press and release, then the pending events are run.
void SendKeyClick(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A mouse event at `at` in the target: a move carries no button, a release no held button.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at);

// A left click on the cell, or a double click with `twice`.
void ClickCell(QTableWidget* grid, int row, int column, bool twice = false);

// Typing as the user's keys arrive. The window is shown and made active; each key goes to the
// widget that has the focus at that moment (an open cell editor included) through the event
// loop, so editors, delegates and filters see it in the order a real keyboard gives.

// Shows the window, raises and activates it and waits until it is the active window.
// Returns false when it could not be made active.
bool ShowActive(QWidget* window);

// The widget that has the keyboard focus now: the application's focus widget, else the active
// window.
QWidget* FocusTarget();

// One key press and release through the window system's entry of the window that has the
// keyboard (an open popup first), so that Qt routes each to the focus widget of its moment; then
// the pending events run. `text` is what the key types; empty for a plain key it is derived from `key`
// where the key types a character (Enter types "\r").
void TypeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

// Each character of `text` as one key, through TypeKey.
void TypeText(const QString& text);

// A left click at `at` in `target`, given to its window as the window system gives it, so that
// the focus moves as it does under a real mouse; `twice` adds the double click.
void ClickAt(QWidget* target, QPoint at, bool twice = false);

// A press, a move or a release at `at` in `target` with the keys held, given to its window as
// the window system gives it; then the pending events run.
void MouseAt(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A click on the cell through ClickAt on the grid's viewport, the cell scrolled into view first.
void ClickCellAsUser(QTableWidget* grid, int row, int column, bool twice = false);

}  // namespace tesk
