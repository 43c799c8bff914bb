#pragma once
// The framing-plan files of a floor with no members yet, made from the grid: every point and
// every span at its defaults, no slabs, and the grid part of the plan.

#include <filesystem>
#include <string>

#include "core/grid/GridModel.h"

namespace tesk {

inline constexpr std::size_t kFszPointSize = 84;
inline constexpr std::size_t kFszSpanSize = 292;
inline constexpr std::size_t kFszIronSize = 28;
inline constexpr std::size_t kFszSRSize = 8;
inline constexpr std::size_t kFszSRDetailSize = 17;
inline constexpr int32_t kFszFormatVersion = 35;
inline constexpr float kPlanUnset = 9999.0f;

// The bytes of the five files of an empty floor.
struct EmptyPlanFiles {
    std::string fsz;       // Fsz<floor>.tes
    std::string ra;        // FszRa<floor>.tes
    std::string iron;      // FszIron<floor>.tes
    std::string sr;        // FszSR<floor>.tes
    std::string srDetail;  // FszSRDetail<floor>.tes
};

EmptyPlanFiles EmptyPlanFloor(const GridModel& m);

// The grid part that closes Fsz<floor>.tes: nodes, streets, segments and names.
void WritePlanGridPart(RecordWriter& out, const GridModel& m);

// FszVer.tes.
std::string PlanVersionBytes();

}  // namespace tesk
