#include "core/composite/MemberLookup.h"

namespace tesk {

namespace {

constexpr std::size_t kWebBarRow = 6;
constexpr std::size_t kStirrupRowB = 11;

// The last entry named `name` into `work`; false when there is none.
template <class R>
bool TakeLastNamed(const std::vector<R>& list, std::string_view name, R& work) {
    bool found = false;
    for (const R& r : list)
        if (r.Name.text == name) {
            work = r;
            found = true;
        }
    return found;
}

}  // namespace

void FindFootingInList(const std::vector<FootingLstRecord>& footings, std::string_view name,
                       SectionMemberValues& values, FootingLstRecord& workFooting) {
    if (!TakeLastNamed(footings, name, workFooting)) return;
    values.SectionFootingBaseHeight = workFooting.H1;
    values.SectionFootingSlopeHeight = workFooting.H2;
}

void FindGirderInList(const PerFloor<GirderLstRecord>& girderLists, int currentFloor, std::string_view name,
                      SectionMemberValues& values, GirderLstRecord& workGirder) {
    const int floor = name.starts_with('F') || name.starts_with('f') ? 1 : currentFloor;
    const bool inLists = floor >= 0 && floor < static_cast<int>(girderLists.size());
    if (!inLists || !TakeLastNamed(girderLists[static_cast<std::size_t>(floor)], name, workGirder)) {
        values.SectionBeamWidthB = kSectionBeamWidth;
        values.SectionBeamDepthB = kSectionBeamDepth;
        return;
    }
    values.SectionBeamWidthB = workGirder.Sections[1].Width;
    values.SectionBeamDepthB = workGirder.Sections[1].Depth;
    values.SectionStirrupRow = workGirder.Rows[kStirrupRowB];
    values.SectionWebBarRow = workGirder.Rows[kWebBarRow];
}

void FindWallInList(const std::vector<WallLstRecord>& walls, std::string_view name,
                    SectionMemberValues& values, WallLstRecord& workWall) {
    values.SectionBeamWidthB =
        TakeLastNamed(walls, name, workWall) ? workWall.TopThickness : kSectionWallThickness;
}

}  // namespace tesk
