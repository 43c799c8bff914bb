#pragma once
// The level-4 one-sheet table (一括表): concrete, formwork, rebar by bar size, pressure welds
// and the ratios per member type or per floor, the project's rebar weights, the earthwork
// table (by member type) and the building data with the structure ratios.

#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/ReportFrame.h"

namespace tesk {

struct Level4SheetOptions {
    bool ByFloor = false;
    bool Scrap = false;  // "総集計/ｽｸﾗｯﾌﾟ控除を表示する"
};

// The pages of the table from the totals of `menu`; ReportTextError when a text is no number.
std::vector<ReportPage> PrintLevel4Sheet(const TCalcMenu& menu, const Level4SheetOptions& o);

}  // namespace tesk
