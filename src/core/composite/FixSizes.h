#pragma once
// The opening sizes of the composite window: one entry per opening type, then the free
// openings kept in ComplexFixSize.tes, each with the outline its shape gives.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/calc/CompositeFiles.h"
#include "core/lists/Tategu.h"

namespace tesk {

// Rebuilds `list` from the opening types (with their wall beams, same order) and appends the
// free openings of ComplexFixSize.tes; `savedCount` gets the opening-type count the file was
// saved with (0 without a file). A damaged file shows kFszBrokenMessage and adds nothing; the
// result is then false.
bool LoadFixSizes(std::vector<FixSizeRecord>& list, int32_t& savedCount,
                  const std::vector<TategRecord>& types, const std::vector<TategWallGName>& wallBeams,
                  const std::filesystem::path& workDir);

// Writes ComplexFixSize.tes: the opening-type count, then every entry but the stand-ins of
// unregistered openings. Throws FileError when it cannot be written.
void SaveFixSizes(const std::vector<FixSizeRecord>& list, int32_t typeCount,
                  const std::filesystem::path& workDir);

// The outline points, extents and shape kind of every entry from its texts; shape kinds
// outside 1..16 leave the outline as it is.
void BuildFixtureShapes(std::vector<FixSizeRecord>& list);

}  // namespace tesk
