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

}  // namespace tesk
