#include "core/lists/IronRowStore.h"

#include "core/lists/LstEntry.h"

namespace tesk {

IronRow* IronRowOf(ListMenu& m, int32_t b) {
    auto& w = m.Work;
    auto idx = [](int32_t i) { return static_cast<std::size_t>(i); };
    switch (m.LstKind) {
        case kLstFooting:
            return b >= 1 && b <= 6 ? &w.Footing.Rows[idx(b - 1)] : nullptr;
        case kLstColumn:
        case kLstBaseColumn: {
            ColumnBody& body = m.LstKind == kLstColumn ? static_cast<ColumnBody&>(w.Column) : w.BaseColumn;
            ColumnAddRecord& add = m.LstKind == kLstColumn ? w.ColumnAdd : w.BaseAdd;
            if (b == 1 || b == 2) return &body.Rows[idx(b - 1)];
            if (b == 3 || b == 4) return &add.Rows[idx(b - 3)];
            return b >= 5 && b <= 12 ? &body.Rows[idx(b - 3)] : nullptr;
        }
        case kLstGirder:
            if (b >= 1 && b <= 6) return &w.Girder.Rows[idx(b - 1)];
            if (b >= 7 && b <= 12) return &w.Girder.Rows[idx(b + 3)];
            return b >= 13 && b <= 16 ? &w.Girder.Rows[idx(b - 7)] : nullptr;
        case kLstRPlate:
        case kLstSlab: {
            auto& rec = m.LstKind == kLstRPlate ? w.RPlate : w.Slab;
            auto& part = m.LstKind == kLstRPlate ? w.RPlateVoid : w.SlabVoid;
            if (b >= 1 && b <= 14) return &rec.Rows[idx(b - 1)];
            if (b >= 15 && b <= 18) return &part.Pos4[idx(b - 15)];
            if (b >= 35 && b <= 38) return &part.ShortTies[idx(b - 35)];
            return b >= 39 && b <= 42 ? &part.LongTies[idx(b - 39)] : nullptr;
        }
        case kLstWall:
            return b >= 1 && b <= 10 ? &w.Wall.Rows[idx(b - 1)] : nullptr;
        default:
            return nullptr;
    }
}

std::array<int32_t, 2>* StarPairOf(ListMenu& m, int32_t b) {
    if (m.LstKind != kLstRPlate && m.LstKind != kLstSlab) return nullptr;
    auto& part = m.LstKind == kLstRPlate ? m.Work.RPlateVoid : m.Work.SlabVoid;
    if (b >= 19 && b <= 26) return &part.ShortStarPairs[static_cast<std::size_t>(b - 19)];
    if (b >= 27 && b <= 34) return &part.LongStarPairs[static_cast<std::size_t>(b - 27)];
    return nullptr;
}

const IronRow* IronRowOf(const ListMenu& m, int32_t row) { return IronRowOf(const_cast<ListMenu&>(m), row); }
const std::array<int32_t, 2>* StarPairOf(const ListMenu& m, int32_t row) {
    return StarPairOf(const_cast<ListMenu&>(m), row);
}

void SetRowDiameters(ListMenu& m, int32_t dia1, int32_t dia2, int32_t row) {
    IronRow* r = IronRowOf(m, row);
    if (!r) return;
    r->Dia1 = dia1;
    r->Dia2 = dia2;
    const int used = (dia1 >= 1) + (dia2 >= 1);
    r->NumberKind = dia1 == 0 && dia2 == 0 ? 0 : used == 2 ? 2 : 1;
}

void SetRowCounts(ListMenu& m, int32_t number1, int32_t number2, int32_t row) {
    if (auto* pair = StarPairOf(m, row)) {
        *pair = {number1, number2};
    } else if (IronRow* r = IronRowOf(m, row)) {
        r->Number1 = number1;
        r->Number2 = number2;
    }
}

void SetRowMultiplier(ListMenu& m, int32_t value, int32_t row) {
    const bool column = (m.LstKind == kLstColumn || m.LstKind == kLstBaseColumn) && (row == 10 || row == 11);
    const bool girder = m.LstKind == kLstGirder &&
                        (row == 10 || row == 11 || row == 12 || row == 14 || row == 15 || row == 16);
    if (column || girder) IronRowOf(m, row)->Multiplier = value;
}

}  // namespace tesk
