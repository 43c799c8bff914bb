#pragma once
// The by-member sheet: concrete, formwork and earthwork of every member kind with its share of
// the column total, and per kind the sum over the concrete and over the formwork columns.

#include <array>
#include <cstdint>
#include <string>

#include "core/dbreport/PrintRecords.h"

namespace tesk {

inline constexpr int32_t kMemberRows = 16;  // 0 .. 14 member kinds, 15 "タイプ別計"

using MemberRowTexts = std::array<std::string, kMemberRows>;

struct MemberSheetRecord {
    uint8_t Empty = 1;
    std::string UnitKind, Title;
    std::array<std::string, kConcreteColumns> ConcreteNames;
    std::array<MemberRowTexts, kConcreteColumns> ConcreteText, ConcretePctText;
    MemberRowTexts ConcreteRowSumText, ConcreteRowPctText;
    std::array<std::string, kFormworkColumns> FormworkNames;
    std::array<MemberRowTexts, kFormworkColumns> FormworkText, FormworkPctText;
    MemberRowTexts FormworkRowSumText, FormworkRowPctText;
    std::array<MemberRowTexts, kEarthworkColumns> EarthworkText, EarthworkPctText;
};

void BuildMemberSheet(const PrintTotalsRecord& totals, MemberSheetRecord& sheet);

class Canvas;
// The page: concrete and formwork with the row sums above, earthwork below.
void PrintMemberSheet(Canvas& canvas, int32_t printableWidth, int32_t printableHeight,
                      int32_t lineWeightSwitch, const MemberSheetRecord& sheet, int32_t pageNumber);

}  // namespace tesk
