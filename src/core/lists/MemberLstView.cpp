#include "core/lists/MemberLstView.h"

#include <unordered_set>

#include "core/lists/ColumnLink.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstMenuMoves.h"
#include "core/state/ProjectState.h"

namespace tesk {

OverviewCell OverviewCellOf(int32_t index) { return {index / kOverviewRows + 1, index % kOverviewRows + 1}; }

bool BlockHolds(const CellBlock& b, int32_t index) {
    const OverviewCell c = OverviewCellOf(index);
    return c.Col >= b.Left && c.Col <= b.Right && c.Row >= b.Top && c.Row <= b.Bottom;
}

bool OverviewPerFloor(int32_t kind) {
    return kind == kLstColumn || kind == kLstGirder || kind == kLstBaseColumn;
}

const std::string& FloorNameOf(int32_t floor) {
    static const std::string none;
    return floor >= 0 && floor <= kMaxFloors ? Building().FloorNames[static_cast<std::size_t>(floor)] : none;
}

namespace {

// The floor a per-floor list of `kind` is read from.
int32_t ListFloor(int32_t kind, int32_t floor) { return OverviewPerFloor(kind) ? floor : 1; }

}  // namespace

void ApplyOverviewFloorRule(int32_t kind) {
    int32_t& floor = AppState().CurrentFloor;
    if ((kind == kLstColumn || kind == kLstBaseColumn) && floor == 1) floor = 2;
    if (kind == kLstBaseColumn && floor > LastLinkedFloor()) floor = LastLinkedFloor();
}

void RereadLstKind(ListMenu& m, int32_t kind) {
    if (kind == kLstBaseColumn)
        SyncBaseColumnListsFromFiles(m.Data, m.Dir);
    else
        ReadLstDataToEdit(m.Data, m.Dir, kind);
}

bool CheckDuplicateNames(const ListMenu& m) {
    if (m.LstKind < kLstFooting || m.LstKind > kLstBaseColumn) return false;
    const int32_t floor = AppState().CurrentFloor;
    const int32_t count = GetLstCount(m.Data, m.LstKind, floor);
    std::unordered_set<std::string> seen;
    for (int32_t i = 0; i < count; ++i)
        if (!seen.insert(LstEntryName(m, floor, i)).second) return true;
    return false;
}

OverviewFill FillMemberGrid(ListMenu& m, MemberLstView& v) {
    m.ReadRefused[static_cast<std::size_t>(m.LstKind)] = !ReadLstDataToEdit(m.Data, m.Dir, m.LstKind);
    OverviewFill fill;
    fill.FloorEnabled = OverviewPerFloor(m.LstKind);
    if (fill.FloorEnabled) {
        ApplyOverviewFloorRule(m.LstKind);
        fill.FloorText = FloorNameOf(AppState().CurrentFloor);
    } else {
        fill.FloorText = kAllFloors;
    }
    fill.Count = GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor);
    fill.Names.reserve(static_cast<std::size_t>(fill.Count));
    for (int32_t i = 0; i < fill.Count; ++i) fill.Names.push_back(GetLstEntryName(m, i));
    v.HasDuplicateNames = CheckDuplicateNames(m);
    return fill;
}

void StepOverviewFloorUp(int32_t kind) {
    int32_t& floor = AppState().CurrentFloor;
    floor = floor >= Building().FloorCount ? 1 : floor + 1;
    ApplyOverviewFloorRule(kind);
}

void StepOverviewFloorDown(int32_t kind) {
    int32_t& floor = AppState().CurrentFloor;
    const int32_t top = Building().FloorCount;
    --floor;
    if (floor <= 0 || ((kind == kLstColumn || kind == kLstBaseColumn) && floor == 1)) floor = top;
    // Base columns wrap from floor 2 to their own top floor.
    if (kind == kLstBaseColumn && floor == top) floor = LastLinkedFloor();
}

void MarkCopyBlock(MemberLstView& v, const CellBlock& selected) {
    v.Range = selected;
    v.CopySourceFloor = AppState().CurrentFloor;
}

void CopyMarkedBlock(ListMenu& m, MemberLstView& v) {
    if (!MayChangeLists(m)) return;
    const int32_t kind = m.LstKind;
    const int32_t target = AppState().CurrentFloor;
    v.CopyTargetFloor = target;
    RereadLstKind(m, kind);
    if (kind < kLstFooting || kind > kLstBaseColumn) return;
    const int32_t source = ListFloor(kind, v.CopySourceFloor);
    const int32_t n = GetLstCount(m.Data, kind, source);
    for (int32_t i = 0; i < n; ++i) {
        if (!BlockHolds(v.Range, i)) continue;
        AppState().CurrentFloor = source;
        m.LstIndex = i;
        FetchLstEntry(m);
        AppState().CurrentFloor = target;
        StoreLstEntry(m, GetLstCount(m.Data, kind, target), target);
    }
    AppState().CurrentFloor = target;
    WriteLstData(m.Data, m.Dir, kind);
}

void EraseBlock(ListMenu& m, MemberLstView& v, const CellBlock& selected) {
    if (!MayChangeLists(m)) return;
    v.Range = selected;
    const int32_t kind = m.LstKind;
    if (kind >= kLstFooting && kind <= kLstBaseColumn) {
        // Downward, so that the entries still to be visited keep their indexes.
        for (int32_t i = GetLstCount(m.Data, kind, AppState().CurrentFloor) - 1; i >= 0; --i) {
            if (!BlockHolds(selected, i)) continue;
            m.LstIndex = i;
            DeleteLstEntry(m);
        }
    }
    WriteLstData(m.Data, m.Dir, kind);
    RereadLstKind(m, kind);
}

void ReturnFromOverview(ListMenu& m) {
    RereadLstKind(m, m.LstKind);
    FixLstFloor(m);
    m.LstIndex = GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor);
    FetchLstEntry(m);
}

}  // namespace tesk
