#include "support/gui/GuiInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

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

bool ShowActive(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window, 2000);
}

QWidget* FocusTarget() {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

namespace {

// The window the keyboard types into: an open popup first, else the focus window.
QWindow* KeyWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->window()->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active->windowHandle() : nullptr;
}

QString KeyText(int key, const QString& text) {
    if (!text.isEmpty()) return text;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        default:
            break;
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key)).toLower();
    return {};
}

}  // namespace

void TypeKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Through the window system's own entry, as a keyboard's events arrive: Qt routes each to
    // the focus widget of its moment, shortcuts and filters included.
    const QString typed = KeyText(key, text);
    if (QWindow* window = KeyWindow())
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key(key), typed, modifiers);
    QApplication::processEvents();
    if (QWindow* window = KeyWindow())
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key(key), typed, modifiers);
    QApplication::processEvents();
}

void TypeText(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Latin letters, digits and signs press their key; anything else arrives as typed text
        // alone, as an input method delivers it.
        int key = Qt::Key_unknown;
        if (u >= u'a' && u <= u'z')
            key = Qt::Key_A + (u - u'a');
        else if (u >= u' ' && u <= u'~')
            key = u;
        const Qt::KeyboardModifiers modifiers = (u >= u'A' && u <= u'Z') ? Qt::ShiftModifier : Qt::NoModifier;
        TypeKey(key, modifiers, QString(c));
    }
}

void ClickAt(QWidget* target, QPoint at, bool twice) {
    // A press on the window at that point, so that the focus moves as under a real mouse.
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    const QPoint inWindow = target->mapTo(top, at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    if (twice) QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    QApplication::processEvents();
}

void MouseAt(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers) {
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    const QPoint inWindow = target->mapTo(top, at);
    if (type == QEvent::MouseButtonPress)
        QTest::mousePress(window, button, modifiers, inWindow);
    else if (type == QEvent::MouseButtonRelease)
        QTest::mouseRelease(window, button, modifiers, inWindow);
    else
        QTest::mouseMove(window, inWindow);
    QApplication::processEvents();
}

void ClickCellAsUser(QTableWidget* grid, int row, int column, bool twice) {
    // The cell may have no item yet; the user scrolls to it first.
    const QModelIndex cell = grid->model()->index(row, column);
    grid->scrollTo(cell);
    QApplication::processEvents();
    const QPoint at = grid->visualRect(cell).center();
    ClickAt(grid->viewport(), at, twice);
}

}  // namespace tesk
