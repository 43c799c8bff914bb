#include <gtest/gtest.h>

#include "core/lists/LstEntry.h"
#include "core/lists/LstNames.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class LstEntryTest : public ::testing::Test {
  protected:
    LstEntryTest() { m.LstKind = kLstFooting; }
    void AddFooting(const std::string& name) {
        FootingLstRecord f;
        f.Name.text = name;
        m.Data.Footings.push_back(f);
    }
    test::ListGlobals globals{5, 1, 3};
    test::ScriptedMessages messages;
    ListMenu m;
};

TEST_F(LstEntryTest, StoreAppendsOrReplaces) {
    m.NameBoxText = "F1";
    ASSERT_TRUE(StoreLstEntry(m, 0, AppState().CurrentFloor));
    EXPECT_EQ(m.EntryAppended, 1);
    EXPECT_EQ(m.Data.Footings.at(0).Name.text, "F1");
    m.EntryAppended = 0;
    m.Work.Footing.H1 = 0.5f;
    ASSERT_TRUE(StoreLstEntry(m, 0, AppState().CurrentFloor));  // the working name is set: no check
    EXPECT_EQ(m.EntryAppended, 0);
    ASSERT_EQ(m.Data.Footings.size(), 1u);
    EXPECT_EQ(m.Data.Footings[0].H1, 0.5f);
    EXPECT_FALSE(StoreLstEntry(m, 5, AppState().CurrentFloor));  // past the end
}

TEST_F(LstEntryTest, CompanionsGoWithTheirEntries) {
    m.LstKind = kLstGirder;
    m.NameBoxText = "G1";
    m.Work.Nuno.Name.text = "FF1";
    ASSERT_TRUE(StoreLstEntry(m, 0, 4));
    ASSERT_EQ(m.Data.Nunos[4].size(), 1u);
    EXPECT_EQ(m.Data.Nunos[4][0].Name.text, "FF1");
    EXPECT_TRUE(m.Data.Girders[3].empty());
    AppState().CurrentFloor = 4;
    m.LstIndex = 0;
    ClearLstEntry(m);
    EXPECT_EQ(m.Work.Nuno.Name.text, "なし");
    FetchLstEntry(m);
    EXPECT_EQ(m.Work.Girder.Name.text, "G1");
    EXPECT_EQ(m.Work.Nuno.Name.text, "FF1");
    DeleteLstEntry(m);
    EXPECT_TRUE(m.Data.Girders[4].empty());
    EXPECT_TRUE(m.Data.Nunos[4].empty());
    m.LstIndex = 0;
    FetchLstEntry(m);  // at the end: a cleared entry
    EXPECT_EQ(m.Work.Girder.Name.text, "");
    EXPECT_EQ(m.Work.Nuno.Name.text, "なし");
}

TEST_F(LstEntryTest, NameChecksOfAStore) {
    AddFooting("F1");
    AddFooting("F高さ");  // 5 bytes
    struct Case {
        const char* box;
        bool stored;
        const char* message;
        const char* storedName;
    } const cases[] = {
        {"", false, "名称を登録してください", ""},
        {"F1", false, "名称を再入力してください（重複）", ""},
        // Stored names are cut to 6 bytes on a character boundary; the cut name is checked.
        {"F高さ高", false, "名称を再入力してください（重複）", ""},
        {"F1234567", true, nullptr, "F12345"},
        {"F高い高", true, nullptr, "F高い"},
        {"F1234高", true, nullptr, "F1234"},  // a double-byte character is never split
    };
    for (const auto& c : cases) {
        test::ScriptedMessages shown;
        m.Work.Footing = {};
        m.NameBoxText = c.box;
        const auto before = m.Data.Footings.size();
        m.LstIndex = static_cast<int32_t>(before);
        EXPECT_EQ(StoreLstEntry(m, static_cast<int32_t>(before), AppState().CurrentFloor), c.stored) << c.box;
        if (c.message) {
            EXPECT_EQ(shown.LastText(), c.message) << c.box;
            EXPECT_EQ(m.Data.Footings.size(), before) << c.box;
            EXPECT_EQ(m.Work.Footing.Name.text, "") << c.box;
        } else {
            EXPECT_EQ(m.Data.Footings.back().Name.text, c.storedName) << c.box;
        }
    }
}

TEST_F(LstEntryTest, NewEntryDefaults) {
    Defaults().MxRangeData.SubBaseThickness = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    Defaults().MxRangeData.RubbleThickness = 0.7f;
    m.LstKind = kLstFooting;
    InitLstEntry(m);
    EXPECT_EQ(m.Work.Footing.BelowLocation, 1.f);
    EXPECT_EQ(m.Work.Footing.SubBase, 0.1f);
    EXPECT_EQ(m.Work.Footing.Rubble, 0.7f);
    EXPECT_EQ(m.Work.Footing.CalcEarthwork, 1);

    struct Girder {
        const char* name;
        uint8_t earthwork;
    } const girders[] = {{"G1", 0}, {"FG1", 1}, {"fg", 1}};
    m.LstKind = kLstGirder;
    for (const auto& g : girders) {
        m.Work.Girder.Name.text = g.name;
        InitLstEntry(m);
        EXPECT_EQ(m.Work.Girder.CalcEarthwork, g.earthwork) << g.name;
        EXPECT_EQ(m.Work.Girder.SubBase, 0.2f);
    }
    m.LstKind = kLstRPlate;
    InitLstEntry(m);
    EXPECT_EQ(m.Work.RPlateVoid.Flag0, 1);  // its formwork flag
    EXPECT_EQ(m.Work.RPlate.CalcFlags[1], 1);
    EXPECT_EQ(m.Work.RPlate.BelowLocation, 3.f);

    m.LstKind = kLstVoidSlab;
    m.LstIndex = 0;
    InitLstEntry(m);
    EXPECT_EQ(m.Work.VoidSlab.Blocks[4].SideLabel.text, "BA");
    EXPECT_EQ(m.Work.VoidSlab.RangeLetters[3].text, "A");
    EXPECT_EQ(m.Work.VoidSlab.EndTexts[7].text, "S/4");
    VoidSlabLstRecord prev;
    prev.Blocks[0].SideLabel.text = "XY";
    prev.RangeLetters[0].text = "Z";
    m.Data.VoidSlabs = {prev};
    m.LstIndex = 1;
    m.Work.VoidSlab.EndTexts[0].text = "S/3";
    InitLstEntry(m);
    EXPECT_EQ(m.Work.VoidSlab.Blocks[0].SideLabel.text, "XY");
    EXPECT_EQ(m.Work.VoidSlab.RangeLetters[0].text, "Z");
    EXPECT_EQ(m.Work.VoidSlab.EndTexts[0].text, "S/3");
}

TEST_F(LstEntryTest, CalcFlags) {
    struct Case {
        int32_t kind;
        const char* name;
        int32_t which;
        uint8_t shown;
    } const cases[] = {
        {kLstColumn, "C1", kCalcEarthwork, 0}, {kLstBaseColumn, "C1", kCalcEarthwork, 0},
        {kLstGirder, "G1", kCalcEarthwork, 0}, {kLstGirder, "FG1", kCalcEarthwork, 1},
        {kLstSlab, "S1", kCalcFormwork, 1},    {kLstRPlate, "FS1", kCalcFormwork, 1},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        WorkingName(m) = c.name;
        EXPECT_EQ(StoreCalcFlag(m, c.which, 1), c.shown) << c.kind << c.name;
        EXPECT_EQ(CalcFlagShown(m, c.which), c.shown) << c.kind << c.name;
    }
    EXPECT_EQ(m.Work.RPlateVoid.Flag0, 1);
    EXPECT_EQ(m.Work.RPlate.CalcFlags[1], 0);
    EXPECT_EQ(m.Work.Slab.CalcFlags[1], 1);
}

TEST_F(LstEntryTest, ValueCellRanges) {
    struct Case {
        int32_t kind;
        int which;  // 0 size, 1 cut-out, 2 extra
        float value;
        int32_t row, column;
        bool stored;
    } const cases[] = {
        {kLstFooting, 0, -99.99f, 1, 1, true},   {kLstFooting, 0, -100.f, 1, 1, false},
        {kLstFooting, 1, 99999.99f, 4, 2, true}, {kLstFooting, 1, 100000.f, 4, 2, false},
        {kLstFooting, 1, -0.01f, 1, 1, false},   {kLstColumn, 2, 1.f, 1, 1, false},
        {kLstGirder, 0, 0.5f, 3, 2, false},      {kLstGirder, 0, 0.5f, 6, 3, true},
    };
    for (const auto& c : cases) {
        test::ScriptedMessages shown;
        m.LstKind = c.kind;
        bool stored = c.which == 0   ? StoreSizeValue(m, c.value, c.row, c.column)
                      : c.which == 1 ? StoreCutOutValue(m, c.value, c.row, c.column)
                                     : StoreExtraValue(m, c.value, c.row);
        EXPECT_EQ(stored, c.stored) << c.kind << " " << c.value;
    }
    EXPECT_EQ(m.Work.Footing.Size3[0], -99.99f);
    EXPECT_EQ(m.Work.Footing.CutOut[3][1], 99999.99f);
    EXPECT_EQ(m.Work.Girder.Sections[2].StpHeight, 0.5f);
}

TEST_F(LstEntryTest, FloorFix) {
    struct Case {
        int32_t kind, floor, want;
    } const cases[] = {
        {kLstFooting, 0, 1}, {kLstFooting, 6, 1},    {kLstColumn, 1, 2},     {kLstVoidSlab, 0, 2},
        {kLstGirder, 1, 1},  {kLstBaseColumn, 4, 2}, {kLstBaseColumn, 3, 3}, {kLstColumn, 5, 5},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        AppState().CurrentFloor = c.floor;
        FixLstFloor(m);
        EXPECT_EQ(AppState().CurrentFloor, c.want) << c.kind << " " << c.floor;
        EXPECT_EQ(m.CopyFloor, c.want);
    }
}

}  // namespace
}  // namespace tesk
