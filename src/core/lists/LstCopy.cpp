#include "core/lists/LstCopy.h"

#include "core/base/Messages.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstNames.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

template <class R>
const R* Source(const std::vector<R>& list, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

template <class R>
R SourceOrZero(const std::vector<R>& list, int32_t i) {
    const R* r = Source(list, i);
    return r ? *r : R{};
}

bool StartsWithF(const std::string& s) { return !s.empty() && (s[0] == 'F' || s[0] == 'f'); }

const AddPartBlock* SourceAddPart(const ListMenu& m, int32_t i, int32_t floor) {
    const auto& d = m.Data;
    const bool floorOk = floor >= 0 && floor <= kMaxFloors;
    const auto f = static_cast<std::size_t>(floorOk ? floor : 0);
    auto part = [](const auto* r) -> const AddPartBlock* { return r ? &r->AddPart : nullptr; };
    switch (m.LstKind) {
        case kLstFooting:
            return part(Source(d.Footings, i));
        case kLstColumn:
            return floorOk ? part(Source(d.Columns[f], i)) : nullptr;
        case kLstGirder:
            return floorOk ? part(Source(d.Girders[f], i)) : nullptr;
        case kLstRPlate:
            return part(Source(d.RPlates, i));
        case kLstSlab:
            return part(Source(d.Slabs, i));
        case kLstWall:
            return part(Source(d.Walls, i));
        case kLstBaseColumn:
            return floorOk ? part(Source(d.BaseColumns[f], i)) : nullptr;
        case kLstVoidSlab:
            return part(Source(d.VoidSlabs, i));
        default:
            return nullptr;
    }
}

}  // namespace

AddPartBlock* WorkingAddPart(ListMenu& m) {
    auto& w = m.Work;
    switch (m.LstKind) {
        case kLstFooting:
            return &w.Footing.AddPart;
        case kLstColumn:
            return &w.Column.AddPart;
        case kLstGirder:
            return &w.Girder.AddPart;
        case kLstRPlate:
            return &w.RPlate.AddPart;
        case kLstSlab:
            return &w.Slab.AddPart;
        case kLstWall:
            return &w.Wall.AddPart;
        case kLstBaseColumn:
            return &w.BaseColumn.AddPart;
        case kLstVoidSlab:
            return &w.VoidSlab.AddPart;
        default:
            return nullptr;
    }
}

int32_t FindCopySource(const ListMenu& m, std::string_view text) {
    if (text == "=" || text == "-") {
        const int32_t i = m.LstIndex - 1;
        return i >= 0 && i < GetLstCount(m.Data, m.LstKind, m.CopyFloor) ? i : kNotFound;
    }
    NameHit hit = FindLstName(m, text, m.CopyFloor);
    return hit.refused ? kNotFound : hit.index;
}

bool CopyLstEntry(ListMenu& m, int32_t target, int32_t source, int32_t sourceFloor, bool keepSourceName) {
    const std::string name = WorkingName(m);
    if (name.empty()) {
        Messages().Error(kCopyNoName);
        return false;
    }
    auto& d = m.Data;
    auto& w = m.Work;
    const bool floorOk = sourceFloor >= 0 && sourceFloor <= kMaxFloors;
    const auto f = static_cast<std::size_t>(floorOk ? sourceFloor : 0);
    const bool perFloor = m.LstKind == kLstColumn || m.LstKind == kLstGirder || m.LstKind == kLstBaseColumn;
    if (source < 0 || source >= GetLstCount(d, m.LstKind, perFloor ? sourceFloor : AppState().CurrentFloor) ||
        !floorOk)
        return false;
    m.EntryCopied = 1;
    m.BendByHand = {};  // the copy's bend boxes are its own
    switch (m.LstKind) {
        case kLstFooting:
            w.Footing = *Source(d.Footings, source);
            break;
        case kLstWall:
            w.Wall = *Source(d.Walls, source);
            break;
        case kLstVoidSlab:
            w.VoidSlab = *Source(d.VoidSlabs, source);
            break;
        case kLstColumn:
            w.Column = *Source(d.Columns[f], source);
            w.ColumnHoop = SourceOrZero(d.ColumnHoops[f], source);
            w.ColumnAdd = SourceOrZero(d.ColumnAdds[f], source);
            break;
        case kLstBaseColumn:
            w.BaseColumn = *Source(d.BaseColumns[f], source);
            w.BaseHoop = SourceOrZero(d.BaseHoops[f], source);
            w.BaseAdd = SourceOrZero(d.BaseAdds[f], source);
            break;
        case kLstGirder: {
            const auto& src = *Source(d.Girders[f], source);
            w.Girder = src;
            w.Nuno = SourceOrZero(d.Nunos[f], source);
            if (StartsWithF(name) && !StartsWithF(src.Name.text)) w.Girder.CalcEarthwork = 1;
            break;
        }
        case kLstRPlate:
        case kLstSlab: {
            const bool plate = m.LstKind == kLstRPlate;
            auto& rec = plate ? w.RPlate : w.Slab;
            auto& part = plate ? w.RPlateVoid : w.SlabVoid;
            const auto& srcRec = plate ? d.RPlates[static_cast<std::size_t>(source)]
                                       : d.Slabs[static_cast<std::size_t>(source)];
            const auto srcPart = SourceOrZero(plate ? d.RPlateVoids : d.SlabVoids, source);
            auto isVoid = [&](const SlabVoidPartRecord& p) { return plate ? p.Flag1 : p.Flag0; };
            if (isVoid(part) != isVoid(srcPart)) {
                Messages().Error(plate ? "通常の耐圧版とボイド耐圧版間でコピーはできません。"
                                       : "通常のスラブとボイドスラブ間でコピーはできません。");
                return false;
            }
            const bool openings =
                Messages().Ask("開口部もコピーしますか？", MsgButtons::YesNo) == MsgResult::Yes;
            rec = srcRec;
            part = srcPart;
            if (!openings) part.ClearOpenings();
            break;
        }
        default:
            return false;
    }
    if (!keepSourceName) WorkingName(m) = name;
    return StoreLstEntry(m, target, AppState().CurrentFloor);
}

bool CopyLstAddPart(ListMenu& m, int32_t target, int32_t source, int32_t sourceFloor) {
    if (WorkingName(m).empty()) {
        Messages().Error(kCopyNoName);
        return false;
    }
    AddPartBlock* work = WorkingAddPart(m);
    const AddPartBlock* src = SourceAddPart(m, source, sourceFloor);
    if (!work || !src) return false;
    m.EntryCopied = 1;
    const bool append =
        Messages().Ask("追加部のみのコピー\r\n現在のデータに追加しますか？\r\n上書きの場合は「いいえ」",
                       MsgButtons::YesNo) == MsgResult::Yes;
    const std::array<std::pair<std::array<AddPartLine, 10>*, const std::array<AddPartLine, 10>*>, 3> groups{
        {{&work->Concrete, &src->Concrete}, {&work->Formwork, &src->Formwork}, {&work->Rebar, &src->Rebar}}};
    for (const auto& [to, from] : groups) {
        std::size_t s = 0;
        if (append)
            while (s < 10 && !(*to)[s].Formula.text.empty()) ++s;
        for (std::size_t k = 0; s + k < 10; ++k) (*to)[s + k] = (*from)[k];
    }
    return StoreLstEntry(m, target, AppState().CurrentFloor);
}

}  // namespace tesk
