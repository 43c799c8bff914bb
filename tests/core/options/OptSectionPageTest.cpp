#include <gtest/gtest.h>

#include <string>

#include "core/base/EntryCheck.h"
#include "core/options/OptEntry.h"
#include "core/options/OptSectionPage.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Bar table D10..D29 (rows 1..7), formwork type 1; a registered stair entry "ST1" shown.
class OptSectionPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::SetBarTable();
        Building().FloorCount = 3;
        Defaults().MxRangeData.KataNames[0] = "普通";
        Start(kStairType);
    }
    void Start(int32_t type) {
        s = OptCalState{};
        s.CurMemberType = type;
        ShowNewEntry(s);
        PutEntryName(s, "ST1");
    }
    test::ScriptedMessages messages;
    OptCalState s;
};

TEST_F(OptSectionPageTest, TheDiameterTakesOneOrTwoNames) {
    struct Case {
        const char* text;
        int32_t dia1, dia2, count;
        const char* shown;
    };
    const Case cases[] = {
        {"D13", 2, 0, 1, "D13"}, {"D13.D10", 2, 1, 2, "D13.D10"}, {"D13.10", 2, 1, 2, "D13.D10"},
        {"X.10", 0, 0, 0, "D"},  {"D99", 0, 0, 0, "D"},           {"D", 0, 0, 0, "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnterSectionDiameter(s, c.text, 1), c.shown);
        const SectionBarRow& b = *SectionBar(s, 1);
        EXPECT_EQ(b.Dia1, c.dia1);
        EXPECT_EQ(b.Dia2, c.dia2);
        EXPECT_EQ(b.DiaCount, c.count);
    }
}

TEST_F(OptSectionPageTest, ACountSplitsOverTwoDiametersAndAPitchIsOne) {
    s.CurMemberType = 9;  // parapet row 4 starts in count mode
    EnterSectionDiameter(s, "D13.D10", 4);
    EXPECT_EQ(EnterSectionCount(s, "7", 4), "本4.3");  // 7 - 7 div 2 = 4 and 3
    EXPECT_EQ(EnterSectionCount(s, "本5.2", 4), "本5.2");
    SectionBarRow& b = *SectionBar(s, 4);
    b.PitchMode = 1;
    EXPECT_EQ(EnterSectionCount(s, "@7", 4), "@7");
    EXPECT_EQ(b.Count2, 0);
    // Out of range: the range message, 0 stored.
    EXPECT_EQ(EnterSectionCount(s, "30001", 4), "@0");
    EXPECT_EQ(messages.LastText(), RangeMessage("0", "30000"));
    // Other characters: 0 without a message.
    messages.shown.clear();
    EXPECT_EQ(EnterSectionCount(s, "abc", 4), "@0");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptSectionPageTest, CountOnlyRowsAlwaysToggleToCount) {
    EXPECT_EQ(ToggleSectionPitch(s, 15), "本");  // stair row 15
    EXPECT_EQ(ToggleSectionPitch(s, 15), "本");
    EXPECT_EQ(ToggleSectionPitch(s, 1), "@");
    EXPECT_EQ(ToggleSectionPitch(s, 1), "本");
    s.CurMemberType = 10;
    for (const int32_t row : {3, 6}) EXPECT_EQ(ToggleSectionPitch(s, row), "本");
    EXPECT_EQ(ToggleSectionPitch(s, 2), "@");
}

TEST_F(OptSectionPageTest, AnchorsGetTheirUnit) {
    EXPECT_EQ(EnterSectionAnchor(s, "35", 1, 3), "35d");
    EXPECT_EQ(EnterSectionAnchor(s, "500mm", 1, 4), "500mm");
    EXPECT_EQ(EnterSectionAnchor(s, "12345", 1, 3), "12345");
    EXPECT_EQ(EnterSectionAnchor(s, "", 1, 3), "12345");
    EXPECT_EQ(SectionBar(s, 1)->Anchor2.Text(), "500mm");
}

TEST_F(OptSectionPageTest, SizesAreRealsOrPaddedIntegers) {
    EXPECT_EQ(EnterSectionSize(s, "0.15", 1), "0.150");
    EXPECT_EQ(EnterSectionSize(s, "12", 5), "   12");
    EXPECT_EQ(EnterSectionSize(s, "", 9), "    0");
    EXPECT_EQ(EnterSectionSize(s, "1.2", 12), "1.200");  // handrail length
    EXPECT_EQ(EnterSectionSize(s, "x", 2), std::nullopt);
    EXPECT_EQ(s.WorkStair.StepSlabThick, 0.15f);
    EXPECT_EQ(s.WorkStair.StepCount, 12);
    EXPECT_EQ(s.WorkStair.RailLength, 1.2f);
    EXPECT_EQ(s.WorkStair.Reserved24, 0.0f);
    EXPECT_EQ(ShowSectionSizes(s).size(), 12u);
}

TEST_F(OptSectionPageTest, TheBarEditorPassesOverTheStairHeadings) {
    struct Case {
        int32_t col, row;
        SectionKey key;
        int32_t toCol, toRow;
    };
    const Case cases[] = {
        {1, 6, SectionKey::Down, 1, 8},    {1, 8, SectionKey::Up, 1, 6},
        {4, 11, SectionKey::Enter, 1, 13}, {4, 17, SectionKey::Enter, 4, 17},
        {4, 3, SectionKey::Right, 4, 3},   {1, 3, SectionKey::Left, 1, 3},
        {1, 1, SectionKey::Up, 1, 1},      {2, 17, SectionKey::Down, 2, 17},
    };
    for (const Case& c : cases) {
        s.ListEditCol = c.col;
        s.ListEditRow = c.row;
        SectionEditorKey(s, c.key, "");
        EXPECT_EQ(s.ListEditCol, c.toCol) << c.row;
        EXPECT_EQ(s.ListEditRow, c.toRow) << c.row;
    }
    EXPECT_EQ(BarRowOfGridRow(s, 8), 7);
    EXPECT_EQ(BarRowOfGridRow(s, 12), 0);
    EXPECT_EQ(BarRowOfGridRow(s, 17), 15);
    EXPECT_EQ(BarRowOfGridRow(s, 18), 0);  // the hidden last row
}

TEST_F(OptSectionPageTest, DInTheDiameterColumnClearsTheRow) {
    EnterSectionDiameter(s, "D13", 2);
    ToggleSectionPitch(s, 2);
    EnterSectionCount(s, "5", 2);
    EnterSectionAnchor(s, "40", 2, 3);
    s.ListEditCol = 1;
    s.ListEditRow = 2;
    const SectionKeyResult res = SectionEditorKey(s, SectionKey::Enter, "D");
    EXPECT_TRUE(res.RowCleared);
    EXPECT_EQ(SectionBarCells(s, 2), (std::array<std::string, 4>{"D", "@", "0d", "0d"}));
    EXPECT_EQ(s.ListEditRow, 3);
    EXPECT_EQ(s.ListEditCol, 1);
    EXPECT_EQ(SectionBarCells(s, 4)[1], "本");  // an empty step row counts
}

TEST_F(OptSectionPageTest, ThePageOpensOnARegisteredEntryAndCancelRestores) {
    s = OptCalState{};
    s.CurMemberType = kStairType;
    ShowNewEntry(s);
    EXPECT_FALSE(OpenSectionPage(s));  // no name yet
    EXPECT_EQ(messages.LastText(), kSectionNeedsEntry);
    EXPECT_FALSE(s.SectionPageOpen);
    PutEntryName(s, "ST1");
    ASSERT_TRUE(OpenSectionPage(s));
    EXPECT_EQ(s.WorkEntry.SectionKind, 1);
    EXPECT_EQ(s.WorkEntry.SectionIndex, 0);
    EXPECT_EQ(s.WorkStair.Name.Text(), "ST1");
    EnterSectionSize(s, "0.2", 1);
    EnterSectionDiameter(s, "D16", 1);
    CancelSectionPage(s);
    EXPECT_EQ(s.WorkStair.StepSlabThick, 0.0f);
    EXPECT_EQ(s.WorkStair.Bars[0].Dia1, 0);
    // Cancelled, the entry stays attached: registered, a record with its name is appended.
    RegisterEntry(s);
    ASSERT_EQ(s.StairSections.size(), 1u);
    EXPECT_EQ(s.StairSections[0].Name.Text(), "ST1");
}

TEST_F(OptSectionPageTest, FormulaCreationFillsTheRowsAndKeepsTheRecord) {
    Start(9);
    ASSERT_TRUE(OpenSectionPage(s));
    EnterSectionSize(s, "0.15", 1);  // A
    EnterSectionSize(s, "0.6", 2);   // B
    EnterSectionSize(s, "10", 6);    // total length
    s.WorkEntry.Concrete[5].Formula.Set("9");
    MakeSectionFormulas(s);
    EXPECT_FALSE(s.SectionPageOpen);
    EXPECT_EQ(s.WorkParapet.SizeA, 0.15f);
    EXPECT_EQ(s.WorkEntry.SectionKind, 2);
    EXPECT_EQ(s.WorkEntry.SectionIndex, 0);
    EXPECT_EQ(s.WorkEntry.Concrete[5].Formula.Text(), "");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "0.600*0.150*10.000");
    EXPECT_TRUE(messages.shown.empty());
}

// After a refused read the creation asks first; No leaves the page and the rows as they are.
TEST_F(OptSectionPageTest, FormulaCreationAfterARefusedReadAsksFirst) {
    Start(9);
    ASSERT_TRUE(OpenSectionPage(s));
    EnterSectionSize(s, "0.6", 2);  // B
    s.WorkEntry.Concrete[5].Formula.Set("9");
    s.ReadRefused = true;
    messages.Answer({MsgResult::No});
    MakeSectionFormulas(s);
    EXPECT_EQ(messages.LastText(), kOptRefusedQuestion);
    EXPECT_TRUE(s.SectionPageOpen);
    EXPECT_EQ(s.WorkEntry.Concrete[5].Formula.Text(), "9");
    EXPECT_EQ(s.WorkEntry.Concrete[0].Formula.Text(), "");
    messages.Answer({MsgResult::Yes});
    MakeSectionFormulas(s);
    EXPECT_FALSE(s.SectionPageOpen);
    EXPECT_FALSE(s.ReadRefused);
    EXPECT_EQ(s.WorkEntry.Concrete[5].Formula.Text(), "");
}

TEST_F(OptSectionPageTest, TheTemplateCopiesBarsOnly) {
    StepKindRecord other;
    other.Name.Set("T2");
    other.StairWidth = 9;
    other.Bars[0].Dia1 = 3;
    s.StairSections = {StepKindRecord{}, other};
    EXPECT_EQ(SectionTemplateItems(s), (std::vector<std::string>{"初期化", "1 ", "2 T2"}));
    s.WorkStair.StairWidth = 1.2f;
    ApplySectionTemplate(s, 2);
    EXPECT_EQ(s.WorkStair.Bars[0].Dia1, 3);
    EXPECT_EQ(s.WorkStair.StairWidth, 1.2f);
    ApplySectionTemplate(s, 0);
    EXPECT_EQ(s.WorkStair.Bars[0].Dia1, 0);
    EXPECT_EQ(s.WorkStair.StairWidth, 1.2f);
}

TEST_F(OptSectionPageTest, TheSizeGridsMoveOnToTheHandrailAndTheBars) {
    EXPECT_EQ(SizeGridKey(s, 1, 1, SectionKey::Enter, "0.2"), (SizeGridMove{1, 2, "0.200", false}));
    EXPECT_EQ(SizeGridKey(s, 1, 9, SectionKey::Enter, "2"), (SizeGridMove{2, 1, "    2", false}));
    EXPECT_EQ(SizeGridKey(s, 2, 3, SectionKey::Enter, "4.5"), (SizeGridMove{3, 1, "4.500", false}));
    EXPECT_EQ(s.WorkStair.RailLength, 4.5f);
    EXPECT_EQ(SizeGridKey(s, 2, 3, SectionKey::Right, ""), (SizeGridMove{2, 3, std::nullopt, false}));
    EXPECT_EQ(SizeGridKey(s, 1, 1, SectionKey::Left, ""), (SizeGridMove{1, 1, std::nullopt, false}));
    EXPECT_EQ(SizeGridKey(s, 1, 4, SectionKey::Up, ""), (SizeGridMove{1, 4, std::nullopt, false}));
    const SizeGridMove refused = SizeGridKey(s, 1, 2, SectionKey::Enter, "x");
    EXPECT_TRUE(refused.Refused);
    EXPECT_EQ(refused.Col, 2);
    // A group goes from its last size straight to the bar grid.
    Start(9);
    EXPECT_EQ(SizeGridKey(s, 1, 6, SectionKey::Enter, "10"), (SizeGridMove{3, 1, "10.000", false}));
}

}  // namespace
}  // namespace tesk
