#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/dbreport/TeskData.h"
#include "support/ReportTables.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::QuerySql;
using test::RunSql;
using Strings = std::vector<std::string>;

Strings Column(const std::filesystem::path& file, const std::string& table, const char* what) {
    return QuerySql(file,
                    std::string("SELECT ") + what + " FROM pragma_table_info('" + table + "') ORDER BY cid");
}

TEST(TeskDataTest, CheckTablesCreatesNameTableWithColumnsInOrder) {
    test::TempDir dir;
    CheckTables(dir / "Prog", "集計用の ");
    const auto file = dir / "Prog" / "Name.DB";
    const Strings names = Column(file, "Name.DB", "name");
    // 1 key + 1 unit + 5 concrete + 5 formwork + 3 areas + 20 x 3 rebar + 57 welds + 2 flags
    // + 100 floor names + floor count = 235.
    ASSERT_EQ(names.size(), 235u);
    const Strings head(names.begin(), names.begin() + 19);
    EXPECT_EQ(head, (Strings{"ﾚｺｰﾄﾞ序数", "単位区分", "ｺﾝｸﾘｰﾄ名称1", "ｺﾝｸﾘｰﾄ名称2", "ｺﾝｸﾘｰﾄ名称3",
                             "ｺﾝｸﾘｰﾄ名称4", "ｺﾝｸﾘｰﾄ名称5", "型枠名称1", "型枠名称2", "型枠名称3", "型枠名称4",
                             "型枠名称5", "建築面積", "延床面積", "施工面積", "鉄筋名称01", "単位重量01",
                             "ロス比率01", "鉄筋名称02"}));
    EXPECT_EQ(names[74], "ロス比率20");  // rebar triples 15 .. 74
    EXPECT_EQ(names[75], "圧接名称01");
    EXPECT_EQ(names[131], "圧接名称57");
    EXPECT_EQ(names[132], "鉄筋FLG");
    EXPECT_EQ(names[133], "圧接FLG");
    EXPECT_EQ(names[134], "階名称001");
    EXPECT_EQ(names[233], "階名称100");
    EXPECT_EQ(names[234], "階数");
    const Strings types = Column(file, "Name.DB", "type");
    EXPECT_EQ(types[0], "INTEGER");
    EXPECT_EQ(types[1], "TEXT");
    EXPECT_EQ(types[12], "REAL");
    EXPECT_EQ(types[16], "REAL");
    EXPECT_EQ(types[234], "INTEGER");
    EXPECT_EQ(QuerySql(file, "SELECT name FROM pragma_table_info('Name.DB') WHERE pk > 0"),
              Strings{"ﾚｺｰﾄﾞ序数"});
}

TEST(TeskDataTest, CheckTablesCreatesLevel2TableWithKeyAndIndexes) {
    test::TempDir dir;
    CheckTables(dir.Path(), "集計用の ");
    const auto file = dir / "ﾚﾍﾞﾙ2.DB";
    const Strings names = Column(file, "ﾚﾍﾞﾙ2.DB", "name");
    // 9 leading + 5 concrete + 5 formwork + 10 earthwork + 20 x 2 rebar + total + 57 welds = 127.
    ASSERT_EQ(names.size(), 127u);
    const Strings head(names.begin(), names.begin() + 12);
    EXPECT_EQ(head, (Strings{"ﾚｺｰﾄﾞ序数", "集計ﾚﾍﾞﾙ", "部材区分", "部材名称", "階区分", "階名称", "Ｎｏ",
                             "名称", "ヵ所数", "ｺﾝｸﾘｰﾄ1", "ｺﾝｸﾘｰﾄ2", "ｺﾝｸﾘｰﾄ3"}));
    // Concrete 9 .. 13, formwork 14 .. 18, earthwork 19 .. 28, rebar pairs 29 .. 68.
    EXPECT_EQ(names[18], "型枠5");
    EXPECT_EQ(names[19], "土工事01");
    EXPECT_EQ(names[28], "土工事10");
    EXPECT_EQ(names[29], "鉄筋01");
    EXPECT_EQ(names[30], "鉄筋Kg01");
    EXPECT_EQ(names[68], "鉄筋Kg20");
    EXPECT_EQ(names[69], "鉄筋Kg計");
    EXPECT_EQ(names[70], "圧接01");
    EXPECT_EQ(names[126], "圧接57");
    const Strings types = Column(file, "ﾚﾍﾞﾙ2.DB", "type");
    EXPECT_EQ((Strings(types.begin(), types.begin() + 10)),
              (Strings{"INTEGER", "INTEGER", "INTEGER", "TEXT", "INTEGER", "TEXT", "INTEGER", "TEXT",
                       "INTEGER", "REAL"}));
    EXPECT_EQ(QuerySql(file, "SELECT name FROM pragma_table_info('ﾚﾍﾞﾙ2.DB') WHERE pk > 0"),
              Strings{"ﾚｺｰﾄﾞ序数"});
    const auto fields = [&](const char* index) {
        return QuerySql(file,
                        std::string("SELECT name FROM pragma_index_info('") + index + "') ORDER BY seqno");
    };
    EXPECT_EQ(fields("Index1"), (Strings{"集計ﾚﾍﾞﾙ", "階区分", "部材区分", "Ｎｏ", "ﾚｺｰﾄﾞ序数"}));
    EXPECT_EQ(fields("Index2"), (Strings{"集計ﾚﾍﾞﾙ", "部材区分", "階区分", "Ｎｏ", "ﾚｺｰﾄﾞ序数"}));
    EXPECT_EQ(fields("Index9"), (Strings{"集計ﾚﾍﾞﾙ", "階区分", "部材区分"}));
}

TEST(TeskDataTest, AFieldIsFoundAtTheFirstColumnOfItsExactName) {
    for (const TableSchema* schema : {&NameSchema(), &Level2Schema()}) {
        const auto& fields = schema->Fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::size_t first = 0;
            while (fields[first].Name != fields[i].Name) ++first;
            EXPECT_EQ(schema->FieldIndex(fields[i].Name), first) << fields[i].Name;
        }
        for (const char* unknown : {"", "鉄筋kg計", "鉄筋KG計", "階名称1000", "ﾚｺｰﾄﾞ序", "ﾚｺｰﾄﾞ序数 "})
            EXPECT_THROW(schema->FieldIndex(unknown), std::logic_error) << unknown;
    }
    EXPECT_EQ(Level2Schema().FieldIndex("鉄筋Kg計"), 69u);
    // Case counts, and of two columns of one name the first is meant.
    const TableSchema schema("T.DB",
                             {{"b", FieldType::Integer, 0},
                              {"A", FieldType::Integer, 0},
                              {"a", FieldType::Integer, 0},
                              {"A", FieldType::Numeric, 0},
                              {"Ab", FieldType::Integer, 0}},
                             {});
    const std::vector<std::pair<const char*, std::size_t>> cases{{"b", 0}, {"A", 1}, {"a", 2}, {"Ab", 4}};
    for (const auto& [name, index] : cases) EXPECT_EQ(schema.FieldIndex(name), index) << name;
    for (const char* unknown : {"B", "ab", "AB", "c"})
        EXPECT_THROW(schema.FieldIndex(unknown), std::logic_error);
}

TEST(TeskDataTest, CheckTablesKeepsAnExistingTableAndCreatesOnlyTheMissingOne) {
    test::TempDir dir;
    ASSERT_TRUE(CreateNameTable(dir.Path()));
    RunSql(dir / "Name.DB", "INSERT INTO \"Name.DB\" (\"ﾚｺｰﾄﾞ序数\", \"単位区分\") VALUES (1, '1')");
    CheckTables(dir.Path(), "集計用の ");
    EXPECT_EQ(QuerySql(dir / "Name.DB", "SELECT \"単位区分\" FROM \"Name.DB\""), Strings{"1"});
    EXPECT_EQ(QuerySql(dir / "ﾚﾍﾞﾙ2.DB",
                       "SELECT name FROM pragma_index_list('ﾚﾍﾞﾙ2.DB') WHERE origin = 'c' ORDER BY name"),
              (Strings{"Index1", "Index2", "Index9"}));
}

struct Spoil {
    const char* sql;  // run on a sound ﾚﾍﾞﾙ2.DB; empty: the file is replaced by foreign bytes
    const char* message;
};

TEST(TeskDataTest, ATableFromElsewhereIsRefusedNamingTheProjectAndFile) {
    const Spoil cases[] = {
        {"DROP TABLE \"ﾚﾍﾞﾙ2.DB\"", "物件「A棟」の ﾚﾍﾞﾙ2.DB に表がありません。"},
        {"ALTER TABLE \"ﾚﾍﾞﾙ2.DB\" DROP COLUMN \"圧接57\"",
         "物件「A棟」の ﾚﾍﾞﾙ2.DB に列「圧接57」がありません。"},
        {"ALTER TABLE \"ﾚﾍﾞﾙ2.DB\" RENAME COLUMN \"圧接57\" TO x; ALTER TABLE \"ﾚﾍﾞﾙ2.DB\" ADD COLUMN "
         "\"圧接57\" TEXT",
         "物件「A棟」の ﾚﾍﾞﾙ2.DB の列「圧接57」の型が違います。"},
        {"DROP INDEX \"Index9\"", "物件「A棟」の ﾚﾍﾞﾙ2.DB に索引「Index9」がありません。"},
        {"DROP INDEX \"Index2\"; CREATE INDEX \"Index2\" ON \"ﾚﾍﾞﾙ2.DB\" (\"集計ﾚﾍﾞﾙ\", \"階区分\")",
         "物件「A棟」の ﾚﾍﾞﾙ2.DB の索引「Index2」の項目が違います。"},
        {"INSERT INTO \"ﾚﾍﾞﾙ2.DB\" (\"ﾚｺｰﾄﾞ序数\", \"部材区分\", \"ｺﾝｸﾘｰﾄ1\") VALUES (1, 1, 'abc')",
         "物件「A棟」の ﾚﾍﾞﾙ2.DB の列「ｺﾝｸﾘｰﾄ1」に数値でない値があります。"},
        {"INSERT INTO \"ﾚﾍﾞﾙ2.DB\" (\"ﾚｺｰﾄﾞ序数\", \"部材区分\", \"ヵ所数\") VALUES (1, 1, 2.5)",
         "物件「A棟」の ﾚﾍﾞﾙ2.DB の列「ヵ所数」に整数でない値があります。"},
        {"INSERT INTO \"ﾚﾍﾞﾙ2.DB\" (\"ﾚｺｰﾄﾞ序数\", \"部材区分\") VALUES (1, 16)",
         "物件「A棟」の ﾚﾍﾞﾙ2.DB の部材区分 16 は使えません。"},
        {"INSERT INTO \"ﾚﾍﾞﾙ2.DB\" (\"ﾚｺｰﾄﾞ序数\", \"部材区分\") VALUES (1, 0)",
         "物件「A棟」の ﾚﾍﾞﾙ2.DB の部材区分 0 は使えません。"},
        {"", "物件「A棟」の ﾚﾍﾞﾙ2.DB を開けません。"},
    };
    for (const Spoil& c : cases) {
        SCOPED_TRACE(c.message);
        test::TempDir dir;
        ASSERT_TRUE(CreateLevel2Table(dir.Path()));
        if (*c.sql)
            RunSql(dir / "ﾚﾍﾞﾙ2.DB", c.sql);
        else
            test::WriteFile(dir / "ﾚﾍﾞﾙ2.DB", std::string(2048, 'x'));
        try {
            DbTable table(dir.Path(), Level2Schema(), "物件「A棟」の ");
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(TeskDataTest, AMissingFileIsRefused) {
    test::TempDir dir;
    EXPECT_THROW(
        {
            try {
                DbTable table(dir.Path(), NameSchema(), "物件「A棟」の ");
            } catch (const DbError& e) {
                EXPECT_STREQ(e.what(), "物件「A棟」の Name.DB がありません。");
                throw;
            }
        },
        DbError);
}

// Projects made on other systems spell the table files in any case.
TEST(TeskDataTest, TablesAreFoundWithoutRegardToCase) {
    test::TempDir dir;
    CheckTables(dir.Path(), "集計用の ");
    {
        DbTable t(dir.Path(), Level2Schema(), "集計用の ");
        auto r = t.NewRecord();
        r.SetInt("ﾚｺｰﾄﾞ序数", 7);
        r.SetInt("部材区分", 1);
        t.Insert(r);
    }
    std::filesystem::rename(dir / "ﾚﾍﾞﾙ2.DB", dir / "ﾚﾍﾞﾙ2.db");
    std::filesystem::rename(dir / "Name.DB", dir / "NAME.DB");
    CheckTables(dir.Path(), "集計用の ");  // takes them, makes no second pair
    EXPECT_FALSE(std::filesystem::exists(dir / "Name.DB"));
    DbTable t(dir.Path(), Level2Schema(), "物件「A棟」の ");
    EXPECT_TRUE(t.FindKey(7).has_value());
}

TEST(TeskDataTest, TableLayerInsertsFindsUpdatesAndWalksAnIndex) {
    test::TempDir dir;
    const OpenTables open = CheckTables(dir.Path(), "集計用の ");
    DbTable& t = *open.Level2;
    EXPECT_EQ(t.MaxKey(), 0);
    struct Row {
        int64_t key, level, floor, kind;
    };
    for (const Row& r : {Row{1, 4, 99999, 7}, Row{2, 4, 99999, 3}, Row{3, 4, 99999, 99999},
                         Row{4, 3, 99999, 1}, Row{5, 4, 2, 1}}) {
        Record rec = t.NewRecord();
        rec.SetInt("ﾚｺｰﾄﾞ序数", r.key);
        rec.SetInt("集計ﾚﾍﾞﾙ", r.level);
        rec.SetInt("階区分", r.floor);
        rec.SetInt("部材区分", r.kind);
        rec.SetNum("ｺﾝｸﾘｰﾄ1", 1.25 * static_cast<double>(r.key));
        t.Insert(rec);
    }
    EXPECT_EQ(t.MaxKey(), 5);
    const IndexDef& index1 = Level2Schema().Index("Index1");
    std::vector<int64_t> keys;
    for (const Record& r : t.Range(index1, {4, 99999, 0, 0, 0}, {4, 99999, 9999, 9999, 9999}))
        keys.push_back(r.Key());
    EXPECT_EQ(keys, (std::vector<int64_t>{2, 1}));  // kinds 3 then 7; neither level 3, floor 2 nor kind 99999

    auto found = t.Find(Level2Schema().Index("Index9"), {4, 99999, 99999});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Key(), 3);
    EXPECT_FALSE(t.Find(Level2Schema().Index("Index9"), {4, 99999, 5}));

    found->SetNum("ｺﾝｸﾘｰﾄ1", 9.5);
    found->SetText("部材名称", "柱");
    t.Update(*found);
    auto again = t.FindKey(3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Num("ｺﾝｸﾘｰﾄ1"), 9.5);
    EXPECT_EQ(again->Text("部材名称"), "柱");
    EXPECT_EQ(t.FindKey(1)->Num("ｺﾝｸﾘｰﾄ1"), 1.25);
    EXPECT_FALSE(t.FindKey(6));

    Record duplicate = t.NewRecord();
    duplicate.SetInt("ﾚｺｰﾄﾞ序数", 1);
    duplicate.SetInt("部材区分", 1);
    EXPECT_THROW(t.Insert(duplicate), DbError);
    // The refused write leaves the table able to take the next one.
    duplicate.SetInt("ﾚｺｰﾄﾞ序数", 6);
    t.Insert(duplicate);
    EXPECT_EQ(t.MaxKey(), 6);
    EXPECT_EQ(t.FindKey(6)->Int("部材区分"), 1);
}

TEST(TeskDataTest, CharFieldsAreCutToTheirShiftJisBytesOnACharacterBoundary) {
    struct Case {
        const char* field;  // ｺﾝｸﾘｰﾄ名称1 is Char(6), 単位区分 Char(1), 部材名称 Char(40)
        std::string value, stored;
    };
    std::string long40;
    for (int i = 0; i < 21; ++i) long40 += "柱";
    const Case cases[] = {
        {"ｺﾝｸﾘｰﾄ名称1", "Ｆｃ２４ａ", "Ｆｃ２"},  // 2 + 2 + 2 bytes; the fourth would make 8
        {"ｺﾝｸﾘｰﾄ名称1", "aＦｃ２", "aＦｃ"},      // 1 + 2 + 2 = 5; "２" would make 7
        {"ｺﾝｸﾘｰﾄ名称1", "Fc21ab", "Fc21ab"},
        {"ｺﾝｸﾘｰﾄ名称1", "ｺﾝｸﾘｰﾄ名", "ｺﾝｸﾘｰﾄ"},  // half-width katakana take one byte each
        {"単位区分", "12", "1"},
    };
    Record name(NameSchema());
    for (const Case& c : cases) {
        name.SetText(c.field, c.value);
        EXPECT_EQ(name.Text(c.field), c.stored) << c.value;
    }
    Record row(Level2Schema());
    row.SetText("部材名称", long40);
    EXPECT_EQ(row.Text("部材名称"), long40.substr(0, 20 * 3));  // 20 double-byte characters
}

}  // namespace
}  // namespace tesk
