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

}  // namespace tesk
