#pragma once
// Member runs of the plan: a beam or wall entered segment by segment is one member over the
// consecutive segments between its run ends. The routines find runs, place the strip-footing
// nodes under beams with a continuous footing, list the members that meet at a run's end
// node, give their outlines, and answer the plan queries on girders, the floor above and the
// grid.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/FszModel.h"

namespace tesk {

// Drawing and printing of one run, done by the plan window.
class FszMemberPainter {
  public:
    virtual ~FszMemberPainter() = default;
    // A pass over every run of MemberKind on an unchanged plan starts or ends.
    virtual void BeginPass() {}
    virtual void EndPass() {}
    virtual void DrawLineMember(int32_t street, int32_t first, int32_t last) = 0;
    virtual void PrintLineMember(int32_t street, int32_t first, int32_t last) = 0;
    virtual void PrintWallFixes(int32_t street, int32_t first, int32_t last) = 0;
};

inline constexpr FszFunc kFszFuncWallFixes = 4;  // openings of walls

// The run (first x 1000 + last) of the beam, or of the wall when MemberKind is kFszWall, that
// holds the segment; a hidden segment is a run of its own, a missing end gives 0. With a
// painter the run is printed while FszPrinting is set (with the wall openings in the openings
// function), else drawn unless FszNoDraw is set.
int32_t DrawMemberAtSpan(FszPlan& plan, int32_t street, int32_t segment, FszMemberPainter* painter = nullptr);

// Kind codes of FindMemberRun: beams (outlines and names) and walls.
inline constexpr int32_t kRunBeam = 2;
inline constexpr int32_t kRunBeamName = 22;
inline constexpr int32_t kRunWall = 5;
// The run (first x 1000 + last) of the beams or walls of `kind` that holds the segment; a
// hidden segment is a run of its own; a missing end, an unknown kind or a segment outside the
// street give 0.
int32_t FindMemberRun(const FszPlan& plan, int32_t kind, int32_t street, int32_t segment);

// Names the points under the beam run kDummyNodeName with their strip-footing level and value
// when the beam's girder entry has a continuous footing, and gives every segment of the run
// the run's beam name. A point that is already a node keeps what the first run gave it.
void PlaceStripFootingNodes(FszPlan& plan, int32_t street, int32_t first, int32_t last);
// Drops every strip-footing node and places them anew under every beam run.
void RebuildStripFootingNodes(FszPlan& plan);

inline constexpr int32_t kNodeRowOtherPrevails = 1;
inline constexpr int32_t kNodeRowDrawnPrevails = 2;
inline constexpr int32_t kNodeRowDrawnEnds = 3;
inline constexpr int32_t kNodeRowSuperseded = 99999;
inline constexpr int32_t kNodeRowDominated = 33333;
inline constexpr int32_t kNodeThroughEnds = 10000;
inline constexpr int32_t kNodeThroughDominant = 55555;
inline constexpr int32_t kNodeNoLowerStreet = 99999;
inline constexpr int kNodeMaxRows = 20;

// One member meeting the drawn member at a node.
struct FszNodeMemberRow {
    int32_t Status = 0;
    int32_t Street = 0;
    int32_t FirstSegment = 0, LastSegment = 0;
    int32_t Through = 0;
    int32_t SegType = kSegStraight;
    int32_t LowerStreet = kNodeNoLowerStreet;
    std::string Name;
};

struct FszNodeMemberTable {
    int32_t Count = 0;
    std::array<FszNodeMemberRow, kNodeMaxRows> Rows;
};

// For every point, the segments (street and segment order) whose beam or wall run marker
// starts or ends there. A drawing pass builds it once and hands it to every CollectNodeMembers
// of the pass; it holds only while no run marker of the plan changes.
class FszNodeSpanIndex {
  public:
    struct Entry {
        int32_t Street, Segment;
    };
    FszNodeSpanIndex(const FszPlan& plan, bool wall);
    bool Wall() const { return wall_; }
    std::span<const Entry> At(int32_t node) const;
    // The hidden segments of the street, which no point lists, in segment order.
    std::span<const int32_t> HiddenOn(int32_t street) const;

  private:
    bool wall_;
    std::vector<int32_t> offsets_;  // entries of point v: offsets_[v] .. offsets_[v + 1]
    std::vector<Entry> entries_;
    std::vector<int32_t> hiddenOffsets_;  // hidden segments of street s: from hiddenOffsets_[s]
    std::vector<int32_t> hidden_;
};

// The members (beams, or walls when MemberKind is kFszWall) of the other streets at node
// `node`, an end of the drawn member `name` on `street`, with who prevails there. Clears the
// outline buffers FCOutlineX/FCOutlineY. Without an index of the member kind it builds its own.
void CollectNodeMembers(FszPlan& plan, int32_t street, std::string_view name, int32_t node,
                        FszNodeMemberTable& table, const FszNodeSpanIndex* index = nullptr);

// Outline of the member of one row into FCOutlineX/FCOutlineY (entries 0..11): 1 straight,
// 2 arc, 10001/10002 the same for a member the drawn one ends at, 0 nothing.
int32_t ConnectedMemberOutline(FszPlan& plan, const FszNodeMemberRow& row);

struct FszArcMidpoint {
    float ArcMidX = 0, ArcMidY = 0;
    float ArcSagitta = 0;  // distance of the midpoint from the chord's midpoint
};
// The midpoint of the arc beam run over segments first..last of the street.
FszArcMidpoint ArcSpanMidpoint(const FszPlan& plan, int32_t street, int32_t first, int32_t last);

// The centre depth of the girder entry (floor 1's list for a name beginning with F or f,
// else CurrentFloor's; the last equal entry); 0 when there is none.
float GirderDepthByName(const FszPlan& plan, std::string_view name);
// The same depth for the section view, kept in GirderEntry; kDefaultGirderDepth when there is none.
float SectionGirderDepth(FszPlan& plan, std::string_view name);
// In the strip-footing pass only: whether that girder entry names a continuous footing.
bool HasStripFooting(const FszPlan& plan, std::string_view name);

// The grid's axes, crossings, intersections, streets and names into the plan's grid part.
void TakeGridPart(FszPlan& plan, const GridModel& grid);

// The floor reset from Grid.tes in `dir`: the grid part, every point and span at its
// defaults, no openings and no outlines; end bars and outline-line flags stay. False, with
// nothing changed, when the grid file is missing or refused.
bool ReloadGridForFloor(FszPlan& plan, const std::filesystem::path& dir);

// Puts the centre of the footing at `point` under the column of the floor above, on one axis
// (1 X, 2 Y); without such a column the footing is centred on its grid point on that axis.
void AlignFootingToUpperColumn(FszPlan& plan, int32_t point, int32_t axis);

// Whether any point, span, pressure slab or slab of the floor holds a member.
bool FloorHasPlanData(const FszPlan& plan);

}  // namespace tesk
