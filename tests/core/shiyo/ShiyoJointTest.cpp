#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/base/Formula.h"
#include "core/shiyo/ShiyoJoint.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

const std::string kRange = RangeMessage("0", "30000");

class ShiyoJointTest : public ::testing::Test {
  protected:
    ShiyoJointTest() {
        const char* names[] = {"", "D10", "D13", "D16", "D19", "D22", "D25", "S10"};
        for (std::size_t i = 0; i < std::size(names); ++i) Defaults().MxRangeData.DiaNames[i] = names[i];
        Defaults().MxRangeData.DiaNames[9] = "D13";  // a second row of the same name
    }
    test::ScriptedMessages shown_;
    FootingJointRule rule;
};

TEST_F(ShiyoJointTest, GridRowsNameGroupAndRow) {
    const struct {
        int grid, row;
        JointGroup group;
        JointRow kind;
    } cases[] = {
        {1, 1, JointGroup::A1, JointRow::Bar},    {1, 3, JointGroup::A1, JointRow::Count},
        {2, 2, JointGroup::A2, JointRow::Length}, {2, 4, JointGroup::B2, JointRow::Bar},
        {2, 9, JointGroup::C2, JointRow::Count},
    };
    for (const auto& c : cases) {
        const auto cell = JointCellAt(c.grid, c.row);
        ASSERT_TRUE(cell) << c.grid << "/" << c.row;
        EXPECT_EQ(cell->group, c.group);
        EXPECT_EQ(cell->row, c.kind);
    }
    EXPECT_FALSE(JointCellAt(1, 4));
    EXPECT_FALSE(JointCellAt(2, 0));
    EXPECT_FALSE(JointCellAt(3, 1));
}

TEST_F(ShiyoJointTest, BarTextsGiveDiametersAndTheirKind) {
    const struct {
        const char* text;
        int32_t dia1, dia2, kind;
        const char* shown;
    } cases[] = {
        {"D13", 9, 0, 1, "D13"},          // the last row of the name
        {"D13.D10", 9, 1, 2, "D13.D10"},  // the lowest and highest rows found, in text order
        {"D10D16", 1, 3, 2, "D10.D16"},
        {"D16.10", 3, 1, 2, "D16.D10"},  // the short form of the second
        {"D16.19", 3, 4, 2, "D16.D19"},
        {"x", 0, 0, 0, "D"},
        {"", 0, 0, 0, "D"},
    };
    for (const auto& c : cases) {
        const std::string shown = EnterJointCell(rule, {JointGroup::B2, JointRow::Bar}, c.text);
        EXPECT_EQ(shown, c.shown) << c.text;
        EXPECT_EQ(rule.GroupB2.Dia1, c.dia1) << c.text;
        EXPECT_EQ(rule.GroupB2.Dia2, c.dia2) << c.text;
        EXPECT_EQ(rule.GroupB2.NumberKind, c.kind) << c.text;
    }
}

TEST_F(ShiyoJointTest, LengthFormulasAreCheckedAndCut) {
    const struct {
        const char* text;
        const char* stored;
        const char* message;
    } cases[] = {
        {"35d+D+H+0.15", "35d+D+H+0.15", nullptr},
        {"35d + D", "", kFormulaBadCharacter},
        {"35x", "", kFormulaBadCharacter},
        {"(35d+D", "", kFormulaBadText},
        {"1/0", "", kFormulaDivideByZero},
        {"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+", nullptr},
    };
    for (const auto& c : cases) {
        shown_.shown.clear();
        rule.GroupA1.LengthFormula = "old";
        EXPECT_EQ(EnterJointCell(rule, {JointGroup::A1, JointRow::Length}, c.text), c.stored) << c.text;
        EXPECT_EQ(rule.GroupA1.LengthFormula, c.stored) << c.text;
        EXPECT_EQ(shown_.LastText(), c.message ? c.message : "") << c.text;
    }
}

TEST_F(ShiyoJointTest, CountsAndPitchesByTheGroupsKindAndMode) {
    const struct {
        int32_t kind;
        uint8_t pitch;
        const char* text;
        int32_t n1, n2;
        const char* shown;
        std::string message;
    } cases[] = {
        {2, 0, "7", 4, 3, "本4.3", ""},     {2, 0, "本7", 4, 3, "本4.3", ""},
        {2, 0, "5.2", 5, 2, "本5.2", ""},   {2, 0, "5.40000", 5, 0, "本5.0", kRange},
        {1, 0, "3", 3, 0, "本3", ""},       {1, 0, "3.1", 3, 1, "本3", ""},
        {0, 0, "3", 0, 0, "本", ""},        {1, 0, "abc", 0, 0, "本0", ""},  // no plain number: silent
        {1, 1, "@200", 200, 0, "@200", ""}, {1, 1, "200", 200, 0, "@200", ""},
        {1, 1, "-5", 0, 0, "@0", ""},       {1, 0, "30001", 0, 0, "本0", kRange},
    };
    for (const auto& c : cases) {
        shown_.shown.clear();
        JointBarGroup& g = rule.GroupA2;
        g = {};
        g.NumberKind = c.kind;
        g.PitchMode = c.pitch;
        EXPECT_EQ(EnterJointCell(rule, {JointGroup::A2, JointRow::Count}, c.text), c.shown) << c.text;
        EXPECT_EQ(g.Number1, c.n1) << c.text;
        EXPECT_EQ(g.Number2, c.n2) << c.text;
        EXPECT_EQ(shown_.LastText(), c.message) << c.text;
    }
}

TEST_F(ShiyoJointTest, AGroupWithoutBarsGetsItsDefaultPitchModeBack) {
    rule.GroupB2.PitchMode = 0;
    rule.GroupA1.PitchMode = 1;
    EXPECT_EQ(FormatJointNumberText(rule.GroupB2, JointGroup::B2), "@");
    EXPECT_EQ(rule.GroupB2.PitchMode, 1);
    EXPECT_EQ(FormatJointNumberText(rule.GroupA1, JointGroup::A1), "本");
    EXPECT_EQ(rule.GroupA1.PitchMode, 0);
}

TEST_F(ShiyoJointTest, SpaceTogglesPitchAndKeepsTheNumbers) {
    rule.GroupA1.Number1 = 3;
    EXPECT_EQ(ToggleJointPitch(rule, JointGroup::A1), "ピッチ");
    EXPECT_EQ(rule.GroupA1.PitchMode, 1);
    EXPECT_EQ(ToggleJointPitch(rule, JointGroup::A1), "  本");
    EXPECT_EQ(rule.GroupA1.Number1, 3);
}

TEST_F(ShiyoJointTest, LimitsAreStoredAndOutOfRangeBecomesZero) {
    const struct {
        int edit;
        const char* text;
        const char* shown;
        float Limit1, Limit2, Limit3;
    } cases[] = {
        {0, "0.3", "0.3", 0.3F, 9, 9}, {1, "0.7", "0.7", 9, 0.7F, 9}, {2, "0.7", "0.7", 9, 0.7F, 9},
        {3, "1.2", "1.2", 9, 9, 1.2F}, {3, "100", "0", 9, 9, 0},      {0, "-1", "0", 0, 9, 9},
        {1, "", "", 9, 0, 9},          {3, "99", "99", 9, 9, 99},
    };
    for (const auto& c : cases) {
        rule.Limit1 = rule.Limit2 = rule.Limit3 = 9;
        const auto shown = EnterJointLimit(rule, c.edit, c.text);
        ASSERT_TRUE(shown) << c.text;
        EXPECT_EQ(*shown, c.shown) << c.text;
        EXPECT_FLOAT_EQ(rule.Limit1, c.Limit1) << c.edit << c.text;
        EXPECT_FLOAT_EQ(rule.Limit2, c.Limit2) << c.edit << c.text;
        EXPECT_FLOAT_EQ(rule.Limit3, c.Limit3) << c.edit << c.text;
    }
    rule.Limit2 = 0.5F;
    EXPECT_FALSE(EnterJointLimit(rule, 1, "abc"));
    EXPECT_FLOAT_EQ(rule.Limit2, 0.5F);
    EXPECT_EQ(shown_.LastText(), kReenterMessage);
}

TEST_F(ShiyoJointTest, StandardValuesThenClearing) {
    SetStandardJointRule(rule);
    JointRuleTexts t = ShowJointRule(rule);
    EXPECT_EQ(t.Limits, (std::array<std::string, 4>{"0.00", "0.50", "0.50", "1.00"}));
    EXPECT_EQ(t.Values1, (std::array<std::string, 3>{"D13", "35d+D+H+0.15", "本3"}));
    EXPECT_EQ(t.Titles1, (std::array<std::string, 3>{"縦Ａ", "長さ", "　本"}));
    EXPECT_EQ(t.Values2[3], "D10");
    EXPECT_EQ(t.Values2[4], "35d+D+35d");
    EXPECT_EQ(t.Values2[5], "@250");
    EXPECT_EQ(t.Titles2[5], "　@");
    EXPECT_EQ(t.Titles2[6], "横Ｃ");
    EXPECT_EQ(t.Values2[7], "35d+L+35d");
    EXPECT_EQ(rule.GroupA1.Dia1, 9);  // "D13" by the last row of that name

    ClearJointRule(rule);
    t = ShowJointRule(rule);
    EXPECT_EQ(t.Limits, (std::array<std::string, 4>{"0.00", "0.00", "0.00", "0.00"}));
    for (const JointBarGroup* g : {&rule.GroupA1, &rule.GroupA2, &rule.GroupB2, &rule.GroupC2}) {
        EXPECT_EQ(g->Dia1, 0);
        EXPECT_EQ(g->NumberKind, 0);
        EXPECT_EQ(g->LengthFormula, "");
    }
    EXPECT_EQ(rule.GroupB2.PitchMode, 1);
    EXPECT_EQ(rule.GroupC2.PitchMode, 1);
    EXPECT_EQ(rule.GroupA2.PitchMode, 0);
    EXPECT_EQ(t.Values2[0], "D");
    EXPECT_EQ(t.Values2[5], "@");
}

}  // namespace
}  // namespace tesk
