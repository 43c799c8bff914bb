#include "core/lists/LstMenuSteps.h"

#include <algorithm>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/lists/ColumnLink.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstMenuMoves.h"
#include "core/lists/LstNames.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// Hoop shapes as C x 100 + G; an older single code k (10 or less) stands for C = k + 1 and
// G = k + 1, but k = 1 for spiral C hoops with standard G hoops.
int32_t CurrentHoopShapes(int32_t code) {
    if (code > 10) return code;
    return (code + 1) * 100 + (code == 1 ? 1 : code + 1);
}

// A column or girder newly named takes some settings of the entry before it on its floor;
// a slab or pressure slab is a void one by its name.
void ApplyNameRules(ListMenu& m, std::string_view name, bool newName) {
    const auto floor = static_cast<std::size_t>(AppState().CurrentFloor);
    const auto before = static_cast<std::size_t>(m.LstIndex - 1);
    auto& w = m.Work;
    switch (m.LstKind) {
        case kLstColumn: {
            const auto& list = m.Data.Columns[floor];
            if (!newName || m.LstIndex <= 0 || before >= list.size()) return;
            w.Column.HoopShapes = CurrentHoopShapes(list[before].HoopShapes);
            w.Column.Rows[ColumnBody::kCHoop].Multiplier = list[before].Rows[ColumnBody::kCHoop].Multiplier;
            return;
        }
        case kLstGirder: {
            if (!newName) return;
            const auto& list = m.Data.Girders[floor];
            w.Nuno.Name.text = "なし";
            w.Girder.StrShape = m.LstIndex > 0 && before < list.size() ? list[before].StrShape : 0;
            return;
        }
        case kLstRPlate:
        case kLstSlab: {
            const bool isVoid =
                name.size() >= 2 && (name[0] == 'V' || name[0] == 'v') && (name[1] == 'S' || name[1] == 's');
            (m.LstKind == kLstSlab ? w.SlabVoid.Flag0 : w.RPlateVoid.Flag1) = isVoid ? 1 : 0;
            return;
        }
        default:
            return;
    }
}

}  // namespace

NameEnterResult EnterLstName(ListMenu& m, std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return {NameEnter::Blank, {}};
    const int32_t floor = AppState().CurrentFloor;
    const NameHit hit = FindLstName(m, text, floor);
    if (hit.refused || hit.index < kNotFound) return {NameEnter::Reset, DefaultLstPrefix(m)};
    if (!MayChangeLists(m)) return {NameEnter::Kept, WorkingName(m)};
    const bool appending = m.LstIndex >= GetLstCount(m.Data, m.LstKind, floor);
    if (m.LstKind != kLstBaseColumn) {
        const std::string name = SjisCut(text, 6);
        ApplyNameRules(m, name, appending || name != WorkingName(m));
        WorkingName(m) = name;
    }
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
    if (!FileExistsNoCase(m.Dir, kBaseColumnLstFile) || m.ReadRefused[kLstBaseColumn] ||
        !m.Data.TableFault.empty())
        return;
    if (!SyncBaseColumnListsFromFiles(m.Data, m.Dir)) return;
    m.LstKind = kLstBaseColumn;
    WriteLstData(m.Data, m.Dir, kLstBaseColumn);
}

}  // namespace tesk
