#pragma once
// The temporary folder `PrnTmp` of a chosen project, which receives the project's report
// tables (every file whose name begins with "Name" or "ﾚﾍﾞﾙ") and its `Print.ini`.

#include <filesystem>

namespace tesk {

std::filesystem::path ProjectTempFolder(const std::filesystem::path& projectFolder);

// Fills the folder from the project's `TeskData.Lzh` (in process, only the matching entries;
// an archiver failure is shown with its message), else copies the newer matching files of the
// project folder. True when the folder then holds `Name.DB`.
bool PrtData_TmpCopy(const std::filesystem::path& projectFolder);

// Empties the folder (under the progress window); the folder stays.
void PrtData_TmpDelete(const std::filesystem::path& projectFolder);

}  // namespace tesk
