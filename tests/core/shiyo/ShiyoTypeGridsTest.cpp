#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/shiyo/ShiyoTypeGrids.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr int kFloors = 3;

class ShiyoTypeGridsTest : public ::testing::Test {
  protected:
    ShiyoTypeGridsTest() {
        types.ConcreteNames[0] = "Fc21";
        types.ConcreteNames[1] = "Fc24";
        types.ConcreteNames[99] = "Last";
    }
    ShiyoTypeRecord types;
    ShiyoTypeGrids grids;
    test::ScriptedMessages messages;
};

TEST_F(ShiyoTypeGridsTest, ColumnsMapToTheMemberKindsOfTheRecord) {
    const ShiyoKind kinds[] = {ShiyoKind::Footing,    ShiyoKind::BaseColumn, ShiyoKind::RPlate,
                               ShiyoKind::GroundBeam, ShiyoKind::Column,     ShiyoKind::Beam,
                               ShiyoKind::Doma,       ShiyoKind::Slab,       ShiyoKind::Wall};
    for (int column = 1; column <= kTypeGridColumns; ++column)
        EXPECT_EQ(TypeGridKind(column), kinds[column - 1]) << column;
    EXPECT_STREQ(TypeGridHeader(5), "　柱　");
    EXPECT_STREQ(TypeGridHeader(7), "土　間");
}

TEST_F(ShiyoTypeGridsTest, CellsShowNumbersOrNamesAndNoColumnOnTheFirstFloor) {
    types.ConcreteTypeOf(ShiyoKind::Beam, 2) = 1;
    types.SpecOf(ShiyoKind::Wall, 3) = 4;
    EXPECT_EQ(ConcreteTypeCellText(types, grids, 6, 2), "2");
    EXPECT_EQ(ConcreteTypeCellText(types, grids, 5, 1), "");
    EXPECT_EQ(ConcreteTypeCellText(types, grids, 5, 2), "1");
    EXPECT_EQ(SpecNoCellText(types, 9, 3), "5");
    EXPECT_EQ(SpecNoCellText(types, 5, 1), "");
    grids.DisplayMode = true;
    EXPECT_EQ(ConcreteTypeCellText(types, grids, 6, 2), "Fc24");
    EXPECT_STREQ(DisplayModeCaption(grids), "表示モード");
}

TEST_F(ShiyoTypeGridsTest, NameEnterStoresTheCutNameAndRefusesATakenOne) {
    struct Case {
        int row;
        const char* text;
        const char* cell;
        int next;
        const char* message;  // nullptr: none
    } cases[] = {
        {3, "Fc27", "Fc27", 4, nullptr},
        {3, "コンクリート", "コンク", 4, nullptr},       // six bytes, on a character boundary
        {3, "Fc21", "", 3, kDuplicateConcreteName},      // row 1 has it: row 3 stays empty
        {1, "Fc24", "Fc21", 1, kDuplicateConcreteName},  // the row keeps its name
        {1, "Last", "Fc21", 1, kDuplicateConcreteName},  // a row further down counts too
        {2, "Fc24", "Fc24", 3, nullptr},                 // its own name
        {2, "", "", 2, nullptr},                         // emptied: the caret stays
        {100, "Top", "Top", 100, nullptr},
    };
    for (const Case& c : cases) {
        ShiyoTypeRecord t = types;
        messages.shown.clear();
        const ConcreteNameResult r = EnterConcreteName(t, c.row, c.text);
        EXPECT_EQ(r.CellText, c.cell) << c.row << c.text;
        EXPECT_EQ(t.ConcreteNames[static_cast<std::size_t>(c.row - 1)], c.cell) << c.row << c.text;
        EXPECT_EQ(r.Row, c.next) << c.row << c.text;
        EXPECT_EQ(messages.LastText(), c.message ? c.message : "") << c.row << c.text;
    }
}

TEST_F(ShiyoTypeGridsTest, ADuplicateIsFoundOnTheCutForm) {
    types.ConcreteNames[2] = "コンク";
    ShiyoTypeRecord t = types;
    EXPECT_EQ(EnterConcreteName(t, 4, "コンクリ").CellText, "");
    EXPECT_EQ(messages.LastText(), kDuplicateConcreteName);
}

TEST_F(ShiyoTypeGridsTest, ClosingUpTheNamesRenumbersEveryFloorsType) {
    types.ConcreteNames = {};
    types.ConcreteNames[0] = "A";
    types.ConcreteNames[2] = "C";
    types.ConcreteNames[3] = "D";
    types.ConcreteTypeOf(ShiyoKind::Footing, 1) = 2;  // C
    types.ConcreteTypeOf(ShiyoKind::Beam, 2) = 3;     // D
    types.ConcreteTypeOf(ShiyoKind::Wall, 3) = 0;     // A
    types.ConcreteTypeOf(ShiyoKind::Slab, 1) = 1;     // the empty slot
    types.ConcreteTypeOf(ShiyoKind::Doma, 100) = 2;   // C, on the last floor the record holds
    CloseUpConcreteNames(types);
    EXPECT_EQ(types.ConcreteNames[0], "A");
    EXPECT_EQ(types.ConcreteNames[1], "C");
    EXPECT_EQ(types.ConcreteNames[2], "D");
    for (std::size_t i = 3; i < types.ConcreteNames.size(); ++i) EXPECT_EQ(types.ConcreteNames[i], "") << i;
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Footing, 1), 1);
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Beam, 2), 2);
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Wall, 3), 0);
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Slab, 1), 3);  // still an empty name
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Doma, 100), 1);
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Column, 5), 0);  // type 1 stays type 1
}

TEST_F(ShiyoTypeGridsTest, ConcreteTypeEnter) {
    types.ConcreteNames[2] = "";
    struct Case {
        const char* text;
        int32_t stored;  // 0-based; -1: unchanged
        const char* cell;
        const char* message;
    } cases[] = {
        {"2", 1, "2", nullptr},
        {"", 0, "1", nullptr},
        {"0", 0, "1", nullptr},
        {"-3", 0, "1", nullptr},
        {"100", 99, "100", nullptr},
        {"101", 0, "1", kUnknownConcreteType},
        {"3", 0, "1", kUnknownConcreteType},  // no name for type 3
        {"abc", -1, nullptr, kReenterMessage},
        {"2.5", -1, nullptr, kReenterMessage},
    };
    for (const Case& c : cases) {
        ShiyoTypeRecord t = types;
        t.ConcreteTypeOf(ShiyoKind::GroundBeam, 2) = 7;
        messages.shown.clear();
        const auto r = EnterConcreteType(t, grids, {4, 2}, c.text, kFloors);
        EXPECT_EQ(t.ConcreteTypeOf(ShiyoKind::GroundBeam, 2), c.stored < 0 ? 7 : c.stored) << c.text;
        EXPECT_EQ(r.has_value(), c.cell != nullptr) << c.text;
        if (r) {
            EXPECT_EQ(r->CellText, c.cell) << c.text;
            EXPECT_EQ(r->Next, (GridCell{5, 2})) << c.text;
        }
        EXPECT_EQ(messages.LastText(), c.message ? c.message : "") << c.text;
    }
}

TEST_F(ShiyoTypeGridsTest, EnterMovesAlongTheRowThenDownAndStopsAtTheLastCell) {
    const struct {
        GridCell at, next;
    } cases[] = {{{1, 1}, {2, 1}}, {{9, 1}, {1, 2}}, {{9, 3}, {9, 3}}, {{8, 3}, {9, 3}}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnterSpecNo(types, c.at, "1", kFloors)->Next, c.next) << c.at.column << "," << c.at.row;
        EXPECT_EQ(EnterConcreteType(types, grids, c.at, "1", kFloors)->Next, c.next);
    }
}

TEST_F(ShiyoTypeGridsTest, DisplayModeMakesTheConcreteGridReadOnly) {
    grids.DisplayMode = true;
    types.ConcreteTypeOf(ShiyoKind::Footing, 1) = 1;
    EXPECT_FALSE(EnterConcreteType(types, grids, {1, 1}, "1", kFloors));
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Footing, 1), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShiyoTypeGridsTest, SpecNoEnterOutOfRangeBecomesTheFirst) {
    const struct {
        const char* text;
        int32_t stored;
        bool taken;
    } cases[] = {{"5", 4, true}, {"7", 0, true},  {"0", 0, true},
                 {"", 0, true},  {" 3", 2, true}, {"x", 3, false}};
    for (const auto& c : cases) {
        types.SpecOf(ShiyoKind::Slab, 2) = 3;
        const auto r = EnterSpecNo(types, {8, 2}, c.text, kFloors);
        EXPECT_EQ(r.has_value(), c.taken) << c.text;
        EXPECT_EQ(types.SpecOf(ShiyoKind::Slab, 2), c.stored) << c.text;
    }
}

TEST_F(ShiyoTypeGridsTest, CopiesActOnTheActiveGridOnly) {
    EXPECT_FALSE(CopyTypeRight(types, grids, {1, 1}, "2"));  // no grid had the focus yet

    grids.ActiveGrid = TypeGrid::ConcreteType;
    ASSERT_TRUE(CopyTypeRight(types, grids, {1, 1}, "2"));
    for (int column = 2; column <= kTypeGridColumns; ++column)
        EXPECT_EQ(types.ConcreteTypeOf(TypeGridKind(column), 1), 1) << column;  // column 5 too
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Footing, 1), 0);  // the cell itself is the user's

    ASSERT_TRUE(CopyTypeDown(types, grids, {6, 1}, "100", kFloors));
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Beam, 2), 99);
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Beam, 3), 99);
    EXPECT_EQ(types.ConcreteTypeOf(ShiyoKind::Beam, 4), 0);  // above the top floor

    const char* refused[] = {"3", "0", "101", "Fc24", "", "x"};  // type 3 has no name
    for (const char* text : refused) {
        EXPECT_FALSE(CopyTypeRight(types, grids, {1, 2}, text)) << text;
        EXPECT_FALSE(CopyTypeDown(types, grids, {1, 2}, text, kFloors)) << text;
    }
    EXPECT_FALSE(CopyTypeDown(types, grids, {1, 3}, "1", kFloors));  // from the last floor
    EXPECT_FALSE(CopyTypeRight(types, grids, {9, 1}, "1"));          // from the last column

    grids.ActiveGrid = TypeGrid::SpecNo;
    ASSERT_TRUE(CopyTypeDown(types, grids, {3, 1}, "5", kFloors));
    EXPECT_EQ(types.SpecOf(ShiyoKind::RPlate, 2), 4);
    EXPECT_EQ(types.SpecOf(ShiyoKind::RPlate, 3), 4);
    EXPECT_FALSE(CopyTypeRight(types, grids, {3, 1}, "6"));
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tesk
