#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/composite/ComplexList.h"
#include "core/composite/ComplexMain.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/composite/ViewPanels.h"
#include "support/ComplexWindowFixture.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::ComplexProject;

// A window whose plan and section share 301 pixels of a 1000 x 701 client area: the plan takes
// what the section area and the calculation sheet leave, the section box is its area less the
// 180-pixel detail view and 20-pixel rulers.
class FakeWindow final : public ComplexHost {
  public:
    void RepaintPlan() override {}
    void RepaintSection() override {}
    void RunRulesDialog(CompositeRules& /*rules*/) override {}
    void LayOutViewPanels(const ViewPanels& panels) override {
        laidOut = panels;
        calls.push_back("layout");
    }
    void MeasurePlanBox(int32_t& width, int32_t& height) override {
        width = 1000;
        height = 701 - laidOut.SectionAreaHeight - laidOut.CalcSheetHeight;
        calls.push_back("plan");
    }
    void MeasureSectionBox(int32_t& width, int32_t& height) override {
        width = 1000 - laidOut.DetailWidth - 20;
        height = laidOut.SectionAreaHeight - 20;
        calls.push_back("section");
    }
    int32_t ViewAreaHeight() override { return 301; }
    ViewPanels laidOut;
    std::vector<std::string> calls;
};

struct PanelWindow {
    test::TempDir work, prog;
    FakeWindow window;
    ComplexMain w{window, work.Path(), prog.Path()};
    ComplexWindowState& s = w.State();
};

TEST(ViewPanels, TheSectionAreaTakesHalfForEveryFloorAndTheDetailViewInTheThickeningMode) {
    const struct {
        int32_t mode;
        bool allFloorsMark;
        int32_t radio;
        int detail, area;
    } cases[] = {
        {kModeIdle, true, -1, 0, 150},                                         // 301 / 2
        {kModeIdle, false, -1, 0, 200},       {kModeSlits, false, 1, 0, 150},  // 全階入力
        {kModeSlits, false, 0, 0, 200},                                        // 階毎入力
        {kModeThickening, true, 1, 180, 200}, {kModeOpenings, false, -1, 0, 200},
    };
    for (const auto& c : cases) {
        PanelWindow p;
        ComplexWindowState& s = p.s;
        s.ComplexMode = c.mode;
        s.SectionCheckMarks[1] = c.allFloorsMark;
        s.RadioGroup1Index = c.radio;
        s.PlanZoom = 2.5f;
        s.SectionZoom = 3;
        ShowSectionView(p.w);
        EXPECT_EQ(s.Panels.DetailWidth, c.detail) << c.mode;
        EXPECT_EQ(s.Panels.SectionAreaHeight, c.area) << c.mode;
        // Laid out before each measure; the plan refitted on what the section leaves, at zoom 1.
        EXPECT_EQ(p.window.calls, (std::vector<std::string>{"layout", "section", "plan"}));
        EXPECT_EQ(p.window.laidOut.SectionAreaHeight, c.area);
        EXPECT_EQ(s.SectionBoxWidth, 1000 - c.detail - 20);
        EXPECT_EQ(s.SectionBoxHeight, c.area - 20);
        EXPECT_EQ(s.SectionZoom, 1.0f);
        EXPECT_EQ(SectionPaintBox(s).Width, s.SectionBoxWidth);
        EXPECT_EQ(s.PlanZoom, 1.0f);
        EXPECT_EQ(s.PlanBoxHeight, 701 - c.area);
    }
}

TEST(ViewPanels, ClosingTheSectionOrOpeningTheSheetRefitsThePlanAtZoomOne) {
    PanelWindow p;
    ComplexWindowState& s = p.s;
    s.ComplexMode = kModeFormwork;
    ShowSectionView(p.w);
    s.SectionShown = true;
    s.PlanZoom = 4;
    p.window.calls.clear();
    HideSectionView(p.w);
    EXPECT_EQ(s.Panels.SectionAreaHeight, 0);
    EXPECT_EQ(p.window.laidOut.SectionAreaHeight, 0);
    EXPECT_FALSE(s.SectionShown);
    EXPECT_EQ(s.PlanZoom, 1.0f);
    EXPECT_EQ(s.PlanBoxHeight, 701);
    EXPECT_EQ(p.window.calls, (std::vector<std::string>{"layout", "plan"}));
    // The sheet opens 300 high in the formwork designation only, and closes in any mode.
    s.PlanZoom = 2;
    ShowCalcSheet(p.w);
    EXPECT_EQ(s.Panels.CalcSheetHeight, 300);
    EXPECT_EQ(p.window.laidOut.CalcSheetHeight, 300);
    EXPECT_EQ(s.PlanBoxHeight, 401);
    EXPECT_EQ(s.PlanZoom, 1.0f);
    s.ComplexMode = kModeIdle;
    HideCalcSheet(p.w);
    EXPECT_EQ(s.Panels.CalcSheetHeight, 0);
    ShowCalcSheet(p.w);
    EXPECT_EQ(s.Panels.CalcSheetHeight, 0);
    EXPECT_EQ(s.PlanBoxHeight, 701);
    EXPECT_EQ(p.window.calls.back(), "plan");
    EXPECT_STREQ(kCalcSheetCorner, "  床");
}

// Every command that leaves the section closes it through the one routine: the window is given
// the closed layout, the section is no longer valid and the plan is refitted at zoom 1.
TEST(ViewPanels, EveryCommandThatLeavesTheSectionClosesTheWindowsLayout) {
    const struct {
        const char* name;
        std::function<void(ComplexMain&)> command;
    } cases[] = {
        {"処理終了", [](ComplexMain& w) { w.Button3Click(); }},
        {"floor change", [](ComplexMain& w) { w.ComboBox1Change(0); }},
        {"壁開口", [](ComplexMain& w) { w.Button9Click(); }},
        {"ToggleModeButtons", [](ComplexMain& w) { ToggleModeButtons(w); }},
        {"断面確認（現階） unticked",
         [](ComplexMain& w) {
             SectionCheckClick(w, 0);
             SectionCheckClick(w, 0);
         }},
        {"断面確認（全階） unticked",
         [](ComplexMain& w) {
             SectionCheckClick(w, 1);
             SectionCheckClick(w, 1);
         }},
        {"一般仕様書", [](ComplexMain& w) { w.Button10Click(); }},
        {"仕様変更", [](ComplexMain& w) { w.Button20Click(1); }},
        {"断面（起絵）を表示する unticked", [](ComplexMain& w) { w.CheckBox1Click(false); }},
        {"no members for the mode", [](ComplexMain& w) { LeaveModeWithoutTargets(w); }},
    };
    for (const auto& c : cases) {
        ComplexProject p;
        ComplexMain& w = p.Open();
        ComplexWindowState& s = w.State();
        w.Button1Click();
        ShowSectionView(w);
        s.SectionShown = true;
        ASSERT_EQ(p.host.layouts.back().SectionAreaHeight, kSectionAreaHeight) << c.name;
        ASSERT_EQ(p.host.layouts.back().DetailWidth, kDetailViewWidth) << c.name;
        s.PlanZoom = 3;
        c.command(w);
        EXPECT_EQ(s.Panels.SectionAreaHeight, 0) << c.name;
        EXPECT_EQ(p.host.layouts.back().SectionAreaHeight, 0) << c.name;
        EXPECT_FALSE(s.SectionShown) << c.name;
        EXPECT_EQ(s.PlanZoom, 1.0f) << c.name;
        EXPECT_EQ(p.host.SectionOpens(), 1) << c.name;
    }
}

// The window opens with every view panel closed, whatever the state held.
TEST(ViewPanels, TheWindowOpensWithThePanelsClosed) {
    ComplexProject p;
    p.window->State().Panels = {kDetailViewWidth, kSectionAreaHeight, kCalcSheetHeight};
    const ComplexMain& w = p.Open();
    ASSERT_FALSE(p.host.layouts.empty());
    EXPECT_EQ(p.host.layouts.back().SectionAreaHeight, 0);
    EXPECT_EQ(p.host.layouts.back().CalcSheetHeight, 0);
    EXPECT_EQ(w.State().Panels.DetailWidth, 0);
}

}  // namespace
}  // namespace tesk
