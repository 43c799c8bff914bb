#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/CalcOptRecords.h"
#include "core/calc/members/ZatsuCalcS.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/CalcWorkFixture.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::CalcRunner;

// One entry on floor 2 with one concrete row "formula" times 1 in concrete type 1 (Fc24).
std::string EntryImage(const char* name, int32_t multiplier, const char* formula) {
    auto e = std::make_unique<OptEntryRecord>();
    e->Name.Set(name);
    e->Multiplier = multiplier;
    e->FloorFrom = 2;
    e->Concrete[0].Choice = 1;
    e->Concrete[0].Formula.Set(formula);
    e->Concrete[0].Multiplier.Set("1");
    return RecordImage(*e);
}

std::string Counts(int32_t type, int32_t count) {
    std::string b;
    for (int32_t t = 1; t <= kOptMemberTypes; ++t) b += test::Int32(t == type ? count : 0);
    return b;
}

class StairZatsuCalcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        messages.shown.clear();
    }

    void Put(const std::string& name, const std::string& bytes) { WriteFileAtomic(work / name, bytes); }

    template <class R>
    std::vector<R> Records(const std::string& name) {
        return ReadCountedRecords<R>(work.Read(name));
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.shown) texts.push_back(m.text);
        return texts;
    }

    test::TempDir work, prog;
    test::ScriptedMessages messages;  // a run ends with kNoTotalsMessage: no totals engine here
};

// 2 * 3 pieces: (2)*1 = 2, 2.00*3 = 6 on floor 2; floor 1 gets empty files.
TEST_F(StairZatsuCalcTest, StairsAreTheirOptionEntries) {
    Put(kOptCountFile, Counts(kMemberStair, 1));
    Put("StairOptNew2.tes", EntryImage("K1", 3, "2"));
    CalcRunner runner(work.Path(), prog.Path());
    RegisterStairAndZatsuEngines(runner.Menu(), work.Path());
    ASSERT_EQ(runner.Run(3, kMemberStair, 1).End, CalcRunEnd::Completed);

    for (const char* file : {"STR-Level1_1.tes", "STR-Level2_1.tes", "STRBuzai_1.tes"})
        EXPECT_EQ(work.Read(file), test::Int32(0)) << file;
    const auto rows = Records<Level1Record>("STR-Level1_2.tes");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ItemCode, 0);
    EXPECT_EQ(rows[0].ItemName.Text(), "K1");
    EXPECT_EQ(rows[1].ItemCode, 101);
    EXPECT_EQ(rows[1].Kind.Text(), "Fc24");
    EXPECT_EQ(rows[1].Count.Text(), "=2.00*3");
    EXPECT_EQ(rows[1].Value.Text(), "6.00");
    EXPECT_EQ(rows[1].Head.TypeName.Text(), "階段");
    // The member file is written after the options and holds them.
    for (const char* file : {"STR-Level2_2.tes", "STRBuzai_2.tes"}) {
        const auto totals = Records<Level2Record>(file);
        ASSERT_EQ(totals.size(), 1u) << file;
        EXPECT_EQ(totals[0].Name.Text(), "K1");
        EXPECT_EQ(totals[0].Q.Pieces, 3);
        EXPECT_EQ(totals[0].Q.Concrete[0].Text(), "6.00");
    }
    EXPECT_FALSE(fs::exists(work / "STR-Sub_2.tes"));
    EXPECT_EQ(Texts(), std::vector<std::string>{kNoTotalsMessage});
}

TEST_F(StairZatsuCalcTest, ARefusedOptionFileIsNamedAndGivesNoRows) {
    struct Case {
        const char* what;
        std::string counts, entries, file;
    };
    for (const Case& c :
         {Case{"more entries than bytes", Counts(kMemberStair, 2), EntryImage("K1", 1, "1"),
               "StairOptNew2.tes"},
          Case{"short count file", Counts(kMemberStair, 1).substr(0, 10), EntryImage("K1", 1, "1"),
               kOptCountFile},
          Case{"negative count", Counts(kMemberStair, -1), EntryImage("K1", 1, "1"), kOptCountFile}}) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        Put(kOptCountFile, c.counts);
        Put("StairOptNew2.tes", c.entries);
        CalcRunner runner(work.Path(), prog.Path());
        RegisterStairAndZatsuEngines(runner.Menu(), work.Path());
        ASSERT_EQ(runner.Run(4, kMemberStair, 2).End, CalcRunEnd::Completed);
        EXPECT_EQ(work.Read("STR-Level1_2.tes"), test::Int32(0));
        EXPECT_EQ(Texts(),
                  (std::vector<std::string>{std::string(kOptDataBroken) + "\r" + c.file, kNoTotalsMessage}));
    }
}

// Group 2 on floor 2 holds the slab XS1 (1.50) and the wall XW1 (2.00) the slab and wall runs
// routed there, and its option XS1 (1 piece, 1.00) joins the slab's totals: 2 pieces, 2.50.
TEST_F(StairZatsuCalcTest, AGroupListsItsSlabsThenItsWallsThenItsOptions) {
    auto memo = [](const char* name, const char* value) {
        auto m = std::make_unique<MemoBlock>();
        m->Name.Set(name);
        m->Concrete.Main.Formula.Set(value);
        m->Concrete.Main.Value.Set(value);
        return std::vector<MemoBlock>{*m};
    };
    auto total = [](const char* name, const char* value) {
        MemberTotalRecord t = test::TotalOf(name, 1);
        t.Q.Concrete[0].Set(value);
        return std::vector<MemberTotalRecord>{t};
    };
    Put("S-Level1Z2_2.tes", CountedRecordsImage(memo("XS1", "1.50")));
    Put("W-Level1Z2_2.tes", CountedRecordsImage(memo("XW1", "2.00")));
    Put("S-Sub_Z2_2.tes", CountedRecordsImage(std::vector<MemberSubRecord>(1)));
    Put("S-Level2Z2_2.tes", CountedRecordsImage(total("XS1", "1.50")));
    Put("W-Level2Z2_2.tes", CountedRecordsImage(total("XW1", "2.00")));
    Put(kOptCountFile, Counts(kMemberZatsu2, 1));
    Put("Zatu2OptNew2.tes", EntryImage("XS1", 1, "1"));
    Defaults().ZatsuNames[1] = "雑2";

    CalcRunner runner(work.Path(), prog.Path());
    RegisterStairAndZatsuEngines(runner.Menu(), work.Path());
    ASSERT_EQ(runner.Run(3, kMemberZatsu2, 1).End, CalcRunEnd::Completed);

    for (const char* file : {"Z2-Level1_1.tes", "Z2-Level2_1.tes", "Z2Buzai_1.tes", "Z2-Sub_1.tes"})
        EXPECT_EQ(work.Read(file), test::Int32(0)) << file;
    const auto rows = Records<Level1Record>("Z2-Level1_2.tes");
    std::vector<std::string> listed;
    for (const Level1Record& r : rows)
        listed.push_back(std::to_string(r.ItemCode) + " " + r.ItemName.Text() + " " + r.Value.Text());
    EXPECT_EQ(listed, (std::vector<std::string>{"0 XS1 ", "101 コンクリート 1.50", "0 XW1 ",
                                                "101 コンクリート 2.00", "0 XS1 ", "101 コンクリート 1.00"}));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].Head.TypeName.Text(), "雑2");
    EXPECT_EQ(rows[0].Head.MemberSortCode, 9);

    const auto totals = Records<Level2Record>("Z2-Level2_2.tes");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].Name.Text(), "XS1");
    EXPECT_EQ(totals[0].Q.Pieces, 2);
    EXPECT_EQ(totals[0].Q.Concrete[0].Text(), "2.50");
    EXPECT_EQ(totals[1].Name.Text(), "XW1");
    EXPECT_EQ(totals[1].Q.Concrete[0].Text(), "2.00");
    // The member file is written before the options.
    const auto members = Records<Level2Record>("Z2Buzai_2.tes");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].Q.Pieces, 1);
    EXPECT_EQ(members[0].Q.Concrete[0].Text(), "1.50");
    EXPECT_EQ(Records<MemberSubRecord>("Z2-Sub_2.tes").size(), 1u);
    EXPECT_EQ(Texts(), std::vector<std::string>{kNoTotalsMessage});
}

}  // namespace
}  // namespace tesk
