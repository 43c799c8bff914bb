#pragma once
// The layout of the plan window's info panel pnInfo: which sub-panel the member kind and
// function show, the panel's size, the opening and step lists with their registration limit,
// and where the panel goes inside the plan's scroll box.

#include <array>
#include <cstdint>
#include <string>

#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kRegistrationLimitText = "登録数が上限!";
inline constexpr const char* kInfoListPanel = "pnInfoFix";

// Every sub-panel of pnInfo; the layout hides them all before it shows one.
extern const std::array<const char*, 27> kFszInfoSubPanels;

// The window's geometry the placement needs, in pixels.
struct FszInfoPanelView {
    int32_t paintLeft = 0, paintTop = 0;      // the paint box's scrolled position, 0 or negative
    int32_t paintWidth = 0, paintHeight = 0;  // the paint box
    int32_t boxWidth = 0, boxHeight = 0;      // the scroll box holding panel and paint box
    int32_t inputPosition = 0;  // 0 at the mouse, 1 top left, 2 top right, 3 bottom right, 4 bottom left
};

// The list sub-panel's contents: its lines and the height of the items panel above them.
struct FszInfoList {
    int32_t items = 0;
    int32_t itemsHeight = 0;
};

struct FszInfoPanelLayout {
    const char* subPanel = nullptr;  // object name of the sub-panel shown; none
    bool list = false;               // the list sub-panel (lbxSPW over pnInfoFix)
    int32_t listHeight = 0;          // lbxSPW
    int32_t entryRowHeight = 0;      // pnSPWEntry
    int32_t limitHeight = 0;         // lbInfoFixWarn, showing kRegistrationLimitText
    int32_t width = 0, height = 0;
    int32_t left = 0, top = 0;
    std::string caption;  // lbInfo
};

// pnInfo laid out for the plan's MemberKind and FuncNo and placed for a click at (x, y) of
// the paint box. selectedSlab is the slab (pressure slab for kind 3) whose openings or steps
// the list shows.
FszInfoPanelLayout LayoutInfoPanel(const FszPlan& plan, int32_t x, int32_t y, std::string caption,
                                   const FszInfoPanelView& view, int32_t selectedSlab, FszInfoList list);

// The panel of that size placed for a click at (x, y) by the input position; the whole panel
// inside the box.
void PlaceInfoPanel(FszInfoPanelLayout& panel, int32_t x, int32_t y, const FszInfoPanelView& view);

}  // namespace tesk
