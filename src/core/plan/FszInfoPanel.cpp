#include "core/plan/FszInfoPanel.h"

#include <algorithm>
#include <utility>

namespace tesk {

const std::array<const char*, 27> kFszInfoSubPanels = {
    "pnInfoFCName",  "pnInfoFCRefFace", "pnInfoRev",       "pnInfoFCHigh",  "pnInfoSetBack",
    "pnInfoGL",      "pnInfoMsg",       "pnInfoSlantHigh", "pnInfoGName",   "pnInfoGRefFace",
    "pnInfoGSL",     "pnInfoGExt",      "pnInfoSpan",      "pnInfoSName",   "pnInfoSLevel",
    "pnInfoSBelow",  "pnInfoWName",     "pnInfoWRefFace",  "pnINfoWHigh",   "pnInfoFix",
    "pnInfoWallDel", "pnInfoWCB",       "pnInfoXingAddOn", "pnInfoAngleLn", "pnInfoXingAddOff",
    "pnInfoR",       "pnInfoStreet",
};

namespace {

inline constexpr int32_t kListRows = -1;  // the content height comes from the list

struct SubPanel {
    int32_t kind;
    FszFunc func;
    const char* name;
    int32_t height;
};

constexpr SubPanel kSubPanels[] = {
    {kFszFootingColumn, 1, "pnInfoFCName", 14},
    {kFszFootingColumn, 2, "pnInfoFCRefFace", 28},
    {kFszFootingColumn, 3, "pnInfoRev", 14},
    {kFszFootingColumn, 4, "pnInfoFCHigh", 14},
    {kFszFootingColumn, 5, "pnInfoSetBack", 40},
    {kFszFootingColumn, 6, "pnInfoGL", 14},
    {kFszFootingColumn, 11, "pnInfoGL", 14},
    {kFszBeam, 1, "pnInfoGName", 14},
    {kFszBeam, 2, "pnInfoGRefFace", 14},
    {kFszBeam, 3, "pnInfoGSL", 28},
    {kFszBeam, 4, "pnInfoGExt", 26},
    {kFszBeam, 6, "pnInfoSpan", 14},
    {kFszBeam, 26, "pnInfoMsg", 30},
    {kFszRPlate, 1, "pnInfoSName", 14},
    {kFszRPlate, 2, "pnInfoSLevel", 14},
    {kFszRPlate, 3, kInfoListPanel, kListRows},
    {kFszRPlate, 4, kInfoListPanel, kListRows},
    {kFszRPlate, 5, "pnInfoSBelow", 12},
    {kFszSlab, 1, "pnInfoSName", 14},
    {kFszSlab, 2, "pnInfoSLevel", 14},
    {kFszSlab, 3, kInfoListPanel, kListRows},
    {kFszSlab, 4, kInfoListPanel, kListRows},
    {kFszSlab, 5, "pnInfoSBelow", 12},
    {kFszWall, 1, "pnInfoWName", 14},
    {kFszWall, 2, "pnInfoWRefFace", 14},
    {kFszWall, 3, "pnINfoWHigh", 28},
    {kFszWall, 4, kInfoListPanel, kListRows},
    {kFszWall, 6, "pnInfoSpan", 14},
    {kFszWall, 11, "pnInfoWCB", 28},
    {kFszWall, 26, "pnInfoMsg", 30},
    {kFszPointsLines, 1, "pnInfoXingAddOn", 14},
    {kFszPointsLines, 2, "pnInfoXingAddOff", 28},
    {kFszPointsLines, 4, "pnInfoR", 14},
    {kFszPointsLines, 11, "pnInfoMsg", 30},
    {kFszPointsLines, 12, "pnInfoMsg", 30},
    {kFszPointsLines, 21, "pnInfoStreet", 14},
    {kFszPointsLines, 22, "pnInfoSlantHigh", 30},
    {kFszPointsLines, 100, "pnInfoAngleLn", 30},
};

inline constexpr int32_t kPanelWidth = 108, kListPanelWidth = 112;
inline constexpr int32_t kCursorGap = 18, kEdgeGap = 4, kScrollBar = 18;

// The openings (function 3) or steps (4) of the slab the slab list shows are full.
bool SlabListFull(const FszPlan& plan, int32_t selectedSlab) {
    if (plan.MemberKind != kFszRPlate && plan.MemberKind != kFszSlab) return false;
    if (selectedSlab < 0 || selectedSlab >= kFszMaxSlabs) return false;
    const FszSlabRecord& s =
        plan.MemberKind == kFszSlab ? plan.Slabs[selectedSlab] : plan.RPlates[selectedSlab];
    return (plan.FuncNo == 3 ? s.OpeningCount : s.StepCount) == kFszSlabOpenings;
}

// Beside the cursor, or on its other side when the panel would run past the box's far edge.
int32_t BesideCursor(int32_t at, int32_t paintOffset, int32_t size, int32_t box) {
    if (at + kCursorGap + size + paintOffset > box - kEdgeGap) return at + paintOffset - kCursorGap - size;
    return at + paintOffset + kCursorGap;
}

// Against the box's far edge, clear of the scroll bar when the paint box overflows.
int32_t FarEdge(int32_t size, int32_t box, int32_t paint) {
    return box - size - (paint > box ? kScrollBar : 0);
}

}  // namespace

FszInfoPanelLayout LayoutInfoPanel(const FszPlan& plan, int32_t x, int32_t y, std::string caption,
                                   const FszInfoPanelView& view, int32_t selectedSlab, FszInfoList list) {
    FszInfoPanelLayout out;
    out.width = kPanelWidth;
    int32_t h = -2;
    for (const SubPanel& s : kSubPanels)
        if (s.kind == plan.MemberKind && s.func == plan.FuncNo) {
            out.subPanel = s.name;
            h = s.height;
            break;
        }
    if (h == kListRows) {
        out.list = true;
        out.width = kListPanelWidth;
        h = list.itemsHeight + 12 * (list.items + 1);
        out.listHeight = h;
        const bool full = SlabListFull(plan, selectedSlab);
        out.entryRowHeight = full ? 0 : 12;
        out.limitHeight = full ? 12 : 0;
        h += 18;
    }
    out.height = h + 16;
    out.caption = std::move(caption);
    PlaceInfoPanel(out, x, y, view);
    return out;
}

void PlaceInfoPanel(FszInfoPanelLayout& panel, int32_t x, int32_t y, const FszInfoPanelView& view) {
    panel.left = panel.top = 0;
    switch (view.inputPosition) {
        case 0:
            panel.left = BesideCursor(x, view.paintLeft, panel.width, view.boxWidth);
            panel.top = BesideCursor(y, view.paintTop, panel.height, view.boxHeight);
            break;
        case 2:
            panel.left = FarEdge(panel.width, view.boxWidth, view.paintWidth);
            break;
        case 3:
            panel.left = FarEdge(panel.width, view.boxWidth, view.paintWidth);
            panel.top = FarEdge(panel.height, view.boxHeight, view.paintHeight);
            break;
        case 4:
            panel.top = FarEdge(panel.height, view.boxHeight, view.paintHeight);
            break;
        default:  // 1: the top left corner
            break;
    }
    // The whole panel stays inside the box, its top left corner first when it is larger.
    panel.left = std::max(0, std::min(panel.left, view.boxWidth - panel.width));
    panel.top = std::max(0, std::min(panel.top, view.boxHeight - panel.height));
}

}  // namespace tesk
