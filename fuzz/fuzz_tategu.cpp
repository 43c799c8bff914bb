// The opening types (Tateg.tes and its companions, or the CSV file offered instead) and the
// simple openings of floors 1..3, and the plan and batch-opening files a rename reads.
#include "FuzzSupport.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/lists/EasyTategu.h"
#include "core/lists/Tategu.h"
#include "core/plan/TateguRename.h"

namespace {

// Takes the CSV file whenever one is offered.
class Yes final : public tesk::MessageService {
  public:
    tesk::MsgResult Show(tesk::MsgKind, std::string_view, tesk::MsgButtons buttons, tesk::MsgResult,
                         std::string_view) override {
        return buttons == tesk::MsgButtons::Ok || buttons == tesk::MsgButtons::OkCancel
                   ? tesk::MsgResult::Ok
                   : tesk::MsgResult::Yes;
    }
    void Beep() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Yes yes;
    tesk::InstallMessageService(&yes);
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    try {
        tesk::ReadTategFile(dir);
    } catch (const tesk::RecordError&) {
    }
    tesk::EasyTategu_NameRead(dir);
    for (int floor = 1; floor <= 3; ++floor) tesk::EasyTategu_Read(dir, floor);
    {
        tesk::AtomicFileSet renamed;  // never committed: its temporaries go with it
        tesk::AddTateguRenames(renamed, dir, {{"W1", "TG1"}, {"FX1", "TG1"}});
    }
    tesk::TateguRows rows;
    tesk::Tategu_Read(dir, rows);  // last: it may move the CSV file aside
    tesk::InstallMessageService(nullptr);
    return 0;
}
