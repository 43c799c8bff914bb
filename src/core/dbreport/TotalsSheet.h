#pragma once
// The totals sheet: the merged level-4 totals as the texts of its page (concrete, formwork,
// rebar by diameter, rebar weight and welds by member kind, earthwork by member group, areas
// and structural ratios).

#include <array>
#include <cstdint>
#include <string>

#include "core/dbreport/PrintRecords.h"

namespace tesk {

inline constexpr int32_t kTotalsSlots = 24;  // 0..14 kinds, 15 total, 16..20 summary rows

using SlotTexts = std::array<std::string, kTotalsSlots>;

struct TotalsSheetRecord {
    uint8_t Empty = 0;
    std::string Title;
    SlotTexts Concrete, ConcreteShare, Formwork, FormworkShare;
    std::array<std::string, 11> RebarNames;
    std::array<SlotTexts, 11> Rebar;
    SlotTexts RebarKg, RebarKgShare;
    std::array<std::string, 8> WeldNames;
    std::array<SlotTexts, 8> Weld;
    SlotTexts FormworkPerConcrete, KgPerConcrete;
    std::array<std::array<std::string, 9>, kEarthworkColumns> Earthwork, EarthworkShare;
    std::array<std::string, 3> Areas;   // 建築面積, 延床面積, 施工面積
    std::array<std::string, 6> Ratios;  // m3/延, m2/延, m2/m3, t/延, t/m3, ヵ所/t
};

void BuildTotalsSheet(const PrintTotalsRecord& data, TotalsSheetRecord& sheet);

class Canvas;
// The page of the sheet: the table by member kind with its summary rows, the earthwork by
// member group, the areas and the ratios.
void PrintTotalsSheet(Canvas& canvas, int32_t printableWidth, int32_t printableHeight,
                      int32_t lineWeightSwitch, const TotalsSheetRecord& sheet, int32_t pageNumber);

}  // namespace tesk
