#include "core/lists/LstMenuSteps.h"

#include <algorithm>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/lists/ColumnLink.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstNames.h"
#include "core/state/ProjectState.h"

namespace tesk {

NameEnterResult EnterLstName(ListMenu& m, std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return {NameEnter::Blank, {}};
    const int32_t floor = AppState().CurrentFloor;
    const NameHit hit = FindLstName(m, text, floor);
    if (hit.refused || hit.index < kNotFound) return {NameEnter::Reset, DefaultLstPrefix(m)};
    if (m.LstKind != kLstBaseColumn) WorkingName(m) = SjisCut(text, 6);
    const bool appending = m.LstIndex >= GetLstCount(m.Data, m.LstKind, floor);
    if (StoreLstEntry(m, m.LstIndex, floor) && appending) InitLstEntry(m);
    return {NameEnter::Registered, WorkingName(m)};
}

bool EraseLstEntry(ListMenu& m, std::string_view section, std::string_view name) {
    const int32_t count = GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor);
    if (count == 0) {
        Messages().Error(kNothingRegistered);
        return false;
    }
    if (m.LstIndex >= count) {
        Messages().Error(kNothingToErase);
        return false;
    }
    const std::string question = std::string(section) + " ( " + std::string(name) + " ) を抹消します";
    if (Messages().Ask(question, MsgButtons::OkCancel, MsgResult::Ok) != MsgResult::Ok) return false;
    DeleteLstEntry(m);
    if (m.LstIndex >= count - 1) m.LstIndex = std::max(count - 2, 0);
    FetchLstEntry(m);
    return true;
}

void StoreRegisteredEntry(ListMenu& m) {
    const int32_t floor = AppState().CurrentFloor;
    if (m.LstIndex < GetLstCount(m.Data, m.LstKind, floor)) StoreLstEntry(m, m.LstIndex, floor);
}

void SaveLstPage(ListMenu& m) {
    StoreRegisteredEntry(m);
    if (m.ReadRefused[static_cast<std::size_t>(m.LstKind)]) return;
    WriteLstData(m.Data, m.Dir, m.LstKind);
}

void CloseListMenu(ListMenu& m) {
    SaveLstPage(m);
    AppState().LastMemberType = m.LstKind;
    if (!FileExistsNoCase(m.Dir, kBaseColumnLstFile) || m.ReadRefused[kLstBaseColumn]) return;
    if (!SyncBaseColumnListsFromFiles(m.Data, m.Dir)) return;
    m.LstKind = kLstBaseColumn;
    WriteLstData(m.Data, m.Dir, kLstBaseColumn);
}

}  // namespace tesk
