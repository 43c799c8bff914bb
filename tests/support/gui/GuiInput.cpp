#include "support/gui/GuiInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

namespace tesk {

void SendKeyPress(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

void SendKeyClick(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    SendKeyPress(target, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void ClickCell(QTableWidget* grid, int row, int column, bool twice) {
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    SendMouse(grid->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
    SendMouse(grid->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    if (twice) {
        SendMouse(grid->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, at);
        SendMouse(grid->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }
}

}  // namespace tesk
