#pragma once
// The save of the opening types together with the places that name them. A stored name that
// was renamed on reading is still used by the openings of every floor's plan
// (FixAll<floor>.tes) and by the batch openings (EasyTategu<floor>.tes); they are renamed in
// the same set of files as the types, so that the plan and the calculation keep finding them.

#include <filesystem>
#include <vector>

#include "core/lists/Tategu.h"

namespace tesk {

class AtomicFileSet;

// Adds to the set the plan and batch-opening files of floors 1..100 that name a renamed type,
// renamed (an appended beam name is kept). A file that is missing or broken is left alone.
// Throws FileError when a file cannot be read.
void AddTateguRenames(AtomicFileSet& set, const std::filesystem::path& workDir,
                      const std::vector<TateguRename>& renames);

// Tategu_Write with the renames in the same set. Throws FileError; no file changes then.
bool Tategu_Save(const std::filesystem::path& workDir, TateguRows& rows, bool wallTypeMode,
                 const std::vector<TateguRename>& renames);

}  // namespace tesk
