#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcFrame.h"
#include "core/state/ProjectState.h"
#include "support/CalcWorkFixture.h"
#include "support/FullDisk.h"
#include "support/RecordBytes.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::Int32;
using test::TextAt;
using test::ValueAt;

TEST(CalcLevelsTest, TypeNamesAndSortCodes) {
    Defaults().ZatsuNames = {"雑1", "雑2", "雑3"};
    struct Case {
        int32_t type;
        const char* name;
        int32_t code;
    };
    const Case cases[] = {
        {1, "基礎", 1},   {2, "基礎柱", 11}, {3, "柱", 2},   {4, "梁", 3},  {5, "耐圧版", 4},
        {6, "スラブ", 5}, {7, "壁", 6},      {8, "階段", 7}, {9, "雑1", 8}, {10, "雑2", 9},
        {11, "雑3", 10},  {12, "前", 0},     {0, "前", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::string text = "前";
        MemberTypeName(c.type, text);
        EXPECT_EQ(text, c.name);
        EXPECT_EQ(GetMemberSortCode(c.type), c.code);
    }
}

struct Level1Fixture : ::testing::Test {
    Level1Fixture() {
        Building().FloorNames[2] = "1F";
        Defaults().MxRangeData.KataNames[0] = "普通型枠";
        Defaults().BelowItemNames[4] = "砕石";
        run->ConcreteNames[1] = "Fc21";
        w->CalcType = 1;
        w->CalcFloor = 2;
    }
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcRunSettings> run = std::make_unique<CalcRunSettings>();
};

struct Row {
    int32_t code;
    std::string item, kind, dia, formula, count, value, weld;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.code << " " << r.item << " | " << r.kind << " | " << r.dia << " | " << r.formula << " | "
        << r.count << " | " << r.value << " | " << r.weld;
}

std::vector<Row> RowsOf(const std::vector<Level1Record>& list) {
    std::vector<Row> rows;
    for (const Level1Record& r : list)
        rows.push_back({r.ItemCode, r.ItemName.Text(), r.Kind.Text(), r.Dia.Text(), r.Formula.Text(),
                        r.Count.Text(), r.Value.Text(), r.Weld.Text()});
    return rows;
}

TEST_F(Level1Fixture, AMemoWithoutValuesGivesItsHeaderOnly) {
    InitMemoWork(*w);
    w->MemoWork.Name.Set("F1");
    w->MemoWork.Header.Set("F1 2.0x2.0");
    w->MemoWork.Concrete.Main.Formula.Set("2*2*0.5");
    w->MemoList.push_back(w->MemoWork);
    MakeLevel1Rows(*w, *run);
    ASSERT_EQ(w->Level1List.size(), 1u);
    const Level1Record& r = w->Level1List[0];
    EXPECT_EQ(r.Head.MemberSortCode, 1);
    EXPECT_EQ(r.Head.TypeName.Text(), "基礎");
    EXPECT_EQ(r.Head.Floor, 2);
    EXPECT_EQ(r.Head.FloorName.Text(), "1F");
    const std::vector<Row> want{{0, "F1", "", "", "F1 2.0x2.0", "", "", ""}};
    EXPECT_EQ(RowsOf(w->Level1List), want);
}

TEST_F(Level1Fixture, EveryReportedLineBecomesARowInTableOrder) {
    auto m = std::make_unique<MemoBlock>();
    m->Name.Set("F1");
    m->Header.Set("H");
    m->Concrete.MainType = 1;
    m->Concrete.Main.Formula.Set("cf");
    m->Concrete.Main.Count.Set("=1*1");
    m->Concrete.Main.Value.Set("1.25");
    m->Concrete.RowTypes[10] = 1;
    m->Concrete.RowNames[10].Set("控除");
    m->Concrete.RowValues[10].Set("0.00");  // nothing to report
    m->Concrete.RowTypes[11] = 250;         // no such type: no kind
    m->Concrete.RowNames[11].Set("ハンチ");
    m->Concrete.RowValues[11].Set("0");  // reported: only "0.00" is nothing
    m->Concrete.RowFormulas[0].Set("add");
    m->Concrete.RowValues[0].Set("2.00");
    m->Formwork.Main.Value.Set("0.00");
    m->Formwork.RowNames[109].Set("側面");
    m->Formwork.RowValues[109].Set("3.00");
    m->Formwork.RowValues[9].Set("4.00");
    m->Stecon.Value.Set("0.50");
    m->SteconFormwork.Value.Set("0.60");
    m->BelowValues[0].Set("1.00");
    m->BelowFormulas[0].Set("bf");
    m->BelowCounts[0].Set("=1");
    m->Surplus.Value.Set("7.00");
    m->BarNames[0].Set("ベース筋");
    m->BarDias[0].Set("D13");
    m->BarFormulas[0].Set("2.0+40d");
    m->BarCounts[0].Set("=2.52*10*1");
    m->BarWelds[0].Set("2%x");
    m->BarValues[0].Set("25.20");
    m->BarValues[150].Set("1.00");
    m->AddedNames[9].Set("追加筋");
    m->AddedDias[9].Set("D10");
    m->AddedWelds[9].Set("3");
    m->AddedValues[9].Set("5.00");
    w->MemoList.push_back(*m);
    w->MemoList.push_back(*m);

    MakeLevel1Rows(*w, *run);
    const std::vector<Row> want{
        {0, "F1", "", "", "H", "", "", ""},
        {101, "コンクリート", "Fc21", "", "cf", "=1*1", "1.25", ""},
        {102, "ハンチ", "", "", "", "", "0", ""},
        {102, "コンクリート*追加", "", "", "add", "", "2.00", ""},
        {202, "側面", "普通型枠", "", "", "", "3.00", ""},
        {202, "型枠", "普通型枠", "", "", "", "4.00", ""},
        {301, "捨コン", "", "", "", "", "0.50", ""},
        {401, "捨コン型枠", "", "", "", "", "0.60", ""},
        {502, "砕石", "", "", "bf", "=1", "1.00", ""},
        {1201, "残土", "", "", "", "", "7.00", ""},
        {2101, "鉄筋", "ベース筋", "D13", "2.0+40d", "=2.52*10*1", "25.20", "2%x"},
        {2101, "鉄筋", "", "", "", "", "1.00", ""},
        {2102, "鉄筋", "追加筋", "D10", "", "", "5.00", "3"},
    };
    std::vector<Row> twice = want;
    twice.insert(twice.end(), want.begin(), want.end());
    EXPECT_EQ(RowsOf(w->Level1List), twice);
    EXPECT_EQ(w->Level1List.back().Head.Floor, 2);
}

TEST(CalcLevelsTest, GirdersAndSlabsGoIntoTheirGroups) {
    struct Case {
        int32_t type;
        const char* name;
        int32_t pieces;
        int list;  // 0 Level2List, 1 FB, 2 G, 3 B
    };
    const Case cases[] = {
        {4, "FG1", 1, 0},      {4, "fg1", 1, 0},       {4, "F1", 1, 1},
        {4, "f1", 1, 1},       {4, "G1", 1, 2},        {4, "b1g", 1, 2},
        {4, "B1", 1, 3},       {4, "エ1", 1, 3},  // エ's trail byte is 0x47: no G
        {4, "接合", 99999, 0}, {4, "接合", 99991, 1},  {4, "接合", 99992, 2},
        {4, "接合", 99993, 3}, {4, "F接合", 99992, 1}, {6, "D1", 1, 1},
        {6, "d2", 1, 1},       {6, "S1", 1, 0},        {6, "FD", 1, 0},
        {3, "D1", 1, 0},       {3, "FG1", 1, 0},
    };
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->CalcType = c.type;
        w->TotalList = {test::TotalOf(c.name, c.pieces)};
        MakeLevel2Records(*w, *run);
        const std::vector<Level2Record>* lists[] = {&w->Level2List, &w->Level2ListFB, &w->Level2ListG,
                                                    &w->Level2ListB};
        for (int l = 0; l < 4; ++l) EXPECT_EQ(lists[l]->size(), l == c.list ? 1u : 0u) << l;
    }
}

TEST(CalcLevelsTest, Level2CopiesTheTotalsAndConvertsRebarToKg) {
    Building().FloorNames[3] = "2F";
    auto& weights = Defaults().MxRangeData.UnitWeights;
    weights[1] = 0.56f;
    weights[2] = 0.995f;
    weights[4] = 0.995f;
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    w->CalcType = 2;
    w->CalcFloor = 3;
    auto t = std::make_unique<MemberTotalRecord>(test::TotalOf("BC1", 4));
    t->Q.Concrete[99].Set("1.20");
    t->Q.Formwork[0].Set("2.30");
    t->Q.Earthwork[9].Set("3.40");
    t->Q.Welds[56].Set("5");
    t->Q.Below[6].Set("6.00");
    t->Q.Rebar[0].Set("10.00");
    t->Q.Rebar[2].Set("2.00");  // row 3 weighs nothing
    t->Q.Rebar[3].Set("1.5");
    w->TotalList.push_back(*t);

    MakeLevel2Records(*w, *run);
    ASSERT_EQ(w->Level2List.size(), 1u);
    const std::string m = RecordImage(w->Level2List[0]);
    EXPECT_EQ(ValueAt<int32_t>(m, 0), 11);
    EXPECT_EQ(SjisToUtf8(TextAt(m, 4)), "基礎柱");
    EXPECT_EQ(ValueAt<int32_t>(m, 16), 3);
    EXPECT_EQ(TextAt(m, 20), "2F");
    EXPECT_EQ(TextAt(m, 31), "BC1");
    EXPECT_EQ(ValueAt<int32_t>(m, 40), 4);
    EXPECT_EQ(TextAt(m, 44 + 21 * 99), "1.20");
    EXPECT_EQ(TextAt(m, 2144), "2.30");
    EXPECT_EQ(TextAt(m, 4244 + 21 * 9), "3.40");
    EXPECT_EQ(TextAt(m, 4433 + 21 * 1), "10.00");  // row 1, in m
    EXPECT_EQ(TextAt(m, 6533 + 21 * 57), "5");
    EXPECT_EQ(TextAt(m, 7667 + 21 * 10), "6.00");

    run->KgOutput = 1;
    MakeLevel2Records(*w, *run);
    ASSERT_EQ(w->Level2List.size(), 1u);
    const Level2Record& kg = w->Level2List[0];
    EXPECT_EQ(kg.Q.Rebar[0].Text(), "5.60");  // 10 x 0.56
    EXPECT_EQ(kg.Q.Rebar[1].Text(), "0.00");  // empty counts as 0
    EXPECT_EQ(kg.Q.Rebar[2].Text(), "0.00");  // no unit weight
    EXPECT_EQ(kg.Q.Rebar[3].Text(), "1.49");  // 1.5 x 0.995 = 1.4925
    EXPECT_EQ(kg.Q.Concrete[99].Text(), "1.20");
}

TEST(CalcLevelsTest, RunHeaderFromTheProjectAndTheRun) {
    BuildingState& b = Building();
    b.ProjectHeader.Name = "テスト邸";
    b.ProjectHeader.BuildingArea = 12.5f;
    b.ProjectHeader.TotalFloorArea = 100;
    b.ProjectHeader.ConstructionArea = 0.005f;
    b.FloorCount = 3;
    b.FloorNames[1] = "基礎";
    b.FloorNames[3] = "2F";
    b.FloorNames[4] = "unused";
    MxRangeRecord& mx = Defaults().MxRangeData;
    mx.DiaNames[1] = "D10";
    mx.DiaNames[100] = "D51";
    mx.UnitWeights[1] = 0.56f;
    mx.KataNames[99] = "型枠Z";
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    w->CalcType = 1;
    w->BukkenMainData.FloorNames[3].Set("held");
    run->ConcreteNames[0] = "Fc24";
    run->GasStrings.Slots[56].Set("D51/");
    run->LossRates[1] = 3.5f;
    run->LossRates[100] = 5;
    run->LossRateOn = 1;
    run->KgOutput = 1;
    MakeLevel2Records(*w, *run);
    const std::string h = RecordImage(w->BukkenMainData);
    EXPECT_EQ(SjisToUtf8(TextAt(h, 0)), "テスト邸");
    EXPECT_EQ(TextAt(h, 41), "1");
    EXPECT_EQ(TextAt(h, 43), "Fc24");
    EXPECT_EQ(SjisToUtf8(TextAt(h, 743 + 9 * 99)), "型枠Z");
    EXPECT_EQ(TextAt(h, 1643), "12.50");
    EXPECT_EQ(TextAt(h, 1684), "100.00");
    EXPECT_EQ(TextAt(h, 1725), "0.01");  // raised
    EXPECT_EQ(TextAt(h, 1766), "D10");
    EXPECT_EQ(TextAt(h, 1766 + 5 * 99), "D51");
    EXPECT_EQ(TextAt(h, 2266), "0.560");
    EXPECT_EQ(TextAt(h, 2266 + 21 * 99), "0.000");
    EXPECT_EQ(TextAt(h, 4366), "3.50");
    EXPECT_EQ(TextAt(h, 4366 + 21 * 99), "5.00");
    EXPECT_EQ(TextAt(h, 6466 + 11 * 56), "D51/");
    EXPECT_EQ(SjisToUtf8(TextAt(h, 7093)), "基礎");
    EXPECT_EQ(TextAt(h, 7093 + 11 * 1), "");
    EXPECT_EQ(TextAt(h, 7093 + 11 * 2), "2F");
    EXPECT_EQ(TextAt(h, 7093 + 11 * 3), "held");  // past FloorCount
    EXPECT_EQ(ValueAt<int32_t>(h, 8196), 3);

    // Without loss rates the run's rates become 0.
    run->LossRateOn = 0;
    run->KgOutput = 0;
    MakeLevel2Records(*w, *run);
    EXPECT_EQ(run->LossRates[1], 0);
    EXPECT_EQ(w->BukkenMainData.LossRates[0].Text(), "0.00");
    EXPECT_EQ(w->BukkenMainData.LossRates[99].Text(), "0.00");
    EXPECT_EQ(w->BukkenMainData.KgFlag.Text(), "0");
}

std::set<std::string> FilesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// The result files of a type on floor 5 when its engine found nothing to compute.
TEST(CalcLevelsTest, EveryTypeWritesItsFilesEvenWhenEmpty) {
    struct Case {
        int32_t type;
        std::set<std::string> files;
    };
    const std::set<std::string> run{"BukkenMain.tes", "CalcCondition.tes", "CalcCondition2.tes",
                                    "YoboriData.tes"};
    auto with = [&](std::set<std::string> s) {
        s.insert(run.begin(), run.end());
        return s;
    };
    const Case cases[] = {
        {1, with({"F-Level1_5.tes", "F-Level2_5.tes", "FBuzai_5.tes", "F-Sub_5.tes"})},
        {2, with({"BC-Level1_5.tes", "BC-Level2_5.tes", "BCBuzai_5.tes", "BC-Sub_5.tes"})},
        {3, with({"C-Level1G_5.tes", "C-Level1_5.tes", "C-Level2_5.tes", "CBuzai_5.tes", "C-Sub_5.tes"})},
        {4, with({"G-Level1_5.tes", "FG-Level2_5.tes", "FB-Level2_5.tes", "G-Level2_5.tes", "B-Level2_5.tes",
                  "FGBuzai_5.tes", "FBBuzai_5.tes", "GBuzai_5.tes", "BBuzai_5.tes", "G-Sub_5.tes"})},
        {5, with({"R-Level1_5.tes", "R-Level2_5.tes", "RBuzai_5.tes", "R-Sub_5.tes"})},
        {6, with({"S-Level1_5.tes", "S-Level2_5.tes", "Do-Level2_5.tes", "SBuzai_5.tes", "DoBuzai_5.tes",
                  "S-Sub_5.tes", "S-Level1Z1_5.tes", "S-Level1Z2_5.tes", "S-Level1Z3_5.tes",
                  "S-Level2Z1_5.tes", "S-Level2Z2_5.tes", "S-Level2Z3_5.tes", "S-Sub_Z1_5.tes",
                  "S-Sub_Z2_5.tes", "S-Sub_Z3_5.tes"})},
        {7, with({"W-Level1_5.tes", "W-Level2_5.tes", "WBuzai_5.tes", "W-Sub_5.tes", "W-Level1Z1_5.tes",
                  "W-Level1Z2_5.tes", "W-Level1Z3_5.tes", "W-Level2Z1_5.tes", "W-Level2Z2_5.tes",
                  "W-Level2Z3_5.tes", "W-Sub_Z1_5.tes", "W-Sub_Z2_5.tes", "W-Sub_Z3_5.tes"})},
        {8, with({"STR-Level1_5.tes", "STR-Level2_5.tes", "STRBuzai_5.tes"})},
        {9, with({"Z1-Level1_5.tes", "Z1-Level2_5.tes", "Z1Buzai_5.tes", "Z1-Sub_5.tes"})},
        {11, with({"Z3-Level1_5.tes", "Z3-Level2_5.tes", "Z3Buzai_5.tes", "Z3-Sub_5.tes"})},
        {12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        test::CalcWorkRun calc(c.type, 5);
        auto& [dir, w, settings] = calc;
        FramePrologue(*w);
        FrameEpilogue(*w, *settings, nullptr);
        EXPECT_EQ(FilesIn(dir.Path()), c.files);
        for (const std::string& name : c.files) {
            if (run.contains(name)) continue;
            EXPECT_EQ(dir.Read(name), Int32(0)) << name;
        }
    }
}

TEST(CalcLevelsTest, ColumnWeldTextsAreCutAtThePercentForTheirOwnFile) {
    test::CalcWorkRun calc(3, 2);
    auto& [dir, w, run] = calc;
    run->CalcCond.YoboriPattern = 4;
    run->CalcCond2.StrJointDepth = 0.5f;
    run->YoboriFix = "0.75";
    for (const char* weld : {"12%34%5", "7", "%1", ""}) w->Level1List.emplace_back().Weld.Set(weld);
    WriteLevelFiles(*w, *run);

    const std::string whole = dir.Read("C-Level1G_2.tes");
    const std::string cut = dir.Read("C-Level1_2.tes");
    ASSERT_EQ(whole.size(), 4 + 4 * Level1Record::Size);
    ASSERT_EQ(cut.size(), whole.size());
    EXPECT_EQ(whole.substr(0, 4), Int32(4));
    const char* wholeWelds[] = {"12%34%5", "7", "%1", ""};
    const char* cutWelds[] = {"12", "7", "", ""};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextAt(whole, 4 + i * Level1Record::Size + 246), wholeWelds[i]);
        EXPECT_EQ(TextAt(cut, 4 + i * Level1Record::Size + 246), cutWelds[i]);
        EXPECT_EQ(w->Level1List[i].Weld.Text(), cutWelds[i]);  // the rows keep the cut
    }
    EXPECT_EQ(dir.Read("C-Level2_2.tes"), Int32(0));
    EXPECT_EQ(dir.Read("BukkenMain.tes"), RecordImage(w->BukkenMainData));
    const std::string cond = dir.Read("CalcCondition.tes");
    ASSERT_EQ(cond.size(), 20u);
    EXPECT_EQ(ValueAt<int32_t>(cond, 16), 4);
    const std::string cond2 = dir.Read("CalcCondition2.tes");
    ASSERT_EQ(cond2.size(), 56u);
    EXPECT_EQ(ValueAt<float>(cond2, 8), 0.5f);
    EXPECT_EQ(dir.Read("YoboriData.tes"), std::string("\x04"
                                                      "0.75\0\0\0\0\0\0",
                                                      11));
}

TEST(CalcLevelsTest, ZFilesHoldTheirGroupsLists) {
    test::CalcWorkRun calc(7, 1);
    auto& [dir, w, run] = calc;
    w->ZMemoLists[1].emplace_back().Name.Set("ZW1");
    w->ZTotalLists[2].resize(2);
    w->ZTotalLists[2][1].Name.Set("ZW2");
    w->ZSubLists[0].emplace_back().FormworkParts.Set("#E1");
    WriteZLevelFiles(*w, *run);
    WriteZSubFiles(*w, *run);
    EXPECT_EQ(dir.Read("W-Level1Z1_1.tes"), Int32(0));
    const std::string memo = dir.Read("W-Level1Z2_1.tes");
    ASSERT_EQ(memo.size(), 4 + MemoBlock::Size);
    EXPECT_EQ(TextAt(memo, 4), "ZW1");
    const std::string totals = dir.Read("W-Level2Z3_1.tes");
    ASSERT_EQ(totals.size(), 4 + 2 * MemberTotalRecord::Size);
    EXPECT_EQ(totals.substr(0, 4), Int32(2));
    EXPECT_EQ(TextAt(totals, 4 + MemberTotalRecord::Size), "ZW2");
    const std::string sub = dir.Read("W-Sub_Z1_1.tes");
    ASSERT_EQ(sub.size(), 4 + MemberSubRecord::Size);
    EXPECT_EQ(TextAt(sub, 4 + 201), "#E1");
    EXPECT_EQ(dir.Read("W-Sub_Z2_1.tes"), Int32(0));
}

// Each group of girders and slabs reaches its own Buzai and level-2 files, in list order.
TEST(CalcLevelsTest, GroupFilesHoldTheirGroups) {
    using Names = std::vector<std::string>;
    struct Case {
        int32_t type;
        Names totals;
        std::vector<std::pair<std::string, Names>> files;
    };
    const Case cases[] = {
        {4,
         {"B1", "G1", "FB1", "FG1", "FG2"},
         {{"FGBuzai_3.tes", {"FG1", "FG2"}},
          {"FBBuzai_3.tes", {"FB1"}},
          {"GBuzai_3.tes", {"G1"}},
          {"BBuzai_3.tes", {"B1"}},
          {"FG-Level2_3.tes", {"FG1", "FG2"}},
          {"FB-Level2_3.tes", {"FB1"}},
          {"G-Level2_3.tes", {"G1"}},
          {"B-Level2_3.tes", {"B1"}}}},
        {6,
         {"S1", "D1", "S2"},
         {{"SBuzai_3.tes", {"S1", "S2"}},
          {"DoBuzai_3.tes", {"D1"}},
          {"S-Level2_3.tes", {"S1", "S2"}},
          {"Do-Level2_3.tes", {"D1"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        test::CalcWorkRun calc(c.type, 3);
        auto& [dir, w, run] = calc;
        for (const std::string& name : c.totals) w->TotalList.push_back(test::TotalOf(name, 1));
        MakeLevel2Records(*w, *run);
        WriteBuzaiFiles(*w, *run);
        WriteLevelFiles(*w, *run);
        for (const auto& [file, names] : c.files) {
            SCOPED_TRACE(file);
            Names got;
            for (const Level2Record& r : ReadCountedRecords<Level2Record>(dir.Read(file)))
                got.push_back(r.Name.Text());
            EXPECT_EQ(got, names);
        }
    }
}

// A full disk leaves the result files of the last run as they were, and says so as a
// FileError.
TEST(CalcLevelsTest, AFullDiskKeepsTheOldFiles) {
    test::CalcWorkRun calc(1, 1);
    auto& [dir, w, run] = calc;
    WriteLevelFiles(*w, *run);
    const auto before = FilesIn(dir.Path());
    const std::string oldLevel1 = dir.Read("F-Level1_1.tes");
    w->Level1List.resize(10);
    bool diskFull = false;
    {
        test::FullDisk disk(1000);
        try {
            WriteLevelFiles(*w, *run);
        } catch (const FileError& e) {
            diskFull = e.kind() == FileError::Kind::DiskFull;
        }
    }
    EXPECT_TRUE(diskFull);
    EXPECT_EQ(FilesIn(dir.Path()), before);
    EXPECT_EQ(dir.Read("F-Level1_1.tes"), oldLevel1);
}

// A set writes none of the files that already hold their bytes (they stay the very ones on
// disk): without a run a changed file is put in place anew, under a run's mark it is written
// over its old bytes.
TEST(CalcLevelsTest, AResultSetWritesOnlyTheFilesThatChange) {
    test::CalcWorkRun calc(1, 1);
    auto& [dir, w, run] = calc;
    const auto write = [&](const std::string& second) {
        ResultFileSet files(*w, *run);
        files.Whole("A.tes", "first");
        files.Whole("B.tes", second);
    };
    const auto inodes = [&] {
        std::vector<ino_t> out;
        for (const char* name : {"A.tes", "B.tes"}) {
            struct stat st {};
            EXPECT_EQ(::stat((dir / name).c_str(), &st), 0);
            out.push_back(st.st_ino);
        }
        return out;
    };
    write("second");
    const std::vector<ino_t> written = inodes();
    write("second");
    EXPECT_EQ(inodes(), written);
    write("changed");
    const std::vector<ino_t> rewritten = inodes();
    EXPECT_EQ(rewritten[0], written[0]);
    EXPECT_NE(rewritten[1], written[1]);
    EXPECT_EQ(dir.Read("A.tes"), "first");
    EXPECT_EQ(dir.Read("B.tes"), "changed");
    {
        DerivedFilesRun derived(dir.Path(), DerivedKind::Results);
        write("in place");
        derived.Finish();
    }
    EXPECT_EQ(inodes(), rewritten);
    EXPECT_EQ(dir.Read("B.tes"), "in place");
}

// A full disk in the epilogue of a run, at the Buzai file (4 + 7900 bytes) or at an engine's
// own file after all of the frame's, ends it in FileError and leaves the folder marked
// unfinished.
TEST(CalcLevelsTest, AFullDiskInTheEpilogueLeavesTheFolderMarked) {
    struct Case {
        rlim_t limit;
        std::size_t ownBytes;  // of the engine's file in the second run; 0: the engine has none
    };
    const Case cases[] = {{5000, 0}, {9000, 9001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        const auto own = [&c](std::size_t bytes) -> EngineFilesStep {
            if (c.ownBytes == 0) return {};
            return [bytes](ResultFileSet& files) { files.Whole("Own1.tes", std::string(bytes, 'a')); };
        };
        test::CalcWorkRun calc(1, 1);
        auto& [dir, w, run] = calc;
        FramePrologue(*w);
        FrameEpilogue(*w, *run, nullptr, own(3));
        ASSERT_EQ(dir.Read("FBuzai_1.tes"), Int32(0));
        EXPECT_EQ(dir.Read("Own1.tes"), c.ownBytes ? "aaa" : "");

        w->TotalList.push_back(test::TotalOf("F1", 1));
        bool diskFull = false;
        {
            DerivedFilesRun derived(dir.Path(), DerivedKind::Results);
            test::FullDisk disk(c.limit);
            try {
                FrameEpilogue(*w, *run, nullptr, own(c.ownBytes));
            } catch (const FileError& e) {
                diskFull = e.kind() == FileError::Kind::DiskFull;
            }
        }
        EXPECT_TRUE(diskFull);
        EXPECT_NE(dir.Read("FBuzai_1.tes"), Int32(0));
        EXPECT_TRUE(RunUnfinished(dir.Path()));
    }
}

// Two members of one name through the whole frame of a footing floor, with an option total.
TEST(CalcLevelsTest, FrameWritesBuzaiBeforeAndLevel2AfterTheOptions) {
    Building().FloorNames[1] = "基礎";
    test::CalcWorkRun calc(1, 1);
    auto& [dir, w, run] = calc;
    FramePrologue(*w);
    auto amounts = std::make_unique<MemberAmounts>();
    amounts->Concrete[0] = 1.5f;
    for (int i = 0; i < 2; ++i) {
        w->Member.MemberName = "F1";
        w->Member.MemberPieces = 1;
        ASSERT_TRUE(FrameMember(*w, [&] {
            w->MemoWork.Concrete.Main.Value.Set("1.50");
            CloseMember(*w, *run, *amounts);
        }));
    }
    int optionRuns = 0;
    FrameEpilogue(*w, *run, [&](CalcWork& work) {
        ++optionRuns;
        work.TotalList.push_back(test::TotalOf("OPT", 2));
    });
    EXPECT_EQ(optionRuns, 1);
    const std::string buzai = dir.Read("FBuzai_1.tes");
    ASSERT_EQ(buzai.size(), 4 + Level2Record::Size);
    EXPECT_EQ(TextAt(buzai, 4 + 31), "F1");
    EXPECT_EQ(ValueAt<int32_t>(buzai, 4 + 40), 2);
    EXPECT_EQ(TextAt(buzai, 4 + 44), "3.00");
    const std::string level2 = dir.Read("F-Level2_1.tes");
    ASSERT_EQ(level2.size(), 4 + 2 * Level2Record::Size);
    EXPECT_EQ(TextAt(level2, 4 + Level2Record::Size + 31), "OPT");
    // A header row and a concrete row per member.
    const std::string level1 = dir.Read("F-Level1_1.tes");
    ASSERT_EQ(level1.size(), 4 + 4 * Level1Record::Size);
    EXPECT_EQ(ValueAt<int32_t>(level1, 4 + Level1Record::Size + 32), 101);
    const std::string sub = dir.Read("F-Sub_1.tes");
    EXPECT_EQ(sub.substr(0, 4), Int32(2));
}

}  // namespace
}  // namespace tesk
