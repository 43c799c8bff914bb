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

}  // namespace tesk
