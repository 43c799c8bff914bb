#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "core/base/Files.h"
#include "core/lists/ListFloorMove.h"
#include "core/lists/LstFiles.h"
#include "core/project/HeadData.h"
#include "core/state/ProjectState.h"
#include "support/FullDisk.h"
#include "support/ListFixtures.h"
#include "support/ListMoveFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::Images;

int32_t CountAt(const std::string& table, int i) {
    int32_t v = -1;
    if (table.size() >= 4 * static_cast<std::size_t>(i) + 4) std::memcpy(&v, table.data() + 4 * i, 4);
    return v;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        files[e.path().filename().string()] = test::ReadFile(e.path());
    return files;
}

class ListFloorMoveTest : public ::testing::Test {
  protected:
    // The lists as the move left them, read for the new floor table.
    LstData After() {
        LstData d;
        for (int32_t kind : {kLstColumn, kLstBaseColumn, kLstGirder})
            EXPECT_TRUE(ReadLstData(d, dir.Path(), kind));
        return d;
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    test::ListMoveProject project{dir.Path()};
};

// Sources as the grid takes them, and for every new floor the old floor whose entries it must
// hold afterwards (0: none).
struct MoveCase {
    const char* what;
    int32_t below, above;
    std::map<int, int32_t> columnSources, girderSources;
    std::vector<int> columnsFrom, girdersFrom;  // index f - 1 for new floor f
};

TEST(ListFloorMove, EveryEntryAndCompanionLandsWhereItsSourceSays) {
    test::ScriptedMessages messages;
    const MoveCase cases[] = {
        // A basement below the old floors: the upper floors take the entries of the floor
        // below them, the new basement keeps those of its own number.
        {"one basement more", 1, 2, {{3, 2}, {4, 3}}, {{3, 2}, {4, 3}}, {0, 2, 2, 3}, {1, 2, 2, 3}},
        // Column sources alone: a girder source of 0 keeps the floor's own girders.
        {"column sources alone", 1, 2, {{3, 2}, {4, 3}}, {}, {0, 2, 2, 3}, {1, 2, 3, 0}},
        // Floor 3 takes the old girders of floor 2, not what floor 2 has just received.
        {"sources in a chain", 0, 3, {{3, 2}}, {{2, 1}, {3, 2}}, {0, 2, 2, 0}, {1, 1, 2, 0}},
        // Fewer floors: only floors up to the new count are written.
        {"one floor less", 0, 1, {{2, 3}}, {{1, 3}, {2, 3}}, {0, 3}, {3, 3}},
        // A source that is no old floor gives nothing; a column source of the foundation floor
        // keeps the floor's own columns.
        {"sources beyond the old floors", 0, 3, {{2, 1}, {3, 4}}, {{2, 100}}, {0, 2, 0, 0}, {1, 0, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir caseDir;
        test::ListMoveProject p(caseDir.Path());
        p.ChangeFloors(c.below, c.above);
        p.ColumnSourceFloor.fill(0);
        p.GirderSourceFloor.fill(0);
        for (auto [f, s] : c.columnSources) p.ColumnSourceFloor[f] = s;
        for (auto [f, s] : c.girderSources) p.GirderSourceFloor[f] = s;
        ASSERT_TRUE(MoveListFloors(p, caseDir.Path()));

        LstData after;
        for (int32_t kind : {kLstColumn, kLstBaseColumn, kLstGirder})
            ASSERT_TRUE(ReadLstData(after, caseDir.Path(), kind));
        const int n = c.below + c.above + 1;
        ASSERT_EQ(Building().FloorCount, n);
        for (int f = 2; f <= n; ++f) {
            const int s = c.columnsFrom[f - 1];
            SCOPED_TRACE("new floor " + std::to_string(f));
            EXPECT_EQ(Images(after.Columns[f]), s ? Images(p.before.Columns[s]) : "");
            EXPECT_EQ(Images(after.ColumnHoops[f]), s ? Images(p.before.ColumnHoops[s]) : "");
            EXPECT_EQ(Images(after.ColumnAdds[f]), s ? Images(p.before.ColumnAdds[s]) : "");
        }
        for (int f = 1; f <= n; ++f) {
            const int s = c.girdersFrom[f - 1];
            SCOPED_TRACE("new floor " + std::to_string(f));
            EXPECT_EQ(Images(after.Girders[f]), s ? Images(p.before.Girders[s]) : "");
            EXPECT_EQ(Images(after.Nunos[f]), s ? Images(p.before.Nunos[s]) : "");
        }
        // Entries of floors above the new table are gone from the table too; other member
        // types keep theirs.
        const std::string table = caseDir.Read(kSecNumFile);
        ASSERT_EQ(table.size(), SecNumTable::Size);
        EXPECT_EQ(CountAt(table, SecNumTable::kFooting), 1);
        for (int f = n + 1; f <= 4; ++f) {
            EXPECT_EQ(CountAt(table, SecNumTable::Column(f)), 0) << f;
            EXPECT_EQ(CountAt(table, SecNumTable::Girder(f)), 0) << f;
        }
        EXPECT_EQ(p.OldFloorCounts, (std::array<int32_t, 3>{c.below, c.above, 0}));
        EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
    }
}

TEST_F(ListFloorMoveTest, BaseColumnsMoveWithTheirColumnsAndTheLinkedFloorsGetOne) {
    // One basement more: floors 2 and 3 are linked now. Floor 3 takes old floor 2 with its own
    // base columns; floor 4, not linked, takes old floor 3, which had none.
    project.ChangeFloors(1, 2);
    project.ColumnSourceFloor[3] = 2;
    project.ColumnSourceFloor[4] = 3;
    ASSERT_TRUE(MoveListFloors(project, dir.Path()));
    LstData after = After();
    for (int f : {2, 3}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Images(after.BaseColumns[f]), Images(project.before.BaseColumns[2]));
        EXPECT_EQ(Images(after.BaseHoops[f]), Images(project.before.BaseHoops[2]));
        EXPECT_EQ(Images(after.BaseAdds[f]), Images(project.before.BaseAdds[2]));
    }
    EXPECT_TRUE(after.BaseColumns[4].empty());
}

TEST_F(ListFloorMoveTest, AColumnThatBecomesLinkedGetsItsBaseColumn) {
    // Old floor 3 keeps its number but is linked after one basement more.
    project.ChangeFloors(1, 1);
    ASSERT_TRUE(MoveListFloors(project, dir.Path()));
    LstData after = After();
    ASSERT_EQ(after.BaseColumns[3].size(), 1u);
    EXPECT_EQ(after.BaseColumns[3][0].Name.text, "C3");
    EXPECT_EQ(after.BaseColumns[3][0].TopLevel, kNotSet);
    EXPECT_EQ(Images(after.BaseAdds[3]), Images(project.before.ColumnAdds[3]));
    EXPECT_EQ(Images(after.BaseColumns[2]), Images(project.before.BaseColumns[2]));
}

TEST_F(ListFloorMoveTest, DamagedListsAreRefusedWithoutWriting) {
    project.ChangeFloors(1, 2);
    project.ColumnSourceFloor[3] = 2;
    const auto untouched = Snapshot(dir.Path());
    struct Case {
        const char* file;
        std::string bytes;
    } const cases[] = {
        {kColumnLstFile, untouched.at(kColumnLstFile).substr(0, 2224 * 2)},  // one column short
        {kGirderLstFile, untouched.at(kGirderLstFile).substr(1)},            // not whole records
        {kColumnAddFile, untouched.at(kColumnAddFile).substr(0, 100)},
        // A count the column file cannot hold.
        {kSecNumFile, test::CountTable({{SecNumTable::kFooting, 1}, {2, 2}, {3, 5000}, {101, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        messages.shown.clear();
        for (const auto& [name, bytes] : untouched) dir.Write(name, bytes);
        dir.Write(c.file, c.bytes);
        const auto damaged = Snapshot(dir.Path());
        EXPECT_FALSE(MoveListFloors(project, dir.Path()));
        EXPECT_EQ(Snapshot(dir.Path()), damaged);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.LastText().rfind(kLstDataBroken, 0), 0u) << messages.LastText();
        EXPECT_EQ(project.OldFloorCounts, (std::array<int32_t, 3>{0, 2, 0}));
    }
}

TEST_F(ListFloorMoveTest, FloorsBeyondTheTablesAreRefused) {
    const auto untouched = Snapshot(dir.Path());
    for (int32_t oldFloors : {0, kMaxFloors + 1}) {
        EXPECT_FALSE(MoveListFloorData(dir.Path(), oldFloors, {}));
        EXPECT_EQ(messages.LastText(), kFloorCountsRangeMessage);
    }
    EXPECT_EQ(Snapshot(dir.Path()), untouched);
}

TEST_F(ListFloorMoveTest, AFailedWriteLeavesEveryFileAsItWas) {
    // One floor less, both girder floors from old floor 2: the girder file, written after the
    // column group, outgrows the disk.
    project.ChangeFloors(0, 1);
    project.GirderSourceFloor[1] = 2;
    project.GirderSourceFloor[2] = 2;
    const auto untouched = Snapshot(dir.Path());
    {
        test::FullDisk disk(3 * GirderLstRecord::Size);
        EXPECT_THROW(MoveListFloors(project, dir.Path()), FileError);
    }
    EXPECT_EQ(Snapshot(dir.Path()), untouched);
    EXPECT_EQ(project.OldFloorCounts, (std::array<int32_t, 3>{0, 2, 0}));
}

TEST_F(ListFloorMoveTest, AMissingGirderFileStaysMissingAndNoTableMeansNoMove) {
    project.ChangeFloors(1, 2);
    project.ColumnSourceFloor[3] = 2;
    fs::remove(dir / kGirderLstFile);
    fs::remove(dir / kNunoLstFile);
    ASSERT_TRUE(MoveListFloors(project, dir.Path()));
    EXPECT_FALSE(fs::exists(dir / kGirderLstFile));
    EXPECT_FALSE(fs::exists(dir / kNunoLstFile));
    EXPECT_EQ(Images(After().Columns[3]), Images(project.before.Columns[2]));

    test::TempDir empty;
    EXPECT_TRUE(MoveListFloorData(empty.Path(), 3, {}));
    EXPECT_TRUE(fs::is_empty(empty.Path()));
}

TEST_F(ListFloorMoveTest, StartAsksAndMovesOnlyWithSources) {
    project.ChangeFloors(1, 2);
    const auto untouched = Snapshot(dir.Path());

    messages.Answer({MsgResult::No});
    EXPECT_EQ(StartListMove(project, dir.Path()), ListMoveResult::Declined);
    EXPECT_EQ(messages.LastText(), kListMoveQuestion);
    EXPECT_EQ(project.OldFloorCounts, (std::array<int32_t, 3>{0, 2, 0}));

    // No source at all: the new floor table is taken as it is.
    messages.Answer({MsgResult::Yes});
    EXPECT_EQ(StartListMove(project, dir.Path()), ListMoveResult::NoSources);
    EXPECT_EQ(messages.LastText(), kNoListSourceMessage);
    EXPECT_EQ(Snapshot(dir.Path()), untouched);
    EXPECT_EQ(project.OldFloorCounts, (std::array<int32_t, 3>{1, 2, 0}));
    EXPECT_EQ(project.OldFloorNames[2], "B1F/1G");

    project.ChangeFloors(1, 3);
    project.GirderSourceFloor[5] = 3;
    messages.Answer({MsgResult::Yes});
    EXPECT_EQ(StartListMove(project, dir.Path()), ListMoveResult::Moved);
    EXPECT_EQ(messages.LastText(), kListMoveDoneMessage);
    EXPECT_EQ(Images(After().Girders[5]), Images(project.before.Girders[3]));
    EXPECT_EQ(project.OldFloorCounts, (std::array<int32_t, 3>{1, 3, 0}));
}

}  // namespace
}  // namespace tesk
