#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/plan/FszInfoPanel.h"

namespace tesk {
namespace {

std::string Name(const char* subPanel) { return subPanel ? subPanel : "(none)"; }

TEST(FszInfoPanelTest, SubPanelAndSizeByKindAndFunction) {
    auto plan = std::make_unique<FszPlan>();
    plan->Slabs[1].OpeningCount = 5;  // full
    plan->Slabs[1].StepCount = 2;
    plan->Slabs[0].OpeningCount = 5;
    plan->RPlates[0].StepCount = 4;
    plan->RPlates[2].StepCount = 5;
    struct Case {
        FszKind kind;
        FszFunc func;
        int32_t slab, items;
        const char* sub;
        int32_t width, height, listHeight, entryRow, limit;
    } cases[] = {
        {kFszFootingColumn, 1, 0, 0, "pnInfoFCName", 108, 30, 0, 0, 0},
        {kFszFootingColumn, 5, 0, 0, "pnInfoSetBack", 108, 56, 0, 0, 0},
        {kFszFootingColumn, 11, 0, 0, "pnInfoGL", 108, 30, 0, 0, 0},
        {kFszBeam, 4, 0, 0, "pnInfoGExt", 108, 42, 0, 0, 0},
        {kFszWall, 3, 0, 0, "pnINfoWHigh", 108, 44, 0, 0, 0},
        {kFszPointsLines, 100, 0, 0, "pnInfoAngleLn", 108, 46, 0, 0, 0},
        {kFszSlab, 5, 0, 0, "pnInfoSBelow", 108, 28, 0, 0, 0},
        {kFszFootingColumn, 7, 0, 0, nullptr, 108, 14, 0, 0, 0},  // no sub-panel: h = -2
        {kFszPointsLines, 3, 0, 0, nullptr, 108, 14, 0, 0, 0},
        // Lists: 20 + 12 x (lines + 1), 18 more for the entry row or the warning, 16 the frame.
        {kFszWall, 4, 1, 3, kInfoListPanel, 112, 102, 68, 12, 0},   // walls are never full
        {kFszSlab, 3, 1, 5, kInfoListPanel, 112, 126, 92, 0, 12},   // five openings: full
        {kFszSlab, 4, 1, 2, kInfoListPanel, 112, 90, 56, 12, 0},    // two steps
        {kFszRPlate, 3, 0, 0, kInfoListPanel, 112, 66, 32, 12, 0},  // the pressure slab's own
        {kFszRPlate, 4, 0, 0, kInfoListPanel, 112, 66, 32, 12, 0},
        {kFszRPlate, 4, 2, 0, kInfoListPanel, 112, 66, 32, 0, 12},
        {kFszSlab, 3, kFszMaxSlabs, 0, kInfoListPanel, 112, 66, 32, 12, 0},  // a bad slab index
    };
    for (const Case& c : cases) {
        plan->MemberKind = c.kind;
        plan->FuncNo = c.func;
        const FszInfoPanelLayout l =
            LayoutInfoPanel(*plan, 10, 10, "見出し", FszInfoPanelView{}, c.slab, FszInfoList{c.items, 20});
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.func);
        EXPECT_EQ(Name(l.subPanel), Name(c.sub)) << what;
        EXPECT_EQ(l.list, c.listHeight > 0) << what;
        EXPECT_EQ(l.width, c.width) << what;
        EXPECT_EQ(l.height, c.height) << what;
        EXPECT_EQ(l.listHeight, c.listHeight) << what;
        EXPECT_EQ(l.entryRowHeight, c.entryRow) << what;
        EXPECT_EQ(l.limitHeight, c.limit) << what;
        EXPECT_EQ(l.caption, "見出し") << what;
        const bool known = !c.sub || std::any_of(kFszInfoSubPanels.begin(), kFszInfoSubPanels.end(),
                                                 [&](const char* n) { return std::strcmp(n, c.sub) == 0; });
        EXPECT_TRUE(known) << what;
    }
}

TEST(FszInfoPanelTest, Placement) {
    auto plan = std::make_unique<FszPlan>();
    plan->MemberKind = kFszFootingColumn;
    plan->FuncNo = 1;  // 108 x 30
    struct Case {
        int32_t position;
        int32_t x, y;
        int32_t paintWidth, paintHeight;
        int32_t left, top;
    } cases[] = {
        // Box 600 x 400, the paint box scrolled 50 to the left.
        {0, 100, 100, 800, 300, 68, 118},
        {0, 520, 100, 800, 300, 488, 118},  // right edge 596 fits
        {0, 521, 100, 800, 300, 345, 118},  // one more: left of the cursor
        {0, 100, 348, 800, 300, 68, 366},   // bottom 396 fits
        {0, 100, 349, 800, 300, 68, 301},   // above the cursor
        {1, 300, 300, 800, 300, 0, 0},
        {2, 300, 300, 800, 300, 474, 0},  // clear of the scroll bar of the wider paint box
        {2, 300, 300, 500, 300, 492, 0},
        {3, 300, 300, 800, 300, 474, 370},
        {3, 300, 300, 500, 500, 492, 352},
        {4, 300, 300, 500, 500, 0, 352},
    };
    for (const Case& c : cases) {
        FszInfoPanelView view;
        view.paintLeft = -50;
        view.paintWidth = c.paintWidth;
        view.paintHeight = c.paintHeight;
        view.boxWidth = 600;
        view.boxHeight = 400;
        view.inputPosition = c.position;
        const FszInfoPanelLayout l = LayoutInfoPanel(*plan, c.x, c.y, "", view, 0, {});
        EXPECT_EQ(l.left, c.left) << c.position << " " << c.x << "," << c.y;
        EXPECT_EQ(l.top, c.top) << c.position << " " << c.x << "," << c.y;
    }
}

// A tall panel (the opening list of a wall on the bottom line) flipped above the cursor, or
// larger than the room on either side, stays inside the box, clear of its edges.
TEST(FszInfoPanelTest, TallPanelStaysInsideTheBox) {
    struct Case {
        int32_t position;
        int32_t x, y;
        int32_t width, height;
        int32_t left, top;
    } cases[] = {
        // Box 600 x 400; 250 high: 18 above the cursor would be at -38.
        {0, 100, 230, 120, 250, 118, 0},
        {0, 100, 390, 120, 250, 118, 122},  // above the cursor: 390 - 18 - 250
        {0, 590, 390, 120, 250, 452, 122},
        {0, 100, 100, 120, 450, 118, 0},  // higher than the box: its top at the box's top
        {3, 0, 0, 120, 450, 480, 0},
        {2, 0, 0, 700, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.y));
        FszInfoPanelView view;
        view.paintWidth = 600;
        view.paintHeight = 400;
        view.boxWidth = 600;
        view.boxHeight = 400;
        view.inputPosition = c.position;
        FszInfoPanelLayout panel;
        panel.width = c.width;
        panel.height = c.height;
        PlaceInfoPanel(panel, c.x, c.y, view);
        EXPECT_EQ(panel.left, c.left);
        EXPECT_EQ(panel.top, c.top);
    }
}

}  // namespace
}  // namespace tesk
