#pragma once
// The state of the open project that the main window holds and every part of the program
// reads: its folders, its name and the result of the last project dialog.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/base/Canvas.h"

namespace tesk {

inline constexpr const char* kMarkerFileName = "物件名.Txt";
inline constexpr const char* kArchiveFileName = "TeskData.Lzh";
inline constexpr const char* kWorkFolderName = "Tmp";

enum FileDialogResultCode : int32_t { kDialogDone = 1, kDialogCancelled = 2, kDialogFailed = 7 };

struct ProjectState {
    // Paths are plain folders here; the short and long forms of a path are the path itself.
    std::filesystem::path ProgDir;        // program folder, doubling as the shared-data folder
    std::filesystem::path WorkDir;        // work folder: every project file is read and written here
    std::filesystem::path ProjectFolder;  // the open project's folder; ProgDir for an unnamed project
    std::filesystem::path SaveFolder;     // where saving copies or archives into
    std::filesystem::path LastProjectFolder;
    std::string MarkerFileName = kMarkerFileName;
    std::string ProjectName;
    int32_t FileDialogResult = kDialogCancelled;
    Color PlanBackColor = 0x00E9DBB8;
    Color MessageBackColor = 0x00E2FBFE;
    double ColorExtra = 0;
    uint8_t TateguNamesOk = 0;
};

// The one project state of the run (the non-visual half of the main window).
ProjectState& AppState();

}  // namespace tesk
