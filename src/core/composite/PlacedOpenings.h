#pragma once
// Openings placed on walls from the vertical section: the wall part under a click with its plan
// object, the opening's point on each marked wall in the plan, and the opening's centre in the
// section from its placement code.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/Geometry.h"
#include "core/composite/SectionEditView.h"
#include "core/composite/SectionParts.h"

namespace tesk {

inline constexpr int32_t kComplexModeOpenings = 2;
inline constexpr int32_t kComplexModeSlits = 3;
inline constexpr int32_t kPickedPartColour = 0x00FFFF;
inline constexpr int32_t kUnpickedPartColour = 0xD9FFFF;
inline constexpr int32_t kGroupedColour = 0x00FF00;
inline constexpr int32_t kPlanBackgroundColour = 0xE9DBB8;
inline constexpr int32_t kPickedLineColour = 0x808080;
inline constexpr int32_t kNoPick = 9999;

inline constexpr const char* kOpeningNotOnWallMessage = "開口の位置を壁の上に求められませんでした。(";

// The wall pick of the section view, kept by the window.
struct SectionWallPick {
    int32_t SectionPickFloor = 1, SectionPickIndex = 0;
    int32_t SectionPrevPickFloor = kNoPick, SectionPrevPickIndex = kNoPick;
    float WorkX1 = 0, WorkY1 = 0, WorkX2 = 0, WorkY2 = 0;
    int32_t SelectedObjectIndex = -1;
};

struct SectionClick {
    int32_t ComplexMode = kComplexModeOpenings;
    int32_t FloorSetting = 0;  // 0 per floor, 1 all floors
    float SectionClickX = 0, SectionClickY = 0;
    int32_t FloorCount = 1, CurrentFloor = 1;
};

void PickSectionWall(ComplexStore& store, SectionModel& model, const SectionClick& click,
                     SectionWallPick& pick, SectionEditView& view);

// The first object of the floor with the part's kind, name, line and first span; none without.
std::optional<int32_t> WallObjectOf(const ComplexStore& store, int32_t floor, const SectionPartRecord& part);

// Adds `workFix` at its offset from the wall part's left end to every selected or grouped wall
// of the current floor; a wall that gives no point gets none and its message.
void PlaceOpeningInPlan(ComplexStore& store, const SectionSource& source, const SectionWallPick& pick,
                        const FixRecord& workFix, float leftX, SectionEditView& view);

// Recomputes the opening's section centre from the wall part's extents by its placement code.
void PlaceOpeningInSection(const ComplexStore& store, const SectionSource& source, const SectionModel& model,
                           int32_t floor, int32_t partIndex, FixRecord& fix);

// The plan point `distance` along a wall object from its start; none for a wall neither straight
// nor on an arc, or whose line has no span.
std::optional<GeoPoint> PointOnWall(const ComplexStore& store, const SectionSource& source, int32_t floor,
                                    int32_t objectIndex, float distance);

}  // namespace tesk
