#pragma once
// The slab's bars of one direction: direction 1 the short-direction main bars spread across L,
// direction 2 the long-direction bars spread across S. The layout turns the eight zone rows of
// the list entry (top and bottom, centre and edge strip, end and middle part) into the slots of
// the data set's bar tables: mesh bars, through bars, end-only and middle-only bars, bend and
// reverse-bend bars, shoulder bars.

#include <cstdint>
#include <string_view>

#include "core/calc/members/SlabCalcS.h"

namespace tesk {

// Slots of SlabBarTables; a pair holds bar 1, then bar 2.
inline constexpr int kMeshSlot = 0;
inline constexpr int kEdgeThroughSlot = 2;
inline constexpr int kCentreThroughSlot = 4;
inline constexpr int kCentreEndSlot = 6;
inline constexpr int kCentreMiddleSlot = 8;
inline constexpr int kCentreBendSlot = 10;
inline constexpr int kShoulderSlot = 12;
inline constexpr int kEdgeEndSlot = 14;
inline constexpr int kEdgeMiddleSlot = 16;
inline constexpr int kEdgeBendSlot = 18;

inline constexpr const char* kSlabNegativeWidthMessage = "スラブの中央部の幅がマイナスです（0とします）：";

// A length text in S and L (either case) with the slab's spans.
float EvalSpanFormula(CalcWork& w, std::string_view text);

// The bar tables of direction 1 or 2 from the member's zone rows (the pitch rows of the
// direction get their second count-or-pitch from the first) with SlabMeshFlag, the bars the
// slot's openings and the list openings cut (openings of 0.5 m2 or less only with
// `deductSmall`) and in direction 1 the ties. A negative centre-strip width is named once for
// the slab and taken as 0; an opening whose size does not parse is named and cuts nothing.
void SlabBarLayout(CalcWork& w, SlabDataSet& data, const FszSlabRecord& slot, int32_t direction,
                   bool deductSmall);

inline constexpr const char* kSlabNegativeMiddleMessage =
    "スラブのトップ筋の中央の長さがマイナスです（0とします）：";
inline constexpr const char* kSlabBarRowsFullMessage = "スラブの鉄筋の行が多すぎるため以降を省略しました：";

// The bar rows of the direction from its bar tables, from RowNo on: mesh, straight, extra and
// bend bars of the top and then the bottom layer, then the shoulder bars, the ties and the bars
// the openings cut. A bar is anchored by the texts of
// the members carrying its ends (cantilever without one; GS and BS girders by name; outer or inner end by the
// segment's outer-end mark); extra bars run over the end part from one anchored end, or over the middle part,
// with the rule's top extra length. A negative middle part is named once and taken as 0; rows beyond the
// memo's last are dropped, named once.
void SlabBarRows(LineMemberScene& s, const SlabDataSet& data, const FszSlabRecord& slot, int32_t direction);

}  // namespace tesk
