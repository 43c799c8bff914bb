#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/plan/FszInfoFill.h"
#include "core/plan/FszOpeningPanel.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::kFixtureStreetY1;

TEST(FszOpeningPanelTest, SyntaxOfOpeningTexts) {
    struct Case {
        const char* text;
        bool slab;
        bool valid;
    } cases[] = {
        {"1.2*0.8", true, true},     {"L1*S2", true, true},         {"*0.8", true, false},
        {"1.2*", true, false},       {"1.2*-0.8", true, false},     {"1.2*0.8*-0.1", true, false},
        {"1.2*0.8*0.1", true, true}, {"1.2*-0.8*-0.1", true, true}, {"-1.2*-0.8", true, true},
        {"S*", true, false},         {"S*0.5", true, true},         {"φ100", true, true},
        {"1.2*x", true, false},      {"1.2**0.8", true, false},     {"1*2*3*4", true, false},
        {"W*H", false, true},        {"0.9*-2.0", false, false},    {"AD1", false, true},
        {"0.9*abc", false, false},   {"L*0.5", false, false},       {"w*2.1", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpeningTextValid(c.text, c.slab), c.valid) << c.text << " " << c.slab;
}

TEST(FszOpeningPanelTest, PositionsAndMultipliers) {
    struct Case {
        FszKind kind;
        FszFunc func;
        int32_t position;
        std::string code, entry, caption, pattern;
    } cases[] = {
        {kFszWall, 4, 11, "B", "W*", "", "0+2+0"},
        {kFszWall, 4, 14, "E", "H*", "", "2+0+0"},
        {kFszWall, 4, 5, "5", "", "", "2+2+4"},
        {kFszSlab, 4, 14, "E", "S*", "縦 * 横 * 段差", "2+0+0"},
        {kFszRPlate, 3, 10, "A", "L*", "横 * 縦", "0+1+0"},
        {kFszSlab, 3, 9, "9", "", "", "1+1+1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        auto plan = std::make_unique<FszPlan>();
        plan->MemberKind = c.kind;
        plan->FuncNo = c.func;
        plan->Panel.edSPWFormulaEntry = "old";
        FszOpeningPanel panel;
        SelectOpeningPosition(*plan, panel, c.position);
        EXPECT_EQ(plan->OpeningPosition, c.position);
        EXPECT_EQ(plan->Panel.pnSPWLocateEntry, c.code);
        EXPECT_EQ(plan->Panel.edSPWFormulaEntry, c.entry);
        EXPECT_EQ(panel.EntryCaption, c.caption);
        EXPECT_EQ(panel.lbFixReBar, c.pattern);
        EXPECT_EQ(plan->Panel.FocusedControl, "edSPWFormulaEntry");
    }
    auto plan = std::make_unique<FszPlan>();
    FszOpeningPanel panel;
    for (int32_t bad : {0, 16, 9999}) SelectOpeningPosition(*plan, panel, bad);
    EXPECT_EQ(plan->OpeningPosition, 5);
    SelectOpeningMultiplier(*plan, 7);
    EXPECT_EQ(plan->OpeningMultiplier, 7);
    EXPECT_EQ(plan->Panel.pnSPWMultiEntry, "7");
    SelectOpeningMultiplier(*plan, 11);
    EXPECT_EQ(plan->OpeningMultiplier, 7);
}

TEST(FszOpeningPanelTest, CommitRemembersValidTextsOnce) {
    test::ScriptedMessages messages;
    auto plan = std::make_unique<FszPlan>();
    plan->MemberKind = kFszSlab;
    plan->FuncNo = 3;
    plan->Panel.lbxSPOPen = {"0.6*0.6"};
    struct Step {
        const char* text;
        bool ok;
        std::vector<std::string> list;
        int32_t index;
    } steps[] = {
        {"1.2*0.8", true, {"0.6*0.6", "1.2*0.8"}, 1},
        {"1.2*-0.8", false, {"0.6*0.6", "1.2*0.8"}, 1},
        {"0.6*0.6", true, {"0.6*0.6", "1.2*0.8"}, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.text);
        messages.shown.clear();
        plan->Panel.edSPWFormulaEntry = s.text;
        EXPECT_EQ(CommitOpeningEntry(*plan), s.ok);
        EXPECT_EQ(messages.Texts(),
                  s.ok ? std::vector<std::string>{} : std::vector<std::string>{kOpeningSyntaxMessage});
        EXPECT_EQ(plan->Panel.edSPWFormulaEntry, s.text);
        EXPECT_EQ(plan->Panel.lbxSPOPen, s.list);
        EXPECT_EQ(plan->Panel.lbxSPOPenIndex, s.index);
    }
    plan->FuncNo = 4;
    plan->Panel.edSPWFormulaEntry = "2*1*0.1";
    EXPECT_TRUE(CommitOpeningEntry(*plan));
    EXPECT_EQ(plan->Panel.lbxSPStep, std::vector<std::string>{"2*1*0.1"});
    plan->MemberKind = kFszWall;
    plan->Panel.edSPWFormulaEntry = "AD1";
    EXPECT_TRUE(CommitOpeningEntry(*plan));
    EXPECT_EQ(plan->Panel.lbxFixList, std::vector<std::string>{"AD1"});

    PickOpeningText(*plan, plan->Panel.lbxSPOPen, 0);
    EXPECT_EQ(plan->Panel.edSPWFormulaEntry, "0.6*0.6");
    PickOpeningText(*plan, plan->Panel.lbxSPOPen, 2);  // no such line
    EXPECT_EQ(plan->Panel.edSPWFormulaEntry, "0.6*0.6");
}

TEST(FszOpeningPanelTest, DeletingTheSecondOfThreeSlabOpenings) {
    auto plan = test::FixturePlan();
    FszSlabRecord& s = plan->Slabs[0];
    const char* texts[] = {"0.6*0.6", "1*1", "2*2"};
    for (int j = 0; j < 3; ++j) {
        s.OpeningPositions[j] = j + 1;
        s.OpeningTexts[j].Set(texts[j]);
        s.OpeningCounts[j] = j + 4;
    }
    s.OpeningCount = 3;
    plan->MemberKind = kFszSlab;
    plan->FuncNo = 3;
    FillInfoPanel(*plan, FszInfoTarget::OfSlab(0), nullptr);
    ASSERT_EQ(plan->Panel.lbxSPW.size(), 3u);

    plan->Panel.lbxSPWIndex = -1;  // nothing selected: nothing goes
    EXPECT_FALSE(DeleteSlabListEntry(*plan, 0));
    plan->Panel.lbxSPWIndex = 1;
    EXPECT_FALSE(DeleteSlabListEntry(*plan, 2));  // no such slab
    EXPECT_TRUE(DeleteSlabListEntry(*plan, 0));
    EXPECT_EQ(s.OpeningCount, 2);
    EXPECT_EQ(s.OpeningTexts[1].Text(), "2*2");
    EXPECT_EQ(s.OpeningPositions[1], 3);
    EXPECT_EQ(s.OpeningCounts[1], 6);
    EXPECT_EQ(plan->Panel.lbxSPW.size(), 2u);
    EXPECT_EQ(plan->Panel.lbxSPWIndex, 0);
}

TEST(FszOpeningPanelTest, WallOpeningGoesByTheIndexItsLineKeeps) {
    auto plan = test::FixturePlan();
    FixRecord second = plan->Fixes[0];
    second.Name.Set("SD9");
    plan->Fixes.push_back(second);  // two openings on Y1's first span: AD1 (0), SD9 (1)
    plan->MemberKind = kFszWall;
    plan->FuncNo = 4;
    FillInfoPanel(*plan, FszInfoTarget::OfRun(kFixtureStreetY1, 0, 0, 0), nullptr);
    ASSERT_EQ(plan->Panel.lbxSPWData, (std::vector<int32_t>{0, 1}));

    plan->Panel.lbxSPWIndex = 0;
    EXPECT_TRUE(DeleteSelectedWallOpening(*plan));
    ASSERT_EQ(plan->Fixes.size(), 1u);
    EXPECT_EQ(plan->Fixes[0].Name.Text(), "SD9");
    // The later line now stands for index 0, and deletes its opening.
    EXPECT_EQ(plan->Panel.lbxSPWData, std::vector<int32_t>{0});
    EXPECT_EQ(plan->Panel.lbxSPW, std::vector<std::string>{"[5] SD9          1          /*-0"});
    const std::vector<std::string> kept = plan->Panel.lbxSPW;

    // Stale data: beyond the list, or another opening than the line shows.
    struct Case {
        int32_t data;
        int32_t index;
    } stale[] = {{5, 0}, {-1, 0}, {0, 3}};
    for (const auto& c : stale) {
        plan->Panel.lbxSPWData = {c.data};
        plan->Panel.lbxSPWIndex = c.index;
        EXPECT_FALSE(DeleteSelectedWallOpening(*plan)) << c.data << "/" << c.index;
        EXPECT_EQ(plan->Fixes.size(), 1u);
    }
    plan->Fixes.push_back(second);
    plan->Fixes[1].Name.Set("XX1");
    plan->Panel.lbxSPWData = {1};  // the line shows SD9 at 0, the data names XX1
    plan->Panel.lbxSPWIndex = 0;
    EXPECT_FALSE(DeleteSelectedWallOpening(*plan));
    EXPECT_EQ(plan->Fixes.size(), 2u);
    plan->Panel.lbxSPWData = {0};
    EXPECT_EQ(plan->Panel.lbxSPW, kept);
    EXPECT_TRUE(DeleteSelectedWallOpening(*plan));
    ASSERT_EQ(plan->Fixes.size(), 1u);
    EXPECT_EQ(plan->Fixes[0].Name.Text(), "XX1");
}

// The right release on the list: walls lose the opening of the line, slabs only select it.
TEST(FszOpeningPanelTest, RightReleaseOnTheList) {
    struct Case {
        const char* what;
        FszKind kind;
        FszFunc func;
        int32_t line;
        bool deleted;
        int32_t selected;
    };
    const Case cases[] = {
        {"wall opening", kFszWall, 4, 0, true, 0},
        {"below the last line", kFszWall, 4, 1, false, -1},
        {"no line", kFszWall, 4, -1, false, -1},
        {"slab opening", kFszSlab, 3, 0, false, 0},
    };
    for (const Case& c : cases) {
        auto plan = test::FixturePlan();
        plan->MemberKind = c.kind;
        plan->FuncNo = c.func;
        const FszInfoTarget target =
            c.kind == kFszWall ? FszInfoTarget::OfRun(kFixtureStreetY1, 0, 0, 0) : FszInfoTarget::OfSlab(0);
        FillInfoPanel(*plan, target, nullptr);
        ASSERT_EQ(plan->Panel.lbxSPW.size(), 1u) << c.what;  // the door on Y1, the opening of slab S1
        plan->Panel.lbxSPWIndex = -1;
        EXPECT_EQ(OpeningListRightRelease(*plan, c.line), c.deleted) << c.what;
        EXPECT_EQ(plan->Fixes.size(), c.deleted ? 0u : 1u) << c.what;
        EXPECT_EQ(plan->Slabs[0].OpeningCount, 1) << c.what;
        EXPECT_EQ(plan->Panel.lbxSPWIndex, c.selected) << c.what;
    }
}

}  // namespace
}  // namespace tesk
