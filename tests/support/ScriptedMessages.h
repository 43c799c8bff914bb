#pragma once
// Message and progress services for tests: every message shown is recorded, and questions
// are answered from a script (or with their default button once the script is used up).
// Installed for the lifetime of the object.

#include <deque>
#include <string>
#include <vector>

#include "core/base/Messages.h"

namespace tesk::test {

class ScriptedMessages final : public MessageService, public ProgressService {
  public:
    struct Shown {
        MsgKind kind;
        std::string text;
        MsgButtons buttons;
        MsgResult answer;
        std::string caption;  // empty: the program's name
    };

    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Answers for the next questions, in order.
    void Answer(std::initializer_list<MsgResult> answers) { answers_.insert(answers_.end(), answers); }

    using MessageService::Show;
    MsgResult Show(MsgKind kind, std::string_view text, MsgButtons buttons, MsgResult defaultButton,
                   std::string_view caption) override;
    void Beep() override { ++beeps; }

    void Open(std::string_view message, bool showGauge) override;
    void SetMaximum(int64_t total) override { progressMaximum = total; }
    void SetProgress(int64_t done) override { progressValues.push_back(done); }
    void Close() override { progressOpen = false; }

    std::vector<Shown> shown;
    int beeps = 0;
    std::vector<std::string> progressMessages;
    std::vector<int64_t> progressValues;
    int64_t progressMaximum = 0;
    bool progressOpen = false;

    // The texts shown so far.
    std::vector<std::string> Texts() const;
    std::string LastText() const { return shown.empty() ? std::string() : shown.back().text; }

  private:
    std::deque<MsgResult> answers_;
};

}  // namespace tesk::test
