#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/CalcOptions.h"
#include "core/project/InputDefaults.h"
#include "core/state/ProjectState.h"
#include "support/CalcWorkFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::unique_ptr<OptEntryRecord> Entry(const char* name, int32_t multiplier, int32_t from, int32_t to) {
    auto e = std::make_unique<OptEntryRecord>();
    e->Name.Set(name);
    e->Multiplier = multiplier;
    e->FloorFrom = from;
    e->FloorTo = to;
    return e;
}

template <class R>
void SetRow(R& row, int32_t choice, const char* formula, const char* multiplier) {
    row.Choice = choice;
    row.Formula.Set(formula);
    row.Multiplier.Set(multiplier);
}

TEST(CalcOptionsTest, AnEntryAppliesBetweenItsFloorsInEitherOrder) {
    struct Case {
        int32_t from, to, floor;
        bool applies;
    };
    for (const Case& c : {Case{3, 0, 3, true}, Case{3, 0, 2, false}, Case{0, 3, 3, true}, Case{5, 2, 2, true},
                          Case{5, 2, 4, true}, Case{5, 2, 5, true}, Case{5, 2, 6, false},
                          Case{5, 2, 1, false}, Case{0, 0, 0, false}, Case{0, 0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to) + " on " + std::to_string(c.floor));
        EXPECT_EQ(OptionAppliesTo(*Entry("K", 1, c.from, c.to), c.floor), c.applies);
    }
}

TEST(CalcOptionsTest, TheNumeralsReplaceTheirLettersWithAStarNextToADigit) {
    auto e = Entry("K", 1, 1, 1);
    e->A = 1.5f;
    e->B = 0.2f;
    e->C = 3;
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"2a", "2*1.50"}, Case{"A2", "1.50*2"}, Case{"2b3", "2*0.20*3"},
                          Case{"(A+b)*c", "(1.50+0.20)*3.00"}, Case{"0.5", "0.5"}, Case{"h", "h"}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(SubstOptionNumerals(*e, c.in), c.out);
    }
}

// A run reads the option files once, before its engines: a damaged count file is named once
// for the run, however many member types take their items; outside a run each reads its own.
TEST(CalcOptionsTest, ARunReadsTheOptionFilesOnce) {
    test::ScriptedMessages messages;
    const CalcMenuLifetime window(0);
    TCalcMenu& m = CalcMenu();
    test::CalcWorkRun r(kMemberFooting, 1);
    test::WriteFile(r.dir / kOptCountFile, "bad");
    const std::string broken = std::string(kOptDataBroken) + "\r" + kOptCountFile;
    {
        const RunOptionFiles options(m.Options, r.dir.Path());
        for (int32_t type : {kMemberFooting, kMemberGirder, kMemberSlab}) {
            r.w->CalcType = type;
            CalcOptionItems(m, *r.w, *r.run);
        }
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{broken});
    }
    CalcOptionItems(m, *r.w, *r.run);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{broken, broken}));
}

// The counts promise two footing entries: a missing file, a real that is no number and values
// the window would not take are each named with the file, and the run has no entries of it.
TEST(CalcOptionsTest, AMissingOrDamagedEntryFileIsNamedAndGivesNoEntries) {
    const auto image = [](const std::function<void(OptEntryRecord&)>& damage) {
        std::vector<OptEntryRecord> entries(2);
        entries[0].Name.Set("F1");
        entries[1].Name.Set("F2");
        for (OptEntryRecord& e : entries) e.Multiplier = 999;
        damage(entries[1]);
        return OptEntriesImage(entries);
    };
    const std::string file = std::string("\r") + OptionFileOf(kMemberFooting);
    struct Case {
        const char* what;
        std::optional<std::string> bytes;
        std::string message;
    };
    const std::vector<Case> cases{
        {"missing", std::nullopt, kOptFileMissing + file},
        {"NaN", image([](OptEntryRecord& e) { e.A = std::nanf(""); }), kOptDataBroken + file},
        {"multiplier", image([](OptEntryRecord& e) { e.Multiplier = 2147483647; }),
         kOptValueOutOfRange + file + "\rF2 倍数 2147483647"},
        {"negative multiplier", image([](OptEntryRecord& e) { e.Multiplier = -100; }),
         kOptValueOutOfRange + file + "\rF2 倍数 -100"},
        {"joint factor", image([](OptEntryRecord& e) { e.Tsugi = 1000; }),
         kOptValueOutOfRange + file + "\rF2 継 1000"},
        {"weld row", image([](OptEntryRecord& e) { e.GasFromRow = 101; }),
         kOptValueOutOfRange + file + "\rF2 圧 101"},
        {"row count", image([](OptEntryRecord& e) { e.Rebar[29].YoCount = 100; }),
         kOptValueOutOfRange + file + "\rF2 鉄筋30行目の余 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::ScriptedMessages messages;
        std::array<int32_t, kOptMemberTypes> counts{};
        counts[0] = 2;
        test::WriteFile(dir / kOptCountFile, OptCountsImage(counts));
        if (c.bytes) test::WriteFile(dir / OptionFileOf(kMemberFooting), *c.bytes);
        CalcOptionInputs in;
        LoadOptionFiles(in, kMemberFooting, dir.Path());
        EXPECT_TRUE(in.OptionList.empty());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    }
    // At the edges of the ranges both entries are read, without a word.
    test::TempDir dir;
    test::ScriptedMessages messages;
    std::array<int32_t, kOptMemberTypes> counts{};
    counts[0] = 2;
    test::WriteFile(dir / kOptCountFile, OptCountsImage(counts));
    test::WriteFile(dir / OptionFileOf(kMemberFooting), image([](OptEntryRecord& e) {
                        e.Multiplier = -99;
                        e.Tei = 999;
                        e.GasFromRow = 100;
                        e.Rebar[0].TeiCount = -9;
                        e.Rebar[0].TsugiCount = 99;
                    }));
    CalcOptionInputs in;
    LoadOptionFiles(in, kMemberFooting, dir.Path());
    EXPECT_EQ(in.OptionList.size(), 2u);
    EXPECT_TRUE(messages.shown.empty());
}

class OptionRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetMxRangeDefaults();  // D10, D13, D16, D19, D22, D25 in rows 1..6; 普通型枠, 曲面型枠, ..
        Defaults().BelowItemNames[4] = "防湿";
        types->ConcreteNames[0] = "Fc24";
        types->ConcreteNames[3] = "Fc30";
        gas.Labels.Slots[0].Set("D25");
        gas.Labels.Slots[1].Set("D16");
    }

    std::vector<Level1Record>& Run(std::vector<OptEntryRecord> entries) {
        AddOptionItems(*r.w, entries, {cond, *types, gas, notes});
        return r.w->Level1List;
    }

    const MemberTotalRecord& Total(const char* name) {
        for (const MemberTotalRecord& t : r.w->TotalList)
            if (t.Name.Text() == name) return t;
        ADD_FAILURE() << name;
        return r.w->TotalList.front();
    }

    test::CalcWorkRun r{kMemberStair, 2};
    CalcConditions cond;
    std::unique_ptr<ShiyoTypeRecord> types = std::make_unique<ShiyoTypeRecord>();
    CalcGasStrings gas;
    CalcRunNotes notes;
    test::ScriptedMessages messages;
};

// Worked by hand, with 2 pieces, A 1.5, B 0.2, C 3:
//  concrete "A*2" times "2": (1.50*2)*2 = 6, 6.00*2 = 12; "2b" times 1.5: (2*0.20)*1.500 = 0.6,
//  0.60*2 = 1.2; "1/0" is worth 0 and dropped. Formwork "c" in type 2: (3.00)*1 = 3, 3.00*2 = 6.
//  Items: block 3 (根伐) "a" times 2: 3, 6; block 1 (捨コン) "1": 2; block 4 (below item 4) "0.5": 1.
//  Rebar D25 welded from D22: B*10+40d*1 = 2 + 1 = 3 m, 10/4 bars = 3, 3.00*3*2 = 18, welds
//  2*3.00*2 = 12. D16 lapped: 1+10d*2+30d*1 = 1 + 0.32 + 0.48 = 1.8 m, 2.5 bars, 1.80*2.500*2 = 9.
//  Weld row D22: 6/4 = 2 welds, 2.00*2 = 4.
TEST_F(OptionRowsTest, TheRowsOfAnEntryAreEvaluatedAndSummedIntoItsTotals) {
    auto e = Entry("K1", 2, 2, 0);
    e->A = 1.5f;
    e->B = 0.2f;
    e->C = 3;
    e->Tei = 40;
    e->Tsugi = 30;
    e->Yo = 10;
    e->GasFromRow = 5;
    e->Memo.Set("踊場");
    SetRow(e->Concrete[0], 1, "A*2", "2");
    SetRow(e->Concrete[1], 0, "2b", "1.5");
    SetRow(e->Concrete[2], 1, "1/0", "1");
    SetRow(e->Formwork[0], 2, "c", "1");
    SetRow(e->Formwork[1], 0, "5", "1");  // no formwork type: skipped
    e->Categories = {6, 11, 1, 13, 0, 0, 0, 0, 0, 0};
    e->Blocks[0][0].Formula.Set("1");
    e->Blocks[0][0].Multiplier.Set("1");
    e->Blocks[1][0].Formula.Set("7");  // a slit block off a wall gives nothing
    e->Blocks[1][0].Multiplier.Set("1");
    e->Blocks[2][0].Formula.Set("a");
    e->Blocks[2][0].Multiplier.Set("2");
    e->Blocks[3][0].Formula.Set("0.5");
    e->Blocks[3][0].Multiplier.Set("1");
    e->Rebar[0] = {6, {}, {}, 1, 2, 0, {}, {}, {}};
    e->Rebar[0].Length.Set("B*10");
    e->Rebar[0].Count.Set("10/4");
    e->Rebar[0].Memo.Set("主筋");
    e->Rebar[1] = {3, {}, {}, 0, 1, 2, {}, {}, {}};
    e->Rebar[1].Length.Set("1");
    e->Rebar[1].Count.Set("2.5");
    e->Rebar[2].DiaRow = 1;  // nothing in it: still listed
    e->Welds[0].DiaRow = 5;
    e->Welds[0].Count.Set("6/4");
    types->ConcreteTypeOf(ShiyoKind::Wall, 2) = 3;  // stairs take the wall's concrete

    r.w->TotalList.push_back(test::TotalOf("K1", 3));
    r.w->TotalList.back().Q.Concrete[0].Set("1.00");
    const auto& rows = Run({*e});

    struct Row {
        int32_t code;
        const char* item;
        const char* kind;
        const char* dia;
        const char* formula;
        const char* count;
        const char* value;
        const char* weld;
    };
    const std::vector<Row> expected{
        {0, "K1", "", "", "踊場", "", "", ""},
        {101, "コンクリート", "Fc24", "", "(1.50*2)*2", "=6.00*2", "12.00", ""},
        {101, "コンクリート", "Fc30", "", "(2*0.20)*1.500", "=0.60*2", "1.20", ""},
        {201, "型枠", "曲面型枠", "", "(3.00)*1", "=3.00*2", "6.00", ""},
        {801, "根伐", "", "", "(1.50)*2", "=3.00*2", "6.00", ""},
        {301, "捨コン", "", "", "(1)*1", "=1.00*2", "2.00", ""},
        {502, "防湿", "", "", "(0.5)*1", "=0.50*2", "1.00", ""},
        {2101, "鉄筋", "主筋", "D25", "0.20*10+40d*1", "=3.00*3*2", "18.00", "12.00"},
        {2101, "鉄筋", "", "D16", "1+10d*2+30d*1", "=1.80*2.500*2", "9.00", ""},
        {2101, "鉄筋", "", "D10", "", "=0.00*0*2", "0.00", ""},
        {2102, "圧接", "", "D22", "0", "0", "0", "4.00"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Level1Record& got = rows[i];
        const Row& want = expected[i];
        EXPECT_EQ(got.ItemCode, want.code);
        EXPECT_EQ(got.ItemName.Text(), want.item);
        EXPECT_EQ(got.Kind.Text(), want.kind);
        EXPECT_EQ(got.Dia.Text(), want.dia);
        EXPECT_EQ(got.Formula.Text(), want.formula);
        EXPECT_EQ(got.Count.Text(), want.count);
        EXPECT_EQ(got.Value.Text(), want.value);
        EXPECT_EQ(got.Weld.Text(), want.weld);
        EXPECT_EQ(got.Head.MemberSortCode, 7);
        EXPECT_EQ(got.Head.TypeName.Text(), "階段");
        EXPECT_EQ(got.Head.Floor, 2);
    }

    ASSERT_EQ(r.w->TotalList.size(), 1u);
    const MemberQuantities& q = Total("K1").Q;
    EXPECT_EQ(q.Pieces, 5);
    EXPECT_EQ(q.Concrete[0].Text(), "13.00");
    EXPECT_EQ(q.Concrete[3].Text(), "1.20");
    EXPECT_EQ(q.Formwork[1].Text(), "6.00");
    EXPECT_EQ(q.Earthwork[0].Text(), "2.00");  // 捨コン
    EXPECT_EQ(q.Earthwork[5].Text(), "6.00");  // 根伐
    EXPECT_EQ(q.Below[0].Text(), "1.00");
    EXPECT_EQ(q.Rebar[5].Text(), "18.00");
    EXPECT_EQ(q.Rebar[2].Text(), "9.00");
    EXPECT_EQ(q.Rebar[0].Text(), "0.00");
    EXPECT_EQ(q.Welds[0].Text(), "12.00");  // D25
    EXPECT_EQ(q.Welds[1].Text(), "0.00");   // D16, lapped
    // D10 and D22 take the highest free slots, in the order of their rows.
    EXPECT_EQ(gas.Labels.Slots[56].Text(), "D10");
    EXPECT_EQ(gas.Labels.Slots[55].Text(), "D22");
    EXPECT_EQ(q.Welds[55].Text(), "4.00");
}

TEST_F(OptionRowsTest, EntriesOfOneNameMergeAndEntriesOfOtherFloorsAddNothing) {
    auto a = Entry("K1", 2, 2, 2);
    SetRow(a->Concrete[0], 1, "1", "1");
    auto b = Entry("K1", 1, 5, 1);
    SetRow(b->Concrete[0], 1, "-0.5", "1");
    auto never = Entry("K2", 1, 0, 0);
    SetRow(never->Concrete[0], 1, "1", "1");
    auto other = Entry("K3", 1, 3, 4);
    const auto& rows = Run({*a, *never, *b, *other});
    ASSERT_EQ(rows.size(), 4u);  // two headers, two concrete rows
    EXPECT_EQ(rows[3].Value.Text(), "-0.50");
    ASSERT_EQ(r.w->TotalList.size(), 1u);
    EXPECT_EQ(Total("K1").Q.Pieces, 3);
    EXPECT_EQ(Total("K1").Q.Concrete[0].Text(), "1.50");  // 2 - 0.5
}

TEST_F(OptionRowsTest, TheSwitchesOfTheRunLeaveOutConcreteFormworkAndRebar) {
    auto e = Entry("K1", 1, 2, 2);
    SetRow(e->Concrete[0], 1, "1", "1");
    SetRow(e->Formwork[0], 1, "1", "1");
    e->Categories[0] = 2;  // 埋戻
    e->Blocks[0][0].Formula.Set("4");
    e->Blocks[0][0].Multiplier.Set("1");
    e->Rebar[0].DiaRow = 2;
    e->Welds[0].DiaRow = 2;
    cond.ConCalc = cond.KataCalc = cond.IronCalc = 0;
    const auto& rows = Run({*e});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].ItemCode, 1101);
    EXPECT_EQ(Total("K1").Q.Earthwork[8].Text(), "4.00");
}

// Joints of 30 d, one per bar, on a 1 m bar: welded from the 圧 row's diameter on, else lapped;
// without a 圧 row every bar is lapped.
TEST_F(OptionRowsTest, JointsAreWeldsFromTheWeldRowsDiameterOnAndLapsBelowIt) {
    struct Case {
        int32_t diaRow, gasRow;
        const char *formula, *value, *weld;
    };
    for (const Case& c : {Case{6, 5, "1", "1.00", "1.00"}, Case{5, 5, "1", "1.00", "1.00"},
                          Case{4, 5, "1+30d*1", "1.57", ""}, Case{6, 0, "1+30d*1", "1.75", ""}}) {
        SCOPED_TRACE(std::to_string(c.diaRow) + " from " + std::to_string(c.gasRow));
        r.w->Level1List.clear();
        r.w->TotalList.clear();
        auto e = Entry("K1", 1, 2, 2);
        e->Tsugi = 30;
        e->GasFromRow = c.gasRow;
        e->Rebar[0].DiaRow = c.diaRow;
        e->Rebar[0].TsugiCount = 1;
        e->Rebar[0].Length.Set("1");
        e->Rebar[0].Count.Set("1");
        const auto& rows = Run({*e});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].Formula.Text(), c.formula);
        EXPECT_EQ(rows[1].Value.Text(), c.value);
        EXPECT_EQ(rows[1].Weld.Text(), c.weld);
    }
}

TEST_F(OptionRowsTest, WeldsOfALabelWithoutASlotAreAddedNowhere) {
    // Every slot holds another label and is in use.
    for (int k = 1; k <= kWeldSlots; ++k)
        gas.Labels.Slots[static_cast<std::size_t>(k - 1)].Set("X" + std::to_string(k));
    gas.Used.fill(1);
    auto e = Entry("K1", 1, 2, 2);
    e->Welds[0].DiaRow = 6;  // D25
    e->Welds[0].Count.Set("3");
    e->Welds[1] = e->Welds[0];
    const auto& rows = Run({*e});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].Weld.Text(), "3.00");
    for (const auto& slot : Total("K1").Q.Welds) EXPECT_TRUE(slot.Empty());
    ASSERT_EQ(messages.shown.size(), 1u);  // once, however often
    EXPECT_EQ(messages.shown[0].text, std::string(kWeldSlotsFullMessage) + "D25");
}

// A wall entry of 1 piece, A 2: slit blocks give slit pieces by type and sums per name, an empty
// name summed as "*"; no row but the header and no total.
TEST_F(OptionRowsTest, TheSlitBlocksOfAWallEntryGiveSlitLengths) {
    r.w->CalcType = kMemberWall;
    auto e = Entry("W1", 1, 2, 2);
    e->A = 2;
    e->Memo.Set("m");
    e->Categories = {0, 11, 0, 0, 12, 11, 12, 0, 0, 0};
    e->SlitNames[1].Set("S1H");
    e->SlitNames[5].Set("S2H");
    auto put = [&](std::size_t block, std::size_t row, const char* formula, const char* multiplier) {
        e->Blocks[block][row].Formula.Set(formula);
        e->Blocks[block][row].Multiplier.Set(multiplier);
    };
    put(1, 0, "a", "1");
    put(1, 1, "1", "1");
    put(4, 0, "0.5", "2");
    put(5, 0, "3", "1");
    put(6, 0, "0", "1");  // nothing: dropped
    const auto& rows = Run({*e});
    EXPECT_EQ(rows.size(), 1u);

    struct Piece {
        const char* slit;
        float length;
        int32_t direction;
    };
    const std::vector<Piece> expected{{"S1H", 2, 1}, {"S1H", 1, 1}, {"S2H", 3, 1}, {"", 1, 2}};
    const auto& pieces = r.w->WallSlitLengthList;
    ASSERT_EQ(pieces.size(), expected.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i].SlitName.Text(), expected[i].slit);
        EXPECT_EQ(pieces[i].WallName.Text(), "W1");
        EXPECT_FLOAT_EQ(pieces[i].Length, expected[i].length);
        EXPECT_EQ(pieces[i].Direction, expected[i].direction);
    }
    ASSERT_EQ(r.w->WallSlitDetailList.size(), 1u);
    const WallSlitDetailRecord& d = r.w->WallSlitDetailList[0];
    EXPECT_EQ(d.Label.Text(), "m");
    EXPECT_EQ(d.WallName.Text(), "W1");
    EXPECT_EQ(d.HSlitNames[0].Text(), "S1H");
    EXPECT_FLOAT_EQ(d.HSlitLengths[0], 3);
    EXPECT_EQ(d.HSlitNames[1].Text(), "S2H");
    EXPECT_FLOAT_EQ(d.HSlitLengths[1], 3);
    EXPECT_TRUE(d.HSlitNames[2].Empty());
    EXPECT_EQ(d.VSlitNames[0].Text(), "*");
    EXPECT_FLOAT_EQ(d.VSlitLengths[0], 1);
    EXPECT_EQ(Total("W1").Q.Pieces, 1);
    EXPECT_TRUE(Total("W1").Q.Earthwork[0].Empty());
}

// Concrete choice 0: the floor's type of the kind the member type and the entry's name give.
TEST_F(OptionRowsTest, TheFloorsConcreteTypeFollowsTheMemberKindOfTheEntry) {
    struct Case {
        int32_t type;
        const char* name;
        ShiyoKind kind;
    };
    for (const Case& c :
         {Case{kMemberGirder, "FG1", ShiyoKind::GroundBeam},
          Case{kMemberGirder, "fg1", ShiyoKind::GroundBeam}, Case{kMemberGirder, "G1", ShiyoKind::Beam},
          Case{kMemberSlab, "DS1", ShiyoKind::Doma}, Case{kMemberSlab, "S1", ShiyoKind::Slab},
          Case{kMemberFooting, "F1", ShiyoKind::Footing}, Case{kMemberZatsu3, "X1", ShiyoKind::Wall}}) {
        SCOPED_TRACE(c.name);
        *types = ShiyoTypeRecord{};
        types->ConcreteNames[7] = "Fc36";
        types->ConcreteTypeOf(c.kind, 2) = 7;
        r.w->CalcType = c.type;
        r.w->Level1List.clear();
        r.w->TotalList.clear();
        auto e = Entry(c.name, 1, 2, 2);
        SetRow(e->Concrete[0], 0, "1", "1");
        const auto& rows = Run({*e});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].Kind.Text(), "Fc36");
        EXPECT_EQ(Total(c.name).Q.Concrete[7].Text(), "1.00");
    }
}

}  // namespace
}  // namespace tesk
