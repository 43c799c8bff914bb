#pragma once
// The framing plans of every floor as a calculation reads them: per floor the records the
// counts of Fsz<floor>.tes hold, in file order, and nothing more (no fixed tables of the plan
// window's capacities). Spans are held flat, line after line; the per-span lists use the same
// positions, the per-point lists the positions of the points.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/calc/CalcSettings.h"
#include "core/grid/GridModel.h"
#include "core/plan/FszModel.h"
#include "core/state/ProjectState.h"

namespace tesk {

// The plan counts of one floor.
struct FszFloorData {
    int32_t PointCount = 0;
    int32_t SpanLineCount = 0;
    std::vector<int32_t> SpansPerLine;  // one per span line
    int32_t RPlateCount = 0;
    int32_t SlabCount = 0;
    int32_t NodeCount = 0;
    int32_t StreetCount = 0;
    std::vector<int32_t> SegmentsPerStreet;  // one per street
    std::vector<std::string> StreetNames;    // one per street

    // The flat position of span `index` of span line `line`: the spans of the lines before it
    // plus the index (lines outside the floor add none). May lie outside the floor's spans.
    int64_t SpanPosition(int32_t line, int32_t index) const;
};

// One floor's lists.
struct CalcFloorPlan {
    std::vector<FszPointRecord> PlanPoints;
    std::vector<PlanSpanRecord> PlanSpans;
    std::vector<SpanWorkRecord> RPlateSpanWork;  // the pressure-slab engine's, zero at load
    std::vector<SpanWorkRecord> SlabSpanWork;    // the slab engine's, zero at load
    std::vector<FszSlabRecord> PlanRPlates;
    std::vector<FszSlabRecord> PlanSlabs;
    std::vector<GridNodeRecord> PlanNodes;
    std::vector<StreetSegmentRecord> PlanSegments;     // street after street
    std::vector<FszIronRecord> PlanIron;               // one per point
    std::vector<float> PlanRubble;                     // one per point; kPlanUnset = none
    std::vector<FszSRDetailRecord> SlabEdgeDetails;    // one per span
    std::vector<FszSRDetailRecord> RPlateEdgeDetails;  // one per span
};

// The plans of floors 1..kMaxFloors (slot f = floor f; slot 0 unused) with their counts.
struct CalcFszInputs {
    std::array<CalcFloorPlan, kMaxFloors + 1> Floors;
    std::array<FszFloorData, kMaxFloors + 1> FszData;
};

// Replaces the plans of `in` by the plan files of `workDir` for floors 1..FloorCount. A floor
// without its plan file has no records and zero counts; without its end-bar, rubble or
// outer-end file every point or span gets zero records, or 9999 as rubble height. A plan file
// that is empty or fails the checks of the plan window is refused: kFszBrokenMessage is shown
// once with the names of the refused files, their floors' lists stay empty and the result is
// false. A companion file shorter than the counts gives what it holds whole; the rest take the
// values of a missing file. A file that cannot be read throws FileError.
bool LoadFszData(CalcFszInputs& in, const std::filesystem::path& workDir);

}  // namespace tesk
