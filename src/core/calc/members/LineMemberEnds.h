#pragma once
// The plan geometry of the line member being computed (a girder member or a wall element) and
// the analysis of its two ends: the outline of its faces, what each face runs into at each end
// on this floor and on the floor above (the point member standing there, or the line members
// meeting the node), where the face is cut and how long it runs inside that member. Everything
// reads and writes the member work; the plans and lists are the run's.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/calc/CalcFsz.h"
#include "core/calc/CalcWork.h"
#include "core/lists/LstFiles.h"
#include "core/state/MxRangeRecord.h"

namespace tesk {

inline constexpr int32_t kWallAxisOutline = 1234;  // WallAxisOutlineMark: outline on the axis
inline constexpr const char* kStripFootingNode = "DummyN";

// Continuity codes and flags of the members listed at a node.
inline constexpr int32_t kSupportsMember = 1;     // the other member supports this one
inline constexpr int32_t kRestsOnRunThrough = 2;  // rests on this member, whose line goes on
inline constexpr int32_t kRestsOnLineEnd = 3;     // rests on this member, whose line ends here
inline constexpr int32_t kNotChosen = 33333;      // one of several supports, not the one chosen
inline constexpr int32_t kSetAside = 99999;       // a support exists: not used to cut
inline constexpr int32_t kChosenSupport = 55555;  // flag of the support chosen among several
inline constexpr int32_t kRunsAcross = 10000;     // flag of code 3, added to its outline kind
inline constexpr int kNodeMembers = 20;

// A node as the plan stores it on a span: negative where the line runs on through it.
inline int32_t RealNode(int32_t stored) { return stored < 0 ? stored + 10000 : stored; }

// What the end analysis reads: the member work (CalcFloor is the floor being computed), the
// plans and lists of the run and its floor count. The project header, the input defaults and
// the excavation rule come from the program's state.
struct LineMemberScene {
    LineMemberScene(CalcWork& work, const CalcFszInputs& plans, const LstData& lists, int32_t floorCount)
        : Work(work), Plans(plans), Lists(lists), FloorCount(floorCount) {}

    CalcWork& Work;
    const CalcFszInputs& Plans;
    const LstData& Lists;
    int32_t FloorCount = 0;

    // The spans meeting each node of the floor being computed, built on first use; a scene
    // lives for one engine run over plans that do not change meanwhile.
    struct NodeIndex {
        int32_t Floor = 0, Mode = 0;
        std::vector<std::vector<int32_t>> SpansAt;
    };
    mutable NodeIndex Index;
    // The points of one floor ordered by X, for FindPointOnFloor; built on first use.
    struct PointsByX {
        int32_t Floor = -1;
        std::vector<int32_t> Order;
    };
    mutable PointsByX Above;
    // Per list of Lists, each name and its last entry, for LastNamed; built on first use, and
    // again for a list of another size (filled or emptied meanwhile).
    struct NameIndex {
        std::size_t Size = 0;
        std::unordered_map<std::string, int32_t> Last;
    };
    mutable std::unordered_map<const void*, NameIndex> LastByName;
};

// The last entry of a list of the scene's lists with that name, and its index; nullptr for none.
template <class R>
const R* LastNamed(const LineMemberScene& s, const std::vector<R>& list, const std::string& name,
                   int* index = nullptr) {
    auto [at, added] = s.LastByName.try_emplace(&list);
    LineMemberScene::NameIndex& names = at->second;
    if (added || names.Size != list.size()) {
        names.Size = list.size();
        names.Last.clear();
        for (std::size_t i = 0; i < list.size(); ++i) names.Last[list[i].Name.text] = static_cast<int32_t>(i);
    }
    const auto found = names.Last.find(name);
    if (found == names.Last.end()) return nullptr;
    if (index) *index = found->second;
    return &list[static_cast<std::size_t>(found->second)];
}

// The outline, the end search on this floor and the floor above, and the end sizes of the
// member that LineMemberMode picks. False, after a message naming the member, when its span or
// a node is not in the floor's plan or it has no length or radius; nothing is computed then.
bool LineMemberOutline(LineMemberScene& s);

// The end search of one face (points a and b of the outline) on `floor` for both ends, or for
// RetryEnd while EndRetry is set. `startName` and `endName` are the point members at the nodes.
void FindEndMembers(LineMemberScene& s, int a, int b, int32_t floor, int32_t span,
                    const std::string& startName, const std::string& endName);
void FindArcEndMembers(LineMemberScene& s, int a, int b, int32_t floor, int32_t span,
                       const std::string& startName, const std::string& endName);

// Lists the line members of other span lines meeting `node` with their continuity codes (the
// first kNodeMembers; more are reported). False, after a message, when a span names a node
// outside the floor's points; the list is then empty.
bool EndContinuityCode(LineMemberScene& s, int32_t span, int32_t node, const std::string& ownName);
// The outline of listed member h: 0 none, 1 a 12-vertex rectangle, 2 two face arcs; plus
// kRunsAcross for a member of code 3.
int32_t ListedMemberOutline(LineMemberScene& s, int h);
// ListedBelowTotal and ListedTopLevel of the girder of that name (floor 1's list).
void ListedMemberBelowItems(LineMemberScene& s, const std::string& name);

// The point member at a node: its section by name, its eccentricity and its outline.
void LoadPointSection(LineMemberScene& s, const std::string& name, int32_t floor);
void PointEccentricity(LineMemberScene& s, int32_t node, int32_t floor, float a, float b);
void PointMemberOutline(LineMemberScene& s, const std::string& name, int32_t floor, int32_t node);

// The first point of floor b (deleted ones too) whose X and Y lie within 0.01 m of those of
// point `node` of floor a; kNoPointOnFloor when there is none.
inline constexpr int32_t kNoPointOnFloor = 9999;
int32_t FindPointOnFloor(const LineMemberScene& s, int32_t floorA, int32_t node, int32_t floorB);

// Lookups by name; the last entry of a name wins. Girder names beginning F or f are looked up
// in floor 1's list, others in the list of the floor being computed.
const GirderLstRecord* GirderEntryByName(const LineMemberScene& s, const std::string& name,
                                         int* index = nullptr);
float GirderDepthByListName(const LineMemberScene& s, const std::string& name);
float GirderWidthByListName(const LineMemberScene& s, const std::string& name);
bool HasStripFooting(const LineMemberScene& s, const std::string& name);
float StripFootingWidthByGirder(LineMemberScene& s, const std::string& name);
float WallThicknessByName(const LineMemberScene& s, const std::string& name);
float NodePointLevel(const LineMemberScene& s, int32_t node);

// The strip-footing values of the footing of that name; StripFootingName is emptied when the
// footing list has none.
void LoadStripFootingEntry(LineMemberScene& s, const std::string& name);

// The spans of the floor being computed, other than deleted ones, whose node fields (as
// LineMemberMode reads them) name the node, in span order.
const std::vector<int32_t>& SpansAtNode(const LineMemberScene& s, int32_t node);

// The offset of a member axis from its grid line by the offset mode (1 value − w/2, 2 w/2 −
// value, 3 the value); another mode keeps `current`.
float AxisOffsetFor(int32_t mode, float value, float width, float current);

// The below-member layers of a location row held as a real; nullptr outside rows 1..15.
const BelowLayerRecord* BelowLayersAt(float location);
// The item 1..10 of layer k of those layers, 0 for none or an item without a name.
int32_t BelowItemAt(const BelowLayerRecord& layers, int k);
// The plan's rubble height at a node of the floor being computed; kPlanUnset for none.
float PlanRubbleAt(const LineMemberScene& s, int32_t node);

// The floor's name as the messages give it, and the member being computed: "<floor> <name>".
std::string FloorLabel(int32_t floor);
std::string MemberLabel(const CalcWork& w);
// Shows the message unless the same one was shown on this floor (ReportedMessages).
void ReportOncePerFloor(CalcWork& w, const std::string& message);

// A name holding G or g marks a girder of the main frame.
bool IsGName(std::string_view name);

}  // namespace tesk
