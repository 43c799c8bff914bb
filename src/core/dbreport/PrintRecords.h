#pragma once
// The records that carry the chosen projects and the merged totals to the report pages.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dbreport/TeskData.h"

namespace tesk {

inline constexpr int32_t kProjectListRows = 20;

// A quantity with four decimals: a count of ten-thousandths.
using Fixed4 = int64_t;
// value × 10000 to the nearest integer, ties to even; held to the range of the count.
Fixed4 ToFixed4(double value);
// A scaled value computed in floating point (a quotient), to the nearest count, ties to even.
Fixed4 RoundScaled(double scaled);

struct PrintProjectListRecord {
    std::string Title;
    std::array<std::string, kProjectListRows> No, Name, Folder;
};

// One row of the project grid: project name (column 1) and folder (column 2).
struct ProjectGridRow {
    std::string Name, Folder;
};

template <std::size_t N>
using KindRows = std::array<std::array<Fixed4, kKindCount>, N>;  // [column][member kind]

struct PrintTotalsRecord {
    uint8_t Empty = 1;
    std::string UnitKind, Title;
    Fixed4 BuildingArea = 0, TotalFloorArea = 0, ConstructionArea = 0;
    std::array<std::string, kConcreteColumns> ConcreteNames;
    KindRows<kConcreteColumns> Concrete{};
    std::array<std::string, kFormworkColumns> FormworkNames;
    KindRows<kFormworkColumns> Formwork{};
    KindRows<kEarthworkColumns> Earthwork{};
    std::array<std::string, kRebarColumns> RebarNames;
    KindRows<kRebarColumns> Rebar{};
    std::array<int32_t, kRebarColumns> RebarUsed{};
    std::array<Fixed4, kKindCount> RebarKg{};
    std::array<Fixed4, kRebarColumns> UnitWeight{};
    std::array<Fixed4, kRebarColumns> LossRate{};
    std::array<std::string, kWeldColumns> WeldNames;
    KindRows<kWeldColumns> Weld{};
    std::array<int32_t, kWeldColumns> WeldUsed{};
};

// The helpers of the sheets built from a totals record.
// a / b × scale as a count of ten-thousandths; 0 when b is 0.
Fixed4 Ratio(Fixed4 a, Fixed4 b, double scale);
inline constexpr double kPercent = 100 * 10000.0;  // the scale of a share in percent
// FormatAmount of the count's value in the format, empty when 0.
std::string AmountText(Fixed4 scaled, double format);
// A count of places: without decimals when whole (format whole), else in format fraction.
std::string CountText(Fixed4 scaled, double whole, double fraction);
// The record's title followed by the rebar unit: "（Ｋｇ計）" when UnitKind is "1", else "（ｍ計）".
std::string UnitTitle(const PrintTotalsRecord& totals);

// Rows 1 .. 20 of the project grid (rows[0] is grid row 1); rows without a name are skipped,
// so the entries are packed and numbered "01", "02", ...
void Print_NameMove(const std::vector<ProjectGridRow>& rows, PrintProjectListRecord& out);

// A walk over rows of the merged `ﾚﾍﾞﾙ2.DB` along an index, as the report reads them.
struct Level2Walk {
    const IndexDef* Index = nullptr;
    std::vector<Record> Rows;
    std::size_t Next = 0;  // the row the next step reaches
};
// The level-4 rows of all floors by member kind, without the row of all kinds, along `Index1`.
Level2Walk ReportWalk(DbTable& level2);

// Fills the record from the merged `Name.DB` row 1 and the next rows of the walk (from its
// start when firstCall). Throws DbError when the merged tables do not hold what they should.
void Print_DataMove(DbTable& name, Level2Walk& walk, bool firstCall, PrintTotalsRecord& out);

}  // namespace tesk
