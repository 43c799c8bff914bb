#pragma once
// Edits of the plan's network after the grid was taken over: deleting points (joining the two
// segments that meet there) and lines, closing up emptied streets, and showing, merging and
// splitting the member runs along a street. Every table that belongs to a street segment and
// every opening moves with its segment.

#include <array>
#include <cstdint>
#include <string>

#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kPointNotDeletableMessage =
    "指定不可！軸交点、単独線の終点、複数線の交点、関係線間の角度など";
inline constexpr const char* kMergeKindMessage = "統合できる線の性質が異なります";
inline constexpr const char* kMergeCircleMessage = "円の中心あるいは半径が異なります";
inline constexpr const char* kMergeAngleMessage = "角度のある２直線は１スパンに統合できません";
inline constexpr const char* kStreetNotJoinableMessage = "指定された通りは統合できません！";
inline constexpr const char* kChainOrderMessage = "指定方法が正しくありません。もう一度やり直してください。";

inline constexpr int32_t kMarkDelete = -99;  // point marked for deletion
inline constexpr int32_t kMarkLine = -100;   // span: line to delete
inline constexpr int32_t kMarkRunA = -1;     // alternating member runs
inline constexpr int32_t kMarkRunB = 1;
inline constexpr int32_t kMarkShown = -99;  // span shown as part of the chosen chain

// Marks CursorPoint for deletion (State -99) when it may go: no live span ends there, or two
// collinear straight spans (or two arcs) of one street meet there. Otherwise shows the refusal,
// sets its State to 0 and gives false.
bool MarkPointForDelete(FszPlan& plan);

// Deletes every point marked for deletion: the two segments that met there become one (the
// openings of a wall that ran on through the point move onto it), segments left without an
// end are removed, every higher point index drops, and emptied streets are closed up.
void DeleteMarkedPoints(FszPlan& plan);

// Hides every span marked kMarkLine (its members and openings go; the neighbours' facing end
// codes become outer ends); a street left with hidden spans only is removed.
void DeleteMarkedLines(FszPlan& plan);

// Removes the streets without spans; later streets move down with every per-segment table,
// their names and their openings.
void CompactStreets(FszPlan& plan);

// Shows the beam (MemberKind kFszBeam) or wall (kFszWall) runs of the street: consecutive
// spans of one member share kMarkRunA or kMarkRunB, neighbouring members alternate.
void MarkMemberRuns(FszPlan& plan, int32_t street);

// At every chosen point (State -2) between two spans of the street, splits the member run
// that goes on through it or joins the two runs that meet there. A pair that cannot be joined
// shows its message and ends the walk (earlier changes stay); false then, and for a street
// that is not there.
bool MergeSpans(FszPlan& plan, int32_t street);

// The streets chosen to be joined into one, in the order they were picked.
struct FszStreetChain {
    int32_t ChainCount = 0;         // 0: nothing chosen
    int32_t ChainStart = kNoPoint;  // free end nodes of the chain
    int32_t ChainEnd = kNoPoint;
    int32_t ChainType = kSegStraight;  // segment type of the first street's first segment
    int32_t ChainArcRef = kNoPoint;    // arc end of the street joined last
    int32_t ChainNextForward = 101;
    int32_t ChainNextBackward = 99;
    std::array<int32_t, kFszMaxStreets> ChainStreets{};
    std::array<int32_t, kFszMaxStreets> ChainDirections{};  // 1 as stored, -1 reversed
    std::array<int32_t, kFszMaxStreets> ChainOrders{};      // 100 for the first street
};

// Adds the street to the chain when it continues one of the chain's ends with segments of the
// chain's kind (and, for arcs, on from the last arc); its spans are marked kMarkLine. A street
// that does not fit is refused with a message and the chain stays; false then.
bool SelectStreetForMerge(FszPlan& plan, FszStreetChain& chain, int32_t street);

// Shows the chain (kMarkLine becomes kMarkShown, every other span mark is cleared) and gives
// the caption of the naming step.
std::string MarkBaseStreet(FszPlan& plan, const FszStreetChain& chain);

// Joins the chain into its first street under the name in cbxStreetName: the streets' segments
// in chain order, those of a reversed street turned round, with their openings and outline
// tables; the emptied streets are removed. False (after the message, ChainCount 0) when the
// chain is not one unbroken run or would not fit into one street.
bool MergeStreets(FszPlan& plan, FszStreetChain& chain);

}  // namespace tesk
