#include "core/lists/LstMenuMoves.h"

#include <algorithm>

#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstCopy.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstMenuSteps.h"
#include "core/lists/LstNames.h"
#include "core/lists/LstNavigation.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

int32_t Count(const ListMenu& m) { return GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor); }

// The item of the floor boxes that shows `floor` (they list the floors from the top down).
int32_t FloorItem(int32_t floor) { return Building().FloorCount - floor; }

// The floor changed: the copy floor follows and the list end of the new floor is shown.
int32_t ArriveOnFloor(ListMenu& m) {
    m.CopyFloor = AppState().CurrentFloor;
    GoToListEnd(m);
    return FloorItem(AppState().CurrentFloor);
}

// A registered entry stored and the next one fetched; base columns end at their last entry,
// with `lastMessage`.
bool StoreAndStepOn(ListMenu& m, const char* lastMessage) {
    if (m.LstIndex >= Count(m)) return false;
    if (!StoreLstEntry(m, m.LstIndex, AppState().CurrentFloor)) return false;
    if (m.LstKind == kLstBaseColumn && m.LstIndex >= Count(m) - 1) {
        Messages().Notice(lastMessage);
        return false;
    }
    ++m.LstIndex;
    FetchLstEntry(m);
    return true;
}

}  // namespace

bool LstHasFloors(int32_t kind) { return kind == kLstColumn || kind == kLstGirder || kind == kLstBaseColumn; }

bool LstPageReachable(int32_t kind) {
    if (kind == kLstColumn || kind == kLstBaseColumn) return Building().FloorCount >= 2;
    return kind >= kLstFooting && kind <= kLstBaseColumn;
}

bool MayChangeLists(ListMenu& m) {
    return MayChangeRefusedData(m.ReadRefused[static_cast<std::size_t>(m.LstKind)], "リスト");
}

bool RegisterAndNext(ListMenu& m) { return StoreAndStepOn(m, kBaseColumnRegisteredLast); }

bool PreviousEntry(ListMenu& m) {
    if (m.LstIndex <= 0) return false;
    StoreRegisteredEntry(m);
    m.LstIndex = std::min(m.LstIndex, Count(m)) - 1;
    FetchLstEntry(m);
    return true;
}

bool NextEntry(ListMenu& m) { return StoreAndStepOn(m, kBaseColumnNoFurther); }

std::optional<int32_t> StepListFloorDown(ListMenu& m) {
    if (!LstHasFloors(m.LstKind)) return std::nullopt;
    StoreRegisteredEntry(m);
    int32_t& floor = AppState().CurrentFloor;
    if (m.LstKind == kLstBaseColumn && floor <= 2)
        floor = LastLinkedFloor();
    else if (floor <= 1 || (m.LstKind == kLstColumn && floor == 2))
        floor = Building().FloorCount;
    else
        --floor;
    return ArriveOnFloor(m);
}

int32_t ChooseListFloor(ListMenu& m, int32_t floor) {
    StoreRegisteredEntry(m);
    AppState().CurrentFloor = std::clamp(floor, 1, Building().FloorCount);
    const bool columns = m.LstKind == kLstColumn || m.LstKind == kLstBaseColumn;
    if (columns && AppState().CurrentFloor == 1) {
        Messages().Error(kNoFoundationFloor);
        AppState().CurrentFloor = 2;
    } else if (m.LstKind == kLstBaseColumn && AppState().CurrentFloor > LastLinkedFloor()) {
        Messages().Error(kBaseColumnFloorRefused);
        AppState().CurrentFloor = 2;
    }
    return ArriveOnFloor(m);
}

void ChooseLstEntry(ListMenu& m, int32_t index) {
    StoreRegisteredEntry(m);
    m.LstIndex = std::clamp(index, 0, Count(m));
    FetchLstEntry(m);
}

bool ReInputLstEntry(ListMenu& m, std::string_view section, std::string_view name) {
    const std::string question = std::string(section) + " ( " + std::string(name) + " ) の値を初期化します";
    if (Messages().Ask(question, MsgButtons::OkCancel, MsgResult::Ok) != MsgResult::Ok) return false;
    if (!MayChangeLists(m)) return false;
    ClearLstEntry(m);
    WorkingName(m) = SjisCut(name, 6);
    InitLstEntry(m);
    StoreLstEntry(m, m.LstIndex, AppState().CurrentFloor);
    return true;
}

void ToggleAddPartEditMode(ListMenu& m) {
    m.AddPartEditMode = m.AddPartEditMode ? 0 : 1;
    if (MayChangeLists(m)) StoreLstEntry(m, m.LstIndex, AppState().CurrentFloor);
}

std::vector<std::string> CopyBoxNames(ListMenu& m) {
    if (m.CopyFloor == 0) m.CopyFloor = AppState().CurrentFloor;
    if (m.CopyFloor == 1 && (m.LstKind == kLstColumn || m.LstKind == kLstBaseColumn)) m.CopyFloor = 2;
    const int32_t count = GetLstCount(m.Data, m.LstKind, m.CopyFloor);
    const bool ownFloor = m.CopyFloor == AppState().CurrentFloor;
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) {
        std::string name = LstEntryName(m, m.CopyFloor, i);
        if (!(ownFloor && name == WorkingName(m))) names.push_back(std::move(name));
    }
    return names;
}

void ChooseCopyFloor(ListMenu& m, int32_t floor) {
    m.CopyFloor = std::clamp(floor, 1, Building().FloorCount);
    if (GetLstCount(m.Data, m.LstKind, m.CopyFloor) == 0) Messages().Error(kCopyFloorEmpty);
}

CopyEnter EnterCopyName(ListMenu& m, std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return CopyEnter::Blank;
    const bool previous = text == "=" || text == "-";
    const NameHit hit = previous ? NameHit{} : FindLstName(m, text, m.CopyFloor);
    if (hit.refused) return CopyEnter::Refused;
    const int32_t source = FindCopySource(m, text);
    if (source >= kNotFound) {
        Messages().Error(kCopyNameUnknown);
        return CopyEnter::Unknown;
    }
    if (!MayChangeLists(m)) return CopyEnter::Refused;
    const bool copied = m.AddPartEditMode ? CopyLstAddPart(m, m.LstIndex, source, m.CopyFloor)
                                          : CopyLstEntry(m, m.LstIndex, source, m.CopyFloor, false);
    return copied ? CopyEnter::Copied : CopyEnter::Refused;
}

AddGridCell NextAddGrid(ListMenu& m) {
    m.AddGridCycle = m.AddGridCycle % 3 + 1;
    AddGridCell cell{m.AddGridCycle + 1, 1};
    const AddPartBlock* part = WorkingAddPart(m);
    if (!part) return cell;
    const std::array<const std::array<AddPartLine, 10>*, 3> groups{&part->Concrete, &part->Formwork,
                                                                   &part->Rebar};
    const auto& lines = *groups[static_cast<std::size_t>(m.AddGridCycle - 1)];
    const auto empty =
        std::find_if(lines.begin(), lines.end(), [](const AddPartLine& l) { return l.Formula.text.empty(); });
    if (empty != lines.end()) cell.Row = static_cast<int32_t>(empty - lines.begin()) + 1;
    return cell;
}

ListKeyAction ListKeyActionFor(const ListMenu& m, ListKey key, KeyFocus focus) {
    const bool floors = LstHasFloors(m.LstKind);
    switch (key) {
        case ListKey::F1:
            return ListKeyAction::Previous;
        case ListKey::F2:
            return ListKeyAction::RegisterNext;
        case ListKey::F3:
            return HoopEditName(m.LstKind).empty() ? ListKeyAction::Pass : ListKeyAction::HoopEdit;
        case ListKey::F5:
            return floors ? ListKeyAction::FloorDown : ListKeyAction::Pass;
        case ListKey::F6:
            return floors ? ListKeyAction::FloorUp : ListKeyAction::Pass;
        case ListKey::Enter:
            return focus.RegisterButton ? ListKeyAction::RegisterNext : ListKeyAction::Pass;
        case ListKey::Tab:
            return ListKeyAction::NextAddGrid;
        case ListKey::Escape:
            return focus.NameBox ? ListKeyAction::Drop : ListKeyAction::ToggleAddPart;
        case ListKey::Other:
            break;
    }
    return ListKeyAction::Pass;
}

std::string_view HoopEditName(int32_t kind) {
    if (kind == kLstColumn) return "edHoopKei1";
    if (kind == kLstBaseColumn) return "edHoopKei5";
    return {};
}

}  // namespace tesk
