#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/results/SlabEdgeList.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

struct Edge {
    int32_t slab;
    const char *slabName, *member, *marks;
    float length;
};

// 1F: slab 1 "S1" on G1 (2.5 m) and G2 (4 m) with item 1, slab 2 "S2" on G3 (3 m) with item 2;
// 2F: slab 1 "S3" on G4 (1.5 m) without items.
class SlabEdgeListTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        Building().FloorNames[2] = "2F/屋上";
        WriteEdges(1, {{1, "S1", "G1", "100000", 2.5f},
                       {1, "S1", "G2", "100000", 4.0f},
                       {2, "S2", "G3", "010000", 3.0f}});
        WriteEdges(2, {{1, "S3", "G4", "000000", 1.5f}});
    }
    // The 32-byte records laid out by hand: number, three short strings of 6, 3 bytes, length.
    void WriteEdges(int floor, const std::vector<Edge>& edges) {
        RecordWriter out;
        out.WriteInt32(static_cast<int32_t>(edges.size()));
        for (const Edge& e : edges) {
            out.WriteInt32(e.slab);
            out.WriteShortString(e.slabName, 6);
            out.WriteShortString(e.member, 6);
            out.WriteShortString(e.marks, 6);
            out.WriteZeros(3);
            out.WriteSingle(e.length);
        }
        work.Write("SlabSheetLen" + std::to_string(floor) + ".tes", out.Bytes());
    }
    std::vector<EdgeRow> All() { return ShowEdgeList(2, 0, 0, "0.25", work.Path()); }
};

TEST_F(SlabEdgeListTest, ListsEveryFloorNumberingTheSlabsOnce) {
    const std::vector<EdgeRow> rows = All();
    const std::vector<EdgeRow> expected{
        {"1", "      1F", "#1", "S1", "G1", "2.500", "0.25", "2.500"},
        {"2", "      1F", "", "", "G2", "4.000", "0.25", "4.000"},
        {"3", "      1F", "#2", "S2", "G3", "3.000", "0.25", "3.000"},
        {"4", "      2F", "#1", "S3", "G4", "1.500", "0.25", "1.500"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(SlabEdgeListTest, FloorAndItemChoices) {
    struct Case {
        int32_t floor, item;
        std::vector<std::string> members;  // column 4 of the rows
    };
    for (const Case& c : {Case{2, 0, {"G4"}}, Case{1, 1, {"G1", "G2"}}, Case{1, 2, {"G3"}}, Case{0, 6, {}},
                          Case{0, 7, {}}, Case{0, 10, {}}, Case{3, 0, {}}}) {
        std::vector<std::string> members;
        for (const EdgeRow& r : ShowEdgeList(2, c.floor, c.item, "0.25", work.Path()))
            members.push_back(r[4]);
        EXPECT_EQ(members, c.members) << c.floor << " " << c.item;
    }
    // The first listed edge of a slab carries its number and name, numbered from 1.
    const std::vector<EdgeRow> second = ShowEdgeList(2, 1, 2, "0.25", work.Path());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0][0], "1");
    EXPECT_EQ(second[0][2], "#2");
    EXPECT_EQ(second[0][3], "S2");
}

TEST_F(SlabEdgeListTest, DamagedEdgeFileIsNamedAndListsNothing) {
    work.Write("SlabSheetLen1.tes", std::string("\x05\0\0\0", 4) + std::string(32, '\0'));
    const std::vector<EdgeRow> rows = All();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][4], "G4");
    EXPECT_NE(messages.LastText().find("SlabSheetLen1.tes"), std::string::npos);
}

TEST_F(SlabEdgeListTest, AreasAndTotalInSinglePrecision) {
    std::vector<EdgeRow> rows = All();
    rows[1][6] = "";     // no B: area 0
    rows[3][6] = "0.3";  // 1.5 x 0.3 in single precision
    const std::optional<std::string> total = RecalcEdgeAreas(rows);
    ASSERT_TRUE(total);
    EXPECT_EQ(rows[0][7], "0.625");
    EXPECT_EQ(rows[1][7], "0.000");
    EXPECT_EQ(rows[2][7], "0.750");
    EXPECT_EQ(rows[3][7], "0.450");
    EXPECT_EQ(*total, "1.825");
}

TEST_F(SlabEdgeListTest, TextThatIsNoNumberIsReportedWithItsRow) {
    std::vector<EdgeRow> rows = All();
    rows[2][6] = "abc";
    const std::vector<EdgeRow> before = rows;
    EXPECT_FALSE(RecalcEdgeAreas(rows));
    EXPECT_EQ(rows, before);
    EXPECT_EQ(messages.LastText(), std::string(kEdgeListNoNumberMessage) + "\r3行目：abc");
}

TEST_F(SlabEdgeListTest, SavesLoadsAndAsksBeforeReplacing) {
    std::vector<EdgeRow> rows = All();
    ASSERT_TRUE(RecalcEdgeAreas(rows));
    rows.push_back({});                                       // an empty grid row is not saved
    rows.push_back({"", "", "", "", "G9", "1.000", "", ""});  // nor one without a number
    rows[0][4] = "G,1";                                       // a comma in a cell is quoted
    ASSERT_TRUE(SaveEdgeList(rows, "2.750", "一覧", work.Path()));
    EXPECT_EQ(work.Read("一覧.csv"), Utf8ToSjis("1,      1F,#1,S1,\"G,1\",2.500,0.25,0.625,\r\n"
                                                "2,      1F,,,G2,4.000,0.25,1.000,\r\n"
                                                "3,      1F,#2,S2,G3,3.000,0.25,0.750,\r\n"
                                                "4,      2F,#1,S3,G4,1.500,0.25,0.375,\r\n"
                                                "総計2.750\r\n"));

    const std::optional<LoadedEdgeList> loaded = LoadEdgeList("一覧", work.Path());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Total, "2.750");
    ASSERT_EQ(loaded->Rows.size(), 4u);
    EXPECT_EQ(loaded->Rows[0][4], "G,1");
    EXPECT_EQ(loaded->Rows[1], (EdgeRow{"2", "      1F", "", "", "G2", "4.000", "0.25", "1.000"}));

    // No: the file stays; yes: it is replaced.
    const std::string saved = work.Read("一覧.csv");
    messages.Answer({MsgResult::No});
    EXPECT_FALSE(SaveEdgeList({}, "0", "一覧", work.Path()));
    EXPECT_EQ(messages.LastText(), kEdgeListOverwriteQuestion);
    EXPECT_EQ(work.Read("一覧.csv"), saved);
    messages.Answer({MsgResult::Yes});
    EXPECT_TRUE(SaveEdgeList({}, "0", "一覧", work.Path()));
    EXPECT_EQ(work.Read("一覧.csv"), Utf8ToSjis("総計0\r\n"));
}

TEST_F(SlabEdgeListTest, LoadTakesTheCellsBeforeEachComma) {
    work.Write("手書き.csv", Utf8ToSjis("1,2,3\r\n,,,,,,,,,,\r\n総計12.5"));
    const std::optional<LoadedEdgeList> loaded = LoadEdgeList("手書き", work.Path());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Rows.size(), 2u);
    EXPECT_EQ(loaded->Rows[0], (EdgeRow{"1", "2", "", "", "", "", "", ""}));  // "3" has no comma
    EXPECT_EQ(loaded->Rows[1], EdgeRow{});
    EXPECT_EQ(loaded->Total, "12.5");
}

TEST_F(SlabEdgeListTest, RefusedNamesAndMissingFiles) {
    for (const char* name : {"a|b", "a:b", "a/b", "a\\b", "a*b", "a?b", "a\"b", "a<b", "a,b", "a;b"}) {
        EXPECT_FALSE(SaveEdgeList(All(), "0", name, work.Path())) << name;
        EXPECT_EQ(messages.LastText(), kEdgeListBadNameMessage) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(work / "a"));
    for (const auto& entry : std::filesystem::directory_iterator(work.Path()))
        EXPECT_NE(entry.path().extension(), ".csv") << entry.path();

    EXPECT_FALSE(LoadEdgeList("", work.Path()));
    EXPECT_EQ(messages.LastText(), kEdgeListNoNameMessage);
    EXPECT_FALSE(LoadEdgeList("ない", work.Path()));
    EXPECT_EQ(messages.LastText(), kEdgeListNotFoundMessage);
}

TEST_F(SlabEdgeListTest, SavedNamesFile) {
    const std::string longName(120, 'x');
    ASSERT_TRUE(WriteEdgeListNames({"一覧", longName}, work.Path()));
    const std::string bytes = work.Read(kEdgeListNamesFile);
    ASSERT_EQ(bytes.size(), 4u + 2 * 101);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\0\0\0", 4));
    // "一覧" is 4 bytes; the rest of its 100 is zeros.
    EXPECT_EQ(bytes[4], 4);
    EXPECT_EQ(bytes.substr(9, 96), std::string(96, '\0'));
    EXPECT_EQ(static_cast<unsigned char>(bytes[105]), 100u);
    EXPECT_EQ(ReadEdgeListNames(work.Path()), (std::vector<std::string>{"一覧", std::string(100, 'x')}));

    // A count beyond the records: reported, the names there are kept.
    work.Write(kEdgeListNamesFile, std::string("\x05\0\0\0", 4) + bytes.substr(4, 101));
    EXPECT_EQ(ReadEdgeListNames(work.Path()), (std::vector<std::string>{"一覧"}));
    EXPECT_EQ(messages.LastText(), std::string(kEdgeListNamesBrokenMessage) + kEdgeListNamesFile);
    std::filesystem::remove(work / kEdgeListNamesFile);
    EXPECT_TRUE(ReadEdgeListNames(work.Path()).empty());
}

}  // namespace
}  // namespace tesk
