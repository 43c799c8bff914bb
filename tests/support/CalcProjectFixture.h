#pragma once
// A small project folder for the calculation, written in code with the program's own writers:
// the header of a building of two floors (the foundation and 1F), the input defaults, the
// project's own shiyo, member lists named like the plan fixture (footing F1, column C1 on
// floor 2, girder G1 on both floors, pressure slab FS1, slabs S1 and S2, wall W15, opening
// AD1), stock lengths 3.5 m to 12.0 m for every bar row and the plan fixture on both floors.
// Sets the project-wide floor values it writes.

#include <filesystem>

namespace tesk::test {

inline constexpr int kCalcFixtureFloors = 2;

void WriteCalcProject(const std::filesystem::path& workDir);

// What every calculation project of the tests holds: the header of `floors` floors (the
// foundation and floors - 1 above it, the floor heights as they are set), the input defaults,
// the project's own shiyo with concrete type 1 named Fc24 and the stock lengths 3.5 m to
// 12.0 m for every bar row.
void WriteCalcProjectBase(const std::filesystem::path& workDir, int floors);

// A building of `floors` floors on the base (the floor heights as they are set): footing F1
// (h1 0.5, h3 -1.5) at (0, 0) on the foundation, column C1 (columnSize square, 12 main bars
// D22 in 主筋Ａ) over it on every floor above, base column C1 (0.7 x 0.7, no bars) under each
// column; no girders.
void WriteColumnFloorsProject(const std::filesystem::path& dir, int floors, float columnSize);

}  // namespace tesk::test
