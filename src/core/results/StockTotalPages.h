#pragma once
// The printed stock-length totals: for each bar row the actual weight the calculation gave,
// the stock bars of each of the 18 lengths to buy, their weight, the ratio and the scrap; for
// the building, a floor, or a floor's member type. And the sheets of the weight to buy floor by
// floor, by bar row and by member type. Each sheet is one page drawer on the page frame.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/results/StockLengths.h"

namespace tesk {

class Canvas;

using StockSheet = std::function<void(Canvas&)>;

// The weights kept at actual length (<T>-Level2Sprl_, kg per bar row 1..100) and those of the
// rows not converted (<T>-Level2Urubon_); zeros without the file. A short file, or one that
// holds a value that is no number, is named.
std::array<float, kBarRowSlots + 1> ReadLevel2Sprl(int32_t type, int32_t floor,
                                                   const std::filesystem::path& workDir);
std::array<double, kBarRowSlots + 1> ReadLevel2Urubon(int32_t type, int32_t floor,
                                                      const std::filesystem::path& workDir);

struct StockSheetOptions {
    bool TeiOnly = false;  // "定尺重量のみの表示印刷"
    int32_t SpecialIronMode = 2;
};

// The grand total over every floor and member type; the floor total; the floor's member type
// (1..11), whose rebar cells are read in the stock-length row order (slabs on grade last);
// `reread` refreshes those of a report row and floor before they are summed; it may be empty. No sheet when
// no bar row has a weight.
std::vector<StockSheet> TeiGrandTotalSheets(const TCalcMenu& menu, const StockSheetOptions& o,
                                            const std::filesystem::path& workDir,
                                            const std::filesystem::path& progDir);
std::vector<StockSheet> TeiFloorTotalSheets(const TCalcMenu& menu, const StockSheetOptions& o, int32_t floor,
                                            const std::filesystem::path& workDir,
                                            const std::filesystem::path& progDir);
using RebarReread = std::function<void(int32_t reportRow, int32_t floor)>;
std::vector<StockSheet> TeiFloorPartTotalSheets(TCalcMenu& menu, const StockSheetOptions& o, int32_t floor,
                                                int32_t type, const RebarReread& reread,
                                                const std::filesystem::path& workDir,
                                                const std::filesystem::path& progDir);

// The spiral weights (kg) of base columns, columns and girders (types 2..4) by floor and bar
// row, as the spiral delivery request leaves them.
struct SpiralWeightTable {
    std::array<std::array<std::array<float, kBarRowSlots + 1>, 101>, 3> Kg{};  // [type - 2][floor][row]
    float At(int32_t type, int32_t floor, int32_t row) const;
};

// The weight to buy floor by floor in whole kg: by bar row (stock bars, then spirals, then the
// rows weighed at actual length) and by member type. With SpecialIronMode 0 only stock bars.
std::vector<StockSheet> WeightByFloorDiameterSheets(const TCalcMenu& menu, int32_t specialIronMode,
                                                    const SpiralWeightTable& spirals,
                                                    const std::filesystem::path& workDir,
                                                    const std::filesystem::path& progDir);
std::vector<StockSheet> WeightByFloorPartSheets(const TCalcMenu& menu, int32_t specialIronMode,
                                                const SpiralWeightTable& spirals,
                                                const std::filesystem::path& workDir,
                                                const std::filesystem::path& progDir);

// The hoop and stirrup pages of every floor from the hoop count files: the pieces by floor,
// part, diameter and length, and their weight by floor, part and diameter. A page is printed
// only with something on it, but the weight table always has its first page.
std::vector<StockSheet> HoopCountSheets(const TCalcMenu& menu, const std::filesystem::path& workDir);
std::vector<StockSheet> HoopWeightSheets(const TCalcMenu& menu, const std::filesystem::path& workDir);

}  // namespace tesk
