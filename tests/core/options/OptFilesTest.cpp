#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/CalcOptions.h"
#include "core/options/OptCalSub.h"
#include "core/options/OptCalWindow.h"
#include "core/options/OptEntry.h"
#include "support/FullDisk.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::Int32;
using test::PutText;

TEST(OptSectionRecordTest, EveryByteSurvivesAReadAndAWrite) {
    test::ExpectExactImage<SectionBarRow>(36, 3);
    test::ExpectExactImage<StepKindRecord>(604, 4);
    test::ExpectExactImage<ParaKindRecord>(248, 5);
    test::ExpectExactImage<BalconyKindRecord>(476, 6);
}

TEST(OptSectionRecordTest, TheFieldsAreReadFromTheirOffsets) {
    std::string b(StepKindRecord::Size, '\0');
    PutText(b, 0, "ST1");
    b.replace(8, 4, test::Float32(0.15f));
    b.replace(28, 4, test::Float32(1.2f));
    b.replace(52, 4, test::Float32(3.5f));
    b.replace(56, 4, Int32(12));
    b.replace(60, 4, Int32(2));
    const std::size_t last = 64 + 36 * 14;  // bar row 15
    b.replace(last, 4, Int32(3));
    b.replace(last + 4, 4, Int32(4));
    b.replace(last + 8, 4, Int32(200));
    b[last + 16] = 1;
    b.replace(last + 20, 4, Int32(2));
    PutText(b, last + 24, "40d");
    PutText(b, last + 30, "25d");
    const auto r = test::HeapFromBytes<StepKindRecord>(b);
    EXPECT_EQ(r->Name.Text(), "ST1");
    EXPECT_EQ(r->StepSlabThick, 0.15f);
    EXPECT_EQ(r->StairWidth, 1.2f);
    EXPECT_EQ(r->RailLength, 3.5f);
    EXPECT_EQ(r->StepCount, 12);
    EXPECT_EQ(r->StringerFaces, 2);
    const SectionBarRow& bar = r->Bars[14];
    EXPECT_EQ(bar.Dia1, 3);
    EXPECT_EQ(bar.Dia2, 4);
    EXPECT_EQ(bar.Count1, 200);
    EXPECT_EQ(bar.PitchMode, 1);
    EXPECT_EQ(bar.DiaCount, 2);
    EXPECT_EQ(bar.Anchor1.Text(), "40d");
    EXPECT_EQ(bar.Anchor2.Text(), "25d");

    std::string p(BalconyKindRecord::Size, '\0');
    p.replace(8 + 4 * 5, 4, test::Float32(0.9f));  // F
    p.replace(40, 4, test::Float32(1.5f));
    p.replace(44 + 36 * 11, 4, Int32(7));
    const auto balcony = test::HeapFromBytes<BalconyKindRecord>(p);
    EXPECT_EQ(balcony->Sizes[5], 0.9f);
    EXPECT_EQ(balcony->WallOpeningArea, 1.5f);
    EXPECT_EQ(balcony->Bars[11].Dia1, 7);
}

TEST(OptEntryRecordTest, TheSectionLinkAndTheRowMemosHaveTheirOffsets) {
    std::string b(OptEntryRecord::Size, '\0');
    b.replace(0, 4, Int32(2));
    b.replace(4, 4, Int32(9999));
    PutText(b, 160 + 30, "12/4");
    PutText(b, 160 + 46, "壁");
    PutText(b, 2560 + 60, "memo");
    const auto e = test::HeapFromBytes<OptEntryRecord>(b);
    EXPECT_EQ(e->SectionKind, 2);
    EXPECT_EQ(e->SectionIndex, 9999);
    EXPECT_EQ(e->Concrete[0].Multiplier.Text(), "12/4");
    EXPECT_EQ(e->Concrete[0].Memo.Sjis(), "壁");
    EXPECT_EQ(e->Rebar[0].Memo.Text(), "memo");
}

OptEntryRecord Entry(const std::string& name, int32_t multiplier) {
    OptEntryRecord e;
    e.Name.Set(name);
    e.Multiplier = multiplier;
    e.SectionIndex = kSectionNone;
    return e;
}

std::string Entries(std::initializer_list<int32_t> multipliers) {
    std::vector<OptEntryRecord> list;
    for (const int32_t m : multipliers) list.push_back(Entry("E" + std::to_string(m), m));
    return OptEntriesImage(list);
}

class OptFilesTest : public ::testing::Test {
  protected:
    OptCalState State(int32_t type) const {
        OptCalState s;
        s.WorkDir = dir.Path();
        s.CurMemberType = type;
        return s;
    }
    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(OptFilesTest, AGroupIsSavedWithItsSectionsAndReadBackByteForByte) {
    OptCalState s = State(10);
    s.EntryCounts[0] = 4;  // footings, as read: kept
    s.Entries = {Entry("P1", 2), Entry("P2", 1)};
    s.Entries[1].SectionKind = 2;
    s.Entries[1].SectionIndex = 0;
    s.ParapetSections.resize(1);
    s.ParapetSections[0].Name.Set("P2");
    s.ParapetSections[0].SizeA = 0.15f;
    s.StairSections.resize(2);
    ASSERT_TRUE(WriteOptionFiles(s));
    EXPECT_TRUE(messages.shown.empty());

    // Counts: footings 4 as read, group 2 (type 10) the two written.
    std::string counts;
    for (int t = 1; t <= 11; ++t) counts += Int32(t == 1 ? 4 : t == 10 ? 2 : 0);
    EXPECT_EQ(dir.Read("OptSecNumNew2.tes"), counts);
    EXPECT_EQ(dir.Read("Zatu2OptNew2.tes"), OptEntriesImage(s.Entries));
    EXPECT_EQ(dir.Read("ParaKindV2.tes").size(), 4u + 248u);
    EXPECT_EQ(dir.Read("BalconyKindV2.tes"), Int32(0));  // the count also when 0
    EXPECT_EQ(dir.Read("StepKind.tes").size(), 4u + 2 * 604u);
    EXPECT_FALSE(std::filesystem::exists(dir / "ParaKindV1.tes"));

    const std::string saved = dir.Read("Zatu2OptNew2.tes");
    OptCalState r = State(10);
    ASSERT_TRUE(ReadOptionFiles(r));
    EXPECT_EQ(r.EntryCounts[0], 4);
    EXPECT_EQ(CurrentEntryCount(r), 2);
    ASSERT_EQ(r.Entries.size(), 2u);
    EXPECT_EQ(r.Entries[1].Name.Text(), "P2");
    ASSERT_EQ(r.ParapetSections.size(), 1u);
    EXPECT_EQ(r.ParapetSections[0].SizeA, 0.15f);
    EXPECT_EQ(r.StairSections.size(), 2u);
    EXPECT_TRUE(r.BalconySections.empty());
    ASSERT_TRUE(WriteOptionFiles(r));
    EXPECT_EQ(dir.Read("Zatu2OptNew2.tes"), saved);
}

TEST_F(OptFilesTest, NoEntriesWriteAnEmptyFileAndAZeroCount) {
    OptCalState s = State(4);
    s.EntryCounts[3] = 5;
    ASSERT_TRUE(WriteOptionFiles(s));
    EXPECT_TRUE(std::filesystem::exists(dir / "GirderOptNew2.tes"));
    EXPECT_EQ(dir.Read("GirderOptNew2.tes"), "");
    EXPECT_EQ(s.EntryCounts[3], 0);
    EXPECT_EQ(CurrentEntryCount(State(0)), 0);
}

// With no count table, each type counts the whole records of its entry file: a save of
// another type then keeps them instead of writing 0 for every type.
TEST_F(OptFilesTest, WithoutTheCountTableTheEntryFilesGiveTheCounts) {
    dir.Write("GirderOptNew2.tes", Entries({1, 2, 3}) + std::string(100, 'x'));  // a torn tail
    dir.Write("FootingOptNew2.tes", Entries({5}));
    OptCalState s = State(4);
    ASSERT_TRUE(ReadOptionFiles(s));
    ASSERT_EQ(s.Entries.size(), 3u);
    EXPECT_EQ(s.Entries[2].Multiplier, 3);

    OptCalState other = State(3);
    ASSERT_TRUE(ReadOptionFiles(other));
    ASSERT_TRUE(WriteOptionFiles(other));
    const std::string table = dir.Read("OptSecNumNew2.tes");
    EXPECT_EQ(test::ValueAt<int32_t>(table, 0), 1);   // footings
    EXPECT_EQ(test::ValueAt<int32_t>(table, 12), 3);  // girders
}

// Counts beyond the bytes: the whole records are read and the file is named.
TEST_F(OptFilesTest, AFileShorterThanItsCountKeepsItsWholeRecordsAndIsNamed) {
    std::string counts;
    for (int t = 1; t <= 11; ++t) counts += Int32(t == 9 ? 3 : 0);
    dir.Write("OptSecNumNew2.tes", counts);
    dir.Write("Zatu1OptNew2.tes", Entries({1, 2}) + std::string(10, '\0'));
    dir.Write("ParaKindV1.tes", Int32(2) + std::string(248 + 100, '\0'));
    dir.Write("BalconyKindV1.tes", Int32(-1));
    dir.Write("StepKind.tes", "ab");
    OptCalState s = State(9);
    EXPECT_FALSE(ReadOptionFiles(s));
    EXPECT_EQ(s.Entries.size(), 2u);
    EXPECT_EQ(s.ParapetSections.size(), 1u);
    EXPECT_TRUE(s.BalconySections.empty());
    EXPECT_TRUE(s.StairSections.empty());
    ASSERT_EQ(messages.shown.size(), 4u);
    const char* named[] = {"Zatu1OptNew2.tes", "ParaKindV1.tes", "BalconyKindV1.tes", "StepKind.tes"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(messages.shown[i].text, std::string("計算式データが壊れています。\r\n") + named[i]);
}

TEST_F(OptFilesTest, ABrokenCountTableIsNamedAndTheEntryFilesCount) {
    dir.Write("OptSecNumNew2.tes", Int32(1));
    dir.Write("FootingOptNew2.tes", Entries({7, 8}));
    OptCalState s = State(1);
    EXPECT_FALSE(ReadOptionFiles(s));
    EXPECT_EQ(s.Entries.size(), 2u);
    EXPECT_EQ(messages.LastText(), "計算式データが壊れています。\r\nOptSecNumNew2.tes");
}

std::string Table(int32_t type, int32_t count) {
    std::string table;
    for (int32_t t = 1; t <= 11; ++t) table += Int32(t == type ? count : 0);
    return table;
}

std::string Sections(int32_t count, std::size_t size, int32_t records) {
    return Int32(count) + std::string(size * static_cast<std::size_t>(records), '\0');
}

// Bytes `at` of `bytes` become the real `v`.
std::string WithReal(std::string bytes, std::size_t at, float v) {
    return bytes.replace(at, 4, test::Float32(v));
}

std::map<std::string, std::string> FilesOf(const test::TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
        files[f.path().filename().string()] = dir.Read(f.path().filename().string());
    return files;
}

// Each damaged or missing file is named; what was whole before the damage is held, and neither
// the save of a type switch nor of the close writes anything back.
TEST_F(OptFilesTest, ADamagedFileIsNamedKeepsWhatWasWholeAndIsNeverWrittenBack) {
    const std::string broken = std::string(kOptDataBroken) + "\r\n";
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int32_t type;
        std::vector<std::pair<const char*, std::string>> files;
        std::string message;
        std::size_t entries, sections;  // the parapets of a group, else the stairs
    };
    const std::vector<Case> cases{
        {"NaN in A of the second footing",
         1,
         {{"OptSecNumNew2.tes", Table(1, 2)},
          {"FootingOptNew2.tes", WithReal(Entries({1, 2}), 9492 + 28, nan)}},
         broken + "FootingOptNew2.tes",
         1,
         0},
        {"infinity in a parapet section",
         9,
         {{"OptSecNumNew2.tes", Table(9, 1)},
          {"Zatu1OptNew2.tes", Entries({1})},
          {"ParaKindV1.tes", WithReal(Sections(2, 248, 2), 4 + 248 + 8, inf)}},
         broken + "ParaKindV1.tes",
         1,
         1},
        {"NaN in a stair section",
         8,
         {{"StepKind.tes", WithReal(Sections(3, 604, 3), 4 + 604 * 2 + 28, -nan)}},
         broken + "StepKind.tes",
         0,
         2},
        {"a parapet count of -1 before a whole record",
         9,
         {{"ParaKindV1.tes", Sections(-1, 248, 1)}},
         broken + "ParaKindV1.tes",
         0,
         0},
        {"a stair count of 0 before two records",
         1,
         {{"StepKind.tes", Sections(0, 604, 2)}},
         broken + "StepKind.tes",
         0,
         0},
        {"two footings counted and no footing file",
         1,
         {{"OptSecNumNew2.tes", Table(1, 2)}},
         std::string(kOptFileMissing) + "\r\nFootingOptNew2.tes",
         0,
         0},
        {"a multiplier of 2^31 - 1",
         1,
         {{"OptSecNumNew2.tes", Table(1, 3)}, {"FootingOptNew2.tes", Entries({1, 2147483647, 3})}},
         std::string(kOptValueOutOfRange) + "\r\nFootingOptNew2.tes\r\nE21474 倍数 2147483647",
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir folder;
        test::ScriptedMessages shown;
        for (const auto& [name, bytes] : c.files) folder.Write(name, bytes);
        const auto before = FilesOf(folder);
        OptCalState s = State(c.type);
        s.WorkDir = folder.Path();
        EXPECT_FALSE(ReadOptionFiles(s));
        EXPECT_TRUE(s.ReadRefused);
        EXPECT_EQ(shown.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.Entries.size(), c.entries);
        EXPECT_EQ(CurrentEntryCount(s), static_cast<int32_t>(c.entries));
        EXPECT_EQ(c.type >= 9 ? s.ParapetSections.size() : s.StairSections.size(), c.sections);
        EXPECT_TRUE(WriteOptionFiles(s));
        EXPECT_EQ(FilesOf(folder), before);
        EXPECT_EQ(shown.shown.size(), 1u);
    }
}

// After a refused read the user may look through the entries; the first change asks, No leaves
// the lists as they are and Yes starts afresh from them, overwriting the damaged file.
TEST_F(OptFilesTest, ARefusedReadChangesOnlyWhenTheUserStartsAfresh) {
    dir.Write("OptSecNumNew2.tes", Table(1, 2));
    dir.Write("FootingOptNew2.tes", Entries({1, 2}));
    dir.Write("StepKind.tes", Sections(0, 604, 2));
    OptCalState s = State(1);
    ASSERT_FALSE(ReadOptionFiles(s));
    ShowNewEntry(s);
    ASSERT_TRUE(PrevEntry(s));
    ASSERT_TRUE(PrevEntry(s));
    ASSERT_TRUE(FollowingEntry(s));  // nothing changed: no question
    ASSERT_EQ(messages.shown.size(), 1u);

    s.WorkEntry.Concrete[0].Formula.Set("1");
    messages.Answer({MsgResult::No});
    ASSERT_TRUE(PrevEntry(s));
    EXPECT_EQ(messages.LastText(), kOptRefusedQuestion);
    EXPECT_TRUE(s.Entries[1].Concrete[0].Formula.Empty());
    messages.Answer({MsgResult::Ok, MsgResult::No});
    EXPECT_FALSE(EraseEntry(s, "E1"));
    EXPECT_EQ(s.Entries.size(), 2u);
    ShowNewEntry(s);
    messages.Answer({MsgResult::No});
    PutEntryName(s, "F3");
    EXPECT_EQ(CurrentEntryCount(s), 2);
    EXPECT_TRUE(s.ReadRefused);
    EXPECT_EQ(messages.shown.size(), 5u);

    messages.Answer({MsgResult::Yes});
    PutEntryName(s, "F3");
    EXPECT_EQ(CurrentEntryCount(s), 3);
    EXPECT_FALSE(s.ReadRefused);
    RegisterEntry(s);
    ASSERT_TRUE(WriteOptionFiles(s));
    const auto entries = ReadOptEntries(dir.Read("FootingOptNew2.tes"), 3);
    EXPECT_EQ(entries[2].Name.Text(), "F3");
    EXPECT_EQ(dir.Read("StepKind.tes"), Int32(0));
    EXPECT_EQ(messages.shown.size(), 6u);
}

// A save that fails half way names the file and changes none: the entries and their counts
// on disk still match, and the window keeps its lists and counts.
TEST_F(OptFilesTest, AFailedSaveNamesTheFileAndKeepsEveryOldFile) {
    OptCalState s = State(2);
    s.Entries = {Entry("F1", 1)};
    ASSERT_TRUE(WriteOptionFiles(s));
    const std::string entries = dir.Read("BaseColumnOptNew2.tes");
    const std::string table = dir.Read("OptSecNumNew2.tes");

    s.Entries.push_back(Entry("F2", 2));
    s.StairSections.resize(40);  // the stair file (24,164 bytes) is the one too large
    {
        test::FullDisk disk(20000);
        EXPECT_FALSE(WriteOptionFiles(s));
    }
    EXPECT_EQ(dir.Read("BaseColumnOptNew2.tes"), entries);
    EXPECT_EQ(dir.Read("OptSecNumNew2.tes"), table);
    EXPECT_EQ(s.EntryCounts[1], 1);
    EXPECT_EQ(s.Entries.size(), 2u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("StepKind.tes"), std::string::npos);
    EXPECT_EQ(messages.shown[0].text.rfind("ディスクの空きが足りません。", 0), 0u);
}

}  // namespace
}  // namespace tesk
