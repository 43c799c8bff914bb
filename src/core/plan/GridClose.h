#pragma once
// What the grid window does on closing, apart from the window itself: the duplicate check of
// the close query, Grid.tes, and the empty framing plans of every floor.

#include <filesystem>

#include "core/grid/GridModel.h"

namespace tesk {

inline constexpr const char* kDuplicateNodesMessage =
    "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい";

// The close query: false when duplicates were reported and the user keeps the window open.
bool GridCloseQuery(const GridModel& m);

// Writes Grid.tes; writes the empty plan of floors 1..floorCount and FszVer.tes when no plan
// exists yet, or after the user agreed to reset the plans (deleting the plan files first);
// then clears the model.
void CloseGrid(const std::filesystem::path& workDir, GridModel& m, int floorCount);

}  // namespace tesk
