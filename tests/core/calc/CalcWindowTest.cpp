#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/CalcWindow.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

class CalcWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        messages.shown.clear();
    }
    std::array<int32_t, 8> PrintIniGroups(const CalcWindowControls& c) {
        return {c.rgShiyoDrive, c.rgPanelMinus, c.rgSuteconPanel, c.rgOpenInside,
                c.rgUpKata,     c.rgKgOrM,      c.rgLossRate,     c.rgYobori};
    }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

TEST_F(CalcWindowTest, PrintIniSetsEachGroupWithinItsItems) {
    struct Case {
        std::string file;
        std::array<int32_t, 8> groups;
    };
    const std::vector<Case> cases{
        {"1\r\nabc\n-3\n9\n1.7\n", {1, 0, 0, 1, 1, 0, 0, 0}},  // short file: the rest item 0
        {"2\n1\n1\n0\n1\n1\n1\n5\n", {1, 1, 1, 0, 1, 1, 1, 5}},
        {"0\n0\n0\n0\n0\n0\n0\n99\nextra\n", {0, 0, 0, 0, 0, 0, 0, 5}},
    };
    for (const Case& c : cases) {
        work.Write(kPrintIniFile, c.file);
        CalcWindowControls controls;
        ApplyPrintIni(controls, work.Path());
        EXPECT_EQ(PrintIniGroups(controls), c.groups) << c.file;
    }
    fs::remove(work.Path() / kPrintIniFile);
    CalcWindowControls controls;
    controls.rgYobori = 4;
    ApplyPrintIni(controls, work.Path());
    EXPECT_EQ(controls.rgYobori, 4);
}

TEST_F(CalcWindowTest, OpeningShowsTheDefaultsOfANewProject) {
    CalcMenuLifetime store(0);
    ASSERT_TRUE(CalcMenu().FormShow(work.Path(), prog.Path()));
    const CalcWindowControls c = ControlsAtOpening(CalcMenu(), CalcVars(), work.Path());
    EXPECT_EQ(c.rgShiyoDrive, 1);  // the fixture has its own shiyo
    EXPECT_EQ(c.rgPanelMinus, 1);
    EXPECT_EQ(c.rgKgOrM, 0);
    EXPECT_EQ(c.rgSuteconPanel, 1);
    EXPECT_EQ(c.rgYobori, 2);
    EXPECT_EQ(c.YoboriFixItem, "ﾊﾟﾀﾝ4(固定)=0.5");
    EXPECT_EQ(c.edSTRJoint, "1.50");
    EXPECT_EQ(c.edColumnJoint, "0.00");
    EXPECT_EQ(c.TopAnchorEdits, (std::array<std::string, 3>{"1", "6", "6"}));
    EXPECT_EQ(c.cbCalcFl, 1);  // floor 1 is the last of two
    EXPECT_EQ(c.rgCalcType, 0);
    EXPECT_TRUE(c.CheckBox4);
    EXPECT_TRUE(c.cbRMinusF);
    EXPECT_FALSE(c.cbConCalc);
}

TEST_F(CalcWindowTest, TheConditionsOfTheLastRunOverrideTheKeptPrintIniChoices) {
    work.Write(kPrintIniFile, "0\n0\n0\n0\n0\n1\n0\n0\n");  // m, and pattern 1
    {
        CalcMenuLifetime store(0);
        ASSERT_TRUE(CalcMenu().FormShow(work.Path(), prog.Path()));
        const CalcWindowControls c = ControlsAtOpening(CalcMenu(), CalcVars(), work.Path());
        EXPECT_EQ(c.rgKgOrM, 1);
        EXPECT_EQ(c.rgYobori, 0);
        EXPECT_EQ(c.rgShiyoDrive, 0);
    }
    CalcUnitState& u = CalcVars();
    u.CalcCond.ShiyoChoice = 2;
    u.CalcCond.PanelMinus = 2;
    u.CalcCond.KgOutput = 1;
    u.CalcCond.YoboriPattern = 5;
    WriteRunConditionFiles(u, work.Path());
    CalcMenuLifetime store(0);
    ASSERT_TRUE(CalcMenu().FormShow(work.Path(), prog.Path()));
    const CalcWindowControls c = ControlsAtOpening(CalcMenu(), CalcVars(), work.Path());
    EXPECT_EQ(c.rgKgOrM, 0);
    EXPECT_EQ(c.rgYobori, 4);
    EXPECT_EQ(c.rgShiyoDrive, 1);
}

TEST_F(CalcWindowTest, TheCheckBeforeTheStockLengthPrintNamesTheDifferences) {
    CalcMenuLifetime store(0);
    CalcUnitState& u = CalcVars();
    u.CalcCond.ShiyoChoice = 1;
    u.CalcCond.PanelMinus = 2;
    u.CalcCond.KgOutput = 1;
    u.CalcCond.YoboriPattern = 3;
    u.CalcCond2.StrJointDepth = 1.5f;
    CalcWindowControls c;
    c.cbConCalc = true;  // the computed parts are not compared
    EXPECT_TRUE(RgBtnCheck(c, CalcMenu(), u));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(CalcMenu().Cond.ConCalc, 0);

    c.rgKgOrM = 1;
    c.edColumnJoint = "0.5";
    messages.Answer({MsgResult::No});
    EXPECT_FALSE(RgBtnCheck(c, CalcMenu(), u));
    EXPECT_EQ(messages.LastText(),
              "鉄筋出力単位が計算時と異なっています\r\r1階柱の継ぎ手の条件が計算時と異なっています\r\r"
              "計算時の指定が有効になります。\r\rこのまま、処理を実行しますか。\r\r");
    messages.Answer({MsgResult::Yes});
    EXPECT_TRUE(RgBtnCheck(c, CalcMenu(), u));
}

TEST_F(CalcWindowTest, CloseSavesTheJointAndTallyOptionsAndReportsAFailedWrite) {
    CalcMenuLifetime store(0);
    CalcUnitState& u = CalcVars();
    u.StrJointDepth = 1.25f;
    CalcWindowControls c;
    c.edSTRJoint = "x";  // no number: the previous value stays and is saved
    c.edColumnJoint = "";
    c.TallyNames = {"ABC", "あ", "", "w"};
    c.TallyGroups = {1, 2, 0, 3};
    work.Write("blocker", "");
    const fs::path blocked = work.Path() / "blocker" / "prog";  // under a file: not writable
    CalcFormCloseSaves(c, CalcMenu(), work.Path(), blocked);
    EXPECT_EQ(c.edSTRJoint, "1.25");
    EXPECT_EQ(c.edColumnJoint, "0.00");
    EXPECT_EQ(u.StrJointDepth, 1.25f);
    const std::vector<std::string> texts = messages.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], kJointEditNotNumberMessage);
    EXPECT_NE(texts[1].find("StrJoint.tes"), std::string::npos) << texts[1];

    const std::string z = work.Read(kZatsuOptionFile);
    ASSERT_EQ(z.size(), 28u);
    EXPECT_EQ(z.substr(0, 3),
              "\x02"
              "AB");
    EXPECT_EQ(z.substr(3, 3), "\x02\x82\xA0");
    EXPECT_EQ(z[6], 1);
    EXPECT_EQ(z[10], 2);
    EXPECT_EQ(z[14], 0);
    EXPECT_EQ(z.substr(17, 2), "\x01w");
    EXPECT_EQ(z[24], 3);

    CalcFormCloseSaves(c, CalcMenu(), work.Path(), prog.Path());
    EXPECT_EQ(prog.Read(kStrJointFile), std::string("\x00\x00\xA0\x3F", 4));  // 1.25f
}

TEST_F(CalcWindowTest, TheDataCheckModeSavesNothingAtClose) {
    CalcMenuLifetime store(1);
    CalcWindowControls c;
    CalcFormCloseSaves(c, CalcMenu(), work.Path(), prog.Path());
    EXPECT_FALSE(fs::exists(prog.Path() / kStrJointFile));
    EXPECT_FALSE(fs::exists(work.Path() / kZatsuOptionFile));
}

TEST(CalcWindowRules, AnchorRulesRefillTheirEditsAndTakeWholeNumbers) {
    test::ScriptedMessages messages;
    AnchorRule rule;
    std::array<std::string, 3> edits{"", "", "4"};
    AnchorRuleClick(rule, 1, edits);
    EXPECT_EQ(rule.Rule, 1);
    EXPECT_EQ(edits[1], "6");
    EXPECT_EQ(rule.Divisor1, 6.0f);
    AnchorRuleClick(rule, 0, edits);
    EXPECT_EQ(edits[0], "10");
    EXPECT_EQ(rule.Millimetres, 10.0f);
    AnchorRuleClick(rule, 2, edits);
    EXPECT_EQ(rule.Divisor2, 4.0f);
    edits[2] = "abc";
    AnchorRuleClick(rule, 2, edits);
    EXPECT_EQ(rule.Divisor2, 4.0f);
    EXPECT_EQ(messages.LastText(), kAnchorNotNumberMessage);
    AnchorRuleClick(rule, -1, edits);
    EXPECT_EQ(rule.Rule, -1);
    EXPECT_EQ(rule.Millimetres, 10.0f);
}

TEST(CalcWindowRules, LabelsProgressAndHelpTexts) {
    EXPECT_EQ(SuteKataLabel({false, false}), "全部位");
    EXPECT_EQ(SuteKataLabel({true, false}), "耐×");
    EXPECT_EQ(SuteKataLabel({false, true}), "ｽ×");
    EXPECT_EQ(SuteKataLabel({true, true}), "耐ｽ×");
    EXPECT_EQ(SpanBasisCaption(1), "連続梁の鉄筋用スパン=通芯");

    Building().FloorNames[2] = "1F";
    EXPECT_EQ(CalcProgressLines(0, 2), (std::array<std::string, 4>{"", "1F   ", "", "計 算 中 "}));
    EXPECT_EQ(CalcProgressLines(kMemberGirder, 2)[1], "1F   梁");

    EXPECT_EQ(CalcHelp(0).Lines.front(), "【仕様の選択】");
    EXPECT_EQ(CalcHelp(1).Lines.size(), 22u);
    EXPECT_EQ(CalcHelp(2).Lines.size(), 14u);
    std::string one = CalcHelp(0).ShowCaption, two = CalcHelp(1).ShowCaption;
    EXPECT_TRUE(ToggleCalcHelp(0, one));
    EXPECT_TRUE(ToggleCalcHelp(1, two));
    EXPECT_FALSE(ToggleCalcHelp(0, one));  // closes the box although 2 still reads its close caption
    EXPECT_EQ(one, "計算条件の説明をみる");
    EXPECT_EQ(two, "計算の指定方法の説明終了");

    test::ScriptedMessages messages;
    EXPECT_TRUE(AcceptTallyPrefix("ab"));
    EXPECT_FALSE(AcceptTallyPrefix("\xF0\x9F\x98\x80"));  // an emoji
    EXPECT_EQ(messages.LastText(), kTallyPrefixMessage);
}

}  // namespace
}  // namespace tesk
