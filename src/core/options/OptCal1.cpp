#include "core/options/OptCal1.h"

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/project/InputDefaults.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

bool TryWriteZatsuNames(const std::filesystem::path& folder) {
    try {
        WriteZatsuNames(folder);
        return true;
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
}

}  // namespace

bool RenameZatsuGroup(int32_t group, std::string_view text) {
    if (text.empty() || group < 1 || group > 3) return false;
    Defaults().ZatsuNames[static_cast<std::size_t>(group - 1)] = SjisCut(text, 10);
    return true;
}

bool SaveZatsuNames(const std::filesystem::path& workDir, const std::filesystem::path& programDir,
                    bool edited) {
    bool ok = TryWriteZatsuNames(workDir);
    if (edited && Messages().Ask(kZatsuShareQuestion, MsgButtons::YesNo) == MsgResult::Yes)
        ok = TryWriteZatsuNames(programDir) && ok;
    return ok;
}

}  // namespace tesk
