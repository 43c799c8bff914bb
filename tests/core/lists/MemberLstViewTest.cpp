#include <gtest/gtest.h>

#include "core/lists/LstEntry.h"
#include "core/lists/LstMenuMoves.h"
#include "core/lists/MemberLstView.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::string Name(int i) { return "F" + std::to_string(i); }

class MemberLstViewTest : public ::testing::Test {
  protected:
    MemberLstViewTest() {
        const char* names[] = {"", "基礎", "B1", "1F", "2F", "3F", "4F"};
        for (int f = 1; f <= 6; ++f) Building().FloorNames[static_cast<std::size_t>(f)] = names[f];
        m.Dir = dir.Path();
    }
    void Footings(int n) {
        for (int i = 0; i < n; ++i) {
            FootingLstRecord f;
            f.Name.text = Name(i);
            f.H1 = static_cast<float>(i);
            m.Data.Footings.push_back(f);
        }
        ASSERT_TRUE(WriteLstData(m.Data, m.Dir, kLstFooting));
        m.LstKind = kLstFooting;
    }
    void Girders(int floor, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            GirderLstRecord g;
            g.Name.text = n;
            m.Data.Girders[floor].push_back(g);
            NunoLstName nuno;
            nuno.Name.text = std::string("N") + n;
            m.Data.Nunos[floor].push_back(nuno);
        }
    }
    // The footing names as the files hold them.
    std::vector<std::string> FootingFile() {
        LstData back;
        EXPECT_TRUE(ReadLstData(back, dir.Path(), kLstFooting));
        std::vector<std::string> names;
        for (const auto& f : back.Footings) names.push_back(f.Name.text);
        return names;
    }

    test::ListGlobals globals{6, 1, 1};
    test::TempDir dir;
    test::ScriptedMessages messages;
    ListMenu m;
    MemberLstView v;
};

TEST(MemberLstCells, NamesFillTheGridColumnByColumnTwentyToAColumn) {
    const struct {
        int32_t index;
        OverviewCell cell;
    } cases[] = {{0, {1, 1}}, {19, {1, 20}}, {20, {2, 1}}, {44, {3, 5}}, {299, {15, 20}}};
    for (const auto& c : cases) EXPECT_EQ(OverviewCellOf(c.index), c.cell) << c.index;
    const CellBlock block{1, 2, 3, 4};
    EXPECT_TRUE(BlockHolds(block, 2));
    EXPECT_TRUE(BlockHolds(block, 23));
    EXPECT_FALSE(BlockHolds(block, 4));
    EXPECT_FALSE(BlockHolds(block, 42));
    EXPECT_FALSE(BlockHolds(CellBlock{}, 0));  // nothing marked
}

TEST_F(MemberLstViewTest, AFootingListOfFortyFiveShowsAllFloorsAndItsCount) {
    Footings(45);
    m.Data.Footings.clear();  // the fill reads the files
    const OverviewFill fill = FillMemberGrid(m, v);
    EXPECT_EQ(fill.Count, 45);
    EXPECT_EQ(fill.FloorText, "全階");
    EXPECT_FALSE(fill.FloorEnabled);
    ASSERT_EQ(fill.Names.size(), 45u);
    EXPECT_EQ(fill.Names[44], "F44");
    EXPECT_FALSE(v.HasDuplicateNames);
}

TEST_F(MemberLstViewTest, PerFloorTypesShowTheirFloorAfterTheFloorRule) {
    Girders(3, {"G1"});
    ASSERT_TRUE(WriteLstData(m.Data, m.Dir, kLstGirder));
    m.LstKind = kLstColumn;
    AppState().CurrentFloor = 1;
    EXPECT_EQ(FillMemberGrid(m, v).FloorText, "B1");  // columns start at floor 2
    m.LstKind = kLstBaseColumn;
    AppState().CurrentFloor = 5;
    EXPECT_EQ(FillMemberGrid(m, v).FloorText, "1F");  // base columns end at basements + 2
    m.LstKind = kLstGirder;
    AppState().CurrentFloor = 3;
    const OverviewFill fill = FillMemberGrid(m, v);
    EXPECT_TRUE(fill.FloorEnabled);
    EXPECT_EQ(fill.Names, std::vector<std::string>{"G1"});
}

TEST_F(MemberLstViewTest, ADuplicateNameIsFoundAnywhereInTheList) {
    Footings(3);
    m.Data.Footings.push_back(m.Data.Footings[1]);
    EXPECT_TRUE(CheckDuplicateNames(m));
    m.Data.Footings.pop_back();
    EXPECT_FALSE(CheckDuplicateNames(m));
    m.Data.Footings.clear();
    EXPECT_FALSE(CheckDuplicateNames(m));
}

TEST_F(MemberLstViewTest, FloorButtonsWrapWithinEachTypesFloors) {
    // Six floors, one basement: columns 2..6, girders 1..6, base columns 2..3.
    const struct {
        int32_t kind, from;
        bool up;
        int32_t to;
    } cases[] = {
        {kLstGirder, 6, true, 1},     {kLstGirder, 1, false, 6},     {kLstColumn, 6, true, 2},
        {kLstColumn, 2, false, 6},    {kLstColumn, 4, false, 3},     {kLstBaseColumn, 2, false, 3},
        {kLstBaseColumn, 3, true, 3}, {kLstBaseColumn, 3, false, 2}, {kLstBaseColumn, 2, true, 3},
    };
    for (const auto& c : cases) {
        AppState().CurrentFloor = c.from;
        c.up ? StepOverviewFloorUp(c.kind) : StepOverviewFloorDown(c.kind);
        EXPECT_EQ(AppState().CurrentFloor, c.to) << c.kind << " from " << c.from << (c.up ? " up" : " down");
    }
}

TEST_F(MemberLstViewTest, CopyAppendsTheMarkedCellsInListOrderAndWritesTheFiles) {
    Footings(45);
    MarkCopyBlock(v, {1, 2, 3, 4});
    CopyMarkedBlock(m, v);
    const std::vector<std::string> names = FootingFile();
    ASSERT_EQ(names.size(), 49u);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 45, names.end()),
              (std::vector<std::string>{"F2", "F3", "F22", "F23"}));
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstFooting));
    EXPECT_EQ(back.Footings[47].H1, 22.f);  // the whole record, not only its name
    FillMemberGrid(m, v);
    EXPECT_TRUE(v.HasDuplicateNames);
}

TEST_F(MemberLstViewTest, CopyWithoutAMarkedBlockCopiesNothing) {
    Footings(5);
    CopyMarkedBlock(m, v);
    EXPECT_EQ(FootingFile().size(), 5u);
}

TEST_F(MemberLstViewTest, GirdersCopiedToAnotherFloorKeepTheirContinuousFootingNames) {
    Girders(2, {"G1", "G2", "G3"});
    Girders(3, {"G2"});
    ASSERT_TRUE(WriteLstData(m.Data, m.Dir, kLstGirder));
    m.LstKind = kLstGirder;
    AppState().CurrentFloor = 2;
    MarkCopyBlock(v, {1, 1, 2, 3});  // G2, G3
    AppState().CurrentFloor = 3;
    CopyMarkedBlock(m, v);
    EXPECT_EQ(v.CopySourceFloor, 2);
    EXPECT_EQ(v.CopyTargetFloor, 3);
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstGirder));
    ASSERT_EQ(back.Girders[3].size(), 3u);
    ASSERT_EQ(back.Nunos[3].size(), 3u);
    EXPECT_EQ(back.Girders[3][1].Name.text, "G2");
    EXPECT_EQ(back.Nunos[3][2].Name.text, "NG3");
    EXPECT_EQ(back.Girders[2].size(), 3u);
    FillMemberGrid(m, v);
    EXPECT_TRUE(v.HasDuplicateNames);
}

TEST_F(MemberLstViewTest, CopyFromAFloorWithoutTheTypesListCopiesNothing) {
    Girders(1, {"G1"});
    ASSERT_TRUE(WriteLstData(m.Data, m.Dir, kLstGirder));
    AppState().CurrentFloor = 1;
    MarkCopyBlock(v, {1, 1, 1, 1});  // marked on the girder page at floor 1
    m.LstKind = kLstColumn;
    AppState().CurrentFloor = 2;
    CopyMarkedBlock(m, v);
    EXPECT_EQ(GetLstCount(m.Data, kLstColumn, 2), 0);
}

TEST_F(MemberLstViewTest, EraseRemovesOnlyExistingEntriesOfTheBlockWithTheirCompanions) {
    for (int i = 0; i < 25; ++i) {
        SlabLstRecord s;
        s.Name.text = "S" + std::to_string(i);
        m.Data.Slabs.push_back(s);
        SlabVoidPartRecord part;
        part.OpeningX[0] = static_cast<float>(i);
        m.Data.SlabVoids.push_back(part);
    }
    ASSERT_TRUE(WriteLstData(m.Data, m.Dir, kLstSlab));
    m.LstKind = kLstSlab;
    EraseBlock(m, v, {2, 3, 1, 20});  // entries 20..59, of which 20..24 exist
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstSlab));
    ASSERT_EQ(back.Slabs.size(), 20u);
    ASSERT_EQ(back.SlabVoids.size(), 20u);
    EXPECT_EQ(back.Slabs[19].Name.text, "S19");
    EXPECT_EQ(back.SlabVoids[19].OpeningX[0], 19.f);
    EXPECT_EQ(FillMemberGrid(m, v).Count, 20);
}

TEST_F(MemberLstViewTest, EraseInsideTheListKeepsTheOthersInOrder) {
    Footings(6);
    EraseBlock(m, v, {1, 1, 2, 3});  // entries 1 and 2
    EXPECT_EQ(FootingFile(), (std::vector<std::string>{"F0", "F3", "F4", "F5"}));
}

// A list the overview found damaged shows what could be read; its copy and erase ask first,
// and No writes nothing.
TEST_F(MemberLstViewTest, ADamagedListIsCopiedOrErasedOnlyAfterAgreeing) {
    Footings(6);
    const std::string table = test::CountTable({{0, 4}});  // two footings beyond the count
    dir.Write(kSecNumFile, table);
    const std::string footings = dir.Read(kFootingLstFile);
    EXPECT_EQ(FillMemberGrid(m, v).Count, 4);
    EXPECT_TRUE(m.ReadRefused[kLstFooting]);
    MarkCopyBlock(v, {1, 1, 1, 2});
    CopyMarkedBlock(m, v);
    EXPECT_EQ(messages.LastText(), kRefusedListQuestion);
    EraseBlock(m, v, {1, 1, 1, 2});
    EXPECT_EQ(messages.LastText(), kRefusedListQuestion);
    EXPECT_EQ(dir.Read(kFootingLstFile), footings);
    EXPECT_EQ(dir.Read(kSecNumFile), table);
    messages.Answer({MsgResult::Yes});
    EraseBlock(m, v, {1, 1, 1, 2});  // entries 0 and 1 of the four read
    EXPECT_EQ(FootingFile(), (std::vector<std::string>{"F2", "F3"}));
}

TEST_F(MemberLstViewTest, ReturningToTheListWindowRereadsAndStandsAfterTheLastEntry) {
    ColumnLstRecord c;
    c.Name.text = "C1";
    m.Data.Columns[2] = {c, c};
    m.Data.ColumnHoops[2].resize(2);
    m.Data.ColumnAdds[2].resize(2);
    ASSERT_TRUE(WriteLstData(m.Data, m.Dir, kLstColumn));
    m.Data = {};
    m.LstKind = kLstBaseColumn;  // left on base columns by a print of every type
    AppState().CurrentFloor = 5;
    ReturnFromOverview(m);
    EXPECT_EQ(AppState().CurrentFloor, 2);                 // base columns are on floors 2..3
    EXPECT_EQ(GetLstCount(m.Data, kLstBaseColumn, 2), 2);  // rebuilt from the columns
    EXPECT_EQ(m.LstIndex, 2);
    EXPECT_EQ(m.Work.BaseColumn.Name.text, "");
}

}  // namespace
}  // namespace tesk
