#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcRecords.h"
#include "core/results/CheckTables.h"
#include "core/results/RebarTotalsGrid.h"
#include "support/CheckTablesFixture.h"

namespace tesk {
namespace {

class CheckTablesTest : public test::CheckTablesFixture {
  protected:
    static std::string At(const CheckTable& t, int col, int row) {
        return t.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    void Floats(const std::string& file, std::vector<float> v) {
        RecordWriter out;
        for (float x : v) out.WriteSingle(x);
        work.Write(file, out.Bytes());
    }
};

TEST_F(CheckTablesTest, ConcreteByFloorAndKindWithItsRatios) {
    const std::optional<CheckTable> t = ShowQuantityTable(CalcMenu(), CheckTableKind::Concrete);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Columns(), 24);
    EXPECT_EQ(t->Rows(), 10);
    EXPECT_EQ(t->Spacers, (std::vector<int32_t>{2, 18, 20}));
    struct Cell {
        int col, row;
        const char* text;
    };
    for (const Cell& c : {Cell{0, 0, "コンクリ"},
                          Cell{19, 0, "m3"},
                          Cell{21, 1, "ｺﾝ比率"},
                          Cell{21, 0, "m3/延"},
                          Cell{8, 1, "柱"},
                          Cell{12, 1, "土間"},
                          Cell{0, 3, "      1F"},
                          Cell{1, 3, "100.00"},
                          Cell{8, 3, "     20.00"},
                          Cell{19, 3, "     20.00"},
                          Cell{21, 3, "      0.20"},  // 20 m3 over 100 m2
                          Cell{22, 3, "     66.67"},  // of the building's 30
                          Cell{23, 3, ""},
                          Cell{11, 4, "     10.00"},
                          Cell{22, 4, "     33.33"},
                          Cell{8, 4, ""},
                          Cell{0, 6, "合　計"},
                          Cell{1, 6, "150.00"},
                          Cell{19, 6, "     30.00"},
                          Cell{21, 6, "      0.20"},
                          Cell{22, 6, "       100"},
                          Cell{0, 7, "コンクリ"},
                          Cell{1, 7, "比率％"},
                          Cell{8, 7, "     66.67"},
                          Cell{19, 7, "       100%"},
                          Cell{21, 7, "     m3/延"},
                          Cell{22, 7, "         %"}})
        EXPECT_EQ(At(*t, c.col, c.row), c.text) << c.col << "," << c.row;
}

TEST_F(CheckTablesTest, RebarInTonsAndPerConcrete) {
    CalcMenu().Cond.KgOutput = 0;
    EXPECT_FALSE(ShowQuantityTable(CalcMenu(), CheckTableKind::Rebar));
    EXPECT_EQ(messages.LastText(), kRebarInMetresMessage);
    CalcMenu().Cond.KgOutput = 1;
    TotalTables& tt = *CalcMenu().Totals;
    tt.RebarSumByTypeFloor[5][1] = "1500.00";
    tt.RebarSumByTypeFloor[8][2] = "800.00";  // 2F's slabs: rebar, and concrete in the floor
    tt.RebarSumByFloor[1] = "1500.00";
    tt.RebarSumByFloor[2] = "800.00";
    tt.ConcreteSumByFloor[2] = "";  // but none in the per-floor total: no per-concrete ratio
    tt.RebarSumByType[5] = "1500.00";
    tt.RebarSumKg = "2300.00";
    tt.RebarSumTons = "2.30";
    const std::optional<CheckTable> t = ShowQuantityTable(CalcMenu(), CheckTableKind::Rebar);
    ASSERT_TRUE(t);
    EXPECT_EQ(At(*t, 8, 3), "      1.50");
    EXPECT_EQ(At(*t, 21, 3), "     15.00");  // kg per m2
    EXPECT_EQ(At(*t, 23, 3), "     75.00");  // kg per m3
    EXPECT_EQ(At(*t, 23, 4), "");
    EXPECT_EQ(At(*t, 19, 6), "      2.30");
    EXPECT_EQ(At(*t, 8, 7), "     65.22");   // 1500 of 2300
    EXPECT_EQ(At(*t, 23, 6), "     76.67");  // 2300 over 30
}

TEST_F(CheckTablesTest, MemberCountsLeaveOutTheConnectionRecords) {
    std::vector<Level2Record> records(2);
    records[0].Q.Pieces = 3;
    records[1].Q.Pieces = 99991;
    work.Write("cbuzai_1.tes", CountedRecordsImage(records));
    const CheckTable t = ShowMemberCounts(CalcMenu(), work.Path());
    EXPECT_EQ(At(t, 0, 0), "部材数");
    EXPECT_EQ(At(t, 8, 3), "         3");
    EXPECT_EQ(At(t, 19, 3), "         3");
    EXPECT_EQ(At(t, 19, 4), "         0");  // a floor without files
    EXPECT_EQ(At(t, 8, 6), "         3");
    EXPECT_EQ(At(t, 19, 6), "         3");
}

TEST_F(CheckTablesTest, MemberSizesAndTheAverages) {
    Floats("SAreaLen_1.tes", {80});
    Floats("WAreaLen_2.tes", {40, 5, 12, 10});  // area, openings, length between axes, clear length
    Floats("GAreaLen_1.tes", {6, 5.5f});
    TotalTables& tt = *CalcMenu().Totals;
    tt.ConcreteSumByType[8] = "16.00";
    tt.ConcreteSumByType[10] = "7.00";
    tt.ConcreteSumByType[6] = "2.88";
    const CheckTable axes = ShowMemberSizes(CalcMenu(), false, work.Path());
    EXPECT_EQ(At(axes, 6, 3), "     80.00");
    EXPECT_EQ(At(axes, 8, 4), "     40.00");
    EXPECT_EQ(At(axes, 9, 4), "     35.00");
    EXPECT_EQ(At(axes, 14, 3), "      6.00");
    EXPECT_EQ(At(axes, 16, 4), "     12.00");
    EXPECT_EQ(axes.Averages[0].second, "200(mm)=16.00/80.00");
    EXPECT_EQ(axes.Averages[1].second, "200(mm)=7.00/35.00");
    EXPECT_EQ(axes.Averages[2].second, "###角=√20.00/0.00");  // columns without a length
    EXPECT_EQ(axes.Averages[3].second, "693角=√2.88/6.00");   // sqrt(2.88 / 6) = 0.6928
    const CheckTable clear = ShowMemberSizes(CalcMenu(), true, work.Path());
    EXPECT_EQ(At(clear, 14, 3), "      5.50");
    EXPECT_EQ(At(clear, 16, 4), "     10.00");
    EXPECT_EQ(At(clear, 8, 4), "     40.00");  // the wall area does not follow
    EXPECT_EQ(clear.Averages[3].second, "724角=√2.88/5.50");
    EXPECT_NE(clear.Note.find("内法"), std::string::npos);
}

}  // namespace
}  // namespace tesk
