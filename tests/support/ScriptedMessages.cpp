#include "support/ScriptedMessages.h"

namespace tesk::test {

ScriptedMessages::ScriptedMessages() {
    InstallMessageService(this);
    InstallProgressService(this);
}

ScriptedMessages::~ScriptedMessages() {
    InstallMessageService(nullptr);
    InstallProgressService(nullptr);
}

MsgResult ScriptedMessages::Show(MsgKind kind, std::string_view text, MsgButtons buttons,
                                 MsgResult defaultButton, std::string_view caption) {
    MsgResult answer = defaultButton;
    if (buttons != MsgButtons::Ok && !answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    shown.push_back({kind, std::string(text), buttons, answer, std::string(caption)});
    return answer;
}

void ScriptedMessages::Open(std::string_view message, bool) {
    progressOpen = true;
    progressMessages.emplace_back(message);
}

std::vector<std::string> ScriptedMessages::Texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.text);
    return out;
}

}  // namespace tesk::test
