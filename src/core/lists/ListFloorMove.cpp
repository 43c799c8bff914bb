#include "core/lists/ListFloorMove.h"

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/LstFiles.h"
#include "core/project/HeadData.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

bool FloorsFit(int32_t floors) { return floors >= 1 && floors <= kMaxFloors; }

// The old floor that new floor f takes its entries from: its source, or f itself when it has
// none (a source below `first`, the lowest floor of the kind); 0 when that floor is not an
// old one.
int32_t SourceFloor(int32_t source, int32_t f, int32_t first, int32_t oldFloors) {
    const int32_t s = source < first ? f : source;
    return s >= first && s <= oldFloors ? s : 0;
}

template <class R>
void Take(PerFloor<R>& to, const PerFloor<R>& from, int32_t f, int32_t s) {
    to[f] = s == 0 ? std::vector<R>{} : from[s];
}

}  // namespace

bool MoveListFloorData(const std::filesystem::path& dir, int32_t oldFloors, const ListMoveSources& sources) {
    if (!FindFileNoCase(dir, kSecNumFile)) return true;
    if (!FloorsFit(oldFloors) || !FloorsFit(Building().FloorCount)) {
        Messages().Error(kFloorCountsRangeMessage);
        return false;
    }
    const bool girders = FindFileNoCase(dir, kGirderLstFile).has_value();
    LstData old;
    if (!ReadLstData(old, dir, kLstColumn, oldFloors) || !ReadLstData(old, dir, kLstBaseColumn, oldFloors) ||
        (girders && !ReadLstData(old, dir, kLstGirder, oldFloors)))
        return false;

    LstData moved;
    moved.SecNum = old.SecNum;
    moved.LinkFlag = old.LinkFlag;
    for (int32_t f = 2; f <= Building().FloorCount; ++f) {
        const int32_t s = SourceFloor(sources.Column[f], f, 2, oldFloors);
        Take(moved.Columns, old.Columns, f, s);
        Take(moved.ColumnHoops, old.ColumnHoops, f, s);
        Take(moved.ColumnAdds, old.ColumnAdds, f, s);
        Take(moved.BaseColumns, old.BaseColumns, f, s);
        Take(moved.BaseHoops, old.BaseHoops, f, s);
        Take(moved.BaseAdds, old.BaseAdds, f, s);
    }
    if (girders) {
        for (int32_t f = 1; f <= Building().FloorCount; ++f) {
            const int32_t s = SourceFloor(sources.Girder[f], f, 1, oldFloors);
            Take(moved.Girders, old.Girders, f, s);
            Take(moved.Nunos, old.Nunos, f, s);
        }
    }
    WriteFloorLists(moved, dir, girders);
    return true;
}

bool MoveListFloors(HeadDataForm& form, const std::filesystem::path& dir) {
    if (!MoveListFloorData(dir, form.OldFloorCount(), {form.ColumnSourceFloor, form.GirderSourceFloor}))
        return false;
    form.AcceptFloorTable();
    return true;
}

ListMoveResult StartListMove(HeadDataForm& form, const std::filesystem::path& dir) {
    if (Messages().Ask(kListMoveQuestion, MsgButtons::YesNo) != MsgResult::Yes)
        return ListMoveResult::Declined;
    if (!form.ListSourcesGiven()) {
        Messages().Notice(kNoListSourceMessage);
        form.AcceptFloorTable();
        return ListMoveResult::NoSources;
    }
    if (!MoveListFloors(form, dir)) return ListMoveResult::Refused;
    Messages().Notice(kListMoveDoneMessage);
    return ListMoveResult::Moved;
}

}  // namespace tesk
