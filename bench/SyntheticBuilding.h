#pragma once
// A large synthetic building for the benchmarks: the grid, a floor plan on it and member lists
// named like the plan, sized by BuildingSize. Every benchmark draws, reads and computes this one
// building, so that their figures speak of the same data.

#include <filesystem>
#include <memory>
#include <vector>

#include "core/grid/GridModel.h"
#include "core/lists/LstFiles.h"
#include "core/plan/FszModel.h"

namespace tesk::bench {

struct BuildingSize {
    int axesX = 100, axesY = 50;       // crossings along X and along Y
    float spanX = 6.0f, spanY = 5.0f;  // m between neighbouring axes
    int gridStreets = 500;             // the base streets, then diagonal streets of ten segments
    int floors = 40;
    int listEntries = 20;  // names of each member list (of each floor for per-floor lists)
};

// The grid: a street along every axis and diagonal streets up to size.gridStreets
// (100 x 50 axes: 5,000 intersections, 150 base and 350 diagonal streets).
std::unique_ptr<GridModel> SyntheticGrid(const BuildingSize& size = {});

// One floor on the grid's axes: a street along every X axis and along five of every eight Y
// axes, so that slabs of one to four bays appear (100 x 50 axes: 5,000 points, 8,086 spans,
// about 3,000 regions). Points alternate footing F1 and column C1, every span carries girder G1
// and every third wall W18.
std::unique_ptr<FszPlan> SyntheticFloor(const BuildingSize& size = {});

// The member lists: footings F1.., slabs S1.., walls W1.. for the building, columns C1.. and
// girders G1.. on every floor, with their companion lists; dimensions and bars left at zero.
std::unique_ptr<LstData> SyntheticLists(const BuildingSize& size = {});

// The files of a stored project for the storage benchmarks, sizes fixed and contents
// pseudo-random, with the marker file: FortyFloors has the per-floor plan and list files of a
// 40-floor building and 30 shared files (350 files, 4 MB); TwoThousandFiles has 2,000 files of
// 2 KB.
enum class ProjectFiles { FortyFloors, TwoThousandFiles };
void WriteSyntheticProjectFiles(const std::filesystem::path& dir, ProjectFiles shape);

// The level-2 files of every floor of the building (footings, columns, girders, beams and slabs,
// `members` members in all), each member with a few concrete, formwork, bar and weld
// quantities as the engines leave them, and level-1 files of the same size (footings, columns,
// girders, slabs, a header row and four quantity rows a member). The level-2 files' paths.
std::vector<std::filesystem::path> WriteSyntheticLevelFiles(const std::filesystem::path& dir,
                                                            const BuildingSize& size, int members);

// The project-wide floor values of the building (size.floors floors, no basement, current
// floor 1), put back when it ends.
class BuildingFloors {
  public:
    explicit BuildingFloors(const BuildingSize& size = {});
    ~BuildingFloors();
    BuildingFloors(const BuildingFloors&) = delete;
    BuildingFloors& operator=(const BuildingFloors&) = delete;

  private:
    int32_t floors_, current_, below_;
};

}  // namespace tesk::bench
