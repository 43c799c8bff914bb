#pragma once
// A project whose member lists change floors: the foundation floor and two floors above
// ground, with columns (floor 2: C1, C2 with base columns; floor 3: C3 without), their hoop
// and additional-part records, girders on floors 1..3 with continuous-footing names and one
// footing, all written by the list saves, and the header window shown on it. The project-wide
// state it changes comes back when it ends.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/app/Global.h"
#include "core/lists/LstFiles.h"

namespace tesk::test {

class ListMoveProject {
  public:
    explicit ListMoveProject(const std::filesystem::path& dir);
    ~ListMoveProject();
    ListMoveProject(const ListMoveProject&) = delete;
    ListMoveProject& operator=(const ListMoveProject&) = delete;

    // New counts typed into the header's floor edits.
    void ChangeFloors(int32_t below, int32_t above);

    // The lists as written, read for the old floor table.
    LstData before;

  private:
    ProjectHeaderRecord header_;
    int32_t floorCount_;
    std::array<std::string, kMaxFloors + 1> floorNames_, oldNames_;
    std::array<std::string, 11> glLabels_;
    std::array<int32_t, 3> oldCounts_;
    uint8_t moveActive_;
    std::array<int32_t, kMaxFloors + 1> columnSources_, girderSources_;
    MxRangeRecord range_;
};

}  // namespace tesk::test
