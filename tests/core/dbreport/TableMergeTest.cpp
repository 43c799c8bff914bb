#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/dbreport/TableMerge.h"
#include "support/ReportProjects.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using Fill = std::function<void(Record&)>;
const ZatsuNameList kZatsu{"雑1", "雑2", "雑3"};

// Projects written in code: each a folder with its own Name.DB row and level-4 rows.
class TableMergeTest : public ::testing::Test {
  protected:
    std::filesystem::path Project(const std::string& name, const Fill& names) {
        const std::filesystem::path folder = written_.Project(name, name, names);
        projects_.push_back({name, folder, {}});
        return folder;
    }
    static void KindRow(const std::filesystem::path& folder, int64_t kind, const Fill& values) {
        test::ReportProjects::KindRow(folder, kind, values);
    }
    void Merge() { ASSERT_TRUE(MergeProjectTables(merged_, projects_, kZatsu)); }
    Record MergedName() {
        DbTable t(merged_, NameSchema(), kMergedOwner);
        return *t.FindKey(1);
    }
    std::optional<Record> MergedRow(int64_t kind) {
        DbTable t(merged_, Level2Schema(), kMergedOwner);
        return t.Find(Level2Schema().Index("Index9"), {4, 99999, kind});
    }
    std::vector<std::string> Names(const char* base, int32_t count, int32_t width) {
        const Record r = MergedName();
        std::vector<std::string> names;
        for (int32_t n = 1; n <= count; ++n) names.push_back(r.Text(NumberedName(base, n, width)));
        return names;
    }

    test::TempDir dir_;
    test::ReportProjects written_;
    std::filesystem::path merged_ = dir_ / "Prog";
    std::vector<ProjectTables> projects_;
};

TEST_F(TableMergeTest, NamesMatchByFullWidthKeyAndNewOnesTakeTheFirstFreeColumn) {
    Project("A", [](Record& r) {
        r.SetText("ｺﾝｸﾘｰﾄ名称1", "Fc21");
        r.SetText("ｺﾝｸﾘｰﾄ名称2", "Fc24");
        r.SetNum("建築面積", 100.5);
        r.SetText("単位区分", "0");
    });
    Project("B", [](Record& r) {
        r.SetText("ｺﾝｸﾘｰﾄ名称1", "Ｆｃ24");  // partly full width: the same as Fc24
        r.SetText("ｺﾝｸﾘｰﾄ名称3", "Fc27");
        r.SetNum("建築面積", 20.25);
        r.SetText("単位区分", "0");
    });
    Merge();
    EXPECT_EQ(Names("ｺﾝｸﾘｰﾄ名称", 5, 1), (std::vector<std::string>{"Fc21", "Fc24", "Fc27", "", ""}));
    const Record r = MergedName();
    EXPECT_EQ(r.Num("建築面積"), 120.75);
    EXPECT_EQ(r.Text("単位区分"), "0");
    EXPECT_EQ(r.Text("鉄筋FLG"), std::string(20, '0'));
    EXPECT_EQ(r.Text("圧接FLG"), std::string(57, '0'));
}

TEST_F(TableMergeTest, ASixthNameOverflowsIntoTheLastColumnWithItsQuantities) {
    const auto a = Project("A", [](Record& r) {
        for (int n = 1; n <= 5; ++n)
            r.SetText(NumberedName("ｺﾝｸﾘｰﾄ名称", n, 1), "Fc" + std::to_string(15 + 3 * n));
    });
    const auto b = Project("B", [](Record& r) { r.SetText("ｺﾝｸﾘｰﾄ名称1", "Fc33"); });
    KindRow(a, 6, [](Record& r) {
        r.SetNum("ｺﾝｸﾘｰﾄ1", 1.0);  // Fc18
        r.SetNum("ｺﾝｸﾘｰﾄ5", 3.0);  // Fc30
    });
    KindRow(b, 6, [](Record& r) {
        r.SetNum("ｺﾝｸﾘｰﾄ1", 2.0);  // Fc33: no column of its own
        r.SetNum("ｺﾝｸﾘｰﾄ2", 4.0);  // a quantity under an empty name
    });
    Merge();
    EXPECT_EQ(Names("ｺﾝｸﾘｰﾄ名称", 5, 1),
              (std::vector<std::string>{"Fc18", "Fc21", "Fc24", "Fc27", "その他"}));
    const auto row = MergedRow(6);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Num("ｺﾝｸﾘｰﾄ1"), 1.0);
    EXPECT_EQ(row->Num("ｺﾝｸﾘｰﾄ2"), 0.0);
    EXPECT_EQ(row->Num("ｺﾝｸﾘｰﾄ5"), 9.0);  // 3 (Fc30) + 2 (Fc33) + 4 (empty name)
    EXPECT_EQ(row->Text("部材名称"), "柱");
}

TEST_F(TableMergeTest, SortPutsPlainNamesThenSlashNamesThenOtherThenEmpty) {
    Project("A", [](Record& r) {
        const char* rebar[] = {"D19", "その他", "D13/D10", "D10"};
        for (int n = 1; n <= 4; ++n) r.SetText(NumberedName("鉄筋名称", n, 2), rebar[n - 1]);
        const char* weld[] = {"D19", "/", "D13/D10", "", "D10", "その他"};
        for (int n = 1; n <= 6; ++n) r.SetText(NumberedName("圧接名称", n, 2), weld[n - 1]);
    });
    Merge();
    // Rebar: "／" sorts below the digits, so D13/D10 stands between D10 and D19.
    EXPECT_EQ(Names("鉄筋名称", 5, 2), (std::vector<std::string>{"D10", "D13/D10", "D19", "その他", ""}));
    // Welds: names holding "/" (prefix ﾈ, "/" alone twice) after the plain ones, その他 (ﾒ) last.
    EXPECT_EQ(Names("圧接名称", 7, 2),
              (std::vector<std::string>{"D10", "D19", "D13/D10", "/", "その他", "", ""}));
}

TEST_F(TableMergeTest, WeightsFollowTheSortedNamesWithTheirLoss) {
    // Lengths in m: weight = length x unit weight, with loss x (1 + rate / 100).
    const auto a = Project("A", [](Record& r) {
        r.SetText("単位区分", "0");
        r.SetText("鉄筋名称01", "D19");
        r.SetNum("単位重量01", 2.25);
        r.SetNum("ロス比率01", 10);
        r.SetText("鉄筋名称02", "D10");
        r.SetNum("単位重量02", 0.5);
        r.SetNum("ロス比率02", 4);
    });
    const auto b = Project("B", [](Record& r) {
        r.SetText("単位区分", "0");
        r.SetText("鉄筋名称01", "Ｄ１９");
        r.SetNum("単位重量01", 2.25);
        r.SetNum("ロス比率01", 20);
    });
    KindRow(a, 99999, [](Record& r) {
        r.SetNum("鉄筋01", 100);  // 225 kg, 247.5 with loss
        r.SetNum("鉄筋02", 10);   // 5 kg, 5.2 with loss
    });
    KindRow(b, 99999, [](Record& r) { r.SetNum("鉄筋01", 40); });  // 90 kg, 108 with loss
    Merge();
    const Record n = MergedName();
    EXPECT_EQ(n.Text("鉄筋名称01"), "D10");
    EXPECT_EQ(n.Text("鉄筋名称02"), "D19");
    EXPECT_DOUBLE_EQ(n.Num("単位重量01"), 5);
    EXPECT_DOUBLE_EQ(n.Num("ロス比率01"), 5.2);
    EXPECT_DOUBLE_EQ(n.Num("単位重量02"), 315);    // 225 + 90
    EXPECT_DOUBLE_EQ(n.Num("ロス比率02"), 355.5);  // 247.5 + 108
    EXPECT_EQ(n.Text("鉄筋FLG"), "11" + std::string(18, '0'));
    const auto all = MergedRow(99999);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Num("鉄筋01"), 10);            // D10
    EXPECT_EQ(all->Num("鉄筋02"), 140);           // D19: 100 + 40
    EXPECT_DOUBLE_EQ(all->Num("鉄筋Kg計"), 320);  // 225 + 5 + 90 over both projects
    EXPECT_EQ(all->Text("部材名称"), "");
}

TEST_F(TableMergeTest, AKindsRebarWeightAddsEveryProjectsWeightInItsUnit) {
    struct Case {
        const char* unit;
        double expected;
    };
    // Column 1 has 100 in A and 50 in B, unit weight 0.995 in both. In kg the quantities are the
    // weights: 150. In m: (100 + 50) x 0.995 = 149.25.
    for (const Case& c : {Case{"1", 150.0}, Case{"0", 149.25}}) {
        SCOPED_TRACE(c.unit);
        projects_.clear();
        merged_ = dir_ / (std::string("Prog") + c.unit);
        for (const char* p : {"A", "B"}) {
            const std::string name = std::string(p) + c.unit;
            const auto folder = Project(name, [&](Record& r) {
                r.SetText("単位区分", c.unit);
                r.SetText("鉄筋名称01", "D13");
                r.SetNum("単位重量01", 0.995);
            });
            const double q = *p == 'A' ? 100 : 50;
            KindRow(folder, 7, [&](Record& r) { r.SetNum("鉄筋01", q); });
            KindRow(folder, 99999, [&](Record& r) { r.SetNum("鉄筋01", q); });
        }
        Merge();
        EXPECT_DOUBLE_EQ(MergedRow(7)->Num("鉄筋Kg計"), c.expected);
        EXPECT_DOUBLE_EQ(MergedRow(99999)->Num("鉄筋Kg計"), c.expected);
    }
}

TEST_F(TableMergeTest, ASecondRunStartsFromEmptyTables) {
    const auto a = Project("A", [](Record& r) {
        r.SetNum("延床面積", 50);
        r.SetText("圧接名称01", "D22");
    });
    KindRow(a, 1, [](Record& r) {
        r.SetNum("土工事03", 7.5);
        r.SetInt("ヵ所数", 2);
        r.SetNum("圧接01", 12);
    });
    Merge();
    Merge();
    EXPECT_EQ(MergedName().Num("延床面積"), 50);
    const auto row = MergedRow(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Num("土工事03"), 7.5);
    EXPECT_EQ(row->Int("ヵ所数"), 2);
    EXPECT_EQ(row->Num("圧接01"), 12);
    EXPECT_EQ(row->Key(), 1);
}

TEST_F(TableMergeTest, AKindOnlyALaterProjectHasGetsTheNextRecordNumber) {
    const auto a = Project("A", [](Record&) {});
    const auto b = Project("B", [](Record& r) { r.SetText("圧接名称01", "D25"); });
    KindRow(a, 6, [](Record& r) { r.SetNum("型枠1", 1); });
    KindRow(a, 99999, [](Record& r) { r.SetNum("型枠1", 1); });
    KindRow(b, 14, [](Record& r) { r.SetNum("型枠1", 2); });  // no row of all kinds: no flags
    KindRow(b, 6, [](Record& r) { r.SetNum("圧接01", 3); });
    Merge();
    EXPECT_EQ(MergedRow(6)->Key(), 1);
    EXPECT_EQ(MergedRow(99999)->Key(), 2);
    const auto zatsu = MergedRow(14);
    ASSERT_TRUE(zatsu);
    EXPECT_EQ(zatsu->Key(), 3);
    EXPECT_EQ(zatsu->Text("部材名称"), "雑2");
    EXPECT_EQ(MergedRow(6)->Num("型枠5"), 1);  // no formwork names: the last column
    EXPECT_EQ(MergedRow(6)->Num("圧接01"), 3);
    EXPECT_EQ(MergedName().Text("圧接FLG"), std::string(57, '0'));
}

TEST_F(TableMergeTest, AProjectWhoseTablesCannotBeUsedIsRefusedByName) {
    Project("A", [](Record&) {});
    const auto b = dir_ / "B";
    CheckTables(b, "");
    projects_.push_back({"B棟", b, {}});
    try {
        Merge();
        ADD_FAILURE() << "merged";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "物件「B棟」の Name.DB に設定の行がありません。");
    }
    projects_.pop_back();
    const auto c = Project("C棟", [](Record&) {});
    std::filesystem::remove(c / "ﾚﾍﾞﾙ2.DB");
    try {
        Merge();
        ADD_FAILURE() << "merged";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "物件「C棟」の ﾚﾍﾞﾙ2.DB がありません。");
    }
}

TEST_F(TableMergeTest, ProjectsWithDifferentRebarUnitsMergeNothing) {
    test::ScriptedMessages messages;
    const auto a = Project("A棟", [](Record& r) { r.SetText("単位区分", "1"); });
    KindRow(a, 1, [](Record& r) { r.SetNum("土工事01", 5); });
    Merge();  // the merged tables of an earlier run
    const auto b = Project("B棟", [](Record& r) { r.SetText("単位区分", "1"); });
    KindRow(b, 1, [](Record& r) { r.SetNum("土工事01", 2); });
    projects_[1].Settings.Values[5] = 1;  // its print conditions say m, A's say kg
    EXPECT_FALSE(MergeProjectTables(merged_, projects_, kZatsu));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("A棟と、\r\rB棟は、"), std::string::npos);
    EXPECT_EQ(MergedRow(1)->Num("土工事01"), 5);  // untouched

    projects_[1].Settings.Values[5] = 0;  // the same conditions, but B's tables hold lengths
    DbTable name(b, NameSchema(), "");
    Record row = *name.FindKey(1);
    row.SetText("単位区分", "0");
    name.Update(row);
    EXPECT_FALSE(MergeProjectTables(merged_, projects_, kZatsu));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(MergedRow(1)->Num("土工事01"), 5);
}

}  // namespace
}  // namespace tesk
