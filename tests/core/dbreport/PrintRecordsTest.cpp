#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/dbreport/PrintRecords.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(PrintRecordsTest, ToFixed4RoundsToTheNearestTenThousandthTiesToEven) {
    struct Case {
        double value;
        Fixed4 fixed;
    };
    const Case cases[] = {
        {0.00004, 0},
        {0.00006, 1},
        {1.5, 15000},
        {-2.25, -22500},
        {0.03125, 312},  // 312.5 exactly: even 312
        {0.09375, 938},  // 937.5 exactly: even 938
        {-0.03125, -312},
        {-0.09375, -938},
        {1e300, std::numeric_limits<Fixed4>::max()},
        {-1e300, std::numeric_limits<Fixed4>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(ToFixed4(c.value), c.fixed) << c.value;
}

TEST(PrintRecordsTest, PrintNameMovePacksTheNamedRows) {
    std::vector<ProjectGridRow> rows(20);
    rows[1] = {"A棟", "/p/a/"};
    rows[4] = {"B棟", "/p/b/Tmp/"};
    rows[6] = {"", "/p/c/"};  // a folder without a name is no entry
    PrintProjectListRecord r;
    r.No[5] = "junk";
    Print_NameMove(rows, r);
    EXPECT_EQ(r.Title, "選択物件一覧表");
    EXPECT_EQ(r.No[0], "01");
    EXPECT_EQ(r.No[1], "02");
    EXPECT_EQ(r.Name[0], "A棟");
    EXPECT_EQ(r.Folder[0], "/p/a/");
    EXPECT_EQ(r.Name[1], "B棟");
    EXPECT_EQ(r.Folder[1], "/p/b/Tmp/");
    EXPECT_EQ(r.No[2], "");
    EXPECT_EQ(r.No[5], "");
}

class PrintDataMoveTest : public ::testing::Test {
  protected:
    void SetUp() override { CheckTables(dir_.Path(), "集計用の "); }

    void AddRow(int64_t key, int64_t kind, double concrete1, double rebarKg1, double rebarKg2,
                int64_t floor = 99999) {
        DbTable t(dir_.Path(), Level2Schema(), "集計用の ");
        Record r = t.NewRecord();
        r.SetInt("ﾚｺｰﾄﾞ序数", key);
        r.SetInt("集計ﾚﾍﾞﾙ", 4);
        r.SetInt("階区分", floor);
        r.SetInt("部材区分", kind);
        r.SetInt("Ｎｏ", 99999);
        r.SetNum("ｺﾝｸﾘｰﾄ1", concrete1);
        r.SetNum("鉄筋03", 2.5);
        r.SetNum("鉄筋Kg01", rebarKg1);
        r.SetNum("鉄筋Kg02", rebarKg2);
        r.SetNum("圧接57", 4);
        t.Insert(r);
    }
    void WriteNameRow(const std::string& rebarFlags) {
        DbTable t(dir_.Path(), NameSchema(), "集計用の ");
        Record r = t.NewRecord();
        r.SetInt("ﾚｺｰﾄﾞ序数", 1);
        r.SetText("単位区分", "1");
        r.SetNum("建築面積", 120.5);
        r.SetText("ｺﾝｸﾘｰﾄ名称1", "Fc24");
        r.SetText("鉄筋名称01", "D10");
        r.SetNum("単位重量01", 12.25);
        r.SetNum("ロス比率01", 13.0);
        r.SetText("圧接名称57", "その他");
        r.SetText("鉄筋FLG", rebarFlags);
        r.SetText("圧接FLG", std::string(56, '0') + "1");
        t.Insert(r);
    }
    PrintTotalsRecord Move(const char* index = nullptr) {
        DbTable name(dir_.Path(), NameSchema(), "集計用の ");
        DbTable level2(dir_.Path(), Level2Schema(), "集計用の ");
        Level2Walk walk = ReportWalk(level2);
        if (index) {
            walk.Index = &Level2Schema().Index(index);
            walk.Rows = level2.Range(*walk.Index, {4, 0, 0, 0, 0}, {4, 99999, 99999, 99999, 99999});
        }
        PrintTotalsRecord r;
        Print_DataMove(name, walk, true, r);
        return r;
    }

    test::TempDir dir_;
};

TEST_F(PrintDataMoveTest, EmptyTablesLeaveTheRecordEmpty) {
    const PrintTotalsRecord r = Move();
    EXPECT_EQ(r.Empty, 1);
    EXPECT_EQ(r.Title, "総集計表");
    EXPECT_EQ(r.Concrete[0][0], 0);
    EXPECT_EQ(r.RebarKg[0], 0);
}

TEST_F(PrintDataMoveTest, RowsFillTheSlotsOfTheirKindUnderIndex1) {
    WriteNameRow("10100000000000000001");
    AddRow(1, 7, 3.00006, 1.5, 2.25);
    AddRow(2, 3, 2.0, 0, 0);
    AddRow(3, 99999, 5.0, 9, 9);  // the row of all kinds ends the walk
    const PrintTotalsRecord r = Move();
    EXPECT_EQ(r.Empty, 0);
    EXPECT_EQ(r.UnitKind, "1");
    EXPECT_EQ(r.BuildingArea, 1205000);
    EXPECT_EQ(r.ConcreteNames[0], "Fc24");
    EXPECT_EQ(r.RebarNames[0], "D10");
    EXPECT_EQ(r.UnitWeight[0], 122500);
    EXPECT_EQ(r.LossRate[0], 130000);
    EXPECT_EQ(r.WeldNames[56], "その他");
    EXPECT_EQ(r.Concrete[0][2], 20000);  // kind 3 -> slot 2
    EXPECT_EQ(r.Concrete[0][6], 30001);  // kind 7 -> slot 6; 30000.6 rounds up
    EXPECT_EQ(r.Concrete[0][14], 0);     // the row of all kinds is not read
    EXPECT_EQ(r.RebarKg[6], 37500);      // 1.5 + 2.25
    EXPECT_EQ(r.Rebar[2][6], 25000);
    EXPECT_EQ(r.Weld[56][2], 40000);
    for (int slot : {0, 1, 3, 4, 5, 7}) EXPECT_EQ(r.Concrete[0][slot], 0) << slot;
    EXPECT_EQ(r.RebarUsed[0], 1);
    EXPECT_EQ(r.RebarUsed[1], 0);
    EXPECT_EQ(r.RebarUsed[2], 1);
    EXPECT_EQ(r.RebarUsed[19], 1);
    EXPECT_EQ(r.WeldUsed[56], 1);
    EXPECT_EQ(r.WeldUsed[0], 0);
}

TEST_F(PrintDataMoveTest, UnderAnotherIndexRowsFillSlotsInTheOrderRead) {
    WriteNameRow(std::string(20, '0'));
    // Under another index a floor of 99999 marks the end, so these rows are of floor 1.
    AddRow(1, 7, 3.0, 0, 0, 1);
    AddRow(2, 3, 2.0, 0, 0, 1);
    const PrintTotalsRecord r = Move("Index2");  // member order: kind 3, then 7
    EXPECT_EQ(r.Concrete[0][0], 20000);
    EXPECT_EQ(r.Concrete[0][1], 30000);
    EXPECT_EQ(r.Concrete[0][2], 0);
    EXPECT_EQ(r.Concrete[0][6], 0);
}

TEST_F(PrintDataMoveTest, AShortFlagTextIsRefused) {
    WriteNameRow("101");
    try {
        Move();
        ADD_FAILURE() << "read";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "集計用の Name.DB の鉄筋FLGが壊れています。");
    }
}

}  // namespace
}  // namespace tesk
