#pragma once
// A project whose member lists change floors: the foundation floor and two floors above
// ground, with columns (floor 2: C1, C2 with base columns; floor 3: C3 without), their hoop
// and additional-part records, girders on floors 1..3 with continuous-footing names and one
// footing, all written by the list saves, and the header window's logic shown on it.

#include <cstdint>
#include <filesystem>

#include "core/lists/LstFiles.h"
#include "core/project/HeadData.h"

namespace tesk::test {

class ListMoveProject : public HeadDataForm {
  public:
    explicit ListMoveProject(const std::filesystem::path& dir);
    ListMoveProject(const ListMoveProject&) = delete;
    ListMoveProject& operator=(const ListMoveProject&) = delete;

    // New counts typed into the header's floor edits.
    void ChangeFloors(int32_t below, int32_t above);

    // The lists as written, read for the old floor table.
    LstData before;
};

}  // namespace tesk::test
