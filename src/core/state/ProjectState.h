#pragma once
// The project-wide state: what the open project and the installation share between windows,
// in four groups. Each group has one instance for the run; Reset gives it its start values.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/base/Canvas.h"
#include "core/state/InputCondition.h"
#include "core/state/MxRangeRecord.h"
#include "core/state/ProjectHeaderRecord.h"

namespace tesk {

inline constexpr int kMaxFloors = 100;  // the floor tables hold floors 1..100

inline constexpr const char* kMarkerFileName = "物件名.Txt";
inline constexpr const char* kArchiveFileName = "TeskData.Lzh";
inline constexpr const char* kWorkFolderName = "Tmp";

enum FileDialogResultCode : int32_t { kDialogDone = 1, kDialogCancelled = 2, kDialogFailed = 7 };

// The building of the open project: its header and the floor tables built from it.
struct BuildingState {
    ProjectHeaderRecord ProjectHeader;
    int32_t FloorCount = 0;
    std::array<std::string, kMaxFloors + 1> FloorNames;  // string[10], slot f = floor f
    std::array<float, kMaxFloors + 1> FloorAreas{};      // 1..100

    void Reset() { *this = BuildingState{}; }
};

// The input defaults of the open project: the bar table and the tables beside it.
struct InputDefaultsState {
    MxRangeRecord MxRangeData;
    std::array<std::string, 101> BarGradeNames;  // string[10], 1..100
    std::array<std::string, 3> ZatsuNames;       // string[10]
    std::array<float, 18> TeiLengths{};
    std::array<std::array<int32_t, 101>, 2> TeiRange{};  // [0] shortest, [1] longest; rows 1..100
    std::string JointDiaLimit = "13", JointPitchSmall = "6", JointPitchLarge = "7";  // string[5]
    std::array<std::string, 11> BelowItemNames;                                      // string[10], 1..10
    std::array<int32_t, 11> BelowItemUnits{};                                        // 1..10
    std::array<BelowLayerRecord, 16> BelowLayers{};                                  // 1..15
    int32_t BelowOtherCount = 0;

    void Reset() { *this = InputDefaultsState{}; }
};

// The open project as the main window holds it and every part of the program reads it: its
// folders, its name, the result of the last project dialog and the modes of the run.
struct ProjectState {
    // Paths are plain folders here; the short and long forms of a path are the path itself.
    std::filesystem::path ProgDir;        // program folder, doubling as the shared-data folder
    std::filesystem::path WorkDir;        // work folder: every project file is read and written here
    std::filesystem::path ProjectFolder;  // the open project's folder; ProgDir for an unnamed project
    std::filesystem::path SaveFolder;     // where saving copies or archives into
    std::filesystem::path LastProjectFolder;
    std::filesystem::path SpecFolder;  // of the last load or save of the shiyo sheet
    std::string MarkerFileName = kMarkerFileName;
    std::string ProjectName;
    int32_t FileDialogResult = kDialogCancelled;
    uint8_t TateguNamesOk = 0;
    int32_t CurrentFloor = 1;
    int32_t LastMemberType = 0;
    int32_t LastPlanFloor = 0;
    int32_t OutlineTestMode = 0;
    uint8_t DataCheckMode = 0;
    int32_t PrintUnit = 0;
    int32_t WallTypeMode = 0;
    uint8_t CalcCancel = 0;
    uint8_t NoKikakuAgreed = 0;
    uint8_t ComplexBuildAll = 0, ComplexBuildGrid = 0, PlanDataDirty = 0;
    int32_t PlaceholderNoteOff = 0;

    void Reset() { *this = ProjectState{}; }
};

// The settings of the installation that the windows read: the input conditions and the
// display colours.
struct SettingsState {
    InpCondRecord InpCondData;
    Color PlanBackColor = 0x00E9DBB8;
    Color MessageBackColor = 0x00E2FBFE;
    double ColorExtra = 0;

    void Reset() { *this = SettingsState{}; }
};

// The one instance of each group.
BuildingState& Building();
InputDefaultsState& Defaults();
ProjectState& AppState();
SettingsState& Settings();

}  // namespace tesk
