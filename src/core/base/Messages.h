#pragma once
// Message boxes, confirmations, the beep and the progress window as core logic sees them.
// The program shows Qt dialogs; tests answer from a script. Core code reaches the installed
// service through Messages() and Progress().

#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

enum class MsgKind { Notice, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, YesCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// The caption of the program's confirmations; other boxes carry the program's name.
inline constexpr const char* kConfirmCaption = "確認";

class MessageService {
  public:
    virtual ~MessageService() = default;
    // Shows the text (lines broken by "\r" or "\r\n") and waits for a button.
    // `defaultButton` is the one preselected (and the answer of a headless run); an empty
    // `caption` gives the box the program's name.
    virtual MsgResult Show(MsgKind kind, std::string_view text, MsgButtons buttons, MsgResult defaultButton,
                           std::string_view caption) = 0;
    MsgResult Show(MsgKind kind, std::string_view text, MsgButtons buttons, MsgResult defaultButton) {
        return Show(kind, text, buttons, defaultButton, {});
    }
    virtual void Beep() = 0;

    // The usual forms.
    void Error(std::string_view text) { Show(MsgKind::Error, text, MsgButtons::Ok, MsgResult::Ok); }
    void Notice(std::string_view text) { Show(MsgKind::Notice, text, MsgButtons::Ok, MsgResult::Ok); }
    // A warning box with a beep, as most questions of the program come.
    MsgResult Ask(std::string_view text, MsgButtons buttons, MsgResult defaultButton = MsgResult::Yes) {
        Beep();
        return Show(MsgKind::Warning, text, buttons, defaultButton);
    }
    // A Yes/No question captioned "確認", No preselected.
    MsgResult Confirm(std::string_view text) {
        return Show(MsgKind::Question, text, MsgButtons::YesNo, MsgResult::No, kConfirmCaption);
    }
};

// The progress window of long file operations: a centred message and a gauge.
class ProgressService {
  public:
    virtual ~ProgressService() = default;
    virtual void Open(std::string_view message, bool showGauge) = 0;
    virtual void SetMaximum(int64_t total) = 0;
    virtual void SetProgress(int64_t done) = 0;
    virtual void Close() = 0;
};

// The installed services; until something is installed, headless ones that answer every
// question with its default button and show nothing.
MessageService& Messages();
ProgressService& Progress();
void InstallMessageService(MessageService* service);  // nullptr restores the headless one
void InstallProgressService(ProgressService* service);

// The question after a read refused as damaged, whose files hold `what` ("計算式", "リスト").
std::string RefusedReadQuestion(std::string_view what);
// Whether data whose read was refused as damaged may change: asks first; Yes clears `refused`
// (the next save writes what was read), No leaves everything as it is.
bool MayChangeRefusedData(bool& refused, std::string_view what);

}  // namespace tesk
