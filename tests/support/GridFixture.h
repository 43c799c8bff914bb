#pragma once
// Grids built in code for tests: a base grid from spans in m, as typed into the span grid and
// confirmed.

#include <vector>

#include "core/grid/GridEdit.h"
#include "core/grid/GridModel.h"

namespace tesk::test {

void BuildBaseGridFromSpans(GridEditor& ed, GridModel& m, const std::vector<const char*>& xs,
                            const std::vector<const char*>& ys);

}  // namespace tesk::test
