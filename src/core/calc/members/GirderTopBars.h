#pragma once
// The top main bars of a girder member: the bars of the list entry sorted into groups by how
// they run on at each end (into the neighbour girder or anchored), the neighbour girder's
// anchorage texts, the thickest wall at a node and the bar rows of the groups.

#include <cstdint>
#include <string_view>

#include "core/calc/CalcSettings.h"
#include "core/calc/CalcWork.h"
#include "core/calc/members/LineMemberEnds.h"

namespace tesk {

// The groups of a layer's bars (the same numbering for the top and the bottom table).
enum TopBarGroup : int32_t {
    kThroughContinuous = 0,  // through bars continued into the neighbours at both ends
    kThroughAnchoredBoth,
    kThroughAnchoredLeft,
    kThroughAnchoredRight,
    kLeftExtraContinuous,  // start-end bars continued into the previous girder: its rows
    kLeftExtraAnchored,
    kCentreExtra,
    kRightExtraContinuous,
    kRightExtraAnchored,
};

inline constexpr const char* kGirderBarLayerMessage = "梁の主筋の径または本数が範囲外です（計算しません）：";

// Before the members of a girder floor: the stagger counters and the wall index start again.
void StartGirderTopBarsFloor(CalcWork& w);
// Before a named member of the floor's walk on span line `line`: the stagger counters start
// again when the line is not the one they count on. The bar rows never restart them, so the
// wall girders after the walk run on from the counts of its last line.
void StartGirderSpanLine(CalcWork& w, int32_t line);

// 1 for an empty name, else the "鉄筋は全定着とする" flag of the shiyo name page that applies
// to a girder of that name (0 without a shiyo). Sets ShiyoKind to the beam page.
uint8_t IsGirderFullyAnchored(CalcWork& w, std::string_view name);

// The group tables of the member's top (bottom) bars and their carry-overs into the next
// girder, by the anchorage rule of adjacent girders (the member's own full-anchorage flag as
// SelectGirderRulePage copied it, the neighbours' from their pages). The equal-diameter merge and the layer
// alignment rewrite the member's bar rows and the neighbours' sections. A layer of the member
// whose diameter row is outside 0..100 or whose count is negative counts as empty; it is
// reported once per floor.
void PrepareTopBarGroups(CalcWork& w, const AnchorRule& rule);
void PrepareBottomBarGroups(CalcWork& w, const AnchorRule& rule);

// The range, end-top and centre-top texts (TopRangeTexts) of the shiyo name page and grade
// column that apply to a girder of `name` with bars of diameter row `row`. The end-top and
// centre-top texts go into the slots of that girder's page and into those of this member's.
void LoadAnchorageTexts(CalcWork& w, std::string_view name, int32_t row);

// The thickest wall (m) meeting `node` on another span line than the member's; -9999 when no
// named wall meets it, 0 when only walls missing from the wall list do.
inline constexpr float kNoWallAtNode = -9999;
float MaxMemberSizeAtNode(LineMemberScene& s, int32_t node);

// The top-bar rows of the member after PrepareTopBarGroups, through the frame's bar-row writer
// (past the last row the member stops); bar-count and special-spec records of the markers met.
// The rule texts, the page options and the large-column formula are those SelectGirderRulePage
// copied for the member. `haunchToTop`: the end zones are the haunch lengths where the entry
// has them.
void CalcGirderTopBars(LineMemberScene& s, uint8_t haunchToTop);

}  // namespace tesk
