#pragma once
// The girder engine's member set-up: the girder members of a floor's span list and what stands
// at their end nodes on this floor and on the floor above.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/members/GirderBelowItems.h"
#include "core/calc/members/LineMemberEnds.h"

namespace tesk {

// One girder member: from its first span, whose start is a plan node, to the first span of
// the same line that ends at a node (the spans between run through their end nodes).
struct GirderMemberFrame {
    int32_t FirstSpan = 0, LastSpan = 0, StartPoint = 0, EndPoint = 0;
};

inline constexpr const char* kGirderNoEndMessage = "梁の終点が見つかりません（計算しません）：";

// The member starting at span `spanIndex` of the floor being computed. False when the span is
// not a straight or arc span, or (after a message naming the girder) when its run reaches no
// real end node on its line; LastSpan then still tells where the walk goes on.
bool GirderMemberFrameAt(LineMemberScene& s, int32_t spanIndex, GirderMemberFrame& frame);

// The point members at the member's end nodes: names, kinds, levels and ground heights on this
// floor, names, kinds and levels on the floor above (none on the top floor).
void FindEndNodeMembers(LineMemberScene& s);

// The levels and footing values of the end nodes from the footing or column list (the last
// entry of a name counts). A footing's formwork kind outside 0..99 is reported and taken as
// not computed (slot 100).
void LoadEndNodeSizes(LineMemberScene& s);

// The member's name, line position, end letters (a lower-case "a" read as "A") and plan top
// levels from its first and last span.
void LoadGirderSpanPlan(LineMemberScene& s);

// The member's girder-list entry (floor 1's list for names beginning F or f; the last entry of
// a name counts): sections by the end letters, levels, bar rows, below-member layers, the
// strip footing, the added formulas and the concrete kind (the shiyo's type of the floor when
// the entry gives none; a kind outside the slots is reported and taken as none). False when the name is not
// in its list: the member is not computed, and the name is reported once per floor (ReportedGirderNames).
bool LoadGirderListEntry(LineMemberScene& s);

inline constexpr const char* kGirderNotListedMessage = "梁リストにない梁は計算しません：";
inline constexpr const char* kConcreteSlotMessage =
    "コンクリートの種類が範囲外です（仕様書の種類とします）：";

// The shiyo page of the member (ground beam for GirderKind 1, else beam) into ShiyoKind, its
// shiyo and name page (ShiyoSet, ShiyoPageNo), the large-column formula of that shiyo and the
// rule values of the page per grade column (the joint values, GirderRuleCopy and the page
// options). Without a shiyo in the run only ShiyoKind is set.
void SelectGirderRulePage(LineMemberScene& s);

// The beam thickenings of a floor by the flat index of the span they lie on (their span line
// and index in the line); thickenings outside the floor's spans are on none.
struct SpanAddOnIndex {
    std::vector<int32_t> Start;  // [span] .. [span + 1]: the span's entries of Items
    std::vector<int32_t> Items;  // indexes into the floor's thickening list, in list order
};
SpanAddOnIndex IndexSpanAddOns(const std::vector<MashiconRecord>& thickenings,
                               std::span<const int32_t> spansPerLine);
// SpanAddOnIndexes of the member at its first span: at most kSpanAddOns - 1 thickenings, then
// kSpanAddOnEnd; more are left out and reported once per floor.
void LoadSpanAddOns(CalcWork& w, const SpanAddOnIndex& index, int32_t firstSpan);
inline constexpr const char* kTooManyAddOnsMessage = "梁の増しｺﾝが多すぎます（99箇所まで計算します）：";

// The outline and lengths of the member again after its rows, with the flags the earthwork
// reads: with a strip footing first the footing's own outline (StripFootingPass) and its
// segment, then the outline widened for the excavation (RecalcPass) and the earthwork, whose
// excavation length the segment takes; StripFootingName survives both. The segment, or null.
StripFootingRecord* GirderSecondOutlinePass(LineMemberScene& s, GirderBelowContext& below);

// The deduction records of the formwork where pressure slabs, slabs and walls meet the floor's
// girders (耐1..耐4, 床1..床4, 壁接続 by girder class) from the engines' tallies: a record for
// every class with a positive sum, holding the negated sums of its formwork types.
void AddGirderConnectionDeductions(CalcWork& w);

// The classes of girders by name: FG foundation girders, FB foundation beams, G girders, B
// beams (a G or g anywhere makes a girder, a first F or f a foundation member).
enum GirderClass { kClassFG, kClassFB, kClassG, kClassB };
GirderClass GirderClassOf(std::string_view name);

// Axis and clear lengths of the floor's members per class.
struct GirderClassTotals {
    std::array<float, 4> Axis{}, Clear{};
};

// The member of the frame set up from plan and list (with its shiyo page when `rulePage`), its
// end nodes, outline and lengths. False when it is not computed (not in its list, or its plan
// is broken: reported).
bool SetupGirderMember(LineMemberScene& s, const GirderMemberFrame& frame, bool rulePage);

// Walks the span list of the floor member by member. Before each member the next one on the
// same span line is set up to give NextClearLength, NextStartEndSize and NextStartLetter (all
// empty when there is none or it is not computed). Each computed member gets its clear length
// rounded up to 0.01 m, its lengths added to its class and then `memberRows`. The walk stops,
// reported, after kGirderWalkLimit members.
inline constexpr int32_t kGirderWalkLimit = 30001;
inline constexpr const char* kGirderWalkLimitMessage = "梁が多すぎるため途中で打ち切りました：";
void WalkGirderFloor(LineMemberScene& s, GirderClassTotals& totals, const std::function<void()>& memberRows);

// The memo's name and header line and the member's SegmentLabel: its number, its line and
// the crossing lines at its ends, what it runs from and to, and its top levels.
void WriteGirderMemoHeader(LineMemberScene& s, int32_t memberNumber);

// The member's axis and face offsets and the girders before and after it on its span line
// (their joint sections by the letters at the joints, the next one's haunch with L its clear
// length). A neighbour that is not listed keeps only what its span gives.
void SetupGirderSpan(LineMemberScene& s);

inline constexpr int32_t kNoFormworkSlot = 100;

// The girder engine of the floor in CalcFloor: the floor walk, each computed member through its
// steps and closed through the frame (the rows the run's switches leave out emptied), the
// connection deductions when formwork is computed, the wall girders over the floor's openings
// (concrete, formwork, bars and added formulas, as girders of the opening's width), the result levels and
// files, the bar-count and special-spec lists (G-HonsuNumberData<fl>.tes, G-EGLenShukei<fl>.tes), the class
// lengths (FGAreaLen_<fl>.tes .. BAreaLen_<fl>.tes: axis and clear total) and the spiral-stirrup text
// (GirderSpiral<fl>.tes) in the work folder. Throws FileError when a file cannot be written.
void CalcGirderFloor(TCalcMenu& menu);
// Enters the girder engine in the store's engine table as member type 4, as one that leaves
// part of the girders uncomputed (the bar families of GirderOtherBars).
void RegisterGirderEngine(TCalcMenu& menu);
inline constexpr const char* kFormworkSlotMessage = "型枠の種類が範囲外です（計算しません）：";

}  // namespace tesk
