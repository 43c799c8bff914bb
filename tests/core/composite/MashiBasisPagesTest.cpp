#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/MashiBasisPages.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

struct RulesProject {
    test::TempDir work, prog;
    test::ScriptedMessages messages;
    CompositeRules rules;
    RulesProject() { test::UseListWindowProject(work.Path()); }

    SlitGroupTable Groups() {
        SlitGroupTable g;
        for (int p = 0; p < kSlitPatterns; ++p) g[static_cast<std::size_t>(p)] = FillSlitGroup(rules, p);
        return g;
    }
    bool Close(const ThickeningTexts& t, const SlitGroupTable& g, int32_t page = kNoRulesPage) {
        return CloseRulesWindow(rules, t, g, SlitTypeGridRows(rules.SlitTypes), page, work.Path(),
                                prog.Path());
    }
};

const char* kRuleFiles[] = {kComplexMashiBasisFile, kComplexMashiBasisSubFile, kComplexSlitTypeFile,
                            kComplexSlitShiyoFile, kComplexSashiOptionFile};

TEST(MashiBasisPagesTest, ThePageComesFromTheModeOrStays) {
    WallLstRecord single, twice;
    single.SingleDouble = 1;
    twice.SingleDouble = 2;
    struct Case {
        int32_t mode;
        const WallLstRecord* wall;
        int32_t before, page;
    } cases[] = {{kComplexThickeningMode, &single, 3, kThickeningPage},
                 {kComplexSlitMode, &single, 1, kSingleSlitPage},
                 {kComplexSlitMode, &twice, 1, kDoubleSlitPage},
                 {0, &single, kNoRulesPage, kNoRulesPage},
                 {2, &twice, kSingleSlitPage, kSingleSlitPage}};
    for (const Case& c : cases) EXPECT_EQ(RulesPageFor(c.mode, *c.wall, c.before), c.page) << c.mode;
}

TEST(MashiBasisPagesTest, PagesFillFromTheRulesAndGoBackAtClosing) {
    RulesProject p;
    ThickeningTexts t = FillThickeningTexts(p.rules.MashiBasisData, p.rules.MashiBasisSubData);
    EXPECT_EQ(t.ed70, "70");
    EXPECT_EQ(t.edD16, "D16");
    EXPECT_EQ(t.edKataPitch, "300");
    EXPECT_TRUE(t.ByCount);
    EXPECT_FALSE(t.CheckBox1);
    // Dowels D13 @400 "45d+45d", reinforcement A D13 one bar, B none by pitch.
    SlitGroupTable g = p.Groups();
    EXPECT_EQ(g[0].Width, "0");
    EXPECT_EQ(g[0].Sizes[0], "D13");
    EXPECT_EQ(g[0].Counts[0], "@400");
    EXPECT_EQ(g[0].Formulas[0], "45d+45d");
    EXPECT_EQ(g[0].Counts[1], "本1");
    EXPECT_EQ(g[0].Sizes[2], "D");

    t.ed35aa = "";
    t.ed0Sub = "123456";
    t.CheckBox1 = true;
    t.ByCount = false;
    t.RadioGroup13 = 2;
    g[6].Width = "25";
    g[6].Anchoring = 2;
    g[6].SamePitch = true;
    g[6].DowelLayout = 1;
    g[2].NoExtraDowel = true;
    g[1].DowelLayout = 1;  // single-bar patterns have no layout
    ASSERT_TRUE(p.Close(t, g));
    EXPECT_TRUE(p.messages.shown.empty());  // no page shown: no question
    for (const char* name : kRuleFiles) EXPECT_TRUE(fs::exists(p.work / name)) << name;
    for (const char* name : kRuleFiles) EXPECT_FALSE(fs::exists(p.prog / name)) << name;

    CompositeRules read;
    ASSERT_TRUE(LoadCompositeRules(read, p.work.Path(), p.prog.Path()));
    EXPECT_EQ(read.MashiBasisData.StirrupExtensions[1].Text(), "0");  // empty is saved as 0
    EXPECT_EQ(read.MashiBasisSubData.Additions[0].Text(), "12345");
    EXPECT_EQ(read.MashiBasisSubData.PlainNames.Text(), "1");
    EXPECT_EQ(read.MashiBasisData.ByCount, 0);
    EXPECT_EQ(read.MashiBasisData.CornerDiaMode, 2);
    const SlitPatternRecord& d1h = read.SlitPatterns[6];
    EXPECT_EQ(d1h.Width, 25);
    EXPECT_EQ(d1h.Code.Text(), "D1H");
    EXPECT_EQ(d1h.Anchoring, 2);
    EXPECT_EQ(d1h.BTakesWallBars, 1);
    EXPECT_EQ(d1h.DowelLayout, 1);
    EXPECT_EQ(read.SlitPatterns[1].DowelLayout, -1);
    EXPECT_EQ(read.SashiOptions.Flags[2], 1);
    EXPECT_EQ(read.SashiOptions.Flags[3], 0);
}

TEST(MashiBasisPagesTest, ABadSlitWidthOrCornerBarStopsTheCloseBeforeAnyWrite) {
    struct Case {
        const char* width;
        const char* cornerBar;
        const char* message;
    } cases[] = {{"12.5", "D16", kReenterMessage},
                 {"abc", "D16", kReenterMessage},
                 {"10", "D19", kCornerBarMessage},
                 {"10", "d16", kCornerBarMessage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width + std::string(" ") + c.cornerBar);
        RulesProject p;
        ThickeningTexts t = FillThickeningTexts(p.rules.MashiBasisData, p.rules.MashiBasisSubData);
        t.edD16 = c.cornerBar;
        t.ed70 = "90";
        SlitGroupTable g = p.Groups();
        g[0].Width = "5";
        g[6].Width = c.width;
        EXPECT_FALSE(p.Close(t, g, kThickeningPage));
        EXPECT_EQ(p.messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(fs::is_empty(p.work.Path()));
        EXPECT_EQ(p.rules.MashiBasisData.MinThickness.Text(), "70");
        EXPECT_EQ(p.rules.SlitPatterns[0].Width, 0);
    }
}

TEST(MashiBasisPagesTest, SlitTypeGridKeepsDeletedDefaultsDeleted) {
    RulesProject p;
    std::vector<std::string> rows(kSlitTypeRows);
    rows[0] = "A";
    rows[2] = "B";
    p.rules.SlitTypes = SlitTypesFromGrid(rows);
    ASSERT_EQ(p.rules.SlitTypes.size(), 2u);
    EXPECT_EQ(p.rules.SlitTypes[1].Name.Text(), "B");

    // One name left: the grid shows it alone, and closing keeps it alone.
    SlitTypeList one(1);
    one[0].Name.Set("完全スリット");
    rows = SlitTypeGridRows(one);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0], "完全スリット");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(SlitTypesFromGrid(rows).size(), 1u);

    rows = SlitTypeGridRows({});
    EXPECT_EQ(rows[0], "完全スリット");
    EXPECT_EQ(rows[1], "部分スリット");
    rows[5] = "１２３４５６７８９０ＡＢ";  // 24 bytes in Shift-JIS
    EXPECT_EQ(SlitTypesFromGrid(rows)[2].Name.Text(), "１２３４５６７８９０");
}

TEST(MashiBasisPagesTest, ThePageShownLastAsksForTheSharedCopies) {
    struct Case {
        int32_t page;
        MsgResult answer;
        std::vector<std::string> asked;
        std::vector<const char*> shared;
    } cases[] = {
        {kThickeningPage,
         MsgResult::Yes,
         {kSharedThickeningQuestion},
         {kComplexMashiBasisFile, kComplexMashiBasisSubFile}},
        {kThickeningPage, MsgResult::No, {kSharedThickeningQuestion}, {}},
        {kDoubleSlitPage,
         MsgResult::Yes,
         {kSharedSlitQuestion},
         {kComplexSlitTypeFile, kComplexSlitShiyoFile, kComplexSashiOptionFile}},
        {kNoRulesPage, MsgResult::Yes, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        RulesProject p;
        p.messages.Answer({c.answer});
        ASSERT_TRUE(p.Close(FillThickeningTexts(p.rules.MashiBasisData, p.rules.MashiBasisSubData),
                            p.Groups(), c.page));
        EXPECT_EQ(p.messages.Texts(), c.asked);
        for (const char* name : kRuleFiles) {
            const bool shared = std::find(c.shared.begin(), c.shared.end(), name) != c.shared.end();
            EXPECT_EQ(fs::exists(p.prog / name), shared) << name;
        }
    }
}

TEST(MashiBasisPagesTest, SlitSheetPlacesTheEightPatterns) {
    RulesProject p;
    SlitGroupTable g = p.Groups();
    g[5].DowelLayout = 1;
    g[7].SamePitch = true;
    g[2].SamePitch = true;
    std::array<std::string, kSlitPatterns> anchoring;
    anchoring.fill("横筋は定着させない");
    test::RecordingCanvas canvas(1000, 800);
    DrawSlitSheet(canvas, g, anchoring);
    // W = 900, H = 700: print unit 900 × 89 div 1000 = 80, margin 80 div 120 = 0, top
    // 700 × 25 div 300 = 58, column (900 − 0) div 4 = 225, line (700 − 58) div 40 = 16.
    // Pattern 0: top 58 + 58 div 12 = 62; pattern 5: 58 + 20 × 16 + 4 = 382, column 225.
    EXPECT_EQ(AppState().PrintUnit, 80);
    const auto has = [&](const std::string& call) {
        return std::find(canvas.calls.begin(), canvas.calls.end(), call) != canvas.calls.end();
    };
    EXPECT_TRUE(has("text 0,62 \"構造スリット仕様（シングル配筋の壁）\" font 12 000000"));
    EXPECT_TRUE(has("text 0,94 \"<垂直スリットパタン１>\" font 10 000000"));
    EXPECT_TRUE(has("text 0,126 \"壁端部からのスリット位置の逃げが0mm\" font 10 000000"));
    EXPECT_TRUE(has("text 56,158 \"横筋は定着させない\" font 10 000000"));  // line 2 at 62 + 6 × 16
    EXPECT_TRUE(has("text 0,174 \"差し筋\" font 10 000000"));
    EXPECT_TRUE(has("text 56,174 \"D13\" font 10 000000"));
    EXPECT_TRUE(has("text 56,206 \"45d+45d\" font 10 000000"));  // line 5 of a single-bar pattern
    EXPECT_TRUE(has("text 0,382 \"構造スリット仕様（ダブル配筋の壁）\" font 12 000000"));
    EXPECT_TRUE(has("text 225,414 \"<垂直スリットパタン２>\" font 10 000000"));
    EXPECT_TRUE(has("text 281,526 \"ダブル\" font 10 000000"));   // line 5: 382 + 9 × 16
    EXPECT_TRUE(has("text 281,542 \"45d+45d\" font 10 000000"));  // line 6
    EXPECT_TRUE(
        has("text 506,302 \"壁縦筋と同じピッチ\" font 10 000000"));  // pattern 2, line 11: 62 + 15 × 16
    EXPECT_TRUE(has("text 731,622 \"壁縦筋と同ピ ッチ\" font 10 000000"));  // pattern 7, line 11
    EXPECT_EQ(std::count_if(canvas.calls.begin(), canvas.calls.end(),
                            [](const std::string& s) { return s.starts_with("text"); }),
              2 + 8 * (1 + 13 + 3));
    EXPECT_EQ(canvas.pages, 1);
}

}  // namespace
}  // namespace tesk
