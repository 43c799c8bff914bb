#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/calc/CalcFrame.h"
#include "core/state/ProjectState.h"
#include "support/CalcWorkFixture.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::TextAt;

struct ZatsuCase {
    int32_t type;
    const char* name;
    const char* prefix1;
    int32_t to1;
    const char* prefix2;
    int32_t to2;
    int32_t expected;
};

TEST(CalcFrameTest, MiscGroupFollowsThePrefixes) {
    const ZatsuCase cases[] = {
        {6, "s12", "S", 2, "", 0, 2},    // either case
        {6, "T1", "", 0, "T", 3, 3},     // the second pair alone routes too
        {6, "T1", "S", 0, "T", 3, 3},    // a first pair without a group is not set
        {6, "X1", "S", 1, "X", 2, 2},    // the first does not match, the second does
        {6, "SS1", "S", 1, "SS", 2, 1},  // the first wins
        {6, "A1", "S", 1, "T", 2, 0},    // neither matches
        {6, "S1", "S", 4, "", 0, 0},     // no such group
        {5, "S1", "S", 1, "S", 2, 0},    // pressure slabs are never routed
        {3, "S1", "S", 1, "S", 2, 0},    // nor any type but slabs and walls
        {6, "雑1", "雑", 1, "", 0, 1},   // double-byte prefix
        {6, "ア1", "ヂ", 1, "", 0, 0},   // trail bytes keep their case: 83 61 is not 83 41
        {6, "S", "SS", 1, "", 0, 0},     // a name shorter than the prefix
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZatsuOptionRecord z;
        z.SlabName1.Set(c.prefix1);
        z.SlabTo1 = c.to1;
        z.SlabName2.Set(c.prefix2);
        z.SlabTo2 = c.to2;
        EXPECT_EQ(IsMiscAggregated(c.type, c.name, z), c.expected);
        // Walls read the wall pairs only; a slab case holds for walls on those.
        EXPECT_EQ(IsMiscAggregated(7, c.name, z), 0);
        if (c.type != 6) continue;
        ZatsuOptionRecord walls;
        walls.WallName1 = z.SlabName1;
        walls.WallTo1 = z.SlabTo1;
        walls.WallName2 = z.SlabName2;
        walls.WallTo2 = z.SlabTo2;
        EXPECT_EQ(IsMiscAggregated(7, c.name, walls), c.expected);
        EXPECT_EQ(IsMiscAggregated(6, c.name, walls), 0);
    }
}

TEST(CalcFrameTest, MemoStartsWithItsPresetsOrEmpty) {
    auto w = std::make_unique<CalcWork>();
    w->MemoWork.Name.Set("X");
    w->MemoWork.BarValues[3].Set("9");
    InitMemoWork(*w);
    std::string expected(MemoBlock::Size, '\0');
    // The values of the concrete, formwork, 捨コン, 地業 and ラップルコンクリ lines and of the
    // seven below-member items.
    for (std::size_t at : {234, 16874, 33510, 33776, 33909, 34907, 34918, 34929, 34940, 34951, 34962, 34973})
        test::PutText(expected, at, "0.00");
    EXPECT_EQ(RecordImage(w->MemoWork), expected);

    ZeroMemoWork(*w);
    EXPECT_EQ(RecordImage(w->MemoWork), std::string(MemoBlock::Size, '\0'));
}

TEST(CalcFrameTest, FrameMemberEmptiesTheMemoOfSlabsWallsAndPressureSlabs) {
    auto w = std::make_unique<CalcWork>();
    for (int32_t type : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(type);
        w->CalcType = type;
        w->SubWork.ConcreteParts.Set("A1");
        std::string concrete;
        EXPECT_TRUE(FrameMember(*w, [&] { concrete = w->MemoWork.Concrete.Main.Value.Text(); }));
        EXPECT_EQ(concrete, type >= 5 ? "" : "0.00");
        EXPECT_TRUE(w->SubWork.ConcreteParts.Empty());
    }
}

TEST(CalcFrameTest, ResetKeepsSetupAndLists) {
    auto w = std::make_unique<CalcWork>();
    w->Member.MemberName = "C1";
    w->Member.RowNo = 12;
    w->Member.SizeX = 0.6f;
    w->Member.OutlinePoints[1][19] = 3;
    w->Member.OutlineCorners[2] = 0;
    w->Member.StripMeanLevel = 1;
    w->Setup.ShiyoKind = 3;
    w->Setup.LapText[2] = "40d";
    w->Setup.GasFromRow[9] = 5;
    w->MemoList.resize(1);
    ResetMemberWork(*w);
    EXPECT_EQ(w->Member.MemberName, "");
    EXPECT_EQ(w->Member.RowNo, 0);
    EXPECT_EQ(w->Member.SizeX, 0);
    EXPECT_EQ(w->Member.OutlinePoints[1][19], 9999);
    EXPECT_EQ(w->Member.OutlinePoints[0][0], 9999);
    EXPECT_EQ(w->Member.OutlineCorners[2], 5555);
    EXPECT_EQ(w->Member.StripMeanLevel, 0);
    EXPECT_EQ(w->Setup.ShiyoKind, 3);
    EXPECT_EQ(w->Setup.LapText[2], "40d");
    EXPECT_EQ(w->Setup.GasFromRow[9], 5);
    EXPECT_EQ(w->MemoList.size(), 1u);
}

TEST(CalcFrameTest, PrologueEmptiesEveryList) {
    auto w = std::make_unique<CalcWork>();
    w->TotalWork.Name.Set("T");
    w->MemoList.resize(1);
    w->SubList.resize(1);
    w->TotalList.resize(1);
    for (int n = 0; n < kMiscGroups; ++n) {
        w->ZMemoLists[n].resize(1);
        w->ZSubLists[n].resize(1);
        w->ZTotalLists[n].resize(1);
    }
    w->Level1List.resize(1);
    w->Level2List.resize(1);
    w->Level2ListFB.resize(1);
    w->Level2ListG.resize(1);
    w->Level2ListB.resize(1);
    w->Member.MemberPieces = 4;
    w->WallSlitLengthList.resize(1);
    w->WallSlitDetailList.resize(1);
    FramePrologue(*w);
    EXPECT_TRUE(w->WallSlitLengthList.empty() && w->WallSlitDetailList.empty());
    EXPECT_TRUE(w->TotalWork.Name.Empty());
    EXPECT_EQ(w->Member.MemberPieces, 0);
    EXPECT_TRUE(w->MemoList.empty() && w->SubList.empty() && w->TotalList.empty());
    for (int n = 0; n < kMiscGroups; ++n)
        EXPECT_TRUE(w->ZMemoLists[n].empty() && w->ZSubLists[n].empty() && w->ZTotalLists[n].empty());
    EXPECT_TRUE(w->Level1List.empty() && w->Level2List.empty() && w->Level2ListFB.empty() &&
                w->Level2ListG.empty() && w->Level2ListB.empty());
}

// The bar-count list goes with every engine's prologue; the special-spec bars only with the
// girders', the one engine that records them.
TEST(CalcFrameTest, PrologueEmptiesTheBarCountListsOfItsType) {
    struct Case {
        int32_t type;
        std::size_t specialSpecLeft;
    };
    const Case cases[] = {{kMemberGirder, 0}, {kMemberFooting, 1}, {kMemberWall, 1}, {kMemberZatsu1, 1}};
    for (const Case& c : cases) {
        auto w = std::make_unique<CalcWork>();
        w->CalcType = c.type;
        w->HonsuList.resize(2);
        w->SpecialSpecList.resize(1);
        FramePrologue(*w);
        EXPECT_TRUE(w->HonsuList.empty()) << c.type;
        EXPECT_EQ(w->SpecialSpecList.size(), c.specialSpecLeft) << c.type;
    }
}

// Closes one member of the name and pieces with the given amounts.
void Close(CalcWork& w, const CalcRunSettings& run, const std::string& name, int32_t pieces,
           const MemberAmounts& amounts) {
    w.Member.MemberName = name;
    w.Member.MemberPieces = pieces;
    ASSERT_TRUE(FrameMember(w, [&] {
        w.SubWork.ConcreteParts.Set(name);
        CloseMember(w, run, amounts);
    }));
}

// A total whose text holds no number is named with its member and keeps its text.
TEST(CalcFrameTest, ATotalTextWithoutANumberIsNamedAndKeepsItsValue) {
    test::ScriptedMessages messages;
    Building().FloorNames[2] = "2F";
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    w->CalcType = 3;
    w->CalcFloor = 2;
    auto a = std::make_unique<MemberAmounts>();
    a->Concrete[0] = 1.5f;
    a->Rebar[0] = 2;
    Close(*w, *run, "G1", 1, *a);
    w->TotalList[0].Q.Concrete[0].Set("1.5x");
    w->TotalList[0].Q.Rebar[0].Set("n");
    Close(*w, *run, "G1", 1, *a);
    ASSERT_EQ(w->TotalList.size(), 1u);
    EXPECT_EQ(w->TotalList[0].Q.Concrete[0].Text(), "1.5x");  // never "0.00" or the amount alone
    EXPECT_EQ(w->TotalList[0].Q.Rebar[0].Text(), "n");
    ASSERT_EQ(messages.shown.size(), 1u);  // once for the member
    EXPECT_EQ(messages.shown[0].text, std::string(kTotalTextMessage) + "\r階：2F　部材：G1\r1.5x");
}

// A sign before a negative figure reads as a plus; the text the engine wrote is not touched.
TEST(CalcFrameTest, EngineTextsReadADoubledMinusAsAPlus) {
    Building().FloorNames[1] = "基礎";
    auto w = std::make_unique<CalcWork>();
    w->CalcFloor = 1;
    w->Member.MemberName = "R1";
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"--10.44*1.45", 15.138},   // 10.44 x 1.45
        {"111.65--15.14", 126.79},  // 111.65 + 15.14
        {"-(--1.50*2)", -3},        // a doubled sign inside parentheses
        {"2*--3", 6},               // after an operator the two signs cancel
        {"3---2", 1},               // 3 - (-(-2))
        {"-0.76*4", -3.04},         // a single sign as it was
        {"1.20*0.30*2.50", 0.9},    // no sign at all
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EngineFormulaValue(*w, c.text), c.value, 1e-9) << c.text;
        EXPECT_EQ(w->Formula1.Text().find("--"), std::string::npos) << c.text;
    }
    EXPECT_EQ(w->EndNames.EndText(), "");
    // The evaluator keeps refusing the doubled sign in what a user types.
    double typed = 1;
    EXPECT_EQ(EvaluateFormula(w->Formula1, "--3", typed), FormulaOutcome::BadFormula);
}

// What still does not evaluate is worth 0 and named at the end of the run, once; a blank is no
// formula at all.
TEST(CalcFrameTest, EngineTextsThatDoNotEvaluateAreNamedForTheRunsEnd) {
    Building().FloorNames[2] = "1F";
    auto w = std::make_unique<CalcWork>();
    w->CalcFloor = 2;
    w->Member.MemberName = "F1";
    for (const char* text : {"1.20*", "2/0", "1.20*", "", "  "})
        EXPECT_EQ(EngineFormulaValue(*w, text), 0) << text;
    EXPECT_EQ(w->EndNames.EndText(), std::string(kUnevaluatedTextsHeading) +
                                         "\r\n　階：1F　部材：F1　式：1.20*\r\n　階：1F　部材：F1　式：2/0");
}

// A member whose concrete or formwork comes out below zero is named with its value; one at zero
// or above is not.
TEST(CalcFrameTest, AMemberBelowZeroIsNamedForTheRunsEnd) {
    Building().FloorNames[1] = "基礎";
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    w->CalcType = 3;
    w->CalcFloor = 1;
    auto a = std::make_unique<MemberAmounts>();
    a->Concrete[0] = -0.76f;
    a->Concrete[1] = 0.26f;  // -0.50 in all
    a->Formwork[0] = 2.0f;
    Close(*w, *run, "C1", 1, *a);
    auto b = std::make_unique<MemberAmounts>();
    b->Formwork[3] = -1.2f;
    Close(*w, *run, "C2", 1, *b);
    Close(*w, *run, "C3", 1, MemberAmounts{});
    auto c = std::make_unique<MemberAmounts>();
    c->Concrete[0] = 1.0f;
    c->Concrete[2] = -1.0f;  // nothing in all
    Close(*w, *run, "C4", 1, *c);
    EXPECT_EQ(w->EndNames.EndText(),
              std::string(kNegativeMembersHeading) +
                  "\r\n　階：基礎　部材：C1　コンクリート：-0.50\r\n　階：基礎　部材：C2　型枠：-1.20");
}

// A long list would run off the screen: ten lines of a heading, then how many more.
TEST(CalcFrameTest, TheRunsEndShowsTenLinesOfAHeadingAndCountsTheRest) {
    RunEndNames notes;
    for (int i = 1; i <= 12; ++i) notes.NameAtEnd("A", "a" + std::to_string(i));
    notes.NameAtEnd("A", "a1");  // once however often
    notes.NameAtEnd("B", "b1");
    std::string expected = "A";
    for (int i = 1; i <= 10; ++i) expected += "\r\n　a" + std::to_string(i);
    EXPECT_EQ(notes.EndText(), expected + "\r\n　ほか2件\r\nB\r\n　b1");
    notes.Clear();
    EXPECT_EQ(notes.EndText(), "");
}

TEST(CalcFrameTest, CloseMergesTheTotalsOfAName) {
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    w->CalcType = 3;
    auto a = std::make_unique<MemberAmounts>();
    a->Concrete[2] = 1.25f;
    a->Rebar[0] = 10;
    a->Welds[56] = 2;
    Close(*w, *run, "C1", 1, *a);
    auto b = std::make_unique<MemberAmounts>();
    b->Concrete[2] = 0.5f;
    b->Formwork[99] = 3.336f;
    b->Earthwork[9] = 1;
    b->Below[6] = 0.25f;
    Close(*w, *run, "C2", 1, *b);
    Close(*w, *run, "C1", 2, *b);
    Close(*w, *run, "c1", 1, *a);  // names are matched exactly

    ASSERT_EQ(w->MemoList.size(), 4u);
    EXPECT_EQ(w->MemoList[2].Name.Text(), "C1");
    EXPECT_EQ(w->SubList[3].ConcreteParts.Text(), "c1");
    ASSERT_EQ(w->TotalList.size(), 3u);
    const MemberTotalRecord& c1 = w->TotalList[0];
    EXPECT_EQ(c1.Name.Text(), "C1");
    EXPECT_EQ(c1.Q.Pieces, 3);
    EXPECT_EQ(c1.Q.Concrete[2].Text(), "1.75");
    EXPECT_EQ(c1.Q.Concrete[1].Text(), "0.00");
    EXPECT_EQ(c1.Q.Formwork[99].Text(), "3.34");  // raised at the second decimal
    EXPECT_EQ(c1.Q.Earthwork[9].Text(), "1.00");
    EXPECT_EQ(c1.Q.Rebar[0].Text(), "10.00");
    EXPECT_EQ(c1.Q.Welds[56].Text(), "2.00");
    EXPECT_EQ(c1.Q.Below[6].Text(), "0.25");
    EXPECT_EQ(w->TotalList[1].Name.Text(), "C2");
    EXPECT_EQ(w->TotalList[1].Q.Pieces, 1);
    EXPECT_EQ(w->TotalList[1].Q.Rebar[0].Text(), "0.00");
    EXPECT_EQ(w->TotalList[2].Name.Text(), "c1");
    EXPECT_EQ(RecordImage(w->TotalWork), RecordImage(w->TotalList[2]));
}

TEST(CalcFrameTest, RoutedMembersCloseIntoTheirGroup) {
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    run->Zatsu.SlabName1.Set("Z");
    run->Zatsu.SlabTo1 = 2;
    w->CalcType = 6;
    auto a = std::make_unique<MemberAmounts>();
    a->Concrete[0] = 1;
    Close(*w, *run, "Z1", 1, *a);
    Close(*w, *run, "S1", 1, *a);
    Close(*w, *run, "Z1", 1, *a);
    ASSERT_EQ(w->ZMemoLists[1].size(), 2u);
    ASSERT_EQ(w->ZSubLists[1].size(), 2u);
    ASSERT_EQ(w->ZTotalLists[1].size(), 1u);
    EXPECT_EQ(w->ZTotalLists[1][0].Q.Pieces, 2);
    EXPECT_EQ(w->ZTotalLists[1][0].Q.Concrete[0].Text(), "2.00");
    EXPECT_EQ(RecordImage(w->MiscGroupTotals), RecordImage(w->ZTotalLists[1][0]));
    ASSERT_EQ(w->MemoList.size(), 1u);
    EXPECT_EQ(w->MemoList[0].Name.Text(), "S1");
    ASSERT_EQ(w->TotalList.size(), 1u);
    EXPECT_TRUE(w->ZMemoLists[0].empty() && w->ZMemoLists[2].empty());
}

TEST(CalcFrameTest, BarRowsPastTheLastStopTheMemberUnclosed) {
    test::ScriptedMessages messages;
    Building().FloorNames[2] = "1F";
    auto w = std::make_unique<CalcWork>();
    auto run = std::make_unique<CalcRunSettings>();
    w->CalcType = 3;
    w->CalcFloor = 2;
    w->Member.MemberName = "C7";
    w->Member.MemberPieces = 1;
    bool closed = false;
    const bool done = FrameMember(*w, [&] {
        w->Member.RowNo = 149;
        WriteBarRow(*w, {"主筋", "D22", "3.5+40d*1", "=3.5*4*1", "1", "14.00"});
        WriteBarRow(*w, {"帯筋", "D10", "1.2", "=1.2*10*1", "", "12.00"});
        WriteBarRow(*w, {"X", "D10", "1", "=1", "", "1.00"});
        closed = true;
        CloseMember(*w, *run, MemberAmounts{});
    });
    EXPECT_FALSE(done);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(w->MemoList.empty());
    EXPECT_TRUE(w->TotalList.empty());
    EXPECT_EQ(w->Member.RowNo, 151);
    const std::string memo = RecordImage(w->MemoWork);
    // Row 149, then the last row 150.
    EXPECT_EQ(SjisToUtf8(TextAt(memo, 35649 + 21 * 149)), "主筋");
    EXPECT_EQ(TextAt(memo, 38820 + 5 * 149), "D22");
    EXPECT_EQ(TextAt(memo, 39575 + 101 * 149), "3.5+40d*1");
    EXPECT_EQ(TextAt(memo, 54826 + 21 * 149), "=3.5*4*1");
    EXPECT_EQ(TextAt(memo, 57997 + 11 * 149), "1");
    EXPECT_EQ(TextAt(memo, 59658 + 11 * 149), "14.00");
    EXPECT_EQ(TextAt(memo, 59658 + 11 * 150), "12.00");
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    EXPECT_NE(text.find("1F"), std::string::npos) << text;
    EXPECT_NE(text.find("C7"), std::string::npos) << text;
}

TEST(CalcFrameTest, StairsWriteTheirBuzaiFileAfterTheOptions) {
    test::CalcWorkRun calc(8, 2);
    auto& [dir, w, run] = calc;
    w->Member.MemberName = "keep";
    w->SubList.resize(1);
    w->MemoList.resize(1);
    w->TotalList.push_back(test::TotalOf("OLD"));
    StairFrame(*w, *run, [](CalcWork& work) {
        work.Level1List.emplace_back().ItemName.Set("階段1");
        work.TotalList.push_back(test::TotalOf("K1"));
    });
    EXPECT_EQ(test::Level2Names(dir.Read("STR-Level2_2.tes")), std::vector<std::string>{"K1"});
    EXPECT_EQ(dir.Read("STRBuzai_2.tes"), dir.Read("STR-Level2_2.tes"));
    const std::string level1 = dir.Read("STR-Level1_2.tes");
    ASSERT_EQ(level1.size(), 4 + Level1Record::Size);
    EXPECT_EQ(SjisToUtf8(TextAt(level1, 4 + 36)), "階段1");
    EXPECT_FALSE(std::filesystem::exists(dir / "STR-Sub_2.tes"));
    EXPECT_EQ(w->Member.MemberName, "keep");
    EXPECT_EQ(w->SubList.size(), 1u);
}

// Slabs and walls of floor 2 route into group 1; its engine reads them back from their files.
TEST(CalcFrameTest, MiscGroupsReadWhatTheSlabsAndWallsLeftThem) {
    test::ScriptedMessages messages;
    test::CalcWorkRun calc(6, 2);
    auto& [dir, w, run] = calc;
    run->Zatsu.SlabName1.Set("Z");
    run->Zatsu.SlabTo1 = 1;
    run->Zatsu.WallName1.Set("Z");
    run->Zatsu.WallTo1 = 1;
    auto amounts = std::make_unique<MemberAmounts>();
    amounts->Concrete[0] = 1;
    const std::pair<int32_t, std::vector<std::string>> floors[] = {{6, {"ZS1", "S1"}}, {7, {"ZW1"}}};
    for (const auto& [type, names] : floors) {
        w->CalcType = type;
        FramePrologue(*w);
        for (const std::string& name : names) Close(*w, *run, name, 1, *amounts);
        FrameEpilogue(*w, *run, nullptr);
    }
    EXPECT_EQ(test::Level2Names(dir.Read("S-Level2_2.tes")), std::vector<std::string>{"S1"});

    w->CalcType = 9;
    MiscGroupFrame(*w, *run, nullptr);
    ASSERT_EQ(w->MemoList.size(), 2u);
    EXPECT_EQ(w->MemoList[0].Name.Text(), "ZS1");
    EXPECT_EQ(w->MemoList[1].Name.Text(), "ZW1");
    ASSERT_EQ(w->SubList.size(), 2u);
    EXPECT_EQ(w->SubList[1].ConcreteParts.Text(), "ZW1");
    const std::vector<std::string> both{"ZS1", "ZW1"};
    EXPECT_EQ(test::Level2Names(dir.Read("Z1-Level2_2.tes")), both);
    EXPECT_EQ(test::Level2Names(dir.Read("Z1Buzai_2.tes")), both);
    EXPECT_EQ(dir.Read("Z1-Sub_2.tes").substr(0, 4), test::Int32(2));
    EXPECT_EQ(dir.Read("Z1-Level1_2.tes").substr(0, 4), test::Int32(2));  // the two headers

    // Group 2 got nothing; a damaged file is named and adds nothing.
    w->CalcType = 10;
    MiscGroupFrame(*w, *run, nullptr);
    EXPECT_TRUE(w->MemoList.empty() && w->TotalList.empty());
    w->CalcType = 9;
    std::string broken = test::Int32(3) + std::string(100, 'x');
    test::WriteFile(dir / "W-Level2Z1_2.tes", broken);
    MiscGroupFrame(*w, *run, nullptr);
    EXPECT_EQ(w->MemoList.size(), 2u);
    ASSERT_EQ(w->TotalList.size(), 1u);
    EXPECT_EQ(w->TotalList[0].Name.Text(), "ZS1");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(kResultBrokenMessage) + "\rW-Level2Z1_2.tes");
}

}  // namespace
}  // namespace tesk
