#include "core/options/OptCal1.h"

#include <array>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcOptRecords.h"
#include "core/calc/CalcWork.h"
#include "core/lists/LstFiles.h"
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

// Member types 1..7 by their list kinds 1..8; types 1..7 by their list kind.
constexpr std::array<int32_t, 8> kTypeOfKind{kMemberFooting, kMemberColumn, kMemberGirder,     kMemberRPlate,
                                             kMemberSlab,    kMemberWall,   kMemberBaseColumn, kMemberSlab};
constexpr std::array<int32_t, 7> kKindOfType{kLstFooting, kLstBaseColumn, kLstColumn, kLstGirder,
                                             kLstRPlate,  kLstSlab,       kLstWall};

}  // namespace

int32_t MemberTypeOfListKind(int32_t kind) {
    if (kind > kLstVoidSlab && kind - kLstVoidSlab + kMemberWall <= kOptMemberTypes)
        return kind - kLstVoidSlab + kMemberWall;
    return kind >= 1 && kind <= kLstVoidSlab ? kTypeOfKind[static_cast<std::size_t>(kind - 1)]
                                             : kMemberFooting;
}

int32_t ListKindOfMemberType(int32_t type, int32_t last) {
    if (type > kMemberWall && type <= kOptMemberTypes) return type - kMemberWall + kLstVoidSlab;
    return type >= 1 && type <= kMemberWall ? kKindOfType[static_cast<std::size_t>(type - 1)] : last;
}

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
