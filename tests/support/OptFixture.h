#pragma once
// The project the option formula tests work on: the bar table D10..D29 and two floors, 1F and
// 2F.

#include "core/state/ProjectState.h"
#include "support/BarTable.h"

namespace tesk::test {

inline void SetOptionProject() {
    SetBarTable();
    BuildingState& b = Building();
    b.FloorCount = 2;
    b.FloorNames[1] = "1F";
    b.FloorNames[2] = "2F";
}

}  // namespace tesk::test
