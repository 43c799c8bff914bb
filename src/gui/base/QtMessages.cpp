#include "gui/base/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <span>

namespace tesk {
namespace {

QMessageBox::StandardButton ToStandard(MsgResult result) {
    switch (result) {
        case MsgResult::Ok:
            return QMessageBox::Ok;
        case MsgResult::Cancel:
            return QMessageBox::Cancel;
        case MsgResult::Yes:
            return QMessageBox::Yes;
        case MsgResult::No:
            return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon IconOf(MsgKind kind) {
    switch (kind) {
        case MsgKind::Notice:
            return QMessageBox::NoIcon;
        case MsgKind::Information:
            return QMessageBox::Information;
        case MsgKind::Warning:
            return QMessageBox::Warning;
        case MsgKind::Error:
            return QMessageBox::Critical;
        case MsgKind::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct BoxButton {
    MsgResult result;
    const char* label;
};

constexpr BoxButton kOk[] = {{MsgResult::Ok, "OK"}};
constexpr BoxButton kOkCancel[] = {{MsgResult::Ok, "OK"}, {MsgResult::Cancel, "キャンセル"}};
constexpr BoxButton kYesNo[] = {{MsgResult::Yes, "はい"}, {MsgResult::No, "いいえ"}};
constexpr BoxButton kYesCancel[] = {{MsgResult::Yes, "はい"}, {MsgResult::Cancel, "キャンセル"}};
constexpr BoxButton kYesNoCancel[] = {
    {MsgResult::Yes, "はい"}, {MsgResult::No, "いいえ"}, {MsgResult::Cancel, "キャンセル"}};

std::span<const BoxButton> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return kOk;
        case MsgButtons::OkCancel:
            return kOkCancel;
        case MsgButtons::YesNo:
            return kYesNo;
        case MsgButtons::YesNoCancel:
            return kYesNoCancel;
        case MsgButtons::YesCancel:
            return kYesCancel;
    }
    return kOk;
}

}  // namespace

QString MessageBoxText(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void SetUpMessageBox(QMessageBox& box, MsgKind kind, std::string_view text, MsgButtons buttons,
                     MsgResult defaultButton, std::string_view caption) {
    box.setWindowTitle(caption.empty() ? QGuiApplication::applicationDisplayName() : MessageBoxText(caption));
    box.setIcon(IconOf(kind));
    // Messages quote user input such as folder names; never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageBoxText(text));
    QMessageBox::StandardButtons set;
    for (const BoxButton& b : ButtonsOf(buttons)) set |= ToStandard(b.result);
    box.setStandardButtons(set);
    for (const BoxButton& b : ButtonsOf(buttons))
        box.button(ToStandard(b.result))->setText(QString::fromUtf8(b.label));
    if (box.button(ToStandard(defaultButton))) box.setDefaultButton(ToStandard(defaultButton));
}

MsgResult MessageBoxResult(const QMessageBox& box, MsgButtons buttons) {
    const std::span<const BoxButton> boxButtons = ButtonsOf(buttons);
    if (QAbstractButton* clicked = box.clickedButton()) {
        for (const BoxButton& b : boxButtons)
            if (box.button(ToStandard(b.result)) == clicked) return b.result;
    }
    for (MsgResult fallback : {MsgResult::Cancel, MsgResult::No, MsgResult::Ok})
        for (const BoxButton& b : boxButtons)
            if (b.result == fallback) return fallback;
    return MsgResult::Ok;
}

MsgResult QtMessageService::Show(MsgKind kind, std::string_view text, MsgButtons buttons,
                                 MsgResult defaultButton, std::string_view caption) {
    // A box asked in the middle of typing (a focus change, a key) belongs to the window typed
    // into, and that window gets the keyboard back when it closes: otherwise the keys that follow
    // go nowhere or to a control the window no longer means.
    const QPointer<QWidget> typedInto = QApplication::activeWindow();
    QMessageBox box(parent_ ? parent_ : typedInto.data());
    SetUpMessageBox(box, kind, text, buttons, defaultButton, caption);
    box.exec();
    if (typedInto && typedInto->isVisible()) typedInto->activateWindow();
    return MessageBoxResult(box, buttons);
}

void QtMessageService::Beep() { QApplication::beep(); }

}  // namespace tesk
