#pragma once
// The column engine: every placement of the floor's column list on the plan, with its height,
// the members below and above it, the girders at its head and foot, its rules and section;
// its concrete and formwork lines, its close into the totals and the floor's files.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/calc/CalcFrame.h"
#include "core/calc/CalcMenu.h"

namespace tesk {

inline constexpr int32_t kPlacementSteps = 30001;  // passes of a floor's placement loop
inline constexpr int32_t kNoPointAtPlace = 8888;   // no point at the position

// Shown when the placement loop ran out of passes before the list's end.
std::string PlacementStepsMessage(int32_t floor, std::string_view typeName);

// The placement loop of a floor: entry MemberIndex's name is searched for (findNext, from the
// point after the last placement found) and each placement computed, until the last entry is
// done or `steps` passes ran out; then the message names the floor and the type, and the
// result is false.
bool WalkPlacements(MemberWork& c, int32_t entries, const std::function<std::string(int32_t)>& nameOf,
                    const std::function<bool(int32_t&)>& findNext, const std::function<void()>& compute,
                    int32_t floor, std::string_view typeName, int32_t steps = kPlacementSteps);

// "壁接続" with the deduction piece code and "0.00" in every quantity.
MemberTotalRecord ZeroWallJointRecord();
// The "壁接続" totals of the wall faces on the floor's columns, when formwork is computed and
// a face was found; TotalWork is then zeroed.
void AddWallJointRecord(TCalcMenu& m);

// The start of a floor of columns or base columns in the frame: its run settings.
CalcRunSettings StartColumnFloor(TCalcMenu& m, const std::filesystem::path& workDir);
// Every point of the floor untaken, for a run to take its placements again.
void UntakePoints(TCalcMenu& m, int32_t floor);
// After the members: the epilogue, with the bar-count file, the height sum in
// <areaPrefix><floor> and the engine's other files of `more` with the floor's.
void FinishColumnFloor(TCalcMenu& m, const CalcRunSettings& run, std::string_view areaPrefix, float heightSum,
                       const EngineFilesStep& more);

// Computes the columns of the store's floor (CalcFloor) and writes its files. Throws FileError
// when a file cannot be written.
void CalcColumnFloor(TCalcMenu& m, const std::filesystem::path& workDir);
// Enters CalcColumnFloor on the project's work folder in the store's engine table.
void RegisterColumnEngine(TCalcMenu& m);

// The next untaken point of the floor named MemberName from point `from` on: marks it taken
// and sets up the placement. False when none is left (`from` then holds the point count).
// A placement rejected above the base-column top is taken and skipped.
bool FindNextColumnPlacement(TCalcMenu& m, int32_t& from);
void LoadColumnSpec(TCalcMenu& m);
void LoadLowerMember(TCalcMenu& m);
void LoadColumnEntry(TCalcMenu& m);
void LoadUpperColumn(TCalcMenu& m);
void ApplyColumnSetBack(MemberWork& c, uint8_t studColumn);
// The rule fields a column and a base column share, from grade column `k`'s record of their
// page: grade, cover, weld threshold, lap, hook, 余長 and フック有無 of 主筋 and 補強筋.
struct BarRuleFields {
    std::size_t Cover, ExtraMain, ExtraSub, HookMain, HookSub;
};
void LoadBarRule(MemberSetup& s, std::size_t k, const ShiyoRule& r, const BarRuleFields& at);
// The section, the hoop, diamond and tie rows, the hoop kind, the switches and types of a
// column or base-column entry (the concrete type of the shiyo of `kind` when the entry has none)
// and its added formulas.
void LoadColumnSection(TCalcMenu& m, const ColumnBody& e, const AddPartBlock& added, ShiyoKind kind);

// The member close: the lines the run leaves out emptied, the memo's header, the totals and
// the position's carry record.
void CloseColumnMember(TCalcMenu& m, const CalcRunSettings& run);

// Empties the memo lines the run's options leave out (コン, 型枠, 鉄筋, 捨コン and 地業, the
// earthwork by its mode).
void EmptyByRunOptions(MemoBlock& memo, const CalcConditions& cond);
// The quantities of the memo for the totals: the added rows by the kinds of the member's added
// formulas (the member's types for kind 0, noted in the memo), the main lines by the member's
// types, the earthwork, bars by their diameter rows and welds by their label slots (weld
// texts with a "*" only with `starredWelds`).
MemberAmounts MemoAmounts(CalcWork& w, CalcGasStrings& gas, bool starredWelds);
// The bar rows and added bar rows of the memo into `a`: lengths by their diameter rows, welds by
// their label slots (weld texts with a "*" only with `starredWelds`).
void AddMemoBarAmounts(CalcWork& w, const MemoBlock& memo, CalcGasStrings& gas, bool starredWelds,
                       MemberAmounts& a);
std::string ColumnMemoHeader(const MemberWork& c);

// The width, depth and top level of a girder end: "A"/"a" end A, "B" the centre, "C"/"c" end
// C of the girder list (floor 1 for names beginning with F or f, else floor g); zeros for a
// name the list lacks, width and depth 0 for another code.
struct GirderEnd {
    float Width = 0, Depth = 0, Top = 0;
};
GirderEnd GirderEndSection(const TCalcMenu& m, std::string_view beamName, std::string_view endCode,
                           int32_t g);
// The first point of floor b within 0.01 of point `index` of floor a in X and in Y; kNoPointAtPlace
// when none.
int32_t FindPointAtSameXY(const TCalcMenu& m, int32_t a, int32_t b, int32_t index);

}  // namespace tesk
