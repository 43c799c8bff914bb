#pragma once
// The rebar and pressure-weld sheet: the used rebar columns by member kind with the row
// weights, the columns' net weight, weight with loss and tons, and the used weld columns with
// row sums and shares. Used columns are packed in their order; a page shows ten rebar and
// twenty weld columns, so there are three parts (weld columns 41 to 57 on the third).

#include <array>
#include <cstdint>
#include <string>

#include "core/dbreport/PrintRecords.h"

namespace tesk {

inline constexpr int32_t kRebarSheetRows = 21;  // 0 .. 14 kinds, 15 total, 16 .. 20 weights
inline constexpr int32_t kWeldSheetRows = 16;   // 0 .. 14 kinds, 15 total
inline constexpr int32_t kRebarColumnsPerPage = 10, kWeldColumnsPerPage = 20;

// The text of the unit-weight and loss-rate rows in every rebar column.
inline constexpr const char* kRebarNoValue = "***********";

struct RebarSheetRecord {
    uint8_t EmptyFirst = 1, EmptySecond = 1, EmptyThird = 1;
    std::string UnitKind, Title;
    std::array<std::string, kRebarColumns> RebarNames;
    std::array<std::array<std::string, kRebarSheetRows>, kRebarColumns> RebarText;
    std::array<std::string, kRebarSheetRows> RebarRowSumText;
    std::array<std::string, kWeldSheetRows> RebarRowPctText;
    std::array<std::string, kWeldColumns> WeldNames;
    std::array<std::array<std::string, kWeldSheetRows>, kWeldColumns> WeldText;
    std::array<std::string, kWeldSheetRows> WeldRowSumText, WeldRowPctText;
};

void BuildRebarSheet(const PrintTotalsRecord& totals, RebarSheetRecord& sheet);

class Canvas;
// The part a mode prints: 1 or 11 the first (rebar columns 1 .. 10, welds 1 .. 20), 3 or 13 the
// third (welds 41 .. 57), any other the second (rebar 11 .. 20, welds 21 .. 40).
int RebarSheetPart(int32_t mode);
// One part of the sheet; a mode of 10 or more draws with the fine line weights.
void PrintRebarSheet(Canvas& canvas, int32_t printableWidth, int32_t printableHeight, int32_t mode,
                     const RebarSheetRecord& sheet, int32_t pageNumber);

}  // namespace tesk
