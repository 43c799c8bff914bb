#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/app/TougouNew.h"
#include "core/base/Files.h"
#include "core/calc/CalcOptRecords.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/project/HeadData.h"
#include "core/project/InputDefaults.h"
#include "core/state/ProjectState.h"
#include "support/FullDisk.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::CountInFile;
using test::CountTable;
using test::Images;
using test::PatternRecord;

std::string Int32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

std::string OptCounts(std::initializer_list<std::pair<int, int32_t>> counts) {
    std::array<int32_t, kOptMemberTypes> c{};
    for (auto [type, n] : counts) c[static_cast<std::size_t>(type - 1)] = n;
    return OptCountsImage(c);
}

// The open project has 4 floors (1 basement); the source `floors` floors.
class TougouNewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int f = 1; f <= 4; ++f)
            Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";
        WriteSourceHeader(4);
        messages.Answer({MsgResult::Yes});
    }
    void WriteSourceHeader(int32_t above, int32_t below = 1) {
        ProjectHeaderRecord h;
        h.FloorsBelow = below;
        h.FloorsAbove = above - below - 1;
        h.PenthouseFloors = 0;
        source.Write(kHeaderFile, RecordImage(h));
    }
    // Ticks the items of one list by the user's clicks.
    void Tick(MergeList list, std::initializer_list<int32_t> items) {
        for (int32_t i : items) ClickMergeTick(ticks, list, i, true);
    }
    bool Run() { return RunMerge(ticks, source.Path(), work.Path()); }

    test::ListGlobals globals{4, 1};
    test::TempDir source, work;
    test::ScriptedMessages messages;
    MergeTicks ticks = NewMergeTicks(4);
};

TEST_F(TougouNewTest, ItemsFollowTheFloorsOfTheOpenProject) {
    EXPECT_EQ(MergeListItems(MergeList::Fsz, 4), (std::vector<std::string>{"全階", "1F", "2F", "3F", "4F"}));
    EXPECT_EQ(MergeListItems(MergeList::CList, 4), (std::vector<std::string>{"2F", "3F", "4F"}));
    EXPECT_EQ(MergeListItems(MergeList::GList, 4).size(), 4u);
    EXPECT_EQ(MergeListItems(MergeList::Opt, 4).size(), 12u);
    EXPECT_EQ(MergeListItems(MergeList::Extra, 4).front(), "入力初期値");
    for (const auto& items : ticks.Items)
        for (bool t : items) EXPECT_FALSE(t);
}

TEST_F(TougouNewTest, TickRulesTieTheListsTogether) {
    Tick(MergeList::Fsz, {0});
    EXPECT_EQ(ticks[MergeList::Fsz], std::vector<bool>(5, true));
    ClickMergeTick(ticks, MergeList::Fsz, 2, false);
    EXPECT_EQ(ticks[MergeList::Fsz], (std::vector<bool>{false, true, false, true, true}));

    Tick(MergeList::List, {0});
    EXPECT_EQ(ticks[MergeList::List], std::vector<bool>(7, true));
    EXPECT_EQ(ticks[MergeList::CList], std::vector<bool>(3, true));
    EXPECT_EQ(ticks[MergeList::GList], std::vector<bool>(4, true));
    ClickMergeTick(ticks, MergeList::CList, 1, false);  // floor 3 left out
    EXPECT_FALSE(ticks[MergeList::List][2]);
    EXPECT_FALSE(ticks[MergeList::List][0]);
    EXPECT_TRUE(ticks[MergeList::List][3]);

    const MergeChoices c = ReadMergeChoices(ticks, 4);
    EXPECT_EQ(c.MergePlanFloors[0], 1);
    EXPECT_EQ(c.MergePlanFloors[2], 0);
    EXPECT_EQ(c.MergeListKinds[2][2], 1);  // item f - 2 is floor f
    EXPECT_EQ(c.MergeListKinds[2][3], 0);
    EXPECT_EQ(c.MergeListKinds[2][0], 1);  // some floors still chosen
    EXPECT_EQ(c.MergeListKinds[3][1], 1);  // item f - 1 is floor f

    Tick(MergeList::Opt, {0});
    EXPECT_EQ(ReadMergeChoices(ticks, 4).MergeOptKinds[11], 1);
    ClearMergeTicks(ticks);
    const MergeChoices none = ReadMergeChoices(ticks, 4);
    EXPECT_EQ(none.MergePlanFloors[0], 0);
    EXPECT_EQ(none.MergeListKinds[2][0], 0);
    EXPECT_EQ(none.MergeOptKinds[11], 0);
}

// Each refusal stops before anything is written.
TEST_F(TougouNewTest, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        MsgResult answer;
        int header;  // 0: none, 1: 4 floors, 2: 101 floors, 3: damaged
        bool sameFolder;
        const char* message;
    };
    const Case cases[] = {
        {"cancelled", MsgResult::Cancel, 1, false, kMergeCancelled},
        {"same folder", MsgResult::Yes, 1, true, kMergeSameFolder},
        {"no project", MsgResult::Yes, 0, false, kMergeNoProject},
        {"too many floors", MsgResult::Yes, 2, false, kMergeTooManyFloors},
        {"damaged header", MsgResult::Yes, 3, false, kMergeSourceBroken},
    };
    for (const auto& c : cases) {
        test::TempDir src, dst;
        test::ScriptedMessages m;
        m.Answer({c.answer});
        ProjectHeaderRecord h;
        h.FloorsAbove = c.header == 2 ? 100 : 3;
        if (c.header == 1 || c.header == 2) src.Write(kHeaderFile, RecordImage(h));
        if (c.header == 3) src.Write(kHeaderFile, RecordImage(h).substr(0, 50));
        src.Write(kFootingLstFile, RecordImage(PatternRecord<FootingLstRecord>(1, "F9")));
        src.Write(kSecNumFile, CountTable({{0, 1}}));
        MergeTicks t = NewMergeTicks(4);
        ClickMergeTick(t, MergeList::List, 1, true);
        EXPECT_FALSE(RunMerge(t, c.sameFolder ? dst.Path() : src.Path(), dst.Path())) << c.what;
        EXPECT_NE(m.LastText().find(c.message), std::string::npos) << c.what << ": " << m.LastText();
        EXPECT_TRUE(std::filesystem::is_empty(dst.Path())) << c.what;
    }
}

TEST_F(TougouNewTest, ListsReplaceTheChosenKindsAndFloorsOnly) {
    WriteSourceHeader(3);  // one floor fewer than the open project
    // Source: two footings, columns on floors 2 and 3, girders on floor 1; no slab list.
    source.Write(kSecNumFile, CountTable({{0, 2}, {2, 1}, {3, 1}, {101, 1}}));
    const std::vector<FootingLstRecord> srcFootings{PatternRecord<FootingLstRecord>(1, "F8"),
                                                    PatternRecord<FootingLstRecord>(2, "F9")};
    source.Write(kFootingLstFile, Images(srcFootings));
    source.Write(kColumnLstFile, RecordImage(PatternRecord<ColumnLstRecord>(3, "C8")) +
                                     RecordImage(PatternRecord<ColumnLstRecord>(4, "C9")));
    source.Write(kGirderLstFile, RecordImage(PatternRecord<GirderLstRecord>(5, "G9")));
    // Work: one footing, a column on floors 2 and 3, a girder on floor 4, one slab.
    work.Write(kSecNumFile, CountTable({{0, 1}, {2, 1}, {3, 1}, {104, 1}, {202, 1}}));
    work.Write(kFootingLstFile, RecordImage(PatternRecord<FootingLstRecord>(6, "F1")));
    work.Write(kColumnLstFile, RecordImage(PatternRecord<ColumnLstRecord>(7, "C1")) +
                                   RecordImage(PatternRecord<ColumnLstRecord>(8, "C2")));
    work.Write(kGirderLstFile, RecordImage(PatternRecord<GirderLstRecord>(9, "G1")));
    const std::string slab = RecordImage(PatternRecord<SlabLstRecord>(10, "S1"));
    work.Write(kSlabLstFile, slab);

    Tick(MergeList::List, {1, 5});   // footings, slabs
    Tick(MergeList::CList, {1});     // columns of floor 3 only
    Tick(MergeList::GList, {0, 3});  // girders of floors 1 and 4
    ASSERT_TRUE(Run());
    EXPECT_EQ(messages.LastText(), kMergeDone);

    LstData back;
    ASSERT_TRUE(ReadLstData(back, work.Path(), kLstFooting));
    EXPECT_EQ(Images(back.Footings), Images(srcFootings));
    ASSERT_TRUE(ReadLstData(back, work.Path(), kLstColumn));
    ASSERT_EQ(back.Columns[2].size(), 1u);
    EXPECT_EQ(back.Columns[2][0].Name.text, "C1");  // not chosen: as it was
    ASSERT_EQ(back.Columns[3].size(), 1u);
    EXPECT_EQ(back.Columns[3][0].Name.text, "C9");
    ASSERT_TRUE(ReadLstData(back, work.Path(), kLstGirder));
    ASSERT_EQ(back.Girders[1].size(), 1u);
    EXPECT_EQ(back.Girders[1][0].Name.text, "G9");
    EXPECT_EQ(back.Nunos[1][0].Name.text, "なし");
    EXPECT_TRUE(back.Girders[4].empty());  // beyond the source's floors: empty
    // The source has no slab list: the open project's slabs and their count stay.
    EXPECT_EQ(work.Read(kSlabLstFile), slab);
    const std::string table = work.Read(kSecNumFile);
    EXPECT_EQ(CountInFile(table, 0), 2);
    EXPECT_EQ(CountInFile(table, 3), 1);
    EXPECT_EQ(CountInFile(table, 101), 1);
    EXPECT_EQ(CountInFile(table, 104), 0);
    EXPECT_EQ(CountInFile(table, 202), 1);
}

TEST_F(TougouNewTest, BrokenSourceListIsNotTakenAndTheOtherStepsGoOn) {
    source.Write(kSecNumFile, CountTable({{0, 3}, {203, 1}}));  // three footings claimed, one there
    source.Write(kFootingLstFile, RecordImage(PatternRecord<FootingLstRecord>(1, "F9")));
    source.Write(kWallLstFile, RecordImage(PatternRecord<WallLstRecord>(2, "W9")));
    const std::string footing = RecordImage(PatternRecord<FootingLstRecord>(3, "F1"));
    work.Write(kFootingLstFile, footing);
    work.Write(kSecNumFile, CountTable({{0, 1}}));
    source.Write("ShiyoTypeNew.tes", "spec");
    Tick(MergeList::List, {1, 6});
    Tick(MergeList::Extra, {2});
    ASSERT_TRUE(Run());
    EXPECT_NE(messages.Texts().at(1).find(kLstDataBroken), std::string::npos);
    EXPECT_EQ(work.Read(kFootingLstFile), footing);
    EXPECT_EQ(CountInFile(work.Read(kSecNumFile), 0), 1);
    EXPECT_EQ(CountInFile(work.Read(kSecNumFile), 203), 1);
    EXPECT_EQ(work.Read("ShiyoTypeNew.tes"), "spec");
}

TEST_F(TougouNewTest, FormulasTakeTheChosenTypesAndKeepTheOthers) {
    const std::string girders(2 * OptEntryRecord::Size, '\x11');
    source.Write(kOptCountFile, OptCounts({{4, 2}, {8, 1}, {6, 5}}));
    source.Write(OptionFileOf(4), girders + "tail");  // only the counted records are taken
    source.Write(OptionFileOf(8), std::string(OptEntryRecord::Size, '\x22'));
    source.Write(OptionFileOf(6), std::string(OptEntryRecord::Size, '\x33'));  // 5 claimed
    source.Write("StepKind.tes", Int32(1) + std::string(604, '\x44'));
    // The open project has no count table: its footing entries count from their file.
    const std::string footings(3 * OptEntryRecord::Size, '\x55');
    work.Write(OptionFileOf(1), footings);
    const std::string slabs(OptEntryRecord::Size, '\x66');
    work.Write(OptionFileOf(6), slabs);
    Tick(MergeList::Opt, {4, 6, 8});
    ASSERT_TRUE(Run());
    EXPECT_EQ(work.Read(OptionFileOf(4)), girders);
    EXPECT_EQ(work.Read(OptionFileOf(1)), footings);
    EXPECT_EQ(work.Read(OptionFileOf(6)), slabs);  // the source's file is short: not taken
    EXPECT_EQ(work.Read("StepKind.tes"), Int32(1) + std::string(604, '\x44'));
    const auto counts = ReadOptCounts(work.Read(kOptCountFile));
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[3], 2);
    EXPECT_EQ(counts[5], 1);
    EXPECT_EQ(counts[7], 1);
    EXPECT_NE(messages.Texts().at(1).find(kMergeSourceBroken), std::string::npos);
}

TEST_F(TougouNewTest, MissingSourceDataIsNamed) {
    Tick(MergeList::List, {1});
    Tick(MergeList::Opt, {1});
    Tick(MergeList::Extra, {0, 1});
    ASSERT_TRUE(Run());
    const std::vector<std::string> expected{
        kMergeQuestion,
        kMergeNoLists,
        kMergeNoFormulas,
        "RangeMaxNew2のファイルがコピー元に存在しませんでした。",
        "ReinBarTypeNew2のファイルがコピー元に存在しませんでした。",
        "RangeBelowItemのファイルがコピー元に存在しませんでした。",
        kMergeNoOpenings,
        kMergeDone,
    };
    EXPECT_EQ(messages.Texts(), expected);
    // The defaults are written from memory all the same.
    EXPECT_TRUE(FileExistsNoCase(work.Path(), kRangeMaxFile));
    EXPECT_TRUE(FileExistsNoCase(work.Path(), kBelowItemFile));
}

TEST_F(TougouNewTest, OpeningsWithoutWallBeamsGetOneEmptyNameEach) {
    RecordWriter types;
    std::vector<TategRecord> five(5);
    for (int i = 0; i < 5; ++i) five[static_cast<std::size_t>(i)].Name = "AW" + std::to_string(i + 1);
    WriteList(types, five);
    source.Write(kTategFile, types.Bytes());
    Tick(MergeList::Extra, {1});
    ASSERT_TRUE(Run());
    EXPECT_EQ(work.Read(kTategFile), types.Bytes());
    const std::string names = work.Read(kTategWallGFile);
    ASSERT_EQ(names.size(), 4 + 5 * TategWallGName::Size);
    EXPECT_EQ(CountInFile(names, 0), 5);
    EXPECT_EQ(names.substr(4), std::string(5 * TategWallGName::Size, '\0'));
}

TEST_F(TougouNewTest, PlanFloorsAreCopiedWithTheProjectFiles) {
    WriteSourceHeader(3);
    for (int f = 1; f <= 4; ++f) {
        source.Write(FloorFileName("Fsz", f), "src" + std::to_string(f));
        source.Write(FloorFileName("ComplexGL", f), "gl" + std::to_string(f));
        work.Write(FloorFileName("Fsz", f), "own" + std::to_string(f));
    }
    source.Write("VEGrid.tes", "grid");
    source.Write("Grid.tes", "not taken");
    Tick(MergeList::Fsz, {1, 4});
    ASSERT_TRUE(Run());
    EXPECT_EQ(work.Read("Fsz1.tes"), "src1");
    EXPECT_EQ(work.Read("ComplexGL1.tes"), "gl1");
    EXPECT_EQ(work.Read("Fsz2.tes"), "own2");
    EXPECT_EQ(work.Read("Fsz4.tes"), "own4");  // the source has three floors
    EXPECT_FALSE(FileExistsNoCase(work.Path(), "ComplexGL4.tes"));
    EXPECT_EQ(work.Read("VEGrid.tes"), "grid");
    EXPECT_FALSE(FileExistsNoCase(work.Path(), "Grid.tes"));
}

// A file that cannot be written stops the whole merge, however late: the work folder and the
// defaults in memory stay as they were.
TEST_F(TougouNewTest, AFailedMergeChangesNothing) {
    Defaults().BarGradeNames[1] = "SD390";
    source.Write(kBarGradeFile, BarGradeImage());
    Defaults().BarGradeNames[1] = "SD295";
    source.Write(kSecNumFile, CountTable({{0, 1}}));
    source.Write(kFootingLstFile, RecordImage(PatternRecord<FootingLstRecord>(1, "F9")));
    source.Write("Fsz1.tes", std::string(100000, 's'));  // the plan, copied last, does not fit
    work.Write("Fsz1.tes", "own");
    Tick(MergeList::List, {1});
    Tick(MergeList::Extra, {0});
    Tick(MergeList::Fsz, {1});
    {
        test::FullDisk full(50000);
        EXPECT_FALSE(Run());
    }
    EXPECT_NE(messages.LastText().find(kMergeNotWritten), std::string::npos);
    EXPECT_EQ(Defaults().BarGradeNames[1], "SD295");
    EXPECT_EQ(work.Read("Fsz1.tes"), "own");
    EXPECT_FALSE(FileExistsNoCase(work.Path(), kFootingLstFile));
    EXPECT_FALSE(FileExistsNoCase(work.Path(), kBarGradeFile));
    std::vector<std::string> left;  // no temporary stays behind
    for (const auto& e : std::filesystem::directory_iterator(work.Path()))
        left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"Fsz1.tes"});
}

TEST_F(TougouNewTest, DefaultsComeFromTheSource) {
    Defaults().BarGradeNames[1] = "SD390";
    source.Write(kBarGradeFile, BarGradeImage());
    Defaults().BarGradeNames[1] = "SD295";
    Tick(MergeList::Extra, {0});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Defaults().BarGradeNames[1], "SD390");
    EXPECT_EQ(work.Read(kBarGradeFile), source.Read(kBarGradeFile));
}

}  // namespace
}  // namespace tesk
