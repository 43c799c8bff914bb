#pragma once
// Formwork designation on the plan of the current floor: the member edge nearest to a click,
// the trace round the space from it along member outlines and barrier lines, the region made or
// found from the trace, and the beams of an interior region clipped into it. Memory only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Geometry.h"
#include "core/composite/SectionMembers.h"

namespace tesk {

inline constexpr int32_t kBarrierObject = 9999;
inline constexpr int32_t kBarrierPieceKind = 20;
inline constexpr int32_t kShearWallPieceKind = 55;
inline constexpr int32_t kRoomTrace = 0;
inline constexpr int32_t kTraceAllKinds = 777;
inline constexpr int32_t kBeamPass = 1000;
inline constexpr int32_t kBeamPassGroup = 1000;
inline constexpr int32_t kTraceStepCap = 10000;
inline constexpr int32_t kNoRegion = 9999;

struct FormworkRegionRecord {
    uint8_t Interior = 0;  // 1 inside the building
    std::string Name, KindText;
    int32_t FirstPiece = 0, EndPiece = 0;
    int32_t FirstDimension = 0, EndDimension = 0;
    int32_t FirstLabel = 0, EndLabel = 0;
};

struct RegionSegmentRecord {
    int32_t Mark = 0;
    int32_t ObjectIndex = 0;  // kBarrierObject along a barrier line
    uint8_t Direction = 0;    // 1: a wall piece against its line's direction
    int32_t Group = 0;        // 0 the traced outline, n the n-th clipped beam, 1000 the beam pass
    int32_t Kind = 0;
    int32_t Code = 0;  // the trace mode; -1, -2 shared beam pieces; -3 the beam pass
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    float ArcCentreX = 0, ArcCentreY = 0, ArcRadius = 0;
};

struct RegionPointRecord {
    int32_t Flag = 0;
    int32_t ObjectIndex = kBarrierObject;
    float X = 0, Y = 0;
};

struct BarrierLine {
    int32_t Used = 0;
    int32_t LineType = 0;  // 0 straight: only those bar the trace
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

inline constexpr int32_t kDimensionKind = 51;

struct DimensionLineRecord {
    int32_t State = 0;  // extension lines: -1 free, 0 taken by a side, -9999 after a partial
    int32_t Side = 0;   // 0 bottom, 1 right, 2 top, 3 left
    int32_t Kind = kDimensionKind;
    int32_t Zero = 0;
    float Length = 0;  // m
    // First extension line start, first dimension end, second extension line start, second
    // dimension end; an extension line uses the first two.
    std::array<GeoPoint, 4> Points{};
};

struct BeamLabelRecord {
    int32_t Kind = 2;
    int32_t Direction = 4;  // 0 horizontal, 1 vertical, 4 neither
    std::string Name;       // at most 12 bytes in Shift-JIS
    float X = 0, Y = 0;
};

struct FormworkModel {
    std::vector<FormworkRegionRecord> FormworkRegionList;
    int32_t FormworkRegionItem = -1;  // the current region
    std::vector<RegionSegmentRecord> RegionSegmentList, TraceSegmentList;
    std::vector<RegionPointRecord> RegionPointList, BeamPointList, ClippedPointList;
    std::vector<int32_t> BeamInRegionList;
    std::vector<BarrierLine> BarrierLineList;
    std::vector<BeamLabelRecord> BeamLabelList;
    std::vector<DimensionLineRecord> DimensionLineList, ExtensionLineList;
    int32_t PickedObjectIndex = 0, PickedEdgeIndex = 0;
};

// The floor the designation works on: its objects and vertices (the trace marks visited
// vertices and restores them) with the spans and grid points of the section source.
struct FormworkFloor {
    std::vector<ComplexObjectRecord>& Objects;
    std::vector<ComplexVertexRecord>& Vertices;
    const SectionSource& Source;  // its CurrentFloor
};

// Kind k takes part when enabled[k - 1] equals k.
void FindNearestObjectEdge(const FormworkFloor& floor, FormworkModel& model,
                           const std::array<int32_t, 5>& enabled, float x, float y);

// The current region; none when it or its piece range does not lie in the lists.
FormworkRegionRecord* CurrentRegion(FormworkModel& model);

enum class TraceResult { Nothing, SelectedRegion, NewRegion, BeamPass };

TraceResult TraceDesignatedRegion(const FormworkFloor& floor, FormworkModel& model, int32_t mode);

int32_t FindRegionOfTrace(const FormworkModel& model);
bool IsInteriorRegion(const FormworkFloor& floor, FormworkModel& model);
void RotateRegionSegments(FormworkModel& model);
void CollectBeamsInRegion(const FormworkFloor& floor, FormworkModel& model);
void CollectRegionPoints(FormworkModel& model, int32_t group);
int32_t ClipBeamToRegion(FormworkModel& model, int32_t testOnly);
void AddBeamSegments(FormworkModel& model, int32_t group);
void CancelSharedEdges(FormworkModel& model);

// The new region's beams clipped into it one after another, each as its own group, then the
// shared edges marked: what the window runs for an interior region.
void AddRegionBeams(const FormworkFloor& floor, FormworkModel& model);

// The moved start of the object's first span and end of its last; none without its spans.
std::optional<GeoSegment> LocateLineStart(const FormworkFloor& floor, int32_t objectIndex);

}  // namespace tesk
