#include <gtest/gtest.h>

#include "core/lists/LstEntry.h"
#include "core/lists/LstNames.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::Named;

class LstNamesTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{5, 1, 3};
    test::ScriptedMessages messages;
    ListMenu m;
};

TEST_F(LstNamesTest, FindsByExactNameAndFloor) {
    m.Data.Footings = {Named<FootingLstRecord>("F1"), Named<FootingLstRecord>("F2"),
                       Named<FootingLstRecord>("F1")};
    m.Data.Girders[4] = {Named<GirderLstRecord>("G1")};
    m.Data.Girders[3] = {Named<GirderLstRecord>("G1")};
    struct Case {
        int32_t kind, lstIndex, floor;
        const char* name;
        int32_t index;
        bool refused;
        const char* message;
    } const cases[] = {
        {kLstFooting, 3, 3, "F1", 2, false, nullptr},          // the last match
        {kLstFooting, 2, 3, "F1", 0, false, nullptr},          // the working entry's own slot is skipped
        {kLstFooting, 3, 3, "f1", kNotFound, false, nullptr},  // case counts
        {kLstFooting, 3, 3, "F1 ", kNotFound, false, nullptr},
        {kLstFooting, 3, 3, "1F", 0, true, "基礎名は f か F を先頭につけてください"},
        {kLstGirder, 0, 4, "G1", 0, false, nullptr},  // another floor: own slot counts
        {kLstGirder, 0, 3, "G1", kNotFound, false, nullptr},
        {kLstColumn, 0, 3, "X1", 0, true, "柱名は c か C を先頭につけてください"},
        {kLstBaseColumn, 0, 3, "X1", 0, true, "基礎柱名は c か C を先頭につけてください"},
        {kLstFooting, 5, 3, "=", 4, false, nullptr},
        {kLstFooting, 0, 3, "-", kNotFound, false, nullptr},
        {9, 0, 3, "F1", kNotFound, false, nullptr},
    };
    for (const auto& c : cases) {
        test::ScriptedMessages shown;
        m.LstKind = c.kind;
        m.LstIndex = c.lstIndex;
        NameHit hit = FindLstName(m, c.name, c.floor);
        EXPECT_EQ(hit.index, c.index) << c.name << " " << c.kind;
        EXPECT_EQ(hit.refused, c.refused) << c.name;
        EXPECT_EQ(shown.LastText(), c.message ? c.message : "") << c.name;
    }
}

TEST_F(LstNamesTest, ProposalsAndNames) {
    m.LstKind = kLstColumn;
    m.Data.Columns[3] = {Named<ColumnLstRecord>("C1"), Named<ColumnLstRecord>("C12A")};
    EXPECT_EQ(ProposeLstName(m), "C");
    EXPECT_EQ(LstNames(m), (std::vector<std::string>{"C1", "C12A"}));
    m.LstKind = kLstSlab;
    m.Data.Slabs = {Named<SlabLstRecord>("SS3")};
    EXPECT_EQ(ProposeLstName(m), "SS");
    m.LstKind = kLstWall;
    m.Data.Walls = {Named<WallLstRecord>("3F")};
    EXPECT_EQ(ProposeLstName(m), "W");
    m.LstKind = kLstGirder;
    EXPECT_EQ(ProposeLstName(m), "G");
    AppState().CurrentFloor = 1;
    EXPECT_EQ(ProposeLstName(m), "FG");
    m.LstKind = kLstVoidSlab;
    EXPECT_EQ(ProposeLstName(m), "");
    m.LstKind = kLstRPlate;
    EXPECT_EQ(ProposeLstName(m), "FS");
}

TEST_F(LstNamesTest, PrefixLength) {
    const std::pair<const char*, int32_t> cases[] = {
        {"D13", 1}, {"本4", 1}, {"@150", 1}, {"abc", 4}, {"", 1}, {".5", 0}, {"C12A", 1},
    };
    for (auto [text, want] : cases) EXPECT_EQ(NamePrefixLength(text), want) << text;
}

}  // namespace
}  // namespace tesk
