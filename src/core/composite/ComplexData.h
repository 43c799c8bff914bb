#pragma once
// The beam thickenings of the composite window's current floor.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "core/plan/ComplexFileRecords.h"

namespace tesk {

// Replaces `list` by the thickenings of the floor's file, keeping those whose beam index lies
// among the floor's `objectCount` objects; the others are dropped with kThickeningsDroppedMessage.
// A damaged file shows kFszBrokenMessage and leaves the list empty; the result is then false.
bool LoadMashicon(std::vector<MashiconRecord>& list, int floor, std::size_t objectCount,
                  const std::filesystem::path& workDir);

// n + this + "(" + floor name + ")".
inline constexpr const char* kThickeningsDroppedMessage =
    "個の梁打ち増しは対象の梁が見つからないため消去されました。";

}  // namespace tesk
