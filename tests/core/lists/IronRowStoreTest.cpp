#include <gtest/gtest.h>

#include "core/lists/IronRowStore.h"
#include "core/lists/LstEntry.h"

namespace tesk {
namespace {

std::string WorkingImage(const ListMenu& m) {
    const auto& w = m.Work;
    return RecordImage(w.Footing) + RecordImage(w.Column) + RecordImage(w.ColumnAdd) +
           RecordImage(w.BaseColumn) + RecordImage(w.BaseAdd) + RecordImage(w.Girder) +
           RecordImage(w.RPlate) + RecordImage(w.RPlateVoid) + RecordImage(w.Slab) + RecordImage(w.SlabVoid) +
           RecordImage(w.Wall) + RecordImage(w.VoidSlab);
}

TEST(IronRowStore, DiametersSetTheNumberKind) {
    struct Case {
        int32_t dia1, dia2, kind;
    } const cases[] = {{13, 0, 1}, {0, 10, 1}, {0, 0, 0}, {13, 10, 2}, {-1, 5, 1}, {-1, 0, 1}};
    for (const auto& c : cases) {
        ListMenu m;
        m.LstKind = kLstFooting;
        m.Work.Footing.Rows[0].Number1 = 4;
        SetRowDiameters(m, c.dia1, c.dia2, 1);
        EXPECT_EQ(m.Work.Footing.Rows[0].Dia1, c.dia1);
        EXPECT_EQ(m.Work.Footing.Rows[0].Dia2, c.dia2);
        EXPECT_EQ(m.Work.Footing.Rows[0].NumberKind, c.kind) << c.dia1 << "," << c.dia2;
        EXPECT_EQ(m.Work.Footing.Rows[0].Number1, 4);  // counts untouched
    }
}

TEST(IronRowStore, RowsAddressTheirRecords) {
    struct Case {
        int32_t kind, row;
        IronRow* (*where)(ListMenu&);
    } const cases[] = {
        {kLstFooting, 6, [](ListMenu& m) { return &m.Work.Footing.Rows[5]; }},
        {kLstColumn, 2, [](ListMenu& m) { return &m.Work.Column.Rows[ColumnBody::kMainB]; }},
        {kLstColumn, 3, [](ListMenu& m) { return &m.Work.ColumnAdd.Rows[0]; }},
        {kLstColumn, 12, [](ListMenu& m) { return &m.Work.Column.Rows[ColumnBody::kBaseHoop]; }},
        {kLstBaseColumn, 4, [](ListMenu& m) { return &m.Work.BaseAdd.Rows[1]; }},
        {kLstGirder, 7, [](ListMenu& m) { return &m.Work.Girder.Rows[10]; }},  // stirrups A
        {kLstGirder, 13, [](ListMenu& m) { return &m.Work.Girder.Rows[6]; }},  // web bars
        {kLstGirder, 16, [](ListMenu& m) { return &m.Work.Girder.Rows[9]; }},  // ties C
        {kLstSlab, 14, [](ListMenu& m) { return &m.Work.Slab.Rows[13]; }},
        {kLstSlab, 15, [](ListMenu& m) { return &m.Work.SlabVoid.Pos4[0]; }},
        {kLstRPlate, 38, [](ListMenu& m) { return &m.Work.RPlateVoid.ShortTies[3]; }},
        {kLstRPlate, 42, [](ListMenu& m) { return &m.Work.RPlateVoid.LongTies[3]; }},
        {kLstWall, 10, [](ListMenu& m) { return &m.Work.Wall.Rows[9]; }},
    };
    for (const auto& c : cases) {
        ListMenu m;
        m.LstKind = c.kind;
        SetRowDiameters(m, 3, 0, c.row);
        SetRowCounts(m, 4, 5, c.row);
        IronRow* r = c.where(m);
        EXPECT_EQ(r->Dia1, 3) << c.kind << " row " << c.row;
        EXPECT_EQ(r->Number1, 4) << c.kind << " row " << c.row;
        EXPECT_EQ(r->Number2, 5) << c.kind << " row " << c.row;
        *r = IronRow{};
        EXPECT_EQ(WorkingImage(m), WorkingImage(ListMenu{}))
            << "nothing else changed: " << c.kind << " row " << c.row;
    }
}

TEST(IronRowStore, StarRowsTakeCountPairsOnly) {
    ListMenu m;
    m.LstKind = kLstSlab;
    SetRowCounts(m, 4, 3, 19);
    SetRowCounts(m, 7, 8, 34);
    SetRowDiameters(m, 5, 5, 19);
    EXPECT_EQ(m.Work.SlabVoid.ShortStarPairs[0], (std::array<int32_t, 2>{4, 3}));
    EXPECT_EQ(m.Work.SlabVoid.LongStarPairs[7], (std::array<int32_t, 2>{7, 8}));
    m.Work.SlabVoid.ShortStarPairs[0] = {};
    m.Work.SlabVoid.LongStarPairs[7] = {};
    EXPECT_EQ(WorkingImage(m), WorkingImage(ListMenu{}));
}

TEST(IronRowStore, MultipliersOnlyWhereTheRowHasOne) {
    struct Case {
        int32_t kind, row;
        bool stored;
    } const cases[] = {
        {kLstColumn, 10, true},  {kLstBaseColumn, 11, true}, {kLstColumn, 9, false},
        {kLstGirder, 12, true},  {kLstGirder, 14, true},     {kLstGirder, 13, false},
        {kLstFooting, 1, false}, {kLstSlab, 1, false},       {kLstWall, 5, false},
    };
    for (const auto& c : cases) {
        ListMenu m;
        m.LstKind = c.kind;
        SetRowMultiplier(m, 2, c.row);
        EXPECT_EQ(WorkingImage(m) != WorkingImage(ListMenu{}), c.stored) << c.kind << " row " << c.row;
    }
}

TEST(IronRowStore, RowsOutsideTheTypeAddressNothing) {
    const std::pair<int32_t, int32_t> cases[] = {
        {kLstFooting, 0}, {kLstFooting, 7},  {kLstSlab, 43},
        {kLstGirder, 17}, {kLstVoidSlab, 1}, {kLstWall, 11},
    };
    for (auto [kind, row] : cases) {
        ListMenu m;
        m.LstKind = kind;
        SetRowDiameters(m, 3, 3, row);
        SetRowCounts(m, 3, 3, row);
        EXPECT_EQ(WorkingImage(m), WorkingImage(ListMenu{})) << kind << " row " << row;
    }
}

}  // namespace
}  // namespace tesk
