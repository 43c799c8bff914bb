#include <gtest/gtest.h>

#include "core/lists/ColumnLink.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstNavigation.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using R = ColumnBody;
using test::AddColumn;
using test::CountTable;
using test::Images;

ColumnLstRecord Column(const std::string& name, int32_t mainDia, int32_t tieAnswer = 0) {
    ColumnLstRecord c;
    c.Name.text = name;
    c.ShapeType = 2;
    c.Size3 = {0.6f, 0.7f, 3.f};
    c.Rows[R::kMainA].Dia1 = mainDia;
    c.Rows[R::kFootReinf].Dia1 = 9;
    c.Rows[R::kDiamond].Dia1 = 9;
    c.Rows[R::kBaseHoop].Dia1 = 4;
    c.Rows[R::kTieX].Dia1 = 5;
    c.Rows[R::kTieY].Dia1 = 6;
    c.BaseTieAnswer = tieAnswer;
    c.HoopShapes = 102;
    c.CalcConcrete = 1;
    c.ConcreteType = 3;
    c.AddPart.Concrete[0].Formula.text = "column";
    return c;
}

class ColumnLinkTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{5, 1};  // linked floors 2 and 3
    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(ColumnLinkTest, ANewBaseColumnIsMappedFromItsColumn) {
    const ColumnLstRecord c = Column("C5", 7);
    BaseColumnLstRecord b = NewBaseColumn(c);
    EXPECT_EQ(b.Name.text, "C5");
    EXPECT_EQ(b.ShapeType, 2);
    EXPECT_EQ(b.Size3, c.Size3);
    EXPECT_EQ(b.Rows[R::kMainA].Dia1, 7);
    EXPECT_EQ(b.Rows[R::kGHoop].Dia1, 4);  // from the column's base-column hoop row
    EXPECT_EQ(b.Rows[R::kFootReinf].Dia1, 0);
    EXPECT_EQ(b.Rows[R::kDiamond].Dia1, 0);
    EXPECT_EQ(b.Rows[R::kBaseHoop].Dia1, 0);
    EXPECT_EQ(b.Rows[R::kTieX].Dia1, 5);
    EXPECT_EQ(b.Rows[R::kTieY].Dia1, 6);
    EXPECT_EQ(b.HoopShapes, 102);
    EXPECT_EQ(b.ConcreteType, 3);
    EXPECT_EQ(b.TopLevel, kNotSet);
    EXPECT_EQ(b.BarRise, kNotSet);
    EXPECT_TRUE(b.AddPart.Concrete[0].Formula.text.empty());

    BaseColumnLstRecord noTies = NewBaseColumn(Column("C6", 7, 1));  // "いいえ"
    EXPECT_EQ(noTies.Rows[R::kTieX].Dia1, 0);
    EXPECT_EQ(noTies.Rows[R::kTieY].Dia1, 0);
}

TEST_F(ColumnLinkTest, SyncFollowsTheFlag) {
    struct Case {
        uint8_t flag;
        int32_t wantMainDia;
    } const cases[] = {{0, 7}, {1, 8}};
    for (const auto& c : cases) {
        LstData d;
        d.LinkFlag = c.flag;
        AddColumn(d, 2, Column("C1", 7));
        SyncBaseColumnLists(d);
        d.BaseColumns[2][0].TopLevel = 1.5f;
        d.BaseColumns[2][0].AddPart.Rebar[0].Formula.text = "own";
        d.Columns[2][0].Rows[R::kMainA].Dia1 = 8;
        SyncBaseColumnLists(d);
        ASSERT_EQ(d.BaseColumns[2].size(), 1u);
        const auto& b = d.BaseColumns[2][0];
        EXPECT_EQ(b.Rows[R::kMainA].Dia1, c.wantMainDia) << int(c.flag);
        EXPECT_EQ(b.TopLevel, 1.5f) << int(c.flag);  // never mapped
        EXPECT_EQ(b.AddPart.Rebar[0].Formula.text, "own") << int(c.flag);
        EXPECT_EQ(d.BaseHoops[2][0].Rows[0].Dia, 11);
        EXPECT_EQ(d.BaseAdds[2][0].Rows[0].Dia1, 13);
    }
}

TEST_F(ColumnLinkTest, RenamedColumnsGetFreshBaseColumnsAndHighFloorsAreLeftAlone) {
    LstData d;
    AddColumn(d, 2, Column("C1", 7));
    AddColumn(d, 4, Column("C1", 7));
    SyncBaseColumnLists(d);
    d.BaseColumns[2][0].TopLevel = 1.5f;
    d.Columns[2][0].Name.text = "C9";
    SyncBaseColumnLists(d);
    ASSERT_EQ(d.BaseColumns[2].size(), 1u);
    EXPECT_EQ(d.BaseColumns[2][0].Name.text, "C9");
    EXPECT_EQ(d.BaseColumns[2][0].TopLevel, kNotSet);
    EXPECT_TRUE(d.BaseColumns[4].empty());  // above basements + 2
}

TEST_F(ColumnLinkTest, AColumnSaveWithoutBaseColumnFileCreatesThemOnTheLinkedFloorsOnly) {
    LstData d;
    AddColumn(d, 2, Column("C1", 7));
    AddColumn(d, 3, Column("C2", 7));
    AddColumn(d, 5, Column("C3", 7));
    ASSERT_TRUE(WriteLstData(d, dir.Path(), kLstColumn));
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstBaseColumn));
    EXPECT_EQ(back.BaseColumns[2][0].Name.text, "C1");
    EXPECT_EQ(back.BaseColumns[3][0].Name.text, "C2");
    EXPECT_TRUE(back.BaseColumns[5].empty());  // above basements + 2
    EXPECT_TRUE(back.BaseHoops[5].empty());
    EXPECT_EQ(dir.Read(kLinkFlagFile), std::string(1, '\0'));
    EXPECT_EQ(dir.Read(kBaseColumnLstFile).size(), 2 * BaseColumnLstRecord::Size);
    EXPECT_EQ(dir.Read(kBaseColumnHoopFile).size(), 2 * BaseColumnHoopRecord::Size);
    EXPECT_EQ(dir.Read(kBaseColumnAddFile).size(), 2 * BaseColumnAddRecord::Size);
    EXPECT_TRUE(messages.shown.empty());
}

BaseColumnLstRecord Base(const std::string& name, float top) {
    BaseColumnLstRecord b = NewBaseColumn(Column(name, 7));
    b.TopLevel = top;
    return b;
}

// The base-column files as a column save leaves them: the columns of floors 4 and 5 are
// counted but have no base columns (floors 2 and 3 are the linked ones), and here the first
// `baseFloors` floors have theirs.
void WriteLinkedFloorsOnly(const test::TempDir& dir, int baseFloors) {
    dir.Write(kSecNumFile, CountTable({{2, 1}, {3, 1}, {4, 2}, {5, 1}}));
    dir.Write(kColumnLstFile, Images(std::vector{Column("C1", 7), Column("C2", 7), Column("C3", 7),
                                                 Column("C4", 7), Column("C5", 7)}));
    const std::vector<BaseColumnLstRecord> bases = {Base("C1", 1.5f), Base("C2", 2.5f)};
    BaseColumnAddRecord add;
    add.Rows[0].Dia1 = 21;
    const auto n = static_cast<std::size_t>(baseFloors);
    dir.Write(kBaseColumnLstFile, Images(std::vector(bases.begin(), bases.begin() + baseFloors)));
    dir.Write(kBaseColumnHoopFile, Images(std::vector(n, BaseColumnHoopRecord{})));
    dir.Write(kBaseColumnAddFile, Images(std::vector(n, add)));
    dir.Write(kLinkFlagFile, std::string(1, '\0'));
}

// A base-column file that ends before the column counts is read as far as it goes; the
// linkage builds what it lacks on the linked floors, and the columns can be saved.
TEST_F(ColumnLinkTest, ShortBaseColumnFilesReadAndTheColumnsSave) {
    struct Case {
        const char* what;
        int baseFloors;
        float floor3Top;
    } const cases[] = {
        {"linked floors only", 2, 2.5f},
        {"floor 2 only", 1, kNotSet},
    };
    for (const auto& c : cases) {
        test::TempDir fresh;
        WriteLinkedFloorsOnly(fresh, c.baseFloors);
        test::ScriptedMessages shown;
        LstData d;
        ASSERT_TRUE(ReadLstData(d, fresh.Path(), kLstBaseColumn)) << c.what;
        EXPECT_EQ(d.BaseColumns[2].size(), 1u) << c.what;
        EXPECT_EQ(d.BaseColumns[3].size(), static_cast<std::size_t>(c.baseFloors - 1)) << c.what;
        EXPECT_TRUE(d.BaseColumns[4].empty()) << c.what;
        ASSERT_EQ(d.BaseAdds[2].size(), 1u) << c.what;
        EXPECT_EQ(d.BaseAdds[2][0].Rows[0].Dia1, 21) << c.what;

        ASSERT_TRUE(ReadLstData(d, fresh.Path(), kLstColumn)) << c.what;
        ASSERT_TRUE(WriteLstData(d, fresh.Path(), kLstColumn)) << c.what;
        LstData back;
        ASSERT_TRUE(ReadLstData(back, fresh.Path(), kLstBaseColumn)) << c.what;
        ASSERT_EQ(back.BaseColumns[2].size(), 1u) << c.what;
        EXPECT_EQ(back.BaseColumns[2][0].TopLevel, 1.5f) << c.what;
        ASSERT_EQ(back.BaseColumns[3].size(), 1u) << c.what;
        EXPECT_EQ(back.BaseColumns[3][0].Name.text, "C2") << c.what;
        EXPECT_EQ(back.BaseColumns[3][0].TopLevel, c.floor3Top) << c.what;
        EXPECT_TRUE(back.BaseColumns[4].empty() && back.BaseColumns[5].empty()) << c.what;
        EXPECT_EQ(fresh.Read(kBaseColumnLstFile).size(), 2 * BaseColumnLstRecord::Size) << c.what;
        EXPECT_TRUE(shown.shown.empty()) << c.what;
    }
}

// What is really damaged is still refused, by the read and by the column save that reads it back.
TEST_F(ColumnLinkTest, DamagedBaseColumnFilesAreRefused) {
    struct Case {
        const char* what;
        const char* file;
        std::size_t cut;  // bytes dropped from the end
    } const cases[] = {
        {"half a base column", kBaseColumnLstFile, 1},
        {"half a hoop record", kBaseColumnHoopFile, 1},
        {"half an add record", kBaseColumnAddFile, BaseColumnAddRecord::Size - 1},
    };
    for (const auto& c : cases) {
        test::TempDir fresh;
        WriteLinkedFloorsOnly(fresh, 2);
        const std::string bytes = fresh.Read(c.file);
        fresh.Write(c.file, bytes.substr(0, bytes.size() - c.cut));
        test::ScriptedMessages shown;
        LstData d;
        ASSERT_TRUE(ReadLstData(d, fresh.Path(), kLstColumn)) << c.what;
        EXPECT_FALSE(WriteLstData(d, fresh.Path(), kLstColumn)) << c.what;
        EXPECT_EQ(
            shown.LastText().rfind(std::string("リストデータが壊れています。\r\n") + c.file + "\r\n", 0), 0u)
            << shown.LastText();
        EXPECT_FALSE(ReadLstData(d, fresh.Path(), kLstBaseColumn)) << c.what;
        EXPECT_TRUE(d.BaseColumns[2].empty()) << c.what;
        EXPECT_EQ(shown.shown.size(), 2u) << c.what;
    }
}

// A refused base-column page holds what could be read of the base columns, with the one
// message that names the file: no base column at all would be written by going on with what
// was read, and "no columns" is no message for a damaged file.
TEST_F(ColumnLinkTest, ARefusedBaseColumnPageShowsWhatCouldBeRead) {
    struct Case {
        const char* what;
        const char* file;
        std::size_t keep;  // bytes of the file that stay
        const char* named;
        std::size_t bases;  // base columns read on floors 2 and 3 each
    } const cases[] = {
        {"half a column", kColumnLstFile, 5 * ColumnLstRecord::Size - 1, kColumnLstFile, 1},
        // The counts of floors 2 to 5 are still in the short table.
        {"short count table", kSecNumFile, 400, kSecNumFile, 1},
        // Its companions hold more than it: it is named as cut.
        {"empty base-column file", kBaseColumnLstFile, 0, kBaseColumnLstFile, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir fresh;
        WriteLinkedFloorsOnly(fresh, 2);
        fresh.Write(c.file, fresh.Read(c.file).substr(0, c.keep));
        test::ScriptedMessages shown;
        ListMenu m;
        m.Dir = fresh.Path();
        AppState().CurrentFloor = 3;
        EXPECT_FALSE(OpenLstPage(m, kLstBaseColumn));
        ASSERT_EQ(m.Data.BaseColumns[2].size(), c.bases);
        ASSERT_EQ(m.Data.BaseColumns[3].size(), c.bases);
        if (c.bases > 0) {
            EXPECT_EQ(m.Data.BaseColumns[2][0].TopLevel, 1.5f);
            EXPECT_EQ(m.Data.BaseColumns[3][0].Name.text, "C2");
            EXPECT_EQ(m.Data.BaseColumns[3][0].TopLevel, 2.5f);
        }
        EXPECT_EQ(m.LstIndex, 0);
        ASSERT_EQ(shown.shown.size(), 1u) << shown.LastText();
        EXPECT_NE(shown.LastText().find(c.named), std::string::npos) << shown.LastText();
    }
}

// Above the linked floors a column save makes no base column: the records there stay as read
// as long as each floor's still line up with its columns.
TEST_F(ColumnLinkTest, HighFloorsGetNoBaseColumns) {
    struct Case {
        const char* what;
        int floor4Columns;
        std::vector<std::string> floor4, floor5;
    } const cases[] = {
        {"unchanged", 2, {"X", "Y"}, {"Z"}},
        {"one column less: the surplus goes", 1, {"X"}, {"Z"}},
        // Floor 4 cannot hold a third record, so floor 5's would be read as floor 4's.
        {"one column more: the files end there", 3, {"X", "Y"}, {}},
    };
    for (const auto& c : cases) {
        test::TempDir fresh;
        // As an earlier save that kept records on the higher floors left them.
        fresh.Write(kSecNumFile, CountTable({{2, 1}, {4, 2}, {5, 1}}));
        fresh.Write(kColumnLstFile,
                    Images(std::vector{Column("C1", 7), Column("C2", 7), Column("C3", 7), Column("C4", 7)}));
        fresh.Write(kBaseColumnLstFile,
                    Images(std::vector{Base("C1", 1.f), Base("X", 1.f), Base("Y", 1.f), Base("Z", 1.f)}));
        fresh.Write(kBaseColumnHoopFile, Images(std::vector(4, BaseColumnHoopRecord{})));
        fresh.Write(kBaseColumnAddFile, Images(std::vector(4, BaseColumnAddRecord{})));
        LstData d;
        ASSERT_TRUE(ReadLstData(d, fresh.Path(), kLstColumn)) << c.what;
        d.Columns[4].resize(static_cast<std::size_t>(c.floor4Columns), Column("C9", 7));
        d.ColumnHoops[4].resize(d.Columns[4].size());
        d.ColumnAdds[4].resize(d.Columns[4].size());
        ASSERT_TRUE(WriteLstData(d, fresh.Path(), kLstColumn)) << c.what;

        LstData back;
        ASSERT_TRUE(ReadLstData(back, fresh.Path(), kLstBaseColumn)) << c.what;
        auto names = [](const std::vector<BaseColumnLstRecord>& l) {
            std::vector<std::string> out;
            for (const auto& b : l) out.push_back(b.Name.text);
            return out;
        };
        EXPECT_EQ(names(back.BaseColumns[4]), c.floor4) << c.what;
        EXPECT_EQ(names(back.BaseColumns[5]), c.floor5) << c.what;
        const std::size_t records = 1 + c.floor4.size() + c.floor5.size();
        EXPECT_EQ(fresh.Read(kBaseColumnHoopFile).size(), records * BaseColumnHoopRecord::Size) << c.what;
        EXPECT_EQ(fresh.Read(kBaseColumnAddFile).size(), records * BaseColumnAddRecord::Size) << c.what;
    }
}

// Without a base-column file, a base-column save writes a set that reads back.
TEST_F(ColumnLinkTest, ABaseColumnSaveWithoutTheFileReadsBack) {
    struct Case {
        const char* what;
        bool linked;  // the window builds the linked floors' base columns first
        std::size_t floor2, floor3;
    } const cases[] = {{"after the linkage", true, 1, 1}, {"as read", false, 0, 0}};
    for (const auto& c : cases) {
        test::TempDir fresh;
        fresh.Write(kSecNumFile, CountTable({{2, 1}, {3, 1}, {4, 1}}));
        fresh.Write(kColumnLstFile, Images(std::vector{Column("C1", 7), Column("C2", 7), Column("C3", 7)}));
        test::ScriptedMessages shown;
        LstData d;
        ASSERT_TRUE(c.linked ? SyncBaseColumnListsFromFiles(d, fresh.Path())
                             : ReadLstData(d, fresh.Path(), kLstBaseColumn))
            << c.what;
        ASSERT_TRUE(WriteLstData(d, fresh.Path(), kLstBaseColumn)) << c.what;
        LstData back;
        ASSERT_TRUE(ReadLstData(back, fresh.Path(), kLstBaseColumn)) << c.what;
        EXPECT_EQ(back.BaseColumns[2].size(), c.floor2) << c.what;
        EXPECT_EQ(back.BaseColumns[3].size(), c.floor3) << c.what;
        EXPECT_TRUE(back.BaseColumns[4].empty()) << c.what;
        ASSERT_TRUE(SyncBaseColumnListsFromFiles(back, fresh.Path())) << c.what;
        ASSERT_EQ(back.BaseColumns[3].size(), 1u) << c.what;
        EXPECT_EQ(back.BaseColumns[3][0].Name.text, "C2") << c.what;
        EXPECT_TRUE(shown.shown.empty()) << c.what;
    }
}

// A second column save must read the base-column file by the counts it was last written
// with, or base columns slide between floors and lose their data.
TEST_F(ColumnLinkTest, RepeatedColumnSavesKeepTheBaseColumnData) {
    ListMenu m;
    m.Dir = dir.Path();
    AddColumn(m.Data, 2, Column("C1", 7));
    AddColumn(m.Data, 2, Column("C2", 7));
    AddColumn(m.Data, 3, Column("C1", 7));
    ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstColumn));

    // The user gives base column C1 of floor 3 its own top on the base-column page.
    ASSERT_TRUE(ReadLstData(m.Data, dir.Path(), kLstBaseColumn));
    m.Data.BaseColumns[3][0].TopLevel = 2.5f;
    ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstBaseColumn));

    ASSERT_TRUE(ReadLstData(m.Data, dir.Path(), kLstColumn));
    for (const char* name : {"C3", "C4"}) {
        AddColumn(m.Data, 2, Column(name, 7));
        ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstColumn));
    }
    LstData back;
    ASSERT_TRUE(ReadLstData(back, dir.Path(), kLstBaseColumn));
    ASSERT_EQ(back.BaseColumns[2].size(), 4u);
    EXPECT_EQ(back.BaseColumns[2][3].Name.text, "C4");
    ASSERT_EQ(back.BaseColumns[3].size(), 1u);
    EXPECT_EQ(back.BaseColumns[3][0].Name.text, "C1");
    EXPECT_EQ(back.BaseColumns[3][0].TopLevel, 2.5f);
    EXPECT_EQ(m.Data.BaseReadCount[2], 4);
}

TEST_F(ColumnLinkTest, SameAsColumnButton) {
    ListMenu m;
    m.Dir = dir.Path();
    m.LstKind = kLstBaseColumn;
    AppState().CurrentFloor = 2;
    AddColumn(m.Data, 2, Column("C1", 7));
    ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstColumn));
    m.Work.BaseColumn.Name.text = "C1";
    m.Work.BaseColumn.TopLevel = 1.f;
    m.Work.BaseColumn.AddPart.Concrete[0].Formula.text = "x";
    EXPECT_TRUE(CopyColumnToBaseColumn(m, "C1"));
    EXPECT_EQ(m.LstKind, kLstBaseColumn);
    EXPECT_EQ(m.Work.BaseColumn.Rows[R::kMainA].Dia1, 7);
    EXPECT_EQ(m.Work.BaseColumn.TopLevel, kNotSet);
    EXPECT_TRUE(m.Work.BaseColumn.AddPart.Concrete[0].Formula.text.empty());
    EXPECT_EQ(m.Work.BaseHoop.Rows[1].Dia, 12);
    EXPECT_EQ(m.Work.BaseAdd.Rows[0].Dia1, 13);

    m.Work.BaseColumn.Name.text = "C7";
    m.Work.BaseColumn.TopLevel = 1.f;
    EXPECT_FALSE(CopyColumnToBaseColumn(m, "C7"));
    EXPECT_EQ(m.Work.BaseColumn.TopLevel, 1.f);
}

}  // namespace
}  // namespace tesk
