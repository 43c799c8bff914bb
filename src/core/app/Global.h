#pragma once
// The project-wide variables of the open project and its settings, shared by every window,
// with the bar-diameter text and the building of the floor names.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/project/MxRangeRecord.h"
#include "core/project/ProjectHeaderRecord.h"

namespace tesk {

inline constexpr int kMaxFloors = 100;  // the floor tables hold floors 1..100

extern MxRangeRecord MxRangeData;
extern ProjectHeaderRecord ProjectHeader;
extern int32_t FloorCount;
extern std::array<std::string, kMaxFloors + 1> FloorNames;  // string[10], slot f = floor f
extern int32_t CurrentFloor;
extern int32_t LastMemberType;
extern int32_t LastPlanFloor;
extern int32_t OutlineTestMode;
extern uint8_t DataCheckMode;
extern int32_t PrintUnit;
extern std::array<std::string, 3> ZatsuNames;  // string[10]
extern int32_t WallTypeMode;
extern std::array<float, 18> TeiLengths;
extern std::array<std::array<int32_t, 101>, 2> TeiRange;     // [0] shortest, [1] longest; rows 1..100
extern std::array<std::string, 101> BarGradeNames;           // string[10], 1..100
extern uint8_t CalcCancel;
extern uint8_t NoKikakuAgreed;
extern uint8_t ComplexBuildAll, ComplexBuildGrid, PlanDataDirty;
extern std::string JointDiaLimit, JointPitchSmall, JointPitchLarge;  // string[5]
extern std::array<float, kMaxFloors + 1> FloorAreas;         // 1..100
extern std::array<std::string, 11> BelowItemNames;           // string[10], 1..10
extern std::array<int32_t, 11> BelowItemUnits;               // 1..10
extern std::array<BelowLayerRecord, 16> BelowLayers;         // 1..15
extern int32_t BelowOtherCount;
extern int32_t PlaceholderNoteOff;

// Bar text from the bar table: "D" for (0, 0), the row's name for (d, 0), both names joined
// by "." for (d1, d2). An index above 100 or a negative second index leaves `result` as it was.
void BarDiaName(int32_t dia1, int32_t dia2, std::string& result);

// Sets FloorCount and FloorNames 1..FloorCount from the floor counts of the header. Counts
// whose floors (foundation included) would pass the tables, or negative counts, are refused:
// the result is false and nothing changes.
bool BuildFloorNames(int32_t below, int32_t above, int32_t penthouse);

// Overrides the built names and the floor areas with FloorName.tes and KaiArea.tes of the
// work folder, where present. A short file leaves the rest of its table unchanged.
void ReadFloorNames(const std::filesystem::path& workDir);

}  // namespace tesk
