#pragma once
// The settings of the stock-length conversion the user edits: the shortest and longest stock
// length per bar row (LTEIJNew.tes), the excavation margin of the fixed pattern, and the spiral
// limits, joint formulas and exclusion flags (SpiralShiyo.tes, TeiCheckedIron.tes). The windows
// show these models and forward their keys.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc/CalcSettings.h"

namespace tesk {

inline constexpr const char* kTeiEmptyCellMessage = "定尺長を設定してください。";
inline constexpr const char* kTeiBadValueMessage = "値が不適当です。再入力してください。";
inline constexpr const char* kTeiBadGridMessage = "入力が不適当です。再入力してください。";
inline constexpr const char* kTeiMinAboveMaxMessage =
    "最小の定尺長が最大より長くなっています。再入力してください。";
inline constexpr const char* kShareSettingsQuestion = "このデータを共有データとして保存しますか？";
inline constexpr const char* kSpiralShiyoFile = "SpiralShiyo.tes";
inline constexpr const char* kSpiralLimitEmptyMessage = "値を設定してください。";
inline constexpr const char* kSpiralLimitBadMessage = "数値を入力してください。";
inline constexpr const char* kSpiralShiyoBrokenMessage = "スパイラルの設定が壊れています：";

// The index of the stock length the text names exactly ("6", "6.0"); nullopt otherwise.
std::optional<int32_t> StockIndexOfText(std::string_view text);

// The grid of the range window: rows 1..100, [0] the shortest, [1] the longest stock length.
struct TeiRangeGrid {
    std::array<std::array<std::string, 2>, 101> Cells;
};
// Sets TeiLengths and loads Defaults().TeiRange from the work folder, else the shared folder,
// else the defaults; the grid shows them with one decimal.
TeiRangeGrid LoadTeiRangeGrid(const std::filesystem::path& workDir, const std::filesystem::path& progDir);

// Enter in a cell (`side` 0 the shortest, 1 the longest) of `row` 1..100: the cell's text is
// taken when it names a stock length and keeps the row's shortest at or below its longest;
// the cell is rewritten with one decimal. Otherwise the message says why and the cell shows
// the row's value again.
struct TeiCellResult {
    const char* Message = nullptr;  // null: stored
    int32_t Row = 0, Side = 0;      // where the cursor goes
};
TeiCellResult EnterTeiRangeCell(TeiRangeGrid& grid, int32_t row, int32_t side);

// Before closing: the message for the first cell that names no stock length or the first row
// whose shortest is longer than its longest, with that cell; nullopt when the grid can close.
struct TeiGridFault {
    const char* Message;
    int32_t Row, Side;
};
std::optional<TeiGridFault> CheckTeiRangeGrid(const TeiRangeGrid& grid);

// Closing: the grid into Defaults().TeiRange; LTEIJNew.tes to the shared folder when `shared`,
// then to the work folder. A file that cannot be written throws FileError.
void SaveTeiRangeGrid(const TeiRangeGrid& grid, bool shared, const std::filesystem::path& workDir,
                      const std::filesystem::path& progDir);

// SpiralShiyo.tes (40 bytes): the unit-weight limits (kg) and the joint formulas (string[15])
// of column and girder spirals.
struct SpiralShiyoRecord {
    static constexpr std::size_t Size = 40;
    float SpiralColumnLimit = 35.0f;
    float SpiralGirderLimit = 35.0f;
    std::string SpiralColumnJoint = "L/2";
    std::string SpiralGirderJoint = "L/2";
    template <class IO>
    void Fields(IO& io) {
        io.Field(SpiralColumnLimit);
        io.Field(SpiralGirderLimit);
        io.ShortString(SpiralColumnJoint, 15);
        io.ShortString(SpiralGirderJoint, 15);
    }
};

// The spiral settings as the program holds them.
SpiralShiyoRecord& SpiralSettings();

// From the work folder, else the shared folder, else the defaults. A damaged file is named and
// taken as missing.
SpiralShiyoRecord ReadSpiralShiyo(const std::filesystem::path& workDir, const std::filesystem::path& progDir);

// A limit typed into its edit: a number is stored; an empty or non-numeric text keeps the limit
// and gives the message.
const char* EnterSpiralLimit(std::string_view text, float& limit);
// A joint formula typed into its edit: cut to 15 bytes; empty stores "0".
std::string SpiralJointOfText(std::string_view text);

// The check-list item of bar row `row`: its diameter name and three blanks cut to 7 bytes,
// then the grade name, the whole cut to 17 bytes.
std::string TeiCheckedItemText(int32_t row);

// Closing the spiral window: SpiralShiyo.tes and TeiCheckedIron.tes ('1' for each checked row
// of `checked`, '0' up to 100) to the work folder, then to the shared folder.
void SaveSpiralSettings(const SpiralShiyoRecord& r, const std::array<bool, 100>& checked,
                        const std::filesystem::path& workDir, const std::filesystem::path& progDir);

}  // namespace tesk
