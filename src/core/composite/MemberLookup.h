#pragma once
// The sizes of a footing, beam or wall found by name in the member-list copies of the
// composite model, left in the section member values for the section builder.

#include <string_view>
#include <vector>

#include "core/lists/LstFiles.h"
#include "core/lists/LstRecords.h"

namespace tesk {

struct SectionMemberValues {
    float SectionFootingBaseHeight = 0, SectionFootingSlopeHeight = 0;
    float SectionBeamWidthB = 0, SectionBeamDepthB = 0;
    IronRow SectionStirrupRow, SectionWebBarRow;
};

inline constexpr float kSectionBeamWidth = 0.3f;
inline constexpr float kSectionBeamDepth = 0.6f;
inline constexpr float kSectionWallThickness = 0.15f;

// Each lookup takes the last entry of the name into its work record. An absent footing keeps
// the previous heights; an absent beam or wall gives the default sizes.
void FindFootingInList(const std::vector<FootingLstRecord>& footings, std::string_view name,
                       SectionMemberValues& values, FootingLstRecord& workFooting);
// Beams whose name starts with F or f are listed on floor 1, others on the current floor; a
// floor outside the lists matches nothing.
void FindGirderInList(const PerFloor<GirderLstRecord>& girderLists, int currentFloor, std::string_view name,
                      SectionMemberValues& values, GirderLstRecord& workGirder);
void FindWallInList(const std::vector<WallLstRecord>& walls, std::string_view name,
                    SectionMemberValues& values, WallLstRecord& workWall);

}  // namespace tesk
