#include <gtest/gtest.h>

#include <string>

#include "core/options/OptCopy.h"
#include "core/options/OptEntry.h"
#include "core/state/ProjectState.h"
#include "support/OptFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

OptEntryRecord Entry(const char* name, int32_t kind = 0, int32_t index = kSectionNone) {
    OptEntryRecord e;
    e.Name.Set(name);
    e.SectionKind = kind;
    e.SectionIndex = index;
    e.FloorFrom = 1;
    e.FloorTo = 2;
    return e;
}

class OptCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetOptionProject();
        Defaults().ZatsuNames = {"手摺", "庇", "笠木"};
        s.WorkDir = work.Path();
    }
    // Saves `entries` (and, for a group, `parapets` told apart by SizeA) as type `type`, with the
    // stair sections held.
    void Save(int32_t type, std::vector<OptEntryRecord> entries, std::vector<float> parapets = {}) {
        const std::vector<StepKindRecord> stairs = s.StairSections;
        s.CurMemberType = type;
        ReadOptionFiles(s);
        s.StairSections = stairs;
        s.Entries = std::move(entries);
        s.ParapetSections.clear();
        for (const float a : parapets) {
            ParaKindRecord p;
            p.SizeA = a;
            s.ParapetSections.push_back(p);
        }
        ASSERT_TRUE(WriteOptionFiles(s));
    }
    void Show(int32_t type) {
        s.CurMemberType = type;
        ReadOptionFiles(s);
        ShowNewEntry(s);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const OptEntryRecord& e : s.Entries) names.push_back(e.Name.Text());
        return names;
    }
    test::ScriptedMessages messages;
    test::TempDir work;
    OptCalState s;
};

TEST_F(OptCopyTest, TheCopyBoxListsTheEntriesOfARegisteredOne) {
    Save(1, {Entry("F1"), Entry("F2")});
    Show(1);
    EXPECT_EQ(CopyBoxItems(s), std::nullopt);  // the new entry has no name yet
    EXPECT_EQ(messages.LastText(), kCopyNeedsName);
    s.EntryIndex = 0;
    GetWorkEntry(s);
    s.Entries[1].Memo.Set("柱脚");
    EXPECT_EQ(CopyBoxItems(s), (std::vector<std::string>{"F1(1F～2F)", "F2(1F～2F)柱脚"}));
}

TEST_F(OptCopyTest, AnEntryCopiedWithinItsTypeKeepsItsNameAndGetsItsOwnSection) {
    s.CurMemberType = 8;
    s.StairSections.resize(2);
    s.StairSections[0].Tread = 0.25f;
    s.StairSections[1].Tread = 0.30f;
    OptEntryRecord source = Entry("S1", 1, 0);
    source.Concrete[0].Formula.Set("1.5");
    Save(8, {source, Entry("S2", 1, 1)});
    Show(8);
    s.EntryIndex = 1;
    GetWorkEntry(s);
    messages.Answer({MsgResult::Yes});
    ASSERT_TRUE(CopyEntryWithinType(s, 0));
    EXPECT_EQ(s.WorkEntry.Name.Text(), "S2");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "1.5");
    EXPECT_EQ(s.WorkStair.Tread, 0.25f);
    EXPECT_EQ(s.WorkStair.Name.Text(), "S2");
    // Stored, the copy has a record of its own; the sources' records are untouched.
    PutWorkEntry(s);
    ASSERT_EQ(s.StairSections.size(), 3u);
    EXPECT_EQ(s.Entries[1].SectionIndex, 2);
    EXPECT_EQ(s.StairSections[2].Tread, 0.25f);
    EXPECT_EQ(s.StairSections[0].Name.Text(), "");
    EXPECT_EQ(s.Entries[0].SectionIndex, 0);
}

TEST_F(OptCopyTest, CopyingAPlainEntryOverASectionEntryDropsTheSectionCopy) {
    s.StairSections.resize(1);
    Save(8, {Entry("S1", 1, 0), Entry("P")});
    Show(8);
    s.EntryIndex = 0;
    GetWorkEntry(s);
    messages.Answer({MsgResult::Yes});
    ASSERT_TRUE(CopyEntryWithinType(s, 1));
    EXPECT_EQ(s.WorkEntry.SectionKind, 0);
    EXPECT_EQ(s.WorkEntry.SectionIndex, kSectionNone);
    EXPECT_EQ(s.StairSections.size(), 1u);  // the copy of step one went again
}

TEST_F(OptCopyTest, ACancelledCopyChangesNothing) {
    Save(1, {Entry("F1"), Entry("F2")});
    Show(1);
    s.EntryIndex = 0;
    GetWorkEntry(s);
    messages.Answer({MsgResult::Cancel});
    EXPECT_FALSE(CopyEntryWithinType(s, 1));
    EXPECT_EQ(s.WorkEntry.Name.Text(), "F1");
    messages.Answer({MsgResult::Cancel});
    EXPECT_FALSE(CopyFromMemberType(s, 4, false, true));
    EXPECT_EQ(messages.LastText(), "梁からコピーします。＜追加コピー>");
    EXPECT_EQ(Names(), (std::vector<std::string>{"F1", "F2"}));
    EXPECT_FALSE(CopyFromMemberType(s, 0, false, true));
    EXPECT_EQ(messages.LastText(), kCopyNeedsSource);
}

TEST_F(OptCopyTest, AppendingATypeOntoItselfDoublesItAndOverwritingLeavesIt) {
    Save(4, {Entry("G1"), Entry("G2")});
    Show(4);
    ASSERT_TRUE(CopyFromMemberType(s, 4, true, false));
    EXPECT_EQ(Names(), (std::vector<std::string>{"G1", "G2"}));
    ASSERT_TRUE(CopyFromMemberType(s, 4, false, false));
    EXPECT_EQ(Names(), (std::vector<std::string>{"G1", "G2", "G1", "G2"}));
    EXPECT_EQ(s.EntryCounts[3], 4);
    EXPECT_EQ(s.EntryIndex, 4);
}

TEST_F(OptCopyTest, ParapetLinksRiseByTheDestinationsParapets) {
    Save(9, {Entry("T1", 2, 0), Entry("T2", 2, 1), Entry("T3")}, {1, 2, 3});
    Save(10, {Entry("H1", 2, 0), Entry("H2", 2, 1), Entry("H3")}, {10, 20});
    Show(9);
    ASSERT_TRUE(CopyFromMemberType(s, 10, false, false));
    ASSERT_EQ(s.Entries.size(), 6u);
    EXPECT_EQ(s.Entries[3].SectionIndex, 3);
    EXPECT_EQ(s.Entries[4].SectionIndex, 4);
    EXPECT_GE(s.Entries[5].SectionIndex, kNoSection);  // none stays none
    ASSERT_EQ(s.ParapetSections.size(), 5u);
    EXPECT_EQ(s.ParapetSections[3].SizeA, 10.0f);
    EXPECT_EQ(s.ParapetSections[4].SizeA, 20.0f);
}

TEST_F(OptCopyTest, AnEntryCopiedWhereItsKindKeepsNoListLosesItsLink) {
    s.StairSections.resize(1);
    Save(8, {Entry("S1", 1, 0)});
    Save(9, {Entry("T1", 2, 0)}, {1});
    Show(4);
    ASSERT_TRUE(CopyFromMemberType(s, 9, false, false));
    ASSERT_TRUE(CopyFromMemberType(s, 8, false, false));
    ASSERT_EQ(s.Entries.size(), 2u);
    for (const OptEntryRecord& e : s.Entries) {
        EXPECT_EQ(e.SectionKind, 0);
        EXPECT_EQ(e.SectionIndex, kSectionNone);
    }
    EXPECT_EQ(s.StairSections.size(), 1u);
}

TEST_F(OptCopyTest, StairEntriesCopiedIntoStairsGetRecordsOfTheirOwn) {
    s.StairSections.resize(2);
    s.StairSections[1].Tread = 0.3f;
    Save(8, {Entry("S1", 1, 1), Entry("S2", 1, 0)});
    Show(8);
    ASSERT_TRUE(CopyFromMemberType(s, 8, false, false));
    ASSERT_EQ(s.Entries.size(), 4u);
    ASSERT_EQ(s.StairSections.size(), 4u);
    EXPECT_EQ(s.Entries[0].SectionIndex, 1);
    EXPECT_EQ(s.Entries[2].SectionIndex, 2);
    EXPECT_EQ(s.Entries[3].SectionIndex, 3);
    EXPECT_EQ(s.StairSections[2].Tread, 0.3f);
    // Overwriting stairs with themselves keeps their records.
    ASSERT_TRUE(CopyFromMemberType(s, 8, true, false));
    EXPECT_EQ(s.StairSections.size(), 4u);
    EXPECT_EQ(s.Entries[3].SectionIndex, 3);
}

}  // namespace
}  // namespace tesk
