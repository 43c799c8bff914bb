#pragma once
// The edits of the grid: the base grid from the typed spans, new straight lines and arcs that
// cut the streets they cross, points on and off lines, deletion with the joining of what is
// left, and the merging and renaming of streets. The grid window calls these from its mouse
// and key handlers and repaints afterwards; messages go through Messages().

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/Geometry.h"
#include "core/grid/GridModel.h"

namespace tesk {

inline constexpr int32_t kNoJoin = 9999;
inline constexpr int kSpanColumns = 80;

// The span grid of the window: row 0 X spans, row 1 Y spans, in m, columns 1..; column 0
// shows the axis counts.
using SpanCells = std::array<std::array<std::string, kSpanColumns>, 2>;

// How the value of a point on a line is measured.
enum OnLineMeasure : int32_t { kOnLineY = 0, kOnLineLength = 1, kOnLineCount = 2, kOnLineX = 3 };

// Counter-clockwise turn from S to P about C as a fraction of a turn, 0 <= value < 1.
float GridArcAngle(GeoPoint s, GeoPoint c, GeoPoint p, float r);
// Direction of the line as a fraction of a turn: 0.25 vertical, 0 horizontal.
float GridDirection(float x1, float y1, float x2, float y2);
// Length of the counter-clockwise arc from S to E about C.
float GridArcLength(GeoPoint s, GeoPoint c, GeoPoint e, float r);

// A span, rise or offset text that is no number; the key or mouse action ends with the
// re-entry message.
struct NotANumber : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The number in a span cell or an entry box; an empty one reads as "0" when `emptyIsZero`,
// and is then set to it. Throws NotANumber for a text that is no number.
float CellNumber(std::string& text, bool emptyIsZero);

// Pairs of intersections at the same base position (within 0.001 in x and y).
std::vector<std::pair<int, int>> FindDuplicateNodes(const GridModel& m);
// Shows "#i と#j が重複" for each pair; true when there were any.
bool ReportDuplicateNodes(const GridModel& m);

inline constexpr const char* kDuplicateNodesMessage =
    "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい";

// The close query of the grid window: false when duplicates were reported and the user keeps
// the window open.
bool GridCloseQuery(const GridModel& m);

class GridEditor {
  public:
    explicit GridEditor(GridModel& model) : m(model) {}

    GridModel& m;
    uint8_t BaseGridDone = 0;
    int32_t PickFirstNode = 0, PickSecondNode = 0;
    int32_t GridJoinStreet = kNoJoin, GridJoinSegment = kNoJoin;
    int32_t ArcSide = 1;

    // Clears the model and the picks.
    void Clear();

    // Base grid (AxisCountX / AxisCountY set by the caller).
    void BuildBaseGrid(SpanCells& cells);

    // New straight line between the picks, and arcs.
    bool NewLineIsClearOfPoints() const;
    bool CheckNewStraightLine();
    // Commits a straight line (arc = false) or the arc preview (arc = true).
    void InsertNewLine(bool arc);
    // The arc through the picks with the rise on the side ArcSide, stored in street slot
    // StreetCount; false (with the message) when no centre is found.
    bool BuildArcPreview(float rise);
    void UpdateArcApex(int street, int first, int last);
    const StreetSegmentRecord& ArcPreview() const { return m.Segments[m.StreetCount][0]; }

    // Points.
    // Marks the intersection to move, or refuses it with the message.
    bool SelectNodeToMove(int node);
    void ApplyPointMove(int node, float dx, float dy);
    bool AddPointOffLine(float dx, float dy);
    // Points on the segment; the number made (0 with the message).
    int AddPointOnLine(int street, int seg, int32_t measure, float value);
    // angleBaseEnd 0: from the segment's from, 1: from its to.
    bool AddAnglePoint(int street, int seg, float length, float angleDeg, int32_t angleBaseEnd);

    // Deletion.
    int MarkNodeSegments(int node);
    // Mode 7 click on an intersection: marks it with its segments, or unmarks it.
    void ToggleNodeWithSegments(int node);
    // Mode 8 click on a segment.
    void ToggleSegment(int street, int seg);
    void HideMarkedSegments();
    bool CheckPointDelete(int node);
    void DeleteMarkedPoints();
    void CompactStreets();
    void RemoveEmptyStreets();

    // Street merge chain and names.
    struct ChainEntry {
        int32_t street = 0;
        int32_t orientation = 1;
        int32_t key = 0;
    };
    std::vector<ChainEntry> Chain;
    int32_t ChainFront = 0, ChainEnd = 0, ChainType = 0, ChainArcEnd = 0;
    int32_t NextFrontKey = 99, NextEndKey = 101;

    void SelectStreetForChain(int street);
    // The step to the name entry: the chain in red; the name of its first street, or nullopt
    // (with the message) when nothing is selected.
    std::optional<std::string> BeginChainNaming();
    void MergeChainStreets(std::string_view name);
    void RenameStreet(int street, std::string_view name);

    // Every mark 0 and the chain emptied.
    void ClearMarks();

    // Whether the point may take a new isolated intersection: no intersection and no visible
    // segment within 0.1.
    bool PointIsFree(GeoPoint p) const;

  private:
    GeoPoint Pos(int node) const { return {m.Nodes[node].X(), m.Nodes[node].Y()}; }
    GeoArc SegmentArc(const StreetSegmentRecord& s) const;
    int AppendNode(GeoPoint p);
    void InsertSegments(int street, int at, int n);
    void RemoveStreet(int street);
};

}  // namespace tesk
