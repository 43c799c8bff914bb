#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "core/base/Files.h"
#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::CountInFile;
using test::CountTable;
using test::Images;
using test::PatternRecord;

class LstFilesTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{5, 1};
    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(LstFilesTest, NewProjectReadsEmptyAndAFootingSaveCreatesTheFiles) {
    LstData d;
    for (int32_t kind = kLstFooting; kind <= kLstVoidSlab; ++kind) {
        ASSERT_TRUE(ReadLstData(d, dir.Path(), kind));
        EXPECT_EQ(GetLstCount(d, kind, 2), 0) << kind;
    }
    EXPECT_EQ(d.LinkFlag, 0);
    ASSERT_TRUE(WriteLstData(d, dir.Path(), kLstFooting));
    EXPECT_EQ(dir.Read(kFootingLstFile), "");
    EXPECT_EQ(dir.Read(kSecNumFile), std::string(824, '\0'));
    EXPECT_TRUE(messages.shown.empty());
}

// Every member type written and read back gives the same records, byte for byte.
TEST_F(LstFilesTest, EveryMemberTypeRoundTrips) {
    LstData d;
    d.Footings = {PatternRecord<FootingLstRecord>(1, "F1"), PatternRecord<FootingLstRecord>(2, "F2")};
    d.Walls = {PatternRecord<WallLstRecord>(3, "W1")};
    d.VoidSlabs = {PatternRecord<VoidSlabLstRecord>(4, "V1"), PatternRecord<VoidSlabLstRecord>(5, "V2")};
    d.Slabs = {PatternRecord<SlabLstRecord>(6, "S1")};
    d.SlabVoids = {PatternRecord<SlabVoidPartRecord>(7)};
    d.RPlates = {PatternRecord<RPlateLstRecord>(8, "FS1"), PatternRecord<RPlateLstRecord>(9, "FS2")};
    d.RPlateVoids = {PatternRecord<SlabVoidPartRecord>(10), PatternRecord<SlabVoidPartRecord>(11)};
    d.Girders[1] = {PatternRecord<GirderLstRecord>(12, "FG1")};
    d.Nunos[1] = {PatternRecord<NunoLstName>(13)};
    d.Girders[4] = {PatternRecord<GirderLstRecord>(14, "G1"), PatternRecord<GirderLstRecord>(15, "G2")};
    d.Nunos[4] = {PatternRecord<NunoLstName>(16), PatternRecord<NunoLstName>(17)};
    for (int32_t kind : {kLstFooting, kLstWall, kLstVoidSlab, kLstSlab, kLstRPlate, kLstGirder})
        ASSERT_TRUE(WriteLstData(d, dir.Path(), kind)) << kind;

    LstData back;
    for (int32_t kind : {kLstFooting, kLstWall, kLstVoidSlab, kLstSlab, kLstRPlate, kLstGirder})
        ASSERT_TRUE(ReadLstData(back, dir.Path(), kind)) << kind;
    EXPECT_EQ(Images(back.Footings), Images(d.Footings));
    EXPECT_EQ(Images(back.Walls), Images(d.Walls));
    EXPECT_EQ(Images(back.VoidSlabs), Images(d.VoidSlabs));
    EXPECT_EQ(Images(back.Slabs), Images(d.Slabs));
    EXPECT_EQ(Images(back.SlabVoids), Images(d.SlabVoids));
    EXPECT_EQ(Images(back.RPlates), Images(d.RPlates));
    EXPECT_EQ(Images(back.RPlateVoids), Images(d.RPlateVoids));
    for (int f : {1, 4}) {
        EXPECT_EQ(Images(back.Girders[f]), Images(d.Girders[f])) << f;
        EXPECT_EQ(Images(back.Nunos[f]), Images(d.Nunos[f])) << f;
    }
    const std::string table = dir.Read(kSecNumFile);
    ASSERT_EQ(table.size(), 824u);
    const std::pair<int, int32_t> counts[] = {{0, 2},   {101, 1}, {104, 2}, {201, 2},
                                              {202, 1}, {203, 1}, {205, 2}};
    for (auto [i, n] : counts) EXPECT_EQ(CountInFile(table, i), n) << i;
    EXPECT_EQ(dir.Read(kFootingLstFile).size(), 2 * FootingLstRecord::Size);
}

TEST_F(LstFilesTest, BarRowsAreCleanedBeforeWriting) {
    LstData d;
    WallLstRecord w;
    w.Name.text = "W1";
    w.Rows[0].Number1 = 5;  // a count without diameter
    w.Rows[1].Dia1 = 3;
    w.Rows[1].Number1 = 5;
    d.Walls = {w};
    ASSERT_TRUE(WriteLstData(d, dir.Path(), kLstWall));
    EXPECT_EQ(d.Walls[0].Rows[0].Number1, 0);  // memory is cleaned too
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstWall));
    EXPECT_EQ(back.Walls[0].Rows[0].Number1, 0);
    EXPECT_EQ(back.Walls[0].Rows[1].Number1, 5);
}

TEST_F(LstFilesTest, MissingCompanionFilesGiveDefaults) {
    dir.Write(kSecNumFile, CountTable({{101, 1}, {103, 2}, {2, 1}, {202, 1}}));
    std::string girders;
    for (unsigned s : {1u, 2u, 3u})
        girders += RecordImage(PatternRecord<GirderLstRecord>(s, "G" + std::to_string(s)));
    dir.Write(kGirderLstFile, girders);
    dir.Write(kColumnLstFile, RecordImage(PatternRecord<ColumnLstRecord>(4, "C1")));
    dir.Write(kSlabLstFile, RecordImage(PatternRecord<SlabLstRecord>(5, "S1")));
    LstData d;
    ASSERT_TRUE(ReadLstData(d, dir.Path(), kLstGirder));
    ASSERT_EQ(d.Nunos[1].size(), 1u);
    ASSERT_EQ(d.Nunos[3].size(), 2u);
    EXPECT_EQ(d.Nunos[3][1].Name.text, "なし");
    EXPECT_EQ(d.Girders[3][1].Name.text, "G3");
    ASSERT_TRUE(ReadLstData(d, dir.Path(), kLstColumn));
    ASSERT_EQ(d.ColumnAdds[2].size(), 1u);
    EXPECT_EQ(RecordImage(d.ColumnAdds[2][0]), std::string(56, '\0'));
    EXPECT_EQ(d.ColumnHoops[2].size(), 1u);
    EXPECT_EQ(d.BaseReadCount[2], 0);  // no base-column file
    ASSERT_TRUE(ReadLstData(d, dir.Path(), kLstSlab));
    EXPECT_EQ(d.SlabVoids.size(), 1u);
}

TEST_F(LstFilesTest, ReadsTheFlagAndAShortTable) {
    dir.Write(kLinkFlagFile, std::string(1, '\1'));
    std::string table = CountTable({{0, 1}}).substr(0, 6);  // a short table holds the start only
    dir.Write(kSecNumFile, table);
    dir.Write(kFootingLstFile, RecordImage(PatternRecord<FootingLstRecord>(1, "F1")));
    LstData d;
    d.SecNum.Counts[203] = 7;
    ASSERT_TRUE(ReadLstData(d, dir.Path(), kLstFooting));
    EXPECT_EQ(d.LinkFlag, 1);
    EXPECT_EQ(d.Footings.size(), 1u);
    EXPECT_EQ(d.SecNum.Counts[203], 7);  // beyond the short file: as it was
}

// Counts from elsewhere that do not fit the file or the table's capacity refuse the read.
TEST_F(LstFilesTest, BadCountsAreRefused) {
    const std::string twoWalls = RecordImage(WallLstRecord{}) + RecordImage(WallLstRecord{});
    const std::string column = RecordImage(ColumnLstRecord{});
    struct Case {
        const char* what;
        int32_t kind;
        std::string table;
        const char* file;
        std::string bytes;
        const char* broken;
    } const cases[] = {
        {"more than the file", kLstWall, CountTable({{203, 3}}), kWallLstFile, twoWalls, kWallLstFile},
        {"negative", kLstWall, CountTable({{203, -1}}), kWallLstFile, twoWalls, kSecNumFile},
        {"past capacity", kLstWall, CountTable({{203, kMaxLstEntries + 1}}), kWallLstFile, twoWalls,
         kSecNumFile},
        {"half a record", kLstWall, CountTable({{203, 2}}), kWallLstFile, twoWalls.substr(1), kWallLstFile},
        {"floors together", kLstColumn, CountTable({{2, 1}, {3, 1}}), kColumnLstFile, column, kColumnLstFile},
        {"companion short", kLstColumn, CountTable({{2, 1}}), kColumnHoopFile, std::string(239, '\0'),
         kColumnHoopFile},
    };
    for (const auto& c : cases) {
        test::TempDir fresh;
        fresh.Write(kSecNumFile, c.table);
        fresh.Write(kColumnLstFile, column);
        fresh.Write(c.file, c.bytes);
        test::ScriptedMessages shown;
        LstData d;
        d.Walls = {WallLstRecord{}};
        EXPECT_FALSE(ReadLstData(d, fresh.Path(), c.kind)) << c.what;
        EXPECT_EQ(shown.LastText(), std::string("リストデータが壊れています。\r\n") + c.broken) << c.what;
        EXPECT_EQ(GetLstCount(d, c.kind, 2), 0) << c.what;
    }
}

// A project as the list window writes it: two footings, columns on floors 2 and 3 (the linked
// ones, so each gets its base column), a girder on floor 2.
void WriteWindowProject(const std::filesystem::path& dir) {
    LstData d;
    d.Footings = {PatternRecord<FootingLstRecord>(1, "F1"), PatternRecord<FootingLstRecord>(2, "F2")};
    test::AddColumn(d, 2, PatternRecord<ColumnLstRecord>(3, "C1"));
    test::AddColumn(d, 2, PatternRecord<ColumnLstRecord>(4, "C2"));
    test::AddColumn(d, 3, PatternRecord<ColumnLstRecord>(5, "C3"));
    d.Girders[2] = {PatternRecord<GirderLstRecord>(6, "G1")};
    d.Nunos[2].resize(1);
    for (int32_t kind : {kLstFooting, kLstColumn, kLstGirder})
        ASSERT_TRUE(WriteLstData(d, dir, kind)) << kind;
}

// The list window's read names the file and what is wrong with it, and keeps the whole records
// it could read.
TEST_F(LstFilesTest, TheWindowsReadNamesWhatIsWrongAndKeepsWhatItCouldRead) {
    const std::string table = CountTable({{0, 2}, {2, 2}, {3, 1}, {102, 1}});
    const auto disagrees = [](const char* file, const char* other) {
        return std::string(file) + "\r\n" + other + kLstCountsDisagree;
    };
    struct Case {
        const char* what;
        const char* file;  // written as `bytes`; removed when bytes is nullopt
        std::optional<std::string> bytes;
        int32_t kind;
        std::string named;  // the file and what is wrong with it
        std::size_t kept;   // entries read (floor 2 of a per-floor type)
    } const cases[] = {
        {"table missing", kSecNumFile, std::nullopt, kLstFooting,
         std::string(kSecNumFile) + "\r\n" + kLstTableMissing, 2},
        {"table empty", kSecNumFile, "", kLstFooting, std::string(kSecNumFile) + "\r\n" + kLstTableLength, 2},
        {"table short", kSecNumFile, table.substr(0, 400), kLstColumn,
         std::string(kSecNumFile) + "\r\n" + kLstTableLength, 2},
        {"table counts fewer", kSecNumFile, CountTable({{0, 1}}), kLstFooting,
         disagrees(kFootingLstFile, kSecNumFile), 1},
        {"table counts more", kSecNumFile, CountTable({{0, 3}}), kLstFooting,
         disagrees(kFootingLstFile, kSecNumFile), 2},
        {"a column's hoops cut", kColumnHoopFile, std::string(2 * ColumnHoopRecord::Size, '\0'), kLstColumn,
         disagrees(kColumnHoopFile, kColumnLstFile), 2},
        {"girder file missing", kGirderLstFile, std::nullopt, kLstGirder,
         std::string(kGirderLstFile) + "\r\n" + kLstFileMissing, 0},
        {"base-column file empty", kBaseColumnLstFile, "", kLstBaseColumn,
         disagrees(kBaseColumnLstFile, kBaseColumnHoopFile), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir fresh;
        WriteWindowProject(fresh.Path());
        ASSERT_EQ(fresh.Read(kSecNumFile), table);
        if (c.bytes)
            fresh.Write(c.file, *c.bytes);
        else
            std::filesystem::remove(fresh / c.file);
        test::ScriptedMessages shown;
        LstData d;
        EXPECT_FALSE(ReadLstDataToEdit(d, fresh.Path(), c.kind));
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.LastText(), std::string(kLstDataBroken) + "\r\n" + c.named);
        EXPECT_EQ(static_cast<std::size_t>(GetLstCount(d, c.kind, 2)), c.kept);
        // Each entry keeps one record of each companion.
        EXPECT_EQ(d.ColumnHoops[2].size(), d.Columns[2].size());
        EXPECT_EQ(d.BaseHoops[2].size(), d.BaseColumns[2].size());
        EXPECT_EQ(d.Nunos[2].size(), d.Girders[2].size());
    }
}

// A new project, one the window wrote, and one whose building lost floors since are read
// without a word.
TEST_F(LstFilesTest, SoundFoldersReadWithoutAWord) {
    struct Case {
        const char* what;
        bool written;
        int32_t floors;
    } const cases[] = {{"new project", false, 5}, {"written", true, 5}, {"floors 3 and up gone", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir fresh;
        if (c.written) WriteWindowProject(fresh.Path());
        Building().FloorCount = c.floors;
        test::ScriptedMessages shown;
        for (int32_t kind = kLstFooting; kind <= kLstVoidSlab; ++kind) {
            LstData d;
            EXPECT_TRUE(ReadLstDataToEdit(d, fresh.Path(), kind)) << kind;
        }
        EXPECT_TRUE(shown.shown.empty()) << shown.LastText();
        Building().FloorCount = 5;
    }
}

TEST_F(LstFilesTest, TheTableFileDropsFloorsThatNoLongerExist) {
    LstData d;
    for (int i : {1, 5, 6, 105, 106, 204}) d.SecNum.Counts[static_cast<std::size_t>(i)] = 9;
    d.SecNum.Counts[203] = 4;  // counts of other types are written as they stand
    Building().FloorCount = 4;
    ASSERT_TRUE(WriteLstData(d, dir.Path(), kLstFooting));
    const std::string table = dir.Read(kSecNumFile);
    for (int i : {1, 5, 6, 105, 106, 204}) EXPECT_EQ(CountInFile(table, i), 0) << i;
    EXPECT_EQ(CountInFile(table, 203), 4);
    EXPECT_EQ(d.SecNum.Counts[105], 9);  // the table in memory is left as it is
}

// One save is one set of files: a failure leaves every file of the set as it was.
TEST_F(LstFilesTest, AFailedSaveChangesNoFile) {
    LstData d;
    d.Slabs = {PatternRecord<SlabLstRecord>(1, "S1")};
    d.SlabVoids = {PatternRecord<SlabVoidPartRecord>(2)};
    ASSERT_TRUE(WriteLstData(d, dir.Path(), kLstSlab));
    const std::string slabs = dir.Read(kSlabLstFile), voids = dir.Read(kSlabVoidFile);
    std::filesystem::remove(dir / kSecNumFile);
    dir.Write(std::string(kSecNumFile) + "/blocker", "x");  // the count file cannot be replaced

    d.Slabs.push_back(PatternRecord<SlabLstRecord>(3, "S2"));
    d.SlabVoids.push_back(PatternRecord<SlabVoidPartRecord>(4));
    EXPECT_THROW(WriteLstData(d, dir.Path(), kLstSlab), FileError);
    EXPECT_EQ(dir.Read(kSlabLstFile), slabs);
    EXPECT_EQ(dir.Read(kSlabVoidFile), voids);
}

TEST_F(LstFilesTest, CountsOfTheCurrentFloor) {
    LstData d;
    d.Columns[3].resize(2);
    d.Girders[3].resize(4);
    d.Walls.resize(5);
    EXPECT_EQ(GetLstCount(d, kLstColumn, 3), 2);
    EXPECT_EQ(GetLstCount(d, kLstGirder, 3), 4);
    EXPECT_EQ(GetLstCount(d, kLstColumn, 2), 0);
    EXPECT_EQ(GetLstCount(d, kLstWall, 3), 5);
    EXPECT_EQ(GetLstCount(d, 0, 3), 1);
    EXPECT_EQ(GetLstCount(d, 9, 3), 1);
}

}  // namespace
}  // namespace tesk
