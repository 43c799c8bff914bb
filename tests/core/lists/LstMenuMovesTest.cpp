#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/lists/LstEntry.h"
#include "core/lists/LstMenuMoves.h"
#include "core/lists/LstMenuSteps.h"
#include "core/lists/LstNavigation.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// Five floors, one basement: base columns on floors 2 and 3.
class LstMenuMovesTest : public ::testing::Test {
  protected:
    void Footings(std::initializer_list<const char*> names) {
        m.LstKind = kLstFooting;
        for (const char* n : names) {
            FootingLstRecord f;
            f.Name.text = n;
            m.Data.Footings.push_back(f);
        }
    }
    void BaseColumns(int32_t floor, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            BaseColumnLstRecord b;
            b.Name.text = n;
            m.Data.BaseColumns[floor].push_back(b);
            m.Data.BaseHoops[floor].emplace_back();
            m.Data.BaseAdds[floor].emplace_back();
        }
    }
    ColumnLstRecord& AddColumn(int32_t floor, const char* name, int32_t hoopShapes) {
        ColumnLstRecord c;
        c.Name.text = name;
        c.HoopShapes = hoopShapes;
        m.Data.Columns[floor].push_back(c);
        m.Data.ColumnHoops[floor].emplace_back();
        m.Data.ColumnAdds[floor].emplace_back();
        return m.Data.Columns[floor].back();
    }
    GirderLstRecord& AddGirder(int32_t floor, const char* name, int32_t str) {
        GirderLstRecord g;
        g.Name.text = name;
        g.StrShape = str;
        m.Data.Girders[floor].push_back(g);
        NunoLstName n;
        n.Name.text = "F1";
        m.Data.Nunos[floor].push_back(n);
        return m.Data.Girders[floor].back();
    }

    test::ListGlobals globals{5, 1, 2};
    test::ScriptedMessages messages;
    ListMenu m;
};

TEST_F(LstMenuMovesTest, FloorDownCyclesWithinTheFloorsOfEachType) {
    struct Case {
        int32_t kind, from, want;
    } const cases[] = {
        {kLstGirder, 1, 5}, {kLstGirder, 3, 2},     {kLstGirder, 2, 1},     {kLstColumn, 2, 5},
        {kLstColumn, 4, 3}, {kLstBaseColumn, 2, 3}, {kLstBaseColumn, 3, 2},
    };
    BaseColumns(2, {"C1"});
    BaseColumns(3, {"C1"});
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        AppState().CurrentFloor = c.from;
        GoToListEnd(m);
        EXPECT_EQ(StepListFloorDown(m), std::optional<int32_t>(5 - c.want)) << c.kind << " from " << c.from;
        EXPECT_EQ(AppState().CurrentFloor, c.want);
        EXPECT_EQ(m.CopyFloor, c.want);
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    m.LstKind = kLstSlab;
    EXPECT_EQ(StepListFloorDown(m), std::nullopt);
}

// With more basements than floors the base columns stop at the top floor.
TEST_F(LstMenuMovesTest, BaseColumnFloorsEndAtTheTopFloor) {
    Building().FloorCount = 3;
    Building().ProjectHeader.FloorsBelow = 3;
    m.LstKind = kLstBaseColumn;
    BaseColumns(3, {"C1"});
    BaseColumns(2, {"C1"});
    AppState().CurrentFloor = 2;
    GoToListEnd(m);
    EXPECT_EQ(StepListFloorDown(m), std::optional<int32_t>(0));
    EXPECT_EQ(AppState().CurrentFloor, 3);
    EXPECT_EQ(StepListFloorUp(m), std::optional<int32_t>(1));
    EXPECT_EQ(AppState().CurrentFloor, 2);
    AppState().CurrentFloor = 3;
    FixLstFloor(m);
    EXPECT_EQ(AppState().CurrentFloor, 3);
    EXPECT_EQ(ChooseListFloor(m, 3), 0);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

TEST_F(LstMenuMovesTest, FloorBoxChoices) {
    struct Case {
        int32_t kind, chosen, want;
        const char* message;
    } const cases[] = {
        {kLstColumn, 3, 3, ""},
        {kLstColumn, 1, 2, kNoFoundationFloor},
        {kLstBaseColumn, 1, 2, kNoFoundationFloor},
        {kLstBaseColumn, 3, 3, ""},
        {kLstBaseColumn, 4, 2, kBaseColumnFloorRefused},
        {kLstGirder, 1, 1, ""},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        AppState().CurrentFloor = 2;
        m.LstIndex = 1;  // a new entry: nothing stored
        BaseColumns(c.want, {"C1"});
        messages.shown.clear();
        EXPECT_EQ(ChooseListFloor(m, c.chosen), 5 - c.want) << c.kind << " " << c.chosen;
        EXPECT_EQ(AppState().CurrentFloor, c.want);
        EXPECT_EQ(m.CopyFloor, c.want);
        EXPECT_EQ(messages.LastText(), c.message);
    }
}

// A floor move stores a registered entry and lands at the new-entry position.
TEST_F(LstMenuMovesTest, FloorMovesStoreTheRegisteredEntry) {
    m.LstKind = kLstGirder;
    AppState().CurrentFloor = 3;
    AddGirder(3, "G1", 0);
    AddGirder(2, "G5", 0);
    m.LstIndex = 0;
    FetchLstEntry(m);
    m.Work.Girder.Top = 0.2f;
    ChooseListFloor(m, 2);
    EXPECT_EQ(m.Data.Girders[3][0].Top, 0.2f);
    EXPECT_EQ(m.LstIndex, 1);
    m.LstIndex = 0;
    FetchLstEntry(m);
    m.Work.Girder.Top = 0.3f;
    StepListFloorDown(m);
    EXPECT_EQ(m.Data.Girders[2][0].Top, 0.3f);
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_EQ(m.LstIndex, 0);
}

TEST_F(LstMenuMovesTest, PreviousAndNextAtTheEnds) {
    Footings({"F1", "F2"});
    m.LstIndex = 0;
    FetchLstEntry(m);
    EXPECT_FALSE(PreviousEntry(m));

    m.Work.Footing.H1 = 0.4f;
    EXPECT_TRUE(NextEntry(m));  // the edit is kept
    EXPECT_EQ(m.Data.Footings[0].H1, 0.4f);
    EXPECT_EQ(m.LstIndex, 1);
    EXPECT_TRUE(NextEntry(m));  // from the last entry to a new one
    EXPECT_EQ(m.LstIndex, 2);
    EXPECT_EQ(WorkingName(m), "");
    EXPECT_FALSE(NextEntry(m));
    EXPECT_FALSE(RegisterAndNext(m));

    // An unregistered new entry is dropped on the way back.
    m.NameBoxText = "F3";
    WorkingName(m) = "F3";
    EXPECT_TRUE(PreviousEntry(m));
    EXPECT_EQ(m.LstIndex, 1);
    EXPECT_EQ(WorkingName(m), "F2");
    EXPECT_EQ(m.Data.Footings.size(), 2u);

    m.Work.Footing.H2 = 0.7f;
    EXPECT_TRUE(RegisterAndNext(m));
    EXPECT_EQ(m.Data.Footings[1].H2, 0.7f);
    EXPECT_EQ(m.LstIndex, 2);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

TEST_F(LstMenuMovesTest, BaseColumnsGoNoFurtherThanTheLastEntry) {
    m.LstKind = kLstBaseColumn;
    BaseColumns(2, {"C1", "C2"});
    m.LstIndex = 0;
    FetchLstEntry(m);
    EXPECT_TRUE(RegisterAndNext(m));
    EXPECT_EQ(m.LstIndex, 1);
    m.Work.BaseColumn.TopLevel = 0.5f;
    EXPECT_FALSE(NextEntry(m));
    EXPECT_EQ(messages.LastText(), kBaseColumnNoFurther);
    EXPECT_EQ(m.LstIndex, 1);
    EXPECT_EQ(m.Data.BaseColumns[2][1].TopLevel, 0.5f);  // stored all the same
    EXPECT_FALSE(RegisterAndNext(m));
    EXPECT_EQ(messages.LastText(), kBaseColumnRegisteredLast);
    EXPECT_EQ(m.LstIndex, 1);
}

TEST_F(LstMenuMovesTest, KeysOfTheWindow) {
    using A = ListKeyAction;
    struct Case {
        int32_t kind;
        ListKey key;
        KeyFocus focus;
        A want;
    } const cases[] = {
        {kLstFooting, ListKey::F1, {}, A::Previous},
        {kLstWall, ListKey::F2, {true, false}, A::RegisterNext},
        {kLstColumn, ListKey::F3, {}, A::HoopEdit},
        {kLstBaseColumn, ListKey::F3, {}, A::HoopEdit},
        {kLstGirder, ListKey::F3, {}, A::Pass},
        {kLstGirder, ListKey::F5, {}, A::FloorDown},
        {kLstBaseColumn, ListKey::F6, {}, A::FloorUp},
        {kLstSlab, ListKey::F5, {}, A::Pass},
        {kLstFooting, ListKey::F6, {}, A::Pass},
        {kLstSlab, ListKey::Enter, {}, A::Pass},
        {kLstSlab, ListKey::Enter, {false, true}, A::RegisterNext},
        {kLstRPlate, ListKey::Tab, {true, false}, A::NextAddGrid},
        {kLstWall, ListKey::Escape, {}, A::ToggleAddPart},
        {kLstWall, ListKey::Escape, {true, false}, A::Drop},
        {kLstWall, ListKey::Other, {}, A::Pass},
    };
    for (const auto& c : cases) {
        m.LstKind = c.kind;
        EXPECT_EQ(ListKeyActionFor(m, c.key, c.focus), c.want)
            << c.kind << " key " << static_cast<int>(c.key) << " focus " << c.focus.NameBox
            << c.focus.RegisterButton;
    }
    EXPECT_EQ(HoopEditName(kLstColumn), "edHoopKei1");
    EXPECT_EQ(HoopEditName(kLstBaseColumn), "edHoopKei5");
}

TEST_F(LstMenuMovesTest, TabCyclesTheAdditionalGridsToTheirFirstEmptyFormula) {
    Footings({"F1"});
    m.LstIndex = 0;
    FetchLstEntry(m);
    auto& part = m.Work.Footing.AddPart;
    part.Concrete[0].Formula.text = "1";
    part.Concrete[1].Formula.text = "2";
    for (auto& line : part.Formwork) line.Formula.text = "3";  // all ten taken: row 1
    part.Rebar[3].Formula.text = "4";
    const std::vector<AddGridCell> want = {{2, 3}, {3, 1}, {4, 1}, {2, 3}};
    for (const AddGridCell& cell : want) EXPECT_EQ(NextAddGrid(m), cell) << cell.Grid;
    EXPECT_EQ(m.AddGridCycle, 1);
}

TEST_F(LstMenuMovesTest, EscapeTogglesTheAddPartModeAndStores) {
    Footings({"F1"});
    m.LstIndex = 1;
    FetchLstEntry(m);
    ToggleAddPartEditMode(m);  // nothing typed: nothing to store
    EXPECT_EQ(m.AddPartEditMode, 1);
    EXPECT_EQ(messages.LastText(), kNameMissing);
    EXPECT_EQ(m.Data.Footings.size(), 1u);
    m.NameBoxText = "F7";  // typed, not confirmed
    ToggleAddPartEditMode(m);
    EXPECT_EQ(m.AddPartEditMode, 0);
    ASSERT_EQ(m.Data.Footings.size(), 2u);
    EXPECT_EQ(m.Data.Footings[1].Name.text, "F7");
}

TEST_F(LstMenuMovesTest, ReInputAsksThenClearsAndStores) {
    Footings({"F1"});
    m.LstIndex = 0;
    FetchLstEntry(m);
    m.Work.Footing.H1 = 0.5f;
    m.Data.Footings[0].H1 = 0.5f;
    messages.Answer({MsgResult::Cancel});
    EXPECT_FALSE(ReInputLstEntry(m, "基礎", "F1"));
    EXPECT_EQ(messages.LastText(), "基礎 ( F1 ) の値を初期化します");
    EXPECT_EQ(m.Data.Footings[0].H1, 0.5f);
    messages.Answer({MsgResult::Ok});
    EXPECT_TRUE(ReInputLstEntry(m, "基礎", "F1"));
    ASSERT_EQ(m.Data.Footings.size(), 1u);
    EXPECT_EQ(m.Data.Footings[0].Name.text, "F1");
    EXPECT_EQ(m.Data.Footings[0].H1, 0.0f);
    EXPECT_EQ(m.Data.Footings[0].CalcEarthwork, 1);  // the new-entry defaults
    // At the new-entry position the cleared entry is appended under the box's name.
    m.LstIndex = 1;
    FetchLstEntry(m);
    messages.Answer({MsgResult::Ok});
    EXPECT_TRUE(ReInputLstEntry(m, "基礎", "F2"));
    ASSERT_EQ(m.Data.Footings.size(), 2u);
    EXPECT_EQ(m.Data.Footings[1].Name.text, "F2");
}

TEST_F(LstMenuMovesTest, CopyBoxOffersTheCopyFloorsNames) {
    m.LstKind = kLstColumn;
    AddColumn(2, "C1", 0);
    AddColumn(2, "C2", 0);
    AddColumn(3, "C9", 0);
    AppState().CurrentFloor = 2;
    m.LstIndex = 1;
    FetchLstEntry(m);
    m.CopyFloor = 1;                                             // no columns on the foundation floor
    EXPECT_EQ(CopyBoxNames(m), std::vector<std::string>{"C1"});  // not the working entry's own
    EXPECT_EQ(m.CopyFloor, 2);
    m.CopyFloor = 0;
    EXPECT_EQ(CopyBoxNames(m), std::vector<std::string>{"C1"});
    EXPECT_EQ(m.CopyFloor, 2);
    ChooseCopyFloor(m, 3);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(CopyBoxNames(m), std::vector<std::string>{"C9"});
    ChooseCopyFloor(m, 4);
    EXPECT_EQ(messages.LastText(), kCopyFloorEmpty);
    EXPECT_EQ(m.CopyFloor, 4);
}

TEST_F(LstMenuMovesTest, CopyByName) {
    Footings({"F1", "F2"});
    m.Data.Footings[0].H1 = 0.8f;
    m.Data.Footings[0].AddPart.Concrete[0].Formula.text = "A*2";
    m.LstIndex = 0;
    FetchLstEntry(m);
    EXPECT_EQ(EnterCopyName(m, "  "), CopyEnter::Blank);
    EXPECT_EQ(EnterCopyName(m, "="), CopyEnter::Unknown);  // nothing before the first entry
    EXPECT_EQ(messages.LastText(), kCopyNameUnknown);
    EXPECT_EQ(EnterCopyName(m, "F5"), CopyEnter::Unknown);
    EXPECT_EQ(EnterCopyName(m, "X1"), CopyEnter::Refused);  // the prefix rule's message only
    EXPECT_EQ(messages.LastText(), "基礎名は f か F を先頭につけてください");

    m.LstIndex = 1;
    FetchLstEntry(m);
    EXPECT_EQ(EnterCopyName(m, "="), CopyEnter::Copied);
    EXPECT_EQ(m.Data.Footings[1].Name.text, "F2");
    EXPECT_EQ(m.Data.Footings[1].H1, 0.8f);

    // The additional part only, added after the lines the entry has.
    m.Data.Footings[1] = {};
    m.Data.Footings[1].Name.text = "F2";
    m.Data.Footings[1].AddPart.Concrete[0].Formula.text = "B";
    FetchLstEntry(m);
    m.AddPartEditMode = 1;
    messages.Answer({MsgResult::Yes});
    EXPECT_EQ(EnterCopyName(m, "F1"), CopyEnter::Copied);
    EXPECT_EQ(m.Data.Footings[1].H1, 0.0f);
    EXPECT_EQ(m.Data.Footings[1].AddPart.Concrete[0].Formula.text, "B");
    EXPECT_EQ(m.Data.Footings[1].AddPart.Concrete[1].Formula.text, "A*2");
}

TEST_F(LstMenuMovesTest, ANewlyNamedColumnTakesTheHoopsOfTheOneBefore) {
    m.LstKind = kLstColumn;
    AppState().CurrentFloor = 2;
    AddColumn(2, "C1", 0);
    struct Case {
        int32_t before, want;
    } const cases[] = {{0, 101}, {1, 201}, {3, 404}, {302, 302}};
    for (const auto& c : cases) {
        auto& second = m.Data.Columns[2].size() > 1 ? m.Data.Columns[2][1] : AddColumn(2, "C2", 0);
        second.HoopShapes = c.before;
        second.Rows[ColumnBody::kCHoop].Multiplier = 102;
        m.Data.Columns[2].resize(2);
        m.Data.ColumnHoops[2].resize(2);
        m.Data.ColumnAdds[2].resize(2);
        m.LstIndex = 2;
        FetchLstEntry(m);
        m.Work.Column.HoopShapes = 505;
        ASSERT_EQ(EnterLstName(m, "C3").Kind, NameEnter::Registered) << c.before;
        ASSERT_EQ(m.Data.Columns[2].size(), 3u);
        EXPECT_EQ(m.Data.Columns[2][2].HoopShapes, c.want) << c.before;
        EXPECT_EQ(m.Data.Columns[2][2].Rows[ColumnBody::kCHoop].Multiplier, 102);
        // Its own name again changes nothing.
        m.Data.Columns[2][2].HoopShapes = 606;
        m.LstIndex = 2;
        FetchLstEntry(m);
        ASSERT_EQ(EnterLstName(m, "C3").Kind, NameEnter::Registered);
        EXPECT_EQ(m.Data.Columns[2][2].HoopShapes, 606);
    }
}

TEST_F(LstMenuMovesTest, ANewlyNamedGirderTakesTheStrShapeBefore) {
    m.LstKind = kLstGirder;
    AppState().CurrentFloor = 3;
    AddGirder(3, "G1", 2);
    AddGirder(3, "G2", 0).StrShape = 3;
    m.LstIndex = 1;
    FetchLstEntry(m);
    ASSERT_EQ(EnterLstName(m, "G7").Kind, NameEnter::Registered);
    EXPECT_EQ(m.Data.Girders[3][1].StrShape, 2);
    EXPECT_EQ(m.Data.Nunos[3][1].Name.text, "なし");
    m.LstIndex = 0;
    FetchLstEntry(m);
    ASSERT_EQ(EnterLstName(m, "G8").Kind, NameEnter::Registered);
    EXPECT_EQ(m.Data.Girders[3][0].StrShape, 0);  // the first entry has none before it
    // Another girder's name is refused with the prefix of the floor.
    EXPECT_EQ(EnterLstName(m, "G7").BoxText, "G");
}

TEST_F(LstMenuMovesTest, SlabNamesBeginningWithVsAreVoid) {
    struct Case {
        int32_t kind;
        const char* name;
        uint8_t flag0, flag1;
    } const cases[] = {
        {kLstSlab, "vs1", 1, 0},
        {kLstSlab, "S1", 0, 0},
        {kLstRPlate, "VS2", 1, 1},  // a pressure slab's formwork flag stays on
        {kLstRPlate, "FS1", 1, 0},
    };
    for (const auto& c : cases) {
        m = {};
        m.LstKind = c.kind;
        FetchLstEntry(m);
        InitLstEntry(m);
        ASSERT_EQ(EnterLstName(m, c.name).Kind, NameEnter::Registered) << c.name;
        const SlabVoidPartRecord& part =
            c.kind == kLstSlab ? m.Data.SlabVoids.at(0) : m.Data.RPlateVoids.at(0);
        EXPECT_EQ(part.Flag0, c.flag0) << c.name;
        EXPECT_EQ(part.Flag1, c.flag1) << c.name;
    }
}

TEST_F(LstMenuMovesTest, ARefusedListChangesOnlyWhenStartedAfresh) {
    m.LstKind = kLstWall;
    m.ReadRefused[kLstWall] = 1;
    messages.Answer({MsgResult::No});
    EXPECT_EQ(EnterLstName(m, "W1").Kind, NameEnter::Kept);
    EXPECT_EQ(messages.LastText(), kRefusedListQuestion);
    EXPECT_TRUE(m.Data.Walls.empty());
    m.NameBoxText = "W1";
    messages.Answer({MsgResult::No});
    ToggleAddPartEditMode(m);
    EXPECT_TRUE(m.Data.Walls.empty());
    EXPECT_EQ(m.ReadRefused[kLstWall], 1);

    messages.Answer({MsgResult::Yes});
    EXPECT_EQ(EnterLstName(m, "W1").Kind, NameEnter::Registered);
    EXPECT_EQ(m.Data.Walls.size(), 1u);
    EXPECT_EQ(m.ReadRefused[kLstWall], 0);
    const auto asked = messages.shown.size();
    EXPECT_EQ(EnterLstName(m, "W2").Kind, NameEnter::Registered);  // asked once only
    EXPECT_EQ(messages.shown.size(), asked);
}

TEST_F(LstMenuMovesTest, PagesNeedTheirFloors) {
    for (int32_t floors : {1, 2}) {
        Building().FloorCount = floors;
        EXPECT_TRUE(LstPageReachable(kLstFooting));
        EXPECT_TRUE(LstPageReachable(kLstGirder));
        EXPECT_EQ(LstPageReachable(kLstColumn), floors > 1);
        EXPECT_EQ(LstPageReachable(kLstBaseColumn), floors > 1);
        EXPECT_FALSE(LstPageReachable(kLstVoidSlab));
        EXPECT_FALSE(LstPageReachable(0));
    }
}

}  // namespace
}  // namespace tesk
