#include "core/base/Messages.h"

namespace tesk {
namespace {

class HeadlessMessages final : public MessageService {
  public:
    MsgResult Show(MsgKind, std::string_view, MsgButtons, MsgResult defaultButton,
                   std::string_view) override {
        return defaultButton;
    }
    void Beep() override {}
};

class HeadlessProgress final : public ProgressService {
  public:
    void Open(std::string_view, bool) override {}
    void SetMaximum(int64_t) override {}
    void SetProgress(int64_t) override {}
    void Close() override {}
};

HeadlessMessages headlessMessages;
HeadlessProgress headlessProgress;
MessageService* currentMessages = &headlessMessages;
ProgressService* currentProgress = &headlessProgress;

}  // namespace

MessageService& Messages() { return *currentMessages; }
ProgressService& Progress() { return *currentProgress; }
void InstallMessageService(MessageService* service) {
    currentMessages = service ? service : &headlessMessages;
}
void InstallProgressService(ProgressService* service) {
    currentProgress = service ? service : &headlessProgress;
}

std::string RefusedReadQuestion(std::string_view what) {
    return std::string(what) +
           "のファイルが壊れているか見つからないため、読み込めた分だけを表示しています。\r\n"
           "このままでは変更できません。この内容で作り直しますか？\r\n"
           "（作り直すと壊れたファイルは上書きされます）";
}

bool MayChangeRefusedData(bool& refused, std::string_view what) {
    if (!refused) return true;
    if (Messages().Ask(RefusedReadQuestion(what), MsgButtons::YesNo, MsgResult::No) != MsgResult::Yes)
        return false;
    refused = false;
    return true;
}

}  // namespace tesk
