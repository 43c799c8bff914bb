#pragma once
// Message boxes and the beep on Qt: the program's caption, an icon by kind and buttons with the
// program's Japanese labels.

#include <QString>
#include <string_view>

#include "core/base/Messages.h"

class QMessageBox;
class QWidget;

namespace tesk {

// The program's texts end lines with "\r" alone or with "\r\n"; Qt breaks lines at "\n".
QString MessageBoxText(std::string_view text);

// Prepares the box for one message, the default button preselected; an empty caption gives
// the program's name.
void SetUpMessageBox(QMessageBox& box, MsgKind kind, std::string_view text, MsgButtons buttons,
                     MsgResult defaultButton, std::string_view caption = {});

// The answer the box was closed with; a box closed without a button (window closed) answers
// like its Cancel, No or OK button, in that order of preference.
MsgResult MessageBoxResult(const QMessageBox& box, MsgButtons buttons);

class QtMessageService final : public MessageService {
  public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}

    using MessageService::Show;
    MsgResult Show(MsgKind kind, std::string_view text, MsgButtons buttons, MsgResult defaultButton,
                   std::string_view caption) override;
    void Beep() override;

  private:
    QWidget* parent_;
};

}  // namespace tesk
