#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/CalcOptRecords.h"
#include "core/calc/members/WallCalc.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::CalcRunner;
using test::Int32;

// A short string of capacity n as the files hold it: its length, the bytes, zeros to n.
std::string Str(const std::string& text, std::size_t n) {
    return static_cast<char>(text.size()) + text + std::string(n - text.size(), '\0');
}

std::string Piece(const char* slit, const char* wall, float length, int32_t direction) {
    return Str(slit, 20) + Str(wall, 6) + test::Float32(length) + Int32(direction);
}

// A wall's slit record with one named sum in each direction (an empty name: none).
std::string Detail(const char* label, const char* wall, const char* h, float hLength, const char* v,
                   float vLength) {
    auto names = [](const char* first) {
        std::string b = Str(first, 20);
        for (int i = 1; i < 10; ++i) b += Str("", 20);
        return b;
    };
    auto sums = [](float first) {
        std::string b = test::Float32(first);
        for (int i = 1; i < 10; ++i) b += test::Float32(0);
        return b;
    };
    return Str(label, 100) + Str(wall, 6) + names(h) + names(v) + sums(hLength) + sums(vLength) +
           std::string(32, '\0');
}

std::string Counts(int32_t count) {
    std::string b;
    for (int32_t t = 1; t <= kOptMemberTypes; ++t) b += Int32(t == kMemberWall ? count : 0);
    return b;
}

void SetRow(OptItemRow& row, const char* formula, const char* multiplier) {
    row.Formula.Set(formula);
    row.Multiplier.Set(multiplier);
}

// Two wall entries on floor 2:
// W1, 1 piece, memo "m1": concrete (2)*1 = 2.00 of Fc24; horizontal slits SH (1.5)*2 = 3.00 and a
// row that does not parse (dropped); vertical slit SV (0.8)*1 = 0.80.
// XW1, 2 pieces, named with the walls' miscellaneous prefix: vertical slit SV (2)*1 = 2.00,
// times 2 = 4.00.
std::string WallEntries() {
    auto w1 = std::make_unique<OptEntryRecord>();
    w1->Name.Set("W1");
    w1->Multiplier = 1;
    w1->FloorFrom = 2;
    w1->Memo.Set("m1");
    w1->Concrete[0].Choice = 1;
    w1->Concrete[0].Formula.Set("2");
    w1->Concrete[0].Multiplier.Set("1");
    w1->Categories[0] = 11;
    w1->SlitNames[0].Set("SH");
    SetRow(w1->Blocks[0][0], "1.5", "2");
    SetRow(w1->Blocks[0][1], "1+", "1");
    w1->Categories[3] = 12;
    w1->SlitNames[3].Set("SV");
    SetRow(w1->Blocks[3][0], "0.8", "1");

    auto xw1 = std::make_unique<OptEntryRecord>();
    xw1->Name.Set("XW1");
    xw1->Multiplier = 2;
    xw1->FloorFrom = 2;
    xw1->Categories[0] = 12;
    xw1->SlitNames[0].Set("SV");
    SetRow(xw1->Blocks[0][0], "2", "1");
    return RecordImage(*w1) + RecordImage(*xw1);
}

class WallCalcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        WriteFileAtomic(work / kOptCountFile, Counts(2));
        WriteFileAtomic(work / "WallOptNew2.tes", WallEntries());
        messages.shown.clear();
    }

    template <class R>
    std::vector<R> Records(const std::string& name) {
        return ReadCountedRecords<R>(work.Read(name));
    }

    // A run of the walls on every floor, walls named X.. tallied into group 2.
    CalcRunOutcome RunWalls(CalcRunner& runner) {
        RegisterWallEngine(runner.Menu(), work.Path());
        CalcWindowControls c = runner.Controls(3, kMemberWall, 1);
        c.TallyNames[1] = "X";
        c.TallyGroups[1] = 2;
        return runner.Run(c);
    }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(WallCalcTest, TheWallFilesHoldTheOptionEntriesWithTheirSlits) {
    CalcRunner runner(work.Path(), prog.Path());
    const CalcRunOutcome end = RunWalls(runner);
    ASSERT_EQ(end.End, CalcRunEnd::Completed);

    EXPECT_EQ(work.Read("WallSlitLength2.tes"),
              Int32(3) + Piece("SH", "W1", 3, 1) + Piece("SV", "W1", 0.8f, 2) + Piece("SV", "XW1", 4, 2));
    EXPECT_EQ(work.Read("WallSlitLengthtmp2.tes"),
              Int32(2) + Detail("m1", "W1", "SH", 3, "SV", 0.8f) + Detail("", "XW1", "", 0, "SV", 4));

    const auto rows = Records<Level1Record>("W-Level1_2.tes");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ItemCode, 0);
    EXPECT_EQ(rows[0].ItemName.Text(), "W1");
    EXPECT_EQ(rows[0].Formula.Text(), "m1");
    EXPECT_EQ(rows[0].Head.TypeName.Text(), "壁");
    EXPECT_EQ(rows[0].Head.Floor, 2);
    EXPECT_EQ(rows[1].ItemCode, 101);
    EXPECT_EQ(rows[1].Kind.Text(), "Fc24");
    EXPECT_EQ(rows[1].Value.Text(), "2.00");
    EXPECT_EQ(rows[2].ItemName.Text(), "XW1");  // the slits give no row
    const auto totals = Records<Level2Record>("W-Level2_2.tes");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].Name.Text(), "W1");
    EXPECT_EQ(totals[0].Q.Pieces, 1);
    EXPECT_EQ(totals[0].Q.Concrete[0].Text(), "2.00");
    EXPECT_EQ(totals[1].Name.Text(), "XW1");
    EXPECT_EQ(totals[1].Q.Pieces, 2);

    // No wall of the plan becomes a member, and an option entry stays with the walls whatever
    // its name: the member files, the bar counts and the group files are empty.
    std::vector<std::string> empty{"WBuzai_2.tes", "W-Sub_2.tes", "W-HonsuNumberData2.tes"};
    for (int n = 1; n <= 3; ++n)
        for (const char* part : {"W-Level1Z", "W-Level2Z", "W-Sub_Z"})
            empty.push_back(part + std::to_string(n) + "_2.tes");
    // Floor 1 has no entry.
    for (const char* file :
         {"WallSlitLength1.tes", "WallSlitLengthtmp1.tes", "W-Level1_1.tes", "W-Level2_1.tes"})
        empty.emplace_back(file);
    for (const std::string& file : empty) EXPECT_EQ(work.Read(file), Int32(0)) << file;

    // The walls are still named as not computed.
    EXPECT_EQ(end.NotComputed, std::vector<int32_t>{kMemberWall});
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kNotComputedMessage) + "壁\r\n" + kNoTotalsMessage});
}

// The engines after the walls on each floor find the wall-connection areas at 0, whatever the
// floor before left in them.
TEST_F(WallCalcTest, EveryFloorStartsWithTheWallConnectionAreasAtZero) {
    CalcRunner runner(work.Path(), prog.Path());
    TCalcMenu& m = runner.Menu();
    RegisterWallEngine(m, work.Path());
    std::vector<float> seen;
    m.RegisterEngine(kMemberColumn, [&m, &seen] {
        CalcWork& w = *m.Work;
        MemberSetup& s = w.Setup;
        float sum = std::accumulate(w.WallFootingDeduction.begin(), w.WallFootingDeduction.end(), 0.0f);
        sum += std::accumulate(s.WallColumnJointAreas.begin(), s.WallColumnJointAreas.end(), 0.0f);
        sum += std::accumulate(s.WallBaseColumnJointAreas.begin(), s.WallBaseColumnJointAreas.end(), 0.0f);
        for (const auto& tally : w.WallGirderTallies)
            sum += std::accumulate(tally.begin(), tally.end(), 0.0f);
        seen.push_back(sum);
        w.WallFootingDeduction[0] = 1;
        s.WallColumnJointAreas[99] = 2;
        s.WallBaseColumnJointAreas[5] = 3;
        for (auto& tally : w.WallGirderTallies) tally[7] = 4;
    });
    m.Work->WallFootingDeduction[3] = 5;  // left by an earlier run
    ASSERT_EQ(runner.Run(3, kMemberColumn, 1).End, CalcRunEnd::Completed);
    EXPECT_EQ(seen, (std::vector<float>{0, 0}));
}

// An own file of the wall floor that cannot be written ends the run with the file's message,
// and the folder stays marked unfinished: nothing reads the floor's files half done.
TEST_F(WallCalcTest, AnOwnFileThatCannotBeWrittenStopsTheRunAndKeepsTheFloor) {
    for (const char* own : {"WallSlitLengthtmp2.tes", "W-HonsuNumberData2.tes"}) {
        SCOPED_TRACE(own);
        for (const auto& e : fs::directory_iterator(work.Path())) fs::remove_all(e.path());
        SetUp();
        fs::create_directories(work / own / "in the way");
        CalcRunner runner(work.Path(), prog.Path());
        const CalcRunOutcome end = RunWalls(runner);
        EXPECT_EQ(end.End, CalcRunEnd::Stopped);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(end.Message, messages.LastText());
        EXPECT_TRUE(fs::is_directory(work / own));
        EXPECT_TRUE(fs::exists(work / "W-Level2_1.tes"));
        EXPECT_TRUE(RunUnfinished(work.Path()));
    }
}

}  // namespace
}  // namespace tesk
