#include "core/lists/ColumnLink.h"

#include <gtest/gtest.h>

#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using R = ColumnBody;

ColumnLstRecord Column(const std::string& name, int32_t mainDia, int32_t tieAnswer = 0) {
    ColumnLstRecord c;
    c.Name.text = name;
    c.ShapeType = 2;
    c.Size3 = {0.6f, 0.7f, 3.f};
    c.Rows[R::kMainA].Dia1 = mainDia;
    c.Rows[R::kFootReinf].Dia1 = 9;
    c.Rows[R::kDiamond].Dia1 = 9;
    c.Rows[R::kBaseHoop].Dia1 = 4;
    c.Rows[R::kTieX].Dia1 = 5;
    c.Rows[R::kTieY].Dia1 = 6;
    c.BaseTieAnswer = tieAnswer;
    c.HoopShapes = 102;
    c.CalcConcrete = 1;
    c.ConcreteType = 3;
    c.AddPart.Concrete[0].Formula.text = "column";
    return c;
}

void AddColumn(LstData& d, int floor, const ColumnLstRecord& c) {
    d.Columns[floor].push_back(c);
    ColumnHoopRecord h;
    h.Rows[4].Dia = 11;
    h.Rows[5].Dia = 12;
    d.ColumnHoops[floor].push_back(h);
    ColumnAddRecord a;
    a.Rows[0].Dia1 = 13;
    d.ColumnAdds[floor].push_back(a);
}

class ColumnLinkTest : public ::testing::Test {
protected:
    test::ListGlobals globals{5, 1};  // linked floors 2 and 3
    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(ColumnLinkTest, ANewBaseColumnIsMappedFromItsColumn) {
    const ColumnLstRecord c = Column("C5", 7);
    BaseColumnLstRecord b = NewBaseColumn(c);
    EXPECT_EQ(b.Name.text, "C5");
    EXPECT_EQ(b.ShapeType, 2);
    EXPECT_EQ(b.Size3, c.Size3);
    EXPECT_EQ(b.Rows[R::kMainA].Dia1, 7);
    EXPECT_EQ(b.Rows[R::kGHoop].Dia1, 4);  // from the column's base-column hoop row
    EXPECT_EQ(b.Rows[R::kFootReinf].Dia1, 0);
    EXPECT_EQ(b.Rows[R::kDiamond].Dia1, 0);
    EXPECT_EQ(b.Rows[R::kBaseHoop].Dia1, 0);
    EXPECT_EQ(b.Rows[R::kTieX].Dia1, 5);
    EXPECT_EQ(b.Rows[R::kTieY].Dia1, 6);
    EXPECT_EQ(b.HoopShapes, 102);
    EXPECT_EQ(b.ConcreteType, 3);
    EXPECT_EQ(b.TopLevel, kNotSet);
    EXPECT_EQ(b.BarRise, kNotSet);
    EXPECT_TRUE(b.AddPart.Concrete[0].Formula.text.empty());

    BaseColumnLstRecord noTies = NewBaseColumn(Column("C6", 7, 1));  // "いいえ"
    EXPECT_EQ(noTies.Rows[R::kTieX].Dia1, 0);
    EXPECT_EQ(noTies.Rows[R::kTieY].Dia1, 0);
}

TEST_F(ColumnLinkTest, SyncFollowsTheFlag) {
    struct Case {
        uint8_t flag;
        int32_t wantMainDia;
    } const cases[] = {{0, 7}, {1, 8}};
    for (const auto& c : cases) {
        LstData d;
        d.LinkFlag = c.flag;
        AddColumn(d, 2, Column("C1", 7));
        SyncBaseColumnLists(d);
        d.BaseColumns[2][0].TopLevel = 1.5f;
        d.BaseColumns[2][0].AddPart.Rebar[0].Formula.text = "own";
        d.Columns[2][0].Rows[R::kMainA].Dia1 = 8;
        SyncBaseColumnLists(d);
        ASSERT_EQ(d.BaseColumns[2].size(), 1u);
        const auto& b = d.BaseColumns[2][0];
        EXPECT_EQ(b.Rows[R::kMainA].Dia1, c.wantMainDia) << int(c.flag);
        EXPECT_EQ(b.TopLevel, 1.5f) << int(c.flag);  // never mapped
        EXPECT_EQ(b.AddPart.Rebar[0].Formula.text, "own") << int(c.flag);
        EXPECT_EQ(d.BaseHoops[2][0].Rows[0].Dia, 11);
        EXPECT_EQ(d.BaseAdds[2][0].Rows[0].Dia1, 13);
    }
}

TEST_F(ColumnLinkTest, RenamedColumnsGetFreshBaseColumnsAndHighFloorsAreLeftAlone) {
    LstData d;
    AddColumn(d, 2, Column("C1", 7));
    AddColumn(d, 4, Column("C1", 7));
    SyncBaseColumnLists(d);
    d.BaseColumns[2][0].TopLevel = 1.5f;
    d.Columns[2][0].Name.text = "C9";
    SyncBaseColumnLists(d);
    ASSERT_EQ(d.BaseColumns[2].size(), 1u);
    EXPECT_EQ(d.BaseColumns[2][0].Name.text, "C9");
    EXPECT_EQ(d.BaseColumns[2][0].TopLevel, kNotSet);
    EXPECT_TRUE(d.BaseColumns[4].empty());  // above basements + 2
}

TEST_F(ColumnLinkTest, HighFloorsKeepOneBaseColumnPerColumn) {
    LstData d;
    AddColumn(d, 4, Column("C1", 7));
    AddColumn(d, 4, Column("C2", 7));
    d.BaseColumns[4] = {NewBaseColumn(Column("X", 1)), NewBaseColumn(Column("Y", 1)), NewBaseColumn(Column("Z", 1))};
    d.BaseHoops[4].resize(3);
    d.BaseAdds[4].resize(3);
    d.Columns[5] = {Column("C3", 7)};
    FitBaseColumnCounts(d);
    EXPECT_EQ(d.BaseColumns[4].size(), 2u);
    EXPECT_EQ(d.BaseColumns[4][1].Name.text, "Y");  // kept as it was
    EXPECT_EQ(d.BaseHoops[4].size(), 2u);
    ASSERT_EQ(d.BaseColumns[5].size(), 1u);
    EXPECT_EQ(d.BaseColumns[5][0].Name.text, "C3");
    EXPECT_EQ(d.BaseAdds[5].size(), 1u);
}

TEST_F(ColumnLinkTest, AColumnSaveWithoutBaseColumnFileCreatesThem) {
    LstData d;
    AddColumn(d, 2, Column("C1", 7));
    AddColumn(d, 3, Column("C2", 7));
    AddColumn(d, 5, Column("C3", 7));
    ASSERT_TRUE(WriteLstData(d, dir.Path(), kLstColumn));
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstBaseColumn));
    EXPECT_EQ(back.BaseColumns[2][0].Name.text, "C1");
    EXPECT_EQ(back.BaseColumns[3][0].Name.text, "C2");
    EXPECT_EQ(back.BaseColumns[5].size(), 1u);
    EXPECT_EQ(dir.Read(kLinkFlagFile), std::string(1, '\0'));
    EXPECT_EQ(dir.Read(kBaseColumnAddFile).size(), 3 * BaseColumnAddRecord::Size);
}

// A second column save must read the base-column file by the counts it was last written
// with, or base columns slide between floors and lose their data.
TEST_F(ColumnLinkTest, RepeatedColumnSavesKeepTheBaseColumnData) {
    ListMenu m;
    m.Dir = dir.Path();
    AddColumn(m.Data, 2, Column("C1", 7));
    AddColumn(m.Data, 2, Column("C2", 7));
    AddColumn(m.Data, 3, Column("C1", 7));
    ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstColumn));

    // The user gives base column C1 of floor 3 its own top on the base-column page.
    ASSERT_TRUE(ReadLstData(m.Data, dir.Path(), kLstBaseColumn));
    m.Data.BaseColumns[3][0].TopLevel = 2.5f;
    ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstBaseColumn));

    ASSERT_TRUE(ReadLstData(m.Data, dir.Path(), kLstColumn));
    for (const char* name : {"C3", "C4"}) {
        AddColumn(m.Data, 2, Column(name, 7));
        ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstColumn));
    }
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstBaseColumn));
    ASSERT_EQ(back.BaseColumns[2].size(), 4u);
    EXPECT_EQ(back.BaseColumns[2][3].Name.text, "C4");
    ASSERT_EQ(back.BaseColumns[3].size(), 1u);
    EXPECT_EQ(back.BaseColumns[3][0].Name.text, "C1");
    EXPECT_EQ(back.BaseColumns[3][0].TopLevel, 2.5f);
    EXPECT_EQ(m.Data.BaseReadCount[2], 4);
}

TEST_F(ColumnLinkTest, SameAsColumnButton) {
    ListMenu m;
    m.Dir = dir.Path();
    m.LstKind = kLstBaseColumn;
    AppState().CurrentFloor = 2;
    AddColumn(m.Data, 2, Column("C1", 7));
    ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstColumn));
    m.Work.BaseColumn.Name.text = "C1";
    m.Work.BaseColumn.TopLevel = 1.f;
    m.Work.BaseColumn.AddPart.Concrete[0].Formula.text = "x";
    EXPECT_TRUE(CopyColumnToBaseColumn(m, "C1"));
    EXPECT_EQ(m.LstKind, kLstBaseColumn);
    EXPECT_EQ(m.Work.BaseColumn.Rows[R::kMainA].Dia1, 7);
    EXPECT_EQ(m.Work.BaseColumn.TopLevel, kNotSet);
    EXPECT_TRUE(m.Work.BaseColumn.AddPart.Concrete[0].Formula.text.empty());
    EXPECT_EQ(m.Work.BaseHoop.Rows[1].Dia, 12);
    EXPECT_EQ(m.Work.BaseAdd.Rows[0].Dia1, 13);

    m.Work.BaseColumn.Name.text = "C7";
    m.Work.BaseColumn.TopLevel = 1.f;
    EXPECT_FALSE(CopyColumnToBaseColumn(m, "C7"));
    EXPECT_EQ(m.Work.BaseColumn.TopLevel, 1.f);
}

}  // namespace
}  // namespace tesk
