#pragma once
// The framing-plan files of a floor with no members yet, made from the grid: every point and
// every span at its defaults, no slabs, and the grid part of the plan.

#include <filesystem>
#include <string>

#include "core/grid/GridModel.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr std::size_t kFszPointSize = FszPointRecord::Size;
inline constexpr std::size_t kFszSpanSize = FszSpanRecord::Size;
inline constexpr std::size_t kFszIronSize = FszIronRecord::Size;
inline constexpr std::size_t kFszSRSize = FszSRRecord::Size;
inline constexpr std::size_t kFszSRDetailSize = FszSRDetailRecord::Size;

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
