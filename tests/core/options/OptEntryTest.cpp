#include <gtest/gtest.h>

#include <string>

#include "core/base/EntryCheck.h"
#include "core/options/OptCalSub3.h"
#include "core/options/OptEntry.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Five floors; the bar table D10..D29 (rows 1..7).
class OptEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        Building().FloorCount = 5;
        s.CurMemberType = 1;
    }
    // Names and registers a new entry of the current type as the window does: the name, then
    // the move to a new entry.
    void AddEntry(const char* name) {
        ShowNewEntry(s);
        PutEntryName(s, name);
        RegisterEntry(s);
        ShowNewEntry(s);
    }
    int32_t Count() const { return CurrentEntryCount(s); }
    test::ScriptedMessages messages;
    OptCalState s;
};

TEST_F(OptEntryTest, ANewEntryStartsOnTheFloorsOfItsTypeOrOfTheEntryBefore) {
    struct Case {
        int32_t type, floor;
    };
    // Footings, base columns and girders start on floor 1, the others on floor 2.
    for (const Case c : {Case{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 2}, {8, 2}, {11, 2}}) {
        SCOPED_TRACE(c.type);
        s = OptCalState{};
        s.CurMemberType = c.type;
        ShowNewEntry(s);
        const OptHeaderTexts h = ShowEntryHeader(s);
        EXPECT_EQ(s.WorkEntry.FloorFrom, c.floor);
        EXPECT_EQ(s.WorkEntry.FloorTo, c.floor);
        EXPECT_EQ(h.FromItem, 5 - c.floor);  // the boxes list floor 5 first
        EXPECT_EQ(h.Number, "   1");
        EXPECT_EQ(h.Multiplier, "1");
    }
    // The second entry takes the first one's floors and 定継余圧, but not its numerals.
    s = OptCalState{};
    s.CurMemberType = 6;
    ShowNewEntry(s);
    PutEntryName(s, "S1");
    PutToFloor(s, 1, 2);  // floor 4
    ASSERT_TRUE(PutNumeralA(s, "2.5"));
    ASSERT_TRUE(PutAnchorFactor(s, "40"));
    ASSERT_TRUE(PutJointFactor(s, "35"));
    ASSERT_TRUE(PutExtraFactor(s, "10"));
    EXPECT_EQ(PutBarName(s, "D19"), "D19");
    RegisterEntry(s);
    ShowNewEntry(s);
    const OptEntryRecord& e = s.WorkEntry;
    EXPECT_EQ(s.EntryIndex, 1);
    EXPECT_EQ(ShowEntryHeader(s).Number, "   2");
    EXPECT_EQ(e.FloorFrom, 2);
    EXPECT_EQ(e.FloorTo, 4);
    EXPECT_EQ(e.A, 0.0f);
    EXPECT_EQ(e.Tei, 40);
    EXPECT_EQ(e.Tsugi, 35);
    EXPECT_EQ(e.Yo, 10);
    EXPECT_EQ(e.GasFromRow, 4);
    EXPECT_EQ(e.Name.Text(), "");
}

TEST_F(OptEntryTest, AnEmptyFirstFloorBoxGivesTheTypesFloor) {
    s.CurMemberType = 4;
    EXPECT_EQ(PutFromFloor(s, -1), 4);  // floor 1 at item 5 - 1
    EXPECT_EQ(s.WorkEntry.FloorFrom, 1);
    s.CurMemberType = 6;
    PutFromFloor(s, -1);
    EXPECT_EQ(s.WorkEntry.FloorFrom, 2);
    // Pressure slabs keep both defaults: a new entry starts on floor 2, an empty box gives 1.
    s.CurMemberType = 5;
    PutFromFloor(s, -1);
    EXPECT_EQ(s.WorkEntry.FloorFrom, 1);
    // An empty last-floor box takes the first one's.
    EXPECT_EQ(PutToFloor(s, -1, 3), 3);
    EXPECT_EQ(s.WorkEntry.FloorTo, 2);
}

TEST_F(OptEntryTest, NamingCountsTheEntryAndOnlyARegisteredEntryIsStored) {
    ShowNewEntry(s);
    EXPECT_EQ(PutEntryName(s, ""), "***");
    EXPECT_EQ(Count(), 1);  // counted at once
    EXPECT_TRUE(s.Entries.empty());
    EXPECT_EQ(ShowEntryCounts(s)[0], "            1");
    RegisterEntry(s);
    ASSERT_EQ(s.Entries.size(), 1u);
    EXPECT_EQ(s.Entries[0].Name.Text(), "***");
    // A new entry without a name is not counted and not stored.
    ShowNewEntry(s);
    EXPECT_FALSE(ShownEntryRegistered(s));
    EXPECT_EQ(s.Entries.size(), 1u);
}

TEST_F(OptEntryTest, ANameIsCutOnACharacter) {
    ShowNewEntry(s);
    PutEntryName(s, "階段手摺");  // 8 bytes in Shift-JIS; six hold three characters
    EXPECT_EQ(s.WorkEntry.Name.Text(), "階段手");
}

TEST_F(OptEntryTest, AHeaderTextThatDoesNotConvertKeepsTheField) {
    ShowNewEntry(s);
    EXPECT_EQ(PutMultiplier(s, "2"), "  2");
    EXPECT_EQ(PutMultiplier(s, "x"), std::nullopt);
    EXPECT_EQ(s.WorkEntry.Multiplier, 2);
    EXPECT_EQ(PutNumeralB(s, "1.5"), "1.500");
    EXPECT_EQ(PutNumeralB(s, "1.5.2"), std::nullopt);
    EXPECT_EQ(s.WorkEntry.B, 1.5f);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kReenterMessage, kReenterMessage}));
}

TEST_F(OptEntryTest, AnUnknownWeldBarKeepsAndShowsTheStoredBar) {
    EXPECT_EQ(PutBarName(s, "D22"), "D22");
    EXPECT_EQ(PutBarName(s, "D99"), "D22");
    EXPECT_EQ(s.WorkEntry.GasFromRow, 5);
    EXPECT_EQ(PutBarName(s, "D"), "D");
    EXPECT_EQ(s.WorkEntry.GasFromRow, 0);
}

TEST_F(OptEntryTest, AShownEntryReadsFormworkTypeZeroAsOne) {
    s.WorkEntry.Formwork[3].Choice = 0;
    s.WorkEntry.Formwork[4].Choice = 2;
    ShowEntryRows(s);
    EXPECT_EQ(s.Grid(kFormworkGrid).Cell(1, 4), "1");
    EXPECT_EQ(s.WorkEntry.Formwork[3].Choice, 1);
    EXPECT_EQ(s.Grid(kFormworkGrid).Cell(1, 5), "2");
    EXPECT_EQ(s.Grid(kConcreteGrid).Cell(1, 1), "*");
    EXPECT_EQ(s.Grid(kRebarGrid).Cell(1, 1), "D");
}

TEST_F(OptEntryTest, ARowShowsItsResult) {
    s.WorkEntry.Concrete[0].Formula.Set("1.2*A");
    s.WorkEntry.Concrete[0].Multiplier.Set("2");
    s.WorkEntry.A = 3;
    ShowEntryRows(s);
    // 1.2 * 3 * 2 = 7.2
    EXPECT_EQ(s.Grid(kConcreteGrid).Cell(4, 1), "7.200");
    EXPECT_EQ(s.Grid(kConcreteGrid).Cell(2, 1), "1.2*A");
}

TEST_F(OptEntryTest, TheSlitItemsAreOfferedForWallsOnly) {
    EXPECT_EQ(EarthItemNames(7)[10], "水平ｽﾘｯﾄ長");
    EXPECT_EQ(EarthItemNames(7)[11], "垂直ｽﾘｯﾄ長");
    EXPECT_EQ(EarthItemNames(6)[10], "***指定不可");
    EXPECT_EQ(EarthItemNames(6)[11], "***指定不可");
    EXPECT_EQ(EarthItemNames(6)[0], "根伐");
    // The slot titles: a blank and the item, the slit name after a slit item; 0 is the slot.
    s.CurMemberType = 7;
    s.WorkEntry.Categories = {0, 11, 3, 4, 5, 6, 7, 8, 9, 10};
    s.WorkEntry.SlitNames[1].Set("SL1");
    ShowEntryRows(s);
    EXPECT_EQ(s.Grid(4).Cell(1, 0), " 根伐");
    EXPECT_EQ(s.Grid(7).Cell(1, 0), " 水平ｽﾘｯﾄ長SL1");
    EXPECT_EQ(s.WorkEntry.Categories[0], 1);
}

TEST_F(OptEntryTest, ErasingMovesToTheEntryBeforeOrToANewOne) {
    AddEntry("A");
    AddEntry("B");
    AddEntry("C");
    ASSERT_EQ(Count(), 3);
    s.EntryIndex = 2;
    GetWorkEntry(s);
    messages.Answer({MsgResult::Ok});
    EXPECT_TRUE(EraseEntry(s, "C"));
    EXPECT_EQ(messages.LastText(), "C を抹消します");
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(s.EntryIndex, 1);
    EXPECT_EQ(s.WorkEntry.Name.Text(), "B");
    // Cancel changes nothing.
    messages.Answer({MsgResult::Cancel});
    EXPECT_FALSE(EraseEntry(s, "B"));
    EXPECT_EQ(Count(), 2);
    // The only entry erased: a new entry numbered 1 with the defaults.
    s = OptCalState{};
    s.CurMemberType = 6;
    AddEntry("S");
    s.EntryIndex = 0;
    GetWorkEntry(s);
    messages.Answer({MsgResult::Ok});
    EXPECT_TRUE(EraseEntry(s, "S"));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(s.EntryIndex, 0);
    EXPECT_EQ(ShowEntryHeader(s).Number, "   1");
    EXPECT_EQ(s.WorkEntry.FloorFrom, 2);
}

TEST_F(OptEntryTest, EraseRefusesWithoutARegisteredEntry) {
    ShowNewEntry(s);
    EXPECT_FALSE(EraseEntry(s, ""));
    EXPECT_EQ(messages.LastText(), kOptNothingRegistered);
    AddEntry("A");
    EXPECT_FALSE(EraseEntry(s, ""));  // the new entry after it
    EXPECT_EQ(messages.LastText(), kOptNothingToErase);
    EXPECT_EQ(Count(), 1);
}

TEST_F(OptEntryTest, ErasingAStairEntryRemovesItsSectionAndRenumbersTheOthers) {
    s.CurMemberType = 8;
    s.StairSections.resize(4);
    for (int i = 0; i < 4; ++i) s.StairSections[static_cast<std::size_t>(i)].Tread = static_cast<float>(i);
    for (const int32_t idx : {0, 1, 2, 3}) {
        OptEntryRecord e;
        e.SectionKind = 1;
        e.SectionIndex = idx;
        s.Entries.push_back(e);
    }
    s.EntryCounts[7] = 4;
    s.EntryIndex = 1;
    GetWorkEntry(s);
    s.QuietErase = true;
    ASSERT_TRUE(EraseEntry(s, ""));
    ASSERT_EQ(s.StairSections.size(), 3u);
    EXPECT_EQ(s.StairSections[1].Tread, 2.0f);  // the section at position 1 went
    ASSERT_EQ(s.Entries.size(), 3u);
    EXPECT_EQ(s.Entries[0].SectionIndex, 0);
    EXPECT_EQ(s.Entries[1].SectionIndex, 1);
    EXPECT_EQ(s.Entries[2].SectionIndex, 2);
}

TEST_F(OptEntryTest, InitializeClearsTheRowsAfterTheQuestionAndKeepsTheHeader) {
    AddEntry("A");
    s.EntryIndex = 0;
    GetWorkEntry(s);
    s.WorkEntry.Concrete[0].Formula.Set("1");
    s.WorkEntry.Categories[0] = 3;
    messages.Answer({MsgResult::Cancel});
    EXPECT_FALSE(InitializeEntry(s, "A"));
    EXPECT_EQ(messages.LastText(), "A値を初期化します");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "1");
    messages.Answer({MsgResult::Ok});
    EXPECT_TRUE(InitializeEntry(s, "A"));
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "");
    EXPECT_EQ(s.WorkEntry.Categories[0], 1);
    EXPECT_EQ(s.WorkEntry.Name.Text(), "A");
}

TEST_F(OptEntryTest, AQuietInitializeKeepsTheSectionRecord) {
    s.CurMemberType = 8;
    s.EntryCounts[7] = 1;  // the shown entry 0 is registered
    s.WorkEntry.SectionKind = 1;
    s.WorkEntry.SectionIndex = 0;
    s.WorkStair.Tread = 0.3f;
    s.QuietClear = true;
    EXPECT_TRUE(InitializeEntry(s, ""));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(s.WorkStair.Tread, 0.3f);
    s.QuietClear = false;
    ClearWorkRows(s);
    EXPECT_EQ(s.WorkStair.Tread, 0.0f);
}

TEST_F(OptEntryTest, StoringASectionEntryAppendsOrOverwritesItsRecord) {
    s.CurMemberType = 9;
    s.ParapetSections.resize(1);
    s.EntryIndex = 0;
    s.WorkEntry.SectionKind = 2;
    s.ParapetIndex = 1;  // the list's count: appended
    s.WorkParapet.SizeA = 0.2f;
    PutWorkEntry(s);
    ASSERT_EQ(s.ParapetSections.size(), 2u);
    EXPECT_EQ(s.ParapetSections[1].SizeA, 0.2f);
    EXPECT_EQ(s.Entries.at(0).SectionIndex, 1);
    s.WorkParapet.SizeA = 0.3f;
    PutWorkEntry(s);  // overwritten in place
    ASSERT_EQ(s.ParapetSections.size(), 2u);
    EXPECT_EQ(s.ParapetSections[1].SizeA, 0.3f);
    EXPECT_EQ(s.Entries.size(), 1u);
}

TEST_F(OptEntryTest, AnEntryWhoseSectionIsGoneNeitherTakesNorOverwritesAnothersRecord) {
    // Entry 0 links parapet 0; entry 1 is a parapet entry whose record is missing.
    s.CurMemberType = 9;
    s.ParapetSections.resize(1);
    s.ParapetSections[0].SizeA = 0.5f;
    OptEntryRecord linked, lost;
    linked.SectionKind = lost.SectionKind = 2;
    linked.SectionIndex = 0;
    lost.SectionIndex = 7;
    s.Entries = {linked, lost};
    s.EntryCounts[8] = 2;
    s.EntryIndex = 0;
    GetWorkEntry(s);
    EXPECT_EQ(s.ParapetIndex, 0);
    s.EntryIndex = 1;
    GetWorkEntry(s);
    EXPECT_EQ(s.ParapetIndex, kSectionNone);
    s.WorkParapet.SizeA = 0.9f;  // whatever the working record holds
    PutWorkEntry(s);
    ASSERT_EQ(s.ParapetSections.size(), 1u);
    EXPECT_EQ(s.ParapetSections[0].SizeA, 0.5f);
    EXPECT_EQ(s.Entries[1].SectionIndex, kSectionNone);
}

}  // namespace
}  // namespace tesk
