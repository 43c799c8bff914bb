#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/composite/ViewPanels.h"

namespace tesk {
namespace {

// A window 1000 x 701 whose plan takes what the section area and the calculation sheet leave,
// and whose section box is its area less the 180-pixel detail view and 20-pixel rulers.
class FakeWindow final : public ViewPanelHost {
  public:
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
    void FitPlan(int32_t width, int32_t height) override {
        calls.push_back("fit " + std::to_string(width) + "x" + std::to_string(height));
    }
    ViewPanels laidOut;
    std::vector<std::string> calls;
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
        ComplexWindowState s;
        s.ComplexMode = c.mode;
        s.SectionCheckMarks[1] = c.allFloorsMark;
        s.RadioGroup1Index = c.radio;
        s.PlanZoom = 2.5f;
        ViewPanels panels;
        panels.SectionZoom = 3;
        FakeWindow window;
        ShowSectionView(s, panels, window, 301);
        EXPECT_EQ(panels.DetailWidth, c.detail) << c.mode;
        EXPECT_EQ(panels.SectionAreaHeight, c.area) << c.mode;
        // Laid out before each measure; the plan refitted on what the section leaves, at zoom 1.
        const std::string fit = "fit 1000x" + std::to_string(701 - c.area);
        EXPECT_EQ(window.calls, (std::vector<std::string>{"layout", "section", "layout", "plan", fit}));
        EXPECT_EQ(panels.SectionBoxWidth, 1000 - c.detail - 20);
        EXPECT_EQ(panels.SectionBoxHeight, c.area - 20);
        EXPECT_EQ(panels.SectionZoom, 1.0f);
        EXPECT_EQ(s.PlanZoom, 1.0f);
        EXPECT_EQ(s.PlanBoxHeight, 701 - c.area);
    }
}

TEST(ViewPanels, ClosingTheSectionOrOpeningTheSheetRefitsThePlanAtZoomOne) {
    ComplexWindowState s;
    s.ComplexMode = kModeFormwork;
    s.SectionShown = true;
    ViewPanels panels;
    FakeWindow window;
    ShowSectionView(s, panels, window, 600);
    s.PlanZoom = 4;
    window.calls.clear();
    HideSectionView(s, panels, window);
    EXPECT_EQ(panels.SectionAreaHeight, 0);
    EXPECT_FALSE(s.SectionShown);
    EXPECT_EQ(s.PlanZoom, 1.0f);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"layout", "plan", "fit 1000x701"}));
    // The sheet opens 300 high in the formwork designation only, and closes in any mode.
    s.PlanZoom = 2;
    ShowCalcSheet(s, panels, window);
    EXPECT_EQ(panels.CalcSheetHeight, 300);
    EXPECT_EQ(s.PlanBoxHeight, 401);
    EXPECT_EQ(s.PlanZoom, 1.0f);
    s.ComplexMode = kModeIdle;
    HideCalcSheet(s, panels, window);
    EXPECT_EQ(panels.CalcSheetHeight, 0);
    ShowCalcSheet(s, panels, window);
    EXPECT_EQ(panels.CalcSheetHeight, 0);
    EXPECT_EQ(window.calls.back(), "fit 1000x701");
    EXPECT_STREQ(kCalcSheetCorner, "  床");
}

}  // namespace
}  // namespace tesk
