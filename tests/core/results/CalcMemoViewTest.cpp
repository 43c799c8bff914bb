#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcMenu.h"
#include "core/results/CalcMemoView.h"
#include "core/results/StockLengths.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using Row = std::vector<std::string>;

Level1Record Line(int32_t code, const char* name, const char* formula, const char* value, const char* weld) {
    Level1Record r;
    r.ItemCode = code;
    r.ItemName.Set(name);
    r.Kind.Set(code == 0 ? "" : "SD295");
    r.Dia.Set(code == 0 ? "" : "D13");
    r.Formula.Set(formula);
    r.Count.Set(code == 0 ? "" : "=3.00");
    r.Value.Set(value);
    r.Weld.Set(weld);
    return r;
}

Level2Record Member(const char* name, int32_t pieces) {
    Level2Record r;
    r.Name.Set(name);
    r.Q.Pieces = pieces;
    return r;
}

class CalcMemoViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        W().CalcType = kMemberColumn;
        W().CalcFloor = 1;
        BukkenMainRecord main;
        main.ProjectName.Set("物件");
        main.ConcreteNames[0].Set("Fc21");
        main.FormworkNames[3].Set("普通");
        main.DiaNames[2].Set("D13");
        main.WeldLabels[0].Set("D13");
        work.Write(kBukkenMainFile, Image(main));
    }
    template <class R>
    static std::string Image(const R& r) {
        RecordWriter out;
        r.Write(out);
        return out.Take();
    }
    CalcWork& W() { return *CalcMenu().Work; }

    CalcMenuLifetime window{0};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(CalcMemoViewTest, LevelOneLinesShowHeadersAndLinesThatReportAResultOrAWeld) {
    work.Write("C-Level1_1.tes",
               CountedRecordsImage(std::vector<Level1Record>{
                   Line(0, "C1", "600×600", "", ""), Line(2101, "主筋", "3.00*4", "12.00", "0.0"),
                   Line(2102, "帯筋", "0", "0.00", "2.0"),  // a weld only
                   Line(2102, "幅止", "0", "0.00", "0.0"),  // nothing
                   Line(2102, "補強", "0", "0.00", ""),     // nothing
               }));
    ASSERT_TRUE(LoadLevelFiles(W(), work.Path()));
    const MemoGrid g = MemoLevel1Grid(W());
    EXPECT_EQ(g.Widths, (std::vector<int32_t>{100, 180, 40, 510, 95, 65, 45}));
    ASSERT_EQ(g.Cells.size(), 5u);  // header, three lines, one empty row
    EXPECT_EQ(g.Cells[0][0], "レベル１");
    EXPECT_EQ(g.Cells[0][6], "圧接");
    EXPECT_EQ(g.Cells[1], (Row{"C1", std::string(35, '*'), std::string(15, '*'), "600×600",
                               std::string(36, '*'), std::string(36, '*'), std::string(30, '*')}));
    EXPECT_EQ(g.Cells[2], (Row{"主筋", "SD295", "D13", "3.00*4", "=3.00", "12.00", "0.0"}));
    EXPECT_EQ(g.Cells[3][0], "帯筋");
    EXPECT_EQ(g.Cells[4], Row(7));
    EXPECT_EQ(W().BukkenMainData.ProjectName.Text(), "物件");
}

TEST_F(CalcMemoViewTest, LevelTwoTableShowsKindsOfNonZeroTotalAndTheTotalRow) {
    W().CalcType = kMemberGirder;
    Level2Record a = Member("A1", 2);
    a.Q.Concrete[0].Set("1.50");
    a.Q.Concrete[1].Set("2.00");
    Level2Record g1 = Member("G1", 1);
    g1.Q.Concrete[1].Set("-2.00");  // cancels A1's: no column
    g1.Q.Formwork[3].Set("3.25");
    g1.Q.Rebar[2].Set("10.00");
    g1.Q.Welds[0].Set("2.0");
    Level2Record x = Member("X", 90001);  // a connection deduction: formwork only
    x.Q.Concrete[0].Set("0.50");
    x.Q.Formwork[3].Set("-1.00");
    work.Write(Level1FileOf(kMemberGirder, 1),
               CountedRecordsImage(std::vector<Level1Record>{Line(0, "G1", "", "", "")}));
    work.Write("FG-Level2_1.tes", CountedRecordsImage(std::vector<Level2Record>{a}));
    work.Write("G-Level2_1.tes", CountedRecordsImage(std::vector<Level2Record>{g1, x}));
    ASSERT_TRUE(LoadLevelFiles(W(), work.Path()));
    EXPECT_EQ(W().Level2List.size(), 1u);
    EXPECT_EQ(W().Level2ListG.size(), 2u);

    const MemoGrid g = MemoLevel2Grid(W());
    const Row earth{"捨コン", "捨ｺﾝ型枠長", "地業", "ラップル", "ラップル型枠",
                    "根伐",   "盛土",       "鋤取", "埋戻",     "残土"};
    Row header{"レベル２", "　箇所数", "Fc21", "普通"};
    header.insert(header.end(), earth.begin(), earth.end());
    header.insert(header.end(), {"D13", "圧D13"});
    ASSERT_EQ(g.Cells.size(), 5u);
    EXPECT_EQ(g.Cells[0], header);
    EXPECT_EQ(g.Widths, std::vector<int32_t>(16, 64));
    const auto row = [](Row front, const char* bar, const char* weld) {
        front.resize(14);
        front.insert(front.end(), {bar, weld});
        return front;
    };
    EXPECT_EQ(g.Cells[1], row({"A1", "2", "1.50", ""}, "", ""));
    EXPECT_EQ(g.Cells[2], row({"G1", "1", "", "3.25"}, "10.00", "2.0"));
    EXPECT_EQ(g.Cells[3], row({"X", "", "", "-1.00"}, "", ""));
    Row total{"合計", "3", "1.50", "2.25"};
    total.resize(14, "0.00");
    total.insert(total.end(), {"10.00", "2.00"});
    EXPECT_EQ(g.Cells[4], total);
}

TEST_F(CalcMemoViewTest, WithoutALevelTwoFileOnlyTheNameCountAndEarthworkColumnsStand) {
    work.Write("C-Level1_1.tes", CountedRecordsImage(std::vector<Level1Record>{Line(0, "C1", "", "", "")}));
    ASSERT_TRUE(LoadLevelFiles(W(), work.Path()));
    const MemoGrid g = MemoLevel2Grid(W());
    ASSERT_EQ(g.Cells.size(), 2u);
    EXPECT_EQ(g.Cells[0].size(), 12u);
    Row total{"合計", "0"};
    total.resize(12, "0.00");
    EXPECT_EQ(g.Cells[1], total);
}

TEST_F(CalcMemoViewTest, WithoutLevelOneLinesTheRunHeaderIsNotNeeded) {
    std::filesystem::remove(work.Path() / kBukkenMainFile);
    EXPECT_TRUE(LoadLevelFiles(W(), work.Path()));
    EXPECT_TRUE(W().Level1List.empty());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CalcMemoViewTest, ADamagedFileOrAMissingHeaderIsNamedAndNothingIsKept) {
    Level2Record bad = Member("C1", 1);
    bad.Q.Rebar[0].Set("1.2x");
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;  // empty: the file is removed
        const char* named;
    };
    const std::vector<Case> cases{
        {"truncated level 1", "C-Level1_1.tes", std::string("\x02\0\0\0", 4) + std::string(300, 'a'),
         "C-Level1_1.tes"},
        {"slot no number", "C-Level2_1.tes", CountedRecordsImage(std::vector<Level2Record>{bad}),
         "C-Level2_1.tes"},
        {"missing header", kBukkenMainFile, "", kBukkenMainFile},
        {"short header", kBukkenMainFile, std::string(100, '\0'), kBukkenMainFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        dir.Write(kBukkenMainFile, Image(BukkenMainRecord{}));
        dir.Write("C-Level1_1.tes",
                  CountedRecordsImage(std::vector<Level1Record>{Line(0, "C1", "", "", "")}));
        if (c.bytes.empty())
            std::filesystem::remove(dir.Path() / c.file);
        else
            dir.Write(c.file, c.bytes);
        messages.shown.clear();
        EXPECT_FALSE(LoadLevelFiles(W(), dir.Path()));
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_NE(messages.LastText().find(c.named), std::string::npos) << messages.LastText();
        EXPECT_TRUE(W().Level1List.empty());
        EXPECT_TRUE(W().Level2List.empty());
    }
}

}  // namespace
}  // namespace tesk
