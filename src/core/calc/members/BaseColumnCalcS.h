#pragma once
// The base-column engine: run on floor f, it computes the base columns standing on the footings
// of floor f under the columns of floor f + 1, from the footing top to the girders at the
// position (or the entry's top), with their section lines and close, and writes the floor's
// files and the joint height.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/calc/CalcFrame.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/members/ColumnCalcS.h"

namespace tesk {

// Computes the base columns of the store's floor and writes its files. Throws FileError when a
// file cannot be written.
void CalcBaseColumnFloor(TCalcMenu& m, const std::filesystem::path& workDir);
// Enters CalcBaseColumnFloor on the project's work folder in the store's engine table.
void RegisterBaseColumnEngine(TCalcMenu& m);

// The next untaken point of floor f + 1 named MemberName from point `from` on, set up as a base
// column: the footing under it, the girders at its top and its heights. False when none is left.
bool FindNextBaseColumnPlacement(TCalcMenu& m, int32_t& from);
void LoadBaseColumnSpec(TCalcMenu& m);
// The footing's heights, cover and earthwork switch; on "DummyN" the strip-footing height, no
// cover and no earthwork.
void LoadBaseLowerMember(TCalcMenu& m, float stripHeight);
void LoadBaseColumnEntry(TCalcMenu& m);
void LoadBaseUpperColumn(TCalcMenu& m);
void MeasureColumnAboveBase(TCalcMenu& m);
void CloseBaseColumnMember(TCalcMenu& m, const CalcRunSettings& run);

// GirderEndSection with the strip-footing name of the girder entry ("なし" without names, empty
// for a name the list lacks).
struct BaseGirderEnd : GirderEnd {
    std::string StripFooting;
};
BaseGirderEnd BaseGirderEndSection(const TCalcMenu& m, std::string_view beamName, std::string_view endCode,
                                   int32_t g);
// The bottom cover of the footing's page on floor f.
float LookupFootingCover(const TCalcMenu& m, std::string_view footingName);

// The "壁接続" totals of the wall faces on the floor's base columns, when formwork is computed,
// zeros included; TotalWork is then zeroed.
void AddBaseWallJointRecord(TCalcMenu& m);

}  // namespace tesk
