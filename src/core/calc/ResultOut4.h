#pragma once
// The image of the total tables after a completed run, ResultOut4.tes: the project's summary
// of its last run, which the printing of several projects sums.

#include <array>
#include <filesystem>
#include <string>

#include "core/calc/CalcRecords.h"

namespace tesk {

inline constexpr const char* kResultOut4File = "ResultOut4.tes";

// The total tables as the totals build them: quantities as decimal texts, indexed as the
// cells of ResultOut4Record ([BuiIndex][slot], [BuiIndex][bar row - 1], [BuiIndex][weld kind
// - 1], [earthwork item][BuiIndex]).
struct TotalTables {
    template <std::size_t N>
    using Row = std::array<std::string, N>;

    std::array<Row<kTypeSlots>, kReportRows> ConcreteTypeTotal, FormworkTypeTotal;
    std::array<Row<kBarRowSlots>, kReportRows> RebarTypeTotal;
    std::array<Row<kWeldSlots>, kReportRows> WeldTypeTotal;
    std::array<Row<kReportRows>, kEarthItems> EarthworkTypeTotals;
    Row<kEarthItems> EarthworkGrandTotals;
    Row<kTypeSlots> ConcreteGrandTotal, FormworkGrandTotal;
    Row<kBarRowSlots> RebarGrandTotal, RebarGrandKg, RebarGrandTons, RebarGrandTonsLoss, RebarGrandKgLoss;
    Row<kWeldSlots> WeldGrandTotal;
    Row<kReportRows> ConcreteSumByType, FormworkSumByType, RebarSumByType, WeldSumByType;
    std::string ConcreteSum, FormworkSum, RebarSumKg, RebarSumKg2, RebarSumTons, RebarSumTonsLoss,
        RebarSumKgLoss, WeldSum;
};

// Every cell of the tables into its place in `r`, each text cut to the 30 bytes of a cell.
void FillResultOut4(const TotalTables& t, ResultOut4Record& r);

// Creates ResultOut4.tes anew in `workDir` from the 196,540 bytes of `r`; throws FileError.
void WriteResultOut4(const ResultOut4Record& r, const std::filesystem::path& workDir);

}  // namespace tesk
