#pragma once
// Moving the column-group and girder entries between floors after the floor counts of the
// header changed: every new floor takes the entries of the old floor its source names, and
// the list files are rewritten for the new floor table in one set.

#include <array>
#include <cstdint>
#include <filesystem>

#include "core/state/Global.h"

namespace tesk {

class HeadDataForm;

// For new floor f, the old floor whose entries it takes; 0 keeps those of old floor f.
struct ListMoveSources {
    std::array<int32_t, kMaxFloors + 1> Column{};
    std::array<int32_t, kMaxFloors + 1> Girder{};
};

// Rewrites the lists of `dir`, written for `oldFloors` floors, for the FloorCount floors of
// the header now. Columns, base columns and their hoop and additional-part records move
// together, girders with their continuous-footing names; base columns of the linked floors
// are then brought in line with their columns. Every old list is read before anything is
// written. Nothing happens without a count table. False, with the message shown and nothing
// written, for a damaged list file or floor counts beyond the tables. Throws FileError when
// a file cannot be written (nothing is renamed then).
bool MoveListFloorData(const std::filesystem::path& dir, int32_t oldFloors, const ListMoveSources& sources);

// The move of the header window: the sources it holds, from the floor table it was shown
// with; afterwards that table is the current one. False as above.
bool MoveListFloors(HeadDataForm& form, const std::filesystem::path& dir);

enum class ListMoveResult { Declined, NoSources, Moved, Refused };
// The move button in its second state: asks, then moves when any source is given, or accepts
// the new floor table unchanged when none is. Shows the outcome. Throws FileError as above.
ListMoveResult StartListMove(HeadDataForm& form, const std::filesystem::path& dir);

}  // namespace tesk
