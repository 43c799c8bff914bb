#include "core/lists/ColumnLink.h"

#include "core/lists/LstEntry.h"
#include "core/lists/LstMenuMoves.h"
#include "core/state/ProjectState.h"

namespace tesk {

BaseColumnLstRecord MapColumnToBaseColumn(const ColumnLstRecord& column, BaseColumnLstRecord base) {
    using R = ColumnBody;
    base.Name = column.Name;
    base.ShapeType = column.ShapeType;
    base.Size3 = column.Size3;
    base.HoopX = column.HoopX;
    base.HoopY = column.HoopY;
    base.Rows[R::kMainA] = column.Rows[R::kMainA];
    base.Rows[R::kMainB] = column.Rows[R::kMainB];
    for (int r : {R::kFootReinf, R::kHeadReinf, R::kCHoop, R::kDiamond, R::kBaseHoop})
        base.Rows[r] = IronRow{};
    base.Rows[R::kGHoop] = column.Rows[R::kBaseHoop];
    const bool ties = column.BaseTieAnswer == 0;  // "はい"
    base.Rows[R::kTieX] = ties ? column.Rows[R::kTieX] : IronRow{};
    base.Rows[R::kTieY] = ties ? column.Rows[R::kTieY] : IronRow{};
    base.HoopShapes = column.HoopShapes;
    base.CalcConcrete = column.CalcConcrete;
    base.CalcFormwork = column.CalcFormwork;
    base.FormworkType = column.FormworkType;
    base.ConcreteType = column.ConcreteType;
    return base;
}

BaseColumnHoopRecord MapColumnHoop(const ColumnHoopRecord& hoop) {
    BaseColumnHoopRecord out;
    out.Rows = {hoop.Rows[4], hoop.Rows[5]};
    return out;
}

BaseColumnLstRecord NewBaseColumn(const ColumnLstRecord& column) {
    BaseColumnLstRecord fresh;
    fresh.TopLevel = kNotSet;
    fresh.BarRise = kNotSet;
    return MapColumnToBaseColumn(column, fresh);
}

namespace {

// The companions of column j; a column list without them counts as zero records.
template <class R>
R At(const std::vector<R>& list, std::size_t j) {
    return j < list.size() ? list[j] : R{};
}

}  // namespace

void SyncBaseColumnLists(LstData& d) {
    const int last = LastLinkedFloor();
    for (int f = 2; f <= last; ++f) {
        std::vector<BaseColumnLstRecord> bases;
        std::vector<BaseColumnHoopRecord> hoops;
        std::vector<BaseColumnAddRecord> adds;
        const auto& old = d.BaseColumns[f];
        for (std::size_t j = 0; j < d.Columns[f].size(); ++j) {
            const auto& column = d.Columns[f][j];
            std::size_t same = 0;
            while (same < old.size() && old[same].Name.text != column.Name.text) ++same;
            const bool found = same < old.size();
            if (found && d.LinkFlag == 0) {
                bases.push_back(old[same]);
                hoops.push_back(At(d.BaseHoops[f], same));
                adds.push_back(At(d.BaseAdds[f], same));
                continue;
            }
            bases.push_back(found ? MapColumnToBaseColumn(column, old[same]) : NewBaseColumn(column));
            hoops.push_back(MapColumnHoop(At(d.ColumnHoops[f], j)));
            adds.push_back(At(d.ColumnAdds[f], j));
        }
        d.BaseColumns[f] = std::move(bases);
        d.BaseHoops[f] = std::move(hoops);
        d.BaseAdds[f] = std::move(adds);
    }
}

bool SyncBaseColumnListsFromFiles(LstData& d, const std::filesystem::path& dir) {
    // The base columns are read even when the columns are refused: going on with what was read
    // must not write them away.
    const bool columns = ReadLstDataToEdit(d, dir, kLstColumn);
    if (!ReadLstKindToEdit(d, dir, kLstBaseColumn) || !columns) return false;
    SyncBaseColumnLists(d);
    return true;
}

bool CopyColumnToBaseColumn(ListMenu& m, std::string_view name) {
    if (!MayChangeLists(m) || !WriteLstData(m.Data, m.Dir, m.LstKind) ||
        !ReadLstData(m.Data, m.Dir, kLstColumn))
        return false;
    m.LstKind = kLstBaseColumn;
    if (AppState().CurrentFloor < 0 || AppState().CurrentFloor > kMaxFloors) return false;
    const auto& columns = m.Data.Columns[AppState().CurrentFloor];
    for (std::size_t j = 0; j < columns.size(); ++j) {
        if (columns[j].Name.text != name) continue;
        BaseColumnLstRecord base = MapColumnToBaseColumn(columns[j], m.Work.BaseColumn);
        base.TopLevel = kNotSet;
        base.BarRise = kNotSet;
        base.AddPart.Clear();
        m.Work.BaseColumn = base;
        m.Work.BaseHoop = MapColumnHoop(At(m.Data.ColumnHoops[AppState().CurrentFloor], j));
        m.Work.BaseAdd = At(m.Data.ColumnAdds[AppState().CurrentFloor], j);
        return true;
    }
    return false;
}

}  // namespace tesk
