#pragma once
// The rebar totals by part and diameter: for the floors and member types chosen, the actual
// weight of each part by bar row, its total, the weight after stock-length conversion and the
// conversion rate in percent; editable, recomputed from the edited cells, saved to and loaded
// from a CSV file and printed.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/results/StockTotalPages.h"

namespace tesk {

inline constexpr const char* kRebarInMetresMessage =
    "鉄筋の計算結果がｍで計上されています。kgで計算をかけ直してください。";
inline constexpr const char* kNoSavedTotalsMessage = "保存データはありません。";
inline constexpr const char* kSavedTotalsOtherColumnsMessage =
    "保存データの径の数が表示中の表と違うため読み込めません。";
inline constexpr const char* kTotalsCellNotNumberMessage = "数値ではない欄があります（再計算しません）：";
inline constexpr const char* kRebarTotalsFileSuffix = "部位別径別総集計.csv";

// The member types 1..11 and floors 1..100 the totals cover ([0] unused).
struct RebarTotalsSelection {
    std::array<bool, 12> Types{};
    std::array<bool, 101> Floors{};
    static RebarTotalsSelection All();
};

inline constexpr int32_t kTotalsGridRows = 30, kTotalsSavedRows = 23;
inline constexpr int32_t kTotalsActualRow = 17, kTotalsUnitWeightRow = 18, kTotalsRateRow = 19,
                         kTotalsConvertedRow = 20, kTotalsEstimateRow = 22;

struct RebarTotalsGrid {
    std::vector<int32_t> SpecRows;                // of columns 1..n
    std::vector<std::vector<std::string>> Cells;  // [row][column], n + 2 columns
    int32_t Diameters() const { return static_cast<int32_t>(SpecRows.size()); }
    int32_t TotalColumn() const { return Diameters() + 1; }
};

// The grid from the level-2 totals, the stock-length files and the spiral request (built
// anew into `spirals`). False after the message when the rebar was counted in metres; the
// grid is then untouched.
bool ShowRebarTotals(RebarTotalsGrid& grid, const TCalcMenu& menu, const RebarTotalsSelection& selection,
                     SpiralWeightTable& spirals, const std::filesystem::path& workDir,
                     const std::filesystem::path& progDir);

// The totals, converted weights and rates from the cells as edited: a rate typed in percent
// turns its diameter's actual total into a converted weight. False after the message naming a
// cell that is no number; nothing changes then.
bool RecomputeEdited(RebarTotalsGrid& grid);

// "<project>部位別径別総集計.csv": the first 23 rows as shown. False after the message.
bool SaveRebarTotals(const RebarTotalsGrid& grid, const std::filesystem::path& workDir);
// The cells of a saved file into the grid, without recomputing. False after the message when
// there is none or it has another number of columns.
bool LoadRebarTotals(RebarTotalsGrid& grid, const std::filesystem::path& workDir);

// The printed grid, `perPage` diameter columns a page (11 when it is no positive integer).
std::vector<StockSheet> RebarTotalsSheets(const RebarTotalsGrid& grid, std::string_view perPage);

}  // namespace tesk
