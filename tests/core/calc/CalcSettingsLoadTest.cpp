#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "core/calc/CalcLoad.h"
#include "core/calc/CalcSettings.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using test::Int32;
using test::PutText;
using test::ValueAt;

std::string Single(float v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

// A shared folder with a shiyo, and a project folder without one.
class CalcSettingsLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto shiyo = std::make_unique<CalcShiyoInputs>();
        shiyo->Shiyo.Types.ConcreteNames[0] = "Fc21";
        SaveShiyoFiles(shiyo->Shiyo, shiyo->Joints, prog.Path());
        auto& dia = Defaults().MxRangeData.DiaNames;
        for (int i = 1; i <= 20; ++i) dia[i] = "D" + std::to_string(i);
    }
    bool Load() { return LoadCalcSettings(c, gas, work.Path(), prog.Path()); }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
    CalcConditions c;
    GasStringTable gas;
};

TEST_F(CalcSettingsLoadTest, ANewProjectOpensWithTheDefaultsAndTheSharedShiyoCopied) {
    c.GRangeMode = 2;  // left from an earlier opening
    c.HunchToTopUp = 0;
    AppState().CurrentFloor = 3;
    ASSERT_TRUE(Load());
    const CalcUnitState& u = CalcVars();
    EXPECT_EQ(c.ShiyoChoice, 1);
    EXPECT_EQ(c.ProjectHasShiyo, 0);
    EXPECT_EQ(c.PanelMinus, 2);
    EXPECT_EQ(c.KgOutput, 1);
    EXPECT_EQ(c.KisoConSplit, 0);
    EXPECT_EQ(c.SuteconPanel, 0);
    EXPECT_EQ(c.OpenInside, 0);
    EXPECT_EQ(c.UpKata, 0);
    EXPECT_EQ(c.OpenLack, 0);
    EXPECT_EQ(c.EarthMode, 0);
    EXPECT_EQ(c.ConCalc, 1);
    EXPECT_EQ(c.KataCalc, 1);
    EXPECT_EQ(c.IronCalc, 1);
    EXPECT_EQ(c.SuteChiCalc, "1");
    EXPECT_EQ(c.GRangeMode, 0);
    EXPECT_EQ(c.ColumnHookMode, 0);
    EXPECT_EQ(c.HunchToTop, 0);
    EXPECT_EQ(c.HunchToTopUp, 1);
    EXPECT_EQ(c.RMinusF, 1);
    for (const AnchorRule* r : {&c.GAncCon.Top, &c.GAncCon.Bottom}) {
        EXPECT_EQ(r->Rule, 0);
        EXPECT_EQ(r->Millimetres, 1.f);
        EXPECT_EQ(r->Divisor1, 6.f);
        EXPECT_EQ(r->Divisor2, 6.f);
    }
    EXPECT_EQ(c.SuteKataOff[0], 0);
    EXPECT_EQ(c.SuteKataOff[1], 0);
    EXPECT_EQ(c.SpanBasis, 0);
    EXPECT_EQ(c.CalcRange, 1);
    EXPECT_EQ(c.CalcType, 1);
    EXPECT_EQ(c.CalcFloor, 1);
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_EQ(u.YoboriPattern, 3);
    EXPECT_EQ(u.YoboriFix, "0.5");
    EXPECT_EQ(u.StrJointDepth, 1.5f);
    EXPECT_EQ(u.ColumnJointLen, 0.f);
    // The weld labels come from the bar table: the names, then the pairs.
    EXPECT_EQ(gas.Slots[9].Text(), "D10");
    EXPECT_EQ(gas.Slots[19].Text(), "D20");
    EXPECT_EQ(gas.Slots[20].Text(), "D1/D2");
    EXPECT_EQ(gas.Slots[21].Text(), "D1/D3");
    EXPECT_EQ(gas.Slots[56].Text(), "D19/D20");
    for (const char* copied : {kShiyoTypeFile, kShiyoKikakuFile, kShiyoJointFile})
        EXPECT_EQ(work.Read(copied), prog.Read(copied)) << copied;
    EXPECT_TRUE(messages.shown.empty());

    // Copied at opening, the shiyo is not yet the project's own.
    c = CalcConditions{};
    ASSERT_TRUE(Load());
    EXPECT_EQ(c.ProjectHasShiyo, 1);
    EXPECT_EQ(c.ShiyoChoice, 2);
}

TEST_F(CalcSettingsLoadTest, WithoutARuleFileAnywhereItAsksForTheShiyoAndLoadsNothing) {
    fs::remove(prog / kShiyoKikakuFile);
    work.Write(kGRangeModeFile, Int32(2));
    c.GRangeMode = 1;
    EXPECT_FALSE(Load());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCheckShiyoMessage});
    EXPECT_EQ(c.GRangeMode, 1);
    EXPECT_FALSE(fs::exists(work / kShiyoTypeFile));
}

TEST_F(CalcSettingsLoadTest, TheSharedStirrupDepthAppliesOnlyWithoutTheSecondConditionFile) {
    prog.Write(kStrJointFile, Single(2.25f));
    ASSERT_TRUE(Load());
    EXPECT_EQ(CalcVars().StrJointDepth, 2.25f);
    EXPECT_EQ(CalcVars().CalcCond2.StrJointDepth, 2.25f);

    std::string cond2(CalcCondition2Record::Size, '\0');
    cond2.replace(8, 4, Single(0.75f));
    work.Write(kCalcCondition2File, cond2);
    ASSERT_TRUE(Load());
    EXPECT_EQ(CalcVars().StrJointDepth, 0.75f);
}

TEST_F(CalcSettingsLoadTest, ShortFilesFillWhatTheyHold) {
    // CalcCondition.tes up to KgOutput: choice 2, deduction 1, m.
    work.Write(kCalcConditionFile, Int32(2) + Int32(1) + std::string(1, '\0'));
    // CalcCondition2.tes up to EarthMode.
    work.Write(kCalcCondition2File, std::string("\x01\0\0\0", 4) + Int32(2));
    // GAncCon2.tes with the top rule, millimetres and first divisor only.
    work.Write(kGAncCon2File, Int32(1) + Single(20.f) + Single(4.f));
    // GasString.tes with slot 1 only, and half a slot.
    std::string labels(11 + 5, '\0');
    PutText(labels, 0, "SP");
    work.Write(kGasStringFile, labels);
    work.Write(kSuteKataFile, std::string(1, '\x01'));
    work.Write(kGRangeModeFile, std::string("\x02\0", 2));  // too short for its int32
    ASSERT_TRUE(Load());
    EXPECT_EQ(c.ShiyoChoice, 2);
    EXPECT_EQ(c.PanelMinus, 1);
    EXPECT_EQ(c.KgOutput, 0);
    EXPECT_EQ(c.UpKata, 0);
    EXPECT_EQ(CalcVars().YoboriPattern, 3);
    EXPECT_EQ(c.OpenLack, 1);
    EXPECT_EQ(c.EarthMode, 2);
    EXPECT_EQ(c.ConCalc, 1);
    EXPECT_EQ(c.SuteChiCalc, "1");
    EXPECT_EQ(CalcVars().StrJointDepth, 1.5f);
    EXPECT_EQ(c.GAncCon.Top.Rule, 1);
    EXPECT_EQ(c.GAncCon.Top.Millimetres, 20.f);
    EXPECT_EQ(c.GAncCon.Top.Divisor1, 4.f);
    EXPECT_EQ(c.GAncCon.Top.Divisor2, 6.f);
    EXPECT_EQ(c.GAncCon.Bottom.Millimetres, 1.f);
    EXPECT_EQ(gas.Slots[0].Text(), "SP");
    EXPECT_EQ(gas.Slots[1].Text(), "D2");
    EXPECT_EQ(c.SuteKataOff[0], 1);
    EXPECT_EQ(c.SuteKataOff[1], 0);
    EXPECT_EQ(c.GRangeMode, 0);
}

TEST_F(CalcSettingsLoadTest, TheOldAnchorageFileLacksTheSecondDivisors) {
    work.Write(kGAncConOldFile, Int32(1) + Single(5.f) + Single(4.f) + Int32(2) + Single(7.f) + Single(3.f));
    ASSERT_TRUE(Load());
    EXPECT_EQ(c.GAncCon.Top.Rule, 1);
    EXPECT_EQ(c.GAncCon.Top.Millimetres, 5.f);
    EXPECT_EQ(c.GAncCon.Top.Divisor1, 4.f);
    EXPECT_EQ(c.GAncCon.Top.Divisor2, 6.f);
    EXPECT_EQ(c.GAncCon.Bottom.Rule, 2);
    EXPECT_EQ(c.GAncCon.Bottom.Millimetres, 7.f);
    EXPECT_EQ(c.GAncCon.Bottom.Divisor1, 3.f);
    EXPECT_EQ(c.GAncCon.Bottom.Divisor2, 6.f);

    // The newer file wins when both are there.
    GAncCon2Record newer;
    newer.Top.Divisor2 = 9.f;
    work.Write(kGAncCon2File, RecordImage(newer));
    ASSERT_TRUE(Load());
    EXPECT_EQ(c.GAncCon.Top.Rule, 0);
    EXPECT_EQ(c.GAncCon.Top.Divisor2, 9.f);
}

TEST_F(CalcSettingsLoadTest, WrittenSettingsComeBackAtTheNextOpening) {
    CalcConditions s;
    s.ShiyoChoice = 2;
    s.PanelMinus = 1;
    s.KgOutput = 0;
    s.KisoConSplit = 1;
    s.SuteconPanel = 1;
    s.OpenInside = 1;
    s.UpKata = 1;
    s.LossRate = 1;
    s.OpenLack = 1;
    s.EarthMode = 2;
    s.ConCalc = 0;
    s.KataCalc = 0;
    s.IronCalc = 0;
    s.SuteChiCalc = "0";
    s.GRangeMode = 2;
    s.ColumnHookMode = 1;
    s.HunchToTop = 1;
    s.HunchToTopUp = 0;
    s.RMinusF = 0;
    s.GAncCon.Bottom = {2, 3.f, 4.f, 5.f};
    s.SuteKataOff = {1, 1};
    CalcUnitState& u = CalcVars();
    u.YoboriPattern = 5;
    u.YoboriFix = "0.8";
    u.StrJointDepth = 1.2f;
    u.ColumnJointLen = 2.5f;
    u.Zatsu.SlabName1.Set("X");
    u.Zatsu.SlabTo1 = 2;
    u.CalcCond = MakeCalcCondition(s, u);
    u.CalcCond2 = MakeCalcCondition2(s, u);
    GasStringTable labels;
    labels.Slots[56].Set("L57");
    Defaults().TeiRange[1][100] = 17;
    WriteRunConditionFiles(u, work.Path());
    WriteRunSettingsFiles(s, labels, u, work.Path());
    WriteCalcCustomizeFile(1, prog.Path());

    const CalcUnitState written = u;
    u.Reset();
    ASSERT_TRUE(Load());
    EXPECT_EQ(c.ShiyoChoice, 2);
    EXPECT_EQ(c.PanelMinus, 1);
    EXPECT_EQ(c.KgOutput, 0);
    EXPECT_EQ(c.KisoConSplit, 1);
    EXPECT_EQ(c.SuteconPanel, 1);
    EXPECT_EQ(c.OpenInside, 1);
    EXPECT_EQ(c.UpKata, 1);
    EXPECT_EQ(c.LossRate, 1);
    EXPECT_EQ(c.OpenLack, 1);
    EXPECT_EQ(c.EarthMode, 2);
    EXPECT_EQ(c.ConCalc, 0);
    EXPECT_EQ(c.KataCalc, 0);
    EXPECT_EQ(c.IronCalc, 0);
    EXPECT_EQ(c.SuteChiCalc, "0");
    EXPECT_EQ(c.GRangeMode, 2);
    EXPECT_EQ(c.ColumnHookMode, 1);
    EXPECT_EQ(c.HunchToTop, 1);
    EXPECT_EQ(c.HunchToTopUp, 0);
    EXPECT_EQ(c.RMinusF, 0);
    EXPECT_EQ(c.GAncCon.Bottom.Rule, 2);
    EXPECT_EQ(c.GAncCon.Bottom.Divisor2, 5.f);
    EXPECT_EQ(c.SuteKataOff[1], 1);
    EXPECT_EQ(c.SpanBasis, 1);
    EXPECT_EQ(gas.Slots[56].Text(), "L57");
    EXPECT_EQ(u.YoboriPattern, 5);
    EXPECT_EQ(u.YoboriFix, "0.8");
    EXPECT_EQ(u.StrJointDepth, 1.2f);
    EXPECT_EQ(u.ColumnJointLen, 2.5f);
    EXPECT_EQ(u.Zatsu.SlabName1.Text(), "X");
    EXPECT_EQ(u.Zatsu.SlabTo1, 2);
    EXPECT_EQ(RecordImage(u.CalcCond), RecordImage(written.CalcCond));
    EXPECT_EQ(RecordImage(u.CalcCond2), RecordImage(written.CalcCond2));
}

TEST_F(CalcSettingsLoadTest, ReservedBytesOfTheSecondConditionFileAreWrittenBackAsRead) {
    std::string cond2 = test::PatternBytes(CalcCondition2Record::Size, 5);
    PutText(cond2, 40, "1");
    work.Write(kCalcCondition2File, cond2);
    ASSERT_TRUE(Load());
    fs::remove(work / kCalcCondition2File);
    WriteRunConditionFiles(CalcVars(), work.Path());
    EXPECT_EQ(work.Read(kCalcCondition2File), cond2);
}

TEST(CalcSettingsWriters, WriteEveryFileInItsLayout) {
    test::TempDir work, prog;
    CalcConditions c;
    c.SuteKataOff = {0, 1};
    c.GRangeMode = 2;
    c.ColumnHookMode = 1;
    c.HunchToTopUp = 1;
    c.RMinusF = 0;
    c.GAncCon.Top.Rule = 1;
    c.GAncCon.Bottom.Divisor2 = 8.f;
    GasStringTable gas;
    gas.Slots[0].Set("D10");
    gas.Slots[56].Set("D38/D41");
    CalcUnitState u;
    u.Zatsu.WallName2.Set("KW");
    u.Zatsu.WallTo2 = 3;
    u.YoboriFix = "1.25";
    u.CalcCond.PanelMinus = 2;
    u.CalcCond2.EarthMode = 1;
    auto& range = Defaults().TeiRange;
    range[0][1] = 2;
    range[1][1] = 9;
    range[0][100] = 3;
    range[1][100] = 11;
    WriteRunSettingsFiles(c, gas, u, work.Path());
    WriteRunConditionFiles(u, work.Path());
    WriteStrJointFile(1.75f, prog.Path());
    WriteCalcCustomizeFile(1, prog.Path());

    struct Case {
        const char* file;
        std::string bytes;
    };
    std::string gasBytes(GasStringTable::Size, '\0');
    PutText(gasBytes, 0, "D10");
    PutText(gasBytes, 11 * 56, "D38/D41");
    std::string zatsu(ZatsuOptionRecord::Size, '\0');
    PutText(zatsu, 17, "KW");
    zatsu.replace(24, 4, Int32(3));
    std::string anchor = Int32(1) + Single(1.f) + Single(6.f) + Single(6.f) + Int32(0) + Single(1.f) +
                         Single(6.f) + Single(8.f);
    std::string yobori(11, '\0');
    PutText(yobori, 0, "1.25");
    std::string cond(CalcConditionRecord::Size, '\0');
    cond.replace(4, 4, Int32(2));
    std::string cond2(CalcCondition2Record::Size, '\0');
    cond2.replace(4, 4, Int32(1));
    for (const Case& k :
         {Case{kGasStringFile, gasBytes}, Case{kSuteKataFile, std::string("\0\x01", 2)},
          Case{kGasJointPtnFile, Int32(0)}, Case{kGRangeModeFile, Int32(2)}, Case{kGAncCon2File, anchor},
          Case{kHunchToTopFile, std::string(1, '\0')}, Case{kHunchToTopUpFile, "\x01"},
          Case{kRMinusFFile, std::string(1, '\0')}, Case{kColumnHookModeFile, Int32(1)},
          Case{kZatsuOptionFile, zatsu}, Case{kYoboriDataFile, yobori}, Case{kCalcConditionFile, cond},
          Case{kCalcCondition2File, cond2}})
        EXPECT_EQ(work.Read(k.file), k.bytes) << k.file;
    const std::string tei = work.Read(kTeiRangeFile);
    ASSERT_EQ(tei.size(), 800u);
    EXPECT_EQ(ValueAt<int32_t>(tei, 0), 2);
    EXPECT_EQ(ValueAt<int32_t>(tei, 396), 3);
    EXPECT_EQ(ValueAt<int32_t>(tei, 400), 9);
    EXPECT_EQ(ValueAt<int32_t>(tei, 796), 11);
    EXPECT_EQ(prog.Read(kStrJointFile), Single(1.75f));
    // The window's close writes the options alone.
    u.Zatsu.WallTo2 = 1;
    WriteZatsuOptionFile(u.Zatsu, work.Path());
    zatsu.replace(24, 4, Int32(1));
    EXPECT_EQ(work.Read(kZatsuOptionFile), zatsu);
    EXPECT_EQ(prog.Read(kCalcCustomizeFile), Int32(1));
}

}  // namespace
}  // namespace tesk
