#pragma once
// The opening sizes of the composite window: one entry per opening type, then the free
// openings kept in ComplexFixSize.tes, each with the outline its shape gives.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CompositeFiles.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/plan/FszModel.h"

namespace tesk {

// Rebuilds `list` from the opening types (with their wall beams, same order) and appends the
// free openings of ComplexFixSize.tes; `savedCount` gets the opening-type count the file was
// saved with (0 without a file). A damaged file shows kFszBrokenMessage and adds nothing; the
// result is then false.
bool LoadFixSizes(std::vector<FixSizeRecord>& list, int32_t& savedCount,
                  const std::vector<TategRecord>& types, const std::vector<TategWallGName>& wallBeams,
                  const std::filesystem::path& workDir);

// `list` := one entry per opening type, with the wall beam of the same position; no free
// openings.
void BuildTypeFixSizes(std::vector<FixSizeRecord>& list, const std::vector<TategRecord>& types,
                       const std::vector<TategWallGName>& wallBeams);

// Writes ComplexFixSize.tes: the opening-type count, then every entry but the stand-ins of
// unregistered openings. Throws FileError when it cannot be written.
void SaveFixSizes(const std::vector<FixSizeRecord>& list, int32_t typeCount,
                  const std::filesystem::path& workDir);

// The outline points, extents and shape kind of every entry from its texts; shape kinds
// outside 1..16 leave the outline as it is.
void BuildFixtureShapes(std::vector<FixSizeRecord>& list);

// Appends a free opening "Fx" + number of the size texts (m), shape 1; its index.
int32_t AddFreeOpening(std::vector<FixSizeRecord>& sizes, const std::string& width,
                       const std::string& height);

// Checks the placed openings of floors 1..floorCount against the sizes. An opening of a
// registered size stays; a free size written width "*" height takes the entry of that size,
// or a new free opening "Fx" + number; an unregistered name is removed (empty names without
// asking), or kept with a stand-in size when the user says No.
// The position of the first opening size named exactly `name`; -1 when there is none.
int32_t FindFixSizeIndex(const std::vector<FixSizeRecord>& sizes, std::string_view name);
// The size of a registered type of that name; none for a missing type or its stand-in, which
// is neither drawn nor measured.
const FixSizeRecord* RegisteredFixSize(const std::vector<FixSizeRecord>& sizes, std::string_view name);

void CheckPlacedOpenings(PerFloor<FixRecord>& fixLists, int floorCount, std::vector<FixSizeRecord>& sizes);

}  // namespace tesk
