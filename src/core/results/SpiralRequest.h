#pragma once
// The spiral delivery request: the spirals of each floor's base columns, columns and girders
// merged when equal, divided when heavier than the unit-weight limit, each piece with its joint
// allowance; as CSV files per member type, as the spiral weights the weight sheets read, and as
// printed request sheets.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/results/StockSettings.h"
#include "core/results/StockTotalPages.h"

namespace tesk {

inline constexpr const char* kNoColumnSpiralMessage = "柱スパイラルのデータがありません。";
inline constexpr const char* kNoGirderSpiralMessage = "梁スパイラルのデータがありません。";
inline constexpr const char* kColumnSpiralNotMadeMessage =
    "柱スパイラルのデータが作成されていません。実寸計算をかけなおしてください。";
inline constexpr const char* kGirderSpiralNotMadeMessage =
    "梁スパイラルのデータが作成されていません。実寸計算をかけなおしてください。";
inline constexpr const char* kSpiralJointBadMessage = "スパイラルの継手などの式が正しくありません：";
inline constexpr const char* kSpiralLineBadMessage =
    "スパイラルのデータが正しくありません（この行は除きます）：";

// One request row: equal spirals of a floor merged.
struct SpiralRequestRow {
    std::array<std::string, 10> Fields;  // of the line, UTF-8
    int32_t Members = 0, Turns = 0, SpecRow = 0, Divisions = 1, Pieces = 0;
    double L = 0, Weight = 0, PieceLength = 0;
    float PieceWeight = 0, TotalWeight = 0;
};

struct SpiralFloor {
    std::string Cover;  // before the first "," of the first line
    std::vector<SpiralRequestRow> Rows;
};

// The spiral list of member type 2 (base columns), 3 (columns) or 4 (girders).
std::string SpiralFileName(int32_t type, int32_t floor);

// The request rows of the type's list of `floor`, divided by `limit` (kg) and with the
// allowance of `joint` (a formula of L, the length of a turn, and d, the bar's diameter in m).
// Nullopt when the file is missing. A line whose diameter is not in the bar table, whose
// turns or length is no number, whose weight is no finite number, whose pieces are more than a
// count holds or whose pieces weigh more than a single-precision weight holds is named and left
// out; a joint formula that does not parse is named and adds 0.
std::optional<SpiralFloor> ReadSpiralFloor(int32_t type, int32_t floor, float limit, std::string_view joint,
                                           const std::filesystem::path& workDir);

// For types 2, 3, 4: `weights` and the CSV file "<project>基礎柱スパイラル.csv" (柱, 梁). A
// missing column or girder list ends it with its message, every weight 0 and no further file;
// false then, and when a file cannot be written.
bool BuildSpiralRequest(const TCalcMenu& menu, SpiralWeightTable& weights,
                        const std::filesystem::path& workDir, const std::filesystem::path& progDir);

// The printed request: kind 3 base columns and columns, else girders; the floors `floor` alone
// when `byFloor`, else every floor. Nullopt after the message of a missing list.
std::optional<std::vector<StockSheet>> SpiralRequestSheets(const TCalcMenu& menu, int32_t floor, int32_t kind,
                                                           bool byFloor, const std::filesystem::path& workDir,
                                                           const std::filesystem::path& progDir);

}  // namespace tesk
