#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/base/RecordStream.h"
#include "core/calc/CalcOptions.h"
#include "core/calc/CalcSettings.h"
#include "core/options/OptCalWindow.h"
#include "core/options/OptEntry.h"
#include "core/options/OptGridInput.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

class OptCalWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        Building().FloorCount = 3;
    }
    void Open(OptCalState& st) { OpenOptCal(st, work.Path(), prog.Path()); }
    // A named entry registered by the move to the next one.
    static void Add(OptCalState& st, const char* name) {
        PutEntryName(st, name);
        ASSERT_TRUE(NextEntry(st));
    }
    test::ScriptedMessages messages;
    test::TempDir work, prog;
    OptCalState s;
};

TEST_F(OptCalWindowTest, TheWindowOpensOnTheTypeOfTheLastListKind) {
    struct Case {
        int32_t last, type;
    };
    // List kinds 1..8 give types 1, 3, 4, 5, 6, 7, 2, 6; 9..12 the types without a list, 8..11;
    // another value footings.
    for (const Case c :
         {Case{0, 1}, {1, 1}, {2, 3}, {6, 7}, {7, 2}, {8, 6}, {9, 8}, {12, 11}, {13, 1}, {-1, 1}}) {
        AppState().LastMemberType = c.last;
        OptCalState st;
        Open(st);
        EXPECT_EQ(st.CurMemberType, c.type) << c.last;
    }
}

// Closed on any type, the window opens on it again; the types with a member list store its kind.
TEST_F(OptCalWindowTest, ClosingStoresTheTypeTheWindowOpensOnNextTime) {
    for (int32_t type = 1; type <= kOptMemberTypes; ++type) {
        SCOPED_TRACE(type);
        AppState().LastMemberType = 0;
        OptCalState closed;
        Open(closed);
        ASSERT_TRUE(SwitchMemberType(closed, type));
        EXPECT_TRUE(CloseOptCal(closed, false));
        OptCalState st;
        Open(st);
        EXPECT_EQ(st.CurMemberType, type);
    }
    EXPECT_EQ(AppState().LastMemberType, 12);  // past the list kinds: the member lists open on footings
    OptCalState st;
    Open(st);
    ASSERT_TRUE(SwitchMemberType(st, 3));
    CloseOptCal(st, false);
    EXPECT_EQ(AppState().LastMemberType, 2);  // columns are list kind 2
}

TEST_F(OptCalWindowTest, MissingStockLengthRangesAreWrittenToTheProgramFolder) {
    Open(s);
    EXPECT_EQ(Defaults().TeiLengths[17], 12.0f);  // 3.5 + 0.5 * 17
    // 0..5 for bar rows 1 and 2, 0..9 for the others: 200 int32, minimums first.
    const std::string bytes = prog.Read(kTeiRangeFile);
    ASSERT_EQ(bytes.size(), 800u);
    RecordReader in(bytes);
    for (int r = 1; r <= 100; ++r) EXPECT_EQ(in.ReadInt32(), 0);
    EXPECT_EQ(in.ReadInt32(), 5);
    EXPECT_EQ(in.ReadInt32(), 5);
    EXPECT_EQ(in.ReadInt32(), 9);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptCalWindowTest, AProgramFolderThatCannotBeWrittenIsNamedAndTheWindowGoesOn) {
    test::TempDir base;
    base.Write("prog", "a file where the folder should be");
    OpenOptCal(s, work.Path(), base / "prog");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find(kTeiRangeFile), std::string::npos);
    EXPECT_EQ(Defaults().TeiRange[1][3], 9);
    EXPECT_EQ(s.CurMemberType, 1);
    EXPECT_EQ(s.EntryIndex, 0);
}

TEST_F(OptCalWindowTest, TheJointRulesComeFromTheWorkFolderOrTheirDefaults) {
    Defaults().JointDiaLimit = "99";
    Open(s);
    EXPECT_EQ(Defaults().JointDiaLimit, "13");
    EXPECT_EQ(Defaults().JointPitchSmall, "6");
    EXPECT_EQ(Defaults().JointPitchLarge, "7");
}

TEST_F(OptCalWindowTest, EntriesSurviveATypeSwitchAndAReopening) {
    Open(s);
    Add(s, "F1");
    Add(s, "F2");
    ASSERT_TRUE(SwitchMemberType(s, 4));
    EXPECT_EQ(s.EntryCounts[0], 2);
    Add(s, "G1");
    PutEntryName(s, "G2");  // named, still shown: stored on closing
    ASSERT_TRUE(CloseOptCal(s, false));
    OptCalState st;
    AppState().LastMemberType = 3;  // girders
    Open(st);
    ASSERT_EQ(st.CurMemberType, 4);
    ASSERT_EQ(st.Entries.size(), 2u);
    EXPECT_EQ(st.Entries[1].Name.Text(), "G2");
    EXPECT_EQ(st.EntryCounts[0], 2);
    EXPECT_EQ(st.EntryIndex, 2);  // a new entry after them
}

TEST_F(OptCalWindowTest, TheTypeButtonsDoNothingWhileTheSectionPageIsOpen) {
    Open(s);
    s.SectionPageOpen = true;
    EXPECT_FALSE(SwitchMemberType(s, 3));
    EXPECT_EQ(s.CurMemberType, 1);
}

TEST_F(OptCalWindowTest, TheMovesBetweenEntries) {
    Open(s);
    EXPECT_FALSE(PrevEntry(s));  // on the first, nothing
    EXPECT_FALSE(NextEntry(s));  // on a new entry, nothing
    Add(s, "A");
    Add(s, "B");
    EXPECT_TRUE(PrevEntry(s));
    EXPECT_EQ(s.WorkEntry.Name.Text(), "B");
    EXPECT_FALSE(FollowingEntry(s));  // on the last registered
    EXPECT_EQ(messages.LastText(), kOptNoMoreEntries);
    PutEntryName(s, "B2");
    EXPECT_TRUE(PrevEntry(s));  // B2 stored on the way
    EXPECT_EQ(s.WorkEntry.Name.Text(), "A");
    EXPECT_TRUE(FollowingEntry(s));
    EXPECT_EQ(s.WorkEntry.Name.Text(), "B2");
    EXPECT_EQ(s.EntryIndex, 1);
}

TEST_F(OptCalWindowTest, EnterRunsThroughTheHeaderToTheGridsOrTheSectionPage) {
    Open(s);
    EXPECT_EQ(NextHeaderField(s, OptField::Name), OptField::Multiplier);
    EXPECT_EQ(NextHeaderField(s, OptField::Gas), OptField::Memo);
    s.CurGrid = 5;
    EXPECT_EQ(NextHeaderField(s, OptField::Memo), OptField::ConcreteGrid);
    EXPECT_EQ(s.CurGrid, kConcreteGrid);
    s.CurMemberType = 8;
    EXPECT_EQ(NextHeaderField(s, OptField::Memo), OptField::ToListButton);
    EXPECT_EQ(NextMemberType(11), 1);
    EXPECT_EQ(NextMemberType(4), 5);
}

TEST_F(OptCalWindowTest, TheMemoSwitch) {
    EXPECT_EQ(ToggleMemo(s, 2), "Rt");
    EXPECT_TRUE(s.MemoShown[1]);
    EXPECT_EQ(ToggleMemo(s, 2), "ﾒﾓ");
    EXPECT_FALSE(s.MemoShown[1]);
}

TEST_F(OptCalWindowTest, SlitItemsAreForWallsOnly) {
    s.CurMemberType = 6;
    s.EarthSlot = 2;
    EXPECT_EQ(ChooseEarthItem(s, 11), EarthChoice::Refused);
    EXPECT_EQ(messages.LastText(), kSlitOnlyForWalls);
    EXPECT_EQ(s.WorkEntry.Categories[1], 0);
    EXPECT_EQ(ChooseEarthItem(s, 3), EarthChoice::Chosen);
    EXPECT_EQ(s.WorkEntry.Categories[1], 3);
    EXPECT_EQ(s.Grid(7).Cell(1, 0), "残土計算式");
    s.CurMemberType = 7;
    EXPECT_EQ(ChooseEarthItem(s, 12), EarthChoice::SlitList);
    ChooseSlitType(s, "SLIT-A");
    EXPECT_EQ(s.WorkEntry.SlitNames[1].Text(), "SLIT-A");
    EXPECT_EQ(s.Grid(7).Cell(1, 0), "垂直ｽﾘｯﾄ長SLIT-A");
}

TEST_F(OptCalWindowTest, TheTypeStrips) {
    s.ConcreteNames[0] = "Fc21";
    s.ConcreteNames[1] = "Fc24";
    s.ConcreteNames[3] = "Fc30";  // after the first empty name: not shown
    EXPECT_EQ(ConcreteStripItems(s), (std::vector<std::string>{"*.仕様通り", "1.Fc21", "2.Fc24"}));
    EXPECT_EQ(ScrollTypeStrip(98, true), 96);
    EXPECT_EQ(ScrollTypeStrip(3, false), 1);
    EXPECT_EQ(ScrollTypeStrip(10, true), 15);
}

TEST_F(OptCalWindowTest, TheCaptionIsCutOnACharacter) {
    EXPECT_EQ(OptCalCaption("本社ビル"), "計算式  (本社ビル)");
    // "計算式  (" takes 9 bytes; 20 kanji take 40, so the 49 bytes hold all of them...
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    EXPECT_EQ(OptCalCaption(twenty), "計算式  (" + twenty + ")");
    // ...and one more byte at the front leaves no room for the last one.
    EXPECT_EQ(OptCalCaption("a" + twenty), "計算式  (a一二三四五六七八九十一二三四五六七八九)");
}

TEST_F(OptCalWindowTest, SlitTypesAreReadAsWholeNames) {
    std::string bytes("\x03\0\0\0", 4);
    for (const char* n : {"S1", "S2"}) {
        std::string rec(21, '\0');
        rec[0] = 2;
        rec.replace(1, 2, n);
        bytes += rec;
    }
    work.Write("ComplexSlitTypeV1.tes", bytes + "xx");  // the third name is cut
    EXPECT_EQ(ReadSlitTypeNames(work.Path()), (std::vector<std::string>{"S1", "S2"}));
}

TEST_F(OptCalWindowTest, PrintingStoresTheShownEntryAndShowsANewOneAfter) {
    Open(s);
    Add(s, "F1");
    PutEntryName(s, "F2");  // named and shown: printed with the others
    test::RecordingCanvas canvas(3200, 2200);
    PrintMemberType(s, canvas);
    const auto printed = [&](const std::string& text) {
        return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const std::string& c) {
            return c.find("\"" + text + "\"") != std::string::npos;
        });
    };
    EXPECT_TRUE(printed(" F1"));
    EXPECT_TRUE(printed(" F2"));
    EXPECT_EQ(s.EntryIndex, 2);
    EXPECT_EQ(s.WorkEntry.Name.Text(), "");
    EXPECT_EQ(test::ReadFile(work / "FootingOptNew2.tes").size(), 2 * OptEntryRecord::Size);
}

TEST_F(OptCalWindowTest, ATypeThatCannotBeSavedIsPrintedAsHeld) {
    Open(s);
    Add(s, "F1");
    s.WorkDir = work / "gone";  // the folder is not there: the save fails
    test::RecordingCanvas canvas(3200, 2200);
    PrintMemberType(s, canvas);
    EXPECT_EQ(s.Entries.size(), 1u);  // not read back over from nothing
    EXPECT_FALSE(canvas.calls.empty());
    EXPECT_FALSE(messages.shown.empty());
}

TEST_F(OptCalWindowTest, TheFloorBoxesListTheTopFloorFirst) {
    Building().FloorNames[1] = "1F";
    Building().FloorNames[2] = "2F";
    Building().FloorNames[3] = "RF";
    EXPECT_EQ(FloorBoxItems(), (std::vector<std::string>{"RF", "2F", "1F"}));
}

TEST_F(OptCalWindowTest, ATypeThatCannotBeSavedStaysShown) {
    Open(s);
    Add(s, "F1");
    s.WorkDir = work / "gone";  // the folder is not there: the save fails
    EXPECT_FALSE(SwitchMemberType(s, 4));
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(s.CurMemberType, 1);
    ASSERT_EQ(s.Entries.size(), 1u);
    EXPECT_EQ(s.Entries[0].Name.Text(), "F1");
}

TEST_F(OptCalWindowTest, TheCalculationReadsWhatTheWindowEntered) {
    Open(s);
    PutEntryName(s, "F1");
    ASSERT_TRUE(PutMultiplier(s, "2"));
    PutFromFloor(s, 2);   // item 2 of three floors: floor 1
    PutToFloor(s, 0, 2);  // floor 3
    s.CurGrid = kConcreteGrid;
    OpenCellEditor(s, 2, 1);
    CellEditorKey(s, OptKey::Enter, "1.2*0.5", 7);
    CellEditorKey(s, OptKey::Enter, "4", 1);
    ASSERT_TRUE(CloseOptCal(s, false));
    CalcOptionInputs in;
    LoadOptionFiles(in, 1, work.Path());
    ASSERT_EQ(in.OptionList.size(), 1u);
    const OptEntryRecord& e = in.OptionList[0];
    EXPECT_EQ(e.Name.Text(), "F1");
    EXPECT_EQ(e.Multiplier, 2);
    EXPECT_EQ(e.FloorFrom, 1);
    EXPECT_EQ(e.FloorTo, 3);
    EXPECT_EQ(e.Concrete[0].Formula.Text(), "1.2*0.5");
    EXPECT_EQ(e.Concrete[0].Multiplier.Text(), "4");
    EXPECT_EQ(in.OptSecNum[0], 1);
}

}  // namespace
}  // namespace tesk
