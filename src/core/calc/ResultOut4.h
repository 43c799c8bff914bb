#pragma once
// The image of the total tables after a completed run, ResultOut4.tes: the project's summary
// of its last run, which the printing of several projects sums.

#include <filesystem>

#include "core/calc/CalcRecords.h"
#include "core/calc/TotalTables.h"

namespace tesk {

inline constexpr const char* kResultOut4File = "ResultOut4.tes";

// Every cell of the tables into its place in `r`, each text cut to the 30 bytes of a cell.
void FillResultOut4(const TotalTables& t, ResultOut4Record& r);

// Creates ResultOut4.tes anew in `workDir` from the 196,540 bytes of `r`; throws FileError.
void WriteResultOut4(const ResultOut4Record& r, const std::filesystem::path& workDir);

}  // namespace tesk
